/*
 * Builds four equal sets of path, title and chooser button in one loop and ties them to the stored
 * settings in a second one.
 */
#include "app/options/seiten/programme.h"

#include "foundation/state.h"

#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteProgramme::TSeiteProgramme(TProgrammeFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(9, QStringLiteral("PanelProgramme"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "Programme");
    const char *namen[4] = {"Programm1:", "Programm2:", "Programm3:", "Bildbearbeitung:"};
    for (int i = 0; i < 4; ++i) {
        ui.EProgramm[i] = edit(f, namen[i]);
        pfadHinweis(ui.EProgramm[i]);
        ui.EProgrammName[i] = edit(f, "Programmtitel:", 100);
        // The lambda takes i by value, because the loop variable is gone by the time someone
        // clicks.
        connect(knopf(f, "Programm wählen..."), &QPushButton::clicked, this, [this, i] {
            dateiWaehlen(this, ui.EProgramm[i], QStringLiteral("Programme (*)"), QString());
        });
    }
    l->addStretch();
}

void TSeiteProgramme::Felder(TFeldtabelle &t, TProgrammeFelder &ui, TOptionenWerte &w)
{
    for (int i = 0; i < 4; ++i) {
        // The controls count from 0 and the settings from 1, so EProgramm[0] goes with Programm[1]
        // and EProgramm[3] with Programm[4].
        t.text(ui.EProgramm[i], w.Programm[i + 1], Programm[i + 1]);
        t.text(ui.EProgrammName[i], w.ProgrammName[i + 1], ProgrammName[i + 1]);
    }
}
