// The player data popup: typed totals, the correction buttons by play state, the start page of
// a competition only, OK against "Abbrechen" after a pass-number search.
#include "club/spielerdaten.h"
#include "club/spielerspeichern.h"
#include "competitions/individual/mannschaftendialog.h"
#include "competitions/individual/wettkmannschaften.h"
#include "data/settings/einstellungen.h"
#include "foundation/colors.h"
#include "foundation/inifile.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise_programm.h"
#include "platform/rtf/rtfschreiber.h"
#include "competitions/common/listendialog.h"
#include "data/db/adressen.h"
#include "foundation/bahnzustand.h"
#include "foundation/delphitime.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "lanes/bus/bahnspiel.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "support/db/werteprobe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QMenu>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

namespace {

// Gives each test an emptied competition slot 1, a test database and a fresh player dialog. A test
// fills the competition record, calls FormActivate with slot and player to load the controls,
// works on the controls and then reads either them or the player record. Edits stay in the
// controls until OK writes them back. Much of the state is global (slots, lanes, ports, dialog
// hooks), so what TearDown does not reset, a test has to put back itself.
class SpielerdatenTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        // The base class comes first because the dialog below is constructed with its database.
        DatenbankTest::SetUp();
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        WettkBelegt[1] = 1;
        dialog = std::make_unique<TSpielerdaten>(&db());
    }
    void TearDown() override
    {
        // The dialog goes before the slot is cleared and before the base class tears down the
        // database it was given.
        dialog.reset();
        Zuruecksetzen(*w);
        WettkBelegt[1] = 0;
        DatenbankTest::TearDown();
    }
    // Types through key events instead of setText, because QLineEdit emits textEdited for user
    // input but not for setText.
    void tippen(QLineEdit *e, const char *text)
    {
        e->clear();
        QTest::keyClicks(e, QString::fromLatin1(text));
    }
    TWettkDef *w = nullptr;
    std::unique_ptr<TSpielerdaten> dialog;
    ScriptedDialogs dialoge;
};

TEST_F(SpielerdatenTest, TypedTotalsAddUpAndCorrectionButtonsFollowThePlayState)
{
    w->Art = TWettkArt::Mannschaftsspiel;
    w->Spieler[1].Fertig = 1;
    ASSERT_TRUE(dialog->FormActivate(1, 1));
    // Asks isHidden rather than isVisible: the dialog is not shown here, so isVisible would be
    // false for every child whatever its own state.
    EXPECT_FALSE(!dialog->BtnAusbessernPC->isHidden());
    EXPECT_FALSE(!dialog->BtnAusbessernPCBahn->isHidden());
    tippen(dialog->EVolle, "120");
    tippen(dialog->EAbr, "60");
    tippen(dialog->EBonus, "5");
    // 120 + 60 + 5 = 185: the bonus counts into the total, which follows the typing without any
    // button.
    EXPECT_EQ(dialog->ETotal->text(), QStringLiteral("185"));

    // The flag is set straight on the record, so the form is activated again to pick it up.
    w->SpielLaeuft = 1;
    dialog->FormActivate(1, 1);
    EXPECT_TRUE(!dialog->BtnAusbessernPC->isHidden());
    EXPECT_TRUE(!dialog->BtnAusbessernPCBahn->isHidden());
    // With this flag set as well, the lane variant of the correction is hidden again while the
    // plain one stays.
    w->Endstart2 = 1;
    dialog->FormActivate(1, 1);
    EXPECT_TRUE(!dialog->BtnAusbessernPC->isHidden());
    EXPECT_FALSE(!dialog->BtnAusbessernPCBahn->isHidden());
}

TEST_F(SpielerdatenTest, ATrainingStarterKeepsHisStartDataAndCancelAfterASearchChangesNothing)
{
    w->Art = TWettkArt::Training;
    TSpielerDef &s = w->Spieler[2];
    s.Name = QStringLiteral("Alt");
    s.Startnr = 7;
    s.Startbereit = 1;
    ASSERT_TRUE(dialog->FormActivate(1, 2));
    // For training the start page is disabled and its fields stay empty, although the player has
    // start number 7.
    EXPECT_FALSE(dialog->Seiten->widget(2)->isEnabled());
    EXPECT_TRUE(dialog->EStartnr->text().isEmpty());
    // The field may hold dashes as a placeholder, so they are removed before the check for empty.
    EXPECT_TRUE(dialog->EStartfolge->text().remove(QLatin1Char('-')).trimmed().isEmpty());

    // Puts an address with pass number 77 into the database for the search below to find.
    TAdressSatz a;
    a.Setzen(QStringLiteral("NUMMER"), QStringLiteral("001"));
    a.Setzen(QStringLiteral("NAME"), QStringLiteral("Neu"));
    a.Setzen(QStringLiteral("PASSNR"), QStringLiteral("77"));
    AdresseSpeichern(db(), a);
    dialog->EPassnr->setText(QStringLiteral("77"));
    dialog->AdresseSuchen();
    EXPECT_EQ(dialog->EName->text(), QStringLiteral("Neu"));
    // The search has already replaced the name in the field; cancelling must leave the record at
    // "Alt".
    dialog->BtnAbbrechen->click();
    EXPECT_EQ(s.Name, QStringLiteral("Alt"));

    dialog->FormActivate(1, 2);
    dialog->EOrt->setText(QStringLiteral("Ulm"));
    // OK writes the changed town but must not carry the empty start fields back, or start number 7
    // and the ready flag would be lost.
    dialog->BtnOkClick();
    EXPECT_EQ(s.Ort, QStringLiteral("Ulm"));
    EXPECT_EQ(s.Startnr, 7);
    EXPECT_EQ(s.Startbereit, 1);
    EXPECT_EQ(dialog->result(), mrOk);
}

TEST_F(SpielerdatenTest, ACompetitionStarterCountsForHisTeamOnceAndAnUnchangedStartTimeStaysPlanned)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    w->Wertungsart = TWertungsart::Mannschaft;
    w->StarterAnzahl = 1;
    TSpielerDef &s = w->Spieler[1];
    s.Mannschaft = 3;
    s.AktiverBlock().Total = 40;
    // Day number plus time of day as a fraction of a day: 10:30 is 0.4375, giving 45000.4375.
    s.Startzeit = 45000 + delphitime::fromTime(QTime(10, 30));
    // The second round confirms a box that is already ticked. The 40 pins must then not be added
    // again, so the team ends at 40 and not 80.
    for (int mal = 0; mal < 2; ++mal) {
        ASSERT_TRUE(dialog->FormActivate(1, 1));
        ASSERT_TRUE(dialog->CBMannschWertung->isEnabled());
        EXPECT_EQ(dialog->EStartzeit->text(), QStringLiteral("10:30"));
        dialog->CBMannschWertung->setChecked(true);
        dialog->BtnOkClick();
    }
    EXPECT_EQ(w->Mannschaften[3].Total, 40);
    // The time was shown and confirmed twice without an edit, which must not mark it as changed.
    // The edit to 11:15 further down does.
    EXPECT_EQ(s.StartzeitGeaendert, 0);

    dialog->FormActivate(1, 1);
    dialog->EStartzeit->setText(QStringLiteral("11:15"));
    dialog->BtnOkClick();
    // Compares the time of day only; the day part of the start time is not checked here.
    EXPECT_EQ(delphitime::toTime(s.Startzeit), QTime(11, 15));
    EXPECT_EQ(s.StartzeitGeaendert, 1);
}

TEST_F(SpielerdatenTest, TheLetterButtonTakesTheAddressPageWithoutNumber)
{
    w->Art = TWettkArt::Mannschaftsspiel;
    w->Spieler[1].Name = QStringLiteral("Maier");
    // Filled beforehand so that the test can see the button empty it.
    BriefAdresse.Adressnr = QStringLiteral("099");
    struct TBrief : IBriefschreiben {
        QStringList Titel;
        // Records the name at the moment of the call, which proves that the letter address is
        // filled before the letter is started.
        void Schreiben(const QString &titel) override { Titel << titel + QLatin1Char('|') + BriefAdresse.Name; }
    } brief;
    TPortErsatz<decltype(Briefschreiben), IBriefschreiben> ersatz(Briefschreiben, &brief);
    ASSERT_TRUE(dialog->FormActivate(1, 1));
    dialog->BtnFax->click();
    EXPECT_EQ(brief.Titel, QStringList{QStringLiteral("Fax|Maier")});
    EXPECT_TRUE(BriefAdresse.Adressnr.isEmpty());
    // The letter address is global and TearDown does not reset it.
    BriefAdresse = {};
}

TEST_F(SpielerdatenTest, ThePhoneButtonsDialTheNumberAsTypedAndNothingForAnEmptyField)
{
    struct TWahl : TTelefonwahlFehlt {
        QStringList Nummern;
        void Waehlen(const QString &nummer) override { Nummern << nummer; }
    } wahl;
    TPortErsatz<decltype(Telefonwahl), ITelefonwahl> ersatz(Telefonwahl, &wahl);
    ASSERT_TRUE(dialog->FormActivate(1, 1));
    // Plus sign, blanks and dash must reach the dialler unchanged.
    dialog->ETel->setText(QStringLiteral("+49 89 123-4"));
    dialog->EMobil->clear();
    // The empty field's button is clicked first; the single entry in the list shows that it
    // dialled nothing.
    dialog->BtnMobil->click();
    dialog->BtnTel->click();
    EXPECT_EQ(wahl.Nummern, QStringList{QStringLiteral("+49 89 123-4")});
}

TEST_F(SpielerdatenTest, ALaneMessageOfThePlayersLaneRefreshesItsSetBoxes)
{
    w->Art = TWettkArt::Mannschaftsspiel;
    TSpielerDef &s = w->Spieler[1];
    s.Bahn = 3;
    // Player, current set and lane message all have to point at lane 3 for the refresh to reach
    // box 1.
    s.AktSatzNr = 1;
    TSatzDef &t = s.AktiverBlock().Satz[1];
    t.Bahn = 3;
    ASSERT_TRUE(dialog->FormActivate(1, 1));
    dialog->show();
    Bahnen[3].Wettk = 1;
    Bahnen[3].Spieler = 2;   // another player on the lane: nothing
    // Changed after FormActivate, so the box still shows 0 until a lane message makes the dialog
    // read the set again.
    t.Volle = 50;
    // Goes through the registered lane views instead of calling the dialog, so its registration is
    // tested too.
    BahnAnsichten([](IBahnAnsicht &a) { a.BahnNachrichtVerarbeitet(3); });
    EXPECT_EQ(dialog->Boxen[1].EVolle->text(), QStringLiteral("0"));
    Bahnen[3].Spieler = 1;
    BahnAnsichten([](IBahnAnsicht &a) { a.BahnNachrichtVerarbeitet(3); });
    EXPECT_EQ(dialog->Boxen[1].EVolle->text(), QStringLiteral("50"));
    dialog->hide();
    // Lane 3 is global state that this fixture's TearDown leaves alone.
    Bahnen[3] = {};
}

// The pick-list buttons open the pick-list editor on their box (the group over the
// competition's own list), the qualification link sets the box by the rules without touching
// the player, and the start receipt menu goes to the report layer.
TEST_F(SpielerdatenTest, PickListButtonsQualificationLinkAndStartReceipt)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    w->StarterAnzahl = 1;
    w->QualiErgebnis = 300;
    w->ListeGruppe = QStringList{QStringLiteral("Herren")};
    TSpielerDef &s = w->Spieler[1];
    s.Ergebnis1.Total = 320;
    s.Qualifiziert = 0;
    ASSERT_TRUE(dialog->FormActivate(1, 1));

    {
        // Lives in its own block, so the probe is gone before the rest of the test opens other
        // dialogs.
        TWerteProbe werte;
        for (QToolButton *b : {dialog->EAnrede, dialog->EGruppe, dialog->EVerein, dialog->EVerband})
            b->click();
        // Only the group entry carries the third part, because it is the one box that works on the
        // competition's own list.
        EXPECT_EQ(werte.Gezeigt, (QStringList{"Anrede|CAnrede", "Gruppe|CGruppe|Liste", "Verein|CVerein", "Verband|CVerband"}));
        EXPECT_EQ(werte.Editor().Liste, nullptr);   // not kept for the next opening
    }

    // more pins than the qualifying value: qualified, the player unchanged until OK
    dialog->CBQuali->setChecked(false);
    dialog->QualifikationNeuBerechnen();
    EXPECT_TRUE(dialog->CBQuali->isChecked());
    EXPECT_EQ(s.Qualifiziert, 0);
    s.Ergebnis1.Total = 280;
    dialog->QualifikationNeuBerechnen();
    EXPECT_FALSE(dialog->CBQuali->isChecked());

    // without the report layer the receipt's entries say so
    ASSERT_EQ(dialog->BtnDruckbeleg->menu(), dialog->PopupDrucken);
    dialog->MFormulardruck->trigger();
    ASSERT_FALSE(dialoge.anfragen().empty());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Der Druck des Startbelegs"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist in dieser Version nicht verfügbar !"));
}

// Above 100 percent dialog zoom the dialogs grow, their small buttons keep the designed width.
TEST_F(SpielerdatenTest, DialogZoomScalesTheDialogsButNotTheirSmallButtons)
{
    // Builds a new dialog on each call, because the zoom in force at construction is what counts.
    const auto knopf = [this](bool speichern) -> std::unique_ptr<QDialog> {
        if (speichern)
            return std::make_unique<TSpielerSpeichern>(&db());
        return std::make_unique<TSpielerdaten>(&db());
    };
    // The flag must be the one the dialog was built with, since the static_cast does not check the
    // type.
    const auto klein = [](QDialog *d, bool speichern) {
        return speichern ? static_cast<TSpielerSpeichern *>(d)->BtnKurzname : static_cast<TSpielerdaten *>(d)->EVerband;
    };
    for (bool speichern : {false, true}) {
        UiUmgebung().DialogSize = 100;
        auto normal = knopf(speichern);
        // The width hint at 100 percent is the reference: at 150 percent it must still be the
        // button's maximum width.
        const int breite = klein(normal.get(), speichern)->sizeHint().width();
        const qreal schrift = normal->font().pointSizeF();
        UiUmgebung().DialogSize = 150;
        auto gross = knopf(speichern);
        // Set back before the comparisons, so the next round and later tests start from 100. The
        // enlarged dialog keeps its font, which must be 1.5 times the normal one.
        UiUmgebung().DialogSize = 100;
        EXPECT_DOUBLE_EQ(gross->font().pointSizeF(), schrift * 1.5) << speichern;
        EXPECT_EQ(klein(gross.get(), speichern)->maximumWidth(), breite) << speichern;
    }
}

// As a name field's drop-down the dialog opens under its field; from a menu it is bound to no
// field and centred, whatever it was bound to before.
TEST_F(SpielerdatenTest, BoundToANameFieldItOpensUnderItAndFromAMenuCentred)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    w->Spieler[1].Name = QStringLiteral("Roth");
    QWidget fenster;
    fenster.setGeometry(20, 30, 200, 60);
    // Owned by the window through its Qt parent, so it needs no delete.
    auto *feld = new QLineEdit(&fenster);
    feld->setGeometry(10, 5, 150, 24);
    fenster.show();
    QPoint gezeigt;
    QWidget *gebunden = nullptr;
    // Takes the place of the modal loop: it notes position and bound field at the moment the
    // dialog would open, then reports cancel. That is why the calls below return false.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt = d->pos();
        gebunden = static_cast<TSpielerdaten *>(d)->GebundenesFeld();
        return int(mrAbbrechen);
    });
    // The same instance serves the calls below, so its name field can be read after
    // SpielerdatenZeigen has returned.
    TSpielerdaten *d = SpielerdatenDialog(&db());
    EXPECT_FALSE(SpielerdatenZeigen(&db(), 1, 1, feld));
    EXPECT_EQ(gebunden, feld);
    // The expected point is the field's lower left corner, local (0, 24), in screen coordinates.
    EXPECT_EQ(gezeigt, feld->mapToGlobal(QPoint(0, feld->height())));
    EXPECT_EQ(d->EName->text(), QStringLiteral("Roth"));

    EXPECT_FALSE(SpielerdatenZeigen(&db(), 1, 1));
    // The second call passes no field, so the binding left by the first one has to be dropped.
    EXPECT_EQ(gebunden, nullptr);
    const QRect frei = d->screen()->availableGeometry();
    // One pixel of tolerance, because the centre of an integer rectangle is rounded.
    EXPECT_NEAR(d->geometry().center().x(), frei.center().x(), 1);
    // no player there: nothing opens
    gebunden = feld;
    EXPECT_FALSE(SpielerdatenZeigen(&db(), 1, 0, feld));
    EXPECT_EQ(gebunden, feld);
    // The hook captures local variables by reference and must be removed before they go out of
    // scope.
    ModalAusfuehrenSetzen(nullptr);
    delete d;
}

// "Hilfe" of the start receipt shows the help folder's text in the help window, a notice naming
// the file when it is missing; "Hintergrundfarbe..." colours the dialog and stores the colour, cancel
// keeps both.
TEST_F(SpielerdatenTest, StartReceiptHelpAndBackgroundColour)
{
    QTemporaryDir ordner;
    // These paths and the colour are global; they are kept here and put back at the end.
    const QString hilfe = Hilfeordner, einstellungen = Einstellungsdatei;
    const qint32 farbe = ColorSpielerdaten;
    // The folder is only named here, not created, so the first help request finds no file.
    Hilfeordner = ordner.filePath(QStringLiteral("Hilfe"));
    Einstellungsdatei = ordner.filePath(QStringLiteral("Varnix.inf"));
    QStringList gezeigt;
    // Help windows are logged with their text, other dialogs with their class name, so an
    // unexpected dialog shows up in the comparison.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *h = qobject_cast<THilfe *>(d))
            gezeigt << h->Text->toPlainText();
        else
            gezeigt << QString::fromLatin1(d->metaObject()->className());
        return int(QDialog::Accepted);
    });
    dialog->MHilfe->trigger();
    EXPECT_TRUE(gezeigt.isEmpty());
    // the missing file gets a notice that names it
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Hilfedatei Hilfe_Startbeleg.rtf ist nicht vorhanden !"));
    // Empties the record of requests, so the check at the end sees only what comes after this
    // point.
    dialoge.leeren();
    ASSERT_TRUE(QDir().mkpath(Hilfeordner));
    QTextDocument text;
    text.setPlainText(QStringLiteral("Der Startbeleg zeigt Startnummer und Startzeit."));
    // Writes a real RTF file, so the help window has to read it and give back the plain text.
    ASSERT_TRUE(RtfDateiSchreiben(text, QDir(Hilfeordner).filePath(QStringLiteral("Hilfe_Startbeleg.rtf"))));
    dialog->MHilfe->trigger();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Der Startbeleg zeigt Startnummer und Startzeit.")});

    // A result of 0 stands for cancel: the colour stays and no settings file is created.
    FarbdialogAusfuehrenSetzen([](TFarbe *f) { return 0; });
    dialog->MHintergrundfarbe->trigger();
    EXPECT_EQ(ColorSpielerdaten, farbe);
    EXPECT_FALSE(QFileInfo::exists(Einstellungsdatei));
    // Plays the user inside the colour dialog: activate, set the red channel to 200, confirm, and
    // hand back the dialog's own result.
    FarbdialogAusfuehrenSetzen([](TFarbe *f) {
        f->FormActivate();
        f->KanalEingabe(TFarbLogik::Rot, QStringLiteral("200"));
        f->BtnOkClick();
        return f->result();
    });
    dialog->MHintergrundfarbe->trigger();
    FarbdialogAusfuehrenSetzen({});
    EXPECT_NE(ColorSpielerdaten, farbe);
    EXPECT_EQ(dialog->palette().color(QPalette::Window), colors::toQColor(ColorSpielerdaten));
    // The default of -1 is what a missing key would give, so the match shows that the colour was
    // written.
    EXPECT_EQ(IniFile(Einstellungsdatei).readInt(QStringLiteral("Color"), QStringLiteral("ColorSpielerdaten"), -1),
              ColorSpielerdaten);
    // a dialog made afterwards takes the stored colour
    TSpielerdaten neu(&db());
    EXPECT_EQ(neu.palette().color(QPalette::Window), colors::toQColor(ColorSpielerdaten));

    ModalAusfuehrenSetzen(nullptr);
    ColorSpielerdaten = farbe;
    Hilfeordner = hilfe;
    Einstellungsdatei = einstellungen;
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}

// The team button picks from the competition's teams into the team field; for a slot that is
// no competition it opens nothing.
TEST_F(SpielerdatenTest, TheTeamButtonPicksACompetitionTeam)
{
    // The current slot is global and not reset by TearDown, so the old value is kept and restored
    // at the end.
    const int vorher = AktWettkNr;
    AktWettkNr = 1;
    w->Art = TWettkArt::Einzelwettbewerb;
    w->MannschaftAnzahl = 2;
    WettkMannschaft(*w, 1).Name = QStringLiteral("Blau");
    WettkMannschaft(*w, 2).Name = QStringLiteral("Rot");
    w->Spieler[1].MannschaftName = QStringLiteral("Blau");
    QStringList gezeigt;
    // Plays the user in the team list. Any other dialog is rejected, and its logged class name
    // then fails the comparison.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *m = qobject_cast<TMannschaften *>(d);
        gezeigt << QString::fromLatin1(d->metaObject()->className());
        if (!m)
            return int(QDialog::Rejected);
        EXPECT_FALSE(m->BtnUebernehmen->isHidden());
        // Rows count from 0, so row 1 is the second team, "Rot".
        m->Liste->selectRow(1);
        m->BtnUebernehmen->click();
        return m->result();
    });
    ASSERT_TRUE(dialog->FormActivate(1, 1));
    EXPECT_TRUE(dialog->BtnMannschaft->isEnabled());
    dialog->BtnMannschaft->click();
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TMannschaften")});
    EXPECT_EQ(dialog->EMannschaft->text(), QStringLiteral("Rot"));
    EXPECT_EQ(w->Spieler[1].MannschaftName, QStringLiteral("Blau"));   // the player changes on OK

    gezeigt.clear();
    w->Art = TWettkArt::Training;
    ASSERT_TRUE(dialog->FormActivate(1, 1));
    // Called directly rather than by a click, because a disabled button would swallow the click
    // and hide what the method itself does.
    dialog->MannschaftWaehlen();
    EXPECT_TRUE(gezeigt.isEmpty());
    ModalAusfuehrenSetzen(nullptr);
    AktWettkNr = vorher;
}

} // namespace
