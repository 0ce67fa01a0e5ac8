/*
 * Reads and writes a club team in the database: its own row in MANNSCHAFT and its players in
 * MANNSCHSPIELER, keyed by the team's short name and a position number. Saving runs as one
 * transaction that looks up each row first and then updates or inserts it. Loading and saving of
 * positions share one column table, paired by index with the fields of the player record. A
 * further group of functions searches ADRESSEN and copies an address into a player record.
 * Functions that may meet a database without their table test for it first and then report nothing
 * found or do nothing.
 */
#include "club/mannschaftspeicher.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "data/db/wartecursor.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <array>
#include <type_traits>

namespace clubmannschaft {

namespace {

const QString kSpeicherFehler = QStringLiteral("Die Mannschaft konnte nicht gespeichert werden");

// The order is binding: entry i belongs to pointer i of spielerTexte. The names also go into the
// SQL text as columns and, with a colon in front, as placeholders, so a new column needs its field
// at the same place there and a larger array size.
const char *const kSpielerSpalten[] = {"KURZNAME", "ANREDE", "VORNAME", "NAME", "STRASSE", "PLZ", "ORT",
                                       "LAND", "TEL", "MOBIL", "FAX", "EMAIL", "PASSNR", "GEBDATUM"};

// The record's fields of kSpielerSpalten, in that order (S is TSpielerDef, const or not).
template <class S>
auto spielerTexte(S &s)
{
    using T = std::conditional_t<std::is_const_v<S>, const QString *, QString *>;
    // The pointers lead into the record passed in, so they are valid only while it lives. A const
    // record yields pointers for reading, as saving needs; a non-const one can be filled through
    // them.
    return std::array<T, 14>{
&s.Kurzname, &s.Anrede, &s.Vorname, &s.Name, &s.Strasse, &s.Plz, &s.Ort,
                             &s.Land, &s.Tel, &s.Mobil, &s.Fax, &s.Email, &s.Passnr, &s.Gebdatum};
}

// Runs a SELECT COUNT(*) and returns its number. Position numbers start at 1, so the default 0
// means that the statement has no :n to bind.
int zaehlen(TDatenbank &db, const QString &sql, const QString &kurzname, int nummer = 0)
{
    QSqlQuery q = SqlVorbereiten(db, sql);
    q.bindValue(QStringLiteral(":k"), kurzname);
    if (nummer > 0)
        q.bindValue(QStringLiteral(":n"), nummer);
    SqlAusfuehren(q, kSpeicherFehler);
    return q.next() ? q.value(0).toInt() : 0;
}

// The short name decides between UPDATE and INSERT. A team saved under a changed short name
// therefore becomes a second row, and the old one stays. Both statements use the same placeholder
// names, so one set of binds serves either despite their different column order.
void zeileSchreiben(TDatenbank &db, const TMannschaftZeile &m)
{
    const bool vorhanden = zaehlen(db, QStringLiteral("SELECT COUNT(*) FROM MANNSCHAFT WHERE KURZNAME = :k"), m.Kurzname) > 0;
    QSqlQuery q = SqlVorbereiten(db, vorhanden
        ? QStringLiteral("UPDATE MANNSCHAFT SET NAME = :n, MFUEHRER = :mf, VERBAND = :vb, GRUPPE = :g, KLASSE = :kl,"
                         " VEREIN = :v, VEREINSNR = :vn, ALLGEMEIN = :a WHERE KURZNAME = :k")
        : QStringLiteral("INSERT INTO MANNSCHAFT (KURZNAME, NAME, MFUEHRER, VERBAND, GRUPPE, KLASSE, VEREIN, VEREINSNR,"
                         " ALLGEMEIN) VALUES (:k, :n, :mf, :vb, :g, :kl, :v, :vn, :a)"));
    q.bindValue(QStringLiteral(":k"), m.Kurzname);
    q.bindValue(QStringLiteral(":n"), m.Name);
    q.bindValue(QStringLiteral(":mf"), m.Mfuehrer);
    q.bindValue(QStringLiteral(":vb"), m.Verband);
    q.bindValue(QStringLiteral(":g"), m.Gruppe);
    q.bindValue(QStringLiteral(":kl"), m.Klasse);
    q.bindValue(QStringLiteral(":v"), m.Verein);
    q.bindValue(QStringLiteral(":vn"), m.Vereinsnr);
    q.bindValue(QStringLiteral(":a"), m.Allgemein);
    SqlAusfuehren(q, kSpeicherFehler);
}

void positionSchreiben(TDatenbank &db, const QString &kurzname, int n, const TSpielerDef &spieler)
{
    // Here :k is the team's short name, held in the column MANNSCHAFT; the column KURZNAME of this
    // table belongs to the player.
    const bool vorhanden = zaehlen(db, QStringLiteral("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = :k AND NUMMER = :n"),
                                   kurzname, n) > 0;
    QStringList spalten, zuweisungen, marken;
    // For "ORT" this adds the column ORT, the placeholder :ORT and the assignment "ORT = :ORT".
    // INSERT uses the first two lists, UPDATE the third.
    for (const char *s : kSpielerSpalten) {
        spalten << QLatin1String(s);
        marken << QLatin1Char(':') + QLatin1String(s);
        zuweisungen << QLatin1String(s) + QStringLiteral(" = :") + QLatin1String(s);
    }
    QSqlQuery q = SqlVorbereiten(db, vorhanden
        ? QStringLiteral("UPDATE MANNSCHSPIELER SET %1 WHERE MANNSCHAFT = :k AND NUMMER = :n").arg(zuweisungen.join(", "))
        : QStringLiteral("INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, %1) VALUES (:k, :n, %2)")
              .arg(spalten.join(", "), marken.join(", ")));
    q.bindValue(QStringLiteral(":k"), kurzname);
    q.bindValue(QStringLiteral(":n"), n);
    const auto texte = spielerTexte(spieler);
    for (std::size_t i = 0; i < texte.size(); ++i)
        q.bindValue(QLatin1Char(':') + QLatin1String(kSpielerSpalten[i]), *texte[i]);
    SqlAusfuehren(q, kSpeicherFehler);
}

} // namespace

TMannschaftZeile ZeileLesen(const QSqlRecord &r)
{
    const auto text = [&r](const char *spalte) { return r.value(QLatin1String(spalte)).toString(); };
    // Filled by position, so this order must match the declaration order of the fields in
    // TMannschaftZeile.
    return {text("KURZNAME"), text("NAME"),   text("MFUEHRER"),  text("VERBAND"),  text("GRUPPE"),
            text("KLASSE"),   text("VEREIN"), text("VEREINSNR"), text("ALLGEMEIN")};
}

// Returns the notice for the first gap in the order name, class, group, or an empty string when
// all three are filled. Blanks alone count as missing. The short name is not checked here.
QString PruefHinweis(const TMannschaftZeile &m)
{
    if (m.Name.trimmed().isEmpty())
        return QStringLiteral("Mannschaftsname fehlt !");
    if (m.Klasse.trimmed().isEmpty())
        return QStringLiteral("Klasse fehlt !");
    if (m.Gruppe.trimmed().isEmpty())
        return QStringLiteral("Gruppe fehlt !");
    return QString();
}

bool MannschaftVorhanden(TDatenbank &db, const QString &kurzname)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHAFT")))
        return false;
    TWarteCursor cursor;
    return zaehlen(db, QStringLiteral("SELECT COUNT(*) FROM MANNSCHAFT WHERE KURZNAME = :k"), kurzname) > 0;
}

// Every position is written, empty ones too: a cleared player thus overwrites the stored one
// instead of surviving in the table. The transaction keeps the team row and its positions in step.
void MannschaftSpeichern(TDatenbank &db, const TMannschaftZeile &m, const TMannschaftPositionen &spieler)
{
    InTransaktion(db, [&] {
        zeileSchreiben(db, m);
        for (int n = 1; n <= TMannschaftPositionen::Anzahl; ++n)
            positionSchreiben(db, m.Kurzname, n, spieler.Spieler(n));
    });
}

// Only positions with a stored row are overwritten; the others keep what `spieler` held before, so
// a caller who wants just this team's players must pass cleared positions.
void MannschSpielerLaden(TDatenbank &db, const QString &kurzname, TMannschaftPositionen &spieler)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHSPIELER")))
        return;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM MANNSCHSPIELER WHERE MANNSCHAFT = :k ORDER BY NUMMER"));
    q.bindValue(QStringLiteral(":k"), kurzname);
    SqlAusfuehren(q, QStringLiteral("Die Spieler der Mannschaft konnten nicht gelesen werden"));
    while (q.next()) {
        const int n = q.value(QStringLiteral("NUMMER")).toInt();
        // A row numbered outside the valid positions is skipped, as there is no record to take it.
        if (!TMannschaftPositionen::Gueltig(n))
            continue;
        const auto texte = spielerTexte(spieler.Spieler(n));
        for (std::size_t i = 0; i < texte.size(); ++i)
            *texte[i] = q.value(QLatin1String(kSpielerSpalten[i])).toString();
    }
}

void MannschSpielerLoeschen(TDatenbank &db, const QString &kurzname)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHSPIELER")))
        return;
    InTransaktion(db, [&] {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM MANNSCHSPIELER WHERE MANNSCHAFT = :k"));
        q.bindValue(QStringLiteral(":k"), kurzname);
        SqlAusfuehren(q, QStringLiteral("Die Spieler der Mannschaft konnten nicht gelöscht werden"));
    });
}

// Kurzname is not among the columns, so the record keeps the one it had. A NULL column empties its
// field.
void SpielerAusAdresseLesen(const QSqlRecord &r, TSpielerDef &s)
{
    const std::pair<const char *, QString *> spalten[] = {
        {"ANREDE", &s.Anrede}, {"VORNAME", &s.Vorname}, {"NAME", &s.Name},   {"STRASSE", &s.Strasse},
        {"PLZ", &s.Plz},       {"ORT", &s.Ort},         {"LAND", &s.Land},   {"TEL", &s.Tel},
        {"MOBIL", &s.Mobil},   {"FAX", &s.Fax},         {"EMAIL", &s.Email}, {"PASSNR", &s.Passnr},
        {"GEBDATUM", &s.Gebdatum}};
    for (const auto &[spalte, feld] : spalten)
        *feld = r.value(QLatin1String(spalte)).toString();
}

bool AdressePassnrVorhanden(TDatenbank &db, const QString &passnr)
{
    // An empty pass number is never looked up, so addresses stored without one don't count as a
    // match.
    if (passnr.isEmpty() || !db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE PASSNR = :p"));
    q.bindValue(QStringLiteral(":p"), passnr);
    SqlAusfuehren(q, QStringLiteral("Die Adressen konnten nicht gelesen werden"));
    return q.next() && q.value(0).toInt() > 0;
}

// The pass number takes precedence: when given, the names are ignored, even if it finds nothing.
// Without it, name and first name must both match, or the name alone when no first name is given;
// a first name alone finds nothing. `s` changes only on a hit.
bool MannschSpielerSuchen(TDatenbank &db, const QString &passnr, const QString &name, const QString &vorname,
                          TSpielerDef &s)
{
    if (!db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    QString bedingung;
    if (!passnr.isEmpty())
        bedingung = QStringLiteral("PASSNR = :p");
    else if (!name.isEmpty() && !vorname.isEmpty())
        bedingung = QStringLiteral("NAME = :n AND VORNAME = :v");
    else if (!name.isEmpty())
        bedingung = QStringLiteral("NAME = :n");
    else
        return false;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM ADRESSEN WHERE %1 ORDER BY NUMMER").arg(bedingung));
    // Binds just the placeholders the chosen condition contains. The test is case-sensitive, so
    // the column names cannot be mistaken for them.
    if (bedingung.contains(QLatin1String(":p")))
        q.bindValue(QStringLiteral(":p"), passnr);
    if (bedingung.contains(QLatin1String(":n")))
        q.bindValue(QStringLiteral(":n"), name);
    if (bedingung.contains(QLatin1String(":v")))
        q.bindValue(QStringLiteral(":v"), vorname);
    SqlAusfuehren(q, QStringLiteral("Die Adressen konnten nicht gelesen werden"));
    // Of several matches the address with the lowest NUMMER is taken, through the ORDER BY above.
    if (!q.next())
        return false;
    SpielerAusAdresseLesen(q.record(), s);
    return true;
}

} // namespace clubmannschaft
