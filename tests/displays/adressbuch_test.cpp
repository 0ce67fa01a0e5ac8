/*
 * Drives the address book window for monitors and info displays through its widgets and click
 * handlers, without showing it, and checks the results in three places: the grid, the address book
 * in the temporary database and the Varlink.inf written on closing. A test stores entries, opens
 * the window for one kind, fills the edit panel and confirms or cancels. Questions to the user are
 * answered from a script that has to be filled before the click that asks them. The file is
 * written by accept(), so tests read it after that call.
 */
#include "anzeigefeed.h"
#include "displays/monitoradressfenster.h"
#include "foundation/inifile.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// Adds the window to the feed fixture. The window is created after the base has opened the
// database and destroyed before the base closes it.
class AdressbuchTest : public AnzeigeFeedTest {
protected:
    void SetUp() override
    {
        AnzeigeFeedTest::SetUp();
        fenster = std::make_unique<TMonitoradresse>();
        // The relay's file goes to this test's temporary folder, so tests do not share it.
        fenster->VarlinkInf = m_ordner.filePath(QStringLiteral("Varlink.inf"));
        // Limits the monitors written on closing: with 8, an entry for monitor 9 stays out of the
        // file.
        fenster->Bahnenanzahl = 8;
    }
    void TearDown() override
    {
        fenster.reset();
        AnzeigeFeedTest::TearDown();
    }
    // The kind has to be set before FormActivate, which fills the list and the number box from it.
    // Calling this again switches the kind or reloads the list from the address book.
    void oeffnen(int art)
    {
        fenster->Anzeigeart = art;
        fenster->FormActivate();
    }
    void eingeben(int nummer, const QString &verzeichnis, const QString &adresse, const QString &port)
    {
        // The box counts from 0 and the numbers from 1, so monitor 3 is index 2.
        fenster->CMonitor->setCurrentIndex(nummer - 1);
        fenster->EVerzeichnis->setText(verzeichnis);
        // The address box is editable, so free text can be entered that is not among its items.
        fenster->EAdresse->setEditText(adresse);
        fenster->EPort->setText(port);
    }
    std::unique_ptr<TMonitoradresse> fenster;
};

} // namespace

TEST_F(AdressbuchTest, ListeJeArtUndNeuerEintrag)
{
    Eintrag(AnzeigeartMonitor, 3);
    Eintrag(AnzeigeartDisplay, 2);
    oeffnen(AnzeigeartDisplay);
    // The monitor entry must not appear here: each kind has its own list, although both are in one
    // address book.
    EXPECT_EQ(fenster->Grid->model()->rowCount(), 1);
    EXPECT_EQ(fenster->CMonitor->count(), 4);
    EXPECT_EQ(fenster->CMonitor->itemText(0), QStringLiteral("Display 1"));
    EXPECT_EQ(fenster->Grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Display"));
    EXPECT_EQ(fenster->LAnzahl->text(), QStringLiteral("1 Eintrag"));

    oeffnen(AnzeigeartMonitor);
    ASSERT_EQ(fenster->Grid->model()->rowCount(), 1);
    EXPECT_EQ(fenster->CMonitor->itemText(15), QStringLiteral("Monitor 16"));
    // a new "Monitor 3" while monitor 3 exists: the panel stays open, nothing changes
    fenster->BtnNeuClick();
    // A new entry starts with the default port filled in.
    EXPECT_EQ(fenster->EPort->text(), QStringLiteral("8888"));
    eingeben(3, QStringLiteral("/mnt/x"), QStringLiteral("10.0.0.9"), QStringLiteral("9000"));
    fenster->BtnOkClick();
    EXPECT_TRUE(fenster->NeuerEintrag);
    EXPECT_EQ(Monitoradressen().FeldLesen(AnzeigeartMonitor, 3, QStringLiteral("ADRESSE")), QStringLiteral("127.0.0.1"));
    // without an address nothing is saved either
    eingeben(4, QStringLiteral("/mnt/x"), QString(), QStringLiteral("9000"));
    fenster->BtnOkClick();
    EXPECT_FALSE(Monitoradressen().EintragVorhanden(AnzeigeartMonitor, 4));
    // The panel is still open from the first BtnNeuClick, so only the fields change. "Automatisch"
    // counts as an address.
    eingeben(4, QStringLiteral("/mnt/x"), QStringLiteral("Automatisch"), QStringLiteral("9000"));
    fenster->BtnOkClick();
    // A successful save ends the new entry; the refused one above left this flag set.
    EXPECT_FALSE(fenster->NeuerEintrag);
    EXPECT_EQ(Monitoradressen().FeldLesen(AnzeigeartMonitor, 4, QStringLiteral("PORT")), QStringLiteral("9000"));
    EXPECT_EQ(fenster->LAnzahl->text(), QStringLiteral("2 Einträge"));
    // a cancelled new row disappears again
    fenster->BtnNeuClick();
    fenster->BtnAbbrechenClick();
    EXPECT_EQ(fenster->Grid->model()->rowCount(), 2);
}

TEST_F(AdressbuchTest, AusschneidenUndEinfuegenVerschiebtKeineZeile)
{
    Eintrag(AnzeigeartMonitor, 1);
    oeffnen(AnzeigeartMonitor);
    fenster->Grid->setCurrentIndex(fenster->Grid->model()->index(0, 0));
    fenster->MAusschneidenClick();
    EXPECT_EQ(fenster->Grid->model()->rowCount(), 0);
    fenster->MEinfuegenClick();
    // Pasting fills the edit panel with the values of the cut row; nothing is stored until OK.
    EXPECT_EQ(fenster->EAdresse->currentText(), QStringLiteral("127.0.0.1"));
    // Index 1 is monitor 2, so the pasted values are saved under another number.
    fenster->CMonitor->setCurrentIndex(1);
    fenster->BtnOkClick();
    oeffnen(AnzeigeartMonitor);
    // Two rows after reloading: cutting took the row out of the grid but left monitor 1 in the
    // address book.
    EXPECT_EQ(fenster->Grid->model()->rowCount(), 2);
    EXPECT_TRUE(Monitoradressen().EintragVorhanden(AnzeigeartMonitor, 1));
    EXPECT_EQ(Monitoradressen().FeldLesen(AnzeigeartMonitor, 2, QStringLiteral("VERZEICHNIS")),
              Monitoradressen().FeldLesen(AnzeigeartMonitor, 1, QStringLiteral("VERZEICHNIS")));
}

TEST_F(AdressbuchTest, LoeschenMitRueckfrage)
{
    for (int n = 1; n <= 3; ++n)
        Eintrag(AnzeigeartMonitor, n);
    oeffnen(AnzeigeartMonitor);
    fenster->Grid->selectAll();
    // One answer per selected row, in order: 7 keeps monitor 1, 6 deletes monitor 2, and 2 leaves
    // monitor 3 in place.
    Dialoge.antworten(7).antworten(6).antworten(2);
    fenster->BtnLoeschenClick();
    EXPECT_EQ(Dialoge.anfragen().at(0).zeile1, QStringLiteral("Monitor 1 wirklich löschen ?"));
    EXPECT_TRUE(Monitoradressen().EintragVorhanden(AnzeigeartMonitor, 1));
    EXPECT_FALSE(Monitoradressen().EintragVorhanden(AnzeigeartMonitor, 2));
    EXPECT_TRUE(Monitoradressen().EintragVorhanden(AnzeigeartMonitor, 3));

    oeffnen(AnzeigeartMonitor);
    fenster->Grid->selectAll();
    // Deleting the whole selection asks once, so one answer covers both remaining rows.
    Dialoge.antworten(6);
    fenster->MAllesLoeschenClick();
    EXPECT_EQ(Dialoge.letzte().zeile1, QStringLiteral("ausgewählte Datensätze wirklich löschen ?"));
    EXPECT_TRUE(Monitoradressen().EintraegeLaden(AnzeigeartMonitor).isEmpty());
}

TEST_F(AdressbuchTest, SchliessenSchreibtVarlinkInf)
{
    const QString verz = Eintrag(AnzeigeartDisplay, 2);
    Eintrag(AnzeigeartMonitor, 9);
    // The port "x" is not a number; the file is expected to get 8888 in its place.
    Monitoradressen().EintragSpeichern(AnzeigeartMonitor, {1, QStringLiteral("/mnt/m1"), QStringLiteral("Automatisch"),
                                                           QStringLiteral("x")});
    {
        IniFile alt;
        // A setting that the window does not manage. It must survive, so closing has to update the
        // file rather than replace it.
        alt.writeString(QStringLiteral("Optionen"), QStringLiteral("Sendetimer"), QStringLiteral("5"));
        ASSERT_TRUE(alt.saveAs(fenster->VarlinkInf));
    }
    // Opened for monitors, yet the display entries are checked as well: closing writes both kinds.
    oeffnen(AnzeigeartMonitor);
    fenster->accept();
    IniFile ini(fenster->VarlinkInf);
    EXPECT_EQ(ini.readString(QStringLiteral("Optionen"), QStringLiteral("Sendetimer")), QStringLiteral("5"));
    EXPECT_EQ(ini.readString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige2Verzeichnis")), verz);
    EXPECT_EQ(ini.readInt(QStringLiteral("Anzeige"), QStringLiteral("Anzeige2Port"), 0), 8888);
    // The default "-" tells an empty value from a missing key: display 1 has no entry, but its key
    // is written with an empty address.
    EXPECT_EQ(ini.readString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Adresse"), QStringLiteral("-")), QString());
    EXPECT_EQ(ini.readInt(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Port"), 0), 8888);
    EXPECT_EQ(ini.readString(QStringLiteral("Monitor"), QStringLiteral("Monitor1Adresse")), QStringLiteral("Automatisch"));
    EXPECT_EQ(ini.readInt(QStringLiteral("Monitor"), QStringLiteral("Monitor1Port"), 0), 8888);
    // Monitor 8 has no entry either and still gets the default port; the read default of 0 would
    // reveal a missing key.
    EXPECT_EQ(ini.readInt(QStringLiteral("Monitor"), QStringLiteral("Monitor8Port"), 0), 8888);
    // monitors beyond the lane count are not written
    EXPECT_FALSE(ini.hasKey(QStringLiteral("Monitor"), QStringLiteral("Monitor9Adresse")));
}

// A display PC's address takes the field's whole width and reaches the relay's file whole.
TEST_F(AdressbuchTest, LangeAdresseWirdGanzGespeichert)
{
    const QString adresse = QStringLiteral("anzeige-pc-saal2.kegelheim.lan");   // 30 characters
    ASSERT_EQ(adresse.size(), 30);
    oeffnen(AnzeigeartDisplay);
    // A line edit cuts longer text at this length, so a smaller limit would shorten the address
    // before it is saved.
    EXPECT_EQ(fenster->EAdresse->lineEdit()->maxLength(), 30);
    fenster->BtnNeuClick();
    eingeben(1, QStringLiteral("/mnt/saal2"), adresse, QStringLiteral("8888"));
    fenster->BtnOkClick();
    EXPECT_EQ(Monitoradressen().FeldLesen(AnzeigeartDisplay, 1, QStringLiteral("ADRESSE")), adresse);
    fenster->accept();
    EXPECT_EQ(IniFile(fenster->VarlinkInf).readString(QStringLiteral("Anzeige"), QStringLiteral("Anzeige1Adresse")), adresse);
}

// Clicking the same header goes from ascending to descending to unsorted. Another column starts
// again with ascending, whatever the state before.
TEST_F(AdressbuchTest, SortierungWechseltMitDemKopf)
{
    oeffnen(AnzeigeartMonitor);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("aufsteigend sortiert nach Monitor"));
    fenster->KopfGeklickt(0);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("absteigend sortiert nach Monitor"));
    fenster->KopfGeklickt(0);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("unsortiert"));
    fenster->KopfGeklickt(2);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("aufsteigend sortiert nach Adresse"));
}
