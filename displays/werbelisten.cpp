/*
 * Stores advert lists and single advert pages in the club database and exports lists to the
 * folders of the display PCs. Lists are rows of WERBUNG in ZEILE order, pages single rows of
 * WERBETEXT, both keyed by ANZEIGEART and a shortened name. Saving replaces what was stored: the
 * old rows are deleted and the new ones inserted in one transaction. For the export,
 * WerbedateienKopieren creates the Daten folder, copies the media if wanted and then writes
 * Werbung.dat from the same rows.
 */
#include "displays/werbelisten.h"
#include "foundation/dateischreiben.h"

#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Loading, saving and deleting send names through here, so a name typed with blanks around it or
// longer than 30 characters leads to the same key each time.
QString listenname(const QString &name) { return name.trimmed().left(30); }

// A seconds field: a number up to four digits, else NULL.
QVariant sekunden(const QString &text)
{
    // "45" gives 45 and "0" gives 0, while "", "-3" and "12345" give a NULL of type int.
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n >= 0 && n <= 9999 ? QVariant(n) : QVariant(QMetaType::fromType<int>());
}

// The rows of one list or page; `tabelle` is WERBUNG or WERBETEXT.
void loeschen(QSqlQuery &q, const QString &tabelle, int art, const QString &name)
{
    // A table name cannot be bound as a parameter, so it is put into the text; the callers pass
    // fixed literals. The query belongs to the caller, which keeps the delete inside its
    // transaction.
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE ANZEIGEART = ? AND NAME = ?").arg(tabelle));
    q.addBindValue(art);
    q.addBindValue(name);
    SqlAusfuehren(q, QStringLiteral("Die Werbung konnte nicht gespeichert werden"));
}

// The distinct names of a kind.
QStringList namen(TDatenbank *db, const QString &tabelle, int art)
{
    QStringList l;
    QSqlQuery q(db->DBClubdaten.Db());
    q.prepare(QStringLiteral("SELECT DISTINCT NAME FROM %1 WHERE ANZEIGEART = ? ORDER BY NAME").arg(tabelle));
    q.addBindValue(art);
    // A failed query gives an empty list, which callers cannot tell from a kind without names.
    if (q.exec())
        while (q.next())
            l << q.value(0).toString();
    return l;
}

// The reverse of sekunden: NULL becomes an empty field again, not "0".
QString zahlText(const QVariant &v) { return v.isNull() ? QString() : QString::number(v.toInt()); }

} // namespace

QString TWerbezeile::Datei() const
{
    QString p = Pfad;
    // Stored paths may use backslashes, which QFileInfo splits only on Windows. After the
    // replacement "C:\Werbung\logo.jpg" gives "logo.jpg" on any system.
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFileInfo(p).fileName();
}

bool TWerbelisten::Vorhanden() const
{
    // The order matters: m_db may be null, and the table is looked up only on an open connection.
    return m_db && m_db->DBClubdaten.Verbunden() && m_db->TabelleVorhanden(QStringLiteral("WERBUNG"));
}

QStringList TWerbelisten::NamenLaden(int art) const
{
    return Vorhanden() ? namen(m_db, QStringLiteral("WERBUNG"), art) : QStringList();
}

QList<TWerbezeile> TWerbelisten::Laden(int art, const QString &name) const
{
    QList<TWerbezeile> l;
    const QString n = listenname(name);
    if (!Vorhanden() || n.isEmpty())
        return l;
    QSqlQuery q(m_db->DBClubdaten.Db());
    q.prepare(QStringLiteral("SELECT NAME, TEXT, WERBEZEIT, WERBEPAUSE, MODE FROM WERBUNG"
                             " WHERE ANZEIGEART = ? AND NAME = ? ORDER BY ZEILE"));
    q.addBindValue(art);
    q.addBindValue(n);
    if (!q.exec())
        return l;
    while (q.next()) {
        if (q.value(0).toString() != n)   // "=" of the database ignores trailing blanks
            continue;
        // NULL times become empty fields, a NULL mode becomes 0.
        l << TWerbezeile{q.value(1).toString(), zahlText(q.value(2)), zahlText(q.value(3)),
                         q.value(4).isNull() ? 0 : q.value(4).toInt()};
    }
    return l;
}

// Replaces the whole list. The rows are numbered from 0 in the order given, which Laden restores.
// An empty list just removes the stored one and still returns true; false stands only for a
// missing connection or table, or an empty name.
bool TWerbelisten::Speichern(int art, const QString &name, const QList<TWerbezeile> &zeilen)
{
    const QString n = listenname(name);
    if (!Vorhanden() || n.isEmpty())
        return false;
    InTransaktion(m_db->DBClubdaten, [&](QSqlQuery &q) {
        loeschen(q, QStringLiteral("WERBUNG"), art, n);
        for (int i = 0; i < zeilen.size(); ++i) {
            const TWerbezeile &z = zeilen[i];
            q.prepare(QStringLiteral("INSERT INTO WERBUNG (ANZEIGEART, NAME, ZEILE, TEXT, WERBEZEIT, WERBEPAUSE, MODE)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?)"));
            q.addBindValue(art);
            q.addBindValue(n);
            q.addBindValue(i);
            q.addBindValue(z.Pfad);
            q.addBindValue(sekunden(z.Werbezeit));
            q.addBindValue(sekunden(z.Werbepause));
            q.addBindValue(z.Mode);
            SqlAusfuehren(q, QStringLiteral("Die Werbeliste konnte nicht gespeichert werden"));
        }
    });
    return true;
}

bool TWerbelisten::Loeschen(int art, const QString &name)
{
    const QString n = listenname(name);
    if (!Vorhanden() || n.isEmpty())
        return false;
    InTransaktion(m_db->DBClubdaten, [&](QSqlQuery &q) { loeschen(q, QStringLiteral("WERBUNG"), art, n); });
    return true;
}

bool TWerbelisten::seitenBereit() const
{
    return m_db && m_db->DBClubdaten.Verbunden() && m_db->TabelleVorhanden(QStringLiteral("WERBETEXT"));
}

QStringList TWerbelisten::SeitenNamenLaden(int art) const
{
    return seitenBereit() ? namen(m_db, QStringLiteral("WERBETEXT"), art) : QStringList();
}

bool TWerbelisten::SeiteLaden(int art, const QString &name, TWerbeseite &seite) const
{
    const QString n = listenname(name);
    if (n.isEmpty() || !seitenBereit())
        return false;
    QSqlQuery q(m_db->DBClubdaten.Db());
    q.prepare(QStringLiteral("SELECT NAME, TEXT, WERBEZEIT FROM WERBETEXT WHERE ANZEIGEART = ? AND NAME = ?"));
    q.addBindValue(art);
    q.addBindValue(n);
    if (!q.exec())
        return false;
    while (q.next()) {
        // Same exact comparison as in Laden, which is why the rows are looped over instead of
        // taking the first. Without a match, seite stays untouched.
        if (q.value(0).toString() != n)
            continue;
        seite.Text = q.value(1).toString();
        seite.Werbezeit = q.value(2).isNull() ? 20 : q.value(2).toInt();
        return true;
    }
    return false;
}

bool TWerbelisten::SeiteSpeichern(int art, const QString &name, const TWerbeseite &seite)
{
    const QString n = listenname(name);
    if (n.isEmpty() || !seitenBereit())
        return false;
    InTransaktion(m_db->DBClubdaten, [&](QSqlQuery &q) {
        // Deleting first keeps one row per kind and name, and makes the same call serve new and
        // existing pages.
        loeschen(q, QStringLiteral("WERBETEXT"), art, n);
        q.prepare(QStringLiteral("INSERT INTO WERBETEXT (ANZEIGEART, NAME, WERBEZEIT, TEXT) VALUES (?, ?, ?, ?)"));
        q.addBindValue(art);
        q.addBindValue(n);
        q.addBindValue(seite.Werbezeit);
        q.addBindValue(seite.Text);
        SqlAusfuehren(q, QStringLiteral("Die Seite konnte nicht gespeichert werden"));
    });
    return true;
}

bool TWerbelisten::SeiteLoeschen(int art, const QString &name)
{
    const QString n = listenname(name);
    if (n.isEmpty() || !seitenBereit())
        return false;
    InTransaktion(m_db->DBClubdaten, [&](QSqlQuery &q) { loeschen(q, QStringLiteral("WERBETEXT"), art, n); });
    return true;
}

TWerbelisten &Werbelisten()
{
    static TWerbelisten l(nullptr);
    // Set up again from Datenbank on each call, so a database opened or closed since the last call
    // is noticed. Callers should fetch it anew rather than keep the reference.
    l = TWerbelisten(Datenbank);
    return l;
}

// One line per entry: prefix and file name, time, pause and mode, separated by "|". The folder of
// the path is dropped. Passing the times through sekunden and zahlText leaves invalid ones empty,
// for example "logo.jpg|10||0".
QStringList WerbedateiZeilen(const QList<TWerbezeile> &zeilen, const QString &praefix)
{
    QStringList l;
    for (const TWerbezeile &z : zeilen)
        l << praefix + z.Datei() + QLatin1Char('|') + zahlText(sekunden(z.Werbezeit)) + QLatin1Char('|') +
                 zahlText(sekunden(z.Werbepause)) + QLatin1Char('|') + QString::number(z.Mode);
    return l;
}

QString DatenordnerAnlegen(const QString &verzeichnis)
{
    if (verzeichnis.trimmed().isEmpty())
        return {};
    QDir d(verzeichnis);
    // mkpath also creates missing parent folders, so the given directory itself need not exist
    // yet. An empty result means that there is no usable folder.
    if (!d.exists(QStringLiteral("Daten")) && !d.mkpath(QStringLiteral("Daten")))
        return {};
    return d.exists(QStringLiteral("Daten")) ? d.filePath(QStringLiteral("Daten")) : QString();
}

void TKopierbericht::Fehlschlag(const QString &datei, const QString &pc, const QString &ordner)
{
    const QString wohin = ordner.trimmed().isEmpty() ? QStringLiteral("kein Ordner eingetragen") : QDir::toNativeSeparators(ordner);
    // The three values are inserted in one step, so a "%1" within a file name is not replaced by
    // mistake.
    m_zeilen << QStringLiteral("%1 → %2: %3").arg(datei, pc, wohin);
}

void TKopierbericht::Melden()
{
    if (m_zeilen.isEmpty())
        return;
    const QString text = m_zeilen.join(QLatin1Char('\n'));
    // Emptied before the notice is shown, so the next round of copying starts with a clean report.
    m_zeilen.clear();
    HinweisZeigen(QStringLiteral("Nicht alle Dateien konnten auf die Anzeige-PCs kopiert werden !"), text);
}

// The result covers only the Daten folder and Werbung.dat. A medium that cannot be copied is
// reported, in the given bericht or at once in a notice, and the remaining ones are still tried.
bool WerbedateienKopieren(const QString &verzeichnis, const QList<TWerbezeile> &zeilen, const QString &praefix,
                          bool mitMedien, TKopierbericht *bericht, const QString &pc)
{
    const QString daten = DatenordnerAnlegen(verzeichnis);
    if (daten.isEmpty())
        return false;
    if (mitMedien) {
        for (const TWerbezeile &z : zeilen) {
            QString quelle = z.Pfad;
            quelle.replace(QLatin1Char('\\'), QLatin1Char('/'));
            // Relative paths count from DatenDir, not from the working directory of the program.
            if (QFileInfo(quelle).isRelative() && !DatenDir.isEmpty())
                quelle = QDir(DatenDir).filePath(quelle);
            const QString ziel = QDir(daten).filePath(z.Datei());
            // An entry already lying in the target folder would otherwise be copied onto itself.
            if (QFileInfo(quelle).absoluteFilePath() == QFileInfo(ziel).absoluteFilePath())
                continue;
            if (DateiKopieren(quelle, ziel))
                continue;
            if (bericht)
                bericht->Fehlschlag(z.Datei(), pc, verzeichnis);
            else
                HinweisZeigen(QStringLiteral("Die Datei %1 konnte nicht kopiert werden !").arg(z.Datei()), quelle);
        }
    }
    QByteArray inhalt;
    // Written after the media, encoded as cp1252 with CR LF at the end of each line.
    for (const QString &zeile : WerbedateiZeilen(zeilen, praefix))
        inhalt += cp1252::encode(zeile) + "\r\n";
    return DateiSchreiben(QDir(daten).filePath(QStringLiteral("Werbung.dat")), inhalt);
}

bool DateiInOrdnerKopieren(const QString &datei, const QString &ordner)
{
    // The folder must already exist; unlike DatenordnerAnlegen, nothing is created here.
    if (ordner.trimmed().isEmpty() || !QFileInfo(ordner).isDir())
        return false;
    return DateiKopieren(datei, QDir(ordner).filePath(QFileInfo(datei).fileName()));
}
