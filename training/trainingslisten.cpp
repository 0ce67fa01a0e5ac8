/*
 * Turns a training and its starters into flat lists of text lines and back. Two tables, built on
 * first use, pair each line with a function that writes it and one that reads it. Writing and
 * reading go through the same table, so the position of an entry is its line number in the stored
 * list. Inserting, dropping or moving an entry therefore changes the meaning of lists already
 * saved, and the line constants of the header have to match. The readers work through the tables
 * in ranges, which lets a training be loaded with or without its results.
 */
#include "training/trainingslisten.h"

#include "competitions/common/ergebnisliste.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/spielallgemein.h"
#include "engine/scoring/rang.h"
#include "engine/scoring/wurf.h"
#include "foundation/helpers.h"
#include "foundation/spieltexte.h"
#include "foundation/wurfcodierung.h"

using namespace zeilenliste;

namespace {

using W = TWettkDef;
using ZW = Zeile<W>;
using S = TSpielerDef;
using ZS = Zeile<S>;

#define FELD(x) [](W &w) -> auto & { return w.x; }

// A line of texts joined by ",".
ZW textliste(std::function<QStringList(const W &)> aus, std::function<void(W &, const QStringList &)> ein)
{
    // Join and split keep empty elements, so positions survive: "A", "", "C", "" is written as
    // "A,,C," and splits into four texts again. aus and ein are captured by value because the line
    // outlives this call.
    return {Art::Text, 0, {},
            [aus](const W &w) { return QStringList{aus(w).join(QLatin1Char(','))}; },
            [ein](W &w, const QStringList &t) { ein(w, t.value(0).split(QLatin1Char(','))); }};
}

// Font name and size of the first grid, read into both grids of the display.
template <class F>
ZW schriftZeile(TAnzeigeDef W::*anzeige, F feld, bool groesse)
{
    if (groesse) {
        ZW z = Zahl<W>([anzeige, feld](W &w) -> qint32 & { return feld((w.*anzeige).Tabelle(3)).Groesse; },
                       Wertebereich::Schriftgroesse);
        // Replaces the reader made by Zahl, whose accessor reaches table 3 only. The writer still
        // takes its value from table 3, so a different size in table 4 is not stored and becomes
        // that of table 3 on loading.
        z.ein = [anzeige, feld](W &w, const QStringList &t) {
            feld((w.*anzeige).Tabelle(3)).Groesse = t.value(0).toInt();
            feld((w.*anzeige).Tabelle(4)).Groesse = t.value(0).toInt();
        };
        return z;
    }
    ZW z = Text<W>([anzeige, feld](W &w) -> QString & { return feld((w.*anzeige).Tabelle(3)).Name; });
    z.ein = [anzeige, feld](W &w, const QStringList &t) {
        feld((w.*anzeige).Tabelle(3)).Name = t.value(0);
        feld((w.*anzeige).Tabelle(4)).Name = t.value(0);
    };
    return z;
}

ZW spaltenZeile(TAnzeigeDef W::*anzeige, int tabelle)
{
    // Unlike the fonts, tables 3 and 4 each get a line of their own here, so their layouts may
    // differ.
    return {Art::Text, 0, {},
            [anzeige, tabelle](const W &w) { return QStringList{GridAnzeigeNachText((w.*anzeige).Tabelle(tabelle))}; },
            [anzeige, tabelle](W &w, const QStringList &t) { TextNachGridAnzeige(t.value(0), (w.*anzeige).Tabelle(tabelle)); }};
}

// Lines 18-23 of the large display, 32-37 of the info display.
void gridZeilen(std::vector<ZW> &l, TAnzeigeDef W::*a)
{
    const auto kopf = [](TGridAnzeigeDef &g) -> TFontDef & { return g.KopfSchrift; };
    const auto zelle = [](TGridAnzeigeDef &g) -> TFontDef & { return g.ZellSchrift; };
    // Six lines in fixed order: header font name and size, cell font name and size, then the
    // layouts of table 3 and table 4.
    l.push_back(schriftZeile(a, kopf, false));
    l.push_back(schriftZeile(a, kopf, true));
    l.push_back(schriftZeile(a, zelle, false));
    l.push_back(schriftZeile(a, zelle, true));
    l.push_back(spaltenZeile(a, 3));
    l.push_back(spaltenZeile(a, 4));
}

const std::vector<ZW> &allgemeinLayout()
{
    // The lambda runs once, on the first call; later calls share the finished list.
    static const std::vector<ZW> l = [] {
        std::vector<ZW> l;
        l.push_back(textliste(
            [](const W &w) {
                QStringList n;
                for (int i = 1; i <= 4; ++i)
                    n << w.Trainingsvorwahlen[i].Name;
                return n;
            },
            [](W &w, const QStringList &t) {
                // value() yields an empty text beyond the end of the list, so a line with fewer
                // than four names clears the remaining ones instead of leaving former names in
                // place.
                for (int i = 1; i <= 4; ++i)
                    w.Trainingsvorwahlen[i].Name = t.value(i - 1).left(30);
            }));
        // Ranges and fields pair by position: the first range belongs to Wurfwahl1, the second to
        // Wurf1 and so on.
        l.push_back(ZahllisteIn<W>({Wertebereich::Wurfwahl, Wertebereich::Wuerfe, Wertebereich::Wurfwahl, Wertebereich::Wuerfe},
                                   FELD(Wurfwahl1), FELD(Wurf1), FELD(Wurfwahl2), FELD(Wurf2)));
        l.push_back(Zahl<W>(FELD(Wurfzeit), Wertebereich::Wurfzeit));
        l.push_back(Zahl<W>(FELD(SaetzeProWechsel), Wertebereich::SaetzeProWechsel));
        ListenzeilenBahnwechsel(l);
        l.push_back(Zahl<W>(FELD(StarterErsterSichtbar), TWertebereich{0, MaxStarter}));
        l.push_back(Zahl<W>(FELD(StarterAnzahl), TWertebereich{0, MaxStarter}));
        ListenzeilenSpielernamenanzeige(l);
        ListenzeilenGrossanzeige(l);
        gridZeilen(l, &W::Grossanzeige);
        ListenzeilenMonitor(l);
        ListenzeilenInfoanzeige(l);
        gridZeilen(l, &W::Infoanzeige);
        ListenzeilenBlattdruck(l);
        l.push_back(Flag<W>(FELD(Satzergebnis)));
        l.push_back(Zeit<W>(FELD(Spielbeginn)));
        l.push_back(Zeit<W>(FELD(Spielende)));
        l.push_back(Zahl<W>(FELD(StarterVon), TWertebereich{0, MaxStarter}));
        l.push_back(Zahl<W>(FELD(Durchgang)));
        l.push_back(Flag<W>(FELD(Endstart2)));
        return l;
    }();
    return l;
}

#undef FELD

// The argument may be a path: SP(Ergebnis1.VolleText) yields s.Ergebnis1.VolleText.
#define SP(x) [](S &s) -> auto & { return s.x; }

// Seven lines per set: lane, digit texts, set points, throw list.
void satzZeilen(std::vector<ZS> &l, int n)
{
    l.push_back(Zahl<S>([n](S &s) -> auto & { return s.Ergebnis1.Satz[n].Bahn; }, Wertebereich::Bahn));
    SatzZeilen(l, [n](S &s) -> TSatzDef & { return s.Ergebnis1.Satz[n]; });
}

// One text line of a programme, read and written by `aus` / `ein`.
ZS programmzeile(std::function<QString(const TTrainingSatzDef &)> aus, std::function<void(TTrainingSatzDef &, const QString &)> ein,
                 int n)
{
    return {Art::Text, 0, {},
            [aus, n](const S &s) { return QStringList{aus(s.Training.Programme[n])}; },
            [ein, n](S &s, const QStringList &t) { ein(s.Training.Programme[n], t.value(0)); }};
}

void programmZeilen(std::vector<ZS> &l, int n)
{
    l.push_back(Text<S>([n](S &s) -> QString & { return s.Training.Programme[n].Programm.Name; }, 30));
    l.push_back(Zahl<S>([n](S &s) -> qint32 & { return s.Training.Programme[n].Programm.Wuerfe; }, TWertebereich{0, 50}));
    l.push_back(Zahl<S>([n](S &s) -> qint32 & { return s.Training.Programme[n].Programm.Wurfzeit; }, Wertebereich::Wurfzeit));
    l.push_back(programmzeile([](const TTrainingSatzDef &p) { return TrainingszeileText(p.Programm.Wurfart); },
                              [](TTrainingSatzDef &p, const QString &t) { TrainingszeileLesen(t, p.Programm.Wurfart); }, n));
    l.push_back(programmzeile([](const TTrainingSatzDef &p) { return TrainingszeileText(p.Programm.Wurfzahl); },
                              [](TTrainingSatzDef &p, const QString &t) { TrainingszeileLesen(t, p.Programm.Wurfzahl); }, n));
    l.push_back(programmzeile([](const TTrainingSatzDef &p) { return TrainingszeileText(p.Programm.Kegelbild); },
                              [](TTrainingSatzDef &p, const QString &t) { TrainingszeileLesen(t, p.Programm.Kegelbild); }, n));
    l.push_back(programmzeile(
        [](const TTrainingSatzDef &p) {
            QStringList teile;
            for (int i = 1; i <= 8; ++i)
                teile << QString::number(p.Werte[i]);
            return teile.join(QLatin1Char(','));
        },
        [](TTrainingSatzDef &p, const QString &t) {
            // The values pass through a zeroed buffer, so an entry that TrainingswerteLesen does
            // not set arrives as 0 instead of keeping the starter's former value. Only indices 1
            // to 8 are copied.
            std::array<std::int32_t, 9> werte{};
            TrainingswerteLesen(t, werte);
            for (int i = 1; i <= 8; ++i)
                p.Werte[i] = werte[static_cast<std::size_t>(i)];
        },
        n));
}

const std::vector<ZS> &ergebnisLayout()
{
    static const std::vector<ZS> l = [] {
        std::vector<ZS> l;
        l.push_back(Flag<S>(SP(Startbereit)));
        l.push_back(Flag<S>(SP(Startgebuehr)));
        l.push_back(Flag<S>(SP(StartzeitGeaendert)));
        l.push_back(Zeit<S>(SP(Startzeit)));
        l.push_back(Flag<S>(SP(Qualifiziert)));
        l.push_back(Zahl<S>(SP(Platz), Wertebereich::Starterindex));
        l.push_back(Text<S>(SP(Startfolgetext), 3));
        l.push_back(Flag<S>(SP(Eingewechselt)));
        l.push_back(Flag<S>(SP(Fertig)));
        l.push_back(Zahl<S>(SP(Ersatz), Wertebereich::Starterindex));
        l.push_back(Zahl<S>(SP(Ersetzt), Wertebereich::Starterindex));
        l.push_back(Flag<S>(SP(Wertung)));
        l.push_back(Zahl<S>(SP(AktSatzNr), TWertebereich{0, 4}));
        l.push_back(Zahl<S>(SP(Zustand)));
        l.push_back(Zahl<S>(SP(Stammspieler), Wertebereich::Starterindex));
        l.push_back(Text<S>(SP(Ergebnis1.VolleText), 4));
        l.push_back(Text<S>(SP(Ergebnis1.AbrText), 4));
        l.push_back(Text<S>(SP(Ergebnis1.FehlerText), 4));
        l.push_back(Text<S>(SP(Ergebnis1.WurfText), 4));
        l.push_back(Text<S>(SP(Ergebnis1.BonusText), 3));
        l.push_back(Dezimal<S>(SP(Ergebnis1.SaP)));
        l.push_back(Dezimal<S>(SP(Ergebnis1.MaP)));
        for (int n = 1; n <= 4; ++n)
            satzZeilen(l, n);
        for (int n = 1; n <= 4; ++n)
            programmZeilen(l, n);
        return l;
    }();
    return l;
}

#undef SP

} // namespace

QStringList TrainingAllgemeinSchreiben(const TWettkDef &w)
{
    return Schreiben(allgemeinLayout(), w, TrainingAllgemeinZeilen);
}

void TrainingAllgemeinLesen(TWettkDef &w, const QStringList &zeilen, bool mitErgebnissen)
{
    const auto &l = allgemeinLayout();
    Lesen(l, w, zeilen, 0, TrainingAllgemeinErgebnisse);
    if (!mitErgebnissen)
        return;
    if (Lesen(l, w, zeilen, TrainingAllgemeinErgebnisse) >= TrainingAllgemeinZeilen && !w.Endstart2)
        w.Gestoppt = 1;
}

QStringList TrainingErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index)
{
    // Works on a copy, because Zustand, Platz and Qualifiziert are changed for the stored list
    // only and the starter in the slot must keep his own.
    S s = w.Spieler[index];
    s.Zustand = Restwurfzeit(w, slotNr, index);
    // Has to come before the qualification check, which may replace this place by its own.
    s.Platz = s.Ergebnis1.Platz;
    // Only reads the slot's qualification settings; sets Qualifiziert and Platz of the copy.
    QualifikationPruefen(const_cast<TWettkDef &>(w), s);
    return Schreiben(ergebnisLayout(), s, TrainingErgebnisZeilen);
}

void TrainingErgebnisseLesen(TSpielerDef &s, const QStringList &zeilen, bool mitErgebnissen)
{
    const auto &l = ergebnisLayout();
    Lesen(l, s, zeilen, 0, TrainingStartZeilen);
    if (mitErgebnissen) {
        Lesen(l, s, zeilen, TrainingStartZeilen, TrainingProgrammZeile);
        ErgebnisblockAbleiten(s.Ergebnis1);
        // Counterpart of the writer, which stores the place of Ergebnis1 in the Platz line.
        s.Ergebnis1.Platz = s.Platz;
        s.StartfolgeNr = static_cast<quint8>(VerwarnungenZaehlen(s.Startfolgetext.text()));
        // A set number outside 1 to 4 becomes 0, so AktSatz1 cannot point past the four sets.
        s.AktSatz1 = s.AktSatzNr >= 1 && s.AktSatzNr <= 4 ? s.AktSatzNr : 0;
    }
    s.AktErgebnis = 1;
    Lesen(l, s, zeilen, TrainingProgrammZeile);
}
