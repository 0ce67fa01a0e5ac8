/*
 * Connects the options, setup, lane, competition and sound code with the main window and with each
 * other by filling their hook tables. UntersystemeVerbinden is the entry point: it registers
 * dialogs, fills the hooks, installs the lane view and the two sound ports, then calls
 * wettkampfUndBahnenVerbinden for the competition and card services. StarthinweisAnlegen and
 * StarthinweisFreigeben form a pair around the start notice, the lane tools and the log. Both
 * sound ports end in HauptfensterSoundSpielen, which resolves the path and plays through Main.
 */
#include "frame/main/startverbindungen.h"

#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielspeicher.h"
#include "displays/varlink.h"
#include "engine/live/live.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "engine/windows/wettkampfliste.h"
#include "engine/ports.h"
#include "foundation/state.h"
#include "foundation/ui/international.h"
#include "foundation/ui/uiumgebung.h"
#include "frame/db/datenbank.h"
#include "frame/main/dienste.h"
#include "frame/main/hauptfenster.h"
#include "frame/main/zeitgeber.h"
#include "frame/options/optionen.h"
#include "frame/options/optionenaktionen.h"
#include "frame/options/optionenhooks.h"
#include "frame/settings/einstellungen.h"
#include "frame/settings/laden.h"
#include "frame/setup/assistent.h"
#include "frame/setup/assistentlogik.h"
#include "frame/setup/kalenderoptionen.h"
#include "frame/setup/setup.h"
#include "lanes/adapters/canstart.h"
#include "lanes/adapters/cantimingdialog.h"
#include "lanes/cards/chipkarte.h"
#include "lanes/cards/spielerkarte.h"
#include "lanes/log/protokoll.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "lanes/windows/hinweisstart.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <memory>

namespace {

class TBahnSound : public IBahnSound {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
};

class TEngineTon : public TTonPort {
public:
    void Abspielen(const QString &datei) override { HauptfensterSoundSpielen(datei); }
};

// Becomes null by itself when the window is destroyed elsewhere, so the check in
// StarthinweisAnlegen and the delete in StarthinweisFreigeben stay valid.
QPointer<THinweisStart> starthinweis;

void optionenHooksFuellen()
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
        // The dialog edits its own copies; the caller's two bytes change only after it was
        // accepted, and a cancel returns false with both untouched.
        TCanTiming d(QApplication::activeWindow());
        d.Btr0 = btr0;
        d.Btr1 = btr1;
        if (ModalZeigen(&d) != QDialog::Accepted)
            return false;
        btr0 = d.Btr0;
        btr1 = d.Btr1;
        return true;
    };
}

void setupHooksFuellen()
{
    TAssistentHooks &a = AssistentHooks();
    a.CanAdapterStarten = [](int) { return CanAdapterStarten(); };
    // the main window's lane services, looked up when called
    a.CanTreiberSchliessen = [] {
        // Tested before the call because invoking an empty std::function throws.
        if (auto &f = HauptfensterDienste().CanTreiberSchliessen)
            f();
    };
    a.BahnNachrichtSenden2 = [](int bahn, int b1, int b2) {
        if (auto &f = HauptfensterDienste().BahnNachrichtSenden2)
            f(bahn, b1, b2);
    };
    a.BahnLaufzeitZuruecksetzen = [] {
        // BahnenAnzahl is read at the moment of the reset, so a lane count changed during setup
        // counts.
        if (auto &f = EinstellungsHooks().BahnLaufzeitZuruecksetzen)
            f(static_cast<int>(BahnenAnzahl));
    };
    a.HauptfensterAktualisieren = [] {
        if (Main)
            Main->HauptfensterAktualisieren();
    };
    a.ServerKennwortAendern = [](const QString &, const QString &neu) {
        // The account comes from the database object's settings if there is one, otherwise from
        // the global value, and an empty name becomes SYSDBA. The first argument of the hook is
        // not used.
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
        // Start and stop both need the window, because the timer is a member of Main.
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
    // Passes the pointer as it stands now, so Datenbank has to be created before this runs.
    SpieldatenDatenbankSetzen(Datenbank);

    THauptfensterDienste &d = HauptfensterDienste();
    d.MannschaftsspielLaden = [](const QString &datei) { return MannschaftsspielLadenFragen(datei); };
    d.EinzelwettbewerbLaden = [](const QString &datei) { return EinzelwettbewerbLadenFragen(datei); };
    d.ChipkarteSchliessen = [] { ChipkarteSchliessen(); };
    // an auto-saved team game is the TEMPSPIEL row "<short name>_Temp" with its players
    Sicherungsleser().SpielLesen = [](TDatenbank &db, const QString &zeile, TWettkDef &w) {
        // Cuts the five characters of "_Temp": "Heim7_Temp" gives "Heim7", while a name without
        // the ending is used unchanged.
        const QString kurzname = zeile.endsWith(QStringLiteral("_Temp")) ? zeile.chopped(5) : zeile;
        // Players are read only once the game itself was found; a failed read reports false and
        // skips them.
        if (!SpieldatenLesen(db, kurzname, true, w, true))
            return false;
        SpielSpielerLesen(db, SpielGespeicherterName(kurzname, true), w, true);
        return true;
    };
    BefehlRegistrieren(QStringLiteral("MSpielRestore"), [] { AutosicherungenZeigen(false); });
    BefehlRegistrieren(QStringLiteral("MWettkRestore"), [] { AutosicherungenZeigen(true); });
    for (const char *name : {"MSpielerkarte", "BtnSpielerkarte"})
        BefehlRegistrieren(QString::fromLatin1(name), [] { SpielerkarteOeffnen(Main); });

    EinstellungsHooks().ChipkarteInitialisieren = [](int art, int port) {
        const bool ok = ChipkarteInitialisieren(art, port);
        // The status is copied after the attempt whether it succeeded or not, so a failure shows
        // up there too.
        ChipkarteStatus = Chipkartenstatus;
        return ok;
    };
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
    // An empty name stays empty, where joining it would yield the program folder itself.
    // "ton/a.wav" is looked up below Programmordner, an absolute path is left alone.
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
    // Remembers the last error text across signals; the lambda outlives this function, hence the
    // shared ownership.
    auto gezeigt = std::make_shared<QString>();
    QPointer<TMain> ziel(&fenster);
    QObject::connect(&db, &TDatenbank::LetzterFehlerGeaendert, &fenster, [ziel, gezeigt](const QString &text) {
        if (!ziel)
            return;
        // A new error always takes the status line. When the error clears, the line is emptied
        // only if it still shows that text: after error "A" and a later message "B" from
        // elsewhere, "B" stays.
        if (!text.isEmpty())
            ziel->StatusTextSetzen(text);
        else if (!gezeigt->isEmpty() && ziel->LStatus1->text() == *gezeigt)
            ziel->StatusTextSetzen(QString());
        *gezeigt = text;
    });
}

void UntersystemeVerbinden()
{
    // The static initialiser makes the text registration run once, however often this function is
    // called; the comma expression only supplies a value to store.
    static const bool texte = (FoundationTexteRegistrieren(), true);
    (void)texte;
    OptionenDialogeRegistrieren();
    optionenHooksFuellen();
    SetupRegistrieren();
    setupHooksFuellen();

    // The view and the sound objects below are registered by address, so they are static and stay
    // alive after the return.
    static THauptfensterBahnAnsicht ansicht;
    BahnAnsichtAnmelden(&ansicht);
    static TBahnSound bahnSound;
    BahnSoundSetzen(&bahnSound);
    static TEngineTon ton;
    // Changes only the sound port in a copy of the current set, leaving the view port from the
    // start-up code in place.
    TEnginePorts p = EnginePorts();
    p.ton = &ton;
    EnginePortsSetzen(p);
    wettkampfUndBahnenVerbinden();
}

void StarthinweisAnlegen()
{
    // A second call while the notice exists changes nothing, so tools and log are not set up
    // twice.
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
    // Takes things down in the reverse order of StarthinweisAnlegen: log, lane tools, then the
    // notice.
    ProtokollAbmelden();
    BahnwerkzeugeFreigeben();
    delete starthinweis;   // unregisters itself
    starthinweis = nullptr;
}
