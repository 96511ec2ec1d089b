#pragma once
// The one entry for server text. Each line is cut into tokens at blank, colon and
// comma and run through a fixed table of rows {condition, reaction}, in order; every
// row is tried on every line, so one line may cause several reactions. Numbered lines
// of the server's client protocol are handled here or go to the player list and the
// lobby (the player list and the talk panes); board lines and move texts go to the game as typed values; every text line
// that is neither numbered nor a board line goes to the output filter, which shows it in
// the server pane. A protocol number counts only at the very start of a line.
//
// Before the rows run, a call detects the start of a match and appends the text lines
// of the match being played to gameLog and of watched matches to watchLog.
//
// The game texts are read once with the line's cut (ServerLine::gameText); the texts of
// the turn go to the game here, the others at the output filter's rows. A replay hands
// its log's lines to this input itself, as the server would send them; offline play's own lines are
// only logged and shown, and the start of a match the game announces clears the panes
// of the last one. The dispatcher follows the game's announcements for as long as it
// lives.
#include "session/line_input.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class EventDelay;
class Lobby;
class Match;
class Records;
class TextLineFilter;
class ServerLink;
class SessionUi;
class ServerPaneUi;
class WavPlayer;
struct MatchLines;
struct SessionFlags;
struct Settings;

// What the dispatcher is built from: the rooms that take the dispatched lines.
struct DispatcherParts {
    ServerLink& server;
    EventDelay& delay;
    SessionUi& window;
    ServerPaneUi& terminal;
    WavPlayer& sounds;
    Lobby& lobby;
    Match& game;           // the rows read its state and hand it the game texts
    TextLineFilter& filter;
    Records& records;      // reads back the lines of a resumed match
    // The login dialog, hidden at the start of the message of the day.
    std::function<void()> hideLoginDialog;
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
    LineDispatcher(SessionFlags& flags, MatchLines& matchLines, const Settings& settings, SessionPaths paths,
                   DispatcherParts parts);
    ~LineDispatcher() override;

    void splitFibString(const QString& text) override;

private:
    std::unique_ptr<DispatchState> d_;
};
