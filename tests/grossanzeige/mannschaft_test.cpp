// The team window's large display settings: its "Anzeige" ▸ "Großanzeige" and the main window's
// "Steuerung..." while it is active open the configuration window on the team's list, screens and
// fonts; "Ok" stores only those into the team and marks it changed.
#include "app/main/portverdrahtung.h"
#include "club/mannschaftsfenster.h"
#include "data/db/datenbank.h"
#include "displays/grossanzfenster.h"
#include "displays/grossanzeige.h"
#include "displays/infoanzfenster.h"
#include "displays/monitoranzfenster.h"
#include "displays/monitorkonfiguration.h"
#include "displays/werbelisten.h"
#include "displays/werbeseiten.h"
#include "foundation/inifile.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "grossanz_fixture.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>

namespace {

// Runs the display buttons of the team window, and the main window's "Steuerung...", against a
// temporary database and checks that the dialogs edit the team's own TAnzeigeDef records and not
// the current competition or the defaults. A test opens the team window with teamfenster, fills a
// record, clears Geaendert and sets a modal callback that checks and edits the dialog. It then
// triggers the action and compares the record, Geaendert and in part the settings list. The window
// is built by a factory that is bound to the database, so the database has to exist before the
// factory is registered.
TFontDef schrift(const char *name, int groesse)
{
    TFontDef f;
    f.Name = QString::fromLatin1(name);
    f.Groesse = groesse;
    return f;
}

// Adds the team window to the database fixture. The base SetUp runs first, because
// MannschaftRegistrieren needs m_dbs; TearDown goes the other way round and removes window and
// factory while the database still exists.
class GrossanzMannschaftTest : public GrossanzDbTest {
protected:
    void SetUp() override
    {
        GrossanzDbTest::SetUp();
        m_gebaut = GebauteKindarten();
        MannschaftRegistrieren(&m_dbs->Db());
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        // The window goes before its factory is emptied; both are global and would otherwise reach
        // into the next test.
        delete KindFenster(faMannschaft);
        KindFabrikRegistrieren(faMannschaft, {});
        GebauteKindarten() = m_gebaut;
        GrossanzDbTest::TearDown();
    }
    // "Verwalten" ▸ "Mannschaften" in the main window.
    TMannschaft *teamfenster()
    {
        Main->NavigationAktivieren(true);
        Main->KategorieMarkieren(QStringLiteral("Verwalten"), QString());
        const auto eintrag = Main->ListViewButton->findItems(QStringLiteral("Mannschaften"), Qt::MatchExactly);
        // Without exactly one matching entry the result is null, which the callers catch with
        // ASSERT_TRUE.
        if (eintrag.size() != 1)
            return nullptr;
        // The signal is sent directly in place of a mouse click; the window it opens is then
        // looked up by its kind.
        emit Main->ListViewButton->itemClicked(eintrag.front());
        return dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    }
    static void listeAnlegen(int art, const QString &name)
    {
        // A single row is enough to make the list exist under its name and kind, so that a page
        // can offer it.
        Werbelisten().Speichern(art, name, {TWerbezeile{QStringLiteral("/m/a.jpg"), QStringLiteral("10"), {}, 16}});
    }
    quint16 m_gebaut = 0;
};

TEST_F(GrossanzMannschaftTest, TeamButtonEditsOnlyTheTeamsListScreensAndFonts)
{
    // Two lists, so that the second half of the test can switch the team to another one than it
    // began with.
    listeAnlegen(WerbeartGross, QStringLiteral("Saison"));
    listeAnlegen(WerbeartGross, QStringLiteral("Slotliste"));
    // a team game is current with its own values; they and the defaults stay untouched
    TWettkDef &slot = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    slot.Grossanzeige.Werbetext = QStringLiteral("Slotliste");
    slot.Grossanzeige.Art = 2;
    slot.Grossanzeige.Kopf = schrift("Courier", 30);
    // Whole copies of the slot's layout and of the defaults; compared at the end, they show a
    // write to the wrong target in whichever field it happens.
    const TAnzeigeDef slotVorher = slot.Grossanzeige;
    Grossanzeigevorgabe.Spieler = schrift("Tahoma", 14);
    const TAnzeigeDef vorgabeVorher = Grossanzeigevorgabe;

    TMannschaft *f = teamfenster();
    ASSERT_TRUE(f);
    // A reference into the window's own settings, so what "Ok" stores can be read here directly.
    TAnzeigeDef &team = f->Einstellungen().Grossanzeige;
    team.Werbetext = QStringLiteral("Saison");
    team.Werbung = 1;
    team.Art = 3;                                    // bit 0 is the primary screen
    team.Kopf = schrift("Verdana", 20);
    team.Spieler = {};                               // no font yet: the default's is shown
    f->Geaendert = false;

    TGrossanz *g = nullptr;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        g = dynamic_cast<TGrossanz *>(d);
        if (!g)
            return 0;
        EXPECT_EQ(g->Seite(), 1);
        // Tree items count from 0, pages from 1: item 6 is page 7, the individual layout, and item
        // 5 is page 6, the team layout.
        EXPECT_TRUE(g->Baum->topLevelItem(6)->isDisabled());
        EXPECT_FALSE(g->Baum->topLevelItem(5)->isDisabled());
        EXPECT_FALSE(g->GEinzel->isEnabled());
        EXPECT_TRUE(g->GMannschaft->isEnabled());
        EXPECT_EQ(g->Werbung->Listenname(), QStringLiteral("Saison"));
        EXPECT_TRUE(g->Werbung->CBWerbungAnzeigen->isChecked());
        EXPECT_EQ(g->CSchrift[0]->currentText(), QStringLiteral("Verdana"));
        EXPECT_EQ(g->CGroesse[0]->currentText(), QStringLiteral("20"));
        EXPECT_EQ(g->CSchrift[1]->currentText(), QStringLiteral("Tahoma"));
        EXPECT_EQ(g->CGroesse[1]->currentText(), QStringLiteral("14"));
        EXPECT_FALSE(g->Bildschirmauswahl[0]);
        EXPECT_TRUE(g->Bildschirmauswahl[1]);
        g->CGroesse[0]->setEditText(QStringLiteral("gross"));   // not a number: 12
        g->Werbung->CBWerbungAnzeigen->setChecked(false);
        g->CBWechsel->setChecked(true);                          // not a team value
        g->BtnOkClick();
        return g->result();
    });
    f->MGrossanzeige->trigger();
    // Null here means that the large display window never came up and none of the checks in the
    // callback ran.
    ASSERT_TRUE(g);
    EXPECT_TRUE(f->Geaendert);
    EXPECT_EQ(team.Werbetext, QStringLiteral("Saison"));
    EXPECT_EQ(team.Werbung, 0);
    // The record went in with 3, bits 0 and 1. The primary screen is not taken over as chosen, so
    // only bit 1 comes back.
    EXPECT_EQ(team.Art, 2);
    EXPECT_EQ(team.Kopf.Name, QStringLiteral("Verdana"));
    EXPECT_EQ(team.Kopf.Groesse, 12);
    // The team had no font of its own; the default shown in the fields becomes the team's value
    // with "Ok".
    EXPECT_EQ(team.Spieler.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(team.Spieler.Groesse, 14);
    EXPECT_EQ(team.Wechsel, 0);
    EXPECT_TRUE(slot.Grossanzeige == slotVorher);
    EXPECT_TRUE(Grossanzeigevorgabe == vorgabeVorher);
    // The settings file belongs to the defaults, so editing a team must not even create it.
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
    // the team's settings list carries them in lines 46 to 48
    const QStringList liste = f->AllgemeinListe();
    EXPECT_EQ(liste.mid(46, 3), (QStringList{QStringLiteral("Saison"), QStringLiteral("False"), QStringLiteral("2")}));

    // the main window's "Steuerung..." with the team window active edits the team as well
    AnzeigenPortsInstallieren();
    Main->HauptfensterAktualisieren();
    f->Geaendert = false;
    // Set back to null, so that the check after the trigger proves a second opening and not the
    // first.
    g = nullptr;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        g = dynamic_cast<TGrossanz *>(d);
        if (!g)
            return 0;
        EXPECT_EQ(g->Werbung->Listenname(), QStringLiteral("Saison"));
        g->Werbung->ListeWaehlen(QStringLiteral("Slotliste"));
        g->BtnOkClick();
        return g->result();
    });
    // Which record "Steuerung..." edits depends on the active window; with another one active, the
    // check on the team would mean nothing.
    ASSERT_EQ(AktivesFenster, faMannschaft);
    QAction *steuerung = Main->Aktionen.at(QStringLiteral("MGrossanzKonfig"));
    ASSERT_TRUE(steuerung->isEnabled());
    steuerung->trigger();
    ASSERT_TRUE(g);
    EXPECT_EQ(team.Werbetext, QStringLiteral("Slotliste"));
    EXPECT_TRUE(f->Geaendert);
    EXPECT_TRUE(slot.Grossanzeige == slotVorher);
}

TEST_F(GrossanzMannschaftTest, CancelOrTheDisplaySwitchedOffLeavesTheTeamUnchanged)
{
    TMannschaft *f = teamfenster();
    ASSERT_TRUE(f);
    TAnzeigeDef &team = f->Einstellungen().Grossanzeige;
    team.Art = 2;
    team.Kopf = schrift("Verdana", 20);
    struct Fall {
        const char *name;
        bool an, ok;
        int gezeigt;
    };
    // First case: the window opens once and its edits are dropped by reject. Second case: the
    // display is switched off, so the callback, although ready to press "Ok", must never see the
    // window.
    for (const Fall &fall : {Fall{"Abbrechen", true, false, 1}, Fall{"ausgeschaltet", false, true, 0}}) {
        SCOPED_TRACE(fall.name);
        GrossAnzeige = fall.an;
        f->Geaendert = false;
        int gezeigt = 0;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            auto *g = dynamic_cast<TGrossanz *>(d);
            if (!g)
                return 0;
            ++gezeigt;
            g->CSchrift[0]->setEditText(QStringLiteral("Courier"));
            g->BildschirmKlick(1);
            if (fall.ok)
                g->BtnOkClick();
            else
                g->reject();
            return g->result();
        });
        f->MGrossanzeige->trigger();
        EXPECT_EQ(gezeigt, fall.gezeigt);
        EXPECT_FALSE(f->Geaendert);
        EXPECT_EQ(team.Kopf.Name, QStringLiteral("Verdana"));
        EXPECT_EQ(team.Art, 2);
    }
}

// "Monitoranzeige" and "Infoanzeige" of the team window: each window opens on page 1 with the
// team's own advert list; "Ok" puts the chosen list into the team's settings lines 49 and 51.
TEST_F(GrossanzMannschaftTest, MonitorAndInfoButtonsEditTheTeamsAdvertLists)
{
    // Both names exist under both kinds, so each window finds "Team" as its present list and "Neu"
    // as the one to change to.
    for (const char *name : {"Team", "Neu"})
        for (int art : {WerbeartMonitor, WerbeartInfo})
            listeAnlegen(art, QString::fromLatin1(name));
    // Setting the handler returns the previous one, which is kept and put back at the end; until
    // then the question is answered with false and needs no user.
    const LadeauswahlFrage frage = LadeauswahlFrageSetzen([](TLadeauswahl &) { return false; });
    TMannschaft *f = teamfenster();
    ASSERT_TRUE(f);
    // One row per window: the global switch that has to be on, the team's record, its line in the
    // settings list, and a function that gets the advert page out of the dialog or null if the
    // dialog is of another type.
    struct Fall {
        const char *name;
        QAction *aktion;
        bool *schalter;
        TAnzeigeDef *satz;
        int zeile;
        std::function<TWerbelistenSeite *(QDialog *)> seite;
    };
    const Fall faelle[] = {
        {"Monitor", f->MMonitoranzeige, &MonitorAnzeige, &f->Einstellungen().Monitoranzeige, 49,
         [](QDialog *d) { auto *m = dynamic_cast<TMonitoranzFenster *>(d); return m ? m->Werbung : nullptr; }},
        {"Info", f->MInfoanzeige, &InfoAnzeige, &f->Einstellungen().Infoanzeige, 51,
         [](QDialog *d) { auto *i = dynamic_cast<TInfoanzFenster *>(d); return i ? i->Werbung : nullptr; }},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.name);
        const bool vorher = *fall.schalter;
        *fall.schalter = true;
        fall.satz->Werbetext = QStringLiteral("Team");
        fall.satz->Werbung = 1;
        f->Geaendert = false;
        int seite = 0;
        QString gezeigt;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            TWerbelistenSeite *w = fall.seite(d);
            if (!w)
                return 0;
            // The static cast is enough here, because fall.seite has already proved the dialog's
            // type with a dynamic_cast.
            seite = static_cast<TAnzeigeSeitenDialog *>(d)->Seite();
            gezeigt = w->Listenname();
            w->ListeWaehlen(QStringLiteral("Neu"));
            static_cast<TAnzeigeSeitenDialog *>(d)->BtnOk->click();
            return d->result();
        });
        fall.aktion->trigger();
        // The callback holds references to variables of this pass, so it is removed before they go
        // out of scope.
        ModalAusfuehrenSetzen(nullptr);
        EXPECT_EQ(seite, 1);
        EXPECT_EQ(gezeigt, QStringLiteral("Team"));
        EXPECT_EQ(fall.satz->Werbetext, QStringLiteral("Neu"));
        EXPECT_TRUE(f->Geaendert);
        // value gives an empty string when the list is too short, so a missing line fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(f->AllgemeinListe().value(fall.zeile), QStringLiteral("Neu"));
        *fall.schalter = vorher;
    }
    LadeauswahlFrageSetzen(frage);
    // The base TearDown calls GrossanzeigeFreigeben for the large display; these two calls do the
    // same for the windows opened here.
    MonitoranzeigeFreigeben();
    InfoanzeigeFensterFreigeben();
}

} // namespace
