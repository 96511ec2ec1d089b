#pragma once
// Where a new or imported account is kept: the name and the remember flag in the
// settings store, the password in the keyring only, never in the settings file.
#include <QString>

struct Settings;

class AccountStore {
public:
    virtual ~AccountStore() = default;
    virtual QString value(const QString& application, const QString& key,
                          const QString& defaultValue = QString()) const = 0;
    virtual void setValue(const QString& application, const QString& key, const QString& value) = 0;
    // True when the keyring took the password.
    virtual bool storePassword(const QString& user, const QString& password) = 0;
};

// The new account becomes the remembered login. False when the keyring refused the
// password (the name is remembered all the same).
bool saveNewAccount(Settings& settings, AccountStore& store, const QString& user, const QString& password);

// A login remembered under the former application name becomes the current one; a
// password found there moves into the keyring and leaves the old settings. Nothing
// happens without an old user name. False when a found password could not be stored.
bool importOldLoginSettings(AccountStore& store);
