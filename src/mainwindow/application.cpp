#include "mainwindow/application.h"
#include "game/gnubg_engine.h"
#include "platform/documents_folder.h"
#include "platform/keychain_secret_store.h"
#include "platform/message_box_reporter.h"
#include "platform/program_folder.h"
#include "platform/qsettings_store.h"
#include "platform/twips.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program.h"
#include "mainwindow/startup.h"
#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int runBrenvoke(QApplication& app)
{
    app.setApplicationName(kApplicationName);
    app.setDesktopFileName(kApplicationName);
    app.setWindowIcon(QIcon::fromTheme(kApplicationName));
    QSettingsStore store;
    KeychainSecretStore secrets;
    MessageBoxReporter reporter;

    const QScreen* screen = QGuiApplication::primaryScreen();
    const TwipsPerPixel twips = twipsPerPixel(screen);
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    Program program(ProgramParts{store, secrets, reporter, programFolder(),
                                 [&reporter] { return getDocumentsFolder(&reporter); },
                                 ScreenTwips{pixels.width() * twips.x, pixels.height() * twips.y}, twips.x,
                                 pixels.width(), GnubgEngine::Options()});
    MainWindow& window = program.window();
    // The files checked are those of the engine that offline play starts.
    EngineFiles engine;
    engine.program = GnubgEngine::Options().program;
    if (!showMainWindow(window, reporter, engine, [&program] { return program.load(); }))
        return 1;
    if (qEnvironmentVariableIsSet("BRENVOKE_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &window, [&window] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            window.close();
        });
    }
    return app.exec();
}
