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

using C = Commands::Command;

struct CommandCase {
    Commands::Command command;
    bool connected;
    bool playing;
    QStringList sent;
    QStringList calls;
    QStringList messages;
    QStringList terminal;
};

const QString notOpen = QStringLiteral("Connection to Fibs is not open");

const CommandCase commandCases[] = {
    {C::AutoRollButton, true, false, {"toggle double "}, {}, {}, {}},
    {C::AutoRollButton, false, false, {}, {}, {}, {}},
    {C::GreedyButton, true, false, {"toggle greedy"}, {}, {}, {}},
    {C::Greedy, true, false, {"toggle greedy"}, {}, {}, {}},
    {C::Greedy, false, false, {}, {}, {}, {}},
    {C::RefreshButton, true, false, {"board "}, {"pips", "moveEntryReset"}, {}, {}},
    {C::Refresh, true, false, {"board "}, {"pips", "moveEntryReset"}, {}, {}},
    {C::RefreshButton, false, false, {}, {"pips", "moveEntryReset"}, {}, {notOpen}},
    {C::ReadyButton, true, false, {"toggle ready "}, {}, {}, {}},
    {C::Ready, true, false, {"toggle ready "}, {}, {}, {}},
    {C::Ready, false, false, {}, {}, {}, {}},
    {C::Away, true, false, {}, {"awayDialog"}, {}, {}},
    {C::Join, true, true, {"join "}, {}, {}, {}},
    {C::Join, true, false, {}, {}, {}, {}},
    {C::Leave, true, true, {"leave "}, {}, {}, {}},
    {C::Leave, true, false, {}, {}, {}, {}},
    {C::Leave, false, true, {}, {}, {}, {}},
    {C::Notify, true, false, {"toggle notify"}, {"notify 1"}, {}, {}},
    {C::Notify, false, false, {}, {}, {}, {}},
    {C::Report, true, false, {"toggle report"}, {}, {}, {}},
    {C::Report, false, false, {}, {}, {}, {}},
    {C::ToggleMoreboards, true, false, {"toggle moreboards "}, {}, {}, {}},
    {C::SetBoardstyle, true, false, {"set boardstyle 3 "}, {}, {}, {}},
    {C::SetBoardstyle, false, false, {}, {}, {}, {}},
    {C::StopWatch, true, false, {"unwatch"}, {}, {}, {}},
    {C::StopWatch, false, false, {}, {}, {notOpen}, {}},
    {C::Watchers, true, false, {"show watchers "}, {}, {}, {}},
    {C::Watchers, false, false, {}, {}, {}, {}},
    {C::Saved, true, false, {"show saved "}, {}, {}, {}},
    {C::Saved, false, false, {}, {}, {}, {}},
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
        const Commands::Row& row = Commands::table()[std::size_t(c.command)];
        SCOPED_TRACE(QStringLiteral("row %1 (%2) %3 %4")
                         .arg(QString::number(int(c.command)), row.label, c.connected ? "connected" : "not connected",
                              c.playing ? "playing" : "")
                         .toStdString());
        Fixture f;
        f.w.connected = c.connected;
        f.game.isPlaying = c.playing;
        f.game.die1 = 3;
        f.commands.trigger(c.command);
        EXPECT_EQ(f.w.sent, c.sent);
        EXPECT_EQ(f.model.recorded(), c.calls);
        EXPECT_EQ(f.w.messages, c.messages);
        EXPECT_EQ(f.w.terminal, c.terminal);
    }
}

TEST(Commands, EveryCommandHasOneRowInItsPlace)
{
    ASSERT_EQ(Commands::table().size(), Commands::kCommandCount);
    for (std::size_t i = 0; i < Commands::kCommandCount; ++i)
        EXPECT_EQ(Commands::table()[i].command, Commands::Command(i)) << "row " << i;
}

// The watch ends when "unwatch" goes out, so its timer asks about the watched player no
// more; a Stop Watching that could not be sent leaves the watch on.
TEST(Commands, StopWatchingEndsTheWatchOnceUnwatchGoesOut)
{
    for (const bool connected : {true, false}) {
        SCOPED_TRACE(connected ? "connected" : "not connected");
        Fixture f;
        f.w.connected = connected;
        f.game.isWatching = true;
        f.commands.trigger(C::StopWatch);
        EXPECT_EQ(f.game.isWatching, !connected);
    }
}

TEST(Commands, RefreshResetsTheDiceAndTakesTheNextBoardAsFresh)
{
    Fixture f;
    f.w.connected = false;
    f.game.die1 = 6;
    f.game.die2 = 2;
    f.commands.trigger(C::RefreshButton);
    EXPECT_EQ(f.game.die1, 0);
    EXPECT_EQ(f.game.die2, 0);
    EXPECT_TRUE(f.game.gameInit);
}

TEST(Commands, AwayWhileAwaySendsBackAndOfflineNothing)
{
    Fixture f;
    f.flags.isAway = true;
    f.w.connected = false; // no state test: only the online flag counts
    f.commands.trigger(C::Away);
    EXPECT_EQ(f.w.sent, QStringList{"back "});
    EXPECT_TRUE(f.flags.isAway) << "the server's answer clears it";
    f.flags.isOnline = false;
    f.commands.trigger(C::Away);
    EXPECT_EQ(f.w.sent.size(), 1);
    EXPECT_TRUE(f.w.calls.isEmpty());
}

TEST(Commands, NotifyCheckMarkFollowsTheSentClicks)
{
    Fixture f;
    f.commands.trigger(C::Notify);
    f.commands.trigger(C::Notify);
    f.w.connected = false;
    f.commands.trigger(C::Notify);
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
        f.commands.trigger(C::Greedy);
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
    f.commands.trigger(C::GreedyButton);
    EXPECT_EQ(f.w.messages.size(), 1);
}
