#pragma once
// The club's own teams in the club database: a MANNSCHAFT row keyed by its short name and the
// ten MANNSCHSPIELER rows of its positions, which name the team by that short name.
// Database failures raise TDatenbankFehler.
#include "club/mannschaftspositionen.h"

#include <QSqlRecord>
#include <QString>

class TDatenbank;

// The columns of a MANNSCHAFT row; Allgemein is the team's settings list as stored.
struct TMannschaftZeile {
    QString Kurzname, Name, Mfuehrer, Verband, Gruppe, Klasse, Verein, Vereinsnr, Allgemein;
};

namespace clubmannschaft {

TMannschaftZeile ZeileLesen(const QSqlRecord &r);
// The notice for the first missing one of name, class and group; empty when complete.
QString PruefHinweis(const TMannschaftZeile &m);
// False also when the table does not exist.
bool MannschaftVorhanden(TDatenbank &db, const QString &kurzname);
// The row and the ten position rows in one transaction: a failure leaves the stored team as it was.
void MannschaftSpeichern(TDatenbank &db, const TMannschaftZeile &m, const TMannschaftPositionen &spieler);
// The team's position rows into `spieler`; positions without a row keep what they hold.
// Nothing without the table.
void MannschSpielerLaden(TDatenbank &db, const QString &kurzname, TMannschaftPositionen &spieler);
void MannschSpielerLoeschen(TDatenbank &db, const QString &kurzname);

// Salutation, names, address, phones, mail, pass number and birth date of an ADRESSEN row into
// the record; its short name and position stay.
void SpielerAusAdresseLesen(const QSqlRecord &adresse, TSpielerDef &s);
// True when ADRESSEN holds the pass number; false for an empty number or without the table.
bool AdressePassnrVorhanden(TDatenbank &db, const QString &passnr);
// The player's address by pass number when one is given (no fall-back to the name), else by
// name and first name, or by name alone without a first name; the first match by NUMMER is
// copied into `s`. False, `s` unchanged, without a match or without the table.
bool MannschSpielerSuchen(TDatenbank &db, const QString &passnr, const QString &name, const QString &vorname,
                          TSpielerDef &s);

} // namespace clubmannschaft
