/*
 * Fills placeholders in an Excel workbook by editing the XML of its sheets as text. Oeffnen reads
 * every part of the zip package into memory, finds the sheets through the workbook's relations,
 * and gives cells with possible placeholders their own text. For each sheet it keeps the set of
 * tokens found, which PlatzhalterErsetzen consults before it replaces anything. Speichern writes
 * the package anew with the changed sheets, the other parts keeping their original bytes.
 * Searching works only because sheet texts, tokens and values are all escaped in the same way, so
 * new text must pass through xmlText.
 */
#include "printing/xlsxvorlage.h"
#include "foundation/dateischreiben.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QBuffer>
#include <QXmlStreamReader>
#include <quazip.h>
#include <quazipfile.h>

namespace {

QString xmlText(const QString &s)
{
    QString t = s;
    // The ampersand comes first. Done last, it would turn the "&lt;" made from "<" into
    // "&amp;lt;".
    t.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    t.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    t.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return t;
}

// The plain text of a run list (<t> elements, phonetic hints left out).
QString klartext(const QString &innen)
{
    QString text;
    // A run list has several top elements, so it needs a root to be parsed. Two runs holding "Na"
    // and "me" give "Name".
    QXmlStreamReader r(QStringLiteral("<x>") + innen + QStringLiteral("</x>"));
    while (!r.atEnd() && !r.hasError()) {
        r.readNext();
        if (r.isStartElement() && r.name() == QLatin1String("rPh"))
            r.skipCurrentElement();
        else if (r.isStartElement() && r.name() == QLatin1String("t"))
            text += r.readElementText();
    }
    return text;
}

// The text elements written in one form: only "&", "<" and ">" escaped, so a placeholder is
// found however the writer escaped its characters ("&#252;" for "ü").
QString texteVereinheitlichen(const QString &xml)
{
    static const QRegularExpression t(QStringLiteral("<t(\\s[^>]*)?>([^<]*)</t>"));
    QString neu;
    neu.reserve(xml.size());
    qsizetype pos = 0;
    for (auto it = t.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Text without "&" cannot hold an escaped "<", so it is left alone. "&lt;Name>" does pass
        // and becomes "&lt;Name&gt;", the form the tokens are searched in.
        const QString innen = m.captured(2);
        if (!innen.contains(QLatin1Char('&')))
            continue;
        QXmlStreamReader r(QStringLiteral("<x>") + innen + QStringLiteral("</x>"));
        r.readNextStartElement();
        const QString text = r.readElementText();
        // A text that cannot be parsed stays as it was: pos is not moved, so the next copy takes
        // it along unchanged.
        if (r.hasError())
            continue;
        neu += QStringView(xml).mid(pos, m.capturedStart(2) - pos);
        neu += xmlText(text);
        pos = m.capturedEnd(2);
    }
    neu += QStringView(xml).mid(pos);
    return neu;
}

// Relation targets are relative to the folder xl unless they start with a slash.
// "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give "xl/worksheets/sheet1.xml", a
// name as used in the zip.
QString zielPfad(const QString &ziel)
{
    if (ziel.startsWith(QLatin1Char('/')))
        return ziel.mid(1);
    return QStringLiteral("xl/") + ziel;
}

} // namespace

// A missing part gives an empty array, so the parsing loops in Oeffnen simply find nothing, for
// instance in a workbook without shared strings.
QByteArray TXlsxVorlage::teil(const QString &name) const
{
    for (const auto &t : m_teile)
        if (t.first.compare(name, Qt::CaseInsensitive) == 0)
            return t.second;
    return QByteArray();
}

bool TXlsxVorlage::Oeffnen(const QString &datei, QString &fehler)
{
    m_teile.clear();
    m_blaetter.clear();
    m_texte.clear();
    QuaZip zip(datei);
    if (!zip.open(QuaZip::mdUnzip)) {
        fehler = QStringLiteral("Die Datei ist keine Excel-Arbeitsmappe.");
        return false;
    }
    for (bool weiter = zip.goToFirstFile(); weiter; weiter = zip.goToNextFile()) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::ReadOnly)) {
            fehler = QStringLiteral("Die Arbeitsmappe ist beschädigt.");
            m_teile.clear();
            return false;
        }
        // The parts are kept in package order, and Speichern writes them in that order again.
        m_teile.append({zip.getCurrentFileName(), f.readAll()});
    }
    // the sheets in workbook order, through the workbook's relations
    QHash<QString, QString> ziele;
    QXmlStreamReader b(teil(QStringLiteral("xl/_rels/workbook.xml.rels")));
    while (!b.atEnd() && !b.hasError())
        if (b.readNext() == QXmlStreamReader::StartElement && b.name() == QLatin1String("Relationship"))
            ziele.insert(b.attributes().value(QStringLiteral("Id")).toString(),
                         zielPfad(b.attributes().value(QStringLiteral("Target")).toString()));
    QXmlStreamReader r(teil(QStringLiteral("xl/workbook.xml")));
    while (!r.atEnd() && !r.hasError())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == QLatin1String("sheet")) {
            TBlatt blatt;
            blatt.Name = r.attributes().value(QStringLiteral("name")).toString();
            // The relation id carries a namespace prefix, as in r:id="rId1". Comparing the local
            // name finds it whatever the prefix; the attribute sheetId has another name and is not
            // caught.
            for (const QXmlStreamAttribute &a : r.attributes())
                if (a.name() == QLatin1String("id"))
                    blatt.Teil = ziele.value(a.value().toString());
            // An entry without a known target is left out, so sheet numbers in this class count
            // the entries of m_blaetter.
            if (!blatt.Teil.isEmpty())
                m_blaetter.append(blatt);
        }
    if (m_blaetter.isEmpty()) {
        fehler = QStringLiteral("Die Arbeitsmappe enthält keine Tabelle.");
        m_teile.clear();
        return false;
    }
    // Cells refer to shared texts by position, so an empty "<si/>" must take its place in the list
    // too. Skipping it would shift every later text by one.
    static const QRegularExpression si(QStringLiteral("<si>(.*?)</si>|<si/>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    const QString texte = QString::fromUtf8(teil(QStringLiteral("xl/sharedStrings.xml")));
    for (auto it = si.globalMatch(texte); it.hasNext();)
        m_texte << texteVereinheitlichen(it.next().captured(1));
    // A shared text may stand on a sheet that is not searched too: the searched sheets get
    // their own copy of each text that may hold a placeholder.
    static const QRegularExpression zelle(QStringLiteral("<c\\b([^>]*?)\\s+t=\"s\"([^>]*)>\\s*<v>(\\d+)</v>\\s*</c>"));
    for (int i = 0; i < Blattanzahl(); ++i) {
        TBlatt &bl = m_blaetter[i];
        const QString xml = QString::fromUtf8(teil(bl.Teil));
        QString neu;
        neu.reserve(xml.size());
        qsizetype pos = 0;
        for (auto it = zelle.globalMatch(xml); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            // A number outside the list gives an empty text, and the cell is left as it is.
            const QString &text = m_texte.value(m.captured(3).toInt());
            if (!text.contains(QLatin1String("&lt;")))
                continue;
            neu += QStringView(xml).mid(pos, m.capturedStart() - pos);
            // The attributes around the type are kept, with them address and style: <c r="A1"
            // s="3" t="s"><v>5</v></c> becomes <c r="A1" s="3" t="inlineStr"> with shared text 5
            // inside. Geaendert is not set, so a sheet in which nothing gets replaced is saved
            // with its original bytes.
            neu += QStringLiteral("<c") + m.captured(1) + QStringLiteral(" t=\"inlineStr\"") + m.captured(2) +
                   QStringLiteral("><is>") + text + QStringLiteral("</is></c>");
            pos = m.capturedEnd();
        }
        neu += QStringView(xml).mid(pos);
        // Texts that were already inline in the sheet have not been unified yet. The tokens are
        // collected only afterwards, because they are compared in that form.
        bl.Xml = texteVereinheitlichen(neu);
        markenSammeln(bl);
    }
    return true;
}

void TXlsxVorlage::markenSammeln(TBlatt &b) const
{
    b.Marken.clear();
    const QString auf = QStringLiteral("&lt;"), zu = QStringLiteral("&gt;");
    for (qsizetype p = b.Xml.indexOf(auf); p >= 0; p = b.Xml.indexOf(auf, p + 1)) {
        // The 4 is the length of "&lt;" and also of "&gt;". In "&lt;A &lt;B&gt;" the first start
        // is passed over because another one comes before the end, and the token is "&lt;B&gt;".
        const qsizetype e = b.Xml.indexOf(zu, p + 4);
        if (e < 0)
            break;
        // the token from this "<" up to the next ">" (another "<" in between starts anew)
        const qsizetype naechste = b.Xml.indexOf(auf, p + 4);
        if (naechste >= 0 && naechste < e)
            continue;
        b.Marken.insert(b.Xml.mid(p, e + 4 - p));
    }
}

QStringList TXlsxVorlage::Blattnamen() const
{
    QStringList n;
    for (const TBlatt &b : m_blaetter)
        n << b.Name;
    return n;
}

// The placeholder is given with its angle brackets, as the collected tokens include them. All
// occurrences on all sheets are replaced, and the result is false when no sheet has the token.
bool TXlsxVorlage::PlatzhalterErsetzen(const QString &platzhalter, const QString &wert)
{
    if (platzhalter.isEmpty())
        return false;
    const QString marke = xmlText(platzhalter);
    const QString neu = xmlText(wert);
    bool gefunden = false;
    for (int i = 0; i < Blattanzahl(); ++i) {
        TBlatt &b = m_blaetter[i];
        if (!b.Marken.contains(marke))
            continue;
        gefunden = true;
        b.Xml.replace(marke, neu, Qt::CaseSensitive);
        b.Geaendert = true;
        // After the replacement the token is gone from the sheet. A value that brings in a "<" may
        // form new tokens, so the set is then collected again and a later call can find them.
        b.Marken.remove(marke);
        if (neu.contains(QLatin1String("&lt;")) || marke.count(QLatin1String("&lt;")) > 1)
            markenSammeln(b);
    }
    return gefunden;
}

// The comparison is exact, including case. The result -1 can be passed to Zellentext, which
// answers with an empty text.
int TXlsxVorlage::BlattSuchen(const QString &name) const
{
    for (int i = 0; i < Blattanzahl(); ++i)
        if (m_blaetter[i].Name == name)
            return i;
    return -1;
}

// Reads the current state, including replacements already made. An unknown sheet, address or cell
// gives an empty text.
QString TXlsxVorlage::Zellentext(int blatt, const QString &zelle) const
{
    if (blatt < 0 || blatt >= Blattanzahl() || zelle.isEmpty())
        return QString();
    const QString &xml = m_blaetter[blatt].Xml;
    // The address is trimmed and put in capitals, so " b3 " finds B3. The closing quote in the
    // pattern keeps B3 from matching B31.
    const QRegularExpression c(QStringLiteral("<c\\b[^>]*\\br=\"%1\"([^>]*?)(/>|>(.*?)</c>)")
                                   .arg(QRegularExpression::escape(zelle.trimmed().toUpper())),
                               QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = c.match(xml);
    if (!m.hasMatch())
        return QString();
    static const QRegularExpression typ(QStringLiteral("\\bt=\"(\\w+)\""));
    static const QRegularExpression v(QStringLiteral("<v>(.*?)</v>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression is(QStringLiteral("<is>(.*?)</is>"), QRegularExpression::DotMatchesEverythingOption);
    // Only the opening tag is searched for the type, so a similar string in the cell's content is
    // not taken for it.
    const QString art = typ.match(m.captured(0).section(QLatin1Char('>'), 0, 0)).captured(1);
    const QString innen = m.captured(3);
    if (art == QLatin1String("inlineStr"))
        return klartext(is.match(innen).captured(1));
    const QString wert = klartext(QStringLiteral("<t>") + v.match(innen).captured(1) + QStringLiteral("</t>"));
    if (art == QLatin1String("s"))
        return klartext(m_texte.value(wert.toInt()));
    // A cell without a type holds a number. Fifteen significant digits hide binary rounding, so
    // 0.30000000000000004 is shown as "0,3". Where the result would need an exponent, as with
    // 1e20, the stored text is returned unchanged.
    if (art.isEmpty() || art == QLatin1String("n")) {
        bool ok = false;
        const double d = wert.toDouble(&ok);
        if (ok) {
            QString t = QString::number(d, 'g', 15);
            if (!t.contains(QLatin1Char('e')))
                return t.replace(QLatin1Char('.'), QLatin1Char(','));
        }
    }
    return wert;
}

bool TXlsxVorlage::Speichern(const QString &datei, QString &fehler) const
{
    if (!Offen()) {
        fehler = QStringLiteral("Keine Arbeitsmappe geöffnet.");
        return false;
    }
    // A cell whose whole text became a whole number holds that number, as a typed value would.
    static const QRegularExpression ganzzahl(
        QStringLiteral("<c\\b([^>]*?) t=\"inlineStr\"([^>]*)><is><t(?: xml:space=\"preserve\")?>(-?[1-9]\\d{0,14}|0)</t></is></c>"));
    QHash<QString, QByteArray> neu;
    for (const TBlatt &b : m_blaetter)
        if (b.Geaendert) {
            // The conversion works on a copy, so the open workbook stays as it is and can be
            // filled and saved again.
            QString xml = b.Xml;
            xml.replace(ganzzahl, QStringLiteral("<c\\1\\2><v>\\3</v></c>"));
            neu.insert(b.Teil, xml.toUtf8());
        }
    // built in memory and written whole, so a failure keeps the old file
    QBuffer puffer;
    bool ok = false;
    {
        QuaZip zip(&puffer);
        ok = zip.open(QuaZip::mdCreate);
        for (const auto &t : m_teile) {
            if (!ok)
                break;
            QuaZipFile f(&zip);
            ok = f.open(QIODevice::WriteOnly, QuaZipNewInfo(t.first));
            const QByteArray &daten = neu.contains(t.first) ? neu[t.first] : t.second;
            ok = ok && f.write(daten) == daten.size();
            // Closing the entry flushes its remaining compressed data, so its error state is asked
            // again afterwards.
            f.close();
            ok = ok && f.getZipError() == ZIP_OK;
        }
        // Closing writes the directory of the archive, without which it cannot be read. It is done
        // after a failed entry as well, and its own error still counts.
        if (zip.isOpen())
            zip.close();
        ok = ok && zip.getZipError() == ZIP_OK;
    }
    if (!ok) {
        fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden.").arg(QFileInfo(datei).fileName());
        return false;
    }
    return DateiSchreiben(datei, puffer.data(), &fehler);
}
