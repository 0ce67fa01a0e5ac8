// The monitor and info display configuration windows, offscreen, with the relay replaced by a
// recorder of the commands.
#include "anzeige_umgebung.h"
#include "displays/fensterseiten.h"
#include "displays/infoanzeige.h"
#include "displays/infoanzfenster.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/monitoranzfenster.h"
#include "displays/varlink.h"
#include "displays/werbelisten.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/bahnzustand.h"
#include "foundation/inifile.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "support/ui/uebersetzungsquelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontComboBox>
#include <QGroupBox>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Gives each window test the default settings and a load question that is answered at once with
// false, so a click on a button cannot stop at it.
class FensterTest : public AnzeigeTest {
protected:
    void SetUp() override
    {
        // The base class goes first here and last in TearDown, so the additions of this class are
        // undone while the base environment still stands.
        AnzeigeTest::SetUp();
        RegisterVorgabenSetzen();   // the settings of a start without settings file
        m_frage = LadeauswahlFrageSetzen([](TLadeauswahl &) { return false; });
    }
    void TearDown() override
    {
        LadeauswahlFrageSetzen(m_frage);
        AnzeigeTest::TearDown();
    }
    // The question handler that was in place before the test. TearDown puts it back, so a test may
    // install its own handler without cleaning up.
    LadeauswahlFrage m_frage;
};

} // namespace

TEST_F(FensterTest, MonitorLayoutAktualisieren)
{
    // Enters a monitor PC with number 1 and returns its folder, where the window later writes
    // Monitor.inf.
    const QString ordner = pc(AnzeigeartMonitor, 1);
    MonitorBereitJeBahn[1] = true;
    TMonitoranzFenster f;
    f.WartenMs = 0;
    f.Vorbereiten();
    f.SeiteZeigen(5);
    f.CBErgebnisse->setChecked(true);
    EXPECT_EQ(f.Seite(), 5);
    f.CBVideoMax->setChecked(true);
    f.CBWechsel->setChecked(true);
    // An emptied change time must not reach the file as an empty value; the check below expects 30
    // in its place.
    f.EWechselzeit1->clear();
    f.BtnAktualisieren->click();
    // The recorder puts the target's number before the colon, so this is command 3 for monitor 1,
    // the only one entered and ready.
    EXPECT_EQ(gesendetText(), QStringList{QStringLiteral("1:3|Reload")});
    IniFile inf(ordner + QStringLiteral("/Monitor.inf"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("VideoMax")), QStringLiteral("0"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")), QStringLiteral("30"));

    // board choice follows "Ergebnisse anzeigen"; "Neue Liste" answered no keeps the terms
    f.CBErgebnisse->setChecked(false);
    EXPECT_FALSE(f.CBErgebnistafel->isEnabled());
    // The box was checked above; switching the results off has cleared it along with disabling the
    // board choice.
    EXPECT_FALSE(f.CBWechsel->isChecked());
    f.Modell->item(0, 1)->setText(QStringLiteral("Throw"));
    ScriptedDialogs dialoge;
    // The answer has to be queued before the click, because the click opens the question and
    // returns only once it is answered.
    dialoge.antworten(mrNein);
    f.BtnNeueListe->click();
    EXPECT_EQ(f.Modell->item(0, 1)->text(), QStringLiteral("Throw"));
    dialoge.antworten(mrJa);
    f.BtnNeueListe->click();
    // Column 1 holds the user's own terms and is emptied by "yes"; column 0 keeps the fixed terms,
    // down to row 20 at least.
    EXPECT_EQ(f.Modell->item(0, 1)->text(), QString());
    EXPECT_EQ(f.Modell->item(20, 0)->text(), QStringLiteral("Spielende"));
}

// With VARNIX_KONFIGBILD set the pages of both windows are saved as pictures "<name>_<page>.png".
TEST_F(FensterTest, SeitenBilder)
{
    const QString ziel = qEnvironmentVariable("VARNIX_KONFIGBILD");
    if (ziel.isEmpty())
        GTEST_SKIP();
    InfoAnzeige = true;
    TMonitoranzFenster m;
    m.Vorbereiten();
    TInfoanzFenster i;
    i.Vorbereiten();
    // The casts give both addresses one common type, without which the braced list could not be
    // deduced.
    for (TAnzeigeSeitenDialog *f : {static_cast<TAnzeigeSeitenDialog *>(&m), static_cast<TAnzeigeSeitenDialog *>(&i)}) {
        f->show();
        // Pages count from 1. SeiteZeigen is called on the concrete window, which is why the loop
        // compares f with &m.
        for (int s = 1; s <= f->Seiten->count(); ++s) {
            if (f == &m)
                m.SeiteZeigen(s);
            else
                i.SeiteZeigen(s);
            // Lets pending layout and paint events run, so that the picture shows the page just
            // chosen.
            QCoreApplication::processEvents();
            EXPECT_TRUE(f->grab().save(QStringLiteral("%1_%2_%3.png").arg(ziel, f == &m ? QStringLiteral("monitor") : QStringLiteral("info")).arg(s)));
        }
        f->hide();
    }
    InfoAnzeige = false;
}

TEST_F(FensterTest, MonitorWerbelisteMitDreiZeilen)
{
    TMonitoranzFenster f;
    f.Vorbereiten();
    f.SeiteZeigen(2);
    TWerbelistenSeite &s = *f.Werbung;
    ScriptedDialogs dialoge;
    // The list has no name yet, so the click brings a message and adds no row.
    s.BtnNeu->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
    EXPECT_EQ(s.Modell->rowCount(), 0);
    EXPECT_FALSE(s.CBWerbungAnzeigen->isEnabled());

    // The underscore matters: in an SQL LIKE pattern it matches any one character, so "A_1" would
    // also match the "AB1" saved further down.
    s.CWerbeliste->setEditText(QStringLiteral("A_1"));
    for (const char *d : {"/m/a.jpg", "/m/b.avi", "/m/c.bmp"}) {
        s.BtnNeu->click();
        // The editor opens with "new" and closes with its own ok button, so each pass of the loop
        // adds one complete row.
        ASSERT_TRUE(s.Editor->isVisibleTo(&f));
        s.EDatei->setText(QString::fromLatin1(d));
        s.EWerbezeit->setText(QStringLiteral("20"));
        s.CBMaske[2]->setChecked(true);   // "während der Probe"
        s.CBMaske[5]->setChecked(true);   // "bei Spielerwechsel"
        s.BtnEditorOk->click();
        EXPECT_FALSE(s.Editor->isVisibleTo(&f));
    }
    ASSERT_EQ(s.Modell->rowCount(), 3);
    EXPECT_EQ(s.Modell->Zeile(1).value(0), QStringLiteral("b.avi"));
    // Starting a new list first saves the changed one: afterwards the change mark is gone and the
    // three rows are in the database.
    s.BtnListeNeu->click();
    EXPECT_FALSE(s.Logik.Geaendert);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ZEILE, MODE, ANZEIGEART FROM WERBUNG ORDER BY ZEILE")));
    int n = 0;
    while (q.next()) {
        // Rows are stored with numbers from 0 upward and without gaps; n is compared first and
        // then raised.
        EXPECT_EQ(q.value(0).toInt(), n++);
        // The two checked boxes add up to 4 + 64 = 68. The bits do not follow the box index, as 1
        // << 2 and 1 << 5 would give 4 + 32 = 36.
        EXPECT_EQ(q.value(1).toInt(), 68);
        EXPECT_EQ(q.value(2).toInt(), 3);
    }
    // Without this count an empty query result would pass, because the loop above would not run at
    // all.
    EXPECT_EQ(n, 3);
    // a list of another name is not loaded
    Werbelisten().Speichern(WerbeartMonitor, QStringLiteral("AB1"), {TWerbezeile{QStringLiteral("/m/x.jpg"), {}, {}, 1}});
    // Prepares the window again after "AB1" was saved past it. The chooser must then offer both
    // names, while choosing "A_1" still loads its own three rows.
    f.Vorbereiten();
    s.ListeWaehlen(QStringLiteral("A_1"));
    EXPECT_EQ(s.Modell->rowCount(), 3);
    EXPECT_EQ(s.CWerbeliste->count(), 2);
}

TEST_F(FensterTest, InfoLaufschriftUndDisplayauswahl)
{
    // A display needs its entry in the address book and an active place in the occupancy table;
    // here both are set for displays 1 to 3.
    for (int n : {1, 2, 3}) {
        pc(AnzeigeartDisplay, n);
        InfoanzeigeBelegung[n].Aktiv = true;
    }
    InfoAnzeige = true;
    TInfoanzFenster f;
    f.WartenMs = 0;
    f.Vorbereiten();
    f.SeiteZeigen(5);
    TLaufschriftSeite &l = *f.Laufschrift;
    EXPECT_EQ(l.CGroesse->currentText(), QStringLiteral("16"));
    l.Editor->setPlainText(QStringLiteral("Willkommen beim Kegeln"));
    l.BtnFett->setChecked(true);
    l.BtnKursiv->setChecked(true);
    l.CSchrift->setEditText(QStringLiteral("Arial"));
    l.BtnAnzeigen->click();
    // One command for each of the three displays. The recorder lists display n as 20 + n, so
    // display 1 appears as 21.
    ASSERT_EQ(gesendet.size(), 3u);
    EXPECT_TRUE(gesendetText()[0].startsWith(QStringLiteral("21:11|Ein|Arial|16|0|BoldItalic|")));
    // Empties the record, so the next comparison sees the switch-off commands alone.
    gesendet.clear();
    l.BtnBeenden->click();
    EXPECT_EQ(gesendetText(), (QStringList{QStringLiteral("21:11|Aus"), QStringLiteral("22:11|Aus"), QStringLiteral("23:11|Aus")}));

    ScriptedDialogs dialoge;
    l.CLaufschrift->setEditText(QString());
    l.BtnSpeichern->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte einen Namen für diese Werbung eintragen !"));

    // displays 1 and 3 selected, "Ok" with a competition current stores mask 5
    AktWettkNr = 1;
    WettkDaten(1).Art = TWettkArt::Mannschaftsspiel;
    WettkDaten(1).Infoanzeige.Art = 0;
    // Reads the window's state again, now from competition 1, whose Art of 0 means that no display
    // is selected.
    f.Vorbereiten();
    EXPECT_FALSE(f.SeiteOffen(7));   // a team game: no single table layout
    // each display field says which display it switches
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(f.Displayfeld[static_cast<std::size_t>(n - 1)]->text(), QStringLiteral("Display %1").arg(n));
    f.DisplayKlick(1);
    f.DisplayKlick(3);
    // Display n stands for the bit 1 << (n - 1), so displays 1 and 3 give 1 + 4 = 5.
    EXPECT_EQ(InfoMaske(f.Werte().Ausgewaehlt), 5);
    f.BtnOk->click();

    // "Ok" stores the selection mask in Art and switches the competition's info display option on.
    EXPECT_EQ(WettkDaten(1).Infoanzeige.Art, 5);
    EXPECT_EQ(WettkDaten(1).InfoanzOption, 1);
    InfoAnzeige = false;
}

TEST_F(FensterTest, InfoOhneWettkampfSchreibtDieVorgaben)
{
    InfoAnzeige = true;
    TInfoanzFenster f;
    f.Vorbereiten();
    f.CSchrift[InfoSpalte]->setEditText(QStringLiteral("Tahoma"));
    f.CGroesse[InfoSpalte]->setEditText(QStringLiteral("15"));
    // The bar runs against the interval: position 100000 stands for 10000 ms, the value expected
    // in the file below.
    f.TBWechsel->setValue(100000);
    // With no competition current, "Ok" writes the values to the settings file and also updates
    // the defaults in memory, as the last check on Infoanzeigevorgabe shows.
    f.BtnOk->click();
    IniFile inf(Einstellungsdatei);
    EXPECT_EQ(inf.readString(QStringLiteral("Anzeige"), QStringLiteral("InfoanzSpalteFontName")), QStringLiteral("Tahoma"));
    EXPECT_EQ(inf.readInt(QStringLiteral("Anzeige"), QStringLiteral("InfoanzSpalteFontSize")), 15);
    EXPECT_EQ(inf.readInt(QStringLiteral("Anzeige"), QStringLiteral("InfoanzIntervall")), 10000);
    EXPECT_TRUE(inf.hasKey(QStringLiteral("Anzeige"), QStringLiteral("InfoanzTabStarter")));
    EXPECT_EQ(Infoanzeigevorgabe.Spalte.Name, QStringLiteral("Tahoma"));

    // "Standard" on page 7 shows the starters' "SaP" with width 60
    f.SeiteZeigen(7);
    f.BtnStandard7->click();
    const TGridAnzeigeDef g = f.Tafeln[2]->Look();
    EXPECT_TRUE(g.Sichtbar[16]);
    EXPECT_EQ(g.Breite[16], 60);
    InfoAnzeige = false;
}

TEST_F(FensterTest, MonitorWerbungAnzeigenUndOkMitWettkampf)
{
    // The advert has to be a real file, since showing the list copies it into the Daten folder of
    // the monitor PC.
    QTemporaryDir medien;
    QFile bild(medien.filePath(QStringLiteral("Fest.jpg")));
    ASSERT_TRUE(bild.open(QIODevice::WriteOnly));
    bild.write("JPEG");
    // Closing writes the buffered bytes to disk before the window copies the file.
    bild.close();
    Werbelisten().Speichern(WerbeartMonitor, QStringLiteral("Saison"), {TWerbezeile{bild.fileName(), QStringLiteral("10"), {}, 16}});
    AktWettkNr = 1;
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.MonitorAktiv = 1;
    w.SpielLaeuft = 1;
    // The game covers lanes 1 to 3. Lane 1 belongs to competition 1 and lane 2 is idle, so both
    // get commands; lane 3 is busy without belonging to this competition and is left out.
    w.ErsteBahn = 1;
    w.LetzteBahn = 3;
    Bahnen[1].Wettk = 1;
    Bahnen[2].Zustand = 0;
    Bahnen[3].Zustand = 2;   // plays another competition
    const QString ordner1 = pc(AnzeigeartMonitor, 1);
    pc(AnzeigeartMonitor, 2);
    pc(AnzeigeartMonitor, 3);
    // All three monitors are ready, so the absence of lane 3 from the commands can only come from
    // the state of the lanes.
    MonitorBereitJeBahn[1] = MonitorBereitJeBahn[2] = MonitorBereitJeBahn[3] = true;

    TMonitoranzFenster f;
    f.WartenMs = 0;
    f.Vorbereiten();
    EXPECT_FALSE(f.BtnMonitor->isEnabled());   // the address book only without a competition
    f.SeiteZeigen(2);
    f.Werbung->ListeWaehlen(QStringLiteral("Saison"));
    f.Werbung->BtnAnzeigen->click();
    // Showing the list also records its name and the switch in the competition, before "Ok" is
    // pressed.
    EXPECT_EQ(w.Monitoranzeige.Werbetext, QStringLiteral("Saison"));
    EXPECT_EQ(w.Monitoranzeige.Werbung, 1);
    EXPECT_EQ(gesendetText(), (QStringList{QStringLiteral("1:8|Ein"), QStringLiteral("2:8|Ein")}));
    EXPECT_TRUE(QFile::exists(ordner1 + QStringLiteral("/Daten/Fest.jpg")));
    EXPECT_TRUE(QFile::exists(ordner1 + QStringLiteral("/Daten/Werbung.dat")));

    // "Ok": the competition takes the switches, the settings file stays as it is
    gesendet.clear();
    f.CBErgebnisse->setChecked(false);
    // Replaces the fixture's refusal with a yes that selects the configuration, so "Ok" goes on to
    // send commands.
    LadeauswahlFrageSetzen([](TLadeauswahl &a) {
        a.Konfiguration = true;
        return true;
    });
    f.BtnOk->click();
    EXPECT_EQ(w.Monitoranzeige.ErgebnisOn, 0);
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
    // The order is by monitor: lane 1 gets its advert and reload commands before lane 2 gets any.
    EXPECT_EQ(gesendetText(), (QStringList{QStringLiteral("1:8|Ein"), QStringLiteral("1:3|Reload"), QStringLiteral("2:8|Ein"),
                                           QStringLiteral("2:3|Reload")}));
    // Lanes and competitions are global and outlive the test, so the values set above are taken
    // back for the tests that follow.
    Bahnen[1].Wettk = 0;
    Bahnen[3].Zustand = 0;
    w.MonitorAktiv = w.SpielLaeuft = w.ErsteBahn = w.LetzteBahn = 0;
    w.Monitoranzeige = TAnzeigeDef{};
}

TEST_F(FensterTest, WerbezeileZiehenVerschiebtSie)
{
    TMonitoranzFenster f;
    f.Vorbereiten();
    f.SeiteZeigen(2);
    f.resize(900, 620);
    // The rows need a real layout, otherwise visualRect would give no usable positions for the
    // mouse events.
    f.show();
    TWerbelistenSeite &s = *f.Werbung;
    for (const char *d : {"/m/a.jpg", "/m/b.jpg", "/m/c.jpg"})
        s.Logik.Zeilen << TWerbezeile{QString::fromLatin1(d), QStringLiteral("1"), QStringLiteral("1"), 1};
    // The rows were put straight into the logic object, so the grid has to be filled from it by
    // hand.
    s.GridFuellen();
    QCoreApplication::processEvents();
    QWidget *v = s.Grid->viewport();
    // visualRect counts in viewport coordinates, which is why the events below go to the viewport
    // and not to the grid itself.
    const QPoint von = s.Grid->visualRect(s.Modell->index(0, 0)).center();
    const QPoint nach = s.Grid->visualRect(s.Modell->index(2, 0)).center();
    ASSERT_TRUE(s.Grid->indexAt(von).isValid()) << von.x() << "," << von.y();
    QMouseEvent druck(QEvent::MouseButtonPress, von, v->mapToGlobal(von), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // A move has no button that caused it, hence NoButton, but the left button must be listed as
    // held or the move is no drag. The release reverses this: caused by the left button, none held
    // any more.
    QMouseEvent zug(QEvent::MouseMove, nach, v->mapToGlobal(nach), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent los(QEvent::MouseButtonRelease, nach, v->mapToGlobal(nach), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(v, &druck);
    QCoreApplication::sendEvent(v, &zug);
    QCoreApplication::sendEvent(v, &los);
    // Row 0 dropped on row 2 moves there and the others close up: a, b, c becomes b, c, a. Focus
    // moves along with the row.
    EXPECT_EQ(s.Logik.Zeilen[2].Datei(), QStringLiteral("a.jpg"));
    EXPECT_EQ(s.Modell->Zeile(0).value(0), QStringLiteral("b.jpg"));
    EXPECT_TRUE(s.Logik.Geaendert);
    EXPECT_EQ(s.Fokuszeile(), 2);
}

TEST_F(FensterTest, InfoAlsStandardSpeichernUndPfeile)
{
    InfoAnzeige = true;
    TInfoanzFenster f;
    f.Vorbereiten();
    // The page shown decides what is saved: page 7, the single table page, writes its own seven
    // keys.
    f.SeiteZeigen(7);
    f.AlsStandardSpeichern();
    IniFile inf(Einstellungsdatei);
    QStringList schluessel = inf.keys(QStringLiteral("Anzeige"));
    // The order of keys in the file does not matter here; sorting allows one exact comparison,
    // which also fails on any extra key.
    schluessel.sort();
    EXPECT_EQ(schluessel, (QStringList{QStringLiteral("InfoanzTabFontHeaderName"), QStringLiteral("InfoanzTabFontHeaderSize"),
                                       QStringLiteral("InfoanzTabFontName"), QStringLiteral("InfoanzTabFontSize"),
                                       QStringLiteral("InfoanzTabMannschaft"), QStringLiteral("InfoanzTabSpieler"),
                                       QStringLiteral("InfoanzTabStarter")}));

    // each right arrow of the change bar: 5000 towards 100000, the interval 5000 ms shorter
    f.TBWechsel->setValue(InfoPosition(30000));
    f.Pfeile[1]->click();
    // Starting at 30000 ms, one step right gives 25000; the two steps left that follow give 30000
    // and then 35000.
    EXPECT_EQ(InfoIntervall(f.TBWechsel->value()), 25000);
    f.Pfeile[0]->click();
    f.Pfeile[0]->click();
    EXPECT_EQ(InfoIntervall(f.Werte().WechselPosition), 35000);
    // the arrows of the team game group move the list bar
    const int liste = f.TBListe->value();
    f.Pfeile[3]->click();
    EXPECT_EQ(f.TBListe->value(), liste + 5000);
    InfoAnzeige = false;
}

// The team window as the settings source: the window shows the team's list, displays and
// team fonts; "Ok" stores those into the team only, the control values into the defaults.
TEST_F(FensterTest, InfoMitMannschaftsquelleSpeichertInDieMannschaft)
{
    for (int n : {1, 2, 3})
        pc(AnzeigeartDisplay, n);
    Werbelisten().Speichern(WerbeartInfo, QStringLiteral("Team"), {TWerbezeile{QStringLiteral("/m/a.jpg"), QStringLiteral("10"), {}, 16}});
    InfoAnzeige = true;
    AktWettkNr = 1;
    WettkDaten(1).Art = TWettkArt::Mannschaftsspiel;
    WettkDaten(1).Infoanzeige.Art = 1;
    // Copies taken before the window exists, to show afterwards that "Ok" left the competition
    // alone and which defaults it changed.
    const TAnzeigeDef slotVorher = WettkDaten(1).Infoanzeige;
    const TAnzeigeDef vorgabeVorher = Infoanzeigevorgabe;
    TAnzeigeDef team;
    team.Werbetext = QStringLiteral("Team");
    team.Werbung = 1;
    // Displays 2 and 3, as 2 + 4 = 6.
    team.Art = 6;
    team.Kopf.Name = QStringLiteral("Verdana");
    team.Kopf.Groesse = 20;

    TInfoanzFenster f;
    f.WartenMs = 0;
    // The window works on this pointer, so it must be set before Vorbereiten reads the source.
    // team is declared before f and so outlives the window.
    f.Mannschaft = &team;
    f.Vorbereiten();
    EXPECT_FALSE(f.SeiteOffen(7));
    EXPECT_FALSE(f.GEinzel->isEnabled());
    EXPECT_TRUE(f.GLayoutMannschaft->isEnabled());
    EXPECT_EQ(f.Werbung->Listenname(), QStringLiteral("Team"));
    EXPECT_TRUE(f.Werbung->CBWerbungAnzeigen->isChecked());
    EXPECT_EQ(InfoMaske(f.Werte().Ausgewaehlt), 6);
    EXPECT_EQ(f.CSchrift[InfoHeader]->currentText(), QStringLiteral("Verdana"));
    EXPECT_EQ(f.CGroesse[InfoHeader]->currentText(), QStringLiteral("20"));
    // a font the team does not hold yet shows the default's
    EXPECT_EQ(f.CGroesse[InfoSpieler]->currentText(), QString::number(Infoanzeigevorgabe.Spieler.Groesse));

    // Adds display 1 to the team's 2 and 3: 1 + 2 + 4 = 7, the Art expected after "Ok".
    f.DisplayKlick(1);
    // Not a number on purpose: the stored size must come out as 28, not as 0 or as a conversion of
    // the text.
    f.CGroesse[InfoTotal]->setEditText(QStringLiteral("gross"));
    f.CSchrift[InfoSpalte]->setEditText(QStringLiteral("Tahoma"));   // no team font
    f.CBWechsel->setChecked(true);
    f.TBWechsel->setValue(100000);
    f.BtnOk->click();
    EXPECT_EQ(team.Art, 7);
    EXPECT_EQ(team.Werbetext, QStringLiteral("Team"));
    EXPECT_EQ(team.Werbung, 1);
    EXPECT_EQ(team.Kopf.Groesse, 20);
    EXPECT_EQ(team.Total.Groesse, 28);
    // The team had no font for the players; "Ok" stores the default font that the window showed in
    // its place.
    EXPECT_EQ(team.Spieler.Name, Infoanzeigevorgabe.Spieler.Name);
    EXPECT_TRUE(team.Spalte.Name.isEmpty());
    EXPECT_TRUE(WettkDaten(1).Infoanzeige == slotVorher);
    // The change time is a control value, so it goes to the defaults, while their column font,
    // display mask and advert list stay as copied above.
    EXPECT_EQ(Infoanzeigevorgabe.WechselZeit, 10000);
    EXPECT_EQ(Infoanzeigevorgabe.Spalte, vorgabeVorher.Spalte);
    EXPECT_EQ(Infoanzeigevorgabe.Art, vorgabeVorher.Art);
    EXPECT_EQ(Infoanzeigevorgabe.Werbetext, vorgabeVorher.Werbetext);
    // The defaults are global and now hold the new change time, so the copy is put back for later
    // tests.
    Infoanzeigevorgabe = vorgabeVorher;
    WettkDaten(1).Infoanzeige = TAnzeigeDef{};
    InfoAnzeige = false;
}

TEST_F(FensterTest, MonitorMitMannschaftsquelleNimmtNurDieListe)
{
    for (const char *name : {"Team", "Saison"})
        Werbelisten().Speichern(WerbeartMonitor, QString::fromLatin1(name), {TWerbezeile{QStringLiteral("/m/a.jpg"), QStringLiteral("10"), {}, 16}});
    ::Werbung = QStringLiteral("Programm");
    // The program's own list name and switch are set beforehand, so the checks at the end can tell
    // whether "Ok" left them alone.
    MonitorWerbungOn = false;
    TAnzeigeDef team;
    team.Werbetext = QStringLiteral("Team");
    team.Werbung = 1;

    TMonitoranzFenster f;
    f.WartenMs = 0;
    f.Mannschaft = &team;
    f.Vorbereiten();
    EXPECT_EQ(f.Werbung->Listenname(), QStringLiteral("Team"));
    EXPECT_TRUE(f.Werbung->CBWerbungAnzeigen->isChecked());
    f.Werbung->ListeWaehlen(QStringLiteral("Saison"));
    f.Werbung->CBWerbungAnzeigen->setChecked(false);
    f.BtnOk->click();
    // List name and switch both end up in the team, although both were changed in the window after
    // it had been prepared.
    EXPECT_EQ(team.Werbetext, QStringLiteral("Saison"));
    EXPECT_EQ(team.Werbung, 0);
    EXPECT_EQ(::Werbung, QStringLiteral("Programm"));
    EXPECT_FALSE(MonitorWerbungOn);
    IniFile inf(Einstellungsdatei);
    EXPECT_NE(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Werbung")), QStringLiteral("Saison"));
    ::Werbung.clear();
}

// With translation on, the display windows translate their tree nodes and captions in group
// "Anzeige", button hints in "Hinweis", grid heads in "Tabelle" and menu entries in "Menue";
// the width captions switch back to the translated heads.
TEST_F(FensterTest, UebersetzungNachGruppen)
{
    FakeQuelle quelle;
    // Each row is a group followed by the source text and its translation.
    const std::pair<const char *, std::pair<const char *, const char *>> texte[] = {
        {"Anzeige", {"Werbung", "Adverts"}},         {"Anzeige", {"Spielbahnen anzeigen", "Show lanes"}},
        {"Hinweis", {"diese Werbeliste anzeigen", "show this list"}}, {"Tabelle", {"Werbezeit", "Show time"}},
        {"Tabelle", {"Spieler", "Player"}},          {"Menue", {"Alles löschen", "Delete all"}},
        // the same text in another group stays
        {"Menue", {"Werbezeit", "falsch"}}};
    for (const auto &[gruppe, t] : texte)
        quelle.zeilen.append({QStringLiteral("English"), {QString::fromUtf8(gruppe), QString::fromUtf8(t.first), QString::fromUtf8(t.second), true}});
    // Source, empty cache and language must be in place before the window is created, because the
    // checks read its captions straight after creation.
    Uebersetzung().QuelleSetzen(&quelle);
    Uebersetzung().CacheLeeren();
    UiUmgebung().International = true;
    UiUmgebung().Sprache = QStringLiteral("English");
    InfoAnzeige = true;
    TInfoanzFenster *f = AnzeigeFensterErstellen<TInfoanzFenster>(nullptr);
    EXPECT_EQ(f->Baum->topLevelItem(1)->text(0), QStringLiteral("Adverts"));
    EXPECT_EQ(f->CBSpielbahnen->text(), QStringLiteral("Show lanes"));
    EXPECT_EQ(f->Werbung->BtnAnzeigen->toolTip(), QStringLiteral("show this list"));
    EXPECT_EQ(f->Werbung->Grid->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Show time"));
    EXPECT_EQ(f->Werbung->MAllesLoeschen->text(), QStringLiteral("Delete all"));
    TLayoutTafel *ergebnis = f->Tafeln[0];
    EXPECT_EQ(ergebnis->Modell->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Player"));
    // Switching the width captions on and off rewrites the heads; the second switch must bring
    // back "Player", not the untranslated text.
    ergebnis->BreitenModus(true);
    ergebnis->BreitenModus(false);
    EXPECT_EQ(ergebnis->Modell->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Player"));
    // Frees the window made above, so f and ergebnis must not be used from here on.
    InfoanzeigeFensterFreigeben();
    InfoAnzeige = false;
    UiUmgebung().International = false;
    UiUmgebung().Sprache = QStringLiteral("Standard");
    // quelle is local to this test, so the global translation must let go of it before it is
    // destroyed. Emptying the cache keeps the English texts from later tests.
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
}

// A zoom above 100 widens the name choosers of the monitor and info windows; the monitor's
// colour fields take the height of the size boxes.
TEST_F(FensterTest, ZoomVerbreitertDieNamenwahl)
{
    const int zoom = UiUmgebung().DialogSize;
    // Has to be set before the windows are created, since the widths are checked right after
    // creation: 180 at 100 percent becomes 180 * 150 / 100 = 270.
    UiUmgebung().DialogSize = 150;
    InfoAnzeige = true;
    TMonitoranzFenster *m = AnzeigeFensterErstellen<TMonitoranzFenster>(nullptr);
    TInfoanzFenster *i = AnzeigeFensterErstellen<TInfoanzFenster>(nullptr);
    for (TNamenwahl *n : {m->Werbung->CWerbeliste, m->Text->CText, m->Bild->CBild, i->Werbung->CWerbeliste, i->Text->CText,
                          i->Bild->CBild, i->Laufschrift->CLaufschrift})
        EXPECT_EQ(n->minimumWidth(), 270);
    // Minimum and maximum height are both checked against the size box, on the first and the fifth
    // colour field.
    EXPECT_EQ(m->BtnFarbe[0]->minimumHeight(), m->CGroesse[0]->sizeHint().height());
    EXPECT_EQ(m->BtnFarbe[4]->maximumHeight(), m->CGroesse[4]->sizeHint().height());
    MonitoranzeigeFreigeben();
    InfoanzeigeFensterFreigeben();
    // The windows were freed first, so this one is built anew with the normal zoom and shows the
    // plain width of 180.
    UiUmgebung().DialogSize = 100;
    TMonitoranzFenster *ohne = AnzeigeFensterErstellen<TMonitoranzFenster>(nullptr);
    EXPECT_EQ(ohne->Werbung->CWerbeliste->minimumWidth(), 180);
    MonitoranzeigeFreigeben();
    UiUmgebung().DialogSize = zoom;
    InfoAnzeige = false;
}

// "als Standard speichern" of the large and the info display window writes only keys the
// settings register knows: of the single table page, or of the team page with its font stems.
TEST(StandardSchluesselTest, JederSchluesselStehtImRegister)
{
    static const char *const gross[] = {"Header", "Spieler", "Ergebnis", "Total"};
    static const char *const info[] = {"Header", "Spalte", "Spieler", "Ergebnis", "Total"};
    // A team page has two keys of its own plus a name and a size for each font stem: 4 stems give
    // 2 + 8 = 10 and 5 give 2 + 10 = 12. The single table page has seven keys and needs no stems.
    const struct {
        const char *praefix;
        bool einzel;
        std::span<const char *const> staemme;
        qsizetype anzahl;
    } faelle[] = {{"Grossanz", true, {}, 7}, {"Grossanz", false, gross, 10}, {"Infoanz", true, {}, 7},
                  {"Infoanz", false, info, 12}};
    for (const auto &f : faelle) {
        QStringList schluessel = StandardSchluessel(QString::fromLatin1(f.praefix), f.einzel, f.staemme);
        // removeDuplicates returns how many entries it took out, so 0 means that no key was listed
        // twice.
        EXPECT_EQ(schluessel.removeDuplicates(), 0);
        EXPECT_EQ(schluessel.size(), f.anzahl) << f.praefix << f.einzel;
        for (const QString &k : schluessel)
            EXPECT_NE(EinstellungSuchen(QStringLiteral("Anzeige"), k), nullptr) << k.toStdString();
    }
}

// The five layout grids of the info window: a double click on any of them switches the heads
// of all five; a width dragged on a team grid marks the layout as set by hand, on a single
// table grid not.
TEST_F(FensterTest, InfoLayoutTafelnSchaltenGemeinsam)
{
    InfoAnzeige = true;
    TInfoanzFenster f;
    f.Vorbereiten();
    f.Tafeln[4]->Doppelklick();
    for (TLayoutTafel *t : f.Tafeln)
        EXPECT_TRUE(t->BreitenModusAn());
    // A different grid from the one that switched the mode on, so the state must be shared by all
    // five and not kept by the grid clicked.
    f.Tafeln[1]->Doppelklick();
    for (TLayoutTafel *t : f.Tafeln)
        EXPECT_FALSE(t->BreitenModusAn());
    f.Manuell = false;
    // Geaendert is the callback for a dragged width. Grid 2 is a single table grid and has none
    // set, so it must not be called there.
    EXPECT_FALSE(f.Tafeln[2]->Geaendert);
    // Calls the callback of a team grid directly, in place of dragging a column.
    f.Tafeln[1]->Geaendert();
    EXPECT_TRUE(f.Manuell);
    InfoAnzeige = false;
}
