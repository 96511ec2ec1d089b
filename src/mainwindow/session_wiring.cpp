#include "mainwindow/session_wiring.h"
#include "session/server_connection.h"
#include "base/records.h"
#include "base/reporter.h"
#include "game/game_state.h"
#include "platform/sound_player.h"
#include "mainwindow/board_screens.h"
#include "mainwindow/control_joins.h"
#include "mainwindow/main_window.h"
#include "mainwindow/offline_state.h"
#include "mainwindow/record_windows.h"
#include "mainwindow/server_pane.h"
#include <QAction>
#include <QToolButton>

SessionWiring::SessionWiring(SessionWiringParts parts)
    : parts_(parts)
    , ui_(parts.window, parts.board, parts.recordWindows)
    , sound_(parts.board.sound())
    , commands_(CommandsParts{parts.connection, parts.state.session, parts.game, parts.reporter,
                              parts.window.serverPane(), parts.recordWindows,
                              [this](bool checked) { showNotifyChecked(checked); }})
{
    ProgramState& s = parts_.state;
    session_ = std::make_unique<ServerSession>(
        SessionParts{parts_.connection, parts_.game, s.session, s.matchLines, s.settings,
                     SessionPaths{parts_.paths.dataFolder + QLatin1Char('/'), parts_.paths.programFolder}, ui_, parts_.offline, parts_.window, parts_.lobby,
                     parts_.window.serverPane(), parts_.reporter, parts_.store, parts_.secrets, parts_.records, wav_, music_, delay_,
                     [this](LoginBoxes& login) { return makeFilter(login); }});
    connectControls();
}

std::unique_ptr<TextLineFilter> SessionWiring::makeFilter(LoginBoxes& login)
{
    ProgramState& s = parts_.state;
    Match& game = parts_.game;
    return std::make_unique<SavingOutputFilter>(
        OutputFilterParts{s.settings, game, s.session, s.versionText, parts_.connection, parts_.records, parts_.lobby,
                          login, ui_, parts_.reporter, parts_.window.serverPane(), sound_, delay_, commands_},
        s.session, game, parts_.records);
}

SessionWiring::~SessionWiring() = default;

void SessionWiring::connectControls()
{
    MainWindow& w = parts_.window;
    w.connectCommand(Control::Connect, [this] { session_->openLoginDialog(); });
    w.connectCommand(Control::Disconnect, [this] { session_->disconnectMenu(); });
    w.connectCommand(Control::ExitButton, [this] { session_->exitButtonClicked(); });
    QObject::connect(w.button(Control::ExitButton), &QToolButton::pressed, session_.get(),
                     [this] { session_->exitButtonPressed(); });
    for (const Commands::Row& row : Commands::table()) {
        const Commands::Command command = row.command;
        const Control control = controlOf(command);
        w.connectCommand(control, [this, command] { commands_.trigger(command); });
        if (QAction* action = w.command(control); action && *row.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(row.shortcut)));
    }
    // The online commands wait for the connection.
    w.showOfflineControls();
    w.showOfflineMenus();
}

void SessionWiring::showNotifyChecked(bool checked)
{
    if (QAction* notify = parts_.window.command(Control::Notify)) {
        notify->setCheckable(true);
        notify->setChecked(checked);
    }
}
