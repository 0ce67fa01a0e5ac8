/*
 * Turns the settings of an individual competition slot into a text list of 96 lines and back. One
 * table, layout(), says how a line maps to a slot field, and both WettkAllgemeinSchreiben and
 * WettkAllgemeinLesen run over it, so the two directions share one order. Reading goes in
 * consecutive blocks because some fields are derived or put back between them; n, the index after
 * the last line read, tells whether the next block may follow, so a shorter list stops early. The
 * run state in the last five lines is taken over when results are wanted for the first start.
 */
#include "competitions/individual/wettkallgemein.h"

#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/spielallgemein.h"
#include "foundation/helpers.h"

using namespace zeilenliste;
using W = TWettkDef;
using Z = Zeile<W>;

namespace {

// The accessor returns a reference, so one lambda serves for writing the list from the field and
// for reading into it; auto & keeps the field's own type.
#define FELD(x) [](W &w) -> auto & { return w.x; }

// Line 4, spare in the stored layout, marks that line 46 holds the live-ticker password
// scrambled; lists without the mark hold it in clear.
constexpr int ZeileKennwortMarke = 4;
// These indexes count from 0 and must follow the push_back order in layout(); a line inserted
// there moves the ones behind it.
constexpr int ZeileLivetickerPasswort = 46;
constexpr int ZeileWertung = 10;
constexpr int ZeileQualiEnde = 20;
constexpr int ZeileEndstart = 21;
constexpr int ZeileVorlageEnde = 91;   // a read without results stops before this line

// Grid looks 3 to 5 (starters, player ranking, team ranking) of a display layout.
using TAnzeigeWahl = TAnzeigeDef W::*;

// The four font lines: written from look 3, read into looks 3, 4 and 5.
void schriftZeilen(std::vector<Z> &l, TAnzeigeWahl a)
{
    auto text = [a](QString TFontDef::*feld, bool kopf) {
        Z z = Text<W>([a, feld, kopf](W &w) -> QString & {
            TGridAnzeigeDef &g = (w.*a).Tabelle(3);
            return (kopf ? g.KopfSchrift : g.ZellSchrift).*feld;
        });
        // The default setter would fill look 3 alone and leave looks 4 and 5 with the fonts they
        // had before the load.
        z.ein = [a, feld, kopf](W &w, const QStringList &t) {
            for (int n = 3; n <= 5; ++n) {
                TGridAnzeigeDef &g = (w.*a).Tabelle(n);
                (kopf ? g.KopfSchrift : g.ZellSchrift).*feld = t.value(0);
            }
        };
        return z;
    };
    auto groesse = [a](bool kopf) {
        Z z = Zahl<W>([a, kopf](W &w) -> qint32 & {
            TGridAnzeigeDef &g = (w.*a).Tabelle(3);
            return (kopf ? g.KopfSchrift : g.ZellSchrift).Groesse;
        }, Wertebereich::Schriftgroesse);
        z.ein = [a, kopf](W &w, const QStringList &t) {
            for (int n = 3; n <= 5; ++n) {
                TGridAnzeigeDef &g = (w.*a).Tabelle(n);
                (kopf ? g.KopfSchrift : g.ZellSchrift).Groesse = t.value(0).toInt();
            }
        };
        return z;
    };
    l.push_back(text(&TFontDef::Name, true));
    l.push_back(groesse(true));
    l.push_back(text(&TFontDef::Name, false));
    l.push_back(groesse(false));
}

// The column lines of looks 3, 4 and 5: per column its width, negative when hidden.
void spaltenZeilen(std::vector<Z> &l, TAnzeigeWahl a)
{
    // Unlike the fonts, the columns are stored per look, so this adds three lines and captures n
    // by value.
    for (int n = 3; n <= 5; ++n)
        l.push_back({Art::Text, 0, {},
                     [a, n](const W &w) { return QStringList{GridAnzeigeNachText((w.*a).Tabelle(n))}; },
                     [a, n](W &w, const QStringList &t) { TextNachGridAnzeige(t.value(0), (w.*a).Tabelle(n)); }});
}

// Built once, on the first call. The position in the table is the line number of the stored list:
// Spielart has to land on index 10, QualiErgebnis then falls on 20, EndstartAktiv on 21 and
// MannschaftAnzahl on 25. Adding or moving an entry shifts what follows and breaks lists already
// stored.
const std::vector<Z> &layout()
{
    static const std::vector<Z> l = [] {
        std::vector<Z> l;
        ListenzeilenAnfang(l);
        ListenzeilenBahnwechsel(l);
        l.push_back(Text<W>(FELD(Spielart), 21));
        // Occupies index 11 without a field, so that the lines after it keep their numbers.
        l.push_back(Leer<W>());
        l.push_back(Flag<W>(FELD(Zusatzflag1)));
        l.push_back(Zahl<W>(FELD(Zusatzwert2), Wertebereich::SuddenVictoryWuerfe));
        l.push_back(Flag<W>(FELD(SVictoryErgebnis)));
        l.push_back(Flag<W>(FELD(Zusatzflag2)));
        l.push_back(Flag<W>(FELD(Zusatzflag3)));
        l.push_back(Zahl<W>(FELD(Zusatzwert3), Wertebereich::SuddenVictoryWuerfe));
        l.push_back(Flag<W>(FELD(Listenflag)));
        l.push_back(Zahl<W>(FELD(QualiSpieler), Wertebereich::Starterindex));
        l.push_back(Zahl<W>(FELD(QualiErgebnis)));
        l.push_back(Flag<W>(FELD(EndstartAktiv)));
        l.push_back(Zahl<W>(FELD(StarterErsterSichtbar), Wertebereich::Starterindex));
        l.push_back(Zahl<W>(FELD(StarterAnzahl), Wertebereich::Starterindex));
        l.push_back(Zahl<W>(FELD(MannschaftSpieler), Wertebereich::SpielerJeMannschaft));
        l.push_back(Zahl<W>(FELD(MannschaftAnzahl), TWertebereich{0, MaxMannschaften}));
        ListenzeilenMail(l);
        ListenzeilenFtpWeb(l);
        // Scrambled like the other passwords: a stored list never holds a secret in clear.
        l.push_back(Verschleiert<W>(FELD(LivetickerPasswort)));
        l.push_back(Zahl<W>(FELD(LivetickerUpdate), Wertebereich::Aktualisierung));
        ListenzeilenNamenanzeige(l);
        ListenzeilenGrossanzeige(l);
        schriftZeilen(l, &W::Grossanzeige);
        spaltenZeilen(l, &W::Grossanzeige);
        ListenzeilenMonitor(l);
        ListenzeilenInfoanzeige(l);
        schriftZeilen(l, &W::Infoanzeige);
        spaltenZeilen(l, &W::Infoanzeige);
        ListenzeilenDruck(l);
        // From here, index 91 to 95, come the lines that WettkAllgemeinLesen leaves unread when no
        // results are wanted or a final start begins.
        l.push_back(Zeit<W>(FELD(Spielbeginn)));
        l.push_back(Zeit<W>(FELD(Spielende)));
        l.push_back(Zahl<W>(FELD(StarterVon), Wertebereich::Starterindex));
        l.push_back(Zahl<W>(FELD(Durchgang)));
        l.push_back(Flag<W>(FELD(Endstart2)));
        return l;
    }();
    return l;
}

#undef FELD

} // namespace

// The comparison is exact and case-sensitive: "mannschaft" or an empty text ends as Einzel, so an
// unknown text is no error.
TWertungsart WertungsartAusText(const QString &spielart)
{
    if (spielart == QLatin1String("Paarkegeln"))
        return TWertungsart::Paarkegeln;
    if (spielart == QLatin1String("Mannschaft"))
        return TWertungsart::Mannschaft;
    if (spielart == QLatin1String("direkter Vergleich"))
        return TWertungsart::DirekterVergleich;
    return TWertungsart::Einzel;
}

QStringList WettkAllgemeinSchreiben(const TWettkDef &w)
{
    return Schreiben(layout(), w, WettkAllgemeinZeilen);
}

TWettkAllgemeinLesung WettkAllgemeinLesen(TWettkDef &w, const QStringList &zeilen, bool mitErgebnissen, bool endstart)
{
    const auto &l = layout();
    TWettkAllgemeinLesung erg;
    int n = Lesen(l, w, zeilen, 0, ZeileWertung + 1);
    if (n > ZeileWertung) {
        w.Wertungsart = WertungsartAusText(w.Spielart.text());
        if (w.Wertungsart == TWertungsart::DirekterVergleich)
            w.Satzpunkte = 1;
    }
    if (n == ZeileWertung + 1)
        n = Lesen(l, w, zeilen, ZeileWertung + 1, ZeileQualiEnde + 1);
    // Comes after the derivation above and overrides it: a "direkter Vergleich" list with
    // QualiSpieler 8 gets Satzpunkte 1 first and ends with 0.
    if (n > ZeileQualiEnde && (w.Listenflag || w.QualiSpieler > 0 || w.QualiErgebnis > 0))
        w.Satzpunkte = 0;
    if (n == ZeileEndstart) {
        // The final start is taken from the list only when results are read for the first start.
        const quint8 endstartVorher = w.EndstartAktiv;
        // Read as a block of its own, so that the line still counts in n while the slot's former
        // value can be put back.
        n = Lesen(l, w, zeilen, ZeileEndstart, ZeileEndstart + 1);
        if (!mitErgebnissen || endstart)
            w.EndstartAktiv = endstartVorher;
    }
    if (n == ZeileEndstart + 1)
        n = Lesen(l, w, zeilen, ZeileEndstart + 1, ZeileVorlageEnde);
    if (n > ZeileLivetickerPasswort && zeilen[ZeileKennwortMarke] != KennwortMarkeText())
        w.LivetickerPasswort = zeilen[ZeileLivetickerPasswort];
    if (n > 29)
        MailAbleiten(w);
    erg.GeleseneZeilen = n;
    // The fields from index 0 to 90 are in the slot by now; a template read ends here with at most
    // 91 lines.
    if (!mitErgebnissen || n < ZeileVorlageEnde)
        return erg;
    if (endstart) {
        // The final start begins afresh.
        w.SpielLaeuft = 0;
        w.Fortsetzbar = 0;
        w.Endstart2 = 0;
        return erg;
    }
    erg.GeleseneZeilen = n = Lesen(l, w, zeilen, ZeileVorlageEnde, WettkAllgemeinZeilen);
    // Needs the whole list: with 95 lines Endstart2 was not read, and its value in the slot says
    // nothing about the stored competition. When it is set, w.Fortsetzbar stays as it was.
    if (n >= WettkAllgemeinZeilen && w.Endstart2 == 0) {
        erg.Fortsetzbar = true;
        w.Fortsetzbar = 1;
    }
    return erg;
}
