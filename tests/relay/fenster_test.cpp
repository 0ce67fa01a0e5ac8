// The relay's windows, headless: options, send log, main window.
#include "relay/hauptfenster.h"
#include "relay/kleinefenster.h"
#include "relay/optionen.h"
#include "relay/protokollfenster.h"
#include "relay_fixture.h"
#include "support/scripted_dialogs.h"

TEST_F(RelayTest, MonitorTestSchaltetEinAbgeschaltetesZielWiederEin)
{
    TestEmpfaenger monitor;
    QTemporaryDir pc;
    {
        IniFile start(pc.filePath(QStringLiteral("Start.inf")));
        start.writeString(QStringLiteral("Tcp"), QStringLiteral("IPAdresse"), QStringLiteral("127.0.0.1"));
        ASSERT_TRUE(start.save());
    }
    zielSchreiben(4, Automatisch(), monitor.port(), pc.path());
    starten();
    protokollAn();
    kern->ziel(4).Status = 0;
    TOptionen optionen(*kern);
    optionen.FormActivate();
    optionen.CMonitor.setCurrentIndex(4);
    // The address was resolved at start-up; ask for "Automatisch" again as a user would.
    optionen.CAdresse.setEditText(Automatisch());
    optionen.EPort.setText(QString::number(monitor.port()));
    optionen.BtnMonitorTestClick();
    EXPECT_EQ(optionen.CAdresse.currentText(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(monitor.wartenAuf("20|Test\r\n"));
    ASSERT_TRUE(WartenBis([&] { return kern->besetzt() == 0; }));
    EXPECT_EQ(kern->ziel(4).Status, 2);
    EXPECT_EQ(IniFile(pc.filePath(QStringLiteral("Start.inf"))).readInt(QStringLiteral("Tcp"), QStringLiteral("Port")),
              monitor.port());
    ASSERT_EQ(kern->protokoll().anzahl(), 1);
    EXPECT_EQ(kern->protokoll().zeilen()[0].Ziel, 0);
    EXPECT_EQ(kern->protokoll().zeilen()[0].Byte, 7);

    // The queue sends to it again.
    auftrag(5, "4|3| ");
    EXPECT_TRUE(monitor.wartenAuf("20|Test\r\n4|3| \r\n"));

    // A failed connect is not reported, but logged all the same; service lines have their texts.
    ASSERT_TRUE(leergelaufen());
    const int zeilen = kern->protokoll().anzahl();
    optionen.EPort.setText(QString::number(FreierPort()));
    optionen.PopupServiceClick(3);
    ASSERT_TRUE(WartenBis([&] { return kern->protokoll().anzahl() == zeilen + 1 && kern->besetzt() == 0; }));
    EXPECT_EQ(kern->protokoll().zeilen().last().Text, QStringLiteral("16|ShutDown|Down"));
    EXPECT_EQ(kern->protokoll().zeilen().last().Ziel, 0);
}

TEST_F(RelayTest, ProtokollfensterMarkeUndZeileErneutSenden)
{
    TestEmpfaenger anzeige;
    zielSchreiben(19, QStringLiteral("127.0.0.1"), anzeige.port());   // display 4
    starten();
    TFilter filter(kern->protokoll());
    TProtokoll fenster(*kern, filter);
    protokollAn();
    auftrag(24, "9|16");
    ASSERT_TRUE(anzeige.wartenAuf("9|16\r\n"));
    ASSERT_TRUE(leergelaufen());
    ASSERT_EQ(kern->protokoll().anzahl(), 2);
    EXPECT_EQ(fenster.LAnzahl.text(), QStringLiteral("Anzahl Messages: 2"));

    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrOk, QStringLiteral("Satzende"));
        fenster.BtnTextClick();
        EXPECT_EQ(dialoge.letzte().art, DialogAnfrage::Kennwort);
    }
    ASSERT_EQ(kern->protokoll().anzahl(), 3);
    EXPECT_EQ(kern->protokoll().zeilen()[2].Ziel, -1);

    // The marker row and the row of the written line (target 0) send nothing.
    for (int zeile : {2, 1}) {
        fenster.GridView.setCurrentIndex(kern->protokoll().index(zeile, 0));
        fenster.BtnSendenClick();
        EXPECT_EQ(kern->besetzt(), 0u);
    }
    // The received row goes again to display 4, over the log's own connection, unlogged.
    fenster.GridView.setCurrentIndex(kern->protokoll().index(0, 0));
    fenster.BtnSendenClick();
    EXPECT_EQ(kern->besetzt(), 24u);
    EXPECT_TRUE(anzeige.wartenAuf("9|16\r\n9|16\r\n"));
    ASSERT_TRUE(WartenBis([&] { return kern->besetzt() == 0; }));
    EXPECT_EQ(kern->protokoll().anzahl(), 3);
    EXPECT_EQ(anzeige.verbindungen, 2);

    // Filter window: the boxes show the flags, OK takes them.
    filter.FormActivate();
    filter.CBMonitor[2]->setChecked(false);
    filter.BtnOkClick();
    EXPECT_FALSE(kern->protokoll().monitorFilter(3));
    EXPECT_TRUE(kern->protokoll().monitorFilter(4));
}

TEST_F(RelayTest, HauptfensterFragtVorDemBeendenNurWennEsSichtbarIst)
{
    starten();
    TMain fenster(*kern);
    TFilter filter(kern->protokoll());
    TProtokoll protokoll(*kern, filter);
    fenster.fensterSetzen(nullptr, &protokoll);
    fenster.show();
    // The send-log button shows and hides the log; the first showing sets the log mode.
    EXPECT_FALSE(kern->protokoll().modus());
    fenster.BtnProtokollSendenClick();
    EXPECT_TRUE(protokoll.isVisible());
    EXPECT_TRUE(kern->protokoll().modus());
    EXPECT_FALSE(kern->protokoll().zeichnetAuf());   // recording stays off until asked for
    fenster.BtnProtokollSendenClick();
    EXPECT_FALSE(protokoll.isVisible());

    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrNein);
        EXPECT_FALSE(fenster.close());
        EXPECT_FALSE(kern->endet());
        dialoge.antworten(mrJa);
        EXPECT_FALSE(fenster.close());
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Programm wirklich beenden ?"));
    }
    EXPECT_TRUE(kern->endet());
    EXPECT_TRUE(WartenBis([&] { return beendet == 1; }));   // the queue is empty: ends at once
}

TEST_F(RelayTest, VerstecktesHauptfensterEndetOhneFrage)
{
    schreiben(QStringLiteral("Optionen"), QStringLiteral("Minimieren"), QStringLiteral("1"));
    kern = std::make_unique<TVarlinkKern>(ordner.path(), QString());
    QObject::connect(kern.get(), &TVarlinkKern::beenden, kern.get(), [this] { ++beendet; });
    TMain fenster(*kern);
    fenster.FormCreate();
    EXPECT_TRUE(fenster.TimerMinimieren.isActive());
    fenster.show();
    fenster.TimerMinimierenGo();
    EXPECT_TRUE(fenster.versteckt());
    ScriptedDialogs dialoge;   // no answer queued: a question would fail the test
    EXPECT_TRUE(fenster.close());
    EXPECT_EQ(beendet, 1);
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(RelayTest, ProtokollknoepfeZeigenIhreBeschriftungGanz)
{
    starten();
    TFilter filter(kern->protokoll());
    TProtokoll fenster(*kern, filter);
    int rechts = 0;
    for (QToolButton *k : {&fenster.BtnProtokollGo, &fenster.BtnProtokollStop, &fenster.BtnLoeschen, &fenster.BtnSpeichern,
                           &fenster.BtnLaden, &fenster.BtnExcelExport, &fenster.BtnText, &fenster.BtnSenden, &fenster.BtnFilter}) {
        EXPECT_GE(k->width(), k->fontMetrics().horizontalAdvance(k->text()) + 6) << k->text().toStdString();
        EXPECT_GE(k->x(), rechts) << k->text().toStdString() << " overlaps its left neighbour";
        rechts = k->x() + k->width();
    }
    // the window shows the whole strip, also at its smallest
    EXPECT_LE(rechts, fenster.width());
    EXPECT_LE(rechts, fenster.minimumWidth());
}
