#include "lobby/typed_talk.h"
#include "base/one_line.h"
#include "base/server_link.h"
#include "base/server_pane_ui.h"
#include "lobby/enter_key.h"
#include "lobby/typing_box.h"
#include "platform/spoken_text.h"
#include "base/accessible_names.h"
#include <QButtonGroup>
#include <QGridLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kNotConnected = QStringLiteral("Not connected to a server: the ");
const QString kWasNotSent = QStringLiteral(" was not sent.");
const QString kShout = QStringLiteral("shout");
const QString kCommand = QStringLiteral("command");
const QString kKibitz = QStringLiteral("kibitz");
const QString kWhisper = QStringLiteral("whisper");

QRadioButton* option(QWidget* parent, const char* name, const char* caption, bool checked)
{
    auto* button = new QRadioButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setChecked(checked);
    return button;
}

void group(QObject* owner, QRadioButton* a, QRadioButton* b)
{
    auto* buttons = new QButtonGroup(owner);
    buttons->addButton(a);
    buttons->addButton(b);
}

} // namespace

TypedTalk::TypedTalk(TypedParts parts, QWidget& typingFrame, QWidget& kibitzRow)
    : QObject(&typingFrame)
    , parts_(std::move(parts))
    , txtType_(new QPlainTextEdit(&typingFrame))
    , opShouts_(option(&typingFrame, "opShouts", "Shouts", true))
    , opTerminal_(option(&typingFrame, "opTerminal", "Server", false))
    , cmdShoutsSend_(new QPushButton(QStringLiteral(">>"), &typingFrame))
    , txtkibitz_(new QLineEdit(&kibitzRow))
    , opKibitz_(option(&kibitzRow, "opKibitz", "Kibitz", true))
    , opWhisper_(option(&kibitzRow, "opWhisper", "Whisper", false))
{
    txtType_->setObjectName(QStringLiteral("txtType"));
    txtType_->setFont(QFont(QStringLiteral("Arial"), 9));
    txtType_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtType_->setAccessibleName(accessible::typingBox);
    txtType_->setAccessibleDescription(accessible::typingBoxText);
    makeOneLineTypingBox(*txtType_);
    txtType_->installEventFilter(this);
    cmdShoutsSend_->setObjectName(QStringLiteral("cmdShoutsSend"));
    // Read aloud, ">>" is "greater greater".
    cmdShoutsSend_->setAccessibleName(QStringLiteral("Send"));
    group(this, opShouts_, opTerminal_);
    auto* frame = new QGridLayout(&typingFrame);
    frame->setContentsMargins(2, 2, 2, 2);
    frame->setSpacing(2);
    frame->addWidget(txtType_, 0, 0, 1, 4);
    frame->addWidget(opShouts_, 1, 0);
    frame->addWidget(opTerminal_, 1, 1);
    frame->setColumnStretch(2, 1);
    frame->addWidget(cmdShoutsSend_, 1, 3);
    connect(cmdShoutsSend_, &QPushButton::clicked, this, &TypedTalk::sendTyped);
    connect(opTerminal_, &QRadioButton::clicked, this, [this] {
        if (parts_.scrollServerPaneToEnd)
            parts_.scrollServerPaneToEnd();
    });
    // A choice the user makes himself stands.
    for (QRadioButton* choice : {opShouts_, opTerminal_})
        connect(choice, &QRadioButton::clicked, this, [this] { userChoice_ = nullptr; });

    txtkibitz_->setObjectName(QStringLiteral("txtkibitz"));
    txtkibitz_->setFont(QFont(QStringLiteral("Arial"), 9));
    QPalette dark = txtkibitz_->palette();
    dark.setColor(QPalette::Base, Qt::black);
    dark.setColor(QPalette::Text, Qt::white);
    txtkibitz_->setPalette(dark);
    txtkibitz_->setAccessibleName(accessible::kibitzBox);
    txtkibitz_->setAccessibleDescription(accessible::kibitzBoxText);
    speakValueOf(*txtkibitz_);
    txtkibitz_->installEventFilter(this);
    connect(txtkibitz_, &QLineEdit::returnPressed, this, &TypedTalk::sendKibitz);
    group(this, opKibitz_, opWhisper_);
    QPalette light = opKibitz_->palette();
    light.setColor(QPalette::WindowText, Qt::white);
    opKibitz_->setPalette(light);
    opWhisper_->setPalette(light);
    if (auto* row = qobject_cast<QGridLayout*>(kibitzRow.layout())) {
        // The kibitz box takes the whole first line; the choices open the second.
        row->addWidget(txtkibitz_, 0, 0, 1, -1);
        row->addWidget(opKibitz_, 1, 0);
        row->addWidget(opWhisper_, 1, 1);
    }
}

void TypedTalk::putInTypingBox(const QString& text, TypedLine kind)
{
    if (!userChoice_)
        userChoice_ = opShouts_->isChecked() ? opShouts_ : opTerminal_;
    (kind == TypedLine::ServerCommand ? opTerminal_ : opShouts_)->setChecked(true);
    txtType_->setPlainText(text);
    txtType_->moveCursor(QTextCursor::End);
    txtType_->setFocus();
}

void TypedTalk::sendTyped()
{
    const QString typed = oneLine(txtType_->toPlainText());
    const bool played = opTerminal_->isChecked() && parts_.gameCommand && parts_.gameCommand(typed);
    if (!played && parts_.server.isConnected())
        parts_.server.sendLine(opShouts_->isChecked() ? QStringLiteral("shout ") + typed : typed);
    else if (!played)
        notSent(opShouts_->isChecked() ? kShout : kCommand, typed);
    txtType_->clear();
    if (userChoice_)
        userChoice_->setChecked(true);
    userChoice_ = nullptr;
}

void TypedTalk::sendKibitz()
{
    const QString typed = oneLine(txtkibitz_->text());
    if (parts_.server.isConnected()) {
        const QString command = opKibitz_->isChecked() ? QStringLiteral("k ") : QStringLiteral("whisper ");
        parts_.server.sendLine(command + typed);
    } else {
        notSent(opKibitz_->isChecked() ? kKibitz : kWhisper, typed);
    }
    txtkibitz_->clear();
}

void TypedTalk::notSent(const QString& what, const QString& typed)
{
    if (!typed.trimmed().isEmpty())
        parts_.terminal.showTerminal(kNotConnected + what + kWasNotSent);
}

bool TypedTalk::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtType_ && isEnterPress(event)) {
        sendTyped();
        return true;
    }
    if (watched == txtkibitz_ && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->modifiers() == Qt::ShiftModifier) {
            emit kibitzMenuWanted(press->globalPosition().toPoint());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
