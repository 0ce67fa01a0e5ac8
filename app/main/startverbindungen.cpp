#include "app/main/startverbindungen.h"

#include "club/faxadresse.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielspeicher.h"
#include "displays/anzeigeverteiler.h"
#include "displays/bahnanzeigen.h"
#include "displays/infoanzeige.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorport.h"
#include "displays/namensanzeige.h"
#include "displays/varlink.h"
#include "engine/datenbankports.h"
#include "engine/live/bahnfenstermotor.h"
#include "engine/live/live.h"
#include "engine/scoring/datensaetze.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "engine/windows/wettkampfliste.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/international.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "app/main/anzeigebefehle.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/dienste.h"
#include "app/main/hauptfenster.h"
#include "app/main/portverdrahtung.h"
#include "foundation/ui/kindfenster.h"
#include "app/main/programmstart.h"
#include "app/main/zeitgeber.h"
#include "app/options/optionen.h"
#include "app/options/optionenaktionen.h"
#include "app/options/optionenhooks.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "app/setup/assistent.h"
#include "app/setup/assistentlogik.h"
#include "app/setup/kalenderoptionen.h"
#include "app/setup/setup.h"
#include "lanes/adapters/canstart.h"
#include "lanes/adapters/cantimingdialog.h"
#include "lanes/cards/chipkarte.h"
#include "lanes/cards/spielerkarte.h"
#include "lanes/log/protokoll.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "lanes/windows/hinweisstart.h"
#include "printing/druckanbindung.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"
#include "engine/windows/wurfvorwahlfenster.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QSqlField>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTableView>
#include <memory>

namespace {

class TEngineTon : public TTonPort {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
};

QPointer<THinweisStart> starthinweis;

} // namespace

void OptionenDiensteVerbinden()
{
    TOptionenHooks &h = OptionenHooks();
    h.HauptfensterAnwenden = [] {
        if (Main)
            Main->HauptfensterAnordnen();
    };
    h.HauptfensterAktualisieren = [] {
        if (Main)
            Main->HauptfensterAktualisieren();
    };
    h.ErsterClubAnlegen = [] {
        if (Datenbank)
            ClubAnlegen(*Datenbank);
    };
    h.CanTimingBearbeiten = [](std::uint8_t &btr0, std::uint8_t &btr1) {
        TCanTiming d(QApplication::activeWindow());
        d.Btr0 = btr0;
        d.Btr1 = btr1;
        if (ModalZeigen(&d) != QDialog::Accepted)
            return false;
        btr0 = d.Btr0;
        btr1 = d.Btr1;
        return true;
    };
    // templates, forms, placeholders and throw presets through printing, the fax list of the club
    h.VorlageBearbeiten = [](QLineEdit *feld, bool word, bool serienbrief) { VorlageBearbeiten(feld, word, serienbrief); };
    h.FormularGestalten = [](const QString &gruppe, const QString &art, QWidget *eltern) {
        FormularGestalten(gruppe, art, eltern);
    };
    h.VariablenauswahlZeigen = [](QLineEdit *ziel) { VariablenauswahlFuerEdit(ziel); };
    h.WurfvorwahlAuswaehlen = [](QComboBox *ziel, QWidget *eltern) {
        TWurfvorwahl d(eltern);
        d.Binden(ziel, nullptr);
        ModalZeigen(&d);
    };
    h.FaxAdresseAufklappen = [](QLineEdit *ziel) { FaxAdresseAufklappen(ziel); };
}

namespace {

void setupHooksFuellen()
{
    TAssistentHooks &a = AssistentHooks();
    a.CanAdapterStarten = [](int) { return CanAdapterStarten(); };
    // the main window's lane services, looked up when called
    a.CanTreiberSchliessen = [] {
        if (auto &f = HauptfensterDienste().CanTreiberSchliessen)
            f();
    };
    a.BahnNachrichtSenden2 = [](int bahn, int b1, int b2) {
        if (auto &f = HauptfensterDienste().BahnNachrichtSenden2)
            f(bahn, b1, b2);
    };
    a.BahnLaufzeitZuruecksetzen = [] { BahndruckerLaufzeit->Zuruecksetzen(static_cast<int>(BahnenAnzahl)); };
    a.HauptfensterAktualisieren = [] {
        if (Main)
            Main->HauptfensterAktualisieren();
    };
    a.ServerKennwortAendern = [](const QString &, const QString &neu) {
        const QString benutzer = Datenbank ? Datenbank->Einstellungen().Benutzer : DatenbankBenutzer;
        ServerKennwortAendern(benutzer.isEmpty() ? QStringLiteral("SYSDBA") : benutzer, neu);
    };

    TKalenderHooks &k = KalenderUmgebung().Hooks;
    k.ErinnerungStarten = [] {
        if (Main)
            Main->TimerErinnerung.start();
    };
    k.SchaltzeitenTag = [](const QDate &tag) { SchaltplanTagBerechnen(tag); };
    k.AutoSchaltenTimer = [](bool an) {
        if (!Main)
            return;
        if (an)
            Main->TimerAutoSchalten.start();
        else
            Main->TimerAutoSchalten.stop();
    };
}

// The lane runs, the competition files, the team game window, the sheet printers and the
// chip cards: their services, commands and hooks.
void wettkampfUndBahnenVerbinden()
{
    LiveSpieleRegistrieren();
    WurfblattdruckerAnmelden();
    SpieldatenRegistrieren();
    SpieldatenDatenbankSetzen(Datenbank);

    THauptfensterDienste &d = HauptfensterDienste();
    d.MannschaftsspielLaden = [](const QString &datei) { return MannschaftsspielLadenFragen(datei); };
    d.EinzelwettbewerbLaden = [](const QString &datei) { return EinzelwettbewerbLadenFragen(datei); };
    d.ChipkarteSchliessen = [] { ChipkarteSchliessen(); };
    BefehlRegistrieren(QStringLiteral("MSpielRestore"), [] { AutosicherungenZeigen(false); });
    BefehlRegistrieren(QStringLiteral("MWettkRestore"), [] { AutosicherungenZeigen(true); });
    for (const char *name : {"MSpielerkarte", "BtnSpielerkarte"})
        BefehlRegistrieren(QString::fromLatin1(name), [] { SpielerkarteOeffnen(Main); });
}

} // namespace

void THauptfensterBahnAnsicht::Uhrzeit(const QString &text)
{
    if (Main)
        Main->LDatum->setText(text);
}

bool THauptfensterBahnAnsicht::RelaisLaeuft() const { return VarlinkVorhanden(); }

QString SounddateiPfad(const QString &datei)
{
    if (datei.isEmpty() || QFileInfo(datei).isAbsolute())
        return datei;
    return QDir(Programmordner).filePath(datei);
}

void HauptfensterSoundSpielen(const QString &datei)
{
    if (Main)
        Main->SoundSpielen(SounddateiPfad(datei));
}

void DatenbankfehlerAnzeigen(TDatenbank &db, TMain &fenster)
{
    auto gezeigt = std::make_shared<QString>();
    QPointer<TMain> ziel(&fenster);
    QObject::connect(&db, &TDatenbank::LetzterFehlerGeaendert, &fenster, [ziel, gezeigt](const QString &text) {
        if (!ziel)
            return;
        if (!text.isEmpty())
            ziel->StatusTextSetzen(text);
        else if (!gezeigt->isEmpty() && ziel->LStatus1->text() == *gezeigt)
            ziel->StatusTextSetzen(QString());
        *gezeigt = text;
    });
}

namespace {
// The display menu of the main window on the display feeds.
void anzeigeBefehleVerbinden()
{
    TAnzeigeBefehlDienste &d = AnzeigeBefehlDienste();
    d.MannschanzZuordnen = [](int erste, int letzte) {
        if (TMannschaftsanzeige *m = Mannschaftsanzeige())
            m->AnzeigenZuordnen(erste, letzte);
    };
    d.MannschanzBesitzer = [](int bahn) { return MannschaftsanzeigeBesitzer(bahn); };
    d.MannschanzBesitzerSetzen = [](int bahn, int slot) { MannschaftsanzeigeBesitzerSetzen(bahn, slot); };
    d.MannschaftsanzeigeSchalten = [] { MannschaftsanzeigeSchalten(); };
    d.NamenanzeigeSchalten = [] { NamenanzeigeSchalten(); };
    d.MonitoranzeigeSchalten = [](TWettkDef *w, bool ein) {
        if (ein)
            MonitoranzeigeEinschalten(SlotNummer(w));
        else
            MonitoranzeigeAusschalten(SlotNummer(w));
    };
    d.MonitoranzeigeSpielSenden = [](TWettkDef &w) { MonitoranzeigeSpielSenden(SlotNummer(&w)); };
    d.InfoanzeigeSchalten = [](TWettkDef *w, bool ein) {
        if (ein)
            InfoanzeigeEinschalten(SlotNummer(w));
        else
            InfoanzeigeAusschalten(SlotNummer(w));
    };
    d.InfoanzeigeSpielSenden = [](TWettkDef &w, bool kopf) { InfoanzeigeSpielSenden(SlotNummer(&w), kopf); };
    d.InfoanzeigenZugeordnet = [](const TWettkDef &w) { return w.Infoanzeige.Art != 0; };
    AnzeigeBefehleRegistrieren();
}

// The club pick lists: the fax address list created in the start order, its cover sheets
// edited in the built-in editor, and the options' fax drop-down.
void auswahllistenVerbinden()
{
    StartobjektRegistrieren(QStringLiteral("TFaxAdresse"), [] { FaxAdresseAnlegen(Main); });
    FaxAdresseAnmelden();
}
} // namespace

void UntersystemeVerbinden()
{
    static const bool texte = (FoundationTexteRegistrieren(), true);
    (void)texte;
    OptionenDialogeRegistrieren();
    DruckdiensteAnmelden();
    OptionenDiensteVerbinden();
    auswahllistenVerbinden();
    SetupRegistrieren();
    setupHooksFuellen();

    static THauptfensterBahnAnsicht ansicht;
    BahnAnsichtAnmelden(&ansicht);
    static TEngineTon ton;
    // the engine's one display port: the lane-bus displays, then monitors and info displays
    TAnzeigeVerteiler &anzeigen = AnzeigeVerteiler();
    anzeigen.Hinzufuegen(&Bahnanzeigeport());
    anzeigen.Hinzufuegen(&MonitorInfoPort());
    BahnanzeigenAnmelden();
    MonitoreAnmelden();
    anzeigeBefehleVerbinden();
    static TDatenbankAutoSicherung autoSicherung;
    TEnginePorts p = EnginePorts();
    p.ton = &ton;
    p.anzeige = &anzeigen;
    p.autoSicherung = &autoSicherung;
    EnginePortsSetzen(p);
    wettkampfUndBahnenVerbinden();
    PortsInstallieren();
}

void StarthinweisAnlegen()
{
    if (starthinweis)
        return;
    starthinweis = new THinweisStart(Main);
    BahnAnsichtAnmelden(starthinweis);
    // the lane tools live in the main window's child area; the log follows the settings read
    BahnwerkzeugeAnlegen(Main, Main->Kindbereich());
    ProtokollAnmelden();
}

void StarthinweisFreigeben()
{
    ProtokollAbmelden();
    BahnwerkzeugeFreigeben();
    delete starthinweis;   // unregisters itself
    starthinweis = nullptr;
}
