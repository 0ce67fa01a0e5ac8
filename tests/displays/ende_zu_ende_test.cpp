// A team game in this process feeds a lane monitor and an info display through the relay:
// relay queue and link server, the display program's command server and parser, and a TCP
// listener standing in for the monitor PC, all on 127.0.0.1.
#include "anzeigeempfang.h"
#include "relaisumgebung.h"
#include "display_program/befehlsserver.h"
#include "display_program/einstellungen.h"
#include "display_program/empfangspuffer.h"
#include "display_program/teamtafel.h"
#include "displays/anzeigeverteiler.h"
#include "displays/infobefehle.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorbefehle.h"
#include "displays/monitorport.h"
#include "displays/infoanzeige.h"
#include "displays/varlink.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/ports.h"
#include "foundation/cp1252.h"
#include "foundation/inifile.h"
#include "data/settings/einstellungen.h"
#include "platform/link/varlinkrahmen.h"
#include "support/db/tempdatenbank.h"
#include "support/warten.h"
#include "../live/livespiel.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

bool warten(const std::function<bool()> &bedingung) { return WartenBis(bedingung, 8000); }

} // namespace

TEST(EndeZuEnde, MannschaftsspielAufMonitorUndInfoanzeige)
{
    TLiveSpiel spiel;
    TTempDatenbanken dbs;
    Datenbank = &dbs.Db();
    MonitorZustandZuruecksetzen();
    InfoanzeigeZustandZuruecksetzen();

    // the display program's side: command server, buffer, parser
    TEmpfangspuffer puffer;
    TBefehlsserver anzeigeServer(puffer);
    anzeigeServer.filterSetzen(TAbsenderFilter::Standard());
    ASSERT_TRUE(anzeigeServer.starten(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    TAnzeigeEmpfang anzeige;
    TMonitorPc monitor;

    // the address book and the relay's settings written from it
    const QString pcOrdner = dbs.Ordner() + QStringLiteral("/pc");
    QDir().mkpath(pcOrdner);
    TMonitoradressen &buch = Monitoradressen();
    buch.EintragSpeichern(AnzeigeartMonitor, {1, pcOrdner, QStringLiteral("127.0.0.1"),
                                              QString::number(monitor.server.serverPort())});
    buch.EintragSpeichern(AnzeigeartDisplay, {1, pcOrdner, QStringLiteral("127.0.0.1"),
                                              QString::number(anzeigeServer.port())});
    TRelaisProzess relais;
    ASSERT_TRUE(relais.starten(dbs.Ordner() + QStringLiteral("/relais"), 2));

    // the engine's display port: monitors and info displays
    TAnzeigeVerteiler verteiler;
    verteiler.Hinzufuegen(&MonitorInfoPort());
    TEnginePorts ports = EnginePorts();
    ports.anzeige = &verteiler;
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    MonitoreAnmelden();
    MonitorAnzeige = true;
    InfoAnzeige = true;

    TWettkDef &w = spiel.MannschaftsspielAnlegen();
    w.Bezeichnung = QStringLiteral("Heim gegen Gast");
    w.MonitorOption = 1;
    w.InfoanzOption = 1;
    w.Infoanzeige.Art = 1;
    MannschaftsspielStarten(1);
    spiel.Takt();
    spiel.Wurf(1, 0x01FF);
    spiel.Wurf(1, 0x001F);
    spiel.Wurf(2, 0x000F);
    spiel.Takt(2);

    auto empfangen = [&] {
        QString z;
        while (puffer.lesen(z))
            anzeige.Zeile(z);
    };
    const QString zeile6 = Monitorbefehl::Mannschaftszeile(w, w.Spieler[Bahnen[1].Spieler]);
    const QString wurf12 = Monitorbefehl::Wurfbild(Bahnen[1]);
    ASSERT_TRUE(warten([&] {
        empfangen();
        return monitor.zeilen().contains(zeile6) &&
               anzeige.Zustand.block(1).Mannschaften[1].Total == w.Heim()->TotalText.text();
    })) << monitor.daten.toStdString() << "\nAnzeige: " << anzeige.Zustand.block(1).Mannschaften[1].Total.toStdString()
        << " / " << w.Heim()->TotalText.text().toStdString() << " Verbindungen " << anzeigeServer.verbindungen();

    // the monitor got the builders' texts, each as one CR LF line
    const QStringList m = monitor.zeilen();
    EXPECT_TRUE(m.contains(QStringLiteral("9|0|0")));
    EXPECT_TRUE(m.contains(QStringLiteral("1|2|Ergebnisspiel")));
    EXPECT_TRUE(m.contains(Monitorbefehl::Bahnstatus(16)));
    EXPECT_TRUE(m.contains(wurf12));
    EXPECT_EQ(m.filter(QRegularExpression(QStringLiteral("^6\\|"))).last(), zeile6);
    EXPECT_EQ(w.Heim()->Total, 14);

    // the info display holds the totals of both teams in block 1
    const TAnzeigeDaten &b = anzeige.Zustand.block(1);
    EXPECT_TRUE(b.Aktiv);
    EXPECT_EQ(b.Titel, QStringLiteral("Heim gegen Gast"));
    EXPECT_EQ(b.Mannschaften[1].Total.trimmed(), QStringLiteral("14"));
    EXPECT_EQ(b.Mannschaften[2].Total, w.Gast()->TotalText.text());
    EXPECT_EQ(b.Spieler[1].Ergebnis.Total, w.Spieler[1].Ergebnis1.TotalText.text());

    // with VARNIX_ANZEIGEBILD set the team board of that state is saved as a picture
    const QString bild = qEnvironmentVariable("VARNIX_ANZEIGEBILD");
    if (!bild.isEmpty()) {
        TTeamtafel tafel;
        TAnzeigeEinstellungen e;
        tafel.resize(1365, 768);
        tafel.EinstellungenAnwenden(e, 1365);
        tafel.ErgebnistafelAnzeigen(b);
        tafel.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(tafel.grab().save(bild));
    }

    MonitoreAbmelden();
    EnginePortsSetzen(vorher);
    MonitorZustandZuruecksetzen();
    InfoanzeigeZustandZuruecksetzen();
    MonitorAnzeige = false;
    InfoAnzeige = false;
    Datenbank = nullptr;
}
