// What the running window tells while the engine keeps the player waiting, with a
// stand-in engine: the status line says the engine thinks, and a stopped engine is
// named in the server pane when it is restarted; the window's own status comes back.
// And an engine that works without ever answering does not keep the program from
// ending when its window is closed.
#include "program_fixture.h"
#include "mainwindow/server_pane.h"
#include "support/stand_in_gnubg.h"
#include "support/window_system_events.h"
#include <QElapsedTimer>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include "support/engine_options.h"

namespace {

struct EngineWaitNotices : ProgramFixture {
    // Answers every line with an evaluation after a second; with STAND_IN_STOPS_ONCE
    // naming a file not there yet, its first start stops itself at its first line.
    QString answering = QStringLiteral("late 1200");
    void adjustParts(ProgramParts& parts) override
    {
        parts.engine = engineOptions(standInGnubg(root, answering), 10000, 120000);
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

struct AnEngineThatNeverAnswers : EngineWaitNotices {
    AnEngineThatNeverAnswers() { answering = QStringLiteral("spin"); }
};

TEST_F(AnEngineThatNeverAnswers, ClosingTheWindowEndsTheProgramWithinMoments)
{
    bool closed = false;
    QTimer close;
    close.setSingleShot(true);
    QObject::connect(&close, &QTimer::timeout, [&] {
        closed = true;
        windowManagerCloses(window().windowHandle());
    });
    // Once the engine is asked and thinks.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (!closed && !close.isActive() && window().label(WindowLabel::Status)->text() == engineThinkingText)
            close.start(500);
    });
    look.start(50);
    QElapsedTimer clock;
    clock.start();
    statusWhileTheEngineStarts();
    EXPECT_TRUE(closed);
    // Long before the request's own limit of two minutes.
    EXPECT_LT(clock.elapsed(), 60000);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(reporter.texts().filter("GNU Backgammon").isEmpty()) << reporter.texts().join(" | ").toStdString();
}

} // namespace
