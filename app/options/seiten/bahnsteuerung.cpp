/*
 * Ties the lane control widgets to the global settings and edits the sections of 16 lanes through
 * just two combo boxes. CBahnart picks the lane, CBahnsektion shows and changes that lane's entry
 * in ui.BahnSektionen, and Felder stores the array, not the box. Choosing an overall section other
 * than "Gemischt" overwrites the entries of all lanes. Freigeben derives the enabled states from
 * what the widgets hold at that moment, so the handlers call it after a change it depends on.
 */
#include "app/options/seiten/bahnsteuerung.h"

#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace seitenbau;

namespace {

// Turns a lane count into its position in BahnenAnzahlWerte. A count that is not in the table
// gives -1, which a combo box shows as no selection.
int bahnenIndex(int anzahl)
{
    for (std::size_t i = 0; i < BahnenAnzahlWerte.size(); ++i)
        if (BahnenAnzahlWerte[i] == anzahl)
            return static_cast<int>(i);
    return -1;
}

// Keeps the order of BahnenAnzahlWerte, so that the index of an entry can serve as the index into
// that table in Felder.
QStringList bahnenTexte(const QString &bahnen)
{
    QStringList l;
    for (int n : BahnenAnzahlWerte)
        l << QString::number(n) + QLatin1Char(' ') + bahnen;
    return l;
}

}  // namespace

TSeiteBahnsteuerung::TSeiteBahnsteuerung(TBahnsteuerungFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(5, QStringLiteral("PanelBahnsteuerung"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Bahnsteuerung");
    ui.CBahnenAnzahl = combo(f, "Anzahl der Bahnen:", bahnenTexte(QStringLiteral("Bahnen")));
    ui.CBahnsteuerung = combo(f, "Bahnsteuerung:", {QStringLiteral("ORBIT2200 - Brandel"), QStringLiteral("KX7100 - Morvak"),
                                                    QStringLiteral("KX7100 - aktive Steuerung"),
                                                    QStringLiteral("KX7102 - Varmix"), QStringLiteral("KX7102 - Varnet")});
    ui.CPcVerbund = combo(f, "verbundene PC:", nummern(1, 4));
    ui.CPcEinheit = combo(f, "dieser PC ist:", nummern(1, 4, QStringLiteral("Einheit ")));
    ui.CSektion = combo(f, "Sektion:", {QStringLiteral("Classic"), QStringLiteral("Bohle"), QStringLiteral("Schere"),
                                        QStringLiteral("Gemischt")});
    ui.CBahnart = combo(f, "Bahnart:", nummern(1, 16, QStringLiteral("Bahn ")));
    ui.CBahnsektion = combo(f, "ist Sektion:", {QStringLiteral("Classic"), QStringLiteral("Bohle"), QStringLiteral("Schere")});
    ui.CBWurfzeitBahn = check(f, "Bahn sendet Wurfzeit");
    ui.CWurfzeit = combo(f, "Wurfzeit in Schritten von (Sekunden)", {QStringLiteral("6"), QStringLiteral("10")});
    ui.CBWurfnrBahn = check(f, "Bahn sendet Wurfnummer");
    ui.CBWurffehlerBahnw = check(f, "Bahnwechsel mit Wurffehler");
    ui.CBAutomBahnw = check(f, "automatischer Bahnwechsel");
    ui.EAutomBahnw = zahlEdit(f, "Bahnwechsel nach (Sekunden)", 2);
    ui.ETimeoutSpielende = zahlEdit(f, "Timeout bei Spielende (Sekunden):", 2);
    ui.CBAutotext = check(f, "automatische Texte im Spielbericht");
    ui.CBWurfSichern = check(f, "Wurfdaten während des Wettkampfes sichern");
    l->addStretch();
    connect(ui.CPcVerbund, &QComboBox::currentIndexChanged, this, [this] { CPcVerbundChange(); });
    // activated fires only for a choice by the user. With currentIndexChanged, loading a stored
    // section could run CSektionChange and overwrite the entries of the single lanes.
    connect(ui.CSektion, &QComboBox::activated, this, [this] { CSektionChange(); });
    connect(ui.CBahnart, &QComboBox::currentIndexChanged, this, [this] { CBahnartChange(); });
    connect(ui.CBahnsektion, &QComboBox::activated, this, [this] { CBahnsektionChange(); });
    connect(ui.CBAutomBahnw, &QCheckBox::toggled, ui.EAutomBahnw, &QWidget::setEnabled);
}

void TSeiteBahnsteuerung::Felder(TFeldtabelle &t, TBahnsteuerungFelder &ui, TOptionenWerte &w)
{
    // Reading gives the index of the stored count. Writing skips an index outside the table, such
    // as -1 for no selection, and so leaves BahnenAnzahl as it was.
    t.index(ui.CBahnenAnzahl, w.BahnenAnzahlIndex, umgerechnet([] { return bahnenIndex(BahnenAnzahl); }, [](int i) {
                if (i >= 0 && i < static_cast<int>(BahnenAnzahlWerte.size()))
                    BahnenAnzahl = static_cast<u8>(BahnenAnzahlWerte[static_cast<std::size_t>(i)]);
            }));
    t.index(ui.CBahnsteuerung, w.Steuerung, Steuerung);
    t.index(ui.CPcVerbund, w.PcVerbund, PcVerbund);
    // PcEinheit counts from 1, the box from 0: unit 3 shows index 2, and index 2 is stored as 3.
    // With PcVerbund at 0 the box shows index 0 and unit 1 is stored, whatever was selected. The
    // writing side asks w and not the global, so it does not depend on the row above having been
    // stored first.
    t.index(ui.CPcEinheit, w.PcEinheitIndex, umgerechnet([] { return PcVerbund == 0 ? 0 : qBound(0, PcEinheit - 1, 3); },
                        [&w](int i) { PcEinheit = static_cast<u8>((w.PcVerbund > 0 ? i : 0) + 1); }));
    // The sections and the throws' saving are taken over also while a competition is open.
    t.auswahl(ui.CSektion, w.Sektion, immer(Sektion));
    // Only "Gemischt" takes the lanes' own entries; any other section is written to all 16 lanes.
    // With "Bohle" chosen, a lane entry "Schere" is stored as "Bohle".
    t.merken(w.BahnSektionen, ui.BahnSektionen, immer(umgerechnet([] { return SektionBahn; }, [&w](const auto &je) {
                 for (int n = 1; n <= 16; ++n)
                     SektionBahn[n] = w.Sektion == QLatin1String("Gemischt") ? je[n] : w.Sektion;
             })));
    t.haken(ui.CBWurfzeitBahn, w.WurfzeitBahn, WurfzeitBahn);
    t.auswahlZahl(ui.CWurfzeit, w.Wurfzeit, WurfzeitIntervall, 0);
    t.haken(ui.CBWurfnrBahn, w.WurfnrBahn, WurfnrBahn);
    t.haken(ui.CBWurffehlerBahnw, w.WurffehlerBahnw, WurffehlerBahnw);
    t.haken(ui.CBAutomBahnw, w.AutomBahnw, AutomBahnw);
    t.zahl(ui.EAutomBahnw, w.AutomBahnwZeit, TimeoutBahnw, 10);
    t.zahl(ui.ETimeoutSpielende, w.TimeoutSpielende, TimeoutSpielende, 1);
    t.haken(ui.CBAutotext, w.Autotext, Autotext);
    t.haken(ui.CBWurfSichern, w.WurfSichern, immer(WurfSichern));
}

void TSeiteBahnsteuerung::nachZeigen(const TOptionenWerte &w)
{
    // setCurrentIndex sends no signal if lane 1 is already selected. The handler is therefore
    // called directly, or the section box could go on showing the value from before loading.
    ui.CBahnart->setCurrentIndex(0);
    CBahnartChange();
    ui.CWurfzeit->setEnabled(w.WurfzeitBahn);
}

void TSeiteBahnsteuerung::Freigeben()
{
    // Index 0 is the entry for one PC; a unit can be chosen only from two linked PCs on.
    ui.CPcEinheit->setEnabled(ui.CPcVerbund->currentIndex() > 0);
    // Compared by text, as in Felder and CSektionChange, so this entry has to keep its wording.
    // Uebersetzen does not relabel the box.
    const bool gemischt = ui.CSektion->currentText() == QLatin1String("Gemischt");
    ui.CBahnart->setEnabled(gemischt);
    ui.CBahnsektion->setEnabled(gemischt);
    ui.EAutomBahnw->setEnabled(ui.CBAutomBahnw->isChecked());
}

void TSeiteBahnsteuerung::Uebersetzen()
{
    neuBeschriften(ui.CBahnenAnzahl, bahnenTexte(T("Bahnen")));
    neuBeschriften(ui.CPcEinheit, nummern(1, 4, T("Einheit") + QLatin1Char(' ')));
}

void TSeiteBahnsteuerung::CPcVerbundChange()
{
    // Without linked PCs the unit goes back to the first entry, which matches the unit 1 that
    // Felder stores in that case. The test also covers -1, no selection.
    if (ui.CPcVerbund->currentIndex() <= 0)
        ui.CPcEinheit->setCurrentIndex(0);
    Freigeben();
}

void TSeiteBahnsteuerung::CSektionChange()
{
    const QString s = ui.CSektion->currentText();
    // "Gemischt" keeps the entries as they are, so the user goes on from the last uniform section
    // and changes single lanes.
    if (s != QLatin1String("Gemischt"))
        ui.BahnSektionen.fill(s);
    Freigeben();
    // The array may have changed behind the lane on show, so the section box is loaded again even
    // if lane 1 was selected before.
    ui.CBahnart->setCurrentIndex(0);
    CBahnartChange();
}

void TSeiteBahnsteuerung::CBahnartChange()
{
    // The array counts lanes from 1, the box from 0. No selection gives lane 0, which fails the
    // check below.
    const int bahn = ui.CBahnart->currentIndex() + 1;
    // A name that the box does not offer makes findText return -1, and the box then shows no
    // section.
    if (Array1<QString, 16>::valid(bahn))
        ui.CBahnsektion->setCurrentIndex(ui.CBahnsektion->findText(ui.BahnSektionen[bahn]));
}

void TSeiteBahnsteuerung::CBahnsektionChange()
{
    // The choice goes into the array at once, because the same box shows another lane's section as
    // soon as CBahnart changes.
    const int bahn = ui.CBahnart->currentIndex() + 1;
    if (Array1<QString, 16>::valid(bahn))
        ui.BahnSektionen[bahn] = ui.CBahnsektion->currentText();
}
