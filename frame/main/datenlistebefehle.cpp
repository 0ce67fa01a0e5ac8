/*
 * Deletes marked rows from a data list and imports rows into it, each as one transaction, so that
 * an error leaves the table as it was. Both commands work through the IDatenlisteTabelle interface
 * and report progress and removed rows through optional callbacks. TDatenmengeListe supplies the
 * table operations by passing them to a data set and the database module. Two lookup functions in
 * between translate list names into setting names.
 */
#include "frame/main/datenlistebefehle.h"

#include "frame/settings/einstellungen.h"

#include <exception>

namespace {

// Runs `arbeit` in one transaction: commit when it returns true, roll back when it returns
// false or raises.
template <class F>
bool inTransaktion(IDatenlisteTabelle &t, F &&arbeit)
{
    // Starting lies outside the try block, so a failed start does not lead to a rollback of a
    // transaction that was never opened.
    t.TransaktionStarten();
    try {
        if (!arbeit()) {
            t.TransaktionRollback();
            return false;
        }
    } catch (...) {
        t.TransaktionRollback();
        throw;
    }
    t.TransaktionCommit();
    return true;
}

bool weiter(const TDatenlisteSchritte &s, int erledigt, int gesamt)
{
    // Without a callback the work goes on; a callback that returns false asks to stop.
    return !s.Fortschritt || s.Fortschritt(erledigt, gesamt);
}

void entfernt(const TDatenlisteSchritte &s, int zeile)
{
    // Called before the row is deleted, so the index is the position the row still has at that
    // moment.
    if (s.DatensatzEntfernt)
        s.DatensatzEntfernt(zeile);
}

// The last column with the caption, -1 when none.
int spalte(const QStringList &spalten, std::initializer_list<const char *> titel)
{
    // Later matches overwrite earlier ones, over all the given titles: with "Nummer", "Name",
    // "Adressnr." the search for a number column gives 2.
    int gefunden = -1;
    for (int i = 0; i < spalten.size(); ++i)
        for (const char *t : titel)
            if (spalten[i] == QString::fromUtf8(t))
                gefunden = i;
    return gefunden;
}

QString zelle(const QStringList &zeile, int spalte)
{
    // Covers both a missing column (-1) and a row shorter than the heading; either one reads as an
    // empty cell.
    return spalte >= 0 && spalte < zeile.size() ? zeile[spalte] : QString();
}

} // namespace

int MarkierteZeilenLoeschen(IDatenlisteTabelle &t, QList<bool> &marken, const TDatenlisteSchritte &s)
{
    if (!marken.contains(true) || t.Anzahl() == 0)
        return 0;
    // Kept because the marks are changed along with the rows. If an error rolls the rows back, the
    // marks must return too, or they would point at the wrong rows.
    const QList<bool> vorher = marken;
    const int gesamt = t.Anzahl();
    int geloescht = 0;
    try {
        inTransaktion(t, [&] {
            int p = 0;
            // After a deletion the next row moves up to p, so p advances only past unmarked rows.
            // Marks 1, 0, 1 delete row 0, skip the former row 1, then delete at position 1, and
            // the result is 2.
            while (p < marken.size() && p < t.Anzahl()) {
                if (marken[p]) {
                    entfernt(s, p);
                    t.ZeileLoeschen(p);
                    marken.removeAt(p);
                    ++geloescht;
                } else {
                    ++p;
                }
                // The answer is not used here, so a deletion runs to its end even if the callback
                // returns false.
                weiter(s, p, gesamt);
            }
            return true;
        });
    } catch (...) {
        marken = vorher;
        throw;
    }
    return geloescht;
}

TImportBericht DatenImportieren(IDatenlisteTabelle &t, const TImportAuftrag &a, const std::function<bool()> &ersetzenFragen,
                                const TDatenlisteSchritte &s)
{
    TImportBericht b;
    const bool adressen = t.Name() == QStringLiteral("ADRESSEN");
    const int sNummer = spalte(a.Spalten, {"Nummer", "Adressnr."});
    const int sKurzname = spalte(a.Spalten, {"Kurzname"});
    const int sName = spalte(a.Spalten, {"Name"});
    const int sVorname = spalte(a.Spalten, {"Vorname"});
    const int sGruppe = spalte(a.Spalten, {"Adressgruppe"});
    const int sArt = spalte(a.Spalten, {"Adressart"});
    const int sPass = adressen ? spalte(a.Spalten, {"Passnr."}) : -1;
    // Addresses cannot be imported without a group column. This is decided before the question and
    // before any change, and it lets the loop below rely on sGruppe for addresses.
    if (adressen && sGruppe < 0) {
        b.Ergebnis = TImportErgebnis::KeineAdressgruppe;
        return b;
    }
    // Von and Bis count from 1 and include both ends. With Von 2, Bis 10 and five rows, rows 2 to
    // 5 are read, which are indexes 1 to 4.
    const int von = std::max(1, a.Von);
    const int bis = std::min<int>(a.Bis, a.Zeilen.size());
    const int gesamt = std::max(0, a.Bis - a.Von + 1);
    weiter(s, 0, gesamt);

    // The question comes only when rows exist and adding was not requested, and before the
    // transaction opens. A refusal, or no callback, means the new rows are added to the old ones.
    const bool ersetzen = !a.Hinzufuegen && t.Anzahl() > 0 && ersetzenFragen && ersetzenFragen();
    const int stellen = adressen ? StellenAdressnr : StellenNummer;
    const bool ganz = inTransaktion(t, [&] {
        if (ersetzen)
            while (t.Anzahl() > 0) {
                entfernt(s, 0);
                t.ZeileLoeschen(0);
            }
        for (int n = von; n <= bis; ++n) {
            const QStringList &z = a.Zeilen[n - 1];
            // A row is skipped if its number, short name or, for addresses, pass number is already
            // present. An address with an empty group is skipped and counted the same way.
            const bool vorhanden = (sNummer >= 0 && t.WertVorhanden(QStringLiteral("NUMMER"), zelle(z, sNummer))) ||
                                   (sKurzname >= 0 && t.WertVorhanden(QStringLiteral("KURZNAME"), zelle(z, sKurzname))) ||
                                   (sPass >= 0 && t.PassnummerVorhanden(zelle(z, sPass))) ||
                                   (adressen && zelle(z, sGruppe).isEmpty());
            if (vorhanden) {
                ++b.Uebersprungen;
                continue;
            }
            QMap<QString, QVariant> felder;
            // Number, short name and address type are generated only if the source lacks that
            // column and the table has the field. They go into the map first, so an imported value
            // for the same field replaces them.
            if (sNummer < 0 && t.FeldVorhanden(QStringLiteral("NUMMER")))
                felder[QStringLiteral("NUMMER")] = t.NaechsteNummer(stellen);
            if (sKurzname < 0 && (sName >= 0 || sVorname >= 0) && t.FeldVorhanden(QStringLiteral("KURZNAME")))
                felder[QStringLiteral("KURZNAME")] = t.KurznameBilden(zelle(z, sVorname), zelle(z, sName));
            if (sArt < 0 && t.FeldVorhanden(QStringLiteral("ADRESSART")))
                felder[QStringLiteral("ADRESSART")] =
                    sGruppe >= 0 ? QVariant(t.GruppenAdressart(zelle(z, sGruppe))) : QVariant();
            // Columns are matched to fields by title, and the first layout entry with that title
            // wins. Columns without an entry are ignored, and an empty cell is stored as null.
            for (int i = 0; i < a.Spalten.size(); ++i)
                for (const TListenfeld &f : a.Layout)
                    if (f.Titel == a.Spalten[i]) {
                        const QString wert = zelle(z, i);
                        felder[f.Feld] = wert.isEmpty() ? QVariant() : QVariant(wert);
                        break;
                    }
            t.Einfuegen(felder);
            ++b.Eingefuegt;
            // Asked after the insert, so the current row is included. When rows are being added, a
            // stop after the third insert commits and reports 3 inserted rows along with
            // Abgebrochen.
            if (!weiter(s, n - von + 1, gesamt)) {
                b.Ergebnis = TImportErgebnis::Abgebrochen;
                return !ersetzen;   // replacing: back to the old rows
            }
        }
        return true;
    });
    // After a rollback none of the new rows remain, so the count goes back to 0; the number of
    // skipped rows is kept.
    if (!ganz)
        b.Eingefuegt = 0;
    return b;
}

QString SpaltenPrefix(const QString &liste)
{
    static const QMap<QString, QString> prefix{
        {QStringLiteral("Clubdaten"), QStringLiteral("ClubSp")},
        {QStringLiteral("Adressen"), QStringLiteral("AdresseSp")},
        {QStringLiteral("Spielerdaten"), QStringLiteral("SpielerSp")},
        {QStringLiteral("Wettkampfdaten"), QStringLiteral("WettkampfSp")},
        {QStringLiteral("Spieldaten"), QStringLiteral("SpielSp")},
        {QStringLiteral("Training"), QStringLiteral("TrainingSp")},
        {QStringLiteral("Mannschaften"), QStringLiteral("MannschaftSp")},
        {QStringLiteral("Bahnbelegung"), QStringLiteral("BahnbelegungSp")},
        {QStringLiteral("Spielplan"), QStringLiteral("SpielplanSp")},
    };
    // An unknown list name gives an empty string, here and in ListenhoeheSchluessel.
    return prefix.value(liste);
}

QString ListenhoeheSchluessel(const QString &liste)
{
    // Listed in full because the names follow no common rule: "Wettkampfdaten" has "WettkampfSp"
    // above but "SplitterWettk" here.
    static const QMap<QString, QString> schluessel{
        {QStringLiteral("Clubdaten"), QStringLiteral("SplitterClub")},
        {QStringLiteral("Adressen"), QStringLiteral("SplitterAdresse")},
        {QStringLiteral("Spielerdaten"), QStringLiteral("SplitterSpieler")},
        {QStringLiteral("Spieldaten"), QStringLiteral("SplitterSpiel")},
        {QStringLiteral("Wettkampfdaten"), QStringLiteral("SplitterWettk")},
        {QStringLiteral("Training"), QStringLiteral("SplitterTraining")},
        {QStringLiteral("Mannschaften"), QStringLiteral("SplitterMannschaft")},
        {QStringLiteral("Bahnbelegung"), QStringLiteral("SplitterBahnbelegung")},
        {QStringLiteral("Spielplan"), QStringLiteral("SplitterSpielplan")},
    };
    return schluessel.value(liste);
}

// ---- on the data module ----------------------------------------------------------------------

#include "frame/db/datenbank.h"

namespace {

bool zeileVorhanden(TDatenbank &db, TDbArt art, const QString &tabelle, const QString &feld, const QString &wert)
{
    TAbfrage q(&db, art, tabelle);
    // Declared after q and therefore destroyed before it, also when opening the query raises.
    TSchliessen schliessen{q};
    // table and field come from the schema and the fixed names above, the value is bound
    q.SqlSetzen(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = :wert").arg(feld, tabelle));
    q.ParameterSetzen(QStringLiteral("wert"), wert);
    q.Oeffnen();
    return !q.Leer();
}

} // namespace

QString TDatenmengeListe::Name() const { return m_daten.Tabelle(); }
int TDatenmengeListe::Anzahl() const { return m_daten.Anzahl(); }

void TDatenmengeListe::ZeileLoeschen(int zeile)
{
    // Rows count from 0 in the interface but from 1 in the data set, so row 0 becomes position 1.
    // If the position cannot be reached, nothing is deleted.
    if (!m_daten.GeheZu(zeile + 1))
        return;
    m_daten.Loeschen();
}

bool TDatenmengeListe::FeldVorhanden(const QString &feld) const { return m_daten.FeldIndex(feld) >= 0; }

bool TDatenmengeListe::WertVorhanden(const QString &feld, const QString &wert)
{
    // An empty value never counts as present, so several rows with a blank number or short name
    // are not taken for duplicates.
    if (wert.isEmpty() || !FeldVorhanden(feld))
        return false;
    return zeileVorhanden(m_db, m_daten.Datenbank(), m_daten.Tabelle(), feld, wert);
}

bool TDatenmengeListe::PassnummerVorhanden(const QString &passnummer) { return m_db.PassnummerVorhanden(passnummer); }
QString TDatenmengeListe::NaechsteNummer(int stellen) { return m_db.NaechsteNummer(m_daten.Tabelle(), stellen); }

QString TDatenmengeListe::KurznameBilden(const QString &vorname, const QString &name)
{
    return m_db.KurznameBilden(m_daten.Tabelle(), vorname, name);
}

QString TDatenmengeListe::GruppenAdressart(const QString &gruppe)
{
    // Groups are looked up in the club database, whichever database the list itself belongs to. An
    // unknown group gives an empty string.
    TAbfrage q(&m_db, TDbArt::Club, QStringLiteral("ADRESSGRUPPE"));
    TSchliessen schliessen{q};
    q.SqlSetzen(QStringLiteral("SELECT ADRESSART FROM ADRESSGRUPPE WHERE NUMMER = :nummer"));
    q.ParameterSetzen(QStringLiteral("nummer"), gruppe);
    q.Oeffnen();
    return q.Leer() ? QString() : q.Wert(0, 0).toString();
}

void TDatenmengeListe::Einfuegen(const QMap<QString, QVariant> &felder)
{
    m_daten.Anfuegen();
    try {
        for (auto it = felder.begin(); it != felder.end(); ++it)
            m_daten.FeldSetzen(it.key(), it.value());
        m_daten.Speichern();
    } catch (...) {
        // Drops the half-filled record, then passes the error on so that the surrounding
        // transaction is rolled back as well.
        m_daten.Abbrechen();
        throw;
    }
}

void TDatenmengeListe::TransaktionStarten() { m_db.Transaktion(m_daten.Datenbank()).Starten(); }
void TDatenmengeListe::TransaktionCommit() { m_db.Transaktion(m_daten.Datenbank()).Commit(); }

void TDatenmengeListe::TransaktionRollback()
{
    m_db.Transaktion(m_daten.Datenbank()).Rollback();
    // The data set is reopened after the rollback, so that it reads the restored rows; reopening
    // earlier could still show the changes being undone.
    m_daten.Schliessen();
    m_daten.Oeffnen();
}
