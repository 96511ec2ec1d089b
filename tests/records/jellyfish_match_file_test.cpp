// Writing the Jellyfish match file of a saved log: its name and folder, the notices,
// the progress window, and failures that leave no file behind.
#include "base/server_pane_ui.h"
#include "records/jellyfish_match_file.h"
#include "support/recording_reporter.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Stands in for the server pane and keeps each text sent to its terminal, in order, so a test can
// compare the whole list.
class RecordingTerminal : public ServerPaneUi {
public:
    void showTerminal(const QString& text) override { lines << text; }
    QStringList lines;
};

// Each test gets a fresh temporary root. The data folder under it is created only by writeLog or
// by the test itself, so a test that writes no log starts with no folder at all.
class MatchFileTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    QString data = root.filePath("brenvoke");
    RecordingReporter reporter;
    RecordingTerminal terminal;
    QString status;
    QStringList progress;
    // Declared last because members are built in declaration order. The converter is handed the
    // folder, reporter and terminal, and its callbacks capture this to fill status and progress,
    // so all of these must exist first. Progress is one list of "show <task>", percentages and
    // "close", so their order can be checked.
    JellyfishMatchFile converter{JellyfishMatchFileParts{
        data, reporter, terminal, [this](const QString& s) { status = s; },
        ConversionProgress{[this](const QString& task) { progress << "show " + task; },
                           [this](int p) { progress << QString::number(p); }, [this] { progress << "close"; }}}};

    QString writeLog(const QString& name, const QByteArray& bytes)
    {
        // mkpath also creates the data folder itself, and does nothing when the folder is already
        // there.
        QDir().mkpath(data + "/log");
        const QString path = data + "/log/" + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened gives a marker instead of empty bytes, so a missing output
        // never equals an empty expected text.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

const QByteArray kLog = "** Player alice has joined you for a 3 point match.\r\nStarting a new game with alice.\r\n"
                        "alice rolls 3 and 1.\nalice moves 17-20 19-20 .";   // LF alone, no last line end

} // namespace

TEST_F(MatchFileTest, TheMatchFileTakesTheLogsWholeNameInAFolderMadeForIt)
{
    // The name holds a dot and a space besides its suffix. Only the final ".log" is swapped,
    // giving "202603041706_alice.b c.mat" under jf_mat.
    const QString log = writeLog("202603041706_alice.b c.log", kLog);
    converter.convert(log);
    const QString mat = data + "/jf_mat/202603041706_alice.b c.mat";
    EXPECT_EQ(bytesOf(mat), " 3 point match\r\n\r\n Game 1\r\n alice : 0                       You : 0\r\n"
                            " 1) 31: 8/5 6/5                  \r\n");
    EXPECT_EQ(status, "brenvoke.log and JF.mat files saved..");
    EXPECT_EQ(terminal.lines, QStringList{"brenvoke.log and JF.mat files saved.."});
    EXPECT_TRUE(reporter.texts().isEmpty());
    // The four steps report 25, 50, 75 and 100 before the window closes.
    EXPECT_EQ(progress, (QStringList{"show converting to jf.mat..", "25", "50", "75", "100", "close"}));
}

TEST_F(MatchFileTest, ALogThatCannotBeConvertedLeavesTheOlderFileAndSaysWhy)
{
    QDir().mkpath(data + "/jf_mat");
    QFile old(data + "/jf_mat/broken.mat");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("older");
    old.close();
    converter.convert(writeLog("broken.log", "score in 3 point match: alice-x You-0\r\n"));
    EXPECT_EQ(bytesOf(data + "/jf_mat/broken.mat"), "older");
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_EQ(reporter.texts()[0], "Cannot convert the log " + QDir::toNativeSeparators(data + "/log/broken.log")
                                       + " to a Jellyfish match file: line 1: \"x\" is no number");
    EXPECT_TRUE(status.isEmpty());
    EXPECT_TRUE(terminal.lines.isEmpty());
    // The progress window still closes when the conversion fails.
    EXPECT_EQ(progress.last(), "close");
}

TEST_F(MatchFileTest, AMissingLogIsReportedAndWritesNothing)
{
    converter.convert(data + "/log/none.log");
    EXPECT_FALSE(QFile::exists(data + "/jf_mat/none.mat"));
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].startsWith("Cannot read the log " + QDir::toNativeSeparators(data + "/log/none.log")
                                               + ": "))
        << reporter.texts()[0].toStdString();
}

TEST_F(MatchFileTest, AMatchFileThatCannotBeWrittenIsReported)
{
    // A file where the folder should be.
    QDir().mkpath(data);
    // An empty file named jf_mat makes creating the folder fail, so the writer must report the
    // failure instead of writing.
    QFile blocker(data + "/jf_mat");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    converter.convert(writeLog("alice.log", kLog));
    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts()[0].contains(QDir::toNativeSeparators(data + "/jf_mat"))) << reporter.texts()[0].toStdString();
    EXPECT_FALSE(reporter.texts()[0].at(0).isDigit()) << reporter.texts()[0].toStdString();
    EXPECT_TRUE(status.isEmpty());
}
