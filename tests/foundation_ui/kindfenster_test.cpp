// The child-window base against a frame: a window destroyed while its pages sit in the frame's
// child-window area takes them along and leaves the dispatch on none of them.
#include "foundation/state.h"
#include "foundation/ui/kindfenster.h"
#include "kindrahmen.h"

#include <QPointer>
#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

class TKind : public TKindFensterBasis {
public:
    TKind() : TKindFensterBasis(faAdressen)
    {
        KindFensterAnmelden(faAdressen, this);
        Seite1 = SeiteHinzufuegen(QStringLiteral("Adressen - Anschrift"), QStringLiteral("Adressen"),
                                  QStringLiteral("Anschrift"), 32);
    }
    ~TKind() override { KindFensterAbmelden(faAdressen); }
    QScrollArea *Seite1;
};

class Kindfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        FensterZustandZuruecksetzen();
        KindRahmenSetzen(&rahmen);
    }
    void TearDown() override
    {
        KindRahmenSetzen(nullptr);
        FensterZustandZuruecksetzen();
    }
    TTestRahmen rahmen;
};

TEST_F(Kindfenster, ZerstoertWaehrendAktivNimmtSeineSeitenMit)
{
    auto *k = new TKind;
    k->NachVorne();
    k->AnsichtZeigen(1);
    QPointer<QWidget> container = k->PScroll();
    QPointer<QScrollArea> seite = k->Seite1;
    ASSERT_EQ(container->parentWidget(), &rahmen.Bereich);
    ASSERT_EQ(Arbeitsseite, k->Seite1);
    ASSERT_EQ(AktuellesFenster, static_cast<TKindFenster *>(k));

    delete k;
    EXPECT_TRUE(container.isNull());
    EXPECT_TRUE(seite.isNull());
    EXPECT_TRUE(rahmen.Bereich.findChildren<QScrollArea *>().isEmpty());
    EXPECT_EQ(Arbeitsseite, nullptr);
    EXPECT_EQ(AktuellesFenster, nullptr);

    // The next window takes the area without tripping over the old one.
    TKind neu;
    neu.NachVorne();
    neu.AnsichtZeigen(1);
    EXPECT_EQ(neu.PScroll()->parentWidget(), &rahmen.Bereich);
    EXPECT_EQ(Arbeitsseite, neu.Seite1);
}

TEST_F(Kindfenster, GeschlossenesFensterRaeumtWieBisher)
{
    auto *k = new TKind;
    k->NachVorne();
    k->AnsichtZeigen(1);
    QPointer<QWidget> container = k->PScroll();
    QPointer<TKind> fenster = k;
    ASSERT_TRUE(k->Schliessen());
    EXPECT_EQ(container->parentWidget(), k);   // back home until the window goes
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_TRUE(container.isNull());
    EXPECT_EQ(Arbeitsseite, nullptr);
}

} // namespace
