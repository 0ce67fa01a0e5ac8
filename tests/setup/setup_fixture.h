#pragma once
// A fresh program state, an empty database folder D and a settings file in a separate folder
// for each test; a helper that asks the Firebird console tool isql-fb; a recording relay port.
#include "app/ports.h"
#include "app/setup/assistentlogik.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "data/settings/register.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The wizard's folder page: the four working folders below `ordner`.
inline void ArbeitsordnerSetzen(TAssistentEingaben &e, const QTemporaryDir &ordner)
{
    e.DatenDir = ordner.filePath(QStringLiteral("Daten"));
    e.ExportDir = ordner.filePath(QStringLiteral("Export"));
    e.TempDir = ordner.filePath(QStringLiteral("Temp"));
    e.FormularDir = ordner.filePath(QStringLiteral("Formulare"));
}

// The relay ports of the lane switching that the calendar options set up.
class TRelaisports : public TBahnschaltungFehlt {
public:
    QList<int> ports;
    void SchnittstelleEinstellen(int port) override { ports << port; }
};

class SetupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_daten.isValid());
        ZustandZuruecksetzen();
        RegisterVorgabenSetzen();
        Einstellungsdatei = m_daten.filePath(QStringLiteral("Varnix.inf"));
        m_dbs = std::make_unique<TTempDatenbanken>(false);
        DatenbankPasswort = m_dbs->Einstellungen().Kennwort;
    }
    void TearDown() override
    {
        m_dbs.reset();
        ZustandZuruecksetzen();
    }
    TDatenbank &db() { return m_dbs->Db(); }
    QString D() const { return m_dbs->Ordner(); }

    // Path of isql-fb, empty when the tool is not installed.
    static QString isqlPfad()
    {
        QString p = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
        if (p.isEmpty())
            p = QStandardPaths::findExecutable(QStringLiteral("isql-fb"),
                                               {QStringLiteral("/usr/lib/firebird/3.0/bin"), QStringLiteral("/opt/firebird/bin")});
        return p;
    }
    // Output of one SELECT through isql-fb (no headers), trimmed.
    static QString isql(const QString &datenbank, const QString &select)
    {
        QProcess p;
        p.start(isqlPfad(), {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"), datenbank});
        if (!p.waitForStarted())
            return QStringLiteral("<isql startet nicht>");
        p.write(("SET HEADING OFF;\n" + select + ";\nQUIT;\n").toUtf8());
        p.closeWriteChannel();
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    QTemporaryDir m_daten;
    std::unique_ptr<TTempDatenbanken> m_dbs;
};
