/*
 * Fills the command registry with the commands for addresses, value lists, forms, letters,
 * telephone, mail, online help and external programs, and holds the functions behind them. Many
 * entries depend on whether a port is installed, which is tested once during registration, so the
 * ports have to be set before ExtrasBefehleRegistrieren runs. The handlers read the main window,
 * the database, the current competition and the settings when the command fires and thus follow
 * later changes. Programs, files or addresses that cannot be opened are reported in a hint window.
 */
#include "app/main/extrasbefehle.h"
#include "foundation/prozessstart.h"
#include "foundation/dateischreiben.h"
#include "app/main/briefdienste.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "engine/windows/trainingsprogramme.h"
#include "engine/windows/wurfvorwahlfenster.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/webinfo.h"
#include "foundation/ui/werte.h"
#include "data/db/datenbank.h"
#include "data/anmeldung.h"
#include "app/main/datenlistekommandos.h"
#include "app/ports.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/kindfenster.h"
#include "app/main/programmbefehle.h"
#include "data/settings/einstellungen.h"
#include "foundation/cp1252.h"
#include "lanes/bus/bahnempfang.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>

namespace {

// The literals are read as UTF-8 because some contain umlauts, as in "geöffnet".
QString hinweis(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }

bool administrator() { return IstAdministrator(AngemeldeterBenutzer.Name); }

// the width the control centre had before it was hidden
int &gemerkteRegiebreite()
{
    // 0 means that the control centre has not been hidden in this run; the value lives in memory
    // and is lost at program end.
    static int b = 0;
    return b;
}

void adressenZeigen(const QString &adressart)
{
    AdressenFensterZeigen(1);
    // The flag and its two checkable menu actions change together, otherwise the menu would show a
    // tick that no longer matches SpeichernWeiter.
    SpeichernWeiter = false;
    if (Main)
        for (const char *n : {"MSpeichernWeiter", "MSpeichernWeiter1"})
            if (auto a = Main->Aktionen.find(QString::fromLatin1(n)); a != Main->Aktionen.end())
                a->second->setChecked(false);
    Adressbuch->FelderLeeren();
    // An empty adressart comes from the general address commands; the others pass "Clubmitglied"
    // or "Spieler".
    Adressbuch->ArtFiltern(adressart);
}

void werteZeigen(const char *art)
{
    if (!Werte)
        return;
    Werte->Art = QString::fromLatin1(art);
    // Werte is a shared window that outlives this call, so targets set by an earlier caller are
    // cleared and the take-over button hidden. A caller that wants to take over a value has to set
    // all of this again.
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = nullptr;
    Werte->BtnUebernehmen->hide();
    BildschirmMitte(Werte);
    ModalZeigen(Werte);
}

// T needs a constructor taking the parent window, plus DatenbankSetzen and AuswahlmodusSetzen. The
// dialog lives on the stack, so it is gone as soon as the modal call returns.
template <class T> void listeZeigen()
{
    T d(Main);
    d.DatenbankSetzen(Datenbank);
    d.AuswahlmodusSetzen(false);
    BildschirmMitte(&d);
    ModalZeigen(&d);
}

QString formulargruppe()
{
    const TWettkDef *w = AktWettk();
    // Without a current competition the group is empty, and the form windows are still opened with
    // it.
    return w ? w->Formulargruppe : QString();
}

bool starten(const QString &programm, const QStringList &argumente, const QString &ordner)
{
    // The empty test comes first, so no process start is tried without a program name. Both
    // failures end in the hint below and return false.
    if (!programm.isEmpty() && ProgrammLosgeloestStarten(programm, argumente, ordner))
        return true;
    HinweisZeigen(programm.isEmpty() ? hinweis("Kein Programm eingestellt !") : programm,
                  hinweis("konnte nicht gestartet werden !"));
    return false;
}

void onlineHilfe(const char *pfad)
{
    const QUrl u = OnlineHilfeAdresse(QString::fromLatin1(pfad));
    if (u.isEmpty()) {
        HinweisZeigen(hinweis("Keine Serveradresse eingestellt !"));
        return;
    }
    if (!DesktopOeffnen(u))
        HinweisZeigen(u.toString(), hinweis("konnte nicht geöffnet werden !"));
}

// The training programmes as a plain editor.
void trainingsprogrammeZeigen()
{
    // The constructor below dereferences Datenbank, so this test must stay ahead of it.
    if (!Datenbank)
        return;
    TTrainingAuswahl t(*Datenbank, Main);
    t.Binden(nullptr, nullptr);
    t.BtnUebernehmen->hide();
    BildschirmMitte(&t);
    ModalZeigen(&t);
}

// The remote-support program beside the main program file.
void fernhilfeStarten()
{
    const QString programm = QDir(Programmordner).filePath(QStringLiteral("TeamViewerQS"));
    // Tested before the start so that a missing file gets its own message; a directory of that
    // name counts as missing too.
    if (!QFileInfo(programm).isFile()) {
        HinweisZeigen(programm, hinweis("ist nicht vorhanden !"));
        return;
    }
    starten(programm, {}, Programmordner);
}


// Registers the command while `bereit` holds, else takes it away.
void eintrag(const char *name, bool bereit, std::function<void()> befehl)
{
    BefehlRegistrieren(QString::fromLatin1(name), bereit ? std::move(befehl) : std::function<void()>{});
}

} // namespace

namespace {
// Scheme and host of the product's web server ([Internet] Updateserver, HTTPS unless it names a
// scheme); empty while none is set.
QString produktserver()
{
    QString server = Updateserver.trimmed();
    // Trailing slashes go because the appended paths begin with one: "host/" plus "/x" would
    // otherwise give "host//x". An entry of slashes alone becomes empty and counts as not set.
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    if (!server.isEmpty() && !server.contains(QLatin1String("://")))
        server.prepend(QLatin1String("https://"));
    return server;
}
} // namespace

void WebinfoZeigen(int seite)
{
    if (!Webinfo)
        return;
    const QString server = produktserver();
    if (server.isEmpty()) {
        HinweisZeigen(hinweis("Es ist kein Updateserver eingetragen."),
                      hinweis("Bitte in Varnix.inf unter [Internet] den Eintrag Updateserver setzen."));
        return;
    }
    Webinfo->Daten.ProduktServer = server;
    // The number reported by the lanes takes precedence over the one in the settings. It is
    // trimmed before being cut to five characters, so leading blanks do not use up places: "
    // 1234567" becomes "12345".
    const QString gemeldet = cp1252::decode(BahnKundennummer).trimmed().left(5);
    Webinfo->Daten.Kundennummer = KundennummerVorhanden(gemeldet) ? gemeldet : Kundennummer.trimmed();
    // The page is stored in eight bits, so seite must lie between 0 and 255; the commands here
    // pass 0 and 2.
    Webinfo->Seite = static_cast<quint8>(seite);
    BildschirmMitte(Webinfo);
    ModalZeigen(Webinfo);
}

QUrl OnlineHilfeAdresse(const QString &pfad)
{
    const QString server = produktserver();
    if (server.isEmpty())
        return {};
    // Server and path are joined as plain text, so pfad must begin with a slash. An invalid result
    // is turned into an empty address, which lets callers get by with isEmpty().
    const QUrl u(server + pfad);
    return u.isValid() ? u : QUrl();
}

void RegiezentrumUmschalten()
{
    if (!Main)
        return;
    // A width of 0 means hidden. Hiding at 200 stores 200 and sets 0, and the next call brings
    // back 200. If nothing was stored, SplitterVert is used when above 0, otherwise 145.
    if (Main->Regiebreite <= 0) {
        int b = gemerkteRegiebreite();
        if (b <= 0)
            b = ::SplitterVert > 0 ? ::SplitterVert : 145;
        Main->Regiebreite = b;
    } else {
        gemerkteRegiebreite() = Main->Regiebreite;
        Main->Regiebreite = 0;
    }
    Main->HauptfensterAnordnen();
}

void FormularbereichSetzen(int hoehe)
{
    if (!Main)
        return;
    Main->Fensterhoehe = hoehe;
    // The main window is laid out with the new height first; the child windows are told to
    // rearrange afterwards, so that they do not work from the old layout.
    Main->HauptfensterAnordnen();
    KindBefehlSenden(cbNeuAnordnen);
}

bool MitgliederinfoBearbeiten()
{
    // This changes the working directory of the whole process and stays in force after the return;
    // the file path below is built from Datenordner in any case.
    QDir::setCurrent(Datenordner);
    const QString datei = QDir(Datenordner).filePath(QStringLiteral("Mitgliederinfo.dat"));
    QByteArray text;
    QFile f(datei);
    // A missing file is normal and starts the editor with empty text. A file that exists but
    // cannot be read ends the command, so that its content is not replaced by an empty text.
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            HinweisZeigen(datei, hinweis("konnte nicht gelesen werden !"));
            return false;
        }
        text = f.readAll();
        f.close();
    }
    // When the editor answers false, nothing is written and the file stays as it was.
    if (!Briefe->InfotextBearbeiten(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Mitgliederinfo")), text))
        return false;
    QString fehler;
    if (!DateiSchreiben(datei, text, &fehler)) {
        HinweisZeigen(datei, hinweis("konnte nicht gespeichert werden !") + QLatin1Char('\n') + fehler);
        return false;
    }
    return true;
}

void TelefonBefehl()
{
    QString nummer;
    if (KennwortEingeben(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Telefonnummer:")), false, nummer) != mrOk)
        return;
    // Blank input ends the command just as a cancelled dialog does.
    if (nummer.trimmed().isEmpty())
        return;
    if (Telefon->GespraechLaeuft())
        Telefon->Auflegen();
    else
        Telefon->Waehlen(nummer.trimmed());
}

void EmailBefehl()
{
    // The mail order is cleared before either way of sending, so nothing from an earlier mail
    // carries over. EmailStandard 2 leads to ProgrammSenden, any other value to the form.
    Mail->AuftragLeeren();
    if (EmailStandard == 2)
        Mail->ProgrammSenden(Main);
    else
        Mail->FormularZeigen();
}

bool DatenbankKonsoleStarten()
{
    const TProgrammaufruf a = ProgrammaufrufAus(DBKonsole);
    return starten(a.Programm, a.Argumente, a.Ordner);
}

void ExtrasBefehleRegistrieren()
{
    // Taken once for all address entries: a port installed after this point does not enable them
    // until registration runs again.
    const bool adressen = Adressbuch.Installiert();
    eintrag(Befehl::MAdresseNeu, true, [] { Adressbuch->AdresseNeu(); });
    for (const char *n : {Befehl::MAdressenAllgemein, Befehl::MMainAdressen})
        eintrag(n, adressen, [] { adressenZeigen(QString()); });
    for (const char *n : {Befehl::MAdressenMitglieder, Befehl::MMainMitglieder})
        eintrag(n, adressen, [] { adressenZeigen(QStringLiteral("Clubmitglied")); });
    eintrag(Befehl::MAdressenSpieler, adressen, [] { adressenZeigen(QStringLiteral("Spieler")); });

    eintrag(Befehl::MFormularOeffnen, true, [] { FormularbereichSetzen(480); });
    eintrag(Befehl::MFormularSchliessen, true, [] { FormularbereichSetzen(0); });
    eintrag(Befehl::MMaximieren, true, [] {
        if (Main)
            Main->showMaximized();
    });

    eintrag(Befehl::MAnmeldedaten, true, [] {
        // The right is checked at the click rather than at registration, because the logged-in
        // user can change while the program runs. For other users the command does nothing.
        if (administrator())
            AnmeldedatenDialogZeigen();
    });
    struct TWerteEintrag {
        const char *Name, *Art;
    };
    for (const TWerteEintrag &w : {TWerteEintrag{Befehl::MAnreden, "Anrede"}, TWerteEintrag{Befehl::MGruppen, "Gruppe"},
                                   TWerteEintrag{Befehl::MMannschaften, "Mannschaft"}, TWerteEintrag{Befehl::MKlassen, "Klasse"},
                                   TWerteEintrag{Befehl::MProbe, "Probe"}, TWerteEintrag{Befehl::MFormulargruppe, "Formulargruppe"}}) {
        // The lambda copies this pointer, which refers to a string literal and stays valid.
        // Capturing w instead would leave a reference to a temporary list that is gone after the
        // loop.
        const char *art = w.Art;
        eintrag(w.Name, true, [art] { werteZeigen(art); });
    }
    eintrag(Befehl::MSchiedsrichter, true, [] { listeZeigen<TSchiedsrichter>(); });
    eintrag(Befehl::MSpielleiter, true, [] { listeZeigen<TSpielleiter>(); });
    eintrag(Befehl::MWurfvorwahl, true, [] { WurfvorwahlOeffnen(Main); });
    for (const char *n : {Befehl::MTrainingsprogramme, Befehl::TTrainingAuswahl})
        eintrag(n, true, trainingsprogrammeZeigen);
    eintrag(Befehl::MAdressgruppen, Stammlisten.Installiert(), [] { Stammlisten->AdressgruppenZeigen(); });
    eintrag(Befehl::MVereine, Stammlisten.Installiert(), [] { Stammlisten->VereineZeigen(); });
    eintrag(Befehl::MMailadressen, Mail.Installiert(), [] { Mail->AdressenZeigen(); });
    eintrag(Befehl::MMailinglisten, Mail.Installiert(), [] { Mail->ListenZeigen(); });
    // The form group is fetched inside the lambda, so the window opens for the competition current
    // at the click, not the one at registration.
    eintrag(Befehl::MFormulare, Formulare.Installiert(), [] { Formulare->FormulareZeigen(formulargruppe()); });
    eintrag(Befehl::MImportfelder, Wettkampfausgabe.Installiert(),
            [] { Wettkampfausgabe->ImportfelderZeigen(formulargruppe()); });
    eintrag(Befehl::MDBKonsole, true, [] { DatenbankKonsoleStarten(); });

    const bool briefe = Briefe.Installiert();
    eintrag(Befehl::MBrief, briefe, [] { Briefe->VorlageOeffnen(Briefvorlage, QStringLiteral("Brief")); });
    eintrag(Befehl::MFaxSenden, briefe, [] { Briefe->VorlageOeffnen(Faxvorlage, QStringLiteral("Fax")); });
    // the tool button answers also without the letter editors
    eintrag(Befehl::BtnBrief, true, [] { Briefe->VorlageOeffnen(Briefvorlage, QStringLiteral("Brief")); });
    eintrag(Befehl::MTelefon, Telefon.Installiert(), TelefonBefehl);
    eintrag(Befehl::MEmailSenden, Mail.Installiert(), EmailBefehl);
    eintrag(Befehl::MMitgliederinfo, briefe, [] { MitgliederinfoBearbeiten(); });
    eintrag(Befehl::MVariablenauswahl, briefe, [] { Briefe->VariablenauswahlUmschalten(); });
    // the address window's serial letters
    eintrag(Befehl::TSeriendruck, briefe, SeriendruckHauptliste);
    eintrag(Befehl::MLigaweb, true, [] { Ligaweb->Zeigen(); });

    // The paths start with a slash because they are appended directly to the server name.
    eintrag(Befehl::MHilfe, true, [] { onlineHilfe("/Sport/Hilfe/hilfe.php"); });
    eintrag(Befehl::MLayoutOnline, true, [] { onlineHilfe("/Sport/Formulare/formulare.html"); });
    eintrag(Befehl::MTipps, true, [] { WebinfoZeigen(0); });
    eintrag(Befehl::MServer, true, [] { WebinfoZeigen(2); });
    eintrag(Befehl::MTeamViewer, true, fernhilfeStarten);
    for (const char *n : {Befehl::MService, Befehl::MSetupService})
        eintrag(n, Service.Installiert(), [] { Service->Zeigen(); });
}
