// The log of an online match is saved at the line that ends it, not lines later.
#include "game/board_ui.h"
#include "program_fixture.h"
#include <QDir>
#include <QLabel>

namespace {

// An online match of "You" against bob, logged, with these lines so far.
struct OnlineMatch : ProgramFixture {
    void start(const QStringList& lines)
    {
        MainState& s = window().state();
        s.settings.prfSaveAll = true;
        s.session.isOnline = true;
        game().isPlaying = true;
        game().isLogging = true;
        s.matchLines.gameLog = lines;
        window().game().showCaption(program->game().ui(), BoardUi::Label::Player1, "You");
        window().game().showCaption(program->game().ui(), BoardUi::Label::Player2, "bob");
    }
    QStringList logs(const QString& pattern) const
    {
        return QDir(program->window().state().paths.logFolder()).entryList({pattern}, QDir::Files);
    }
};

TEST_F(OnlineMatch, OnlineMatchLogIsSavedAtItsEndLine)
{
    start({"alice and bob start a 3 point match.", "You roll 3 and 1."});
    MainState& s = window().state();

    program->session()->session().lines().splitFibString("You win the 3 point match 3-1 .");

    EXPECT_FALSE(s.session.saveAutoFlag);
    EXPECT_FALSE(game().isPlaying);
    EXPECT_TRUE(s.matchLines.gameLog.isEmpty());
    const QStringList saved = logs("*_bob.log");
    ASSERT_EQ(saved.size(), 1);
    QFile log(QDir(s.paths.logFolder()).filePath(saved[0]));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "alice and bob start a 3 point match.\r\nYou roll 3 and 1.\r\nYou win the 3 point match 3-1 .\r\n");
}

// The session knows the players as the game names them. The name labels only show what
// the game put there: a label changed behind the game's back is never read back.
TEST_F(OnlineMatch, TheMatchEndIsJudgedByTheGamesNamesNotByTheLabels)
{
    start({"alice and bob start a 3 point match."});
    window().label("lblPlayer1")->setText("alice");
    window().label("lblPlayer2")->setText("mallory");

    program->session()->session().lines().splitFibString("bob wins the 3 point match 3-1 .");

    EXPECT_FALSE(game().isPlaying);
    EXPECT_FALSE(game().isLogging);
    EXPECT_EQ(logs("*_bob.log").size(), 1);
    EXPECT_TRUE(logs("*_mallory.log").isEmpty());
}

} // namespace
