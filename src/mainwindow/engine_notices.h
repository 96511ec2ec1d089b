#pragma once
// What the player sees while the engine keeps him waiting: the status line says that
// the engine thinks, or that it stopped answering and is restarted (which the server
// pane keeps too), and shows the game's own status again once the request is over.
// It announces what the status line shows, and the labels draw it: the notice is only
// drawn over the status line, the game's status stays the game's, so its blink never
// takes the notice up.
#include "engine/gnubg_process.h"
#include <QObject>
#include <QString>

class ServerPaneUi;

class EngineNotices : public QObject {
    Q_OBJECT
public:
    explicit EngineNotices(ServerPaneUi& pane) : pane_(pane) {}
    void show(const EngineNotice& notice);

signals:
    // The status line shows this notice.
    void noticeShown(const QString& text);
    // The waiting is over: the status line shows the game's own status again.
    void noticeOver();

private:
    ServerPaneUi& pane_;
    bool restarting_ = false;   // the restart's notice stands; the thinking does not replace it
};
