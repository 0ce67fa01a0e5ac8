#pragma once
// The per-club settings (table KONFIG of the club database) read into the program-wide
// variables after each login.
#include <QString>

class TDatenbank;

// "True"/"true" are true, every other text is false.
bool KonfigWahr(const QString &text);
inline QString KonfigText(bool wert) { return wert ? QStringLiteral("True") : QStringLiteral("False"); }

// The form group of the forms a new installation catalogues, and the team game's and the
// competition's form group until the club chooses another.
inline QString StandardFormulargruppe() { return QStringLiteral("Punktespiel"); }

// Reads every per-club key with its default into the program-wide variables; a key whose
// default is the value in use keeps that value when the club has no row for it. Creates the
// temporary folder when it is missing. Database errors go to the caller.
void ClubEinstellungenLaden(TDatenbank &db);
