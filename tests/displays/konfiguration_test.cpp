// The layout files of the lane monitors and info displays, the passes that hand them and the
// advert pages to the display PCs, and what the displays get at program end. The relay is
// replaced by a recorder of the commands.
#include "anzeige_umgebung.h"
#include "display_program/einstellungen.h"
#include "displays/infoanzeige.h"
#include "displays/infobefehle.h"
#include "displays/infokonfiguration.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorbefehle.h"
#include "displays/monitorkonfiguration.h"
#include "displays/programmende.h"
#include "displays/varlink.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <gtest/gtest.h>

TEST(Anzeigebefehle, DienstUndWerbebefehle)
{
    using namespace Monitorbefehl;
    EXPECT_EQ(Neuladen(), QStringLiteral("3|Reload"));
    EXPECT_EQ(Textwerbung(QStringLiteral("20")), QStringLiteral("8|Textwerbung|20"));
    EXPECT_EQ(Bildwerbung(QStringLiteral("7")), QStringLiteral("8|Bildwerbung|7"));
    EXPECT_EQ(ShutDown(EShutDown::Down), QStringLiteral("16|ShutDown|Down"));
    EXPECT_EQ(ShutDown(EShutDown::Restart), QStringLiteral("16|ShutDown|Restart"));
    EXPECT_EQ(ShutDown(EShutDown::Beenden), QStringLiteral("16|ShutDown|Beenden"));
    EXPECT_EQ(Fernwartung(), QStringLiteral("18|TeamViewer|Ein"));
    // The test body is a member of a class derived from testing::Test, whose name is found before
    // the one from the using directive. Without the qualification this would not mean the command.
    EXPECT_EQ(Monitorbefehl::Test(), QStringLiteral("20|Test"));
    // The info displays use number 10 for the text page where the lane monitors use 8, so the two
    // builders must not be exchanged.
    EXPECT_EQ(Infobefehl::Textwerbung(QStringLiteral("20")), QStringLiteral("10|Textwerbung|20"));
    EXPECT_EQ(Infobefehl::LaufschriftEin(QStringLiteral("Arial"), 16, 255, QStringLiteral("BoldItalic"), 0),
              QStringLiteral("11|Ein|Arial|16|255|BoldItalic|0"));
    // A separator inside the font name becomes a space, otherwise all later fields would move by
    // one. An empty style still keeps its place as "||", and a negative colour is written with its
    // sign.
    EXPECT_EQ(Infobefehl::LaufschriftEin(QStringLiteral("A|B"), 16, 255, QString(), -16777201),
              QStringLiteral("11|Ein|A B|16|255||-16777201"));
}

// A monitor whose share is not reachable gets no copy: it is reported and sent no reload, so it
// keeps showing the layout it has.
TEST_F(AnzeigeTest, MonitorInfNurFuerMonitoreInBetriebUndOhneOrdnerKeinReload)
{
    TMonitorWerte w = MonitorWerteLesen();
    w.VideoMax = true;
    w.Wechselzeit1 = QString();   // emptied by the user
    w.Wechselzeit2 = QStringLiteral("45");
    // Not a number, so the file gets the default size 80 for this font instead.
    w.Schriften[SchriftBezeichnung].Groesse = QStringLiteral("x");
    w.Woerter[0] = QStringLiteral("Throw");

    // not in use: neither file nor command
    const QString ordner1 = pc(AnzeigeartMonitor, 1);
    // A monitor that is not in use counts as success, so a pass over several monitors does not
    // stop at it.
    EXPECT_TRUE(MonitorKonfigurationSenden(1, w, 0));
    EXPECT_TRUE(gesendet.empty());
    EXPECT_FALSE(QFile::exists(ordner1 + QStringLiteral("/Monitor.inf")));

    MonitorBereitJeBahn[1] = true;
    MonitorBereitJeBahn[2] = true;
    const QString ordner2 = pc(AnzeigeartMonitor, 2, false);   // share not reachable
    {
        IniFile alt;
        // Puts a foreign section into the local file before the pass. It has to be found in the
        // monitor's copy afterwards, which shows that the local file is updated and then copied,
        // not written anew.
        alt.writeString(QStringLiteral("Eigen"), QStringLiteral("Schluessel"), QStringLiteral("bleibt"));
        ASSERT_TRUE(alt.saveAs(MonitorInfLokal()));
    }
    ScriptedDialogs dialoge;
    MonitorKonfigurationVerteilen(w, 0);
    // Monitor 2 is ready as well, but its copy fails, so it must be missing here. The failure does
    // not keep monitor 1 from its reload.
    EXPECT_EQ(gesendet, (std::vector<TGesendet>{{1, QStringLiteral("3|Reload")}}));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    // The pass must not create the missing folder itself; otherwise the copy would seem to succeed
    // at a place nobody reads.
    EXPECT_FALSE(QFileInfo::exists(ordner2));

    IniFile inf(ordner1 + QStringLiteral("/Monitor.inf"));
    ASSERT_TRUE(inf.exists());
    // The key has the reverse sense of the check box, which was set to true above.
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("VideoMax")), QStringLiteral("0"));
    EXPECT_EQ(inf.readInt(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")), 30);
    EXPECT_EQ(inf.readInt(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit2")), 45);
    EXPECT_EQ(inf.readInt(QStringLiteral("Monitor"), QStringLiteral("FontBezSize")), 80);
    // Monitor.inf shortens this key to "Bez", while the program's own settings file spells it
    // "FontBezeichnungColor". The display PC depends on the short form.
    EXPECT_TRUE(inf.hasKey(QStringLiteral("Monitor"), QStringLiteral("FontBezColor")));
    EXPECT_FALSE(inf.hasKey(QStringLiteral("Monitor"), QStringLiteral("FontErgebnisColor")));
    EXPECT_EQ(inf.readString(QStringLiteral("International"), QStringLiteral("Wurf")), QStringLiteral("Throw"));
    EXPECT_EQ(inf.keys(QStringLiteral("International")).size(), 21);
    EXPECT_EQ(inf.readString(QStringLiteral("Eigen"), QStringLiteral("Schluessel")), QStringLiteral("bleibt"));
    const QStringList schluessel = inf.keys(QStringLiteral("Monitor"));
    // The first and last key and the number of keys pin down the written layout, so a key added or
    // dropped by accident shows up here.
    EXPECT_EQ(schluessel.first(), QStringLiteral("VideoMax"));
    EXPECT_EQ(schluessel.last(), QStringLiteral("ColorWert3"));
    EXPECT_EQ(schluessel.size(), 30);

    // the settings keep the check box and take 30 for the emptied time
    MonitorWerteUebernehmen(w, false);
    EXPECT_TRUE(MonitorVideoMax);
    EXPECT_EQ(MonitorWechselzeit1, 30);
}

TEST_F(AnzeigeTest, MonitorInfNichtSchreibbarBeendetDenDurchgang)
{
    MonitorBereitJeBahn[1] = MonitorBereitJeBahn[2] = true;
    // The folder cannot be created because its parent "fehlt" is a plain file. So the local
    // Monitor.inf fails before any copy is made.
    TempDir = dbs().Ordner() + QStringLiteral("/fehlt/nicht/da");
    QFile sperre(dbs().Ordner() + QStringLiteral("/fehlt"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));   // a file where the folder would be
    sperre.close();
    ScriptedDialogs dialoge;
    MonitorKonfigurationVerteilen(MonitorWerteLesen(), 0);
    EXPECT_TRUE(gesendet.empty());
    // Two monitors are ready but there is one notice: the local file is shared by all, so the pass
    // ends instead of failing again for each one.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
}

// Copies that fail on several monitors of one pass give one notice that names each monitor's
// folder, or says that none is set.
TEST_F(AnzeigeTest, FehlgeschlageneKopienEinHinweisJeDurchgang)
{
    // Lane 4 lies within the count but is not ready, so it gets no command and no line in the
    // notice.
    BahnEinst.BahnenAnzahl = 4;
    MonitorBereitJeBahn[1] = MonitorBereitJeBahn[2] = MonitorBereitJeBahn[3] = true;
    pc(AnzeigeartMonitor, 1);
    const QString ordner2 = pc(AnzeigeartMonitor, 2, false);   // share not reachable
    // An entry with an address but no folder fails for another reason than an unreachable share,
    // and the notice has to tell the two apart.
    Monitoradressen().EintragSpeichern(AnzeigeartMonitor, {3, QString(), QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
    ScriptedDialogs dialoge;
    MonitorKonfigurationVerteilen(MonitorWerteLesen(), 0);
    EXPECT_EQ(gesendet, (std::vector<TGesendet>{{1, QStringLiteral("3|Reload")}}));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    // Each failed copy takes one line of the second text, in the order of the monitors. The folder
    // is shown with the separators of the platform.
    const QStringList zeilen = dialoge.letzte().zeile2.split(QLatin1Char('\n'));
    EXPECT_EQ(zeilen, (QStringList{QStringLiteral("Monitor.inf → Monitor 2: ") + QDir::toNativeSeparators(ordner2),
                                   QStringLiteral("Monitor.inf → Monitor 3: kein Ordner eingetragen")}));
}

TEST_F(AnzeigeTest, OkOhneWettkampfUndOhneBereitenMonitorFragtNicht)
{
    TMonitorWerte w = MonitorWerteLesen();
    w.Wechselzeit1 = QStringLiteral("12");
    w.Werbung = QStringLiteral("Saison");
    w.WerbungOn = true;
    int gefragt = 0;
    // Replaces the selection box by a function that counts its calls, and returns the previous
    // one. That one is put back at the end, because this function refers to local variables of the
    // test.
    const LadeauswahlFrage alt = LadeauswahlFrageSetzen([&](TLadeauswahl &) { ++gefragt; return true; });
    // With no monitor ready there is nothing to distribute, so the box is left out, yet the values
    // must still be saved.
    MonitorOkVerteilen(w, 0);
    EXPECT_EQ(gefragt, 0);
    IniFile inf(Einstellungsdatei);
    EXPECT_EQ(inf.readInt(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")), 12);
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Werbung")), QStringLiteral("Saison"));
    EXPECT_TRUE(inf.hasKey(QStringLiteral("Monitor"), QStringLiteral("FontBezeichnungColor")));
    EXPECT_TRUE(inf.hasKey(QStringLiteral("International"), QStringLiteral("Spielende")));

    // a ready monitor: the box is shown; cancelled, nothing is distributed
    MonitorBereitJeBahn[1] = true;
    MonitorAktiv = 1;
    pc(AnzeigeartMonitor, 1);
    LadeauswahlFrageSetzen([&](TLadeauswahl &a) {
        ++gefragt;
        // Both choices start unticked, so confirming the box unchanged would select neither.
        EXPECT_FALSE(a.Werbedateien);
        EXPECT_FALSE(a.Konfiguration);
        // False stands for cancel: the box was shown, but no command may follow.
        return false;
    });
    MonitorOkVerteilen(w, 0);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(gesendet.empty());
    // Confirms with only the configuration ticked, which leads to the copy and the reload. The
    // advert is named and switched on in the values, but that alone must not send it.
    LadeauswahlFrageSetzen([&](TLadeauswahl &a) { a.Konfiguration = true; return true; });
    MonitorOkVerteilen(w, 0);
    EXPECT_EQ(gesendet, (std::vector<TGesendet>{{1, QStringLiteral("3|Reload")}}));   // no "8|…" without a competition
    LadeauswahlFrageSetzen(alt);
}

TEST_F(AnzeigeTest, AnzeigeInfFuerDasDisplayProgramm)
{
    TInfoWerte w = InfoWerteAusLayout(Infoanzeigevorgabe);
    // Position and interval run against each other and add up to 110000: 10000 is read back as
    // 100000, and the 100000 of the list below as 10000.
    w.WechselPosition = 10000;
    w.ListeWechsel = true;
    w.ListePosition = 100000;
    w.Schriften[InfoHeader] = {QStringLiteral("Tahoma"), QStringLiteral("zu groß")};
    InfoStandardMannschaft(w);
    // Set after the call for the standard values so that it stays in effect. It is not a number,
    // so the file gets 12.
    w.Schriften[InfoHeader].Groesse = QStringLiteral("?");
    // Hides the column but leaves its width. Both must survive the trip through the file, where
    // they share one number: -80.
    w.Tafeln[0].Sichtbar[2] = 0;
    w.Tafeln[0].Breite[2] = 80;

    // display 2 is not in use: nothing
    const QString ordner = pc(AnzeigeartDisplay, 2);
    // As with the monitors, a display not in use is no error: the result is true and nothing is
    // sent.
    EXPECT_TRUE(AnzeigeEinstellungenSchreiben(2, w, 0));
    EXPECT_TRUE(gesendet.empty());
    InfoanzeigeBelegung[2].Aktiv = true;
    EXPECT_TRUE(AnzeigeEinstellungenSchreiben(2, w, 0));
    EXPECT_EQ(gesendet, (std::vector<TGesendet>{{22, QStringLiteral("3|Reload")}}));

    const QString datei = ordner + QStringLiteral("/Anzeige.inf");
    IniFile inf(datei);
    EXPECT_EQ(inf.keys(QStringLiteral("Color")).size(), 22);
    EXPECT_EQ(inf.readString(QStringLiteral("Anzeige"), QStringLiteral("TabErgtafel")),
              QStringLiteral("294,-80,68,68,68,70,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0"));
    EXPECT_EQ(inf.readInt(QStringLiteral("Anzeige"), QStringLiteral("HeaderFontSize")), 12);

    // what the display program makes of it
    const TAnzeigeEinstellungen e = AnzeigeEinstellungenLesen(datei);
    EXPECT_EQ(e.Intervall, 100000);
    EXPECT_EQ(e.ListeIntervall, 10000);
    EXPECT_TRUE(e.ListeWechsel);
    EXPECT_FALSE(e.Ergtafel.Sichtbar[2]);
    EXPECT_EQ(e.Ergtafel.Breite[2], 80);
    EXPECT_EQ(e.Header.Groesse, 12);
    EXPECT_EQ(e.Spalte.Name, QStringLiteral("Arial"));
}

TEST_F(AnzeigeTest, StarterlisteOhneSchluesselUndStandard)
{
    TAnzeigeDef d;
    // The text has 15 widths, but the table also has a column 16. The missing value must read as
    // hidden with width 0 and not keep some older content.
    TextNachGridAnzeige(QStringLiteral("70,220,130,180,180,80,70,70,70,70,70,70,70,70,60"), d.Startertafel);
    TInfoWerte w = InfoWerteAusLayout(d);
    EXPECT_FALSE(w.Tafeln[2].Sichtbar[16]);
    EXPECT_EQ(w.Tafeln[2].Breite[16], 0);
    // The standard layout knows the column, so it comes back visible with width 60.
    InfoStandardEinzel(w);
    EXPECT_TRUE(w.Tafeln[2].Sichtbar[16]);
    EXPECT_EQ(w.Tafeln[2].Breite[16], 60);
    // A step to the right raises the position by 5000 and so shortens the interval, from 30000 to
    // 25000.
    EXPECT_EQ(InfoIntervall(InfoPosition(30000) + 5000), 25000);   // one arrow press to the right
    // Entry i sets bit i: entries 0 and 2 give 1 + 4 = 5.
    EXPECT_EQ(InfoMaske({true, false, true, false}), 5);
}

TEST_F(AnzeigeTest, LaufschriftAnAlleGebundenenDisplays)
{
    AktWettkNr = 1;
    for (int n : {1, 2, 3}) {
        InfoanzeigeBelegung[n].Aktiv = true;
        pc(AnzeigeartDisplay, n);
    }
    // Competition 1 is the first one on display 1 and the second one on display 3; both count as
    // bound. Display 2 is in use but shows no competition 1, so it must be left out.
    InfoanzeigeBelegung[1].Wettkampf1 = 1;
    InfoanzeigeBelegung[3].Wettkampf2 = 1;
    TLaufschrift l;
    l.Schrift = QStringLiteral("Arial");
    l.Groesse = 16;
    l.Farbe = 255;
    l.Stil = SchriftFett | SchriftKursiv;
    l.Hintergrund = 0;
    l.Zeilen = {QStringLiteral("Willkommen"), QStringLiteral("Grüße")};
    EXPECT_EQ(InfoLaufschriftAnzeigen(l, 0), (QList<int>{1, 3}));
    ASSERT_EQ(gesendet.size(), 2u);
    EXPECT_EQ(gesendet[0], (TGesendet{21, QStringLiteral("11|Ein|Arial|16|255|BoldItalic|0")}));
    // The command carries no block number, so the text is the same for each display, whichever
    // place the competition has there.
    EXPECT_EQ(gesendet[1], (TGesendet{23, gesendet[0].Text}));
    QFile f(dbs().Ordner() + QStringLiteral("/pc1_3/Daten/Laufschrift.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // One byte per umlaut and CRLF after each line, the last one included. The literal is split
    // because "e" is a hex digit and would otherwise be read as part of the escape before it.
    EXPECT_EQ(f.readAll(), QByteArray("Willkommen\r\nGr\xfc\xdf" "e\r\n"));

    // without a competition every display in use; "Beenden" sends exactly "11|Aus"
    AktWettkNr = 0;
    gesendet.clear();
    EXPECT_EQ(InfoLaufschriftBeenden(), (QList<int>{1, 2, 3}));
    for (const TGesendet &g : gesendet)
        EXPECT_EQ(g.Text, QStringLiteral("11|Aus"));
    EXPECT_EQ(gesendet.size(), 3u);

    // a plain ticker has an empty style field; stored with an empty editor it has five lines
    TLaufschrift leer;
    const QString text = LaufschriftNachText(leer);
    EXPECT_EQ(text.split(QStringLiteral("\r\n")).size(), 5);
    // The text splits into five parts even with no ticker lines, and reading it back must not turn
    // an empty part into an empty ticker line.
    EXPECT_TRUE(TextNachLaufschrift(text).Zeilen.isEmpty());
    EXPECT_TRUE(Infobefehl::LaufschriftEin(leer.Schrift, leer.Groesse, leer.Farbe, SchriftstilNachText(leer.Stil),
                                           leer.Hintergrund)
                    .contains(QStringLiteral("||")));
    // The style is stored as text and the umlauts pass through it too, so both are compared after
    // the way there and back.
    const TLaufschrift zurueck = TextNachLaufschrift(LaufschriftNachText(l));
    EXPECT_EQ(zurueck.Stil, l.Stil);
    EXPECT_EQ(zurueck.Zeilen, l.Zeilen);
}

TEST_F(AnzeigeTest, TextseiteLeereZeitIst20)
{
    InfoanzeigeBelegung[1].Aktiv = true;
    pc(AnzeigeartDisplay, 1);
    QTextDocument d;
    d.setPlainText(QStringLiteral("Vereinsfest"));
    // The empty time is passed on as it came from the field; the command then carries 20.
    EXPECT_EQ(InfoTextAnzeigen(d, QString(), 0), QList<int>{1});
    EXPECT_EQ(gesendet, (std::vector<TGesendet>{{21, QStringLiteral("10|Textwerbung|20")}}));
    EXPECT_TRUE(QFile::exists(dbs().Ordner() + QStringLiteral("/pc1_1/Daten/Werbung_Text.rtf")));

    // monitors: ready ones of lanes 1 to the lane count
    gesendet.clear();
    // Bits 0 and 2 stand for lanes 1 and 3. Lane 2 gets neither a file nor a command.
    MonitorAktiv = 0b101;
    pc(AnzeigeartMonitor, 1);
    pc(AnzeigeartMonitor, 3);
    EXPECT_EQ(MonitorTextAnzeigen(d, QStringLiteral("15")), (QList<int>{1, 3}));
    EXPECT_EQ(gesendet, (std::vector<TGesendet>{{1, QStringLiteral("8|Textwerbung|15")},
                                                {3, QStringLiteral("8|Textwerbung|15")}}));
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    gesendet.clear();
    EXPECT_EQ(MonitorBildAnzeigen(bild, QString()), (QList<int>{1, 3}));
    // The picture page falls back to 20 for an empty time just like the text page.
    EXPECT_EQ(gesendet.back(), (TGesendet{3, QStringLiteral("8|Bildwerbung|20")}));
    // Loading the file shows that it is a readable picture and not merely present.
    EXPECT_FALSE(QImage(dbs().Ordner() + QStringLiteral("/pc2_3/Daten/Werbung_Bild.jpg")).isNull());
}

TEST_F(AnzeigeTest, ProgrammendeJaUndNein)
{
    BahnEinst.BahnenAnzahl = 6;
    MonitorBereitJeBahn[1] = MonitorBereitJeBahn[2] = true;
    MonitorAktiv = 0b11;
    {
        // The block ends the scripted answers before the next ones are set up, so the second run
        // cannot use an answer of the first.
        ScriptedDialogs dialoge;
        dialoge.antworten(mrJa);
        AnzeigenBeiProgrammende();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Monitore ausschalten ?"));
    }
    std::vector<TGesendet> erwartet;
    // Yes goes only to the monitors in use, lanes 1 and 2 of six, but to all four display
    // destinations, although no display was marked active here.
    for (quint32 z : {1u, 2u, 21u, 22u, 23u, 24u})
        erwartet.push_back({z, QStringLiteral("16|ShutDown|Down")});
    EXPECT_EQ(gesendet, erwartet);
    EXPECT_EQ(MonitorAktiv, 0);

    gesendet.clear();
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrNein);
        AnzeigenBeiProgrammende();
    }
    erwartet.clear();
    // No turns the screens dark instead of shutting the PCs down. It goes to all six lanes, not
    // just the two that were in use.
    for (quint32 z : {1u, 2u, 3u, 4u, 5u, 6u, 21u, 22u, 23u, 24u})
        erwartet.push_back({z, QStringLiteral("1|0|Aus")});
    EXPECT_EQ(gesendet, erwartet);

    // without a relay nothing is asked
    gesendet.clear();
    // The second function tells whether the relay is there. The recorder stays connected, so a
    // command sent in spite of that would still be noticed.
    VarlinkUmleiten([this](quint32 z, const QString &t) { gesendet.push_back({z, t}); }, [] { return false; });
    ScriptedDialogs dialoge;
    AnzeigenBeiProgrammende();
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_TRUE(gesendet.empty());
}

TEST_F(AnzeigeTest, BildseiteVorSpielbeginnAufDenGeplantenBahnen)
{
    AktWettkNr = 1;
    TWettkDef &w = WettkDaten(1);
    w.ErsteBahn = 1;
    w.LetzteBahn = 2;
    // Planned and running lanes do not overlap, so the result shows which pair was used. All four
    // monitors are active, so the mask does not hide a wrong choice.
    w.ErsteBahnPlan = 3;
    w.LetzteBahnPlan = 4;
    MonitorAktiv = 0b1111;
    for (int n = 1; n <= 4; ++n)
        pc(AnzeigeartMonitor, n);
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    EXPECT_EQ(MonitorBildAnzeigen(bild, QStringLiteral("9")), (QList<int>{3, 4}));
    w.SpielLaeuft = 1;   // begun: the running lanes
    EXPECT_EQ(MonitorBildAnzeigen(bild, QStringLiteral("9")), (QList<int>{1, 2}));
    // The record belongs to the global competition data, so the fields changed here are set back
    // to 0.
    w.SpielLaeuft = w.ErsteBahn = w.LetzteBahn = w.ErsteBahnPlan = w.LetzteBahnPlan = 0;
}

TEST_F(AnzeigeTest, OhneListeWechselBlaettertDieAnzeige)
{
    QFile leer(dbs().Ordner() + QStringLiteral("/Anzeige.inf"));
    ASSERT_TRUE(leer.open(QIODevice::WriteOnly));
    // The section exists but has no entry for the list switch, so the reader has to use its own
    // default, which is on.
    leer.write("[Anzeige]\r\nWechsel=0\r\n");
    leer.close();
    EXPECT_TRUE(AnzeigeEinstellungenLesen(leer.fileName()).ListeWechsel);
    // the main program's own default for the switch is off
    RegisterVorgabenSetzen();
    // The two defaults are opposite. The main program therefore has to write the switch even when
    // it is off, because a file without it would make the display turn pages.
    EXPECT_FALSE(InfoWerteAusLayout(Infoanzeigevorgabe).ListeWechsel);
}
