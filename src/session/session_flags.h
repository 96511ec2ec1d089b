#pragma once
// The state of the server session that several subsystems read and write: one
// instance, owned with the other shared structs; each subsystem gets a reference.
// It extends the flags the output filter and the commands work on (isOnline, isAway,
// isReady, ...), so there is one online flag for everyone.
#include "session/filter_state.h"

#include <QString>

struct SessionFlags : FilterState {
    // The user really meant the Disconnect/Connect/Exit button: a mouse press on it,
    // the menu item, or a confirmed question.
    bool isExitClicked = false;
    // True until the first "** Last login:" line of the run.
    bool firstPass = true;
    // True until the server's own-information line of a connection; starts the clock.
    bool initOutput = true;
    bool isGame = false;
    // While the line cutter hands on a line: text of later lines has arrived (the rest
    // of the chunk, or chunks queued behind it).
    bool laterLinesWaiting = false;

    // The user name and password of the session. The password lives in memory only.
    QString theusername;
    QString thepassword;
    // The last player who talked to the user privately.
    QString whoSays;

    // Once per run: the connect music, the who queries after the first who list, the
    // "Welcome ..." status.
    bool welcomeSoundPlayed = false;
    bool whoQueriesSent = false;
    bool welcomeShown = false;
};
