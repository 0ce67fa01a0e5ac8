// The main window's own entries and its navigation as tables: what an entry and a navigation
// click run, the notice of a window this version does not have, and that nothing the program
// calls by name lacks its registration.
#include "app/main/hauptfensterbefehle.h"
#include "app/main/menuekatalog.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "club/aufgaben.h"
#include "data/db/datenbank.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"

#include "club/aufgaben.h"
#include "data/db/datenbank.h"
#include "support/scripted_dialogs.h"

#include <QDialog>

namespace {

const DialogAnfrage *fensterHinweis(const ScriptedDialogs &d, const char *fenster)
{
    for (const DialogAnfrage &a : d.anfragen())
        if (a.art == DialogAnfrage::Hinweis && a.zeile1 == QStringLiteral("Das Fenster ") + QString::fromUtf8(fenster))
            return &a;
    return nullptr;
}

} // namespace

TEST_F(HauptfensterTest, SpielberichtOhneFensterZeigtDenHinweis)
{
    // a program without the report window
    KindFabrikRegistrieren(faSpielbericht, {});
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    ScriptedDialogs dialoge;
    NavigationAusfuehren(QStringLiteral("Mannschaftskegeln"), QStringLiteral("Spielbericht"));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Fenster Spielbericht"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist in dieser Version nicht verfügbar !"));

    // the same click in the window's navigation list
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->NavigationAktivieren(true);
    Main->KategorieMarkieren(QStringLiteral("Mannschaftskegeln"), QString());
    const QList<QListWidgetItem *> eintrag = Main->ListViewButton->findItems(QStringLiteral("Spielbericht"), Qt::MatchExactly);
    ASSERT_EQ(eintrag.size(), 1);
    emit Main->ListViewButton->itemClicked(eintrag.front());
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Fenster Spielbericht"));
}

TEST_F(HauptfensterTest, EigeneBefehleNurMitIhremFenster)
{
    const quint16 gebaut = GebauteKindarten();
    GebauteKindarten() = 0;
    ScriptedDialogs dialoge;
    EXPECT_FALSE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));   // no appointments window: disabled
    EXPECT_TRUE(dialoge.anfragen().empty());
    GebauteKindarten() = faAufgaben;
    KindFabrikRegistrieren(faAufgaben, {});   // the kind counts as built, its window is missing
    EXPECT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTermine)));
    EXPECT_TRUE(fensterHinweis(dialoge, "Termine"));
    AufgabenRegistrieren(Datenbank);
    // an entry that opens a submenu or a menu runs no command
    EXPECT_FALSE(EintragAusfuehren(QString::fromLatin1(Befehl::MMannschanz)));
    EXPECT_FALSE(EintragAusfuehren(QString::fromLatin1(Befehl::MBtnWettkampf)));
    // a slot entry selects its slot
    SlotBelegen(2, TWettkArt::Training);
    Main->SlotEintragZeigen(2, QStringLiteral("Abendtraining"));
    EXPECT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::MEintrag2)));
    EXPECT_EQ(AktWettkNr, 2);
    GebauteKindarten() = gebaut;
}

TEST_F(HauptfensterTest, AllesMitNamenAufgerufeneIstRegistriert)
{
    // a call of a name without a registration is caught (the fixture fails such a test)
    EXPECT_FALSE(BefehlAusfuehren(QStringLiteral("GibtEsNicht")));
    EXPECT_EQ(FehlendeBefehle(), QStringList{QStringLiteral("GibtEsNicht")});
    FehlendeBefehle().clear();

    BefehleRegistrieren();
    UntersystemeVerbinden();
    ModalAusfuehrenSetzen([](QDialog *) { return 0; });
    DialogAusfuehrenSetzen([](QDialog *) { return 0; });
    // the windows the navigation opened go before the program state is reset
    const auto fensterSchliessen = [] {
        for (quint16 art = 1; art; art = static_cast<quint16>(art << 1))
            delete dynamic_cast<TKindFensterBasis *>(KindFenster(static_cast<TFensterArt>(art)));
    };
    // every navigation entry of the administrator, without a slot and with one of each kind
    for (TWettkArt art : {TWettkArt::Keine, TWettkArt::Mannschaftsspiel, TWettkArt::Einzelwettbewerb, TWettkArt::Training}) {
        SCOPED_TRACE(static_cast<int>(art));
        fensterSchliessen();
        ProgrammzustandZuruecksetzen();
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
        if (art != TWettkArt::Keine) {
            SlotBelegen(1, art);
            AktWettkNr = 1;
        }
        for (const TKategorieDef &k : AdministratorKategorien()) {
            NavigationAusfuehren(k.Name, QString());
            for (const QString &e : k.Eintraege)
                NavigationAusfuehren(k.Name, e);
        }
        EXPECT_TRUE(FehlendeBefehle().isEmpty()) << FehlendeBefehle().join(QStringLiteral(", ")).toStdString();
    }
    // what the window itself calls by name: a new address while the address window is active
    fensterSchliessen();
    ProgrammzustandZuruecksetzen();
    OffeneFenster = AktivesFenster = faAdressen;
    Main->BtnAdressenClick();
    Main->LUpdateClick();
    EXPECT_TRUE(FehlendeBefehle().isEmpty()) << FehlendeBefehle().join(QStringLiteral(", ")).toStdString();
    ModalAusfuehrenSetzen(nullptr);
    DialogAusfuehrenSetzen(nullptr);
    FensterZustandZuruecksetzen();
}
