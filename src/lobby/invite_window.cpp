#include "lobby/invite_window.h"
#include "platform/plain_text.h"
#include "platform/spoken_text.h"
#include "base/server_link.h"
#include "game/match.h"
#include "lobby/enter_key.h"
#include "lobby/offered_length.h"
#include "base/records.h"
#include "base/file_exists.h"
#include "base/settings.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <tuple>

namespace {

const QString kInvitationCaption = QStringLiteral("Invitation ");
const QString kInvite = QStringLiteral("Invite");
const QString kAutoInvite = QStringLiteral("Auto Invite");
const QString kJoin = QStringLiteral("Join");
const QString kDecline = QStringLiteral("Decline");
const QString kWatch = QStringLiteral("Watch");
const QString kSelfPlay = QStringLiteral("gnubg vs gnubg");
const QString kResumeOnlyCaption = QStringLiteral("Warning !! Resume Only");
const QString& kResume = kResumeLength;
const QString kWatchCommand = QStringLiteral("watch ");
const QString kResuming = QStringLiteral("Resuming saved game");
const QString kStalls = QStringLiteral("Click Refresh or Roll if it stalls");
const QString kAccepted = QStringLiteral("Invitation accepted");
const QString kAutoInvited = QStringLiteral("will be auto invited when ready");
const QString kDeclined = QStringLiteral("You declined the invitation");
const QString kNotSent = QStringLiteral("Not connected to a server: the invitation was not sent.");
const QString kOfflineLength = QStringLiteral("A match against GnuBG needs a length of points, such as 5.");
const QString kJoinCommand = QStringLiteral("join ");
const QString kRollCommand = QStringLiteral("roll ");
// The lengths offered; any other may be typed, "U" among them.
const QStringList kLengths{QStringLiteral(" S"), QStringLiteral(" 1"), QStringLiteral(" 3"), QStringLiteral(" 5"),
                           QStringLiteral(" 7"), QStringLiteral(" 9"), QStringLiteral("11"), QStringLiteral("13"),
                           QStringLiteral("15"), QStringLiteral("17"), QStringLiteral("19"), QStringLiteral("21")};
constexpr int kDefaultIndex = 1;
// What a screen reader says of the player's facts and the flag.
const QString kNameDescription = QStringLiteral("The player");
const QString kRatingDescription = QStringLiteral("The player's rating");
const QString kExperienceDescription = QStringLiteral("The player's experience: the points he has played");
const QString kClientDescription = QStringLiteral("The program the player uses");
const QString kLocationDescription = QStringLiteral("Where the player is");
const QString kSavedDescription = QStringLiteral("The number of unfinished matches the server keeps for the player");
const QString kLengthDescription = QStringLiteral("The match length: points, S to resume a saved match, U unlimited");
const QString kFlagOf = QStringLiteral("Flag of ");
// The frames a screen reader passes through on its way to their buttons and flag.
const QString kQuickLengthsName = QStringLiteral("Invite for 3, 5 or 7 points");
const QString kFlagName = QStringLiteral("Flag");

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    // The player's facts come from the server.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// The flag picture of a location, when the location can name a file directly inside
// the flags folder; an empty text otherwise. Locations are country names of the
// location table and may hold blanks, never a path.
QString flagPath(const QString& programFolder, const QString& location)
{
    if (location.trimmed().isEmpty() || location.startsWith(u'.') || location.contains(u'/')
        || location.contains(u'\\') || programFolder.isEmpty())
        return QString();
    const QString folder = QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("pics/flags")));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + location + QStringLiteral(".jpg"));
    return QFileInfo(path).absolutePath() == QFileInfo(folder).absoluteFilePath() ? path : QString();
}

} // namespace

InviteWindow::InviteWindow(InviteParts parts, const QString& name, QWidget* parent)
    : QDialog(parent), parts_(std::move(parts)), name_(name)
{
    setObjectName(QStringLiteral("frmInvite"));
    setWindowTitle(plainTitle(kInvitationCaption + name));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cmdInvite_ = new QPushButton(kInvite, this);
    cmdInvite_->setObjectName(QStringLiteral("cmdInvite"));
    cmdWatch_ = new QPushButton(kWatch, this);
    cmdWatch_->setObjectName(QStringLiteral("cmdWatch"));
    lblInvite_ = namedLabel("lblInvite", this);
    lblInvite_->setText(QLatin1Char(' ') + name);
    lblSaved_ = namedLabel("lblSaved", this);
    lblSaved_->setText(QStringLiteral("?"));
    lblSaved_->setAutoFillBackground(true);
    lblRating_ = namedLabel("lblRating", this);
    lblExper_ = namedLabel("lblExper", this);
    lblClient_ = namedLabel("lblClient", this);
    lblLocation_ = namedLabel("lblLocation", this);
    picMatch_ = new QFrame(this);
    picMatch_->setObjectName(QStringLiteral("picMatch"));
    picMatch_->setAccessibleName(kQuickLengthsName);
    auto* quickRow = new QHBoxLayout(picMatch_);
    quickRow->setContentsMargins(0, 0, 0, 0);
    QList<QPushButton*> buttons{cmdInvite_, cmdWatch_};
    for (const char* length : {"3", "5", "7"}) {
        auto* quick = new QPushButton(QString::fromLatin1(length), picMatch_);
        quick->setObjectName(QStringLiteral("cmd") + QString::fromLatin1(length));
        quickRow->addWidget(quick);
        connect(quick, &QPushButton::clicked, this, [this, length] { quickInvite(QString::fromLatin1(length)); });
        buttons.append(quick);
    }
    picFlagContainer_ = new QFrame(this);
    picFlagContainer_->setObjectName(QStringLiteral("picFlagContainer"));
    picFlagContainer_->setAccessibleName(kFlagName);
    picFlag_ = namedLabel("picFlag", picFlagContainer_);
    auto* flagLayout = new QHBoxLayout(picFlagContainer_);
    flagLayout->setContentsMargins(0, 0, 0, 0);
    flagLayout->addWidget(picFlag_);
    picFlagContainer_->hide();
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->setEditable(true);
    combo1_->addItems(kLengths);
    combo1_->setCurrentIndex(kDefaultIndex);
    chkSelfPlay_ = new QCheckBox(kSelfPlay, this);
    chkSelfPlay_->setObjectName(QStringLiteral("chkSelfPlay"));
    // Only the engine can play itself; a window shown without activation is set too.
    chkSelfPlay_->setEnabled(!parts_.server.isOnline());

    auto* grid = new QGridLayout(this);
    int row = 0;
    lblInvite_->setAccessibleDescription(kNameDescription);
    grid->addWidget(lblInvite_, row, 0, 1, 2);
    grid->addWidget(picFlagContainer_, row++, 2);
    // Each caption is bound to the box or fact it names, so a screen reader reads them
    // together; the description says what the fact is.
    const std::tuple<const char*, QWidget*, const QString&> captioned[] = {
        {"rating", lblRating_, kRatingDescription}, {"experience", lblExper_, kExperienceDescription},
        {"client", lblClient_, kClientDescription}, {"location", lblLocation_, kLocationDescription},
        {"dropped", lblSaved_, kSavedDescription}, {"Match Length", combo1_, kLengthDescription}};
    for (const auto& [caption, named, description] : captioned) {
        auto* label = new QLabel(tr(caption), this);
        label->setBuddy(named);
        named->setAccessibleDescription(description);
        grid->addWidget(label, row, 0);
        grid->addWidget(named, row++, 1, 1, 2);
    }
    // The box's typing part is what takes the focus.
    combo1_->lineEdit()->setAccessibleName(tr("Match Length"));
    grid->addWidget(picMatch_, row++, 0, 1, 3);
    grid->addWidget(chkSelfPlay_, row++, 0, 1, 3);
    grid->addWidget(cmdInvite_, row, 0);
    grid->addWidget(cmdWatch_, row, 2);
    picMatch_->hide();

    for (QPushButton* button : buttons)
        button->setAutoDefault(false);
    // Every key the window's controls get counts for the keyboard's quiet.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
    connect(cmdInvite_, &QPushButton::clicked, this, &InviteWindow::onInvite);
    connect(cmdWatch_, &QPushButton::clicked, this, &InviteWindow::onWatch);
    adjustLength();
    speakValuesOfBoxes(*this);
}

void InviteWindow::showFacts(const InviteFacts& facts)
{
    const std::tuple<QLabel*, QString*, const QString*> fields[] = {
        {lblRating_, &shown_.rating, &facts.rating}, {lblExper_, &shown_.experience, &facts.experience},
        {lblClient_, &shown_.client, &facts.client}, {lblLocation_, &shown_.location, &facts.location}};
    for (const auto& [label, shown, text] : fields) {
        if (text->isEmpty())
            continue;
        *shown = *text;
        label->setText(*text);
    }
    // The facts may come again (the player invites again): the flag follows them.
    const QString flag = flagPath(parts_.programFolder, shown_.location);
    const bool hasFlag = !flag.isEmpty() && fileExists(flag);
    if (hasFlag) {
        picFlag_->setPixmap(QPixmap(flag));
        picFlag_->setAccessibleName(kFlagOf + shown_.location.trimmed());
    }
    picFlagContainer_->setVisible(hasFlag);
}

void InviteWindow::setMatchLength(const QString& text)
{
    combo1_->setEditText(text);
    adjustLength();
}

void InviteWindow::makeAnswer()
{
    setAction(Action::Join);
    watchDeclines_ = true;
    cmdWatch_->setText(kDecline);
    picMatch_->hide();
}

bool InviteWindow::isAnswer() const
{
    return action_ == Action::Join;
}

void InviteWindow::setAction(Action action)
{
    action_ = action;
    cmdInvite_->setText(action == Action::Invite ? kInvite : action == Action::AutoInvite ? kAutoInvite : kJoin);
}

void InviteWindow::makeOwnInvitation(bool playing)
{
    lblInvite_->setText(name_);
    picMatch_->show();
    if (playing)
        setAction(Action::AutoInvite);
}

void InviteWindow::disableWatch()
{
    cmdWatch_->setEnabled(false);
}

void InviteWindow::makeResumeOnly()
{
    setAction(Action::Invite);
    combo1_->setEditText(kResume);
    setWindowTitle(kResumeOnlyCaption);
    resumeOnly_ = true;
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
    return shown_.rating;
}

void InviteWindow::setRatingAndExperience(const QString& rating, const QString& experience)
{
    shown_.rating = rating;
    shown_.experience = experience;
    lblRating_->setText(rating);
    lblExper_->setText(experience);
}

// A one-character length gets its leading blank, like the listed ones.
void InviteWindow::adjustLength()
{
    const QString text = combo1_->currentText();
    if (text.size() == 1 && isWholeNumber(text))
        combo1_->setEditText(QLatin1Char(' ') + text);
}

bool InviteWindow::event(QEvent* e)
{
    if (e->type() == QEvent::WindowDeactivate)
        activeSince_ = -1;
    // Only for the window the user sees: the activation of one already hidden by its
    // Invite can come late, inside a wait of the match it started.
    if (e->type() == QEvent::WindowActivate && isVisible()) {
        activeSince_ = parts_.steadyMs();
        adjustLength();
        parts_.game.change(MatchChange::SelfPlayStopped);
        // Offline, Enter starts the match.
        cmdInvite_->setDefault(parts_.game.state().isBot);
        chkSelfPlay_->setEnabled(!parts_.server.isOnline());
    }
    return QDialog::event(e);
}

bool InviteWindow::keyboardSettled() const
{
    const qint64 now = parts_.steadyMs();
    return activeSince_ >= 0 && now - activeSince_ >= kKeyboardQuietMs
        && (lastTyped_ < 0 || now - lastTyped_ >= kKeyboardQuietMs);
}

// Space presses a focused button; online it is dropped, with its release, while it may
// be part of typing meant for another box. Every other key that types something
// restarts the quiet; moving about (Tab, arrows) does not.
bool InviteWindow::filterKey(QObject* watched, const QKeyEvent& key, bool press)
{
    auto* button = qobject_cast<QPushButton*>(watched);
    const bool space = key.key() == Qt::Key_Space;
    if (!press)
        return button && space && !button->isDown();
    const bool typing = space || isEnterPress(&key) || key.key() == Qt::Key_Backspace
        || key.key() == Qt::Key_Delete || (!key.text().isEmpty() && key.text().at(0).isPrint());
    const bool answers = button && space && !key.isAutoRepeat() && (parts_.game.state().isBot || keyboardSettled());
    if (typing && !answers)
        lastTyped_ = parts_.steadyMs();
    return button && space && !answers;
}

// A right press on the action button switches it between inviting now and inviting
// when the player is ready.
bool InviteWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
        if (filterKey(watched, *static_cast<QKeyEvent*>(e), e->type() == QEvent::KeyPress))
            return true;
    }
    if (e->type() == QEvent::MouseButtonPress && qobject_cast<QPushButton*>(watched)) {
        const auto* press = static_cast<QMouseEvent*>(e);
        if (watched == cmdInvite_ && press->button() == Qt::RightButton) {
            if (action_ == Action::Invite)
                setAction(Action::AutoInvite);
            else if (action_ == Action::AutoInvite)
                setAction(Action::Invite);
        }
    }
    return QDialog::eventFilter(watched, e);
}

// Online, Enter is swallowed: it may end a line the user typed for another box.
void InviteWindow::keyPressEvent(QKeyEvent* e)
{
    if (!parts_.game.state().isBot && isEnterPress(e)) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void InviteWindow::reject()
{
    setResult(QDialog::Rejected);
    hide();
}

void InviteWindow::quickInvite(const QString& length)
{
    combo1_->setEditText(length);
    onInvite();
}

bool InviteWindow::connected() const
{
    return parts_.server.isOnline() && parts_.server.isConnected();
}

void InviteWindow::setStatus(const QString& text)
{
    parts_.game.showStatus(text);
}

// Offline the match starts at once (a modal window lets its caller go on once the
// match it starts waits for the user). Online the window hides and the command goes
// out after the events already pending, so server lines that came first are handled
// first; a window closed meanwhile sends nothing.
void InviteWindow::onInvite()
{
    if (acting_)
        return;
    hide();
    if (parts_.game.state().isBot) {
        act();
        return;
    }
    acting_ = true;
    QTimer::singleShot(0, this, [self = QPointer<InviteWindow>(this)] {
        if (self)
            self->act();
    });
}

void InviteWindow::act()
{
    acting_ = false;
    // An offline match runs inside the action; the program may end in one of its waits,
    // which closes and deletes this window before the action returns.
    const QPointer<InviteWindow> self(this);
    const QString length = combo1_->currentText().trimmed();
    switch (action_) {
    case Action::Invite:
        if (connected())
            inviteOnline(length);
        else if (parts_.game.state().isBot && !parts_.server.isOnline())
            startOffline(length);
        else
            setStatus(kNotSent);
        break;
    case Action::Join:
        if (connected())
            joinOnline(length);
        break;
    case Action::AutoInvite:
        if (parts_.addAutoInvite)
            parts_.addAutoInvite(name_, length);
        setStatus(name_ + QLatin1Char(' ') + kAutoInvited);
        parts_.game.invitation({InvitationStep::Kind::AutoInviteRecorded, QString(), lengthOfferedBy(length)});
        break;
    }
    if (!self)
        return;
    emit answered();
    emit invited();
    close();
}

void InviteWindow::inviteOnline(const QString& length)
{
    const std::optional<OfferedLength> offered = readOfferedLength(length);
    if (!offered)
        return;
    // The saved match's lines are back in the log before the server resumes it.
    if (offered->isResume() && parts_.records)
        parts_.records->loadDropped(name_);
    parts_.server.sendLine(inviteLine(name_, *offered));
    // An unlimited invitation leaves the length offered and the player named as they are.
    if (offered->isResume() || !offered->length->isUnlimited())
        parts_.game.invitation({InvitationStep::Kind::Sent, name_, offered->length});
    if (parts_.markReady)
        parts_.markReady();
}

void InviteWindow::joinOnline(const QString& length)
{
    if (length == kResume) {
        parts_.server.sendLine(kJoinCommand + name_);
        parts_.game.invitation({InvitationStep::Kind::JoinedResumed, name_, std::nullopt});
        setStatus(kResuming);
        parts_.server.sendLine(kRollCommand);
        setStatus(kStalls);
    } else {
        parts_.server.sendLine(kJoinCommand + name_ + QLatin1Char(' '));
        parts_.game.invitation({InvitationStep::Kind::JoinedNew, name_, lengthOfferedBy(length)});
        setStatus(kAccepted);
    }
}

void InviteWindow::startOffline(const QString& lengthText)
{
    const std::optional<MatchLength> offered = lengthOfferedBy(lengthText);
    if (!offered || offered->isUnlimited()) {
        setStatus(kOfflineLength);
        return;
    }
    const int length = offered->points();
    parts_.settings.prfLastMatchLength = length;
    parts_.game.playOfflineMatch(length, chkSelfPlay_->isChecked());
}

void InviteWindow::onWatch()
{
    if (watchDeclines_) {
        setStatus(kDeclined);
    } else if (connected()) {
        parts_.server.sendLine(kWatchCommand + name_);
    }
    emit answered();
    close();
}
