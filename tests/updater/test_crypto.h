#pragma once
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>

// Keys made afresh for each test run through OpenSSL: an Ed25519 pair that signs
// manifests, and a self-signed certificate for 127.0.0.1 that the test site serves.
class SigningKey {
public:
    SigningKey();
    ~SigningKey();
    SigningKey(const SigningKey&) = delete;
    SigningKey& operator=(const SigningKey&) = delete;

    QByteArray publicKey() const;  // 32 raw bytes
    QByteArray sign(const QByteArray& message) const;  // 64 raw bytes

private:
    struct evp_pkey_st* key_;
};

struct SiteCertificate {
    QSslCertificate certificate;
    QSslKey privateKey;
    QByteArray certificatePem;
};
SiteCertificate makeSiteCertificate();
