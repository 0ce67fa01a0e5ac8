/*
 * Turns presses on the two lane keypads into messages for the lane and works out the digits the
 * Brandel panel shows. The single-code Morvak keys go through taste, which drops the press when
 * the lane is off; the toggling keys keep their place in the lane record in Bahnen, so it outlives
 * the keypad window. Brandel digits are made in two steps: BrandelZiffernBerechnen reads the lane
 * record into texts, and BrandelZiffernUebernehmen writes them reversed into the record's digit
 * mirror.
 */
#include "lanes/panels/tastenlogik.h"

#include "foundation/helpers.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"

namespace {

bool ein(int bahn)
{
    // The range test has to stand first: it keeps a bad lane number from indexing Bahnen.
    return bahn >= 1 && bahn <= BahnenMax && Bahnen[bahn].Ein;
}

// Blanks of a right-aligned number text as zeros, cut or padded to the width.
QString nullenStattBlanks(const QString &t, int breite)
{
    // right() keeps the last characters, so "1234" at width 3 gives "234", and an empty text gives
    // "000".
    QString r = t.right(breite).rightJustified(breite, QLatin1Char(' '));
    r.replace(QLatin1Char(' '), QLatin1Char('0'));
    return r;
}

// Reverses the digits so that index 0 holds the units: "0123" is stored as "3210".
template <std::size_t N>
void einerZuerst(FixText<N> &ziel, const QString &ziffern)
{
    QString r;
    for (qsizetype i = ziffern.size() - 1; i >= 0; --i)
        r += ziffern[i];
    ziel.setText(r);
}

} // namespace

void TMorvakTasten::taste(std::uint8_t c)
{
    if (ein(m_bahn))
        BahnNachrichtSenden2(m_bahn, 34, c);
}

void TMorvakTasten::WurfUngueltig() { taste('r'); }
void TMorvakTasten::WurfFehler() { taste('q'); }
void TMorvakTasten::Volle() { taste('Q'); }
void TMorvakTasten::Abr() { taste('R'); }
// Gestoppt is only read here; the key sends the same code again until the flag changes.
void TMorvakTasten::Stop() { taste(Bahnen[m_bahn].Gestoppt ? 'm' : 'n'); }
void TMorvakTasten::Verwarnung() { taste('e'); }

void TMorvakTasten::Stellen()
{
    if (!ein(m_bahn))
        return;
    // Pins 1 to 8 fill the bits of one byte and pin 9 needs a byte of its own: lamps 1, 3 and 9
    // lit give m = 5 and a last byte of 1.
    std::uint8_t m = 0;
    for (int n = 1; n <= 8; ++n)
        if (Lampen[static_cast<std::size_t>(n - 1)])
            m = static_cast<std::uint8_t>(m | (1u << (n - 1)));
    BahnNachrichtSenden3(m_bahn, 33, m, Lampen[8] ? 1 : 0);
}

void TMorvakTasten::BildLoeschen() { Lampen.fill(false); }

void TMorvakTasten::Kegel(int n)
{
    if (n >= 1 && n <= 9)
        Lampen[static_cast<std::size_t>(n - 1)] = !Lampen[static_cast<std::size_t>(n - 1)];
}

void TMorvakTasten::Zeit()
{
    TBahnZustand &b = Bahnen[m_bahn];
    static constexpr std::uint8_t codes[3] = {'U', 'W', 'T'};
    // A state above 2 counts as 0, so the key then sends 'U' and leaves state 1 behind.
    const int s = b.StatusA <= 2 ? b.StatusA : 0;
    taste(codes[s]);
    b.StatusA = static_cast<std::uint8_t>((s + 1) % 3);
}

void TMorvakTasten::Uebertritt()
{
    TBahnZustand &b = Bahnen[m_bahn];
    static constexpr std::uint8_t codes[3] = {'c', 'd', 'b'};
    const int s = b.StatusB <= 2 ? b.StatusB : 0;
    taste(codes[s]);
    b.StatusB = static_cast<std::uint8_t>((s + 1) % 3);
}

void TMorvakTasten::Sport()
{
    if (!ein(m_bahn))
        return;
    const TBahnZustand &b = Bahnen[m_bahn];
    // The game set-up goes out only with bit 0x100 set; without it bit 0x200 picks the code.
    // SportText tests the same two bits in the same order, so change both together.
    if (!(b.Statuswort & 0x100)) {
        BahnNachrichtSenden2(m_bahn, 34, (b.Statuswort & 0x200) ? 'Y' : 'Z');
        return;
    }
    // These values stay in force when the lane has no occupied slot.
    int v = 25, a = 25, t = 20, h = 0;
    const int slot = b.Wettk;
    if (slot >= 1 && slot <= AnzahlSlots && WettkBelegt[slot]) {
        const TWettkDef &w = WettkDaten(slot);
        v = w.Wurf1;
        a = w.Wurf2;
        t = w.Wurfzeit;
        // h stays 0 in a single competition; otherwise it is 1 for a home player and 2 for the
        // rest, also when the player number is out of range.
        if (w.Art != TWettkArt::Einzelwettbewerb) {
            const bool heim = b.Spieler >= 1 && b.Spieler <= MaxStarter && w.Spieler[b.Spieler].Heimspieler;
            h = heim ? 1 : 2;
        }
    }
    BahnNachrichtSenden6(m_bahn, 34, 'a', static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(a),
                         static_cast<std::uint8_t>(t), static_cast<std::uint8_t>(h));
}

int TMorvakTasten::Wertbreite(int code)
{
    return code == 227 ? 4 : 3;
}

void TMorvakTasten::WertEingeben(int code, const QString &eingabe)
{
    const int breite = Wertbreite(code);
    // Other characters are dropped and surplus leading digits cut: "12a" for code 227 becomes
    // "0012", and an empty input becomes zeros.
    QString ziffern;
    for (QChar c : eingabe)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            ziffern += c;
    ziffern = ziffern.right(breite).rightJustified(breite, QLatin1Char('0'));
    BahnWertSenden(m_bahn, static_cast<std::uint8_t>(code), ziffern);
}

QString TMorvakTasten::ZeitText(int s)
{
    return s == 1 ? QStringLiteral("Zeit Start") : s == 2 ? QStringLiteral("Zeit Aus") : QStringLiteral("Zeit Ein");
}

QString TMorvakTasten::UebertrittText(int s)
{
    return s == 1 ? QStringLiteral("Übertritt Wert") : s == 2 ? QStringLiteral("Übertritt Aus") : QStringLiteral("Übertritt Ein");
}

QString TMorvakTasten::SportText(int w)
{
    return (w & 0x100) ? QStringLiteral("Wettkampf") : (w & 0x200) ? QStringLiteral("Sport Aus") : QStringLiteral("Probe");
}

TBrandelZiffern BrandelZiffernBerechnen(const TBahnZustand &b, bool mitSlot, int wurf1, int wurf2)
{
    TBrandelZiffern z;
    z.Gesamt = QStringLiteral("0") + nullenStattBlanks(b.GesamtText.text(), 3);
    // Holz shows its last digit only, behind a fixed 0.
    z.Holz = QStringLiteral("0") + QString::number(b.Holz % 10);
    z.Wurf = nullenStattBlanks(b.Wurfnummertext.text(), 3);
    if (mitSlot)
        z.Vorwahl = QString::fromLatin1(ZahlMitNullenPuffer(qMax(0, wurf1 + wurf2 - b.Wurfnummer), 3));
    return z;
}

void TBrandelTasten::Taste(int code)
{
    // Comes before the checks, so a press that sends nothing clears it too.
    WertEchoSperre = false;
    if (code >= 192 && code <= 231 && ein(m_bahn))
        BahnNachrichtSenden2(m_bahn, 13, static_cast<std::uint8_t>(code));
}

void TBrandelTasten::GesamtEingeben(const QString &eingabe, bool slotLaeuft, TErgebnisDef *ergebnis)
{
    TBahnZustand &b = Bahnen[m_bahn];
    // The part of Total that does not come from this Gesamt is kept: Total 300 and Gesamt 120
    // leave 180, and an input of 125 makes the new Total 305. Input that is no number from 0 to
    // 999 leaves Gesamt as it was, and the texts and the message still go out.
    int total = b.Total - b.Gesamt;
    bool ok = false;
    const int wert = eingabe.trimmed().toInt(&ok);
    if (ok && wert >= 0 && wert <= 999)
        b.Gesamt = static_cast<std::int16_t>(wert);
    total += b.Gesamt;
    b.Total = static_cast<std::int16_t>(qMax(0, total));
    b.TotalText.setText(QString::fromLatin1(ZahlRechtsbuendig(b.Total, 4)));
    b.GesamtText.setText(QString::fromLatin1(ZahlRechtsbuendig(b.Gesamt, 3)));
    if (slotLaeuft && ergebnis) {
        ergebnis->Total = static_cast<quint16>(b.Total);
        ergebnis->TotalText.setText(b.TotalText.text());
    }
    // The padding makes sure that the indices 0 to 2 below exist.
    const QString t = b.GesamtText.text().rightJustified(3, QLatin1Char(' '));
    // Each character minus '0': a leading blank goes out as 240.
    const auto ziffer = [&](int i) { return static_cast<std::uint8_t>(t[i].unicode() - 48); };
    BahnNachrichtSenden5(m_bahn, 35, 226, ziffer(0), ziffer(1), ziffer(2));
}

void BrandelZiffernUebernehmen(TBahnZustand &b, const TBrandelZiffern &z)
{
    einerZuerst(b.GesamtZiffern, z.Gesamt);
    einerZuerst(b.HolzZiffern, z.Holz);
    einerZuerst(b.WurfZiffern, z.Wurf);
    // Without a slot Vorwahl is empty and the mirror keeps its former digits.
    if (!z.Vorwahl.isEmpty())
        einerZuerst(b.VorwahlZiffern, z.Vorwahl);
}
