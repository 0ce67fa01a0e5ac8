// The pages' field tables: one row serves loading, showing, reading and taking over.
#include "optionen_fixture.h"

#include "app/options/optionen.h"

#include <QFile>

namespace {

QStringList dateiZeilen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"))
                                       : QStringList{QStringLiteral("<fehlt>")};
}

}  // namespace

// Each form in all four directions, without a window for loading and taking over.
TEST_F(OptionenTest, FeldtabelleJeFormInAllenRichtungen)
{
    QLineEdit edit;
    int zahl = 7;
    QString fest = QStringLiteral("fest");
    QString text, ohne;

    auto zeile = [&](ERichtung r, bool nurImmer = false) {
        TFeldtabelle t(r, nurImmer);
        t.zahl(&edit, text, zahl, 3);
        t.text(&edit, ohne, immer(umgerechnet(fest, [](const QString &s) { return s.trimmed(); })));
    };
    zeile(ERichtung::Laden);
    EXPECT_EQ(text, QStringLiteral("7"));
    EXPECT_EQ(ohne, QStringLiteral("fest"));

    text = QStringLiteral("42");
    {
        TFeldtabelle t(ERichtung::Zeigen);
        t.zahl(&edit, text, zahl, 3);
    }
    EXPECT_EQ(edit.text(), QStringLiteral("42"));
    edit.setText(QStringLiteral("x1"));
    {
        TFeldtabelle t(ERichtung::Lesen);
        t.zahl(&edit, text, zahl, 3);
    }
    EXPECT_EQ(text, QStringLiteral("x1"));

    // Taking over: no number falls back to the row's default; a converted row takes its
    // conversion.
    ohne = QStringLiteral(" neu ");
    zeile(ERichtung::Uebernehmen);
    EXPECT_EQ(zahl, 3);
    EXPECT_EQ(fest, QStringLiteral("neu"));
    text = QStringLiteral(" 12 ");
    zeile(ERichtung::Uebernehmen);
    EXPECT_EQ(zahl, 12);
    // While a competition is open only the rows marked so are taken over.
    text = QStringLiteral("5");
    ohne = QStringLiteral("offen");
    zeile(ERichtung::Uebernehmen, true);
    EXPECT_EQ(zahl, 12);
    EXPECT_EQ(fest, QStringLiteral("offen"));
}

// OK without a change through the window writes the settings file and the club's settings as
// they were, on every page, values the controls cannot show (locked telephone settings)
// included.
TEST_F(OptionenTest, OkOhneAenderungSchreibtDieDateiWieSieWar)
{
    DatenDir = m_ordner.filePath(QStringLiteral("daten"));
    ExportDir = m_ordner.filePath(QStringLiteral("export"));
    Verschiebbar = true;
    Spielernamen = 2;
    StellenNummer = 4;
    VorwPause = 7;
    PrinterBrief = QStringLiteral("Brief");
    MannschaftSpieler = 4;
    MannschaftSort = 1;
    MannschAnzeige = true;
    MannschAnzeigeDig = 12;
    NamenAnzeigeDig = 9;
    BahnenAnzahl = 8;
    Steuerung = 3;
    PcVerbund = 2;
    PcEinheit = 2;
    WurfzeitBahn = true;
    WurfzeitIntervall = 10;
    TimeoutBahnw = 15;
    TimeoutSpielende = 3;
    CanBusEinheit = 2;
    CanSendetimer = 20;
    CanTestmodus = true;
    Kopien = 3;
    DrSingle = true;   // what OK derives from the throw-sheet switches
    Chipkarte = 2;
    ChipkartePort = 1;
    iButton = 1;
    iButtonPort = 3;
    SoundAktiv = true;
    SoundHinweis = QStringLiteral("hinweis.wav");
    DoppelclickSpeed = 900;
    Programm[2] = QStringLiteral("/usr/bin/rechner");
    ProgrammName[2] = QStringLiteral("Rechner");
    Wordapp = false;
    ExportDatei = QStringLiteral("Bericht");
    FtpHost = QStringLiteral("ftp.example.org");
    FtpPort = 2121;
    TimePort = 123;
    ZeitUpdate = true;
    ZeitUpdateInterv = 48;
    EmailStandard = 2;
    EmailPort = 587;
    VorwEmailAbsender = QStringLiteral("verein@example.org");
    Telefonart = 7;
    PhoneVolume = 70000;
    TelLand = QStringLiteral("49");
    BtVerwenden = true;
    ZeichenHeim = QStringLiteral("X");
    Protokoll = QStringLiteral("TCP");
    Server = QStringLiteral("srv");
    ASSERT_TRUE(OptionsCommit::DateiSchreiben(false));
    const QStringList vorher = dateiZeilen(Einstellungsdatei);
    OptionsCommit(dienste).KonfigSchreiben();
    const std::map<QString, QString> clubVorher = dienste.konfig;
    dienste.konfig.clear();

    dialogOk();
    const QStringList nachher = dateiZeilen(Einstellungsdatei);
    ASSERT_EQ(nachher.size(), vorher.size());
    for (int i = 0; i < vorher.size(); ++i)
        EXPECT_EQ(nachher[i], vorher[i]);
    EXPECT_EQ(dienste.konfig.size(), clubVorher.size());
    for (const auto &[schluessel, wert] : clubVorher)
        EXPECT_EQ(dienste.konfig[schluessel], wert) << schluessel.toStdString();
    EXPECT_EQ(Telefonart, 7);
    EXPECT_EQ(PhoneVolume, 70000);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
}

// From the settings file through the start-up read, the real dialog and OK back into the file:
// stored values a page cannot show or that follow a switch stored off stay as they were.
TEST_F(OptionenTest, OkBehaeltWasDieSeiteNichtZeigenKann)
{
    struct Fall {
        const char *sektion, *schluessel;
        int wert;
    };
    const QList<Fall> faelle{
        {"CanBus", "CanBusKarte", 8},            // the virtual bus, beside the list of cards
        {"Bahnsteuerung", "DrEinschalten", 0},
        {"Bahnsteuerung", "DrOn", 1},            // follows "PC kann Drucker einschalten", stored off
        {"Ansicht", "Spielernamen", 7},          // beyond the list of name forms
    };
    ASSERT_TRUE(startLesen([&](IniFile &ini) {
        for (const Fall &f : faelle)
            ini.writeInt(QString::fromLatin1(f.sektion), QString::fromLatin1(f.schluessel), f.wert);
    }));
    ASSERT_EQ(CanZustand.CanBusKarte, 8);
    dialogOk();
    const IniFile ini(Einstellungsdatei);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schluessel);
        EXPECT_EQ(ini.readInt(QString::fromLatin1(f.sektion), QString::fromLatin1(f.schluessel), -99), f.wert);
    }
    EXPECT_EQ(DrOn, true);
    EXPECT_EQ(CanZustand.CanBusKarte, 8);
}
