// The display program's command server: any bytes sent over one TCP connection from
// 127.0.0.1; the lines it stores are executed as the message timer does.
#include "fuzzziel.h"

#include "display_program/befehle.h"
#include "displays/anzeigeempfang.h"
#include "display_program/befehlsserver.h"
#include "display_program/empfangspuffer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>

namespace {

struct TServer {
    TEmpfangspuffer puffer;
    TBefehlsserver server{puffer};
    TServer()
    {
        server.filterSetzen(TAbsenderFilter::Standard());   // as an empty [Tcp] Erlaubt of Start.inf
        FUZZ_PRUEFEN(server.starten(QHostAddress::LocalHost, 0));
    }
};

// Handles events until the condition holds, at most `ms`.
template <typename F>
bool warten(F bedingung, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

} // namespace

FUZZ_ZIEL(anzeige_server)
{
    static TServer *s = new TServer;   // one server for the run, as the display program has
    s->puffer.leeren();
    QTcpSocket v;
    v.connectToHost(QHostAddress::LocalHost, s->server.port());
    FUZZ_PRUEFEN(warten([&] { return v.state() == QAbstractSocket::ConnectedState; }, 2000));
    FUZZ_PRUEFEN(warten([&] { return s->server.verbindungen() == 1; }, 2000));
    v.write(reinterpret_cast<const char *>(daten), static_cast<qint64>(groesse));
    v.disconnectFromHost();
    // the server reads everything and closes its side (or closes first, for a line too long)
    FUZZ_PRUEFEN(warten([&] { return s->server.verbindungen() == 0; }, 5000));
    warten([&] { return v.state() == QAbstractSocket::UnconnectedState; }, 1000);

    TAnzeigeZustand zustand;
    TStilleAktionen aktionen;
    TBefehlsausfuehrung ausfuehrung(zustand, aktionen);
    QString zeile;
    int n = 0;
    while (s->puffer.lesen(zeile)) {
        FUZZ_PRUEFEN(zeile.size() <= TEmpfangspuffer::MaxZeichen);
        ausfuehrung.Ausfuehren(zeile);
        FUZZ_PRUEFEN(++n <= TEmpfangspuffer::Plaetze);
    }
    return 0;
}

FUZZ_SAAT(anzeige_server)
{
    SaatSchreiben(ordner, QStringLiteral("zeilen"), "20|Test\r\n1|1|Pokal|Heim|Gast|2|6|1\n2|1|1|Meier|Hans|123|45|6|1|0|1\r\n21|Ground\n");
    SaatSchreiben(ordner, QStringLiteral("ohne_ende"), "4|1|1|412|398|2,5|1,5|14");
    SaatSchreiben(ordner, QStringLiteral("leer"), "\n\n\r\n\r");
}
