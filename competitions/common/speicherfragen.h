#pragma once
// The questions before a game, competition or training is saved: `art` is the translated word
// that names it ("Wettkampf", "Training").
#include <QString>

// "<art> <kurzname> ist schon vorhanden !" / "Überschreiben ?" for a stored one, else `neu`
// ("… in die Datenbank speichern !"); texts of group "Hinweis". The answer of FrageJaNein.
int SpeichernFragen(bool vorhanden, const QString &art, const QString &kurzname, const QString &neu);
// "<art> ´<bezeichnung>´ speichern ?" before the form is cleared for a new one (group
// "Laufzeit"). The answer of MeldungZeigen.
int VorNeuSpeichernFragen(const QString &art, const QString &bezeichnung);
