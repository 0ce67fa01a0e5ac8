// The menus on the main window's buttons belong to the window that is shown: every child window
// opened through the navigation, then every other one after it; a button whose window has no
// menu for it is empty and disabled. After "ToDo" the booking and team windows' "Bearbeiten"
// edits their own fields and deletes no appointment.
#include "datenbank_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/funktionstasten.h"
#include "app/main/loginfenster.h"
#include "app/main/wettkampfbefehle.h"
#include "engine/files/wettkampfdatei.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "engine/ports.h"
#include "engine/slots/wettkampf.h"
#include "foundation/dialoghook.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "club/aufgaben.h"
#include "club/adressbuch.h"
#include "club/belegung.h"
#include "club/mannschaftsfenster.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/individual/wettkampfdatenfenster.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "engine/windows/wettkampfliste.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "support/ptypaar.h"
#include "data/settings/einstellungen.h"
#include "foundation/bahnzustand.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/listeneditor.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTemporaryDir>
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

// The data list follows the window shown: after the addresses the appointments and lane windows
// show no list, "Datenliste" is disabled, and marking and deleting there deletes no address; the
// address page shows its list again; closing the window shown takes its list with it.
TEST_F(KindmenueTest, AWindowWithoutAListPageLeavesNoListOfTheWindowBeforeToDelete)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) "
                                            "VALUES ('1', 'Berg', 'Berg', 'Spieler')"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) "
                                            "VALUES ('2', 'Hahn', 'Hahn', 'Mitglied')"));
    const auto adressen = [this] {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN")) && q.next() ? q.value(0).toInt() : -1;
    };
    const TKind adressfenster{faAdressen, "Adressen", 0, "Adressen", "Anschrift"};
    const TKind ohneListe[] = {
        {faAufgaben, "Aufgaben", 0, "ToDo", "Termine"},
        {faBahnen, "Bahnen", 0, "Bahnanlage", "Bahndaten"},
    };
    Bahnen[1].Zustand = 1;   // a lane in use: the lanes window may open
    Main->HauptfensterAktualisieren();
    for (const TKind &k : ohneListe) {
        SCOPED_TRACE(k.Name);
        zeigen(adressfenster);
        ASSERT_EQ(AktivesFenster, faAdressen);
        ASSERT_TRUE(DatenlisteTabelle);
        ASSERT_EQ(Main->GridModell->rowCount(), 2);
        EXPECT_TRUE(aktiv("MBtnDatenliste"));

        zeigen(k);
        ASSERT_EQ(AktivesFenster, k.Art);
        EXPECT_EQ(DatenlisteTabelle, nullptr);
        EXPECT_EQ(Main->GridModell->rowCount(), 0);
        EXPECT_FALSE(aktiv("MBtnDatenliste"));
        dialoge.leeren();
        Main->Ausfuehren(QString::fromLatin1(Befehl::MMarkieren));
        Main->Ausfuehren(QString::fromLatin1(Befehl::MListeLoeschen));
        EXPECT_EQ(adressen(), 2);
    }

    // closing the address window while it is shown leaves no list behind for the next one
    zeigen(ohneListe[0]);
    zeigen(adressfenster);
    ASSERT_TRUE(DatenlisteTabelle);
    ASSERT_TRUE(dynamic_cast<TKindFensterBasis *>(KindFenster(faAdressen))->Schliessen());
    EXPECT_EQ(DatenlisteTabelle, nullptr);
    Main->Ausfuehren(QString::fromLatin1(Befehl::MMarkieren));
    Main->Ausfuehren(QString::fromLatin1(Befehl::MListeLoeschen));
    EXPECT_EQ(adressen(), 2);
}

// Closing a slot closes its kind's results, report and lanes windows, its own window when it was
// the kind's last slot, and shows the window of the next current slot.
TEST_F(KindmenueTest, ClosingASlotClosesItsWindowsAndShowsTheWindowOfTheNextSlot)
{
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    Main->Ausfuehren(QString::fromLatin1(Befehl::MWettkNeu));
    ASSERT_EQ(AktWettkNr, 2);
    Bahnen[1].Zustand = 1;   // a lane in use: the lanes window may open
    Main->HauptfensterAktualisieren();
    zeigen({faMannschaftsbericht, "Mannschaftsbericht", 2, "Einzelkegeln", "Mannschaften"});
    zeigen({faErgebnisse, "Ergebnisse", 2, "Einzelkegeln", "Ergebnistafel"});
    zeigen({faBahnen, "Bahnen", 0, "Bahnanlage", "Bahndaten"});
    ASSERT_TRUE(KindFenster(faMannschaftsbericht) && KindFenster(faErgebnisse) && KindFenster(faBahnen));
    dialoge.leeren();

    ASSERT_TRUE(WettkampfSchliessen());
    EXPECT_EQ(KindFenster(faWettkampfdaten), nullptr);
    EXPECT_EQ(KindFenster(faMannschaftsbericht), nullptr);
    EXPECT_EQ(KindFenster(faErgebnisse), nullptr);
    EXPECT_EQ(KindFenster(faBahnen), nullptr);   // the game left is not running
    EXPECT_EQ(AktWettkNr, 1);
    EXPECT_EQ(AktivesFenster, faSpieldaten);
    auto *spiel = dynamic_cast<TKindFensterBasis *>(KindFenster(faSpieldaten));
    ASSERT_TRUE(spiel);
    EXPECT_TRUE(spiel->PScroll()->isVisibleTo(Main));

    zeigen({faSpielbericht, "Spielbericht", 1, "Mannschaftskegeln", "Spielbericht"});
    zeigen({faSpieldaten, "Spieldaten", 1, "Mannschaftskegeln", "Spieldaten"});
    ASSERT_TRUE(WettkampfSchliessen());
    EXPECT_EQ(OffeneFenster, 0);
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}

// A game loaded from its file shows its window with its header.
TEST_F(KindmenueTest, AGameLoadedFromItsFileShowsItsWindowAndHeader)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("KSV.wkf"));
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    WettkDaten(1).Kurzname = QStringLiteral("KSV-TSV");
    ASSERT_TRUE(MannschaftsspielSpeichern(datei));
    WettkDaten(1).Geaendert = 0;
    ASSERT_TRUE(WettkampfSchliessen());
    ASSERT_EQ(OffeneFenster, 0);
    dialoge.leeren();

    const TDateiDialoge vorher = WettkampfDateiDialoge();
    WettkampfDateiDialoge().LadenBestaetigen = [](THinweisLaden &) { return true; };
    const bool geladen = WettkampfDateiLaden(datei);
    WettkampfDateiDialoge() = vorher;
    ASSERT_TRUE(geladen);
    EXPECT_EQ(AktivesFenster, faSpieldaten);
    auto *spiel = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_TRUE(spiel);
    EXPECT_TRUE(spiel->PScroll()->isVisibleTo(Main));
    EXPECT_EQ(spiel->EKurzname->text(), QStringLiteral("KSV-TSV"));
}

// The engine asks no question of its own while a yes/no question is on the screen.
TEST_F(KindmenueTest, TheViewKnowsAYesNoQuestionIsOnTheScreen)
{
    class TBeobachter : public DialogBackend {
    public:
        int zeigen(const DialogAnfrage &, QString &) override
        {
            waehrend = EnginePorts().ansicht->FrageOffen();
            return mrNein;
        }
        bool waehrend = false;
    } beobachter;
    DialogBackend *vorher = DialogBackendSetzen(&beobachter);
    EXPECT_FALSE(EnginePorts().ansicht->FrageOffen());
    FrageJaNein(QStringLiteral("Sudden Victory durchführen ?"));
    EXPECT_TRUE(beobachter.waehrend);
    EXPECT_FALSE(EnginePorts().ansicht->FrageOffen());
    DialogBackendSetzen(vorher);
}

// Logout closes every open window, not only the one shown.
TEST_F(KindmenueTest, LogoutClosesEveryOpenWindow)
{
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    zeigen({faAdressen, "Adressen", 0, "Adressen", "Anschrift"});
    zeigen({faBelegung, "Belegung", 0, "Bahnbelegung", "Belegungsliste"});
    zeigen({faMannschaft, "Mannschaft", 0, "Verwalten", "Mannschaften"});
    zeigen({faAufgaben, "Aufgaben", 0, "ToDo", "Termine"});
    ASSERT_TRUE(KindFenster(faAdressen) && KindFenster(faBelegung) && KindFenster(faMannschaft) && KindFenster(faSpieldaten));
    dialoge.leeren();
    TLogin login(Main);
    EXPECT_TRUE(login.Abmelden());
    EXPECT_EQ(OffeneFenster, 0);
    EXPECT_EQ(OffeneSlots(), 0);
    for (TFensterArt art : {faAdressen, faBelegung, faMannschaft, faAufgaben, faSpieldaten})
        EXPECT_EQ(KindFenster(art), nullptr) << art;
    EXPECT_FALSE(AngemeldeterBenutzer.Angemeldet);
}

// A function key typed in a field of a child page runs as the program's key handler: the game
// time key stops the game time with three slots open, as in the main window.
TEST_F(KindmenueTest, AFunctionKeyInAChildPageRunsAsTheProgramsKeyHandler)
{
    zeigen({faAdressen, "Adressen", 0, "Adressen", "Anschrift"});
    auto *f = dynamic_cast<TKindFensterBasis *>(KindFenster(faAdressen));
    ASSERT_TRUE(f);
    auto *feld = f->PScroll()->findChild<QLineEdit *>();
    ASSERT_TRUE(feld);
    Funktionstastentabelle[8] = {QStringLiteral("F9"), 120, 0};
    Funktionstastentabelle[9] = {QStringLiteral("F10"), 121, 0};
    for (int n = 1; n <= 3; ++n) {
        TWettkDef &w = SlotBelegen(n, TWettkArt::Einzelwettbewerb, TWettkStatus::Gestartet);
        w.ErsteBahn = w.LetzteBahn = static_cast<quint8>(n);
        Bahnen[n].Zustand = 2;
    }
    AktWettkNr = 1;
    LaufWettkNr = 1;
    dialoge.leeren();
    QTest::keyClick(feld, Qt::Key_F9);
    EXPECT_EQ(WettkDaten(1).SpielzeitGestoppt, 1);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 0);
    for (int n = 1; n <= 3; ++n)
        Bahnen[n].Zustand = 0;
}

// "Mannschaftsspiel reparieren...": the automatic copy taken from the list comes back in a new slot
// that shows its window with the game's header, and the main window's status names the slot.
TEST_F(KindmenueTest, AGameRestoredFromItsAutomaticCopyShowsItsWindowAndHeader)
{
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    TWettkDef &w = WettkDaten(1);
    w.Kurzname = QStringLiteral("KSV-TSV");
    SpielMannschaft(w, 1).Name = QStringLiteral("KSV Nord");
    SpielMannschaft(w, 2).Name = QStringLiteral("TSV Süd");
    const bool sichern = WurfSichern;
    WurfSichern = true;
    EnginePorts().autoSicherung->Sichern(1);
    WurfSichern = sichern;
    w.Geaendert = 0;
    ASSERT_TRUE(WettkampfSchliessen());
    ASSERT_EQ(OffeneFenster, 0);
    ASSERT_TRUE(Main->LStatus1->text().isEmpty());
    dialoge.leeren();

    int zeilen = -1;
    ModalAusfuehrenSetzen([&zeilen](QDialog *d) {
        auto *liste = dynamic_cast<TWettkListe *>(d);
        if (!liste)
            return int(QDialog::Rejected);
        zeilen = liste->Modell->rowCount();
        liste->GridDBView->setCurrentIndex(liste->Modell->index(0, 0));
        return liste->Wiederherstellen() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielRestore));
    ASSERT_EQ(zeilen, 1);
    ASSERT_EQ(OffeneSlots(), 1);
    EXPECT_EQ(AktWettk()->Kurzname, QStringLiteral("KSV-TSV"));
    EXPECT_EQ(AktivesFenster, faSpieldaten);
    auto *spiel = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_TRUE(spiel);
    EXPECT_TRUE(spiel->PScroll()->isVisibleTo(Main));
    EXPECT_EQ(spiel->EKurzname->text(), QStringLiteral("KSV-TSV"));
    EXPECT_EQ(spiel->EHeim->text(), QStringLiteral("KSV Nord"));
    EXPECT_EQ(spiel->EGast->text(), QStringLiteral("TSV Süd"));
    EXPECT_FALSE(Main->LStatus1->text().isEmpty());
    EXPECT_EQ(Main->LStatus1->text(), AktWettk()->Bezeichnung.left(50));
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}

// A lane bound to a game hands its game over ([41]): a new competition slot takes it and its
// window is the one shown.
TEST_F(KindmenueTest, ALanesHandOverOpensTheWindowOfTheSlotThatTookItOver)
{
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    zeigen({faAdressen, "Adressen", 0, "Adressen", "Anschrift"});
    ASSERT_EQ(AktivesFenster, faAdressen);
    Bahnen[1].Wettk = 1;
    dialoge.leeren();
    BahnNachrichtVerarbeiten(1, 1, TBahnDaten{41});
    Bahnen[1].Wettk = 0;
    ASSERT_EQ(OffeneSlots(), 2);
    EXPECT_EQ(WettkDaten(AktWettkNr).Art, TWettkArt::Einzelwettbewerb);
    EXPECT_EQ(LaufWettkNr, AktWettkNr);
    EXPECT_EQ(AktivesFenster, faWettkampfdaten);
    auto *f = dynamic_cast<TKindFensterBasis *>(KindFenster(faWettkampfdaten));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->PScroll()->isVisibleTo(Main));
    EXPECT_FALSE(dynamic_cast<TKindFensterBasis *>(KindFenster(faAdressen))->PScroll()->isVisibleTo(Main));
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}

// Deleting rows of the data list tells the window shown (command 5), not the window that showed
// its list before: the team window drops the deleted team's players and empties itself, the
// address window behind it keeps the address it shows.
TEST_F(KindmenueTest, TheDataListsDeleteTellsTheWindowShown)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART) "
                                            "VALUES ('1', 'Berg', 'Berg', 'Spieler')"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('KSV', 'KSV Nord')"));
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, NAME) VALUES ('KSV', 1, 'Berg')"));
    const auto zahl = [this](const char *sql) {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        return q.exec(QString::fromLatin1(sql)) && q.next() ? q.value(0).toInt() : -1;
    };
    zeigen({faAdressen, "Adressen", 0, "Adressen", "Anschrift"});
    ASSERT_TRUE(DatenlisteTabelle);
    ASSERT_EQ(Main->GridModell->rowCount(), 1);
    ASSERT_TRUE(Datenliste->Positionieren(QStringLiteral("NUMMER"), QStringLiteral("1")));
    KindBefehlSenden(cbDatensatzLaden);
    auto *adressen = dynamic_cast<TAdressen *>(KindFenster(faAdressen));
    ASSERT_TRUE(adressen);
    ASSERT_EQ(adressen->EName->text(), QStringLiteral("Berg"));

    zeigen({faMannschaft, "Mannschaft", 0, "Verwalten", "Mannschaften"});
    auto *team = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(team);
    ASSERT_EQ(Main->GridModell->rowCount(), 1);
    ASSERT_TRUE(Datenliste->Positionieren(QStringLiteral("KURZNAME"), QStringLiteral("KSV")));
    KindBefehlSenden(cbDatensatzLaden);
    ASSERT_EQ(team->EKurzname->text(), QStringLiteral("KSV"));

    dialoge.leeren();
    dialoge.antworten(mrJa);
    Main->Ausfuehren(QString::fromLatin1(Befehl::MMarkieren));
    Main->Ausfuehren(QString::fromLatin1(Befehl::MListeLoeschen));
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM MANNSCHAFT"), 0);
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM MANNSCHSPIELER"), 0) << "the team window removed the players";
    EXPECT_TRUE(team->EKurzname->text().isEmpty());
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ADRESSEN"), 1);
    EXPECT_EQ(adressen->EName->text(), QStringLiteral("Berg"));
}

// The throw-sheet printer's serial port stays open while a slot is open and is closed when the
// last slot closes.
TEST_F(KindmenueTest, ClosingTheLastSlotClosesTheThrowSheetPrintersPorts)
{
    TPtyPaar pty;
    ASSERT_TRUE(pty.Bereit());
    const QString geraet = QFileInfo(pty.Geraet()).canonicalFilePath();
    // descriptors of this process open on the printer's device
    const auto offen = [&geraet] {
        int n = 0;
        for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
            if (fd.symLinkTarget() == geraet)
                ++n;
        return n;
    };
    const QString comVorher = ComGeraet[1];
    const TDruckerDef druckerVorher = DruckerDaten[1];
    ComGeraet[1] = pty.Geraet();
    TDruckerDef &d = DruckerDaten[1];
    d.Vorhanden = 1;
    d.BahnVon = 1;
    d.BahnBis = 2;
    d.Schnittstelle = 5;   // COM1
    d.ComBaud = 9600;
    d.ComDatenbit = 8;
    d.ComStopbit = 1;
    d.Emulation = 1;

    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    Main->Ausfuehren(QString::fromLatin1(Befehl::MWettkNeu));
    ASSERT_EQ(OffeneSlots(), 2);
    ASSERT_TRUE(DruckerPortOeffnen(1));
    const int vorher = offen();
    dialoge.leeren();
    ASSERT_TRUE(WettkampfSchliessen());
    EXPECT_EQ(offen(), vorher) << "a slot is still open";
    ASSERT_TRUE(WettkampfSchliessen());
    EXPECT_EQ(OffeneSlots(), 0);
    const int danach = offen();
    WurfblattdruckerPortsSchliessen();
    ComGeraet[1] = comVorher;
    DruckerDaten[1] = druckerVorher;
    EXPECT_GE(vorher, 1);
    EXPECT_EQ(danach, 0);
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
}
