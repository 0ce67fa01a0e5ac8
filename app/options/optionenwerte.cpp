/*
 * Holds two window-free helpers for the option values: one reduces a text to a single display
 * letter, the other compares two value sets to tell whether the lane pages were edited.
 */
#include "app/options/optionenwerte.h"

#include <tuple>

QString ZeichenOderVorgabe(const QString &text, const QString &vorgabe)
{
    return text.isEmpty() ? vorgabe : text.left(1);
}

// The ties compare number fields as typed text, so "10" against "010" counts as a change.
// BahnSektionen is left out, so editing only the sections does not count.
bool BahnseitenGeaendert(const TOptionenWerte &a, const TOptionenWerte &b)
{
    auto bahn = [](const TOptionenWerte &w) {
        return std::tie(w.BahnenAnzahlIndex, w.Steuerung, w.PcVerbund, w.PcEinheitIndex, w.WurfzeitBahn,
                        w.Wurfzeit, w.WurfnrBahn, w.WurffehlerBahnw, w.AutomBahnw, w.AutomBahnwZeit,
                        w.TimeoutSpielende, w.Autotext);
    };
    auto can = [](const TOptionenWerte &w) {
        return std::tie(w.CanBusKarte, w.CanBusEinheit, w.CanBusTakt, w.Btr0, w.Btr1, w.Sendetimer,
                        w.Empfangstimer, w.Sendeart, w.Testmodus, w.TcpVerwenden, w.TcpBahnen);
    };
    auto drucker = [](const TOptionenWerte &w) {
        return std::tie(w.DrStatus, w.DrEinschalten, w.DrOn, w.DrWurfblatt, w.DrZweiBahnen, w.DrZentral,
                        w.DrSparmodus, w.DrKopf, w.DrFuss, w.DrBahndrucker, w.DrGrafik, w.Kopien);
    };
    return bahn(a) != bahn(b) || can(a) != can(b) || drucker(a) != drucker(b);
}
