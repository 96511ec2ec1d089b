#pragma once
// The server pane: where the server's lines, the commentary of offline games and the
// errors of every subsystem are shown, in the server text style, with a check box that
// holds new text back while the user reads.
#include "base/font_setting.h"
#include "mainwindow/server_pane_text.h"
#include "base/server_pane_ui.h"
#include <QObject>

class QCheckBox;
class QPlainTextEdit;
class QWidget;

class ServerPane : public QObject, public ServerPaneUi {
    Q_OBJECT
public:
    // The text box and the check box go where the window's layout wants them.
    ServerPane(QWidget* textParent, QWidget* holdBoxParent);

    void showTerminal(const QString& text) override;
    // Empties the pane; text held back survives.
    void clear();
    void setServerStyle(const FontSetting& style);

    QPlainTextEdit* textBox() const { return txtTerminal_; }
    QCheckBox* holdBox() const { return ckAutoScroll_; }
    const ServerPaneText& content() const { return content_; }

private:
    void scrollToEnd();

    QPlainTextEdit* txtTerminal_;
    QCheckBox* ckAutoScroll_;
    ServerPaneText content_;
};
