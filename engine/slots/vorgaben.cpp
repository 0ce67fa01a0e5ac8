/*
 * Carries a slot's settings into the lane rotation, the practice values and the choices of the
 * team game window. BahnwechselPlanWaehlen copies the planned lane block into ErsteBahn and
 * LetzteBahn and stores the chosen plan as a number. BahnwechselPlanSpieler later reads that block
 * and plan to find the player of a lane, and BahnSpielerSetzen writes the answers for the current
 * round into Lanebits. The plan therefore has to be chosen before lanes are filled.
 */
#include "engine/slots/vorgaben.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "foundation/dialoghook.h"

bool BahnwechselPlanWaehlen(TWettkDef &w, const QString &vorwahl)
{
    // The block is taken over even when no plan is found afterwards; Bahnwechselplan alone keeps
    // its old value on refusal.
    w.ErsteBahn = w.ErsteBahnPlan;
    w.LetzteBahn = w.LetzteBahnPlan;
    const QString name = vorwahl.isEmpty() ? w.Wurfvorwahl : vorwahl;

    TPlanWahlEingabe e;
    e.bahnwahlVon = w.ErsteBahnPlan;
    e.bahnwahlBis = w.LetzteBahnPlan;
    e.streichspiel = w.SatzpunkteOption2 != 0;
    e.satzart = w.Saetze;
    e.spieleranzahl = w.SpielerJeMannschaft;
    e.bahnkoordination = w.Bahnwahl;
    // The stored number is clamped before the cast, so a value outside the enum cannot reach the
    // plan choice.
    e.bisher = static_cast<TPlan>(std::clamp(w.Bahnwechselplan, 0, static_cast<int>(TPlan::Startfolgen)));
    // Captures by reference, which holds because PlanWaehlen runs while w and name are still
    // alive.
    e.eigeneRotationLesen = [&](int positionen) { return SpielerfolgeLesen(w, name, positionen); };
    const TPlanWahl wahl = PlanWaehlen(e);
    if (wahl.ok)
        w.Bahnwechselplan = static_cast<int>(wahl.plan);
    return wahl.ok;
}

bool BahnwechselPlanFuerStart(TWettkDef &w)
{
    // Only a plan chosen for the present settings counts: one kept from an earlier setting
    // would not fit this lane block or player count.
    w.Bahnwechselplan = 0;
    // An accepted choice can still be Keine, so the plan number is tested as well as the result.
    if (BahnwechselPlanWaehlen(w) && w.Bahnwechselplan != 0)
        return true;
    w.Bahnwechselplan = 0;
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Kein Bahnwechselplan für diese Einstellung vorhanden !")),
                  Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Bitte Wurfvorwahl, Bahnen und Spieleranzahl prüfen.")));
    return false;
}

int BahnwechselPlanSpieler(const TWettkDef &w, int bahn, int durchgang)
{
    // Plans count lanes from the start of the block: with ErsteBahn 3, lane 5 is position 3.
    const int position = bahn - w.ErsteBahn + 1;
    if (bahn < w.ErsteBahn || bahn > w.LetzteBahn || position < 1 || position > PlanPositionen)
        return 0;
    if (durchgang < 1 || durchgang > PlanDurchgaenge)
        return 0;
    const TPlan plan = static_cast<TPlan>(std::clamp(w.Bahnwechselplan, 0, static_cast<int>(TPlan::Startfolgen)));
    // Startfolgen is indexed directly with 1-based position and round, so it relies on the range
    // checks above; the built-in tables go through PlanEintrag.
    if (plan == TPlan::Startfolgen)
        return w.Startfolgen[position][durchgang];
    const TPlanTabelle *t = PlanTabelle(plan);
    return t ? PlanEintrag(*t, position, durchgang) : 0;
}

bool BahnSpielerSetzen(TWettkDef &w)
{
    bool belegt = false;
    // The loop is cut to lanes 1 to MaxBahnen to stay inside Lanebits. Idle lanes of the block are
    // overwritten with 0, while lanes outside it keep their value.
    for (int bahn = std::max<int>(w.ErsteBahn, 1); bahn <= std::min<int>(w.LetzteBahn, MaxBahnen); ++bahn) {
        w.Lanebits[bahn] = static_cast<quint8>(BahnwechselPlanSpieler(w, bahn, w.Durchgang));
        belegt = belegt || w.Lanebits[bahn] != 0;
    }
    return belegt;
}

void ProbevorwahlLesen(TWettkDef &w)
{
    // Both values are cleared first, so at most one is set afterwards and an unusable text leaves
    // both at 0.
    w.ProbeWert1 = 0;
    w.ProbeWert2 = 0;
    // The unit is looked up in the text translated back, so it is recognised whatever language the
    // slot's text is in.
    const QString text = EnginePorts().uebersetzung->Zurueck(QStringLiteral("Laufzeit"), w.Probe).toUpper();
    const bool wurf = text.contains(QStringLiteral("WURF"));
    if (!wurf && !text.contains(QStringLiteral("MIN")))
        return;
    bool ok = false;
    // The number is taken from the first two characters: "20 Wurf" gives 20, and "5 Min" gives "5
    // ", cut to "5".
    QString zahl = w.Probe.left(2);
    if (zahl.size() == 2 && zahl[1] == QLatin1Char(' '))
        zahl.truncate(1);
    const int v = zahl.toInt(&ok);
    if (!ok || v < 0 || v > 255)
        return;   // a practice text without a leading number gives no practice
    if (wurf)
        w.ProbeWert1 = static_cast<quint8>(v);
    else
        w.ProbeWert2 = static_cast<quint8>(v);
}

TBahnkoordinationWahl BahnkoordinationEintraege(const TWettkDef &w)
{
    TBahnkoordinationWahl r;
    // Counts both ends, so lanes 3 to 6 make 4. Combinations other than the two below leave the
    // list empty and the choice disabled.
    const int l = w.LetzteBahnPlan - w.ErsteBahnPlan + 1;
    const bool streich = w.SatzpunkteOption2 != 0;
    const QString g = QStringLiteral("Allgemein");
    if (!streich && w.SpielerJeMannschaft == 5 && l == 4) {
        r.eintraege = {Uebersetzt(g, QStringLiteral("2 Bahnen links bei Spielbeginn")),
                       Uebersetzt(g, QStringLiteral("2 Bahnen rechts bei Spielbeginn")),
                       Uebersetzt(g, QStringLiteral("2 Bahnen links bei Spielende")),
                       Uebersetzt(g, QStringLiteral("2 Bahnen rechts bei Spielende"))};
    } else if (streich && l == 6) {
        r.eintraege = {Uebersetzt(g, QStringLiteral("4 Bahnen links bei Spielbeginn")),
                       Uebersetzt(g, QStringLiteral("4 Bahnen rechts bei Spielbeginn")),
                       Uebersetzt(g, QStringLiteral("4 Bahnen links bei Spielende")),
                       Uebersetzt(g, QStringLiteral("4 Bahnen rechts bei Spielende"))};
    }
    r.aktiv = !r.eintraege.isEmpty() && !w.SpielLaeuft && !w.Endstart2;
    return r;
}

int SpielerzeilenSichtbar(TWettkDef &w, int auswahl)
{
    // Dropped results fix the count at 8, whatever item is selected.
    if (w.SatzpunkteOption2) {
        w.SpielerJeMannschaft = 8;
        return 8;
    }
    switch (auswahl) {
    case 0: w.SpielerJeMannschaft = 4; return 4;
    case 1: w.SpielerJeMannschaft = 5; return 5;
    case 2: w.SpielerJeMannschaft = 6; return 6;
    // An index such as -1 for no selection leaves SpielerJeMannschaft untouched.
    default: return 0;
    }
}
