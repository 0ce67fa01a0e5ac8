/*
 * These tests rearrange a team of ten positions by cutting, inserting, deleting and dragging, with
 * a separate player record serving as the clipboard. Each table case starts from a freshly filled
 * team and an empty clipboard, runs its command and compares the resulting order, the clipboard
 * and the numbering. A further test follows the remaining player fields through a move and checks
 * that cleared positions are really empty.
 */
#include "club/mannschaftspositionen.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Each value carries its field's prefix and its original position, so k2 found at position 5 shows
// where it came from. Nummer is not set here; the numbering checked later comes from the team
// object itself.
void fuellen(TMannschaftPositionen &t)
{
    for (int p = 1; p <= 10; ++p) {
        TSpielerDef &s = t.Spieler(p);
        s.Name = QStringLiteral("P%1").arg(p);
        s.Kurzname = QStringLiteral("k%1").arg(p);
        s.Land = QStringLiteral("L%1").arg(p);
        s.Mobil = QStringLiteral("M%1").arg(p);
    }
}

// Names of positions 1-10, "-" for an empty one.
QString namen(const TMannschaftPositionen &t)
{
    QStringList l;
    for (int p = 1; p <= 10; ++p)
        l << (t.Spieler(p).Name.isEmpty() ? QStringLiteral("-") : t.Spieler(p).Name);
    return l.join(' ');
}

// The command receives the team and the clipboard, and may preload the clipboard before it acts.
struct Fall {
    const char *name;
    std::function<void(TMannschaftPositionen &, TSpielerDef &)> befehl;
    const char *erwartet;
    const char *ablage;   // the clipboard's name afterwards
};

TEST(MannschaftPositionen, BefehleOrdnenUmUndNummerieren)
{
    // A drag target is the player's final position: 2 to 5 moves P3, P4 and P5 up by one, and 5 to
    // 2 moves P2, P3 and P4 down. Inserting into a full team pushes out the tenth player and
    // leaves the clipboard filled. Positions 0 and 11 change neither team nor clipboard.
    const Fall faelle[] = {
        {"ausschneiden 3", [](auto &t, auto &a) { t.Ausschneiden(3, a); }, "P1 P2 P4 P5 P6 P7 P8 P9 P10 -", "P3"},
        {"ausschneiden 3, einfuegen 2",
         [](auto &t, auto &a) { t.Ausschneiden(3, a); t.Einfuegen(2, a); }, "P1 P3 P2 P4 P5 P6 P7 P8 P9 P10", "P3"},
        {"einfuegen 2 in volle Mannschaft", [](auto &t, auto &a) { a.Name = "X"; t.Einfuegen(2, a); },
         "P1 X P2 P3 P4 P5 P6 P7 P8 P9", "X"},
        {"loeschen 1 laesst Ablage", [](auto &t, auto &a) { a.Name = "A"; t.Loeschen(1); },
         "P2 P3 P4 P5 P6 P7 P8 P9 P10 -", "A"},
        {"ziehen 2 auf 5", [](auto &t, auto &a) { t.Verschieben(2, 5, a); }, "P1 P3 P4 P5 P2 P6 P7 P8 P9 P10", "P2"},
        {"ziehen 5 auf 2", [](auto &t, auto &a) { t.Verschieben(5, 2, a); }, "P1 P5 P2 P3 P4 P6 P7 P8 P9 P10", "P5"},
        {"ziehen 10 auf 1", [](auto &t, auto &a) { t.Verschieben(10, 1, a); }, "P10 P1 P2 P3 P4 P5 P6 P7 P8 P9", "P10"},
        {"inhalt einfuegen 4", [](auto &t, auto &a) { a.Name = "X"; t.InhaltEinfuegen(4, a); },
         "P1 P2 P3 X P5 P6 P7 P8 P9 P10", "X"},
        {"inhalt loeschen 4", [](auto &t, auto &) { t.InhaltLoeschen(4); }, "P1 P2 P3 - P5 P6 P7 P8 P9 P10", ""},
        {"ohne Position nichts",
         [](auto &t, auto &a) { t.Ausschneiden(0, a); t.Einfuegen(0, a); t.Loeschen(11); t.Verschieben(0, 3, a); },
         "P1 P2 P3 P4 P5 P6 P7 P8 P9 P10", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        TMannschaftPositionen t;
        TSpielerDef ablage;
        fuellen(t);
        f.befehl(t, ablage);
        EXPECT_EQ(namen(t), QString::fromUtf8(f.erwartet));
        EXPECT_EQ(ablage.Name, QString::fromUtf8(f.ablage));
        // The number belongs to the position, not to the player: after dragging 2 to 5, P2 must
        // carry number 5.
        for (int p = 1; p <= 10; ++p)
            EXPECT_EQ(t.Spieler(p).Nummer, p);
    }
}

TEST(MannschaftPositionen, VerschobenerSpielerBehaeltAlleGespeichertenFelder)
{
    TMannschaftPositionen t;
    TSpielerDef ablage;
    fuellen(t);
    t.Verschieben(2, 5, ablage);
    EXPECT_EQ(t.Spieler(5).Kurzname, "k2");
    EXPECT_EQ(t.Spieler(5).Land, "L2");
    EXPECT_EQ(t.Spieler(5).Mobil, "M2");
    // the record cleared at the end carries nothing of its former player
    t.Ausschneiden(1, ablage);
    // P10 stood here before the cut and has moved up to 9, so a leftover k10, M10 or L10 would
    // mean that the last record was copied but not cleared.
    EXPECT_TRUE(t.Spieler(10).Kurzname.isEmpty());
    EXPECT_TRUE(t.Spieler(10).Mobil.isEmpty());
    EXPECT_TRUE(t.Spieler(10).Land.isEmpty());
    // Clearing the content moves nobody up. Position 2 holds P4 by now, and its L4 must go along
    // with the name.
    t.InhaltLoeschen(2);
    EXPECT_TRUE(t.Spieler(2).Land.isEmpty());
}

} // namespace
