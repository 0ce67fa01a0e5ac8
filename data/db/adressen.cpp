/*
 * Moves address rows between the table ADRESSEN and TAdressSatz records. AdresseAusZeile and
 * AdresseInZeile do the column work in the two directions; saving, loading and searching wrap them
 * with opening the row set, finding the row and, for a save, the commit. NUMMER is the key that
 * ties a record to its row. The remaining functions need no database: they turn training presets
 * into text and back, check and pad input, and build list filters and the BCC line.
 */
#include "data/db/adressen.h"

#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "data/db/wiederoeffnen.h"
#include "foundation/helpers.h"

#include <QVariant>

namespace {

const QString kNummer = QStringLiteral("NUMMER");
const QString kFavoriten = QStringLiteral("FAVORITEN");
const QString kTraining = QStringLiteral("TRAININGVORW");
const QString kPhoto = QStringLiteral("PHOTO");

QStringList liste(std::initializer_list<const char *> namen)
{
    QStringList l;
    for (const char *n : namen)
        l << QString::fromLatin1(n);
    return l;
}

} // namespace

// The list is built at the first call and then shared, so the returned reference stays valid while
// the program runs.
const QStringList &AdressTextspalten()
{
    static const QStringList s = liste({"NUMMER", "KURZNAME", "ADRESSGRUPPE", "ADRESSART", "ANREDE", "TITEL",
                                        "VORNAME", "NAME", "STRASSE", "PLZ", "ORT", "LAND", "TEL", "MOBIL", "FAX",
                                        "EMAIL", "BEMERKUNG", "NATION", "GRUPPE", "KLASSE", "MANNSCHAFT", "VEREIN",
                                        "VEREINSNR", "VERBAND", "PASSNR", "GEBDATUM", "BANK", "BLZ", "KONTO", "IBAN",
                                        "BIC", "KEYNR", "INFO"});
    return s;
}

const QStringList &SpielerAdressspalten()
{
    // Against the full list BEMERKUNG, BANK, BLZ, KONTO, IBAN, BIC and KEYNR are left out, so
    // saving a player cannot overwrite a stored remark or bank details.
    static const QStringList s = liste({"NUMMER", "KURZNAME", "ADRESSGRUPPE", "ADRESSART", "ANREDE", "TITEL",
                                        "VORNAME", "NAME", "STRASSE", "PLZ", "ORT", "LAND", "TEL", "MOBIL", "FAX",
                                        "EMAIL", "NATION", "GRUPPE", "KLASSE", "MANNSCHAFT", "VEREIN", "VEREINSNR",
                                        "VERBAND", "PASSNR", "GEBDATUM", "INFO"});
    return s;
}

bool TrainingsvorwahlLesen(const QString &text, TTrainingsvorwahl &v)
{
    QString t = text;
    // Both line endings are accepted; without this step a CR would stay at the end of each name
    // and value.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList zeilen = t.split(QLatin1Char('\n'));
    // Just one empty piece is dropped, so empty values at the end survive: twelve empty lines
    // split into 13 pieces and leave 12.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();   // the end of the last line
    // Checked before the first assignment, so a short text cannot leave `v` half filled. An empty
    // text ends up with no lines and fails here too.
    if (zeilen.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i)
        v.Programme[i] = zeilen[i];
    for (int i = 0; i < 8; ++i)
        v.Werte[i] = 4 + i < zeilen.size() ? zeilen[4 + i] : QString();
    return true;
}

QString TrainingsvorwahlText(const TTrainingsvorwahl &v)
{
    QString t;
    // value() gives an empty string past the end of a list, so even shorter lists yield twelve
    // lines and the reader finds each value at its place.
    for (int i = 0; i < 4; ++i)
        t += v.Programme.value(i) + QLatin1String("\r\n");
    for (int i = 0; i < 8; ++i)
        t += v.Werte.value(i) + QLatin1String("\r\n");
    return t;
}

QString AdresseFehlt(const TAdressSatz &s)
{
    // The order here decides which notice comes first when several fields are empty.
    const std::pair<const char *, const char *> pflicht[] = {{"NUMMER", "Adressnummer fehlt !"},
                                                             {"KURZNAME", "Kurzname fehlt !"},
                                                             {"NAME", "Name fehlt !"},
                                                             {"ADRESSGRUPPE", "Adressgruppe fehlt !"}};
    for (const auto &[spalte, text] : pflicht)
        if (s.Text(QString::fromLatin1(spalte)).isEmpty())
            return QString::fromUtf8(text);
    return QString();
}

QString AdresseFehltZusatz(const QString &fehlt)
{
    // Compares with the literal notice from AdresseFehlt, so the two texts must be changed
    // together.
    if (fehlt != QLatin1String("Adressgruppe fehlt !"))
        return QString();
    return QStringLiteral("Eine Adressgruppe wählen oder anlegen: Knopf \u201EAdressgruppen\u201C neben dem Feld "
                          "oder Extras \u25B8 Stammdaten \u25B8 Adressgruppen...");
}

QString AdressnummerAuffuellen(const QString &nummer, int stellen)
{
    QString n = nummer;
    // "42" with five places becomes "00042"; a number that is already longer is not cut.
    while (!n.isEmpty() && n.size() < stellen)
        n.prepend(QLatin1Char('0'));
    return n;
}

TAdressSatz AdresseAusZeile(const TDatensaetze &d)
{
    TAdressSatz s;
    for (const QString &spalte : AdressTextspalten())
        s.Setzen(spalte, d.FeldText(spalte));
    const QVariant fav = d.Feld(kFavoriten);
    s.Favoriten = !fav.isNull() && fav.toBool();
    // The result is not needed: with fewer than four lines the presets of the new record keep
    // their empty defaults.
    TrainingsvorwahlLesen(d.FeldText(kTraining), s.Training);
    const QVariant foto = d.Feld(kPhoto);
    if (!foto.isNull())
        s.Foto = foto.toByteArray();
    return s;
}

void AdresseInZeile(TDatenmenge &d, const TAdressSatz &s, TAdressUmfang umfang)
{
    const bool ganz = umfang == TAdressUmfang::Ganz;
    // A column absent from Texte is skipped, while one present with an empty text is written and
    // so clears the stored value.
    for (const QString &spalte : ganz ? AdressTextspalten() : SpielerAdressspalten())
        if (s.Texte.contains(spalte))
            d.FeldSetzen(spalte, s.Text(spalte));
    if (ganz) {
        d.FeldSetzen(kFavoriten, s.Favoriten);
        d.FeldSetzen(kTraining, TrainingsvorwahlText(s.Training));
    }
    // The photo is written for both scopes, so a player record without a photo sets a stored one
    // to NULL.
    d.FeldSetzen(kPhoto, s.Foto.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(s.Foto));
}

void AdresseSpeichern(TDatenbank &db, const TAdressSatz &s, TAdressUmfang umfang)
{
    TWarteCursor cursor;
    TDatenmenge &d = db.DataSetAdresse();
    // the data list may show this data set: it is read again then, else closed
    TWiederOeffnen nachher{d};
    d.Schliessen();
    d.Oeffnen();
    // NUMMER alone chooses between update and insert: a record whose number was changed is added
    // as a further row, and the row under the old number stays.
    if (d.Suchen(kNummer, s.Text(kNummer)))
        d.Bearbeiten();
    else
        d.Anfuegen();
    try {
        AdresseInZeile(d, s, umfang);
        d.Speichern();
    } catch (...) {
        // Ends the pending edit before the error goes on to the caller; the commit below is then
        // not reached.
        d.Abbrechen();
        throw;
    }
    // Committed while `nachher` is still alive, so the list is read again after the commit, not
    // before it.
    db.TransClubdaten.Commit();
}

bool AdresseLaden(TDatenbank &db, const QString &nummer, TAdressSatz &s)
{
    if (nummer.isEmpty() || !db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    TWarteCursor cursor;
    TAbfrage &q = db.QueryAdresse();
    TSchliessen schliessen{q};
    q.Oeffnen();
    if (!q.Suchen(kNummer, nummer))
        return false;
    // Assigned after a hit, so a failed load leaves the caller's record as it was.
    s = AdresseAusZeile(q);
    return true;
}

bool AdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, const QString &vorname,
                   TAdressSatz &s)
{
    if ((passnr.isEmpty() && name.isEmpty()) || !db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    TWarteCursor cursor;
    TAbfrage &q = db.QueryAdresse();
    TSchliessen schliessen{q};
    q.Oeffnen();
    // The first value given decides the search, with no second try: a pass number that matches no
    // row is not followed by a search by name. A first name alone has already been turned away
    // above.
    bool gefunden;
    if (!passnr.isEmpty())
        gefunden = q.Suchen(QStringLiteral("PASSNR"), passnr);
    else if (!vorname.isEmpty())
        gefunden = q.Suchen(QStringList{QStringLiteral("NAME"), QStringLiteral("VORNAME")}, QVariantList{name, vorname});
    else
        gefunden = q.Suchen(QStringLiteral("NAME"), name);
    if (gefunden)
        s = AdresseAusZeile(q);
    return gefunden;
}

QString AdressartFilter(const QString &adressart)
{
    if (adressart.isEmpty())
        return QString();
    // The stars on both sides let the kind match anywhere in the column: "Gast" is passed as
    // "*Gast*".
    return FilterBedingungAnhaengen(QString(), QStringLiteral("ADRESSART"), 6, QStringLiteral("UND"),
                                    QLatin1Char('*') + adressart + QLatin1Char('*'));
}

QString AdressfilterAusFeldern(const TAdressSatz &felder, bool favoriten)
{
    const QString und = QStringLiteral("UND");
    QString filter;
    // Appends one condition for each filled field to the shared `filter`, joined by UND; an empty
    // field sets no limit.
    auto bedingung = [&](const QStringList &spalten) {
        for (const QString &spalte : spalten) {
            const QString wert = felder.Text(spalte);
            if (!wert.isEmpty())
                filter = FilterBedingungAnhaengen(filter, spalte, 6, und, wert);
        }
    };
    bedingung(liste({"NUMMER", "KURZNAME", "ANREDE", "VORNAME", "NAME", "STRASSE", "PLZ", "ORT", "LAND", "BEMERKUNG",
                     "ADRESSGRUPPE"}));
    // an unticked box means "any", not "no favourite"
    if (favoriten)
        filter = FilterBedingungAnhaengen(filter, kFavoriten, 6, und, QStringLiteral("True"));
    bedingung(liste({"TEL", "MOBIL", "FAX", "EMAIL"}));
    return filter;
}

TBccVerteilung BccVerteilen(const QString &eigeneAdresse, const QStringList &adressen)
{
    TBccVerteilung v;
    v.An = eigeneAdresse;
    // The trimmed address is what gets tested and added, so an entry of blanks leaves no lone
    // semicolon.
    for (const QString &a : adressen)
        if (!a.trimmed().isEmpty())
            v.Bcc += a.trimmed() + QLatin1Char(';');
    return v;
}
