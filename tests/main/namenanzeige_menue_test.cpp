// The name and team display configuration and the display PCs' service dialog through the
// main window's display menu, with the start-up wiring's display ports.
#include "main_fixture.h"

#include "app/main/portverdrahtung.h"
#include "app/ports.h"
#include "displays/mannschaftanz.h"
#include "displays/monitoranzfenster.h"
#include "displays/monitorservice.h"
#include "displays/namenanz.h"
#include "displays/varlink.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"

#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "support/comms/dateitestserver.h"
#include "support/updateschluessel.h"
#include "support/warten.h"
#include "displays/anzeigeprogramme.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace {

class AnzeigeMenueTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        // Goes first: it resets the program state and creates Main, which the rest of this method
        // uses.
        HauptfensterTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        NamenAnzeige = MannschAnzeige = MonitorAnzeige = InfoAnzeige = true;
        AnzeigenPortsInstallieren();
        // the relay answers and takes every command; the display state says it runs (the
        // service entries need it)
        VarlinkUmleiten([](quint32, const QString &) {}, [] { return true; });
        // Comes after the port installation, so that the replacement covers the port as the wiring
        // left it.
        m_stand = std::make_unique<TPortErsatz<decltype(Anzeigestand)>>(Anzeigestand, &m_relaisLaeuft);
        // The options were switched on after the main window was created; the entries have to
        // catch up, because ausloesen insists on an enabled action.
        Main->HauptfensterAktualisieren();
        ModalAusfuehrenSetzen([this](QDialog *d) {
            QString was = d->windowTitle();
            // The page number tells two commands apart that open the same dialog under the same
            // title.
            if (auto *n = dynamic_cast<TNamenanz *>(d))
                was += QStringLiteral(":%1").arg(n->Seite());
            // Both service commands show the title "Service"; the number of entries in CMonitor
            // separates them, giving "Service:16" for the monitors and "Service:4" for the info
            // displays.
            if (auto *s = dynamic_cast<TMonitorservice *>(d))
                was += QStringLiteral(":%1").arg(s->CMonitor->count());
            gezeigt << was;
            return 0;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be gone before the fixture is.
        ModalAusfuehrenSetzen(nullptr);
        VarlinkUmleiten({}, {});
        m_stand.reset();
        NamenAnzeige = MannschAnzeige = MonitorAnzeige = InfoAnzeige = false;
        // Runs while the database still exists, since the base class deletes closed windows and
        // releases the list's data set here.
        HauptfensterTest::TearDown();
        // The global points into m_dbs and is cleared before its target is destroyed.
        Datenbank = nullptr;
        m_dbs.reset();
    }
    void ausloesen(const char *befehl)
    {
        QAction *a = Main->Aktionen.at(QString::fromLatin1(befehl));
        // Triggering a disabled QAction does nothing, so this turns a silent miss into a failure.
        // The assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(a->isEnabled()) << befehl;
        a->trigger();
    }
    class TRelaisLaeuft : public IAnzeigestand {
    public:
        TAnzeigeStand Stand() override
        {
            TAnzeigeStand s;
            s.VarlinkFenster = true;
            return s;
        }
    } m_relaisLaeuft;
    // Holds the address of m_relaisLaeuft and is declared after it, so it would be destroyed first
    // even without the reset in TearDown.
    std::unique_ptr<TPortErsatz<decltype(Anzeigestand)>> m_stand;
    std::unique_ptr<TTempDatenbanken> m_dbs;
    QStringList gezeigt;
};

} // namespace

TEST_F(AnzeigeMenueTest, SteuerungWerbungUndServiceOeffnenIhreFenster)
{
    for (const char *b : {"MNamenanzKonfig", "MNamenanzWerbung", "MMannschanzKonfig", "MMonitorService", "MInfoService"})
        ausloesen(b);
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral(" Namenanzeige - Konfiguration:1"), QStringLiteral(" Namenanzeige - Konfiguration:2"),
                                    QStringLiteral("Mannschaftsanzeige - Konfiguration"), QStringLiteral("Service:16"),
                                    QStringLiteral("Service:4")}));
    // the name display option off: the entry opens nothing
    gezeigt.clear();
    // The menu is not refreshed after this change, and the entry is triggered directly instead of
    // through ausloesen, which would demand an enabled action.
    NamenAnzeige = false;
    Main->Aktionen.at(QStringLiteral("MNamenanzKonfig"))->trigger();
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(AnzeigeMenueTest, AnmeldetimerHoltDieUpdatelisteDerAnzeigeprogramme)
{
    // the update server holds a signed list naming a newer monitor program with its checksum
    TTestUpdateschluessel release;
    ASSERT_TRUE(release.Da());
    TDateiTestServer server;
    ASSERT_TRUE(server.Starten());
    const QByteArray programm = "monitor 1.11";
    server.Ablegen(QStringLiteral("Update/Monitor.exe"), programm);
    // The checksum is computed from the same bytes the server hands out, so list and program
    // match.
    server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"),
                           "Update01=1.11\r\nMonitor.exeSHA256=" +
                               QCryptographicHash::hash(programm, QCryptographicHash::Sha256).toHex() + "\r\n",
                           release);
    QTemporaryDir ordner;
    // These globals outlive the fixture and its base reset leaves them alone. The assertions that
    // can end the test early all stand before the first change, so the restore at the end is
    // reached.
    const QString vorher = Updateserver, programmordner = Programmordner, monitorVersion = MonitorVersion;
    Updateserver = server.Adresse();
    Programmordner = ordner.path();
    MonitorVersion = QStringLiteral("1.10");
    AngemeldeterBenutzer.Angemeldet = true;
    Main->TimerAnmeldenGo();
    // The version moving from 1.10 to 1.11 is the sign that the update went through; only then is
    // the file looked at.
    EXPECT_TRUE(WartenBis([&] { return MonitorVersion == QLatin1String("1.11"); }, 15000));
    // Served as Monitor.exe, but expected in the program folder under the name without its
    // extension.
    QFile geholt(QDir(AnzeigeprogrammOrdner()).filePath(QStringLiteral("Monitor")));
    EXPECT_TRUE(geholt.open(QIODevice::ReadOnly));
    EXPECT_EQ(geholt.readAll(), programm);
    // Lets the loader come to rest before the settings are put back and the local server and
    // folder disappear.
    WartenBis([] { return !Anzeigeprogrammlader().Laeuft(); }, 5000);
    Updateserver = vorher;
    Programmordner = programmordner;
    MonitorVersion = monitorVersion;
}

TEST_F(AnzeigeMenueTest, FreieMannschaftsanzeigeNurMitZweiAnzeigen)
{
    // frei is the expected state of CBZuschalten; it counts only where installiert is true.
    struct Fall {
        bool installiert;
        int anzahl;
        bool frei;
    };
    const u8 vorher = MannschAnzeigeAnz;
    for (const Fall &f : {Fall{true, 1, false}, Fall{true, 0, false}, Fall{true, 2, true}, Fall{true, 8, true},
                          Fall{false, 2, false}}) {
        SCOPED_TRACE(f.anzahl);
        MannschAnzeige = f.installiert;
        MannschAnzeigeAnz = static_cast<u8>(f.anzahl);
        // Starts at -1 for "no dialog seen"; the handler makes it 0 or 1. With two displays
        // installed 1 is expected, with one display 0, and with the option off it has to stay -1.
        int frei = -1;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            if (auto *m = dynamic_cast<TMannschaftanz *>(d))
                frei = m->CBZuschalten->isEnabled() ? 1 : 0;
            return 0;
        });
        Main->HauptfensterAktualisieren();
        // Triggered without ausloesen, because the case with the option off must not require an
        // enabled entry.
        Main->Aktionen.at(QStringLiteral("MMannschanzKonfig"))->trigger();
        // without team displays the entry opens nothing
        EXPECT_EQ(frei, f.installiert ? (f.frei ? 1 : 0) : -1);
    }
    MannschAnzeigeAnz = vorher;
}

TEST_F(AnzeigeMenueTest, WerkzeugknoepfeZeigenBilderOderIhreBeschriftung)
{
    // The base fixture doesn't handle this option, so the test switches it on and off itself.
    GrossAnzeige = true;
    Main->HauptfensterAktualisieren();
    QStringList fenster;
    QStringList beschriftet;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        // Noted before the click below, which brings the address book through this same handler.
        // That is why six commands yield seven titles, with "Monitoradresse" right after
        // "Monitoranzeige".
        fenster << d->windowTitle();
        // the monitor window's address book of the display PCs
        if (auto *m = dynamic_cast<TMonitoranzFenster *>(d))
            m->BtnMonitor->click();
        const QList<QToolButton *> knoepfe = d->findChildren<QToolButton *>();
        EXPECT_FALSE(knoepfe.isEmpty()) << d->windowTitle().toStdString();
        for (const QToolButton *b : knoepfe) {
            if (b->objectName().startsWith(QLatin1String("qt_")) || (b->parent() && b->parent()->inherits("QTabBar")))
                continue;   // Qt's own buttons inside its controls
            const std::string wo = (d->windowTitle() + QStringLiteral(": ") + b->toolTip()).toStdString();
            EXPECT_FALSE(b->toolTip().isEmpty()) << wo << " " << b->text().toStdString();
            if (b->icon().isNull()) {
                // no letter or symbol in place of a caption
                EXPECT_GT(b->text().size(), 3) << wo << " " << b->text().toStdString();
                // A button without an icon must show its full caption, the same words as its
                // tooltip.
                EXPECT_EQ(b->text(), b->toolTip()) << wo;
                beschriftet << b->text();
            } else {
                // Only the picture is visible here, so the tooltip checked above is what names the
                // button.
                EXPECT_EQ(b->toolButtonStyle(), Qt::ToolButtonIconOnly) << wo;
            }
        }
        return 0;
    });
    for (const char *e : {"MGrossanzKonfig", "MMonitorKonfig", "MInfoKonfig", "MNamenanzKonfig", "MMannschanzKonfig",
                          "MMonitorService"})
        ausloesen(e);
    EXPECT_EQ(fenster, (QStringList{"Großanzeige", "Monitoranzeige", "Monitoradresse", "Infoanzeige",
                                    " Namenanzeige - Konfiguration", "Mannschaftsanzeige - Konfiguration", "Service"}));
    // the service dialog's drop-down button and the address book's folder button
    EXPECT_TRUE(beschriftet.contains(QStringLiteral("Service")));
    // the colour buttons of the ticker pages carry their captions
    EXPECT_TRUE(beschriftet.contains(QStringLiteral("Textfarbe...")));
    EXPECT_TRUE(beschriftet.contains(QStringLiteral("Hintergrundfarbe...")));
    GrossAnzeige = false;
}
