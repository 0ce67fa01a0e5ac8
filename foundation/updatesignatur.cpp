/*
 * Verifies the Ed25519 signature of an update list with crypto functions that are loaded at run
 * time. Signature and key are decoded and measured first, then the library is loaded, and only
 * then are the exact bytes of the list checked. A failure returns false with a German reason in
 * `fehler`; success leaves `fehler` untouched.
 */
#include "foundation/updatesignatur.h"

#include "foundation/kryptobibliothek.h"

#include <memory>

namespace {
// the public half of the key `scripts/signieren` signs with
constexpr char ReleaseSchluessel[] = "weBmrPMok6LLgz7jdPNYvN6DysaTZZwM31Zp3eKX92w=";
} // namespace

QByteArray UpdateSchluessel()
{
    const QByteArray anderer = qgetenv("VARNIX_UPDATESCHLUESSEL").trimmed();
    return QByteArray::fromBase64(anderer.isEmpty() ? QByteArray(ReleaseSchluessel) : anderer);
}

bool UpdatelisteSigniert(const QByteArray &liste, const QByteArray &signatur, QString &fehler)
{
    const QString falsch = QStringLiteral("Die Updateliste ist nicht signiert oder ihre Signatur stimmt nicht.");
    // Strict decoding turns a text with a foreign character into an empty array, which the size
    // check below refuses. The trim is needed because a trailing line break would count as such a
    // character.
    const QByteArray sig = QByteArray::fromBase64(signatur.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray schluessel = UpdateSchluessel();
    if (sig.size() != 64 || schluessel.size() != 32) {
        fehler = falsch;
        return false;
    }
    QString grund;
    if (!KryptoLaden(&grund)) {
        fehler = grund;
        return false;
    }
    const TKryptoBibliothek &k = KryptoFunktionen();
    std::unique_ptr<EVP_PKEY, decltype(k.pkey_free)> pkey(
        k.pkey_raw_public(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(schluessel.constData()), 32),
        k.pkey_free);
    std::unique_ptr<EVP_MD_CTX, decltype(k.md_ctx_free)> ctx(k.md_ctx_new(), k.md_ctx_free);
    // The order of the && terms keeps null handles out of the calls. Comparing with 1 matters
    // because OpenSSL may report errors as negative values, which would pass as true.
    const bool gut = pkey && ctx && k.verify_init(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) == 1
                     && k.verify(ctx.get(), reinterpret_cast<const unsigned char *>(sig.constData()), 64,
                                 reinterpret_cast<const unsigned char *>(liste.constData()), static_cast<size_t>(liste.size()))
                            == 1;
    if (!gut)
        fehler = falsch;
    return gut;
}

QString UpdateserverOhneHttpsText()
{
    return QStringLiteral("Der Updateserver wird nur über https erreicht.");
}
