/*
 * Asks the engine, through the Engine interface, for offline play's cube verdicts, resignations,
 * win chances and best moves, and turns its answers into the texts the game reads.
 * getCubeActionBestMove is the entry for each request: it clears the earlier advice, stores the
 * cube, score and rule fields with setRequestState, builds the engine position from the state's
 * engineBoard and hands the action to runAction. Before each evaluation, runAction sets the
 * engine's cube info and evaluation context from those stored fields or from its own arguments.
 * The results land in output_ and bestMove_, which showChances and moveText read. initialize sets
 * up the engine and marks the game as played against it.
 */
#include "game/gnu_vb.h"
#include "game/game_state.h"
#include "game/log.h"
#include "game/movegen.h"
#include "base/settings.h"
#include <QDir>
#include <QRandomGenerator>
#include <algorithm>
#include <array>

namespace gnuaction {
// The actions runAction knows; for any other string the dice still get their luck analysis, but
// the result is empty.
const QString gwc = QStringLiteral("gwc");
const QString resign = QStringLiteral("resign");
const QString cube = QStringLiteral("cube");
const QString move = QStringLiteral("move");
}

namespace gnuverdict {
const QString doubleTake = QStringLiteral("DOUBLE TAKE");
const QString doublePass = QStringLiteral("DOUBLE PASS");
const QString tooGood = QStringLiteral("TOO GOOD");
const QString noDouble = QStringLiteral("NO DOUBLE");
}

// The texts returned when the engine resigns, trailing space included.
const QString resignNormal = QStringLiteral("resign n ");
const QString resignGammon = QStringLiteral("resign g ");

namespace {

const QString errorInGetCubAction = QStringLiteral("error in GetCubAction");
const QString resignsNormalText = QStringLiteral("GnuBG resigns normal");
const QString resignsGammonText = QStringLiteral("GnuBG resigns gammon");
// One of these is picked at random when a resignation would end the match.
const std::array<QString, 7> matchResignPhrases = {
    QStringLiteral("Ok, you win"),        QStringLiteral("You got lucky!"),     QStringLiteral("Thanks for the match"),
    QStringLiteral("Damn dice :-)"),      QStringLiteral("Ok.. I give up..!"),  QStringLiteral("Congratulations!!"),
    QStringLiteral("Lucky LUcky LUCKY!!")};
const QString talkingWavsFolder = QStringLiteral("talking wavs");
// Indexed by luckKind minus 1: kinds 1..4 are the opponent's rolls and 5..8 the local side's, each
// in the order lucky, very lucky, unlucky, very unlucky.
const std::array<QString, 8> luckFolders = {
    QStringLiteral("g_lucky"), QStringLiteral("g_vlucky"), QStringLiteral("g_unlucky"), QStringLiteral("g_vunlucky"),
    QStringLiteral("u_lucky"), QStringLiteral("u_vlucky"), QStringLiteral("u_unlucky"), QStringLiteral("u_vunlucky")};

// The context constants the engine expects with every context.
constexpr int32_t ctxA = 8, ctxB = 1600, ctxC = 0;
// Index of the side on roll in score_ and in cubeOwner_; the other side is 1 - onMoveSide.
constexpr int32_t onMoveSide = 1;
// Codes in the engine's move list: bar marks a from point, off a to point, and endOfList follows
// the last pair.
constexpr int32_t bar = 24;
constexpr int32_t off = -1;
constexpr int32_t endOfList = -2;

// True when either half of the position, the one from index 0 or the one from OnRoll, has zero on
// all of its Half entries.
bool gameFinished(const EnginePosition& pos)
{
    for (int first : {0, enginepos::OnRoll})
        if (std::all_of(pos.begin() + first, pos.begin() + first + enginepos::Half, [](int32_t n) { return n == 0; }))
            return true;
    return false;
}

} // namespace

// Prints hundredths as a percentage with at most two decimals and no trailing zero: 1250 gives
// "12.5%", 1207 gives "12.07%" and 1200 gives "12%".
QString winChanceText(int hundredths)
{
    QString text = QString::number(hundredths / 100);
    if (const int rest = std::abs(hundredths % 100); rest != 0) {
        QString decimals = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (decimals.endsWith(QLatin1Char('0')))
            decimals.chop(1);
        text += QLatin1Char('.') + decimals;
    }
    return text + QLatin1Char('%');
}

// Maps the engine's luck value r to a luckFolders kind, or 0 for no sound. whichSide 0 uses base 5
// and a lucky threshold of 4000; the other side uses base 1 and 4500, and only for a move or an
// empty action. Example: for the local side, r 6000 gives 5 (u_lucky); for the opponent, r -9000
// gives 4 (g_vunlucky).
int luckKind(int whichSide, const QString& action, int r)
{
    const bool local = whichSide == 0;
    if (!local && action != gnuaction::move && !action.isEmpty())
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

// Gives an empty name outside 1..8, so playLuckWav plays nothing.
QString luckFolder(int kind)
{
    return kind >= 1 && kind <= 8 ? luckFolders[kind - 1] : QString();
}

// Writes up to four from-to pairs of an engine move list, stopping at a negative from or at
// endOfList. Engine index p becomes point p+1 for the local side and 24-p for the opponent.
// Example: pairs (23,20) and (12,7) with localOnRoll give "24-21  13-8  ", and pairs is set to 2.
QString moveText(const int32_t* bestMove, bool localOnRoll, int* pairs)
{
    QString text;
    int n = 0;
    auto point = [&](int32_t p) { return QString::number(localOnRoll ? p + 1 : 24 - p); };
    for (int i = 0; i < 4; ++i) {
        const int32_t from = bestMove[2 * i];
        const int32_t to = bestMove[2 * i + 1];
        if (from < 0 || to == endOfList)
            break;
        text += (from == bar ? QStringLiteral("bar") : point(from)) + QLatin1Char('-')
            + (to == off ? QStringLiteral("off") : point(to)) + QStringLiteral("  ");
        ++n;
    }
    if (pairs)
        *pairs = n;
    return text;
}

// uniform_ draws a double in [0, 1) from Qt's global generator; it picks the resignation phrases
// and the luck sounds.
GnuVB::GnuVB(Engine& engine, GameState& state, const Settings& settings, GnuVbUi& ui, QString programDir)
    : engine_(engine), state_(state), settings_(settings), ui_(ui), programDir_(std::move(programDir)),
      uniform_([] { return QRandomGenerator::global()->generateDouble(); })
{
}

// Resets the stored request fields to a centred cube, no match and zero scores, then initialises
// the engine. If the engine throws, it returns false and copies the engine's text into error when
// one is given; the wait cursor is cleared either way.
bool GnuVB::initialize(QString* error)
{
    ui_.setWaitCursor(true);
    ui_.processEvents();
    cubeValue_ = 1;
    cubeOwner_ = 0;
    onMove_ = 0;
    matchLength_ = 0;
    score_[0] = score_[1] = 0;
    crawford_ = jacoby_ = beaver_ = 0;
    plies_ = 0;
    cubeful_ = 0;
    bool ok = true;
    try {
        engine_.vbEvalInitialise();
        engine_.vbSetEvalContext(1, ctxA, ctxB, ctxC, 0);
        engine_.vbSetCubeInfo(1, 0, 0, 0, score_, 0, 0, 0);
        // Set only after the engine came up.
        state_.isBot = true;
    } catch (const EngineError& e) {
        ok = false;
        if (error)
            *error = e.text;
    }
    ui_.setWaitCursor(false);
    return ok;
}

// Stores what the resign and move branches pass to vbSetCubeInfo, always with the side on roll at
// index 1.
void GnuVB::setRequestState(int cubeValue, int matchLength, int crawford, int jacoby, int beaver, int plies,
                            int whichSide, int score1, int score2)
{
    cubeful_ = 1;
    onMove_ = onMoveSide;
    cubeValue_ = cubeValue;
    matchLength_ = matchLength;
    crawford_ = crawford;
    jacoby_ = jacoby;
    beaver_ = beaver;
    plies_ = plies;
    // The real owner: centred, the side on roll (index 1) or the other side (0).
    const bool localOnRoll = whichSide == 0;
    // An owner of -1 means centred. Example: with the cube at 2 and the local side on roll and
    // owning it, the owner is 1; with the opponent on roll while the local side owns it, the owner
    // is 0.
    if (cubeValue <= 1)
        cubeOwner_ = -1;
    else
        cubeOwner_ = state_.blackOwnsCube == localOnRoll ? onMoveSide : 1 - onMoveSide;
    // score1 is the local side's score, so it goes to index 1 only while the local side is on
    // roll.
    score_[0] = localOnRoll ? score2 : score1;
    score_[1] = localOnRoll ? score1 : score2;
}

void GnuVB::showChances()
{
    ui_.showWinChances(winChanceText(output_[1]), winChanceText(engineout::Certain - output_[1]));
}

// Returns the move text, cube verdict or resignation text for the action, or empty. The position
// puts the local side on roll when whichSide is 0. The result is also empty when a side has no
// checkers left or when the engine throws, except that a failed move request with dice falls back
// to vbFindPubevalMove.
QString GnuVB::getCubeActionBestMove(int whichSide, int cubeValue, int matchLength, int score1, int score2,
                                     int crawford, int jacoby, int beaver, int die1, int die2,
                                     const QString& action, int plies)
{
    ui_.processEvents();
    ui_.setWaitCursor(true);
    state_.bestMoveOpp.clear();
    state_.bestMovePlayer.clear();
    // Cleared so that a branch which evaluates nothing leaves no old chances behind.
    std::fill(output_, output_ + 12, 0);
    setRequestState(cubeValue, matchLength, crawford, jacoby, beaver, plies, whichSide, score1, score2);
    position_ = fillEnginePosition(state_.engineBoard, whichSide == 0);
    QString result;
    if (gameFinished(position_)) {
        // A side has borne off everything: the game is decided, nothing to ask.
        ui_.setWaitCursor(false);
        return result;
    }
    try {
        result = runAction(whichSide, cubeValue, matchLength, score1, crawford, die1, die2, action, plies);
    } catch (const EngineError& e) {
        ui_.showMessage(errorInGetCubAction + e.text);
        if (action == gnuaction::move && die1 > 0) {
            // The game must go on: our own generator's first play stands in.
            int32_t fallback[engineout::Size];
            // If this second finder also throws, the failure is only logged and the result stays
            // empty.
            try {
                engine_.vbFindPubevalMove(die1, die2, position_.data(), fallback);
                int pairs = 0;
                result = moveText(fallback, state_.ismyTurn, &pairs);
                if (!state_.ismyTurn)
                    state_.legalMoveCtr += pairs;
            } catch (const EngineError& bad) {
                qCWarning(lcGame) << "no fallback move:" << bad.text;
            }
        }
    }
    ui_.setWaitCursor(false);
    return result;
}

QString GnuVB::runAction(int whichSide, int cubeValue, int matchLength, int score1, int crawford, int die1, int die2,
                         const QString& action, int plies)
{
    // gwc shows the chances and falls through; no later branch matches it.
    if (action == gnuaction::gwc) {
        engine_.vbEvaluatePosition(position_.data(), output_);
        showChances();
    }
    // Luck is judged for every roll with both dice outside self play, but a sound plays only with
    // talking wavs on and a nonzero kind.
    if (die1 > 0 && die2 > 0 && !state_.selfPlay) {
        const int32_t r = engine_.vbLuckAnalysis(position_.data(), die1, die2, 0);
        if (settings_.prfTalkingWavs)
            if (const int kind = luckKind(whichSide, action, r))
                playLuckWav(kind);
    }
    if (action == gnuaction::resign) {
        // Resign takes the cube fields stored by setRequestState, not this method's arguments.
        engine_.vbSetCubeInfo(cubeValue_, cubeOwner_, onMove_, matchLength_, score_, crawford_, jacoby_, beaver_);
        engine_.vbSetEvalContext(0, ctxA, ctxB, ctxC, 1);
        engine_.vbEvaluatePosition(position_.data(), output_);
        // Only whichSide 0 goes on to show its chances and possibly resign.
        if (whichSide != 0)
            return {};
        showChances();
        // Nothing is offered unless output_[1] is within 1 of Certain.
        if (output_[1] < engineout::Certain - 1)
            return {};
        if (cubeValue + score1 >= matchLength) {
            // Example: a uniform_ of 0.95 gives 6.65, so phrase 6; the clamp keeps the index in
            // 0..6.
            const int pick = std::clamp(static_cast<int>(7 * uniform_()), 0, 6);
            ui_.showMessage(matchResignPhrases[pick]);
            return resignNormal;
        }
        // A normal resignation when output_[2] and output_[3] are both 0; a gammon when output_[3]
        // is 0 and output_[2] is within 1 of Certain; otherwise none.
        if (output_[2] == 0 && output_[3] == 0) {
            if (!state_.selfPlay)
                ui_.showMessage(resignsNormalText);
            return resignNormal;
        }
        if (output_[3] == 0 && output_[2] >= engineout::Certain - 1) {
            if (!state_.selfPlay)
                ui_.showMessage(resignsGammonText);
            return resignGammon;
        }
        return {};
    }
    if (action == gnuaction::cube) {
        // With the cube disabled in settings, no verdict at all comes back, not even NO DOUBLE.
        if (settings_.prfDisableCube)
            return {};
        // Cube value, length and crawford come from the arguments here; owner, jacoby and beaver
        // come from setRequestState.
        engine_.vbSetCubeInfo(cubeValue, cubeOwner_, onMoveSide, matchLength, score_, crawford, jacoby_, beaver_);
        engine_.vbSetEvalContext(0, ctxA, ctxB, ctxC, 1);
        engine_.vbEvaluatePositionCubeful(position_.data(), output_, 0);
        QString verdict;
        if (output_[0] == engineout::Double)
            verdict = output_[1] == engineout::Take ? gnuverdict::doubleTake : gnuverdict::doublePass;
        else if (output_[0] == engineout::TooGood)
            verdict = gnuverdict::tooGood;
        else
            verdict = gnuverdict::noDouble;
        if (whichSide == 1 && output_[0] == engineout::Double)
            state_.ismyTurn = false;
        return verdict;
    }
    if (action == gnuaction::move) {
        engine_.vbSetCubeInfo(cubeValue_, cubeOwner_, onMove_, matchLength_, score_, crawford_, jacoby_, beaver_);
        engine_.vbSetEvalContext(plies, ctxA, ctxB, ctxC, 1);
        std::fill(bestMove_, bestMove_ + engineout::Size, 0);
        lastBestMove_ = engine_.vbFindBestMove(bestMove_, die1, die2, position_.data());
        int pairs = 0;
        // The numbering follows ismyTurn rather than whichSide; on the opponent's turn, the move's
        // pair count is added to legalMoveCtr.
        const QString text = moveText(bestMove_, state_.ismyTurn, &pairs);
        if (!state_.ismyTurn)
            state_.legalMoveCtr += pairs;
        return text;
    }
    return {};
}

void GnuVB::playLuckWav(int kind)
{
    const QString folder = luckFolder(kind);
    if (folder.isEmpty())
        return;
    // A missing or empty folder plays nothing.
    const QDir dir(programDir_ + QLatin1Char('/') + talkingWavsFolder + QLatin1Char('/') + folder);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name);
    if (files.isEmpty())
        return;
    // Example: with 5 files and a uniform_ of 0.99 the product is 4.95, so the fifth file by name
    // plays.
    const int pick = std::clamp(static_cast<int>(files.size() * uniform_()), 0, static_cast<int>(files.size()) - 1);
    ui_.playTalkingSound(dir.filePath(files[pick]));
}
