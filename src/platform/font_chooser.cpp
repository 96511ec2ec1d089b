#include "platform/font_chooser.h"
#include "platform/style_conversion.h"
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

void paintSwatch(QPushButton* button, const QColor& colour)
{
    QPixmap swatch(32, 16);
    swatch.fill(colour);
    button->setIcon(QIcon(swatch));
    button->setIconSize(swatch.size());
}

// A size written as the user would write it: 10, 9.75.
class SizeBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;
    QString textFromValue(double value) const override { return locale().toString(value, 'g', 6); }
};

QCheckBox* checkBox(const char* name, const QString& caption, bool checked, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

FontChooserDialog::FontChooserDialog(const ChosenFont& preset, qint32 background, QWidget* parent)
    : QDialog(parent)
    , family_(new QComboBox(this))
    , size_(new SizeBox(this))
    , bold_(checkBox("fontBold", QStringLiteral("&Bold"), preset.bold, this))
    , italic_(checkBox("fontItalic", QStringLiteral("&Italic"), preset.italic, this))
    , strikeout_(checkBox("fontStrikeout", QStringLiteral("Stri&keout"), preset.strikethrough, this))
    , underline_(checkBox("fontUnderline", QStringLiteral("&Underline"), preset.underline, this))
    , colourButton_(new QPushButton(QStringLiteral("Text &colour..."), this))
    , sample_(new QLabel(QStringLiteral("AaBbYyZz 0123"), this))
    , colour_(preset.colour)
{
    setWindowTitle(QStringLiteral("Font"));

    family_->setObjectName(QStringLiteral("fontFamily"));
    const QStringList families = QFontDatabase::families();
    family_->addItems(families);
    const QString name = preset.name.isEmpty() ? QGuiApplication::font().family() : preset.name;
    // A family this computer lacks stays the choice, under its own name, until the user
    // picks another: confirming the dialog never swaps it for a stand-in silently.
    if (family_->findText(name) < 0)
        family_->insertItem(0, name);
    family_->setCurrentIndex(family_->findText(name));

    size_->setObjectName(QStringLiteral("fontSize"));
    size_->setRange(kSmallestFontSize, kLargestFontSize);
    size_->setDecimals(2);
    size_->setSingleStep(1);
    size_->setValue(preset.size > 0 ? preset.size : QGuiApplication::font().pointSizeF());

    colourButton_->setObjectName(QStringLiteral("textColour"));
    paintSwatch(colourButton_, colourOf(colour_));
    connect(colourButton_, &QPushButton::clicked, this, [this] {
        const QColor picked = QColorDialog::getColor(colourOf(colour_), this, QStringLiteral("Text colour"),
                                                     QColorDialog::DontUseNativeDialog);
        if (picked.isValid())
            setColour(storedColour(picked));
    });

    sample_->setObjectName(QStringLiteral("fontSample"));
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(280, 60);
    sample_->setFrameShape(QFrame::StyledPanel);
    // On the background the text will have, not the dialog's own: a light text colour
    // chosen for a dark pane stays readable here too.
    sample_->setAutoFillBackground(true);
    QPalette samplePalette = sample_->palette();
    samplePalette.setColor(QPalette::Window, colourOf(background));
    sample_->setPalette(samplePalette);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Font:"), family_);
    form->addRow(QStringLiteral("&Size:"), size_);
    auto* styles = new QHBoxLayout;
    for (QCheckBox* box : {bold_, italic_, strikeout_, underline_})
        styles->addWidget(box);
    styles->addStretch();
    form->addRow(QStringLiteral("Style:"), styles);
    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourButton_);
    colourRow->addStretch();
    form->addRow(QStringLiteral("Colour:"), colourRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sample_);
    layout->addWidget(buttons);

    connect(family_, &QComboBox::currentIndexChanged, this, &FontChooserDialog::showSample);
    connect(size_, &QDoubleSpinBox::valueChanged, this, &FontChooserDialog::showSample);
    for (QCheckBox* box : {bold_, italic_, strikeout_, underline_})
        connect(box, &QCheckBox::toggled, this, &FontChooserDialog::showSample);
    showSample();
}

ChosenFont FontChooserDialog::chosen() const
{
    return ChosenFont{family_->currentText(), size_->value(), bold_->isChecked(), italic_->isChecked(),
                      strikeout_->isChecked(), underline_->isChecked(), colour_};
}

void FontChooserDialog::setColour(qint32 colour)
{
    colour_ = colour;
    paintSwatch(colourButton_, colourOf(colour_));
    showSample();
}

void FontChooserDialog::showSample()
{
    const ChosenFont c = chosen();
    sample_->setFont(fontOf(FontSetting{.name = c.name, .size = c.size, .bold = c.bold, .italic = c.italic,
                                        .strikethrough = c.strikethrough, .underline = c.underline}));
    QPalette palette = sample_->palette();
    palette.setColor(QPalette::WindowText, colourOf(colour_));
    sample_->setPalette(palette);
}

std::optional<ChosenFont> QtFontChooser::chooseFont(const ChosenFont& preset, qint32 background, QWidget* parent)
{
    FontChooserDialog box(preset, background, parent);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.chosen();
}

std::optional<qint32> QtFontChooser::chooseColour(qint32 preset, QWidget* parent)
{
    const QColor picked = QColorDialog::getColor(colourOf(preset), parent, QString(),
                                                 QColorDialog::DontUseNativeDialog);
    if (!picked.isValid())
        return std::nullopt;
    return storedColour(picked);
}
