// The font chooser's window: the sizes it offers and the family it keeps.
#include "platform/font_chooser.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const QString kMissingFamily = QStringLiteral("No Such Font Family 123");

ChosenFont font(const QString& name, double size)
{
    return ChosenFont{name, size, false, false, false, false, 0x0000ff};
}

// Answers the chooser's window as soon as it is open.
void answerChooser(std::function<void(FontChooserDialog&)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto* box = dynamic_cast<FontChooserDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        answer(*box);
    });
}

} // namespace

TEST(FontChooser, OffersSizesFromEightToTwentyFourPointsOnly)
{
    const struct {
        double preset;
        double shown;
    } cases[] = {{6, 8}, {7, 8}, {8, 8}, {9.75, 9.75}, {12, 12}, {24, 24}, {26, 24}, {72, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        FontChooserDialog box(font(QGuiApplication::font().family(), c.preset));
        EXPECT_EQ(box.size()->minimum(), 8);
        EXPECT_EQ(box.size()->maximum(), 24);
        EXPECT_EQ(box.size()->value(), c.shown);
        EXPECT_EQ(box.chosen().size, c.shown);
    }

    // Typed or stepped, a size stays within the range.
    FontChooserDialog box(font(QGuiApplication::font().family(), 24));
    box.show();
    box.size()->stepUp();
    EXPECT_EQ(box.size()->value(), 24);
    for (const char* typed : {"72", "6", "36"}) {
        SCOPED_TRACE(typed);
        box.size()->selectAll();
        QTest::keyClicks(box.size(), QString::fromLatin1(typed));
        box.size()->interpretText();
        EXPECT_GE(box.chosen().size, 8);
        EXPECT_LE(box.chosen().size, 24);
    }
    box.size()->selectAll();
    QTest::keyClicks(box.size(), QStringLiteral("14"));
    box.size()->interpretText();
    EXPECT_EQ(box.chosen().size, 14);
    EXPECT_EQ(box.sample()->font().pointSizeF(), 14);
}

TEST(FontChooser, KeepsAFamilyThisComputerLacksUnlessTheUserPicksAnother)
{
    ASSERT_FALSE(QFontDatabase::hasFamily(kMissingFamily));
    FontChooserDialog box(font(kMissingFamily, 10));
    EXPECT_EQ(box.family()->currentText(), kMissingFamily);
    box.size()->setValue(16);
    box.bold()->setChecked(true);
    EXPECT_EQ(box.chosen(), (ChosenFont{kMissingFamily, 16, true, false, false, false, 0x0000ff}));

    const int other = box.family()->findText(QGuiApplication::font().family());
    ASSERT_GT(other, 0);
    box.family()->setCurrentIndex(other);
    EXPECT_EQ(box.chosen().name, QGuiApplication::font().family());
    EXPECT_EQ(box.sample()->font().family(), QGuiApplication::font().family());
}

TEST(FontChooser, OpensOnThePresetAndGivesWhatTheUserConfirmed)
{
    const QString installed = QGuiApplication::font().family();
    const ChosenFont preset{installed, 11, true, true, true, true, 0x00ff00};
    QtFontChooser chooser;
    answerChooser([&](FontChooserDialog& box) {
        EXPECT_EQ(box.family()->currentText(), installed);
        EXPECT_EQ(box.family()->findText(installed), box.family()->currentIndex());
        EXPECT_EQ(box.chosen(), preset);
        box.underline()->setChecked(false);
        box.setColour(0x123456);
        box.accept();
    });
    EXPECT_EQ(chooser.chooseFont(preset, nullptr), (ChosenFont{installed, 11, true, true, true, false, 0x123456}));

    answerChooser([](FontChooserDialog& box) {
        box.size()->setValue(20);
        box.reject();
    });
    EXPECT_EQ(chooser.chooseFont(preset, nullptr), std::nullopt);
}
