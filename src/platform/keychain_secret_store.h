#pragma once
#include "base/secret_store.h"

namespace QKeychain { class Job; }

// Passwords in the desktop keyring (the Secret Service, KWallet, ...) through QtKeychain,
// under the service "brenvoke". Each call waits for the keyring in a nested event loop
// that ignores user input, at most the time-out; a keyring that does not answer in time
// counts as not available.
class KeychainSecretStore : public SecretStore {
public:
    static constexpr int kDefaultTimeoutMs = 20000;
    explicit KeychainSecretStore(int timeoutMs = kDefaultTimeoutMs);

    SecretResult storePassword(const QString& userName, const QString& password) override;
    SecretResult readPassword(const QString& userName) override;
    SecretResult removePassword(const QString& userName) override;

private:
    SecretResult run(QKeychain::Job* job);
    int timeoutMs_;
};
