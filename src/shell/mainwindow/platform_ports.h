#pragma once
// The game's small ports over the platform: sounds, waits, the engine wrapper's window
// needs, and a sound played to its end.
#include "game/game_ports.h"
#include "game/gnu_vb.h"
#include "session/wav_player.h"

class Reporter;
class SoundPlayer;

class PlatformSound : public SoundPort {
public:
    explicit PlatformSound(SoundPlayer& player) : player_(player) {}
    void playWav(const QString& name) override;

private:
    SoundPlayer& player_;
};

class PlatformPauses : public Pauses {
public:
    void sleepMs(int ms) override;
    void delayMs(int ms) override;
    void processEvents() override;
};

// Plays a wave file and waits for its end while events run; without an audio output,
// or when the file cannot be played, it returns at once.
class WaitingWavPlayer : public WavPlayer {
public:
    static constexpr int longestWaitMs = 15000;
    void playAndWait(const QString& path) override;
};

class WindowGnuVbUi : public GnuVbUi {
public:
    WindowGnuVbUi(Reporter& reporter, WavPlayer& talk) : reporter_(reporter), talk_(talk) {}
    ~WindowGnuVbUi() override;
    void processEvents() override;
    void setWaitCursor(bool on) override;
    // The window has no labels for the winning chances; they are not shown.
    void showWinChances(const QString&, const QString&) override {}
    void showMessage(const QString& text) override;
    void playTalkingSound(const QString& path) override { talk_.playAndWait(path); }

private:
    Reporter& reporter_;
    WavPlayer& talk_;
    bool waiting_ = false;
};
