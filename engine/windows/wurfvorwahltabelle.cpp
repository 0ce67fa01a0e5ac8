// The stored throw presets of the data module: table WURFVORW and the lane lists of BAHNVORW.
#include "engine/windows/wurfvorwahlfenster.h"
#include "foundation/ui/sqlhilfe.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "foundation/datenbankfehler.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
const QString Hinweis = QStringLiteral("Hinweis");
const QString Laufzeit = QStringLiteral("Laufzeit");
const QString StatusGruppe = QStringLiteral("Status");

// toInt yields 0 for empty, non-numeric or out-of-range text, so a blank cell is stored as 0;
// surrounding blanks are trimmed first.
int zahl(const QString &t) { return t.trimmed().toInt(); }

// Joins the count, the translated word "Wurf" and the translated throw kind. A kind without a text
// gives an empty cell, whatever the count is. The result is for display only: WurfvorwahlAusZellen
// rebuilds a row from the number columns and ignores it.
QString wurftext(int wurf, int wurfwahl)
{
    const QString art = WurfwahlText(wurfwahl);
    if (art.isEmpty())
        return {};
    return QString::number(wurf) + QLatin1Char(' ') + Uebersetzt(Allgemein, QStringLiteral("Wurf")) + QLatin1Char(' ')
           + Uebersetzt(Laufzeit, art);
}

// A null argument falls back to the global Datenbank at the time of the call. That pointer may be
// null as well, so callers pass the result through tabelle() before they dereference it.
TDatenbank *datenbank(TDatenbank *db) { return db ? db : Datenbank; }

bool tabelle(TDatenbank *db, const char *name) { return db && db->TabelleVorhanden(QString::fromLatin1(name)); }

// Binds the values by position, the first to the first question mark, so the list order must match
// the statement. Binding also keeps quotes in a preset name from breaking the SQL.
QSqlQuery ausfuehren(TDatenbank &db, const QString &sql, const QVariantList &werte)
{
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    sqlhilfe::Ausfuehren(q, Uebersetzt(Hinweis, QStringLiteral("Die Wurfvorwahl konnte nicht gespeichert werden !")));
    return q;
}

// One statement committed at once; a refused one is rolled back.
void schreiben(TDatenbank &db, const QString &sql, const QVariantList &werte)
{
    TWarteCursor cursor;
    try {
        ausfuehren(db, sql, werte);
    } catch (...) {
        // The rollback ends the failed transaction before the same exception travels on to the
        // caller, so the next write does not start on top of a half-done one.
        db.TransClubdaten.Rollback();
        throw;
    }
    db.TransClubdaten.Commit();
}

// Empty text is bound as a typed null, so the column receives NULL instead of an empty string.
QVariant optional(const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }
} // namespace

QStringList WurfvorwahlSatzarten()
{
    QStringList l;
    // The order carries meaning: text s must sit at index s - 1, because WurfvorwahlAusZellen
    // stores the position plus 1 in SAETZE.
    for (int s = 1; s <= 5; ++s)
        l << SatzartText(s);
    return l;
}

QString WurfvorwahlAnzahlText(int n)
{
    return QString::number(n) + QLatin1Char(' ')
           + Uebersetzt(StatusGruppe, n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge"));
}

TWurfvorwahlZellen WurfvorwahlZellen(const TWurfvorwahlZeile &z)
{
    TWurfvorwahlZellen c;
    c[ColBezeichnung] = z.Bezeichnung;
    c[ColWurftext1] = wurftext(z.Wurf1, z.Wurfwahl1);
    c[ColWurfwahl1] = QString::number(z.Wurfwahl1);
    c[ColWurf1] = QString::number(z.Wurf1);
    c[ColWurfAbr1] = QString::number(z.WurfAbr1);
    c[ColWurftext2] = wurftext(z.Wurf2, z.Wurfwahl2);
    c[ColWurfwahl2] = QString::number(z.Wurfwahl2);
    c[ColWurf2] = QString::number(z.Wurf2);
    c[ColWurfAbr2] = QString::number(z.WurfAbr2);
    c[ColWurfzeit] = QString::number(z.Wurfzeit);
    // SAETZE is stored as text and parsed here; anything that is not a number is looked up as 0.
    c[ColSaetze] = SatzartText(z.Saetze.trimmed().toInt());
    // The six start sequences, indexed 0..5, fill the adjacent columns 11 to 16, so the enum must
    // keep ColStartreihe1 to ColStartreihe6 contiguous.
    for (int k = 0; k < 6; ++k)
        c[static_cast<std::size_t>(ColStartreihe1 + k)] = z.Startfolge[static_cast<std::size_t>(k)];
    c[ColBahnwahl] = z.Bahnwahl;
    return c;
}

// Inverse of WurfvorwahlZellen for the stored fields. Both must be changed together when a column
// is added, or its value is lost on the way through the grid.
TWurfvorwahlZeile WurfvorwahlAusZellen(const TWurfvorwahlZellen &c)
{
    TWurfvorwahlZeile z;
    z.Bezeichnung = c[ColBezeichnung];
    z.Wurfwahl1 = zahl(c[ColWurfwahl1]);
    z.Wurf1 = zahl(c[ColWurf1]);
    z.WurfAbr1 = zahl(c[ColWurfAbr1]);
    z.Wurfwahl2 = zahl(c[ColWurfwahl2]);
    z.Wurf2 = zahl(c[ColWurf2]);
    z.WurfAbr2 = zahl(c[ColWurfAbr2]);
    z.Wurfzeit = zahl(c[ColWurfzeit]);
    // The match is on the exact text, so the cell must hold what SatzartText returns now. The
    // third text has index 2 and is stored as "3"; an unknown one gives -1 and becomes "0".
    z.Saetze = QString::number(WurfvorwahlSatzarten().indexOf(c[ColSaetze]) + 1);
    for (int k = 0; k < 6; ++k)
        z.Startfolge[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(ColStartreihe1 + k)];
    z.Bahnwahl = c[ColBahnwahl];
    return z;
}

QList<TWurfvorwahlZeile> WurfvorwahlTabelleLesen(TDatenbank *db)
{
    QList<TWurfvorwahlZeile> zeilen;
    db = datenbank(db);
    // A missing database or table counts as an empty list, not as an error.
    if (!tabelle(db, "WURFVORW"))
        return zeilen;
    TDatenbankWurfvorwahlRepository repo(db);
    // The order of the result is that of Namen(). Each row is then fetched by its name, and a name
    // that Suchen does not find is left out.
    for (const QString &name : repo.Namen())
        if (auto z = repo.Suchen(name))
            zeilen << *z;
    return zeilen;
}

// Updates the row of this name or inserts a new one. A preset saved under a changed name therefore
// becomes an additional row, and the old one stays until it is deleted.
void WurfvorwahlZeileSpeichern(const TWurfvorwahlZeile &z, TDatenbank *db)
{
    db = datenbank(db);
    if (!tabelle(db, "WURFVORW"))
        return;
    // One list serves both statements: eight numbers and set data, six start sequences, the lane
    // choice and the name make 16 values. The name must stay last, since it fills the WHERE clause
    // of the UPDATE and the last column of the INSERT.
    QVariantList werte{z.Wurfwahl1, z.Wurf1, z.WurfAbr1, z.Wurfwahl2, z.Wurf2, z.WurfAbr2, z.Wurfzeit, z.Saetze};
    for (const QString &s : z.Startfolge)
        werte << optional(s);
    werte << optional(z.Bahnwahl) << optional(z.Bezeichnung);
    // The name compares by the column's collation; the row of exactly this name is edited.
    const bool vorhanden = TDatenbankWurfvorwahlRepository(db).Suchen(z.Bezeichnung).has_value();
    schreiben(*db,
              vorhanden ? QStringLiteral("UPDATE WURFVORW SET WURFWAHL1 = ?, WURF1 = ?, WURFABR1 = ?, WURFWAHL2 = ?, "
                                         "WURF2 = ?, WURFABR2 = ?, WURFZEIT = ?, SAETZE = ?, STARTFOLGE1 = ?, "
                                         "STARTFOLGE2 = ?, STARTFOLGE3 = ?, STARTFOLGE4 = ?, STARTFOLGE5 = ?, "
                                         "STARTFOLGE6 = ?, BAHNWAHL = ? WHERE BEZEICHNUNG = ?")
                        : QStringLiteral("INSERT INTO WURFVORW (WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, WURFABR2, "
                                         "WURFZEIT, SAETZE, STARTFOLGE1, STARTFOLGE2, STARTFOLGE3, STARTFOLGE4, "
                                         "STARTFOLGE5, STARTFOLGE6, BAHNWAHL, BEZEICHNUNG) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              werte);
}

// Removes only the preset itself. Its lane list needs a separate call of
// WurfvorwahlBahnlisteLoeschen, and each of the two commits on its own.
void WurfvorwahlZeileLoeschen(const QString &name, TDatenbank *db)
{
    db = datenbank(db);
    if (name.isEmpty() || !tabelle(db, "WURFVORW"))
        return;
    schreiben(*db, QStringLiteral("DELETE FROM WURFVORW WHERE BEZEICHNUNG = ?"), {name});
}

void WurfvorwahlBahnlisteLoeschen(const QString &name, TDatenbank *db)
{
    db = datenbank(db);
    if (name.isEmpty() || !tabelle(db, "BAHNVORW"))
        return;
    // In BAHNVORW the column WURFVORW holds the preset name, so this removes every lane list row
    // that belongs to it.
    schreiben(*db, QStringLiteral("DELETE FROM BAHNVORW WHERE WURFVORW = ?"), {name});
}
