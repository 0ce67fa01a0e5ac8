/*
 * Plans a report project's pages and paints them on a printer, a PDF or images. planen() first
 * decides which band goes on which page, in mm; TZeichner then paints each planned band, scaling
 * mm to device dots. Because planning is finished before painting starts, the total page count is
 * known on page one, where "[Seiten]" may already need it. A plan holds pointers into the project
 * and indices into the record list, so neither may change until the painting is done. Printing and
 * preview go through the installed output function if there is one, otherwise through the system
 * dialogs.
 */
#include "platform/report/berichtdruck.h"
#include "foundation/dateischreiben.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QBuffer>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {

// The output function sits in a static that is created on first use. While it is empty, printing
// and preview use the system dialogs.
BerichtAusgabeFunktion &ausgabe()
{
    static BerichtAusgabeFunktion f;
    return f;
}

// One band put on a page: its top left (mm from the page's corner), the record, the row (-1
// for none) and the group sums of a group foot.
struct TTeil {
    // Points into the project's Baender, so the project must outlive the plan.
    const TBerichtBand *Band = nullptr;
    QPointF Ort;
    // Index into the list that Saetze() returns; drawing must use the same list as planning.
    int Satz = 0;
    int Zeile = -1;
    TBerichtFelder Summen;
};
using TSeite = QList<TTeil>;

// Height 0 alone does not make a band empty: objects on it are still printed.
bool leer(const TBerichtBand *b) { return !b || (b->Hoehe <= 0 && b->Objekte.isEmpty()); }

// Takes a decimal comma as well as a point: "2,5" gives 2.5. A value with both, such as
// "1.234,50", becomes "1.234.50" and is no number.
std::optional<double> zahlWert(const QString &text)
{
    bool ok = false;
    const double v = QString(text).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The sums of every field whose values in rows von..bis are all numbers.
TBerichtFelder summen(const QList<TBerichtFelder> &zeilen, int von, int bis)
{
    QMap<QString, double> s;
    QSet<QString> keine;
    for (int r = von; r <= bis; ++r)
        for (auto it = zeilen[r].cbegin(); it != zeilen[r].cend(); ++it) {
            // A blank value is neither number nor text, so an empty cell does not cost the field
            // its sum.
            if (it.value().trimmed().isEmpty())
                continue;
            const auto v = zahlWert(it.value());
            if (v)
                s[it.key()] += *v;
            else
                keine.insert(it.key());
        }
    // One text value in the group drops the field's sum altogether, and its reference then stays
    // on the page as written. Twelve significant digits hide binary rounding, so 0.1 + 0.2 prints
    // as 0.3.
    TBerichtFelder aus;
    for (auto it = s.cbegin(); it != s.cend(); ++it)
        if (!keine.contains(it.key()))
            aus.insert(BerichtSummenname(it.key()), QString::number(it.value(), 'g', 12));
    return aus;
}

// Fills pages from the top margin downwards: y is the top of the next band, and a band that no
// longer fits closes the page and opens another. Each record starts afresh and yields at least one
// page, even without rows.
QList<TSeite> listePlanen(const TBerichtProjekt &p, const QList<TBerichtDatensatz> &saetze)
{
    QList<TSeite> seiten;
    const TBerichtBand *kopf = p.Band(TBandArt::Kopf), *daten = p.Band(TBandArt::Daten), *fuss = p.Band(TBandArt::Fuss);
    const TBerichtBand *gkopf = p.Band(TBandArt::Gruppenkopf), *gfuss = p.Band(TBandArt::Gruppenfuss);
    // An empty group band is treated as missing, so it takes no room and its field does not group
    // the rows.
    if (leer(gkopf))
        gkopf = nullptr;
    if (leer(gfuss))
        gfuss = nullptr;
    // The group head's field decides; the foot's field counts only when there is no head or the
    // head names none.
    const QString gruppe = gkopf && !gkopf->Feld.isEmpty() ? gkopf->Feld : gfuss ? gfuss->Feld : QString();
    // Lower limit for the flowing bands and at the same time the top of the foot. A page 297 high
    // with a lower margin of 10 and a foot of 10 gives 277.
    const double ende = p.Hoehe - p.RandUnten - (fuss ? fuss->Hoehe : 0);
    for (int s = 0; s < saetze.size(); ++s) {
        const QList<TBerichtFelder> &zeilen = saetze[s].Zeilen;
        TSeite seite;
        double y = 0;
        bool ohneZeile = true;
        // Throws away the page being built, so abschliessen() has to run first when that page is
        // to be kept.
        const auto neueSeite = [&] {
            seite.clear();
            y = p.RandOben;
            if (kopf) {
                seite.append({kopf, {p.RandLinks, y}, s, -1, {}});
                y += kopf->Hoehe;
            }
            ohneZeile = true;
        };
        const auto abschliessen = [&] {
            if (fuss)
                seite.append({fuss, {p.RandLinks, ende}, s, -1, {}});
            seiten.append(seite);
        };
        // a band taller than the room left still takes a page of its own, so the print ends
        const auto setzen = [&](const TBerichtBand *b, int zeile, TBerichtFelder summe = {}) {
            // ohneZeile is true while the page holds nothing but its head; breaking then would
            // repeat for ever with a band that is too tall. The 1e-6 absorbs rounding in the added
            // heights, so a band that fits exactly stays on the page.
            if (!ohneZeile && y + b->Hoehe > ende + 1e-6) {
                abschliessen();
                neueSeite();
            }
            seite.append({b, {p.RandLinks, y}, s, zeile, summe});
            // A band of height 0 still moves y on by 0.1 mm, so even such rows reach the end of
            // the page at some point.
            y += std::max(0.1, b->Hoehe);
            ohneZeile = false;
        };
        neueSeite();
        int gruppeAb = 0;
        for (int r = 0; daten && r < zeilen.size(); ++r) {
            // A group is a run of neighbouring rows with the same value, so the rows must come
            // sorted by the field: A, A, B, A makes three groups.
            const bool neu = r == 0 || zeilen[r].value(gruppe) != zeilen[r - 1].value(gruppe);
            if (neu)
                gruppeAb = r;
            if (gkopf && !gruppe.isEmpty() && neu)
                setzen(gkopf, r);
            setzen(daten, r);
            const bool letzte = r + 1 == zeilen.size() || zeilen[r + 1].value(gruppe) != zeilen[r].value(gruppe);
            // The sums run from the group's first row, even when the group began on an earlier
            // page. The foot also gets the last row, so it can print that row's fields beside the
            // sums.
            if (gfuss && !gruppe.isEmpty() && letzte)
                setzen(gfuss, r, summen(zeilen, gruppeAb, r));
        }
        // The last page is still open here; without rows it holds just head and foot.
        abschliessen();
    }
    return seiten;
}

QList<TSeite> planen(const TBerichtProjekt &p, const TBerichtWerte &werte)
{
    const QList<TBerichtDatensatz> saetze = werte.Saetze();
    if (p.Projektart == ProjektListe)
        return listePlanen(p, saetze);
    QList<TSeite> seiten;
    const TBerichtBand *kopf = p.Band(TBandArt::Kopf), *fuss = p.Band(TBandArt::Fuss);
    const int jeSeite = p.EtikettenJeSeite();
    for (int s = 0; s < saetze.size(); ++s) {
        // A new sheet starts whenever the last one is full: with 24 labels a sheet, records 0 to
        // 23 share the first and record 24 opens the second. For cards jeSeite is 1, so each
        // record opens a page.
        if (s % jeSeite == 0)
            seiten.append(TSeite());
        if (p.Projektart == ProjektLabel) {
            // A label is drawn from the head band alone, moved to its cell on the sheet.
            if (kopf)
                seiten.last().append({kopf, p.EtikettLage(s), s, -1, {}});
            continue;
        }
        // a card: one page per record
        if (kopf)
            seiten.last().append({kopf, {p.RandLinks, p.RandOben}, s, -1, {}});
        if (fuss)
            seiten.last().append({fuss, {p.RandLinks, p.Hoehe - p.RandUnten - fuss->Hoehe}, s, -1, {}});
    }
    return seiten;
}

// Paints one planned band at a time. m_f is the number of dots per mm, for example 300 / 25.4 =
// 11.8 at 300 dpi. The painter is only referenced and must stay active while teil() is called.
class TZeichner {
public:
    TZeichner(QPainter &p, double dpi) : m_p(p), m_f(dpi / 25.4) {}

    void teil(const TBerichtProjekt &pr, const QList<TBerichtDatensatz> &saetze, const TTeil &t, int seite, int seiten)
    {
        const TBerichtDatensatz &satz = saetze[t.Satz];
        // A copy, because the group sums are added to it. Bands without a row get an empty map, so
        // their references fall through to the record's variables.
        TBerichtFelder felder = t.Zeile >= 0 && t.Zeile < satz.Zeilen.size() ? satz.Zeilen[t.Zeile] : TBerichtFelder();
        for (auto it = t.Summen.cbegin(); it != t.Summen.cend(); ++it)
            felder.insert(it.key(), it.value());
        for (const TBerichtObjekt &o : t.Band->Objekte) {
            // Objects are placed relative to their band; t.Ort moves them to their place on the
            // page.
            const QRectF mm = o.Lage.translated(t.Ort);
            const QRectF z(mm.x() * m_f, mm.y() * m_f, mm.width() * m_f, mm.height() * m_f);
            const auto fuellen = [&](const QString &text) {
                return BerichtTextFuellen(text, felder, satz.Variablen, seite, seiten);
            };
            switch (o.Art) {
            case TBerichtObjektArt::Text:
            case TBerichtObjektArt::Feld: {
                // A field holds the bare name; the brackets turn it into a reference, so fields
                // and texts are filled the same way and an unknown name shows as "[Name]".
                const QString text = fuellen(o.Art == TBerichtObjektArt::Feld ? QLatin1Char('[') + o.Inhalt + QLatin1Char(']')
                                                                              : o.Inhalt);
                QFont f(o.Schriftart.isEmpty() ? pr.Schriftart : o.Schriftart);
                f.setPointSizeF(o.Schriftgroesse);
                f.setBold(o.Fett);
                m_p.setFont(f);
                const int ausr = o.Ausrichtung == 1 ? Qt::AlignHCenter : o.Ausrichtung == 2 ? Qt::AlignRight : Qt::AlignLeft;
                m_p.setPen(Qt::black);
                m_p.drawText(z, ausr | Qt::AlignVCenter | Qt::TextWordWrap, text);
                break;
            }
            case TBerichtObjektArt::Linie:
                // Lines are 0.3 mm wide but at least one dot: at 72 dpi 0.3 mm would be only 0.85
                // dots.
                m_p.setPen(QPen(Qt::black, std::max(1.0, 0.3 * m_f)));
                // The line is the diagonal of its rectangle, so height 0 makes it horizontal and
                // width 0 vertical.
                m_p.drawLine(z.topLeft(), z.bottomRight());
                break;
            case TBerichtObjektArt::Rahmen:
                m_p.setPen(QPen(Qt::black, std::max(1.0, 0.3 * m_f)));
                m_p.drawRect(z);
                break;
            case TBerichtObjektArt::Bild: {
                const QString datei = fuellen(o.Inhalt);
                QImage bild;
                // A picture that is missing or cannot be read leaves its place blank and the print
                // goes on. One that loads is stretched to the rectangle, whatever its proportions.
                if (!datei.isEmpty() && QFileInfo(datei).isFile() && bild.load(datei))
                    m_p.drawImage(z, bild);
                break;
            }
            }
        }
    }

private:
    QPainter &m_p;
    double m_f;
};

// Without margins, because planen() already adds them to each band's position; set on the device
// too, they would count twice.
QPageLayout seitenlayout(const TBerichtProjekt &p) { return BerichtSeite(p, false); }

} // namespace

QPageLayout BerichtSeite(const TBerichtProjekt &p, bool mitRaendern)
{
    // the page size is given as portrait; the orientation turns it
    const QSizeF hoch(std::min(p.Breite, p.Hoehe), std::max(p.Breite, p.Hoehe));
    // The empty margins at the end of the layout below are the minimum margins, so no project
    // margin is too small for it.
    const QMarginsF raender = mitRaendern ? QMarginsF(p.RandLinks, p.RandOben, p.RandRechts, p.RandUnten) : QMarginsF();
    return QPageLayout(QPageSize(hoch, QPageSize::Millimeter), p.Querformat() ? QPageLayout::Landscape : QPageLayout::Portrait,
                       raender, QPageLayout::Millimeter, QMarginsF());
}

QList<TBerichtDatensatz> TBerichtWerte::Saetze() const
{
    // Gives at least one record in every case, so a plan has at least one page and a result of 0
    // from BerichtZeichnen can only mean that painting did not start.
    return Datensaetze.isEmpty() ? QList<TBerichtDatensatz>{{Variablen, Zeilen}} : Datensaetze;
}

QString BerichtTextFuellen(const QString &text, const TBerichtFelder &felder, const TBerichtFelder &variablen,
                           int seite, int seiten)
{
    // A name may not contain brackets itself, so in "[[A]]" only the inner "[A]" is replaced and
    // the outer pair stays.
    static const QRegularExpression ref(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    QString aus;
    qsizetype pos = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        aus += text.mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1);
        // Tests for the key and not for a value, so a known but empty field prints nothing instead
        // of its name. A field or variable called "Seite" hides the page number.
        if (felder.contains(name))
            aus += felder.value(name);
        else if (variablen.contains(name))
            aus += variablen.value(name);
        else if (name == QLatin1String("Seite"))
            aus += QString::number(seite);
        else if (name == QLatin1String("Seiten") && seiten > 0)
            aus += QString::number(seiten);
        else
            aus += m.captured(0);
        pos = m.capturedEnd();
    }
    return aus + text.mid(pos);
}

int BerichtSeitenzahl(const TBerichtProjekt &projekt, const TBerichtWerte &werte)
{
    return static_cast<int>(planen(projekt, werte).size());
}

int BerichtZeichnen(const TBerichtProjekt &projekt, const TBerichtWerte &werte, QPagedPaintDevice &geraet)
{
    // The page has to be set before the painter begins, or the first page would still have the
    // device's old size.
    geraet.setPageLayout(seitenlayout(projekt));
    // Full page puts the origin at the paper's corner, from where the plan measures, instead of at
    // the printable area.
    if (auto *d = dynamic_cast<QPrinter *>(&geraet))
        d->setFullPage(true);
    const QList<TSeite> seiten = planen(projekt, werte);
    const QList<TBerichtDatensatz> saetze = werte.Saetze();
    QPainter p;
    if (!p.begin(&geraet))
        return 0;
    TZeichner z(p, geraet.logicalDpiY());
    for (int i = 0; i < seiten.size(); ++i) {
        // begin() has already opened the first page, so a new one is needed only before the later
        // ones.
        if (i > 0)
            geraet.newPage();
        for (const TTeil &t : seiten[i])
            z.teil(projekt, saetze, t, i + 1, static_cast<int>(seiten.size()));
    }
    p.end();
    return static_cast<int>(seiten.size());
}

QList<QImage> BerichtBilder(const TBerichtProjekt &projekt, const TBerichtWerte &werte, int dpi)
{
    const QList<TSeite> seiten = planen(projekt, werte);
    const QList<TBerichtDatensatz> saetze = werte.Saetze();
    const double f = dpi / 25.4;
    QList<QImage> bilder;
    for (int i = 0; i < seiten.size(); ++i) {
        // An A4 page of 210 x 297 mm at 150 dpi gives 1240 x 1754 pixels.
        QImage bild(std::max(1, qRound(projekt.Breite * f)), std::max(1, qRound(projekt.Hoehe * f)), QImage::Format_RGB32);
        // Font sizes are in points and follow the image's own resolution; without it the text
        // would not match the positions scaled by dpi.
        bild.setDotsPerMeterX(qRound(dpi / 0.0254));
        bild.setDotsPerMeterY(qRound(dpi / 0.0254));
        bild.fill(Qt::white);
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        TZeichner z(p, dpi);
        for (const TTeil &t : seiten[i])
            z.teil(projekt, saetze, t, i + 1, static_cast<int>(seiten.size()));
        p.end();
        bilder.append(bild);
    }
    return bilder;
}

int BerichtPdf(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &datei, const QString &titel,
               QString &fehler)
{
    // drawn into memory and written whole, so a failure keeps the old file
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    int n = 0;
    {
        // The inner block ends the writer before the buffer is read; the buffer, declared first,
        // outlives it.
        QPdfWriter w(&puffer);
        w.setTitle(titel);
        w.setCreator(QStringLiteral("Varnix"));
        w.setResolution(300);
        n = BerichtZeichnen(projekt, werte, w);
    }
    if (n == 0) {
        fehler = QStringLiteral("Die Datei %1 kann nicht geschrieben werden !").arg(datei);
        return 0;
    }
    return DateiSchreiben(datei, puffer.data(), &fehler) ? n : 0;
}

// Passing an empty function brings the system dialogs back.
void BerichtAusgabeSetzen(BerichtAusgabeFunktion f) { ausgabe() = std::move(f); }

TDruckereinstellungen TDruckereinstellungen::Von(const QPrinter &p)
{
    // Filled by position, so the order must match the fields of the struct.
    return {static_cast<int>(p.paperSource()), p.duplex(), p.colorMode(), p.pageOrder(), p.pageLayout()};
}

void TDruckereinstellungen::Anwenden(QPrinter &p) const
{
    // Bin 0 or a number outside the range leaves the printer's own choice. The kept page is not
    // set here: BerichtZeichnen takes the page from the project, so it travels through AufSeite().
    if (Papierschacht > 0 && Papierschacht <= QPrinter::LastPaperSource)
        p.setPaperSource(static_cast<QPrinter::PaperSource>(Papierschacht));
    if (Duplex)
        p.setDuplex(*Duplex);
    if (Farbe)
        p.setColorMode(*Farbe);
    if (Seitenfolge)
        p.setPageOrder(*Seitenfolge);
}

TBerichtProjekt TDruckereinstellungen::AufSeite(const TBerichtProjekt &projekt) const
{
    if (!Seite || !Seite->isValid())
        return projekt;
    TBerichtProjekt p = projekt;
    // fullRect() already has the orientation applied, so width and height can be taken as they
    // are. Bands and objects keep their sizes; only page and margins change.
    const QRectF blatt = Seite->fullRect(QPageLayout::Millimeter);
    const QMarginsF r = Seite->margins(QPageLayout::Millimeter);
    p.Breite = blatt.width();
    p.Hoehe = blatt.height();
    p.RandLinks = r.left();
    p.RandOben = r.top();
    p.RandRechts = r.right();
    p.RandUnten = r.bottom();
    return p;
}

bool BerichtDrucken(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                    QWidget *eltern, const QString &druckername, int kopien, const TDruckereinstellungen &einstellungen)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(titel);
    // a printer chosen by name takes its own defaults: the kept settings go on after it
    if (!ausgabe() && !druckername.isEmpty() && !QPrinterInfo::printerInfo(druckername).isNull())
        drucker.setPrinterName(druckername);
    einstellungen.Anwenden(drucker);
    // An installed output function comes before the printer name and the dialog.
    if (ausgabe()) {
        if (!ausgabe()(drucker, false))
            return false;
    } else if (druckername.isEmpty()) {
        QPrintDialog d(&drucker, eltern);
        d.setWindowTitle(titel);
        if (d.exec() != QDialog::Accepted)
            return false;
    }
    // Set after the dialog, so a number above 1 replaces the one chosen there, while 1 leaves the
    // user's choice alone.
    if (kopien > 1)
        drucker.setCopyCount(kopien);
    return BerichtZeichnen(einstellungen.AufSeite(projekt), werte, drucker) > 0;
}

bool BerichtVorschau(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                     QWidget *eltern, const TDruckereinstellungen &einstellungen)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(titel);
    einstellungen.Anwenden(drucker);
    const TBerichtProjekt seite = einstellungen.AufSeite(projekt);
    if (ausgabe())
        return ausgabe()(drucker, true) && BerichtZeichnen(seite, werte, drucker) > 0;
    QPrintPreviewDialog d(&drucker, eltern);
    d.setWindowTitle(titel);
    // The preview asks again whenever it needs the pages, and each call plans and paints them
    // anew. Capturing locals by reference works because exec() returns only after the dialog is
    // closed.
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d,
                     [&](QPrinter *pr) { BerichtZeichnen(seite, werte, *pr); });
    d.exec();
    return true;
}
