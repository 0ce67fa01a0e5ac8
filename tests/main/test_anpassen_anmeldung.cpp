// Rights customised by the administrator reach another user through his real login.
#include "app/main/loginfenster.h"
#include "main_fixture.h"
#include "support/db/tempdatenbank.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

// Stores a restricted right, logs in through TLogin as another user and then checks which address
// entries the main window still shows.
TEST_F(HauptfensterTest, SpielerFehltNachDerAnmeldungDesKassierers)
{
    TTempDatenbanken dbs;
    dbs.Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('001', 'Kegelfreunde')"));
    // With no password stored and none required, the empty password field below is accepted.
    dbs.Sql(TDbArt::Global,
            QStringLiteral("INSERT INTO ANMELDEDATEN (NAME, CLUB, PASSWORT, NEEDPASSW) VALUES ('kassierer', 'Kegelfreunde', NULL, FALSE)"));
    const QString datei = Einstellungsdatei, pfad = Datenbankpfad;
    const TBenutzerrechte rechte = Benutzerrechte;
    Einstellungsdatei = dbs.Ordner() + QStringLiteral("/Varnix.inf");
    QFile f(Einstellungsdatei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file and Benutzerrechte below hold the same value, as they would after a real change.
    f.write("[Anpassen]\r\nMAdressen=7\r\n");
    f.close();
    Datenbankpfad = dbs.Ordner();
    Datenbank = &dbs.Db();
    Benutzerrechte.MAdressen = 7;   // as "Anpassen" wrote it with "Spieler" unticked
    {
        // The block ends the login window's life before the globals are restored, and Login is
        // cleared while the window still exists.
        TLogin login(Main);
        Login = &login;
        login.FormActivate();
        login.CClubname->setCurrentIndex(login.CClubname->findText(QStringLiteral("Kegelfreunde")));
        login.CAnmeldename->setEditText(QStringLiteral("kassierer"));
        login.EPasswort->clear();
        EXPECT_TRUE(login.BtnLoginClick());
        EXPECT_FALSE(Main->Aktionen.at(QStringLiteral("MAdressenSpieler"))->isVisible());
        EXPECT_TRUE(Main->Aktionen.at(QStringLiteral("MAdressenMitglieder"))->isVisible());
        login.Abmelden();
        Login = nullptr;
    }
    // dbs is local, so its database must not stay reachable through the global pointer.
    Datenbank = nullptr;
    Einstellungsdatei = datei;
    Datenbankpfad = pfad;
    Benutzerrechte = rechte;
    AktClub = {};
}
