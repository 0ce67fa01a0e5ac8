#pragma once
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
