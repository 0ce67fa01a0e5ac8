/*
 * Base fixture that puts recorders in place of the relay and of the environment calls of the
 * display code, so tests can check what would have been sent or started. SetUp first resets the
 * global state, then opens a temporary database and installs the recorders. TearDown undoes this,
 * because the globals outlive the fixture object that the recorders point to.
 */
#pragma once
// The feeds of the monitors and info displays with a fresh global database for the address
// book, the relay replaced by a recorder, and display PC folders in a temporary folder.
#include "displays/infoanzeige.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "lanes/bus/timermodul.h"

#include <QDir>
#include <QTemporaryDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

class AnzeigeFeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZustandZuruecksetzen();
        MonitorZustandZuruecksetzen();
        InfoanzeigeZustandZuruecksetzen();
        // Lanes count from 1. Each needs its own number back after the reset.
        for (int n = 1; n <= BahnenMax; ++n) {
            Bahnen[n] = TBahnZustand{};
            Bahnen[n].Bahn = static_cast<std::uint8_t>(n);
        }
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        VarlinkUmleiten([this](quint32 ziel, const QString &text) { Gesendet.emplace_back(ziel, text); },
                        [this] { return RelaisLaeuft; });
        // The previous environment is kept, since TearDown has to put it back.
        m_umgebung = AnzeigeUmgebung();
        AnzeigeUmgebung() = TAnzeigeUmgebung{
            [this](const QString &p) { Gestartet << p; return true; },
            [this](bool s) { Hinweis = s; },
            [](int, int) {},
            [this](int) { ++Wartetimer; }};
    }
    void TearDown() override
    {
        AnzeigeUmgebung() = m_umgebung;
        VarlinkUmleiten({}, {});
        // The global pointer is cleared before the database it points to is destroyed.
        Datenbank = nullptr;
        m_dbs.reset();
        MonitorZustandZuruecksetzen();
        InfoanzeigeZustandZuruecksetzen();
        ZustandZuruecksetzen();
        BahnEinst = TBahnEinstellungen{};
        MonitorStartAuftraege = 0;
    }

    // A display PC with an address; with `ordnerDa` its folder exists.
    QString Eintrag(int art, int n, bool ordnerDa = true)
    {
        const QString ordner = m_dbs->Ordner() + QStringLiteral("/pc%1_%2").arg(art).arg(n);
        if (ordnerDa)
            QDir().mkpath(ordner);
        Monitoradressen().EintragSpeichern(art, {n, ordner, QStringLiteral("127.0.0.1"), QStringLiteral("8888")});
        return ordner;
    }
    // An open team game in the slot; its players 1-20 with numbers, home 1-10.
    TWettkDef &Slot(int nr, TWettkArt art = TWettkArt::Mannschaftsspiel)
    {
        WettkBelegt[nr] = 1;
        TWettkDef &w = WettkDaten(nr);
        w.Art = art;
        w.MannschaftAnzahl = 2;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        for (int i = 1; i <= 20; ++i) {
            w.Spielerliste[i] = i;
            w.Spieler[i].Nummer = i;
            w.Spieler[i].Heimspieler = i <= 10;
            w.Spieler[i].Mannschaft = i <= 10 ? 1 : 2;
        }
        return w;
    }
    // The texts sent to one target, in sending order.
    std::vector<QString> An(quint32 ziel) const
    {
        std::vector<QString> l;
        for (const auto &[z, t] : Gesendet)
            if (z == ziel)
                l.push_back(t);
        return l;
    }
    // Counts by prefix, so commands with varying parameters can be counted together.
    int Anzahl(quint32 ziel, const QString &anfang) const
    {
        int n = 0;
        for (const QString &t : An(ziel))
            n += t.startsWith(anfang) ? 1 : 0;
        return n;
    }

    std::vector<std::pair<quint32, QString>> Gesendet;
    // Read afresh at each query, so a test can stop the relay halfway through.
    bool RelaisLaeuft = true;
    QStringList Gestartet;
    bool Hinweis = false;
    int Wartetimer = 0;
    ScriptedDialogs Dialoge;
    QTemporaryDir m_ordner;

private:
    std::unique_ptr<TTempDatenbanken> m_dbs;
    TAnzeigeUmgebung m_umgebung;
};
