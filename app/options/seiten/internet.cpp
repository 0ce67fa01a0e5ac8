/*
 * Edits the FTP and MySQL access data and runs a connection test from the page. Felder moves the
 * values, while the test has its own cycle: a click locks the button and starts it, and the Fertig
 * callback shows the result and unlocks the button. Aktivieren and Schliessen both abort a running
 * test and unlock the button themselves, so the page does not depend on Fertig being called after
 * an abort.
 */
#include "app/options/seiten/internet.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/info.h"
#include "data/settings/einstellungen.h"
#include "app/options/internettest.h"
#include "app/options/optionscommit.h"
#include "app/ports.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteInternet::TSeiteInternet(TInternetFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(11, QStringLiteral("PanelInternet"), u, rahmen)
{
    auto *l = spalte(this);
    QFormLayout *f = gruppe(l, "FTP Server");
    ui.CBInternetVorhanden = check(f, "Internet vorhanden");
    ui.EFtpHost = edit(f, "Host:");
    ui.EFtpPort = zahlEdit(f, "Port:", 5);
    ui.LFtpStandard = knopf(f, "Standard", "Standardport verwenden");
    ui.EFtpKennung = edit(f, "Benutzer:");
    ui.EFtpPasswort = kennwortEdit(f, "Passwort:");
    ui.EFtpPfad = edit(f, "Pfad:");
    ui.LFtpServer = knopf(f, "FTP Server", "FTP Server aufrufen");
    // Asked once, here: if Weboptionen is installed after the page is built, the button stays
    // disabled.
    ui.LFtpServer->setEnabled(Weboptionen.Installiert());
    f = gruppe(l, "MySQL Datenbank");
    ui.EMySQLHost = edit(f, "Host:");
    ui.EMySQLDatenbank = edit(f, "Datenbank:");
    ui.EMySQLBenutzer = edit(f, "Benutzer:");
    ui.EMySQLPasswort = kennwortEdit(f, "Passwort:");
    auto *test = new QHBoxLayout;
    ui.LInternetTest = new QPushButton(QStringLiteral("Internet testen"));
    ui.LInternetTestErg = new QLabel;
    test->addWidget(ui.LInternetTest);
    test->addWidget(ui.LInternetTestErg, 1);
    l->addLayout(test);
    l->addStretch();
    ui.InternetTest = new TInternetTest(this);
    // The button is released before the hint is shown. Reachability and error text are checked
    // separately, so one result can trigger both steps or neither.
    ui.InternetTest->Fertig = [this](const TInternetTestErgebnis &e) {
        ui.LInternetTestErg->setText(e.Text);
        ui.LInternetTest->setEnabled(true);
        if (e.Erreichbar)
            Aktualisierung->InternetErreichbarSetzen();
        if (!e.Fehler.isEmpty())
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Internettest ist fehlgeschlagen:")),
                          e.Fehler);
    };
    connect(ui.LInternetTest, &QPushButton::clicked, this, [this] { LInternetTestClick(); });
    connect(ui.LFtpStandard, &QPushButton::clicked, this, [this] { ui.EFtpPort->setText(QStringLiteral("21")); });
    connect(ui.LFtpServer, &QPushButton::clicked, this, [this] {
        // Takes the edits as they stand, before OK; without a usable number the port falls back to
        // 21, the standard FTP port.
        Weboptionen->FtpBrowser(ui.EFtpHost->text(), ZahlOder(ui.EFtpPort->text(), 21), ui.EFtpKennung->text(),
                                ui.EFtpPasswort->text(), ui.EFtpPfad->text());
    });
}

void TSeiteInternet::Felder(TFeldtabelle &t, TInternetFelder &ui, TOptionenWerte &w)
{
    // Without a Verein call this switch stays out of the club's settings.
    t.haken(ui.CBInternetVorhanden, w.InternetVorhanden, InternetVorhanden);
    t.text(ui.EFtpHost, w.FtpHost, FtpHost).Verein("Internet", "FtpHost");
    // No default is given, so an emptied port is taken over as 0.
    t.zahl(ui.EFtpPort, w.FtpPort, FtpPort).Verein("Internet", "FtpPort");
    t.text(ui.EFtpKennung, w.FtpBenutzer, FtpBenutzer).Verein("Internet", "FtpBenutzer");
    // The record and the setting hold the password as typed; only the copy for the club's settings
    // is scrambled.
    t.text(ui.EFtpPasswort, w.FtpPasswort, FtpPasswort).VereinVerschleiert("Internet", "FtpPasswort");
    t.text(ui.EFtpPfad, w.FtpPfad, FtpPfad).Verein("Internet", "FtpPfad");
    t.text(ui.EMySQLHost, w.MySQLHost, MySQLHost).Verein("Internet", "MySQLHost");
    t.text(ui.EMySQLDatenbank, w.MySQLDatenbank, MySQLDatenbank).Verein("Internet", "MySQLDatenbank");
    t.text(ui.EMySQLBenutzer, w.MySQLBenutzer, MySQLBenutzer).Verein("Internet", "MySQLBenutzer");
    t.text(ui.EMySQLPasswort, w.MySQLPasswort, MySQLPasswort).VereinVerschleiert("Internet", "MySQLPasswort");
}

void TSeiteInternet::Aktivieren()
{
    // Aborting comes before clearing, so that a test still running does not write its result into
    // the emptied label.
    ui.InternetTest->Abbrechen();
    ui.LInternetTestErg->clear();
    ui.LInternetTest->setEnabled(true);
}

void TSeiteInternet::Schliessen()
{
    // The result text may stay, since Aktivieren clears it the next time.
    ui.InternetTest->Abbrechen();
    ui.LInternetTest->setEnabled(true);
}

void TSeiteInternet::LInternetTestClick()
{
    const QString kunde = InfoStatus->Status().Kunde;
    ui.LInternetTestErg->clear();
    // Locked until Fertig, Aktivieren or Schliessen unlocks it, so a second click cannot start
    // another test meanwhile. The test is given Updateserver, not the hosts in the edits.
    ui.LInternetTest->setEnabled(false);
    ui.InternetTest->Starten(Updateserver, kunde);
}
