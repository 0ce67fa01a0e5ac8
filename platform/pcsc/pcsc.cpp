/*
 * Finds card readers through PC/SC and reads and writes memory cards in them. The client library
 * is bound once at run time by bibliothek, and the calls go through its function pointers.
 * TLeser::Oeffnen sets up two contexts: one for transfers on the caller's thread, one for the
 * thread in beobachten, which keeps m_karteDa and m_aenderungen up to date. Lesen and Schreiben
 * check the range and the card state, cut the job into commands of at most Stueck bytes and send
 * them together through uebertragen. The destructor has to stop the thread before it releases the
 * contexts.
 */
#include "platform/pcsc/pcsc.h"

#include <winscard.h>

#include <QByteArray>
#include <algorithm>
#include <dlfcn.h>
#include <type_traits>

// The header declares contexts as plain long to do without winscard.h; this stops the build where
// the two types differ.
static_assert(std::is_same_v<SCARDCONTEXT, long>);

namespace pcsc {
namespace {

// The client library's entry points, bound once.
struct TBibliothek {
    // Set only when all entry points were found. After an incomplete binding some pointers are
    // null, so this flag is what counts.
    bool geladen = false;
    QString fehler;
    decltype(&SCardEstablishContext) EstablishContext = nullptr;
    decltype(&SCardReleaseContext) ReleaseContext = nullptr;
    decltype(&SCardListReaders) ListReaders = nullptr;
    decltype(&SCardGetStatusChange) GetStatusChange = nullptr;
    decltype(&SCardCancel) Cancel = nullptr;
    decltype(&SCardConnect) Connect = nullptr;
    decltype(&SCardDisconnect) Disconnect = nullptr;
    decltype(&SCardTransmit) Transmit = nullptr;
    decltype(&SCardStatus) Status = nullptr;
    const SCARD_IO_REQUEST *T0 = nullptr, *T1 = nullptr, *Raw = nullptr;
};

// The static is initialized at the first call, by one thread even if several arrive together. A
// failure is kept as well: a library installed later is noticed only after a restart of the
// program. The handle is not closed, since the pointers must stay valid to the end.
const TBibliothek &bibliothek()
{
    static const TBibliothek b = [] {
        TBibliothek b;
        void *h = dlopen("libpcsclite.so.1", RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            b.fehler = QStringLiteral("Die PC/SC-Bibliothek (libpcsclite.so.1) ist nicht installiert.");
            return b;
        }
        bool ok = true;
        // Works for functions and for the protocol constants alike, because the cast takes its
        // type from the target. One missing symbol makes `ok` false for good.
        const auto binden = [&](auto &ziel, const char *name) {
            ziel = reinterpret_cast<std::remove_reference_t<decltype(ziel)>>(dlsym(h, name));
            ok = ok && ziel;
        };
        binden(b.EstablishContext, "SCardEstablishContext");
        binden(b.ReleaseContext, "SCardReleaseContext");
        binden(b.ListReaders, "SCardListReaders");
        binden(b.GetStatusChange, "SCardGetStatusChange");
        binden(b.Cancel, "SCardCancel");
        binden(b.Connect, "SCardConnect");
        binden(b.Disconnect, "SCardDisconnect");
        binden(b.Transmit, "SCardTransmit");
        binden(b.Status, "SCardStatus");
        binden(b.T0, "g_rgSCardT0Pci");
        binden(b.T1, "g_rgSCardT1Pci");
        binden(b.Raw, "g_rgSCardRawPci");
        if (!ok) {
            b.fehler = QStringLiteral("Die PC/SC-Bibliothek ist unvollständig.");
            return b;
        }
        b.geladen = true;
        return b;
    }();
    return b;
}

void setzen(QString *ziel, const QString &text)
{
    if (ziel)
        *ziel = text;
}

// Groups codes that mean the same to the user. The others are shown as eight hex digits; the cast
// to 32 bits keeps a negative LONG from printing with leading f digits.
QString fehlertext(LONG rv)
{
    switch (rv) {
    case SCARD_E_NO_SERVICE:
        return QStringLiteral("Der PC/SC-Dienst (pcscd) läuft nicht.");
    case SCARD_E_NO_READERS_AVAILABLE:
    case SCARD_E_UNKNOWN_READER:
        return QStringLiteral("Kein Kartenleser gefunden.");
    case SCARD_E_NO_SMARTCARD:
    case SCARD_W_REMOVED_CARD:
        return QStringLiteral("Keine Karte im Leser.");
    case SCARD_E_TIMEOUT:
        return QStringLiteral("Der Kartenleser antwortet nicht.");
    default:
        return QStringLiteral("PC/SC-Fehler 0x%1").arg(static_cast<quint32>(rv), 8, 16, QLatin1Char('0'));
    }
}

// `kontext` is written only on success. The caller owns the context and has to release it.
bool kontextOeffnen(long &kontext, QString *fehler)
{
    const TBibliothek &b = bibliothek();
    if (!b.geladen) {
        setzen(fehler, b.fehler);
        return false;
    }
    SCARDCONTEXT k = 0;
    const LONG rv = b.EstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &k);
    if (rv != SCARD_S_SUCCESS) {
        setzen(fehler, fehlertext(rv));
        return false;
    }
    kontext = k;
    return true;
}

// Needs a context from kontextOeffnen, which also ensures that the library is bound. An empty list
// with `fehler` untouched means that there is no reader.
QStringList leserListe(long kontext, QString *fehler)
{
    const TBibliothek &b = bibliothek();
    DWORD laenge = 0;
    // The first call, without a buffer, asks for the length alone; the second fetches the names.
    LONG rv = b.ListReaders(kontext, nullptr, nullptr, &laenge);
    if (rv == SCARD_E_NO_READERS_AVAILABLE)
        return {};
    QByteArray puffer;
    if (rv == SCARD_S_SUCCESS) {
        puffer.resize(static_cast<qsizetype>(laenge));
        rv = b.ListReaders(kontext, nullptr, puffer.data(), &laenge);
    }
    // Checked again because the last reader can be unplugged between the two calls.
    if (rv == SCARD_E_NO_READERS_AVAILABLE)
        return {};
    if (rv != SCARD_S_SUCCESS) {
        setzen(fehler, fehlertext(rv));
        return {};
    }
    QStringList l;
    // The names arrive one after the other, each closed by a zero byte, with one more zero at the
    // end. "A\0B\0\0" splits into "A", "B" and two empty pieces, which are dropped.
    for (const QByteArray &n : puffer.left(static_cast<qsizetype>(laenge)).split('\0'))
        if (!n.isEmpty())
            l << QString::fromUtf8(n);
    return l;
}

constexpr int Stueck = 128;   // bytes per storage-card command

} // namespace

QStringList Leser(QString *fehler)
{
    long k = 0;
    if (!kontextOeffnen(k, fehler))
        return {};
    QStringList l = leserListe(k, fehler);
    bibliothek().ReleaseContext(k);
    return l;
}

std::unique_ptr<TLeser> TLeser::Oeffnen(const QString &name, QString *fehler)
{
    std::unique_ptr<TLeser> l(new TLeser);
    if (!kontextOeffnen(l->m_kontext, fehler))
        return nullptr;
    const TBibliothek &b = bibliothek();
    QString f;
    // The reason goes into `f` first, so that below an error of the list can be told from a list
    // without the wanted reader.
    const QStringList alle = leserListe(l->m_kontext, &f);
    const bool gefunden = name.isEmpty() ? !alle.isEmpty() : alle.contains(name);
    // The watching thread gets its own context because it blocks in GetStatusChange; the
    // destructor's Cancel then hits that wait and not a transfer of the caller.
    long beobachter = 0;
    if (gefunden && kontextOeffnen(beobachter, fehler))
        l->m_beobachter = beobachter;
    if (!l->m_beobachter) {
        setzen(fehler, f.isEmpty() ? fehlertext(SCARD_E_UNKNOWN_READER) : f);
        b.ReleaseContext(l->m_kontext);
        if (l->m_beobachter)
            b.ReleaseContext(l->m_beobachter);
        // Zeroed because the destructor still runs for this object and would release the contexts
        // a second time.
        l->m_kontext = l->m_beobachter = 0;
        return nullptr;
    }
    l->m_name = name.isEmpty() ? alle.first() : name;
    // Must be set before the thread starts and stay unchanged after it: both threads pass pointers
    // into these bytes to the library.
    l->m_nameBytes = l->m_name.toUtf8();
    // the state at once, so that a card already inserted counts from the start
    SCARD_READERSTATE s{};
    s.szReader = l->m_nameBytes.constData();
    // With UNAWARE the library reports the present state instead of waiting for a change, and the
    // timeout of 0 keeps the call from blocking.
    s.dwCurrentState = SCARD_STATE_UNAWARE;
    // A card that is inserted but mute, which means it does not respond, counts as absent.
    if (b.GetStatusChange(l->m_kontext, 0, &s, 1) == SCARD_S_SUCCESS)
        l->m_karteDa = (s.dwEventState & SCARD_STATE_PRESENT) && !(s.dwEventState & SCARD_STATE_MUTE);
    // Started last, when the fields it reads are filled. The raw pointer holds because the object
    // stays in place when the unique_ptr is moved, and the destructor joins the thread.
    l->m_thread = std::thread([p = l.get()] { p->beobachten(); });
    return l;
}

TLeser::~TLeser()
{
    const TBibliothek &b = bibliothek();
    // Set before the thread is woken, so that it finds the flag whichever wait it leaves.
    m_ende = true;
    {
        // Taking the mutex keeps the notification from falling between the thread's check of
        // m_ende and the start of its wait, where it would be lost.
        std::lock_guard<std::mutex> g(m_mutex);
        m_warten.notify_all();
    }
    // Ends a GetStatusChange in progress. A Cancel that comes just before that call has nothing to
    // end; then its timeout of one second bounds the join.
    if (m_beobachter)
        b.Cancel(m_beobachter);
    if (m_thread.joinable())
        m_thread.join();
    if (m_beobachter)
        b.ReleaseContext(m_beobachter);
    if (m_kontext)
        b.ReleaseContext(m_kontext);
}

void TLeser::beobachten()
{
    const TBibliothek &b = bibliothek();
    SCARD_READERSTATE s{};
    s.szReader = m_nameBytes.constData();
    s.dwCurrentState = SCARD_STATE_UNAWARE;
    while (!m_ende) {
        // Returns when the state differs from dwCurrentState, or after one second, so that m_ende
        // is looked at regularly.
        const LONG rv = b.GetStatusChange(m_beobachter, 1000, &s, 1);
        if (m_ende || rv == SCARD_E_CANCELLED)
            break;
        if (rv == SCARD_E_TIMEOUT)
            continue;
        bool da = false;
        if (rv == SCARD_S_SUCCESS) {
            // The state just seen becomes the one to compare with. Without this the next call
            // would report the same state again at once, and the loop would spin.
            s.dwCurrentState = s.dwEventState & ~static_cast<DWORD>(SCARD_STATE_CHANGED);
            da = (s.dwEventState & SCARD_STATE_PRESENT) && !(s.dwEventState & SCARD_STATE_MUTE);
        }
        // exchange gives the old value, so only a real change is counted: the first report repeats
        // what Oeffnen found and leaves the counter alone unless the card moved in between. An
        // error sets `da` to false and so counts as a removal if a card was there.
        if (m_karteDa.exchange(da) != da)
            ++m_aenderungen;
        if (rv != SCARD_S_SUCCESS) {
            // reader unplugged or the daemon gone: look again in a second with a new context
            std::unique_lock<std::mutex> g(m_mutex);
            m_warten.wait_for(g, std::chrono::seconds(1), [this] { return m_ende.load(); });
            if (m_ende)
                break;
            // These two codes mean that the context itself is lost. After other errors, such as an
            // unplugged reader, it is kept.
            if (rv == SCARD_E_NO_SERVICE || rv == SCARD_E_INVALID_HANDLE) {
                b.ReleaseContext(m_beobachter);
                m_beobachter = 0;
                SCARDCONTEXT k = 0;
                if (b.EstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &k) == SCARD_S_SUCCESS)
                    m_beobachter = k;
                else
                    break;
            }
            // The old state says nothing after an error; UNAWARE gets the current one reported at
            // once.
            s.dwCurrentState = SCARD_STATE_UNAWARE;
        }
    }
}

// Sends the commands over one connection to the card and stops at the first failure; `antworten`
// then holds the answers up to there. m_kontext can be replaced here without a lock, so calls on
// one reader must not overlap.
bool TLeser::uebertragen(const QList<QByteArray> &befehle, QList<QByteArray> &antworten, QString *fehler)
{
    const TBibliothek &b = bibliothek();
    SCARDHANDLE karte = 0;
    DWORD protokoll = 0;
    LONG rv = b.Connect(m_kontext, m_nameBytes.constData(), SCARD_SHARE_SHARED,
                        SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &karte, &protokoll);
    if (rv == SCARD_E_NO_SERVICE || rv == SCARD_E_INVALID_HANDLE) {
        // the daemon was restarted: a new context, once
        b.ReleaseContext(m_kontext);
        // Zeroed first, so that a failed reopening does not leave a released context behind for
        // the destructor.
        m_kontext = 0;
        if (!kontextOeffnen(m_kontext, fehler))
            return false;
        rv = b.Connect(m_kontext, m_nameBytes.constData(), SCARD_SHARE_SHARED,
                       SCARD_PROTOCOL_T0 | SCARD_PROTOCOL_T1, &karte, &protokoll);
    }
    if (rv != SCARD_S_SUCCESS) {
        setzen(fehler, fehlertext(rv));
        return false;
    }
    // Transmit needs the header that matches the protocol agreed on in Connect.
    const SCARD_IO_REQUEST *pci = protokoll == SCARD_PROTOCOL_T1 ? b.T1 : protokoll == SCARD_PROTOCOL_RAW ? b.Raw : b.T0;
    bool ok = true;
    antworten.clear();
    for (const QByteArray &befehl : befehle) {
        // Room for the largest block and the two status bytes that close an answer, 130 in all.
        unsigned char puffer[Stueck + 2];
        DWORD laenge = sizeof puffer;
        rv = b.Transmit(karte, pci, reinterpret_cast<const unsigned char *>(befehl.constData()),
                        static_cast<DWORD>(befehl.size()), nullptr, puffer, &laenge);
        if (rv != SCARD_S_SUCCESS) {
            setzen(fehler, fehlertext(rv));
            ok = false;
            break;
        }
        // 90 00 is the status for success. With 128 bytes of data `laenge` is 130 and the status
        // stands at 128 and 129. An answer shorter than two bytes has no status, so its length is
        // tested before the bytes are read.
        if (laenge < 2 || puffer[laenge - 2] != 0x90 || puffer[laenge - 1] != 0x00) {
            setzen(fehler, laenge < 2 ? QStringLiteral("Die Karte antwortet nicht.")
                                      : QStringLiteral("Die Karte lehnt den Befehl ab (%1 %2).")
                                            .arg(puffer[laenge - 2], 2, 16, QLatin1Char('0'))
                                            .arg(puffer[laenge - 1], 2, 16, QLatin1Char('0')));
            ok = false;
            break;
        }
        antworten << QByteArray(reinterpret_cast<const char *>(puffer), static_cast<qsizetype>(laenge - 2));
    }
    // Leaves the card powered and as it is, as other programs may share the connection.
    b.Disconnect(karte, SCARD_LEAVE_CARD);
    return ok;
}

// Checked before anything is sent. The limit keeps the high address byte at 7F or below, since its
// top bit has another meaning in these commands. The card state is the one the thread saw last, so
// a card pulled a moment ago can still pass and then fails in the transfer.
bool TLeser::zugriffMoeglich(int adresse, int laenge, QString *fehler) const
{
    if (adresse < 0 || laenge < 0 || adresse + laenge > 0x7FFF) {
        setzen(fehler, QStringLiteral("Adresse außerhalb der Karte."));
        return false;
    }
    if (!KarteDa()) {
        setzen(fehler, fehlertext(SCARD_E_NO_SMARTCARD));
        return false;
    }
    return true;
}

namespace {

// Builds class byte, command, address with the high byte first, and length. A read of 128 bytes at
// 300 (0x012C) becomes FF B0 01 2C 80. `n` must fit into one byte, which Stueck ensures.
QByteArray kopf(char befehl, int adresse, int n)
{
    QByteArray k("\xFF", 1);
    k.append(befehl).append(static_cast<char>(adresse >> 8)).append(static_cast<char>(adresse & 0xFF));
    return k.append(static_cast<char>(n));
}
} // namespace

bool TLeser::Lesen(int adresse, int laenge, unsigned char *ziel, QString *fehler)
{
    if (!zugriffMoeglich(adresse, laenge, fehler))
        return false;
    QList<QByteArray> befehle, antworten;
    // 300 bytes from address 0 become reads of 128 at 0, 128 at 128 and 44 at 256. A length of 0
    // gives no commands, but the connection to the card is still tried.
    for (int von = 0; von < laenge; von += Stueck)   // READ BINARY
        befehle << kopf('\xB0', adresse + von, std::min(Stueck, laenge - von));
    if (!uebertragen(befehle, antworten, fehler))
        return false;
    for (int i = 0, von = 0; i < antworten.size(); ++i, von += Stueck) {
        const int n = std::min(Stueck, laenge - von);
        // A card may report success and still send fewer bytes. The blocks before this one are
        // already in `ziel` then, so its content does not count after false.
        if (antworten[i].size() != n) {
            setzen(fehler, QStringLiteral("Die Karte liefert %1 statt %2 Bytes.").arg(antworten[i].size()).arg(n));
            return false;
        }
        std::copy(antworten[i].cbegin(), antworten[i].cend(), ziel + von);
    }
    return true;
}

bool TLeser::Schreiben(int adresse, int laenge, const unsigned char *quelle, QString *fehler)
{
    if (!zugriffMoeglich(adresse, laenge, fehler))
        return false;
    QList<QByteArray> befehle, antworten;
    for (int von = 0; von < laenge; von += Stueck) {   // UPDATE BINARY
        const int n = std::min(Stueck, laenge - von);
        befehle << kopf('\xD6', adresse + von, n).append(reinterpret_cast<const char *>(quelle + von), n);
    }
    // The blocks go out in order of address. When one fails, those before it are already on the
    // card, so false does not mean that the card is unchanged.
    return uebertragen(befehle, antworten, fehler);
}

} // namespace pcsc
