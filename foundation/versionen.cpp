/*
 * Orders dotted version texts part by part as numbers, and computes the SHA-256 of a file.
 */
#include "foundation/versionen.h"

#include "foundation/helpers.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace {

int versionsteil(const QStringList &teile, int i)
{
    return i < teile.size() ? ZiffernNachZahl(teile.at(i)) : 0;
}

} // namespace

int VersionVergleichen(const QString &a, const QString &b)
{
    const QStringList ta = a.left(20).split(QLatin1Char('.'));
    const QStringList tb = b.left(20).split(QLatin1Char('.'));
    // The first differing part decides: "1.10.2" is newer than "1.9.5" because 10 > 9, although as
    // text it would sort before it.
    for (int i = 0; i < 3; ++i) {
        const int x = a.isEmpty() ? 0 : versionsteil(ta, i);
        const int y = b.isEmpty() ? 0 : versionsteil(tb, i);
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

QString DateiSha256(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash h(QCryptographicHash::Sha256);
    // Reads to the end of the file; a read error gives the empty text instead of the hash of a
    // part.
    if (!h.addData(&f))
        return {};
    return QString::fromLatin1(h.result().toHex());
}
