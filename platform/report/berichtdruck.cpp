#include "platform/report/berichtdruck.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

BerichtAusgabeFunktion &ausgabe()
{
    static BerichtAusgabeFunktion f;
    return f;
}

class TZeichner {
public:
    TZeichner(QPainter &p, double dpi) : m_p(p), m_f(dpi / 25.4) {}

    QRectF px(const QRectF &mm, double oben) const
    {
        return QRectF(mm.x() * m_f, (mm.y() + oben) * m_f, mm.width() * m_f, mm.height() * m_f);
    }

    void band(const TBerichtProjekt &pr, const TBerichtBand &b, double oben, const QMap<QString, QString> &felder,
              const QMap<QString, QString> &variablen, int seite)
    {
        for (const TBerichtObjekt &o : b.Objekte) {
            QRectF r = o.Lage.translated(pr.Rand, 0);
            const QRectF z = px(r, oben);
            switch (o.Art) {
            case TBerichtObjektArt::Text:
            case TBerichtObjektArt::Feld: {
                const QString text = o.Art == TBerichtObjektArt::Feld
                                         ? BerichtTextFuellen(QLatin1Char('[') + o.Inhalt + QLatin1Char(']'), felder, variablen, seite)
                                         : BerichtTextFuellen(o.Inhalt, felder, variablen, seite);
                QFont f(QStringLiteral("Sans Serif"));
                f.setPointSizeF(o.Schriftgroesse);
                f.setBold(o.Fett);
                m_p.setFont(f);
                const int ausr = o.Ausrichtung == 1 ? Qt::AlignHCenter : o.Ausrichtung == 2 ? Qt::AlignRight : Qt::AlignLeft;
                m_p.drawText(z, ausr | Qt::AlignVCenter | Qt::TextWordWrap, text);
                break;
            }
            case TBerichtObjektArt::Linie:
                m_p.setPen(QPen(Qt::black, std::max(1.0, 0.3 * m_f)));
                m_p.drawLine(z.topLeft(), z.bottomRight());
                break;
            case TBerichtObjektArt::Rahmen:
                m_p.setPen(QPen(Qt::black, std::max(1.0, 0.3 * m_f)));
                m_p.drawRect(z);
                break;
            case TBerichtObjektArt::Bild: {
                const QString datei = BerichtTextFuellen(o.Inhalt, felder, variablen, seite);
                QImage bild;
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

} // namespace

QString BerichtTextFuellen(const QString &text, const QMap<QString, QString> &felder,
                           const QMap<QString, QString> &variablen, int seite)
{
    static const QRegularExpression ref(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    QString aus;
    qsizetype pos = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        aus += text.mid(pos, m.capturedStart() - pos);
        const QString name = m.captured(1);
        if (felder.contains(name))
            aus += felder.value(name);
        else if (variablen.contains(name))
            aus += variablen.value(name);
        else if (name == QLatin1String("Seite"))
            aus += QString::number(seite);
        else
            aus += m.captured(0);
        pos = m.capturedEnd();
    }
    return aus + text.mid(pos);
}

int BerichtZeichnen(const TBerichtProjekt &projekt, const TBerichtWerte &werte, QPagedPaintDevice &geraet)
{
    geraet.setPageLayout(QPageLayout(QPageSize(QSizeF(projekt.Breite, projekt.Hoehe), QPageSize::Millimeter),
                                     projekt.Breite > projekt.Hoehe ? QPageLayout::Landscape : QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    if (auto *d = dynamic_cast<QPrinter *>(&geraet))
        d->setFullPage(true);
    QPainter p;
    if (!p.begin(&geraet))
        return 0;
    TZeichner z(p, geraet.logicalDpiY());
    const TBerichtBand *kopf = projekt.Band(TBandArt::Kopf);
    const TBerichtBand *daten = projekt.Projektart == ProjektListe ? projekt.Band(TBandArt::Daten) : nullptr;
    const TBerichtBand *fuss = projekt.Band(TBandArt::Fuss);
    const double oben = projekt.Rand, unten = projekt.Hoehe - projekt.Rand;
    const double kopfH = kopf ? kopf->Hoehe : 0, fussH = fuss ? fuss->Hoehe : 0;
    const QMap<QString, QString> keine;
    int seite = 0;
    qsizetype zeile = 0;
    const qsizetype zeilen = daten ? werte.Zeilen.size() : 0;
    do {
        if (seite > 0)
            geraet.newPage();
        ++seite;
        double y = oben;
        if (kopf) {
            z.band(projekt, *kopf, y, keine, werte.Variablen, seite);
            y += kopfH;
        }
        const double ende = unten - fussH;
        // a data band taller than the room left still takes one row per page, so the print ends
        bool erste = true;
        while (zeile < zeilen && (erste || y + daten->Hoehe <= ende + 1e-6)) {
            z.band(projekt, *daten, y, werte.Zeilen[zeile], werte.Variablen, seite);
            y += std::max(0.1, daten->Hoehe);
            ++zeile;
            erste = false;
        }
        if (fuss)
            z.band(projekt, *fuss, ende, keine, werte.Variablen, seite);
    } while (zeile < zeilen);
    p.end();
    return seite;
}

void BerichtAusgabeSetzen(BerichtAusgabeFunktion f) { ausgabe() = std::move(f); }

bool BerichtDrucken(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                    QWidget *eltern, const QString &druckername, int kopien)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(titel);
    if (ausgabe()) {
        if (!ausgabe()(drucker, false))
            return false;
    } else if (!druckername.isEmpty()) {
        if (!QPrinterInfo::printerInfo(druckername).isNull())
            drucker.setPrinterName(druckername);
    } else {
        QPrintDialog d(&drucker, eltern);
        d.setWindowTitle(titel);
        if (d.exec() != QDialog::Accepted)
            return false;
    }
    if (kopien > 1)
        drucker.setCopyCount(kopien);
    return BerichtZeichnen(projekt, werte, drucker) > 0;
}

bool BerichtVorschau(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                     QWidget *eltern)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setDocName(titel);
    if (ausgabe())
        return ausgabe()(drucker, true) && BerichtZeichnen(projekt, werte, drucker) > 0;
    QPrintPreviewDialog d(&drucker, eltern);
    d.setWindowTitle(titel);
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d,
                     [&](QPrinter *pr) { BerichtZeichnen(projekt, werte, *pr); });
    d.exec();
    return true;
}
