#pragma once
// The chip-card form opened from an address or a player, filled with that person's fields.
#include <QString>

class QWidget;

struct TKartenfelder {
    QString Anrede, Titel, Vorname, Name, Strasse, Plz, Ort, Land, Gebdatum, Passnr, Verein, Klasse, Gruppe;
};

// Creates the form, fills it, the logged-in club as its club, and shows it centred and modally.
void SpielerkarteMitFeldern(QWidget *eltern, const TKartenfelder &f);
