// The word processor as the running program reaches it: the club's "Word verwenden" setting in
// the club database, the real start-up, login, "Extras" > "Brief..." opens the letter template
// in LibreOffice (headless, with its own profile), not in the built-in editor; the office quits
// with the program.
#include "data/db/datenbank.h"
#include "support/db/firebirdserver.h"
#include "support/office.h"
#include "support/xsitzung/xsitzung.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

XSITZUNG_TEST(Prozess, XSitzungBriefAusDemMenueInLibreOffice)
{
    OFFICE_ODER_UEBERSPRINGEN();
    TXLauf lauf;
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    const QString vorlage = lauf.arbeit.filePath(QStringLiteral("brief.txt"));
    {
        QFile f(vorlage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Lieber <Adresse.Name>,\r\n");
    }
    // the club's own settings ("Word verwenden" of the options' forms page)
    ASSERT_EQ(TFirebirdServer::IsqlDatei(
                  w.dbs.Db().DBClubdaten.Name(),
                  QStringLiteral("INSERT INTO KONFIG (ART, NAME, WERT) VALUES ('Formulare', 'Wordapp', 'True');\n"
                                 "INSERT INTO KONFIG (ART, NAME, WERT) VALUES ('Formulare', 'Briefvorlage', '%1');\nCOMMIT")
                      .arg(vorlage)),
              QString());
    // the program finds the office suite and its private profile in its environment
    const QString profil = lauf.arbeit.filePath(QStringLiteral("officeprofil"));
    Umgebung programm("VARNIX_OFFICE", OfficeProgramm());
    Umgebung unsichtbar("VARNIX_OFFICE_UNSICHTBAR", QStringLiteral("1"));
    Umgebung eigenesProfil("VARNIX_OFFICE_PROFIL", profil);
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());
    OHNE_FEHLER(s.menuepfad({QStringLiteral("MBtnExtras"), QStringLiteral("MBrief")}));

    // the office runs below the program, with the program's profile
    qint64 office = 0;
    ASSERT_TRUE(XWarten(
        [&] {
            const qint64 bruecke = KindprozessVon(lauf.varnix.processId(), "python3");
            const qint64 start = bruecke ? KindprozessVon(bruecke, "oosplash") : 0;
            office = start ? KindprozessVon(start, "soffice.bin") : 0;
            return office != 0 && QFile::exists(profil + QStringLiteral("/user/registrymodifications.xcu"));
        },
        120000))
        << "kein LibreOffice unter dem Programm, Programm " << lauf.varnix.state() << "\n"
        << lauf.varnix.readAllStandardError().toStdString() << s.text().toStdString();
    // neither the notice nor the built-in editor
    EXPECT_FALSE(s.finden([](const TWidget &x) { return x.text.contains(QStringLiteral("nicht installiert")); }).has_value());
    EXPECT_FALSE(s.finden([](const TWidget &x) { return x.art == QLatin1String("fenster") && x.text == QLatin1String("Brief"); })
                     .has_value())
        << s.text().toStdString();

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_TRUE(XWarten([office] { return !QDir(QStringLiteral("/proc/%1").arg(office)).exists(); }, 60000))
        << "LibreOffice läuft nach dem Programmende weiter";
}
