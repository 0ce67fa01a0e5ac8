/*
 * Loads libcrypto on demand and keeps its function addresses in one table for the run; callers run
 * KryptoLaden first and then take the table from KryptoFunktionen.
 */
#include "foundation/kryptobibliothek.h"

#include "foundation/bibliothek.h"

namespace {
TKryptoBibliothek g_krypto;
} // namespace

bool KryptoLaden(QString *fehler)
{
    static TEinmalGeladen einmal;
    return einmal.Laden([fehler] {
        // Filled locally and copied after success, so a failed attempt leaves g_krypto as it was.
        TKryptoBibliothek k;
        if (!BibliothekLaden("libcrypto.so.3", "libcrypto",
                             {{"PKCS5_PBKDF2_HMAC", k.pbkdf2_hmac}, {"EVP_sha256", k.sha256},
                              {"RAND_bytes", k.rand_bytes}, {"CRYPTO_memcmp", k.memcmp},
                              {"EVP_PKEY_new_raw_public_key", k.pkey_raw_public}, {"EVP_PKEY_free", k.pkey_free},
                              {"EVP_MD_CTX_new", k.md_ctx_new}, {"EVP_MD_CTX_free", k.md_ctx_free},
                              {"EVP_DigestVerifyInit", k.verify_init}, {"EVP_DigestVerify", k.verify}},
                             fehler))
            return false;
        g_krypto = k;   // stays loaded for the run
        return true;
    });
}

// Before a successful load the pointers in this table are null.
const TKryptoBibliothek &KryptoFunktionen() { return g_krypto; }
