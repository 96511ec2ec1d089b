// What the running window tells while the engine keeps the player waiting, with a
// stand-in engine: the status line says the engine thinks, and a stopped engine is
// named in the server pane when it is restarted; the window's own status comes back.
#include "program_fixture.h"
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// Serves the socket named in its command file and answers every line with an
// evaluation after a second; with a marker path as argument, the first start stops
// itself at its first line instead.
const char* const kStandIn =
    "#!/usr/bin/env python3\n"
    "import os, signal, socket, sys, time\n"
    "marker = os.environ.get('STAND_IN_STOPS_ONCE')\n"
    "cmd = sys.argv[sys.argv.index('-c') + 1]\n"
    "path = [l.split()[1] for l in open(cmd) if l.startswith('external')][0]\n"
    "s = socket.socket(socket.AF_UNIX); s.bind(path); s.listen(1)\n"
    "c, _ = s.accept()\n"
    "f = c.makefile('rb')\n"
    "while f.readline():\n"
    "    if marker and not os.path.exists(marker):\n"
    "        open(marker, 'w').close()\n"
    "        os.kill(os.getpid(), signal.SIGSTOP)\n"
    "    time.sleep(1.2)\n"
    "    c.sendall(b'0.5 0.1 0.01 0.1 0.01 0.0\\n')\n";

struct EngineWaitNotices : ProgramFixture {
    void adjustParts(ProgramParts& parts) override
    {
        const QString program = root.filePath("stand-in-gnubg");
        QFile f(program);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kStandIn);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        parts.engine = GnubgProcess::Options{program, 10000, 60000};
    }
    // The offline menu starts the engine, whose first request is an evaluation; what the
    // status line showed meanwhile, and the server pane after.
    QStringList statusWhileTheEngineStarts()
    {
        QStringList shown;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            const QString now = window().label(WindowLabel::Status)->text();
            if (shown.isEmpty() || shown.last() != now)
                shown << now;
            if (auto* invite = window().findChild<QDialog*>("frmInvite"); invite && invite->isVisible())
                invite->reject();
        });
        look.start(50);
        window().command(Control::New)->trigger();
        return shown;
    }
    QString pane() { return window().serverPane().textBox()->toPlainText(); }
};

TEST_F(EngineWaitNotices, TheStatusSaysTheEngineThinksWhileItsAnswerIsLate)
{
    const QStringList shown = statusWhileTheEngineStarts();
    EXPECT_TRUE(shown.contains(engineThinkingText)) << shown.join(" | ").toStdString();
    EXPECT_EQ(window().label(WindowLabel::Status)->text(), "Done");
    EXPECT_TRUE(game().isBot) << reporter.texts().join(" | ").toStdString();
    EXPECT_FALSE(pane().contains("restarting"));
}

TEST_F(EngineWaitNotices, AStoppedEngineIsNamedInTheServerPaneAndReplaced)
{
    qputenv("STAND_IN_STOPS_ONCE", root.filePath("stopped-once").toLocal8Bit());
    const QStringList shown = statusWhileTheEngineStarts();
    qunsetenv("STAND_IN_STOPS_ONCE");
    const QString restarting = QStringLiteral("GNU Backgammon stopped answering; restarting it");
    EXPECT_TRUE(shown.contains(restarting)) << shown.join(" | ").toStdString();
    EXPECT_TRUE(pane().contains(restarting)) << pane().toStdString();
    EXPECT_TRUE(game().isBot) << reporter.texts().join(" | ").toStdString();
    EXPECT_EQ(window().label(WindowLabel::Status)->text(), "Done");
}

} // namespace
