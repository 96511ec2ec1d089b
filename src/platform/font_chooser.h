#pragma once
// The font and colour choosers: dialogs of our own behind a small seam, so tests answer
// for the user. Colours are stored colour values, 0x00BBGGRR (red in the low byte).
#include <QDialog>
#include <QString>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QWidget;

struct ChosenFont {
    QString name;
    double size = 0;      // points
    bool bold = false;
    bool italic = false;
    bool strikethrough = false;
    bool underline = false;
    qint32 colour = 0;    // the text colour
    bool operator==(const ChosenFont&) const = default;
};

class FontChooser {
public:
    virtual ~FontChooser() = default;
    // Opens on `preset`, its sample drawn on `background`, the colour the text will
    // stand on; nothing when the user cancels.
    virtual std::optional<ChosenFont> chooseFont(const ChosenFont& preset, qint32 background, QWidget* parent) = 0;
    virtual std::optional<qint32> chooseColour(qint32 preset, QWidget* parent) = 0;
};

// Sizes the font chooser offers, in points.
inline constexpr double kSmallestFontSize = 8;
inline constexpr double kLargestFontSize = 24;

// The font chooser's window: the family, a size from 8 to 24 points, bold, italic,
// strikeout, underline and the text colour, with a sample line in the text colour on
// the background the text will have. A family this computer lacks is offered under its
// own name, so the font keeps its family unless the user picks another one.
class FontChooserDialog : public QDialog {
public:
    FontChooserDialog(const ChosenFont& preset, qint32 background, QWidget* parent = nullptr);

    // What the dialog shows now.
    ChosenFont chosen() const;

    QComboBox* family() const { return family_; }
    QDoubleSpinBox* size() const { return size_; }
    QCheckBox* bold() const { return bold_; }
    QCheckBox* italic() const { return italic_; }
    QCheckBox* strikeout() const { return strikeout_; }
    QCheckBox* underline() const { return underline_; }
    QLabel* sample() const { return sample_; }
    // The colour the text-colour button gives, as the user picked it.
    void setColour(qint32 colour);

private:
    void showSample();

    QComboBox* family_;
    QDoubleSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* strikeout_;
    QCheckBox* underline_;
    QPushButton* colourButton_;
    QLabel* sample_;
    qint32 colour_;
};

// The dialog above, and Qt's colour dialog.
class QtFontChooser : public FontChooser {
public:
    std::optional<ChosenFont> chooseFont(const ChosenFont& preset, qint32 background, QWidget* parent) override;
    std::optional<qint32> chooseColour(qint32 preset, QWidget* parent) override;
};
