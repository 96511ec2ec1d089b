#pragma once
class QApplication;

// Runs the program: the main window over the platform's settings file, keyring and
// message boxes. Returns the process's exit code.
//
// With BRENVOKE_QUIT_WHEN_SHOWN set, the program prints "shown" on standard output at
// its first turn of the event loop after its window is shown and then exits the usual
// way (the start-up benchmark), without the update check and the exit dialog, which
// reach the maker's site.
int runBrenvoke(QApplication& app);
