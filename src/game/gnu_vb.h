#pragma once
// The engine wrapper of offline play: one request method that prepares the position
// and cube state from the game state and asks the engine layer for winning chances,
// a resignation, a cube decision or a best move, with the luck sound of each roll.
//
// Sides: whichSide 0 puts the local side (black, "You") on roll, 1 the engine
// (white, "GnuBG"). In every request the side on move is 1, so the score pair and
// the cube owner are given with the side not on roll at index 0.
#include "game/engine.h"
#include "game/engine_position.h"
#include <QString>
#include <QStringList>
#include <functional>

struct GameState;
struct Settings;

// What the wrapper shows and plays; the main window implements it over its widgets,
// message boxes and the talking-sound player.
class GnuVbUi {
public:
    virtual ~GnuVbUi() = default;
    virtual void processEvents() = 0;
    virtual void setWaitCursor(bool on) = 0;
    // lblwinsB and lblwinsW
    virtual void showWinChances(const QString& local, const QString& engine) = 0;
    virtual void showMessage(const QString& text) = 0;
    // Plays one sound file synchronously (only while talking sounds are on).
    virtual void playTalkingSound(const QString& path) = 0;
};

namespace gnuaction {
extern const QString gwc;
extern const QString resign;
extern const QString cube;
extern const QString move;
}

namespace gnuverdict {
extern const QString doubleTake;
extern const QString doublePass;
extern const QString tooGood;
extern const QString noDouble;
}

extern const QString resignNormal;   // "resign n "
extern const QString resignGammon;   // "resign g "

// A winning chance in hundredths of a percent as shown: "52.34%", "50%", "0.01%".
QString winChanceText(int hundredths);

// The luck sound kind (1..8) for a roll's luck r, 0 for none; bounds are strict.
int luckKind(int whichSide, const QString& action, int r);

// The sub-folder of "talking wavs" for a luck kind 1..8.
QString luckFolder(int kind);

// A move array as the move text reader reads it after "You move " or "GnuBG moves ":
// pairs "from-to" and two blanks each, in the main window's numbering for the side
// on roll (local side when localOnRoll). Returns the number of pairs too.
QString moveText(const int32_t* bestMove, bool localOnRoll, int* pairs = nullptr);

class GnuVB {
public:
    GnuVB(Engine& engine, GameState& state, const Settings& settings, GnuVbUi& ui, QString programDir);

    // Starts the engine; false (and the reason in error) when it cannot be used, so
    // offline play does not start.
    bool initialize(QString* error);

    QString getCubeActionBestMove(int whichSide, int cubeValue, int matchLength, int score1, int score2,
                                  int crawford, int jacoby, int beaver, int die1, int die2, const QString& action,
                                  int plies);

    void playLuckWav(int kind);

    // Fixes the random source (tests): uniform in [0, 1).
    void setRandom(std::function<double()> uniform) { uniform_ = std::move(uniform); }

private:
    QString runAction(int whichSide, int cubeValue, int matchLength, int score1, int crawford, int die1, int die2,
                      const QString& action, int plies);
    void setRequestState(int cubeValue, int matchLength, int crawford, int jacoby, int beaver, int plies,
                         int whichSide, int score1, int score2);
    void showChances();

    Engine& engine_;
    GameState& state_;
    const Settings& settings_;
    GnuVbUi& ui_;
    QString programDir_;
    std::function<double()> uniform_;

    // The request state, in the engine's integers.
    int32_t bestMove_[engineout::Size] = {};
    int32_t output_[engineout::Size] = {};
    EnginePosition position_{};
    int32_t cubeValue_ = 1, cubeOwner_ = 0, onMove_ = 0, matchLength_ = 0;
    int32_t score_[2] = {0, 0};
    int32_t crawford_ = 0, jacoby_ = 0, beaver_ = 0;
    int32_t plies_ = 0, cubeful_ = 0;
    int32_t lastBestMove_ = 0;
};
