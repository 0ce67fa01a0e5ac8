// Player cards through a PC/SC reader: pcscd with the virtual reader of the vpcd driver and a
// memory card of our own behind it.
#include "lanes/cards/spielerkarte.h"

#include "data/settings/einstellungen.h"
#include "foundation/records.h"
#include "platform/pcsc/pcsc.h"
#include "support/karten/virtuellekarte.h"
#include "support/scripted_dialogs.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The PC/SC service is one object shared by the tests, so SetUp erases and inserts the card each
// time. The last reader is closed before the name is set, and the tests open the reader themselves
// with ChipkarteInitialisieren.
class PcscKartenleser : public ::testing::Test {
protected:
    TPcscDienst &dienst = TPcscDienst::Instanz();
    void SetUp() override
    {
        // A fatal failure in SetUp makes the test framework skip the test body, so nothing runs
        // against a service that did not start.
        ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
        dienst.Karte().Leeren();
        dienst.Karte().Einlegen(true);
        ChipkarteSchliessen();
        ChipkarteLeser = TPcscDienst::LeserName();
    }
    void TearDown() override
    {
        ChipkarteSchliessen();
        // The reader name is a global setting and would otherwise stay in force for tests of other
        // fixtures.
        ChipkarteLeser.clear();
    }
    // Static, so that it can be handed to WarteAufKarte as a plain function.
    static bool karteDa() { return ChipkarteVorhanden(); }
    // the card's memory as text from a byte
    QByteArray text(int von) const { return dienst.Karte().Speicher().mid(von).split('\0').first(); }
};

TEST_F(PcscKartenleser, LeserWahlUndStatus)
{
    EXPECT_TRUE(pcsc::Leser().contains(TPcscDienst::LeserName()));
    struct Fall {
        QString leser;
        int typ, ergebnis;
        const char *status;
    };
    // An empty name is not an error but picks a reader by itself, while an unknown name fails even
    // though a reader is present.
    for (const Fall &f : {Fall{TPcscDienst::LeserName(), 4, 1, "Chipkarte Ok !"},
                          Fall{QString(), 3, 1, "Chipkarte Ok !"},   // the first reader found
                          Fall{QStringLiteral("Leser am Tresen"), 1, 0, "Chipkarte nicht gefunden !"}}) {
        // Closing first makes each case open the reader anew; otherwise a case could pass on the
        // reader of the one before.
        ChipkarteSchliessen();
        ChipkarteLeser = f.leser;
        EXPECT_EQ(ChipkarteInitialisieren(f.typ), f.ergebnis) << f.leser.toStdString();
        EXPECT_EQ(Chipkartenstatus, QString::fromUtf8(f.status)) << f.leser.toStdString();
        EXPECT_EQ(ChipkarteOk, f.ergebnis == 1);
    }
}

TEST_F(PcscKartenleser, EditorSchreibtUndLiestDieKarteImLeser)
{
    ASSERT_EQ(ChipkarteInitialisieren(3), 1);
    // Inserting a card reaches the program through the reader service, so the test waits until
    // ChipkarteVorhanden reports it before the form needs the card.
    ASSERT_TRUE(TPcscDienst::WarteAufKarte(true, karteDa));
    ScriptedDialogs dialoge;
    {
        // The block ends this form before the second one is opened, so the later values can only
        // come from the card.
        TSpielerkarte f;
        f.FormActivate();   // an empty card: nothing shown
        f.EName->setText(QStringLiteral("Schäfer"));
        f.EVorname->setText(QStringLiteral("Anna"));
        f.EPassnr->setText(QStringLiteral("4711"));
        f.EErsatzspiel[3]->setText(QStringLiteral("Pokal"));
        f.EDatum[3]->setDate(QDate(2024, 5, 12));
        // Called by hand, so the test does not depend on the fields' own signals to mark the form
        // as changed; saving clears the mark again.
        f.EChange();
        dialoge.antworten(6);   // an empty card is no player card: overwrite it
        f.BtnSpeichernClick();
        EXPECT_FALSE(f.Geaendert);
    }
    // on the card: position n is byte n, in CP1252
    EXPECT_EQ(text(0), QByteArray("Mitarbeiter"));
    // The literal is split because f and e are hex digits and would be taken into the \xE4 escape.
    EXPECT_EQ(text(73), QByteArray("Sch\xE4" "fer"));
    EXPECT_EQ(text(52), QByteArray("Anna"));
    EXPECT_EQ(text(485), QByteArray("Pokal"));
    EXPECT_EQ(text(516), QByteArray("12.05.24"));
    // Shows that saving really sent commands to the card. The 0xB0 count below does the same for
    // reading.
    EXPECT_GT(dienst.Karte().Befehle(0xD6), 0);

    // The length is given so that the zero is copied too. Kranz is shorter than Schäfer, and
    // without the zero the field would read Kranzer.
    dienst.Karte().Beschreiben(73, QByteArray("Kranz\0", 6));
    TSpielerkarte g;
    g.BtnLesenClick();
    EXPECT_EQ(g.EName->text(), QStringLiteral("Kranz"));
    // The number and the date were not touched by the direct write, so they must come back as the
    // first form saved them.
    EXPECT_EQ(g.EPassnr->text(), QStringLiteral("4711"));
    EXPECT_EQ(g.EDatum[3]->date(), QDate(2024, 5, 12));
    EXPECT_GT(dienst.Karte().Befehle(0xB0), 0);
}

TEST_F(PcscKartenleser, EinlegenUndHerausnehmenKommenAusDemLeser)
{
    // One write covers two fields: six letters and four zeros fill bytes 0 to 9, so the surname
    // starts at 10. With its zero that makes 16 bytes.
    dienst.Karte().Beschreiben(0, QByteArray("Skarte\0\0\0\0Kranz\0", 16));
    dienst.Karte().Beschreiben(41, QByteArray("Erna\0", 5));
    dienst.Karte().Beschreiben(72, QByteArray("123456\0", 7));
    dienst.Karte().Beschreiben(79, QByteArray("01021980\0", 9));
    dienst.Karte().Einlegen(false);
    // Opening succeeds without a card, as only the reader has to be there.
    ASSERT_EQ(ChipkarteInitialisieren(3), 1);
    ASSERT_TRUE(TPcscDienst::WarteAufKarte(false, karteDa));
    // Taken as a starting value, because the card may have been read before; only the difference
    // counts.
    const int lesen = dienst.Karte().Befehle(0xB0);
    EXPECT_FALSE(KarteAbfragen());
    EXPECT_EQ(dienst.Karte().Befehle(0xB0), lesen);   // no card: the card is not asked

    dienst.Karte().Einlegen(true);
    // The reader stays open while the card is inserted; no new ChipkarteInitialisieren is needed.
    ASSERT_TRUE(TPcscDienst::WarteAufKarte(true, karteDa));
    ASSERT_TRUE(KarteAbfragen());
    TSpielerDef sp;
    ASSERT_TRUE(SpielerKartendatenLaden(Kartenpuffer, sp));
    EXPECT_EQ(sp.Name, QStringLiteral("Kranz"));
    EXPECT_EQ(sp.Vorname, QStringLiteral("Erna"));
    EXPECT_EQ(sp.Passnr, QStringLiteral("123456"));
    // The date text is passed on as it stands on the card, here without dots; nothing reformats
    // it.
    EXPECT_EQ(sp.Gebdatum, QStringLiteral("01021980"));
}

TEST_F(PcscKartenleser, EditorOhneLeserFragtNichtNachDerKarte)
{
    ChipkarteLeser = QStringLiteral("Leser am Tresen");
    // The failed opening leaves the status text that the notices below must repeat.
    ASSERT_EQ(ChipkarteInitialisieren(3), 0);
    ScriptedDialogs dialoge;
    TSpielerkarte f;
    f.FormActivate();
    f.BtnLesenClick();
    f.BtnSpeichernClick();
    ASSERT_EQ(dialoge.anfragen().size(), 2u);
    for (const DialogAnfrage &a : dialoge.anfragen()) {
        // Inserting a card cannot help without a reader, so the user gets a plain notice and no
        // question to repeat. That is also why no answers are queued.
        EXPECT_EQ(a.art, DialogAnfrage::Hinweis);
        EXPECT_EQ(a.zeile1, QStringLiteral("Chipkarte nicht gefunden !"));
    }
    // The read button must be usable again after the failed attempt.
    EXPECT_TRUE(f.BtnLesen->isEnabled());
}

} // namespace
