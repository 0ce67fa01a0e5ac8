/*
 * Converts a team game's settings and results, and a club team's settings, to and from lists of
 * strings in which the position alone tells what a line means. Two layout tables hold one Zeile
 * per line, and Schreiben and Lesen both run over the same table, so writing and reading share one
 * order. The ListenzeilenX functions append groups of lines that other parameter lists use as
 * well. After reading, the functions here repair or derive what the lines don't hold directly: an
 * older clear password, the mail address, team numbers and the lead. Inserting or removing a line
 * shifts all later ones and breaks stored lists.
 */
#include "competitions/teamgame/spielallgemein.h"

#include "competitions/common/zeilenliste.h"
#include "engine/ports.h"
#include "foundation/helpers.h"
#include "foundation/state.h"

using namespace zeilenliste;
using W = TWettkDef;
using Z = Zeile<W>;

// Follows the link in Mannschaftsliste to the team record. With Mannschaftsliste[1] = 3 the home
// team is Mannschaften[3]; with 0 it is Mannschaften[1].
TMannschaftDef &SpielMannschaft(TWettkDef &w, int n)
{
    const int idx = w.Mannschaftsliste[n];
    return w.Mannschaften[idx > 0 ? idx : n];
}

namespace {

// Accessors returning a reference, so that one lambda serves both for writing a field out and for
// reading it in. HEIM and GAST resolve the team at the time of access, not when the layout is
// built.
#define FELD(x) [](W &w) -> auto & { return w.x; }
#define HEIM(x) [](W &w) -> auto & { return SpielMannschaft(w, 1).x; }
#define GAST(x) [](W &w) -> auto & { return SpielMannschaft(w, 2).x; }

// The web and FTP lines, the same in the game list (21-45) and the team list (21-45).
std::vector<Z> webZeilen()
{
    // Gives 25 lines, 15 from ListenzeilenFtpWeb and 10 from here. Both layouts must have exactly
    // 21 lines before them, or the password mark check would look at the wrong line.
    std::vector<Z> l;
    ListenzeilenFtpWeb(l);
    for (Z &z : std::vector<Z>{
        // Posting: 2 on, any other stored value off.
        ZahlSonstAus<W>(FELD(WebergebnisArt), Wertebereich::WebergebnisArt), Text<W>(FELD(WebergebnisAdresse)), Text<W>(FELD(WebergebnisListe)),
        Text<W>(FELD(WebergebnisSeite)), ZahlSonstAus<W>(FELD(WebspielArt), Wertebereich::WebspielArt),
        Text<W>(FELD(WebspielAdresse)), Text<W>(FELD(WebspielListe)),
        // Scrambled like the other passwords: a stored list never holds a secret in clear.
        Verschleiert<W>(FELD(LivetickerPasswort)),
        Zahl<W>(FELD(LivetickerUpdate), Wertebereich::Aktualisierung), Zahl<W>(FELD(LigawebUpdateMode)),
    })
        l.push_back(std::move(z));
    return l;
}

// The 17 result lines of one team (83-99 home, 100-116 guest).
template <class M>
void teamZeilen(std::vector<Z> &l, M m)
{
    // Chains the team accessor m with a field accessor into one that starts at the slot. Both are
    // captured by value, because the lambdas live on in the static layout after this function has
    // returned.
    auto t = [m](auto feld) { return [m, feld](W &w) -> auto & { return feld(m(w)); }; };
    l.push_back(Text<W>(t([](TMannschaftDef &x) -> auto & { return x.VolleText; }), 5));
    l.push_back(Text<W>(t([](TMannschaftDef &x) -> auto & { return x.AbrText; }), 5));
    l.push_back(Text<W>(t([](TMannschaftDef &x) -> auto & { return x.FehlerText; }), 5));
    l.push_back(Text<W>(t([](TMannschaftDef &x) -> auto & { return x.TotalText; }), 5));
    l.push_back(Text<W>(t([](TMannschaftDef &x) -> auto & { return x.WurfText; }), 5));
    l.push_back(Text<W>(t([](TMannschaftDef &x) -> auto & { return x.VorTotal; }), 5));
    l.push_back(Dezimal<W>(t([](TMannschaftDef &x) -> auto & { return x.VorSaP; })));
    l.push_back(Dezimal<W>(t([](TMannschaftDef &x) -> auto & { return x.VorMaP; })));
    l.push_back(Dezimal<W>(t([](TMannschaftDef &x) -> auto & { return x.VorTaP; })));
    for (int i = 0; i < 4; ++i)
        l.push_back(Text<W>(t([i](TMannschaftDef &x) -> QString & {
            // Fills the list up so that index i exists before a reference to it is returned. With
            // an empty list and i = 3, four empty strings are added.
            while (x.Texte.size() <= i)
                x.Texte << QString();
            return x.Texte[i];
        })));
    l.push_back(Zahl<W>(t([](TMannschaftDef &x) -> auto & { return x.Flags1; })));
    l.push_back(Flag<W>(t([](TMannschaftDef &x) -> auto & { return x.SchiedsrichterOk; })));
    // Substitutes: only a value above 0 is taken (0 or a negative one keeps the field).
    l.push_back(Zahl<W>(t([](TMannschaftDef &x) -> auto & { return x.Ersatz1; }), Wertebereich::ErsatzZeile));
    l.push_back(Zahl<W>(t([](TMannschaftDef &x) -> auto & { return x.Ersatz2; }), Wertebereich::ErsatzZeile));
}

// Line 4 of a game list and line 17 of a team list, spare in lists of older versions, mark that
// line 43 (of both) holds the live-ticker password scrambled; those older lists hold it in clear.
constexpr int ZeileKennwortMarke = 4;
constexpr int ZeileMannschaftKennwortMarke = 17;
constexpr int ZeileLivetickerPasswort = 43;
// Built during static initialisation by a function that uses no other global, so the order in
// which files are initialised doesn't matter.
const QString KennwortMarke = KennwortMarkeText();

const std::vector<Z> &spielLayout()
{
    // Built once on the first call and then shared; the accessors take the slot as an argument, so
    // the table itself holds no game data.
    static const std::vector<Z> l = [] {
        std::vector<Z> l;
        ListenzeilenAnfang(l);
        l.push_back(Zahl<W>(FELD(Saetze), Wertebereich::Satzart));
        l.push_back(Flag<W>(FELD(SatzpunkteOption2)));
        l.push_back(Flag<W>(FELD(Satzpunkte)));
        l.push_back(Flag<W>(FELD(SVictory1Spiel)));
        l.push_back(Flag<W>(FELD(SVictory2Spiele)));
        l.push_back(Zahl<W>(FELD(Zusatzwert1), Wertebereich::SuddenVictoryWuerfe));
        ListenzeilenBahnwechsel(l);
        ListenzeilenMail(l);
        for (Z &z : webZeilen())
            l.push_back(std::move(z));
        ListenzeilenNamenanzeige(l);
        l.push_back(Flagliste<W>(FELD(MaPErg), FELD(MaPErgWechsel)));
        ListenzeilenGrossanzeige(l);
        ListenzeilenMonitor(l);
        ListenzeilenInfoanzeige(l);
        ListenzeilenDruck(l);
        l.push_back(Text<W>(HEIM(Mannschaftsfuehrer)));
        l.push_back(Text<W>(GAST(Mannschaftsfuehrer)));
        l.push_back(Leer<W>());
        l.push_back(Leer<W>());
        l.push_back(Zeit<W>(FELD(Spielbeginn)));
        l.push_back(Zeit<W>(FELD(Spielende)));
        l.push_back(Flagliste<W>(FELD(BahnenOk), FELD(PaesseOk), FELD(Verletzungen), HEIM(Verwarnungen),
                                 GAST(Verwarnungen), HEIM(Protest), GAST(Protest), FELD(Sonstiges),
                                 FELD(Anlagen), HEIM(SchiedsrichterOk), GAST(SchiedsrichterOk)));
        teamZeilen(l, [](W &w) -> TMannschaftDef & { return SpielMannschaft(w, 1); });
        teamZeilen(l, [](W &w) -> TMannschaftDef & { return SpielMannschaft(w, 2); });
        l.push_back(Zahl<W>(FELD(Durchgang)));
        l.push_back(Flag<W>(FELD(Endstart2)));
        l.push_back(Flag<W>(FELD(ListenOption)));
        return l;
    }();
    return l;
}

const std::vector<Z> &mannschaftLayout()
{
    static const std::vector<Z> l = [] {
        std::vector<Z> l;
        l.push_back(Text<W>(FELD(Text1), 80));
        l.push_back(Text<W>(FELD(Text2), 80));
        l.push_back(Text<W>(FELD(Wurfvorwahl)));
        l.push_back(Zahl<W>(FELD(SpielerJeMannschaft), Wertebereich::SpielerJeMannschaft));
        l.push_back(Text<W>(FELD(Probe)));
        l.push_back(Text<W>(FELD(Bahnen)));
        l.push_back(Zahl<W>(FELD(Bahnwahl), Wertebereich::Bahnkoordination));
        l.push_back(Flag<W>(FELD(MitWurfzeit)));
        l.push_back(Flag<W>(FELD(Uebertragung)));
        l.push_back(Flag<W>(FELD(Durchlauf)));
        l.push_back(Flag<W>(FELD(Satzpunkte)));
        l.push_back(Flag<W>(FELD(WurffehlerBahnw)));
        l.push_back(Flag<W>(FELD(AutomBahnw)));
        l.push_back(Zahl<W>(FELD(TimeoutBahnw), Wertebereich::Bahnwechselwarten));
        l.push_back(Flag<W>(FELD(Punkteanzeige)));
        l.push_back(Flag<W>(FELD(Satzergebnis)));
        l.push_back(Text<W>(FELD(Formulargruppe)));
        l.push_back(KennwortMarkeZeile());
        l.push_back(Text<W>(FELD(FaxAn)));
        l.push_back(Text<W>(FELD(EmailAn)));
        l.push_back(Text<W>(FELD(EmailListe)));
        for (Z &z : webZeilen())
            l.push_back(std::move(z));
        l.push_back(Text<W>(FELD(Grossanzeige.Werbetext)));
        l.push_back(Flag<W>(FELD(Grossanzeige.Werbung)));
        l.push_back(Zahl<W>(FELD(Grossanzeige.Art), Wertebereich::Grossanzeigen));
        l.push_back(Text<W>(FELD(Monitoranzeige.Werbetext)));
        l.push_back(Flag<W>(FELD(Monitoranzeige.Werbung)));
        l.push_back(Text<W>(FELD(Infoanzeige.Werbetext)));
        l.push_back(Flag<W>(FELD(Infoanzeige.Werbung)));
        l.push_back(Zahl<W>(FELD(Infoanzeige.Art), Wertebereich::Infoanzeigen));
        l.push_back(Text<W>(FELD(Spielleiter.Kurzname)));
        return l;
    }();
    return l;
}

#undef FELD
#undef HEIM
#undef GAST


// The list stores the team's results as texts only, so the numbers have to be set again from those
// texts after a read.
void teamWerteAbleiten(TMannschaftDef &m)
{
    m.Volle = NurZiffernNachZahl(m.VolleText.text());
    m.Abr = NurZiffernNachZahl(m.AbrText.text());
    m.Fehler = NurZiffernNachZahl(m.FehlerText.text());
    m.Total = NurZiffernNachZahl(m.TotalText.text());
    m.Wurf = NurZiffernNachZahl(m.WurfText.text());
}

} // namespace

QString MailStandardbetreff() { return VorwEmailBetreff; }

QString KennwortMarkeText() { return QStringLiteral("Kennwort verschleiert"); }

zeilenliste::Zeile<TWettkDef> KennwortMarkeZeile()
{
    // The reader does nothing: the mark has no field in the slot. Whoever needs to know whether it
    // was there must compare the raw line, as both read functions do.
    return {Art::Text, 0, {}, [](const W &) { return QStringList{KennwortMarkeText()}; }, [](W &, const QStringList &) {}};
}

zeilenliste::Zeile<TWettkDef> AnzeigeZeile(quint8 TWettkDef::*jetzt, quint8 TWettkDef::*beimStart)
{
    return FlagAnders<W>(jetzt, beimStart);
}

#define FELD(x) [](W &w) -> auto & { return w.x; }

void ListenzeilenAnfang(std::vector<Z> &l)
{
    l.push_back(Text<W>(FELD(Verband)));
    l.push_back(Text<W>(FELD(Bezirk)));
    l.push_back(Text<W>(FELD(Spieltag)));
    // One line for both throw blocks: kind and number of throws of the first, then of the second.
    // The ranges are given in the same order as the fields.
    l.push_back(ZahllisteIn<W>({Wertebereich::Wurfwahl, Wertebereich::Wuerfe, Wertebereich::Wurfwahl, Wertebereich::Wuerfe},
                               FELD(Wurfwahl1), FELD(Wurf1), FELD(Wurfwahl2), FELD(Wurf2)));
    l.push_back(KennwortMarkeZeile());
    l.push_back(Zahl<W>(FELD(Wurfzeit), Wertebereich::Wurfzeit));
    l.push_back(Zahl<W>(FELD(SaetzeProWechsel), Wertebereich::SaetzeProWechsel));
}

void ListenzeilenMail(std::vector<Z> &l)
{
    l.push_back(Text<W>(FELD(FaxAn)));
    l.push_back(Text<W>(FELD(EmailVon)));
    l.push_back(Text<W>(FELD(EmailAbsender)));
    l.push_back(Text<W>(FELD(EmailAn)));
    l.push_back(Text<W>(FELD(EmailListe)));
}

void ListenzeilenFtpWeb(std::vector<Z> &l)
{
    for (Z &z : std::vector<Z>{
             Text<W>(FELD(FtpHost)), Zahl<W>(FELD(FtpPort), Wertebereich::Port), Text<W>(FELD(FtpBenutzer)),
             Verschleiert<W>(FELD(FtpPasswort)), Text<W>(FELD(MySQLHost)), Text<W>(FELD(MySQLDatenbank)),
             Text<W>(FELD(MySQLBenutzer)), Verschleiert<W>(FELD(MySQLPasswort)), Text<W>(FELD(WebUpdatePfad)),
             Zahl<W>(FELD(WebUpdate), Wertebereich::Aktualisierung), Zahl<W>(FELD(WebUpdateArt), Wertebereich::WebUpdateArt),
             Text<W>(FELD(WebUpdateAdresse)), Text<W>(FELD(WebberichtPfad)),
             Zahl<W>(FELD(WebberichtArt), Wertebereich::WebberichtArt), Text<W>(FELD(WebberichtDatei))})
        l.push_back(std::move(z));
}

void ListenzeilenBahnwechsel(std::vector<Z> &l)
{
    l.push_back(Flag<W>(FELD(AutomBahnw)));
    l.push_back(Zahl<W>(FELD(TimeoutBahnw), Wertebereich::Bahnwechselwarten));
    l.push_back(Flag<W>(FELD(WurffehlerBahnw)));
}

void ListenzeilenNamenanzeige(std::vector<Z> &l)
{
    l.push_back(Flag<W>(FELD(MannschanzAktualisieren)));
    l.push_back(Flag<W>(FELD(MannschZusch)));
    // The player lines are a group of their own so that a list without team names can use them
    // alone.
    ListenzeilenSpielernamenanzeige(l);
}

void ListenzeilenSpielernamenanzeige(std::vector<Z> &l)
{
    l.push_back(Flag<W>(FELD(NamenanzAktualisieren)));
    l.push_back(Flag<W>(FELD(NamenOn)));
    l.push_back(Text<W>(FELD(Namenanzeige.Werbetext)));
    l.push_back(Flag<W>(FELD(Namenanzeige.Werbung)));
    l.push_back(Flagliste<W>(FELD(NaProbeOn), FELD(NaSaPOn), FELD(NaMaNameOn), FELD(NaMaErgOn), FELD(NaVorWechsel),
                             FELD(NaSaPWechsel), FELD(NaMaNameWechsel), FELD(NaMaErgWechsel), FELD(MaNameErgWechsel)));
}

void ListenzeilenGrossanzeige(std::vector<Z> &l)
{
    l.push_back(AnzeigeZeile(&W::GrossanzAktiv, &W::GrossanzOption));
    l.push_back(Zahl<W>(FELD(Grossanzeige.Art), Wertebereich::Grossanzeigen));
    l.push_back(Text<W>(FELD(Grossanzeige.Werbetext)));
    l.push_back(Flag<W>(FELD(Grossanzeige.Werbung)));
}

void ListenzeilenMonitor(std::vector<Z> &l)
{
    l.push_back(AnzeigeZeile(&W::MonitorAktiv, &W::MonitorOption));
    l.push_back(Text<W>(FELD(Monitoranzeige.Werbetext)));
    l.push_back(Flag<W>(FELD(Monitoranzeige.Werbung)));
    l.push_back(Flag<W>(FELD(Monitoranzeige.ErgebnisOn)));
}

void ListenzeilenInfoanzeige(std::vector<Z> &l)
{
    l.push_back(AnzeigeZeile(&W::InfoanzAktiv, &W::InfoanzOption));
    l.push_back(Zahl<W>(FELD(Infoanzeige.Art), Wertebereich::Infoanzeigen));
    l.push_back(Text<W>(FELD(Infoanzeige.Werbetext)));
    l.push_back(Flag<W>(FELD(Infoanzeige.Werbung)));
}

void ListenzeilenDruck(std::vector<Z> &l)
{
    ListenzeilenBlattdruck(l);
    l.push_back(Flag<W>(FELD(Punkteanzeige)));
    l.push_back(Leer<W>());
    l.push_back(Flag<W>(FELD(Satzergebnis)));
    l.push_back(Text<W>(FELD(Formulargruppe)));
}

void ListenzeilenBlattdruck(std::vector<Z> &l)
{
    l.push_back(Flag<W>(FELD(DrWurfblatt)));
    l.push_back(Flag<W>(FELD(DrZweiBahnen)));
    l.push_back(Flag<W>(FELD(DrZentral)));
    l.push_back(Flag<W>(FELD(DrSparmodus)));
    l.push_back(Flag<W>(FELD(DrKopf)));
    l.push_back(Flag<W>(FELD(DrFuss)));
}

#undef FELD

void MailAbleiten(TWettkDef &w)
{
    QString adressen, betreff;
    // An empty recipient is not looked up at all, thanks to the order of the two conditions.
    const bool gefunden = !w.EmailAn.isEmpty() && EnginePorts().upload->AdressbuchEintrag(w.EmailAn, adressen, betreff);
    w.EmailAdresse = gefunden ? adressen : QString();
    // An entry that exists but has no subject keeps its address and gets the default subject.
    w.EmailBetreff = gefunden && !betreff.isEmpty() ? betreff : MailStandardbetreff();
}

QStringList SpielAllgemeinSchreiben(const TWettkDef &w)
{
    return Schreiben(spielLayout(), w, SpielAllgemeinZeilen);
}

TSpielAllgemeinLesung SpielAllgemeinLesen(TWettkDef &w, const QStringList &zeilen, bool mitErgebnissen)
{
    const auto &l = spielLayout();
    TSpielAllgemeinLesung erg;
    // Substitutes are only taken when a number above 0 is stored.
    const qint32 ersatz[4] = {SpielMannschaft(w, 1).Ersatz1, SpielMannschaft(w, 1).Ersatz2,
                              SpielMannschaft(w, 2).Ersatz1, SpielMannschaft(w, 2).Ersatz2};
    erg.GeleseneZeilen = Lesen(l, w, zeilen, 0, mitErgebnissen ? SpielAllgemeinZeilen : SpielAllgemeinVorlageEnde);
    if (erg.GeleseneZeilen > ZeileLivetickerPasswort && zeilen[ZeileKennwortMarke] != KennwortMarke)
        w.LivetickerPasswort = zeilen[ZeileLivetickerPasswort];
    if (erg.GeleseneZeilen > 19)
        MailAbleiten(w);
    if (!mitErgebnissen)
        return erg;
    auto ersatzBehalten = [](qint32 &feld, qint32 vorher) {
        if (feld <= 0)
            feld = vorher;
    };
    ersatzBehalten(SpielMannschaft(w, 1).Ersatz1, ersatz[0]);
    ersatzBehalten(SpielMannschaft(w, 1).Ersatz2, ersatz[1]);
    ersatzBehalten(SpielMannschaft(w, 2).Ersatz1, ersatz[2]);
    ersatzBehalten(SpielMannschaft(w, 2).Ersatz2, ersatz[3]);
    erg.Fortsetzbar = erg.GeleseneZeilen > 118 && w.Endstart2 == 0;
    // Sets the slot's mark but doesn't clear it; a caller needing the answer for this list should
    // use the returned value.
    if (erg.Fortsetzbar)
        w.Fortsetzbar = 1;
    TMannschaftDef &heim = SpielMannschaft(w, 1);
    TMannschaftDef &gast = SpielMannschaft(w, 2);
    teamWerteAbleiten(heim);
    teamWerteAbleiten(gast);
    // Wert4 is the lead in pins, held by the leading team, with 0 for the other. Totals of 3210
    // and 3185 give d = 25, so home gets 25 and guest 0; swapped, d is -25 and guest gets 25. A
    // draw gives 0 to both.
    const int d = int(heim.Total) - int(gast.Total);
    heim.Wert4 = static_cast<quint16>(d > 0 ? d : 0);
    gast.Wert4 = static_cast<quint16>(d > 0 ? 0 : -d);
    heim.Wert4Text.setText(ZahlMitNullen(heim.Wert4, 4));
    gast.Wert4Text.setText(ZahlMitNullen(gast.Wert4, 4));
    return erg;
}

QStringList MannschaftAllgemeinSchreiben(const TWettkDef &w) { return Schreiben(mannschaftLayout(), w); }

QString MannschaftAllgemeinLesen(TWettkDef &w, const QStringList &zeilen)
{
    const int gelesen = Lesen(mannschaftLayout(), w, zeilen);
    if (gelesen > ZeileLivetickerPasswort && zeilen[ZeileMannschaftKennwortMarke] != KennwortMarke)
        w.LivetickerPasswort = zeilen[ZeileLivetickerPasswort];
    // With a shorter list the lines that were there have still been read into w; just the
    // director's number is withheld, since Kurzname could be an earlier value.
    if (gelesen < MannschaftAllgemeinZeilen)
        return QString();
    return w.Spielleiter.Kurzname;
}
