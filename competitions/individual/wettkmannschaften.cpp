/*
 * Manages the team records of a competition and moves them to and from the database. A team number
 * k is a position in Mannschaftsliste, which holds the index of the record in Mannschaften, so
 * teams can be shifted without moving records. Appending, changing, pairing and removing work on
 * that list, on MannschaftAnzahl and on the team names held by the starters. Saving and loading
 * pass the result fields through one line layout, used for both directions. Loading fills records
 * but leaves MannschaftAnzahl alone, so the caller must have that count set for the other
 * functions to see the teams.
 */
#include "competitions/individual/wettkmannschaften.h"

#include "competitions/common/zeilenliste.h"
#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/schema.h"
#include "data/db/transaktion.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

using namespace zeilenliste;

namespace {
using M = TMannschaftDef;
using Z = Zeile<M>;

// Clamping the stored count keeps the loops and array accesses below within 0..MaxMannschaften,
// even when the field holds a negative or too large number.
int anzahl(const TWettkDef &w) { return std::clamp(w.MannschaftAnzahl, 0, MaxMannschaften); }

// The sums are kept as their texts; the numbers are computed anew after loading.
const std::vector<Z> &listenLayout()
{
    static const std::vector<Z> l = [] {
        std::vector<Z> l;
        l.push_back(Zahl<M>([](M &m) -> auto & { return m.Platz; }));
        l.push_back(Text<M>([](M &m) -> auto & { return m.VolleText; }, 4));
        l.push_back(Text<M>([](M &m) -> auto & { return m.AbrText; }, 4));
        l.push_back(Text<M>([](M &m) -> auto & { return m.FehlerText; }, 4));
        l.push_back(Text<M>([](M &m) -> auto & { return m.TotalText; }, 4));
        l.push_back(Text<M>([](M &m) -> auto & { return m.WurfText; }, 4));
        l.push_back(Zahl<M>([](M &m) -> auto & { return m.Flags1; }));
        l.push_back(Zahl<M>([](M &m) -> auto & { return m.Ersatz1; }, Wertebereich::Starterindex));
        l.push_back(Zahl<M>([](M &m) -> auto & { return m.Ersatz2; }, Wertebereich::Starterindex));
        // Four lines are reserved for Texte however many entries it has. The accessor captures i
        // by value, since it runs long after the loop has ended.
        for (int i = 0; i < 4; ++i)
            l.push_back(Text<M>([i](M &m) -> QString & {
                // Texte may be shorter than four entries, so it is filled with empty strings up to
                // i before the reference is returned.
                while (m.Texte.size() <= i)
                    m.Texte << QString();
                return m.Texte[i];
            }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.BahnenOk; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.PaesseOk; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.Verwarnungen; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.Verletzungen; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.Protest; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.Sonstiges; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.Anlagen; }));
        l.push_back(Flag<M>([](M &m) -> auto & { return m.SchiedsrichterOk; }));
        l.push_back(Text<M>([](M &m) -> auto & { return m.Mannschaftsfuehrer; }));
        return l;
    }();
    return l;
}

void ausfuehren(QSqlQuery &q) { SqlAusfuehren(q, QStringLiteral("Die Mannschaften konnten nicht gespeichert werden")); }

} // namespace

TMannschaftDef &WettkMannschaft(TWettkDef &w, int k)
{
    // k itself is not checked and must be a valid team number. Only the entry found there is: 7 at
    // position 3 gives record 7, while 0 or a number above MaxMannschaften falls back to record 3.
    const int index = w.Mannschaftsliste[k];
    return w.Mannschaften[index >= 1 && index <= MaxMannschaften ? index : k];
}

void MannschaftVonStarterAnlegen(TMannschaftDef &m, const TSpielerDef &s)
{
    // Clearing has to come first, or it would wipe the values set below.
    MannschaftLoeschen(m);
    m.Name = s.MannschaftName;
    m.Text2 = s.MannschaftName;
    m.Nation = s.Nation;
    m.Gruppe = s.Gruppe;
    m.Spieler = MannschaftSpieler;
}

bool MannschaftAnhaengen(TWettkDef &w, const QString &name, const QString &nation, const QString &gruppe, int spieler,
                         int *nummer)
{
    const int k = anzahl(w) + 1;
    // With 64 teams k becomes 65, and the function returns before anything has been changed.
    if (k > MaxMannschaften)
        return false;
    w.MannschaftAnzahl = k;
    // An entry that is already set is kept, because after a removal position k may refer to a
    // record with another number.
    if (w.Mannschaftsliste[k] < 1)
        w.Mannschaftsliste[k] = k;
    TMannschaftDef &m = WettkMannschaft(w, k);
    // The record may still hold data of an earlier team, so it is emptied before use.
    MannschaftLoeschen(m);
    m.Name = name;
    m.Text2 = name;
    m.Nation = nation;
    m.Gruppe = gruppe;
    m.Spieler = std::max(spieler, 0);
    // The caller gets the team number, which can differ from the record's index in Mannschaften.
    if (nummer)
        *nummer = k;
    return true;
}

void MannschaftAendern(TWettkDef &w, int k, const QString &name, const QString &nation, const QString &gruppe,
                       int spieler)
{
    if (k < 1 || k > anzahl(w))
        return;
    TMannschaftDef &m = WettkMannschaft(w, k);
    // Members are found through Mitglieder, not by comparing names; entries outside 1..MaxStarter
    // count as empty places.
    for (int i = 1; i <= 10; ++i) {
        const int s = m.Mitglieder[i];
        if (s >= 1 && s <= MaxStarter)
            w.Spieler[s].MannschaftName = name;
    }
    m.Name = name;
    m.Text2 = name;
    m.Nation = nation;
    m.Gruppe = gruppe;
    m.Spieler = std::max(spieler, 0);
}

void PaarBilden(TWettkDef &w, int s)
{
    if (s < 1 || s > MaxStarter)
        return;
    // Integer division maps both partners to the same team: starters 5 and 6 both give 3.
    const int k = (s + 1) / 2;
    if (k > MaxMannschaften)
        return;
    // Teams between the present count and k are created empty. With one team and s = 7, k is 4, so
    // teams 2, 3 and 4 are cleared and the count rises to 4.
    for (int j = anzahl(w) + 1; j <= k; ++j) {
        if (w.Mannschaftsliste[j] < 1)
            w.Mannschaftsliste[j] = j;
        MannschaftLoeschen(WettkMannschaft(w, j));
    }
    w.MannschaftAnzahl = std::max(w.MannschaftAnzahl, k);
    TMannschaftDef &m = WettkMannschaft(w, k);
    if (m.Fest)
        return;
    // Starter numbers are positions too: Spielerliste gives the record index, and an unset entry
    // falls back to the position itself.
    const int ia = w.Spielerliste[2 * k - 1] > 0 ? w.Spielerliste[2 * k - 1] : 2 * k - 1;
    // The bound is tested first so that Spielerliste is not read past MaxStarter; the later
    // std::min does the same for the record index.
    const int ib = 2 * k <= MaxStarter && w.Spielerliste[2 * k] > 0 ? w.Spielerliste[2 * k] : 2 * k;
    TSpielerDef &a = w.Spieler[ia];
    TSpielerDef &b = w.Spieler[std::min(ib, MaxStarter)];
    const QString trenner = QStringLiteral("  -  ");
    m.Text2 = w.VornameVorNachname ? a.Vorname + QLatin1Char(' ') + a.Name + trenner + b.Vorname + QLatin1Char(' ') + b.Name
                                   : a.Name + trenner + b.Name;
    // The pair's name is a team name of at most the width its starters' team column holds.
    m.Name = sqlhilfe::AufBreite(a.Name + QLatin1Char('-') + b.Name,
                                 Spaltenbreite(QStringLiteral("SPIELER"), QStringLiteral("MANNSCHAFT")));
    const int index = w.Mannschaftsliste[k];
    for (TSpielerDef *p : {&a, &b}) {
        p->MannschaftName = m.Name;
        p->Mannschaft = index;
    }
    m.Mitglieder[1] = ia;
    m.Mitglieder[2] = std::min(ib, MaxStarter);
    // Nation and group come from starter s, the one passed in, so when the partners differ the
    // last call decides.
    const TSpielerDef &geaendert = w.Spieler[w.Spielerliste[s] > 0 ? w.Spielerliste[s] : s];
    m.Nation = geaendert.Nation;
    m.Gruppe = geaendert.Gruppe;
    m.Spieler = 2;
}

bool MannschaftEntfernen(TWettkDef &w, int zeile, const std::function<void(int)> &zeileAnzeigen)
{
    // Rows count from 0 and teams from 1, so row 0 is team 1.
    const int k = zeile + 1;
    const int n = anzahl(w);
    if (k < 1 || k > n)
        return false;
    // The entry is saved now because the shift below overwrites position k.
    const int index = w.Mannschaftsliste[k];
    TMannschaftDef &m = WettkMannschaft(w, k);
    bool mitSpielern = false;
    for (int i = 1; i <= 10; ++i)
        if (m.Mitglieder[i] != 0)
            mitSpielern = true;
    if (mitSpielern) {
        // Nothing has been modified up to here, so any answer but yes leaves the competition as it
        // was.
        const QString g = QStringLiteral("Hinweis");
        if (FrageJaNein(TextUebersetzen(g, QStringLiteral("Diese Mannschaft enthält Spieler !")),
                        TextUebersetzen(g, QStringLiteral("Trotzdem löschen ?")))
            != mrJa)
            return false;
        const int starter = std::clamp(w.StarterAnzahl, 0, MaxStarter);
        for (int p = 1; p <= starter; ++p) {
            const int si = w.Spielerliste[p] > 0 ? w.Spielerliste[p] : p;
            // Starters are matched by team name, not through Mitglieder, so one who carries the
            // name without being listed as a member is cleared as well.
            if (w.Spieler[si].MannschaftName == m.Name) {
                w.Spieler[si].MannschaftName.clear();
                if (zeileAnzeigen)
                    zeileAnzeigen(p);
            }
        }
    }
    // Later teams move up one number while their records stay in place: entries 1, 2, 3, 4 without
    // team 2 begin 1, 3, 4.
    for (int j = k; j < MaxMannschaften; ++j)
        w.Mannschaftsliste[j] = w.Mannschaftsliste[j + 1];
    // WettkMannschaft(w, k) would now return the following team, so the record is addressed
    // through the saved index.
    MannschaftLoeschen(w.Mannschaften[index >= 1 && index <= MaxMannschaften ? index : k]);
    // The freed record number goes to the last position, so the shift neither loses nor doubles an
    // entry.
    w.Mannschaftsliste[MaxMannschaften] = index >= 1 ? index : k;
    w.MannschaftAnzahl = n - 1;
    return true;
}

QStringList Mannschaftsnamen(TWettkDef &w)
{
    QStringList l;
    // Team 1 lands at list index 0, which matches the zero-based row MannschaftEntfernen expects.
    for (int k = 1; k <= anzahl(w); ++k)
        l << WettkMannschaft(w, k).Name;
    return l;
}

QStringList MannschaftslisteSchreiben(const TMannschaftDef &m) { return Schreiben(listenLayout(), m); }

void MannschaftslisteLesen(TMannschaftDef &m, const QStringList &zeilen) { Lesen(listenLayout(), m, zeilen); }

void MannschaftenSpeichern(TDatenbank &db, TWettkDef &w, const QString &kurzname)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHDATEN")))
        return;
    // Deleting and inserting share one InTransaktion call, because the old rows are removed before
    // the first new one is written.
    InTransaktion(db, [&] {
        QSqlQuery weg = SqlVorbereiten(db, QStringLiteral("DELETE FROM MANNSCHDATEN WHERE WETTK = :w"));
        weg.bindValue(":w", kurzname);
        ausfuehren(weg);
        // Prepared once and bound again for every team.
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("INSERT INTO MANNSCHDATEN (WETTK, NAME, GRUPPE, NATION, SPIELER, ALLGEMEIN)"
                                                        " VALUES (:w, :n, :g, :na, :s, :a)"));
        // The team number is not stored. Teams 1 "Ulm" and 2 "Bonn" come back from
        // MannschaftenLaden as 2 and 1, since it sorts by name.
        for (int k = 1; k <= anzahl(w); ++k) {
            const TMannschaftDef &m = WettkMannschaft(w, k);
            q.bindValue(":w", kurzname);
            q.bindValue(":n", m.Name);
            q.bindValue(":g", m.Gruppe);
            q.bindValue(":na", m.Nation);
            q.bindValue(":s", m.Spieler);
            // Every line ends with CR LF, the last one too.
            q.bindValue(":a", Verbinden(MannschaftslisteSchreiben(m)) + QStringLiteral("\r\n"));
            ausfuehren(q);
        }
    });
}

void MannschaftenLaden(TDatenbank &db, TWettkDef &w, const QString &kurzname, bool mitErgebnissen)
{
    if (!db.TabelleVorhanden(QStringLiteral("MANNSCHDATEN")))
        return;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT NAME, GRUPPE, NATION, SPIELER, ALLGEMEIN FROM MANNSCHDATEN"
                                                    " WHERE WETTK = :w ORDER BY NAME"));
    q.bindValue(":w", kurzname);
    SqlAusfuehren(q, QStringLiteral("Die Mannschaften konnten nicht gelesen werden"));
    // The limit is tested before q.next(), so rows beyond MaxMannschaften are not read.
    for (int k = 1; k <= MaxMannschaften && q.next(); ++k) {
        if (w.Mannschaftsliste[k] < 1)
            w.Mannschaftsliste[k] = k;
        // The record is not cleared first; fields that are not assigned below keep their former
        // contents.
        TMannschaftDef &m = WettkMannschaft(w, k);
        m.Name = q.value(0).toString();
        // Text2 has no column of its own, so the longer display text built by PaarBilden is
        // replaced by the stored name.
        m.Text2 = m.Name;
        m.Gruppe = q.value(1).toString();
        m.Nation = q.value(2).toString();
        m.Spieler = q.value(3).isNull() ? 0 : q.value(3).toInt();
        // Without results the ALLGEMEIN text is not parsed, so a malformed number in it cannot
        // raise an error then.
        if (mitErgebnissen) {
            QStringList zeilen = Teilen(q.value(4).toString());
            MannschaftslisteLesen(m, zeilen);
        }
    }
}
