/*
 * Turns a slot's lane plan into rows of text with a running start time, and that table into an
 * export. The builder walks the rounds in order, because the time of a row is the sum of the
 * rounds and pauses before it, unless a starter's fixed time resets it. Cells are classified while
 * the rows are built, so screen and export work from the same finished table.
 */
#include "competitions/common/bahnbelegung.h"

#include "foundation/delphitime.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/uebersetzung.h"

#include <QTime>
#include <algorithm>

namespace {

// Start times count in days, so 90 minutes are 90/1440 = 0.0625.
constexpr double MinuteTage = 1.0 / 1440.0;

const TSpielerDef *starter(TWettkDef &w, int position)
{
    return position >= 1 && position <= MaxStarter ? w.ListenSpieler(position) : nullptr;
}

TBelegungsstil stil(TWettkDef &w, int bahn, int runde, int position)
{
    if (position == 0)
        return TBelegungsstil::Inhalt;
    if (position < 0)
        return TBelegungsstil::Fehler;
    // Looks back up to three rounds on the same lane, for round 6 at rounds 3, 4 and 5. A starter
    // found there is continuing his block, so the cell is not highlighted again.
    for (int r = std::max(1, runde - 3); r < runde; ++r)
        if (w.Bahnbelegung[bahn][r] == position)
            return TBelegungsstil::Inhalt;
    const TSpielerDef *s = starter(w, position);
    return s && s->Startfolge[1] == bahn ? TBelegungsstil::Hervorgehoben : TBelegungsstil::Inhalt;
}

} // namespace

QStringList TBahnbelegungTabelle::Spaltentitel() const
{
    QStringList t{QStringLiteral("Startzeit")};
    for (int b : Bahnen)
        t << QStringLiteral("Bahn ") + QString::number(b);
    return t;
}

TBahnbelegungTabelle BahnbelegungTabelle(TWettkDef &w, int pause)
{
    TBahnbelegungTabelle t;
    const int erste = std::max<int>(w.ErsteBahnPlan, 1);
    const int letzte = std::min<int>(w.LetzteBahnPlan, MaxBahnen);
    if (w.LetzteBahnPlan <= w.ErsteBahnPlan)
        return t;   // a single lane: an empty grid
    for (int b = erste; b <= letzte; ++b)
        t.Bahnen << b;
    if (w.StarterAnzahl <= 0)
        return t;
    const double runde = std::max(w.Wurfzeit, 0) * MinuteTage;
    // The trial throws are divided as integers: 5 throws give 5 * 4 / 10 = 2 minutes, and with 3
    // trial minutes and a pause of 2 the change takes 7.
    const double wechsel = (w.ProbeWert1 * 4 / 10 + w.ProbeWert2 + pause) * MinuteTage;
    const int proWechsel = w.SaetzeProWechsel;
    const int runden = std::clamp(w.Durchgaenge, 0, MaxDurchgaenge);
    const QString mehrfach = TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("mehrfach belegt"));
    double zeit = w.Startzeit;
    for (int r = 0; r < runden; ++r) {
        const int d = r + 1;
        const TSpielerDef *erster = starter(w, w.Bahnbelegung[erste][d]);
        // Replaces the running time before the row is written, so the following rounds count on
        // from the fixed time.
        if (erster && erster->StartzeitGeaendert && erster->Startfolge[1] == erste)
            zeit = erster->Startzeit;
        TBelegungszeile z;
        z.Startzeit = delphitime::toTime(zeit).toString(QStringLiteral("hh:mm"));
        zeit += runde;
        // Added after this row's time was taken, so it delays the next row. With groups of 4 the
        // pause follows rounds 1, 5 and 9; a group size of 0 must not reach the modulo.
        if (proWechsel > 0 && r % proWechsel == 0)
            zeit += wechsel;
        for (int b : t.Bahnen) {
            TBelegungszelle c;
            // The conflict value -1 has to survive up to the style choice; other positions without
            // a starter become 0 and are drawn as plain empty cells.
            c.Position = w.Bahnbelegung[b][d];
            if (c.Position == -1)
                c.Text = mehrfach;
            else if (const TSpielerDef *s = starter(w, c.Position))
                c.Text = s->Spielername.text();
            else
                c.Position = 0;   // no starter of the list
            c.Stil = stil(w, b, d, c.Position);
            z.Zellen << c;
        }
        t.Zeilen << z;
    }
    return t;
}

TExportTabelle BahnbelegungExporttabelle(const TBahnbelegungTabelle &t)
{
    TExportTabelle e;
    const QStringList titel = t.Spaltentitel();
    for (int i = 0; i < titel.size(); ++i)
        e.Spalten << TExportSpalte{titel[i], i == 0 ? 60 : 120, true};
    for (const TBelegungszeile &z : t.Zeilen) {
        QVariantList werte{z.Startzeit};
        for (const TBelegungszelle &c : z.Zellen)
            werte << c.Text;
        e.Zeilen << werte;
    }
    return e;
}

QString BahnbelegungExportieren(const TBahnbelegungTabelle &t, const QString &datei, QString &fehler)
{
    return TabelleExportieren(BahnbelegungExporttabelle(t), datei, fehler);
}
