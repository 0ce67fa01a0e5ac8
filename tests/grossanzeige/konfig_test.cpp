// Where "Ok" of the large display configuration stores its values: the defaults with the
// settings file, a team game's or a competition's layout.
#include "displays/grossanzkonfig.h"
#include "foundation/inifile.h"
#include "foundation/state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks the storing functions without a window: a TGrossanzWerte is filled as the dialog would
// fill it, then stored either as the defaults with the settings file or into a single TAnzeigeDef.
// Storing defaults changes the global Grossanzeigevorgabe and writes to Einstellungsdatei, so the
// fixture saves the one and points the other into a temporary directory.
class GrossanzKonfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_vorgabe = Grossanzeigevorgabe;
        Einstellungsdatei = m_dir.filePath(QStringLiteral("Varnix.inf"));
    }
    void TearDown() override
    {
        Grossanzeigevorgabe = m_vorgabe;
        Einstellungsdatei.clear();
    }
    QTemporaryDir m_dir;
    TAnzeigeDef m_vorgabe;
};

TEST_F(GrossanzKonfigTest, DefaultsWithoutScreenWriteScreenTwoAndTheDefaultSizes)
{
    TGrossanzWerte w = GrossanzWerteAusLayout(TAnzeigeDef{});
    GrossanzStandardMannschaft(w);
    GrossanzStandardEinzel(w);
    w.Schriften[3].Groesse = QStringLiteral("groß");   // no number: the box's default
    // A position is not yet the interval: 100000 here is stored as 10000 in "GrossanzIntervall".
    w.WechselPosition = 100000;
    w.Wechsel = true;
    ASSERT_TRUE(GrossanzVorgabenSpeichern(w));
    IniFile inf(Einstellungsdatei);
    const QString a = QStringLiteral("Anzeige");
    EXPECT_EQ(inf.readInt(a, QStringLiteral("GrossanzDisplay")), 2);
    EXPECT_EQ(inf.readInt(a, QStringLiteral("GrossanzIntervall")), 10000);
    EXPECT_EQ(inf.readInt(a, QStringLiteral("GrossanzTotalFontSize")), 28);
    // left(18) covers exactly the first six column widths; the rest of the entry is not compared.
    EXPECT_EQ(inf.readString(a, QStringLiteral("GrossanzTabErgtafel")).left(18), QStringLiteral("294,64,68,68,68,70"));
    EXPECT_FALSE(inf.hasKey(a, QStringLiteral("GrossAnzeige")));
    EXPECT_EQ(Grossanzeigevorgabe.Art, 2);
    EXPECT_EQ(Grossanzeigevorgabe.Total.Groesse, 28);
}

TEST_F(GrossanzKonfigTest, ACompetitionKeepsTheFieldsOfTheOtherKind)
{
    struct Fall {
        TGrossanzZiel ziel;
        bool team, einzel;
    };
    for (const Fall &f : {Fall{TGrossanzZiel::Mannschaftsspiel, true, false},
                          Fall{TGrossanzZiel::Einzelwettbewerb, false, true}}) {
        TAnzeigeDef d;
        d.Werbetext = QStringLiteral("alt");
        TGrossanzWerte w = GrossanzWerteAusLayout(d);
        w.Schriften[0] = {QStringLiteral("Verdana"), QStringLiteral("15")};
        // "x" is no number; the size expected for the table font is then 10.
        w.Tab = {QStringLiteral("Courier"), QStringLiteral("x")};
        w.Bildschirme[1] = w.Bildschirme[2] = true;
        w.Werbung = QStringLiteral("neu");
        GrossanzWerteSpeichern(w, d, f.ziel, false);
        // Screens 1 and 2 are chosen, so the mask is 2 + 4 = 6.
        EXPECT_EQ(d.Art, 6);
        // Comparing with the flag tests both directions: the kind's own font must arrive, the
        // other kind's must stay out.
        EXPECT_EQ(d.Kopf.Name == QStringLiteral("Verdana"), f.team);
        EXPECT_EQ(d.Spielertafel.ZellSchrift.Name == QStringLiteral("Courier"), f.einzel);
        if (f.einzel)
            EXPECT_EQ(d.Mannschaftstafel.ZellSchrift.Groesse, 10);
        EXPECT_EQ(d.Werbetext, QStringLiteral("alt"));   // no list chosen: the list stays
        GrossanzWerteSpeichern(w, d, f.ziel, true);
        EXPECT_EQ(d.Werbetext, QStringLiteral("neu"));
    }
}

} // namespace
