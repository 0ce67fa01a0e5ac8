#pragma once
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "platform/report/berichtdruck.h"
#include "support/db/tempdatenbank.h"

#include <memory>

// A main window over temporary databases that are the program's while the test runs.
class HauptfensterDatenbankTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_altDatenbank = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
    }
    void TearDown() override
    {
        HauptfensterTest::TearDown();
        Datenbank = m_altDatenbank;
        m_dbs.reset();
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;

private:
    TDatenbank *m_altDatenbank = nullptr;
};

// The same with the start-up's commands and subsystems, the administrator logged in and the
// presets a new game needs (throws, practice, up to 100 players).
class HauptfensterProgrammTest : public HauptfensterDatenbankTest {
protected:
    void SetUp() override
    {
        HauptfensterDatenbankTest::SetUp();
        m_wurf = VorwWurf;
        m_probe = VorwProbe;
        m_spielerMax = SpielerMax;
        VorwWurf = QStringLiteral("100 Wurf");
        VorwProbe = QStringLiteral("5 Wurf");
        SpielerMax = 100;
        BefehleRegistrieren();
        UntersystemeVerbinden();
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
        Main->HauptfensterAktualisieren();
    }
    void TearDown() override
    {
        VorwWurf = m_wurf;
        VorwProbe = m_probe;
        SpielerMax = m_spielerMax;
        HauptfensterDatenbankTest::TearDown();
    }

private:
    QString m_wurf, m_probe;
    int m_spielerMax = 0;
};

// Temporary databases first, then a main window over them; the databases are the program's
// while the test runs. A derived test's own clean-up runs before TearDown(), which puts back
// the database, the form folder, the print output and the modal hook, and fails the test on a
// command called without a registration.
class DatenbankHauptfensterTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        FehlendeBefehle().clear();
        ProgrammzustandZuruecksetzen();
        m_main = std::make_unique<TMain>();
        Main = m_main.get();
        Main->ProgrammCreate();
        m_formulare = FormularDir;
        m_datenbank = Datenbank;
        Datenbank = &db();
    }
    void TearDown() override
    {
        Datenbank = m_datenbank;
        FormularDir = m_formulare;
        BerichtAusgabeSetzen(nullptr);
        ModalAusfuehrenSetzen(nullptr);
        // windows closed during the test go now, while their frame and databases are there
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // the list's data set belongs to this test's database
        DatenlisteLoesen();
        m_main.reset();
        Main = nullptr;
        ProgrammzustandZuruecksetzen();
        EXPECT_TRUE(FehlendeBefehle().isEmpty()) << FehlendeBefehle().join(QStringLiteral(", ")).toStdString();
        DatenbankTest::TearDown();
    }
    std::unique_ptr<TMain> m_main;

private:
    TDatenbank *m_datenbank = nullptr;
    QString m_formulare;
};
