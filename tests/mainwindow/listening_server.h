#pragma once
// The program's connection opened to a server of its own on 127.0.0.1, which keeps
// every line the program sends. The session takes the opening as that of any
// connection: the flags and the window go online. The connection ends with this.
#include "mainwindow/program.h"
#include "platform/tcp_socket.h"
#include "support/fake_fibs_server.h"
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

class ListeningServer {
public:
    explicit ListeningServer(Program& program) : program_(program) {}
    ~ListeningServer() { program_.connection().socket().close(); }

    bool open()
    {
        if (!server_.listen())
            return false;
        TcpSocket& socket = program_.connection().socket();
        socket.remoteHost = QStringLiteral("127.0.0.1");
        socket.remotePort = server_.port();
        socket.connectToServer();
        return QTest::qWaitFor(
            [this] { return server_.clientConnected() && program_.state().session.isOnline; }, 10000);
    }

    // Every line the program has sent so far: one more is sent behind them, and they are
    // all there once it has come.
    QStringList sentSoFar()
    {
        const QByteArray last = "-- the last line --";
        program_.connection().sendLine(QString::fromLatin1(last));
        EXPECT_TRUE(QTest::qWaitFor([&] { return server_.receivedLines().contains(last); }, 10000))
            << "the server never received the last line";
        QStringList lines;
        for (const QByteArray& line : server_.receivedLines()) {
            if (line != last)
                lines << QString::fromLatin1(line);
        }
        return lines;
    }

private:
    Program& program_;
    FakeFibsServer server_;
};
