/*
 * Maps the run state of a slot to the text and enabling of three menu entries, and asks before
 * ending a run. The mapping is not kept up to date by itself: it has to run again after a state
 * change for the menu to match.
 */
#include "competitions/common/laufmenue.h"

#include "engine/slots/wettkampf.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "lanes/bus/timermodul.h"

#include <QAction>

QString LaufeintraegeSetzen(const TLaufeintraege &e, const TWettkDef *w, const QString &art)
{
    if (!w) {
        for (QAction *a : {e.Start, e.Abbrechen, e.Schliessen})
            a->setEnabled(false);
        return {};
    }
    const QString lz = QStringLiteral("Laufzeit");
    const QString blanks = QStringLiteral("      ");
    // The blanks are appended after the translation, so the text looked up does not contain them.
    const QString start = TextUebersetzen(lz, art + QStringLiteral(" Start")) + blanks;
    QString caption = e.Start->text();
    switch (w->Status) {
    case TWettkStatus::Neu:
    case TWettkStatus::Gestoppt:
    case TWettkStatus::Fertig: caption = start; break;
    case TWettkStatus::Gestartet: caption = TextUebersetzen(lz, art + QStringLiteral(" Stop")) + blanks; break;
    case TWettkStatus::Angehalten: caption = TextUebersetzen(lz, art + QStringLiteral(" fortsetzen")); break;
    default: break;   // starten, fortsetzen, beenden
    }
    e.Start->setText(caption);
    e.Start->setEnabled(w->Status == TWettkStatus::Neu || w->Status == TWettkStatus::Gestartet
                        || w->Status == TWettkStatus::Gestoppt || w->Status == TWettkStatus::Angehalten);
    // LaufAbbrechen does not test the state itself and relies on this enabling.
    e.Abbrechen->setEnabled(w->Status == TWettkStatus::Gestoppt);
    e.Schliessen->setEnabled(w->Status == TWettkStatus::Neu || w->Status == TWettkStatus::Fertig);
    return w->Status == TWettkStatus::Neu ? QString() : TextUebersetzen(lz, WettkampfStatusText(w->Status));
}

void LaufAbbrechen(TWettkDef *w, const QString &frage)
{
    if (!w || FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), frage)) != mrJa)
        return;
    // The request goes by AktWettkNr while the state is set through the pointer, so w has to be
    // the slot that number selects.
    WettkampfEndeAnfordern(AktWettkNr);
    WettkampfStatusSetzen(w, TWettkStatus::Beenden);
}
