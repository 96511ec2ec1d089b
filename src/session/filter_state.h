#pragma once
#include <QString>

// The session flags that the output filter and the commands read and write, shared
// with the connection code and the lobby. One instance, owned with the other shared
// structs; the filter and the commands get a reference.
struct FilterState {
    bool isOnline = false;           // set when the server connection opens
    bool isAway = false;             // as the server last reported it
    bool isReady = false;            // as the server last reported it
    // Set at a match end when every match is to be saved. A match against a bot is saved
    // by the filter at once; for an online match the session saves the log right after
    // the end line and clears the flag.
    bool saveAutoFlag = false;
    QString initFileName;            // opponent part of the saved match's file name
    // "toggle ready " went out and the server has not answered yet; a second toggle
    // before the answer would flip the state back.
    bool readyToggleAwaited = false;
    bool notifyChecked = false;      // check mark of the "Toggle Notify" menu item
};
