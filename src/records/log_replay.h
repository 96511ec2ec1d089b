#pragma once
// Replay of a saved match log: the game lines of the log go, a block at a time, to the
// same line dispatcher that handles the server's text, so the board shows the replayed
// match as it showed the live one. The log is read whole when it is opened and kept in
// memory; nothing else shares it.
//
// A block is every game line collected since the last block, each followed by CR LF; a
// block ends with a board line or a double. Stepping feeds one block; auto-play feeds
// one block per turn of the event loop until the end, a step or a rewind.
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct LogReplayParts {
    std::function<void(const QString& block)> feed;          // the line dispatcher
    std::function<void(const QString& text)> message;       // a message box
    std::function<void(bool enabled)> enableButtons;        // Step, Auto and Back
    std::function<void(const QStringList& games)> showGames; // the per-game list
};

class LogReplay : public QObject {
    Q_OBJECT
public:
    explicit LogReplay(LogReplayParts parts, QObject* parent = nullptr);

    // Starts the replay of these log lines in step mode: indexes them, shows the game
    // list and feeds the first block. False (and the log is closed, with a message
    // naming `name`) when no line is a game line, or when a board line's score is no
    // number.
    bool open(const QStringList& lines, const QString& name = QStringLiteral("the log"));
    bool isOpen() const { return open_; }
    // True while the replay stops after each block (also when no log is open).
    bool replayStep() const { return step_; }
    bool isRunning() const { return running_; }

    void step();      // one more block
    void autoPlay();  // blocks up to the end; refused while a run goes on
    void back();      // the board line before the one shown last
    void showGame(int index);   // the first board line of game `index` (from 0)

    // Closes the log; the game list stays until the next log is opened.
    void close();

    // Line numbers (from 0) of the board lines, and of each game's first board line.
    const std::vector<qsizetype>& boardLines() const { return boards_; }
    const std::vector<qsizetype>& gameLines() const { return games_; }

    // Why these lines cannot be replayed at all (none is a game line), naming `name`;
    // empty when they can.
    static QString nothingToReplay(const QStringList& lines, const QString& name);
    // Texts of a game line, and of the lines that end a block.
    static bool isGameLine(const QString& line);
    static bool endsBlock(const QString& line);

private:
    void feedBlocks();
    void runOn();
    void finish();
    void showBoardAt(qsizetype line);
    QString indexLines();

    LogReplayParts parts_;
    QStringList lines_;
    std::vector<qsizetype> boards_;
    std::vector<qsizetype> games_;
    qsizetype next_ = 0;              // the next line to read
    qsizetype shownBoard_ = -1;       // the board line handed on last; -1 none
    QString block_;
    bool open_ = false;
    bool step_ = true;
    bool running_ = false;
    bool feeding_ = false;
};
