// The vocabularies of clubs, addresses, teams, team reports and start receipts, and the
// routines of all vocabularies by name.
#include "printing/vokabelhilfen.h"
#include "foundation/dateischreiben.h"

#include "competitions/common/datenlistebindung.h"

#include "engine/scoring/startfolge.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"

#include <QDir>
#include <QFile>

using namespace vokabel;

namespace {

// A column ("KURZNAME", …) of the data list's current record; empty for an empty column.
QString listenspalte(const QString &spalte) { return Datenliste->Gewaehlt().value(spalte).toString(); }

// Stands in for a missing club. It has to be static because the vocabularies' getters keep a
// reference to it after the function that built them has returned.
const TClubDef &leererClub()
{
    static const TClubDef c;
    return c;
}

// Pairs the last part of a variable name with the club member that fills it, so that one loop can
// declare a whole group of names.
struct TClubfeld {
    const char *Teil;
    QString TClubDef::*Feld;
};

// A flag column of the address table ("T", "1", "true", …) as "T"/"F".
QString flagge(const QString &wert)
{
    // Case and surrounding blanks do not matter: " true " becomes "TRUE" and counts as set. An
    // empty column, like other texts outside this list, counts as not set.
    const QString w = wert.trimmed().toUpper();
    return tf(w == QLatin1String("T") || w == QLatin1String("1") || w == QLatin1String("TRUE") ||
              w == QLatin1String("J"));
}

// Resolves a team position to its player in two steps: the position gives the player number in
// Mitglieder, the number gives the entry in w->Spieler. A failure on the way yields the shared
// empty player, so callers can read members of the result without a check.
const TSpielerDef &mitglied(const TWettkDef *w, const TMannschaftDef *m, int pos)
{
    static const TSpielerDef leer;
    // The position is checked before Mitglieder is indexed, because the replaced-member names pass
    // a stored number here that may be 0 or above 10.
    if (!w || !m || pos < 1 || pos > 10)
        return leer;
    const int nr = m->Mitglieder[pos];
    return nr > 0 && w->Spieler.valid(nr) ? w->Spieler[nr] : leer;
}

bool adressfensterAktiv() { return AktivesFenster & faAdressen; }

} // namespace

// Hands a vocabulary to the report. Design declares the samples and leaves out print-only names;
// print calls each getter at this point, and a name without a getter gets empty contents. The
// getters hold references and pointers to their records, so those records must live until this
// loop has finished.
void VokabelnDefinieren(TLLDrucken &ll, const TVokabeln &v, bool design)
{
    for (const TVokabel &e : v)
        if (!design || !e.NurDruck)
            ll.VariableDefinieren(e.Name, design ? e.Muster : (e.Wert ? e.Wert() : QString()), e.Typ);
}

// The getters refer to the club passed in and do not copy it, so it must outlive the returned
// table. A null club declares the same names over the empty club, which is enough for design,
// where only samples are used.
TVokabeln ClubVokabeln(const TClubDef *club)
{
    const TClubDef &c = club ? *club : leererClub();
    TTabelle t;
    t.teil("Club.Kurzname", [&c] { return c.Kurzname; });
    // the club number fills both numbers
    t.teil("Club.Nummer", [&c] { return c.Nummer; });
    t.teil("Club.Adressnr", [&c] { return c.Nummer; });
    for (const TClubfeld &f : {TClubfeld{"Name1", &TClubDef::Name1}, {"Name2", &TClubDef::Name2},
                               {"Strasse", &TClubDef::Strasse}, {"Plz", &TClubDef::Plz}, {"Ort", &TClubDef::Ort},
                               {"Postfach", &TClubDef::Postfach}, {"Land", &TClubDef::Land},
                               {"Bundesland", &TClubDef::Bundesland}, {"Tel", &TClubDef::Tel}, {"Fax", &TClubDef::Fax},
                               {"eMail", &TClubDef::Email}, {"Web", &TClubDef::Web}}) {
        // The member pointer is copied because f refers to an element of the loop's temporary
        // list, which is gone when the getter runs.
        const auto feld = f.Feld;
        t.teil(QStringLiteral("Club.") + QLatin1String(f.Teil), [&c, feld] { return c.*feld; });
    }
    return t.V;
}

QString ClublogoDatei() { return QDir(Bildordner).filePath(QStringLiteral("Temp.bmp")); }

// Builds the names of the club window: the club itself, its logo and the board member. All text
// getters read the window's own copy of the club, fenster->Club, and not AktClub, so a print shows
// what the window handed over.
TVokabeln ClubdatenVokabeln(const TClubfensterDaten *fenster)
{
    const TClubDef &c = fenster ? fenster->Club : leererClub();
    TTabelle t;
    for (const TClubfeld &f :
         {TClubfeld{"Kurzname", &TClubDef::Kurzname}, {"Firmennr", &TClubDef::Nummer}, {"Name1", &TClubDef::Name1},
          {"Name2", &TClubDef::Name2}, {"Strasse", &TClubDef::Strasse}, {"Plz", &TClubDef::Plz}, {"Ort", &TClubDef::Ort},
          {"Postfach", &TClubDef::Postfach}, {"Land", &TClubDef::Land}, {"Bundesland", &TClubDef::Bundesland},
          {"Tel", &TClubDef::Tel}, {"Fax", &TClubDef::Fax}, {"eMail", &TClubDef::Email}, {"Web", &TClubDef::Web}}) {
        const auto feld = f.Feld;
        t.teil(QStringLiteral("Clubdaten.") + QLatin1String(f.Teil), [&c, feld] { return c.*feld; });
    }
    // the logo file is written by the print routine before the values are read
    t.V.append({QStringLiteral("Clubdaten.Logo"), TypBild, QStringLiteral("Logo"),
                [fenster] { return fenster && !fenster->Logo.isEmpty() ? ClublogoDatei() : QString(); }});
    // the board member's post-office box is the club's: the record keeps no other
    for (const TClubfeld &f :
         {TClubfeld{"Anrede", &TClubDef::VorstAnrede}, {"Vorname", &TClubDef::VorstVorname},
          {"Name", &TClubDef::VorstName}, {"Strasse", &TClubDef::VorstStrasse}, {"Plz", &TClubDef::VorstPlz},
          {"Ort", &TClubDef::VorstOrt}, {"Postfach", &TClubDef::Postfach}, {"Tel", &TClubDef::VorstTel},
          {"Mobil", &TClubDef::VorstMobil}, {"Fax", &TClubDef::VorstFax}, {"eMail", &TClubDef::VorstEmail}}) {
        const auto feld = f.Feld;
        t.teil(QStringLiteral("Vorstand.") + QLatin1String(f.Teil), [&c, feld] { return c.*feld; });
    }
    return t.V;
}

// Declares the address names over a source function that returns the text of a named column. The
// same table thus serves the address window and the data list. An empty source function gives
// empty texts, which is how the design routines call it.
TVokabeln AdresseVokabeln(const TAdressfelder &felder)
{
    // Each getter keeps its own copy of the source function, so the table does not depend on the
    // caller's object. The column name is kept as a bare pointer, so only string literals may be
    // passed.
    auto spalte = [felder](const char *s) { return [felder, s] { return felder ? felder(QLatin1String(s)) : QString(); }; };
    TTabelle t;
    // Left the name in the report, right the column it reads. They are not the same throughout:
    // Adressnr reads NUMMER.
    const std::pair<const char *, const char *> adresse[] = {
        {"Kurzname", "KURZNAME"}, {"Adressnr", "NUMMER"}, {"Anrede", "ANREDE"}, {"Titel", "TITEL"},
        {"Vorname", "VORNAME"}, {"Name", "NAME"}, {"Strasse", "STRASSE"}, {"Plz", "PLZ"}, {"Ort", "ORT"},
        {"Postfach", "POSTFACH"}, {"Land", "LAND"}, {"Bemerkung", "BEMERKUNG"}, {"Tel", "TEL"}, {"Mobil", "MOBIL"},
        {"Fax", "FAX"}, {"eMail", "EMAIL"}, {"Adressgruppe", "ADRESSGRUPPE"}};
    for (const auto &[teil, s] : adresse)
        t.teil(QStringLiteral("Adressdaten.") + QLatin1String(teil), spalte(s));
    for (const auto &[teil, s] : {std::pair{"Clubmitglied", "CLUBMITGLIED"}, std::pair{"Aktiv", "AKTIV"}}) {
        // The column is read first and then turned into "T" or "F" by flagge, so the report gets
        // one spelling whatever the table holds.
        const auto wert = spalte(s);
        t.b(QStringLiteral("Adressdaten.") + QLatin1String(teil), QLatin1String(teil), [wert] { return flagge(wert()); });
    }
    // PASSNR is declared under two names: Passnrnr here for design and print, and Passnr further
    // down, which design leaves out.
    const std::pair<const char *, const char *> spieler[] = {
        {"Nation", "NATION"}, {"Gruppe", "GRUPPE"}, {"Klasse", "KLASSE"}, {"Mannschaft", "MANNSCHAFT"},
        {"Verein", "VEREIN"}, {"Vereinsnr", "VEREINSNR"}, {"Verband", "VERBAND"}, {"Passnrnr", "PASSNR"}};
    for (const auto &[teil, s] : spieler)
        t.teil(QStringLiteral("Spielerdaten.") + QLatin1String(teil), spalte(s));
    // offered by print only
    t.V.append({QStringLiteral("Spielerdaten.Passnr"), TypText, QString(), spalte("PASSNR"), true});
    t.t("Spielerdaten.Geburtsdatum", "Geburtsdatum", spalte("GEBDATUM"));
    t.t("Spielerdaten.Bank.Name", "Bankname", spalte("BANK"));
    for (const auto &[teil, s] : {std::pair{"Blz", "BLZ"}, std::pair{"Konto", "KONTO"}, std::pair{"Iban", "IBAN"},
                                  std::pair{"Bic", "BIC"}})
        t.teil(QStringLiteral("Spielerdaten.Bank.") + QLatin1String(teil), spalte(s));
    return t.V;
}

// Takes the label's names out of the full address vocabulary, so samples, columns and getters are
// kept in one place. Postfach, Bemerkung, Clubmitglied and Aktiv are the address names that drop
// out.
TVokabeln AdresslabelVokabeln(const TAdressfelder &felder)
{
    // These are name parts after the first dot and must match AdresseVokabeln exactly:
    // "Adressdaten.Ort" is compared as "Ort", and "Spielerdaten.Bank.Name" as "Bank.Name", which
    // does not match "Name". An entry without a counterpart there adds nothing to the label.
    static const QStringList label = {"Kurzname", "Adressnr", "Anrede", "Titel", "Vorname", "Name", "Strasse", "Plz",
                                      "Ort", "Land", "Tel", "Mobil", "Fax", "eMail", "Adressgruppe"};
    TVokabeln v;
    for (const TVokabel &e : AdresseVokabeln(felder))
        if (label.contains(e.Name.section(QLatin1Char('.'), 1)) && e.Name.startsWith(QLatin1String("Adressdaten.")))
            v << e;
    return v;
}

// Declares the team's totals and then ten positions with 14 names each plus 5 for each of 4
// rounds, so 34 names a position and 340 in all. The set is the same for full and empty teams. The
// getters keep the pointers w and m, which must stay valid until the values have been read.
TVokabeln MannschaftsberichtVokabeln(const TWettkDef *w, const TMannschaftDef *m)
{
    static const TMannschaftDef leer;
    // The reference return type is spelled out because a deduced one would copy the whole team on
    // each call.
    auto mm = [m]() -> const TMannschaftDef & { return m ? *m : leer; };
    TTabelle t;
    const QString p = QStringLiteral("Mannschaft.");
    t.t(p + "Name", Musterclub, [mm] { return mm().Name; });
    t.teil(p + "Gruppe", [mm] { return mm().Gruppe; });
    t.teil(p + "Nation", [mm] { return mm().Nation; });
    t.n(p + "Platz", "1", [mm] { return zahl(mm().Platz); });
    t.n(p + "Wurf", "100", [mm] { return mm().WurfText.text(); });
    t.n(p + "Spieler", "6", [mm] { return zahl(mm().Spieler); });
    t.n(p + "Volle", "4000", [mm] { return mm().VolleText.text(); });
    t.n(p + "Abr", "2000", [mm] { return mm().AbrText.text(); });
    t.n(p + "Fehler", "10", [mm] { return mm().FehlerText.text(); });
    t.n(p + "Total", "6000", [mm] { return mm().TotalText.text(); });
    t.n(p + "SaP", "12", [mm] { return punkte(mm().SaP); });
    t.n(p + "MaP", "2", [mm] { return punkte(mm().MaP); });
    t.n(p + "ErgebnisMaP", "2", [mm] { return punkte(mm().ErgebnisMaP); });
    t.n(p + "TotalMaP", "4", [mm] { return punkte(mm().TotalMaP); });
    t.n(p + "VorTotal", "6000", [mm] { return mm().VorTotal.text(); });
    t.n(p + "VorSaP", "12", [mm] { return punkte(mm().VorSaP); });
    t.n(p + "VorMaP", "4", [mm] { return punkte(mm().VorMaP); });
    t.n(p + "VorTaP", "2", [mm] { return punkte(mm().VorTaP); });
    // The names count from 1 and the texts from 0: Text1 reads entry 0. For a missing entry
    // value() returns an empty string.
    for (int k = 0; k < 4; ++k) {
        const QString n = QStringLiteral("Text") + QString::number(k + 1);
        t.t(p + n, n, [mm, k] { return mm().Texte.value(k); });
    }
    t.b(p + "BahnenOk", "T", [mm] { return tf(mm().BahnenOk); });
    t.b(p + "PaesseOk", "T", [mm] { return tf(mm().PaesseOk); });
    t.b(p + "Protest", "F", [mm] { return tf(mm().Protest); });
    t.b(p + "Verletzungen", "F", [mm] { return tf(mm().Verletzungen); });
    t.b(p + "Verwarnungen", "F", [mm] { return tf(mm().Verwarnungen); });
    t.b(p + "Sonstiges", "F", [mm] { return tf(mm().Sonstiges); });
    t.b(p + "Anlagen", "F", [mm] { return tf(mm().Anlagen); });
    t.t(p + "Mannschaftsfuehrer", Musterperson, [mm] { return mm().Mannschaftsfuehrer; });

    for (int pos = 1; pos <= 10; ++pos) {
        const QString n = QString::number(pos);
        const QString z = QStringLiteral("Spieler") + n;
        // an empty position defines empty contents for all of its names
        auto da = [m, pos] { return m && m->Mitglieder[pos] > 0; };
        // Wraps a getter so that it runs only for an occupied position. Without it an empty
        // position would print the values of the empty player, such as its numbers, instead of
        // nothing.
        auto wenn = [da](std::function<QString()> f) { return [da, f] { return da() ? f() : QString(); }; };
        // The player is looked up anew on each call; e takes that player's active result block and
        // satz one round of the block. All three return references, so the chain reads the stored
        // records without copying them.
        auto s = [w, m, pos]() -> const TSpielerDef & { return mitglied(w, m, pos); };
        auto e = [s]() -> const TErgebnisDef & { return s().AktiverBlock(); };
        t.t(z + ".Name", "Name " + n, wenn([s] { return s().Name; }));
        t.t(z + ".Vorname", "Vorname " + n, wenn([s] { return s().Vorname; }));
        t.t(z + ".Spielername", "Spielername " + n, wenn([s] { return s().Spielername.text(); }));
        t.t(z + ".Passnr", "Passnr " + n, wenn([s] { return s().Passnr; }));
        t.d(z + ".Gebdatum", wenn([s] { return s().Gebdatum; }));
        t.n(z + ".Volle", "600", wenn([e] { return e().VolleText.text(); }));
        t.n(z + ".Abr", "400", wenn([e] { return e().AbrText.text(); }));
        t.n(z + ".Fehler", "20", wenn([e] { return e().FehlerText.text(); }));
        t.n(z + ".Total", "1000", wenn([e] { return e().TotalText.text(); }));
        t.n(z + ".Ersatz", "7", wenn([s] { return zahl(s().Ersatz); }));
        t.n(z + ".Platz", "1", wenn([e] { return zahl(e().Platz); }));
        // Ersetzt is a position in the same team, not a player number. With Ersetzt = 3 at
        // position 7, Spieler7.Ersetzt prints 3, and the two names below are those of the player
        // whose number is in Mitglieder[3]. With 0 mitglied returns the empty player and both
        // names stay empty.
        t.n(z + ".Ersetzt", "1", wenn([s] { return zahl(s().Ersetzt); }));
        // the replaced member by position; a number above 10 names none
        t.t(z + ".ErsetztName", "Name", wenn([w, m, s] { return mitglied(w, m, s().Ersetzt).Name; }));
        t.t(z + ".ErsetztVorname", "Vorname", wenn([w, m, s] { return mitglied(w, m, s().Ersetzt).Vorname; }));
        // Satz is used from 1, like the names: Spieler2.Durchgang3.Volle reads Satz[3].VolleText
        // of the player at position 2.
        for (int k = 1; k <= 4; ++k) {
            const QString d = z + ".Durchgang" + QString::number(k);
            auto satz = [e, k]() -> const TSatzDef & { return e().Satz[k]; };
            t.t(d + ".Bahn", "1", wenn([satz] { return zahl(satz().Bahn); }));
            t.n(d + ".Volle", "150", wenn([satz] { return satz().VolleText.text(); }));
            t.n(d + ".Abr", "100", wenn([satz] { return satz().AbrText.text(); }));
            t.n(d + ".Fehler", "5", wenn([satz] { return satz().FehlerText.text(); }));
            t.n(d + ".Total", "250", wenn([satz] { return satz().TotalText.text(); }));
        }
    }
    return t.V;
}

// Declares the start receipt's names over one player. The getters refer to the player without
// copying, so it must outlive the table; a null pointer selects the static empty player.
TVokabeln StartbelegVokabeln(const TSpielerDef *sp)
{
    static const TSpielerDef leer;
    const TSpielerDef &s = sp ? *sp : leer;
    TTabelle t;
    const std::pair<const char *, QString TSpielerDef::*> felder[] = {
        {"Anrede", &TSpielerDef::Anrede},   {"Vorname", &TSpielerDef::Vorname}, {"Name", &TSpielerDef::Name},
        {"Strasse", &TSpielerDef::Strasse}, {"Plz", &TSpielerDef::Plz},         {"Ort", &TSpielerDef::Ort},
        {"Land", &TSpielerDef::Land},       {"Tel", &TSpielerDef::Tel},         {"Mobil", &TSpielerDef::Mobil},
        {"Fax", &TSpielerDef::Fax},         {"eMail", &TSpielerDef::Email},     {"Nation", &TSpielerDef::Nation},
        {"Gruppe", &TSpielerDef::Gruppe},   {"Mannschaft", &TSpielerDef::MannschaftName},
        {"Verein", &TSpielerDef::Verein},   {"Verband", &TSpielerDef::Verband}, {"Passnr", &TSpielerDef::Passnr},
        {"Geburtsdatum", &TSpielerDef::Gebdatum}};
    for (const auto &[teil, feld] : felder) {
        const QString name = QStringLiteral("Spielerdaten.") + QLatin1String(teil);
        // The name part doubles as the sample text in the designer; only Tel shows "Telefon"
        // instead.
        const QString muster = feld == &TSpielerDef::Tel ? QStringLiteral("Telefon") : QString::fromLatin1(teil);
        // A structured binding cannot be captured directly before C++20, so the member pointer is
        // copied into a capture of its own.
        t.t(name, muster, [&s, feld = feld] { return s.*feld; });
    }
    t.teil("Spielerdaten.Startnummer", [&s] { return zahl(s.Startnr); });
    t.teil("Spielerdaten.Startzeit", [&s] { return germanformat::formatTime(delphitime::toTime(s.Startzeit)); });
    t.teil("Spielerdaten.Startfolge", [&s] {
        TStartfolge f{};
        // The player's start order is stored from 1 and TStartfolge from 0, so entry 1 goes to
        // f[0] and entry 4 to f[3].
        for (int k = 1; k <= 4; ++k)
            f[k - 1] = s.Startfolge[k];
        return StartfolgeText(f);
    });
    return t.V;
}

// Builds the names of the teams window from the texts the window hands over. They share the prefix
// "Mannschaft." and names such as Name, Gruppe and Spieler with MannschaftsberichtVokabeln, which
// reads them from a team record, so a change to a name here does not reach the team report.
TVokabeln MannschaftVokabeln(const TMannschaftsfensterDaten *fenster)
{
    static const TMannschaftsfensterDaten leer;
    const TMannschaftsfensterDaten &f = fenster ? *fenster : leer;
    TTabelle t;
    const QString p = QStringLiteral("Mannschaft.");
    t.t(p + "Name", Musterclub, [&f] { return f.Mannschaft; });
    t.t(p + "Klasse", "Klasse", [&f] { return f.Klasse; });
    t.t(p + "Gruppe", "Gruppe", [&f] { return f.Gruppe; });
    t.t(p + "Mannschaftsfuehrer", Musterperson, [&f] { return f.Mannschaftsfuehrer; });
    t.t(p + "Wurfvorwahl", "100 Wurf", [&f] { return f.Wurf; });
    t.t(p + "Spieler", "6 Spieler", [&f] { return f.Spieler; });
    t.t(p + "Probe", "5 min.", [&f] { return f.Probe; });
    t.t(p + "Bahnen", "1 bis 4", [&f] { return f.Bahnen; });
    t.t(p + "Spielleiter", Musterperson, [&f] { return f.Spielleiter; });
    t.b(p + "Punktestand", "T", [&f] { return tf(f.Punktespiel); });
    t.b(p + "Bahnwechsel", "T", [&f] { return tf(f.Wurffehler); });
    t.t(p + "Formulargruppe", "Bundesliga", [&f] { return f.Formulargruppe; });
    using S = TMannschaftsspielerDaten;
    // The name parts belong to the report forms and may differ from the members: Anschrift reads
    // Strasse.
    const std::pair<const char *, QString S::*> felder[] = {
        {"Anrede", &S::Anrede}, {"Titel", &S::Titel}, {"Name", &S::Name},   {"Vorname", &S::Vorname},
        {"Anschrift", &S::Strasse}, {"Plz", &S::Plz}, {"Ort", &S::Ort},     {"Land", &S::Land},
        {"Tel", &S::Tel},       {"Mobil", &S::Mobil}, {"Fax", &S::Fax},     {"eMail", &S::Email},
        {"Spielername", &S::Spielername}, {"Passnr", &S::Passnr}};
    // The window's list counts from 0 and the names from 1: Spielerliste[0] fills Spieler1 and
    // Spielerliste[9] fills Spieler10. Positions without a player are declared too, with whatever
    // texts the list holds for them.
    for (int n = 0; n < 10; ++n) {
        const QString z = QStringLiteral("Spieler") + QString::number(n + 1) + QLatin1Char('.');
        const S &s = f.Spielerliste[n];
        for (const auto &[teil, feld] : felder)
            t.t(z + QLatin1String(teil), QLatin1String(teil) + QLatin1Char(' ') + QString::number(n + 1),
                [&s, feld = feld] { return s.*feld; });
        t.d(z + "Gebdatum", [&s] { return s.Gebdatum; });
    }
    return t.V;
}

// ---- the routines --------------------------------------------------------------------------------

namespace {

// Writes the club window's logo as it is to the picture folder (an earlier file is replaced).
void clublogoSchreiben(const TClubfensterDaten &f)
{
    // Without a logo an earlier file stays in the folder. It does not get into the print, because
    // Clubdaten.Logo is empty in that case and does not name the file.
    if (f.Logo.isEmpty())
        return;
    QDir().mkpath(Bildordner);
    DateiSchreiben(ClublogoDatei(), f.Logo);
}

// A competition set on the report object goes before the active one, so a report can describe a
// slot that is not active. The result can be null, and the routines below check for that.
const TWettkDef *slot(const TLLDrucken &ll) { return ll.Wettk ? ll.Wettk : AktWettk(); }
// The same order for the player: the one set on the report object, else the current one, else
// null.
const TSpielerDef *spieler(const TLLDrucken &ll) { return ll.Spieler ? ll.Spieler : AktSpieler(); }

} // namespace

// Fills the table through which the routines are called by name. A vocabulary has a "Beispiel"
// routine that declares samples and a "Werte" routine that declares contents. The lambdas look up
// windows, slots and players when they are called, not at registration, so registering needs no
// open window or competition.
void VokabelRoutinenEintragen(QHash<QString, std::function<void(TLLDrucken &)>> &r)
{
    using L = TLLDrucken;
    // Registers both routines of a name. An empty `werte` leaves out the "Werte" routine; that is
    // used where it needs its own check or an extra step and is inserted separately below.
    auto paar = [&r](const char *name, std::function<TVokabeln(L &)> beispiel, std::function<TVokabeln(L &)> werte,
                     std::function<bool(L &)> bedingung = {}) {
        // The condition is tested on each call and applies only to the samples. A "Werte" routine
        // with the same requirement has to check it itself, as AdresslabelWerte does.
        r.insert(QLatin1String(name) + QLatin1String("Beispiel"), [beispiel, bedingung](L &ll) {
            if (!bedingung || bedingung(ll))
                VokabelnDefinieren(ll, beispiel(ll), true);
        });
        if (werte)
            r.insert(QLatin1String(name) + QLatin1String("Werte"), [werte](L &ll) { VokabelnDefinieren(ll, werte(ll), false); });
    };
    paar("Club", [](L &) { return ClubVokabeln(nullptr); }, [](L &) { return ClubVokabeln(&AktClub); });
    paar("Clubdaten", [](L &) { return ClubdatenVokabeln(nullptr); }, {});
    // When the window is not open the routine defines nothing at all, whereas
    // ClubdatenVokabeln(nullptr) would define every name with empty contents.
    r.insert(QStringLiteral("ClubdatenWerte"), [](L &ll) {
        if (!ll.Clubfenster)
            return;
        // Must come first: the vocabulary passes on only the path of the logo, so the file has to
        // hold this club's picture before the report loads it.
        clublogoSchreiben(*ll.Clubfenster);
        VokabelnDefinieren(ll, ClubdatenVokabeln(ll.Clubfenster), false);
    });
    paar("Adresse", [](L &) { return AdresseVokabeln({}); }, {});
    r.insert(QStringLiteral("AdresseWerte"), [](L &ll) {
        if (ll.Adressfenster)
            VokabelnDefinieren(ll, AdresseVokabeln(ll.Adressfenster), false);
    });
    // Reads the currently selected record of the data list, so the caller moves the list and calls
    // this once per address. The check comes first because listenspalte goes through Datenliste
    // without one.
    r.insert(QStringLiteral("AlleAdressenWerte"), [](L &ll) {
        if (Datenliste.Installiert())
            VokabelnDefinieren(ll, AdresseVokabeln(listenspalte), false);
    });
    // the labels need the address window as the active child
    paar("Adresslabel", [](L &) { return AdresslabelVokabeln({}); }, {}, [](L &) { return adressfensterAktiv(); });
    r.insert(QStringLiteral("AdresslabelWerte"), [](L &ll) {
        if (adressfensterAktiv() && ll.Adressfenster)
            VokabelnDefinieren(ll, AdresslabelVokabeln(ll.Adressfenster), false);
    });
    // The labels from the list need three things at once: the address window active, its page 1
    // showing and a data list installed. If one is missing, no name is defined.
    r.insert(QStringLiteral("AlleAdresslabelWerte"), [](L &ll) {
        if (adressfensterAktiv() && AktiveSeite == 1 && Datenliste.Installiert())
            VokabelnDefinieren(ll, AdresslabelVokabeln(listenspalte), false);
    });
    // Adapts a vocabulary that needs only the competition. Without one it returns an empty table,
    // so the routine defines no names instead of defining them empty.
    auto mitSlot = [](std::function<TVokabeln(const TWettkDef *)> f) {
        return [f](L &ll) { return slot(ll) ? f(slot(ll)) : TVokabeln{}; };
    };
    paar("Spielbericht", [](L &) { return SpielberichtVokabeln(nullptr); }, mitSlot(SpielberichtVokabeln));
    paar("Starterliste", [](L &) { return WettkampfkopfVokabeln(nullptr); }, mitSlot(WettkampfkopfVokabeln));
    // The values need a player set on the report object. Unlike the start receipt, the throw list
    // does not fall back to the current player.
    paar("Wurfliste", [](L &) { return WurflisteVokabeln(nullptr, nullptr); }, [](L &ll) {
        return slot(ll) && ll.Spieler ? WurflisteVokabeln(slot(ll), ll.Spieler) : TVokabeln{};
    });
    paar("Mannschaftsbericht", [](L &) { return MannschaftsberichtVokabeln(nullptr, nullptr); }, [](L &ll) {
        // the current team's members are players of the team's own slot
        const TMannschaftDef *m = ll.Mannschaft ? ll.Mannschaft : AktMannschaft();
        // Three cases: a team set on the report object goes with slot(ll); the current team goes
        // with its own slot, even if another competition is active; with no team at all w is still
        // slot(ll), but the members stay empty because m is null.
        const TWettkDef *w = ll.Mannschaft || !m ? slot(ll) : &WettkDaten(AktMannschaftSlot);
        // without a chosen team every name gets empty contents, not the design samples
        return MannschaftsberichtVokabeln(w, w ? m : nullptr);
    });
    // Falls back to the current player when none is set. With neither, the table is empty and
    // nothing is defined.
    paar("Startbeleg", [](L &) { return StartbelegVokabeln(nullptr); },
         [](L &ll) { return spieler(ll) ? StartbelegVokabeln(spieler(ll)) : TVokabeln{}; });
    paar("Mannschaft", [](L &) { return MannschaftVokabeln(nullptr); },
         [](L &ll) { return ll.Mannschaftsfenster ? MannschaftVokabeln(ll.Mannschaftsfenster) : TVokabeln{}; });
}
