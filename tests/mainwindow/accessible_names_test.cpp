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
#include <QSet>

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
