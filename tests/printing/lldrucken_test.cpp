/*
 * Checks the variables and row fields that TLLDrucken hands to a report, for real prints and for
 * the designer's sample values. A Wurfliste object supplies a player with a few throws and points
 * the printer at it; the tests then collect whole prints, define single rows through the global
 * row counters, or open the designer. The designer runs inside a modal hook that has to be set
 * before the call and removed after it.
 */
#include "foundation/records.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdesigner.h"
#include "printing/lldrucken.h"

#include <memory>
#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An unknown name gives a default entry instead of an error, so a missing field shows up as a
// failed comparison.
QString feld(const TLLDrucken &ll, const QString &name) { return ll.Felder().value(name).Inhalt; }

// ll keeps the addresses of w and s from this same object, so the object must stay where it was
// built.
struct Wurfliste {
    std::unique_ptr<TWettkDef> wSpeicher = std::make_unique<TWettkDef>();
    TWettkDef &w = *wSpeicher;
    TSpielerDef s;
    TLLDrucken ll;
    Wurfliste()
    {
        // 4 + 4 throws make the eight rows that the tests collect.
        w.Wurf1 = 4;
        w.Wurf2 = 4;
        auto &wu1 = s.Ergebnis1.Satz[1].Wuerfe;
        auto &wu3 = s.Ergebnis1.Satz[3].Wuerfe;
        // Throws 1 to 3 bring 5, 6 and 7 pins in sets 1 and 3. The remaining throws stay
        // unevaluated.
        for (int t = 1; t <= 3; ++t) {
            wu1.Ausgewertet[t] = wu3.Ausgewertet[t] = 1;
            wu1.Holz[t] = wu3.Holz[t] = static_cast<quint8>(t + 4);
        }
        wu3.Fehlwurf[1] = 1;            // an error throw counts, its pins do not
        wu1.Ungueltig[2] = 1;           // kept out of the total
        // Pin n is bit n - 1, so 0x101 has the bits 0 and 8 set.
        wu1.Wurfbild[3] = 0x101;        // pins 1 and 9
        ll.Formularart = QStringLiteral("Wurfliste");
        ll.Wettk = &w;
        ll.Spieler = &s;
    }
};

} // namespace

TEST(LLDrucken, WurfzeilenZaehlenFehlerUndHolzJeSatz)
{
    Wurfliste f;
    const TBerichtWerte werte = f.ll.WerteSammeln(1, 8);
    ASSERT_EQ(werte.Zeilen.size(), 8);
    const auto &z1 = werte.Zeilen[0], &z2 = werte.Zeilen[1], &z3 = werte.Zeilen[2];
    const QString s1 = QStringLiteral("Spieler.Wurfliste.Startbahn1"), s3 = QStringLiteral("Spieler.Wurfliste.Startbahn3");
    EXPECT_EQ(z1.value(QStringLiteral("Spieler.Wurfliste.Wurf")), QStringLiteral("1"));
    EXPECT_EQ(z1.value(s3 + QStringLiteral(".Fehler")), QStringLiteral("1"));
    // Set 3 runs 0, 6: the 5 pins of the error throw are dropped and throw 2 adds 6. Set 1 runs 5,
    // 5, 12: throw 2 is left out and throw 3 adds 7.
    EXPECT_EQ(z1.value(s3 + QStringLiteral(".Gesamt")), QStringLiteral("0"));
    EXPECT_EQ(z1.value(s1 + QStringLiteral(".Fehler")), QStringLiteral("0"));
    EXPECT_EQ(z2.value(s3 + QStringLiteral(".Gesamt")), QStringLiteral("6"));
    EXPECT_EQ(z2.value(s1 + QStringLiteral(".Gesamt")), QStringLiteral("5"));   // throw 2 kept out
    EXPECT_EQ(z3.value(s1 + QStringLiteral(".Gesamt")), QStringLiteral("12"));
    EXPECT_EQ(z3.value(s1 + QStringLiteral(".Wurfbild.Kegel1")), QStringLiteral("T"));
    EXPECT_EQ(z3.value(s1 + QStringLiteral(".Wurfbild.Kegel5")), QStringLiteral("F"));
    EXPECT_EQ(z3.value(s1 + QStringLiteral(".Wurfbild.Kegel9")), QStringLiteral("T"));

    // a second print starts the running counts again at throw 1
    const TBerichtWerte wieder = f.ll.WerteSammeln(1, 8);
    // If the running total were carried over from the first print, this would be 12 + 5 + 7 = 24.
    EXPECT_EQ(wieder.Zeilen[2].value(s1 + QStringLiteral(".Gesamt")), QStringLiteral("12"));
    EXPECT_EQ(wieder.Variablen.value(QStringLiteral("Spieler.Passnr")), QString());
}

TEST(LLDrucken, FortschrittUndLetzteZeile)
{
    Wurfliste f;
    int prozent = -1;
    bool letzte = false;
    // With no rows at all the call must report the last row and 100 percent, not divide by zero.
    DruckZeilen = 0;
    DruckZeile = 1;
    // Empties the fields first, so the check for no fields speaks for this call alone.
    f.ll.FelderVergessen();
    f.ll.FelderDefinieren(false, prozent, letzte);
    EXPECT_TRUE(letzte);
    EXPECT_EQ(prozent, 100);
    EXPECT_TRUE(f.ll.Felder().isEmpty());   // no row defined

    const struct {
        int zeile, zeilen, prozent;
        // Halves are rounded to the even number: 3 of 8 is 37.5 and gives 38, while 1 of 8 is 12.5
        // and gives 12, and 5 of 8 is 62.5 and gives 62.
        bool letzte;
    } faelle[] = {{3, 8, 38, false}, {1, 8, 12, false}, {8, 8, 100, true}, {5, 8, 62, false}};
    for (const auto &c : faelle) {
        DruckZeile = c.zeile;
        DruckZeilen = c.zeilen;
        // Put back for each case, because the true from row 8 would otherwise still stand when row
        // 5 is checked.
        letzte = false;
        f.ll.FelderDefinieren(false, prozent, letzte);
        EXPECT_EQ(prozent, c.prozent) << c.zeile;
        EXPECT_EQ(letzte, c.letzte) << c.zeile;
        EXPECT_EQ(DruckZeile, c.zeile);   // the caller advances the row
    }
}

TEST(LLDrucken, EntwurfDeklariertAlleNamenUndUnbekannteArtNichts)
{
    Wurfliste f;
    int prozent = 0;
    bool letzte = false;
    // With true as the first argument the names are declared with sample contents, such as
    // "000000", instead of the player's data.
    f.ll.VariablenDefinieren(true, prozent);
    f.ll.FelderDefinieren(true, prozent, letzte);
    EXPECT_EQ(f.ll.Variablen().value(QStringLiteral("Spieler.Passnr")).Inhalt, QStringLiteral("000000"));
    EXPECT_EQ(f.ll.Variablen().value(QStringLiteral("Spieler.Durchgang4.SaP")).Typ, TypZahl);
    EXPECT_EQ(feld(f.ll, QStringLiteral("Spieler.Wurfliste.Startbahn2.Wurfbild.Kegel9")), QStringLiteral("T"));
    const auto namen = f.ll.Namen();
    ASSERT_FALSE(namen.isEmpty());
    EXPECT_EQ(namen.first().first, QStringLiteral("Club.Kurzname"));

    // print values replace the samples; a name the print leaves out keeps its sample
    f.s.Name = QStringLiteral("Kegler");
    f.ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(f.ll.Variablen().value(QStringLiteral("Spieler.Name")).Inhalt, QStringLiteral("Kegler"));

    f.ll.Formularart = QStringLiteral("Unbekannt");
    f.ll.VariablenDefinieren(true, prozent);
    // The names declared for the throw list were still present before this call, so an unknown
    // kind has to clear them and not just add nothing.
    EXPECT_TRUE(f.ll.Variablen().isEmpty());
}

TEST(LLDrucken, DesignerSpeichertUnterNeuemNamenNurDenDateinamen)
{
    Wurfliste f;
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath(QStringLiteral("anders")));
    QStringList namen;
    // Runs while Gestalten waits for the designer: it gathers the variable names on offer and
    // saves under another name in the subfolder made above.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *designer = qobject_cast<TBerichtDesigner *>(d);
        if (!designer)
            return 0;
        for (int i = 0; i < designer->LVariablen->count(); ++i)
            namen << designer->LVariablen->item(i)->text();
        designer->SpeichernUnter(dir.filePath(QStringLiteral("anders/Neu.lst")));
        return 0;
    });
    QPair<QString, QString> gespeichert;
    FormularDateiAendernSetzen([&](const QString &b, const QString &d) { gespeichert = {b, d}; });
    f.ll.Bezeichnung = QStringLiteral("Wurfliste Liga");
    EXPECT_TRUE(f.ll.Gestalten(dir.filePath(QStringLiteral("Spieler.lst")), ProjektListe, QStringLiteral("Spielerdaten"), nullptr));
    EXPECT_EQ(gespeichert.first, QStringLiteral("Wurfliste Liga"));
    // The project was saved with a full path into "anders", but the callback gets the bare file
    // name, next to the form's Bezeichnung.
    EXPECT_EQ(gespeichert.second, QStringLiteral("Neu.lst"));
    EXPECT_TRUE(namen.contains(QStringLiteral("Spieler.ErsetztVorname")));
    EXPECT_TRUE(namen.contains(QStringLiteral("Spieler.Wurfliste.Startbahn4.Gesamt")));
    // Both hooks refer to local variables of this test, so they must be gone before it returns.
    FormularDateiAendernSetzen(nullptr);
    ModalAusfuehrenSetzen(nullptr);
}
