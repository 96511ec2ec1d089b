#include "lobby/stats_viewer.h"
#include "base/reporter.h"
#include "base/server_link.h"
#include "lobby/known_players.h"
#include "lobby/opponent_stats.h"
#include "platform/spoken_text.h"
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

const QString kCaption = QStringLiteral("Stats.dat");
const QString kNotAvailable = QStringLiteral("n/a");
const QString kFullRatio = QStringLiteral("100 %");
const QString kAddPrompt = QStringLiteral("Type the screen name of the friend to add .. ");
const QString kAddTitle = QStringLiteral("Add");
const QString kAddQuestion = QStringLiteral("Do you want to add (");
const QString kAddQuestionEnd = QStringLiteral(") ");
const QString kAddQuestionTail = QStringLiteral(" to you Buddy list");
const QString kAddQuestionTitle = QStringLiteral("Add to Buddy List");
const QString kAlreadyFriend = QStringLiteral("That user is already on your friends list");
const QString kMustBeOnline = QStringLiteral("You must be online (FIBS)  to use this feature");
const QString kMessagePrompt = QStringLiteral("Type the message you wish to send .. ");
const QString kMessageTitle = QStringLiteral("Message");
const QString kMessageCommand = QStringLiteral("message ");
const QString kErrorPrefix = QStringLiteral("error ");

QLineEdit* box(const char* name, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

StatsViewer::StatsViewer(StatsViewerParts parts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
    , parts_(std::move(parts))
{
    setObjectName(QStringLiteral("frmEdit"));
    setWindowTitle(kCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    txtGames_ = box("txtGames", kNotAvailable, this);
    txtWon_ = box("txtWon", kNotAvailable, this);
    txtRatio_ = box("txtRatio", kFullRatio, this);
    for (QLineEdit* edit : {txtGames_, txtWon_})
        edit->setEnabled(false);
    txtRatio_->setReadOnly(true);
    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setSortingEnabled(true);
    auto* cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

    auto* grid = new QGridLayout(this);
    // The captions name their boxes for a screen reader; the ratio and the list have none.
    auto* points = new QLabel(tr("Points"), this);
    points->setBuddy(txtGames_);
    auto* won = new QLabel(tr("iWon"), this);
    won->setBuddy(txtWon_);
    txtRatio_->setAccessibleName(tr("Ratio won"));
    list1_->setAccessibleName(tr("Opponents of this run"));
    grid->addWidget(points, 0, 0);
    grid->addWidget(won, 0, 1);
    grid->addWidget(txtGames_, 1, 0);
    grid->addWidget(txtWon_, 1, 1);
    grid->addWidget(txtRatio_, 1, 2);
    grid->addWidget(list1_, 2, 0, 1, 3);
    grid->addWidget(cmdClose, 3, 0, 1, 3);
    speakValuesOfBoxes(*this);

    mnupopup_ = new QMenu(tr("Edit"), this);
    mnupopup_->setObjectName(QStringLiteral("mnupopup"));
    QAction* add = mnupopup_->addAction(QStringLiteral("Add"));
    add->setObjectName(QStringLiteral("mnuAdd"));
    QAction* remove = mnupopup_->addAction(QStringLiteral("Remove "));
    remove->setObjectName(QStringLiteral("mnuRemove"));
    // The viewer lists opponents, not friends: there is nothing to remove.
    remove->setEnabled(false);
    QAction* send = mnupopup_->addAction(QStringLiteral("Send message"));
    send->setObjectName(QStringLiteral("mnuSend"));
    connect(add, &QAction::triggered, this, &StatsViewer::addFriend);
    connect(send, &QAction::triggered, this, &StatsViewer::sendMessage);

    list1_->viewport()->installEventFilter(this);
    connect(list1_, &QListWidget::currentItemChanged, this, &StatsViewer::showSelected);
    fillList();
}

void StatsViewer::fillList()
{
    list1_->clear();
    for (const OpponentStats& record : parts_.lists.opponentStats) {
        if (const QString name = record.name.trimmed(); !name.isEmpty())
            list1_->addItem(name);
    }
}

QString StatsViewer::selectedName() const
{
    const QListWidgetItem* item = list1_->currentItem();
    return item ? item->text() : QString();
}

void StatsViewer::showSelected()
{
    for (QLineEdit* edit : {txtGames_, txtWon_, txtRatio_})
        edit->clear();
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    if (const OpponentStats* record = findOpponentStats(parts_.lists, name)) {
        txtGames_->setText(QString::number(record->points));
        txtWon_->setText(QString::number(record->won));
        txtRatio_->setText(winRatioText(record->points, record->won));
    }
}

// A right press on an opponent selects him and opens the popup; a press on empty
// space opens nothing.
bool StatsViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list1_->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::RightButton) {
            if (QListWidgetItem* item = list1_->itemAt(press->position().toPoint())) {
                list1_->setCurrentItem(item);
                mnupopup_->popup(press->globalPosition().toPoint());
            }
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void StatsViewer::addFriend()
{
    const QString name = parts_.askText ? parts_.askText(kAddPrompt, kAddTitle, selectedName()) : QString();
    if (name.isEmpty())
        return;
    if (!parts_.reporter.ask(kAddQuestion + name + kAddQuestionEnd + kAddQuestionTail, kAddQuestionTitle))
        return;
    if (parts_.lists.friendsList.contains(name)) {
        parts_.reporter.message(kAlreadyFriend);
        return;
    }
    if (const QString failure = ::addFriend(parts_.lists, parts_.dataFolder, name); !failure.isEmpty())
        parts_.reporter.message(kErrorPrefix + failure + QLatin1Char(' ') + kListChangeKept);
}

void StatsViewer::sendMessage()
{
    if (!parts_.server.isConnected() || !parts_.server.isOnline()) {
        parts_.reporter.message(kMustBeOnline);
        return;
    }
    const QString text = parts_.askText ? parts_.askText(kMessagePrompt, kMessageTitle, QString()) : QString();
    if (text.isEmpty())
        return;
    parts_.server.sendLine(kMessageCommand + selectedName() + QLatin1Char(' ') + text + QLatin1Char(' '));
}
