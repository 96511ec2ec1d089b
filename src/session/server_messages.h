#pragma once
// The typed messages the line dispatcher hands to the other rooms, read from the one
// cut of a server line (ServerLine). Each keeps the raw line for the stand-ins that
// show it in the server pane while their room is not built.
#include "session/server_line.h"

#include <QString>
#include <QStringView>
#include <optional>

// A rating as the server writes it ("1523.45"). A rating is a finite number whose value,
// rounded with halves going up, lies within kRatingLimit either way: far beyond any
// rating the server gives (they have four digits), and small enough that rounding,
// sorting and comparing it cannot overflow. Nothing for any other text ("abc", "inf",
// "nan", "1e15").
inline constexpr int kRatingLimit = 32767;
std::optional<double> readRating(QStringView text);

// A who-information line "5": one player as the server reports it.
struct WhoRecord {
    QString name;
    QString opponent;          // "-" when not playing
    QString watching;          // "-" when not watching
    bool ready = false;
    bool away = false;
    double rating = 0;
    int experience = 0;
    int idle = 0;              // seconds
    qint64 loginTime = 0;      // seconds since 1970 (UTC)
    QString host;
    QString client;            // "-" when the server does not know it
    QString email;             // "-" when not given
    // All twelve fields were there; a shorter line gives the fields it has.
    bool complete = false;
    // Why a complete line describes no player the list can take (a rating or an
    // experience that is no number in range); empty when the record holds the line.
    // Only then are rating and experience the server's.
    QString error;
    QString line;

    static WhoRecord read(const ServerLine& line);
};

// A logout line "8": the player and the server's words about it.
struct Logout {
    QString name;
    QString message;           // "alice drops connection." and the like
    // The server's five tokens: number, name and the three words of the message.
    bool complete = false;
    QString line;

    static Logout read(const ServerLine& line);
};

// A talk line "9" to "20" or a watcher's notice: who talks, in which way, and the words
// as the line has them. The lobby makes the text shown, its style and its pane from these.
struct TalkLine {
    enum class Kind { Shout, Kibitz, Whisper, Say, StoredMessage, MessageDelivered, MessageSaved, WatcherNotice };
    Kind kind = Kind::Shout;
    bool fromYou = false;      // the user's own shout, kibitz, whisper or private line
    // "You" for the user's own; empty for a delivered or saved message; the watcher of
    // a watcher's notice.
    QString speaker;
    QString partner;           // the other side of a private line
    // The words as the line has them, with their punctuation and the leading blank;
    // nothing when the line has no blank where its words should start.
    std::optional<QString> text;
    qint64 sentAt = 0;         // a stored message: seconds since 1970 (UTC)
    QString line;
};

// The own-information line "2": the user's own settings on the server.
struct OwnInformation {
    QString name;
    bool allowPip = false;
    bool autoBoard = false;
    bool autoDouble = false;
    bool autoMove = false;
    bool away = false;
    bool bell = false;
    bool crawford = false;
    bool askDouble = false;
    int experience = 0;
    bool greedy = false;
    bool moreBoards = false;
    bool moves = false;
    bool notify = false;
    double rating = 0;
    bool ratings = false;
    bool ready = false;
    bool redoubles = false;
    bool report = false;
    bool silent = false;
    QString timezone;

    // Exactly 22 tokens; every switch is on unless its field is "0".
    static OwnInformation read(const ServerLine& line);
};
