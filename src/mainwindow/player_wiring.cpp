#include "mainwindow/player_wiring.h"
#include "game/game_state.h"
#include "lobby/invitations.h"
#include "lobby/known_players.h"
#include "lobby/menu_key.h"
#include "lobby/player_menu.h"
#include "lobby/player_panel.h"
#include "lobby/stats_viewer.h"
#include "mainwindow/main_window.h"
#include <QAction>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

// The opponent's name label: a right press, or the Menu key or Shift+F10 while it has
// the focus (Tab reaches it while it names someone), opens the player menu for the player it names; a double
// click opens a private chat with him.
class OpponentLabelInput : public QObject {
public:
    // named: the opponent the label names, as the game keeps it (the label is not read back).
    OpponentLabelInput(QLabel* label, std::function<QString()> named, PlayerCommands& commands, QMenu& menu)
        : QObject(label), label_(*label), named_(std::move(named)), commands_(commands), menu_(menu)
    {
        label->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (isMenuKeyPress(event) || isKeyboardMenuRequest(event)) {
            openMenu(label_.mapToGlobal(label_.rect().bottomLeft()));
            event->accept();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            auto* press = static_cast<QMouseEvent*>(event);
            if (press->button() == Qt::RightButton)
                openMenu(press->globalPosition().toPoint());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            commands_.chatWithOpponentLabel(named_());
        }
        return false;
    }

private:
    void openMenu(const QPoint& at)
    {
        if (commands_.pickOpponentLabel(named_()))
            menu_.popup(at);
    }

    QLabel& label_;
    std::function<QString()> named_;
    PlayerCommands& commands_;
    QMenu& menu_;
};

// The window's command for a popup item, where the window holds one.
std::optional<Control> windowControl(PlayerMenuItem item)
{
    using I = PlayerMenuItem;
    switch (item) {
    case I::Invite: return Control::Invite;
    case I::Watch: return Control::Watch;
    case I::Whois: return Control::Whois;
    case I::Look: return Control::Look;
    case I::Chat: return Control::Chat;
    case I::Ignore: return Control::Ignore;
    case I::RepBotAsk: return Control::RepBotAsk;
    case I::Repbot: return Control::Repbot;
    case I::ListAddBuddy: return Control::ListAddBuddy;
    case I::ListRefresh: return Control::ListRefresh;
    case I::Message:
    case I::RepbotList:
    case I::RepbotVouch:
    case I::RepbotComplain:
    case I::RepbotWithdraw: return std::nullopt;
    }
    return std::nullopt;
}

QString askWithAnswer(QWidget* parent, const QString& prompt, const QString& title, const QString& answer)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parent, title, prompt, QLineEdit::Normal, answer, &ok);
    return ok ? text : QString();
}

} // namespace

PlayerWiring::PlayerWiring(PlayerWiringParts parts)
    : parts_(std::move(parts))
    , commands_(PlayerCommandsParts{parts_.server, parts_.talk, parts_.players, parts_.session.whoSays,
                                    [this](const PlayerRow& row) { parts_.invitations.processDblClick(row); }})
    , autoInvites_(AutoInviteParts{parts_.lists, parts_.server, parts_.game, parts_.records, parts_.reporter,
                                   [this] { return !parts_.invitations.openWindows().isEmpty(); },
                                   [this] { return parts_.session.theusername; }, parts_.markReady})
{
    MainWindow& w = parts_.window;
    menu_ = new PlayerMenu(PlayerMenuParts{commands_, parts_.players,
                                           [&w](PlayerMenuItem item) -> QAction* {
                                               const std::optional<Control> control = windowControl(item);
                                               return control ? w.command(*control) : nullptr;
                                           },
                                           [&w](PlayerMenuItem item, std::function<void()> handler) {
                                               if (const std::optional<Control> control = windowControl(item))
                                                   w.connectCommand(*control, std::move(handler));
                                           }},
                           &w);
    QObject::connect(&parts_.players, &PlayerPanel::playerPicked, menu_, [this](const QPoint& at) { menu_->popup(at); });
    // The watched player is the one the opponent's label names.
    watchTimer_ = new WatchTimer(
        parts_.server, parts_.game.state(), [this] { return parts_.game.state().facts.player2; }, &w);
    QObject::connect(&parts_.players, &PlayerPanel::playerReady, &w,
                     [this](const QString& name) { autoInvites_.playerReady(name); });
    wireOpponentLabel();
    wireAutoInviteMenu();
    w.connectCommand(Control::EditStats, [this] { openStatsViewer(); });
}

PlayerWiring::~PlayerWiring()
{
    delete statsViewer_.data();
    delete menu_.data();
    delete watchTimer_.data();
}

void PlayerWiring::wireOpponentLabel()
{
    parts_.window.reachLabelByTab(WindowLabel::Player2);
    if (QLabel* label = parts_.window.label(WindowLabel::Player2))
        new OpponentLabelInput(label, [&game = parts_.game] { return game.state().facts.player2; }, commands_,
                               *menu_);
}

// "Auto Invite" of the Action menu: Show, Auto Invite Bots, Clear.
void PlayerWiring::wireAutoInviteMenu()
{
    MainWindow& w = parts_.window;
    QAction* autoInvite = w.command(Control::AutoInvite);
    if (!autoInvite)
        return;
    auto* menu = new QMenu(autoInvite->text(), &w);
    menu->setObjectName(QStringLiteral("mnuAutoInviteMenu"));
    const std::pair<const char*, const char*> items[] = {
        {"mnuAutoShow", "Show"}, {"mnuAutoFriends", "Auto Invite Bots"}, {"mnuAutoClear", "Clear"}};
    for (const auto& [name, caption] : items) {
        QAction* item = menu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
    }
    QObject::connect(menu->actions().at(0), &QAction::triggered, &w, [this] { autoInvites_.show(); });
    // No list of the program holds bot names for this item: it empties the list.
    QObject::connect(menu->actions().at(1), &QAction::triggered, &w, [this] { autoInvites_.inviteBots({}); });
    QObject::connect(menu->actions().at(2), &QAction::triggered, &w, [this] { autoInvites_.clear(); });
    autoInvite->setMenu(menu);
    // Wired with nothing to run: the menu follows the session's state.
    w.connectCommand(Control::AutoInvite, [] {});
}

void PlayerWiring::openStatsViewer()
{
    if (statsViewer_)
        return;
    MainWindow& w = parts_.window;
    statsViewer_ = new StatsViewer(StatsViewerParts{parts_.lists, parts_.server, parts_.reporter, parts_.dataFolder,
                                                    [&w](const QString& prompt, const QString& title,
                                                         const QString& answer) {
                                                        return askWithAnswer(&w, prompt, title, answer);
                                                    }},
                                   &w);
    static constexpr Control items[] = {Control::EditStats, Control::EditFriends};
    for (Control each : items)
        w.setCommandEnabled(each, false);
    QObject::connect(statsViewer_, &QObject::destroyed, &w, [&w] {
        for (Control each : items)
            w.setCommandEnabled(each, true);
    });
    statsViewer_->show();
}
