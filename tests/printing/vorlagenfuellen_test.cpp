/*
 * Fills workbook and text templates with the data of a team game and compares the results cell by
 * cell or byte by byte. Python scripts write most of the input workbooks and read the filled ones,
 * so the code under test is not checked against its own reader. A test describes the sheets as
 * JSON, lets `mappe` create the template, calls VorlageFuellen with a separate target and looks up
 * the lines from `zellen`. The game lives in a global slot that is reset before and after each
 * test.
 */
#include "foundation/records.h"
#include "foundation/state.h"
#include "printing/exportvokabeln.h"
#include "printing/vorlagenfuellen.h"
#include "printing/xlsxvorlage.h"
#include "support/arbeitsmappe.h"
#include "support/scripted_dialogs.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes a workbook with openpyxl: sheet i gets the cells of `zellen[i]` ("A1=text" per entry).
const char *const MappeSchreiben = R"(
import openpyxl, sys, json
wb = openpyxl.Workbook()
wb.remove(wb.active)
for i, zellen in enumerate(json.loads(sys.argv[2])):
    ws = wb.create_sheet('Blatt%d' % (i + 1))
    for z in zellen:
        ref, text = z.split('=', 1)
        ws[ref] = text
wb.save(sys.argv[1])
)";

// Writes a workbook as a spreadsheet program does: every text a shared string, one table for
// all sheets (the same text on two sheets is one entry), "ü" as a character reference.
const char *const MappeGeteilt = R"(
import sys, json, zipfile
blaetter = json.loads(sys.argv[2])
texte = []
def nr(t):
    if t not in texte:
        texte.append(t)
    return texte.index(t)
def esc(t):
    t = t.replace('&', '&amp;').replace('<', '&lt;')
    return ''.join(c if ord(c) < 128 else '&#%d;' % ord(c) for c in t)
ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
rns = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
with zipfile.ZipFile(sys.argv[1], 'w') as z:
    ct = ''.join('<Override PartName="/xl/worksheets/sheet%d.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>' % (i + 1) for i in range(len(blaetter)))
    z.writestr('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>' + ct + '</Types>')
    z.writestr('_rels/.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>')
    z.writestr('xl/workbook.xml', '<?xml version="1.0" encoding="UTF-8"?><workbook %s %s><sheets>%s</sheets></workbook>' % (ns, rns, ''.join('<sheet name="Blatt%d" sheetId="%d" r:id="rId%d"/>' % (i + 1, i + 1, i + 1) for i in range(len(blaetter)))))
    z.writestr('xl/_rels/workbook.xml.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">%s<Relationship Id="rIdS" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>' % ''.join('<Relationship Id="rId%d" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet%d.xml"/>' % (i + 1, i + 1) for i in range(len(blaetter))))
    for i, zellen in enumerate(blaetter):
        c = ''.join('<row r="%s"><c r="%s" t="s"><v>%d</v></c></row>' % (z.split('=', 1)[0][1:], z.split('=', 1)[0], nr(z.split('=', 1)[1])) for z in zellen)
        z.writestr('xl/worksheets/sheet%d.xml' % (i + 1), '<?xml version="1.0" encoding="UTF-8"?><worksheet %s><sheetData>%s</sheetData></worksheet>' % (ns, c))
    z.writestr('xl/sharedStrings.xml', '<?xml version="1.0" encoding="UTF-8"?><sst %s count="%d" uniqueCount="%d">%s</sst>' % (ns, len(texte), len(texte), ''.join('<si><t xml:space="preserve">%s</t></si>' % esc(t) for t in texte)))
)";

// Every sheet's cells as "sheet:ref=value" lines.
const char *const MappeLesen = R"(
import openpyxl, sys
wb = openpyxl.load_workbook(sys.argv[1])
for ws in wb.worksheets:
    for r in ws.iter_rows():
        for c in r:
            if c.value is not None:
                print('%s:%s=%r' % (ws.title, c.coordinate, c.value))
)";

// Sets up a home and a guest team whose values are chosen for the checks: the "&" in the home
// team's name has to be escaped in a workbook's XML, and "ü" and "ä" lie outside ASCII. The
// helpers work in a temporary folder that disappears with the fixture object.
class Vorlagenfuellen : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // A reference into the global competition data, not a copy. What a test writes here would
    // reach the following tests, hence the reset in both SetUp and TearDown.
    TWettkDef &w = WettkDaten(3);

    void SetUp() override
    {
        Zuruecksetzen(w);
        w.Art = TWettkArt::Mannschaftsspiel;
        w.SpielerJeMannschaft = 6;
        w.MannschaftAnzahl = 2;
        // The list counts from 1 and holds team numbers. Position 1 supplies the
        // <Heimmannschaft...> values and position 2 the <Gastmannschaft...> ones.
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("KSV Nord & Co");
        // The total is stored as a number and as a text, and the two must agree for the expected
        // 3012 to be unambiguous.
        w.Mannschaften[1].Total = 3012;
        w.Mannschaften[1].TotalText.setText(QStringLiteral("3012"));
        w.Mannschaften[2].Name = QStringLiteral("SG Süd");
        // With "Damen", <Gruppe.Frauen> becomes "X" and <Gruppe.Herren> a blank, so
        // "<Gruppe.Frauen>|<Gruppe.Herren>" turns into "X| ".
        w.Gruppe = QStringLiteral("Damen");
        w.Mannschaften[1].Mannschaftsfuehrer = QStringLiteral("Anna Kapitän");
    }
    void TearDown() override { Zuruecksetzen(w); }

    // `geteilt`: with one shared-string table, else openpyxl's inline texts.
    QString mappe(const QString &name, const QString &json, bool geteilt = false)
    {
        // `json` is a list of sheets, each a list of "cell=text" entries; the sheets are named
        // Blatt1, Blatt2 and so on in that order. The returned path lies in the temporary folder.
        const QString datei = dir.filePath(name);
        PythonAusfuehren(QString::fromUtf8(geteilt ? MappeGeteilt : MappeSchreiben), {datei, json});
        return datei;
    }
    QStringList zellen(const QString &datei)
    {
        // One line per cell that has a value. The script prints Python's repr, so texts appear in
        // quotes and numbers without, which lets the expectations tell 'X' from 3012.
        return PythonAusfuehren(QString::fromUtf8(MappeLesen), {datei}).split(QLatin1Char('\n'));
    }
};

} // namespace

// Only the first four sheets are filled. <Heimmannschaft.Name> is one shared entry used by sheets
// 1 to 5, so replacing that entry in place would change sheet 5 as well; the filled sheets need
// texts of their own.
TEST_F(Vorlagenfuellen, SechsBlaetterNurVierGefuellt)
{
    // the same text on every sheet is one shared string of the workbook
    const QString vorlage = mappe(QStringLiteral("sechs.xlsx"),
                                  QStringLiteral("[[\"A1=<Heimmannschaft.Name>\", \"B2=Summe <Heimmannschaft.Gesamt> Holz\"],"
                                                 "[\"A1=<Heimmannschaft.Name>\", \"C3=<Heimmannschaft.Gesamt>\"],"
                                                 "[\"A1=<Heimmannschaft.Name>\", \"A2=<Gruppe.Frauen>|<Gruppe.Herren>\", \"A3=<Heimmannschaft.Mannschaftsführer>\"],"
                                                 "[\"A1=<Heimmannschaft.Name>\", \"A2=<Unbekannt>\"],"
                                                 "[\"A1=<Heimmannschaft.Name>\"], [\"A1=<Gastmannschaft.Name>\"]]"),
                                  true);
    // The bytes are taken before filling, so that the comparison at the end reveals any write to
    // the template.
    const QByteArray vorher = [&] { QFile f(vorlage); f.open(QIODevice::ReadOnly); return f.readAll(); }();
    const QString ziel = dir.filePath(QStringLiteral("gefuellt.xlsx"));
    ASSERT_TRUE(VorlageFuellen(w, vorlage, ziel));
    const QStringList z = zellen(ziel);
    // A cell that consists of the placeholder alone becomes a number (C3=3012, no quotes), while
    // one with text around it stays text ('Summe 3012 Holz'). An unknown placeholder stays as
    // written, and sheets 5 and 6 keep theirs.
    for (const char *erwartet : {"Blatt1:A1='KSV Nord & Co'", "Blatt1:B2='Summe 3012 Holz'", "Blatt2:A1='KSV Nord & Co'",
                                 "Blatt2:C3=3012", "Blatt3:A2='X| '", "Blatt3:A3='Anna Kapitän'", "Blatt4:A1='KSV Nord & Co'", "Blatt4:A2='<Unbekannt>'",
                                 "Blatt5:A1='<Heimmannschaft.Name>'", "Blatt6:A1='<Gastmannschaft.Name>'"})
        EXPECT_TRUE(z.contains(QString::fromUtf8(erwartet))) << erwartet << "\n" << z.join('\n').toStdString();
    QFile f(vorlage);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);   // the template stays as it was
}

TEST_F(Vorlagenfuellen, ZellenLesenNachBlattnamen)
{
    const QString datei = mappe(QStringLiteral("import.xlsx"),
                                QStringLiteral("[[\"B4=Heim\", \"C1=12\"], [\"B4=Gast\"]]"));
    TXlsxVorlage m;
    QString fehler;
    ASSERT_TRUE(m.Oeffnen(datei, fehler)) << fehler.toStdString();
    // Sheets are counted from 0, so BlattSuchen can report an unknown name as -1.
    EXPECT_EQ(m.Blattanzahl(), 2);
    EXPECT_EQ(m.Zellentext(0, QStringLiteral("B4")), QStringLiteral("Heim"));
    // The cell reference is given in lower case on purpose: "b4" must find the same cell as "B4".
    EXPECT_EQ(m.Zellentext(m.BlattSuchen(QStringLiteral("Blatt2")), QStringLiteral("b4")), QStringLiteral("Gast"));
    EXPECT_EQ(m.Zellentext(0, QStringLiteral("C1")), QStringLiteral("12"));
    // A cell that does not exist reads as an empty text and is no error.
    EXPECT_EQ(m.Zellentext(0, QStringLiteral("Z9")), QString());
    EXPECT_EQ(m.BlattSuchen(QStringLiteral("Fehlt")), -1);
    // The extension fits but the content is no zip archive. Opening must fail and supply a
    // message, even on an object that already had a workbook open.
    QFile kaputt(dir.filePath(QStringLiteral("kaputt.xlsx")));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    kaputt.write("kein zip");
    kaputt.close();
    EXPECT_FALSE(m.Oeffnen(kaputt.fileName(), fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST_F(Vorlagenfuellen, TextvorlageJedesVorkommenAltesFormatMitHinweis)
{
    const QString vorlage = dir.filePath(QStringLiteral("v.csv"));
    QFile f(vorlage);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The same name occurs twice in one row, so a replacement that stops at the first hit would
    // show. The unknown placeholder and the CR LF line ends have to come through unchanged.
    f.write("<Heimmannschaft.Name>;<Heimmannschaft.Name>;<Gastmannschaft.Name>\r\n<Unbekannt>;<Gruppe.Frauen>\r\n");
    f.close();
    const QString ziel = dir.filePath(QStringLiteral("aus.csv"));
    ASSERT_TRUE(VorlageFuellen(w, vorlage, ziel));
    QFile a(ziel);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(a.readAll()),
              QStringLiteral("KSV Nord & Co;KSV Nord & Co;SG Süd\r\n<Unbekannt>;X\r\n"));

    ScriptedDialogs dialoge;
    const QString alt = dir.filePath(QStringLiteral("alt.xls"));
    // The content does not matter for this case. A template with the old extension is refused with
    // a single message that names ".xls", and no target file may be left behind.
    QFile x(alt);
    ASSERT_TRUE(x.open(QIODevice::WriteOnly));
    x.write("binary");
    x.close();
    EXPECT_FALSE(VorlageFuellen(w, alt, dir.filePath(QStringLiteral("alt_aus.xls"))));
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral(".xls")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("alt_aus.xls"))));
}

TEST_F(Vorlagenfuellen, GanzesVokabularInVierBlaetternUnterEinerSekunde)
{
    QStringList blaetter;
    // Each entry pairs a placeholder with its value for this game, which gives the test both its
    // input and the expected text of the first cell.
    const QList<TPlatzhalterWert> alle = ExportVokabeln(w);
    for (int b = 0; b < 4; ++b) {
        QStringList zellen;
        // Deals the placeholders out to the four sheets in turn, without gaps in column A. Entry 5
        // is reached with b = 1 as 1 + 4 and lands on the second sheet in row 5 / 4 + 1 = 2, cell
        // A2.
        for (qsizetype i = b; i < alle.size(); i += 4)
            zellen << QStringLiteral("\"A%1=%2\"").arg(i / 4 + 1).arg(alle[i].Platzhalter);
        blaetter << QLatin1Char('[') + zellen.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    const QString vorlage = mappe(QStringLiteral("alles.xlsx"), QLatin1Char('[') + blaetter.join(QLatin1Char(',')) + QLatin1Char(']'));
    // Started only after Python has written the template, so the limit of one second covers the
    // filling alone.
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(VorlageFuellen(w, vorlage, dir.filePath(QStringLiteral("alles_aus.xlsx"))));
    EXPECT_LT(t.elapsed(), 1000);
    std::printf("%lld Platzhalter in 4 Blaettern: %lld ms\n", static_cast<long long>(alle.size()),
                static_cast<long long>(t.elapsed()));
    const QStringList z = zellen(dir.filePath(QStringLiteral("alles_aus.xlsx")));
    EXPECT_TRUE(z.contains(QStringLiteral("Blatt1:A1=") + QStringLiteral("'%1'").arg(alle[0].Wert))) << z.first().toStdString();
    // One placeholder that was passed over is enough to fail here, and the message lists those
    // left.
    EXPECT_TRUE(z.filter(QStringLiteral("<Heimmannschaft.")).isEmpty()) << z.filter(QStringLiteral("<Heim")).join('\n').toStdString();
}

TEST_F(Vorlagenfuellen, MitgelieferteSpielberichtvorlage)
{
    // Players count from 1. First name and surname are set separately and must appear in the
    // report joined by a blank, as 'Eva Roth'.
    w.Spieler[1].Vorname = QStringLiteral("Eva");
    w.Spieler[1].Name = QStringLiteral("Roth");
    const QString ziel = dir.filePath(QStringLiteral("bericht.xlsx"));
    // VARNIX_FORMULARE is a string literal from the build, joined with the file name at compile
    // time. The template is only read; the filled copy goes to the temporary folder.
    ASSERT_TRUE(VorlageFuellen(w, QStringLiteral(VARNIX_FORMULARE "/Spielbericht120Wurf.xlsx"), ziel));
    const QString z = zellen(ziel).join(QLatin1Char('\n'));
    EXPECT_TRUE(z.contains(QStringLiteral("'KSV Nord & Co'"))) << z.toStdString();
    EXPECT_TRUE(z.contains(QStringLiteral("'Eva Roth'"))) << z.toStdString();
    EXPECT_FALSE(z.contains(QLatin1Char('<'))) << z.toStdString();   // every placeholder of the template is known
}
