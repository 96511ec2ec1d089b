/*
 * Runs GNU Backgammon as one child process and talks to it one line at a time over a Unix socket
 * in a private temporary folder. It builds the engine's board lines, reads its move text, and maps
 * each Engine call onto evaluation, move or cube requests. vbSetCubeInfo and vbSetEvalContext
 * store cube_, plies_ and cubeful_, which every later vb call reads, so they must come first.
 * request starts the process lazily and restarts it once after a failed exchange. Deeper move
 * searches combine the local legal-play generator with engine evaluations.
 */
#include "game/gnubg_engine.h"
#include "game/log.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace enginepos;

const QString engineNotFoundText = QStringLiteral("GNU Backgammon engine not found: install the gnubg package");
const QString defaultEngineProgram = QStringLiteral("/usr/games/gnubg");

// Empty only for an existing, executable regular file; otherwise the not-found text with the path
// that was checked.
QString engineProgramProblem(const QString& program)
{
    const QFileInfo info(program);
    if (info.exists() && info.isFile() && info.isExecutable())
        return {};
    return engineNotFoundText + QStringLiteral(" (looked for %1)").arg(program);
}

namespace {

// Start-up commands: the engine's own searches at 0 plies (deeper requests are
// built by us), then the socket server.
const char* const startCommands =
    "set evaluation chequerplay evaluation plies 0\n"
    "set evaluation cubedecision evaluation plies 0\n"
    "set player 0 chequerplay evaluation plies 0\n"
    "set player 0 cubedecision evaluation plies 0\n"
    "set player 1 chequerplay evaluation plies 0\n"
    "set player 1 cubedecision evaluation plies 0\n";

// The engine's own move filter for deeper plies: keep at most this many plays
// within this equity of the best one at 0 plies.
constexpr int filterKeep = 8;
constexpr double filterWithin = 0.16;

// Sums the Half counts that start at index first, which gives the checkers still on the board for
// the side whose counts begin there (0 or OnRoll).
int sideTotal(const EnginePosition& pos, int first)
{
    int n = 0;
    for (int k = 0; k < Half; ++k)
        n += pos[first + k];
    return n;
}

// Maps 1..24 to indices 0..23 and 25 to Bar; 0 (off) becomes -1, the bear-off target that
// pubEvalMoveCount also tests as to < 0.
int toPoint(int n) { return n == 25 ? Bar : n - 1; }   // engine text 1..25 (25 bar), 0 off

// Cubeless equity of a play that bears off the last checker: a single game, a
// gammon while the other side has borne none off, a backgammon while it also
// still has a checker in the winner's home board or on the bar.
double finishedEquity(const EnginePosition& after)
{
    // Fewer than Checkers left for the other side means it has borne some off, so the win is
    // single (1).
    if (sideTotal(after, 0) < Checkers)
        return 1;
    for (int k = 18; k < Half; ++k)
        if (after[k] > 0)
            return 3;
    return 2;
}

} // namespace

// Fields are joined with colons. The score comes with the side on roll first, and the board, dice
// and cube fields follow.
QString gnubgBoardLine(const EnginePosition& pos, const EngineCube& cube, int onRollSide, int die1, int die2,
                       bool doubled)
{
    const int other = 1 - onRollSide;
    QStringList f{QStringLiteral("board:You:GnuBG"), QString::number(cube.matchLength),
                  QString::number(cube.score[onRollSide]), QString::number(cube.score[other])};
    // 26 places: 0 the other side's bar, 1..24 the points of the side on roll, 25 its bar.
    f << QString::number(-pos[Bar]);
    for (int n = 1; n <= 24; ++n)
        f << QString::number(pos[OnRoll + n - 1] - pos[24 - n]);
    f << QString::number(pos[OnRoll + Bar]);
    f << QStringLiteral("1");   // turn: the first player
    f << QString::number(die1) << QString::number(die2) << QStringLiteral("0") << QStringLiteral("0");
    f << QString::number(cube.value);
    // The engine answers a board line with dice on which neither side may double as
    // if a double were pending ("take"), so a move request of the Crawford game gives
    // the side on roll its cube access; evaluations keep both flags off.
    const bool mayDouble = !cube.crawford;
    const bool moveInCrawford = cube.crawford && die1 > 0;
    // Outside Crawford, the centred cube gives both sides access (1, 1) and an owned cube gives it
    // to the owner only. In the Crawford game a request with dice gives 1, 0 and an evaluation
    // without dice gives 0, 0.
    f << QString::number(moveInCrawford || (mayDouble && (cube.owner < 0 || cube.owner == onRollSide)) ? 1 : 0);
    f << QString::number(mayDouble && (cube.owner < 0 || cube.owner == other) ? 1 : 0);
    f << QString::number(doubled ? 1 : 0);
    f << QStringLiteral("1") << QStringLiteral("-1") << QStringLiteral("0") << QStringLiteral("25");
    // Borne-off counts are Checkers minus the checkers still on the board, mover first.
    f << QString::number(Checkers - sideTotal(pos, OnRoll)) << QString::number(Checkers - sideTotal(pos, 0));
    f << QString::number(pos[OnRoll + Bar]) << QString::number(pos[Bar]);
    // Post-Crawford is set when Crawford is off and either score sits one point short. For
    // example, a match to 5 at 4-2 gives 1.
    const bool postCrawford = !cube.crawford && cube.matchLength > 0
        && (cube.score[0] == cube.matchLength - 1 || cube.score[1] == cube.matchLength - 1);
    f << QStringLiteral("0") << QStringLiteral("0") << QString::number(postCrawford ? 1 : 0) << QStringLiteral("0");
    return f.join(QLatin1Char(':'));
}

bool parseGnubgMove(const QString& text, std::vector<CheckerStep>& steps)
{
    // Steps are cleared first, so a false return never leaves steps from an earlier call.
    steps.clear();
    static const QRegularExpression repeat(QStringLiteral("^(.*)\\((\\d)\\)$"));
    for (QString token : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Hit markers are dropped; "(n)" repeats the token n times.
        token.remove(QLatin1Char('*'));
        int times = 1;
        if (const auto m = repeat.match(token); m.hasMatch()) {
            token = m.captured(1);
            times = m.captured(2).toInt();
        }
        const QStringList parts = token.split(QLatin1Char('/'));
        if (parts.size() < 2)
            return false;
        std::vector<int> points;
        for (const QString& p : parts) {
            bool ok = false;
            // "bar" reads as 25 and "off" as 0; any other part must be an integer, or the move is
            // rejected.
            const int n = p == QLatin1String("bar") ? 25 : p == QLatin1String("off") ? 0 : p.toInt(&ok);
            if (!ok && p != QLatin1String("bar") && p != QLatin1String("off"))
                return false;
            if (n < 0 || n > 25)
                return false;
            points.push_back(n);
        }
        // A chained token such as "24/18/15" gives two steps. "6/off(2)" gives the step 5 to -1
        // twice.
        for (int t = 0; t < times; ++t)
            for (size_t i = 0; i + 1 < points.size(); ++i)
                steps.push_back({toPoint(points[i]), toPoint(points[i + 1])});
    }
    // More than four steps is unreadable. A text with no tokens returns true with no steps.
    return steps.size() <= 4;
}

GnubgEngine::GnubgEngine() : GnubgEngine(Options{}) {}

GnubgEngine::GnubgEngine(Options options) : options_(std::move(options)) {}

GnubgEngine::~GnubgEngine() { stop(); }

qint64 GnubgEngine::processId() const
{
    return process_ && process_->state() != QProcess::NotRunning ? process_->processId() : 0;
}

// The socket is closed before the child is killed, with a wait of up to 3 s. The folder that holds
// the socket, the log and the command file is released last.
void GnubgEngine::stop()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (process_) {
        if (process_->state() != QProcess::NotRunning) {
            process_->kill();
            process_->waitForFinished(3000);
        }
        process_.reset();
    }
    dir_.reset();
}

void GnubgEngine::start()
{
    // Stopping first makes a restart start from a fresh folder and process.
    stop();
    // A missing program throws before any folder or process is made.
    if (const QString problem = engineProgramProblem(options_.program); !problem.isEmpty())
        throw EngineError(problem);
    dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/brenvoke-gnubg-XXXXXX"));
    if (!dir_->isValid())
        throw EngineError(QStringLiteral("GNU Backgammon could not start: no temporary folder (%1)")
                              .arg(dir_->errorString()));
    const QString socketPath = dir_->filePath(QStringLiteral("engine.sock"));
    const QString commandsPath = dir_->filePath(QStringLiteral("start.cmd"));
    QFile commands(commandsPath);
    // The command file sets the 0-ply searches and then ends with "external <socket>", so the
    // socket serves only after those settings.
    if (!commands.open(QIODevice::WriteOnly)
        || commands.write(QByteArray(startCommands) + "external " + QFile::encodeName(socketPath) + "\n") < 0)
        throw EngineError(QStringLiteral("GNU Backgammon could not start: %1").arg(commands.errorString()));
    commands.close();

    process_ = std::make_unique<QProcess>();
    // The child gets locale C, the private folder as HOME and no DISPLAY.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("HOME"), dir_->path());
    env.remove(QStringLiteral("DISPLAY"));
    process_->setProcessEnvironment(env);
    process_->setWorkingDirectory(dir_->path());
    // No input; all output is merged into engine.log in the private folder.
    process_->setStandardInputFile(QProcess::nullDevice());
    process_->setStandardOutputFile(dir_->filePath(QStringLiteral("engine.log")));
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->start(options_.program, {QStringLiteral("-t"), QStringLiteral("-q"), QStringLiteral("-r"),
                                       QStringLiteral("-s"), dir_->path(), QStringLiteral("-c"), commandsPath});
    if (!process_->waitForStarted(options_.startTimeoutMs)) {
        const QString why = process_->errorString();
        // Stopped before throwing, so no half-started child or folder remains.
        stop();
        throw EngineError(engineNotFoundText + QStringLiteral(" (%1)").arg(why));
    }

    // The socket appears once the engine has loaded its networks.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    // The address is zeroed, and the copy leaves at least one byte free, so the path stays
    // terminated even when truncated.
    std::memcpy(addr.sun_path, path.constData(), std::min<size_t>(path.size(), sizeof addr.sun_path - 1));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.startTimeoutMs);
    while (true) {
        if (QFileInfo::exists(socketPath)) {
            fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            // A connect that fails closes the new socket and is tried again on the next round.
            if (fd_ >= 0 && ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0)
                return;
            if (fd_ >= 0)
                ::close(fd_);
            fd_ = -1;
        }
        // The 20 ms wait is the pause between connect attempts, and it also notices a child that
        // ended while loading.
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

// Sends the whole line, then reads until a chunk ends with a newline or requestTimeoutMs has
// passed.
bool GnubgEngine::exchange(const QString& line, QString& answer, QString& why)
{
    const QByteArray out = line.toLatin1() + '\n';
    for (qsizetype sent = 0; sent < out.size();) {
        // MSG_NOSIGNAL turns a closed peer into an error return instead of SIGPIPE; EINTR just
        // retries.
        const ssize_t n = ::send(fd_, out.constData() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = QStringLiteral("GNU Backgammon has ended");
            return false;
        }
        sent += n;
    }
    QByteArray in;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options_.requestTimeoutMs);
    while (!in.endsWith('\n')) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            why = QStringLiteral("GNU Backgammon did not answer within %1 s").arg(options_.requestTimeoutMs / 1000.0);
            return false;
        }
        pollfd p{fd_, POLLIN, 0};
        // Each poll waits only for the time left, and a timeout loops back to the deadline check.
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR)
            continue;
        if (r == 0)
            continue;
        char buf[4096];
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            why = QStringLiteral("GNU Backgammon has ended");
            return false;
        }
        in.append(buf, n);
    }
    // The final newline is dropped; both directions are Latin-1.
    in.chop(1);
    answer = QString::fromLatin1(in);
    return true;
}

QString GnubgEngine::request(const QString& line)
{
    QString why;
    // Two rounds at most: start if needed, exchange, and on failure stop and try again. If start
    // itself throws, that error propagates at once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (fd_ < 0 || !process_ || process_->state() == QProcess::NotRunning)
            start();
        QString answer;
        if (exchange(line, answer, why)) {
            // An answer starting with "Error" throws at once, without a restart.
            if (answer.startsWith(QLatin1String("Error")))
                throw EngineError(QStringLiteral("GNU Backgammon refused a request: %1").arg(answer));
            return answer;
        }
        qCWarning(lcGame) << "engine request failed:" << why << (attempt == 0 ? "- restarting" : "");
        stop();
    }
    // After two failed exchanges, the reason from the last one is thrown.
    throw EngineError(why);
}

EnginePosition GnubgEngine::checked(const int32_t* position) const
{
    EnginePosition pos;
    // Copies pos.size() integers from the caller's array, so it must hold at least that many.
    std::copy(position, position + pos.size(), pos.begin());
    if (const QString bad = checkEnginePosition(pos); !bad.isEmpty())
        throw EngineError(QStringLiteral("position not sent to the engine: %1").arg(bad));
    return pos;
}

namespace {

void checkDice(int die1, int die2)
{
    if (die1 < 1 || die1 > 6 || die2 < 1 || die2 > 6)
        throw EngineError(QStringLiteral("dice %1 and %2 not sent to the engine").arg(die1).arg(die2));
}

} // namespace

GnubgEngine::Probabilities GnubgEngine::evaluate(const EnginePosition& pos, int onRollSide, int plies, bool cubeful)
{
    // For example, plies 2 cubeful sends "evaluation fibsboard <line> plies 2 cubeful prune".
    // Prune is added only when plies > 0.
    const QString answer = request(QStringLiteral("evaluation fibsboard %1 plies %2 %3%4")
                                       .arg(gnubgBoardLine(pos, cube_, onRollSide, 0, 0, false))
                                       .arg(plies)
                                       .arg(cubeful ? QStringLiteral("cubeful") : QStringLiteral("cubeless"))
                                       .arg(plies > 0 ? QStringLiteral(" prune") : QString()));
    const QStringList v = answer.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Probabilities out;
    // The answer must be exactly six numbers: the five probabilities, then last.
    bool ok = v.size() == 6;
    for (int i = 0; ok && i < 5; ++i)
        out.p[i] = v[i].toDouble(&ok);
    if (ok)
        out.last = v[5].toDouble(&ok);
    if (!ok)
        throw EngineError(QStringLiteral("GNU Backgammon gave an evaluation that cannot be read: %1").arg(answer));
    return out;
}

void GnubgEngine::vbEvalInitialise()
{
    // Starts the process and proves it evaluates: the start position, either side.
    EnginePosition pos{};
    // Both halves get 5, 3, 5 and 2 checkers at indices 5, 7, 12 and 23, which makes 15 each. The
    // evaluation also starts the process through request.
    for (int half : {0, OnRoll}) {
        pos[half + 5] = 5;
        pos[half + 7] = 3;
        pos[half + 12] = 5;
        pos[half + 23] = 2;
    }
    evaluate(pos, cube_.onMove, 0, false);
}

void GnubgEngine::vbSetEvalContext(int32_t plies, int32_t, int32_t, int32_t, int32_t cubeful)
{
    // Plies are held to 0..4, so 7 becomes 4. The three unnamed arguments are ignored.
    plies_ = std::clamp<int32_t>(plies, 0, 4);
    cubeful_ = cubeful != 0;
}

void GnubgEngine::vbSetCubeInfo(int32_t cubeValue, int32_t owner, int32_t onMove, int32_t matchLength,
                                const int32_t* score, int32_t crawford, int32_t jacoby, int32_t beaver)
{
    cube_.value = std::max<int32_t>(cubeValue, 1);
    // Any negative owner means centred, and any other nonzero value means side 1. A null score
    // reads as 0-0.
    cube_.owner = owner < 0 ? -1 : owner != 0;
    cube_.onMove = onMove != 0;
    cube_.matchLength = std::max<int32_t>(matchLength, 0);
    cube_.score[0] = score ? score[0] : 0;
    cube_.score[1] = score ? score[1] : 0;
    cube_.crawford = crawford != 0;
    cube_.jacoby = jacoby != 0;
    cube_.beaver = beaver != 0;
}

int32_t GnubgEngine::vbEvaluatePosition(const int32_t* position, int32_t* output)
{
    const EnginePosition pos = checked(position);
    const Probabilities e = evaluate(pos, cube_.onMove, plies_, cubeful_);
    // Slot 0 holds last and slots 1..5 hold the five probabilities, each scaled by
    // engineout::Certain and rounded.
    output[0] = static_cast<int32_t>(std::lround(e.last * engineout::Certain));
    for (int i = 0; i < 5; ++i)
        output[i + 1] = static_cast<int32_t>(std::lround(e.p[i] * engineout::Certain));
    return 0;
}

void GnubgEngine::vbEvaluatePositionCubeful(const int32_t* position, int32_t* output, int32_t)
{
    const EnginePosition pos = checked(position);
    // Cleared first, so the early return reports no double and no take.
    output[0] = 0;
    output[1] = 0;
    // No double in the Crawford game or while the other side holds the cube.
    if (cube_.crawford || (cube_.owner >= 0 && cube_.owner != cube_.onMove))
        return;
    // Two requests: the verdict without a double, then the answer with the double pending.
    const QString verdict = request(gnubgBoardLine(pos, cube_, cube_.onMove, 0, 0, false));
    const QString answer = request(gnubgBoardLine(pos, cube_, cube_.onMove, 0, 0, true));
    const bool doubles = verdict == QLatin1String("double");
    const bool takes = answer == QLatin1String("take") || answer == QLatin1String("beaver");
    if (!doubles && verdict != QLatin1String("roll"))
        throw EngineError(QStringLiteral("GNU Backgammon gave a cube verdict that cannot be read: %1").arg(verdict));
    if (!takes && answer != QLatin1String("drop"))
        throw EngineError(QStringLiteral("GNU Backgammon gave a take answer that cannot be read: %1").arg(answer));
    // "double" gives Double. "roll" with "drop" gives TooGood. "roll" with "take" or "beaver"
    // gives 0 (no double).
    output[0] = doubles ? engineout::Double : takes ? 0 : engineout::TooGood;
    output[1] = takes ? engineout::Take : 0;
}

Play GnubgEngine::bestPlayAtZero(const EnginePosition& pos, int onRollSide, int die1, int die2)
{
    const auto plays = legalPlays(pos, die1, die2);
    // A single legal play is returned without asking the engine.
    if (plays.size() == 1)
        return plays.front();
    const QString line = gnubgBoardLine(pos, cube_, onRollSide, die1, die2, false);
    const QString text = request(line);
    std::vector<CheckerStep> steps;
    // The engine's text is applied to a copy and matched against the generated plays by resulting
    // position, so the Play returned is always one of ours.
    if (parseGnubgMove(text, steps)) {
        EnginePosition after = pos;
        for (const CheckerStep& s : steps)
            applyStep(after, s);
        for (const Play& p : plays)
            if (p.after == after)
                return p;
    }
    qCWarning(lcGame) << "not a legal move:" << text << "for" << line;
    throw EngineError(QStringLiteral("GNU Backgammon gave a move that is not legal: %1").arg(text));
}

int32_t GnubgEngine::vbFindBestMove(int32_t* bestMove, int32_t die1, int32_t die2, const int32_t* position)
{
    const EnginePosition pos = checked(position);
    checkDice(die1, die2);
    const int side = cube_.onMove;
    Play best;
    auto plays = legalPlays(pos, die1, die2);
    // At 0 plies, or with one play, the engine's own 0-ply choice is used.
    if (plies_ == 0 || plays.size() == 1) {
        best = bestPlayAtZero(pos, side, die1, die2);
    } else {
        // Rate every play at 0 plies from the other side's view, keep the best few and
        // rate those at the asked plies: the lowest value for the other side wins.
        std::vector<std::pair<double, size_t>> rated;
        for (size_t i = 0; i < plays.size(); ++i)
            rated.push_back({-equityAfter(plays[i], side), i});
        // Keys are the mover's equity negated, so after sorting the best play for the mover comes
        // first.
        std::sort(rated.begin(), rated.end());
        double bestValue = 0;
        size_t bestIndex = rated.front().second;
        for (size_t r = 0; r < rated.size() && r < size_t(filterKeep); ++r) {
            // Stops once a play is more than filterWithin worse than the best. With a best key of
            // -0.30, a play at -0.10 ends the loop.
            if (r > 0 && rated[r].first > rated.front().first + filterWithin)
                break;
            const Play& p = plays[rated[r].second];
            // A play that bears off the last checker is taken at once, because the engine cannot
            // rate a finished position.
            if (sideTotal(p.after, OnRoll) == 0) {   // the game is won: nothing to rate
                bestIndex = rated[r].second;
                break;
            }
            // Rated from the other side's view after swapping, cubeful at the asked plies; the
            // lowest value for that side wins.
            const double v = evaluate(swapSides(p.after), 1 - side, plies_, true).last;
            if (r == 0 || v < bestValue) {
                bestValue = v;
                bestIndex = rated[r].second;
            }
        }
        best = plays[bestIndex];
    }
    writeMoveArray(best, bestMove);
    return best.count;
}

// The fourth argument is ignored. Each of the 21 distinct rolls is played at 0 plies, and
// non-doubles count twice, which makes 36.
int32_t GnubgEngine::vbLuckAnalysis(const int32_t* position, int32_t die1, int32_t die2, int32_t)
{
    const EnginePosition pos = checked(position);
    checkDice(die1, die2);
    const int side = cube_.onMove;
    double sum = 0;
    double rolled = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= a; ++b) {
            const double equity = equityAfter(bestPlayAtZero(pos, side, a, b), side);
            sum += (a == b ? 1 : 2) * equity;
            if ((a == die1 && b == die2) || (a == die2 && b == die1))
                rolled = equity;
        }
    // The rolled roll's equity minus the 36-roll mean, scaled by engineout::Certain and rounded.
    return static_cast<int32_t>(std::lround((rolled - sum / 36) * engineout::Certain));
}

double GnubgEngine::equityAfter(const Play& play, int side)
{
    // A finished game scores 1, 2 or 3 directly; otherwise the other side's cubeless 0-ply equity
    // is taken and negated.
    if (sideTotal(play.after, OnRoll) == 0)
        return finishedEquity(play.after);
    return -evaluate(swapSides(play.after), 1 - side, 0, false).cubelessEquity();
}

void GnubgEngine::vbFindPubevalMove(int32_t die1, int32_t die2, const int32_t* position, int32_t* bestMove)
{
    const EnginePosition pos = checked(position);
    checkDice(die1, die2);
    // Only validates the input and runs the local pubeval search; no engine request is made.
    findPubevalMove(die1, die2, pos, bestMove);
}
