/*
 * Converts stored settings into the values the program works with, mostly by functions that keep
 * no state. Two of them write to existing data: FunktionstastentabelleAufbauen rewrites the shared
 * key table, and DruckerbereicheVervollstaendigen completes the printers passed to it. A shortcut
 * travels from its text through FunktionstasteLesen into a virtual code with shift bits, and from
 * there through Tastenpaare to a key sequence; VirtuellerTastencode reads the same pairs
 * backwards.
 */
#include "data/settings/ableitungen.h"

#include "foundation/colors.h"
#include "foundation/records.h"
#include "data/settings/register.h"

#include <algorithm>
#include <limits>

// The search is case-sensitive. "Strg+Alt+F12" gives shift 4 + 2 = 6 and key 111 + 12 = 123.
TFunktionstaste FunktionstasteLesen(const QString &text)
{
    TFunktionstaste f;
    f.Text = text;
    if (text.contains(QLatin1String("Strg")))
        f.Shift += 4;
    if (text.contains(QLatin1String("Alt")))
        f.Shift += 2;
    // "F1" is contained in "F10" … "F12", so only F2 upwards count, in rising order.
    for (int n = 2; n <= 12; ++n)
        if (text.contains(QStringLiteral("F%1").arg(n)))
            f.Taste = static_cast<u16>(111 + n);
    if (text.contains(QLatin1String("next")))
        f.Taste = 176;
    if (text.contains(QLatin1String("previous")))
        f.Taste = 177;
    if (text.contains(QLatin1String("start")))
        f.Taste = 179;
    return f;
}

// The table counts from 1. Each entry keeps its text, so the run can be repeated after texts have
// changed.
void FunktionstastentabelleAufbauen()
{
    for (int n = 1; n <= Funktionstastentabelle.size(); ++n)
        Funktionstastentabelle[n] = FunktionstasteLesen(Funktionstastentabelle[n].Text);
}

namespace {

// Virtual key codes of the table and the toolkit's keys.
struct Tastenpaar {
    u16 virtuell;
    int qt;
};
// Has to cover every code FunktionstasteLesen can produce; a code without a pair would end in an
// empty key sequence.
constexpr Tastenpaar Tastenpaare[] = {
    {113, Qt::Key_F2},  {114, Qt::Key_F3},  {115, Qt::Key_F4},  {116, Qt::Key_F5},
    {117, Qt::Key_F6},  {118, Qt::Key_F7},  {119, Qt::Key_F8},  {120, Qt::Key_F9},
    {121, Qt::Key_F10}, {122, Qt::Key_F11}, {123, Qt::Key_F12}, {176, Qt::Key_MediaNext},
    {177, Qt::Key_MediaPrevious}, {179, Qt::Key_MediaTogglePlayPause},
};

} // namespace

QKeySequence FunktionstasteNachTastenfolge(const TFunktionstaste &taste)
{
    for (const Tastenpaar &p : Tastenpaare) {
        if (p.virtuell != taste.Taste)
            continue;
        // For "Strg+F10" the code 121 selects Key_F10 and shift 4 adds Ctrl.
        int kombination = p.qt;
        if (taste.Shift & 4)
            kombination |= Qt::CTRL;
        if (taste.Shift & 2)
            kombination |= Qt::ALT;
        return QKeySequence(kombination);
    }
    return QKeySequence();
}

u16 VirtuellerTastencode(int qtTaste)
{
    for (const Tastenpaar &p : Tastenpaare)
        if (p.qt == qtTaste)
            return p.virtuell;
    return 0;
}

Array1<bool, 16> DruckerbereicheVervollstaendigen(Array1<TDruckerDef, 4> &drucker, int bahnenAnzahl,
                                                  bool drSingle, bool winDrucker)
{
    Array1<bool, 16> markiert{};
    for (int n = 1; n <= drucker.size(); ++n) {
        TDruckerDef &d = drucker[n];
        // Done before the skip below, so the range is completed even for a printer that marks no
        // lanes.
        if (d.BahnBis == 0)
            d.BahnBis = static_cast<u8>(bahnenAnzahl);
        if (drSingle || !(d.Schnittstelle > 0 || winDrucker))
            continue;
        // Both ends are held to 1..16, the bounds of markiert. A printer with lanes 0 to 0 on an
        // 8-lane alley marks 1 to 8; a first lane above the last marks none.
        const int bis = std::min<int>(d.BahnBis, markiert.size());
        for (int b = std::max<int>(d.BahnVon, 1); b <= bis; ++b)
            markiert[b] = true;
    }
    return markiert;
}

u8 SteuerungUmkehren(u8 steuerung)
{
    return steuerung == 1 ? 0 : 1;
}

int MaskeEintragAnzahl(const QString &schluessel)
{
    static const struct {
        const char *name;
        int anzahl;
    } tabelle[] = {
        {"Schalter", 27},     {"Hauptmenue", 15},      {"MWettkampf", 9},      {"MAnzeige", 9},
        {"MBahnen", 6},       {"MErgebnisse", 13},     {"MAdressen", 4},       {"MAnsicht", 5},
        {"MDatenliste", 16},  {"MProgramm", 8},        {"MExtras", 18},        {"MFenster", 2},
        {"MHilfe", 10},       {"Kategorie", 8},        {"KatVerwalten", 3},    {"KatToDo", 3},
        {"KatAdressen", 3},   {"KatMannschkegeln", 6}, {"KatEinzelkegeln", 8}, {"KatTraining", 5},
        {"KatBahnbelegung", 3}, {"KatBahnanlage", 2},  {"KatWeb", 4},
    };
    for (const auto &t : tabelle)
        if (schluessel.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return t.anzahl;
    return 0;
}

bool MaskeSichtbar(i32 maske, int eintrag, int anzahl)
{
    // The limit of 32 keeps the shift below within the width of the mask, even if `anzahl` is
    // larger.
    if (eintrag < 1 || eintrag > anzahl || eintrag > 32)
        return false;
    // Entry 1 is the lowest bit: mask 5 shows entries 1 and 3 and hides 2. The unsigned cast keeps
    // the sign bit, entry 32, an ordinary bit.
    return (static_cast<std::uint32_t>(maske) >> (eintrag - 1)) & 1u;
}

double GroessenFaktor(int prozent)
{
    // Dividing by 100.0 keeps the fraction: 150 gives 1.5, where whole numbers would give 1.
    return prozent > 100 ? prozent / 100.0 : 1.0;
}

int ZeitUpdateIntervallMs(i32 stunden)
{
    if (stunden <= 0)
        return 0;
    // 596 hours are 2,145,600,000 ms and still fit an int; 597 hours are 2,149,200,000 and are cut
    // to the limit.
    const std::int64_t ms = static_cast<std::int64_t>(stunden) * 3600000;
    return static_cast<int>(std::min<std::int64_t>(ms, std::numeric_limits<std::int32_t>::max()));
}

QColor Fensterfarbe(const QString &schluessel)
{
    const EinstellungsEintrag *e = EinstellungSuchen(QStringLiteral("Color"), schluessel);
    if (!e || e->Art != EinstArt::Farbe || e->istMuster())
        return colors::toQColor(colors::clBtnFace);
    const std::vector<EinstZiel> z = e->Ziel(0);
    // front() needs a non-empty list and std::get throws on another pointer type, so both are
    // tested before the colour is read.
    if (z.empty() || !std::holds_alternative<i32 *>(z.front()))
        return colors::toQColor(colors::clBtnFace);
    return colors::toQColor(*std::get<i32 *>(z.front()));
}

QFont SchriftNachQFont(const TFontDef &schrift)
{
    QFont f(schrift.Name);
    // Without a usable size the font keeps the toolkit's default.
    if (schrift.Groesse > 0)
        f.setPointSize(schrift.Groesse);
    f.setBold(schrift.Stil & SchriftFett);
    f.setItalic(schrift.Stil & SchriftKursiv);
    return f;
}
