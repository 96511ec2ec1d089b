#include "platform/sound_module.h"
#include "platform/log.h"
#include "platform/program_folder.h"
#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <utility>

QString soundModuleFolder()
{
    const QString binaryFolder = QCoreApplication::applicationDirPath();
    return programFolderFor(QString(), binaryFolder, QStringLiteral(BRENVOKE_BUILD_MODULE_DIR),
                            QDir(binaryFolder).filePath(QStringLiteral(BRENVOKE_MODULE_DIR_FROM_BIN)));
}

std::unique_ptr<SoundOutput> newSoundOutput(const QString& folder)
{
    // Each reason is told once a run: the talking sounds and the music ask at every sound.
    static bool toldMissing = false, toldNoEntry = false, toldNoOutput = false;
    // Never unloaded: the outputs it makes live in it for the rest of the run.
    QLibrary module(QDir(folder).filePath(QString::fromLatin1(kSoundModuleName)));
    if (!module.load()) {
        if (!std::exchange(toldMissing, true))
            qCWarning(lcPlatform) << "no sound module, sounds stay silent:" << module.errorString();
        return nullptr;
    }
    auto make = reinterpret_cast<SoundOutputFactory>(module.resolve(kSoundOutputFactory));
    if (!make) {
        if (!std::exchange(toldNoEntry, true))
            qCWarning(lcPlatform) << "the sound module" << module.fileName()
                                  << "has no entry point; sounds stay silent";
        return nullptr;
    }
    std::unique_ptr<SoundOutput> output(make());
    if (!output && !std::exchange(toldNoOutput, true))
        qCInfo(lcPlatform) << "no audio output; sounds stay silent";
    return output;
}
