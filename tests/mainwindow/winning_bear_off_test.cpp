// The player's winning bear-off in a whole match against the real GNU Backgammon, played
// in the real window by the hint with seeded dice: the log holds the last move before
// the result, and gnubg reads the saved match file as a game borne off, not resigned.
#include "recorded_program.h"
#include "records/gnubg_judge.h"
#include "records/log_text.h"
#include <QDir>
#include <QTest>

namespace {

// Dice with which the user bears off his last checkers with the engine still hoping:
// the engine does not resign first.
constexpr std::uint32_t kSeed = 9;

struct WinningBearOff : SavingEngineProgram {
    // A one-point match played by the hint to its end; the saved log's lines.
    QStringList playMatch(std::uint32_t seed)
    {
        dice = SeededDice(seed);
        startOfflineMatch(*program, 1);
        const GameState& gs = program->match().state();
        for (int turn = 0; turn < 400 && !gs.isMatchOver; ++turn) {
            if (gs.ismyTurn)
                playTheLocalTurnByTheHint(*program);
            else
                QTest::qWait(5);
        }
        EXPECT_TRUE(gs.isMatchOver);
        const QStringList logs = filesIn("log", "*.log");
        if (logs.size() != 1)
            return {};
        return readTextLines(logs.front()).value_or(QStringList{});
    }
};

TEST_F(WinningBearOff, TheLastBearOffIsLoggedAndGnubgImportsTheGameWonByIt)
{
    const QStringList log = playMatch(kSeed);
    const qsizetype won = log.indexOf(QRegularExpression(QStringLiteral("You win the game .*")));
    ASSERT_GT(won, 0) << log.join('\n').toStdString();
    EXPECT_TRUE(log[won - 1].startsWith("You move ") && log[won - 1].contains("off"))
        << log.mid(won - 3, 4).join('\n').toStdString();

    const QStringList mats = filesIn("jf_mat", "*.mat");
    ASSERT_EQ(mats.size(), 1);
    const QString out = runGnubg({"import mat " + mats.front(), "list game", "show score"});
    EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
    EXPECT_FALSE(out.contains("Resigns")) << out.toStdString();
    QStringList moves = out.split('\n').filter(QRegularExpression(QStringLiteral("^\\d\\d\\s+:")));
    ASSERT_FALSE(moves.isEmpty()) << out.toStdString();
    EXPECT_TRUE(moves.last().contains("/off")) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("is: GnuBG 0, You [123] \\(match to 1 point"))))
        << out.toStdString();
}

} // namespace
