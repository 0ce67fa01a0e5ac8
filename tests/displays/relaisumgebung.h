#pragma once
// The relay between the main program and the display PCs for the tests across processes: the
// relay's queue as a helper process on a link name of its own, Varlink.inf written from the
// address book, and a TCP listener standing in for a monitor PC, all on 127.0.0.1.
#include "displays/monitoradresse.h"
#include "displays/varlink.h"
#include "foundation/cp1252.h"
#include "foundation/inifile.h"
#include "platform/link/varlinkrahmen.h"
#include "support/warten.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

class TMonitorPc {
public:
    TMonitorPc()
    {
        server.listen(QHostAddress(QStringLiteral("127.0.0.1")), 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket *s = server.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { daten += s->readAll(); });
        });
    }
    QStringList zeilen() const
    {
        QStringList l = cp1252::decode(daten).split(QStringLiteral("\r\n"));
        l.removeLast();   // after the last CR LF
        return l;
    }
    QString port() const { return QString::number(server.serverPort()); }
    QTcpServer server;
    QByteArray daten;
};

class TRelaisProzess {
public:
    // Writes Varlink.inf in `ordner` from the address book (lanes 1..bahnen) and starts the relay.
    bool starten(const QString &ordner, int bahnen)
    {
        QDir().mkpath(ordner);
        {
            IniFile ini;
            ini.writeInt(QStringLiteral("Optionen"), QStringLiteral("Sendetimer"), 1);
            if (!ini.saveAs(ordner + QStringLiteral("/Varlink.inf")))
                return false;
        }
        if (!Monitoradressen().VarlinkInfSchreiben(ordner + QStringLiteral("/Varlink.inf"), bahnen))
            return false;
        const QString name = QStringLiteral("VarlinkAnzeigeTest-%1").arg(QCoreApplication::applicationPid());
        Varlink::ServernameSetzen(name);
        m_prozess.start(QStringLiteral(RELAIS_HELFER),
                        {name, ordner, QString::number(QCoreApplication::applicationPid())});
        return m_prozess.waitForStarted(5000) && WartenBis([] { return VarlinkVorhanden(); }, 8000);
    }
    ~TRelaisProzess()
    {
        VarlinkUmleiten({}, {});
        if (m_prozess.state() != QProcess::NotRunning) {
            VarlinkAuftragSenden(nullptr, VarlinkRelay, QStringLiteral("Ende"));
            if (!m_prozess.waitForFinished(5000))
                m_prozess.kill();
        }
        Varlink::ServernameSetzen(QString());
    }

private:
    QProcess m_prozess;
};
