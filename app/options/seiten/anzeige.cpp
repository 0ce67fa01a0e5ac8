/*
 * Builds the options page for the display settings and maps its widgets to the global settings
 * through Felder. How the boxes depend on each other is left to shared rules: boxen collects the
 * widgets for them, the constructor connects them to changes, and Freigeben applies them to the
 * whole set. The flag m_zeigend is handed to the connected rules so that they can tell loading
 * from a user's change. Digit counts are held to 30 both in the edits and on the way to the
 * settings.
 */
#include "app/options/seiten/anzeige.h"

#include "app/options/freigaberegeln.h"

#include "foundation/helpers.h"
#include "data/settings/einstellungen.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace seitenbau;

namespace {

// A digit count: the digits of the text, at most 30.
int stellen(const QString &text) { return qMin<int>(NurZiffernNachZahl(text), 30); }

}  // namespace

TSeiteAnzeige::TSeiteAnzeige(TAnzeigeFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(4, QStringLiteral("PanelAnzeige"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Bahnanzeige");
    ui.CBMannschAnzeige = check(f, "Mannschaftsanzeige");
    ui.CMannschAnzahl = combo(f, "Anzahl:", nummern(0, 8));
    ui.EMannschStellen = zahlEdit(f, "Stellen:", 2);
    ui.CBNamenAnzeige = check(f, "Namensanzeige");
    ui.ENamenStellen = zahlEdit(f, "Stellen:", 2);
    ui.CBPunkteanzeige = check(f, "Punktestand aktivieren");
    ui.CBSaPAnzeige = check(f, "Satzpunkteanzeige");
    ui.CBSaPEigene = check(f, "eigenständige Anzeige");
    ui.ESaPStellen = zahlEdit(f, "Stellen:", 2);
    ui.CBSaPWand = check(f, "Satzpunkte in der Anzeigewand");
    ui.CBMaPMannsch = check(f, "MaPunkte in der Mannschaftsanzeige");
    f = gruppe(l, "andere Anzeigen");
    ui.CBGrossAnzeige = check(f, "Großanzeige durch Desktop Erweiterung aktivieren");
    ui.CBMonitorAnzeige = check(f, "Monitoranzeige aktivieren");
    ui.CBInfoAnzeige = check(f, "Infoanzeige aktivieren");
    ui.CBSatzergebnis = check(f, "Spielanzeige mit Satzergebnis");
    l->addStretch();
    // boxen copies the widget pointers, so this call has to come after the widgets are created.
    // The flag is passed as a callable because its value changes later, with each loading.
    AnzeigeRegelnVerbinden(boxen(), [this] { return m_zeigend; });
    // The cap acts when editing ends and not on each keystroke: 45 turns into 30 on Enter or when
    // the field is left. Text that is no number counts as 0 here and stays as it is.
    for (QLineEdit *e : {ui.EMannschStellen, ui.ENamenStellen, ui.ESaPStellen})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            if (e->text().toInt() > 30)
                e->setText(QStringLiteral("30"));
        });
}

void TSeiteAnzeige::Felder(TFeldtabelle &t, TAnzeigeFelder &ui, TOptionenWerte &w)
{
    // OK's commit switches the displays after these rows.
    t.haken(ui.CBMannschAnzeige, w.MannschAnzeige, MannschAnzeige);
    // The setting gets the digits of the chosen text, capped at 8.
    t.auswahlZahl(ui.CMannschAnzahl, w.MannschAnzahl,
                  umgerechnet(MannschAnzeigeAnz, [](const QString &t) { return qMin<int>(NurZiffernNachZahl(t), 8); }));
    // Applies the limit of 30 again for the setting, so it holds even if the edit's own handler
    // has not run.
    t.zahl(ui.EMannschStellen, w.MannschStellen, umgerechnet(MannschAnzeigeDig, stellen));
    t.haken(ui.CBNamenAnzeige, w.NamenAnzeige, NamenAnzeige);
    t.zahl(ui.ENamenStellen, w.NamenStellen, umgerechnet(NamenAnzeigeDig, stellen));
    t.haken(ui.CBPunkteanzeige, w.Punkteanzeige, Punkteanzeige);
    t.haken(ui.CBSaPAnzeige, w.SaPAnzeige, SaPAnzeige);
    t.haken(ui.CBSaPEigene, w.SaPEigene, SaPEigene);
    t.zahl(ui.ESaPStellen, w.SaPStellen, umgerechnet(SaPAnzeigeDig, stellen));
    t.haken(ui.CBSaPWand, w.SaPWand, SaPWand);
    t.haken(ui.CBMaPMannsch, w.MaPMannsch, MaPMannsch);
    t.haken(ui.CBGrossAnzeige, w.GrossAnzeige, GrossAnzeige);
    t.haken(ui.CBMonitorAnzeige, w.MonitorAnzeige, MonitorAnzeige);
    t.haken(ui.CBInfoAnzeige, w.InfoAnzeige, InfoAnzeige);
    t.haken(ui.CBSatzergebnis, w.Satzanzeige, Satzanzeige);
}

TAnzeigeBoxen TSeiteAnzeige::boxen() const
{
    // The list is positional and must follow the member order of TAnzeigeBoxen; two swapped tick
    // boxes would still compile and the rules would then act on the wrong one. The monitor, info
    // and set result boxes are not part of the rules.
    return {ui.CBMannschAnzeige, ui.CBNamenAnzeige, ui.CBPunkteanzeige, ui.CBSaPAnzeige, ui.CBSaPEigene, ui.CBSaPWand,
            ui.CBMaPMannsch,     ui.CBGrossAnzeige, ui.CMannschAnzahl,  ui.EMannschStellen, ui.ENamenStellen,
            ui.ESaPStellen};
}

// Keiner stands in for the switch that caused the change, since here the rules run for the page as
// a whole.
void TSeiteAnzeige::Freigeben() { AnzeigeRegelnAnwenden(boxen(), EAnzeigeSchalter::Keiner); }
