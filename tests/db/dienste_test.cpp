// Record services of the data module.
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>

namespace {

// Adds one helper to the shared database fixture. The tests fill tables through it or through the
// datasets, call a service of db(), and then check either the return value or the rows left in the
// club database.
class DiensteTest : public DatenbankTest {
protected:
    // Stores one row in ADRESSEN. A null kurzname or passnr leaves its column unset, while an
    // empty but non-null text would be written as a value.
    void adresse(const QString &nummer, const QString &kurzname = QString(), const QString &passnr = QString())
    {
        TDatenmenge &a = db().DataSetAdresse();
        a.Oeffnen();
        a.Anfuegen();
        a.FeldSetzen(QStringLiteral("NUMMER"), nummer);
        if (!kurzname.isNull())
            a.FeldSetzen(QStringLiteral("KURZNAME"), kurzname);
        if (!passnr.isNull())
            a.FeldSetzen(QStringLiteral("PASSNR"), passnr);
        a.Speichern();
        // The dataset object is shared, so it is closed again here; later checks on its open state
        // rely on that.
        a.Schliessen();
    }
};

// The next number is the highest stored number plus one, padded with zeros to Stellen digits.
// Entries that are not plain numbers are passed over.
TEST_F(DiensteTest, NaechsteNummerCountsByValue)
{
    struct Fall {
        QStringList Nummern;
        int Stellen;
        const char *Ergebnis;
    };
    // For "99" and "100" a comparison as text would rank "99" highest; by value 100 + 1 gives
    // "0101". "x7" does not count, so 12 + 1 gives "13". Stellen is a minimum width: 9999 + 1 with
    // three digits gives "10000", uncut.
    const QList<Fall> faelle = {
        {{}, 4, "0001"},
        {{"0041"}, 4, "0042"},
        {{"Meier"}, 4, "0001"},
        {{"0099", "0100"}, 4, "0101"},
        {{"99", "100"}, 4, "0101"},
        {{"5", "x7", "12"}, 2, "13"},
        {{"9999"}, 3, "10000"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Ergebnis);
        // Rows of the previous case would raise the maximum: with "0041" still stored, the "Meier"
        // case would give "0042" instead of "0001".
        dbs().Sql(TDbArt::Club, QStringLiteral("DELETE FROM ADRESSEN"));
        for (const QString &n : f.Nummern)
            adresse(n);
        EXPECT_EQ(db().NaechsteNummer(QStringLiteral("ADRESSEN"), f.Stellen), QString::fromLatin1(f.Ergebnis));
    }
    // A global table is read in the global database.
    EXPECT_EQ(db().NaechsteNummer(QStringLiteral("BAHNBELEGUNG"), 3), QStringLiteral("001"));
    // Pasted into a SELECT, this text would match no row and lead to "0001"; the exception shows
    // that the argument must be a plain table name.
    EXPECT_THROW(db().NaechsteNummer(QStringLiteral("ADRESSEN WHERE 1=0"), 4), TDatenbankFehler);
    // Comes last because everything above needs the connection. Without one the service throws,
    // since a silent "0001" could repeat a number already in use.
    db().DBClubdaten.Trennen();
    EXPECT_THROW(db().NaechsteNummer(QStringLiteral("ADRESSEN"), 4), TDatenbankFehler);
}

TEST_F(DiensteTest, KurznameBildenAppendsARunningNumberWithin30Characters)
{
    adresse(QStringLiteral("1"), QStringLiteral("A B"));
    adresse(QStringLiteral("2"), QStringLiteral("A B1"));
    // The third argument goes in front of the second, giving "A B". That and "A B1" are taken, so
    // the counter moves on to 2. With one part missing no space is added.
    EXPECT_EQ(db().KurznameBilden(QStringLiteral("ADRESSEN"), QStringLiteral("B"), QStringLiteral("A")), QStringLiteral("A B2"));
    EXPECT_EQ(db().KurznameBilden(QStringLiteral("ADRESSEN"), QStringLiteral("Anna"), QString()), QStringLiteral("Anna"));
    EXPECT_EQ(db().KurznameBilden(QStringLiteral("ADRESSEN"), QString(), QString()), QString());
    const QString lang = QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcd");   // 30 characters
    adresse(QStringLiteral("3"), lang);
    // The 33 characters are first cut to 30, which equals the stored row. The suffix must fit into
    // the same 30, so the last letter gives way: 29 characters plus "1".
    EXPECT_EQ(db().KurznameBilden(QStringLiteral("ADRESSEN"), QString(), lang + QStringLiteral("efg")),
              lang.left(29) + QStringLiteral("1"));
    // Case counts: a short name differing only in case is free.
    EXPECT_EQ(db().KurznameBilden(QStringLiteral("ADRESSEN"), QStringLiteral("b"), QStringLiteral("a")), QStringLiteral("a b"));
}

TEST_F(DiensteTest, NummerKurznamePruefenAndPassnummer)
{
    adresse(QStringLiteral("0007"), QStringLiteral("Huber Max"), QStringLiteral("P-1"));
    TDatenmenge &a = db().DataSetAdresse();
    // Results: 1 for a stored number, 2 for a stored short name, 3 for both, 0 for no match. The
    // short name counts alone only when no number is given: "0008" with the taken "Huber Max"
    // still gives 0.
    EXPECT_EQ(db().NummerKurznamePruefen(a, QStringLiteral("0007"), QStringLiteral("Anders")), 1);
    EXPECT_EQ(db().NummerKurznamePruefen(a, QStringLiteral("0007"), QStringLiteral("Huber Max")), 3);
    EXPECT_EQ(db().NummerKurznamePruefen(a, QString(), QStringLiteral("Huber Max")), 2);
    EXPECT_EQ(db().NummerKurznamePruefen(a, QStringLiteral("0008"), QStringLiteral("Huber Max")), 0);
    EXPECT_EQ(db().NummerKurznamePruefen(a, QString(), QStringLiteral("huber max")), 0);
    EXPECT_FALSE(a.Offen());

    EXPECT_TRUE(db().PassnummerVorhanden(QStringLiteral("P-1")));
    // The whole value must match, so the prefix "P-" is not found, and a null number never counts
    // as present.
    EXPECT_FALSE(db().PassnummerVorhanden(QStringLiteral("P-")));
    EXPECT_FALSE(db().PassnummerVorhanden(QString()));

    EXPECT_EQ(db().DatensatzSuchen(db().TableAdresse(), QStringLiteral("KURZNAME"), QStringLiteral("Huber Max")), 1);
    // The search also leaves the table on the row it found, so its fields can be read straight
    // afterwards.
    EXPECT_EQ(db().TableAdresse().FeldText(QStringLiteral("NUMMER")), QStringLiteral("0007"));
    EXPECT_EQ(db().DatensatzSuchen(db().TableAdresse(), QStringLiteral("KURZNAME"), QStringLiteral("Huber")), -1);

    // With the table dropped, both lookups answer "not found" instead of throwing.
    db().TableAdresse().Entfernen();
    EXPECT_FALSE(db().PassnummerVorhanden(QStringLiteral("P-1")));
    EXPECT_EQ(db().DatensatzSuchen(db().TableAdresse(), QStringLiteral("KURZNAME"), QStringLiteral("Huber Max")), -1);
}

TEST_F(DiensteTest, ThrowLogKeepsOneRowPerLaneAndThrow)
{
    db().WurflisteSpeichern(1, 1, 0x4003, 0x11);
    // WURFBILD is a smallint column, yet 0xC1FF is 49663 and exceeds 32767. As signed 16 bits it
    // is 49663 - 65536 = -15873, so reading has to turn it back into the unsigned pattern.
    db().WurflisteSpeichern(1, 1, 0xC1FF, 0x22);   // the same throw again: later values win
    // Throw 3 is saved before throw 2, so the checks below prove that the list comes back ordered
    // by throw number, not by insertion.
    db().WurflisteSpeichern(1, 3, 0x2005, 0);
    db().WurflisteSpeichern(1, 2, 0x0000, 1);
    db().WurflisteSpeichern(2, 1, 0x0001, 0);

    const QList<TWurflisteEintrag> bahn1 = db().WurflisteLesen(1);
    ASSERT_EQ(bahn1.size(), 3);
    EXPECT_EQ(bahn1[0].WurfNr, 1);
    EXPECT_EQ(bahn1[0].WurfBild, 0xC1FF);
    EXPECT_EQ(bahn1[0].WurfStatus, 0x22);
    EXPECT_EQ(bahn1[1].WurfNr, 2);
    EXPECT_EQ(bahn1[2].WurfBild, 0x2005);

    db().WurflisteEintragLoeschen(1, 2);
    EXPECT_EQ(db().WurflisteLesen(1).size(), 2);
    db().WurflisteBahnLoeschen(1);
    EXPECT_TRUE(db().WurflisteLesen(1).isEmpty());
    EXPECT_EQ(db().WurflisteLesen(2).size(), 1);
    db().WurflisteLeeren();
    EXPECT_TRUE(db().WurflisteLesen(2).isEmpty());

    // Without the table every throw-log service does nothing.
    ASSERT_TRUE(db().TableWurfliste().Entfernen());
    EXPECT_NO_THROW(db().WurflisteSpeichern(1, 1, 1, 1));
    EXPECT_NO_THROW(db().WurflisteBahnLoeschen(1));
    EXPECT_TRUE(db().WurflisteLesen(1).isEmpty());
}

TEST_F(DiensteTest, TempSpielLoeschenRemovesHeaderPlayersAndInfoBlockOfThatGameOnly)
{
    const QString name = QStringLiteral("Derby_Temp");
    // Both headers get the same name on purpose: only WETTKART then tells the rows of the two
    // kinds apart in SPIELER and INFOBLOCK.
    for (const char *stamm : {"TSpiel", "TWettk"}) {
        TDatenmenge &h = db().DataSet(QString::fromLatin1(stamm));
        h.Oeffnen();
        h.Anfuegen();
        h.FeldSetzen(QStringLiteral("KURZNAME"), name);
        h.Speichern();
        h.Schliessen();
    }
    TDatenmenge &s = db().DataSetSpieler();
    TDatenmenge &i = db().DataSetInfoblock();
    s.Oeffnen();
    i.Oeffnen();
    for (const char *art : {"Spiel", "Wettk"})
        for (int n = 1; n <= 2; ++n) {
            s.Anfuegen();
            s.FeldSetzen(QStringLiteral("WETTKART"), QString::fromLatin1(art));
            s.FeldSetzen(QStringLiteral("WETTKNAME"), name);
            s.FeldSetzen(QStringLiteral("NUMMER"), n);
            s.Speichern();
            i.Anfuegen();
            i.FeldSetzen(QStringLiteral("WETTKART"), QString::fromLatin1(art));
            i.FeldSetzen(QStringLiteral("WETTKNAME"), name);
            i.FeldSetzen(QStringLiteral("ZEILE"), n);
            i.Speichern();
        }
    s.Schliessen();
    i.Schliessen();

    db().TempSpielLoeschen(name);
    // Counts with a query of its own, independent of the datasets. A failed query gives -1, so it
    // cannot pass for an empty table.
    auto anzahl = [&](const char *sql) {
        QSqlQuery q(db().DBClubdaten.Db());
        q.exec(QString::fromLatin1(sql));
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM TEMPSPIEL"), 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM TEMPWETTK"), 1);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Spiel'"), 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Wettk'"), 2);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKART = 'Spiel'"), 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKART = 'Wettk'"), 2);

    db().TempWettkLoeschen(name);
    // No WETTKART condition here: together the two deletions must leave nothing behind.
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM SPIELER"), 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM TEMPWETTK"), 0);
}

} // namespace
