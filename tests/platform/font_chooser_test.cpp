// The font chooser's window: the sizes it offers, the family it keeps and the colours its
// sample is drawn in.
#include "platform/font_chooser.h"
#include "platform/style_conversion.h"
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
constexpr qint32 kPaneBlack = 0x000000;

ChosenFont font(const QString& name, double size)
{
    return ChosenFont{name, size, false, false, false, false, 0x0000ff};
}

// A stored colour as the picture's pixels hold it, without the alpha.
QRgb colourRgb(qint32 stored)
{
    return colourOf(stored).rgb() & 0xffffff;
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
        FontChooserDialog box(font(QGuiApplication::font().family(), c.preset), kPaneBlack);
        EXPECT_EQ(box.size()->minimum(), 8);
        EXPECT_EQ(box.size()->maximum(), 24);
        EXPECT_EQ(box.size()->value(), c.shown);
        EXPECT_EQ(box.chosen().size, c.shown);
    }

    // Typed or stepped, a size stays within the range.
    FontChooserDialog box(font(QGuiApplication::font().family(), 24), kPaneBlack);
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
    FontChooserDialog box(font(kMissingFamily, 10), kPaneBlack);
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

TEST(FontChooser, DrawsItsSampleInTheTextColourOnTheBackgroundTheTextWillHave)
{
    // Colours are stored values, 0x00BBGGRR.
    const struct {
        qint32 text;
        qint32 background;
    } cases[] = {{0xffffff, 0x000000}, {0x000000, 0xffffff}, {0x00ffff, 0x800000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::number(c.text, 16).toStdString() + " on "
                     + QString::number(c.background, 16).toStdString());
        ChosenFont preset = font(QGuiApplication::font().family(), 20);
        preset.bold = true;
        preset.colour = c.text;
        FontChooserDialog box(preset, c.background);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        // As the window shows it: the sample's place in the whole dialog.
        const auto sampleOnScreen = [&box] {
            const QRect place(box.sample()->mapTo(&box, QPoint(0, 0)), box.sample()->size());
            return box.grab().toImage().copy(place);
        };
        const QImage picture = sampleOnScreen();
        // The text is centred: the left end of the middle row is background.
        EXPECT_EQ(picture.pixel(8, picture.height() / 2) & 0xffffff, colourRgb(c.background));
        int inTextColour = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inTextColour += (picture.pixel(x, y) & 0xffffff) == colourRgb(c.text);
        EXPECT_GT(inTextColour, 50) << "the letters are drawn in the text colour";

        // A text colour picked in the chooser is drawn on the same background.
        box.setColour(c.background ^ 0x00ff00);
        const QImage repainted = sampleOnScreen();
        EXPECT_EQ(repainted.pixel(8, repainted.height() / 2) & 0xffffff, colourRgb(c.background));
    }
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
    EXPECT_EQ(chooser.chooseFont(preset, kPaneBlack, nullptr),
              (ChosenFont{installed, 11, true, true, true, false, 0x123456}));

    answerChooser([](FontChooserDialog& box) {
        box.size()->setValue(20);
        box.reject();
    });
    EXPECT_EQ(chooser.chooseFont(preset, kPaneBlack, nullptr), std::nullopt);
}
