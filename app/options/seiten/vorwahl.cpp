/*
 * Builds the page of presets for new games and of standard printers, and ties each value to its
 * setting. The constructor creates the widgets, Felder binds them, and Aktivieren fills the choice
 * lists from Werte and the club database and then selects the presets again. The edit windows run
 * modally and work directly on the combo box they are given. The printer trays have no widget:
 * they are plain numbers in the field struct, changed by the printer dialog.
 */
#include "app/options/seiten/vorwahl.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/state.h"
#include "foundation/ui/werte.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "app/options/optionenaktionen.h"
#include "engine/windows/wurfvorwahlfenster.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

namespace {

// The pick-list window for one list, its combo box refilled afterwards.
void werteBearbeiten(const QString &art, QComboBox *ziel)
{
    if (!Werte)
        return;
    Werte->Art = art;
    // The window object is shared, so the other two targets are reset and just the combo box is
    // served.
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = ziel;
    ModalZeigen(Werte);
    // The window outlives this call and may outlive the page, so it must not keep a pointer to the
    // page's combo box.
    Werte->ZielCombo = nullptr;
}

}  // namespace

TSeiteVorwahl::TSeiteVorwahl(TVorwahlFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(3, QStringLiteral("PanelVorwahl"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Vorwahl");
    ui.CWurfvorwahl = combo(f, "Wurfvorwahl:", {});
    ui.BtnWurfvorwahl = knopf(f, "Wurfarten...", "Wurfarten bearbeiten");
    // The window lives on the stack for one modal run and is bound to the combo box before it is
    // shown.
    connect(ui.BtnWurfvorwahl, &QPushButton::clicked, this, [this] {
        TWurfvorwahl d(this);
        d.Binden(ui.CWurfvorwahl, nullptr);
        ModalZeigen(&d);
    });
    ui.CGruppe = combo(f, "Gruppe:", {});
    ui.CKlasse = combo(f, "Klasse:", {});
    ui.CProbe = combo(f, "Probe:", {});
    ui.CBPunktespiel = check(f, "Spiel mit Punktestand");
    ui.CBNullwurf = check(f, "Nullwurf ab zweiter Verwarnung");
    auto *werteReihe = new QHBoxLayout;
    // One word serves as caption and as key: "Gruppe" gives the button "Gruppen bearbeiten..." and
    // is also passed on as the Art of the list.
    const std::pair<const char *, QComboBox *> listen[] = {
        {"Gruppe", ui.CGruppe}, {"Klasse", ui.CKlasse}, {"Probe", ui.CProbe}};
    for (const auto &[art, ziel] : listen) {
        auto *b = new QPushButton(QString::fromLatin1(art) + QStringLiteral("n bearbeiten..."));
        werteReihe->addWidget(b);
        // Both values are copied into the lambda, because the array they come from is gone once
        // the constructor returns. The text itself is a literal and stays valid.
        connect(b, &QPushButton::clicked, this, [a = art, z = ziel] { werteBearbeiten(QString::fromLatin1(a), z); });
    }
    f->addRow(werteReihe);
    f = gruppe(l, "Einzelwettbewerb");
    ui.ESpielerMax = zahlEdit(f, "Anzahl Spieler:", 3);
    ui.EPause = zahlEdit(f, "Pause (min.):", 3);
    ui.EMannschSpieler = zahlEdit(f, "Mannschaft (Spieler):", 2);
    ui.CMannschSort = combo(f, "Sortierung:", {QStringLiteral("nach Startnummer"), QStringLiteral("nach Rang")});
    f = gruppe(l, "Standarddrucker");
    const QStringList drucker = QPrinterInfo::availablePrinterNames();
    ui.EPrinterSpielbericht = combo(f, "Spielbericht:", drucker, true);
    ui.EPrinterBrief = combo(f, "Brief:", drucker, true);
    ui.EPrinterFax = combo(f, "Fax:", drucker, true);
    auto *druckerReihe = new QHBoxLayout;
    // The tray pointers lead into ui, which must live as long as the buttons. Fax stores no tray,
    // hence the null pointer.
    const std::pair<QComboBox *, int *> wahl[] = {{ui.EPrinterSpielbericht, &ui.SchachtSpielbericht},
                                                  {ui.EPrinterBrief, &ui.SchachtBrief},
                                                  {ui.EPrinterFax, nullptr}};
    for (const auto &[ziel, schacht] : wahl) {
        auto *b = new QPushButton(beschriftung(f, ziel) + QStringLiteral("..."));
        b->setToolTip(QStringLiteral("Drucker einrichten"));
        druckerReihe->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, ziel = ziel, schacht = schacht] { druckerWaehlen(ziel, schacht); });
    }
    f->addRow(druckerReihe);
    l->addStretch();
    connect(ui.ESpielerMax, &QLineEdit::textChanged, this, [this](const QString &t) {
        // Typing 301 turns into 300. setText fires textChanged again, but 300 passes the test, so
        // it ends there. Text that is no number counts as 0 and is left alone.
        if (t.toInt() > 300)
            ui.ESpielerMax->setText(QStringLiteral("300"));
    });
}

void TSeiteVorwahl::Felder(TFeldtabelle &t, TVorwahlFelder &ui, TOptionenWerte &w)
{
    t.auswahl(ui.CWurfvorwahl, w.VorwWurf, VorwWurf).Verein("Vorwahl", "VorwWurf");
    t.auswahl(ui.CGruppe, w.VorwGruppe, VorwGruppe).Verein("Vorwahl", "VorwGruppe");
    t.auswahl(ui.CKlasse, w.VorwKlasse, VorwKlasse).Verein("Vorwahl", "VorwKlasse");
    t.auswahl(ui.CProbe, w.VorwProbe, VorwProbe).Verein("Vorwahl", "VorwProbe");
    t.haken(ui.CBPunktespiel, w.Punktespiel, Punktespiel).Verein("Vorwahl", "Punktespiel");
    t.haken(ui.CBNullwurf, w.Nullwurf, VorwNullwurf).Verein("Vorwahl", "VorwNullwurf");
    // The limit of 300 is applied to the converted text as well as in the edit, so 450 would be
    // stored as 300.
    t.zahl(ui.ESpielerMax, w.SpielerMax, umgerechnet(SpielerMax, [](const QString &t) { return qMin(ZahlOder(t, 100), 300); })).Verein("Vorwahl", "SpielerMax");
    t.zahl(ui.EPause, w.Pause, VorwPause).Verein("Vorwahl", "VorwPause");
    t.zahl(ui.EMannschSpieler, w.MannschSpieler, MannschaftSpieler, 6).Verein("Vorwahl", "MannschaftSpieler");
    t.index(ui.CMannschSort, w.MannschSort, MannschaftSort).Verein("Vorwahl", "MannschaftSort");
    t.auswahl(ui.EPrinterSpielbericht, w.PrinterSpielbericht, PrinterSpielbericht).Verein("Vorwahl", "PrinterSpielbericht");
    t.auswahl(ui.EPrinterBrief, w.PrinterBrief, PrinterBrief).Verein("Vorwahl", "PrinterBrief");
    t.auswahl(ui.EPrinterFax, w.PrinterFax, PrinterFax).Verein("Vorwahl", "PrinterFax");
    // The two trays are bound to the numbers in ui instead of a widget; druckerWaehlen changes
    // them there.
    t.merken(w.SchachtSpielbericht, ui.SchachtSpielbericht, SchachtSpielbericht).Verein("Vorwahl", "SchachtSpielbericht");
    t.merken(w.SchachtBrief, ui.SchachtBrief, SchachtBrief).Verein("Vorwahl", "SchachtBrief");
}

void TSeiteVorwahl::Aktivieren()
{
    // The lists are filled after the values were shown: the stored presets are chosen again.
    WurfvorwahlenLaden();
    // Without Werte these three lists are not refilled, but their presets are still selected
    // below.
    if (Werte) {
        Werte->ComboBoxFuellen(QStringLiteral("Gruppe"), ui.CGruppe);
        Werte->ComboBoxFuellen(QStringLiteral("Klasse"), ui.CKlasse);
        Werte->ComboBoxFuellen(QStringLiteral("Probe"), ui.CProbe);
    }
    // The presets are taken from the globals, since a refilled combo box has lost its own
    // selection.
    TextWaehlen(ui.CWurfvorwahl, VorwWurf);
    TextWaehlen(ui.CGruppe, VorwGruppe);
    TextWaehlen(ui.CKlasse, VorwKlasse);
    TextWaehlen(ui.CProbe, VorwProbe);
}

void TSeiteVorwahl::Uebersetzen()
{
    // The setting stores the position, so the order must match the constructor's: 0 is start
    // number, 1 is rank.
    neuBeschriften(ui.CMannschSort, {T("nach Startnummer"), T("nach Rang")});
}

void TSeiteVorwahl::WurfvorwahlenLaden()
{
    // Cleared first so that a repeated call adds no duplicates; without a database the list stays
    // empty.
    ui.CWurfvorwahl->clear();
    if (Datenbank)
        ui.CWurfvorwahl->addItems(ClubdatenListe(*Datenbank, QStringLiteral("WURFVORW"),
                                                 QStringLiteral("SELECT BEZEICHNUNG FROM WURFVORW ORDER BY BEZEICHNUNG")));
}

// Opens the printer dialog on the printer named in the combo box and takes over the choice on
// acceptance. Cancelling leaves name and tray as they were.
void TSeiteVorwahl::druckerWaehlen(QComboBox *ziel, int *schacht)
{
    QPrinter drucker;
    // With no name the QPrinter keeps the system's default printer.
    if (!ziel->currentText().isEmpty())
        drucker.setPrinterName(ziel->currentText());
    if (schacht)
        drucker.setPaperSource(static_cast<QPrinter::PaperSource>(*schacht));
    QPrintDialog d(&drucker, this);
    if (ModalZeigen(&d) != QDialog::Accepted)
        return;
    TextWaehlen(ziel, drucker.printerName());
    // The tray is kept as the number of the QPrinter::PaperSource value, which the cast above
    // turns back when the dialog opens again.
    if (schacht)
        *schacht = static_cast<int>(drucker.paperSource());
}
