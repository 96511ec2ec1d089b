// The lobby's steps as the window runs them: its signals, in their order, at the load
// (a first run converts the friends file; the offline reset clears what the load cleared
// before it, and the lists are reset after it), at the offline reset and at the close.
#include "window_fixture.h"
#include <functional>
#include <utility>

namespace {

using Signal = void (MainWindow::*)();

const std::pair<const char*, Signal> kSteps[] = {
    {"friendsFile", &MainWindow::friendsFileDue},   {"autoInviteList", &MainWindow::autoInviteListDue},
    {"playerLists", &MainWindow::playerListsDue},   {"gagList", &MainWindow::gagListDue},
    {"lobbyLists", &MainWindow::lobbyListsDue},     {"talkPanes", &MainWindow::talkPanesDue},
    {"kibitzPane", &MainWindow::kibitzPaneDue},     {"lobbyWindows", &MainWindow::lobbyWindowsDue},
    {"exitChosen", &MainWindow::exitChosen},        {"programEnding", &MainWindow::programEnding},
    {"watchedGames", &MainWindow::watchedGamesDue}, {"runningMatchLeft", &MainWindow::runningMatchLeft},
    {"unsavedFiles", &MainWindow::unsavedFilesDue}, {"loginWindow", &MainWindow::loginWindowDue},
    {"replay", &MainWindow::replayDue},             {"exitDialog", &MainWindow::exitDialogDue},
    {"dialogs", &MainWindow::dialogsDue},
};

const QStringList kOfflineReset{"talkPanes", "kibitzPane", "playerLists", "autoInviteList"};
const QStringList kLoad = QStringList{"autoInviteList", "playerLists", "gagList"} + kOfflineReset + QStringList{"lobbyLists"};

struct StepsCase {
    const char* name;
    bool firstRun;          // the load sets up the data folder
    std::function<void(MainWindow&)> after;   // what the user does once the window has loaded
    QStringList steps;      // the signals from the load on
};

struct LobbySteps : WindowFixture {
    QStringList heard;

    void listen(MainWindow& w)
    {
        for (const auto& [name, signal] : kSteps)
            QObject::connect(&w, signal, &w, [this, name = QString::fromLatin1(name)] { heard << name; });
    }
};

TEST_F(LobbySteps, TheWindowRunsTheLobbysStepsInTheirOrder)
{
    const StepsCase cases[] = {
        {"the first run's load", true, {}, QStringList{"friendsFile"} + kLoad},
        {"a later load", false, {}, kLoad},
        {"the offline reset", false, [](MainWindow& w) { w.neutralizeSettings(); }, kLoad + kOfflineReset},
        {"the close", false, [](MainWindow& w) { w.close(); },
         kLoad + QStringList{"programEnding", "unsavedFiles", "replay", "exitDialog", "dialogs", "lobbyWindows"}},
    };
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        MainWindow& w = make();
        state().settings.prfFirstTimer = c.firstRun;
        listen(w);
        ASSERT_TRUE(w.load());
        if (c.after)
            c.after(w);
        EXPECT_EQ(heard, c.steps);
        window.reset();
        QDir(dataFile(QString())).removeRecursively();
    }
}

} // namespace
