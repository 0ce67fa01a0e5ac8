/*
 * Checks which names TLLDrucken defines for a form kind and what they contain, both with design
 * samples (first argument true) and with real data (false). A test sets Formularart and connects
 * the source the kind reads, such as a competition, a player, a team, window data or an address
 * callback. It then calls VariablenDefinieren and reads Namen() for the order and Variablen() for
 * type and content. Spiel supplies the team game shared by the competition kinds. Tests that
 * change AktivesFenster, AktiveSeite, Bildordner or AktClub keep copies and put them back at the
 * end.
 */
#include "support/competitions/datenliste_ersatz.h"
#include <QSqlField>
#include <QSqlRecord>
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "platform/report/berichtdruck.h"
#include "printing/lldrucken.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Keeps the order of Namen(), on which the checks for first, last and neighbouring names rest.
QStringList namen(const TLLDrucken &ll)
{
    QStringList n;
    for (const auto &[name, muster] : ll.Namen())
        n << name;
    return n;
}

// An undefined name also reads as an empty string, so a check for empty content does not prove
// that the name exists. Where that matters, the tests ask contains() as well.
QString wert(const TLLDrucken &ll, const QString &name) { return ll.Variablen().value(name).Inhalt; }

// A team game slot: home team 1, guest team 2, players 1-10 and 11-20.
struct Spiel {
    // speicher must be declared before w, which is bound to its object. ll comes last and is
    // therefore destroyed before the game it points to.
    std::unique_ptr<TWettkDef> speicher = std::make_unique<TWettkDef>();
    TWettkDef &w = *speicher;
    TLLDrucken ll;
    Spiel()
    {
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Mannschaften[1].Name = QStringLiteral("KV Heim");
        w.Mannschaften[2].Name = QStringLiteral("KV Gast");
        w.SpielerJeMannschaft = 6;
        // Mitglieder stays unset. The Spielbericht tests expect home position p in Spieler[p] and
        // guest position p in Spieler[10 + p], so GastSpieler3 is "Name13".
        for (int n = 1; n <= 20; ++n) {
            w.Spieler[n].Name = QStringLiteral("Name%1").arg(n);
            w.Spieler[n].Vorname = QStringLiteral("Vorname%1").arg(n);
            // Both texts are one character longer than the "000" and "0000" expected for an empty
            // position, so the two cannot be mixed up.
            w.Spieler[n].Ergebnis1.VolleText.setText(QStringLiteral("0450"));
            w.Spieler[n].Ergebnis1.TotalText.setText(QStringLiteral("00700"));
        }
        ll.Wettk = &w;
        ll.Formularart = QStringLiteral("Spielbericht");
    }
    // The design pass runs first on the same object, so a sample left standing by the print pass
    // would show in the values checked afterwards.
    void drucken()
    {
        int prozent = 0;
        ll.VariablenDefinieren(true, prozent);
        ll.VariablenDefinieren(false, prozent);
    }
};

} // namespace

TEST(Berichtvokabeln, SpielberichtEntwurfUndDruckTragenDieselben971Namen)
{
    Spiel s;
    int prozent = 0;
    s.ll.VariablenDefinieren(true, prozent);
    const QStringList entwurf = namen(s.ll);
    QStringList ohneClub;
    // The names of the club are counted apart: 971 of the kind itself and 15 of the club make 986.
    for (const QString &n : entwurf)
        if (!n.startsWith(QLatin1String("Club.")))
            ohneClub << n;
    EXPECT_EQ(ohneClub.size(), 971);
    EXPECT_EQ(entwurf.size(), 971 + 15);
    EXPECT_TRUE(entwurf.contains(QStringLiteral("Wettkampf.Infofeld14")));
    EXPECT_FALSE(entwurf.contains(QStringLiteral("Wettkampf.Infofeld15")));
    EXPECT_EQ(ohneClub.first(), QStringLiteral("Wettkampf.Ort"));
    EXPECT_EQ(ohneClub.last(), QStringLiteral("GastSpieler10.Stammspieler"));
    // home and guest of one name follow each other
    EXPECT_EQ(entwurf.indexOf(QStringLiteral("GastSpieler1.Name")), entwurf.indexOf(QStringLiteral("HeimSpieler1.Name")) + 1);
    // The sample has a space ("Name 3") and the data has none ("Name3"), which tells the two
    // passes apart.
    EXPECT_EQ(wert(s.ll, QStringLiteral("HeimSpieler3.Name")), QStringLiteral("Name 3"));

    // Without forgetting the names first, the order found below could still be that of the design
    // pass.
    s.ll.VariablenVergessen();
    s.ll.VariablenDefinieren(false, prozent);
    // mid(15) drops the club names, which therefore have to stand in front of the others.
    EXPECT_EQ(namen(s.ll).mid(15), ohneClub);   // the print defines what the designer offers, in order
    EXPECT_EQ(wert(s.ll, QStringLiteral("HeimSpieler3.Name")), QStringLiteral("Name3"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("GastSpieler3.Name")), QStringLiteral("Name13"));
    // The content is the text "0450", yet the variable has to be declared as a number.
    EXPECT_EQ(s.ll.Variablen().value(QStringLiteral("HeimSpieler3.Volle")).Typ, TypZahl);
    EXPECT_EQ(s.ll.Variablen().value(QStringLiteral("Wettkampf.BahnenOk")).Typ, TypBool);
}

TEST(Berichtvokabeln, ArtenOhneClubnamenUndUnbekannteArt)
{
    TLLDrucken ll;
    int prozent = 0;
    ll.Formularart = QStringLiteral("Club");
    ll.VariablenDefinieren(true, prozent);
    // On an empty list the loop below would pass without checking anything.
    EXPECT_FALSE(namen(ll).isEmpty());
    for (const QString &n : namen(ll))
        EXPECT_FALSE(n.startsWith(QLatin1String("Club."))) << n.toStdString();
    // A kind that is not known defines no names, and those of the kind "Club" defined just before
    // must not remain either.
    ll.Formularart = QStringLiteral("Spielbricht");
    ll.VariablenDefinieren(true, prozent);
    EXPECT_TRUE(namen(ll).isEmpty());
}

TEST(Berichtvokabeln, PositionenUeberDerMannschaftsstaerkeSindLeer)
{
    Spiel s;
    // With a strength of 4, positions 5 and 6 are blanked while 4 keeps its player. Position 7
    // lies past the six regular places and keeps its player too, hence "Name17" for the guests.
    s.w.SpielerJeMannschaft = 4;
    s.drucken();
    for (const char *p : {"HeimSpieler5", "HeimSpieler6", "GastSpieler5", "GastSpieler6"}) {
        const QString y = QString::fromLatin1(p);
        EXPECT_EQ(wert(s.ll, y + ".Name"), QString()) << p;
        // Blank results are zeros of fixed width, three digits for Volle and four for Total, not
        // empty strings.
        EXPECT_EQ(wert(s.ll, y + ".Volle"), QStringLiteral("000")) << p;
        EXPECT_EQ(wert(s.ll, y + ".Total"), QStringLiteral("0000")) << p;
    }
    EXPECT_EQ(wert(s.ll, QStringLiteral("HeimSpieler4.Volle")), QStringLiteral("0450"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("GastSpieler7.Name")), QStringLiteral("Name17"));
}

TEST(Berichtvokabeln, ErsatzspielerUndAbWelchemWurf)
{
    Spiel s;
    s.drucken();
    // no substitutes: the number 0 and empty details
    EXPECT_EQ(wert(s.ll, QStringLiteral("Heimmannschaft.Ersatz1.Spieler")), QStringLiteral("0"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Heimmannschaft.Ersatz1.Name")), QString());
    EXPECT_EQ(wert(s.ll, QStringLiteral("Heimmannschaft.Ersatz1.Volle")), QString());
    EXPECT_EQ(wert(s.ll, QStringLiteral("HeimSpieler7.ErsetztAb")), QStringLiteral("0"));

    // 7 came in for 3 after 25 throws, 8 for 7 after 10 more (regular player of the position 3)
    s.w.Spieler[3].Ergebnis1.Wurf = 25;
    s.w.Spieler[7].Ergebnis1.Wurf = 10;
    s.w.Spieler[7].Ersetzt = 3;
    // Ersetzt names the direct predecessor, so the count for 8 has to follow the chain 8, 7, 3.
    // Stammspieler names its start.
    s.w.Spieler[8].Ersetzt = 7;
    s.w.Spieler[8].Stammspieler = 3;
    s.w.Mannschaften[1].Ersatz1 = 7;
    s.w.Mannschaften[1].Ersatz2 = 8;
    // Only the guests have a warning. The flag of the competition must become true from it while
    // that of the home team stays false.
    s.w.Mannschaften[2].Verwarnungen = 1;
    s.w.Spieler[1].Ergebnis1.SaP = 0.5f;
    s.w.Datum = 46000;   // 09.12.2025
    s.w.Spielbeginn = 46000.75;
    s.drucken();
    // Contents are compared as text: truth values are "T" and "F", and the fraction has a decimal
    // comma. Spielende was never set and must come out empty, not as midnight.
    const std::pair<const char *, const char *> faelle[] = {
        {"HeimSpieler7.Ersetzt", "3"},
        {"HeimSpieler7.ErsetztAb", "26"},
        {"HeimSpieler8.ErsetztAb", "36"},
        {"HeimSpieler8.Stammspieler", "3"},
        {"Heimmannschaft.Ersatz1.Spieler", "7"},
        {"Heimmannschaft.Ersatz1.Name", "Name7"},
        {"Heimmannschaft.Ersatz1.Ersetzt.Spieler", "3"},
        {"Heimmannschaft.Ersatz1.Ersetzt.Name", "Name3"},
        {"Heimmannschaft.Ersatz1.Ersetzt.Wurf", "26"},
        {"Heimmannschaft.Ersatz2.Ersetzt.Wurf", "36"},
        {"Wettkampf.Verwarnungen", "T"},
        {"Wettkampf.Protest", "F"},
        {"Heimmannschaft.Verwarnungen", "F"},
        {"HeimSpieler1.SaP", "0,5"},
        {"Wettkampf.Spieldatum", "09.12.2025"},
        {"Wettkampf.Spielbeginn", "18:00:00"},
        {"Wettkampf.Spielende", ""},
    };
    for (const auto &[name, erwartet] : faelle)
        EXPECT_EQ(wert(s.ll, QString::fromLatin1(name)), QString::fromLatin1(erwartet)) << name;
}

TEST(Berichtvokabeln, WurflisteNenntDenErsetztenSpieler)
{
    Spiel s;
    s.ll.Formularart = QStringLiteral("Wurfliste");
    // Ersetzt is a player number here, so name and first name have to come from Spieler[2].
    s.w.Spieler[7].Ersetzt = 2;
    s.w.Infozeilen[14] = QStringLiteral("Info 14");
    // The list counts from 0 and the names from 1, so Text4 is the entry at index 3. The empty
    // entries between must keep their places, or "d" would move up.
    s.w.Mannschaften[1].Texte = QStringList{QStringLiteral("a"), QString(), QString(), QStringLiteral("d")};
    s.ll.Spieler = &s.w.Spieler[7];
    int prozent = 0;
    s.ll.VariablenDefinieren(true, prozent);
    const QStringList entwurf = namen(s.ll);
    for (const char *n : {"Wettkampf.Schiedsrichter.Nummer", "Heimmannschaft.Text4", "Gastmannschaft.Mannschaftsfuehrer",
                          "Spieler.Ersetzt", "Spieler.ErsetztName", "Spieler.ErsetztVorname", "Wettkampf.Infofeld14"})
        EXPECT_TRUE(entwurf.contains(QString::fromLatin1(n))) << n;
    // The throw list offers fewer names than the Spielbericht: Heimmannschaft.Ersatz1.Spieler, for
    // one, exists there but not here.
    for (const char *n : {"Heimmannschaft.Verein", "Heimmannschaft.Ersatz1.Spieler", "Wettkampf.Schiedsrichter.Fax"})
        EXPECT_FALSE(entwurf.contains(QString::fromLatin1(n))) << n;
    s.ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(wert(s.ll, QStringLiteral("Spieler.Ersetzt")), QStringLiteral("2"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Spieler.ErsetztName")), QStringLiteral("Name2"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Spieler.ErsetztVorname")), QStringLiteral("Vorname2"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Wettkampf.Infofeld14")), QStringLiteral("Info 14"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Heimmannschaft.Text4")), QStringLiteral("d"));
    // A value that was never set prints as "0", not as an empty string.
    EXPECT_EQ(wert(s.ll, QStringLiteral("Spieler.MaP")), QStringLiteral("0"));
}

TEST(Berichtvokabeln, StartbelegMitStartfolge)
{
    TLLDrucken ll;
    ll.Formularart = QStringLiteral("Startbeleg");
    TSpielerDef sp;
    sp.Name = QStringLiteral("Muster");
    sp.Startnr = 12;
    // Lanes are written with two digits and joined by hyphens. A 0 means no lane and leaves no
    // trace, so 5, 3, 0, 0 gives "05-03".
    const std::pair<std::array<quint8, 4>, const char *> faelle[] = {{{5, 3, 1, 7}, "05-03-01-07"},
                                                                     {{5, 3, 0, 0}, "05-03"}};
    for (const auto &[bahnen, text] : faelle) {
        // Startfolge is filled from index 1, the array of the case from 0.
        for (int k = 1; k <= 4; ++k)
            sp.Startfolge[k] = bahnen[k - 1];
        ll.Spieler = &sp;
        // The same printer serves both cases, so the shorter sequence also has to replace the
        // longer one of the first.
        int prozent = 0;
        ll.VariablenDefinieren(true, prozent);
        // The design pass shows its sample even though a player is already connected.
        EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Tel")), QStringLiteral("Telefon"));
        ll.VariablenDefinieren(false, prozent);
        EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Startfolge")), QString::fromLatin1(text));
        EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Startnummer")), QStringLiteral("12"));
        EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Name")), QStringLiteral("Muster"));
    }
}

TEST(Berichtvokabeln, MannschaftsberichtMitgliederNachPosition)
{
    Spiel s;
    s.ll.Formularart = QStringLiteral("Mannschaftsbericht");
    TMannschaftDef &m = s.w.Mannschaften[1];
    // Members are players 21 to 26, so that position and player number differ: position 5 is
    // player 25, named "Mitglied5".
    for (int p = 1; p <= 6; ++p)
        m.Mitglieder[p] = p + 20;
    for (int n = 21; n <= 26; ++n)
        s.w.Spieler[n].Name = QStringLiteral("Mitglied%1").arg(n - 20);
    // For this kind the 3 counts as a position in the team. The expected name is "Mitglied3" of
    // player 23, not "Name3" of player 3.
    s.w.Spieler[25].Ersetzt = 3;
    s.w.Spieltag = QStringLiteral("5. Spieltag");
    s.ll.Mannschaft = &m;
    s.drucken();
    EXPECT_EQ(wert(s.ll, QStringLiteral("Spieler5.ErsetztName")), QStringLiteral("Mitglied3"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Spieler1.ErsetztName")), QString());
    EXPECT_EQ(wert(s.ll, QStringLiteral("Wettkampf.Spieltag")), QStringLiteral("5. Spieltag"));
    EXPECT_EQ(wert(s.ll, QStringLiteral("Mannschaft.Name")), QStringLiteral("KV Heim"));
    // Positions 7 to 10 have no member. Their names are defined but empty, Volle included, unlike
    // the zeros of the Spielbericht.
    for (const char *n : {"Spieler7.Name", "Spieler7.Volle", "Spieler10.Durchgang4.Bahn", "Spieler8.Ersetzt"})
        EXPECT_EQ(wert(s.ll, QString::fromLatin1(n)), QString()) << n;
    EXPECT_TRUE(s.ll.Variablen().contains(QStringLiteral("Wettkampf.Formularart")));
}

// Printed without a chosen team, the report carries the competition header and empty team
// and member contents instead of the design samples.
TEST(Berichtvokabeln, MannschaftsberichtOhneMannschaftDrucktLeereInhalte)
{
    Spiel s;
    s.ll.Formularart = QStringLiteral("Mannschaftsbericht");
    s.w.Spieltag = QStringLiteral("5. Spieltag");
    s.ll.Mannschaft = nullptr;
    // A precondition of the test: with an active team elsewhere in the program, the empty contents
    // below would prove nothing.
    ASSERT_EQ(AktMannschaft(), nullptr);
    s.drucken();
    EXPECT_EQ(wert(s.ll, QStringLiteral("Wettkampf.Spieltag")), QStringLiteral("5. Spieltag"));
    for (const char *n : {"Mannschaft.Name", "Mannschaft.Total", "Mannschaft.Mannschaftsfuehrer", "Mannschaft.Text1",
                          "Spieler1.Name", "Spieler1.Total", "Spieler6.Durchgang1.Volle", "Spieler10.ErsetztName"}) {
        // Checked apart from the content, because wert() gives an empty string for a missing name
        // too.
        EXPECT_TRUE(s.ll.Variablen().contains(QString::fromLatin1(n))) << n;
        EXPECT_EQ(wert(s.ll, QString::fromLatin1(n)), QString()) << n;
    }
}

TEST(Berichtvokabeln, AdressenUndLabelsNurMitAdressfenster)
{
    const quint16 vorher = AktivesFenster;
    const int seite = AktiveSeite;
    TLLDrucken ll;
    // Both lambdas hold this record by reference, so clearing it further down changes what the
    // data list and the address window deliver.
    QHash<QString, QString> satz{{"NAME", "Berger"}, {"KURZNAME", "BERG"}, {"PASSNR", "4711"}, {"VEREINSNR", "77"}};
    TDatenlisteErsatz datenliste;
    datenliste.gewaehlt = [&satz] { return TextDatensatz(satz); };
    ll.Adressfenster = [&satz](const QString &s) { return satz.value(s); };
    int prozent = 0;

    ll.Formularart = QStringLiteral("Adresslabel");
    // The same kind offers no address names while the club window is active, and 15 of them once
    // the address window is.
    AktivesFenster = faClubdaten;
    ll.VariablenDefinieren(true, prozent);
    EXPECT_TRUE(namen(ll).filter(QStringLiteral("Adressdaten.")).isEmpty());
    AktivesFenster = faAdressen;
    AktiveSeite = 1;
    ll.VariablenDefinieren(true, prozent);
    EXPECT_EQ(namen(ll).filter(QStringLiteral("Adressdaten.")).size(), 15);
    ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(wert(ll, QStringLiteral("Adressdaten.Name")), QStringLiteral("Berger"));

    // a record with empty fields defines every name empty, never with its sample
    ll.Formularart = QStringLiteral("AlleAdressen");
    ll.VariablenDefinieren(true, prozent);
    const QStringList entwurf = namen(ll);
    // Shows that the design pass really leaves samples behind, which the print with the emptied
    // record then has to replace.
    EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Bank.Name")), QStringLiteral("Bankname"));
    ll.VariablenDefinieren(false, prozent);
    // One field of the record, PASSNR, feeds both of these names.
    EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Passnrnr")), QStringLiteral("4711"));
    EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Passnr")), QStringLiteral("4711"));
    EXPECT_EQ(wert(ll, QStringLiteral("Spielerdaten.Vereinsnr")), QStringLiteral("77"));
    satz.clear();
    ll.VariablenDefinieren(false, prozent);
    for (const QString &n : entwurf) {
        // The club names do not come from the record and may keep their contents.
        if (n.startsWith(QLatin1String("Club.")))
            continue;
        const QString v = wert(ll, n);
        // A truth value has no empty form, so "F" counts as empty here.
        EXPECT_TRUE(v.isEmpty() || v == QLatin1String("F")) << n.toStdString() << " = " << v.toStdString();
    }
    AktivesFenster = vorher;
    AktiveSeite = seite;
}

TEST(Berichtvokabeln, ClubUndClubdatenMitLogo)
{
    QTemporaryDir dir;
    const QString bilder = Bildordner;
    const TClubDef club = AktClub;
    // The logo is written into this folder, which the test does not create. Defining the variables
    // has to do that, or the file could not be opened below.
    Bildordner = dir.filePath(QStringLiteral("Bitmaps"));
    AktClub.Nummer = QStringLiteral("0815");
    AktClub.Kurzname = QStringLiteral("KSV");
    TLLDrucken ll;
    int prozent = 0;
    ll.Formularart = QStringLiteral("Adresse");
    ll.VariablenDefinieren(false, prozent);
    // The club number is printed under two names, and no address source is needed for either.
    EXPECT_EQ(wert(ll, QStringLiteral("Club.Adressnr")), QStringLiteral("0815"));
    EXPECT_EQ(wert(ll, QStringLiteral("Club.Nummer")), QStringLiteral("0815"));
    EXPECT_EQ(wert(ll, QStringLiteral("Club.Kurzname")), QStringLiteral("KSV"));

    TClubfensterDaten fenster;
    // For the kind "Club" the data come from the window's own copy, not from AktClub, whose names
    // the kind does not carry.
    fenster.Club.VorstName = QStringLiteral("Vorsitz");
    fenster.Logo = QByteArray("BMlogo");
    ll.Formularart = QStringLiteral("Club");
    ll.Clubfenster = &fenster;
    ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(wert(ll, QStringLiteral("Vorstand.Name")), QStringLiteral("Vorsitz"));
    // A picture variable contains the path of a file, not the picture. The bytes of the window are
    // written there unchanged, which is why they need not be a real bitmap.
    const QString logo = wert(ll, QStringLiteral("Clubdaten.Logo"));
    EXPECT_TRUE(logo.endsWith(QStringLiteral("/Temp.bmp")));
    EXPECT_EQ(ll.Variablen().value(QStringLiteral("Clubdaten.Logo")).Typ, TypBild);
    QFile f(logo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("BMlogo"));
    Bildordner = bilder;
    AktClub = club;
}

TEST(Berichtvokabeln, MannschaftAusDemMannschaftsfenster)
{
    TLLDrucken ll;
    ll.Formularart = QStringLiteral("Mannschaft");
    TMannschaftsfensterDaten f;
    f.Mannschaft = QStringLiteral("Erste");
    f.Punktespiel = true;
    // The list counts from 0, so index 9 is the last position, Spieler10.
    f.Spielerliste[9].Strasse = QStringLiteral("Weg 1");
    ll.Mannschaftsfenster = &f;
    int prozent = 0;
    ll.VariablenDefinieren(true, prozent);
    EXPECT_EQ(wert(ll, QStringLiteral("Spieler10.Anschrift")), QStringLiteral("Anschrift 10"));
    ll.VariablenDefinieren(false, prozent);
    EXPECT_EQ(wert(ll, QStringLiteral("Mannschaft.Name")), QStringLiteral("Erste"));
    // Punktespiel of the window is printed under the name Punktestand. Bahnwechsel was not set and
    // comes out as "F".
    EXPECT_EQ(wert(ll, QStringLiteral("Mannschaft.Punktestand")), QStringLiteral("T"));
    EXPECT_EQ(wert(ll, QStringLiteral("Mannschaft.Bahnwechsel")), QStringLiteral("F"));
    EXPECT_EQ(wert(ll, QStringLiteral("Spieler10.Anschrift")), QStringLiteral("Weg 1"));
}

// Every placeholder of a shipped form is a name its kind declares.
TEST(Berichtvokabeln, MitgelieferteFormulareNutzenNurNamenIhrerArt)
{
    const quint16 vorher = AktivesFenster;
    // Without the address window the kind "Adresslabel" would define no address names, and the
    // placeholders of its form would count as unknown.
    AktivesFenster = faAdressen;
    // Pairs each form file with the kind whose names it may use. Several forms can share a kind,
    // and the file name need not match it: Spieler.lst prints a Wurfliste.
    const std::pair<const char *, const char *> formulare[] = {
        {"Adresse.crd", "Adresse"},
        {"AdresseFax.crd", "Adresse"},
        {"Adresslabel.lbl", "Adresslabel"},
        {"Bahnbelegung.lst", "Bahnbelegung"},
        {"Club.crd", "Club"},
        {"Clublabel.lbl", "Club"},
        {"DKBC_Punkteformular.crd", "Spielbericht"},
        {"Ergebnisliste Endstart.lst", "Ergebnisliste Endstart"},
        {"Ergebnisliste Mannschaft.lst", "Ergebnisliste Mannschaft"},
        {"Ergebnisliste Summe.lst", "Ergebnisliste Summe"},
        {"Ergebnisliste Vorstart.lst", "Ergebnisliste Vorstart"},
        {"Mannschaft.crd", "Mannschaft"},
        {"Mannschaftsbericht.crd", "Mannschaftsbericht"},
        {"Mannschaftsliste.lst", "Mannschaftsliste"},
        {"Serienbrief.crd", "AlleAdressen"},
        {"Serienfax.crd", "AlleAdressen"},
        {"Setzliste.crd", "Setzliste"},
        {"Spielbericht.crd", "Spielbericht"},
        {"Spieler.lst", "Wurfliste"},
        {"Spielerliste Mannschaft.lst", "Spielerliste Mannschaft"},
        {"Startbeleg.crd", "Startbeleg"},
        {"Starterliste.lst", "Starterliste"},
        {"Wurfliste.lst", "Wurfliste"},
    };
    // Matches only letters, digits and dots between brackets. Bracketed text with a space or
    // another character is not taken for a placeholder and goes unchecked.
    const QRegularExpression platzhalter(QStringLiteral("\\[([A-Za-z0-9.]+)\\]"));
    for (const auto &[datei, art] : formulare) {
        QFile f(QDir(QStringLiteral(VARNIX_FORMULARE)).filePath(QString::fromLatin1(datei)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << datei;
        const QString text = QString::fromUtf8(f.readAll());
        // A new printer for each form, so that names of the form before cannot hide an unknown
        // placeholder.
        TLLDrucken ll;
        ll.Formularart = QString::fromLatin1(art);
        int prozent = 0;
        bool letzte = false;
        ll.VariablenDefinieren(true, prozent);
        // Names are read only after both calls, so a placeholder may stand for a variable or for a
        // list field.
        ll.FelderDefinieren(true, prozent, letzte);
        const QStringList bekannt = namen(ll);
        for (auto it = platzhalter.globalMatch(text); it.hasNext();) {
            const QString n = it.next().captured(1);
            // The page number and page count are allowed in every form without being names of its
            // kind.
            if (n != QLatin1String("Seite") && n != QLatin1String("Seiten"))
                EXPECT_TRUE(bekannt.contains(n)) << datei << ": " << n.toStdString();
        }
    }
    AktivesFenster = vorher;
}
