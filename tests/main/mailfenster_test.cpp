// The mail windows through the main window: address book and mailing lists (also as drop-downs
// of the mail fields), the archive view, the editor tools, the mail and list prints.
#include "email_fixture.h"

#include "app/main/ergebnisfenster.h"
#include "app/main/wettkampfbefehle.h"
#include "comms/mail/mailanhangliste.h"
#include "competitions/options/wettkoptionen.h"
#include "support/desktopoeffner.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// The same fixture under its own suite name.
class MailfensterTest : public EmailTest {};

}  // namespace

// The function given to fensterPruefen runs only when the menu command further down opens the
// address book. What it saw is collected in gezeigt and compared afterwards, so a window that
// never opened is noticed as an empty list.
TEST_F(MailfensterTest, AdressbuchAusDemHauptmenue)
{
    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa);
    QStringList gezeigt;
    fensterPruefen<TEmailAdressen>([&](TEmailAdressen *f) {
        EXPECT_EQ(f->windowTitle(), QStringLiteral("eMail Adressen"));
        EXPECT_FALSE(f->BtnUebernehmen->isVisible());
        gezeigt << f->Zeile(0).value(0);
        // a new entry is stored at once; its name taken already or a missing address refuses it
        for (const auto &[name, adresse] : std::vector<std::pair<QString, QString>>{
                 {"Vorstand", "x@example.org"}, {"Presse", ""}, {"Presse", "presse@example.org"}}) {
            // "Vorstand" is refused as a name already stored and the first "Presse" for its empty
            // address; only the third round stores. Together with the existing entry that makes
            // the two entries in the status line.
            f->NeuClick();
            f->EName->setText(name);
            f->EAdresse->setText(adresse);
            f->OkClick();
        }
        EXPECT_FALSE(f->PanelOffen());
        EXPECT_EQ(f->LStatus->text(), QStringLiteral("2 Einträge"));
        // the name button empties a name that is stored already
        f->NeuClick();
        for (const auto &[name, bleibt] : std::vector<std::pair<QString, QString>>{{"Presse", ""}, {"Kasse", "Kasse"}}) {
            f->EName->setText(name);
            f->BtnName->click();
            EXPECT_EQ(f->EName->text(), bleibt);
        }
        // Drops the entry begun with "Kasse"; the query at the end would find it if it had been
        // stored.
        f->AbbrechenClick();
        // "Löschen" asks with the entry's name
        f->Liste->clearSelection();
        // Only this row may be selected when deleting. Its name is recorded first, to show that
        // the new entry has not taken the place of "Vorstand" in row 0.
        f->Liste->selectRow(0);
        gezeigt << f->Zeile(0).value(0);
        f->LoeschenClick();
        return 0;
    });
    Main->Ausfuehren(QStringLiteral("MMailadressen"));
    EXPECT_EQ(gezeigt, (QStringList{"Vorstand", "Vorstand"}));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Adresse Vorstand wirklich löschen ?"));
    // Reads the table itself instead of the window's rows, so the storing and the deleting are
    // both proved in the database.
    QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT NAME, ADRESSE FROM MAILADRESSE")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString() + u'|' + q.value(1).toString(), QStringLiteral("Presse|presse@example.org"));
    EXPECT_FALSE(q.next());
    // an unknown name gives the preset subject
    VorwEmailBetreff = QStringLiteral("Vorgabe");
    EXPECT_EQ(EmailAdressen().BetreffLesen(QStringLiteral("Unbekannt")), QStringLiteral("Vorgabe"));
    VorwEmailBetreff.clear();
}

// Follows a mailing list from display through adding and deleting entries to the removal of the
// whole list. The name A stands in two lists on purpose: deleting must go by list and name
// together.
TEST_F(MailfensterTest, MaillistenAusDemHauptmenue)
{
    // The last value is the kind of recipient: 0 for a direct one, 1 for CC and 2 for BCC, as
    // column 4 of the window shows them.
    for (const char *z : {"('A_1', 'A', 'a@example.org', 0)", "('A_1', 'B', 'b@example.org', 1)",
                          "('A_1', 'C', 'c@example.org', 2)", "('Presse', 'A', 'p@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    // Gives the stored rows of one list as name plus kind, sorted by name; a blind-copy entry D
    // becomes "D2".
    const auto zeilen = [&](const char *liste) {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        q.prepare(QStringLiteral("SELECT NAME, ART FROM MAILLISTE WHERE LISTE = ? ORDER BY NAME"));
        q.addBindValue(QString::fromLatin1(liste));
        q.exec();
        QStringList r;
        while (q.next())
            r << q.value(0).toString() + QString::number(q.value(1).toInt());
        return r;
    };
    ScriptedDialogs dialoge;
    // The first yes is for deleting the entry A, the second for deleting the whole list "Presse"
    // further down.
    dialoge.antworten(mrJa).antworten(mrJa);
    fensterPruefen<TEmailListe>([&](TEmailListe *f) {
        EXPECT_EQ(f->CBListe->count(), 2);
        // The window opens with both list names on offer but none chosen, so the table stays empty
        // until a choice is made.
        EXPECT_TRUE(f->AngezeigteListe().isEmpty());
        EXPECT_EQ(f->Modell->rowCount(), 0);
        const int i = f->CBListe->findText(QStringLiteral("A_1"));
        f->CBListe->setCurrentIndex(i);
        // Setting the index from code does not emit activated in Qt, which only a user's choice
        // does. It is emitted by hand so that the window loads the list.
        emit f->CBListe->activated(i);
        EXPECT_EQ(f->Modell->rowCount(), 3);
        EXPECT_EQ(f->Zeile(1).value(4), QStringLiteral("CC"));
        EXPECT_EQ(f->Zeile(2).value(4), QStringLiteral("BCC"));
        // a new blind-copy entry stores the shown list as a whole
        f->NeuClick();
        f->EName->setText(QStringLiteral("D"));
        f->EAdresse->setText(QStringLiteral("d@example.org"));
        f->CBBCC->setChecked(true);
        f->OkClick();
        EXPECT_FALSE(f->PanelOffen());
        // deleting A from this list leaves the other list's A
        EXPECT_EQ(f->Zeile(0).value(0), QStringLiteral("A"));
        f->Liste->clearSelection();
        f->Liste->selectRow(0);
        f->LoeschenClick();
        // Three rows plus D make four, less A three again. The database must then hold B, C and D
        // in this list.
        EXPECT_EQ(f->Modell->rowCount(), 3);
        return 0;
    });
    Main->Ausfuehren(QStringLiteral("MMailinglisten"));
    EXPECT_EQ(dialoge.anfragen().front().zeile1, QStringLiteral("Adresse A wirklich löschen ?"));
    EXPECT_EQ(zeilen("A_1"), (QStringList{"B1", "C2", "D2"}));
    EXPECT_EQ(zeilen("Presse"), QStringList{"A0"});

    // the list's delete button removes all its rows after the question
    TEmailListe &f = EmailListe();
    // Makes "Presse" the chosen list; ListeLaden then fetches its rows, so that the delete button
    // acts on this list and not on the one used before.
    f.ListennamenLaden(QStringLiteral("Presse"));
    f.ListeLaden();
    f.ListeLoeschenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Liste für Presse wirklich löschen ?"));
    EXPECT_TRUE(zeilen("Presse").isEmpty());
    // With its list gone, the window moves on to the one that remains.
    EXPECT_EQ(f.AngezeigteListe(), QStringLiteral("A_1"));

    // the help button shows "Hilfe_Mailliste.rtf" of the help folder
    const QString altHilfe = Hilfeordner;
    Hilfeordner = m_temp.path();
    {
        // The inner block closes the file, so that its text is written out before the help window
        // reads it.
        QFile rtf(m_temp.filePath(QStringLiteral("Hilfe_Mailliste.rtf")));
        ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
        rtf.write("{\\rtf1 Listenhilfe}");
    }
    QString hilfe;
    fensterPruefen<THilfe>([&](THilfe *h) {
        hilfe = h->Text->toPlainText();
        return 0;
    });
    f.BtnHilfe->click();
    Hilfeordner = altHilfe;
    EXPECT_EQ(hilfe, QStringLiteral("Listenhilfe"));
}

// Three archived mails are shown, opened, deleted and sorted inside the mail window. Rights hang
// on the name of the logged-in user, which the test changes on the way and clears at the end.
TEST_F(MailfensterTest, ArchivAnsehenAnhangOeffnenUndLoeschenNurAlsAdministrator)
{
    const QString datei = m_temp.filePath(QStringLiteral("Plan.pdf"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-plan");
    }
    const QDateTime t(QDate(2026, 3, 7), QTime(9, 0));
    // Mail 0 carries the attachment, mail 1 is plain, and mail 2 has the last flag set, the one
    // for a mail handed over to the desktop's mail program. They lie one minute apart from 09:00,
    // so row 1 shows 09:01.
    for (int i = 0; i < 3; ++i)
        MailSpeichern(m_dbs->Db(),
                      TArchivMail{QStringLiteral("m%1@example.org").arg(i), {}, {}, QStringLiteral("Betreff %1").arg(i),
                                  i == 0 ? QStringList{datei} : QStringList{}, QStringLiteral("<p>Text %1</p>").arg(i).toUtf8(),
                                  i == 2},
                      t.addSecs(60 * i));
    TempDir = m_temp.filePath(QStringLiteral("tmp"));
    QDir().mkpath(TempDir);
    const QString altIni = Einstellungsdatei;
    // Changing the columns writes to the settings file, so it points into the test's folder until
    // the window is closed.
    Einstellungsdatei = m_temp.filePath(QStringLiteral("Varnix.inf"));
    ScriptedDialogs dialoge;
    // One answer for each selected mail. The questions begin with the last row: no keeps m2, yes
    // deletes m1, and cancel ends the run with m0 kept.
    dialoge.antworten(mrNein).antworten(mrJa).antworten(mrAbbruch);
    QStringList geoeffnet;
    fensterPruefen<TEmailSenden>([&](TEmailSenden *f) {
        // The archive uses the same editor as the draft, which is why it turns read-only and
        // sending is disabled while the archive is shown.
        f->RichViewEdit->setPlainText(QStringLiteral("Entwurf"));
        f->BtnMaillisteClick();
        TMailArchivAnsicht &a = *f->Archiv;
        EXPECT_TRUE(f->ArchivGezeigt());
        EXPECT_FALSE(f->BtnSenden->isEnabled());
        EXPECT_TRUE(f->RichViewEdit->isReadOnly());
        EXPECT_EQ(f->LAdressdaten->text(), QStringLiteral("gespeicherte Mails"));
        EXPECT_EQ(f->StatusBar->currentMessage(), QStringLiteral("3 Einträge"));
        EXPECT_EQ(a.GridMailliste->item(1, 4)->text(), QStringLiteral("07.03.2026   09:01"));
        // a mail the desktop's mail program took over is marked, not shown as sent
        EXPECT_EQ(a.GridMailliste->item(2, 4)->text(), QStringLiteral("07.03.2026   09:02   übergeben"));
        a.ZeileZeigen(1);
        EXPECT_EQ(f->RichViewEdit->toPlainText(), QStringLiteral("Text 1"));
        // Takes the place of opening the file on the desktop and only notes the path. Row 1 adds
        // nothing and row 0 adds one, so exactly one path is expected later.
        a.DateiOeffnen = [&](const QString &p) { geoeffnet << p; };
        a.AnhangOeffnen(1);   // no attachment: nothing
        a.AnhangOeffnen(0);

        // the list print takes the focused row
        a.GridMailliste->setCurrentCell(2, 1);
        EXPECT_EQ(a.ListenWerte({}).value(QStringLiteral("Adresse.eMail")), QStringLiteral("m2@example.org"));
        // No cell has the focus now, so there is no mail to print and the values must be empty,
        // even though rows exist.
        a.GridMailliste->setCurrentCell(-1, -1);
        EXPECT_TRUE(a.ListenWerte({}).isEmpty());

        // deletes: nothing for another user; the administrator answers no, yes, cancel
        a.GridMailliste->selectAll();
        AngemeldeterBenutzer.Name = QStringLiteral("Kasse");
        a.LoeschenClick();
        EXPECT_EQ(a.GridMailliste->rowCount(), 3);
        // A copy of the shared column layout. Another user's attempt must leave it as it was, and
        // after the administrator's change it is written back for the tests that follow.
        const TGridDef vorher = SpaltenLayouts(TMailArchivAnsicht::ArchivLayout);
        a.SpaltenFestlegenClick();
        EXPECT_EQ(SpaltenLayouts(TMailArchivAnsicht::ArchivLayout).Wert[2], vorher.Wert[2]);
        AngemeldeterBenutzer.Name = QStringLiteral("Administrator");
        a.SpaltenFestlegenClick();
        EXPECT_NE(SpaltenLayouts(TMailArchivAnsicht::ArchivLayout).Wert[2], 0);
        QFile ini(Einstellungsdatei);
        EXPECT_TRUE(ini.open(QIODevice::ReadOnly) && ini.readAll().contains("EmailSendenSp1="));
        SpaltenLayouts(TMailArchivAnsicht::ArchivLayout) = vorher;
        a.LoeschenClick();
        EXPECT_EQ(a.GridMailliste->rowCount(), 2);
        // The refused m2 has lost its selection and now stands in row 1; m0 in row 0 is still
        // selected, because cancelling stopped before it was dealt with.
        EXPECT_FALSE(a.GridMailliste->selectionModel()->isRowSelected(1, {}));
        EXPECT_TRUE(a.GridMailliste->selectionModel()->isRowSelected(0, {}));

        // back to composing: the editor keeps the mail last shown and is editable again
        a.ZeileZeigen(1);
        // Row 1 is m2 since m1 was deleted, so the editor holds "Text 2" here and not the draft
        // "Entwurf".
        f->BtnEmailClick();
        EXPECT_FALSE(f->ArchivGezeigt());
        EXPECT_FALSE(f->RichViewEdit->isReadOnly());
        EXPECT_EQ(f->RichViewEdit->toPlainText(), QStringLiteral("Text 2"));

        // header clicks: ascending, descending, then the order of storing again
        const auto reihe = [&a] { return a.GridMailliste->item(0, 1)->text() + u',' + a.GridMailliste->item(1, 1)->text(); };
        // Changes the text in the grid only, not the stored mail. The first row now sorts behind
        // m2: the first click puts m2 in front, the second puts z in front, and the third restores
        // the stored order, z before m2.
        a.GridMailliste->item(0, 1)->setText(QStringLiteral("z@example.org"));
        QStringList folgen;
        for (int i = 0; i < 3; ++i) {
            a.KopfKlick(1);
            folgen << reihe();
        }
        EXPECT_EQ(folgen, (QStringList{"m2@example.org,z@example.org", "z@example.org,m2@example.org",
                                       "z@example.org,m2@example.org"}));
        return 0;
    });
    Main->Ausfuehren(QStringLiteral("MEmailSenden"));
    AngemeldeterBenutzer = {};
    Einstellungsdatei = altIni;
    ASSERT_EQ(geoeffnet.size(), 1);
    // The path leads to a copy in TempDir that was written from the archive; it must hold the
    // bytes of the original file.
    QFile wieder(geoeffnet.first());
    ASSERT_TRUE(wieder.open(QIODevice::ReadOnly));
    EXPECT_EQ(wieder.readAll(), QByteArray("%PDF-plan"));
    EXPECT_EQ(QFileInfo(geoeffnet.first()).dir(), QDir(TempDir));
    // Three questions in all: the other user's attempt to delete asked nothing.
    ASSERT_EQ(dialoge.anfragen().size(), 3u);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("eMail m2@example.org wirklich löschen ?"));
    QStringList uebrig;
    // Read back from the database, so the deletion is shown to be stored and not merely gone from
    // the grid.
    for (const TArchivZeile &z : MailArchivLesen(m_dbs->Db()))
        uebrig << z.An;
    EXPECT_EQ(uebrig, (QStringList{"m0@example.org", "m2@example.org"}));
}

// Works directly on the mail window, without the main menu, and goes through its tools one after
// another. The folders, the settings file and the mail colour are globals; each is pointed at test
// data for its step and set back afterwards.
TEST_F(MailfensterTest, EditorwerkzeugeUndMailtextAlsRtf)
{
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    TMailWerkzeuge &w = *f.Werkzeuge;
    const QString altDaten = DatenDir, altFormulare = FormularDir;
    EXPECT_EQ(w.CSchrift->currentText(), QStringLiteral("Arial"));
    EXPECT_EQ(w.CGroesse->currentText(), QStringLiteral("10"));
    f.RichViewEdit->setPlainText(QStringLiteral("Hallo"));
    // The size applies to the selected text, so everything is selected before the sizes are tried.
    f.RichViewEdit->selectAll();
    // sizes: one to three digits, anything else beeps and changes nothing
    for (const auto &[text, ok] : std::vector<std::pair<QString, bool>>{{"14", true}, {"x", false}, {"1000", false}, {"", false}})
        EXPECT_EQ(w.GroesseUebernehmen(text), ok) << text.toStdString();
    // One beep each for "x", "1000" and the empty text. The 14 accepted first must still be in
    // force after them.
    EXPECT_EQ(w.Pieptoene, 3);
    EXPECT_EQ(f.RichViewEdit->currentCharFormat().fontPointSize(), 14);
    EXPECT_FALSE(w.SchriftUebernehmen(QStringLiteral("Keine Solche Schrift")));

    // typed web and mail addresses become links; a click on one follows it
    f.show();
    f.RichViewEdit->clear();
    f.RichViewEdit->setFocus();
    QTest::keyClicks(f.RichViewEdit, QStringLiteral("Siehe www.kc-sued.de oder vorstand@kc-sued.de; danke"));
    QStringList ziele;
    const QString html = f.RichViewEdit->toHtml();
    for (const char *z : {"href=\"http://www.kc-sued.de\"", "href=\"mailto:vorstand@kc-sued.de\""})
        EXPECT_TRUE(html.contains(QLatin1String(z))) << z;
    EXPECT_EQ(f.RichViewEdit->toPlainText(), QStringLiteral("Siehe www.kc-sued.de oder vorstand@kc-sued.de; danke"));
    w.LinkOeffnen = [&](const QString &z) { ziele << z; };
    QTextCursor c(f.RichViewEdit->document());
    // "Siehe " takes up positions 0 to 5, so position 8 lies inside the "www" of the link.
    c.setPosition(8);
    // cursorRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the editor itself.
    const QPoint punkt = f.RichViewEdit->cursorRect(c).center();
    QTest::mouseClick(f.RichViewEdit->viewport(), Qt::LeftButton, {}, punkt);
    EXPECT_EQ(ziele, QStringList{"http://www.kc-sued.de"});

    // "Formularfeld einfügen" aims the placeholder picker at the editor; closing the window closes it
    w.BtnFormularfeld->click();
    ASSERT_NE(VariablenauswahlOffen(), nullptr);
    EXPECT_EQ(VariablenauswahlOffen()->ZielRichText, f.RichViewEdit);
    f.close();
    EXPECT_EQ(VariablenauswahlOffen(), nullptr);

    // "Speichern Unter...": an existing file only after the question
    FormularDir = m_temp.path();
    const QString ziel = m_temp.filePath(QStringLiteral("Vorlage"));
    // Stands in for the file dialog and returns a name without an ending; saving adds ".rvf" to
    // it. The start folder offered must be the form folder.
    w.DateiWaehlen = [&](const QString &titel, const QString &start, const QString &) {
        EXPECT_EQ(titel, QStringLiteral("Mailtext speichern"));
        EXPECT_EQ(start, m_temp.path());
        return ziel;
    };
    ScriptedDialogs dialoge;
    // No file exists yet, so it is saved without a question. The second attempt finds
    // "Vorlage.rvf" and is given up when the answer is no.
    EXPECT_TRUE(w.SpeichernUnterClick());
    EXPECT_TRUE(QFile::exists(ziel + QStringLiteral(".rvf")));
    dialoge.antworten(mrNein);
    EXPECT_FALSE(w.SpeichernUnterClick());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Datei überschreiben ?"));

    // "Hintergrundfarbe...": the window and "ColorEmail" take the colour at once
    const QString altIni = Einstellungsdatei;
    const qint32 altFarbe = ColorEmail;
    Einstellungsdatei = m_temp.filePath(QStringLiteral("Varnix.inf"));
    // Answers the colour dialog with a fixed colour instead of showing it. The empty function set
    // after the click takes this away again.
    FarbdialogAusfuehrenSetzen([](TFarbe *d) {
        d->NeueFarbe = 0x123456;
        return int(QDialog::Accepted);
    });
    w.BtnHintergrund->click();
    FarbdialogAusfuehrenSetzen({});
    EXPECT_EQ(ColorEmail, 0x123456);
    QFile ini(Einstellungsdatei);
    EXPECT_TRUE(ini.open(QIODevice::ReadOnly) && ini.readAll().contains("ColorEmail"));
    Einstellungsdatei = altIni;
    ColorEmail = altFarbe;

    // an address-book mail text that is no ".rvf" is read as RTF
    DatenDir = m_temp.path();
    {
        QFile rtf(m_temp.filePath(QStringLiteral("gruss.rtf")));
        ASSERT_TRUE(rtf.open(QIODevice::WriteOnly));
        // The escapes f6, fc and df are the ANSI codes of ö, ü and ß, so the text also shows that
        // RTF characters are decoded.
        rtf.write("{\\rtf1\\ansi Sch\\'f6ne Gr\\'fc\\'dfe}");
    }
    m_dbs->Sql(TDbArt::Club, QStringLiteral("UPDATE MAILADRESSE SET MAILTEXT = 'gruss.rtf' WHERE NAME = 'Vorstand'"));
    TWettkDef &slot = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    // The slot names the entry, the entry names the file, and the file lies in DatenDir.
    // Vorbereiten follows this chain and puts the text into the editor.
    slot.EmailAn = QStringLiteral("Vorstand");
    f.Vorbereiten();
    EXPECT_EQ(f.RichViewEdit->toPlainText(), QStringLiteral("Schöne Grüße"));
    DatenDir = altDaten;
    FormularDir = altFormulare;
}

// Takes the same entry over once per case and compares the target fields. The mode decides between
// replacing with the address, appending it and taking the name.
TEST_F(MailfensterTest, AdressbuchUebernehmenNachModus)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("UPDATE MAILADRESSE SET BETREFF = 'Bericht' WHERE NAME = 'Vorstand'"));
    TEmailAdressen &f = EmailAdressen();
    f.UebernehmenZeigen(true);
    f.FormActivate();
    ASSERT_EQ(f.Modell->rowCount(), 1);
    f.Liste->setCurrentIndex(f.Modell->index(0, 0));
    QLineEdit ziel, betreff;
    struct Fall {
        TEmailAdressen::TModus modus;
        QString vorher, nachher;
        bool mitBetreff;
    };
    for (const Fall &c : {Fall{TEmailAdressen::TModus::Adresse, "alt", "vorstand@example.org", true},
                          Fall{TEmailAdressen::TModus::Anhaengen, "", "vorstand@example.org", false},
                          Fall{TEmailAdressen::TModus::Anhaengen, "a@x", "a@x;vorstand@example.org", false},
                          Fall{TEmailAdressen::TModus::Name, "", "Vorstand", false}}) {
        ziel.setText(c.vorher);
        betreff.clear();
        f.Zielfeld = &ziel;
        // The subject field is optional; with a null pointer the subject "Bericht" is not handed
        // over and the field stays empty.
        f.Betreffziel = c.mitBetreff ? &betreff : nullptr;
        f.Modus = c.modus;
        // Reset in each round, so that the check below proves this click and not an earlier one.
        f.Uebernommen = false;
        f.UebernehmenClick();
        EXPECT_EQ(ziel.text(), c.nachher);
        EXPECT_EQ(betreff.text(), c.mitBetreff ? QStringLiteral("Bericht") : QString());
        EXPECT_TRUE(f.Uebernommen);
        EXPECT_EQ(f.GewaehlterName, QStringLiteral("Vorstand"));
    }
    // The window outlives this test but the two fields do not, so its pointers to them must be
    // cleared.
    f.Zielfeld = f.Betreffziel = nullptr;
}

TEST_F(MailfensterTest, MailtextKnopfNimmtDieGewaehlteDateiInsFeld)
{
    // both mail windows: the choice starts at the field's text; a cancelled one leaves the field
    TEmailAdressen &a = EmailAdressen();
    TEmailListe &l = EmailListe();
    // The two windows share the base TAuswahlliste, which holds the replaceable file choice, so
    // one loop body serves both.
    for (const auto &[fenster, knopf, feld] : {std::tuple<TAuswahlliste *, QToolButton *, QLineEdit *>{
                                                    &a, a.BtnMailtextWaehlen, a.EMailtext},
                                                {&l, l.BtnMailtextWaehlen, l.EMailtext}}) {
        SCOPED_TRACE(fenster->windowTitle().toStdString());
        feld->setText(QStringLiteral("alt.rvf"));
        // The function below reads antwort by reference. Emptying it later makes the second click
        // behave like a cancelled choice.
        QString start, filter, antwort = QStringLiteral("/daten/einladung.rtf");
        fenster->DateiWaehlen = [&](const QString &s, const QString &f) {
            start = s;
            filter = f;
            return antwort;
        };
        knopf->click();
        EXPECT_EQ(start, QStringLiteral("alt.rvf"));
        EXPECT_EQ(filter, QStringLiteral("RVF-Text (*.rvf);;Mailtext (*.rtf)"));
        EXPECT_EQ(feld->text(), QStringLiteral("/daten/einladung.rtf"));
        antwort.clear();
        knopf->click();
        EXPECT_EQ(feld->text(), QStringLiteral("/daten/einladung.rtf"));
    }
}

TEST_F(MailfensterTest, MaillistenImportErsetztNurDieGezeigteListe)
{
    for (const char *z : {"('A_1', 'Alt', 'alt@example.org', 0)", "('Presse', 'P', 'p@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    // Takes the part of the import dialog: it checks the columns offered and hands back fixed
    // rows, with hinzufuegen switching between replacing and adding.
    struct TImport : IDatenImport {
        bool hinzufuegen = false;
        bool Importieren(const QStringList &auswahl, TImportErgebnis &e) override
        {
            EXPECT_EQ(auswahl, (QStringList{"undefiniert", "Name", "Mailadresse", "Betreff", "Mailtext", "Versandart"}));
            e.Hinzufuegen = hinzufuegen;
            e.Von = 1;
            e.Bis = 2;
            // The columns come in another order than the list's own and one of them is
            // "undefiniert". Values must be assigned by column name: the first row gives the name
            // "Neu", its address and CC, while the "x" is dropped.
            e.Spalten = {"Mailadresse", "undefiniert", "Name", "Versandart"};
            e.Zeilen = {{"n@example.org", "x", "Neu", "CC"}, {"m@example.org", "x", "Mehr", ""}};
            return true;
        }
    } import;
    TPortErsatz ersatz(DatenImport, static_cast<IDatenImport *>(&import));
    TEmailListe &f = EmailListe();
    f.ListennamenLaden(QStringLiteral("A_1"));
    f.FormActivate();
    ASSERT_EQ(f.Modell->rowCount(), 1);
    f.ImportierenClick();
    QStringList namen;
    for (int r = 0; r < f.Modell->rowCount(); ++r)
        namen << f.Zeile(r).value(0) + u'/' + f.Zeile(r).value(4);
    // "Alt" is gone because this import replaces the list. The row without a kind of recipient
    // shows an empty one.
    EXPECT_EQ(namen, (QStringList{"Mehr/", "Neu/CC"}));
    EXPECT_EQ(MaillisteLesen(m_dbs->Db(), QStringLiteral("Presse")).size(), 1);
    import.hinzufuegen = true;
    // Adding puts the same two rows next to the two already there, which makes four: equal names
    // are not merged.
    f.ImportierenClick();
    EXPECT_EQ(f.Modell->rowCount(), 4);
}

// Prints once from the editor and once from the archive with the form projects that come with the
// program, then opens the designer on both.
TEST_F(MailfensterTest, MailUndListeDruckenMitDenMitgeliefertenProjekten)
{
    const QString altFormulare = FormularDir;
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    MailSpeichern(m_dbs->Db(), TArchivMail{QStringLiteral("a@example.org"), {}, {}, QStringLiteral("Bericht"), {}, "<p>x</p>"},
                  QDateTime(QDate(2026, 3, 7), QTime(9, 0)));
    QStringList pdfs;
    // Sends each print to a PDF file instead of a printer, numbered by the count so far:
    // druck0.pdf, then druck1.pdf.
    BerichtAusgabeSetzen([&](QPrinter &p, bool) {
        pdfs << m_temp.filePath(QStringLiteral("druck%1.pdf").arg(pdfs.size()));
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdfs.last());
        return true;
    });
    ScriptedDialogs dialoge;
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    f.EEmailAdresse->setEditText(QStringLiteral("b@example.org"));
    f.RichViewEdit->setPlainText(QStringLiteral("Hallo"));
    f.Werkzeuge->BtnEmailDrucken->click();
    f.BtnMaillisteClick();
    // The list print takes its values from the focused row, so one has to be set before the menu
    // entry is triggered.
    f.Archiv->GridMailliste->setCurrentCell(0, 1);
    for (QAction *a : f.Archiv->PopupDrucken->actions())
        if (a->text() == QLatin1String("Liste drucken"))
            a->trigger();
    BerichtAusgabeSetzen(nullptr);
    // "Seite einrichten" and "Formular Liste" open the designer on the two projects
    QStringList entwuerfe;
    // Notes title, file name and project kind in one text. The mail form is a ".crd" of kind 3 and
    // the list a ".lst" of kind 2.
    fensterPruefen<TBerichtDesigner>([&](TBerichtDesigner *d) {
        entwuerfe << d->windowTitle() + u'|' + QFileInfo(d->Datei()).fileName() + u'|' +
                         QString::number(d->Projekt().Projektart);
        return 0;
    });
    f.Werkzeuge->BtnSeiteEinrichten->click();
    for (QAction *a : f.Archiv->PopupForm->actions())
        if (a->text() == QLatin1String("Formular Liste"))
            a->trigger();
    FormularDir = altFormulare;
    EXPECT_EQ(entwuerfe, (QStringList{"Formular eMail|Email.crd|3", "Formular Liste|Email.lst|2"}));
    EXPECT_TRUE(dialoge.anfragen().empty());
    ASSERT_EQ(pdfs.size(), 2);
    for (const QString &pdf : pdfs)
        EXPECT_GT(QFileInfo(pdf).size(), 0) << pdf.toStdString();
}

TEST_F(MailfensterTest, AdressbuchUndListenAlsAufklappfelder)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("UPDATE MAILADRESSE SET BETREFF = 'Am <Datum>' WHERE NAME = 'Vorstand'"));
    for (const char *z : {"('Presse', 'A', 'a@example.org', 0)", "('Presse', 'B', 'b@example.org', 1)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    // The entry's subject holds the placeholder <Datum>, which must be filled with the program's
    // current date when the entry is taken over.
    const QString betreff = QStringLiteral("Am ") + Uhr::heute().toString(QStringLiteral("dd.MM.yyyy"));
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    // the address book takes over its first row; closing it without a choice changes nothing
    bool waehlen = true;
    // Stays in place for all three address fields that drop the book down; waehlen decides whether
    // the window closes with a choice or without one.
    fensterPruefen<TEmailAdressen>([&](TEmailAdressen *b) {
        EXPECT_TRUE(b->Popupmodus());
        if (waehlen) {
            b->Liste->setCurrentIndex(b->Modell->index(0, 0));
            b->UebernehmenClick();
        }
        return 0;
    });
    f.EEmailAdresse->showPopup();
    EXPECT_EQ(f.EEmailAdresse->currentText(), QStringLiteral("vorstand@example.org"));
    EXPECT_EQ(f.EEmailBetreff->text(), betreff);
    // A field that already holds an address gets the chosen one appended after a semicolon instead
    // of being overwritten.
    f.EEmailCC->setEditText(QStringLiteral("x@example.org"));
    f.EEmailCC->showPopup();
    EXPECT_EQ(f.EEmailCC->currentText(), QStringLiteral("x@example.org;vorstand@example.org"));
    EXPECT_EQ(f.EEmailBetreff->text(), betreff);
    waehlen = false;
    f.EEmailBCC->showPopup();
    EXPECT_TRUE(f.EEmailBCC->currentText().isEmpty());

    // the mailing lists: the chosen list starts list mode
    fensterPruefen<TEmailListe>([&](TEmailListe *l) {
        const int i = l->CBListe->findText(QStringLiteral("Presse"));
        l->CBListe->setCurrentIndex(i);
        emit l->CBListe->activated(i);
        l->Liste->setCurrentIndex(l->Modell->index(0, 0));
        l->UebernehmenClick();
        return 0;
    });
    f.EEmailListe->showPopup();
    // The list entries are spread by kind: A with 0 goes to the recipient and B with 1 to CC. Both
    // belong to one mail, hence the count of 1.
    EXPECT_TRUE(f.Listenmodus());
    EXPECT_EQ(f.EEmailListe->currentText(), QStringLiteral("Presse"));
    EXPECT_EQ(f.EEmailAdresse->currentText(), QStringLiteral("a@example.org"));
    EXPECT_EQ(f.EEmailCC->currentText(), QStringLiteral("b@example.org"));
    EXPECT_EQ(f.LHinweis1->text(), QStringLiteral("1 eMail zu senden"));
}

// The competition options' recipient and mailing-list fields drop down the address book and the
// mailing lists: the entry's name and the list chosen are taken, also when the slot names
// another list already.
TEST_F(MailfensterTest, WettkampfoptionenNehmenAdressbuchnamenUndGewaehlteListe)
{
    for (const char *z : {"('Alt', 'A', 'a@example.org', 0)", "('Neu', 'N', 'n@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    ScriptedDialogs dialoge;
    WettkampfBefehleRegistrieren();
    WettkampfoptionenInstallieren();
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    w.EmailListe = QStringLiteral("Alt");
    w.EmailAn.clear();
    QString vorgewaehlt, liste, an;
    // One function serves three windows and is entered again while it is still running: the clicks
    // inside the options window open the mailing lists and the address book, which come back
    // through here.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *o = qobject_cast<TWettkoptionen *>(d)) {
            o->BtnEmailListe->click();
            o->BtnEmailAn->click();
            liste = o->EEmailListe->text();
            an = o->EEmailAn->text();
            // Only OK carries the two fields into the slot, whose values are checked after the
            // command has returned.
            o->BtnOkClick();
            return o->result();
        }
        if (auto *l = qobject_cast<TEmailListe *>(d)) {
            // isVisible would be false because the window is not shown here; isVisibleTo asks
            // whether the button would appear together with its window.
            EXPECT_TRUE(l->BtnUebernehmen->isVisibleTo(l));
            vorgewaehlt = l->AngezeigteListe();
            const int i = l->CBListe->findText(QStringLiteral("Neu"));
            l->CBListe->setCurrentIndex(i);
            emit l->CBListe->activated(i);
            l->Liste->setCurrentIndex(l->Modell->index(0, 0));
            l->UebernehmenClick();
            return 0;
        }
        if (auto *b = qobject_cast<TEmailAdressen *>(d)) {
            EXPECT_TRUE(b->Popupmodus());
            b->Liste->setCurrentIndex(b->Modell->index(0, 0));
            b->UebernehmenClick();
            return 0;
        }
        // A window of another class is an error here, reported with its class name.
        ADD_FAILURE() << d->metaObject()->className();
        return 0;
    });
    EXPECT_TRUE(BefehlAusfuehren(QString::fromLatin1(Befehl::TWettkoptionen)));
    EXPECT_EQ(vorgewaehlt, QStringLiteral("Alt"));   // opened at the slot's list
    EXPECT_EQ(liste, QStringLiteral("Neu"));
    EXPECT_EQ(an, QStringLiteral("Vorstand"));       // the name, not the address
    EXPECT_EQ(w.EmailListe, QStringLiteral("Neu"));
    EXPECT_EQ(w.EmailAn, QStringLiteral("Vorstand"));
}

// Mail window: above 100 % zoom it scales and the list field keeps its width; keys it does not
// take reach the main window's function keys; a button pressed plays the click sound.
TEST_F(MailfensterTest, ZoomFunktionstastenUndKlick)
{
    // The shared window has to go, so that the next call of EmailSenden builds a new one under the
    // larger DialogSize. The separate window "normal" gives the sizes for comparison.
    delete &EmailSenden();
    TEmailSenden normal(nullptr);
    const int breite = normal.EEmailListe->sizeHint().width(), anhangbreite = normal.EEmailAnhangListe->sizeHint().width();
    UiUmgebung().DialogSize = 150;
    TEmailSenden &f = EmailSenden();
    // Can be set back at once: the new window keeps the size it was built with, and its font is
    // 150/100 = 1.5 times the normal one.
    UiUmgebung().DialogSize = 100;
    EXPECT_DOUBLE_EQ(f.font().pointSizeF(), normal.font().pointSizeF() * 1.5);
    // Equal minimum and maximum fix the width at the unscaled value, while an ordinary field such
    // as the address grows with the font.
    EXPECT_EQ(f.EEmailListe->minimumWidth(), breite);
    EXPECT_EQ(f.EEmailListe->maximumWidth(), breite);
    EXPECT_EQ(f.EEmailAnhangListe->maximumWidth(), anhangbreite);
    EXPECT_GT(f.EEmailAdresse->sizeHint().width(), normal.EEmailAdresse->sizeHint().width());

    struct TTasten : IFunktionstasten {
        QList<int> tasten;
        bool Taste(QKeyEvent *e) override
        {
            // Notes each key that reaches the main window and claims only F7. The letters a and b
            // must not turn up in this list, since the editor uses them itself.
            tasten << e->key();
            return e->key() == Qt::Key_F7;
        }
    } tasten;
    TPortErsatz ersatzTasten(Funktionstasten, static_cast<IFunktionstasten *>(&tasten));
    struct TKlick : IKlang {
        int klicks = 0;
        void Abspielen(const QString &) override {}
        void Klick() override { ++klicks; }
    } klang;
    TPortErsatz ersatzKlang(Klang, static_cast<IKlang *>(&klang));
    f.Vorbereiten();
    f.show();
    // typed text stays in the editor, a function key goes on
    QTest::keyClicks(f.RichViewEdit, QStringLiteral("ab"));
    QTest::keyClick(f.RichViewEdit, Qt::Key_F7);
    EXPECT_EQ(f.RichViewEdit->toPlainText(), QStringLiteral("ab"));
    EXPECT_EQ(tasten.tasten, QList<int>{Qt::Key_F7});
    const bool klickVorher = UiUmgebung().ClickSoundAktiv;
    UiUmgebung().ClickSoundAktiv = true;
    // Emits only pressed, which gives the sound without running the buttons' click actions. Two
    // presses with the sound on and one with it off make two clicks.
    for (QPushButton *b : {f.BtnAnhang, f.BtnMailliste})
        emit b->pressed();
    UiUmgebung().ClickSoundAktiv = false;
    emit f.BtnSenden->pressed();
    UiUmgebung().ClickSoundAktiv = klickVorher;
    EXPECT_EQ(klang.klicks, 2);
    f.hide();
}

// The attachment drop-down: a tree "Anhang" of the full paths; a double click opens an existing
// file on the desktop, "Löschen" removes an attachment from the mail after the question.
TEST_F(MailfensterTest, AnhanglisteOeffnetUndLoeschtAnhaenge)
{
    const QString plan = m_temp.filePath(QStringLiteral("Plan.pdf"));
    {
        QFile datei(plan);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    }
    const QString fehlt = m_temp.filePath(QStringLiteral("fehlt.txt"));
    // Set before Vorbereiten, which fills the window from this shared order. It is emptied at the
    // end so that the next mail starts without attachments.
    EmailAuftragDaten().Anhaenge = {plan, fehlt};
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    // The text field shows bare file names, whereas the tree below holds full paths, which are
    // needed to tell files apart and to open them.
    EXPECT_EQ(f.EEmailAnhang->text(), QStringLiteral("Plan.pdf;fehlt.txt"));
    f.show();
    f.EEmailAnhangListe->showPopup();
    QTreeWidget *baum = f.EEmailAnhangListe->Baum;
    ASSERT_EQ(baum->topLevelItemCount(), 1);
    QTreeWidgetItem *wurzel = baum->topLevelItem(0);
    EXPECT_EQ(wurzel->text(0), QStringLiteral("Anhang"));
    EXPECT_EQ(baum->currentItem(), wurzel);
    ASSERT_EQ(wurzel->childCount(), 2);
    EXPECT_EQ(wurzel->child(1)->text(0), fehlt);

    TDesktopOeffner oeffner;
    f.EEmailAnhangListe->Doppelklick(wurzel->child(1));   // missing: nothing
    EXPECT_TRUE(f.EEmailAnhangListe->Popup->isVisible());
    // An existing file is opened and the drop-down closes; after the missing file it was still
    // open.
    f.EEmailAnhangListe->Doppelklick(wurzel->child(0));
    EXPECT_EQ(oeffner.Dateien, QStringList{plan});
    EXPECT_FALSE(f.EEmailAnhangListe->Popup->isVisible());

    ScriptedDialogs dialoge;
    dialoge.antworten(mrNein).antworten(mrJa);
    f.EEmailAnhangListe->showPopup();
    // Fetched anew after the drop-down was opened again, because the pointer from the first
    // showing need not belong to the tree's present content.
    wurzel = baum->topLevelItem(0);
    baum->setCurrentItem(wurzel->child(0));
    QTest::keyClick(baum, Qt::Key_Delete);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Eintrag ") + plan + QStringLiteral(" löschen ?"));
    EXPECT_EQ(EmailAuftragDaten().Anhaenge.size(), 2);
    // After the no, the same entry is still current, so the second press asks about the same file
    // again and the yes removes it from the order, the text field and the tree.
    QTest::keyClick(baum, Qt::Key_Delete);
    EXPECT_EQ(EmailAuftragDaten().Anhaenge, QStringList{fehlt});
    EXPECT_EQ(f.EEmailAnhang->text(), QStringLiteral("fehlt.txt"));
    EXPECT_EQ(wurzel->childCount(), 1);
    f.EEmailAnhangListe->hidePopup();
    f.hide();
    EmailAuftragDaten().Anhaenge.clear();
}
