/*
 * Moves an individual competition between its slot in memory and the database. A save from the
 * window passes the check and the question, then writes the head row, info block, starter rows,
 * value lists and, with team or pair scoring, the teams. Loading goes the other way from a head
 * row and ends with totals, places and team membership. The automatic copy of a running game has a
 * stored name of its own for row, info block and starters, while lists and teams stay under the
 * plain short name. Teams have to be in the slot before the starters are read, because a starter
 * finds its team by name.
 */
#include "competitions/individual/wettkspeicher.h"

#include "competitions/common/bahnauswahl.h"
#include "competitions/common/ergebnisliste.h"
#include "competitions/common/speicherfragen.h"
#include "competitions/common/speicherhilfe.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/individual/wettkallgemein.h"
#include "competitions/individual/wettkmannschaften.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "data/db/wartecursor.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/rang.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/mannschaften.h"
#include "engine/windows/infoblock.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"

#include <QImage>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace {

// The tables for starters, lists and info blocks are filtered by this kind, so rows already stored
// would no longer be found if the text changed.
const QString kWettk = QStringLiteral("Wettk");

const QString kFehler = QStringLiteral("Der Wettkampf konnte nicht gespeichert werden");

void ausfuehren(QSqlQuery &q) { SqlAusfuehren(q, kFehler); }

void schreiben(TDatenbank &db, const QString &sql, const QList<std::pair<QString, QVariant>> &werte)
{
    speicherhilfe::Schreiben(db, sql, werte, kFehler);
}

QString t(const QSqlRecord &r, const char *spalte) { return speicherhilfe::Text(r, spalte); }
int zahl(const QSqlRecord &r, const char *spalte) { return speicherhilfe::Zahl(r, spalte); }

QString tabelle(bool kopie) { return kopie ? QStringLiteral("TEMPWETTK") : QStringLiteral("WETTKAMPF"); }

// Columns particular to this kind are joined with those shared with other kinds. Settings without
// a column of their own travel as one joined list of lines in ALLGEMEIN, which WettkampfdatenLesen
// splits again.
void kopfSchreiben(TDatenbank &db, const TWettkDef &w, bool kopie, const QString &name)
{
    // A Datum of 0 stands for no date and is stored as a typed NULL. It needs its own test beside
    // isValid(), because 0 in Delphi's day count is itself a real day, 30 December 1899.
    const QDate datum = delphitime::toDate(w.Datum);
    QList<std::pair<QString, QVariant>> werte = {
        {"KURZNAME", name},
        {"WETTKNR", w.Spielnummer},
        {"WETTKNAME", w.Bezeichnung.left(50)},
        {"CLUB", w.Club},
        {"DATUM", datum.isValid() && w.Datum != 0 ? QVariant(datum) : QVariant(QMetaType(QMetaType::QDate))},
        {"GRUPPE", w.Gruppe},
        {"STARTART", w.Startart},
        {"ALLGEMEIN", zeilenliste::Verbinden(WettkAllgemeinSchreiben(w))},
    };
    werte << speicherhilfe::GemeinsameKopfspalten(w);
    // The table is one of the fixed pair WETTKAMPF / TEMPWETTK.
    speicherhilfe::ZeileSchreiben(db, tabelle(kopie), werte, kFehler);
}

// Resolves list position k to the starter it points at. An entry outside 1 to MaxStarter falls
// back to k: with Spielerliste[3] = 7 position 3 gives Spieler[7], with 0 it gives Spieler[3].
// Since k is not checked here, callers must keep it within 1 to MaxStarter.
TSpielerDef &starter(TWettkDef &w, int k)
{
    const int i = w.Spielerliste[k];
    return w.Spieler[i >= 1 && i <= MaxStarter ? i : k];
}

// Replaces the stored rows as a whole, so a competition that shrank from 12 to 8 starters keeps no
// rows 9 to 12. NUMMER is the position in the list and not the starter's index, which makes the
// current order the stored one. The caller provides the transaction that holds delete and inserts
// together.
void starterSchreiben(TDatenbank &db, const TWettkDef &wc, int slotNr, const QString &name)
{
    // The cast is there because starter() takes a non-const slot; the loop assigns nothing to it.
    TWettkDef &w = const_cast<TWettkDef &>(wc);
    WettkampfSpielerLoeschen(db, name);
    const int anzahl = std::clamp(w.StarterAnzahl, 0, MaxStarter);
    // Comes after the delete, so saving a competition without starters still removes its old rows.
    if (anzahl == 0)
        return;
    // Prepared once and bound anew for each starter, so every placeholder has to be set in each
    // pass or it would keep the previous starter's value.
    QSqlQuery q = speicherhilfe::SpielerEinfuegenVorbereiten(db, speicherhilfe::StarterzeilenSpalten());
    for (int k = 1; k <= anzahl; ++k) {
        TSpielerDef &s = starter(w, k);
        const int index = w.Spielerliste[k] >= 1 ? w.Spielerliste[k] : k;
        q.bindValue(":WETTKART", kWettk);
        q.bindValue(":WETTKNAME", name);
        q.bindValue(":NUMMER", k);
        speicherhilfe::StarterTexteBinden(q, s);
        q.bindValue(":STARTFOLGE", StartfolgeVon(s));
        q.bindValue(":INFO", s.Info);
        q.bindValue(":ERGEBNISSE", zeilenliste::Verbinden(WettkErgebnisseSchreiben(w, slotNr, index)));
        q.bindValue(":PHOTO", speicherhilfe::FotoWert(s.Foto));
        ausfuehren(q);
    }
}

// With all four lists empty it returns before the delete and the stored lists stay. As soon as one
// is filled, all four are replaced, so an empty list next to a filled one is also emptied in the
// database.
void listenSchreiben(TDatenbank &db, const TWettkDef &w, const QString &kurzname)
{
    if (w.ListeGruppe.isEmpty() && w.ListeVerein.isEmpty() && w.ListeVerband.isEmpty() && w.ListeNation.isEmpty())
        return;
    schreiben(db, QStringLiteral("DELETE FROM LISTEN WHERE WETTKART = :a AND WETTKNAME = :n"), {{"a", kWettk}, {"n", kurzname}});
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("INSERT INTO LISTEN (WETTKART, WETTKNAME, ART, WERT) VALUES (:a, :n, :art, :w)"));
    // WettkampfLaden and WettkampfSicherungLesen ask for the lists by these ART names, so the
    // spelling must agree on both sides.
    const std::pair<const char *, const QStringList *> listen[] = {
        {"Gruppe", &w.ListeGruppe}, {"Verein", &w.ListeVerein}, {"Verband", &w.ListeVerband}, {"Nation", &w.ListeNation}};
    for (const auto &[art, liste] : listen)
        for (const QString &wert : *liste) {
            q.bindValue(":a", kWettk);
            q.bindValue(":n", kurzname);
            q.bindValue(":art", QString::fromLatin1(art));
            // A value of more than 50 characters is shortened here and comes back shortened after
            // loading.
            q.bindValue(":w", wert.left(50));
            ausfuehren(q);
        }
}

} // namespace

// The number is tested first and the short name only when the number is there, so the user gets
// one notice at a time. A number made of blanks counts as missing.
bool WettkampfdatenPruefen(const QString &nummer, const QString &kurzname)
{
    if (nummer.trimmed().isEmpty()) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Wettkampfnummer fehlt !")));
        return false;
    }
    return SpieldatenPruefen(kurzname);
}

void WettkampfdatenSpeichern(TDatenbank &db, int slotNr, bool kopie)
{
    const TWettkDef &w = WettkDaten(slotNr);
    // Starter rows of the copy and of the saved competition share a table and a kind, so only this
    // name keeps them apart, as in "Pokal" and "Pokal_Temp".
    const QString name = SpielGespeicherterName(w.Kurzname, kopie);
    // The automatic copy of a running game never fails for a length: its texts are cut to their columns.
    std::optional<sqlhilfe::TexteKuerzen> kuerzen;
    // The optional lets the guard live until the function returns and so cover the whole
    // transaction; an ordinary save leaves it empty and its texts uncut.
    if (kopie)
        kuerzen.emplace();
    InTransaktion(db, [&] {
        kopfSchreiben(db, w, kopie, name);
        InfoblockSchreiben(db, kWettk, name, w.Infozeilen);
        starterSchreiben(db, w, slotNr, name);
    });
}

bool WettkampfVorhanden(TDatenbank &db, const QString &kurzname)
{
    return speicherhilfe::KurznameVorhanden(db, QStringLiteral("WETTKAMPF"), kurzname, kFehler);
}

int WettkDatensatznummer(TDatenbank &db, const QString &kurzname)
{
    return speicherhilfe::KurznamePosition(db, QStringLiteral("WETTKAMPF"), kurzname, kFehler);
}

bool WettkampfInDatenbankSpeichern(TDatenbank &db, int slotNr)
{
    TWettkDef &w = WettkDaten(slotNr);
    if (!WettkampfdatenPruefen(w.Spielnummer, w.Kurzname))
        return false;
    // Whether the short name already exists decides which question is put; any answer but yes ends
    // without a write.
    const int antwort = SpeichernFragen(WettkampfVorhanden(db, w.Kurzname), QStringLiteral("Wettkampf"), w.Kurzname,
                                        QStringLiteral("Wettkampf in die Datenbank speichern !"));
    if (antwort != mrJa)
        return false;
    // WettkampfdatenSpeichern opens a transaction of its own inside this one. The outer one is
    // needed so that lists and teams stand or fall with the row.
    InTransaktion(db, [&] {
        WettkampfdatenSpeichern(db, slotNr, false);
        listenSchreiben(db, w, w.Kurzname);
        if (w.Wertungsart == TWertungsart::Mannschaft || w.Wertungsart == TWertungsart::Paarkegeln)
            MannschaftenSpeichern(db, w, w.Kurzname);
    });
    // An exception from the transaction skips this line, so after a failed save the change flag
    // keeps its value.
    w.Geaendert = 0;
    return true;
}

void WettkampfListenSpeichern(TDatenbank &db, const TWettkDef &w, const QString &kurzname)
{
    InTransaktion(db, [&] { listenSchreiben(db, w, kurzname); });
}

// The database sorts by value, so a list comes back in that order and not in the order in which it
// was entered.
QStringList WettkampfListeLesen(TDatenbank &db, const QString &kurzname, const QString &art)
{
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT WERT FROM LISTEN WHERE WETTKART = :a AND WETTKNAME = :n"
                                                    " AND ART = :art ORDER BY WERT"));
    q.bindValue(":a", kWettk);
    q.bindValue(":n", kurzname);
    q.bindValue(":art", art);
    SqlAusfuehren(q, QStringLiteral("Die Listen des Wettkampfs konnten nicht gelesen werden"));
    QStringList l;
    while (q.next())
        l << q.value(0).toString();
    return l;
}

bool WettkampfdatenLesen(TDatenbank &db, const QSqlRecord &r, TWettkDef &w, bool mitErgebnissen, bool endstart)
{
    w.Kurzname = t(r, "KURZNAME");
    w.Spielnummer = t(r, "WETTKNR");
    w.Bezeichnung = t(r, "WETTKNAME");
    w.Club = t(r, "CLUB");
    w.ClubKopie = w.Club;
    const QDate datum = r.value(QStringLiteral("DATUM")).toDate();
    // The stored day is taken only with results and when it is valid; a row whose DATUM is NULL
    // therefore gets today even with results.
    w.Datum = delphitime::fromDate(mitErgebnissen && datum.isValid() ? datum : Uhr::heute());
    w.Gruppe = t(r, "GRUPPE");
    GemeinsameKopfspaltenLesen(db, r, w);
    w.Startart = zahl(r, "STARTART");
    // The lanes of the range plan the heats and the restore's replay.
    BahnplanAusBereich(w);
    return WettkAllgemeinLesen(w, zeilenliste::Teilen(t(r, "ALLGEMEIN")), mitErgebnissen, endstart).Fortsetzbar;
}

void WettkampfSpielerLoeschen(TDatenbank &db, const QString &gespeicherterName)
{
    speicherhilfe::SpielerzeilenLoeschen(db, kWettk, gespeicherterName, kFehler);
}

// Covers what an address row and a starter row have in common; WettkSpielerFelderLesen adds the
// start order for starter rows.
void AdresseNachStarter(const QSqlRecord &r, TSpielerDef &s)
{
    speicherhilfe::StarterTexteLesen(r, s);
    speicherhilfe::InfoUndFotoLesen(r, s);
}

void WettkSpielerFelderLesen(const QSqlRecord &r, TSpielerDef &s)
{
    AdresseNachStarter(r, s);
    StartfolgeSetzen(s, t(r, "STARTFOLGE"));
}

void WettkampfSpielerLesen(TDatenbank &db, const QString &gespeicherterName, TWettkDef &w, bool mitErgebnissen,
                           bool endstart)
{
    TWarteCursor cursor;
    QSqlQuery q = speicherhilfe::SpielerzeilenLesen(db, kWettk, gespeicherterName,
                                                    QStringLiteral("Die Starter konnten nicht gelesen werden"));
    while (q.next()) {
        const QSqlRecord r = q.record();
        const int k = zahl(r, "NUMMER");
        // NUMMER indexes fixed arrays, so a row outside their range is passed over and the
        // remaining starters still load.
        if (k < 1 || k > MaxStarter)
            continue;
        TSpielerDef &s = starter(w, k);
        WettkSpielerFelderLesen(r, s);
        SpielernameBilden(w, s);
        // The search gives a position in the team list, but the starter keeps the team's index:
        // position 2 with Mannschaftsliste[2] = 5 links to team 5. Without a match the link is 0.
        const int pos = MannschaftSuchen(w, s.MannschaftName);
        s.Mannschaft = pos > 0 ? w.Mannschaftsliste[pos] : 0;
        WettkErgebnisseLesen(w, s, zeilenliste::Teilen(t(r, "ERGEBNISSE")), mitErgebnissen, endstart);
    }
}

void WettkampfLaden(TDatenbank &db, const QSqlRecord &zeile, TWettkDef &w, bool mitErgebnissen, bool endstart)
{
    // The number of places follows SpielerMax, or 100 when that is not set, but is at least 12: a
    // setting of 8 still prepares 12 places.
    w.StarterZaehler = std::clamp(SpielerMax > 0 ? SpielerMax : 100, 12, MaxStarter);
    for (int i = 1; i <= w.StarterZaehler; ++i) {
        // Position and index start out equal, so starter() maps k to Spieler[k] until the list is
        // reordered.
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        SpielerLoeschen(s);
        s.Nummer = i;
        s.Startnr = static_cast<quint16>(i);
    }
    for (int j = 1; j <= MaxMannschaften; ++j) {
        w.Mannschaftsliste[j] = j;
        MannschaftLoeschen(w.Mannschaften[j]);
    }
    w.SpielLaeuft = 0;
    w.Endstart2 = 0;
    WettkampfdatenLesen(db, zeile, w, mitErgebnissen, endstart);
    const QString name = w.Kurzname;
    if (mitErgebnissen) {
        // Lines count from 1. They are emptied first so that none of the slot's earlier text shows
        // where the stored block has no line.
        for (int i = 1; i <= w.Infozeilen.size(); ++i)
            w.Infozeilen[i].clear();
        InfoblockLaden(db, kWettk, name, w.Infozeilen);
    }
    if (mitErgebnissen || endstart) {
        w.ListeGruppe = WettkampfListeLesen(db, name, QStringLiteral("Gruppe"));
        w.ListeVerein = WettkampfListeLesen(db, name, QStringLiteral("Verein"));
        w.ListeVerband = WettkampfListeLesen(db, name, QStringLiteral("Verband"));
        w.ListeNation = WettkampfListeLesen(db, name, QStringLiteral("Nation"));
    }
    MannschaftenLaden(db, w, name, mitErgebnissen);
    WettkampfSpielerLesen(db, name, w, mitErgebnissen, endstart);
    // A direct comparison keeps the EndstartAktiv that the slot has by now, and it gets no ranking
    // below either.
    if (w.Wertungsart != TWertungsart::DirekterVergleich)
        w.EndstartAktiv = endstart ? 1 : 0;
    if (w.Wertungsart == TWertungsart::Mannschaft)
        MannschaftssummenBerechnen(w);
    else if (w.Wertungsart == TWertungsart::Paarkegeln)
        PaarsummenBerechnen(w);
    if (w.Wertungsart != TWertungsart::DirekterVergleich)
        WettkampfRangBerechnen(w, 1, w.StarterAnzahl, w.Anzeigeauswahl.isEmpty() ? AlleSpieler : w.Anzeigeauswahl);
    // Reading the starters set only their link to the team; this pass puts them into the team
    // itself, by index and not by list position.
    for (int k = 1; k <= std::clamp(w.StarterAnzahl, 0, MaxStarter); ++k) {
        const int index = w.Spielerliste[k] >= 1 ? w.Spielerliste[k] : k;
        SpielerMannschaftZuordnen(w, index, w.Spieler[index].MannschaftName);
    }
    // The steps above changed the slot, yet a competition just loaded counts as unchanged.
    w.Geaendert = 0;
}

// Takes the name with or without the suffix: "Pokal_Temp" loses its last five characters, and the
// stored name is then built from "Pokal". Unlike WettkampfLaden it clears nothing beforehand and
// computes no totals or places.
bool WettkampfSicherungLesen(TDatenbank &db, const QString &zeile, TWettkDef &w)
{
    const QString kurzname = zeile.endsWith(QStringLiteral("_Temp")) ? zeile.chopped(5) : zeile;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM TEMPWETTK WHERE KURZNAME = :k"));
    q.bindValue(":k", SpielGespeicherterName(kurzname, true));
    ausfuehren(q);
    if (!q.next())
        return false;
    WettkampfdatenLesen(db, q.record(), w, true, false);
    w.ListeGruppe = WettkampfListeLesen(db, kurzname, QStringLiteral("Gruppe"));
    w.ListeVerein = WettkampfListeLesen(db, kurzname, QStringLiteral("Verein"));
    w.ListeVerband = WettkampfListeLesen(db, kurzname, QStringLiteral("Verband"));
    w.ListeNation = WettkampfListeLesen(db, kurzname, QStringLiteral("Nation"));
    MannschaftenLaden(db, w, kurzname, true);
    WettkampfSpielerLesen(db, SpielGespeicherterName(kurzname, true), w, true, false);
    return true;
}

bool StarterAdresseSuchen(TDatenbank &db, const QString &passnr, const QString &name, TSpielerDef &s)
{
    // A database without this table is an ordinary case and gives false instead of an SQL error.
    if (!db.TabelleVorhanden(QStringLiteral("ADRESSEN")))
        return false;
    TWarteCursor cursor;
    // Several addresses can share a name. Sorting by NUMMER makes the first row the one with the
    // lowest number, so the same search gives the same person; without a hit the starter stays as
    // it was.
    QSqlQuery q = SqlVorbereiten(db, !passnr.isEmpty() ? QStringLiteral("SELECT * FROM ADRESSEN WHERE PASSNR = :p ORDER BY NUMMER")
                                                       : QStringLiteral("SELECT * FROM ADRESSEN WHERE NAME = :p ORDER BY NUMMER"));
    q.bindValue(":p", !passnr.isEmpty() ? passnr : name);
    SqlAusfuehren(q, QStringLiteral("Die Adressen konnten nicht gelesen werden"));
    if (!q.next())
        return false;
    AdresseNachStarter(q.record(), s);
    return true;
}
