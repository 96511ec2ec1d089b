#include "session/server_connection.h"

#include "platform/tcp_socket.h"
#include "session/session_flags.h"
#include "support/fake_fibs_server.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ConnectionTest : ::testing::Test {
    SessionFlags flags;
    ServerConnection connection{flags};

    // The socket opened to the server, as the session opens it.
    bool open(FakeFibsServer& server)
    {
        connection.socket().remoteHost = QStringLiteral("127.0.0.1");
        connection.socket().remotePort = server.port();
        connection.socket().connectToServer();
        return QTest::qWaitFor([&] { return connection.isConnected() && server.clientConnected(); }, 10000);
    }
};

// The rooms hold the connection from the program's start: until the session opens it
// nothing is connected and nothing goes out, whatever the flags say.
TEST_F(ConnectionTest, NothingGoesOutBeforeAConnectionOpens)
{
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "flagged online" : "offline");
        flags.isOnline = online;
        EXPECT_FALSE(connection.isConnected());
        EXPECT_FALSE(connection.sendLine("board "));
        EXPECT_FALSE(connection.sendLineUnchecked("who "));
        connection.toggleReady();
        EXPECT_FALSE(flags.readyToggleAwaited);
    }
}

// Online and ready are the session's flags, as it last set them.
TEST_F(ConnectionTest, OnlineAndReadyAreTheSessionsFlags)
{
    struct Case {
        bool online;
        bool ready;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{true, true}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "online " << c.online << ", ready " << c.ready);
        flags.isOnline = c.online;
        flags.isReady = c.ready;
        EXPECT_EQ(connection.isOnline(), c.online);
        EXPECT_EQ(connection.isReady(), c.ready);
    }
}

// Every line goes out with its line end; the ready toggle once until the server's
// answer clears the wait (the output filter clears it), and nothing after the close.
TEST_F(ConnectionTest, LinesGoOutWhileOpenAndTheReadyToggleOnceUntilAnswered)
{
    FakeFibsServer server;
    ASSERT_TRUE(server.listen());
    ASSERT_TRUE(open(server));
    EXPECT_TRUE(connection.sendLine("board "));
    EXPECT_TRUE(connection.sendLineUnchecked("who "));
    connection.toggleReady();
    connection.toggleReady();
    EXPECT_TRUE(flags.readyToggleAwaited);
    flags.readyToggleAwaited = false;   // as at "** You're now ready ..."
    connection.toggleReady();
    ASSERT_TRUE(server.waitForLines(4));
    EXPECT_EQ(server.received(), "board \r\nwho \r\ntoggle ready \r\ntoggle ready \r\n");

    connection.socket().close();
    flags.readyToggleAwaited = false;
    EXPECT_FALSE(connection.sendLine("join "));
    connection.toggleReady();
    EXPECT_FALSE(flags.readyToggleAwaited);
}

} // namespace
