/*
 * Turns a QTextDocument into RTF bytes. sammeln() first walks the text and enters its fonts and
 * colours in two tables, then absatz() writes each block, with a group of its own for each text
 * fragment or picture. Fonts and colours appear in the body as table positions, so entries may be
 * appended but not reordered once a number has been handed out. text() puts the finished tables in
 * front of the body.
 */
#include "platform/rtf/rtfschreiber.h"
#include "foundation/dateischreiben.h"

#include "foundation/cp1252.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVariant>
#include <cmath>

namespace {

// Twips of a length in points (the document's indents are in pixels at 96 dpi).
int twips(qreal pixel) { return static_cast<int>(std::lround(pixel * 15.0)); }

class TSchreiber {
public:
    explicit TSchreiber(const QTextDocument &d) : m_doc(d) {}

    QByteArray text()
    {
        sammeln();
        QByteArray koerper;
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
            absatz(koerper, b);
            // \par separates paragraphs. One after the last block would come back as an extra
            // empty paragraph when the text is read.
            if (b.next().isValid())
                koerper += "\\par\n";
        }
        // The header is put together after the body, because a paragraph's background colour is
        // entered in m_farben only in absatz().
        QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
        for (int i = 0; i < m_schriften.size(); ++i)
            r += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + kodiert(m_schriften[i]) + ";}";
        // The lone semicolon is entry 0, the automatic colour, so the first listed colour has
        // number 1.
        r += "}\n{\\colortbl ;";
        for (const QColor &c : m_farben)
            r += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
                 QByteArray::number(c.blue()) + ";";
        r += "}\n" + koerper + "}\n";
        return r;
    }

private:
    const QTextDocument &m_doc;
    QStringList m_schriften;
    QList<QColor> m_farben;

    // Returns the \f number of a family and appends the family if it is new. An empty name stands
    // for the document's default font.
    int schrift(const QString &name)
    {
        const QString n = name.isEmpty() ? m_doc.defaultFont().family() : name;
        int i = m_schriften.indexOf(n);
        if (i < 0) {
            m_schriften << n;
            i = static_cast<int>(m_schriften.size()) - 1;
        }
        return i;
    }
    // Colour table index from 1 (0 is the automatic colour).
    int farbe(const QColor &c)
    {
        // Colours in other colour models are converted first, and rgb() leaves out transparency,
        // so shades that differ only in alpha share one entry.
        const QColor f = c.toRgb();
        for (int i = 0; i < m_farben.size(); ++i)
            if (m_farben[i].rgb() == f.rgb())
                return i + 1;
        m_farben << f;
        return static_cast<int>(m_farben.size());
    }

    static QString familie(const QTextCharFormat &f)
    {
        const QStringList l = f.fontFamilies().toStringList();
        return l.isEmpty() ? QString() : l.first();
    }

    void sammeln()
    {
        // Entered first so that the default font gets number 0, which \deff0 in the header refers
        // to.
        schrift(m_doc.defaultFont().family());
        for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat f = it.fragment().charFormat();
                schrift(familie(f));
                if (f.hasProperty(QTextFormat::ForegroundBrush))
                    farbe(f.foreground().color());
                if (f.hasProperty(QTextFormat::BackgroundBrush))
                    farbe(f.background().color());
            }
    }

    static QByteArray kodiert(const QString &t)
    {
        QByteArray r;
        for (const QChar c : t) {
            const ushort u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                r += '\\';
                r += static_cast<char>(u);
            } else if (u == '\t') {
                r += "\\tab ";
            } else if (u == QChar::LineSeparator || u == '\n') {
                r += "\\line ";
            } else if (u >= 0x20 && u < 0x80) {
                r += static_cast<char>(u);
            } else {
                const char b = cp1252::encodeChar(c);
                if (b != '?') {
                    r += "\\'" + QByteArray::number(static_cast<unsigned char>(b), 16).rightJustified(2, '0');
                } else {
                    // The number is signed 16-bit, so 0xD83D (55357) is written as -10179.
                    // Characters outside the basic plane go out as two such units.
                    r += "\\u" + QByteArray::number(static_cast<short>(u)) + "?";
                }
            }
        }
        return r;
    }

    // \picw and \pich give the image's own pixels, the goal sizes the displayed ones in twips: 96
    // pixels wide is \picwgoal1440. An image that is missing or cannot be encoded yields nothing.
    QByteArray bild(const QTextImageFormat &f)
    {
        const QVariant v = m_doc.resource(QTextDocument::ImageResource, QUrl(f.name()));
        const QImage img = v.value<QImage>();
        if (img.isNull())
            return {};
        QByteArray png;
        QBuffer puffer(&png);
        puffer.open(QIODevice::WriteOnly);
        if (!img.save(&puffer, "PNG"))
            return {};
        const int w = f.width() > 0 ? static_cast<int>(f.width()) : img.width();
        const int h = f.height() > 0 ? static_cast<int>(f.height()) : img.height();
        QByteArray r = "{\\pict\\pngblip\\picw" + QByteArray::number(img.width()) + "\\pich" +
                       QByteArray::number(img.height()) + "\\picwgoal" + QByteArray::number(twips(w)) +
                       "\\pichgoal" + QByteArray::number(twips(h)) + "\n";
        const QByteArray hex = png.toHex();
        for (int i = 0; i < hex.size(); i += 128)
            r += hex.mid(i, 128) + "\n";
        return r + "}";
    }

    void absatz(QByteArray &r, const QTextBlock &b)
    {
        const QTextBlockFormat bf = b.blockFormat();
        // \pard clears what the previous paragraph set, so only deviations from the defaults need
        // writing; left alignment has no word here.
        r += "\\pard";
        const Qt::Alignment a = bf.alignment() & Qt::AlignHorizontal_Mask;
        if (a & Qt::AlignHCenter)
            r += "\\qc";
        else if (a & Qt::AlignRight)
            r += "\\qr";
        else if (a & Qt::AlignJustify)
            r += "\\qj";
        // Margin and indent level are added up: level 1 with an indentWidth() of 40 and no margin
        // gives 40 pixels, \li600.
        const qreal einzug = bf.leftMargin() + bf.indent() * m_doc.indentWidth();
        if (einzug > 0)
            r += "\\li" + QByteArray::number(twips(einzug));
        // Tested against 0 because a hanging first line has a negative indent.
        if (bf.textIndent() != 0)
            r += "\\fi" + QByteArray::number(twips(bf.textIndent()));
        if (bf.rightMargin() > 0)
            r += "\\ri" + QByteArray::number(twips(bf.rightMargin()));
        if (bf.hasProperty(QTextFormat::BackgroundBrush))
            r += "\\cbpat" + QByteArray::number(farbe(bf.background().color()));
        r += ' ';
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat()) {
                r += bild(f.toImageFormat());
                continue;
            }
            // The braces end the formatting with the fragment, so no words are needed to switch it
            // off.
            QByteArray k = "{\\f" + QByteArray::number(schrift(familie(f)));
            qreal pt = f.fontPointSize();
            if (pt <= 0)
                pt = m_doc.defaultFont().pointSizeF();
            // Half points keep sizes such as 10.5 pt, written as \fs21. A default font set in
            // pixels has no point size, and then \fs is left out.
            if (pt > 0)
                k += "\\fs" + QByteArray::number(static_cast<int>(std::lround(pt * 2)));
            if (f.fontWeight() >= QFont::DemiBold)
                k += "\\b";
            if (f.fontItalic())
                k += "\\i";
            if (f.fontUnderline())
                k += "\\ul";
            if (f.fontStrikeOut())
                k += "\\strike";
            if (f.hasProperty(QTextFormat::ForegroundBrush))
                k += "\\cf" + QByteArray::number(farbe(f.foreground().color()));
            if (f.hasProperty(QTextFormat::BackgroundBrush))
                k += "\\highlight" + QByteArray::number(farbe(f.background().color()));
            // The blank ends the last control word. Without it, \fs24 followed by the text "5"
            // would read as \fs245.
            r += k + ' ' + kodiert(fr.text()) + '}';
        }
    }
};

} // namespace

QByteArray RtfSchreiben(const QTextDocument &dokument) { return TSchreiber(dokument).text(); }

bool RtfDateiSchreiben(const QTextDocument &dokument, const QString &pfad, QString *fehler)
{
    return DateiSchreiben(pfad, RtfSchreiben(dokument), fehler);
}
