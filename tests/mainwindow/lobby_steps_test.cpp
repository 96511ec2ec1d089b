// The lobby's steps as the program's life runs them, in their order, at the load (a
// first run converts the friends file; the offline reset empties the player lists and
// the auto-invite list once, and the lists are reset after it), at the offline reset and
// at the close.
#include "window_fixture.h"
#include <functional>
#include <utility>

namespace {

const QStringList kOfflineReset{"talkPanes", "kibitzPane", "playerLists", "autoInviteList"};
const QStringList kLoad = QStringList{"gagList"} + kOfflineReset + QStringList{"lobbyLists"};

struct StepsCase {
    const char* name;
    bool firstRun;          // the load sets up the data folder
    std::function<void(WindowFixture&, MainWindow&)> after;   // what the user does once the window has loaded
    QStringList steps;      // the steps from the load on
};

using LobbySteps = WindowFixture;

TEST_F(LobbySteps, TheWindowRunsTheLobbysStepsInTheirOrder)
{
    const StepsCase cases[] = {
        {"the first run's load", true, {}, QStringList{"friendsFile"} + kLoad},
        {"a later load", false, {}, kLoad},
        {"the offline reset", false, [](WindowFixture& f, MainWindow&) { f.neutralize(); }, kLoad + kOfflineReset},
        {"the close", false, [](WindowFixture&, MainWindow& w) { w.close(); },
         kLoad + QStringList{"programEnding", "unsavedFiles", "replay", "exitDialog", "dialogs", "lobbyWindows"}},
    };
    for (const StepsCase& c : cases) {
        SCOPED_TRACE(c.name);
        steps.heard.clear();
        MainWindow& w = make();
        state().settings.prfFirstTimer = c.firstRun;
        ASSERT_TRUE(load());
        if (c.after)
            c.after(*this, w);
        EXPECT_EQ(steps.heard, c.steps);
        window.reset();
        QDir(dataFile(QString())).removeRecursively();
    }
}

} // namespace

TEST_F(LobbySteps, OneLoadEmptiesThePlayerListsAndTheAutoInviteListOnce)
{
    for (const bool firstRun : {true, false}) {
        SCOPED_TRACE(firstRun ? "the first run" : "a later run");
        steps.heard.clear();
        make();
        state().settings.prfFirstTimer = firstRun;
        ASSERT_TRUE(load());
        EXPECT_EQ(steps.heard.count("playerLists"), 1);
        EXPECT_EQ(steps.heard.count("autoInviteList"), 1);
        window.reset();
        QDir(dataFile(QString())).removeRecursively();
    }
}
