/*
 * Carries the news and update check between the main window's labels, the check object and the
 * installer. The single check object behind UpdatePruefung() keeps server, versions and
 * reachability between calls, and pruefung() refreshes its settings before a check is run. An
 * accepted offer passes through version choice, confirmation, download, opening of the installer
 * and program end, and each earlier step can stop it with the program still running.
 */
#include "app/main/updateverdrahtung.h"
#include "foundation/prozessstart.h"

#include "app/main/endeverdrahtung.h"
#include "app/main/hauptfenster.h"
#include "app/ports.h"
#include "comms/aktualisierung/hinweisupdate.h"
#include "comms/aktualisierung/updatepruefung.h"
#include "comms/ende/programmende.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QUrl>

namespace {

// Copies the settings into the shared check object on every call, so a changed Updateserver or
// InternetVorhanden counts from the next check on.
TUpdatePruefung &pruefung()
{
    TUpdatePruefung &p = UpdatePruefung();
    p.Server = Updateserver;
    p.Programmversion = Programmversion;
    p.InternetGewollt = InternetVorhanden;
    return p;
}

class TAktualisierungKomm : public IAktualisierung {
public:
    void InfoPruefen() override
    {
        TUpdatePruefung &p = pruefung();
        const TUpdatePruefung::TLabels l = p.InfoPruefen();
        if (Main) {
            // the start page's labels take the width of their new texts
            Main->LInfo->setText(l.Info);
            Main->LInfo->adjustSize();
            Main->LUpdate->setText(l.Update);
            Main->LUpdate->adjustSize();
        }
    }
    // Reads the flag without going through pruefung(), as no settings are needed for it.
    bool InternetErreichbar() override { return UpdatePruefung().InternetErreichbar; }
    void InternetErreichbarSetzen() override { UpdatePruefung().InternetErreichbar = true; }

    void UpdateAnbieten() override
    {
        TUpdatePruefung &p = pruefung();
        QString fehler;
        const int status = p.UpdatePruefen(&fehler);
        if (!fehler.isEmpty()) {
            HinweisZeigen(fehler);
            return;
        }
        THinweisUpdate d(Main);
        d.Server = p.Server;
        d.Setzen(status, p.UpdateVersion);
        BildschirmMitte(&d);
        if (ModalZeigen(&d) != QDialog::Accepted)
            return;
        // With both boxes ticked the update wins over the upgrade; with neither, the version stays
        // empty and nothing is downloaded.
        QString version;
        if (d.CBUpdate->isChecked())
            version = p.UpdateVersion;
        else if (d.CBUpgrade->isChecked())
            version = p.UpgradeVersion;
        if (version.isEmpty())
            return;
        if (FrageOkAbbrechen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Programm wird für das Update geschlossen !"))) != mrOk)
            return;
        // only a download whose checksum matches the list is opened; otherwise the program runs on
        const QString ordner = PrivatenDownloadordnerAnlegen(fehler);
        // Without a folder the download is skipped, and the message below shows the text that
        // creating the folder left in fehler.
        const QString installer = ordner.isEmpty() ? QString() : p.InstallerLaden(version, ordner, fehler);
        if (installer.isEmpty()) {
            HinweisZeigen(fehler);
            return;
        }
        // The installer is handed to the desktop first, because the next call starts ending the
        // program.
        InstallerOeffnen(installer);
        ProgrammendeAblauf().ProgrammBeenden();
    }
};

} // namespace

std::function<void(const QString &)> InstallerOeffnen = [](const QString &pfad) {
    DesktopOeffnen(QUrl::fromLocalFile(pfad));
};

TUpdatePruefung &UpdatePruefung()
{
    static TUpdatePruefung p;
    return p;
}

IAktualisierung &AktualisierungKomm()
{
    static TAktualisierungKomm komm;
    return komm;
}

void UpdatePortsInstallieren() { Aktualisierung.Setzen(&AktualisierungKomm()); }
