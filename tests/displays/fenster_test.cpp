// The monitor and info display configuration windows, offscreen, with the relay replaced by a
// recorder of the commands.
#include "anzeige_umgebung.h"
#include "displays/infoanzeige.h"
#include "displays/infoanzfenster.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/monitoranzfenster.h"
#include "displays/varlink.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "foundation/inifile.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class FensterTest : public AnzeigeTest {
protected:
    void SetUp() override
    {
        AnzeigeTest::SetUp();
        m_frage = LadeauswahlFrageSetzen([](TLadeauswahl &) { return false; });
    }
    void TearDown() override
    {
        LadeauswahlFrageSetzen(m_frage);
        AnzeigeTest::TearDown();
    }
    LadeauswahlFrage m_frage;
};

} // namespace

TEST_F(FensterTest, MonitorLayoutAktualisieren)
{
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
    f.EWechselzeit1->clear();
    f.BtnAktualisieren->click();
    EXPECT_EQ(gesendetText(), QStringList{QStringLiteral("1:3|Reload")});
    IniFile inf(ordner + QStringLiteral("/Monitor.inf"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("VideoMax")), QStringLiteral("0"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")), QStringLiteral("30"));

    // board choice follows "Ergebnisse anzeigen"; "Neue Liste" answered no keeps the terms
    f.CBErgebnisse->setChecked(false);
    EXPECT_FALSE(f.CBErgebnistafel->isEnabled());
    EXPECT_FALSE(f.CBWechsel->isChecked());
    f.Begriffe->item(0, 1)->setText(QStringLiteral("Throw"));
    ScriptedDialogs dialoge;
    dialoge.antworten(mrNein);
    f.BtnNeueListe->click();
    EXPECT_EQ(f.Begriffe->item(0, 1)->text(), QStringLiteral("Throw"));
    dialoge.antworten(mrJa);
    f.BtnNeueListe->click();
    EXPECT_EQ(f.Begriffe->item(0, 1)->text(), QString());
    EXPECT_EQ(f.Begriffe->item(20, 0)->text(), QStringLiteral("Spielende"));
}

TEST_F(FensterTest, MonitorWerbelisteMitDreiZeilen)
{
    TMonitoranzFenster f;
    f.Vorbereiten();
    f.SeiteZeigen(2);
    TWerbelistenSeite &s = *f.Werbung;
    ScriptedDialogs dialoge;
    s.BtnNeu->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
    EXPECT_EQ(s.Modell->rowCount(), 0);
    EXPECT_FALSE(s.CBWerbungAnzeigen->isEnabled());

    s.CWerbeliste->setEditText(QStringLiteral("A_1"));
    for (const char *d : {"/m/a.jpg", "/m/b.avi", "/m/c.bmp"}) {
        s.BtnNeu->click();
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
    s.BtnListeNeu->click();
    EXPECT_FALSE(s.Logik.Geaendert);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ZEILE, MODE, ANZEIGEART FROM WERBUNG ORDER BY ZEILE")));
    int n = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toInt(), n++);
        EXPECT_EQ(q.value(1).toInt(), 68);
        EXPECT_EQ(q.value(2).toInt(), 3);
    }
    EXPECT_EQ(n, 3);
    // a list of another name is not loaded
    Werbelisten().Speichern(WerbeartMonitor, QStringLiteral("AB1"), {TWerbezeile{QStringLiteral("/m/x.jpg"), {}, {}, 1}});
    f.Vorbereiten();
    s.ListeWaehlen(QStringLiteral("A_1"));
    EXPECT_EQ(s.Modell->rowCount(), 3);
    EXPECT_EQ(s.CWerbeliste->count(), 2);
}

TEST_F(FensterTest, InfoLaufschriftUndDisplayauswahl)
{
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
    ASSERT_EQ(gesendet.size(), 3u);
    EXPECT_TRUE(gesendetText()[0].startsWith(QStringLiteral("21:11|Ein|Arial|16|0|BoldItalic|")));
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
    f.Vorbereiten();
    EXPECT_FALSE(f.SeiteOffen(7));   // a team game: no single table layout
    f.DisplayKlick(1);
    f.DisplayKlick(3);
    EXPECT_EQ(InfoMaske(f.Werte().Ausgewaehlt), 5);
    f.BtnOk->click();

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
    f.TBWechsel->setValue(100000);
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
