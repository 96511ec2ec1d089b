#pragma once
// What the server pane holds: its text, kept short, and the text held back while the
// user has ticked "Disable Auto Scroll", so the pane does not scroll under the eyes.
// Line ends are CR LF, as received.
#include <QString>

class ServerPaneText {
public:
    static constexpr qsizetype limit = 20000;

    enum class Change {
        None,      // the pane shows what it showed
        Appended,  // the pane shows its old text followed by appended
        Replaced,  // the pane shows text() anew (trimmed or held text put back)
    };
    struct Update {
        Change change = Change::None;
        QString appended;
        bool untickHold = false;  // the held text grew past the limit: let it show again
        bool shown = false;       // the new text went into the pane
    };

    // Adds a text; holding is the state of the check box. A text without a word (only
    // blanks, ">" and line breaks) shows nothing and holds nothing.
    Update show(const QString& text, bool holding);
    // Empties the pane; text held back survives.
    void clear() { pane_.clear(); }

    const QString& text() const { return pane_; }
    const QString& held() const { return held_; }

private:
    QString pane_;
    QString held_;
};
