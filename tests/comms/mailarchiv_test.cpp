// The sent-mail archive: millisecond keys, a clash moved on by 1 ms, the first attachment's bytes.
#include "comms/mail/mailarchiv.h"
#include "support/db/tempdatenbank.h"

#include <QFile>
#include <QSqlQuery>

class MailArchivTest : public DatenbankTest {};

TEST_F(MailArchivTest, ZweiMailsEinerMillisekundeWerdenBeideGespeichert)
{
    QTemporaryDir dir;
    const QString erster = dir.filePath(QStringLiteral("Bericht.pdf")), zweiter = dir.filePath(QStringLiteral("b.txt"));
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
    EXPECT_EQ(MailSpeichern(db(), m, jetzt), jetzt.addMSecs(1));

    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT GESENDET, ANHANGNAME, ANHANG, TEXT FROM MAIL ORDER BY GESENDET")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDateTime(), jetzt);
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
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE MAIL"));
    EXPECT_FALSE(MailSpeichern(db(), TArchivMail{QStringLiteral("a@x")}, QDateTime::currentDateTime()).isValid());
}
