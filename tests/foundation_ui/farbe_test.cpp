/*
 * Tests the arithmetic behind the colour dialog and then the dialog itself in its modes. Colours
 * dropped on the dialog's parts stay there until OK, which copies them to the shared values behind
 * Farbwert and writes the settings file. The fixture points Einstellungsdatei at a temporary
 * folder and puts the old path back afterwards. The shared colour values are global too, so the
 * tests assign those they depend on.
 */
#include "foundation/colors.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Farblogik, KanaeleHelligkeitRunden)
{
    TFarbLogik l;
    EXPECT_EQ(l.KanalSetzen(TFarbLogik::Rot, 300), 255);
    EXPECT_EQ(l.R, 255);
    EXPECT_EQ(l.Hell, 255);
    l.R = 250;
    l.G = 10;
    l.B = 100;
    // Adding 10 would take red from 250 to 260, so the whole shift is refused and no channel
    // moves. Subtracting 10 just fits, with green arriving at 0.
    l.HelligkeitSchieben(10);
    EXPECT_EQ(std::tuple(l.R, l.G, l.B), std::tuple(250, 10, 100));
    l.HelligkeitSchieben(-10);
    EXPECT_EQ(std::tuple(l.R, l.G, l.B), std::tuple(240, 0, 90));
    l.HelligkeitSchieben(-1);
    EXPECT_EQ(l.G, 0);

    struct Fall {
        // Columns are numerator, denominator and result, with halves going to the even neighbour:
        // 1/2 gives 0, 3/2 gives 2 and 5/2 also gives 2. Other values round to the nearest, so 7/4
        // = 1.75 becomes 2 and 157 * 256 / 158, about 254.4, becomes 254.
        int z, n, r;
    } faelle[] = {{1, 2, 0}, {3, 2, 2}, {5, 2, 2}, {7, 4, 2}, {5, 4, 1}, {0, 158, 0}, {157 * 256, 158, 254}};
    for (const Fall &f : faelle)
        EXPECT_EQ(TFarbLogik::RundenGerade(f.z, f.n), f.r) << f.z << "/" << f.n;

    // the marker round trip keeps red and green
    l.FarbeSetzen(colors::rgbWert(200, 30, 7));
    // A plane of 158 by 158 points can't tell 256 levels apart, hence the tolerance for red and
    // green. Blue has no axis in the plane and must stay exact.
    l.AusMarkierung(l.Markierung(158, 158), 158, 158);
    EXPECT_NEAR(l.R, 200, 1);
    EXPECT_NEAR(l.G, 30, 2);   // the plane has fewer rows than green has values
    EXPECT_EQ(l.B, 7);
    // Blue sits in the third byte, so a blue of 7 alone is 7 * 65536.
    EXPECT_EQ(l.Ebenenpunkt(0, 157, 158, 158), 7 * 65536);   // bottom-left: no red, no green
}

namespace {
struct FarbTest : ::testing::Test {
    QTemporaryDir dir;
    // Initialised with the fixture, before SetUp replaces the path, so it holds the value to
    // restore.
    QString alt = Einstellungsdatei;
    TFarbe d;
    void SetUp() override { Einstellungsdatei = dir.filePath(QStringLiteral("Varnix.inf")); }
    void TearDown() override { Einstellungsdatei = alt; }
    QLabel *label(const char *n) { return d.findChild<QLabel *>(QString::fromLatin1(n)); }
    QWidget *teil(const char *n) { return d.Teil(QString::fromLatin1(n)); }
};
} // namespace

TEST_F(FarbTest, Modus1SpeichertNurSeineTeile)
{
    // Farbwert gives access to the shared value itself, so assigning to the call changes what the
    // dialog loads on activation.
    Farbwert(QStringLiteral("Color"), QStringLiteral("ColorSpielerErg")) = 0x112233;
    Farbwert(QStringLiteral("Color"), QStringLiteral("ColorGestartet")) = 0x445566;
    d.ModusSetzen(1);
    d.FormActivate();
    EXPECT_EQ(d.TeilFarbe(label("LSpielerErg")), 0x112233);
    EXPECT_EQ(d.TeilFarbe(label("LSpielerGestartet")), 0x445566);
    // All four parts are coloured, yet further down no key ColorWettkampf may be found in the
    // file.
    for (const char *n : {"LDoppelpunkt", "LWettkampf", "PErgebnisse", "PSpiel"})
        d.FarbeAblegen(teil(n), 0x0000AA);
    EXPECT_EQ(d.TeilFarbe(teil("LDoppelpunkt")), 0x0000AA);
    d.BtnOkClick();
    EXPECT_EQ(Farbwert(QStringLiteral("Color"), QStringLiteral("ColorSpieldaten")), 0x0000AA);
    IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readInt(QStringLiteral("Color"), QStringLiteral("ColorSpieldaten")), 0x0000AA);
    EXPECT_FALSE(ini.hasKey(QStringLiteral("Color"), QStringLiteral("ColorWettkampf")));
    // every scheme is written, the monitor's too
    EXPECT_TRUE(ini.hasKey(QStringLiteral("Monitor"), QStringLiteral("ColorWert3")));
    EXPECT_TRUE(ini.hasKey(QStringLiteral("Infoanz"), QStringLiteral("ColorSpielerGew")));

    d.FarbeAblegen(teil("PSpiel"), 0x00BB00);   // shown again, not stored until OK
    // Activating again reloads the parts from the stored values, which discards the colour dropped
    // after OK.
    d.FormActivate();
    EXPECT_EQ(d.TeilFarbe(teil("PSpiel")), 0x0000AA);
}

TEST_F(FarbTest, Modus4UndStandardUndAbbrechen)
{
    d.ModusSetzen(4);
    d.FormActivate();
    d.FarbeAblegen(label("LSpielerSatz"), 0x010203);
    d.FarbeAblegen(label("LSpielerFertig"), 0x040506);
    d.BtnOkClick();
    EXPECT_EQ(Farbwert(QStringLiteral("Infoanz"), QStringLiteral("ColorSpielerSatz")), 0x010203);
    // Part and key names differ here: LSpielerFertig is stored as ColorFertig.
    EXPECT_EQ(Farbwert(QStringLiteral("Infoanz"), QStringLiteral("ColorFertig")), 0x040506);

    Farbwert(QStringLiteral("Color"), QStringLiteral("ColorTLaufschrift")) = 0x9F7A64;
    d.ModusSetzen(2);
    d.FormActivate();
    EXPECT_EQ(d.TeilFarbe(teil("PLaufschrift")), 0x9F7A64);
    // Puts the default colours on the parts only. The stored value has to survive both this and
    // the later reject.
    d.BtnStandardClick();
    EXPECT_EQ(d.TeilFarbe(teil("PLaufschrift")), 0xAF8472);
    EXPECT_EQ(Farbwert(QStringLiteral("Color"), QStringLiteral("ColorTLaufschrift")), 0x9F7A64);   // not before OK
    d.NeueFarbe = 0x777777;
    d.reject();
    EXPECT_EQ(d.NeueFarbe, 0x777777);
    EXPECT_EQ(Farbwert(QStringLiteral("Color"), QStringLiteral("ColorTLaufschrift")), 0x9F7A64);

    // Measured while mode 2 still shows its panel, to compare with the shorter dialog of mode 0.
    const int hoch = d.sizeHint().height();
    d.ModusSetzen(0);
    EXPECT_TRUE(d.PanelAnzeige->isHidden());
    EXPECT_TRUE(d.PanelMonitor->isHidden());
    EXPECT_LT(d.sizeHint().height(), hoch);
}

TEST_F(FarbTest, EinzelfarbeUndKanaleingabe)
{
    // Must be set before FormActivate, which takes the channel fields and the new colour from it.
    d.Startfarbe = colors::rgbWert(10, 20, 30);
    d.ModusSetzen(0);
    d.FormActivate();
    EXPECT_EQ(d.ERot->text(), QStringLiteral("10"));
    EXPECT_EQ(d.TeilFarbe(d.PFarbeNeu), d.Startfarbe);   // opening changes nothing
    // Input above the range is cut to 255, and the field is rewritten to show the value in use.
    d.KanalEingabe(TFarbLogik::Rot, QStringLiteral("300"));
    EXPECT_EQ(d.ERot->text(), QStringLiteral("255"));
    EXPECT_EQ(d.TeilFarbe(d.PFarbeNeu), colors::rgbWert(255, 20, 30));

    // Stands in for the modal run: it edits green, presses OK and returns the dialog's result,
    // which decides whether the choice counts.
    FarbdialogAusfuehrenSetzen([](TFarbe *f) {
        f->FormActivate();   // as on showing
        EXPECT_TRUE(f->BtnStandard->isHidden());
        f->KanalEingabe(TFarbLogik::Gruen, QStringLiteral("99"));
        f->BtnOkClick();
        return f->result();
    });
    // The variable is start colour and result in one. Red 1 and blue 3 come through unchanged, and
    // only green becomes 99.
    qint32 farbe = colors::rgbWert(1, 2, 3);
    EXPECT_TRUE(EinzelfarbeWaehlen(farbe));
    EXPECT_EQ(farbe, colors::rgbWert(1, 99, 3));
    // A result of 0 means cancelled, so the caller's colour must stay as it was.
    FarbdialogAusfuehrenSetzen([](TFarbe *f) { return 0; });
    EXPECT_FALSE(EinzelfarbeWaehlen(farbe));
    EXPECT_EQ(farbe, colors::rgbWert(1, 99, 3));
    // The replacement is global, so it is taken out again for later tests.
    FarbdialogAusfuehrenSetzen({});
}
