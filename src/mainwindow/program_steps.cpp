/*
 * Turns each reset and life step into a call on the room that does it: the lobby reset forwards to
 * the server lobby, and the program's steps share out the load and exit among the lobby, the
 * session, the game services, the records, the replay, the update dialogs and the other dialogs.
 * No step holds anything beyond the references it is given; the order of the steps is the
 * caller's.
 */
#include "mainwindow/program_steps.h"
#include "lobby/server_lobby.h"
#include "mainwindow/dialog_wiring.h"
#include "mainwindow/game_services.h"
#include "mainwindow/record_files.h"
#include "mainwindow/session_wiring.h"
#include "mainwindow/update_dialogs.h"
#include "records/log_replay.h"
#include "records/match_records.h"

void LobbyResetSteps::clearTalkPanes() { lobby_.clearTalkPanes(); }
void LobbyResetSteps::clearKibitzPane() { lobby_.clearKibitzPane(); }
void LobbyResetSteps::clearPlayerLists() { lobby_.clearPlayerLists(); }
void LobbyResetSteps::resetAutoInviteList() { lobby_.resetAutoInviteList(); }

void ProgramSteps::convertFriendsFile() { parts_.lobby.loadFriendsFile(); }
void ProgramSteps::loadGagList() { parts_.lobby.loadGagList(); }
void ProgramSteps::resetLobbyLists() { parts_.lobby.resetLists(); }
void ProgramSteps::closeConnection() { parts_.session.closeConnection(); }
void ProgramSteps::endWaits() { parts_.gameServices.endWaits(); }
void ProgramSteps::writeWatchedGames() { parts_.session.writeWatchedGames(); }
void ProgramSteps::saveDropped() { parts_.records.saveDropped(); }

void ProgramSteps::saveUnsavedFiles()
{
    // The match records are saved before the lobby's lists; the lobby is handed the reporter for
    // its own messages.
    parts_.records.saveUnsavedAtExit();
    parts_.lobby.saveUnsavedListsAtExit(parts_.reporter);
}

void ProgramSteps::closeLoginWindow() { parts_.session.closeLoginWindow(); }

void ProgramSteps::closeReplay()
{
    // The replayed log lives with the records' commands.
    parts_.recordFiles.replay().close();
}

void ProgramSteps::showExitDialog() { parts_.updates.showExitDialog(); }

void ProgramSteps::closeDialogs()
{
    parts_.updates.closeDialogs();
    parts_.dialogs.closeDialogs();
}

void ProgramSteps::closeLobbyWindows() { parts_.lobby.closeWindows(); }
