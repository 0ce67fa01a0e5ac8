#pragma once
// The live website's uploads of a running slot, behind the engine's upload port: the mode is
// the caller's (the program-wide one, the slot's own on the timer); the FTP account and folder
// are the slot's.
#include "comms/web/ftpklient.h"
#include "comms/web/sitepost.h"
#include "engine/ports.h"

#include "foundation/port.h"

struct TWettkDef;
class QWidget;

// Where the uploads' status texts go (the main window's status bar); dropped by default.
class IWebstatus {
public:
    virtual ~IWebstatus() = default;
    virtual void Melden(const QString &text) = 0;
};
class TWebstatusFehlt : public IWebstatus {
public:
    void Melden(const QString &) override {}
};
inline TPort<IWebstatus, TWebstatusFehlt> Webstatus{"Webstatus"};

class QStatusBar;
// A status text of the uploads: to the port and to the status bar of the window "Website".
void WebstatusMelden(const QString &text);
// The window "Website" gives its status bar while it lives (nullptr: none).
void WebstatusFensterSetzen(QStatusBar *leiste);

class TWebUpload : public TUploadPort {
public:
    TFtpKlient Ftp;
    TSitePost Post;
    // True only when the upload went out; an error is shown and gives false with `fehler` set.
    bool WebSenden(int slot, bool voll, qint32 art, bool *fehler = nullptr) override;
    // The game or competition to the live ticker; an error is shown and gives false.
    bool LivetickerSenden(int slot, bool voll) override;
    // The ticker posts of a team game and of an individual competition: a full post shows the
    // service's reply in the status bars. Throws TWebFehler.
    void LivetickerSpielSenden(const TWettkDef &w, bool voll);
    void LivetickerWettkSenden(const TWettkDef &w, bool voll);
    // The web report of the slot: a form of the channel "Webbericht" chosen, exported as a
    // JPEG picture (job kind 1) or PDF into the temp folder and stored by FTP under the job's
    // file name in its folder; the local file never stays. False when cancelled or skipped
    // (busy, no account, no connection); throws TWebFehler.
    bool WebberichtSenden(TWettkDef &w, QWidget *eltern = nullptr);
    // The slot's results to the league-results system (comms/ligaweb/ligawebupload.cpp).
    bool LigawebSenden(int slot) override;
    // The mail address book's entry (comms/mail/uploadadressbuch.cpp).
    bool AdressbuchEintrag(const QString &name, QString &adressen, QString &betreff) override;

    // A team game as "UpdateSpiel.js"; with `slotKonto` the job takes the slot's account and
    // folder, else it keeps what the caller put there. False when skipped; throws TWebFehler.
    bool SpielJavaScriptSenden(const TWettkDef &w, bool slotKonto);

    // An individual competition: "UpdateStarter.js", when `voll` also "WriteDocument.js" and
    // "UpdateTabelle.js"; the account rule as for the team game.
    bool WettkJavaScriptSenden(const TWettkDef &w, bool voll, bool slotKonto);

    // The current slot's web form exported as an HTML page ("spielbericht.html",
    // "punktespielbericht.html" or "wettkampf.html") and stored in the job's folder; the notice
    // follows also without a form. The account rule as above.
    bool SpielHtmlSenden(const TWettkDef &w, bool slotKonto);
    bool WettkHtmlSenden(const TWettkDef &w, bool slotKonto);

private:
    bool dateienSenden(const TWettkDef &w, bool slotKonto, const QList<QPair<QString, QByteArray>> &dateien);
    bool htmlSenden(const TWettkDef &w, bool slotKonto, bool wettk);
    void tickerSenden(bool voll, const QString &skript, const TFormfelder &felder);
    void melden(const QString &text) const;
};

// The temp folder of the files written for upload.
QString Tempordner();
// The job takes the slot's FTP account and live folder; its file is emptied.
void KontoVomSlot(TWebAuftrag &a, const TWettkDef &w);

TWebUpload &WebUpload();

// The web report of a slot with the slot's account, folder, file name and kind; an error is
// shown. False when nothing was stored.
bool WebberichtVomSlot(TWettkDef &w, QWidget *eltern = nullptr);
