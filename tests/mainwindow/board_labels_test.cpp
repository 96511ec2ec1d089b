#include "mainwindow/board_labels.h"
#include "game/match_events.h"
#include "engine_announcers.h"
#include "window_fixture.h"
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QToolButton>

struct BoardLabelsTest : WindowFixture {
    EngineAnnouncers announcers;
    // The window shown with its labels following the game, which announces the labels
    // named once their facts are written.
    MainWindow& shown()
    {
        MainWindow& w = loaded();
        w.resize(1200, 900);
        w.show();
        return w;
    }
    void announce(std::initializer_list<GameLabel> labels)
    {
        for (GameLabel l : labels)
            emit game.events().labelChanged(l);
    }
};

TEST_F(BoardLabelsTest, TheGameWritesTheLabelsAndThePipsFollowTheNames)
{
    MainWindow& w = shown();
    BoardLabels labels(w, game, announcers.notices, announcers.engine);
    GameState& s = arrangedState(game);
    s.facts.player1 = "You";
    s.facts.player2 = "bob_the_builder";
    s.shownBlackPips = 167;
    s.facts.score2 = 3;
    s.facts.status = "Welcome";
    announce({GameLabel::Player1, GameLabel::Player2, GameLabel::PipsBlack, GameLabel::Score2, GameLabel::Status});

    EXPECT_EQ(w.label(WindowLabel::Player2)->text(), "bob_the_builder");
    EXPECT_EQ(w.label(WindowLabel::Status)->text(), "Welcome");
    EXPECT_EQ(w.label(WindowLabel::PipsBlack)->text(), "167");
    EXPECT_EQ(w.label(WindowLabel::Player1)->x(), qRound(0.5 * 640 + 20));
    EXPECT_EQ(w.label(WindowLabel::PipsBlack)->x(), w.label(WindowLabel::Score1)->x());
    EXPECT_EQ(w.label(WindowLabel::Score2)->width(), w.label(WindowLabel::PipsBlack)->width());
    const QLabel* p2 = w.label(WindowLabel::Player2);
    EXPECT_EQ(p2->x(), 640 - p2->width() - p2->width() / 2);
}

TEST_F(BoardLabelsTest, AnswersToADoubleAreSwitchedWhenWired)
{
    MainWindow& w = loaded();
    BoardLabels labels(w, game, announcers.notices, announcers.engine);
    ASSERT_TRUE(w.connectCommand(Control::AcceptButton, [] {}));
    ASSERT_TRUE(w.connectCommand(Control::Accept, [] {}));
    announceDoubleAnswers(game.events(), true);
    EXPECT_TRUE(w.button(Control::AcceptButton)->isEnabled());
    EXPECT_TRUE(w.command(Control::Accept)->isEnabled());
    // Not wired yet: stays off.
    EXPECT_FALSE(w.button(Control::RejectButton)->isEnabled());
    labels.setDoubleAnswers(false);
    EXPECT_FALSE(w.button(Control::AcceptButton)->isEnabled());
}

TEST_F(BoardLabelsTest, TheAutoRollPictureTheBoardAndTheChancesFollowTheGame)
{
    MainWindow& w = loaded();
    w.show();
    BoardLabels labels(w, game, announcers.notices, announcers.engine);
    emit game.events().autoRollPictureShown(true);
    EXPECT_TRUE(w.button(Control::AutoRollButton)->isChecked());
    emit game.events().autoRollPictureShown(false);
    EXPECT_FALSE(w.button(Control::AutoRollButton)->isChecked());

    w.playerListView().show();
    emit game.events().boardWanted();
    EXPECT_FALSE(w.playerListView().isVisible());

    emit game.events().winChancesShown("50.00%", "49.00%");
    EXPECT_EQ(w.label(WindowLabel::WinsBlack)->text(), "50.00%");
    EXPECT_EQ(w.label(WindowLabel::WinsWhite)->text(), "49.00%");
    // The engine's own chances are drawn the same way.
    announcers.engine.showWinChances("52.34%", "47.66%");
    EXPECT_EQ(w.label(WindowLabel::WinsBlack)->text(), "52.34%");
    EXPECT_EQ(w.label(WindowLabel::WinsWhite)->text(), "47.66%");
}

TEST_F(BoardLabelsTest, NothingFollowsOnceTheLabelsAreGone)
{
    MainWindow& w = loaded();
    {
        BoardLabels labels(w, game, announcers.notices, announcers.engine);
    }
    arrangedState(game).facts.status = "Welcome";
    emit game.events().labelChanged(GameLabel::Status);
    announcers.notices.show({EngineNotice::Kind::Thinking, engineThinkingText});
    announcers.engine.showWinChances("52.34%", "47.66%");
    EXPECT_NE(w.label(WindowLabel::Status)->text(), "Welcome");
    EXPECT_NE(w.label(WindowLabel::Status)->text(), engineThinkingText);
    EXPECT_NE(w.label(WindowLabel::WinsBlack)->text(), "52.34%");
}

TEST_F(BoardLabelsTest, ServerNamesShowAsTheyWereSentNotAsMarkup)
{
    MainWindow& w = shown();
    BoardLabels labels(w, game, announcers.notices, announcers.engine);
    GameState& s = arrangedState(game);
    s.facts.player1 = "plain";
    s.facts.player2 = "<h1>BIG</h1>";
    s.facts.status = "<b>carol</b> wins";
    announce({GameLabel::Player1, GameLabel::Player2, GameLabel::Status});

    const QLabel* opponent = w.label(WindowLabel::Player2);
    EXPECT_EQ(opponent->text(), "<h1>BIG</h1>");
    // A heading would stand taller than the one-line name beside it.
    EXPECT_EQ(opponent->sizeHint().height(), w.label(WindowLabel::Player1)->sizeHint().height());
    for (std::size_t i = 0; i < kWindowLabelCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.label(WindowLabel(i))->textFormat(), Qt::PlainText);
    }
}

TEST_F(BoardLabelsTest, TheLabelsChangedInOneTurnOfTheEventLoopAreLaidOutOnce)
{
    MainWindow& w = shown();
    BoardLabels labels(w, game, announcers.notices, announcers.engine);
    QCoreApplication::processEvents();
    int layouts = 0;
    QObject::connect(&w, &MainWindow::laidOut, &w, [&layouts] { ++layouts; });
    GameState& s = arrangedState(game);
    s.facts.player1 = "You";
    s.facts.player2 = "bob_the_builder";
    s.facts.length = MatchLength::points(7);
    s.facts.score1 = 1;
    s.facts.score2 = 3;
    s.shownBlackPips = 167;
    s.shownWhitePips = 150;
    s.facts.status = "Welcome";
    // What one board line with a roll announces.
    announce({GameLabel::Player1, GameLabel::Player2, GameLabel::Match, GameLabel::Score1, GameLabel::Score2,
              GameLabel::PipsBlack, GameLabel::PipsWhite, GameLabel::Status, GameLabel::Status});
    EXPECT_EQ(w.label(WindowLabel::Player2)->text(), "bob_the_builder");   // the texts at once
    EXPECT_EQ(layouts, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(layouts, 1);
    // Where a layout after each label would have put them.
    const QLabel* p2 = w.label(WindowLabel::Player2);
    EXPECT_EQ(p2->x(), 640 - p2->width() - p2->width() / 2);
    EXPECT_EQ(w.label(WindowLabel::PipsWhite)->x(), w.label(WindowLabel::Score2)->x());
}
