// Storing a game's players as addresses: the bulk saves skip stored pass numbers and players
// without names and number every other one afresh; "Speichern" checks number, short name and
// pass number before it writes.
#include "club/spielerspeichern.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "foundation/ui/uiumgebung.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>

namespace {

// Runs the save dialog against a test database that already holds address 001, "Alt Udo" with pass
// number 500. Tests put players into slot 1, hand one to the dialog through its Spieler pointer,
// activate the form and press a button or call the OK handler. Scripted dialogs answer the
// questions, and the address table is then compared as text rows. Number length, slot flags and
// current slot are global, so TearDown restores or clears them.
class SpielerSpeichernTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        m_stellen = StellenAdressnr;
        // Three digits make the proposed numbers predictable: after "001" comes "002". The old
        // length is kept and restored in TearDown.
        StellenAdressnr = 3;
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Art = TWettkArt::Mannschaftsspiel;
        WettkBelegt[1] = 1;
        AktWettkNr = 1;
        // Inserted before the dialog is created, so every test starts with exactly one stored
        // address.
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, PASSNR) "
                                               "VALUES ('001', 'Alt Udo', 'Alt', '500')"));
        dialog = std::make_unique<TSpielerSpeichern>(&db());
    }
    void TearDown() override
    {
        // Destroyed first, while the player records and the database it was given still exist.
        dialog.reset();
        Zuruecksetzen(*w);
        WettkBelegt[1] = 0;
        AktWettkNr = 0;
        StellenAdressnr = m_stellen;
        DatenbankTest::TearDown();
    }
    // Returns the record inside the slot, so a test can pass its address straight to the dialog.
    // Players up to 10 are marked as home players, higher ones as guests.
    TSpielerDef &spieler(int k, const char *vorname, const char *name, const char *pass)
    {
        TSpielerDef &s = w->Spieler[k];
        s.Vorname = QString::fromLatin1(vorname);
        s.Name = QString::fromLatin1(name);
        s.Passnr = QString::fromLatin1(pass);
        s.Heimspieler = k <= 10;
        return s;
    }
    // Turns each address into one text line ordered by number, so a whole table can be compared at
    // once. The photo column is reduced to "null" or "foto".
    QStringList zeilen()
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT NUMMER, KURZNAME, ADRESSGRUPPE, ADRESSART, PASSNR, PHOTO IS NULL "
                                          "FROM ADRESSEN ORDER BY NUMMER")));
        QStringList z;
        while (q.next())
            z << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                             q.value(4).toString(), q.value(5).toBool() ? QStringLiteral("null") : QStringLiteral("foto")}
                     .join(QLatin1Char('|'));
        return z;
    }
    int m_stellen = 0;
    TWettkDef *w = nullptr;
    std::unique_ptr<TSpielerSpeichern> dialog;
    ScriptedDialogs dialoge;
};

TEST_F(SpielerSpeichernTest, HomePlayersSkipStoredPassNumbersAndMissingFirstNamesAndGetFreshNumbers)
{
    spieler(1, "Udo", "Alt", "500");      // pass number stored
    spieler(2, "", "Ohne", "501");        // no first name
    // The chosen player is set before FormActivate, which labels the bulk button after that
    // player's side.
    dialog->Spieler = &spieler(3, "Eva", "Berg", "502");
    spieler(4, "Jan", "Berg", "");
    spieler(12, "Gast", "Spieler", "");   // guest: not in the home range
    dialog->FormActivate();
    EXPECT_EQ(dialog->BtnSpielerSpeichern->text(), QStringLiteral("Heimspieler speichern"));

    // without a group nothing is written
    dialoge.antworten(mrJa);
    dialog->BtnSpielerSpeichern->click();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Adressgruppe fehlt !"));
    EXPECT_EQ(zeilen().size(), 1);

    dialog->EAdressgruppe->setText(QStringLiteral("002"));
    dialoge.antworten(mrJa);
    dialog->BtnSpielerSpeichern->click();
    // The question is the last request, so no further message followed it.
    EXPECT_EQ(dialoge.anfragen()[dialoge.anfragen().size() - 1].zeile1, QStringLiteral("Wirklich alle Heimspieler speichern ?"));
    // The bulk save ends the dialog with the cancel result even though it has written addresses.
    EXPECT_EQ(dialog->result(), mrAbbrechen);
    // Players 1 and 2 are skipped without using up a number, so 3 and 4 get 002 and 003. An empty
    // pass number, as for player 4, does not prevent saving.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("001|Alt Udo|||500|null"), QStringLiteral("002|Berg Eva|002|Spieler|502|null"),
                                     QStringLiteral("003|Berg Jan|002|Spieler||null")}));
    // The generated short name is also written back to the player in the slot.
    EXPECT_EQ(w->Spieler[3].Kurzname, QStringLiteral("Berg Eva"));
}

TEST_F(SpielerSpeichernTest, SaveChecksNumberShortNameAndPassNumber)
{
    dialog->Spieler = &spieler(11, "Udo", "Alt", "500");
    dialog->FormActivate();
    EXPECT_EQ(dialog->BtnSpielerSpeichern->text(), QStringLiteral("Gastspieler speichern"));
    dialog->EAdressgruppe->setText(QStringLiteral("002"));

    struct Fall {
        const char *Nummer, *Kurzname;
        std::vector<int> Antworten;
        const char *Meldung;
        int Zeilen;
    };
    // The cases share one dialog and one database and run in this order. The first two write
    // nothing, and the third updates address 001 in place, so the table stays at one row
    // throughout.
    const Fall faelle[] = {
        {"001", "anders", {}, "Adressnummer schon vorhanden !", 1},                    // number of another address
        {"002", "Alt Udo2", {mrNein}, "Passnummer ist schon vorhanden !", 1},          // new number, pass stored: no
        {"001", "Alt Udo", {}, "", 1},                                                  // same address: updated
    };
    for (const Fall &f : faelle) {
        // Without this, the last message of the previous case would be taken for one of this case.
        dialoge.leeren();
        for (int a : f.Antworten)
            dialoge.antworten(a);
        dialog->EAdressnr->setText(QString::fromLatin1(f.Nummer));
        dialog->EKurzname->setText(QString::fromLatin1(f.Kurzname));
        dialog->BtnOkClick();
        // An empty expected text stands for no dialog at all.
        EXPECT_EQ(dialoge.anfragen().empty() ? QString() : dialoge.letzte().zeile1, QString::fromUtf8(f.Meldung)) << f.Nummer;
        EXPECT_EQ(zeilen().size(), f.Zeilen);
    }
    // The update has filled in group and type, which were empty in the stored address.
    EXPECT_EQ(zeilen().first(), QStringLiteral("001|Alt Udo|002|Spieler|500|null"));
    EXPECT_EQ(dialog->result(), mrOk);

    // an empty number is proposed, then the short name is missing
    dialoge.leeren();
    dialog->EAdressnr->clear();
    dialog->EKurzname->clear();
    // The number is filled in before the short name is checked, so the proposed 002 stays in the
    // field although nothing is saved.
    dialog->BtnOkClick();
    EXPECT_EQ(dialog->EAdressnr->text(), QStringLiteral("002"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Kurzname fehlt !"));
}

// "Spieler in Datenbank": every player with name and first name comes up in turn, home and guest,
// each with the short name proposed that the address list would build.
TEST_F(SpielerSpeichernTest, EveryPlayerIsOfferedInTurnWithItsShortNameProposed)
{
    spieler(1, "Eva", "Berg", "");
    spieler(2, "Udo", "Alt", "");         // the short name "Alt Udo" is taken
    spieler(11, "Gast", "Spieler", "");
    QStringList angeboten;
    // Plays the user for each dialog in turn: notes what is offered, enters the group and
    // confirms. It captures a local list by reference, so it is removed right after the run.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *s = qobject_cast<TSpielerSpeichern *>(d);
        if (!s)
            return int(QDialog::Rejected);
        angeboten << s->EName->text() + QLatin1Char('/') + s->EKurzname->text();
        s->EAdressgruppe->setText(QStringLiteral("002"));
        s->BtnOkClick();
        return s->result();
    });
    SlotSpielerSpeichern(db(), 1);
    ModalAusfuehrenSetzen(nullptr);
    // "Alt Udo" belongs to the stored address, so a 1 is appended. Home players 1 and 2 come
    // before guest 11.
    EXPECT_EQ(angeboten, (QStringList{"Berg/Berg Eva", "Alt/Alt Udo1", "Spieler/Spieler Gast"}));
    // The stored address plus three new ones.
    EXPECT_EQ(zeilen().size(), 4);
    EXPECT_EQ(w->Spieler[11].Kurzname, QStringLiteral("Spieler Gast"));
}

} // namespace
