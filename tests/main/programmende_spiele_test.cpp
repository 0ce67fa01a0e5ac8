// "Programm beenden" with team games open: only a changed game is asked about, "Ja" saves that
// game from its own window, whichever window stands in front, and the end goes on.
#include "datenbank_fixture.h"

#include "app/main/endeverdrahtung.h"
#include "endezaehler.h"
#include "app/main/funktionstasten.h"
#include "app/main/loginfenster.h"
#include "comms/ende/programmende.h"
#include "engine/ports.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "support/scripted_dialogs.h"

#include <QListWidget>
#include <QSqlQuery>
#include <QTest>

namespace {

class ProgrammendeSpieleTest : public HauptfensterProgrammTest {
protected:
    void SetUp() override
    {
        HauptfensterProgrammTest::SetUp();
        m_login = std::make_unique<TLogin>(Main);
        Login = m_login.get();
        TEnginePorts p = EnginePorts();
        m_ansichtAlt = p.ansicht;
        p.ansicht = &HauptfensterAnsicht();
        EnginePortsSetzen(p);
    }
    void TearDown() override
    {
        ProgrammendeAblauf().TimerEnde.stop();
        TEnginePorts p = EnginePorts();
        p.ansicht = m_ansichtAlt;
        EnginePortsSetzen(p);
        Login = nullptr;
        m_login.reset();
        for (TFensterArt art : {faSpieldaten, faWettkampfdaten, faAdressen})
            delete dynamic_cast<TKindFensterBasis *>(KindFenster(art));
        HauptfensterProgrammTest::TearDown();
    }
    // A control-centre click on the slot's entry.
    static void anklicken(int slot)
    {
        for (int i = 0; i < Main->CatWettkampf->count(); ++i)
            if (Main->CatWettkampf->item(i)->data(Qt::UserRole).toInt() == slot)
                emit Main->CatWettkampf->itemClicked(Main->CatWettkampf->item(i));
    }
    int spiele(const QString &wo)
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM SPIEL WHERE ") + wo));
        return q.next() ? q.value(0).toInt() : -1;
    }

    TEndeZaehler m_ende;
    TPortErsatz<decltype(Programmende), IProgrammende> m_port{Programmende, &ProgrammendeKomm()};
    TPortErsatz<decltype(ProgrammendeHaken), IProgrammendeHaken> m_haken{ProgrammendeHaken, &m_ende};
    std::unique_ptr<TLogin> m_login;
    TAnsichtPort *m_ansichtAlt = nullptr;
};

class ProgrammendeVorneTest : public ProgrammendeSpieleTest, public ::testing::WithParamInterface<const char *> {};

// In front: the address window, or the window of an individual competition opened last.
TEST_P(ProgrammendeVorneTest, JaSpeichertDasGefragteSpielUndDasEndeGehtWeiter)
{
    // game 1 changed in its window, game 2 only opened and clicked in the control centre
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_NE(f, nullptr);
    QTest::keyClicks(f->ESpielnr, QStringLiteral("17"));
    const QString erstesGeaendert = AktWettk()->Bezeichnung, kurzname = AktWettk()->Kurzname;
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    ASSERT_EQ(AktWettkNr, 2);
    anklicken(1);
    anklicken(2);
    ASSERT_EQ(AktWettkNr, 2);
    EXPECT_EQ(WettkDaten(2).Geaendert, 0);
    // another window in front
    const bool wettkampf = QString::fromLatin1(GetParam()) == QLatin1String("Wettkampf");
    if (wettkampf) {
        Main->Ausfuehren(QString::fromLatin1(Befehl::MWettkNeu));
        ASSERT_EQ(AktivesFenster, faWettkampfdaten);
    } else {
        AdressenFensterZeigen(1);
        ASSERT_EQ(AktivesFenster, faAdressen);
    }

    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa).antworten(mrJa).antworten(mrJa);
    Main->Ausfuehren(QString::fromLatin1(Befehl::MProgrammEnde));

    QStringList fragen;
    for (const DialogAnfrage &a : dialoge.anfragen())
        fragen << a.zeile1;
    EXPECT_EQ(fragen.filter(QStringLiteral("speichern ?")), QStringList{QStringLiteral("Wettkampf ") + erstesGeaendert + QStringLiteral(" speichern ?")})
        << fragen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(spiele(QStringLiteral("KURZNAME = '%1'").arg(kurzname)), 1);
    EXPECT_EQ(spiele(QStringLiteral("1 = 1")), 1);
    EXPECT_EQ(OffeneSlots(), 0);
    EXPECT_FALSE(AngemeldeterBenutzer.Angemeldet);
    // the end goes on: it waits for the lane bus or has ended
    EXPECT_TRUE(ProgrammendeAblauf().Laeuft() || m_ende.beendet == 1);
}

INSTANTIATE_TEST_SUITE_P(Vorne, ProgrammendeVorneTest, ::testing::Values("Adressen", "Wettkampf"));

} // namespace
