#include "foundation/kryptobibliothek.h"

#include "foundation/bibliothek.h"

namespace {
TKryptoBibliothek g_krypto;
} // namespace

bool KryptoLaden(QString *fehler)
{
    static TEinmalGeladen einmal;
    return einmal.Laden([fehler] {
        TKryptoBibliothek k;
        if (!BibliothekLaden("libcrypto.so.3", "libcrypto",
                             {{"PKCS5_PBKDF2_HMAC", k.pbkdf2_hmac}, {"EVP_sha256", k.sha256},
                              {"RAND_bytes", k.rand_bytes}, {"CRYPTO_memcmp", k.memcmp}},
                             fehler))
            return false;
        g_krypto = k;   // stays loaded for the run
        return true;
    });
}

const TKryptoBibliothek &KryptoFunktionen() { return g_krypto; }
