/*
 * Lays out the throw sheets of a lane as printer bytes, in a two-lane and a central form. The
 * outer functions go through abschnitt, which gathers lane, slot, player and printer in a
 * TWurfblattLage, has one section built and hands the bytes to the output. What ties the sections
 * together is Drucker.Zeile, the line the paper stands on: the head sets it to 0, the player
 * section to 1, and later sections feed forwards or backwards from there. It changes while the
 * bytes are built, so a feed that is neither taken back nor counted in Zeile shifts whatever is
 * printed next.
 */
#include "lanes/printers/wurfblatt.h"

#include "foundation/bahnzustand.h"
#include "foundation/cp1252.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/printers/druckersteuerung.h"
#include "lanes/printers/wurfblattdrucker.h"

namespace {

constexpr int ESC = 27, BS = 8, LF = 10, CR = 13, SO = 14, DC4 = 20, BLOCK = 219;

// Writer with the notation of the sheet layouts.
class TSchreiber {
public:
    // Keeps references only, so the layout data and the array must outlive the writer. Sections
    // also append to the same array directly, and the bytes stay in call order.
    TSchreiber(const TWurfblattLage &l, QByteArray &aus) : m_l(l), m_d(l.Drucker), m_a(aus) {}

    TSchreiber &b(std::initializer_list<int> bytes)
    {
        for (int x : bytes)
            m_a.append(static_cast<char>(x & 0xFF));
        return *this;
    }
    TSchreiber &z(char c) { m_a.append(c); return *this; }
    // T writes cp1252 bytes whatever the printer, while U, UW and M convert with the printer
    // record; text that may hold umlauts belongs in those.
    TSchreiber &T(const QString &s) { m_a.append(cp1252::encode(s)); return *this; }
    TSchreiber &T(const QByteArray &s) { m_a.append(s); return *this; }
    TSchreiber &U(const QString &s) { m_a.append(UmlautCodesKopieren(m_d, s)); return *this; }
    TSchreiber &UW(const QString &s, int w) { m_a.append(UmlautCodesAuffuellen(m_d, s, w)); return *this; }
    TSchreiber &PW(const QString &s, int w) { m_a.append(TextAuffuellen(s, w)); return *this; }
    TSchreiber &RW(const QString &s, int w) { m_a.append(TextRechtsbuendig(s, w)); return *this; }
    TSchreiber &NW(int v, int w) { m_a.append(ZahlRechtsbuendig(v, w)); return *this; }
    TSchreiber &M(char marke) { m_a.append(UmlautCode(m_d, marke)); return *this; }
    // An absolute position from the left margin, low byte first: 416 goes out as 160, 1.
    TSchreiber &posWert(int v) { return b({ESC, '$', v & 0xFF, (v >> 8) & 0xFF}); }
    // ESC M in the printer set-up gives 12 characters to the inch and ESC $ counts in 1/60 inch,
    // so a character column is 5 units wide.
    TSchreiber &pos(int spalte) { return posWert(5 * spalte); }
    TSchreiber &vor(int n) { PapierVor(m_d, m_a, n); return *this; }
    TSchreiber &zur(int n) { PapierZurueck(m_d, m_a, n); return *this; }

private:
    const TWurfblattLage &m_l;
    const TDruckerDef &m_d;
    QByteArray &m_a;
};

QString mannschaftsName(const TWettkDef &w, int n)
{
    // Mannschaftsliste turns the team number into an index of Mannschaften. A number outside the
    // list falls back to index 0, and an index outside Mannschaften gives an empty name.
    const int i = w.Mannschaftsliste.valid(n) ? w.Mannschaftsliste[n] : 0;
    return w.Mannschaften.valid(i) ? w.Mannschaften[i].Name : QString();
}

QString datumText(const TWettkDef &w)
{
    const QDate d = delphitime::toDate(w.Datum);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString text(const FixText<4> &t) { return t.text(); }

// The first part has H throws and the second A, so throw H completes Volle and throw H + A
// completes Abräumen.
int teilH(const TWurfblattLage &l) { return l.Wettk.Wurf1; }
int teilA(const TWurfblattLage &l) { return l.Wettk.Wurf2; }
// Both end lanes count: lanes 1 to 4 make 4.
int blockGroesse(const TWurfblattLage &l) { return l.Wettk.LetzteBahn - l.Wettk.ErsteBahn + 1; }

// Two-lane sheet: the paper to the part line of throw t (1 = Volle, 2 = Abräumen).
void zweiBahnenTeilzeile(const TWurfblattLage &l, TSchreiber &s)
{
    quint8 &Z = l.Drucker.Zeile;
    if (l.Zustand.Wurfnummer <= teilH(l)) {
        while (Z > 1) { s.zur(50); --Z; }
    } else {
        while (Z > 2) { s.zur(50); --Z; }
        while (Z < 2) { s.vor(50); ++Z; }
    }
}

// Central sheet: the paper to throw line `ziel`, across the gap between the parts.
void zentralZeile(const TWurfblattLage &l, TSchreiber &s, int ziel)
{
    quint8 &Z = l.Drucker.Zeile;
    const int H = teilH(l);
    if (ziel <= H && H < Z)
        s.zur(50);
    if (Z <= H && H < ziel)
        s.vor(50);
    while (Z > ziel) { s.zur(30); --Z; }
    while (Z < ziel) { s.vor(30); ++Z; }
}

void summenZeile(TSchreiber &s, const char *vorText, int wert) { s.T(QString::fromLatin1(vorText)).NW(wert, 3); }

QString links(const QString &t, int n) { return t.left(n); }

void zentralTeilsummen(const TWurfblattLage &l, TSchreiber &s, int t)
{
    // A part sum is printed 40 below its throw line and the 40 is taken back at once, so Zeile
    // still holds.
    const int H = teilH(l), A = teilA(l), c = l.Zustand.Druckspalte;
    if (t == H)
        s.vor(40).b({CR}).pos(c).T(QStringLiteral("Volle:  ") + links(text(l.Zustand.VolleText), 4)).zur(40);
    if (t == H + A)
        s.vor(40).b({CR}).pos(c).U(QStringLiteral("Abräumen:  ") + links(text(l.Zustand.AbrText), 4)).zur(40);
}

} // namespace

namespace wurfblatt {

TSummen SpielerSummen(const TWettkDef &w, const TSpielerDef &s)
{
    TSummen r;
    const TSpielerDef *p = &s;
    // Adds up the player and those reached through Ersatz. The limit of three ends the walk even
    // if the entries point back at each other: Volle of 80 and 40 gives 120.
    for (int glied = 0; glied < 3 && p; ++glied) {
        const TErgebnisDef &e = p->AktiverBlock();
        r.Volle += e.Volle;
        r.Abr += e.Abr;
        r.Fehler += e.Fehler;
        const int i = w.Spielerliste.valid(p->Ersatz) ? w.Spielerliste[p->Ersatz] : 0;
        p = w.Spieler.valid(i) ? &w.Spieler[i] : nullptr;
    }
    return r;
}

void KopfZweiBahnen(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    // Appends to the same array, so it has to run before the writer puts out the first text.
    StartVorschub(l.Drucker, aus);
    if (l.Wettk.DrKopf) {
        const QString club = l.Wettk.Club, d = datumText(l.Wettk);
        const QString heim = mannschaftsName(l.Wettk, 1), gast = mannschaftsName(l.Wettk, 2);
        // The head is printed twice side by side, the right copy 250 units further on (20 and 270,
        // 166 and 416). SO widens the characters for the current line only, so the line feed ends
        // it.
        s.b({ESC, 'G', SO}).T(QStringLiteral("  ")).UW(club, 20).T(QStringLiteral("     ")).UW(club, 20);
        s.b({LF, LF, CR}).posWert(166).T(d).b({CR}).posWert(416).T(d).b({LF, CR});
        s.posWert(20).UW(heim, 19).T(QStringLiteral(" - ")).UW(gast, 19).b({CR});
        s.posWert(270).UW(heim, 19).T(QStringLiteral(" - ")).UW(gast, 19).b({ESC, 'H'});
    }
    s.b({CR});
    l.Drucker.Zeile = 0;
}

void SpielerZweiBahnen(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    quint8 &Z = l.Drucker.Zeile;
    // Brings the paper from the part lines up to the name area, so that a player of the other
    // column can still be entered there. Right after the head Z is 0 and nothing moves.
    while (Z > 1) { s.zur(50); --Z; }
    if (Z == 1)
        s.zur(145);
    const int c = l.Zustand.Druckspalte;
    const QString name = l.Spieler ? l.Spieler->Name : QString();
    const QString pass = l.Spieler ? l.Spieler->Passnr : QString();
    // Name, slash and pass number take 25 + 1 + 6 = 32 columns, which keeps column c + 34 free for
    // the lane number. Without a player the fields are blank but the paper still moves.
    s.vor(90).b({ESC, 'G'}).pos(c).UW(name, 25).T(QStringLiteral("/")).PW(pass, 6).b({CR});
    s.pos(c + 34).T(QStringLiteral("/Bahn ") + QString::number(l.Bahn)).b({ESC, 'H', LF, LF, CR});
    Z = 1;
}

void WurfZweiBahnen(const TWurfblattLage &l, QByteArray &aus, char wert, char marke)
{
    TSchreiber s(l, aus);
    zweiBahnenTeilzeile(l, s);
    const int t = l.Zustand.Wurfnummer, H = teilH(l), A = teilA(l), c = l.Zustand.Druckspalte;
    s.posWert(5 * l.Zustand.Wurfspalte).z(wert);
    // The backspace returns to the value just printed and the mark lands half a line above it; the
    // two feeds of 25 cancel out, so Zeile needs no change.
    if (marke != 0)
        s.zur(25).b({BS}).M(marke).vor(25);
    if (t == H) {
        s.b({CR}).pos(c + 34);
        if (l.Zustand.Volle < 100)
            s.T(QStringLiteral(" "));
        s.T(text(l.Zustand.VolleText));
    }
    if (t == H + A) {
        s.b({CR}).pos(c + 34);
        if (l.Zustand.Abr < 100)
            s.T(QStringLiteral(" "));
        s.T(text(l.Zustand.AbrText));
    }
    s.b({CR});
}

void ErgebnisZweiBahnen(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    quint8 &Z = l.Drucker.Zeile;
    while (Z < 3) { s.vor(50); ++Z; }
    const int c = l.Zustand.Druckspalte;
    const TSummen sum = l.Spieler ? SpielerSummen(l.Wettk, *l.Spieler) : TSummen{};
    s.pos(c).b({ESC, 'G'}).T(QStringLiteral("Bahnergebnis: ")).T(text(l.Zustand.GesamtText));
    s.T(QStringLiteral("   Total: ")).T(l.Zustand.TotalText.text()).b({LF, CR}).pos(c);
    summenZeile(s, "TotaVolle: ", sum.Volle);
    summenZeile(s, " TotaAbr: ", sum.Abr);
    summenZeile(s, " TotaFehl: ", sum.Fehler);
    s.zur(30).b({ESC, 'H', CR});
}

void MarkeZweiBahnen(const TWurfblattLage &l, QByteArray &aus, int W, char marke)
{
    TSchreiber s(l, aus);
    zweiBahnenTeilzeile(l, s);
    const int t = l.Zustand.Wurfnummer, H = teilH(l), A = teilA(l), c = l.Zustand.Druckspalte;
    int p;
    // One column per throw with a gap after ten and after twenty, counted anew in the second part:
    // W = 12 gives 13, W = 25 gives 27, and W = H + 11 gives 12.
    if (W <= H)
        p = W + (W > 10) + (W > 20);
    else
        p = W - H + (W > H + 10) + (W > H + 20);
    s.pos(c + 2 + p);
    // The block blackens the value already printed, and the mark is then set above it.
    if (marke != 'V')
        s.b({BLOCK});
    s.zur(25).b({BS}).z(marke);
    if (marke != 'V') {
        auto neu = [&](const FixText<4> &summe) {
            // Overprints the old sum with three blocks, steps back over them and writes the new
            // sum half a line higher.
            s.vor(25).b({CR}).pos(c + 34).b({BLOCK, BLOCK, BLOCK, BS, BS, BS}).zur(25).PW(summe.text(), 3);
        };
        auto nachgetragen = [&](int wert, const FixText<4> &summe) {
            s.vor(25).b({CR}).pos(c + 34);
            if (wert < 100)
                s.T(QStringLiteral(" "));
            s.T(summe.text());
        };
        // Four cases: a sum already on the sheet is struck out and replaced, while a mark on the
        // last throw of a part, with Wurfnummer still one short of it, writes the sum for the
        // first time.
        if (t >= H && W < H)
            neu(l.Zustand.VolleText);
        if (t == H - 1 && W == H)
            nachgetragen(l.Zustand.Volle, l.Zustand.VolleText);
        if (t == H + A && W > H)
            neu(l.Zustand.AbrText);
        if (t == H + A - 1 && W == H + A)
            nachgetragen(l.Zustand.Abr, l.Zustand.AbrText);
    }
    s.vor(25).b({CR});
}

void FussZweiBahnen(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    if (l.Wettk.DrFuss) {
        const QString t1 = l.Drucktext1, t2 = l.Drucktext2;
        s.vor(120).posWert(30).U(t1).b({CR}).posWert(275).U(t1).b({LF, CR});
        s.posWert(30).U(t2).b({CR}).posWert(275).U(t2).b({LF, LF, CR});
        // DC4 ends the wide print at once, which is needed here because the right half follows on
        // the same line.
        s.posWert(145).b({SO}).T(QStringLiteral("Brandel International")).b({DC4, CR});
        s.posWert(390).b({SO}).T(QStringLiteral("wuenscht Gut Holz")).b({DC4, LF, CR});
        s.posWert(145).T(QStringLiteral("Brandel International")).b({CR});
        s.posWert(390).T(QStringLiteral("wuenscht Gut Holz"));
    } else {
        // Two feeds instead of one of 240, which would be 288 in emulation 1 and no longer fit the
        // byte of the command.
        s.vor(100).vor(140).b({LF});
    }
    EndVorschub(l.Drucker, aus);
    s.b({CR});
}

void KopfZentral(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    StartVorschub(l.Drucker, aus);
    if (l.Wettk.DrKopf) {
        s.b({ESC, 'G', SO}).T(QStringLiteral("  ")).U(l.Wettk.Club).b({LF}).vor(10).b({CR});
        s.posWert(20).U(mannschaftsName(l.Wettk, 1)).T(QStringLiteral(" - ")).U(mannschaftsName(l.Wettk, 2));
        s.posWert(416).T(datumText(l.Wettk)).b({ESC, 'H'});
    }
    s.b({CR});
    l.Drucker.Zeile = 0;
}

void Ruecklauf(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    quint8 &Z = l.Drucker.Zeile;
    if (Z >= teilH(l))
        s.zur(50);
    while (Z > 1) { s.zur(30); --Z; }
    if (Z == 1)
        s.zur(140);
    // Leaves the same state as the head, so the next SpielerZentral starts without winding back a
    // second time.
    Z = 0;
}

void SpielerZentral(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    quint8 &Z = l.Drucker.Zeile;
    // Takes back 30 a line but not the 50 between the parts; from the lines of the second part
    // Ruecklauf has to run first.
    while (Z > 1) { s.zur(30); --Z; }
    if (Z == 1)
        s.zur(140);
    const int c = l.Zustand.Druckspalte;
    s.vor(40).b({ESC, 'G'}).pos(c).T(QStringLiteral("Bahn ") + QString::number(l.Bahn)).b({LF});
    s.pos(c).UW(l.Spieler ? l.Spieler->Name : QString(), 15).b({LF});
    s.pos(c).UW(l.Spieler ? l.Spieler->Vorname : QString(), 15).b({ESC, 'H'}).vor(40).b({CR});
    Z = 1;
}

void WurfZentral(const TWurfblattLage &l, QByteArray &aus, char wert, char marke)
{
    TSchreiber s(l, aus);
    TBahnZustand &b = l.Zustand;
    const int t = b.Wurfnummer;
    zentralZeile(l, s, t);
    s.pos(b.Druckspalte);
    // With up to four lanes the column has room for one more character, the mark.
    const bool klein = blockGroesse(l) <= 4;
    // Decides between a full line and a correction: a throw whose line is already on paper is not
    // written again but struck out and amended.
    const bool gedruckt = b.WurfGedruckt.valid(t) && b.WurfGedruckt[t];
    if (!gedruckt) {
        s.RW(text(b.Wurfnummertext), 2).T(QStringLiteral(" ")).z(wert).T(QStringLiteral(" "));
        s.T(text(b.GesamtText)).T(QStringLiteral(" ")).RW(text(b.FehlerText), 2);
        if (klein) {
            // The flag wins over the mark and is used up by this one line.
            if (b.KeinNeuerWurf) {
                s.z('D');
                b.KeinNeuerWurf = false;
            } else if (marke != 0) {
                s.M(marke);
            } else {
                s.z(' ');
            }
        }
        // Must follow the text directly: the graphic is printed wherever the writer left the head.
        KegelbildGrafik(aus, b.Kegelbild);
        zentralTeilsummen(l, s, t);
    } else {
        // Three blanks skip the throw number and its gap. The block then covers the old value and
        // the new one falls into the blank column behind it.
        s.PW(QStringLiteral("   "), 3);
        if (wert == ' ')
            s.z(' ');
        else
            s.b({BLOCK});
        s.z(wert);
        if (klein)
            s.PW(QStringLiteral("      "), 6).z('K');
        if (b.SatzBeendet)
            s.vor(40).b({CR}).pos(b.Druckspalte).U(QStringLiteral("Abräumen:  ") + links(text(b.AbrText), 4)).zur(40);
    }
    s.b({CR});
    // Set after either branch, so the next print of this throw becomes a correction.
    if (b.WurfGedruckt.valid(t))
        b.WurfGedruckt[t] = true;
}

void ErgebnisZentral(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    quint8 &Z = l.Drucker.Zeile;
    const int H = teilH(l), A = teilA(l), c = l.Zustand.Druckspalte;
    // Crosses the gap between the parts if the paper is still in the first one, then goes on to
    // the last throw line. With H = A = 15 and Z = 10 that is 50 + 20 * 30 = 650.
    if (Z <= H)
        s.vor(50);
    while (Z < H + A) { s.vor(30); ++Z; }
    const TSummen sum = l.Spieler ? SpielerSummen(l.Wettk, *l.Spieler) : TSummen{};
    s.vor(80).pos(c).b({ESC, 'G'}).T(QStringLiteral("Ergebnis:  ") + links(text(l.Zustand.GesamtText), 4)).vor(30);
    s.pos(c).T(QStringLiteral("Total:    ") + links(l.Zustand.TotalText.text(), 5)).vor(30).pos(c);
    summenZeile(s, "TotaVolle: ", sum.Volle);
    s.vor(30).pos(c);
    summenZeile(s, "TotaAbr:   ", sum.Abr);
    s.vor(30).pos(c);
    summenZeile(s, "TotaFehl:  ", sum.Fehler);
    // Undoes 80 and four times 30, so the paper is back on line H + A, as Zeile says, and another
    // lane's result can be printed level with this one.
    s.zur(200).b({ESC, 'H', CR});
}

void MarkeZentral(const TWurfblattLage &l, QByteArray &aus, int W, char wert, char marke)
{
    TSchreiber s(l, aus);
    const TBahnZustand &b = l.Zustand;
    // Goes to the line of the marked throw, not the current one; Zeile follows, so the next throw
    // finds its own line again.
    zentralZeile(l, s, W);
    s.pos(b.Druckspalte);
    if (!(b.WurfGedruckt.valid(W) && b.WurfGedruckt[W])) {
        s.RW(QString::number(W), 2).T(QStringLiteral(" ")).z(wert).T(QStringLiteral(" "));
        s.T(text(b.GesamtText)).T(QStringLiteral(" ")).RW(text(b.FehlerText), 2).M(marke);
        zentralTeilsummen(l, s, b.Wurfnummer);
    } else {
        // Same columns as the correction in WurfZentral: skip the number, cover the old value, put
        // the new one behind it.
        s.PW(QStringLiteral("   "), 3);
        if (wert == ' ')
            s.z(' ');
        else
            s.b({BLOCK});
        s.z(wert);
        if (blockGroesse(l) <= 4)
            s.PW(QStringLiteral("      "), 6).M(marke);
    }
    s.b({CR});
}

void FussZentral(const TWurfblattLage &l, QByteArray &aus)
{
    TSchreiber s(l, aus);
    if (l.Wettk.DrFuss) {
        s.vor(100).vor(140).posWert(20).U(l.Drucktext1).T(QStringLiteral(" ")).U(l.Drucktext2).b({LF, SO});
        s.T(QStringLiteral("  Brandel International wuenscht Gut Holz"));
    } else {
        // Split for the same reason as in the two-lane foot: 270 in one feed would not fit the
        // command's byte.
        s.vor(120).vor(150);
    }
    EndVorschub(l.Drucker, aus);
    s.b({CR});
}

} // namespace wurfblatt

namespace {

// Builds a section for the lane's printer and hands it to the output.
template <typename F>
void abschnitt(int bahn, F &&bauen)
{
    // The checks down to the slot number run before the arrays are indexed; if one fails, nothing
    // is printed and no record changes.
    if (bahn < 1 || bahn > 16 || !BahndruckerEin[bahn])
        return;
    const int p = BahnDrucker[bahn];
    if (p < 1 || p > 4)
        return;
    TBahnZustand &z = Bahnen[bahn];
    if (z.Wettk < 1 || z.Wettk > 6)
        return;
    TWettkDef &w = WettkDaten(z.Wettk);
    const int i = w.Spielerliste.valid(z.Spieler) ? w.Spielerliste[z.Spieler] : 0;
    // May be null when the lane has no valid player; the builders test for it and print blanks or
    // zero sums.
    const TSpielerDef *sp = w.Spieler.valid(i) ? &w.Spieler[i] : nullptr;
    // Refers to the live lane and printer records, so changes to Zeile or WurfGedruckt made by a
    // builder last beyond the call.
    TWurfblattLage l{bahn, z, w, sp, DruckerDaten[p], Drucktext1, Drucktext2};
    QByteArray aus;
    bauen(l, aus);
    // The section is handed over as one piece before output for the lane is triggered.
    WurfblattAbschnittAnhaengen(bahn, aus);
    WurfblattAusgeben(bahn);
}

} // namespace

// abschnitt runs the builder before it returns, so the small functions from here on need to keep
// nothing alive.
void WurfblattKopfZweiBahnen(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::KopfZweiBahnen(l, a); }); }
void WurfblattSpielerZweiBahnen(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::SpielerZweiBahnen(l, a); }); }
void WurfblattWurfZweiBahnen(int bahn, char wert, char marke)
{
    abschnitt(bahn, [=](auto &l, auto &a) { wurfblatt::WurfZweiBahnen(l, a, wert, marke); });
}
void WurfblattErgebnisZweiBahnen(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::ErgebnisZweiBahnen(l, a); }); }
void WurfblattMarkeZweiBahnen(int bahn, int wurf, char marke)
{
    abschnitt(bahn, [=](auto &l, auto &a) { wurfblatt::MarkeZweiBahnen(l, a, wurf, marke); });
}
void WurfblattFussZweiBahnen(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::FussZweiBahnen(l, a); }); }
void WurfblattKopfZentral(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::KopfZentral(l, a); }); }
void WurfblattSpielerZentral(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::SpielerZentral(l, a); }); }
void WurfblattWurfZentral(int bahn, char wert, char marke)
{
    abschnitt(bahn, [=](auto &l, auto &a) { wurfblatt::WurfZentral(l, a, wert, marke); });
}
void WurfblattErgebnisZentral(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::ErgebnisZentral(l, a); }); }
void WurfblattMarkeZentral(int bahn, int wurf, char wert, char marke)
{
    abschnitt(bahn, [=](auto &l, auto &a) { wurfblatt::MarkeZentral(l, a, wurf, wert, marke); });
}
void WurfblattFussZentral(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::FussZentral(l, a); }); }
// Feeds paper without printing text, but takes the same way so that Zeile is kept in the printer
// record.
void WurfblattRuecklauf(int bahn) { abschnitt(bahn, [](auto &l, auto &a) { wurfblatt::Ruecklauf(l, a); }); }
