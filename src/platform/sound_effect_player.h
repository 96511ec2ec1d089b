#pragma once
#include "platform/sound_player.h"
#include <QStringList>
#include <memory>
#include <optional>

class QSoundEffect;
struct Settings;

// Plays sounds through QSoundEffect, one effect for plain sounds and one for talking
// sounds. Silent, without any message, when no audio output exists.
class SoundEffectPlayer : public SoundPlayer {
public:
    SoundEffectPlayer(const Settings& settings, const QString& programFolder);
    ~SoundEffectPlayer() override;

    void playWav(const QString& name, bool talking = false) override;

    // Talking sounds waiting for the one that plays now.
    const QStringList& waitingTalk() const { return waitingTalk_; }

private:
    bool hasAudioOutput();
    void playNextTalk();

    const Settings& settings_;
    QString programFolder_;
    std::optional<bool> hasAudioOutput_;
    std::unique_ptr<QSoundEffect> plain_;
    std::unique_ptr<QSoundEffect> talking_;
    QStringList waitingTalk_;
    bool talkBusy_ = false;  // a talking sound is loading or playing
};
