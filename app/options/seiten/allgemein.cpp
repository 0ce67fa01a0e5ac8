/*
 * Builds the page and ties its controls to option values and settings. The constructor creates the
 * controls, Felder lists which control belongs to which value, and nachZeigen and Aktivieren add
 * what the table does not cover: texts of the current club and the reset of the erase tick.
 */
#include "app/options/seiten/allgemein.h"

#include "foundation/state.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteAllgemein::TSeiteAllgemein(TAllgemeinFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(1, QStringLiteral("PanelAllgemein"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Verzeichnisse");
    ui.EDatenDir = edit(f, "Daten:");
    ui.EExportDir = edit(f, "Export:");
    ui.ETempDir = edit(f, "Temp:");
    ui.EFormularDir = edit(f, "Formulare:");
    auto *ordnerReihe = new QHBoxLayout;
    // The settings are held by address, so a click passes on the folder in effect at that moment,
    // not the one from construction. The edits must already exist here, because their pointers are
    // copied.
    const std::pair<QLineEdit *, const QString *> ordner[] = {
        {ui.EDatenDir, &DatenDir}, {ui.EExportDir, &ExportDir}, {ui.ETempDir, &TempDir}, {ui.EFormularDir, &FormularDir}};
    for (const auto &[e, vorgabe] : ordner) {
        auto *b = new QPushButton(beschriftung(f, e) + QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Pfad suchen"));
        ordnerReihe->addWidget(b);
        // Structured bindings cannot be captured directly before C++20, hence the copies e = e and
        // vorgabe = vorgabe.
        connect(b, &QPushButton::clicked, this, [this, e = e, vorgabe = vorgabe] { ordnerWaehlen(this, e, *vorgabe); });
        pfadHinweis(e);
    }
    f->addRow(ordnerReihe);
    f = gruppe(l, "Programm");
    ui.CBInfLoeschen = check(f, "vorhandene Programmdefinitionen löschen");
    ui.CBInfLoeschen->setToolTip(QStringLiteral("Die Datei für die Programmeinstellungen wird neu geschrieben !"));
    ui.CBReturnTaste = check(f, "mit Return-Taste zum nächsten Feld");
    ui.CBInternational = check(f, "internationale Bezeichnungen verwenden");
    ui.CBInternational->setToolTip(QStringLiteral("Übersetzungstabelle verwenden"));
    f = gruppe(l, "Bahndaten");
    ui.EVorgabeLand = edit(f, "Land:");
    ui.EVorgabeBezirk = edit(f, "Bezirk:", 50);
    ui.EVorgabeClub = edit(f, "Club:", 30);
    ui.EVorgabeClub->setReadOnly(true);
    ui.EVorgabeOrt = edit(f, "Ort:");
    ui.EVorgabeOrt->setReadOnly(true);
    ui.EVorgabeBahnanlage = edit(f, "Bahnanlage:");
    ui.EVorgabeBahnanlage->setReadOnly(true);
    l->addStretch();
}

void TSeiteAllgemein::Felder(TFeldtabelle &t, TAllgemeinFelder &ui, TOptionenWerte &w)
{
    t.text(ui.EDatenDir, w.DatenDir, DatenDir).Verein("Allgemein", "DatenDir");
    t.text(ui.EExportDir, w.ExportDir, ExportDir).Verein("Allgemein", "ExportDir");
    t.text(ui.ETempDir, w.TempDir, TempDir).Verein("Allgemein", "TempDir");
    t.text(ui.EFormularDir, w.FormularDir, FormularDir).Verein("Allgemein", "FormularDir");
    // No setting is bound: the tick only travels in w to DateiSchreiben, which erases sections
    // when it is set.
    t.haken(ui.CBInfLoeschen, w.InfLoeschen);
    t.haken(ui.CBReturnTaste, w.ReturnTaste, ReturnTaste);
    t.haken(ui.CBInternational, w.International, International);
    t.text(ui.EVorgabeLand, w.VorgabeLand, VorgabeLand);
    t.text(ui.EVorgabeBezirk, w.VorgabeBezirk, umgerechnet(VorgabeBezirk, [](const QString &t) { return t.left(50); }));
    t.text(ui.EVorgabeClub, w.VorgabeClub, VorgabeClub).Verein("Allgemein", "VorgabeClub");
}

// Both fields are absent from Felder, so they only display the current club and are not saved from
// here.
void TSeiteAllgemein::nachZeigen(const TOptionenWerte &)
{
    ui.EVorgabeOrt->setText(AktClub.Ort);
    ui.EVorgabeBahnanlage->setText(AktClub.Name1);
}

// Clears the tick at activation, so that erasing has to be asked for anew and is not repeated by a
// later OK.
void TSeiteAllgemein::Aktivieren()
{
    ui.CBInfLoeschen->setChecked(false);
}
