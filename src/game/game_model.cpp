/*
 * Named transitions of the game state: each sets the flags and numbers that one event implies.
 * Captions and pip counts go through the shared helpers over the same state. offerLength keeps the
 * last positive length offered as theOldMatchLength, which offlineMatchLength returns.
 */
#include "game/game_model.h"
#include "game/captions.h"
#include "game/pip_count.h"

void GameModel::showCaption(BoardUi& ui, BoardUi::Label label, const QString& text)
{
    ::showCaption(state_, ui, label, text);
}

void GameModel::recordCaption(BoardUi::Label label, const QString& text)
{
    // The label's enum value is the index into the stored captions.
    state_.captions[std::size_t(label)] = text;
}

void GameModel::recountPips(BoardUi& ui)
{
    getPips(state_, ui);
}

void GameModel::askToDouble(bool asks)
{
    state_.AskToDouble = asks;
}

void GameModel::myTurnToRoll()
{
    state_.ismyTurn = true;
}

void GameModel::opponentDanced()
{
    state_.ismyTurn = true;
    // The turn passes to the local side, and both dice go back to 0.
    state_.die1 = 0;
    state_.die2 = 0;
}

void GameModel::takeFreshPosition()
{
    // A fresh position is flagged and both dice go back to 0.
    state_.gameInit = true;
    state_.die1 = 0;
    state_.die2 = 0;
}

void GameModel::resetMoveEntry()
{
    state_.resetMoveEntry = true;
}

void GameModel::doubleOffered()
{
    state_.isDoubled = true;
}

void GameModel::cubeDoubled()
{
    // The cube never goes past what a whole number holds, whatever the server repeats.
    if (state_.theCubeVal < (1 << 30))
        state_.theCubeVal *= 2;
}

void GameModel::pickPlayer(const QString& name)
{
    state_.tokenPlayer = name;
}

void GameModel::startWatching()
{
    state_.isPlaying = false;
    state_.isWatching = true;
}

void GameModel::matchSaved()
{
    state_.AskToDouble = true;
    state_.isPlaying = false;
}

void GameModel::matchEnded()
{
    state_.isPlaying = false;
    state_.isLogging = false;
}

void GameModel::stopLogging()
{
    state_.isLogging = false;
}

// A resumed match logs again, resets the legal-move counter and takes a fresh position.
void GameModel::droppedMatchResumed()
{
    state_.isLogging = true;
    state_.AskToDouble = true;
    state_.gameInit = true;
    state_.legalMoveCtr = 0;
}

// Clears the bot, playing and match flags and marks the game over.
void GameModel::leaveOfflinePlay()
{
    state_.AskToDouble = true;
    state_.gameInit = true;
    state_.isBot = false;
    state_.isPlaying = false;
    state_.isMatch = false;
    state_.gameOver = true;
}

void GameModel::connectionOpened()
{
    state_.isPlaying = false;
    state_.isBot = false;
    state_.selfPlay = false;
}

void GameModel::resetToOffline()
{
    state_.isPlaying = false;
    state_.isLogging = false;
    state_.isBot = false;
    state_.AskToDouble = true;
    state_.legalMoveCtr = 0;
}

void GameModel::stopPlaying()
{
    state_.isPlaying = false;
    state_.isBot = false;
}

void GameModel::showStillBoard()
{
    state_.isMatchOver = true;
    state_.gameInit = true;
}

// Stores fallback only while no length is remembered (0) and returns the remembered one. A later
// call therefore returns the same value even when given a different fallback.
int GameModel::offlineMatchLength(int fallback)
{
    if (state_.theOldMatchLength == 0)
        state_.theOldMatchLength = fallback;
    return state_.theOldMatchLength;
}

// The length becomes both the current and the remembered one; logging stops and self-play follows
// the argument.
void GameModel::startOfflineMatch(int length, bool selfPlay)
{
    state_.thematchlength = length;
    state_.theOldMatchLength = length;
    state_.isNewMatch = true;
    state_.isLogging = false;
    state_.selfPlay = selfPlay;
}

void GameModel::stopSelfPlay()
{
    state_.selfPlay = false;
}

void GameModel::inviteSent(const QString& name, int points)
{
    // Only a positive length clears watching; the invited name is recorded either way.
    if (points > 0)
        state_.isWatching = false;
    offerLength(points);
    state_.tokenPlayer = name;
}

void GameModel::joinedResumedMatch(const QString& name)
{
    state_.isPlaying = true;
    state_.isWatching = false;
    state_.tokenPlayer = name;
}

void GameModel::joinedNewMatch(const QString& name, int points)
{
    state_.isNewMatch = true;
    state_.isWatching = false;
    offerLength(points);
    state_.tokenPlayer = name;
}

void GameModel::autoInviteRecorded(int points)
{
    offerLength(points);
}

void GameModel::autoInviteSent(const QString& name, int points)
{
    offerLength(points);
    state_.tokenPlayer = name;
}

// A length of 0 or below leaves the remembered length as it was.
void GameModel::offerLength(int points)
{
    if (points > 0)
        state_.theOldMatchLength = points;
}
