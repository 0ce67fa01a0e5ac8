#pragma once
// A main window with the global database, every command and subsystem registered and the lane
// tools made: what a walk over every window the program opens needs.
#include "main_fixture.h"

#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "foundation/ui/fensterdispatch.h"
#include "support/db/tempdatenbank.h"

class AlleFensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        BefehleRegistrieren();
        UntersystemeVerbinden();
        StarthinweisAnlegen();   // with it the lane tools and the lane window's kind
    }
    void TearDown() override
    {
        DialogAusfuehrenSetzen(nullptr);
        FensterZustandZuruecksetzen();
        StarthinweisFreigeben();
        HauptfensterTest::TearDown();
        Datenbank = nullptr;
        m_dbs.reset();
    }
    // the child window kinds the main window opens
    static constexpr TFensterArt Arten[] = {faClubdaten, faWettkampfdaten, faSpieldaten, faTraining,
                                            faBahnen, faSpielbericht, faMannschaft, faMannschaftsbericht,
                                            faErgebnisse, faAdressen, faAufgaben, faBelegung};
    std::unique_ptr<TTempDatenbanken> m_dbs;
};
