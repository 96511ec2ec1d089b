#include "platform/sound_effect_player.h"
#include "platform/sound_module.h"
#include "platform/wav_file.h"
#include <utility>

SoundEffectPlayer::SoundEffectPlayer(const Settings& settings, const QString& programFolder, QString moduleFolder)
    : settings_(settings), programFolder_(programFolder), moduleFolder_(std::move(moduleFolder))
{
}

SoundEffectPlayer::~SoundEffectPlayer() = default;

bool SoundEffectPlayer::hasOutput()
{
    // Asked once: machines without sound (CI, servers) stay silent from the start.
    if (!std::exchange(asked_, true))
        output_ = newSoundOutput(moduleFolder_);
    return output_ != nullptr;
}

void SoundEffectPlayer::playWav(const QString& name, bool talking)
{
    const std::optional<QString> file = wavFileFor(settings_, programFolder_, name, talking);
    if (!file || !hasOutput())
        return;
    if (talking)
        output_->queueTalk(*file);
    else
        output_->playPlain(*file);
}
