#include "updater/run_updater.h"
#include "base/program_files.h"
#include "base/web_addresses.h"
#include "platform/http_web_access.h"
#include "platform/message_box_reporter.h"
#include "platform/program_starter.h"
#include "platform/runtime_folder.h"
#include "updater/maker_key.h"
#include <QApplication>
#include <QTimer>

QString updaterVersion()
{
    return QStringLiteral("%1.%2.%3").arg(BRENVOKE_VERSION_MAJOR).arg(BRENVOKE_VERSION_MINOR).arg(BRENVOKE_VERSION_PATCH);
}

int runUpdate(QApplication& app)
{
    // Message boxes without a title of their own carry the program's name.
    app.setApplicationName(kUpdaterFileName);
    HttpWebAccess web;
    MessageBoxReporter reporter;
    DetachedProgramStarter starter;
    return runUpdater(app,
                      UpgradeSetup{QCoreApplication::applicationDirPath(), runtimeFolder(), webAddress(WebPage::Updates),
                                   makerPublicKey(), updaterVersion()},
                      UpgradeParts{web, reporter, starter});
}

int runUpdater(QApplication& app, UpgradeSetup setup, UpgradeParts parts)
{
    // Between the progress dialog and the message boxes no window shows for a moment.
    app.setQuitOnLastWindowClosed(false);
    Upgrade upgrade(std::move(setup), parts);
    QObject::connect(&upgrade, &Upgrade::finished, &app, [&app](Upgrade::Outcome outcome) {
        app.exit(outcome == Upgrade::Outcome::Updated ? 0 : outcome == Upgrade::Outcome::Failed ? 1 : 2);
    });
    QTimer::singleShot(0, &upgrade, &Upgrade::start);
    return app.exec();
}
