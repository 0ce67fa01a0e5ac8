/*
 * Builds, sends, decodes and names the messages of at most eight bytes exchanged with the bowling
 * lanes. The builders put an opcode in byte 0 and its values behind it, grouped by namespace into
 * messages to a lane, to a display and from a lane. BahnMeldungZerlegen turns a received message
 * back into fields, and the sending functions format texts for the control type in
 * BahnEinst.Steuerung. That type and the direction both change what a code means, so builder,
 * decoder and naming function have to be kept in step.
 */
#include "lanes/bus/bahnbotschaften.h"

#include "foundation/bahnzustand.h"
#include "foundation/cp1252.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnspiel.h"

#include <QStringList>
#include <algorithm>

// Bytes after the eighth are dropped silently, and Laenge counts what was stored: {13, 176, 255,
// 1} gives length 4, an empty list length 0.
TBahnNachricht BahnRahmen(std::initializer_list<std::uint8_t> daten)
{
    TBahnNachricht r;
    std::size_t k = 0;
    for (std::uint8_t b : daten) {
        if (k >= 8)
            break;
        r.Daten[k++] = b;
    }
    r.Laenge = static_cast<std::uint8_t>(k);
    return r;
}

namespace {
// Control types 1 and 2 use codes 64 below those of the others, for example 169 instead of 233 and
// 170 instead of 234.
bool morvakCodes(int steuerung) { return steuerung == 1 || steuerung == 2; }
std::uint8_t lo(std::uint16_t v) { return static_cast<std::uint8_t>(v & 0xFF); }
std::uint8_t hi(std::uint16_t v) { return static_cast<std::uint8_t>(v >> 8); }

// Appends exactly `anzahl` characters as far as eight bytes allow, filling with zeros when the
// text is shorter: "Anna" with a count of 6 becomes the four letters and two zero bytes.
TBahnNachricht mitZeichen(std::initializer_list<std::uint8_t> kopf, const QByteArray &zeichen, int anzahl)
{
    TBahnNachricht r = BahnRahmen(kopf);
    for (int i = 0; i < anzahl && r.Laenge < 8; ++i)
        r.Daten[r.Laenge++] = i < zeichen.size() ? static_cast<std::uint8_t>(zeichen[i]) : 0;
    return r;
}
// [op, sub, values …], cut at eight bytes.
TBahnNachricht mitWerten(std::uint8_t op, std::uint8_t sub, std::initializer_list<std::uint8_t> werte)
{
    TBahnNachricht r = BahnRahmen({op, sub});
    for (std::uint8_t w : werte)
        if (r.Laenge < 8)
            r.Daten[r.Laenge++] = w;
    return r;
}
} // namespace

namespace Botschaft {
TBahnNachricht ZustandEnde() { return BahnRahmen({2, 27}); }
TBahnNachricht Spielkennung(std::uint8_t k) { return BahnRahmen({3, k}); }
TBahnNachricht Spielende() { return BahnRahmen({4}); }
TBahnNachricht Spielerinfo(const QByteArray &zeichen)
{
    // The second byte carries the real character count, so a short text is sent without padding
    // and a long one is cut at six.
    const int k = std::min<int>(6, static_cast<int>(zeichen.size()));
    return mitZeichen({6, static_cast<std::uint8_t>(k)}, zeichen, k);
}
TBahnNachricht SpielkennungFragen() { return BahnRahmen({10}); }
TBahnNachricht Spielkennung12(std::uint8_t k) { return BahnRahmen({12, k}); }
TBahnNachricht Taste(std::uint8_t k) { return BahnRahmen({13, k}); }
// Low byte first, unlike Kegelbild65, which sends the high byte first. The mask 0x0123 goes out as
// 13, 176, 0x23, 0x01 here and as 65, 0x01, 0x23 there.
TBahnNachricht Kegelbild(std::uint16_t m) { return BahnRahmen({13, 176, lo(m), hi(m)}); }
TBahnNachricht VersionFragen() { return BahnRahmen({14}); }
TBahnNachricht SpielLaeuftBereits() { return BahnRahmen({29}); }
TBahnNachricht Aufbau30(std::uint8_t minuten, std::uint8_t wuerfe, std::uint8_t wurf1, std::uint8_t wurf2,
                        std::uint8_t wurfzeit)
{
    return BahnRahmen({30, minuten, wuerfe, wurf1, wurf2, wurfzeit});
}
TBahnNachricht Morvakbild(std::uint16_t m) { return BahnRahmen({33, lo(m), hi(m)}); }
TBahnNachricht Befehl(std::uint8_t c) { return BahnRahmen({34, c}); }
TBahnNachricht Befehl(std::uint8_t c, std::initializer_list<std::uint8_t> werte)
{
    // Two bytes are taken by opcode and subcode, so six values fit; further ones are cut off.
    return mitWerten(34, c, werte);
}
TBahnNachricht Wert(std::uint8_t code, std::initializer_list<std::uint8_t> ziffern)
{
    return mitWerten(35, code, ziffern);
}
TBahnNachricht EinheitAnmelden(std::uint8_t u) { return BahnRahmen({36, u}); }
TBahnNachricht EinheitAbmelden(std::uint8_t u) { return BahnRahmen({37, u}); }
TBahnNachricht Einschalten() { return BahnRahmen({38}); }
TBahnNachricht Ausschalten() { return BahnRahmen({39}); }
TBahnNachricht SpielUebernehmen() { return BahnRahmen({41}); }
TBahnNachricht StatusFragen() { return BahnRahmen({42}); }
TBahnNachricht Sektion(std::uint8_t s) { return BahnRahmen({43, s}); }
TBahnNachricht Vorgabe44(std::uint8_t code, std::uint8_t wert) { return BahnRahmen({44, code, wert}); }
TBahnNachricht Kegelbild65(std::uint16_t m) { return BahnRahmen({65, hi(m), lo(m)}); }
TBahnNachricht Auswechslung(std::uint8_t s) { return BahnRahmen({66, s}); }
TBahnNachricht DruckerBeiSpielstart() { return BahnRahmen({75}); }
TBahnNachricht Bahndrucker(bool ein) { return BahnRahmen({static_cast<std::uint8_t>(ein ? 76 : 77)}); }
TBahnNachricht Spielernummer(std::uint8_t p) { return BahnRahmen({230, p}); }
TBahnNachricht MannschaftTotal(bool heim, std::uint16_t t)
{
    // High byte first: a total of 1000 for the home side becomes 211, 3, 232.
    return BahnRahmen({static_cast<std::uint8_t>(heim ? 211 : 212), hi(t), lo(t)});
}
TBahnNachricht Korrektur(int steuerung, std::uint8_t wurf, std::uint8_t alt, std::uint8_t neu)
{
    return BahnRahmen({35, static_cast<std::uint8_t>(morvakCodes(steuerung) ? 169 : 233), wurf, alt, neu});
}
TBahnNachricht Spielername(int steuerung, int teil, std::uint8_t pos, const QByteArray &sechs)
{
    // The part number is added to the opcode, giving 170 to 173 or 234 to 237. The clamp keeps it
    // from running into 174 or 238, which Datum uses.
    const int basis = morvakCodes(steuerung) ? 170 : 234;
    // Opcode, position and six characters fill the message exactly, so a name of 24 characters
    // takes four parts.
    return mitZeichen({static_cast<std::uint8_t>(basis + std::clamp(teil, 0, 3)), pos}, sechs, 6);
}
TBahnNachricht Datum(int steuerung, const QByteArray &sechs)
{
    return mitZeichen({static_cast<std::uint8_t>(morvakCodes(steuerung) ? 174 : 238)}, sechs, 6);
}
TBahnNachricht Uhrzeit(int steuerung, const QByteArray &sechs)
{
    return mitZeichen({static_cast<std::uint8_t>(morvakCodes(steuerung) ? 175 : 239)}, sechs, 6);
}
TBahnNachricht MannschaftsanzeigeEin(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    return BahnRahmen({236, a, b, c, d});
}
TBahnNachricht MannschaftsanzeigeAus() { return BahnRahmen({237}); }
} // namespace Botschaft

namespace Anzeigebotschaft {
TBahnNachricht Text(int einheit, int offset, const QByteArray &sechs)
{
    // Unit and place share one byte: unit 2 with offset 0 gives 2 * 16 | 1 = 33. The offset must
    // stay within 0 to 14, or its bits reach into the unit's half. Opcodes 234 and 236 to 239 also
    // occur in Botschaft with other layouts, so the opcode alone does not identify a message.
    return mitZeichen({234, static_cast<std::uint8_t>(((einheit * 16) | (offset + 1)) & 0xFF)}, sechs, 6);
}
TBahnNachricht Ein(std::uint8_t u) { return BahnRahmen({236, u}); }
TBahnNachricht Aus(std::uint8_t u) { return BahnRahmen({237, u}); }
TBahnNachricht Aufbau(std::uint8_t n, std::uint8_t w) { return BahnRahmen({238, n, w}); }
TBahnNachricht Helligkeit(std::uint8_t h) { return BahnRahmen({239, h}); }
} // namespace Anzeigebotschaft

namespace Meldung {
TBahnNachricht Wurf(std::uint8_t l, std::uint8_t h, std::uint8_t f) { return BahnRahmen({1, l, h, f}); }
TBahnNachricht Wurf(std::uint8_t l, std::uint8_t h, std::uint8_t f, std::uint16_t zeit)
{
    // The two extra bytes make the length 6, by which BahnMeldungZerlegen recognises a throw that
    // carries a time. A time of 300 is sent as 1, 44.
    return BahnRahmen({1, l, h, f, hi(zeit), lo(zeit)});
}
TBahnNachricht UebernommenLaeuft(std::uint8_t r) { return BahnRahmen({3, r}); }
TBahnNachricht Spielkennung(std::uint8_t k) { return BahnRahmen({10, k}); }
TBahnNachricht Einstellanfrage() { return BahnRahmen({13, 218}); }
TBahnNachricht Version(std::uint8_t teil, const QByteArray &sechs) { return mitZeichen({14, teil}, sechs, 6); }
TBahnNachricht Taste(std::uint8_t c) { return BahnRahmen({34, c}); }
TBahnNachricht Taste(std::uint8_t c, std::uint8_t h, std::uint8_t l) { return BahnRahmen({34, c, h, l}); }
TBahnNachricht Wert(std::uint8_t code, std::uint8_t d1, std::uint8_t d2, std::uint8_t d3, std::uint8_t d4)
{
    return BahnRahmen({35, code, d1, d2, d3, d4});
}
TBahnNachricht Einheitfrage() { return BahnRahmen({36}); }
TBahnNachricht Ein() { return BahnRahmen({38}); }
TBahnNachricht Aus() { return BahnRahmen({39}); }
TBahnNachricht Uebergabe() { return BahnRahmen({41}); }
TBahnNachricht Status(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4)
{
    return BahnRahmen({42, b1, b2, b3, b4});
}
TBahnNachricht Zustandsfrage() { return BahnRahmen({45}); }
TBahnNachricht DruckerFehler() { return BahnRahmen({74}); }
TBahnNachricht Drucker(bool ein) { return BahnRahmen({static_cast<std::uint8_t>(ein ? 76 : 77)}); }
TBahnNachricht Uebernahmedaten(std::uint8_t a, std::uint8_t b, std::uint8_t c, std::uint8_t d)
{
    return BahnRahmen({230, a, b, c, d});
}
} // namespace Meldung

// Fills only the fields that belong to the opcode; the rest keep their initial values. An empty
// message returns the untouched structure, and an unknown opcode sets nothing but Opcode.
TBahnMeldungWerte BahnMeldungZerlegen(const TBahnNachricht &r, int steuerung)
{
    TBahnMeldungWerte w;
    if (r.Laenge == 0)
        return w;
    // Bytes beyond the length count as zero.
    auto d = [&](int i) -> int { return i < r.Laenge && i < 8 ? r.Daten[static_cast<std::size_t>(i)] : 0; };
    w.Opcode = d(0);
    switch (w.Opcode) {
    case 1:
        w.Kegelbild = WurfbildAusBytes(steuerung, static_cast<std::uint8_t>(d(1)), static_cast<std::uint8_t>(d(2)));
        w.Wurfflags = static_cast<std::uint8_t>(d(3));
        // A shorter throw message has no time. The test keeps it apart from a time of 0, which the
        // zero bytes read past the end would otherwise suggest.
        if (r.Laenge > 5)
            w.Wurfzeit = d(4) * 256 + d(5);
        break;
    case 3:
    case 10:
        w.Wert = d(1);
        break;
    case 13:
        w.Untercode = d(1);
        break;
    case 14:
        w.Untercode = d(1);
        // Always appends six characters; missing ones come in as zero bytes, so the size of
        // Zeichen says nothing about the length sent.
        for (int i = 2; i < 8; ++i)
            w.Zeichen.append(static_cast<char>(d(i)));
        break;
    case 34:
        w.Untercode = d(1);
        // Only this key carries a value, high byte first; for the others the subcode is the whole
        // message.
        if (w.Untercode == TasteWurfzeit)
            w.Wurfzeit = d(2) * 256 + d(3);
        break;
    case 35:
        w.Untercode = d(1);
        // Control type 1 puts the value straight into the subcode's place and adds two 16-bit
        // sums: 35, 7, 1, 44, 2, 88 gives Wert 7, Gesamt 300 and Total 600. It must be tested
        // first, since its value could equal one of the subcodes below.
        if (steuerung == 1) {
            w.Wert = d(1);
            w.Gesamt = d(2) * 256 + d(3);
            w.Total = d(4) * 256 + d(5);
        } else if (w.Untercode == 227) {
            // Four decimal digits, one per byte: 1, 2, 3, 4 gives 1234.
            w.Wert = d(2) * 1000 + d(3) * 100 + d(4) * 10 + d(5);
        } else if (w.Untercode == 230) {
            w.Wert = d(2) * 10 + d(3);   // [35, 230, a, b]: b is the units digit
        } else {
            // Three decimal digits, the hundreds first: 1, 2, 0 gives 120.
            w.Wert = d(2) * 100 + d(3) * 10 + d(4);
        }
        break;
    case 42:
    case 230:
        // Both opcodes carry four plain bytes, copied without interpretation; those missing from a
        // short message become zero.
        for (int i = 0; i < 4; ++i)
            w.Status[i] = static_cast<std::uint8_t>(d(1 + i));
        break;
    default:
        break;
    }
    return w;
}

std::uint16_t WurfbildAusBytes(int steuerung, std::uint8_t l, std::uint8_t h)
{
    // With control types 1 and 2 the high byte counts in steps of 128, otherwise in steps of 256.
    // The bytes l = 127, h = 3 there and l = 255, h = 1 here both give 511. Bit 0x4000 is then set
    // in either case, so the result is never 0, even for an empty picture.
    const unsigned w = (steuerung == 1 || steuerung == 2) ? h * 128u + l : h * 256u + l;
    return static_cast<std::uint16_t>(w | 0x4000u);
}

namespace {

// A place outside the text gives 0. Callers pass digits: any other character comes out as its code
// minus 48, cut to a byte.
std::uint8_t ziffer(const QByteArray &t, int i)   // character i (1-based) as a digit
{
    if (i < 1 || i > t.size())
        return 0;
    const int c = static_cast<unsigned char>(t[i - 1]) - '0';
    return static_cast<std::uint8_t>(c);
}

// The characters at the given 1-based places; a place beyond the text gives a zero byte.
QByteArray auswahl(const QByteArray &t, std::initializer_list<int> stellen)
{
    QByteArray r;
    for (int i : stellen)
        r.append(i >= 1 && i <= t.size() ? t[i - 1] : '\0');
    return r;
}

} // namespace

// Sends a text as the display value `code`, which is given in the numbering of control type 0 and
// converted here for types 1 and 2. Other control types and unlisted codes send nothing.
void BahnWertSenden(int bahn, std::uint8_t code, const QString &text)
{
    const int v = BahnEinst.Steuerung;
    if (v != 0 && v != 1 && v != 2)
        return;
    const bool morvak = v != 0;
    // One byte per character in this code page, so the 1-based places below match the characters
    // of the text.
    const QByteArray t = cp1252::encode(text);
    auto wert3 = [&](std::uint8_t c0, std::uint8_t c12) {
        // Digits are taken from the left, so numbers need leading zeros: "045" sends 0, 4, 5,
        // whereas "45" would send 4, 5, 0.
        BahnNachrichtSenden5(bahn, 35, morvak ? c12 : c0, ziffer(t, 1), ziffer(t, 2), ziffer(t, 3));
    };
    switch (code) {
    case 225: wert3(225, 161); break;
    case 226: wert3(226, 162); break;
    case 228: wert3(228, 164); break;
    case 229: wert3(229, 165); break;
    case 232: wert3(232, 168); break;
    case 227:
        BahnNachrichtSenden6(bahn, 35, morvak ? 163 : 227, ziffer(t, 1), ziffer(t, 2), ziffer(t, 3), ziffer(t, 4));
        break;
    case 231:
        // The second character is skipped, so "2,5" sends the digits 2 and 5.
        BahnNachrichtSenden4(bahn, 35, morvak ? 167 : 231, ziffer(t, 1), ziffer(t, 3));
        break;
    case 238:   // "dd.mm.yyyy"
        // The places leave out the separators and the first two digits of the year, giving
        // "ddmmyy". Datum chooses the opcode for the control type itself.
        BahnRahmenSenden(bahn, Botschaft::Datum(v, auswahl(t, {1, 2, 4, 5, 9, 10})));
        break;
    case 239:   // "hh:nn:ss"
        // Leaves out the colons, giving "hhnnss".
        BahnRahmenSenden(bahn, Botschaft::Uhrzeit(v, auswahl(t, {1, 2, 4, 5, 7, 8})));
        break;
    default:
        break;
    }
}

// Sends the lane's player name in four messages of six characters each. Nothing is sent for
// control types other than 0 to 2 or when the lane has no player data.
void SpielernameSenden(int bahn)
{
    const int v = BahnEinst.Steuerung;
    if (v != 0 && v != 1 && v != 2)
        return;
    TBahnSpielerDaten sp;
    if (!BahnSpielerDaten(bahn, sp))
        return;
    int ziel = bahn;
    // Control type 1 gets the name at the first lane of the game. If there is no game data or that
    // lane is outside 1 to 16, the name goes to the lane itself.
    if (v == 1) {
        TBahnSpielDaten d;
        if (BahnSpielDaten(bahn, d) && d.ErsteBahn >= 1 && d.ErsteBahn <= 16)
            ziel = d.ErsteBahn;
    }
    // Taken from the lane asked for, not from `ziel`, so the position still tells the players
    // apart when several names go to the same lane.
    const std::uint8_t pos = static_cast<std::uint8_t>(Bahnen[bahn].Spielerindex & 0xFF);
    const std::uint8_t basis = v == 0 ? 234 : 170;
    for (int teil = 0; teil < 4; ++teil) {
        // Part 2 covers bytes 12 to 17 and goes out with opcode 236 or 172. The loop reads bytes 0
        // to 23, so Anzeigename has to hold at least 24.
        const auto *n = reinterpret_cast<const std::uint8_t *>(sp.Anzeigename.data()) + teil * 6;
        BahnNachrichtSenden8(ziel, static_cast<std::uint8_t>(basis + teil), pos, n[0], n[1], n[2], n[3], n[4], n[5]);
    }
}

void BahnVollesBildStellen(int bahn)
{
    // The same bytes as Botschaft::Kegelbild(511): 255 + 1 * 256 has the nine lowest bits set, low
    // byte first.
    BahnNachrichtSenden4(bahn, 13, 176, 255, 1);
}

QString BahnNachrichtBezeichnung(const TBahnNachricht &r, bool vonBahn)
{
    if (r.Laenge == 0)
        return QStringLiteral("leer");
    const int op = r.Daten[0];
    // -1 matches no subcode, so a message of one byte falls through to the general wording.
    const int d1 = r.Laenge > 1 ? r.Daten[1] : -1;
    // The direction has to be known first, because many opcodes mean different things each way: 10
    // is the lane's answer with its game code here and the question for it below.
    if (vonBahn) {
        switch (op) {
        case 1: return QStringLiteral("Wurf");
        case 3: return QStringLiteral("Übernommenes Spiel läuft");
        case 10: return QStringLiteral("Spielkennung der Bahn");
        case 13: return d1 == 218 ? QStringLiteral("Spielvorgabe angefordert") : QStringLiteral("Taste");
        case 14: return QStringLiteral("Version");
        case 34:
            switch (d1) {
            case TasteAuswechslung: return QStringLiteral("Auswechslung");
            case TasteWurfzeit: return QStringLiteral("Wurfzeit");
            case TasteZeitGestoppt: return QStringLiteral("Zeit gestoppt");
            case TasteZeitLaeuft: return QStringLiteral("Zeit läuft");
            case TasteRuecksetzen: return QStringLiteral("Durchgang beendet");
            case TasteProbeEnde: return QStringLiteral("Probe beendet");
            case TasteVerwarnung: return QStringLiteral("Verwarnung");
            case TasteVerwarnungZurueck: return QStringLiteral("Verwarnung zurückgenommen");
            case TasteFehler: return QStringLiteral("Fehlwurf");
            case TasteUngueltig: return QStringLiteral("Wurf ungültig");
            case TasteAbbruch: return QStringLiteral("Probe und Satz abgebrochen");
            case TasteWiederherstellen: return QStringLiteral("Bahn wiederherstellen");
            case TasteWurfZurueck: return QStringLiteral("Wurf wiederherstellen");
            default: return QStringLiteral("Taste");
            }
        case 35: return QStringLiteral("Eingegebener Wert");
        case 36: return QStringLiteral("Frage nach PC-Einheit");
        case 38: return QStringLiteral("Bahn ein");
        case 39: return QStringLiteral("Bahn aus");
        case 41: return QStringLiteral("Spiel zur Übernahme");
        case 42: return QStringLiteral("Status");
        case 45: return QStringLiteral("Zustand angefordert");
        case 74: return QStringLiteral("Druckerfehler");
        case 76: return QStringLiteral("Drucker ein");
        case 77: return QStringLiteral("Drucker aus");
        case 230: return QStringLiteral("Daten des übernommenen Spiels");
        default: return QStringLiteral("unbekannt");
        }
    }
    switch (op) {
    case 2: return QStringLiteral("Zustand Ende");
    case 3: return QStringLiteral("Spielkennung");
    case 4: return QStringLiteral("Spielende");
    case 6: return QStringLiteral("Spielerinfo");
    case 10: return QStringLiteral("Spielkennung anfragen");
    case 12: return QStringLiteral("Spielkennung");
    case 13: return d1 == 176 ? QStringLiteral("Kegelbild stellen") : QStringLiteral("Taste");
    case 14: return QStringLiteral("Version anfragen");
    case 29: return QStringLiteral("Spiel läuft bereits");
    case 30: return QStringLiteral("Spielvorgabe");
    case 33: return QStringLiteral("Kegelbild stellen");
    case 34: return d1 == BefehlAufbau ? QStringLiteral("Spielvorgabe") : QStringLiteral("Spielbefehl");
    case 35: return QStringLiteral("Anzeigewert");
    case 36: return QStringLiteral("PC-Einheit anmelden");
    case 37: return QStringLiteral("PC-Einheit abmelden");
    case 38: return QStringLiteral("Bahn einschalten");
    case 39: return QStringLiteral("Bahn ausschalten");
    case 41: return QStringLiteral("Spiel übernehmen");
    case 42: return QStringLiteral("Status anfragen");
    case 43: return QStringLiteral("Sektion");
    case 44: return QStringLiteral("Spielvorgabe");
    case 65: return QStringLiteral("Kegelbild stellen");
    case 66: return QStringLiteral("Auswechslung");
    case 75: case 76: return QStringLiteral("Bahndrucker ein");
    case 77: return QStringLiteral("Bahndrucker aus");
    case 170: case 171: case 172: case 173: return QStringLiteral("Spielername");
    case 174: case 238: return QStringLiteral("Datum");
    case 175: case 239: return QStringLiteral("Uhrzeit");
    case 211: case 212: return QStringLiteral("Mannschaftsergebnis");
    case 230: return QStringLiteral("Spielernummer");
    // Name parts and team display share these opcodes. A name part always fills eight bytes, while
    // the team display messages have five bytes or one, so the length decides.
    case 234: case 235: case 236: case 237:
        return r.Laenge == 8 ? QStringLiteral("Spielername") : QStringLiteral("Mannschaftsanzeige");
    default:
        // 65 and 66 lie in this range but have their own cases above, which leaves 49 to 64 and 67
        // here.
        if (op >= 49 && op <= 67)
            return QStringLiteral("Zustand");
        return QStringLiteral("unbekannt");
    }
}
