#pragma once
#include "main_fixture.h"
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
