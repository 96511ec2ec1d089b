#include "board_fixture.h"
#include "display/board_widget.h"
#include "display/full_screen_window.h"
#include "game/captions.h"
#include "game/game_ports.h"
#include "quiet_game.h"

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class FullScreen : public BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        QDir(dir.path()).mkpath("pics/backgrounds");
        window.layOut(QRect(0, 0, 800, 600));
        mainWindow.resize(1000, 900);
        mainWindow.show();
    }
    void writeBackground(const QString& name, int width, QColor colour = Qt::blue)
    {
        QImage image(width, 100, QImage::Format_RGB32);
        image.fill(colour);
        image.save(QDir(dir.filePath("pics/backgrounds")).filePath(name), "PNG");
    }
    QuietGame server;
    FullScreenWindow window{display, game, settings, server, terminal, dir.path()};
    QWidget mainWindow;   // the menu window while full screen
};

} // namespace

TEST_F(FullScreen, BothBoardsShowTheSamePicture)
{
    BoardWidget main(display);
    main.show();
    window.show();
    place(game.blackCheckers, {{6, 5}, {13, 5}});
    place(game.whiteCheckers, {{19, 5}, {12, 5}});
    display.showMiddleGameboard();
    game.die1 = 4;
    game.die2 = 4;
    display.showDice(BoardSide::Black);

    const QImage a = main.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage b = window.board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(a, b);
    EXPECT_EQ(b, display.shownImage());
    // Centred on the screen.
    EXPECT_EQ(window.board()->geometry(), QRect(400 - 160, 300 - 120, 320, 240));
    EXPECT_EQ(window.playerListPane()->geometry(), window.board()->geometry());
    EXPECT_FALSE(window.playerListPane()->isVisible());
}

TEST_F(FullScreen, PressesOnItsBoardGoToTheMainBoard)
{
    window.show();
    QList<BoardPress> presses;
    QObject::connect(&window, &FullScreenWindow::boardPressed, &window, [&](const BoardPress& p) { presses << p; });
    QTest::mouseClick(window.board(), Qt::RightButton, {}, QPoint(30, 40));
    QTest::mouseClick(window.board(), Qt::LeftButton, {}, QPoint(300, 40));
    ASSERT_EQ(presses.size(), 2);
    // As the display tells what lies under the pointer: the left half, then the right.
    EXPECT_EQ(presses[0].button, BoardPress::Right);
    EXPECT_FALSE(presses[0].rightHalf);
    EXPECT_EQ(presses[1].button, BoardPress::Left);
    EXPECT_TRUE(presses[1].rightHalf);
}

TEST_F(FullScreen, LabelsMirrorOnlyWhileVisible)
{
    window.mirrorLabel(GameLabel::Player1, "You", false);
    EXPECT_EQ(window.label(GameLabel::Player1)->text(), "");
    window.show();
    struct Case { GameLabel label; const char* name; bool online; const char* shown; };
    const Case cases[] = {
        {GameLabel::Player1, "lblPlayer1", false, "You"},
        {GameLabel::Player2, "lblPlayer2", false, "gnubg"},
        {GameLabel::Score1, "lblScore1", false, "2"},
        {GameLabel::Score2, "lblScore2", false, "1"},
        {GameLabel::PipsBlack, "lblpip1", false, "167"},
        {GameLabel::PipsWhite, "lblpip2", false, "160"},
        {GameLabel::Match, "lblMatch", false, "5"},
        {GameLabel::Status, "lblStatus", false, "Move mouse up for menu"},   // offline: not copied
        {GameLabel::Status, "lblStatus", true, "You  rolled 6 and 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.mirrorLabel(c.label, QString::fromLatin1(c.shown) == "Move mouse up for menu" ? "ignored" : c.shown,
                           c.online);
        EXPECT_EQ(window.label(c.label)->text(), c.shown);
        EXPECT_EQ(window.label(c.label)->objectName(), c.name);
    }
}

TEST_F(FullScreen, LeavingTheBoardShowsTheMenuWindowAndCopiesTheLabels)
{
    window.show();
    showScore(game.facts, events, true, 3);
    showStatus(game.facts, events, "Ann wins the game");
    QSignalSpy menu(&window, &FullScreenWindow::menuWindowWanted);
    // Right of the board, near the top.
    QMouseEvent move(QEvent::MouseMove, QPointF(790, 10), window.mapToGlobal(QPointF(790, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &move);
    ASSERT_GE(menu.count(), 1);
    EXPECT_TRUE(menu.last()[0].toBool());
    EXPECT_EQ(window.label(GameLabel::Score1)->text(), "3");
    EXPECT_EQ(window.label(GameLabel::Status)->text(), "Ann wins the game");
    EXPECT_TRUE(window.label(GameLabel::Status)->isVisible());

    // Back over the board: the menu window goes, the status stays only for a win or resign.
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), window.board()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.board(), &over);
    EXPECT_FALSE(menu.last()[0].toBool());
    EXPECT_TRUE(window.label(GameLabel::Status)->isVisible());
    window.mirrorLabel(GameLabel::Status, "You  rolled 3 and 1", true);
    QApplication::sendEvent(window.board(), &over);
    EXPECT_FALSE(window.label(GameLabel::Status)->isVisible());
}

TEST_F(FullScreen, BackgroundChoicesAreWidePicturesByName)
{
    writeBackground("b.png", 780);
    writeBackground("a.png", 800);
    writeBackground("narrow.png", 700);   // under 0.95 of 800
    QFile junk(dir.filePath("pics/backgrounds/notes.txt"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    window.loadBackgroundImage();
    EXPECT_EQ(window.backgroundChoices(), (QStringList{"a.png", "b.png"}));
}

TEST_F(FullScreen, BackgroundFromTheSettingElseTheDefaultPicture)
{
    writeBackground("1600.jpg", 800, Qt::red);
    writeBackground("mine.png", 800, Qt::blue);
    settings.prfBackground = "mine.png";
    window.loadBackgroundImage();
    EXPECT_EQ(QColor(window.background().pixel(0, 0)), QColor(Qt::blue));

    struct Case { const char* stored; };
    const Case cases[] = {{"gone.png"}, {"../../pics/backgrounds/mine.png"}, {""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.prfBackground = c.stored;
        window.loadBackgroundImage();
        EXPECT_EQ(settings.prfBackground, "1600.jpg");
    }
}

TEST_F(FullScreen, ChoosingABackgroundKeepsItsName)
{
    writeBackground("dusk.png", 800, Qt::darkBlue);
    EXPECT_TRUE(window.chooseBackground("  dusk.png "));
    EXPECT_EQ(settings.prfBackground, "dusk.png");
    EXPECT_EQ(QColor(window.background().pixel(0, 0)), QColor(Qt::darkBlue));
    EXPECT_FALSE(window.chooseBackground("missing.png"));
    EXPECT_EQ(settings.prfBackground, "dusk.png");
    EXPECT_TRUE(terminal.lines.isEmpty());
}

TEST_F(FullScreen, KibitzIsSentOnlyWhenConnected)
{
    window.kibitzLine()->setText("nice roll");
    emit window.kibitzLine()->returnPressed();
    EXPECT_TRUE(server.sent.isEmpty());
    EXPECT_EQ(window.kibitzLine()->text(), "nice roll");
    server.connected = true;
    emit window.kibitzLine()->returnPressed();
    EXPECT_EQ(server.sent, QStringList{"k nice roll"});
    EXPECT_TRUE(window.kibitzLine()->text().isEmpty());
}

TEST_F(FullScreen, LeavingRestoresTheStoredSize)
{
    settings.prfRegSizex = 900 * 15;
    settings.prfRegSizey = 650 * 15;
    window.showFullScreenOn(mainWindow, QSize(600, 30));
    EXPECT_TRUE(settings.prfFullScreen);
    EXPECT_EQ(mainWindow.size(), QSize(600, 75));   // 2.5 toolbars high, one toolbar wide
    window.showFullScreenOff(mainWindow);
    EXPECT_FALSE(settings.prfFullScreen);
    EXPECT_EQ(mainWindow.size(), QSize(900, 650));
}

TEST_F(FullScreen, StoredMenuPlaceOffEveryScreenComesBack)
{
    settings.prfFullScreenX = 90000 * 15;
    settings.prfFullScreenY = 90000 * 15;
    settings.prfFullScreenW = 400 * 15;
    settings.prfFullScreenH = 60 * 15;
    window.showFullScreenOn(mainWindow, QSize(600, 30));
    EXPECT_EQ(mainWindow.size(), QSize(400, 60));
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(mainWindow.pos()));
}

TEST_F(FullScreen, TheScoresShowAtOnceStayInSightOverTheBoardAndClearTheMenu)
{
    game.facts.player1 = "You";
    game.facts.player2 = "gnubg";
    game.facts.score1 = 2;
    game.facts.score2 = 1;
    game.facts.length = MatchLength::points(5);
    game.shownBlackPips = 167;
    game.shownWhitePips = 160;
    // A menu window as wide as this window: it comes down over the top right corner.
    window.showFullScreenOn(mainWindow, QSize(800, 30));
    const std::pair<GameLabel, const char*> shown[] = {
        {GameLabel::Player1, "You"}, {GameLabel::Player2, "gnubg"}, {GameLabel::Score1, "2"},
        {GameLabel::Score2, "1"},    {GameLabel::Match, "5"},       {GameLabel::PipsBlack, "167"},
        {GameLabel::PipsWhite, "160"}};
    for (const auto& [label, text] : shown) {
        SCOPED_TRACE(text);
        EXPECT_EQ(window.label(label)->text(), text);
    }
    QWidget* scores = window.findChild<QWidget*>("picContainerScore");
    ASSERT_TRUE(scores);
    EXPECT_GE(scores->y(), mainWindow.height());

    // Over the board the kibitz panel and the menu window go; the scores stay.
    QMouseEvent over(QEvent::MouseMove, QPointF(5, 5), window.board()->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window.board(), &over);
    EXPECT_TRUE(scores->isVisible());
    EXPECT_FALSE(window.findChild<QWidget*>("picContainer")->isVisible());
    QMouseEvent near(QEvent::MouseMove, QPointF(200, 300), window.mapToGlobal(QPointF(200, 300)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &near);
    EXPECT_TRUE(scores->isVisible());
}
