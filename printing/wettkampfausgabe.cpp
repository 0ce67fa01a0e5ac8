/*
 * Runs the PDF, mail, export, preview and form-editing channels of a slot's output. Each channel
 * settles on a form, then splits by VorlagenartVon: a report form goes through the report engine,
 * a template through VorlageFuellen or VorlageBearbeiten. Reports written to a file share
 * berichtSchreiben, which binds the slot to the global LLDrucken object, ranks, collects the
 * values and exports. Template routes must call AusgabeRangBerechnen themselves before filling.
 * Kinds and sort orders are shown in the user's language and turned back with zurueck before code
 * compares them.
 */
#include "printing/wettkampfausgabe.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtprojekt.h"
#include "printing/auswahlformular.h"
#include "printing/berichtexport.h"
#include "printing/druckformular.h"
#include "printing/druckvorschau.h"
#include "printing/exportvokabeln.h"
#include "printing/lldrucken.h"
#include "printing/tabellenmappe.h"
#include "printing/vorlagenfuellen.h"
#include "printing/wettkampfdruck.h"
#include "printing/wettkexport.h"
#include "printing/drucktexte.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>

namespace {

using drucktexte::laufzeit;
using drucktexte::zurueck;
using drucktexte::hinweis;

// Holds the replaceable save dialog for the whole program. It is handed out by reference so that
// WettkampfSpeicherwahlSetzen can assign to it; an empty function selects the system dialog.
TSpeicherwahl &speicherwahl()
{
    static TSpeicherwahl f;
    return f;
}

QString speichernUnter(QWidget *eltern, const QString &titel, const QString &vorschlag, const QString &filter)
{
    return speicherwahl() ? speicherwahl()(titel, vorschlag, filter)
                          : QFileDialog::getSaveFileName(eltern, titel, vorschlag, filter);
}

QString tempOrdner() { return TempDir.isEmpty() ? QDir::tempPath() : TempDir; }

// One run of the report on a form: ranking, the rows of a list, the file in the format.
bool berichtSchreiben(TWettkDef &w, const QString &formular, const QString &art, const QString &bezeichnung,
                      const QString &titel, const QString &sortierung, const QString &format, const QString &ziel,
                      QStringList *dateien = nullptr)
{
    sqlhilfe::WarteCursor warten;
    TBerichtProjekt projekt;
    QString fehler;
    if (!QFileInfo::exists(formular)) {
        HinweisZeigen(hinweis(QStringLiteral("Das Formular ist nicht vorhanden !")),
                      QFileInfo(formular).fileName());
        return false;
    }
    if (!BerichtLaden(formular, projekt, fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    // Binding comes first because LLDrucken is shared: it still holds the slot, player and team of
    // the previous output until this call replaces them.
    if (!WettkampfBindungSetzen(w, art, bezeichnung, titel))
        return false;
    // The order is ranks, then rows, then values: the collected values depend on what the first
    // two steps leave in the slot.
    AusgabeRangBerechnen(w);
    // A card has no rows and gets 0. For a list the call does more than count, since it also puts
    // the slot's list into output order.
    const int zeilen = projekt.Projektart == ProjektListe ? AusgabeZeilen(w, art, sortierung) : 0;
    const TBerichtWerte werte = LLDrucken().WerteSammeln(1, zeilen, 1);
    const TBerichtExport e = BerichtExportieren(projekt, werte, format, ziel, titel);
    // No error but no file either is treated as a failure too, so a true result means at least one
    // file was written.
    if (!e.Fehler.isEmpty() || e.Dateien.isEmpty()) {
        HinweisZeigen(e.Fehler.isEmpty() ? QStringLiteral("Es wurde nichts exportiert !") : e.Fehler);
        return false;
    }
    if (dateien)
        *dateien = e.Dateien;
    return true;
}

// The form dialog of a file or mail channel; the form's path in `pfad`.
bool formularWaehlen(TWettkDef &w, const QString &kanal, TAuswahlFormular &d, QString &pfad)
{
    if (!WettkampfFormularWaehlen(w, kanal, d))
        return false;
    // FormularPfad also changes the program's current directory when a forms folder is set.
    pfad = FormularPfad(d.Formular);
    return true;
}

bool irgendeinSpielLaeuft()
{
    for (int n = 1; n <= AnzahlSlots; ++n) {
        const TWettkDef &s = WettkDaten(n);
        // A running game no longer counts once Endstart2 is set, and a slot without a kind is
        // passed over even if its running flag is on.
        if (s.Art != TWettkArt::Keine && s.SpielLaeuft && !s.Endstart2)
            return true;
    }
    return false;
}

bool imOrdner(const QString &datei, const QString &ordner)
{
    // QDir compares folders rather than text, so a trailing slash makes no difference. A file in a
    // subfolder does not count as inside. The empty check is needed because QDir of an empty name
    // means the current directory.
    return !ordner.isEmpty() && QDir(QFileInfo(datei).absolutePath()) == QDir(ordner);
}

} // namespace

void WettkampfSpeicherwahlSetzen(TSpeicherwahl f) { speicherwahl() = std::move(f); }

QString ExportdateiName(const TWettkDef &w)
{
    // The name carries no extension; each caller appends the one that fits its format or template.
    const QString muster = ExportDatei.isEmpty() ? QStringLiteral("Spielbericht") : ExportDatei;
    return DateinamePlatzhalterErsetzen(muster, &w);
}

bool WettkampfPdf(TWettkDef &w, QWidget *eltern)
{
    TAuswahlFormular d(eltern);
    QString formular;
    if (!formularWaehlen(w, QStringLiteral("Pdf"), d, formular))
        return false;
    const QString ordner = DatenDir.isEmpty() ? Datenordner : DatenDir;
    const QString datei = speichernUnter(eltern, QStringLiteral("Pdf speichern"),
                                         QDir(ordner).filePath(DateinameWert(d.Art) + QStringLiteral(".pdf")),
                                         QStringLiteral("Pdf Datei (*.pdf)"));
    if (datei.isEmpty())
        return false;
    // The kind goes in twice: turned back by zurueck for the program's comparisons, and as
    // displayed for the report title.
    if (!berichtSchreiben(w, formular, zurueck(d.Art), d.Bezeichnung, d.Art, zurueck(d.CSortierung->currentText()),
                          QStringLiteral("PDF"), datei))
        return false;
    ProgrammStarten(datei, QFileInfo(datei).absolutePath(), QString(), 1);
    return true;
}

TMailausgabe WettkampfMailDateien(TWettkDef &w, const QString &kanal, QWidget *eltern)
{
    TMailausgabe m;
    TAuswahlFormular d(eltern);
    QString formular;
    if (!formularWaehlen(w, kanal, d, formular))
        return m;
    // Set as soon as a form is chosen, so a caller can tell a later failure (true, no attachments)
    // from a dialog that gave no form (false).
    m.Gewaehlt = true;
    const QString art = zurueck(d.Art);
    const QString sortierung = zurueck(d.CSortierung->currentText());
    const QDir temp(tempOrdner());
    if (kanal == QLatin1String("eMail mit Jpg")) {
        const bool liste = ProjektartAusDatei(formular) != ProjektKarte;
        QStringList bilder;
        // The "%02d" in the name leaves room for the page number, so several pages do not
        // overwrite each other. The names actually written come back in `bilder`.
        if (!berichtSchreiben(w, formular, art, d.Bezeichnung, d.Art, sortierung, QStringLiteral("PICTURE_JPEG"),
                              temp.filePath(art + QStringLiteral("%02d.jpg")), &bilder))
            return m;
        // a card is one picture named after its kind
        if (!liste && bilder.size() == 1) {
            const QString karte = temp.filePath(art + QStringLiteral(".jpg"));
            // QFile::rename does not replace an existing file, so a picture left by an earlier
            // mail would block it. If renaming still fails, the numbered picture stays the
            // attachment.
            QFile::remove(karte);
            if (QFile::rename(bilder.first(), karte))
                bilder = {karte};
        }
        m.Anhaenge = bilder;
    } else if (kanal == QLatin1String("eMail mit Pdf")) {
        const QString pdf = temp.filePath(art + QStringLiteral(".pdf"));
        if (berichtSchreiben(w, formular, art, d.Bezeichnung, d.Art, sortierung, QStringLiteral("PDF"), pdf))
            m.Anhaenge = {pdf};
    } else if (kanal == QLatin1String("eMail mit xls")) {
        if (!QFileInfo::exists(formular))
            return m;
        const TVorlagenart vorlage = VorlagenartVon(formular);
        if (vorlage == TVorlagenart::Keine) {
            QStringList mappe;
            // The attachments are the names the exporter reports, not the path passed in, as a
            // workbook may end up under another extension.
            if (berichtSchreiben(w, formular, art, d.Bezeichnung, d.Art, sortierung, QStringLiteral("XLS"),
                                 temp.filePath(art + QStringLiteral(".xls")), &mappe))
                m.Anhaenge = mappe;
        } else {
            // Needed here because VorlageFuellen does not rank, while berichtSchreiben on the
            // other branch does so itself.
            AusgabeRangBerechnen(w);
            // The copy keeps the template's extension, so its format and name agree: export name
            // "Spielbericht" with a form "Liga.xltx" gives "Spielbericht.xltx".
            const QString ziel =
                temp.filePath(ExportdateiName(w) + QLatin1Char('.') + QFileInfo(formular).suffix());
            if (VorlageFuellen(w, formular, ziel))
                m.Anhaenge = {ziel};
        }
    }
    return m;
}

namespace {
// A filled workbook in the office suite's spreadsheet, else on the desktop; a text as it is.
void ergebnisZeigen(const QString &datei)
{
    // The office suite is tried for workbooks only; if it does not take the file, control falls
    // through to the desktop's default program.
    const TVorlagenart art = VorlagenartVon(datei);
    if ((art == TVorlagenart::Tabelle || art == TVorlagenart::AltesTabellenformat)
        && Tabellenmappe().ExcelOeffnen(datei, QStringLiteral("Export"), true))
        return;
    ProgrammStarten(datei, QFileInfo(datei).absolutePath(), QString(), 1);
}
} // namespace

bool WettkampfExportieren(TWettkDef &w, QWidget *eltern)
{
    // kept while its parent lives: its results are the next presets
    static QPointer<TWettkExport> dialog;
    // The pointer turns null when the parent deletes the dialog, and only then is a new one built.
    // While it lives, a different `eltern` does not move it to another parent.
    if (!dialog)
        dialog = new TWettkExport(eltern);
    TWettkExport &x = *dialog;
    // The presets must be in place before FormShow, which is called by hand on each run because
    // the dialog object is reused.
    x.Formulargruppe = w.Formulargruppe;
    x.Formularart = (AktivesFenster & faMannschaftsbericht) ? laufzeit(QStringLiteral("Mannschaftsbericht")) : w.Formularauswahl;
    x.EBtnFormular->show();
    x.FormShow();
    if (ModalZeigen(&x) != mrOk)
        return false;
    if (x.Formular.isEmpty()) {
        HinweisZeigen(hinweis(QStringLiteral("Kein Formular gefunden !")),
                      x.Formulargruppe + QStringLiteral(" / ") + x.Formularart);
        return false;
    }
    // Entry 0 stands for everybody and is stored as an empty text, which AusgabeRangBerechnen and
    // AusgabeZeilen read as no restriction. With no entry selected (-1) the slot keeps its earlier
    // choice.
    if (w.Art == TWettkArt::Einzelwettbewerb && x.CGruppe->currentIndex() >= 0)
        w.Anzeigeauswahl = x.CGruppe->currentIndex() == 0 ? QString() : x.CGruppe->currentText();
    const QString ordner = ExportDir.isEmpty() ? Datenordner : ExportDir;
    const QString gewaehlt =
        speichernUnter(eltern, QStringLiteral("Wettkampf exportieren"),
                       QDir(ordner).filePath(ExportdateiName(w) + TWettkExport::Endung(x.Exportart)),
                       TWettkExport::Filter(x.Exportart));
    if (gewaehlt.isEmpty())
        return false;
    const QString formular = FormularPfad(x.Formular);
    const TVorlagenart vorlage = VorlagenartVon(formular);
    // Used for report forms only; a template's format is fixed by its own extension, whatever
    // export kind was picked.
    const QString format = TWettkExport::Berichtformat(x.Exportart);
    // a workbook is written under the extension of its format, whatever name was typed
    const QString datei = vorlage == TVorlagenart::Tabelle ? DateiMitEndung(gewaehlt, QFileInfo(formular).suffix().toLower())
                          : vorlage == TVorlagenart::Keine && format == QLatin1String("XLS")
                              ? DateiMitEndung(gewaehlt, QStringLiteral("xlsx"))
                              : gewaehlt;
    switch (vorlage) {
    // A filled text is neither opened nor reported under another name, because it is written
    // exactly where the user chose.
    case TVorlagenart::Text:
        AusgabeRangBerechnen(w);
        return VorlageFuellen(w, formular, datei);
    case TVorlagenart::Tabelle:
    case TVorlagenart::AltesTabellenformat: {
        if (!QFileInfo::exists(formular))
            return false;
        AusgabeRangBerechnen(w);
        // not into the forms folder: the template stays as it is, the filled copy is shown
        const QString ziel = imOrdner(datei, FormularDir)
                                 ? QDir(tempOrdner()).filePath(QFileInfo(datei).fileName())
                                 : datei;
        if (!VorlageFuellen(w, formular, ziel))
            return false;
        // The two names differ when the extension was changed or the temporary folder was used, so
        // this needs the name as it was typed.
        AnderenDateinamenMelden(gewaehlt, ziel);
        ergebnisZeigen(ziel);
        return true;
    }
    case TVorlagenart::Keine:
        break;
    }
    if (!berichtSchreiben(w, formular, zurueck(x.Formularart), x.Bezeichnung, x.Formularart,
                          zurueck(x.CSortierung->currentText()), format, datei))
        return false;
    AnderenDateinamenMelden(gewaehlt, datei);
    return true;
}

void WettkampfVorschau(TWettkDef &w, const QString &kanal, QWidget *eltern)
{
    // Remembers the group of the last report preview across calls and slots; it stands in when a
    // slot has no group of its own.
    static QString vorschaugruppe;
    if (w.Formulargruppe.isEmpty() || w.Formularauswahl.isEmpty()) {
        TAuswahlFormular d(eltern);
        d.Gruppe = w.Formulargruppe;
        d.Art = w.Formularauswahl;
        d.Ausgabeart = kanal;
        d.EBtnFormular->hide();
        d.GBDrucker->hide();
        d.FormActivate();
        if (ModalZeigen(&d) != mrOk)
            return;
        // The choice is stored in the slot, so the next preview with group and kind filled skips
        // the dialog.
        w.Formulargruppe = d.Gruppe;
        w.Formularauswahl = d.Art;
    }
    const QString uebersetzt = laufzeit(kanal);
    const QString datei = TDruckformular::DateiSuchen(w.Formulargruppe, zurueck(w.Formularauswahl), uebersetzt);
    // An empty name also gives Keine, so a search without a result takes the report preview as
    // well.
    if (VorlagenartVon(datei) == TVorlagenart::Keine) {
        const QString gruppe = w.Formulargruppe.isEmpty() ? vorschaugruppe : w.Formulargruppe;
        const QString art = (AktivesFenster & faMannschaftsbericht) ? QStringLiteral("Mannschaftsbericht")
                                                                      : zurueck(w.Formularauswahl);
        WettkampfVorschauZeigen(gruppe, art, uebersetzt, eltern);
        vorschaugruppe = w.Formulargruppe;
        return;
    }
    const QString formular = FormularPfad(datei);
    if (!QFileInfo::exists(formular))
        return;
    sqlhilfe::WarteCursor warten;
    AusgabeRangBerechnen(w);
    // The fallback is the temporary folder, unlike WettkampfExportieren, which proposes the data
    // folder: no save dialog asks the user here.
    const QString ordner = ExportDir.isEmpty() ? tempOrdner() : ExportDir;
    const QString ziel = QDir(ordner).filePath(ExportdateiName(w) + QLatin1Char('.') + QFileInfo(formular).suffix());
    if (VorlageFuellen(w, formular, ziel))
        ergebnisZeigen(ziel);
}

void WettkampfFormular(TWettkDef &w, const QString &kanal, QWidget *eltern)
{
    // Checks every slot, not just `w`, and returns without a notice.
    if (irgendeinSpielLaeuft())
        return;
    TAuswahlFormular d(eltern);
    d.Gruppe = w.Formulargruppe;
    d.Art = (AktivesFenster & faMannschaftsbericht) ? laufzeit(QStringLiteral("Mannschaftsbericht")) : w.Formularauswahl;
    d.Ausgabeart = kanal;
    // Tells the dialog that a form is picked for editing; WettkampfFormularWaehlen sets the same
    // flag to false for output.
    d.Design = true;
    d.EBtnFormular->hide();
    d.GBDrucker->hide();
    d.FormActivate();
    if (ModalZeigen(&d) != mrOk || d.Formular.isEmpty())
        return;
    const QString pfad = FormularPfad(d.Formular);
    // The spreadsheet mail channel always goes to template editing, even when the extension is
    // none of the known ones; VorlageBearbeiten then treats the file as a workbook.
    if (kanal == QLatin1String("eMail mit xls") || VorlagenartVon(pfad) != TVorlagenart::Keine) {
        if (QFileInfo::exists(pfad))
            VorlageBearbeiten(pfad);
        return;
    }
    // The designer needs only the slot and the names, so neither a team is asked for nor a ranking
    // computed, unlike the output channels.
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = zurueck(d.Art);
    ll.Bezeichnung = d.Bezeichnung;
    ll.Wettk = &w;
    ll.Gestalten(pfad, ProjektartAusDatei(pfad), d.Art, eltern);
}
