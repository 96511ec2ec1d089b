#pragma once
// One player of the server's who information as the player list keeps him: made at his
// first who line, his opponent, rating, experience and status follow every later one;
// host, location, client and e-mail keep their first values.
#include <QString>

enum class PlayerStatus { Ready, Playing, Idle };

struct PlayerRecord {
    QString name;            // the key, compared exactly (letter case included)
    int rating = 0;          // the server's rating rounded, halves up
    QString opponent;        // "-" when not in a match
    QString experience;
    QString host;
    QString location;        // from the host; also the flag picture's name
    QString client;          // its first 8 characters
    PlayerStatus status = PlayerStatus::Idle;
    QString email;
};

// "Ready", "Playing" or "Idle".
QString statusText(PlayerStatus status);
