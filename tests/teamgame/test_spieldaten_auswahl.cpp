// The choices of the game data page: pick lists filled and chosen through the pick-list window,
// lane ranges choosing the rotation plan, the chip-card entry and the list rows dropped on the
// short name.
#include "competitions/teamgame/spielallgemein.h"
#include "support/competitions/datenliste_ersatz.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "data/settings/einstellungen.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <gtest/gtest.h>
#include <map>

namespace {

// Keeps the pick lists in memory, keyed by their kind. Asking for an unknown kind creates an empty
// list instead of failing.
class TFesteWerte : public TWerteQuelle {
public:
    std::map<QString, QStringList> Listen;
    bool TabelleVorhanden() override { return true; }
    QStringList Werte(const QString &art) override { return Listen[art]; }
    void Hinzufuegen(const QString &art, const QString &wert) override { Listen[art] << wert; }
    // Replaces the whole list of that kind, whereas Hinzufuegen appends one value.
    void Speichern(const QString &art, const QStringList &werte) override { Listen[art] = werte; }
};

class SpieldatenAuswahlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen(WettkDaten(1));
        w().Art = TWettkArt::Mannschaftsspiel;
        // Both list places point to the team of the same number, so team 2 is the guest in the
        // tests below.
        for (int team : {1, 2})
            w().Mannschaftsliste[team] = team;
        AktWettkNr = 1;
        quelle.Listen[QStringLiteral("Gruppe")] = {"Herren", "B-Jugend"};
        quelle.Listen[QStringLiteral("Mannschaft")] = {"KSC", "SV Gast"};
        quelle.Listen[QStringLiteral("Probe")] = {"5 Wurf"};
        fenster.Quelle = &quelle;
        // The global points at a member of this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        Werte = &fenster;
    }
    void TearDown() override
    {
        Werte = nullptr;
        ModalAusfuehrenSetzen(nullptr);
        AktWettkNr = 0;
        Zuruecksetzen(WettkDaten(1));
    }
    static TWettkDef &w() { return WettkDaten(1); }
    // The pick-list window answers by taking its value `n` (0-based).
    void waehlen(int n)
    {
        // n is copied, since the callback runs later, when the page opens the window. It stays
        // installed until replaced and answers every opening the same way.
        ModalAusfuehrenSetzen([n](QDialog *d) {
            auto *werte = dynamic_cast<TWerte *>(d);
            EXPECT_NE(werte, nullptr);
            // EXPECT_NE does not stop the callback, so this return prevents the use of a null
            // pointer.
            if (!werte)
                return 0;
            // isVisibleTo asks whether the button would show if the window did; the window itself
            // need not be on screen.
            EXPECT_TRUE(werte->BtnUebernehmen->isVisibleTo(werte));
            werte->TreeAuswahl->setCurrentItem(werte->Wurzel->child(n));
            werte->BtnUebernehmenClick();
            return 1;
        });
    }
    // Declared before fenster and therefore destroyed after it, so the window's pointer to its
    // source stays valid throughout.
    TFesteWerte quelle;
    TWerte fenster;
};

TEST_F(SpieldatenAuswahlTest, AuswahllistenFuellenUndWaehlen)
{
    TSpieldaten f(nullptr);
    ASSERT_EQ(f.CGruppe->count(), 2);
    EXPECT_EQ(f.CGruppe->itemText(1), "B-Jugend");
    EXPECT_EQ(f.CProbe->itemText(0), "5 Wurf");
    waehlen(1);
    // The click opens the pick-list window, where the callback takes child 1, "B-Jugend". The
    // choice must reach the record and mark it as changed.
    f.EGruppe->click();
    EXPECT_EQ(fenster.Art, "Gruppe");
    EXPECT_EQ(w().Gruppe, "B-Jugend");
    EXPECT_EQ(w().Geaendert, 1);
    // The guest's list is the team list; the choice names the guest team.
    waehlen(1);
    f.EGastListe->click();
    EXPECT_EQ(fenster.Art, "Mannschaft");
    EXPECT_EQ(SpielMannschaft(w(), 2).Name, "SV Gast");
    EXPECT_EQ(f.EGastMannschBez->text(), "SV Gast");
}

TEST_F(SpieldatenAuswahlTest, BahnbereichWaehltDenBahnwechselplan)
{
    w().Saetze = 1;
    TSpieldaten f(nullptr);
    f.CSpieler->setCurrentIndex(0);
    // The ranges are added by hand, so index 1 is "Bahn 3 und 4", from which first lane 3 and last
    // lane 4 are expected.
    f.CBahnen->addItems({"Bahn 1 bis 4", "Bahn 3 und 4"});
    f.CBahnen->setCurrentIndex(1);
    EXPECT_EQ(w().Bahnen, "Bahn 3 und 4");
    EXPECT_EQ(w().ErsteBahnPlan, 3);
    EXPECT_EQ(w().LetzteBahnPlan, 4);
    EXPECT_EQ(w().ErsteBahn, 3);   // the block the rotation plan is chosen for
    EXPECT_EQ(w().LetzteBahn, 4);
    const int plan = w().Bahnwechselplan;
    EXPECT_NE(plan, 0);
    // "Bahn 1 bis 4" also ends at lane 4, so only the first lane, going from 3 to 1, shows that
    // the block has changed.
    f.CBahnen->setCurrentIndex(0);
    EXPECT_EQ(w().LetzteBahn, 4);
    EXPECT_EQ(w().ErsteBahn, 1);
}

TEST_F(SpieldatenAuswahlTest, SpielerkarteNurMitKartenleser)
{
    TSpieldaten f(nullptr);
    for (int leser : {0, 1}) {
        Chipkarte = leser;
        f.StatusAktualisieren();
        EXPECT_EQ(f.MSpielerkarte->isEnabled(), leser > 0);
    }
    // Chipkarte is global and not reset by TearDown, so the test puts it back to 0 itself.
    Chipkarte = 0;
}

TEST_F(SpieldatenAuswahlTest, ZeileAusDerListeAufDenKurznamen)
{
    TSpieldaten f(nullptr);
    int uebernommen = 0;
    TDatenlisteErsatz liste;
    // Counts how often a drop really asks the list for its row, so that a refused drop can be told
    // from an accepted one.
    liste.tabelle = [&] {
        ++uebernommen;
        return QString();
    };
    liste.gewaehlt = [] { return QSqlRecord(); };
    // Sends the enter event and then the drop straight to the target, and reports true only if
    // both were accepted.
    auto ablegen = [&](QWidget *ziel, const char *format) {
        QMimeData daten;
        daten.setData(QString::fromLatin1(format), "0");
        QDragEnterEvent betreten(QPoint(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &betreten);
        QDropEvent e(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &e);
        return betreten.isAccepted() && e.isAccepted();
    };
    // Foreign data must be refused and must not touch the list: the counter stays at 0 and reaches
    // 1 only with the list's own format.
    EXPECT_FALSE(ablegen(f.EKurzname, "text/plain"));
    EXPECT_EQ(uebernommen, 0);
    EXPECT_TRUE(ablegen(f.EKurzname, DatenlisteMime));
    EXPECT_EQ(uebernommen, 1);
    // A row dropped on the guest's team name field makes the guest the current team.
    EXPECT_TRUE(ablegen(f.EGastMannschBez, DatenlisteMime));
    EXPECT_EQ(f.AktMannschaft(), 2);
}

} // namespace
