#pragma once
// Replay of a saved match log: the game lines of the log go, a block at a time, to the
// session's line input that takes the server's text, so the board shows the replayed
// match as it showed the live one. The log is read whole when it is opened and kept in
// memory; nothing else shares it.
//
// A block is every game line collected since the last block; a block ends with a board
// line, a double, or a game's result (with the score line after it). Stepping shows one block; auto-play shows block after block until
// the end, a step, a second Auto or a rewind. The lines of a block go to the dispatcher
// one at a time, each followed by CR LF, and the pause a line's drawing asks for (after
// a roll) is waited on the replay's own timer before the next line: a replay never
// waits inside the dispatcher, so its buttons, the board and the menus stay live.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <vector>

struct LogReplayParts {
    // The session's line input; answers the milliseconds the line's drawing owes, to
    // wait before the next line.
    std::function<int(const QString& line)> feed;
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

    // One more block; a block still being shown is shown whole at once first. Ends a run.
    void step();
    // Blocks up to the end; while a run goes on, ends it after the block being shown.
    void autoPlay();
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
    // Reads the next block into pending_ and starts showing it.
    void feedBlocks();
    // Feeds the pending lines up to the next pause (all of them with `flush`).
    void feedPending(bool flush = false);
    void paceOver();
    void runOn();
    void finish();
    void dropPending();
    void showBoardAt(qsizetype line);
    QString indexLines();

    LogReplayParts parts_;
    QStringList lines_;
    std::vector<qsizetype> boards_;
    std::vector<qsizetype> games_;
    qsizetype next_ = 0;              // the next line to read
    qsizetype shownBoard_ = -1;       // the board line handed on last; -1 none
    QList<qsizetype> pending_;        // lines of the block being shown, not yet fed
    bool endsAfterPending_ = false;   // the pending lines are the log's last ones
    QTimer pace_;                     // the pause before the next pending line or block
    bool open_ = false;
    bool step_ = true;
    bool running_ = false;
    bool feeding_ = false;
};
