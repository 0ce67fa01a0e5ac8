/*
 * Builds the options page for printing throw sheets and match reports, and keeps the throw-sheet
 * ticks consistent with each other. The rules come from outside: vorZeigen runs them over the
 * values before they are shown, the constructor connects them to the boxes, and Freigeben applies
 * them to the boxes. All of these use m_imEinsatz, which vorZeigen determines afresh, so values
 * have to be shown before Freigeben can go by the present printers. After the printer setup,
 * DruckerNeuLaden reads the printer settings again and refreshes the page.
 */
#include "app/options/seiten/ergebnisdrucker.h"

#include "app/options/freigaberegeln.h"
#include "app/options/optionscommit.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"

#include <QFormLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

namespace {

// Tells whether there is a printer to work with: either WinDrucker is set, or at least one entry
// of DruckerDaten has a Schnittstelle above 0.
bool druckerImEinsatz()
{
    bool imEinsatz = WinDrucker;
    for (const TDruckerDef &d : DruckerDaten)
        imEinsatz = imEinsatz || d.Schnittstelle > 0;
    return imEinsatz;
}

}  // namespace

TSeiteErgebnisdrucker::TSeiteErgebnisdrucker(TErgebnisdruckerFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(7, QStringLiteral("PanelErgebnisdrucker"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Wurfblattdruck");
    ui.CBDruckerstatus = check(f, "Bahn sendet Druckerstatus");
    ui.CBDrEinschalten = check(f, "PC kann Drucker einschalten");
    ui.CBDrOn = check(f, "Bahndrucker starten");
    ui.CBDrWurfblatt = check(f, "PC steuert Wurfblattdruck");
    ui.CBDrZweiBahnen = check(f, "Wurfblattdruck für jeweils 2 Bahnen");
    ui.CBDrZentral = check(f, "zentraler Wurfblattdruck");
    ui.CBDrSparmodus = check(f, "bei 2 Bahnen Papier sparen");
    ui.CBDrKopf = check(f, "Wurfblatt mit Kopf drucken");
    ui.CBDrFuss = check(f, "Wurfblatt mit Fuß drucken");
    ui.BtnDruckerport = knopf(f, "Druckerport", "Porteinstellungen für Wurfblattdrucker");
    f = gruppe(l, "Spielberichtsdruck");
    ui.CBDrBahndrucker = check(f, "Spielberichtsdruck am Bahndrucker");
    ui.CBDrGrafik = check(f, "Windows Grafikdruck");
    ui.CKopien = combo(f, "Anzahl Kopien:", nummern(1, 8));
    ui.MemoDrucktext = new QPlainTextEdit;
    f->addRow(QStringLiteral("Drucktext Bahndrucker:"), ui.MemoDrucktext);
    l->addStretch();
    connect(ui.BtnDruckerport, &QPushButton::clicked, this, [this] { BtnDruckerportClick(); });
    // Both flags are passed as callables because they change after construction. boxen copies the
    // widget pointers, so the widgets must exist by now.
    WurfblattRegelnVerbinden(boxen(), [this] { return m_imEinsatz; }, [this] { return m_zeigend; });
}

void TSeiteErgebnisdrucker::Felder(TFeldtabelle &t, TErgebnisdruckerFelder &ui, TOptionenWerte &w)
{
    t.haken(ui.CBDruckerstatus, w.DrStatus, DrStatus);
    t.haken(ui.CBDrEinschalten, w.DrEinschalten, DrEinschalten);
    t.haken(ui.CBDrOn, w.DrOn, DrOn);
    t.haken(ui.CBDrWurfblatt, w.DrWurfblatt, DrWurfblatt);
    t.haken(ui.CBDrZweiBahnen, w.DrZweiBahnen, DrZweiBahnen);
    // Central printing is stored only if printing for two lanes is off. With both ticked,
    // DrZweiBahnen becomes true and DrZentral false.
    t.haken(ui.CBDrZentral, w.DrZentral, umgerechnet(DrZentral, [&w](bool zentral) { return zentral && !w.DrZweiBahnen; }));
    t.haken(ui.CBDrSparmodus, w.DrSparmodus, DrSparmodus);
    t.haken(ui.CBDrKopf, w.DrKopf, DrKopf);
    t.haken(ui.CBDrFuss, w.DrFuss, DrFuss);
    t.haken(ui.CBDrBahndrucker, w.DrBahndrucker, DrBahndrucker);
    t.haken(ui.CBDrGrafik, w.DrGrafik, DrGrafik);
    t.auswahlZahl(ui.CKopien, w.Kopien, Kopien, 1);
    // Two lines of the memo, taken over also while a competition is open.
    t.eigen(w.Drucktext1, immer(Drucktext1),
            [&ui, &w](const QString &z1) { ui.MemoDrucktext->setPlainText(z1 + QLatin1Char('\n') + w.Drucktext2); },
            [&ui] { return ui.MemoDrucktext->toPlainText().split(QLatin1Char('\n')).value(0); })
        .Feld(ui.MemoDrucktext)
        .Verein("Formulare", "Drucktext1");
    // Nothing is shown here because the row above puts both lines into the memo. value(1) gives an
    // empty string if there is no second line, and further lines are not stored: from "a", "b",
    // "c" only "a" and "b" are kept.
    t.eigen(w.Drucktext2, immer(Drucktext2), [](const QString &) {},
            [&ui] { return ui.MemoDrucktext->toPlainText().split(QLatin1Char('\n')).value(1); })
        .Verein("Formulare", "Drucktext2");
}

void TSeiteErgebnisdrucker::vorZeigen(TOptionenWerte &w)
{
    // Raised before the boxes are filled, as the connected rules ask for this flag.
    m_zeigend = true;
    m_imEinsatz = druckerImEinsatz();
    // The rules work on their own struct, so six ticks are copied in, corrected and copied back to
    // w. The boxes therefore start with a set that agrees with the rules, even if the stored one
    // did not.
    TWurfblattHaken h;
    h.DrWurfblatt = w.DrWurfblatt;
    h.DrZweiBahnen = w.DrZweiBahnen;
    h.DrZentral = w.DrZentral;
    h.DrSparmodus = w.DrSparmodus;
    h.DrKopf = w.DrKopf;
    h.DrFuss = w.DrFuss;
    h = WurfblattRegeln(h, EWurfblattSchalter::Keiner, m_imEinsatz).Haken;
    w.DrWurfblatt = h.DrWurfblatt;
    w.DrZweiBahnen = h.DrZweiBahnen;
    w.DrZentral = h.DrZentral;
    w.DrSparmodus = h.DrSparmodus;
    w.DrKopf = h.DrKopf;
    w.DrFuss = h.DrFuss;
    // The port setup can be opened only while no competition is open.
    ui.BtnDruckerport->setEnabled(!OptionsCommit::WettkampfOffen());
}

void TSeiteErgebnisdrucker::BtnDruckerportClick()
{
    // Without a true result nothing is read again, and the page keeps its entries.
    if (!DruckereinrichtungStarten())
        return;
    DruckerNeuLaden();
}

void TSeiteErgebnisdrucker::DruckerNeuLaden()
{
    // The order matters: the printers are read afresh, then their lane ranges are completed, and
    // only then is the page shown, which checks DruckerDaten for printers in use.
    EinstellungenNeuLesen({{QStringLiteral("Drucker"), {}}});
    // a printer without an upper lane serves up to the last lane, as after the start-up read
    DruckerbereicheVervollstaendigen(DruckerDaten, BahnenAnzahl, DrSingle, WinDrucker);
    // the throw-sheet group as at load, from the settings in effect
    TOptionenWerte w = m_rahmen.WerteLesen();
    // These six ticks are replaced by the globals, while the other members of w stay as WerteLesen
    // returned them.
    w.DrWurfblatt = DrWurfblatt;
    w.DrZweiBahnen = DrZweiBahnen;
    w.DrZentral = DrZentral;
    w.DrSparmodus = DrSparmodus;
    w.DrKopf = DrKopf;
    w.DrFuss = DrFuss;
    Zeigen(w);
    Freigeben();
}

TWurfblattBoxen TSeiteErgebnisdrucker::boxen() const
{
    // The list is positional and must follow the member order of TWurfblattBoxen. The entries are
    // all tick boxes, so the compiler would not notice a swap.
    return {ui.CBDrEinschalten, ui.CBDrOn,        ui.CBDrWurfblatt, ui.CBDrZweiBahnen,
            ui.CBDrZentral,     ui.CBDrSparmodus, ui.CBDrKopf,      ui.CBDrFuss};
}

// Uses m_imEinsatz as last determined by vorZeigen; it does not look at the printers itself.
void TSeiteErgebnisdrucker::Freigeben() { WurfblattRegelnAnwenden(boxen(), EWurfblattSchalter::Keiner, m_imEinsatz); }
