// The store steps games, competitions and trainings share: a row found by its short name and
// its position, and the starter rows of one stored event written, read and deleted by kind.
#include "competitions/common/speicherhilfe.h"
#include "data/db/transaktion.h"
#include "foundation/records.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>

namespace {

// Passed as the last argument of the storage calls that take one; no check in these tests looks at
// it.
const QString kFehler = QStringLiteral("Test");

class SpeicherhilfeTest : public DatenbankTest {
protected:
    // Stores a TRAINING row in which only KURZNAME is given, in a transaction of its own, so the
    // row is committed before the next lookup.
    void kurzname(const QString &k)
    {
        InTransaktion(db(), [&] { speicherhilfe::ZeileSchreiben(db(), QStringLiteral("TRAINING"), {{"KURZNAME", k}}, kFehler); });
    }
    // Starter rows 1..n of kind `art` under `name`, each personal field "<column><row>".
    void starterSchreiben(const QString &art, const QString &name, int n)
    {
        InTransaktion(db(), [&] {
            QSqlQuery q = speicherhilfe::SpielerEinfuegenVorbereiten(db(), speicherhilfe::StarterzeilenSpalten());
            for (int k = n; k >= 1; --k) {   // stored out of order: the read sorts them
                TSpielerDef s;
                const auto texte = speicherhilfe::StarterTexte(s);
                // The text is built from the column's own name, so a field bound to the wrong
                // column comes back with another column's text. It is cut to six characters and
                // the row number follows.
                for (std::size_t i = 0; i < texte.size(); ++i)
                    *texte[i] = QString::fromLatin1(speicherhilfe::StarterSpalten[i]).left(6) + QString::number(k);
                q.bindValue(":WETTKART", art);
                q.bindValue(":WETTKNAME", name);
                q.bindValue(":NUMMER", k);
                // Binds only the personal texts. The key fields, the result fields and the photo
                // are bound by hand around it, because the same query object runs again for the
                // next row.
                speicherhilfe::StarterTexteBinden(q, s);
                q.bindValue(":STARTFOLGE", QString());
                q.bindValue(":INFO", QString());
                q.bindValue(":ERGEBNISSE", QString());
                q.bindValue(":PHOTO", speicherhilfe::FotoWert({}));
                // A failed assertion leaves only this lambda, not the calling test, so the later
                // row checks still run.
                ASSERT_TRUE(q.exec()) << art.toStdString() << k;
            }
        });
    }
};

TEST_F(SpeicherhilfeTest, KurznameVorhandenUndPosition)
{
    // Inserted out of alphabetical order: Mitte goes in first but is expected at position 2, so
    // the position must follow the name and not the insertion.
    for (const char *k : {"Mitte", "Anfang", "Zuletzt"})
        kurzname(QString::fromLatin1(k));
    struct Fall {
        const char *kurzname;
        int position;
    };
    // Mittel only extends a stored name, so a prefix match would wrongly find it. It and the empty
    // name give -1, which the first check turns into "not there".
    for (const Fall &f : {Fall{"Anfang", 1}, Fall{"Mitte", 2}, Fall{"Zuletzt", 3}, Fall{"Mittel", -1}, Fall{"", -1}}) {
        const QString k = QString::fromLatin1(f.kurzname);
        EXPECT_EQ(speicherhilfe::KurznameVorhanden(db(), QStringLiteral("TRAINING"), k, kFehler), f.position > 0) << f.kurzname;
        EXPECT_EQ(speicherhilfe::KurznamePosition(db(), QStringLiteral("TRAINING"), k, kFehler), f.position) << f.kurzname;
    }
}

TEST_F(SpeicherhilfeTest, StarterzeilenNachArtGelesenUndGeloescht)
{
    starterSchreiben(QStringLiteral("Training"), QStringLiteral("Abend"), 3);
    // Same name, other kind: a read or delete that ignored the kind would touch five rows instead
    // of three.
    starterSchreiben(QStringLiteral("Wettk"), QStringLiteral("Abend"), 2);

    QSqlQuery q = speicherhilfe::SpielerzeilenLesen(db(), QStringLiteral("Training"), QStringLiteral("Abend"), kFehler);
    // Counts the rows and is also the number expected next: the rows went in as 3, 2, 1 and must
    // come out as 1, 2, 3.
    int k = 0;
    while (q.next()) {
        ++k;
        EXPECT_EQ(speicherhilfe::Zahl(q.record(), "NUMMER"), k);
        TSpielerDef s;
        speicherhilfe::StarterTexteLesen(q.record(), s);
        // every field came back from its own column
        const auto texte = speicherhilfe::StarterTexte(s);
        for (std::size_t i = 0; i < texte.size(); ++i)
            EXPECT_EQ(*texte[i], QString::fromLatin1(speicherhilfe::StarterSpalten[i]).left(6) + QString::number(k))
                << speicherhilfe::StarterSpalten[i];
    }
    // Without this count an empty result would pass, since the loop body would never run.
    EXPECT_EQ(k, 3);

    InTransaktion(db(), [&] { speicherhilfe::SpielerzeilenLoeschen(db(), QStringLiteral("Training"), QStringLiteral("Abend"), kFehler); });
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Training'"), 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Wettk' AND WETTKNAME = 'Abend'"), 2);
}

} // namespace
