/*
 * Carries out the corrections and lane actions behind the correction window, on one lane given by
 * number. Slot, player and set are looked up afresh from the shared lane state, so an object holds
 * nothing but the lane number. A throw correction compares the typed string with the stored one,
 * carries the difference in pins and faults through the set, block, lane and team counters, then
 * refreshes the views and finally sends the new totals to a lane that is switched on. The other
 * actions change the lane state or call the routine of the game kind and send a matching command.
 */
#include "lanes/panels/korrekturlogik.h"

#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/panels/bahnenlogik.h"
#include "lanes/panels/fenstermotor.h"

#include <cmath>

namespace {

int holz(QChar c)
{
    return c.isDigit() ? c.digitValue() : 0;   // "k" counts 0 pins
}

template <typename T>
void zahlText(T &text, int wert, int breite, bool links = false)
{
    text.setText(QString::fromLatin1(links ? ZahlLinksbuendig(wert, breite) : ZahlRechtsbuendig(wert, breite)));
}

// Adds to a counter without running below zero.
template <typename N>
void addieren(N &zahl, int d)
{
    // Computed as int, so that a small or unsigned counter type cannot wrap before the limit is
    // applied: 2 with d -5 gives 0.
    const int v = static_cast<int>(zahl) + d;
    zahl = static_cast<N>(v < 0 ? 0 : v);
}

// A counter and its right-aligned text.
template <typename N, typename T>
void zaehlen(N &zahl, T &text, int d, int breite)
{
    // Number and text are changed together, as the displays and messages use both forms.
    addieren(zahl, d);
    zahlText(text, zahl, breite);
}

// The typed character at position i when it changes the throw there (a blank or an unchanged
// character does not); anything but a digit counts as "0".
bool geaendert(const QString &neu, const QString &alt, int i, QChar &c)
{
    // c is handed back already normalised. The comparison is repeated after that, so an "a" typed
    // over a stored "0" is no change. With "7k0" stored and "8kx" typed, only position 0 is
    // reported. i must lie within neu.
    c = neu[i];
    if (c == QLatin1Char(' ') || (i < alt.size() && alt[i] == c))
        return false;
    if (!c.isDigit())
        c = QLatin1Char('0');
    return !(i < alt.size() && alt[i] == c);
}

void zeichenSetzen(FixText<11> &zeile, int pos, QChar c)
{
    // A row shorter than pos is filled up with blanks first, because writing past the end of the
    // string is not allowed. Callers pass i % 10, so pos is 0 to 9.
    QString t = zeile.text();
    if (t.size() <= pos)
        t = t.leftJustified(pos + 1, QLatin1Char(' '));
    t[pos] = c;
    zeile.setText(t);
}

} // namespace

// Describes where one half of the set lies. For the second half with Wurf1 15 both bases are 15,
// so its first throw has position 16.
struct TKorrekturLogik::TTeil {
    int haelfte;              // 1 or 2
    int basis;                // throw position before the first throw of the part
    int blattBasis;           // sheet position before it (the sheet counts throws of the set)
    int zeilenLaenge;         // throws shown in the lane rows
};

TKorrekturLogik::TKorrekturLogik(int bahn) : m_bahn(bahn) {}

TWettkDef *TKorrekturLogik::Slot() const
{
    return BahnSlot(m_bahn);
}

TSpielerDef *TKorrekturLogik::Spieler() const
{
    TWettkDef *w = Slot();
    // The lane number is tested before it is used as an index; a lane without a player gives 0 and
    // ends in a null pointer.
    const int s = m_bahn >= 1 && m_bahn <= BahnenMax ? Bahnen[m_bahn].Spieler : 0;
    if (!w || s < 1 || s > MaxStarter)
        return nullptr;
    return &w->Spieler[s];
}

// Precondition of the correction routines, which dereference slot, player and active set without
// further checks.
bool TKorrekturLogik::Gueltig() const
{
    TSpielerDef *sp = Spieler();
    return sp && sp->AktiverSatz();
}

int TKorrekturLogik::KorrekturCode(int steuerung)
{
    return steuerung == 1 || steuerung == 2 ? 169 : 233;
}

// Faults to be shown on the lane. With WurffehlerBahnw set they include those of the players this
// one replaced, followed through Ersetzt for at most two steps; the limit also ends the walk if
// the entries point at each other.
int TKorrekturLogik::Fehlerzahl() const
{
    const TBahnZustand &b = Bahnen[m_bahn];
    TSpielerDef *sp = Spieler();
    if (!WurffehlerBahnw || !sp)
        return b.Fehler;
    TWettkDef *w = Slot();
    int f = sp->AktiverBlock().Fehler;
    int ersetzt = sp->Ersetzt;
    for (int k = 0; k < 2 && ersetzt >= 1 && ersetzt <= MaxStarter; ++k) {
        const TSpielerDef &e = w->Spieler[ersetzt];
        f += e.AktiverBlock().Fehler;
        ersetzt = e.Ersetzt;
    }
    return f;
}

void TKorrekturLogik::wertSenden(int code, int wert, int breite)
{
    // A negative remainder, possible when more throws are recorded than planned, goes out as 0.
    BahnWertSenden(m_bahn, static_cast<std::uint8_t>(code), ZahlMitNullen(wert < 0 ? 0 : wert, breite));
}

void TKorrekturLogik::korrekturSenden(int code, int position, int alt, int neu)
{
    // For a lane that is switched off the message is dropped while the callers still correct the
    // stored state.
    if (Bahnen[m_bahn].Ein)
        BahnNachrichtSenden5(m_bahn, 35, static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(position),
                             static_cast<std::uint8_t>(alt), static_cast<std::uint8_t>(neu));
}

// Counts a new throw. n belongs to the caller and is kept equal to the lane's Wurfnummer, so the
// second half and the closing messages go on from the right number. The old value is sent as 0,
// there being no earlier throw.
void TKorrekturLogik::wurfAnhaengen(int code, int &n, int holz)
{
    ++n;
    korrekturSenden(code, n, 0, holz);
    TBahnZustand &b = Bahnen[m_bahn];
    b.Wurfnummer = static_cast<std::uint8_t>(n);
    zahlText(b.Wurfnummertext, n, 3);
}

// Applies the typed string of one half, throw by throw. The changed string is stored within the
// loop, so several throws can be added in a row. n and f are carried along for the caller's final
// messages.
void TKorrekturLogik::teilKorrigieren(const TTeil &t, const QString &neu, int &n, int &f)
{
    TBahnZustand &b = Bahnen[m_bahn];
    TWettkDef &w = *Slot();
    TSpielerDef &sp = *Spieler();
    TErgebnisDef &erg = sp.AktiverBlock();
    TSatzDef &satz = *sp.AktiverSatz();
    FixText<51> &wuerfe = t.haelfte == 1 ? b.VolleWuerfe : b.AbrWuerfe;
    const int code = KorrekturCode(BahnEinst.Steuerung);
    const int slot = b.Wettk;

    for (int i = 0; i < neu.size() && i < 50; ++i) {
        QString alt = wuerfe.text();
        QChar c;
        // Example: with "75" stored and "759 3" typed, the 9 is added as the third throw, the
        // blank is skipped, and the 3 is ignored because its place would leave a gap.
        if (!geaendert(neu, alt, i, c))
            continue;
        const int pos = t.basis + i + 1;   // throw position in the set record
        int d = 0;
        int fehlerAenderung = 0;
        bool hinzu = false;
        if (i < alt.size()) {
            const QChar o = alt[i];
            // Everything below works with differences. A 5 corrected to 9 gives d 4, which is
            // added to the totals; 9 to 5 gives -4.
            d = holz(c) - holz(o);
            if (o != QLatin1Char('k'))
                korrekturSenden(code, pos, holz(o), holz(c));
            // The pin count is added to 0x6000, so 7 pins are stored as 0x6007. A result of 0 gets
            // status 0x50 further down, the others 0x10.
            satz.Wuerfe.Wurfbild[pos] = static_cast<quint16>(0x6000 + holz(c));
            satz.Wuerfe.Wurfstatus[pos] = 0x10;
            // geaendert rules out "0" to "0", so at most one of these two tests applies: "0" to
            // "4" removes a fault, "4" to "0" adds one.
            if (o == QLatin1Char('0'))
                fehlerAenderung = -1;
            if (c == QLatin1Char('0')) {
                fehlerAenderung = 1;
                satz.Wuerfe.Wurfstatus[pos] = 0x50;
            }
            alt[i] = c;
        } else if (i == alt.size()) {
            // Only the throw right after the last one can be added.
            hinzu = true;
            d = holz(c);
            wurfAnhaengen(code, n, d);
            addieren(erg.Wurf, 1);
            zahlText(erg.WurfText, erg.Wurf, 3, true);
            addieren(satz.Wurf, 1);
            zahlText(satz.WurfText, satz.Wurf, 3, true);
            alt += c;
            satz.Wuerfe.Wurfbild[pos] = static_cast<quint16>(0x6000 + d);
            satz.Wuerfe.Wurfstatus[pos] = 0x10;
            if (d == 0) {
                fehlerAenderung = 1;
                satz.Wuerfe.Wurfstatus[pos] = 0x50;
            }
        } else {
            continue;
        }
        wuerfe.setText(alt);
        if (fehlerAenderung != 0) {
            f += fehlerAenderung;
            zaehlen(b.Fehler, b.FehlerText, fehlerAenderung, 3);
            zaehlen(erg.Fehler, erg.FehlerText, fehlerAenderung, 3);
            zaehlen(satz.Fehler, satz.FehlerText, fehlerAenderung, 3);
        }
        // Block, set and lane keep sums of their own. They get the same difference, first in the
        // total and then in the half concerned; leaving one out would make the displays disagree.
        zaehlen(erg.Total, erg.TotalText, d, 4);
        zaehlen(satz.Total, satz.TotalText, d, 3);
        zaehlen(b.Gesamt, b.GesamtText, d, 3);
        zaehlen(b.Total, b.TotalText, d, 4);
        if (t.haelfte == 1) {
            zaehlen(erg.Volle, erg.VolleText, d, 3);
            zaehlen(satz.Volle, satz.VolleText, d, 3);
            zaehlen(b.Volle, b.VolleText, d, 3);
        } else {
            zaehlen(erg.Abr, erg.AbrText, d, 3);
            zaehlen(satz.Abr, satz.AbrText, d, 3);
            zaehlen(b.Abr, b.AbrText, d, 3);
        }
        BahnfensterMotor->SummeWurf(slot, b.Spieler, t.haelfte, hinzu, d, fehlerAenderung);
        if (w.DrWurfblatt && BahndruckerEin[m_bahn])
            BahnfensterMotor->WurfblattMarke(m_bahn, t.blattBasis + i + 1, static_cast<char>(c.toLatin1()));
        // The rows hold ten throws and count from 1: i 12 is row 2, place 2. Throws beyond
        // zeilenLaenge count in the sums but have no place in the rows.
        if (i < t.zeilenLaenge) {
            const int zeile = i / 10 + 1;
            const QChar gezeigt = c == QLatin1Char('0') ? QLatin1Char('x') : c;
            if (t.haelfte == 1) {
                zeichenSetzen(b.VolleZeilen[zeile], i % 10, gezeigt);
                TZeilensumme &s = b.Zeilensummen[zeile];
                addieren(s.Summe, d);
                s.Text.setText(ZahlMitNullen(s.Summe, 2));
            } else {
                zeichenSetzen(b.AbrZeilen[zeile], i % 10, gezeigt);
            }
        }
        if (WurfSichern)
            BahnfensterMotor->WurflisteSpeichern(m_bahn, b.Wurfnummer, satz.Wuerfe.Wurfstatus[pos],
                                                  satz.Wuerfe.Wurfbild[pos]);
    }
}

void TKorrekturLogik::WuerfeKorrigieren(const QString &volle, const QString &abr, bool mitAbr)
{
    if (!Gueltig())
        return;
    TBahnZustand &b = Bahnen[m_bahn];
    TWettkDef &w = *Slot();
    int n = b.Wurfnummer;
    // Read before the corrections. teilKorrigieren adds its changes both to f and to the stored
    // counters, so reading it later and adding again would count them twice.
    int f = Fehlerzahl();
    // The first half goes first because both share n: a throw added there moves the number from
    // which the second half continues.
    teilKorrigieren(TTeil{1, 0, 0, 30}, volle, n, f);
    if (mitAbr)
        teilKorrigieren(TTeil{2, w.Wurf1, w.Wurf1, 25}, abr, n, f);

    // The views are refreshed even for a lane that is switched off; just the messages below depend
    // on Ein.
    b.Aktualisieren = true;
    BahnAnsichten([&](IBahnAnsicht &a) { a.BahnAktualisieren(m_bahn); });
    if (!b.Ein)
        return;
    // Throws left in the set: 15 + 15 with n 7 gives 23. Code 228 carries those left in the
    // current half, here 15 - 7 = 8; from n 15 on the second half counts, giving 30 - 15 = 15.
    wertSenden(232, w.Wurf1 + w.Wurf2 - n, 3);
    if (BahnEinst.Steuerung == 0) {
        wertSenden(228, (n < w.Wurf1 ? w.Wurf1 : w.Wurf1 + w.Wurf2) - n, 3);
        // The first half is exactly full, so the lane is told the throw type of the second.
        if (!BahnEinst.classic(m_bahn) && b.Wurfnummer == w.Wurf1)
            if (IBahnSpiel *s = BahnSpielVonArt(static_cast<int>(w.Art)))
                s->TrainingswurfartSenden(m_bahn, w.Wurfwahl2);
    }
    wertSenden(225, n, 3);
    wertSenden(226, b.Gesamt, 3);
    wertSenden(227, b.Total, 4);
    wertSenden(229, f, 3);
}

// Uses the same command as setting the time, with 255 in both value bytes to ask for it.
void TKorrekturLogik::WurfzeitAnfordern()
{
    BahnNachrichtSenden4(m_bahn, 34, 72, 255, 255);
}

// Returns true when a new time was sent and stored. Empty, non-numeric, out-of-range and unchanged
// input give false and leave the lane as it is.
bool TKorrekturLogik::WurfzeitUebernehmen(const QString &eingabe)
{
    QString t = eingabe.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return false;
    bool ok = false;
    const double minuten = t.toDouble(&ok);
    // The upper limit is the largest number of tenths that fits two bytes, 65535.
    if (!ok || minuten < 0 || minuten > 6553.5)
        return false;
    // Tenths, cut off; the small offset keeps 0.3 from becoming 2 tenths.
    const int zehntel = static_cast<int>(std::floor(minuten * 10.0 + 1e-6));
    TBahnZustand &b = Bahnen[m_bahn];
    if (zehntel == b.Wurfzeit)
        return false;
    // High byte first: 30.0 minutes are 300 tenths and go out as 1 and 44.
    BahnNachrichtSenden4(m_bahn, 34, 72, static_cast<std::uint8_t>(zehntel / 256), static_cast<std::uint8_t>(zehntel % 256));
    b.Wurfzeit = zehntel;
    b.Wurfmarke100 = true;
    return true;
}

namespace {
// Null when the lane has no slot or its kind has no routine; callers test for that.
IBahnSpiel *spielDerBahn(int bahn)
{
    TWettkDef *w = BahnSlot(bahn);
    return w ? BahnSpielVonArt(static_cast<int>(w->Art)) : nullptr;
}
} // namespace

void TKorrekturLogik::WurfNicht()
{
    // For Steuerung 0 and 2 the throw is also taken back in the program's own records; otherwise
    // just the command goes out.
    const int v = BahnEinst.Steuerung;
    if (v == 0 || v == 2)
        if (IBahnSpiel *s = spielDerBahn(m_bahn))
            s->WurfLoeschen(m_bahn);
    if (Bahnen[m_bahn].Ein)
        BahnNachrichtSenden2(m_bahn, 34, 114);
}

void TKorrekturLogik::WurfNull()
{
    const int v = BahnEinst.Steuerung;
    if (v == 0 || v == 2) {
        // The value that teilKorrigieren gives a throw of 0 as its status.
        Bahnen[m_bahn].Wurfflags = 0x50;
        if (IBahnSpiel *s = spielDerBahn(m_bahn))
            s->WurfAlsFehler(m_bahn, 0);
    }
    if (Bahnen[m_bahn].Ein)
        BahnNachrichtSenden2(m_bahn, 34, 113);
}

// Unlike the two throw actions above, the game routine is called for whatever Steuerung is set.
void TKorrekturLogik::Verwarnung()
{
    Bahnen[m_bahn].Wurfflags = 0x90;
    if (IBahnSpiel *s = spielDerBahn(m_bahn))
        s->VerwarnungSpieler(m_bahn, true);
    if (Bahnen[m_bahn].Ein)
        BahnNachrichtSenden2(m_bahn, 34, 101);
}

void TKorrekturLogik::VerwarnungLoeschen()
{
    if (IBahnSpiel *s = spielDerBahn(m_bahn))
        s->VerwarnungZuruecknehmen(m_bahn);
    if (Bahnen[m_bahn].Ein)
        BahnNachrichtSenden2(m_bahn, 34, 102);
}

void TKorrekturLogik::BahnStop()
{
    TBahnZustand &b = Bahnen[m_bahn];
    // The command is picked from the state before the flip: 109 lets a stopped lane continue, 110
    // stops a running one. Flipping first would send the opposite.
    if (b.Ein)
        BahnNachrichtSenden2(m_bahn, 34, b.Gestoppt ? 109 : 110);
    b.Gestoppt = !b.Gestoppt;
}

void TKorrekturLogik::DurchgangAbbrechen()
{
    TBahnZustand &b = Bahnen[m_bahn];
    // The Probe ends in either case. For Steuerung 1 and 2 a lane that is switched on gets the
    // command while SatzLaeuft is left as it is; if it is off, the flag is cleared here.
    b.Probe = false;
    const int v = BahnEinst.Steuerung;
    if (v == 0) {
        b.SatzLaeuft = false;
        if (b.Ein)
            BahnNachrichtSenden2(m_bahn, 34, 89);
    } else if (v == 1 || v == 2) {
        if (b.Ein)
            BahnNachrichtSenden2(m_bahn, 34, 89);
        else
            b.SatzLaeuft = false;
    }
}

// Starts or stops the time on the lanes of the slot, limited to valid lane numbers. Lanes with
// Zustand 0 or 1 are passed over, and a lane that is switched off still gets its flag.
void TKorrekturLogik::ZeitStartStop(bool start)
{
    TWettkDef *w = Slot();
    if (!w)
        return;
    const int v = BahnEinst.Steuerung;
    const std::uint8_t code = v == 0 ? (start ? 86 : 84) : (start ? 87 : 88);
    for (int n = std::max(1, int(w->ErsteBahn)); n <= std::min(BahnenMax, int(w->LetzteBahn)); ++n) {
        TBahnZustand &b = Bahnen[n];
        if (b.Zustand <= 1)
            continue;
        b.ZeitGestoppt = !start;
        if (b.Ein && v <= 2)
            BahnNachrichtSenden2(n, 34, code);
    }
}

bool TKorrekturLogik::SuddenVictory() const
{
    const TWettkDef *w = Slot();
    const TSpielerDef *sp = Spieler();
    return w && sp && (w->SatzpunkteOption3 || sp->SuddenVictorySatz || sp->SuddenVictoryTotal);
}

// Counterpart of WuerfeKorrigieren for a Sudden Victory, which has one row of throws and its own
// record of them.
void TKorrekturLogik::SuddenVictoryKorrigieren(const QString &volle)
{
    if (!Gueltig() || !SuddenVictory())
        return;
    TBahnZustand &b = Bahnen[m_bahn];
    TWettkDef &w = *Slot();
    TSpielerDef &sp = *Spieler();
    const bool mannschaft = w.SatzpunkteOption3 != 0;
    // Place of the lane within the slot, from 1: lane 5 in a slot starting at lane 3 is 3. Place
    // and TafelIndex are checked before they index Bahntafeln.
    const int position = m_bahn - w.ErsteBahn + 1;
    if (mannschaft && (position < 1 || position > MaxSlotBahnen || w.TafelIndex < 1 || w.TafelIndex > 10))
        return;
    // A reference, so that the changes reach the stored record: the team's table for the lane,
    // otherwise the player's active set.
    TSuddenVictoryDef &sv = mannschaft ? w.Bahntafeln[position][w.TafelIndex] : sp.AktiverSatz()->Wuerfe.SuddenVictory;
    const int code = KorrekturCode(BahnEinst.Steuerung);
    int n = b.Wurfnummer;
    int total = b.Total;
    int f = Fehlerzahl();
    for (int i = 0; i < volle.size() && i < 50; ++i) {
        QString alt = b.VolleWuerfe.text();
        QChar c;
        if (!geaendert(volle, alt, i, c))
            continue;
        int d = 0, fehler = 0;
        if (i < alt.size()) {
            const QChar o = alt[i];
            d = holz(c) - holz(o);
            if (o != QLatin1Char('k'))
                korrekturSenden(code, i + 1, holz(o), holz(c));
            // "5" to "0" gives 1, "0" to "5" gives -1, "4" to "6" gives 0.
            fehler = (c == QLatin1Char('0') ? 1 : 0) - (o == QLatin1Char('0') ? 1 : 0);
            alt[i] = c;
        } else if (i == alt.size()) {
            d = holz(c);
            wurfAnhaengen(code, n, d);
            addieren(sv.Wurf, 1);
            zahlText(sv.WurfText, sv.Wurf, 3, true);
            fehler = d == 0 ? 1 : 0;
            alt += c;
        } else {
            continue;
        }
        b.VolleWuerfe.setText(alt);
        sv.Wurfbild[i + 1] = static_cast<quint16>(0x6000 + holz(c));
        sv.Wurfstatus[i + 1] = c == QLatin1Char('0') ? 0x50 : 0x10;
        f += fehler;
        zaehlen(sv.Fehler, sv.FehlerText, fehler, 3);
        zaehlen(sv.Total, sv.TotalText, d, 4);
        zaehlen(b.Gesamt, b.GesamtText, d, 3);
        // Kept apart from b.Total, which stays unchanged in the team case, while the lane is still
        // sent the corrected sum at the end.
        total = std::max(0, total + d);
        if (!mannschaft)
            zaehlen(b.Total, b.TotalText, d, 4);
        if (w.DrWurfblatt && BahndruckerEin[m_bahn])
            BahnfensterMotor->WurfblattMarke(m_bahn, i + 1, static_cast<char>(c.toLatin1()));
        if (i < 30) {
            const int zeile = i / 10 + 1;
            zeichenSetzen(b.VolleZeilen[zeile], i % 10, c == QLatin1Char('0') ? QLatin1Char('x') : c);
            TZeilensumme &s = b.Zeilensummen[zeile];
            addieren(s.Summe, d);
            s.Text.setText(ZahlMitNullen(s.Summe, 2));
        }
        // Sent after the counters of this throw are updated, since the set points of the pair
        // depend on its result.
        BahnfensterMotor->SatzpunkteBahnpaarSenden(m_bahn);
    }
    b.Aktualisieren = true;
    BahnAnsichten([&](IBahnAnsicht &a) { a.BahnAktualisieren(m_bahn); });
    if (!b.Ein)
        return;
    // The planned number of throws depends on the kind: Zusatzwert1 for the team, Zusatzwert3 for
    // a set, Zusatzwert2 for the total. With no second half, codes 232 and 228 carry the same
    // remainder.
    int wuerfe = w.Zusatzwert1;
    if (!mannschaft)
        wuerfe = sp.SuddenVictorySatz ? w.Zusatzwert3 : w.Zusatzwert2;
    wertSenden(232, wuerfe - n, 3);
    if (BahnEinst.Steuerung == 0)
        wertSenden(228, wuerfe - n, 3);
    wertSenden(225, n, 3);
    wertSenden(226, b.Gesamt, 3);
    wertSenden(227, total, 4);
    wertSenden(229, f, 3);
}
