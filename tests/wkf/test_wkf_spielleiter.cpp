/*
 * Checks that reading a stored team game or individual competition looks up its director by the
 * number in the file. The file lines of both kinds are built first, then read into fresh slots
 * while a scripted lookup stands in for the global one. One pass lets the lookup succeed and
 * replace the name, the next makes it throw and expects the reader to carry on. Slots and ports
 * are global state, so the fixture sets them up and resets them around each test.
 */
#include "engine/files/wettkampfdatei.h"
#include "engine/slots/wettkampf.h"
#include "foundation/state.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"
#include "wkf_hilfe.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class WkfSpielleiter : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    void SetUp() override { SlotUmgebungSetzen(ports); }
    // A freshly opened slot of the kind, as the loader fills it.
    static TWettkDef &neu(bool spiel)
    {
        EXPECT_TRUE(spiel ? MannschaftsspielNeu() : EinzelwettbewerbNeu());
        WettkampfVorgaben();
        return *AktWettk();
    }
    void TearDown() override
    {
        ZustandZuruecksetzen();
    }
};

TEST_F(WkfSpielleiter, DirektorNummerWirdNachgeschlagen)
{
    ASSERT_TRUE(MannschaftsspielNeu());
    TWettkDef &w = *AktWettk();
    w.Spielleiter.Kurzname = QStringLiteral("7");
    // The name in the file differs from the one the lookup supplies, so a reader that skipped the
    // lookup would be noticed.
    w.Spielleiter.Name = QStringLiteral("Alt");
    const QStringList spiel = wkf::MannschaftsspielZeilen(w);
    ASSERT_TRUE(EinzelwettbewerbNeu());
    AktWettk()->Spielleiter.Kurzname = QStringLiteral("8");
    const QStringList wettkampf = wkf::EinzelwettbewerbZeilen(*AktWettk());

    struct Fall {
        const QStringList *zeilen;
        bool spiel;
        const char *nummer;
    };
    // The cases point at the line lists above, which must outlive the loop.
    const Fall faelle[] = {{&spiel, true, "7"}, {&wettkampf, false, "8"}};
    // The lookup through a function; `werfen` makes it fail.
    struct TSuche : wkf::ISpielleiterSuche {
        QStringList gesucht;
        bool werfen = false;
        QString Suchen(const QString &n, TWettkDef &z) override
        {
            if (werfen)
                throw std::runtime_error("weg");
            gesucht << n;
            z.Spielleiter.Name = QStringLiteral("Ina Leit");
            return z.Spielleiter.Name;
        }
    };
    for (const Fall &f : faelle) {
        TSuche suche;
        // Declared after suche, so it is destroyed first and the global lookup is not left bound
        // to a dead object by the order of destruction.
        TPortErsatz<decltype(wkf::SpielleiterSuche), wkf::ISpielleiterSuche> ersatz(wkf::SpielleiterSuche, &suche);
        const QStringList &gesucht = suche.gesucht;
        TWettkDef &n = neu(f.spiel);
        if (f.spiel)
            wkf::MannschaftsspielLesen(n, *f.zeilen, {});
        else
            wkf::EinzelwettbewerbLesen(n, *f.zeilen, {});
        // Exactly one lookup per read, made with the number from the file.
        EXPECT_EQ(gesucht, QStringList{QString::fromLatin1(f.nummer)});
        EXPECT_EQ(n.Spielleiter.Name, QStringLiteral("Ina Leit"));
        EXPECT_EQ(n.Spielleiter.Kurzname, QString::fromLatin1(f.nummer));

        // A failing lookup keeps what the file gave.
        suche.werfen = true;
        // A second fresh slot is needed, because the first already holds the number that is
        // checked below.
        TWettkDef &m = neu(f.spiel);
        EXPECT_NO_THROW(f.spiel ? wkf::MannschaftsspielLesen(m, *f.zeilen, {}) : wkf::EinzelwettbewerbLesen(m, *f.zeilen, {}));
        EXPECT_EQ(m.Spielleiter.Kurzname, QString::fromLatin1(f.nummer));
    }
}

} // namespace
