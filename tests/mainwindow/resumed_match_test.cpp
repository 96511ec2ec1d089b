// A match broken off by a dropped connection and resumed at the next login, through
// the real program against the scripted server: whichever way the player goes back
// into it, the finished log holds the lines from before the break in front of those
// after it, its Jellyfish file is written and GNU Backgammon reads the whole match.
#include "online_fixture.h"
#include "records/log_text.h"
#include "lobby/invitations.h"
#include "lobby/invite_window.h"
#include "lobby/typed_talk.h"
#include "records/gnubg_judge.h"
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// How the server tells each player that the saved match goes on.
const QString kJoinerResumes = QStringLiteral("You are now playing with bob. Your running match was loaded.");
const QString kInviterResumes = QStringLiteral("bob has joined you. Your running match was loaded.");
const QByteArray kOffer = "bob wants to resume a saved match with you.\r\n";

enum class Way { JoinTheOffer, TypeJoinAfterTheOffer, InviteWithS, TypeInvite };

struct WayIn {
    const char* name;
    Way way;
    // What the client sends to go back into the match, and what the server answers.
    QList<QByteArray> sent;
    QString resumeLine;
};

struct ResumedMatch : OnlineProgram, ::testing::WithParamInterface<WayIn> {
    QStringList before;   // the match up to the break
    QStringList after;    // from the line that resumes it to its end

    void SetUp() override
    {
        OnlineProgram::SetUp();
        if (!program)
            return;
        state().settings.prfSaveAll = true;
        state().settings.prfDisableSounds = true;
        const auto match = readTextLines(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR "/resumed_match.log"));
        ASSERT_TRUE(match);
        const qsizetype resume = match->indexOf(kJoinerResumes);
        ASSERT_GT(resume, 0);
        before = match->mid(0, resume);
        after = match->mid(resume);
    }
    static QByteArray text(const QStringList& lines) { return (lines.join("\r\n") + "\r\n").toLatin1(); }
    QString logFolder() { return paths().logFolder(); }
    QStringList logs(const QString& pattern) { return QDir(logFolder()).entryList({pattern}, QDir::Files); }
    QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The first part of the match, then the server closes the connection.
    void playUntilTheDrop()
    {
        QList<FakeFibsServer::Step> script = loginScript();
        script << FakeFibsServer::send(text(before)) << FakeFibsServer::pause(300) << FakeFibsServer::close();
        FakeFibsServer server(script);
        ASSERT_TRUE(server.listen());
        ASSERT_NE(logIn(server.port()), nullptr);
        ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !state().session.isOnline; }, 10000));
        ASSERT_EQ(bytesOf(QDir(logFolder()).filePath("bob.tmp")), text(before));
    }

    void typeServerCommand(const QString& command)
    {
        TypedTalk& typed = program->talk().typed();
        typed.opTerminal()->click();
        typed.txtType()->setPlainText(command);
        QTest::keyClick(typed.txtType(), Qt::Key_Return);
    }

    // The player's own way back in, once the second login is done.
    void goBackIn(Way way, FakeFibsServer& server)
    {
        if (way == Way::JoinTheOffer || way == Way::TypeJoinAfterTheOffer) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return program->invitations().current() != nullptr; }, 10000))
                << server.failure().toStdString();
            InviteWindow* offer = program->invitations().current();
            ASSERT_EQ(offer->findChild<QComboBox*>("Combo1")->currentText(), "S");
            if (way == Way::JoinTheOffer)
                QTest::mouseClick(offer->findChild<QPushButton*>("cmdInvite"), Qt::LeftButton);
            else
                typeServerCommand(QStringLiteral("join bob"));
            return;
        }
        // The login line and the three toggles are in.
        ASSERT_TRUE(server.waitForLines(4)) << server.failure().toStdString();
        if (way == Way::TypeInvite) {
            typeServerCommand(QStringLiteral("invite bob"));
            return;
        }
        program->invitations().processDblClick({"bob", "1623", "412", false, "-", "BrenvokeTest", PlayerStatus::Ready});
        InviteWindow* own = program->invitations().current();
        ASSERT_NE(own, nullptr);
        own->findChild<QComboBox*>("Combo1")->setEditText("S");
        QTest::mouseClick(own->findChild<QPushButton*>("cmdInvite"), Qt::LeftButton);
    }
};

TEST_P(ResumedMatch, TheLogKeepsTheLinesFromBeforeTheBreakInFront)
{
    const WayIn& in = GetParam();
    playUntilTheDrop();
    if (HasFatalFailure())
        return;
    reporter.clear();   // the lost connection was told

    QStringList resumed = after;
    resumed[0] = in.resumeLine;
    QList<FakeFibsServer::Step> script{FakeFibsServer::send(fibs::kLoginBanner),
                                       FakeFibsServer::expectPrefix("login Brenvoke"),
                                       FakeFibsServer::send(fibs::loginBurst("alice"))};
    script << fibs::laterLoginAnswers();
    if (in.way == Way::JoinTheOffer || in.way == Way::TypeJoinAfterTheOffer)
        script << FakeFibsServer::send(kOffer);
    for (const QByteArray& line : in.sent)
        script << FakeFibsServer::expect(line);
    script << FakeFibsServer::send(text(resumed));
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    goBackIn(in.way, server);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(server.waitForScriptEnd()) << server.failure().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !logs("*_bob.log").isEmpty(); }, 10000));

    const QStringList saved = logs("*_bob.log");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(bytesOf(QDir(logFolder()).filePath(saved[0])), text(before + resumed));
    EXPECT_TRUE(logs("bob.tmp").isEmpty());
    EXPECT_EQ(reporter.texts(), QStringList{});

    const QString mat = QDir(paths().dataFolder)
                            .filePath("jf_mat/" + QFileInfo(saved[0]).completeBaseName() + ".mat");
    ASSERT_TRUE(QFile::exists(mat)) << mat.toStdString();
    const QString judged = runGnubg({"import mat " + mat, "show score"});
    EXPECT_TRUE(judged.contains("The score (after 2 games) is: bob 4, You 1 (match to 3 points"))
        << judged.toStdString();
    EXPECT_FALSE(gnubgWarned(judged)) << judged.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayIn, ResumedMatch,
    ::testing::Values(WayIn{"JoinTheOffer", Way::JoinTheOffer, {"join bob", "roll "}, kJoinerResumes},
                      WayIn{"TypeJoinAfterTheOffer", Way::TypeJoinAfterTheOffer, {"join bob"}, kJoinerResumes},
                      WayIn{"InviteWithS", Way::InviteWithS, {"show savedcount bob ", "invite bob "}, kInviterResumes},
                      WayIn{"TypeInvite", Way::TypeInvite, {"invite bob"}, kInviterResumes}),
    [](const ::testing::TestParamInfo<WayIn>& info) { return std::string(info.param.name); });

} // namespace
