// The data list's mass commands: deleting marked rows and importing a sheet, each in one
// transaction.
#include "app/main/datenlistebefehle.h"
#include "testtabelle.h"
#include "data/settings/einstellungen.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Maps a sheet's column title to the table's field. A title not listed here, such as "undefiniert"
// below, has no field to go to.
const QList<TListenfeld> adresslayout{{"Adressnr.", "NUMMER"}, {"Kurzname", "KURZNAME"}, {"Name", "NAME"},
                                      {"Vorname", "VORNAME"},  {"Adressgruppe", "ADRESSGRUPPE"},
                                      {"Passnr.", "PASSNR"}};

} // namespace

TEST(MarkierteZeilenLoeschen, LoeschtGenauDieMarkiertenUndMeldetDiePositionen)
{
    TTestTabelle t;
    for (int i = 1; i <= 6; ++i)
        t.Zeilen << zeile(QString::number(i), QStringLiteral("Z%1").arg(i));
    QList<bool> marken{false, true, true, false, true, false};   // rows 2, 3 and 5
    QList<int> gemeldet;
    int letzterStand = -1;
    TDatenlisteSchritte s;
    s.DatensatzEntfernt = [&](int p) { gemeldet << p; };
    s.Fortschritt = [&](int erledigt, int gesamt) {
        // The total is the number of rows in the list, 6, not the 3 that are marked.
        EXPECT_EQ(gesamt, 6);
        letzterStand = erledigt;
        return true;
    };
    EXPECT_EQ(MarkierteZeilenLoeschen(t, marken, s), 3);
    // Positions count at the moment of removal, so a listener can drop the same row from its own
    // list. Z2 goes at 1; Z3 has then moved from 2 to 1; Z5, two rows fewer above it, has moved
    // from 4 to 2.
    EXPECT_EQ(gemeldet, (QList<int>{1, 1, 2}));
    EXPECT_EQ(namen(t), (QStringList{"Z1", "Z4", "Z6"}));
    // The marks shrink together with the rows, so index and row still belong together after the
    // call.
    EXPECT_EQ(marken, (QList<bool>{false, false, false}));
    EXPECT_EQ(letzterStand, 3);
    EXPECT_EQ(t.Protokoll, (QStringList{"start", "commit"}));
}

TEST(MarkierteZeilenLoeschen, OhneMarkeNichtsUndEinFehlerNimmtAllesZurueck)
{
    TTestTabelle t;
    for (int i = 1; i <= 3; ++i)
        t.Zeilen << zeile(QString::number(i), QStringLiteral("Z%1").arg(i));
    QList<bool> keine{false, false, false};
    // Without a mark the command returns before it starts a transaction, which is why the log
    // stays empty.
    EXPECT_EQ(MarkierteZeilenLoeschen(t, keine, {}), 0);
    EXPECT_TRUE(t.Protokoll.isEmpty());

    // the child window fails on the second row: the first deletion is undone, marks stay
    QList<bool> marken{true, true, false};
    TDatenlisteSchritte s;
    int n = 0;
    s.DatensatzEntfernt = [&](int) {
        if (n++ == 1)
            throw std::runtime_error("Fehler");
    };
    // The error is passed on to the caller after the rollback. The marks go in by reference and
    // must come back unchanged, so that the user can repeat the command on the same rows.
    EXPECT_THROW(MarkierteZeilenLoeschen(t, marken, s), std::runtime_error);
    EXPECT_EQ(namen(t), (QStringList{"Z1", "Z2", "Z3"}));
    EXPECT_EQ(marken, (QList<bool>{true, true, false}));
    EXPECT_EQ(t.Protokoll, (QStringList{"start", "rollback"}));
}

TEST(DatenImportieren, AdressenBrauchenDieGruppenspalte)
{
    TTestTabelle t;
    TImportAuftrag a;
    // The sheet lacks the "Adressgruppe" column. The import refuses it as a whole before a
    // transaction starts, instead of skipping row after row.
    a.Spalten = QStringList{"Name", "Vorname"};
    a.Zeilen = {{"Kurz", "Karl"}};
    a.Bis = 1;
    a.Layout = adresslayout;
    const TImportBericht b = DatenImportieren(t, a, {}, {});
    EXPECT_EQ(b.Ergebnis, TImportAusgang::KeineAdressgruppe);
    EXPECT_TRUE(t.Zeilen.isEmpty());
    EXPECT_TRUE(t.Protokoll.isEmpty());
}

TEST(DatenImportieren, UeberspringtUndFuelltNachDenRegeln)
{
    const int alteStellen = StellenAdressnr;
    // Four digits: the highest number present, 0007, leads to 0008 for the first new row.
    StellenAdressnr = 4;
    TTestTabelle t;
    // This row supplies both the number to count on from and the pass number P1 that the third
    // sheet row repeats.
    t.Zeilen << Zeile{{"NUMMER", "0007"}, {"KURZNAME", "Alt"}, {"NAME", "Alt"}, {"PASSNR", "P1"}};
    TImportAuftrag a;
    a.Spalten = QStringList{"Name", "Adressgruppe", "undefiniert", "Passnr."};
    a.Zeilen = {
        {"Meier", "1", "x", ""},      // imported, number and short name generated
        {"Ohne", "", "x", ""},        // empty group: skipped
        {"Doppelt", "2", "x", "P1"},  // pass number known: skipped
        {"Berg", "2", "x", "P9"},
        {"Ausserhalb", "1", "x", ""}, // beyond the range
    };
    // The range counts from 1 and includes its end: 1 to 4 takes in the first four rows and leaves
    // out the fifth.
    a.Von = 1;
    a.Bis = 4;
    a.Layout = adresslayout;
    // Collects the progress calls as pairs of done and total. After the opening 0, Meier reports
    // 1, the two skipped rows report nothing, and Berg reports its place in the range, 4, not the
    // count of imported rows, 2.
    QList<std::pair<int, int>> stand;
    TDatenlisteSchritte s;
    s.Fortschritt = [&](int e, int g) {
        stand << std::pair{e, g};
        return true;
    };
    const TImportBericht b = DatenImportieren(t, a, {}, s);
    StellenAdressnr = alteStellen;

    EXPECT_EQ(b.Ergebnis, TImportAusgang::Fertig);
    EXPECT_EQ(b.Eingefuegt, 2);
    EXPECT_EQ(b.Uebersprungen, 2);
    // One old row and two new ones. This is an ASSERT because the rows at index 1 and 2 are read
    // below.
    ASSERT_EQ(t.Zeilen.size(), 3);
    const Zeile &meier = t.Zeilen[1];
    EXPECT_EQ(meier.value("NUMMER").toString(), QStringLiteral("0008"));
    EXPECT_EQ(meier.value("KURZNAME").toString(), QStringLiteral("Meier|"));   // the name alone
    EXPECT_EQ(meier.value("ADRESSART").toString(), QStringLiteral("Spieler"));
    EXPECT_EQ(meier.value("ADRESSGRUPPE").toString(), QStringLiteral("1"));
    EXPECT_TRUE(meier.value("PASSNR").isNull());   // empty cell: null
    EXPECT_FALSE(meier.contains("undefiniert"));
    // Skipped rows use up no number: Berg follows Meier's 0008 directly.
    EXPECT_EQ(t.Zeilen[2].value("NUMMER").toString(), QStringLiteral("0009"));
    EXPECT_EQ(t.Zeilen[2].value("ADRESSART").toString(), QStringLiteral("Mitglied"));
    // skipped rows do not move the progress
    EXPECT_EQ(stand, (QList<std::pair<int, int>>{{0, 4}, {1, 4}, {4, 4}}));
}

TEST(DatenImportieren, ErsetzenUndAbbrechenInEinerTransaktion)
{
    struct Fall {
        const char *Name;
        bool Ja;              // answer to "vorhandene Daten löschen ?"
        int AbbruchNach;      // cancel after this many rows, -1 never
        int Fehler;           // insert that raises, -1 none
        QStringList Erwartet;
        TImportAusgang Ergebnis;
    };
    // Cancelling differs by answer. When replacing, the rollback brings the old row back, since a
    // half-filled table would be worse than the old one; when appending, the rows read so far are
    // kept. An error takes back everything.
    const QList<Fall> faelle{
        {"ersetzen", true, -1, -1, {"Neu1", "Neu2"}, TImportAusgang::Fertig},
        {"nein: anfuegen", false, -1, -1, {"Alt", "Neu1", "Neu2"}, TImportAusgang::Fertig},
        {"ersetzen abgebrochen", true, 1, -1, {"Alt"}, TImportAusgang::Abgebrochen},
        {"anfuegen abgebrochen", false, 1, -1, {"Alt", "Neu1"}, TImportAusgang::Abgebrochen},
        {"fehler", true, -1, 1, {"Alt"}, TImportAusgang::Fertig},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        TTestTabelle t;
        // A table other than the addresses needs no group column, so a sheet with the name alone
        // is accepted.
        t.Tabellenname = QStringLiteral("SPIELPLAN");
        t.Zeilen << zeile(QStringLiteral("1"), QStringLiteral("Alt"));
        t.FehlerBeiEinfuegen = f.Fehler;
        TImportAuftrag a;
        a.Spalten = QStringList{"Name"};
        a.Zeilen = {{"Neu1"}, {"Neu2"}};
        a.Bis = 2;
        // Without the add option the import asks whether to delete the existing rows; the callback
        // passed below gives the answer, and no means appending.
        a.Hinzufuegen = false;
        a.Layout = {{"Name", "NAME"}};
        QList<int> entfernt;
        TDatenlisteSchritte s;
        s.DatensatzEntfernt = [&](int p) { entfernt << p; };
        // Returning false cancels. With AbbruchNach 1 the call with 0 goes on and the call with 1
        // stops, so Neu1 is in and Neu2 is not.
        s.Fortschritt = [&](int e, int) { return f.AbbruchNach < 0 || e < f.AbbruchNach; };
        if (f.Fehler >= 0) {
            // The call throws here, so the outcome named in the "fehler" case is not compared.
            EXPECT_THROW(DatenImportieren(t, a, [&] { return f.Ja; }, s), std::runtime_error);
        } else {
            EXPECT_EQ(DatenImportieren(t, a, [&] { return f.Ja; }, s).Ergebnis, f.Ergebnis);
        }
        EXPECT_EQ(namen(t), f.Erwartet);
        // The old row is reported at position 0 whenever the answer is yes, also in the cases
        // where the rollback brings it back later.
        EXPECT_EQ(entfernt, f.Ja ? QList<int>{0} : QList<int>{});
    }
}

TEST(Datenliste, SchluesselDerListen)
{
    EXPECT_EQ(SpaltenPrefix(QStringLiteral("Adressen")), QStringLiteral("AdresseSp"));
    EXPECT_EQ(SpaltenPrefix(QStringLiteral("Spielplan")), QStringLiteral("SpielplanSp"));
    EXPECT_EQ(ListenhoeheSchluessel(QStringLiteral("Wettkampfdaten")), QStringLiteral("SplitterWettk"));
    // An unknown list name gives an empty prefix rather than a made-up key.
    EXPECT_TRUE(SpaltenPrefix(QStringLiteral("Sonstiges")).isEmpty());
}
