// The joins of the session's commands and the dialogs' menu items to the window's
// controls: each runs from exactly one control, the one of its object name, and in the
// running program every joined control is wired and sends what its row says.
#include "mainwindow/control_joins.h"
#include "online_fixture.h"
#include "site_program_fixture.h"
#include <QAction>
#include <QToolButton>
#include <algorithm>

namespace {

using S = Commands::Command;
using D = DialogCommand;
using Command = std::variant<Commands::Command, DialogCommand>;

// Counts the joins whose command is equal to the given one. Variant equality needs the same
// alternative and the same value, so a session command never matches a dialog command.
std::ptrdiff_t joinsOf(const Command& command)
{
    const std::span<const ControlJoin> joins = controlJoins();
    return std::count_if(joins.begin(), joins.end(), [&](const ControlJoin& join) { return join.command == command; });
}

Control controlOfEither(const Command& command)
{
    // std::visit passes the held alternative to the controlOf overload made for its type.
    return std::visit([](auto each) { return controlOf(each); }, command);
}

} // namespace

TEST(ControlJoins, EachCommandRunsFromTheControlOfItsName)
{
    const std::pair<Command, const char*> cases[] = {
        {S::AutoRollButton, "cmdDouble2"},   {S::GreedyButton, "cmdgreedy"},
        {S::Greedy, "mnuGreedy"},            {S::RefreshButton, "cmdRefresh"},
        {S::Refresh, "mnuRefresh"},          {S::ReadyButton, "cmdToggleReady"},
        {S::Ready, "mnuReady"},              {S::Away, "mnuAway"},
        {S::Join, "mnuJoin"},                {S::Leave, "mnuLeave"},
        {S::Notify, "mnuNotify"},            {S::Report, "mnuReport"},
        {S::ToggleMoreboards, "mnuToggleMoreboards"}, {S::SetBoardstyle, "mnuSetBoardstyle"},
        {S::StopWatch, "mnuStopWatch"},      {S::Watchers, "mnuWatchers"},
        {S::Saved, "mnuSaved"},
        {D::EditFriends, "mnuEditFriends"},  {D::EditKibitz, "mnuEditKibitz"},
        {D::EditShouts, "mnuEditShouts"},    {D::EditServer, "mnuEditServer"},
        {D::EditGag, "mnuEditGag"},          {D::EditBots, "mnuEditBots"},
        {D::EditStats, "mnuEditStats"},      {D::Preference, "mnuPreference"},
        {D::MoneyPlay, "mnuMoneyPlay"},      {D::Poker, "mnuPoker"},
        {D::Gin, "mnuGin"},                  {D::Sport, "mnusport"},
        {D::Videopoker, "mnuVideopoker"},    {D::Blackjack, "mnuBlackjack"},
        {D::Notes, "mnuNotes"},              {D::Forum, "mnuForum"},
        {D::ChecUpdate, "mnuChecUpdate"},    {D::Contact, "mnuContact"},
        {D::About, "mnuAbout"},
    };
    // Each command of both enums needs exactly one case, so a command added without a case fails
    // here before the loop runs.
    ASSERT_EQ(std::size(cases), Commands::kCommandCount + kDialogCommandCount) << "every command has its case";
    for (const auto& [command, name] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(joinsOf(command), 1);
        // The name is checked as well as the count, so a join to the wrong control fails even when
        // it is the only one.
        EXPECT_STREQ(objectNameOf(controlOfEither(command)), name);
    }
}

// Every row, menu item, list file and web item must have exactly one join. A control may have at
// most one join, and it may have none.
TEST(ControlJoins, EveryRowAndItemIsJoinedToExactlyOneControl)
{
    for (const Commands::Row& row : Commands::table()) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(joinsOf(row.command), 1);
    }
    for (const DialogMenu& menu : dialogMenus())
        for (const MenuItem& item : menu.items) {
            SCOPED_TRACE(item.caption);
            EXPECT_EQ(joinsOf(item.command), 1);
        }
    for (const ListFileItem& item : listFileItems()) {
        SCOPED_TRACE(item.fileName);
        EXPECT_EQ(joinsOf(item.command), 1);
    }
    for (const WebItem& item : webItems()) {
        // The web item's command is traced as a number.
        SCOPED_TRACE(int(item.command));
        EXPECT_EQ(joinsOf(item.command), 1);
    }
    // Goes through every control index, including those no join uses, and each one may be joined
    // at most once.
    for (std::size_t i = 0; i < kControlCount; ++i) {
        const std::span<const ControlJoin> joins = controlJoins();
        EXPECT_LE(std::count_if(joins.begin(), joins.end(),
                                [i](const ControlJoin& join) { return join.control == Control(i); }),
                  1)
            << objectNameOf(Control(i));
    }
}

// With the maker's site at hand, so the update check is wired too.
using EveryRoomWired = SiteProgram;

// For every join, switching its control on must leave it enabled. The one exception is the hidden
// command's action, which stays invisible and disabled.
TEST_F(EveryRoomWired, EveryJoinedControlIsWiredAndOnlyTheHiddenCommandIsOutOfSight)
{
    for (const ControlJoin& join : controlJoins()) {
        SCOPED_TRACE(objectNameOf(join.control));
        // Only a wired control can be switched on.
        window().setCommandEnabled(join.control, true);
        if (QAction* action = window().command(join.control)) {
            // A hidden action is never enabled, so it cannot be chosen.
            const bool hidden = join.command == Command(kHiddenCommand);
            EXPECT_EQ(action->isVisible(), !hidden);
            EXPECT_EQ(action->isEnabled(), !hidden);
        } else {
            // A control with no action must be a button; a null button would stop the test here
            // rather than crash on the next line.
            ASSERT_NE(window().button(join.control), nullptr);
            EXPECT_TRUE(window().button(join.control)->isEnabled());
        }
    }
}

using JoinedControls = OnlineProgram;

TEST_F(JoinedControls, TheSessionsControlsSendTheTextOfTheirRows)
{
    // The rows that send their text whenever the connection is up; the others wait for
    // a match, the server's answer, the board or a dialog.
    using G = Commands::Guard;
    // The four guards below are the ones the comment above counts as sending whenever the
    // connection is up.
    QList<const Commands::Row*> sending;
    for (const Commands::Row& row : Commands::table())
        if (row.guard == G::Connected || row.guard == G::Refresh || row.guard == G::Notify ||
            row.guard == G::StopWatch)
            sending << &row;
    // Exactly ten rows carry those guards, so a row added to or taken out of the table changes
    // this count and fails here.
    ASSERT_EQ(sending.size(), 10);
    QList<FakeFibsServer::Step> script = loginScript();
    // One line from the client plus each login answer makes up the lines the client sends before
    // the first control is used.
    const int loginLines = 1 + int(fibs::loginAnswers().size());
    for (const Commands::Row* row : sending)
        script << FakeFibsServer::expect(row->text->toLatin1());
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForLines(loginLines)) << server.failure().toStdString();
    for (const Commands::Row* row : sending) {
        const Control control = controlOf(row->command);
        SCOPED_TRACE(objectNameOf(control));
        if (QAction* action = window().command(control)) {
            ASSERT_TRUE(action->isEnabled());
            action->trigger();
        } else {
            ASSERT_TRUE(window().button(control)->isEnabled());
            window().button(control)->click();
        }
    }
    // Reaching the end of the script shows that every row's text arrived, and in order.
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
}
