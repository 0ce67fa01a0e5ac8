#pragma once
// The large display tests' fixtures: the main window with "GrossAnzeige" on, the defaults and
// the settings file of the test's own, and with a club database.
#include "displays/anzeigetafel.h"
#include "displays/grossanzeige.h"
#include "displays/grossanzfenster.h"
#include "data/settings/einstellungen.h"
#include "foundation/ui/uiumgebung.h"
#include "main/main_fixture.h"
#include "support/db/tempdatenbank.h"

#include <QTemporaryDir>
#include <memory>

class GrossanzFensterTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_gross = GrossAnzeige;
        GrossAnzeige = true;
        m_vorgabe = Grossanzeigevorgabe;
        Einstellungsdatei = m_dir.filePath(QStringLiteral("Varnix.inf"));
        GrossanzeigeBelegung = {};
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        GrossanzeigeFreigeben();
        GrossanzeigeLauf().AlleSchliessen();
        GrossanzeigeBelegung = {};
        Grossanzeigevorgabe = m_vorgabe;
        Einstellungsdatei.clear();
        GrossAnzeige = m_gross;
        Datenbank = nullptr;
        HauptfensterTest::TearDown();
    }
    // A team game bound to the board of screen index 1 and the prepared window.
    void tafelGebunden(TAnzeige *&t, TGrossanz *&g)
    {
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        w.Grossanzeige.Art = 2;
        AktWettkNr = 1;
        GrossanzeigeLauf().Schaltung.Einschalten(1);
        t = GrossanzeigeLauf().Tafeln.Tafel(1);
        ASSERT_TRUE(t);
        GrossanzeigeErstellen(Main);
        g = AnzeigeFenster<TGrossanz>();
        g->Vorbereiten();
    }
    QTemporaryDir m_dir;
    TAnzeigeDef m_vorgabe;
    bool m_gross = false;
};

class GrossanzDbTest : public GrossanzFensterTest {
protected:
    void SetUp() override
    {
        GrossanzFensterTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
    }
    void TearDown() override
    {
        GrossanzFensterTest::TearDown();
        m_dbs.reset();
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
};
