// Lane units on a serial CAN adapter (the ASCII slcan protocol): a pseudo terminal stands in
// for the adapter's device (a USB port, or a Bluetooth serial link bound to /dev/rfcommN), its
// other end answers as the adapter does.
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahneinstellungen.h"
#include "platform/can/canbittiming.h"
#include "platform/can/qtcanadapter.h"
#include "platform/can/slcanadapter.h"

#include <QElapsedTimer>
#include <QStringList>
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <poll.h>
#include <thread>
#include <unistd.h>

namespace {

// The adapter's side of the line: every command is answered with CR (a refused one with BEL), a
// sent frame with "z"; frames from the lanes are written with Senden.
class TSlcanGegenstelle {
public:
    explicit TSlcanGegenstelle(bool registerpaarAblehnen = false) : m_ablehnen(registerpaarAblehnen)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_geraet = QString::fromLocal8Bit(::ptsname(m_master));
        m_thread = std::thread([this] { laufen(); });
    }
    ~TSlcanGegenstelle()
    {
        m_ende = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_master >= 0)
            ::close(m_master);
    }
    QString Geraet() const { return m_geraet; }
    QStringList Zeilen() const
    {
        std::lock_guard<std::mutex> g(m_mutex);
        return m_zeilen;
    }
    void Senden(const QByteArray &zeile) { (void)!::write(m_master, (zeile + '\r').constData(), static_cast<size_t>(zeile.size() + 1)); }
    bool WarteAufZeile(const QString &z, int ms = 5000) const
    {
        QElapsedTimer t;
        t.start();
        while (!Zeilen().contains(z) && t.elapsed() < ms)
            ::usleep(20000);
        return Zeilen().contains(z);
    }

private:
    void laufen()
    {
        QByteArray eingang;
        while (!m_ende) {
            pollfd p{m_master, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0 || !(p.revents & POLLIN))
                continue;
            char b[256];
            const ssize_t n = ::read(m_master, b, sizeof b);
            if (n <= 0)
                continue;
            eingang.append(b, n);
            for (int i; (i = eingang.indexOf('\r')) >= 0;) {
                const QByteArray z = eingang.left(i);
                eingang.remove(0, i + 1);
                {
                    std::lock_guard<std::mutex> g(m_mutex);
                    m_zeilen << QString::fromLatin1(z);
                }
                const char art = z.isEmpty() ? 0 : z[0];
                const QByteArray antwort = art == 't' || art == 'T' ? QByteArray("z\r")
                                           : art == 's' && m_ablehnen ? QByteArray("\a")
                                                                      : QByteArray("\r");
                (void)!::write(m_master, antwort.constData(), static_cast<size_t>(antwort.size()));
            }
        }
    }

    int m_master = -1;
    QString m_geraet;
    bool m_ablehnen;
    std::atomic<bool> m_ende{false};
    mutable std::mutex m_mutex;
    QStringList m_zeilen;
    std::thread m_thread;
};

QStringList befehle(const TSlcanGegenstelle &g)
{
    QStringList l = g.Zeilen();
    l.removeAll(QString());
    return l;
}

bool rahmenLesen(ICanAdapter &a, TBahnNachricht &r)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 5000)
        if (a.Lesen(r))
            return true;
    return false;
}

TEST(SlcanAdapter, RegisterpaarOderStandardrateDannKanalAuf)
{
    // 125 kbit/s: BTR0 0x03, BTR1 0x1C
    ASSERT_EQ(CanKernelTiming(0x03, 0x1C).Bitrate, 125000u);
    struct Fall {
        bool ablehnen;
        QStringList erwartet;
    };
    for (const Fall &f : {Fall{false, {"C", "s031C", "O"}}, Fall{true, {"C", "s031C", "S4", "O"}}}) {
        TSlcanGegenstelle g(f.ablehnen);
        ASSERT_FALSE(g.Geraet().isEmpty());
        TSlcanAdapter a(g.Geraet());
        ASSERT_TRUE(a.Oeffnen(TCanOeffnung{0x03, 0x1C})) << a.Fehlertext().toStdString();
        EXPECT_EQ(befehle(g), f.erwartet);
        EXPECT_EQ(a.Lage(), TCanBusLage::Aktiv);
        a.Schliessen();
        EXPECT_TRUE(g.WarteAufZeile(QStringLiteral("C")));
    }
    // a pair of no standard rate that the adapter refuses, and a device that is not there
    ASSERT_TRUE(TSlcanAdapter::RatenBefehl(CanKernelTiming(0x05, 0x2F).Bitrate).isEmpty());
    TSlcanGegenstelle g(true);
    TSlcanAdapter a(g.Geraet());
    EXPECT_FALSE(a.Oeffnen(TCanOeffnung{0x05, 0x2F}));
    EXPECT_FALSE(a.Fehlertext().isEmpty());
    TSlcanAdapter fehlt(QStringLiteral("/dev/rfcomm-fehlt"));
    EXPECT_FALSE(fehlt.Oeffnen(TCanOeffnung{0x03, 0x1C}));
    EXPECT_TRUE(fehlt.Fehlertext().contains(QStringLiteral("/dev/rfcomm-fehlt")));
}

TEST(SlcanAdapter, BahnverbindungAusDenEinstellungen)
{
    TSlcanGegenstelle g;
    ASSERT_FALSE(g.Geraet().isEmpty());
    // kind 7 on a network interface is the interface slcand made; on a device our own protocol
    EXPECT_NE(dynamic_cast<TQtCanAdapter *>(CanAdapterErzeugen(CanKarteSlcan, QStringLiteral("can0")).get()), nullptr);
    CanZustand.CanBusKarte = CanKarteSlcan;
    CanZustand.CanInterface = g.Geraet();
    CanZustand.BTR0 = 0x03;
    CanZustand.BTR1 = 0x1C;
    ASSERT_TRUE(CanAdapterStarten()) << CanZustand.StatusText.toStdString();
    EXPECT_EQ(CanZustand.StatusText, QStringLiteral("CAN Karte Ok !"));
    ICanAdapter *a = CanAdapterAktiv();
    ASSERT_NE(dynamic_cast<TSlcanAdapter *>(a), nullptr);

    TBahnNachricht aus;
    aus.Kennung = 0x123;
    aus.Laenge = 2;
    aus.Daten = {0x20, 0x01};
    ASSERT_TRUE(a->Schreiben(aus));
    aus.Kennung = 0x1ABCDE;
    aus.Laenge = 0;
    ASSERT_TRUE(a->Schreiben(aus));
    EXPECT_TRUE(g.WarteAufZeile(QStringLiteral("t12322001")));
    EXPECT_TRUE(g.WarteAufZeile(QStringLiteral("T001ABCDE0")));

    // a lane's frame, noise and a remote frame: data frames come through, in order
    g.Senden("t4562AB05");
    g.Senden("tXYZ");
    g.Senden("r7010");
    g.Senden("T000007891FF");
    TBahnNachricht r;
    ASSERT_TRUE(rahmenLesen(*a, r));
    EXPECT_EQ(r.Kennung, 0x456);
    EXPECT_EQ(r.Laenge, 2);
    EXPECT_EQ(r.Daten[0], 0xAB);
    EXPECT_EQ(r.Daten[1], 0x05);
    EXPECT_EQ(r.Flags, 0);
    ASSERT_TRUE(rahmenLesen(*a, r));
    EXPECT_EQ(r.Kennung, 0x701);
    EXPECT_EQ(r.Flags, CanKeinDatenrahmen);
    ASSERT_TRUE(rahmenLesen(*a, r));
    EXPECT_EQ(r.Kennung, 0x789);
    EXPECT_EQ(r.Laenge, 1);
    EXPECT_EQ(r.Daten[0], 0xFF);
    CanTreiberSchliessen();
    CanZustand = TCanState{};
}

} // namespace
