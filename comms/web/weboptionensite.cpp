// The web options' buttons that send: "Site erstellen", the live ticker, the web report and the
// result service.
#include "comms/web/liveticker.h"
#include "comms/web/sitebau.h"
#include "comms/web/webergebnis.h"
#include "comms/web/webseiten.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webupload.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/webinfo.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace {

// Common path of the four build methods below. The shared client gets the current FTP settings and
// the status callback before each build, so settings changed since the last run apply. Nothing is
// caught here: a TWebFehler travels on to BtnSiteErstellenClick.
bool erstellen(Sitebau::TVariante v, const TWettkDef *slot)
{
    TWebUpload &u = WebUpload();
    u.Ftp.Einstellen(FtpEinstellungen);
    u.Ftp.Status = WebstatusMelden;
    return TSitebau(u.Ftp).Erstellen(v, slot);
}

} // namespace

// The two Spiel variants fetch the current slot themselves, which may be nullptr when the team
// window opened this one; the two Wettk variants build the slot the caller passes.
bool TWeboptionen::SpielSiteJavaScriptErstellen() { return erstellen(Sitebau::TVariante::SpielJavaScript, AktWettk()); }
bool TWeboptionen::SpielSiteMySQLErstellen() { return erstellen(Sitebau::TVariante::SpielMySQL, AktWettk()); }
bool TWeboptionen::WettkSiteJavaScriptErstellen(TWettkDef *slot) { return erstellen(Sitebau::TVariante::WettkJavaScript, slot); }
bool TWeboptionen::WettkSiteMySQLErstellen(TWettkDef *slot) { return erstellen(Sitebau::TVariante::WettkMySQL, slot); }

void TWeboptionen::BtnSiteErstellenClick()
{
    const QString pfad = WebsiteLive->EWebUpdatePfad->text();
    // Tested before the job is filled, so a click during a transfer or without a path leaves the
    // job as it was.
    if (FtpBeschaeftigt || pfad.isEmpty())
        return;
    auftragFuellen(pfad);
    TWebAuftrag &a = WebAuftrag();
    // BtnBerichtSendenClick writes its file name into the same job; the site build must not start
    // with it.
    a.Datei.clear();
    a.Adresse = WebsiteLive->EWebUpdateAdresse->text();
    a.MySQLHost = Webserver->EMySQLHost->text();
    a.MySQLDatenbank = Webserver->EMySQLDatenbank->text();
    a.MySQLBenutzer = Webserver->EMySQLBenutzer->text();
    a.MySQLPasswort = Webserver->EMySQLPasswort->text();
    const bool java = WebsiteLive->CBWebUpdateJava->isChecked();
    const bool mysql = WebsiteLive->CBWebUpdateMySQL->isChecked();
    const bool html = WebsiteLive->CBWebUpdateHtml->isChecked();
    TWettkDef *w = AktWettk();
    // opened from the team window: the team game's site, whether a slot is current or not
    const bool team = Bereich == TWebBereich::Mannschaft;
    if (!team && !w)
        return;
    // The team test comes first because w may be nullptr in that scope; the short circuit then
    // keeps w->Art from being read.
    const bool einzel = !team && w->Art == TWettkArt::Einzelwettbewerb;
    try {
        // One mode runs, tested in the order JavaScript, MySQL, HTML. The team scope knows the
        // first two and takes the Spiel variants; otherwise the slot's kind picks between Wettk
        // and Spiel.
        if (team) {
            if (java)
                SpielSiteJavaScriptErstellen();
            else if (mysql)
                SpielSiteMySQLErstellen();
        } else if (java)
            einzel ? WettkSiteJavaScriptErstellen(w) : SpielSiteJavaScriptErstellen();
        else if (mysql)
            einzel ? WettkSiteMySQLErstellen(w) : SpielSiteMySQLErstellen();
        else if (html)
            einzel ? WebUpload().WettkHtmlSenden(*w, false) : WebUpload().SpielHtmlSenden(*w, false);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
}

void TWeboptionen::BtnLivetickerSendenClick()
{
    // The slot of this opening counts here, not AktWettk(); number 0 means there is none and
    // nothing is sent.
    TWettkDef *w = SlotNr ? &WettkDaten(SlotNr) : nullptr;
    if (!w)
        return;
    // the slot's own values come back after the post, also after an error
    struct TZurueck {
        TWettkDef &w;
        const QString verband, club, passwort;
        const qint32 code;
        // Runs when the function is left, thus after the catch below, so the page's values stay in
        // the slot just for the post. LivetickerWettkampf is not among the saved values and keeps
        // the page's text.
        ~TZurueck()
        {
            w.Verband = verband;
            w.ClubKopie = club;
            w.LivetickerPasswort = passwort;
            w.LivetickerUpdate = code;
        }
    } zurueck{*w, w->Verband, w->ClubKopie, w->LivetickerPasswort, w->LivetickerUpdate};
    w->Verband = Liveticker->ELivetickerVerband->text();
    w->ClubKopie = Liveticker->ELivetickerClub->text();
    w->LivetickerPasswort = Liveticker->ELivetickerPasswort->text();
    LivetickerWettkampf = Liveticker->ELivetickerWettk->text();
    w->LivetickerUpdate = Liveticker->Intervall.Code(5);
    try {
        if (w->Art == TWettkArt::Einzelwettbewerb)
            WebUpload().LivetickerWettkSenden(*w, true);
        else
            WebUpload().LivetickerSpielSenden(*w, true);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
}

void TWeboptionen::LivetickerSeiteZeigen(int seite)
{
    if (!Webinfo)
        return;
    TWebinfoDaten &d = Webinfo->Daten;
    d.TickerServer = LivetickerAdresse;
    d.Verband = Liveticker->ELivetickerVerband->text();
    d.Land = Liveticker->ELivetickerLand->text();
    d.Bezirk = Liveticker->ELivetickerBezirk->text();
    d.Club = Liveticker->ELivetickerClub->text();
    d.Passwort = Liveticker->ELivetickerPasswort->text();
    Webinfo->Seite = static_cast<quint8>(seite);
    // Comes last, so that the fields and the page number are in place when the window appears.
    ModalZeigen(Webinfo);
}

void TWeboptionen::BtnBerichtSendenClick()
{
    // The field completes its name on editingFinished, which a click on the button need not
    // trigger if the focus stays put. With the JPEG box ticked, "ergebnis" thus becomes
    // "ergebnis.jpg" before the job takes the name.
    Spielbericht->DateiExit();
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    auftragFuellen(Spielbericht->EWebberichtPfad->text());
    TWebAuftrag &a = WebAuftrag();
    a.Datei = Spielbericht->EWebberichtDatei->text();
    // 1 with the JPEG box ticked, otherwise 2, also when neither box is ticked.
    a.Art = Spielbericht->CBJpeg->isChecked() ? 1 : 2;
    try {
        WebUpload().WebberichtSenden(*w, this);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
}

namespace {

// The result service's post or file with the shared client; an error is shown.
void ergebnisSenden(bool holen, const QString &datei = QString())
{
    TSendefelderDb karte;
    try {
        WebergebnisSenden(WebUpload().Post, karte, holen, datei);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
}

} // namespace

void TWeboptionen::BtnWebergebnisSendenClick() { ergebnisseiteSenden(QString()); }

// An empty `datei` stands for the real post, a name for the report file. Address and group go into
// the shared values even if the post box is off; the box then decides whether anything follows.
void TWeboptionen::ergebnisseiteSenden(const QString &datei)
{
    TWebergebnisWerte &e = WebergebnisWerte();
    e.Adresse = Ergebnisdienst->EWebergebnisAdresse->text();
    e.Gruppe = Ergebnisdienst->EWebergebnisListe->text();
    if (Ergebnisdienst->CBWebergebnisPost->isChecked())
        ergebnisSenden(false, datei);
}

void TWeboptionen::BtnDumpSpeichernClick()
{
    const QString vorschlag = QDir(Tempordner()).filePath(QStringLiteral("Dump.txt"));
    const QString datei = DumpDateiWaehlen ? DumpDateiWaehlen(vorschlag)
                                           : QFileDialog::getSaveFileName(this, QString(), vorschlag,
                                                                          QStringLiteral("Text (*.txt)"));
    // A cancelled dialog has to stop here: passed on, the empty name would start the real post.
    if (!datei.isEmpty())
        ergebnisseiteSenden(datei);
}

void TWeboptionen::BtnWebspielHolenClick()
{
    TWebergebnisWerte &e = WebergebnisWerte();
    // The fetch has its own address and group, so it leaves those of the result post alone.
    e.HolAdresse = SpielHolen->EWebspielAdresse->text();
    e.HolGruppe = SpielHolen->EWebspielListe->text();
    if (SpielHolen->CBWebspielPost->isChecked())
        ergebnisSenden(true);
}

void TWeboptionen::EWebseiteButtonClick()
{
    WebergebnisWerte().Seite = Ergebnisdienst->EWebergebnisSeite->text();
    ErgebnisseiteOeffnen();
}
