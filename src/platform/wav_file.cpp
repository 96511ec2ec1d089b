#include "platform/wav_file.h"
#include "base/settings.h"
#include <QFileInfo>

static const QString kPlainFolder = QStringLiteral("/wavs/");
static const QString kTalkingFolder = QStringLiteral("/talking wavs/");
static const QString kPlainExtension = QStringLiteral(".wav");

std::optional<QString> wavFileFor(const Settings& settings, const QString& programFolder, const QString& name,
                                  bool talking)
{
    if (name.isEmpty() || settings.prfDisableSounds)
        return std::nullopt;
    if (talking && !settings.prfTalkingWavs)
        return std::nullopt;
    const QString file = talking ? programFolder + kTalkingFolder + name
                                 : programFolder + kPlainFolder + name + kPlainExtension;
    const QFileInfo info(file);
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    return file;
}
