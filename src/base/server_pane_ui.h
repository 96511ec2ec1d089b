#pragma once
#include <QString>

// Where every subsystem sends its output and errors: the server pane.
class ServerPaneUi {
public:
    virtual ~ServerPaneUi() = default;
    virtual void showTerminal(const QString& text) = 0;
};
