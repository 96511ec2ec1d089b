// The preferences, the about box and the menus that lead out of the program, in the
// running program.
#include "../dialogs/scripted_chooser.h"
#include "found_by_name.h"
#include "dialogs/about_box.h"
#include "dialogs/preferences_dialog.h"
#include "mainwindow/picture_panel.h"
#include "mainwindow/server_pane.h"
#include "mainwindow/window_caption.h"
#include "program_fixture.h"
#include "support/recording_shell_executor.h"
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Each test runs the whole program with a clock the test controls, and reaches menus and dialog
// widgets by their object names as a user would.
struct DialogWiringTest : ProgramFixture {
    QDateTime now{QDate(2026, 12, 14), QTime(15, 7)};
    // The lambda captures this and reads now on each call, so a test that moves now forward moves
    // the program's clock with it.
    void adjustParts(ProgramParts& parts) override { parts.clock = [this] { return now; }; }
    // foundByName flags a test failure unless exactly one child action carries the name, so this
    // also checks that command names stay unique in the window.
    void trigger(const char* command) { foundByName<QAction>(window(), command)->trigger(); }
    // Opens the dialog through its menu command and then takes the dialog the program made; the
    // reference assumes the command created it.
    PreferencesDialog& preferences()
    {
        trigger("mnuPreference");
        return *program->dialogs().preferences();
    }
    // Unlike foundByName this does not require the name to be unique: findChild returns the first
    // match, and a miss is recorded as a failure while null is returned.
    template <class W>
    W* in(QWidget& parent, const char* name)
    {
        W* widget = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // The program's data folder under the fixture's documents folder; the bot-list test compares
    // it with paths().dataFolder.
    QString dataFile(const char* name) const { return documents + "/brenvoke/" + name; }
};

} // namespace

TEST_F(DialogWiringTest, TheMenusStandInTheBarWithAccessKeys)
{
    QStringList titles;
    for (QAction* menu : window().menuBar()->actions())
        titles << menu->text();
    // The titles keep their & markers, so this checks their order and their access-key letters
    // together.
    EXPECT_EQ(titles, (QStringList{"&Game", "&Edit", "&Action", "&Options", "&More Games", "&Kibitz", "&Shouts", "Se&rver",
                                           "So&unds", "&Help"}));
    // The money-play command stays hidden and the update check stays disabled, while each command
    // listed below must be enabled.
    EXPECT_FALSE(window().command(Control::MoneyPlay)->isVisible());
    // Theirs to wire: the update check.
    EXPECT_FALSE(window().command(Control::ChecUpdate)->isEnabled());
    for (const char* name : {"mnuEditFriends", "mnuEditBots", "mnuEditStats", "mnuPreference", "mnuPoker", "mnuNotes",
                             "mnuAbout"})
        EXPECT_TRUE(foundByName<QAction>(window(), name)->isEnabled()) << name;
}

// Alt and a letter opens one menu of the bar, and in an open menu a letter picks one
// item: every menu of the bar has an access key of its own, and no two items of one
// menu (a submenu is a menu of its own) share the key they have.
TEST_F(DialogWiringTest, EveryMenuHasAnAccessKeyOfItsOwn)
{
    // mnemonic() turns the letter after & into its Alt key sequence, and returns an empty sequence
    // when the text has no & marker.
    const auto keyOf = [](const QAction* action) { return QKeySequence::mnemonic(action->text()); };
    // Maps each access key already seen to the title that took it, so a clash can name both menus.
    QMap<QKeySequence, QString> menuKeys;
    QList<const QMenu*> menus;
    for (const QAction* title : window().menuBar()->actions()) {
        SCOPED_TRACE(title->text().toStdString());
        const QKeySequence key = keyOf(title);
        EXPECT_FALSE(key.isEmpty()) << "no access key";
        EXPECT_FALSE(menuKeys.contains(key)) << "shares its key with " << menuKeys.value(key).toStdString();
        menuKeys.insert(key, title->text());
        ASSERT_NE(title->menu(), nullptr);
        menus.append(title->menu());
    }
    // An index loop, not a range-for, because submenus are appended to menus inside the loop; the
    // walk goes breadth first and still reaches the appended entries.
    for (qsizetype i = 0; i < menus.size(); ++i) {
        const QMenu* menu = menus[i];
        // Keys are compared within one menu only, since each submenu is checked on its own pass.
        QMap<QKeySequence, QString> itemKeys;
        for (const QAction* item : menu->actions()) {
            if (item->menu())
                menus.append(item->menu());
            const QKeySequence key = keyOf(item);
            // Items without a marker and separators are not checked, so only items that actually
            // have a key can clash.
            if (key.isEmpty() || item->isSeparator())
                continue;
            SCOPED_TRACE((menu->title() + " / " + item->text()).toStdString());
            EXPECT_FALSE(itemKeys.contains(key)) << "shares its key with " << itemKeys.value(key).toStdString();
            itemKeys.insert(key, item->text());
        }
    }
}

TEST_F(DialogWiringTest, MenuCommandsOpenTheirPagesAndLists)
{
    trigger("mnuPoker");
    trigger("mnuContact");
    trigger("mnuEditBots");
    // The recording shell keeps each target in the order it was opened: the two web pages, then
    // the bot list as a path inside the data folder.
    EXPECT_EQ(shell.opened(), (QStringList{"https://www.pokerpartner.example/",
                                           "https://www.gammonpartner.example/saywhat2.html",
                                           QDir(paths().dataFolder).filePath("bots.txt")}));
    // The file must exist afterwards, so opening the bot list creates it when it is not there yet.
    EXPECT_TRUE(QFile::exists(dataFile("bots.txt")));
}

TEST_F(DialogWiringTest, TheAboutBoxShowsTheRunningVersion)
{
    trigger("mnuAbout");
    AboutBox* about = program->dialogs().about();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // The label joins "Version " with the version text held in the program's state.
    EXPECT_EQ(in<QLabel>(*about, "lblVersion")->text(), "Version " + state().versionText);
}

TEST_F(DialogWiringTest, SaveAppliesTheStyleTheFontsAndTheChancesToTheWindow)
{
    Settings& s = state().settings;
    // The fixture starts on the antique style, so choosing default is a real change.
    ASSERT_EQ(s.prfBoardStyle, "antique");
    PreferencesDialog& dialog = preferences();
    EXPECT_TRUE(dialog.isVisible());
    in<QComboBox>(dialog, "comboBoards")->setCurrentText("default");
    // The checkbox is found by its text, trailing space included, rather than by object name.
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text() == "Show % chance to win ")
            box->setChecked(true);
    // The scripted chooser hands out queued fonts in order, one per button click, so each font is
    // pushed just before its click.
    fontChooser.fonts.push_back(ChosenFont{"DejaVu Serif", 14, false, false, false, false, 255});
    in<QPushButton>(dialog, "cmdChangeFont3")->click();
    fontChooser.fonts.push_back(ChosenFont{"DejaVu Sans Mono", 11, true, false, false, false, 0x00ffff});
    // The radio button picks the server pane as the target of the next font change.
    in<QRadioButton>(dialog, "opServer")->click();
    in<QPushButton>(dialog, "cmdChangeFont2")->click();
    in<QPushButton>(dialog, "cmdOk")->click();

    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s.prfBoardStyle, "default");
    EXPECT_EQ(program->board().display().style().name, "default");
    // The win-chance label becomes visible only because the checkbox was ticked before Save.
    EXPECT_TRUE(window().label(WindowLabel::WinsBlack)->isVisible());
    QLabel* name = window().label(WindowLabel::Player1);
    EXPECT_EQ(name->font().family(), QFont("DejaVu Serif").family());
    EXPECT_EQ(name->font().pointSizeF(), 14);
    // Stored colours are blue-green-red, so 255 sits in the red byte and reads back as QColor(255,
    // 0, 0).
    EXPECT_EQ(name->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    // 0x00ffff is 65535 in decimal, which leads the stored string, followed by the family and the
    // size of 11.
    EXPECT_EQ(s.prfServerFont, "65535~DejaVu Sans Mono~11~True~False~0~False~False~700");
    EXPECT_TRUE(window().serverPane().textBox()->font().bold());
}

// Each style load shows the style's pictures around the board, the lower panel's and the
// player list's, and the time of the load in the caption, which does not run as a clock.
TEST_F(DialogWiringTest, EachStyleLoadShowsItsPicturesAndItsTimeInTheCaption)
{
    const QDir pics(QDir(paths().programFolder).filePath("pics"));
    // Both sides are converted to RGB32 so that the comparison sees only pixels, not the formats
    // the files and the panels happen to use.
    auto fileImage = [&pics](const QString& file) { return QImage(pics.filePath(file)).convertToFormat(QImage::Format_RGB32); };
    auto shown = [this](const char* panel) {
        return in<PicturePanel>(window(), panel)->picture().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QDateTime started = now;
    ASSERT_EQ(state().settings.prfBoardStyle, "antique");
    EXPECT_EQ(window().windowTitle(), windowCaption(started));
    EXPECT_EQ(shown("Picture2"), fileImage("antique/picTray.jpg"));
    EXPECT_EQ(shown("picListView"), fileImage("back.jpg"));
    // Guards the check above: the two styles' tray pictures differ, so a match really shows which
    // style was loaded.
    EXPECT_NE(shown("Picture2"), fileImage("default/picTray.jpg"));

    // Two hours and one minute, 7260 seconds, pass; the caption still shows the start time,
    // because only a style load rewrites it.
    now = now.addSecs(2 * 3600 + 60);
    EXPECT_EQ(window().windowTitle(), windowCaption(started));
    PreferencesDialog& dialog = preferences();
    in<QComboBox>(dialog, "comboBoards")->setCurrentText("default");
    in<QPushButton>(dialog, "cmdOk")->click();
    ASSERT_EQ(program->board().display().style().name, "default");
    EXPECT_EQ(window().windowTitle(), windowCaption(now));
    EXPECT_NE(windowCaption(now), windowCaption(started));
    EXPECT_EQ(shown("Picture2"), fileImage("default/picTray.jpg"));
    // The player list's background is the same file under both styles.
    EXPECT_EQ(shown("picListView"), fileImage("back.jpg"));
}

TEST_F(DialogWiringTest, TheGeometryTestMovesTheBoardAndCancelBringsTheSavedOneBack)
{
    const Geometry saved = program->board().geometry();
    PreferencesDialog& dialog = preferences();
    QLineEdit* left = in<QLineEdit>(dialog, "txt_sp_left");
    EXPECT_EQ(left->text(), QString::number(saved.sp_left));
    left->setText(QString::number(saved.sp_left + 4));
    // The update button applies the typed offset to the live board before anything is saved.
    in<QPushButton>(dialog, "cmdUpdate")->click();
    EXPECT_EQ(program->board().geometry().sp_left, saved.sp_left + 4);
    // Trying a geometry leaves the match marked as over.
    EXPECT_TRUE(game().isMatchOver);
    in<QPushButton>(dialog, "cmdCancel")->click();
    EXPECT_EQ(program->board().geometry(), saved);
    // Cancelling restores the saved geometry and leaves no test data file in the data folder.
    EXPECT_FALSE(QFile::exists(dataFile("testdata.txt")));
}

TEST_F(DialogWiringTest, SavedBackgroundsColourTheTalkPanesAndOpenChats)
{
    program->talk().openChat(QStringLiteral("bob"));
    PreferencesDialog& dialog = preferences();
    // Stored colours are blue-green-red: 0x804000 is a dark blue, 0x004080 a brown.
    fontChooser.colours.push_back(qint32(0x804000));
    in<QPushButton>(dialog, "cmdChangeBk2")->click();
    fontChooser.colours.push_back(qint32(0x004080));
    in<QPushButton>(dialog, "cmdChangeBk")->click();
    in<QPushButton>(dialog, "cmdOk")->click();

    // 0x804000 read as blue-green-red gives red 0x00, green 0x40 and blue 0x80.
    const QColor blue(0x00, 0x40, 0x80);
    const QColor brown(0x80, 0x40, 0x00);
    EXPECT_EQ(window().kibitzPane().palette().color(QPalette::Base), blue);
    EXPECT_EQ(window().shoutsPane().palette().color(QPalette::Base), brown);
    // Only the chat with bob is open at this point, so front() is that window.
    ASSERT_EQ(program->talk().chats().windows().size(), 1);
    EXPECT_EQ(program->talk().chats().windows().front()->history()->palette().color(QPalette::Base), blue);
    // A chat opened later takes it too; the server pane keeps the black of its sample.
    program->talk().openChat(QStringLiteral("ann"));
    EXPECT_EQ(program->talk().chats().windows().back()->history()->palette().color(QPalette::Base), blue);
    EXPECT_EQ(window().serverPane().textBox()->palette().color(QPalette::Base), QColor(Qt::black));
}
