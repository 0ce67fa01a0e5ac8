/*
 * Fills export templates with one slot's placeholder values and opens templates for editing. The
 * file extension alone picks the route: VorlagenartVon sorts the name into a kind, and
 * VorlageFuellen hands the template to the text, workbook or old-workbook filler. The three
 * fillers draw on the same list from ExportVokabeln, show their own failure notices and return
 * only true or false. No ranking is requested here, so callers run AusgabeRangBerechnen before
 * filling.
 */
#include "printing/vorlagenfuellen.h"
#include "foundation/dateischreiben.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "data/settings/einstellungen.h"
#include "printing/exportvokabeln.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"
#include "printing/tabellenmappe.h"
#include "printing/wordtext.h"
#include "platform/office/office.h"
#include "printing/xlsxvorlage.h"

#include <QFile>
#include <QFileInfo>

TVorlagenart VorlagenartVon(const QString &datei)
{
    // Just the part after the last dot counts, in either case: "Liste.2.csv" and "LISTE.CSV" are
    // both text. A name without a dot gives an empty suffix and ends as Keine.
    const QString ext = QFileInfo(datei).suffix().toUpper();
    if (ext == QLatin1String("CSV") || ext == QLatin1String("TXT"))
        return TVorlagenart::Text;
    if (ext == QLatin1String("XLSX") || ext == QLatin1String("XLTX"))
        return TVorlagenart::Tabelle;
    if (ext == QLatin1String("XLS") || ext == QLatin1String("XLT"))
        return TVorlagenart::AltesTabellenformat;
    // Callers read Keine as a form for the report engine, so a new template extension must be
    // added above or it is treated as a report.
    return TVorlagenart::Keine;
}

QString TextvorlageFuellen(TWettkDef &w, const QString &text)
{
    QString t = text;
    // Each pass works on the result of the one before, so the list order matters when an inserted
    // value itself contains a placeholder that comes later.
    for (const TPlatzhalterWert &p : ExportVokabeln(w))
        if (t.contains(p.Platzhalter))
            t = PlatzhalterAlleErsetzen(t, p.Platzhalter, p.Wert);
    return t;
}

namespace {

bool textFuellen(TWettkDef &w, const QString &vorlage, const QString &ziel)
{
    QFile f(vorlage);
    if (!f.open(QIODevice::ReadOnly)) {
        HinweisZeigen(QStringLiteral("Die Vorlage kann nicht gelesen werden !"), QFileInfo(vorlage).fileName());
        return false;
    }
    const QByteArray roh = f.readAll();
    // Closed before the write below because the target may be the template itself.
    f.close();
    // written back in the template's own encoding
    cp1252::Kodierung kodierung{};
    // The decoder reports the encoding it found through `kodierung`, so this must run before the
    // encoding step reads it.
    const QString gefuellt = TextvorlageFuellen(w, cp1252::decodeUtf8OrCp1252(roh, kodierung));
    // a template of plain ASCII gets its values in UTF-8
    const QByteArray aus =
        cp1252::encode(gefuellt, kodierung == cp1252::Kodierung::Ascii ? cp1252::Kodierung::Utf8 : kodierung);
    QString fehler;
    if (!DateiSchreiben(ziel, aus, &fehler)) {
        HinweisZeigen(QStringLiteral("Die Datei kann nicht geschrieben werden !"), fehler);
        return false;
    }
    return true;
}

bool tabelleFuellen(TWettkDef &w, const QString &vorlage, const QString &ziel)
{
    TXlsxVorlage mappe;
    QString fehler;
    // Opening and saving both put a message ready for display into `fehler`; the replacements in
    // between act on the opened workbook, and the target is written by Speichern.
    if (!mappe.Oeffnen(vorlage, fehler)) {
        HinweisZeigen(fehler, QFileInfo(vorlage).fileName());
        return false;
    }
    for (const TPlatzhalterWert &p : ExportVokabeln(w))
        mappe.PlatzhalterErsetzen(p.Platzhalter, p.Wert);
    if (!mappe.Speichern(ziel, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    return true;
}

// An old binary workbook (.xls, .xlt) through the office suite's spreadsheet, which reads and
// writes that format.
bool altesFormatFuellen(TWettkDef &w, const QString &vorlage, const QString &ziel)
{
    TOffice &o = Office();
    if (!o.Bereit()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"),
                                     QStringLiteral("Vorlagen im alten Excel-Format (.xls) können nicht gefüllt werden !")),
                      QStringLiteral("Bitte die Vorlage als Excel-Arbeitsmappe (.xlsx) speichern."));
        return false;
    }
    int blaetter = 1;
    // The result is a document number, with 0 for failure. `blaetter` receives the sheet count and
    // starts at 1.
    const int dok = o.Oeffnen(vorlage, QString(), false, true, false, &blaetter);
    if (!dok) {
        HinweisZeigen(QStringLiteral("Die Vorlage kann nicht gelesen werden !"), QFileInfo(vorlage).fileName());
        return false;
    }
    QList<QPair<QString, QString>> paare;
    for (const TPlatzhalterWert &p : ExportVokabeln(w))
        paare.append({p.Platzhalter, p.Wert});
    // Limited to the first four sheets: a workbook of six has four filled, one of two has both.
    o.TabelleErsetzenListe(dok, paare, std::min(blaetter, 4));
    QString fehler;
    const bool ok = o.Speichern(dok, ziel, true, &fehler);
    // Closed before the result is looked at, so a failed save does not leave the document open in
    // the office suite.
    o.Schliessen(dok);
    if (!ok)
        HinweisZeigen(QStringLiteral("Die Datei kann nicht geschrieben werden !"), fehler);
    return ok;
}

} // namespace

bool VorlageFuellen(TWettkDef &w, const QString &vorlage, const QString &ziel)
{
    switch (VorlagenartVon(vorlage)) {
    case TVorlagenart::Text:
        return textFuellen(w, vorlage, ziel);
    case TVorlagenart::Tabelle:
        return tabelleFuellen(w, vorlage, ziel);
    case TVorlagenart::AltesTabellenformat:
        return altesFormatFuellen(w, vorlage, ziel);
    case TVorlagenart::Keine:
        break;
    }
    // Reached for Keine, without a notice; callers check the kind beforehand.
    return false;
}

void VorlageBearbeiten(const QString &datei)
{
    if (datei.isEmpty())
        return;
    TVariablenauswahl &v = Variablenauswahl();
    if (VorlagenartVon(datei) == TVorlagenart::Text) {
        // a text template in the program's own editor, where the picker types its placeholders;
        // it is kept as text under a ".csv" or ".txt" name
        if (Wordapp) {
            if (!Wordtext().WordOeffnen(datei, QStringLiteral("Exportvorlage")))
                return;
        } else {
            TRichtext &r = Richtext();
            // The editor starts with an empty text, so a name whose file does not exist yet opens
            // as a new, blank template.
            r.TextOeffnen(QString(), QStringLiteral("Exportvorlage"));
            if (QFileInfo(datei).isFile())
                r.TextvorlageLaden(datei);
            r.Schliessen = TRichtext::TSchliessen::Exportvorlage;
        }
        v.VorlageZeigen(nullptr);
        // the template opened last is the picker's only target
        v.ZieleLoeschen();
        v.ZielVorlage = Richtext().Editor;
        return;
    }
    // a workbook in the office suite, where the picker writes into the active cell; without
    // it on the desktop, the placeholders then go to the clipboard
    if (Tabellenmappe().ExcelOeffnen(datei, QStringLiteral("Exportvorlage"), true)) {
        v.VorlageZeigen(nullptr);
        return;
    }
    ProgrammStarten(datei, QFileInfo(datei).absolutePath(), QString(), 1);
    v.VorlageZeigen(nullptr);
    v.ZieleLoeschen();
    // Set after the targets are cleared, so the clipboard remains as the one target for the
    // desktop program, which the picker cannot write into.
    v.ZielZwischenablage = true;
}
