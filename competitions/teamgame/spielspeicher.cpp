/*
 * Stores a team game and loads it back as three parts: a header row, an info block and twenty
 * player rows. SpielSpeichern checks and asks, then SpieldatenSpeichern writes all three parts
 * under one stored name in a single transaction. SpielLaden goes the other way, header first, then
 * info block and players, and finally the points. The flag `mitErgebnissen` runs through the whole
 * load and decides whether a stored state is restored or only the game's setup is reused. The
 * address and director lookups fill the same player and director records from their own tables.
 */
#include "competitions/teamgame/spielspeicher.h"

#include "competitions/common/ergebnisliste.h"
#include "competitions/common/speicherhilfe.h"
#include "competitions/common/speicherfragen.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/spielallgemein.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/windows/infoblock.h"

#include <QImage>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace {

// The kind under which the player rows and the info block are stored. Saving, loading and deleting
// must pass the same text, or the rows are not found again.
const QString kSpiel = QStringLiteral("Spiel");

QSqlQuery abfrage(TDatenbank &db, const QString &sql) { return SqlVorbereiten(db, sql); }

// Passed to the reading statements as well, so a failed load reports with this text too.
const QString kFehler = QStringLiteral("Der Spielstand konnte nicht gespeichert werden");

void ausfuehren(QSqlQuery &q) { SqlAusfuehren(q, kFehler); }

void schreiben(TDatenbank &db, const QString &sql, const QList<std::pair<QString, QVariant>> &werte)
{
    speicherhilfe::Schreiben(db, sql, werte, kFehler);
}

QString t(const QSqlRecord &r, const char *spalte) { return speicherhilfe::Text(r, spalte); }
int zahl(const QSqlRecord &r, const char *spalte) { return speicherhilfe::Zahl(r, spalte); }
bool flag(const QSqlRecord &r, const char *spalte, bool leer) { return speicherhilfe::Flag(r, spalte, leer); }

// Paired by index with spielerTexte, so both lists have to grow together. The names are used for
// the SPIELER rows and for reading ADRESSEN, which means a new entry must exist as a column in
// both tables.
const char *const kSpielerSpalten[] = {
    "KURZNAME", "ANREDE", "TITEL", "VORNAME", "NAME", "STRASSE", "PLZ", "ORT", "LAND", "TEL", "MOBIL",
    "FAX", "EMAIL", "NATION", "GRUPPE", "KLASSE", "MANNSCHAFT", "VEREIN", "VEREINSNR", "VERBAND",
    "PASSNR", "GEBDATUM"};

// The personal texts of a player in the order of kSpielerSpalten.
std::array<QString *, 22> spielerTexte(TSpielerDef &s)
{
    return {&s.Kurzname, &s.Anrede, &s.Titel, &s.Vorname, &s.Name, &s.Strasse, &s.Plz, &s.Ort, &s.Land,
            &s.Tel, &s.Mobil, &s.Fax, &s.Email, &s.Nation, &s.Gruppe, &s.Klasse, &s.MannschaftName,
            &s.Verein, &s.Vereinsnr, &s.Verband, &s.Passnr, &s.Gebdatum};
}

void kopfSchreiben(TDatenbank &db, const TWettkDef &w, const QString &tabelle, const QString &name)
{
    // The cast is needed only because SpielMannschaft takes a non-const game; both teams are just
    // read here.
    TWettkDef &m = const_cast<TWettkDef &>(w);
    const TMannschaftDef &heim = SpielMannschaft(m, 1);
    const TMannschaftDef &gast = SpielMannschaft(m, 2);
    // A game date that gives no valid QDate is stored as a NULL of date type instead of a made-up
    // day. SpieldatenLesen then puts today in its place.
    const QDate datum = delphitime::toDate(w.Datum);
    QList<std::pair<QString, QVariant>> werte = {
        {"KURZNAME", name},
        {"SPIELNR", w.Spielnummer},
        {"SPIELART", w.Spielart.text().left(20)},
        {"CLUB", w.Club},
        {"DATUM", datum.isValid() ? QVariant(datum) : QVariant(QMetaType(QMetaType::QDate))},
        {"KLASSE", w.Klasse},
        {"GRUPPE", w.Gruppe},
        {"HEIM", heim.Name},
        {"HEIMNR", heim.Vereinsnr},
        {"GAST", gast.Name},
        {"GASTNR", gast.Vereinsnr},
        {"SPIELER", w.SpielerJeMannschaft},
        {"BAHNWAHL", w.Bahnwahl},
        {"ALLGEMEIN", zeilenliste::Verbinden(SpielAllgemeinSchreiben(w))},
    };
    // GemeinsameKopfspaltenLesen reads these columns back, so a column added to the helper needs
    // its counterpart there.
    werte << speicherhilfe::GemeinsameKopfspalten(w);
    // Table name from the fixed pair SPIEL / TEMPSPIEL.
    speicherhilfe::ZeileSchreiben(db, tabelle, werte, kFehler);
}

void spielerSchreiben(TDatenbank &db, const TWettkDef &w, int slotNr, const QString &name)
{
    // The rows are replaced as a whole. Without this delete, saving a second time would add
    // another twenty rows under the same name.
    SpielSpielerLoeschen(db, name);
    QStringList spalten;
    for (const char *s : kSpielerSpalten)
        spalten << QLatin1String(s);
    spalten << "STARTFOLGE" << "LETZTSPIEL" << "LETZTPLATZ" << "INFO" << "ERGEBNISSE" << "PHOTO";
    // WETTKART, WETTKNAME and NUMMER are bound below but are not in `spalten`; the helper has to
    // supply them in the statement.
    QSqlQuery q = speicherhilfe::SpielerEinfuegenVorbereiten(db, spalten);
    for (int k = 1; k <= SpielSpielerAnzahl; ++k) {
        // The cast is there because spielerTexte hands out writable pointers; the texts are only
        // read for binding.
        TSpielerDef &s = const_cast<TWettkDef &>(w).Spieler[k];
        q.bindValue(":WETTKART", kSpiel);
        q.bindValue(":WETTKNAME", name);
        q.bindValue(":NUMMER", k);
        const auto texte = spielerTexte(s);
        for (std::size_t i = 0; i < texte.size(); ++i)
            q.bindValue(QLatin1Char(':') + QLatin1String(kSpielerSpalten[i]), *texte[i]);
        // A team game keeps nothing in this column, so it gets an empty text in each row.
        q.bindValue(":STARTFOLGE", QString());
        q.bindValue(":LETZTSPIEL", s.LetztesSpiel);
        q.bindValue(":LETZTPLATZ", s.LetzterPlatz);
        q.bindValue(":INFO", s.Info);
        // The results of a player go into one text column as a joined list; SpielSpielerLesen
        // splits it again before handing it to SpielErgebnisseLesen.
        q.bindValue(":ERGEBNISSE", zeilenliste::Verbinden(SpielErgebnisseSchreiben(w, slotNr, k)));
        q.bindValue(":PHOTO", speicherhilfe::FotoWert(s.Foto));
        ausfuehren(q);
    }
}

} // namespace

// The suffix matters beyond the header tables: a game and its copy put their player rows and info
// blocks under the same kind, so only the name keeps them apart. For "Pokal" the copy's rows stand
// under "Pokal_Temp".
QString SpielGespeicherterName(const QString &kurzname, bool kopie)
{
    return kopie ? kurzname + QStringLiteral("_Temp") : kurzname;
}

bool SpieldatenPruefen(const QString &kurzname)
{
    // A name of blanks only counts as missing too.
    if (!kurzname.trimmed().isEmpty())
        return true;
    HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Kurzname fehlt !")));
    return false;
}

void SpieldatenSpeichern(TDatenbank &db, int slotNr, bool kopie)
{
    const TWettkDef &w = WettkDaten(slotNr);
    const QString name = SpielGespeicherterName(w.Kurzname, kopie);
    // The automatic copy of a running game never fails for a length: its texts are cut to their columns.
    std::optional<sqlhilfe::TexteKuerzen> kuerzen;
    // The object lives until the function returns, so the cutting covers every write of the
    // transaction. For a normal save it stays unset and the texts go out at full length.
    if (kopie)
        kuerzen.emplace();
    // The flag picks the table, while `name` already carries the matching suffix; all three parts
    // must use that same name to belong together.
    InTransaktion(db, [&] {
        kopfSchreiben(db, w, kopie ? QStringLiteral("TEMPSPIEL") : QStringLiteral("SPIEL"), name);
        InfoblockSchreiben(db, kSpiel, name, w.Infozeilen);
        spielerSchreiben(db, w, slotNr, name);
    });
}

void SpielSpielerLoeschen(TDatenbank &db, const QString &kurzname)
{
    speicherhilfe::SpielerzeilenLoeschen(db, kSpiel, kurzname, kFehler);
}

bool SpielVorhanden(TDatenbank &db, const QString &kurzname)
{
    return speicherhilfe::KurznameVorhanden(db, QStringLiteral("SPIEL"), kurzname, kFehler);
}

bool SpielSpeichern(TDatenbank &db, int slotNr)
{
    TWettkDef &w = WettkDaten(slotNr);
    if (!SpieldatenPruefen(w.Kurzname))
        return false;
    const int antwort = SpeichernFragen(SpielVorhanden(db, w.Kurzname), QStringLiteral("Wettkampf"), w.Kurzname,
                                        QStringLiteral("Wettkampf in die Datenbank speichern !"));
    // Any answer other than 6 ends here, with the database and the change mark as they were.
    if (antwort != 6)
        return false;
    SpieldatenSpeichern(db, slotNr, false);
    // Cleared only once the save has returned; if it raises, the game still counts as changed.
    w.Geaendert = 0;
    return true;
}

void GemeinsameKopfspaltenLesen(TDatenbank &db, const QSqlRecord &r, TWettkDef &w)
{
    w.Schiedsrichter.VornameName = t(r, "SCHIEDSRNAME");
    w.Schiedsrichter.Nummer = t(r, "SCHIEDSRNR");
    w.Schiedsrichter.Landesverband = t(r, "SCHIEDSRLV");
    // This field takes the stored number, which then serves as the search key. If no director has
    // that number, the number remains and the other director fields keep what they held.
    w.Spielleiter.Kurzname = t(r, "SPIELLEITER");
    // A hit also sets `w.Geaendert`. A caller that wants a freshly loaded game to count as
    // unchanged has to reset the mark afterwards.
    SpielleiterLesen(db, w.Spielleiter.Kurzname, &w);
    w.Text1.setText(t(r, "TEXT1").left(80));
    w.Text2.setText(t(r, "TEXT2").left(80));
    w.Wurfvorwahl = t(r, "WURFVORW");
    w.Probe = t(r, "PROBE");
    w.Bahnen = t(r, "BAHNEN");
    w.MitWurfzeit = flag(r, "WURFZEIT", true);
    w.Uebertragung = flag(r, "UEBERTR", true);
    w.Durchlauf = flag(r, "DURCHL", false);
}

bool SpieldatenLesen(TDatenbank &db, const QSqlRecord &r, TWettkDef &w, bool mitErgebnissen)
{
    TMannschaftDef &heim = SpielMannschaft(w, 1);
    TMannschaftDef &gast = SpielMannschaft(w, 2);
    w.Kurzname = t(r, "KURZNAME");
    w.Spielnummer = t(r, "SPIELNR");
    w.Spielart.setText(t(r, "SPIELART").left(21));
    w.Club = t(r, "CLUB");
    w.ClubKopie = w.Club;
    const QDate datum = r.value(QStringLiteral("DATUM")).toDate();
    // The stored day is kept only when results are loaded and the column holds a valid date. A
    // reused setup, or a row without a date, is dated today.
    w.Datum = delphitime::fromDate(mitErgebnissen && datum.isValid() ? datum : Uhr::heute());
    w.Klasse = t(r, "KLASSE");
    w.Gruppe = t(r, "GRUPPE");
    heim.Name = t(r, "HEIM");
    gast.Name = t(r, "GAST");
    heim.Vereinsnr = t(r, "HEIMNR");
    gast.Vereinsnr = t(r, "GASTNR");
    GemeinsameKopfspaltenLesen(db, r, w);
    w.SpielerJeMannschaft = zahl(r, "SPIELER");
    w.Bahnwahl = zahl(r, "BAHNWAHL");
    const QStringList zeilen = zeilenliste::Teilen(t(r, "ALLGEMEIN"));
    // The settings list also tells whether the game was unfinished; that is the return value here,
    // not whether reading worked.
    return SpielAllgemeinLesen(w, zeilen, mitErgebnissen).Fortsetzbar;
}

bool SpieldatenLesen(TDatenbank &db, const QString &kurzname, bool kopie, TWettkDef &w, bool mitErgebnissen)
{
    TWarteCursor cursor;
    // The table name cannot be bound as a value, so it is put in from two fixed texts; the short
    // name is bound.
    QSqlQuery q = abfrage(db, QStringLiteral("SELECT * FROM %1 WHERE KURZNAME = :k")
                                  .arg(kopie ? QStringLiteral("TEMPSPIEL") : QStringLiteral("SPIEL")));
    q.bindValue(":k", SpielGespeicherterName(kurzname, kopie));
    ausfuehren(q);
    if (!q.next())
        return false;
    // The "continues" answer of the row version is dropped here: true from this overload means
    // only that the row was found.
    SpieldatenLesen(db, q.record(), w, mitErgebnissen);
    return true;
}

void AdresseNachSpieler(const QSqlRecord &r, TSpielerDef &s)
{
    const auto texte = spielerTexte(s);
    // Every text in the list is overwritten, so nothing of the slot's previous player is left in
    // these fields.
    for (std::size_t i = 0; i < texte.size(); ++i)
        *texte[i] = t(r, kSpielerSpalten[i]);
    speicherhilfe::InfoUndFotoLesen(r, s);
}

void SpielSpielerFelderLesen(const QSqlRecord &r, TSpielerDef &s)
{
    // The player rows carry the same personal columns as an address; only the two fields below are
    // particular to them.
    AdresseNachSpieler(r, s);
    s.LetztesSpiel = t(r, "LETZTSPIEL");
    s.LetzterPlatz = zahl(r, "LETZTPLATZ");
}

bool SpielerAdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, const QString &vorname,
                          TSpielerDef &s)
{
    if (!db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    TWarteCursor cursor;
    // Exactly one of the three searches runs. A pass number that finds nothing does not fall back
    // to the name, even when one was given.
    QSqlQuery q = abfrage(db, !passnr.isEmpty() ? QStringLiteral("SELECT * FROM ADRESSEN WHERE PASSNR = :p ORDER BY NUMMER")
                              : !vorname.isEmpty() ? QStringLiteral("SELECT * FROM ADRESSEN WHERE NAME = :n AND VORNAME = :v ORDER BY NUMMER")
                                                   : QStringLiteral("SELECT * FROM ADRESSEN WHERE NAME = :n ORDER BY NUMMER"));
    if (!passnr.isEmpty()) {
        q.bindValue(":p", passnr);
    } else {
        q.bindValue(":n", name);
        // The placeholder exists only in the statement that has a first name.
        if (!vorname.isEmpty())
            q.bindValue(":v", vorname);
    }
    ausfuehren(q);
    if (!q.next())
        return false;
    // The player changes only after a hit. The display name is not rebuilt here, unlike in
    // SpielSpielerLesen.
    AdresseNachSpieler(q.record(), s);
    return true;
}

void SpielSpielerLesen(TDatenbank &db, const QString &gespeicherterName, TWettkDef &w, bool mitErgebnissen)
{
    TWarteCursor cursor;
    QSqlQuery q = speicherhilfe::SpielerzeilenLesen(db, kSpiel, gespeicherterName, kFehler);
    while (q.next()) {
        const QSqlRecord r = q.record();
        const int k = zahl(r, "NUMMER");
        // The stored number is used as an array index, so rows beyond the available slots are
        // skipped. Slots for which no row exists keep their contents.
        if (k < 1 || k > MaxStarter)
            continue;
        TSpielerDef &s = w.Spieler[k];
        SpielSpielerFelderLesen(r, s);
        SpielernameBilden(w, s);
        // With results, the player's state comes from the stored list. Otherwise the side follows
        // from the row number alone: 10 is still a home player, 11 is a guest.
        if (mitErgebnissen)
            SpielErgebnisseLesen(s, k, zeilenliste::Teilen(t(r, "ERGEBNISSE")));
        else
            s.Heimspieler = k <= 10 ? 1 : 0;
    }
}

void SpielLaden(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen)
{
    // The bare short name is the key of the info block and the player rows, so this path loads
    // games from SPIEL, not their "_Temp" copies.
    const QString kurzname = t(zeile, "KURZNAME");
    w.Art = TWettkArt::Mannschaftsspiel;
    w.SpielLaeuft = 0;
    w.Endstart2 = 0;
    SpieldatenLesen(db, zeile, w, mitErgebnissen);
    // The lines are counted from 1, hence the loop up to and including size().
    for (int i = 1; i <= w.Infozeilen.size(); ++i)
        w.Infozeilen[i].clear();
    InfoblockLaden(db, kSpiel, kurzname, w.Infozeilen);
    SpielSpielerLesen(db, kurzname, w, mitErgebnissen);
    // Has to come last, because it needs the Satzpunkte setting as well as the results of the
    // players. Without results there is nothing to compute.
    if (mitErgebnissen && w.Satzpunkte) {
        SatzpunkteBerechnen(w);
        MannschaftspunkteBerechnen(w);
        TabellenpunkteBerechnen(w);
    }
}

// Counts the names up to and including the one sought. With A, C and E stored, C gives 2. D would
// also count 2, so the position is returned only if the name itself exists.
int SpielDatensatznummer(TDatenbank &db, const QString &kurzname)
{
    TWarteCursor cursor;
    QSqlQuery q = abfrage(db, QStringLiteral("SELECT COUNT(*) FROM SPIEL WHERE KURZNAME <= :k"));
    q.bindValue(":k", kurzname);
    ausfuehren(q);
    const int pos = q.next() ? q.value(0).toInt() : 0;
    return pos > 0 && SpielVorhanden(db, kurzname) ? pos : -1;
}

QString SpielleiterLesen(TDatenbank &db, const QString &nummer, TWettkDef *w)
{
    // An empty number or a missing table counts as "unknown" and leaves `w` untouched.
    if (nummer.isEmpty() || !db.TabelleVorhanden(QStringLiteral("SPIELLEITER")))
        return QString();
    QSqlQuery q = abfrage(db, QStringLiteral("SELECT * FROM SPIELLEITER WHERE NUMMER = :n"));
    q.bindValue(":n", nummer);
    ausfuehren(q);
    if (!q.next())
        return QString();
    const QSqlRecord r = q.record();
    const QString voll = t(r, "VORNAME") + QLatin1Char(' ') + t(r, "NAME");
    // Without a game the function only looks up the name and changes nothing.
    if (w) {
        // the full name stands in Name; a first name of an earlier director must not stay in front of it
        TSpielleiterDef &s = w->Spielleiter;
        s.Anrede = t(r, "ANREDE");
        s.Vorname.clear();
        s.Name = voll;
        s.Anschrift = t(r, "STRASSE");
        s.Plz = t(r, "PLZ");
        s.Ort = t(r, "ORT");
        s.Tel = t(r, "TEL");
        s.Fax = t(r, "FAX");
        w->Geaendert = 1;
    }
    return voll;
}
