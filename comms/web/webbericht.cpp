// The web report: a printed form of the slot's game as a picture or PDF file on the web space.
#include "comms/web/webupload.h"

#include "engine/scoring/rang.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtprojekt.h"
#include "printing/auswahlformular.h"
#include "printing/berichtexport.h"
#include "printing/lldrucken.h"
#include "data/settings/einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

namespace {

// The export files of the temp folder, removed in every case.
struct TExportdateien {
    // QFile::remove just returns false for a missing file, so a name may be listed before its file
    // exists, or twice.
    QStringList Dateien;
    ~TExportdateien()
    {
        for (const QString &d : Dateien)
            QFile::remove(d);
    }
};

// Updates the ranks in the slot itself, and does nothing until Endstart2 is set. For a single
// competition the upper bound passed is at least 1, even with StarterAnzahl 0, and an empty
// Anzeigeauswahl is replaced by AlleSpieler.
void rangBerechnen(TWettkDef &w)
{
    if (!w.Endstart2)
        return;
    if (w.Art == TWettkArt::Einzelwettbewerb)
        WettkampfRangBerechnen(w, 1, std::max<int>(w.StarterAnzahl, 1),
                               w.Anzeigeauswahl.isEmpty() ? AlleSpieler : w.Anzeigeauswahl);
    else
        MannschaftsspielRangBerechnen(w);
}

} // namespace

bool TWebUpload::WebberichtSenden(TWettkDef &w, QWidget *eltern)
{
    TAuswahlFormular d(eltern);
    d.Gruppe = w.Formulargruppe;
    d.Art = w.Formularauswahl;
    d.Ausgabeart = QStringLiteral("Webbericht");
    d.EBtnFormular->show();
    d.GBDrucker->hide();
    d.FormActivate();
    BildschirmMitte(&d);
    if (ModalZeigen(&d) != mrOk)
        return false;
    // A copy taken after the dialog: later changes to the shared job no longer reach this upload.
    const TWebAuftrag a = WebAuftrag();
    if (FtpBeschaeftigt)
        return false;
    Ftp.Einstellen(FtpEinstellungen);
    Ftp.Status = WebstatusMelden;
    if (!Ftp.FtpVerbinden(a))
        return false;
    // Declared before export_, so it is destroyed after it: the temp files go first, then the
    // connection, also when a TWebFehler leaves the method.
    struct TTrennen {
        TFtpKlient &f;
        ~TTrennen() { f.FtpTrennen(); }
    } trennen{Ftp};
    TExportdateien export_;
    // Only the last part of the job's name counts here: "berichte/spiel.pdf" becomes "spiel.pdf"
    // in the temp folder.
    const QString ziel = QDir(Tempordner()).filePath(QFileInfo(a.Datei).fileName());
    export_.Dateien << ziel;
    sqlhilfe::WarteCursor warten;

    QString datei = d.Formular;
    if (QFileInfo(datei).isRelative())
        datei = QDir(FormularDir).filePath(datei);
    TBerichtProjekt projekt;
    QString fehler;
    if (!BerichtLaden(datei, projekt, fehler))
        throw TWebFehler{fehler};
    // Must run before WerteSammeln, which reads the slot through ll.Wettk.
    rangBerechnen(w);
    TLLDrucken ll;
    ll.Formularart = d.Art;
    ll.Wettk = &w;
    // the web report prints the form's variables only, no list rows
    const TBerichtWerte werte = ll.WerteSammeln(1, 0);
    const TBerichtExport e =
        BerichtExportieren(projekt, werte, a.Art == 1 ? QStringLiteral("PICTURE_JPEG") : QStringLiteral("PDF"), ziel);
    // Listed before the check and the upload, so every page is removed although only the first one
    // is sent.
    export_.Dateien << e.Dateien;
    if (e.Dateien.isEmpty())
        throw TWebFehler{e.Fehler};
    // a picture's first page goes under the job's name
    Ftp.Speichern(a.Pfad, {{e.Dateien.first(), QFileInfo(a.Datei).fileName()}});
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Webbericht korrekt übertragen !")));
    return true;
}

bool WebberichtVomSlot(TWettkDef &w, QWidget *eltern)
{
    // Overwrites the shared job from the slot; its MySQL fields and Adresse stay as they were.
    // False stands for a cancelled dialog, a busy or failed connection and a reported error alike.
    TWebAuftrag &a = WebAuftrag();
    a.FtpHost = w.FtpHost;
    a.FtpPort = w.FtpPort;
    a.FtpBenutzer = w.FtpBenutzer;
    a.FtpPasswort = w.FtpPasswort;
    a.Pfad = w.WebberichtPfad;
    a.Datei = w.WebberichtDatei;
    a.Art = w.WebberichtArt;
    try {
        return WebUpload().WebberichtSenden(w, eltern);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
    return false;
}
