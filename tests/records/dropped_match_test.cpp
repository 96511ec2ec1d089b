#include "records_fixture.h"
#include <QRegularExpression>

namespace {
const QStringList kMatch{
    QStringLiteral("Starting a new game with bob."),
    QStringLiteral("board:You:bob:5:0:0:0:-2:0:0:0:0:5:0:3:0:0:0:-5:5:0:0:0:-3:0:-5:0:0:0:0:2:0:1:6:2:0:0:1:1:1:0:1:-1:0:25:0:0:0:0:2:0:0:0"),
    QStringLiteral("bob kibitzes: caf\u00e9 \u00e0 deux"),
};
}

TEST_F(RecordsTest, DroppedMatchRoundTripsInLatin1WithCrLf)
{
    arrangedState(model).facts.player2 = "bob";
    lines.gameLog = kMatch;

    records.saveDropped();

    const QString tmp = logFile("bob.tmp");
    EXPECT_EQ(bytesOf(tmp), (kMatch.join("\r\n") + "\r\n").toLatin1());
    EXPECT_TRUE(bytesOf(tmp).contains("caf\xe9 \xe0 deux"));
    EXPECT_TRUE(lines.gameLog.isEmpty());
    EXPECT_TRUE(reporter.entries().isEmpty());

    game.legalMoveCtr = 7;
    records.loadDropped("bob");

    EXPECT_EQ(lines.resumable.at("bob"), kMatch);
    EXPECT_TRUE(lines.gameLog.isEmpty());
    EXPECT_TRUE(game.isLogging);
    EXPECT_TRUE(game.AskToDouble);
    EXPECT_TRUE(game.gameInit);
    EXPECT_EQ(game.legalMoveCtr, 0);
    EXPECT_EQ(game.facts.status, QString());
}

TEST_F(RecordsTest, ALoadedDroppedMatchStaysUntilTheMatchIsSavedAgain)
{
    const QString tmp = logFile("bob.tmp");
    writeBytes(tmp, "dropped earlier\r\n");

    records.loadDropped("bob");
    // A resume only offered, or refused by the server, loses nothing.
    ASSERT_TRUE(QFile::exists(tmp));
    matchLogStarts(lines, "You are now playing with bob. Your running match was loaded.");
    EXPECT_EQ(lines.gameLog, QStringList{"dropped earlier"});

    arrangedState(model).facts.player2 = "bob";
    lines.gameLog.append("one more line");
    records.saveDropped();
    EXPECT_EQ(bytesOf(tmp), "dropped earlier\r\none more line\r\n");
}

// The opponent is the one the game names, whatever a label shows.
TEST_F(RecordsTest, DroppedMatchIsNamedAfterTheGamesOpponentNotALabel)
{
    arrangedState(model).facts.player2 = "bob";
    lines.gameLog = kMatch;

    records.saveDropped();

    EXPECT_TRUE(QFile::exists(logFile("bob.tmp")));
    EXPECT_FALSE(QFile::exists(logFile("mallory.tmp")));
}

TEST_F(RecordsTest, SavingDroppedReplacesTheEarlierDroppedMatch)
{
    arrangedState(model).facts.player2 = "bob";
    writeBytes(logFile("bob.tmp"), "old line\r\n");
    lines.gameLog = QStringList{"new line"};

    records.saveDropped();

    EXPECT_EQ(bytesOf(logFile("bob.tmp")), "new line\r\n");
}

TEST_F(RecordsTest, NoLinesKeepTheEarlierDroppedMatch)
{
    arrangedState(model).facts.player2 = "bob";
    writeBytes(logFile("bob.tmp"), "old line\r\n");

    records.saveDropped();

    EXPECT_EQ(bytesOf(logFile("bob.tmp")), "old line\r\n");
    EXPECT_TRUE(reporter.entries().isEmpty());
}

TEST_F(RecordsTest, LoadingReadsLinesEndedByLfOrUnended)
{
    writeBytes(logFile("bob.tmp"), "one\ntwo\r\nthr\xe9""e");

    records.loadDropped("bob");

    EXPECT_EQ(lines.resumable.at("bob"), (QStringList{"one", "two", QStringLiteral("thr\u00e9e")}));
}

TEST_F(RecordsTest, AMissingDroppedMatchLeavesTheLinesAndSaysSo)
{
    lines.gameLog = QStringList{"kept"};

    records.loadDropped("bob");

    EXPECT_EQ(game.facts.status, "This resume will not save as JF.mat");
    EXPECT_EQ(lines.gameLog, QStringList{"kept"});
    EXPECT_FALSE(game.isLogging);
    EXPECT_FALSE(game.gameInit);
}

// The disk refuses the dropped match: the player learns which file and that the lines
// are kept; a resume finds them, and the next save, with room again, writes them.
TEST_F(RecordsTest, ADroppedMatchTheDiskRefusesIsNamedKeptForAResumeAndSavedNextTime)
{
    for (const DiskFault& fault : diskFaults()) {
        SCOPED_TRACE(fault.what);
        startAfresh();
        arrangedState(model).facts.player2 = "bob";
        lines.gameLog = kMatch;

        fault.on(*this);
        records.saveDropped();
        fault.off(*this);

        EXPECT_EQ(reporter.texts(), QStringList{"Error in SaveDropped " + fault.named(*this, "bob.tmp") + "\n" + kLinesKept});
        EXPECT_TRUE(lines.gameLog.isEmpty());
        EXPECT_FALSE(QFile::exists(logFile("bob.tmp")));

        records.loadDropped("bob");
        EXPECT_EQ(lines.resumable.at("bob"), kMatch);

        arrangedState(model).facts.player2 = "carol";
        lines.gameLog = QStringList{"carol's match"};
        records.saveDropped();

        EXPECT_EQ(bytesOf(logFile("bob.tmp")), (kMatch.join("\r\n") + "\r\n").toLatin1());
        EXPECT_EQ(bytesOf(logFile("carol.tmp")), "carol's match\r\n");
        EXPECT_EQ(reporter.texts().size(), 1);
    }
}

TEST_F(RecordsTest, OnlyTheLastOfAnOpponentsRefusedDroppedMatchesIsKept)
{
    arrangedState(model).facts.player2 = "bob";
    const DiskFault fault = diskFaults().front();
    fault.on(*this);
    lines.gameLog = QStringList{"first match"};
    records.saveDropped();
    lines.gameLog = QStringList{"second match"};
    records.saveDropped();
    fault.off(*this);

    records.saveUnsavedAtExit();

    EXPECT_EQ(bytesOf(logFile("bob.tmp")), "second match\r\n");
}

// Each such opponent's match has a file of its own inside the log folder, which no
// plain name's file can be, and a resume with that name finds it.
TEST_F(RecordsTest, AnOpponentNameThatIsNoPlainNameSavesUnderAFileOfItsOwn)
{
    const char* names[] = {"../../evil", "../log2/x", "a/b", "bob smith", "..", "", "bob\\x", "C:x", "dropped"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        arrangedState(model).facts.player2 = QString::fromUtf8(name);
        lines.gameLog = QStringList{QStringLiteral("the match against ") + QString::fromUtf8(name)};

        records.saveDropped();

        EXPECT_TRUE(lines.gameLog.isEmpty());
        EXPECT_EQ(filesOutsideLog(), QStringList());
        EXPECT_TRUE(reporter.entries().isEmpty());
    }
    const QStringList files = QDir(records.logFolder()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), std::size(names)) << files.join(' ').toStdString();
    EXPECT_EQ(files.filter(QRegularExpression("^dropped\\.[0-9a-f]{16}\\.tmp$")).size(), std::size(names) - 1);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        records.loadDropped(QString::fromUtf8(name));
        EXPECT_EQ(lines.resumable.at(QString::fromUtf8(name)),
                  QStringList{QStringLiteral("the match against ") + QString::fromUtf8(name)});
    }
}

TEST_F(RecordsTest, ANameThatIsNoPlainNameLoadsNothingFromOutside)
{
    writeBytes(QDir(dataFolder).filePath("evil.tmp"), "outside\r\n");
    writeBytes(logFile("bob.tmp"), "inside\r\n");

    for (const char* name : {"../evil", "../log/bob", "./bob"}) {
        SCOPED_TRACE(name);
        game.facts.status.clear();
        records.loadDropped(QString::fromUtf8(name));
        EXPECT_TRUE(lines.gameLog.isEmpty());
        EXPECT_TRUE(lines.resumable.empty());
        EXPECT_EQ(game.facts.status, "This resume will not save as JF.mat");
    }
    EXPECT_TRUE(QFile::exists(QDir(dataFolder).filePath("evil.tmp")));
    EXPECT_TRUE(QFile::exists(logFile("bob.tmp")));
}

// Saved matches of bob and carol were offered for resuming; only the match the server
// says it resumed takes its saved lines, ahead of its own.
TEST_F(RecordsTest, SavedLinesJoinOnlyTheMatchTheServerResumes)
{
    struct Case {
        const char* startLine;
        QStringList gameLog;
        QStringList stillResumable;
    } cases[] = {
        {"You are now playing with bob. Your running match was loaded.", {"bob before", "new"}, {"carol"}},
        {"bob has joined you. Your running match was loaded.", {"bob before", "new"}, {"carol"}},
        {"carol has joined you. Your running match was loaded.", {"carol before", "new"}, {"bob"}},
        {"** Player erin has joined you for a 1 point match.", {"new"}, {"bob", "carol"}},
        {"** You are now playing a 5 point match with erin", {"new"}, {"bob", "carol"}},
        {"You are now playing with erin. Your running match was loaded.", {"new"}, {"bob", "carol"}},
        {"bobby has joined you. Your running match was loaded.", {"new"}, {"bob", "carol"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startLine);
        writeBytes(logFile("bob.tmp"), "bob before\r\n");
        writeBytes(logFile("carol.tmp"), "carol before\r\n");
        lines.resumable.clear();
        records.loadDropped("bob");
        records.loadDropped("carol");
        lines.gameLog = QStringList{"new"};

        matchLogStarts(lines, QString::fromLatin1(c.startLine));

        EXPECT_EQ(lines.gameLog, c.gameLog);
        QStringList left;
        for (const auto& [name, saved] : lines.resumable)
            left << name;
        EXPECT_EQ(left, c.stillResumable);
        EXPECT_TRUE(QFile::exists(logFile("bob.tmp")));
    }
}
