// The player data popup as the drop-down of the name fields of every window with player rows,
// reached through the main window: bound to its field and opened under it, OK writes the
// edit into the player and the row shows it; the window's menu entry opens it unbound.
#include "datenbank_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "app/main/telefonverdrahtung.h"
#include "comms/telefon/tapi.h"
#include "lanes/results/einzelergebnis.h"
#include "support/comms/testmodem.h"
#include "support/warten.h"
#include "club/mannschaftsfenster.h"
#include "club/spielerdaten.h"
#include "competitions/common/bahnbelegung.h"
#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/teamgame/mannschaftsseite.h"
#include "competitions/teamgame/spielbericht.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/settings/einstellungen.h"
#include "engine/live/bahnfenstermotor.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"
#include "teamgame/kartenhilfe.h"
#include "training/trainingfenster.h"
#include <QApplication>
#include <QScopeGuard>

#include <QAction>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QCheckBox>
#include <tuple>

namespace {

// The kinds of window that zeile can open. The values also serve as index into the names in
// AufruferName, so both must keep the same order.
enum class TAufrufer { Mannschaftsspiel, Wettkampf, Training, Mannschaft };

// What a test needs to work on one row of an opened window. If the window did not open, Name stays
// null, which the tests check before they use the rest.
struct TZeile {
    QLineEdit *Name = nullptr;        // the row's name field
    QAction *Menue = nullptr;         // the window's "Spielerdaten..."
    // A function and not a stored text, because the name has to be read afresh after the dialog
    // has changed it.
    std::function<QString()> Satz;    // the player's name as the window holds it
    QAction *Wurfliste = nullptr;     // the window's "Wurfliste..."
    // Stays 0 for the club's team window, which sets neither a place nor a throw list entry here.
    int Platz = 0;                    // the row's place in the slot's list
};

// Shared by the parameterised test and the plain ones. GetParam is valid only in the former; the
// TEST_F tests pass the window kind to zeile themselves.
class SpielerdatenAufklappenTest : public HauptfensterProgrammTest, public ::testing::WithParamInterface<TAufrufer> {
protected:
    void TearDown() override
    {
        // Goes first because the tests' functions capture their locals by reference, and those are
        // gone once the test body has ended.
        ModalAusfuehrenSetzen(nullptr);
        // Deleted before the windows, since the dialog may still be bound to a name field in one
        // of them.
        delete SpielerdatenDialog(Datenbank);
        // Each test opens only some of these windows. For the others the cast gives null, and
        // deleting a null pointer does nothing.
        for (TFensterArt art : {faSpielbericht, faSpieldaten, faWettkampfdaten, faTraining, faMannschaft})
            delete dynamic_cast<TKindFensterBasis *>(KindFenster(art));
        DatenlisteLoesen();
        HauptfensterProgrammTest::TearDown();
    }

    // The caller's window opened from the main window, its first row holding "Roth".
    TZeile zeile(TAufrufer a)
    {
        TZeile z;
        switch (a) {
        case TAufrufer::Mannschaftsspiel: {
            Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
            auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
            if (!f)
                break;
            f->AnsichtZeigen(2);
            // The name is written into the record directly, so the row has to be refreshed with
            // SpielerAnzeigen before its field shows it.
            AktWettk()->Spieler[3].Name = QStringLiteral("Roth");
            f->SpielerAnzeigen(3);
            z.Name = f->Mannschaftsseite->Feld(3, TSpielerFeld::Name);
            z.Menue = f->MSpielerdaten;
            z.Satz = [] { return AktWettk()->Spieler[3].Name; };
            z.Wurfliste = f->MWurfliste;
            z.Platz = 3;
            break;
        }
        case TAufrufer::Wettkampf: {
            Main->Ausfuehren(QString::fromLatin1(Befehl::MWettkNeu));
            auto *f = dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
            if (!f)
                break;
            f->AnsichtZeigen(2);
            // Typed as key events so that the field reacts as to a user; setText would not emit
            // the textEdited signal.
            QTest::keyClicks(f->EStarterName[1], QStringLiteral("Roth"));
            z.Name = f->EStarterName[1];
            z.Menue = f->MSpielerdaten;
            z.Wurfliste = f->MWurfliste;
            z.Platz = 1;
            z.Satz = [] {
                TWettkDef *w = AktWettk();
                // A list entry of 0 means that no record is assigned to the place. Record 1 is
                // then read, the one with the row's own number.
                return w->Spieler[w->Spielerliste[1] > 0 ? w->Spielerliste[1] : 1].Name;
            };
            break;
        }
        case TAufrufer::Training: {
            EintragAusfuehren(QString::fromLatin1(Befehl::BtnTraining));
            auto *f = dynamic_cast<TTraining *>(KindFenster(faTraining));
            if (!f)
                break;
            NavigationAusfuehren(QStringLiteral("Training"), QStringLiteral("Starterliste"));
            f->Zeilen[1].EStarterName->setText(QStringLiteral("Roth"));
            z.Name = f->Zeilen[1].EStarterName;
            z.Menue = f->MSpielerdaten;
            z.Wurfliste = f->MWurfliste;
            z.Platz = 1;
            z.Satz = [] {
                TWettkDef *w = AktWettk();
                return w->Spieler[w->Spielerliste[1]].Name;
            };
            break;
        }
        case TAufrufer::Mannschaft: {
            Main->NavigationAktivieren(true);
            Main->KategorieMarkieren(QStringLiteral("Verwalten"), QString());
            const auto eintrag = Main->ListViewButton->findItems(QStringLiteral("Mannschaften"), Qt::MatchExactly);
            // Exactly one entry must match, which also guarantees that front() exists. Otherwise
            // the row is returned empty and the calling test fails on its check of Name.
            if (eintrag.size() != 1)
                break;
            // The signal is emitted directly, so the window opens through the normal connection
            // without a click at the item's position.
            emit Main->ListViewButton->itemClicked(eintrag.front());
            auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
            if (!f)
                break;
            f->EName[1]->setText(QStringLiteral("Roth"));
            z.Name = f->EName[1];
            z.Menue = f->MSpielerdaten;
            // Unlike the other cases this captures the window, because the names are held there.
            // The function may be called only while that window exists.
            z.Satz = [f] { return f->Spieler.Spieler(1).Name; };
            break;
        }
        }
        return z;
    }
    // Finds the drop-down among the field's actions by its tool tip, and gives null if the field
    // has none.
    static QAction *aufklappen(QLineEdit *name)
    {
        for (QAction *a : name->actions())
            if (a->toolTip() == QLatin1String("Spielerdaten"))
                return a;
        return nullptr;
    }

    // A member and not a local, so it already records requests made while zeile opens the window;
    // the failure messages read them.
    ScriptedDialogs dialoge;
};

// Runs once for each kind of window. The first pass edits the row through the field's drop-down,
// the second opens the same dialog from the menu and cancels it.
TEST_P(SpielerdatenAufklappenTest, TheNameFieldsDropDownEditsItsRowAndTheMenuOpensItUnbound)
{
    const TZeile z = zeile(GetParam());
    ASSERT_TRUE(z.Name) << (dialoge.anfragen().empty() ? std::string() : dialoge.letzte().zeile1.toStdString());
    ASSERT_EQ(z.Name->text(), QStringLiteral("Roth"));
    QAction *knopf = aufklappen(z.Name);
    ASSERT_TRUE(knopf);

    // the drop-down: bound to the field, placed under it; OK writes the name back into the row
    QStringList gezeigt;
    QWidget *gebunden = nullptr;
    QString name;
    bool unterDemFeld = false;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *p = qobject_cast<TSpielerdaten *>(d);
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (!p)
            return int(mrAbbrechen);
        // Field, name and position are noted inside the hook, as they describe the dialog while it
        // is open; they are compared after the trigger has returned.
        gebunden = p->GebundenesFeld();
        name = p->EName->text();
        const QPoint unten = z.Name->mapToGlobal(QPoint(0, z.Name->height()));
        const QPoint oben = z.Name->mapToGlobal(QPoint(0, 0));
        // The popup may start at the field's lower edge, end right above it, or sit at the top of
        // the screen. For a field from 100 to 120 that is y 120, a bottom of 99, or y 0; the + 1
        // is there because QRect's bottom() is the last row inside.
        unterDemFeld = p->y() == unten.y() || p->geometry().bottom() + 1 == oben.y() || p->y() == 0;
        p->EName->setText(QStringLiteral("Roth-Berg"));
        p->BtnOkClick();
        return p->result();
    });
    knopf->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TSpielerdaten")});
    EXPECT_EQ(gebunden, z.Name);
    EXPECT_EQ(name, QStringLiteral("Roth"));
    EXPECT_TRUE(unterDemFeld);
    EXPECT_EQ(z.Satz(), QStringLiteral("Roth-Berg"));
    EXPECT_EQ(z.Name->text(), QStringLiteral("Roth-Berg"));

    // the menu entry of the selected row: the same dialog, bound to no field; cancel keeps the row
    gezeigt.clear();
    // The menu entry works on the selected row. The focus event is sent directly to select it, so
    // the test needs no real keyboard focus.
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(z.Name, &hinein);
    ASSERT_TRUE(z.Menue && z.Menue->isEnabled());
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *p = qobject_cast<TSpielerdaten *>(d)) {
            // The variable still holds the field from the first pass. It can only be null
            // afterwards if the dialog was opened and had no bound field.
            gebunden = p->GebundenesFeld();
            p->EName->setText(QStringLiteral("verworfen"));
        }
        return int(mrAbbrechen);
    });
    z.Menue->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TSpielerdaten")});
    EXPECT_EQ(gebunden, nullptr);
    EXPECT_EQ(z.Satz(), QStringLiteral("Roth-Berg"));
    // The text behind << is evaluated only when the check fails, so letzte() is read only if there
    // is a request.
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}

std::string AufruferName(const ::testing::TestParamInfo<TAufrufer> &i)
{
    // Indexed by the enum's value, for example 3 for Mannschaft gives "TeamWindow". GoogleTest
    // allows only letters, digits and underscores in these names, and they must be unique.
    static const char *const namen[] = {"TeamGame", "Competition", "Training", "TeamWindow"};
    return namen[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Aufrufer, SpielerdatenAufklappenTest,
                         ::testing::Values(TAufrufer::Mannschaftsspiel, TAufrufer::Wettkampf, TAufrufer::Training,
                                           TAufrufer::Mannschaft),
                         AufruferName);

// OK while the game report is the active window fills the report again: a lane window's
// player data show the new name in the report's row.
// "Wurfliste..." of a row opens the throws of the player the row shows, also after the list's
// order no longer follows the records (rows moved, removed or inserted).
TEST_F(SpielerdatenAufklappenTest, WurflisteOpensThePlayerOfTheRowAfterTheListWasReordered)
{
    for (TAufrufer a : {TAufrufer::Mannschaftsspiel, TAufrufer::Wettkampf, TAufrufer::Training}) {
        SCOPED_TRACE(static_cast<int>(a));
        const TZeile z = zeile(a);
        ASSERT_TRUE(z.Name && z.Wurfliste);
        TWettkDef *w = AktWettk();
        // An unassigned place counts as pointing to the record with its own number, so the
        // exchange below has a valid partner in either case.
        const int vorher = w->Spielerliste[z.Platz] > 0 ? w->Spielerliste[z.Platz] : z.Platz;
        // Places and records are crossed: in the team game, place 3 now points to record 7 and
        // place 7 to record 3.
        w->Spielerliste[z.Platz] = 7;
        w->Spielerliste[7] = vorher;
        w->Spieler[7].Vorname = QStringLiteral("Eva");
        w->Spieler[7].Name = QStringLiteral("Roth");
        // The former record gets a different name, so a lookup by row number instead of through
        // the list shows up as a wrong name.
        w->Spieler[vorher].Vorname = QStringLiteral("Udo");
        w->Spieler[vorher].Name = QStringLiteral("Falsch");
        QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(z.Name, &hinein);
        QString wurfliste;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            if (auto *e = qobject_cast<TEinzelergebnis *>(d)) {
                // The hook replaces the modal run and does not show the dialog, so its activation
                // is called by hand before the name is read.
                e->FormActivate();
                wurfliste = e->Name->text();
            }
            return int(QDialog::Accepted);
        });
        z.Wurfliste->trigger();
        EXPECT_EQ(wurfliste, QStringLiteral("Eva Roth"));
        // The function refers to locals of this loop pass, so it is removed before they go out of
        // scope.
        ModalAusfuehrenSetzen(nullptr);
    }
}

// "Spielerdaten..." on the lane allocation page: after OK the page shows the plan with the
// starter's new lanes at once.
TEST_F(SpielerdatenAufklappenTest, OkOnTheLaneAllocationShowsTheNewPlan)
{
    const TZeile z = zeile(TAufrufer::Wettkampf);
    ASSERT_TRUE(z.Name && z.Menue);
    auto *f = dynamic_cast<TWettkampfdaten *>(KindFenster(faWettkampfdaten));
    ASSERT_TRUE(f);
    TWettkDef *w = AktWettk();
    // Sets up a small plan, one starter on lanes 1 to 2, so that a changed start order becomes
    // visible in the table.
    w->ErsteBahnPlan = 1;
    w->LetzteBahnPlan = 2;
    w->SaetzeProWechsel = 1;
    w->StarterVon = 1;
    w->StarterAnzahl = 1;
    w->Spieler[w->Spielerliste[1] > 0 ? w->Spielerliste[1] : 1].Spielername.setText(QStringLiteral("Roth"));
    f->AnsichtZeigen(3);
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(z.Name, &hinein);
    ASSERT_EQ(f->AktSpielerZeile(), 1);
    // Flattens the table row by row. Cells without an item give an empty string, so the positions
    // stay comparable with the expected list.
    const auto gezeigt = [f] {
        QStringList l;
        for (int r = 0; r < f->Modell->rowCount(); ++r)
            for (int c = 0; c < f->Modell->columnCount(); ++c)
                l << (f->Modell->item(r, c) ? f->Modell->item(r, c)->text() : QString());
        return l;
    };
    const QStringList vorher = gezeigt();
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *p = qobject_cast<TSpielerdaten *>(d);
        if (!p)
            return int(mrAbbrechen);
        // The edit that changes the plan. The first pair of digits, "01", must arrive in the
        // record as Startfolge[1] = 1, which is checked before the plans are compared.
        p->EStartfolge->setText(QStringLiteral("01-02-00-00"));
        p->CBStartbereit->setChecked(true);
        p->BtnOkClick();
        return p->result();
    });
    z.Menue->trigger();
    ASSERT_EQ(w->Spieler[w->Spielerliste[1] > 0 ? w->Spielerliste[1] : 1].Startfolge[1], 1);
    // The expected plan is calculated from the record after OK, so the test demands that page and
    // data agree without fixing a certain layout.
    const TBahnbelegungTabelle neu = BahnbelegungTabelle(*w, VorwPause);
    QStringList erwartet;
    // Each plan row gives its start time and then its cells, the same order in which the lambda
    // above reads the columns.
    for (const TBelegungszeile &z : neu.Zeilen) {
        erwartet << z.Startzeit;
        for (const TBelegungszelle &c : z.Zellen)
            erwartet << c.Text;
    }
    // Without this check a page that was never refreshed could pass, if the edit happened to leave
    // the plan unchanged.
    EXPECT_NE(erwartet, vorher);
    EXPECT_EQ(gezeigt(), erwartet);
}

TEST_F(SpielerdatenAufklappenTest, OkRefillsTheActiveGameReport)
{
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    TWettkDef *w = AktWettk();
    ASSERT_TRUE(w);
    w->Spieler[1].Vorname = QStringLiteral("Eva");
    w->Spieler[1].Name = QStringLiteral("Roth");
    SpielberichtFensterZeigen(1);
    auto *bericht = dynamic_cast<TSpielbericht *>(KindFenster(faSpielbericht));
    ASSERT_TRUE(bericht);
    // The refill is tied to the report being the active window, so this condition is checked
    // before the dialog is opened.
    ASSERT_EQ(AktivesFenster, faSpielbericht);
    const QString vorher = bericht->Team[0].Name[1]->text();
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *p = qobject_cast<TSpielerdaten *>(d);
        if (!p)
            return int(mrAbbrechen);
        p->EName->setText(QStringLiteral("Berg"));
        p->BtnOkClick();
        return p->result();
    });
    // Opens the dialog by game and player number without going through the report, whose row must
    // nevertheless follow the change.
    SpielerdatenFenster->Zeigen(AktWettkNr, 1);
    EXPECT_EQ(w->Spieler[1].Name, QStringLiteral("Berg"));
    EXPECT_NE(bericht->Team[0].Name[1]->text(), vorher);
    // The row must equal the name as the record composes it, not just differ from the old text.
    EXPECT_EQ(bericht->Team[0].Name[1]->text(), w->Spieler[1].Spielername.text());
    EXPECT_TRUE(bericht->Team[0].Name[1]->text().contains(QStringLiteral("Berg")));
}

// A player card put into the (simulated) reader reaches the team game window opened from the
// main window: a click into a name field starts the card poll of the timer module, its tick
// reads the card and the start-up wiring hands it to the clicked row.
TEST_F(SpielerdatenAufklappenTest, ACardInTheReaderGoesIntoTheClickedRowOfATeamGame)
{
    TTimerModul timer;
    // The global pointer is turned to the local timer module for this test; the former one is kept
    // so that it can be put back.
    TTimerModul *vorher = TimerModul;
    TimerModul = &timer;
    ChipkartenAbfrageAnmelden();
    // Runs on every way out, including a failed ASSERT and the skip below. It was declared after
    // the timer, so the global pointer is reset before the timer is destroyed.
    const auto ende = qScopeGuard([&] {
        timer.Timer7.stop();
        TimerModul = vorher;
        KartenleserSetzen(nullptr);
        ChipkarteOk = false;
    });
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_NE(f, nullptr);
    f->AnsichtZeigen(2);
    ASSERT_NE(SpielerkarteEinlegen("Kranz", "Erna", "123456", "01021980"), nullptr);
    ChipkarteOk = true;

    QLineEdit *name = f->Mannschaftsseite->Feld(12, TSpielerFeld::Name);
    // The click and the focus need a shown, active window, and the pending events must be
    // processed before the field is clicked.
    Main->show();
    QApplication::setActiveWindow(Main);
    QCoreApplication::processEvents();
    QTest::mouseClick(name, Qt::LeftButton);
    name->setFocus();
    // Some platforms give a test window no keyboard focus. The card poll hangs on it, so the test
    // is skipped there.
    if (!name->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    EXPECT_TRUE(timer.Timer7.isActive());

    // The tick is called directly, so the test does not depend on the timer's interval.
    timer.Timer7Go();
    EXPECT_FALSE(timer.KarteWarten);   // taken
    EXPECT_EQ(name->text(), QStringLiteral("Kranz"));
    EXPECT_EQ(f->Mannschaftsseite->Feld(12, TSpielerFeld::Vorname)->text(), QStringLiteral("Erna"));
    EXPECT_EQ(AktWettk()->Spieler[12].Name, QStringLiteral("Kranz"));
    EXPECT_EQ(AktWettk()->Spieler[12].Passnr, QStringLiteral("123456"));
    // the card still in the reader is not taken a second time
    timer.Timer7Go();
    // Row 13 is the next one after the clicked row. It must stay empty when the second tick meets
    // the same card.
    EXPECT_EQ(AktWettk()->Spieler[13].Name, QString());
}

} // namespace

// From a team game's "Spielerdaten...": "Wurfliste" opens the player's throw list; on the
// modem line the phone buttons dial the field's number and hang up the call that is up, and an
// empty field dials nothing.
TEST_F(SpielerdatenAufklappenTest, WurflisteOpensTheThrowListAndThePhoneButtonsHangUpTheCall)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    const auto alt = std::make_tuple(TapiVerwenden, TapiPort, TelefonModem);
    // Ends the telephone line first and then restores the settings. The guard is declared after
    // the modem, so it runs while the modem still exists.
    const auto zurueck = qScopeGuard([&alt] {
        Tapi().Beenden();
        std::tie(TapiVerwenden, TapiPort, TelefonModem) = alt;
    });
    // The device and the settings are in place before the line is created; the wait below then
    // makes sure the program has begun to talk to the modem.
    TelefonModem = modem.Geraet();
    TapiVerwenden = true;
    TapiPort = 0;
    TelefonPortsInstallieren();
    Tapi().Erzeugen();
    ASSERT_TRUE(modem.ZeilenAbwarten(1));

    const TZeile z = zeile(TAufrufer::Mannschaftsspiel);
    ASSERT_TRUE(z.Name && z.Menue);
    // zeile sets only the surname; the first name is added because the throw list is expected to
    // show both.
    AktWettk()->Spieler[3].Vorname = QStringLiteral("Eva");
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    QCoreApplication::sendEvent(z.Name, &hinein);
    ASSERT_TRUE(z.Menue->isEnabled());

    QStringList gezeigt;
    QString wurfliste;
    // This function is entered twice, one call inside the other: the click on "Wurfliste" opens
    // the throw list while the player dialog's call is still running. That is why the log lists
    // the player dialog first.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (auto *e = qobject_cast<TEinzelergebnis *>(d)) {
            e->FormActivate();
            wurfliste = e->Name->text();
            return int(QDialog::Accepted);
        }
        auto *p = qobject_cast<TSpielerdaten *>(d);
        if (!p)
            return int(mrAbbrechen);
        p->BtnWurfliste->click();
        // The blank in the number must not reach the modem: the expected dial command is
        // "ATD0301234;".
        p->ETel->setText(QStringLiteral("0301 234"));
        p->EMobil->clear();
        p->BtnTel->click();
        // Connecting takes time, so the test waits for it. The second click on the same button
        // hangs up only if a call is up.
        EXPECT_TRUE(WartenBis([] { return Tapi().Verbunden(); }));
        p->BtnMobil->click();   // empty: nothing, the call stays
        p->BtnTel->click();
        EXPECT_TRUE(WartenBis([] { return !Tapi().AnrufVorhanden(); }));
        return int(mrAbbrechen);
    });
    z.Menue->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("TSpielerdaten"), QStringLiteral("TEinzelergebnis")}));
    EXPECT_EQ(wurfliste, QStringLiteral("Eva Roth"));
    // The complete traffic: two lines of set-up, one dial command and one hang-up. A dial attempt
    // for the empty mobile number would appear here as an extra line.
    EXPECT_EQ(modem.Zeilen(), (QStringList{"ATE0", "AT+FCLASS=?", "ATD0301234;", "ATH"}));
}
