// The customisation dialog: menu rights written as masks and applied at the next login, function
// keys that become the shortcuts of the main window at once, list columns, fonts, object sizes
// and window colours taken over only with OK.
#include "foundation/ui/uiumgebung.h"
#include "foundation/inifile.h"
#include "foundation/ui/fensterdispatch.h"
#include "app/main/anpassen.h"
#include "app/main/benutzerrechte.h"
#include "data/settings/ableitungen.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <QKeyEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Operates the customisation dialog without showing it modally and compares the settings file and
// the globals with what was entered. SetUp saves the globals the tests change most, names a
// settings file in an empty temporary folder and gives every rights mask all its bits. oeffnen()
// sets a function in place of the modal run, starts the command MAnpassen, lets the test work on
// the dialog and presses OK. The dialog works on its own values until then, so a test has to read
// the globals after oeffnen() has returned. The plain tests further down check the conversion
// functions without a window.
class AnpassenTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_datei = Einstellungsdatei;
        m_rechte = Benutzerrechte;
        m_tasten = Funktionstastentabelle;
        // The folder is empty, so the file does not exist until the dialog writes it. The test of
        // the cancelled dialog relies on that.
        Einstellungsdatei = m_ordner.filePath(QStringLiteral("Varnix.inf"));
        // Starts from full rights whatever ran before, so that each test changes only the masks it
        // is about. RechteMaskeZeiger gives the address of the mask with that key, so a new name
        // here must be one it knows.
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
        // The function set in oeffnen() holds references to locals of that call and must not be
        // called after it.
        DialogAusfuehrenSetzen({});
        Einstellungsdatei = m_datei;
        Benutzerrechte = m_rechte;
        Funktionstastentabelle = m_tasten;
        HauptfensterTest::TearDown();
    }
    // Opens the dialog through the command, lets `bedienen` work on it, presses OK.
    void oeffnen(const std::function<void(TAnpassen &)> &bedienen)
    {
        // Stays false when the command refuses to open the dialog, as the function below is then
        // not reached.
        m_geoeffnet = false;
        DialogAusfuehrenSetzen([&](QDialog *d) {
            auto *a = dynamic_cast<TAnpassen *>(d);
            EXPECT_TRUE(a);
            m_geoeffnet = true;
            // Called by hand, because the dialog is not shown here and nothing else would fill its
            // pages before the test works on them.
            a->FormActivate();
            bedienen(*a);
            // OK comes after the test's own steps, so values still standing in the fields are
            // taken over as well.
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

// Sets the mark of one row on the page of a menu. The node has to be chosen first, as that fills
// CBMenue with the entries of this menu. The row number is also the bit number in the rights mask:
// row 3 stands for the value 8.
void zeileAbhaken(TAnpassen &a, const QString &knoten, int zeile, bool an)
{
    a.KnotenGewaehlt(a.Knoten(knoten));
    ASSERT_GT(a.CBMenue->count(), zeile);
    a.CBMenue->item(zeile)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
}

} // namespace

TEST_F(AnpassenTest, NurDerAdministratorOeffnetDenDialog)
{
    // Being logged in is not enough: the name decides, and with "kassierer" the command has to end
    // without a dialog.
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    oeffnen([](TAnpassen &) {});
    EXPECT_FALSE(m_geoeffnet);
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &) {});
    EXPECT_TRUE(m_geoeffnet);
}

TEST_F(AnpassenTest, SpielerAusblendenGiltNachDerNaechstenAnmeldung)
{
    // Four entries, four bits: 15 is 1111 in binary. The separator in row 1 has a bit of its own,
    // so "Spieler" is row 3 and clearing it takes away 8, which leaves 7.
    Benutzerrechte.MAdressen = 15;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Adressen")));
        ASSERT_EQ(a.CBMenue->count(), 4);
        EXPECT_EQ(a.CBMenue->item(1)->text(), QStringLiteral("---"));
        zeileAbhaken(a, QStringLiteral("Adressen"), 3, false);   // "Spieler"
    });
    EXPECT_EQ(IniFile(Einstellungsdatei).readInt(QStringLiteral("Anpassen"), QStringLiteral("MAdressen")), 7);
    // OK changes the mask in memory as well as the file, but the menu follows only when the rights
    // are applied.
    EXPECT_EQ(Benutzerrechte.MAdressen, 7);

    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    // Stands for the next login of an ordinary user: "Spieler" disappears, while the neighbouring
    // entry with its bit set stays visible.
    Main->BenutzerrechteAnwenden();
    EXPECT_FALSE(Main->Aktionen.at(QStringLiteral("MAdressenSpieler"))->isVisible());
    EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MAdressenMitglieder"))->isVisible());
}

TEST_F(AnpassenTest, BitsJenseitsDerEintraegeBleibenErhalten)
{
    Benutzerrechte.MHilfe = RechteAlle;   // a missing key: every bit but 31
    // A value that differs from the full mask, so it would show if the dialog wrote this right or
    // reset it.
    Benutzerrechte.KatBahnbelegung = 5;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        // Off and on again has to give back the same bit, without touching the others.
        zeileAbhaken(a, QStringLiteral("Hilfe"), 0, false);
        zeileAbhaken(a, QStringLiteral("Hilfe"), 0, true);
        zeileAbhaken(a, QStringLiteral("Hilfe"), 9, false);   // "Info", the last entry
    });
    const IniFile ini(Einstellungsdatei);
    // The page has ten rows, bits 0 to 9. The bits above them belong to no row and have to
    // survive, so the result is the full mask without bit 9 and not a mask built from the rows.
    EXPECT_EQ(ini.readInt(QStringLiteral("Anpassen"), QStringLiteral("MHilfe")), RechteAlle & ~(1 << 9));
    EXPECT_TRUE(ini.readString(QStringLiteral("Anpassen"), QStringLiteral("KatBahnbelegung")).isEmpty());   // not written here
    EXPECT_EQ(Benutzerrechte.KatBahnbelegung, 5);
}

TEST_F(AnpassenTest, StrgF5WirdZumKuerzelDesMannschaftsspiels)
{
    // Gives the second key a known content, so the table shows which parts an empty choice leaves.
    Funktionstastentabelle[2] = {QStringLiteral("F3"), 114, 0};
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        a.CTaste[1]->setCurrentText(QStringLiteral("Strg+F5"));
        a.CTaste[2]->setCurrentIndex(-1);   // no choice: the key code stays, the shift goes
    });
    EXPECT_EQ(IniFile(Einstellungsdatei).readString(QStringLiteral("Funktionstasten"), QStringLiteral("Funktionstaste1")),
              QStringLiteral("Strg+F5"));
    // 116 is the key code of F5 and 4 marks the Ctrl key. The text is stored in the file, the code
    // and the shift are derived from it.
    EXPECT_EQ(Funktionstastentabelle[1], (TFunktionstaste{QStringLiteral("Strg+F5"), 116, 4}));
    EXPECT_EQ(Funktionstastentabelle[2], (TFunktionstaste{QString(), 114, 0}));
    // Unlike the menu rights, the shortcut holds at once, without a new login.
    EXPECT_EQ(Main->Aktionen.at(QStringLiteral("MSpielNeu"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));

    // without a throw preset the engine's opener of a team game answers with its notice
    const QString wurf = VorwWurf;
    // Without the preset the game cannot start, so the key ends in a notice. That shows that it
    // has reached the opener without a game window being needed.
    VorwWurf.clear();
    ScriptedDialogs dialoge;
    GebauteKindarten() |= faSpieldaten;
    QKeyEvent strgF5(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
    Main->ProgrammKeyDown(&strgF5);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte Wurfvorwahl in den Programmoptionen überprüfen !"));
    // F5 alone has the same key code but not the Ctrl key, so the count has to stay at one.
    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    Main->ProgrammKeyDown(&f5);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    VorwWurf = wurf;
}

TEST(Anpassen, FunktionstastenUndRechtebits)
{
    struct Fall {
        const char *Text;
        TFunktionstaste Erwartet;
    };
    // The previous entry has both a code and a shift, so the empty text in the last case can show
    // that 120 stays while 4 becomes 0.
    const TFunktionstaste alt{QStringLiteral("F9"), 120, 4};
    // F2 gives 113 and F12 gives 123, with 4 added as shift for "Strg+". The words "next" and
    // "start" have codes of their own.
    for (const Fall &f : {Fall{"F2", {"F2", 113, 0}}, Fall{"Strg+F12", {"Strg+F12", 123, 4}},
                          Fall{"next", {"next", 176, 0}}, Fall{"start", {"start", 179, 0}},
                          Fall{"", {"", 120, 0}}})
        EXPECT_EQ(FunktionstasteNeu(alt, QString::fromLatin1(f.Text)), f.Erwartet) << f.Text;
    // The choice depends on the number of the key: from 7 to 8 it grows by three entries.
    EXPECT_EQ(FunktionstastenAuswahl(7).size(), 22);
    EXPECT_EQ(FunktionstastenAuswahl(8).size(), 25);

    // Bit 30 is set and stays. Bit 31 would be the sign and is ignored, and bit 0 is set and
    // cleared again, so 1 << 30 remains.
    i32 m = 0;
    RechteBitSetzen(m, 30, true);
    RechteBitSetzen(m, 31, true);   // outside the mask: ignored
    RechteBitSetzen(m, 0, true);
    RechteBitSetzen(m, 0, false);
    EXPECT_EQ(m, 1 << 30);
    EXPECT_EQ(RechteZeilen(QStringLiteral("Kategorie")).size(), 8);
    EXPECT_EQ(RechteZeilen(QStringLiteral("KatBahnanlage")).size(), 2);
    // A separator also takes a row, so the entries after it keep their bit numbers.
    EXPECT_EQ(RechteZeilen(QStringLiteral("Hauptmenue")).at(6), QStringLiteral("|"));
}

TEST(Anpassen, SpaltenwerteUndFeldgrenzen)
{
    struct Fall {
        qint32 Wert;
        bool An;
        qint32 Erwartet;
    };
    // The size of the value is the width and 0 means hidden. Marking a hidden column gives 1, a
    // shown one keeps its value with its sign, and removing the mark gives 0 whatever the width
    // was.
    for (const Fall &f : {Fall{0, true, 1}, Fall{-305, true, -305}, Fall{305, false, 0}, Fall{0, false, 0}})
        EXPECT_EQ(SpalteAnhaken(f.Wert, f.An), f.Erwartet) << f.Wert;
    // The minus sign means right-aligned. Setting it twice changes nothing, so -305 stays -305,
    // and a hidden column stays 0 because it has no sign to carry.
    for (const Fall &f : {Fall{305, true, -305}, Fall{-305, true, -305}, Fall{-305, false, 305}, Fall{0, true, 0}})
        EXPECT_EQ(SpalteRechtsbuendig(f.Wert, f.An), f.Erwartet) << f.Wert;
    // The font size is at least 8, the object size at least 100: "50" is valid as a font size but
    // becomes 100 as an object size. Text that is no number falls back to the same lower limits.
    for (auto [text, schrift, objekt] : {std::tuple{"", 8, 100}, std::tuple{"5", 8, 100}, std::tuple{"50", 50, 100},
                                         std::tuple{"12", 12, 100}, std::tuple{"150", 150, 150}, std::tuple{"x", 8, 100}}) {
        EXPECT_EQ(SchriftgroesseGueltig(QString::fromLatin1(text)), schrift) << text;
        EXPECT_EQ(ObjektgroesseGueltig(QString::fromLatin1(text)), objekt) << text;
    }
    ASSERT_EQ(AnpassenListen().size(), 9u);
    // The number of columns in the order of AnpassenListen(). A column added to a list changes the
    // keys in the settings file, so this line has to follow.
    const int spalten[] = {14, 29, 29, 29, 7, 9, 5, 7, 19};
    for (int l = 0; l < 9; ++l)
        EXPECT_EQ(AnpassenListenSpalten(l).size(), spalten[l]) << AnpassenListen()[static_cast<size_t>(l)].Prefix;
    EXPECT_EQ(Fensterfarben().size(), 14u);
}

TEST_F(AnpassenTest, ListenspaltenAusblendenUndRechtsbuendig)
{
    TGridDef &adressen = SpaltenLayouts(2);
    // SpaltenLayouts gives a reference to the layout the program uses, so a copy is needed to put
    // it back at the end.
    const TGridDef vorher = adressen;
    // The columns count from 1 here, but from 0 in the list box and in the file: Wert[1] is row 0
    // and the key AdresseSp0.
    adressen.Wert[1] = 305;
    adressen.Wert[2] = 0;
    adressen.Wert[3] = 0;
    adressen.Wert[4] = 402;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Listen"), QStringLiteral("Adressen")));
        ASSERT_EQ(a.CBListen->count(), 29);
        EXPECT_EQ(a.LListen->text(), QStringLiteral("Adressliste:"));
        EXPECT_EQ(a.CBListen->item(0)->text(), QStringLiteral("Adressnr."));
        EXPECT_EQ(a.CBListen->item(0)->checkState(), Qt::Checked);
        EXPECT_EQ(a.CBListen->item(1)->checkState(), Qt::Unchecked);
        a.CBListen->item(0)->setCheckState(Qt::Unchecked);   // hidden: 0
        a.CBListen->item(1)->setCheckState(Qt::Checked);     // shown at position 1
        a.ListenZeileGewaehlt(1);
        // The column was just marked and has the value 1, so right alignment makes it -1.
        a.CBRechtsbuendigClick(true);
        a.ListenZeileGewaehlt(2);                             // a hidden column stays 0
        // Row 1 was set to right-aligned just before. Choosing another row has to load that row's
        // own state into the box.
        EXPECT_FALSE(a.CBRechtsbuendig->isChecked());
        a.CBRechtsbuendigClick(true);
        a.ListenZeileGewaehlt(3);
        a.CBRechtsbuendigClick(true);
        // Going back shows that the alignment is kept for each row and not just in the box.
        a.ListenZeileGewaehlt(1);
        EXPECT_TRUE(a.CBRechtsbuendig->isChecked());
    });
    const IniFile ini(Einstellungsdatei);
    auto wert = [&](const char *k) { return ini.readInt(QStringLiteral("Anpassen"), QString::fromLatin1(k)); };
    EXPECT_EQ(wert("AdresseSp0"), 0);
    // Traced through: 0 became 1 by the mark and -1 by the alignment. Row 3 kept its width and
    // went from 402 to -402.
    EXPECT_EQ(wert("AdresseSp1"), -1);
    EXPECT_EQ(wert("AdresseSp2"), 0);
    EXPECT_EQ(wert("AdresseSp3"), -402);
    // The live layout gets the same values as the file, one index higher.
    EXPECT_EQ(adressen.Wert[2], -1);
    EXPECT_EQ(adressen.Wert[4], -402);
    adressen = vorher;
}

TEST_F(AnpassenTest, SchriftenGroessenUndFarbenNurMitOk)
{
    const TFontDef tabelle = TabelleFont;
    const i32 dialog = DialogSize, club = ColorClubdaten, training = ColorTraining, form = FormSize;
    TabelleFont = {QStringLiteral("Tahoma"), 0, 8, 0};
    DialogSize = 100;
    // Two different colours, so it can be seen that the transfer copies club to training and that
    // cancelling leaves the training colour as it was.
    ColorClubdaten = 0x00AABBCC;
    ColorTraining = 0x00112233;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};

    // cancelled: nothing stored, nothing changed
    DialogAusfuehrenSetzen([](QDialog *d) {
        auto *a = dynamic_cast<TAnpassen *>(d);
        a->FormActivate();
        a->FarbeUebertragen(0, 13);
        a->KnotenGewaehlt(a->Knoten(QStringLiteral("Objektgröße"), QStringLiteral("Dialogfenster")));
        a->EObjektgroesse->setText(QStringLiteral("140"));
        // Takes the value into the dialog's own data. The following reject() has to discard it
        // together with the colour.
        a->GroesseUebernehmen();
        a->reject();
        return d->result();
    });
    Main->Ausfuehren(QStringLiteral("MAnpassen"));
    EXPECT_EQ(DialogSize, 100);
    EXPECT_EQ(ColorTraining, 0x00112233);
    // Cancelling must not even create the file.
    EXPECT_FALSE(QFileInfo::exists(Einstellungsdatei));

    oeffnen([](TAnpassen &a) {
        // The dialog opened anew reads the globals again and keeps nothing from the cancelled run.
        EXPECT_EQ(a.Panelfarbe(0), 0x00AABBCC);
        a.FarbeUebertragen(0, 13);   // "Club" dropped on "Training"
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Schriftgröße"), QStringLiteral("Tabelle")));
        EXPECT_EQ(a.LGroesse->text(), QStringLiteral("Schriftart und Schriftgröße festlegen:"));
        // The node decides which fields can be used: for the table the font, for the dialog
        // windows the object size, for the main forms both.
        EXPECT_FALSE(a.EObjektgroesse->isEnabled());
        EXPECT_EQ(a.CFontName->currentText(), QStringLiteral("Tahoma"));
        a.CFontName->setEditText(QStringLiteral("Arial"));
        a.CFontSize->setEditText(QStringLiteral("5"));
        // the page change takes the values, the size corrected to 8
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Objektgröße"), QStringLiteral("Dialogfenster")));
        EXPECT_EQ(a.Schrift(0).Name, QStringLiteral("Arial"));
        EXPECT_EQ(a.Schrift(0).Groesse, 8);
        EXPECT_FALSE(a.CFontName->isEnabled());
        a.EObjektgroesse->setText(QStringLiteral("50"));
        // The field itself is corrected from 50 to 100, so the user sees the value that will be
        // stored.
        a.GroesseUebernehmen();
        EXPECT_EQ(a.EObjektgroesse->text(), QStringLiteral("100"));
        // No explicit take-over this time: changing to the next node has to store the 130 under
        // the node that is being left.
        a.EObjektgroesse->setText(QStringLiteral("130"));
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Objektgröße"), QStringLiteral("Hauptformulare")));
        EXPECT_EQ(a.LGroesse->text(), QStringLiteral("Objektgröße und Schrift festlegen:"));
        EXPECT_TRUE(a.CFontName->isEnabled());
        EXPECT_TRUE(a.EObjektgroesse->isEnabled());
    });
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Anpassen"), QStringLiteral("TabelleFontName")), QStringLiteral("Arial"));
    EXPECT_EQ(ini.readInt(QStringLiteral("Anpassen"), QStringLiteral("TabelleFontSize")), 8);
    EXPECT_EQ(ini.readInt(QStringLiteral("Anpassen"), QStringLiteral("DialogSize")), 130);
    // The file has to hold the colour of the club under the key of the training window.
    EXPECT_EQ(ini.readInt(QStringLiteral("Color"), QStringLiteral("ColorTraining")), 0x00AABBCC);
    EXPECT_EQ(DialogSize, 130);
    EXPECT_EQ(ColorTraining, 0x00AABBCC);
    EXPECT_EQ(Main->Grid->font().family(), SchriftNachQFont(TabelleFont).family());   // applied at once
    EXPECT_EQ(UiUmgebung().DialogSize, 130);   // the dialogs of the window library follow

    TabelleFont = tabelle;
    DialogSize = dialog;
    FormSize = form;
    ColorClubdaten = club;
    ColorTraining = training;
}

// Return in the font, size and object-size fields takes the value and leaves the dialog open;
// OK then stores it.
TEST_F(AnpassenTest, ReturnImSchriftfeldUebernimmtUndLaesstDenDialogOffen)
{
    const TFontDef tabelle = TabelleFont;
    TabelleFont = {QStringLiteral("Tahoma"), 0, 8, 0};
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    oeffnen([](TAnpassen &a) {
        // Keys and focus need a shown window, and the checks below ask whether it is still
        // visible.
        a.show();
        a.KnotenGewaehlt(a.Knoten(QStringLiteral("Schriftgröße"), QStringLiteral("Tabelle")));
        // Return in an editable combo box would add the typed text to its list by default, so the
        // count is compared afterwards.
        const int eintraege = a.CFontName->count();
        for (auto [feld, text] : {std::pair{a.CFontName->lineEdit(), "Arial"}, std::pair{a.CFontSize->lineEdit(), "12"}}) {
            feld->setFocus();
            // Typing then replaces the old text instead of being added to it.
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromLatin1(text));
            // Return must not reach the default button of the dialog, which would close it after
            // the first field.
            QTest::keyClick(feld, Qt::Key_Return);
            EXPECT_TRUE(a.isVisible()) << text;
        }
        // Still 0, so neither of the two returns has accepted or rejected the dialog. The values
        // below come from the fields alone, before OK.
        EXPECT_EQ(a.result(), 0);
        EXPECT_EQ(a.Schrift(0).Name, QStringLiteral("Arial"));
        EXPECT_EQ(a.Schrift(0).Groesse, 12);
        EXPECT_EQ(a.CFontName->count(), eintraege);   // a typed name does not join the list
    });
    EXPECT_EQ(TabelleFont.Name, QStringLiteral("Arial"));
    EXPECT_EQ(TabelleFont.Groesse, 12);
    TabelleFont = tabelle;
}
