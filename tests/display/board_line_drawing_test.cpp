// The whole road: a board line or a move text through the game's reader into the model,
// drawn by the display.
#include "board_fixture.h"
#include "display/geometry_editor.h"
#include "game/match_play.h"
#include "quiet_game.h"

namespace {

// The geometry editor's fixed test position: one checker on each of 23 points, two on
// 20, two borne off each, the opponent's roll 6 and 4.
const QString& kTestBoard = kGeometryTestBoard;

class BoardLineDrawing : public BoardFixture {
protected:
    BoardLineDrawing() { quiet.showLinesOf(events); }
    QuietGame quiet;
    MatchLines lines;
    SeededDice dice{1};
    BlinkTimer blink;
    PlayParts ctx{{lines, quiet, quiet, quiet, quiet, dice, reporter}, game, settings, quiet, events, blink};
    MatchPlay actions{ctx};
};

} // namespace

TEST_F(BoardLineDrawing, TestBoardIsDrawnWithTheOpponentsRoll)
{
    game.gameInit = true;
    actions.processBoardOutput(kTestBoard);
    ASSERT_TRUE(quiet.terminal.isEmpty()) << quiet.terminal.join('\n').toStdString();

    struct Case { int point; int slot; QColor colour; };
    const Case cases[] = {
        {1, 1, fixture::kBlackChecker},  {7, 1, fixture::kBlackChecker},  {12, 1, fixture::kBlackChecker},
        {13, 1, fixture::kWhiteChecker}, {20, 2, fixture::kWhiteChecker}, {23, 1, fixture::kWhiteChecker},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " slot " << c.slot);
        EXPECT_EQ(pixelAt(c.point, c.slot), c.colour);
    }
    EXPECT_NE(pixelAt(24, 1), fixture::kWhiteChecker);
    EXPECT_EQ(pixelAt(place::BlackTray, 2, {10, 3}), fixture::kBlackTray);
    EXPECT_EQ(pixelAt(place::WhiteTray, 2, {10, 3}), fixture::kWhiteTray);
    // The opponent's dice, 6 then 4, in the white dice area; the centred cube.
    EXPECT_EQ(pixel({80 + 6, 113 + 6}), fixture::whiteDie(6));
    EXPECT_EQ(pixel({95 + 6, 113 + 6}), fixture::whiteDie(4));
    EXPECT_EQ(pixel({150 + 8, 112 + 8}), fixture::cubeFace(1));
    EXPECT_EQ(display.shownImage(), display.bufferImage());
}

TEST_F(BoardLineDrawing, OpponentsMoveGlidesToItsPoint)
{
    settings.prfAnimateCheckersW = true;
    game.gameInit = true;
    actions.processBoardOutput(kTestBoard);
    screen.frames.clear();
    actions.processBoardOutput(QStringLiteral("GnuBG moves 13-19 19-23"));
    EXPECT_FALSE(screen.frames.empty());
    EXPECT_NE(pixelAt(13, 1), fixture::kWhiteChecker);
    EXPECT_EQ(pixelAt(23, 2), fixture::kWhiteChecker);
    EXPECT_EQ(display.shownImage(), display.bufferImage());
}

TEST_F(BoardLineDrawing, EditorFieldsMoveTheTestPosition)
{
    const GeometryFiles files{dir.path(), dir.filePath("user") + "/", "default"};
    GeometryFields fields = geometryFields(geometry);
    fields[0] = "14";   // sp_left four pixels further right
    ASSERT_TRUE(writeGeometryTestFile(files, fields, reporter));
    display.readFromDisk("testdata.txt", dir.path(), files.appDataPath);
    EXPECT_EQ(geometry.sp_left, 14);
    game.isMatchOver = true;
    game.gameInit = true;
    actions.processBoardOutput(kTestBoard);
    EXPECT_EQ(at(12, 1).x, 14);
    EXPECT_EQ(pixel({14 + 1, at(12, 1).y + 10}), fixture::kBlackChecker);
}
