// The results window, the game report and the competition options through the main window:
// their menu entries and navigation items open them.
#include "app/main/hauptfensterbefehle.h"
#include "app/main/anzeigebefehle.h"
#include "app/main/programmablauf.h"
#include "app/ports.h"
#include "app/main/startverbindungen.h"
#include "competitions/options/wettkoptionen.h"
#include "competitions/teamgame/ergebnisse.h"
#include "competitions/teamgame/mannschaftsbericht.h"
#include "competitions/teamgame/spielbericht.h"
#include "data/settings/einstellungen.h"
#include "foundation/bahnzustand.h"
#include "foundation/colors.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahnspiel.h"
#include "main_fixture.h"

#include <QDialog>
#include <QTest>
#include <QToolButton>

namespace {

// Checks that the main window's menu entries, navigation items and button commands open the right
// child window, with the right status text, page value and content. The fixture puts a team game
// in slot 1, and some tests add a single competition in slot 2 and switch AktWettkNr to it before
// navigating. Each test then fetches the window through KindFenster and inspects its fields.
// Commands, built window kinds, lanes and the modal hook are global state, so SetUp records the
// first two and TearDown puts things back.
class ErgebnisfensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // Both snapshots must be taken before the registrations below, because TearDown treats
        // each command not in this list as one the test installed.
        m_befehle = InstallierteBefehle();
        m_gebaut = GebauteKindarten();
        BefehleRegistrieren();
        UntersystemeVerbinden();
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        // Lists and teams are counted from 1 here, while the windows count their Team array from
        // 0, so Mannschaften[1] turns up as Team[0].
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("KSC");
        w.Mannschaften[2].Name = QStringLiteral("SVG");
        w.SpielerJeMannschaft = 6;
        // Identity mapping: position n of the list refers to player n, for 1 to 20.
        for (int n = 1; n <= 20; ++n)
            w.Spielerliste[n] = n;
        AktWettkNr = 1;
    }
    void TearDown() override
    {
        // The hooks set by the tests capture locals of the test body by reference. Those are gone
        // by now, so the hook is dropped before anything else can open a dialog.
        ModalAusfuehrenSetzen(nullptr);
        // A kind the test never opened does no harm: dynamic_cast of a null pointer gives null,
        // and deleting null does nothing.
        for (TFensterArt art : {faErgebnisse, faSpielbericht, faMannschaftsbericht})
            delete dynamic_cast<TKindFensterBasis *>(KindFenster(art));
        // Unbinds lane 1, which would otherwise still point to this test's slot and player.
        Bahnen[1].Wettk = Bahnen[1].Spieler = 0;
        // the commands this test installed do not reach the next one
        for (const QString &b : InstallierteBefehle())
            if (!m_befehle.contains(b))
                BefehlRegistrieren(b, {});
        // GebauteKindarten returns a reference, so this assignment writes the saved value back
        // into the global state.
        GebauteKindarten() = m_gebaut;
        HauptfensterTest::TearDown();
    }
    QStringList m_befehle;
    // Value of GebauteKindarten from before the test, written back in TearDown.
    quint16 m_gebaut = 0;
};

TEST_F(ErgebnisfensterTest, ErgebnistafelAnzeigenFolgtDemSpiel)
{
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::MAnzeigeErgebnistafel)));
    auto *f = dynamic_cast<TErgebnisse *>(KindFenster(faErgebnisse));
    ASSERT_TRUE(f);
    EXPECT_EQ(Main->LStatus1->text(), QStringLiteral("Mannschaftskegeln - Spielergebnis"));
    EXPECT_EQ(f->Team[0].ETeam->text(), QStringLiteral("KSC"));
    // a lane of the slot reports a throw of the first home player
    TWettkDef &w = WettkDaten(1);
    // The window is already open at this point, so the new totals can only reach it through the
    // lane update below.
    w.Mannschaften[1].TotalText.setText(QStringLiteral("0009"));
    w.Spieler[1].AktiverBlock().TotalText.setText(QStringLiteral("9"));
    // Ties lane 1 to slot 1 and player 1. The update names only the lane, so this binding is what
    // leads from it to the changed data.
    Bahnen[1].Wettk = 1;
    Bahnen[1].Spieler = 1;
    BahnAnsichten([](IBahnAnsicht &a) { a.BahnAktualisieren(1); });
    // The total is compared as text, so its leading zeros have to survive.
    EXPECT_EQ(f->Team[0].LTotal->text(), QStringLiteral("0009"));
    EXPECT_EQ(f->Team[0].Total[1]->text(), QStringLiteral("9"));
}

TEST_F(ErgebnisfensterTest, NavigationOeffnetBerichtUndErgebnis)
{
    NavigationAusfuehren(QStringLiteral("Mannschaftskegeln"), QStringLiteral("Spielbericht"));
    auto *bericht = dynamic_cast<TSpielbericht *>(KindFenster(faSpielbericht));
    ASSERT_TRUE(bericht);
    EXPECT_EQ(Main->LStatus1->text(), QStringLiteral("Mannschaftskegeln - Spielbericht"));
    EXPECT_EQ(bericht->Team[0].GB->title(), QStringLiteral("KSC"));
    // Navigates again while the report is still open, so this also covers changing from one child
    // window to another.
    NavigationAusfuehren(QStringLiteral("Mannschaftskegeln"), QStringLiteral("Spielergebnis"));
    EXPECT_TRUE(dynamic_cast<TErgebnisse *>(KindFenster(faErgebnisse)));
    EXPECT_EQ(AktiveSeite, 0x400);
}

TEST_F(ErgebnisfensterTest, BerichtknopfUndEinzelkegeln)
{
    EXPECT_TRUE(BefehlAusfuehren(QString::fromLatin1(Befehl::BtnSpielbericht)));
    EXPECT_TRUE(dynamic_cast<TSpielbericht *>(KindFenster(faSpielbericht)));

    TWettkDef &w = SlotBelegen(2, TWettkArt::Einzelwettbewerb);
    // This count is what gives the report its single row at the end of the test.
    w.MannschaftAnzahl = 1;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaften[1].Name = QStringLiteral("Blau");
    AktWettkNr = 2;
    struct Fall {
        const char *eintrag, *status;
        TFensterArt art;
        int seite;
    };
    // The first two entries open the same window kind, so only the status text and the page value,
    // 0x1000 against 0x2000, tell them apart.
    for (const Fall &f : {Fall{"Mannschaften", "Einzelkegeln - Mannschaften", faMannschaftsbericht, 0x1000},
                          Fall{"Mannschaftsliste", "Einzelkegeln - Mannschaftsliste", faMannschaftsbericht, 0x2000},
                          Fall{"Ergebnistafel", "Einzelkegeln - Ergebnistafel", faErgebnisse, 0x800}}) {
        NavigationAusfuehren(QStringLiteral("Einzelkegeln"), QString::fromLatin1(f.eintrag));
        EXPECT_TRUE(KindFenster(f.art)) << f.eintrag;
        EXPECT_EQ(Main->LStatus1->text(), QString::fromLatin1(f.status));
        EXPECT_EQ(AktiveSeite, f.seite) << f.eintrag;
    }
    auto *bericht = dynamic_cast<TMannschaftsbericht *>(KindFenster(faMannschaftsbericht));
    ASSERT_TRUE(bericht);
    EXPECT_EQ(bericht->Modell->rowCount(), 1);
}

TEST_F(ErgebnisfensterTest, WettkampfoptionenOeffnenDenDialog)
{
    QStringList gezeigt;
    // Stands in for running the dialog modally, which would block the test. It notes the title and
    // answers as if the user had cancelled.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        gezeigt << d->windowTitle();
        return int(QDialog::Rejected);
    });
    // Navigation and command are two routes to the same dialog, so the title must be recorded
    // twice.
    NavigationAusfuehren(QStringLiteral("Mannschaftskegeln"), QStringLiteral("Wettkampfoptionen"));
    EXPECT_TRUE(BefehlAusfuehren(QString::fromLatin1(Befehl::TWettkoptionen)));
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Wettkampfoptionen"), QStringLiteral("Wettkampfoptionen")}));
    ASSERT_TRUE(Wettkoptionen());
    // the rules page of a team game
    Wettkoptionen()->SeiteZeigen(6);
    // isHidden looks at the panel's own flag. isVisible would be false for both panels as long as
    // the dialog itself is not on screen.
    EXPECT_FALSE(Wettkoptionen()->PanelSpiel->isHidden());
    EXPECT_TRUE(Wettkoptionen()->PanelSteuerung->isHidden());
}

// The team report hands its own output menus to the main window's buttons; each entry runs the
// slot's output routine.
TEST_F(ErgebnisfensterTest, MannschaftsberichtAusgabemenues)
{
    // Records each call as text instead of producing output. Form calls get a prefix, so they can
    // be told from routine names.
    struct TAusgabe : IWettkampfausgabe {
        QStringList laeufe;
        void Ausgabe(const QString &routine, TWettkDef &) override { laeufe << routine; }
        void MailElternSetzen(QWidget *) override {}
        void Formular(TWettkDef &, const QString &kanal) override { laeufe << QStringLiteral("Formular ") + kanal; }
        void ImportfelderZeigen(const QString &) override {}
    } ausgabe;
    // Declared after ausgabe and therefore destroyed before it, so the replacement never outlives
    // the object it points to.
    TPortErsatz ersatz(Wettkampfausgabe, static_cast<IWettkampfausgabe *>(&ausgabe));
    AnzeigeBefehleRegistrieren();
    TWettkDef &w = SlotBelegen(2, TWettkArt::Einzelwettbewerb);
    w.MannschaftAnzahl = 1;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaften[1].Name = QStringLiteral("Blau");
    AktWettkNr = 2;
    NavigationAusfuehren(QStringLiteral("Einzelkegeln"), QStringLiteral("Mannschaften"));
    auto *bericht = dynamic_cast<TMannschaftsbericht *>(KindFenster(faMannschaftsbericht));
    ASSERT_TRUE(bericht);
    // Compares pointers: the button must carry the report's own menu, not another one with the
    // same entries.
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnDrucker"))->menu(), bericht->PopupDruck);
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnFormular"))->menu(), bericht->PopupFormular);
    const auto texte = [](QMenu *m) {
        QStringList l;
        for (QAction *a : m->actions())
            l << a->text();
        return l;
    };
    EXPECT_EQ(texte(bericht->PopupDruck), (QStringList{"Drucker...", "Fax...", "eMail...", "eMail mit Pdf...",
                                                        "Webbericht...", "Deckblatt...", "Mailtext..."}));
    EXPECT_EQ(texte(bericht->PopupVorschau).size(), 5);
    EXPECT_EQ(texte(bericht->PopupFormular),
              (QStringList{"Drucker...", "Fax...", "eMail...", "eMail mit Pdf...", "Webbericht..."}));
    // Actions count from 0, so 0 and 2 are "Drucker..." and "eMail...", and 1 in the form menu is
    // "Fax...". The expected list keeps the order of the triggers.
    bericht->PopupDruck->actions().at(0)->trigger();
    bericht->PopupDruck->actions().at(2)->trigger();
    bericht->PopupFormular->actions().at(1)->trigger();
    EXPECT_EQ(ausgabe.laeufe, (QStringList{"WettkampfDrucken", "WettkampfEmailJpg", "Formular Fax"}));
}

// The ninth name row of the team report can be typed into; a change selects the starter whose
// start number the row holds, without opening his player data.
TEST_F(ErgebnisfensterTest, NeunteNamenszeileWaehltIhrenStarter)
{
    TWettkDef &w = SlotBelegen(2, TWettkArt::Einzelwettbewerb);
    w.MannschaftAnzahl = 1;
    w.Mannschaftsliste[1] = 1;
    // Eight players per team but nine starters, which makes row 9 the one beyond the regular
    // eight.
    w.MannschaftSpieler = 8;
    w.StarterAnzahl = 9;
    TMannschaftDef &m = w.Mannschaften[1];
    m.Name = QStringLiteral("Blau");
    for (int k = 1; k <= 9; ++k) {
        w.Spielerliste[k] = k;
        w.Spieler[k].Name = QStringLiteral("N%1").arg(k);
        // Start numbers run from 21 to 29, so they cannot be confused with the indexes 1 to 9. Row
        // 9 holds 29.
        w.Spieler[k].Startnr = static_cast<quint16>(20 + k);
        m.Mitglieder[k] = k;
    }
    AktWettkNr = 2;
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Rejected);
    });
    NavigationAusfuehren(QStringLiteral("Einzelkegeln"), QStringLiteral("Mannschaften"));
    auto *bericht = dynamic_cast<TMannschaftsbericht *>(KindFenster(faMannschaftsbericht));
    ASSERT_TRUE(bericht);
    ASSERT_EQ(bericht->EName[9]->text(), QStringLiteral("N9, "));
    EXPECT_EQ(AktSpielerNr, 0) << "showing the team selects nobody";
    EXPECT_FALSE(bericht->EName[9]->isReadOnly());
    EXPECT_TRUE(bericht->EName[8]->isReadOnly());
    // Sends real key events, which a read-only field would ignore, so the edit takes the same path
    // as a user's typing.
    QTest::keyClicks(bericht->EName[9], QStringLiteral("x"));
    // The selection is held in three values: start number 20 + 9 = 29, slot 2 and player index 9.
    EXPECT_EQ(AktSpielerNr, 29);
    EXPECT_EQ(AktSpielerSlot, 2);
    EXPECT_EQ(AktSpielerIndex, 9);
    EXPECT_TRUE(gezeigt.isEmpty()) << gezeigt.join(QLatin1Char(',')).toStdString();
}

TEST_F(ErgebnisfensterTest, HintergrundfarbeDerErgebnistafel)
{
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::MAnzeigeErgebnistafel)));
    auto *f = dynamic_cast<TErgebnisse *>(KindFenster(faErgebnisse));
    ASSERT_TRUE(f);
    // The colour is a global that outlasts the test, so it is kept here and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early.
    const qint32 vorher = ColorErgebnisse;
    FarbdialogAusfuehrenSetzen([](TFarbe *d) {
        d->NeueFarbe = 0x336699;
        return int(QDialog::Accepted);
    });
    f->HintergrundfarbeClick();
    FarbdialogAusfuehrenSetzen({});
    EXPECT_EQ(ColorErgebnisse, 0x336699);
    // Expected and actual colour meet as QColor through toQColor, so the test does not depend on
    // the byte order of the stored integer.
    EXPECT_EQ(Main->Kindbereich()->palette().color(QPalette::Window), colors::toQColor(0x336699));
    ColorErgebnisse = vorher;
}

} // namespace
