#include "mainwindow/platform_ports.h"
#include "platform/delay.h"
#include "base/reporter.h"
#include "platform/sound_player.h"
#include <QCoreApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

void PlatformSound::playWav(const QString& name)
{
    player_.playWav(name);
}

void PlatformPauses::sleepMs(int ms)
{
    ::sleepMs(ms);
}

void PlatformPauses::delayMs(int ms)
{
    ::delayMs(ms);
}

void PlatformPauses::processEvents()
{
    QCoreApplication::processEvents();
}

void WaitingWavPlayer::playAndWait(const QString& path)
{
    if (QMediaDevices::audioOutputs().isEmpty() || !QFileInfo(path).isFile())
        return;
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
    effect.setSource(QUrl::fromLocalFile(path));
    limit.start(longestWaitMs);
    loop.exec();
}

void WindowEngineUi::processEvents()
{
    QCoreApplication::processEvents();
}

void WindowEngineUi::showMessage(const QString& text)
{
    reporter_.message(text);
}
