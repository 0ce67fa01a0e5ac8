/*
 * Keeps one registry of factories, header routines and open windows, and shows child windows and
 * modal dialogs through it. FensterZeigen either brings the registered window of a kind to the
 * front or has the factory create one, and updates the program-wide state on the way. Windows
 * enter and leave that state through KindFensterAnmelden and KindFensterAbmelden.
 * AktivesFensterNeuBestimmen picks the next active kind, and AktivesFensterZeigen then shows it if
 * it is a plain kind. Factories must be registered before the first show of their kind.
 */
#include "foundation/ui/fensterdispatch.h"
#include "foundation/prozessstart.h"
#include "foundation/ui/fensterstand.h"
#include "foundation/dialoghook.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <map>
#include <memory>

// A set of TFensterArt bits: club data and lane view open together give 0x1 | 0x10 = 0x11.
quint16 OffeneFenster = 0;
// Holds a single kind's bit or 0, unlike OffeneFenster; AktivesFensterZeigen compares it for
// equality.
quint16 AktivesFenster = 0;
int AktiveSeite = 0;
TKindFenster *AktuellesFenster = nullptr;
QWidget *Arbeitsseite = nullptr;
bool ArbeitsseiteFokussiert = false;
QDialog *OffenerDialog = nullptr;
QDialog *OffeneKalenderoptionen = nullptr;
QString Druckereinrichtungsprogramm = QStringLiteral("Druckereinrichtung");

namespace {

struct Register {
    std::map<quint16, TKindFabrik> fabriken;
    std::map<quint16, std::function<void()>> kopf;
    std::map<quint16, TKindFenster *> fenster;
    // The factory builds the dialog; seite may be empty and is checked before the call.
    struct Dialog {
        TDialogFabrik fabrik;
        std::function<void(QDialog *, int)> seite;
    };
    std::map<TDialogArt, Dialog> dialoge;
    std::function<int(QDialog *)> ausfuehren;
};

Register &reg()
{
    // Built on the first call, so a registration made during static initialisation finds it ready
    // whatever the order of the source files.
    static Register r;
    return r;
}

// The order in which a plain kind becomes active and is shown again.
constexpr std::array<quint16, 9> Reihenfolge = {faClubdaten,   faMannschaft, faSpielbericht,
                                                faMannschaftsbericht, faBahnen, faErgebnisse,
                                                faAdressen,    faAufgaben,   faBelegung};
// 0x2 | 0x4 | 0x8 = 0xE: the kinds that are chosen through a slot of the control centre rather
// than through Reihenfolge.
constexpr quint16 Wettkampfarten = faWettkampfdaten | faSpieldaten | faTraining;

QString fenstername(TFensterArt art)
{
    switch (art) {
    case faClubdaten: return QStringLiteral("Clubdaten");
    case faWettkampfdaten: return QStringLiteral("Wettkampfdaten");
    case faSpieldaten: return QStringLiteral("Spieldaten");
    case faTraining: return QStringLiteral("Training");
    case faBahnen: return QStringLiteral("Bahnen");
    case faSpielbericht: return QStringLiteral("Spielbericht");
    case faMannschaft: return QStringLiteral("Mannschaften");
    case faMannschaftsbericht: return QStringLiteral("Mannschaftsbericht");
    case faErgebnisse: return QStringLiteral("Ergebnisse");
    case faAdressen: return QStringLiteral("Adressen");
    case faAufgaben: return QStringLiteral("Termine");
    case faBelegung: return QStringLiteral("Bahnbelegung");
    }
    return QString();
}

} // namespace

// Copies of the registrations only. Open windows and the routine set by DialogAusfuehrenSetzen are
// not part of the snapshot.
struct TFensterFabrikStand::TStand {
    std::map<quint16, TKindFabrik> fabriken;
    std::map<quint16, std::function<void()>> kopf;
    std::map<TDialogArt, Register::Dialog> dialoge;
};

TFensterFabrikStand::TFensterFabrikStand()
    : m_stand(std::make_unique<TStand>(TStand{reg().fabriken, reg().kopf, reg().dialoge}))
{
}

// Replaces the whole maps, so a kind registered since the constructor ran disappears again and an
// overwritten factory returns. It has to be defined here, where TStand is complete, because
// unique_ptr deletes it.
TFensterFabrikStand::~TFensterFabrikStand()
{
    reg().fabriken = m_stand->fabriken;
    reg().kopf = m_stand->kopf;
    reg().dialoge = m_stand->dialoge;
}

void KindFabrikRegistrieren(TFensterArt art, TKindFabrik fabrik)
{
    // A second registration of the same kind replaces the first.
    reg().fabriken[art] = std::move(fabrik);
}

void KopfRoutineRegistrieren(TFensterArt art, std::function<void()> routine)
{
    reg().kopf[art] = std::move(routine);
}

TKindFenster *KindFenster(TFensterArt art)
{
    auto it = reg().fenster.find(art);
    return it == reg().fenster.end() ? nullptr : it->second;
}

void KindFensterAnmelden(TFensterArt art, TKindFenster *fenster)
{
    reg().fenster[art] = fenster;
    OffeneFenster |= art;
}

void KindFensterAbmelden(TFensterArt art)
{
    // Fetched before the erase, since the comparison with AktuellesFenster below needs the
    // pointer. The window itself is not deleted here.
    TKindFenster *f = KindFenster(art);
    reg().fenster.erase(art);
    // ~art is computed as int and cut back to 16 bits: 0x11 without lane view (0x10) leaves 0x01.
    OffeneFenster &= static_cast<quint16>(~art);
    if (AktuellesFenster == f)
        AktuellesFenster = nullptr;
}

// Two paths: an open window is raised and keeps its page when seite is 0; otherwise the factory
// creates one, which starts on page 1 when seite is 0.
void FensterZeigen(TFensterArt art, int seite)
{
    TKindFenster *f = KindFenster(art);
    if ((OffeneFenster & art) && f) {
        // The header routine runs only for a competition kind while AktWettk() yields nothing, and
        // before the window comes to the front.
        if ((art & Wettkampfarten) && !AktWettk()) {
            auto k = reg().kopf.find(art);
            if (k != reg().kopf.end() && k->second)
                k->second();
        }
        AktivesFenster = art;
        f->NachVorne();
        AktuellesFenster = f;
        f->AnsichtZeigen(seite == 0 ? f->Seite() : seite);
        return;
    }
    auto fab = reg().fabriken.find(art);
    if (fab == reg().fabriken.end() || !fab->second) {
        // the kind's subsystem is not part of this program
        NichtVerfuegbar(QStringLiteral("Das Fenster ") + fenstername(art));
        return;
    }
    AktivesFenster = art;
    f = fab->second();
    if (!f)
        return;
    // A window normally announces itself while it is being created; this catches one that did not,
    // so that its bit and pointer are recorded either way.
    if (!KindFenster(art))
        KindFensterAnmelden(art, f);
    AktuellesFenster = f;
    // Runs before the first page is shown, so the page already sees the defaults filled in here.
    f->NeuAngelegt();
    f->AnsichtZeigen(seite == 0 ? 1 : seite);
}

void ClubdatenFensterZeigen(int s) { FensterZeigen(faClubdaten, s); }
void WettkampfdatenFensterZeigen(int s) { FensterZeigen(faWettkampfdaten, s); }
void SpieldatenFensterZeigen(int s) { FensterZeigen(faSpieldaten, s); }
void TrainingFensterZeigen(int s) { FensterZeigen(faTraining, s); }
void BahnenFensterZeigen(int s) { FensterZeigen(faBahnen, s); }
void SpielberichtFensterZeigen(int s) { FensterZeigen(faSpielbericht, s); }
void MannschaftFensterZeigen(int s) { FensterZeigen(faMannschaft, s); }
void MannschaftsberichtFensterZeigen(int s) { FensterZeigen(faMannschaftsbericht, s); }
void ErgebnisseFensterZeigen(int s) { FensterZeigen(faErgebnisse, s); }
void AdressenFensterZeigen(int s) { FensterZeigen(faAdressen, s); }
void AufgabenFensterZeigen(int s) { FensterZeigen(faAufgaben, s); }
void BelegungFensterZeigen(int s) { FensterZeigen(faBelegung, s); }

TAktivWahl AktivesFensterWaehlen(quint16 offene, quint16 aktiv, const std::array<TSlotAuswahl, 6> &plaetze)
{
    // One open competition kind is enough to make the slots decide, even if plain kinds are open
    // too.
    if (offene & Wettkampfarten) {
        for (int i = 0; i < 6; ++i) {
            const TSlotAuswahl &s = plaetze[static_cast<size_t>(i)];
            if (!s.Knopf || !s.Ausgewaehlt)
                continue;
            // An Art other than 1, 2 or 4 gives 0 and the search goes on. With slot 3 as the first
            // selected one and Art 1 the result is {faSpieldaten, 3}.
            const quint16 bit = s.Art == 1 ? faSpieldaten : s.Art == 2 ? faWettkampfdaten : s.Art == 4 ? faTraining : 0;
            if (bit)
                return {bit, i + 1};
        }
        return {aktiv, 0};
    }
    // The order of the list counts, not the bit value: with lane view and teams open (0x50) teams
    // wins, although 0x40 is the higher bit.
    for (quint16 art : Reihenfolge)
        if (offene & art)
            return {art, 0};
    return {aktiv, 0};
}

void AktivesFensterNeuBestimmen()
{
    std::array<TSlotAuswahl, 6> plaetze{};
    // Slots count from 1, the array from 0, so slot 1 lands in plaetze[0].
    for (int i = 0; i < 6; ++i)
        plaetze[static_cast<size_t>(i)] = SlotAuswahl->Abfrage(i + 1);
    const TAktivWahl w = AktivesFensterWaehlen(OffeneFenster, AktivesFenster, plaetze);
    AktivesFenster = w.Aktiv;
    // Slot 0 means that no slot decided, and the control centre's selection stays as it is.
    if (w.Slot > 0)
        SlotAuswahl->WettkampfAuswaehlen(w.Slot);
}

void AktivesFensterZeigen()
{
    // Competition kinds are left out: for them AktivesFensterNeuBestimmen selects the slot
    // instead.
    if (AktivesFenster == 0 || (AktivesFenster & Wettkampfarten))
        return;
    for (quint16 art : Reihenfolge)
        if (AktivesFenster == art) {
            FensterZeigen(static_cast<TFensterArt>(art), 0);
            return;
        }
}

void DialogFabrikRegistrieren(TDialogArt art, TDialogFabrik fabrik, std::function<void(QDialog *, int)> seiteZeigen)
{
    reg().dialoge[art] = {std::move(fabrik), std::move(seiteZeigen)};
}

void DialogAusfuehrenSetzen(std::function<int(QDialog *)> ausfuehren)
{
    reg().ausfuehren = std::move(ausfuehren);
}

bool DialogZeigen(TDialogArt art, int seite)
{
    auto it = reg().dialoge.find(art);
    if (it == reg().dialoge.end() || !it->second.fabrik)
        return false;
    // The calendar options have a pointer of their own, so opening them leaves OffenerDialog
    // untouched.
    QDialog *&ref = art == TDialogArt::Kalenderoptionen ? OffeneKalenderoptionen : OffenerDialog;
    // Freed and the reference cleared on every way out, a failure included.
    struct Aufraeumen {
        QDialog *&ref;
        std::unique_ptr<QDialog> d;
        // The body runs before the member d is destroyed, so the global pointer is already null
        // when the dialog is deleted.
        ~Aufraeumen() { ref = nullptr; }
    } a{ref, std::unique_ptr<QDialog>(it->second.fabrik())};
    if (!a.d)
        return false;
    ref = a.d.get();
    // Page 0 becomes 1 for the calendar options only; the Optionen page routine receives the 0
    // unchanged.
    if (art == TDialogArt::Kalenderoptionen && seite == 0)
        seite = 1;
    // The page is set before the dialog runs, because the call below returns only once it has
    // closed.
    if (it->second.seite && (art == TDialogArt::Optionen || art == TDialogArt::Kalenderoptionen))
        it->second.seite(a.d.get(), seite);
    if (art != TDialogArt::CanTiming && art != TDialogArt::FtpConfig)
        BildschirmMitte(a.d.get());
    const int r = reg().ausfuehren ? reg().ausfuehren(a.d.get()) : a.d->exec();
    return r == mrOk;
}

bool OptionenDialogZeigen(int seite) { return DialogZeigen(TDialogArt::Optionen, seite); }
bool AdressoptionenDialogZeigen() { return DialogZeigen(TDialogArt::Adressoptionen); }
bool AnpassenDialogZeigen() { return DialogZeigen(TDialogArt::Anpassen); }
bool AnmeldedatenDialogZeigen() { return DialogZeigen(TDialogArt::Anmeldedaten); }
bool SpielerkarteDialogZeigen() { return DialogZeigen(TDialogArt::Spielerkarte); }
bool CanTimingDialogZeigen() { return DialogZeigen(TDialogArt::CanTiming); }
bool FtpConfigDialogZeigen() { return DialogZeigen(TDialogArt::FtpConfig); }
bool KalenderoptionenDialogZeigen(int seite) { return DialogZeigen(TDialogArt::Kalenderoptionen, seite); }

void DruckereinrichtungStarten()
{
    // filePath joins the name to Programmordner, but an absolute name is used as it stands.
    const QString programm = QDir(Programmordner).filePath(Druckereinrichtungsprogramm);
    // A missing or non-executable file skips the start; that case and a failed start show the same
    // notice with the path.
    if (!QFileInfo(programm).isExecutable() || !ProgrammLosgeloestStarten(programm, {}, Programmordner))
        HinweisZeigen(QStringLiteral("Das Programm zur Druckereinrichtung wurde nicht gefunden !"), programm);
}

// Only forgets the windows and dialogs; it neither closes nor deletes them.
void FensterZustandZuruecksetzen()
{
    OffeneFenster = 0;
    AktivesFenster = 0;
    AktiveSeite = 0;
    AktuellesFenster = nullptr;
    Arbeitsseite = nullptr;
    ArbeitsseiteFokussiert = false;
    OffenerDialog = nullptr;
    OffeneKalenderoptionen = nullptr;
    reg().fenster.clear();
}
