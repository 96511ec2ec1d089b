#pragma once
#include "base/secret_store.h"
#include <QMap>

// A keyring held in memory, for tests; it can play a desktop without any keyring.
class MemorySecretStore : public SecretStore {
public:
    SecretResult storePassword(const QString& userName, const QString& password) override;
    SecretResult readPassword(const QString& userName) override;
    SecretResult removePassword(const QString& userName) override;

    void setAvailable(bool available) { available_ = available; }
    const QMap<QString, QString>& passwords() const { return passwords_; }

private:
    bool available_ = true;
    QMap<QString, QString> passwords_;
};
