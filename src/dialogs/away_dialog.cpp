#include "dialogs/away_dialog.h"
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kCaption = QStringLiteral("Away Message");
const QString kBack = QStringLiteral("back ");
const QString kAway = QStringLiteral("away ");
constexpr int kTextWidthPixels = 165;   // 2475 twips
// The text box has no caption on the screen; a screen reader names it so.
const QString kTextName = QStringLiteral("Away message");
const QString kTextDescription = QStringLiteral("Ok tells the server you are away, with this text");
} // namespace

AwayDialog::AwayDialog(AwayServer server, QWidget* parent)
    : QDialog(parent), server_(std::move(server))
{
    setObjectName(QStringLiteral("frmMessage"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    text_ = new QComboBox(this);
    text_->setObjectName(QStringLiteral("Combo1"));
    text_->setEditable(true);
    text_->setMinimumWidth(kTextWidthPixels);
    text_->setAccessibleName(kTextName);
    text_->setAccessibleDescription(kTextDescription);
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Command2"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(ok, &QPushButton::clicked, this, &AwayDialog::sendAndClose);
    // Esc closes the dialog as Cancel does; nothing is sent.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QString AwayDialog::awayLine(const QString& text, bool away)
{
    if (away)
        return kBack;
    QString line = text;
    for (QChar& c : line)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return kAway + line + QLatin1Char(' ');
}

void AwayDialog::sendAndClose()
{
    // Only while connected: the line goes nowhere on a closed connection.
    if (server_.isOnline())
        server_.sendLine(awayLine(text_->currentText(), server_.isAway()));
    accept();
}
