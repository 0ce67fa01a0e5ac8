// User rights: which menu entries, buttons and categories a login sees.
#include "app/main/benutzerrechte.h"
#include "main_fixture.h"

#include <QAction>
#include <QToolButton>

namespace {

// Checks how the bit masks of a user's rights decide which menu entries, buttons and categories
// are visible. The tests start from masks that allow everything, clear single bits and pass the
// result to the functions that work out visibility. Bit n stands for the entry at position n,
// counted from zero, and the administrator sees everything whatever the masks say. The last test
// takes the whole path: it fills the global rights and the logged-in user, then has the main
// window apply them.
TBenutzerrechte alleRechte()
{
    TBenutzerrechte r;
    // Going through pointers sets every listed mask in one loop. A mask missing from this list
    // would keep its default value.
    for (i32 *m : {&r.Schalter, &r.Hauptmenue, &r.MWettkampf, &r.MAnzeige, &r.MBahnen, &r.MErgebnisse,
                   &r.MAdressen, &r.MAnsicht, &r.MDatenliste, &r.MProgramm, &r.MExtras, &r.MFenster, &r.MHilfe,
                   &r.Kategorie, &r.KatVerwalten, &r.KatToDo, &r.KatAdressen, &r.KatMannschkegeln,
                   &r.KatEinzelkegeln, &r.KatTraining, &r.KatBahnbelegung, &r.KatBahnanlage, &r.KatWeb})
        *m = RechteAlle;
    return r;
}

} // namespace

TEST(Benutzerrechte, FehlenderSchluesselZeigtAlles)
{
    const auto s = RechteSichtbarkeit(alleRechte(), QStringLiteral("Hans"));
    // An empty map would let the loop below pass without checking anything.
    ASSERT_FALSE(s.empty());
    for (const auto &[name, sichtbar] : s)
        EXPECT_TRUE(sichtbar) << name.toStdString();
}

TEST(Benutzerrechte, MaskeVerbirgtEintraegeNurFuerAndereAlsAdministrator)
{
    TBenutzerrechte r = alleRechte();
    r.MAdressen = 7;                    // bits 0..2: "Spieler" (bit 3) hidden
    r.MBahnen = 0;
    // Clears bit 2 alone (value 4), so the other tool buttons stay allowed.
    r.Schalter = RechteAlle & ~(1 << 2); // BtnWettkampfNeu
    const auto hans = RechteSichtbarkeit(r, QStringLiteral("Hans"));
    // at() throws for an unknown name, so these lines also prove that the entry is governed by a
    // mask at all.
    EXPECT_FALSE(hans.at(QStringLiteral("MAdressenSpieler")));
    EXPECT_TRUE(hans.at(QStringLiteral("MAdressenMitglieder")));
    EXPECT_FALSE(hans.at(QStringLiteral("BtnWettkampfNeu")));
    EXPECT_FALSE(hans.at(QStringLiteral("MKorrektur")));
    // entries beyond the key's count are never hidden
    EXPECT_EQ(hans.count(QStringLiteral("MBahnprotokoll")), 0u);
    // The same restricted masks are used again, so only the user name makes the difference, and it
    // counts in capitals too.
    for (const auto &[name, sichtbar] : RechteSichtbarkeit(r, QStringLiteral("ADMINISTRATOR")))
        EXPECT_TRUE(sichtbar) << name.toStdString();
}

TEST(Benutzerrechte, KategorienUndIhreEintraege)
{
    TBenutzerrechte r = alleRechte();
    r.Kategorie = RechteAlle & ~(1 << 7) & ~(1 << 1);   // without "Web" and "ToDo"
    const std::vector<TKategorieDef> hans =
        KategorienNachRechten(StandardKategorien(), r, QStringLiteral("Hans"));
    QStringList namen;
    for (const TKategorieDef &k : hans)
        namen << k.Name;
    // Two of the nine categories are gone, and the seven left keep their order.
    EXPECT_EQ(namen, (QStringList{"Verwalten", "Adressen", "Mannschaftskegeln", "Einzelkegeln", "Training",
                                  "Bahnbelegung", "Bahnanlage"}));

    // the administrator gets every category, with the administrator's entry lists
    const std::vector<TKategorieDef> admin = KategorienNachRechten(hans, r, QStringLiteral("Administrator"));
    // Must hold before admin[5] and admin[8] are read.
    ASSERT_EQ(admin.size(), 9u);
    EXPECT_FALSE(admin[5].Eintraege.contains(QStringLiteral("Trainingsoptionen")));
    EXPECT_FALSE(admin[8].Eintraege.contains(QStringLiteral("Varnix Liveticker")));

    // "Bahndaten" is flag 1 of KatBahnanlage; the entry flags follow the positions
    r.KatBahnanlage = 1;
    // The value 1 sets only bit 0, while "Bahndaten" needs bit 1, so nothing is left.
    EXPECT_TRUE(KategorieEintraegeSichtbar(r, QStringLiteral("Hans"), QStringLiteral("Bahnanlage"),
                                           {QStringLiteral("Bahndaten")})
                    .isEmpty());
    // The value 2 is binary 10: bit 1 is set and "Bahndaten" appears.
    r.KatBahnanlage = 2;
    EXPECT_EQ(KategorieEintraegeSichtbar(r, QStringLiteral("Hans"), QStringLiteral("Bahnanlage"),
                                         {QStringLiteral("Bahndaten")}),
              QStringList{QStringLiteral("Bahndaten")});
    // Bits 0 and 2 are set, so the first and third names stay and "Spielplan" at position 1 drops
    // out.
    r.KatToDo = 0b101;
    EXPECT_EQ(KategorieEintraegeSichtbar(r, QStringLiteral("Hans"), QStringLiteral("ToDo"),
                                         {"Termine", "Spielplan", "Kalenderoptionen"}),
              (QStringList{"Termine", "Kalenderoptionen"}));
    // A mask of 0 allows no entry to an ordinary user, yet the administrator still gets "Termine".
    r.KatToDo = 0;
    EXPECT_EQ(KategorieEintraegeSichtbar(r, QStringLiteral("administrator"), QStringLiteral("ToDo"), {"Termine"}),
              QStringList{"Termine"});
}

using BenutzerrechteFenster = HauptfensterTest;

TEST_F(BenutzerrechteFenster, AnmeldungWendetRechteAnUndAdministratorSiehtAlles)
{
    // The rights are global, so they are saved here and put back at the end for the tests that
    // follow.
    const TBenutzerrechte vorher = Benutzerrechte;
    Benutzerrechte = alleRechte();
    Benutzerrechte.MAdressen = 7;
    Benutzerrechte.Hauptmenue = RechteAlle & ~(1 << 9);   // MBtnDatenliste
    Benutzerrechte.Kategorie = RechteAlle & ~(1 << 7);
    AngemeldeterBenutzer = {QStringLiteral("Hans"), true};
    // Changing the rights or the user has no effect on the window until this call.
    Main->BenutzerrechteAnwenden();
    EXPECT_FALSE(Main->Aktionen.at(QStringLiteral("MAdressenSpieler"))->isVisible());
    // isHidden() reports the button's own state; isVisible() would also depend on whether the main
    // window is shown.
    EXPECT_TRUE(Main->Knoepfe.at(QStringLiteral("MBtnDatenliste"))->isHidden());
    // Clearing one bit of Kategorie leaves eight of the nine categories.
    EXPECT_EQ(Main->Kategorien.size(), 8u);
    // the buttons replaced go later, and none of them answers to its name meanwhile
    EXPECT_FALSE(Main->CatStandard->findChild<QToolButton *>(QStringLiteral("Kat_Web")));

    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->BenutzerrechteAnwenden();
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MAdressenSpieler"))->isVisible());
    EXPECT_FALSE(Main->Knoepfe.at(QStringLiteral("MBtnDatenliste"))->isHidden());
    EXPECT_EQ(Main->Kategorien.size(), 9u);
    // The category button removed for Hans must exist again, under its old name.
    EXPECT_TRUE(Main->CatStandard->findChild<QToolButton *>(QStringLiteral("Kat_Web")));
    Benutzerrechte = vorher;
}
