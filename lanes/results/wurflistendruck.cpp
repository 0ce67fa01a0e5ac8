/*
 * Draws the throw list of one player and the throw statistics of one team with a QPainter, and
 * sends them to a printer. The print functions fetch the current competition and hand a drawing
 * callback to one common routine, which sets up the printer, asks for confirmation, and opens and
 * closes the painter around the callback. The drawing functions themselves get just a painter and
 * a page width, and turn layout units into pixels through a small helper. The installed dialog
 * function is shared state and must be set before printing starts.
 */
#include "lanes/results/wurflistendruck.h"

#include "foundation/wurfcodierung.h"
#include "foundation/clock.h"
#include "foundation/records.h"
#include "foundation/state.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The static inside the function is built on first use, so installing a dialog works even during
// the start-up of other static objects.
DruckdialogFunktion &dialogFunktion()
{
    static DruckdialogFunktion f;
    return f;
}

bool druckerWaehlen(QPrinter &drucker)
{
    // Set ahead of both branches, so an installed function and the system dialog start from the
    // same state.
    drucker.setCopyCount(1);
    if (dialogFunktion())
        return dialogFunktion()(drucker);
    QPrintDialog dialog(&drucker);
    return dialog.exec() == QDialog::Accepted;
}

// Text placement in page units.
class TSeite {
public:
    // `einheit` is the number of pixels per layout unit; coordinates passed to the methods are in
    // units.
    TSeite(QPainter &p, int einheit) : m_p(p), m_u(einheit) {}
    void schrift(int punkte, bool fett)
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(punkte);
        f.setBold(fett);
        m_p.setFont(f);
    }
    void text(int x, int y, const QString &t)
    {
        // drawText expects the baseline; adding the ascent of the current font makes y the top
        // edge of the text. The font must therefore be set before the text is placed.
        m_p.drawText(x * m_u, y * m_u + m_p.fontMetrics().ascent(), t);
    }
    void rechts(int x, int y, const QString &t)
    {
        // Here x is the right edge: the text width in pixels is taken off after the scaling, so
        // numbers of different length line up.
        m_p.drawText(x * m_u - m_p.fontMetrics().horizontalAdvance(t), y * m_u + m_p.fontMetrics().ascent(), t);
    }
    void kreis(int x, int y, bool rot)
    {
        m_p.setBrush(rot ? Qt::red : Qt::white);
        m_p.drawEllipse(x * m_u, y * m_u, 3 * m_u, 3 * m_u);
    }
    int u() const { return m_u; }

private:
    QPainter &m_p;
    int m_u;
};

void stiftSetzen(QPainter &p)
{
    // The colour comes from the application palette, so a QApplication has to exist before
    // printing.
    QPen stift(QApplication::palette().color(QPalette::WindowText));
    stift.setWidth(1);
    p.setPen(stift);
}

QString mannschaftsName(const TWettkDef &w, int n)
{
    // `n` is a place in the list, which holds the index of the team record. An invalid place falls
    // back to index 0, and that index is checked again before use.
    const int i = w.Mannschaftsliste.valid(n) ? w.Mannschaftsliste[n] : 0;
    return w.Mannschaften.valid(i) ? w.Mannschaften[i].Name : QString();
}

QString heuteText() { return QStringLiteral("vom   ") + Uhr::heute().toString(QStringLiteral("dd.MM.yy")); }

QString wurfartText(int art)
{
    QString t;
    TrainingswurfartText(art, t);
    return t;
}

QString spielText(const TWettkDef &w)
{
    return QStringLiteral("Spiel: ") + mannschaftsName(w, 1) + QStringLiteral(" - ") + mannschaftsName(w, 2);
}

// Left pin circle corner per pin 1-9 (x, y offsets in units).
constexpr int kreisLage[10][2] = {{0, 0},    {120, 8}, {115, 6}, {125, 6}, {110, 4},
                                  {120, 4},  {130, 4}, {115, 2}, {125, 2}, {120, 0}};

void satzblock(TSeite &s, const TSatzDef &satz, int versatz, int v, int verwarnungen)
{
    const int E = 3 + versatz, V1 = versatz + 28, I = versatz + 32, V2 = versatz + 72;
    const auto &z = satz.Wuerfe.Statistikzaehler;
    auto zahl = [](int n) { return QString::number(n); };
    s.schrift(8, true);
    s.text(E, 26 + v, QStringLiteral("Bahn ") + zahl(satz.Bahn));
    s.schrift(8, false);
    s.text(E, 32 + v, QStringLiteral("Volle:"));
    s.rechts(V1, 32 + v, zahl(satz.Volle));
    s.text(I, 32 + v, QStringLiteral("korrekter Wurf:"));
    s.rechts(V2, 32 + v, zahl(z[1]));
    s.text(I, 36 + v, QStringLiteral("korrekte linke Gasse:"));
    s.rechts(V2, 36 + v, zahl(z[2]));
    s.text(I, 40 + v, QStringLiteral("korrekte rechte Gasse:"));
    s.rechts(V2, 40 + v, zahl(z[3]));
    s.text(E, 44 + v, QStringLiteral("Abräumen:"));
    s.rechts(V1, 44 + v, zahl(satz.Abr));
    s.text(I, 44 + v, QStringLiteral("korrekter Anschub:"));
    s.rechts(V2, 44 + v, zahl(z[4]));
    s.text(E, 48 + v, QStringLiteral("abgeräumt:"));
    s.rechts(V1, 48 + v, zahl(z[6]));
    s.text(I, 48 + v, QStringLiteral("korrekter Wurf:"));
    s.rechts(V2, 48 + v, zahl(z[5]));
    s.text(E, 52 + v, QStringLiteral("Fehler:"));
    s.rechts(V1, 52 + v, zahl(satz.Fehler));
    s.text(I, 52 + v, QStringLiteral("Verwarnungen:"));
    s.rechts(V2, 52 + v, zahl(verwarnungen));
    s.text(E, 56 + v, QStringLiteral("Gesamt:"));
    // A prepared total text takes precedence; the sum of both parts stands in when it is empty.
    s.rechts(V1, 56 + v, satz.TotalText.text().isEmpty() ? zahl(satz.Volle + satz.Abr) : satz.TotalText.text());
}

void seitenkopf(TSeite &s, const TWettkDef &w, bool heim, int seite)
{
    // The font size stays set in the painter, so callers choose their own font again after the
    // header.
    s.schrift(12, true);
    s.text(3, 5, spielText(w));
    s.schrift(10, false);
    if (seite > 0)
        s.text(200, 5, QStringLiteral("Seite ") + QString::number(seite));
    s.text(272, 5, heuteText());
    s.text(3, 12, heim ? QStringLiteral("Heimmannschaft") : QStringLiteral("Gastmannschaft"));
}

bool drucken(const std::function<void(QPainter &, QPrinter &)> &zeichnen)
{
    QPrinter drucker(QPrinter::HighResolution);
    // The layouts count in whole units of the page width (width div 1200 or div 300); at 600 dpi
    // that rounding leaves the right-hand edge texts on the page.
    drucker.setResolution(600);
    drucker.setPageOrientation(QPageLayout::Landscape);
    if (!druckerWaehlen(drucker))
        return false;
    // Set a second time because the dialog may have changed the orientation, and the layouts are
    // made for landscape.
    drucker.setPageOrientation(QPageLayout::Landscape);
    QPainter p;
    // The painter is opened after the dialog, since choices such as the output file must be fixed
    // before painting begins.
    if (!p.begin(&drucker))
        return false;
    // Has to follow begin(), which resets the pen to its default.
    stiftSetzen(p);
    // An exception from the drawing code ends here and is reported to the caller as false.
    try {
        zeichnen(p, drucker);
    } catch (...) {
        p.end();
        return false;
    }
    return p.end();
}

} // namespace

QString WurfEreignisText(quint8 ereignis)
{
    // The position of a letter is its bit number: 0x41 has bits 0 and 6 set and gives "FW"; 0
    // gives an empty text.
    static const char16_t buchstaben[] = u"FNÜVAKWZ";
    QString t;
    for (int b = 0; b < 8; ++b)
        if (ereignis & (1 << b))
            t += QChar(buchstaben[b]);
    return t;
}

void DruckdialogSetzen(DruckdialogFunktion f) { dialogFunktion() = std::move(f); }

void WurflisteZeichnen(QPainter &p, int breite, const TWettkDef &w, const TSpielerDef &sp)
{
    // The division rounds down: 7000 pixels give 5 pixels per unit, so the rightmost column at
    // 1340 units ends at pixel 6700. The lower limit of 1 keeps a narrow page from collapsing all
    // coordinates to 0.
    TSeite s(p, std::max(1, breite / 1200));
    const TErgebnisDef &e = sp.AktiverBlock();
    s.schrift(12, true);
    s.text(12, 12, w.Art == TWettkArt::Einzelwettbewerb ? QStringLiteral("Wettkampf: ") + w.Bezeichnung : spielText(w));
    s.schrift(10, false);
    s.text(1220, 12, heuteText());
    s.text(12, 40, QStringLiteral("Spieler: ") + sp.Vorname + QLatin1Char(' ') + sp.Name);
    s.text(600, 40, QStringLiteral("Ergebnis: ") + QString::number(e.Total) + QStringLiteral(" Holz"));
    for (int d = 1; d <= 4; ++d) {
        const TSatzDef &satz = e.Satz[d];
        if (satz.Bahn == 0)
            continue;
        // Derived from the set number, so a skipped set leaves its column empty and the others
        // keep their place; set 3 starts at 680.
        const int ev = (d - 1) * 340;
        s.schrift(8, true);
        s.text(12 + ev, 64, QStringLiteral("Bahn ") + QString::number(satz.Bahn));
        s.text(12 + ev, 80, QStringLiteral("Wurf"));
        s.text(ev + 56, 80, QStringLiteral("Holz"));
        s.text(ev + 96, 80, QStringLiteral("Wurfbild"));
        s.text(ev + 164, 80, QStringLiteral("Ereignis"));
        s.text(ev + 228, 80, QStringLiteral("Fehler"));
        s.text(ev + 280, 80, QStringLiteral("Gesamt"));
        s.schrift(8, false);
        const TWuerfeDef &wu = satz.Wuerfe;
        // y begins at the heading line, so the sums still land below the headings when no throw
        // has been evaluated.
        int fehler = 0, gesamt = 0, y = 80;
        for (int pos = 1; pos <= 50; ++pos) {
            if (!wu.Ausgewertet[pos])
                continue;
            // The row follows from the throw number, not from a running count: throw 1 is at 104,
            // throw 50 at 888, and an unevaluated throw leaves a gap. After the loop y is the row
            // of the last evaluated throw and places the sums.
            y = 16 * pos + 88;
            s.rechts(ev + 36, y, QString::number(pos));
            s.rechts(ev + 68, y, QString::number(wu.Holz[pos]));
            // Event bit 6, the letter W, suppresses the pin picture. Otherwise pin k is red when
            // bit k-1 is set, so 0x101 marks pins 1 and 9.
            if (!(wu.Ereignis[pos] & 0x40))
                for (int k = 1; k <= 9; ++k)
                    s.kreis(kreisLage[k][0] + ev, y + kreisLage[k][1], wu.Wurfbild[pos] & (1 << (k - 1)));
            s.text(ev + 176, y, WurfEreignisText(wu.Ereignis[pos]));
            if (wu.Fehlwurf[pos])
                ++fehler;
            s.rechts(ev + 260, y, QString::number(fehler));
            // Misses and invalid throws show their pins in the row but add nothing here: 7, a miss
            // with 3, then 5 gives the running totals 7, 7, 12.
            if (!wu.Fehlwurf[pos] && !wu.Ungueltig[pos])
                gesamt += wu.Holz[pos];
            s.rechts(ev + 320, y, QString::number(gesamt));
        }
        s.text(ev + 10, y + 20, wurfartText(w.Wurfwahl1) + QLatin1Char(':'));
        // The sums below the list come from the stored set, not from the running counts above.
        s.rechts(ev + 110, y + 20, QString::number(satz.Volle));
        s.text(ev + 160, y + 20, wurfartText(w.Wurfwahl2) + QLatin1Char(':'));
        s.rechts(ev + 260, y + 20, QString::number(satz.Abr));
        s.text(ev + 10, y + 36, QStringLiteral("Fehler:"));
        s.rechts(ev + 110, y + 36, QString::number(satz.Fehler));
        s.text(ev + 160, y + 36, QStringLiteral("Gesamt:"));
        s.rechts(ev + 260, y + 36, satz.TotalText.text().isEmpty() ? QString::number(satz.Volle + satz.Abr) : satz.TotalText.text());
    }
}

void WurfstatistikZeichnen(QPainter &p, int breite, const TWettkDef &w, bool heim, bool mehrsatz,
                           const std::function<void()> &neueSeite)
{
    // The statistics use a coarser grid than the throw list, about 300 units across the page.
    TSeite s(p, std::max(1, breite / 300));
    const int erster = heim ? 1 : 11, fuenfter = erster + 4;
    if (!mehrsatz)
        seitenkopf(s, w, heim, 0);
    for (int i = erster; i <= erster + 7; ++i) {
        // The list place leads to the player record; an invalid place becomes index 0, which is
        // checked like any other.
        const int idx = w.Spielerliste.valid(i) ? w.Spielerliste[i] : 0;
        if (!w.Spieler.valid(idx) || !w.Spieler[idx].Eingewechselt)
            continue;
        const TSpielerDef &sp = w.Spieler[idx];
        const TErgebnisDef &e = sp.AktiverBlock();
        // Four rows of 48 units; the fifth player starts at the top again, on the next page or in
        // the right half.
        const int v = ((i - erster) % 4) * 48;
        if (mehrsatz) {
            if (i == fuenfter && neueSeite)
                neueSeite();
            if (i == erster || i == fuenfter)
                seitenkopf(s, w, heim, i == erster ? 1 : 2);
        }
        // With two sets per player all eight fit on one page, and the second four move to the
        // right half.
        const int B = !mehrsatz && i >= fuenfter ? 150 : 0;
        s.schrift(10, true);
        s.text(3 + B, 20 + v, QStringLiteral("Spieler: ") + sp.Name);
        s.schrift(8, false);
        for (int j = 1; j <= (mehrsatz ? 4 : 2); ++j) {
            if (e.Satz[j].Bahn == 0)
                continue;
            // Each set block is 75 units wide. The left half or a four-set page uses 0, 75, 150,
            // 225; the right half puts sets 1 and 2 at 150 and 225.
            const int versatz = mehrsatz || B == 0 ? (j - 1) * 75 : (j + 1) * 75;
            satzblock(s, e.Satz[j], versatz, v, sp.StartfolgeNr);
        }
        if (mehrsatz) {
            s.schrift(8, false);
            s.text(3, 60 + v, QStringLiteral("Total:"));
            s.rechts(28, 60 + v, e.TotalText.text().left(5));
        }
    }
}

bool WurflisteDrucken(const TSpielerDef &spieler)
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return false;
    // The width is read inside the callback, after the dialog, so the paper chosen there
    // determines the scale.
    return drucken([&](QPainter &p, QPrinter &d) { WurflisteZeichnen(p, d.pageLayout().paintRectPixels(d.resolution()).width(), *w, spieler); });
}

namespace {
bool statistik(bool heim, bool mehrsatz)
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return false;
    return drucken([&](QPainter &p, QPrinter &d) {
        // The drawing code gets the page change as a callback and so needs no printer of its own.
        WurfstatistikZeichnen(p, d.pageLayout().paintRectPixels(d.resolution()).width(), *w, heim, mehrsatz,
                              [&d] { d.newPage(); });
    });
}
} // namespace

bool WurfstatistikDrucken(bool heim) { return statistik(heim, false); }
bool WurfstatistikMehrsatzDrucken(bool heim) { return statistik(heim, true); }
