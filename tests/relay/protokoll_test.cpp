// The send log: recording, filters, files and export.
#include "relay_fixture.h"

#include <QFile>

// Drives the send log first through a running relay, then as a standalone object. The relay test
// shows that forwarding to the TCP targets goes on whether or not rows are recorded. The
// standalone tests fill a log directly, after modusSetzen() and then aufzeichnen(true), and pass
// it through a saved file or a table export. Failures come back as false plus a text in fehler.
TEST_F(RelayTest, ErstNachAufzeichnenUndFensterWirdProtokolliert)
{
    TestEmpfaenger monitor;
    zielSchreiben(2, QStringLiteral("127.0.0.1"), monitor.port());
    starten();
    TSendeprotokoll &p = kern->protokoll();
    auftrag(3, "a");
    p.modusSetzen();                // window opened, recording still stopped
    auftrag(3, "b");
    p.MarkierungEintragen(QStringLiteral("Marke"));
    ASSERT_TRUE(monitor.wartenAuf("a\r\nb\r\n"));
    EXPECT_EQ(p.anzahl(), 0);

    p.aufzeichnen(true);
    p.monitorFilterSetzen(3, false);
    auftrag(3, "c");                // filtered: neither received nor written row
    auftrag(21, "d");               // display 1 has no address: received row only
    ASSERT_TRUE(monitor.wartenAuf("a\r\nb\r\nc\r\n"));
    // The count is only meaningful once the queue is empty and no target is busy; a row for the
    // written "c" could otherwise still follow.
    ASSERT_TRUE(leergelaufen());
    ASSERT_EQ(p.anzahl(), 1);
    EXPECT_EQ(p.zeilen()[0].Ziel, 21);
    // "d" plus the terminating zero that auftrag() appends gives 2.
    EXPECT_EQ(p.zeilen()[0].Byte, 2);
}

TEST(Sendeprotokoll, SpeichernUndLadenStelltDieZeilenWiederHer)
{
    QTemporaryDir ordner;
    TSendeprotokoll p;
    p.modusSetzen();
    p.aufzeichnen(true);
    // Tab separates the fields of a saved row, so a tab or backslash inside the text has to
    // survive the round trip, as must the umlaut.
    p.ZeileEintragen(22, QStringLiteral("5|1|Müller\t|x\\y"), 19);
    p.MarkierungEintragen(QStringLiteral("Pause"));
    // A line break inside the text must not split the row in two when loaded.
    p.ZeileEintragen(0, QStringLiteral("8|Ein\r\n8|Aus"), 12);
    p.ZeileEintragen(1, QString(), 1);
    const QString datei = ordner.filePath(QStringLiteral("Protokoll.dat"));
    QString fehler;
    ASSERT_TRUE(p.speichern(datei, &fehler)) << fehler.toStdString();

    TSendeprotokoll q;
    ASSERT_TRUE(q.laden(datei, &fehler)) << fehler.toStdString();
    ASSERT_EQ(q.anzahl(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(q.zeilen()[i].Zeit, p.zeilen()[i].Zeit);
        EXPECT_EQ(q.zeilen()[i].Ziel, p.zeilen()[i].Ziel);
        EXPECT_EQ(q.zeilen()[i].Text, p.zeilen()[i].Text);
        EXPECT_EQ(q.zeilen()[i].Byte, p.zeilen()[i].Byte);
    }
    EXPECT_EQ(q.zeilen()[1].Ziel, -1);   // marker row: no target, no byte count

    // A foreign or damaged file changes nothing and says why.
    QFile f(ordner.filePath(QStringLiteral("fremd.dat")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("irgendwas\r\n");
    f.close();
    EXPECT_FALSE(q.laden(f.fileName(), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("kein gespeichertes Sendeprotokoll")));
    QFile k(ordner.filePath(QStringLiteral("kaputt.dat")));
    ASSERT_TRUE(k.open(QIODevice::WriteOnly));
    // Header and first row are valid; the third line has "x" where the target number belongs,
    // hence "Zeile 3" in the message.
    k.write("Varlink-Sendeprotokoll 1\r\n12:00:00\t1\ta\t2\r\n12:00:01\tx\tb\r\n");
    k.close();
    EXPECT_FALSE(q.laden(k.fileName(), &fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Zeile 3")));
    // Still the four rows from before: the valid row ahead of the damaged one was not taken over
    // either.
    EXPECT_EQ(q.anzahl(), 4);
    EXPECT_FALSE(q.laden(ordner.filePath(QStringLiteral("fehlt.dat")), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(Sendeprotokoll, ExportAlsTabelle)
{
    QTemporaryDir ordner;
    TSendeprotokoll p;
    p.modusSetzen();
    p.aufzeichnen(true);
    p.ZeileEintragen(22, QStringLiteral("20|Test"), 8);
    p.MarkierungEintragen(QStringLiteral("Marke"));
    QString fehler;
    // Passed without an extension; the file is expected under Protokoll.xlsx.
    ASSERT_TRUE(p.exportieren(ordner.filePath(QStringLiteral("Protokoll")), &fehler)) << fehler.toStdString();
    QFile f(ordner.filePath(QStringLiteral("Protokoll.xlsx")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An xlsx file is a ZIP archive, which starts with "PK".
    EXPECT_EQ(f.read(2), QByteArray("PK"));
    EXPECT_FALSE(QFile::exists(ordner.filePath(QStringLiteral("Protokoll.xlsx.neu"))));
    // The folder "fehlt" does not exist, so the file cannot be created.
    EXPECT_FALSE(p.exportieren(ordner.filePath(QStringLiteral("fehlt/x.xlsx")), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
}
