/*
 * Converts between the stored layout record and TGrossanzWerte, the form the window edits.
 * GrossanzWerteAusLayout reads a record, and the saving functions write the values into a
 * competition, a team or the defaults. They all build the screen mask through GrossanzMaske, so a
 * mask stored here is never empty.
 */
#include "displays/grossanzkonfig.h"

#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/helpers.h"
#include "foundation/state.h"

#include <algorithm>

namespace {

void einzelUebernehmen(const TGrossanzWerte &w, TAnzeigeDef &d)
{
    d.Spielbahnen = w.Spielbahnen ? 1 : 0;
    EinzeltabellenSchriftenUebernehmen(w.TabHeader, w.Tab, d);
    TafelnUebernehmen(w.Tafeln, d, 3, 5);
}

} // namespace

// Bit i stands for screen index i: screens 2 and 4 (indexes 1 and 3) give 2 + 8 = 10.
quint16 GrossanzMaske(const std::array<bool, 5> &bildschirme)
{
    quint16 m = 0;
    for (int i = 0; i < 5; ++i)
        if (bildschirme[static_cast<size_t>(i)])
            m |= static_cast<quint16>(1u << i);
    return m ? m : 2;
}

// Example: mask 6 (screens 2 and 3), only screen 2 open, only screen 4 marked. Screen 2 loses its
// bit, screen 3 keeps it, and the mark on screen 4 is ignored because its board is not open; the
// result is 4.
quint16 GrossanzMaskeOffen(quint16 maske, const std::array<bool, 5> &offen, const std::array<bool, 5> &bildschirme)
{
    std::array<bool, 5> b{};
    for (size_t i = 0; i < 5; ++i)
        b[i] = offen[i] ? bildschirme[i] : ((maske >> i) & 1u) != 0;
    return GrossanzMaske(b);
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
    const TFontDef *f[] = {&d.Kopf, &d.Spieler, &d.Ergebnis, &d.Total};
    for (size_t i = 0; i < 4; ++i)
        w.Schriften[i] = {f[i]->Name, QString::number(f[i]->Groesse)};
    for (int t = 0; t < 5; ++t)
        w.Tafeln[static_cast<size_t>(t)] = d.Tabelle(t + 1);
    // The window offers one header font and one cell font for the single grids, and the player
    // grid supplies both.
    w.TabHeader = {d.Spielertafel.KopfSchrift.Name, QString::number(d.Spielertafel.KopfSchrift.Groesse)};
    w.Tab = {d.Spielertafel.ZellSchrift.Name, QString::number(d.Spielertafel.ZellSchrift.Groesse)};
    w.Werbung = d.Werbetext;
    w.WerbungOn = d.Werbung != 0;
    return w;
}

void GrossanzStandardMannschaft(TGrossanzWerte &w)
{
    for (size_t i = 0; i < 4; ++i)
        w.Schriften[i] = {QStringLiteral("Arial"), QString::number(MannschaftSchriftStandard[i])};
    TafelStandard(0, w.Tafeln[0]);
    TafelStandard(1, w.Tafeln[1]);
    w.Manuell = false;
}

void GrossanzStandardEinzel(TGrossanzWerte &w)
{
    EinzeltabellenStandard(w.TabHeader, w.Tab, w.Tafeln);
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
    // A competition without a chosen list keeps its name and flag. The defaults take the name even
    // when it is empty, and their flag is then 0.
    if (mitListe || ziel == TGrossanzZiel::Vorgaben) {
        d.Werbung = w.WerbungOn && mitListe ? 1 : 0;
        d.Werbetext = w.Werbung;
    }
    d.Art = GrossanzMaske(w.Bildschirme);
    // Both tests exclude the other kind instead of naming their own, so the defaults pass both and
    // get team and single layout.
    if (ziel != TGrossanzZiel::Einzelwettbewerb) {
        MannschaftSchriftenSpeichern(w.Schriften, d);
        TafelnUebernehmen(w.Tafeln, d, 1, 2);
    }
    if (ziel != TGrossanzZiel::Mannschaftsspiel)
        einzelUebernehmen(w, d);
}

std::array<TInfoSchriftWert, 4> GrossanzMannschaftSchriften(const TAnzeigeDef &team)
{
    return MannschaftSchriften(team, Grossanzeigevorgabe);
}

void GrossanzMannschaftSpeichern(const TGrossanzWerte &w, TAnzeigeDef &team)
{
    team.Werbetext = w.Werbung;
    team.Werbung = w.WerbungOn ? 1 : 0;
    team.Art = GrossanzMaske(w.Bildschirme);
    MannschaftSchriftenSpeichern(w.Schriften, team);
}

bool GrossanzVorgabenSpeichern(const TGrossanzWerte &w)
{
    GrossanzWerteSpeichern(w, Grossanzeigevorgabe, TGrossanzZiel::Vorgaben, !w.Werbung.isEmpty());
    QStringList schluessel;
    // Keys are found by section and prefix, so a new registered "Grossanz" key is written without
    // a change here.
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        if (e.Sektion == QLatin1String("Anzeige") && e.Schluessel.startsWith(QLatin1String("Grossanz")))
            schluessel << e.Schluessel;
    return EinstellungenSchreiben(QStringLiteral("Anzeige"), schluessel);
}
