#pragma once
// The away-message dialog: the user types a short text and the server is told that the
// user is away ("away T ") or, when the server already has the user away, back.
#include <QDialog>
#include <functional>

class QComboBox;

// The game server as the dialog uses it.
struct AwayServer {
    std::function<bool()> isOnline;
    std::function<void(const QString& line)> sendLine;   // sent with CR LF while connected
    std::function<bool()> isAway;                        // as the server last reported
};

class AwayDialog : public QDialog {
    Q_OBJECT
public:
    explicit AwayDialog(AwayServer server, QWidget* parent = nullptr);

    // The line Ok sends for this text: typed or pasted line ends and other control
    // characters become blanks, so it goes out as one line.
    static QString awayLine(const QString& text, bool away);

private:
    void sendAndClose();

    AwayServer server_;
    QComboBox* text_ = nullptr;
};
