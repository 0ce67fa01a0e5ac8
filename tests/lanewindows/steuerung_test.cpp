/*
 * Both lane keypads are tested as widgets: the test fills the global lane state, shows the lane,
 * clicks, and compares labels and the frames sent. Gesendet hands out only what was sent since its
 * last call, so each check lists new frames alone. Input dialogs are answered from a list that
 * must be filled before the click that asks.
 */
#include "lanewindows_fixture.h"

#include "lanes/bus/bahneinstellungen.h"
#include "lanes/panels/steuerung.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using Frames = std::vector<std::vector<int>>;

TEST_F(LaneWindowsTest, MorvakKeypadMirrorsTheLane)
{
    BahnEinst.Steuerung = 1;
    TBahnZustand &b = Bahnen[2];
    b.Ein = true;
    // The 0x200 bit makes the sport key read "Sport Aus", and StatusA = 1 makes the time key read
    // "Zeit Start".
    b.Statuswort = 0x200 | 0x10;
    b.StatusA = 1;
    b.TotalText.setText(QStringLiteral(" 145"));
    b.Total = 145;
    TSteuerungMorvak f;
    f.BahnAnzeigen(2);
    EXPECT_EQ(SteuerungBahn, 2);
    EXPECT_EQ(f.BtnBahnEin->text(), QStringLiteral("Bahn Aus"));
    EXPECT_EQ(f.BtnSport->text(), QStringLiteral("Sport Aus"));
    EXPECT_EQ(f.BtnZeit->text(), QStringLiteral("Zeit Start"));
    EXPECT_EQ(f.PAnzeigeTotal->text(), QStringLiteral(" 145"));
    f.BtnZeit->click();
    EXPECT_EQ(f.BtnZeit->text(), QStringLiteral("Zeit Aus"));
    // Pin n is bit n - 1, so pins 1, 5 and 9 give 1 + 16 + 256 = 273, sent low byte first as 17,
    // 1.
    for (int n : {1, 5, 9})
        f.BtnKegel[static_cast<std::size_t>(n - 1)]->click();
    f.BtnStellen->click();
    EXPECT_EQ(Gesendet(2), (Frames{{34, 87}, {33, 17, 1}}));

    ScriptedDialogs dialoge;
    dialoge.antworten(mrOk, QStringLiteral("12a3"));
    f.WertFeldClick(227);
    EXPECT_EQ(Gesendet(2), (Frames{{35, 163, 0, 1, 2, 3}}));
    f.BtnWurfUngueltig->click();
    EXPECT_FALSE(f.BtnWurfUngueltig->isEnabled());
    EXPECT_TRUE(f.Timer1.isActive());
    // The timer's handler is called directly instead of waiting; it releases the button that the
    // click had locked.
    f.Timer1Go();
    EXPECT_TRUE(f.BtnWurfUngueltig->isEnabled());
    EXPECT_EQ(Gesendet(2), (Frames{{34, 'r'}}));
    b.Ein = false;
    f.BahnAnzeigen(2);
    EXPECT_FALSE(f.BtnStellen->isVisibleTo(&f));
}

TEST_F(LaneWindowsTest, BrandelKeypadIsDrawnAndSendsItsKeys)
{
    TBahnZustand &b = Bahnen[1];
    b.Ein = true;
    b.Gesamt = 7;
    b.Total = 145;
    b.GesamtText.setText(QStringLiteral("  7"));
    b.Lampen[1] = true;
    SlotAnlegen(1, TWettkArt::Mannschaftsspiel, 15, 15);
    b.Kegelbild = 0x1FF;
    TSteuerungBrandel f;
    f.BahnAnzeigen(1);
    EXPECT_TRUE(f.Tastatur->Lampen[0]);
    EXPECT_TRUE(f.Tastatur->Lampen[27]);   // pin 9 from the pin picture
    EXPECT_EQ(f.Tastatur->Ziffern.left(4), QStringLiteral("0007"));
    EXPECT_EQ(f.Tastatur->TasteBei(f.Tastatur->TastenRechteck(216).center()), 216);
    f.Tastatur->Taste(216);
    ScriptedDialogs dialoge;
    dialoge.antworten(mrOk, QStringLiteral("12"));
    f.LLEDGesamtClick();
    // The old lane result is replaced, not added to: 145 - 7 + 12 = 150. The player's active block
    // must get the same total.
    EXPECT_EQ(b.Total, 150);
    EXPECT_EQ(WettkDaten(1).Spieler[1].AktiverBlock().Total, 150);
    EXPECT_EQ(Gesendet(1), (Frames{{13, 216}, {35, 226, 240, 1, 2}}));
    f.resize(820, 470);
    const QPixmap p = f.grab();
    EXPECT_FALSE(p.isNull());
    // The picture is written only if the variable names a folder; otherwise the test just checks
    // that drawing gives a pixmap.
    const QByteArray ordner = qgetenv("VARNIX_BILDER");
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(p.save(QDir(QString::fromLocal8Bit(ordner)).filePath(QStringLiteral("steuerung_brandel.png"))));
    }
}
