// "eMail..." from the main menu: the mail window over SMTP to Debian's aiosmtpd, the archive row,
// the refusals.
#include "main_fixture.h"

#include "app/main/extrasbefehle.h"
#include "app/main/mailverdrahtung.h"
#include "comms/mail/emailsenden.h"
#include "comms/mail/mailversand.h"
#include "competitions/common/listendialog.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/log/protokoll.h"
#include "support/comms/smtpserver.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTextEdit>

namespace {

class EmailTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE) VALUES ('Vorstand', 'vorstand@example.org')"));
        HauptfensterTest::SetUp();
        MailPortsInstallieren();
        ExtrasBefehleRegistrieren();
        TempDir = m_temp.path();
        EmailStandard = 0;
        EmailSave = true;
        EmailSSLVerschl = true;
        EmailAuthent = true;
        EmailKontoname = QStringLiteral("verein");
        EmailKennung = QStringLiteral("ge heim");
        VorwEmailAbsender = QStringLiteral("verein@example.org");
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        delete &EmailSenden();
        HauptfensterTest::TearDown();
        Datenbank = nullptr;
        m_dbs.reset();
        EmailHost.clear();
        EmailKontoname.clear();
        EmailKennung.clear();
        VorwEmailAbsender.clear();
        SmtpZertifikate.clear();
        EmailSave = EmailSSLVerschl = EmailAuthent = false;
    }
    void server(const TSmtpServer &s)
    {
        EmailHost = QStringLiteral("127.0.0.1");
        EmailPort = s.Port();
        SmtpZertifikate = s.ZertifikatDatei();
    }
    // "eMail..." with `ausfuellen` run on the shown window; waits until the window closed.
    void senden(const std::function<void(TEmailSenden &)> &ausfuellen)
    {
        ModalAusfuehrenSetzen([&](QDialog *d) {
            auto *f = qobject_cast<TEmailSenden *>(d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            f->show();
            ausfuellen(*f);
            EXPECT_TRUE(QTest::qWaitFor([f] { return !f->isVisible(); }, 30000));
            return f->result();
        });
        Main->Ausfuehren(QStringLiteral("MEmailSenden"));
    }
    int mailZeilen()
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM MAIL"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    QTemporaryDir m_temp;
};

}  // namespace

TEST_F(EmailTest, AusDemHauptmenueMitKopienAnhangUndArchiv)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    const QString anhang = m_temp.filePath(QStringLiteral("Bericht.bin"));
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i)
        bytes.append(static_cast<char>(i * 13 % 256));
    {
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
        emit f.EEmailAdresse->activated(i);
        f.EEmailCC->setEditText(QStringLiteral("c1@example.org;c2@example.org"));
        f.EEmailBCC->setEditText(QStringLiteral("geheim@example.org"));
        f.EEmailBetreff->setText(QStringLiteral("Bericht <Datum>"));
        f.Dateiwahl = [&] { return anhang; };
        f.BtnAnhang->click();
        EXPECT_EQ(f.EEmailAnhang->text(), QStringLiteral("Bericht.bin"));
        f.RichViewEdit->setHtml(QStringLiteral("<p>Hallo &lt;Mailname&gt; <img src=\"bild\"></p>"));
        f.RichViewEdit->document()->addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("bild")), bild);
        f.CBEmailSave->setChecked(true);
        f.BtnSendenClick();
        EXPECT_TRUE(f.SendetGerade());
    });
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    const QJsonObject p = smtp.Protokoll();
    const QStringList ereignisse = TSmtpServer::Texte(p["ereignisse"]);
    ASSERT_GE(ereignisse.size(), 2);
    EXPECT_EQ(ereignisse.mid(0, 2), (QStringList{"STARTTLS", "AUTH TLS"}));
    EXPECT_EQ(ereignisse.filter(QStringLiteral("RCPT")).size(), 4);
    const QJsonArray mails = p["mails"].toArray();
    ASSERT_EQ(mails.size(), 1);
    const QString daten = mails[0].toObject()["daten"].toString();
    EXPECT_FALSE(daten.contains(QStringLiteral("geheim@example.org")));
    EXPECT_TRUE(daten.contains(QStringLiteral("To: <vorstand@example.org>")));
    EXPECT_TRUE(daten.contains(QStringLiteral("filename=\"Pic1.jpg\"")));
    const qsizetype kopf = daten.indexOf(QStringLiteral("filename=\"Bericht.bin\"\r\n\r\n"));
    ASSERT_GE(kopf, 0);
    const qsizetype anfang = kopf + QStringLiteral("filename=\"Bericht.bin\"\r\n\r\n").size();
    EXPECT_EQ(QByteArray::fromBase64(daten.mid(anfang, daten.indexOf(QStringLiteral("\r\n--"), anfang) - anfang).toLatin1()),
              bytes);
    EXPECT_FALSE(QFile::exists(QDir(m_temp.path()).filePath(QStringLiteral("Pic1.jpg"))));

    QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT AN, CC, BCC, ANHANGNAME, ANHANG, TEXT FROM MAIL")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("vorstand@example.org"));
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("geheim@example.org"));
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("Bericht.bin"));
    EXPECT_EQ(q.value(4).toByteArray(), bytes);
    EXPECT_TRUE(q.value(5).toByteArray().contains("Hallo Vorstand"));
    EXPECT_FALSE(q.next());
}

TEST_F(EmailTest, OhneStartTlsKeinKlartextUndKeineZeile)
{
    TSmtpServer smtp(false);
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    EmailSSLVerschl = false;   // the login alone asks for TLS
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
    EXPECT_FALSE(p.contains("konto"));
    EXPECT_TRUE(p["mails"].toArray().isEmpty());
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
        f.EEmailAbsender->clear();
        f.EEmailAdresse->setEditText(QStringLiteral("a@example.org"));
        f.BtnSendenClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie Ihre eMail-Adresse ein !"));
        f.EEmailAbsender->setText(QStringLiteral("verein@example.org"));
        f.EEmailAdresse->setEditText(QString());
        f.BtnSendenClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte tragen Sie eine eMail-Adresse ein !"));
        EXPECT_FALSE(f.SendetGerade());
        f.BtnAbbrechen->click();
    });
    EXPECT_EQ(dialoge.anfragen().size(), 2u);
    EXPECT_TRUE(smtp.Protokoll()["ereignisse"].toArray().isEmpty());
}

TEST_F(EmailTest, MaillisteKopieNurMitDerErstenMail)
{
    TSmtpServer smtp;
    ASSERT_TRUE(smtp.Laeuft());
    server(smtp);
    for (const char *z : {"('A_1', 'A', 'a@example.org', 0)", "('A_1', 'B', 'b@example.org', 0)",
                          "('A_1', 'C', 'c@example.org', 1)", "('AB1', 'X', 'x@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    ScriptedDialogs dialoge;
    senden([&](TEmailSenden &f) {
        const int i = f.EEmailListe->findText(QStringLiteral("A_1"));
        ASSERT_GE(i, 0);
        f.EEmailListe->setCurrentIndex(i);
        emit f.EEmailListe->activated(i);
        EXPECT_EQ(f.LHinweis1->text(), QStringLiteral("2 eMail zu senden"));
        f.RichViewEdit->setPlainText(QStringLiteral("Hallo <Mailname>"));
        f.BtnSendenClick();
    });
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Alles korrekt übertragen !"));
    const QJsonArray mails = smtp.Protokoll()["mails"].toArray();
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(TSmtpServer::Texte(mails[0].toObject()["an"]), (QStringList{"a@example.org", "c@example.org"}));
    EXPECT_EQ(TSmtpServer::Texte(mails[1].toObject()["an"]), (QStringList{"b@example.org"}));
    EXPECT_EQ(mailZeilen(), 2);
}

TEST_F(EmailTest, AktuellerWettkampfGibtEmpfaengerOderListe)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("UPDATE MAILADRESSE SET BETREFF = 'Spiel <Spielnr>' WHERE NAME = 'Vorstand'"));
    for (const char *z : {"('Presse', 'A', 'a@example.org', 0)", "('Presse', 'B', 'b@example.org', 0)"})
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ") + QLatin1String(z));
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    w.Spielnummer = QStringLiteral("17");
    w.EmailVon = QStringLiteral("KC Süd");
    w.EmailAbsender = QStringLiteral("kc@example.org");
    w.EmailAn = QStringLiteral("Vorstand");
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    EXPECT_EQ(f.EEmailAdresse->currentText(), QStringLiteral("vorstand@example.org"));
    EXPECT_EQ(f.EEmailBetreff->text(), QStringLiteral("Spiel 17"));
    EXPECT_EQ(f.EEmailAbsender->text(), QStringLiteral("kc@example.org"));
    EXPECT_FALSE(f.Listenmodus());
    w.EmailListe = QStringLiteral("Presse");
    f.Vorbereiten();
    EXPECT_TRUE(f.Listenmodus());
    EXPECT_EQ(f.LHinweis1->text(), QStringLiteral("2 Datensätze zu senden"));
    EXPECT_EQ(f.EEmailAdresse->currentText(), QStringLiteral("a@example.org"));
}

TEST_F(EmailTest, ListenknopfUndProtokollmail)
{
    // the club lists' mail button: the window with the list's address
    QString gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *f = qobject_cast<TEmailSenden *>(d);
        gezeigt = f ? f->EEmailAdresse->currentText() : QString();
        return 0;
    });
    EmailAuftrag->Senden(QStringLiteral("schiri@example.org"));
    EXPECT_EQ(gezeigt, QStringLiteral("schiri@example.org"));

    // the log's direct mail goes to the default mail program
    QTemporaryDir bin;
    const QString prog = bin.filePath(QStringLiteral("xdg-email"));
    {
        QFile f(prog);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                    .arg(bin.filePath(QStringLiteral("args")))
                    .toUtf8());
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + pfad);
    TProtokollMail m;
    m.Absender = QStringLiteral("kc@example.org");
    m.An = {QStringLiteral("service@example.org")};
    m.Betreff = QStringLiteral("Protokoll");
    m.Text = {QStringLiteral("Zeile 1"), QStringLiteral("Zeile 2")};
    const bool ok = ProtokollMailer->Senden(m, true);
    qputenv("PATH", pfad);
    EXPECT_TRUE(ok);
    QFile args(bin.filePath(QStringLiteral("args")));
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts),
              (QStringList{"--utf8", "--subject", "Protokoll", "--body", "Zeile 1", "Zeile 2", "service@example.org"}));
}
