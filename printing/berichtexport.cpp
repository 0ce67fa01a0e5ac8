/*
 * Turns a report project and its values into files, in a format picked by name. PDF and the
 * picture formats are drawn as pages; the others flatten the records into one table that the list
 * writers save. The columns of that table come from BerichtSpalten, which reads the names used in
 * one band of the project. The result carries the written files, a page or row count and an error
 * text.
 */
#include "printing/berichtexport.h"
#include "foundation/dateischreiben.h"

#include "foundation/ui/datenexport.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Page 3 of "bild.jpg" becomes "bild03.jpg", and page 12 of "s%02d.bmp" becomes "s12.bmp". Numbers
// from 100 on keep all their digits, and a name without an extension gets the number at its end.
QString bildname(const QString &datei, int seite)
{
    const QString nr = QString::number(seite).rightJustified(2, QLatin1Char('0'));
    if (datei.contains(QLatin1String("%02d")))
        return QString(datei).replace(QLatin1String("%02d"), nr);
    const QFileInfo f(datei);
    const QString ext = f.suffix().isEmpty() ? QString() : QLatin1Char('.') + f.suffix();
    return datei.left(datei.size() - ext.size()) + nr + ext;
}

// Keeps the names in order of first appearance and without duplicates, because this order becomes
// the column order of the table. A field gives its whole content as one name, a text each name in
// square brackets: "[Ort], Blatt [Seite]" adds only Ort. A null band adds nothing.
void namenSammeln(const TBerichtBand *b, QStringList &namen)
{
    static const QRegularExpression ref(QStringLiteral("\\[([^\\[\\]]+)\\]"));
    if (!b)
        return;
    for (const TBerichtObjekt &o : b->Objekte) {
        QStringList n;
        if (o.Art == TBerichtObjektArt::Feld)
            n << o.Inhalt;
        else if (o.Art == TBerichtObjektArt::Text)
            for (auto it = ref.globalMatch(o.Inhalt); it.hasNext();)
                n << it.next().captured(1);
        for (const QString &name : n)
            if (name != QLatin1String("Seite") && name != QLatin1String("Seiten") && !namen.contains(name))
                namen << name;
    }
}

bool schreiben(const QString &datei, const QByteArray &inhalt, QString &fehler)
{
    return DateiSchreiben(datei, inhalt, &fehler);
}

} // namespace

QStringList BerichtExportformate()
{
    return {QStringLiteral("PDF"), QStringLiteral("PICTURE_JPEG"), QStringLiteral("PICTURE_BMP"), QStringLiteral("TXT"),
            QStringLiteral("HTML"), QStringLiteral("XML"), QStringLiteral("XLS")};
}

QStringList BerichtSpalten(const TBerichtProjekt &projekt)
{
    QStringList namen;
    // A list takes its columns from the data band, the other project types from the header band.
    namenSammeln(projekt.Band(projekt.Projektart == ProjektListe ? TBandArt::Daten : TBandArt::Kopf), namen);
    return namen;
}

TBerichtExport BerichtExportieren(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &format,
                                  const QString &datei, const QString &titel)
{
    TBerichtExport e;
    // Format names match in any case, so "pdf" works too; the message for an unknown format shows
    // the caller's spelling.
    const QString f = format.toUpper();
    if (datei.isEmpty()) {
        e.Fehler = QStringLiteral("Kein Dateiname für den Export !");
        return e;
    }
    if (f == QLatin1String("PDF")) {
        e.Seiten = BerichtPdf(projekt, werte, datei, titel, e.Fehler);
        if (e.Seiten > 0)
            e.Dateien << datei;
        return e;
    }
    if (f == QLatin1String("PICTURE_JPEG") || f == QLatin1String("PICTURE_BMP")) {
        const bool jpeg = f == QLatin1String("PICTURE_JPEG");
        const QList<QImage> bilder = BerichtBilder(projekt, werte);
        for (int i = 0; i < bilder.size(); ++i) {
            const QString name = bildname(datei, i + 1);
            // A failed picture ends the export: the pages before it stay on disk and in Dateien,
            // but Seiten remains 0.
            if (!BildSchreiben(bilder[i], name, jpeg ? "JPG" : "BMP", jpeg ? 90 : -1, &e.Fehler)) {
                return e;
            }
            e.Dateien << name;
        }
        e.Seiten = static_cast<int>(bilder.size());
        return e;
    }
    if (!QStringList{QStringLiteral("TXT"), QStringLiteral("HTML"), QStringLiteral("XML"), QStringLiteral("XLS")}.contains(f)) {
        e.Fehler = QStringLiteral("Das Exportformat %1 gibt es nicht !").arg(format);
        return e;
    }
    // the tables: one row per list row, or per record of a card or label
    TExportTabelle t;
    const QStringList spalten = BerichtSpalten(projekt);
    for (const QString &s : spalten)
        t.Spalten.append({s, 100, true});
    for (const TBerichtDatensatz &satz : werte.Saetze()) {
        // Outside lists, a single empty row stands in for the record, so the loop below runs once
        // and every value falls through to the record's variables.
        const QList<TBerichtFelder> zeilen =
            projekt.Projektart == ProjektListe ? satz.Zeilen : QList<TBerichtFelder>{TBerichtFelder()};
        for (const TBerichtFelder &z : zeilen) {
            QVariantList werteZeile;
            // A value of the row wins over a variable of the same name in the record. A name found
            // in neither gives an empty cell, which keeps the cells aligned with the columns.
            for (const QString &s : spalten)
                werteZeile << (z.contains(s) ? z.value(s) : satz.Variablen.value(s));
            t.Zeilen.append(werteZeile);
        }
    }
    // The row order for the list writers is simply 0, 1, 2 and so on, since the rows are already
    // in print order.
    QList<int> folge;
    for (int i = 0; i < t.Zeilen.size(); ++i)
        folge << i;
    QString ziel = datei;
    bool ok = false;
    if (f == QLatin1String("TXT"))
        ok = schreiben(ziel, TextExport(t, QLatin1Char('\t'), 1, static_cast<int>(t.Zeilen.size())), e.Fehler);
    else if (f == QLatin1String("HTML"))
        ok = schreiben(ziel, HtmlExport(t, folge), e.Fehler);
    else if (f == QLatin1String("XML"))
        ok = schreiben(ziel, XmlExport(t, folge), e.Fehler);
    else {
        // the workbook is .xlsx: the old binary format is not written
        ziel = DateiMitEndung(datei, QStringLiteral("xlsx"));
        ok = XlsxExport(t, folge, ziel, e.Fehler);
    }
    if (ok) {
        // Reports ziel, not datei, because the workbook branch may have changed the extension.
        e.Dateien << ziel;
        e.Seiten = static_cast<int>(t.Zeilen.size());
    }
    return e;
}
