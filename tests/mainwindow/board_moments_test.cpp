// The moments of the board in the running program: a repaint that finds the cube dead
// stops the double prompts (online it also tells the server, once), a shown roll is
// followed by the pause that paces the play, and a move is heard in its order of
// sounds. Pauses and sounds are recorded, not waited for or played.
#include "recorded_program.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

// A board line of a three-point match with the start position: the players, the
// scores, the local side's and the opponent's dice and the cube.
QString boardLine(const char* player1, const char* player2, int score1, int score2, std::array<int, 4> dice = {},
                  int cube = 1)
{
    QStringList f = QString::fromLatin1(fibs::boardLine("You", "bob")).split(':');
    f[1] = QLatin1String(player1);
    f[2] = QLatin1String(player2);
    f[4] = QString::number(score1);
    f[5] = QString::number(score2);
    for (int i = 0; i < 4; ++i)
        f[33 + i] = QString::number(dice[std::size_t(i)]);
    f[37] = QString::number(cube);
    return f.join(':');
}

struct BoardMoments : RecordedProgram {
    void receive(const QString& line) { program->sessionWiring().session().lines().splitFibString(line); }
    QStringList heard() const
    {
        QStringList names;
        for (const RecordingSoundPlayer::Played& p : sound.played())
            names << p.name;
        return names;
    }
    // Logged in, with the client's answers to the login in.
    void logInTo(FakeFibsServer& server)
    {
        ASSERT_TRUE(server.listen());
        ASSERT_NE(logIn(server.port()), nullptr);
        ASSERT_TRUE(server.waitForLines(7)) << server.failure().toStdString();
    }
};

// What a step leaves: whether the game still asks before it rolls, the auto-roll
// button's picture (checkable, checked), and the lines the client sent after it (the
// opponent's roll also gives the ready toggle of a user who is ready).
struct CubeStep {
    const char* name;
    QString line;
    bool askToDouble;
    bool pictureCheckable;
    bool pictureChecked;
    QList<QByteArray> sent;
};

TEST_F(BoardMoments, OnlineADeadCubeStopsTheDoublePromptsAndTellsTheServerOnce)
{
    FakeFibsServer server(loginScript());
    logInTo(server);
    if (HasFatalFailure())
        return;
    const CubeStep steps[] = {
        {"the match starts", "** Player bob has joined you for a 3 point match.", true, false, false, {}},
        {"0-0: the cube lives", boardLine("You", "bob", 0, 0), true, true, true, {}},
        {"bob rolls at 1-0 with the cube at 2: doubling cannot help the local side",
         boardLine("You", "bob", 1, 0, {0, 0, 4, 2}, 2), false, true, false, {"toggle double ", "toggle ready "}},
        {"the next roll's repaint leaves it so", boardLine("You", "bob", 1, 0, {3, 1, 0, 0}, 2), false, true, false,
         {}},
    };
    qsizetype seen = server.receivedLines().size();
    for (const CubeStep& step : steps) {
        SCOPED_TRACE(step.name);
        receive(step.line);
        QTest::qWait(100);
        EXPECT_EQ(game().AskToDouble, step.askToDouble);
        EXPECT_EQ(autoRoll()->isCheckable(), step.pictureCheckable);
        EXPECT_EQ(autoRoll()->isChecked(), step.pictureChecked);
        const QList<QByteArray> lines = server.receivedLines();
        EXPECT_EQ(lines.mid(seen), step.sent);
        seen = lines.size();
    }
}

TEST_F(BoardMoments, OnlineAWatchedMatchWithADeadCubeSendsNothing)
{
    FakeFibsServer server(loginScript());
    logInTo(server);
    if (HasFatalFailure())
        return;
    const qsizetype seen = server.receivedLines().size();
    receive(boardLine("carl", "bob", 1, 0, {3, 1, 0, 0}, 2));
    QTest::qWait(100);
    EXPECT_TRUE(game().isWatching);
    EXPECT_TRUE(game().AskToDouble);
    EXPECT_FALSE(autoRoll()->isCheckable());
    EXPECT_EQ(server.receivedLines().mid(seen), QList<QByteArray>{});
}

// The waits after a shown roll (prfDelay 1.5 s), each case from a fresh start: online
// playing and watching, and offline, where a board line is shown as a replay's step
// shows it (while no replay plays on, the game counts as stepping: no prfDelay).
struct RollPauseCase {
    const char* name;
    bool online;
    QStringList before;   // lines that set the scene
    QString roll;
    std::vector<int> waits;
};

struct RollPauses : BoardMoments, ::testing::WithParamInterface<RollPauseCase> {};

TEST_P(RollPauses, ARollShownIsFollowedByThePauseOfItsCase)
{
    const RollPauseCase& c = GetParam();
    state().settings.prfDelay = 1.5;
    state().session.isOnline = c.online;
    for (const QString& line : c.before)
        receive(line);
    pauses.clear();
    receive(c.roll);
    EXPECT_EQ(pauses.waits(), c.waits);
}

const QString kJoined = QStringLiteral("** Player bob has joined you for a 3 point match.");
const QString kNowWatching = QStringLiteral("You're now watching carl.");
const QStringList kPlaying{kJoined, boardLine("You", "bob", 0, 0)};
const QStringList kWatching{kNowWatching, boardLine("carl", "bob", 0, 0)};

INSTANTIATE_TEST_SUITE_P(
    EveryCase, RollPauses,
    ::testing::Values(
        RollPauseCase{"OnlineLocalRoll", true, kPlaying, boardLine("You", "bob", 0, 0, {3, 1, 0, 0}), {0}},
        RollPauseCase{"OnlineOpponentsRoll", true, kPlaying, boardLine("You", "bob", 0, 0, {0, 0, 4, 2}), {500}},
        RollPauseCase{"WatchingFirstPlayersRoll", true, kWatching, boardLine("carl", "bob", 0, 0, {3, 1, 0, 0}), {500}},
        RollPauseCase{"WatchingSecondPlayersRoll", true, kWatching, boardLine("carl", "bob", 0, 0, {0, 0, 4, 2}), {500}},
        RollPauseCase{"WatchingTheFirstBoardsRoll", true, {kNowWatching}, boardLine("carl", "bob", 0, 0, {3, 1, 0, 0}), {500}},
        RollPauseCase{"OfflineLocalRoll", false, kPlaying, boardLine("You", "bob", 0, 0, {3, 1, 0, 0}), {0}},
        RollPauseCase{"OfflineOpponentsRoll", false, kPlaying, boardLine("You", "bob", 0, 0, {0, 0, 4, 2}), {500}}),
    [](const ::testing::TestParamInfo<RollPauseCase>& info) { return std::string(info.param.name); });

// A replay played on by Auto: the pauses after its rolls.
TEST_F(BoardMoments, AReplayPlayedOnPausesAfterEachRoll)
{
    state().settings.prfDelay = 1.5;
    const QString log = QDir(program->paths().dataFolder).filePath("log/replayed.log");
    QDir().mkpath(QFileInfo(log).path());
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QStringList play{boardLine("You", "bob", 0, 0, {0, 0, 5, 3}), "bob moves 17-22 19-22 .",
                           "You roll 6 and 2.", boardLine("You", "bob", 0, 0, {6, 2, 0, 0}), "You move 13-11 24-18 ",
                           boardLine("You", "bob", 0, 0, {0, 0, 4, 1})};
    f.write((QStringList{"** Player bob has joined you for a 3 point match.", "Starting a new game with bob.",
                         "You rolled 3, bob rolled 5", "bob makes the first move."}
                 .join("\r\n")
             + "\r\n" + play.join("\r\n") + "\r\n")
                .toLatin1());
    f.close();
    chooser.answers << log;
    window().button(Control::OpenButton)->click();
    pauses.clear();
    window().findChild<QToolButton*>("cmdAuto")->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reporter.texts().isEmpty(); }, 30000));
    EXPECT_EQ(reporter.texts(), QStringList{"End of file"});
    // The game waits for nothing in a replay: the replay waits on its own timer.
    EXPECT_TRUE(pauses.waits().empty());
    // What each line asks the replay to wait: after each roll its pause, after each
    // move the game's short waits.
    program->match().replayStepping(false);
    ReplayPace& pace = program->gameServices().replayPace();
    LineInput& input = program->sessionWiring().session().lines();
    std::vector<int> owed;
    for (const QString& line : play)
        owed.push_back(pace.owedWhile([&] { input.splitFibString(line + "\r\n"); }));
    EXPECT_EQ(owed, (std::vector<int>{2000, 200, 0, 1500, 200, 2000}));
}

struct OfflineMoments : EngineProgram {
    void SetUp() override
    {
        EngineProgram::SetUp();
        if (!program)
            return;
        state().settings.prfDelay = 1.5;
    }
};

// The cube of a one-point match is dead from its start: the local side is never asked
// before its roll (and offline nothing goes to a server); a longer match asks.
struct OfflineStartCase {
    const char* name;
    int length;
    bool askToDouble;
    bool pictureChecked;
};

struct OfflineStarts : OfflineMoments, ::testing::WithParamInterface<OfflineStartCase> {};

TEST_P(OfflineStarts, TheDeadCubeRuleLooksAtTheMatchFromItsStart)
{
    const OfflineStartCase& c = GetParam();
    startOfflineMatch(*program, c.length);
    ASSERT_TRUE(game().isBot) << reporter.texts().join("|").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().ismyTurn; }, 10000));
    EXPECT_EQ(game().AskToDouble, c.askToDouble);
    EXPECT_TRUE(autoRoll()->isCheckable());
    EXPECT_EQ(autoRoll()->isChecked(), c.pictureChecked);
    // The opening roll's board line shows the length.
    EXPECT_EQ(window().label(WindowLabel::Match)->text(), QString::number(c.length));
    EXPECT_EQ(reporter.texts(), QStringList{});
}

INSTANTIATE_TEST_SUITE_P(EveryLength, OfflineStarts,
                         ::testing::Values(OfflineStartCase{"OnePoint", 1, false, false},
                                           OfflineStartCase{"ThreePoints", 3, true, true}),
                         [](const ::testing::TestParamInfo<OfflineStartCase>& info) {
                             return std::string(info.param.name);
                         });

// The pauses of a one-point match against the engine (prfDelay 1.5 s): the local side's
// opening roll; then the user's turn by the hint (its preview's two moves, the preview
// shown, the local commit) and the engine's roll with the delay and half a second, its
// two moves, and the local side's next turn.
TEST_F(OfflineMoments, TheEnginesRollIsFollowedByTheDelayAndHalfASecond)
{
    startOfflineMatch(*program, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().ismyTurn; }, 10000));
    EXPECT_EQ(pauses.waits(), std::vector<int>{0});
    pauses.clear();
    playTheLocalTurnByTheHint(*program);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game().ismyTurn; }, 10000));
    EXPECT_EQ(pauses.waits(), (std::vector<int>{100, 100, 500, 0, 2000, 100, 100, 0}));
}

// Self-play plays the whole match from the invitation's click: each side's roll, the
// engine's pause before the move it plays for the local side, the moves.
TEST_F(OfflineMoments, SelfPlayPausesAfterEachRoll)
{
    startOfflineMatch(*program, 1, true);
    EXPECT_TRUE(game().isMatchOver);
    const std::vector<int>& waits = pauses.waits();
    ASSERT_GE(waits.size(), 14u);
    EXPECT_EQ(std::vector<int>(waits.begin(), waits.begin() + 14),
              (std::vector<int>{0, 1500, 100, 100, 3500, 100, 100, 0, 1500, 100, 100, 3500, 100, 100}));
}

// A board line of the local side against bob with these checkers (point -> count,
// positive the local side's) and these dice.
QString positionLine(std::initializer_list<std::pair<int, int>> checkers, std::array<int, 4> dice)
{
    QStringList f = boardLine("You", "bob", 0, 0, dice).split(':');
    for (int p = 0; p <= 25; ++p)
        f[6 + p] = QStringLiteral("0");
    for (const auto& [point, count] : checkers)
        f[6 + point] = QString::number(count);
    return f.join(':');
}

// What a move is heard as, in order, after the board line that shows its roll: a step
// into a tray is the bear-off sound with prfSMove (the move sound without), a hit is
// the hit sound alone, any other step the move sound, whatever prfSMove says. These are
// the sounds asked for; the player leaves out those the settings silence.
struct MoveSoundCase {
    const char* name;
    bool moveSound;   // prfSMove
    QString board;
    QString move;
    QStringList heard;
};

struct MoveSounds : BoardMoments, ::testing::WithParamInterface<MoveSoundCase> {};

TEST_P(MoveSounds, AMoveIsHeardInItsOrder)
{
    const MoveSoundCase& c = GetParam();
    state().settings.prfSMove = c.moveSound;
    state().session.isOnline = true;
    receive(kJoined);
    receive(c.board);
    sound.clear();
    receive(c.move);
    EXPECT_EQ(heard(), c.heard);
}

const QString kOpening = positionLine({{1, -2}, {12, -5}, {17, -3}, {19, -5}, {6, 5}, {8, 3}, {13, 5}, {24, 2}},
                                      {0, 0, 4, 2});
const QString kBlotOn20 = positionLine({{1, -2}, {12, -5}, {17, -3}, {19, -5}, {6, 5}, {8, 3}, {13, 5}, {24, 1}, {20, 1}},
                                       {0, 0, 3, 1});
const QString kWhiteHome = positionLine({{23, -2}, {2, 2}}, {0, 0, 2, 2});
const QString kBlackHome = positionLine({{23, -2}, {6, 1}, {5, 1}}, {6, 5, 0, 0});

INSTANTIATE_TEST_SUITE_P(
    EveryMove, MoveSounds,
    ::testing::Values(
        MoveSoundCase{"PlainMove", true, kOpening, "bob moves 1-5 1-3 .", {"move", "move"}},
        MoveSoundCase{"PlainMoveWithoutTheMoveSetting", false, kOpening, "bob moves 1-5 1-3 .", {"move", "move"}},
        MoveSoundCase{"AHitIsHeardAsTheHitAlone", true, kBlotOn20, "bob moves 17-20 .", {"hit"}},
        MoveSoundCase{"AHitThenAMove", true, kBlotOn20, "bob moves 17-20 19-20 .", {"hit", "move"}},
        MoveSoundCase{"AHitWithoutTheMoveSetting", false, kBlotOn20, "bob moves 17-20 19-20 .", {"hit", "move"}},
        MoveSoundCase{"OpponentBearsOff", true, kWhiteHome, "bob moves 23-off 23-off .", {"bearoff", "bearoff"}},
        MoveSoundCase{"OpponentBearsOffWithoutTheMoveSetting", false, kWhiteHome, "bob moves 23-off 23-off .",
                      {"move", "move"}},
        MoveSoundCase{"LocalSideBearsOff", true, kBlackHome, "Bearing off: 6 o 5 o", {"bearoff", "bearoff"}},
        MoveSoundCase{"LocalSideBearsOffWithoutTheMoveSetting", false, kBlackHome, "Bearing off: 6 o 5 o",
                      {"move", "move"}}),
    [](const ::testing::TestParamInfo<MoveSoundCase>& info) { return std::string(info.param.name); });

} // namespace
