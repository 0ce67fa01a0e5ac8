/*
 * Writes a small workbook whose parts are a head, a piece repeated many times and a foot.
 * mappeSchreiben calls teilSchreiben for one part after the other and stops writing parts after
 * the first failure, but closes the archive either way.
 */
#pragma once
// Workbooks that unpack far beyond their size: a styles part of `bytes` bytes, `texte` shared
// texts, one cell of `zeichen` characters. Each part is written as it is packed, never whole.
#include <QByteArray>
#include <QString>
#include <quazip.h>
#include <quazipfile.h>

namespace importbomben {

inline bool teilSchreiben(QuaZip &zip, const char *name, const QByteArray &kopf, const QByteArray &stueck,
                          qint64 wiederholungen, const QByteArray &fuss)
{
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name))))
        return false;
    f.write(kopf);
    QByteArray block;
    // Collects pieces into blocks of about 1 MiB: a piece of one byte gives 1048576 repeats. The
    // inner maximum avoids a division by zero for an empty piece.
    const qint64 jeBlock = std::max<qint64>(1, (1 << 20) / std::max<qsizetype>(1, stueck.size()));
    for (qint64 i = 0; i < jeBlock; ++i)
        block += stueck;
    // Counts repeats, not bytes. For 1500000 single characters one full block is written, then the
    // first 451424 bytes of it.
    for (qint64 rest = wiederholungen; rest > 0; rest -= jeBlock)
        f.write(rest >= jeBlock ? block : block.left(rest * stueck.size()));
    f.write(fuss);
    f.close();
    return f.getZipError() == 0;
}

inline bool mappeSchreiben(const QString &datei, qint64 stilBytes, qint64 texte, qint64 zeichen)
{
    QuaZip zip(datei);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool ok = teilSchreiben(zip, "xl/workbook.xml", "<workbook><sheets><sheet name=\"Liste\" sheetId=\"1\"/></sheets>", {},
                            0, "</workbook>");
    const QByteArray stil("<cellStyle name=\"Standard Standard Standard Standard Standard Standard\"/>");
    // The extra repeat makes up for the rounding: with a piece of 73 bytes, 1000 bytes need 14
    // repeats, which give 1022.
    ok = ok && teilSchreiben(zip, "xl/styles.xml", "<styleSheet><cellStyles>", stil, stilBytes / stil.size() + 1,
                             "</cellStyles></styleSheet>");
    ok = ok && teilSchreiben(zip, "xl/sharedStrings.xml", "<sst>", "<si><t>x</t></si>", texte, "</sst>");
    ok = ok && teilSchreiben(zip, "xl/worksheets/sheet1.xml",
                             "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>", "a", zeichen,
                             "</t></is></c></row></sheetData></worksheet>");
    zip.close();
    // Asked again after closing, since the archive's directory is written only then.
    return ok && zip.getZipError() == 0;
}

} // namespace importbomben
