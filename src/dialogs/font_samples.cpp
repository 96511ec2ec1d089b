#include "dialogs/font_samples.h"
#include "platform/font_chooser.h"
#include <algorithm>
#include <cmath>

namespace {

using G = SampleGroup;

constexpr int regularWeight = 400;
constexpr int boldWeight = 700;

// The board labels' settings, in the order of the samples names, score, pips, match.
struct LabelSettings {
    QString Settings::*name;
    qint32 Settings::*colour;
    float Settings::*size;
};
constexpr LabelSettings labelSettings[] = {
    {&Settings::prfFontNameNames, &Settings::prfFontColorNames, &Settings::prfFontSizeNames},
    {&Settings::prfFontNameScore, &Settings::prfFontColorScore, &Settings::prfFontSizeScore},
    {&Settings::prfFontNamePips, &Settings::prfFontColorPips, &Settings::prfFontSizePips},
    {&Settings::prfFontNameMatch, &Settings::prfFontColorMatch, &Settings::prfFontSizeMatch},
};

// Sizes keep at most four decimals, so the setting text stays short.
double chosenSize(double size)
{
    return std::round(std::clamp(size, kSmallestFontSize, kLargestFontSize) * 10000) / 10000;
}

} // namespace

const std::array<SampleSpec, FontSamples::count>& FontSamples::specs()
{
    static const std::array<SampleSpec, count> table{{
        {G::Shouts, "opShout1", "1st", "lblShouts1", "1-Who wants to play a 3 ptr"},
        {G::Shouts, "opShout2", "2nd", "lblShouts2", "2- Who wants to play a 3 ptr"},
        {G::Shouts, "opShout3", "3rd", "lblShouts3", "3-Who wants to play a 3 ptr"},
        {G::Shouts, "opShout4", "4th", "lblShouts4", "4-Who wants to play a 3 ptr"},
        {G::Shouts, "opShout5", "5th", "lblShouts5", "5-Who wants to play a 3 ptr"},
        {G::Shouts, "opShout6", "6th", "lblShouts6", "6-Who wants to play a 3 ptr"},
        {G::Kibitz, "opKibitzYou", "You", "lblKibitzYou", "Greetings from Kalamazoo, gl"},
        {G::Kibitz, "opKibitzOpponent", "Opponent", "lblKibitzOpponent", "Hi, imo kick ur azz"},
        {G::Kibitz, "opKibitzWatcher", "Watchers", "lblKibitzWatcher", "I am a watcher"},
        {G::Kibitz, "opServer", "Server", "lblServer", "You rolled 6-1"},
        {G::Labels, "opNames", "Names", "lblNames", "Player1   Player2"},
        {G::Labels, "opScore", "Score", "lblScore", "Score1   Score2"},
        {G::Labels, "opPips", "Pips", "lblPips", "168       172"},
        {G::Labels, "opMatch", "Match", "lblMatch", "Match 5"},
    }};
    return table;
}

int FontSamples::first(SampleGroup group)
{
    switch (group) {
    case G::Shouts: return 0;
    case G::Kibitz: return 6;
    case G::Labels: return 10;
    }
    return 0;
}

int FontSamples::size(SampleGroup group)
{
    return group == G::Shouts ? 6 : 4;
}

void FontSamples::show(int index)
{
    shown_[size_t(specs()[size_t(index)].group)] = index;
}

void FontSamples::fill(const Settings& s, const TextStyles& styles)
{
    for (int i = 0; i < textStyleCount; ++i)
        samples_[size_t(i)].font = styles.styles[size_t(i)];
    for (int i = 0; i < size(G::Shouts); ++i)
        samples_[size_t(i)].back = s.prfFontShoutsBackcolor;
    for (int i = first(G::Kibitz); i < int(TextStyleId::Server); ++i)
        samples_[size_t(i)].back = kibitzBackColour(s);
    // Nothing sets the server pane's back colour: its sample stands on black.
    samples_[size_t(TextStyleId::Server)].back = 0;
    for (int i = 0; i < size(G::Labels); ++i) {
        const LabelSettings& l = labelSettings[i];
        FontSetting font;
        font.name = s.*l.name;
        font.colour = s.*l.colour;
        font.size = s.*l.size;
        samples_[size_t(first(G::Labels) + i)] = Sample{font, 0};
    }
}

void FontSamples::store(Settings& s, TextStyles& styles) const
{
    for (int i = 0; i < textStyleCount; ++i) {
        FontSetting style = samples_[size_t(i)].font;
        style.source = composeFontSetting(style);
        styles.styles[size_t(i)] = style;
        fontSettingText(s, TextStyleId(i)) = style.source;
    }
    s.prfFontShoutsBackcolor = samples_[0].back;
    s.prfKibitzBackColor = QString::number(samples_[size_t(TextStyleId::KibitzYou)].back);
    // Of the board labels only the name, the colour and the size are kept.
    for (int i = 0; i < size(G::Labels); ++i) {
        const LabelSettings& l = labelSettings[i];
        const FontSetting& font = samples_[size_t(first(G::Labels) + i)].font;
        s.*l.name = font.name;
        s.*l.colour = font.colour;
        s.*l.size = float(font.size);
    }
}

bool FontSamples::chooseFont(SampleGroup group, qint32 background, FontChooser& chooser, QWidget* parent)
{
    Sample& sample = samples_[size_t(shown(group))];
    const FontSetting& f = sample.font;
    const LastUse& l = lastUse_;
    const auto chosen = chooser.chooseFont(
        ChosenFont{f.name, f.size, l.bold, l.italic, l.strikethrough, l.underline, f.colour}, background, parent);
    if (!chosen)
        return false;
    lastUse_ = LastUse{chosen->bold, chosen->italic, chosen->strikethrough, chosen->underline, chosen->colour};
    FontSetting font;
    font.bold = chosen->bold;
    font.italic = chosen->italic;
    font.name = chosen->name;
    font.size = chosenSize(chosen->size);
    font.strikethrough = chosen->strikethrough;
    font.underline = chosen->underline;
    font.weight = chosen->bold ? boldWeight : regularWeight;
    font.charset = 0;
    font.colour = chosen->colour;
    sample.font = font;
    return true;
}

bool FontSamples::chooseBackground(SampleGroup group, FontChooser& chooser, QWidget* parent)
{
    if (group == G::Labels)
        return false;
    const int from = first(group);
    // The server's sample keeps its own background: the kibitz colour is not the pane's.
    const int to = group == G::Shouts ? from + size(group) : int(TextStyleId::Server);
    const auto colour = chooser.chooseColour(lastUse_.colour.value_or(samples_[size_t(from)].back), parent);
    if (!colour)
        return false;
    lastUse_.colour = colour;
    for (int i = from; i < to; ++i)
        samples_[size_t(i)].back = *colour;
    return true;
}
