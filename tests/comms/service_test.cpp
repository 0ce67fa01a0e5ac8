// The service page: the hand-made lane-bus message, the installation test, the recording
// settings with the record file, markers, clearing and the test report by mail.
#include "comms/service/service.h"
#include "comms/service/servicelogik.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/port.h"
#include "lanes/bus/anlagentest.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/log/protokoll.h"
#include "support/fixed_clock.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Tests the service page through its logic functions and through the dialog itself. Messages to
// lanes and displays are read from the queues of the global Bahnbus, where those between read and
// write index are still waiting; bytes() cuts a message to its used length. The CAN switches are
// globals that BahnEinstellungenUebernehmen carries over into BahnEinst, and the recording goes
// through the shared BahnProtokoll. The fixture therefore moves data folder and settings file into
// a temporary folder and resets bus, recording and switches after the test.
std::vector<int> bytes(const TBahnNachricht &n) { return std::vector<int>(n.Daten.begin(), n.Daten.begin() + n.Laenge); }

// Reads the waiting messages without moving the read index, so the same queue can be checked
// again. Counting straight from read to write index is enough for the few messages that follow a
// reset.
std::vector<std::vector<int>> bahnQueue(int bahn)
{
    std::vector<std::vector<int>> v;
    for (int i = Bahnbus.BahnLeseIndex[bahn]; i < Bahnbus.BahnSchreibIndex[bahn]; ++i)
        v.push_back(bytes(Bahnbus.Bahnwarteschlange[bahn][static_cast<std::size_t>(i)]));
    return v;
}

// A file that cannot be opened gives "<fehlt>", so it cannot be taken for one that exists and is
// empty.
QByteArray inhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Keeps the mails and their direct flag instead of sending them, and notes whether the recording
// file was open at that moment. It reports success every time.
class TMailer : public IProtokollMailer {
public:
    bool Senden(const TProtokollMail &mail, bool direkt) override
    {
        mails.push_back(mail);
        direktGesendet.push_back(direkt);
        // the file is closed while it is mailed
        offenBeimSenden = BahnProtokoll().DateiOffen();
        return true;
    }
    std::vector<TProtokollMail> mails;
    std::vector<bool> direktGesendet;
    // Starts as true, so the later check for false also fails if Senden was never called.
    bool offenBeimSenden = true;
};

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        m_daten = DatenDir;
        m_datei = Einstellungsdatei;
        DatenDir = m_ordner.path();
        Einstellungsdatei = m_ordner.filePath(QStringLiteral("Varnix.inf"));
        m_bahnen = BahnEinst.BahnenAnzahl;
        BahnenAnzahl = 4;
        // Takes over the globals as they are now, so the lane count has to be set before this
        // call.
        BahnEinstellungenUebernehmen();
        BahnbusZuruecksetzen();
        CanVerbunden = true;
    }
    void TearDown() override
    {
        // The file is closed before the temporary folder disappears with the fixture.
        BahnProtokoll().DateiSchliessen();
        BahnProtokoll().Zeilen.clear();
        CanVerbunden = false;
        BahnbusZuruecksetzen();
        // Cleared before the settings are taken over below, so that the copy in BahnEinst is
        // switched off too.
        CANAufzeichnen = CANDatei = CANProtokoll = false;
        AnlagentestAktiv = false;
        BahnenAnzahl = m_bahnen;
        BahnEinstellungenUebernehmen();
        DatenDir = m_daten;
        Einstellungsdatei = m_datei;
    }
    // The names carry date and time from year down to second, so sorting by name also sorts by
    // time.
    QStringList recordDateien() const
    {
        return QDir(m_ordner.path()).entryList({QStringLiteral("CAN *.dat")}, QDir::Files, QDir::Name);
    }

    QTemporaryDir m_ordner;

private:
    QString m_daten, m_datei;
    int m_bahnen = 0;
};

} // namespace

TEST_F(ServiceTest, HandNachrichtZaehltBisZurErstenLuecke)
{
    const auto mannsch = Bahnbus.KennungMannschaftsanzeige;
    const auto namen = Bahnbus.KennungNamenanzeige;
    struct Fall {
        int ziel;
        THandFelder felder;
        int kennung;                  // 0: a lane queue (lane 3)
        std::vector<int> erwartet;    // empty: nothing queued
    };
    // Fields are read as hex numbers up to the first empty one: "12", "34", "", "56" sends 0x12
    // and 0x34 and drops the 56. Lane targets count from 0 and queues from 1, so target 2 ends up
    // in queue 3.
    const Fall faelle[] = {
        {2, {"12", "34", "", "56"}, 0, {0x12, 0x34}},
        {ZielMannschaftsanzeige, {"12", "34", "", "56"}, mannsch, {0x12, 0x34}},
        // four or more to a display: one 8-byte message, empty fields 0
        {ZielNamenanzeige, {"1", "2", "3", "4", "5"}, namen, {1, 2, 3, 4, 5, 0, 0, 0}},
        {ZielNamenanzeige, {"a", "b", "", "ff", "7"}, namen, {0x0a, 0x0b}},
        {2, {"ff", "zz", "7"}, 0, {0xff, 0, 7}},   // unreadable counts 0
        {2, {"", "34"}, 0, {}},                    // first field empty
        {-1, {"12"}, 0, {}},                       // no target
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.felder[0].toStdString() + "," + f.felder[1].toStdString() + " -> " + std::to_string(f.ziel));
        BahnbusZuruecksetzen();
        // The return value has to say whether a message was queued.
        EXPECT_EQ(HandNachrichtSenden(f.ziel, f.felder), !f.erwartet.empty());
        if (f.kennung == 0) {
            const auto q = bahnQueue(3);
            EXPECT_EQ(q, f.erwartet.empty() ? std::vector<std::vector<int>>{} : std::vector<std::vector<int>>{f.erwartet});
            // A message for a lane must not show up in the display queue.
            EXPECT_EQ(Bahnbus.CanSchreibIndex, 0);
        } else {
            // Fatal, because the next line reads the entry at the read index.
            ASSERT_EQ(Bahnbus.CanSchreibIndex - Bahnbus.CanLeseIndex, 1);
            const TBahnNachricht &n = Bahnbus.CanWarteschlange[static_cast<std::size_t>(Bahnbus.CanLeseIndex)];
            EXPECT_EQ(n.Kennung, f.kennung);
            EXPECT_EQ(bytes(n), f.erwartet);
        }
    }
    // the lane bus off: nothing is queued
    BahnbusZuruecksetzen();
    CanVerbunden = false;
    // Target 0 is lane 1, which is why queue 1 is looked at next.
    EXPECT_FALSE(HandNachrichtSenden(0, {"12"}));
    EXPECT_TRUE(bahnQueue(1).empty());
}

TEST_F(ServiceTest, AnlagentestFragtJedeBahnDerAnlage)
{
    AnlagentestAnfragen();
    // The four lanes from SetUp get the same three messages in this order; lane 5 lies beyond the
    // count and gets none.
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(bahnQueue(n), (std::vector<std::vector<int>>{{11}, {14}, {13, 192}})) << n;
    EXPECT_TRUE(bahnQueue(5).empty());
}

TEST_F(ServiceTest, OkLegtDieAufzeichnungsdateiAnUndSchliesstSie)
{
    ScriptedDialogs dialoge;
    // The file name contains the time to the second, so a fixed clock makes it predictable.
    FixedClock uhr(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 1)));
    TAufzeichnungsWahl w;
    w.Aufzeichnen = w.Datei = true;
    w.Unit[2] = true;
    w.Out = w.Bahnsteuerung = true;
    QString fehler;
    ASSERT_TRUE(AufzeichnungUebernehmen(w, QStringLiteral("fern.example.org"), fehler)) << fehler.toStdString();
    EXPECT_EQ(recordDateien(), QStringList{QStringLiteral("CAN 2026_03_07_09_05_01.dat")});
    EXPECT_TRUE(BahnProtokoll().DateiOffen());
    EXPECT_TRUE(BahnEinst.CANAufzeichnen && BahnEinst.CANUnit[2] && BahnEinst.CANOut);
    // a second OK with the file open keeps it
    uhr.vorstellen(5000);
    // The clock has moved on by 5 s. A newly created file would carry another name and raise the
    // count to 2.
    ASSERT_TRUE(AufzeichnungUebernehmen(w, QString(), fehler));
    EXPECT_EQ(recordDateien().size(), 1);

    // off and on again: closed, then a second file with a new name; the first stays
    w.Datei = false;
    ASSERT_TRUE(AufzeichnungUebernehmen(w, QString(), fehler));
    EXPECT_FALSE(BahnProtokoll().DateiOffen());
    uhr.vorstellen(60000);
    w.Datei = true;
    ASSERT_TRUE(AufzeichnungUebernehmen(w, QStringLiteral("fern.example.org"), fehler));
    // 09:05:01 plus 5 s plus 60 s is 09:06:06, the time of the second opening.
    EXPECT_EQ(recordDateien(), (QStringList{QStringLiteral("CAN 2026_03_07_09_05_01.dat"), QStringLiteral("CAN 2026_03_07_09_06_06.dat")}));

    // the settings file holds the section and the remote-maintenance address
    IniFile ini(Einstellungsdatei);
    // The values are read back from the settings file, where switches stand as 1 and 0. The
    // address is the one from the last call; the two calls before it passed an empty one.
    EXPECT_EQ(ini.readString(QStringLiteral("Service"), QStringLiteral("CANAufzeichnen"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Service"), QStringLiteral("CANDatei"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Service"), QStringLiteral("CANProtokoll"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("Service"), QStringLiteral("CANUnit2"), QString()), QStringLiteral("1"));
    EXPECT_EQ(ini.readString(QStringLiteral("Service"), QStringLiteral("CANUnit3"), QString()), QStringLiteral("0"));
    EXPECT_EQ(ini.readString(QStringLiteral("Fernwartung"), QStringLiteral("FernwartungAdresse"), QString()),
              QStringLiteral("fern.example.org"));
    EXPECT_TRUE(dialoge.anfragen().empty());

    // a folder that cannot take the file: the reason, the settings taken all the same
    BahnProtokoll().DateiSchliessen();
    // The file had to be closed first, since an open one is kept and the missing folder would not
    // be tried.
    DatenDir = m_ordner.filePath(QStringLiteral("fehlt/nicht"));
    EXPECT_FALSE(AufzeichnungUebernehmen(w, QString(), fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Aufzeichnungsdatei"))) << fehler.toStdString();
    EXPECT_TRUE(CANDatei);
}

TEST_F(ServiceTest, MarkerLoeschenUndTestberichtPerMail)
{
    // Declared before ersatz, which is given its address, and therefore destroyed after it.
    TMailer mailer;
    TPortErsatz ersatz(ProtokollMailer, &mailer);
    VorwEmailVon = QStringLiteral("Kegelverein");
    VorwEmailAbsender = QStringLiteral("verein@example.org");
    AktClub.Name1 = QStringLiteral("Halle Nord");
    QString fehler;

    // recording to file set, recording off: no file, no mail, nothing reopened
    CANDatei = true;
    // The file switch alone is not enough; without recording the call must fail and leave the file
    // closed.
    EXPECT_FALSE(TestberichtSenden(fehler));
    EXPECT_TRUE(mailer.mails.empty());
    EXPECT_FALSE(BahnProtokoll().DateiOffen());

    CANAufzeichnen = CANProtokoll = true;
    ASSERT_TRUE(BahnProtokoll().DateiOeffnen(DatenDir, fehler));
    const QString pfad = BahnProtokoll().Dateipfad();
    ASSERT_TRUE(TextmarkeSetzen(QStringLiteral("vor dem Wurf"), fehler));
    // Read while the recording still has the file open, so the marker must already be written out.
    // It ends with CR LF and also appears as a line in the list.
    EXPECT_EQ(inhalt(pfad), QByteArray("vor dem Wurf\r\n"));
    ASSERT_EQ(BahnProtokoll().Zeilen.size(), 1);

    ASSERT_TRUE(AufzeichnungLoeschen(fehler));
    // Clearing empties the file but does not delete it; a missing one would read as "<fehlt>".
    EXPECT_EQ(inhalt(pfad), QByteArray());
    EXPECT_TRUE(BahnProtokoll().Zeilen.isEmpty());
    ASSERT_TRUE(TextmarkeSetzen(QStringLiteral("Bahn 2"), fehler));

    EmailStandard = 2;
    EXPECT_TRUE(TestberichtSenden(fehler));
    // Set back right after the call, before the fatal check that could leave the test early.
    EmailStandard = 0;
    ASSERT_EQ(mailer.mails.size(), 1u);
    const TProtokollMail &m = mailer.mails[0];
    EXPECT_EQ(m.Von, QStringLiteral("Kegelverein"));
    EXPECT_EQ(m.Absender, QStringLiteral("verein@example.org"));
    EXPECT_TRUE(m.An.isEmpty());
    EXPECT_EQ(m.Betreff, QStringLiteral("CAN-Testberichte von Halle Nord"));
    EXPECT_EQ(m.Text, QStringList{m.Betreff});
    EXPECT_EQ(m.Anhaenge, QStringList{pfad});
    EXPECT_TRUE(mailer.direktGesendet[0]);
    EXPECT_FALSE(mailer.offenBeimSenden);
    // open again for appending: what follows goes after what was mailed
    EXPECT_EQ(BahnProtokoll().Dateipfad(), pfad);
    ASSERT_TRUE(TextmarkeSetzen(QStringLiteral("danach"), fehler));
    // "Bahn 2" is still there, so reopening after the mail did not cut the file.
    EXPECT_EQ(inhalt(pfad), QByteArray("Bahn 2\r\ndanach\r\n"));
}

TEST_F(ServiceTest, SeiteWirktSofortImProtokollUndBeendetDenTestBeimSchliessen)
{
    ScriptedDialogs dialoge;
    // Set before the page opens, because its boxes show the values found then.
    CANAufzeichnen = CANProtokoll = true;
    CANUnit[1] = true;
    BahnEinstellungenUebernehmen();
    TService s;
    s.show();
    EXPECT_TRUE(s.CBAufzeichnen->isChecked());
    EXPECT_TRUE(s.CBUnit[0]->isEnabled());
    // The boxes count from 0: index 4 is the fifth, one more than the four lanes.
    EXPECT_FALSE(s.CBUnit[4]->isVisibleTo(&s));   // above the lane count
    EXPECT_TRUE(s.BtnCanSenden->isEnabled());
    EXPECT_FALSE(s.BtnMailSenden->isEnabled());   // the update server was not reached

    // with "im Protokoll" checked, unchecking recording stops it before OK; the file switch stays
    s.CBAufzeichnen->click();
    EXPECT_FALSE(CANAufzeichnen);
    EXPECT_FALSE(BahnEinst.CANAufzeichnen);
    EXPECT_FALSE(s.CBUnit[0]->isEnabled());
    s.CBDatei->setChecked(true);
    EXPECT_FALSE(CANDatei);

    // the installation test lists the answers while it runs, the close ends it
    s.BtnAnlagetestClick();
    EXPECT_TRUE(AnlagentestAktiv);
    EXPECT_TRUE(s.MemoTest->isVisible());
    EXPECT_EQ(bahnQueue(1).size(), 3u);
    // The 3 is the length: the answer's three used bytes are listed as two-digit hex, 14 as 0E.
    s.Antwort(2, 3, TBahnDaten{14, 1, 0x4b});
    EXPECT_EQ(s.MemoTest->toPlainText(), QStringLiteral("Bahn 2: 0E 01 4B"));
    // Closing hides the page without destroying it; the same object is shown again below.
    s.reject();
    EXPECT_FALSE(AnlagentestAktiv);
    EXPECT_FALSE(s.MemoTest->isVisible());

    // a hand-made message from the fields
    s.show();
    // Entry 1 of the target box is lane 2.
    s.CSendenAdresse->setCurrentIndex(1);
    s.EDaten[0]->setText(QStringLiteral("12"));
    s.EDaten[1]->setText(QStringLiteral("34"));
    // The questions of the installation test still wait in the queues, so the reset leaves the
    // hand-made message as the sole entry.
    BahnbusZuruecksetzen();
    s.BtnCanSenden->click();
    EXPECT_EQ(bahnQueue(2), (std::vector<std::vector<int>>{{0x12, 0x34}}));
    s.reject();
    CANUnit[1] = false;
}

// The lane units' versions arrive in the installation test's memo as worded lines.
TEST_F(ServiceTest, AnlagentestZeigtDieVersionenDerBahnen)
{
    ScriptedDialogs dialoge;
    TService s;
    // Registers the page as the display for answers, so the messages below reach the memo through
    // the normal receiving path and not by a direct call.
    TPortErsatz<decltype(AnlagentestAnzeige), IAnlagentestAnzeige> ersatz(AnlagentestAnzeige, &s);
    s.show();
    s.BtnAnlagetestClick();
    ASSERT_TRUE(AnlagentestAktiv);
    // A version comes in two parts, with the second byte as part number: part 1 "ST-1.0" and part
    // 2 "0-2026" join to "ST-1.00-2026". Parts 3 and 4 form the communication version in the same
    // way.
    for (const TBahnDaten &d : {TBahnDaten{14, 1, 'S', 'T', '-', '1', '.', '0'}, TBahnDaten{14, 2, '0', '-', '2', '0', '2', '6'},
                                TBahnDaten{14, 3, 'K', 'O', '-', '2', '.', '1'}, TBahnDaten{14, 4, '0', '-', '2', '0', '2', '6'}})
        BahnNachrichtVerarbeiten(3, 8, d);
    EXPECT_EQ(s.MemoTest->toPlainText(), QStringLiteral("Bahn 3   Steuerung ST-1.00-2026\nBahn 3   Kommunikation KO-2.10-2026"));
    s.reject();
}
