#include "engine/gnu_vb.h"
#include "game/offline_lines.h"
#include "base/settings.h"
#include "engine/log.h"
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace {

const QString errorInGetCubAction = QStringLiteral("error in GetCubAction");
const std::array<QString, 7> matchResignPhrases = {
    QStringLiteral("Ok, you win"),        QStringLiteral("You got lucky!"),     QStringLiteral("Thanks for the match"),
    QStringLiteral("Damn dice :-)"),      QStringLiteral("Ok.. I give up..!"),  QStringLiteral("Congratulations!!"),
    QStringLiteral("Lucky LUcky LUCKY!!")};
const QString talkingWavsFolder = QStringLiteral("talking wavs");
const std::array<QString, 8> luckFolders = {
    QStringLiteral("g_lucky"), QStringLiteral("g_vlucky"), QStringLiteral("g_unlucky"), QStringLiteral("g_vunlucky"),
    QStringLiteral("u_lucky"), QStringLiteral("u_vlucky"), QStringLiteral("u_unlucky"), QStringLiteral("u_vunlucky")};

bool gameFinished(const EngineBoard& board)
{
    return checkersOnBoard(board, 0) == 0 || checkersOnBoard(board, 1) == 0;
}

// The cube of a request as the engine counts it, the side on roll being its side 1.
EngineCube requestCube(const EngineQuery& q)
{
    const bool localOnRoll = q.whichSide == 0;
    EngineCube c;
    c.value = std::max(q.cubeVal, 1);
    // The real owner: centred, the side on roll (1) or the other side (0).
    c.owner = q.cubeVal <= 1 ? -1 : q.blackOwnsCube == localOnRoll ? 1 : 0;
    c.matchLength = std::max(q.matchLength, 0);
    c.score[0] = localOnRoll ? q.score2 : q.score1;
    c.score[1] = localOnRoll ? q.score1 : q.score2;
    c.crawford = q.isCrawford != 0;
    c.jacoby = q.isJacoby;
    c.beaver = q.isBeaver;
    return c;
}

} // namespace

QString winChanceText(int hundredths)
{
    // Written as digits in place: the chances are shown after every evaluation.
    std::array<char, 24> text;
    char* at = std::to_chars(text.data(), text.data() + text.size(), hundredths / 100).ptr;
    if (const int rest = std::abs(hundredths % 100); rest != 0) {
        *at++ = '.';
        *at++ = char('0' + rest / 10);
        if (rest % 10 != 0)
            *at++ = char('0' + rest % 10);
    }
    *at++ = '%';
    return QString::fromLatin1(text.data(), at - text.data());
}

int luckKind(int whichSide, EngineAsk ask, int r)
{
    const bool local = whichSide == 0;
    if (!local && ask != EngineAsk::Move && ask != EngineAsk::Luck)
        return 0;
    const int base = local ? 5 : 1;
    const int lucky = local ? 4000 : 4500;
    if (r > lucky && r < 10000)
        return base;
    if (r > 10000)
        return base + 1;
    if (r > -8000 && r < -5000)
        return base + 2;
    if (r < -8000)
        return base + 3;
    return 0;
}

QString luckFolder(int kind)
{
    return kind >= 1 && kind <= 8 ? luckFolders[std::size_t(kind - 1)] : QString();
}

EngineMove moveText(const Play& play, bool localNumbering)
{
    // Written into one buffer and made text once: a move is answered with every roll.
    EngineMove m;
    // Every write stops at the buffer's end: a point number that does not fit leaves
    // to_chars at the end, and nothing is written after it.
    std::array<char, 4 * 32> text;
    char* at = text.data();
    char* const end = text.data() + text.size();
    auto word = [&](const char* w) {
        while (*w && at != end)
            *at++ = *w++;
    };
    auto point = [&](int p) { at = std::to_chars(at, end, localNumbering ? p + 1 : 24 - p).ptr; };
    for (int i = 0; i < play.count && i < 4; ++i) {
        const CheckerStep& s = play.steps[std::size_t(i)];
        if (s.from < 0 || s.to == movestep::EndOfList)
            break;
        if (s.from == movestep::Bar)
            word("bar");
        else
            point(s.from);
        word("-");
        if (s.to == movestep::Off)
            word("off");
        else
            point(s.to);
        word("  ");
        m.play.steps[std::size_t(m.pairs)] = s;
        ++m.pairs;
    }
    m.play.count = m.pairs;
    m.play.after = play.after;
    m.text = QString::fromLatin1(text.data(), at - text.data());
    return m;
}

GnuVB::GnuVB(EngineLibrary& library, const Settings& settings, EngineUi& ui, QString programDir,
             std::function<double()> uniform)
    : library_(library), settings_(settings), ui_(ui), programDir_(std::move(programDir)),
      uniform_(uniform ? std::move(uniform) : [] { return QRandomGenerator::global()->generateDouble(); })
{
}

bool GnuVB::initialize(QString* error)
{
    ui_.setWaitCursor(true);
    ui_.processEvents();
    // What the engine keeps from its start: 1 ply, cubeless.
    plies_ = 1;
    cubeful_ = false;
    bool ok = true;
    try {
        library_.initialise();
        started_ = true;
    } catch (const EngineError& e) {
        ok = false;
        if (error)
            *error = e.text;
    }
    ui_.setWaitCursor(false);
    return ok;
}

LegalMoves GnuVB::legalMoveCount(const EngineBoard& board, int sideOnRoll, int die1, int die2)
{
    return countLegalMoves(board, sideOnRoll, die1, die2);
}

QString GnuVB::cubeDecision(const EngineQuery& query) { return ask(query, EngineAsk::Cube).text; }

EngineMove GnuVB::bestMove(const EngineQuery& query)
{
    return ask(query, EngineAsk::Move);
}

QString GnuVB::resignDecision(const EngineQuery& query) { return ask(query, EngineAsk::Resign).text; }

std::optional<bool> GnuVB::acceptsResignation(const EngineQuery& query, const QString& offered)
{
    const int resigned = offered == resignNormal ? 1 : offered == resignGammon ? 2 : offered == resignBackgammon ? 3 : 0;
    if (!started_ || resigned == 0 || gameFinished(query.board))
        return std::nullopt;
    // The local side offers it, and is the side on roll of the request.
    EngineQuery q = query;
    q.whichSide = 0;
    ui_.processEvents();
    ui_.setWaitCursor(true);
    std::optional<bool> taken;
    try {
        taken = library_.acceptsResignation(q.board, 0, requestCube(q), resigned);
    } catch (const EngineAbandoned&) {
    } catch (const EngineBusy&) {
    } catch (const EngineError& e) {
        ui_.showMessage(errorInGetCubAction + e.text);
    }
    ui_.setWaitCursor(false);
    return taken;
}

void GnuVB::winningChance(const EngineQuery& query) { ask(query, EngineAsk::Chances); }

void GnuVB::luck(const EngineQuery& query) { ask(query, EngineAsk::Luck); }

void GnuVB::showChances(int whichSide)
{
    // The evaluation is the side on roll's: the local side's chance is its own or the rest.
    const int onRoll = output_[1];
    const int local = whichSide == 0 ? onRoll : engineout::Certain - onRoll;
    ui_.showWinChances(winChanceText(local), winChanceText(engineout::Certain - local));
}

GnuVB::Answer GnuVB::ask(const EngineQuery& q, EngineAsk what)
{
    if (!started_)
        return {};
    ui_.processEvents();
    ui_.setWaitCursor(true);
    std::fill(output_.begin(), output_.end(), 0);
    const EngineCube cube = requestCube(q);
    const int onRoll = q.whichSide == 0 ? 0 : 1;
    Answer result;
    if (gameFinished(q.board)) {
        // A side has borne off everything: the game is decided, nothing to ask.
        ui_.setWaitCursor(false);
        return result;
    }
    try {
        result = run(q, what, cube, onRoll);
    } catch (const EngineAbandoned&) {
        // The program is ending: nothing to tell and nothing to play.
    } catch (const EngineBusy&) {
        // Asked from inside the wait for an earlier answer: told, and nothing to play.
    } catch (const EngineError& e) {
        ui_.showMessage(errorInGetCubAction + e.text);
        if (what == EngineAsk::Move && q.die1 > 0) {
            // The game must go on: our own generator's first play stands in.
            if (const QString bad = checkEngineBoard(q.board); bad.isEmpty() && q.die1 <= 6 && q.die2 >= 1 && q.die2 <= 6) {
                result = moveText(rankedPlays(q.board, onRoll, q.die1, q.die2).front(), q.localNumbering);
            } else {
                qCWarning(lcEngine) << "no fallback move:" << bad;
            }
        }
    }
    ui_.setWaitCursor(false);
    return result;
}

GnuVB::Answer GnuVB::run(const EngineQuery& q, EngineAsk what, const EngineCube& cube, int onRoll)
{
    const int whichSide = q.whichSide;
    if (what == EngineAsk::Chances) {
        output_ = library_.evaluate(q.board, onRoll, cube, plies_, cubeful_);
        showChances(whichSide);
    }
    if (q.die1 > 0 && q.die2 > 0 && !q.selfPlay) {
        const int r = library_.luck(q.board, onRoll, cube, q.die1, q.die2);
        if (settings_.prfTalkingWavs)
            if (const int kind = luckKind(whichSide, what, r))
                playLuckWav(kind);
    }
    if (what == EngineAsk::Resign) {
        plies_ = 0;
        cubeful_ = true;
        output_ = library_.evaluate(q.board, onRoll, cube, plies_, cubeful_);
        if (whichSide != 0)
            return {};
        showChances(whichSide);
        constexpr int sure = engineout::Certain - 1;
        if (output_[1] < sure)
            return {};
        // Only a match can be won by this game; a money game gives up what it loses.
        if (q.matchLength > 0 && q.cubeVal + q.score1 >= q.matchLength) {
            const int pick = std::clamp(static_cast<int>(7 * uniform_()), 0, 6);
            ui_.showMessage(matchResignPhrases[std::size_t(pick)]);
            return {resignNormal};
        }
        if (output_[2] == 0 && output_[3] == 0) {
            if (!q.selfPlay)
                ui_.showMessage(offlineline::engineResignsNormal);
            return {resignNormal};
        }
        if (output_[3] == 0 && output_[2] >= sure) {
            if (!q.selfPlay)
                ui_.showMessage(offlineline::engineResignsGammon);
            return {resignGammon};
        }
        if (q.matchLength <= 0 && output_[3] >= sure) {
            if (!q.selfPlay)
                ui_.showMessage(offlineline::engineResignsBackgammon);
            return {resignBackgammon};
        }
        return {};
    }
    if (what == EngineAsk::Cube) {
        if (settings_.prfDisableCube)
            return {};
        plies_ = 0;
        cubeful_ = true;
        const CubeAnswer a = library_.cubeDecision(q.board, onRoll, cube);
        output_[0] = a.decision;
        output_[1] = a.take;
        if (a.decision == engineout::Double)
            return {a.take == engineout::Take ? gnuverdict::doubleTake : gnuverdict::doublePass};
        if (a.decision == engineout::TooGood)
            return {gnuverdict::tooGood};
        return {gnuverdict::noDouble};
    }
    if (what == EngineAsk::Move) {
        plies_ = std::clamp(q.plies, 0, 3);
        cubeful_ = true;
        return moveText(library_.bestMove(q.board, onRoll, cube, q.die1, q.die2, plies_), q.localNumbering);
    }
    return {};
}

void GnuVB::playLuckWav(int kind)
{
    const QString folder = luckFolder(kind);
    if (folder.isEmpty())
        return;
    const QDir dir(programDir_ + QLatin1Char('/') + talkingWavsFolder + QLatin1Char('/') + folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        return;
    const int pick = std::clamp(static_cast<int>(files.size() * uniform_()), 0, static_cast<int>(files.size()) - 1);
    ui_.playTalkingSound(dir.filePath(files[pick]));
}
