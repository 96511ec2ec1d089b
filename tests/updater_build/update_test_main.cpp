#include "base/program_files.h"
#include "base/reporter.h"
#include "platform/http_web_access.h"
#include "platform/program_starter.h"
#include "platform/runtime_folder.h"
#include "updater/run_updater.h"
#include <QApplication>
#include <QFile>
#include <QSslCertificate>
#include <cstdio>

// The test build of the updater: the site, the signing key and the site's certificate
// come from the environment, and messages go to standard output instead of boxes, so
// a test can run the program against its own HTTPS server.
//   BRENVOKE_TEST_UPDATE_FOLDER  https address of the test site's "/updates/" folder
//   BRENVOKE_TEST_UPDATE_KEY     the Ed25519 public key, 64 hexadecimal digits
//   BRENVOKE_TEST_UPDATE_CA      a PEM file with the test site's certificate
namespace {
class PrintingReporter : public Reporter {
public:
    void message(const QString& text, const QString& title, Icon) override
    {
        std::printf("message [%s] %s\n", qPrintable(title), qPrintable(text));
        std::fflush(stdout);
    }
    bool ask(const QString& text, const QString& title) override
    {
        message(text, title, Icon::Question);
        return false;
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(kUpdaterFileName);
    QFile ca(qEnvironmentVariable("BRENVOKE_TEST_UPDATE_CA"));
    const QList<QSslCertificate> trusted =
        ca.open(QIODevice::ReadOnly) ? QSslCertificate::fromData(ca.readAll(), QSsl::Pem) : QList<QSslCertificate>{};
    HttpWebAccess web(5000, trusted);
    PrintingReporter reporter;
    DetachedProgramStarter starter;
    return runUpdater(app,
                      UpgradeSetup{QCoreApplication::applicationDirPath(), runtimeFolder(),
                                   qEnvironmentVariable("BRENVOKE_TEST_UPDATE_FOLDER"),
                                   QByteArray::fromHex(qgetenv("BRENVOKE_TEST_UPDATE_KEY")), updaterVersion()},
                      UpgradeParts{web, reporter, starter});
}
