// The rich-text subset reader of the text pages.
#include "platform/rtf/rtfleser.h"
#include "platform/rtf/rtfschreiber.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The character format of the fragment that holds the text.
QTextCharFormat formatVon(const QTextDocument &d, const QString &text)
{
    // A fragment is a run of text with one character format. The text searched for must therefore
    // lie wholly inside one run; a phrase that changes format halfway is not found. The first
    // match in document order counts.
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    // ADD_FAILURE is used because FAIL and ASSERT cannot return a value. The test is marked failed
    // and goes on with an empty format.
    ADD_FAILURE() << "nicht gefunden: " << text.toStdString();
    return {};
}

// Unlike formatVon it reports nothing when the text is missing: the caller gets an invalid block
// with empty text and default format, and its own expectations have to notice.
QTextBlock blockMit(const QTextDocument &d, const QString &text)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.text().contains(text))
            return b;
    return {};
}

} // namespace

TEST(RtfLeser, AbsaetzeSchriftenFarbenAusrichtung)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}"
        "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
        "{\\*\\generator Schreibprogramm;}"
        "\\pard\\qc\\f0\\fs48\\b Vereinsfest\\b0\\par\n"
        "\\pard\\qr\\f1\\fs24\\i kursiv\\i0 und \\ul unterstrichen\\ulnone  \\cf1 rot\\cf0 , \\'c4rger \\u8364? Ende\\par\n"
        "{\\fs20 Gruppe}\\line zweite Zeile\\tab Tab\\par}";
    QTextDocument d;
    const RtfErgebnis e = RtfLesen(rtf, d);
    ASSERT_TRUE(e.ok);
    // A group opened with \* may be skipped by a reader that does not know it; its content must
    // not leak into the text.
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("Schreibprogramm")));
    const QTextCharFormat titel = formatVon(d, QStringLiteral("Vereinsfest"));
    EXPECT_EQ(titel.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titel.fontPointSize(), 24.0);
    EXPECT_EQ(titel.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    // The mask drops the vertical and other alignment bits, so only the horizontal part is
    // compared.
    EXPECT_EQ(blockMit(d, QStringLiteral("Vereinsfest")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(blockMit(d, QStringLiteral("kursiv")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(formatVon(d, QStringLiteral("kursiv")).fontItalic());
    EXPECT_EQ(formatVon(d, QStringLiteral("kursiv")).fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(formatVon(d, QStringLiteral("unterstrichen")).fontUnderline());
    EXPECT_FALSE(formatVon(d, QStringLiteral("rot")).fontUnderline());
    EXPECT_EQ(formatVon(d, QStringLiteral("rot")).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Ärger € Ende")));
    // \fs20 is valid inside its braces only. The text behind them returns to the 12 points of
    // \fs24 from the paragraph before, because \par and the end of a group do not reset that size.
    EXPECT_DOUBLE_EQ(formatVon(d, QStringLiteral("Gruppe")).fontPointSize(), 10.0);
    EXPECT_DOUBLE_EQ(formatVon(d, QStringLiteral("zweite")).fontPointSize(), 12.0);   // group ended
    // \line breaks the line inside the paragraph, and the space behind it is only its delimiter,
    // so no blank precedes "zweite".
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("zweite Zeile\tTab")));
}

TEST(RtfLeser, BilderUndUngueltigeEingabe)
{
    QImage b(8, 4, QImage::Format_RGB32);
    b.fill(Qt::green);
    QByteArray png;
    QBuffer puffer(&png);
    // The buffer writes straight into png, which has to be filled before toHex() below turns it
    // into the picture data.
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, "PNG");
    // Three pictures in one text: a PNG inside \shppict, its WMF fallback inside \nonshppict, and
    // a separate EMF. That makes one read and one skipped, since the fallback is counted in
    // neither number.
    const QByteArray rtf = "{\\rtf1 Logo: {\\*\\shppict{\\pict\\pngblip\\picwgoal1200\\pichgoal600 " + png.toHex()
                           + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}{\\pict\\emfblip 0a0b} Ende\\par}";
    QTextDocument d;
    const RtfErgebnis e = RtfLesen(rtf, d);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.bilder, 1);
    EXPECT_EQ(e.bilderUebersprungen, 1);   // the EMF; the fallback picture is not read at all
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Ende")));

    QTextDocument leer;
    // The old text is there to show that a failed read empties the target document instead of
    // leaving the former page in it.
    leer.setPlainText(QStringLiteral("alt"));
    const RtfErgebnis kein = RtfLesen("kein rtf", leer);
    EXPECT_FALSE(kein.ok);
    EXPECT_FALSE(kein.fehler.isEmpty());
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(RtfDateiLesen(QStringLiteral("/nicht/da.rtf"), leer).ok);
    // unbalanced braces and a cut escape end without a crash
    EXPECT_TRUE(RtfLesen("{\\rtf1 {\\b offen \\'4", leer).ok);
    // \bin announces a number of raw bytes. A count of -5 would move the read position backwards,
    // and 99999 points far behind the end of the data; neither may be followed literally.
    EXPECT_TRUE(RtfLesen("{\\rtf1 {\\pict\\bin-5 x}{\\pict\\bin99999 x} y}", leer).ok);   // no endless loop
}

// What the text pages write comes back through the reader with text, sizes, styles, colours,
// alignment and pictures.
TEST(RtfSchreiber, RundreiseUeberDenLeser)
{
    QTextDocument quelle;
    QTextCursor c(&quelle);
    QTextBlockFormat mitte;
    mitte.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(mitte);
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(24);
    f.setFontWeight(QFont::Bold);
    f.setForeground(QColor(255, 0, 0));
    // Braces and the backslash are RTF syntax and need escaping. ü, ß and € exist in Windows-1252,
    // while ő does not and can only survive as a Unicode escape.
    c.insertText(QStringLiteral("Vereinsfest {Kegeln} \\ Grüße € ő"), f);
    QTextBlockFormat links;
    // A fresh block format, so the second paragraph does not carry on the centring of the first.
    links.setLeftMargin(20);
    c.insertBlock(links);
    QTextCharFormat g;
    g.setFontFamilies({QStringLiteral("Times New Roman")});
    g.setFontPointSize(12);
    g.setFontItalic(true);
    g.setFontUnderline(true);
    g.setBackground(QColor(0, 0, 255));
    c.insertText(QStringLiteral("zweite\tZeile"), g);
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(Qt::green);
    // The image format below holds only a name; the pixels are looked up among the document's
    // resources under that same name. The resource must be there before RtfSchreiben runs.
    quelle.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild1")), bild);
    QTextImageFormat bf;
    bf.setName(QStringLiteral("bild1"));
    c.insertImage(bf);

    const QByteArray rtf = RtfSchreiben(quelle);
    ASSERT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    QTextDocument ziel;
    const RtfErgebnis e = RtfLesen(rtf, ziel);
    ASSERT_TRUE(e.ok) << e.fehler.toStdString();
    EXPECT_EQ(e.bilder, 1);
    // Two paragraphs in, two out: the end of the last paragraph must not come back as an
    // additional empty one.
    EXPECT_EQ(ziel.blockCount(), 2);
    const QTextBlock erster = blockMit(ziel, QStringLiteral("Vereinsfest"));
    EXPECT_EQ(erster.text(), QStringLiteral("Vereinsfest {Kegeln} \\ Grüße € ő"));
    EXPECT_EQ(erster.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QTextCharFormat a = formatVon(ziel, QStringLiteral("Vereinsfest"));
    EXPECT_EQ(a.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_EQ(a.fontPointSize(), 24);
    // Any weight from bold upwards will do, because RTF's \b only knows on and off.
    EXPECT_TRUE(a.fontWeight() >= QFont::Bold);
    EXPECT_EQ(a.foreground().color(), QColor(255, 0, 0));
    const QTextCharFormat b = formatVon(ziel, QStringLiteral("zweite"));
    EXPECT_EQ(b.fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(b.fontItalic());
    EXPECT_TRUE(b.fontUnderline());
    EXPECT_EQ(b.background().color(), QColor(0, 0, 255));
    // Compared with contains, as the picture stands in the same block and adds a placeholder
    // character behind the text.
    EXPECT_TRUE(blockMit(ziel, QStringLiteral("zweite")).text().contains(QStringLiteral("zweite\tZeile")));
    // RTF stores measures as whole numbers, so the margin may come back with a small rounding
    // difference.
    EXPECT_NEAR(blockMit(ziel, QStringLiteral("zweite")).blockFormat().leftMargin(), 20, 0.1);
}
