/*
 * Turns SJA1000 register values into the kernel's CAN bit timing and sets or reads it over
 * rtnetlink. CanKernelTiming does the arithmetic; the class behind CanNetlinkErzeugen builds a
 * request with Anfrage, sends it on a socket of its own and evaluates the single answer. Setting
 * the timing takes the interface down, writes the values and brings it up again. Errors travel as
 * positive errno values, with 0 for success.
 */
#include "platform/can/canbittiming.h"

#include "platform/can/cantiming.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <linux/can/netlink.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

// The registers hold each value less one, hence the additions. Example: 0x43 and 0x2F give Brp 4,
// Sjw 2, tseg1 16 and PhaseSeg2 3; tseg1 is split into PropSeg 8 and PhaseSeg1 8. With the fixed
// sync quantum a bit then has 1 + 8 + 8 + 3 = 20 quanta.
TCanKernelTiming CanKernelTiming(std::uint8_t btr0, std::uint8_t btr1)
{
    TCanKernelTiming t;
    t.Brp = (btr0 & 0x3Fu) + 1;
    t.Sjw = (btr0 >> 6) + 1u;
    const std::uint32_t tseg1 = (btr1 & 0x0Fu) + 1;
    t.PhaseSeg2 = ((btr1 >> 4) & 0x07u) + 1;
    t.PropSeg = tseg1 / 2;
    // The registers know only the sum of both segments. The remainder goes here, so an odd tseg1
    // loses nothing: 13 becomes 6 and 7.
    t.PhaseSeg1 = tseg1 - t.PropSeg;
    t.DreifachAbtastung = (btr1 & 0x80) != 0;
    // In nanoseconds, the unit the kernel expects for tq.
    t.Tq = static_cast<std::uint32_t>(std::lround(1e9 * t.Brp / CanTimingTakt));
    t.Bitrate = static_cast<std::uint32_t>(std::lround(CanBitrate(btr0, btr1)));
    // The kernel counts the sample point in tenths of a percent: 87.5 percent is 875.
    t.Abtastpunkt = static_cast<std::uint32_t>(std::lround(10.0 * CanAbtastpunkt(btr0, btr1)));
    return t;
}

QString CanBitrateBefehl(const QString &schnittstelle, std::uint32_t bitrate)
{
    return QStringLiteral("ip link set %1 type can bitrate %2").arg(schnittstelle).arg(bitrate);
}

namespace {

// One netlink request, attributes appended and nested in place.
class Anfrage {
public:
    Anfrage(std::uint16_t typ, std::uint16_t flags, int index)
    {
        // The resize fills with zeros, so header fields not set here and the padding between
        // attributes are zero.
        m_d.resize(NLMSG_SPACE(sizeof(ifinfomsg)));
        auto *kopf = reinterpret_cast<nlmsghdr *>(m_d.data());
        kopf->nlmsg_type = typ;
        kopf->nlmsg_flags = static_cast<std::uint16_t>(NLM_F_REQUEST | flags);
        auto *info = static_cast<ifinfomsg *>(NLMSG_DATA(kopf));
        info->ifi_family = AF_UNSPEC;
        info->ifi_index = index;
    }
    ifinfomsg *Info() { return static_cast<ifinfomsg *>(NLMSG_DATA(reinterpret_cast<nlmsghdr *>(m_d.data()))); }
    // Opens a nested attribute and returns its offset for Ende. An offset stays valid when the
    // buffer grows and moves; a pointer would not.
    std::size_t Anfang(std::uint16_t typ) { return Attribut(typ, nullptr, 0); }
    void Ende(std::size_t stelle)
    {
        // The length reaches to the current end of the buffer, so everything appended since Anfang
        // becomes content. Call it before adding an attribute that belongs outside.
        reinterpret_cast<rtattr *>(m_d.data() + stelle)->rta_len = static_cast<std::uint16_t>(m_d.size() - stelle);
    }
    std::size_t Attribut(std::uint16_t typ, const void *daten, std::size_t laenge)
    {
        const std::size_t stelle = m_d.size();
        // The space is rounded up to the 4-byte alignment of attributes, while rta_len below keeps
        // the unpadded length.
        m_d.resize(stelle + RTA_SPACE(laenge));
        auto *a = reinterpret_cast<rtattr *>(m_d.data() + stelle);
        a->rta_type = typ;
        a->rta_len = static_cast<std::uint16_t>(RTA_LENGTH(laenge));
        if (laenge)
            std::memcpy(RTA_DATA(a), daten, laenge);
        return stelle;
    }
    std::vector<char> &Daten()
    {
        // The total length is known only now, so this is called after the last attribute.
        reinterpret_cast<nlmsghdr *>(m_d.data())->nlmsg_len = static_cast<std::uint32_t>(m_d.size());
        return m_d;
    }

private:
    std::vector<char> m_d;
};

const rtattr *suchen(const void *anfang, int laenge, unsigned short typ)
{
    // RTA_NEXT reduces laenge with each step, and RTA_OK stops at an attribute that would reach
    // past the rest. The mask removes flag bits such as the nested mark from the type.
    for (auto *a = static_cast<const rtattr *>(anfang); RTA_OK(a, laenge); a = RTA_NEXT(a, laenge))
        if ((a->rta_type & NLA_TYPE_MASK) == typ)
            return a;
    return nullptr;
}

class TRtNetlink : public ICanNetlink {
public:
    int BittimingSetzen(const QString &schnittstelle, const TCanKernelTiming &t) override
    {
        const int index = indexVon(schnittstelle);
        if (index <= 0)
            return ENODEV;
        if (BitrateLesen(schnittstelle) < 0)
            return EOPNOTSUPP;   // no CAN controller: another interface is never taken down
        // The kernel refuses a new bit timing while the interface is up.
        if (const int e = schalten(index, false))
            return e;
        // Segments as the registers give them; a controller whose clock cannot form that time
        // quantum gets the rate and sample point for its own calculation.
        can_bittiming bt{};
        bt.tq = t.Tq;
        bt.prop_seg = t.PropSeg;
        bt.phase_seg1 = t.PhaseSeg1;
        bt.phase_seg2 = t.PhaseSeg2;
        bt.sjw = t.Sjw;
        int e = setzen(index, bt, t.DreifachAbtastung);
        // Missing rights would stop the second attempt just the same, so only other errors lead to
        // it.
        if (e && e != EPERM && e != EACCES) {
            can_bittiming rate{};
            rate.bitrate = t.Bitrate;
            rate.sample_point = t.Abtastpunkt;
            e = setzen(index, rate, t.DreifachAbtastung);
        }
        // Brought up even when setting failed, so the interface is not left down. The error from
        // setting takes precedence over one from here.
        const int hoch = schalten(index, true);
        return e ? e : hoch;
    }

    // Gives -1 when the interface is unknown, is no CAN interface or cannot be queried, and 0 when
    // it is one but reports no bit timing.
    long long BitrateLesen(const QString &schnittstelle) override
    {
        const int index = indexVon(schnittstelle);
        if (index <= 0)
            return -1;
        Anfrage a(RTM_GETLINK, 0, index);
        std::vector<char> antwort;
        // An acknowledgement without a message also counts as success in senden, so the empty
        // reply needs its own test.
        if (senden(a, &antwort) != 0 || antwort.empty())
            return -1;
        const auto *kopf = reinterpret_cast<const nlmsghdr *>(antwort.data());
        if (kopf->nlmsg_type != RTM_NEWLINK)
            return -1;
        const int laenge = static_cast<int>(kopf->nlmsg_len - NLMSG_LENGTH(sizeof(ifinfomsg)));
        const rtattr *info = suchen(IFLA_RTA(static_cast<const ifinfomsg *>(NLMSG_DATA(kopf))), laenge, IFLA_LINKINFO);
        if (!info)
            return -1;
        const rtattr *art = suchen(RTA_DATA(info), static_cast<int>(RTA_PAYLOAD(info)), IFLA_INFO_KIND);
        // The payload includes the closing zero, so only the exact kind "can" matches; a virtual
        // "vcan" does not.
        if (!art || std::strncmp(static_cast<const char *>(RTA_DATA(art)), "can", RTA_PAYLOAD(art)) != 0)
            return -1;
        const rtattr *daten = suchen(RTA_DATA(info), static_cast<int>(RTA_PAYLOAD(info)), IFLA_INFO_DATA);
        const rtattr *bt = daten ? suchen(RTA_DATA(daten), static_cast<int>(RTA_PAYLOAD(daten)), IFLA_CAN_BITTIMING) : nullptr;
        if (!bt || RTA_PAYLOAD(bt) < sizeof(can_bittiming))
            return 0;
        can_bittiming wert{};
        std::memcpy(&wert, RTA_DATA(bt), sizeof wert);
        return wert.bitrate;
    }

private:
    static int indexVon(const QString &name)
    {
        return static_cast<int>(if_nametoindex(name.toLocal8Bit().constData()));
    }

    int schalten(int index, bool hoch)
    {
        Anfrage a(RTM_NEWLINK, NLM_F_ACK, index);
        // ifi_change limits the request to the up flag; the other interface flags keep their
        // state.
        a.Info()->ifi_change = IFF_UP;
        a.Info()->ifi_flags = hoch ? IFF_UP : 0;
        return senden(a, nullptr);
    }

    int setzen(int index, const can_bittiming &bt, bool dreifach)
    {
        Anfrage a(RTM_NEWLINK, NLM_F_ACK, index);
        const std::size_t linkinfo = a.Anfang(IFLA_LINKINFO);
        // Four bytes: the three letters and the closing zero.
        a.Attribut(IFLA_INFO_KIND, "can", 4);
        const std::size_t daten = a.Anfang(IFLA_INFO_DATA);
        a.Attribut(IFLA_CAN_BITTIMING, &bt, sizeof bt);
        if (dreifach) {
            // The first value is the mask of modes to change, the second their new state, so other
            // control modes are not touched.
            const can_ctrlmode modus{CAN_CTRLMODE_3_SAMPLES, CAN_CTRLMODE_3_SAMPLES};
            a.Attribut(IFLA_CAN_CTRLMODE, &modus, sizeof modus);
        }
        a.Ende(daten);
        a.Ende(linkinfo);
        return senden(a, nullptr);
    }

    // Sends the request and waits for its acknowledgement (0 or the errno) or, with `antwort`,
    // for the reply message.
    static int senden(Anfrage &a, std::vector<char> *antwort)
    {
        const int s = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
        if (s < 0)
            return errno;
        // Two seconds at most for the answer; after that recv fails and its errno is returned.
        timeval warten{2, 0};
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &warten, sizeof warten);
        sockaddr_nl ziel{};
        // The port id stays 0, which addresses the kernel.
        ziel.nl_family = AF_NETLINK;
        std::vector<char> &d = a.Daten();
        // Stays in force when the answer is cut off or is neither an error message nor a wanted
        // reply.
        int ergebnis = EIO;
        if (::sendto(s, d.data(), d.size(), 0, reinterpret_cast<sockaddr *>(&ziel), sizeof ziel) < 0) {
            ergebnis = errno;
        } else {
            std::vector<char> puffer(32768);
            const ssize_t n = ::recv(s, puffer.data(), puffer.size(), 0);
            if (n < 0) {
                ergebnis = errno;
            } else {
                auto *kopf = reinterpret_cast<nlmsghdr *>(puffer.data());
                if (NLMSG_OK(kopf, static_cast<unsigned>(n))) {
                    if (kopf->nlmsg_type == NLMSG_ERROR) {
                        // An acknowledgement is an error message with code 0; real errors arrive
                        // negative, so -EBUSY becomes EBUSY.
                        ergebnis = -static_cast<const nlmsgerr *>(NLMSG_DATA(kopf))->error;
                    } else if (antwort) {
                        antwort->assign(puffer.data(), puffer.data() + kopf->nlmsg_len);
                        ergebnis = 0;
                    }
                }
            }
        }
        ::close(s);
        return ergebnis;
    }
};

} // namespace

std::unique_ptr<ICanNetlink> CanNetlinkErzeugen()
{
    return std::make_unique<TRtNetlink>();
}
