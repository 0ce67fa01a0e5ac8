/*
 * Moves the info display settings between the window's values, the stored layouts and the display
 * PCs. InfoWerteAusLayout turns a layout into a TInfoWerte; InfoOkVerteilen stores such values
 * again and then goes through displays 1 to 4. Where a display needs a file, the file is put into
 * its address book folder first, then comes a pause, then the command sent through senden.
 * Defaults, current competition and display bindings are global state, so values have to be stored
 * before the distribution reads them back.
 */
#include "displays/infokonfiguration.h"
#include "foundation/dateischreiben.h"

#include "displays/infoanzeige.h"
#include "displays/infobefehle.h"
#include "displays/monitoradresse.h"
#include "displays/monitorkonfiguration.h"
#include "displays/varlink.h"
#include "displays/werbelisten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "engine/ports.h"
#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "platform/rtf/rtfschreiber.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// Indexed like layoutSchrift; used by the "Standard" button and as fallback when board fonts are
// taken into a layout.
constexpr int standardGroesse[] = {24, 12, 14, 18, 28};
// The sizes Anzeige.inf gets for a size box that holds no number.
constexpr int infGroesse[] = {12, 12, 14, 18, 28};
// Key stems for Anzeige.inf in layoutSchrift order: "Header" becomes "HeaderFontName" and
// "HeaderFontSize".
const char *const schriftStamm[] = {"Header", "Spalte", "Spieler", "Ergebnis", "Total"};
// Index t belongs to Tafeln[t] and to TAnzeigeDef::Tabelle(t + 1).
const char *const tafelSchluessel[] = {"TabErgtafel", "TabSatztafel", "TabStarter", "TabSpieler", "TabMannschaft"};
// One width per column, so the counts have to agree with InfoTafelSpalten: 6, 9, 16, 15 and 9
// numbers.
const char *const standardBreiten[] = {"294,64,68,68,68,70", "210,50,55,55,55,55,70,50,50",
                                       "70,220,130,180,180,80,70,70,70,70,70,70,70,70,70,60",
                                       "70,220,130,180,180,80,70,70,70,70,70,70,70,70,60",
                                       "70,220,160,200,86,86,86,86,90"};

// Gives the five separately named fonts an index, so that loops can pair them with Schriften and
// the size tables. The pointer leads into d, so writing through it changes the layout itself. i
// must be 0 to 4; it is not checked.
TFontDef *layoutSchrift(TAnzeigeDef &d, int i)
{
    // The order has to stay that of EInfoSchrift, schriftStamm and both size tables, or sizes and
    // keys land on the wrong font.
    TFontDef *f[] = {&d.Kopf, &d.Spalte, &d.Spieler, &d.Ergebnis, &d.Total};
    return f[i];
}

// The way out for the command texts of the functions below; n is the display number, not a
// zero-based index.
void senden(int n, const QString &text) { VarlinkAuftragSenden(nullptr, VarlinkInfoanzeige(n), text); }

// The range test comes first because it guards the array access; the bindings are read at index 1
// to 4.
bool inBetrieb(int n) { return n >= 1 && n <= 4 && InfoanzeigeBelegung[n].Aktiv; }

// Looked up again on each call, so a changed address book entry counts from the next use.
QString ordnerVon(int n) { return Monitoradressen().FeldLesen(AnzeigeartDisplay, n, QStringLiteral("VERZEICHNIS")); }

// Only blank input is replaced; other text is merely trimmed, so " 35 " gives "35" and letters
// pass through as typed.
QString sekundenText(const QString &s) { return s.trimmed().isEmpty() ? QStringLiteral("20") : s.trimmed(); }

} // namespace

// The track bar runs against the interval: position 80000 gives 30000, the far end 100000 gives
// the shortest interval, 10000. Clamping first keeps the result within 10000 to 100000, so
// position 0 counts as 10000 and gives 100000.
int InfoIntervall(int position) { return 110000 - std::clamp(position, 10000, 100000); }

// Inverse of InfoIntervall within the range: 30000 gives position 80000. A stored interval outside
// it is pulled to the nearest end, so 0 gives 100000 and would be saved again as 10000.
int InfoPosition(int intervall) { return std::clamp(110000 - intervall, 10000, 100000); }

// Zero and negative numbers count as no number too: "14" gives 14, while "0", "-3", "12.5" and an
// empty box give vorgabe.
int InfoSchriftgroesse(const QString &text, int vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : vorgabe;
}

// Display n sits in bit n - 1: marks for displays 1 and 3 give 1 + 4 = 5. InfoWerteAusLayout
// unpacks the same layout.
quint16 InfoMaske(const std::array<bool, 4> &ausgewaehlt)
{
    quint16 m = 0;
    for (int i = 0; i < 4; ++i)
        if (ausgewaehlt[static_cast<std::size_t>(i)])
            m |= static_cast<quint16>(1u << i);
    return m;
}

// Sizes become text because the window's boxes hold what is typed; InfoSchriftgroesse turns them
// back on saving. Intervals become track bar positions.
TInfoWerte InfoWerteAusLayout(const TAnzeigeDef &d)
{
    TInfoWerte w;
    w.WechselPosition = InfoPosition(d.WechselZeit);
    w.ListeWechsel = d.ListeWechsel != 0;
    w.ListePosition = InfoPosition(d.ListeWechselZeit);
    w.Sortierung = d.Sortierung;
    w.Spielbahnen = d.Spielbahnen != 0;
    w.Manuell = d.Manuell != 0;
    // layoutSchrift needs a layout it may change, so the fonts are read from a copy and d stays
    // const.
    TAnzeigeDef kopie = d;
    for (int i = 0; i < 5; ++i) {
        const TFontDef &f = *layoutSchrift(kopie, i);
        w.Schriften[static_cast<std::size_t>(i)] = {f.Name, QString::number(f.Groesse)};
        w.Tafeln[static_cast<std::size_t>(i)] = d.Tabelle(i + 1);
    }
    // The window has one font pair for the three single tables. It is read from the player table
    // alone, which suffices because EinzeltabellenSchriftenUebernehmen writes the same pair into
    // the three.
    w.TabHeader = {d.Spielertafel.KopfSchrift.Name, QString::number(d.Spielertafel.KopfSchrift.Groesse)};
    w.Tab = {d.Spielertafel.ZellSchrift.Name, QString::number(d.Spielertafel.ZellSchrift.Groesse)};
    w.Werbung = d.Werbetext;
    w.WerbungOn = d.Werbung != 0;
    for (int i = 0; i < 4; ++i)
        w.Ausgewaehlt[static_cast<std::size_t>(i)] = (d.Art >> i) & 1u;
    return w;
}

// Writes the name as given, even an empty one; only the size has a fallback, taken from
// standardGroesse at the same index.
void InfoSchriftenUebernehmen(const std::array<TInfoSchriftWert, 5> &schriften, TAnzeigeDef &d)
{
    for (int i = 0; i < 5; ++i) {
        TFontDef &f = *layoutSchrift(d, i);
        f.Name = schriften[static_cast<std::size_t>(i)].Name;
        f.Groesse = InfoSchriftgroesse(schriften[static_cast<std::size_t>(i)].Groesse, standardGroesse[i]);
    }
}

void TafelStandard(int t, TGridAnzeigeDef &g) { TextNachGridAnzeige(QString::fromLatin1(standardBreiten[t]), g); }

// von and bis count from 1 while the array counts from 0: 3 to 5 copies tafeln[2] to tafeln[4].
// Both ends are included and must lie within 1 to 5.
void TafelnUebernehmen(const std::array<TGridAnzeigeDef, 5> &tafeln, TAnzeigeDef &d, int von, int bis)
{
    for (int t = von; t <= bis; ++t) {
        TGridAnzeigeDef &g = d.Tabelle(t);
        // Only these two fields are copied, since assigning the whole grid would also overwrite
        // the fonts the layout's grid holds.
        g.Sichtbar = tafeln[static_cast<std::size_t>(t - 1)].Sichtbar;
        g.Breite = tafeln[static_cast<std::size_t>(t - 1)].Breite;
    }
}

void EinzeltabellenSchriftenUebernehmen(const TInfoSchriftWert &kopf, const TInfoSchriftWert &zelle, TAnzeigeDef &d)
{
    for (TGridAnzeigeDef *g : {&d.Startertafel, &d.Spielertafel, &d.Mannschaftstafel}) {
        g->KopfSchrift.Name = kopf.Name;
        g->KopfSchrift.Groesse = InfoSchriftgroesse(kopf.Groesse, 10);
        g->ZellSchrift.Name = zelle.Name;
        g->ZellSchrift.Groesse = InfoSchriftgroesse(zelle.Groesse, 10);
    }
}

// Indices 2 to 4 here are the tables TAnzeigeDef::Tabelle counts as 3 to 5; the two team boards at
// 0 and 1 stay as they are.
void EinzeltabellenStandard(TInfoSchriftWert &kopf, TInfoSchriftWert &zelle, std::array<TGridAnzeigeDef, 5> &tafeln)
{
    kopf = {QStringLiteral("Arial"), QStringLiteral("10")};
    zelle = {QStringLiteral("Arial"), QStringLiteral("10")};
    for (int t = 2; t < 5; ++t)
        TafelStandard(t, tafeln[static_cast<std::size_t>(t)]);
}

// Changes only the window's values; nothing is stored until "Ok". Resets the board fonts, the
// first two grids and the manual switch, and leaves adverts, intervals and display marks alone.
void InfoStandardMannschaft(TInfoWerte &w)
{
    for (int i = 0; i < 5; ++i)
        w.Schriften[static_cast<std::size_t>(i)] = {QStringLiteral("Arial"), QString::number(standardGroesse[i])};
    TafelStandard(0, w.Tafeln[0]);
    TafelStandard(1, w.Tafeln[1]);
    w.Manuell = false;
}

void InfoStandardEinzel(TInfoWerte &w) { EinzeltabellenStandard(w.TabHeader, w.Tab, w.Tafeln); }

namespace {

// What "Ok" always stores into the defaults: the notice switch, the change and list change
// switches with their intervals, the sort order.
void steuerungInVorgaben(const TInfoWerte &w)
{
    TAnzeigeDef &d = Infoanzeigevorgabe;
    InfoanzStatus = w.Displaystatus;
    d.Wechsel = w.Wechsel ? 1 : 0;
    d.WechselZeit = InfoIntervall(w.WechselPosition);
    d.ListeWechsel = w.ListeWechsel ? 1 : 0;
    d.ListeWechselZeit = InfoIntervall(w.ListePosition);
    // Clamped before the narrowing cast: -1 would otherwise turn into 255 in the quint8.
    d.Sortierung = static_cast<quint8>(std::clamp(w.Sortierung, 0, 4));
}

} // namespace

// Name and size come from the same font: without a team name the team's size is ignored as well,
// so the two are never mixed.
TInfoSchriftWert MannschaftSchrift(const TFontDef &team, const TFontDef &vorgabe)
{
    const TFontDef &f = team.Name.isEmpty() ? vorgabe : team;
    return {f.Name, QString::number(f.Groesse)};
}

// The column font is left out. The order header, player names, results, totals is shared with
// MannschaftSchriftenSpeichern and InfoMannschaftSchriftIndex, so a change has to be made in the
// three places.
std::array<TInfoSchriftWert, 4> MannschaftSchriften(const TAnzeigeDef &team, const TAnzeigeDef &vorgabe)
{
    return {MannschaftSchrift(team.Kopf, vorgabe.Kopf), MannschaftSchrift(team.Spieler, vorgabe.Spieler),
            MannschaftSchrift(team.Ergebnis, vorgabe.Ergebnis), MannschaftSchrift(team.Total, vorgabe.Total)};
}

// Counterpart of MannschaftSchriften; the pointers stand in the order of
// MannschaftSchriftStandard, so an unreadable totals size becomes 28.
void MannschaftSchriftenSpeichern(const std::array<TInfoSchriftWert, 4> &schriften, TAnzeigeDef &team)
{
    TFontDef *f[] = {&team.Kopf, &team.Spieler, &team.Ergebnis, &team.Total};
    for (std::size_t i = 0; i < 4; ++i) {
        f[i]->Name = schriften[i].Name;
        f[i]->Groesse = InfoSchriftgroesse(schriften[i].Groesse, MannschaftSchriftStandard[i]);
    }
}

// Changes the defaults in memory first and writes the file afterwards, so on a false result the
// new values still hold for the running program.
bool InfoVorgabenSpeichern(const TInfoWerte &w)
{
    TAnzeigeDef &d = Infoanzeigevorgabe;
    steuerungInVorgaben(w);
    d.Art = InfoMaske(w.Ausgewaehlt);
    d.Werbetext = w.Werbung;
    d.Werbung = w.WerbungOn ? 1 : 0;
    d.Spielbahnen = w.Spielbahnen ? 1 : 0;
    d.Manuell = w.Manuell ? 1 : 0;
    InfoSchriftenUebernehmen(w.Schriften, d);
    TafelnUebernehmen(w.Tafeln, d, 1, 5);
    EinzeltabellenSchriftenUebernehmen(w.TabHeader, w.Tab, d);
    // The keys are picked from the settings register by their prefix, so a newly registered
    // "Infoanz" key of this section is written without a change here.
    QStringList schluessel;
    for (const EinstellungsEintrag &e : EinstellungsRegister())
        if (e.Sektion == QLatin1String("Anzeige") && e.Schluessel.startsWith(QLatin1String("Infoanz")))
            schluessel << e.Schluessel;
    return EinstellungenSchreiben(QStringLiteral("Anzeige"), schluessel);
}

// The colours come from the global InfoanzColor values, since TInfoWerte carries none; the rest
// comes from w. The keys are set in the IniFile object and saveAs then writes the file, whose
// failure is the one reported through fehler.
bool AnzeigeInfSchreiben(const QString &pfad, const TInfoWerte &w, QString *fehler)
{
    IniFile ini(pfad);
    const QString c = QStringLiteral("Color");
    const std::pair<const char *, qint32> farben[] = {
        {"ColorTafel", InfoanzColorTafel}, {"ColorTHeim", InfoanzColorHeim}, {"ColorTGast", InfoanzColorGast},
        {"ColorTErgebnisse", InfoanzColorErgebnisse}, {"ColorTHeaderHeim", InfoanzColorHeaderHeim},
        {"ColorTHeaderGast", InfoanzColorHeaderGast}, {"ColorTWettkampf", InfoanzColorWettkampf},
        {"ColorTTotalHeim", InfoanzColorTotalHeim}, {"ColorTTotalGast", InfoanzColorTotalGast},
        {"ColorTWurfHeim", InfoanzColorWurfHeim}, {"ColorTWurfGast", InfoanzColorWurfGast},
        {"ColorTPlusHeim", InfoanzColorPlusHeim}, {"ColorTPlusGast", InfoanzColorPlusGast},
        {"ColorTPunkteHeim", InfoanzColorPunkteHeim}, {"ColorTPunkteGast", InfoanzColorPunkteGast},
        {"ColorTSpieler", InfoanzColorSpieler}, {"ColorTGestartet", InfoanzColorGestartet},
        {"ColorTFertig", InfoanzColorFertig}, {"ColorTSpielerErg", InfoanzColorSpielerErg},
        {"ColorTSpielerSatz", InfoanzColorSpielerSatz}, {"ColorTSpielerGew", InfoanzColorSpielerGew},
        {"ColorTLaufschrift", InfoanzColorLaufschrift}};
    for (const auto &[k, v] : farben)
        ini.writeInt(c, QString::fromLatin1(k), v);
    const QString a = QStringLiteral("Anzeige");
    ini.writeBool(a, QStringLiteral("Wechsel"), w.Wechsel);
    ini.writeInt(a, QStringLiteral("Intervall"), InfoIntervall(w.WechselPosition));
    ini.writeBool(a, QStringLiteral("ListeWechsel"), w.ListeWechsel);
    ini.writeInt(a, QStringLiteral("ListeIntervall"), InfoIntervall(w.ListePosition));
    ini.writeInt(a, QStringLiteral("Sortierung"), w.Sortierung);
    ini.writeBool(a, QStringLiteral("Spielbahnen"), w.Spielbahnen);
    ini.writeBool(a, QStringLiteral("Manuell"), w.Manuell);
    // An unreadable size falls back on infGroesse here: the header font gets 12, whereas
    // InfoSchriftenUebernehmen gives it 24.
    for (int i = 0; i < 5; ++i) {
        const QString s = QString::fromLatin1(schriftStamm[i]);
        ini.writeString(a, s + QStringLiteral("FontName"), w.Schriften[static_cast<std::size_t>(i)].Name);
        ini.writeInt(a, s + QStringLiteral("FontSize"),
                     InfoSchriftgroesse(w.Schriften[static_cast<std::size_t>(i)].Groesse, infGroesse[i]));
    }
    ini.writeString(a, QStringLiteral("TabFontHeaderName"), w.TabHeader.Name);
    ini.writeInt(a, QStringLiteral("TabFontHeaderSize"), InfoSchriftgroesse(w.TabHeader.Groesse, 10));
    ini.writeString(a, QStringLiteral("TabFontName"), w.Tab.Name);
    ini.writeInt(a, QStringLiteral("TabFontSize"), InfoSchriftgroesse(w.Tab.Groesse, 10));
    for (int t = 0; t < 5; ++t)
        ini.writeString(a, QString::fromLatin1(tafelSchluessel[t]), GridAnzeigeNachText(w.Tafeln[static_cast<std::size_t>(t)]));
    if (!ini.saveAs(pfad)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei %1 konnte nicht geschrieben werden !").arg(QDir::toNativeSeparators(pfad));
        return false;
    }
    return true;
}

// The program's temporary folder if one is set, else "Temp" below the data folder. The same file
// serves each display in turn, so it must be copied before the next one is written.
QString AnzeigeInfLokal()
{
    const QString ordner = !TempDir.isEmpty() ? TempDir : QDir(Datenordner).filePath(QStringLiteral("Temp"));
    return QDir(ordner).filePath(QStringLiteral("Anzeige.inf"));
}

// True means the caller may go on with the next display, not that this one was served: a display
// not in use and a failed copy return true as well.
bool AnzeigeEinstellungenSchreiben(int n, const TInfoWerte &w, int wartenMs, TKopierbericht *bericht)
{
    if (!inBetrieb(n))
        return true;
    const QString lokal = AnzeigeInfLokal();
    QString fehler;
    if (!AnzeigeInfSchreiben(lokal, w, &fehler)) {
        HinweisZeigen(fehler);
        return false;
    }
    const QString ordner = ordnerVon(n);
    if (!DateiInOrdnerKopieren(lokal, ordner)) {
        // the display PC keeps its file and is not asked to reload it
        TKopierbericht eigener;
        (bericht ? *bericht : eigener).Fehlschlag(QFileInfo(lokal).fileName(), QStringLiteral("Display %1").arg(n), ordner);
        return true;
    }
    // The pause stands between copy and reload command, so that the display program is not told to
    // read before the file has had time to arrive. The cast requires a value of at most 65535.
    if (wartenMs > 0)
        WartenAktiv(static_cast<quint16>(wartenMs));
    senden(n, Infobefehl::Neuladen());
    return true;
}

// Needs only a folder in the address book; whether the display is in use is not asked here. The
// list is loaded by name on each call.
bool InfoWerbedateienSchreiben(int n, const QString &liste, bool mitMedien, TKopierbericht *bericht)
{
    const QString ordner = ordnerVon(n);
    if (ordner.trimmed().isEmpty())
        return false;
    return WerbedateienKopieren(ordner, Werbelisten().Laden(WerbeartInfo, liste), WerbepfadAnzeige, mitMedien, bericht,
                                QStringLiteral("Display %1").arg(n));
}

QList<int> InfoDisplaysDerSeiten()
{
    QList<int> l;
    for (int n = 1; n <= 4; ++n) {
        const TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
        if (!b.Aktiv)
            continue;
        // A display can be bound to two competitions and either one suffices. With competition 3
        // current, a display bound to 5 and 3 is served, one bound to 5 and 6 is not; number 0
        // switches the filter off.
        if (AktWettkNr != 0 && b.Wettkampf1 != AktWettkNr && b.Wettkampf2 != AktWettkNr)
            continue;
        l << n;
    }
    return l;
}

// TextNachLaufschrift finds the fields by line number, so their order is the format: font, size,
// text colour, style, background, then the text. Without text lines exactly five lines result,
// which read back as an empty list.
QString LaufschriftNachText(const TLaufschrift &l)
{
    QStringList z{l.Schrift, QString::number(l.Groesse), QString::number(l.Farbe), SchriftstilNachText(l.Stil),
                  QString::number(l.Hintergrund)};
    z << l.Zeilen;
    return z.join(QStringLiteral("\r\n"));
}

TLaufschrift TextNachLaufschrift(const QString &text)
{
    TLaufschrift l;
    QString t = text;
    // Line ends are unified first so that texts with "\n" alone are read too and no "\r" stays at
    // the end of a field.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList z = t.split(QLatin1Char('\n'));
    bool ok = false;
    // a configuration with fewer header lines keeps the defaults for the missing ones
    if (z.size() > 0 && !z[0].isEmpty())
        l.Schrift = z[0];
    if (z.size() > 1 && z[1].toInt(&ok) > 0 && ok)
        l.Groesse = z[1].toInt();
    // The comma expression asks only whether the line is a number: 0 is a valid colour, so the
    // test for a positive value used for the size would not do.
    if (z.size() > 2 && (z[2].toInt(&ok), ok))
        l.Farbe = z[2].toInt();
    if (z.size() > 3)
        l.Stil = TextNachSchriftstil(z[3]);
    if (z.size() > 4 && (z[4].toInt(&ok), ok))
        l.Hintergrund = z[4].toInt();
    if (z.size() > 5)
        l.Zeilen = z.mid(5);
    return l;
}

// For each display the page file is written before its command goes out. The pause is spent per
// display, so four displays at 1000 ms take about four seconds in the pauses alone.
QList<int> InfoTextAnzeigen(const QTextDocument &text, const QString &sekunden, int wartenMs)
{
    const QList<int> ziele = InfoDisplaysDerSeiten();
    const QString s = sekundenText(sekunden);
    for (int n : ziele) {
        const QString daten = DatenordnerAnlegen(ordnerVon(n));
        if (!daten.isEmpty())
            RtfDateiSchreiben(text, QDir(daten).filePath(QStringLiteral("Werbung_Text.rtf")));
        if (wartenMs > 0)
            WartenAktiv(static_cast<quint16>(wartenMs));
        senden(n, Infobefehl::Textwerbung(s));
    }
    return ziele;
}

// Stops at the first display whose file cannot be written and returns those served before it: with
// displays 1, 2 and 3 and a failure at 2 the result is 1 alone, and 3 is not tried.
QList<int> InfoBildAnzeigen(const QImage &bild, const QString &sekunden, int wartenMs)
{
    QList<int> bedient;
    const QString s = sekundenText(sekunden);
    for (int n : InfoDisplaysDerSeiten()) {
        const QString daten = DatenordnerAnlegen(ordnerVon(n));
        // Built before the check because the message names this path.
        const QString ziel = QDir(daten).filePath(QStringLiteral("Werbung_Bild.jpg"));
        if (daten.isEmpty() || !BildSchreiben(bild, ziel, "JPG")) {
            HinweisZeigen(QStringLiteral("Die Datei %1 konnte nicht geschrieben werden !").arg(QDir::toNativeSeparators(ziel)));
            break;
        }
        if (wartenMs > 0)
            WartenAktiv(static_cast<quint16>(wartenMs));
        senden(n, Infobefehl::Bildwerbung(s));
        bedient << n;
    }
    return bedient;
}

// Text and look travel apart: the lines go into the file, while font, size, colours and style go
// into the command. Both are the same for each display and so are built once before the loop.
QList<int> InfoLaufschriftAnzeigen(const TLaufschrift &l, int wartenMs)
{
    QList<int> bedient;
    QByteArray inhalt;
    // Each line gets its "\r\n", the last one included; without lines an empty file is written.
    for (const QString &z : l.Zeilen)
        inhalt += cp1252::encode(z) + "\r\n";
    const QString befehl =
        Infobefehl::LaufschriftEin(l.Schrift, l.Groesse, l.Farbe, SchriftstilNachText(l.Stil), l.Hintergrund);
    for (int n : InfoDisplaysDerSeiten()) {
        const QString daten = DatenordnerAnlegen(ordnerVon(n));
        QString fehler;
        if (daten.isEmpty() || !DateiSchreiben(QDir(daten).filePath(QStringLiteral("Laufschrift.dat")), inhalt, &fehler)) {
            HinweisZeigen(QStringLiteral("Die Datei Laufschrift.dat konnte nicht geschrieben werden !"),
                          fehler.isEmpty() ? QDir::toNativeSeparators(daten) : fehler);
            break;
        }
        if (wartenMs > 0)
            WartenAktiv(static_cast<quint16>(wartenMs));
        senden(n, befehl);
        bedient << n;
    }
    return bedient;
}

QList<int> InfoLaufschriftBeenden()
{
    const QList<int> ziele = InfoDisplaysDerSeiten();
    for (int n : ziele)
        senden(n, Infobefehl::LaufschriftAus());
    return ziele;
}

namespace {

// Stores the values in the competition's own layout. Which fonts and grids are taken depends on
// the kind of competition, so the part belonging to the other kind keeps its stored values.
void inWettkampf(const TInfoWerte &w, TWettkDef &slot)
{
    TAnzeigeDef &d = slot.Infoanzeige;
    d.Manuell = w.Manuell ? 1 : 0;
    // An empty list name means no choice: the competition keeps its advert list together with its
    // switch.
    if (!w.Werbung.isEmpty()) {
        d.Werbung = w.WerbungOn ? 1 : 0;
        d.Werbetext = w.Werbung;
    }
    d.Sortierung = static_cast<quint8>(std::clamp(w.Sortierung, 0, 4));
    d.Art = InfoMaske(w.Ausgewaehlt);
    // Marking a display switches the option on; removing the marks does not switch it off here.
    if (d.Art != 0)
        slot.InfoanzOption = 1;
    if (slot.Art == TWettkArt::Einzelwettbewerb) {
        d.ListeWechsel = w.ListeWechsel ? 1 : 0;
        d.ListeWechselZeit = InfoIntervall(w.ListePosition);
        d.Spielbahnen = w.Spielbahnen ? 1 : 0;
        EinzeltabellenSchriftenUebernehmen(w.TabHeader, w.Tab, d);
        // Grids 3 to 5 are the single tables, 1 and 2 in the other branch the team boards.
        TafelnUebernehmen(w.Tafeln, d, 3, 5);
    } else {
        for (int i = 0; i < 5; ++i) {
            TFontDef &f = *layoutSchrift(d, i);
            f.Name = w.Schriften[static_cast<std::size_t>(i)].Name;
            f.Groesse = InfoSchriftgroesse(w.Schriften[static_cast<std::size_t>(i)].Groesse, infGroesse[i]);
        }
        TafelnUebernehmen(w.Tafeln, d, 1, 2);
    }
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

} // namespace

// First stores, then asks, then distributes. team takes precedence over a current competition, and
// the defaults are the target only when there is neither.
void InfoOkVerteilen(const TInfoWerte &w, int wartenMs, TAnzeigeDef *team)
{
    steuerungInVorgaben(w);
    TWettkDef *slot = AktWettk();
    if (team) {
        team->Werbetext = w.Werbung;
        team->Werbung = w.WerbungOn ? 1 : 0;
        team->Art = InfoMaske(w.Ausgewaehlt);
        std::array<TInfoSchriftWert, 4> schriften;
        for (std::size_t i = 0; i < 4; ++i)
            schriften[i] = w.Schriften[static_cast<std::size_t>(InfoMannschaftSchriftIndex[i])];
        MannschaftSchriftenSpeichern(schriften, *team);
    } else if (slot) {
        inWettkampf(w, *slot);
    } else {
        InfoVorgabenSpeichern(w);
    }

    TLadeauswahl auswahl;
    auswahl.Konfiguration = true;
    auswahl.KonfigurationAenderbar = slot == nullptr;
    // Declining ends the distribution only; the values stored above remain.
    if (!LadeauswahlFragen(auswahl))
        return;
    TMonitoradressen &buch = Monitoradressen();
    // One report for the whole pass, so copy failures of several displays are gathered in it.
    TKopierbericht bericht;
    for (int n = 1; n <= 4; ++n) {
        if (!buch.EintragVorhanden(AnzeigeartDisplay, n))
            continue;
        if (!slot) {
            if (auswahl.Werbedateien)
                InfoWerbedateienSchreiben(n, Infoanzeigevorgabe.Werbetext, true, &bericht);
            // False means the local file could not be written; the next display would need the
            // same file, so the pass ends.
            if (auswahl.Konfiguration && !AnzeigeEinstellungenSchreiben(n, w, wartenMs, &bericht))
                return;
            continue;
        }
        // Without team the mask was just set from w. With team the competition keeps its own, so
        // both selections count: mask 3 with marks on 2 and 3 gives display 1 only the advert
        // files, display 2 the settings too, and display 3 nothing.
        if (!((slot->Infoanzeige.Art >> (n - 1)) & 1u))
            continue;
        if (auswahl.Werbedateien)
            InfoWerbedateienSchreiben(n, slot->Infoanzeige.Werbetext, true, &bericht);
        if (w.Ausgewaehlt[static_cast<std::size_t>(n - 1)] && inBetrieb(n)) {
            Infoanz().WerbungSchalten(n, slot->Infoanzeige.Werbung != 0);
            if (auswahl.Konfiguration && !AnzeigeEinstellungenSchreiben(n, w, wartenMs, &bericht))
                return;
        }
    }
}
