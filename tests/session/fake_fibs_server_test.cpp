// The scripted server that the session tests rely on must report a wrong line, and a
// paced send must reach the client in pieces.
#include "support/fake_fibs_server.h"
#include "support/qt_print.h"

#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(FakeFibsServer, ReportsALineThatDoesNotMatch)
{
    FakeFibsServer server({FakeFibsServer::expect("who "), FakeFibsServer::send("never")});
    ASSERT_TRUE(server.listen());
    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(client.waitForConnected(5000));
    client.write("who ready\r\n");
    EXPECT_FALSE(server.waitForScriptEnd(3000));
    EXPECT_EQ(server.failure(), "step 0 expected \"who \", the client sent \"who ready\"");
    EXPECT_EQ(server.receivedLines(), QList<QByteArray>{"who ready"});
    EXPECT_EQ(client.bytesAvailable(), 0); // the script stopped before its send
}

// Over a slow link a line arrives a few bytes at a time, with pauses between.
TEST(FakeFibsServer, APacedSendArrivesInPieces)
{
    FakeFibsServer server({FakeFibsServer::sendPaced("12 bob hi\r\n", 4, 150)});
    ASSERT_TRUE(server.listen());
    QTcpSocket client;
    client.connectToHost(QStringLiteral("127.0.0.1"), server.port());
    ASSERT_TRUE(client.waitForConnected(5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return client.bytesAvailable() > 0; }, 5000));
    QByteArray all = client.readAll();
    EXPECT_EQ(all, "12 b");
    ASSERT_TRUE(server.waitForScriptEnd());
    ASSERT_TRUE(QTest::qWaitFor([&] { return all.size() + client.bytesAvailable() >= 11; }, 5000));
    all += client.readAll();
    EXPECT_EQ(all, "12 bob hi\r\n");
}

} // namespace
