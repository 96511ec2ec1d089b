// Money play against the real GNU Backgammon: a position file of match length 0 opened
// from the Game menu is played with the cube alive on both sides, by money rules, its
// games told without a match, and the offline rating left as it was; its log becomes a
// match file of length 0, which gnubg reads as a money session.
#include "recorded_program.h"
#include "found_by_name.h"
#include "records/gnubg_judge.h"
#include "records/jellyfish_position.h"
#include "records/log_to_mat.h"
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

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

    // The game played to its end (GnuBG's doubles taken), and the next, from the
    // opening, where the player doubles before his first roll.
    const auto gameEnds = [&] {
        return state().matchLines.gameLog.filter(QRegularExpression("^(You|GnuBG) (win|wins|gives? up)")).size();
    };
    bool doubledAgain = false;
    for (int step = 0; step < 800 && gameEnds() < 2; ++step) {
        if (gs.isDoubled) {
            program->match().accept();
        } else if (!gs.ismyTurn) {
            QTest::qWait(5);
        } else if (gameEnds() == 1 && !doubledAgain && gs.die1 == 0 && !gs.isCubeDead && gs.theCubeVal == 1) {
            doubledAgain = true;
            reporter.queueAnswer(true);
            program->match().press(cube);
        } else {
            playTheLocalTurnByTheHint(*program);
        }
    }
    const QStringList log = state().matchLines.gameLog;
    ASSERT_EQ(gameEnds(), 2) << log.join('\n').toStdString();
    EXPECT_TRUE(doubledAgain);
    const LogToMatResult mat = convertLogToMat(log);
    ASSERT_TRUE(mat.ok()) << mat.error.toStdString();
    QTemporaryDir dir;
    const QString matPath = dir.filePath("money.mat");
    QFile f(matPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((mat.text + "\r\n").toLatin1());
    f.close();
    // The game from the position gives a match file only its result, which gnubg does
    // not keep (a game without a move); the game from the opening is read whole: a
    // money session of the player's double, GnuBG's take and the result as logged.
    EXPECT_TRUE(mat.text.startsWith(" 0 point match")) << mat.text.toStdString();
    EXPECT_TRUE(log.contains("You win the game and get 2 points. Congratulations!")) << log.join('\n').toStdString();
    const QString again = dir.filePath("again.mat");
    const QString out = runGnubg({"import mat " + matPath, "show score", "export match mat " + again});
    EXPECT_TRUE(out.contains("(money session")) << out.toStdString();
    EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
    QFile read(again);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly)) << out.toStdString();
    const QString imported = QString::fromLatin1(read.readAll());
    // Each game from its header on, the rows of moves counted.
    const auto gameTwo = [](const QString& text) {
        const qsizetype from = text.indexOf(" Game 2");
        const qsizetype to = text.indexOf(" Game 3", from);
        return from < 0 ? QString() : text.mid(from, to < 0 ? -1 : to - from);
    };
    const QString played = gameTwo(mat.text);
    const QString read2 = gameTwo(imported);
    const QRegularExpression row(QStringLiteral("(?m)^ *\\d+\\) "));
    EXPECT_EQ(read2.count(row), played.count(row)) << read2.toStdString() << played.toStdString();
    for (const char* action : {"Doubles => 2", " Takes", "Wins 2 points"}) {
        SCOPED_TRACE(action);
        EXPECT_TRUE(read2.contains(action)) << read2.toStdString();
    }
    EXPECT_FALSE(read2.contains("Doubles => 4")) << read2.toStdString();
}

} // namespace
