#pragma once
#include <QString>

// The outcome of one keyring operation. A failure is a value, never an exception, and
// there is no clear-text fallback: where no keyring answers, the password is simply
// not remembered.
struct SecretResult {
    enum class Status {
        Ok,
        NotFound,      // nothing stored for that user (a read or a remove)
        NotAvailable,  // no keyring answered, or it refused
    };
    Status status = Status::NotAvailable;
    QString value;   // the password read; empty otherwise
    QString error;   // what went wrong, for the server pane; empty on success

    bool ok() const { return status == Status::Ok; }
    static SecretResult success(const QString& value = QString()) { return {Status::Ok, value, {}}; }
    static SecretResult notFound() { return {Status::NotFound, {}, {}}; }
    static SecretResult notAvailable(const QString& error) { return {Status::NotAvailable, {}, error}; }
};

// The user's password for the game server, kept by user name in the desktop keyring.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    virtual SecretResult storePassword(const QString& userName, const QString& password) = 0;
    virtual SecretResult readPassword(const QString& userName) = 0;
    virtual SecretResult removePassword(const QString& userName) = 0;
};
