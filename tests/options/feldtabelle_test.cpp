// The pages' field tables: one row serves loading, showing, reading and taking over.
#include "optionen_fixture.h"

#include "app/options/optionen.h"

#include "data/settings/laden.h"

#include <QDir>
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

    auto zeile = [&](ERichtung r) {
        TFeldtabelle t(r);
        t.zahl(&edit, text, zahl, 3);
        t.text(&edit, ohne, nurLaden(fest));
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

    // Taking over: no number falls back to the row's default; a load-only row changes nothing.
    ohne = QStringLiteral("neu");
    zeile(ERichtung::Uebernehmen);
    EXPECT_EQ(zahl, 3);
    EXPECT_EQ(fest, QStringLiteral("fest"));
    text = QStringLiteral(" 12 ");
    zeile(ERichtung::Uebernehmen);
    EXPECT_EQ(zahl, 12);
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

    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(1);
        o.FormActivate();
        o.BtnOkClick();
        EXPECT_EQ(o.result(), static_cast<int>(mrOk));
    }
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
    const QByteArray vorher = qgetenv("VARNIX_DATA_ROOT");
    const QString wurzel = m_ordner.filePath(QStringLiteral("wurzel"));
    qputenv("VARNIX_DATA_ROOT", wurzel.toLocal8Bit());
    QDir().mkpath(wurzel + QStringLiteral("/Varnix"));
    {
        IniFile ini(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
        for (const Fall &f : faelle)
            ini.writeInt(QString::fromLatin1(f.sektion), QString::fromLatin1(f.schluessel), f.wert);
        ASSERT_TRUE(ini.save());
    }
    EinstellungenLadenAus(m_ordner.path());
    if (vorher.isNull())
        qunsetenv("VARNIX_DATA_ROOT");
    else
        qputenv("VARNIX_DATA_ROOT", vorher);
    ASSERT_EQ(Einstellungsdatei, wurzel + QStringLiteral("/Varnix/Varnix.inf"));
    ASSERT_EQ(CanZustand.CanBusKarte, 8);
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(1);
        o.FormActivate();
        o.BtnOkClick();
        EXPECT_EQ(o.result(), static_cast<int>(mrOk));
    }
    const IniFile ini(Einstellungsdatei);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.schluessel);
        EXPECT_EQ(ini.readInt(QString::fromLatin1(f.sektion), QString::fromLatin1(f.schluessel), -99), f.wert);
    }
    EXPECT_EQ(DrOn, true);
    EXPECT_EQ(CanZustand.CanBusKarte, 8);
}
