#pragma once
// A fixture of the display configuration tests: fresh databases, the monitor and info display
// state reset, a temporary folder and settings file of their own, and the relay replaced by a
// recorder of the commands.
#include "displays/infoanzeige.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/db/tempdatenbank.h"

#include <QDir>
#include <QStringList>
#include <ostream>
#include <vector>

struct TGesendet {
    quint32 Ziel;
    QString Text;
    bool operator==(const TGesendet &) const = default;
};
inline void PrintTo(const TGesendet &g, std::ostream *os) { *os << g.Ziel << ":" << g.Text.toStdString(); }

class AnzeigeTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        Datenbank = &db();
        MonitorZustandZuruecksetzen();
        InfoanzeigeZustandZuruecksetzen();
        TempDir = dbs().Ordner() + QStringLiteral("/Temp");
        QDir().mkpath(TempDir);
        Einstellungsdatei = dbs().Ordner() + QStringLiteral("/Varnix.inf");
        AktWettkNr = 0;
        m_bahnen = BahnEinst.BahnenAnzahl;
        VarlinkUmleiten([this](quint32 z, const QString &t) { gesendet.push_back({z, t}); }, [] { return true; });
    }
    void TearDown() override
    {
        VarlinkUmleiten({}, {});
        BahnEinst.BahnenAnzahl = m_bahnen;
        AktWettkNr = 0;
        MonitorZustandZuruecksetzen();
        InfoanzeigeZustandZuruecksetzen();
        TempDir.clear();
        Einstellungsdatei.clear();
        Datenbank = nullptr;
        DatenbankTest::TearDown();
    }
    // A PC folder for monitor or display n (kind 2 or 1) in the address book.
    QString pc(int art, int n, bool anlegen = true)
    {
        const QString ordner = dbs().Ordner() + QStringLiteral("/pc%1_%2").arg(art).arg(n);
        if (anlegen)
            QDir().mkpath(ordner);
        Monitoradressen().EintragSpeichern(art, {n, ordner, QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
        return ordner;
    }
    // The commands as "target:text".
    QStringList gesendetText() const
    {
        QStringList l;
        for (const TGesendet &g : gesendet)
            l << QStringLiteral("%1:%2").arg(g.Ziel).arg(g.Text);
        return l;
    }
    std::vector<TGesendet> gesendet;
    int m_bahnen = 0;
};
