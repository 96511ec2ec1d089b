#pragma once
// The game server's TCP connection, shaped like the socket control the session code was
// written against: a numeric state, four events, one call per line sent.
//
// States: 0 closed, 6 connecting (host lookup included), 7 connected, 9 error. Every
// value other than 7 counts as "not connected".
//
// Events: connected() when the connection opens; closed() only when the server ends the
// connection (never after our own close()); dataArrival() when received text waits for
// getData(); error(number, description) for every other failure, with the socket's
// classic error numbers (11001 "Host not found", 10061 refused, 10060 timed out, ...).
#include <QAbstractSocket>
#include <QObject>
#include <QString>

class QTcpSocket;

class TcpSocket : public QObject {
    Q_OBJECT
public:
    enum State { Closed = 0, Connecting = 6, Connected = 7, Error = 9 };

    explicit TcpSocket(QObject* parent = nullptr);
    ~TcpSocket() override;

    QString remoteHost;
    quint16 remotePort = 0;

    // Starts the attempt to remoteHost:remotePort; the result arrives as connected()
    // or error(). An attempt in progress or an open connection is closed first.
    void connectToServer();
    // Ends the connection without sending anything; no closed() follows.
    void close();
    State state() const;

    // The text followed by CR LF, in one write. False when the connection is not open.
    bool sendData(const QString& line);
    // Everything received so far and not yet read, or its first most bytes. Bytes map
    // one to one to characters (Latin-1), so a chunk cut anywhere never breaks a
    // character.
    QString getData();
    QString getData(qint64 most);
    // The bytes received and not read yet. The socket holds at most kReadBufferBytes of
    // them: while that much waits unread it takes no more from the system, which slows
    // the server down instead of filling memory.
    qint64 bytesWaiting() const;
    static constexpr qint64 kReadBufferBytes = 256 * 1024;

    // State 7.
    bool isConnected() const;

signals:
    void connected();
    void closed();
    void dataArrival();
    void error(int number, const QString& description);

private:
    void onDisconnected();
    void onSocketError();

    QTcpSocket* socket_;
    bool errorState_ = false;
    // Set by our own close until the next attempt, so the end of a connection we ended
    // never reads as the server's close.
    bool ownClose_ = false;
};

// The socket's error number and description for a Qt socket error; exposed for tests.
struct SocketErrorText {
    int number;
    QString description;
};
SocketErrorText socketErrorText(QAbstractSocket::SocketError qtError, const QString& qtText);
