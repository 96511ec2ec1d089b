// Jellyfish position files: the record's bytes, the reader's checks, the engine counts
// of a loaded file, and GNU Backgammon opening what the writer wrote.
#include "game/game_state.h"
#include "game/offline_start_position.h"
#include "gnubg_judge.h"
#include "records/jellyfish_position.h"
#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

// Reads a fixture from the folder the build names in BRENVOKE_RECORDS_DATA_DIR. A file that cannot
// be opened gives empty bytes, so a comparison against it fails instead of crashing.
QByteArray golden(const char* name)
{
    QFile f(QDir(QStringLiteral(BRENVOKE_RECORDS_DATA_DIR)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Stacks = std::vector<std::pair<int, int>>;   // (place, count) in the model's numbering

// The model with black's and white's checkers on these places; the rest borne off.
GameState gameWith(const Stacks& black, const Stacks& white)
{
    GameState gs;
    // Places count checkers on each listed place, in the order given, and sends every checker left
    // over to that side's tray. The listed counts must not exceed the side's array. For example,
    // kStartBlack fills indexes 0–1 with 24, 2–6 with 13, 7–9 with 8 and 10–14 with 6.
    auto fill = [](CheckerArray& side, const Stacks& stacks, int16_t tray) {
        std::size_t i = 0;
        for (auto [place, count] : stacks)
            for (int k = 0; k < count; ++k)
                side[i++].point = int16_t(place);
        for (; i < side.size(); ++i)
            side[i].point = tray;
    };
    fill(gs.blackCheckers, black, place::BlackTray);
    fill(gs.whiteCheckers, white, place::WhiteTray);
    return gs;
}

// Each black place p is matched by white's 25 - p: 24↔1, 13↔12, 8↔17, 6↔19.
const Stacks kStartBlack{{24, 2}, {13, 5}, {8, 3}, {6, 5}};
const Stacks kStartWhite{{1, 2}, {12, 5}, {17, 3}, {19, 5}};

// GNU Backgammon's position ID, worked out here from the model: the side not on roll
// (white), then the side on roll (black), each from its own ace point to its bar.
QString gnubgPositionId(const GameState& gs)
{
    // counts[0] is white and counts[1] is black, each with indexes 0–23 counted from that side's
    // ace point and index 24 for its bar. White's point p goes to index 24 - p, so point 19 lands
    // on index 5, its six point. Black's point p goes to p - 1. Borne-off checkers are not
    // counted.
    std::array<std::array<int, 25>, 2> counts{};
    for (const CheckerRecord& c : gs.whiteCheckers) {
        if (c.point >= 1 && c.point <= 24)
            ++counts[0][24 - c.point];
        else if (c.point == place::WhiteBar)
            ++counts[0][24];
    }
    for (const CheckerRecord& c : gs.blackCheckers) {
        if (c.point >= 1 && c.point <= 24)
            ++counts[1][c.point - 1];
        else if (c.point == place::BlackBar)
            ++counts[1][24];
    }
    // Each of the fifty slots writes its count as that many 1 bits followed by one 0 bit, filling
    // each byte from its lowest bit. Fifteen checkers a side plus fifty separators is at most
    // eighty bits, which is ten bytes.
    QByteArray key(10, '\0');
    int bit = 0;
    for (const auto& side : counts)
        for (int n : side) {
            for (int k = 0; k < n; ++k, ++bit)
                key[bit / 8] = char(key[bit / 8] | (1 << (bit % 8)));
            ++bit;
        }
    // Base64 of ten bytes is sixteen characters ending in "==" padding; the first fourteen form
    // the ID.
    return QString::fromLatin1(key.toBase64()).left(14);
}

int wordAt(const QByteArray& b, int offset)
{
    // Reads the signed 16-bit little-endian word at a byte offset of the record.
    return qFromLittleEndian<int16_t>(b.constData() + offset);
}

} // namespace

TEST(JellyfishPosition, TheStartOfAFivePointMatchIsTheGoldenRecord)
{
    GameState gs = gameWith(kStartBlack, kStartWhite);
    gs.facts.length = MatchLength::points(5);
    const QByteArray bytes = writeJellyfishPosition(jellyfishPositionOf(gs));
    ASSERT_EQ(bytes.size(), kJellyfishPositionSize);
    EXPECT_EQ(bytes, golden("start_position.pos"));
    EXPECT_EQ(wordAt(bytes, 0), 126);
    EXPECT_EQ(wordAt(bytes, 12), 1);
    EXPECT_EQ(wordAt(bytes, 14), 0);      // centred
    // Slots lie four bytes apart from byte 62, so slot 1 is at 62, slot 2 at 66 and slot 26 at
    // 162. Black's counts are added to 20 and white's subtracted from it: two black give 22, two
    // white give 18, and an empty place or bar gives 20.
    auto slot = [&](int k) { return wordAt(bytes, 62 + (k - 1) * 4); };
    EXPECT_EQ(slot(1), 20);    // black's bar
    EXPECT_EQ(slot(2), 22);    // black's two on point 24
    EXPECT_EQ(slot(25), 18);   // white's two on point 1
    EXPECT_EQ(slot(26), 20);   // white's bar
    EXPECT_EQ(slot(3), 20);    // an empty point
}

TEST(JellyfishPosition, ACubeOfZeroIsWrittenAsACentredOne)
{
    GameState gs = gameWith(kStartBlack, kStartWhite);
    // The model's zero is written exactly like a centred cube at 1: value word 1, owner word 0.
    gs.theCubeVal = 0;
    const QByteArray bytes = writeJellyfishPosition(jellyfishPositionOf(gs));
    EXPECT_EQ(wordAt(bytes, 12), 1);
    EXPECT_EQ(wordAt(bytes, 14), 0);
}

TEST(JellyfishPosition, RoundTripsAndGnubgOpensTheSamePosition)
{
    struct Case {
        const char* what;
        Stacks black, white;
        int cube;
        bool blackOwns;
        const char* gnubgCube;
    } cases[] = {
        {"the start, centred cube", kStartBlack, kStartWhite, 1, false, "The cube is at 1, and is centred."},
        {"a bear-off, the local side owns the cube", {{1, 3}, {3, 2}}, {{24, 2}, {22, 1}}, 2, true,
         "The cube is at 2, and is owned by User."},
        {"a bear-off, the opponent owns the cube", {{1, 3}, {3, 2}}, {{24, 2}, {22, 1}}, 4, false,
         "The cube is at 4, and is owned by Jellyfish."},
        {"checkers on both bars", {{place::BlackBar, 1}, {6, 14}}, {{place::WhiteBar, 2}, {19, 13}}, 1, false,
         "The cube is at 1, and is centred."},
        // Past the cubes a player sees every day, up to the largest the record holds.
        {"a cube of 128", {{1, 3}, {3, 2}}, {{24, 2}, {22, 1}}, 128, true, "The cube is at 128, and is owned by User."},
        {"the largest cube", {{1, 3}, {3, 2}}, {{24, 2}, {22, 1}}, kJellyfishMaxCube, false,
         "The cube is at 16384, and is owned by Jellyfish."},
    };
    // Each case is first read back by this code's own reader and must equal what was written. It
    // is then opened by GNU Backgammon, which must show the same board, cube, dice and score with
    // no warning. Black's 2 and white's 3 appear as User 2 and Jellyfish 3, so black is User.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState gs = gameWith(c.black, c.white);
        gs.theCubeVal = c.cube;
        gs.blackOwnsCube = c.blackOwns;
        gs.facts.length = MatchLength::points(7);
        gs.facts.score1 = 2;
        gs.facts.score2 = 3;
        const JellyfishPosition written = jellyfishPositionOf(gs);
        const QByteArray bytes = writeJellyfishPosition(written);
        const JellyfishPositionResult read = readJellyfishPosition(bytes);
        ASSERT_TRUE(read.position) << read.error.toStdString();
        EXPECT_EQ(*read.position, written);

        QTemporaryDir dir;
        QFile f(dir.filePath("p.pos"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        const QString out = runGnubg({"import pos " + f.fileName(), "show board", "show cube", "show dice", "show score"});
        EXPECT_FALSE(gnubgWarned(out)) << out.toStdString();
        // The ID is worked out from the model apart from the writer, so a board that GNU
        // Backgammon reads differently shows up here.
        EXPECT_TRUE(out.contains("Position ID: " + gnubgPositionId(gs))) << out.toStdString();
        EXPECT_TRUE(out.contains(c.gnubgCube)) << out.toStdString();
        EXPECT_TRUE(out.contains("User has not yet rolled the dice.")) << out.toStdString();
        EXPECT_TRUE(out.contains("Jellyfish 3, User 2 (match to 7 points)")) << out.toStdString();
    }
}

TEST(JellyfishPosition, TheReaderRefusesBrokenRecords)
{
    GameState gs = gameWith(kStartBlack, kStartWhite);
    const QByteArray good = writeJellyfishPosition(jellyfishPositionOf(gs));
    // Copies the good record and overwrites one 16-bit word, so each broken case differs from a
    // valid record in one field only.
    auto withWord = [&](int offset, int value) {
        QByteArray b = good;
        qToLittleEndian<int16_t>(int16_t(value), b.data() + offset);
        return b;
    };
    // Slot 2 at offset 66, written as 20 + 6, puts six local checkers on point 24 where the start
    // has two, giving 15 - 2 + 6 = 19.
    struct Case {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"too short", good.left(165)},
        {"too long", good + '\0'},
        {"empty", QByteArray()},
        {"a first text longer than the record", [&] { QByteArray b = good; b[36] = char(200); return b; }()},
        {"nineteen local checkers (six on point 24)", withWord(62 + 4, 20 + 6)},
        {"a cube of 3", withWord(12, 3)},
        {"a cube of 96", withWord(12, 96)},
        {"an owner code of 3", withWord(14, 3)},
        {"a negative match length", withWord(30, -1)},
        {"a negative score", withWord(34, -2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JellyfishPositionResult r = readJellyfishPosition(c.bytes);
        EXPECT_FALSE(r.position);
        EXPECT_FALSE(r.error.isEmpty());
    }
}

// The start of a 5-point match with other scores at offsets 32 (the opponent's) and
// 34 (the local side's).
TEST(JellyfishPosition, ScoresStayBelowTheMatchLength)
{
    // Rewrites the match length at 30 and the scores at 32 and 34 on a copy. The bytes are taken
    // by value, so the golden start stays unchanged.
    auto withScores = [](QByteArray b, int length, int opponent, int local) {
        qToLittleEndian<int16_t>(int16_t(length), b.data() + 30);
        qToLittleEndian<int16_t>(int16_t(opponent), b.data() + 32);
        qToLittleEndian<int16_t>(int16_t(local), b.data() + 34);
        return b;
    };
    const QByteArray start = golden("start_position.pos");
    ASSERT_EQ(start.size(), kJellyfishPositionSize);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool accepted;
    } cases[] = {
        {"the fixture: 7-0 in a 5-point match", golden("score_past_length.pos"), false},
        {"the opponent past the length", withScores(start, 5, 6, 0), false},
        {"the local side at the length: the match is won", withScores(start, 5, 0, 5), false},
        {"the opponent at the length", withScores(start, 5, 5, 2), false},
        {"both one short: the Crawford game", withScores(start, 5, 4, 4), true},
        {"a match length of 0 holds any score", withScores(start, 0, 3, 2), true},
    };
    // A score must stay below a nonzero length. So 4-4 in a match to 5 is kept, while 5 or more
    // for either side is refused. With a length of 0, no score is checked.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const JellyfishPositionResult r = readJellyfishPosition(c.bytes);
        EXPECT_EQ(bool(r.position), c.accepted) << r.error.toStdString();
        EXPECT_EQ(r.error.isEmpty(), c.accepted);
    }
}

TEST(JellyfishPosition, ALoadedRecordGivesTheEngineCounts)
{
    // Fourteen local checkers on its six point and one on its bar: none borne off.
    GameState gs = gameWith({{6, 14}, {place::BlackBar, 1}}, {{19, 10}});
    gs.theCubeVal = 2;
    gs.blackOwnsCube = true;
    const JellyfishPositionResult read = readJellyfishPosition(writeJellyfishPosition(jellyfishPositionOf(gs)));
    ASSERT_TRUE(read.position);
    // In the engine counts, index 0 holds borne-off checkers, 1–24 the points from the side's own
    // ace, and 25 the bar. Local has 14 + 1 on the board, so 0 are off. White has 10, so 15 - 10 =
    // 5 are off.
    const OfflineStartPosition start = offlineStartOf(*read.position);
    EXPECT_EQ(start.engineBoard[0][6], 14);
    EXPECT_EQ(start.engineBoard[0][25], 1);
    EXPECT_EQ(start.engineBoard[0][0], 0);
    EXPECT_EQ(start.engineBoard[1][6], 10);   // white's point 19 is its six point
    EXPECT_EQ(start.engineBoard[1][0], 5);
    EXPECT_EQ(start.cubeValue, 2);
    EXPECT_TRUE(start.localOwnsCube);
}

TEST(JellyfishPosition, WhatTheWriterWritesTheReaderTakesAndNothingElseIsWritten)
{
    struct Case {
        const char* what;
        int cube;
        int length;
        bool writable;
    } cases[] = {
        {"a cube of 64", 64, 7, true},
        {"a cube of 128", 128, 7, true},
        {"the largest cube the words hold", kJellyfishMaxCube, 0, true},
        // Its word would read back as a centred cube: refused, not written wrong.
        {"a cube of 32768", 2 * kJellyfishMaxCube, 7, false},
        {"a cube of 2^30", 1 << 30, 7, false},
        {"a match length past a word", 1, 40000, false},
    };
    // Any position the writer accepts must come back equal through the reader, and refused ones
    // are never written. A length of 40000 is past the largest signed word, 32767.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameState gs = gameWith({{1, 3}, {3, 2}}, {{24, 2}, {22, 1}});
        gs.theCubeVal = c.cube;
        gs.blackOwnsCube = true;
        gs.facts.length = MatchLength::points(c.length);
        const JellyfishPosition written = jellyfishPositionOf(gs);
        const QString why = unwritableJellyfishPosition(written);
        EXPECT_EQ(why.isEmpty(), c.writable) << why.toStdString();
        if (!c.writable)
            continue;
        const JellyfishPositionResult read = readJellyfishPosition(writeJellyfishPosition(written));
        ASSERT_TRUE(read.position) << read.error.toStdString();
        EXPECT_EQ(*read.position, written);
    }
}

TEST(JellyfishPosition, ACubeOfOneOrLessReadsAsOne)
{
    QByteArray b = writeJellyfishPosition(jellyfishPositionOf(gameWith(kStartBlack, kStartWhite)));
    // Unlike 3 or 96, a zero cube word passes the reader and comes back as 1.
    qToLittleEndian<int16_t>(int16_t(0), b.data() + 12);
    const JellyfishPositionResult r = readJellyfishPosition(b);
    ASSERT_TRUE(r.position);
    EXPECT_EQ(r.position->cubeValue, 1);
}
