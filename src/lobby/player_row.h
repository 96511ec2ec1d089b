#pragma once
// One row of the player grid as the user reads it: the facts that a double click on
// the row, or the popup's Invite, hands to the invitation window.
#include "lobby/player_record.h"
#include <QString>

struct PlayerRow {
    QString name;              // empty: no player, nothing to invite
    QString rating;            // as the grid shows it: the rating's digits
    QString experience;
    bool isFriend = false;     // the grid's friend mark
    QString location;
    QString client;
    PlayerStatus status = PlayerStatus::Idle;
    bool operator==(const PlayerRow&) const = default;
};
