#include "session/output_filter.h"

#include "game/match.h"
#include "game/resign_texts.h"
#include "game/side_names.h"
#include "base/records.h"
#include "base/server_link.h"
#include "session/commands.h"
#include "session/event_delay.h"
#include "session/lobby.h"
#include "session/login_boxes.h"
#include "session/session_ui.h"
#include "base/reporter.h"
#include "game/game_ports.h"
#include "session/server_messages.h"
#include "session/server_names.h"
#include "session/session_flags.h"
#include "base/settings.h"
#include "base/server_pane_ui.h"

#include <QScopedValueRollback>
#include <array>
#include <exception>
#include <optional>
#include <utility>

namespace {

// Texts the filter shows or sends of its own.
const QString failurePrefix = QStringLiteral("Error in Fillter Output");
const QString youAreAway = QStringLiteral("You are away..");
const QString yourTurn = QStringLiteral("Its your turn to roll");
const QString nextGame = QStringLiteral("Starting the next game ...");
const QString guestNote = QStringLiteral(
    "If you are logging into FIBS  for the first time, please see the notes in help on how to create a username/password");
const QString blankPassword = QStringLiteral("Error with blank password");
const QString validating = QStringLiteral("Validating..");
const QString engineDoubles = QStringLiteral("GnuBG doubles. Press Accept or Reject");
const QString opponentResigns = QStringLiteral(" wants to resign, click accept or reject from toolbar..");
const QString clickAcceptReject = QStringLiteral(" Click Accept or Reject");
const QString resignWarning = QStringLiteral("Warning.. possible incorrect resign by opponent");
const QString welcome = QStringLiteral("Welcome to FIBS");

constexpr int doublePauseMs = 3000;
constexpr int dancePauseMs = 1500;
constexpr int boardStylePauseMs = 1000;
constexpr int highSavedCount = 8;
constexpr int lowRating = 1800;

// The text starts with the prefix followed by exactly this name ("Ann" does not
// match "Anne").
bool startsWithName(const QString& text, const QString& prefix, const QString& name)
{
    if (name.isEmpty() || !text.startsWith(prefix + name))
        return false;
    const qsizetype end = prefix.size() + name.size();
    if (end == text.size())
        return true;
    const QChar next = text.at(end);
    return !next.isLetterOrNumber() && next != QLatin1Char('_') && next != QLatin1Char('-');
}

// "bob starts watching you." and the like: the watcher and the notice, shown whole.
TalkLine watcherNotice(const FilterLine& l)
{
    TalkLine notice;
    notice.kind = TalkLine::Kind::WatcherNotice;
    notice.speaker = l.t(1);
    notice.text = l.text;
    notice.line = l.text;
    return notice;
}

// A game's winner and points, as the line that ends the game tells them:
//   "You win the game and get 1 point. Congratulations!", "bob wins the game and gets 2 points. Sorry."
//   "You accept and win 2 points.", "bob accepts and wins 2 points." (a resignation taken)
//   "bob gives up. You win 1 point.", "You give up. bob wins 1 point." (a double passed)
struct PointsWon {
    QString winner;
    int points = 0;
};

std::optional<PointsWon> pointsWonOf(const FilterLine& l)
{
    const auto is = [&l](int i, const char* one, const char* other) {
        return l.t(i) == QLatin1String(one) || l.t(i) == QLatin1String(other);
    };
    struct Form {
        int winner;
        int points;
    };
    std::optional<Form> form;
    if (is(2, "win", "wins") && l.t(3) == QLatin1String("the") && l.t(4) == QLatin1String("game")
        && l.t(5) == QLatin1String("and") && is(6, "get", "gets"))
        form = Form{1, 7};
    else if (is(2, "accept", "accepts") && l.t(3) == QLatin1String("and") && is(4, "win", "wins"))
        form = Form{1, 5};
    else if (is(2, "give", "gives") && l.t(3) == QLatin1String("up.") && is(5, "win", "wins"))
        form = Form{4, 6};
    if (!form || !l.t(form->points + 1).startsWith(QLatin1String("point")))
        return std::nullopt;
    bool ok = false;
    const int points = l.t(form->points).toInt(&ok);
    if (!ok || points < 1)
        return std::nullopt;
    return PointsWon{l.t(form->winner), points};
}

// The final score of "You win the 3 point match 3-0 ." or "bob wins the 3 point match 3-1 .",
// the winner's first.
std::optional<std::pair<int, int>> finalScoreOf(const FilterLine& l)
{
    const QStringList scores = l.t(7).split(QLatin1Char('-'));
    if (scores.size() != 2)
        return std::nullopt;
    bool winnerOk = false;
    bool loserOk = false;
    const int winner = scores[0].toInt(&winnerOk);
    const int loser = scores[1].toInt(&loserOk);
    if (!winnerOk || !loserOk || winner < 0 || loser < 0)
        return std::nullopt;
    return std::pair{winner, loser};
}

QString joinTokens(const FilterLine& l, std::initializer_list<int> which)
{
    QStringList parts;
    for (int i : which)
        parts << l.t(i);
    return parts.join(QLatin1Char(' '));
}

} // namespace

FilterLine::FilterLine(const ServerLine& line)
    : text(line.text()), tokens(line.filterTokens()), n(int(tokens.size()))
{
}

QString FilterLine::t(int i) const
{
    return i >= 1 && i <= n ? tokens.at(i - 1) : QString();
}

OutputFilter::OutputFilter(OutputFilterParts parts)
    : parts_(std::move(parts))
{
}

void OutputFilter::connectionOpened()
{
    loginAnswered_ = false;
    parts_.flags.readyToggleAwaited = false;
}

void OutputFilter::processOutput(const ServerLine& line)
{
    pending_.push_back(line);
    if (busy_)
        return; // the running call handles it after the current line
    const QScopedValueRollback busy(busy_, true);
    while (!pending_.empty()) {
        const ServerLine next = pending_.front();
        pending_.pop_front();
        filterLine(next);
    }
}

void OutputFilter::filterLine(const ServerLine& cut)
{
    const FilterLine l(cut);
    const QString& line = l.text;
    try {
        for (const Row& row : rows())
            if (row.when(*this, l))
                row.react(*this, l);
        if (parts_.settings.prfFullScreen)
            parts_.window.setFullScreenStatus(line);
        parts_.terminal.showTerminal(line);
    } catch (const std::exception& e) {
        parts_.terminal.showTerminal(failurePrefix + line + QLatin1Char('-') + QString::fromLocal8Bit(e.what()));
    }
}

void OutputFilter::sendWhenConnected(const QString& text)
{
    parts_.server.sendLine(text);
}

void OutputFilter::sound(const QString& wav, bool enabled)
{
    if (!parts_.settings.prfDisableSounds && enabled)
        parts_.sounds.playWav(wav);
}

void OutputFilter::setStatus(const QString& text)
{
    parts_.game.showStatus(text);
}

void OutputFilter::message(const QString& text)
{
    parts_.reporter.message(text);
}

bool OutputFilter::isLocal(const QString& name) const
{
    return name == parts_.game.state().facts.player1;
}

bool OutputFilter::isOpponent(const QString& name) const
{
    return name == parts_.game.state().facts.player2;
}

bool OutputFilter::userPlays() const
{
    return (parts_.flags.isOnline || parts_.game.state().isBot) && parts_.game.state().facts.player1 == sidename::you;
}

std::span<const OutputFilter::Row> OutputFilter::rows()
{
    using F = const OutputFilter&;
    using M = OutputFilter&;
    using L = const FilterLine&;
    static const std::array<Row, 47> table{{
        {[](F, L l) { return l.text == QLatin1String("** You did already roll the dice."); },
         [](M f, L) { f.parts_.game.myTurnToRoll(); }},
        {[](F, L l) { return l.n == 5 && l.t(2) == QLatin1String("has") && l.t(4) == QLatin1String("saved"); },
         [](M f, L l) { f.savedCount(l); }},
        {[](F, L l) { return l.text.contains(QLatin1String("is playing with")); },
         [](M f, L l) { f.parts_.lobby.setPlayerListTip(l.text); }},
        {[](F, L l) { return l.text.contains(QLatin1String("** There is no one called")); },
         [](M f, L) { f.parts_.lobby.refreshPlayerList(); }},
        {[](F, L l) { return l.text.contains(QLatin1String("wanted to resign")); },
         [](M f, L l) {
             f.parts_.game.startStatusBlink();
             f.setStatus(l.text);
         }},
        {[](F, L l) { return l.text.contains(QLatin1String("didn't double or resign")); },
         [](M f, L) {
             f.parts_.game.undoMove();
             f.sendWhenConnected(command_text::board);
         }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You gag ")); },
         [](M f, L l) { f.message(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You ungag ")); },
         [](M f, L l) { f.message(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("** Will send rawboards after rolling")); },
         [](M f, L) { f.parts_.settings.prfFirstTimer = false; }},
        {[](F, L l) { return l.text.contains(QLatin1String("O |")); }, // the server draws boards as text
         [](M f, L) {
             if (!f.parts_.server.isConnected())
                 return;
             f.parts_.server.sendLine(command_text::setBoardstyle3);
             f.parts_.delay.delayMs(boardStylePauseMs);
             f.sendWhenConnected(command_text::board);
         }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("is already playing")); },
         [](M f, L) { f.parts_.lobby.refreshPlayerList(); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You're away")); },
         [](M f, L) {
             f.parts_.flags.isAway = true;
             f.message(youAreAway);
         }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("** You're not away")); },
         [](M f, L) { f.parts_.flags.isAway = false; }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("Welcome back")); },
         [](M f, L) { f.parts_.flags.isAway = false; }},
        {[](F, L l) { return l.text == QLatin1String("** You're now ready to invite or join someone."); },
         [](M f, L l) {
             f.setStatus(l.text);
             f.parts_.window.showReady(true);
             f.parts_.flags.isReady = true;
             f.parts_.flags.readyToggleAwaited = false;
         }},
        {[](F, L l) { return l.text == QLatin1String("** You're now refusing to play with someone."); },
         [](M f, L l) {
             f.setStatus(l.text);
             f.parts_.window.showReady(false);
             f.parts_.flags.isReady = false;
             f.parts_.flags.readyToggleAwaited = false;
         }},
        {[](F, L l) { return l.text == QLatin1String("** You won't be asked if you want to double."); },
         [](M f, L) {
             f.parts_.game.doubleAnswered(false);
             f.parts_.game.showAutoRollPicture(false);
         }},
        {[](F, L l) { return l.text == QLatin1String("** You will be asked if you want to double."); },
         [](M f, L) {
             f.parts_.game.doubleAnswered(true);
             f.parts_.game.showAutoRollPicture(true);
         }},
        {[](F, L l) { return l.n > 1 && l.t(1) == QLatin1String("Starting"); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F, L l) { return l.text.contains(QLatin1String("** Will use automatic greedy bearoffs")); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F, L l) { return l.text.contains(QLatin1String("** Won't use automatic greedy bearoffs")); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("** You must give")); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F f, L l) {
             return startsWithName(l.text, QStringLiteral("points for "), f.parts_.login.sessionUserName());
         },
         [](M f, L) { f.parts_.commands.refreshBoard(); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You did already roll the dice")); },
         [](M f, L) { f.parts_.commands.refreshBoard(); }},
        {[](F f, L l) { return startsWithName(l.text, QStringLiteral("turn: "), f.parts_.login.sessionUserName()); },
         [](M f, L) { f.setStatus(yourTurn); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("WARNING:")); },
         [](M f, L) { f.parts_.lobby.markResumeOnly(); }},
        {[](F, L l) { return l.text.contains(QLatin1String("The game was saved")); },
         [](M f, L l) { f.savedGame(l); }},
        {[](F f, L l) { return f.parts_.flags.isOnline && l.text.contains(QLatin1String("roll or double")); },
         [](M f, L l) {
             f.setStatus(l.text);
             f.parts_.game.startStatusBlink();
             f.parts_.game.askToDouble(true);
             // Said to the user of his own match, whatever the board has shown yet.
             if (f.parts_.game.state().isPlaying)
                 f.parts_.game.rollOrDoubleAsked();
         }},
        {[](F, L l) { return l.text.contains(QLatin1String("Type 'join' if you want to play")); },
         [](M f, L) {
             f.setStatus(nextGame);
             if (!f.parts_.server.isConnected())
                 return;
             f.parts_.server.sendLine(command_text::join);
             f.parts_.game.askToDouble(true);
             f.parts_.game.showAutoRollPicture(true);
         }},
        {[](F f, L) {
             const QString name = f.parts_.login.userNameBox();
             return name == QLatin1String("guest") || name == QLatin1String("Guest");
         },
         [](M f, L) {
             // Once a run: the note is enough to explain why the prompt stays unanswered.
             if (!f.isGuestWarned_)
                 f.message(guestNote);
             f.isGuestWarned_ = true;
         }},
        {[](F f, L l) {
             // Only the server's prompt itself, once per connection: a later line that
             // happens to begin with "login" never gets the password.
             return l.text.trimmed() == QLatin1String("login:") && !f.isGuestWarned_ && !f.loginAnswered_
                 && f.parts_.server.isConnected();
         },
         [](M f, L) {
             f.parts_.login.loginPromptCame();
             f.login();
         }},
        {[](F, L l) { return l.n > 1 && (l.t(2) == QLatin1String("doubles.") || l.t(2) == QLatin1String("double.")); },
         [](M f, L l) { f.doubled(l); }},
        {[](F, L l) { return l.n > 2 && l.t(2) == QLatin1String("can't") && l.t(3) == QLatin1String("move."); },
         [](M f, L l) { f.dance(l); }},
        {[](F, L l) {
             return l.n > 8
                 && ((l.t(2) == QLatin1String("wants") && l.t(3) == QLatin1String("to")
                      && l.t(4) == QLatin1String("resign."))
                     || (l.t(3) == QLatin1String("wanted") && l.t(4) == QLatin1String("to")
                         && l.t(5) == QLatin1String("resign.")));
         },
         [](M f, L l) { f.resignOffer(l); }},
        {[](F f, L l) {
             return !f.parts_.game.state().isBot && l.n > 5 && f.isLocal(l.t(1))
                 && (l.t(2) == QLatin1String("wins") || l.t(2) == QLatin1String("win"));
         },
         [](M f, L l) {
             f.setStatus(l.text);
             f.parts_.game.winnerBlack();
         }},
        {[](F f, L l) {
             return !f.parts_.game.state().isBot && l.n > 5 && f.isOpponent(l.t(1)) && l.t(2) == QLatin1String("wins");
         },
         [](M f, L l) {
             f.setStatus(l.text);
             f.parts_.game.winnerWhite();
         }},
        {[](F f, L l) {
             return f.userPlays() && l.n > 6 && f.isLocal(l.t(1)) && l.t(2) == QLatin1String("win")
                 && l.t(6) == QLatin1String("match");
         },
         [](M f, L) { f.matchEnd(true); }},
        {[](F f, L l) {
             return f.userPlays() && l.n > 6 && f.isOpponent(l.t(1)) && l.t(2) == QLatin1String("wins")
                 && l.t(6) == QLatin1String("match");
         },
         [](M f, L) { f.matchEnd(false); }},
        // The points of a game and the final score of a match reach the scores at once: a
        // match's last game is followed by no board line that would bring them.
        {[](F f, L l) { return !f.parts_.game.state().isBot && (f.isLocal(l.t(1)) || f.isOpponent(l.t(1))); },
         [](M f, L l) {
             if (const auto won = pointsWonOf(l); won && (f.isLocal(won->winner) || f.isOpponent(won->winner)))
                 f.parts_.game.gameWonBy(f.isLocal(won->winner), won->points);
         }},
        {[](F f, L l) {
             return !f.parts_.game.state().isBot && l.n > 6 && (f.isLocal(l.t(1)) || f.isOpponent(l.t(1)))
                 && (l.t(2) == QLatin1String("win") || l.t(2) == QLatin1String("wins"))
                 && l.t(5) == QLatin1String("point") && l.t(6) == QLatin1String("match");
         },
         [](M f, L l) {
             if (const auto score = finalScoreOf(l))
                 f.parts_.game.matchWonBy(f.isLocal(l.t(1)), score->first, score->second);
         }},
        {[](F, L l) { return l.n == 3 && l.t(1) == QLatin1String("Information"); },
         [](M f, L l) { f.whoisName_ = l.t(3); }},
        {[](F, L l) { return l.text.contains(QLatin1String("Experience:")) && l.text.contains(QLatin1String("Rating:")); },
         [](M f, L l) {
             f.setStatus(l.text);
             if (l.n == 4)
                 f.parts_.lobby.showWhoisFacts(f.whoisName_, l.t(2), l.t(4));
         }},
        {[](F, L l) {
             return l.n > 4 && l.t(2) == QLatin1String("wants") && l.t(3) == QLatin1String("to")
                 && l.t(4) == QLatin1String("play");
         },
         [](M f, L l) { f.invitation(l, false); }},
        {[](F, L l) {
             return l.n > 4 && l.t(2) == QLatin1String("wants") && l.t(3) == QLatin1String("to")
                 && l.t(4) == QLatin1String("resume");
         },
         [](M f, L l) { f.invitation(l, true); }},
        // FIBS says "You're now watching erin.", other servers "You are now watching erin.".
        {[](F, L l) {
             return (l.n > 2 && l.t(2) == QLatin1String("now") && l.t(3) == QLatin1String("watching"))
                 || (l.n > 3 && l.t(1) == QLatin1String("You") && l.t(2) == QLatin1String("are")
                     && l.t(3) == QLatin1String("now") && l.t(4) == QLatin1String("watching"));
         },
         [](M f, L l) {
             f.setStatus(l.text);
             f.parts_.game.startWatching();
             f.parts_.lobby.showPlayerLists(false);
             f.parts_.lobby.startWatchTimer();
         }},
        {[](F f, L l) {
             const QString t2 = l.t(2);
             return l.n > 3
                 && (t2 == QLatin1String("starts") || t2 == QLatin1String("is") || t2 == QLatin1String("stops"))
                 && l.t(3) == QLatin1String("watching");
         },
         [](M f, L l) { f.parts_.lobby.showTalk(watcherNotice(l)); }},
        {[](F f, L l) { return f.parts_.flags.firstPass && l.text.startsWith(QLatin1String("** Last login:")); },
         [](M f, L) {
             f.setStatus(welcome);
             f.parts_.flags.firstPass = false;
         }},
    }};
    return table;
}

void OutputFilter::login()
{
    const QString password = parts_.login.passwordBox();
    if (password.isEmpty()) {
        message(blankPassword);
        parts_.settings.prfConnectAuto = false;
        return;
    }
    parts_.server.sendLineUnchecked(QStringLiteral("login Brenvoke") + parts_.versionText + QStringLiteral(" 1008 ")
                                + parts_.login.userNameBox() + QLatin1Char(' ') + password);
    parts_.login.passwordSent();
    loginAnswered_ = true;
    parts_.login.setCaption(validating);
}

void OutputFilter::savedCount(const FilterLine& l)
{
    const QString count = l.t(3) == QLatin1String("no") ? QStringLiteral("0") : l.t(3);
    bool highlight = false;
    bool countOk = false;
    const int saved = count.toInt(&countOk);
    if (countOk && saved > highSavedCount) {
        // A rating that does not read as one (an empty label, or what a "Rating:" line
        // put there: "inf", "1e15") leaves the colours.
        const std::optional<double> rating = readRating(parts_.lobby.invitationRating(l.t(1)).value_or(QString()));
        highlight = rating && qRound(*rating) < lowRating;
    }
    parts_.lobby.showSavedCount(l.t(1), count, highlight);
}

void OutputFilter::savedGame(const FilterLine& l)
{
    setStatus(l.text);
    parts_.game.matchSaved();
    if (parts_.settings.prfToggleReady && parts_.flags.isReady)
        parts_.server.toggleReady();
    sound(QStringLiteral("dropped"), parts_.settings.prfSDropped);
    parts_.records.saveDropped();
}

void OutputFilter::doubled(const FilterLine& l)
{
    if (l.t(2) == QLatin1String("doubles."))
        parts_.game.doubleOffered();
    setStatus(parts_.game.state().isBot ? engineDoubles : l.text);
    if (parts_.game.state().isPlaying)
        parts_.game.enableDoubleAnswers();
    parts_.game.cubeDoubled(isLocal(l.t(1)));
    sound(QStringLiteral("ding"), parts_.settings.prfSDouble);
    // A replay running on by itself stops a moment at each double.
    if (!parts_.flags.isOnline && !parts_.game.state().replayStepping && !parts_.game.state().isBot)
        parts_.delay.delayMs(doublePauseMs);
}

void OutputFilter::dance(const FilterLine& l)
{
    sound(QStringLiteral("dance"), parts_.settings.prfSDance);
    setStatus(l.text);
    parts_.delay.delayMs(dancePauseMs);
    if (isLocal(l.t(1)))
        parts_.game.danced(true);
    if (isOpponent(l.t(1)))
        parts_.game.danced(false);
}

void OutputFilter::resignOffer(const FilterLine& l)
{
    sound(QStringLiteral("ding"), parts_.settings.prfSDouble);
    parts_.game.enableDoubleAnswers();
    const QString offer = joinTokens(l, {1, 2, 3, 4, 8, 9}) + QLatin1Char('.');
    if (!(parts_.game.state().isPlaying && parts_.flags.isOnline)) {
        setStatus(offer);
        return;
    }
    const QString text = l.t(3) == QLatin1String("wanted") ? parts_.game.state().facts.player2 + opponentResigns
                                                           : offer + clickAcceptReject;
    // Warn when fewer points are offered than a gammon or backgammon the opponent's
    // position would give, unless a single game already decides the match. Counted in
    // 64 bits: the offered points are the server's text, and no sum of them, the score
    // and the cube may overflow.
    bool ok = false;
    const qint64 points = l.t(8).toLongLong(&ok);
    const GameState& gs = parts_.game.state();
    const qint64 cube = gs.theCubeVal;
    if (gs.thematchlength > 1 && ok && gs.theMatchscore1 + cube < gs.thematchlength && points < gs.thematchlength) {
        const QString type = parts_.game.getResignType(1);
        if ((points < 2 * cube && type == resignGammon) || (points < 3 * cube && type == resignBackgammon))
            message(resignWarning);
    }
    parts_.game.startStatusBlink();
    setStatus(text);
}

void OutputFilter::matchEnd(bool won)
{
    if (won)
        sound(QStringLiteral("won"), parts_.settings.prfSWon);
    else
        sound(QStringLiteral("lost"), parts_.settings.prfSLost);
    parts_.game.matchEnded();
    if (!parts_.settings.prfSaveAll)
        return;
    // The opponent's name becomes part of a file name; anything but a plain name
    // leaves the default.
    const QString opponent = parts_.game.state().facts.player2;
    parts_.flags.initFileName = isServerName(opponent) ? opponent : QString();
    parts_.flags.saveAutoFlag = true;
    if (parts_.game.state().isBot)
        parts_.records.saveAuto();
}

void OutputFilter::invitation(const FilterLine& l, bool resume)
{
    const QString name = l.t(1);
    if (parts_.lobby.isGagged(name))
        return;
    if (!parts_.settings.prfDisableSounds)
        parts_.sounds.playWav(QStringLiteral("bell"));
    Invitation inv;
    inv.name = name;
    parts_.game.pickPlayer(name);
    if (resume) {
        inv.kind = Invitation::Kind::Resume;
        parts_.lobby.openInvitation(inv);
        // The name reaches a file name of the records.
        if (isServerName(name))
            parts_.records.loadDropped(name);
        return;
    }
    if (const auto facts = parts_.lobby.findPlayer(name)) {
        inv.rating = facts->rating;
        inv.experience = facts->experience;
        inv.client = facts->client;
        inv.location = facts->location;
    }
    // "an unlimited match" offers a new match without a length, never a resume; a
    // length that is no whole number names none, so the window offers the resume.
    bool whole = false;
    const int points = l.t(6).toInt(&whole);
    if (whole)
        inv.matchLength = MatchLength::points(points);
    else if (l.t(6) == QLatin1String("unlimited"))
        inv.matchLength = MatchLength::unlimited();
    parts_.lobby.openInvitation(inv);
    sendWhenConnected(command_text::showSavedCount + name + QLatin1Char(' '));
}
