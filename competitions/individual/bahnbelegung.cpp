/*
 * Works in two steps that share one plan. The first walks the heats in order with a running clock
 * in minutes and adds one time and one row of cells per heat. The second copies the finished plan
 * into an export table without computing anything again. It relies on the times and the cell rows
 * having the same length, and on each row having one cell per lane.
 */
#include "competitions/individual/bahnbelegung.h"

#include "foundation/ui/datenexport.h"
#include "foundation/ui/uebersetzung.h"


#include <cmath>

namespace {

QString zeitText(double minuten)
{
    // Rounding comes before the split, so 539.7 gives 540 and "09:00", not "08:60"; the modulo
    // turns 1440 into "00:00".
    const int m = static_cast<int>(std::lround(minuten)) % (24 * 60);
    return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

double tagesminuten(double tageszahl)
{
    // The whole days are dropped: 0.75 and 45000.75 both give 1080 minutes, which is 18:00.
    const double bruch = tageszahl - std::floor(tageszahl);
    return bruch * 24 * 60;
}

int belegung(const TWettkDef &w, int bahn, int durchgang)
{
    if (bahn < 1 || bahn > MaxBahnen || durchgang < 1 || durchgang > MaxDurchgaenge)
        return 0;
    return w.Bahnbelegung[bahn][durchgang];
}

} // namespace

TBahnbelegungsplan BahnbelegungBerechnen(TWettkDef &w, int pause)
{
    TBahnbelegungsplan plan;
    const int erste = w.ErsteBahnPlan, letzte = w.LetzteBahnPlan;
    if (letzte - erste <= 0)
        return plan;
    // The lanes are filled in before the starter check, so a competition without starters still
    // shows its columns.
    for (int b = erste; b <= letzte; ++b)
        plan.Bahnen << b;
    if (w.StarterAnzahl <= 0)
        return plan;
    const int dauer = w.Wurfzeit;
    // Multiplying before dividing matters in whole numbers: 15 * 4 / 10 is 6, while 4 / 10 taken
    // first would be 0.
    const int wechsel = w.ProbeWert1 * 4 / 10 + w.ProbeWert2 + pause;
    // A group of sets has at least one heat.
    const int saetze = std::max(w.SaetzeProWechsel, 1);
    const QString mehrfach = TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("mehrfach belegt"));
    double t = tagesminuten(w.Startzeit);
    const int heats = std::clamp(w.Durchgaenge, 0, MaxDurchgaenge);
    for (int i = 0; i < heats; ++i) {
        const int d = i + 1;
        const int erster = belegung(w, erste, d);
        if (erster > 0 && erster <= MaxStarter) {
            const TSpielerDef *s = w.ListenSpieler(erster);
            // Requiring the first lane of his sequence keeps a later set of the same starter from
            // turning the clock back. Later heats count on from the new time.
            if (s && s->StartzeitGeaendert && s->Startfolge[1] == erste)
                t = tagesminuten(s->Startzeit);
        }
        plan.Zeiten << zeitText(t);
        t += dauer;
        if (i % saetze == 0)
            t += wechsel;
        QList<TBelegungZelle> reihe;
        for (int b : plan.Bahnen) {
            TBelegungZelle z;
            z.Zeile = belegung(w, b, d);
            if (z.Zeile == -1) {
                z.Text = mehrfach;
                z.Stil = TBelegungStil::Fehler;
            } else if (z.Zeile > 0 && z.Zeile <= MaxStarter) {
                const TSpielerDef *s = w.ListenSpieler(z.Zeile);
                z.Text = s ? s->Spielername.text() : QString();
                bool davor = false;
                // Looks back at most three heats on this lane, so consecutive sets of one starter
                // are marked just at the first.
                for (int v = d - 1; v >= 1 && v >= d - 3; --v)
                    if (belegung(w, b, v) == z.Zeile)
                        davor = true;
                if (!davor && s && s->Startfolge[1] == b)
                    z.Stil = TBelegungStil::Markiert;
            } else {
                z.Zeile = 0;
            }
            reihe << z;
        }
        plan.Zellen << reihe;
    }
    return plan;
}

bool BahnbelegungExportieren(const TBahnbelegungsplan &plan, const QString &datei, QString &fehler)
{
    TExportTabelle t;
    TExportSpalte zeit;
    zeit.Titel = QStringLiteral("Startzeit");
    t.Spalten << zeit;
    for (int b : plan.Bahnen) {
        TExportSpalte s;
        s.Titel = QStringLiteral("Bahn ") + QString::number(b);
        s.Breite = 120;
        t.Spalten << s;
    }
    QList<int> reihenfolge;
    for (int i = 0; i < plan.Zeiten.size(); ++i) {
        QVariantList zeile{plan.Zeiten[i]};
        for (const TBelegungZelle &z : plan.Zellen[i])
            zeile << z.Text;
        t.Zeilen << zeile;
        // The rows go out in heat order.
        reihenfolge << i;
    }
    return TabelleExportieren(t, reihenfolge, datei, fehler);
}
