/*
 * Joins the separately built subsystems into one program at start-up. UntersystemeVerbinden
 * registers creators, commands and texts and installs the ports through which the engine reaches
 * sound, displays, automatic saves and the main window; the long-lived windows themselves are
 * built later, when the start order runs their creators. StarthinweisAnlegen and
 * StarthinweisFreigeben form a pair around the start notice, the lane tools and the log, and need
 * the main window to exist. The remaining functions bring clock, status, sound and database error
 * texts to that window and mostly do nothing while it is missing.
 */
#include "app/main/startverbindungen.h"
#include "app/main/menuekatalog.h"
#include "app/main/telefonverdrahtung.h"
#include "app/main/ergebnisfenster.h"

#include "app/main/bahnschaltungdienst.h"
#include "app/main/extrasbefehle.h"
#include "app/main/mailverdrahtung.h"
#include "app/main/webverdrahtung.h"
#include "app/main/serviceverdrahtung.h"
#include "foundation/ui/befehlsnamen.h"
#include "club/adressgruppe.h"
#include "club/aufgaben.h"
#include "club/belegung.h"
#include "club/erinnerung.h"
#include "club/faxadresse.h"
#include "club/mannschaftsfenster.h"
#include "club/vereine.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielspeicher.h"
#include "displays/anzeigeverteiler.h"
#include "displays/bahnanzeigen.h"
#include "displays/monitorport.h"
#include "displays/varlink.h"
#include "training/trainingfenster.h"
#include "engine/datenbankports.h"
#include "engine/live/bahnfenstermotor.h"
#include "engine/live/live.h"
#include "engine/windows/wettkampfliste.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/international.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "app/main/anzeigebefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "foundation/ui/befehle.h"
#include "app/main/hauptfenster.h"
#include "app/main/portverdrahtung.h"
#include "foundation/ui/kindfenster.h"
#include "app/main/programmstart.h"
#include "app/main/zeitgeber.h"
#include "app/options/optionen.h"
#include "app/options/optionenaktionen.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "app/setup/setup.h"
#include "lanes/cards/chipkarte.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/info.h"
#include "lanes/adapters/cantimingdialog.h"
#include "lanes/cards/spielerkarte.h"
#include "lanes/log/protokoll.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "lanes/windows/hinweisstart.h"
#include "printing/briefe.h"
#include "printing/druckanbindung.h"
#include "printing/richtext.h"

#include <QApplication>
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

// The engine knows only the port; file names it passes on take the same path resolution as other
// sounds played through HauptfensterSoundSpielen.
class TEngineTon : public TTonPort {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
};

// A QPointer, because the notice has the main window as parent and may be deleted with it; the
// pointer then turns null by itself.
QPointer<THinweisStart> starthinweis;

// The lane runs, the competition files, the team game window, the sheet printers and the
// chip cards: their services, commands and hooks.
void wettkampfUndBahnenVerbinden()
{
    LiveSpieleRegistrieren();
    WurfblattdruckerAnmelden();
    SpieldatenRegistrieren(Datenbank);
    TrainingRegistrieren(Datenbank);
    WettkampfdatenRegistrieren(Datenbank);
    AufgabenRegistrieren(Datenbank);
    BelegungRegistrieren(Datenbank);
    MannschaftRegistrieren(Datenbank);
    ErgebnisfensterRegistrieren(Datenbank);

    // Both restore commands open the same list of automatic saves; the flag tells the competition
    // case from the game case.
    BefehlRegistrieren(Befehl::MSpielRestore, [] { AutosicherungenZeigen(false); });
    BefehlRegistrieren(Befehl::MWettkRestore, [] { AutosicherungenZeigen(true); });
    SpielerkarteRegistrieren();
    CanTimingRegistrieren();
    // Menu entry and tool button are two command names with one action.
    for (const char *name : {Befehl::MSpielerkarte, Befehl::BtnSpielerkarte})
        BefehlRegistrieren(QString::fromLatin1(name), [] { SpielerkarteDialogZeigen(); });
}

} // namespace

void THauptfensterBahnAnsicht::Uhrzeit(const QString &text)
{
    // The clock can tick while no main window exists; the text is then dropped.
    if (Main)
        Main->LDatum->setText(text);
}

bool THauptfensterBahnAnsicht::RelaisLaeuft() const { return VarlinkVorhanden(); }

void THauptfensterBahnAnsicht::StatusAnzeigen()
{
    // A hidden info window is not refreshed.
    if (Info && Info->isVisible())
        Info->StatusAnzeigen();
}

QString SounddateiPfad(const QString &datei)
{
    // Empty stays empty, so "no sound" does not turn into the program folder. With the program
    // folder "/opt/p", "ton/a.wav" becomes "/opt/p/ton/a.wav", while "/tmp/a.wav" is kept.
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
    // The last error text outlives this function because the connected lambda shares it; it is
    // what lets a later all-clear recognise its own message.
    auto gezeigt = std::make_shared<QString>();
    QPointer<TMain> ziel(&fenster);
    // The window is the context object, so the connection ends with it as well as with the
    // database.
    QObject::connect(&db, &TDatenbank::LetzterFehlerGeaendert, &fenster, [ziel, gezeigt](const QString &text) {
        if (!ziel)
            return;
        // A new error replaces whatever the status line shows. An empty text clears the line only
        // if it still shows the last error: after error "A" and then another message "B", the
        // all-clear leaves "B" in place.
        if (!text.isEmpty())
            ziel->StatusTextSetzen(text);
        else if (!gezeigt->isEmpty() && ziel->LStatus1->text() == *gezeigt)
            ziel->StatusTextSetzen(QString());
        *gezeigt = text;
    });
}

namespace {
// The club pick lists: the fax address list created in the start order, its cover sheets
// edited in the built-in editor, and the options' fax drop-down.
void auswahllistenVerbinden()
{
    // The creators read Main when they run, not when they are registered, so registration may come
    // before the main window is built. Their class names must match the rows of the start order,
    // since a row without a creator is skipped.
    StartobjektRegistrieren(QStringLiteral("TFaxAdresse"), [] { FaxAdresseAnlegen(Main); });
    StartobjektRegistrieren(QStringLiteral("TErinnerung"), [] { ErinnerungAnlegen(Main); });
    StartobjektRegistrieren(QStringLiteral("TVereine"), [] { VereineAnlegen(Main); });
    StartobjektRegistrieren(QStringLiteral("TAdressgruppe"), [] { AdressgruppeAnlegen(Main); });
    StartobjektRegistrieren(QStringLiteral("TBahnSchalten"), [] { BahnSchaltenAnlegen(); });
    FaxAdresseAnmelden();
}
} // namespace

namespace {
// The texts of the lookups written in the program's sources (read from them by the build).
struct TProgrammtext {
    // Group and source text of one entry, both UTF-16 literals.
    const char16_t *Gruppe, *Text;
};
constexpr TProgrammtext Programmtexte[] = {
#include "app/main/programmtexte.inc"
};

// The program's part of the translation list: the texts its lookups name, the control centre's
// categories and entries and the list layouts' names, the main window ("Main"), every
// long-lived window in its own group, and every registered child window and option dialog,
// built hidden for the purpose.
void programmTexteRegistrieren()
{
    // The windows are looked up inside the collector, so it covers those that exist when it runs,
    // not those present at registration.
    TexteQuelleRegistrieren([](TTextSammler &s) {
        for (const TProgrammtext &t : Programmtexte)
            s.Text(QString::fromUtf16(t.Gruppe), QString::fromUtf16(t.Text));
        for (const auto *kategorien : {&StandardKategorien(), &AdministratorKategorien()})
            for (const TKategorieDef &k : *kategorien) {
                s.Text(QStringLiteral("Main"), k.Name);
                for (const QString &e : k.Eintraege)
                    s.Text(QStringLiteral("Main"), e);
            }
        for (const QString &layout : ListenLayoutNamen())
            s.Text(QStringLiteral("Laufzeit"), layout);
        // The main window gets its fixed group here and is therefore left out of the loop over the
        // top-level windows.
        if (Main)
            s.FormTexteSammeln(Main, QStringLiteral("Main"));
        // Menus are top-level widgets in Qt too and would otherwise be collected as windows of
        // their own.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != Main && !w->inherits("QMenu"))
                s.FormTexteSammeln(w, FensterGruppe(w));
        RegistrierteFensterSammeln([&](QWidget *w, const QString &gruppe) { s.FormTexteSammeln(w, gruppe); });
    });
}
} // namespace

void UntersystemeVerbinden()
{
    // The comma expression runs both registrations while the static is initialised, so a further
    // call of this function does not add the text sources twice.
    static const bool texte = (FoundationTexteRegistrieren(), programmTexteRegistrieren(), true);
    (void)texte;
    OptionenDialogeRegistrieren();
    DruckdiensteAnmelden();
    BriefdiensteAnmelden();
    auswahllistenVerbinden();
    MailStartobjekteRegistrieren();
    WebStartobjekteRegistrieren();
    ServiceStartobjekteRegistrieren();
    TelefonStartobjektRegistrieren();
    SetupRegistrieren();

    // Static, like the sound and save objects below, because their addresses stay in use after
    // this function returns.
    static THauptfensterBahnAnsicht ansicht;
    BahnAnsichtAnmelden(&ansicht);
    static TEngineTon ton;
    // the engine's one display port: the lane-bus displays, then monitors and info displays
    TAnzeigeVerteiler &anzeigen = AnzeigeVerteiler();
    anzeigen.Hinzufuegen(&Bahnanzeigeport());
    anzeigen.Hinzufuegen(&MonitorInfoPort());
    BahnanzeigenAnmelden();
    MonitoreAnmelden();
    AnzeigeBefehleRegistrieren();
    static TDatenbankAutoSicherung autoSicherung;
    // Works on a copy of the current ports and sets it back whole, so fields not assigned here
    // keep their values.
    TEnginePorts p = EnginePorts();
    p.ton = &ton;
    p.anzeige = &anzeigen;
    p.autoSicherung = &autoSicherung;
    p.ansicht = &HauptfensterAnsicht();
    EnginePortsSetzen(p);
    wettkampfUndBahnenVerbinden();
    PortsInstallieren();
    // entries that call a port of app/ports.h are registered again now that it is installed
    ExtrasBefehleRegistrieren();
    AnzeigeBefehleRegistrieren();
}

void StarthinweisAnlegen()
{
    // A second call while the notice exists would register view, tools and log again.
    if (starthinweis)
        return;
    starthinweis = new THinweisStart(Main);
    // From here the notice is registered as lane view, after the view UntersystemeVerbinden
    // registered. Main must exist, as its child area is used next without a check.
    BahnAnsichtAnmelden(starthinweis);
    // the lane tools live in the main window's child area; the log follows the settings read
    BahnwerkzeugeAnlegen(Main, Main->Kindbereich());
    ProtokollAnmelden();
}

void StarthinweisFreigeben()
{
    // Taken down in the reverse order of StarthinweisAnlegen: log, lane tools, then the notice.
    // Deleting is harmless if the notice is already gone, since the pointer is null then.
    ProtokollAbmelden();
    BahnwerkzeugeFreigeben();
    delete starthinweis;   // unregisters itself
    starthinweis = nullptr;
}
