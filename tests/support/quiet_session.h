#pragma once
// Every neighbour of the line dispatcher in one quiet object: it counts what reaches
// it and does nothing else. For the benchmarks and fuzz targets of the server's road.
#include "support/open_server_link.h"
#include "session/event_delay.h"
#include "session/line_seams.h"
#include "session/session_ui.h"
#include "session/wav_player.h"
#include "base/terminal_sink.h"

struct Nothing : TerminalSink, PlayerListSink, TalkSink, OutputFilterSink, OpenServerLink, EventDelay,
                 WavPlayer, SessionUi {
    qint64 count = 0;
    void showTerminal(const QString&) override { ++count; }
    void addPlayer(const WhoRecord&) override { ++count; }
    void removePlayer(const Logout&) override { ++count; }
    void firstWhoListLoaded() override {}
    void showKibitz(const TalkLine&) override { ++count; }
    void showShout(const TalkLine&) override { ++count; }
    bool showInOpenChat(const QString&, const TalkLine&) override { return false; }
    void openChat(const TalkLine&) override { ++count; }
    bool isGagged(const QString&) const override { return false; }
    QString formatMessageAge(qint64) const override { return QString(); }
    void processOutput(const ServerLine&) override { ++count; }
    void delayMs(int) override {}
    void playAndWait(const QString&) override {}
    QWidget* window() override { return nullptr; }
    void setStatus(const QString&) override {}
    void startStatusBlink() override {}
    void setBusyCursor(bool) override {}
    void showClock(const QString&) override {}
    void showActivityIcon(int) override {}
    void showPlayerLists(bool) override {}
    void clearPlayerLists() override {}
    void setReadyPicture(bool) override {}
    QString opponentName() const override { return QStringLiteral("bob"); }
    bool progressWindowVisible() const override { return false; }
    void clearForNewMatch() override {}
    void showShoutPane() override {}
    void enterOnlineMode() override {}
    void setExitButtonCaption(const QString&) override {}
    void exitProgram() override {}
    void setConnectMenuEnabled(bool) override {}
    void showEmptyBoard() override {}
    void releaseOfflineMatch() override {}
    void reloadCannedMenus() override {}
    void openAccountDialog() override {}
    void playConnectMusic(const QString&) override {}
    void neutralizeSettings() override {}
};
