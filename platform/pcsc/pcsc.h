#pragma once
// Card readers through PC/SC (pcsc-lite and its daemon pcscd; USB readers through their driver,
// mostly the CCID driver). The client library is loaded at the first use, so a PC without it runs
// on without cards. Memory cards are read and written with the storage-card commands of the
// readers: READ BINARY (FF B0) and UPDATE BINARY (FF D6). The client finds the daemon's socket
// through PCSCLITE_CSOCK_NAME when that is set.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace pcsc {

// The readers the daemon knows, in its order; empty with `fehler` set when the library or the
// daemon is missing (no reader is no error).
QStringList Leser(QString *fehler = nullptr);

// One reader. Its state (card inserted or not) is watched on a thread of its own through the
// daemon's state changes; reading and writing run on the caller's thread with a context of
// their own.
class TLeser {
public:
    // The reader `name`, or the first one the daemon knows when it is empty; nullptr with
    // `fehler` set when there is none.
    static std::unique_ptr<TLeser> Oeffnen(const QString &name, QString *fehler = nullptr);
    ~TLeser();
    TLeser(const TLeser &) = delete;
    TLeser &operator=(const TLeser &) = delete;

    const QString &Name() const { return m_name; }
    // A card is in the reader (as the last state change said).
    bool KarteDa() const { return m_karteDa.load(); }
    // Counts the state changes seen (insertions and removals), for waiting on them.
    unsigned Aenderungen() const { return m_aenderungen.load(); }
    // `laenge` bytes of the card's memory from `adresse`; false when the card or the reader
    // refuses (no card, a card without memory commands, outside the card's memory).
    bool Lesen(int adresse, int laenge, unsigned char *ziel, QString *fehler = nullptr);
    bool Schreiben(int adresse, int laenge, const unsigned char *quelle, QString *fehler = nullptr);

private:
    TLeser() = default;
    void beobachten();
    bool zugriffMoeglich(int adresse, int laenge, QString *fehler) const;
    bool uebertragen(const QList<QByteArray> &befehle, QList<QByteArray> &antworten, QString *fehler);

    QString m_name;
    QByteArray m_nameBytes;
    long m_kontext = 0;          // the caller's context
    std::atomic<long> m_beobachter{0};   // the watching thread's context
    std::atomic<bool> m_karteDa{false};
    std::atomic<unsigned> m_aenderungen{0};
    std::atomic<bool> m_ende{false};
    std::mutex m_mutex;
    std::condition_variable m_warten;
    std::thread m_thread;
};

} // namespace pcsc
