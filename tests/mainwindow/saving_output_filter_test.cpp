// The program's last stage of the text lines: the output filter, then at once the save
// of an online match's log that the line ended; an offline match's log the filter has
// saved itself, and it is not saved twice.
#include "../session/output_filter_test_fakes.h"
#include "mainwindow/saving_output_filter.h"
#include "support/arranged_state.h"
#include <gtest/gtest.h>

namespace {

struct SavingCase {
    const char* what;
    QString line;
    bool offlineAgainstTheEngine;
    bool saveAll;   // prfSaveAll: every match's log is saved at its end
    int saves;   // the records' saves of the match log the line leaves
};

TEST(SavingOutputFilter, AnOnlineMatchsLogIsSavedOnceAtItsEndLine)
{
    const SavingCase cases[] = {
        {"an online match won", "You win the 3 point match 3-1 .", false, true, 1},
        {"an online match lost", "Ann wins the 3 point match 3-1 .", false, true, 1},
        {"an online match without the setting", "You win the 3 point match 3-1 .", false, false, 0},
        {"someone else's match", "Anne wins the 3 point match 3-1 .", false, true, 0},
        {"a line that ends no match", "Ann doubles.", false, true, 0},
        {"a match against the engine, saved by the filter alone", "You win the 3 point match 3-0 .", true, true, 1},
    };
    for (const SavingCase& c : cases) {
        SCOPED_TRACE(c.what);
        Settings settings;
        settings.prfSaveAll = c.saveAll;
        FakeWorld w;
        FilterMatch model{w};
        GameState& game = arrangedState(model);
        SessionFlags flags;
        flags.isOnline = !c.offlineAgainstTheEngine;
        game.isPlaying = true;
        game.isLogging = true;
        game.isBot = c.offlineAgainstTheEngine;
        if (c.offlineAgainstTheEngine)
            game.facts.player2 = "GnuBG";
        Commands commands{commandsParts(w, flags, model)};
        SavingOutputFilter filter{filterParts(settings, model, flags, w, commands), flags, model, w};
        filter.processOutput(ServerLine(c.line));
        EXPECT_EQ(w.calls.count(QStringLiteral("saveAuto")), c.saves);
        EXPECT_FALSE(flags.saveAutoFlag);
        // A later line saves nothing more.
        filter.processOutput(ServerLine(QStringLiteral("Ann says hello")));
        EXPECT_EQ(w.calls.count(QStringLiteral("saveAuto")), c.saves);
    }
}

TEST(SavingOutputFilter, AnEngineMatchsEndLeavesNothingForTheNextSessionsLines)
{
    // The offline match ends by the game's announcement, with no line of the filter's;
    // the lines that come later (a login's, a replay's) are no match's end.
    Settings settings;
    settings.prfSaveAll = true;
    FakeWorld w;
    FilterMatch model{w};
    GameState& game = arrangedState(model);
    SessionFlags flags;
    game.isPlaying = true;
    game.isLogging = true;
    game.isBot = true;
    game.facts.player2 = "GnuBG";
    Commands commands{commandsParts(w, flags, model)};
    SavingOutputFilter filter{filterParts(settings, model, flags, w, commands), flags, model, w};
    emit model.events().matchOver(true);
    EXPECT_EQ(w.calls.count(QStringLiteral("saveAuto")), 1);
    EXPECT_FALSE(flags.saveAutoFlag);

    game.isBot = false;
    game.isPlaying = false;
    flags.isOnline = true;
    for (const char* later : {"Welcome to FIBS", "You roll 3 and 1.", "alice says hello"})
        filter.processOutput(ServerLine(QString::fromLatin1(later)));
    EXPECT_EQ(w.calls.count(QStringLiteral("saveAuto")), 1);
}

} // namespace
