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

// Drives TTapi against a simulated modem and compares the command lines the modem received, the
// dialogs shown and the state left behind. Line and on/off switch are global settings, which TTapi
// reads and also changes: a line that cannot be opened clears TapiVerwenden. The fixture therefore
// saves them before each test and restores them afterwards. A test sets the globals first, then
// binds the line with Erzeugen or LeitungOeffnen, and only then dials or sets the phone state.
// Answers to dialling and hanging up arrive later, so those checks wait with WartenBis.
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
        // Has to run before Erzeugen or LeitungOeffnen, which take the line from these globals.
        TelefonModem = geraet;
        TapiVerwenden = true;
        TapiPort = 0;
    }
    // Waits for more lines than expected: true when no further line came.
    static bool nichtsMehr(const TTestmodem &modem, int anzahl) { return !modem.ZeilenAbwarten(anzahl + 1, 300); }

private:
    // The settings as they were before the test. TearDown also runs when an ASSERT ends the body
    // early, so a changed setting does not reach the next test.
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
    // The call exists as soon as it is dialled; it counts as connected only after the modem's OK,
    // hence the wait.
    EXPECT_TRUE(tapi.AnrufVorhanden());
    ASSERT_TRUE(WartenBis([&] { return tapi.Verbunden(); }));
    tapi.Auflegen();
    ASSERT_TRUE(WartenBis([&] { return !tapi.Verbunden() && !tapi.AnrufVorhanden(); }));
    // The first two lines come from binding the line: echo off and the query of the modem's
    // classes. Of the typed text only 030123456 is left, and the semicolon after it is added by
    // the dialling code; it keeps the modem in command mode, so that ATH can follow.
    EXPECT_EQ(modem.Zeilen(), (QStringList{"ATE0", "AT+FCLASS=?", "ATD030123456;", "ATH"}));

    // no call: hanging up sends nothing; telephony off or no line: dialling sends nothing
    tapi.Auflegen();
    TapiPort = -1;
    tapi.Waehlen(QStringLiteral("0301"));
    TapiPort = 0;
    TapiVerwenden = false;
    tapi.Waehlen(QStringLiteral("0301"));
    TapiVerwenden = true;
    // No digit remains of this text, so there is nothing to dial.
    tapi.Waehlen(QStringLiteral("kein Anschluss"));
    // Still the four lines from above: a fifth would mean that one of the calls since then had
    // sent something.
    EXPECT_TRUE(nichtsMehr(modem, 4));
    EXPECT_FALSE(tapi.AnrufVorhanden());
    EXPECT_EQ(dialoge.anfragen().size(), 0u);

    tapi.Beenden();
    EXPECT_TRUE(tapi.Leitung().isEmpty());
    EXPECT_FALSE(tapi.Initialisiert());
}

TEST_F(TelefonTest, NurZiffernUndWahlzeichenGehenAnDasModem)
{
    // Digits, plus, star, hash and comma stay. Blanks, brackets, dashes, letters, semicolons and
    // line breaks must not get through, as a line break or semicolon could start a second command.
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
    // Each script entry names a command and its answer. In the fourth case the dial is first
    // accepted with OK and then lost with NO CARRIER, which must end the call as well.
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
            // Hanging up is tried on a standing connection, so that ATH is really sent and can be
            // refused.
            ASSERT_TRUE(WartenBis([&] { return tapi.Verbunden(); }));
            tapi.Auflegen();
        }
        ASSERT_TRUE(WartenBis([&] { return !dialoge.anfragen().empty(); }));
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(f.meldung));
        EXPECT_EQ(tapi.Verbunden(), f.verbunden);
        // Both flags go together: a failed dial clears them, while a refused ATH leaves the call
        // standing.
        EXPECT_EQ(tapi.AnrufVorhanden(), f.verbunden);
        // A failed call does not switch telephony off; only a line that cannot be bound does, as
        // the next test shows.
        EXPECT_TRUE(TapiVerwenden);
    }
}

TEST_F(TelefonTest, FehlendeOderVerschlosseneLeitungSchaltetDasTelefonAb)
{
    QTemporaryDir ordner;
    // An ordinary file: it exists, so the missing-modem notice does not apply, but it cannot be
    // used as a modem line.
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
        // Set anew in each round, because the round before may have switched it off.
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
        // One notice for the failed binding; the dial after it must not add a second.
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        // Only the start is compared, since the second case goes on with a reason after the colon.
        EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QString::fromUtf8(f.meldung))) << dialoge.letzte().zeile1.toStdString();
        EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Das Telefonwählen ist ausgeschaltet."));
    }
}

TEST_F(TelefonTest, ModemOhneSprachbefehleHatKeinTelefon)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    ScriptedDialogs dialoge;
    einschalten(modem.Geraet());
    TTapi tapi;
    // -1 means no line is open. The 0 further down means an open line without phone devices; a
    // voice modem gives a bit mask there.
    EXPECT_EQ(tapi.LeitungOeffnen(-1), -1);
    EXPECT_EQ(tapi.FaehigkeitenText(), QStringLiteral("Telefonfunktionen: nicht unterstützt\r\nKeine Telefonleitung geöffnet."));
    EXPECT_EQ(tapi.LeitungOeffnen(0), 0);
    EXPECT_EQ(tapi.FaehigkeitenText(), QStringLiteral("Telefonfunktionen: nicht unterstützt\r\nDas Modem modem kennt keine "
                                                      "Sprachbefehle (AT+FCLASS=8)."));
    // Values other than 0, so that the checks below prove that reading resets them.
    PhoneVolume = PhoneGain = 4;
    // 0 is the handset, 1 the headset and 2 the speaker.
    for (int geraet : {0, 1, 2})
        EXPECT_EQ(tapi.TelefonstatusLesen(geraet), 0);
    EXPECT_EQ(PhoneVolume, 0);
    EXPECT_EQ(PhoneGain, 0);
    tapi.TelefonstatusSetzen(0, 1);
    EXPECT_FALSE(tapi.LautstaerkeSetzen(30000));
    // The two lines allowed are those sent when the line was opened.
    EXPECT_TRUE(nichtsMehr(modem, 2));   // nothing is sent to a modem without a phone
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(TelefonTest, SprachmodemZeigtUndSetztTelefonstatusLautstaerkeUndVerstaerkung)
{
    TTestmodem modem(QString(), true);
    ASSERT_TRUE(modem.Bereit());
    ScriptedDialogs dialoge;
    einschalten(modem.Geraet());
    TTapi tapi;
    // handset (1) and speaker (2), no headset
    EXPECT_EQ(tapi.LeitungOeffnen(0), 3);
    const QStringList text = tapi.FaehigkeitenText().split(QStringLiteral("\r\n"));
    EXPECT_EQ(text.mid(0, 2), (QStringList{"Telefonfunktionen: unterstützt", "Telefon: Testmodem GmbH Sprachmodem 56k"}));
    for (const char *zeile : {"Tischtelefon Ja", "Tischtelefon: Lautstärke Ja", "Tischtelefon: Lautsprecher und Mikro Ja",
                              "Headset Nein", "Lautsprecher Ja", "Lautsprecher: Mikrofon Ja", "Lautsprecher: Verstärkung Ja"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile;
    EXPECT_FALSE(text.contains(QStringLiteral("Headset: Aus Ja")));

    // The state read back is numbered one higher than the state set: 3 on the speaker reads as 4,
    // 0 on the handset as 1. The handset set to 1 is the exception and reads as 4.
    const struct {
        int geraet, status;
        const char *befehl;
        int gelesen;   // state read back: 1 on hook .. 4 microphone and speaker
    } faelle[] = {
        {2, 3, "AT+VLS=7", 4}, {2, 2, "AT+VLS=5", 3}, {2, 1, "AT+VLS=8", 2}, {0, 0, "AT+VLS=0", 1},
        // the handset carries microphone and speaker together
        {0, 1, "AT+VLS=2", 4},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.befehl);
        tapi.TelefonstatusSetzen(f.geraet, f.status);
        // Must come before the state is read, because reading sends AT+VLS? and that would then be
        // the last line.
        EXPECT_EQ(modem.Zeilen().last(), QString::fromLatin1(f.befehl));
        EXPECT_EQ(tapi.TelefonstatusLesen(f.geraet), f.gelesen);
        // Reading the state also refills the global volume and gain.
        EXPECT_EQ(PhoneVolume, 4);
        EXPECT_EQ(PhoneGain, 1);
    }
    // the speaker in the handset's state reads as 2; the headset has no hook switch
    tapi.TelefonstatusSetzen(0, 3);
    EXPECT_EQ(tapi.TelefonstatusLesen(2), 2);
    EXPECT_EQ(tapi.TelefonstatusLesen(1), 0);
    tapi.TelefonstatusSetzen(1, 3);   // no headset: nothing sent
    // The last line is still the query from the readings above, so the headset call sent nothing.
    EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VLS?"));

    // track-bar positions become the modem's 0..255
    EXPECT_TRUE(tapi.LautstaerkeSetzen(65535));
    EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VGR=255"));
    EXPECT_EQ(tapi.Lautstaerke(), 65535);
    EXPECT_TRUE(tapi.VerstaerkungSetzen(0));
    EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VGT=0"));
    EXPECT_EQ(tapi.Verstaerkung(), 0);
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(TelefonTest, BeimStartGebundenesSprachmodemMeldetAbgelehntenTelefonstatus)
{
    // The modem refuses just this one command, the one for speaker state 3 in the test above.
    TTestmodem modem(QStringLiteral("AT+VLS=7=ERROR"), true);
    ASSERT_TRUE(modem.Bereit());
    ScriptedDialogs dialoge;
    einschalten(modem.Geraet());
    TTapi tapi;
    // the start-up binds the voice modem's line and keeps telephony on
    tapi.Erzeugen();
    EXPECT_TRUE(TapiVerwenden);
    // 1 for the handset plus 2 for the speaker.
    ASSERT_EQ(tapi.Telefongeraete(), 3);
    tapi.TelefonstatusSetzen(2, 3);
    // No wait here, unlike after dialling: the answer has been handled when TelefonstatusSetzen
    // returns.
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Der Telefonstatus konnte nicht gesetzt werden (AT+VLS=7)."));
}

} // namespace
