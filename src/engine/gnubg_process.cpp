#include "engine/gnubg_process.h"
#include "engine/engine_library.h"
#include "engine/log.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>

const QString engineNotFoundText = QStringLiteral("GNU Backgammon engine not found: install the gnubg package");
const QString defaultEngineProgram = QStringLiteral("/usr/games/gnubg");

QString engineProgramProblem(const QString& program)
{
    const QFileInfo info(program);
    if (info.exists() && info.isFile() && info.isExecutable())
        return {};
    return engineNotFoundText + QStringLiteral(" (looked for %1)").arg(program);
}

namespace {

// The private folder's name holds the client's process id, so a later client can tell
// a folder whose client has ended.
const QString folderPrefix = QStringLiteral("brenvoke-gnubg-");
const QString socketName = QStringLiteral("engine.sock");

QString startCommands(int plies, const QByteArray& socketPath)
{
    // The chequer play searches at the process's depth; cube decisions always at 0 plies.
    QString c;
    for (const QString& who : {QStringLiteral("evaluation"), QStringLiteral("player 0"), QStringLiteral("player 1")})
        c += QStringLiteral("set %1 chequerplay evaluation plies %2\nset %1 cubedecision evaluation plies 0\n")
                 .arg(who)
                 .arg(plies);
    return c + QStringLiteral("external ") + QString::fromLocal8Bit(socketPath) + u'\n';
}

bool processAlive(qint64 pid)
{
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// A folder under one of the roots whose socket path fits a local socket's address.
std::unique_ptr<QTemporaryDir> privateFolder(const QString& root, QString& why)
{
    const QString pattern = folderPrefix + QString::number(QCoreApplication::applicationPid()) + QStringLiteral("-XXXXXX");
    QStringList roots{root.isEmpty() ? QDir::tempPath() : root};
    if (!roots.contains(QStringLiteral("/tmp")))
        roots << QStringLiteral("/tmp");
    for (const QString& r : roots) {
        const QString socketPath = r + u'/' + pattern + u'/' + socketName;
        if (QFile::encodeName(socketPath).size() > GnubgProcess::maxSocketPathBytes) {
            qCInfo(lcEngine) << "socket path too long under" << r << "- trying a shorter folder";
            continue;
        }
        removeStaleEngineFolders(r);
        auto dir = std::make_unique<QTemporaryDir>(r + u'/' + pattern);
        if (dir->isValid())
            return dir;
        why = dir->errorString();
    }
    if (why.isEmpty())
        why = QStringLiteral("every folder's socket path is longer than %1 bytes").arg(GnubgProcess::maxSocketPathBytes);
    return nullptr;
}

} // namespace

void removeStaleEngineFolders(const QString& root)
{
    const QDir dir(root);
    const auto entries = dir.entryInfoList({folderPrefix + QStringLiteral("*")}, QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // brenvoke-gnubg-<pid>-XXXXXX
        const QString rest = entry.fileName().mid(folderPrefix.size());
        bool ok = false;
        const qint64 pid = rest.section(u'-', 0, 0).toLongLong(&ok);
        if (!ok || pid <= 0 || pid == QCoreApplication::applicationPid() || processAlive(pid)
            || entry.ownerId() != ::getuid())
            continue;
        qCInfo(lcEngine) << "removing the engine folder of an ended client:" << entry.filePath();
        QDir(entry.filePath()).removeRecursively();
    }
}

GnubgProcess::GnubgProcess(Options options, int plies) : options_(std::move(options)), plies_(plies) {}

GnubgProcess::~GnubgProcess() { stop(); }

qint64 GnubgProcess::processId() const
{
    return process_ && process_->state() != QProcess::NotRunning ? process_->processId() : 0;
}

QString GnubgProcess::folder() const
{
    return dir_ && processId() ? dir_->path() : QString();
}

void GnubgProcess::stop()
{
    socket_.reset();
    if (process_) {
        if (process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(3000);
        }
        process_.reset();
    }
    dir_.reset();
}

void GnubgProcess::start()
{
    stop();
    if (const QString problem = engineProgramProblem(options_.program); !problem.isEmpty())
        throw EngineError(problem);
    QString why;
    dir_ = privateFolder(options_.folderRoot, why);
    if (!dir_)
        throw EngineError(QStringLiteral("GNU Backgammon could not start: no private folder (%1)").arg(why));
    const QString socketPath = dir_->filePath(socketName);
    const QString commandsPath = dir_->filePath(QStringLiteral("start.cmd"));
    QFile commands(commandsPath);
    if (!commands.open(QIODevice::WriteOnly)
        || commands.write(startCommands(plies_, QFile::encodeName(socketPath)).toLocal8Bit()) < 0
        || !commands.flush())
        throw EngineError(QStringLiteral("GNU Backgammon could not start: %1").arg(commands.errorString()));
    commands.close();

    process_ = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("HOME"), dir_->path());
    env.remove(QStringLiteral("DISPLAY"));
    process_->setProcessEnvironment(env);
    process_->setWorkingDirectory(dir_->path());
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(dir_->filePath(QStringLiteral("engine.log")));
    process_->setProcessChannelMode(QProcess::MergedChannels);
    // The child dies with the client, even one killed by a signal; a client that
    // ended before the child got this far ends the child at once.
    const pid_t client = ::getpid();
    process_->setChildProcessModifier([client] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != client)
            ::_exit(127);
    });
    process_->start(options_.program, {QStringLiteral("-t"), QStringLiteral("-q"), QStringLiteral("-r"),
                                       QStringLiteral("-s"), dir_->path(), QStringLiteral("-c"), commandsPath});
    if (!process_->waitForStarted(options_.startTimeoutMs)) {
        const QString error = process_->errorString();
        stop();
        throw EngineError(engineNotFoundText + QStringLiteral(" (%1)").arg(error));
    }

    // The socket appears once the engine has loaded its networks.
    socket_ = std::make_unique<QLocalSocket>();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.startTimeoutMs);
    while (true) {
        if (QFileInfo::exists(socketPath)) {
            socket_->connectToServer(socketPath);
            if (socket_->waitForConnected(options_.startTimeoutMs))
                return;
            socket_->abort();
        }
        if (process_->waitForFinished(20) || process_->state() == QProcess::NotRunning) {
            stop();
            throw EngineError(QStringLiteral("GNU Backgammon ended at start-up"));
        }
        if (std::chrono::steady_clock::now() > deadline) {
            stop();
            throw EngineError(QStringLiteral("GNU Backgammon did not start within %1 s")
                                  .arg(options_.startTimeoutMs / 1000.0));
        }
    }
}

bool GnubgProcess::exchange(const QByteArray& out, QString& answer, QString& why,
                            std::function<void()>& meanwhile)
{
    auto ended = [&] {
        why = socket_->error() == QLocalSocket::PeerClosedError || socket_->state() != QLocalSocket::ConnectedState
            ? QStringLiteral("GNU Backgammon has ended")
            : socket_->errorString();
        return false;
    };
    if (socket_->state() != QLocalSocket::ConnectedState || socket_->write(out) != out.size())
        return ended();
    socket_->flush();
    if (meanwhile) {
        const std::function<void()> work = std::exchange(meanwhile, nullptr);   // once, in any attempt
        try {
            work();
        } catch (...) {
            stop();   // its answer would be read as the next request's
            throw;
        }
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.requestTimeoutMs);
    while (!socket_->canReadLine()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            why = QStringLiteral("GNU Backgammon did not answer within %1 s").arg(options_.requestTimeoutMs / 1000.0);
            return false;
        }
        if (!socket_->waitForReadyRead(static_cast<int>(left))) {
            if (socket_->error() == QLocalSocket::SocketTimeoutError && socket_->state() == QLocalSocket::ConnectedState)
                continue;
            return ended();
        }
    }
    QByteArray in = socket_->readLine();
    in.chop(1);
    answer = QString::fromLatin1(in);
    return true;
}

QString GnubgProcess::request(const QString& line, const std::function<void()>& meanwhile)
{
    if (busy_)
        throw EngineError(QStringLiteral("GNU Backgammon was asked a second request before it answered the first"));
    const QScopedValueRollback<bool> busy(busy_, true);
    const QByteArray out = line.toLatin1() + '\n';
    if (line.contains(u'\n'))
        throw EngineError(QStringLiteral("request not sent to GNU Backgammon: a line end inside the request"));
    if (out.size() > maxLineBytes)
        throw EngineError(QStringLiteral("request not sent to GNU Backgammon: a line of %1 bytes, the engine reads at most %2")
                              .arg(out.size())
                              .arg(maxLineBytes));
    QString why;
    std::function<void()> work = meanwhile;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!socket_ || !process_ || process_->state() == QProcess::NotRunning)
            start();
        QString answer;
        if (exchange(out, answer, why, work)) {
            if (answer.startsWith(QLatin1String("Error")))
                throw EngineError(QStringLiteral("GNU Backgammon refused a request: %1").arg(answer));
            return answer;
        }
        qCWarning(lcEngine) << "engine request failed:" << why << (attempt == 0 ? "- restarting" : "");
        stop();
    }
    throw EngineError(why);
}
