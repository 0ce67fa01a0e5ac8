/*
 * Writes a table of typed cells as text, HTML, XML or xlsx, and offers a dialog in which the user
 * can sort, edit and trim the table first. The writers are free functions that output the visible
 * columns only; except for the text writer they get the row order as a list of table row numbers.
 * In the dialog a model edits the dialog's own table and a sort proxy stands between model and
 * grid, so a grid row must be mapped to its table row before the table is touched. Columns have to
 * be added before rows.
 */
#include "foundation/ui/datenexport.h"
#include "foundation/dateischreiben.h"
#include "foundation/cp1252.h"
#include "foundation/dateischreiben.h"
#include "foundation/dialoghook.h"
#include "foundation/germanformat.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QXmlStreamWriter>
#include <algorithm>
#include <memory>
#include <set>
#include <quazip.h>
#include <quazipfile.h>

// May stay null: ListeExportieren then builds a dialog of its own for the one call.
TDatenExport *DatenExport = nullptr;

// ---------------------------------------------------------------- table and writers

QString TExportTabelle::Zelltext(int zeile, int spalte) const
{
    // A row may hold fewer values than there are columns, as new rows start empty, so an index
    // outside the table or the row yields an empty text instead of an error.
    if (zeile < 0 || zeile >= Zeilen.size())
        return {};
    const QVariantList &z = Zeilen[zeile];
    if (spalte < 0 || spalte >= z.size())
        return {};
    const QVariant &v = z[spalte];
    if (!v.isValid() || v.isNull())
        return {};
    // Only floating-point values and date and time types get the German format; integers and the
    // rest fall through to toString at the end.
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return germanformat::formatDecimal(v.toDouble());
    if (v.typeId() == QMetaType::QDate)
        return germanformat::formatDate(v.toDate());
    if (v.typeId() == QMetaType::QDateTime)
        return germanformat::formatDateTime(v.toDateTime());
    if (v.typeId() == QMetaType::QTime)
        return germanformat::formatTime(v.toTime());
    return v.toString();
}

QList<int> TExportTabelle::SichtbareSpalten() const
{
    // The result holds indexes into Spalten, not output positions. With the second of three
    // columns hidden it is 0, 2, so output column 1 reads table column 2.
    QList<int> r;
    for (int i = 0; i < Spalten.size(); ++i)
        if (Spalten[i].Sichtbar)
            r << i;
    return r;
}

bool IstZahltext(QStringView s)
{
    // Accepts an optional sign, digits and at most one comma or point that has a digit before it
    // and a character after it. "-12,5" passes; "-", ",5", "5," and "1.234,5" do not, the last one
    // because its second separator ends the test.
    qsizetype i = !s.isEmpty() && (s[0] == u'+' || s[0] == u'-') ? 1 : 0;
    int ziffern = 0, komma = 0;
    for (; i < s.size(); ++i) {
        if (s[i] >= u'0' && s[i] <= u'9') {
            ++ziffern;
        } else if ((s[i] == u',' || s[i] == u'.') && ziffern && !komma && i + 1 < s.size()) {
            komma = 1;
        } else {
            return false;
        }
    }
    return ziffern > 0;
}

QString TextfeldSchuetzen(const QString &feld)
{
    // A spreadsheet reads a field that starts with one of these four characters as a formula, so
    // an apostrophe is put in front to keep it text. Signed numbers are left alone: "-5" stays
    // "-5", while "-5a" becomes "'-5a" and "=A1" becomes "'=A1".
    if (feld.isEmpty())
        return feld;
    const QChar c = feld.front();
    if ((c == u'=' || c == u'+' || c == u'-' || c == u'@') && !IstZahltext(feld))
        return u'\'' + feld;
    return feld;
}

QString TextfeldQuoten(const QString &feld, QChar trenner)
{
    // Quotes are added only where the field would otherwise break the line apart: it holds the
    // separator, a quote or a line break. Inner quotes are doubled, so a"b becomes "a""b". The
    // test depends on the separator in use: 1,5 is quoted in a comma file but not in a semicolon
    // file.
    if (!feld.contains(trenner) && !feld.contains(u'"') && !feld.contains(u'\r') && !feld.contains(u'\n'))
        return feld;
    QString q = feld;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

QByteArray TextExport(const TExportTabelle &t, QChar trenner, int von, int bis)
{
    // The range von to bis counts table rows from 1 and includes both ends. TextfeldSchuetzen has
    // to run before TextfeldQuoten, since the apostrophe must end up inside the quotes.
    const QList<int> sp = t.SichtbareSpalten();
    const QString tr(trenner);
    QString text;
    QStringList kopf;
    for (int s : sp)
        kopf << TextfeldQuoten(TextfeldSchuetzen(t.Spalten[s].Titel), trenner);
    text += kopf.join(tr) + QStringLiteral("\r\n");
    // The range is clamped to the table: with 10 rows, 0 to 99 becomes 1 to 10. If von ends up
    // above bis the loop does not run and only the header line is written.
    von = qMax(1, von);
    bis = qMin(static_cast<int>(t.Zeilen.size()), bis);
    for (int z = von; z <= bis; ++z) {
        QStringList f;
        for (int s : sp)
            f << TextfeldQuoten(TextfeldSchuetzen(t.Zelltext(z - 1, s)), trenner);
        text += f.join(tr) + QStringLiteral("\r\n");
    }
    return cp1252::encode(text);
}

QByteArray HtmlExport(const TExportTabelle &t, const QList<int> &reihenfolge)
{
    // The entries of reihenfolge are table rows counted from 0. Titles and cells are escaped, so a
    // text such as a<b is shown as it stands and does not become markup.
    const QList<int> sp = t.SichtbareSpalten();
    QString h = QStringLiteral("<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n"
                               "<title>Liste</title>\r\n</head>\r\n<body>\r\n<table border=\"1\">\r\n<tr>");
    for (int s : sp)
        h += QStringLiteral("<th>") + t.Spalten[s].Titel.toHtmlEscaped() + QStringLiteral("</th>");
    h += QStringLiteral("</tr>\r\n");
    for (int z : reihenfolge) {
        h += QStringLiteral("<tr>");
        for (int s : sp)
            h += QStringLiteral("<td>") + t.Zelltext(z, s).toHtmlEscaped() + QStringLiteral("</td>");
        h += QStringLiteral("</tr>\r\n");
    }
    h += QStringLiteral("</table>\r\n</body>\r\n</html>\r\n");
    return h.toUtf8();
}

QByteArray XmlExport(const TExportTabelle &t, const QList<int> &reihenfolge)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Liste"));
    const QList<int> sp = t.SichtbareSpalten();
    w.writeStartElement(QStringLiteral("Spalten"));
    for (int s : sp)
        w.writeTextElement(QStringLiteral("Spalte"), t.Spalten[s].Titel);
    w.writeEndElement();
    for (int z : reihenfolge) {
        w.writeStartElement(QStringLiteral("Zeile"));
        for (int s : sp) {
            w.writeStartElement(QStringLiteral("Feld"));
            // The column title goes into an attribute and not into the element name, because a
            // title may contain blanks or other characters that XML does not allow in names.
            w.writeAttribute(QStringLiteral("Spalte"), t.Spalten[s].Titel);
            w.writeCharacters(t.Zelltext(z, s));
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return b;
}

namespace {

// Column letters of a cell reference: 0 -> A, 25 -> Z, 26 -> AA.
QString spaltenname(int c)
{
    QString n;
    // Column letters have no digit for zero, so the index is first raised by one and one is taken
    // off again at each step. For 27 the loop starts with 28: 27 % 26 gives B, 27 / 26 leaves 1,
    // which gives A, and the result is AB.
    for (++c; c > 0; c = (c - 1) / 26)
        n.prepend(QChar(u'A' + (c - 1) % 26));
    return n;
}

// Builds one XML part of the xlsx package: the start and end of the document are written here, the
// callback supplies the elements between them and has to close what it opens.
QByteArray xmlDatei(const std::function<void(QXmlStreamWriter &)> &inhalt)
{
    QByteArray b;
    QXmlStreamWriter w(&b);
    w.writeStartDocument(QStringLiteral("1.0"), true);
    inhalt(w);
    w.writeEndDocument();
    return b;
}

// Builds the worksheet: column widths, a bold title row and one row per entry of reihenfolge. The
// entries index Zeilen without a check, so they must be valid table rows.
QByteArray blattXml(const TExportTabelle &t, const QList<int> &reihenfolge)
{
    const QList<int> sp = t.SichtbareSpalten();
    return xmlDatei([&](QXmlStreamWriter &w) {
        w.writeStartElement(QStringLiteral("worksheet"));
        w.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main"));
        // The cols element must hold at least one col, so it is left out when no column is
        // visible. The format also wants it before sheetData.
        if (!sp.isEmpty()) {
            w.writeStartElement(QStringLiteral("cols"));
            for (int c = 0; c < sp.size(); ++c) {
                w.writeEmptyElement(QStringLiteral("col"));
                w.writeAttribute(QStringLiteral("min"), QString::number(c + 1));
                w.writeAttribute(QStringLiteral("max"), QString::number(c + 1));
                // Breite is in pixels while the sheet counts in characters; about 7 pixels are
                // taken per character, with 4 characters as the least. A width of 70 gives 10.00,
                // a width of 20 would give 2.86 and is raised to 4.00.
                w.writeAttribute(QStringLiteral("width"), QString::number(qMax(4.0, t.Spalten[sp[c]].Breite / 7.0), 'f', 2));
                w.writeAttribute(QStringLiteral("customWidth"), QStringLiteral("1"));
            }
            w.writeEndElement();
        }
        w.writeStartElement(QStringLiteral("sheetData"));
        // Writes one sheet row and calls zelle for each visible column with its cell reference.
        // Here c is the output position, so the letters run on without a gap when a table column
        // is hidden; sp[c] leads back to the table column.
        auto zeile = [&](int r, const std::function<void(int c, const QString &ref)> &zelle) {
            w.writeStartElement(QStringLiteral("row"));
            w.writeAttribute(QStringLiteral("r"), QString::number(r));
            for (int c = 0; c < sp.size(); ++c)
                zelle(c, spaltenname(c) + QString::number(r));
            w.writeEndElement();
        };
        // Writes the text straight into the cell as an inline string, so the package needs no
        // shared string table.
        auto text = [&](const QString &ref, const QString &wert, bool fett) {
            w.writeStartElement(QStringLiteral("c"));
            w.writeAttribute(QStringLiteral("r"), ref);
            w.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            // Style 1 is the second entry of cellXfs in the styles part of XlsxExport, the one
            // with the bold font. Changing the order there changes the look of the title row.
            if (fett)
                w.writeAttribute(QStringLiteral("s"), QStringLiteral("1"));
            w.writeStartElement(QStringLiteral("is"));
            w.writeStartElement(QStringLiteral("t"));
            // Without this attribute a reader may drop blanks at the start and end of the text.
            w.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            w.writeCharacters(wert);
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
        };
        zeile(1, [&](int c, const QString &ref) { text(ref, t.Spalten[sp[c]].Titel, true); });
        // Row 1 holds the titles, so data starts at 2. The sheet rows are numbered by r and not by
        // z: an order of 4, 2 fills sheet rows 2 and 3.
        int r = 2;
        for (int z : reihenfolge) {
            zeile(r++, [&](int c, const QString &ref) {
                const QVariantList &werte = t.Zeilen[z];
                const QVariant v = sp[c] < werte.size() ? werte[sp[c]] : QVariant();
                // An empty value writes no cell at all. The cells after it still land in the right
                // column, because each one carries its own reference.
                if (!v.isValid() || v.isNull())
                    return;
                const int typ = v.typeId();
                // These types become real number cells that a spreadsheet can calculate with.
                // Everything else, dates included, is written as the text that Zelltext shows.
                if (typ == QMetaType::Int || typ == QMetaType::LongLong || typ == QMetaType::Double
                    || typ == QMetaType::UInt || typ == QMetaType::Float || typ == QMetaType::Short) {
                    w.writeStartElement(QStringLiteral("c"));
                    w.writeAttribute(QStringLiteral("r"), ref);
                    // The file format needs a decimal point whatever the language, which
                    // QString::number gives; 1234.5 is stored as 1234.5 and not in the German form
                    // of Zelltext.
                    w.writeTextElement(QStringLiteral("v"), QString::number(v.toDouble(), 'g', 15));
                    w.writeEndElement();
                } else {
                    const QString s = t.Zelltext(z, sp[c]);
                    if (!s.isEmpty())
                        text(ref, s, false);
                }
            });
        }
        w.writeEndElement();
        w.writeEndElement();
    });
}

bool zipSchreiben(QuaZip &zip, const QString &name, const QByteArray &daten)
{
    // Adds one entry to the open archive. Entries have to be written one after the other, as the
    // archive takes only one open file at a time.
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name)))
        return false;
    const bool ok = f.write(daten) == daten.size();
    // Closing finishes the entry and can fail itself, so the zip error is read only afterwards.
    f.close();
    return ok && f.getZipError() == ZIP_OK;
}

} // namespace

QString DateiMitEndung(const QString &datei, const QString &endung)
{
    // Replaces the last suffix or adds one if there is none: with xlsx, "liste.xls" and "liste"
    // both become "liste.xlsx". A name that already has the suffix in any case, such as
    // "LISTE.XLSX", is returned unchanged.
    const QFileInfo f(datei);
    if (f.suffix().compare(endung, Qt::CaseInsensitive) == 0)
        return datei;
    const qsizetype alt = f.suffix().isEmpty() ? 0 : f.suffix().size() + 1;
    return datei.left(datei.size() - alt) + QLatin1Char('.') + endung;
}

void AnderenDateinamenMelden(const QString &gewaehlt, const QString &geschrieben)
{
    // Compares the name the user chose with the one written, which can differ after
    // DateiMitEndung, and stays silent when they are equal.
    if (geschrieben != gewaehlt)
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Die Datei wurde unter diesem Namen gespeichert:")),
                      QDir::toNativeSeparators(geschrieben));
}

QString TabelleExportieren(const TExportTabelle &t, const QString &datei, QString &fehler)
{
    // Exports without the dialog, in table order. The suffix picks the format: html in any case
    // gives HTML, anything else is written as xlsx under a name changed to fit. The result is the
    // name really used, or an empty string on failure with the reason in fehler.
    QList<int> reihenfolge;
    for (int z = 0; z < t.Zeilen.size(); ++z)
        reihenfolge << z;
    if (QFileInfo(datei).suffix().toUpper() == QLatin1String("HTML"))
        return DateiSchreiben(datei, HtmlExport(t, reihenfolge), &fehler) ? datei : QString();
    const QString ziel = DateiMitEndung(datei, QStringLiteral("xlsx"));
    return XlsxExport(t, reihenfolge, ziel, fehler) ? ziel : QString();
}

bool XlsxExport(const TExportTabelle &t, const QList<int> &reihenfolge, const QString &datei, QString &fehler)
{
    // The part names listed here must match the entry names passed to zipSchreiben below; a part
    // that is renamed in one place only makes the workbook unreadable.
    static const char *const ContentTypes =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
        "<Override PartName=\"/xl/workbook.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
        "<Override PartName=\"/xl/worksheets/sheet1.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>"
        "<Override PartName=\"/xl/styles.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
        "</Types>";
    static const char *const Rels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // The id rId1 is resolved through the relationships of the workbook part, where it points to
    // the one worksheet.
    static const char *const Workbook =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\""
        " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets><sheet name=\"Liste\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    static const char *const WorkbookRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles\" Target=\"styles.xml\"/>"
        "</Relationships>";
    // Font 1 is the bold one and cellXfs entry 1 uses it; blattXml refers to that entry by its
    // number. The first two fills are reserved by the format, so both stay although the cells use
    // only fill 0. The count attributes must be kept in step with the entries.
    static const char *const Styles =
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><b/><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyFont=\"1\"/></cellXfs>"
        "</styleSheet>";

    // built in memory and written whole, so a failure leaves no half file under the name
    QBuffer puffer;
    // The inner block ends the archive object before the buffer is read, so nothing is still to be
    // written to it.
    bool ok;
    {
        QuaZip zip(&puffer);
        ok = zip.open(QuaZip::mdCreate);
        // The chain stops at the first entry that fails, and the parts after it are not built.
        ok = ok && zipSchreiben(zip, QStringLiteral("[Content_Types].xml"), ContentTypes)
             && zipSchreiben(zip, QStringLiteral("_rels/.rels"), Rels)
             && zipSchreiben(zip, QStringLiteral("xl/workbook.xml"), Workbook)
             && zipSchreiben(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), WorkbookRels)
             && zipSchreiben(zip, QStringLiteral("xl/styles.xml"), Styles)
             && zipSchreiben(zip, QStringLiteral("xl/worksheets/sheet1.xml"), blattXml(t, reihenfolge));
        // Closing writes the directory of the archive, without which the package cannot be opened.
        // It can fail as well, so the error is asked for once more after it.
        if (zip.isOpen())
            zip.close();
        ok = ok && zip.getZipError() == ZIP_OK;
    }
    if (!ok) {
        fehler = QStringLiteral("Die Datei kann nicht angelegt werden.");
        return false;
    }
    return DateiSchreiben(datei, puffer.data(), &fehler);
}

// ---------------------------------------------------------------- model

int TExportModell::rowCount(const QModelIndex &p) const
{
    // The table is flat: a valid parent is a cell, and cells have no rows below them.
    return p.isValid() ? 0 : static_cast<int>(m_t.Zeilen.size());
}

int TExportModell::columnCount(const QModelIndex &p) const
{
    return p.isValid() ? 0 : static_cast<int>(m_t.Spalten.size());
}

QVariant TExportModell::data(const QModelIndex &i, int role) const
{
    if (!i.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return m_t.Zelltext(i.row(), i.column());
    // These roles return the raw value instead of the text. The proxy sorts by UserRole, so 9
    // comes before 10, whereas sorted as text "10" would come before "9".
    if (role == Qt::EditRole || role == Qt::UserRole) {
        const QVariantList &z = m_t.Zeilen[i.row()];
        return i.column() < z.size() ? z[i.column()] : QVariant();
    }
    return {};
}

bool TExportModell::setData(const QModelIndex &i, const QVariant &v, int role)
{
    if (!i.isValid() || role != Qt::EditRole)
        return false;
    QVariantList &z = m_t.Zeilen[i.row()];
    // Rows can be shorter than the column count, so the row is filled up with empty values first.
    // Writing column 2 of an empty row appends three values and then overwrites the last one.
    while (z.size() <= i.column())
        z.append(QVariant());
    z[i.column()] = v;
    emit dataChanged(i, i);
    return true;
}

QVariant TExportModell::headerData(int s, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (o == Qt::Horizontal)
        return s < m_t.Spalten.size() ? m_t.Spalten[s].Titel : QString();
    return s + 1;   // row indicator counted from 1
}

Qt::ItemFlags TExportModell::flags(const QModelIndex &i) const
{
    return QAbstractTableModel::flags(i) | Qt::ItemIsEditable;
}

bool TExportModell::insertRows(int row, int count, const QModelIndex &p)
{
    // A row equal to the row count is allowed and appends at the end. The new rows are empty lists
    // that setData lengthens when a value arrives.
    if (p.isValid() || row < 0 || row > m_t.Zeilen.size())
        return false;
    beginInsertRows({}, row, row + count - 1);
    for (int k = 0; k < count; ++k)
        m_t.Zeilen.insert(row, QVariantList());
    endInsertRows();
    return true;
}

bool TExportModell::removeRows(int row, int count, const QModelIndex &p)
{
    if (p.isValid() || row < 0 || row + count > m_t.Zeilen.size())
        return false;
    // The proxy and the grid keep their own row mappings and bring them up to date from these
    // begin and end calls, so rows must not be taken out of the table without them.
    beginRemoveRows({}, row, row + count - 1);
    m_t.Zeilen.remove(row, count);
    endRemoveRows();
    return true;
}

void TExportModell::neuAufbauen()
{
    // Makes the proxy and the grid drop their indexes and read the table anew. It is called after
    // the table was cleared or got a column directly, not through the model.
    beginResetModel();
    endResetModel();
}

// ---------------------------------------------------------------- dialog

namespace {
// These three arrays and the format number in Exportieren share one index: 0 text, 1 xlsx, 2 HTML,
// 3 XML. A new format has to go to the same place in each, and the bound in BtnOkClick has to grow
// with it.
const char *const Formate[] = {"Textdatei (*.csv)", "Exceltabelle (*.xlsx)", "HTML-Datei (*.html)", "XML-Datei (*.xml)"};
const char *const Filter[] = {"Textdatei (*.csv);;Text (*.txt)", "Exceltabelle (*.xlsx)", "HTML-Datei (*.html)",
                              "XML-Datei (*.xml)"};
const char *const Endungen[] = {"", "xlsx", "html", "xml"};
} // namespace

// Builds the chain from table through model and sort proxy to the grid, then the controls and the
// edit menu. The child objects belong to the dialog and go with it.
TDatenExport::TDatenExport(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Liste exportieren"));
    setToolTip(QStringLiteral("Daten exportieren"));
    m_modell = new TExportModell(m_tabelle, this);
    m_sortierung = new QSortFilterProxyModel(this);
    m_sortierung->setSourceModel(m_modell);
    m_sortierung->setSortRole(Qt::UserRole);
    GridExportView = new QTableView(this);
    GridExportView->setModel(m_sortierung);
    // Sorting stays off while the table is being filled and is turned on in FormActivate.
    GridExportView->setSortingEnabled(false);
    GridExportView->setShowGrid(true);
    GridExportView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridExportView->setContextMenuPolicy(Qt::CustomContextMenu);

    CFormat = new QComboBox(this);
    CFormat->setToolTip(QStringLiteral("Format festlegen"));
    for (const char *f : Formate)
        CFormat->addItem(QString::fromUtf8(f));
    LTrennzeichen = new QLabel(QStringLiteral("Trennzeichen:"), this);
    CTrennzeichen = new QComboBox(this);
    CTrennzeichen->addItems({QStringLiteral("Semikolon (;)"), QStringLiteral("Komma (,)"), QStringLiteral("Tab")});
    auto *lvon = new QLabel(QStringLiteral("ab Zeile:"), this);
    EVon = new QLineEdit(this);
    auto *lbis = new QLabel(QStringLiteral("bis"), this);
    EBis = new QLineEdit(this);
    for (QLineEdit *e : {EVon, EBis}) {
        e->setValidator(new QIntValidator(0, 65535, e));
        e->setMaximumWidth(70);
    }
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setToolTip(QStringLiteral("Exportieren"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);

    auto *zeile = new QHBoxLayout;
    zeile->addWidget(CFormat);
    zeile->addWidget(LTrennzeichen);
    zeile->addWidget(CTrennzeichen);
    zeile->addWidget(lvon);
    zeile->addWidget(EVon);
    zeile->addWidget(lbis);
    zeile->addWidget(EBis);
    zeile->addStretch();
    zeile->addWidget(BtnOk);
    zeile->addWidget(BtnAbbrechen);
    auto *haupt = new QVBoxLayout(this);
    haupt->addWidget(GridExportView);
    haupt->addLayout(zeile);
    resize(720, 480);

    PopupBearbeiten = new QMenu(this);
    // The action is added to the dialog as well as to the menu, so that its shortcut works while
    // the menu is closed, as long as the focus is within the dialog.
    auto aktion = [this](const QString &text, const QKeySequence &k, void (TDatenExport::*f)()) {
        QAction *a = PopupBearbeiten->addAction(text);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    aktion(QStringLiteral("Neu"), QKeySequence(Qt::Key_Insert), &TDatenExport::MNeuClick)
        ->setToolTip(QStringLiteral("neuer Eintrag"));
    aktion(QStringLiteral("Ausschneiden"), QKeySequence::Cut, &TDatenExport::MAusschneidenClick);
    aktion(QStringLiteral("Kopieren"), QKeySequence::Copy, &TDatenExport::MKopierenClick);
    aktion(QStringLiteral("Einfügen"), QKeySequence::Paste, &TDatenExport::MEinfuegenClick);
    aktion(QStringLiteral("Löschen"), QKeySequence(Qt::Key_Delete), &TDatenExport::MLoeschenClick);
    PopupBearbeiten->addSeparator();
    connect(PopupBearbeiten->addAction(QStringLiteral("Hintergrundfarbe...")), &QAction::triggered, this,
            &TDatenExport::MColorGroundClick);

    connect(GridExportView, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupBearbeiten->popup(GridExportView->viewport()->mapToGlobal(p)); });
    connect(CFormat, &QComboBox::currentIndexChanged, this, &TDatenExport::CFormatChange);
    connect(BtnOk, &QPushButton::clicked, this, &TDatenExport::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {BtnOk, BtnAbbrechen})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });

    // BtnOkClick asks for the file name through this function object, and an empty result means
    // that the user cancelled.
    DateiWaehlen = [this](const QString &titel, const QString &filter, const QString &ordner) {
        return QFileDialog::getSaveFileName(this, titel, ordner, filter);
    };
}

void TDatenExport::Einrichten()
{
    HintergrundSetzen(this, UiUmgebung().ColorExport);
    FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

bool TDatenExport::event(QEvent *e)
{
    // FormActivate is to run once per showing. The window is also activated when the user returns
    // from the file dialog or another program, and without the flag that would reset the chosen
    // format, the row range and the sorting. Hiding the dialog clears the flag for the next
    // showing.
    if (e->type() == QEvent::WindowActivate && isVisible() && !property("aktiviert").toBool()) {
        setProperty("aktiviert", true);
        FormActivate();
    } else if (e->type() == QEvent::Hide) {
        setProperty("aktiviert", false);
    }
    return QDialog::event(e);
}

void TDatenExport::keyPressEvent(QKeyEvent *e)
{
    // Escape and Return go straight to QDialog, where they cancel and press the default button.
    // Other keys are first offered to the function key handling, and a key it takes ends here.
    if (e->key() != Qt::Key_Escape && e->key() != Qt::Key_Return && FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

void TDatenExport::Leeren()
{
    m_tabelle = TExportTabelle();
    m_modell->neuAufbauen();
}

void TDatenExport::SpalteHinzufuegen(const QString &titel, int breite)
{
    // The model is rebuilt before the width is set, because the grid must know the new column
    // first. The width is also kept in the table, from which FormActivate and the xlsx export read
    // it.
    m_tabelle.Spalten.append({titel, breite, true});
    m_modell->neuAufbauen();
    GridExportView->setColumnWidth(static_cast<int>(m_tabelle.Spalten.size()) - 1, breite);
}

void TDatenExport::ZeileHinzufuegen(const QVariantList &werte)
{
    // Values go in through the model so that the grid follows. The model gives no valid index
    // beyond its last column, so surplus values are dropped and a row added before the columns
    // stays empty.
    const int n = static_cast<int>(m_tabelle.Zeilen.size());
    m_modell->insertRows(n, 1);
    for (int i = 0; i < werte.size(); ++i)
        m_modell->setData(m_modell->index(n, i), werte[i], Qt::EditRole);
}

void TDatenExport::FormActivate()
{
    CFormat->setCurrentIndex(0);
    CTrennzeichen->setCurrentIndex(0);
    // Called directly because the combo box sends no signal when its index was 0 already, and the
    // separator field would then keep its old visibility.
    CFormatChange();
    EVon->setText(QStringLiteral("1"));
    bisSetzen();
    GridExportView->setSortingEnabled(true);
    // Turning sorting on sorts at once by the column marked in the header. Sorting by -1 takes
    // this back, so the list opens in table order.
    m_sortierung->sort(-1);
    for (int i = 0; i < m_tabelle.Spalten.size(); ++i) {
        // Set for visible columns too, so that a column hidden during an earlier use of the same
        // dialog appears again.
        GridExportView->setColumnHidden(i, !m_tabelle.Spalten[i].Sichtbar);
        GridExportView->setColumnWidth(i, m_tabelle.Spalten[i].Breite);
    }
}

void TDatenExport::CFormatChange()
{
    const bool text = CFormat->currentIndex() == 0;
    LTrennzeichen->setVisible(text);
    CTrennzeichen->setVisible(text);
}

void TDatenExport::bisSetzen()
{
    // Runs after each change in the number of rows and replaces whatever the user had typed as the
    // last row.
    EBis->setText(QString::number(m_tabelle.Zeilen.size()));
}

QList<int> TDatenExport::Ansichtsreihenfolge() const
{
    // Lists the table rows in the order the grid shows them. Values 30, 10, 20 sorted upwards give
    // 1, 2, 0.
    QList<int> r;
    for (int i = 0; i < m_sortierung->rowCount(); ++i)
        r << m_sortierung->mapToSource(m_sortierung->index(i, 0)).row();
    return r;
}

bool TDatenExport::Exportieren(int format, const QString &datei)
{
    // Writes the table in the given format and tells the user when that fails. Format 1 writes its
    // file itself, the others produce bytes that are written here in one go.
    QString fehler;
    if (format == 1) {
        if (XlsxExport(m_tabelle, Ansichtsreihenfolge(), datei, fehler))
            return true;
    } else {
        QByteArray daten;
        if (format == 0) {
            const QChar tr = CTrennzeichen->currentIndex() == 1 ? u',' : CTrennzeichen->currentIndex() == 2 ? u'\t' : u';';
            // Only the text format uses the row range, and it counts in table order; the others
            // write all rows in grid order. An empty field reads as 0, which as the first row
            // means 1 and as the last row leaves the header alone.
            daten = TextExport(m_tabelle, tr, EVon->text().toInt(), EBis->text().toInt());
        } else if (format == 2) {
            daten = HtmlExport(m_tabelle, Ansichtsreihenfolge());
        } else {
            daten = XmlExport(m_tabelle, Ansichtsreihenfolge());
        }
        if (DateiSchreiben(datei, daten, &fehler))
            return true;
    }
    HinweisZeigen(QStringLiteral("Die Datei konnte nicht geschrieben werden !"), fehler);
    return false;
}

void TDatenExport::BtnOkClick()
{
    // The bound also catches -1, which the combo box returns when nothing is selected, so the
    // array accesses below stay in range.
    const int format = qBound(0, CFormat->currentIndex(), 3);
    const QString datei = DateiWaehlen(TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Datei exportieren")),
                                       QString::fromUtf8(Filter[format]), ExportDir);
    if (!datei.isEmpty()) {
        QString name = datei;
        // The suffix is appended and not swapped, unlike in DateiMitEndung: "liste.v2" becomes
        // "liste.v2.xlsx". For text the name is used as chosen.
        if (format > 0 && QFileInfo(name).suffix().compare(QLatin1String(Endungen[format]), Qt::CaseInsensitive) != 0)
            name += u'.' + QLatin1String(Endungen[format]);
        Exportieren(format, name);
    }
    // The dialog closes with the same result after a cancelled file choice or a failed write, so
    // the result does not tell whether a file exists.
    done(mrOk);
}

QList<int> TDatenExport::markierteZeilen() const
{
    // Returns table rows, not grid rows. The set merges several selected cells of one row into a
    // single entry and sorts upwards, which the callers that delete from the back rely on. Without
    // a selection the row of the current cell counts.
    std::set<int> z;
    for (const QModelIndex &i : GridExportView->selectionModel()->selectedIndexes())
        z.insert(m_sortierung->mapToSource(i).row());
    if (z.empty() && GridExportView->currentIndex().isValid())
        z.insert(m_sortierung->mapToSource(GridExportView->currentIndex()).row());
    return QList<int>(z.begin(), z.end());
}

void TDatenExport::MNeuClick()
{
    const QModelIndex cur = GridExportView->currentIndex();
    // The new row goes before the current one, or to the top when there is no current cell.
    const int zeile = cur.isValid() ? m_sortierung->mapToSource(cur).row() : 0;
    m_modell->insertRows(zeile, 1);
    bisSetzen();
}

void TDatenExport::MKopierenClick()
{
    QStringList zeilen;
    const QList<int> sp = m_tabelle.SichtbareSpalten();
    for (int z : markierteZeilen()) {
        QStringList teile;
        // Only selected cells are copied, not whole rows, and hidden columns are skipped. With
        // columns 0 and 2 selected a line holds two texts with one tab between them.
        for (int s : sp)
            if (GridExportView->selectionModel()->isSelected(m_sortierung->mapFromSource(m_modell->index(z, s))))
                teile << m_tabelle.Zelltext(z, s);
        zeilen << teile.join(u'\t');
    }
    QApplication::clipboard()->setText(zeilen.join(QStringLiteral("\r\n")));
}

void TDatenExport::MAusschneidenClick()
{
    // Copying comes first because removing the rows also removes the selection it reads. Whole
    // rows are removed, even if only single cells were selected.
    MKopierenClick();
    const QList<int> z = markierteZeilen();
    // Runs from the highest row down, so that the remaining numbers stay valid: with 2 and 5,
    // removing 2 first would move row 5 to 4.
    for (auto it = z.crbegin(); it != z.crend(); ++it)
        m_modell->removeRows(*it, 1);
    bisSetzen();
}

void TDatenExport::TextEinfuegen(const QString &text)
{
    // Takes tab-separated lines as spreadsheets put them on the clipboard. The line break after
    // the last line leaves an empty piece that must not become a row: "a\r\nb\r\n" gives two rows,
    // and an empty text gives none.
    QStringList zeilen = text.split(u'\n');
    for (QString &z : zeilen)
        if (z.endsWith(u'\r'))
            z.chop(1);
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    const QModelIndex cur = GridExportView->currentIndex();
    // The position is a table row and is worked out once, before the first insertion, so the lines
    // keep their order even if the grid sorts itself anew meanwhile. Without a current cell they
    // are appended.
    int pos = cur.isValid() ? m_sortierung->mapToSource(cur).row() : static_cast<int>(m_tabelle.Zeilen.size());
    for (const QString &z : zeilen) {
        m_modell->insertRows(pos, 1);
        const QStringList teile = z.split(u'\t');
        // Filling starts at column 0 and counts hidden columns too; surplus fields are ignored.
        // The values are stored as text, so the xlsx export writes them as text cells.
        for (int s = 0; s < teile.size() && s < m_tabelle.Spalten.size(); ++s)
            m_modell->setData(m_modell->index(pos, s), teile[s], Qt::EditRole);
        ++pos;
    }
    bisSetzen();
}

void TDatenExport::MEinfuegenClick()
{
    TextEinfuegen(QApplication::clipboard()->text());
}

void TDatenExport::MLoeschenClick()
{
    // Fully selected columns take precedence over rows. They are only marked invisible, which
    // keeps them out of the exports while their values stay in the rows and the other column
    // indexes remain valid.
    const QModelIndexList spalten = GridExportView->selectionModel()->selectedColumns();
    if (!spalten.isEmpty()) {
        for (const QModelIndex &i : spalten) {
            m_tabelle.Spalten[i.column()].Sichtbar = false;
            GridExportView->setColumnHidden(i.column(), true);
        }
        GridExportView->clearSelection();
        return;
    }
    const QList<int> z = markierteZeilen();
    // The grid row is remembered before the deletion and then limited to the last row left: with
    // focus on row 4 and three rows remaining, row 2 is selected.
    const int fokus = GridExportView->currentIndex().row();
    for (auto it = z.crbegin(); it != z.crend(); ++it)
        m_modell->removeRows(*it, 1);
    if (m_sortierung->rowCount() > 0 && fokus >= 0)
        GridExportView->selectRow(qMin(fokus, m_sortierung->rowCount() - 1));
    bisSetzen();
}

void ListeExportieren(const QList<TExportSpalte> &spalten, const QList<QVariantList> &zeilen)
{
    // Holds the dialog only when there is no shared one and frees it on return, after the modal
    // display has ended.
    std::unique_ptr<TDatenExport> eigen;
    TDatenExport *d = DatenExport;
    if (!d) {
        eigen = std::make_unique<TDatenExport>();
        d = eigen.get();
    }
    BildschirmMitte(d);
    // A shared dialog still contains the table of its last use, so it is emptied first; then the
    // columns must come before the rows.
    d->Leeren();
    for (const TExportSpalte &s : spalten)
        d->SpalteHinzufuegen(s.Titel, s.Breite);
    for (const QVariantList &z : zeilen)
        d->ZeileHinzufuegen(z);
    ModalZeigen(d);
}

void TDatenExport::MColorGroundClick()
{
    HintergrundfarbeWaehlen(this, UiUmgebung().ColorExport, QStringLiteral("ColorExport"));
}

QString ExportdateiWaehlen(QWidget *eltern, const QString &vorschlag)
{
    QString datei;
    // When the backend handles the request its answer is final, even an empty one, and no second
    // dialog opens.
    if (SpeicherdateiVomBackend(vorschlag, datei))
        return datei;
    // The filters match the two formats of TabelleExportieren, which also adds the suffix if the
    // name lacks it.
    return QFileDialog::getSaveFileName(eltern, QString(), vorschlag, QStringLiteral("Excel (*.xlsx);;Webseite (*.html)"));
}
