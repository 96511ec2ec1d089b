#include "game/match.h"
#include "game/captions.h"
#include "game/match_play.h"
#include "game/match_start_lines.h"
#include "game/offline_match.h"
#include "game/offline_steps.h"
#include "game/pip_count.h"
#include "game/turn_start.h"
#include "game/typed_commands.h"
#include <algorithm>
#include <limits>

// The room's objects over the door's state and the services it is built over, each
// built after those it refers to. The play and the offline match drive each other: the
// play asks for the offline match's steps through the context, and the offline match,
// built over the play, follows them once it is there. The blink timer steps the play's
// status blink, and stops with the room.
struct Match::Room {
    Room(GameState& gs, MatchEvents& events, const MatchParts& s)
        : ctx{GameParts{s.lines, s.engine, s.server, s.sound, s.pauses, s.dice, s.reporter}, gs, s.settings, steps, events, blink}
        , play(ctx)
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
    OfflineMatch offline;
    TypedCommands typed;
};

Match::Match(const MatchParts& services) : room_(std::make_unique<Room>(state_, events_, services)) {}
Match::~Match() = default;

void Match::boardLine(const BoardLineResult& line) { room_->play.boardLine(line); }
void Match::moveText(const MoveText& moves) { room_->play.moveText(moves); }
void Match::winnerBlack() { room_->play.winnerBlack(); }
void Match::winnerWhite() { room_->play.winnerWhite(); }
void Match::undoMove() { room_->play.undoMove(); }
void Match::statusBlink() { room_->play.statusBlink(); }
bool Match::isStatusBlinking() const { return room_->blink.isActive(); }
void Match::rollAction() { room_->play.rollAction(); }
void Match::lowerPanelClick() { room_->play.lowerPanelClick(); }
void Match::accept() { room_->play.accept(); }
void Match::reject() { room_->play.reject(); }
void Match::rejectButton() { room_->play.rejectButton(); }
void Match::resign() { room_->play.resign(); }
void Match::press(const BoardPress& press) { room_->play.press(press); }
void Match::newGnubgGame() { room_->offline.newGnubgGame(); }
void Match::toggleDouble() { room_->offline.toggleDouble(); }
void Match::keyPress(int key) { room_->offline.keyPress(key); }
void Match::playTyped(const QString& line) { room_->typed.play(line); }

void Match::processBoardOutput(const QString& line)
{
    cutBoardOutput(*this, line);
}

void Match::matchStarts()
{
    state_.isLogging = true;
    state_.isPlaying = true;
    state_.gameInit = true;
    state_.AskToDouble = true;
    state_.resetMoveEntry = true;
    state_.isWatching = false;
    state_.isDoubled = false;
    state_.gameWon.reset();
    state_.cubeOfferedTo = 0;
    state_.MovesToMake = 0;
    state_.legalMoveCtr = 0;
}

void Match::turnRolled(bool mine)
{
    state_.ismyTurn = mine;
    state_.MovesToMake = 0;
}

QString Match::getResignType(int side) const
{
    return ::getResignType(state_, side);
}

bool Match::startFromPosition(const OfflineStartPosition& position)
{
    return room_->offline.startFromPosition(position);
}

bool Match::prepareMatch(bool online)
{
    return room_->offline.prepareMatch(online);
}

void Match::recordStatus(const QString& text)
{
    state_.facts.status = text;
}

void Match::showStatus(const QString& text)
{
    ::showStatus(state_.facts, events_, text);
}

void Match::startStatusBlink()
{
    room_->blink.set(true);
}

void Match::recountPips()
{
    getPips(state_, events_);
}

void Match::enableDoubleAnswers()
{
    announceDoubleAnswers(events_, true);
}

void Match::showAutoRollPicture(bool asks)
{
    emit events_.autoRollPictureShown(asks);
}

void Match::askToDouble(bool asks)
{
    state_.AskToDouble = asks;
}

void Match::doubleAnswered(bool asks)
{
    state_.AskToDouble = asks;
    state_.serverAsksToDouble = asks;
    state_.doubleToggleAwaited = false;
}

void Match::myTurnToRoll()
{
    state_.ismyTurn = true;
}

void Match::rollOrDoubleAsked()
{
    beginRollOrDouble(state_);
}

void Match::danced(bool localSide)
{
    emit events_.diceCleared(localSide ? DiceArea::Black : DiceArea::White);
    if (localSide)
        return;
    state_.ismyTurn = true;
    state_.die1 = 0;
    state_.die2 = 0;
}

void Match::takeFreshPosition()
{
    state_.gameInit = true;
    state_.die1 = 0;
    state_.die2 = 0;
}

void Match::resetMoveEntry()
{
    state_.resetMoveEntry = true;
}

void Match::doubleOffered()
{
    state_.isDoubled = true;
}

void Match::cubeDoubled(bool byLocalSide)
{
    // The cube never goes past what a whole number holds, whatever the server repeats.
    if (state_.theCubeVal < (1 << 30))
        state_.theCubeVal *= 2;
    // Drawn offered to the side that answers: black (1) when the opponent doubled, white (2)
    // when the local side did.
    state_.cubeOfferedTo = byLocalSide ? 2 : 1;
    emit events_.cubeShown(state_.cubeOfferedTo, state_.theCubeVal);
}

void Match::pickPlayer(const QString& name)
{
    state_.tokenPlayer = name;
}

void Match::startWatching()
{
    state_.isPlaying = false;
    state_.isWatching = true;
}

void Match::matchSaved()
{
    state_.AskToDouble = true;
    state_.isPlaying = false;
}

void Match::matchEnded()
{
    state_.isPlaying = false;
    state_.isLogging = false;
}

void Match::gameWonBy(bool localSide, int points)
{
    state_.gameWon = GameWin{localSide, points};
    const std::optional<int>& was = localSide ? state_.facts.score1 : state_.facts.score2;
    const int score = int(std::min<qint64>(qint64(was.value_or(0)) + points, std::numeric_limits<int>::max()));
    (localSide ? state_.theMatchscore1 : state_.thematchscore2) = score;
    ::showScore(state_.facts, events_, localSide, score);
}

void Match::matchWonBy(bool localSide, int winnerScore, int loserScore)
{
    state_.theMatchscore1 = localSide ? winnerScore : loserScore;
    state_.thematchscore2 = localSide ? loserScore : winnerScore;
    ::showScore(state_.facts, events_, true, state_.theMatchscore1);
    ::showScore(state_.facts, events_, false, state_.thematchscore2);
}

void Match::stopLogging()
{
    state_.isLogging = false;
}

void Match::droppedMatchResumed()
{
    state_.isLogging = true;
    state_.AskToDouble = true;
    state_.gameInit = true;
    state_.legalMoveCtr = 0;
}

void Match::connectionOpened()
{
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
}

void Match::resetToOffline()
{
    state_.isPlaying = false;
    state_.isLogging = false;
    state_.isBot = false;
    state_.AskToDouble = true;
    state_.legalMoveCtr = 0;
}

void Match::stopPlaying()
{
    state_.isPlaying = false;
    state_.isBot = false;
}

void Match::showStillBoard()
{
    state_.isMatchOver = true;
    state_.gameInit = true;
}

int Match::offlineMatchLength(int fallback)
{
    if (state_.theOldMatchLength == 0)
        state_.theOldMatchLength = fallback;
    return state_.theOldMatchLength;
}

void Match::playOfflineMatch(int length, bool selfPlay)
{
    state_.thematchlength = length;
    state_.theOldMatchLength = length;
    state_.isNewMatch = true;
    state_.isLogging = false;
    state_.selfPlay = selfPlay;
    emit events_.lineBuilt(matchstart::joinedLine(sidename::engine, length));
    newGnubgGame();
}

void Match::stopSelfPlay()
{
    state_.selfPlay = false;
}

void Match::inviteSent(const QString& name, std::optional<MatchLength> length)
{
    if (pointsOf(length) > 0)
        state_.isWatching = false;
    offerLength(length);
    state_.tokenPlayer = name;
}

void Match::joinedResumedMatch(const QString& name)
{
    state_.isWatching = false;
    state_.tokenPlayer = name;
}

void Match::joinedNewMatch(const QString& name, std::optional<MatchLength> length)
{
    state_.isNewMatch = true;
    state_.isWatching = false;
    offerLength(length);
    state_.tokenPlayer = name;
}

void Match::autoInviteRecorded(std::optional<MatchLength> length)
{
    offerLength(length);
}

void Match::autoInviteSent(const QString& name, std::optional<MatchLength> length)
{
    offerLength(length);
    state_.tokenPlayer = name;
}

void Match::offerLength(std::optional<MatchLength> length)
{
    if (const int points = pointsOf(length); points > 0)
        state_.theOldMatchLength = points;
}
