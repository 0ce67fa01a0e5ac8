/*
 * Holds texts as compile-time data: the class keeps an array of views onto string literals, and
 * the tables after it are inline constants whose lengths are deduced from the number of literals.
 * No text is copied until text() builds a QString, and the views stay valid for the whole run
 * because the literals do. Rows are addressed by position, so a row put in the middle renumbers
 * those behind it. Where a list has both captions and field names, they lie in two parallel tables
 * tied by the same index.
 */
#pragma once
// The fixed caption and field-name tables: menu entries and control-centre items for the user
// rights, list column captions with their database fields, and the column titles of the display
// boards. Read by index from 1; the captions pass through the translation (group "Main") where
// they are shown.
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

// A constant table of texts indexed from 1; an index outside 1..N throws std::out_of_range
// (and does not compile in a constant expression).
template <std::size_t N>
class Texttabelle {
public:
    // Takes the literals as array references with a length of their own, so texts of different
    // sizes fit into one pack. QStringView stops at the first null character, which keeps the
    // terminator out: u"Plz" is an array of 4 and becomes a view of 3.
    template <std::size_t... L>
    constexpr Texttabelle(const char16_t (&...zeilen)[L]) : m_zeilen{QStringView(zeilen)...}
    {
        // An N written out by hand must equal the number of literals; with too few of them the
        // remaining rows would be null views.
        static_assert(sizeof...(L) == N);
    }

    // The row count and also the last valid index, since numbering starts at 1.
    static constexpr int size() { return static_cast<int>(N); }
    // Tested on the signed value, before at() casts to an unsigned type, where -1 would become a
    // huge number.
    static constexpr bool valid(int i) { return i >= 1 && i <= static_cast<int>(N); }

    constexpr QStringView at(int i) const
    {
        if (!valid(i))
            throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(N));
        // Row 1 lies in element 0; after the check i - 1 is within 0..N-1.
        return m_zeilen[static_cast<std::size_t>(i - 1)];
    }
    // Goes through at(), so the brackets check the index too, unlike those of std::array.
    constexpr QStringView operator[](int i) const { return at(i); }
    // Makes a QString with its own copy of the characters, whereas at() gives a view only.
    QString text(int i) const { return at(i).toString(); }

    // Iteration runs from row 1 to row N and yields the views without their index; separators and
    // empty rows come along.
    constexpr auto begin() const { return m_zeilen.begin(); }
    constexpr auto end() const { return m_zeilen.end(); }

private:
    std::array<QStringView, N> m_zeilen;
};

// Needed because N cannot be deduced from the constructor, whose parameters carry only the literal
// lengths. The guide counts the pack instead: two literals, as in MenueFenster, give
// Texttabelle<2>.
template <std::size_t... L>
Texttabelle(const char16_t (&...zeilen)[L]) -> Texttabelle<sizeof...(L)>;

// Main menu and its sub-menus, by which the customisation dialog lists the entries a user
// right can switch off. "---" is a separator row without a right; an empty row of MenueHaupt is
// a menu position without a right of its own and keeps the numbers of the rows after it.
inline constexpr auto MenueHaupt = Texttabelle(u"Wettkampf", u"Aktuell", u"Anzeige", u"Bahnen",
    u"Ergebnisse", u"Adressen", u"", u"", u"Bearbeiten", u"Ansicht", u"Datenliste", u"", u"", u"Programm",
    u"Extras", u"Fenster", u"Hilfe");
// A separator takes up an index like an entry: here it is row 7, and "Mannschaftsspiel
// reparieren..." is row 8.
inline constexpr auto MenueWettkampf = Texttabelle(u"neues Mannschaftsspiel", u"neuer Einzelwettbewerb",
    u"Wettkampf laden...", u"von Karte laden", u"Übernehmen", u"Wettkampf importieren...", u"---",
    u"Mannschaftsspiel reparieren...", u"Einzelwettbewerb reparieren...");
// Row 1 reads "Wettkampf" as does row 1 of MenueHaupt, so a caption alone does not identify an
// entry; the table and the row together do.
inline constexpr auto MenueAnzeige = Texttabelle(u"Wettkampf", u"Ergebnistafel", u"---",
    u"Mannschaftsanzeige", u"Namenanzeige", u"Großanzeige", u"Monitoranzeige", u"Infoterminal",
    u"Internet");
inline constexpr auto MenueBahnen = Texttabelle(u"Bahnsteuerung...", u"Bahnen anzeigen",
    u"Bahnen schalten...", u"---", u"Korrektur...", u"Bahnprotokoll...");
inline constexpr auto MenueErgebnisse = Texttabelle(u"Bearbeiten...", u"Vorschau", u"---", u"Drucken...",
    u"Fax...", u"eMail mit Jpg...", u"eMail mit Pdf...", u"eMail mit xls...", u"Webbericht...", u"Formular",
    u"---", u"Deckblatt...", u"Mailtext...");
inline constexpr auto MenueAdressen = Texttabelle(u"allgemeine Adressen", u"---", u"Mitglieder",
    u"Spieler");
inline constexpr auto MenueAnsicht = Texttabelle(u"Formular öffnen", u"Formular schließen", u"---",
    u"Regiezentrum", u"Banner");
// Sixteen rows with separators at 4, 6, 10 and 13, which leaves twelve entries. Removing a
// separator would shift the entries behind it.
inline constexpr auto MenueDatenliste = Texttabelle(u"Filtern", u"Suchen", u"Speichern und Weiter", u"---",
    u"Datensatz löschen", u"---", u"Drucken...", u"Druckvorschau...", u"Formular...", u"---",
    u"Importieren...", u"Exportieren...", u"---", u"Datensätze markieren", u"Markierung aufheben",
    u"Spalten bearbeiten");
inline constexpr auto MenueProgramm = Texttabelle(u"Anmelden...", u"---", u"Programm1", u"Programm2",
    u"Programm3", u"---", u"System herunterfahren", u"Programm beenden");
inline constexpr auto MenueExtras = Texttabelle(u"Programmoptionen...", u"Weboptionen...", u"Anpassen...",
    u"Anmeldedaten...", u"International...", u"Ligaweb...", u"---", u"Stammdaten", u"Datenbank", u"---",
    u"Brief...", u"Fax...", u"Telefon...", u"eMail...", u"Variablenauswahl...", u"---", u"Spielerkarte...",
    u"Mitgliederinfo...");
inline constexpr auto MenueFenster = Texttabelle(u"Schließen", u"Maximieren");
inline constexpr auto MenueHilfe = Texttabelle(u"Hilfe Online...", u"Newsletter und Tipps...",
    u"Layout Online...", u"Mannschaften am Server...", u"TeamViewer", u"---", u"Service...", u"---",
    u"Info...");

// Categories and items of the control centre.
inline constexpr auto RegieKategorien = Texttabelle(u"Verwalten", u"ToDo", u"Adressen",
    u"Mannschaftskegeln", u"Einzelkegeln", u"Training", u"Bahnanlage", u"Web");
inline constexpr auto RegieVerwalten = Texttabelle(u"mein Club", u"Mannschaften", u"Liga und Klasse");
inline constexpr auto RegieToDo = Texttabelle(u"Termine", u"Spielplan", u"Kalenderoptionen");
inline constexpr auto RegieAdressen = Texttabelle(u"Anschrift", u"Spielerdaten", u"Adressoptionen");
inline constexpr auto RegieMannschaftskegeln = Texttabelle(u"Spieldaten", u"Mannschaftsdaten",
    u"Spielbericht", u"Spielergebnis", u"Wettkampfoptionen", u"Weboptionen");
inline constexpr auto RegieEinzelkegeln = Texttabelle(u"Wettkampfdaten", u"Starterliste", u"Bahnbelegung",
    u"Mannschaften", u"Mannschaftsliste", u"Ergebnistafel", u"Wettkampfoptionen", u"Weboptionen");
inline constexpr auto RegieTraining = Texttabelle(u"Trainingsdaten", u"Starterliste", u"Bahnbelegung",
    u"Ergebnisse", u"Trainingsprogramme");
// "Bahnbelegung" is not a row of RegieKategorien; it appears as item 3 of both RegieEinzelkegeln
// and RegieTraining.
inline constexpr auto RegieBahnbelegung = Texttabelle(u"Belegungsplan", u"Belegungsliste",
    u"Kalenderoptionen");
// A single literal still makes a table, of length 1, read by index like the longer ones.
inline constexpr auto RegieBahnanlage = Texttabelle(u"Bahndaten");
inline constexpr auto RegieWeb = Texttabelle(u"Website live", u"Spielbericht im Web", u"Ergebnisdienst",
    u"Weboptionen");

// Column captions of the lists; row n of a caption table names the column whose database
// field is row n of its Felder twin.
inline constexpr auto SpaltenClub = Texttabelle(u"Nummer", u"Kurzname", u"Name 1", u"Name 2", u"Straße",
    u"Plz", u"Ort", u"Land", u"Bundesland", u"Tel", u"Fax", u"eMail", u"Vorstand Vorname",
    u"Vorstand Name");
inline constexpr auto FelderClub = Texttabelle(u"NUMMER", u"KURZNAME", u"NAME1", u"NAME2", u"STRASSE",
    u"PLZ", u"ORT", u"LAND", u"BUNDESLAND", u"TEL", u"FAX", u"EMAIL", u"VORSTVORNAME", u"VORSTNAME");
// Compares the lengths only, at compile time. Two rows swapped in one table still compile and put
// a caption over the wrong field, so add or move a row at the same position in both.
static_assert(SpaltenClub.size() == FelderClub.size());
// Has no Felder twin in this header, hence no length check after it.
inline constexpr auto SpaltenBank = Texttabelle(u"Kurzname", u"Blz", u"Konto", u"Iban", u"Bic", u"Name 1",
    u"Name 2", u"Straße", u"Plz", u"Ort", u"Land", u"Tel", u"Fax", u"eMail");
// Caption and field are matched by row, not by text: "Adressnr." is row 1 here and belongs to
// NUMMER, while in SpaltenBelegung it is row 3 and belongs to ADRESSNR.
inline constexpr auto SpaltenAdresse = Texttabelle(u"Adressnr.", u"Kurzname", u"Adressgruppe", u"Adressart",
    u"Vorname", u"Name", u"Straße", u"Plz", u"Ort", u"Land", u"Tel", u"Mobil", u"Fax", u"eMail", u"Nation",
    u"Gruppe", u"Klasse", u"Mannschaft", u"Verein", u"Vereinsnr.", u"Verband", u"Passnr.", u"Gebdatum",
    u"Bank", u"Blz", u"Konto", u"IBAN", u"BIC", u"Info");
inline constexpr auto FelderAdresse = Texttabelle(u"NUMMER", u"KURZNAME", u"ADRESSGRUPPE", u"ADRESSART",
    u"VORNAME", u"NAME", u"STRASSE", u"PLZ", u"ORT", u"LAND", u"TEL", u"MOBIL", u"FAX", u"EMAIL", u"NATION",
    u"GRUPPE", u"KLASSE", u"MANNSCHAFT", u"VEREIN", u"VEREINSNR", u"VERBAND", u"PASSNR", u"GEBDATUM",
    u"BANK", u"BLZ", u"KONTO", u"IBAN", u"BIC", u"INFO");
static_assert(SpaltenAdresse.size() == FelderAdresse.size());
inline constexpr auto SpaltenSpiel = Texttabelle(u"Kurzname", u"Spielnr.", u"Spielart", u"Datum", u"Klasse",
    u"Gruppe", u"Heim", u"Gast", u"Schiedsrichter");
inline constexpr auto FelderSpiel = Texttabelle(u"KURZNAME", u"SPIELNR", u"SPIELART", u"DATUM", u"KLASSE",
    u"GRUPPE", u"HEIM", u"GAST", u"SCHIEDSRNAME");
static_assert(SpaltenSpiel.size() == FelderSpiel.size());
inline constexpr auto SpaltenWettkampf = Texttabelle(u"Kurzname", u"Wettkampf", u"Wettkampfnr.", u"Club",
    u"Datum", u"Gruppe", u"Schiedsrichter");
// The field names are not the captions in capitals: row 2 "Wettkampf" reads WETTKNAME, row 3
// "Wettkampfnr." reads WETTKNR.
inline constexpr auto FelderWettkampf = Texttabelle(u"KURZNAME", u"WETTKNAME", u"WETTKNR", u"CLUB",
    u"DATUM", u"GRUPPE", u"SCHIEDSRNAME");
static_assert(SpaltenWettkampf.size() == FelderWettkampf.size());
inline constexpr auto SpaltenTraining = Texttabelle(u"Kurzname", u"Trainingsname", u"Datum", u"Startzeit",
    u"Trainingsleiter");
inline constexpr auto FelderTraining = Texttabelle(u"KURZNAME", u"TRAININGSNAME", u"DATUM", u"STARTZEIT",
    u"TRAININGSLEITER");
static_assert(SpaltenTraining.size() == FelderTraining.size());
inline constexpr auto SpaltenMannschaft = Texttabelle(u"Kurzname", u"Name", u"Mannschaftsführer", u"Gruppe",
    u"Klasse", u"Verein", u"Vereinsnr.");
inline constexpr auto FelderMannschaft = Texttabelle(u"KURZNAME", u"NAME", u"MFUEHRER", u"GRUPPE",
    u"KLASSE", u"VEREIN", u"VEREINSNR");
static_assert(SpaltenMannschaft.size() == FelderMannschaft.size());
inline constexpr auto SpaltenBelegung = Texttabelle(u"Belegungsnr.", u"Kurzname", u"Adressnr.",
    u"Adressgruppe", u"Vorname", u"Name", u"Straße", u"Plz", u"Ort", u"Tel", u"Mobil", u"Fax", u"eMail",
    u"Bahn", u"Datum", u"Wochentag", u"Zeitspanne", u"Von", u"Bis");
inline constexpr auto FelderBelegung = Texttabelle(u"NUMMER", u"KURZNAME", u"ADRESSNR", u"ADRESSGRUPPE",
    u"VORNAME", u"NAME", u"STRASSE", u"PLZ", u"ORT", u"TEL", u"MOBIL", u"FAX", u"EMAIL", u"BAHN", u"DATUM",
    u"WOCHENTAG", u"ZEITSPANNE", u"VON", u"BIS");
static_assert(SpaltenBelegung.size() == FelderBelegung.size());

// Column titles of the five board grids of the large and info displays (column n: row n).
inline constexpr auto TafelErgebnis = Texttabelle(u"Spieler", u"Bahn", u"Volle", u"Abr", u"Fehler",
    u"Total");
// The same title stands in a different column from grid to grid: "Satz 1" is column 3 here, 8 in
// TafelStarter and 7 in TafelSpieler. A column number therefore holds for one table only.
inline constexpr auto TafelSatz = Texttabelle(u"Spieler", u"Bahn", u"Satz 1", u"Satz 2", u"Satz 3",
    u"Satz 4", u"Total", u"SaP", u"MaP");
// Column 7 "Satz" is a column of its own before "Satz 1" to "Satz 4" in columns 8 to 11.
inline constexpr auto TafelStarter = Texttabelle(u"Bahn", u"Name", u"Gruppe", u"Mannschaft", u"Nation",
    u"Wurf", u"Satz", u"Satz 1", u"Satz 2", u"Satz 3", u"Satz 4", u"Volle", u"Abr", u"Fehler", u"Total",
    u"SaP");
inline constexpr auto TafelSpieler = Texttabelle(u"Rang", u"Name", u"Gruppe", u"Mannschaft", u"Nation",
    u"Startnr", u"Satz 1", u"Satz 2", u"Satz 3", u"Satz 4", u"Volle", u"Abr", u"Fehler", u"Total", u"SaP");
inline constexpr auto TafelMannschaft = Texttabelle(u"Rang", u"Mannschaft", u"Gruppe", u"Nation", u"Wurf",
    u"Volle", u"Abr", u"Fehler", u"Total");
