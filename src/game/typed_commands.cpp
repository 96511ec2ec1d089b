#include "game/typed_commands.h"
#include "game/captions.h"
#include "game/match_play.h"
#include "game/resign_texts.h"
#include "game/side_names.h"
#include <QRegularExpression>

namespace {

const QString kNoServer = QStringLiteral("Not connected to a server: \"%1\" went nowhere.");
const QString kOfflineCommands =
    QStringLiteral(" Against GnuBG type move, roll, double, accept, reject or resign n, g or b.");
const QString kNoOfflineGame =
    QStringLiteral("No game against GnuBG runs (Game menu, Play offline): \"%1\" went nowhere.");
const QString kNotYourTurn = QStringLiteral("It is GnuBG's turn: \"%1\" went nowhere.");
const QString kRollFirst = QStringLiteral("Roll first: type roll.");
const QString kRolledAlready = QStringLiteral("You have rolled: type your move, such as move 13-9 13-11.");
const QString kAnswerDouble = QStringLiteral("GnuBG has doubled: type accept or reject.");
const QString kNoDouble = QStringLiteral("GnuBG has not doubled: there is nothing to accept or reject.");
const QString kNoCube = QStringLiteral("You cannot double now: GnuBG owns the cube.");
const QString kNoDoublingGame = QStringLiteral("There is no doubling in this game.");
const QString kTypeMoves = QStringLiteral("Type the checkers to move, such as move 13-9 13-11, bar-22 or 3-off.");
const QString kNotAMove = QStringLiteral("\"%1\" is no move: type moves such as 13-9, bar-22 or 3-off.");
const QString kIllegalMove = QStringLiteral("%1 cannot be played with %2 and %3.");
const QString kCheckersToMove = QStringLiteral("Your roll moves %1 checkers and the line moves %2: type them all.");
const QString kResignHow = QStringLiteral("Type resign n (normal), resign g (gammon) or resign b (backgammon).");

// One step of a typed move in the local side's numbering, 24 down to 1 ("bar" 25,
// "off" 0), as the model's places (checkers.h); nothing for any other text. On a
// mirrored board (the server's numbering runs the other way) the points are read as
// the server counts them, as the board's own moves are written.
std::optional<TurnMove> readStep(const QString& step, bool mirrored = false)
{
    static const QRegularExpression form(QStringLiteral("^(bar|b|\\d{1,2})[-/](off|o|\\d{1,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = form.match(step);
    if (!m.hasMatch())
        return std::nullopt;
    const QString from = m.captured(1).toLower();
    const QString to = m.captured(2).toLower();
    int f = from.startsWith(u'b') ? 25 : from.toInt();
    int t = to.startsWith(u'o') ? 0 : to.toInt();
    if (mirrored) {
        if (f >= 1 && f <= 24)
            f = 25 - f;
        if (t >= 1 && t <= 24)
            t = 25 - t;
    }
    if (f < 1 || f > 25 || t < 0 || t > 24 || t >= f)
        return std::nullopt;
    return TurnMove{f == 25 ? place::BlackBar : f, t == 0 ? place::BlackTray : t};
}

} // namespace

void TypedCommands::tell(const QString& text)
{
    emit ctx_.events.serverPaneLine(text);
    showStatus(ctx_.gs.facts, ctx_.events, text);
}

bool TypedCommands::gameRuns(const QString& line)
{
    const GameState& gs = ctx_.gs;
    if (gs.isBot && gs.isPlaying)
        return true;
    tell(kNoOfflineGame.arg(line));
    return false;
}

bool TypedCommands::play(const QString& typed)
{
    const QString line = typed.simplified();
    if (ctx_.server.isConnected())
        return !line.isEmpty() && playOnline(line);
    if (line.isEmpty())
        return true;
    const QStringList words = line.split(u' ');
    const QString command = words.front().toLower();
    if (command == u"move" || command == u"m") {
        if (gameRuns(line))
            move(words.mid(1), line);
    } else if (command == u"roll") {
        if (gameRuns(line))
            roll();
    } else if (command == u"double") {
        if (gameRuns(line))
            cubeAction();
    } else if (command == u"accept" || command == u"reject") {
        if (gameRuns(line))
            answerDouble(command == u"accept");
    } else if (command == u"resign") {
        if (gameRuns(line))
            resign(words.mid(1));
    } else {
        tell(kNoServer.arg(line) + (ctx_.gs.isBot && ctx_.gs.isPlaying ? kOfflineCommands : QString()));
    }
    return true;
}

bool TypedCommands::playOnline(const QString& line)
{
    // Only the player's own move in his turn is the game's: entered and committed as on
    // the board, it is logged and sent as the board's move is. Every other line, and a
    // move the client cannot read, goes to the server as typed, which answers it.
    const QStringList words = line.split(u' ');
    const QString command = words.front().toLower();
    const GameState& gs = ctx_.gs;
    if ((command != u"move" && command != u"m") || words.size() < 2)
        return false;
    if (gs.isBot || !gs.isPlaying || gs.facts.player1 != sidename::you || !gs.ismyTurn || gs.isDoubled
        || gs.die1 == 0 || gs.die2 == 0)
        return false;
    QList<TurnMove> moves;
    for (const QString& step : words.mid(1)) {
        const std::optional<TurnMove> m = readStep(step, gs.reversedBoard);
        if (!m)
            return false;
        moves << *m;
    }
    enter(moves, words.mid(1));
    return true;
}

void TypedCommands::move(const QStringList& steps, const QString& line)
{
    GameState& gs = ctx_.gs;
    if (gs.isDoubled) {
        tell(kAnswerDouble);
        return;
    }
    if (!gs.ismyTurn || gs.gameOver) {
        tell(kNotYourTurn.arg(line));
        return;
    }
    if (gs.die1 == 0 || gs.die2 == 0) {
        tell(kRollFirst);
        return;
    }
    if (steps.isEmpty() && gs.legalMoveCtr != 0) {
        tell(kTypeMoves);
        return;
    }
    QList<TurnMove> moves;
    for (const QString& step : steps) {
        const std::optional<TurnMove> m = readStep(step);
        if (!m) {
            tell(kNotAMove.arg(step));
            return;
        }
        moves << *m;
    }
    enter(moves, steps);
}

void TypedCommands::enter(const QList<TurnMove>& moves, const QStringList& steps)
{
    GameState& gs = ctx_.gs;
    // From the turn's start, each step pressed on its checker as the mouse would: the
    // left button plays the larger die, the right the smaller.
    play_.undoMove();
    for (int i = 0; i < moves.size(); ++i) {
        const TurnMove& m = moves[i];
        const int from = m.from == place::BlackBar ? 25 : m.from;
        const int to = m.to == place::BlackTray ? 0 : m.to;
        BoardPress press;
        press.button = from - to == gs.die2 && gs.die1 != gs.die2 ? BoardPress::Right : BoardPress::Left;
        press.checkerPlaces = {m.from};
        const int before = gs.resetMoveEntry ? 0 : gs.movesMade;
        play_.press(press);
        if (gs.movesMade != before + 1 || gs.turnMoves[std::size_t(before)] != m) {
            play_.undoMove();
            tell(kIllegalMove.arg(steps[i]).arg(gs.die1).arg(gs.die2));
            return;
        }
    }
    if (gs.movesMade != gs.legalMoveCtr && gs.blackPips != 0) {
        const int entered = gs.movesMade;
        play_.undoMove();
        tell(kCheckersToMove.arg(gs.legalMoveCtr).arg(entered));
        return;
    }
    BoardPress commit;
    commit.onDice = true;
    play_.press(commit);
}

void TypedCommands::roll()
{
    GameState& gs = ctx_.gs;
    if (gs.isDoubled) {
        tell(kAnswerDouble);
        return;
    }
    if (gs.gameOver && !gs.isMatchOver) {
        // As the press on the dice after a game: the next game begins.
        ctx_.offline.showStartBoard();
        return;
    }
    if (!gs.ismyTurn || gs.gameOver) {
        tell(kNotYourTurn.arg(QStringLiteral("roll")));
        return;
    }
    if (gs.die1 > 0 || gs.die2 > 0) {
        tell(kRolledAlready);
        return;
    }
    play_.rollAction();
}

void TypedCommands::cubeAction()
{
    GameState& gs = ctx_.gs;
    if (gs.isDoubled) {
        tell(kAnswerDouble);
        return;
    }
    if (!gs.ismyTurn || gs.gameOver) {
        tell(kNotYourTurn.arg(QStringLiteral("double")));
        return;
    }
    if (gs.die1 > 0 || gs.die2 > 0 || gs.turnPhase != TurnPhase::Double) {
        tell(kRolledAlready);
        return;
    }
    if (noDoublingThisGame(gs, gs.facts)) {
        tell(kNoDoublingGame);
        return;
    }
    if (gs.theCubeVal > 1 && !gs.blackOwnsCube) {
        tell(kNoCube);
        return;
    }
    // The cube where it stands now, pressed as the mouse would (the preferences may
    // have disabled it, which the press says).
    BoardPress cube;
    cube.onCube = true;
    play_.press(cube);
}

void TypedCommands::answerDouble(bool take)
{
    if (!ctx_.gs.isDoubled) {
        tell(kNoDouble);
        return;
    }
    if (take)
        play_.accept();
    else
        play_.reject();
}

void TypedCommands::resign(const QStringList& words)
{
    const QString kind = words.size() == 1 ? words.front().toLower() : QString();
    const QString* command = nullptr;
    if (kind == u"n" || kind == u"normal")
        command = &resignNormal;
    else if (kind == u"g" || kind == u"gammon")
        command = &resignGammon;
    else if (kind == u"b" || kind == u"backgammon")
        command = &resignBackgammon;
    if (!command) {
        tell(kResignHow);
        return;
    }
    play_.offerResignation(*command);
}
