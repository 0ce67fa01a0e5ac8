// The large display configuration window: opened from the main window's "Steuerung...", its
// screen fields on two offscreen screens, "Ok" without a competition, the ticker rows of the
// database and a manual text show on the competition's board.
#include "app/main/anzeigebefehle.h"
#include "app/main/portverdrahtung.h"
#include "data/db/datenbank.h"
#include "displays/anzeigetafel.h"
#include "displays/grossanzeige.h"
#include "displays/grossanzfenster.h"
#include "displays/laufschriftseite.h"
#include "displays/werbelisten.h"
#include "displays/werbeseiten.h"
#include "foundation/colors.h"
#include "foundation/inifile.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/ui/farbe.h"
#include "data/settings/einstellungen.h"
#include "foundation/ui/uiumgebung.h"
#include "grossanz_fixture.h"
#include "main/main_fixture.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextBrowser>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>

namespace {

// Works the configuration window as a user would and checks what reaches the settings file, the
// competition's layout, the database or the board. Where a menu action opens the window, a
// callback set with ModalAusfuehrenSetzen stands in for the user: it gets the dialog, checks and
// edits it, and returns the result. The other tests create the window with GrossanzeigeErstellen,
// fetch it with AnzeigeFenster and call Vorbereiten before they touch a field. Slot, AktWettkNr
// and layout have to be set before that, as the fields and open pages depend on them.
TEST_F(GrossanzFensterTest, SteuerungOpensPageOneAndOkWithoutScreenStoresScreenTwo)
{
    AnzeigenPortsInstallieren();
    Main->HauptfensterAktualisieren();
    TGrossanz *gezeigt = nullptr;
    int seite = 0;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt = dynamic_cast<TGrossanz *>(d);
        if (gezeigt) {
            seite = gezeigt->Seite();
            // the primary screen and screens that do not exist cannot be chosen
            EXPECT_FALSE(gezeigt->Bildschirmfeld[0]->isEnabled());
            EXPECT_TRUE(gezeigt->Bildschirmfeld[1]->isEnabled());
            EXPECT_FALSE(gezeigt->Bildschirmfeld[2]->isEnabled());
            // The direct call gets round the disabled field, so the handler itself has to refuse
            // the primary screen.
            gezeigt->BildschirmKlick(0);
            EXPECT_FALSE(gezeigt->Bildschirmauswahl[0]);
            gezeigt->BtnOkClick();
        }
        return 1;
    });
    QAction *a = Main->Aktionen.at(QStringLiteral("MGrossanzKonfig"));
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(seite, 1);
    // The title is read after the modal run, so the window has to outlive it.
    EXPECT_EQ(gezeigt->windowTitle(), QStringLiteral("Großanzeige"));
    IniFile inf(Einstellungsdatei);
    // No screen was chosen, so the mask falls back to 2, which is bit 1: the second screen.
    EXPECT_EQ(inf.readInt(QStringLiteral("Anzeige"), QStringLiteral("GrossanzDisplay")), 2);
    EXPECT_EQ(Grossanzeigevorgabe.Art, 2);
}

TEST_F(GrossanzFensterTest, KindOfTheCompetitionClosesTheOtherLayout)
{
    struct Fall {
        TWettkArt art;
        bool mannschaft, einzel;
    };
    for (const Fall &f : {Fall{TWettkArt::Mannschaftsspiel, true, false}, Fall{TWettkArt::Einzelwettbewerb, false, true},
                          Fall{TWettkArt::Training, false, false}}) {
        SlotBelegen(1, f.art);
        AktWettkNr = 1;
        GrossanzeigeErstellen(Main);
        TGrossanz *g = AnzeigeFenster<TGrossanz>();
        ASSERT_TRUE(g);
        g->Vorbereiten();
        // Page 6 closes only for the individual competition, while its group is enabled only for
        // the team game. With training, page 6 is therefore open but its group is disabled, and
        // page 7 is closed.
        EXPECT_EQ(g->SeiteOffen(6), !f.einzel);
        EXPECT_EQ(g->SeiteOffen(7), f.einzel);
        EXPECT_EQ(g->GLayoutMannschaft->isEnabled(), f.mannschaft);
        EXPECT_EQ(g->GEinzel->isEnabled(), f.einzel);
        // Clears the slot, so that the next kind does not start with the state of this one.
        ProgrammzustandZuruecksetzen();
    }
}

TEST_F(GrossanzDbTest, TickerIsStoredAsKind23WithFiveHeaderLines)
{
    GrossanzeigeErstellen(Main);
    TGrossanz *g = AnzeigeFenster<TGrossanz>();
    g->Vorbereiten();
    TLaufschriftSeite *l = g->Laufschrift;
    ScriptedDialogs dialoge;
    l->CLaufschrift->setEditText(QString());
    l->SpeichernClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte einen Namen für diese Werbung eintragen !"));

    l->CLaufschrift->setEditText(QStringLiteral("Pause"));
    l->CSchrift->setEditText(QStringLiteral("Arial"));
    l->CGroesse->setEditText(QStringLiteral("18"));
    l->Farbe = 0;
    // Colours are stored as decimal numbers: 0 is black, 16777215 is 0xFFFFFF, white.
    l->Hintergrund = 16777215;
    l->BtnFett->setChecked(true);
    l->Editor->setPlainText(QStringLiteral("Willkommen\nin der Halle"));
    l->SpeichernClick();
    TWerbeseite s;
    ASSERT_TRUE(Werbelisten().SeiteLaden(SeitenartGrossLaufschrift, QStringLiteral("Pause"), s));
    // Font, size, text colour, style and background make up the five header lines; the editor's
    // lines follow. All are joined with CR LF, so the two-line text gives seven entries.
    EXPECT_EQ(s.Text.split(QStringLiteral("\r\n")),
              (QStringList{QStringLiteral("Arial"), QStringLiteral("18"), QStringLiteral("0"), QStringLiteral("Bold"),
                           QStringLiteral("16777215"), QStringLiteral("Willkommen"), QStringLiteral("in der Halle")}));
    // The kind is part of the lookup: the same name must not turn up among the info display's
    // tickers.
    EXPECT_FALSE(Werbelisten().SeiteLaden(SeitenartInfoLaufschrift, QStringLiteral("Pause"), s));

    // the row as the database holds it, read by isql-fb with the connection closed
    const QString datei = m_dbs->Db().DBClubdaten.Name();
    // The file name is fetched first, because isql needs it once the program's own connection is
    // closed.
    m_dbs->Db().DBClubdaten.Trennen();
    const QString zeile = TFirebirdServer::IsqlDatei(
        datei, QStringLiteral("SELECT ANZEIGEART || '|' || CAST(TEXT AS VARCHAR(500)) AS X FROM WERBETEXT WHERE NAME = 'Pause'"));
    // The line breaks of the stored text appear as blanks in the output the helper returns.
    EXPECT_TRUE(zeile.contains(QStringLiteral("23|Arial 18 0 Bold 16777215 Willkommen in der Halle"))) << zeile.toStdString();
    // The query puts one bar into each row, so a single bar means that "Pause" was stored once.
    EXPECT_EQ(zeile.count(QLatin1Char('|')), 1) << zeile.toStdString();
}

TEST_F(GrossanzDbTest, AdvertListNeedsANameAndNeuPresetsTheTimes)
{
    AnzeigenPortsInstallieren();
    Main->HauptfensterAktualisieren();
    ScriptedDialogs dialoge;
    TWerbelistenSeite *w = nullptr;
    int seite = 0;
    // Everything on the page is done inside the callback, while the window is open; w and seite
    // carry the findings out to the checks after the trigger.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *g = dynamic_cast<TGrossanz *>(d);
        if (!g)
            return 0;
        seite = g->Seite();
        w = g->Werbung;
        // without a name neither a row nor a save
        w->CWerbeliste->setEditText(QString());
        w->BtnNeu->click();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
        EXPECT_EQ(w->Modell->rowCount(), 0);
        EXPECT_TRUE(w->Editor->isHidden());
        w->BtnListeNeu->click();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte einen Namen für diese Werbung eintragen !"));
        // Two refused clicks, two messages: neither click asked anything further.
        EXPECT_EQ(dialoge.anfragen().size(), 2u);

        // with a name: a new row, its editor at 20 and 30 seconds and no phase
        w->CWerbeliste->setEditText(QStringLiteral("Saison"));
        // The first attempt used the button, this one uses the menu entry, so both ways to a new
        // row are covered.
        w->MNeu->trigger();
        EXPECT_EQ(w->Modell->rowCount(), 1);
        EXPECT_FALSE(w->Editor->isHidden());
        EXPECT_TRUE(w->EDatei->text().isEmpty());
        EXPECT_EQ(w->EWerbezeit->text(), QStringLiteral("20"));
        EXPECT_EQ(w->EWerbepause->text(), QStringLiteral("30"));
        for (QCheckBox *c : w->CBMaske)
            EXPECT_FALSE(c->isChecked()) << c->text().toStdString();
        w->EDatei->setText(m_dir.filePath(QStringLiteral("Halle.jpg")));
        // The row's editor is confirmed before the list is saved, so that the file name is in the
        // row when BtnListeNeu stores it.
        w->BtnEditorOk->click();
        w->BtnListeNeu->click();
        return 0;
    });
    Main->Aktionen.at(QStringLiteral("MGrossanzWerbung"))->trigger();
    // Stays null if the callback never met the large display window, in which case its checks did
    // not run either.
    ASSERT_TRUE(w);
    EXPECT_EQ(seite, 2);
    // Read back through Werbelisten, not from the page, so the row must have reached the database.
    const QList<TWerbezeile> gespeichert = Werbelisten().Laden(WerbeartGross, QStringLiteral("Saison"));
    ASSERT_EQ(gespeichert.size(), 1);
    EXPECT_EQ(gespeichert[0].Werbezeit, QStringLiteral("20"));
    EXPECT_EQ(gespeichert[0].Werbepause, QStringLiteral("30"));
    // No phase box was ticked, hence mode 0.
    EXPECT_EQ(gespeichert[0].Mode, 0);
}

TEST_F(GrossanzFensterTest, ManualTextShowPausesTheAdvertCycle)
{
    TAnzeige *t = nullptr;
    TGrossanz *g = nullptr;
    // An ASSERT inside tafelGebunden leaves only that helper. The wrapper ends the test as well,
    // so t and g are not used while null.
    ASSERT_NO_FATAL_FAILURE(tafelGebunden(t, g));
    ASSERT_EQ(g->TafelnDesWettkampfs(), QList<TAnzeige *>{t});
    // Started by hand, so that there is a running cycle for the text show to pause.
    GrossanzeigeLauf().TimerWerbung.start();
    g->Text->Editor->setPlainText(QStringLiteral("Freibier"));
    g->Text->EZeit->setText(QStringLiteral("2"));
    g->TextAnzeigenClick();
    EXPECT_FALSE(t->PanelWerbung->isHidden());
    EXPECT_TRUE(t->REText->toPlainText().contains(QStringLiteral("Freibier")));
    EXPECT_FALSE(GrossanzeigeLauf().TimerWerbung.isActive());
    // The test calls the timer's handler itself instead of waiting. With a time of 2, the first
    // call leaves the text up; the second hides it, starts the advert timer again and stops
    // TimerEinblendung.
    g->TimerEinblendungGo();
    EXPECT_FALSE(t->PanelWerbung->isHidden());
    g->TimerEinblendungGo();
    EXPECT_TRUE(t->PanelWerbung->isHidden());
    EXPECT_TRUE(GrossanzeigeLauf().TimerWerbung.isActive());
    EXPECT_FALSE(g->TimerEinblendung.isActive());
}

TEST_F(GrossanzFensterTest, TickerRunsOnTheBoardsUntilEndedAndTakesTheColourSetting)
{
    TAnzeige *t = nullptr;
    TGrossanz *g = nullptr;
    ASSERT_NO_FATAL_FAILURE(tafelGebunden(t, g));
    g->Laufschrift->Editor->setPlainText(QStringLiteral("Eins\nZwei"));
    g->Laufschrift->BtnAnzeigen->click();
    EXPECT_FALSE(t->PanelLaufschrift->isHidden());
    EXPECT_EQ(t->CrLaufschrift->Zeilen, (QStringList{QStringLiteral("Eins"), QStringLiteral("Zwei")}));
    EXPECT_TRUE(t->CrLaufschrift->Timer->isActive());

    // The ticker colour is a global that GrossanzFensterTest does not save, so the test puts it
    // back itself.
    const qint32 alt = ColorTLaufschrift;
    // Stands in for the user in the colour dialog: sets red to 200 and confirms.
    FarbdialogAusfuehrenSetzen([](TFarbe *f) {
        f->FormActivate();
        f->KanalEingabe(TFarbLogik::Rot, QStringLiteral("200"));
        f->BtnOkClick();
        return f->result();
    });
    g->Laufschrift->BtnHintergrund->click();
    // An empty function takes the callback out again, so that it does not answer later colour
    // dialogs.
    FarbdialogAusfuehrenSetzen({});
    EXPECT_NE(ColorTLaufschrift, alt);
    // The panel must change while the ticker is running, without a new start.
    EXPECT_EQ(t->PanelLaufschrift->palette().color(QPalette::Window), colors::toQColor(ColorTLaufschrift));
    ColorTLaufschrift = alt;

    g->Laufschrift->BtnBeenden->click();
    EXPECT_TRUE(t->PanelLaufschrift->isHidden());
    EXPECT_FALSE(t->CrLaufschrift->Timer->isActive());
}

TEST_F(GrossanzFensterTest, AktualisierenTakesTheTeamLayoutAndRedrawsTheBoard)
{
    TAnzeige *t = nullptr;
    TGrossanz *g = nullptr;
    ASSERT_NO_FATAL_FAILURE(tafelGebunden(t, g));
    TWettkDef &w = WettkDaten(1);
    g->CSchrift[0]->setEditText(QStringLiteral("Courier"));
    g->CGroesse[0]->setEditText(QStringLiteral("abc"));   // no number: 12
    // Set to the opposite of the stored value, so that a wrong takeover would show in the
    // comparison with wechsel below.
    g->CBWechsel->setChecked(!w.Grossanzeige.Wechsel);   // a control value waits for "Ok"
    const quint8 wechsel = w.Grossanzeige.Wechsel;
    g->BtnAktualisieren6->click();
    EXPECT_EQ(w.Grossanzeige.Kopf.Name, QStringLiteral("Courier"));
    EXPECT_EQ(w.Grossanzeige.Kopf.Groesse, 12);
    EXPECT_EQ(w.Grossanzeige.Manuell, 1);
    EXPECT_EQ(w.Grossanzeige.Wechsel, wechsel);
    // The board is fetched again instead of using t, since the update may have put a new one in
    // its place.
    TAnzeige *neu = GrossanzeigeLauf().Tafeln.Tafel(1);
    ASSERT_TRUE(neu);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_EQ(neu->LHeimMannschf->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 1);
}

TEST_F(GrossanzFensterTest, AktualisierenBindsByTheScreenFieldsOfTheOpenBoards)
{
    AnzeigenPortsInstallieren();
    // another competition holds the board of screen index 1; the current one is on no board
    TWettkDef &andere = SlotBelegen(2, TWettkArt::Mannschaftsspiel);
    andere.Grossanzeige.Art = 2;
    GrossanzeigeLauf().Schaltung.Einschalten(2);
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    w.Grossanzeige.Art = 1;   // the primary screen only, as the default "GrossanzDisplay"
    AktWettkNr = 1;
    Main->HauptfensterAktualisieren();
    // A reference, so the checks in the loop see the binding as it is after each click.
    const TTafelbelegung &b = GrossanzeigeBelegung[1];
    ASSERT_EQ(b.Zeigt, 2);

    struct Fall {
        bool markieren;   // the screen field of the board after the click
        quint16 maske;
        int zeigt;
        int platz2;
    };
    // The order matters, as the second pass starts from the result of the first. Marking turns
    // mask 1 into 3 and the board shows competition 1, which takes Platz2 beside competition 2.
    // Unmarking brings back mask 1, Platz2 becomes 0 and the board shows competition 2 again.
    for (const Fall &f : {Fall{true, 3, 1, 1}, Fall{false, 1, 2, 0}}) {
        SCOPED_TRACE(f.markieren);
        ModalAusfuehrenSetzen([&](QDialog *d) {
            if (auto *g = dynamic_cast<TGrossanz *>(d)) {
                EXPECT_EQ(g->Seite(), 6);
                // Before the click the field must hold the opposite state, otherwise the click
                // would lead away from the case's target.
                EXPECT_NE(g->Bildschirmauswahl[1], f.markieren);
                g->BildschirmKlick(1);
                g->BtnAktualisieren6->click();
            }
            return 0;
        });
        Main->Aktionen.at(QStringLiteral("MGrossanzLayout"))->trigger();
        EXPECT_EQ(w.Grossanzeige.Art, f.maske);
        // AufTafel counts from 1, so the board of screen index 1 is entry 2.
        EXPECT_EQ(w.Grossanzeige.AufTafel[2], f.markieren ? 1 : 0);
        EXPECT_EQ(b.Zeigt, f.zeigt);
        EXPECT_EQ(b.Platz1, 2);
        EXPECT_EQ(b.Platz2, f.platz2);
        // The board stays open in both passes, because competition 2 still holds Platz1.
        ASSERT_TRUE(GrossanzeigeLauf().Tafeln.Vorhanden(1));
    }
}

TEST_F(GrossanzFensterTest, OkStoresIntoTheCompetitionAndStartsItsSwitching)
{
    TWettkDef &w = SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    AktWettkNr = 1;
    GrossanzeigeErstellen(Main);
    TGrossanz *g = AnzeigeFenster<TGrossanz>();
    g->Vorbereiten();
    EXPECT_FALSE(g->CBTafelWechsel->isEnabled());
    g->CBWechsel->setChecked(true);
    // Control positions are not the stored times: 100000 here gives a WechselZeit of 10000, and
    // 10000 in TBListe gives a ListeWechselZeit of 100000.
    g->TBWechsel->setValue(100000);
    g->CBListeWechsel->setChecked(true);
    g->TBListe->setValue(10000);
    g->CSortierung->setCurrentIndex(2);
    g->CTab->setEditText(QStringLiteral("Courier"));
    g->CSchrift[0]->setEditText(QStringLiteral("Verdana"));   // team layout: not this kind's
    g->BtnOkClick();
    EXPECT_EQ(w.Grossanzeige.Wechsel, 1);
    EXPECT_EQ(w.Grossanzeige.WechselZeit, 10000);
    EXPECT_EQ(w.Grossanzeige.ListeWechselZeit, 100000);
    EXPECT_EQ(w.Grossanzeige.Sortierung, 2);
    EXPECT_EQ(w.Grossanzeige.Art, 2);   // no screen chosen
    EXPECT_EQ(w.Grossanzeige.Spielertafel.ZellSchrift.Name, QStringLiteral("Courier"));
    EXPECT_NE(w.Grossanzeige.Kopf.Name, QStringLiteral("Verdana"));
    EXPECT_TRUE(GrossanzeigeLauf().TimerWechsel.isActive());
    // The timer runs with WechselZeit, not with the list's own time of 100000.
    EXPECT_EQ(GrossanzeigeLauf().TimerWechsel.interval(), 10000);

    // "Anzeigen" of a list for a competition on no board: stored, nothing started
    g->Werbung->CWerbeliste->setEditText(QStringLiteral("Saison"));
    g->WerbungAnzeigenClick();
    EXPECT_EQ(w.Grossanzeige.Werbung, 1);
    EXPECT_EQ(w.Grossanzeige.Werbetext, QStringLiteral("Saison"));
    EXPECT_FALSE(GrossanzeigeLauf().TimerWerbung.isActive());
    // The timer belongs to the shared GrossanzeigeLauf(), not to the window, so the test ends the
    // switching that "Ok" started.
    GrossanzeigeLauf().WechselSetzen(false, 0);
}

} // namespace
