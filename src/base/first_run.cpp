#include "base/first_run.h"
#include "base/file_exists.h"
#include "base/settings_io.h"
#include <QDir>
#include <QFile>

namespace {

const QString keyringMissingNotice = QStringLiteral(
    "No keyring is available, so the password of the former application was not carried over; "
    "enter it at the next login.");

// Copies each list file that is there and not empty, replacing a copy made before.
bool copyListFiles(const QDir& from, const QDir& to, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        const QString source = from.filePath(QString::fromLatin1(name));
        if (!fileExists(source))
            continue;
        const QString target = to.filePath(QString::fromLatin1(name));
        if ((QFile::exists(target) && !QFile::remove(target)) || !QFile::copy(source, target))
            return false;
    }
    return true;
}

// The former application's login: the name is carried over, and the password only when
// the user had it remembered there, into the keyring and never into the settings file.
QString carryOverLogin(SettingsStore& settings, SecretStore& secrets)
{
    const QString user = settings.get(kFormerApplicationName, settingsSection, QStringLiteral("username"));
    if (user.isEmpty())
        return {};
    const QString password = settings.get(kFormerApplicationName, settingsSection, QStringLiteral("password"));
    const bool remember =
        settings.get(kFormerApplicationName, settingsSection, QStringLiteral("remember"), QStringLiteral("False"))
        == QLatin1String("True");
    settings.save(kApplicationName, settingsSection, QStringLiteral("username"), user);

    QString notice;
    if (remember && !password.isEmpty()) {
        // Once the keyring holds it, the clear copy in the former application's settings
        // goes, as on the account dialog's import; without a keyring it stays, not lost.
        if (secrets.storePassword(user, password).ok())
            settings.save(kFormerApplicationName, settingsSection, QStringLiteral("password"), QString());
        else
            notice = keyringMissingNotice;
    }
    settings.save(kApplicationName, settingsSection, QStringLiteral("remember"),
                  remember ? QStringLiteral("True") : QStringLiteral("False"));
    return notice;
}

}

FirstRunResult firstRunSetup(const QString& documentsFolder, const QString& programFolder,
                             SettingsStore& settings, SecretStore& secrets)
{
    const QDir documents(documentsFolder);
    const QString dataPath = documents.filePath(QStringLiteral("brenvoke"));
    if (QFileInfo::exists(dataPath) || !QDir().mkpath(dataPath))
        return {};
    const QDir data(dataPath);
    if (!data.mkdir(QStringLiteral("log")) || !data.mkdir(QStringLiteral("jf_mat")))
        return {};
    if (!copyListFiles(QDir(programFolder), data,
                       {"friends.txt", "stats.dat", "shouts.txt", "server.txt", "kibitz.txt", "gaglist.txt", "bots.txt"}))
        return {};
    if (!copyListFiles(QDir(documents.filePath(QStringLiteral("dravik"))), data,
                       {"friends.txt", "kibitz.txt", "gaglist.txt"}))
        return {};
    return {true, carryOverLogin(settings, secrets)};
}
