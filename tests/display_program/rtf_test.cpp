// The rich-text subset reader of the text pages.
#include "platform/rtf/rtfleser.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

// The character format of the fragment that holds the text.
QTextCharFormat formatVon(const QTextDocument &d, const QString &text)
{
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
    ADD_FAILURE() << "nicht gefunden: " << text.toStdString();
    return {};
}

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
    EXPECT_FALSE(d.toPlainText().contains(QStringLiteral("Schreibprogramm")));
    const QTextCharFormat titel = formatVon(d, QStringLiteral("Vereinsfest"));
    EXPECT_EQ(titel.fontWeight(), QFont::Bold);
    EXPECT_DOUBLE_EQ(titel.fontPointSize(), 24.0);
    EXPECT_EQ(titel.fontFamilies().toStringList().value(0), QStringLiteral("Arial"));
    EXPECT_EQ(blockMit(d, QStringLiteral("Vereinsfest")).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_EQ(blockMit(d, QStringLiteral("kursiv")).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_TRUE(formatVon(d, QStringLiteral("kursiv")).fontItalic());
    EXPECT_EQ(formatVon(d, QStringLiteral("kursiv")).fontFamilies().toStringList().value(0), QStringLiteral("Times New Roman"));
    EXPECT_TRUE(formatVon(d, QStringLiteral("unterstrichen")).fontUnderline());
    EXPECT_FALSE(formatVon(d, QStringLiteral("rot")).fontUnderline());
    EXPECT_EQ(formatVon(d, QStringLiteral("rot")).foreground().color(), QColor(255, 0, 0));
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Ärger € Ende")));
    EXPECT_DOUBLE_EQ(formatVon(d, QStringLiteral("Gruppe")).fontPointSize(), 10.0);
    EXPECT_DOUBLE_EQ(formatVon(d, QStringLiteral("zweite")).fontPointSize(), 12.0);   // group ended
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("zweite Zeile\tTab")));
}

TEST(RtfLeser, BilderUndUngueltigeEingabe)
{
    QImage b(8, 4, QImage::Format_RGB32);
    b.fill(Qt::green);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, "PNG");
    const QByteArray rtf = "{\\rtf1 Logo: {\\*\\shppict{\\pict\\pngblip\\picwgoal1200\\pichgoal600 " + png.toHex()
                           + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}{\\pict\\emfblip 0a0b} Ende\\par}";
    QTextDocument d;
    const RtfErgebnis e = RtfLesen(rtf, d);
    ASSERT_TRUE(e.ok);
    EXPECT_EQ(e.bilder, 1);
    EXPECT_EQ(e.bilderUebersprungen, 1);   // the EMF; the fallback picture is not read at all
    EXPECT_TRUE(d.toPlainText().contains(QStringLiteral("Ende")));

    QTextDocument leer;
    leer.setPlainText(QStringLiteral("alt"));
    const RtfErgebnis kein = RtfLesen("kein rtf", leer);
    EXPECT_FALSE(kein.ok);
    EXPECT_FALSE(kein.fehler.isEmpty());
    EXPECT_TRUE(leer.isEmpty());
    EXPECT_FALSE(RtfDateiLesen(QStringLiteral("/nicht/da.rtf"), leer).ok);
    // unbalanced braces and a cut escape end without a crash
    EXPECT_TRUE(RtfLesen("{\\rtf1 {\\b offen \\'4", leer).ok);
    EXPECT_TRUE(RtfLesen("{\\rtf1 {\\pict\\bin-5 x}{\\pict\\bin99999 x} y}", leer).ok);   // no endless loop
}
