#include "platform/font_chooser.h"
#include "platform/style_conversion.h"
#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void paintSwatch(QPushButton* button, const QColor& colour)
{
    QPixmap swatch(32, 16);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

} // namespace

std::optional<ChosenFont> QtFontChooser::chooseFont(const ChosenFont& preset, QWidget* parent)
{
    QDialog box(parent);
    box.setWindowTitle(QStringLiteral("Font"));
    auto* layout = new QVBoxLayout(&box);

    // Qt's font dialog, held inside this one, so the text colour can sit beside it.
    auto* fonts = new QFontDialog(&box);
    fonts->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts->setWindowFlags(Qt::Widget);
    fonts->setCurrentFont(fontOf(FontSetting{.name = preset.name, .size = preset.size, .bold = preset.bold,
                                             .italic = preset.italic, .strikethrough = preset.strikethrough,
                                             .underline = preset.underline}));
    layout->addWidget(fonts);

    QColor colour = colourOf(preset.colour);
    auto* colourRow = new QHBoxLayout;
    auto* colourButton = new QPushButton(QStringLiteral("Text &colour..."), &box);
    colourButton->setObjectName(QStringLiteral("textColour"));
    paintSwatch(colourButton, colour);
    QObject::connect(colourButton, &QPushButton::clicked, &box, [&] {
        const QColor picked = QColorDialog::getColor(colour, &box, QStringLiteral("Text colour"),
                                                     QColorDialog::DontUseNativeDialog);
        if (picked.isValid()) {
            colour = picked;
            paintSwatch(colourButton, colour);
        }
    });
    colourRow->addWidget(colourButton);
    colourRow->addStretch();
    layout->addLayout(colourRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    layout->addWidget(buttons);

    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont chosen = fonts->currentFont();
    return ChosenFont{chosen.family(), chosen.pointSizeF(), chosen.bold(), chosen.italic(),
                      chosen.strikeOut(), chosen.underline(), storedColour(colour)};
}

std::optional<qint32> QtFontChooser::chooseColour(qint32 preset, QWidget* parent)
{
    const QColor picked = QColorDialog::getColor(colourOf(preset), parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!picked.isValid())
        return std::nullopt;
    return storedColour(picked);
}
