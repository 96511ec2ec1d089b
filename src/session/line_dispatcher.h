#pragma once
// The one entry for server text. Each line is cut into tokens at blank, colon and
// comma and run through a fixed table of rows {condition, reaction}, in order; every
// row is tried on every line, so one line may cause several reactions. Numbered lines
// of the server's client protocol are handled here or go to the player list and the
// talk panes; board lines and move texts go to the game as typed values; every text line
// that is neither numbered nor a board line goes to the output filter, which shows it in
// the server pane. A protocol number counts only at the very start of a line.
//
// Before the rows run, a call detects the start of a match and appends the text lines
// of the match being played to gameLog and of watched matches to watchLog.
#include "session/line_input.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class EventDelay;
class Match;
class OutputFilterSink;
class PlayerListSink;
class ServerLink;
class SessionUi;
class TalkSink;
class TerminalSink;
class WavPlayer;
struct MatchLines;
struct SessionFlags;
struct Settings;

// The subsystems that take the dispatched lines. A route left null shows its lines in
// the server pane; without a game the lines that would change its state change nothing.
struct LineRoutes {
    PlayerListSink* players = nullptr;
    TalkSink* talk = nullptr;
    Match* game = nullptr;
    OutputFilterSink* filter = nullptr;
};

struct DispatcherLinks {
    ServerLink& server;
    EventDelay& delay;
    SessionUi& ui;
    TerminalSink& terminal;
    WavPlayer& sounds;
    LineRoutes routes;
};

struct SessionPaths {
    QString appDataPath;   // the data folder (login sounds of players)
    QString programDir;    // the program folder ("talking wavs")
};

// The text from the first blank at or after position start (counted from 1) to the
// end, that blank included; nothing when there is no such blank.
std::optional<QString> truncateString(int start, const QString& text);

struct DispatchState;

class LineDispatcher : public LineInput {
public:
    // The rows read the game's state through game; what changes it goes by routes.game.
    LineDispatcher(const Match& game, SessionFlags& flags, MatchLines& matchLines, const Settings& settings,
                   SessionPaths paths, DispatcherLinks links);
    ~LineDispatcher() override;

    void splitFibString(const QString& text) override;

    // The login dialog, hidden at the start of the message of the day.
    void setLoginDialogHider(std::function<void()> hide);

private:
    std::unique_ptr<DispatchState> d_;
};
