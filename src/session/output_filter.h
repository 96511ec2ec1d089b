#pragma once
// The last stage of the received-text road. Every text line runs through a table of
// independent {condition, reaction} rows, in order; every row is tested on every line
// and a later row sees what earlier reactions of the same line changed. Then the line
// is shown in the server pane. The rows keep the session's part of a game text (the
// status, sounds, pauses, lists and records) and hand the text to the game where its
// part comes, in the rows' order; the end of the user's match comes back as the game's
// announcement.
//
// A row that answers the server (sends a line, saves or starts something, opens a
// window) reacts only to the server's own words: a text anchored at the line's start,
// the words of a sentence that begins with a name, or a mark before the first colon.
// What a player wrote reaches the filter only after a colon ("bob says: ...", "** bob
// is away: ...") and steers nothing.
//
// Lines that arrive while a line is still being handled (during a pause or a message
// box, whose event loops let the socket deliver more) are queued and handled after
// it, in the server's order.
#include "session/text_line_filter.h"
#include "session/server_line.h"
#include <QMetaObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <span>

class Commands;
class EventDelay;
class Lobby;
class LoginBoxes;
class Match;
class Records;
class Reporter;
class ServerLink;
class SessionUi;
class SoundEffects;
class ServerPaneUi;
struct SessionFlags;
struct Settings;

// What the output filter is built from: the doors of the rooms its rows reach.
struct OutputFilterParts {
    Settings& settings;
    Match& game;            // the game's door: its state, status line and the game texts it reads
    SessionFlags& flags;
    QString versionText;
    ServerLink& server;
    Records& records;
    Lobby& lobby;
    LoginBoxes& login;
    SessionUi& window;
    Reporter& reporter;     // message boxes
    ServerPaneUi& terminal; // the server pane
    SoundEffects& sounds;      // a sound of the sound folder by name, never blocking
    EventDelay& delay;      // a pause with events processed
    Commands& commands;
};

// One received line as the filter's rows see it: its words, as the dispatcher cut it and
// also cut at ">", and the game text it tells, read once when the line was cut.
struct FilterLine : FilterWords {
    explicit FilterLine(const ServerLine& line) : FilterWords(line), game(line.gameText()) {}
    const std::optional<GameText>& game;
};

class OutputFilter : public TextLineFilter {
public:
    explicit OutputFilter(OutputFilterParts parts);
    ~OutputFilter() override;
    OutputFilter(const OutputFilter&) = delete;
    OutputFilter& operator=(const OutputFilter&) = delete;

    void processOutput(const ServerLine& line) override;

    // A new server connection: its login prompt may be answered once.
    void connectionOpened() override;

    struct Row {
        bool (*when)(const OutputFilter&, const FilterLine&);
        void (*react)(OutputFilter&, const FilterLine&);
    };

private:
    static std::span<const Row> rows();
    void filterLine(const ServerLine& line);
    void sound(const QString& wav, bool enabled);
    // The game as the rows read it: its state and announcements.
    const Match& game() const;
    // The line's game text goes to the game, at the row that reads it.
    void handOn(const FilterLine& l);
    void setStatus(const QString& text);
    void message(const QString& text);

    void login();
    void savedCount(const FilterLine& l);
    void savedGame(const FilterLine& l);
    void doubled(const FilterLine& l);
    void dance(const FilterLine& l);
    void resignOffer(const FilterLine& l);
    void matchEnd(bool won);
    void invitation(const FilterLine& l, bool resume);
    void sendWhenConnected(const QString& text);

    OutputFilterParts parts_;

    QString whoisName_;
    bool isGuestWarned_ = false;
    bool loginAnswered_ = false;    // the login prompt of this connection was answered
    bool busy_ = false;
    std::deque<ServerLine> pending_;
    QMetaObject::Connection matchOver_;   // the game's announcement; the game outlives us
};
