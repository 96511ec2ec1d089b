// Real who-information and logout lines as FIBS sends them, read by the session's
// typed records, into the player list's rows and pictures.
#include "lobby/known_players.h"
#include "lobby/player_icons.h"
#include "lobby/player_panel.h"
#include "lobby_fixtures.h"
#include "lobby_test_fakes.h"
#include "session/server_line.h"
#include "support/recording_reporter.h"
#include "player_row_text.h"
#include <gtest/gtest.h>

namespace {

// 1.0.0.0/24 aruba, 12.34.0.0/16 belgium, 80.0.0.0/8 france.
const QByteArray kTable = "16777216,16777471,\"aruba\"\r\n"
                          "203554816,203620351,\"belgium\"\r\n"
                          "1342177280,1358954495,\"france\"\r\n";

// A panel with default callbacks, fed through the same record reading as the session uses.
struct WhoLines : ::testing::Test, PanelParts {
    PlayerPanel panel{doors()};

    // Writes the location table before each test, so that addresses and hosts can be placed.
    void SetUp() override { write("sortedworld.txt", kTable); }
    void who(const char* line) { panel.addPlayer(WhoRecord::read(ServerLine(QString::fromLatin1(line)))); }
    // Lines go through Logout::read and removePlayer, as the session passes them.
    void logout(const char* line) { panel.removePlayer(Logout::read(ServerLine(QString::fromLatin1(line)))); }
    int rowOf(const char* name) const
    {
        for (int row = 0; row < panel.list().rowCount(); ++row) {
            if (panel.list().recordOfRow(row).name == QLatin1String(name))
                return row;
        }
        // -1 when no row has the name, exactly matched with case.
        return -1;
    }
    QImage picture(int row, int column) const
    {
        const QIcon icon = panel.list().data(panel.list().index(row, column), Qt::DecorationRole).value<QIcon>();
        // Rendered at kPlayerPictureSize, so that icons are compared as images.
        return icon.pixmap(kPlayerPictureSize).toImage();
    }
};

TEST_F(WhoLines, EachLineGivesItsRowAndPictures)
{
    const struct {
        const char* line;
        const char* row;      // name~rating~experience~friend~location~client~status
        const char* host;
        int status;           // picture
        int band;
    } cases[] = {
        {"5 alice - - 1 0 1523.45 2345 7 1765812345 1.0.0.9 JavaFibs2003 alice@example.com",
         "alice~1523~2345~*~aruba~JavaFibs~Ready", "1.0.0.9", 8, 2},
        {"5 bob carol - 0 0 987.5 500 0 1765812345 fibs.example.com - -",
         "bob~988~500~*~ - ~-~Playing", "fibs.example.com", 7, 1},
        {"5 dave - carol 0 0 1600.00 10 120 1765812345 ip80-1-2-3.pool.example.net MacFIBS -",
         "dave~1600~10~*~france~MacFIBS~Idle", "ip80-1-2-3.pool.example.net", 9, 3},
        {"5 erin - - 1 1 1950.1 10 0 1765812345 12.34.56.78 BGOnline erin@example.com",
         "erin~1950~10~*~belgium~BGOnline~Ready", "12.34.56.78", 8, 6},
        {"5 fred - - 0 0 2301.7 10 0 1765812345 2001:db8::1 gnubg:1.07 -",
         "fred~2302~10~*~ - ~gnubg:1.~Idle", "2001:db8::1", 9, 1},
        {"5 gina - - 0 0 1799.5 10 0 1765812345 dsl-12-34-1-2.example.net VeryLongClientName - extra",
         "gina~1800~10~*~belgium~VeryLong~Idle", "dsl-12-34-1-2.example.net", 9, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // Ratings round half up: 987.5 becomes 988 and 1799.5 becomes 1800. The client is cut to
        // eight characters. The location comes from a numeric address, or, as the dave and gina
        // cases expect, from the digits in the host name. It is " - " when neither matches, as
        // with bob's host and fred's IPv6 address.
        who(c.line);
        const QString name = QString::fromLatin1(c.row).section(QLatin1Char('~'), 0, 0);
        const int row = rowOf(name.toLatin1().constData());
        ASSERT_GE(row, 0);
        EXPECT_EQ(rowText(panel.list().playerRow(row)), QString::fromLatin1(c.row));
        EXPECT_EQ(panel.list().data(panel.list().index(row, PlayerList::Host)).toString(), QString::fromLatin1(c.host));
        // The cases pair status pictures 8, 7 and 9 with Ready, Playing and Idle.
        EXPECT_EQ(picture(row, PlayerList::StatusIcon), playerPicture(c.status).pixmap(kPlayerPictureSize).toImage());
        EXPECT_EQ(picture(row, PlayerList::Rating), playerPicture(c.band).pixmap(kPlayerPictureSize).toImage());
    }
    // Two are ready, alice and erin; no line goes to the terminal, not even for gina's line, which
    // has an extra trailing field.
    EXPECT_EQ(panel.total(), 6);
    EXPECT_EQ(panel.ready(), 2);
    EXPECT_TRUE(terminal.lines.isEmpty());
}

TEST_F(WhoLines, ShortLineIsShownOnceAndChangesNothing)
{
    who("5 alice - - 1 0 1523.45 2345 7 1765812345 1.0.0.9 JavaFibs2003 -");
    // This line has one field fewer than a full who line.
    who("5 alice carol - 0 0 1600 2400 7 1765812345 1.0.0.9 JavaFibs2003");
    // It is shown exactly once, in the terminal, as it came.
    EXPECT_EQ(terminal.lines, QStringList{QStringLiteral("5 alice carol - 0 0 1600 2400 7 1765812345 1.0.0.9 JavaFibs2003")});
    // alice's row keeps the values from her first line.
    EXPECT_EQ(rowText(panel.list().playerRow(0)), QStringLiteral("alice~1523~2345~*~aruba~JavaFibs~Ready"));
}

TEST_F(WhoLines, AnyLogoutWithANameTakesThePlayersRows)
{
    who("5 alice - - 1 0 1523 10 0 1765812345 a.example.net x -");
    who("5 bob - - 1 0 1523 10 0 1765812345 b.example.net x -");
    who("5 carol - - 1 0 1523 10 0 1765812345 c.example.net x -");
    logout("8 alice alice drops connection.");
    // Logouts remove rows by name whatever their wording or token count; the name nobody has no
    // row and changes nothing.
    logout("8 bob bob logs out.");           // four tokens
    logout("8 nobody nobody drops connection.");
    EXPECT_EQ(panel.total(), 1);
    EXPECT_GE(rowOf("carol"), 0);
    // Logout removes rows but not records: find still returns them.
    ASSERT_NE(panel.list().find(QStringLiteral("alice")), nullptr);   // the records stay
    EXPECT_NE(panel.list().find(QStringLiteral("bob")), nullptr);
}

} // namespace
