#include "session/line_dispatcher.h"

#include "game/game_state.h"
#include "game/match.h"
#include "game/match_lines.h"
#include "game/match_start_lines.h"
#include "game/side_names.h"
#include "base/server_link.h"
#include "session/commands.h"
#include "session/event_delay.h"
#include "session/game_text_reader.h"
#include "session/lobby.h"
#include "session/text_line_filter.h"
#include "session/server_line.h"
#include "session/server_messages.h"
#include "session/server_names.h"
#include "session/session_flags.h"
#include "session/session_ui.h"
#include "session/wav_player.h"
#include "base/error_text.h"
#include "base/records.h"
#include "base/file_exists.h"
#include "base/settings.h"
#include "base/split_string.h"
#include "base/text_convert.h"
#include "base/server_pane_ui.h"

#include <QDir>
#include <QStringMatcher>
#include <algorithm>
#include <vector>

namespace {

constexpr QStringView kOnlineLineEnds = u"\r\n";
constexpr QStringView kOfflineLineEnds = u"\r\n\"";

// Texts that mark the start of a match the user plays.
constexpr QStringView kMatchStartMarks[] = {
    matchstart::nowPlaying,
    matchstart::joinedYouFor,
    matchstart::playerPrefix,
    matchstart::runningMatchLoaded,
};

constexpr char kDispatcherName[] = "splitfibstring";
// A who line the player list cannot take is reported in its name.
constexpr char kPlayerListName[] = "processplayerstructarray";
constexpr char kWelcomeStatus[] = "Welcome ...";
constexpr char kLoadingPlayersStatus[] = "Loading Player List...";
const QString kToggleAutomove = QStringLiteral("toggle automove ");
const QString kToggleNotify = QStringLiteral("toggle notify ");
constexpr int kToggleWaitMs = 200;
constexpr char kTalkingWavsFolder[] = "talking wavs";
constexpr QStringView kWavSuffix = u".wav";

bool startsWithDigit(const QString& line)
{
    return !line.isEmpty() && line.front().unicode() >= '0' && line.front().unicode() <= '9';
}

using Line = ServerLine;

// The talk lines differ in who speaks, where their words start and which sound they may
// play; the lobby makes their texts and picks their panes.
enum class Speaker { Sender, You, Nobody };
enum class SoundGate { Shout, Talk, None };

struct TalkRow {
    const char* number;
    TalkLine::Kind kind;
    qsizetype minTokens;   // more tokens than this
    Speaker speaker;
    int textFrom;          // where truncateString starts
    SoundGate sound;
};

// In the order the lines are tested; the stored message "9" has a row of its own
// between "15" and "11".
constexpr TalkRow kShoutRows[] = {
    {"13", TalkLine::Kind::Shout, 1, Speaker::Sender, 4, SoundGate::Shout},
    {"17", TalkLine::Kind::Shout, 1, Speaker::You, 2, SoundGate::Shout},
    {"19", TalkLine::Kind::Kibitz, 1, Speaker::You, 2, SoundGate::Talk},
    {"15", TalkLine::Kind::Kibitz, 1, Speaker::Sender, 4, SoundGate::Talk},
};
constexpr TalkRow kLaterTalkRows[] = {
    {"11", TalkLine::Kind::MessageSaved, 1, Speaker::Nobody, 2, SoundGate::Talk},
    {"10", TalkLine::Kind::MessageDelivered, 1, Speaker::Nobody, 2, SoundGate::Talk},
    {"18", TalkLine::Kind::Whisper, 1, Speaker::You, 2, SoundGate::Talk},
    {"14", TalkLine::Kind::Whisper, 1, Speaker::Sender, 4, SoundGate::Talk},
    {"16", TalkLine::Kind::Say, 2, Speaker::You, 4, SoundGate::None},
    {"12", TalkLine::Kind::Say, 2, Speaker::Sender, 4, SoundGate::Talk},
    // The server's alert (bots send them too) is a private line from its sender.
    {"20", TalkLine::Kind::Say, 2, Speaker::Sender, 4, SoundGate::Talk},
};

} // namespace

std::optional<QString> truncateString(int start, const QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(' '), std::max(start, 1) - 1);
    if (p < 0)
        return std::nullopt;
    return text.mid(p);
}

struct DispatchState {
    using Condition = std::function<bool(const DispatchState&, const Line&)>;
    using Reaction = std::function<void(DispatchState&, const Line&)>;
    struct Row {
        Condition when;
        Reaction then;
    };

    DispatchState(const GameState& g, SessionFlags& f, MatchLines& m, const Settings& s, SessionPaths p,
                  DispatcherParts l)
        : game(g)
        , flags(f)
        , matchLines(m)
        , settings(s)
        , paths(std::move(p))
        , links(l)
        , rows(buildRows())
    {
    }

    const GameState& game;
    SessionFlags& flags;
    MatchLines& matchLines;
    const Settings& settings;
    SessionPaths paths;
    DispatcherParts links;
    // The game's announcements; the game outlives us.
    std::vector<QMetaObject::Connection> followed;
    int dataArrivalPhase = 0;
    // Every line is searched for these while no match is played.
    const std::vector<QStringMatcher> matchStartMarks{std::begin(kMatchStartMarks), std::end(kMatchStartMarks)};
    const std::vector<Row> rows;

    static std::vector<Row> buildRows();

    void dispatch(const QString& text)
    {
        const ServerLine line(text);
        for (const Row& row : rows) {
            if (row.when(*this, line))
                row.then(*this, line);
        }
    }

    void startMatch(const QString& line)
    {
        // A saved match resumed without its lines read back (the user typed the
        // invitation as a server command): they are read now, so that its log still
        // holds the whole match.
        const QString resumed = resumedOpponent(line);
        if (isServerName(resumed) && !matchLines.resumable.contains(resumed))
            links.records.loadDropped(resumed);
        matchLogStarts(matchLines, line);
        links.game.read(gametext::MatchStart{});
    }

    // A match the user plays started, online or offline: the last one's panes go.
    void matchStarted()
    {
        links.lobby.clearKibitzPane();
        links.window.clearServerPane();
        links.lobby.showPlayerLists(false);
    }

    // The marks count in the server's own words only, before any colon that
    // introduces what a player wrote ("** bob is away: ann and carl are now playing ").
    bool startsMatch(const QString& line) const
    {
        const QStringView words = serverWords(line);
        return std::any_of(matchStartMarks.begin(), matchStartMarks.end(),
                           [&](const QStringMatcher& mark) { return mark.indexIn(words) >= 0; });
    }

    // A text line of offline play: logged and shown as a server's text line.
    void ownLine(const QString& line)
    {
        logMatchLine(game, matchLines, line);
        if (settings.prfFullScreen)
            links.window.setFullScreenStatus(line);
        links.terminal.showTerminal(line);
    }

    void showStatus(const QString& text) { links.game.showStatus(text); }

    void showTalk(const TalkLine& line) { links.lobby.showTalk(line); }

    void boardLine(const Line& l) { links.game.boardLine(readBoardLine(l.tokens())); }

    void moveText(const MoveText& moves) { links.game.moveText(moves); }

    void ownInformation(const OwnInformation& own)
    {
        flags.initOutput = false;
        flags.isReady = own.ready;
        links.window.showReady(flags.isReady);
        const std::pair<bool, const QString&> toggles[] = {
            {own.autoMove, kToggleAutomove}, {own.moreBoards, command_text::toggleMoreboards}, {own.notify, kToggleNotify}};
        for (const auto& [on, command] : toggles) {
            if (!on && links.server.isConnected()) {
                links.server.sendLine(command);
                links.delay.delayMs(kToggleWaitMs);
            }
        }
        showStatus(QLatin1String(kLoadingPlayersStatus));
    }

    void playerLoginSound(const Line& l)
    {
        const QString path = serverNamedFile(paths.appDataPath, l.t(2), kWavSuffix);
        if (!path.isEmpty() && fileExists(path))
            links.sounds.playAndWait(path);
    }

    bool soundAllowed(SoundGate gate) const
    {
        if (settings.prfDisableSounds || !settings.prfTalkingWavs)
            return false;
        switch (gate) {
        case SoundGate::Shout:
            return settings.prfSShout;
        case SoundGate::Talk:
            return true;
        case SoundGate::None:
            break;
        }
        return false;
    }

    void talkingSound(const Line& l, SoundGate gate)
    {
        if (l.count() != 3 || !soundAllowed(gate))
            return;
        const QString folder = QDir(paths.programDir).filePath(QLatin1String(kTalkingWavsFolder));
        const QString path = serverNamedSound(folder, l.t(3));
        if (!path.isEmpty() && fileExists(path))
            links.sounds.playAndWait(path);
    }

    TalkLine talkLine(const TalkRow& row, const Line& l) const
    {
        TalkLine out;
        out.kind = row.kind;
        out.fromYou = row.speaker == Speaker::You;
        if (row.speaker == Speaker::Sender)
            out.speaker = l.t(2);
        else if (row.speaker == Speaker::You)
            out.speaker = sidename::you;
        if (row.kind == TalkLine::Kind::Say)
            out.partner = l.t(2);
        out.text = truncateString(row.textFrom, l.text());
        out.line = l.text();
        return out;
    }

    void showTalk(const TalkRow& row, const Line& l)
    {
        const TalkLine line = talkLine(row, l);
        // The next reply goes to the partner of the last private line.
        if (line.kind == TalkLine::Kind::Say)
            flags.whoSays = line.partner;
        showTalk(line);
        talkingSound(l, row.sound);
    }

    void storedMessage(const Line& l)
    {
        bool ok = false;
        const qint64 sent = l.t(3).toLongLong(&ok);
        if (!ok) {
            links.terminal.showTerminal(
                errorIn(QLatin1String(kDispatcherName), QStringLiteral("message time is not a number: ") + l.t(3)));
            return;
        }
        TalkLine message;
        message.kind = TalkLine::Kind::StoredMessage;
        message.speaker = l.t(2);
        message.sentAt = sent;
        message.text = wordsAfterThirdToken(l);
        message.line = l.text();
        showTalk(message);
        talkingSound(l, SoundGate::Talk);
    }

    // The text after the first three tokens, as the line has it.
    static QString wordsAfterThirdToken(const Line& l)
    {
        qsizetype at = 0;
        for (qsizetype i = 1; i <= 3; ++i)
            at = l.text().indexOf(l.t(i), at) + l.t(i).size();
        return l.text().mid(at);
    }
};

namespace {
using Row = DispatchState::Row;

Row numbered(const char* number, std::function<bool(qsizetype)> countOk, DispatchState::Reaction then)
{
    return {[number, countOk](const DispatchState&, const Line& l) { return l.numbered(number) && countOk(l.count()); },
            std::move(then)};
}

std::function<bool(qsizetype)> exactly(qsizetype count)
{
    return [count](qsizetype n) { return n == count; };
}

std::function<bool(qsizetype)> moreThan(qsizetype count)
{
    return [count](qsizetype n) { return n > count; };
}

Row talkRow(const TalkRow& row)
{
    return {[&row](const DispatchState& s, const Line& l) {
                return l.numbered(row.number) && l.count() > row.minTokens
                    && (row.kind != TalkLine::Kind::Say || s.flags.isOnline);
            },
            [&row](DispatchState& s, const Line& l) { s.showTalk(row, l); }};
}

} // namespace

std::vector<Row> DispatchState::buildRows()
{
    std::vector<Row> rows;
    // Numbered lines of the server's client protocol.
    rows.push_back(numbered("6", exactly(1), [](DispatchState& s, const Line&) {
        if (!s.flags.welcomeShown) {
            s.showStatus(QLatin1String(kWelcomeStatus));
            s.flags.welcomeShown = true;
        }
    }));
    rows.push_back(numbered("2", exactly(22), [](DispatchState& s, const Line& l) { s.ownInformation(OwnInformation::read(l)); }));
    rows.push_back(numbered("3", exactly(1), [](DispatchState& s, const Line&) {
        s.links.hideLoginDialog();
    }));
    rows.push_back(numbered("5", moreThan(5), [](DispatchState& s, const Line& l) {
        const WhoRecord who = WhoRecord::read(l);
        if (!who.error.isEmpty())
            s.links.terminal.showTerminal(errorIn(QLatin1String(kPlayerListName), who.error));
        else
            s.links.lobby.addPlayer(who);
    }));
    rows.push_back(numbered("8", moreThan(1), [](DispatchState& s, const Line& l) {
        s.links.lobby.removePlayer(Logout::read(l));
    }));
    rows.push_back(numbered("7", exactly(5), [](DispatchState& s, const Line& l) {
        s.playerLoginSound(l);
        s.links.lobby.playerLoggedIn(l.t(2));
    }));

    // Game texts are text lines: a numbered talk line of a player named "moves" (or
    // the user's own shout "move 24-18") moves nothing.
    rows.push_back({[](const DispatchState&, const Line& l) {
                        return l.count() > 1 && l.isText()
                            && (l.is(1, "board") || l.is(2, "moves") || l.is(2, "move"));
                    },
                    [](DispatchState& s, const Line& l) {
                        if (l.is(1, "board"))
                            s.boardLine(l);
                        else
                            s.moveText(MoveText::fromTokens(l.text(), l.tokens()));
                    }});
    // The texts of the turn ("Please move 2 pieces." is a move text too, read first).
    rows.push_back({[](const DispatchState&, const Line& l) { return l.gameText() && isTurnText(*l.gameText()); },
                    [](DispatchState& s, const Line& l) { s.links.game.read(*l.gameText()); }});

    // Talk lines: shouts, the kibitz pane, the chat windows.
    for (const TalkRow& row : kShoutRows)
        rows.push_back(talkRow(row));
    rows.push_back(numbered("9", moreThan(3), [](DispatchState& s, const Line& l) { s.storedMessage(l); }));
    for (const TalkRow& row : kLaterTalkRows)
        rows.push_back(talkRow(row));

    // Every other text line: the output filter, which shows it. Only a board line stays
    // off the server pane: "boardstyle: 3" and the toggles "autoboard" and "moreboards"
    // are the server's answers. A line that begins with blanks and a number is text.
    rows.push_back({[](const DispatchState&, const Line& l) {
                        return l.isText() && !l.is(1, "board");
                    },
                    [](DispatchState& s, const Line& l) { s.links.filter.processOutput(l); }});
    return rows;
}

LineDispatcher::LineDispatcher(SessionFlags& flags, MatchLines& matchLines, const Settings& settings, SessionPaths paths,
                               DispatcherParts parts)
    : d_(std::make_unique<DispatchState>(parts.game.state(), flags, matchLines, settings, std::move(paths), parts))
{
    MatchEvents& events = parts.game.events();
    d_->followed = {
        followAnnouncement(events, &MatchEvents::lineWritten, &events, [this](const QString& line) { d_->ownLine(line); }),
        followAnnouncement(events, &MatchEvents::matchStarted, &events, [this] { d_->matchStarted(); }),
    };
}

LineDispatcher::~LineDispatcher()
{
    for (const QMetaObject::Connection& c : d_->followed)
        QObject::disconnect(c);
}

void LineDispatcher::splitFibString(const QString& text)
{
    DispatchState& s = *d_;
    if (s.flags.isOnline) {
        s.dataArrivalPhase = s.dataArrivalPhase == 1 ? 2 : 1;
        s.links.window.showActivityIcon(s.dataArrivalPhase);
    }

    // Offline and replayed text is also cut at double quotes. The line cutter hands one
    // line at a time, which is taken as it is.
    const QStringView ends = s.links.server.isConnected() ? kOnlineLineEnds : kOfflineLineEnds;
    const bool quotes = ends.size() > 2;
    const bool oneLine = std::none_of(text.begin(), text.end(), [quotes](QChar c) {
        return c == QLatin1Char('\r') || c == QLatin1Char('\n') || (quotes && c == QLatin1Char('"'));
    });
    const QStringList lines = !oneLine ? splitString(text, ends) : text.isEmpty() ? QStringList() : QStringList{text};

    if (!s.game.isPlaying) {
        for (const QString& line : lines) {
            if (startsWithDigit(line))
                continue;
            if (s.startsMatch(line)) {
                s.startMatch(line);
                break;
            }
        }
    }

    for (const QString& line : lines)
        logMatchLine(s.game, s.matchLines, line);

    for (const QString& line : lines)
        s.dispatch(line);
}
