#pragma once
// The server pane: where the server's lines, the commentary of offline games and the
// errors of every subsystem are shown, in the server text style, with a check box that
// holds new text back while the user reads.
#include "base/font_setting.h"
#include "mainwindow/server_pane_text.h"
#include "base/server_pane_ui.h"
#include <QObject>
#include <memory>

class QCheckBox;
class QPlainTextEdit;
class QWidget;

class ServerPane : public QObject, public ServerPaneUi {
    Q_OBJECT
public:
    // Made before the rooms that write to it; the main window places the text box and
    // the check box where its layout wants them and gives them back when it goes.
    explicit ServerPane(const FontSetting& style);
    ~ServerPane() override;

    void showTerminal(const QString& text) override;
    // Empties the pane; text held back survives.
    void clear();
    void setServerStyle(const FontSetting& style);

    QPlainTextEdit* textBox() const { return txtTerminal_.get(); }
    QCheckBox* holdBox() const { return ckAutoScroll_.get(); }
    const ServerPaneText& content() const { return content_; }

private:
    void scrollToEnd();

    std::unique_ptr<QPlainTextEdit> txtTerminal_;
    std::unique_ptr<QCheckBox> ckAutoScroll_;
    ServerPaneText content_;
};
