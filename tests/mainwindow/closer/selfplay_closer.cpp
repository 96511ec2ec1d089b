// A client for the test that closing the window during a "gnubg vs gnubg" match ends the
// program: the whole program with the real engine, over memory stores in a temporary
// home. It starts a self-play match from the invitation window, prints the process ids
// of its gnubg children ("engines <pid>..."), and closes its window ("closing") while the
// match waits: in a long pause between roll and move ("pause"), or on an engine that
// has stopped ("engine": its children are stopped first). It ends as the client does,
// when its event loop ends, and prints "ended".
#include "support/memory_secret_store.h"
#include "support/memory_settings_store.h"
#include "support/recording_reporter.h"
#include "support/recording_shell_executor.h"
#include "base/settings_io.h"
#include "base/settings_store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/program.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

QStringList children()
{
    QFile list(QStringLiteral("/proc/self/task/%1/children").arg(::getpid()));
    if (!list.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(list.readAll()).split(u' ', Qt::SkipEmptyParts);
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool stopTheEngine = argc > 1 && QByteArray(argv[1]) == "engine";
    QTemporaryDir home;
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QDir().mkpath(documents);
    MemorySettingsStore store;
    // The pause between roll and move, in seconds: the close lands in one of them.
    store.save(kApplicationName, settingsSection, QStringLiteral("delay"), stopTheEngine ? "0" : "4");
    MemorySecretStore secrets;
    RecordingReporter reporter;
    const QString programFolder = qEnvironmentVariable("BRENVOKE_PROGRAM_DIR", QStringLiteral(BRENVOKE_BUILD_DATA_DIR));
    RecordingShellExecutor shell;
    DialogFileChooser chooser;
    QtFontChooser fontChooser;
    Program program(ProgramParts{store, secrets, reporter, shell, chooser, fontChooser, programFolder,
                                 [documents] { return documents; }, ScreenTwips{1280 * 15, 1024 * 15}, 15, 1280,
                                 GnubgProcess::Options()});
    if (!program.load())
        return 2;
    MainWindow& window = program.window();
    window.show();
    program.finishStartup();

    // The invitation window is modal: it is answered from inside its own loop, a
    // 7-point match of the engine against itself.
    std::function<void()> invite = [&] {
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("frmInvite"));
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(50, invite);
            return;
        }
        dialog->findChild<QCheckBox*>(QStringLiteral("chkSelfPlay"))->setChecked(true);
        dialog->findChild<QPushButton*>(QStringLiteral("cmd7"))->click();
    };
    // Once the match plays: the engines' ids, then the close a moment later. The match
    // runs inside the call that started it, so these timers run inside its waits.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &window, [&] {
        const QStringList engines = children();
        if (engines.isEmpty() || !program.match().state().selfPlay || !program.match().state().isPlaying)
            return;
        watch.stop();
        say(QStringLiteral("engines ") + engines.join(u' '));
        if (stopTheEngine)
            for (const QString& pid : engines)
                ::kill(static_cast<pid_t>(pid.toLongLong()), SIGSTOP);
        QTimer::singleShot(1500, &window, [&] {
            say(QStringLiteral("closing"));
            window.close();
        });
    });
    watch.start(100);
    QTimer::singleShot(0, &window, [&] {
        QTimer::singleShot(0, invite);
        window.command(Control::New)->trigger();
    });
    const int code = app.exec();
    say(QStringLiteral("ended"));
    return code;
}
