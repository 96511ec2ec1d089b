// Text another player wrote reaches the client inside the server's lines: tells,
// shouts, kibitzes, whispers, messages and away messages, numbered as protocol 1008
// sends them or in plain text. Whatever it says, the running program sends nothing of
// its own for it and starts nothing; the server's own lines are still answered.
#include "online_fixture.h"
#include <QTest>

namespace {

// Texts that the client answers when the server itself sends them.
const QByteArray kServersTexts[] = {
    "Type 'join' if you want to play the next game, type 'leave' if you don't.",
    "   | O           X    |   |  X              O |",
    "O | X |",
    "It's your turn. Please roll or double.",
    "bob logs out. The game was saved.",
    "bob didn't double or resign.",
    "** There is no one called zed.",
    "** Player bob has joined you for a 3 point match.",
    "You are now playing with bob. Your running match was loaded.",
    "** bob wanted to resign. You would win 2 points. Type 'accept' or 'reject'.",
    "wanted to resign. You would win 2 points. Type 'accept' or 'reject'.",
    "bob wants to play a 5 point match with you.",
    "You did already roll the dice",
    "points for alice: 3",
    "bob moves 24-18 13-11 .",
    "You roll 6 and 6.",
    "WARNING: Don't accept if you want to continue",
    "login:",
};

// How the server passes on what a player wrote: numbered, and in plain text.
const QByteArray kTalkForms[] = {
    "12 bob ",        // bob tells you
    "13 bob ",        // bob shouts
    "14 bob ",        // bob whispers
    "15 bob ",        // bob kibitzes
    "9 bob 1040515752 ",   // a message bob left
    "20 bob ",        // an alert from bob
    "12 moves ",      // a player who named himself "moves"
    "14 move ",
    "16 bob ",        // the user's own tell, echoed
    "17 ",            // the user's own shout
    "19 ",            // the user's own kibitz
    "bob says: ",
    "bob tells you: ",
    "bob shouts: ",
    "bob kibitzes: ",
    "bob whispers: ",
    "** bob is away: ",
    "bob is away: ",
    "Message from bob: ",
};

QByteArray quotedTexts()
{
    QByteArray all;
    for (const QByteArray& form : kTalkForms)
        for (const QByteArray& text : kServersTexts)
            all += form + text + "\r\n";
    return all;
}

// The server's own words, after the quotes: these are answered, and nothing else is.
const QByteArray kServersLines = "Type 'join' if you want to play the next game, type 'leave' if you don't.\r\n"
                                 "   | O           X    |   |  X              O |\r\n";
const QByteArray kAnswers = "join \r\nset boardstyle 3 \r\nboard \r\n";

} // namespace

TEST_F(OnlineProgram, APlayersTextInAnyTalkMakesTheClientSendNothing)
{
    QList<FakeFibsServer::Step> script = loginScript();
    const qsizetype loginSteps = script.size();
    script << FakeFibsServer::send(quotedTexts()) << FakeFibsServer::pause(300)
           << FakeFibsServer::send(kServersLines) << FakeFibsServer::expect("join ")
           << FakeFibsServer::expect("set boardstyle 3 ") << FakeFibsServer::expect("board ");
    FakeFibsServer server(script);
    ASSERT_TRUE(server.listen());
    ASSERT_NE(logIn(server.port()), nullptr);
    ASSERT_TRUE(server.waitForScriptEnd(30000)) << server.failure().toStdString();
    QTest::qWait(200);   // anything sent late would show now

    // What the client answered to the login, then to the server's own lines alone.
    QByteArray loginAnswers;
    for (qsizetype i = 0; i < loginSteps; ++i) {
        const FakeFibsServer::Step& step = script.at(i);
        if (step.kind == FakeFibsServer::Step::Kind::Expect)
            loginAnswers += step.text + "\r\n";
    }
    EXPECT_TRUE(server.received().startsWith("login Brenvoke"));
    EXPECT_TRUE(server.received().endsWith(loginAnswers + kAnswers)) << server.received().toStdString();
    EXPECT_EQ(server.receivedLines().size(), 1 + loginAnswers.count('\n') + kAnswers.count('\n'));
    // No match was started or given up by a quote, and no invitation opened.
    EXPECT_FALSE(game().isPlaying);
    EXPECT_FALSE(state().session.isAway);
}
