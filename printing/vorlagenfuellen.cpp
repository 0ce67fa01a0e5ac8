#include "printing/vorlagenfuellen.h"
#include "foundation/dateischreiben.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "data/settings/einstellungen.h"
#include "printing/exportvokabeln.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"
#include "printing/wordtext.h"
#include "printing/xlsxvorlage.h"

#include <QFile>
#include <QFileInfo>

TVorlagenart VorlagenartVon(const QString &datei)
{
    const QString ext = QFileInfo(datei).suffix().toUpper();
    if (ext == QLatin1String("CSV") || ext == QLatin1String("TXT"))
        return TVorlagenart::Text;
    if (ext == QLatin1String("XLSX") || ext == QLatin1String("XLTX"))
        return TVorlagenart::Tabelle;
    if (ext == QLatin1String("XLS") || ext == QLatin1String("XLT"))
        return TVorlagenart::AltesTabellenformat;
    return TVorlagenart::Keine;
}

QString TextvorlageFuellen(TWettkDef &w, const QString &text)
{
    QString t = text;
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
    f.close();
    // written back in the template's own encoding
    cp1252::Kodierung kodierung{};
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

} // namespace

bool VorlageFuellen(TWettkDef &w, const QString &vorlage, const QString &ziel)
{
    switch (VorlagenartVon(vorlage)) {
    case TVorlagenart::Text:
        return textFuellen(w, vorlage, ziel);
    case TVorlagenart::Tabelle:
        return tabelleFuellen(w, vorlage, ziel);
    case TVorlagenart::AltesTabellenformat:
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"),
                                     QStringLiteral("Vorlagen im alten Excel-Format (.xls) können nicht gefüllt werden !")),
                      QStringLiteral("Bitte die Vorlage als Excel-Arbeitsmappe (.xlsx) speichern."));
        return false;
    case TVorlagenart::Keine:
        break;
    }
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
    ProgrammStarten(datei, QFileInfo(datei).absolutePath(), QString(), 1);
    v.VorlageZeigen(nullptr);
    v.ZieleLoeschen();
    v.ZielZwischenablage = true;
}
