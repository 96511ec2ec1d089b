#pragma once
// What a game text of the server tells, typed: the session reads a line into one of
// these once (session/game_text_reader.h), and the game applies it (Match::read).
// Offline play applies the ones it makes itself, and writes their text only to the
// log and the server pane. Names are as the line has them ("You" for the local side);
// which side a name stands for is the game's to decide.
#include "game/move_text.h"
#include <QString>
#include <optional>
#include <variant>

namespace gametext {

// "You roll 3 and 5." (mine) or "bob rolls 3 and 5.".
struct Rolled {
    QString who;
    bool mine = false;   // the local side's own form, "You roll"
};

// "The only possible move is 24-21 13-8." or "Bearing off: 6 o 5 o": the local side's
// move that the line tells without a move text of its own, typed as "You move ...".
struct OnlyMove {
    MoveText moves;
};

// "Please move 2 pieces.": how many checkers the server waits for.
struct PleaseMove {
    int count = 0;
};

// "** You did already roll the dice."
struct AlreadyRolled {};

// "... didn't double or resign ...": the move entered is taken back.
struct MoveRefused {};

// "** You will be asked if you want to double." (true) or "won't be asked" (false).
struct AskedToDouble {
    bool asks = false;
};

// "... roll or double ...".
struct RollOrDouble {};

// "Type 'join' if you want to play the next game, ...".
struct NextGameOffered {};

// "bob doubles. Type 'accept' or 'reject'." or "You double. Please wait ...".
struct Doubles {
    QString who;
    QString text;          // the line, for the status
    bool offered = false;  // "doubles.": a double waits for the local side's answer
};

// "bob can't move.".
struct Danced {
    QString who;
};

// A line with "wanted to resign" in it.
struct ResignWanted {};

// "bob wants to resign. You will win 2 points. ..." or, of an earlier offer,
// "** bob wanted to resign. You would win 2 points. ...".
struct ResignOffered {
    QString offer;                 // "bob wants to resign. 2 points."
    std::optional<qint64> points;  // the points offered, when the line tells a number
    bool earlier = false;          // the "wanted" form
};

// "<who> win(s) ..." of more than five words: the winner's checkers leave the board.
// The game's end and the match's end below are of this form too.
struct Wins {
    QString who;
    QString text;          // the line, for the status
    bool plural = false;   // "wins", not "win"
};

// A game's winner and its points:
//   "You win the game and get 1 point. Congratulations!" (a Wins line too),
//   "bob accepts and wins 2 points." (a resignation taken),
//   "bob gives up. You win 1 point." (a double passed). first is the line's first name.
struct GameWon {
    std::optional<Wins> wins;   // the "win(s) the game" form
    QString first;
    QString winner;
    int points = 0;
};

// "You win the 3 point match 3-1 ." or "bob wins the 3 point match 1-3 .".
struct MatchWon {
    Wins wins;
    // The final score, the winner's first, when the line tells it as "<n> point match a-b".
    std::optional<std::pair<int, int>> score;
};

// "** You're now watching erin." or "You are now watching erin.".
struct Watching {};

// "... The game was saved ...".
struct Saved {};

// "bob wants to play ..." or "bob wants to resume ...": the player the canned lines name.
struct Invited {
    QString who;
};

// A match the user plays starts (the server's line that starts it, or offline play).
struct MatchStart {};

} // namespace gametext

using GameText = std::variant<gametext::Rolled, gametext::OnlyMove, gametext::PleaseMove, gametext::AlreadyRolled,
                              gametext::MoveRefused, gametext::AskedToDouble, gametext::RollOrDouble,
                              gametext::NextGameOffered, gametext::Doubles, gametext::Danced, gametext::ResignWanted,
                              gametext::ResignOffered, gametext::Wins, gametext::GameWon, gametext::MatchWon,
                              gametext::Watching, gametext::Saved, gametext::Invited, gametext::MatchStart>;

// The text is of this kind.
template <class Kind>
bool isText(const std::optional<GameText>& text)
{
    return text && std::holds_alternative<Kind>(*text);
}
