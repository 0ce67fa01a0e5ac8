/*
 * Reads listing lines as plain text: Ordner keeps those IstOrdner accepts and cuts out their
 * names, so "." and ".." stay out.
 */
#include "comms/web/ftpliste.h"

bool TFtpListe::IstOrdner(const QString &zeile)
{
    return zeile.startsWith(QLatin1Char('d')) || zeile.contains(QStringLiteral("<DIR>"));
}

QString TFtpListe::Name(const QString &zeile) { return zeile.mid(zeile.lastIndexOf(QLatin1Char(' ')) + 1); }

QStringList TFtpListe::Ordner() const
{
    QStringList l;
    for (const QString &z : Zeilen)
        if (IstOrdner(z) && !Name(z).endsWith(QLatin1Char('.')))
            l << Name(z);
    return l;
}
