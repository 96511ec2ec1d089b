#include "support/fake_fibs_server.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
constexpr char kLineEnd[] = "\r\n";
// Enough to fill the queue of waiting connections of a listener with backlog 0.
constexpr int kFillerConnections = 3;
constexpr int kFillTimeoutMs = 5000;

QString describe(const FakeFibsServer::Step& step)
{
    return QString::fromLatin1(step.text);
}
} // namespace

FakeFibsServer::FakeFibsServer(QList<Step> script, QObject* parent)
    : QObject(parent)
    , script_(std::move(script))
    , server_(new QTcpServer(this))
    , stepTimer_(new QTimer(this))
{
    stepTimer_->setSingleShot(true);
    connect(stepTimer_, &QTimer::timeout, this, [this] {
        if (!pendingWrite_.isEmpty() && client_) {
            client_->write(std::exchange(pendingWrite_, QByteArray()));
            client_->flush();
        }
        // A paced send goes on with its next piece.
        if (pacedAt_ == 0)
            ++next_;
        runSteps();
    });
    connect(server_, &QTcpServer::newConnection, this, &FakeFibsServer::onNewConnection);
}

FakeFibsServer::~FakeFibsServer() = default;

bool FakeFibsServer::listen()
{
    return server_->listen(QHostAddress::LocalHost, 0);
}

quint16 FakeFibsServer::port() const
{
    return server_->serverPort();
}

quint16 FakeFibsServer::closedPort()
{
    // Bind a port, then let it go: nothing listens there afterwards.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

bool FakeFibsServer::clientConnected() const
{
    return client_ && client_->state() == QAbstractSocket::ConnectedState;
}

QList<QByteArray> FakeFibsServer::receivedLines() const
{
    QList<QByteArray> lines = received_.split('\n');
    lines.removeLast(); // what follows the last line end, if anything, is no line yet
    for (QByteArray& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

void FakeFibsServer::onNewConnection()
{
    QTcpSocket* socket = server_->nextPendingConnection();
    if (client_) {
        socket->abort(); // one client per script
        socket->deleteLater();
        return;
    }
    client_ = socket;
    connect(client_, &QTcpSocket::readyRead, this, &FakeFibsServer::onReadyRead);
    connect(client_, &QTcpSocket::disconnected, this, [this] { clientGone_ = true; });
    runSteps();
}

void FakeFibsServer::onReadyRead()
{
    received_ += client_->readAll();
    if (!stepTimer_->isActive())
        runSteps();
}

bool FakeFibsServer::takeLine(QByteArray* line)
{
    const qsizetype end = received_.indexOf(kLineEnd, consumed_);
    if (end < 0)
        return false;
    *line = received_.mid(consumed_, end - consumed_);
    consumed_ = end + 2;
    return true;
}

void FakeFibsServer::runSteps()
{
    while (client_ && failure_.isEmpty() && next_ < script_.size()) {
        const Step& step = script_.at(next_);
        switch (step.kind) {
        case Step::Kind::Send:
            if (step.pieceBytes > 0) {
                client_->write(step.text.mid(pacedAt_, step.pieceBytes));
                client_->flush();
                pacedAt_ += step.pieceBytes;
                if (pacedAt_ < step.text.size()) {
                    stepTimer_->start(step.ms);
                    return;
                }
                pacedAt_ = 0;
                break;
            }
            if (step.cutAt >= 0 && step.cutAt < step.text.size()) {
                client_->write(step.text.left(step.cutAt));
                client_->flush();
                pendingWrite_ = step.text.mid(step.cutAt);
                stepTimer_->start(kCutGapMs);
                return;
            }
            client_->write(step.text);
            client_->flush();
            break;
        case Step::Kind::Pause:
            stepTimer_->start(step.ms);
            return;
        case Step::Kind::Expect:
        case Step::Kind::ExpectPrefix: {
            QByteArray line;
            if (!takeLine(&line))
                return; // wait for more from the client
            const bool matches = step.kind == Step::Kind::Expect ? line == step.text : line.startsWith(step.text);
            if (!matches) {
                failure_ = QStringLiteral("step %1 expected \"%2\", the client sent \"%3\"")
                               .arg(next_)
                               .arg(describe(step), QString::fromLatin1(line));
                return;
            }
            break;
        }
        case Step::Kind::Close:
            client_->disconnectFromHost();
            break;
        }
        ++next_;
    }
}

bool FakeFibsServer::waitForScriptEnd(int timeoutMs)
{
    return QTest::qWaitFor([this] { return scriptDone() || !failure_.isEmpty(); }, timeoutMs) && scriptDone();
}

bool FakeFibsServer::waitForLines(int count, int timeoutMs)
{
    return QTest::qWaitFor([this, count] { return receivedLines().size() >= count; }, timeoutMs);
}

UnansweringListener::UnansweringListener()
{
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0)
        return;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(listenFd_, 0) != 0
        || ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    for (int i = 0; i < kFillerConnections; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        fillers_.append(fd);
        // Once the first one is through, the queue is full and later attempts wait.
        pollfd ready{fd, POLLOUT, 0};
        if (i == 0 && ::poll(&ready, 1, kFillTimeoutMs) != 1)
            return;
    }
    port_ = ntohs(address.sin_port);
}

UnansweringListener::~UnansweringListener()
{
    for (int fd : fillers_)
        ::close(fd);
    if (listenFd_ >= 0)
        ::close(listenFd_);
}

namespace fibs {

const QByteArray kLoginBanner =
    "\r\n"
    "                          FIBS\r\n"
    "                The First Internet Backgammon Server\r\n"
    "\r\n"
    "Connected to 127.0.0.1 port 4321.\r\n"
    "\r\n"
    "login: ";

QByteArray whoLine(const QByteArray& name, const QByteArray& opponent, int ready)
{
    return "5 " + name + " " + opponent + " - " + QByteArray::number(ready) + " 0 1623.57 412 7 1765812345 "
        + name.toLower() + ".example.org BrenvokeTest -";
}

QList<FakeFibsServer::Step> laterLoginAnswers()
{
    return {FakeFibsServer::expect("toggle automove "), FakeFibsServer::expect("toggle moreboards "),
            FakeFibsServer::expect("toggle notify ")};
}

QList<FakeFibsServer::Step> loginAnswers()
{
    return laterLoginAnswers()
        + QList<FakeFibsServer::Step>{FakeFibsServer::expect("who "), FakeFibsServer::expect("who ready"),
                                      FakeFibsServer::expect("who playing")};
}

QByteArray loginBurst(const QByteArray& user)
{
    return "1 " + user + " 1765812000 client.example.org\r\n"
        // allowpip autoboard autodouble automove away bell crawford double experience greedy
        // moreboards moves notify rating ratings ready redoubles report silent timezone
        "2 " + user + " 1 1 0 0 0 0 1 1 512 0 0 0 0 1544.21 0 1 0 0 0 UTC\r\n"
        "3\r\n"
        "+--------------------------------------------------------------------+\r\n"
        "| Be kind to the other players.                                      |\r\n"
        "+--------------------------------------------------------------------+\r\n"
        "4\r\n"
        + whoLine("bob") + "\r\n"
        + whoLine("carl", "dora", 0) + "\r\n"
        + whoLine("dora", "carl", 0) + "\r\n"
        + whoLine(user) + "\r\n"
        "6\r\n";
}

QByteArray boardLine(const QByteArray& you, const QByteArray& opponent)
{
    return "board:" + you + ":" + opponent
        + ":3:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:0:0:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0";
}

} // namespace fibs
