// What the program leaves on the disk after play, byte for byte: the real program plays
// an online match that the server drops and that is resumed at the next login, with
// games watched before and after it, and a one-point match against GNU Backgammon with
// seeded dice; every file it writes under log/ and jf_mat/ is the golden one beside
// this test (tests/mainwindow/data/golden/<sweep>/). Set BRENVOKE_GOLDEN_OUT to a
// folder to get a copy of what a run wrote there, to look at a difference.
#include "recorded_program.h"
#include "records/log_text.h"
#include "lobby/invitations.h"
#include "lobby/invite_window.h"
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

const QString kJoinerResumes = QStringLiteral("You are now playing with bob. Your running match was loaded.");
const QByteArray kOffer = "bob wants to resume a saved match with you.\r\n";

// A game of carl and dora, watched from its second roll, until the watcher leaves.
const QByteArray kWatchedBeforeTheMatch =
    "You're now watching carl.\r\n"
    "board:carl:dora:5:1:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:3:1:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0\r\n"
    "carl moves 8-5 6-5 .\r\n"
    "dora rolls 6 and 4.\r\n"
    "dora moves 1-7 12-16 .\r\n"
    "You stop watching carl.\r\n";
// A game of dora and erin, watched once the match was over, until the program ends.
const QByteArray kWatchedAfterTheMatch =
    "You're now watching dora.\r\n"
    "board:dora:erin:1:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:5:2:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0\r\n"
    "dora moves 13-8 6-4 .\r\n"
    "erin rolls 2 and 2.\r\n"
    "erin moves 1-3 1-3 12-14 12-14 .\r\n";

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every file under these folders of `root`, by its path from root.
QMap<QString, QByteArray> filesUnder(const QString& root, const QStringList& folders)
{
    QMap<QString, QByteArray> files;
    const QDir base(root);
    for (const QString& folder : folders) {
        QDirIterator it(base.filePath(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(base.relativeFilePath(path), bytesOf(path));
        }
    }
    return files;
}

// A recorded program that saves every log, and compares what it wrote with a sweep's
// golden files.
template <class Recorded> struct Golden : Recorded {
    void SetUp() override
    {
        Recorded::SetUp();
        if (!this->program)
            return;
        this->state().settings.prfSaveAll = true;
    }
    QString dataFolder() { return this->program->paths().dataFolder; }
    QStringList logs(const QString& pattern)
    {
        return QDir(this->program->paths().logFolder()).entryList({pattern}, QDir::Files);
    }

    // What the run wrote equals the sweep's golden files, file for file.
    void expectTheGoldenFiles(const QString& sweep)
    {
        const QMap<QString, QByteArray> written = filesUnder(dataFolder(), {"log", "jf_mat"});
        if (const QString out = qEnvironmentVariable("BRENVOKE_GOLDEN_OUT"); !out.isEmpty()) {
            for (auto it = written.cbegin(); it != written.cend(); ++it) {
                const QString path = QDir(out).filePath(sweep + "/" + it.key());
                QDir().mkpath(QFileInfo(path).path());
                QFile copy(path);
                if (copy.open(QIODevice::WriteOnly))
                    copy.write(it.value());
            }
        }
        const QString golden = QStringLiteral(BRENVOKE_MAINWINDOW_DATA_DIR "/golden/") + sweep;
        const QMap<QString, QByteArray> expected = filesUnder(golden, {"log", "jf_mat"});
        ASSERT_FALSE(expected.isEmpty()) << golden.toStdString();
        EXPECT_EQ(written.keys(), expected.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(written.value(it.key()), it.value()) << it.key().toStdString();
    }
};

using GoldenSweep = Golden<RecordedProgram>;

QByteArray crlf(const QStringList& lines)
{
    return (lines.join("\r\n") + "\r\n").toLatin1();
}

TEST_F(GoldenSweep, AnOnlineMatchDroppedAndResumedWithWatchedGames)
{
    const auto match = readTextLines(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR "/resumed_match.log"));
    ASSERT_TRUE(match);
    const qsizetype resume = match->indexOf(kJoinerResumes);
    ASSERT_GT(resume, 0);

    // The first login: a watched game, the match up to the break, then the server
    // closes the connection.
    {
        QList<FakeFibsServer::Step> script = loginScript();
        script << FakeFibsServer::send(kWatchedBeforeTheMatch) << FakeFibsServer::send(crlf(match->mid(0, resume)))
               << FakeFibsServer::pause(300) << FakeFibsServer::close();
        FakeFibsServer server(script);
        ASSERT_TRUE(server.listen());
        ASSERT_NE(logIn(server.port()), nullptr);
        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state().session.isOnline; }, 10000));
    }

    // The second login: bob offers the saved match, the player joins it, it runs to its
    // end, and another game is watched until the program ends.
    QList<FakeFibsServer::Step> script{FakeFibsServer::send(fibs::kLoginBanner),
                                       FakeFibsServer::expectPrefix("login Brenvoke"),
                                       FakeFibsServer::send(fibs::loginBurst("alice"))};
    script << fibs::laterLoginAnswers() << FakeFibsServer::send(kOffer) << FakeFibsServer::expect("join bob")
           << FakeFibsServer::expect("roll ") << FakeFibsServer::send(crlf(match->mid(resume)))
           << FakeFibsServer::send(kWatchedAfterTheMatch) << FakeFibsServer::pause(300);
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().current() != nullptr; }, 10000))
        << server.failure().toStdString();
    QTest::mouseClick(program->invitations().current()->findChild<QPushButton*>("cmdInvite"), Qt::LeftButton);
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logs("*_bob.log").isEmpty(); }, 10000));
    window().close();

    expectTheGoldenFiles("online");
}

// The player plays each turn by the hint, so the engine plays both sides.
struct OfflineGoldenSweep : Golden<EngineProgram> {
    void SetUp() override
    {
        Golden::SetUp();
        if (program)
            state().settings.prfDelay = 0;
    }
    Match& match() { return program->match(); }
};

TEST_F(OfflineGoldenSweep, AOnePointMatchAgainstTheEngineWithSeededDice)
{
    startOfflineMatch(*program, 1);
    const GameState& gs = match().state();
    ASSERT_TRUE(gs.isBot) << reporter.texts().join("|").toStdString();
    for (int turn = 0; turn < 400 && !gs.isMatchOver; ++turn) {
        if (gs.ismyTurn)
            playTheLocalTurnByTheHint(*program);
        else
            QTest::qWait(5);
        if (HasFatalFailure())
            return;
    }
    ASSERT_TRUE(gs.isMatchOver) << reporter.texts().join("|").toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logs("*.log").isEmpty(); }, 10000));
    EXPECT_EQ(reporter.texts(), QStringList{"Ok, you win"});

    expectTheGoldenFiles("offline");
}

} // namespace
