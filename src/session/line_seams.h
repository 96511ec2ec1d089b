#pragma once
// Where the line dispatcher sends what it does not handle itself: the player list, the
// talk panes and chat windows, the board line reader and the output filter. Each is a
// narrow interface so the dispatcher can be tested alone and built before its
// neighbours. Until a neighbour exists its lines are shown in the server pane by the
// Terminal* stand-ins below, so no line is ever dropped unseen.
#include "session/output_filter_sink.h"

#include <QString>
#include <QStringList>

class TerminalSink;

class PlayerListSink {
public:
    enum class Action { Add, Remove };
    virtual ~PlayerListSink() = default;
    // A who-information line ("5", Add) or a logout line ("8", Remove), with its tokens
    // cut at blank, colon and comma.
    virtual void processPlayerLine(const QString& line, const QStringList& tokens, Action action) = 0;
    // The first who list of the run is complete and the who queries have gone out: sort
    // by rating, mark the friends, and mark them in new rows from now on.
    virtual void firstWhoListLoaded() = 0;
};

class TalkSink {
public:
    virtual ~TalkSink() = default;
    virtual void showKibitz(const QString& text) = 0;
    virtual void showShout(const QString& text) = 0;
    // Gives the text to the first open chat window whose caption equals caption; false
    // when there is none.
    virtual bool showInOpenChat(const QString& caption, const QString& text) = 0;
    // A new private chat window with the partner, showing the text.
    virtual void openChat(const QString& partner, const QString& text) = 0;
    virtual bool isGagged(const QString& name) const = 0;
    // "5 minutes ago " and the like for a time in seconds since 1970 (UTC).
    virtual QString formatMessageAge(qint64 secondsSince1970) const = 0;
};

class BoardLineSink {
public:
    virtual ~BoardLineSink() = default;
    // A board line or a move text.
    virtual void processBoardOutput(const QString& text) = 0;
};

class TerminalPlayerList : public PlayerListSink {
public:
    explicit TerminalPlayerList(TerminalSink& terminal) : terminal_(terminal) {}
    void processPlayerLine(const QString& line, const QStringList& tokens, Action action) override;
    void firstWhoListLoaded() override {}

private:
    TerminalSink& terminal_;
};

class TerminalTalk : public TalkSink {
public:
    explicit TerminalTalk(TerminalSink& terminal) : terminal_(terminal) {}
    void showKibitz(const QString& text) override;
    void showShout(const QString& text) override;
    bool showInOpenChat(const QString&, const QString&) override { return false; }
    void openChat(const QString& partner, const QString& text) override;
    bool isGagged(const QString&) const override { return false; }
    QString formatMessageAge(qint64) const override { return QString(); }

private:
    TerminalSink& terminal_;
};

class TerminalBoardLines : public BoardLineSink {
public:
    explicit TerminalBoardLines(TerminalSink& terminal) : terminal_(terminal) {}
    void processBoardOutput(const QString& text) override;

private:
    TerminalSink& terminal_;
};

class TerminalFilter : public OutputFilterSink {
public:
    explicit TerminalFilter(TerminalSink& terminal) : terminal_(terminal) {}
    void processOutput(const QString& line) override;

private:
    TerminalSink& terminal_;
};
