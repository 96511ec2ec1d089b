// One whole self-play match against the real GNU Backgammon, through the game play's
// own board reader, move reader and turn controller.
#include "../game/game_fixture.h"
#include "../game/offline_fixture.h"
#include "engine/gnu_vb.h"
#include "engine/gnubg_library.h"
#include "game/offline_match.h"
#include "game/offline_start_position.h"
#include "records/log_to_mat.h"
#include <QFile>
#include <QRegularExpression>

namespace {

// Stands in for the session: logs the text lines of the match being played (the game
// reads and logs its own board lines, and applies its own texts) and hands move texts
// to the game.
class DispatchFeed {
public:
    DispatchFeed(MatchEvents& events, GameState& gs, MatchLines& lines) : built_(events), gs_(gs), lines_(lines)
    {
        built_.onLine = [this](const QString& l) { feedLine(l); };
    }
    void feedLine(const QString& l)
    {
        seen << l;
        if (gs_.isPlaying)
            lines_.gameLog << l;
        const QStringList t = l.split(u' ');
        if (l.startsWith(QLatin1String("board")) || (t.size() > 1 && (t[1] == "moves" || t[1] == "move")))
            game->processBoardOutput(l);
    }
    MatchPlay* game = nullptr;
    QStringList seen;

private:
    BuiltLines built_;
    GameState& gs_;
    MatchLines& lines_;
};

// The server pane shows every roll: a runaway match stops the loop and the test fails.
class CountingTerminal : public RecordedPane {
public:
    CountingTerminal(const MatchEvents& events, GameState& gs) : RecordedPane(events), gs_(gs)
    {
        onLine = [this](const QString&) {
            if (lines.size() > 40000)
                gs_.selfPlay = false;
        };
    }

private:
    GameState& gs_;
};

// The game play over the real engine, offline, with a dispatcher that logs.
class RealEngineMatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral("/usr/games/gnubg")))
            GTEST_SKIP() << "gnubg is not installed";
        settings.prfRatingYou = 1500;
        settings.prfRatingGnu = 1500;
        feed.game = &game;
        offline.to = &match;
    }
    GameState gs;
    Settings settings;
    MatchLines lines;
    FakeServer server;
    MatchEvents events;
    DispatchFeed feed{events, gs, lines};
    FakeSound sound;
    FakePauses pauses;
    SeededDice dice{2024};
    ForwardToOffline offline;
    CountingTerminal terminal{events, gs};
    FakeReporter reporter;
    GnubgLibrary library;
    RecordingEngineUi vbUi;
    GnuVB vb{library, settings, vbUi, QString()};
    BlinkTimer blink;
    PlayParts ctx{{lines, vb, server, sound, pauses, dice, reporter}, gs, settings, offline, events, blink};
    MatchPlay game{ctx};
    OfflineMatch match{ctx, game, settings, [this](QString* why) { return vb.initialize(why); }};
};

} // namespace

TEST_F(RealEngineMatch, AWholeMatchAgainstTheRealEngineFinishes)
{
    ASSERT_TRUE(match.prepareMatch(false)) << reporter.messages.join(" / ").toStdString();
    gs.facts.length = MatchLength::points(3);
    gs.selfPlay = true;
    gs.isNewMatch = true;
    gs.isPlaying = true;
    match.newGnubgGame();

    EXPECT_TRUE(gs.isMatchOver) << feed.seen.size() << " lines, last: " << feed.seen.value(feed.seen.size() - 1).toStdString();
    EXPECT_LE(terminal.lines.size(), 40000);
    // The match ends once, with one match line; the player only watched, so his rating
    // stays.
    const QStringList ends = feed.seen.filter(QRegularExpression(QStringLiteral("^(You win|GnuBG wins) the 3 point match ")));
    ASSERT_EQ(ends.size(), 1) << ends.join(" / ").toStdString();
    EXPECT_EQ(settings.prfRatingYou, 1500);
    EXPECT_EQ(settings.prfRatingGnu, 1500);
    for (const QString& m : vbUi.messages)
        EXPECT_FALSE(m.startsWith(QLatin1String("error in GetCubAction"))) << m.toStdString();
    // Every take names the cube it turned to, never the centred cube.
    const QStringList takes = terminal.lines.filter(QStringLiteral("accept the double. The cube shows "));
    EXPECT_FALSE(takes.isEmpty());
    for (const QString& take : takes)
        EXPECT_FALSE(take.endsWith(QLatin1String(" shows 1."))) << take.toStdString();
    EXPECT_TRUE(lines.gameLog.last().contains(QLatin1String("point match"))) << lines.gameLog.last().toStdString();
}

TEST_F(RealEngineMatch, AOnePointMatchTheEngineLeadsIsTheEnginesInTheLogAndTheMatchFile)
{
    ASSERT_TRUE(match.prepareMatch(false)) << reporter.messages.join(" / ").toStdString();
    // The engine has its last three checkers on its 1, 2 and 3 points; the local side,
    // on roll, is 48 pips behind with two checkers outside its home board.
    OfflineStartPosition p;
    for (auto [distance, count] : {std::pair{9, 1}, {8, 1}, {6, 3}, {5, 3}, {4, 1}})
        p.engineBoard[0][std::size_t(distance)] = int16_t(count);
    p.engineBoard[0][0] = 6;
    for (int distance : {1, 2, 3})
        p.engineBoard[1][std::size_t(distance)] = 1;
    p.engineBoard[1][0] = 12;
    p.matchLength = 1;
    dice = SeededDice(1);   // the engine bears off two, the local side rolls, the engine the last
    gs.selfPlay = true;
    gs.isLogging = true;
    lines.gameLog << QStringLiteral("** Player GnuBG has joined you for a 1 point match.");
    ASSERT_TRUE(match.startFromPosition(p));
    for (int step = 0; step < 20 && !gs.isMatchOver; ++step)
        match.toggleDouble();

    ASSERT_TRUE(gs.isMatchOver) << lines.gameLog.join(" / ").toStdString();
    EXPECT_EQ(lines.gameLog.filter(QStringLiteral("GnuBG moves ")).size(), 2) << lines.gameLog.join(" / ").toStdString();
    EXPECT_TRUE(lines.gameLog.filter(QStringLiteral("resigns")).isEmpty()) << lines.gameLog.join(" / ").toStdString();
    EXPECT_TRUE(lines.gameLog.contains(QStringLiteral("GnuBG wins the game and gets 1 point. Sorry.")))
        << lines.gameLog.join(" / ").toStdString();
    EXPECT_TRUE(feed.seen.contains(QStringLiteral("GnuBG wins the 1 point match 1-0")));
    EXPECT_EQ(gs.facts.opponentScore(), 1);
    EXPECT_EQ(gs.facts.localScore(), 0);
    EXPECT_EQ(settings.prfRatingYou, 1500);   // the engine played for him
    EXPECT_EQ(settings.prfRatingGnu, 1500);
    // The match file gives the last game to the engine, in its own column.
    const LogToMatResult mat = convertLogToMat(lines.gameLog);
    ASSERT_TRUE(mat.ok()) << mat.error.toStdString();
    const QStringList matLines = mat.text.split(QStringLiteral("\r\n"));
    EXPECT_EQ(matLines.last().trimmed(), QStringLiteral("Wins 1 points and the match")) << mat.text.toStdString();
    EXPECT_TRUE(matLines.last().startsWith(QStringLiteral(" Wins "))) << mat.text.toStdString();
}

TEST_F(RealEngineMatch, TheProgramEndingInsideAWaitStopsTheMatchWhereItIs)
{
    ASSERT_TRUE(match.prepareMatch(false)) << reporter.messages.join(" / ").toStdString();
    int waits = 0;
    qsizetype linesAtTheEnd = -1;   // in the server pane
    pauses.inside = [&] {
        if (++waits == 6) {
            pauses.programEnded = true;
            linesAtTheEnd = terminal.lines.size();
        }
    };
    gs.facts.length = MatchLength::points(3);
    gs.selfPlay = true;
    gs.isNewMatch = true;
    gs.isPlaying = true;
    match.newGnubgGame();

    ASSERT_GT(linesAtTheEnd, 0) << "the match never waited";
    EXPECT_FALSE(gs.isMatchOver);
    EXPECT_EQ(feed.seen.filter(QStringLiteral("Starting a new game")).size(), 1);
    // The move under way is finished; nothing more is rolled.
    const QStringList after = terminal.lines.mid(linesAtTheEnd);
    EXPECT_TRUE(after.filter(QRegularExpression(QStringLiteral(" rolls? "))).isEmpty()) << after.join(" / ").toStdString();
    EXPECT_EQ(gs.facts.localScore() + gs.facts.opponentScore(), 0);
    EXPECT_EQ(settings.prfRatingYou, 1500);
}
