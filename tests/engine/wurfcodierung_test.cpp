/*
 * Checks how the picture word and the status word of a throw become pins, miss, void mark and
 * event letters, and how these words and the pin lists are written as text and read back. The
 * evaluation tests pass both words in directly or through a set's parallel arrays, where one index
 * stands for the same throw in each array. The list tests write a set to text and read that text
 * into a second set. The last tests cover picture rules, throw kinds, the two lane commands of a
 * training kind and the training line.
 */
#include "engine/scoring/wurf.h"
#include "foundation/wurfcodierung.h"
#include "foundation/bahnzustand.h"
#include "support/engine/aufzeichnende_ports.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// One row holds the two input words and the exact results. The letters are UTF-16 because of the
// Ü, and u"" stands for a throw without an event.
struct WurfFall {
    quint16 bild;
    quint16 status;
    int holz;
    int fehlwurf;
    int ungueltig;
    const char16_t *letters;
};

TEST(Wurfcodierung, WertungEinesWurfs)
{
    // Each of the low nine bits is one pin: 0x4011 has bits 0 and 4 set and counts 2, 0x41FF
    // counts 9. With 0x2000 also set the low bits hold the number itself, so 0x6007 counts 7 and
    // not 3.
    const WurfFall faelle[] = {
        {0x6007, 0x0000, 7, 0, 0, u"W"},           // keyed 7 whatever bits 0-8 hold
        {0x6000, 0x0000, 0, 1, 0, u"FW"},          // keyed 0: a miss
        {0x6000, 0x0010, 0, 1, 0, u"FKW"},         // filler throw of a raised count
        {0x41FF, 0x0200, 9, 0, 1, u"N"},           // voided: not a miss
        {0x41FF, 0x0000, 9, 0, 0, u""},
        {0x4011, 0x0040, 2, 1, 0, u"F"},           // miss declared keeps its pins
        {0x4011, 0x0001, 2, 1, 0, u"F"},
        {0x4001, 0x0182, 1, 0, 0, u"ÜVZ"},
        {0x41FF, 0x0004, 9, 0, 0, u"A"},
    };
    for (const WurfFall &f : faelle) {
        SCOPED_TRACE(QString::number(f.bild, 16).toStdString());
        const TWurfwerte w = WurfwerteBerechnen(f.bild, f.status);
        EXPECT_EQ(w.Holz, f.holz);
        EXPECT_EQ(w.Fehlwurf, f.fehlwurf);
        EXPECT_EQ(w.Ungueltig, f.ungueltig);
        EXPECT_EQ(EreignisText(w.Ereignis), QString::fromUtf16(f.letters));
    }
}

TEST(Wurfcodierung, WurfAuswertenNachWiederherstellen)
{
    auto satz = std::make_unique<TSatzDef>();
    satz->Wuerfe.Wurfbild[3] = 0x41FF;
    satz->Wuerfe.Wurfstatus[3] = 0x0200;
    WurfAuswerten(*satz, 3);
    EXPECT_EQ(satz->Wuerfe.Ungueltig[3], 1);
    // Taking the void bit back and evaluating again must return Ungueltig to 0, so the evaluation
    // has to write its results in both directions and not merely set marks.
    satz->Wuerfe.Wurfstatus[3] = 0;
    WurfAuswerten(*satz, 3);
    EXPECT_EQ(satz->Wuerfe.Ungueltig[3], 0);
    EXPECT_EQ(satz->Wuerfe.Holz[3], 9);
    WurfAuswerten(*satz, 101);   // outside the positions: nothing
}

TEST(Wurfcodierung, WurflisteSchreibenUndLesen)
{
    auto satz = std::make_unique<TSatzDef>();
    satz->Wuerfe.Wurfbild[1] = 0x4011;
    satz->Wuerfe.Wurfbild[2] = 0x41FF;
    satz->Wuerfe.Wurfstatus[2] = 4;
    // The whole word is written in decimal, thrown mark included: 0x4011 is 16401 and 0x41FF is
    // 16895. Position 3 was not thrown and is written as blanks around the dot.
    const QString text = WurflisteText(*satz, 3);
    EXPECT_EQ(text, QStringLiteral("16401.0,16895.4, . ;"));
    EXPECT_EQ(WurflisteText(*satz, 0), QStringLiteral(";"));

    auto gelesen = std::make_unique<TSatzDef>();
    gelesen->Wuerfe.Wurfbild[4] = 77;   // beyond the text: kept
    WurflisteLesen(*gelesen, text);
    EXPECT_EQ(gelesen->Wuerfe.Wurfbild[1], 0x4011);
    EXPECT_EQ(gelesen->Wuerfe.Wurfbild[2], 0x41FF);
    EXPECT_EQ(gelesen->Wuerfe.Wurfstatus[2], 4);
    // The blank item reads back as 0 without the thrown mark, unlike the unreadable x.y in the
    // next test.
    EXPECT_EQ(gelesen->Wuerfe.Wurfbild[3], 0);
    EXPECT_EQ(gelesen->Wuerfe.Wurfstatus[3], 0);
    EXPECT_EQ(gelesen->Wuerfe.Wurfbild[4], 77);
}

TEST(Wurfcodierung, WurflisteSetztGeworfenNurEinmal)
{
    // A stored word that already carries 0x4000 must not turn into 0x8000 (which would also
    // lose the "thrown" mark).
    auto satz = std::make_unique<TSatzDef>();
    // 16401 already contains 0x4000, 17 (0x11) does not, and both must end as 0x4011. Adding the
    // mark instead of setting the bit would turn the first into 0x8011.
    WurflisteLesen(*satz, QStringLiteral("16401.0,17.3,x.y;"));
    EXPECT_EQ(satz->Wuerfe.Wurfbild[1], 0x4011);
    EXPECT_EQ(satz->Wuerfe.Wurfbild[2], 0x4011);
    EXPECT_EQ(satz->Wuerfe.Wurfstatus[2], 3);
    EXPECT_EQ(satz->Wuerfe.Wurfbild[3], 0x4000);   // unreadable: 0, but the position was used
    EXPECT_EQ(satz->Wuerfe.Wurfstatus[3], 0);

    // Without "." or ";" the reading ends at the end of the text.
    auto kurz = std::make_unique<TSatzDef>();
    // The 5 is ended by the comma and counts as the status; the 99 has no dot after it and leaves
    // position 2 at 0.
    WurflisteLesen(*kurz, QStringLiteral("16401.5,99"));
    EXPECT_EQ(kurz->Wuerfe.Wurfbild[1], 0x4011);
    EXPECT_EQ(kurz->Wuerfe.Wurfstatus[1], 5);
    EXPECT_EQ(kurz->Wuerfe.Wurfbild[2], 0);
}

TEST(Wurfcodierung, Kegellisten)
{
    EXPECT_EQ(KegelmaskeText(0), QString());
    // Pin n is bit n-1, so 0x013 with bits 0, 1 and 4 gives 1-2-5.
    EXPECT_EQ(KegelmaskeText(0x013), QStringLiteral("1-2-5"));
    EXPECT_EQ(KegellisteMaske(QString()), 0);
    EXPECT_EQ(KegellisteMaske(QStringLiteral("9")), 0x100);
    // Items that are no number from 1 to 9 are skipped: 0, 12 and x drop out, and pins 1 and 5
    // give 0x001 + 0x010.
    EXPECT_EQ(KegellisteMaske(QStringLiteral("1-0-12-x-5")), 0x011);
    const auto f = KegellisteLesen(QStringLiteral("2-9"));
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[9], 1);
    EXPECT_EQ(f[1], 0);
}

TEST(Wurfcodierung, GassenwurfUndKegelbild)
{
    // The first flag admits pins 1 and 2 (0x003), the second pins 1 and 3 (0x005). Pin 1 alone
    // fails even with both flags set.
    EXPECT_TRUE(GassenwurfPruefen(0x4003, true, false));
    EXPECT_FALSE(GassenwurfPruefen(0x4003, false, true));
    EXPECT_TRUE(GassenwurfPruefen(0x4005, false, true));
    EXPECT_FALSE(GassenwurfPruefen(0x4001, true, true));

    const std::uint16_t alle = 0x1FF;
    struct Fall { std::uint16_t a, b; bool ergebnis; };
    // For a = 0x03E, pins 2 to 6, the pairs 2-4 (0x00A) and 3-6 (0x024) are accepted, while 0x012
    // is pins 2 and 5 and matches neither.
    const Fall faelle[] = {
        {alle, 0x003, true},            // full picture: rule 1-2
        {alle, 0x005, false},           // pins 1 and 3 do not satisfy rule 2
        {0x012, 0x012, true},           // a = b
        {0x03E, 0x00A, true},           // 2-3-4-5-6 with 2-4 fallen
        {0x03E, 0x024, true},           //   ... or 3-6
        {0x03E, 0x012, false},
        {0x006, 0x002, true},           // 2-3: anything fell
        {0x006, 0x000, false},
        {0x180, 0x180, true},           // 8-9
        {0x001, 0x000, false},          // none of the rules
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(KegelbildVergleichen(f.a, f.b), f.ergebnis) << f.a << " " << f.b;
}

TEST(Wurfcodierung, Wurfarten)
{
    // The whole text is compared, case included: the longer "Abräumen Folgewurf" has its own
    // number, and a text without a match gives 0.
    EXPECT_EQ(WurfartNummer(QStringLiteral("Abräumen")), 1);
    EXPECT_EQ(WurfartNummer(QStringLiteral("abräumen")), 0);
    EXPECT_EQ(WurfartNummer(QStringLiteral("Abräumen Folgewurf")), 2);
    EXPECT_EQ(WurfartText(7), QStringLiteral("Volle"));

    // The old text shows that a refused kind leaves the output parameter as it was.
    QString t = QStringLiteral("alt");
    EXPECT_FALSE(TrainingswurfartText(9, t));
    EXPECT_EQ(t, QStringLiteral("alt"));
    EXPECT_TRUE(TrainingswurfartKurz(5, t));
    EXPECT_EQ(t, QStringLiteral("re.G."));
    // Kinds 7 and 8 name the left and the right alley, like their side bytes 1 and 2.
    EXPECT_TRUE(TrainingswurfartText(7, t));
    EXPECT_EQ(t, QStringLiteral("Abr l.Kr."));
    EXPECT_EQ(TrainingswurfartSeite(7), 1);
    EXPECT_TRUE(TrainingswurfartText(8, t));
    EXPECT_EQ(t, QStringLiteral("Abr r.Kr."));
    EXPECT_EQ(TrainingswurfartSeite(8), 2);
}

TEST(Wurfcodierung, TrainingswurfartSendenReihtBeideBefehleEin)
{
    TAufzeichnendePorts ports;
    // The lock is a global, so it is cleared before each call; only then does true afterwards
    // prove that the call set it.
    WertEchoSperre = false;
    TrainingswurfartSenden(3, 4);
    EXPECT_TRUE(WertEchoSperre);
    EXPECT_EQ(ports.protokoll.zeilen, (QStringList{QStringLiteral("Bahn 3 [13,198]"), QStringLiteral("Bahn 3 [13,208,1]")}));

    ports.protokoll.zeilen.clear();
    WertEchoSperre = false;
    // Kind 9 queues no command, yet the lock is set all the same.
    TrainingswurfartSenden(3, 9);
    EXPECT_TRUE(WertEchoSperre);
    EXPECT_TRUE(ports.protokoll.zeilen.isEmpty());
}

TEST(Wurfcodierung, Trainingszeilen)
{
    // Positions 1 to 50 are used, hence 51 elements and 49 commas between the 50 items.
    std::array<std::uint16_t, 51> werte{};
    werte[1] = 3;
    werte[50] = 511;
    const QString text = TrainingszeileText(werte);
    EXPECT_EQ(text.count(QLatin1Char(',')), 49);
    std::array<std::uint16_t, 51> gelesen{};
    // A leftover value that the reading must overwrite with 0, or the comparison of the whole
    // arrays fails.
    gelesen[7] = 9;
    TrainingszeileLesen(text, gelesen);
    EXPECT_EQ(gelesen, werte);
    TrainingszeileLesen(QStringLiteral("1,x,3"), gelesen);
    EXPECT_EQ(gelesen[1], 1);
    EXPECT_EQ(gelesen[2], 0);
    EXPECT_EQ(gelesen[4], 0);   // missing items read as 0
}

} // namespace
