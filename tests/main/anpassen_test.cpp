// The customisation dialog: menu rights written as masks and applied at the next login, and
// function keys that become the shortcuts of the main window at once.
#include "foundation/inifile.h"
#include "foundation/ui/fensterdispatch.h"
#include "frame/main/anpassen.h"
#include "frame/main/benutzerrechte.h"
#include "main_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

class AnpassenTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_datei = Einstellungsdatei;
        m_rechte = Benutzerrechte;
        m_tasten = Funktionstastentabelle;
        Einstellungsdatei = m_ordner.filePath(QStringLiteral("Varnix.inf"));
        TBenutzerrechte alle;
        for (const char *k : {"Schalter", "Hauptmenue", "MWettkampf", "MAnzeige", "MBahnen", "MErgebnisse", "MAdressen",
                              "MAnsicht", "MDatenliste", "MProgramm", "MExtras", "MFenster", "MHilfe", "Kategorie",
                              "KatVerwalten", "KatToDo", "KatAdressen", "KatMannschkegeln", "KatEinzelkegeln",
                              "KatTraining", "KatBahnbelegung", "KatBahnanlage", "KatWeb"})
            *RechteMaskeZeiger(alle, QString::fromLatin1(k)) = RechteAlle;
        Benutzerrechte = alle;
        AnpassenRegistrieren();
    }
    void TearDown() override
    {
        DialogAusfuehrenSetzen({});
        Einstellungsdatei = m_datei;
        Benutzerrechte = m_rechte;
        Funktionstastentabelle = m_tasten;
        HauptfensterTest::TearDown();
    }
    // Opens the dialog through the command, lets `bedienen` work on it, presses OK.
    void oeffnen(const std::function<void(TAnpassen &)> &bedienen)
    {
        m_geoeffnet = false;
        DialogAusfuehrenSetzen([&](QDialog *d) {
            auto *a = dynamic_cast<TAnpassen *>(d);
            EXPECT_TRUE(a);
            m_geoeffnet = true;
            a->FormActivate();
            bedienen(*a);
            a->BtnOkClick();
            return d->result();
        });
        Main->Ausfuehren(QStringLiteral("MAnpassen"));
    }
    QTemporaryDir m_ordner;
    QString m_datei;
    TBenutzerrechte m_rechte;
    Array1<TFunktionstaste, 13> m_tasten;
    bool m_geoeffnet = false;
};

void zeileAbhaken(TAnpassen &a, const QString &knoten, int zeile, bool an)
{
    a.KnotenGewaehlt(a.Knoten(knoten));
    ASSERT_GT(a.CBMenue->count(), zeile);
    a.CBMenue->item(zeile)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TEST_F(AnpassenTest, NurDerAdministratorOeffnetDenDialog)
{
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    oeffnen([](TAnpassen &) {});
    EXPECT_FALSE(m_geoeffnet);
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &) {});
    EXPECT_TRUE(m_geoeffnet);
}

TEST_F(AnpassenTest, SpielerAusblendenGiltNachDerNaechstenAnmeldung)
{
    Benutzerrechte.MAdressen = 15;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Adressen")));
        ASSERT_EQ(a.CBMenue->count(), 4);
        EXPECT_EQ(a.CBMenue->item(1)->text(), QStringLiteral("---"));
        zeileAbhaken(a, QStringLiteral("Adressen"), 3, false);   // "Spieler"
    });
    EXPECT_EQ(IniFile(Einstellungsdatei).readInt(QStringLiteral("Anpassen"), QStringLiteral("MAdressen")), 7);
    EXPECT_EQ(Benutzerrechte.MAdressen, 7);

    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    Main->BenutzerrechteAnwenden();
    EXPECT_FALSE(Main->Aktionen.at(QStringLiteral("MAdressenSpieler"))->isVisible());
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MAdressenMitglieder"))->isVisible());
}

TEST_F(AnpassenTest, BitsJenseitsDerEintraegeBleibenErhalten)
{
    Benutzerrechte.MHilfe = RechteAlle;   // a missing key: every bit but 31
    Benutzerrechte.KatBahnbelegung = 5;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        zeileAbhaken(a, QStringLiteral("Hilfe"), 0, false);
        zeileAbhaken(a, QStringLiteral("Hilfe"), 0, true);
        zeileAbhaken(a, QStringLiteral("Hilfe"), 9, false);   // "Info", the last entry
    });
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readInt(QStringLiteral("Anpassen"), QStringLiteral("MHilfe")), RechteAlle & ~(1 << 9));
    EXPECT_TRUE(ini.readString(QStringLiteral("Anpassen"), QStringLiteral("KatBahnbelegung")).isEmpty());   // not written here
    EXPECT_EQ(Benutzerrechte.KatBahnbelegung, 5);
}

TEST_F(AnpassenTest, StrgF5WirdZumKuerzelDesMannschaftsspiels)
{
    Funktionstastentabelle[2] = {QStringLiteral("F3"), 114, 0};
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        a.CTaste[1]->setCurrentText(QStringLiteral("Strg+F5"));
        a.CTaste[2]->setCurrentIndex(-1);   // no choice: the key code stays, the shift goes
    });
    EXPECT_EQ(IniFile(Einstellungsdatei).readString(QStringLiteral("Funktionstasten"), QStringLiteral("Funktionstaste1")),
              QStringLiteral("Strg+F5"));
    EXPECT_EQ(Funktionstastentabelle[1], (TFunktionstaste{QStringLiteral("Strg+F5"), 116, 4}));
    EXPECT_EQ(Funktionstastentabelle[2], (TFunktionstaste{QString(), 114, 0}));
    EXPECT_EQ(Main->Aktionen.at(QStringLiteral("MSpielNeu"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));

    int neu = 0;
    HauptfensterDienste().MannschaftsspielNeu = [&neu] {
        ++neu;
        return false;
    };
    HauptfensterDienste().Kindarten |= faSpieldaten;
    QKeyEvent strgF5(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
    Main->ProgrammKeyDown(&strgF5);
    EXPECT_EQ(neu, 1);
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    Main->ProgrammKeyDown(&f5);
    EXPECT_EQ(neu, 1);
}

TEST(Anpassen, FunktionstastenUndRechtebits)
{
    struct Fall {
        const char *Text;
        TFunktionstaste Erwartet;
    };
    const TFunktionstaste alt{QStringLiteral("F9"), 120, 4};
    for (const Fall &f : {Fall{"F2", {"F2", 113, 0}}, Fall{"Strg+F12", {"Strg+F12", 123, 4}},
                          Fall{"next", {"next", 176, 0}}, Fall{"start", {"start", 179, 0}},
                          Fall{"", {"", 120, 0}}})
        EXPECT_EQ(FunktionstasteNeu(alt, QString::fromLatin1(f.Text)), f.Erwartet) << f.Text;
    EXPECT_EQ(FunktionstastenAuswahl(7).size(), 22);
    EXPECT_EQ(FunktionstastenAuswahl(8).size(), 25);

    i32 m = 0;
    RechteBitSetzen(m, 30, true);
    RechteBitSetzen(m, 31, true);   // outside the mask: ignored
    RechteBitSetzen(m, 0, true);
    RechteBitSetzen(m, 0, false);
    EXPECT_EQ(m, 1 << 30);
    EXPECT_EQ(RechteZeilen(QStringLiteral("Kategorie")).size(), 8);
    EXPECT_EQ(RechteZeilen(QStringLiteral("KatBahnanlage")).size(), 2);
    EXPECT_EQ(RechteZeilen(QStringLiteral("Hauptmenue")).at(6), QStringLiteral("|"));
}
