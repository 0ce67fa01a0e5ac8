#pragma once
// The main program's side of the link to the relay Varlink: every command for a lane monitor,
// an info display or the relay itself goes through VarlinkAuftragSenden.
#include <QString>
#include <QtGlobal>
#include <functional>

class QObject;

// Targets of a VarlinkAuftrag: 0 the relay, 1..16 lane monitor n, 20 + n info display n.
constexpr quint32 VarlinkRelay = 0;
constexpr quint32 VarlinkInfoanzeige(int n) { return 20u + static_cast<quint32>(n); }

// True while the relay runs (its server answers).
bool VarlinkVorhanden();

// Hands one command to the relay, waiting at most 200 ms. Without a relay, or when the relay
// does not take it in time, the command is dropped without a message. `absender` is the
// sending window; the link does not need it.
void VarlinkAuftragSenden(QObject *absender, quint32 zielnummer, const QString &text);

// Sends the commands to `senden` and asks `vorhanden` whether the relay runs, instead of the
// link (tests); empty functions put the link back.
void VarlinkUmleiten(std::function<void(quint32 zielnummer, const QString &text)> senden,
                     std::function<bool()> vorhanden);
