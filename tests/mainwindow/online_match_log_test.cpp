// The log of an online match is saved at the line that ends it, not lines later.
#include "game/board_ui.h"
#include "program_fixture.h"
#include <QDir>

namespace {

TEST_F(ProgramFixture, OnlineMatchLogIsSavedAtItsEndLine)
{
    MainState& s = window().state();
    s.settings.prfSaveAll = true;
    s.session.isOnline = true;
    s.game.isPlaying = true;
    s.game.isLogging = true;
    s.matchLines.gameLog = QStringList{"alice and bob start a 3 point match.", "You roll 3 and 1."};
    program->game().ui().setText(BoardUi::Label::Player1, "You");
    program->game().ui().setText(BoardUi::Label::Player2, "bob");

    program->session()->session().lines().splitFibString("You win the 3 point match 3-1 .");

    EXPECT_FALSE(s.session.saveAutoFlag);
    EXPECT_FALSE(s.game.isPlaying);
    EXPECT_TRUE(s.matchLines.gameLog.isEmpty());
    const QStringList logs = QDir(s.paths.logFolder()).entryList({"*_bob.log"}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile log(QDir(s.paths.logFolder()).filePath(logs[0]));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "alice and bob start a 3 point match.\r\nYou roll 3 and 1.\r\nYou win the 3 point match 3-1 .\r\n");
}

} // namespace
