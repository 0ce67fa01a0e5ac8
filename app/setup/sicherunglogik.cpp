/*
 * Backs up and restores the Firebird databases through a server service. A choice first becomes a
 * list of database and backup file pairs, which the runs work through one by one. Sichern and
 * Wiederherstellen write to a ".neu" name and then swap the file in, so a pair that fails keeps
 * its old target and the next pair still gets its turn. Database errors end up as messages in the
 * result instead of leaving as exceptions. The runs do not ask Sperrgrund themselves: the caller
 * has to do so first.
 */
#include "app/setup/sicherunglogik.h"

#include "foundation/dateischreiben.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "platform/firebird/firebird.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

bool TProgrammArbeitsstand::SlotOderFensterOffen() const
{
    // Slots count from 1, so entry 0 is not looked at.
    for (int n = 1; n <= AnzahlSlots; ++n)
        if (WettkBelegt[n] != 0)
            return true;
    return OffeneFenster != 0;
}

TSicherung::TSicherung(TDatenbank &db, const TArbeitsstand &stand) : m_db(db), m_stand(stand) {}

QString TSicherung::datenbankPfad(const QString &relativ) const
{
    return QDir(m_db.Einstellungen().Datenbankpfad).filePath(relativ);
}

// One notice at a time: open work is named before a missing database path.
QString TSicherung::Sperrgrund() const
{
    if (m_stand.SlotOderFensterOffen())
        return QStringLiteral("Bitte zuerst alle Wettkämpfe und Fenster schließen !");
    if (m_db.Einstellungen().Datenbankpfad.isEmpty())
        return QStringLiteral("Es ist kein Datenbankpfad eingestellt !");
    return QString();
}

// The global database comes first, then the clubs in the order of their number. Number "001" gives
// "Club001/Clubdaten.gdb" and "Club001/Clubdaten.fbk". DBClub has to be connected for the club
// part; without table CLUB, or when the select fails, no club pairs are added.
QList<TSicherungPaar> TSicherung::Paare(const TSicherungAuswahl &a)
{
    QList<TSicherungPaar> p;
    if (a.Alles || a.Clubdaten)
        p << TSicherungPaar{QStringLiteral("Club.gdb"), QStringLiteral("Club.fbk"), QString()};
    if ((a.Alles || a.Wettkampfdaten) && m_db.TabelleVorhanden(QStringLiteral("CLUB"))) {
        QSqlQuery q(m_db.DBClub.Db());
        if (q.exec(QStringLiteral("SELECT NUMMER FROM CLUB ORDER BY NUMMER")))
            while (q.next()) {
                const QString n = q.value(0).toString().trimmed();
                // a club number names a folder: only plain numbers and letters
                if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1String("..")))
                    continue;
                const QString ordner = QStringLiteral("Club") + n;
                p << TSicherungPaar{ordner + QStringLiteral("/Clubdaten.gdb"), ordner + QStringLiteral("/Clubdaten.fbk"), n};
            }
    }
    return p;
}

TSicherungErgebnis TSicherung::Sichern(const TSicherungAuswahl &a, const QString &ordner)
{
    TSicherungErgebnis r;
    const QList<TSicherungPaar> paare = Paare(a);
    // An empty list gives a result with neither successes nor errors, and the server is not
    // contacted.
    if (paare.isEmpty())
        return r;
    TWarteCursor cursor;
    // Declared outside the try block because the loop below goes on using the one connection. If
    // connecting fails, no pair could succeed, so the run ends with a single message.
    std::unique_ptr<TFbDienst> d;
    try {
        d = m_db.Serverdienst();
        d->Verbinden();
    } catch (const TDatenbankFehler &f) {
        r.Fehler << f.Text();
        return r;
    }
    for (const TSicherungPaar &p : paare) {
        const QString quelle = datenbankPfad(p.Datenbank);
        const QString ziel = QDir(ordner).filePath(p.Datei);
        // Creates the club's subfolder too, such as "Club001" below the chosen folder.
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        if (!QFileInfo(quelle).isFile()) {
            r.Fehler << QStringLiteral("Die Datenbank \"%1\" wurde nicht gefunden !").arg(quelle);
            continue;
        }
        // the old backup stays until the new one is complete
        const QString neu = ziel + QStringLiteral(".neu");
        // Clears away what an interrupted run may have left under this name.
        QFile::remove(neu);
        try {
            d->Sichern(quelle, neu);
            QString fehler;
            if (DateiErsetzen(neu, ziel, &fehler))
                r.Erledigt << quelle;
            else
                r.Fehler << fehler;
        } catch (const TDatenbankFehler &f) {
            // An incomplete file must not stay behind; the previous backup under the final name
            // has not been touched yet.
            QFile::remove(neu);
            r.Fehler << f.Text();
        }
    }
    return r;
}

TSicherungErgebnis TSicherung::BandSichern(const QString &geraet)
{
    TSicherungErgebnis r;
    // Checked before the server is contacted, so a wrong device name costs no connection.
    if (geraet.trimmed().isEmpty() || !QFileInfo::exists(geraet)) {
        r.Fehler << QStringLiteral("Kein Bandlaufwerk unter \"%1\" !").arg(geraet);
        return r;
    }
    const QString quelle = datenbankPfad(QStringLiteral("Club.gdb"));
    TWarteCursor cursor;
    try {
        std::unique_ptr<TFbDienst> d = m_db.Serverdienst();
        d->Verbinden();
        // Written straight to the device, without the ".neu" step of the file backups. Only the
        // global database goes this way.
        d->Sichern(quelle, geraet);
        r.Erledigt << quelle;
    } catch (const TDatenbankFehler &f) {
        r.Fehler << f.Text();
    }
    return r;
}

TSicherungErgebnis TSicherung::Wiederherstellen(const TSicherungAuswahl &a, const QString &ordner)
{
    TSicherungErgebnis r;
    // Has to come before the connections are closed: the club numbers are read through DBClub.
    const QList<TSicherungPaar> paare = Paare(a);
    if (paare.isEmpty())
        return r;
    TWarteCursor cursor;
    const TServerEinstellungen &e = m_db.Einstellungen();
    // Noted before closing, so that only connections that were open get opened again at the end.
    const bool globalVerbunden = m_db.DBClub.Verbunden();
    const bool clubVerbunden = m_db.DBClubdaten.Verbunden();
    // no connection of ours may hold a database that is replaced
    m_db.DBClub.Trennen();
    m_db.DBClubdaten.Trennen();
    m_db.KatalogVergessen(TDbArt::Global);
    m_db.KatalogVergessen(TDbArt::Club);
    // Nothing may return from inside this block. Even when the server cannot be reached, control
    // has to arrive at the reconnecting below, or the program would go on without its databases.
    try {
        std::unique_ptr<TFbDienst> d = m_db.Serverdienst();
        d->Verbinden();
        for (const TSicherungPaar &p : paare) {
            const QString datei = QDir(ordner).filePath(p.Datei);
            const QString ziel = datenbankPfad(p.Datenbank);
            if (!QFileInfo(datei).isFile()) {
                r.Fehler << QStringLiteral("Keine Sicherung gefunden: %1").arg(datei);
                continue;
            }
            QDir().mkpath(QFileInfo(ziel).absolutePath());
            // restored beside the live database, which is replaced only by a complete restore
            const QString neu = ziel + QStringLiteral(".neu");
            QFile::remove(neu);
            try {
                d->Wiederherstellen(datei, neu, true);
                QString fehler;
                if (DateiErsetzen(neu, ziel, &fehler))
                    r.Erledigt << ziel;
                else
                    r.Fehler << fehler;
            } catch (const TDatenbankFehler &f) {
                // The live database is still the old one here; only the partial restore is
                // dropped.
                QFile::remove(neu);
                r.Fehler << f.Text();
            }
        }
    } catch (const TDatenbankFehler &f) {
        r.Fehler << f.Text();
    }
    // Catches its own error, so a failure on the global database neither hides the earlier results
    // nor keeps the club database from being reconnected.
    auto wiederVerbinden = [&](TVerbindung &v, bool war) {
        if (!war)
            return;
        try {
            v.Verbinden(e.Benutzer, e.Kennwort);
        } catch (const TDatenbankFehler &f) {
            r.Fehler << f.Text();
        }
    };
    wiederVerbinden(m_db.DBClub, globalVerbunden);
    wiederVerbinden(m_db.DBClubdaten, clubVerbunden);
    return r;
}
