#pragma once
// The menu commands of the match records: converting a log the user picks to a
// Jellyfish match file, saving the board as a Jellyfish position file and starting an
// offline game from one, replaying a saved log, and the converter from match files
// back to logs, which is not offered yet.
#include <QString>
#include <functional>

class FileChooser;
struct FileChoice;
class LogReplay;
class MatchFileConverter;
class Reporter;
struct GameState;
struct OfflineStartPosition;

struct RecordCommandParts {
    FileChooser& chooser;
    Reporter& reporter;
    std::function<bool()> isOnline;
    QString dataFolder;                                 // holds "log" and "jf_mat"
    MatchFileConverter& converter;
    std::function<const GameState&()> game;             // the board on screen
    QString& lastPosFolder;                             // kept in the setting "jellypath"
    std::function<void(const OfflineStartPosition&)> startFromPosition;
    // Before a replay: the offline state, no engine game, the board shown.
    std::function<void()> prepareReplay;
    LogReplay& replay;
    // The lines of the match a command ends, kept in oops.log of the log folder and
    // taken out of the match's log; why they could not be kept, empty when they were.
    std::function<QString()> keepLeftMatch;
};

class RecordCommands {
public:
    explicit RecordCommands(RecordCommandParts parts) : parts_(std::move(parts)) {}

    void convertLog();          // "Convert dravik.log to Jellyfish.mat"
    void savePosition();        // "Save position as Jellyfish.pos"
    void loadPosition();        // "Open Jellyfish.pos file"
    void openSavedLog();        // "Open dravik game log file" and its button
    void convertMatToLog();     // "Convert Jellyfish.mat to dravik.log"

private:
    QString folder(const char* name) const;
    // Where the chooser of a position to save starts: the Jellyfish folder of the data
    // folder, made when it is missing.
    QString positionFolder() const;
    // No match is being played, or the user agrees to end it for the command and its
    // lines are kept as the question says.
    bool mayEndRunningMatch();
    // A log picked offline that is not empty, or an empty text (told why when it matters).
    QString pickLog(const QString& onlineText, const FileChoice& choice, const QString& emptyText);
    RecordCommandParts parts_;
};
