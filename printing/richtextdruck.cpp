// The editor's text templates and its serial-letter print run.
#include "printing/richtext.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "printing/platzhalter.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>

// An unreadable file leaves the editor's text and m_datei as they were.
bool TRichtext::TextvorlageLaden(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        HinweisZeigen(QStringLiteral("Die Datei kann nicht gelesen werden !"), datei);
        return false;
    }
    QString text = cp1252::decode(f.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Editor->setPlainText(text);
    m_datei = datei;
    Editor->document()->setModified(false);
    titelSetzen();
    return true;
}

void TRichtext::VorlageLoesen()
{
    m_datei.clear();
    titelSetzen();
}

// m_bereit is set as the last step, so after a failed preparation SerienbriefDrucken returns false
// at once.
bool TRichtext::SerienbriefVorbereiten(const QString &datei)
{
    SerienbriefBeenden();
    if (datei.isEmpty() || !QFileInfo(datei).isFile() || !DokumentLaden(datei))
        return false;
    // The letter is kept as HTML with its placeholders, because filling them in overwrites them in
    // m_kopie and the next address needs them again.
    m_serienbrief = Editor->toHtml().toUtf8();
    m_kopie = new QTextDocument(this);
    m_kopie->setDefaultFont(Editor->document()->defaultFont());
    m_bereit = true;
    return true;
}

void TRichtext::BriefFelderErsetzen()
{
    if (m_kopie && !m_kopie->isEmpty())
        DokumentBriefFelderErsetzen(*m_kopie, false);
}

// The document is one tall strip with its pages below each other. For seite 2 and a page height of
// 1000, the band from 2000 to 3000 is moved up by 2000. The clip is set after the shift and so is
// in document coordinates.
void TRichtext::seiteDrucken(QPainter &p, QTextDocument &d, int seite, const QRectF &flaeche)
{
    p.save();
    const QRectF ausschnitt(0, seite * flaeche.height(), flaeche.width(), flaeche.height());
    p.translate(0, -ausschnitt.top());
    p.setClipRect(ausschnitt);
    QAbstractTextDocumentLayout::PaintContext ctx;
    ctx.clip = ausschnitt;
    d.documentLayout()->draw(&p, ctx);
    p.restore();
}

bool TRichtext::SerienbriefDrucken(QPrinter &drucker, int kopien, bool sortieren)
{
    if (!m_bereit || !m_kopie)
        return false;
    m_kopie->setHtml(QString::fromUtf8(m_serienbrief));
    BriefFelderErsetzen();
    if (!m_druck) {
        drucker.setDocName(QStringLiteral("Varnix Serienbrief"));
        m_druck = new QPainter;
        if (!m_druck->begin(&drucker)) {
            // The inactive painter is dropped so that a later call tries to open the printer
            // again.
            delete m_druck;
            m_druck = nullptr;
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Drucker kann nicht geöffnet werden !")),
                          drucker.printerName());
            return false;
        }
        m_gedruckt = 0;
    }
    const QRectF flaeche(QPointF(0, 0), drucker.pageRect(QPrinter::DevicePixel).size());
    // The device is set before the page size and the page count, so that the text is laid out at
    // the printer's resolution.
    m_kopie->documentLayout()->setPaintDevice(&drucker);
    m_kopie->setPageSize(flaeche.size());
    const int seiten = std::max(1, m_kopie->pageCount());
    const int n = std::max(1, kopien);
    // collated: the letter n times in a row; else each page n times before the next
    const int aussen = sortieren ? n : seiten, innen = sortieren ? seiten : n;
    // With 2 pages and 3 copies the order is 1 2 1 2 1 2 when sorted, otherwise 1 1 1 2 2 2.
    for (int a = 0; a < aussen; ++a)
        for (int i = 0; i < innen; ++i) {
            // The count runs on across the letters of a job. The first page exists once the
            // painter has begun, so a new one is requested before each later page and no blank
            // sheet trails the job.
            if (m_gedruckt++ > 0)
                drucker.newPage();
            seiteDrucken(*m_druck, *m_kopie, sortieren ? i : a, flaeche);
        }
    return true;
}

void TRichtext::SerienbriefBeenden()
{
    if (m_druck) {
        m_druck->end();
        delete m_druck;
        m_druck = nullptr;
    }
    delete m_kopie;
    m_kopie = nullptr;
    m_serienbrief.clear();
    m_bereit = false;
}
