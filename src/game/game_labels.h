#pragma once
// The main window's labels and buttons that the game changes, by what they show. The
// game announces a change (match_events.h); the window writes the label or the button.
// Labels are output only: what they show is kept in the game state (captions.h).
#include <array>

enum class GameLabel {
    Player1,    // lblPlayer1: "You" when the local user plays
    Player2,    // lblPlayer2
    Score1,     // lblScore1
    Score2,     // lblScore2
    Match,      // lblMatch
    Status,     // lblStatus (and the full-screen window's copy)
    PipsBlack,  // lblpipb
    PipsWhite,  // lblpipw
};
inline constexpr int GameLabelCount = 8;

enum class GameControl {
    Accept,      // cmdAccept "Accept / Take"
    Reject,      // cmdReject "Reject / Pass"
    AcceptMenu,  // mnuAccept
    RejectMenu,  // mnuReject
    Undo,        // cmdUndo "Undo the move"
};

// The four controls that answer a double offered to the local side, enabled together.
inline constexpr std::array<GameControl, 4> doubleAnswerControls{GameControl::Accept, GameControl::Reject,
                                                                  GameControl::AcceptMenu, GameControl::RejectMenu};
