#pragma once
// The game's small ports over the platform: sounds, waits, the engine wrapper's window
// needs, a sound played to its end and the connect music.
#include "game/game_ports.h"
#include "game/engine.h"
#include "session/music_player.h"
#include "session/wav_player.h"
#include "mainwindow/wait_cursor.h"
#include "platform/delay.h"
#include "platform/sound_output.h"
#include <QObject>
#include <memory>

class Reporter;
class SoundPlayer;

class PlatformSound : public SoundEffects {
public:
    explicit PlatformSound(SoundPlayer& player) : player_(player) {}
    void playWav(const QString& name) override;

private:
    SoundPlayer& player_;
};

// The game's waits over the platform's, which end once the program is ending.
class PlatformPauses : public Pauses {
public:
    void pauseMs(int ms) override;
    void delayMs(int ms) override;
    void processEvents() override;
    bool ended() const override { return stop_.stopped(); }
    // The program is ending: a running wait returns now, later ones at once.
    void end() { stop_.stop(); }

private:
    WaitStop stop_;
};

// Plays a wave file and waits for its end while events run; without an audio output,
// or when the file cannot be played, it returns at once.
class WaitingWavPlayer : public WavPlayer {
public:
    static constexpr int longestWaitMs = 15000;
    void playAndWait(const QString& path) override;
};

// The connect music through the sound module's output, made at the first piece: a run
// that plays no music never loads the module for it. Without an audio device the music
// is simply not heard.
class PlatformMusic : public MusicPlayer {
public:
    void playMusic(const QString& path) override;

private:
    std::unique_ptr<SoundOutput> output_;
};

// The engine wrapper's needs of the program: its messages, the wait cursor and the
// talking sounds; the winning chances it announces, for the window's labels to draw.
class WindowEngineUi : public QObject, public EngineUi {
    Q_OBJECT
public:
    WindowEngineUi(Reporter& reporter, WavPlayer& talk) : reporter_(reporter), talk_(talk) {}
    void processEvents() override;
    void setWaitCursor(bool on) override { cursor_.set(on); }
    void showWinChances(const QString& local, const QString& engine) override { emit winChancesShown(local, engine); }
    void showMessage(const QString& text) override;
    void playTalkingSound(const QString& path) override { talk_.playAndWait(path); }

signals:
    void winChancesShown(const QString& local, const QString& engine);

private:
    Reporter& reporter_;
    WavPlayer& talk_;
    WaitCursor cursor_;
};
