#pragma once
// Every neighbour of the line dispatcher in one quiet object: it counts what reaches
// it and does nothing else. For the benchmarks and fuzz targets of the server's road.
#include "support/open_server_link.h"
#include "session/event_delay.h"
#include "session/lobby.h"
#include "session/text_line_filter.h"
#include "session/session_ui.h"
#include "session/wav_player.h"
#include "base/records.h"
#include "base/server_pane_ui.h"

// The window's face, doing nothing.
struct QuietSessionUi : SessionUi {
    void setBusyCursor(bool) override {}
    void showClock(const QString&) override {}
    void showActivityIcon(int) override {}
    void showReady(bool) override {}
    bool progressWindowVisible() const override { return false; }
    void clearServerPane() override {}
    void setFullScreenStatus(const QString&) override {}
    void showShoutPane() override {}
    void enterOnlineMode() override {}
    void setExitButtonCaption(const QString&) override {}
    void exitProgram() override {}
    void setConnectMenuEnabled(bool) override {}
    void showEmptyBoard() override {}
    void neutralizeSettings() override {}
    void keepOfflineLines() override {}
};

struct Nothing : ServerPaneUi, Lobby, TextLineFilter, Records, OpenServerLink, EventDelay, WavPlayer, QuietSessionUi {
    qint64 count = 0;
    void showTerminal(const QString&) override { ++count; }
    // Lobby
    void addPlayer(const WhoRecord&) override { ++count; }
    void removePlayer(const Logout&) override { ++count; }
    void firstWhoListLoaded() override {}
    void clearPlayerLists() override {}
    void showPlayerLists(bool) override {}
    void refreshPlayerList() override {}
    void setPlayerListTip(const QString&) override {}
    std::optional<PlayerFacts> findPlayer(const QString&) const override { return std::nullopt; }
    void showTalk(const TalkLine&) override { ++count; }
    void clearTalkPanes() override {}
    void clearKibitzPane() override {}
    void reloadCannedMenus() override {}
    bool isGagged(const QString&) const override { return false; }
    void loadGagList() override {}
    void loadFriendsFile() override {}
    void resetLists() override {}
    void resetAutoInviteList() override {}
    void openInvitation(const Invitation&) override {}
    std::optional<QString> invitationRating(const QString&) const override { return std::nullopt; }
    void showSavedCount(const QString&, const QString&, bool) override {}
    void showWhoisFacts(const QString&, const QString&, const QString&) override {}
    void markResumeOnly() override {}
    void closeWindows() override {}
    void startWatchTimer() override {}
    // Records
    void saveAuto() override {}
    void saveDropped() override {}
    void loadDropped(const QString&) override { ++count; }
    void closeLogOutFile() override {}
    void closeReplayLog() override {}
    void resetReplayIndex() override {}
    // The filter, waits and sounds
    void processOutput(const ServerLine&) override { ++count; }
    void delayMs(int) override {}
    void playAndWait(const QString&) override {}
};
