// What the status line and the server pane say while the engine keeps the player waiting.
#include "mainwindow/engine_notices.h"
#include "engine_announcers.h"
#include "game/match.h"
#include "mainwindow/board_labels.h"
#include "window_fixture.h"
#include <QLabel>
#include <QStringList>

namespace {

using Kind = EngineNotice::Kind;

// The notice text expected both on the status line and, for a restart, in the server pane.
const QString restarting = QStringLiteral("GNU Backgammon stopped answering; restarting it");

using EngineNoticesTest = WindowFixture;

TEST_F(EngineNoticesTest, TheStatusTellsTheWaitAndThenTheGamesOwnStatusAgain)
{
    struct Case {
        const char* name;
        std::vector<EngineNotice> notices;
        // One expected text per notice, in the same order as notices.
        QStringList shownAfterEach;   // the status line after each notice
        QStringList pane;
    };
    // An Over notice returns the status line to the game's own status; only the restart notice is
    // written to the server pane.
    const Case cases[] = {
        {"a late answer", {{Kind::Thinking, engineThinkingText}, {Kind::Over, {}}},
         {engineThinkingText, "GnuBG rolls 6-5"}, {}},
        {"a stopped engine, restarted, which then thinks",
         {{Kind::Thinking, engineThinkingText}, {Kind::Restarting, restarting}, {Kind::Thinking, engineThinkingText},
          {Kind::Over, {}}},
         {engineThinkingText, restarting, restarting, "GnuBG rolls 6-5"}, {restarting}},
        {"a restarted engine that answers at once", {{Kind::Restarting, restarting}, {Kind::Over, {}}},
         {restarting, "GnuBG rolls 6-5"}, {restarting}},
        {"a second question while the engine thinks",
         {{Kind::Thinking, engineThinkingText}, {Kind::Busy, engineBusyText}, {Kind::Over, {}}},
         {engineThinkingText, engineBusyText, "GnuBG rolls 6-5"}, {}},
    };
    MainWindow& w = loaded();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Status and label are reset for each case so one case cannot carry text into the next.
        game.recordStatus(QStringLiteral("GnuBG rolls 6-5"));
        w.label(WindowLabel::Status)->clear();
        // Fresh announcers for each case, so the recorded pane lines start out empty.
        EngineAnnouncers engine;
        BoardLabels labels(w, game, engine.notices, engine.engine);
        QStringList shown;
        for (const EngineNotice& n : c.notices) {
            engine.notices.show(n);
            shown << w.label(WindowLabel::Status)->text();
        }
        EXPECT_EQ(shown, c.shownAfterEach);
        EXPECT_EQ(engine.pane.lines, c.pane);
        // Notices change only the label, never the status the game itself keeps.
        EXPECT_EQ(game.state().facts.status, "GnuBG rolls 6-5");   // the game's own status stays
    }
}

} // namespace
