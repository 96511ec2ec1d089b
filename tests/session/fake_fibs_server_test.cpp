// The scripted server that the session tests rely on must report a wrong line.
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

} // namespace
