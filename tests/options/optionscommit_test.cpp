// The OK sequence of the options dialog over fake services and a temporary settings file.
#include "optionen_fixture.h"

#include "foundation/helpers.h"

// A single section overrules whatever the lanes were given; only "Gemischt" lets the lanes differ.
TEST_F(OptionenTest, SektionClassicGiltFuerAlleBahnenGemischtBehaeltJedeBahn)
{
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.Sektion = QStringLiteral("Classic");
        // A differing lane value, which the common section has to overwrite.
        w.BahnSektionen[5] = QStringLiteral("Schere");
    }));
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(wert("Bahnsteuerung", QStringLiteral("SektionBahn%1").arg(n).toLatin1()), QStringLiteral("Classic")) << n;

    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.Sektion = QStringLiteral("Gemischt");
        w.BahnSektionen[5] = QStringLiteral("Schere");
        w.BahnSektionen[6] = QStringLiteral("Bohle");
    }));
    EXPECT_EQ(wert("Bahnsteuerung", "Sektion"), QStringLiteral("Gemischt"));
    EXPECT_EQ(wert("Bahnsteuerung", "SektionBahn5"), QStringLiteral("Schere"));
    EXPECT_EQ(wert("Bahnsteuerung", "SektionBahn6"), QStringLiteral("Bohle"));
    // Lane 7 was not edited in the second round, so it still carries the value the first OK gave
    // to all lanes.
    EXPECT_EQ(wert("Bahnsteuerung", "SektionBahn7"), QStringLiteral("Classic"));
}

// While a competition is open, edits to the CAN and lane count values are dropped with a notice,
// yet the commit still succeeds and the section is stored.
TEST_F(OptionenTest, OffenerWettkampfBehaeltBahnwerteUndSagtEs)
{
    AnzahlTrainings = 1;   // open, though not the current slot
    CanSendetimer = 10;
    BahnenAnzahl = 8;
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.Sendetimer = QStringLiteral("25");
        w.BahnenAnzahlIndex = 1;
        w.CanBusKarte = 3;
        // Negating the loaded value makes this a change whatever the default is.
        w.DrKopf = !w.DrKopf;
        w.Sektion = QStringLiteral("Bohle");
    }));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral("Wettkampf")));
    EXPECT_EQ(CanSendetimer, 10);
    EXPECT_EQ(BahnenAnzahl, 8);
    // The counters can only rise, so a sum of zero means that none of the four calls happened.
    EXPECT_EQ(dienste.stopps + dienste.starts + dienste.adapterStarts + dienste.schliessen, 0);
    EXPECT_EQ(wert("CanBus", "CanSendetimer"), QStringLiteral("10"));
    // The card stays at the value from the reset state, not the 3 that was chosen.
    EXPECT_EQ(wert("CanBus", "CanBusKarte"), QStringLiteral("0"));
    EXPECT_EQ(wert("Bahnsteuerung", "BahnenAnzahl"), QStringLiteral("8"));
    // The section reaches lane 16 although BahnenAnzahl is 8: the lane keys are written for all
    // sixteen lanes.
    EXPECT_EQ(wert("Bahnsteuerung", "SektionBahn16"), QStringLiteral("Bohle"));

    // Nothing changed on the lane pages: no notice.
    dialoge.leeren();
    // The competition is still open here, so the notice depends on an actual change and not on the
    // open competition alone.
    ASSERT_TRUE(ok([](TOptionenWerte &) {}));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
}

// Other characters are dropped from the timer texts, so "12a" gives 12 and "x7" gives 7. A send
// time of 0 or an empty one becomes 10 ms, a receive time of 0 becomes 50 ms.
TEST_F(OptionenTest, SendeUndEmpfangstimerAusDenZiffern)
{
    struct Fall {
        const char *sende, *empfang;
        int sendeMs, empfangMs;
    };
    // The cases run one after another on the same state. The empty send time in the third gives 10
    // although the second stored 12, so an empty field means the default and not the previous
    // value.
    for (const Fall &f : {Fall{"0", "0", 10, 50}, Fall{"12a", "x7", 12, 7}, Fall{"", "100", 10, 100}}) {
        ASSERT_TRUE(ok([&](TOptionenWerte &w) {
            w.Sendetimer = QString::fromLatin1(f.sende);
            w.Empfangstimer = QString::fromLatin1(f.empfang);
        }));
        EXPECT_EQ(wert("CanBus", "CanSendetimer"), QString::number(f.sendeMs)) << f.sende;
        EXPECT_EQ(wert("CanBus", "CanEmpfangstimer"), QString::number(f.empfangMs)) << f.empfang;
    }
}

// A changed card needs the lane operation stopped, the adapter started and the operation resumed,
// once each. The CAN active flag takes the result of the adapter start.
TEST_F(OptionenTest, AdapterWirdNeuGestartetUndCanAktivFolgtDemStart)
{
    // Makes the fake report a successful adapter start.
    dienste.gestartet = true;
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.CanBusKarte = 2; }));
    EXPECT_EQ(dienste.stopps, 1);
    EXPECT_EQ(dienste.adapterStarts, 1);
    EXPECT_EQ(dienste.starts, 1);
    EXPECT_TRUE(dienste.canAktiv);
    EXPECT_EQ(CanZustand.AdapterInBetrieb, 2);

    dienste.gestartet = false;
    // Card 0 closes the driver and leaves CAN inactive.
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.CanBusKarte = 0; }));
    EXPECT_EQ(dienste.schliessen, 1);
    EXPECT_FALSE(dienste.canAktiv);
}

// Checking comes before any change: one bad field makes the commit return false after a single
// notice, with globals, settings file and club settings left alone. The check also names the page
// that holds the field.
TEST_F(OptionenTest, UngueltigeZahlfelderLassenAllesUnveraendert)
{
    struct Fall {
        void (*setzen)(TOptionenWerte &);
        int seite;
    };
    // Each entry breaks its field in another way: empty, a trailing letter, a negative number, and
    // a port above the largest possible 65535.
    const Fall faelle[] = {
        {[](TOptionenWerte &w) { w.FtpPort = QString(); }, 11},
        {[](TOptionenWerte &w) { w.TimePort = QStringLiteral("3x"); }, 12},
        {[](TOptionenWerte &w) { w.ZeitUpdateInterv = QStringLiteral("-1"); }, 12},
        {[](TOptionenWerte &w) { w.EmailPort = QStringLiteral("70000"); }, 13},
    };
    for (const Fall &f : faelle) {
        dialoge.leeren();
        Statusleiste = true;
        TOptionenWerte w = OptionenWerteLaden();
        f.setzen(w);
        ASSERT_EQ(OptionsCommit::Pruefen(w).size(), 1);
        EXPECT_EQ(OptionsCommit::Pruefen(w).first().Seite, f.seite);
        // A valid edit beside the bad one. The global must stay true, which shows that the good
        // values are not applied either.
        w.Statusleiste = false;
        EXPECT_FALSE(OptionsCommit(dienste).Ausfuehren(w, OptionenWerteLaden()));
        EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
        EXPECT_TRUE(Statusleiste);
        // SetUp creates no file, so its mere existence would betray a write.
        EXPECT_FALSE(QFile::exists(Einstellungsdatei));
        EXPECT_TRUE(dienste.konfig.empty());
    }
    TOptionenWerte w = OptionenWerteLaden();
    w.ZeitUpdateInterv = QStringLiteral("1193");
    w.ZeitUpdate = true;
    EXPECT_TRUE(OptionsCommit::Pruefen(w).isEmpty());
    // The same values serve as new and as loaded, so the clock timer is set even when nothing
    // differs.
    ASSERT_TRUE(OptionsCommit(dienste).Ausfuehren(w, w));
    EXPECT_TRUE(dienste.zeitAn);
    // 1193 hours are 4,294,800,000 ms, more than a signed 32-bit interval can hold, so the largest
    // such value is used.
    EXPECT_EQ(dienste.zeitMs, 2147483647u);   // bounded to what the timer holds
}

// 1193 hours is the most the clock update can be set to; the default and a larger value
// stored by an older version are shown within that range, so OK passes unedited.
TEST_F(OptionenTest, StundenDerZeitaktualisierungBis1193)
{
    TOptionenWerte w = OptionenWerteLaden();
    EXPECT_EQ(w.ZeitUpdateInterv, QStringLiteral("1193"));
    EXPECT_TRUE(OptionsCommit::Pruefen(w).isEmpty());

    // 1194 hours would be 4,298,400,000 ms, past the 4,294,967,295 that a quint32 holds; 1193 is
    // the last full hour that fits.
    w.ZeitUpdateInterv = QStringLiteral("1194");
    const auto fehler = OptionsCommit::Pruefen(w);
    ASSERT_EQ(fehler.size(), 1);
    EXPECT_EQ(fehler.first().Seite, 12);
    EXPECT_TRUE(fehler.first().Text.contains(QStringLiteral("1193")));

    // Set directly in the global, as a load would leave it, so the check of the dialog is bypassed
    // and the limit has to come from OptionenWerteLaden().
    ZeitUpdateInterv = 3600;
    EXPECT_EQ(OptionenWerteLaden().ZeitUpdateInterv, QStringLiteral("1193"));
    // A value inside the range is shown unchanged.
    ZeitUpdateInterv = 24;
    EXPECT_EQ(OptionenWerteLaden().ZeitUpdateInterv, QStringLiteral("24"));
}

// "vorhandene Programmdefinitionen löschen" writes the file anew: the erased sections hold only
// what the dialog writes (stale keys, [Vorwahl] and [Formulare] are gone), the other sections stay.
TEST_F(OptionenTest, DefinitionenLoeschenSchreibtDieDateiNeu)
{
    {
        IniFile ini(Einstellungsdatei);
        ini.writeString(QStringLiteral("Formulare"), QStringLiteral("Serienbrief"), QStringLiteral("brief.rvf"));
        // The same foreign key also goes into [Lan] below, one section that is erased and one that
        // is kept.
        ini.writeString(QStringLiteral("Anzeige"), QStringLiteral("Fremd"), QStringLiteral("1"));
        ini.writeString(QStringLiteral("Allgemein"), QStringLiteral("Distributor"), QStringLiteral("4"));
        ini.writeString(QStringLiteral("Vorwahl"), QStringLiteral("VorwWurf"), QStringLiteral("100 Wurf"));
        ini.writeString(QStringLiteral("Lan"), QStringLiteral("Fremd"), QStringLiteral("bleibt"));
        ini.writeString(QStringLiteral("Sicherheit"), QStringLiteral("Frage"), QStringLiteral("Hund?"));
        ASSERT_TRUE(ini.save());
    }
    // [Allgemein] is erased too, so the 4 survives only because the dialog writes it back from
    // this global. The test never loads the file into the state.
    Distributor = 4;
    TOptionen o;
    o.Dienste = &dienste;
    o.SeiteZeigen(1);
    o.FormActivate();
    o.CBInfLoeschen->setChecked(true);
    o.BtnOkClick();
    ASSERT_EQ(o.result(), static_cast<int>(mrOk));
    EXPECT_EQ(wert("Formulare", "Serienbrief"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(wert("Anzeige", "Fremd"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(wert("Vorwahl", "VorwWurf"), QStringLiteral("<fehlt>"));
    EXPECT_EQ(wert("Allgemein", "Distributor"), QStringLiteral("4"));
    EXPECT_EQ(wert("Lan", "Fremd"), QStringLiteral("bleibt"));
    EXPECT_EQ(wert("Sicherheit", "Frage"), QStringLiteral("Hund?"));
}

// The array index is the lane number and becomes the suffix of the key: entry 3 is stored as
// TcpBahnAdresse3 and TcpBahnPort3. The switch is stored as "1".
TEST_F(OptionenTest, TcpAdressenDerBahnenWerdenGespeichert)
{
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.TcpVerwenden = true;
        w.TcpBahnen[3].Adresse = QStringLiteral("192.168.0.13");
        w.TcpBahnen[3].Port = 4003;
    }));
    EXPECT_EQ(wert("Lan", "TcpBahnOn"), QStringLiteral("1"));
    EXPECT_EQ(wert("Lan", "TcpBahnAdresse3"), QStringLiteral("192.168.0.13"));
    EXPECT_EQ(wert("Lan", "TcpBahnPort3"), QStringLiteral("4003"));
}

// These values go through KonfigSchreiben() to the club's settings instead of the settings file.
// Unusable entries are replaced while storing: 450 players become 300, "x" becomes 6, and an empty
// export file becomes "Spielbericht".
TEST_F(OptionenTest, ClubeinstellungenMitVorgabenUndVerschleiertenKennwoertern)
{
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.SpielerMax = QStringLiteral("450");
        w.MannschSpieler = QStringLiteral("x");
        w.Punktespiel = true;
        w.Exportdatei.clear();
        w.FtpPasswort = QStringLiteral("ge heim!");
        w.Drucktext1 = QStringLiteral("Kopf");
        w.Drucktext2.clear();
    }));
    // at() throws on a missing key, so a value that was never written fails the test, where
    // operator[] would quietly insert an empty one.
    auto k = [this](const char *s) { return dienste.konfig.at(QString::fromLatin1(s)); };
    EXPECT_EQ(k("Vorwahl/SpielerMax"), QStringLiteral("300"));
    EXPECT_EQ(k("Vorwahl/MannschaftSpieler"), QStringLiteral("6"));
    // Club settings spell a switch as "True", unlike the "1" in the settings file.
    EXPECT_EQ(k("Vorwahl/Punktespiel"), QStringLiteral("True"));
    EXPECT_EQ(k("Allgemein/ExportDatei"), QStringLiteral("Spielbericht"));
    EXPECT_NE(k("Internet/FtpPasswort"), QStringLiteral("ge heim!"));
    // The password is stored in another form, but must decode to exactly the text entered,
    // including blank and punctuation.
    EXPECT_EQ(KennwortEntschleiern(k("Internet/FtpPasswort")), QStringLiteral("ge heim!"));
    EXPECT_EQ(k("Formulare/Drucktext1"), QStringLiteral("Kopf"));
    // A cleared text has to be written as empty, otherwise an older one would remain stored.
    EXPECT_EQ(k("Formulare/Drucktext2"), QString());
}

TEST_F(OptionenTest, AnzeigenUndKartenabfrage)
{
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.MannschAnzeige = true;
        w.MannschStellen = QStringLiteral("45");
        w.Punkteanzeige = false;
        w.SaPAnzeige = true;
        w.Chipkarte = 0;
        w.IButton = 1;
    }));
    // One OK switches five displays in a fixed order, off as well as on. The size is asserted
    // first because the indexes below rely on it.
    ASSERT_EQ(dienste.anzeigen.size(), 5u);
    EXPECT_EQ(dienste.anzeigen[0], std::make_pair(EAnzeigeArt::Mannschaft, true));
    EXPECT_EQ(dienste.anzeigen[4], std::make_pair(EAnzeigeArt::Info, false));
    // 45 digits were asked for; 30 are kept.
    EXPECT_EQ(MannschAnzeigeDig, 30);
    EXPECT_TRUE(SaPAnzeige);   // shown ticked under the switched-off points display: kept
    // The chip card is set to 0, so IButton alone turns the card query on; with both at 0 it goes
    // off below.
    EXPECT_TRUE(dienste.kartenabfrage);
    EXPECT_EQ(Chipkartenstatus, QStringLiteral("Chipkarte nicht vorhanden !"));

    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.IButton = 0; }));
    EXPECT_FALSE(dienste.kartenabfrage);
}

TEST_F(OptionenTest, BahndruckerbereicheWerdenMarkiert)
{
    BahnenAnzahl = 8;
    DruckerDaten[1].Schnittstelle = 1;
    DruckerDaten[1].BahnVon = 5;
    // An end of 0 is filled in with the lane count, so the range 5 to 0 becomes 5 to 8.
    DruckerDaten[1].BahnBis = 0;
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.DrWurfblatt = true;
        w.DrZentral = true;
    }));
    EXPECT_FALSE(DrSingle);
    EXPECT_EQ(DruckerDaten[1].BahnBis, 8);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(dienste.markiert[n], n >= 5 && n <= 8) << n;

    // The fake keeps the marks of the last call. They can only be clear afterwards if the commit
    // passes a new, empty set when the throw sheet is switched off.
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.DrWurfblatt = false; }));
    EXPECT_TRUE(DrSingle);
    for (int n = 1; n <= 16; ++n)
        EXPECT_FALSE(dienste.markiert[n]) << n;
}

// A trailing slash is cut from the path, and emptied display texts fall back to their defaults, as
// does a lane timeout of 0, which is stored as 10.
TEST_F(OptionenTest, DatenbankpfadVerliertEinenSchraegstrichUndAnzeigezeichenVorgaben)
{
    ASSERT_TRUE(ok([](TOptionenWerte &w) {
        w.Datenbankpfad = QStringLiteral("/daten/db/");
        w.ZeichenHeim.clear();
        w.ZeichenProbe.clear();
        w.BahnenAnsichtIndex = 1;
        w.AutomBahnw = true;
        w.AutomBahnwZeit = QStringLiteral("0");
    }));
    EXPECT_EQ(wert("Server", "Datenbankpfad"), QStringLiteral("/daten/db"));
    EXPECT_EQ(wert("International", "ZeichenHeim"), QStringLiteral("H"));
    EXPECT_EQ(wert("International", "ZeichenProbe"), QStringLiteral("PROBE"));
    // The dialog value is a position in a list, whereas the file gets the number belonging to it:
    // index 1 is stored as 6.
    EXPECT_EQ(wert("Ansicht", "BahnenAnsicht"), QStringLiteral("6"));
    EXPECT_EQ(wert("Bahnsteuerung", "TimeoutBahnw"), QStringLiteral("10"));
}
