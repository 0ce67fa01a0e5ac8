/*
 * Parses the text of an update list line by line into a TUpdateListe. Each line is split into a
 * key and a value, and the key, compared without regard to case, decides which field or numbered
 * entry receives the value. Paths are converted to forward slashes on the way in, so later code
 * handles one form.
 */
#include "updater/updateliste.h"

#include "foundation/cp1252.h"
#include "foundation/helpers.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// "Delete12" -> 12 for the prefix "delete"; 0 when the key is not such an entry.
int eintragNummer(const QString &schluessel, const QString &praefix)
{
    // The whole rest of the key must be a number: "Copy7" gives 7, while "Copy7SHA256" and
    // "Copy51" give 0. The callers' conditions rely on 0 meaning no match.
    if (!schluessel.startsWith(praefix, Qt::CaseInsensitive))
        return 0;
    bool ok = false;
    const int n = schluessel.mid(praefix.size()).toInt(&ok);
    return ok && n >= 1 && n <= 50 ? n : 0;
}

QString pfadVonWindows(QString pfad)
{
    return pfad.replace(QLatin1Char('\\'), QLatin1Char('/')).trimmed();
}

} // namespace

TUpdateListe UpdatelisteLesen(const QString &text)
{
    TUpdateListe l;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (QString zeile : zeilen) {
        if (zeile.endsWith(QLatin1Char('\r')))
            zeile.chop(1);
        zeile.truncate(255);
        if (zeile.startsWith(QLatin1Char('[')))
            continue;
        qsizetype ende = 0;
        // The key ends at the first space or equals sign, and the whole run of both is then
        // skipped. "Version = 1.2.3" and "Version=1.2.3" thus give the same key and value.
        while (ende < zeile.size() && zeile[ende] != QLatin1Char(' ') && zeile[ende] != QLatin1Char('='))
            ++ende;
        const QString schluessel = zeile.left(ende);
        qsizetype wert = ende;
        while (wert < zeile.size() && (zeile[wert] == QLatin1Char(' ') || zeile[wert] == QLatin1Char('=')))
            ++wert;
        const QString w = zeile.mid(wert);
        // Covers blank lines and also those that begin with a space or an equals sign.
        if (schluessel.isEmpty())
            continue;
        if (schluessel.compare(QStringLiteral("Update"), Qt::CaseInsensitive) == 0)
            l.Update = w;
        else if (schluessel.compare(QStringLiteral("Programm"), Qt::CaseInsensitive) == 0)
            l.Programm = w.trimmed();
        else if (schluessel.compare(QStringLiteral("ProgrammName"), Qt::CaseInsensitive) == 0)
            l.ProgrammName = w.trimmed();
        else if (schluessel.compare(QStringLiteral("Version"), Qt::CaseInsensitive) == 0)
            l.Version = w.trimmed().left(20);
        else if (schluessel.endsWith(QStringLiteral("SHA256"), Qt::CaseInsensitive)
                 && eintragNummer(schluessel.chopped(6), QStringLiteral("Copy")))
            l.Kopieren[eintragNummer(schluessel.chopped(6), QStringLiteral("Copy"))].Sha256 = w.trimmed().toLower();
        else if (const int n = eintragNummer(schluessel, QStringLiteral("Delete"))) {
            // When a number is repeated, the later line replaces the earlier path.
            l.Loeschen[n] = pfadVonWindows(w);
            ++l.LoeschAnzahl;
        } else if (const int m = eintragNummer(schluessel, QStringLiteral("Copy"))) {
            // The first comma separates source and target: "neu\a.dll,bin\a.dll" gives "neu/a.dll"
            // and "bin/a.dll". Further commas belong to the target, so a source name cannot
            // contain one.
            const qsizetype komma = w.indexOf(QLatin1Char(','));
            // The entry is created on first access and only its paths are set, so the checksum
            // line may stand before or after the copy line.
            TKopierEintrag &e = l.Kopieren[m];
            e.Quelle = pfadVonWindows(komma < 0 ? w : w.left(komma));
            e.Ziel = komma < 0 ? QString() : pfadVonWindows(w.mid(komma + 1));
            ++l.KopierAnzahl;
        }
    }
    return l;
}

TUpdateListe UpdatelisteLaden(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return UpdatelisteLesen(cp1252::decodeUtf8OrCp1252(f.readAll()));
}
