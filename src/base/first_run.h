#pragma once
// The set-up of the data folder on the first start: its folders, the list files shipped
// with the program or left by the former application "Dravik", and that application's
// login.
#include "base/secret_store.h"
#include "base/settings_store.h"
#include <QString>

struct FirstRunResult {
    bool ran = false;     // the data folder was made and filled; its friends file wants converting
    QString notice;       // for the server pane, empty when there is nothing to tell
};

// documentsFolder is the user's documents folder; the data folder is its "brenvoke".
// An existing data folder means the set-up has run before: nothing is done. Any other
// failure ends the set-up where it is, without a message.
FirstRunResult firstRunSetup(const QString& documentsFolder, const QString& programFolder,
                             SettingsStore& settings, SecretStore& secrets);
