#pragma once
// The font and colour choosers: Qt's own dialogs behind a small seam, so tests answer
// for the user. Colours are stored colour values, 0x00BBGGRR (red in the low byte).
#include <QString>
#include <optional>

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
    // Opens on `preset`; nothing when the user cancels.
    virtual std::optional<ChosenFont> chooseFont(const ChosenFont& preset, QWidget* parent) = 0;
    virtual std::optional<qint32> chooseColour(qint32 preset, QWidget* parent) = 0;
};

// Qt's font dialog with a text-colour button beside it, and Qt's colour dialog.
class QtFontChooser : public FontChooser {
public:
    std::optional<ChosenFont> chooseFont(const ChosenFont& preset, QWidget* parent) override;
    std::optional<qint32> chooseColour(qint32 preset, QWidget* parent) override;
};
