// "eMail..." from the main menu: the mail window over SMTP to Debian's aiosmtpd, the archive row,
// the refusals, list and serial runs.
#include "competitions/teamgame/schiedsrichter.h"
#include "email_fixture.h"
#include "support/mailprogramm.h"

#include <optional>

TEST_F(EmailTest, AusDemHauptmenueMitKopienAnhangUndArchiv)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    const QString anhang = m_temp.filePath(QStringLiteral("Bericht.bin"));
    // The step 13 shares no factor with 256, so the attachment runs through every byte value, zero
    // and line ends included: i = 19 gives 247, i = 20 gives 260 - 256 = 4. A transfer that
    // altered any of them would show.
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(static_cast<char>(i * 13 % 256));
    {
        // The block closes the file, and so writes it out, before the window reads it.
        QFile f(anhang);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ScriptedDialogs dialoge;
    senden([&](TEmailSenden &f) {
        const int i = f.EEmailAdresse->findText(QStringLiteral("Vorstand"));
        ASSERT_GE(i, 0);
        f.EEmailAdresse->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user.
        // The test emits it, since the window reacts to that signal by putting the entry's address
        // in the field.
        emit f.EEmailAdresse->activated(i);
        f.EEmailCC->setEditText(QStringLiteral("c1@example.org;c2@example.org"));
        f.EEmailBCC->setEditText(QStringLiteral("geheim@example.org"));
        f.EEmailBetreff->setText(QStringLiteral("Bericht <Datum>"));
        // Takes the place of the file dialog behind the attachment button.
        f.Dateiwahl = [&] { return anhang; };
        f.BtnAnhang->click();
        EXPECT_EQ(f.EEmailAnhang->text(), QStringLiteral("Bericht.bin"));
        // The angle brackets are escaped so that the editor holds the literal text <Mailname>.
        // Unescaped, the HTML reader would take the placeholder for a tag and drop it.
        f.RichViewEdit->setHtml(QStringLiteral("<p>Hallo &lt;Mailname&gt; <img src=\"bild\"></p>"));
        // Registers the picture under the name used in the img tag; it goes out as the attachment
        // Pic1.jpg.
        f.RichViewEdit->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild")), bild);
        f.CBEmailSave->setChecked(true);
        f.BtnSendenClick();
        // The click only starts the transfer. senden() then waits for the window to close.
        EXPECT_TRUE(f.SendetGerade());
    });
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    const QJsonObject p = smtp.Protokoll();
    const QStringList ereignisse = TSmtpServer::Texte(p["ereignisse"]);
    ASSERT_GE(ereignisse.size(), 2);
    // The order matters: the connection is encrypted first, and the login is seen by the server as
    // coming over TLS.
    EXPECT_EQ(ereignisse.mid(0, 2), (QStringList{"STARTTLS", "AUTH TLS"}));
    // One recipient, two copies separated by a semicolon and one blind copy.
    EXPECT_EQ(ereignisse.filter(QStringLiteral("RCPT")).size(), 4);
    const QJsonArray mails = p["mails"].toArray();
    ASSERT_EQ(mails.size(), 1);
    const QString daten = mails[0].toObject()["daten"].toString();
    // The blind copy is delivered through the envelope alone; its address must not be readable in
    // the mail the others receive.
    EXPECT_FALSE(daten.contains(QStringLiteral("geheim@example.org")));
    EXPECT_TRUE(daten.contains(QStringLiteral("To: <vorstand@example.org>")));
    EXPECT_TRUE(daten.contains(QStringLiteral("filename=\"Pic1.jpg\"")));
    // The empty line after the part's header marks where the content begins.
    const qsizetype kopf = daten.indexOf(QStringLiteral("filename=\"Bericht.bin\"\r\n\r\n"));
    ASSERT_GE(kopf, 0);
    const qsizetype anfang = kopf + QStringLiteral("filename=\"Bericht.bin\"\r\n\r\n").size();
    // The base64 text reaches up to the line break and "--" that open the next boundary. Decoded,
    // it must equal the 3000 bytes of the file.
    EXPECT_EQ(QByteArray::fromBase64(daten.mid(anfang, daten.indexOf(QStringLiteral("\r\n--"), anfang) - anfang).toLatin1()),
              bytes);
    // The picture file written for sending is removed from the temporary folder afterwards.
    EXPECT_FALSE(QFile::exists(QDir(m_temp.path()).filePath(QStringLiteral("Pic1.jpg"))));

    QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT AN, CC, BCC, ANHANGNAME, ANHANG, TEXT FROM MAIL")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("vorstand@example.org"));
    // Unlike the mail itself, the sender's own archive does keep the blind copy.
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("geheim@example.org"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Bericht.bin"));
    EXPECT_EQ(q.value(4).toByteArray(), bytes);
    // The archive stores the text as sent, with the placeholder replaced by the entry's name.
    EXPECT_TRUE(q.value(5).toByteArray().contains("Hallo Vorstand"));
    // Four recipients, but one mail and so one row.
    EXPECT_FALSE(q.next());
}

// With a competition current, "<Spielort>" and "<Bahnanlage>" of a mail body carry the
// installation's town and name.
TEST_F(EmailTest, SpielortUndBahnanlageImMailtext)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    // The club, the installation's name and the current competition are globals. They are put back
    // as soon as the window has closed, before an ASSERT can end the test.
    const TClubDef club = AktClub;
    const QString anlage = VorgabeClub;
    AktClub.Ort = QStringLiteral("Hausen");
    VorgabeClub = QStringLiteral("Sporthalle Nord");
    // Slot 1 must be filled before AktWettkNr points to it.
    SlotBelegen(1, TWettkArt::Mannschaftsspiel).EmailAbsender = QStringLiteral("kc@example.org");
    AktWettkNr = 1;
    ScriptedDialogs dialoge;
    senden([&](TEmailSenden &f) {
        f.EEmailAdresse->setEditText(QStringLiteral("vorstand@example.org"));
        f.EEmailBetreff->setText(QStringLiteral("Spiel"));
        f.RichViewEdit->setPlainText(QStringLiteral("Spiel in <Spielort> auf der <Bahnanlage>."));
        f.CBEmailSave->setChecked(true);
        f.BtnSendenClick();
    });
    AktClub = club;
    VorgabeClub = anlage;
    AktWettkNr = 0;
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT TEXT FROM MAIL")));
    ASSERT_TRUE(q.next());
    // Read from the archive, which holds the text with its placeholders already replaced.
    EXPECT_TRUE(q.value(0).toByteArray().contains("Spiel in Hausen auf der Sporthalle Nord.")) << q.value(0).toByteArray().toStdString();
}

TEST_F(EmailTest, OhneStartTlsKeinKlartextUndKeineZeile)
{
    // With false the server offers no STARTTLS.
    TSmtpServer smtp(false);
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    EmailSSLVerschl = false;   // the login alone asks for TLS
    // The picture gives the mail a temporary file, so the test can check that it is cleaned up
    // after a failed transfer as well.
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ScriptedDialogs dialoge;
    senden([&](TEmailSenden &f) {
        f.EEmailAdresse->setEditText(QStringLiteral("a@example.org"));
        f.RichViewEdit->setHtml(QStringLiteral("<p><img src=\"bild\"></p>"));
        f.RichViewEdit->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild")), bild);
        f.BtnSendenClick();
    });
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Fehler bei der Übertragung !"));
    const QJsonObject p = smtp.Protokoll();
    // No account in the server's log means that the login was not even tried over the open
    // connection.
    EXPECT_FALSE(p.contains("konto"));
    EXPECT_TRUE(p["mails"].toArray().isEmpty());
    // A mail that did not go out leaves no row in the archive.
    EXPECT_EQ(mailZeilen(), 0);
    EXPECT_FALSE(QFile::exists(QDir(m_temp.path()).filePath(QStringLiteral("Pic1.jpg"))));
}

TEST_F(EmailTest, LeereAbsenderOderEmpfaengeradresseSendetNichts)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    ScriptedDialogs dialoge;
    senden([&](TEmailSenden &f) {
        // The two refusals are provoked one after the other in the same window: it stays open
        // after each, and the user can correct the field and click again.
        f.EEmailAbsender->clear();
        f.EEmailAdresse->setEditText(QStringLiteral("a@example.org"));
        f.BtnSendenClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie Ihre eMail-Adresse ein !"));
        f.EEmailAbsender->setText(QStringLiteral("verein@example.org"));
        f.EEmailAdresse->setEditText(QString());
        f.BtnSendenClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine eMail-Adresse ein !"));
        EXPECT_FALSE(f.SendetGerade());
        // Nothing was sent, so the window does not close by itself. Without this click senden()
        // would wait its 30 seconds and fail.
        f.BtnAbbrechen->click();
    });
    EXPECT_EQ(dialoge.anfragen().size(), 2u);
    // The server saw no events at all: the check comes before the connection.
    EXPECT_TRUE(smtp.Protokoll()["ereignisse"].toArray().isEmpty());
}

TEST_F(EmailTest, MaillisteKopieNurMitDerErstenMail)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    // The list name holds an underscore, which stands for any one character in an SQL LIKE. A
    // search by pattern would also find AB1 and send to X. The last value is the kind of entry: 1
    // marks C as a copy address.
    for (const char *z : {"('A_1', 'A', 'a@example.org', 0)", "('A_1', 'B', 'b@example.org', 0)",
                          "('A_1', 'C', 'c@example.org', 1)", "('AB1', 'X', 'x@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    ScriptedDialogs dialoge;
    senden([&](TEmailSenden &f) {
        const int i = f.EEmailListe->findText(QStringLiteral("A_1"));
        ASSERT_GE(i, 0);
        f.EEmailListe->setCurrentIndex(i);
        emit f.EEmailListe->activated(i);
        // A and B count as mails. C is a copy and X is in another list.
        EXPECT_EQ(f.LHinweis1->text(), QStringLiteral("2 eMail zu senden"));
        f.RichViewEdit->setPlainText(QStringLiteral("Hallo <Mailname>"));
        f.BtnSendenClick();
    });
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    const QJsonArray mails = smtp.Protokoll()["mails"].toArray();
    ASSERT_EQ(mails.size(), 2);
    // C travels with the first mail and is not in the second, so a copy address gets one mail
    // however long the list is.
    EXPECT_EQ(TSmtpServer::Texte(mails[0].toObject()["an"]), (QStringList{"a@example.org", "c@example.org"}));
    EXPECT_EQ(TSmtpServer::Texte(mails[1].toObject()["an"]), (QStringList{"b@example.org"}));
    EXPECT_EQ(mailZeilen(), 2);
}

TEST_F(EmailTest, AktuellerWettkampfGibtEmpfaengerOderListe)
{
    // The subject holds a placeholder, so the test sees both where the subject comes from and that
    // it is filled in.
    m_dbs->Sql(TDbArt::Club, QStringLiteral("UPDATE MAILADRESSE SET BETREFF = 'Spiel <Spielnr>' WHERE NAME = 'Vorstand'"));
    for (const char *z : {"('Presse', 'A', 'a@example.org', 0)", "('Presse', 'B', 'b@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    w.Spielnummer = QStringLiteral("17");
    w.EmailVon = QStringLiteral("KC Süd");
    w.EmailAbsender = QStringLiteral("kc@example.org");
    w.EmailAn = QStringLiteral("Vorstand");
    // The window is prepared but not shown. Vorbereiten() has to be called again after every
    // change to the competition, as it is what carries the values into the fields.
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    // The competition names a person; the address comes from the address book entry of that name.
    EXPECT_EQ(f.EEmailAdresse->currentText(), QStringLiteral("vorstand@example.org"));
    EXPECT_EQ(f.EEmailBetreff->text(), QStringLiteral("Spiel 17"));
    EXPECT_EQ(f.EEmailAbsender->text(), QStringLiteral("kc@example.org"));
    EXPECT_FALSE(f.Listenmodus());
    // a recipient without an address-book row gets the preset subject, as the book gives it
    const QString vorwBetreff = VorwEmailBetreff;
    VorwEmailBetreff = QStringLiteral("Vorgabe <Spielnr>");
    w.EmailAn = QStringLiteral("Unbekannt");
    // A subject of the competition's own is set as well, to show that it is not used here.
    w.EmailBetreff = QStringLiteral("vom Slot");
    f.Vorbereiten();
    EXPECT_TRUE(f.EEmailAdresse->currentText().isEmpty());
    EXPECT_EQ(f.EEmailBetreff->text(), QStringLiteral("Vorgabe 17"));
    // The address book returns the preset as it stands, with its placeholder; filling it with 17
    // is the window's part.
    EXPECT_EQ(EmailAdressen().BetreffLesen(w.EmailAn), VorwEmailBetreff);
    VorwEmailBetreff = vorwBetreff;
    w.EmailAn = QStringLiteral("Vorstand");
    // Recipient and list are now both set, and the list wins: the window goes to list mode with
    // its first address in the field.
    w.EmailListe = QStringLiteral("Presse");
    f.Vorbereiten();
    EXPECT_TRUE(f.Listenmodus());
    EXPECT_EQ(f.LHinweis1->text(), QStringLiteral("2 Datensätze zu senden"));
    EXPECT_EQ(f.EEmailAdresse->currentText(), QStringLiteral("a@example.org"));

    // a copy address leaves the subject; picking the recipient sets it from the entry and ends list mode
    f.EEmailBetreff->setText(QStringLiteral("eigener Betreff"));
    f.RichViewEdit->setPlainText(QStringLiteral("alter Text"));
    const int i = f.EEmailCC->findText(QStringLiteral("Vorstand"));
    emit f.EEmailCC->activated(i);
    EXPECT_EQ(f.EEmailBetreff->text(), QStringLiteral("eigener Betreff"));
    EXPECT_TRUE(f.Listenmodus());
    // Picking the main recipient is taken as a new start: it ends list mode, empties the list's
    // name and takes subject and text from the entry, even where the text is empty.
    emit f.EEmailAdresse->activated(f.EEmailAdresse->findText(QStringLiteral("Vorstand")));
    EXPECT_FALSE(f.Listenmodus());
    EXPECT_TRUE(f.EEmailListe->currentText().isEmpty());
    EXPECT_EQ(f.EEmailBetreff->text(), QStringLiteral("Spiel 17"));
    EXPECT_TRUE(f.RichViewEdit->toPlainText().isEmpty());   // the entry has no mail text
}

TEST_F(EmailTest, ListenknopfUndProtokollmail)
{
    // the club lists' mail button: the window with the list's address
    QString gezeigt;
    // Only reads the address and ends the dialog with 0; nothing is sent.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *f = qobject_cast<TEmailSenden *>(d);
        gezeigt = f ? f->EEmailAdresse->currentText() : QString();
        return 0;
    });
    // Saved as a whole, since the test changes two of its fields, and restored once the job's
    // sender has been compared.
    const TClubDef club = AktClub;
    AktClub.Kurzname = QStringLiteral("KSV");
    AktClub.Email = QStringLiteral("club@example.org");
    EmailAuftrag->Senden(QStringLiteral("schiri@example.org"));
    EXPECT_EQ(gezeigt, QStringLiteral("schiri@example.org"));
    // the job's sender is the logged-in club
    EXPECT_EQ(EmailAuftragDaten().Absendername, QStringLiteral("KSV"));
    EXPECT_EQ(EmailAuftragDaten().Absenderadresse, QStringLiteral("club@example.org"));
    AktClub = club;

    // the log's direct mail goes to the default mail program
    std::optional<TMailprogrammErsatz> mailer(std::in_place);
    TProtokollMail m;
    m.Absender = QStringLiteral("kc@example.org");
    m.An = {QStringLiteral("service@example.org")};
    m.Betreff = QStringLiteral("Protokoll");
    m.Text = {QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")};
    const bool ok = ProtokollMailer->Senden(m, true);
    // The arguments are read while the replacement program is in place. It is then removed before
    // the checks, so that it does not stay active longer than the one call.
    const QStringList argumente = mailer->Argumente();
    mailer.reset();
    EXPECT_TRUE(ok);
    EXPECT_EQ(argumente,
              (QStringList{"--utf8", "--subject", "Protokoll", "--body", "Zeile 1", "Zeile 2", "service@example.org"}));
}

TEST_F(EmailTest, SerienmailAnDieAngehaktenZeilen)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    // the data list: three ticked addresses; the second loses its tick before its turn
    TSerienliste liste({"Huber", "Maier", "Schulz"});
    // Replaces the list's own callback. Choosing the first row unticks the second while the run is
    // going, so the run has to look at a row's tick when its turn comes and not just at the start.
    liste.waehlen = [&](int z) {
        liste.Gewaehlt = z;
        if (z == 0)
            liste.Sicht.item(1, 0)->setCheckState(Qt::Unchecked);
    };
    EmailSenden().EEmailAbsender->setText(QStringLiteral("kc@example.org"));
    ScriptedDialogs dialoge;
    int fortschritt = -1;
    QString hinweis;
    fensterPruefen<TEmailSenden>([&](TEmailSenden *f) {
        f->show();
        EXPECT_TRUE(f->Serienmodus());
        // The recipients come from the list, so the address field is locked.
        EXPECT_FALSE(f->EEmailAdresse->isEnabled());
        EXPECT_EQ(f->LHinweis1->text(), QStringLiteral("3 Datensätze zu senden"));
        EXPECT_EQ(f->EEmailAbsender->text(), QStringLiteral("kc@example.org"));
        f->EEmailBetreff->setText(QStringLiteral("Einladung"));
        // Filled per mail from the NAME field of the record selected at that moment.
        f->RichViewEdit->setPlainText(QStringLiteral("Hallo <Adresse.Name>"));
        f->CBEmailSave->setChecked(true);
        f->BtnSendenClick();
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }, 30000));
        // Read inside the hook, while the window still shows the state of the finished run.
        hinweis = f->LHinweis2->text();
        fortschritt = f->ProgressBar->value();
        return f->result();
    });
    SerienmailZeigen(QStringLiteral("KC"), QStringLiteral("kc@example.org"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    // Row index 2 has the number 003: the message shows the address number and not a count of
    // mails sent, which would be 2.
    EXPECT_EQ(hinweis, QStringLiteral("Adressnummer 003 wird gesendet"));
    // Two of three is 66.7 percent, rounded up.
    EXPECT_EQ(fortschritt, 67);   // two of the three rows counted at the start
    const QJsonArray mails = smtp.Protokoll()["mails"].toArray();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(TSmtpServer::Texte(mails[0].toObject()["an"]), QStringList{"huber@example.org"});
    EXPECT_EQ(TSmtpServer::Texte(mails[1].toObject()["an"]), QStringList{"schulz@example.org"});
    EXPECT_TRUE(mails[1].toObject()["daten"].toString().contains(QStringLiteral("Subject: Einladung")));
    // each stored body is filled with its own address
    QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
    // Sorted by the time of sending, so that the rows can be compared with the names in the order
    // of the run.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT AN, TEXT FROM MAIL ORDER BY GESENDET")));
    for (const char *name : {"Huber", "Schulz"}) {
        ASSERT_TRUE(q.next());
        EXPECT_TRUE(q.value(1).toByteArray().contains(QByteArray("Hallo ") + name)) << name;
    }

    // the next mail window opens in the ordinary case
    TEmailSenden &f = EmailSenden();
    // The serial mode belongs to the shared window and must not carry over: preparing it again
    // unlocks the address field.
    f.Vorbereiten();
    EXPECT_FALSE(f.Serienmodus());
    EXPECT_TRUE(f.EEmailAdresse->isEnabled());
}

TEST_F(EmailTest, SerienmailSchliessenMittenImLauf)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    TSerienliste liste({"Huber", "Maier"});
    EmailSenden().EEmailAbsender->setText(QStringLiteral("kc@example.org"));
    ScriptedDialogs dialoge;
    fensterPruefen<TEmailSenden>([&](TEmailSenden *f) {
        f->show();
        f->BtnSendenClick();
        // In a serial run the sending does not begin with the click itself, so the test waits
        // until a mail is really under way before it closes the window.
        EXPECT_TRUE(QTest::qWaitFor([f] { return f->SendetGerade(); }, 30000));
        f->close();   // refused once while the run is under way
        EXPECT_TRUE(f->isVisible());
        // The second attempt is accepted although the transfer is still running; the window is
        // hidden, and the mail goes on behind it.
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->SendetGerade(); }, 30000));
        // Gives a run that had not ended the time to start the next mail, which the count below
        // would then show.
        QTest::qWait(700);   // longer than a tick of the run
        return 0;
    });
    SerienmailZeigen(QStringLiteral("KC"), QStringLiteral("kc@example.org"));
    // the mail handed over goes out; the run ends there without a message
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_EQ(smtp.Protokoll()["mails"].toArray().size(), 1);
    // The second row was not even selected: the run ended before Maier's turn.
    EXPECT_EQ(liste.Gewaehlt, 0);
}

// "Schiedsrichter..." of the main menu, an entry's "eMail" button: the mail window opens with
// the field's address, and the mail reaches the SMTP server from the club's sender address.
TEST_F(EmailTest, SchiedsrichterlisteMailtAnDasFeld)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO SCHIEDSR (NUMMER, NAME, VORNAME, EMAIL)"
                                            " VALUES ('7', 'Roth', 'Eva', 'schiri@example.org')"));
    ScriptedDialogs dialoge;
    QString empfaenger;
    // One hook serves two windows, one inside the other: the list's mail button opens the mail
    // window, which comes back here while the list's call is still active. fensterPruefen()
    // expects a single type and could not be used.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *liste = qobject_cast<TSchiedsrichter *>(d)) {
            liste->show();   // the list is loaded as it shows
            // The entry has to be chosen and opened for editing first, as the mail goes to the
            // address in the edit field.
            liste->Liste->setCurrentIndex(liste->Liste->model()->index(0, 0));
            liste->AendernClick();
            liste->EmailClick();
            return 0;
        }
        auto *f = qobject_cast<TEmailSenden *>(d);
        EXPECT_TRUE(f);
        if (!f)
            return 0;
        // This inner call waits for the mail to finish. EmailClick() above returns after that, and
        // the list ends with 0.
        f->show();
        empfaenger = f->EEmailAdresse->currentText();
        f->EEmailBetreff->setText(QStringLiteral("Ansetzung"));
        f->BtnSendenClick();
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }, 30000));
        return f->result();
    });
    const TClubDef club = AktClub;
    // Set before the command runs, because the mail job takes its sender from the current club.
    AktClub.Kurzname = QStringLiteral("KSV");
    AktClub.Email = QStringLiteral("club@example.org");
    Main->Ausfuehren(QStringLiteral("MSchiedsrichter"));
    AktClub = club;
    EXPECT_EQ(empfaenger, QStringLiteral("schiri@example.org"));
    const QJsonArray mails = smtp.Protokoll()["mails"].toArray();
    ASSERT_EQ(mails.size(), 1);
    const QString daten = mails[0].toObject()["daten"].toString();
    EXPECT_TRUE(daten.contains(QStringLiteral("To: <schiri@example.org>")));
    EXPECT_TRUE(daten.contains(QStringLiteral("club@example.org")));   // the club's, not the preset
    // The preset sender from the fixture must not appear anywhere in the mail.
    EXPECT_FALSE(daten.contains(QStringLiteral("verein@example.org")));
}

// The desktop's mail program only takes the mail over: the window says so instead of "sent" and
// the archive marks the row. With EmailStandard 1 (no mail program window) the window says that
// the program cannot send without its window and offers SMTP; yes sends by SMTP.
TEST_F(EmailTest, MailprogrammUebernimmtNurUndStandardEinsBietetSmtpAn)
{
    const int standard = EmailStandard;
    EmailStandard = 1;
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    // Fills in the same mail for both runs, which then differ in the answer to the question alone.
    const auto vorstand = [](TEmailSenden &f) {
        const int i = f.EEmailAdresse->findText(QStringLiteral("Vorstand"));
        ASSERT_GE(i, 0);
        f.EEmailAdresse->setCurrentIndex(i);
        emit f.EEmailAdresse->activated(i);
        f.EEmailBetreff->setText(QStringLiteral("Bericht"));
        f.CBEmailSave->setChecked(true);
        // The mail program is chosen from the start because EmailStandard is 1.
        EXPECT_TRUE(f.CBMapi->isChecked());
        f.BtnSendenClick();
    };
    {
        TMailprogrammErsatz mailer;
        ScriptedDialogs dialoge;
        dialoge.antworten(mrNein);
        senden(vorstand);
        // The question comes first, then the notice. No keeps to the mail program, which gets the
        // mail with its window.
        ASSERT_EQ(dialoge.anfragen().size(), 2u);
        EXPECT_EQ(dialoge.anfragen()[0].art, DialogAnfrage::FrageJaNein);
        EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Das Mailprogramm des Desktops kann nicht ohne sein Fenster senden !"));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Mail wurde an das Mailprogramm übergeben !"));
        EXPECT_TRUE(mailer.Aufgerufen());
    }
    // Checked between the runs: the first mail did not reach the SMTP server.
    EXPECT_TRUE(smtp.Protokoll()["mails"].toArray().isEmpty());
    {
        ScriptedDialogs dialoge;
        // Yes turns this one mail over to SMTP. The replacement mail program of the first block is
        // gone by now.
        dialoge.antworten(mrJa);
        senden(vorstand);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    }
    EXPECT_EQ(smtp.Protokoll()["mails"].toArray().size(), 1);
    const QList<TArchivZeile> archiv = MailArchivLesen(m_dbs->Db());
    // Both ways leave a row, the first run's before the second's. Uebergeben tells a mail that was
    // merely handed over from one that the server accepted.
    ASSERT_EQ(archiv.size(), 2);
    EXPECT_TRUE(archiv[0].Uebergeben);
    EXPECT_FALSE(archiv[1].Uebergeben);
    EmailStandard = standard;
}
