// "Verwalten" ▸ "Mannschaften" in the main window opens the team window on the club database.
#include "app/main/anzeigebefehle.h"
#include "app/main/extrasbefehle.h"
#include "app/main/ligawebverdrahtung.h"
#include "comms/ligaweb/ligaw.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/portverdrahtung.h"
#include "app/main/webverdrahtung.h"
#include "app/ports.h"
#include "club/mannschaftsfenster.h"
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/port.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/kindfenster.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/spielerkarte.h"
#include "main_fixture.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "teamgame/kartenhilfe.h"

#include <QApplication>
#include <QClipboard>
#include <QToolButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QTest>
#include <QLineEdit>
#include <QSqlQuery>

namespace {

// The navigation item "Verwalten" ▸ "Mannschaften" clicked; false when it is missing.
bool verwaltenMannschaften()
{
    // The list shows the entries of the marked category, so the category is marked before the
    // entry is looked up.
    Main->NavigationAktivieren(true);
    Main->KategorieMarkieren(QStringLiteral("Verwalten"), QString());
    const QList<QListWidgetItem *> eintrag = Main->ListViewButton->findItems(QStringLiteral("Mannschaften"), Qt::MatchExactly);
    // An entry found twice counts as a failure too, since it would be unclear which one to click.
    if (eintrag.size() != 1)
        return false;
    // The signal is emitted directly, so the handler has run when the function returns, without a
    // mouse event or a visible list.
    emit Main->ListViewButton->itemClicked(eintrag.front());
    return true;
}

} // namespace

// Goes the shortest way from the navigation to a stored team: open the window, fill the required
// fields and one name, save, and count the rows. No dialog may appear on the way.
TEST_F(HauptfensterTest, VerwaltenMannschaftenOeffnetDasMannschaftsfenster)
{
    TTempDatenbanken dbs;
    // A copy of the value, since GebauteKindarten hands out a reference that registering can
    // change; the end of the test writes the copy back.
    const quint16 gebaut = GebauteKindarten();
    // The window's factory gets the address of the local databases. That is why the test deletes
    // the window and registers an empty factory before dbs goes out of scope.
    MannschaftRegistrieren(&dbs.Db());
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    ASSERT_TRUE(verwaltenMannschaften());

    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    EXPECT_EQ(AktivesFenster, faMannschaft);
    EXPECT_TRUE(dialoge.anfragen().empty());
    f->EKurzname->setText(QStringLiteral("ERSTE"));
    f->EMannschaft->setText(QStringLiteral("KSV Herren"));
    f->CKlasse->setEditText(QStringLiteral("Kreisliga"));
    f->CGruppe->setEditText(QStringLiteral("Herren"));
    f->EName[1]->setText(QStringLiteral("Eins"));
    EXPECT_TRUE(f->DatensatzSpeichern());
    QSqlQuery q(dbs.Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'")) && q.next());
    // Only position 1 has a name, yet ten rows are stored: one for each position, including the
    // empty ones.
    EXPECT_EQ(q.value(0).toInt(), 10);
    EXPECT_TRUE(dialoge.anfragen().empty());

    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}

// The player fields' menu of the team window starts with the text commands, then the player
// commands; the text commands edit the position's field. ("Bearbeiten" of the team window is
// checked with the other windows' edit menus.)
TEST_F(HauptfensterTest, DasSpielermenueBeginntMitDemTextUndWirktAufDasFeldDerPosition)
{
    TTempDatenbanken dbs;
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->show();
    Main->activateWindow();
    // The focus checks below depend on an active window; without it focusWidget would not give the
    // name field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main));
    ASSERT_TRUE(verwaltenMannschaften());
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);

    const QStringList text{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles markieren"};
    const QStringList spieler{"Spieler ausschneiden", "Spieler kopieren", "Spieler einfügen", "Spieler löschen",
                              "Spielerdaten einfügen", "Spielerdaten löschen"};
    EXPECT_EQ(MenueEintraege(f->PopupSpieler), text + spieler);

    // One case: the menu entries triggered in order, then the expected text of the field and of
    // the clipboard.
    struct TFall {
        QStringList schritte;
        const char *ergebnis, *ablage;
    };
    // In the first case the first paste replaces the selected "Roth" by itself and the second adds
    // another, giving "RothRoth". In the last case deleting leaves the clipboard at "-" and undo
    // brings the name back.
    const TFall faelle[] = {
        {{"Alles markieren", "Kopieren", "Einfügen", "Einfügen"}, "RothRoth", "Roth"},
        {{"Alles markieren", "Ausschneiden"}, "", "Roth"},
        {{"Alles markieren", "Löschen", "Rückgängig"}, "Roth", "-"},
    };
    for (const TFall &c : faelle) {
        SCOPED_TRACE(c.schritte.join(QLatin1Char(' ')).toStdString());
        f->EName[2]->setText(QStringLiteral("Roth"));
        // The "-" marks a clipboard that no command has written to, and it keeps one case from
        // passing on what the case before it copied.
        QApplication::clipboard()->setText(QStringLiteral("-"));
        f->EName[2]->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f->EName[2]);
        // The text commands are meant for the field of the chosen position, so position and focus
        // are both set to 2 before the menu runs.
        f->PositionWaehlen(2);
        MenueAusfuehren(f->PopupSpieler, c.schritte);
        EXPECT_EQ(f->EName[2]->text(), QString::fromUtf8(c.ergebnis));
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.ablage));
        // the position's record follows its field; the other positions stay
        EXPECT_EQ(f->Spieler.Spieler(2).Name, f->EName[2]->text());
        EXPECT_EQ(f->EName[3]->text(), QString());
    }
    EXPECT_TRUE(dialoge.anfragen().empty());

    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}

namespace {

// A data list that only names the table it shows.
class TListeAufTabelle : public TDatenlisteFehlt {
public:
    explicit TListeAufTabelle(QString tabelle) : m_tabelle(std::move(tabelle)) {}
    // The window under test asks the data list which table it shows; the tests use this to present
    // the team table or the player addresses.
    QString Tabelle() override { return m_tabelle; }

private:
    QString m_tabelle;
};

QString mannschaftNamen(const TMannschaft &f)
{
    QStringList l;
    // An empty position becomes "-", so that a gap, or a player shifted by one, shows up in the
    // compared text.
    for (int p = 1; p <= 10; ++p)
        l << (f.EName[p]->text().isEmpty() ? QStringLiteral("-") : f.EName[p]->text());
    return l.join(QLatin1Char(' '));
}

} // namespace

// "Verwalten" ▸ "Mannschaften": the checks, a team of four saved under its short name with its
// passwords scrambled, a refused position row that leaves the stored team whole, the player
// commands of the position menu, and Return with Ctrl moving to the next field.
TEST_F(HauptfensterTest, MannschaftAusDemHauptfensterSpeichernUndUmstellen)
{
    TTempDatenbanken dbs;
    // the data list on the team table, as the window binds it
    TListeAufTabelle teamliste(QStringLiteral("MANNSCHAFT"));
    // Declared after the list it points to, so it is destroyed before that list.
    TPortErsatz listenErsatz(Datenliste, &teamliste);
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    ::FtpPasswort = QStringLiteral("ftpgeheim");
    ::MySQLPasswort = QStringLiteral("sqlgeheim");
    ::LivetickerPasswort = QStringLiteral("tickergeheim");
    ReturnTaste = true;
    Main->show();
    ASSERT_TRUE(verwaltenMannschaften());
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    // Gives the first column as text. A failed statement or an empty result gives "<keine Zeile>",
    // which differs from each expected value, so an SQL error cannot pass as a count.
    const auto zaehlen = [&dbs](const QString &sql) {
        QSqlQuery q(dbs.Db().DBClubdaten.Db());
        return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    };

    f->ChildBefehl(cbNeuerDatensatz, 0);   // presets from the options, unchanged
    f->EKurzname->setText(QStringLiteral("ERSTE"));
    f->EMannschaft->setText(QStringLiteral("KSV Herren"));
    // The class is the one required field left empty. Saving is then tried twice, by the menu
    // entry and by the child window command, and the count of 0 below covers both attempts.
    f->CKlasse->setEditText(QString());
    f->CGruppe->setEditText(QStringLiteral("Herren"));
    f->MInDatenbank->trigger();
    KindBefehlSenden(cbDatensatzSpeichern);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Klasse fehlt !"));
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM MANNSCHAFT")), QStringLiteral("0"));

    f->CKlasse->setEditText(QStringLiteral("Kreisliga"));
    for (int p = 1; p <= 4; ++p)
        f->EName[p]->setText(QStringLiteral("P%1").arg(p));
    KindBefehlSenden(cbDatensatzSpeichern);
    EXPECT_FALSE(f->Geaendert);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM MANNSCHAFT")), QStringLiteral("1"));
    // Four players are named, but all ten positions get a row.
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'")), QStringLiteral("10"));
    const QString allgemein = zaehlen(QStringLiteral("SELECT ALLGEMEIN FROM MANNSCHAFT"));
    // The three program passwords were set to plain words at the start, so a password stored as it
    // is would be found in this column.
    for (const char *geheim : {"ftpgeheim", "sqlgeheim", "tickergeheim"})
        EXPECT_FALSE(allgemein.contains(QLatin1String(geheim))) << geheim;

    // a position row the database refuses: the stored team stays as it was
    dbs.Sql(TDbArt::Club, QStringLiteral("CREATE EXCEPTION E_TEST 'Testfehler'"));
    // Rows 1 and 2 pass and row 3 fails, so the save breaks off in the middle. If its parts were
    // written independently, "KSV Neu" or "Neu1" would remain in the tables; the old values found
    // below show that the whole save was taken back.
    dbs.Sql(TDbArt::Club, QStringLiteral("CREATE TRIGGER T_TEST FOR MANNSCHSPIELER BEFORE UPDATE AS BEGIN "
                                         "IF (NEW.NUMMER = 3) THEN EXCEPTION E_TEST; END"));
    f->EMannschaft->setText(QStringLiteral("KSV Neu"));
    f->EName[1]->setText(QStringLiteral("Neu1"));
    // The answer has to be ready before the save, because the short name exists already and the
    // window asks before it overwrites.
    dialoge.antworten(mrJa);   // "ERSTE ist schon vorhanden !" / "Überschreiben ?"
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT NAME FROM MANNSCHAFT")), QStringLiteral("KSV Herren"));
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT NAME FROM MANNSCHSPIELER WHERE NUMMER = 1")), QStringLiteral("P1"));
    // Only the trigger has to go so that updates work again; the exception it used does no harm in
    // a temporary database.
    dbs.Sql(TDbArt::Club, QStringLiteral("DROP TRIGGER T_TEST"));

    // cut 3, paste at 2, drag 2 onto 5
    for (int p = 5; p <= 10; ++p)
        f->EName[p]->setText(QStringLiteral("P%1").arg(p));
    // Position 1 was set to "Neu1" for the refused save; the moves below expect P1 to P10 in
    // order.
    f->EName[1]->setText(QStringLiteral("P1"));
    // Chooses the position first, since the menu commands act on it, then triggers the entry with
    // this text. A text that is not in the menu triggers nothing, and the next comparison of the
    // names fails.
    const auto befehl = [f](int p, const char *text) {
        f->PositionWaehlen(p);
        for (QAction *a : f->PopupSpieler->actions())
            if (a->text() == QString::fromUtf8(text))
                a->trigger();
    };
    befehl(3, "Spieler ausschneiden");
    // P3 leaves, the players behind it move up by one, and position 10 becomes empty.
    EXPECT_EQ(mannschaftNamen(*f), QStringLiteral("P1 P2 P4 P5 P6 P7 P8 P9 P10 -"));
    befehl(2, "Spieler einfügen");
    // Pasting inserts instead of overwriting: P3 takes position 2, and P2 and the players behind
    // it move down into the gap at the end.
    EXPECT_EQ(mannschaftNamen(*f), QStringLiteral("P1 P3 P2 P4 P5 P6 P7 P8 P9 P10"));
    f->SpielerFallengelassen(2, 5);
    // P3 is taken from 2 and lands on 5; P2, P4 and P5 in between move up by one, and positions 6
    // to 10 keep their players.
    EXPECT_EQ(mannschaftNamen(*f), QStringLiteral("P1 P2 P4 P5 P3 P6 P7 P8 P9 P10"));

    // Return with Ctrl in a team field moves on
    f->EKurzname->setFocus();
    // Lets pending focus events run, so that the key press meets a field that really has the
    // focus.
    QApplication::processEvents();
    QTest::keyClick(f->EKurzname, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_NE(QApplication::focusWidget(), f->EKurzname);

    // the stored team as isql-fb reads the club database file
    if (!TFirebirdServer::IsqlProgramm().isEmpty()) {
        const QString datei = dbs.Db().DBClubdaten.Name();
        // isql-fb opens the database file itself, so the program's own connection is given up
        // first. No later step of the test uses that connection.
        dbs.Db().DBClubdaten.Trennen();
        QProcess p;
        p.start(TFirebirdServer::IsqlProgramm(), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), datei});
        // RDB$DATABASE has exactly one row, so the counts come out on one line. CONTAINING ignores
        // case and finds "geheim", the ending shared by all three passwords.
        p.write("SELECT 'Zeilen', (SELECT COUNT(*) FROM MANNSCHAFT), (SELECT COUNT(*) FROM MANNSCHSPIELER WHERE "
                "MANNSCHAFT = 'ERSTE'), (SELECT COUNT(*) FROM MANNSCHAFT WHERE ALLGEMEIN CONTAINING 'geheim') "
                "FROM RDB$DATABASE;\n");
        // The end of the input makes isql-fb quit; without it the process would wait for more
        // statements until the timeout of 20 seconds.
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(20000));
        // isql-fb pads its columns; reduced to single spaces the row reads "Zeilen 1 10 0": one
        // team, ten positions, no plain password. The error output is joined on so that a failure
        // message shows it.
        const QString aus = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).simplified();
        EXPECT_TRUE(aus.contains(QStringLiteral("Zeilen 1 10 0"))) << aus.toStdString();
    }

    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
    ::FtpPasswort.clear();
    ::MySQLPasswort.clear();
    ::LivetickerPasswort.clear();
}

// "Mannschaften" of the team game window's menu opens the team window.
// "Mannschaft in Datenbank" while the data list shows the player addresses (a player was just
// taken from it): an incomplete team says what is missing, a complete one is saved.
TEST_F(HauptfensterTest, MannschaftInDatenbankSpeichertAuchUeberDerSpielerliste)
{
    TTempDatenbanken dbs;
    // The list names the address table, not the team table, so saving must not depend on the team
    // list being shown.
    TListeAufTabelle spielerliste(QStringLiteral("ADRESSEN"));
    TPortErsatz listenErsatz(Datenliste, &spielerliste);
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    ASSERT_TRUE(verwaltenMannschaften());
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    f->EKurzname->setText(QStringLiteral("ZWEITE"));
    f->EMannschaft->setText(QStringLiteral("KSV Damen"));
    f->CKlasse->setEditText(QString());
    f->CGruppe->setEditText(QStringLiteral("Damen"));
    f->EName[1]->setText(QStringLiteral("Roth"));
    const auto anzahl = [&dbs] {
        QSqlQuery q(dbs.Db().DBClubdaten.Db());
        // -1 stands for a failed query, which keeps it apart from "no such team".
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM MANNSCHAFT WHERE KURZNAME = 'ZWEITE'")) && q.next() ? q.value(0).toInt() : -1;
    };

    f->MInDatenbank->trigger();
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Klasse fehlt !"));
    EXPECT_EQ(anzahl(), 0);

    f->CKlasse->setEditText(QStringLiteral("Kreisliga"));
    f->MInDatenbank->trigger();
    EXPECT_EQ(anzahl(), 1);
    EXPECT_FALSE(f->Geaendert);
    // Still the one notice about the class: the successful save brought no further dialog.
    EXPECT_EQ(dialoge.anfragen().size(), 1u);

    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}

// Needs two registered windows, because the team window is opened from the menu of the game
// window. Both are deleted before their factories are emptied.
TEST_F(HauptfensterTest, MannschaftenImSpielfensterOeffnetDasMannschaftsfenster)
{
    TTempDatenbanken dbs;
    const quint16 gebaut = GebauteKindarten();
    ScriptedDialogs dialoge;
    SpieldatenRegistrieren(&dbs.Db());
    MannschaftRegistrieren(&dbs.Db());
    AngemeldeterBenutzer.Angemeldet = true;
    // The game window is opened for slot 1, so the slot must hold a team game and be the current
    // one before the window is shown.
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    SpieldatenFensterZeigen(1);
    auto *spiel = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_TRUE(spiel);
    spiel->MMannschaften->trigger();
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    EXPECT_EQ(AktivesFenster, faMannschaft);
    EXPECT_TRUE(dialoge.anfragen().empty());
    delete f;
    delete spiel;
    KindFabrikRegistrieren(faMannschaft, {});
    KindFabrikRegistrieren(faSpieldaten, {});
    GebauteKindarten() = gebaut;
}

// "Website" of the team window opens the web options on the team's own web lines; OK there
// marks the team changed.
TEST_F(HauptfensterTest, WebsiteDesMannschaftsfenstersBearbeitetDieMannschaft)
{
    TTempDatenbanken dbs;
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    TPortErsatz webErsatz(Weboptionen, &WeboptionenKomm());
    AnzeigeBefehleRegistrieren();   // registers the web options' entries with the port installed
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    ASSERT_TRUE(verwaltenMannschaften());
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    f->Einstellungen().FtpHost = QStringLiteral("ftp.team.de");
    // Cleared after the host was set, so that the flag checked at the end can come only from the
    // OK in the dialog.
    f->Geaendert = false;
    // Starts with a value other than the expected one; if the web options never open, the check
    // below fails.
    TWebBereich bereich = TWebBereich::Programm;
    QString host;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *w = dynamic_cast<TWeboptionen *>(d);
        // Any other dialog is ended with 0, which means rejected, and leaves the recorded values
        // as they were.
        if (!w)
            return 0;
        // The hook replaces the dialog's own run, so the activation that fills the fields is
        // called by hand before they are read.
        w->FormActivate();
        bereich = w->Bereich;
        // Read before the new host is entered: the old value proves that the dialog was filled
        // from the team, the new one that OK wrote it back.
        host = w->Webserver->EFtpHost->text();
        w->Webserver->EFtpHost->setText(QStringLiteral("ftp.neu.de"));
        w->BtnOkClick();
        return w->result();
    });
    f->BtnWebsite->click();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(bereich, TWebBereich::Mannschaft);
    EXPECT_EQ(host, QStringLiteral("ftp.team.de"));
    EXPECT_EQ(f->Einstellungen().FtpHost, QStringLiteral("ftp.neu.de"));
    EXPECT_TRUE(f->Geaendert);
    EXPECT_TRUE(dialoge.anfragen().empty());

    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}

// A click into a name field of the team window with a card in the open reader starts the card
// poll; the card read goes into that position and the focus moves on. "Spielerkarte..." is
// offered only with the reader ready and opens the card form on the position's player.
TEST_F(HauptfensterTest, ChipkarteFuelltDieMannschaftspositionUndSpielerkarte)
{
    TTempDatenbanken dbs;
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    PortsInstallieren();
    ScriptedDialogs dialoge;
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    AktClub.Name1 = QStringLiteral("KSV Ulm");
    std::unique_ptr<TTimerModul> eigenes;
    // A timer module is made only when none exists yet; one made here belongs to the test and ends
    // with it. The reference below relies on the global pointer being set in either case.
    if (!TimerModul)
        eigenes = std::make_unique<TTimerModul>();
    TTimerModul &timer = *TimerModul;
    ChipkartenAbfrageAnmelden();
    // The card carries the birth date as eight digits, day first: 01021980 fills the team field
    // unchanged and appears in the card form as 01.02.1980.
    ASSERT_TRUE(SpielerkarteEinlegen("Kranz", "Erna", "123456", "01021980"));
    Main->show();
    ASSERT_TRUE(verwaltenMannschaften());
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);
    ASSERT_TRUE(f->MSpielerkarte);
    EXPECT_EQ(f->MSpielerkarte->statusTip(), QStringLiteral("Chipkarte bearbeiten"));

    QLineEdit *name3 = f->EName[3];
    // Sends the focus and mouse events straight to the field, so the window's reaction is complete
    // on return and does not depend on the desktop giving it the focus.
    const auto klicken = [](QLineEdit *e) {
        QFocusEvent rein(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(e, &rein);
        QMouseEvent druck(QEvent::MouseButtonPress, QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(e, &druck);
    };
    // without a ready reader neither the poll nor the entry
    ChipkarteOk = false;
    klicken(name3);
    EXPECT_FALSE(timer.Timer7.isActive());
    EXPECT_FALSE(f->MSpielerkarte->isEnabled());

    ChipkarteOk = true;
    klicken(name3);
    EXPECT_TRUE(f->MSpielerkarte->isEnabled());
    EXPECT_TRUE(timer.Timer7.isActive());
    EXPECT_TRUE(timer.KarteWarten);
    // Runs one step of the poll by hand instead of waiting for the timer; the card already lies in
    // the reader, so this step ends the waiting and fills position 3.
    timer.Timer7Go();
    EXPECT_FALSE(timer.KarteWarten);
    EXPECT_EQ(f->EName[3]->text(), QStringLiteral("Kranz"));
    EXPECT_EQ(f->EVorname[3]->text(), QStringLiteral("Erna"));
    EXPECT_EQ(f->EPassnr[3]->text(), QStringLiteral("123456"));
    EXPECT_EQ(f->EGebdatum[3]->text(), QStringLiteral("01021980"));
    EXPECT_TRUE(f->Geaendert);
    // The neighbouring position stays empty, so the card went to the clicked field alone.
    EXPECT_TRUE(f->EName[2]->text().isEmpty());
    EXPECT_TRUE(timer.Timer71.isActive());
    EXPECT_TRUE(dialoge.anfragen().empty());

    // These three values are not among those the card was created with; they are set in the
    // position's record to show that the form takes them from there.
    f->Spieler.Spieler(3).Anrede = QStringLiteral("Frau");
    f->Spieler.Spieler(3).Verein = QStringLiteral("SKC Blau");
    f->Spieler.Spieler(3).Gruppe = QStringLiteral("Damen");
    // The focus moves on after a card is read, so position 3 is chosen again before its card form
    // is opened.
    f->PositionWaehlen(3);
    QStringList karte;
    ModalAusfuehrenSetzen([&karte](QDialog *d) {
        if (auto *k = qobject_cast<TSpielerkarte *>(d))
            karte << k->CAnrede->currentText() << k->EName->text() << k->EVorname->text() << k->EPassnr->text()
                  << k->EVerein->text() << k->EClub->text() << k->EKlasse->text() << k->CGruppe->currentText()
                  << k->EGebdatum->date().toString(QStringLiteral("dd.MM.yyyy"));
        return 0;
    });
    f->MSpielerkarte->trigger();
    ModalAusfuehrenSetzen(nullptr);
    // The club "KSV Ulm" comes from AktClub, not from the player, and the class stays empty
    // because nothing has set it.
    EXPECT_EQ(karte, (QStringList{"Frau", "Kranz", "Erna", "123456", "SKC Blau", "KSV Ulm", "", "Damen", "01.02.1980"}));

    // The timer module may outlive this test, so its timers are stopped before the reader and the
    // window go away.
    timer.Timer7.stop();
    timer.Timer71.stop();
    KartenleserSetzen(nullptr);
    ChipkarteOk = false;
    AktClub = {};
    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}

// The team window's "Ligaweb" opens the league dialog on the team's upload line 45: the use
// box and folder stay the program's, "Ok" writes 30 or 0 into the team only and marks it changed.
TEST_F(HauptfensterTest, LigawebDesMannschaftsfenstersBearbeitetZeile45)
{
    TTempDatenbanken dbs;
    const quint16 gebaut = GebauteKindarten();
    MannschaftRegistrieren(&dbs.Db());
    LigawebPortsInstallieren();
    ExtrasBefehleRegistrieren();
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    TWettkDef &slot = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    // The slot holds 30 and the program's value is 0. As the two differ and must both stay, a
    // dialog that writes to the wrong place is noticed at the end of each case.
    slot.LigawebUpdateMode = 30;
    const bool verwenden = LigawebVerwenden;
    const int vorgabe = ::LigawebUpdateMode;
    ::LigawebUpdateMode = 0;
    ASSERT_TRUE(verwaltenMannschaften());
    auto *f = dynamic_cast<TMannschaft *>(KindFenster(faMannschaft));
    ASSERT_TRUE(f);

    // One case: whether the program uses Ligaweb, the team's value before, the tick the test sets,
    // the expected state of the update box on opening (enabled, checked), and the team's value
    // after "Ok".
    struct Fall {
        const char *name;
        bool verwendet;
        int vorher;
        bool ankreuzen;
        bool updateFrei, updateAn;
        int nachher;
    };
    // Ticking turns 0 into 30, and removing the tick turns 30 into 0. With Ligaweb off the box is
    // disabled and unchecked although 30 is stored, the wanted tick is not set, and "Ok" writes 0.
    for (const Fall &fall : {Fall{"angekreuzt", true, 0, true, true, false, 30},
                             Fall{"abgehakt", true, 30, false, true, true, 0},
                             Fall{"Ligaweb aus", false, 30, true, false, false, 0}}) {
        SCOPED_TRACE(fall.name);
        LigawebVerwenden = fall.verwendet;
        f->Einstellungen().LigawebUpdateMode = fall.vorher;
        f->Geaendert = false;
        int gezeigt = 0;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            auto *l = dynamic_cast<TLigaw *>(d);
            if (!l)
                return 0;
            ++gezeigt;
            EXPECT_FALSE(l->CBVerwenden->isEnabled());
            EXPECT_FALSE(l->EVerzeichnis->isEnabled());
            // Asks whether the button would be visible if the dialog were shown. The dialog is not
            // on screen inside the hook, so isVisible would be false for any button.
            EXPECT_FALSE(l->BtnUpdateSenden->isVisibleTo(l));
            EXPECT_EQ(l->CBUpdate->isEnabled(), fall.updateFrei);
            EXPECT_EQ(l->CBUpdate->isChecked(), fall.updateAn);
            // setChecked also works on a disabled box, which a user could not tick, so the state
            // is changed only when the box is enabled.
            if (l->CBUpdate->isEnabled())
                l->CBUpdate->setChecked(fall.ankreuzen);
            l->BtnOkClick();
            return l->result();
        });
        f->BtnLigaweb->click();
        ModalAusfuehrenSetzen(nullptr);
        // The checks inside the hook count only if it met the league dialog, exactly once per
        // case.
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(f->Einstellungen().LigawebUpdateMode, fall.nachher);
        EXPECT_EQ(f->AllgemeinListe().value(45), QString::number(fall.nachher));
        EXPECT_TRUE(f->Geaendert);
        EXPECT_EQ(slot.LigawebUpdateMode, 30);
        EXPECT_EQ(::LigawebUpdateMode, 0);
    }

    // Both program settings are global, so the values saved at the start are put back for the
    // tests that follow.
    LigawebVerwenden = verwenden;
    ::LigawebUpdateMode = vorgabe;
    delete f;
    KindFabrikRegistrieren(faMannschaft, {});
    GebauteKindarten() = gebaut;
}
