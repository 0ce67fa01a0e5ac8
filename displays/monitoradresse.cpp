/*
 * Reads and writes the address rows of the display PCs in the database and exports them to
 * Varlink.inf. The database methods first ask Vorhanden, so without a connection or table reads
 * come back empty and writes return false. A row is identified by kind and number together. The
 * export reads field by field through FeldLesen and turns port texts into numbers with
 * MonitoradressePort.
 */
#include "displays/monitoradresse.h"

#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>

namespace {

const QString tabelle = QStringLiteral("MONITORADRESSE");

// A column name cannot be bound as a parameter and is put into the SQL text, so only the three
// listed names pass. "port" becomes "PORT"; "MONITOR" gives an empty string, which makes FeldLesen
// return early.
QString spalteGeprueft(const QString &spalte)
{
    const QString s = spalte.toUpper();
    for (const char *erlaubt : {"VERZEICHNIS", "ADRESSE", "PORT"})
        if (s == QLatin1String(erlaubt))
            return s;
    return {};
}

} // namespace

bool TMonitoradressen::Vorhanden() const
{
    // The order matters: the pointer is tested before it is used, and the table is looked up only
    // on an open connection.
    return m_db && m_db->DBClub.Verbunden() && m_db->TabelleVorhanden(tabelle);
}

QString TMonitoradressen::FeldLesen(int art, int nummer, const QString &spalte) const
{
    const QString s = spalteGeprueft(spalte);
    if (s.isEmpty() || !Vorhanden())
        return {};
    QSqlQuery q(m_db->DBClub.Db());
    q.prepare(QStringLiteral("SELECT %1 FROM MONITORADRESSE WHERE ANZEIGEART = ? AND MONITOR = ?").arg(s));
    q.addBindValue(art);
    q.addBindValue(nummer);
    if (!q.exec() || !q.next())
        return {};
    return q.value(0).toString();
}

bool TMonitoradressen::EintragVorhanden(int art, int nummer) const
{
    if (!Vorhanden())
        return false;
    QSqlQuery q(m_db->DBClub.Db());
    q.prepare(QStringLiteral("SELECT 1 FROM MONITORADRESSE WHERE ANZEIGEART = ? AND MONITOR = ?"));
    q.addBindValue(art);
    q.addBindValue(nummer);
    return q.exec() && q.next();
}

QList<TMonitoradresseZeile> TMonitoradressen::EintraegeLaden(int art) const
{
    QList<TMonitoradresseZeile> l;
    if (!Vorhanden())
        return l;
    QSqlQuery q(m_db->DBClub.Db());
    q.prepare(QStringLiteral("SELECT MONITOR, VERZEICHNIS, ADRESSE, PORT FROM MONITORADRESSE"
                             " WHERE ANZEIGEART = ? ORDER BY MONITOR"));
    q.addBindValue(art);
    if (!q.exec())
        return l;
    while (q.next())
        l << TMonitoradresseZeile{q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                                  q.value(3).toString()};
    return l;
}

bool TMonitoradressen::EintragSpeichern(int art, const TMonitoradresseZeile &z)
{
    if (!Vorhanden())
        return false;
    InTransaktion(m_db->DBClub, [&](QSqlQuery &q) {
        // MATCHING names the key, so an existing row with the same kind and number is overwritten
        // and no second one is added.
        q.prepare(QStringLiteral("UPDATE OR INSERT INTO MONITORADRESSE (ANZEIGEART, MONITOR, VERZEICHNIS, ADRESSE, PORT)"
                                 " VALUES (?, ?, ?, ?, ?) MATCHING (ANZEIGEART, MONITOR)"));
        q.addBindValue(art);
        q.addBindValue(z.Nummer);
        // a text longer than its column is refused by the statement's check, never cut
        q.addBindValue(z.Verzeichnis);
        q.addBindValue(z.Adresse);
        q.addBindValue(z.Port);
        SqlAusfuehren(q, QStringLiteral("Die Monitoradresse konnte nicht gespeichert werden"));
    });
    return true;
}

bool TMonitoradressen::EintragLoeschen(int art, int nummer)
{
    if (!Vorhanden())
        return false;
    InTransaktion(m_db->DBClub, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("DELETE FROM MONITORADRESSE WHERE ANZEIGEART = ? AND MONITOR = ?"));
        q.addBindValue(art);
        q.addBindValue(nummer);
        SqlAusfuehren(q, QStringLiteral("Die Monitoradresse konnte nicht gelöscht werden"));
    });
    // Also true when no row matched; false only means that the table could not be reached.
    return true;
}

bool TMonitoradressen::VarlinkInfSchreiben(const QString &pfad, int bahnen) const
{
    IniFile ini(pfad);
    auto schreiben = [&](int art, const QString &wort, int n) {
        // The word is both section and key prefix, giving for example Anzeige3Port in section
        // Anzeige. A number without a row is written too, with empty folder and address and port
        // 8888, which replaces the entries of a deleted row.
        const QString schluessel = wort + QString::number(n);
        ini.writeString(wort, schluessel + QStringLiteral("Verzeichnis"),
                        FeldLesen(art, n, QStringLiteral("VERZEICHNIS")));
        ini.writeString(wort, schluessel + QStringLiteral("Adresse"), FeldLesen(art, n, QStringLiteral("ADRESSE")));
        ini.writeInt(wort, schluessel + QStringLiteral("Port"),
                     MonitoradressePort(FeldLesen(art, n, QStringLiteral("PORT"))));
    };
    for (int n = 1; n <= 4; ++n)
        schreiben(AnzeigeartDisplay, QStringLiteral("Anzeige"), n);
    // 20 lanes write monitors 1 to 16; zero or a negative count writes none.
    for (int n = 1; n <= std::clamp(bahnen, 0, 16); ++n)
        schreiben(AnzeigeartMonitor, QStringLiteral("Monitor"), n);
    return ini.saveAs(pfad);
}

TMonitoradressen &Monitoradressen()
{
    static TMonitoradressen buch(nullptr);
    // Renewed on each call, so that the book follows the current Datenbank pointer. All callers
    // share this one object.
    buch = TMonitoradressen(Datenbank);
    return buch;
}

int MonitoradressePort(const QString &text)
{
    bool ok = false;
    const int p = text.trimmed().toInt(&ok);
    // " 9000 " gives 9000, while "0", "70000" and "abc" give 8888.
    return ok && p > 0 && p <= 65535 ? p : MonitoradresseStandardport;
}

QString VarlinkInfPfad()
{
    const QString ordner = !Einstellungsdatei.isEmpty() ? QFileInfo(Einstellungsdatei).absolutePath()
                                                        : Datenordner;
    return QDir(ordner).filePath(QStringLiteral("Varlink.inf"));
}
