#pragma once
// Where the line dispatcher sends what it does not handle itself: the player list, the
// talk panes and chat windows and the output filter (board lines and move texts go to
// the game's door, game/match.h). Each is a narrow interface so the dispatcher can be
// tested alone and built before its neighbours. Until a neighbour exists its lines are
// shown in the server pane by the Terminal* stand-ins below, so no line is ever dropped
// unseen; talk always has its panes.
#include "session/output_filter_sink.h"
#include "session/server_messages.h"

#include <QString>
#include <QStringList>

class TerminalSink;

class PlayerListSink {
public:
    virtual ~PlayerListSink() = default;
    // A who-information line ("5").
    virtual void addPlayer(const WhoRecord& who) = 0;
    // A logout line ("8").
    virtual void removePlayer(const Logout& logout) = 0;
    // The first who list of the run is complete and the who queries have gone out: sort
    // by rating, mark the friends, and mark them in new rows from now on.
    virtual void firstWhoListLoaded() = 0;
};

// Each talk line comes with the text its pane shows (TalkLine::shown).
class TalkSink {
public:
    virtual ~TalkSink() = default;
    virtual void showKibitz(const TalkLine& talk) = 0;
    virtual void showShout(const TalkLine& talk) = 0;
    // Gives the line to the first open chat window whose caption equals caption; false
    // when there is none.
    virtual bool showInOpenChat(const QString& caption, const TalkLine& talk) = 0;
    // A new private chat window with the line's partner, showing the line.
    virtual void openChat(const TalkLine& talk) = 0;
    virtual bool isGagged(const QString& name) const = 0;
    // "5 minutes ago " and the like for a time in seconds since 1970 (UTC).
    virtual QString formatMessageAge(qint64 secondsSince1970) const = 0;
};

class TerminalPlayerList : public PlayerListSink {
public:
    explicit TerminalPlayerList(TerminalSink& terminal) : terminal_(terminal) {}
    void addPlayer(const WhoRecord& who) override;
    void removePlayer(const Logout& logout) override;
    void firstWhoListLoaded() override {}

private:
    TerminalSink& terminal_;
};

class TerminalFilter : public OutputFilterSink {
public:
    explicit TerminalFilter(TerminalSink& terminal) : terminal_(terminal) {}
    void processOutput(const ServerLine& line) override;

private:
    TerminalSink& terminal_;
};
