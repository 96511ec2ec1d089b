#pragma once
// The samples of the fonts tab: how the ten text styles of the panes and the four
// board labels will look. The choosers change only the samples; Save takes them back
// into the styles and the label settings.
#include "base/settings.h"
#include "base/text_styles.h"
#include <QString>
#include <array>
#include <optional>

class FontChooser;
class QWidget;

// The three groups of the tab; each shows one of its samples at a time.
enum class SampleGroup { Shouts, Kibitz, Labels };

struct Sample {
    FontSetting font;   // name, size, flags and the text colour
    qint32 back = 0;    // background colour; the board labels stand on the tray picture
};

struct SampleSpec {
    SampleGroup group;
    const char* option;      // the option button's object name
    const char* caption;     // its caption
    const char* label;       // the sample label's object name
    const char* text;        // the sample's text
};

class FontSamples {
public:
    // The ten styles in their order, then names, score, pips and match.
    static constexpr int count = 14;
    static const std::array<SampleSpec, count>& specs();
    // The first sample of a group and how many it has.
    static int first(SampleGroup group);
    static int size(SampleGroup group);

    // From the styles and settings as they are.
    void fill(const Settings& settings, const TextStyles& styles);
    // Into the styles, their setting texts, the two back colours and the label settings.
    void store(Settings& settings, TextStyles& styles) const;

    const Sample& at(int index) const { return samples_[size_t(index)]; }
    // The sample shown in a group (an index into all samples).
    int shown(SampleGroup group) const { return shown_[size_t(group)]; }
    void show(int index);

    // The font chooser on the shown sample of the group, whose text stands on
    // `background`; true when the user chose. It opens on the sample's name, size and
    // text colour; bold, italic, strikeout and underline are what the chooser's last
    // confirmed use chose (all off at first).
    bool chooseFont(SampleGroup group, qint32 background, FontChooser& chooser, QWidget* parent);
    // The colour chooser for the background of the group's samples (the shouts' six, the
    // three kibitz samples); true when the user chose. It opens on the last colour chosen
    // in either chooser (a background, or a font's text colour), on the group's own
    // background before any.
    bool chooseBackground(SampleGroup group, FontChooser& chooser, QWidget* parent);

private:
    // What the choosers' last confirmed use left; refilling the samples keeps it.
    struct LastUse {
        bool bold = false;
        bool italic = false;
        bool strikethrough = false;
        bool underline = false;
        std::optional<qint32> colour;
    };
    std::array<Sample, count> samples_{};
    std::array<int, 3> shown_{0, 6, 10};
    LastUse lastUse_;
};
