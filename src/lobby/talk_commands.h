#pragma once
// What the player commands ask of the talk panes: the popup menu's Chat opens a private
// chat window, its "message" starts a server command in the typing box for the user to
// finish.
#include <QString>

class TalkCommands {
public:
    virtual ~TalkCommands() = default;
    // Opens the private chat window captioned partner, or shows the one already open,
    // without taking the focus from the board.
    virtual void openChat(const QString& partner) = 0;
    // Puts a server command into the typing box and gives the box the focus, so the
    // user finishes the line there; it goes out as that command, never as a shout.
    virtual void putCommandInTypingBox(const QString& text) = 0;
};
