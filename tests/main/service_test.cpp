// "Service..." of the main window opens the service page; the lanes' answers reach it while its
// installation test runs; the info window shows what the lanes reported.
#include "app/main/extrasbefehle.h"
#include "app/main/serviceverdrahtung.h"
#include "comms/service/service.h"
#include "foundation/bahnzustand.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/info.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahnempfang.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QPlainTextEdit>
#include <QPushButton>

TEST_F(HauptfensterTest, ServiceMenueZeigtDieServiceseite)
{
    ServicePortsInstallieren();
    ExtrasBefehleRegistrieren();
    ScriptedDialogs dialoge;
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *s = dynamic_cast<TService *>(d);
        EXPECT_TRUE(s);
        if (!s)
            return 0;
        gezeigt << d->windowTitle();
        // a lane's answer during the installation test is listed on the page
        TBahnbusOffen bus;
        s->BtnAnlagetest->click();
        BahnNachrichtVerarbeiten(1, 2, TBahnDaten{11, 5});
        EXPECT_EQ(s->MemoTest->toPlainText(), QStringLiteral("Bahn 1: 0B 05"));
        s->reject();
        return 0;
    });
    for (const char *eintrag : {Befehl::MService, Befehl::MSetupService})
        Main->Ausfuehren(QString::fromLatin1(eintrag));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Service"), QStringLiteral("Service")}));
    EXPECT_FALSE(AnlagentestAktiv);
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(HauptfensterTest, InfoStatusAusDenMeldungenDerBahnen)
{
    ServicePortsInstallieren();
    TBahnbusOffen bus;
    const QString can = CanZustand.StatusText;
    CanZustand.StatusText = QStringLiteral("CAN Karte Ok !");
    EXPECT_EQ(InfoStatus->Status().Kunde, QStringLiteral("00000"));   // nothing reported yet
    // customer number [11, five characters], the versions [14, part, six characters]
    BahnNachrichtVerarbeiten(2, 6, TBahnDaten{11, '4', '7', '1', '1', '0'});
    BahnNachrichtVerarbeiten(2, 8, TBahnDaten{14, 1, 'V', '2', '.', '0', '1', ' '});
    BahnNachrichtVerarbeiten(2, 8, TBahnDaten{14, 2, '2', '0', '2', '6', ' ', ' '});
    BahnNachrichtVerarbeiten(2, 8, TBahnDaten{14, 3, 'K', '1', '.', '5', ' ', ' '});
    const TInfoStatus s = InfoStatus->Status();
    EXPECT_EQ(s.CanStatus, QStringLiteral("CAN Karte Ok !"));
    EXPECT_EQ(s.Kunde, QStringLiteral("47110"));
    EXPECT_EQ(s.Steuerung, QStringLiteral("V2.01 2026"));
    EXPECT_EQ(s.Kommunikation, QStringLiteral("K1.5"));
    // the version request goes to the first switched-on lane
    Bahnen[3].Ein = true;
    InfoStatus->VersionAnfragen();
    EXPECT_EQ(TBahnbusOffen::Nachrichten(3), (std::vector<std::vector<int>>{{14}}));
    Bahnen[3].Ein = false;
    BahnKundennummer.clear();
    BahnVersionen[2] = TBahnVersion();
    CanZustand.StatusText = can;
}
