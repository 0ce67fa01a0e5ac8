#pragma once
// The main window with a team game in slot 1 (form group "Liga", teams "Heimkegler" and
// "Gastkegler") and both team game windows registered; the windows open through the dispatch.
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielbericht.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "datenbank_fixture.h"
#include "platform/report/berichtdruck.h"
#include "printing/richtext.h"
#include "support/db/tempdatenbank.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

class Spielausgabemenue : public DatenbankHauptfensterTest {
protected:
    void SetUp() override
    {
        DatenbankHauptfensterTest::SetUp();
        m_word = Wordapp;
        SpieldatenRegistrieren(nullptr);
        SpielberichtRegistrieren(nullptr);
        AngemeldeterBenutzer.Angemeldet = true;
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        AktWettkNr = 1;
        w.Formulargruppe = QStringLiteral("Liga");
        w.Formularauswahl = QStringLiteral("Spielbericht");
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("Heimkegler");
        w.Mannschaften[2].Name = QStringLiteral("Gastkegler");
    }
    void TearDown() override
    {
        Richtext().Schliessen = TRichtext::TSchliessen::Keine;
        Richtext().close();
        Wordapp = m_word;
        LigawebVerwenden = false;
        DatenbankHauptfensterTest::TearDown();
    }
    // The window of the kind shown through the dispatch, active in the main window.
    TKindFensterBasis *fenster(TFensterArt art)
    {
        if (art == faSpieldaten)
            SpieldatenFensterZeigen(1);
        else
            SpielberichtFensterZeigen(1);
        return dynamic_cast<TKindFensterBasis *>(KindFenster(art));
    }
    // The item of the menu that a main-window button carries.
    QAction *eintrag(const char *knopf, const char *name)
    {
        QMenu *m = Main->Knoepfe.at(QString::fromLatin1(knopf))->menu();
        return m ? m->findChild<QAction *>(QString::fromLatin1(name)) : nullptr;
    }
    bool m_word = false;
    QTemporaryDir m_dir;
};
