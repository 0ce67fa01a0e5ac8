/*
 * Sends the lane commands of a set-part kind and rebuilds counters from the throw log.
 * WurflisteWiederherstellen picks the rows of the current set and hands them to WurflisteZaehlen,
 * which books them in both the set and its result block; the Sudden Victory path reads the lanes
 * of a team game itself. Both replays add to the existing counters without resetting them, so the
 * records must not already contain the logged throws.
 */
#include "engine/scoring/wurf.h"

#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"

#include <QStringList>
#include <algorithm>
#include <utility>

void TrainingswurfartSenden(int bahn, int art)
{
    WertEchoSperre = true;
    if (art < 0 || art > 8)
        return;
    TBahnbusPort *bus = EnginePorts().bahnbus;
    QByteArray code;
    code.append(char(13)).append(char(TrainingswurfartCode(art)));
    bus->BahnSenden(bahn, code);
    QByteArray seite;
    seite.append(char(13)).append(char(208)).append(char(TrainingswurfartSeite(art)));
    bus->BahnSenden(bahn, seite);
}

namespace {
QString rechts(int wert, int breite)
{
    return QString::number(wert).rightJustified(breite, QLatin1Char(' '));
}

// Serves the result block and the set alike, as both carry the same field names; the widths keep
// the numbers right-aligned.
template <typename T>
void texteErneuern(T &x)
{
    x.VolleText.setText(rechts(x.Volle, 3));
    x.AbrText.setText(rechts(x.Abr, 3));
    x.FehlerText.setText(rechts(x.Fehler, 3));
    x.TotalText.setText(rechts(x.Total, 4));
}
} // namespace

void WurflisteZaehlen(TWettkDef &w, TSpielerDef &s, const std::vector<TWurflisteZeile> &zeilen)
{
    // Without a current set from 1 to 4 no throw is booked, but a team game still gets its sums
    // recomputed at the end.
    if (s.AktSatzNr >= 1 && s.AktSatzNr <= 4) {
        TErgebnisDef &e = s.AktiverBlock();
        TSatzDef &t = e.Satz[s.AktSatzNr];
        for (const TWurflisteZeile &z : zeilen) {
            const int n = z.wurfnr;
            if (n < 1 || n > 100)
                continue;
            // The added flag marks the throw as made even when the logged image is 0.
            t.Wuerfe.Wurfbild[n] = static_cast<quint16>(z.wurfbild | Wurfbit::Geworfen);
            t.Wuerfe.Wurfstatus[n] = z.wurfstatus;
            ++e.Wurf;
            ++t.Wurf;
            const int holz = HolzAusKegelbild(t.Wuerfe.Wurfbild[n]);
            // The part follows from the count of throws booked in this set, not from the logged
            // number: with Wurf1 = 15 the 15th goes to Volle and the 16th to Abr.
            if (t.Wurf > w.Wurf1) {
                e.Abr = static_cast<quint16>(e.Abr + holz);
                t.Abr = static_cast<quint16>(t.Abr + holz);
            } else {
                e.Volle = static_cast<quint16>(e.Volle + holz);
                t.Volle = static_cast<quint16>(t.Volle + holz);
            }
            if (holz == 0) {
                ++e.Fehler;
                ++t.Fehler;
            }
            e.Total = static_cast<quint16>(e.Volle + e.Abr);
            t.Total = static_cast<quint16>(t.Volle + t.Abr);
            texteErneuern(e);
            texteErneuern(t);
        }
    }
    if (w.Art == TWettkArt::Mannschaftsspiel)
        MannschaftsdifferenzBerechnen(w);
}

void WurflisteWiederherstellen(TWettkDef &w, int bahn, TSpielerDef &s)
{
    TWurflistePort *log = EnginePorts().wurfliste;
    if (!log->Vorhanden())
        return;
    std::vector<TWurflisteZeile> satz;
    // Rows logged with set 0 are taken as belonging to the current set.
    for (const TWurflisteZeile &z : log->Lesen(bahn, w.Kurzname))
        if (z.satz == 0 || z.satz == s.AktSatzNr)
            satz.push_back(z);
    WurflisteZaehlen(w, s, satz);
}

bool WurflisteSuddenVictoryWiederherstellen(TWettkDef &w)
{
    // the records: ten Sudden Victories per lane position, 50 throws each
    constexpr int anzahl = std::remove_reference_t<decltype(std::declval<TWettkDef &>().Bahntafeln.at(1))>::size();
    constexpr int wuerfe = decltype(TSuddenVictoryDef::Wurfbild)::size();
    TWurflistePort *log = EnginePorts().wurfliste;
    if (w.Art != TWettkArt::Mannschaftsspiel || !log->Vorhanden())
        return false;
    const int erste = std::max<int>(w.ErsteBahn, 1);
    // The upper limit also keeps bahn - erste + 1 within the MaxSlotBahnen positions of `zeilen`.
    const int letzte = std::min<int>({w.LetzteBahn, erste + MaxSlotBahnen - 1, BahnenMax});
    std::vector<std::vector<TWurflisteZeile>> zeilen(static_cast<std::size_t>(MaxSlotBahnen + 1));
    int nummer = 0;
    for (int bahn = erste; bahn <= letzte; ++bahn)
        for (const TWurflisteZeile &z : log->Lesen(bahn, w.Kurzname)) {
            // The logged set number packs two values: the quotient is the number of the Sudden
            // Victory, the remainder the player.
            const int n = z.satz / WurflisteSuddenVictory;
            if (n < 1 || n > anzahl)
                continue;
            zeilen[static_cast<std::size_t>(bahn - erste + 1)].push_back(z);
            // The highest number found on any of the lanes is the one to resume, so the rows are
            // collected first and booked in a second pass.
            nummer = std::max(nummer, n);
        }
    // Nothing in `w` has been changed up to here, so a false result leaves the game as it was.
    if (nummer == 0)
        return false;
    w.SatzpunkteOption3 = 1;
    w.TafelIndex = static_cast<quint8>(nummer);
    for (int pos = 1; pos <= letzte - erste + 1; ++pos) {
        TSuddenVictoryDef &t = w.Bahntafeln[pos][nummer];
        for (const TWurflisteZeile &z : zeilen[static_cast<std::size_t>(pos)]) {
            const int n = z.wurfnr;
            // Rows of earlier Sudden Victories are passed over, and the count is capped at the
            // record's capacity even if throw numbers repeat.
            if (z.satz / WurflisteSuddenVictory != nummer || n < 1 || n > wuerfe || t.Wurf >= wuerfe)
                continue;
            t.Spieler = static_cast<quint8>(z.satz % WurflisteSuddenVictory);
            t.Wurfbild[n] = z.wurfbild;   // as logged: a voided throw keeps 0
            t.Wurfstatus[n] = z.wurfstatus;
            ++t.Wurf;
            const int holz = HolzAusKegelbild(t.Wurfbild[n]);
            if (holz > 0)
                t.Total = static_cast<quint16>(t.Total + holz);
            else
                ++t.Fehler;
        }
        t.TotalText.setText(rechts(t.Total, 4));
        t.FehlerText.setText(rechts(t.Fehler, 3));
        t.WurfText.setText(rechts(t.Wurf, 3));
        // A lane for which no player is known keeps its previous entry.
        if (t.Spieler != 0)
            w.Lanebits[erste + pos - 1] = t.Spieler;
    }
    return true;
}
