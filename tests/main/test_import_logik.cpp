// Reading import sheets and filling slots from them: text and workbook readers, the kind of a
// sheet, the team game and the individual competition imports.
#include "foundation/records.h"
#include "printing/datenimportlogik.h"
#include "foundation/cp1252.h"
#include "foundation/ui/datenexport.h"
#include "support/importbomben.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <quazip.h>
#include <quazipfile.h>

namespace {

// A slot as the engine leaves it after opening; the stubs hand it to the imports.
struct TTestSlot {
    // The closures from Slot() capture this object and hand out the raw pointer, so a TTestSlot
    // must outlive the import that uses its slot.
    std::unique_ptr<TWettkDef> W = std::make_unique<TWettkDef>();
    // While false, Aktuell returns null, as when no competition is open. A test sets it by hand to
    // start with one that already exists.
    bool Offen = false;
    // Set to false it makes both opening functions refuse without touching the definition.
    bool Oeffnen = true;
    // Counts the calls of WettkampfVorgaben, so a test can tell whether an import went on after
    // the opening and how often it asked for presets.
    int Vorgaben = 0;

    // Fills both lists so that place n refers to record n. Places count from 1; index 0 is not set
    // here. Without these numbers the list places would not lead to records of their own.
    TTestSlot()
    {
        for (int i = 1; i <= MaxStarter; ++i)
            W->Spielerliste[i] = i;
        for (int j = 1; j <= MaxMannschaften; ++j)
            W->Mannschaftsliste[j] = j;
    }
    // Wires the hooks an import calls to this object. State set in one hook is seen by the next: a
    // successful opening sets Offen, and from then on Aktuell returns the definition.
    TImportSlot Slot()
    {
        TImportSlot s;
        s.MannschaftsspielNeu = [this] {
            if (!Oeffnen)
                return false;
            Offen = true;
            W->Art = TWettkArt::Mannschaftsspiel;
            // Home and guest team are there from the opening on; the import only has to fill them.
            W->MannschaftAnzahl = 2;
            return true;
        };
        s.EinzelwettbewerbNeu = [this] {
            if (!Oeffnen)
                return false;
            Offen = true;
            W->Art = TWettkArt::Einzelwettbewerb;
            return true;
        };
        s.WettkampfVorgaben = [this] { ++Vorgaben; };
        s.Aktuell = [this] { return Offen ? W.get() : nullptr; };
        return s;
    }
};

// Builds what the dialog would return. Von and Bis count rows from 1 and both belong to the range,
// so 2 to 6 takes five rows. Spalten stays empty, which is why the sheets in the competition tests
// name their columns in their first row.
TImportErgebnis daten(const QList<QStringList> &zeilen, int von, int bis, bool hinzufuegen = false)
{
    TImportErgebnis e;
    e.Zeilen = zeilen;
    e.Von = von;
    e.Bis = bis;
    e.Hinzufuegen = hinzufuegen;
    return e;
}

// Adds one entry to an archive that the caller has opened and closes itself. The entry is closed
// before returning because QuaZip allows only one open entry for writing at a time.
bool zipSchreiben(QuaZip &zip, const char *name, const QByteArray &inhalt)
{
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::fromLatin1(name))))
        return false;
    f.write(inhalt);
    f.close();
    return true;
}

} // namespace

TEST(ImportLesen, TextdateiSpaltenNachDerErstenZeile)
{
    // 3 separators give 4 columns; a short line leaves its last cells empty; a trailing
    // separator gives one more, empty field; a later, longer line keeps its extra field
    const TImportTabelle t = TextTabelleLesen(QStringLiteral("a;b;c;d\r\n1;2\r\n;x;;\r\np;q;r;s;t\r\n"), u';');
    ASSERT_EQ(t.Zeilen.size(), 4);
    // The widest line decides, not the first: "p;q;r;s;t" has five fields against four in the
    // first line.
    EXPECT_EQ(t.Spalten, 5);
    EXPECT_FALSE(t.Gekuerzt);
    EXPECT_EQ(t.Zeilen[0], (QStringList{"a", "b", "c", "d"}));
    // rows as read: the short line keeps its two fields, the grid shows the rest empty
    EXPECT_EQ(t.Zeilen[1], (QStringList{"1", "2"}));
    // value(2) lies past the end of the short row and yields a null string, the same as an empty
    // field that was read. Callers can therefore treat both alike, as long as they use value() and
    // not the index operator.
    EXPECT_TRUE(t.Zeilen[1].value(2).isNull());
    EXPECT_TRUE(t.Zeilen[2][0].isNull());
    // ";x;;" has three separators and so four fields, the first and the last two of them empty.
    EXPECT_EQ(t.Zeilen[2].size(), 4);
    EXPECT_EQ(t.Zeilen[2][1], QStringLiteral("x"));
    EXPECT_EQ(t.Zeilen[3][4], QStringLiteral("t"));

    // The last line has no line break and still counts as a row.
    const TImportTabelle tab = TextTabelleLesen(QStringLiteral("Name\tVorname\nMüller\tHans"), u'\t');
    EXPECT_EQ(tab.Spalten, 2);
    EXPECT_EQ(tab.Zeilen[1], (QStringList{"Müller", "Hans"}));
}

TEST(ImportLesen, TextdateiInWindows1252UndUtf8)
{
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("a.csv"));
    QString fehler;
    TImportTabelle t;
    // The literals are split before the "e" because a hex escape takes in every hex digit that
    // follows; "\xDFe" would be read as one number. The first content has no byte order mark and
    // is taken as Windows-1252, the second starts with the UTF-8 mark.
    for (const QByteArray &inhalt : {QByteArray("Gr\xFC\xDF" "e;x\r\n"), QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e;x\r\n")}) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        ASSERT_TRUE(TextdateiLesen(datei, u';', t, fehler));
        EXPECT_EQ(t.Zeilen.value(0).value(0), QStringLiteral("Grüße"));
    }
    // A file that cannot be opened gives false and a reason in the last argument.
    EXPECT_FALSE(TextdateiLesen(QDir(ordner.path()).filePath(QStringLiteral("fehlt.csv")), u';', t, fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(ImportLesen, TextdateiMitAnfuehrungszeichenKommtWieExportiertZurueck)
{
    TExportTabelle t;
    t.Spalten = {{"Name", 100, true}, {"Bemerkung", 100, true}, {"Wert", 100, true}};
    // The cells hold what a text export has to protect: the separator, quotes and a line break
    // inside a field. Values starting with "=", "-", "@" or "+" have to come back without any
    // addition.
    t.Zeilen = {{"Quoted;Semi", "sagt \"Gut Holz\"", "-3"},
                {"=1+1", "zwei\r\nZeilen", "@A1"},
                {"", "Müller", "+x"}};
    // The export delivers Windows-1252 bytes, so they are decoded before reading. Rows 1 to 3 are
    // written behind a line of column titles, which makes four rows on the way back.
    const TImportTabelle r = TextTabelleLesen(cp1252::decode(TextExport(t, u';', 1, 3)), u';');
    ASSERT_EQ(r.Zeilen.size(), 4);
    EXPECT_EQ(r.Zeilen[1], (QStringList{"Quoted;Semi", "sagt \"Gut Holz\"", "-3"}));
    EXPECT_EQ(r.Zeilen[2], (QStringList{"=1+1", "zwei\r\nZeilen", "@A1"}));
    EXPECT_EQ(r.Zeilen[3], (QStringList{QString(), "Müller", "+x"}));
    EXPECT_EQ(r.Spalten, 3);
    // an open quote runs to the end; a quote inside an unquoted field is text
    EXPECT_EQ(TextTabelleLesen(QStringLiteral("a;\"b;c\nd"), u';').Zeilen,
              (QList<QStringList>{{"a", "b;c\nd"}}));
    // A quote opens a quoted field only at the start of the field. Here it follows "12", so it
    // stays in the text and the separator after "Kugel" still divides.
    EXPECT_EQ(TextTabelleLesen(QStringLiteral("12\" Kugel;x"), u';').Zeilen, (QList<QStringList>{{"12\" Kugel", "x"}}));
}

TEST(ImportLesen, ByteOrderMarkBestimmtDieKodierung)
{
    const QString text = QStringLiteral("Grüße;x\r\nÄrger;y\r\n");
    QByteArray le("\xFF\xFE"), be("\xFE\xFF");
    for (QChar c : text) {
        // Low byte first here, high byte first in the next line: "ü" (U+00FC) becomes FC 00 and 00
        // FC. Both arrays already hold their byte order mark, so the text is appended behind it.
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("u.csv"));
    // Three contents carry a mark; the last has none and has to fall back to Windows-1252. One
    // expected table for all four shows that no mark ends up in the first cell.
    for (const QByteArray &inhalt : {le, be, QByteArray("\xEF\xBB\xBF") + text.toUtf8(), cp1252::encode(text)}) {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        TImportTabelle t;
        QString fehler;
        ASSERT_TRUE(TextdateiLesen(datei, u';', t, fehler));
        // On a failure the first four bytes in hex tell which of the encodings it was.
        EXPECT_EQ(t.Zeilen, (QList<QStringList>{{"Grüße", "x"}, {"Ärger", "y"}})) << inhalt.left(4).toHex().constData();
    }
}

TEST(ImportGrenzen, EntpackteGroesseTexteUndZelleSindBegrenzt)
{
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("bombe.xlsx"));
    // The number of shared texts and the cell length are tried at their limit, which is read, and
    // one above it, which is refused. The last case also exceeds the cell limit, but there the
    // sheet part itself is over 64 MB, and that is the reason reported.
    const struct {
        qint64 stilBytes, texte, zeichen;
        const char *meldung;   // empty: read
    } faelle[] = {
        {1000, 3, 10, ""},
        {ImportEintragMax + 4096, 3, 10, "der Teil \"xl/styles.xml\" ist entpackt größer als 64 MB"},
        {1000, ImportTexteMax + 1, 10, "mehr als 1.000.000 gemeinsame Texte"},
        {1000, ImportTexteMax, 10, ""},
        {1000, 3, ImportZelleMax + 1, "mehr als 32.767 Zeichen"},
        {1000, 3, ImportZelleMax, ""},
        {1000, 3, ImportEintragMax + 1, "der Teil \"xl/worksheets/sheet1.xml\" ist entpackt größer als 64 MB"},
    };
    for (const auto &f : faelle) {
        ASSERT_TRUE(importbomben::mappeSchreiben(datei, f.stilBytes, f.texte, f.zeichen));
        TImportTabelle t;
        QString fehler;
        const bool gelesen = XlsxLesen(datei, t, fehler);
        if (!*f.meldung) {
            EXPECT_TRUE(gelesen) << fehler.toStdString();
            // A cell of exactly the permitted length arrives whole and is not shortened.
            EXPECT_EQ(t.Zeilen.value(0).value(0).size(), f.zeichen);
        } else {
            EXPECT_FALSE(gelesen);
            // Only a part of the message is compared, since the reason is embedded in a longer
            // text.
            EXPECT_TRUE(fehler.contains(QString::fromUtf8(f.meldung))) << fehler.toStdString();
        }
        // Each case starts without the workbook of the one before.
        QFile::remove(datei);
    }
}

TEST(ImportLesen, ArbeitsmappeErsteTabelleMitLuecken)
{
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("m.xlsx"));
    {
        QuaZip zip(datei);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        // The sheet is found by way of its relationship: r:id "rId7" leads to the target
        // "worksheets/blatt.xml" in the next part, which is relative to "xl/". The unusual file
        // name makes sure that the link is followed and no fixed name is tried.
        ASSERT_TRUE(zipSchreiben(zip, "xl/workbook.xml",
                                 "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                                 "<sheets><sheet name=\"Liste\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"));
        ASSERT_TRUE(zipSchreiben(zip, "xl/_rels/workbook.xml.rels",
                                 "<Relationships><Relationship Id=\"rId7\" Target=\"worksheets/blatt.xml\"/></Relationships>"));
        // The second text consists of two formatted runs, "Mül" and "ler", which have to be joined
        // to one string with index 1.
        ASSERT_TRUE(zipSchreiben(zip, "xl/sharedStrings.xml",
                                 "<sst><si><t>Name</t></si><si><r><t>Mül</t></r><r><t>ler</t></r></si></sst>"));
        // The gaps are deliberate: B1 and the whole of row 2 are missing. The cells cover a shared
        // text given by index, an inline text and plain numbers.
        ASSERT_TRUE(zipSchreiben(zip, "xl/worksheets/blatt.xml",
                                 "<worksheet><sheetData>"
                                 "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"C1\" t=\"inlineStr\"><is><t>Volle</t></is></c></row>"
                                 "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>1</v></c><c r=\"B3\"><v>2.5</v></c><c r=\"C3\"><v>412</v></c></row>"
                                 "</sheetData></worksheet>"));
        // Closing writes the archive's central directory; before that the file cannot be opened as
        // a zip.
        zip.close();
    }
    TImportTabelle t;
    QString fehler;
    ASSERT_TRUE(XlsxLesen(datei, t, fehler)) << fehler.toStdString();
    // The row number in the sheet decides the position, so the missing row 2 leaves an empty row
    // and "Müller" stays in the third.
    ASSERT_EQ(t.Zeilen.size(), 3);
    EXPECT_EQ(t.Spalten, 3);
    EXPECT_EQ(t.Zeilen[0][0], QStringLiteral("Name"));
    EXPECT_TRUE(t.Zeilen[0][1].isNull());
    EXPECT_EQ(t.Zeilen[0][2], QStringLiteral("Volle"));
    EXPECT_TRUE(t.Zeilen[1].isEmpty());   // only the cells that exist
    // The sheet stores 2.5 with a point; the import delivers it with the decimal comma.
    EXPECT_EQ(t.Zeilen[2], (QStringList{"Müller", "2,5", "412"}));

    // not a workbook: a clear reason, nothing read
    const QString kaputt = QDir(ordner.path()).filePath(QStringLiteral("k.xlsx"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein zip");
    f.close();
    // A table of its own, since t still holds the rows of the workbook read above.
    TImportTabelle leer;
    EXPECT_FALSE(XlsxLesen(kaputt, leer, fehler));
    EXPECT_TRUE(leer.Zeilen.isEmpty());
    // the old format goes through the system's reader, which refuses the same bytes
    const QString alt = QDir(ordner.path()).filePath(QStringLiteral("k.xls"));
    ASSERT_TRUE(QFile::copy(kaputt, alt));
    EXPECT_FALSE(XlsLesen(alt, leer, fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe."));
    // The extension decides, in upper or lower case; the files named here do not exist.
    EXPECT_TRUE(IstArbeitsmappe(QStringLiteral("a.XLS")));
    EXPECT_TRUE(IstArbeitsmappe(QStringLiteral("a.xlsx")));
    EXPECT_FALSE(IstArbeitsmappe(QStringLiteral("a.csv")));
}

namespace {

// A workbook of one sheet with the given cells (reference, number).
QString mappeSchreiben(const QTemporaryDir &ordner, const char *name, const QList<std::pair<QString, int>> &zellen)
{
    const QString datei = QDir(ordner.path()).filePath(QString::fromLatin1(name));
    QuaZip zip(datei);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    QByteArray blatt = "<worksheet><sheetData>";
    // Every cell sits in a row element without a number, so its position can only come from the
    // reference in the cell itself.
    for (const auto &[ref, zahl] : zellen)
        blatt += "<row><c r=\"" + ref.toLatin1() + "\"><v>" + QByteArray::number(zahl) + "</v></c></row>";
    blatt += "</sheetData></worksheet>";
    // The sheet has no r:id and the archive has no relationship part, so the reader has to find
    // "worksheets/sheet1.xml" without them. The workbook with "rId7" covers the other way.
    EXPECT_TRUE(zipSchreiben(zip, "xl/workbook.xml", "<workbook><sheets><sheet name=\"a\"/></sheets></workbook>"));
    EXPECT_TRUE(zipSchreiben(zip, "xl/worksheets/sheet1.xml", blatt));
    zip.close();
    return datei;
}

} // namespace

// A1 and XFD1048576, the last cell of a sheet: only the cells that exist are read, within the
// import's bounds, and the notice says that the sheet is larger (it drove the reader past 3 GB).
TEST(ImportGrenzen, ArbeitsmappeMitDerLetztenZelle)
{
    QTemporaryDir ordner;
    TImportTabelle t;
    QString fehler;
    ASSERT_TRUE(XlsxLesen(mappeSchreiben(ordner, "gross.xlsx", {{"A1", 7}, {"XFD1048576", 9}}), t, fehler));
    // The far cell is left out and does not stretch the table: one row and one column remain,
    // while the size of the sheet is kept apart for the notice.
    ASSERT_EQ(t.Zeilen.size(), 1);
    EXPECT_EQ(t.Zeilen[0], (QStringList{"7"}));
    EXPECT_EQ(t.Spalten, 1);
    EXPECT_TRUE(t.Gekuerzt);
    EXPECT_EQ(t.ZeilenImBlatt, 1048576);
    // XFD as a number: 24*676 + 6*26 + 4 = 16384.
    EXPECT_EQ(t.SpaltenImBlatt, 16384);
    EXPECT_EQ(GrenzenHinweis(t),
              (QStringList{QStringLiteral("Die Tabelle ist größer, als der Import aufnehmen kann !"),
                           QStringLiteral("Sie hat 1048576 Zeilen und 16384 Spalten; gelesen werden höchstens die "
                                          "ersten 65535 Zeilen und 256 Spalten.")}));

    // a single cell in the last row costs nothing either
    ASSERT_TRUE(XlsxLesen(mappeSchreiben(ordner, "tief.xlsx", {{"B1048576", 1}}), t, fehler));
    // t still held the row of the workbook before; reading replaces the content instead of adding
    // to it. Column B would fit, but the row is out of bounds, so nothing is left.
    EXPECT_TRUE(t.Zeilen.isEmpty());
    EXPECT_TRUE(t.Gekuerzt);

    // the last row and column the import takes are read
    ASSERT_TRUE(XlsxLesen(mappeSchreiben(ordner, "rand.xlsx", {{"IV1", 1}, {"A65535", 2}}), t, fehler));
    // Neither limit is exceeded: IV is 9*26 + 22 = 256 and the last row is 65535. The flag set by
    // the previous workbook is cleared again.
    EXPECT_FALSE(t.Gekuerzt);
    ASSERT_EQ(t.Zeilen.size(), 65535);
    // The one cell in column 256 fills its row up with empty fields before it, whereas the last
    // row below keeps its single field.
    EXPECT_EQ(t.Zeilen[0].size(), 256);
    EXPECT_EQ(t.Zeilen[0][255], QStringLiteral("1"));
    EXPECT_EQ(t.Zeilen[65534], (QStringList{"2"}));
    EXPECT_TRUE(GrenzenHinweis(t).isEmpty());
}

// A column reference beyond XFD (such as "AAAAAAAAA1", which overflowed the column number) or a
// row beyond 1048576 is no cell of a sheet: the workbook is refused.
TEST(ImportGrenzen, UngueltigerZellbezugWirdAbgewiesen)
{
    QTemporaryDir ordner;
    // XFE is column 16385 and A1048577 one row too deep, each just past the edge. The other two
    // have so many letters or digits that a 32-bit number could not hold the result.
    for (const char *ref : {"AAAAAAAAA1", "XFE1", "A1048577", "A99999999999"}) {
        TImportTabelle t;
        QString fehler;
        // A valid A1 comes before the bad reference, so the empty table below shows that a refusal
        // also drops cells already read.
        EXPECT_FALSE(XlsxLesen(mappeSchreiben(ordner, "b.xlsx", {{"A1", 1}, {QString::fromLatin1(ref), 2}}), t, fehler))
            << ref;
        EXPECT_EQ(fehler, QStringLiteral("Die Arbeitsmappe enthält einen ungültigen Zellbezug: \"%1\".")
                              .arg(QString::fromLatin1(ref)));
        EXPECT_TRUE(t.Zeilen.isEmpty());
    }
}

// 50,000 separators in the first line and 25,000 short lines (it padded every row to the first
// line's width, past 3 GB): rows as read, the first line cut to 256 fields, and the notice.
TEST(ImportGrenzen, TextdateiMitBreiterErsterZeile)
{
    QString text(50000, u';');
    text += QStringLiteral("\n");
    for (int i = 0; i < 25000; ++i)
        text += QStringLiteral("a\n");
    const TImportTabelle t = TextTabelleLesen(text, u';');
    ASSERT_EQ(t.Zeilen.size(), 25001);
    // Only the first line is cut. The short ones stay at one field each and are not filled up to
    // 256, which keeps 25000 of them small.
    EXPECT_EQ(t.Zeilen[0].size(), 256);
    EXPECT_EQ(t.Zeilen[1], (QStringList{"a"}));
    EXPECT_EQ(t.Spalten, 256);
    EXPECT_TRUE(t.Gekuerzt);
    EXPECT_EQ(t.ZeilenImBlatt, 25001);
    // The count of the uncut line, 50000 separators plus one; the notice needs it, so it must be
    // taken before the fields are dropped.
    EXPECT_EQ(t.SpaltenImBlatt, 50001);
    EXPECT_EQ(GrenzenHinweis(t).value(1), QStringLiteral("Sie hat 25001 Zeilen und 50001 Spalten; gelesen werden "
                                                         "höchstens die ersten 65535 Zeilen und 256 Spalten."));

    // more lines than the import takes: the first 65535
    const TImportTabelle lang = TextTabelleLesen(QString(70000, u'\n'), u';');
    EXPECT_EQ(lang.Zeilen.size(), 65535);
    EXPECT_TRUE(lang.Gekuerzt);
    // Counting goes on after the limit, so the notice can name the real number of rows.
    EXPECT_EQ(lang.ZeilenImBlatt, 70000);
}

TEST(ImportArt, NurDieErsteSpalteMitGenauemText)
{
    struct Fall {
        QList<QStringList> Zeilen;
        const char *Art;
    };
    // A match in any row is enough, as the first case has it below a header. The spelling must
    // agree in upper and lower case, and the word in the second column does not count. Without a
    // match, or without rows, the answer is an empty string.
    for (const Fall &f : {Fall{{{"Name", "Vorname"}, {"Gastmannschaft", "SKC"}}, "MSpiel"},
                          Fall{{{"Heimmannschaft", "KSV"}}, "MSpiel"},
                          Fall{{{"heimmannschaft", "KSV"}}, ""},
                          Fall{{{"x", "Heimmannschaft"}}, ""},
                          Fall{{}, ""}}) {
        EXPECT_EQ(ImportartErmitteln(f.Zeilen), QString::fromLatin1(f.Art));
    }
}

TEST(MannschaftsspielImport, TeamsUndSpielerAusDemBereich)
{
    TTestSlot s;
    const QList<QStringList> zeilen{{"Heimmannschaft", "KSV Heim"},
                                    {"Gastmannschaft", "SKC Gast"},
                                    {"Spieler1", "Muster", "Max", "P-1", "01.02.1990"},
                                    {"Spieler 16", "Gast", "Gerd", "P-16", ""},
                                    {"Spieler17", "Zu", "Viel", "P-17", ""},
                                    {"heimmannschaft", "falsch"},
                                    {"Spieler2", "Ausserhalb"}};
    // The range ends with row 6, the lower-case "heimmannschaft". That key is not recognised, so
    // the home team keeps "KSV Heim" and does not become "falsch".
    ASSERT_TRUE(MannschaftsspielImportieren(daten(zeilen, 1, 6), s.Slot()));
    // The team game import asks for the presets twice, the individual competition only once; the
    // count holds both to that.
    EXPECT_EQ(s.Vorgaben, 2);
    EXPECT_EQ(s.W->Heim()->Name, QStringLiteral("KSV Heim"));
    EXPECT_EQ(s.W->Gast()->Name, QStringLiteral("SKC Gast"));
    // Behind the key the cells have fixed places: name, first name, pass number and date of birth.
    EXPECT_EQ(s.W->ListenSpieler(1)->Name, QStringLiteral("Muster"));
    EXPECT_EQ(s.W->ListenSpieler(1)->Vorname, QStringLiteral("Max"));
    EXPECT_EQ(s.W->ListenSpieler(1)->Passnr, QStringLiteral("P-1"));
    EXPECT_EQ(s.W->ListenSpieler(1)->Gebdatum, QStringLiteral("01.02.1990"));
    // The key was written "Spieler 16", with a space before the number, and is accepted like
    // "Spieler1".
    EXPECT_EQ(s.W->ListenSpieler(16)->Name, QStringLiteral("Gast"));
    // Player numbers end at 16; row 5 is inside the range and is passed over without failing the
    // import.
    EXPECT_TRUE(s.W->ListenSpieler(17)->Name.isEmpty());
    EXPECT_TRUE(s.W->ListenSpieler(2)->Name.isEmpty());   // row 7 is outside the range

    TTestSlot voll;
    voll.Oeffnen = false;   // no free slot or missing presets: nothing further
    EXPECT_FALSE(MannschaftsspielImportieren(daten(zeilen, 1, 6), voll.Slot()));
    // The refused opening ends the import before the presets are touched.
    EXPECT_EQ(voll.Vorgaben, 0);
}

TEST(WettkampfImport, NeuOderHinzufuegenMitDenStarternummern)
{
    QList<QStringList> zeilen{{"Name", "Vorname", "Startfolge", "Volle", "Gruppe"}};
    for (int i = 1; i <= 5; ++i)
        zeilen << QStringList{QStringLiteral("N%1").arg(i), QStringLiteral("V%1").arg(i), "01-02-03-04", "123456", "A"};

    TTestSlot neu;
    // Rows 2 to 6 are the five starters. Row 1 lies outside the range but is still read for the
    // column names.
    ASSERT_TRUE(WettkampfImportieren(daten(zeilen, 2, 6), neu.Slot()));
    EXPECT_EQ(neu.W->Bezeichnung, QStringLiteral("importierter Wettkampf"));
    EXPECT_EQ(neu.W->StarterVon, 1);
    EXPECT_EQ(neu.W->StarterAnzahl, 5);
    EXPECT_EQ(neu.W->ListenSpieler(1)->Name, QStringLiteral("N1"));
    EXPECT_EQ(neu.W->ListenSpieler(5)->Vorname, QStringLiteral("V5"));
    // "01-02-03-04" is split at the hyphens and stored from index 1, so the fourth part is 4.
    EXPECT_EQ(neu.W->ListenSpieler(3)->Startfolge[4], 4);
    EXPECT_EQ(neu.W->ListenSpieler(3)->Ergebnis1.VolleText.text(), QStringLiteral("1234"));   // 4 characters wide
    EXPECT_EQ(neu.Vorgaben, 1);

    // appended behind 12 starters: 13 to 17
    TTestSlot alt;
    // Set directly, without the opening hook, so the import meets a competition that already has
    // starters and a title.
    alt.Offen = true;
    alt.W->Art = TWettkArt::Einzelwettbewerb;
    alt.W->StarterAnzahl = 12;
    alt.W->Bezeichnung = QStringLiteral("Pokal");
    ASSERT_TRUE(WettkampfImportieren(daten(zeilen, 2, 6, true), alt.Slot()));
    EXPECT_EQ(alt.W->StarterAnzahl, 17);
    // Appending leaves the title alone; only a newly opened competition is called "importierter
    // Wettkampf".
    EXPECT_EQ(alt.W->Bezeichnung, QStringLiteral("Pokal"));
    EXPECT_EQ(alt.W->ListenSpieler(13)->Name, QStringLiteral("N1"));
    EXPECT_EQ(alt.W->ListenSpieler(17)->Name, QStringLiteral("N5"));

    // the header row counts as a starter when the range starts at 1
    TTestSlot ab1;
    ASSERT_TRUE(WettkampfImportieren(daten(zeilen, 1, 2), ab1.Slot()));
    // Row 1 serves twice here, as the source of the column names and as the first starter, so its
    // own heading "Name" becomes a name.
    EXPECT_EQ(ab1.W->ListenSpieler(1)->Name, QStringLiteral("Name"));
    EXPECT_EQ(ab1.W->StarterAnzahl, 2);

    // appending needs a current competition; a team game takes no starters
    TTestSlot keiner;
    // Offen is false, so Aktuell returns null and there is nothing to append to; no new
    // competition is opened instead.
    EXPECT_FALSE(WettkampfImportieren(daten(zeilen, 2, 6, true), keiner.Slot()));
    TTestSlot spiel;
    spiel.Offen = true;
    spiel.W->Art = TWettkArt::Mannschaftsspiel;
    spiel.W->StarterAnzahl = 20;
    EXPECT_FALSE(WettkampfImportieren(daten(zeilen, 2, 6, true), spiel.Slot()));
    // The refusal comes before any change: the 20 starters are neither replaced nor extended.
    EXPECT_EQ(spiel.W->StarterAnzahl, 20);
    TTestSlot besetzt;
    besetzt.Oeffnen = false;
    EXPECT_FALSE(WettkampfImportieren(daten(zeilen, 2, 6), besetzt.Slot()));
}

TEST(WettkampfImport, MannschaftenNachNamenMitZehnPlaetzen)
{
    // "Mannschaft" before "Gruppe": the new team gets no group, the row's group comes later
    QList<QStringList> zeilen{{"Name", "Nation", "Mannschaft", "Gruppe"}};
    for (int i = 1; i <= 11; ++i)
        zeilen << QStringList{QStringLiteral("S%1").arg(i), "GER", "KSV", QStringLiteral("G%1").arg(i)};
    zeilen << QStringList{"Allein", "AUT", "Neu", "X"};
    TTestSlot s;
    // Rows 2 to 13 are twelve starters: eleven for "KSV" and "Allein" as the twelfth.
    ASSERT_TRUE(WettkampfImportieren(daten(zeilen, 2, 13), s.Slot()));
    EXPECT_EQ(s.W->MannschaftAnzahl, 2);
    const TMannschaftDef *ksv = s.W->ListenMannschaft(1);
    EXPECT_EQ(ksv->Name, QStringLiteral("KSV"));
    // The cells of a row are worked through from left to right. "Nation" stands before
    // "Mannschaft", so the starter already has "GER" when the team is created and passes it on;
    // the group is not known yet at that point.
    EXPECT_EQ(ksv->Nation, QStringLiteral("GER"));
    EXPECT_TRUE(ksv->Gruppe.isEmpty());
    // Mitglieder holds the record numbers from Spielerliste, not the places in the list. In this
    // slot the two are equal, so the comparison goes through the list to name the right one.
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(ksv->Mitglieder[p], s.W->Spielerliste[p]) << p;
    // the 11th is linked to the team without a place
    EXPECT_EQ(s.W->ListenSpieler(11)->Mannschaft, s.W->Mannschaftsliste[1]);
    EXPECT_EQ(s.W->ListenSpieler(11)->Gruppe, QStringLiteral("G11"));   // overwrites the team's group
    EXPECT_EQ(s.W->ListenMannschaft(2)->Name, QStringLiteral("Neu"));
    // The places count anew for each team: the twelfth starter takes place 1 in the second one.
    EXPECT_EQ(s.W->ListenMannschaft(2)->Mitglieder[1], s.W->Spielerliste[12]);

    // beyond the slot's 300 starters rows are dropped
    QList<QStringList> viele{{"Name"}};
    for (int i = 1; i <= 305; ++i)
        viele << QStringList{QStringLiteral("S%1").arg(i)};
    TTestSlot gross;
    // Too many rows do not fail the import: of 305 names the first 300 are kept and the result is
    // still true.
    ASSERT_TRUE(WettkampfImportieren(daten(viele, 2, 306), gross.Slot()));
    EXPECT_EQ(gross.W->StarterAnzahl, MaxStarter);
    EXPECT_EQ(gross.W->ListenSpieler(MaxStarter)->Name, QStringLiteral("S300"));
}
