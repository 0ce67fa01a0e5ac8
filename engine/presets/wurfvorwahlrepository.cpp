/*
 * Reads and writes the throw presets in the club tables WURFVORW and BAHNVORW. Each public
 * operation first checks that its table exists, which also covers a missing data module, and then
 * works on the connection that db() yields at that moment. Reads share one helper that turns a
 * database error into a notice, so their callers just see an empty or shorter result. Replacing a
 * lane list is the only write; it hands its error text back instead of showing it.
 */
#include "engine/presets/wurfvorwahlrepository.h"

#include "engine/ports.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "foundation/dialoghook.h"

namespace {
// NULL and text that is no number both end as 0, so a caller cannot tell them from a stored 0.
int zahl(const TDatensaetze &d, const QString &spalte)
{
    const QVariant v = d.Feld(spalte);
    return v.isNull() ? 0 : v.toInt();
}

QString text(const TDatensaetze &d, const QString &spalte)
{
    const QVariant v = d.Feld(spalte);
    return v.isNull() ? QString() : v.toString();
}

// Runs a read of one table with its parameters; a read the database refused shows its message
// and reads nothing.
template <typename F>
void lesen(TDatenbank *db, const QString &tabelle, const QString &sql, const QVariantHash &parameter, F f)
{
    try {
        TAbfrage q(db, TDbArt::Club, tabelle);
        q.SqlSetzen(sql);
        for (auto it = parameter.cbegin(); it != parameter.cend(); ++it)
            q.ParameterSetzen(it.key(), it.value());
        // Declared after q, so it is destroyed before q, also when opening or f throws.
        TSchliessen schliessen{q};
        q.Oeffnen();
        f(q);
    } catch (const TDatenbankFehler &fehler) {
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Die Wurfvorwahlen konnten nicht gelesen werden !")),
                      fehler.Text());
    }
}
} // namespace

TDatenbank *TDatenbankWurfvorwahlRepository::db() const { return m_db ? m_db : Datenbank; }

// The null test here is what lets the other methods use db() without one of their own: they go on
// only after this returned true.
bool TDatenbankWurfvorwahlRepository::vorhanden(const char *tabelle)
{
    TDatenbank *d = db();
    return d && d->TabelleVorhanden(QString::fromLatin1(tabelle));
}

bool TDatenbankWurfvorwahlRepository::WurfvorwahlTabelleVorhanden() { return vorhanden("WURFVORW"); }
bool TDatenbankWurfvorwahlRepository::BahnvorwahlTabelleVorhanden() { return vorhanden("BAHNVORW"); }

std::optional<TWurfvorwahlZeile> TDatenbankWurfvorwahlRepository::Suchen(const QString &name)
{
    if (name.isEmpty() || !WurfvorwahlTabelleVorhanden())
        return std::nullopt;
    // Stays empty for an unknown name as well as for a refused read; only the latter has shown a
    // notice.
    std::optional<TWurfvorwahlZeile> zeile;
    lesen(db(), QStringLiteral("WURFVORW"), QStringLiteral("SELECT * FROM WURFVORW WHERE BEZEICHNUNG = :Bezeichnung"),
          {{QStringLiteral("Bezeichnung"), name}}, [&](TAbfrage &q) {
              // The column compares by the database's collation; the name must match exactly.
              if (!q.Suchen(QStringLiteral("BEZEICHNUNG"), name))
                  return;
              TWurfvorwahlZeile z;
              z.Bezeichnung = text(q, QStringLiteral("BEZEICHNUNG"));
              z.Wurfwahl1 = zahl(q, QStringLiteral("WURFWAHL1"));
              z.Wurf1 = zahl(q, QStringLiteral("WURF1"));
              z.WurfAbr1 = zahl(q, QStringLiteral("WURFABR1"));
              z.Wurfwahl2 = zahl(q, QStringLiteral("WURFWAHL2"));
              z.Wurf2 = zahl(q, QStringLiteral("WURF2"));
              z.WurfAbr2 = zahl(q, QStringLiteral("WURFABR2"));
              z.Wurfzeit = zahl(q, QStringLiteral("WURFZEIT"));
              z.Saetze = text(q, QStringLiteral("SAETZE"));
              // The array counts from 0 and the columns from 1: k = 0 reads STARTFOLGE1, k = 5
              // reads STARTFOLGE6.
              for (int k = 0; k < 6; ++k)
                  z.Startfolge[static_cast<std::size_t>(k)] = text(q, QStringLiteral("STARTFOLGE%1").arg(k + 1));
              z.Bahnwahl = text(q, QStringLiteral("BAHNWAHL"));
              // Assigned last, so an error while fetching the fields leaves no half-filled row
              // behind.
              zeile = z;
          });
    return zeile;
}

QStringList TDatenbankWurfvorwahlRepository::Namen()
{
    QStringList namen;
    if (!WurfvorwahlTabelleVorhanden())
        return namen;
    // The database does the sorting, so the order of names follows its collation.
    lesen(db(), QStringLiteral("WURFVORW"), QStringLiteral("SELECT BEZEICHNUNG FROM WURFVORW ORDER BY BEZEICHNUNG ASC"), {},
          [&](TAbfrage &q) {
              for (q.Erster(); !q.Eof(); q.Naechster())
                  namen << q.FeldText(QStringLiteral("BEZEICHNUNG"));
          });
    return namen;
}

QStringList TDatenbankWurfvorwahlRepository::Bahnliste(const QString &name)
{
    QStringList bahnen;
    if (name.isEmpty() || !BahnvorwahlTabelleVorhanden())
        return bahnen;
    lesen(db(), QStringLiteral("BAHNVORW"), QStringLiteral("SELECT * FROM BAHNVORW WHERE WURFVORW = :Wurfvorw ORDER BY ZEILE"),
          {{QStringLiteral("Wurfvorw"), name}}, [&](TAbfrage &q) {
              // The query may also match names that differ only by the collation's rules, such as
              // "Liga" and "LIGA"; the comparison in the loop keeps the rows of the exact name.
              for (q.Erster(); !q.Eof(); q.Naechster())
                  if (q.FeldText(QStringLiteral("WURFVORW")) == name)
                      bahnen << q.FeldText(QStringLiteral("BEZEICHNUNG"));
          });
    return bahnen;
}

// An empty list just removes the stored rows, and equal entries are kept as separate rows. When
// the name is empty or the table or its schema is missing, false comes back with `fehler`
// untouched.
bool TDatenbankWurfvorwahlRepository::BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler)
{
    if (name.isEmpty() || !BahnvorwahlTabelleVorhanden())
        return false;
    TDatenbank &d = *db();
    const TTabellenSchema *schema = SchemaTabelle(QStringLiteral("BAHNVORW"));
    if (!schema)
        return false;
    TTransaktion &trans = d.TransClubdaten;
    // Must be asked before Starten. Inside a transaction the caller has already begun, nothing is
    // committed or rolled back here, so after a false the caller has to roll back to keep the old
    // rows.
    const bool eigeneTransaktion = !trans.Aktiv();
    TWarteCursor cursor;
    try {
        // The rows of this name only; one delete removes them all.
        TDatenmenge m(&d, *schema, QStringLiteral("WURFVORW = :Wurfvorw"), QStringLiteral("ZEILE"),
                      QStringLiteral("WURFVORW, ZEILE"), QStringLiteral("WURFVORW"));
        m.ParameterSetzen(QStringLiteral("Wurfvorw"), name);
        TSchliessen schliessen{m};
        if (eigeneTransaktion)
            trans.Starten();
        m.Oeffnen();
        // An empty set has no row to delete, as with a preset that gets its first lane list.
        if (!m.Leer()) {
            m.Erster();
            m.Loeschen();
        }
        // ZEILE takes the list index, which Bahnliste sorts by: {"1-4", "5-8"} is stored with 0
        // and 1 and comes back in that order.
        for (int i = 0; i < bahnen.size(); ++i) {
            m.Anfuegen();
            m.FeldSetzen(QStringLiteral("WURFVORW"), name);
            m.FeldSetzen(QStringLiteral("ZEILE"), i);
            m.FeldSetzen(QStringLiteral("BEZEICHNUNG"), bahnen[i]);
            m.Speichern();
        }
        // Still inside the try, so a commit refused with a database error also ends in the
        // rollback below.
        if (eigeneTransaktion)
            trans.Commit();
        return true;
    } catch (const TDatenbankFehler &f) {
        // The dataset and its guard are already destroyed here, because leaving the try block
        // unwinds them before the handler runs.
        if (eigeneTransaktion)
            trans.Rollback();
        if (fehler)
            *fehler = f.Text();
        return false;
    }
}
