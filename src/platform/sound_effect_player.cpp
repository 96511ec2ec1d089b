#include "platform/sound_effect_player.h"
#include "platform/log.h"
#include "platform/wav_file.h"
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

SoundEffectPlayer::SoundEffectPlayer(const Settings& settings, const QString& programFolder)
    : settings_(settings), programFolder_(programFolder)
{
}

SoundEffectPlayer::~SoundEffectPlayer() = default;

bool SoundEffectPlayer::hasAudioOutput()
{
    // Asked once: machines without sound (CI, servers) stay silent from the start.
    if (!hasAudioOutput_) {
        hasAudioOutput_ = !QMediaDevices::audioOutputs().isEmpty();
        if (!*hasAudioOutput_)
            qCInfo(lcPlatform) << "no audio output; sounds stay silent";
    }
    return *hasAudioOutput_;
}

void SoundEffectPlayer::playWav(const QString& name, bool talking)
{
    const std::optional<QString> file = wavFileFor(settings_, programFolder_, name, talking);
    if (!file || !hasAudioOutput())
        return;
    if (!talking) {
        if (!plain_)
            plain_ = std::make_unique<QSoundEffect>();
        plain_->stop();
        plain_->setSource(QUrl::fromLocalFile(*file));
        plain_->play();
        return;
    }
    waitingTalk_.append(*file);
    if (!talking_) {
        talking_ = std::make_unique<QSoundEffect>();
        // Queued, so that a change signalled from inside setSource() or play() never
        // starts the next sound in the middle of starting this one.
        QObject::connect(
            talking_.get(), &QSoundEffect::playingChanged, talking_.get(),
            [this] {
                if (!talking_->isPlaying())
                    playNextTalk();
            },
            Qt::QueuedConnection);
        // A file that cannot be decoded never plays: go on with the next one.
        QObject::connect(
            talking_.get(), &QSoundEffect::statusChanged, talking_.get(),
            [this] {
                if (talking_->status() == QSoundEffect::Error)
                    playNextTalk();
            },
            Qt::QueuedConnection);
    }
    if (!talkBusy_)
        playNextTalk();
}

void SoundEffectPlayer::playNextTalk()
{
    talkBusy_ = !waitingTalk_.isEmpty();
    if (!talkBusy_)
        return;
    talking_->setSource(QUrl::fromLocalFile(waitingTalk_.takeFirst()));
    talking_->play();
}
