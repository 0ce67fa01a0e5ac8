// Salted password hashes of the login table.
#include "support/db/tempdatenbank.h"
#include "data/db/kennworthash.h"
#include "data/db/schema.h"

namespace {

TEST(KennwortHash, VerifiesOnlyTheRightPasswordAndSaltsEveryHash)
{
    const QString h1 = KennwortHashBilden(QStringLiteral("Geheim ä1"));
    const QString h2 = KennwortHashBilden(QStringLiteral("Geheim ä1"));
    ASSERT_TRUE(IstKennwortHash(h1));
    EXPECT_NE(h1, h2);
    EXPECT_FALSE(h1.contains(QStringLiteral("Geheim")));
    EXPECT_LE(h1.size(), KennwortSpaltenbreite);
    EXPECT_TRUE(KennwortHashPruefen(QStringLiteral("Geheim ä1"), h1));
    EXPECT_TRUE(KennwortHashPruefen(QStringLiteral("Geheim ä1"), h2));
    EXPECT_FALSE(KennwortHashPruefen(QStringLiteral("geheim ä1"), h1));
    EXPECT_FALSE(KennwortHashPruefen(QString(), h1));
    // Stored texts that are no hash (an older scrambled password, a damaged row) never verify.
    for (const char *t : {"", "Geheim ä1", "pbkdf2-sha256$0$AA==$AA==", "pbkdf2-sha256$1000$$", "md5$1$a$b"})
        EXPECT_FALSE(KennwortHashPruefen(QString::fromUtf8(t), QString::fromUtf8(t))) << t;
}

} // namespace
