#pragma once
// A relay in the test process: its settings in a temporary folder, its link server under a
// name of its own, and TCP listeners on 127.0.0.1 that collect what the relay writes.
#include "foundation/inifile.h"
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinkserver.h"
#include "relay/varlinkkern.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Handles events until the condition holds or the time is up.
inline bool WartenBis(const std::function<bool()> &bedingung, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Handles events for a while (to see that nothing more comes).
inline void Ruhe(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Collects the bytes of every connection made to it.
class TestEmpfaenger {
public:
    TestEmpfaenger()
    {
        server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *s = server.nextPendingConnection()) {
                ++verbindungen;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { daten += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }
    quint16 port() const { return server.serverPort(); }
    bool wartenAuf(const QByteArray &erwartet, int ms = 5000)
    {
        return WartenBis([&] { return daten.size() >= erwartet.size(); }, ms) && daten == erwartet;
    }

    QTcpServer server;
    QByteArray daten;
    int verbindungen = 0;
};

// A port on which nothing listens.
inline quint16 FreierPort()
{
    QTcpServer s;
    s.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
    const quint16 p = s.serverPort();
    s.close();
    return p;
}

inline QString EindeutigerLinkname()
{
    static int n = 0;
    return QStringLiteral("VarlinkTest-%1-%2").arg(QCoreApplication::applicationPid()).arg(++n);
}

class RelayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        Varlink::ServernameSetzen(EindeutigerLinkname());
        schreiben(QStringLiteral("Optionen"), QStringLiteral("Sendetimer"), QStringLiteral("0"));
    }
    void TearDown() override
    {
        kern.reset();
        server.reset();
        Varlink::ServernameSetzen(QString());
    }

    QString infPfad() const { return ordner.filePath(QStringLiteral("Varlink.inf")); }
    void schreiben(const QString &sektion, const QString &schluessel, const QString &wert)
    {
        IniFile ini(infPfad());
        ini.writeString(sektion, schluessel, wert);
        ASSERT_TRUE(ini.save());
    }
    // Target at position 0..19 (monitor n = n - 1, display n = 15 + n).
    void zielSchreiben(int position, const QString &adresse, int port, const QString &verzeichnis = QString())
    {
        TZielverbindung v;
        v.Adresse = adresse;
        v.Port = port;
        v.Verzeichnis = verzeichnis;
        ASSERT_TRUE(ZielSchreiben(infPfad(), position, v));
    }
    // Starts the relay: settings loaded, link server listening.
    void starten(const QString &eigeneAdresse = QStringLiteral("192.168.7.5"))
    {
        kern = std::make_unique<TVarlinkKern>(ordner.path(), eigeneAdresse);
        kern->EinstellungenLaden();
        server = std::make_unique<TVarlinkServer>();
        RelayVerdrahten(*server, *kern);
        ASSERT_TRUE(server->starten(Varlink::Servername()));
        QObject::connect(kern.get(), &TVarlinkKern::beenden, kern.get(), [this] { ++beendet; });
    }
    void protokollAn()
    {
        kern->protokoll().modusSetzen();
        kern->protokoll().aufzeichnen(true);
    }
    // A command straight into the queue, as the link delivers it.
    void auftrag(quint32 ziel, const QByteArray &text)
    {
        kern->AuftragEinreihen(ziel, text + QByteArray(1, '\0'), static_cast<quint32>(text.size() + 1));
    }
    bool leergelaufen(int ms = 5000)
    {
        return WartenBis([&] { return kern->warteschlange().leer() && kern->besetzt() == 0; }, ms);
    }

    QTemporaryDir ordner;
    std::unique_ptr<TVarlinkKern> kern;
    std::unique_ptr<TVarlinkServer> server;
    int beendet = 0;
};
