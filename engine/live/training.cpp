#include "engine/live/training.h"

#include "engine/live/einzelwettbewerb.h"
#include "engine/live/lanehilfe.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/scoring/rang.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "lanes/bus/bahnbus.h"

#include <vector>

using namespace Live;

namespace {
// The training window's row of list position n, when it is in view.
void zeileAnzeigen(const TWettkDef &w, int n)
{
    const int zeile = n - w.StarterErsterSichtbar + 1;
    if (n >= 1 && zeile >= 1 && zeile <= 12)
        TrainingStarterzeileAnzeigen(zeile);
}

// After a set begin or resume of the current training: the starter's row and the header.
void fensterAktualisieren(int bahn)
{
    const auto lauf = BahnLauf(bahn);
    if (!lauf || lauf->slot != AktWettkNr)
        return;
    zeileAnzeigen(lauf->w, lauf->b.Spieler);
    TrainingKopfAnzeigen();
}

// A training ranks each finished starter within his group; duels count their points.
void rang(TWettkDef &w, const QStringList &gruppen)
{
    if (w.Wertungsart == TWertungsart::DirekterVergleich) {
        EinzelRangBerechnen(w);
        return;
    }
    for (const QString &g : gruppen)
        TrainingRangBerechnen(w, 1, std::max<int>(w.StarterAnzahl, 1), g);
}

// The individual competition's rounds with the training's rules: the programmed pin pictures,
// no Sudden Victory, the ranks by group.
const TEinzelRegeln Regeln{TrainingKegelbildSenden, false, rang};
} // namespace

void TrainingStarten(int slot) { EinzelwettbewerbStarten(slot); }
void TrainingBeginn(int slot) { EinzelwettbewerbBeginn(slot); }
void TrainingStoppen(int slot) { MannschaftsspielStoppen(slot); }
void TrainingFortsetzen(int slot) { EinzelwettbewerbFortsetzen(slot); }

void TrainingDurchgangWechseln(int slot)
{
    // The rows of the starters who just finished their set (the change marks them finished).
    std::vector<int> spieler;
    if (TWettkDef *w = Slot(slot))
        BlockBahnen(*w, [&](int l) {
            if (w->BahnAktiv[l])
                spieler.push_back(Bahnen[l].Spieler);
        });
    EinzelDurchgangWechseln(slot, Regeln);
    TWettkDef *w = Slot(slot);
    if (!w || slot != AktWettkNr)
        return;
    for (int n : spieler)
        zeileAnzeigen(*w, n);
}

void TrainingBahnBereit(int bahn) { EinzelBahnBereit(bahn); }

void TrainingSatzbeginnBahn(int bahn)
{
    EinzelSatzbeginnBahn(bahn, Regeln);
    fensterAktualisieren(bahn);
}

void TrainingSatzFortsetzenBahn(int bahn, bool probe)
{
    BahnSatzFortsetzenArt(bahn, probe);
    fensterAktualisieren(bahn);
}

void TrainingSatzendeBahn(int bahn) { EinzelSatzendeBahn(bahn, Regeln); }

void TrainingKegelbildSenden(int bahn)
{
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TSpielerDef *s = ListenSpielerSicher(lauf->w, lauf->b.Spieler);
    if (!s || s->AktSatzNr < 1 || s->AktSatzNr > 4)
        return;
    const int n = lauf->b.Wurfnummer + 1;
    if (n < 1 || n > 50)
        return;
    const TTrainingVorwDef &p = s->Training.Programme[s->AktSatzNr].Programm;
    const int bild = p.Kegelbild[n] & 0x01FF;
    if (bild == 0)
        return;
    int befehl = 0;
    switch (p.Wurfart[n]) {
    case 0: befehl = 81; break;
    case 1: befehl = 82; break;
    case 2: {
        const TSatzDef *satz = s->AktiverSatz();
        if (satz && n - 1 >= 1 && (satz->Wuerfe.Wurfstatus[n - 1] & 0x0004))
            befehl = 82;
        break;
    }
    default: break;
    }
    if (befehl == 0)
        return;
    BahnNachrichtSenden2(bahn, 13, static_cast<std::uint8_t>(befehl));
    BahnNachrichtSenden4(bahn, 13, 176, static_cast<std::uint8_t>(bild & 0xFF), static_cast<std::uint8_t>(bild >> 8));
}

void TrainingBahnAnsichtenAktualisieren(int bahn, int art)
{
    EinzelBahnAnsichtenAktualisieren(bahn, art == AnsichtWurf ? AnsichtWurf : AnsichtSatzende);
}
