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
    decltype(&EVP_PKEY_new_raw_public_key) pkey_raw_public;
    decltype(&EVP_PKEY_free) pkey_free;
    decltype(&EVP_MD_CTX_new) md_ctx_new;
    decltype(&EVP_MD_CTX_free) md_ctx_free;
    decltype(&EVP_DigestVerifyInit) verify_init;
    decltype(&EVP_DigestVerify) verify;
};

// Loads the library once; false with the reason in `fehler` when that fails (a failure is not
// remembered, the next call tries again).
bool KryptoLaden(QString *fehler = nullptr);
// The functions; only after `KryptoLaden` succeeded.
const TKryptoBibliothek &KryptoFunktionen();
