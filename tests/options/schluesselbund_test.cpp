// The passwords the program sends, kept in the desktop's secret store: entered in the options,
// read back at the next start-up read and used, moved there from an older settings file, and the
// settings file as before when the store is locked or missing. The store is a keyring of the
// test's own on a private session bus.
#include "optionen_fixture.h"

#include "app/options/optionenaktionen.h"
#include "comms/mail/mailversand.h"
#include "data/settings/geheimnisse.h"
#include "foundation/helpers.h"
#include "platform/geheim/geheimspeicher.h"
#include "support/options/fakesmtp.h"
#include "support/schluesselbunddienst.h"
#include "support/umgebung.h"

#include <tuple>

namespace {

class SchluesselbundTest : public OptionenTest {
protected:
    void SetUp() override
    {
        OptionenTest::SetUp();
        m_alt = Geheimspeicher.Setzen(&m_speicher);
    }
    void TearDown() override
    {
        Geheimspeicher.Setzen(m_alt);
        OptionenTest::TearDown();
    }
    // What the store holds for a key of the settings file in use.
    QString imSpeicher(const char *sektion, const char *schluessel, TGeheimErgebnis *r = nullptr)
    {
        QString wert;
        const TGeheimErgebnis e = m_speicher.Lesen({Einstellungsdatei, QString::fromLatin1(sektion), QString::fromLatin1(schluessel)}, &wert, nullptr);
        if (r)
            *r = e;
        return wert;
    }
    // The start-up read of the settings file as it stands, from the data root of startLesen.
    void nochmalStarten()
    {
        ZustandZuruecksetzen();
        RegisterVorgabenSetzen();
        const Datenwurzel wurzel(m_ordner.filePath(QStringLiteral("wurzel")));
        EinstellungenLadenAus(m_ordner.path());
    }
    int hinweise() const { return dialoge.anzahl(DialogAnfrage::Hinweis); }

    TSchluesselbund m_speicher;
    IGeheimspeicher *m_alt = nullptr;
};

TEST_F(SchluesselbundTest, KennwortAusDenOptionenLiegtImSchluesselbundUndGiltBeimNaechstenStart)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    TFakeSmtp server;
    ASSERT_TRUE(startLesen([&](IniFile &ini) {
        ini.writeString(QStringLiteral("email"), QStringLiteral("EmailHost"), QStringLiteral("127.0.0.1"));
        ini.writeString(QStringLiteral("email"), QStringLiteral("EmailPort"), QString::number(server.Port()));
        ini.writeString(QStringLiteral("email"), QStringLiteral("EmailAuthent"), QStringLiteral("1"));
        ini.writeString(QStringLiteral("email"), QStringLiteral("EmailSSLVerschl"), QStringLiteral("1"));
        ini.writeString(QStringLiteral("email"), QStringLiteral("EmailKontoname"), QStringLiteral("verein"));
    }));
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.EmailKennung = QStringLiteral("ge heim:ä"); }));
    // the administrator's password save of the options
    ASSERT_TRUE(AdminKennwortSpeichern(QStringLiteral("Sys.Db-1"), QString(), QString(), nullptr));
    // the file names the store, the store holds the passwords
    EXPECT_EQ(wert("email", "EmailKennung"), GeheimReferenz);
    EXPECT_EQ(wert("Sicherheit", "AdminPasswort"), GeheimReferenz);
    EXPECT_EQ(imSpeicher("email", "EmailKennung"), QStringLiteral("ge heim:ä"));
    EXPECT_EQ(imSpeicher("Sicherheit", "AdminPasswort"), QStringLiteral("Sys.Db-1"));

    // the next start: nothing of the store before the first paint, the passwords after it
    nochmalStarten();
    EXPECT_TRUE(EmailKennung.isEmpty());
    EXPECT_TRUE(GeheimnisseOffen());
    EXPECT_TRUE(GeheimnisseNachDemStart());
    EXPECT_EQ(EmailKennung, QStringLiteral("ge heim:ä"));
    EXPECT_EQ(DatenbankPasswort, QStringLiteral("Sys.Db-1"));
    EXPECT_EQ(hinweise(), 0);

    // the mail the program sends logs in with it
    TSmtpNachricht n = SmtpNachrichtAusAuftrag({});
    n.CaDatei = server.ZertifikatDatei();
    n.Absender = QStringLiteral("verein@example.org");
    n.Empfaenger = QStringLiteral("vorstand@example.org");
    n.Betreff = QStringLiteral("Test");
    QString fehler;
    ASSERT_TRUE(SmtpSenden(n, fehler)) << fehler.toStdString();
    const TFakeSmtp::TProtokoll p = server.Ergebnis();
    EXPECT_EQ(p.Benutzer, "verein");
    EXPECT_EQ(p.Kennwort, "ge heim:ä");

    // an emptied password leaves neither file nor store holding it
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.EmailKennung.clear(); }));
    EXPECT_EQ(wert("email", "EmailKennung"), QString());
    TGeheimErgebnis r{};
    imSpeicher("email", "EmailKennung", &r);
    EXPECT_EQ(r, TGeheimErgebnis::Fehlt);
}

TEST_F(SchluesselbundTest, AeltereDateiGibtIhreKennwoerterAnDenSchluesselbund)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    ASSERT_TRUE(startLesen([](IniFile &ini) {
        ini.writeString(QStringLiteral("Internet"), QStringLiteral("FtpProxyPasswort"), KennwortVerschleiern(QStringLiteral("proxy1")));
        ini.writeString(QStringLiteral("Fernwartung"), QStringLiteral("FernwartungSchluessel"), KennwortVerschleiern(QStringLiteral("fw-2")));
        ini.writeString(QStringLiteral("Ligaweb"), QStringLiteral("Client"), KennwortVerschleiern(QStringLiteral("liga3")));
        ini.writeString(QStringLiteral("Sicherheit"), QStringLiteral("ServerPasswort"), KennwortVerschleiern(QStringLiteral("werk")));
    }));
    // read as before, at once
    EXPECT_EQ(FtpEinstellungen.ProxyPasswort, QStringLiteral("proxy1"));
    EXPECT_FALSE(GeheimnisseNachDemStart());
    for (const auto &[sektion, schluessel, klar] : {std::tuple{"Internet", "FtpProxyPasswort", "proxy1"},
                                                    {"Fernwartung", "FernwartungSchluessel", "fw-2"},
                                                    {"Ligaweb", "Client", "liga3"}}) {
        EXPECT_EQ(wert(sektion, schluessel), GeheimReferenz) << schluessel;
        EXPECT_EQ(imSpeicher(sektion, schluessel), QString::fromLatin1(klar)) << schluessel;
    }
    // the server's delivered default is a setting of the installation and stays in the file
    EXPECT_EQ(KennwortEntschleiern(wert("Sicherheit", "ServerPasswort")), QStringLiteral("werk"));

    nochmalStarten();
    EXPECT_TRUE(GeheimnisseNachDemStart());
    EXPECT_EQ(FtpEinstellungen.ProxyPasswort, QStringLiteral("proxy1"));
    EXPECT_EQ(FernwartungSchluessel, QStringLiteral("fw-2"));
    EXPECT_EQ(LigawebClient, QStringLiteral("liga3"));
}

TEST_F(SchluesselbundTest, DatenbankserverBekommtSeinKennwortSchonBeimLesen)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    ASSERT_TRUE(startLesen([](IniFile &ini) {
        ini.writeString(QStringLiteral("Server"), QStringLiteral("Protokoll"), QStringLiteral("TCP"));
        ini.writeString(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("127.0.0.1"));
    }));
    ASSERT_TRUE(AdminKennwortSpeichern(QStringLiteral("Srv.9"), QString(), QString(), nullptr));
    ASSERT_EQ(wert("Sicherheit", "AdminPasswort"), GeheimReferenz);
    // the connection to a server is made while the settings are read: the password is there then
    nochmalStarten();
    EXPECT_FALSE(GeheimnisseOffen());
    EXPECT_EQ(DatenbankPasswort, QStringLiteral("Srv.9"));
}

TEST_F(SchluesselbundTest, GesperrterSchluesselbundLaesstDieDateiGeltenUndSagtEsEinmal)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    ASSERT_TRUE(startLesen([](IniFile &) {}));
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.EmailKennung = QStringLiteral("vorher"); }));
    ASSERT_EQ(wert("email", "EmailKennung"), GeheimReferenz);
    ASSERT_TRUE(dienst.Sperren());

    // the start cannot read it: the key stays empty, the file keeps the reference for a later start
    nochmalStarten();
    EXPECT_FALSE(GeheimnisseNachDemStart());
    EXPECT_TRUE(EmailKennung.isEmpty());
    ASSERT_EQ(hinweise(), 1);
    EXPECT_TRUE(dialoge.anfragen().back().zeile1.contains(QStringLiteral("Schlüsselbund")));
    dialogOk();
    EXPECT_EQ(wert("email", "EmailKennung"), GeheimReferenz);

    // a password entered now goes to the file, scrambled, without a second notice
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.EmailKennung = QStringLiteral("neu"); }));
    ASSERT_TRUE(AdminKennwortSpeichern(QStringLiteral("neu2"), QString(), QString(), nullptr));
    EXPECT_EQ(KennwortEntschleiern(wert("email", "EmailKennung")), QStringLiteral("neu"));
    EXPECT_EQ(KennwortEntschleiern(wert("Sicherheit", "AdminPasswort")), QStringLiteral("neu2"));
    EXPECT_EQ(hinweise(), 1);
}

TEST_F(SchluesselbundTest, OhneSitzungsbusBleibtAllesInDerDatei)
{
    const Umgebung ohneBus("DBUS_SESSION_BUS_ADDRESS", QString());
    const Umgebung ohneLaufzeit("XDG_RUNTIME_DIR", QString());
    ASSERT_TRUE(startLesen([](IniFile &ini) {
        ini.writeString(QStringLiteral("email"), QStringLiteral("EmailKennung"), KennwortVerschleiern(QStringLiteral("alt")));
    }));
    EXPECT_EQ(EmailKennung, QStringLiteral("alt"));
    EXPECT_FALSE(GeheimnisseNachDemStart());
    ASSERT_TRUE(ok([](TOptionenWerte &w) { w.EmailKennung = QStringLiteral("neu"); }));
    EXPECT_EQ(KennwortEntschleiern(wert("email", "EmailKennung")), QStringLiteral("neu"));
    EXPECT_EQ(hinweise(), 0);
}

} // namespace
