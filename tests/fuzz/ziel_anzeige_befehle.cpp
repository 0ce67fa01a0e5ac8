// The display program's command lines: any bytes as the lines the relay forwards, each one
// executed on the competition blocks; what they make visible is drawn on the team board and
// the single board, as the display window does.
#include "fuzzziel.h"

#include "display_program/befehle.h"
#include "display_program/einstellungen.h"
#include "display_program/einzeltafel.h"
#include "display_program/teamtafel.h"
#include "foundation/cp1252.h"

#include <QPixmap>
#include <memory>

namespace {

// The window's side: the boards are real, everything that would leave the program is not.
class TFuzzAktionen : public TAnzeigeAktionen {
public:
    // Points at the state of the input being run. The target sets it before the first command and
    // puts it back to nullptr at the end, because this object outlives that state.
    TAnzeigeZustand *zustand = nullptr;
    TTeamtafel team;
    TEinzeltafel einzel;

    // Both boards get a fixed size and default settings once, so every input is drawn at 1365 x
    // 768 whatever the screen. The team board is given the same 1365 as its width.
    TFuzzAktionen()
    {
        team.resize(1365, 768);
        einzel.resize(1365, 768);
        const TAnzeigeEinstellungen e;
        team.EinstellungenAnwenden(e, 1365);
        einzel.EinstellungenAnwenden(e);
    }
    // The range is checked before the state is asked for a block: an AktBlock of 0 or 3, or no
    // state set, gives nullptr, and the drawing callbacks below then do nothing.
    TAnzeigeDaten *block() { return zustand && (zustand->AktBlock == 1 || zustand->AktBlock == 2) ? &zustand->block(zustand->AktBlock) : nullptr; }

    void VideoBeenden() override {}
    void BildschirmTimerStoppen() override {}
    void BildschirmTimerStarten() override {}
    void BildschirmTimerNeustarten() override {}
    void TeamtafelNachVorne() override {}
    void EinzeltafelNachVorne() override {}
    void EinzeltafelLeeren() override { einzel.EinzeltafelLeeren(); }
    void AnzeigeAus() override {}
    void WechselTimerSetzen(bool, int) override {}
    void AnzeigeEinstellungenLaden() override {}
    void EinzelergebnisAnzeigen() override
    {
        if (TAnzeigeDaten *b = block())
            einzel.EinzelergebnisAnzeigen(*b, true);
    }
    void ErgebnistafelAnzeigen() override
    {
        if (TAnzeigeDaten *b = block())
            team.ErgebnistafelAnzeigen(*b);
    }
    void SpielerzeileAnzeigen(int spieler) override
    {
        if (TAnzeigeDaten *b = block())
            team.SpielerzeileAnzeigen(*b, spieler);
    }
    void WerbungEin() override {}
    void WerbungAus() override {}
    void BildwerbungBefehl(int) override {}
    void TextwerbungBefehl(int) override {}
    void WebwerbungBefehl(int, int) override {}
    // Supplies one fixed line and reports success, so a run does not depend on a ticker file on
    // the machine.
    bool LaufschriftDateiLaden(QStringList &zeilen) override
    {
        zeilen = QStringList{QStringLiteral("Laufschrift")};
        return true;
    }
    // Whoever asks is told the team board is showing, although nothing here calls show() on it;
    // grab() draws it without that.
    bool TeamtafelSichtbar() const override { return true; }
    void LaufschriftEin(const QStringList &, const QString &, int, qint32, bool, bool, qint32) override {}
    void LaufschriftAus() override {}
    bool SystemAusschalten(bool) override { return false; }
    // Stays empty because the process must survive a quit command to take the next input.
    void ProgrammBeenden() override {}
    void FernwartungStarten() override {}
    void FernwartungBeenden() override {}
    void TestAnzeigen() override {}
};

} // namespace

// Each input gets a fresh state and executor, while the boards are reused. The commands change the
// state and call back into TFuzzAktionen, which draws from the state's current block.
FUZZ_ZIEL(anzeige_befehle)
{
    // Made on the first call rather than at program start, since widgets need an existing
    // QApplication. It is never deleted, so no widget destructor runs at exit.
    static TFuzzAktionen *aktionen = new TFuzzAktionen;   // the boards live for the run
    TAnzeigeZustand zustand;
    aktionen->zustand = &zustand;
    TBefehlsausfuehrung ausfuehrung(zustand, *aktionen);
    const QString text = cp1252::decode(reinterpret_cast<const char *>(daten), static_cast<qsizetype>(groesse));
    int zeilen = 0;
    // split() keeps empty parts, so an empty input still runs one empty line, and a CR before the
    // LF stays in the line.
    for (const QString &zeile : text.split(QLatin1Char('\n'))) {
        if (++zeilen > 200)
            break;
        (void)BefehlsfelderTeilen(zeile);
        // The field splitter above gets the whole line, the executor at most 1023 characters: of a
        // line of 1500 the last 477 reach only the splitter.
        ausfuehrung.Ausfuehren(zeile.left(1023));
        (void)ausfuehrung.WechselBlockWaehlen();
    }
    // drawn as the window shows them
    (void)aktionen->team.grab();
    (void)aktionen->einzel.grab();
    // The board is kept for the next input, so what this one drew is cleared after the grab.
    aktionen->einzel.EinzeltafelLeeren();
    aktionen->zustand = nullptr;
    return 0;
}

FUZZ_SAAT(anzeige_befehle)
{
    // lines as the feeds of the main program send them (taken from the display tests)
    SaatSchreiben(ordner, QStringLiteral("mannschaft"),
                  "1|1|Punktespiel\n2|1|True|Pokal Finale|6|20|2|True|False|True|False|1|3|4\n"
                  "4|1|5|Spieler5|A||||GER|3|True|False|0||1|0\n4|1|6|Zweiter||||||3|True|False|0||1|0|77\n"
                  "4|1|7|Ersatz||Heim||||5|True|False|0||0|2\n5|1|5|30|100|40|2|140|2.5|0.0|35|1.0|35|0,0|36|1.0|34|0.5\n"
                  "5|1|6|31|101|41|3|142|1,5\n6|1|2|Gast|GER|A|3|17|18|Kapitän\n"
                  "6|120|380|170|3|550|3.0|720|2280|1010|21|3290|86|14.0|6.0\n9|1|16|True|True|False|alle Spieler|0\n");
    SaatSchreiben(ordner, QStringLiteral("einzel"),
                  "1|4|direkter Vergleich\n2|2|True|Titel|x||3|True|False|True|False|5|2|9\n"
                  "4|1|8|Weit||||||259|True|False\n7|1|1|120|800|300|10|1100|0|0|0|0|12.5\n"
                  "7|1|2|120|500|200|5|700|12|0|0|0|12.5\n7|15|50|20|0|70|-12|0.5|60|200|90|2|290|1.5\n"
                  "9|1|32|True|True|True|A|0\n9|2|0|False|False|False||0\n12|49663|514|37\n");
    // Mixes switches, adverts and ticker lines with broken ones: a word where other seeds have a
    // number, and a line of separators alone.
    SaatSchreiben(ordner, QStringLiteral("sonstiges"),
                  "10|Ein\n10|Bildwerbung|5\n10|Textwerbung|3\n10|Webwerbung|2\n11|Ein|Arial|30|255|Bold Italic|0\n"
                  "11|Aus\n16|ShutDown|Restart\n18|TeamViewer|Ein\n20|Test\n21|Ground\n3|Reload\n"
                  "5|Info|Heim|Eva Kurz /Ersatz|KSV|GER|eine Zeile| | |Photo\n8|Aus\n1|x\n|||\n");
}
