#include "output_filter_test_fakes.h"

#include "game/match.h"
#include "session/commands.h"
#include "session/session_flags.h"
#include "support/arranged_state.h"

#include <gtest/gtest.h>

namespace {

struct Fixture {
    FakeWorld w;
    FilterMatch model{w};
    GameState& game = arrangedState(model);   // arranged and checked directly
    SessionFlags flags;
    Commands commands{commandsParts(w, flags, model)};

    Fixture()
    {
        flags.isOnline = true;
        // No contact: black all borne off.
        for (CheckerRecord& c : game.blackCheckers)
            c.point = place::BlackTray;
        for (CheckerRecord& c : game.whiteCheckers)
            c.point = 20;
    }
};

struct CommandCase {
    const char* control;
    bool connected;
    bool playing;
    QStringList sent;
    QStringList calls;
    QStringList messages;
    QStringList terminal;
};

const QString notOpen = QStringLiteral("Connection to Fibs is not open");

const CommandCase commandCases[] = {
    {"cmdDouble2", true, false, {"toggle double "}, {}, {}, {}},
    {"cmdDouble2", false, false, {}, {}, {}, {}},
    {"cmdgreedy", true, false, {"toggle greedy"}, {}, {}, {}},
    {"mnuGreedy", true, false, {"toggle greedy"}, {}, {}, {}},
    {"mnuGreedy", false, false, {}, {}, {}, {}},
    {"cmdRefresh", true, false, {"board "}, {"resetMoveEntry", "recountPips"}, {}, {}},
    {"mnuRefresh", true, false, {"board "}, {"resetMoveEntry", "recountPips"}, {}, {}},
    {"cmdRefresh", false, false, {}, {"resetMoveEntry", "recountPips"}, {}, {notOpen}},
    {"cmdToggleReady", true, false, {"toggle ready "}, {}, {}, {}},
    {"mnuReady", true, false, {"toggle ready "}, {}, {}, {}},
    {"mnuReady", false, false, {}, {}, {}, {}},
    {"mnuAway", true, false, {}, {"awayDialog"}, {}, {}},
    {"mnuJoin", true, true, {"join "}, {}, {}, {}},
    {"mnuJoin", true, false, {}, {}, {}, {}},
    {"mnuLeave", true, true, {"leave "}, {}, {}, {}},
    {"mnuLeave", true, false, {}, {}, {}, {}},
    {"mnuLeave", false, true, {}, {}, {}, {}},
    {"mnuNotify", true, false, {"toggle notify"}, {"notify 1"}, {}, {}},
    {"mnuNotify", false, false, {}, {}, {}, {}},
    {"mnuReport", true, false, {"toggle report"}, {}, {}, {}},
    {"mnuReport", false, false, {}, {}, {}, {}},
    {"mnuToggleMoreboards", true, false, {"toggle moreboards "}, {}, {}, {}},
    {"mnuSetBoardstyle", true, false, {"set boardstyle 3 "}, {}, {}, {}},
    {"mnuSetBoardstyle", false, false, {}, {}, {}, {}},
    {"mnuStopWatch", true, false, {"unwatch"}, {}, {}, {}},
    {"mnuStopWatch", false, false, {}, {}, {notOpen}, {}},
    {"mnuWatchers", true, false, {"show watchers "}, {}, {}, {}},
    {"mnuWatchers", false, false, {}, {}, {}, {}},
    {"mnuSaved", true, false, {"show saved "}, {}, {}, {}},
    {"mnuSaved", false, false, {}, {}, {}, {}},
};

CheckerArray side(std::initializer_list<int> points, int rest)
{
    CheckerArray a{};
    size_t i = 0;
    for (int p : points)
        a[i++].point = int16_t(p);
    for (; i < a.size(); ++i)
        a[i].point = int16_t(rest);
    return a;
}

} // namespace

TEST(Commands, TableOfControlsAndTheBytesTheySend)
{
    for (const CommandCase& c : commandCases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(c.control, c.connected ? "connected" : "not connected", c.playing ? "playing" : "")
                         .toStdString());
        Fixture f;
        f.w.connected = c.connected;
        f.game.isPlaying = c.playing;
        f.game.die1 = 3;
        ASSERT_TRUE(f.commands.trigger(QString::fromLatin1(c.control)));
        EXPECT_EQ(f.w.sent, c.sent);
        EXPECT_EQ(f.w.calls, c.calls);
        EXPECT_EQ(f.w.messages, c.messages);
        EXPECT_EQ(f.w.terminal, c.terminal);
    }
}

TEST(Commands, EveryRowOfTheTableHasAControlTheMainWindowCanFind)
{
    Fixture f;
    for (const Commands::Row& row : Commands::table())
        EXPECT_TRUE(f.commands.trigger(QString::fromLatin1(row.control))) << row.control;
    EXPECT_FALSE(f.commands.trigger(QStringLiteral("cmdNoSuchThing")));
}

TEST(Commands, RefreshResetsTheDiceAndTakesTheNextBoardAsFresh)
{
    Fixture f;
    f.w.connected = false;
    f.game.die1 = 6;
    f.game.die2 = 2;
    f.commands.trigger(QStringLiteral("cmdRefresh"));
    EXPECT_EQ(f.game.die1, 0);
    EXPECT_EQ(f.game.die2, 0);
    EXPECT_TRUE(f.game.gameInit);
}

TEST(Commands, AwayWhileAwaySendsBackAndOfflineNothing)
{
    Fixture f;
    f.flags.isAway = true;
    f.w.connected = false; // no state test: only the online flag counts
    f.commands.trigger(QStringLiteral("mnuAway"));
    EXPECT_EQ(f.w.sent, QStringList{"back "});
    EXPECT_TRUE(f.flags.isAway) << "the server's answer clears it";
    f.flags.isOnline = false;
    f.commands.trigger(QStringLiteral("mnuAway"));
    EXPECT_EQ(f.w.sent.size(), 1);
    EXPECT_TRUE(f.w.calls.isEmpty());
}

TEST(Commands, NotifyCheckMarkFollowsTheSentClicks)
{
    Fixture f;
    f.commands.trigger(QStringLiteral("mnuNotify"));
    f.commands.trigger(QStringLiteral("mnuNotify"));
    f.w.connected = false;
    f.commands.trigger(QStringLiteral("mnuNotify"));
    EXPECT_EQ(f.w.calls, (QStringList{"notify 1", "notify 0"}));
    EXPECT_FALSE(f.flags.notifyChecked);
}

struct ContactCase {
    const char* what;
    CheckerArray black;
    CheckerArray white;
    bool contact;
};

TEST(Commands, GreedyContactRule)
{
    const ContactCase contacts[] = {
        {"black on the bar: even borne-off white counts", side({26}, 27), side({}, 25), true},
        {"white below black's rearmost point", side({6, 2}, 27), side({5}, 25), true},
        {"white on black's rearmost point", side({6, 2}, 27), side({6}, 25), false},
        {"white above black's rearmost point", side({6}, 27), side({7, 24}, 25), false},
        {"all black borne off", side({}, 27), side({1, 3}, 25), false},
        {"white on its bar", side({}, 27), side({28}, 25), true},
        {"white on its bar, black still home", side({3}, 27), side({28}, 25), true},
    };
    for (const ContactCase& c : contacts) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(hasGreedyContact(c.black, c.white), c.contact);
        Fixture f;
        f.game.blackCheckers = c.black;
        f.game.whiteCheckers = c.white;
        f.commands.trigger(QStringLiteral("mnuGreedy"));
        EXPECT_EQ(f.w.sent, c.contact ? QStringList{} : QStringList{"toggle greedy"});
        EXPECT_EQ(f.w.messages, c.contact ? QStringList{"Greedy Bearoff  with contact ?.. Not a good idea"}
                                          : QStringList{});
    }
}

TEST(Commands, GreedyContactAnswersEvenWhenNotConnected)
{
    Fixture f;
    f.w.connected = false;
    f.game.blackCheckers = side({26}, 27);
    f.commands.trigger(QStringLiteral("cmdgreedy"));
    EXPECT_EQ(f.w.messages.size(), 1);
}
