/*
 * Reacts to server text lines that are not numbered protocol lines. Each line is queued, then
 * tried against every row of a fixed table of {condition, reaction} pairs in order, and then shown
 * in the server pane, and in the full-screen status when that setting is on. Reactions change the
 * shared session flags and settings, the status text, sounds, the lobby's invitation windows and
 * player list, and send commands back; recognised game texts go to the match through handOn. The
 * server's login prompt is answered once per connection, and connectionOpened re-arms that answer.
 * A match's end arrives through the game's matchOver announcement.
 */
#include "session/output_filter.h"

#include "game/match.h"
#include "game/move_rules.h"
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
#include <algorithm>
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
const QString opponentResigns = QStringLiteral(" wants to resign, click accept or reject from toolbar..");
const QString clickAcceptReject = QStringLiteral(" Click Accept or Reject");
const QString resignWarning = QStringLiteral("Warning.. possible incorrect resign by opponent");
const QString welcome = QStringLiteral("Welcome to FIBS");

// Pauses in milliseconds: at a double during a self-running replay, at a dance, and between
// changing the board style and asking for the board again.
constexpr int doublePauseMs = 3000;
constexpr int dancePauseMs = 1500;
constexpr int boardStylePauseMs = 1000;
// A saved-games count above highSavedCount from a player whose rating rounds below lowRating is
// highlighted. For example, 9 games at 1750.4 (rounded to 1750) are highlighted, but 8 games, or a
// rating of 1800, are not.
constexpr int highSavedCount = 8;
constexpr int lowRating = 1800;

// The text starts with the prefix followed by exactly this name ("Ann" does not
// match "Anne").
bool startsWithName(const QString& text, const QString& prefix, const QString& name)
{
    // An empty name never matches, so these rows stay quiet while no session name is known. With
    // prefix "turn: " and name "Ann": "turn: Ann." matches because '.' ends the name, "turn: Anne"
    // does not because 'e' continues it, and "turn: Ann" at the end of the text matches.
    if (name.isEmpty() || !text.startsWith(prefix + name))
        return false;
    const qsizetype end = prefix.size() + name.size();
    if (end == text.size())
        return true;
    const QChar next = text.at(end);
    return !next.isLetterOrNumber() && next != QLatin1Char('_') && next != QLatin1Char('-');
}

// A line of the board the server draws as text while it sends no board lines
// ("   | O           X    |   |  X              O |"): the board's frame stands first.
bool isDrawnBoardRow(const QString& line)
{
    // The index of the first non-blank character; an empty or all-blank line gives the size
    // itself, which the check below turns into false.
    const qsizetype first = std::find_if(line.begin(), line.end(), [](QChar c) { return c != QLatin1Char(' '); })
        - line.begin();
    return first < line.size() && (line.at(first) == QLatin1Char('|') || line.at(first) == QLatin1Char('+'));
}

// "bob starts watching you." and the like: the watcher and the notice, shown whole.
TalkLine watcherNotice(const FilterLine& l)
{
    // The first token is the watcher; both the shown text and the kept line are the whole line.
    TalkLine notice;
    notice.kind = TalkLine::Kind::WatcherNotice;
    notice.speaker = l.t(1);
    notice.text = l.text;
    notice.line = l.text;
    return notice;
}

} // namespace

OutputFilter::OutputFilter(OutputFilterParts parts)
    : parts_(std::move(parts))
{
    const MatchEvents& events = game().events();
    // The handle is kept so the destructor can drop the connection, because the lambda captures
    // this.
    matchOver_ = followAnnouncement(events, &MatchEvents::matchOver, &events, [this](bool won) { matchEnd(won); });
}

OutputFilter::~OutputFilter()
{
    QObject::disconnect(matchOver_);
}

void OutputFilter::connectionOpened()
{
    // Each new connection gets its login prompt answered again, and no ready toggle from the
    // previous connection is still awaited.
    loginAnswered_ = false;
    parts_.flags.readyToggleAwaited = false;
}

void OutputFilter::processOutput(const ServerLine& line)
{
    // A line that arrives while a reaction is running (busy_ set) is only queued. The outer call's
    // loop filters it after the current line, so lines are filtered one at a time in arrival
    // order.
    pending_.push_back(line);
    if (busy_)
        return; // the running call handles it after the current line
    // Resets busy_ to false however this scope ends, by return or by exception.
    const QScopedValueRollback busy(busy_, true);
    while (!pending_.empty()) {
        // The line is copied before the pop, which would leave a reference to the front dangling.
        const ServerLine next = pending_.front();
        pending_.pop_front();
        filterLine(next);
    }
}

void OutputFilter::filterLine(const ServerLine& cut)
{
    // The line is wrapped once, so every row reads the same tokens (n is their count and t(1) the
    // first) and the same typed game text.
    const FilterLine l(cut);
    const QString& line = l.text;
    try {
        // All rows are tried, so one line can run several reactions in table order. An exception
        // skips the remaining rows and the plain display; the line is then shown with the failure
        // prefix and the exception text, and the queue goes on with the next line.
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

// Silent when sounds are off altogether or when the caller's per-sound setting is off.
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

const Match& OutputFilter::game() const
{
    return parts_.game;
}

void OutputFilter::handOn(const FilterLine& l)
{
    // Lines without a recognised game text are ignored, so reactions can call this on any line.
    if (l.game)
        parts_.game.read(*l.game);
}

std::span<const OutputFilter::Row> OutputFilter::rows()
{
    using F = const OutputFilter&;
    using M = OutputFilter&;
    using L = const FilterLine&;
    // The table is built on the first call and kept afterwards. The lambdas capture nothing and
    // receive the filter as a parameter, const in the conditions. Where two rows match one line,
    // the earlier row's reaction runs first.
    static const auto table = std::to_array<Row>({
        {[](F, L l) { return isText<gametext::AlreadyRolled>(l.game); },
         [](M f, L l) { f.handOn(l); }},
        {[](F, L l) { return l.n == 5 && l.t(2) == QLatin1String("has") && l.t(4) == QLatin1String("saved"); },
         [](M f, L l) { f.savedCount(l); }},
        {[](F, L l) { return l.text.contains(QLatin1String("is playing with")); },
         [](M f, L l) { f.parts_.lobby.setPlayerListTip(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("** There is no one called")); },
         [](M f, L) { f.parts_.lobby.refreshPlayerList(); }},
        {[](F, L l) { return inServerWords(l.text, u"wanted to resign"); },
         [](M f, L l) {
             if (isText<gametext::ResignWanted>(l.game))
                 f.handOn(l);
             f.setStatus(l.text);
         }},
        {[](F, L l) { return isText<gametext::MoveRefused>(l.game); },
         [](M f, L l) {
             f.handOn(l);
             f.sendWhenConnected(command_text::board);
         }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You gag ")); },
         [](M f, L l) { f.message(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You ungag ")); },
         [](M f, L l) { f.message(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("** Will send rawboards after rolling")); },
         [](M f, L) { f.parts_.settings.prfFirstTimer = false; }},
        {[](F, L l) { return isDrawnBoardRow(l.text) && l.text.contains(QLatin1String("O |")); },
         [](M f, L) {
             // Without a connection, such as during a replay, nothing is sent; otherwise the board
             // style is changed and, after a pause, the board is asked for again.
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
        {[](F, L l) { return isText<gametext::AskedToDouble>(l.game); },
         [](M f, L l) { f.handOn(l); }},
        {[](F, L l) { return l.n > 1 && l.t(1) == QLatin1String("Starting"); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F, L l) { return l.text.contains(QLatin1String("** Will use automatic greedy bearoffs")); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F, L l) { return l.text.contains(QLatin1String("** Won't use automatic greedy bearoffs")); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("** You must give")); },
         [](M f, L l) { f.setStatus(l.text); }},
        {[](F f, L l) {
             // The session's login name is used here, not the login box, so only lines naming that
             // user refresh the board or set the turn status.
             return startsWithName(l.text, QStringLiteral("points for "), f.parts_.login.sessionUserName());
         },
         [](M f, L) { f.parts_.commands.refreshBoard(); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("You did already roll the dice")); },
         [](M f, L) { f.parts_.commands.refreshBoard(); }},
        {[](F f, L l) { return startsWithName(l.text, QStringLiteral("turn: "), f.parts_.login.sessionUserName()); },
         [](M f, L) { f.setStatus(yourTurn); }},
        {[](F, L l) { return l.text.startsWith(QLatin1String("WARNING:")); },
         [](M f, L) { f.parts_.lobby.markResumeOnly(); }},
        {[](F, L l) { return isText<gametext::Saved>(l.game); },
         [](M f, L l) { f.savedGame(l); }},
        {[](F f, L l) { return f.parts_.flags.isOnline && isText<gametext::RollOrDouble>(l.game); },
         [](M f, L l) {
             f.setStatus(l.text);
             f.handOn(l);
         }},
        {[](F, L l) { return isText<gametext::NextGameOffered>(l.game); },
         [](M f, L l) {
             f.setStatus(nextGame);
             // The status is set even without a connection; joining the next game and handing the
             // line to the game happen only when connected.
             if (!f.parts_.server.isConnected())
                 return;
             f.parts_.server.sendLine(command_text::join);
             f.handOn(l);
         }},
        {[](F f, L) {
             // This condition ignores the line, so it matches every line while the user name box
             // reads guest or Guest. Because it stands above the login row, it sets isGuestWarned_
             // first, and the login row never answers a prompt while the box holds a guest name.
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
        {[](F, L l) { return isText<gametext::Doubles>(l.game); },
         [](M f, L l) { f.doubled(l); }},
        {[](F, L l) { return isText<gametext::Danced>(l.game); },
         [](M f, L l) { f.dance(l); }},
        {[](F, L l) { return isText<gametext::ResignOffered>(l.game); },
         [](M f, L l) { f.resignOffer(l); }},
        // The ends of a game and of a match: who won, the winner's checkers and the scores
        // are the game's; the match's end comes back as the game's announcement.
        {[](F, L l) {
             return isText<gametext::Wins>(l.game) || isText<gametext::GameWon>(l.game)
                 || isText<gametext::MatchWon>(l.game);
         },
         [](M f, L l) { f.handOn(l); }},
        {[](F, L l) { return l.n == 3 && l.t(1) == QLatin1String("Information"); },
         [](M f, L l) { f.whoisName_ = l.t(3); }},
        {[](F, L l) { return l.text.contains(QLatin1String("Experience:")) && l.text.contains(QLatin1String("Rating:")); },
         [](M f, L l) {
             f.setStatus(l.text);
             // Only a four-token line carries both values, t(2) as the rating and t(4) as the
             // experience, for the player whoisName_ last took; other shapes only set the status.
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
        {[](F, L l) { return isText<gametext::Watching>(l.game); },
         [](M f, L l) {
             f.setStatus(l.text);
             f.handOn(l);
             f.parts_.lobby.showPlayerLists(false);
             f.parts_.lobby.startWatchTimer();
         }},
        {[](F, L l) {
             const QString t2 = l.t(2);
             // "bob starts watching you." gives t(2) "starts" and t(3) "watching"; requiring n
             // above 3 keeps three-token lines out.
             return l.n > 3
                 && (t2 == QLatin1String("starts") || t2 == QLatin1String("is") || t2 == QLatin1String("stops"))
                 && l.t(3) == QLatin1String("watching");
         },
         [](M f, L l) { f.parts_.lobby.showTalk(watcherNotice(l)); }},
        {[](F f, L l) { return f.parts_.flags.firstPass && l.text.startsWith(QLatin1String("** Last login:")); },
         [](M f, L) {
             // Only the first such line while firstPass is set shows the welcome; clearing
             // firstPass leaves later ones only shown.
             f.setStatus(welcome);
             f.parts_.flags.firstPass = false;
         }},
    });
    return table;
}

void OutputFilter::login()
{
    // An empty password sends nothing and turns automatic connecting off; loginAnswered_ stays
    // false, so a later prompt on this connection is tried again.
    const QString password = parts_.login.passwordBox();
    if (password.isEmpty()) {
        message(blankPassword);
        parts_.settings.prfConnectAuto = false;
        return;
    }
    parts_.server.sendLineUnchecked(QStringLiteral("login Brenvoke") + parts_.versionText + QStringLiteral(" 1008 ")
                                + parts_.login.userNameBox() + QLatin1Char(' ') + password);
    // After the line goes out, the password is dropped and loginAnswered_ is set, so the login row
    // answers no further prompt until connectionOpened.
    parts_.login.passwordSent();
    loginAnswered_ = true;
    parts_.login.setCaption(validating);
}

void OutputFilter::savedCount(const FilterLine& l)
{
    // "no" saved games shows as 0; any other third token is shown as it stands.
    const QString count = l.t(3) == QLatin1String("no") ? QStringLiteral("0") : l.t(3);
    bool highlight = false;
    bool countOk = false;
    const int saved = count.toInt(&countOk);
    // Only a whole-number count above highSavedCount looks up the rating, taken from the player's
    // open invitation window; with no window the text is empty, which reads as no rating and
    // leaves the count plain.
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
    handOn(l);
    // With prfToggleReady on, a ready user's ready state is toggled when this line comes.
    if (parts_.settings.prfToggleReady && parts_.flags.isReady)
        parts_.server.toggleReady();
    sound(QStringLiteral("dropped"), parts_.settings.prfSDropped);
    parts_.records.saveDropped();
}

void OutputFilter::doubled(const FilterLine& l)
{
    handOn(l);
    setStatus(l.text);
    sound(QStringLiteral("ding"), parts_.settings.prfSDouble);
    // A replay running on by itself stops a moment at each double.
    if (!parts_.flags.isOnline && !game().state().replayStepping)
        parts_.delay.delayMs(doublePauseMs);
}

void OutputFilter::dance(const FilterLine& l)
{
    sound(QStringLiteral("dance"), parts_.settings.prfSDance);
    setStatus(l.text);
    // The pause comes after the sound and status and before the game reads the line.
    parts_.delay.delayMs(dancePauseMs);
    handOn(l);
}

void OutputFilter::resignOffer(const FilterLine& l)
{
    sound(QStringLiteral("ding"), parts_.settings.prfSDouble);
    handOn(l);
    // The row matched ResignOffered, so this get cannot throw.
    const auto& offer = std::get<gametext::ResignOffered>(*l.game);
    const GameState& gs = game().state();
    // Outside an online match in play, only the offer's own text is shown.
    if (!(gs.isPlaying && parts_.flags.isOnline)) {
        setStatus(offer.offer);
        return;
    }
    // When offer.earlier is set, the text names the opponent, player2; otherwise the offer keeps
    // its own text and adds the accept/reject hint.
    const QString text = offer.earlier ? gs.facts.player2 + opponentResigns : offer.offer + clickAcceptReject;
    // Warn when fewer points are offered than a gammon or backgammon the opponent's
    // position would give, unless a single game already decides the match. Counted in
    // 64 bits: the offered points are the server's text, and no sum of them, the score
    // and the cube may overflow.
    const qint64 cube = gs.theCubeVal;
    const int length = gs.facts.lengthPoints();
    // Worked case: cube 2, a 7-point match, local score 3 and 2 points offered. Since 3 + 2 < 7
    // and 2 < 7, the check runs, and with a gammon position 2 < 4 gives the warning. At local
    // score 5, 5 + 2 reaches 7, so no warning is given.
    if (length > 1 && offer.points && gs.facts.localScore() + cube < length && *offer.points < length) {
        const QString type = getResignType(gs, 1);
        const qint64 points = *offer.points;
        if ((points < 2 * cube && type == resignGammon) || (points < 3 * cube && type == resignBackgammon))
            message(resignWarning);
    }
    setStatus(text);
}

void OutputFilter::matchEnd(bool won)
{
    if (won)
        sound(QStringLiteral("won"), parts_.settings.prfSWon);
    else
        sound(QStringLiteral("lost"), parts_.settings.prfSLost);
    if (!parts_.settings.prfSaveAll)
        return;
    // The opponent's name becomes part of a file name; anything but a plain name
    // leaves the default.
    const QString opponent = game().state().facts.player2;
    parts_.flags.initFileName = isServerName(opponent) ? opponent : QString();
    // A match against the engine is saved now; its end passes no line of the filter's,
    // so a mark left for that would save an empty log at some later line (a login's, a
    // replay's) and take a dropped match's file with it.
    if (game().state().isBot)
        parts_.records.saveAuto();
    else
        parts_.flags.saveAutoFlag = true;
}

void OutputFilter::invitation(const FilterLine& l, bool resume)
{
    const QString name = l.t(1);
    // A gagged player's invitation opens no window and rings no bell.
    if (parts_.lobby.isGagged(name))
        return;
    // The bell follows only the global sound switch, not a per-sound setting.
    if (!parts_.settings.prfDisableSounds)
        parts_.sounds.playWav(QStringLiteral("bell"));
    Invitation inv;
    inv.name = name;
    if (isText<gametext::Invited>(l.game))
        handOn(l);
    if (resume) {
        inv.kind = Invitation::Kind::Resume;
        // A resume window gets neither player facts nor a length, and no saved count is asked for.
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
    // t(6) is the length token: "5" gives a 5-point match, "unlimited" gives an unlimited one, and
    // anything else leaves the length unset.
    const int points = l.t(6).toInt(&whole);
    if (whole)
        inv.matchLength = MatchLength::points(points);
    else if (l.t(6) == QLatin1String("unlimited"))
        inv.matchLength = MatchLength::unlimited();
    parts_.lobby.openInvitation(inv);
    // The server's answer comes back as a "has N saved" line, which savedCount shows in this
    // player's window.
    sendWhenConnected(command_text::showSavedCount + name + QLatin1Char(' '));
}
