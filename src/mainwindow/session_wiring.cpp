#include "mainwindow/session_wiring.h"
#include "game/pip_count.h"
#include "mainwindow/display_board.h"
#include "mainwindow/game_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QToolButton>

SessionWiring::SessionWiring(SessionParts parts)
    : p_(parts)
    , ui_(parts.window, parts.board, parts.lobby, parts.records)
{
    MainState& s = p_.window.state();
    SessionContext context{s.game,
                           s.session,
                           s.matchLines,
                           s.settings,
                           SessionPaths{s.paths.dataFolder + QLatin1Char('/'), s.paths.programFolder},
                           ui_,
                           p_.window.serverPane(),
                           p_.reporter,
                           p_.store,
                           p_.secrets,
                           p_.records,
                           wav_,
                           delay_,
                           LineRoutes{nullptr, nullptr, this, this}};
    session_ = std::make_unique<ServerSession>(context);
    commands_ = std::make_unique<Commands>(*session_, s.session, s.game, p_.reporter,
                                           p_.window.serverPane(), *this);
    filter_ = std::make_unique<OutputFilter>(
        s.settings, s.game, s.session, s.versionText,
        FilterDoors{*session_, p_.board.sound(), p_.game.ui(), *p_.board.display(), *this, delay_,
                    *session_, *this, p_.records, p_.lobbySeam, p_.reporter, p_.window.serverPane(), *commands_});
    QObject::connect(session_.get(), &ServerSession::connectionOpened, session_.get(),
                     [this] { filter_->connectionOpened(); });

    p_.game.server().attach(session_.get());
    p_.game.feed().attach(&session_->lines());
    p_.game.toggleDouble = [this] { commands_->trigger(QStringLiteral("cmdDouble2")); };
    ui_.accountDialogOpener = [this] { openAccountDialog(); };
    ui_.statusBlinkStarter = [this] { p_.game.ui().setStatusBlink(true); };
    connectControls();
}

SessionWiring::~SessionWiring()
{
    p_.game.server().attach(nullptr);
    p_.game.feed().attach(nullptr);
    p_.game.toggleDouble = nullptr;
    delete account_;
}

void SessionWiring::connectControls()
{
    MainWindow& w = p_.window;
    w.connectCommand(QStringLiteral("mnuConnect"), [this] { session_->openLoginDialog(); });
    w.connectCommand(QStringLiteral("mnudisconnect"), [this] { session_->disconnectMenu(); });
    w.connectCommand(QStringLiteral("cmdExit"), [this] { session_->exitButtonClicked(); });
    QObject::connect(w.button(QStringLiteral("cmdExit")), &QToolButton::pressed, session_.get(),
                     [this] { session_->exitButtonPressed(); });
    for (const Commands::Row& row : Commands::table()) {
        const QString name = QString::fromLatin1(row.control);
        w.connectCommand(name, [this, name] { commands_->trigger(name); });
        if (QAction* action = w.command(name); action && *row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // The online commands wait for the connection.
    w.showOfflineControls();
    w.showOfflineMenus();
}

void SessionWiring::openAccountDialog()
{
    if (!account_) {
        accountLink_ = std::make_unique<TcpAccountLink>();
        account_ = new AccountDialog(p_.window.state().settings, *accountLink_, p_.store, p_.secrets, p_.reporter,
                                     *this, {kDefaultServerHost, kCloneServerHost}, &p_.window);
    }
    account_->show();
    account_->raise();
}

bool SessionWiring::writeWatchedGames()
{
    session_->writeWatchedGames();
    return true;
}

void SessionWiring::processBoardOutput(const QString& text)
{
    p_.game.actions().processBoardOutput(text);
}

void SessionWiring::setPlayerListTip(const QString& text)
{
    if (QWidget* list = p_.window.findChild<QWidget*>(QStringLiteral("picListView")))
        list->setToolTip(text);
}

void SessionWiring::winnerBlack()
{
    p_.game.actions().winnerBlack();
}

void SessionWiring::winnerWhite()
{
    p_.game.actions().winnerWhite();
}

QString SessionWiring::getResignType(int side)
{
    return p_.game.actions().getResignType(side);
}

void SessionWiring::undoMove()
{
    p_.game.actions().undoMove();
}

void SessionWiring::resetMoveEntry()
{
    p_.window.state().game.resetMoveEntry = true;
}

void SessionWiring::recountPips()
{
    getPips(p_.window.state().game, p_.game.ui());
}

void SessionWiring::showNotifyChecked(bool checked)
{
    if (QAction* notify = p_.window.command(QStringLiteral("mnuNotify"))) {
        notify->setCheckable(true);
        notify->setChecked(checked);
    }
}
