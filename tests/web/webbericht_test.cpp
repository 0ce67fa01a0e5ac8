// The web report: a form of the channel "Webbericht" exported and stored by FTP (pyftpdlib).
#include "comms/web/weboptionen.h"
#include "comms/web/webseiten.h"
#include "comms/web/webupload.h"
#include "data/settings/einstellungen.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/auswahlformular.h"
#include "printing/druckformular.h"
#include "support/comms/ftptestserver.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs the report export against a local FTP server, with the form catalogue in temporary
// databases and slot 1 holding a team game with the server's account. The dialog hook plays the
// user: it either confirms the offered form or cancels. The send then goes from the form choice
// over an export in TempDir to the store on the server. The tests read the result back from the
// server's root and look into the temp folder for leftovers. Since the code under test works on
// globals, SetUp must run before a window is made, and TearDown puts them back.
class Webbericht : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
        ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/bericht")));
        // The export folder is the fixture's own directory, so tempDateien() sees just what this
        // test's export leaves behind.
        TempDir = temp.path();
        alteDb = Datenbank;
        Datenbank = &dbs.Db();
        alterOrdner = FormularDir;
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        TDruckformular::FormularSpeichern(TDruckformular::ClubDb(),
                                          {QStringLiteral("Web"), QStringLiteral("Liga"), QStringLiteral("Spielbericht"),
                                           QStringLiteral("Webbericht"), QStringLiteral("Spielbericht.crd")});
        WettkBelegt[1] = 1;
        AktWettkNr = 1;
        TWettkDef &w = WettkDaten(1);
        w = TWettkDef{};
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Formulargruppe = QStringLiteral("Liga");
        w.Formularauswahl = QStringLiteral("Spielbericht");
        for (int m = 1; m <= 2; ++m) {
            w.Mannschaftsliste[m] = m;
            w.Mannschaften[m].Name = m == 1 ? QStringLiteral("Heimverein Nord") : QStringLiteral("Gaeste Sued");
        }
        w.FtpHost = QStringLiteral("127.0.0.1");
        w.FtpPort = server.Port();
        w.FtpBenutzer = TFtpTestServer::Benutzer();
        w.FtpPasswort = TFtpTestServer::Kennwort();
        w.WebberichtPfad = QStringLiteral("web/bericht");
        w.WebberichtDatei = QStringLiteral("bild.jpg");
        // Kind 1 yields a JPEG and kind 2 a PDF, as the second test shows.
        w.WebberichtArt = 1;
        // Runs in place of each modal dialog. A dialog of another class, or abbrechen, ends with
        // 2; otherwise the preselected form is noted in gewaehlt before OK is pressed, and the
        // dialog's own result is passed on.
        ModalAusfuehrenSetzen([this](QDialog *d) {
            auto *a = qobject_cast<TAuswahlFormular *>(d);
            if (!a || abbrechen)
                return 2;
            gewaehlt = a->EFormular->currentText();
            a->BtnOkClick();
            return a->result();
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it has to go before the fixture is destroyed.
        ModalAusfuehrenSetzen(nullptr);
        WettkDaten(1) = TWettkDef{};
        WettkBelegt[1] = 0;
        AktWettkNr = 0;
        FormularDir = alterOrdner;
        Datenbank = alteDb;
        TempDir.clear();
    }
    // Gives an empty array for a missing file as well as for an empty one, so isEmpty() serves as
    // proof that nothing arrived.
    QByteArray gespeichert(const QString &name) const
    {
        QFile f(server.Wurzel() + QStringLiteral("/web/bericht/") + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList tempDateien() const { return QDir(temp.path()).entryList(QDir::Files); }
    TFtpTestServer server;
    QTemporaryDir temp;
    TTempDatenbanken dbs;
    TDatenbank *alteDb = nullptr;
    QString alterOrdner;
    ScriptedDialogs dialoge;
    bool abbrechen = false;
    QString gewaehlt;
};

} // namespace

// "Bericht senden" with PDF and a name without extension: "bericht.pdf" arrives and reads the
// game; the temp folder is left empty.
TEST_F(Webbericht, PdfFromTheWindowArrivesAndNothingStays)
{
    TWeboptionen f;
    f.FormActivate();
    TSeiteSpielbericht &s = *f.Spielbericht;
    EXPECT_TRUE(s.BtnBerichtSenden->isEnabled());
    // Both boxes are set by hand, because the slot starts with the JPEG kind and setChecked() does
    // not go through a click.
    s.CBPdf->setChecked(true);
    s.CBJpeg->setChecked(false);
    s.EWebberichtDatei->setText(QStringLiteral("bericht"));
    s.EWebberichtPfad->setText(QStringLiteral("web/bericht"));
    s.BtnBerichtSenden->click();
    EXPECT_EQ(gewaehlt, QStringLiteral("Spielbericht.crd"));
    // The send writes the completed name back into the field, so the user sees the name used on
    // the server.
    EXPECT_EQ(s.EWebberichtDatei->text(), QStringLiteral("bericht.pdf"));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Webbericht korrekt übertragen !"));
    const QByteArray pdf = gespeichert(QStringLiteral("bericht.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    QProcess text;
    // The "-" makes pdftotext write to standard output. The wait also fails if the program cannot
    // be started, which stops the test before it reads an empty text.
    text.start(QStringLiteral("pdftotext"), {server.Wurzel() + QStringLiteral("/web/bericht/bericht.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString inhalt = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(inhalt.contains(QStringLiteral("Heimverein Nord"))) << inhalt.toStdString();
    EXPECT_TRUE(tempDateien().isEmpty()) << tempDateien().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(FtpBeschaeftigt);
}

// The job kind decides the format, not the name; a failed store still removes the export and
// shows the error; a cancelled choice or a missing account does nothing at all.
TEST_F(Webbericht, KindDecidesFormatAndFailuresLeaveNothing)
{
    TWettkDef &w = WettkDaten(1);
    ASSERT_TRUE(WebberichtVomSlot(w));
    // FF D8 are the first two bytes of a JPEG file.
    EXPECT_TRUE(gespeichert(QStringLiteral("bild.jpg")).startsWith("\xFF\xD8"));
    w.WebberichtArt = 2;
    w.WebberichtDatei = QStringLiteral("als.jpg");
    ASSERT_TRUE(WebberichtVomSlot(w));
    EXPECT_TRUE(gespeichert(QStringLiteral("als.jpg")).startsWith("%PDF"));
    EXPECT_TRUE(tempDateien().isEmpty());

    dialoge.leeren();
    // SetUp made web/bericht only, so the export succeeds here and the store is what fails.
    w.WebberichtPfad = QStringLiteral("web/fehlt");
    EXPECT_FALSE(WebberichtVomSlot(w));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 1);
    // The server's error text must not carry the password into the message.
    EXPECT_FALSE(dialoge.letzte().zeile1.contains(TFtpTestServer::Kennwort()));
    EXPECT_TRUE(tempDateien().isEmpty()) << tempDateien().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(FtpBeschaeftigt);

    dialoge.leeren();
    w.WebberichtPfad = QStringLiteral("web/bericht");
    w.WebberichtDatei = QStringLiteral("nie.pdf");
    abbrechen = true;
    EXPECT_FALSE(WebberichtVomSlot(w));
    // Reset so that the next refusal comes from the empty password alone and not from the
    // cancelled choice.
    abbrechen = false;
    w.FtpPasswort.clear();
    EXPECT_FALSE(WebberichtVomSlot(w));
    // Counts for both attempts, since the dialogs were emptied before the first one.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Art::Hinweis), 0);
    EXPECT_TRUE(gespeichert(QStringLiteral("nie.pdf")).isEmpty());
    EXPECT_TRUE(tempDateien().isEmpty());
}
