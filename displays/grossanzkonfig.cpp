#include "displays/grossanzkonfig.h"

#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/helpers.h"
#include "foundation/state.h"

#include <algorithm>

namespace {

const char *const standardBreiten[] = {"294,64,68,68,68,70", "210,50,55,55,55,55,70,50,50",
                                       "70,220,130,180,180,80,70,70,70,70,70,70,70,70,70,60",
                                       "70,220,130,180,180,80,70,70,70,70,70,70,70,70,60",
                                       "70,220,160,200,86,86,86,86,90"};

std::array<TFontDef *, 4> teamSchriften(TAnzeigeDef &d)
{
    return {&d.Kopf, &d.Spieler, &d.Ergebnis, &d.Total};
}

void tafelStandard(TGrossanzWerte &w, int t)
{
    TextNachGridAnzeige(QString::fromLatin1(standardBreiten[t]), w.Tafeln[static_cast<size_t>(t)]);
}

void tafelUebernehmen(const TGrossanzWerte &w, TAnzeigeDef &d, int t)
{
    TGridAnzeigeDef &g = d.Tabelle(t + 1);
    g.Sichtbar = w.Tafeln[static_cast<size_t>(t)].Sichtbar;
    g.Breite = w.Tafeln[static_cast<size_t>(t)].Breite;
}

void teamUebernehmen(const TGrossanzWerte &w, TAnzeigeDef &d)
{
    const auto f = teamSchriften(d);
    for (size_t i = 0; i < 4; ++i) {
        f[i]->Name = w.Schriften[i].Name;
        f[i]->Groesse = InfoSchriftgroesse(w.Schriften[i].Groesse, GrossanzSchriftStandard[i]);
    }
    tafelUebernehmen(w, d, 0);
    tafelUebernehmen(w, d, 1);
}

void einzelUebernehmen(const TGrossanzWerte &w, TAnzeigeDef &d)
{
    d.Spielbahnen = w.Spielbahnen ? 1 : 0;
    for (TGridAnzeigeDef *g : {&d.Startertafel, &d.Spielertafel, &d.Mannschaftstafel}) {
        g->KopfSchrift.Name = w.TabHeader.Name;
        g->KopfSchrift.Groesse = InfoSchriftgroesse(w.TabHeader.Groesse, 10);
        g->ZellSchrift.Name = w.Tab.Name;
        g->ZellSchrift.Groesse = InfoSchriftgroesse(w.Tab.Groesse, 10);
    }
    for (int t = 2; t < 5; ++t)
        tafelUebernehmen(w, d, t);
}

} // namespace

quint16 GrossanzMaske(const std::array<bool, 5> &bildschirme)
{
    quint16 m = 0;
    for (int i = 0; i < 5; ++i)
        if (bildschirme[static_cast<size_t>(i)])
            m |= static_cast<quint16>(1u << i);
    return m ? m : 2;
}

TGrossanzWerte GrossanzWerteAusLayout(const TAnzeigeDef &d)
{
    TGrossanzWerte w;
    for (int i = 0; i < 5; ++i)
        w.Bildschirme[static_cast<size_t>(i)] = (d.Art >> i) & 1u;
    w.Wechsel = d.Wechsel != 0;
    w.WechselPosition = InfoPosition(d.WechselZeit);
    w.TafelWechsel = d.TafelWechsel != 0;
    w.TafelPosition = InfoPosition(d.TafelWechselZeit);
    w.ListeWechsel = d.ListeWechsel != 0;
    w.ListePosition = InfoPosition(d.ListeWechselZeit);
    w.Sortierung = d.Sortierung;
    w.Spielbahnen = d.Spielbahnen != 0;
    w.Manuell = d.Manuell != 0;
    TAnzeigeDef kopie = d;
    const auto f = teamSchriften(kopie);
    for (size_t i = 0; i < 4; ++i)
        w.Schriften[i] = {f[i]->Name, QString::number(f[i]->Groesse)};
    for (int t = 0; t < 5; ++t)
        w.Tafeln[static_cast<size_t>(t)] = d.Tabelle(t + 1);
    w.TabHeader = {d.Spielertafel.KopfSchrift.Name, QString::number(d.Spielertafel.KopfSchrift.Groesse)};
    w.Tab = {d.Spielertafel.ZellSchrift.Name, QString::number(d.Spielertafel.ZellSchrift.Groesse)};
    w.Werbung = d.Werbetext;
    w.WerbungOn = d.Werbung != 0;
    return w;
}

void GrossanzStandardMannschaft(TGrossanzWerte &w)
{
    for (size_t i = 0; i < 4; ++i)
        w.Schriften[i] = {QStringLiteral("Arial"), QString::number(GrossanzSchriftStandard[i])};
    tafelStandard(w, 0);
    tafelStandard(w, 1);
    w.Manuell = false;
}

void GrossanzStandardEinzel(TGrossanzWerte &w)
{
    w.TabHeader = {QStringLiteral("Arial"), QStringLiteral("10")};
    w.Tab = {QStringLiteral("Arial"), QStringLiteral("10")};
    for (int t = 2; t < 5; ++t)
        tafelStandard(w, t);
    w.Manuell = false;
}

void GrossanzWerteSpeichern(const TGrossanzWerte &w, TAnzeigeDef &d, TGrossanzZiel ziel, bool mitListe)
{
    d.Manuell = w.Manuell ? 1 : 0;
    d.Wechsel = w.Wechsel ? 1 : 0;
    d.WechselZeit = InfoIntervall(w.WechselPosition);
    d.TafelWechsel = w.TafelWechsel ? 1 : 0;
    d.TafelWechselZeit = InfoIntervall(w.TafelPosition);
    d.ListeWechsel = w.ListeWechsel ? 1 : 0;
    d.ListeWechselZeit = InfoIntervall(w.ListePosition);
    d.Sortierung = static_cast<quint8>(std::clamp(w.Sortierung, 0, 4));
    if (mitListe || ziel == TGrossanzZiel::Vorgaben) {
        d.Werbung = w.WerbungOn && mitListe ? 1 : 0;
        d.Werbetext = w.Werbung;
    }
    d.Art = GrossanzMaske(w.Bildschirme);
    if (ziel != TGrossanzZiel::Einzelwettbewerb)
        teamUebernehmen(w, d);
    if (ziel != TGrossanzZiel::Mannschaftsspiel)
        einzelUebernehmen(w, d);
}

std::array<TInfoSchriftWert, 4> GrossanzMannschaftSchriften(const TAnzeigeDef &team)
{
    TAnzeigeDef t = team, v = Grossanzeigevorgabe;
    const auto eigen = teamSchriften(t);
    const auto vorgabe = teamSchriften(v);
    std::array<TInfoSchriftWert, 4> s;
    for (size_t i = 0; i < 4; ++i)
        s[i] = MannschaftSchrift(*eigen[i], *vorgabe[i]);
    return s;
}

void GrossanzMannschaftSpeichern(const TGrossanzWerte &w, TAnzeigeDef &team)
{
    team.Werbetext = w.Werbung;
    team.Werbung = w.WerbungOn ? 1 : 0;
    team.Art = GrossanzMaske(w.Bildschirme);
    const auto f = teamSchriften(team);
    for (size_t i = 0; i < 4; ++i) {
        f[i]->Name = w.Schriften[i].Name;
        f[i]->Groesse = InfoSchriftgroesse(w.Schriften[i].Groesse, GrossanzSchriftStandard[i]);
    }
}

bool GrossanzVorgabenSpeichern(const TGrossanzWerte &w)
{
    GrossanzWerteSpeichern(w, Grossanzeigevorgabe, TGrossanzZiel::Vorgaben, !w.Werbung.isEmpty());
    QStringList schluessel;
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        if (e.Sektion == QLatin1String("Anzeige") && e.Schluessel.startsWith(QLatin1String("Grossanz")))
            schluessel << e.Schluessel;
    return EinstellungenSchreiben(QStringLiteral("Anzeige"), schluessel);
}
