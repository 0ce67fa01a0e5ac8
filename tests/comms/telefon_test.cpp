// Telephony on a modem line: a socat pseudo-terminal with a script as the modem records the
// command lines and answers "OK", or the answers a case gives.
#include "comms/telefon/tapi.h"
#include "data/settings/einstellungen.h"
#include "support/comms/testmodem.h"
#include "support/scripted_dialogs.h"
#include "support/warten.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class TelefonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_verwenden = TapiVerwenden;
        m_port = TapiPort;
        m_modem = TelefonModem;
        m_melden = AnrufMelden;
    }
    void TearDown() override
    {
        TapiVerwenden = m_verwenden;
        TapiPort = m_port;
        TelefonModem = m_modem;
        AnrufMelden = m_melden;
    }
    // Telephony on, the modem as line 0.
    static void einschalten(const QString &geraet)
    {
        TelefonModem = geraet;
        TapiVerwenden = true;
        TapiPort = 0;
    }
    // Waits for more lines than expected: true when no further line came.
    static bool nichtsMehr(const TTestmodem &modem, int anzahl) { return !modem.ZeilenAbwarten(anzahl + 1, 300); }

private:
    bool m_verwenden = false, m_melden = false;
    int m_port = 0;
    QString m_modem;
};

TEST_F(TelefonTest, WaehlenUndAuflegenSendenDieBefehlsfolge)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    ScriptedDialogs dialoge;
    einschalten(modem.Geraet());
    TTapi tapi;
    tapi.Erzeugen();
    EXPECT_TRUE(TapiVerwenden);
    EXPECT_TRUE(tapi.Initialisiert());
    EXPECT_EQ(TTapi::Leitungen().value(0), modem.Geraet());

    // typed text reaches the modem only as a number: no second command
    tapi.Waehlen(QStringLiteral("0301 234-56;H"));
    EXPECT_TRUE(tapi.AnrufVorhanden());
    ASSERT_TRUE(WartenBis([&] { return tapi.Verbunden(); }));
    tapi.Auflegen();
    ASSERT_TRUE(WartenBis([&] { return !tapi.Verbunden() && !tapi.AnrufVorhanden(); }));
    EXPECT_EQ(modem.Zeilen(), (QStringList{"ATE0", "ATD030123456;", "ATH"}));

    // no call: hanging up sends nothing; telephony off or no line: dialling sends nothing
    tapi.Auflegen();
    TapiPort = -1;
    tapi.Waehlen(QStringLiteral("0301"));
    TapiPort = 0;
    TapiVerwenden = false;
    tapi.Waehlen(QStringLiteral("0301"));
    TapiVerwenden = true;
    tapi.Waehlen(QStringLiteral("kein Anschluss"));
    EXPECT_TRUE(nichtsMehr(modem, 3));
    EXPECT_FALSE(tapi.AnrufVorhanden());
    EXPECT_EQ(dialoge.anfragen().size(), 0u);

    tapi.Beenden();
    EXPECT_TRUE(tapi.Leitung().isEmpty());
    EXPECT_FALSE(tapi.Initialisiert());
}

TEST_F(TelefonTest, NurZiffernUndWahlzeichenGehenAnDasModem)
{
    const struct {
        const char *eingabe, *gewaehlt;
    } faelle[] = {
        {"+49 (89) 123-45", "+498912345"},
        {"0301;ATH", "0301"},
        {"0221*31#,9", "0221*31#,9"},
        {"\r\nATZ", ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(TTapi::Waehlziffern(QString::fromUtf8(f.eingabe)), QString::fromUtf8(f.gewaehlt)) << f.eingabe;
}

TEST_F(TelefonTest, FehlerantwortenWerdenGemeldetUndBeendenDenAnruf)
{
    const struct {
        const char *antworten, *meldung;
        bool auflegen, verbunden;   // the case hangs up after the dial; connected afterwards
    } faelle[] = {
        {"ATD=ERROR", "Die Nummer konnte nicht gewählt werden (ERROR).", false, false},
        {"ATD=BUSY", "Die Nummer ist besetzt (BUSY).", false, false},
        {"ATD=NO DIALTONE", "Kein Wählton (NO DIALTONE).", false, false},
        {"ATD=OK|NO CARRIER", "Keine Verbindung (NO CARRIER).", false, false},
        {"ATH=ERROR", "Die Verbindung konnte nicht beendet werden (ERROR).", true, true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.antworten);
        TTestmodem modem(QString::fromLatin1(f.antworten));
        ASSERT_TRUE(modem.Bereit());
        ScriptedDialogs dialoge;
        einschalten(modem.Geraet());
        TTapi tapi;
        tapi.Erzeugen();
        tapi.Waehlen(QStringLiteral("0301"));
        if (f.auflegen) {
            ASSERT_TRUE(WartenBis([&] { return tapi.Verbunden(); }));
            tapi.Auflegen();
        }
        ASSERT_TRUE(WartenBis([&] { return !dialoge.anfragen().empty(); }));
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(f.meldung));
        EXPECT_EQ(tapi.Verbunden(), f.verbunden);
        EXPECT_EQ(tapi.AnrufVorhanden(), f.verbunden);
        EXPECT_TRUE(TapiVerwenden);
    }
}

TEST_F(TelefonTest, FehlendeOderVerschlosseneLeitungSchaltetDasTelefonAb)
{
    QTemporaryDir ordner;
    QFile datei(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.close();
    const struct {
        QString modem;
        int port;
        const char *meldung;   // start of the notice, empty: none
        bool verwenden;        // telephony on afterwards
    } faelle[] = {
        {ordner.filePath(QStringLiteral("fehlt")), 0, "Das Modem fehlt ist nicht vorhanden.", false},
        {datei.fileName(), 0, "Das Modem datei kann nicht geöffnet werden: ", false},
        {QString(), 999, "Die Telefonleitung 999 ist nicht vorhanden.", false},
        // no line chosen: nothing is bound, dialling does nothing
        {datei.fileName(), -1, "", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.port);
        ScriptedDialogs dialoge;
        TelefonModem = f.modem;
        TapiVerwenden = true;
        TapiPort = f.port;
        TTapi tapi;
        tapi.Erzeugen();
        EXPECT_EQ(TapiVerwenden, f.verwenden);
        EXPECT_TRUE(tapi.Leitung().isEmpty());
        tapi.Waehlen(QStringLiteral("0301"));
        EXPECT_FALSE(tapi.AnrufVorhanden());
        if (*f.meldung == 0) {
            EXPECT_TRUE(dialoge.anfragen().empty());
            continue;
        }
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QString::fromUtf8(f.meldung))) << dialoge.letzte().zeile1.toStdString();
        EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Das Telefonwählen ist ausgeschaltet."));
    }
}

TEST_F(TelefonTest, ModemleitungOhneTelefongeraet)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    einschalten(modem.Geraet());
    TTapi tapi;
    EXPECT_EQ(tapi.LeitungOeffnen(-1), -1);
    EXPECT_EQ(tapi.LeitungOeffnen(0), 0);
    EXPECT_EQ(tapi.FaehigkeitenText(), QStringLiteral("Phone Capabilities: Not Supported "));
    PhoneVolume = PhoneGain = 4;
    for (int geraet : {0, 1, 2})
        EXPECT_EQ(tapi.TelefonstatusLesen(geraet), 0);
    EXPECT_EQ(PhoneVolume, 0);
    EXPECT_EQ(PhoneGain, 0);
}

} // namespace
