#include "mainwindow/application.h"
#include "engine/gnubg_process.h"
#include "base/program_files.h"
#include "platform/client_lock.h"
#include "platform/core_dumps.h"
#include "platform/documents_folder.h"
#include "platform/file_chooser.h"
#include "platform/font_chooser.h"
#include "platform/http_web_access.h"
#include "platform/keychain_secret_store.h"
#include "platform/message_box_reporter.h"
#include "platform/program_folder.h"
#include "platform/program_starter.h"
#include "platform/qsettings_store.h"
#include "platform/runtime_folder.h"
#include "platform/shell_executor.h"
#include "platform/twips.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program.h"
#include "mainwindow/startup.h"
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLockFile>
#include <QScreen>
#include <QTimer>
#include <cstdio>

int runBrenvoke(QApplication& app)
{
    // Before anything holds a password or a player's data.
    keepMemoryOutOfCoreDumps();
    app.setApplicationName(kApplicationName);
    app.setDesktopFileName(kApplicationName);
    QSettingsStore store;
    KeychainSecretStore secrets;
    MessageBoxReporter reporter;
    // Held while the client runs, the exit dialog included: the updater waits for it.
    // Taken at the first turn of the event loop, after the first paint that writing it
    // would delay; nothing can start the updater before.
    QLockFile running(QDir(runtimeFolder()).filePath(kClientLockName));
    HttpWebAccess web;
    DesktopShellExecutor shell;
    DetachedProgramStarter starter;
    // The start-up benchmark never reaches out to the maker's site.
    const bool reachOut = !qEnvironmentVariableIsSet("BRENVOKE_QUIT_WHEN_SHOWN");

    const QScreen* screen = QGuiApplication::primaryScreen();
    const TwipsPerPixel twips = twipsPerPixel(screen);
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    DialogFileChooser chooser;
    QtFontChooser fontChooser;
    ProgramParts parts{store, secrets, reporter, shell, chooser, fontChooser, programFolder(),
                       [&reporter] { return getDocumentsFolder(&reporter); },
                       ScreenTwips{pixels.width() * twips.x, pixels.height() * twips.y}, twips.x,
                       pixels.width(), GnubgProcess::Options()};
    if (reachOut) {
        parts.web = &web;
        parts.starter = &starter;
    }
    parts.binaryFolder = QCoreApplication::applicationDirPath();
    const QString iconFile = QDir(parts.programFolder).filePath(QStringLiteral("brenvoke.png"));
    Program program(std::move(parts));
    MainWindow& window = program.window();
    // The files checked are those of the engine that offline play starts.
    EngineFiles engine;
    engine.program = GnubgProcess::Options().program;
    if (!showMainWindow(window, reporter, [&program] { return program.load(); }, engine))
        return 1;
    if (qEnvironmentVariableIsSet("BRENVOKE_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &window, [&window] {
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
            window.close();
        });
    }
    // After the first paint, and after the benchmark's "shown" above: decoding the icon
    // (or reading the icon theme's index) costs more than the window's first paint.
    QTimer::singleShot(0, &window, [&app, &program, &running, &reporter, iconFile] {
        const QString problem = takeClientLock(running);
        app.setWindowIcon(QIcon(iconFile));
        program.finishStartup();
        // Told in a window: whoever started this client from a menu sees no terminal.
        if (!problem.isEmpty())
            reporter.message(problem, QString(), Reporter::Icon::Exclamation);
    });
    return app.exec();
}
