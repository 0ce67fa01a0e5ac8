// The data import of an .xlsx workbook: any bytes as the file, read into the import's table
// and imported into a slot.
#include "fuzzziel.h"

#include "import_hilfe.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <quazip.h>
#include <quazipfile.h>

// Puts the bytes into a scratch file, because XlsxLesen takes a path, and checks both outcomes. A
// table that was read goes through TabelleImportieren; a refused workbook must leave a message and
// no rows. Refusal is a normal result and still returns 0.
FUZZ_ZIEL(import_xlsx)
{
    const QString datei = QDir(FuzzOrdner()).filePath(QStringLiteral("fuzz.xlsx"));
    {
        // The inner block closes the file, and so flushes it, before XlsxLesen opens it by name.
        // Truncate matters because every input reuses the name: a shorter one would otherwise keep
        // the tail of the last.
        QFile f(datei);
        FUZZ_PRUEFEN(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char *>(daten), static_cast<qint64>(groesse));
    }
    TImportTabelle t;
    QString fehler;
    // The last byte's low bit picks the first row imported: odd gives row 1, even or an empty
    // input row 2.
    if (XlsxLesen(datei, t, fehler))
        TabelleImportieren(t, groesse ? daten[groesse - 1] : 0);
    else
        FUZZ_PRUEFEN(!fehler.isEmpty() && t.Zeilen.isEmpty());
    return 0;
}

namespace {

// A workbook of the given parts.
QByteArray mappe(const QList<std::pair<QString, QByteArray>> &teile)
{
    QByteArray bytes;
    QBuffer puffer(&bytes);
    QuaZip zip(&puffer);
    if (!zip.open(QuaZip::mdCreate))
        return {};
    // A zip takes one open entry at a time, so each part is closed before the next is opened.
    for (const auto &[name, inhalt] : teile) {
        QuaZipFile f(&zip);
        if (f.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
            f.write(inhalt);
            f.close();
        }
    }
    // Closing writes the zip's central directory into the buffer; bytes returned before that would
    // not be a readable archive.
    zip.close();
    return bytes;
}

} // namespace

// In the first workbook the sheet is found through rId7, and shared string 1 is split into two
// runs that join to "Müller". Row 2 is absent, and the last row and some cells carry no reference,
// so their position must come from their order.
FUZZ_SAAT(import_xlsx)
{
    // as the import tests build them
    SaatSchreiben(ordner, QStringLiteral("liste.xlsx"),
                  mappe({{QStringLiteral("xl/workbook.xml"),
                          "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                          "<sheets><sheet name=\"Liste\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"},
                         {QStringLiteral("xl/_rels/workbook.xml.rels"),
                          "<Relationships><Relationship Id=\"rId7\" Target=\"worksheets/blatt.xml\"/></Relationships>"},
                         {QStringLiteral("xl/sharedStrings.xml"),
                          "<sst><si><t>Name</t></si><si><r><t>Mül</t></r><r><t>ler</t></r></si><si><t>Mannschaft</t></si></sst>"},
                         {QStringLiteral("xl/worksheets/blatt.xml"),
                          "<worksheet><sheetData>"
                          "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>2</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>Volle</t></is></c></row>"
                          "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c><c r=\"B3\"><v>2.5</v></c><c r=\"C3\"><v>412</v></c><c t=\"b\"><v>1</v></c></row>"
                          "<row><c><v>7</v></c></row>"
                          "</sheetData></worksheet>"}}));
    // The sparse counterpart: no relationships, no shared strings and a sheet entry without an id,
    // with all cell text inline.
    SaatSchreiben(ordner, QStringLiteral("spiel.xlsx"),
                  mappe({{QStringLiteral("xl/workbook.xml"), "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"},
                         {QStringLiteral("xl/worksheets/sheet1.xml"),
                          "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Heimmannschaft</t></is></c>"
                          "<c r=\"B1\" t=\"inlineStr\"><is><t>SKC</t></is></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\">"
                          "<is><t>Spieler 3</t></is></c><c r=\"B2\" t=\"inlineStr\"><is><t>Meier</t></is></c></row></sheetData></worksheet>"}}));
}
