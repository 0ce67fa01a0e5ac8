/*
 * Switches lane monitors on and off through the relay program and sends them players, results,
 * advertising and lane states. A switch-on first checks that the relay answers. If it does not,
 * RelaisStarten records the request and starts the program; otherwise MonitorBereit decides for a
 * lane whether its monitor can be used. Feeding routines select lanes by the slot's range,
 * MonitorWettk and MonitorBereitJeBahn, then let TMonitoranz build and send the command text.
 * Binding and readiness must therefore be set before feeding, or the calls send nothing.
 */
#include "displays/monitoranzeige.h"
#include "foundation/prozessstart.h"
#include "foundation/dateischreiben.h"

#include "displays/anzeigeprogramme.h"

#include "displays/infoanzeige.h"
#include "displays/monitoradresse.h"
#include "displays/monitorbefehle.h"
#include "displays/varlink.h"
#include "engine/live/lanehilfe.h"
#include "engine/ports.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise_programm.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// Lanes and monitors count from 1 to 16, the index range of the monitor arrays; callers test this
// before indexing them.
bool gueltig(int n) { return n >= 1 && n <= 16; }

void senden(int n, const QString &text)
{
    // An empty command text means there is nothing to tell the monitor, so no relay job is created
    // for it.
    if (!text.isEmpty())
        VarlinkAuftragSenden(nullptr, static_cast<quint32>(n), text);
}

// The lanes of a slot: the running range once it has been started on its lanes, else the planned one.
void bereich(const TWettkDef &w, int &erste, int &letzte)
{
    // A started slot counts as running on its lanes only when ErsteBahn is set. With plan 3 to 6
    // and actual lanes 5 to 8, the result is 3 to 6 before the start and 5 to 8 afterwards. A plan
    // start of 0 also selects the actual range.
    const bool laeuft = (w.SpielLaeuft || w.Endstart2) && w.ErsteBahn > 0;
    erste = laeuft || w.ErsteBahnPlan == 0 ? w.ErsteBahn : w.ErsteBahnPlan;
    letzte = laeuft || w.ErsteBahnPlan == 0 ? w.LetzteBahn : w.LetzteBahnPlan;
    // The limits keep later array accesses within 1 to 16. If both ends are 0 the result is 1 to
    // 0, so loops over the range do not run at all.
    erste = std::max(erste, 1);
    letzte = std::min(letzte, 16);
}

// The lane's current player when the lane shows the monitor's slot.
TSpielerDef *monitorSpieler(int n, TWettkDef **slot = nullptr)
{
    // The lane must belong to a slot and to the same slot its monitor was bound to; otherwise the
    // monitor would get a player of a different competition.
    if (!gueltig(n) || Bahnen[n].Wettk == 0 || Bahnen[n].Wettk != MonitorWettk[n])
        return nullptr;
    TWettkDef *w = Live::SlotVonBahn(n);
    const TSpielerDef *s = w ? ListenSpielerVon(*w, Bahnen[n].Spieler) : nullptr;
    if (!s)
        return nullptr;
    if (slot)
        *slot = w;
    return const_cast<TSpielerDef *>(s);
}

int bahnenAnzahl() { return BahnEinst.bahnenAnzahl(); }

void hauptfenster() { EnginePorts().ansicht->HauptfensterAktualisieren(); }

// Returns false when the folder is unset or cannot be created, or when writing fails. Empty
// picture data counts as success without writing, so a player without a photo does not hold up the
// player info.
bool fotoSchreiben(int n, const QByteArray &foto)
{
    const QString ordner = Monitoradressen().FeldLesen(AnzeigeartMonitor, n, QStringLiteral("VERZEICHNIS"));
    if (ordner.isEmpty())
        return false;
    QDir d(ordner);
    if (!d.exists(QStringLiteral("Spieler")) && !d.mkpath(QStringLiteral("Spieler")))
        return false;
    if (foto.isEmpty())
        return true;
    return DateiSchreiben(d.filePath(QStringLiteral("Spieler/Photo.jpg")), foto);
}

} // namespace

// The static object is built on the first call and handed out by reference, so a replaced function
// stays in force for later callers.
TAnzeigeUmgebung &AnzeigeUmgebung()
{
    static TAnzeigeUmgebung u{
        [](const QString &programm) {
            // The program's own folder is passed along with its path, and the start is detached.
            return ProgrammLosgeloestStarten(programm, {}, QFileInfo(programm).absolutePath());
        },
        [](bool sichtbar) {
            if (!HinweisMonitor)
                return;
            if (sichtbar)
                HinweisMonitor->show();
            else
                HinweisMonitor->hide();
        },
        [](int art, int n) { AnzeigeprogrammKopieren(art, n); },
        [](int) {
            // The request bit is not needed here because RelaisStarten keeps it in
            // MonitorStartAuftraege; the one timer is simply started again.
            if (TimerModul)
                TimerModul->TimerMonitorStart.start();
        }};
    return u;
}

QString RelaisProgramm() { return QDir(Programmordner).filePath(QStringLiteral("Varlink")); }

// ---------------------------------------------------------------- TMonitoranz

void TMonitoranz::InitSenden(int n) { senden(n, Monitorbefehl::Init); }

void TMonitoranz::ModusSenden(int n, int code) { senden(n, Monitorbefehl::Modus(code)); }

void TMonitoranz::StatusSenden(int n, int ereignis) { senden(n, Monitorbefehl::Bahnstatus(ereignis)); }

// The photo is written before the command goes out, so the file is in place when the monitor is
// told about the player. A lane without a matching player returns true although nothing is sent;
// false is reserved for a failed photo.
bool TMonitoranz::SpielerinfoSenden(int n, bool mitFoto)
{
    TWettkDef *w = nullptr;
    TSpielerDef *p = monitorSpieler(n, &w);
    if (!p)
        return true;
    if (mitFoto && !fotoSchreiben(n, p->Foto))
        return false;
    senden(n, Monitorbefehl::Spielerinfo(*w, *p, MonitorSpielerinfo));
    return true;
}

void TMonitoranz::MannschaftszeileSenden(int n)
{
    TWettkDef *w = nullptr;
    if (TSpielerDef *p = monitorSpieler(n, &w))
        senden(n, Monitorbefehl::Mannschaftszeile(*w, *p));
}

void TMonitoranz::WettkampfzeileSenden(int n)
{
    TWettkDef *w = nullptr;
    if (TSpielerDef *p = monitorSpieler(n, &w))
        senden(n, Monitorbefehl::Einzelzeile(*w, *p));
}

void TMonitoranz::WerbungSenden(int n, bool ein) { senden(n, Monitorbefehl::Werbung(ein)); }

void TMonitoranz::WurfartenSenden(int n)
{
    if (const TWettkDef *w = Live::SlotVonBahn(n))
        senden(n, Monitorbefehl::Wurfarten(*w));
}

// Checks only the lane number, since the picture is built from the lane record alone; readiness is
// checked by MonitorWurfbildSenden.
void TMonitoranz::WurfbildSenden(int n)
{
    if (gueltig(n))
        senden(n, Monitorbefehl::Wurfbild(Bahnen[n]));
}

TMonitoranz &Monitoranz()
{
    static TMonitoranz m;
    return m;
}

// ---------------------------------------------------------------- relay

void RelaisStarten(int auftragsbit)
{
    TAnzeigeUmgebung &u = AnzeigeUmgebung();
    // While a start is pending, further requests only add their bit and restart the timer, so the
    // program is not launched a second time. Lane 3 asks with bit 2, which adds the value 4; the
    // collective requests use bits 30 and 31 and cannot collide with lanes 1 to 16.
    if (RelaisStartLaeuft) {
        MonitorStartAuftraege |= 1u << auftragsbit;
        u.WarteTimerStarten(auftragsbit);
        return;
    }
    const QString programm = RelaisProgramm();
    // Leaving before RelaisStartLaeuft is set matters: otherwise later requests would wait for a
    // program that was not started.
    if (!QFileInfo(programm).isFile())
        return;
    RelaisStartLaeuft = true;
    u.Wartehinweis(true);
    u.ProgrammStarten(programm);
    MonitorStartAuftraege |= 1u << auftragsbit;
    u.WarteTimerStarten(auftragsbit);
}

// Ends the waiting state: the switch-on routines call it once the relay is present, whether or not
// a monitor turned out to be usable.
void RelaisGefunden()
{
    AnzeigeUmgebung().Wartehinweis(false);
    RelaisStartLaeuft = false;
    hauptfenster();
}

void RelaisBeendenWennFrei()
{
    // Both masks must be empty because monitors and info displays share the relay; ending it for
    // one would cut off the other.
    if (MonitorAktiv == 0 && InfoanzeigeAktiv == 0 && VarlinkVorhanden())
        VarlinkAuftragSenden(nullptr, VarlinkRelay, QStringLiteral("Ende"));
}

// ---------------------------------------------------------------- switching

bool MonitorBereit(int n)
{
    if (!gueltig(n))
        return false;
    MonitorBereitJeBahn[n] = true;
    TMonitoradressen &buch = Monitoradressen();
    const QString ordner = buch.FeldLesen(AnzeigeartMonitor, n, QStringLiteral("VERZEICHNIS"));
    // A monitor without address or folder is treated as not configured and is refused without a
    // message.
    if (buch.FeldLesen(AnzeigeartMonitor, n, QStringLiteral("ADRESSE")).isEmpty() || ordner.isEmpty()) {
        MonitorBereitJeBahn[n] = false;
        return false;
    }
    if (QFileInfo(ordner).isDir()) {
        // Monitor n uses bit n-1, so monitor 5 sets the value 16.
        MonitorAktiv |= static_cast<std::uint16_t>(1u << (n - 1));
        Monitoranz().InitSenden(n);
        AnzeigeUmgebung().ProgrammKopieren(AnzeigeartMonitor, n);
        return true;
    }
    MonitorBereitJeBahn[n] = false;
    // The folder is configured but not reachable here; the user is told only if MonitorStatus is
    // on.
    if (MonitorStatus)
        HinweisZeigen(QStringLiteral("Monitor %1 ist nicht bereit !").arg(n),
                      QStringLiteral("Bitte Monitor neu starten !"));
    return false;
}

// With a slot, its lanes are bound to that competition and fed; without one, all lanes get their
// state and the program's advertising setting. If the relay does not answer, nothing is switched
// yet and only the request is recorded.
void MonitoranzeigeEinschalten(int slot)
{
    if (!VarlinkVorhanden()) {
        RelaisStarten(RelaisauftragMonitore);
        return;
    }
    if (TWettkDef *w = Live::Slot(slot)) {
        int erste = 0, letzte = 0;
        bereich(*w, erste, letzte);
        for (int n = erste; n <= letzte; ++n) {
            if (MonitorBereit(n)) {
                // Both assignments must come before MonitoranzeigeSpielSenden: it skips slots
                // whose MonitorAktiv is 0, and the player lookup needs MonitorWettk to match.
                MonitorWettk[n] = slot;
                w->MonitorAktiv = 1;
                Monitoranz().WurfartenSenden(n);
                Monitoranz().ModusSenden(n, Monitorbefehl::ModusVon(*w));
            }
            MonitoranzeigeSpielSenden(slot);
        }
    } else {
        for (int n = 1; n <= bahnenAnzahl(); ++n) {
            if (MonitorBereit(n)) {
                MonitorBahnstatusSenden(n);
                Monitoranz().WerbungSenden(n, MonitorWerbungOn);
            }
        }
    }
    RelaisGefunden();
}

void MonitoranzeigeAusschalten(int slot)
{
    // Only monitors that passed the readiness check are switched off. Readiness itself stays set;
    // feeding for a slot stops because its MonitorAktiv is cleared.
    auto aus = [](int n) {
        if (!MonitorBereitJeBahn[n])
            return;
        MonitorAktiv &= static_cast<std::uint16_t>(~(1u << (n - 1)));
        Monitoranz().ModusSenden(n, 0);
    };
    if (TWettkDef *w = Live::Slot(slot)) {
        w->MonitorAktiv = 0;
        int erste = 0, letzte = 0;
        bereich(*w, erste, letzte);
        for (int n = erste; n <= letzte; ++n)
            aus(n);
    } else {
        for (int n = 1; n <= bahnenAnzahl(); ++n)
            aus(n);
        // Only the switch-off without a competition tries to end the relay; switching off one slot
        // leaves it running.
        RelaisBeendenWennFrei();
    }
    hauptfenster();
}

void MonitorEinschalten(int n)
{
    if (!gueltig(n))
        return;
    if (!VarlinkVorhanden()) {
        // Lane n waits under bit n-1, the same numbering as in MonitorAktiv.
        RelaisStarten(n - 1);
        return;
    }
    if (MonitorBereit(n))
        Monitoranz().ModusSenden(n, 10);
    RelaisGefunden();
}

void MonitorAusschalten(int n)
{
    if (!gueltig(n))
        return;
    if (MonitorBereitJeBahn[n]) {
        MonitorAktiv &= static_cast<std::uint16_t>(~(1u << (n - 1)));
        Monitoranz().ModusSenden(n, 11);
    }
    hauptfenster();
}

// ---------------------------------------------------------------- feeding

namespace {

// Individual competitions show a player line, all other kinds a team line.
void ergebniszeile(const TWettkDef &w, int n)
{
    if (w.Art == TWettkArt::Einzelwettbewerb)
        Monitoranz().WettkampfzeileSenden(n);
    else
        Monitoranz().MannschaftszeileSenden(n);
}

// Calls f(slot record, lane) for every lane of a slot whose monitor display is on.
template <typename F>
void monitorBahnen(int slot, F f)
{
    TWettkDef *w = Live::Slot(slot);
    if (!w || !w->MonitorAktiv)
        return;
    int erste = 0, letzte = 0;
    bereich(*w, erste, letzte);
    for (int n = erste; n <= letzte; ++n)
        f(*w, n);
}

} // namespace

void MonitoranzeigeSpielSenden(int slot)
{
    monitorBahnen(slot, [slot](const TWettkDef &w, int n) {
        // A lane in the range may currently belong to another slot. Player data goes only to the
        // slot's own lanes, while advertising also goes to lanes whose Zustand is at most 1.
        const bool eigen = Bahnen[n].Wettk == slot;
        if (eigen && MonitorBereitJeBahn[n]) {
            Monitoranz().SpielerinfoSenden(n, true);
            ergebniszeile(w, n);
            Monitoranz().WurfartenSenden(n);
            MonitorBahnstatusSenden(n);
        }
        if ((eigen || Bahnen[n].Zustand <= 1) && MonitorBereitJeBahn[n]) {
            Monitoranz().WerbungSenden(n, w.Monitoranzeige.Werbung != 0);
            MonitorBahnstatusSenden(n);
        }
    });
}

void MonitoranzeigeErgebnisseSenden(int slot)
{
    monitorBahnen(slot, [slot](const TWettkDef &w, int n) {
        if (Bahnen[n].Wettk == slot && MonitorBereitJeBahn[n]) {
            ergebniszeile(w, n);
            MonitorBahnstatusSenden(n);
        }
    });
}

void MonitorErgebnisSenden(int bahn)
{
    const TWettkDef *w = Live::SlotVonBahn(bahn);
    if (w && w->MonitorAktiv && MonitorBereitJeBahn[bahn])
        ergebniszeile(*w, bahn);
}

void MonitorSpielerinfoSenden(int bahn, bool mitFoto)
{
    const TWettkDef *w = Live::SlotVonBahn(bahn);
    if (w && w->MonitorAktiv && MonitorBereitJeBahn[bahn])
        Monitoranz().SpielerinfoSenden(bahn, mitFoto);
}

void MonitorWurfbildSenden(int bahn)
{
    if (gueltig(bahn) && MonitorBereitJeBahn[bahn])
        Monitoranz().WurfbildSenden(bahn);
}

// Reduces the lane's flags to a single code, and the order of the tests is the priority: a lane
// with both ZeitGestoppt and Gestoppt set yields 512, not 8.
int MonitorBahnereignis(int bahn)
{
    if (!gueltig(bahn) || !MonitorBereitJeBahn[bahn])
        return 0;
    const TBahnZustand &b = Bahnen[bahn];
    const TWettkDef *w = Live::SlotVonBahn(bahn);
    // Without a slot, only a lane with Zustand 0 or 1 reports anything: 1 while there is a current
    // competition, 2048 otherwise.
    if (!w)
        return b.Zustand <= 1 ? (AktWettk() ? 1 : 2048) : 0;
    if (!w->MonitorAktiv)
        return 0;
    const TSpielerDef *s = ListenSpielerVon(*w, b.Spieler);
    if (b.ZeitGestoppt)
        return 512;
    if (b.Gestoppt)
        return 8;
    // A finished set gives 128 when Endstart2 is set, else 64 if the player is done and 32 if more
    // is to come. A lane without a player falls to 32.
    if (b.SatzBeendet) {
        if (w->Endstart2)
            return 128;
        return s && (s->Fertig || s->Durchgespielt) ? 64 : 32;
    }
    if (b.Probe)
        return 4;
    // Tested after Probe, so practice still reports 4 even for a player in sudden victory.
    if (s && (s->SuddenVictorySatz || s->SuddenVictoryTotal))
        return 256;
    return b.Spielt ? 16 : 0;
}

void MonitorBahnstatusSenden(int bahn)
{
    // Code 0 ends here, so the monitor keeps the state it was last sent.
    if (const int e = MonitorBahnereignis(bahn))
        Monitoranz().StatusSenden(bahn, e);
}

void SlotBahnbereich(const TWettkDef &w, int &erste, int &letzte) { bereich(w, erste, letzte); }

// Changes only the variables; no command goes to the monitors or the relay.
void MonitorZustandZuruecksetzen()
{
    MonitorBereitJeBahn = {};
    MonitorAktiv = 0;
    MonitorWettk = {};
    RelaisStartLaeuft = false;
}
