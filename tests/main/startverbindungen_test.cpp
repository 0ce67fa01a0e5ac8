// The start-up links between the main window and the subsystems below it.
#include "main_fixture.h"

#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/spielspeicher.h"
#include "engine/ports.h"
#include "engine/windows/wettkampfliste.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/spaltenlayout.h"
#include "data/db/datenbank.h"
#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "foundation/ui/befehlsnamen.h"
#include "data/settings/laden.h"
#include "app/main/startverbindungen.h"
#include "data/settings/ports.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/adapters/cantimingdialog.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahnspiel.h"
#include "foundation/ui/info.h"
#include <QStyledItemDelegate>
#include <QLabel>
#include "lanes/cards/spielerkarte.h"
#include "competitions/teamgame/berichtmenue.h"
#include "support/db/tempdatenbank.h"
#include "support/testdateien.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>

namespace {

// Exercises the links that UntersystemeVerbinden installs, by calling a command or port on one
// side and reading the effect on the other: a label, the grid, a database record or the source of
// the sound player. The fixture installs the links anew for each test, after the base fixture's
// SetUp. Programmordner and SoundAktiv are saved and restored here. Tests that swap Datenbank, the
// column layouts or CanZustand put them back themselves, because these are globals that outlive
// the test and may point at objects local to it.
class StartverbindungenTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        // Both values are saved before a test can change them.
        m_alterOrdner = Programmordner;
        m_alterSound = SoundAktiv;
        UntersystemeVerbinden();
    }
    void TearDown() override
    {
        // The sound test points Programmordner at a temporary folder that is local to it and
        // already deleted at this point. Without the restore, later tests would look for files in
        // a folder that no longer exists.
        Programmordner = m_alterOrdner;
        SoundAktiv = m_alterSound;
        HauptfensterTest::TearDown();
    }
    QString m_alterOrdner;
    bool m_alterSound = false;
};

} // namespace

TEST_F(StartverbindungenTest, InstalliertDialogeBefehleUndHooks)
{
    // The check is by name only, no command runs. EXPECT with the name streamed out lets one run
    // report every missing command instead of stopping at the first.
    for (const char *b : {Befehl::MOptionen, Befehl::MDBSichern, Befehl::MDBWiederherstellen, Befehl::MDBEigenschaften,
                          Befehl::MMainKennwort})
        EXPECT_TRUE(BefehlVorhanden(QString::fromLatin1(b))) << b;
    EXPECT_TRUE(KartenleserStart.Installiert());
}

TEST_F(StartverbindungenTest, AnzeigemenueLiegtAufDenAnzeigen)
{
    for (const char *b : {Befehl::MMannschanzEinschalten, Befehl::MMannschanzUpdate, Befehl::MNamenanzEinschalten,
                          Befehl::MNamenanzUpdate, Befehl::MMonitorEinschalten, Befehl::MMonitorUpdate,
                          Befehl::MInfoEinschalten, Befehl::MInfoUpdate})
        EXPECT_TRUE(BefehlVorhanden(QString::fromLatin1(b))) << b;
    // a slot without info displays in its mask has nothing to switch
    const bool vorher = InfoAnzeige;
    // The flag is on, so the 0 expected below cannot be put down to the info display being turned
    // off in general.
    InfoAnzeige = true;
    SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    // The command carries no slot number, so slot 1 has to be made the current one before it runs.
    AktWettkNr = 1;
    BefehlAusfuehren(Befehl::MInfoEinschalten);
    EXPECT_EQ(WettkDaten(1).InfoanzAktiv, 0);
    InfoAnzeige = vorher;
}

// Covers the restore and player card commands, the child window kinds, the readers and the lane
// engines. The cast to TBahnSpielLeer gives nullptr for an object of another, unrelated class,
// which is how the loop recognises that the kinds 1 and 2 no longer use the null engine.
TEST_F(StartverbindungenTest, WettkampfBahnenUndKartenSindEingehaengt)
{
    for (const char *b : {Befehl::MSpielRestore, Befehl::MWettkRestore, Befehl::MSpielerkarte, Befehl::BtnSpielerkarte})
        EXPECT_TRUE(BefehlVorhanden(QString::fromLatin1(b))) << b;
    // The window kinds are bits of one mask, so each is tested on its own with &.
    EXPECT_TRUE(GebauteKindarten() & faSpieldaten);
    EXPECT_TRUE(GebauteKindarten() & faWettkampfdaten);
    EXPECT_TRUE(KartenleserStart.Installiert());
    EXPECT_TRUE(SpielSicherungsleser.Installiert());
    EXPECT_TRUE(WettkampfSicherungsleser.Installiert());
    // the team game and the individual competition run on their own engines, not the null one
    for (int art : {1, 2})
        EXPECT_EQ(dynamic_cast<TBahnSpielLeer *>(BahnSpielVonArt(art)), nullptr) << art;
}

namespace {
// Slot n as an empty team game with its two teams.
TWettkDef &leeresSpiel(int n)
{
    // The result refers to the global slot itself, not to a copy, so whatever a test writes stays
    // there until the slot is reset again.
    TWettkDef &w = WettkDaten(n);
    // The reset comes before the teams are entered, as it would otherwise undo them. It also makes
    // sure that a name found in the slot later was read from the database.
    Zuruecksetzen(w);
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    return w;
}

// Slot 1 as the team game "Liga1" with a home player.
TWettkDef &spielLiga1()
{
    TWettkDef &w = leeresSpiel(1);
    w.Art = TWettkArt::Mannschaftsspiel;
    // The short name decides the name of the automatic copy: "Liga1" is stored and looked up as
    // "Liga1_Temp".
    w.Kurzname = "Liga1";
    w.Spieler[1].Name = QStringLiteral("Heim1");
    return w;
}
} // namespace

// Writes slot 1 to the database and reads the record back into slot 2, so the two sides of the
// round trip share nothing but the stored copy.
TEST_F(StartverbindungenTest, AutomatischeSicherungEinesMannschaftsspielsWirdGelesen)
{
    TTempDatenbanken dbs;
    // The test uses player 1 for the home team and player 11 for the guests, so both halves of the
    // player list have to survive the round trip.
    spielLiga1().Spieler[11].Name = QStringLiteral("Gast1");
    SpieldatenSpeichern(dbs.Db(), 1, true);

    TWettkDef &r = leeresSpiel(2);
    ASSERT_TRUE(SpielSicherungsleser->Lesen(dbs.Db(), QStringLiteral("Liga1_Temp"), r));
    EXPECT_EQ(r.Spieler[1].Name, QStringLiteral("Heim1"));
    EXPECT_EQ(r.Spieler[11].Name, QStringLiteral("Gast1"));
    // A name without a record is reported by the return value false.
    EXPECT_FALSE(SpielSicherungsleser->Lesen(dbs.Db(), QStringLiteral("Fehlt_Temp"), r));
    Zuruecksetzen(WettkDaten(1));
    Zuruecksetzen(WettkDaten(2));
}

// Takes the same round trip as the previous test, but saves through the engine's port instead of
// calling SpieldatenSpeichern directly.
TEST_F(StartverbindungenTest, DieEngineSichertEinLaufendesMannschaftsspiel)
{
    TTempDatenbanken dbs;
    TDatenbank *alt = Datenbank;
    // The port is given only a slot number, so the database it writes to has to be set through the
    // global pointer.
    Datenbank = &dbs.Db();
    spielLiga1();
    EnginePorts().autoSicherung->Sichern(1);   // as at a set begin with throw saving on

    TWettkDef &r = leeresSpiel(2);
    EXPECT_TRUE(SpielSicherungsleser->Lesen(dbs.Db(), QStringLiteral("Liga1_Temp"), r));
    EXPECT_EQ(r.Spieler[1].Name, QStringLiteral("Heim1"));
    // the copy goes when the finished game is closed
    EnginePorts().autoSicherung->TempLoeschen(TWettkArt::Mannschaftsspiel, QStringLiteral("Liga1_Temp"));
    // The same read succeeded a few lines above, so false now means that the record is gone.
    EXPECT_FALSE(SpielSicherungsleser->Lesen(dbs.Db(), QStringLiteral("Liga1_Temp"), r));
    // dbs ends with this test, and the global pointer must not keep pointing at its database.
    Datenbank = alt;
    Zuruecksetzen(WettkDaten(1));
    Zuruecksetzen(WettkDaten(2));
}

TEST_F(StartverbindungenTest, BahnuhrFuelltDasDatumsfeld)
{
    // The text is passed on ready formatted and must reach the label unchanged, including the
    // three spaces between date and time.
    BahnAnsichten([](IBahnAnsicht &v) { v.Uhrzeit(QStringLiteral("19.12.26   04:10")); });
    EXPECT_EQ(Main->LDatum->text(), QStringLiteral("19.12.26   04:10"));
}

TEST_F(StartverbindungenTest, BahnenUndEngineSpielenUeberDasHauptfenster)
{
    QTemporaryDir ordner;
    // The ports are given bare file names, which are resolved against this folder.
    Programmordner = ordner.path();
    // a short silent wave file each
    for (const char *name : {"Nobahn.wav", "Start.wav"})
        ASSERT_TRUE(DateiSchreiben(QDir(ordner.path()).filePath(QString::fromLatin1(name)), StilleWelle()));
    // the main window's player takes each file of the program folder
    const auto gespielt = [] {
        // The test reads which file the player was last given and does not listen for sound.
        // Without a player the result is an empty string, which equals none of the expected paths.
        const QSoundEffect *klang = Main->findChild<QSoundEffect *>();
        return klang ? klang->source().toLocalFile() : QString();
    };
    SoundAktiv = true;
    ASSERT_TRUE(Klang.Installiert());
    Klang->Abspielen(QStringLiteral("Nobahn.wav"));
    EXPECT_EQ(gespielt(), QDir(ordner.path()).filePath(QStringLiteral("Nobahn.wav")));
    // The engine has its own port, but the same player must answer: its source changes from
    // Nobahn.wav to Start.wav.
    EnginePorts().ton->Abspielen(QStringLiteral("Start.wav"));
    EXPECT_EQ(gespielt(), QDir(ordner.path()).filePath(QStringLiteral("Start.wav")));
    // sound off in the settings: nothing
    SoundAktiv = false;
    // Nobahn.wav differs from the file played last, so a sound played by mistake would show up as
    // a changed source.
    Klang->Abspielen(QStringLiteral("Nobahn.wav"));
    EXPECT_EQ(gespielt(), QDir(ordner.path()).filePath(QStringLiteral("Start.wav")));
}

TEST_F(StartverbindungenTest, VerbindungsfehlerErscheintInDerStatusleiste)
{
    TTempDatenbanken t(false);
    TDatenbank &db = t.Db();
    // The link is made before the connection attempt, so that the error raised there already
    // reaches the status bar.
    DatenbankfehlerAnzeigen(db, *Main);
    QDir().mkpath(t.Ordner() + QStringLiteral("/Club001"));
    QFile kaputt(t.Ordner() + QStringLiteral("/Club001/Clubdaten.gdb"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The file exists at the path for club 001 but holds 8192 times the letter x, which is no
    // database. The attempt therefore fails on the content and not on a missing file.
    kaputt.write(QByteArray(8192, 'x'));
    kaputt.close();

    db.DatenbankVerbinden(QStringLiteral("001"));
    ASSERT_FALSE(db.LetzterFehler().isEmpty());
    EXPECT_EQ(Main->LStatus1->text(), db.LetzterFehler());

    // the error goes away: the text it left is cleared, another text stays
    emit db.LetzterFehlerGeaendert(QString());
    EXPECT_TRUE(Main->LStatus1->text().isEmpty());
    // "Fehler A" is shown first and then overwritten by another text. When the error goes away,
    // the handler has to notice that the label no longer holds its own text and leave it alone.
    emit db.LetzterFehlerGeaendert(QStringLiteral("Fehler A"));
    Main->StatusTextSetzen(QStringLiteral("Anderer Text"));
    emit db.LetzterFehlerGeaendert(QString());
    EXPECT_EQ(Main->LStatus1->text(), QStringLiteral("Anderer Text"));
}

TEST_F(StartverbindungenTest, ListenDerWettkampffensterErreichenDieHauptliste)
{
    TTempDatenbanken dbs;
    TDatenbank *vorher = Datenbank;
    Datenbank = &dbs.Db();
    // These are copies, not references, so the three layouts can be written back whole at the end.
    const TGridDef layoutsVorher[] = {SpaltenLayouts(4), SpaltenLayouts(5), SpaltenLayouts(8)};
    // The two addresses differ in ADRESSART, so the players' list has to show exactly one of them.
    for (const char *sql : {"INSERT INTO SPIEL (KURZNAME, HEIM, GAST) VALUES ('Liga1', 'KSC', 'SV')",
                            "INSERT INTO SPIEL (KURZNAME, HEIM, GAST) VALUES ('Liga2', 'SV', 'KSC')",
                            "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('K', 'KSC')",
                            "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('S', 'SV')",
                            "INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) VALUES ('1', 'R', 'Roth', 'Spieler')",
                            "INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) VALUES ('2', 'K', 'Kunz', 'Kunde')"})
        dbs.Sql(TDbArt::Club, QString::fromLatin1(sql));
    // The row the grid's current index stands on, by a field of the bound table.
    const auto aktuell = [](const QString &feld) {
        // Grid rows are rows of the sorting and filtering view. They have to be mapped back to the
        // source model before they can serve as row numbers of the bound list.
        const TDatenmengeListe *t = GebundeneDatenliste();
        const QModelIndex i = Main->GridSicht->mapToSource(Main->Grid->currentIndex());
        return t && i.isValid() ? t->Wert(i.row(), feld).toString() : QString();
    };

    // The argument names the record to stand on: both games are listed and the current row is
    // Liga2.
    SpielListeAnzeigen(QStringLiteral("Liga2"));
    ASSERT_NE(GebundeneDatenliste(), nullptr);
    EXPECT_EQ(Datenliste->Tabelle(), QStringLiteral("SPIEL"));
    ASSERT_NE(AktSpaltenLayout, nullptr);
    EXPECT_EQ(AktSpaltenLayout->Name, QStringLiteral("Spieldaten"));
    EXPECT_EQ(Main->GridModell->rowCount(), 2);
    EXPECT_EQ(aktuell(QStringLiteral("KURZNAME")), QStringLiteral("Liga2"));
    SpielListePositionieren(QStringLiteral("Liga1"));
    EXPECT_EQ(aktuell(QStringLiteral("KURZNAME")), QStringLiteral("Liga1"));
    // A search without a hit returns false and leaves the current row where it was, here on Liga1.
    EXPECT_FALSE(DatenlistePositionieren(QStringLiteral("KURZNAME"), QStringLiteral("Fehlt")));
    EXPECT_EQ(aktuell(QStringLiteral("KURZNAME")), QStringLiteral("Liga1"));

    MannschaftListeAnzeigen(QStringLiteral("SV"));
    EXPECT_EQ(GebundeneDatenliste()->Name(), QStringLiteral("MANNSCHAFT"));
    EXPECT_EQ(AktSpaltenLayout->Name, QStringLiteral("Mannschaften"));
    EXPECT_EQ(aktuell(QStringLiteral("NAME")), QStringLiteral("SV"));

    // The player addresses: only the players.
    SpielerListeAnzeigen();
    EXPECT_EQ(GebundeneDatenliste()->Name(), QStringLiteral("ADRESSEN"));
    EXPECT_EQ(AktSpaltenLayout->Name, QStringLiteral("Spielerdaten"));
    // Of the two addresses only Roth is a player. The bound list and the grid model must both
    // count 1, so the filter works on the data and not just on the display.
    EXPECT_EQ(GebundeneDatenliste()->Anzahl(), 1);
    EXPECT_EQ(Main->GridModell->rowCount(), 1);
    EXPECT_EQ(GebundeneDatenliste()->Wert(0, QStringLiteral("NAME")).toString(), QStringLiteral("Roth"));

    // The list is released first, while its database still exists; dbs is destroyed at the end of
    // the test.
    DatenlisteLoesen();
    AktSpaltenLayout = nullptr;
    SpaltenLayouts(4) = layoutsVorher[0];
    SpaltenLayouts(5) = layoutsVorher[1];
    SpaltenLayouts(8) = layoutsVorher[2];
    Datenbank = vorher;
}

// The player card dialog and the CAN timing dialog are registered by kind: the command and the
// "Spielerkarte..." entry of the report menus open the card editor, the timing dialog shows the
// bus timing in use and takes the registers over on "Ok".
TEST_F(StartverbindungenTest, SpielerkarteUndCanTimingNachArt)
{
    QStringList geoeffnet;
    // The hook takes the place of showing a dialog. Its return value is the dialog's result: 0
    // leaves the card editor without accepting, 1 stands for "Ok".
    DialogAusfuehrenSetzen([&](QDialog *d) {
        if (dynamic_cast<TSpielerkarte *>(d)) {
            geoeffnet << QStringLiteral("Spielerkarte");
            return 0;
        }
        auto *t = dynamic_cast<TCanTiming *>(d);
        if (!t)
            return 0;
        // The registers are noted before they are overwritten, which shows what the dialog was
        // opened with. 0x00 and 0x14 appear in decimal as "CanTiming 0 20".
        geoeffnet << QStringLiteral("CanTiming %1 %2").arg(t->Btr0).arg(t->Btr1);
        t->Btr0 = 0x03;
        t->Btr1 = 0x1C;
        t->accept();
        return 1;
    });
    BefehlAusfuehren(QString::fromLatin1(Befehl::MSpielerkarte));
    QWidget fenster;
    QMenu menue;
    const TBerichtmenueZiel ziel{[] { return true; }, [] { return 0; }, [] { return 0; }, [] {}};
    const TBerichtmenue m = BerichtmenueBauen(&fenster, &menue, nullptr, ziel);
    // Triggering a disabled QAction does nothing, so the entry is enabled first.
    m.MSpielerkarte->setEnabled(true);
    m.MSpielerkarte->trigger();
    const TCanState vorher = CanZustand;
    CanZustand.BTR0 = 0x00;
    CanZustand.BTR1 = 0x14;
    EXPECT_TRUE(CanTimingDialogZeigen());
    // The hook refers to the local geoeffnet and must be gone before the test ends.
    DialogAusfuehrenSetzen({});
    EXPECT_EQ(geoeffnet, QStringList({QStringLiteral("Spielerkarte"), QStringLiteral("Spielerkarte"), QStringLiteral("CanTiming 0 20")}));
    EXPECT_EQ(CanZustand.BTR0, 0x03);
    EXPECT_EQ(CanZustand.BTR1, 0x1C);
    CanZustand = vorher;
}

// The answer to the version request reaches the info window while it is shown.
TEST_F(StartverbindungenTest, VersionsantwortErreichtDasInfofenster)
{
    TInfo info;
    // The global pointer refers to a local window, so it is set back to nullptr below before the
    // window is destroyed.
    Info = &info;
    info.show();
    // The second byte numbers the parts and the other six carry text. Parts 1 and 2 join to
    // "ST-1.0" + "0-2026", parts 3 and 4 to "KO-2.1" + "0-2026".
    for (const TBahnDaten &d : {TBahnDaten{14, 1, 'S', 'T', '-', '1', '.', '0'}, TBahnDaten{14, 2, '0', '-', '2', '0', '2', '6'},
                                TBahnDaten{14, 3, 'K', 'O', '-', '2', '.', '1'}, TBahnDaten{14, 4, '0', '-', '2', '0', '2', '6'}})
        BahnNachrichtVerarbeiten(1, 8, d);
    EXPECT_EQ(info.LSteuerung->text(), QStringLiteral("ST-1.00-2026"));
    EXPECT_EQ(info.LKomm->text(), QStringLiteral("KO-2.10-2026"));
    Info = nullptr;
    // The parts received are kept per lane, so lane 1 is emptied for the tests that follow.
    BahnVersionen[1] = {};
}

// The games' list shows a game's date as the rest of the program does (28.12.2026, not ISO).
TEST_F(StartverbindungenTest, DatenlisteZeigtDatumDeutsch)
{
    TTempDatenbanken dbs;
    TDatenbank *vorher = Datenbank;
    Datenbank = &dbs.Db();
    const TGridDef layoutVorher = SpaltenLayouts(4);
    dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO SPIEL (KURZNAME, HEIM, GAST, DATUM) VALUES ('Liga1', 'KSC', 'SV', '2026-12-28')"));
    SpielListeAnzeigen(QStringLiteral("Liga1"));
    ASSERT_NE(GebundeneDatenliste(), nullptr);
    // the cells as the grid paints them
    auto *zelle = qobject_cast<QStyledItemDelegate *>(Main->Grid->itemDelegate());
    ASSERT_TRUE(zelle);
    QStringList zeile;
    // Every cell of the row goes through the delegate, so the test does not depend on the position
    // of the date column. The English locale shows that the German form is not taken from the
    // locale.
    for (int c = 0; c < Main->Grid->model()->columnCount(); ++c)
        zeile << zelle->displayText(Main->Grid->model()->index(0, c).data(), QLocale(QLocale::English));
    EXPECT_TRUE(zeile.contains(QStringLiteral("28.12.2026"))) << zeile.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(zeile.contains(QStringLiteral("2026-12-28")));
    DatenlisteLoesen();
    AktSpaltenLayout = nullptr;
    SpaltenLayouts(4) = layoutVorher;
    Datenbank = vorher;
}
