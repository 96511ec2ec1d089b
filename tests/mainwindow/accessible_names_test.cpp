// The main window as a screen reader finds it: every pane and typing box named so the
// next does not sound the same, the board named and described, the counters and the
// labels of the lower panel saying what their numbers count, and no counter read as
// unavailable while offline.
#include "found_by_name.h"
#include "program_fixture.h"
#include "window_fixture.h"
#include "dialogs/preferences_dialog.h"
#include <QAction>
#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSet>
#include <QTest>

namespace {

QAccessibleInterface* faceOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

using AccessibleWindow = ProgramFixture;

TEST_F(AccessibleWindow, EveryPaneAndTypingBoxHasANameOfItsOwn)
{
    const std::pair<const char*, const char*> expected[] = {
        {"txtKibitzOutput", "Kibitz pane"}, {"txtkibitz", "Kibitz box"}, {"txtShouts", "Shout pane"},
        {"txtType", "Typing box"},          {"txtTerminal", "Server pane"}, {"BoardShow", "Backgammon board"},
    };
    QSet<QString> names;
    for (const auto& [objectName, name] : expected) {
        SCOPED_TRACE(objectName);
        QWidget* widget = foundByName<QWidget>(window(), objectName);
        ASSERT_TRUE(widget);
        QAccessibleInterface* face = faceOf(widget);
        ASSERT_TRUE(face);
        EXPECT_EQ(face->text(QAccessible::Name).toStdString(), name);
        // What it holds or what Enter does in it, beside its name.
        EXPECT_FALSE(face->text(QAccessible::Description).isEmpty());
        names.insert(face->text(QAccessible::Name));
    }
    EXPECT_EQ(names.size(), int(std::size(expected)));
}

TEST_F(AccessibleWindow, TheCountersSayWhatTheyCountAndAreNotUnavailableOffline)
{
    const std::pair<const char*, const char*> expected[] = {
        {"lblAll", "Players logged on to the server"},
        {"lblReady", "Players ready to play"},
        {"lblFriends", "Friends logged on to the server"},
    };
    for (const auto& [objectName, counts] : expected) {
        SCOPED_TRACE(objectName);
        QLabel* counter = foundByName<QLabel>(window(), objectName);
        ASSERT_TRUE(counter);
        QAccessibleInterface* face = faceOf(counter);
        EXPECT_EQ(face->text(QAccessible::Name), "0");
        EXPECT_EQ(face->text(QAccessible::Description).toStdString(), counts);
        EXPECT_FALSE(face->state().disabled);
    }
}

using AccessibleLabels = WindowFixture;

TEST_F(AccessibleLabels, TheLowerPanelsLabelsSayWhatTheyShowForThePlayersNamed)
{
    MainWindow& w = loaded();
    MatchFacts& values = arrangedState(game).facts;
    values.player1 = "You";
    values.player2 = "GnuBG";
    w.relayOutLabels();
    const std::pair<WindowLabel, const char*> expected[] = {
        {WindowLabel::Player1, "Name of the first player"}, {WindowLabel::Player2, "Name of the second player"},
        {WindowLabel::Score1, "Score of You"},             {WindowLabel::Score2, "Score of GnuBG"},
        {WindowLabel::PipsBlack, "Pip count of You"},      {WindowLabel::PipsWhite, "Pip count of GnuBG"},
        {WindowLabel::Match, "Match length in points"},    {WindowLabel::Status, "Status line"},
        {WindowLabel::WinsBlack, "Chance to win of You"},  {WindowLabel::WinsWhite, "Chance to win of GnuBG"},
        {WindowLabel::Clock, "Clock"},
    };
    for (const auto& [which, description] : expected) {
        QLabel* shown = w.label(which);
        SCOPED_TRACE(shown->objectName().toStdString());
        EXPECT_EQ(faceOf(shown)->text(QAccessible::Description).toStdString(), description);
    }
}

TEST_F(AccessibleWindow, ControlsReadByTheirValueOrSignsHaveNames)
{
    QWidget* send = foundByName<QWidget>(window(), "cmdShoutsSend");
    ASSERT_TRUE(send);
    EXPECT_EQ(faceOf(send)->text(QAccessible::Name), "Send");
    foundByName<QAction>(window(), "mnuPreference")->trigger();
    QWidget* preferences = program->dialogs().preferences();
    ASSERT_TRUE(preferences);
    // A combo box reads its value as its name: the caption beside it must be among its
    // labels (its frame's title is another).
    const std::pair<const char*, const char*> plies[] = {{"Combo1", "Play"}, {"Combo2", "Hints"}};
    for (const auto& [objectName, caption] : plies) {
        SCOPED_TRACE(objectName);
        QWidget* combo = preferences->findChild<QWidget*>(QString::fromLatin1(objectName));
        ASSERT_TRUE(combo);
        QStringList labels;
        for (const auto& [label, relation] : faceOf(combo)->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        EXPECT_TRUE(labels.contains(QString::fromLatin1(caption))) << labels.join(", ").toStdString();
    }
}

TEST_F(AccessibleWindow, EveryPaneIsReadLineByLineWithTheArrowsAndReachedByTab)
{
    for (const char* objectName : {"txtTerminal", "txtKibitzOutput", "txtShouts"}) {
        SCOPED_TRACE(objectName);
        auto* pane = foundByName<QPlainTextEdit>(window(), objectName);
        ASSERT_TRUE(pane);
        EXPECT_TRUE(pane->isReadOnly());
        EXPECT_TRUE(pane->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        EXPECT_TRUE(pane->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(faceOf(pane)->text(QAccessible::Name).isEmpty());
    }
}

// Every stop of the Tab ring says something: a control without a name, such as an
// empty label, would be a stop where a screen reader is silent.
TEST_F(AccessibleWindow, NoStopOfTheTabRingIsSilent)
{
    const auto silentStops = [this] {
        QStringList silent;
        for (QWidget* w = window().nextInFocusChain(); w && w != &window(); w = w->nextInFocusChain()) {
            if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(&window()) || !w->isEnabled())
                continue;
            if (QAccessibleInterface* face = faceOf(w); face && face->text(QAccessible::Name).trimmed().isEmpty())
                silent << w->objectName() + QLatin1Char(' ') + QString::fromLatin1(w->metaObject()->className());
        }
        return silent;
    };
    window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    QLabel* opponent = window().label(WindowLabel::Player2);
    ASSERT_TRUE(opponent->text().isEmpty());
    window().relayOutLabels();
    EXPECT_EQ(silentStops(), QStringList()) << silentStops().join(", ").toStdString();
    EXPECT_FALSE(opponent->focusPolicy() & Qt::TabFocus);
    // Once it names the opponent, Tab reaches his label for the player menu.
    arrangedState(program->match()).facts.player2 = QStringLiteral("bob");
    opponent->setText(QStringLiteral("bob"));
    window().relayOutLabels();
    EXPECT_TRUE(opponent->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(silentStops(), QStringList()) << silentStops().join(", ").toStdString();
}

TEST_F(AccessibleLabels, AfterAnOfflineMatchTheNamesAreNamesAndTheRatingsAreSaidBeside)
{
    MainWindow& w = loaded();
    MatchFacts& values = arrangedState(game).facts;
    values.player1 = "You";
    values.player2 = "GnuBG";
    values.ratings = OfflineRatings{1503, 1497};
    w.label(WindowLabel::Player1)->setText("You   1503");
    w.label(WindowLabel::Player2)->setText("GnuBG 1497");
    w.relayOutLabels();
    const struct {
        WindowLabel label;
        const char* name;
        const char* description;
    } expected[] = {
        {WindowLabel::Player1, "You", "Name of the first player, rating 1503"},
        {WindowLabel::Player2, "GnuBG", "Name of the second player, rating 1497"},
        {WindowLabel::Score1, "", "Score of You"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.description);
        QLabel* shown = w.label(e.label);
        EXPECT_EQ(faceOf(shown)->text(QAccessible::Name).toStdString(), e.name[0] ? e.name : shown->text().toStdString());
        EXPECT_EQ(faceOf(shown)->text(QAccessible::Description).toStdString(), e.description);
    }
    // The next match's names: the labels are read by their texts again.
    values.ratings.reset();
    w.label(WindowLabel::Player1)->setText("You");
    w.relayOutLabels();
    EXPECT_EQ(w.label(WindowLabel::Player1)->accessibleName(), QString());
    EXPECT_EQ(faceOf(w.label(WindowLabel::Player1))->text(QAccessible::Name), "You");
}
