#pragma once
#include "platform/sound_module.h"
#include "platform/sound_player.h"
#include <QString>
#include <memory>

class SoundOutput;
struct Settings;

// Plays sounds through the sound module (QSoundEffect), one effect for plain sounds and
// one for talking sounds. The module is loaded at the first sound to play; without it,
// or without any audio output, the player stays silent without any message.
class SoundEffectPlayer : public SoundPlayer {
public:
    // The sound module is looked for in moduleFolder.
    SoundEffectPlayer(const Settings& settings, const QString& programFolder,
                      QString moduleFolder = soundModuleFolder());
    ~SoundEffectPlayer() override;

    void playWav(const QString& name, bool talking = false) override;

    // Whether sounds reach an audio output; asked once, at the first sound.
    bool hasOutput();

private:
    const Settings& settings_;
    QString programFolder_;
    QString moduleFolder_;
    bool asked_ = false;
    std::unique_ptr<SoundOutput> output_;
};
