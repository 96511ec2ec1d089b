#include "mainwindow/platform_ports.h"
#include "base/reporter.h"
#include "platform/sound_module.h"
#include "platform/sound_player.h"
#include <QCoreApplication>
#include <QFileInfo>

void PlatformSound::playWav(const QString& name)
{
    player_.playWav(name);
}

void PlatformPauses::pauseMs(int ms)
{
    ::pauseMs(ms, &stop_);
}

void PlatformPauses::delayMs(int ms)
{
    ::delayMs(ms, &stop_);
}

void PlatformPauses::processEvents()
{
    QCoreApplication::processEvents();
}

void WaitingWavPlayer::playAndWait(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return;
    if (const std::unique_ptr<SoundOutput> output = newSoundOutput(soundModuleFolder()))
        output->playToEnd(path, longestWaitMs);
}

void PlatformMusic::playMusic(const QString& path)
{
    if (!output_)
        output_ = newSoundOutput(soundModuleFolder());
    if (output_)
        output_->playMusic(path);
}

void WindowEngineUi::processEvents()
{
    QCoreApplication::processEvents();
}

void WindowEngineUi::showMessage(const QString& text)
{
    reporter_.message(text);
}
