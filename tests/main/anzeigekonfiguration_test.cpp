// The monitor and info display windows through the main window's display menu, with the
// start-up wiring's display ports.
#include "main_fixture.h"

#include "app/main/portverdrahtung.h"
#include "data/settings/register.h"
#include "displays/grossanzfenster.h"
#include "displays/infoanzfenster.h"
#include "displays/medienvorschau.h"
#include "displays/monitoradressfenster.h"
#include "displays/monitoranzeige.h"
#include "displays/monitoranzfenster.h"
#include "displays/monitorkonfiguration.h"
#include "displays/varlink.h"
#include "displays/werbeseiten.h"
#include "foundation/inifile.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "support/vollesdateisystem.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>

namespace {

// Drives the monitor and info display dialogs from the main window's menu without a user: a
// handler installed with ModalAusfuehrenSetzen receives the dialog, reads or clicks its controls
// and returns a result. The fixture supplies temporary databases, a temporary folder and the list
// gesendet, which records outgoing messages as text. A test installs its handler first, then
// triggers a menu action, and afterwards compares the collected strings or the files on disk. Much
// of the state involved is global, so TearDown takes it back in a fixed order.
class AnzeigekonfigurationTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        TempDir = m_dbs->Ordner() + QStringLiteral("/Temp");
        QDir().mkpath(TempDir);
        // Both flags are set before the refresh of the main window below; the tests then expect
        // the monitor and info actions to be enabled.
        MonitorAnzeige = InfoAnzeige = true;
        AnzeigenPortsInstallieren();
        Main->HauptfensterAktualisieren();
        // The number is filled in before the text, so a percent sign within the text is not taken
        // for a placeholder. Number 1 with the text 3|Reload is recorded as 1:3|Reload.
        VarlinkUmleiten([this](quint32 z, const QString &t) { gesendet << QStringLiteral("%1:%2").arg(z).arg(t); },
                        [] { return false; });
    }
    void TearDown() override
    {
        // Goes first: the test body has ended by now, and its handler may still refer to local
        // variables of that body.
        ModalAusfuehrenSetzen(nullptr);
        // The recorder captures this fixture and appends to gesendet, so it must not stay
        // installed once the fixture is gone.
        VarlinkUmleiten({}, {});
        MonitorZustandZuruecksetzen();
        MonitorAnzeige = InfoAnzeige = false;
        // The base class cleans up while Datenbank still points to a live object. The pointer is
        // cleared after that and before the databases are destroyed, so it never dangles.
        HauptfensterTest::TearDown();
        TempDir.clear();
        Datenbank = nullptr;
        m_dbs.reset();
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    QStringList gesendet;
};

} // namespace

// The handler is entered twice for one trigger: the click on BtnMonitor opens the address book
// from within the layout window's call, and that inner call ends before the outer one returns.
// This gives Monitoranzeige, 5, Monitoradresse, 2 in that order.
TEST_F(AnzeigekonfigurationTest, MonitoreLayoutAktualisierenUeberDasMenue)
{
    const QString ordner = m_dbs->Ordner() + QStringLiteral("/monitor1");
    QDir().mkpath(ordner);
    // The entry's folder lies inside the temporary folder, so the Monitor.inf written there can be
    // read back below.
    Monitoradressen().EintragSpeichern(AnzeigeartMonitor, {1, ordner, QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
    MonitorBereitJeBahn[1] = true;
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gezeigt << d->windowTitle();
        if (auto *f = dynamic_cast<TMonitoranzFenster *>(d)) {
            gezeigt << QString::number(f->Seite());
            f->WartenMs = 0;
            f->CBVideoMax->setChecked(true);
            // Left empty on purpose: the file is expected to hold 30 for this key, not an empty
            // value.
            f->EWechselzeit1->clear();
            f->BtnAktualisieren->click();
            f->BtnMonitor->click();   // the address book of the monitors
        } else if (auto *a = dynamic_cast<TMonitoradresse *>(d)) {
            // The kind the address book was opened for: 2 from the monitor window, while the info
            // window gives 1 in the next test.
            gezeigt << QString::number(a->Anzeigeart);
        }
        // Zero equals QDialog::Rejected, so the effects checked below come from the button clicks
        // and not from an accepted dialog.
        return 0;
    });
    QAction *layout = Main->Aktionen.at(QStringLiteral("MMonitorLayout"));
    // Triggering a disabled QAction does nothing, so without this check the failure would show up
    // only as an empty list.
    ASSERT_TRUE(layout->isEnabled());
    layout->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Monitoranzeige"), QStringLiteral("5"), QStringLiteral("Monitoradresse"),
                                    QStringLiteral("2")}));
    // Comparing the whole list also rules out a second reload or a message to another number.
    EXPECT_EQ(gesendet, QStringList{QStringLiteral("1:3|Reload")});
    IniFile inf(ordner + QStringLiteral("/Monitor.inf"));
    // The box was ticked in the handler, yet the key must read 0: ticked does not mean 1 here.
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("VideoMax")), QStringLiteral("0"));
    EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")), QStringLiteral("30"));

    // "Steuerung..." and "Werbung..." open pages 1 and 2
    gezeigt.clear();
    // Replaces the first handler, so these two windows only report their page and no button is
    // clicked again.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *f = dynamic_cast<TMonitoranzFenster *>(d))
            gezeigt << QString::number(f->Seite());
        return 0;
    });
    Main->Aktionen.at(QStringLiteral("MMonitorKonfig"))->trigger();
    Main->Aktionen.at(QStringLiteral("MMonitorWerbung"))->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
}

TEST_F(AnzeigekonfigurationTest, InfoanzeigeSeitenUeberDasMenue)
{
    QStringList seiten;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *f = dynamic_cast<TInfoanzFenster *>(d)) {
            seiten << f->windowTitle() + QLatin1Char(' ') + QString::number(f->Seite());
            // Limited to page 1, so the address book appears once, between the entries for page 1
            // and page 2.
            if (f->Seite() == 1)
                f->BtnInfoanzeige->click();
        } else if (auto *a = dynamic_cast<TMonitoradresse *>(d)) {
            seiten << QStringLiteral("Adressen %1").arg(a->Anzeigeart);
        }
        return 0;
    });
    for (const char *n : {"MInfoKonfig", "MInfoWerbung", "MInfoLaufschrift", "MInfoLayout"}) {
        QAction *a = Main->Aktionen.at(QString::fromLatin1(n));
        ASSERT_TRUE(a->isEnabled()) << n;
        a->trigger();
    }
    EXPECT_EQ(seiten, (QStringList{QStringLiteral("Infoanzeige 1"), QStringLiteral("Adressen 1"), QStringLiteral("Infoanzeige 2"),
                                   QStringLiteral("Infoanzeige 5"), QStringLiteral("Infoanzeige 6")}));
    // with an individual competition current the layout entry opens the single table page
    seiten.clear();
    SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    // Must name the slot filled above; with that individual competition current, the same menu
    // entry leads to page 7 instead of 6.
    AktWettkNr = 1;
    Main->Aktionen.at(QStringLiteral("MInfoLayout"))->trigger();
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Infoanzeige 7")});

    // the large display opens its own window (the name and team displays: AnzeigeMenueTest)
    seiten.clear();
    GrossAnzeige = true;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *g = dynamic_cast<TGrossanz *>(d))
            seiten << g->windowTitle() + QLatin1Char(' ') + QString::number(g->Seite());
        return 0;
    });
    // Run by its command name, since the main window has not been refreshed after GrossAnzeige was
    // set.
    BefehlAusfuehren(QStringLiteral("MGrossanzKonfig"));
    EXPECT_EQ(seiten, QStringList{QStringLiteral("Großanzeige 1")});
    GrossanzeigeFreigeben();
    // TearDown resets only the monitor and info flags, so this one is taken back here.
    GrossAnzeige = false;
}

// Opens the preview by two routes, the button and a double click on the grid, and expects the same
// result from both.
TEST_F(AnzeigekonfigurationTest, VorschauDerMonitorwerbungZeigtDasBild)
{
    const QString bild = m_dbs->Ordner() + QStringLiteral("/werbung.JPG");
    QImage b(16, 16, QImage::Format_RGB32);
    b.fill(Qt::green);
    ASSERT_TRUE(b.save(bild, "JPG"));
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *f = dynamic_cast<TMonitoranzFenster *>(d)) {
            // The row is put straight into the data behind the grid; GridFuellen must follow, or
            // the model would have no such row to select.
            f->Werbung->Logik.Zeilen = {TWerbezeile{bild, QString(), QString(), 16}};
            f->Werbung->GridFuellen();
            f->Werbung->Grid->setCurrentIndex(f->Werbung->Grid->model()->index(0, 0));
            f->Werbung->BtnVorschau->click();
            // Emits the view's signal directly, so no mouse event or visible window is needed.
            f->Werbung->Grid->doubleClicked(f->Werbung->Grid->currentIndex());
        } else if (auto *v = dynamic_cast<TVorschau *>(d)) {
            // Records the kind, whether a picture is loaded (1 or 0) and the window width. The
            // result 1 1 800 shows that the width does not follow the 16 pixel image.
            gezeigt << QStringLiteral("%1 %2 %3").arg(static_cast<int>(v->Art)).arg(v->Bild->pixmap().isNull() ? 0 : 1)
                           .arg(v->width());
        }
        return 0;
    });
    Main->Aktionen.at(QStringLiteral("MMonitorWerbung"))->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("1 1 800"), QStringLiteral("1 1 800")}));
}

// The monitor terms come from the settings file at start: page 6 shows them, and "Ok" writes
// them back as they were (keys of terms the file lacks stay empty).
TEST_F(AnzeigekonfigurationTest, MonitorbegriffeAusDerEinstellungsdatei)
{
    Einstellungsdatei = m_dbs->Ordner() + QStringLiteral("/Varnix.inf");
    {
        IniFile ini(Einstellungsdatei);
        ini.writeString(QStringLiteral("International"), QStringLiteral("Wurf"), QStringLiteral("Throw"));
        ini.writeString(QStringLiteral("International"), QStringLiteral("direkter Vergleich"), QStringLiteral("Head to head"));
        ini.writeString(QStringLiteral("International"), QStringLiteral("Spielende"), QStringLiteral("End of game"));
        ASSERT_TRUE(ini.saveAs(Einstellungsdatei));
    }
    RegisterLesen(IniFile(Einstellungsdatei));
    // Set again after RegisterLesen, because the file just read holds only the three terms and no
    // display flags.
    MonitorAnzeige = InfoAnzeige = true;
    Main->HauptfensterAktualisieren();
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *f = dynamic_cast<TMonitoranzFenster *>(d)) {
            // Row 1, Volle, has no key in the file and must show an empty text; the other three
            // rows carry the terms written above.
            for (int r : {0, 1, 16, 20})
                gezeigt << f->Modell->item(r, 0)->text() + QLatin1Char('=') + f->Modell->item(r, 1)->text();
            f->WartenMs = 0;
            f->BtnOkClick();
        }
        return 0;
    });
    Main->Aktionen.at(QStringLiteral("MMonitorLayout"))->trigger();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Wurf=Throw"), QStringLiteral("Volle="),
                                    QStringLiteral("direkter Vergleich=Head to head"),
                                    QStringLiteral("Spielende=End of game")}));
    // Opened after the dialog has run, so the values come from the file as the window left it.
    const IniFile danach(Einstellungsdatei);
    EXPECT_EQ(danach.readString(QStringLiteral("International"), QStringLiteral("Wurf")), QStringLiteral("Throw"));
    EXPECT_EQ(danach.readString(QStringLiteral("International"), QStringLiteral("direkter Vergleich")),
              QStringLiteral("Head to head"));
    EXPECT_EQ(danach.readString(QStringLiteral("International"), QStringLiteral("Spielende")), QStringLiteral("End of game"));
}

// "Aktualisieren" hands Monitor.inf to the monitor PC: a complete copy replaces the PC's file and
// "3|Reload" follows; a copy that fails on the PC's full disk keeps the old file, says so and
// sends no reload.
TEST_F(AnzeigekonfigurationTest, MonitorlayoutNurNachVollstaendigerKopieNeuLaden)
{
    const QString ordner = m_dbs->Ordner() + QStringLiteral("/monitor1");
    QDir().mkpath(ordner);
    Monitoradressen().EintragSpeichern(AnzeigeartMonitor, {1, ordner, QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
    MonitorBereitJeBahn[1] = true;
    const QString datei = ordner + QStringLiteral("/Monitor.inf");
    for (const bool scheitert : {true, false}) {
        SCOPED_TRACE(scheitert);
        // Leaves an old file whose value 77 serves as a marker: still there after a failed copy,
        // gone after a complete one. The lambda returns nothing because ASSERT_TRUE needs a void
        // function.
        auto alt = [&] {
            QFile alt(datei);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly | QIODevice::Truncate));
            alt.write("[Monitor]\r\nWechselzeit1=77\r\n");
        };
        // Returns a QString, which is why the checks inside use EXPECT and not ASSERT.
        auto aktualisieren = [&] {
            // Both runs share the fixture's list, so a reload from one must not count for the
            // other.
            gesendet.clear();
            ScriptedDialogs dialoge;
            ModalAusfuehrenSetzen([&](QDialog *d) {
                if (auto *f = dynamic_cast<TMonitoranzFenster *>(d)) {
                    f->WartenMs = 0;
                    f->BtnAktualisieren->click();
                }
                return 0;
            });
            Main->Aktionen.at(QStringLiteral("MMonitorLayout"))->trigger();
            const IniFile inf(datei);
            EXPECT_EQ(inf.readString(QStringLiteral("Monitor"), QStringLiteral("Wechselzeit1")) == QStringLiteral("77"), scheitert);
            EXPECT_EQ(gesendet.contains(QStringLiteral("1:3|Reload")), !scheitert) << gesendet.join(' ').toStdString();
            EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), scheitert ? 1 : 0);
            // Only the failing run has a dialog to look at; the other expects none.
            if (scheitert)
                EXPECT_TRUE(dialoge.letzte().zeile2.contains(QStringLiteral("Monitor.inf"))) << dialoge.letzte().zeile2.toStdString();
            QStringList rest = QDir(ordner).entryList(QDir::Files);
            // Taken out before the exact comparison so that it does not count as a leftover;
            // removing a name that is absent changes nothing.
            rest.removeAll(QStringLiteral("fuellung"));
            EXPECT_EQ(rest, QStringList{QStringLiteral("Monitor.inf")});   // no temporary file left
            return QString();
        };
        if (scheitert) {
            AufVollemDatentraegerHier(ordner, alt, aktualisieren, 64);
        } else {
            // On an ordinary disk the test calls both steps itself, the old file first, so that
            // there is something to replace.
            alt();
            aktualisieren();
        }
    }
}
