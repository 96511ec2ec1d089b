#include "engine/gnubg_process.h"
#include "engine/child_progress.h"
#include "engine/engine_library.h"
#include "engine/log.h"
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <limits>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

const QString engineNotFoundText = QStringLiteral("GNU Backgammon engine not found: install the gnubg package");
const QString defaultEngineProgram = QStringLiteral("/usr/games/gnubg");
const QString engineThinkingText = QStringLiteral("GnuBG is thinking...");
const QString engineStalledText = QStringLiteral("GNU Backgammon stopped answering");
const QString engineBusyText =
    QStringLiteral("GnuBG is still thinking about the last question: ask again once it has answered");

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
const QString restartingText = QStringLiteral("; restarting it");
const QString abandonedText = QStringLiteral("GNU Backgammon request given up: the program is ending");
// An answer within quickAnswerMs is waited for with no event handled; a later one
// lets the window's events run, and the engine is looked at every lookMs. The
// start-up looks for the engine's socket every startStepMs.
constexpr int quickAnswerMs = 50;
constexpr int lookMs = 100;
constexpr int startStepMs = 20;

QString startCommands(int plies)
{
    // The chequer play searches at the process's depth; cube decisions always at 0 plies.
    QString c;
    for (const QString& who : {QStringLiteral("evaluation"), QStringLiteral("player 0"), QStringLiteral("player 1")})
        c += QStringLiteral("set %1 chequerplay evaluation plies %2\nset %1 cubedecision evaluation plies 0\n")
                 .arg(who)
                 .arg(plies);
    // The socket is named relative to the engine's working folder, its private folder:
    // gnubg refuses a socket path of 95 bytes or more, shorter than a local socket's
    // limit, so a long temporary folder would end it at its start.
    return c + QStringLiteral("external ") + socketName + u'\n';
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

// The client's process id in a private folder's name "brenvoke-gnubg-<pid>-XXXXXX",
// or 0 when the name is not one of ours.
qint64 folderClient(const QString& name)
{
    if (!name.startsWith(folderPrefix))
        return 0;
    const QString rest = name.mid(folderPrefix.size());
    const qsizetype dash = rest.indexOf(u'-');
    if (dash <= 0 || dash == rest.size() - 1)
        return 0;
    const QStringView digits = QStringView(rest).left(dash);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return 0;
    bool ok = false;
    const qint64 pid = digits.toLongLong(&ok);
    return ok && pid <= std::numeric_limits<pid_t>::max() ? pid : 0;
}

// The entry itself, not what a link of that name points at, is a folder of this user.
bool ownRealFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid();
}

// Others may write into the folder but not remove what is ours (the sticky bit of
// /tmp), or may not write into it at all: a folder of ours found there stays ours
// while it is removed.
bool entriesStayPut(const QString& root)
{
    struct stat st {};
    if (::stat(QFile::encodeName(root).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0;
}

} // namespace

void removeStaleEngineFolders(const QString& root)
{
    // Another user may put a link of our name into a shared temporary folder: it is
    // never followed, and only a real folder of ours, directly in root, is removed
    // (its contents as they are: a link inside is removed, not followed).
    if (!entriesStayPut(root)) {
        qCInfo(lcEngine) << "not clearing old engine folders in" << root << "- others may replace its entries";
        return;
    }
    const QDir dir(root);
    const QStringList names =
        dir.entryList({folderPrefix + QStringLiteral("*")}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const qint64 pid = folderClient(name);
        if (pid <= 0 || pid == QCoreApplication::applicationPid() || processAlive(pid))
            continue;
        const QString path = dir.filePath(name);
        if (!ownRealFolder(path))
            continue;
        qCInfo(lcEngine) << "removing the engine folder of an ended client:" << path;
        QDir(path).removeRecursively();
    }
}

struct GnubgProcess::InputHeld {
    std::function<void(bool)> hold;
    QEventLoop::ProcessEventsFlags events;
    InputHeld(std::function<void(bool)> h)
        : hold(std::move(h)), events(hold ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents)
    {
        if (hold)
            hold(true);
    }
    ~InputHeld()
    {
        if (hold)
            hold(false);
    }
    InputHeld(const InputHeld&) = delete;
    InputHeld& operator=(const InputHeld&) = delete;
};

GnubgProcess::InputHeld GnubgProcess::holdInput()
{
    return InputHeld(options_.holdInput);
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
        || commands.write(startCommands(plies_).toLocal8Bit()) < 0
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
    // An answer longer than any real one stops the reading there: it is never read whole.
    socket_->setReadBufferSize(maxAnswerBytes);
    const InputHeld held = holdInput();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.startTimeoutMs);
    while (true) {
        if (QFileInfo::exists(socketPath)) {
            socket_->connectToServer(socketPath);
            if (socket_->waitForConnected(options_.startTimeoutMs))
                return;
            socket_->abort();
        }
        handleEventsMeanwhile(held.events);
        if (process_->waitForFinished(startStepMs) || process_->state() == QProcess::NotRunning) {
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

QString GnubgProcess::endedWhy() const
{
    return socket_->error() == QLocalSocket::PeerClosedError || socket_->state() != QLocalSocket::ConnectedState
        ? QStringLiteral("GNU Backgammon has ended")
        : socket_->errorString();
}

void GnubgProcess::tell(EngineNotice::Kind kind, const QString& text)
{
    told_ = kind != EngineNotice::Kind::Over;
    if (options_.notice)
        options_.notice(EngineNotice{kind, text});
}

void GnubgProcess::giveUpIfEnding()
{
    if (options_.abandoned && options_.abandoned()) {
        stop();   // an answer it still owes would be read as the next request's
        throw EngineAbandoned(abandonedText);
    }
}

void GnubgProcess::handleEventsMeanwhile(QEventLoop::ProcessEventsFlags events)
{
    QCoreApplication::processEvents(events);
    giveUpIfEnding();
}

bool GnubgProcess::exchange(const QByteArray& out, QString& answer, QString& why,
                            std::function<void()>& meanwhile)
{
    if (socket_->state() != QLocalSocket::ConnectedState || socket_->write(out) != out.size()) {
        why = endedWhy();
        return false;
    }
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
    if (!awaitAnswer(why))
        return false;
    QByteArray in = socket_->readLine();
    in.chop(1);
    answer = QString::fromLatin1(in);
    return true;
}

bool GnubgProcess::awaitAnswer(QString& why)
{
    using Clock = std::chrono::steady_clock;
    const auto begun = Clock::now();
    auto waited = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begun).count();
    };
    auto ended = [&] {
        why = endedWhy();
        return false;
    };
    // The read buffer is full and holds no line end: the engine sends no answer it means.
    auto tooLong = [&] {
        if (socket_->canReadLine() || socket_->bytesAvailable() < maxAnswerBytes)
            return false;
        why = QStringLiteral("GNU Backgammon sent an answer longer than %1 bytes").arg(maxAnswerBytes);
        return true;
    };
    // A quick answer is read as a plain blocking read would, with no event handled.
    for (qint64 left = quickAnswerMs; !socket_->canReadLine() && left > 0; left = quickAnswerMs - waited()) {
        if (tooLong())
            return false;
        if (!socket_->waitForReadyRead(static_cast<int>(left)) && socket_->error() != QLocalSocket::SocketTimeoutError)
            return ended();
    }
    if (socket_->canReadLine())
        return true;

    // A late one: the window's events run, with the user's input held back, until it
    // comes, with a look at the engine now and then.
    const InputHeld held = holdInput();
    QEventLoop loop;
    QTimer look;
    look.setInterval(lookMs);
    QObject::connect(&look, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(socket_.get(), &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(socket_.get(), &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    look.start();
    StallWatch watch(processId(), std::chrono::milliseconds(options_.stallMs));
    bool thinking = false;
    while (!socket_->canReadLine()) {
        if (socket_->state() != QLocalSocket::ConnectedState)
            return ended();
        if (waited() >= options_.requestTimeoutMs) {
            why = QStringLiteral("GNU Backgammon did not answer within %1 s").arg(options_.requestTimeoutMs / 1000.0);
            return false;
        }
        giveUpIfEnding();
        if (!thinking && waited() >= options_.thinkingMs) {
            thinking = true;
            tell(EngineNotice::Kind::Thinking, engineThinkingText);
        }
        if (watch.stalled()) {
            why = engineStalledText;
            return false;
        }
        if (tooLong())
            return false;
        if (loop.exec(held.events) != 0) {
            // The application is quitting, and event loops refuse to start: the socket
            // itself waits, and what is pending is handled.
            socket_->waitForReadyRead(lookMs);
            QCoreApplication::processEvents(held.events);
        }
    }
    return true;
}

QString GnubgProcess::request(const QString& line, const std::function<void()>& meanwhile)
{
    if (busy_) {
        // A handler that ran inside the wait (a screen reader's action, a timer) asks
        // again: the player is told, and the request waiting for its answer goes on.
        tell(EngineNotice::Kind::Busy, engineBusyText);
        throw EngineBusy(engineBusyText);
    }
    const QScopedValueRollback<bool> busy(busy_, true);
    const QByteArray out = line.toLatin1() + '\n';
    if (line.contains(u'\n'))
        throw EngineError(QStringLiteral("request not sent to GNU Backgammon: a line end inside the request"));
    if (out.size() > maxLineBytes)
        throw EngineError(QStringLiteral("request not sent to GNU Backgammon: a line of %1 bytes, the engine reads at most %2")
                              .arg(out.size())
                              .arg(maxLineBytes));
    // Whatever the end of the request, a player told of a wait is told it is over.
    const auto over = qScopeGuard([this] {
        if (told_)
            tell(EngineNotice::Kind::Over);
    });
    QString why;
    std::function<void()> work = meanwhile;
    for (int attempt = 0; attempt < 2; ++attempt) {
        giveUpIfEnding();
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
        if (attempt == 0)
            tell(EngineNotice::Kind::Restarting, why + restartingText);
    }
    throw EngineError(why);
}
