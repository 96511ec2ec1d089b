#include "lobby/player_menu.h"
#include "lobby/accessible_popups.h"
#include "lobby/player_commands.h"
#include "lobby/player_panel.h"

PlayerMenu::PlayerMenu(PlayerMenuParts parts, QWidget* parent)
    : QMenu(QStringLiteral("Player List"), parent), parts_(std::move(parts))
{
    setObjectName(QStringLiteral("mnupopup"));
    // A popup has no window title for a screen reader to read: its caption names it.
    setAccessibleName(title());
    listOpenMenusInAccessibilityTree();
    PlayerCommands& c = parts_.commands;
    PlayerPanel& p = parts_.players;
    using I = PlayerMenuItem;
    addAction(makeItem(I::Invite, "mnuInvite", "Invite", [&c] { c.invite(); }));
    addAction(makeItem(I::Watch, "mnuWatch", "Watch", [&c] { c.watch(); }));
    addAction(makeItem(I::Whois, "mnuWhois", "Whois", [&c] { c.whois(); }));
    addAction(makeItem(I::Look, "mnuLook", "Look", [&c] { c.look(); }));
    addAction(makeItem(I::Chat, "mnuChat", "Chat", [&c] { c.chat(); }));
    addAction(makeItem(I::Message, "mnuMessage", "message", [&c] { c.message(); }));
    addAction(makeItem(I::Ignore, "mnuIgnore", "Ignore ", [&p] { p.ignore(); }));

    // The submenu's items are on while its item is.
    auto* repBot = new QMenu(QStringLiteral("RepBot"), this);
    repBot->setObjectName(QStringLiteral("mnuRepbotMenu"));
    const std::tuple<I, const char*, const char*, RepBotRequest> requests[] = {
        {I::RepbotList, "mnuRepbotList", "List RepBot", RepBotRequest::List},
        {I::RepBotAsk, "mnuRepBotAsk", "Ask RepBot", RepBotRequest::Ask},
        {I::RepbotVouch, "mnuRepbotVouch", "Vouch for..", RepBotRequest::Vouch},
        {I::RepbotComplain, "mnuRepbotComplain", "Complain about..", RepBotRequest::Complain},
        {I::RepbotWithdraw, "mnuRepbotWithdraw", "Withdraw...", RepBotRequest::Withdraw},
    };
    for (const auto& [which, name, caption, request] : requests)
        repBot->addAction(makeItem(which, name, caption, [&c, r = request] { c.repBot(r); }));
    // Wired with nothing to run, so the main window turns it on and off with the session.
    QAction* repBotItem = makeItem(I::Repbot, "mnuRepbot", "RepBot", [] {});
    repBotItem->setMenu(repBot);
    addAction(repBotItem);

    addAction(makeItem(I::ListAddBuddy, "mnuListAddBuddy", "Friends (Add/Remove)", [&p] { p.addOrRemoveFriend(); }));
    addAction(makeItem(I::ListRefresh, "mnuListRefresh", "Refresh", [&p] { p.refresh(); }));
}

QAction* PlayerMenu::makeItem(PlayerMenuItem which, const char* name, const char* caption,
                              std::function<void()> handler)
{
    QAction* action = parts_.windowCommand ? parts_.windowCommand(which) : nullptr;
    if (action) {
        if (handler && parts_.connectWindowCommand)
            parts_.connectWindowCommand(which, std::move(handler));
    } else {
        action = new QAction(QString::fromLatin1(caption), this);
        action->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(action, &QAction::triggered, this, [h = std::move(handler)] { h(); });
    }
    items_[std::size_t(which)] = action;
    return action;
}
