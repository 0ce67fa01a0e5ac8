#include "engine/scoring/wurf.h"

#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"

#include <QStringList>

void TrainingswurfartSenden(int bahn, int art)
{
    WertEchoSperre = true;
    if (art < 0 || art > 8)
        return;
    TBahnbusPort *bus = EnginePorts().bahnbus;
    QByteArray code;
    code.append(char(13)).append(char(TrainingswurfartCode(art)));
    bus->BahnSenden(bahn, code);
    QByteArray seite;
    seite.append(char(13)).append(char(208)).append(char(TrainingswurfartSeite(art)));
    bus->BahnSenden(bahn, seite);
}

namespace {
QString rechts(int wert, int breite)
{
    return QString::number(wert).rightJustified(breite, QLatin1Char(' '));
}

template <typename T>
void texteErneuern(T &x)
{
    x.VolleText.setText(rechts(x.Volle, 3));
    x.AbrText.setText(rechts(x.Abr, 3));
    x.FehlerText.setText(rechts(x.Fehler, 3));
    x.TotalText.setText(rechts(x.Total, 4));
}
} // namespace

void WurflisteZaehlen(TWettkDef &w, TSpielerDef &s, const std::vector<TWurflisteZeile> &zeilen)
{
    if (s.AktSatzNr >= 1 && s.AktSatzNr <= 4) {
        TErgebnisDef &e = s.AktiverBlock();
        TSatzDef &t = e.Satz[s.AktSatzNr];
        for (const TWurflisteZeile &z : zeilen) {
            const int n = z.wurfnr;
            if (n < 1 || n > 100)
                continue;
            t.Wuerfe.Wurfbild[n] = static_cast<quint16>(z.wurfbild | Wurfbit::Geworfen);
            t.Wuerfe.Wurfstatus[n] = z.wurfstatus;
            ++e.Wurf;
            ++t.Wurf;
            const int holz = HolzAusKegelbild(t.Wuerfe.Wurfbild[n]);
            if (t.Wurf > w.Wurf1) {
                e.Abr = static_cast<quint16>(e.Abr + holz);
                t.Abr = static_cast<quint16>(t.Abr + holz);
            } else {
                e.Volle = static_cast<quint16>(e.Volle + holz);
                t.Volle = static_cast<quint16>(t.Volle + holz);
            }
            if (holz == 0) {
                ++e.Fehler;
                ++t.Fehler;
            }
            e.Total = static_cast<quint16>(e.Volle + e.Abr);
            t.Total = static_cast<quint16>(t.Volle + t.Abr);
            texteErneuern(e);
            texteErneuern(t);
        }
    }
    if (w.Art == TWettkArt::Mannschaftsspiel)
        MannschaftsdifferenzBerechnen(w);
}

void WurflisteWiederherstellen(TWettkDef &w, int bahn, TSpielerDef &s)
{
    TWurflistePort *log = EnginePorts().wurfliste;
    if (!log->Vorhanden())
        return;
    WurflisteZaehlen(w, s, log->Lesen(bahn));
}
