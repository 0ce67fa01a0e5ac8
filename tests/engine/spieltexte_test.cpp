/*
 * Checks the text helpers for scores, names and dates, the clearing and copying of starter and
 * team records, the rebuilding of a set from stored throws, and the takeover of throw presets into
 * a slot. The text tests are plain calls with expected strings, while the record tests mostly work
 * on a slot built by LeererSlot. Stored rows come from a TAufzeichnendePorts object, which must
 * exist and be filled before the function under test runs. Refused presets are checked by the
 * messages that ScriptedDialogs collects.
 */
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/spieltexte.h"
#include "engine/scoring/wurf.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "slot_hilfe.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

TEST(Spieltexte, PunkteUndZehntel)
{
    struct Fall { double wert; const char *punkte; const char *zehntel; };
    // Further decimals are cut, not rounded: 9.99 gives 9.9 and 0.05 gives 0.0. The two functions
    // part at 0.5, where ZehntelText drops the leading zero, yet 0.05 and 0 keep it and show 0.0.
    const Fall faelle[] = {{0.05, "0.0", "0.0"}, {9.99, "9.9", "9.9"}, {10, "10.0", "10.0"},
                           {0.5, "0.5", ".5"},  {12.5, "12.5", "12.5"}, {0, "0.0", "0.0"}};
    for (const Fall &f : faelle) {
        EXPECT_EQ(PunkteText(f.wert), QString::fromLatin1(f.punkte)) << f.wert;
        EXPECT_EQ(ZehntelText(f.wert), QString::fromLatin1(f.zehntel)) << f.wert;
    }
    EXPECT_EQ(PunkteTextKomma(2), QStringLiteral("2,0"));
    bool ok = false;
    EXPECT_FLOAT_EQ(PunkteLesen(QStringLiteral("10,5"), &ok), 10.5f);
    EXPECT_TRUE(ok);
    // ok is still true from the call before, so this also proves that a failed read sets it back.
    PunkteLesen(QStringLiteral("abc"), &ok);
    EXPECT_FALSE(ok);
}

TEST(Spieltexte, VerwarnungenNamenUndDaten)
{
    // Warnings stop at two in both directions: 3 is written as VV, and three marks are counted as
    // 2.
    EXPECT_EQ(VerwarnungText(3), QStringLiteral("VV"));
    EXPECT_EQ(VerwarnungText(0), QString());
    EXPECT_EQ(VerwarnungenZaehlen(QStringLiteral(" V")), 1);
    EXPECT_EQ(VerwarnungenZaehlen(QStringLiteral("VVV")), 2);

    EXPECT_EQ(DateiendungEntfernen(QStringLiteral("Spiel 1.wkf")), QStringLiteral("Spiel 1"));
    // A dot in a folder name does not start an extension, whichever slash follows it. A name made
    // of nothing but an extension stays whole as well.
    EXPECT_EQ(DateiendungEntfernen(QStringLiteral("daten.alt\\Spiel")), QStringLiteral("daten.alt\\Spiel"));
    EXPECT_EQ(DateiendungEntfernen(QStringLiteral("daten.alt/Spiel")), QStringLiteral("daten.alt/Spiel"));
    EXPECT_EQ(DateiendungEntfernen(QStringLiteral(".wkf")), QStringLiteral(".wkf"));
    EXPECT_EQ(DateiendungEntfernen(QString()), QString());
    EXPECT_EQ(DatumSortierbar(QDate(2026, 3, 7)), QStringLiteral("2026-03-07"));

    bool ok = false;
    EXPECT_EQ(ZahlAmTextanfang(QStringLiteral("5 Wurf"), &ok), 5);
    // Reading ends after two digits, so 120 gives 12 and still counts as a number.
    EXPECT_EQ(ZahlAmTextanfang(QStringLiteral("120 Wurf"), &ok), 12);
    ZahlAmTextanfang(QStringLiteral("Wurf"), &ok);
    EXPECT_FALSE(ok);

    // Kind 0 keeps the blank after the first name even if the last name is empty. Kind 2 turns the
    // names round and leaves out the comma when there is no first name.
    EXPECT_EQ(SpielernameText(0, QStringLiteral("Anna"), QString()), QStringLiteral("Anna "));
    EXPECT_EQ(SpielernameText(1, QStringLiteral("Anna"), QStringLiteral("Berg")), QStringLiteral("Anna, Berg"));
    EXPECT_EQ(SpielernameText(2, QStringLiteral("Anna"), QStringLiteral("Berg")), QStringLiteral("Berg, Anna"));
    EXPECT_EQ(SpielernameText(2, QString(), QStringLiteral("Berg")), QStringLiteral("Berg"));
    // The 40 characters are cut to the limit of 30.
    EXPECT_EQ(SpielernameText(0, QString(40, QLatin1Char('x')), QString()).size(), 30);
}

TEST(Datensaetze, LoeschenBehaeltDieVereinsangaben)
{
    auto w = LeererSlot();
    TSpielerDef &s = w->Spieler[1];
    s.Name = QStringLiteral("Berg");
    s.Land = QStringLiteral("D");
    s.Verein = QStringLiteral("KSC");
    s.Ersatz = 4;
    s.Ergebnis2.Satz[3].Bahn = 5;
    s.Ergebnis2.Satz[3].Wuerfe.Wurfbild[7] = 0x4001;
    s.Foto = QByteArray("jpeg");
    // Clears the person and the results down to lane and throw picture, but keeps Land and Verein.
    // Wertung reads 1 afterwards, not 0.
    SpielerLoeschen(s);
    EXPECT_TRUE(s.Name.isEmpty());
    EXPECT_EQ(s.Land, QStringLiteral("D"));
    EXPECT_EQ(s.Verein, QStringLiteral("KSC"));
    EXPECT_EQ(s.Ersatz, 0);
    EXPECT_EQ(s.Wertung, 1);
    EXPECT_EQ(s.Ergebnis2.Satz[3].Bahn, 0);
    EXPECT_EQ(s.Ergebnis2.Satz[3].Wuerfe.Wurfbild[7], 0);
    EXPECT_TRUE(s.Foto.isEmpty());

    s.Ergebnis1.Satz[2].Bahn = 3;
    s.Ergebnis1.Satz[2].Total = 80;
    s.Startfolgetext.setText(QStringLiteral("V"));
    // Milder than SpielerLoeschen, which also emptied the lane: here the scores and the text of
    // the starting order go.
    SpielerErgebnisLoeschen(s);
    EXPECT_EQ(s.Ergebnis1.Satz[2].Bahn, 3);   // the lane stays
    EXPECT_EQ(s.Ergebnis1.Satz[2].Total, 0);
    EXPECT_TRUE(s.Startfolgetext.text().isEmpty());

    TSpielerDef &z = w->Spieler[2];
    s.Vorname = QStringLiteral("Anna");
    s.Kurzname = QStringLiteral("AB");
    s.Ergebnis1.Satz[1].SaP = 1;
    s.Ergebnis1.Satz[1].Wuerfe.Wurfbild[1] = 0x4003;
    // The copy takes names and set points but leaves Kurzname empty in the target.
    SpielerKopieren(z, s);
    EXPECT_EQ(z.Vorname, QStringLiteral("Anna"));
    EXPECT_TRUE(z.Kurzname.isEmpty());
    EXPECT_FLOAT_EQ(z.Ergebnis1.Satz[1].SaP, 1.0f);
    EXPECT_EQ(z.Ergebnis1.Satz[1].Wuerfe.Wurfbild[1], 0);   // throw positions are not copied

    TMannschaftDef &m = w->Mannschaften[1];
    m.Text0 = QStringLiteral("K1");
    m.Name = QStringLiteral("KSC");
    // Text0 outlives the clearing. The text fields are not blank afterwards but hold zeros in
    // their own widths, four digits for Wert4Text and one for FehlerText.
    MannschaftLoeschen(m);
    EXPECT_EQ(m.Text0, QStringLiteral("K1"));
    EXPECT_TRUE(m.Name.isEmpty());
    EXPECT_EQ(m.Wert4Text.text(), QStringLiteral("0000"));
    EXPECT_EQ(m.FehlerText.text(), QStringLiteral("0"));
    EXPECT_EQ(m.Texte.size(), 4);
    EXPECT_EQ(m.SchiedsrichterOk, 1);
}

TEST(Datensaetze, KennungDerSlots)
{
    ZustandZuruecksetzen();
    PcEinheit = 2;
    // PcEinheit fills the upper four bits and the slot number the lower four: 2 * 16 + 3 = 0x23. A
    // record outside the slot table gives 0, just as null does.
    EXPECT_EQ(WettkampfKennung(&WettkDaten(3)), 0x23);
    auto fremd = LeererSlot();
    EXPECT_EQ(WettkampfKennung(fremd.get()), 0);
    EXPECT_EQ(WettkampfKennung(nullptr), 0);
}

TEST(Wurfliste, WiederherstellenZaehltDieWuerfe)
{
    TAufzeichnendePorts ports;
    auto w = LeererSlot();
    w->Art = TWettkArt::Mannschaftsspiel;
    // The first two throws go into Volle, the later ones into Abr.
    w->Wurf1 = 2;
    w->Mannschaftsliste[1] = 1;
    w->Mannschaftsliste[2] = 2;
    w->Mannschaften[1].Mitglieder[1] = 1;
    TSpielerDef &s = w->Spieler[1];
    s.Wertung = 1;
    // Picks the set that is rebuilt, which is why the results are read from Satz[2] below.
    s.AktSatzNr = 2;
    // Each row holds throw number, picture and status. Rows 1 and 2 count their set bits, 3 and 9;
    // row 3 counts as 5, its low digits taken as a number, as its set bits there would give 2.
    // That makes 12 + 5 = 17.
    ports.wurfliste.zeilen[3] = {{1, 0x0007, 0}, {2, 0x4000 | 0x01FF, 4}, {3, 0x2005, 0}, {4, 0x0000, 0x40},
                                 {0, 0x0001, 0}, {101, 0x0001, 0}};
    WurflisteWiederherstellen(*w, 3, s);
    const TSatzDef &t = s.Ergebnis1.Satz[2];
    EXPECT_EQ(t.Wuerfe.Wurfbild[1], 0x4007);
    EXPECT_EQ(t.Wuerfe.Wurfbild[2], 0x41FF);   // already flagged: unchanged
    EXPECT_EQ(t.Wuerfe.Wurfstatus[2], 4);
    EXPECT_EQ(t.Wurf, 4);                      // rows outside 1-100 are skipped
    EXPECT_EQ(t.Volle, 3 + 9);
    EXPECT_EQ(t.Abr, 5);
    EXPECT_EQ(t.Fehler, 1);
    EXPECT_EQ(t.Total, 17);
    EXPECT_EQ(t.TotalText.text(), QStringLiteral("  17"));
    EXPECT_EQ(s.Ergebnis1.Total, 17);
    EXPECT_EQ(s.Ergebnis1.VolleText.text(), QStringLiteral(" 12"));
    EXPECT_EQ(w->Mannschaften[1].Total, 17);   // team sums of a team game follow

    // Without a stored list the set keeps what it had, so the count is still 4 and not reset.
    ports.wurfliste.vorhanden = false;
    WurflisteWiederherstellen(*w, 3, s);
    EXPECT_EQ(t.Wurf, 4);
}

TEST(Wurfvorwahl, UebernahmeNachName)
{
    TAufzeichnendePorts ports;
    auto w = LeererSlot();
    TWurfvorwahlZeile z;
    z.Bezeichnung = QStringLiteral("Frei");
    z.Saetze = QStringLiteral("5");
    z.Bahnwahl = QStringLiteral("Bahn 1 und 2");
    z.Startfolge[0] = QStringLiteral("1,11,2,0");
    ports.wurfvorwahlen.zeilen.push_back(z);
    // z is reused, so Classic shares the lane choice and starting order of Frei and differs in
    // name and Saetze.
    z.Bezeichnung = QStringLiteral("Classic");
    z.Saetze = QStringLiteral("3");
    ports.wurfvorwahlen.zeilen.push_back(z);

    EXPECT_TRUE(WurfvorwahlLaden(*w, QStringLiteral("Frei")));
    EXPECT_EQ(w->Saetze, 5);
    // Saetze is a kind, not a number of sets: kinds 5 and 3 both lead to four sets per change.
    EXPECT_EQ(w->SaetzeProWechsel, 4);
    EXPECT_TRUE(w->Bahnen.isEmpty());
    // Unlike WurfvorwahlLaden, which left Bahnen empty above, this one also takes over the lane
    // choice.
    WurfvorwahlBahnwahlLaden(*w, QStringLiteral("Classic"));
    EXPECT_EQ(w->Saetze, 3);
    EXPECT_EQ(w->SaetzeProWechsel, 4);
    EXPECT_EQ(w->Bahnen, QStringLiteral("Bahn 1 und 2"));
    // Names are compared with upper and lower case, so classic does not find Classic.
    EXPECT_FALSE(WurfvorwahlLaden(*w, QStringLiteral("classic")));
    EXPECT_FALSE(WurfvorwahlVorhanden(QString()));
    EXPECT_TRUE(WurfvorwahlVorhanden(QStringLiteral("Frei")));
    EXPECT_EQ(BahnwahlLesen(QStringLiteral("Frei")), QStringLiteral("Bahn 1 und 2"));
    // The names come out in alphabetical order, though Frei was stored first.
    EXPECT_EQ(WurfvorwahlNamen(), (QStringList{QStringLiteral("Classic"), QStringLiteral("Frei")}));

    // A marker value: it shows whether the fourth number, 0, is written.
    w->Startfolgen[1][4] = 9;
    // Half 1 reads the text at index 0 and fills Startfolgen[1], whose places count from 1.
    EXPECT_TRUE(SpielerfolgeLesen(*w, QStringLiteral("Frei"), 1));
    EXPECT_EQ(w->Startfolgen[1][1], 1);
    EXPECT_EQ(w->Startfolgen[1][2], 11);
    EXPECT_EQ(w->Startfolgen[1][3], 2);
    EXPECT_EQ(w->Startfolgen[1][4], 9);   // no final separator: the last number is not read

    EXPECT_TRUE(BahnlisteSpeichern(QStringLiteral("Frei"), {QStringLiteral("Bahn 1 bis 4")}));
    // The old entry must be gone after loading, which proves that the list is replaced and not
    // extended.
    QStringList liste{QStringLiteral("alt")};
    BahnlisteLaden(QStringLiteral("Frei"), liste);
    EXPECT_EQ(liste, QStringList{QStringLiteral("Bahn 1 bis 4")});

    ports.wurfvorwahlen.tabellenVorhanden = false;
    EXPECT_FALSE(WurfvorwahlLaden(*w, QStringLiteral("Frei")));
    EXPECT_TRUE(BahnwahlLesen(QStringLiteral("Frei")).isEmpty());
}

// A stored preset with a value outside its range (imported, say) is not taken over: its throw
// time of 32767 minutes would become a throw time in tenths beyond what the lanes can count.
TEST(Wurfvorwahl, WertAusserhalbDesBereichsWirdNichtUebernommen)
{
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    auto w = LeererSlot();
    // A value unlike any in the presets, so that a partial takeover would show.
    w->Wurfzeit = 12;
    TWurfvorwahlZeile z;
    z.Bezeichnung = QStringLiteral("Lang");
    z.Wurf1 = z.Wurf2 = 25;
    z.Wurfzeit = 32767;
    z.Saetze = QStringLiteral("2");
    ports.wurfvorwahlen.zeilen.push_back(z);
    z.Bezeichnung = QStringLiteral("Satzart");
    // Back within the range, so that Saetze is the value the second message has to name.
    z.Wurfzeit = 20;
    // The largest 32-bit int still converts to a number, so the range check has to refuse it and
    // not the conversion.
    z.Saetze = QStringLiteral("2147483647");
    ports.wurfvorwahlen.zeilen.push_back(z);

    EXPECT_FALSE(WurfvorwahlLaden(*w, QStringLiteral("Lang")));
    EXPECT_EQ(w->Wurfzeit, 12);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Wurfvorwahl kann nicht übernommen werden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Die Wurfvorwahl \"Lang\" enthält keinen gültigen Wert: WURFZEIT = 32767"));
    WurfvorwahlBahnwahlLaden(*w, QStringLiteral("Satzart"));
    // The preset holds 25 here. The 0 shows that a bad value further on keeps the valid fields out
    // as well.
    EXPECT_EQ(w->Wurf1, 0);
    EXPECT_EQ(dialoge.letzte().zeile2,
              QStringLiteral("Die Wurfvorwahl \"Satzart\" enthält keinen gültigen Wert: SAETZE = 2147483647"));
}

TEST(Wurfvorwahl, Listentexte)
{
    EXPECT_EQ(SatzartText(2), QStringLiteral("2 Sätze"));
    // Numbers outside the list give an empty text, above it here and below it for WurfwahlText.
    EXPECT_TRUE(SatzartText(6).isEmpty());
    EXPECT_EQ(WurfwahlText(7), QStringLiteral("Abr. Kranz linke Gasse"));
    EXPECT_TRUE(WurfwahlText(-1).isEmpty());
}

} // namespace
