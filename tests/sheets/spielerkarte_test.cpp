/*
 * Operates the player card form on a simulated reader and checks fields, questions and the content
 * of the card. SetUp writes a complete card through KarteSchreiben, so each test starts with known
 * data. The form loads it in FormActivate or BtnLesenClick and writes it in BtnSpeichernClick or
 * on leaving, and Geaendert tells whether input is still unsaved. Answers for the dialogs are
 * queued before the handler that asks.
 */
#include "lanes/cards/spielerkarte.h"
#include "support/scripted_dialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class Spielerkarte : public ::testing::Test {
protected:
    // Not owned here; kept so that tests can remove the card or change its bytes behind the form's
    // back.
    TSimulierterKartenleser *leser = nullptr;
    void SetUp() override
    {
        auto l = std::make_unique<TSimulierterKartenleser>();
        leser = l.get();
        KartenleserSetzen(std::move(l));
        // The mark is put on the card before writing, so that KarteSchreiben finds the right kind
        // and asks nothing. No scripted dialogs exist yet at this point.
        const QByteArray art("Mitarbeiter");
        for (int i = 0; i < art.size(); ++i)
            leser->Speicher[static_cast<std::size_t>(2 * i)] = static_cast<quint8>(art[i]);
        TKartendaten d;
        d.feld("Name") = QStringLiteral("Schäfer");
        d.feld("Vorname") = QStringLiteral("Anna");
        d.feld("Gebdatum") = QStringLiteral("03.04.85");
        d.feld("Ersatzspiel4") = QStringLiteral("Pokal");
        d.feld("Datum4") = QStringLiteral("12.05.24");
        EXPECT_EQ(KarteSchreiben(d), EKartenergebnis::Ok);
    }
    void TearDown() override { ChipkarteSchliessen(); }
};

TEST_F(Spielerkarte, OeffnenLiestKarteMitAllenPositionen)
{
    ScriptedDialogs dialoge;
    TSpielerkarte f;
    f.FormActivate();
    EXPECT_EQ(f.EName->text(), QStringLiteral("Schäfer"));
    // The card holds two-digit years: 85 is read as 1985 and the 24 of the other date as 2024.
    EXPECT_EQ(f.EGebdatum->date(), QDate(1985, 4, 3));
    EXPECT_EQ(f.EErsatzspiel[3]->text(), QStringLiteral("Pokal"));   // beyond position 400
    EXPECT_EQ(f.EDatum[3]->date(), QDate(2024, 5, 12));
    // Filling the fields from the card must not count as a change by the user.
    EXPECT_FALSE(f.Geaendert);
    EXPECT_FALSE(f.PanelAdressdaten->isHidden());
    EXPECT_TRUE(f.PanelErsatzspiele->isHidden());
    f.SeiteZeigen(3);
    EXPECT_TRUE(f.PanelAdressdaten->isHidden());
    EXPECT_FALSE(f.PanelErsatzspiele->isHidden());
}

TEST_F(Spielerkarte, ZurueckMitAenderungenFragtUndSchreibt)
{
    ScriptedDialogs dialoge;
    TSpielerkarte f;
    f.FormActivate();
    f.EName->setText(QStringLiteral("Schäfer-Lang"));
    f.EChange();
    dialoge.antworten(6);
    f.BtnZurueckClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Auf Karte speichern ?"));
    TKartendaten zurueck;
    // Reads the card itself and not the form, so it proves that the answer 6 led to a write.
    ASSERT_EQ(KarteLesen(zurueck), EKartenergebnis::Ok);
    EXPECT_EQ(zurueck.feld("Name"), QStringLiteral("Schäfer-Lang"));
    // A field that was not edited must survive the saving.
    EXPECT_EQ(zurueck.feld("Datum4"), QStringLiteral("12.05.24"));
    EXPECT_TRUE(f.BtnLesen->isEnabled());
}

TEST_F(Spielerkarte, LesenOhneKarteFragtBisAbbruch)
{
    ScriptedDialogs dialoge;
    TSpielerkarte f;
    leser->KarteDa = false;
    // Answer 1 tries again and finds no card, so the question returns; answer 3 ends it. That
    // makes two requests.
    dialoge.antworten(1).antworten(3);
    f.BtnLesenClick();
    EXPECT_EQ(dialoge.anzahl(dialoge.letzte().art), 2);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte Karte einschieben !"));
    EXPECT_TRUE(f.BtnSpeichern->isEnabled());
}

TEST_F(Spielerkarte, AbgelehntesUeberschreibenBleibtUngespeichert)
{
    ScriptedDialogs dialoge;
    TSpielerkarte f;
    f.FormActivate();
    // The card changes after it was loaded, so saving has to check its kind again at the time of
    // writing.
    leser->Speicher[0] = 'S';   // another kind of card now
    f.EChange();
    dialoge.antworten(7);
    f.BtnSpeichernClick();
    // The mark stays set after the refusal, so the form still knows that its input is not saved.
    EXPECT_TRUE(f.Geaendert);
    EXPECT_EQ(leser->Speicher[0], 'S');
}

} // namespace
