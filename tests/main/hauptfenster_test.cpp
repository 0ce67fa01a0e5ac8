// The main window: arrangement limits, close while a slot is in play, the child-window
// protocol with the frame, the control centre, and the picture of the window after login.
#include "app/main/programmbefehle.h"
#include "app/options/optionscommit.h"
#include "competitions/common/datenlistebindung.h"
#include "foundation/ui/spaltenlayout.h"
#include "app/main/signalende.h"
#include "engine/ports.h"
#include "foundation/ui/international.h"
#include "foundation/ui/kindfenster.h"
#include "support/db/tempdatenbank.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/laden.h"
#include "listenattrappe.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSqlRecord>
#include <algorithm>
#include <QCloseEvent>
#include <QTimer>
#include <csignal>
#include <QDir>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QPointer>
#include <QTest>

namespace {

// A child window of a kind that records the commands it gets.
class TTestKind : public TKindFensterBasis {
public:
    // The constructor makes the child complete for the frame: it announces itself under its kind,
    // then brings one page and two menus. The page title later appears in LStatus1 and the page
    // number 32 in AktiveSeite.
    explicit TTestKind(TFensterArt art) : TKindFensterBasis(art)
    {
        KindFensterAnmelden(art, this);
        SeiteHinzufuegen(QStringLiteral("Adressen - Anschrift"), QStringLiteral("Adressen"),
                         QStringLiteral("Anschrift"), 32);
        // The frame hangs these two menus on MBtnBearbeiten and BtnDrucker while the child is
        // active. No preview menu is made, which is why BtnVorschau stays disabled in the print
        // test. As children of the window, the menus are deleted with it.
        PopupBearbeiten = new QMenu(this);
        PopupDruck = new QMenu(this);
    }
    // Keeps code and parameter in the order of arrival, so tests can compare the whole sequence
    // and not just the last command.
    void ChildBefehl(int code, int parameter) override { befehle.push_back({code, parameter}); }
    std::vector<std::pair<int, int>> befehle;
};

// The child the factory built last. The tests set it to null after closing, so a following
// ASSERT_TRUE(g_kind) can succeed only if the factory has run again.
TTestKind *g_kind = nullptr;

// Installs a factory that builds a TTestKind for this kind. The tests undo it at their end by
// registering an empty factory for the same kind.
void kindartRegistrieren(TFensterArt art)
{
    // The kind is captured by value because the factory runs later, when the window is opened and
    // this function has long returned.
    KindFabrikRegistrieren(art, [art] {
        g_kind = new TTestKind(art);
        return g_kind;
    });
}

} // namespace

TEST_F(HauptfensterTest, SchliessenVerweigertWaehrendEinSlotImSpielIst)
{
    ScriptedDialogs dialoge;
    TProgrammendeDialog programmende;
    // Puts the recording dialog in the place of Programmende, so an empty Modi proves that a
    // refused close never got as far as the program-end dialog.
    TPortErsatz ersatz(Programmende, &programmende);
    TWettkDef &w = SlotBelegen(2, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    w.SpielLaeuft = 1;
    QCloseEvent e1;
    // The event is sent directly and handled before the call returns, so its accepted state can be
    // read on the next line.
    QCoreApplication::sendEvent(Main, &e1);
    EXPECT_FALSE(e1.isAccepted());
    EXPECT_TRUE(programmende.Modi.isEmpty());
    // The refusal says why, for the window's close button and for "Programm beenden" alike.
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Programm kann nicht beendet werden, solange ein Wettkampf läuft !"));
    ProgrammBeendenBefehl(0);   // "Programm beenden"
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    EXPECT_TRUE(programmende.Modi.isEmpty());

    // The running game is taken away first, so the start mask alone is left as the reason for the
    // third refusal.
    w.SpielLaeuft = 0;
    StartMaske = 1;   // a lane in its start sequence
    EXPECT_FALSE(Main->ProgrammCloseQuery());
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 3);
    StartMaske = 0;
    // With neither reason left, the close request reaches the program-end dialog with mode 0 and
    // gives no further hint. The event itself is still not accepted.
    QCloseEvent e2;
    QCoreApplication::sendEvent(Main, &e2);
    EXPECT_FALSE(e2.isAccepted());   // the program-end dialog ends the program
    EXPECT_EQ(programmende.Modi, QList<int>{0});
}

TEST_F(HauptfensterTest, AnordnungBegrenztRegieUndFensterhoehe)
{
    // The limits are checked at this fixed window size: a requested control centre width of 400 is
    // cut to 250 here.
    Main->resize(1099, 749);
    Main->Regiebreite = 400;
    Main->HauptfensterAnordnen();
    EXPECT_EQ(Main->PRegie->width(), 250);
    EXPECT_TRUE(Main->Panel->isVisibleTo(Main));   // no child: the start page
    EXPECT_EQ(Main->Fensterhoehe, 0);

    kindartRegistrieren(faAdressen);
    AdressenFensterZeigen(1);
    ASSERT_TRUE(g_kind);
    // The height limit needs an open child, since without one Fensterhoehe is 0. The requested 700
    // is cut to 600, which leaves room for the list in GridPanel.
    Main->Fensterhoehe = 700;
    Main->HauptfensterAnordnen();
    EXPECT_EQ(Main->Fensterhoehe, 600);
    EXPECT_TRUE(Main->GridPanel->isVisibleTo(Main));
    EXPECT_FALSE(Main->Panel->isVisibleTo(Main));
    g_kind->Schliessen();
    g_kind = nullptr;
    KindFabrikRegistrieren(faAdressen, {});
}

TEST_F(HauptfensterTest, BannerWechseltZwischenVierundzwanzigUndHundert)
{
    // Each click switches to the other height. The order 24, then 100 rests on the banner being
    // high when the fixture hands over the window.
    Main->BtnBannerClick();
    EXPECT_EQ(Main->PBanner->height(), 24);
    Main->BtnBannerClick();
    EXPECT_EQ(Main->PBanner->height(), 100);
}

TEST_F(HauptfensterTest, KindfensterHaengtMenueEinUndGibtSieBeimSchliessenZurueck)
{
    kindartRegistrieren(faAufgaben);
    // Opening runs the factory, and the child then takes over the frame: its menus, its status
    // text, its page number and its place inside ScrollPanel.
    AufgabenFensterZeigen(1);
    ASSERT_TRUE(g_kind);
    EXPECT_EQ(AktivesFenster, faAufgaben);
    EXPECT_TRUE(Main->ListeAusgeblendet);   // appointments use the whole work area
    EXPECT_FALSE(Main->GridPanel->isVisibleTo(Main));
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnDrucker"))->menu(), g_kind->PopupDruck);
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("MBtnBearbeiten"))->menu(), g_kind->PopupBearbeiten);
    EXPECT_EQ(Main->LStatus1->text(), QStringLiteral("Adressen - Anschrift"));
    EXPECT_EQ(AktiveSeite, 32);
    EXPECT_TRUE(g_kind->PScroll()->parentWidget() == Main->ScrollPanel);

    KindBefehlSenden(cbNeuerDatensatz);
    Main->BtnBannerClick();
    // A command sent without a parameter arrives with 0. The banner click changes the room for the
    // child, so the frame sends it cbNeuAnordnen after the first command.
    EXPECT_EQ(g_kind->befehle, (std::vector<std::pair<int, int>>{{cbNeuerDatensatz, 0}, {cbNeuAnordnen, 0}}));

    EXPECT_TRUE(g_kind->Schliessen());
    g_kind = nullptr;
    // Closing must undo everything that opening set: the active kind, the count of open windows,
    // the button menus and the category. The start page comes back.
    EXPECT_EQ(AktivesFenster, 0);
    EXPECT_EQ(OffeneFenster, 0);
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("BtnDrucker"))->menu(), nullptr);
    EXPECT_TRUE(Main->Panel->isVisibleTo(Main));
    EXPECT_TRUE(Main->AktKategorie.isEmpty());
    KindBefehlSenden(cbNeuerDatensatz);   // no active child: dropped
    KindFabrikRegistrieren(faAufgaben, {});
}

TEST_F(HauptfensterTest, DruckenOeffnetDasDruckmenueDesAktivenKindfensters)
{
    TTempDatenbanken dbs;
    TDatenbank *alt = Datenbank;
    Datenbank = &dbs.Db();
    // Puts the old pointer back even if an assertion leaves the test early. The guard is declared
    // after dbs and so runs before the temporary databases are destroyed.
    const auto zurueck = qScopeGuard([alt] { Datenbank = alt; });
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    kindartRegistrieren(faSpielbericht);   // the game report hangs its output menus
    SpielberichtFensterZeigen(1);
    ASSERT_TRUE(g_kind);
    QToolButton *drucken = Main->Knoepfe.at(QStringLiteral("BtnDrucker"));
    QToolButton *vorschau = Main->Knoepfe.at(QStringLiteral("BtnVorschau"));
    EXPECT_TRUE(drucken->isEnabled());
    EXPECT_FALSE(vorschau->isEnabled());   // the child has no preview menu

    // the menu that opens is noted and closed again (it runs its own loop)
    QWidget *offen = nullptr;
    // click() returns only when the menu has closed, so the test cannot look at it from outside.
    // This timer fires within the menu's own loop every 10 ms, notes the popup and hides it, which
    // lets click() return.
    QTimer schliessen;
    schliessen.setInterval(10);
    QObject::connect(&schliessen, &QTimer::timeout, [&offen] {
        if (QWidget *p = QApplication::activePopupWidget()) {
            offen = p;
            p->hide();
        }
    });
    schliessen.start();
    drucken->click();
    EXPECT_EQ(offen, g_kind->PopupDruck);

    // the same through the command of the button
    offen = nullptr;
    // The command goes by the name of the button and must open the same menu as the click. The
    // note was cleared before, so the first result cannot pass for the second.
    Main->Ausfuehren(QStringLiteral("BtnDrucker"));
    EXPECT_EQ(offen, g_kind->PopupDruck);
    schliessen.stop();

    // closed: the buttons carry nothing and are disabled
    EXPECT_TRUE(g_kind->Schliessen());
    g_kind = nullptr;
    // With the child its menus are gone too, so the button must hold no pointer to them and must
    // not be clickable.
    EXPECT_EQ(drucken->menu(), nullptr);
    EXPECT_FALSE(drucken->isEnabled());
    KindFabrikRegistrieren(faSpielbericht, {});
}

TEST_F(HauptfensterTest, OptionenOkZeigtLeistenUndRahmenSofortUndFuelltDieKopie)
{
    // A copy by value, since UiUmgebung() hands out the shared object itself. The guard holds its
    // own copy of it and can write the old state back at the end.
    const TUiUmgebung kopie = UiUmgebung();
    const auto zurueck = qScopeGuard([kopie] {
        UiUmgebung() = kopie;
        Statusleiste = Schalter = Verschiebbar = false;
        SoundHinweis.clear();
        HinweisSize = 0;
    });
    Main->show();
    struct TFall {
        bool statusleiste, schalter, verschiebbar;
    };
    // Four of the eight combinations are enough: between any two of the three flags all four
    // pairings occur, so two flags mixed up with each other would show in at least one case.
    for (const TFall f : {TFall{false, false, false}, TFall{true, false, true}, TFall{false, true, true}, TFall{true, true, false}}) {
        Statusleiste = f.statusleiste;
        Schalter = f.schalter;
        Verschiebbar = f.verschiebbar;
        StandardOptionenDienste().HauptfensterAnwenden();
        EXPECT_EQ(Main->PStatusBar->isVisible(), f.statusleiste);
        EXPECT_EQ(Main->PSchalter->isVisible(), f.schalter);
        // The frame is the opposite of the other two flags: a movable window has one, a fixed
        // window is frameless.
        EXPECT_EQ(Main->windowFlags().testFlag(Qt::FramelessWindowHint), !f.verschiebbar);
        // Qt hides a window whose flags are changed, so applying the options has to show it again.
        EXPECT_TRUE(Main->isVisible());
    }
    // the sounds are taken over after the view: the end of OK fills the window library's copy
    SoundHinweis = QStringLiteral("Achtung.wav");
    // These two values are set after the view was applied, so they can reach UiUmgebung() only
    // through the separate HauptfensterAktualisieren step.
    HinweisSize = 140;
    StandardOptionenDienste().HauptfensterAktualisieren();
    EXPECT_EQ(UiUmgebung().SoundHinweis, QStringLiteral("Achtung.wav"));
    EXPECT_EQ(UiUmgebung().HinweisSize, 140);
}

TEST_F(HauptfensterTest, ListenleisteMerktDieHoeheUndJedeListeZeigtIhreGespeicherte)
{
    kindartRegistrieren(faMannschaft);   // a child window with the data list below it
    MannschaftFensterZeigen(1);
    ASSERT_TRUE(g_kind);
    Main->resize(1099, 749);
    Main->show();
    QCoreApplication::processEvents();
    TGridDef layout;
    TGridDef *layoutVorher = AktSpaltenLayout;
    // Releasing the bar writes the height into the layout this pointer names. The guard below
    // restores it before the local layout goes out of scope.
    AktSpaltenLayout = &layout;
    const auto zurueck = qScopeGuard([layoutVorher] { AktSpaltenLayout = layoutVorher; });

    // dragging the list bar 60 pixels up and releasing it
    const auto maus = [](QEvent::Type art, QWidget *w, int y) {
        QMouseEvent e(art, QPointF(5, 2), w->mapToGlobal(QPointF(5, y)), Qt::LeftButton,
                      art == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    const int vorher = Main->ScrollPanel->height();
    maus(QEvent::MouseButtonPress, Main->Splitter, 2);
    // From 2 to -58 is 60 pixels up, so the child area loses 60 pixels of height and the list
    // gains them.
    maus(QEvent::MouseMove, Main->Splitter, -58);
    // Commands sent during the move are dropped, so the count below shows that the release itself
    // asks the child to rearrange exactly once.
    g_kind->befehle.clear();
    maus(QEvent::MouseButtonRelease, Main->Splitter, -58);
    EXPECT_EQ(Main->Fensterhoehe, vorher - 60);
    EXPECT_EQ(layout.Hoehe, vorher - 60);   // kept in the list's layout
    EXPECT_EQ(std::count(g_kind->befehle.begin(), g_kind->befehle.end(), std::pair{int(cbNeuAnordnen), 0}), 1);

    // a page showing a list takes the list's stored height
    TListeMitLayout liste;
    TGridDef gespeichert;
    gespeichert.Hoehe = 300;
    liste.layout = &gespeichert;
    // Setzen returns the list installed before. It is put back at the end, because liste and its
    // layout are local to this test.
    IDatenliste *listeVorher = Datenliste.Setzen(&liste);
    TDatenlistenInhalt inhalt;
    inhalt.Tabelle = QStringLiteral("MANNSCHAFT");
    // True means the list was newly shown, false that the same content was there already. The
    // stored height of 300 is applied in both cases.
    EXPECT_TRUE(DatenlisteZeigen(inhalt));
    EXPECT_EQ(Main->Fensterhoehe, 300);
    EXPECT_EQ(Main->ScrollPanel->height(), 300);
    // A height different from the stored one, so that the return to 300 can be seen although the
    // content does not change.
    Main->Fensterhoehe = 480;
    EXPECT_FALSE(DatenlisteZeigen(inhalt));   // shown already: the height still follows the list
    EXPECT_EQ(Main->Fensterhoehe, 300);
    Datenliste.Setzen(listeVorher);

    EXPECT_TRUE(g_kind->Schliessen());
    g_kind = nullptr;
    KindFabrikRegistrieren(faMannschaft, {});
}

TEST_F(HauptfensterTest, UngesicherteAenderungenFragenVorDemSchliessen)
{
    kindartRegistrieren(faAdressen);
    AdressenFensterZeigen(1);
    ASSERT_TRUE(g_kind);
    // The flag alone brings up the question on closing; the test child has no real data behind it.
    g_kind->Geaendert = true;
    ScriptedDialogs dialoge;
    // Cancel keeps the window open and active, so closing can be tried again on the same object.
    // No lets it close.
    dialoge.antworten(mrAbbruch);
    EXPECT_FALSE(g_kind->Schliessen());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Änderungen speichern ?"));
    EXPECT_EQ(AktivesFenster, faAdressen);
    dialoge.antworten(mrNein);
    EXPECT_TRUE(g_kind->Schliessen());
    g_kind = nullptr;
    KindFabrikRegistrieren(faAdressen, {});
}

TEST_F(HauptfensterTest, SlotpanelUndAuswahl)
{
    TWettkDef &w = SlotBelegen(3, TWettkArt::Training);
    w.Kurzname = QStringLiteral("Abendtraining");
    w.Phase = WettkPhase::Probe;
    Main->SlotEintragZeigen(3, w.Kurzname);
    Main->LWettk[2][2]->setText(QStringLiteral("bleibt"));
    // The texts are indexed from 0: slot 3 is row 2. The columns hold the kind, the short name,
    // the score and the phase.
    Main->WettkampfAuswaehlen(3);
    EXPECT_EQ(AktWettkNr, 3);
    EXPECT_EQ(Main->LWettk[2][0]->text(), QStringLiteral("Training"));
    EXPECT_EQ(Main->LWettk[2][1]->text(), QStringLiteral("Abendtraining"));
    EXPECT_EQ(Main->LWettk[2][2]->text(), QStringLiteral("bleibt"));   // a training keeps its score
    EXPECT_EQ(Main->LWettk[2][3]->text(), QStringLiteral("Probe"));
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MEintrag3"))->isChecked());
    // This phase has no text of its own here, so the update must leave the previous one standing
    // instead of clearing the label.
    w.Phase = 2;   // lanes being readied: the label stays
    Main->WettkPanelAktualisieren(3);
    EXPECT_EQ(Main->LWettk[2][3]->text(), QStringLiteral("Probe"));
}

TEST_F(HauptfensterTest, KategorieZeigtNurErlaubteEintraege)
{
    AngemeldeterBenutzer = {QStringLiteral("Hans"), true};
    const TBenutzerrechte vorher = Benutzerrechte;
    // The bits stand for the entries of the category. With the two lowest set, two entries remain,
    // the second being "Spielerdaten"; the Administrator sees three in the click test below.
    Benutzerrechte.KatAdressen = 0b011;
    Main->KategorieMarkieren(QStringLiteral("Adressen"), QStringLiteral("Spielerdaten"));
    EXPECT_EQ(Main->AktKategorie, QStringLiteral("Adressen"));
    ASSERT_EQ(Main->ListViewButton->count(), 2);
    EXPECT_EQ(Main->ListViewButton->item(1)->text(), QStringLiteral("Spielerdaten"));
    // The marked page does not count as a selection in the list.
    EXPECT_TRUE(Main->ListViewButton->selectedItems().isEmpty());
    // An empty category takes the mark away and empties the list.
    Main->KategorieMarkieren(QString(), QString());
    EXPECT_TRUE(Main->AktKategorie.isEmpty());
    EXPECT_EQ(Main->ListViewButton->count(), 0);
    Benutzerrechte = vorher;
}

// After the login a click on a category marks it, fills the list and may open a window that
// marks its page again: the button clicked is still there when its click is over (Qt works on it
// after the signal), and so is every other; a second click does the same as the first.
TEST_F(HauptfensterTest, KategorieknopfBestehtSeinenKlick)
{
    kindartRegistrieren(faAdressen);
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->NavigationAktivieren(true);
    Main->BenutzerrechteAnwenden();
    Main->show();
    QCoreApplication::processEvents();
    const QList<QToolButton *> vorher = Main->CatStandard->findChildren<QToolButton *>();
    ASSERT_EQ(vorher.size(), 9);
    // A QPointer becomes null when its object is deleted. Buttons that were rebuilt instead of
    // recoloured would therefore be noticed, even if new ones of the same name stood in their
    // place.
    QList<QPointer<QToolButton>> knoepfe(vorher.begin(), vorher.end());
    // The second round clicks while the address window is already open and its category marked,
    // which must lead to the same state.
    for (int klick = 1; klick <= 2; ++klick) {
        QPointer<QToolButton> adressen = Main->CatStandard->findChild<QToolButton *>(QStringLiteral("Kat_Adressen"));
        ASSERT_TRUE(adressen);
        // The click goes through the whole chain: it marks the category, fills the list and opens
        // the window, which in turn marks its page while the button is still handling the click.
        QTest::mouseClick(adressen, Qt::LeftButton);
        EXPECT_TRUE(adressen) << "Klick " << klick;
        EXPECT_TRUE(std::all_of(knoepfe.begin(), knoepfe.end(), [](const QPointer<QToolButton> &k) { return !k.isNull(); }));
        EXPECT_EQ(AktivesFenster, faAdressen);
        EXPECT_EQ(Main->AktKategorie, QStringLiteral("Adressen"));
        ASSERT_EQ(Main->ListViewButton->count(), 3);
        EXPECT_TRUE(Main->ListViewButton->item(0)->font().bold());   // the page shown: "Anschrift"
        // Lets the events left over from the click run, then checks again that the button has
        // survived them and is visible.
        QCoreApplication::processEvents();
        ASSERT_TRUE(adressen);
        EXPECT_TRUE(adressen->isVisible());
        // The marked category has the dark colour; "Kat_ToDo" stands for the unmarked ones with
        // the light colour.
        EXPECT_EQ(adressen->palette().color(QPalette::Window), QColor(0x5C, 0x6C, 0x9C));
        EXPECT_EQ(Main->CatStandard->findChild<QToolButton *>(QStringLiteral("Kat_ToDo"))->palette().color(QPalette::Window),
                  QColor(0xC6, 0xCC, 0xDD));
    }
    if (g_kind)
        g_kind->Schliessen();
    g_kind = nullptr;
    KindFabrikRegistrieren(faAdressen, {});
}

TEST_F(HauptfensterTest, UnfertigeTeilsystemeBleibenSichtbarAberGesperrt)
{
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->HauptfensterAktualisieren();
    for (const char *n : {"MLaden", "MWettkNeu", "MOptionen", "MLigaweb", "BtnAdressen"}) {
        const QString name = QString::fromLatin1(n);
        // The names are mixed: some are menu actions, others tool buttons. The action is looked up
        // first and the button is used if there is none.
        QAction *a = Main->Aktionen.count(name) ? Main->Aktionen.at(name) : nullptr;
        if (a) {
            EXPECT_FALSE(a->isEnabled()) << n;
            EXPECT_TRUE(a->isVisible()) << n;
        } else {
            EXPECT_FALSE(Main->Knoepfe.at(name)->isEnabled()) << n;
            // isHidden() asks whether the button itself was hidden. isVisible() would also be
            // false whenever the main window is not shown.
            EXPECT_FALSE(Main->Knoepfe.at(name)->isHidden()) << n;
        }
    }
    EXPECT_TRUE(Main->Knoepfe.at(QStringLiteral("BtnRegie"))->isEnabled());
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MInfo"))->isEnabled());
    // once a subsystem installs its command, the same entry is usable
    BefehlRegistrieren(QStringLiteral("MOptionen"), [] {});
    // Registering alone is not what the test relies on: the entry is checked after the main window
    // has updated its state from the registered commands.
    Main->HauptfensterAktualisieren();
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MOptionen"))->isEnabled());
}

// The picture of the window after a login; with VARNIX_BILD set it is kept under that name.
TEST(Hauptfensterbild, NachDerAnmeldung)
{
    ProgrammzustandZuruecksetzen();
    QTemporaryDir programmordner;   // no settings file below the data root: every setting at its default
    // qgetenv returns a null array for a variable that is not set, which differs from an empty
    // one. This decides below between removing the variable and writing the old value back.
    const QByteArray vorher = qgetenv("VARNIX_DATA_ROOT");
    qputenv("VARNIX_DATA_ROOT", programmordner.filePath(QStringLiteral("daten")).toLocal8Bit());
    // Loading happens while the variable points into the empty folder; right afterwards the
    // environment is as before.
    EinstellungenLadenAus(programmordner.path());
    if (vorher.isNull())
        qunsetenv("VARNIX_DATA_ROOT");
    else
        qputenv("VARNIX_DATA_ROOT", vorher);
    auto main = std::make_unique<TMain>();
    Main = main.get();
    Main->ProgrammCreate();
    AngemeldeterBenutzer = {QStringLiteral("HANS"), true};
    // The steps follow a real login: user, display, navigation, rights and then the category. The
    // rights are applied after the user is set.
    Main->AnmeldungAnzeigen(QStringLiteral("Mein Club / HANS"));
    Main->NavigationAktivieren(true);
    Main->BenutzerrechteAnwenden();
    Main->KategorieMarkieren(QStringLiteral("Mannschaftskegeln"), QString());
    Main->resize(1099, 749);
    Main->show();
    // Layout and painting events are worked off before the picture is taken.
    QCoreApplication::processEvents();
    const QPixmap bild = Main->grab();
    EXPECT_EQ(bild.size(), QSize(1099, 749));
    QTemporaryDir ordner;
    // Without the variable the picture goes into the temporary folder and disappears with it at
    // the end of the test.
    const QString ziel = qEnvironmentVariableIsSet("VARNIX_BILD") ? qEnvironmentVariable("VARNIX_BILD")
                                                                   : ordner.filePath(QStringLiteral("main.png"));
    EXPECT_TRUE(bild.save(ziel, "PNG"));
    main.reset();
    ProgrammzustandZuruecksetzen();
}

TEST(Datenliste, ShiftKlickMarkiertVomZuletztGeklicktenBisHier)
{
    TDatenlisteMarken m;
    // The marks are indexed from 0, so row 3 of the list is index 2.
    m.Marken = QList<bool>(10, false);
    m.CheckKlick(2, false);   // row 3
    m.CheckKlick(6, true);    // Shift on row 7: rows 3 to 7
    EXPECT_EQ(m.Marken, (QList<bool>{false, false, true, true, true, true, true, false, false, false}));
    // The range works upwards too and adds to the marks already there: indexes 0 to 6 give 7
    // marks, not 5 plus 7.
    m.CheckKlick(0, true);    // Shift on row 1: from row 7, the last clicked, to row 1
    EXPECT_EQ(m.Marken.count(true), 7);
    EXPECT_TRUE(m.Marken[0]);
    m.CheckKlick(0, false);   // without Shift the mark toggles
    EXPECT_FALSE(m.Marken[0]);
    m.AlleLoeschen();
    EXPECT_EQ(m.Marken.count(true), 0);
}

TEST_F(HauptfensterTest, KopfklickSortiertImKreisUndCheckspalteLoeschtMarken)
{
    Main->GridModell->setColumnCount(2);
    // The order b, c, a differs from both sorted orders, so each of the three states of the header
    // shows another first row.
    for (const char *t : {"b", "c", "a"}) {
        auto *marke = new QStandardItem;
        marke->setCheckable(true);
        Main->GridModell->appendRow({marke, new QStandardItem(QString::fromLatin1(t))});
    }
    // Reads the row as the view shows it. GridModell, used further down, keeps the order in which
    // the rows were added.
    auto erste = [] { return Main->Grid->model()->index(0, 1).data().toString(); };
    Main->GridKopfKlick(1);
    EXPECT_EQ(erste(), QStringLiteral("a"));
    Main->GridKopfKlick(1);
    EXPECT_EQ(erste(), QStringLiteral("c"));
    Main->GridKopfKlick(1);
    EXPECT_EQ(erste(), QStringLiteral("b"));   // unsorted again
    EXPECT_FALSE(Main->Grid->horizontalHeader()->isSortIndicatorShown());

    // A plain click on the first row, then Shift on the third: the row between them is marked as
    // well, which the check state of row 1 proves.
    Main->GridCheckKlick(0, false);
    Main->GridCheckKlick(2, true);
    EXPECT_EQ(Main->GridModell->item(1, 0)->checkState(), Qt::Checked);
    // The header of the check column clears both the marks and the check boxes in the model, which
    // have to agree.
    Main->GridKopfKlick(0);
    EXPECT_EQ(Main->Markierung.Marken.count(true), 0);
    EXPECT_EQ(Main->GridModell->item(1, 0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(erste(), QStringLiteral("b"));   // the check column does not sort
    // The row is passed counted from 0 and displayed counted from 1.
    Main->GridZeileGewechselt(2);
    EXPECT_EQ(Main->LZeile->text(), QStringLiteral(" Zeile 3"));
}

TEST_F(HauptfensterTest, HilfeNachFensterUndSeite)
{
    ScriptedDialogs dialoge;
    QTemporaryDir ordner;
    const QString vorher = Hilfeordner;
    // An empty folder, so a help file that is looked for is certain to be missing and its name
    // appears in the hint.
    Hilfeordner = ordner.path();
    AktivesFenster = faWettkampfdaten;
    // A page without a help file ends silently, whereas a file that is assigned but missing brings
    // a hint with its full path.
    AktiveSeite = 16;   // "Einzelkegeln - Bahnbelegung" has no help file
    Main->BtnHilfeClick();
    EXPECT_TRUE(dialoge.anfragen().empty());
    AktivesFenster = 0;
    Main->BtnHilfeClick();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Hilfedatei Hauptfenster.pdf ist nicht vorhanden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, ordner.filePath(QStringLiteral("Hauptfenster.pdf")));
    Hilfeordner = vorher;
}

TEST_F(HauptfensterTest, SpracheWechselnNurDerAdministrator)
{
    const QString vorherSprache = Sprache;
    const bool vorherInternational = International;
    Sprache = QStringLiteral("Standard");
    International = false;
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Hans"), true};
    // Index 0 is "Standard" and 1 is English. For a user other than the Administrator the choice
    // ends before any dialog.
    Main->SpracheWaehlen(1);
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_EQ(Sprache, QStringLiteral("Standard"));

    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->SpracheWaehlen(0);   // the current language: no question
    EXPECT_TRUE(dialoge.anfragen().empty());
    // no translated texts for it: the language is not installed, nothing changes
    Main->SpracheWaehlen(1);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Sprache English ist nicht installiert !"));
    EXPECT_EQ(Sprache, QStringLiteral("Standard"));
    EXPECT_FALSE(International);

    // a translation table with English texts
    TTempDatenbanken dbs;
    // A single active text in English is enough for the language to count as installed.
    dbs.Sql(TDbArt::Global, QStringLiteral("INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG, SUBST, AKTIV)"
                                           " VALUES ('English', 'Allgemein', 'Abbrechen', 'Cancel', TRUE)"));
    TUebersetzungSql tabelle(dbs.Db().DBClub.Db().connectionName());
    Uebersetzung().QuelleSetzen(&tabelle);
    // Texts looked up before the new source was set must not answer for it, so the cache is
    // emptied; the same is done after the source is removed.
    Uebersetzung().CacheLeeren();
    dialoge.antworten(mrJa);
    Main->SpracheWaehlen(1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Sprache ändern ?"));
    EXPECT_EQ(Sprache, QStringLiteral("English"));
    EXPECT_TRUE(International);
    // After the change the bright English picture is hidden and the bright German one is not.
    EXPECT_TRUE(Main->ImageEnglHell->isHidden());
    EXPECT_FALSE(Main->ImageDeutschHell->isHidden());
    // The source is local to this test, so the shared translation must let go of it before it is
    // destroyed.
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
    Sprache = vorherSprache;
    International = vorherInternational;
    // UiUmgebung() holds its own copies of both values, so restoring the globals alone would leave
    // it on English.
    UiUmgebung().Sprache = Sprache;
    UiUmgebung().International = International;
}

TEST_F(HauptfensterTest, SignalSichertDieBegonnenenSpieleUndVerlaesstDieSchleife)
{
    // Notes the slot numbers instead of saving, so both the choice of slots and their order can be
    // compared.
    struct TSicherung : TAutoSicherungFehlt {
        QList<int> Slots;
        void Sichern(int slot) override { Slots << slot; }
    } sicherung;
    // A copy of the current ports with one exchanged; the others stay in force. The previous set
    // is put back before sicherung goes out of scope.
    TEnginePorts ports = EnginePorts();
    ports.autoSicherung = &sicherung;
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);                          // not begun
    // Slots 2, 4 and 5 cover three states of a begun game: started, stopped and paused. Slot 1
    // keeps the default status and must not be saved.
    SlotBelegen(2, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet).SpielLaeuft = 1;
    SlotBelegen(4, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestoppt);
    SlotBelegen(5, TWettkArt::Einzelwettbewerb, TWettkStatus::Angehalten);

    TSignalEnde ende;
    ASSERT_TRUE(ende.Bereit());
    QObject::connect(&ende, &TSignalEnde::Empfangen, [](int s) { ProgrammNachSignalBeenden(s); });
    // The signal is raised from inside the loop. QCoreApplication::exit has no effect before
    // exec() is running, so raising it earlier could leave the test waiting.
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });   // no signal arrived
    // The result tells who ended the loop: 0 comes from the handling of the signal, 1 from the
    // timeout.
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(sicherung.Slots, (QList<int>{2, 4, 5}));
    EnginePortsSetzen(vorher);
}

TEST(SignalEnde, SigintUndSigtermKommenInDerEreignisschleifeAn)
{
    TSignalEnde ende;
    ASSERT_TRUE(ende.Bereit());
    QList<int> empfangen;
    // The loop is left after the second signal, so both must have been delivered one by one and in
    // the order they were raised.
    QObject::connect(&ende, &TSignalEnde::Empfangen, [&](int s) {
        empfangen << s;
        if (empfangen.size() == 2)
            QCoreApplication::exit(0);
    });
    QTimer::singleShot(0, [] {
        ::raise(SIGINT);
        ::raise(SIGTERM);
    });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(1); });
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(empfangen, (QList<int>{SIGINT, SIGTERM}));
}

TEST_F(HauptfensterTest, SprachfensterEntstehtErstBeimOeffnenUndBleibt)
{
    ASSERT_EQ(InternationalFenster, nullptr);   // the start builds no language window
    QList<QDialog *> gezeigt;
    // Takes the place of the modal run: the dialog is noted and the call returns 0 at once, so the
    // test does not wait for input.
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        gezeigt << d;
        return 0;
    });
    Main->Ausfuehren(QStringLiteral("MInternational"));
    Main->Ausfuehren(QStringLiteral("MInternational"));
    // The replacement refers to the local list gezeigt and therefore has to be removed before the
    // test ends.
    ModalAusfuehrenSetzen(nullptr);
    ASSERT_EQ(gezeigt.size(), 2);
    EXPECT_TRUE(qobject_cast<TInternational *>(gezeigt[0]));
    EXPECT_EQ(gezeigt[0], InternationalFenster);
    EXPECT_EQ(gezeigt[1], gezeigt[0]);   // opened again, the same window with its state
    // The window outlives its closing, so it is released explicitly. That also resets the pointer,
    // which the first assertion of this test expects to be null.
    InternationalFensterFreigeben();
    EXPECT_EQ(InternationalFenster, nullptr);
}
