#pragma once
// A data folder of its own, the shared structs and recording fakes around one
// MatchRecords, with the clock fixed.
#include "game/match.h"
#include "game/match_lines.h"
#include "support/recording_reporter.h"
#include "records/match_file_converter.h"
#include "records/match_records.h"
#include "support/arranged_state.h"
#include "support/quiet_match.h"
#include "support/file_size_limit.h"
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <optional>

class RecordingConverter : public MatchFileConverter {
public:
    void convert(const QString& logPath) override
    {
        converted.append(logPath);
        if (during)
            during(logPath);
    }
    QStringList converted;
    std::function<void(const QString& logPath)> during;   // what the disk holds meanwhile
};

class RecordsTest : public ::testing::Test {
protected:
    // The data folder sits two levels below a folder of the test's own, so a name that
    // climbs out of the log folder still lands where the test looks.
    QTemporaryDir root;
    QString dataFolder = root.filePath("home/brenvoke");
    QuietMatchParts quiet;
    Match model{quiet.services()};
    GameState& game = arrangedState(model);   // arranged and checked directly
    MatchLines lines;
    QString initFileName;
    RecordingReporter reporter;
    RecordingConverter converter;
    QDateTime clock{QDate(2026, 3, 4), QTime(17, 6, 59)};
    MatchRecords records{MatchRecordsParts{model, lines, initFileName, reporter, converter, dataFolder,
                                           [this] { return clock; }}};

    QString logFile(const QString& name) const { return QDir(records.logFolder()).filePath(name); }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void writeBytes(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Ways a disk refuses the log folder's files (tests may run as root, so they are
    // made by the file system's layout and its size limit, not by permissions). While
    // a fault is on, nothing can be written to the log folder; the message names what.
    struct DiskFault {
        const char* what;
        std::function<void(RecordsTest&)> on;
        std::function<void(RecordsTest&)> off;
        std::function<QString(const RecordsTest&, const QString& file)> named;
    };
    static std::vector<DiskFault> diskFaults()
    {
        return {
            {"the log folder is a file",
             [](RecordsTest& t) {
                 QDir().mkpath(t.records.logFolder());
                 QDir(t.dataFolder).rename("log", "log.aside");
                 writeBytes(t.records.logFolder(), "not a folder");
             },
             [](RecordsTest& t) {
                 if (QFileInfo(t.records.logFolder()).isFile())
                     QFile::remove(t.records.logFolder());
                 QDir(t.dataFolder).rename("log.aside", "log");
             },
             [](const RecordsTest& t, const QString&) {
                 return "cannot create the folder " + QDir::toNativeSeparators(t.records.logFolder());
             }},
            {"the disk is full",
             [](RecordsTest& t) { t.full.emplace(0); },
             [](RecordsTest& t) { t.full.reset(); },
             [](const RecordsTest& t, const QString& file) {
                 return "Cannot save " + QDir::toNativeSeparators(t.logFile(file)) + ": File too large";
             }},
        };
    }
    std::optional<FileSizeLimit> full;
    // Told with a match the disk refused.
    static inline const QString kLinesKept = QStringLiteral(
        "The match log was not saved. Its lines are kept, to be saved again with the next match or when the "
        "program ends.");
    // A fresh log folder and nothing told, saved or offered yet, for the next case.
    void startAfresh()
    {
        QDir(records.logFolder()).removeRecursively();
        reporter.clear();
        converter.converted.clear();
        lines.resumable.clear();
    }

    // Every file below the test's folder that is not directly in the log folder.
    QStringList filesOutsideLog() const
    {
        QStringList found;
        const QString log = QDir(records.logFolder()).absolutePath();
        for (QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QFileInfo fi(it.next());
            if (fi.absolutePath() != log)
                found.append(fi.absoluteFilePath());
        }
        return found;
    }
};
