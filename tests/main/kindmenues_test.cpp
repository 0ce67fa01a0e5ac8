// The menus on the main window's buttons belong to the window that is shown: every child window
// opened through the navigation, then every other one after it; a button whose window has no
// menu for it is empty and disabled. After "ToDo" the booking and team windows' "Bearbeiten"
// edits their own fields and deletes no appointment.
#include "datenbank_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "club/aufgaben.h"
#include "club/belegung.h"
#include "club/mannschaftsfenster.h"
#include "data/settings/einstellungen.h"
#include "foundation/bahnzustand.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

// A window kind, the slot it shows (0: none) and the navigation that brings it up.
struct TKind {
    TFensterArt Art;
    const char *Name;
    int Slot;
    const char *Kategorie, *Eintrag;
};

class KindmenueTest : public HauptfensterProgrammTest {
protected:
    void SetUp() override
    {
        HauptfensterProgrammTest::SetUp();
        BahnwerkzeugeAnlegen(Main, Main->Kindbereich());
        ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        for (TFensterArt art : {faClubdaten, faWettkampfdaten, faSpieldaten, faTraining, faBahnen, faSpielbericht,
                                faMannschaft, faMannschaftsbericht, faErgebnisse, faAdressen, faAufgaben, faBelegung})
            delete dynamic_cast<TKindFensterBasis *>(KindFenster(art));
        BahnwerkzeugeFreigeben();
        DatenlisteLoesen();
        Bahnen[1].Zustand = 0;
        HauptfensterProgrammTest::TearDown();
    }
    static QMenu *menue(const char *knopf) { return Main->Knoepfe.at(QString::fromLatin1(knopf))->menu(); }
    static bool aktiv(const char *knopf) { return Main->Knoepfe.at(QString::fromLatin1(knopf))->isEnabled(); }
    // The window kind's navigation, its slot made the current one first (the slot's window or
    // report is what the user asks for).
    static void zeigen(const TKind &k)
    {
        if (k.Slot)
            AktWettkNr = static_cast<quint8>(k.Slot);
        NavigationAusfuehren(QString::fromLatin1(k.Kategorie), QString::fromUtf8(k.Eintrag));
    }
    ScriptedDialogs dialoge;
};

// True when `m` was made by the window `w` (one of its menus).
bool gehoertZu(const QObject *m, const QObject *w)
{
    for (const QObject *o = m; o; o = o->parent())
        if (o == w)
            return true;
    return false;
}

} // namespace

TEST_F(KindmenueTest, EveryButtonCarriesTheMenuOfTheWindowShownAfterEveryOther)
{
    // a team game (slot 1), an individual competition (2) and a training (3), a lane in use
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    Main->Ausfuehren(QString::fromLatin1(Befehl::MWettkNeu));
    ASSERT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnTraining)));
    ASSERT_EQ(WettkDaten(3).Art, TWettkArt::Training);
    Bahnen[1].Zustand = 1;
    Main->HauptfensterAktualisieren();

    const TKind kinder[] = {
        {faClubdaten, "Clubdaten", 0, "Verwalten", "mein Club"},
        {faWettkampfdaten, "Wettkampfdaten", 2, "Einzelkegeln", "Wettkampfdaten"},
        {faSpieldaten, "Spieldaten", 1, "Mannschaftskegeln", "Spieldaten"},
        {faTraining, "Training", 3, "Training", "Trainingsdaten"},
        {faBahnen, "Bahnen", 0, "Bahnanlage", "Bahndaten"},
        {faSpielbericht, "Spielbericht", 1, "Mannschaftskegeln", "Spielbericht"},
        {faMannschaft, "Mannschaft", 0, "Verwalten", "Mannschaften"},
        {faMannschaftsbericht, "Mannschaftsbericht", 2, "Einzelkegeln", "Mannschaften"},
        {faErgebnisse, "Ergebnisse", 1, "Mannschaftskegeln", "Spielergebnis"},
        {faAdressen, "Adressen", 0, "Adressen", "Anschrift"},
        {faAufgaben, "Aufgaben", 0, "ToDo", "Termine"},
        {faBelegung, "Belegung", 0, "Bahnbelegung", "Belegungsliste"},
    };
    for (const TKind &k : kinder) {
        zeigen(k);
        ASSERT_EQ(AktivesFenster, k.Art) << k.Name << " öffnet sich nicht";
    }
    // the kinds whose window brings an edit menu of its own
    for (TFensterArt art : {faClubdaten, faSpieldaten, faTraining, faMannschaft, faAdressen, faAufgaben, faBelegung})
        EXPECT_TRUE(dynamic_cast<TKindFensterBasis *>(KindFenster(art))->PopupBearbeiten) << art;

    const char *const ausgabe[] = {"BtnDrucker", "BtnVorschau", "BtnFormular"};
    const char *const bearbeitung[] = {"MBtnBearbeiten", "MBtnAktuell"};
    for (const TKind &vorher : kinder)
        for (const TKind &k : kinder) {
            if (&vorher == &k)
                continue;
            zeigen(vorher);
            zeigen(k);
            SCOPED_TRACE(std::string(vorher.Name) + " -> " + k.Name);
            ASSERT_EQ(AktivesFenster, k.Art);
            auto *f = dynamic_cast<TKindFensterBasis *>(KindFenster(k.Art));
            ASSERT_TRUE(f);
            const TKindArtWerte werte = KindArtWerte(k.Art);
            const QMenu *eigene[] = {f->PopupDruck, f->PopupVorschau, f->PopupFormular};
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(menue(ausgabe[i]), werte.Ausgabemenues ? eigene[i] : nullptr) << ausgabe[i];
                if (!menue(ausgabe[i]))
                    EXPECT_FALSE(aktiv(ausgabe[i])) << ausgabe[i];
            }
            const QMenu *eigenesBearbeiten[] = {f->PopupBearbeiten, f->PopupAktuell};
            for (int i = 0; i < 2; ++i) {
                QMenu *m = menue(bearbeitung[i]);
                if (!werte.Bearbeitungsmenues || !eigenesBearbeiten[i])
                    EXPECT_EQ(m, nullptr) << bearbeitung[i];
                else
                    EXPECT_TRUE(m && gehoertZu(m, f)) << bearbeitung[i];
                EXPECT_EQ(aktiv(bearbeitung[i]), m != nullptr) << bearbeitung[i];
            }
        }
}

// After "ToDo", its appointment selected, "Bearbeiten" is the shown window's own: it lists the
// text commands and edits that window's focused field; it deletes no appointment.
TEST_F(KindmenueTest, AfterTheAppointmentsTheEditMenuEditsTheFocusedFieldOfTheWindowShown)
{
    Main->show();
    Main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    NavigationAusfuehren(QStringLiteral("ToDo"), QStringLiteral("Termine"));
    auto *todo = dynamic_cast<TAufgaben *>(KindFenster(faAufgaben));
    ASSERT_TRUE(todo);
    todo->BtnTerminNeu->click();
    todo->EBeschreibung->setText(QStringLiteral("Sitzung"));
    todo->BtnTerminOk->click();
    ASSERT_EQ(todo->Terminzeilen().size(), 1);
    todo->GridTermin->setCurrentCell(0, 0);
    todo->GridTermin->selectRow(0);
    const auto termine = [this] {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM TERMIN")) && q.next() ? q.value(0).toInt() : -1;
    };
    ASSERT_EQ(termine(), 1);
    dialoge.leeren();

    struct TFall {
        const char *Kategorie, *Eintrag;
        TFensterArt Art;
        QLineEdit *(*Feld)(TKindFensterBasis *);
        QStringList Schritte;   // "Alles löschen" is the appointments' own entry
        const char *Ergebnis, *Ablage;
    };
    const auto buchung = [](TKindFensterBasis *f) { return dynamic_cast<TBelegung *>(f)->EKurzname; };
    const auto mannschaft = [](TKindFensterBasis *f) { return dynamic_cast<TMannschaft *>(f)->EMannschaft; };
    const TFall faelle[] = {
        {"Bahnbelegung", "Belegungsliste", faBelegung, buchung, {"Alles markieren", "Löschen", "Alles löschen"}, "", "-"},
        {"Verwalten", "Mannschaften", faMannschaft, mannschaft, {"Alles markieren", "Ausschneiden"}, "", "Kegelfreunde"},
        {"Verwalten", "Mannschaften", faMannschaft, mannschaft, {"Alles markieren", "Löschen", "Rückgängig"}, "Kegelfreunde", "-"},
    };
    for (const TFall &c : faelle) {
        SCOPED_TRACE(std::string(c.Eintrag) + ": " + c.Schritte.join(QLatin1Char(' ')).toStdString());
        NavigationAusfuehren(QStringLiteral("ToDo"), QStringLiteral("Termine"));
        ASSERT_EQ(AktivesFenster, faAufgaben);
        NavigationAusfuehren(QString::fromUtf8(c.Kategorie), QString::fromUtf8(c.Eintrag));
        auto *f = dynamic_cast<TKindFensterBasis *>(KindFenster(c.Art));
        ASSERT_TRUE(f);
        QLineEdit *feld = c.Feld(f);
        feld->setText(QStringLiteral("Kegelfreunde"));
        QApplication::clipboard()->setText(QStringLiteral("-"));
        feld->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QMenu *m = menue("MBtnBearbeiten");
        ASSERT_TRUE(m);
        EXPECT_TRUE(aktiv("MBtnBearbeiten"));
        EXPECT_EQ(MenueEintraege(m), (QStringList{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles markieren"}));
        MenueAusfuehren(m, c.Schritte);
        EXPECT_EQ(feld->text(), QString::fromUtf8(c.Ergebnis));
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.Ablage));
        EXPECT_EQ(termine(), 1);
    }
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}
