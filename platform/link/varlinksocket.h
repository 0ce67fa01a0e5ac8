#pragma once
// Where the link's local socket lies and whose it is. The socket lies in the user's private
// runtime folder (XDG_RUNTIME_DIR), or, without one, in a folder of the user's own with mode
// 0700 below the temporary folder. Both ends ask the other end's user (SO_PEERCRED) before
// they send a byte: a socket of another user is never taken for the relay.
#include <QString>

namespace Varlink {

inline constexpr const char *NameFremdBelegt = "Varlink: der Name ist von einem anderen Benutzer belegt";

// The folder; empty with *fehler when it belongs to another user or cannot be made private.
QString Socketordner(QString *fehler = nullptr);
// The socket's path for a server name; an absolute name stays as it is.
QString Socketpfad(const QString &name, QString *fehler = nullptr);

// True when the other end of the connected local socket runs as this process's user.
bool PeerIstEigenerBenutzer(int fd);

enum class Belegung { Frei, Eigen, Fremd };
// Who answers on the path: nobody (a socket file left behind counts as free when it is the
// user's own), a server of this user, or another user (a server or a file).
Belegung BelegungPruefen(const QString &pfad);

} // namespace Varlink

namespace Varlink {
// The same for a server name (Servername()), the folder included.
Belegung NameBelegung(const QString &name);
} // namespace Varlink
