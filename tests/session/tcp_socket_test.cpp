#include "platform/tcp_socket.h"

#include "support/fake_fibs_server.h"
#include "support/qt_print.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SocketTest : ::testing::Test {
    TcpSocket socket;
    QSignalSpy connected{&socket, &TcpSocket::connected};
    QSignalSpy closed{&socket, &TcpSocket::closed};
    QSignalSpy errors{&socket, &TcpSocket::error};

    void connectTo(quint16 port)
    {
        socket.remoteHost = QStringLiteral("127.0.0.1");
        socket.remotePort = port;
        socket.connectToServer();
    }
    bool wait(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 10000); }
};

TEST_F(SocketTest, SendsOneLineWithCrLfOnlyWhileConnected)
{
    FakeFibsServer server(
        {FakeFibsServer::send("login: "), FakeFibsServer::expect("toggle notify "), FakeFibsServer::expect("b")});
    ASSERT_TRUE(server.listen());
    EXPECT_EQ(socket.state(), TcpSocket::Closed);
    EXPECT_FALSE(socket.sendData("early"));

    connectTo(server.port());
    EXPECT_EQ(socket.state(), TcpSocket::Connecting);
    ASSERT_TRUE(wait([&] { return connected.count() == 1; }));
    EXPECT_EQ(socket.state(), TcpSocket::Connected);
    EXPECT_TRUE(socket.isConnected());
    ASSERT_TRUE(wait([&] { return socket.getData() == "login: "; }));

    EXPECT_TRUE(socket.sendData("toggle notify "));
    EXPECT_TRUE(socket.sendData("b"));
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    EXPECT_EQ(server.received(), "toggle notify \r\nb\r\n");
}

TEST_F(SocketTest, ClosedOnlyWhenTheServerEndsTheConnection)
{
    FakeFibsServer server({FakeFibsServer::expect("bye"), FakeFibsServer::close()});
    ASSERT_TRUE(server.listen());
    connectTo(server.port());
    ASSERT_TRUE(wait([&] { return socket.isConnected(); }));
    socket.sendData("bye");
    ASSERT_TRUE(wait([&] { return closed.count() == 1; }));
    EXPECT_EQ(socket.state(), TcpSocket::Closed);
    EXPECT_EQ(errors.count(), 0);

    // Our own close is no server close.
    FakeFibsServer second;
    ASSERT_TRUE(second.listen());
    connectTo(second.port());
    ASSERT_TRUE(wait([&] { return socket.isConnected(); }));
    socket.close();
    ASSERT_TRUE(wait([&] { return second.clientDisconnected(); }));
    QTest::qWait(50);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(errors.count(), 0);
}

TEST_F(SocketTest, RefusedConnectionIsAnError)
{
    connectTo(FakeFibsServer::closedPort());
    ASSERT_TRUE(wait([&] { return errors.count() == 1; }));
    EXPECT_EQ(errors.at(0).at(0).toInt(), 10061);
    EXPECT_EQ(errors.at(0).at(1).toString(), "Connection refused");
    EXPECT_EQ(socket.state(), TcpSocket::Error);
    EXPECT_FALSE(socket.isConnected());
    EXPECT_EQ(closed.count(), 0);
}

TEST(SocketErrorText, ClassicNumbers)
{
    EXPECT_EQ(socketErrorText(QAbstractSocket::HostNotFoundError, "x").description, "Host not found");
    EXPECT_EQ(socketErrorText(QAbstractSocket::HostNotFoundError, "x").number, 11001);
    EXPECT_EQ(socketErrorText(QAbstractSocket::SocketTimeoutError, "x").number, 10060);
    EXPECT_EQ(socketErrorText(QAbstractSocket::UnknownSocketError, "odd").description, "odd");
}

} // namespace
