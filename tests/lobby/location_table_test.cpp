/*
 * Tests a table that maps 32-bit IPv4 addresses to location names read from lines of start, end
 * and name, the host-name reader built on it, and the loader that fills it from a file.
 * fixtureTable parses one small fixture that the lookup and host tests share. parse and load
 * return an empty string on success and an error naming the line on failure. hostLocation answers
 * kNoLocation, " - " in these expectations, when no rule reads the host or no range holds the
 * address. IpLocation reads its file at the first lookup and sends problems to its callback.
 */
#include "lobby/location_table.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// 1.0.0.0-1.0.0.255 aruba, 12.34.0.0-12.34.255.255 belgium, 80.0.0.0-80.255.255.255
// france, 200.1.2.3 alone (a one-address range) côte d'ivoire.
const QByteArray kFixture = "16777216,16777471,\"aruba\"\r\n"
                            "203554816,203620351,\"belgium\"\r\n"
                            "1342177280,1358954495,\"france\"\r\n"
                            "3355509251,3355509251,\"c\xc3\xb4te d'ivoire\"\r\n";

// EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning void; a
// failed parse is still reported and the table comes back empty.
LocationTable fixtureTable()
{
    LocationTable table;
    EXPECT_EQ(table.parse(kFixture), QString());
    return table;
}

TEST(LocationTable, FindsTheRangeWithBothBoundsInclusive)
{
    // Each test gets its own table, so nothing found or changed in one test reaches another.
    const LocationTable table = fixtureTable();
    const struct {
        std::uint32_t address;
        // nullopt means find placed the address in no range.
        std::optional<QString> location;
    } cases[] = {
        {16777215, std::nullopt},          // 0.255.255.255, just below
        {16777216, QStringLiteral("aruba")},   // the start
        {16777471, QStringLiteral("aruba")},   // the end
        {16777472, std::nullopt},          // just above
        {203554816 + 14414, QStringLiteral("belgium")},
        {1342177280, QStringLiteral("france")},
        {3355509251u, QStringLiteral("c\u00f4te d'ivoire")},
        {3355509252u, std::nullopt},
        {0, std::nullopt},
        {0xFFFFFFFFu, std::nullopt},
    };
    // The cases hit both bounds of a range and the addresses one past each side, so an off-by-one
    // in either comparison fails; 0 and 0xFFFFFFFF probe the ends of the unsigned range, and
    // 3355509251 is a range whose start equals its end. The UTF-16 literal for the last name
    // matching the fixture's UTF-8 bytes shows that parse decodes names as UTF-8.
    for (const auto& c : cases) {
        // Names the address in any failure, since every case shares the same source line.
        SCOPED_TRACE(c.address);
        EXPECT_EQ(table.find(c.address), c.location);
    }
}

TEST(LocationTable, ReadsAnUnsortedFileWithBlanksAndLoneLineFeeds)
{
    LocationTable table;
    // The lines are out of order, end in lone line feeds, have spaces around fields, an unquoted
    // name with a trailing space, and a blank line; a size of 2 shows the blank line adds nothing,
    // and the answers show quotes and outer spaces are stripped.
    EXPECT_EQ(table.parse(" 80 , 90 , \"later\"\n10,20,plain name \n\n"), QString());
    EXPECT_EQ(table.size(), 2u);
    // 15 is found though its line came second, so lookups do not depend on the file's order.
    EXPECT_EQ(table.find(15), QStringLiteral("plain name"));
    EXPECT_EQ(table.find(85), QStringLiteral("later"));
}

TEST(LocationTable, RefusesOverlapsAndBadLinesNamingTheLine)
{
    const struct {
        const char* text;
        const char* failure;
    } cases[] = {
        {"10,20,\"a\"\r\n30,40,\"b\"\r\n15,25,\"c\"\r\n", "the range of line 3 overlaps the range of line 1"},
        {"10,20,\"a\"\r\n20,40,\"b\"\r\n", "the range of line 2 overlaps the range of line 1"},
        {"10,20,\"a\"\r\n30,x,\"b\"\r\n", "line 2 is not a range"},
        {"20,10,\"a\"\r\n", "line 1 is not a range"},
        {"10,20\r\n", "line 1 is not a range"},
        {"10,20,\"a\r\n", "line 1 is not a range"},
        {"10,99999999999,\"a\"\r\n", "line 1 is not a range"},
        {"", "the table holds no range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LocationTable table;
        // Only the start of the message is fixed. "20,40" overlaps "10,20" because both bounds are
        // inclusive, so 20 falls in both; 99999999999 does not fit in 32 bits.
        EXPECT_TRUE(table.parse(c.text).startsWith(QString::fromLatin1(c.failure)));
        // A failure keeps no partial table, not even the good lines before the bad one.
        EXPECT_TRUE(table.isEmpty());
    }
}

TEST(HostLocation, ReadsTheAddressByTheHostRules)
{
    const LocationTable table = fixtureTable();
    const struct {
        const char* host;
        const char* location;
    } cases[] = {
        {"1.0.0.7", "aruba"},                                  // a dotted address
        {"12.34.56.78", "belgium"},
        {"1-0-0-9", "aruba"},                                  // four pieces joined by "-"
        {"ip80-1-2-3.pool.example.net", "france"},             // "ip" and the address, 3 more pieces
        {"ip80-1-2-3.example.net", " - "},                     // 2 more pieces: not rewritten
        {"80-1-2-3.dsl.example.net", "france"},                // the address first
        {"dsl-80-1-2-3.example.net", "france"},                // one name piece, then the address
        {"dsl-80-1-2-3", " - "},                               // exactly five pieces
        {"fibs.example.com", " - "},                           // a name without numbers
        {"9.9.9.9", " - "},                                    // in no range
        {"localhost", " - "},
        {"", " - "},
        {"1.2.3.999", " - "},                                  // a piece is 0 to 255
        {"99999999.1.1.1", " - "},
        {"1.0.0.+7", " - "},
        {"inf.nan.1.1", " - "},
        {"1e0.0.0.7", " - "},
        {"IP80-1-2-3.pool.example.net", " - "},                // "ip" in lower case only
        {"200.1.2.3", "c\u00f4te d'ivoire"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        EXPECT_EQ(hostLocation(table, QString::fromLatin1(c.host)), QString::fromUtf8(c.location));
    }
}

TEST(IpLocation, ReportsAMissingTableOnceAndStillAnswers)
{
    QTemporaryDir dir;
    QStringList reports;
    // The file name points into a fresh, empty temporary directory, so the file does not exist;
    // the callback collects every report.
    IpLocation lookup(QDir(dir.path()).filePath(QStringLiteral("sortedworld.txt")),
                      [&](const QString& text) { reports.append(text); });
    EXPECT_EQ(lookup.getIpLocation(u"12.34.56.78"), kNoLocation);
    EXPECT_EQ(lookup.getIpLocation(u"1.0.0.1"), kNoLocation);
    // The last lookup is a name no rule reads as an address, so it answers without using the
    // table.
    EXPECT_EQ(lookup.getIpLocation(u"fibs.example.com"), kNoLocation);
    // Three lookups against a missing file give one report, and each still answers kNoLocation.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith(QStringLiteral("Error in IPLocation class init "))) << reports[0].toStdString();
}

TEST(IpLocation, LoadsTheFileAtTheFirstLookup)
{
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("sortedworld.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kFixture);
    file.close();
    int reports = 0;
    IpLocation lookup(path, [&](const QString&) { ++reports; });
    // Construction alone leaves the table empty; the file is read by the first lookup.
    EXPECT_TRUE(lookup.table().isEmpty());
    EXPECT_EQ(lookup.getIpLocation(u"12.34.56.78"), QStringLiteral("belgium"));
    // All four fixture ranges are there after that lookup, and a successful load sends no report.
    EXPECT_EQ(lookup.table().size(), 4u);
    EXPECT_EQ(reports, 0);
}

// The table the build makes from Debian's data, with addresses whose country is
// stable: public resolvers and the blocks of national registries.
TEST(GeneratedTable, GivesRealCountriesWithTheirFlags)
{
    // When the environment variable is set, it replaces the build's data directory;
    // qEnvironmentVariable falls back to the second argument when it is unset.
    const QString programDir = qEnvironmentVariable("BRENVOKE_PROGRAM_DIR", QStringLiteral(BRENVOKE_BUILD_DATA_DIR));
    LocationTable table;
    // ASSERT stops here, since every later check needs the loaded table.
    ASSERT_EQ(table.load(QDir(programDir).filePath(QStringLiteral("sortedworld.txt"))), QString());
    // A floor on the range count catches a truncated or mostly failed file.
    EXPECT_GT(table.size(), 300000u);
    const struct {
        const char* host;
        const char* location;
    } cases[] = {
        {"8.8.8.8", "united states"},
        {"ip8-8-4-4.pool.example.net", "united states"},
        {"193.0.6.139", "netherlands"},     // the European registry
        {"202.12.29.205", "australia"},     // the Asia-Pacific registry
        {"10.0.0.1", " - "},                // private addresses are nobody's
        {"127.0.0.1", " - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        const QString location = hostLocation(table, QString::fromLatin1(c.host));
        EXPECT_EQ(location, QString::fromLatin1(c.location));
        // A found name is also a file name under pics/flags with ".jpg" added, so names must keep
        // the spelling of the flag files; kNoLocation has no flag.
        if (location != kNoLocation) {
            EXPECT_TRUE(QFile::exists(QDir(programDir).filePath(QStringLiteral("pics/flags/") + location
                                                                 + QStringLiteral(".jpg"))));
        }
    }
    // No case above yields aruba, so its flag is checked on its own.
    EXPECT_TRUE(QFile::exists(QDir(programDir).filePath(QStringLiteral("pics/flags/aruba.jpg"))));
}

} // namespace
