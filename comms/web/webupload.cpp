#include "comms/web/webupload.h"

#include "comms/web/livedateien.h"
#include "data/settings/einstellungen.h"
#include "engine/live/lanehilfe.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"

#include <QDir>
#include <QFile>

namespace {

QString tempOrdner() { return TempDir.isEmpty() ? QDir::tempPath() : TempDir; }

void kontoVomSlot(TWebAuftrag &a, const TWettkDef &w)
{
    a.FtpHost = w.FtpHost;
    a.FtpPort = w.FtpPort;
    a.FtpBenutzer = w.FtpBenutzer;
    a.FtpPasswort = w.FtpPasswort;
    a.Pfad = w.WebUpdatePfad;
    a.Datei.clear();
}

} // namespace

void TWebUpload::melden(const QString &text) const
{
    if (Status)
        Status(text);
}

bool TWebUpload::SpielJavaScriptSenden(const TWettkDef &w, bool slotKonto)
{
    TWebAuftrag &a = WebAuftrag();
    if (slotKonto)
        kontoVomSlot(a, w);
    const QString name = QStringLiteral("UpdateSpiel.js");
    QFile datei(QDir(tempOrdner()).filePath(name));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate) || datei.write(Livedateien::UpdateSpiel(w)) < 0
        || !datei.flush())
        throw TWebFehler{QStringLiteral("Die Datei \"%1\" kann nicht geschrieben werden.").arg(datei.fileName())};
    datei.close();
    Ftp.Einstellen(FtpEinstellungen);
    Ftp.Status = Status;
    if (!FtpHochladen(Ftp, a, {{datei.fileName(), name}}))
        return false;
    melden(QStringLiteral("Spiel korrekt übertragen !"));
    return true;
}

bool TWebUpload::WebSenden(int slot, bool voll)
{
    (void)voll;   // the script file is always the whole game
    const TWettkDef *w = Live::Slot(slot);
    if (!w)
        return false;
    try {
        if (::WebUpdateArt == 1 && w->Art == TWettkArt::Mannschaftsspiel)
            return SpielJavaScriptSenden(*w, true);
    } catch (const TWebFehler &f) {
        HinweisZeigen(f.Text);
    }
    return false;
}

TWebUpload &WebUpload()
{
    static TWebUpload u;
    return u;
}
