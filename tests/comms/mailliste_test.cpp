// Mailing lists: exact list names, one mail per direct entry, copies on the first one only.
#include "comms/mail/mailliste.h"
#include "support/db/tempdatenbank.h"

// Covers the path from stored list entries to planned mails, and the address book, read directly
// and through the upload port. MaillisteLesen fetches the entries of one list, and
// ListenmailsPlanen makes one mail of each entry with ART 0, while ART 1 goes into Cc and ART 2
// into Bcc of the first mail. Names are matched exactly, so a % or _ in a name is no wildcard.
class MaillisteTest : public DatenbankTest {
protected:
    // The three texts are filled in together, then art takes the remaining %4. They go into the
    // SQL as they are, so they must not contain an apostrophe.
    void eintrag(const char *liste, const char *name, const char *adresse, int art)
    {
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, ART) VALUES ('%1', '%2', '%3', %4)")
                                    .arg(QLatin1String(liste), QLatin1String(name), QLatin1String(adresse))
                                    .arg(art));
    }
};

TEST_F(MaillisteTest, KopieNurMitDerErstenMailUndGenauerListenname)
{
    eintrag("A_1", "C", "c@x", 1);
    eintrag("A_1", "B", "b@x", 0);
    eintrag("A_1", "A", "a@x", 0);
    eintrag("A_1", "D", "d@x", 2);
    eintrag("AB1", "X", "x@x", 0);   // "A_1" as a LIKE pattern would take it
    const QList<TListeneintrag> l = MaillisteLesen(db(), QStringLiteral("A_1"));
    ASSERT_EQ(l.size(), 4);
    // The entries come sorted by name, not in the order of insertion. This decides that A gets the
    // first mail and with it the copies.
    EXPECT_EQ(l[0].Name, QStringLiteral("A"));
    const QList<TListenmail> mails = ListenmailsPlanen(l);
    ASSERT_EQ(mails.size(), 2);
    EXPECT_EQ(mails[0].Empfaenger.Adresse, QStringLiteral("a@x"));
    EXPECT_EQ(mails[0].Cc, QStringLiteral("c@x"));
    EXPECT_EQ(mails[0].Bcc, QStringLiteral("d@x"));
    EXPECT_EQ(mails[1].Empfaenger.Adresse, QStringLiteral("b@x"));
    EXPECT_TRUE(mails[1].Cc.isEmpty() && mails[1].Bcc.isEmpty());
    EXPECT_TRUE(MaillisteLesen(db(), QStringLiteral("A%")).isEmpty());
    // Copies travel only with a direct mail: a list of nothing but copy entries gives no mail at
    // all.
    EXPECT_TRUE(ListenmailsPlanen({{QStringLiteral("C"), QStringLiteral("c@x"), {}, {}, 1}}).isEmpty());
}

#include "comms/mail/mailadressbuch.h"

TEST_F(MaillisteTest, AdressbuchNachGenauemNamen)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE, BETREFF) VALUES ('Vorstand', 'v@x', '')"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE, BETREFF) VALUES ('Presse', 'p@x', 'Bericht')"));
    QString adresse, betreff;
    ASSERT_TRUE(AdressbuchEintragLesen(db(), QStringLiteral("Vorstand"), QStringLiteral("Vorgabe"), adresse, betreff));
    EXPECT_EQ(adresse, QStringLiteral("v@x"));
    // The stored subject is empty, so the caller's default is used; Presse below keeps its own.
    EXPECT_EQ(betreff, QStringLiteral("Vorgabe"));
    ASSERT_TRUE(AdressbuchEintragLesen(db(), QStringLiteral("Presse"), QStringLiteral("Vorgabe"), adresse, betreff));
    EXPECT_EQ(betreff, QStringLiteral("Bericht"));
    EXPECT_FALSE(AdressbuchEintragLesen(db(), QStringLiteral("Vorst%"), QString(), adresse, betreff));
    EXPECT_FALSE(AdressbuchEintragLesen(db(), QStringLiteral("vorstand"), QString(), adresse, betreff));
}

#include "comms/web/webupload.h"
#include "data/db/datenbank.h"
#include "foundation/state.h"

TEST_F(MaillisteTest, UploadPortLiestDasAdressbuch)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE, BETREFF) VALUES ('Liga', 'l@x', '')"));
    // The upload port works on the global database pointer. It is turned to the test database here
    // and must be put back at the end, because later tests would otherwise find this test's
    // database.
    TDatenbank *alt = Datenbank;
    Datenbank = &db();
    VorwEmailBetreff = QStringLiteral("Spielbericht");
    QString adressen, betreff;
    EXPECT_TRUE(WebUpload().AdressbuchEintrag(QStringLiteral("Liga"), adressen, betreff));
    EXPECT_EQ(adressen + u'|' + betreff, QStringLiteral("l@x|Spielbericht"));
    EXPECT_FALSE(WebUpload().AdressbuchEintrag(QStringLiteral("Lig_"), adressen, betreff));
    VorwEmailBetreff.clear();
    Datenbank = alt;
}
