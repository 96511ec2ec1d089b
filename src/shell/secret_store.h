#pragma once
#include <QString>
#include <optional>

// Where the user's password is kept: the desktop keyring. It is never written to the
// settings file or a log. When no keyring answers, available() is false and nothing
// is remembered.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual bool available() = 0;
    // True when the keyring took the password.
    virtual bool store(const QString& user, const QString& password) = 0;
    virtual std::optional<QString> read(const QString& user) = 0;
    // True when nothing is stored for the user afterwards.
    virtual bool remove(const QString& user) = 0;
};
