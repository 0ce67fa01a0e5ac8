/*
 * Turns a password into a text that carries everything a later check needs, and checks passwords
 * against such texts. Both directions share one derivation: building feeds it a fresh random salt
 * and the fixed iteration count, checking feeds it the salt and count read from the stored text. A
 * failure of the crypto library gives an empty text when building and false when checking, so
 * callers must test for the empty text before storing it.
 */
#include "data/db/kennworthash.h"

#include "foundation/kryptobibliothek.h"

#include <QByteArray>
#include <QStringList>

namespace {

const QString kArt = QStringLiteral("pbkdf2-sha256");
// Applies to new hashes only; a check uses the count in the stored text, so raising this keeps
// older hashes valid.
constexpr int kIterationen = 100000;
constexpr int kSalzLaenge = 16;
constexpr int kHashLaenge = 32;

// An empty array means failure; a successful derivation has kHashLaenge bytes.
QByteArray ableiten(const QString &kennwort, const QByteArray &salz, int iterationen)
{
    if (!KryptoLaden())
        return QByteArray();
    const TKryptoBibliothek &k = KryptoFunktionen();
    const QByteArray pw = kennwort.toUtf8();
    QByteArray hash(kHashLaenge, '\0');
    if (k.pbkdf2_hmac(pw.constData(), static_cast<int>(pw.size()),
                      reinterpret_cast<const unsigned char *>(salz.constData()), static_cast<int>(salz.size()),
                      iterationen, k.sha256(), kHashLaenge, reinterpret_cast<unsigned char *>(hash.data())) != 1)
        return QByteArray();
    return hash;
}

} // namespace

QString KennwortHashBilden(const QString &kennwort)
{
    QByteArray salz(kSalzLaenge, '\0');
    if (!KryptoLaden() || KryptoFunktionen().rand_bytes(reinterpret_cast<unsigned char *>(salz.data()), kSalzLaenge) != 1)
        return QString();
    const QByteArray hash = ableiten(kennwort, salz, kIterationen);
    if (hash.isEmpty())
        return QString();
    return kArt + QLatin1Char('$') + QString::number(kIterationen) + QLatin1Char('$')
           + QString::fromLatin1(salz.toBase64()) + QLatin1Char('$') + QString::fromLatin1(hash.toBase64());
}

bool IstKennwortHash(const QString &gespeichert)
{
    const QStringList teile = gespeichert.split(QLatin1Char('$'));
    bool ok = false;
    // Tests the form only and decodes nothing. Base64 contains no "$", so a well-formed text
    // splits into exactly four parts.
    return teile.size() == 4 && teile[0] == kArt && teile[1].toInt(&ok) > 0 && ok && !teile[2].isEmpty()
           && !teile[3].isEmpty();
}

bool KennwortHashPruefen(const QString &kennwort, const QString &gespeichert)
{
    if (!IstKennwortHash(gespeichert))
        return false;
    const QStringList teile = gespeichert.split(QLatin1Char('$'));
    const int iterationen = teile[1].toInt();
    // The stored count sets the running time, so larger values are refused before deriving.
    if (iterationen > 10000000)
        return false;
    const QByteArray salz = QByteArray::fromBase64(teile[2].toLatin1());
    const QByteArray soll = QByteArray::fromBase64(teile[3].toLatin1());
    const QByteArray ist = ableiten(kennwort, salz, iterationen);
    // The size test keeps memcmp within both arrays, and the empty test keeps a failed derivation
    // from equalling an empty stored hash.
    return !ist.isEmpty() && ist.size() == soll.size()
           && KryptoFunktionen().memcmp(ist.constData(), soll.constData(), static_cast<size_t>(ist.size())) == 0;
}
