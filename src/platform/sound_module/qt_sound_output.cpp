// The sound module: QSoundEffect behind the SoundOutput of the platform layer.
#include "platform/sound_output.h"
#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace {

class QtSoundOutput : public SoundOutput {
public:
    void playPlain(const QString& file) override
    {
        if (!plain_)
            plain_ = std::make_unique<QSoundEffect>();
        plain_->stop();
        plain_->setSource(QUrl::fromLocalFile(file));
        plain_->play();
    }

    void queueTalk(const QString& file) override
    {
        waitingTalk_.append(file);
        if (!talking_)
            makeTalking();
        if (!talkBusy_)
            playNextTalk();
    }

    void playToEnd(const QString& file, int longestMs) override
    {
        QSoundEffect effect;
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&effect, &QSoundEffect::playingChanged, &loop, [&] {
            if (!effect.isPlaying())
                loop.quit();
        });
        QObject::connect(&effect, &QSoundEffect::statusChanged, &loop, [&] {
            if (effect.status() == QSoundEffect::Error)
                loop.quit();
            else if (effect.status() == QSoundEffect::Ready)
                effect.play();
        });
        effect.setSource(QUrl::fromLocalFile(file));
        limit.start(longestMs);
        loop.exec();
    }

    void playMusic(const QString& file) override
    {
        if (!music_) {
            audio_ = std::make_unique<QAudioOutput>();
            music_ = std::make_unique<QMediaPlayer>();
            music_->setAudioOutput(audio_.get());
        }
        music_->setSource(QUrl::fromLocalFile(file));
        music_->play();
    }

private:
    void makeTalking()
    {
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

    void playNextTalk()
    {
        talkBusy_ = !waitingTalk_.isEmpty();
        if (!talkBusy_)
            return;
        talking_->setSource(QUrl::fromLocalFile(waitingTalk_.takeFirst()));
        talking_->play();
    }

    std::unique_ptr<QAudioOutput> audio_;
    std::unique_ptr<QMediaPlayer> music_;
    std::unique_ptr<QSoundEffect> plain_;
    std::unique_ptr<QSoundEffect> talking_;
    QStringList waitingTalk_;
    bool talkBusy_ = false;  // a talking sound is loading or playing
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput* brenvokeNewSoundOutput()
{
    if (QMediaDevices::audioOutputs().isEmpty())
        return nullptr;
    return new QtSoundOutput;
}
