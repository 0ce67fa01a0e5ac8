#pragma once
// A self-signed certificate for 127.0.0.1 for the TLS servers of the tests.
#include <QString>

// Writes certificate and key (PEM) with the openssl program; false when that failed.
bool ZertifikatErzeugen(const QString &zertifikat, const QString &schluessel);
