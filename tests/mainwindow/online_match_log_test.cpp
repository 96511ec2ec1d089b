// The log of an online match is saved at the line that ends it, not lines later.
#include "program_fixture.h"
#include "support/file_size_limit.h"
#include <QDir>
#include <QLabel>
#include <optional>

namespace {

// An online match of "You" against bob, logged, with these lines so far.
struct OnlineMatch : ProgramFixture {
    void start(const QStringList& lines, const QString& opponent = QStringLiteral("bob"))
    {
        ProgramState& s = state();
        s.settings.prfSaveAll = true;
        s.session.isOnline = true;
        game().isPlaying = true;
        game().isLogging = true;
        s.matchLines.gameLog = lines;
        game().facts.player1 = QStringLiteral("You");
        game().facts.player2 = opponent;
    }
    void receive(const QStringList& lines)
    {
        for (const QString& line : lines)
            program->sessionWiring().session().lines().splitFibString(line);
    }
    QByteArray bytesOf(const QString& name) const
    {
        QFile f(QDir(paths().logFolder()).filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QStringList logs(const QString& pattern) const
    {
        return QDir(paths().logFolder()).entryList({pattern}, QDir::Files);
    }
};

TEST_F(OnlineMatch, OnlineMatchLogIsSavedAtItsEndLine)
{
    start({"alice and bob start a 3 point match.", "You roll 3 and 1."});
    ProgramState& s = state();

    program->sessionWiring().session().lines().splitFibString("You win the 3 point match 3-1 .");

    EXPECT_FALSE(s.session.saveAutoFlag);
    EXPECT_FALSE(game().isPlaying);
    EXPECT_TRUE(s.matchLines.gameLog.isEmpty());
    const QStringList saved = logs("*_bob.log");
    ASSERT_EQ(saved.size(), 1);
    QFile log(QDir(paths().logFolder()).filePath(saved[0]));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll(), "alice and bob start a 3 point match.\r\nYou roll 3 and 1.\r\nYou win the 3 point match 3-1 .\r\n");
}

// The session knows the players as the game names them. The name labels only show what
// the game put there: a label changed behind the game's back is never read back.
TEST_F(OnlineMatch, TheMatchEndIsJudgedByTheGamesNamesNotByTheLabels)
{
    start({"alice and bob start a 3 point match."});
    window().label(WindowLabel::Player1)->setText("alice");
    window().label(WindowLabel::Player2)->setText("mallory");

    program->sessionWiring().session().lines().splitFibString("bob wins the 3 point match 3-1 .");

    EXPECT_FALSE(game().isPlaying);
    EXPECT_FALSE(game().isLogging);
    EXPECT_EQ(logs("*_bob.log").size(), 1);
    EXPECT_TRUE(logs("*_mallory.log").isEmpty());
}

// dan's match broke off and dan offers to resume it; what follows decides whether his
// saved lines belong to the next log.
struct OfferedResume : OnlineMatch {
    const QStringList danLines{"** Player dan has joined you for a 3 point match.", "Starting a new game with dan.",
                               "You roll 3 and 1."};
    // The line that breaks the match off is its last saved line.
    const QString dropLine{"dan logs out. The game was saved."};
    void SetUp() override
    {
        OnlineMatch::SetUp();
        if (!program)
            return;
        start(danLines, "dan");
        receive({dropLine, "dan wants to resume a saved match with you."});
    }
};

QString boardWith(const char* opponent, int matchLength)
{
    return QStringLiteral("board:You:%1:%2:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:5:2:0:0:1:1:1:0:1:"
                          "-1:0:25:0:0:0:0:2:0:0:0")
        .arg(QLatin1String(opponent))
        .arg(matchLength);
}

TEST_F(OfferedResume, AnOfferNotTakenKeepsTheSavedLinesOutOfTheNextMatch)
{
    const QStringList erinLines{"** Player erin has joined you for a 1 point match.", "Starting a new game with erin.",
                                boardWith("erin", 1), "erin gives up. You win 1 point.",
                                "You win the 1 point match 1-0 ."};
    receive(erinLines);

    const QStringList saved = logs("*_erin.log");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(bytesOf(saved[0]), (erinLines.join("\r\n") + "\r\n").toLatin1());
    EXPECT_EQ(bytesOf("dan.tmp"), ((danLines + QStringList{dropLine}).join("\r\n") + "\r\n").toLatin1());
}

TEST_F(OfferedResume, TheResumedMatchLogsTheSavedLinesFirst)
{
    const QStringList resumed{"You are now playing with dan. Your running match was loaded.", "turn: dan.",
                              boardWith("dan", 3), "dan gives up. You win 1 point.", "You win the 3 point match 3-1 ."};
    receive(resumed);

    const QStringList saved = logs("*_dan.log");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(bytesOf(saved[0]), ((danLines + QStringList{dropLine} + resumed).join("\r\n") + "\r\n").toLatin1());
    EXPECT_TRUE(logs("dan.tmp").isEmpty());
}

} // namespace

// The disk is full when the match ends: the player is told which log was not saved,
// the next match's log does not take its lines, and at exit, once he made room, the
// log is written.
TEST_F(OnlineMatch, ALogTheFullDiskRefusesIsNamedKeptApartAndWrittenAtExit)
{
    start({"alice and bob start a 3 point match.", "You roll 3 and 1."});
    ProgramState& s = state();
    std::optional<FileSizeLimit> full;
    full.emplace(0);
    receive({"You win the 3 point match 3-1 ."});

    ASSERT_EQ(reporter.texts().size(), 1);
    EXPECT_TRUE(reporter.texts().front().startsWith("Cannot save " + QDir::toNativeSeparators(paths().logFolder())));
    EXPECT_TRUE(reporter.texts().front().contains(": File too large\nThe match log was not saved."));
    EXPECT_TRUE(s.matchLines.gameLog.isEmpty());
    EXPECT_EQ(logs("*.log"), QStringList());

    reporter.queueAnswer(true);
    reporter.beforeYes([&] { full.reset(); });
    window().close();

    // Then the converter has its say about these few lines.
    ASSERT_GE(reporter.entries().size(), 2);
    EXPECT_EQ(reporter.entries().at(1).kind, RecordingReporter::Entry::Kind::Question);
    EXPECT_TRUE(reporter.texts().at(1).endsWith("The lines of this match are lost when the program ends. Try again?"));
    const QStringList saved = logs("*_bob.log");
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(bytesOf(saved[0]), "alice and bob start a 3 point match.\r\nYou roll 3 and 1.\r\nYou win the 3 point match 3-1 .\r\n");
}
