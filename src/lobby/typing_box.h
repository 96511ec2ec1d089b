#pragma once
// A box the user types one line into for the server (the typing box, a chat window's
// input box). Enter sends it; Tab moves on to the next control as in any one-line box,
// so the keyboard never stays trapped in it (a tab typed into it would only have
// reached the server as a blank).
#include <QPlainTextEdit>

inline void makeOneLineTypingBox(QPlainTextEdit& box)
{
    box.setTabChangesFocus(true);
}
