// The configuration windows against the relay and the receivers on 127.0.0.1: the monitor PC
// as a TCP listener, the info display as the display program's command server and parser.
#include "anzeigeempfang.h"
#include "relaisumgebung.h"
#include "display_program/befehlsserver.h"
#include "display_program/einstellungen.h"
#include "display_program/empfangspuffer.h"
#include "displays/infoanzeige.h"
#include "displays/infoanzfenster.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/monitoranzeige.h"
#include "displays/monitoranzfenster.h"
#include "displays/programmende.h"
#include "displays/werbelisten.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

// The condition is evaluated repeatedly until it holds or the limit of 8000 runs out, so it may do
// work of its own, as the calls of empfangen() in the conditions below do.
bool warten(const std::function<bool()> &bedingung) { return WartenBis(bedingung, 8000); }

// Holds both ends of the connection in one process: the main program's global state on a temporary
// database, and the display program's server, buffer and parser as the receiver. Tests enter a PC
// with pc() first, then start the relay process, and then operate the window.
class KonfigurationRelais : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global pointer refers to a member of the fixture, so TearDown sets it back to null
        // before that member is destroyed.
        Datenbank = &dbs.Db();
        MonitorZustandZuruecksetzen();
        InfoanzeigeZustandZuruecksetzen();
        TempDir = dbs.Ordner() + QStringLiteral("/Temp");
        QDir().mkpath(TempDir);
        // The lane count is global and not part of the two resets above, so it is saved here and
        // written back in TearDown.
        m_bahnen = BahnEinst.BahnenAnzahl;
        puffer = std::make_unique<TEmpfangspuffer>();
        anzeigeServer = std::make_unique<TBefehlsserver>(*puffer);
        anzeigeServer->filterSetzen(TAbsenderFilter::Standard());
        // Port 0 lets the system choose a free port; tests must take the real number from port()
        // after this call. A failure here keeps the test body from running.
        ASSERT_TRUE(anzeigeServer->starten(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    }
    void TearDown() override
    {
        BahnEinst.BahnenAnzahl = m_bahnen;
        MonitorZustandZuruecksetzen();
        InfoanzeigeZustandZuruecksetzen();
        TempDir.clear();
        Datenbank = nullptr;
    }
    // Creates the shared folder of one display PC and stores its address entry with the loopback
    // address. The folder name is built from kind and number, so several PCs can stand side by
    // side in one test. Returns the folder, where the tests look for the distributed files.
    QString pc(int art, int n, const QString &port)
    {
        const QString ordner = dbs.Ordner() + QStringLiteral("/pc%1_%2").arg(art).arg(n);
        QDir().mkpath(ordner);
        Monitoradressen().EintragSpeichern(art, {n, ordner, QStringLiteral("127.0.0.1"), port});
        return ordner;
    }
    // The display program's lines received so far, executed by its parser.
    QStringList empfangen()
    {
        QString z;
        // Empties the buffer, so each line is parsed once, while zeilen keeps growing over all
        // calls. A wait can therefore still find a line that arrived during an earlier one.
        while (puffer->lesen(z)) {
            zeilen << z;
            anzeige.Zeile(z);
        }
        return zeilen;
    }
    TTempDatenbanken dbs;
    // The server is built on this buffer. Members are destroyed in reverse order, so the buffer
    // has to be declared before the server to outlive it.
    std::unique_ptr<TEmpfangspuffer> puffer;
    std::unique_ptr<TBefehlsserver> anzeigeServer;
    TAnzeigeEmpfang anzeige;
    QStringList zeilen;
    int m_bahnen = 0;
};

} // namespace

TEST_F(KonfigurationRelais, MonitorLayoutAktualisierenUndProgrammende)
{
    TMonitorPc monitor;
    // The listener must exist before the entry is written, because its port goes into the entry.
    const QString ordner = pc(AnzeigeartMonitor, 1, monitor.port());
    BahnEinst.BahnenAnzahl = 2;
    TRelaisProzess relais;
    ASSERT_TRUE(relais.starten(dbs.Ordner() + QStringLiteral("/relais"), 2));
    MonitorBereitJeBahn[1] = true;

    TMonitoranzFenster f;
    f.WartenMs = 0;
    f.Vorbereiten();
    f.SeiteZeigen(5);
    // The file holds the reverse of the check box: checked gives VideoMax=0. The emptied time
    // below becomes 30.
    f.CBVideoMax->setChecked(true);
    f.EWechselzeit1->clear();
    f.BtnAktualisieren->click();
    // The command comes through another process, so its arrival has to be waited for. Only then is
    // the file in the PC's folder read.
    ASSERT_TRUE(warten([&] { return monitor.zeilen().contains(QStringLiteral("3|Reload")); })) << monitor.daten.toStdString();
    IniFile inf(ordner + QStringLiteral("/Monitor.inf"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("VideoMax")), QStringLiteral("0"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")), QStringLiteral("30"));

    // program end, answered yes: the monitor in use is shut down
    ScriptedDialogs dialoge;
    // The answer has to be queued before the call, which asks its question and acts on it before
    // returning.
    dialoge.antworten(mrJa);
    AnzeigenBeiProgrammende();
    ASSERT_TRUE(warten([&] { return monitor.zeilen().contains(QStringLiteral("16|ShutDown|Down")); }))
        << monitor.daten.toStdString();
}

TEST_F(KonfigurationRelais, InfoanzeigeLaufschriftUndAnzeigeInf)
{
    const QString ordner = pc(AnzeigeartDisplay, 1, QString::number(anzeigeServer->port()));
    TRelaisProzess relais;
    ASSERT_TRUE(relais.starten(dbs.Ordner() + QStringLiteral("/relais"), 1));
    InfoanzeigeBelegung[1].Aktiv = true;
    InfoAnzeige = true;
    // The command for the ticker carries only its look; the text lies in a file. The parser is
    // pointed at the folder of the PC entry, so it reads what the main program has put there.
    anzeige.Aktionen.LaufschriftDatei = ordner + QStringLiteral("/Daten/Laufschrift.dat");

    TInfoanzFenster f;
    f.WartenMs = 0;
    f.Vorbereiten();
    // the change bar at its left end, a hidden column of width 80
    f.BtnStandard6->click();
    // The bar runs against the interval: position 10000 gives 100000 in the file, the two adding
    // up to 110000.
    f.TBWechsel->setValue(10000);
    // Table columns count from 0 but the layout arrays from 1, so column 1 is checked as
    // Sichtbar[2] and Breite[2]. In the file a hidden column keeps its width with a minus sign,
    // here -80, and the reader splits that into "not visible" and 80.
    f.Tafeln[0]->setColumnWidth(1, 80);
    f.Tafeln[0]->setColumnHidden(1, true);
    f.SeiteZeigen(6);
    f.BtnAktualisieren6->click();
    ASSERT_TRUE(warten([&] { return empfangen().contains(QStringLiteral("3|Reload")); })) << zeilen.join(QLatin1Char('/')).toStdString();
    const TAnzeigeEinstellungen e = AnzeigeEinstellungenLesen(ordner + QStringLiteral("/Anzeige.inf"));
    EXPECT_EQ(e.Intervall, 100000);
    EXPECT_FALSE(e.Ergtafel.Sichtbar[2]);
    EXPECT_EQ(e.Ergtafel.Breite[2], 80);
    IniFile inf(ordner + QStringLiteral("/Anzeige.inf"));
    EXPECT_TRUE(inf.readString(QStringLiteral("Anzeige"), QStringLiteral("TabErgtafel")).startsWith(QStringLiteral("294,-80,")));

    f.SeiteZeigen(5);
    TLaufschriftSeite &l = *f.Laufschrift;
    l.CSchrift->setEditText(QStringLiteral("Arial"));
    l.CGroesse->setEditText(QStringLiteral("16"));
    l.BtnFett->setChecked(true);
    l.BtnKursiv->setChecked(true);
    l.Editor->setPlainText(QStringLiteral("Herzlich willkommen\nzum Vereinsfest"));
    l.BtnAnzeigen->click();
    ASSERT_TRUE(warten([&] {
        // Two things must have happened: the line has arrived, and the parser has taken the text
        // from the file. The line alone would not show that the text was there.
        return !empfangen().filter(QStringLiteral("11|Ein|Arial|16|")).isEmpty() && !anzeige.Aktionen.Laufschriftzeilen.isEmpty();
    })) << zeilen.join(QLatin1Char('/')).toStdString();
    // The two buttons are joined into one style word in the command, which the parser takes apart
    // again into two flags.
    EXPECT_TRUE(zeilen.filter(QStringLiteral("11|Ein|")).first().contains(QStringLiteral("|BoldItalic|")));
    EXPECT_TRUE(anzeige.Aktionen.LaufschriftFett);
    EXPECT_TRUE(anzeige.Aktionen.LaufschriftKursiv);
    EXPECT_EQ(anzeige.Aktionen.Laufschriftzeilen, (QStringList{QStringLiteral("Herzlich willkommen"), QStringLiteral("zum Vereinsfest")}));
    l.BtnBeenden->click();
    // Earlier lines are still in zeilen, so the count checked next shows that the ticker was ended
    // just once.
    ASSERT_TRUE(warten([&] { return empfangen().contains(QStringLiteral("11|Aus")); }));
    EXPECT_EQ(anzeige.Aktionen.LaufschriftAusAnzahl, 1);
    InfoAnzeige = false;
}
