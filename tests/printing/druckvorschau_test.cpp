/*
 * Checks how the print preview turns group, print kind and channel into a form file, table rows,
 * variables and a page count. The fixture puts form rows for the group "Liga" into the test
 * database and a small team game into slot 5; the tests then call the window's handlers directly
 * and read the outcome through Formulardatei, Werte() and Seiten(). Dialogs opened on the way are
 * answered by a handler given to ModalAusfuehrenSetzen. Slot data, AktWettkNr, FormularDir and
 * that handler are global, so they have to be set before the call that reads them and must not
 * leak into the next test.
 */
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/port.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/auswahlformular.h"
#include "printing/druckformularfenster.h"
#include "printing/druckvorschau.h"
#include "printing/mannschaftwahl.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class Druckvorschau : public DatenbankTest {
protected:
    int alt = 0;
    void SetUp() override
    {
        // The base class goes first because the inserts below already need the database; TearDown
        // mirrors this and calls the base last.
        DatenbankTest::SetUp();
        // Each string is a finished VALUES list in the column order of the INSERT. The Fax row
        // names a file for which no form is expected, so switching to that channel reaches the
        // case without pages.
        for (const char *z : {"'Liga Wurfliste', 'Liga', 'Wurfliste', 'Drucker', 'Wurfliste.lst'",
                              "'Liga Wurfliste Fax', 'Liga', 'Wurfliste', 'Fax', 'fehlt.lst'",
                              "'Liga Bericht', 'Liga', 'Spielbericht', 'Drucker', 'Spielbericht.crd'"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                                   " AUSGABEART, DATEI) VALUES (%1)").arg(QString::fromUtf8(z)));
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        alt = AktWettkNr;
        AktWettkNr = 5;
        TWettkDef &w = WettkDaten(5);
        // Slot 5 outlives a single test, so it is reset before being filled; otherwise players or
        // teams set by an earlier test would change the row counts.
        Zuruecksetzen(w);
        w.Art = TWettkArt::Mannschaftsspiel;
        // The throw list gets one row per throw of both blocks: 6 + 4 = 10.
        w.Wurf1 = 6;
        w.Wurf2 = 4;
        // Place 1 of the list refers to player 2. Place and player number differ on purpose of the
        // check: reading player 1 instead would not give "Werner".
        w.Spielerliste[1] = 2;
        w.Spieler[2].Name = QStringLiteral("Werner");
        // Only the pins are filled in; Ausgewertet is not set for these throws. That is why the
        // running total in row 10 is expected to be "0" and not 10 * 7 = 70.
        for (int t = 1; t <= 10; ++t)
            w.Spieler[2].Ergebnis1.Satz[1].Wuerfe.Holz[t] = 7;
    }
    // The preview of group "Liga" for the kind and channel, shown.
    void zeigen(TDruckvorschau &v, const QString &art, const QString &kanal)
    {
        v.Db = db().DBClubdaten.Db();
        v.Gruppe = QStringLiteral("Liga");
        v.Art = art;
        v.Ausgabeart = kanal;
        // FormShow comes last, since it works from the fields assigned above.
        v.FormShow();
    }
    void TearDown() override
    {
        AktWettkNr = alt;
        FormularDir.clear();
        DatenbankTest::TearDown();
    }
};

} // namespace

TEST_F(Druckvorschau, WurflisteEinesMannschaftsspielsMitDemMitgeliefertenFormular)
{
    ScriptedDialogs dialoge;
    TDruckvorschau v;
    zeigen(v, QStringLiteral("Wurfliste"), QStringLiteral("Drucker"));
    EXPECT_EQ(v.Formulardatei, QStringLiteral("Wurfliste.lst"));
    EXPECT_TRUE(v.BtnDrucker->isChecked());
    EXPECT_EQ(v.CFormularart->count(), 5);
    EXPECT_FALSE(v.EVon->isEnabled());
    EXPECT_EQ(v.EBis->value(), 10);   // the throws of both blocks
    EXPECT_EQ(v.HoechsteZeile, 10);
    EXPECT_EQ(v.Seiten(), 1);
    ASSERT_EQ(v.Werte().Zeilen.size(), 10);
    EXPECT_EQ(v.Werte().Variablen.value(QStringLiteral("Spieler.Name")), QStringLiteral("Werner"));
    // Rows count from 0, so index 9 is the tenth and last throw.
    EXPECT_EQ(v.Werte().Zeilen[9].value(QStringLiteral("Spieler.Wurfliste.Startbahn1.Gesamt")), QStringLiteral("0"));

    // "ab Spieler" 5 "bis" 3 gives 1 to 3; above the highest row "bis" is lowered
    v.EVon->setValue(5);
    v.EBis->setValue(3);
    v.AktualisierenClick();
    EXPECT_EQ(v.EVon->value(), 1);
    EXPECT_EQ(v.EBis->value(), 3);
    EXPECT_EQ(v.Werte().Zeilen.size(), 3);
    v.EBis->setValue(50);
    v.AktualisierenClick();
    EXPECT_EQ(v.EBis->value(), 10);

    // another channel keeps the range; a missing form shows no page
    v.EBis->setValue(4);
    // Channel 2 is Fax and channel 1 the printer, as the form files of the inserted rows show.
    v.KanalClick(2);
    EXPECT_EQ(v.Formulardatei, QStringLiteral("fehlt.lst"));
    EXPECT_EQ(v.Seiten(), 0);
    EXPECT_EQ(v.EBis->value(), 4);
    v.KanalClick(1);
    EXPECT_EQ(v.Werte().Zeilen.size(), 4);
    // The missing Fax form was met above without a message or a question being raised.
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(Druckvorschau, PdfDruecktKeinenKnopfUndLeererBereichKeineSeite)
{
    TDruckvorschau v;
    v.Db = db().DBClubdaten.Db();
    v.Gruppe = QStringLiteral("Liga");
    v.Art = QStringLiteral("Wurfliste");
    v.Ausgabeart = QStringLiteral("Pdf");
    // Both blocks are emptied after SetUp has filled them and before FormShow, so the upper limit
    // becomes 0 + 0 = 0.
    WettkDaten(5).Wurf1 = 0;
    WettkDaten(5).Wurf2 = 0;
    v.FormShow();
    // "Pdf" is a channel that none of these five buttons stands for, so none may appear pressed.
    for (QAbstractButton *b : {v.BtnDrucker, v.BtnFax, v.BtnEmail, v.BtnEmailPdf, v.BtnWebbericht})
        EXPECT_FALSE(b->isChecked());
    // The printer channel does have a form row for this kind, so the zero pages below come from
    // the empty range and not from a missing form.
    v.KanalClick(1);
    EXPECT_EQ(v.EBis->value(), 0);
    EXPECT_EQ(v.Seiten(), 0);   // a list range ending at 0 shows no pages
    // a card form
    v.CFormularart->setCurrentText(QStringLiteral("Spielbericht"));
    // The test calls the handler for the closed selection box itself after changing the text. The
    // card form has its one page although the game has no throws, because it does not depend on
    // the list range.
    v.FormularBoxGeschlossen();
    EXPECT_EQ(v.Formulardatei, QStringLiteral("Spielbericht.crd"));
    EXPECT_EQ(v.Seiten(), 1);
}

// A changed print kind and a row taken over in the catalogue give the preview the rows that
// "Drucken" prints: the filled player places of the team game.
TEST_F(Druckvorschau, FolgtGeaenderterArtUndUebernommenemFormular)
{
    for (const char *z : {"'Liga Ergebnis', 'Liga', 'Ergebnisliste Mannschaft', 'Drucker', 'Ergebnisliste Mannschaft.lst'",
                          "'Liga Spieler', 'Liga', 'Spielerliste Mannschaft', 'Drucker', 'Spielerliste Mannschaft.lst'"})
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                               " AUSGABEART, DATEI) VALUES (%1)").arg(QString::fromUtf8(z)));
    TWettkDef &w = WettkDaten(5);
    // All 20 places are occupied, but only players 1, 2, 11 and 12 have a name or first name. The
    // expected upper limit of 4 therefore shows that nameless places are left out.
    for (int k = 1; k <= 20; ++k)
        w.Spielerliste[k] = k;
    w.Spieler[1].Name = QStringLiteral("Berg");
    w.Spieler[11].Name = QStringLiteral("Gross");
    w.Spieler[12].Vorname = QStringLiteral("Fritz");
    // Name and first name are joined because player 12 has only a first name; with the name alone,
    // that row would look empty.
    const auto namen = [](const TDruckvorschau &v) {
        QStringList l;
        for (const auto &z : v.Werte().Zeilen)
            l << z.value(QStringLiteral("Spieler.Name")) + z.value(QStringLiteral("Spieler.Vorname"));
        return l;
    };
    const QStringList spieler{"Werner", "Berg", "Gross", "Fritz"};
    TDruckvorschau v;
    zeigen(v, QStringLiteral("Wurfliste"), QStringLiteral("Drucker"));
    v.CFormularart->setCurrentText(QStringLiteral("Ergebnisliste Mannschaft"));
    v.FormularBoxGeschlossen();
    EXPECT_EQ(v.Formulardatei, QStringLiteral("Ergebnisliste Mannschaft.lst"));
    EXPECT_EQ(v.EBis->value(), 4);
    EXPECT_EQ(namen(v), QStringList({"Berg", "Werner", "Gross", "Fritz"}));

    // "Formular" ▸ "Übernehmen" of the player list row: its kind, its file, its rows
    v.CFormularart->setCurrentText(QStringLiteral("Wurfliste"));
    v.FormularBoxGeschlossen();
    // Stands in for the user in the catalogue: it loads the table through FormActivate, selects
    // the row by its description and takes it over. Any other dialog is cancelled, so an
    // unexpected one cannot block the run.
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *k = dynamic_cast<TDruckformularFenster *>(d);
        if (!k)
            return static_cast<int>(mrAbbrechen);
        k->FormActivate();
        for (int r = 0; r < k->Modell->rowCount(); ++r)
            if (k->Zeile(r).value(1) == QLatin1String("Liga Spieler"))
                k->Liste->setCurrentIndex(k->Modell->index(r, 0));
        k->UebernehmenClick();
        return static_cast<int>(mrOk);
    });
    v.FormularClick();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(v.Art, QStringLiteral("Spielerliste Mannschaft"));
    EXPECT_EQ(v.CFormularart->currentText(), QStringLiteral("Spielerliste Mannschaft"));
    EXPECT_EQ(v.Formulardatei, QStringLiteral("Spielerliste Mannschaft.lst"));
    EXPECT_EQ(v.EBis->value(), 4);
    EXPECT_EQ(namen(v).size(), 4);
    EXPECT_EQ(v.Seiten(), 1);
}

namespace {
// Returning true reports the key as taken. Only F7 is counted, so other keys cannot raise the
// number.
class TTastenZaehler : public IFunktionstasten {
public:
    int Genommen = 0;
    bool Taste(QKeyEvent *e) override
    {
        if (e->key() != Qt::Key_F7)
            return false;
        ++Genommen;
        return true;
    }
};
} // namespace

TEST_F(Druckvorschau, FunktionstastenGehenAnDasHauptfenster)
{
    TTastenZaehler tasten;
    TPortErsatz<decltype(Funktionstasten), IFunktionstasten> ersatz(Funktionstasten, &tasten);
    TDruckvorschau v;
    TAuswahlFormular a;
    TDruckformularFenster k;
    for (QWidget *w : std::initializer_list<QWidget *>{&v, &a, &k}) {
        // Every window gets a fresh event, so the accepted state left by one delivery cannot
        // affect the next. sendEvent delivers synchronously, which allows the event to live on the
        // stack.
        QKeyEvent f7(QEvent::KeyPress, Qt::Key_F7, Qt::NoModifier);
        QApplication::sendEvent(w, &f7);
    }
    // One F7 for each of the three windows.
    EXPECT_EQ(tasten.Genommen, 3);
}

// The team report's preview shows a team's values, never the design samples: it asks for the
// team when none is shown, then keeps that team; the team shown is taken without a question;
// cancelled, the preview has no page and "Drucken" asks again.
TEST_F(Druckvorschau, MannschaftsberichtFragtNachDerMannschaftOderNimmtDieGezeigte)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART,"
                                           " DATEI) VALUES ('Liga Team', 'Liga', 'Mannschaftsbericht', 'Drucker',"
                                           " 'Mannschaftsbericht.crd')"));
    WettkBelegt[5] = 1;
    TWettkDef &w = WettkDaten(5);
    w.Art = TWettkArt::Einzelwettbewerb;
    w.MannschaftAnzahl = 2;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.Mannschaften[1].Name = QStringLiteral("Blau");
    w.Mannschaften[2].Name = QStringLiteral("Rot");
    // Slot 0 means that no team is being shown, which forces the question.
    AktMannschaftSlot = 0;
    AktMannschaftIndex = 0;
    int fragen = 0;
    int wahl = 1;   // "Rot"
    // The handler captures by reference, so later changes to wahl steer the next question. The
    // index counts from 0: 1 selects the second team, and a negative value cancels.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        ++fragen;
        auto *f = dynamic_cast<TMannschaftWahl *>(d);
        EXPECT_NE(f, nullptr);
        if (!f || wahl < 0)
            return int(QDialog::Rejected);
        f->CMannschaft->setCurrentIndex(wahl);
        return int(QDialog::Accepted);
    });
    const auto name = [](const TDruckvorschau &v) { return v.Werte().Variablen.value(QStringLiteral("Mannschaft.Name")); };
    {
        TDruckvorschau v;
        zeigen(v, QStringLiteral("Mannschaftsbericht"), QStringLiteral("Drucker"));
        ASSERT_EQ(v.Formulardatei, QStringLiteral("Mannschaftsbericht.crd"));
        EXPECT_EQ(fragen, 1);
        EXPECT_EQ(name(v), QStringLiteral("Rot"));
        EXPECT_EQ(v.Seiten(), 1);
        v.AktualisierenClick();   // the team chosen is the one shown now
        EXPECT_EQ(fragen, 1);
        EXPECT_EQ(name(v), QStringLiteral("Rot"));
    }
    {
        // the team shown by the team report window
        AktMannschaftSlot = 5;
        AktMannschaftIndex = 1;
        TDruckvorschau v;
        zeigen(v, QStringLiteral("Mannschaftsbericht"), QStringLiteral("Drucker"));
        EXPECT_EQ(fragen, 1);
        EXPECT_EQ(name(v), QStringLiteral("Blau"));
    }
    {
        // The index still holds 1 from the block above; with slot 0 it does not count, and the
        // question comes again.
        AktMannschaftSlot = 0;
        wahl = -1;
        TDruckvorschau v;
        zeigen(v, QStringLiteral("Mannschaftsbericht"), QStringLiteral("Drucker"));
        EXPECT_EQ(fragen, 2);
        EXPECT_EQ(v.Seiten(), 0);
        EXPECT_FALSE(v.Werte().Variablen.contains(QStringLiteral("Mannschaft.Name")));
        v.DruckenClick();   // asks again and, cancelled again, prints nothing
        EXPECT_EQ(fragen, 3);
    }
    // The handler refers to local variables of this test and must be gone before they are. The two
    // slot globals are reset here because the fixture's TearDown leaves them alone.
    ModalAusfuehrenSetzen(nullptr);
    AktMannschaftSlot = 0;
    WettkBelegt[5] = 0;
}
