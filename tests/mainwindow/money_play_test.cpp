// Money play against the real GNU Backgammon: a position file of match length 0 opened
// from the Game menu is played with the cube alive on both sides, by money rules, its
// games told without a match, and the offline rating left as it was.
#include "recorded_program.h"
#include "found_by_name.h"
#include "records/jellyfish_position.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

struct MoneyPlay : EngineProgram {
    QString pane() { return window().serverPane().textBox()->toPlainText(); }
    // The position file of the board slots given (slot: count; the local side
    // positive), match length 0, centred cube.
    QString moneyPosition(std::initializer_list<std::pair<int, int>> counts)
    {
        JellyfishPosition p;
        for (auto [slot, count] : counts)
            p.board[std::size_t(slot)] = count;
        const QString path = root.filePath("money.pos");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(writeJellyfishPosition(p));
        return path;
    }
};

TEST_F(MoneyPlay, BothSidesDoubleAndTheGameIsNoMatch)
{
    // A race without gammons that GnuBG leads by some 30 pips: the player on roll at
    // 105 (five each on his 6, 7 and 8 points), GnuBG at 75 (five each on its 4, 5 and
    // 6 points). After the player's move GnuBG doubles at once.
    chooser.answers << moneyPosition({{20, 5}, {19, 5}, {18, 5}, {5, -5}, {6, -5}, {7, -5}});
    const int ratingYou = state().settings.prfRatingYou;
    const int ratingGnu = state().settings.prfRatingGnu;
    foundByName<QAction>(window(), "mnuLoadJFPos")->trigger();
    const GameState& gs = program->match().state();
    ASSERT_TRUE(gs.isBot) << reporter.texts().join('|').toStdString();
    EXPECT_FALSE(gs.isMatch);
    ASSERT_TRUE(gs.facts.length && gs.facts.length->isUnlimited());
    EXPECT_EQ(window().label(WindowLabel::Match)->text(), "unlimited");
    ASSERT_TRUE(gs.ismyTurn && gs.die1 > 0) << pane().toStdString();
    playTheLocalTurnByTheHint(*program);
    ASSERT_TRUE(gs.isDoubled) << pane().toStdString();
    EXPECT_TRUE(pane().contains("GnuBG doubles. Type 'accept' or 'reject'.")) << pane().toStdString();
    EXPECT_EQ(gs.theCubeVal, 2);

    // The player takes; GnuBG plays on, and the cube is the player's to turn: he is
    // asked before his roll, as in a match whose cube is alive.
    window().button(Control::AcceptButton)->click();
    EXPECT_TRUE(pane().contains("You accept the double. The cube shows 2.")) << pane().toStdString();
    EXPECT_FALSE(gs.isCubeDead);
    ASSERT_TRUE(gs.ismyTurn) << pane().toStdString();
    ASSERT_EQ(gs.die1, 0) << "rolled for the player: the cube was taken from him";
    EXPECT_TRUE(gs.blackOwnsCube);

    // The player redoubles from the cube; GnuBG answers by money rules, no beaver.
    reporter.queueAnswer(true);   // "Do you want to double?"
    BoardPress cube;
    cube.onCube = true;
    program->match().press(cube);
    const QString text = pane();
    EXPECT_TRUE(reporter.texts().contains("Do you want to double?")) << reporter.texts().join('|').toStdString();
    // Taken: the cube at 4 on GnuBG's side, the player rolls; passed: the game is his.
    const bool taken = gs.theCubeVal == 4 && !gs.blackOwnsCube && text.trimmed().split('\n').last().startsWith("You roll ");
    const bool passed = gs.gameWon == GameWin{true, 2};
    EXPECT_TRUE(taken || passed) << text.toStdString();
    // No match was played: none is won or lost, and nobody's rating moves.
    EXPECT_FALSE(text.contains("point match")) << text.toStdString();
    EXPECT_FALSE(gs.isMatchOver);
    EXPECT_EQ(state().settings.prfRatingYou, ratingYou);
    EXPECT_EQ(state().settings.prfRatingGnu, ratingGnu);
}

} // namespace
