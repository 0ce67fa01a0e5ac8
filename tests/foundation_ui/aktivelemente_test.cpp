#include "foundation/ui/aktivelemente.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

TEST(AktiveElemente, ZustandsregelAlsTabelle)
{
    struct Fall {
        bool frei, sichtbar, schalter, gedrueckt, maus;
        int zustand;
    } faelle[] = {
        {false, true, true, true, true, azDisabled},    // disabled wins over everything
        {true, true, true, false, false, azNormal},
        {true, true, true, false, true, azSelected},    // hovering
        {true, true, true, true, true, azActive},       // pressed with the mouse over it
        {true, true, true, true, false, azSelected},    // pressed, mouse outside
        {true, false, true, true, true, azNormal},      // invisible
        {true, true, false, true, true, azNormal},      // hover and press switched off
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(AktivZustandBerechnen(f.frei, f.sichtbar, f.schalter, f.gedrueckt, f.maus), f.zustand)
            << f.frei << f.sichtbar << f.schalter << f.gedrueckt << f.maus;
}

TEST(AktiveElemente, DeskriptorVarianteErzwingenZuweisen)
{
    TNewRunTimeColorDesc d;
    int meldungen = 0;
    d.OnChangeSetzen([&] { ++meldungen; });
    d.Alle(1, 2, 3, 4);
    d.ZustandSetzen(azActive);
    EXPECT_EQ(d.Aktuell(), 3);
    d.NormalErzwingenSetzen(true);
    EXPECT_EQ(d.Aktuell(), 1);
    const int vorher = meldungen;
    d.SetSelected(2);   // the same value: no change signalled
    EXPECT_EQ(meldungen, vorher);
    d.SetSelected(9);
    EXPECT_EQ(meldungen, vorher + 1);

    TNewRunTimeColorDesc kopie;
    kopie = d;
    EXPECT_EQ(kopie.Selected(), 9);
    kopie.SetDisabled(7);   // the handler came along
    EXPECT_EQ(meldungen, vorher + 2);

    // variants of objects get the handler of their owner
    TNewRunTimeTextDecorDesc t;
    int textMeldungen = 0;
    t.OnChangeSetzen([&] { ++textMeldungen; });
    t.Active().SetColor(0x0000FF);
    t.Active().SetStyle(fsUnterstrichen);
    EXPECT_EQ(textMeldungen, 2);
    t.ZustandSetzen(azActive);
    EXPECT_EQ(t.Aktuell().Color(), 0x0000FF);
    EXPECT_EQ(t.Aktuell().Style(), fsUnterstrichen);
}

TEST(AktiveElemente, KnopfFolgtMausUndFreigabe)
{
    QWidget fenster;
    fenster.resize(300, 100);
    auto *b = new TCustomActiveButton(&fenster);
    b->Caption = QStringLiteral("Start");
    EXPECT_EQ(b->size(), QSize(120, 28));
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    int rein = 0;
    b->OnMouseEnter = [&] { ++rein; };

    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), b->mapToGlobal(QPointF(10, 10)));
    QApplication::sendEvent(b, &enter);
    EXPECT_EQ(rein, 1);
    EXPECT_EQ(b->Zustand(), azSelected);
    EXPECT_EQ(b->cursor().shape(), Qt::PointingHandCursor);
    QTest::mousePress(b, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(b->Zustand(), azActive);
    QTest::mouseMove(b, QPoint(200, 10));   // dragged outside while pressed
    EXPECT_EQ(b->Zustand(), azSelected);
    QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(200, 10));
    EXPECT_EQ(b->Zustand(), azNormal);
    EXPECT_EQ(b->cursor().shape(), Qt::ArrowCursor);

    b->setEnabled(false);
    EXPECT_EQ(b->Zustand(), azDisabled);
    // painted in the disabled colour (0xBFE1E6 is stored blue-green-red)
    const QImage bild = b->grab().toImage();
    EXPECT_EQ(bild.pixelColor(30, 14), QColor(0xE6, 0xE1, 0xBF));
}

TEST(AktiveElemente, LinieUndZeitleiste)
{
    TCustomLine l;
    QPointF a, e;
    ASSERT_TRUE(l.Strecke(a, e));   // kind 3: top-left to bottom-right
    EXPECT_EQ(a, QPointF(0.5, 0.5));
    EXPECT_EQ(e, QPointF(49.5, 49.5));
    l.StiftSetzen(QPen(Qt::black, 3));
    l.ArtSetzen(0);
    EXPECT_EQ(l.height(), 3);   // a horizontal line is as high as its pen
    l.ArtSetzen(7);
    EXPECT_FALSE(l.Strecke(a, e));

    TZeitLinie z;
    z.PixelProTag = 1440;   // one pixel a minute
    EXPECT_EQ(z.Minuten(600), 600);
    EXPECT_EQ(z.Minuten(601), 610);   // up to the next 10 minutes
    z.Raster = 0;
    EXPECT_EQ(z.Minuten(601), 601);

    TCustomTimePanel p;
    EXPECT_EQ(p.Linie.PixelProTag, 12 * p.width());
    p.ZeitSetzen(8 * 60, 12 * 60);
    EXPECT_EQ(p.StartMinuten(), 8 * 60);
    EXPECT_EQ(p.EndeMinuten(), 12 * 60);
}
