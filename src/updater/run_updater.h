#pragma once
#include "updater/upgrade.h"

class QApplication;

// The updater program: the maker's site and key are compiled in and the program folder
// is the updater's own; nothing is read from the environment. Returns the process's
// exit code.
int runUpdate(QApplication& app);

// The version this updater was built as, with the client it came with.
QString updaterVersion();

// One update with the given setup: 0 updated, 1 failed, 2 the site could not be reached.
int runUpdater(QApplication& app, UpgradeSetup setup, UpgradeParts parts);
