#include "app/main/extrasbefehle.h"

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
#include "app/main/dienste.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/kindfenster.h"
#include "app/main/programmbefehle.h"
#include "data/settings/einstellungen.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>

TExtrasDienste &ExtrasDienste()
{
    static TExtrasDienste d = [] {
        TExtrasDienste n;
        n.AdresseOeffnen = [](const QUrl &u) { return QDesktopServices::openUrl(u); };
        n.ProgrammStarten = [](const QString &programm, const QStringList &argumente, const QString &ordner) {
            return QProcess::startDetached(programm, argumente, ordner);
        };
        n.WebseiteZeigen = [](int seite) {
            if (!Webinfo)
                return;
            Webinfo->Seite = static_cast<quint8>(seite);
            BildschirmMitte(Webinfo);
            ModalZeigen(Webinfo);
        };
        return n;
    }();
    return d;
}

namespace {

TExtrasDienste &D() { return ExtrasDienste(); }

QString hinweis(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }

void nichtVerfuegbar(const char *was)
{
    HinweisZeigen(hinweis(was), hinweis("ist in dieser Installation nicht verfügbar !"));
}

bool administrator() { return IstAdministrator(AngemeldeterBenutzer.Name); }

// the width the control centre had before it was hidden
int &gemerkteRegiebreite()
{
    static int b = 0;
    return b;
}

void adressenZeigen(const QString &adressart)
{
    AdressenFensterZeigen(1);
    SpeichernWeiter = false;
    if (Main)
        for (const char *n : {"MSpeichernWeiter", "MSpeichernWeiter1"})
            if (auto a = Main->Aktionen.find(QString::fromLatin1(n)); a != Main->Aktionen.end())
                a->second->setChecked(false);
    D().AdressfelderLeeren();
    D().AdressartFiltern(adressart);
}

void werteZeigen(const char *art)
{
    if (!Werte)
        return;
    Werte->Art = QString::fromLatin1(art);
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = nullptr;
    Werte->BtnUebernehmen->hide();
    BildschirmMitte(Werte);
    ModalZeigen(Werte);
}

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
    return w ? w->Formulargruppe : QString();
}

bool starten(const QString &programm, const QStringList &argumente, const QString &ordner)
{
    if (!programm.isEmpty() && D().ProgrammStarten(programm, argumente, ordner))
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
    if (!D().AdresseOeffnen(u))
        HinweisZeigen(u.toString(), hinweis("konnte nicht geöffnet werden !"));
}

// The remote-support program beside the main program file.
void fernhilfeStarten()
{
    const QString programm = QDir(Programmordner).filePath(QStringLiteral("TeamViewerQS"));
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

template <typename... F> bool da(const F &...f) { return (static_cast<bool>(f) && ...); }

} // namespace

QUrl OnlineHilfeAdresse(const QString &pfad)
{
    QString server = Updateserver.trimmed();
    if (server.isEmpty())
        return {};
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    if (!server.contains(QLatin1String("://")))
        server.prepend(QLatin1String("https://"));
    const QUrl u(server + pfad);
    return u.isValid() ? u : QUrl();
}

void RegiezentrumUmschalten()
{
    if (!Main)
        return;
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
    Main->HauptfensterAnordnen();
    KindBefehlSenden(cbNeuAnordnen);
}

bool MitgliederinfoBearbeiten()
{
    if (!D().InfotextBearbeiten)
        return false;
    QDir::setCurrent(Datenordner);
    const QString datei = QDir(Datenordner).filePath(QStringLiteral("Mitgliederinfo.dat"));
    QByteArray text;
    QFile f(datei);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly)) {
            HinweisZeigen(datei, hinweis("konnte nicht gelesen werden !"));
            return false;
        }
        text = f.readAll();
        f.close();
    }
    if (!D().InfotextBearbeiten(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Mitgliederinfo")), text))
        return false;
    QSaveFile neu(datei);
    if (!neu.open(QIODevice::WriteOnly) || neu.write(text) != text.size() || !neu.commit()) {
        HinweisZeigen(datei, hinweis("konnte nicht gespeichert werden !"));
        return false;
    }
    return true;
}

void TelefonBefehl()
{
    QString nummer;
    if (KennwortEingeben(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Telefonnummer:")), false, nummer) != mrOk)
        return;
    if (nummer.trimmed().isEmpty())
        return;
    if (D().GespraechLaeuft())
        D().Auflegen();
    else
        D().Waehlen(nummer.trimmed());
}

void EmailBefehl()
{
    D().MailauftragLeeren();
    if (EmailStandard == 2)
        D().MailprogrammSenden(Main);
    else
        D().MailformularZeigen();
}

bool DatenbankKonsoleStarten()
{
    const TProgrammaufruf a = ProgrammaufrufAus(DBKonsole);
    return starten(a.Programm, a.Argumente, a.Ordner);
}

void ExtrasBefehleRegistrieren()
{
    const TExtrasDienste &d = D();
    const bool adressen = da(d.AdressfelderLeeren, d.AdressartFiltern);
    for (const char *n : {"MAdressenAllgemein", "MMainAdressen"})
        eintrag(n, adressen, [] { adressenZeigen(QString()); });
    for (const char *n : {"MAdressenMitglieder", "MMainMitglieder"})
        eintrag(n, adressen, [] { adressenZeigen(QStringLiteral("Clubmitglied")); });
    eintrag("MAdressenSpieler", adressen, [] { adressenZeigen(QStringLiteral("Spieler")); });

    eintrag("MFormularOeffnen", true, [] { FormularbereichSetzen(480); });
    eintrag("MFormularSchliessen", true, [] { FormularbereichSetzen(0); });
    eintrag("MRegiezentrum", true, RegiezentrumUmschalten);
    eintrag("MMaximieren", true, [] {
        if (Main)
            Main->showMaximized();
    });

    eintrag("MAnmeldedaten", true, [] {
        if (administrator())
            AnmeldedatenDialogZeigen();
    });
    struct TWerteEintrag {
        const char *Name, *Art;
    };
    for (const TWerteEintrag &w : {TWerteEintrag{"MAnreden", "Anrede"}, TWerteEintrag{"MGruppen", "Gruppe"},
                                   TWerteEintrag{"MMannschaften", "Mannschaft"}, TWerteEintrag{"MKlassen", "Klasse"},
                                   TWerteEintrag{"MProbe", "Probe"}, TWerteEintrag{"MFormulargruppe", "Formulargruppe"}}) {
        const char *art = w.Art;
        eintrag(w.Name, true, [art] { werteZeigen(art); });
    }
    eintrag("MSchiedsrichter", true, [] { listeZeigen<TSchiedsrichter>(); });
    eintrag("MSpielleiter", true, [] { listeZeigen<TSpielleiter>(); });
    eintrag("MWurfvorwahl", true, [] { WurfvorwahlOeffnen(Main); });
    eintrag("MTrainingsprogramme", true, [] {
        if (!Datenbank)
            return;
        TTrainingAuswahl t(*Datenbank, Main);
        t.Binden(nullptr, nullptr);
        t.BtnUebernehmen->hide();
        BildschirmMitte(&t);
        ModalZeigen(&t);
    });
    eintrag("MAdressgruppen", da(d.AdressgruppenZeigen), [] { D().AdressgruppenZeigen(); });
    eintrag("MVereine", da(d.VereineZeigen), [] { D().VereineZeigen(); });
    eintrag("MMailadressen", da(d.MailadressenZeigen), [] { D().MailadressenZeigen(); });
    eintrag("MMailinglisten", da(d.MailinglistenZeigen), [] { D().MailinglistenZeigen(); });
    eintrag("MFormulare", da(d.FormulareZeigen), [] { D().FormulareZeigen(formulargruppe()); });
    eintrag("MImportfelder", da(d.ImportfelderZeigen), [] { D().ImportfelderZeigen(formulargruppe()); });
    eintrag("MDBKonsole", true, [] { DatenbankKonsoleStarten(); });

    eintrag("MBrief", da(d.VorlageOeffnen), [] { D().VorlageOeffnen(Briefvorlage, QStringLiteral("Brief")); });
    eintrag("MFaxSenden", da(d.VorlageOeffnen), [] { D().VorlageOeffnen(Faxvorlage, QStringLiteral("Fax")); });
    // the tool button answers also without the letter editors
    eintrag("BtnBrief", true, [] {
        if (D().VorlageOeffnen)
            D().VorlageOeffnen(Briefvorlage, QStringLiteral("Brief"));
        else
            nichtVerfuegbar("Briefe schreiben");
    });
    eintrag("MTelefon", da(d.GespraechLaeuft, d.Auflegen, d.Waehlen), TelefonBefehl);
    eintrag("MEmailSenden", da(d.MailauftragLeeren, d.MailformularZeigen, d.MailprogrammSenden), EmailBefehl);
    eintrag("MMitgliederinfo", da(d.InfotextBearbeiten), [] { MitgliederinfoBearbeiten(); });
    eintrag("MVariablenauswahl", da(d.VariablenauswahlUmschalten), [] { D().VariablenauswahlUmschalten(); });
    eintrag("MLigaweb", true, [] {
        if (D().LigawebZeigen)
            D().LigawebZeigen();
        else
            nichtVerfuegbar("Die Anbindung an den Ligaergebnisdienst");
    });

    eintrag("MHilfe", true, [] { onlineHilfe("/Sport/Hilfe/hilfe.php"); });
    eintrag("MLayoutOnline", true, [] { onlineHilfe("/Sport/Formulare/formulare.html"); });
    eintrag("MTipps", da(d.WebseiteZeigen), [] { D().WebseiteZeigen(0); });
    eintrag("MServer", da(d.WebseiteZeigen), [] { D().WebseiteZeigen(2); });
    eintrag("MTeamViewer", true, fernhilfeStarten);
    for (const char *n : {"MService", "MSetupService"})
        eintrag(n, da(d.ServiceZeigen), [] { D().ServiceZeigen(); });
}
