/*
 * Supplies the display program's settings, column widths and fonts. A TAnzeigeEinstellungen starts
 * with usable defaults, and AnzeigeEinstellungenLesen overlays them with the values of an ini
 * file. TafelGeometrieBerechnen then derives the board layout from the window width, or takes the
 * column widths from the settings when Manuell is on. AnzeigeSchrift works apart from these and
 * builds a font from a name and a point size.
 */
#include "display_program/einstellungen.h"

#include "foundation/colors.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"

#include <QFontDatabase>

namespace {

const QString kAnzeige = QStringLiteral("Anzeige");
const QString kColor = QStringLiteral("Color");

// Shared by Starter and SpielerTab, in the constructor as well as in the reading function, so a
// change here reaches all four uses.
const char *const kStarterStandard = "70,220,130,180,180,80,70,70,70,70,70,70,70,70,60";

// The values already in s serve as fallback, so a missing key leaves them alone. The prefix
// "HeaderFont" reads the keys "HeaderFontName" and "HeaderFontSize".
void schriftLesen(const IniFile &ini, const QString &praefix, TSchrift &s)
{
    s.Name = ini.readString(kAnzeige, praefix + QStringLiteral("Name"), s.Name);
    s.Groesse = ini.readInt(kAnzeige, praefix + QStringLiteral("Size"), s.Groesse);
}

// The default goes to fromText rather than to readString, because it is a number and not ini text.
qint32 farbeLesen(const IniFile &ini, const QString &key, qint32 def)
{
    return colors::fromText(ini.readString(kColor, key), def);
}

} // namespace

// Fills the grid definitions so that an object is usable without an ini file. The same texts are
// the fallbacks in AnzeigeEinstellungenLesen; change both places together.
TAnzeigeEinstellungen::TAnzeigeEinstellungen()
{
    TextNachGridAnzeige(QStringLiteral("294,64,68,68,68,70"), Ergtafel);
    TextNachGridAnzeige(QStringLiteral("210,50,55,55,55,55,70,50,50"), Satztafel);
    TextNachGridAnzeige(QLatin1String(kStarterStandard), Starter);
    TextNachGridAnzeige(QLatin1String(kStarterStandard), SpielerTab);
    TextNachGridAnzeige(QStringLiteral("70,220,160,200,86,86,86,86,90"), Mannschaft);
}

TAnzeigeEinstellungen AnzeigeEinstellungenLesen(const QString &pfad)
{
    // Begins with the defaults; the reads below pass the present value of each field as its own
    // fallback.
    TAnzeigeEinstellungen e;
    IniFile ini(pfad);
    e.Spielbahnen = ini.readBool(kAnzeige, QStringLiteral("Spielbahnen"), e.Spielbahnen);
    e.Manuell = ini.readBool(kAnzeige, QStringLiteral("Manuell"), e.Manuell);
    e.ListeWechsel = ini.readBool(kAnzeige, QStringLiteral("ListeWechsel"), e.ListeWechsel);
    e.ListeIntervall = ini.readInt(kAnzeige, QStringLiteral("ListeIntervall"), e.ListeIntervall);
    e.Sortierung = ini.readInt(kAnzeige, QStringLiteral("Sortierung"), e.Sortierung);
    e.Wechsel = ini.readBool(kAnzeige, QStringLiteral("Wechsel"), e.Wechsel);
    e.Intervall = ini.readInt(kAnzeige, QStringLiteral("Intervall"), e.Intervall);

    e.ColorTafel = farbeLesen(ini, QStringLiteral("ColorTafel"), e.ColorTafel);
    e.ColorTHeim = farbeLesen(ini, QStringLiteral("ColorTHeim"), e.ColorTHeim);
    e.ColorTGast = farbeLesen(ini, QStringLiteral("ColorTGast"), e.ColorTGast);
    e.ColorTHeaderHeim = farbeLesen(ini, QStringLiteral("ColorTHeaderHeim"), e.ColorTHeaderHeim);
    e.ColorTHeaderGast = farbeLesen(ini, QStringLiteral("ColorTHeaderGast"), e.ColorTHeaderGast);
    e.ColorTWettkampf = farbeLesen(ini, QStringLiteral("ColorTWettkampf"), e.ColorTWettkampf);
    e.ColorTErgebnisse = farbeLesen(ini, QStringLiteral("ColorTErgebnisse"), e.ColorTErgebnisse);
    e.ColorTTotalHeim = farbeLesen(ini, QStringLiteral("ColorTTotalHeim"), e.ColorTTotalHeim);
    e.ColorTTotalGast = farbeLesen(ini, QStringLiteral("ColorTTotalGast"), e.ColorTTotalGast);
    e.ColorTWurfHeim = farbeLesen(ini, QStringLiteral("ColorTWurfHeim"), e.ColorTWurfHeim);
    e.ColorTWurfGast = farbeLesen(ini, QStringLiteral("ColorTWurfGast"), e.ColorTWurfGast);
    e.ColorTPlusHeim = farbeLesen(ini, QStringLiteral("ColorTPlusHeim"), e.ColorTPlusHeim);
    e.ColorTPlusGast = farbeLesen(ini, QStringLiteral("ColorTPlusGast"), e.ColorTPlusGast);
    e.ColorTPunkteHeim = farbeLesen(ini, QStringLiteral("ColorTPunkteHeim"), e.ColorTPunkteHeim);
    e.ColorTPunkteGast = farbeLesen(ini, QStringLiteral("ColorTPunkteGast"), e.ColorTPunkteGast);
    e.ColorTSpieler = farbeLesen(ini, QStringLiteral("ColorTSpieler"), e.ColorTSpieler);
    e.ColorTGestartet = farbeLesen(ini, QStringLiteral("ColorTGestartet"), e.ColorTGestartet);
    e.ColorTFertig = farbeLesen(ini, QStringLiteral("ColorTFertig"), e.ColorTFertig);
    e.ColorTSpielerErg = farbeLesen(ini, QStringLiteral("ColorTSpielerErg"), e.ColorTSpielerErg);
    e.ColorTSpielerSatz = farbeLesen(ini, QStringLiteral("ColorTSpielerSatz"), e.ColorTSpielerSatz);
    e.ColorTSpielerGew = farbeLesen(ini, QStringLiteral("ColorTSpielerGew"), e.ColorTSpielerGew);
    e.ColorTLaufschrift = farbeLesen(ini, QStringLiteral("ColorTLaufschrift"), e.ColorTLaufschrift);

    schriftLesen(ini, QStringLiteral("HeaderFont"), e.Header);
    schriftLesen(ini, QStringLiteral("SpalteFont"), e.Spalte);
    schriftLesen(ini, QStringLiteral("SpielerFont"), e.Spieler);
    schriftLesen(ini, QStringLiteral("ErgebnisFont"), e.Ergebnis);
    schriftLesen(ini, QStringLiteral("TotalFont"), e.Total);
    e.TabHeader.Name = ini.readString(kAnzeige, QStringLiteral("TabFontHeaderName"), e.TabHeader.Name);
    e.TabHeader.Groesse = ini.readInt(kAnzeige, QStringLiteral("TabFontHeaderSize"), e.TabHeader.Groesse);
    e.Tab.Name = ini.readString(kAnzeige, QStringLiteral("TabFontName"), e.Tab.Name);
    e.Tab.Groesse = ini.readInt(kAnzeige, QStringLiteral("TabFontSize"), e.Tab.Groesse);

    // The fallback here is a text, not the present value, because the grid definition is parsed
    // from text. ziel is therefore filled again even when the key is missing.
    const auto liste = [&](const char *key, const char *def, TGridAnzeigeDef &ziel) {
        TextNachGridAnzeige(ini.readString(kAnzeige, QLatin1String(key), QLatin1String(def)), ziel);
    };
    liste("TabErgtafel", "294,64,68,68,68,70", e.Ergtafel);
    liste("TabSatztafel", "210,50,55,55,55,55,70,50,50", e.Satztafel);
    liste("TabStarter", kStarterStandard, e.Starter);
    liste("TabSpieler", kStarterStandard, e.SpielerTab);
    liste("TabMannschaft", "70,220,160,200,86,86,86,86,90", e.Mannschaft);
    return e;
}

// Splits the width into two halves and gives the first column of each table what the fixed columns
// leave over. Example for w = 1920: h = 960, Boxbreite = 940, GastLinks = 965, Streifenbreite =
// 1892.
TTafelGeometrie TafelGeometrieBerechnen(int w, const TAnzeigeEinstellungen &e)
{
    TTafelGeometrie g;
    const int h = w / 2;
    g.Boxbreite = h - 20;
    g.GastLinks = h + 5;
    g.Streifenbreite = w - 28;

    g.Satzspalten = {0, 50, 55, 55, 55, 55, 70, 50, 50};
    int summe = 0;
    // Starts at 1 because column 0 is the unknown: the others add up to 440, so w = 1920 gives 940
    // - 440 - 12 = 488.
    for (size_t i = 1; i < g.Satzspalten.size(); ++i)
        summe += g.Satzspalten[i];
    g.Satzspalten[0] = g.Boxbreite - summe - 12;
    // Below 150 the whole set is replaced by a narrower one whose last column is 0. This happens
    // for w under 1244: at 1243 the box is 601 wide and column 0 would get 149.
    if (g.Satzspalten[0] < 150)
        g.Satzspalten = {150, 42, 49, 49, 49, 49, 55, 38, 0};

    g.Klassikspalten = {0, 64, 68, 68, 68, 70};
    // Must be reset, or the columns of the first table would be counted again.
    summe = 0;
    for (size_t i = 1; i < g.Klassikspalten.size(); ++i)
        summe += g.Klassikspalten[i];
    // The fixed columns add up to 338, so w = 1920 gives 940 - 338 - 26 = 576.
    g.Klassikspalten[0] = g.Boxbreite - summe - 26;
    // This table changes to its narrow set only for w under 1148, so between 1148 and 1243 just
    // the other one is narrow.
    if (g.Klassikspalten[0] < 190)
        g.Klassikspalten = {190, 42, 60, 60, 60, 65};

    // Comes last so that the set widths override the computed ones. The window width then still
    // decides Boxbreite, GastLinks, Streifenbreite and the ninth column of Satzspalten, which is
    // 50, or 0 with the narrow set.
    if (e.Manuell) {
        const int mapBreite = g.Satzspalten[8];   // the ninth value is not applied
        // The settings count columns from 1, the geometry from 0. A hidden column gets width 0 and
        // keeps its place, so the indexes of the others do not shift.
        for (int i = 0; i < 8; ++i)
            g.Satzspalten[static_cast<size_t>(i)] = e.Satztafel.Sichtbar[i + 1] ? e.Satztafel.Breite[i + 1] : 0;
        g.Satzspalten[8] = mapBreite;
        for (int i = 0; i < 6; ++i)
            g.Klassikspalten[static_cast<size_t>(i)] = e.Ergtafel.Sichtbar[i + 1] ? e.Ergtafel.Breite[i + 1] : 0;
    }
    return g;
}

// An empty name means Arial. A size of 0 or less leaves the default size of QFont.
QFont AnzeigeSchrift(const QString &name, int punktgroesse)
{
    // The static makes the substitutions register once, on the first call, before the first font
    // is built here. They take effect where Arial or Tahoma is not installed; the bool only
    // carries the initialisation.
    static const bool ersatzGesetzt = [] {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                    QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                                   {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
        return true;
    }();
    Q_UNUSED(ersatzGesetzt);
    QFont f(name.isEmpty() ? QStringLiteral("Arial") : name);
    // Guides the font matching towards a sans serif face for families that have no substitution
    // above.
    f.setStyleHint(QFont::SansSerif);
    if (punktgroesse > 0)
        f.setPointSize(punktgroesse);
    return f;
}
