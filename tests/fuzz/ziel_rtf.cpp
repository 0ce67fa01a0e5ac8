// The rich-text reader of the text pages and the display program: any bytes as RTF.
#include "fuzzziel.h"

#include "platform/rtf/rtfleser.h"

#include <QBuffer>
#include <QImage>
#include <QTextDocument>

// Parses each input into a new document, so nothing carries over between runs. Damaged RTF may be
// refused, but then a message has to come with it.
FUZZ_ZIEL(rtf)
{
    const QByteArray rtf(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    QTextDocument d;
    const RtfErgebnis e = RtfLesen(rtf, d);
    FUZZ_PRUEFEN(e.ok || !e.fehler.isEmpty());
    FUZZ_PRUEFEN(e.bilder >= 0 && e.bilderUebersprungen >= 0);
    return 0;
}

FUZZ_SAAT(rtf)
{
    SaatSchreiben(ordner, QStringLiteral("text.rtf"),
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\froman Times New Roman;}}"
                  "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                  "{\\*\\generator Schreibprogramm;}"
                  "\\pard\\qc\\f0\\fs48\\b Vereinsfest\\b0\\par\n"
                  "\\pard\\qr\\f1\\fs24\\i kursiv\\i0 und \\ul unterstrichen\\ulnone  \\cf1 rot\\cf0 , \\'c4rger \\u8364? Ende\\par\n"
                  "{\\fs20 Gruppe}\\line zweite Zeile\\tab Tab\\li720\\fi-360\\ri100 Einzug\\par}");
    // A tiny picture is encoded as PNG in memory and then written as hex digits, the form in which
    // RTF carries picture data outside \bin.
    QImage b(8, 4, QImage::Format_RGB32);
    b.fill(Qt::green);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    b.save(&puffer, "PNG");
    SaatSchreiben(ordner, QStringLiteral("bild.rtf"),
                  "{\\rtf1 Logo: {\\*\\shppict{\\pict\\pngblip\\picwgoal1200\\pichgoal600 " + png.toHex()
                      + "}}{\\nonshppict{\\pict\\wmetafile8 0102}}{\\pict\\emfblip 0a0b} Ende\\par}");
    // Ends inside two open groups and after one of the two hex digits that \' needs.
    SaatSchreiben(ordner, QStringLiteral("kaputt.rtf"), "{\\rtf1 {\\b offen \\'4");
    // \bin announces a count of raw bytes: here one is negative and one, 99999, is far more than
    // the file still holds.
    SaatSchreiben(ordner, QStringLiteral("bin.rtf"), "{\\rtf1 {\\pict\\bin-5 x}{\\pict\\bin99999 x} y}");
}
