/*
 * Builds the state that the lane window tests start from: a bus environment, empty competition
 * slots and, on request, one player bound to one lane. SlotAnlegen has to come before VolleSetzen,
 * which follows the lane's slot and player numbers to the set it fills. Gesendet then reads back
 * what the code under test sent. Slots and lanes are global, so they are emptied both before and
 * after each test.
 */
#include "lanewindows_fixture.h"

#include "foundation/helpers.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"

namespace {
void slotsLeeren()
{
    auto leer = std::make_unique<TWettkDef>();
    for (int n = 1; n <= AnzahlSlots; ++n) {
        // Slots are numbered from 1; the 0 put into AktWettkNr below therefore selects none.
        WettkDaten(n) = *leer;
        WettkBelegt[n] = 0;
    }
    AktWettkNr = 0;
}
} // namespace

void LaneWindowsTest::SetUp()
{
    Umgebung = std::make_unique<TBahnUmgebung>(0, 1);
    BahnEinst.BahnenAnzahl = 16;
    slotsLeeren();
}

void LaneWindowsTest::TearDown()
{
    slotsLeeren();
    Umgebung.reset();
}

TWettkDef &LaneWindowsTest::SlotAnlegen(int bahn, TWettkArt art, int wurf1, int wurf2)
{
    // Slot 1 is reused by every call, and fields not set here keep their values from an earlier
    // call in the same test.
    TWettkDef &w = WettkDaten(1);
    WettkBelegt[1] = 1;
    w.Art = art;
    w.Kurzname = QStringLiteral("Spiel 1");
    w.Wurf1 = wurf1;
    w.Wurf2 = wurf2;
    w.Wurfzeit = 20;
    w.ErsteBahn = static_cast<quint8>(bahn);
    w.LetzteBahn = static_cast<quint8>(bahn);
    w.BahnAktiv[bahn] = 1;
    w.SpielLaeuft = 1;
    w.Spielerliste[1] = 1;
    TSpielerDef &sp = w.Spieler[1];
    sp.Vorname = QStringLiteral("Anna");
    sp.Name = QStringLiteral("Berger");
    sp.Spielername.setText(QStringLiteral("Anna Berger"));
    sp.AktErgebnis = 1;
    sp.AktSatz1 = 1;
    sp.AktSatzNr = 1;
    TBahnZustand &b = Bahnen[bahn];
    // The link runs both ways: the slot names the lane above, and the lane names its slot and
    // player here.
    b.Wettk = 1;
    b.Spieler = 1;
    b.Ein = true;
    b.Zustand = 2;
    b.Spielt = true;
    return w;
}

void LaneWindowsTest::VolleSetzen(int bahn, const QString &wuerfe)
{
    TBahnZustand &b = Bahnen[bahn];
    TSpielerDef &sp = WettkDaten(b.Wettk).Spieler[b.Spieler];
    // Needs a current set; with AktSatz1 at 0 there would be none to refer to.
    TSatzDef &satz = *sp.AktiverSatz();
    int holz = 0, fehler = 0;
    QString zeile;
    for (QChar c : wuerfe) {
        // "5938064" gives 35 pins, one miss and the line "5938x64". A filler such as "k" adds
        // neither pins nor a miss but still counts as a throw.
        holz += c.isDigit() ? c.digitValue() : 0;
        fehler += c == QLatin1Char('0') ? 1 : 0;
        zeile += c == QLatin1Char('0') ? QLatin1Char('x') : c;
    }
    b.VolleWuerfe.setText(wuerfe);
    b.VolleZeilen[1].setText(zeile);
    // The row sum is a single byte, so the throws must stay within 255 pins.
    b.Zeilensummen[1].Summe = static_cast<std::uint8_t>(holz);
    b.Zeilensummen[1].Text.setText(ZahlMitNullen(holz, 2));
    b.Wurfnummer = static_cast<std::uint8_t>(wuerfe.size());
    // All three sums are equal because only part 1 has been thrown; part 2 is left untouched.
    b.Volle = b.Gesamt = b.Total = static_cast<std::int16_t>(holz);
    b.Fehler = static_cast<std::uint8_t>(fehler);
    TErgebnisDef &erg = sp.AktiverBlock();
    erg.Volle = erg.Total = satz.Volle = satz.Total = static_cast<quint16>(holz);
    erg.Fehler = satz.Fehler = static_cast<quint16>(fehler);
    erg.Wurf = satz.Wurf = static_cast<quint16>(wuerfe.size());
}

std::vector<std::vector<int>> LaneWindowsTest::Gesendet(int bahn)
{
    Umgebung->SendenBisLeer();
    std::vector<std::vector<int>> r;
    // Collecting takes the frames of all lanes, so those for other lanes are dropped and a later
    // call will not find them.
    for (const TBahnNachricht &f : Umgebung->Abholen())
        if (f.Kennung == KennungZuBahn(bahn, BahnEinst.pcEinheit()))
            r.push_back(Bytes(f));
    return r;
}

TBahnNachricht Rahmen(int kennung, std::initializer_list<int> daten)
{
    TBahnNachricht r;
    r.Kennung = kennung;
    // The list must fit into Daten. Values are cut to one byte, so 300 would be stored as 44.
    r.Laenge = static_cast<std::uint8_t>(daten.size());
    int i = 0;
    for (int d : daten)
        r.Daten[static_cast<std::size_t>(i++)] = static_cast<std::uint8_t>(d);
    return r;
}
