// The buttons that act at once: administrator password, security answer, password characters,
// the PC clock through the time service.
#include "optionen_fixture.h"

#include "foundation/helpers.h"
#include "app/options/optionenaktionen.h"
#include "data/settings/einstellungen.h"
#include "data/db/kennworthash.h"

#include <QProcess>
#include <QTest>
#include <optional>

// The check returns the message of the first rule broken, or an empty string when the entries are
// accepted.
TEST_F(OptionenTest, AdminKennwortPruefungen)
{
    struct Fall {
        const char *pw, *wdh, *frage, *antwort, *meldung;
    };
    // The rows also fix the order of the checks. An empty password with a filled repeat counts as
    // a mismatch, so the comparison comes before the test for empty. The tab row has 7 characters
    // and passes the length check, and a tab is not reported as a blank but as an incorrect
    // password. The last row shows that 6 characters, including an accented letter and signs, are
    // enough.
    const Fall faelle[] = {
        {"geheim1", "geheim2", "F", "A", "Passwörter stimmen nicht überein !"},
        {"", "geheim1", "F", "A", "Passwörter stimmen nicht überein !"},
        {"", "", "F", "A", "Passwort ist leer !"},
        {"ge heim", "ge heim", "F", "A", "Passwort hat Leerzeichen !"},
        {"geheim1", "geheim1", "", "A", "Gedächtnisfrage ist leer !"},
        {"geheim1", "geheim1", "F", "", "Antwort ist leer !"},
        {"abc", "abc", "F", "A", "Das Passwort ist zu kurz !"},
        {"geh\tim1", "geh\tim1", "F", "A", "Das Passwort ist nicht korrekt !"},
        {"gé#%!1", "gé#%!1", "F", "A", ""},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(AdminKennwortPruefen(QString::fromUtf8(f.pw), QString::fromUtf8(f.wdh), QString::fromUtf8(f.frage),
                                       QString::fromUtf8(f.antwort)),
                  QString::fromUtf8(f.meldung))
            << f.pw << "/" << f.wdh;
}

// This function judges characters only. A blank and an empty string pass here, although
// AdminKennwortPruefen refuses both with messages of their own.
TEST_F(OptionenTest, KennwortZeichenDruckbarAlleErlaubt)
{
    for (const char *gut : {"a b-c", "Ä€ß#'\"", ""})
        EXPECT_TRUE(KennwortZeichenZulaessig(QString::fromUtf8(gut))) << gut;
    // The bytes C2 AD are one character in UTF-8, U+00AD, so the string has two characters of
    // which the second is normally invisible.
    for (const char *schlecht : {"a\nb", "\x7f", "a\xc2\xad"})   // control, DEL, soft hyphen
        EXPECT_FALSE(KennwortZeichenZulaessig(QString::fromUtf8(schlecht))) << schlecht;
}

// The steps build on each other: the first save fills the settings file, the answer checks read
// it, and the refused save at the end is compared with what the first one left.
TEST_F(OptionenTest, AdminKennwortSpeichernUndAntwortPruefen)
{
    QString benutzer, kennwort;
    // The callback stands for the change on the database server and receives the new password in
    // plain form.
    ASSERT_TRUE(AdminKennwortSpeichern(QStringLiteral("neu#Pass"), QStringLiteral("Hund?"), QStringLiteral("Bello"),
                                       [&](const QString &b, const QString &k) {
                                           benutzer = b;
                                           kennwort = k;
                                       }));
    EXPECT_EQ(kennwort, QStringLiteral("neu#Pass"));
    EXPECT_EQ(AdminPasswort, QStringLiteral("neu#Pass"));
    EXPECT_EQ(wert("Sicherheit", "Frage"), QStringLiteral("Hund?"));
    // The password is stored in a form that can be turned back, unlike the answer, which is kept
    // as a hash.
    EXPECT_EQ(KennwortEntschleiern(wert("Sicherheit", "AdminPasswort")), QStringLiteral("neu#Pass"));
    EXPECT_NE(wert("Sicherheit", "AdminPasswort"), QStringLiteral("neu#Pass"));
    // the answer is only checked: its salted hash, nothing that turns back into it
    EXPECT_TRUE(IstKennwortHash(KennwortEntschleiern(wert("Sicherheit", "Antwort"))));
    EXPECT_FALSE(KennwortEntschleiern(wert("Sicherheit", "Antwort")).contains(QStringLiteral("Bello")));

    QString frage;
    // The check also hands back the stored question through its second argument. The answer must
    // match in case, so "bello" fails, and an empty answer fails too.
    EXPECT_TRUE(SicherheitsantwortPruefen(QStringLiteral("Bello"), frage));
    EXPECT_EQ(frage, QStringLiteral("Hund?"));
    EXPECT_FALSE(SicherheitsantwortPruefen(QStringLiteral("bello"), frage));
    EXPECT_FALSE(SicherheitsantwortPruefen(QString(), frage));
    // an older file with the answer itself still answers
    {
        // Puts the veiled answer itself where the hash was. It has to be saved before the check,
        // which gets no settings object from here.
        IniFile ini(Einstellungsdatei);
        ini.writeString(QStringLiteral("Sicherheit"), QStringLiteral("Antwort"), KennwortVerschleiern(QStringLiteral("Mieze")));
        ASSERT_TRUE(ini.save());
    }
    EXPECT_TRUE(SicherheitsantwortPruefen(QStringLiteral("Mieze"), frage));

    // Refused by the server: nothing changes.
    EXPECT_FALSE(AdminKennwortSpeichern(QStringLiteral("anders1"), QStringLiteral("X"), QStringLiteral("Y"),
                                        [](const QString &, const QString &) { throw std::runtime_error("verweigert"); }));
    // An exception from the callback becomes a false result and a notice with its text. The server
    // must therefore be asked before the password and question are stored, or they would differ
    // from what the server accepts.
    EXPECT_EQ(AdminPasswort, QStringLiteral("neu#Pass"));
    EXPECT_EQ(wert("Sicherheit", "Frage"), QStringLiteral("Hund?"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("verweigert"));
}

TEST_F(OptionenTest, SystemzeitUeberDenZeitdienst)
{
    QString programm;
    QStringList argumente;
    int rc = 0;
    // Replaces the real command, so the test never touches the PC clock. The lambda refers to
    // local variables and has to be removed before they go out of scope.
    ZeitBefehlSetzen([&](const QString &p, const QStringList &a, QString &fehler) {
        programm = p;
        argumente = a;
        if (rc != 0)
            fehler = QStringLiteral("Failed to set time: Access denied");
        return rc;
    });
    const QDateTime zeit(QDate(2026, 3, 14), QTime(15, 9, 26));
    EXPECT_TRUE(SystemzeitSetzen(zeit));
    EXPECT_EQ(programm, QStringLiteral("timedatectl"));
    // Date and time form one argument despite the blank between them, since the arguments are
    // passed as a list.
    EXPECT_EQ(argumente, QStringList({QStringLiteral("set-time"), QStringLiteral("2026-03-14 15:09:26")}));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);

    // A return code other than 0 counts as failure, and the command's error text becomes the
    // second line of the notice.
    rc = 1;
    EXPECT_FALSE(SystemzeitSetzen(zeit));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Rechnerzeit konnte nicht gesetzt werden:"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Failed to set time: Access denied"));
    ZeitBefehlSetzen({});

    // The TIME protocol counts seconds from 1900, Qt from 1970. Between them lie 25567 days of
    // 86400 seconds, which is 2208988800, so this value must give the start of 1970.
    EXPECT_EQ(ZeitprotokollNachDatum(2208988800u).toUTC(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
}

// "Zeit aktualisieren": the server's time plus half the round trip of the query. The query runs
// beside the window: the call returns while the TIME server (python3) still waits to be told
// to answer; it answers 2.1 s after that, so the clock is set one second later than the time it
// sent; a zero answer sets nothing.
TEST_F(OptionenTest, ZeitAbgleichMitHalberLaufzeitOhneDasFensterAufzuhalten)
{
    const QDateTime gesendet(QDate(2026, 3, 14), QTime(15, 9, 26), Qt::UTC);
    // The second argument is the round trip in milliseconds: of 3000, half is added, which gives
    // 1.5 s.
    EXPECT_EQ(ZeitprotokollNachDatum(static_cast<quint32>(gesendet.toSecsSinceEpoch() + 2208988800LL), 3000).toUTC(),
              gesendet.addMSecs(1500));
    QStringList gesetzt;
    ZeitBefehlSetzen([&](const QString &, const QStringList &a, QString &) {
        gesetzt << a.value(1);
        return 0;
    });
    // These settings are global, so they are kept here and put back after the loop.
    const QString host = TimeHost;
    const i32 port = TimePort;
    const double letzter = ZeitUpdateValue;
    for (const quint32 antwort : {static_cast<quint32>(gesendet.toSecsSinceEpoch() + 2208988800LL), 0u}) {
        QProcess server;
        // Binding to port 0 lets the system pick a free port, which the script prints and flushes
        // at once because the test waits for it. The answer goes out as four bytes in network
        // order.
        server.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import socket,struct,sys,time\n"
                                     "s=socket.socket(); s.bind(('127.0.0.1',0)); s.listen(1)\n"
                                     "print(s.getsockname()[1], flush=True)\n"
                                     "c,_=s.accept(); sys.stdin.readline(); time.sleep(2.1); c.sendall(struct.pack('!I',%1)); c.close()\n")
                          .arg(antwort)});
        // The port is printed after listen, so once this line arrives the server can take the
        // connection.
        ASSERT_TRUE(server.waitForReadyRead(10000));
        const QString serverPort = QString::fromLatin1(server.readLine()).trimmed();
        // Empty until the callback has run, which keeps "not finished yet" apart from "finished
        // with false".
        std::optional<bool> fertig;
        const int vorher = gesetzt.size();
        EXPECT_TRUE(ZeitVomServerHolen(QStringLiteral("127.0.0.1"), serverPort, [&](bool ok) { fertig = ok; }));
        // The server is still waiting for its input line, so no answer can have come: a result
        // here would mean that the call had not returned before the query was over.
        EXPECT_FALSE(fertig.has_value());
        EXPECT_EQ(gesetzt.size(), vorher);
        // The line break ends the server's readline, and its wait of 2.1 s starts.
        server.write("los\n");
        server.waitForBytesWritten(5000);
        // Waits with the event loop running, which the query needs in order to deliver its result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fertig.has_value(); }, 20000));
        EXPECT_EQ(fertig.value_or(false), antwort != 0);
        server.waitForFinished(5000);
    }
    ZeitBefehlSetzen({});
    TimeHost = host;
    TimePort = port;
    ZeitUpdateValue = letzter;
    // Half of at least 2.1 s is 1.05 s or more, and the command takes whole seconds, so one second
    // is added. This holds while the round trip stays below 4 s. The single entry also proves that
    // the zero answer set nothing.
    EXPECT_EQ(gesetzt, QStringList{gesendet.addSecs(1).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
}
