#include "preferences_fixture.h"
#include "dialogs/preference_values.h"
#include "display/style_fixture.h"
#include "support/qt_print.h"
#include "platform/style_conversion.h"
#include <QApplication>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// The check boxes as the user sees them, by caption, and the setting each one edits.
struct CheckCase {
    const char* caption;
    bool Settings::*setting;
};
const CheckCase kChecks[] = {
    {"Rotate background image", &Settings::prfRotateBAckground},
    {"Disable All Sounds", &Settings::prfDisableSounds},
    {"Make gagged players invisible", &Settings::prfGagged},
    {"Talking wavs", &Settings::prfTalkingWavs},
    {"Animate Player1 checkers", &Settings::prfAnimateCheckersB},
    {"Animate Player2 checkers", &Settings::prfAnimateCheckersW},
    {"Disable disconnect button while playing", &Settings::prfDisconnect},
    {"Double", &Settings::prfSDouble},
    {"Dropped", &Settings::prfSDropped},
    {"Friends Arrive", &Settings::prfSFriends},
    {"Hit", &Settings::prfSHit},
    {"Kibitz", &Settings::prfSKibitz},
    {"Move", &Settings::prfSMove},
    {"Shout", &Settings::prfSShout},
    {"Welcome", &Settings::prfSWelcome},
    {"Toggle ready (off) at end of match", &Settings::prfToggleReady},
    {"Won", &Settings::prfSWon},
    {"Lost", &Settings::prfSLost},
    {"Save game logs as JF.mat", &Settings::prfSaveAll},
    {"Roll", &Settings::prfSRoll},
    {"Dance", &Settings::prfSDance},
    {"Play NackGammon  ", &Settings::prfNack},
    {"Disable Cube", &Settings::prfDisableCube},
    {"Show % chance to win ", &Settings::prfChance},
};

QCheckBox* checkBox(const QDialog& dialog, const char* caption)
{
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
        if (box->text() == QString::fromLatin1(caption))
            return box;
    return nullptr;
}

} // namespace

TEST_F(PreferencesFixture, TheWindowItsTabsAndButtons)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Preferences");
    auto* tabs = child<QTabWidget>("SSTab1");
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    EXPECT_EQ(captions, (QStringList{"FiBs", "Board", "Sounds", "GnuBG", "  Fonts   "}));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(child<QPushButton>("cmdOk")->text().remove('&'), "Save");
    EXPECT_EQ(child<QPushButton>("cmdCancel")->text(), "Cancel");
    EXPECT_FALSE(checkBox(*dialog, "Disable Bot chat")->isEnabled());
}

TEST_F(PreferencesFixture, EveryCheckBoxShowsAndStoresItsSetting)
{
    for (bool value : {true, false}) {
        SCOPED_TRACE(value);
        for (const CheckCase& c : kChecks)
            settings.*c.setting = value;
        open();
        for (const CheckCase& c : kChecks) {
            SCOPED_TRACE(c.caption);
            QCheckBox* box = checkBox(*dialog, c.caption);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), value);
            box->setChecked(!value);
        }
        click("cmdOk");
        EXPECT_FALSE(dialog->isVisible());
        for (const CheckCase& c : kChecks) {
            SCOPED_TRACE(c.caption);
            EXPECT_EQ(settings.*c.setting, !value);
        }
    }
    EXPECT_EQ(host.chances, (QList<bool>{false, true}));
}

TEST_F(PreferencesFixture, TextBoxesAndChoosersShowAndStoreTheirSettings)
{
    settings.prfGnuPlyEval = 2;
    settings.prfGnuPlyHint = 1;
    settings.prfDelay = 0.5;
    settings.prfScrollVal = 250;
    open();
    struct Shown {
        const char* control;
        QString text;
    };
    const Shown shown[] = {{"prfHost", "fibs.com"}, {"prfPort", "4321"}, {"prfDelay", "0.5"}};
    for (const Shown& s : shown)
        EXPECT_EQ(child<QLineEdit>(s.control)->text(), s.text) << s.control;
    EXPECT_EQ(child<QComboBox>("Combo1")->currentText(), "2");
    EXPECT_EQ(child<QComboBox>("Combo2")->currentText(), "1");
    EXPECT_EQ(child<QComboBox>("comboBoards")->currentText(), "default");
    EXPECT_EQ(child<QSlider>("HScroll1")->value(), 250);
    EXPECT_EQ(settings.prfAnimDelay, 3250) << "showing the slider's place sets its delay";
    EXPECT_EQ(child<QLabel>("lblRatingsYou")->text(), " 1612 ");
    EXPECT_EQ(child<QLabel>("lblRatingsGnubg")->text(), " 1433 ");

    child<QLineEdit>("prfHost")->setText("tigergammon.com");
    child<QLineEdit>("prfPort")->setText("40000");
    child<QLineEdit>("prfDelay")->setText("5");
    child<QComboBox>("Combo1")->setCurrentText("3");
    child<QComboBox>("Combo2")->setCurrentText("0");
    child<QSlider>("HScroll1")->setValue(499);
    EXPECT_EQ(settings.prfAnimDelay, 511) << "the speed takes effect at once";
    EXPECT_EQ(settings.prfScrollVal, 250) << "the slider's place waits for Save";
    click("cmdOk");
    EXPECT_EQ(settings.prfHost, "tigergammon.com");
    EXPECT_EQ(settings.prfPort, 40000);
    EXPECT_EQ(settings.prfDelay, 5);
    EXPECT_EQ(settings.prfGnuPlyEval, 3);
    EXPECT_EQ(settings.prfGnuPlyHint, 0);
    EXPECT_EQ(settings.prfScrollVal, 499);
    EXPECT_TRUE(host.applied.isEmpty()) << "the style did not change";
    EXPECT_EQ(host.labelFonts, 1);
    EXPECT_EQ(host.textStyles, 1);
}

// A screen reader arriving in a box or chooser hears its value whole: the value stands
// first in the description, before what the control is for, and follows each change.
TEST_F(PreferencesFixture, EachBoxAndChooserSaysItsValueOnArrival)
{
    settings.prfGnuPlyEval = 2;
    settings.prfGnuPlyHint = 1;
    settings.prfDelay = 0.5;
    open();
    const struct {
        const char* control;
        const char* description;
    } said[] = {
        {"prfHost", "fibs.com; The host name of the server fibs.com"},
        {"prfPort", "4321; The port number of the server fibs.com"},
        {"prfDelay", "0.5"},
        {"Combo1", "2"},
        {"Combo2", "1"},
        {"comboBoards", "default; The board's pictures; the preview below shows the one picked"},
    };
    for (const auto& s : said) {
        SCOPED_TRACE(s.control);
        EXPECT_EQ(child<QWidget>(s.control)->accessibleDescription().toStdString(), s.description);
    }
    child<QComboBox>("Combo1")->setCurrentText("3");
    EXPECT_EQ(child<QComboBox>("Combo1")->accessibleDescription(), "3");
    child<QLineEdit>("prfHost")->setText("tigergammon.com");
    EXPECT_EQ(child<QLineEdit>("prfHost")->accessibleDescription(), "tigergammon.com; The host name of the server fibs.com");
}

TEST_F(PreferencesFixture, AWrongValueStopsSaveBeforeAnythingIsWritten)
{
    struct Case {
        const char* box;
        const char* text;
        QString message;
    };
    const Case cases[] = {
        {"prfDelay", "5.5", kPauseRefused},
        {"prfDelay", "-1", kPauseRefused},
        {"prfPort", "70000", kPortRefused + " (Port: \"70000\")"},
        {"prfPort", "0", kPortRefused + " (Port: \"0\")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " " << c.text);
        reporter.clear();
        settings.prfSaveAll = false;
        open();
        checkBox(*dialog, "Save game logs as JF.mat")->setChecked(true);
        child<QLineEdit>(c.box)->setText(c.text);
        click("cmdOk");
        EXPECT_EQ(reporter.texts(), QStringList{c.message});
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(settings.prfSaveAll);
        EXPECT_EQ(settings.prfPort, 4321);
        EXPECT_EQ(settings.prfDelay, 1);
        dialog->reject();
    }
    open();
    child<QLineEdit>("prfDelay")->setText("0");
    click("cmdOk");
    EXPECT_EQ(settings.prfDelay, 0);
}

TEST_F(PreferencesFixture, OnlyStylesThatLoadAreOffered)
{
    QDir().mkpath(program + "/pics/broken");   // no pictures
    fixture::writeStyle(program, "Backgrounds");
    open();
    EXPECT_EQ(dialog->offeredStyles(), (QStringList{"Backgrounds", "antique", "default"}));
    EXPECT_FALSE(child<QComboBox>("comboBoards")->isEditable());
}

TEST_F(PreferencesFixture, ANewStyleIsAppliedAtSave)
{
    open();
    auto* styles = child<QComboBox>("comboBoards");
    styles->setCurrentText("antique");
    emit styles->activated(styles->currentIndex());
    EXPECT_FALSE(child<QLabel>("Image1")->pixmap().isNull());
    click("cmdOk");
    EXPECT_EQ(host.applied, QStringList{"antique"});
}

TEST_F(PreferencesFixture, TheRatingsResetAsksAndActsAtOnce)
{
    open();
    click("cmdRatingsReset");
    EXPECT_EQ(reporter.texts(), QStringList{"Reset ratings to You-1500 Gnubg-1500?"});
    EXPECT_EQ(settings.prfRatingYou, 1612) << "answered No";
    reporter.queueAnswer(true);
    click("cmdRatingsReset");
    EXPECT_EQ(settings.prfRatingYou, 1500);
    EXPECT_EQ(settings.prfRatingGnu, 1500);
    EXPECT_EQ(child<QLabel>("lblRatingsYou")->text(), " 1500 ");
    dialog->reject();
    EXPECT_EQ(settings.prfRatingGnu, 1500) << "Cancel does not undo the reset";
}

TEST_F(PreferencesFixture, EditsLiveUntilTheDialogIsShownAgain)
{
    settings.prfSaveAll = true;
    open();
    QCheckBox* box = checkBox(*dialog, "Save game logs as JF.mat");
    box->setChecked(false);
    // Coming back to the dialog from a chooser or another window keeps the edit.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(dialog.get(), &activate);
    EXPECT_FALSE(box->isChecked());
    click("cmdCancel");
    EXPECT_TRUE(settings.prfSaveAll);
    open();
    EXPECT_TRUE(box->isChecked()) << "a new showing shows the setting again";
}

TEST_F(PreferencesFixture, CancelAndEscapeLeaveEverythingAsItWas)
{
    const Settings before = settings;
    open();
    for (const CheckCase& c : kChecks)
        checkBox(*dialog, c.caption)->toggle();
    child<QLineEdit>("prfPort")->setText("5000");
    chooser.fonts.push_back(ChosenFont{"Tahoma", 12, true, false, false, false, 255});
    click("cmdChangeFont");
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    for (const CheckCase& c : kChecks)
        EXPECT_EQ(settings.*c.setting, before.*c.setting) << c.caption;
    EXPECT_EQ(settings.prfPort, 4321);
    EXPECT_EQ(settings.prfFontShouts[0], before.prfFontShouts[0]);
    EXPECT_EQ(host.labelFonts + host.textStyles, 0);
}

TEST_F(PreferencesFixture, TheGeometryTestIsCommittedBySaveAndDroppedByCancelOrClose)
{
    enum class End { Save, Cancel, Close };
    for (End end : {End::Save, End::Cancel, End::Close}) {
        SCOPED_TRACE(int(end));
        QFile::remove(dataFile("defaultdata.txt"));
        host.restores = 0;
        open();
        // Hidden until first asked for; shown from then on.
        EXPECT_EQ(child<QWidget>("Picture1")->isHidden(), end == End::Save);
        EXPECT_EQ(child<QLineEdit>("txt_sp_left")->text(), "10");
        child<QLineEdit>("txt_sp_left")->setText("14");
        click("cmdUpdate");
        EXPECT_FALSE(child<QWidget>("Picture1")->isHidden());
        ASSERT_TRUE(QFile::exists(dataFile("testdata.txt")));
        EXPECT_EQ(host.tests, 1);
        host.tests = 0;
        switch (end) {
        case End::Save: click("cmdOk"); break;
        case End::Cancel: click("cmdCancel"); break;
        case End::Close: dialog->close(); break;
        }
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(QFile::exists(dataFile("testdata.txt")));
        EXPECT_EQ(QFile::exists(dataFile("defaultdata.txt")), end == End::Save);
        EXPECT_EQ(host.restores, end == End::Save ? 0 : 1);
    }
}

TEST_F(PreferencesFixture, AGeometryTestIsKeptForTheStyleItWasMadeFor)
{
    open();
    click("cmdUpdate");
    child<QComboBox>("comboBoards")->setCurrentText("antique");
    click("cmdOk");
    EXPECT_TRUE(QFile::exists(dataFile("defaultdata.txt")));
    EXPECT_FALSE(QFile::exists(dataFile("antiquedata.txt")));
    EXPECT_EQ(host.applied, QStringList{"antique"});
}

TEST_F(PreferencesFixture, WrongGeometryBoxesAreNamed)
{
    open();
    click("cmdUpdate");
    host.tests = 0;
    child<QLineEdit>("txt_sp_cubex")->setText("x");
    click("cmdUpdate");
    EXPECT_EQ(host.tests, 0);
    EXPECT_EQ(reporter.texts().last(), kGeometryRefused);
    click("cmdOk");
    EXPECT_EQ(reporter.texts().last(), kGeometryRefused + " (CubeX)");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(PreferencesFixture, FontSamplesAreFilledChosenAndSaved)
{
    settings.prfFontShouts[2] = "255~Tahoma~9.75~False~True~0~False~False~400";
    styles = textStylesOf(settings);
    open();
    click("cmdChangeFont");   // cancelled: nothing changes
    child<QRadioButton>("opShout3")->click();
    EXPECT_FALSE(child<QLabel>("lblShouts3")->isHidden());
    EXPECT_TRUE(child<QLabel>("lblShouts1")->isHidden());
    EXPECT_FALSE(child<QLabel>("lblKibitzYou")->isHidden()) << "the other groups keep their sample";
    EXPECT_EQ(child<QLabel>("lblShouts3")->font().family(), QFont("Tahoma").family());
    EXPECT_TRUE(child<QLabel>("lblShouts3")->font().italic());

    chooser.fonts.push_back(ChosenFont{"Tahoma", 12, true, true, false, false, 255});
    click("cmdChangeFont");
    // The italic sample's name, size and colour; the style flags are the chooser's own.
    EXPECT_EQ(chooser.fontPresets.last(), (ChosenFont{"Tahoma", 9.75, false, false, false, false, 255}));
    EXPECT_TRUE(child<QLabel>("lblShouts3")->font().bold());
    chooser.colours.push_back(0x00ff00);
    click("cmdChangeBk");
    EXPECT_EQ(child<QLabel>("lblShouts5")->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_FALSE(child<QPushButton>("cmdChangeBk3")->isEnabled());

    click("cmdOk");
    EXPECT_EQ(settings.prfFontShouts[2], "255~Tahoma~12~True~True~0~False~False~700");
    EXPECT_EQ(styles[TextStyleId::Shout3].source, settings.prfFontShouts[2]);
    EXPECT_EQ(settings.prfFontShoutsBackcolor, 0x00ff00);
    EXPECT_EQ(host.textStyles, 1);
}

TEST_F(PreferencesFixture, ChoosingOnlyASizeKeepsAFontThisComputerLacks)
{
    const QString missing = QStringLiteral("No Such Font Family 123");
    ASSERT_FALSE(QFontDatabase::hasFamily(missing));
    fontSettingText(settings, TextStyleId::KibitzYou) = "65535~" + missing + "~10~False~False~0~False~False~400";
    styles = textStylesOf(settings);
    QtFontChooser qtChooser;
    fontChooser = &qtChooser;
    open();
    QTimer::singleShot(0, [] {
        auto* box = dynamic_cast<FontChooserDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size()->maximum(), 24);
        box->size()->setValue(14);
        box->accept();
    });
    click("cmdChangeFont2");
    click("cmdOk");
    EXPECT_EQ(fontSettingText(settings, TextStyleId::KibitzYou), "65535~" + missing + "~14~False~False~0~False~False~400");
    EXPECT_EQ(styles[TextStyleId::KibitzYou].name, missing);
}

TEST_F(PreferencesFixture, TheFontChooserDrawsTheShownSampleOnTheBackgroundItWillHave)
{
    settings.prfFontShoutsBackcolor = 0x102030;
    settings.prfKibitzBackColor = QString::number(0x405060);
    open();
    const struct {
        const char* option;
        const char* fontButton;
        QColor background;
    } cases[] = {
        {"opShout4", "cmdChangeFont", colourOf(0x102030)},
        {"opKibitzWatcher", "cmdChangeFont2", colourOf(0x405060)},
        {"opServer", "cmdChangeFont2", Qt::black},
        // The board labels stand on the style's tray picture, a brown one here.
        {"opPips", "cmdChangeFont3", QColor(90, 60, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        child<QRadioButton>(c.option)->click();
        click(c.fontButton);
        ASSERT_FALSE(chooser.fontBackgrounds.isEmpty());
        const QColor given = colourOf(chooser.fontBackgrounds.last());
        // The tray is a JPEG picture: its colour comes back within a few steps.
        EXPECT_NEAR(given.red(), c.background.red(), 3);
        EXPECT_NEAR(given.green(), c.background.green(), 3);
        EXPECT_NEAR(given.blue(), c.background.blue(), 3);
    }
}
