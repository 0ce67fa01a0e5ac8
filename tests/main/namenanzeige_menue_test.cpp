// The name and team display configuration and the display PCs' service dialog through the
// main window's display menu, with the start-up wiring's display ports.
#include "main_fixture.h"

#include "app/main/portverdrahtung.h"
#include "app/ports.h"
#include "displays/mannschaftanz.h"
#include "displays/monitorservice.h"
#include "displays/namenanz.h"
#include "displays/varlink.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"

#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "support/warten.h"

#include <QAction>
#include <QComboBox>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

class AnzeigeMenueTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        NamenAnzeige = MannschAnzeige = MonitorAnzeige = InfoAnzeige = true;
        AnzeigenPortsInstallieren();
        // the relay answers and takes every command; the display state says it runs (the
        // service entries need it)
        VarlinkUmleiten([](quint32, const QString &) {}, [] { return true; });
        m_stand = std::make_unique<TPortErsatz<decltype(Anzeigestand)>>(Anzeigestand, &m_relaisLaeuft);
        Main->HauptfensterAktualisieren();
        ModalAusfuehrenSetzen([this](QDialog *d) {
            QString was = d->windowTitle();
            if (auto *n = dynamic_cast<TNamenanz *>(d))
                was += QStringLiteral(":%1").arg(n->Seite());
            if (auto *s = dynamic_cast<TMonitorservice *>(d))
                was += QStringLiteral(":%1").arg(s->CMonitor->count());
            gezeigt << was;
            return 0;
        });
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        VarlinkUmleiten({}, {});
        m_stand.reset();
        NamenAnzeige = MannschAnzeige = MonitorAnzeige = InfoAnzeige = false;
        HauptfensterTest::TearDown();
        Datenbank = nullptr;
        m_dbs.reset();
    }
    void ausloesen(const char *befehl)
    {
        QAction *a = Main->Aktionen.at(QString::fromLatin1(befehl));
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
    NamenAnzeige = false;
    Main->Aktionen.at(QStringLiteral("MNamenanzKonfig"))->trigger();
    EXPECT_TRUE(gezeigt.isEmpty());
}

TEST_F(AnzeigeMenueTest, AnmeldetimerHoltDieUpdatelisteDerAnzeigeprogramme)
{
    // an update server that records the first request line and answers with an empty list
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QByteArray anfrage;
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
        QTcpSocket *s = server.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [&anfrage, s] {
            anfrage += s->readAll();
            if (anfrage.contains("\r\n\r\n")) {
                s->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                s->disconnectFromHost();
            }
        });
    });
    const QString vorher = Updateserver;
    Updateserver = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    AngemeldeterBenutzer.Angemeldet = true;
    Main->TimerAnmeldenGo();
    EXPECT_TRUE(WartenBis([&] { return anfrage.contains("\r\n\r\n"); }, 8000));
    EXPECT_TRUE(anfrage.startsWith("GET /Update/Update_Varnix.html HTTP/1.1")) << anfrage.toStdString();
    Updateserver = vorher;
}
