/*
 * Runs printing, fax, PDF, mail, export, preview and form design of one competition through to the
 * files they produce. A catalogue row in the FORMULAR table links group, kind and output channel
 * to a form file; a hook answers the selection dialog, the rows are filtered and sorted, and
 * another hook turns the print into a PDF that the test reads. One test goes further and prints on
 * a real CUPS queue started for it. Database pointer, folders, active slot and hooks are global:
 * the fixture sets and restores the common ones, and a test that redirects more of them puts those
 * back itself.
 */
#include "data/db/datenbank.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/report/berichtdruck.h"
#include "platform/report/berichtprojekt.h"
#include "printing/auswahlformular.h"
#include "printing/druckformularfenster.h"
#include "printing/druckvorschau.h"
#include "printing/lldrucken.h"
#include "printing/wettkampfausgabe.h"
#include "printing/wettkampfdruck.h"
#include "printing/wettkexport.h"
#include "report/pdfhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/arbeitsmappe.h"
#include "support/desktopoeffner.h"
#include "support/scripted_dialogs.h"
#include "support/warten.h"
#include "foundation/ui/datenexport.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QUrl>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QProcess>
#include <QTcpServer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

namespace {

// Debian's cupsd on 127.0.0.1 with one printer "Beidseitig" whose PPD offers duplex; jobs are
// kept in its spool folder, their attributes readable there. This process talks to it.
class TCupsServer {
public:
    // Writes a complete configuration into a temporary folder, starts cupsd with it, points
    // libcups there and waits for the printer to appear. Each early return leaves m_laeuft false,
    // so a machine without CUPS leads to a skipped test and not to a failed one.
    TCupsServer()
    {
        if (!QFile::exists(QStringLiteral("/usr/sbin/cupsd")) || !m_dir.isValid())
            return;
        // Loading the library at run time spares the test program a link dependency on it. The
        // handle is not closed, because the destructor calls the function once more.
        void *lib = dlopen("libcups.so.2", RTLD_NOW);
        m_server = lib ? reinterpret_cast<void (*)(const char *)>(dlsym(lib, "cupsSetServer")) : nullptr;
        if (!m_server)
            return;
        // The folders have to exist before the start, since cups-files.conf below refers to them.
        const QDir d(m_dir.path());
        for (const char *o : {"ppd", "spool", "cache", "state", "log"})
            d.mkpath(QString::fromLatin1(o));
        // cupsd run by root hands its work to the printing account
        QFile::setPermissions(d.path(), QFile::permissions(d.path()) | QFile::ExeOther | QFile::ReadOther);
        // Listening without a port number lets the system choose a free one. The number must be
        // read before close(), and the close is needed so that cupsd can bind the port itself.
        QTcpServer frei;
        frei.listen(QHostAddress::LocalHost);
        m_port = frei.serverPort();
        frei.close();
        // Started by root, cupsd needs an unprivileged account for its work, here "lp". Otherwise
        // it stays with the current user; if USER is empty, the User and Group lines are left out.
        const QString benutzer = ::geteuid() == 0 ? QStringLiteral("lp") : QString::fromLocal8Bit(qgetenv("USER"));
        // The server listens on the loopback address only. Without authentication the test can
        // submit jobs with no password prompt.
        schreiben(QStringLiteral("cupsd.conf"), QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nBrowsing No\n"
                                                                "DefaultAuthType None\n<Location />\nOrder allow,deny\n"
                                                                "Allow all\n</Location>\n").arg(m_port));
        // One arg() call fills every %1 with the folder. FileDevice Yes is required because the
        // printer below uses a file: address, which CUPS otherwise rejects.
        QString dateien = QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                         "TempDir %1/spool\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                         "PageLog %1/log/page_log\nFileDevice Yes\n").arg(d.path());
        if (!benutzer.isEmpty())
            dateien += QStringLiteral("User %1\nGroup %2\n").arg(benutzer, ::geteuid() == 0 ? QStringLiteral("lp") : benutzer);
        schreiben(QStringLiteral("cups-files.conf"), dateien);
        // Output goes to /dev/null: the test looks at the attributes of the job, not at printed
        // pages.
        schreiben(QStringLiteral("printers.conf"), QStringLiteral("<DefaultPrinter Beidseitig>\nInfo Beidseitig\n"
                                                                   "DeviceURI file:///dev/null\nState Idle\n"
                                                                   "Accepting Yes\nShared No\n</DefaultPrinter>\n"));
        // The description offers A4, A5 and three duplex choices. Without the Duplex entry the
        // queue would count as one-sided and a duplex setting would have nothing to act on. The
        // cupsFilter line accepts PDF as it is, without a conversion program.
        schreiben(QStringLiteral("ppd/Beidseitig.ppd"), QStringLiteral(
            "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n*LanguageVersion: English\n"
            "*LanguageEncoding: ISOLatin1\n*PCFileName: \"BEIDS.PPD\"\n*Manufacturer: \"Test\"\n"
            "*Product: \"(Beidseitig)\"\n*ModelName: \"Beidseitig\"\n*ShortNickName: \"Beidseitig\"\n"
            "*NickName: \"Beidseitig\"\n*PSVersion: \"(3010.000) 0\"\n*LanguageLevel: \"3\"\n"
            "*ColorDevice: True\n*cupsFilter: \"application/pdf 0 -\"\n*DefaultColorSpace: RGB\n"
            "*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n*DefaultPageSize: A4\n"
            "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
            "*PageSize A5/A5: \"<</PageSize[420 595]>>setpagedevice\"\n*CloseUI: *PageSize\n"
            "*DefaultImageableArea: A4\n*ImageableArea A4/A4: \"0 0 595 842\"\n*ImageableArea A5/A5: \"0 0 420 595\"\n"
            "*DefaultPaperDimension: A4\n*PaperDimension A4/A4: \"595 842\"\n*PaperDimension A5/A5: \"420 595\"\n"
            "*OpenUI *Duplex/2-Sided Printing: PickOne\n*OrderDependency: 10 AnySetup *Duplex\n*DefaultDuplex: None\n"
            "*Duplex None/Off: \"<</Duplex false>>setpagedevice\"\n"
            "*Duplex DuplexNoTumble/Long Edge: \"<</Duplex true/Tumble false>>setpagedevice\"\n"
            "*Duplex DuplexTumble/Short Edge: \"<</Duplex true/Tumble true>>setpagedevice\"\n*CloseUI: *Duplex\n"));
        // With -f the server stays in the foreground, so QProcess keeps hold of the real process
        // and can end it later.
        m_proc.start(QStringLiteral("/usr/sbin/cupsd"), {QStringLiteral("-f"), QStringLiteral("-c"), d.filePath(QStringLiteral("cupsd.conf")),
                                                        QStringLiteral("-s"), d.filePath(QStringLiteral("cups-files.conf"))});
        if (!m_proc.waitForStarted(5000))
            return;
        const QByteArray adresse = QByteArrayLiteral("127.0.0.1:") + QByteArray::number(m_port);
        m_server(adresse.constData());
        // A started process does not accept connections at once. The loop asks up to 100 times at
        // intervals of 100 ms, so for about ten seconds plus the time of the queries, and ends as
        // soon as Qt lists the printer.
        for (int i = 0; i < 100 && !Laeuft(); ++i) {
            QThread::msleep(100);
            m_laeuft = QPrinterInfo::availablePrinterNames().contains(QStringLiteral("Beidseitig"));
        }
    }
    // First gives libcups its default server back, so that later tests do not turn to a server
    // that has ended. Then asks the process to stop, and kills it if it is still running after
    // five seconds.
    ~TCupsServer()
    {
        if (m_server)
            m_server(nullptr);
        if (m_proc.state() != QProcess::NotRunning) {
            m_proc.terminate();
            if (!m_proc.waitForFinished(5000))
                m_proc.kill();
            m_proc.waitForFinished(2000);
        }
    }
    bool Laeuft() const { return m_laeuft; }
    // The attributes of the jobs sent so far, as the spool's control files hold them.
    QByteArray Auftraege() const
    {
        QByteArray a;
        const QDir spool(m_dir.filePath(QStringLiteral("spool")));
        // CUPS names the control files of its jobs with a leading "c" and the documents with a
        // "d". Only the former are joined; attribute names and keywords stand in them as readable
        // text.
        for (const QString &c : spool.entryList({QStringLiteral("c*")}, QDir::Files)) {
            QFile f(spool.filePath(c));
            if (f.open(QIODevice::ReadOnly))
                a += f.readAll();
        }
        return a;
    }
    // Serves as the failure message when no job arrives; empty if there is no log.
    QString Fehlerprotokoll() const
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    // Writes relative to the server's folder. Latin-1 matches the encoding that the printer
    // description declares.
    void schreiben(const QString &name, const QString &text)
    {
        QFile f(QDir(m_dir.path()).filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLatin1());
    }
    // Declared before the process and therefore destroyed after it, so the folder is not removed
    // while QProcess still exists.
    QTemporaryDir m_dir;
    QProcess m_proc;
    // Also tells the destructor whether there is a server setting to take back; stays null if the
    // library or the function was not found.
    void (*m_server)(const char *) = nullptr;
    quint16 m_port = 0;
    bool m_laeuft = false;
};


// An individual competition in slot 5 with four starters of two groups and two teams, and the
// shipped list forms in the catalogue of group "Einzel".
class Wettkampfdruck : public DatenbankTest {
protected:
    // altSlot and altDb keep the global values that SetUp replaces, for TearDown to restore.
    int altSlot = 0;
    TDatenbank *altDb = nullptr;
    QTemporaryDir dir;
    // Target of the diverted print. Whether the file exists also tells if anything was printed at
    // all.
    QString pdf;
    // Class names of the dialogs that came up, in order, including those that were cancelled.
    QStringList gezeigt;

    void SetUp() override
    {
        // The base class comes first, as the database used in the next lines is its own.
        DatenbankTest::SetUp();
        // The same form is entered for the printer and for the fax, since the channel is part of
        // the lookup. The third row names a file that is not there, for the test of the missing
        // form.
        for (const char *z : {"'E Start', 'Einzel', 'Starterliste', 'Drucker', 'Starterliste.lst'",
                              "'E Start Fax', 'Einzel', 'Starterliste', 'Fax', 'Starterliste.lst'",
                              "'E fehlt', 'Einzel', 'Bahnbelegung', 'Drucker', 'fehlt.lst'"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART,"
                                                   " AUSGABEART, DATEI) VALUES (%1)").arg(QString::fromUtf8(z)));
        altDb = Datenbank;
        Datenbank = &db();
        FormularDir = QStringLiteral(VARNIX_FORMULARE);
        altSlot = AktWettkNr;
        AktWettkNr = 5;
        TWettkDef &w = WettkDaten(5);
        Zuruecksetzen(w);
        w.Art = TWettkArt::Einzelwettbewerb;
        // Group and kind preset what the selection dialog opens with; the tests rely on
        // "Starterliste" being chosen already.
        w.Formulargruppe = QStringLiteral("Einzel");
        w.Formularauswahl = QStringLiteral("Starterliste");
        w.ListeGruppe = QStringList{QStringLiteral("Herren"), QStringLiteral("Damen")};
        struct TStarter {
            const char *Name, *Gruppe;
            int Startnr, Total;
        };
        // The order is chosen so that each sorting gives a different result. By name: Albers,
        // Huber, Maurer, Zeller. By start number 1 to 4: Albers, Huber, Zeller, Maurer. Placing is
        // 5 - i, so Huber (i = 4) is first and Zeller (i = 1) fourth.
        const TStarter starter[] = {{"Zeller", "Herren", 3, 800}, {"Albers", "Damen", 1, 900},
                                    {"Maurer", "Herren", 4, 700}, {"Huber", "Damen", 2, 850}};
        w.StarterAnzahl = 4;
        // Starters and the starter list count from 1, the table above from 0, hence i - 1.
        for (int i = 1; i <= 4; ++i) {
            TSpielerDef &s = w.Spieler[i];
            s.Name = QString::fromLatin1(starter[i - 1].Name);
            s.Gruppe = QString::fromLatin1(starter[i - 1].Gruppe);
            s.Startnr = starter[i - 1].Startnr;
            s.Platz = 5 - i;   // Summe: Huber, Maurer, Albers, Zeller
            w.Spielerliste[i] = i;
        }
        w.MannschaftAnzahl = 2;
        // The list order is the reverse of the alphabetical one, so a sort by team name is
        // visible.
        w.Mannschaften[1].Name = QStringLiteral("SV Ost");
        w.Mannschaften[2].Name = QStringLiteral("KC Nord");
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        pdf = dir.filePath(QStringLiteral("druck.pdf"));
        // Called with the printer before the print starts; returning true lets it go ahead. Each
        // print writes to the same file, so a second job would replace the pages of the first.
        BerichtAusgabeSetzen([this](QPrinter &p, bool) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            return true;
        });
    }
    void TearDown() override
    {
        // A printer set-up is remembered per form file beyond a single print, so it would carry
        // over into the next test. The key is built from FormularDir, which is why this comes
        // before that is cleared.
        LLDrucken().EinrichtungSetzen(QDir(FormularDir).filePath(QStringLiteral("Starterliste.lst")), {});
        BerichtAusgabeSetzen(nullptr);
        ModalAusfuehrenSetzen(nullptr);
        Zuruecksetzen(WettkDaten(5));
        AktWettkNr = altSlot;
        FormularDir.clear();
        // Put back before the base class tears down its own database, so the global does not go on
        // pointing at it.
        Datenbank = altDb;
        DatenbankTest::TearDown();
    }
    // The form dialog answered by `waehlen`, then OK (a null `waehlen`: cancelled).
    void dialogBeantworten(std::function<void(TAuswahlFormular &)> waehlen)
    {
        // `waehlen` is captured by value because the hook runs long after this function has
        // returned. It stays installed until another hook replaces it or TearDown removes it.
        ModalAusfuehrenSetzen([this, waehlen](QDialog *d) {
            // Recorded before the type check, so a dialog this helper cannot answer leaves its
            // name too before it is cancelled.
            gezeigt << QString::fromLatin1(d->metaObject()->className());
            auto *a = qobject_cast<TAuswahlFormular *>(d);
            if (!a || !waehlen)
                return static_cast<int>(mrAbbrechen);
            waehlen(*a);
            // Calls the handler of the OK button directly and passes on the result that the
            // handler set, so a refusal by the dialog is not covered up.
            a->BtnOkClick();
            return a->result();
        });
    }
    // A catalogue row: "'description', 'group', 'kind', 'channel', 'file'".
    void formularZeile(const char *werte)
    {
        // The text goes into the statement as it stands: the argument has to bring its own quotes
        // and five values in the order of the columns.
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART,"
                                               " DATEI) VALUES (%1)").arg(QString::fromUtf8(werte)));
    }
    // Rangliste holds numbers of starters by rank, counted from 1. It reflects the last sorting,
    // so AusgabeZeilen has to run first, and `n` must not exceed the number of rows it returned.
    QStringList rangnamen(int n)
    {
        QStringList r;
        for (int p = 1; p <= n; ++p)
            r << WettkDaten(5).Spieler[WettkDaten(5).Rangliste[p]].Name;
        return r;
    }
};

} // namespace

// AusgabeZeilen returns the number of rows and, as a side effect, puts the ranking in order. The
// test checks both, for list kinds that come from throws, rounds, starters and teams.
TEST_F(Wettkampfdruck, ZeilenDerListenartenNachGruppeUndSortierung)
{
    TWettkDef &w = WettkDaten(5);
    // 60 and 70 throws would add up to 130 rows, but the expected list ends at 100.
    w.Wurf1 = 60;
    w.Wurf2 = 70;   // both blocks end at 100 throws
    // Gives the lane list its seven rows, one per round, independent of the four starters.
    w.Durchgaenge = 7;
    struct TFall {
        const char *Art, *Sortierung, *Gruppe;
        int Zeilen;
        QStringList Reihe;
    };
    // An empty group, "alle Spieler" and "alle Gruppen" do not filter. "Jugend" has no starters
    // and gives 0 rows. An empty last column means that the order is not checked for that kind.
    const TFall faelle[] = {
        {"Wurfliste", "", "", 100, {}},
        {"Bahnbelegung", "Name", "", 7, {}},
        {"Starterliste", "Name", "alle Spieler", 4, {"Albers", "Huber", "Maurer", "Zeller"}},
        {"Starterliste", "Startnummer", "", 4, {"Albers", "Huber", "Zeller", "Maurer"}},   // no group chosen: all
        {"Starterliste", "Name", "Damen", 2, {"Albers", "Huber"}},
        {"Ergebnisliste Summe", "Ergebnis", "alle Spieler", 4, {"Huber", "Maurer", "Albers", "Zeller"}},
        {"Ergebnisliste Summe", "Name", "Herren", 2, {"Maurer", "Zeller"}},
        {"Ergebnisliste Summe", "Name", "Jugend", 0, {}},
        {"Ergebnisliste Summe", "Name", "alle Gruppen", 4, {"Albers", "Huber", "Maurer", "Zeller"}},
    };
    for (const TFall &f : faelle) {
        SCOPED_TRACE(f.Art + std::string(" / ") + f.Sortierung + " / " + f.Gruppe);
        // The group is read from the competition record, while kind and sorting are passed as
        // arguments.
        w.Anzeigeauswahl = QString::fromLatin1(f.Gruppe);
        EXPECT_EQ(AusgabeZeilen(w, QString::fromLatin1(f.Art), QString::fromLatin1(f.Sortierung)), f.Zeilen);
        if (!f.Reihe.isEmpty()) {
            EXPECT_EQ(rangnamen(static_cast<int>(f.Reihe.size())), f.Reihe);
        }
    }
    // teams: no group chosen and "alle Spieler" (the preview's first group) mean all groups
    w.Anzeigeauswahl = QStringLiteral("alle Spieler");
    EXPECT_EQ(AusgabeZeilen(w, QStringLiteral("Mannschaftsliste"), QStringLiteral("Name")), 2);
    w.Anzeigeauswahl.clear();
    EXPECT_EQ(AusgabeZeilen(w, QStringLiteral("Mannschaftsliste"), QStringLiteral("Name")), 2);
    // Team 2 comes first by name, although the list itself still begins with team 1.
    EXPECT_EQ(w.Mannschaften[w.Mannschaftsrangliste[1]].Name, QStringLiteral("KC Nord"));
}

TEST_F(Wettkampfdruck, DreiKopienDerStarterlisteInEinemAuftrag)
{
    // The helpers that read page counts and text need external programs; without them the test is
    // skipped.
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    ScriptedDialogs dialoge;
    dialogBeantworten([](TAuswahlFormular &a) {
        // The dialog must open with the kind preset in SetUp and with the form that the catalogue
        // lists for it and the printer channel.
        EXPECT_EQ(a.CFormularart->currentText(), QStringLiteral("Starterliste"));
        EXPECT_EQ(a.EFormular->currentText(), QStringLiteral("Starterliste.lst"));
        EXPECT_TRUE(a.EKopien->isEnabled());
        a.CSortierung->setCurrentText(QStringLiteral("Name"));
        a.EKopien->setValue(3);
    });
    ASSERT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("TAuswahlFormular")});
    EXPECT_TRUE(dialoge.anfragen().empty());
    // Three separate jobs would each overwrite the file and leave one page, so three pages show
    // that the copies share one job.
    EXPECT_EQ(PdfSeiten(pdf), 3);   // one page per copy, one job
    const QString text = PdfText(pdf);
    EXPECT_EQ(text.count(QStringLiteral("Starterliste")), 3);
    // indexOf gives the first occurrence, so the comparison concerns the first copy; a missing
    // name would be -1 and break the chain.
    const qsizetype a = text.indexOf(QStringLiteral("Albers")), h = text.indexOf(QStringLiteral("Huber")),
                    m = text.indexOf(QStringLiteral("Maurer")), z = text.indexOf(QStringLiteral("Zeller"));
    EXPECT_TRUE(a >= 0 && a < h && h < m && m < z) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Zeller")), 3);
}

// What the printer set-up of "Formular und Drucker" chose reaches the print, not only the
// paper bin: colour mode and page order too (the PDF printer of the tests keeps no duplex).
TEST_F(Wettkampfdruck, EinrichtenGiltFuerDenDruck)
{
    ScriptedDialogs dialoge;
    dialogBeantworten([](TAuswahlFormular &a) {
        a.CSortierung->setCurrentText(QStringLiteral("Name"));
        // Takes the place of the printer's own set-up dialog; true means that the user accepted
        // it. It has to be assigned before the button is clicked, because the click runs it at
        // once.
        a.EinrichtenDialog = [](QPrinter &p) {
            p.setPaperSource(QPrinter::Envelope);
            p.setDuplex(QPrinter::DuplexLongSide);
            p.setColorMode(QPrinter::GrayScale);
            p.setPageOrder(QPrinter::LastPageFirst);
            return true;
        };
        a.EDrucker->click();
    });
    // No value of these enumerations is expected to be -1, so a print that never reaches the hook
    // cannot pass the checks.
    struct {
        int schacht = -1, farbe = -1, folge = -1;
    } gedruckt;
    // Replaces the hook from SetUp, because the settings must be read as they arrive, before the
    // printer is switched to PDF.
    BerichtAusgabeSetzen([&](QPrinter &p, bool) {
        gedruckt = {static_cast<int>(p.paperSource()), static_cast<int>(p.colorMode()), static_cast<int>(p.pageOrder())};
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    ASSERT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
    EXPECT_EQ(gedruckt.schacht, static_cast<int>(QPrinter::Envelope));
    EXPECT_EQ(gedruckt.farbe, static_cast<int>(QPrinter::GrayScale));
    EXPECT_EQ(gedruckt.folge, static_cast<int>(QPrinter::LastPageFirst));
}

// The page chosen in the printer set-up (size, orientation, margins) lays out the print and the
// preview of that form; the duplex chosen there is on the printer object at print time where
// the machine's printer keeps one (a printer without a device, the PDF printer, keeps none).
// The next print chosen without the set-up is on the form's own page again.
TEST_F(Wettkampfdruck, EinrichtenSeiteUndDuplexFuerDruckUndVorschau)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    ScriptedDialogs dialoge;
    const QString formular = QDir(FormularDir).filePath(QStringLiteral("Starterliste.lst"));
    // The form is loaded to learn its own margins, so the expected shifts follow the shipped file
    // and are not fixed numbers. It must be portrait, or landscape would be no change.
    TBerichtProjekt eigen;
    QString fehler;
    ASSERT_TRUE(BerichtLaden(formular, eigen, fehler)) << fehler.toStdString();
    ASSERT_FALSE(eigen.Querformat());
    const QPageLayout a5quer(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(40, 30, 10, 10),
                             QPageLayout::Millimeter);
    // Ohne does not open the set-up, Unveraendert opens and accepts it as it is, and A5 changes
    // page and duplex. The dialog hook below reads the value on each print.
    enum { Ohne, Unveraendert, A5 } einrichten = Ohne;
    dialogBeantworten([&](TAuswahlFormular &a) {
        // With the sorting fixed, "Albers" is the first name in each print, so its position can be
        // compared between them.
        a.CSortierung->setCurrentText(QStringLiteral("Name"));
        if (einrichten == Ohne)
            return;
        a.EinrichtenDialog = [&](QPrinter &p) {
            if (einrichten == A5) {
                p.setPageLayout(a5quer);
                p.setDuplex(QPrinter::DuplexLongSide);
            }
            return true;
        };
        a.EDrucker->click();
    });
    int duplex = -1;
    BerichtAusgabeSetzen([&](QPrinter &p, bool) {
        duplex = static_cast<int>(p.duplex());
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    // Removes the previous PDF and resets the duplex value, so a print that produces nothing
    // cannot be judged by the results of the one before.
    const auto drucken = [&](decltype(einrichten) wie) {
        einrichten = wie;
        QFile::remove(pdf);
        duplex = -1;
        return WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr);
    };
    // Points per millimetre: 72 points to an inch of 25.4 mm, about 2.83.
    constexpr double pt = 72.0 / 25.4;
    // Finds out whether a printer object on this machine keeps a duplex setting at all; the
    // expected value follows from that, so the test holds with and without a suitable printer.
    const bool duplexDa = [] {
        QPrinter p(QPrinter::HighResolution);
        p.setDuplex(QPrinter::DuplexLongSide);
        return p.duplex() == QPrinter::DuplexLongSide;
    }();
    const int duplexGewaehlt = duplexDa ? static_cast<int>(QPrinter::DuplexLongSide) : static_cast<int>(QPrinter::DuplexNone);

    // the form's own page: A4 portrait, its margins
    ASSERT_TRUE(drucken(Ohne));
    EXPECT_TRUE(PdfSeitengroesse(pdf).contains(QStringLiteral("(A4)"))) << PdfSeitengroesse(pdf).toStdString();
    // Reference position for the comparisons below. A negative x would mean that the word was not
    // found, so the test stops there.
    const QPointF ohne = PdfWortLage(pdf, QStringLiteral("Albers"));
    ASSERT_GE(ohne.x(), 0) << PdfText(pdf).toStdString();

    // the set-up opens on the form's page: left as it was, the print stays on it
    ASSERT_TRUE(drucken(Unveraendert));
    EXPECT_TRUE(PdfSeitengroesse(pdf).contains(QStringLiteral("(A4)"))) << PdfSeitengroesse(pdf).toStdString();
    EXPECT_NEAR(PdfWortLage(pdf, QStringLiteral("Albers")).x(), ohne.x(), 0.5);
    EXPECT_NEAR(PdfWortLage(pdf, QStringLiteral("Albers")).y(), ohne.y(), 0.5);

    // set up: A5 landscape, 40 mm left and 30 mm top margin, duplex on the long side
    ASSERT_TRUE(drucken(A5));
    EXPECT_EQ(duplex, duplexGewaehlt);
    // landscape: the width first
    const QString groesse = PdfSeitengroesse(pdf);
    // A5 is 148 by 210 mm; in landscape its width is 210 mm x 2.83, which gives the 595 points.
    EXPECT_TRUE(groesse.startsWith(QStringLiteral("595")) && groesse.contains(QStringLiteral("(A5)"))) << groesse.toStdString();
    const QPointF mit = PdfWortLage(pdf, QStringLiteral("Albers"));
    // The text must move by the difference between chosen and own margin. If the form had 20 mm on
    // the left, that would be (40 - 20) x 2.83, about 57 points.
    EXPECT_NEAR(mit.x() - ohne.x(), (40 - eigen.RandLinks) * pt, 1.0);
    EXPECT_NEAR(mit.y() - ohne.y(), (30 - eigen.RandOben) * pt, 1.0);

    // the preview of the form shows that page; its "Drucken" prints on it
    TDruckvorschau v;
    // The preview gets its database, group, kind and channel by hand. All of them must be set
    // before FormShow, which looks up the form with them.
    v.Db = db().DBClubdaten.Db();
    v.Gruppe = QStringLiteral("Einzel");
    v.Art = QStringLiteral("Starterliste");
    v.Ausgabeart = QStringLiteral("Drucker");
    v.FormShow();
    // The preview widget renders its pages here; the page count is checked only after that.
    v.LLViewer->updatePreview();
    ASSERT_GE(v.Seiten(), 1);
    EXPECT_EQ(v.LLViewer->orientation(), QPageLayout::Landscape);
    QFile::remove(pdf);
    duplex = -1;
    // Prints through the same output hook. No selection dialog has set the page this time, so it
    // comes from the set-up remembered for the form.
    v.DruckenClick();
    EXPECT_EQ(duplex, duplexGewaehlt);
    EXPECT_TRUE(PdfSeitengroesse(pdf).startsWith(QStringLiteral("595"))) << PdfSeitengroesse(pdf).toStdString();

    // the next print without the set-up: the form's page again
    ASSERT_TRUE(drucken(Ohne));
    EXPECT_TRUE(PdfSeitengroesse(pdf).contains(QStringLiteral("(A4)"))) << PdfSeitengroesse(pdf).toStdString();
    EXPECT_NEAR(PdfWortLage(pdf, QStringLiteral("Albers")).x(), ohne.x(), 0.5);
}

// The duplex chosen in the printer set-up goes with the job to the machine's printer, as the
// other settings do: printed on a real print queue whose printer offers duplex.
TEST_F(Wettkampfdruck, EinrichtenDuplexGehtMitDemAuftragZumDrucker)
{
    TCupsServer cups;
    if (!cups.Laeuft())
        GTEST_SKIP() << "cupsd fehlt oder startete nicht";
    ScriptedDialogs dialoge;
    int eingerichtet = -1;
    dialogBeantworten([&](TAuswahlFormular &a) {
        a.CSortierung->setCurrentText(QStringLiteral("Name"));
        // The printer has to be chosen before the set-up button is clicked, so that the set-up
        // receives a printer object for this queue.
        a.CDrucker->setCurrentText(QStringLiteral("Beidseitig"));
        a.EinrichtenDialog = [&](QPrinter &p) {
            p.setDuplex(QPrinter::DuplexLongSide);
            // Read back at once: a printer without duplex would not keep the value, which tells a
            // wrong printer from a setting lost later on the way.
            eingerichtet = static_cast<int>(p.duplex());
            return true;
        };
        a.EDrucker->click();
    });
    BerichtAusgabeSetzen(nullptr);   // the real print, on the queue chosen by name
    ASSERT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
    ASSERT_EQ(eingerichtet, static_cast<int>(QPrinter::DuplexLongSide));   // the set-up's printer is the queue
    QByteArray auftraege;
    // cupsd writes the job's control file on its own time, so the test waits up to ten seconds for
    // the "sides" attribute and shows the server's log if it does not come.
    ASSERT_TRUE(WartenBis([&] { return (auftraege = cups.Auftraege()).contains("sides"); }, 10000))
        << cups.Fehlerprotokoll().toStdString();
    EXPECT_TRUE(auftraege.contains("two-sided-long-edge")) << auftraege.toStdString();
}

TEST_F(Wettkampfdruck, FaxEinmalNurDieGewaehlteGruppe)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    dialogBeantworten([](TAuswahlFormular &a) {
        EXPECT_FALSE(a.EKopien->isEnabled());
        EXPECT_EQ(a.EFormular->currentText(), QStringLiteral("Starterliste.lst"));   // the fax row of the kind
        a.CGruppe->setCurrentText(QStringLiteral("Damen"));
        // Called explicitly, as the choice of a group by a user would lead to it, so the dialog
        // takes over the new group.
        a.GruppeGeaendert();
        // The field is disabled, yet a value is set. The single page afterwards shows that the
        // number of copies is ignored and not merely locked.
        a.EKopien->setValue(4);   // not used by a fax
    });
    ASSERT_TRUE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Fax"), nullptr));
    EXPECT_EQ(PdfSeiten(pdf), 1);
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Albers")) && text.contains(QStringLiteral("Huber"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Zeller")) || text.contains(QStringLiteral("Maurer"))) << text.toStdString();
}

TEST_F(Wettkampfdruck, AbbruchUndFehlendesFormularDruckenNichts)
{
    // Records the message boxes, so that the test can tell a silent cancel from a refusal with a
    // message.
    ScriptedDialogs dialoge;
    dialogBeantworten(nullptr);
    EXPECT_FALSE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
    EXPECT_TRUE(dialoge.anfragen().empty());   // cancel: no message

    // a catalogue row whose file is missing, and a kind without a row
    const std::pair<const char *, const char *> faelle[] = {{"Bahnbelegung", "Das Formular ist nicht vorhanden !"},
                                                            {"Wurfliste", "Kein Formular gefunden !"}};
    for (const auto &[art, meldung] : faelle) {
        SCOPED_TRACE(art);
        // Empties the record, so that the count of one applies to this case alone.
        dialoge.leeren();
        // `art` is a structured binding, which a C++17 lambda cannot capture directly; the
        // initialiser makes a copy that can be.
        dialogBeantworten([art = art](TAuswahlFormular &a) {
            a.CFormularart->setCurrentText(QString::fromLatin1(art));
            a.AuswahlGeaendert();
        });
        EXPECT_FALSE(WettkampfDrucken(WettkDaten(5), QStringLiteral("Drucker"), nullptr));
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(meldung));
    }
    // Checked once for the cancel and both failures: none of them may have reached the output
    // hook.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST_F(Wettkampfdruck, PdfImDatenordnerDannAufDemDesktop)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext/pdfinfo fehlen";
    formularZeile("'E Pdf', 'Einzel', 'Starterliste', 'Pdf', 'Starterliste.lst'");
    const QString altDaten = DatenDir;
    // The suggested name is formed from this folder and the chosen kind, here "Starterliste.pdf".
    DatenDir = dir.path();
    QString vorschlag, filter;
    const QString ziel = dir.filePath(QStringLiteral("gewaehlt.pdf"));
    // Returns a different name from the suggested one, so the test sees that the user's choice is
    // written and not the suggestion.
    WettkampfSpeicherwahlSetzen([&](const QString &, const QString &v, const QString &f) {
        vorschlag = v;
        filter = f;
        return ziel;
    });
    // Collects the files that would be opened on the desktop, so no viewer starts and the test can
    // compare the names.
    TDesktopOeffner oeffner;
    dialogBeantworten([](TAuswahlFormular &a) {
        // isHidden() asks whether the group was hidden explicitly. The dialog is never shown here,
        // so isVisible() would be false in any case.
        EXPECT_TRUE(a.GBDrucker->isHidden());
        a.CSortierung->setCurrentText(QStringLiteral("Name"));
    });
    EXPECT_TRUE(WettkampfPdf(WettkDaten(5), nullptr));
    WettkampfSpeicherwahlSetzen(nullptr);
    DatenDir = altDaten;
    EXPECT_EQ(vorschlag, dir.filePath(QStringLiteral("Starterliste.pdf")));
    EXPECT_EQ(filter, QStringLiteral("Pdf Datei (*.pdf)"));
    EXPECT_EQ(oeffner.Dateien, QStringList{ziel});
    EXPECT_TRUE(PdfText(ziel).contains(QStringLiteral("Zeller")));
    EXPECT_FALSE(QFileInfo::exists(pdf));   // nothing went to the printer

    // cancelled in the save dialog: nothing written, nothing opened
    oeffner.Dateien.clear();
    // An empty name stands for a cancelled save dialog.
    WettkampfSpeicherwahlSetzen([](const QString &, const QString &, const QString &) { return QString(); });
    dialogBeantworten([](TAuswahlFormular &) {});
    EXPECT_FALSE(WettkampfPdf(WettkDaten(5), nullptr));
    WettkampfSpeicherwahlSetzen(nullptr);
    EXPECT_TRUE(oeffner.Dateien.isEmpty());
}

TEST_F(Wettkampfdruck, JpgMailEinBildJeSeite)
{
    formularZeile("'E Jpg', 'Einzel', 'Starterliste', 'eMail mit Jpg', 'Starterliste.lst'");
    TWettkDef &w = WettkDaten(5);
    // enough starters for three pages
    w.StarterAnzahl = 120;
    // Starts at 5 because SetUp filled the first four. The number is padded to three digits (5
    // becomes "S005"), which keeps the order by name equal to the order by number.
    for (int i = 5; i <= 120; ++i) {
        w.Spieler[i].Name = QStringLiteral("S%1").arg(i, 3, 10, QLatin1Char('0'));
        w.Spieler[i].Gruppe = QStringLiteral("Herren");
        w.Spielerliste[i] = i;
    }
    const QString altTemp = TempDir;
    // The pictures are created in the global temporary folder, which is redirected to the folder
    // of the test and put back right after the call.
    TempDir = dir.path();
    dialogBeantworten([](TAuswahlFormular &a) { a.CSortierung->setCurrentText(QStringLiteral("Name")); });
    const TMailausgabe m = WettkampfMailDateien(w, QStringLiteral("eMail mit Jpg"), nullptr);
    TempDir = altTemp;
    EXPECT_TRUE(m.Gewaehlt);
    QStringList namen;
    for (const QString &a : m.Anhaenge) {
        EXPECT_TRUE(QFileInfo::exists(a)) << a.toStdString();
        namen << QFileInfo(a).fileName();
    }
    // Also checks the order of the attachments: the page number has two digits and counts from 01.
    EXPECT_EQ(namen, (QStringList{"Starterliste01.jpg", "Starterliste02.jpg", "Starterliste03.jpg"}));

    dialogBeantworten(nullptr);
    EXPECT_FALSE(WettkampfMailDateien(w, QStringLiteral("eMail mit Pdf"), nullptr).Gewaehlt);
}

TEST_F(Wettkampfdruck, ExportTextvorlageUndTabelleImFormularordner)
{
    // A forms folder of its own, because this test creates templates and even selects one of them
    // as the target, which must not happen in the shipped folder.
    QTemporaryDir formulare;
    FormularDir = formulare.path();
    {
        // The inner block closes the file, so its content is on disk before the export reads it.
        QFile t(formulare.filePath(QStringLiteral("liste.csv")));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("Wettkampf;<Wettkampf>;<Formularart>\n");
    }
    formularZeile("'E Text', 'Einzel', 'Starterliste', 'Textexport', 'liste.csv'");
    TWettkDef &w = WettkDaten(5);
    // The slash is there for the file name: the pattern <Wettkampf> must give "Stadt_Pokal", while
    // the content of the file keeps "Stadt/Pokal".
    w.Bezeichnung = QStringLiteral("Stadt/Pokal");
    const QString altExport = ExportDir, altMuster = ExportDatei;
    ExportDir = dir.path();
    ExportDatei = QStringLiteral("<Wettkampf>");
    QString vorschlag, filter;
    WettkampfSpeicherwahlSetzen([&](const QString &, const QString &v, const QString &f) {
        vorschlag = v;
        filter = f;
        return dir.filePath(QStringLiteral("aus.csv"));
    });
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *x = qobject_cast<TWettkExport *>(d);
        EXPECT_NE(x, nullptr);
        if (!x)
            return static_cast<int>(mrAbbrechen);
        // The format is chosen by its index in this list, so a format inserted in between would
        // also shift the indices used further down.
        EXPECT_EQ(x->CExportart->count(), 7);
        EXPECT_EQ(x->EFormular->currentText(), QStringLiteral("liste.csv"));   // format 0, channel "Textexport"
        EXPECT_TRUE(x->CSortierung->isEnabled());
        x->BtnOkClick();
        return x->result();
    });
    EXPECT_TRUE(WettkampfExportieren(w, nullptr));
    EXPECT_EQ(vorschlag, dir.filePath(QStringLiteral("Stadt_Pokal.csv")));   // a value cannot name a folder
    EXPECT_EQ(filter, QStringLiteral("Textdatei (*.csv);;Text (*.txt)"));
    QFile aus(dir.filePath(QStringLiteral("aus.csv")));
    ASSERT_TRUE(aus.open(QIODevice::ReadOnly));
    EXPECT_EQ(aus.readAll(), QByteArray("Wettkampf;Stadt/Pokal;Starterliste\n"));

    // a workbook chosen into the forms folder: the template stays, the filled copy is shown
    const QString vorlage = formulare.filePath(QStringLiteral("liste.xlsx"));
    TExportTabelle t;
    t.Spalten.append({QStringLiteral("A"), 10, true});
    t.Zeilen.append({QStringLiteral("<Wettkampf>")});
    QString fehler;
    // Creates a small workbook with a header and one placeholder cell, to be used as a template.
    ASSERT_TRUE(XlsxExport(t, {0}, vorlage, fehler)) << fehler.toStdString();
    QFile v(vorlage);
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    const QByteArray vorher = v.readAll();
    // Closed here and opened again after the export, so the second read starts at the beginning
    // and sees what is then on disk.
    v.close();
    formularZeile("'E Xls', 'Einzel', 'Starterliste', 'Excel Export', 'liste.xlsx'");
    // The user picks the template itself as the target. Writing there would destroy it, so the
    // filled copy goes to the temporary folder under the same name.
    WettkampfSpeicherwahlSetzen([&](const QString &, const QString &, const QString &) { return vorlage; });
    ModalAusfuehrenSetzen([](QDialog *d) {
        auto *x = qobject_cast<TWettkExport *>(d);
        if (!x)
            return static_cast<int>(mrAbbrechen);
        // Index 1 is the workbook format. It switches the dialog to the channel "Excel Export",
        // and with it to the other catalogue row.
        x->CExportart->setCurrentIndex(1);
        EXPECT_EQ(x->EFormular->currentText(), QStringLiteral("liste.xlsx"));
        x->BtnOkClick();
        return x->result();
    });
    const QString altTemp = TempDir;
    QTemporaryDir temp;
    TempDir = temp.path();
    TDesktopOeffner oeffner;
    EXPECT_TRUE(WettkampfExportieren(w, nullptr));
    TempDir = altTemp;
    WettkampfSpeicherwahlSetzen(nullptr);
    ExportDir = altExport;
    ExportDatei = altMuster;
    ASSERT_TRUE(v.open(QIODevice::ReadOnly));
    EXPECT_EQ(v.readAll(), vorher);
    ASSERT_EQ(oeffner.Dateien, QStringList{temp.filePath(QStringLiteral("liste.xlsx"))});
    EXPECT_EQ(ArbeitsmappeZellen(oeffner.Dateien.first()), QStringLiteral("A|Stadt/Pokal"));

    // the workbook format offers ".xlsx"; a name typed with ".xls" is written as ".xlsx", and
    // the user is told so
    ScriptedDialogs dialoge;
    oeffner.Dateien.clear();
    ExportDir = dir.path();
    ExportDatei = QStringLiteral("<Wettkampf>");
    // The dialog hook with the workbook format is still installed, so only the chosen file name
    // differs from the run before.
    WettkampfSpeicherwahlSetzen([&](const QString &, const QString &v, const QString &f) {
        vorschlag = v;
        filter = f;
        return dir.filePath(QStringLiteral("aus.xls"));
    });
    EXPECT_TRUE(WettkampfExportieren(w, nullptr));
    EXPECT_EQ(vorschlag, dir.filePath(QStringLiteral("Stadt_Pokal.xlsx")));
    EXPECT_EQ(filter, QStringLiteral("Excel Tabelle (*.xlsx)"));
    // Nothing may be left under the typed name; a second file beside "aus.xlsx" would contradict
    // the message.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("aus.xls"))));
    EXPECT_EQ(ArbeitsmappeZellen(dir.filePath(QStringLiteral("aus.xlsx"))), QStringLiteral("A|Stadt/Pokal"));
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Datei wurde unter diesem Namen gespeichert:"));
    EXPECT_EQ(dialoge.letzte().zeile2, QDir::toNativeSeparators(dir.filePath(QStringLiteral("aus.xlsx"))));
    WettkampfSpeicherwahlSetzen(nullptr);
    ExportDir = altExport;
    ExportDatei = altMuster;
}



// The export dialog's catalogue button lists the catalogue's forms of the format's channel in
// every group; a new row made there gets the kind chosen in the export dialog.
TEST_F(Wettkampfdruck, ExportKatalogZeigtDieFormulareDesKanals)
{
    // Both rows have the channel "Export" but belong to different groups. The rows from SetUp have
    // other channels and must not turn up in the list.
    formularZeile("'X Start', 'Einzel', 'Starterliste', 'Export', 'Starterliste.lst'");
    formularZeile("'X Liga', 'Liga', 'Spielbericht', 'Export', 'Spielbericht.crd'");
    QStringList zeilen;
    QString neueArt;
    bool artFrei = true;
    // The hook is entered twice, one call inside the other: clicking the catalogue button in the
    // export dialog opens the catalogue window, which runs through the same hook. The type of the
    // dialog decides which part answers.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *k = qobject_cast<TDruckformularFenster *>(d)) {
            // Called by hand, since the window is not really shown and receives no activation; it
            // must come before the rows are read.
            k->FormActivate();
            for (int i = 0; i < k->Modell->rowCount(); ++i)
                zeilen << k->Zeile(i).value(1);
            k->NeuClick();
            neueArt = k->CFormularart->currentText();
            artFrei = k->CFormularart->isEnabled();
            // Drops the row just begun, so the catalogue is left as it was.
            k->AbbrechenClick();
            return static_cast<int>(mrAbbrechen);
        }
        auto *x = qobject_cast<TWettkExport *>(d);
        if (!x)
            return static_cast<int>(mrAbbrechen);
        // The kind has to be set before the catalogue opens, since a new row takes it over and
        // locks the field.
        x->CFormularart->setCurrentText(QStringLiteral("Starterliste"));
        x->CExportart->setCurrentIndex(2);   // HTML, channel "Export"
        x->EFormularKatalog->click();
        return static_cast<int>(mrAbbrechen);
    });
    EXPECT_FALSE(WettkampfExportieren(WettkDaten(5), nullptr));
    EXPECT_EQ(zeilen, (QStringList{"X Start", "X Liga"}));   // sorted by group
    EXPECT_EQ(neueArt, QStringLiteral("Starterliste"));
    EXPECT_FALSE(artFrei);
}

TEST_F(Wettkampfdruck, FormularNichtWaehrendEinSpielLaeuft)
{
    // A second slot is used because the lock concerns a game running in any other place, not only
    // in the competition whose form is to be edited.
    TWettkDef &anderer = WettkDaten(2);
    Zuruecksetzen(anderer);
    anderer.Art = TWettkArt::Mannschaftsspiel;
    anderer.SpielLaeuft = 1;
    bool design = false;
    dialogBeantworten([&design](TAuswahlFormular &a) {
        // Design mode shows the same dialog in a reduced form: the group is locked, and the form
        // button and the printer settings are hidden.
        design = a.Design && !a.CGruppe->isEnabled() && a.EBtnFormular->isHidden() && a.GBDrucker->isHidden();
    });
    WettkampfFormular(WettkDaten(5), QStringLiteral("Drucker"), nullptr);
    EXPECT_TRUE(gezeigt.isEmpty());   // nothing while another slot's game runs
    // SpielLaeuft is still 1; the end mark alone lifts the lock.
    anderer.Endstart2 = 1;            // ended on the lanes
    WettkampfFormular(WettkDaten(5), QStringLiteral("Drucker"), nullptr);
    // the chosen list form in the designer
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("TAuswahlFormular"), QStringLiteral("TBerichtDesigner")}));
    EXPECT_TRUE(design);
    EXPECT_EQ(LLDrucken().Formularart, QStringLiteral("Starterliste"));
    // TearDown resets slot 5 only, so the other slot has to be cleaned here, or its game would
    // affect later tests.
    Zuruecksetzen(anderer);
}
TEST_F(Wettkampfdruck, TabellenvorschauGefuelltImExportordnerUndGeoeffnet)
{
    // Forms and results get separate folders, so that the filled copy cannot be mistaken for the
    // template.
    QTemporaryDir formulare, export_;
    FormularDir = formulare.path();
    TExportTabelle t;
    t.Spalten.append({QStringLiteral("A"), 10, true});
    t.Zeilen.append({QStringLiteral("<Wettkampf> <Formularart>")});
    QString fehler;
    ASSERT_TRUE(XlsxExport(t, {0}, formulare.filePath(QStringLiteral("vorschau.xlsx")), fehler));
    formularZeile("'E Tab', 'Einzel', 'Starterliste', 'eMail mit xls', 'vorschau.xlsx'");
    TWettkDef &w = WettkDaten(5);
    w.Bezeichnung = QStringLiteral("Pokal");
    const QString altExport = ExportDir, altMuster = ExportDatei;
    ExportDir = export_.path();
    // Fixed text and placeholder are mixed in the pattern: with the title "Pokal" the file is
    // called "Vorschau_Pokal.xlsx".
    ExportDatei = QStringLiteral("Vorschau_<Wettkampf>");
    TDesktopOeffner oeffner;
    WettkampfVorschau(w, QStringLiteral("eMail mit xls"), nullptr);
    ExportDir = altExport;
    ExportDatei = altMuster;
    EXPECT_TRUE(gezeigt.isEmpty());   // group and kind are set: no question
    ASSERT_EQ(oeffner.Dateien, QStringList{export_.filePath(QStringLiteral("Vorschau_Pokal.xlsx"))});
    EXPECT_EQ(ArbeitsmappeZellen(oeffner.Dateien.first()), QStringLiteral("A|Pokal Starterliste"));
}

TEST_F(Wettkampfdruck, ExportEinesBerichtsInDenFormaten)
{
    formularZeile("'E Export', 'Einzel', 'Starterliste', 'Export', 'Starterliste.lst'");
    TWettkDef &w = WettkDaten(5);
    const QString altExport = ExportDir;
    ExportDir = dir.path();
    struct TFall {
        int Format;
        const char *Datei, *Kennung;
    };
    // Each format is recognised by the first bytes of its file, such as "%PDF" or FF D8 for JPEG.
    // The first number is the index in the format list of the export dialog.
    for (const TFall &fall : {TFall{2, "liste.html", "<"}, TFall{3, "liste.xml", "<?xml"}, TFall{4, "liste.pdf", "%PDF"},
                              TFall{5, "liste.jpg", "\xff\xd8"}}) {
        SCOPED_TRACE(fall.Datei);
        const QString ziel = dir.filePath(QString::fromLatin1(fall.Datei));
        QString vorschlag;
        WettkampfSpeicherwahlSetzen([&](const QString &, const QString &v, const QString &) {
            vorschlag = v;
            return ziel;
        });
        // The hook refers to the loop variable. That holds because it is called only within this
        // pass and replaced in the next.
        ModalAusfuehrenSetzen([&fall](QDialog *d) {
            auto *x = qobject_cast<TWettkExport *>(d);
            if (!x)
                return static_cast<int>(mrAbbrechen);
            x->CExportart->setCurrentIndex(fall.Format);
            EXPECT_EQ(x->EFormular->currentText(), QStringLiteral("Starterliste.lst"));
            x->CSortierung->setCurrentText(QStringLiteral("Name"));
            x->BtnOkClick();
            return x->result();
        });
        EXPECT_TRUE(WettkampfExportieren(w, nullptr));
        // The suggested name must carry the extension of the chosen format, whatever name is
        // returned by the hook.
        EXPECT_EQ(QFileInfo(vorschlag).suffix(), QFileInfo(ziel).suffix());
        // a picture per page: the page number before the extension
        const QString geschrieben =
            fall.Format == 5 ? dir.filePath(QStringLiteral("liste01.jpg")) : ziel;
        QFile f(geschrieben);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << geschrieben.toStdString();
        EXPECT_TRUE(f.readAll().startsWith(QByteArray(fall.Kennung)));
    }
    // The last hook refers to variables of a loop pass that has ended, so it must not remain
    // installed.
    WettkampfSpeicherwahlSetzen(nullptr);
    ExportDir = altExport;
}

