/*
 * Checks the lanes window TBahnen and the functions behind it: which lanes are in view, what a
 * panel says, and what clicks, wheel and keys do. The tests share global state, above all Bahnen,
 * BahnEinst and BahnWerkzeuge, so the fixture resets parts of it around each test. SpielAufBahnen
 * builds a running team game and enters its throws through TKorrekturLogik; the tests then read
 * the outcome from BahnPanelBerechnen or from the widgets. Input comes as direct calls of the
 * click methods or as events sent to a widget.
 */
#include "lanewindows_fixture.h"

#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/panels/bahnen.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "lanes/panels/korrekturlogik.h"
#include "support/scripted_dialogs.h"

#include "foundation/ui/ports.h"
#include "foundation/ui/uiumgebung.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>

namespace {

class BahnenTest : public LaneWindowsTest {
protected:
    void SetUp() override
    {
        LaneWindowsTest::SetUp();
        // The base fixture sets up first, then the tools and the current lane are emptied, so a
        // test starts without callbacks and with lane 0.
        BahnWerkzeuge = {};
        AktBahn = 0;
    }
    void TearDown() override
    {
        // The callbacks a test installs capture its local lists by reference. They are dropped
        // here so that none outlives them.
        BahnWerkzeuge = {};
        LaneWindowsTest::TearDown();
    }
    void Aktiv(std::initializer_list<int> bahnen)
    {
        // Only adds active lanes; those set earlier stay active until BahnenZuruecksetzen.
        for (int n : bahnen)
            Bahnen[n].Zustand = 2;
    }
    // A team game on lanes 1..anzahl, each lane with a player and some throws.
    void SpielAufBahnen(int anzahl)
    {
        TWettkDef &w = SlotAnlegen(1, TWettkArt::Mannschaftsspiel, 15, 15);
        w.LetzteBahn = static_cast<quint8>(anzahl);
        w.Satzpunkte = 1;
        w.Wurfwahl2 = 3;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("KSV Nord");
        w.Mannschaften[2].Name = QStringLiteral("SG Süd");
        // Names and throws are looked up with n - 1 and have six entries each, so anzahl must lie
        // between 1 and 6.
        const QStringList vornamen = {QStringLiteral("Anna"), QStringLiteral("Bernd"), QStringLiteral("Clara"),
                                      QStringLiteral("David"), QStringLiteral("Eva"), QStringLiteral("Frank")};
        const QStringList wuerfe = {QStringLiteral("5938064"), QStringLiteral("97856"), QStringLiteral("6608739"),
                                    QStringLiteral("8497"), QStringLiteral("7767590"), QStringLiteral("958")};
        for (int n = 1; n <= anzahl; ++n) {
            TSpielerDef &sp = w.Spieler[n];
            sp.Vorname = vornamen[n - 1];
            sp.Spielername.setText(vornamen[n - 1] + QStringLiteral(" Kegler"));
            // Odd lanes play for the home team 1 and even lanes for the guest team 2: lane 1 shows
            // "Heim", lane 2 "Gast".
            sp.Heimspieler = n % 2;
            sp.Mannschaft = n % 2 ? 1 : 2;
            sp.AktErgebnis = 1;
            sp.AktSatz1 = 1;
            sp.AktSatzNr = 1;
            // Lanes 3 and 6 get half a point, the others a full one, which lane 1 shows as "1.0".
            sp.Ergebnis1.SaP = n % 3 ? 1.0f : 0.5f;
            w.BahnAktiv[n] = 1;
            TBahnZustand &b = Bahnen[n];
            // Ties the lane to slot 1 and to the player of the same number. This comes before the
            // throws, which are entered through the lane number alone.
            b.Wettk = 1;
            b.Spieler = n;
            b.Ein = true;
            b.Zustand = 2;
            b.Spielt = true;
            // The throws reach the lane as corrections that add them one by one.
            QString bisher;
            // Each call passes the whole row so far: lane 1 gets "5", "59", "593" and so on up to
            // "5938064".
            for (QChar c : wuerfe[n - 1]) {
                bisher += c;
                TKorrekturLogik(n).WuerfeKorrigieren(bisher, QString(), false);
            }
        }
        // Lanes 2 and 3 leave normal play only after their throws are entered. The tests read
        // "Probe" from lane 2.
        Bahnen[2].Probe = true;
        Bahnen[3].Gestoppt = true;
        w.Mannschaften[1].TotalText.setText(QStringLiteral(" 128"));
        w.Mannschaften[2].TotalText.setText(QStringLiteral(" 104"));
        w.Mannschaften[1].Wert4Text.setText(QStringLiteral("  24"));
        Umgebung->SendenBisLeer();
    }
    void Bild(TBahnen &f, const QString &name)
    {
        // The six-lane layout needs the wider window. The show call matters to callers too, since
        // isVisible is false for the buttons of a window not yet shown.
        f.resize(f.Sicht().Layout == 2 ? 1660 : 1280, 760);
        f.show();
        const QPixmap p = f.grab();
        EXPECT_FALSE(p.isNull());
        // Pictures are written only if the variable names a folder; otherwise it is enough that
        // the window can be drawn.
        const QByteArray ordner = qgetenv("VARNIX_BILDER");
        if (!ordner.isEmpty()) {
            EXPECT_TRUE(p.save(QDir(QString::fromLocal8Bit(ordner)).filePath(name)));
        }
    }
};

} // namespace

TEST_F(BahnenTest, ViewStartAndScrolling)
{
    struct Fall {
        int layout, anzahl, slotErste;
        std::initializer_list<int> aktiv;
        int erste;
        bool links, rechts;
    };
    // Layout 1 shows four lanes and layout 2 six. An arrow is on when an active lane lies outside
    // the view on its side: with the slot on 5 the view is 5 to 8, so active lanes 1 and 9 light
    // both. With 12 lanes the last possible start is 12 - 4 + 1 = 9, even for a slot on 11.
    const Fall faelle[] = {
        {1, 4, 3, {1, 2, 3, 4}, 1, false, false},
        {2, 6, 5, {1, 6}, 1, false, false},
        {1, 12, 5, {5, 6, 7, 8}, 5, false, false},
        {1, 12, 5, {1, 5, 9}, 5, true, true},
        {1, 12, 11, {11, 12}, 9, false, false},   // never beyond the last lane
        {2, 16, 0, {1, 8}, 1, false, true},
    };
    for (const Fall &f : faelle) {
        // Active lanes left from the case before would switch arrows on.
        BahnenZuruecksetzen();
        Aktiv(f.aktiv);
        const TBahnenSicht s = BahnenSichtWaehlen(f.layout, f.anzahl, f.slotErste);
        EXPECT_EQ(s.ErsteBahn, f.erste) << f.anzahl << "/" << f.slotErste;
        EXPECT_EQ(s.Links, f.links) << f.anzahl << "/" << f.slotErste;
        EXPECT_EQ(s.Rechts, f.rechts) << f.anzahl << "/" << f.slotErste;
    }
    // 12 lanes, slot on 5-8: left goes to 3, or to the lowest active lane when that is 3 or 4.
    BahnenZuruecksetzen();
    Aktiv({1, 5, 6, 7, 8});
    TBahnenSicht s = BahnenSichtWaehlen(1, 12, 5);
    BahnenSichtLinks(s, 12);
    // Two steps down from 5, and lane 1 is still active below the view, so the left arrow stays.
    EXPECT_EQ(s.ErsteBahn, 3);
    EXPECT_TRUE(s.Links);
    BahnenZuruecksetzen();
    Aktiv({4, 5, 6, 7, 8});
    s = BahnenSichtWaehlen(1, 12, 5);
    BahnenSichtLinks(s, 12);
    EXPECT_EQ(s.ErsteBahn, 4);
    EXPECT_FALSE(s.Links);
    // Right: by two while further active lanes lie beyond, else up to the highest one.
    Aktiv({11, 12});
    // Lanes 4 to 8 are still active as well. The view moves from 4-7 to 6-9 and 8-11; another full
    // step would show 10-13, past the highest active lane 12, so it stops at 9-12.
    s = BahnenSichtWaehlen(1, 12, 4);
    BahnenSichtRechts(s, 12);
    EXPECT_EQ(s.ErsteBahn, 6);
    BahnenSichtRechts(s, 12);
    EXPECT_EQ(s.ErsteBahn, 8);
    BahnenSichtRechts(s, 12);
    EXPECT_EQ(s.ErsteBahn, 9);
    EXPECT_FALSE(s.Rechts);
}

TEST_F(BahnenTest, PanelTextsAndColours)
{
    SpielAufBahnen(4);
    // The result is a snapshot: after each change to a lane the panel is computed again.
    TBahnPanelInhalt p = BahnPanelBerechnen(1);
    EXPECT_EQ(p.Titel, QStringLiteral("Bahn 1"));
    EXPECT_EQ(p.Farbe, QColor(0xFF, 0xFC, 0xF0));
    EXPECT_EQ(p.Name, QStringLiteral("Anna Kegler"));
    EXPECT_EQ(p.Info[1], QStringLiteral("KSV Nord"));
    EXPECT_EQ(p.Info[2], QStringLiteral("Satz: 1"));
    EXPECT_EQ(p.Status, QStringLiteral("Start"));
    // The throw of 0 in "5938064" is shown as an x.
    EXPECT_EQ(p.Wuerfe[0], QStringLiteral("5938x64"));
    EXPECT_EQ(p.VolleTitel, QStringLiteral("Volle:"));
    EXPECT_EQ(p.Mannschaft, QStringLiteral("Heim"));
    EXPECT_EQ(p.SpielPlus, QStringLiteral("  24"));
    EXPECT_EQ(p.Punkte, QStringLiteral("1.0"));
    EXPECT_TRUE(p.PunkteSichtbar);
    EXPECT_TRUE(p.KorrekturMoeglich);

    p = BahnPanelBerechnen(2);   // practice and started
    EXPECT_EQ(p.Status, QStringLiteral("Probe"));
    EXPECT_EQ(p.StatusFarbe, QColor(0x00, 0xCC, 0x66));
    EXPECT_EQ(p.Mannschaft, QStringLiteral("Gast"));
    // Lane 2 is still in practice here, so a stop takes precedence over "Probe" in the status.
    Bahnen[2].Gestoppt = true;
    EXPECT_EQ(BahnPanelBerechnen(2).Status, QStringLiteral("Stop"));
    Bahnen[2].Gestoppt = false;
    Bahnen[2].Probe = false;
    // Stop and practice are cleared first, so the stopped time alone decides the colour.
    Bahnen[2].ZeitGestoppt = true;
    EXPECT_EQ(BahnPanelBerechnen(2).StatusFarbe, QColor(0xFF, 0x80, 0x00));

    Bahnen[4].Zustand = 1;
    EXPECT_EQ(BahnPanelBerechnen(4).Farbe, QColor(0xFF, 0xFF, 0xDF));
    // The game covers lanes 1 to 4, so lane 7 has nothing to show: not filled, no valid colour, no
    // correction. The correction title needs only the number.
    p = BahnPanelBerechnen(7);   // no slot
    EXPECT_FALSE(p.Gefuellt);
    EXPECT_FALSE(p.KorrekturMoeglich);
    EXPECT_FALSE(p.Farbe.isValid());
    EXPECT_EQ(KorrekturTitel(7), QStringLiteral("Korrektur Bahn 7"));
    EXPECT_EQ(KorrekturTitel(12), QStringLiteral("Korrektur Bahn 12"));
}

TEST_F(BahnenTest, ClicksAndPopupMenu)
{
    ScriptedDialogs dialoge;
    SpielAufBahnen(4);
    QList<int> korrigiert, gesteuert;
    // The callbacks take the place of the tool windows and just note the lane they were called
    // for.
    BahnWerkzeuge.Korrektur = [&](int b) { korrigiert << b; };
    BahnWerkzeuge.SteuerungBrandel = [&](int b) { gesteuert << b; };
    TBahnen f;
    f.AnsichtWaehlen(1);
    f.BahnClick(1);   // playing lane: correction
    EXPECT_EQ(korrigiert, QList<int>{1});
    EXPECT_EQ(AktBahn, 1);

    // A lane that lost its game while the slot runs: restore on yes, only while the set is open.
    Bahnen[4].Spielt = false;
    Bahnen[4].Zustand = 1;
    // The answer is laid down before the click, because the question is asked and answered inside
    // BahnClick.
    dialoge.antworten(mrJa);
    f.BahnClick(4);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bahn wieder herstellen ?"));
    EXPECT_EQ(Umgebung->Mannschaft.Aufrufe.last(), QStringLiteral("BahnWiederherstellen(4)"));
    Bahnen[4].Wurfnummer = 30;
    f.BahnClick(4);
    // With 30 throws the set is no longer open, so the second click asks nothing and the count
    // stays at 1.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 1);

    // "Korrektur..." only for a lane with a slot and a player.
    Bahnen[3].Spieler = 0;
    f.BahnMouseDown(3, Qt::RightButton);
    EXPECT_FALSE(f.MKorrektur->isEnabled());
    // Called directly, past the disabled menu entry: the method has to check the lane itself, and
    // the list stays as it was.
    f.MKorrekturClick();
    EXPECT_EQ(korrigiert, QList<int>{1});
    f.PopupBahn->hide();
    f.BahnMouseDown(2, Qt::RightButton);
    EXPECT_TRUE(f.MKorrektur->isEnabled());
    f.PopupBahn->hide();
    f.MBahnsteuerungClick();
    // The menu acts on the lane of the last right click, even after the popup is hidden.
    EXPECT_EQ(gesteuert, QList<int>{2});
    BahnEinst.Steuerung = 3;   // no keypad for this make
    f.MBahnsteuerungClick();
    EXPECT_EQ(gesteuert, QList<int>{2});
}

TEST_F(BahnenTest, LayoutsDuringASimulatedGame)
{
    // Six lanes in a four-lane view leave two outside it, which is what brings up the right scroll
    // button below.
    BahnEinst.BahnenAnzahl = 6;
    SpielAufBahnen(6);
    AktWettkNr = 1;
    TBahnen f;
    f.AnsichtWaehlen(1);
    EXPECT_EQ(f.Panel(1, 2)->LStatus->text(), QStringLiteral("Probe"));
    EXPECT_EQ(f.Panel(1, 1)->EName->text(), QStringLiteral("Anna Kegler"));
    // The window is not shown yet, so its buttons count as invisible. The same check holds after
    // Bild has shown it.
    EXPECT_FALSE(f.BtnRechts4->isVisible());
    Bild(f, QStringLiteral("bahnen_4.png"));
    EXPECT_TRUE(f.BtnRechts4->isVisible());   // lanes 5 and 6 play beyond the view
    f.BtnBahnansichtClick();
    EXPECT_EQ(f.Sicht().Layout, 2);
    EXPECT_EQ(BahnenAnsicht, 6);
    EXPECT_EQ(f.Panel(2, 6)->LW[0]->text(), QStringLiteral("958"));
    // A lane event repaints its panel.
    TKorrekturLogik(6).WuerfeKorrigieren(QStringLiteral("9589"), QString(), false);
    EXPECT_EQ(f.Panel(2, 6)->LW[0]->text(), QStringLiteral("9589"));
    Bild(f, QStringLiteral("bahnen_6.png"));
}

TEST_F(BahnenTest, ShownThroughTheChildWindowManagement)
{
    QWidget bereich;
    // The tools get their parent area before a window is opened; the new window then has to turn
    // up as a child of it.
    BahnwerkzeugeAnlegen(nullptr, &bereich);
    EXPECT_TRUE(BahnWerkzeuge.Korrektur && BahnWerkzeuge.SteuerungBrandel && BahnWerkzeuge.SteuerungMorvak);
    BahnenFensterZeigen(2);
    auto *f = dynamic_cast<TBahnen *>(KindFenster(faBahnen));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Sicht().Layout, 2);
    EXPECT_EQ(f->parentWidget(), &bereich);
    EXPECT_NE(Arbeitsseite, nullptr);
    // Deleted by hand while its parent still lives, so the checks below can see that the window
    // list and the work page were cleared. Qt takes the window out of its parent, which will not
    // delete it again.
    delete f;
    EXPECT_EQ(KindFenster(faBahnen), nullptr);
    EXPECT_EQ(Arbeitsseite, nullptr);   // nothing left pointing into the destroyed window
    BahnwerkzeugeFreigeben();
    FensterZustandZuruecksetzen();
}

TEST(BahnenRad, StepByPointerAndDelta)
{
    struct Fall {
        int y, splitter, delta, schritt;
    };
    // Turning down, -120, gives a step of +8, turning up -8. The pointer may be up to 39 pixels
    // below the splitter: at 200 the wheel still works at 239 and no longer at 240.
    for (const Fall &f : {Fall{100, 200, -120, 8}, Fall{100, 200, 120, -8}, Fall{239, 200, -120, 8},
                          Fall{240, 200, -120, 0}, Fall{100, 200, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << f.y << " " << f.splitter << " " << f.delta);
        EXPECT_EQ(BahnenRadSchritt(f.y, f.splitter, f.delta), f.schritt);
    }
}

TEST_F(BahnenTest, MouseWheelMovesTheShownScrollBox)
{
    SpielAufBahnen(4);
    QWidget bereich;
    // Only 200 pixels high, so the panels do not fit and the scroll bar gets a range.
    bereich.resize(800, 200);
    TBahnen f(&bereich);
    f.setGeometry(0, 0, 800, 200);
    bereich.show();
    f.AnsichtWaehlen(1);
    // Lays the window out at once; without it the range of the scroll bar would depend on events
    // not yet processed.
    f.layout()->activate();
    QScrollBar *leiste = f.Scroll4Bahnen->verticalScrollBar();
    // Two steps of 8 have to fit, or the value 16 below could not tell a step from the end of the
    // range.
    ASSERT_GT(leiste->maximum(), 16);
    QWidget *vp = f.Scroll4Bahnen->viewport();
    // The lower edge of the area in screen coordinates serves as the splitter line.
    const int splitter = bereich.mapToGlobal(QPoint(0, bereich.height())).y();
    const auto drehen = [&](int globalY, int delta) {
        // The local position is worked out from the global one, so both in the event name the same
        // point, even when it lies below the viewport.
        const QPointF lokal(10, vp->mapFromGlobal(QPoint(0, globalY)).y());
        QWheelEvent e(lokal, QPointF(vp->mapToGlobal(QPoint(10, 0)).x(), globalY), QPoint(), QPoint(0, delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(vp, &e);
    };
    drehen(splitter - 50, -120);
    EXPECT_EQ(leiste->value(), 8);
    drehen(splitter - 50, -120);
    EXPECT_EQ(leiste->value(), 16);
    drehen(splitter + 39, 120);
    EXPECT_EQ(leiste->value(), 8);
    drehen(splitter + 40, 120);   // too far below the splitter
    EXPECT_EQ(leiste->value(), 8);
    f.BtnBahnansichtClick();      // the six-lane box is now the one that moves
    f.layout()->activate();
    // The event still goes to the viewport of the four-lane box, yet only the six-lane box moves:
    // the shown layout decides, not the receiver. The old bar keeps its 8.
    drehen(splitter - 50, -120);
    EXPECT_EQ(leiste->value(), 8);
    EXPECT_EQ(f.Scroll6Bahnen->verticalScrollBar()->value(), 8);
}

namespace {
// Stands in for the main window. It leaves the key event accepted, so the event goes no further
// up.
class TTastenEmpfaenger : public QWidget {
public:
    QList<int> Tasten;

protected:
    void keyPressEvent(QKeyEvent *e) override { Tasten << e->key(); }
};
} // namespace

TEST_F(BahnenTest, FunctionKeysGoOnceToTheMainWindowsTable)
{
    // Counts the calls that reach the dialogs' key table and returns false.
    struct TDialogTasten : IFunktionstasten {
        int anzahl = 0;
        bool Taste(QKeyEvent *) override
        {
            ++anzahl;
            return false;
        }
    } dialogTasten;
    TPortErsatz<decltype(Funktionstasten), IFunktionstasten> ersatz(Funktionstasten, &dialogTasten);
    TTastenEmpfaenger haupt;
    TBahnen f(&haupt);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    // Sent to the lanes window itself: a key it does not accept is passed on by Qt to its parent.
    QApplication::sendEvent(&f, &e);
    EXPECT_EQ(dialogTasten.anzahl, 0);
    // Exactly one entry: a second would mean that the key had been handed on twice.
    EXPECT_EQ(haupt.Tasten, QList<int>{Qt::Key_F8});
}
