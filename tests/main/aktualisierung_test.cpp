// The update check through the main window: its info and update labels after the check, and
// the offer behind the update label with the checked installer download.
#include "app/main/endeverdrahtung.h"
#include "app/main/updateverdrahtung.h"
#include "comms/aktualisierung/hinweisupdate.h"
#include "comms/aktualisierung/updatepruefung.h"
#include "comms/ende/programmende.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "support/comms/dateitestserver.h"
#include "support/updateschluessel.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace {

// Runs the update check and the update offer of the main window against a local file server, with
// no real installer started. SetUp redirects the globals Updateserver, Programmversion,
// InternetVorhanden and InstallerOeffnen, and TearDown puts the saved values back. One test calls
// InfoPruefen and reads the two labels. The others put up a signed version list, click LUpdate and
// answer the dialog through the function given to ModalAusfuehrenSetzen. What would have been
// opened collects in geoeffnet.
class AktualisierungTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        ASSERT_TRUE(server.Starten());
        m_server = Updateserver;
        m_version = Programmversion;
        m_internet = InternetVorhanden;
        Updateserver = server.Adresse();
        // The installed version that the lists are compared with: 41.05.0310 counts as an update,
        // while 41.05.0304 is the same version and gives none.
        Programmversion = QStringLiteral("41.05.0304");
        InternetVorhanden = true;
        server.Ablegen(QStringLiteral("Update/Info_Varnix_05.html"), "Neue Formulare");
        m_oeffnen = InstallerOeffnen;
        // Takes the place of the real opener, so an accepted update starts no process. The file
        // name alone is kept, so the expectations do not depend on the download folder.
        InstallerOeffnen = [this](const QString &pfad) { geoeffnet << QFileInfo(pfad).fileName(); };
    }
    void TearDown() override
    {
        // The functions set by the tests capture local variables by reference and must not outlive
        // the test.
        ModalAusfuehrenSetzen(nullptr);
        // An accepted update leaves the program end running. Its timer has to stop here so that it
        // does not fire into a later test.
        ProgrammendeAblauf().TimerEnde.stop();
        InstallerOeffnen = m_oeffnen;
        Updateserver = m_server;
        Programmversion = m_version;
        InternetVorhanden = m_internet;
        UpdatePruefung().InternetErreichbar = false;
        HauptfensterTest::TearDown();
    }
    TTestUpdateschluessel release;
    TDateiTestServer server;
    QStringList geoeffnet;
    // Points the global Aktualisierung at AktualisierungKomm() when the fixture is constructed,
    // before SetUp. As it is declared after server, it is destroyed before the server.
    TPortErsatz<decltype(Aktualisierung), IAktualisierung> m_port{Aktualisierung, &AktualisierungKomm()};

private:
    QString m_server, m_version;
    bool m_internet = false;
    std::function<void(const QString &)> m_oeffnen;
};

} // namespace

TEST_F(AktualisierungTest, LabelsNachDerPruefung)
{
    // The list has one line per program line. The installed 41.05 finds its newer version under
    // Update05. The info label gets its text from the page put up in SetUp, appended to "Neue Info
    // vom".
    server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"), "Update05=41.05.0310\nUpdate06=41.06.0001\n", release);
    Aktualisierung->InfoPruefen();
    EXPECT_EQ(Main->LInfo->text(), QStringLiteral("Neue Info vom Neue Formulare"));
    EXPECT_EQ(Main->LUpdate->text(), QStringLiteral("Neues Update verfügbar !"));
    EXPECT_TRUE(Aktualisierung->InternetErreichbar());

    // The second check runs on labels that are already filled: the old update text has to go, as
    // an offer without a connection could not be fetched.
    InternetVorhanden = false;
    Aktualisierung->InfoPruefen();
    EXPECT_EQ(Main->LInfo->text(), QStringLiteral("Internet nicht verfügbar"));
    EXPECT_TRUE(Main->LUpdate->text().isEmpty());
    // the start page shows the whole text, not the width of "Info"
    EXPECT_GE(Main->LInfo->width(), Main->LInfo->sizeHint().width());
}

TEST_F(AktualisierungTest, AngebotLaedtNurDenGeprueftenInstaller)
{
    const QByteArray installer("installer 06");
    // The checksum of the 06 installer as lower-case hex digits. The 05 file differs from it in
    // one character, so the same value serves as the wrong checksum in the second case.
    const QByteArray sha = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
    server.Ablegen(QStringLiteral("Update/Update_Varnix_05.exe"), "installer 05");
    server.Ablegen(QStringLiteral("Update/Update_Varnix_06.exe"), installer);
    struct Fall {
        QByteArray liste;
        bool upgradeWaehlen;
        const char *zeile1;      // the update line of the dialog
        bool upgradeMoeglich;
        QStringList geoeffnet;   // installers opened
    };
    // With 41.05.0304 installed, the first list holds no newer 05 version, but its 06 line enables
    // the upgrade. The second lists 41.05.0310 and has no 06 line, so the upgrade stays disabled.
    const Fall faelle[] = {
        // the upgrade's installer takes the line of the listed upgrade version
        {"Update05=41.05.0304\nUpdate06=41.06.0001\nUpdate06SHA256=" + sha + "\n", true,
         "Kein neues Update für die installierte Programmversion verfügbar.", true, {"Update_Varnix_06.exe"}},
        // a checksum that does not match: notice, nothing opened, the program runs on
        {"Update05=41.05.0310\nUpdate05SHA256=" + sha + "\n", false, "Neues Update verfügbar, Version: 41.05.0310",
         false, {}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.liste.toStdString());
        server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"), f.liste, release);
        geoeffnet.clear();
        // The first case ends with the program end running. Without the stop, the second case
        // would find Laeuft() still true from it.
        ProgrammendeAblauf().TimerEnde.stop();
        // Set by hand, because no InfoPruefen runs before the click in this test.
        UpdatePruefung().InternetErreichbar = true;
        ScriptedDialogs dialoge;
        // Answers the message that the program will be closed. It comes before the outcome of the
        // check, which is why it is expected as the first request below.
        dialoge.antworten(mrOk);
        int gezeigt = 0;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            auto *h = dynamic_cast<THinweisUpdate *>(d);
            EXPECT_TRUE(h);
            if (!h)
                return 0;
            ++gezeigt;
            EXPECT_EQ(h->windowTitle(), QStringLiteral("Achtung !"));
            EXPECT_EQ(h->LHinweis1->text(), QString::fromUtf8(f.zeile1));
            EXPECT_TRUE(h->CBUpdate->isEnabled());
            EXPECT_EQ(h->CBUpgrade->isEnabled(), f.upgradeMoeglich);
            EXPECT_EQ(h->BtnInformation->isVisibleTo(h), f.upgradeMoeglich);
            // click() instead of setChecked(), so that the boxes react as they do to the user and
            // the upgrade can take the mark from the update.
            h->CBUpdate->click();
            if (f.upgradeWaehlen) {
                h->CBUpgrade->click();   // at most one box stays checked
                EXPECT_FALSE(h->CBUpdate->isChecked());
            }
            return static_cast<int>(QDialog::Accepted);
        });
        Main->LUpdateClick();
        EXPECT_EQ(gezeigt, 1);
        EXPECT_EQ(geoeffnet, f.geoeffnet);
        ASSERT_GE(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Programm wird für das Update geschlossen !"));
        // The program may end only for an installer that was opened: the first case has one entry
        // and runs the end, the second has none and the program stays.
        EXPECT_EQ(ProgrammendeAblauf().Laeuft(), !f.geoeffnet.isEmpty());
        if (f.geoeffnet.isEmpty())
            EXPECT_EQ(dialoge.letzte().zeile1,
                      QStringLiteral("Das Update konnte nicht geprüft werden und wird nicht geöffnet."));
    }
}

TEST_F(AktualisierungTest, AbbrechenOderServerFehler)
{
    server.AblegenSigniert(QStringLiteral("Update/Update_Varnix.html"), "Update05=41.05.0310\n", release);
    UpdatePruefung().InternetErreichbar = true;
    // Leaving the offer with Rejected has to end the click silently, without the closing message.
    ModalAusfuehrenSetzen([](QDialog *) { return static_cast<int>(QDialog::Rejected); });
    ScriptedDialogs dialoge;
    Main->LUpdateClick();
    EXPECT_TRUE(dialoge.anfragen().empty());

    // Nothing is expected to listen on this port, so the connection is refused at once and no
    // outside network is needed.
    Updateserver = QStringLiteral("http://127.0.0.1:1");   // the request fails: its error, no dialog
    ModalAusfuehrenSetzen([](QDialog *) {
        ADD_FAILURE() << "Dialog trotz Fehler";
        return 0;
    });
    Main->LUpdateClick();
    // dialoge has been recording since before the first click, which added nothing, so the one
    // notice belongs to the failed request.
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_TRUE(geoeffnet.isEmpty());
}
