#pragma once
// The rooms' steps of the program's life, as the program's rooms take them: the
// lobby's at the offline reset; the lobby's, the session's, the game's, the records'
// and the dialogs' at the load and the exit.
#include "mainwindow/room_steps.h"

class DialogWiring;
class GameServices;
class MatchRecords;
class RecordFiles;
class Reporter;
class ServerLobby;
class SessionWiring;
class UpdateDialogs;

class LobbyResetSteps : public ResetSteps {
public:
    explicit LobbyResetSteps(ServerLobby& lobby) : lobby_(lobby) {}
    void clearTalkPanes() override;
    void clearKibitzPane() override;
    void clearPlayerLists() override;
    void resetAutoInviteList() override;

private:
    ServerLobby& lobby_;
};

struct ProgramStepsParts {
    ServerLobby& lobby;
    SessionWiring& session;
    GameServices& gameServices;
    MatchRecords& records;
    RecordFiles& recordFiles;
    UpdateDialogs& updates;
    DialogWiring& dialogs;
    Reporter& reporter;
};

class ProgramSteps : public LifeSteps {
public:
    explicit ProgramSteps(ProgramStepsParts parts) : parts_(parts) {}
    void convertFriendsFile() override;
    void loadGagList() override;
    void resetLobbyLists() override;
    void closeConnection() override;
    void endWaits() override;
    void writeWatchedGames() override;
    void saveDropped() override;
    void saveUnsavedFiles() override;
    void closeLoginWindow() override;
    void closeReplay() override;
    void showExitDialog() override;
    void closeDialogs() override;
    void closeLobbyWindows() override;

private:
    ProgramStepsParts parts_;
};
