#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"

#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct Kind : TKindFenster {
    TFensterArt art;
    int seite = 0;
    int nachVorne = 0;
    bool neu = false;
    explicit Kind(TFensterArt a) : art(a) { KindFensterAnmelden(a, this); }
    ~Kind() override { KindFensterAbmelden(art); }
    void NachVorne() override { ++nachVorne; }
    void AnsichtZeigen(int s) override { seite = s; }
    int Seite() const override { return seite; }
    void NeuAngelegt() override { neu = true; }
};

class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override { FensterZustandZuruecksetzen(); }
    void TearDown() override
    {
        // The windows go before the reset because their destructors still sign off through
        // KindFensterAbmelden. The other way round, they would change the state that was just
        // reset for the next test.
        fenster.clear();
        FensterZustandZuruecksetzen();
        DialogAusfuehrenSetzen({});
    }
    void registrieren(TFensterArt art)
    {
        // The factory hands out a raw pointer while the vector keeps ownership, so a window lives
        // until the test removes it. The lambda captures the fixture and must not be called after
        // it is gone.
        KindFabrikRegistrieren(art, [this, art] {
            ++erzeugt;
            fenster.push_back(std::make_unique<Kind>(art));
            return fenster.back().get();
        });
    }
    std::vector<std::unique_ptr<Kind>> fenster;
    int erzeugt = 0;
};

} // namespace

TEST_F(DispatchTest, NeuesFensterSeiteEinsBestehendesBehaeltSeine)
{
    registrieren(faAdressen);
    AdressenFensterZeigen(0);
    ASSERT_EQ(erzeugt, 1);
    Kind *k = fenster.back().get();
    // The call asked for page 0, yet the new window shows page 1: 0 means "no particular page".
    EXPECT_EQ(k->seite, 1);
    EXPECT_TRUE(k->neu);
    EXPECT_EQ(OffeneFenster, faAdressen);
    EXPECT_EQ(AktivesFenster, faAdressen);
    EXPECT_EQ(AktuellesFenster, k);

    AdressenFensterZeigen(2);
    // Cleared by hand so that the check below proves that showing an existing window makes it the
    // active one again.
    AktivesFenster = 0;
    AdressenFensterZeigen(0);
    EXPECT_EQ(erzeugt, 1);   // never a second window of a kind
    EXPECT_EQ(k->seite, 2);
    // Three show calls so far, but the window was raised only twice.
    EXPECT_EQ(k->nachVorne, 2);
    EXPECT_EQ(AktivesFenster, faAdressen);

    fenster.clear();   // the window closes
    EXPECT_EQ(OffeneFenster, 0);
    EXPECT_EQ(AktuellesFenster, nullptr);
}

TEST(AktivesFensterWahl, Tabelle)
{
    using A = std::array<TSlotAuswahl, 6>;
    A keiner{};
    A spielGewaehlt{};
    // The array counts from 0 and the reported slot from 1, so index 2 is expected back as slot 3.
    // An entry with its second flag false, as in spielNichtGewaehlt, does not qualify and leaves
    // both results 0.
    spielGewaehlt[2] = {true, true, 1};
    A spielNichtGewaehlt{};
    spielNichtGewaehlt[0] = {true, false, 1};
    A zweiGewaehlt{};
    // Two slots qualify here, index 1 and index 3. The lower one decides, which gives slot 2 and
    // faTraining.
    zweiGewaehlt[1] = {true, true, 4};
    zweiGewaehlt[3] = {true, true, 2};
    struct Fall {
        quint16 offene;
        quint16 aktiv;
        A plaetze;
        quint16 erwartet;
        int slot;
    } faelle[] = {
        {faSpieldaten | faClubdaten, 0, spielGewaehlt, faSpieldaten, 3},
        {faSpieldaten | faClubdaten, 0, spielNichtGewaehlt, 0, 0},
        {faMannschaft | faAufgaben, 0, keiner, faMannschaft, 0},
        {faBelegung | faAdressen | faBahnen, 0, keiner, faBahnen, 0},
        {faSpielbericht | faMannschaftsbericht, 0, keiner, faSpielbericht, 0},
        {faTraining | faWettkampfdaten, 0, zweiGewaehlt, faTraining, 2},
        {0, 0, keiner, 0, 0},
        {faWettkampfdaten, faBelegung, keiner, faBelegung, 0},   // no slot qualifies: stays
    };
    for (const Fall &f : faelle) {
        // The chooser gets its whole input as arguments, so the table needs neither windows nor a
        // fixture.
        const TAktivWahl w = AktivesFensterWaehlen(f.offene, f.aktiv, f.plaetze);
        EXPECT_EQ(w.Aktiv, f.erwartet) << std::hex << f.offene;
        EXPECT_EQ(w.Slot, f.slot) << std::hex << f.offene;
    }
}

TEST_F(DispatchTest, NachDemSchliessenWirdDasTeamfensterMitSeinerSeiteGezeigt)
{
    registrieren(faMannschaft);
    registrieren(faAufgaben);
    registrieren(faAdressen);
    MannschaftFensterZeigen(0);
    Kind *team = fenster.back().get();
    AufgabenFensterZeigen(2);
    AdressenFensterZeigen(1);
    // Only the last element goes, which is the address window because it was created last. The
    // team and task windows stay open.
    fenster.pop_back();   // the address window closes
    AktivesFenster = 0;
    AktivesFensterNeuBestimmen();
    EXPECT_EQ(AktivesFenster, faMannschaft);
    AktivesFensterZeigen();
    EXPECT_EQ(AktuellesFenster, team);
    EXPECT_EQ(team->seite, 1);
    // Three windows were created and none was added by showing the team window again.
    EXPECT_EQ(erzeugt, 3);

    struct TAuswahl : ISlotAuswahl {
        int gewaehlt = 0;
        // Only slot 5 reports a selection, so the 5 that arrives in WettkampfAuswaehlen must come
        // from this query.
        TSlotAuswahl Abfrage(int s) override { return s == 5 ? TSlotAuswahl{true, true, 1} : TSlotAuswahl{}; }
        void WettkampfAuswaehlen(int s) override { gewaehlt = s; }
    } auswahl;
    registrieren(faSpieldaten);
    SpieldatenFensterZeigen(1);
    // Declared after auswahl and therefore destroyed before it, so the replacement ends while the
    // object still exists.
    TPortErsatz ersatz(SlotAuswahl, &auswahl);
    AktivesFenster = 0;
    AktivesFensterNeuBestimmen();
    EXPECT_EQ(AktivesFenster, faSpieldaten);
    EXPECT_EQ(auswahl.gewaehlt, 5);
}

TEST_F(DispatchTest, DialogeWerdenFreigegebenAuchBeimFehler)
{
    // A QPointer turns null when its object is deleted, which is how the test sees that the
    // dispatcher freed the dialog.
    QPointer<QDialog> zuletzt;
    int seite = -1;
    DialogFabrikRegistrieren(
        TDialogArt::Kalenderoptionen, [&] { return zuletzt = new QDialog; },
        [&](QDialog *, int s) { seite = s; });
    // Replaces the modal run, which would wait for a user. The global pointer has to be set
    // already while the dialog runs, and the returned 1 counts as accepted.
    DialogAusfuehrenSetzen([&](QDialog *d) {
        EXPECT_EQ(OffeneKalenderoptionen, d);
        return 1;
    });
    EXPECT_TRUE(KalenderoptionenDialogZeigen(0));
    EXPECT_EQ(seite, 1);   // page 0 opens the first page
    EXPECT_TRUE(zuletzt.isNull());
    EXPECT_EQ(OffeneKalenderoptionen, nullptr);

    DialogFabrikRegistrieren(TDialogArt::Anpassen, [&] { return zuletzt = new QDialog; });
    // A result other than 1, here 3, makes the show function return false.
    DialogAusfuehrenSetzen([](QDialog *) { return 3; });
    EXPECT_FALSE(AnpassenDialogZeigen());
    // The exception must reach the caller, and the dialog must still be deleted and OffenerDialog
    // cleared on the way out.
    DialogAusfuehrenSetzen([](QDialog *) -> int { throw std::runtime_error("kaputt"); });
    EXPECT_THROW(AnpassenDialogZeigen(), std::runtime_error);
    EXPECT_TRUE(zuletzt.isNull());
    EXPECT_EQ(OffenerDialog, nullptr);

    EXPECT_FALSE(FtpConfigDialogZeigen());   // no factory registered
}
