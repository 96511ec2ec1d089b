#include "game/match.h"
#include "game/captions.h"
#include "game/dead_cube.h"
#include "game/match_play.h"
#include "game/match_start_lines.h"
#include "game/offline_match.h"
#include "game/offline_steps.h"
#include "game/pip_count.h"
#include "game/text_rules.h"
#include "game/turn_start.h"
#include "game/typed_commands.h"
#include "base/server_link.h"
#include <QScopedValueRollback>
#include <algorithm>
#include <limits>
#include <vector>

// The room's objects over the door's state and the services it is built over, each
// built after those it refers to. The play and the offline match drive each other: the
// play asks for the offline match's steps through the context, and the offline match,
// built over the play, follows them once it is there. The blink timer steps the play's
// status blink, and stops with the room.
struct Match::Room {
    Room(GameState& gs, MatchEvents& events, const MatchParts& s)
        : ctx{GameParts{s.lines, s.engine, s.server, s.sound, s.pauses, s.dice, s.reporter}, gs, s.settings, steps, events, blink}
        , play(ctx)
        , rules(ctx, play)
        , offline(ctx, play, s.settings, s.startEngine)
        , typed(ctx, play)
    {
        followOfflineSteps(steps, offline);
        blink.onTick([this] { play.statusBlink(); });
    }

    BlinkTimer blink;
    OfflineSteps steps;   // what the play asks of the offline match
    PlayParts ctx;
    MatchPlay play;
    TextRules rules;
    OfflineMatch offline;
    TypedCommands typed;
    // The hint runs (it asks the engine, shows its move and takes it back); the player's
    // input that comes meanwhile waits here for its end.
    bool hintRunning = false;
    std::vector<std::function<void()>> waitingInput;
};

Match::Match(const MatchParts& services) : room_(std::make_unique<Room>(state_, events_, services)) {}
Match::~Match() = default;

void Match::boardLine(const BoardLineResult& line) { room_->play.boardLine(line); }
void Match::moveText(const MoveText& moves) { room_->play.moveText(moves); }
void Match::read(const GameText& text) { room_->rules.read(text); }
void Match::whenNoHintRuns(std::function<void()> input)
{
    // A click or key released by a wait inside the hint would be played on the move the
    // hint shows, which the hint then takes back: it is played once the hint has ended.
    if (room_->hintRunning) {
        room_->waitingInput.push_back(std::move(input));
        return;
    }
    input();
}

void Match::undoMove() { whenNoHintRuns([this] { room_->play.undoMove(); }); }
void Match::statusBlink() { room_->play.statusBlink(); }
bool Match::isStatusBlinking() const { return room_->blink.isActive(); }
void Match::rollAction() { whenNoHintRuns([this] { room_->play.rollAction(); }); }
void Match::lowerPanelClick() { whenNoHintRuns([this] { room_->play.lowerPanelClick(); }); }
void Match::accept() { whenNoHintRuns([this] { room_->play.accept(); }); }
void Match::reject() { whenNoHintRuns([this] { room_->play.reject(); }); }
void Match::rejectButton() { whenNoHintRuns([this] { room_->play.rejectButton(); }); }
void Match::resign() { whenNoHintRuns([this] { room_->play.resign(); }); }
void Match::press(const BoardPress& press) { whenNoHintRuns([this, press] { room_->play.press(press); }); }
void Match::newGnubgGame() { room_->offline.newGnubgGame(); }
void Match::keyPress(int key) { room_->offline.keyPress(key); }
bool Match::playTyped(const QString& line)
{
    // During a hint the line waits like a click; it is the game's line all the same.
    if (room_->hintRunning) {
        whenNoHintRuns([this, line] { room_->typed.play(line); });
        return true;
    }
    return room_->typed.play(line);
}

void Match::toggleDouble()
{
    // Online the menu is the server's switch, as the auto-roll button is.
    ServerLink& server = room_->ctx.server;
    if (!server.isOnline()) {
        hint();
        return;
    }
    if (server.isConnected())
        server.sendLine(kToggleDoubleLine);
}

void Match::hint()
{
    if (room_->hintRunning || state_.selfPlay) {
        // A second hint waits for the first; in self-play the step is the engine's own.
        whenNoHintRuns([this] { room_->offline.toggleDouble(); });
        return;
    }
    {
        const QScopedValueRollback running(room_->hintRunning, true);
        room_->offline.toggleDouble();
    }
    // The hint has ended, its move taken back: what the player did meanwhile is played
    // now, in its order, on the position as it stands.
    for (const std::function<void()>& input : std::exchange(room_->waitingInput, {}))
        input();
}

void Match::processBoardOutput(const QString& line)
{
    cutBoardOutput(*this, line);
}

bool Match::startFromPosition(const OfflineStartPosition& position)
{
    return room_->offline.startFromPosition(position);
}

bool Match::prepareMatch(bool online)
{
    return room_->offline.prepareMatch(online);
}

bool Match::newMatchWanted(bool online)
{
    return room_->offline.newMatchWanted(online);
}

void Match::recordStatus(const QString& text)
{
    state_.facts.status = text;
}

void Match::showStatus(const QString& text)
{
    ::showStatus(state_.facts, events_, text);
}

void Match::change(MatchChange what)
{
    switch (what) {
    case MatchChange::ConnectionOpened:
        state_.AskToDouble = true;
        state_.gameInit = true;
        state_.isBot = false;
        state_.isPlaying = false;
        state_.isMatch = false;
        state_.gameOver = true;
        // A new connection has told nothing yet about asking before rolls.
        state_.serverAsksToDouble.reset();
        state_.doubleToggleAwaited = false;
        state_.selfPlay = false;
        break;
    case MatchChange::ConnectionEnded:
        state_.isLogging = false;
        break;
    case MatchChange::WentOffline:
        state_.isPlaying = false;
        state_.isWatching = false;
        state_.isLogging = false;
        state_.isBot = false;
        state_.AskToDouble = true;
        state_.legalMoveCtr = 0;
        break;
    case MatchChange::Loaded:
        state_.AskToDouble = true;
        break;
    case MatchChange::ReplayShown:
        state_.isPlaying = false;
        state_.isBot = false;
        break;
    case MatchChange::StillBoardShown:
        state_.isMatchOver = true;
        state_.gameInit = true;
        break;
    case MatchChange::BoardAskedAgain:
        state_.gameInit = true;
        state_.die1 = 0;
        state_.die2 = 0;
        state_.resetMoveEntry = true;
        getPips(state_, events_);
        break;
    case MatchChange::StatusBlinks:
        room_->blink.set(true);
        break;
    case MatchChange::DroppedMatchResumed:
        state_.isLogging = true;
        state_.AskToDouble = true;
        state_.gameInit = true;
        state_.legalMoveCtr = 0;
        break;
    case MatchChange::MatchEnded:
        state_.isPlaying = false;
        state_.isLogging = false;
        break;
    case MatchChange::SelfPlayStopped:
        state_.selfPlay = false;
        break;
    case MatchChange::WatchStopped:
        state_.isWatching = false;
        break;
    }
}


int Match::offlineMatchLength(int fallback)
{
    if (state_.theOldMatchLength == 0)
        state_.theOldMatchLength = fallback;
    return state_.theOldMatchLength;
}

void Match::playOfflineMatch(int length, bool selfPlay)
{
    state_.facts.length = MatchLength::points(length);
    state_.theOldMatchLength = length;
    state_.isNewMatch = true;
    state_.isLogging = false;
    state_.selfPlay = selfPlay;
    // The engine's match starts here, as a server's join line starts one; the line is
    // only logged and shown.
    read(gametext::MatchStart{});
    emit events_.lineWritten(matchstart::joinedLine(sidename::engine, length));
    newGnubgGame();
}

void Match::invitation(const InvitationStep& step)
{
    using Kind = InvitationStep::Kind;
    switch (step.kind) {
    case Kind::Sent:
        if (pointsOf(step.length) > 0)
            state_.isWatching = false;
        break;
    case Kind::JoinedResumed:
        state_.isWatching = false;
        break;
    case Kind::JoinedNew:
        state_.isNewMatch = true;
        state_.isWatching = false;
        break;
    case Kind::AutoInviteRecorded:
    case Kind::AutoInviteSent:
    case Kind::PlayerPicked:
        break;
    }
    offerLength(step.length);
    if (step.kind != Kind::AutoInviteRecorded)
        state_.tokenPlayer = step.name;
}

void Match::offerLength(std::optional<MatchLength> length)
{
    if (const int points = pointsOf(length); points > 0)
        state_.theOldMatchLength = points;
}
