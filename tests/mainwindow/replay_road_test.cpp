// The replay's road in the running program: its lines go to the session's line input
// and are read as the server's (the board line's names on the labels, its text lines
// in the server pane), the game waits for nothing of them, and the one replay-step
// flag follows the replay's mode.
#include "recorded_program.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

namespace {

const QString kBoard = QString::fromLatin1(fibs::boardLine("You", "bob"));
const QString kBobMoves = QStringLiteral("bob moves 17-22 19-22 .");

struct ReplayRoadCase {
    const char* name;
    const char* button;   // what the user presses after the log opened, or none
    bool stepping;        // the game's replay-step flag afterwards
    bool moveShown;       // the second block's move line reached the server pane
    bool ended;           // the replay ran to its end
};

struct ReplayRoad : RecordedProgram, ::testing::WithParamInterface<ReplayRoadCase> {
    QString paneText() { return window().serverPane().textBox()->toPlainText(); }
};

TEST_P(ReplayRoad, TheLinesAreReadAsTheServersAndTheGameWaitsForNothing)
{
    const ReplayRoadCase& c = GetParam();
    const QString log = QDir(program->paths().dataFolder).filePath("log/road.log");
    QDir().mkpath(QFileInfo(log).path());
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((QStringList{kBoard, kBobMoves, kBoard, "You roll 6 and 2."}.join("\r\n") + "\r\n").toLatin1());
    f.close();
    chooser.answers << log;
    window().button(Control::OpenButton)->click();
    pauses.clear();
    if (*c.button)
        window().findChild<QToolButton*>(c.button)->click();
    if (c.ended) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return !reporter.texts().isEmpty(); }, 30000));
    }
    // The first block's board line was read as the server's: its names are on the labels.
    EXPECT_EQ(window().label(WindowLabel::Player1)->text(), "You");
    EXPECT_EQ(window().label(WindowLabel::Player2)->text(), "bob");
    EXPECT_EQ(paneText().contains(kBobMoves), c.moveShown);
    EXPECT_EQ(reporter.texts(), c.ended ? QStringList{"End of file"} : QStringList{});
    EXPECT_EQ(game().replayStepping, c.stepping);
    EXPECT_TRUE(pauses.waits().empty());
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, ReplayRoad,
    ::testing::Values(ReplayRoadCase{"Opened", "", true, false, false},
                      ReplayRoadCase{"Stepped", "cmdStep", true, true, false},
                      ReplayRoadCase{"PlayedOn", "cmdAuto", false, true, true}),
    [](const ::testing::TestParamInfo<ReplayRoadCase>& info) { return std::string(info.param.name); });

} // namespace
