/*
 * Moves values between the service page and the rest of the program, keeping no state of its own.
 * Typed hex fields are parsed into bytes and queued on the lane bus, while the recording choice is
 * copied from and to the global CAN settings. Those settings then decide whether a marker or a
 * clearing touches the record file, the log window or both, and both are reached through the
 * object that BahnProtokoll() returns.
 */
#include "comms/service/servicelogik.h"

#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/state.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/log/protokoll.h"

// Reading goes on after a gap, so later bytes are kept although they no longer count: "1F", "",
// "20" gives the length 1 and the bytes 1F, 00, 20.
THandNachricht HandNachrichtLesen(const THandFelder &felder)
{
    THandNachricht n;
    bool luecke = false;
    for (int i = 0; i < 8; ++i) {
        const QString f = felder[static_cast<std::size_t>(i)].trimmed();
        if (f.isEmpty()) {
            luecke = true;
            continue;
        }
        bool ok = false;
        const uint wert = f.toUInt(&ok, 16);
        // Text that is no hex number, or one above FF such as "1FF", becomes 0 but still counts
        // towards the length.
        n.Daten[static_cast<std::size_t>(i)] = ok && wert <= 0xFF ? static_cast<std::uint8_t>(wert) : 0;
        if (!luecke)
            n.Laenge = i + 1;
    }
    return n;
}

bool HandNachrichtSenden(int ziel, const THandFelder &felder)
{
    const THandNachricht n = HandNachrichtLesen(felder);
    if (n.Laenge == 0 || ziel < 0 || ziel > ZielNamenanzeige)
        return false;
    const auto &d = n.Daten;
    // Lane targets run from 0 to 15 while the bus call gets lane numbers from 1, hence the + 1
    // below.
    if (ziel < 16) {
        TBahnNachricht r;
        r.Laenge = static_cast<std::uint8_t>(n.Laenge);
        r.Daten = d;
        return BahnRahmenSenden(ziel + 1, r);
    }
    const std::int32_t kennung = ziel == ZielMannschaftsanzeige ? Bahnbus.KennungMannschaftsanzeige : Bahnbus.KennungNamenanzeige;
    switch (n.Laenge) {
    case 1:
        return CanNachrichtSenden1(kennung, d[0]);
    case 2:
        return CanNachrichtSenden2(kennung, d[0], d[1]);
    case 3:
        return CanNachrichtSenden3(kennung, d[0], d[1], d[2]);
    // Four to seven filled fields also go out as eight bytes, with 0 for the empty ones.
    default:
        return CanNachrichtSenden8(kennung, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    }
}

void AnlagentestAnfragen()
{
    for (int n = 1; n <= BahnEinst.bahnenAnzahl(); ++n) {
        BahnNachrichtSenden1(n, 11);
        BahnNachrichtSenden1(n, 14);
        BahnNachrichtSenden2(n, 13, 192);
    }
}

TAufzeichnungsWahl TAufzeichnungsWahl::Aktuell()
{
    TAufzeichnungsWahl w;
    w.Aufzeichnen = CANAufzeichnen;
    w.Protokoll = CANProtokoll;
    w.Datei = CANDatei;
    w.Unit = CANUnit;
    w.In = CANIn;
    w.Out = CANOut;
    w.Wuerfe = CANWuerfe;
    w.Bahnsteuerung = CANBahnsteuerung;
    w.Mannschaftanz = CANMannschaftanz;
    w.Namenanz = CANNamenanz;
    return w;
}

namespace {

void filterSetzen(const TAufzeichnungsWahl &w)
{
    CANUnit = w.Unit;
    CANIn = w.In;
    CANOut = w.Out;
    CANWuerfe = w.Wuerfe;
    CANBahnsteuerung = w.Bahnsteuerung;
    CANMannschaftanz = w.Mannschaftanz;
    CANNamenanz = w.Namenanz;
}

} // namespace

void AufzeichnungSofort(const TAufzeichnungsWahl &w)
{
    CANAufzeichnen = w.Aufzeichnen;
    CANProtokoll = w.Protokoll;
    filterSetzen(w);
    BahnEinstellungenUebernehmen();
}

bool AufzeichnungUebernehmen(const TAufzeichnungsWahl &w, const QString &fernwartung, QString &fehler)
{
    CANAufzeichnen = w.Aufzeichnen;
    CANProtokoll = w.Protokoll;
    CANDatei = w.Datei;
    bool ok = true;
    TProtokollAufzeichnung &log = BahnProtokoll();
    if (CANAufzeichnen && CANDatei) {
        // A record file that is already open is kept, so a second OK does not start a new one.
        if (!log.DateiOffen())
            ok = log.DateiOeffnen(DatenDir, fehler);
    } else {
        log.DateiSchliessen();
    }
    filterSetzen(w);
    // A failed opening shows only in ok and fehler; the address, cut to 100 characters, and the
    // settings are still taken and written.
    FernwartungAdresse = fernwartung.left(100);
    BahnEinstellungenUebernehmen();
    EinstellungenSchreiben({{QStringLiteral("Service"), {}},
                            {QStringLiteral("Service"), {QStringLiteral("CANProtokoll")}},
                            {QStringLiteral("Fernwartung"), {QStringLiteral("FernwartungAdresse")}}});
    return ok;
}

bool TextmarkeSetzen(const QString &text, QString &fehler)
{
    bool ok = true;
    if (CANDatei)
        ok = BahnProtokoll().ZeileSchreiben(text, fehler);
    if (CANProtokoll)
        BahnProtokoll().TextEintragen(text);
    return ok;
}

bool AufzeichnungLoeschen(QString &fehler)
{
    bool ok = true;
    if (CANDatei)
        ok = BahnProtokoll().DateiLeeren(fehler);
    if (CANProtokoll) {
        BahnProtokoll().Zeilen.clear();
        // The rows were cleared directly, so the callback has to be run by hand, if one is set.
        if (BahnProtokoll().ZeileNeu)
            BahnProtokoll().ZeileNeu();
    }
    return ok;
}

bool TestberichtSenden(QString &fehler)
{
    TProtokollAufzeichnung &log = BahnProtokoll();
    if (!log.DateiOffen())
        return false;
    // The path is fetched before closing, because the same file is attached below and then opened
    // again.
    const QString pfad = log.Dateipfad();
    log.DateiSchliessen();
    TProtokollMail mail;
    mail.Von = VorwEmailVon;
    mail.Absender = VorwEmailAbsender;
    mail.Betreff = QStringLiteral("CAN-Testberichte von ") + AktClub.Name1;
    mail.Text = QStringList{mail.Betreff};
    mail.Anhaenge = QStringList{pfad};
    // An exception from the mailer ends here, so that the record file is opened again in either
    // case.
    try {
        ProtokollMailer->Senden(mail, EmailStandard == 2);
    } catch (...) {
    }
    log.DateiWiederOeffnen(pfad, fehler);
    return true;
}
