/*
 * Turns separated text, .xlsx and .xls files into one common form, TImportTabelle, and fills a
 * competition from a chosen range of rows. The file readers build their table locally and assign
 * it at the end, so a false return with a message in fehler leaves the caller's table as it was.
 * Rows are stored only as far as their last field or filled cell, which is why the importers read
 * cells through a bounds-checked helper. Content past the import limits is dropped, but the size
 * found and Gekuerzt are kept for GrenzenHinweis. The importers reach the current competition
 * through the callbacks of a TImportSlot and keep what was filled when an exception interrupts
 * them.
 */
#include "printing/datenimportlogik.h"

#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/mannschaften.h"
#include "engine/slots/wettkampf.h"
#include "foundation/cp1252.h"
#include "foundation/records.h"
#include "foundation/ui/datenexport.h"
#include "foundation/state.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QDate>
#include <QXmlStreamReader>
#include <dlfcn.h>
#include <freexl.h>
#include <quazip.h>
#include <quazipfile.h>

#include <exception>

namespace {

// Rows differ in length, so a column past the end of a row is normal and reads as empty text.
QString zelle(const QStringList &zeile, int spalte)
{
    return spalte >= 0 && spalte < zeile.size() ? zeile[spalte] : QString();
}

// "ab Zeile" / "bis" (1-based, non-numbers already 0) as row indexes.
int zeilenindex(int zeile) { return zeile - 1; }

} // namespace

// An empty list means nothing was cut off; otherwise the first entry is the headline and the
// second gives the real size beside the limits.
QStringList GrenzenHinweis(const TImportTabelle &t)
{
    if (!t.Gekuerzt)
        return {};
    return {QStringLiteral("Die Tabelle ist größer, als der Import aufnehmen kann !"),
            QStringLiteral("Sie hat %1 Zeilen und %2 Spalten; gelesen werden höchstens die ersten %3 Zeilen und %4 Spalten.")
                .arg(t.ZeilenImBlatt).arg(t.SpaltenImBlatt).arg(ImportZeilenMax).arg(ImportSpaltenMax)};
}

// One pass over the text, one record per turn of the outer loop. With ';' the text a;"b;c"
// followed by CR LF gives one row with the fields a and b;c. The line end is skipped with its
// record, so a final line break adds no empty row, while a blank line in between becomes a row
// with one empty field.
TImportTabelle TextTabelleLesen(const QString &text, QChar trennzeichen)
{
    TImportTabelle t;
    const qsizetype n = text.size();
    const QChar *p = text.constData();
    qsizetype i = 0;
    while (i < n) {
        // one record: fields up to a line end outside quotes
        QStringList felder;
        qint64 felderZahl = 0;
        // Records past the row limit are still parsed, quotes included, because only that finds
        // their true ends and keeps ZeilenImBlatt right; they are just not stored.
        const bool aufnehmen = t.ZeilenImBlatt < ImportZeilenMax;
        for (;;) {
            QString feld;
            if (i < n && p[i] == u'"') {
                // quoted: doubled quotes stand for one, separators and line breaks are text
                ++i;
                for (;;) {
                    // Jumps from quote to quote. For "a""b" the first hit adds a, the quote right
                    // behind it adds one quote and goes on, the next hit adds b and ends the
                    // field.
                    const qsizetype q = text.indexOf(u'"', i);
                    // Without a closing quote the rest of the text, separators and line breaks
                    // included, becomes this field, and i = n ends the outer loop too.
                    if (q < 0) {
                        feld += QStringView(p + i, n - i);
                        i = n;
                        break;
                    }
                    feld += QStringView(p + i, q - i);
                    i = q + 1;
                    if (i < n && p[i] == u'"') {
                        feld += u'"';
                        ++i;
                        continue;
                    }
                    break;
                }
                // anything after the closing quote up to the separator belongs to the field
                while (i < n && p[i] != trennzeichen && p[i] != u'\n' && p[i] != u'\r')
                    feld += p[i++];
            } else {
                const qsizetype von = i;
                while (i < n && p[i] != trennzeichen && p[i] != u'\n' && p[i] != u'\r')
                    ++i;
                // Text is copied only for fields that will be stored; the others are merely
                // stepped over.
                if (aufnehmen && felderZahl < ImportSpaltenMax && i > von)
                    feld = QString(p + von, i - von);
            }
            // Counts each field, while felder stops at ImportSpaltenMax; the difference is how a
            // row that is too wide is noticed.
            ++felderZahl;
            if (aufnehmen && felder.size() < ImportSpaltenMax)
                felder << (feld.isEmpty() ? QString() : TextfeldEntschuetzen(feld));
            // After a separator another field always follows, even at the end of the text: "a;"
            // gives two fields, the second empty.
            if (i < n && p[i] == trennzeichen) {
                ++i;
                continue;
            }
            break;
        }
        ++t.ZeilenImBlatt;
        t.SpaltenImBlatt = std::max(t.SpaltenImBlatt, felderZahl);
        if (t.ZeilenImBlatt > ImportZeilenMax || felderZahl > ImportSpaltenMax)
            t.Gekuerzt = true;
        // Spalten is the width of the widest stored row, SpaltenImBlatt that of the widest row
        // found.
        if (aufnehmen) {
            t.Spalten = std::max<int>(t.Spalten, static_cast<int>(felder.size()));
            t.Zeilen << felder;
        }
        // the line end: CR LF, a lone LF or a lone CR
        if (i < n)
            i += (i + 1 < n && p[i] == u'\r' && p[i + 1] == u'\n') ? 2 : 1;
    }
    return t;
}

// Takes off a leading apostrophe only when =, +, - or @ follows and the rest is no number text for
// IstZahltext. "'abc" and a lone apostrophe come back unchanged.
QString TextfeldEntschuetzen(const QString &feld)
{
    if (feld.size() > 1 && feld.front() == u'\'') {
        const QChar c = feld.at(1);
        if ((c == u'=' || c == u'+' || c == u'-' || c == u'@') && !IstZahltext(QStringView(feld).sliced(1)))
            return feld.sliced(1);
    }
    return feld;
}

// A UTF-16 byte order mark decides first and is cut off, so that it does not end up in the first
// cell. The size is tested before the bytes, which keeps empty and one-byte files out of the index
// access. Everything else goes to the UTF-8 or code page 1252 decoder.
QString TextdateiDekodieren(const QByteArray &daten)
{
    const auto *u = reinterpret_cast<const unsigned char *>(daten.constData());
    if (daten.size() >= 2 && u[0] == 0xFF && u[1] == 0xFE)
        return QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(daten.sliced(2));
    if (daten.size() >= 2 && u[0] == 0xFE && u[1] == 0xFF)
        return QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(daten.sliced(2));
    return cp1252::decodeUtf8OrCp1252(daten);
}

// Fails only when the file cannot be opened; fehler then holds the system's reason and tabelle is
// untouched.
bool TextdateiLesen(const QString &datei, QChar trennzeichen, TImportTabelle &tabelle, QString &fehler)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = f.errorString();
        return false;
    }
    tabelle = TextTabelleLesen(TextdateiDekodieren(f.readAll()), trennzeichen);
    return true;
}

// Judges by the text after the last dot, in any case; the content is not looked at.
bool IstArbeitsmappe(const QString &datei)
{
    const QString endung = QFileInfo(datei).suffix().toUpper();
    return endung == QLatin1String("XLS") || endung == QLatin1String("XLSX");
}

// ---- .xlsx ----------------------------------------------------------------------------------

namespace {

// An archive entry as it is unpacked, refused past ImportEintragMax bytes: a small archive may
// unpack to gigabytes.
class TBegrenzterEintrag : public QIODevice {
public:
    // QuaZipFile reads whichever entry is current in the archive, so the entry is selected before
    // opening. The archive must outlive this object, and one entry has to be closed before the
    // next is opened on the same archive.
    TBegrenzterEintrag(QuaZip &zip, const QString &name) : m_datei(&zip), m_name(name)
    {
        m_offen = zip.setCurrentFile(name, QuaZip::csInsensitive) && m_datei.open(QIODevice::ReadOnly);
        // The device itself opens only when the entry did; a missing entry is thus seen through
        // Offen().
        if (m_offen)
            open(QIODevice::ReadOnly);
    }
    bool Offen() const { return m_offen; }
    // Must be asked after reading: a reader on top sees only a failed read and cannot tell the
    // size limit from a damaged entry.
    bool ZuGross() const { return m_zuGross; }
    QString Name() const { return m_name; }
    // Unpacking runs forwards only, so there is no seeking and the length is not promised in
    // advance.
    bool isSequential() const override { return true; }
    bool atEnd() const override { return m_zuGross || m_datei.atEnd(); }

protected:
    qint64 readData(char *daten, qint64 max) override
    {
        if (m_zuGross)
            return -1;
        // Asks for at most one byte more than allowed, which is enough to tell "exactly full" from
        // "too large". With a limit of 100 and 90 bytes read, 11 are requested: 10 arriving is
        // still fine, 11 makes 101 and trips the limit.
        const qint64 n = m_datei.read(daten, std::min(max, ImportEintragMax + 1 - m_gelesen));
        // The count grows only by bytes that really arrived; an error (-1) or an end (0) passes
        // through unchanged. Once the limit is passed, all later reads fail as well.
        if (n > 0 && (m_gelesen += n) > ImportEintragMax) {
            m_zuGross = true;
            return -1;
        }
        return n;
    }
    // QIODevice demands this override; entries are only read.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QuaZipFile m_datei;
    QString m_name;
    qint64 m_gelesen = 0;
    bool m_offen = false;
    bool m_zuGross = false;
};

QString zuGrossText(const TBegrenzterEintrag &e)
{
    return QStringLiteral("Die Arbeitsmappe ist zu groß: der Teil \"%1\" ist entpackt größer als %2 MB.")
        .arg(e.Name())
        .arg(ImportEintragMax / (1024 * 1024));
}

// A false return has two meanings: with fehler untouched the entry is missing or cannot be opened,
// with a message in fehler it is too large. Callers rely on that difference. The entry is held
// whole in memory, so this is used for the workbook's small index parts.
bool zipLesen(QuaZip &zip, const QString &name, QByteArray &daten, QString &fehler)
{
    TBegrenzterEintrag e(zip, name);
    if (!e.Offen())
        return false;
    daten = e.readAll();
    if (e.ZuGross()) {
        // A part cut off at the limit must not be taken for the whole entry.
        daten.clear();
        fehler = zuGrossText(e);
        return false;
    }
    return true;
}

// The last column and row of a worksheet (XFD1048576).
constexpr qint64 BlattSpalten = 16384;
// Both sizes check explicit references and also cap the running counters used for rows and cells
// without one.
constexpr qint64 BlattZeilen = 1048576;

// Column of a cell reference ("AB12" -> 27, from 0); -1 when it has no letters, -2 when its
// letters name no column of a sheet (beyond "XFD", so also "AAAAAAAAA1").
int referenzSpalte(const QString &ref)
{
    // Letters are digits of base 26 with A = 1 and no zero: "AB" is 1 * 26 + 2 = 28, so index 27.
    // "XFD" gives 16384, the last column allowed.
    qint64 s = 0;
    int n = 0;
    for (QChar c : ref) {
        const char16_t u = c.toUpper().unicode();
        if (u < u'A' || u > u'Z')
            break;
        // Stopping at the fourth letter also keeps s small, however long the reference is.
        if (++n > 3)
            return -2;
        s = s * 26 + (u - u'A' + 1);
    }
    if (!n)
        return -1;
    return s <= BlattSpalten ? static_cast<int>(s - 1) : -2;
}

// Row of a cell reference (from 0); -1 when it has none, -2 when it is no row of a sheet.
int referenzZeile(const QString &ref)
{
    // "AB12" gives 11 and "AB" gives -1. "A0" gives -2, and so does "A1B", because everything
    // behind the letters must be a number.
    int i = 0;
    while (i < ref.size() && ref[i].isLetter())
        ++i;
    if (i == ref.size())
        return -1;
    bool ok = false;
    const qint64 z = ref.mid(i).toLongLong(&ok);
    return ok && z >= 1 && z <= BlattZeilen ? static_cast<int>(z - 1) : -2;
}

QString zelleZuLangText()
{
    return QStringLiteral("Eine Zelle der Arbeitsmappe hat mehr als %1 Zeichen.")
        .arg(QLocale(QLocale::German).toString(ImportZelleMax));
}

// Cells refer to these texts by position, so each si element adds exactly one entry, even an empty
// one; skipping one would shift all that follow. A text with mixed formatting has several t parts,
// which are joined. When a limit is passed the result is empty and fehler says why.
QStringList gemeinsameTexte(QIODevice *xml, QString &fehler)
{
    QStringList texte;
    QXmlStreamReader r(xml);
    QString aktuell;
    bool inSi = false;
    // An archive entry is read whole as it is unpacked: an incomplete document (a damaged entry
    // whose reads fail) is an error, not a wait for more data.
    while (!r.atEnd() && !r.hasError()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("si")) {
            inSi = true;
            aktuell.clear();
        } else if (r.isEndElement() && r.name() == QLatin1String("si")) {
            inSi = false;
            // Tested before adding, so exactly ImportTexteMax texts are still accepted.
            if (texte.size() >= ImportTexteMax) {
                fehler = QStringLiteral("Die Arbeitsmappe hat mehr als %1 gemeinsame Texte.")
                             .arg(QLocale(QLocale::German).toString(ImportTexteMax));
                return {};
            }
            texte << aktuell;
        } else if (inSi && r.isStartElement() && r.name() == QLatin1String("t")) {
            aktuell += r.readElementText();
            if (aktuell.size() > ImportZelleMax) {
                fehler = zelleZuLangText();
                return {};
            }
        } else if (inSi && r.isStartElement() && r.name() == QLatin1String("rPh")) {
            r.skipCurrentElement();   // phonetic hints are no cell text
        }
    }
    return texte;
}

// The path of the first sheet named in the workbook, or of the first sheet called `name`
// (empty when it has none).
QString ersteTabelle(QuaZip &zip, QString &fehler, const QString &name = QString())
{
    // Two steps: workbook.xml gives the sheet's relationship id, workbook.xml.rels turns the id
    // into a path. An empty result with fehler set means a part was too large; with fehler empty
    // there is no readable workbook.xml or no sheet of the wanted name.
    QByteArray mappe, bezuege;
    if (!zipLesen(zip, QStringLiteral("xl/workbook.xml"), mappe, fehler))
        return QString();
    QString id;
    QXmlStreamReader r(mappe);
    // The id attribute carries a namespace prefix (r:id), so it is found by its local name;
    // sheetId has a different local name and is not confused with it. The first match ends the
    // search.
    while (!r.atEnd() && !r.hasError() && id.isEmpty())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet")
            && (name.isEmpty() || r.attributes().value(QStringLiteral("name")) == name))
            for (const QXmlStreamAttribute &a : r.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
    // A sheet asked for by name must not be replaced by the usual first sheet.
    if (id.isEmpty() && !name.isEmpty())
        return QString();
    // Without an id or a relationships part the customary path of the first sheet is tried, unless
    // the part was there but too large.
    if (id.isEmpty() || !zipLesen(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), bezuege, fehler))
        return fehler.isEmpty() ? QStringLiteral("xl/worksheets/sheet1.xml") : QString();
    QXmlStreamReader b(bezuege);
    while (!b.atEnd() && !b.hasError())
        if (b.readNext() == QXmlStreamReader::StartElement && b.name() == QLatin1String("Relationship") &&
            b.attributes().value(QStringLiteral("Id")) == id) {
            // A target with a leading slash counts from the archive's root, where entry names have
            // no slash. Others are relative to xl/: "worksheets/sheet2.xml" becomes
            // "xl/worksheets/sheet2.xml".
            QString ziel = b.attributes().value(QStringLiteral("Target")).toString();
            if (ziel.startsWith(u'/'))
                return ziel.mid(1);
            return QStringLiteral("xl/") + ziel;
        }
    return QStringLiteral("xl/worksheets/sheet1.xml");
}

// A number cell as the sheet shows it in German: decimal comma, no exponent for plain values.
QString zahlText(const QString &roh)
{
    // Text that is no number comes back as it is.
    bool ok = false;
    const double d = roh.toDouble(&ok);
    if (!ok)
        return roh;
    // Fifteen digits hide the binary rounding of stored values: "0.30000000000000004" becomes
    // "0,3". 1000000000000000 has sixteen digits and would turn into "1e+15", so the raw text is
    // returned instead.
    QString t = QString::number(d, 'g', 15);
    if (t.contains(u'e'))
        return roh;
    return t.replace(u'.', u',');
}

// Per cell style (index of cellXfs in styles.xml) whether it shows a date: the built-in
// date formats 14-17 and 22, or a format of its own with day or year in it.
QList<bool> datumsformate(QuaZip &zip, QString &fehler)
{
    // The position in the list is the style number that cells carry, so each xf in cellXfs adds
    // one entry. The custom formats have to be known before that; the file format puts numFmts
    // ahead of cellXfs. Without a styles part the list is empty and no cell counts as a date.
    QList<bool> datum;
    TBegrenzterEintrag xml(zip, QStringLiteral("xl/styles.xml"));
    if (!xml.Offen())
        return datum;
    QSet<int> eigene;
    QXmlStreamReader r(&xml);
    // xf elements also occur in cellStyleXfs; counting those would shift the style numbers.
    bool inXfs = false;
    while (!r.atEnd() && !r.hasError()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("numFmt")) {
            // quoted texts and [..] parts are no date codes
            QString code = r.attributes().value(QStringLiteral("formatCode")).toString();
            // Without this, the colour in "[Red]0.00" would pass for a day code because of its d.
            code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\[[^\\]]*\\]")));
            if (code.contains(u'd', Qt::CaseInsensitive) || code.contains(u'y', Qt::CaseInsensitive))
                eigene.insert(r.attributes().value(QStringLiteral("numFmtId")).toInt());
        } else if (r.isStartElement() && r.name() == QLatin1String("cellXfs")) {
            inXfs = true;
        } else if (r.isEndElement() && r.name() == QLatin1String("cellXfs")) {
            inXfs = false;
        } else if (inXfs && r.isStartElement() && r.name() == QLatin1String("xf")) {
            const int id = r.attributes().value(QStringLiteral("numFmtId")).toInt();
            datum << ((id >= 14 && id <= 17) || id == 22 || eigene.contains(id));
        }
    }
    if (xml.ZuGross())
        fehler = zuGrossText(xml);
    return datum;
}

// A date cell's serial number as the sheet shows it in German: day.month.year.
QString datumText(const QString &roh)
{
    // Only the whole days count, the time of day is cut off: 45292.75 gives 01.01.2024. 2958465 is
    // 31.12.9999; values outside the range, and text that is no number, are shown by zahlText
    // instead.
    bool ok = false;
    const double d = roh.toDouble(&ok);
    if (!ok || d < 1 || d > 2958465)
        return zahlText(roh);
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(d)).toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

// "$B$7" gives row 6 and column 1, both counted from 0. The outputs are written even on failure
// and may then be negative, so use them only after true.
bool ZellbezugLesen(const QString &bezug, int &zeile, int &spalte)
{
    QString ref = bezug.trimmed();
    ref.remove(u'$');
    spalte = referenzSpalte(ref);
    zeile = referenzZeile(ref);
    return spalte >= 0 && zeile >= 0 && ref.size() > 1 && ref.back().isDigit();
}

// An empty sheet name stands for the first sheet.
bool XlsxLesen(const QString &datei, TImportTabelle &tabelle, QString &fehler)
{
    return XlsxBlattLesen(datei, QString(), tabelle, fehler);
}

// Shared texts, date styles and the sheet's path are collected first, because the cells refer to
// texts and styles by number; then the sheet is streamed cell by cell.
bool XlsxBlattLesen(const QString &datei, const QString &name, TImportTabelle &tabelle, QString &fehler)
{
    QuaZip zip(datei);
    if (!zip.open(QuaZip::mdUnzip)) {
        fehler = QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe.");
        return false;
    }
    // The large parts are read as they are unpacked, never whole, each up to ImportEintragMax.
    QStringList texte;
    // Takes the first limit message of the steps below; once it is set, the later steps are
    // skipped so that they cannot overwrite it.
    QString grenze;
    {
        // The block closes this entry before the next one is selected in the same archive. A
        // workbook without shared texts is valid, so a missing part is no error.
        TBegrenzterEintrag f(zip, QStringLiteral("xl/sharedStrings.xml"));
        if (f.Offen()) {
            texte = gemeinsameTexte(&f, grenze);
            if (f.ZuGross())
                grenze = zuGrossText(f);
        }
    }
    const QList<bool> datum = grenze.isEmpty() ? datumsformate(zip, grenze) : QList<bool>();
    const QString pfad = grenze.isEmpty() ? ersteTabelle(zip, grenze, name) : QString();
    if (!grenze.isEmpty()) {
        fehler = grenze;
        return false;
    }
    if (pfad.isEmpty()) {
        fehler = QStringLiteral("Die Arbeitsmappe enthält keine Tabelle.");
        return false;
    }
    TBegrenzterEintrag blatt(zip, pfad);
    if (!blatt.Offen()) {
        fehler = QStringLiteral("Die Arbeitsmappe enthält keine Tabelle.");
        return false;
    }
    TImportTabelle t;
    QXmlStreamReader r(&blatt);
    // Indexes from 0; -1 stands before the first row or column, so that an element without a
    // reference lands on the next one.
    qint64 zeile = -1, spalte = -1;
    QString typ, wert;
    int stil = 0;   // the cell's style
    bool inZelle = false;
    QString ungueltig;   // a cell reference outside the sheet
    // Only the cells that exist are kept, each row up to its last cell.
    auto ablegen = [&](qint64 z, qint64 s, const QString &text) {
        // Empty cells are ignored here, so cells that carry only formatting do not enlarge the
        // table.
        if (z < 0 || s < 0 || text.isEmpty())
            return;
        // The real extent grows before the limit test, so that GrenzenHinweis can name it even for
        // cells that are dropped.
        t.ZeilenImBlatt = std::max(t.ZeilenImBlatt, z + 1);
        t.SpaltenImBlatt = std::max(t.SpaltenImBlatt, s + 1);
        if (z >= ImportZeilenMax || s >= ImportSpaltenMax) {
            t.Gekuerzt = true;
            return;
        }
        // Fills the gaps up to the cell; the limit test above bounds this. If C2 is the only cell,
        // there are two rows, the first empty, the second with two empty texts before the value,
        // and Spalten is 3. A repeated reference overwrites the earlier value.
        while (t.Zeilen.size() <= z)
            t.Zeilen << QStringList();
        QStringList &reihe = t.Zeilen[static_cast<qsizetype>(z)];
        while (reihe.size() <= s)
            reihe << QString();
        reihe[static_cast<qsizetype>(s)] = text;
        t.Spalten = std::max(t.Spalten, static_cast<int>(s) + 1);
    };
    while (!r.atEnd() && !r.hasError() && ungueltig.isEmpty()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("row")) {
            const QString nr = r.attributes().value(QStringLiteral("r")).toString();
            if (nr.isEmpty()) {
                // The cap keeps the counter at one past the last sheet row, however many
                // unnumbered rows follow.
                zeile = std::min(zeile + 1, BlattZeilen);
            } else {
                bool ok = false;
                const qint64 z = nr.toLongLong(&ok);
                if (!ok || z < 1 || z > BlattZeilen)
                    ungueltig = QStringLiteral("Zeile ") + nr;
                zeile = z - 1;
            }
            // Cells without a reference count from the left again in each row.
            spalte = -1;
        } else if (r.isStartElement() && r.name() == QLatin1String("c")) {
            const QString ref = r.attributes().value(QStringLiteral("r")).toString();
            if (ref.isEmpty()) {
                spalte = std::min(spalte + 1, BlattSpalten);
            } else {
                // A reference without a row number keeps the current row. One without letters
                // leaves spalte at -1, and ablegen drops the cell. Having neither, or lying
                // outside the sheet, ends the reading with an error.
                const int s = referenzSpalte(ref), z = referenzZeile(ref);
                if (s == -2 || z == -2 || (s < 0 && z < 0))
                    ungueltig = ref;
                spalte = s;
                if (z >= 0)
                    zeile = z;
            }
            typ = r.attributes().value(QStringLiteral("t")).toString();
            stil = r.attributes().value(QStringLiteral("s")).toInt();
            wert.clear();
            inZelle = true;
        } else if (inZelle && r.isStartElement() && (r.name() == QLatin1String("v") || r.name() == QLatin1String("t"))) {
            // v holds a stored value, t a text written directly in the cell, possibly in several
            // parts, hence the appending. The formula itself is not read, so a calculated cell
            // shows its stored result.
            wert += r.readElementText(QXmlStreamReader::IncludeChildElements);
            if (wert.size() > ImportZelleMax) {
                fehler = zelleZuLangText();
                return false;
            }
        } else if (r.isEndElement() && r.name() == QLatin1String("c")) {
            inZelle = false;
            // Type s is an index into the shared texts, and an index past the list gives empty
            // text. Only numbers are formatted, as a date when the style says so; other types,
            // such as formula texts, stay as stored.
            QString text = wert;
            if (typ == QLatin1String("s"))
                text = texte.value(wert.toInt());
            else if (typ == QLatin1String("b"))
                text = wert == QLatin1String("1") ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
            else if (typ.isEmpty() || typ == QLatin1String("n"))
                text = datum.value(stil) ? datumText(wert) : zahlText(wert);
            ablegen(zeile, spalte, text);
        }
    }
    if (!ungueltig.isEmpty()) {
        fehler = QStringLiteral("Die Arbeitsmappe enthält einen ungültigen Zellbezug: \"%1\".").arg(ungueltig.left(40));
        return false;
    }
    // Asked before hasError, because a part cut off at the limit usually leaves broken XML as
    // well, and the size is the true reason.
    if (blatt.ZuGross()) {
        fehler = zuGrossText(blatt);
        return false;
    }
    if (r.hasError()) {
        fehler = r.errorString();
        return false;
    }
    tabelle = t;
    return true;
}

// ---- .xls through the system's reader, loaded when first needed -----------------------------

namespace {

// decltype takes the signatures from freexl.h without calling the functions, so the program starts
// even where the library is absent.
struct TFreexl {
    decltype(&freexl_open) Oeffnen = nullptr;
    decltype(&freexl_select_active_worksheet) Waehlen = nullptr;
    decltype(&freexl_worksheet_dimensions) Groesse = nullptr;
    decltype(&freexl_get_cell_value) Zelle = nullptr;
    decltype(&freexl_close) Schliessen = nullptr;
    bool Da = false;
};

// The library is loaded on the first call only, and a failed attempt is remembered for the run
// too. The handle stays open on purpose of the stored pointers, which are valid only while the
// library is loaded.
const TFreexl &freexl()
{
    static const TFreexl f = [] {
        TFreexl x;
        // RTLD_NOW resolves the library's own symbols at once, so an unusable library fails here
        // and not in the middle of reading.
        void *h = dlopen("libfreexl.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!h)
            return x;
        x.Oeffnen = reinterpret_cast<decltype(x.Oeffnen)>(dlsym(h, "freexl_open"));
        x.Waehlen = reinterpret_cast<decltype(x.Waehlen)>(dlsym(h, "freexl_select_active_worksheet"));
        x.Groesse = reinterpret_cast<decltype(x.Groesse)>(dlsym(h, "freexl_worksheet_dimensions"));
        x.Zelle = reinterpret_cast<decltype(x.Zelle)>(dlsym(h, "freexl_get_cell_value"));
        x.Schliessen = reinterpret_cast<decltype(x.Schliessen)>(dlsym(h, "freexl_close"));
        // One missing function makes the whole library count as absent, so callers need to test
        // only Da.
        x.Da = x.Oeffnen && x.Waehlen && x.Groesse && x.Zelle && x.Schliessen;
        return x;
    }();
    return f;
}

} // namespace

// Reads the first worksheet. From a successful open down to Schliessen there is no early return,
// so the handle is closed on success and on failure.
bool XlsLesen(const QString &datei, TImportTabelle &tabelle, QString &fehler)
{
    const TFreexl &x = freexl();
    if (!x.Da) {
        fehler = QStringLiteral("Excel-2003-Dateien können ohne die Bibliothek libfreexl nicht gelesen werden.");
        return false;
    }
    const void *h = nullptr;
    // A failed open may still hand out a handle, which then has to be closed as well.
    if (x.Oeffnen(QFile::encodeName(datei).constData(), &h) != FREEXL_OK || !h) {
        if (h)
            x.Schliessen(h);
        fehler = QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe.");
        return false;
    }
    TImportTabelle t;
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    // The dimensions belong to the selected sheet, so the selection comes first; if it fails, they
    // are not asked for.
    bool ok = x.Waehlen(h, 0) == FREEXL_OK && x.Groesse(h, &zeilen, &spalten) == FREEXL_OK;
    if (ok) {
        t.ZeilenImBlatt = zeilen;
        t.SpaltenImBlatt = spalten;
        t.Gekuerzt = zeilen > static_cast<unsigned int>(ImportZeilenMax) || spalten > ImportSpaltenMax;
    }
    const unsigned int zmax = std::min<unsigned int>(zeilen, ImportZeilenMax);
    const unsigned short smax = std::min<unsigned short>(spalten, ImportSpaltenMax);
    // Each row is added, even an empty one, so that the position in Zeilen stays the row of the
    // sheet.
    for (unsigned int z = 0; ok && z < zmax; ++z) {
        QStringList reihe;
        for (unsigned short s = 0; s < smax; ++s) {
            FreeXL_CellValue v;
            QString text;
            if (x.Zelle(h, z, s, &v) == FREEXL_OK) {
                // Dates and times come from the library as text and are taken over unchanged,
                // without datumText. Empty cells fall to default and leave no text.
                switch (v.type) {
                case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
                case FREEXL_CELL_DOUBLE: text = zahlText(QString::number(v.value.double_value, 'g', 15)); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
                default: break;
                }
            }
            // Gaps are filled only when a later cell has text: a, nothing, b gives three entries,
            // while empty cells at the end of the row add none.
            if (!text.isEmpty()) {
                // the row as far as its last cell
                while (reihe.size() < s)
                    reihe << QString();
                reihe << text;
            }
        }
        t.Spalten = std::max(t.Spalten, static_cast<int>(reihe.size()));
        t.Zeilen << reihe;
    }
    x.Schliessen(h);
    if (!ok) {
        fehler = QStringLiteral("Die Tabelle konnte nicht gelesen werden.");
        return false;
    }
    tabelle = t;
    return true;
}

// ---- the two competition imports ------------------------------------------------------------

QString ImportartErmitteln(const QList<QStringList> &zeilen)
{
    // One row with either caption in its first column is enough for "MSpiel". The comparison is
    // exact; without a hit the result is empty.
    for (const QStringList &z : zeilen) {
        const QString erste = zelle(z, 0);
        if (erste == QLatin1String("Heimmannschaft") || erste == QLatin1String("Gastmannschaft"))
            return QStringLiteral("MSpiel");
    }
    return QString();
}

// Binds the importers to the engine's own functions. Both importers test a callback before calling
// it, so a slot may leave some unset.
TImportSlot EngineImportSlot()
{
    TImportSlot s;
    s.MannschaftsspielNeu = [] { return ::MannschaftsspielNeu(); };
    s.EinzelwettbewerbNeu = [] { return ::EinzelwettbewerbNeu(); };
    s.WettkampfVorgaben = [] { ::WettkampfVorgaben(); };
    s.Aktuell = [] { return AktWettk(); };
    return s;
}

// The first column of a row says what it describes, the next ones hold the data; rows with any
// other first cell are skipped. False means that no match could be created or found. Afterwards
// the result is true, even if no row fitted.
bool MannschaftsspielImportieren(const TImportErgebnis &daten, const TImportSlot &slot)
{
    // Von and Bis count from 1 and both belong to the range. 0 becomes -1: as Von it is raised to
    // the first row below, as Bis it leaves the loop without a turn.
    const int von = zeilenindex(daten.Von), bis = zeilenindex(daten.Bis);
    if (!slot.MannschaftsspielNeu || !slot.MannschaftsspielNeu())
        return false;
    if (slot.WettkampfVorgaben)
        slot.WettkampfVorgaben();
    TWettkDef *w = slot.Aktuell ? slot.Aktuell() : nullptr;
    if (!w)
        return false;
    // The space is optional, so "Spieler3" and "Spieler 3" both give 3, but nothing may follow the
    // number.
    static const QRegularExpression spieler(QStringLiteral("^Spieler\\s*(\\d+)$"));
    try {
        for (int i = std::max(0, von); i <= bis && i < daten.Zeilen.size(); ++i) {
            const QStringList &z = daten.Zeilen[i];
            const QString art = zelle(z, 0);
            if (art == QLatin1String("Heimmannschaft")) {
                if (TMannschaftDef *m = w->Heim())
                    m->Name = zelle(z, 1);
            } else if (art == QLatin1String("Gastmannschaft")) {
                if (TMannschaftDef *m = w->Gast())
                    m->Name = zelle(z, 1);
            } else if (const QRegularExpressionMatch t = spieler.match(art); t.hasMatch()) {
                // A number too large for int reads as 0 and is skipped with the others outside 1
                // to 16.
                const int n = t.captured(1).toInt();
                if (n < 1 || n > 16)
                    continue;
                if (TSpielerDef *s = w->ListenSpieler(n)) {
                    s->Name = zelle(z, 1);
                    s->Vorname = zelle(z, 2);
                    s->Passnr = zelle(z, 3);
                    s->Gebdatum = zelle(z, 4);
                }
            }
        }
    } catch (const std::exception &) {
        // what was filled stays
    }
    if (slot.WettkampfVorgaben)
        slot.WettkampfVorgaben();
    return true;
}

namespace {

// Keins stands for a column whose caption is not known; its cells are ignored.
enum class TImportFeld { Name, Vorname, Passnr, Gebdatum, Gruppe, Mannschaft, Nation, Verein, Verband, Startfolge,
                         Volle, Abraeumen, Fehler, Keins };

// The caption must match exactly, including case. The table is decoded as UTF-8 so that the umlaut
// in "Abräumen" compares correctly.
TImportFeld importfeld(const QString &kopf)
{
    static const QList<std::pair<const char *, TImportFeld>> felder{
        {"Name", TImportFeld::Name},           {"Vorname", TImportFeld::Vorname},
        {"Passnr", TImportFeld::Passnr},       {"Gebdatum", TImportFeld::Gebdatum},
        {"Gruppe", TImportFeld::Gruppe},       {"Mannschaft", TImportFeld::Mannschaft},
        {"Nation", TImportFeld::Nation},       {"Verein", TImportFeld::Verein},
        {"Verband", TImportFeld::Verband},     {"Startfolge", TImportFeld::Startfolge},
        {"Volle", TImportFeld::Volle},         {"Abräumen", TImportFeld::Abraeumen},
        {"Fehler", TImportFeld::Fehler}};
    for (const auto &[text, feld] : felder)
        if (kopf == QString::fromUtf8(text))
            return feld;
    return TImportFeld::Keins;
}

// The starter joins the team of his team name; a new team is opened when none has it.
void mannschaftZuordnen(TWettkDef &w, int spielerIndex, TSpielerDef &s)
{
    // A position above 0 is an existing team, whose group the starter takes over. A new team
    // instead takes nation and group from what the starter holds at this moment, that is, from
    // columns already read.
    const int pos = MannschaftSuchen(w, s.MannschaftName);
    TMannschaftDef *m = nullptr;
    if (pos > 0) {
        m = w.ListenMannschaft(pos);
        if (!m)
            return;
        s.Gruppe = m->Gruppe;
    } else {
        if (w.MannschaftAnzahl >= MaxMannschaften)
            return;   // no room for another team: the starter keeps only the name
        const int neu = ++w.MannschaftAnzahl;
        // The list maps a position to a team number; an unused position gets its own number.
        if (w.Mannschaftsliste[neu] < 1)
            w.Mannschaftsliste[neu] = neu;
        m = w.ListenMannschaft(neu);
        if (!m)
            return;
        // Clearing comes first, or it would wipe the name, nation and group set next.
        MannschaftLoeschen(*m);
        m->Name = s.MannschaftName;
        m->Nation = s.Nation;
        m->Gruppe = s.Gruppe;
    }
    // The starter stores the team number from the list, not the position. For a new team
    // MannschaftAnzahl is already its position: from 2 teams it went to 3, so entry 3 is read.
    s.Mannschaft = w.Mannschaftsliste[pos > 0 ? pos : w.MannschaftAnzahl];
    // Takes the first free of the ten places, 0 meaning free. With all ten taken, the starter
    // keeps the team number but gets no place.
    for (int p = 1; p <= 10; ++p)
        if (m->Mitglieder[p] == 0) {
            m->Mitglieder[p] = spielerIndex;
            break;
        }
}

} // namespace

// One row becomes one starter, the captions of the first row decide which field each cell fills.
// With Hinzufuegen the starters go behind those of the current competition, otherwise a new one is
// created.
bool WettkampfImportieren(const TImportErgebnis &daten, const TImportSlot &slot)
{
    const int von = zeilenindex(daten.Von), bis = zeilenindex(daten.Bis);
    int start = 0;
    TWettkDef *w = nullptr;
    if (daten.Hinzufuegen) {
        w = slot.Aktuell ? slot.Aktuell() : nullptr;
        if (!w || w->Art != TWettkArt::Einzelwettbewerb)
            return false;   // starters go only behind those of a competition
        start = w->StarterAnzahl;
    } else {
        if (!slot.EinzelwettbewerbNeu || !slot.EinzelwettbewerbNeu())
            return false;
        w = slot.Aktuell ? slot.Aktuell() : nullptr;
        if (!w)
            return false;
        w->Bezeichnung = QStringLiteral("importierter Wettkampf");
    }
    // The captions come from the first row of the grid whatever Von says. An empty grid gives no
    // captions.
    const QStringList kopf = daten.Zeilen.value(0);
    int gefuellt = 0;
    try {
        for (int i = std::max(0, von); i <= bis && i < daten.Zeilen.size(); ++i) {
            // Positions count from 1: with 12 starters present, the first imported one gets 13.
            const int nr = start + 1 + gefuellt;
            if (nr > MaxStarter)
                break;   // the slot holds no more starters
            // As with the teams, the list maps a position to an index in Spieler, and an unused
            // position gets its own number.
            if (w->Spielerliste[nr] < 1)
                w->Spielerliste[nr] = nr;
            const int index = w->Spielerliste[nr];
            TSpielerDef &s = w->Spieler[index];
            // StarterAnzahl stays at its old value until after the loop, so only places not in use
            // before are reset; a starter already counted keeps the fields that no column fills.
            if (nr > w->StarterAnzahl) {
                SpielerLoeschen(s);
                s.Startnr = static_cast<quint16>(index);
                s.Nummer = index;
                s.Stammspieler = index;
            }
            const QStringList &z = daten.Zeilen[i];
            // Columns are applied from left to right, so of two columns with the same caption the
            // right one wins.
            for (int k = 0; k < kopf.size(); ++k) {
                const QString wert = zelle(z, k);
                switch (importfeld(kopf[k])) {
                case TImportFeld::Name: s.Name = wert; break;
                case TImportFeld::Vorname: s.Vorname = wert; break;
                case TImportFeld::Passnr: s.Passnr = wert; break;
                case TImportFeld::Gebdatum: s.Gebdatum = wert; break;
                case TImportFeld::Gruppe: s.Gruppe = wert; break;
                case TImportFeld::Nation: s.Nation = wert; break;
                case TImportFeld::Verein: s.Verein = wert; break;
                case TImportFeld::Verband: s.Verband = wert; break;
                case TImportFeld::Startfolge: {
                    // The parsed result counts from 0, the starter's field from 1.
                    const TStartfolge f = StartfolgeLesen(wert);
                    for (int b = 1; b <= 4; ++b)
                        s.Startfolge[b] = f[static_cast<size_t>(b - 1)];
                    break;
                }
                case TImportFeld::Volle: s.Ergebnis1.VolleText.setText(wert); break;
                case TImportFeld::Abraeumen: s.Ergebnis1.AbrText.setText(wert); break;
                case TImportFeld::Fehler: s.Ergebnis1.FehlerText.setText(wert); break;
                case TImportFeld::Mannschaft:
                    // Set before the call, since mannschaftZuordnen searches by this name.
                    s.MannschaftName = wert;
                    if (!wert.isEmpty())   // an empty cell opens no nameless team
                        mannschaftZuordnen(*w, index, s);
                    break;
                case TImportFeld::Keins: break;
                }
            }
            // Reached only when the whole row went through; a row broken off by an exception is
            // not counted among the starters.
            ++gefuellt;
        }
    } catch (const std::exception &) {
        // what was filled stays
    }
    w->StarterVon = 1;
    // Set after the catch, so that starters filled before an exception still count.
    // WettkampfVorgaben runs after this and sees the new number.
    w->StarterAnzahl = start + gefuellt;
    if (slot.WettkampfVorgaben)
        slot.WettkampfVorgaben();
    return true;
}
