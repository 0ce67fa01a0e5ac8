#pragma once
// libcrypto, loaded at the first password hash or random token: the program's start does not map
// it. The types and declarations come from its headers.
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QString>

struct TKryptoBibliothek {
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2_hmac;
    decltype(&EVP_sha256) sha256;
    decltype(&RAND_bytes) rand_bytes;
    decltype(&CRYPTO_memcmp) memcmp;
};

// Loads the library once; false with the reason in `fehler` when that fails (a failure is not
// remembered, the next call tries again).
bool KryptoLaden(QString *fehler = nullptr);
// The functions; only after `KryptoLaden` succeeded.
const TKryptoBibliothek &KryptoFunktionen();
