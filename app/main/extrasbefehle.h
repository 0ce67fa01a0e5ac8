#pragma once
// The commands of the address, view, extras, window and help menus of the main window. Those
// that open windows of later subsystems go through the functions below, which the subsystems
// install; an entry is installed only while what it needs is there (call the registration again
// after installing), otherwise the refresh keeps it disabled.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

struct TExtrasDienste {
    // club administration: the address window's fields emptied, its list filtered by address
    // kind ("" switches the filter off)
    std::function<void()> AdressfelderLeeren;
    std::function<void(const QString &adressart)> AdressartFiltern;
    // master-data lists of later subsystems, shown centred and modally as plain editors
    std::function<void()> AdressgruppenZeigen, VereineZeigen, MailinglistenZeigen;
    std::function<void()> MailadressenZeigen;                      // at its own position
    std::function<void(const QString &formulargruppe)> FormulareZeigen;   // no print kind, no filter
    std::function<void(const QString &formulargruppe)> ImportfelderZeigen;
    // a template in the word processor or the rich-text editor ("Brief", "Fax")
    std::function<void(const QString &vorlage, const QString &titel)> VorlageOeffnen;
    // telephony
    std::function<bool()> GespraechLaeuft;
    std::function<void()> Auflegen;
    std::function<void(const QString &nummer)> Waehlen;
    // mail: the job emptied, the program's own mail form, the default mail program's dialog
    std::function<void()> MailauftragLeeren;
    std::function<void()> MailformularZeigen;
    std::function<void(QWidget *eltern)> MailprogrammSenden;
    // the rich-text editor of the members' info: caption and text; true on OK
    std::function<bool(const QString &titel, QByteArray &text)> InfotextBearbeiten;
    std::function<void()> VariablenauswahlUmschalten;   // placeholder picker shown or hidden
    std::function<void()> ServiceZeigen;                // service dialog
    std::function<void()> LigawebZeigen;                // league-results link window
    std::function<void(int seite)> WebseiteZeigen;      // web page window at a page kind

    // How addresses and programs are opened (tests replace them).
    std::function<bool(const QUrl &adresse)> AdresseOeffnen;
    std::function<bool(const QString &programm, const QStringList &argumente, const QString &ordner)> ProgrammStarten;
};

TExtrasDienste &ExtrasDienste();

// The two pages of the online help on the server of the version check ([Internet]
// Updateserver); an empty URL while no server is set.
QUrl OnlineHilfeAdresse(const QString &pfad);

// "Regiezentrum": hides the control centre, or gives it back the width it had.
void RegiezentrumUmschalten();
// "Formular öffnen" / "Formular schließen": the child-window area 480 high or closed.
void FormularbereichSetzen(int hoehe);
// "Mitgliederinfo...": the text of "Mitgliederinfo.dat" in the data folder edited; written back
// only on OK. False when nothing was written.
bool MitgliederinfoBearbeiten();
// "Telefon...": asks for a number; during a call hangs up whatever was typed, else dials a
// number that is not empty.
void TelefonBefehl();
// "eMail...": an empty job to the default mail program's dialog (EmailStandard 2) or to the
// program's own mail form.
void EmailBefehl();
// The database console ([Server] DBKonsole), started without a shell in its own folder.
bool DatenbankKonsoleStarten();

void ExtrasBefehleRegistrieren();
