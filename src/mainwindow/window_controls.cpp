#include "mainwindow/window_controls.h"
#include <array>

namespace {

// In the order of the enum.
constexpr std::array<const char*, kControlCount> controlNames{
    "mnuConnect", "mnudisconnect", "mnuNew", "mnuLoadJFPos", "mnuSaveJF", "mnuLog2mat", "mnuMat2log", "mnuViewSaved",
    "mnuFull", "mnuExit",
    "mnuIgnore", "mnuLeave", "mnuListRefresh", "mnuLook", "mnuNotify", "mnuReady", "mnuRefresh", "mnuRepbot",
    "mnuRepBotAsk", "mnuReport", "mnuSetBoardstyle", "mnuStopWatch", "mnutoggledouble", "mnuToggleMoreboards",
    "mnuWatchers", "mnuWhois", "mnuAway", "mnuGreedy", "mnuAutoInvite", "mnuJoin", "mnuSaved", "mnuChat", "mnuInvite",
    "mnuWatch", "mnuListAddBuddy",
    "mnuAccept", "mnuReject", "mnuRoll", "mnuResign", "mnuUndo",
    "mnuEditFriends", "mnuEditKibitz", "mnuEditShouts", "mnuEditServer", "mnuEditGag", "mnuEditBots", "mnuEditStats",
    "mnuPreference", "mnuMoneyPlay", "mnuPoker", "mnuGin", "mnusport", "mnuVideopoker", "mnuBlackjack", "mnuNotes",
    "mnuForum", "mnuChecUpdate", "mnuContact", "mnuAbout",
    "cmdExit", "cmdUndo", "cmdAccept", "cmdgreedy", "cmdRefresh", "cmdReject", "cmdToggleReady", "cmdDouble",
    "cmdDouble2", "cmdTrophy", "cmdOpen", "cmdBack", "cmdStep", "cmdAuto",
};

constexpr std::array<const char*, kWindowLabelCount> labelNames{
    "lblPlayer1", "lblScore1", "lblpipb", "lblMatch", "lblPlayer2", "lblScore2", "lblpipw", "lblStatus", "lblTime",
    "lblwinsB", "lblwinsW", "lblAll", "lblReady", "lblFriends",
};

} // namespace

const char* objectNameOf(Control control)
{
    return controlNames[std::size_t(control)];
}

const char* objectNameOf(WindowLabel label)
{
    return labelNames[std::size_t(label)];
}

WindowLabel windowLabelOf(GameLabel label)
{
    switch (label) {
    case GameLabel::Player1: return WindowLabel::Player1;
    case GameLabel::Player2: return WindowLabel::Player2;
    case GameLabel::Score1: return WindowLabel::Score1;
    case GameLabel::Score2: return WindowLabel::Score2;
    case GameLabel::Match: return WindowLabel::Match;
    case GameLabel::Status: return WindowLabel::Status;
    case GameLabel::PipsBlack: return WindowLabel::PipsBlack;
    case GameLabel::PipsWhite: return WindowLabel::PipsWhite;
    }
    return WindowLabel::Status;
}
