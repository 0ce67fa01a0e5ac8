#pragma once
// The PC's own IPv4 addresses, shared by the display program, the relay and the launcher.
#include <QStringList>

// IPv4 addresses (dotted text) of the interfaces that are up and running, loopback left out,
// in the order the system lists its interfaces. The first entry counts as the PC's address;
// the list is empty when the PC has no network address.
QStringList LokaleIPAdressen();
