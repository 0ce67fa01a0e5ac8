#pragma once
// What the main window, the options and the set-up reach in subsystems that this version does
// not have yet, one port per subsystem (foundation/port.h). The defaults show the notice for
// what the user asked for, give the safe answer to a question and drop a mere notification.
#include "app/main/hauptfensterregeln.h"
#include "foundation/port.h"
#include "foundation/records_wettk.h"

#include <QDate>
#include <QString>

class QWidget;
enum class EAnzeigeArt;
enum class TAnzeigeArt;

// ---- club administration --------------------------------------------------------------------

// Lane power switching: the switching times of the bookings and the relay boards.
class IBahnschaltung {
public:
    virtual ~IBahnschaltung() = default;
    // The switching times of a day into Schaltplan() (app/main/zeitgeber.h).
    virtual void SchaltzeitenTag(const QDate &tag) = 0;
    virtual void RelaisSenden(int port, const QString &muster) = 0;
    // The lane switching window refreshes itself when it is visible.
    virtual void SchalterAnzeigen() = 0;
    // A relay port's interface settings were changed.
    virtual void SchnittstelleEinstellen(int port) = 0;
    // "Bahnen schalten...".
    virtual void Zeigen() = 0;
};
class TBahnschaltungFehlt : public IBahnschaltung {
public:
    void SchaltzeitenTag(const QDate &) override {}
    void RelaisSenden(int port, const QString &muster) override;
    void SchalterAnzeigen() override {}
    void SchnittstelleEinstellen(int) override {}
    void Zeigen() override;
};
inline TPort<IBahnschaltung, TBahnschaltungFehlt> Bahnschaltung{"Bahnschaltung"};

// Appointments and reminders.
class ITermine {
public:
    virtual ~ITermine() = default;
    // The reminder timer's tick.
    virtual void ErinnerungenPruefen() = 0;
    // At login: appointments older than `tage` days go; today's appointments are shown.
    virtual void AlteTermineLoeschen(int tage) = 0;
    virtual void TermineHeuteZeigen() = 0;
    // Deletes the past appointments / the done tasks of a group.
    virtual void TermineBereinigen(const QString &gruppe, bool verstrichen, bool erledigt) = 0;
    // The group the appointments window shows.
    virtual QString AufgabenGruppe() = 0;
};
class TTermineFehlt : public ITermine {
public:
    void ErinnerungenPruefen() override {}
    void AlteTermineLoeschen(int) override {}
    void TermineHeuteZeigen() override {}
    void TermineBereinigen(const QString &, bool, bool) override;
    QString AufgabenGruppe() override { return {}; }
};
inline TPort<ITermine, TTermineFehlt> Termine{"Termine"};

// The pick lists of address groups and clubs, shown centred and modally as plain editors.
class IStammlisten {
public:
    virtual ~IStammlisten() = default;
    virtual void AdressgruppenZeigen() = 0;
    virtual void VereineZeigen() = 0;
};
class TStammlistenFehlt : public IStammlisten {
public:
    void AdressgruppenZeigen() override;
    void VereineZeigen() override;
};
inline TPort<IStammlisten, TStammlistenFehlt> Stammlisten{"Stammlisten"};

// The address window.
class IAdressbuch {
public:
    virtual ~IAdressbuch() = default;
    // The window's fields emptied, its list filtered by address kind ("" switches it off).
    virtual void FelderLeeren() = 0;
    virtual void ArtFiltern(const QString &adressart) = 0;
    // "Adresse oder Spieler" while the address window is active: a new address.
    virtual void AdresseNeu() = 0;
};
class TAdressbuchFehlt : public IAdressbuch {
public:
    void FelderLeeren() override {}
    void ArtFiltern(const QString &) override {}
    void AdresseNeu() override;
};
inline TPort<IAdressbuch, TAdressbuchFehlt> Adressbuch{"Adressbuch"};

// ---- competitions ---------------------------------------------------------------------------

// The competition options and the result windows of a team game.
class IWettkampfoptionen {
public:
    virtual ~IWettkampfoptionen() = default;
    // The options window of the current slot.
    virtual void Zeigen() = 0;
    // Another slot became the current one: the game report, team report and results follow it.
    virtual void WettkampfGewechselt(int slot) = 0;
};
class TWettkampfoptionenFehlt : public IWettkampfoptionen {
public:
    void Zeigen() override;
    void WettkampfGewechselt(int) override {}
};
inline TPort<IWettkampfoptionen, TWettkampfoptionenFehlt> Wettkampfoptionen{"Wettkampfoptionen"};

// ---- displays -------------------------------------------------------------------------------

// The configuration windows of the display kinds and the display PCs' programs.
class IAnzeigekonfiguration {
public:
    virtual ~IAnzeigekonfiguration() = default;
    // Created when missing, centred and shown modally at a page (0: no page call).
    virtual void Zeigen(TAnzeigeArt art, int seite) = 0;
    // Releases the window of a kind that was switched off.
    virtual void Freigeben(EAnzeigeArt art) = 0;
    // The service dialog of the monitors (1) or the info displays (0).
    virtual void ServiceZeigen(int ziel) = 0;
    // After login: the display PCs' programs brought up to date.
    virtual void AnzeigeprogrammeLaden() = 0;
};
class TAnzeigekonfigurationFehlt : public IAnzeigekonfiguration {
public:
    void Zeigen(TAnzeigeArt, int) override;
    void Freigeben(EAnzeigeArt) override {}
    void ServiceZeigen(int) override;
    void AnzeigeprogrammeLaden() override {}
};
inline TPort<IAnzeigekonfiguration, TAnzeigekonfigurationFehlt> Anzeigekonfiguration{"Anzeigekonfiguration"};

// The display state of the current slot and the program-wide display marks.
class IAnzeigestand {
public:
    virtual ~IAnzeigestand() = default;
    virtual TAnzeigeStand Stand() = 0;
};
class TAnzeigestandFehlt : public IAnzeigestand {
public:
    TAnzeigeStand Stand() override { return {}; }
};
inline TPort<IAnzeigestand, TAnzeigestandFehlt> Anzeigestand{"Anzeigestand"};

// The large display boards (slot nullptr: switched without a slot).
class IGrossanzeige {
public:
    virtual ~IGrossanzeige() = default;
    virtual void Schalten(TWettkDef *slot, bool ein) = 0;
    virtual void Aktualisieren(TWettkDef &slot) = 0;
};
class TGrossanzeigeFehlt : public IGrossanzeige {
public:
    void Schalten(TWettkDef *, bool) override;
    void Aktualisieren(TWettkDef &) override;
};
inline TPort<IGrossanzeige, TGrossanzeigeFehlt> Grossanzeige{"Grossanzeige"};

// ---- printing -------------------------------------------------------------------------------

// The form catalogue and the print preview.
class IFormulare {
public:
    virtual ~IFormulare() = default;
    // The catalogue of a form group (no print kind, no filter).
    virtual void FormulareZeigen(const QString &formulargruppe) = 0;
    // Form group, untranslated print kind, channel; modal.
    virtual void Vorschau(const QString &gruppe, const QString &druckart, const QString &kanal) = 0;
};
class TFormulareFehlt : public IFormulare {
public:
    void FormulareZeigen(const QString &) override;
    void Vorschau(const QString &, const QString &, const QString &) override;
};
inline TPort<IFormulare, TFormulareFehlt> Formulare{"Formulare"};

// The output of a slot: the print, fax and mail routines by name ("WettkampfDrucken", …), the
// form channels, and the field maps of the import.
class IWettkampfausgabe {
public:
    virtual ~IWettkampfausgabe() = default;
    virtual void Ausgabe(const QString &routine, TWettkDef &slot) = 0;
    virtual void MailElternSetzen(QWidget *fenster) = 0;
    virtual void Formular(TWettkDef &slot, const QString &kanal) = 0;
    virtual void ImportfelderZeigen(const QString &formulargruppe) = 0;
};
class TWettkampfausgabeFehlt : public IWettkampfausgabe {
public:
    void Ausgabe(const QString &, TWettkDef &) override;
    void MailElternSetzen(QWidget *) override {}
    void Formular(TWettkDef &, const QString &) override;
    void ImportfelderZeigen(const QString &) override;
};
inline TPort<IWettkampfausgabe, TWettkampfausgabeFehlt> Wettkampfausgabe{"Wettkampfausgabe"};

// Letters and faxes from their templates, the members' info text, the placeholder picker.
class IBriefe {
public:
    virtual ~IBriefe() = default;
    // A template in the word processor or the rich-text editor ("Brief", "Fax").
    virtual void VorlageOeffnen(const QString &vorlage, const QString &titel) = 0;
    // The text edited in the rich-text editor under the caption; true on OK.
    virtual bool InfotextBearbeiten(const QString &titel, QByteArray &text) = 0;
    // The placeholder picker shown or hidden.
    virtual void VariablenauswahlUmschalten() = 0;
};
class TBriefeFehlt : public IBriefe {
public:
    void VorlageOeffnen(const QString &, const QString &) override;
    bool InfotextBearbeiten(const QString &, QByteArray &) override;
    void VariablenauswahlUmschalten() override;
};
inline TPort<IBriefe, TBriefeFehlt> Briefe{"Briefe"};

// ---- communication --------------------------------------------------------------------------

// Mail: the address book, the lists, the mail form and the default mail program.
class IMail {
public:
    virtual ~IMail() = default;
    // The address of an entry of the mail address book, empty when there is none.
    virtual QString AdresseLesen(const QString &name) = 0;
    virtual void AdressenZeigen() = 0;
    virtual void ListenZeigen() = 0;
    // The job emptied, then the program's own mail form or the default mail program's dialog.
    virtual void AuftragLeeren() = 0;
    virtual void FormularZeigen() = 0;
    virtual void ProgrammSenden(QWidget *eltern) = 0;
};
class TMailFehlt : public IMail {
public:
    QString AdresseLesen(const QString &) override { return {}; }
    void AdressenZeigen() override;
    void ListenZeigen() override;
    void AuftragLeeren() override {}
    void FormularZeigen() override;
    void ProgrammSenden(QWidget *) override;
};
inline TPort<IMail, TMailFehlt> Mail{"Mail"};

// The clock update of the communication module.
class IZeitabgleich {
public:
    virtual ~IZeitabgleich() = default;
    virtual void TimerSetzen(bool an, quint32 millisekunden) = 0;
};
class TZeitabgleichFehlt : public IZeitabgleich {
public:
    void TimerSetzen(bool, quint32) override {}
};
inline TPort<IZeitabgleich, TZeitabgleichFehlt> Zeitabgleich{"Zeitabgleich"};

// The web options, the live upload of a slot and the FTP browser.
class IWeboptionen {
public:
    virtual ~IWeboptionen() = default;
    virtual void Zeigen() = 0;
    // A live-website routine by name (see WebRoutine), every flag on.
    virtual void Senden(const QString &routine, TWettkDef &slot) = 0;
    // The control centre's "Website live".
    virtual void WebsiteLive() = 0;
    // The FTP browser with its connection values.
    virtual void FtpBrowser(const QString &host, int port, const QString &benutzer, const QString &kennwort,
                            const QString &pfad) = 0;
};
class TWeboptionenFehlt : public IWeboptionen {
public:
    void Zeigen() override;
    void Senden(const QString &, TWettkDef &) override;
    void WebsiteLive() override;
    void FtpBrowser(const QString &, int, const QString &, const QString &, const QString &) override;
};
inline TPort<IWeboptionen, TWeboptionenFehlt> Weboptionen{"Weboptionen"};

// The live ticker, the web report and the result service.
class ILiveweb {
public:
    virtual ~ILiveweb() = default;
    virtual void Liveticker() = 0;
    virtual void SpielberichtImWeb() = 0;
    virtual void Ergebnisdienst() = 0;
    // Copies the slot's upload account and web-report settings, then sends its web report.
    virtual void WebberichtSenden(TWettkDef &slot) = 0;
};
class TLivewebFehlt : public ILiveweb {
public:
    void Liveticker() override;
    void SpielberichtImWeb() override;
    void Ergebnisdienst() override;
    void WebberichtSenden(TWettkDef &) override;
};
inline TPort<ILiveweb, TLivewebFehlt> Liveweb{"Liveweb"};

// The league-results link.
class ILigaweb {
public:
    virtual ~ILigaweb() = default;
    // At login (with LigawebVerwenden) and at the program end.
    virtual void Laden() = 0;
    virtual void Freigeben() = 0;
    // "Ligaweb...".
    virtual void Zeigen() = 0;
};
class TLigawebFehlt : public ILigaweb {
public:
    void Laden() override {}
    void Freigeben() override {}
    void Zeigen() override;
};
inline TPort<ILigaweb, TLigawebFehlt> Ligaweb{"Ligaweb"};

// The service dialog.
class IService {
public:
    virtual ~IService() = default;
    virtual void Zeigen() = 0;
};
class TServiceFehlt : public IService {
public:
    void Zeigen() override;
};
inline TPort<IService, TServiceFehlt> Service{"Service"};

// The news and update check on the update server.
class IAktualisierung {
public:
    virtual ~IAktualisierung() = default;
    // The news and update check of the service window.
    virtual void InfoPruefen() = 0;
    // The update server was reached at the last check / a version check reached it now.
    virtual bool InternetErreichbar() = 0;
    virtual void InternetErreichbarSetzen() = 0;
    // A click on the update notice of the main window.
    virtual void UpdateAnbieten() = 0;
};
class TAktualisierungFehlt : public IAktualisierung {
public:
    void InfoPruefen() override {}
    bool InternetErreichbar() override { return false; }
    void InternetErreichbarSetzen() override {}
    void UpdateAnbieten() override;
};
inline TPort<IAktualisierung, TAktualisierungFehlt> Aktualisierung{"Aktualisierung"};

// The program-end dialog.
class IProgrammende {
public:
    virtual ~IProgrammende() = default;
    // Mode 0 ends the program, 1 also powers off. False when there is no dialog: the caller
    // then logs out and ends the program itself.
    virtual bool Zeigen(int modus) = 0;
};
class TProgrammendeFehlt : public IProgrammende {
public:
    bool Zeigen(int) override { return false; }
};
inline TPort<IProgrammende, TProgrammendeFehlt> Programmende{"Programmende"};

// Telephony.
class ITelefon {
public:
    virtual ~ITelefon() = default;
    virtual bool GespraechLaeuft() = 0;
    virtual void Auflegen() = 0;
    virtual void Waehlen(const QString &nummer) = 0;
};
class TTelefonFehlt : public ITelefon {
public:
    bool GespraechLaeuft() override { return false; }
    void Auflegen() override {}
    void Waehlen(const QString &) override;
};
inline TPort<ITelefon, TTelefonFehlt> Telefon{"Telefon"};
