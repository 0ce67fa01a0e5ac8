// Reading rules of the settings file through the key registry.
#include "einstellungen_fixture.h"

#include "foundation/colors.h"

#include <functional>

namespace {

// Checks how the text of the settings file turns into typed values, and which default applies when
// a key is missing or unreadable. The main test is a table of cases, each with a name, the file's
// content and a check; a loop resets the defaults, writes the file, reads it through the registry
// and runs the check. The checks look at global variables, so the order of these steps matters.
// The other tests take the same path for function keys, column width lists and the defaults of the
// display boards.
struct Fall {
    const char *name;
    QByteArray datei;
    std::function<void()> pruefen;
};

} // namespace

TEST_F(EinstellungenTest, LeseregelnJeArt)
{
    // Numbers may be decimal or hexadecimal with $ or 0x; for StellenNummer, text that is no
    // number gives the default 3. Values too large for their variable are cut, not rejected: 262
    // is 0x106, and its low byte is 6; 65537 is 0x10001, and its low 16 bits are 1. For a bool,
    // any number but 0 counts as true, while "ja" is no number and leaves the default.
    const Fall faelle[] = {
        {"hex mit $", "[Allgemein]\nStellenNummer=$A\n", [] { EXPECT_EQ(StellenNummer, 10); }},
        {"hex mit 0x", "[Allgemein]\nStellenNummer=0x0B\n", [] { EXPECT_EQ(StellenNummer, 11); }},
        {"keine Zahl", "[Allgemein]\nStellenNummer=abc\n", [] { EXPECT_EQ(StellenNummer, 3); }},
        {"leere Zahl", "[Allgemein]\nStellenNummer=\n", [] { EXPECT_EQ(StellenNummer, 3); }},
        {"negativ", "[Kalender]\nTerminVor=-5\n", [] { EXPECT_EQ(TerminVor, -5); }},
        {"bool 2", "[Allgemein]\nReturnTaste=2\n", [] { EXPECT_TRUE(ReturnTaste); }},
        {"bool 0", "[Ansicht]\nVerschiebbar=0\n", [] { EXPECT_FALSE(Verschiebbar); }},
        {"bool keine Zahl", "[Ansicht]\nVerschiebbar=ja\n", [] { EXPECT_TRUE(Verschiebbar); }},
        {"EmailPort fehlt", "[email]\nEmailHost=mail.example\n",
         [] {
             // The section exists and holds another key, so the default has to work for each key,
             // not just for a missing section.
             EXPECT_EQ(EmailPort, 25);
             EXPECT_EQ(EmailHost, "mail.example");
         }},
        {"8 Bit behält die unteren Bits", "[Bahnsteuerung]\nBahnenAnzahl=262\n", [] { EXPECT_EQ(BahnenAnzahl, 6); }},
        {"16 Bit", "[CanBus]\nCanSendetimer=65537\n", [] { EXPECT_EQ(CanSendetimer, 1); }},
        {"Takt-Byte hex", "[CanBus]\nCanBusTakt0=$1C\nCanBusTakt1=$012B\n",
         [] {
             // $012B is longer than a byte and keeps its low part, 0x2B. The next case shows that
             // unreadable text gives 0 here.
             EXPECT_EQ(CanZustand.CanBusTakt0, 0x1C);
             EXPECT_EQ(CanZustand.CanBusTakt1, 0x2B);
         }},
        {"Takt-Byte keine Zahl", "[CanBus]\nCanBusTakt0=xyz\n", [] { EXPECT_EQ(CanZustand.CanBusTakt0, 0); }},
        {"Schlüssel ohne Groß/klein", "[color]\nColorFaxsenden=255\n",
         [] {
             // Red sits in the lowest byte of a stored colour, so 255 becomes QColor(255, 0, 0).
             // Section, key and the name passed to Fensterfarbe all match without regard to case,
             // and an unknown name gives the button face colour.
             EXPECT_EQ(ColorFaxSenden, 255);
             EXPECT_EQ(Fensterfarbe(QStringLiteral("colorfaxsenden")), QColor(255, 0, 0));
             EXPECT_EQ(Fensterfarbe(QStringLiteral("ColorGibtEsNicht")), colors::toQColor(colors::clBtnFace));
         }},
        {"Systemfarbe", "[Color]\nColorOptionen=-16777194\n", [] { EXPECT_EQ(ColorOptionen, colors::cl3DLight); }},
        {"Farbvorgabe Schaltfläche", "", [] { EXPECT_EQ(ColorHinweis, -16777201); }},
        {"Zeichen erstes", "[International]\nZeichenHeim=Heim\n", [] { EXPECT_EQ(ZeichenHeim, "H"); }},
        {"Zeichen leer", "[International]\nZeichenGast=\n", [] { EXPECT_EQ(ZeichenGast, "G"); }},
        {"Text leer bleibt leer", "[International]\nZeichenProbe=\n", [] { EXPECT_EQ(ZeichenProbe, ""); }},
        {"Bandgerät fehlt", "", [] { EXPECT_EQ(Bandgeraet, "/dev/nst0"); }},
        {"Bandgerät", "[Server]\nBandgeraet=/dev/nst1\n", [] { EXPECT_EQ(Bandgeraet, "/dev/nst1"); }},
        {"Zeit mit Komma", "[Bahnbelegung]\nZeitspanneBelegung=0,5\n", [] { EXPECT_DOUBLE_EQ(ZeitspanneBelegung, 0.5); }},
        {"Zeit mit Punkt", "[Bahnbelegung]\nZeitspanneBelegung=0.25\n", [] { EXPECT_DOUBLE_EQ(ZeitspanneBelegung, 0.25); }},
        {"Zeit keine Zahl", "[Bahnbelegung]\nZeitspanneBelegung=1 Uhr\n",
         [] { EXPECT_DOUBLE_EQ(ZeitspanneBelegung, 1.0 / 24.0); }},
        {"Maske fehlt", "", [] { EXPECT_EQ(Benutzerrechte.MExtras, 2147483647); }},
        {"Maske", "[Anpassen]\nMExtras=2147483646\n", [] { EXPECT_EQ(Benutzerrechte.MExtras, 2147483646); }},
        {"Spalten fehlen", "",
         [] {
             // Wert is shifted by one against the key numbers: ClubSp3 is at index 4. The default
             // for a missing column differs between layouts, 0 here and -1 for the Termin columns.
             EXPECT_EQ(SpaltenLayouts(0).Wert[4], 0);    // ClubSp3
             EXPECT_EQ(SpaltenLayouts(13).Wert[4], -1);  // TerminSp3
             EXPECT_EQ(SpaltenLayouts(0).Hoehe, 480);    // SplitterClub
         }},
        {"Spalte gelesen", "[Anpassen]\nClubSp0=-1512\nSplitterAdresse=300\n",
         [] {
             // ClubSp0 lands at index 1 by the same shift, and the minus sign of a width is kept.
             // The splitter key fills Hoehe of its own layout.
             EXPECT_EQ(SpaltenLayouts(0).Wert[1], -1512);
             EXPECT_EQ(SpaltenLayouts(2).Hoehe, 300);
         }},
        {"Drucker je Nummer", "[Drucker]\nDrBahnBis3=8\nDrSs2=$7E\nDruckerName4=Lane\n",
         [] {
             // The digit at the end of the key selects the printer, counted from 1. DrBahnBis3
             // changes printer 3 alone, so printer 1 keeps its default 4, and DrSs2 sets one
             // character code of printer 2.
             EXPECT_EQ(DruckerDaten[3].BahnBis, 8);
             EXPECT_EQ(DruckerDaten[1].BahnBis, 4);
             EXPECT_EQ(DruckerDaten[2].Umlautcodes[7], 0x7E);
             EXPECT_EQ(DruckerDaten[4].Druckername, "Lane");
             EXPECT_EQ(DruckerDaten[4].LptPort, 888);
         }},
        {"Passwort entschleiert", "[email]\nEmailKennung=" + cp1252::encode(KennwortVerschleiern("geheim1")) + "\n",
         [] { EXPECT_EQ(EmailKennung, "geheim1"); }},
        {"Monitor-Schrift", "[Monitor]\nFontBahnColor=16711680\n",
         [] {
             // 16711680 is 0xFF0000 and is stored as read, without swapping the colour bytes. Name
             // and size have keys of their own and keep their defaults.
             EXPECT_EQ(FontBahn.Farbe, 0xFF0000);
             EXPECT_EQ(FontBahn.Name, "Arial");
             EXPECT_EQ(FontBahn.Groesse, 68);
         }},
        {"CANProtokoll wird nicht gelesen", "[Service]\nCANProtokoll=1\nCANUnit5=1\n",
         [] {
             // The file sets CANProtokoll to 1, yet the start-up read skips it. CANUnit5 from the
             // same section is read, so the section itself was found.
             EXPECT_FALSE(CANProtokoll);
             EXPECT_TRUE(CANUnit[5]);
             EXPECT_FALSE(CANUnit[4]);
         }},
    };
    for (const Fall &f : faelle) {
        // The checks run inside lambdas, so a failure would not show which case it belongs to
        // without this trace.
        SCOPED_TRACE(f.name);
        // Every case starts from the defaults, so that a value from the case before, such as 11
        // from the hex case, cannot pass for a result.
        RegisterVorgabenSetzen();
        dateiSchreiben(f.datei);
        registerLesen();
        f.pruefen();
    }
}

TEST_F(EinstellungenTest, Funktionstasten)
{
    // Numbers 6 and 7 are left out and number 4 is written in small letters, to cover missing keys
    // and the match without case.
    dateiSchreiben("[Funktionstasten]\nFunktionstaste1=Strg+F10\nFunktionstaste2=F1\n"
                   "Funktionstaste3=Alt+Strg+F5\nfunktionstaste4=next\nFunktionstaste5=F12 previous\n"
                   "Funktionstaste8=Strg+F8\nFunktionstaste13=start\n");
    // This also builds the key table from the texts just read; the hints and the table below
    // depend on it.
    registerLesen();
    const struct {
        // F1 has key code 112, so F10 is 112 + 9 = 121. Shift adds 4 for Strg and 2 for Alt,
        // giving 6 for both. A plain F1 keeps its text but gets no key, and "F12 previous" yields
        // the media key 177, not F12. A missing entry is empty with 0 for both numbers.
        int n;
        const char *text;
        int taste, shift;
    } erwartet[] = {
        {1, "Strg+F10", 121, 4}, {2, "F1", 0, 0},       {3, "Alt+Strg+F5", 116, 6},
        {4, "next", 176, 0},     {5, "F12 previous", 177, 0}, {6, "", 0, 0}, {8, "Strg+F8", 119, 4},
        {13, "start", 179, 0},
    };
    // The stop hint takes its text from entry 8 of the table.
    EXPECT_EQ(SpielzeitStopHinweis(), "Spielzeit stoppen mit Strg+F8");
    EXPECT_EQ(SpielzeitStartHinweis(), "Spielzeit starten");   // no key: no "mit" with nothing after it
    for (const auto &e : erwartet) {
        SCOPED_TRACE(e.n);
        EXPECT_EQ(Funktionstastentabelle[e.n].Text, e.text);
        EXPECT_EQ(Funktionstastentabelle[e.n].Taste, e.taste);
        EXPECT_EQ(Funktionstastentabelle[e.n].Shift, e.shift);
    }
}

TEST_F(EinstellungenTest, SpaltenbreitenDerAnzeigetafeln)
{
    // The position in the list is the column number. The first list is shorter than the 21 columns
    // and the last one longer, with 30 values.
    dateiSchreiben("[Anzeige]\nGrossanzTabErgtafel=294,0,68\nGrossanzTabSatztafel=-50,10\n"
                   "InfoanzTabStarter=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30\n");
    registerLesen();
    const TGridAnzeigeDef &erg = Grossanzeigevorgabe.Ergebnistafel;
    // A positive number makes the column visible at that width, so 294 gives 1 and 294; a 0 hides
    // it.
    EXPECT_EQ(erg.Sichtbar[1], 1);
    EXPECT_EQ(erg.Breite[1], 294);
    EXPECT_EQ(erg.Sichtbar[2], 0);
    EXPECT_EQ(erg.Breite[2], 0);
    EXPECT_EQ(erg.Sichtbar[3], 1);
    EXPECT_EQ(erg.Breite[3], 68);
    // Columns beyond the end of the list are hidden with width 0.
    for (int n = 4; n <= 21; ++n) {
        EXPECT_EQ(erg.Sichtbar[n], 0) << n;
        EXPECT_EQ(erg.Breite[n], 0) << n;
    }
    // A negative number hides the column but keeps its width: -50 gives 0 and 50.
    EXPECT_EQ(Grossanzeigevorgabe.Satztafel.Sichtbar[1], 0);
    EXPECT_EQ(Grossanzeigevorgabe.Satztafel.Breite[1], 50);
    // The last column still gets its value; the surplus values 22 to 30 have no column to go to.
    EXPECT_EQ(Infoanzeigevorgabe.Startertafel.Breite[21], 21);
    EXPECT_EQ(Infoanzeigevorgabe.Startertafel.Sichtbar[21], 1);
}

TEST_F(EinstellungenTest, GrossanzeigeOhneSchluesselHatDieVorgaben)
{
    // The only key belongs to the other board, so its 30 must reach Infoanzeigevorgabe and leave
    // the header size 12 here.
    dateiSchreiben("[Anzeige]\nInfoanzHeaderFontSize=30\n");
    registerLesen();
    const TAnzeigeDef &g = Grossanzeigevorgabe;
    EXPECT_EQ(g.Werbung, 0);
    EXPECT_EQ(g.Art, 2);                       // screen 2: screen 1 is the primary screen
    EXPECT_EQ(Infoanzeigevorgabe.Art, 1);
    EXPECT_EQ(g.Wechsel, 0);
    EXPECT_EQ(g.WechselZeit, 30000);
    EXPECT_EQ(g.TafelWechselZeit, 30000);
    EXPECT_EQ(g.ListeWechselZeit, 30000);
    EXPECT_EQ(g.Sortierung, 0);
    EXPECT_EQ(g.Spielbahnen, 1);
    EXPECT_EQ(g.Kopf.Groesse, 12);
    EXPECT_EQ(Infoanzeigevorgabe.Kopf.Groesse, 30);
    EXPECT_EQ(Infoanzeigevorgabe.Spalte.Name, "Arial");
    int sichtbar = 0;
    for (int n = 1; n <= 21; ++n)
        sichtbar += g.Ergebnistafel.Sichtbar[n];
    // Without a key for this grid, six of its 21 columns are visible by default.
    EXPECT_EQ(sichtbar, 6);
    // One key pair fills the header font of the three list grids.
    for (const TGridAnzeigeDef *t : {&g.Startertafel, &g.Spielertafel, &g.Mannschaftstafel}) {
        EXPECT_EQ(t->KopfSchrift.Name, "Arial");
        EXPECT_EQ(t->KopfSchrift.Groesse, 10);
        EXPECT_EQ(t->ZellSchrift.Groesse, 10);
    }
}
