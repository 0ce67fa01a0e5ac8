#include "app/options/seiten/anzeige.h"

#include "app/options/freigaberegeln.h"

#include "data/settings/einstellungen.h"

#include <QFormLayout>
#include <QVBoxLayout>

using namespace seitenbau;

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
    AnzeigeRegelnVerbinden(boxen(), [this] { return m_zeigend; });
    for (QLineEdit *e : {ui.EMannschStellen, ui.ENamenStellen, ui.ESaPStellen})
        connect(e, &QLineEdit::editingFinished, this, [e] {
            if (e->text().toInt() > 30)
                e->setText(QStringLiteral("30"));
        });
}

void TSeiteAnzeige::Felder(TFeldtabelle &t, TAnzeigeFelder &ui, TOptionenWerte &w)
{
    // The displays are switched between these values: OK's commit takes them over in its order.
    t.haken(ui.CBMannschAnzeige, w.MannschAnzeige, nurLaden(MannschAnzeige));
    t.auswahlZahl(ui.CMannschAnzahl, w.MannschAnzahl, nurLaden(MannschAnzeigeAnz));
    t.zahl(ui.EMannschStellen, w.MannschStellen, nurLaden(MannschAnzeigeDig));
    t.haken(ui.CBNamenAnzeige, w.NamenAnzeige, nurLaden(NamenAnzeige));
    t.zahl(ui.ENamenStellen, w.NamenStellen, nurLaden(NamenAnzeigeDig));
    t.haken(ui.CBPunkteanzeige, w.Punkteanzeige, nurLaden(Punkteanzeige));
    t.haken(ui.CBSaPAnzeige, w.SaPAnzeige, nurLaden(SaPAnzeige));
    t.haken(ui.CBSaPEigene, w.SaPEigene, nurLaden(SaPEigene));
    t.zahl(ui.ESaPStellen, w.SaPStellen, nurLaden(SaPAnzeigeDig));
    t.haken(ui.CBSaPWand, w.SaPWand, nurLaden(SaPWand));
    t.haken(ui.CBMaPMannsch, w.MaPMannsch, nurLaden(MaPMannsch));
    t.haken(ui.CBGrossAnzeige, w.GrossAnzeige, nurLaden(GrossAnzeige));
    t.haken(ui.CBMonitorAnzeige, w.MonitorAnzeige, nurLaden(MonitorAnzeige));
    t.haken(ui.CBInfoAnzeige, w.InfoAnzeige, nurLaden(InfoAnzeige));
    t.haken(ui.CBSatzergebnis, w.Satzanzeige, nurLaden(Satzanzeige));
}

TAnzeigeBoxen TSeiteAnzeige::boxen() const
{
    return {ui.CBMannschAnzeige, ui.CBNamenAnzeige, ui.CBPunkteanzeige, ui.CBSaPAnzeige, ui.CBSaPEigene, ui.CBSaPWand,
            ui.CBMaPMannsch,     ui.CBGrossAnzeige, ui.CMannschAnzahl,  ui.EMannschStellen, ui.ENamenStellen,
            ui.ESaPStellen};
}

void TSeiteAnzeige::Freigeben() { AnzeigeRegelnAnwenden(boxen(), EAnzeigeSchalter::Keiner); }
