/*
 * Sends a slot's live data to its website by one of three routes and reports progress as status
 * texts. WebSenden looks up the slot, takes the route from `art` and the method from the kind of
 * competition. The JavaScript route builds the file contents, writes them to the temp folder and
 * hands them to FTP. The job from WebAuftrag() and the FTP client are reused between uploads, so
 * account and settings are put in before each transfer. A TWebFehler thrown on the way ends in
 * WebSenden, which shows it.
 */
#include "comms/web/webupload.h"

#include "comms/web/livedateien.h"
#include "data/settings/einstellungen.h"
#include "engine/live/lanehilfe.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"

#include <QDir>
#include <QPointer>
#include <QStatusBar>

namespace {
// A QPointer turns null when the status bar is destroyed, so a late status text finds no dangling
// pointer.
QPointer<QStatusBar> fensterStatus;
}

void WebstatusMelden(const QString &text)
{
    Webstatus->Melden(text);
    if (fensterStatus)
        fensterStatus->showMessage(text);
}

void WebstatusFensterSetzen(QStatusBar *leiste) { fensterStatus = leiste; }

QString Tempordner() { return TempDir.isEmpty() ? QDir::tempPath() : TempDir; }

void KontoVomSlot(TWebAuftrag &a, const TWettkDef &w)
{
    a.FtpHost = w.FtpHost;
    a.FtpPort = w.FtpPort;
    a.FtpBenutzer = w.FtpBenutzer;
    a.FtpPasswort = w.FtpPasswort;
    a.Pfad = w.WebUpdatePfad;
    // The job object is shared, so a file name from an earlier job would otherwise stay in it.
    a.Datei.clear();
}

void TWebUpload::melden(const QString &text) const
{
    WebstatusMelden(text);
}

bool TWebUpload::dateienSenden(const TWettkDef &w, bool slotKonto, const QList<QPair<QString, QByteArray>> &dateien)
{
    TWebAuftrag &a = WebAuftrag();
    if (slotKonto)
        KontoVomSlot(a, w);
    // Each pair becomes a local path and its upload name; all files are written before the
    // transfer begins.
    QList<TFtpKlient::TDatei> liste;
    for (const auto &[name, inhalt] : dateien) {
        const QString datei = QDir(Tempordner()).filePath(name);
        UploaddateiSchreiben(datei, inhalt);
        liste << TFtpKlient::TDatei{datei, name};
    }
    Ftp.Einstellen(FtpEinstellungen);
    Ftp.Status = WebstatusMelden;
    return FtpHochladen(Ftp, a, liste);
}

bool TWebUpload::SpielJavaScriptSenden(const TWettkDef &w, bool slotKonto)
{
    if (!dateienSenden(w, slotKonto, {{QStringLiteral("UpdateSpiel.js"), Livedateien::UpdateSpiel(w)}}))
        return false;
    melden(QStringLiteral("Spiel korrekt übertragen !"));
    return true;
}

bool TWebUpload::WettkJavaScriptSenden(const TWettkDef &w, bool voll, bool slotKonto)
{
    QList<QPair<QString, QByteArray>> dateien{{QStringLiteral("UpdateStarter.js"), Livedateien::UpdateStarter(w)}};
    if (voll)
        dateien << qMakePair(QStringLiteral("WriteDocument.js"), Livedateien::WriteDocument(w))
                << qMakePair(QStringLiteral("UpdateTabelle.js"), Livedateien::UpdateTabelle(w));
    if (!dateienSenden(w, slotKonto, dateien))
        return false;
    melden(QStringLiteral("Wettkampf korrekt übertragen !"));
    return true;
}

bool TWebUpload::WebSenden(int slot, bool voll, qint32 art, bool *fehler)
{
    // Reset first: false with `fehler` still false means nothing was sent and no TWebFehler
    // occurred, as with an empty slot or an `art` outside 1 to 3.
    if (fehler)
        *fehler = false;
    const TWettkDef *w = Live::Slot(slot);
    if (!w)
        return false;
    try {
        const bool einzel = w->Art == TWettkArt::Einzelwettbewerb;
        if (!einzel && w->Art != TWettkArt::Mannschaftsspiel)
            return false;
        if (art == 1)
            return einzel ? WettkJavaScriptSenden(*w, voll, true) : SpielJavaScriptSenden(*w, true);
        if (art == 2) {
            Post.Status = WebstatusMelden;
            return einzel ? Post.WettkMySQLSenden(*w, voll) : Post.SpielMySQLSenden(*w, voll);
        }
        if (art == 3)
            return einzel ? WettkHtmlSenden(*w, true) : SpielHtmlSenden(*w, true);
    } catch (const TWebFehler &f) {
        if (fehler)
            *fehler = true;
        HinweisZeigen(f.Text);
    }
    return false;
}

TWebUpload &WebUpload()
{
    static TWebUpload u;
    return u;
}
