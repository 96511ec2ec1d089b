#pragma once
#include <QByteArrayView>

// True when the signature is the Ed25519 signature of the message under the public key
// (32 raw bytes); false for a key or signature of the wrong size or any other fault.
bool verifyEd25519(QByteArrayView publicKey, QByteArrayView message, QByteArrayView signature);
