#pragma once
// A scripted stand-in for the FIBS game server, for tests. It listens on 127.0.0.1 with
// a port the system picks, never anywhere else, takes one client and runs a script of
// steps: send text (optionally cut at a byte position into two writes with a gap
// between, so the client sees two chunks, or paced: written a few bytes at a time with
// a pause after each write, as over a slow link), pause, expect a line from the
// client, or close the connection. It records everything the client sent, byte for
// byte.
//
//   FakeFibsServer server({
//       FakeFibsServer::send(fibs::kLoginBanner),
//       FakeFibsServer::expectPrefix("login Brenvoke"),
//       FakeFibsServer::send(fibs::welcomeBurst("alice"), 40),
//   });
//   ASSERT_TRUE(server.listen());
//   ... connect the client to server.port() ...
//   ASSERT_TRUE(server.waitForScriptEnd());
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;
class QTimer;

class FakeFibsServer : public QObject {
    Q_OBJECT
public:
    struct Step {
        enum class Kind { Send, Pause, Expect, ExpectPrefix, Close };
        Kind kind;
        QByteArray text;
        qsizetype cutAt = -1;  // Send: write text[0, cutAt) and text[cutAt, end) apart
        int ms = 0;            // Pause; a paced Send: the pause after each write
        qsizetype pieceBytes = 0;  // a paced Send: the bytes of each write
    };
    static Step send(const QByteArray& text, qsizetype cutAt = -1) { return {Step::Kind::Send, text, cutAt, 0}; }
    // The text written pieceBytes bytes at a time, with gapMs between the writes.
    static Step sendPaced(const QByteArray& text, qsizetype pieceBytes, int gapMs)
    {
        return {Step::Kind::Send, text, -1, gapMs, pieceBytes};
    }
    static Step pause(int ms) { return {Step::Kind::Pause, {}, -1, ms}; }
    // The next line the client sends (without its CR LF) must equal the text.
    static Step expect(const QByteArray& line) { return {Step::Kind::Expect, line, -1, 0}; }
    // The next line the client sends must begin with the text.
    static Step expectPrefix(const QByteArray& prefix) { return {Step::Kind::ExpectPrefix, prefix, -1, 0}; }
    static Step close() { return {Step::Kind::Close, {}, -1, 0}; }

    // The gap between the two writes of a cut send.
    static constexpr int kCutGapMs = 60;

    explicit FakeFibsServer(QList<Step> script = {}, QObject* parent = nullptr);
    ~FakeFibsServer() override;

    bool listen();
    quint16 port() const;
    // A port on 127.0.0.1 where nothing listens: a connection there is refused.
    static quint16 closedPort();

    // Everything the client sent, byte for byte, and the same cut into lines at CR LF.
    const QByteArray& received() const { return received_; }
    QList<QByteArray> receivedLines() const;
    bool clientConnected() const;
    bool clientDisconnected() const { return clientGone_; }

    // Every step ran, and every expected line came as expected.
    bool scriptDone() const { return next_ >= script_.size() && failure_.isEmpty(); }
    // Why the script stopped: the step and the line that did not match. Empty while fine.
    const QString& failure() const { return failure_; }
    // Runs the event loop until the script is done, it failed, or the time is up.
    bool waitForScriptEnd(int timeoutMs = 10000);
    // Runs the event loop until the client has sent at least count lines.
    bool waitForLines(int count, int timeoutMs = 10000);

private:
    void onNewConnection();
    void onReadyRead();
    void runSteps();
    bool takeLine(QByteArray* line);

    QList<Step> script_;
    qsizetype next_ = 0;
    QTcpServer* server_;
    QTcpSocket* client_ = nullptr;
    QTimer* stepTimer_;
    QByteArray received_;
    qsizetype consumed_ = 0;   // bytes of received_ already matched against expect steps
    QByteArray pendingWrite_;  // the second half of a cut send
    qsizetype pacedAt_ = 0;    // the bytes of a paced send written so far
    bool clientGone_ = false;
    QString failure_;
};

// A port on 127.0.0.1 that takes no more connections: its queue of waiting connections
// is full and never accepted, so a further connection attempt stays in "connecting"
// until the client gives up. Stands for a server that does not answer.
class UnansweringListener {
public:
    UnansweringListener();
    ~UnansweringListener();
    UnansweringListener(const UnansweringListener&) = delete;
    UnansweringListener& operator=(const UnansweringListener&) = delete;
    bool ok() const { return port_ != 0; }
    quint16 port() const { return port_; }

private:
    int listenFd_ = -1;
    QList<int> fillers_;
    quint16 port_ = 0;
};

// Texts as FIBS sends them to a client that logged in with protocol 1008.
namespace fibs {
// The banner ends in the login prompt, which has no line end.
extern const QByteArray kLoginBanner;
// The lines after a login: welcome (1), own information (2), message of the day (3, 4),
// the who list (5 ... 6). The own information reports automove, moreboards and notify
// off, so the client answers with the three toggles.
QByteArray loginBurst(const QByteArray& user);
// What the client answers to the login burst, in order: the three toggles, then its
// three who queries.
QList<FakeFibsServer::Step> loginAnswers();
// What it answers at a later login of the same run: the toggles alone, as the who
// queries go out once a run.
QList<FakeFibsServer::Step> laterLoginAnswers();
// One who-information line of a player.
QByteArray whoLine(const QByteArray& name, const QByteArray& opponent = "-", int ready = 1);
// A board line of the given players, the local player first.
QByteArray boardLine(const QByteArray& you, const QByteArray& opponent);
} // namespace fibs
