/*
 * Claims one of four printer records for a lane pair or block, binds the lanes to it in
 * BahnDrucker and drains its buffer step by step. A start opens the port, queues the set-up
 * sequence and calls WurfblattAusgeben, which marks the lane in CanDruckerMaske or
 * PortDruckerMaske. Sections arrive through WurfblattAbschnittAnhaengen; WurfblattCanSenden takes
 * them out for the lane bus, WurfblattdruckerSchreiben for a port or the spooler, and both clear
 * the mask bit once nothing is left. Lanes bound to one printer share its buffer.
 * TWurfblattDrucker offers these routines to the lane bus through BahnbusHaken.
 */
#include "lanes/printers/wurfblattdrucker.h"

#include "foundation/bahnnachricht.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/timermodul.h"
#include "lanes/printers/druckersteuerung.h"

#include <algorithm>

namespace {

RohdruckerFabrik &fabrik()
{
    static RohdruckerFabrik f;
    return f;
}

Array1<std::unique_ptr<IRohdrucker>, 4> &ports()
{
    static Array1<std::unique_ptr<IRohdrucker>, 4> p;
    return p;
}

// Schnittstelle selects the device: 1 to 4 are parallel ports, 5 to 8 serial ports 1 to 4, 9 and
// above USB. A value of 6 gives ComGeraetPfad(2), by default /dev/ttyS1. Zero or less yields
// nullptr, so callers must check the result.
std::unique_ptr<IRohdrucker> echterPort(const TDruckerDef &d, bool spooler)
{
    if (spooler)
        return WarteschlangenDrucker(d.Druckername, QStringLiteral("Wurfdruck"));
    const int s = d.Schnittstelle;
    if (s >= 1 && s <= 4)
        return ParallelDrucker(LptGeraetPfad(s), d.LptMode == 0);
    if (s >= 5 && s <= 8) {
        TSerielleEinstellung e;
        e.Geraet = ComGeraetPfad(s - 4);
        e.Baud = d.ComBaud;
        e.Datenbits = d.ComDatenbit;
        e.Stopbits = d.ComStopbit;
        e.Paritaet = d.ComParity;
        e.Handshake = d.ComMode;
        return SeriellerDrucker(e);
    }
    if (s >= 9)
        return UsbDrucker(d.UsbVendorId, d.UsbProductId);
    return nullptr;
}

std::unique_ptr<IRohdrucker> portErzeugen(int p, bool spooler)
{
    const TDruckerDef &d = DruckerDaten[p];
    return fabrik() ? fabrik()(p, d, spooler) : echterPort(d, spooler);
}

// Builds a missing port object without opening it. The pointer is borrowed: opening or closing the
// port or setting a new factory destroys the object.
IRohdrucker *port(int p)
{
    auto &slot = ports()[p];
    if (!slot)
        slot = portErzeugen(p, false);
    return slot.get();
}

TWettkDef *bahnWettk(int bahn)
{
    const int s = Bahnen[bahn].Wettk;
    return s >= 1 && s <= 6 ? &WettkDaten(s) : nullptr;
}

QString hinweis(const QString &text) { return TextNachGruppe(QStringLiteral("Hinweis"), text); }

bool gueltigeBahn(int bahn) { return bahn >= 1 && bahn <= 16; }
bool gueltigerDrucker(int p) { return p >= 1 && p <= 4; }
int partner(int bahn) { return bahn % 2 ? bahn + 1 : bahn - 1; }

void timer81Ein()
{
    if (TimerModul)
        TimerModul->Timer81.start();
}

void timer9Ein()
{
    if (TimerModul)
        TimerModul->Timer9.start();
}

// While the lane's bit is set in DruckerFehlerMaske, further calls do nothing, so Timer9 is not
// started again for the same request.
void fehlerAnfordern(int bahn)
{
    if (!(DruckerFehlerMaske & BahnBit(bahn))) {
        DruckerFehlerMaske |= BahnBit(bahn);
        timer9Ein();
    }
}

// Moves waiting sections into the buffer while they fit.
void zurueckgestellteNachruecken(int p)
{
    // Stops at the first section that does not fit, even if a later, shorter one would, because
    // sections must reach the sheet in order.
    QList<QByteArray> &warten = ZurueckgestellteAbschnitte[p];
    while (!warten.isEmpty() && PufferAnhaengen(DruckerDaten[p], warten.first()))
        warten.removeFirst();
}

bool bereichEnthaelt(const TDruckerDef &d, int von, int bis)
{
    return d.BahnVon <= von && bis <= d.BahnBis;
}

bool freierDrucker(int j, int von, int bis)
{
    const TDruckerDef &d = DruckerDaten[j];
    return !d.Belegt && d.Vorhanden && bereichEnthaelt(d, von, bis);
}

// Opens the printer's port (nothing with the spooler); true when output may start.
bool druckerStarten(int p, int bahn, bool &geoeffnet)
{
    // With WinDrucker no port is opened, so geoeffnet stays false although the start goes on and
    // returns true. Without it both results are the same.
    geoeffnet = !WinDrucker && DruckerPortOeffnen(p);
    if (!geoeffnet && !WinDrucker)
        return false;
    WurfblattEinrichtenAnhaengen(p);
    WurfblattAusgeben(bahn);
    return true;
}

// Hands one frame as a lane queue entry is handed; the new status, 1 = accepted.
std::int32_t rahmenSenden(const TBahnNachricht &rahmen, std::int32_t status)
{
    if (BahnbusHaken.Relais && BahnbusHaken.Relais->PcSeiteAktiv()) {
        BahnbusHaken.Relais->Weitergeben(rahmen);
        return 1;
    }
    ICanAdapter *adapter = CanAdapterAktiv();
    // Without a CAN card or adapter the status stays as it was, as it does when Schreiben throws.
    // A refusal gives 0, and WurfblattCanSenden then offers the same frame again.
    if (CanZustand.CanBusKarte == 0 || !adapter)
        return status;
    try {
        return adapter->Schreiben(rahmen) ? 1 : 0;
    } catch (...) {
        return status;
    }
}

class TWurfblattDrucker final : public IBahnDrucker {
public:
    bool CanDruckerAktiv(int bahn) const override { return gueltigeBahn(bahn) && (CanDruckerMaske & BahnBit(bahn)); }
    bool PortDruckerAktiv(int bahn) const override { return gueltigeBahn(bahn) && (PortDruckerMaske & BahnBit(bahn)); }
    void WurfblattCanSenden(int bahn) override { ::WurfblattCanSenden(bahn); }
    void WurfblattdruckerSchreiben(int bahn) override { ::WurfblattdruckerSchreiben(bahn); }
    void ZweiBahnenStarten(int bahn) override { WurfblattdruckerZweiBahnenStarten(bahn); }
    void ZentralStarten(int bahn) override { WurfblattdruckerZentralStarten(bahn); }
    // The slot's own flag, cleared when a game is set up in it.
    bool ZentralGestartet(int slot) const override { return slot >= 1 && slot <= 6 && WettkDaten(slot).DrGedruckt != 0; }
    void Einschalten(int bahn) override { BahndruckerEinschalten(bahn); }
    void PortsSchliessen() override { WurfblattdruckerPortsSchliessen(); }
    void Ausschalten(int bahn) override { BahndruckerAusschalten(bahn); }
    void AusgabeZuruecksetzen(int bahn) override
    {
        if (!gueltigeBahn(bahn) || !gueltigerDrucker(BahnDrucker[bahn]))
            return;
        TDruckerDef &d = DruckerDaten[BahnDrucker[bahn]];
        // Output is dropped only while nothing has been read from the buffer. Once PufferLesen has
        // moved, part of a section may be on paper, so the rest and the waiting sections stay.
        if (d.PufferLesen == 0) {
            d.PufferSchreiben = 0;
            ZurueckgestellteAbschnitte[BahnDrucker[bahn]].clear();
        }
    }
    void PufferLeeren(int bahn) override
    {
        if (!gueltigeBahn(bahn) || !gueltigerDrucker(BahnDrucker[bahn]))
            return;
        PufferZuruecksetzen(DruckerDaten[BahnDrucker[bahn]]);
        ZurueckgestellteAbschnitte[BahnDrucker[bahn]].clear();
    }
    void Freigeben(int bahn) override
    {
        if (!gueltigeBahn(bahn) || !gueltigerDrucker(BahnDrucker[bahn]))
            return;
        const int p = BahnDrucker[bahn];
        // The printer stays claimed while another lane bound to it has a game: with lanes 1 and 2
        // on one printer, freeing lane 1 changes nothing as long as Wettk of lane 2 is not 0. The
        // bindings in BahnDrucker stay either way.
        for (int n = 1; n <= 16; ++n)
            if (n != bahn && BahnDrucker[n] == p && Bahnen[n].Wettk != 0)
                return;
        DruckerDaten[p].Belegt = false;
    }
};

} // namespace

void RohdruckerFabrikSetzen(RohdruckerFabrik f)
{
    // Existing port objects came from the previous factory, so they are dropped and built anew on
    // next use.
    fabrik() = std::move(f);
    for (auto &p : ports())
        p.reset();
}

QString LptGeraetPfad(int nummer)
{
    const QString s = LptGeraet.valid(nummer) ? LptGeraet[nummer].trimmed() : QString();
    return s.isEmpty() ? QStringLiteral("/dev/parport%1").arg(nummer - 1) : s;
}

QString ComGeraetPfad(int nummer)
{
    const QString s = ComGeraet.valid(nummer) ? ComGeraet[nummer].trimmed() : QString();
    return s.isEmpty() ? QStringLiteral("/dev/ttyS%1").arg(nummer - 1) : s;
}

QStringList SchnittstellenNamen(const QString &art, int von, int bis)
{
    const bool lpt = art == QLatin1String("LPT");
    QStringList l;
    for (int n = von; n <= bis; ++n)
        l << QStringLiteral("%1%2 (%3)").arg(art).arg(n).arg(lpt ? LptGeraetPfad(n) : ComGeraetPfad(n));
    return l;
}

bool DruckerPortOeffnen(int p)
{
    if (!gueltigerDrucker(p))
        return false;
    // A new object on each opening lets changes in the printer record take effect.
    ports()[p] = portErzeugen(p, false);
    IRohdrucker *r = ports()[p].get();
    return r && r->Oeffnen();
}

int DruckerPortStatus(int p)
{
    IRohdrucker *r = gueltigerDrucker(p) ? port(p) : nullptr;
    return r ? r->Status() : 1;
}

void WurfblattAusgeben(int bahn)
{
    if (!gueltigeBahn(bahn) || !BahndruckerEin[bahn])
        return;
    const TWettkDef *w = bahnWettk(bahn);
    if (!w || !w->DrWurfblatt)
        return;
    if (!w->DrZweiBahnen && !w->DrZentral) {
        CanDruckerMaske |= BahnBit(bahn);
        if (BahnbusHaken.Sendetimer)
            BahnbusHaken.Sendetimer(true);
    } else {
        PortDruckerMaske |= BahnBit(bahn);
        timer81Ein();
    }
}

void WurfblattdruckerSchreiben(int bahn)
{
    if (!gueltigeBahn(bahn))
        return;
    const int p = BahnDrucker[bahn];
    if (!gueltigerDrucker(p))
        return;
    TDruckerDef &d = DruckerDaten[p];
    if (!WinDrucker && d.Schnittstelle > 0) {
        if (DruckerPortStatus(p) != 0) {
            // Ten busy answers pass silently; the eleventh requests the printer prompt and
            // restarts the count. The buffer is untouched, so its output is still pending.
            if (++Belegtzaehler[bahn] <= 10)
                return;
            fehlerAnfordern(bahn);
            Belegtzaehler[bahn] = 0;
            return;
        }
    }
    bool ausVorspann = false;
    QByteArray daten = AusstehendeBytes(d, ausVorspann);
    if (!daten.isEmpty()) {
        if (d.DrTimer != 0 && !WinDrucker)
            daten.truncate(1);
        qint64 genommen = 0;
        if (WinDrucker) {
            std::unique_ptr<IRohdrucker> spooler = portErzeugen(p, true);
            genommen = spooler ? spooler->Schreiben(daten) : 0;
        } else if (d.Schnittstelle > 0) {
            IRohdrucker *r = port(p);
            genommen = r ? r->Schreiben(daten) : 0;
        }
        // Reports only what the device took: of 40 bytes offered and 25 taken, 25 are passed on.
        // Without a device the count is 0.
        BytesGesendet(d, ausVorspann, static_cast<int>(genommen));
    }
    // Refill before testing for empty, otherwise the mask bits below would be cleared while
    // kept-back sections could still move in.
    zurueckgestellteNachruecken(p);
    if (!VorspannLeer(d) || !PufferLeer(d))
        return;
    BahnBitLoeschen(PortDruckerMaske, bahn);
    const TWettkDef *w = bahnWettk(bahn);
    if (!w)
        return;
    // An empty shared buffer ends the output of the partner lane too and, in central printing, of
    // the block's active lanes bound to the same printer.
    if (w->DrZweiBahnen && gueltigeBahn(partner(bahn)))
        BahnBitLoeschen(PortDruckerMaske, partner(bahn));
    if (w->DrZentral)
        for (int n = std::max<int>(1, w->ErsteBahn); n <= std::min<int>(16, w->LetzteBahn); ++n)
            if (w->BahnAktiv.valid(n) && w->BahnAktiv[n] && BahnDrucker[n] == p)
                BahnBitLoeschen(PortDruckerMaske, n);
}

void WurfblattCanSenden(int bahn)
{
    if (!CanVerbunden || !gueltigeBahn(bahn))
        return;
    const int p = BahnDrucker[bahn];
    if (!gueltigerDrucker(p))
        return;
    TDruckerDef &d = DruckerDaten[p];
    TBahnNachricht &rahmen = Bahnbus.DruckerSendeRahmen[bahn];
    std::int32_t &status = DruckerSendeStatus[bahn];
    // Status 1 means the last frame was accepted and a new one may be loaded; any other value
    // keeps the old frame for another try. 20 pending bytes go out as frames of 8, 8 and 4.
    if (status == 1) {
        const int k = std::min(8, d.PufferSchreiben - d.PufferLesen);
        if (k <= 0) {
            BahnBitLoeschen(CanDruckerMaske, bahn);
            d.PufferLesen = d.PufferSchreiben = 0;
            zurueckgestellteNachruecken(p);
            return;
        }
        rahmen.Kennung = KennungDrucker(bahn);
        rahmen.Laenge = static_cast<std::uint8_t>(k);
        for (int i = 0; i < k; ++i)
            rahmen.Daten[static_cast<std::size_t>(i)] = d.Puffer[static_cast<std::size_t>(d.PufferLesen + i)];
        // The read position moves on before sending, so after a refusal the bytes must come from
        // the kept frame, not from the buffer.
        d.PufferLesen += k;
    }
    status = rahmenSenden(rahmen, status);
    // Both positions return to 0 to give kept-back sections the full buffer; the mask bit stays
    // set if one of them moved in.
    if (status == 1 && PufferLeer(d)) {
        d.PufferLesen = d.PufferSchreiben = 0;
        zurueckgestellteNachruecken(p);
        if (PufferLeer(d))
            BahnBitLoeschen(CanDruckerMaske, bahn);
    }
}

void WurfblattSpalteSetzen(int bahn)
{
    if (!gueltigeBahn(bahn))
        return;
    const TWettkDef *w = bahnWettk(bahn);
    if (!w)
        return;
    std::int16_t &c = Bahnen[bahn].Druckspalte;
    const int r = w->Durchgang, f = w->ErsteBahn, k = w->LetzteBahn - f + 1, i = bahn - f;
    static const int vier[4] = {4, 28, 52, 76};
    static const int sechs[6] = {0, 16, 32, 48, 64, 80};
    if (w->DrZweiBahnen) {
        const bool ungeradeBahn = bahn % 2 == 1;
        // The lanes swap halves with each Durchgang: in 1, lane 1 gets column 4 and lane 2 column
        // 54; in 2 it is the other way round.
        c = (r % 2 == 1) == ungeradeBahn ? 4 : 54;
    } else if (w->DrZentral && i >= 0) {
        // Two lanes with DrSparmodus use 52 and 76 when Durchgang is even, beside the 4 and 28 of
        // the odd ones. From seven lanes on the columns repeat for each group of four, matching
        // the groups in WurfblattdruckerZentralStarten: in a block from 1 to 8, lane 6 has i = 5
        // and gets 28. Blocks of 1, 3 or 5 lanes leave the column unchanged.
        if (k == 2 && i < 2)
            c = static_cast<std::int16_t>((w->DrSparmodus && r % 2 == 0) ? (i ? 76 : 52) : (i ? 28 : 4));
        else if (k == 4 && i < 4)
            c = static_cast<std::int16_t>(vier[i]);
        else if (k == 6 && i < 6)
            c = static_cast<std::int16_t>(sechs[i]);
        else if (k >= 7 && i < 16)
            c = static_cast<std::int16_t>(vier[i % 4]);
    }
}

void WurfblattEinrichtenAnhaengen(int p)
{
    if (!gueltigerDrucker(p))
        return;
    QByteArray a;
    DruckerEinrichten(DruckerDaten[p], a);
    if (!VorspannAnhaengen(DruckerDaten[p], a)) {
        // A set-up still waiting is the same sequence: start it anew.
        DruckerDaten[p].VorspannLesen = DruckerDaten[p].VorspannSchreiben = 0;
        VorspannAnhaengen(DruckerDaten[p], a);
    }
}

// Claims the first free printer whose range covers both lanes and tries no other if its port does
// not open. The result tells whether a port was opened, so it is false with the spooler.
bool WurfblattdruckerZweiBahnenStarten(int bahn)
{
    if (!gueltigeBahn(bahn))
        return false;
    const int q = partner(bahn);
    if (!gueltigeBahn(q))
        return false;
    for (int j = 1; j <= 4; ++j) {
        if (!freierDrucker(j, std::min(bahn, q), std::max(bahn, q)))
            continue;
        DruckerDaten[j].Belegt = true;
        BahnDrucker[bahn] = BahnDrucker[q] = static_cast<std::uint8_t>(j);
        bool geoeffnet = false;
        druckerStarten(j, bahn, geoeffnet);
        return geoeffnet;
    }
    return false;
}

bool WurfblattdruckerZentralStarten(int bahn)
{
    if (!gueltigeBahn(bahn))
        return false;
    TWettkDef *w = bahnWettk(bahn);
    if (!w)
        return false;
    // Set before the checks below, so ZentralGestartet reports the slot as started even if no
    // printer is found.
    w->DrGedruckt = 1;
    const int f = w->ErsteBahn, l = std::min<int>(16, w->LetzteBahn), k = l - f + 1;
    if (f < 1 || k < 1)
        return false;
    // Up to 6 lanes share one printer; beyond that each group has four lanes and the last one the
    // remainder. Lanes 1 to 10 make three groups: 1 to 4, 5 to 8 and 9 to 10.
    const int gruppen = k <= 6 ? 1 : k <= 8 ? 2 : k <= 12 ? 3 : 4;
    int g = 1;
    for (int j = 1; j <= 4; ++j) {
        if (!freierDrucker(j, f, l))
            continue;
        DruckerDaten[j].Belegt = true;
        const int von = gruppen == 1 ? f : f + 4 * (g - 1);
        const int bis = gruppen == 1 || g == gruppen ? l : von + 3;
        for (int n = von; n <= bis; ++n)
            BahnDrucker[n] = static_cast<std::uint8_t>(j);
        bool geoeffnet = false;
        // With several groups, g moves on only after a successful start; otherwise the next free
        // printer gets the same lanes and overwrites their binding.
        if (druckerStarten(j, bahn, geoeffnet))
            ++g;
        if (gruppen == 1)
            return g > 1;
        if (g > gruppen)
            return true;
    }
    // Groups are served in order: group g and the ones after it have no printer.
    if (gruppen > 1) {
        static const char *const texte[] = {"", "Es werden zwei Wurfblattdrucker benötigt !",
                                            "Es werden drei Wurfblattdrucker benötigt !",
                                            "Es werden vier Wurfblattdrucker benötigt !"};
        // First lane of the first group without a printer: f = 1 and g = 2 give lane 5.
        const int ohne = f + 4 * (g - 1);
        HinweisZeigen(hinweis(QString::fromUtf8(texte[gruppen - 1])),
                      hinweis(QStringLiteral("Drucker für Bahn")) + QLatin1Char(' ') + QString::number(ohne)
                          + QLatin1Char(' ') + hinweis(QStringLiteral("wird nicht initialisiert !")));
    }
    return false;
}

void BahndruckerEinschalten(int bahn)
{
    if (!gueltigeBahn(bahn))
        return;
    if (Bahnen[bahn].Ein && DrEinschalten)
        BahnNachrichtSenden1(bahn, 76);
    const TWettkDef *w = bahnWettk(bahn);
    if (w && w->DrWurfblatt) {
        DruckerStatusMaske |= BahnBit(bahn);
        DruckerPruefMaske |= BahnBit(bahn);
        timer9Ein();
    }
}

// Clearing BahndruckerEin keeps WurfblattAusgeben from marking new output; mask bits already set
// and the buffer stay as they are.
void BahndruckerAusschalten(int bahn)
{
    if (!gueltigeBahn(bahn))
        return;
    if (DrEinschalten)
        BahnNachrichtSenden1(bahn, 77);
    BahndruckerEin[bahn] = false;
}

void WurfblattAbschnittAnhaengen(int bahn, const QByteArray &abschnitt)
{
    if (!gueltigeBahn(bahn) || !gueltigerDrucker(BahnDrucker[bahn]) || abschnitt.isEmpty())
        return;
    const int p = BahnDrucker[bahn];
    // Pieces are at most PufferGroesse long, because a longer one could never leave the list and
    // would hold up those behind it. A section of two and a half buffers becomes three pieces.
    QList<QByteArray> &warten = ZurueckgestellteAbschnitte[p];
    if (warten.isEmpty() && PufferAnhaengen(DruckerDaten[p], abschnitt))
        return;
    // A section longer than the whole buffer goes in buffer-sized pieces.
    for (qsizetype i = 0; i < abschnitt.size(); i += TDruckerDef::PufferGroesse)
        warten.append(abschnitt.mid(i, TDruckerDef::PufferGroesse));
    fehlerAnfordern(bahn);
}

void WurfblattdruckerZuruecksetzen()
{
    BahnDrucker.fill(0);
    CanDruckerMaske = PortDruckerMaske = 0;
    Belegtzaehler.fill(0);
    // Status 1 makes the next CAN step load a new frame instead of repeating an old one.
    DruckerSendeStatus.fill(1);
    for (auto &w : ZurueckgestellteAbschnitte)
        w.clear();
    WurfblattdruckerPortsSchliessen();
}

void WurfblattdruckerPortsSchliessen()
{
    for (auto &p : ports())
        if (p) {
            p->Schliessen();
            p.reset();
        }
}

// Bindings in BahnDrucker and kept-back sections stay, unlike in WurfblattdruckerZuruecksetzen.
void BahndruckerZustandZuruecksetzen(int bahnenAnzahl)
{
    for (int n = 1; n <= std::min(bahnenAnzahl, 16); ++n) {
        BahndruckerEin[n] = false;
        BahnBitLoeschen(CanDruckerMaske, n);
        BahnBitLoeschen(PortDruckerMaske, n);
        Belegtzaehler[n] = 0;
        DruckerWartetakte[n] = 0;
        DruckerSendeStatus[n] = 1;
    }
}

// Only switches on: a lane marked false keeps its value, so the state must be reset first for it
// to end up off.
void BahndruckerMarkieren(const Array1<bool, 16> &markiert)
{
    for (int n = 1; n <= 16; ++n)
        if (markiert[n])
            BahndruckerEin[n] = true;
}

void TBahndruckerLaufzeitBahnen::Zuruecksetzen(int bahnenAnzahl) { BahndruckerZustandZuruecksetzen(bahnenAnzahl); }
void TBahndruckerLaufzeitBahnen::Markieren(const Array1<bool, 16> &markiert) { BahndruckerMarkieren(markiert); }

// The static object lives until the program ends, so the raw pointer in BahnbusHaken stays valid,
// and a repeated call registers the same object.
void WurfblattdruckerAnmelden()
{
    static TWurfblattDrucker drucker;
    BahnbusHaken.Drucker = &drucker;
}
