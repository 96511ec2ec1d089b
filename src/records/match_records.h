#pragma once
// The match records as the rest of the program uses them while a match runs: the
// running match's lines kept as a dropped match with the opponent and read back when
// the match is resumed, and a finished match saved as a dated log in the log folder.
//
// It is the Records door of every other room. Replay and the conversion of logs into Jellyfish match files are not here: the
// replay operations do nothing while no log is replayed or written, and a saved log
// goes to the MatchFileConverter.
#include "base/records.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Match;
struct MatchLines;
class Reporter;
class MatchFileConverter;

struct MatchRecordsParts {
    Match& game;                   // names the opponent; its log and play flags change through it
    MatchLines& lines;
    // The opponent part of the next saved log's name, set by the output filter at a
    // match end (its FilterState::initFileName); cleared once the log is saved.
    QString& initFileName;
    Reporter& reporter;
    MatchFileConverter& converter;
    QString dataFolder;                // holds the "log" folder
    std::function<QDateTime()> now;    // local time; the saved log's name is dated by it
};

class MatchRecords : public Records {
public:
    explicit MatchRecords(MatchRecordsParts parts);

    // Writes the match's lines to "<opponent>.tmp" in the log folder and empties them.
    void saveDropped() override;
    // Reads "<name>.tmp" back, to come first in the log when that match is resumed.
    void loadDropped(const QString& playerName) override;
    // Writes the finished match's lines to "<yyyyMMddHHmm>_<initFileName>.log".
    void saveAuto() override;

    // A match whose file could not be written (a full or read-only disk) keeps its
    // lines here, out of the next match's log; each later save writes them first, and
    // a resume finds a dropped match here as in its file. At the end of the program
    // they are tried once more, and the player is asked about each that still fails.
    void saveUnsavedAtExit();

    // Converts each finished log whose conversion was cut off (the program was killed
    // between the log's save and the end of its conversion). Run once at start.
    void convertInterruptedLogs();

    QString logFolder() const;

private:
    struct UnsavedMatch {
        bool dropped = false;   // "<opponent>.tmp"; otherwise a finished log
        QString opponent;       // as the game names him; his files are named after it
        QString logName;        // a finished log's "<yyyyMMddHHmm>_<opponent>"
        QStringList lines;
    };
    // Returns the failure, naming the file, empty when the match is in its file.
    QString write(const UnsavedMatch& match);
    void keep(UnsavedMatch match);
    void saveUnsaved();
    void forgetDropped(const QString& opponent);
    const UnsavedMatch* keptDropped(const QString& opponent) const;

    MatchRecordsParts parts_;
    std::vector<UnsavedMatch> unsaved_;
};
