// What the status line and the server pane say while the engine keeps the player waiting.
#include "mainwindow/engine_notices.h"
#include "base/server_pane_ui.h"
#include "game/board_ui.h"
#include "game/match.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

using Kind = EngineNotice::Kind;

struct StatusLine : BoardUi {
    void setText(Label label, const QString& text) override
    {
        if (label == Label::Status)
            shown << text;
    }
    void setEnabled(Control, bool) override {}
    void showAutoRollPicture(bool) override {}
    void hidePlayerList() override {}
    void setStatusBlink(bool) override {}
    QStringList shown;
};

struct Pane : ServerPaneUi {
    void showTerminal(const QString& text) override { lines << text; }
    QStringList lines;
};

const QString restarting = QStringLiteral("GNU Backgammon stopped answering; restarting it");

TEST(EngineNotices, TheStatusTellsTheWaitAndThenTheGamesOwnStatusAgain)
{
    struct Case {
        const char* name;
        std::vector<EngineNotice> notices;
        QStringList shown;
        QStringList pane;
    };
    const Case cases[] = {
        {"a late answer", {{Kind::Thinking, engineThinkingText}, {Kind::Over, {}}},
         {engineThinkingText, "GnuBG rolls 6-5"}, {}},
        {"a stopped engine, restarted, which then thinks",
         {{Kind::Thinking, engineThinkingText}, {Kind::Restarting, restarting}, {Kind::Thinking, engineThinkingText},
          {Kind::Over, {}}},
         {engineThinkingText, restarting, "GnuBG rolls 6-5"}, {restarting}},
        {"a restarted engine that answers at once", {{Kind::Restarting, restarting}, {Kind::Over, {}}},
         {restarting, "GnuBG rolls 6-5"}, {restarting}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Match game;
        game.recordStatus(QStringLiteral("GnuBG rolls 6-5"));
        StatusLine status;
        Pane pane;
        EngineNotices notices(game, status, pane);
        for (const EngineNotice& n : c.notices)
            notices.show(n);
        EXPECT_EQ(status.shown, c.shown);
        EXPECT_EQ(pane.lines, c.pane);
        EXPECT_EQ(game.state().facts.status, "GnuBG rolls 6-5");   // the game's own status stays
    }
}

} // namespace
