/*
 * Carries out one command line of the display: the line is split at "|", the first field picks the
 * handler, and the handler changes the shared state z or calls the actions a. A handler reports
 * failure in two ways, by setting m_ignoriert when a block, index or keyword does not fit, or by
 * throwing Abbruch when a required value cannot be read; Ausfuehren turns both into false. Code 2
 * empties a block, so the player and team records of codes 4 to 7 have to follow it.
 */
#include "display_program/befehle.h"

#include "foundation/records_anzeige.h"

#include "display_program/anzeigetexte.h"
#include "foundation/helpers.h"

namespace {

// A number narrowed to an unsigned 8-bit field; values outside 0..255 count as 0.
quint8 alsByte(int v)
{
    return v >= 0 && v <= 255 ? static_cast<quint8>(v) : 0;
}

// The 16-bit counterpart: -1 and 65536 both become 0 instead of wrapping round.
quint16 alsWort(int v)
{
    return v >= 0 && v <= 65535 ? static_cast<quint16>(v) : 0;
}

} // namespace

TAnzeigeZustand::TAnzeigeZustand()
{
    // Fresh records hold empty strings; the reset puts in the "0" and "0000" texts, so a block
    // starts with the same contents that code 2 leaves behind.
    for (TAnzeigeDaten &b : Bloecke)
        AnzeigeDatenZuruecksetzen(b);
}

// Only the flags change; titles, players and teams stay stored.
void TAnzeigeZustand::beideInaktiv()
{
    for (TAnzeigeDaten &b : Bloecke) {
        b.Aktiv = false;
        b.Gezeigt = false;
    }
}

// The array has a fixed size, so handlers may index up to f[20] without checking how many fields a
// line had.
std::array<QString, 21> BefehlsfelderTeilen(const QString &zeile)
{
    std::array<QString, 21> f;
    TextTeilen(zeile, QLatin1Char('|'), f.data(), static_cast<int>(f.size()));
    return f;
}

TBefehlsausfuehrung::TBefehlsausfuehrung(TAnzeigeZustand &zustand, TAnzeigeAktionen &aktionen)
    : z(zustand), a(aktionen)
{
}

// Makes a points field mandatory: an empty or unreadable one ends the whole command through
// Abbruch.
float TBefehlsausfuehrung::punkte(const QString &t) const
{
    const auto p = PunkteLesen(t);
    if (!p)
        throw Abbruch{};
    return *p;
}

// An empty or unreadable field selects block 1. AktBlock moves only for 1 or 2; a 0 is accepted
// just where nullErlaubt is set, and then leaves AktBlock as it was.
bool TBefehlsausfuehrung::blockWaehlen(const QString &feld, bool nullErlaubt, int &nr)
{
    nr = ZahlOderVorgabe(feld, 1);
    if (nr == 1 || nr == 2) {
        z.AktBlock = nr;
        return true;
    }
    return nullErlaubt && nr == 0;
}

TAnzeigeDaten *TBefehlsausfuehrung::datensatzBlock(const std::array<QString, 21> &f, int hoechsterIndex, int &idx)
{
    int nr = 0;
    if (!blockWaehlen(f[1], false, nr)) {
        m_ignoriert = true;
        return nullptr;
    }
    // The block is already selected here, so "4|2|301" is ignored for its index but still leaves
    // AktBlock at 2. A missing index counts as 0 and is refused.
    idx = ZahlOderVorgabe(f[2], 0);
    if (idx < 1 || idx > hoechsterIndex) {
        m_ignoriert = true;
        return nullptr;
    }
    return &z.block(nr);
}

bool TBefehlsausfuehrung::Ausfuehren(const QString &zeile)
{
    const std::array<QString, 21> f = BefehlsfelderTeilen(zeile);
    const auto code = ZahlStreng(f[0]);
    if (!code)
        return false;
    // The flag outlives a call; without this reset one ignored line would make the following good
    // ones return false too.
    m_ignoriert = false;
    try {
        switch (*code) {
        case 1: code1(f); break;
        case 2: code2(f); break;
        case 3: a.AnzeigeEinstellungenLaden(); break;
        case 4: code4(f); break;
        case 5: code5(f); break;
        case 6: code6(f); break;
        case 7: code7(f); break;
        case 9: code9(f); break;
        case 10: code10(f); break;
        case 11: code11(f); break;
        case 16: code16(f); break;
        case 18: code18(f); break;
        case 20: a.TestAnzeigen(); break;
        case 21: a.BildschirmTimerNeustarten(); break;
        default: return false;
        }
    } catch (const Abbruch &) {
        // Nothing is rolled back: what the handler stored before the throw stays.
        return false;
    }
    return !m_ignoriert;
}

void TBefehlsausfuehrung::code1(const std::array<QString, 21> &f)
{
    a.VideoBeenden();
    z.Ergebnismodus = true;
    a.BildschirmTimerStoppen();
    // An unreadable mode keeps the current one, which is then carried out again; in mode 3 that
    // clears the single board once more.
    z.Anzeigemodus = ZahlOderVorgabe(f[1], z.Anzeigemodus);
    switch (z.Anzeigemodus) {
    case 1:
    case 2:
        a.TeamtafelNachVorne();
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        a.EinzeltafelNachVorne();
        a.EinzeltafelLeeren();
        break;
    case 0:
        // Mode 0 takes back the result mode and the timer stop made above for every mode.
        z.Ergebnismodus = false;
        a.AnzeigeAus();
        z.beideInaktiv();
        a.BildschirmTimerStarten();
        break;
    default:
        break;
    }
}

void TBefehlsausfuehrung::code2(const std::array<QString, 21> &f)
{
    int nr = 0;
    if (!blockWaehlen(f[1], true, nr)) {
        m_ignoriert = true;
        return;
    }
    if (nr == 0) {
        z.beideInaktiv();
        a.WechselTimerSetzen(false, z.Intervall);
        return;
    }
    TAnzeigeDaten &b = z.block(nr);
    b.Aktiv = TextNachBool(f[2]);
    b.Gezeigt = b.Aktiv;
    // Has to follow the assignment of Aktiv, as the timer may run only while both blocks are
    // active.
    a.WechselTimerSetzen(z.Wechsel && z.block(1).Aktiv && z.block(2).Aktiv, z.Intervall);
    // A block being switched off keeps its earlier title and settings, though its records are
    // emptied below.
    if (b.Aktiv) {
        b.Titel = f[3];
        b.SpielerProMannschaft = ZahlOderVorgabe(f[4], 6);
        b.Spielerzahl = ZahlOderVorgabe(f[5], 0);
        b.Mannschaftszahl = ZahlOderVorgabe(f[6], 0);
        b.Gestartet = TextNachBool(f[7]);
        b.Flag2 = TextNachBool(f[8]);
        b.Punkte = TextNachBool(f[9]);
        b.Einzel = TextNachBool(f[10]);
        b.Wettkampfmodus = ZahlOderVorgabe(f[11], 1);
        b.ErsteBahn = alsByte(ZahlOderVorgabe(f[12], 0));
        b.LetzteBahn = alsByte(ZahlOderVorgabe(f[13], 0));
    }
    AnzeigeDatenZuruecksetzen(b);
}

void TBefehlsausfuehrung::code4(const std::array<QString, 21> &f)
{
    int idx = 0;
    TAnzeigeDaten *b = datensatzBlock(f, 300, idx);
    if (!b)
        return;
    TAnzeigeSpieler &s = b->Spieler[idx];
    s.Anzeigename = f[3];
    s.Gruppe = f[4];
    s.Mannschaft = f[5];
    s.Text1 = f[6];
    s.Text2 = f[7];
    s.Nation = f[8];
    s.Bahn = alsByte(ZahlOderVorgabe(f[9], 0));
    s.Gestartet = TextNachBool(f[10]);
    s.Fertig = TextNachBool(f[11]);
    s.Ergebnis.Platz = ZahlOderVorgabe(f[12], 0);
    s.Text3 = f[13];
    s.Satz = alsByte(ZahlOderVorgabe(f[14], 0));
    s.Ersetzt = ZahlOderVorgabe(f[15], 0);
    s.Spielernummer = ZahlOderVorgabe(f[16], idx);
    // Only a player who has started and not finished takes a lane: player 12 on lane 3 gives
    // Bahnen[3] = 12. A later record with Fertig set does not remove that entry.
    if (s.Gestartet && !s.Fertig && s.Bahn >= 1 && s.Bahn <= 16)
        b->Bahnen[s.Bahn] = idx;
}

void TBefehlsausfuehrung::code5(const std::array<QString, 21> &f)
{
    int idx = 0;
    TAnzeigeDaten *b = datensatzBlock(f, 300, idx);
    if (!b)
        return;
    TAnzeigeErgebnis &e = b->Spieler[idx].Ergebnis;
    e.Wurf = f[3];
    e.Volle = f[4];
    e.Abr = f[5];
    e.Fehler = f[6];
    e.Total = f[7];
    e.SaP = punkte(f[8]);
    e.Wert2 = punkte(f[9]);
    for (int k = 1; k <= 4; ++k) {
        // Total and points alternate from field 10 on: set 1 uses fields 10 and 11, set 4 fields
        // 16 and 17. Sets not yet played need a readable number for their points as well.
        e.Saetze[k].Total = f[static_cast<size_t>(8 + 2 * k)];
        e.Saetze[k].Punkte = punkte(f[static_cast<size_t>(9 + 2 * k)]);
    }
}

void TBefehlsausfuehrung::code6(const std::array<QString, 21> &f)
{
    int idx = 0;
    TAnzeigeDaten *b = datensatzBlock(f, 50, idx);
    if (!b)
        return;
    TAnzeigeMannschaft &m = b->Mannschaften[idx];
    m.Name = f[3];
    // Nation comes before group here, whereas code 4 sends the group in field 4 and the nation in
    // field 8.
    m.Nation = f[4];
    m.Gruppe = f[5];
    m.Platz = alsWort(ZahlOderVorgabe(f[6], 0));
    m.Ersatz7 = ZahlOderVorgabe(f[7], 0);
    m.Ersatz8 = ZahlOderVorgabe(f[8], 0);
    m.Mannschaftsfuehrer = f[9];
}

void TBefehlsausfuehrung::code7(const std::array<QString, 21> &f)
{
    int idx = 0;
    TAnzeigeDaten *b = datensatzBlock(f, 50, idx);
    if (!b)
        return;
    TAnzeigeMannschaft &m = b->Mannschaften[idx];
    m.Wurf = f[3];
    m.Volle = f[4];
    m.Abr = f[5];
    m.Fehler = f[6];
    m.Total = f[7];
    m.Plus = f[8];
    // The texts above are taken unchecked and are already replaced if one of these four values
    // ends the command.
    m.Wert1 = punkte(f[9]);
    m.Wert2 = punkte(f[10]);
    m.Wert3 = punkte(f[11]);
    m.Punkte = punkte(f[12]);
}

void TBefehlsausfuehrung::code9(const std::array<QString, 21> &f)
{
    int nr = 0;
    if (!blockWaehlen(f[1], false, nr)) {
        m_ignoriert = true;
        return;
    }
    // The mask belongs to the whole display, not to the chosen block.
    z.Werbemaske = alsWort(ZahlOderVorgabe(f[2], 16));
    TAnzeigeDaten &b = z.block(nr);
    b.Satzansicht = TextNachBool(f[3]);
    b.PunkteSichtbar = TextNachBool(f[4]);
    b.AchtZeilen = TextNachBool(f[5]);
    b.Gruppenfilter = f[6];
    // Einzel was set by code 2. Such a block does not need field 7, which is required below: 0
    // draws the whole result board, 3 asks for row 3.
    if (b.Einzel) {
        a.EinzelergebnisAnzeigen();
        return;
    }
    const auto zeile = ZahlStreng(f[7]);
    if (!zeile)
        throw Abbruch{};
    if (*zeile == 0)
        a.ErgebnistafelAnzeigen();
    else
        a.SpielerzeileAnzeigen(*zeile);
}

void TBefehlsausfuehrung::code10(const std::array<QString, 21> &f)
{
    const QString &aktion = f[1];
    if (aktion == QLatin1String("Ein")) {
        a.WerbungEin();
    } else if (aktion == QLatin1String("Aus")) {
        a.WerbungAus();
    } else if (aktion == QLatin1String("Bildwerbung")) {
        a.BildwerbungBefehl(ZahlOderVorgabe(f[2], 20));
    } else if (aktion == QLatin1String("Textwerbung")) {
        a.TextwerbungBefehl(ZahlOderVorgabe(f[2], 20));
    } else if (aktion == QLatin1String("Webwerbung")) {
        // Here field 2 carries an additional number, so the value with default 20 moves to field
        // 3.
        a.WebwerbungBefehl(ZahlOderVorgabe(f[2], 0), ZahlOderVorgabe(f[3], 20));
    } else {
        m_ignoriert = true;
    }
}

void TBefehlsausfuehrung::code11(const std::array<QString, 21> &f)
{
    // Any word other than "Ein" switches off, while code 10 ignores unknown words.
    if (f[1] != QLatin1String("Ein")) {
        a.LaufschriftAus();
        return;
    }
    QStringList zeilen;
    if (!a.LaufschriftDateiLaden(zeilen))
        throw Abbruch{};
    // A file that fails to load is reported even with the team board hidden; once loaded, a hidden
    // board drops the lines and the command still counts as done.
    if (!a.TeamtafelSichtbar())
        return;
    const qint32 hintergrund = ZahlOderVorgabe(f[6], 11502706);
    const QString schrift = f[2];
    const int groesse = ZahlOderVorgabe(f[3], 24);
    // The colour has no default, unlike size and background.
    const auto farbe = ZahlStreng(f[4]);
    if (!farbe)
        throw Abbruch{};
    const quint8 stil = TextNachSchriftstil(f[5]);
    const bool fett = (stil & SchriftFett) != 0;
    const bool kursiv = (stil & SchriftKursiv) != 0;
    a.LaufschriftEin(zeilen, schrift, groesse, *farbe, fett, kursiv, hintergrund);
}

void TBefehlsausfuehrung::code16(const std::array<QString, 21> &f)
{
    if (f[1] != QLatin1String("ShutDown")) {
        m_ignoriert = true;
        return;
    }
    a.VideoBeenden();
    if (f[2] == QLatin1String("Restart") || f[2] == QLatin1String("Down")) {
        // When the system refuses, the display stays as it is.
        if (!a.SystemAusschalten(f[2] == QLatin1String("Restart")))
            return;
    }
    // Reached without a system shutdown when field 2 is neither "Restart" nor "Down"; then only
    // the program ends.
    a.ProgrammBeenden();
}

void TBefehlsausfuehrung::code18(const std::array<QString, 21> &f)
{
    if (f[1] != QLatin1String("TeamViewer")) {
        m_ignoriert = true;
        return;
    }
    if (f[2] == QLatin1String("Ein"))
        a.FernwartungStarten();
    else
        a.FernwartungBeenden();
}

// Names the block to change to, or 0 for no change, and leaves the flags to the caller. If both
// are shown and active, the first test wins and gives 2.
int TBefehlsausfuehrung::WechselBlockWaehlen() const
{
    if (z.block(1).Gezeigt && z.block(2).Aktiv)
        return 2;
    if (z.block(2).Gezeigt && z.block(1).Aktiv)
        return 1;
    return 0;
}
