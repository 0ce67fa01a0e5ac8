/*
 * Runs the referee and director dialogs without a real modal loop: ModalAusfuehrenSetzen installs
 * a callback that plays the user, and the number it returns comes back from AlsDropDownZeigen.
 * Each test then checks two places a choice is written to, the caller's line edits and the record
 * in slot 1. SetUp fills both with recognisable old values, so an unwanted write shows as clearly
 * as a missing one. The last test shows the dialog directly instead and compares its list mode
 * with its pick mode.
 */
#include "competitions/teamgame/schiedsrichter.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The referee and director lists as the drop-down of a caller's fields.
class ListenDropDownTest : public DatenbankTest {
protected:
    ScriptedDialogs dialoge;
    QWidget fenster;
    // The three fields start without a parent; the layout in SetUp hands them to fenster, which
    // then deletes them.
    QLineEdit *name = new QLineEdit(QStringLiteral("Alter Name"));
    QLineEdit *landesverband = new QLineEdit(QStringLiteral("alt"));
    QLineEdit *nummer = new QLineEdit(QStringLiteral("alt"));
    TWettkDef *w = nullptr;

    void SetUp() override
    {
        // The base fixture comes first, because the inserts below already use its database.
        DatenbankTest::SetUp();
        // Entry 2 has every column the takeover is checked for, entry 1 only its names. That
        // difference lets a later test notice a blank written over an old value.
        dbs().Sql(TDbArt::Club, "INSERT INTO SCHIEDSR (NUMMER, VORNAME, NAME, LANDESVERB, SCHIEDSRNR, ORT) "
                                "VALUES ('2', 'Eva', 'Roth', 'BKV', 'S-17', 'Ulm')");
        dbs().Sql(TDbArt::Club, "INSERT INTO SCHIEDSR (NUMMER, VORNAME, NAME) VALUES ('1', 'Udo', 'Zorn')");
        dbs().Sql(TDbArt::Club, "INSERT INTO SPIELLEITER (NUMMER, VORNAME, NAME, TEL) VALUES ('7', 'Ina', 'Leit', '0731')");
        auto *l = new QVBoxLayout(&fenster);
        l->addWidget(name);
        l->addWidget(landesverband);
        l->addWidget(nummer);
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Schiedsrichter.Name = QStringLiteral("Vorher");
        w->Spielleiter.Name = QStringLiteral("Vorher");
        // The dialogs are never told a slot. The tests find the choice in slot 1 because it is the
        // current one here.
        AktWettkNr = 1;
    }
    void TearDown() override
    {
        // The installed callback captures locals of the test body by reference, so it must be gone
        // before anything else could run a modal dialog.
        ModalAusfuehrenSetzen(nullptr);
        AktWettkNr = 0;
        Zuruecksetzen(*w);
        DatenbankTest::TearDown();
    }
    // Looks a number up in column 0 and gives its row, or -1 if it is absent. Callers use the row
    // unchecked, so they ask only for numbers inserted in SetUp.
    static int zeileVon(const QTableView *l, const QString &nummer)
    {
        for (int r = 0; r < l->model()->rowCount(); ++r)
            if (l->model()->index(r, 0).data().toString() == nummer)
                return r;
        return -1;
    }
};

TEST_F(ListenDropDownTest, SchiedsrichterFuelltDieFelderDesAufrufers)
{
    // The first two ways take the entry over; the other three must leave fields and record alone.
    enum class Wahl { Knopf, Doppelklick, OhneAuswahl, Schliessen, Escape };
    struct Fall {
        const char *was;
        Wahl wahl;
        bool geschrieben;
    };
    const Fall faelle[] = {
        {"Übernehmen", Wahl::Knopf, true},
        {"Doppelklick", Wahl::Doppelklick, true},
        {"Übernehmen ohne Auswahl", Wahl::OhneAuswahl, false},
        {"Schließen", Wahl::Schliessen, false},
        {"Escape", Wahl::Escape, false},
    };
    for (const Fall &f : faelle) {
        name->setText(QStringLiteral("Alter Name"));
        landesverband->setText(QStringLiteral("alt"));
        nummer->setText(QStringLiteral("alt"));
        // The whole record is replaced, not just the name: otherwise "Eva" and "S-17" from the
        // button round would let the double-click round pass without writing anything.
        w->Schiedsrichter = TSpielleiterDef();
        w->Schiedsrichter.Name = QStringLiteral("Vorher");

        TSchiedsrichter d;
        d.DatenbankSetzen(&db());
        bool offen = false;
        // Runs inside AlsDropDownZeigen, after the dialog is prepared and before any choice, so
        // the checks at its top see the state the user would meet.
        ModalAusfuehrenSetzen([&](QDialog *dlg) {
            EXPECT_EQ(dlg, &d);
            // The caller's activation ran before the list drops down.
            EXPECT_EQ(d.Liste->model()->rowCount(), 2) << f.was;
            EXPECT_FALSE(d.BtnUebernehmen->isHidden()) << f.was;
            EXPECT_EQ(d.EAktuell->text(), QStringLiteral("Alter Name")) << f.was;
            EXPECT_TRUE(d.EAktuell->isReadOnly());
            EXPECT_EQ(d.height(), 300) << f.was;
            // The top left corner of the list sits directly below the name field, in screen
            // coordinates.
            EXPECT_EQ(d.pos(), name->mapToGlobal(QPoint(0, name->height()))) << f.was;
            const int r = zeileVon(d.Liste, QStringLiteral("2"));
            // -1 is neither Rejected (0) nor Accepted (1), so a result that is still -1 proves
            // that nothing has closed the dialog yet.
            d.setResult(-1);
            switch (f.wahl) {
            case Wahl::Knopf:
                d.Liste->selectRow(r);
                d.BtnUebernehmen->click();
                break;
            case Wahl::Doppelklick:
                d.Liste->selectRow(r);
                // The cell is in column 3, not in the number column: a double click anywhere in
                // the row has to pick the entry.
                emit d.Liste->doubleClicked(d.Liste->model()->index(r, 3));
                break;
            case Wahl::OhneAuswahl:
                // the focus on a row that is not selected: no choice
                d.Liste->selectionModel()->setCurrentIndex(d.Liste->model()->index(r, 0), QItemSelectionModel::Clear);
                d.BtnUebernehmen->click();
                offen = d.result() == -1;   // still open
                // Closing is still needed after the refused choice; without it the callback would
                // return -1 instead of Rejected.
                d.BtnSchliessen->click();
                break;
            case Wahl::Schliessen:
                d.Liste->selectRow(r);
                d.BtnSchliessen->click();
                break;
            case Wahl::Escape: {
                d.Liste->selectRow(r);
                // QDialog turns the Escape key into a reject, so the selected row must not be
                // taken over.
                QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QApplication::sendEvent(&d, &esc);
                break;
            }
            }
            return d.result();
        });
        const int ergebnis = d.AlsDropDownZeigen(name, landesverband, nummer);
        EXPECT_EQ(ergebnis, f.geschrieben ? int(QDialog::Accepted) : int(QDialog::Rejected)) << f.was;
        if (f.wahl == Wahl::OhneAuswahl) {
            EXPECT_TRUE(offen);
        }
        if (f.geschrieben) {
            // The field gets first and last name joined, while the record keeps them apart. The
            // number is S-17 from SCHIEDSRNR, not the list number 2.
            EXPECT_EQ(name->text(), QStringLiteral("Eva Roth")) << f.was;
            EXPECT_EQ(landesverband->text(), QStringLiteral("BKV")) << f.was;
            EXPECT_EQ(nummer->text(), QStringLiteral("S-17")) << f.was;
            EXPECT_EQ(w->Schiedsrichter.Name, QStringLiteral("Roth")) << f.was;
            EXPECT_EQ(w->Schiedsrichter.Vorname, QStringLiteral("Eva")) << f.was;
            EXPECT_EQ(w->Schiedsrichter.Nummer, QStringLiteral("S-17")) << f.was;
            EXPECT_EQ(w->Schiedsrichter.Landesverband, QStringLiteral("BKV")) << f.was;
            EXPECT_EQ(w->Schiedsrichter.Ort, QStringLiteral("Ulm")) << f.was;
        } else {
            EXPECT_EQ(name->text(), QStringLiteral("Alter Name")) << f.was;
            EXPECT_EQ(landesverband->text(), QStringLiteral("alt")) << f.was;
            EXPECT_EQ(nummer->text(), QStringLiteral("alt")) << f.was;
            EXPECT_EQ(w->Schiedsrichter.Name, QStringLiteral("Vorher")) << f.was;
        }
    }
}

TEST_F(ListenDropDownTest, NichtGegebeneZieleBleibenUnberuehrt)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    const auto waehlen = [&](const QString &nr) {
        // nr is captured by value because the callback runs only after waehlen has returned and
        // its parameter is gone.
        ModalAusfuehrenSetzen([&, nr](QDialog *) {
            d.Liste->selectRow(zeileVon(d.Liste, nr));
            d.UebernehmenClick();
            return d.result();
        });
    };
    waehlen(QStringLiteral("2"));
    d.AlsDropDownZeigen(name, landesverband, nummer);
    ASSERT_EQ(landesverband->text(), QStringLiteral("BKV"));

    // The next caller gives the name field alone: the fields of the last caller stay as they are.
    QLineEdit anderer;
    // Entry 1 has no LANDESVERB and no SCHIEDSRNR. If the dialog still held the earlier targets,
    // BKV and S-17 would be overwritten.
    waehlen(QStringLiteral("1"));
    d.AlsDropDownZeigen(&anderer);
    EXPECT_EQ(anderer.text(), QStringLiteral("Udo Zorn"));
    EXPECT_EQ(name->text(), QStringLiteral("Eva Roth"));
    EXPECT_EQ(landesverband->text(), QStringLiteral("BKV"));
    EXPECT_EQ(nummer->text(), QStringLiteral("S-17"));

    // A target field closed by its window is no target any more.
    {
        auto *kurz = new QLineEdit;
        ModalAusfuehrenSetzen([&](QDialog *) {
            // The field is alive when it is passed in and dies while the list is open. The choice
            // must still be accepted, and ZielName must have become null instead of dangling.
            delete kurz;
            d.Liste->selectRow(zeileVon(d.Liste, QStringLiteral("2")));
            d.UebernehmenClick();
            return d.result();
        });
        EXPECT_EQ(d.AlsDropDownZeigen(kurz, landesverband), int(QDialog::Accepted));
        EXPECT_TRUE(d.ZielName.isNull());
    }
}

TEST_F(ListenDropDownTest, SpielleiterAlsDropDownDesLeiterfelds)
{
    TSpielleiter d;
    d.DatenbankSetzen(&db());
    ModalAusfuehrenSetzen([&](QDialog *) {
        EXPECT_EQ(d.height(), 300);
        EXPECT_EQ(d.EAktuell->text(), QStringLiteral("Alter Name"));
        // Only one director is inserted, so row 0 is entry 7.
        d.Liste->selectRow(0);
        emit d.Liste->doubleClicked(d.Liste->model()->index(0, 0));
        return d.result();
    });
    EXPECT_EQ(d.AlsDropDownZeigen(name), int(QDialog::Accepted));
    EXPECT_EQ(name->text(), QStringLiteral("Ina Leit"));
    EXPECT_EQ(w->Spielleiter.Name, QStringLiteral("Leit"));
    EXPECT_EQ(w->Spielleiter.Tel, QStringLiteral("0731"));
    EXPECT_EQ(w->Spielleiter.Kurzname, QStringLiteral("7"));   // its number in the list
}

TEST_F(ListenDropDownTest, ListenmodusBleibtWieBisher)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    // The mode is set before show, because showing runs the activation that the following checks
    // depend on.
    d.AuswahlmodusSetzen(false);
    d.show();   // showing runs the activation
    EXPECT_EQ(d.Liste->model()->rowCount(), 2);
    EXPECT_EQ(d.height(), 330);
    EXPECT_TRUE(d.EAktuell->text().isEmpty());
    EXPECT_TRUE(d.BtnUebernehmen->isHidden());
    const int r = zeileVon(d.Liste, QStringLiteral("2"));
    d.Liste->selectRow(r);
    // The double click that picks an entry in the drop-down opens it for editing here: the panel
    // appears with the number locked, and the dialog stays open.
    emit d.Liste->doubleClicked(d.Liste->model()->index(r, 3));   // list mode: change the entry
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(d.Panel->isHidden());
    EXPECT_EQ(d.Felder[0]->text(), QStringLiteral("2"));
    EXPECT_TRUE(d.Felder[0]->isReadOnly());
    d.AbbrechenClick();
    d.hide();
    // Nothing done in list mode may reach the competition record.
    EXPECT_EQ(w->Schiedsrichter.Name, QStringLiteral("Vorher"));

    // Pick mode, modal and centred: "Übernehmen" takes the entry over and closes the dialog.
    d.ZielName = name;
    // The same dialog object changes mode, so its height has to go from 330 back to 300. ZielName
    // was set by hand because AlsDropDownZeigen is not involved here.
    d.AuswahlmodusSetzen(true);
    d.show();
    EXPECT_EQ(d.height(), 300);
    d.Liste->selectRow(zeileVon(d.Liste, QStringLiteral("1")));
    d.UebernehmenClick();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(name->text(), QStringLiteral("Udo Zorn"));
    EXPECT_EQ(w->Schiedsrichter.Name, QStringLiteral("Zorn"));
}

} // namespace
