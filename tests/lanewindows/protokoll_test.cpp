/*
 * These tests drive the recording of lane bus traffic from both ends. Frames are fed in through
 * the test adapter or sent by the bus code, and each test then compares two sinks of one log
 * object: the rows held for the window and the text file on disk. The fixture hooks the log into
 * the bus, opens a file in a temporary folder and fixes the clock, so file names and time stamps
 * are exact strings. Later tests cover a full disk, saving and loading, the window's buttons and
 * the mail with its export.
 */
#include "lanewindows_fixture.h"

#include "foundation/clock.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/log/protokoll.h"
#include "support/scripted_dialogs.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Each test starts with an empty log, every recording switch on and an open file, so a test only
// turns off the switch it is about.
class ProtokollTest : public LaneWindowsTest {
protected:
    void SetUp() override
    {
        LaneWindowsTest::SetUp();
        ASSERT_TRUE(Ordner.isValid());
        // The clock has to be fixed before DateiOeffnen, because the file name is built from the
        // time of opening.
        Uhr::setzen([] { return QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)); });
        Log.Zeilen.clear();
        Log.Gestoppt = false;
        // The bus keeps a plain pointer to this member, so TearDown must take it back before the
        // fixture is destroyed.
        BahnbusHaken.Protokoll = &Log;
        TBahnEinstellungen &e = BahnEinst;
        e.CANAufzeichnen = e.CANDatei = e.ImProtokoll = true;
        e.CANIn = e.CANOut = e.CANWuerfe = e.CANBahnsteuerung = true;
        // Lanes count from 1, so index 0 stays untouched.
        for (int n = 1; n <= 16; ++n)
            e.CANUnit[n] = true;
        QString fehler;
        ASSERT_TRUE(Log.DateiOeffnen(Ordner.path(), fehler)) << fehler.toStdString();
    }
    void TearDown() override
    {
        // Unhook before closing, so that no late frame reaches a log whose file is already shut.
        BahnbusHaken.Protokoll = nullptr;
        Log.DateiSchliessen();
        Uhr::setzen({});
        LaneWindowsTest::TearDown();
    }
    // Reads the file through a second handle while the log still has it open. The tests therefore
    // also rely on each line having reached the file by the time the log call returns.
    QByteArray Datei()
    {
        QFile f(Log.Dateipfad());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    // Puts one frame with the lane's identifier into the adapter and runs the receiver at once, so
    // the log has seen it when this returns.
    void Empfangen(int bahn, std::initializer_list<int> daten)
    {
        Umgebung->Adapter->Einspeisen(Rahmen(KennungVonBahn(bahn), daten));
        CanEmpfangen();
    }
    QTemporaryDir Ordner;
    TProtokollAufzeichnung Log;
};

} // namespace

TEST_F(ProtokollTest, FileNameAndLineFormat)
{
    EXPECT_TRUE(Log.Dateipfad().endsWith(QStringLiteral("/CAN 2026_03_07_09_05_04.dat")));
    // The lane number is padded to two places and the data bytes are two-digit upper-case hex. The
    // decimal 38 in the next case therefore appears as 26, and lane 3 as "Bahn  3".
    EXPECT_EQ(ProtokollDateizeile(BahnLogText(true, 12), Rahmen(0x260, {1, 2, 3, 4, 5, 6, 0xAB, 255}), QTime(9, 5, 4)),
              QByteArray("In  Bahn 12     8 Bytes  09:05:04   01 02 03 04 05 06 AB FF\r\n"));
    EXPECT_EQ(ProtokollDateizeile(BahnLogText(true, 3), Rahmen(0x218, {38}), QTime(23, 0, 0)),
              QByteArray("In  Bahn  3     1 Bytes  23:00:00   26\r\n"));
    // The code column is the identifier in four hex digits, two blanks, then the data: 34 is 22
    // and 109 is 6D.
    EXPECT_EQ(ProtokollCode(Rahmen(0x208, {34, 109})), QStringLiteral("0208  22 6D"));
}

TEST_F(ProtokollTest, DecisionRulesOfTheBus)
{
    // A lane that is switched off is left out in both directions, from the file as well as from
    // the rows.
    BahnEinst.CANUnit[3] = false;
    Empfangen(3, {38});
    BahnNachrichtSenden2(3, 34, 109);
    // The send queue is emptied first, so an outgoing frame has had its chance to be logged before
    // the file is read.
    Umgebung->SendenBisLeer();
    EXPECT_TRUE(Datei().isEmpty());
    EXPECT_TRUE(Log.Zeilen.isEmpty());

    Empfangen(12, {1, 0xFF, 1, 0, 0, 0, 0, 0});   // a throw, logged with CANWuerfe
    BahnEinst.CANWuerfe = false;
    // The same frame again, now with CANWuerfe off, must add nothing. Only the first throw and the
    // outgoing frame are left.
    Empfangen(12, {1, 0xFF, 1, 0, 0, 0, 0, 0});
    BahnNachrichtSenden2(4, 34, 109);
    Umgebung->SendenBisLeer();
    const QList<QByteArray> linien = Datei().split('\n');
    // Every line ends in a line feed, so splitting two lines gives three pieces, the last one
    // empty.
    ASSERT_EQ(linien.size(), 3);
    EXPECT_TRUE(linien[0].startsWith("In  Bahn 12     8 Bytes  09:05:04   01 FF 01"));
    EXPECT_TRUE(linien[1].startsWith("Out Bahn  4     2 Bytes  "));
    ASSERT_EQ(Log.Zeilen.size(), 2);
    // Received identifiers here are 0x200 plus 8 times the lane, as 0x260 for lane 12. The
    // outgoing one for lane 4 fits the same step from 0x600: 4 * 8 = 32 = 0x20.
    EXPECT_EQ(Log.Zeilen[1].Code, QStringLiteral("0620  22 6D"));
}

TEST_F(ProtokollTest, StoppedWindowStillFillsTheFile)
{
    Log.Gestoppt = true;
    Empfangen(1, {38});
    Log.EreignisProtokollieren(QStringLiteral("Spielbeginn Bahn 1"));
    EXPECT_TRUE(Log.Zeilen.isEmpty());
    // Two lines, the frame and the event, plus the empty piece after the last line feed.
    EXPECT_EQ(Datei().split('\n').size(), 3);
    EXPECT_TRUE(Datei().endsWith("Spielbeginn Bahn 1\r\n"));
    // Without the file switch the events go to the window only.
    Log.Gestoppt = false;
    BahnEinst.CANDatei = false;
    Log.EreignisProtokollieren(QStringLiteral("Spielende Bahn 1"));
    EXPECT_EQ(Log.Zeilen.size(), 1);
    EXPECT_EQ(Datei().split('\n').size(), 3);
}

// A full disk under the recording: the lines written before stay, the failure is said once and
// not for every frame after it, and the window goes on; a file opened anew says it again.
TEST_F(ProtokollTest, FullDiskIsSaidOnceAndKeepsTheLinesBefore)
{
    const QString ordner = Ordner.filePath(QStringLiteral("voll"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const TVollBericht bericht = AufVollemDatentraegerHier(
        ordner,
        [&] {
            QString fehler;
            // SetUp has already opened a file; this second call moves the recording to the new
            // folder, and Dateipfad follows it.
            ASSERT_TRUE(Log.DateiOeffnen(ordner, fehler)) << fehler.toStdString();
            Log.EreignisProtokollieren(QStringLiteral("Spielbeginn Bahn 1"));
        },
        [&] {
            ScriptedDialogs dialoge;
            Empfangen(1, {38});
            // The short line before this one may still fit into the space the file already has,
            // but 5000 characters cannot, so this is the write that is certain to fail.
            Log.EreignisProtokollieren(QString(5000, u'x'));   // past the page the file has
            Empfangen(2, {38});
            // The frame for lane 2 came after the failure and must not raise a second notice.
            EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
            EXPECT_TRUE(dialoge.letzte().zeile1.startsWith(QStringLiteral("In die Aufzeichnungsdatei kann nicht geschrieben werden: ")))
                << dialoge.letzte().zeile1.toStdString();
            // The game start, two frames and the long text: the rows do not depend on the file.
            EXPECT_EQ(Log.Zeilen.size(), 4);
            EXPECT_TRUE(Datei().startsWith("Spielbeginn Bahn 1\r\n")) << Datei().toStdString();
            QString fehler;
            // Reopening the same path resets the memory of the notice, so the next failing write
            // raises the count to 2.
            EXPECT_TRUE(Log.DateiWiederOeffnen(Log.Dateipfad(), fehler)) << fehler.toStdString();
            Log.EreignisProtokollieren(QString(5000, u'y'));
            EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
            Log.DateiSchliessen();
            return QString();
        },
        1);
    (void)bericht;
}

TEST_F(ProtokollTest, SavedLogRoundTripsEveryColumn)
{
    Log.NachrichtEintragen(QStringLiteral("In  Bahn  1"), Rahmen(0x208, {1, 2, 3}));
    // The saved file separates its columns with tabs, so a tab or backslash inside a text has to
    // be escaped to come back unchanged. The umlaut checks the encoding.
    Log.TextEintragen(QStringLiteral("Marke\tmit Tab \\ und Umlaut ä"));
    // Both fields get values of their own, otherwise a column lost in saving could still compare
    // equal.
    Log.Zeilen[0].Bezeichnung = QStringLiteral("Wurf");
    Log.Zeilen[0].Marke = 1;
    const QString datei = Ordner.filePath(QStringLiteral("Protokoll.dat"));
    QString fehler;
    ASSERT_TRUE(ProtokollSpeichern(Log.Zeilen, datei, fehler));
    QList<TProtokollZeile> gelesen;
    ASSERT_TRUE(ProtokollLaden(datei, gelesen, fehler));
    EXPECT_EQ(gelesen, Log.Zeilen);

    // A foreign or damaged file is refused with a reason and gives no rows.
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write("Varnix-Protokoll 1\r\n09:05:04.000\tText\tacht\r\n");
    f.close();
    // Emptied first, so that the check below shows the refused load added no rows.
    gelesen.clear();
    EXPECT_FALSE(ProtokollLaden(datei, gelesen, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Zeile 2")));
    EXPECT_TRUE(gelesen.isEmpty());
}

TEST_F(ProtokollTest, WindowButtonsWorkOnTheRows)
{
    ScriptedDialogs dialoge;
    TProtokoll fenster(Log);
    Log.NachrichtEintragen(QStringLiteral("In  Bahn  1"), Rahmen(0x208, {38}));
    EXPECT_EQ(fenster.LAnzahlWert->text(), QStringLiteral("1"));
    EXPECT_FALSE(fenster.BtnSenden->isEnabled());   // no mail sending registered

    const QString gespeichert = Ordner.filePath(QStringLiteral("Protokoll.dat"));
    fenster.SpeichernDialog = [&](const QString &titel, const QString &filter, const QString &, const QString &name) {
        EXPECT_EQ(titel, QStringLiteral("Protokoll speichern"));
        EXPECT_EQ(name, QStringLiteral("Protokoll.dat"));
        EXPECT_TRUE(filter.contains(QStringLiteral("*.dat")));
        return gespeichert;
    };
    fenster.BtnSpeichernClick();
    fenster.BtnLoeschenClick();
    EXPECT_EQ(fenster.LAnzahlWert->text(), QStringLiteral("0"));
    fenster.OeffnenDialog = [&](const QString &, const QString &, const QString &, const QString &) { return gespeichert; };
    fenster.BtnLadenClick();
    // The rows were deleted before, so this one can only come from the saved file.
    EXPECT_EQ(Log.Zeilen.size(), 1);

    fenster.BtnStoppenClick();
    // While stopped, a new text is dropped from the rows and is not added later when recording
    // goes on.
    Log.TextEintragen(QStringLiteral("nicht im Fenster"));
    EXPECT_EQ(Log.Zeilen.size(), 1);
    fenster.BtnAufzeichnenClick();

    // The path has no extension on purpose; the export must add ".xlsx" itself, as the check for
    // the file shows.
    const QString xlsx = Ordner.filePath(QStringLiteral("Export"));
    fenster.SpeichernDialog = [&](const QString &, const QString &filter, const QString &, const QString &) {
        EXPECT_TRUE(filter.contains(QStringLiteral("*.xlsx")));
        return xlsx;
    };
    fenster.BtnExportClick();
    EXPECT_TRUE(QFile::exists(xlsx + QStringLiteral(".xlsx")));
    EXPECT_EQ(dialoge.anfragen().size(), 0u);

    // A file that is no saved log: a notice, the rows stay.
    fenster.OeffnenDialog = [&](const QString &, const QString &, const QString &, const QString &) { return xlsx + QStringLiteral(".xlsx"); };
    fenster.BtnLadenClick();
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(Log.Zeilen.size(), 1);
}

TEST_F(ProtokollTest, MailCarriesTheExports)
{
    Log.NachrichtEintragen(QStringLiteral("In  Bahn  1"), Rahmen(0x208, {38}));
    Log.TextEintragen(QStringLiteral("Marke"));
    TProtokollMail mail;
    QString fehler;
    ASSERT_TRUE(ProtokollMailVorbereiten(Log.Zeilen, Ordner.path(), QStringLiteral("Kegelzentrum Nord"), mail, fehler));
    EXPECT_EQ(mail.Betreff, QStringLiteral("CAN-Testberichte von Kegelzentrum Nord"));
    // The recipient is left empty by the preparation; subject, text and attachment are filled in.
    EXPECT_TRUE(mail.An.isEmpty());
    ASSERT_EQ(mail.Anhaenge.size(), 1);
    EXPECT_TRUE(QFile::exists(mail.Anhaenge[0]));
    ASSERT_EQ(mail.Text.size(), 3);   // caption line and one line per row
    // The mail text has tab-separated columns: time, direction with lane, number of data bytes,
    // and the code.
    EXPECT_EQ(mail.Text[1], QStringLiteral("09:05:04\tIn  Bahn  1\t1\t0208  26"));
}
