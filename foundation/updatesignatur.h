#pragma once
// The update server's lists are signed with the project's release key (Ed25519); the programs
// take a list, and the checksums in it, only when its signature matches the public key built in.
// The signature lies beside the list as "<list>.sig": the 64 signature bytes in Base64.
#include <QByteArray>
#include <QString>

// The release key's public half, 32 bytes in Base64. VARNIX_UPDATESCHLUESSEL in the environment
// names another one (the tests' own key).
QByteArray UpdateSchluessel();
// True when `signatur` (the content of the .sig file) is the release key's signature of `liste`;
// else false with the German reason.
bool UpdatelisteSigniert(const QByteArray &liste, const QByteArray &signatur, QString &fehler);
// The notice for an update server named with another scheme than https.
QString UpdateserverOhneHttpsText();
