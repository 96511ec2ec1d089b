#include "upgrade_fixture.h"
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

UpgradeFixture::UpgradeFixture() : folder_(programFolder_.path())
{
    writeFile("brenvoke", kOldProgram);
    QFile::setPermissions(QDir(folder_).filePath("brenvoke"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QByteArray UpgradeFixture::manifestFor(const QByteArray& body, qint64 size, const QByteArray& version) const
{
    return "version=" + version + "\nfile=brenvoke\nsize=" + QByteArray::number(size < 0 ? body.size() : size) +
           "\nsha256=" + QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "\n";
}

void UpgradeFixture::publish(const QByteArray& manifest, const QByteArray& signature, const QByteArray& body,
                             HttpsSite::Way way)
{
    site_.serve("/updates/brenvoke.manifest", manifest);
    site_.serve("/updates/brenvoke.manifest.sig", signature);
    site_.serve("/updates/brenvoke", body, way);
}

UpgradeSetup UpgradeFixture::setup() const
{
    return UpgradeSetup{folder_, runtimeFolder_.path(), site_.address() + "/updates/", maker_.publicKey(), kBuildVersion};
}

Upgrade::Outcome UpgradeFixture::runUpgradeOn(const UpgradeSetup& setup, WebAccess& web,
                                              const std::function<void(Upgrade&)>& meanwhile)
{
    Upgrade upgrade(setup, UpgradeParts{web, reporter_, starter_});
    std::optional<Upgrade::Outcome> outcome;
    QObject::connect(&upgrade, &Upgrade::finished, [&](Upgrade::Outcome o) { outcome = o; });
    upgrade.start();
    if (meanwhile && !outcome)
        meanwhile(upgrade);
    EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }, 20000)) << "the update did not end";
    return outcome.value_or(Upgrade::Outcome::Failed);
}

bool UpgradeFixture::waitUntil(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms)
            return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

QByteArray UpgradeFixture::contentOf(const QString& name) const
{
    QFile file(QDir(folder_).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void UpgradeFixture::writeFile(const QString& name, const QByteArray& content)
{
    QFile file(QDir(folder_).filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QStringList UpgradeFixture::folderFiles() const
{
    return QDir(folder_).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool UpgradeFixture::runnable(const QString& name) const
{
    return QFileInfo(QDir(folder_).filePath(name)).permissions().testFlag(QFile::ExeOwner);
}
