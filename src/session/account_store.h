#pragma once
// Where a new or imported account is kept: the name and the remember flag in the
// settings store, the password in the keyring only, never in the settings file.
#include <QString>

struct Settings;
class SettingsStore;
class SecretStore;

// The new account becomes the remembered login. False when the keyring refused the
// password (the name is remembered all the same).
bool saveNewAccount(Settings& settings, SettingsStore& store, SecretStore& keyring, const QString& user,
                    const QString& password);

// A login remembered under the former application name becomes the current one; a
// password found there moves into the keyring and leaves the old settings. Nothing
// happens without an old user name. False when a found password could not be stored.
bool importOldLoginSettings(SettingsStore& store, SecretStore& keyring);
