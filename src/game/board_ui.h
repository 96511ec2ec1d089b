#pragma once
// The main window's labels and buttons that the game writes. The main window implements
// it. Labels are output only: what they show is kept in the game state (captions.h).
#include <QString>

class BoardUi {
public:
    enum class Label {
        Player1,    // lblPlayer1: "You" when the local user plays
        Player2,    // lblPlayer2
        Score1,     // lblScore1
        Score2,     // lblScore2
        Match,      // lblMatch
        Status,     // lblStatus (and the full-screen window's copy)
        PipsBlack,  // lblpipb
        PipsWhite,  // lblpipw
    };
    static constexpr int LabelCount = 8;
    enum class Control {
        Accept,      // cmdAccept "Accept / Take"
        Reject,      // cmdReject "Reject / Pass"
        AcceptMenu,  // mnuAccept
        RejectMenu,  // mnuReject
        Undo,        // cmdUndo "Undo the move"
    };

    virtual ~BoardUi() = default;
    virtual void setText(Label label, const QString& text) = 0;
    virtual void setEnabled(Control control, bool enabled) = 0;
    // The picture of cmdDouble2 ("Toggle Auto Roll"): true shows tbarcube1 (the local
    // side is asked before each roll whether to double), false tbarcube2 (no doubling).
    virtual void showAutoRollPicture(bool askBeforeRoll) = 0;
    // Hide the player-list views of the main and the full-screen window, so the board shows.
    virtual void hidePlayerList() = 0;
    // The 1200 ms timer that blinks the status line (it calls Match::statusBlink).
    virtual void setStatusBlink(bool on) = 0;
};

// The four controls that answer a double offered to the local side.
inline void setDoubleAnswers(BoardUi& ui, bool enabled)
{
    for (auto c : {BoardUi::Control::Accept, BoardUi::Control::Reject, BoardUi::Control::AcceptMenu,
                   BoardUi::Control::RejectMenu})
        ui.setEnabled(c, enabled);
}
