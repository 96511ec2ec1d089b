/*
 * Checks what the board display paints into its shown image: checkers by point and slot, tray and
 * bar sprites, each side's dice, and the cube's face and place, plus how styles and geometry files
 * load. Each test sets up the fixture's game model and calls one display entry point such as
 * showMiddleGameboard, showDice or showCube. It then samples single pixels of the shown image and
 * compares them with the fixture's sprite colours. Felt pixels are matched with a tolerance
 * because the board picture is a JPEG. The sounds, view notifications and reporter texts recorded
 * by the fixture's fakes are checked alongside.
 */
#include "board_fixture.h"

#include <QDir>
#include <QFile>

using fixture::kBlackChecker;
using fixture::kWhiteChecker;

namespace {

// The board picture is a JPEG: its flat felt comes back within a step or two.
struct Felt {};
constexpr Felt kFelt;
// Each of red, green and blue must lie within 3 of the fixture felt, so a pixel that comes back 2
// steps off on one channel still counts as felt.
bool operator==(const QColor& c, Felt)
{
    return std::abs(c.red() - fixture::kFelt.red()) <= 3 && std::abs(c.green() - fixture::kFelt.green()) <= 3 &&
           std::abs(c.blue() - fixture::kFelt.blue()) <= 3;
}
// Either a checker colour or the felt.
struct Expected {
    // Both constructors are implicit, so the case tables below can put a QColor such as
    // kBlackChecker or the kFelt tag in the same field.
    Expected(const QColor& c) : colour(c) {}
    Expected(Felt) : felt(true) {}
    QColor colour;
    bool felt = false;
};
// A felt entry uses the tolerant match above, while a colour entry needs an exact QColor match.
bool operator==(const QColor& c, const Expected& e) { return e.felt ? c == kFelt : c == e.colour; }
// These overloads let gtest print a failed expectation as "felt" or as the colour's name instead
// of raw bytes.
void PrintTo(const Expected& e, std::ostream* os) { *os << (e.felt ? "felt" : e.colour.name().toStdString()); }
void PrintTo(Felt, std::ostream* os) { *os << "felt"; }

class BoardDrawing : public BoardFixture {
protected:
    // Lays out the opening position with fifteen checkers a side: black has 2, 5, 3 and 5 on
    // points 24, 13, 8 and 6, and white has the mirrored stacks on 1, 12, 17 and 19.
    void startPosition()
    {
        place(game.blackCheckers, {{24, 2}, {13, 5}, {8, 3}, {6, 5}});
        place(game.whiteCheckers, {{1, 2}, {12, 5}, {17, 3}, {19, 5}});
    }
};

} // namespace

TEST_F(BoardDrawing, FullRepaintPutsEveryCheckerOnItsPlace)
{
    startPosition();
    display.showMiddleGameboard();
    struct Case { int point; int slot; Expected colour; };
    // Slots count from 1 on each point, so 24/3 and 8/4 lie just past the tops of their stacks and
    // must show felt, as must the empty point 3 and the empty black bar.
    const Case cases[] = {
        {24, 1, kBlackChecker}, {24, 2, kBlackChecker}, {13, 5, kBlackChecker}, {8, 3, kBlackChecker},
        {6, 1, kBlackChecker},  {1, 2, kWhiteChecker},  {12, 5, kWhiteChecker}, {17, 1, kWhiteChecker},
        {19, 5, kWhiteChecker}, {24, 3, kFelt},          {8, 4, kFelt},          {3, 1, kFelt},
        {place::BlackBar, 1, kFelt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "point " << c.point << " slot " << c.slot);
        EXPECT_EQ(pixelAt(c.point, c.slot), c.colour);
    }
    // After a full repaint the shown image equals the back buffer, and the view has only had
    // deferred updates, with no immediate frames of the kind a glide sends.
    EXPECT_EQ(display.shownImage(), display.bufferImage());
    EXPECT_FALSE(screen.updates.empty());
    EXPECT_TRUE(screen.frames.empty());
}

TEST_F(BoardDrawing, TrayCheckersUseTheTraySprite)
{
    place(game.blackCheckers, {{place::BlackTray, 3}, {place::BlackBar, 1}});
    place(game.whiteCheckers, {{place::WhiteTray, 2}, {place::WhiteBar, 2}});
    display.showMiddleGameboard();
    // The offset {10, 3} samples inside the tray sprite, which is only 12 pixels high in the test
    // style, instead of the default {10, 10} used for standing checkers.
    EXPECT_EQ(pixelAt(place::BlackTray, 3, {10, 3}), fixture::kBlackTray);
    EXPECT_EQ(pixelAt(place::WhiteTray, 2, {10, 3}), fixture::kWhiteTray);
    EXPECT_EQ(pixelAt(place::BlackBar, 1), kBlackChecker);
    EXPECT_EQ(pixelAt(place::WhiteBar, 2), kWhiteChecker);
}

TEST_F(BoardDrawing, CheckersWithoutAValidSlotAreNotDrawn)
{
    place(game.blackCheckers, {{5, 1}});
    // Slot 0 and slot 16 are both treated as invalid, so neither of point 5's two records may
    // paint it.
    game.blackCheckers[0].slot = 0;
    game.blackCheckers[1] = {5, 16};
    display.showMiddleGameboard();
    EXPECT_EQ(pixelAt(5, 1), kFelt);
}

TEST_F(BoardDrawing, HigherSlotsCoverLowerOnes)
{
    // Slot 6 stands on slot 5, a fifth of a checker towards the middle.
    place(game.blackCheckers, {{13, 6}});
    place(game.whiteCheckers, {});
    // White's records were all cleared just before, so this is white's only checker.
    game.whiteCheckers[0] = {13, 5};
    game.blackCheckers[4] = {0, 0};   // the black fifth makes way for a white one
    display.showMiddleGameboard();
    EXPECT_EQ(pixelAt(13, 6, {10, 17}), kBlackChecker);   // slot 6 covers the lower part of slot 5
    EXPECT_EQ(pixelAt(13, 5, {10, 2}), kWhiteChecker);
}

TEST_F(BoardDrawing, DiceOfEachSideAtTheirPlaces)
{
    game.die1 = 5;
    game.die2 = 3;
    place(game.blackCheckers, {{6, 2}});
    // With prfSRoll on, each showDice call plays one sound, and this test expects "dice1" and then
    // "dice2".
    settings.prfSRoll = true;
    display.showDice(BoardSide::Black);
    // Black dice at 0.7 W, 0.47 H; the second three pixels after the first face.
    EXPECT_EQ(pixel({224 + 6, 113 + 6}), fixture::blackDie(5));
    // The die faces are 12 pixels wide with a 3-pixel gap, so the second face starts at 224 + 12 +
    // 3.
    EXPECT_EQ(pixel({224 + 12 + 3 + 6, 113 + 6}), fixture::blackDie(3));
    EXPECT_EQ(pixel({224, 113}), kFelt);   // the key colour around the face is transparent
    EXPECT_EQ(sounds(), QStringList{"dice1"});

    game.die1 = 6;
    game.die2 = 6;
    display.showDice(BoardSide::White);
    // Showing white's dice first clears black's area.
    EXPECT_EQ(pixel({224 + 6, 113 + 6}), kFelt);   // the other side's dice are cleared
    EXPECT_EQ(pixel({80 + 6, 113 + 6}), fixture::whiteDie(6));
    EXPECT_EQ(pixel({80 + 15 + 6, 113 + 6}), fixture::whiteDie(6));
    EXPECT_EQ(pixel({80, 113}), kFelt);   // white is the key of the white row
    EXPECT_EQ(sounds(), (QStringList{"dice1", "dice2"}));

    settings.prfSRoll = false;
    display.showDice(BoardSide::White);
    // With the sound setting off, no third sound is played.
    EXPECT_EQ(sound.played().size(), 2);
}

TEST_F(BoardDrawing, ClearDiceRestoresOnlyTheNamedArea)
{
    game.die1 = 2;
    game.die2 = 1;
    display.showDice(BoardSide::Black);
    // Clearing white's area leaves black's dice untouched.
    display.clearDice(DiceArea::White);
    EXPECT_EQ(pixel({224 + 6, 113 + 6}), fixture::blackDie(2));
    display.clearDice(DiceArea::Black);
    EXPECT_EQ(pixel({224 + 6, 113 + 6}), kFelt);
    EXPECT_EQ(display.shownImage(), display.bufferImage());
}

TEST_F(BoardDrawing, FullRepaintDropsTheDice)
{
    game.die1 = 4;
    game.die2 = 2;
    display.showDice(BoardSide::Black);
    // A full repaint does not keep dice drawn earlier, so black's area returns to felt.
    display.showMiddleGameboard();
    EXPECT_EQ(pixel({224 + 6, 113 + 6}), kFelt);
}

TEST_F(BoardDrawing, CubeFacesAndPlaces)
{
    // Places: centre at sp_cubex, 0.5 H - sheet/2 - (sp_bottom - w - sp_top); owned by black
    // 0.9 H, by white 0.04 H; offered to black in the black dice area, to white in white's.
    const QPoint centre(150, 112), black(150, 216), white(150, 10), toBlack(224, 108), toWhite(80, 108);
    // The side codes are 0 for centred, 1 for offered to black, 2 for offered to white, 3 for
    // owned by black and 4 for owned by white. The face is log2(value) + 1 for values 2 to 32, so
    // 16 gives face 5. The values 1, 64 and anything larger show face 1, and the Crawford game
    // shows face 7.
    struct Case { const char* name; int crawford; int side; int value; QPoint at; int face; };
    const Case cases[] = {
        {"centred", 0, 0, 1, centre, 1},
        {"value 1 is centred wherever", 0, 3, 1, centre, 1},
        {"owned by black", 0, 3, 4, black, 3},
        {"owned by white", 0, 4, 32, white, 6},
        {"offered to black", 0, 1, 2, toBlack, 2},
        {"offered to white", 0, 2, 16, toWhite, 5},
        {"64 shows the 64 face", 0, 3, 64, black, 1},
        {"beyond 64 too", 0, 4, 256, white, 1},
        {"Crawford face at the centre", 1, 3, 4, centre, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.isCrawford = c.crawford;
        display.showCube(c.side, c.value);
        // The sample point (8, 8) is the middle of a 16-pixel cube face.
        EXPECT_EQ(pixel(c.at + QPoint(8, 8)), fixture::cubeFace(c.face));
        // Every other place must be felt, so each showCube call also wipes the cube the previous
        // case drew.
        for (const QPoint& other : {centre, black, white, toBlack, toWhite})
            if (other != c.at) {
                EXPECT_EQ(pixel(other + QPoint(8, 8)), kFelt) << other.x() << "," << other.y();
            }
    }
    EXPECT_EQ(display.cubePlace(1), centre);
    EXPECT_EQ(display.cubePlace(4), black);
    // A side code outside 0 to 4 has no place and gives a null point.
    EXPECT_EQ(display.cubePlace(6), QPoint());
}

TEST_F(BoardDrawing, CubeValueWithoutAFaceClearsEveryPlace)
{
    display.showCube(3, 8);
    // The value 3 maps to no face, so the call clears every place, including the face-4 cube the
    // previous call drew.
    display.showCube(3, 3);
    for (const QPoint& p : display.cubePlaces())
        EXPECT_EQ(pixel(p + QPoint(8, 8)), kFelt);
}

TEST_F(BoardDrawing, OfferedCubeClearsBothDiceAreas)
{
    game.die1 = 3;
    game.die2 = 1;
    display.showDice(BoardSide::White);
    // Offering the cube to black clears both dice areas and draws face 2 at black's dice area
    // (224, 108).
    display.showCube(1, 2);
    EXPECT_EQ(pixel({80 + 6, 113 + 6}), kFelt);
    EXPECT_EQ(pixel({224 + 8, 108 + 8}), fixture::cubeFace(2));
}

TEST_F(BoardDrawing, FullRepaintDrawsTheCubeOfTheModel)
{
    // With value 8 and white owning the cube, the face is log2 8 + 1 = 4, drawn at white's place
    // at y 10.
    game.theCubeVal = 8;
    game.blackOwnsCube = false;
    display.showMiddleGameboard();
    EXPECT_EQ(pixel({150 + 8, 10 + 8}), fixture::cubeFace(4));
    // The value 1 moves the cube back to the centre, and the repaint clears white's place.
    game.theCubeVal = 1;
    display.showMiddleGameboard();
    EXPECT_EQ(pixel({150 + 8, 112 + 8}), fixture::cubeFace(1));
    EXPECT_EQ(pixel({150 + 8, 10 + 8}), kFelt);
}

TEST_F(BoardDrawing, GeometryFileFollowsTheLoadedStyleNotTheSetting)
{
    // The setting names a path outside the style folder, but the geometry file is named after the
    // style actually loaded, "default".
    settings.prfBoardStyle = "../outside";
    display.readFromDisk("data.txt", dir.path(), dir.filePath("user") + "/");
    EXPECT_TRUE(QFile::exists(dir.filePath("user/defaultdata.txt")));
    EXPECT_FALSE(QFile::exists(dir.filePath("outsidedata.txt")));
    // Nothing is reported as an error.
    EXPECT_TRUE(reporter.texts().isEmpty());
}

TEST_F(BoardDrawing, StyleThatCannotLoadChangesNothing)
{
    place(game.blackCheckers, {{6, 2}});
    display.showMiddleGameboard();
    const QImage before = display.shownImage();
    // The broken style lacks cubes.bmp, and removing default's copy too leaves no fallback.
    fixture::writeStyle(dir.path(), "broken", {"cubes.bmp"});
    QFile::remove(QDir(dir.path()).filePath("pics/default/cubes.bmp"));
    EXPECT_FALSE(display.loadStyle(dir.path(), "broken", 1280));
    // The failed load reports the missing file and leaves the setting, the loaded style and the
    // picture as they were.
    EXPECT_EQ(reporter.texts(), QStringList{"Error SetNewBoardStyle cubes.bmp is missing in pics/broken"});
    EXPECT_EQ(settings.prfBoardStyle, "default");
    EXPECT_EQ(display.style().name, "default");
    EXPECT_EQ(display.shownImage(), before);
}
