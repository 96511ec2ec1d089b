#include "dialogs/font_samples.h"
#include "scripted_chooser.h"
#include "support/qt_print.h"
#include <gtest/gtest.h>

namespace {

struct FontSamplesTest : ::testing::Test {
    Settings settings;
    TextStyles styles;
    FontSamples samples;
    ScriptedFontChooser chooser;

    void SetUp() override
    {
        styles = textStylesOf(settings);   // every style at its default
        settings.prfFontShoutsBackcolor = 0x102030;
        settings.prfKibitzBackColor = "255";
        settings.prfFontNameNames = "Arial";
        settings.prfFontColorNames = 16777215;
        settings.prfFontSizeNames = 9;
        samples.fill(settings, styles);
    }
    QString storedText(TextStyleId id)
    {
        samples.store(settings, styles);
        return fontSettingText(settings, id);
    }
};

ChosenFont chosen(const char* name, double size, bool bold, qint32 colour)
{
    return ChosenFont{name, size, bold, false, false, false, colour};
}

} // namespace

TEST_F(FontSamplesTest, UnchangedSamplesStoreTheStyleTexts)
{
    EXPECT_EQ(storedText(TextStyleId::Shout1), "65280~Microsoft Sans Serif~10~False~False~0~False~False~400");
    // A text stored in another letter case comes back in the written form.
    EXPECT_EQ(fontSettingText(settings, TextStyleId::KibitzOpponent),
              "65280~MS Sans Serif~10~False~False~0~False~False~400");
    EXPECT_EQ(styles[TextStyleId::Shout1].source, fontSettingText(settings, TextStyleId::Shout1));
}

TEST_F(FontSamplesTest, BoldAndSizeChangesReachTheSettingText)
{
    struct Case {
        SampleGroup group;
        int option;
        ChosenFont answer;
        TextStyleId id;
        const char* text;
    };
    const Case cases[] = {
        {SampleGroup::Shouts, 0, chosen("Microsoft Sans Serif", 10, true, 65280), TextStyleId::Shout1,
         "65280~Microsoft Sans Serif~10~True~False~0~False~False~700"},
        {SampleGroup::Shouts, 2, chosen("Tahoma", 9.75, false, 255), TextStyleId::Shout3,
         "255~Tahoma~9.75~False~False~0~False~False~400"},
        {SampleGroup::Kibitz, 9, chosen("Courier New", 12, true, 12632256), TextStyleId::Server,
         "12632256~Courier New~12~True~False~0~False~False~700"},
        // The chooser offers 8 to 24 points only.
        {SampleGroup::Kibitz, 6, chosen("Comic Sans MS", 30, false, 65535), TextStyleId::KibitzYou,
         "65535~Comic Sans MS~24~False~False~0~False~False~400"},
        {SampleGroup::Kibitz, 7, chosen("Comic Sans MS", 6, false, 65535), TextStyleId::KibitzOpponent,
         "65535~Comic Sans MS~8~False~False~0~False~False~400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        samples.show(c.option);
        chooser.fonts.push_back(c.answer);
        ASSERT_TRUE(samples.chooseFont(c.group, 0, chooser, nullptr));
        EXPECT_EQ(storedText(c.id), c.text);
        EXPECT_EQ(styles[c.id].source, c.text);
    }
    // The other shout samples kept their fonts.
    EXPECT_EQ(fontSettingText(settings, TextStyleId::Shout2), "65535~Comic Sans MS~10~False~False~0~False~False~400");
}

TEST_F(FontSamplesTest, TheChooserOpensOnTheShownSampleAndCancelChangesNothing)
{
    samples.show(1);
    const Sample before = samples.at(1);
    EXPECT_FALSE(samples.chooseFont(SampleGroup::Shouts, 0, chooser, nullptr));
    ASSERT_EQ(chooser.fontPresets.size(), 1);
    EXPECT_EQ(chooser.fontPresets[0], chosen("Comic Sans MS", 10, false, 65535));
    EXPECT_EQ(samples.at(1).font, before.font);
    EXPECT_EQ(samples.shown(SampleGroup::Shouts), 1);

    // A chosen font's name and size are where the chooser opens next time.
    chooser.fonts.push_back(chosen("Comic Sans MS", 11, true, 65535));
    ASSERT_TRUE(samples.chooseFont(SampleGroup::Shouts, 0, chooser, nullptr));
    chooser.fonts.push_back(std::nullopt);
    samples.chooseFont(SampleGroup::Shouts, 0, chooser, nullptr);
    EXPECT_EQ(chooser.fontPresets.last().name, "Comic Sans MS");
    EXPECT_EQ(chooser.fontPresets.last().size, 11);
}

// Bold, italic, strikeout and underline are not taken from the sample: the chooser opens
// with what its last confirmed use chose, all off at first; a cancel and a refill of the
// samples leave that as it was. The colour chooser then starts from the colour chosen last.
TEST_F(FontSamplesTest, StyleFlagsAndTheBackgroundStartFromTheChoosersLastUse)
{
    const ChosenFont boldTahoma{"Tahoma", 12, true, true, false, true, 255};
    chooser.fonts = {boldTahoma, chosen("Arial", 9, false, 16711680), std::nullopt, std::nullopt};
    ASSERT_TRUE(samples.chooseFont(SampleGroup::Shouts, 0, chooser, nullptr));
    ASSERT_TRUE(samples.at(0).font.bold);
    samples.show(1);
    ASSERT_TRUE(samples.chooseFont(SampleGroup::Shouts, 0, chooser, nullptr));
    samples.show(0);
    EXPECT_FALSE(samples.chooseFont(SampleGroup::Shouts, 0, chooser, nullptr));
    samples.fill(settings, styles);
    samples.show(6);
    EXPECT_FALSE(samples.chooseFont(SampleGroup::Kibitz, 0, chooser, nullptr));

    ASSERT_EQ(chooser.fontPresets.size(), 4);
    // The first use: all off, on the plain first shout sample.
    EXPECT_EQ(chooser.fontPresets[0], chosen("Microsoft Sans Serif", 10, false, 65280));
    // The plain second sample opens bold, italic and underlined, as chosen last.
    EXPECT_EQ(chooser.fontPresets[1], (ChosenFont{"Comic Sans MS", 10, true, true, false, true, 65535}));
    // The bold first sample opens with nothing ticked, as chosen last.
    EXPECT_EQ(chooser.fontPresets[2], chosen("Tahoma", 12, false, 255));
    EXPECT_FALSE(chooser.fontPresets[3].bold || chooser.fontPresets[3].italic || chooser.fontPresets[3].underline);

    chooser.colours = {std::nullopt};
    EXPECT_FALSE(samples.chooseBackground(SampleGroup::Kibitz, chooser, nullptr));
    EXPECT_EQ(chooser.colourPresets, QList<qint32>{16711680}) << "the text colour chosen last";
}

TEST_F(FontSamplesTest, BackgroundsColourTheirGroup)
{
    chooser.colours = {0x00ff00, 0x0000ff, std::nullopt};
    ASSERT_TRUE(samples.chooseBackground(SampleGroup::Shouts, chooser, nullptr));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(samples.at(i).back, 0x00ff00) << i;
    EXPECT_EQ(chooser.colourPresets[0], 0x102030);
    ASSERT_TRUE(samples.chooseBackground(SampleGroup::Kibitz, chooser, nullptr));
    // Before any choice the chooser opens on the group's background, then on the last choice.
    EXPECT_EQ(chooser.colourPresets[1], 0x00ff00);
    for (int i = 6; i < 9; ++i)
        EXPECT_EQ(samples.at(i).back, 0x0000ff) << i;
    EXPECT_EQ(samples.at(int(TextStyleId::Server)).back, 0) << "the server sample keeps black";
    EXPECT_FALSE(samples.chooseBackground(SampleGroup::Kibitz, chooser, nullptr));
    EXPECT_EQ(samples.at(6).back, 0x0000ff);
    EXPECT_FALSE(samples.chooseBackground(SampleGroup::Labels, chooser, nullptr));

    samples.store(settings, styles);
    EXPECT_EQ(settings.prfFontShoutsBackcolor, 0x00ff00);
    EXPECT_EQ(settings.prfKibitzBackColor, QString::number(0x0000ff));
}

TEST_F(FontSamplesTest, BoardLabelsKeepNameColourAndSize)
{
    samples.show(FontSamples::first(SampleGroup::Labels) + 3);   // match
    chooser.fonts.push_back(ChosenFont{"DejaVu Serif", 15.5, true, true, true, true, 0x00ffff});
    ASSERT_TRUE(samples.chooseFont(SampleGroup::Labels, 0, chooser, nullptr));
    samples.store(settings, styles);
    EXPECT_EQ(settings.prfFontNameMatch, "DejaVu Serif");
    EXPECT_EQ(settings.prfFontColorMatch, 0x00ffff);
    EXPECT_EQ(settings.prfFontSizeMatch, 15.5f);
    EXPECT_EQ(settings.prfFontNameNames, "Arial");
    EXPECT_EQ(settings.prfFontSizeNames, 9.f);
}
