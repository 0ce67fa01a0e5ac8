// The team report of a competition: members in place order, marks kept per team, the team
// list with its places, the column layout and the save question.
#include "competitions/individual/wettkmannschaften.h"
#include "competitions/teamgame/mannschaftsbericht.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/anmeldung.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests use slot 1 as an individual competition whose starters also form teams. The helpers
// write teams and members straight into the slot, and the report is then built over that data.
class MannschaftsberichtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Art = TWettkArt::Einzelwettbewerb;
        w->Bezeichnung = QStringLiteral("Pokal");
        w->MannschaftSpieler = 6;
        // Position i of the list names team i, so the tests can use one number for both.
        for (int i = 1; i <= MaxMannschaften; ++i)
            w->Mannschaftsliste[i] = i;
        AktWettkNr = 1;
        AktivesFenster = faMannschaftsbericht;
    }
    void TearDown() override
    {
        FensterZustandZuruecksetzen();
        Zuruecksetzen(*w);
        AktWettkNr = 0;
        // Two tests log in an administrator by name. The user is global, so clearing it keeps that
        // right from reaching the next test.
        AngemeldeterBenutzer = {};
    }
    // Fills team k and returns it by reference, so later changes go straight into the slot. The
    // team count rises to the highest k used and does not fall when a smaller k follows.
    TMannschaftDef &mannschaft(int k, const QString &name, int total, int platz)
    {
        w->MannschaftAnzahl = std::max(w->MannschaftAnzahl, k);
        TMannschaftDef &m = WettkMannschaft(*w, k);
        m.Name = name;
        m.Total = static_cast<quint16>(total);
        m.Platz = static_cast<quint16>(platz);
        return m;
    }
    // Puts player index at position platz of the team as a finished starter. Number and display
    // text of the result are separate fields, so both are set from the same total.
    void mitglied(TMannschaftDef &m, int platz, int index, int total)
    {
        TSpielerDef &s = w->Spieler[index];
        s.Name = QStringLiteral("N%1").arg(index);
        s.Vorname = QStringLiteral("V");
        s.Eingewechselt = s.Fertig = 1;
        s.AktErgebnis = 1;
        s.Ergebnis1.Total = static_cast<quint16>(total);
        s.Ergebnis1.TotalText.setText(QString::number(total));
        m.Mitglieder[platz] = index;
    }
    TWettkDef *w = nullptr;
};

TEST_F(MannschaftsberichtTest, MitgliederNachTotalUndMarkenJeMannschaft)
{
    TMannschaftDef &a = mannschaft(1, "Blau", 0, 0);
    mannschaft(2, "Rot", 0, 0);
    // The totals belong to players 1 to 6 in this order. Sorted, they give players 4, 2, 6, 3, 1,
    // 5, which is why N4 must stand in the first row.
    const int totale[] = {300, 450, 350, 500, 200, 400};
    for (int p = 1; p <= 6; ++p)
        mitglied(a, p, p, totale[p - 1]);
    // MannschaftSpieler is 6, so position 7 is the first one past the regular players.
    mitglied(a, 7, 7, 100);   // substitute behind the players
    TMannschaftsbericht f(nullptr);
    f.AnsichtZeigen(1);
    const char *erwartet[] = {"500", "450", "400", "350", "300", "200", "100"};
    for (int r = 1; r <= 7; ++r)
        EXPECT_EQ(f.ETotal[r]->text(), QString::fromLatin1(erwartet[r - 1])) << r;
    EXPECT_EQ(f.EName[1]->text(), QStringLiteral("N4, V"));

    f.CB[3]->setChecked(true);   // "Verwarnungen"
    // The same check boxes serve every team. Showing team 2 must clear the mark made for team 1,
    // and going back must bring it back without setting its neighbours.
    f.MannschaftAnzeigen(2);
    EXPECT_FALSE(f.CB[3]->isChecked());
    f.MannschaftAnzeigen(1);
    EXPECT_TRUE(f.CB[3]->isChecked());
    EXPECT_FALSE(f.CB[4]->isChecked());
    EXPECT_FALSE(f.CB[5]->isChecked());
}

TEST_F(MannschaftsberichtTest, NamensklickZeigtDieSpielerdaten)
{
    TMannschaftDef &a = mannschaft(1, "Blau", 0, 0);
    w->StarterAnzahl = 2;
    for (int n : {1, 2}) {
        w->Spielerliste[n] = n;
        // The start numbers are 11 and 12, so the 2 expected below cannot be a start number taken
        // for the row.
        w->Spieler[n].Startnr = static_cast<quint16>(10 + n);
    }
    mitglied(a, 1, 1, 300);
    mitglied(a, 2, 2, 400);
    // Stands in for the player form: it notes the row it was asked to show and reports false, so
    // no window opens.
    struct TFormular : TSpielerdatenFormularFehlt {
        QList<int> zeilen;
        bool Zeigen(int zeile) override
        {
            zeilen << zeile;
            return false;
        }
    } formular;
    // ersatz holds the address of formular. formular is declared first and so is destroyed last,
    // which keeps that address valid for as long as ersatz exists.
    TPortErsatz ersatz(SpielerdatenFormular, static_cast<ISpielerdatenFormular *>(&formular));
    TMannschaftsbericht f(nullptr);
    f.AnsichtZeigen(1);
    // Row 1 of the report is the member with 400, player 2. The form must receive his row in the
    // starter list, not the row that was clicked.
    f.NameGeklickt(1);   // the best member first: starter 2
    EXPECT_EQ(formular.zeilen, QList<int>{2});
    EXPECT_EQ(AktSpielerIndex, 2);
    // The team has two members, so row 3 is empty and the count of calls stays at 1.
    f.NameGeklickt(3);   // an empty row does nothing
    EXPECT_EQ(formular.zeilen.size(), 1);
}

TEST_F(MannschaftsberichtTest, ListeNachRangSortiert)
{
    mannschaft(1, "A", 900, 10);
    mannschaft(2, "B", 950, 2);
    mannschaft(3, "C", 0, 0);   // no result yet
    TMannschaftsbericht f(nullptr);
    // the list's own ranking is the engine's; keep the places given here
    f.MannschaftslisteFuellen();
    ASSERT_EQ(f.Modell->rowCount(), 3);
    EXPECT_TRUE(f.Modell->item(2, mlTotal)->text().isEmpty());
    // A place of 0 means unranked and is shown as an empty cell, not as "000".
    EXPECT_TRUE(f.Modell->item(2, mlRang)->text().isEmpty());
    // Reads through the grid's model, which follows the sorting, whereas f.Modell keeps the teams
    // in their own order.
    const auto gezeigt = [&f](int z, int c) { return f.GridErgebnis->model()->index(z, c).data().toString(); };
    f.SpalteSortieren(mlRang);
    // Places are padded to three digits, so they also sort correctly as text; unpadded, "10" would
    // come before "2".
    EXPECT_EQ(gezeigt(0, mlRang), QStringLiteral("002"));
    EXPECT_EQ(gezeigt(1, mlRang), QStringLiteral("010"));
    // a result of the sorted list lands in its own team's row
    TMannschaftDef &b = WettkMannschaft(*w, 2);
    b.Total = 960;
    // Team B is row 1 of the underlying model but row 0 of the sorted view. An update that mixed
    // up the two would overwrite A's 900, which is checked below.
    f.ListenzeileAktualisieren(b);
    EXPECT_EQ(gezeigt(0, mlName), QStringLiteral("B"));
    EXPECT_EQ(gezeigt(0, mlTotal), QStringLiteral("960"));
    EXPECT_EQ(gezeigt(1, mlTotal), QStringLiteral("900"));
    f.SpalteSortieren(mlRang);   // descending
    // The order is now reversed, so the team without a place comes first and the ranked ones
    // follow in rows 1 and 2.
    EXPECT_EQ(gezeigt(1, mlRang), QStringLiteral("010"));
    EXPECT_EQ(gezeigt(2, mlRang), QStringLiteral("002"));
    f.SpalteSortieren(mlRang);   // none: team order again
    EXPECT_EQ(gezeigt(0, mlName), QStringLiteral("A"));
    EXPECT_EQ(gezeigt(2, mlName), QStringLiteral("C"));
}

TEST_F(MannschaftsberichtTest, GruppenPopupGibtDieGruppeAnDieMitglieder)
{
    TMannschaftDef &m = mannschaft(1, "A", 0, 0);
    mitglied(m, 1, 1, 0);
    mitglied(m, 2, 2, 0);
    w->ListeGruppe = {QStringLiteral("Herren"), QStringLiteral("Damen")};
    TWerte werte;
    TWerte *vorher = Werte;
    // The popup is reached through a global pointer. It is aimed at a local object for this test
    // and must be set back before that object goes away.
    Werte = &werte;
    TMannschaftsbericht f(nullptr);
    f.AnsichtZeigen(1);
    QString art;
    bool uebernehmen = false;
    // Replaces the modal run, so the click below returns without waiting for a user. Dialogs other
    // than a popup with a target combo are closed with 0.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *p = qobject_cast<TWerte *>(d);
        if (!p || !p->ZielCombo)
            return 0;
        art = p->Art;
        uebernehmen = p->BtnUebernehmen->isVisibleTo(p);
        EXPECT_EQ(p->Werteliste(), w->ListeGruppe);
        p->ZielCombo->setCurrentText(QStringLiteral("Damen"));   // as "Übernehmen" does
        return 1;
    });
    // The click runs its handler at once, hook included, so art and uebernehmen are filled when
    // the next line is reached.
    f.EGruppe->click();
    // The hook refers to local variables and must be removed while they still exist.
    ModalAusfuehrenSetzen(nullptr);
    Werte = vorher;
    EXPECT_EQ(art, QStringLiteral("Gruppe"));
    EXPECT_TRUE(uebernehmen);
    // The chosen group goes to the team and also to each of its members, whose own group fields
    // are separate.
    EXPECT_EQ(m.Gruppe, QStringLiteral("Damen"));
    EXPECT_EQ(w->Spieler[1].Gruppe, QStringLiteral("Damen"));
    EXPECT_EQ(w->Spieler[2].Gruppe, QStringLiteral("Damen"));
}

TEST_F(MannschaftsberichtTest, SpaltenFestlegenNurFuerDenAdministrator)
{
    mannschaft(1, "A", 900, 1);
    const TGridDef vorher = SpaltenLayouts(16);
    SpaltenLayouts(16).Wert.fill(-1);   // the program's default: every column as designed
    TMannschaftsbericht f(nullptr);
    f.AnsichtZeigen(2);
    // Column 0 is kept in entry 1 as width times 100 plus the column's index, here 250 * 100 + 0 =
    // 25000.
    f.GridErgebnis->setColumnWidth(0, 250);
    AngemeldeterBenutzer.Name = QStringLiteral("Kasse");
    f.SpaltenFestlegenClick();
    EXPECT_EQ(SpaltenLayouts(16).Wert[1], -1);
    // The small first letter is deliberate input: the name comparison must ignore case.
    AngemeldeterBenutzer.Name = QStringLiteral("administrator");
    f.SpaltenFestlegenClick();
    EXPECT_EQ(SpaltenLayouts(16).Wert[1], 250 * 100);
    SpaltenLayouts(16) = vorher;
}

TEST_F(MannschaftsberichtTest, SpeichernUeberVorhandeneDateiNurNachJa)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath("Pokal.wkf");
    {
        // The inner block closes the file before the report runs, so the old content is on disk
        // when the overwrite question comes up.
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alt");
    }
    TDateiDialoge &dd = WettkampfDateiDialoge();
    const auto vorher = dd.SpeichernWaehlen;
    // Starts as "?" so that an empty suggestion can be told from a save dialog that was never
    // asked.
    QString vorschlag = QStringLiteral("?");
    // Replaces the file choice and returns the path of the existing file, which is what brings up
    // the overwrite question.
    dd.SpeichernWaehlen = [&](const QString &, const QString &, const QString &, const QString &v) {
        vorschlag = v;
        return datei;
    };
    TMannschaftsbericht f(nullptr);
    ScriptedDialogs dialoge;
    dialoge.antworten(mrNein);
    f.Menue.MSpeichern->trigger();
    // Restored before the checks, because a failing ASSERT leaves the test at once and the
    // replacement refers to local variables.
    dd.SpeichernWaehlen = vorher;
    EXPECT_TRUE(vorschlag.isEmpty());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Datei überschreiben ?"));
    QFile f2(datei);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    EXPECT_EQ(f2.readAll(), QByteArray("alt"));
}

} // namespace
