#include "lobby/player_menu.h"
#include "lobby/player_commands.h"
#include "lobby/player_panel.h"

PlayerMenu::PlayerMenu(PlayerMenuDoors doors, QWidget* parent)
    : QMenu(QStringLiteral("Player List"), parent), d_(std::move(doors))
{
    setObjectName(QStringLiteral("mnupopup"));
    PlayerCommands& c = d_.commands;
    PlayerPanel& p = d_.players;
    addAction(makeItem("mnuInvite", "Invite", [&c] { c.invite(); }));
    addAction(makeItem("mnuWatch", "Watch", [&c] { c.watch(); }));
    addAction(makeItem("mnuWhois", "Whois", [&c] { c.whois(); }));
    addAction(makeItem("mnuLook", "Look", [&c] { c.look(); }));
    addAction(makeItem("mnuChat", "Chat", [&c] { c.chat(); }));
    addAction(makeItem("mnuMessage", "message", [&c] { c.message(); }));
    addAction(makeItem("mnuIgnore", "Ignore ", [&p] { p.ignore(); }));

    // The submenu's items are on while its item is.
    auto* repBot = new QMenu(QStringLiteral("RepBot"), this);
    repBot->setObjectName(QStringLiteral("mnuRepbotMenu"));
    const std::tuple<const char*, const char*, RepBotRequest> requests[] = {
        {"mnuRepbotList", "List RepBot", RepBotRequest::List},
        {"mnuRepBotAsk", "Ask RepBot", RepBotRequest::Ask},
        {"mnuRepbotVouch", "Vouch for..", RepBotRequest::Vouch},
        {"mnuRepbotComplain", "Complain about..", RepBotRequest::Complain},
        {"mnuRepbotWithdraw", "Withdraw...", RepBotRequest::Withdraw},
    };
    for (const auto& [name, caption, request] : requests)
        repBot->addAction(makeItem(name, caption, [&c, r = request] { c.repBot(r); }));
    // Wired with nothing to run, so the main window turns it on and off with the session.
    QAction* repBotItem = makeItem("mnuRepbot", "RepBot", [] {});
    repBotItem->setMenu(repBot);
    addAction(repBotItem);

    addAction(makeItem("mnuListAddBuddy", "Friends (Add/Remove)", [&p] { p.addOrRemoveFriend(); }));
    addAction(makeItem("mnuListRefresh", "Refresh", [&p] { p.refresh(); }));
}

QAction* PlayerMenu::makeItem(const char* name, const char* caption, std::function<void()> handler)
{
    const QString objectName = QString::fromLatin1(name);
    QAction* action = d_.windowCommand ? d_.windowCommand(objectName) : nullptr;
    if (action) {
        if (handler && d_.connectWindowCommand)
            d_.connectWindowCommand(objectName, std::move(handler));
    } else {
        action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(objectName);
        if (handler)
            connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    }
    items_.append(action);
    return action;
}

QAction* PlayerMenu::item(const QString& name) const
{
    for (QAction* action : items_) {
        if (action->objectName() == name)
            return action;
    }
    return nullptr;
}
