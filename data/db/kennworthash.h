#pragma once
// Login passwords (column PASSWORT of ANMELDEDATEN) and the security answer are stored as
// salted PBKDF2-HMAC-SHA256 hashes, never in a form that gives the password back:
// "pbkdf2-sha256$" + iterations + "$" + salt (Base64) + "$" + hash (Base64).
#include <QString>

QString KennwortHashBilden(const QString &kennwort);
// True when the password gives the stored hash; false for any other stored text.
bool KennwortHashPruefen(const QString &kennwort, const QString &gespeichert);
// True when the stored text has the form of a hash (older rows hold the scrambled password).
bool IstKennwortHash(const QString &gespeichert);
