/*
 * Builds the options page for the look of the main window and ties its widgets to the global
 * settings. The constructor creates the widgets and puts their pointers into the field struct, so
 * it has to run before the other methods can use them. Felder then joins each stored widget with
 * its member of the value struct and its global setting. The colour buttons and the column reset
 * have no row in that table; they act directly on the click.
 */
#include "app/options/seiten/ansicht.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "data/settings/einstellungen.h"
#include "app/options/optionenaktionen.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteAnsicht::TSeiteAnsicht(TAnsichtFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(2, QStringLiteral("PanelAnsicht"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Programm");
    ui.CBVerschiebbar = check(f, "Hauptfenster verschiebbar");
    ui.CBVerschiebbar->setToolTip(QStringLiteral("Bei einem Touchscreen sollte das Programmfenster nicht verschoben werden !"));
    ui.CBHinweise = check(f, "Hinweise anzeigen");
    ui.CBHinweise->setToolTip(QStringLiteral("gelbe Hinweisfenster anzeigen"));
    ui.CBStatusleiste = check(f, "Statusleiste sichtbar");
    ui.CBSchalter = check(f, "Schalterleiste sichtbar");
    ui.CBSchalter->setToolTip(QStringLiteral("Schalter mit Neu, Öffnen, Speichern, Spiel u.s.w."));
    ui.CBSchalterUnten = check(f, "Schalterleiste unten");
    ui.CBSchalterUnten->setToolTip(QStringLiteral("Schalter am unteren Fensterrand"));
    ui.CBHintergrund = check(f, "Hintergrundbild sichtbar");
    ui.CBHintergrund->setToolTip(QStringLiteral("spezifisches Hintergrundbild wird dargestellt"));
    ui.CBahnenAnsicht = combo(f, "Bahnanzeige mit", {QStringLiteral("4 Bahnen"), QStringLiteral("6 Bahnen")});
    ui.CSpielernamen = combo(f, "Spielernamen:", {QStringLiteral("Vorname Name"), QStringLiteral("Vorname, Name"),
                                                  QStringLiteral("Name, Vorname")});
    ui.EStellen = zahlEdit(f, "Stellen für Nummern:", 2);
    ui.ELogo = edit(f, "Logo:");
    pfadHinweis(ui.ELogo);
    connect(knopf(f, "Logo wählen..."), &QPushButton::clicked, this, [this] {
        dateiWaehlen(this, ui.ELogo, QStringLiteral("Bitmap (*.bmp);;Jpeg-Grafik (*.jpg);;alle Dateien (*)"), Datenordner);
    });
    // Pointing f at the second group sends the rows that follow under the colour heading.
    f = gruppe(l, "Farbeinstellungen");
    ui.BtnFarbeProgramm = knopf(f, "Programm", "Farben im Hauptprogramm definieren");
    ui.BtnFarbeGrossanzeige = knopf(f, "Großanzeige", "Farben der Anzeige definieren");
    ui.CSpaltenReset = combo(f, "Spalten zurücksetzen:", {QStringLiteral("Startertafel"), QStringLiteral("Ergebnistafel"),
                                                          QStringLiteral("Mannschaftsergebnis"), QStringLiteral("Termine"),
                                                          QStringLiteral("Spielplan")});
    ui.ESpaltenReset = knopf(f, "Zurücksetzen", "alle Spalten einblenden");
    l->addStretch();
    // Both colour buttons share this lambda and differ only in the mode, 1 for the main program
    // and 2 for the large display. The mode is set after Einrichten and before the dialog is
    // shown. The dialog lives on the stack, so it is gone once ModalZeigen returns.
    auto farbe = [this](int modus) {
        TFarbe d(this);
        d.Einrichten();
        d.ModusSetzen(modus);
        ModalZeigen(&d);
    };
    // farbe is captured by value because the local lambda ends with the constructor, while the
    // click comes later.
    connect(ui.BtnFarbeProgramm, &QPushButton::clicked, this, [farbe] { farbe(1); });
    connect(ui.BtnFarbeGrossanzeige, &QPushButton::clicked, this, [farbe] { farbe(2); });
    connect(ui.ESpaltenReset, &QPushButton::clicked, this, [this] { ESpaltenResetClick(); });
}

void TSeiteAnsicht::Felder(TFeldtabelle &t, TAnsichtFelder &ui, TOptionenWerte &w)
{
    t.haken(ui.CBVerschiebbar, w.Verschiebbar, Verschiebbar);
    t.haken(ui.CBHinweise, w.Hinweise, Hinweise);
    t.haken(ui.CBStatusleiste, w.Statusleiste, Statusleiste);
    t.haken(ui.CBSchalter, w.Schalter, Schalter);
    t.haken(ui.CBSchalterUnten, w.SchalterUnten, SchalterUnten);
    t.haken(ui.CBHintergrund, w.Hintergrund, Hintergrund);
    // The box holds an index, the setting a lane count. A stored 6 shows index 1 and any other
    // count index 0; on the way back index 1 gives 6 and every other index gives 4.
    t.index(ui.CBahnenAnsicht, w.BahnenAnsichtIndex, umgerechnet([] { return BahnenAnsicht == 6 ? 1 : 0; }, [](int i) { BahnenAnsicht = i == 1 ? 6 : 4; }));
    t.index(ui.CSpielernamen, w.Spielernamen, Spielernamen);
    t.zahl(ui.EStellen, w.Stellen, StellenNummer, 3);
    t.text(ui.ELogo, w.Logo, Logo);
}

void TSeiteAnsicht::Uebersetzen()
{
    // The order must stay that of the constructor's lists, because Felder stores the index and not
    // the text.
    neuBeschriften(ui.CBahnenAnsicht, {QStringLiteral("4 ") + T("Bahnen"), QStringLiteral("6 ") + T("Bahnen")});
    neuBeschriften(ui.CSpielernamen, {T("Vorname") + QLatin1Char(' ') + T("Name"),
                                      T("Vorname") + QStringLiteral(", ") + T("Name"),
                                      T("Name") + QStringLiteral(", ") + T("Vorname")});
}

void TSeiteAnsicht::ESpaltenResetClick()
{
    // The reset is told which columns are meant by the visible text of the box, so the wording of
    // the entries in the constructor matters. Uebersetzen leaves this box out.
    SpaltenZuruecksetzen(ui.CSpaltenReset->currentText());
}
