#pragma once
#include <QString>

// The user's runtime folder (XDG_RUNTIME_DIR), where the running client keeps its lock
// file for the updater to wait on. Empty when the system has none.
QString runtimeFolder();
