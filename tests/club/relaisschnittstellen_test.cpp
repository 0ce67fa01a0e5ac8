// The relay ports of the lane switching: settings per port, the pattern written without a
// terminator, the CTS handshake that drops the rest, a port that does not open, and the real
// serial port on a pseudo-terminal.
#include "club/relaisschnittstellen.h"
#include "data/settings/einstellungen.h"

#include "support/ptypaar.h"

#include <gtest/gtest.h>

namespace {

// Shared between a test and the fake port: the test sets ctsAusAb and oeffnet, and the port
// records what arrives. It lives outside the port because the port object is handed over to the
// code under test.
struct TBoard {
    QByteArray empfangen;
    int ctsAusAb = -1;          // byte index from which CTS is off, -1 never
    bool oeffnet = true;
    int geoeffnet = 0;
    std::vector<TSerielleEinstellung> eingestellt;
};

class TFakePort : public IRohdrucker {
public:
    explicit TFakePort(TBoard &b) : m_b(b) {}
    // Only successful openings are counted, so geoeffnet shows whether a port was kept open
    // between two sends.
    bool Oeffnen() override
    {
        if (!m_b.oeffnet) {
            m_fehler = QStringLiteral("Die Schnittstelle /dev/fehlt lässt sich nicht öffnen: No such file or directory");
            return false;
        }
        ++m_b.geoeffnet;
        m_offen = true;
        return true;
    }
    bool Offen() const override { return m_offen; }
    void Schliessen() override { m_offen = false; }
    // Returns 1 once CTS is off. With ctsAusAb = 3 it gives 0 while fewer than three bytes have
    // arrived and 1 from the third on; 0 blocks from the start.
    int Status() override
    {
        return m_b.ctsAusAb >= 0 && m_b.empfangen.size() >= m_b.ctsAusAb ? 1 : 0;
    }
    // Takes every byte whatever the CTS state, so any dropping seen in a test was decided by the
    // sender.
    qint64 Schreiben(const QByteArray &daten) override
    {
        m_b.empfangen += daten;
        return daten.size();
    }

private:
    TBoard &m_b;
    bool m_offen = false;
};

class Relaisschnittstellen : public ::testing::Test {
protected:
    // The port settings are globals indexed by port number, so they are set anew before each test.
    void SetUp() override
    {
        SchalterComBaud[1] = 9600;
        SchalterComDatenbit[1] = 8;
        SchalterComStopbit[1] = 1;
        SchalterComParity[1] = 0;
        SchalterComMode[1] = 0;
    }
    void TearDown() override { SchalterComMode[1] = 0; }
    // Each port created adds one entry to eingestellt, which lets the tests count creations as
    // well as check the settings.
    TRelaisSchnittstellen ports{[this](const TSerielleEinstellung &e) {
        board.eingestellt.push_back(e);
        return std::make_unique<TFakePort>(board);
    }};
    TBoard board;
};

} // namespace

TEST_F(Relaisschnittstellen, HandshakeJeModus)
{
    struct Fall {
        int modus, ctsAusAb;
        QByteArray erwartet;
    };
    // Mode 0 ignores CTS and sends all 14 characters even when it is off from the start. Modes 1
    // and 2 then send nothing, and with CTS dropping after three bytes only "100" gets through.
    for (const Fall &f : {Fall{0, 0, "10000000000000"}, Fall{1, 0, ""}, Fall{2, 0, ""}, Fall{1, 3, "100"},
                          Fall{1, -1, "10000000000000"}}) {
        SchalterComMode[1] = static_cast<u8>(f.modus);
        board = {};
        board.ctsAusAb = f.ctsAusAb;
        // Applies the changed mode to the port. As the board was just reset, exactly one entry
        // afterwards shows that a new port was created for this round.
        ports.Einstellen(1);
        // Sending reports success even when the handshake drops some or all of the pattern.
        EXPECT_TRUE(ports.Senden(1, QStringLiteral("10000000000000")));
        EXPECT_EQ(board.empfangen, f.erwartet) << f.modus << " " << f.ctsAusAb;
        ASSERT_EQ(board.eingestellt.size(), 1u);
        EXPECT_EQ(board.eingestellt[0].Handshake, f.modus == 0 ? 0 : 1);
    }
}

TEST_F(Relaisschnittstellen, PortBleibtOffenUndPortNullSendetNichts)
{
    // Port 0 counts as success without a port ever being created.
    EXPECT_TRUE(ports.Senden(0, QStringLiteral("11111111111111")));
    EXPECT_TRUE(board.eingestellt.empty());
    ports.Senden(1, QStringLiteral("10000000000000"));
    ports.Senden(1, QStringLiteral("00000000000000"));
    EXPECT_EQ(board.geoeffnet, 1);
    // Two patterns of 14 characters arrive as 28 bytes in a row, through a port opened once.
    EXPECT_EQ(board.empfangen, QByteArray("1000000000000000000000000000"));
    EXPECT_EQ(board.eingestellt.at(0).Baud, 9600);
}

TEST_F(Relaisschnittstellen, NichtOeffnendePortMeldetDenGrund)
{
    board.oeffnet = false;
    QString fehler;
    EXPECT_FALSE(ports.Senden(1, QStringLiteral("10000000000000"), &fehler));
    // The text comes from the port itself, so this shows that its reason reaches the caller.
    EXPECT_TRUE(fehler.startsWith(QStringLiteral("Die Schnittstelle /dev/fehlt lässt sich nicht öffnen: ")));
    EXPECT_TRUE(board.empfangen.isEmpty());
}

// The real serial port on one end of a pseudo-terminal pair; the board reads the other end.
TEST(RelaisschnittstelleSeriell, BoardEmpfaengtGenauDasMuster)
{
    TPtyPaar pty;
    ASSERT_TRUE(pty.Bereit());
    // The device name is a global too, so it is saved here and restored at the end for later
    // tests.
    const QString vorher = ComGeraet[1];
    ComGeraet[1] = pty.Geraet();
    SchalterComBaud[1] = 9600;
    SchalterComDatenbit[1] = 8;
    SchalterComStopbit[1] = 1;
    SchalterComParity[1] = 0;
    SchalterComMode[1] = 0;
    {
        // The inner block destroys the ports before the device name is restored and the
        // pseudo-terminal goes away.
        TRelaisSchnittstellen ports;
        ASSERT_TRUE(ports.Senden(1, QStringLiteral("10000000000000")));
        EXPECT_EQ(pty.Lesen(14), QByteArray("10000000000000"));   // nothing follows the 14 bytes
    }
    ComGeraet[1] = vorher;
}
