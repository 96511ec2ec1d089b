#include "lobby/invite_window.h"
#include "base/server_link.h"
#include "game/game_ports.h"
#include "game/game_model.h"
#include "lobby/offline_starter.h"
#include "base/file_exists.h"
#include "base/settings.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

const QString kInvitationCaption = QStringLiteral("Invitation ");
const QString kInvite = QStringLiteral("Invite");
const QString kJoin = QStringLiteral("Join");
const QString kDecline = QStringLiteral("Decline");
const QString kWatch = QStringLiteral("Watch");
const QString kSelfPlay = QStringLiteral("gnubg vs gnubg");
const QString kResumeOnlyCaption = QStringLiteral("Warning !! Resume Only");
const QString kResume = QStringLiteral("S");
const QString kDeclined = QStringLiteral("You declined the invitation");
const QString kJoinCommand = QStringLiteral("join ");
const QString kRollCommand = QStringLiteral("roll ");
const QString kJoinedPrefix = QStringLiteral("** Player GnuBG has joined you for a ");
const QString kJoinedSuffix = QStringLiteral(" point match.");
// The lengths offered; any other may be typed.
const QStringList kLengths{QStringLiteral(" 1"), QStringLiteral(" 3"), QStringLiteral(" 5")};
constexpr int kHighestListedIndex = 2;
constexpr int kFallbackIndex = 1;

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// A country name becomes part of a file name: only a plain name is taken.
bool isPlainFileName(const QString& name)
{
    return !name.isEmpty() && !name.startsWith(u'.') && !name.contains(u'/') && !name.contains(u'\\');
}

} // namespace

InviteWindow::InviteWindow(InviteParts doors, const QString& name, QWidget* parent)
    : QDialog(parent), d_(std::move(doors)), name_(name)
{
    setObjectName(QStringLiteral("frmInvite"));
    setWindowTitle(kInvitationCaption + name);
    setAttribute(Qt::WA_DeleteOnClose);

    cmdInvite_ = new QPushButton(kInvite, this);
    cmdInvite_->setObjectName(QStringLiteral("cmdInvite"));
    cmdWatch_ = new QPushButton(kWatch, this);
    cmdWatch_->setObjectName(QStringLiteral("cmdWatch"));
    lblInvite_ = namedLabel("lblInvite", this);
    lblInvite_->setText(QLatin1Char(' ') + name);
    lblSaved_ = namedLabel("lblSaved", this);
    lblSaved_->setAutoFillBackground(true);
    lblRating_ = namedLabel("lblRating", this);
    lblExper_ = namedLabel("lblExper", this);
    lblClient_ = namedLabel("lblClient", this);
    lblLocation_ = namedLabel("lblLocation", this);
    picMatch_ = namedLabel("picMatch", this);
    picFlagContainer_ = new QFrame(this);
    picFlagContainer_->setObjectName(QStringLiteral("picFlagContainer"));
    picFlag_ = namedLabel("picFlag", picFlagContainer_);
    auto* flagLayout = new QHBoxLayout(picFlagContainer_);
    flagLayout->setContentsMargins(0, 0, 0, 0);
    flagLayout->addWidget(picFlag_);
    picFlagContainer_->hide();
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->addItems(kLengths);
    chkSelfPlay_ = new QCheckBox(kSelfPlay, this);
    chkSelfPlay_->setObjectName(QStringLiteral("chkSelfPlay"));

    auto* grid = new QGridLayout(this);
    int row = 0;
    grid->addWidget(lblInvite_, row, 0, 1, 2);
    grid->addWidget(picFlagContainer_, row++, 2);
    const std::pair<const char*, QLabel*> facts[] = {
        {"Rating:", lblRating_}, {"Experience:", lblExper_}, {"Client:", lblClient_},
        {"Location:", lblLocation_}, {"Saved games:", lblSaved_}};
    for (const auto& [caption, label] : facts) {
        grid->addWidget(new QLabel(tr(caption), this), row, 0);
        grid->addWidget(label, row++, 1, 1, 2);
    }
    grid->addWidget(new QLabel(tr("Match length:"), this), row, 0);
    grid->addWidget(combo1_, row++, 1, 1, 2);
    grid->addWidget(picMatch_, row++, 0, 1, 3);
    grid->addWidget(chkSelfPlay_, row++, 0, 1, 3);
    grid->addWidget(cmdInvite_, row, 0);
    grid->addWidget(cmdWatch_, row, 2);

    for (QPushButton* button : {cmdInvite_, cmdWatch_})
        button->installEventFilter(this);
    connect(cmdInvite_, &QPushButton::clicked, this, &InviteWindow::onInvite);
    connect(cmdWatch_, &QPushButton::clicked, this, &InviteWindow::onWatch);
    adjustLength();
}

void InviteWindow::showFacts(const InviteFacts& facts)
{
    const std::pair<QLabel*, const QString*> fields[] = {
        {lblRating_, &facts.rating}, {lblExper_, &facts.experience},
        {lblClient_, &facts.client}, {lblLocation_, &facts.location}};
    for (const auto& [label, text] : fields) {
        if (!text->isEmpty())
            label->setText(*text);
    }
    const QString country = lblLocation_->text();
    if (!isPlainFileName(country))
        return;
    const QString flag = QDir(d_.programFolder).filePath(QStringLiteral("pics/flags/") + country + QStringLiteral(".jpg"));
    if (fileExists(flag)) {
        picFlag_->setPixmap(QPixmap(flag));
        picFlagContainer_->show();
    }
}

void InviteWindow::setMatchLength(const QString& text)
{
    combo1_->setEditText(text);
    adjustLength();
}

void InviteWindow::makeAnswer()
{
    cmdInvite_->setText(kJoin);
    cmdWatch_->setText(kDecline);
    picMatch_->hide();
}

void InviteWindow::disableWatch()
{
    cmdWatch_->setEnabled(false);
}

void InviteWindow::makeResumeOnly()
{
    cmdInvite_->setText(kInvite);
    combo1_->setEditText(kResume);
    setWindowTitle(kResumeOnlyCaption);
}

void InviteWindow::showSavedCount(const QString& count, bool highlight)
{
    lblSaved_->setText(count);
    if (!highlight)
        return;
    QPalette palette = lblSaved_->palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
    lblSaved_->setPalette(palette);
}

QString InviteWindow::ratingText() const
{
    return lblRating_->text();
}

void InviteWindow::setRatingAndExperience(const QString& rating, const QString& experience)
{
    lblRating_->setText(rating);
    lblExper_->setText(experience);
}

// A one-character length gets its leading blank, like the listed ones; a list choice
// past the listed lengths falls back to the middle one.
void InviteWindow::adjustLength()
{
    const QString text = combo1_->currentText();
    bool isNumber = false;
    text.toInt(&isNumber);
    if (text.size() == 1 && isNumber)
        combo1_->setEditText(QLatin1Char(' ') + text);
    if (combo1_->currentIndex() > kHighestListedIndex)
        combo1_->setCurrentIndex(kFallbackIndex);
}

bool InviteWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) {
        adjustLength();
        d_.game.stopSelfPlay();
    }
    return QDialog::event(e);
}

// The buttons act on a click of the mouse only, so an Enter typed elsewhere the
// moment the window appears does not answer the invitation.
bool InviteWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        if (watched == cmdInvite_)
            invitePressed_ = true;
        else if (watched == cmdWatch_)
            watchPressed_ = true;
    }
    return QDialog::eventFilter(watched, e);
}

// The window goes away at once (a modal one lets its caller go on once the match it
// starts waits for the user); it is deleted when the click is done with it.
void InviteWindow::onInvite()
{
    hide();
    emit answered();
    const bool acts = invitePressed_ || d_.game.state().isBot;
    invitePressed_ = false;
    if (acts && !d_.server.isOnline())
        startOffline();
    else if (acts && cmdInvite_->text() == kJoin && d_.server.isConnected())
        joinOnline();
    close();
}

void InviteWindow::joinOnline()
{
    if (combo1_->currentText().trimmed() == kResume) {
        d_.server.sendLine(kJoinCommand + name_);
        d_.server.sendLine(kRollCommand);
    } else {
        d_.server.sendLine(kJoinCommand + name_ + QLatin1Char(' '));
    }
}

void InviteWindow::startOffline()
{
    bool isNumber = false;
    const int length = combo1_->currentText().trimmed().toInt(&isNumber);
    if (!isNumber || length <= 0)
        return;
    d_.settings.prfLastMatchLength = length;
    d_.game.startOfflineMatch(length, chkSelfPlay_->isChecked());
    d_.feed.feedLine(kJoinedPrefix + QString::number(length) + kJoinedSuffix);
    d_.offline.newGnubgGame();
}

void InviteWindow::onWatch()
{
    const bool acts = watchPressed_;
    watchPressed_ = false;
    if (!acts || cmdWatch_->text() != kDecline)
        return;
    emit answered();
    d_.game.showCaption(d_.ui, BoardUi::Label::Status, kDeclined);
    close();
}
