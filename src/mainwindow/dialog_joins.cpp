#include "mainwindow/dialog_joins.h"
#include "mainwindow/control_joins.h"
#include "mainwindow/dialog_wiring.h"
#include "mainwindow/main_window.h"
#include "mainwindow/update_dialogs.h"

void joinDialogs(MainWindow& window, DialogWiring& dialogs, UpdateDialogs& updates)
{
    for (const ControlJoin& join : controlJoins()) {
        const DialogCommand* command = std::get_if<DialogCommand>(&join.command);
        if (!command)
            continue;
        if (*command == DialogCommand::ChecUpdate) {
            // Without the site the item stays off.
            if (updates.reachesSite())
                window.connectCommand(join.control, [&updates] { updates.openUpdateCheck(); });
        } else if (DialogWiring::runs(*command)) {
            window.connectCommand(join.control, [&dialogs, c = *command] { dialogs.run(c); });
        }
    }
    QObject::connect(&dialogs, &DialogWiring::labelFontsChanged, &window, [&window] { window.applyLabelFonts(); });
    QObject::connect(&dialogs, &DialogWiring::labelsMoved, &window, [&window] { window.relayOutLabels(); });
    QObject::connect(&dialogs, &DialogWiring::boardStyleDue, &window, [&window] { window.endFullScreen(); });
    QObject::connect(&dialogs, &DialogWiring::boardStyleSet, &window, [&window] { window.showBoardStyle(); });
}
