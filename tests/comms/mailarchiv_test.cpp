// The sent-mail archive: millisecond keys, a clash moved on by 1 ms, the first attachment's bytes.
#include "comms/mail/mailarchiv.h"
#include "support/db/tempdatenbank.h"

#include <QFile>
#include <QSqlQuery>

// Stores mails in the MAIL table of the club database and reads them back through the archive
// functions or by direct SQL. The send time, exact to the millisecond, is the key: MailSpeichern
// returns the time it really stored, and reading the text, restoring the attachment and deleting
// all take that time. A caller must therefore keep the returned value and not the one it passed
// in. An invalid time means that nothing was stored.
class MailArchivTest : public DatenbankTest {};

TEST_F(MailArchivTest, ZweiMailsEinerMillisekundeWerdenBeideGespeichert)
{
    QTemporaryDir dir;
    const QString erster = dir.filePath(QStringLiteral("Bericht.pdf")), zweiter = dir.filePath(QStringLiteral("b.txt"));
    // The length is given because the data contains a 0 byte, where a plain C string would end.
    // Together with 0xff and the line end it shows that the bytes are stored unchanged.
    QByteArray bytes("%PDF\0\xff\x01\r\n", 9);
    for (const QString &p : {erster, zweiter}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QDateTime jetzt(QDate(2026, 3, 7), QTime(10, 15, 30, 123));
    TArchivMail m{QStringLiteral("a@example.org"), QStringLiteral("c@example.org"), QString(), QStringLiteral("Test"),
                  {erster, zweiter}, QByteArray("<p>Hallo</p>")};
    EXPECT_EQ(MailSpeichern(db(), m, jetzt), jetzt);
    m.Anhaenge.clear();
    // 10:15:30.123 is taken by the first mail, so this one is stored under 10:15:30.124.
    EXPECT_EQ(MailSpeichern(db(), m, jetzt), jetzt.addMSecs(1));

    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT GESENDET, ANHANGNAME, ANHANG, TEXT FROM MAIL ORDER BY GESENDET")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDateTime(), jetzt);
    // Two files were attached; b.txt leaves no trace in the row.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Bericht.pdf"));
    EXPECT_EQ(q.value(2).toByteArray(), bytes);
    EXPECT_EQ(q.value(3).toByteArray(), QByteArray("<p>Hallo</p>"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDateTime(), jetzt.addMSecs(1));
    EXPECT_EQ(q.value(1).toString(), QString());
    EXPECT_FALSE(q.next());
}

TEST_F(MailArchivTest, OhneTabelleWirdNichtsGespeichert)
{
    // Without the table the insert must fail, and the caller learns of it through the invalid
    // time.
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE MAIL"));
    EXPECT_FALSE(MailSpeichern(db(), TArchivMail{QStringLiteral("a@x")}, QDateTime::currentDateTime()).isValid());
}

TEST_F(MailArchivTest, AnsichtAnhangUndLoeschenNachSchluessel)
{
    QTemporaryDir quelle, ziel;
    const QString datei = quelle.filePath(QStringLiteral("Bericht.pdf"));
    const QByteArray bytes("%PDF\0\xfe", 6);
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    const QDateTime t1(QDate(2026, 3, 7), QTime(9, 0)), t2 = t1.addSecs(60);
    // The later mail is stored first, so the list proves its order by time: 09:00 comes before
    // 09:01.
    MailSpeichern(db(), TArchivMail{QStringLiteral("b@x"), {}, {}, QStringLiteral("Zwei"), {}, "<p>zwei</p>"}, t2);
    MailSpeichern(db(), TArchivMail{QStringLiteral("a@x"), QStringLiteral("c@x"), {}, QStringLiteral("Eins"), {datei}, "<p>eins</p>"}, t1);
    const QList<TArchivZeile> l = MailArchivLesen(db());
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].An + u'|' + l[0].Cc + u'|' + l[0].Anhangname, QStringLiteral("a@x|c@x|Bericht.pdf"));
    EXPECT_EQ(l[1].Gesendet, t2);
    EXPECT_EQ(MailTextLesen(db(), t2), QByteArray("<p>zwei</p>"));

    const QString pfad = MailAnhangWiederherstellen(db(), t1, ziel.path());
    EXPECT_EQ(pfad, ziel.filePath(QStringLiteral("Bericht.pdf")));
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    EXPECT_TRUE(MailAnhangWiederherstellen(db(), t2, ziel.path()).isEmpty());   // no attachment

    // a stored name with a folder part stays inside the folder
    for (const char *name : {"../../weg.pdf", "..\\weg.pdf"}) {
        // The name is changed directly in the table, since it is the stored value that gets
        // tested. Both kinds of slash are cut off, although a backslash is an ordinary character
        // in a Linux file name. The second round gets the same path, even with weg.pdf already
        // there.
        QSqlQuery u(db().DBClubdaten.Db());
        u.prepare(QStringLiteral("UPDATE MAIL SET ANHANGNAME = ? WHERE GESENDET = ?"));
        u.addBindValue(QString::fromLatin1(name));
        u.addBindValue(t1);
        ASSERT_TRUE(u.exec());
        EXPECT_EQ(MailAnhangWiederherstellen(db(), t1, ziel.path()), ziel.filePath(QStringLiteral("weg.pdf"))) << name;
    }

    MailLoeschen(db(), t1);
    ASSERT_EQ(MailArchivLesen(db()).size(), 1);
    EXPECT_EQ(MailArchivLesen(db()).first().Betreff, QStringLiteral("Zwei"));
}
