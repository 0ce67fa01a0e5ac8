/*
 * Runs the save and load commands for competition files with the file choosers and the load dialog
 * replaced by lambdas. The fixture's fields script what those lambdas answer and record what they
 * were asked, while the scripted dialogs answer the overwrite question. Saving writes real files
 * to a temporary folder, and loading reads them back into a new slot. A separate test covers how
 * the two check boxes of the load dialog depend on each other.
 */
#include "engine/files/wettkampfdatei.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include "wkf_hilfe.h"

#include <gtest/gtest.h>

namespace {

class Dateibefehle : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    QTemporaryDir ordner;
    // Copied while the fixture is being built, before SetUp replaces the hooks, so TearDown can
    // put the former ones back.
    TDateiDialoge vorher = WettkampfDateiDialoge();
    // What both file choices return; an empty string counts as a cancelled choice.
    QString gewaehlt;
    QStringList gefragt;          // title | folder | proposal of each file choice
    bool ergebnisse = false, endstart = false, ok = true;
    // -1 means the load dialog was not called, 0 or 1 is the enabled state of its final-start box.
    int hinweisModusEndstartAktiv = -1;

    void SetUp() override
    {
        SlotUmgebungSetzen(ports);
        DatenDir = ordner.path();
        TDateiDialoge &d = WettkampfDateiDialoge();
        d.SpeichernWaehlen = [this](const QString &t, const QString &o, const QString &, const QString &n) {
            gefragt << t + "|" + o + "|" + n;
            return gewaehlt;
        };
        d.OeffnenWaehlen = [this](const QString &t, const QString &o, const QString &) {
            gefragt << t + "|" + o;
            return gewaehlt;
        };
        // The order matters: the results box is set first, because the final-start box takes its
        // enabled state from it, and that state is read before the final-start box itself is set.
        d.LadenBestaetigen = [this](THinweisLaden &h) {
            h.CBErgebnisse->setChecked(ergebnisse);
            hinweisModusEndstartAktiv = h.CBEndstart->isEnabled();
            h.CBEndstart->setChecked(endstart);
            return ok;
        };
    }
    void TearDown() override
    {
        WettkampfDateiDialoge() = vorher;
        ZustandZuruecksetzen();
    }
};

TEST_F(Dateibefehle, SpeichernFragtVorDemUeberschreiben)
{
    ASSERT_TRUE(MannschaftsspielNeu());
    WettkampfVorgaben();
    AktWettk()->Kurzname = QStringLiteral("Derby");
    gewaehlt = ordner.filePath("derby");
    EXPECT_TRUE(WettkampfSpeichern());
    EXPECT_EQ(gefragt.value(0), "Spiel speichern|" + ordner.path() + "|Derby.wkf");
    EXPECT_TRUE(QFile::exists(ordner.filePath("derby.wkf"))) << "the extension is added";
    EXPECT_EQ(dialoge.anfragen().size(), 0u);

    gewaehlt = ordner.filePath("derby.wkf");
    AktWettk()->Kurzname = QStringLiteral("Neu");
    // 7 declines the overwrite and 6 further down accepts it. After the refusal the save returns
    // false and the file is still readable as "MSpiel".
    dialoge.antworten(7);
    EXPECT_FALSE(WettkampfSpeichern(false));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Datei überschreiben ?"));
    EXPECT_EQ(WettkampfDateiArt(gewaehlt), QStringLiteral("MSpiel"));
    EXPECT_TRUE(gefragt.value(1).endsWith('|')) << "no proposal from the report windows";
    dialoge.antworten(6);
    EXPECT_TRUE(WettkampfSpeichern());

    gewaehlt.clear();
    EXPECT_FALSE(WettkampfSpeichern()) << "cancelled";
}

TEST_F(Dateibefehle, LadenNachDerErstenZeile)
{
    ASSERT_TRUE(EinzelwettbewerbNeu());
    WettkampfVorgaben();
    AktWettk()->StarterAnzahl = 0;
    gewaehlt = ordner.filePath("w.wkf");
    ASSERT_TRUE(WettkampfSpeichern());
    EXPECT_TRUE(gefragt.value(0).startsWith("Wettkampf speichern|"));

    ergebnisse = true;
    endstart = true;
    EXPECT_TRUE(WettkampfLaden());
    // One competition was created and saved, and loading adds a second slot instead of replacing
    // the first.
    EXPECT_EQ(AnzahlWettkaempfe, 2);
    EXPECT_EQ(hinweisModusEndstartAktiv, 1) << "competition mode: the final-start box follows the first";
    EXPECT_EQ(AktWettk()->EndstartAktiv, 1);
    EXPECT_EQ(WettkampfdateiOrdner, ordner.path());

    // The team game mode keeps the second box disabled; a cancelled dialog opens nothing.
    ASSERT_TRUE(MannschaftsspielNeu());
    WettkampfVorgaben();
    gewaehlt = ordner.filePath("s.wkf");
    ASSERT_TRUE(WettkampfSpeichern());
    ok = false;
    EXPECT_FALSE(WettkampfLaden());
    EXPECT_EQ(hinweisModusEndstartAktiv, 0);
    // The count stays at the one game created above, so a declined load dialog leaves no
    // half-opened slot behind.
    EXPECT_EQ(AnzahlSpiele, 1);

    // The first line differs from the "MSpiel" of a saved game in its capital letter, and that is
    // enough for the file to be refused before the dialog and without a message.
    QFile f(ordner.filePath("x.wkf"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("mspiel\r\n");
    f.close();
    ok = true;
    hinweisModusEndstartAktiv = -1;
    gewaehlt = ordner.filePath("x.wkf");
    EXPECT_FALSE(WettkampfLaden());
    EXPECT_EQ(hinweisModusEndstartAktiv, -1) << "no load dialog for an unknown kind";
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
}

TEST(HinweisLaden, ZweitesKaestchenFolgtDemErsten)
{
    THinweisLaden h;
    h.ModusSetzen(THinweisLaden::Einzelwettbewerb);
    EXPECT_FALSE(h.CBEndstart->isEnabled());
    h.CBErgebnisse->setChecked(true);
    EXPECT_TRUE(h.CBEndstart->isEnabled());
    h.CBEndstart->setChecked(true);
    EXPECT_TRUE(h.Endstart());
    // Unchecking the first box must also clear the second, not just disable it, or a hidden choice
    // would survive into the load.
    h.CBErgebnisse->setChecked(false);
    EXPECT_FALSE(h.CBEndstart->isEnabled());
    EXPECT_FALSE(h.CBEndstart->isChecked());

    h.ModusSetzen(THinweisLaden::Mannschaftsspiel);
    // In team game mode the first box has no influence, so the second stays disabled although the
    // first is checked.
    h.CBErgebnisse->setChecked(true);
    EXPECT_FALSE(h.CBEndstart->isEnabled());
    EXPECT_FALSE(h.Endstart());
    EXPECT_EQ(h.windowTitle(), QStringLiteral("Wettkampf laden !"));
}

} // namespace
