// Pictures of the team board, the single board and the ticker: rendered offscreen, written as
// PNG files into the folder named by ANZEIGE_BILDER_ORDNER (nothing is written without it).
#include "anzeige_fixture.h"

#include "display_program/einzeltafel.h"
#include "display_program/laufschrift.h"
#include "display_program/teamtafel.h"
#include "display_program/werbepanel.h"

#include <QDir>
#include <QPixmap>

namespace {

// Must return void, because ASSERT_FALSE leaves a function with a bare return. A failed grab
// therefore ends this call, and the test goes on to its next picture.
void speichern(QWidget *w, const QString &name)
{
    // grab() paints the widget with its children into a pixmap, so nothing has to be visible on a
    // screen. The pixmap is measured in device pixels, so the size check below holds at a device
    // pixel ratio of 1.
    const QPixmap bild = w->grab();
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.size(), w->size());
    const QString ordner = qEnvironmentVariable("ANZEIGE_BILDER_ORDNER");
    // The two checks above run in every test run; without the variable only the writing is left
    // out.
    if (ordner.isEmpty())
        return;
    // mkpath also succeeds when the folder already exists. Its result is not looked at: a folder
    // that could not be made shows up as a failed save.
    QDir().mkpath(ordner);
    EXPECT_TRUE(bild.save(QDir(ordner).filePath(name), "PNG")) << name.toStdString();
}

} // namespace

TEST_F(AnzeigeFixture, BildschirmfotosDerTafeln)
{
    ASSERT_TRUE(ordner.isValid());
    DateiSchreiben(ordner.filePath(QStringLiteral("Anzeige.inf")),
                   "[Color]\r\nColorTSpielerGew=32768\r\nColorTSpielerErg=8388608\r\n");
    starten("[Tcp]\r\nPort=0\r\n");
    // The literal is split after \xe4 because the c of "chstes" is itself a hex digit and would be
    // read as part of the escape.
    DateiSchreiben(daten(QStringLiteral("Laufschrift.dat")),
                   "Herzlich willkommen zum Heimspieltag!\r\nN\xe4" "chstes Spiel: Samstag 14:00 Uhr\r\n");
    // The figures agree with each other: player 1 has 380 + 170 = 550, player 2 has 190 + 80 =
    // 270, and the 7 line of their team carries the sums 570, 250 and 820. Keep them in step when
    // changing one, or the picture shows an impossible score.
    alle({"2|1|True|Bezirksliga|6|20|2|True|False|True|False|1|1|4", "1|1",
          "6|1|1|KSC Eintracht|GER|A|0|7|8|Peter Brandt", "6|1|2|SG Rot-Weiß|GER|A|0|17|18|Maria Kunz",
          "4|1|1|Jan Vogel||KSC||||1|True|True", "5|1|1|120|380|170|4|550|3.0|0|140|1.0|135|1.0|138|0.0|137|1.0",
          "4|1|2|Uwe Lange||KSC||||2|True|False", "5|1|2|60|190|80|3|270|1.0|0|135|1.0|135|0.0|0|0|0|0",
          "4|1|3|Tim Brauer||KSC||||0|False|False", "4|1|7|Kai Roth||KSC||||0|False|False|0||3",
          "4|1|11|Eva Schulz||SG||||3|True|True", "5|1|11|120|370|160|6|530|1.0|0|130|0.0|140|0.0|129|1.0|131|0.0",
          "4|1|12|Lea Wolf||SG||||4|True|False", "5|1|12|60|185|90|2|275|1.0|0|140|0.0|135|1.0|0|0|0|0",
          "4|1|13|Ina Berg||SG||||0|False|False",
          "7|1|1|180|570|250|7|820|12|0|0|0|3", "7|1|2|180|555|250|8|805|0|0|0|0|1",
          "11|Ein|Arial|22|16777215|Bold|6569265",
          "9|1|16|False|True|False|alle Spieler|0"});
    fenster->PanelErgebnis->CrLaufschrift->zeilenSetzen(fenster->PanelErgebnis->CrLaufschrift->zeilen());
    // The steps are made by direct calls, without waiting for a timer, so the pictures show the
    // ticker after it has moved.
    for (int i = 0; i < 70; ++i)
        fenster->PanelErgebnis->CrLaufschrift->schritt();
    speichern(fenster.get(), QStringLiteral("anzeige_teamtafel.png"));
    // Same line as the last one above except for its first flag, now True, so the second picture
    // comes from the same data.
    fenster->BefehlAusfuehren(QStringLiteral("9|1|16|True|True|False|alle Spieler|0"));
    speichern(fenster.get(), QStringLiteral("anzeige_satztafel.png"));
    speichern(fenster->PanelErgebnis->PanelLaufschrift, QStringLiteral("anzeige_laufschrift.png"));

    alle({"2|1|True|Kreismeisterschaft Einzel|6|4|2|True|False|True|True|5|3|6", "1|5",
          "4|1|1|Anna Fischer|Damen|KSC|||GER|3|True|False|0||2|0", "5|1|1|60|200|90|3|290|1.0|0|150|1.0|140|0|0|0|0|0",
          "4|1|2|Berta Koch|Damen|SG|||GER|4|True|False|0||1|0", "5|1|2|30|100|40|2|140|0.0|0|140|0|0|0|0|0|0|0",
          "4|1|3|Clara Neu|Damen|KSC|||AUT|5|True|True|1||4|0", "5|1|3|120|390|170|5|560|3.0|0|140|1.0|141|1.0|139|0|140|1.0",
          "4|1|4|Dora Lenz|Damen|SG|||GER|6|True|True|2||4|0", "5|1|4|120|380|160|7|540|1.0|0|130|0|140|1.0|135|0|135|0",
          "6|1|1|KSC|GER|Damen|1", "7|1|1|240|780|340|6|1120|0|0|0|0|0",
          "6|1|2|SG|GER|Damen|2", "7|1|2|240|760|320|9|1080|0|0|0|0|0",
          "9|1|16|False|False|False|alle Spieler|0"});
    // Checked before the picture is taken; otherwise a team board could be saved under the name of
    // the single board.
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelEinzelergebnis);
    speichern(fenster.get(), QStringLiteral("anzeige_einzeltafel.png"));
}
