#pragma once
// The main window's data list as the competition windows drive it: which table it shows, under
// which list layout and columns, filtered how, and where it stands. The main window installs
// TDatenlisteSteuerung; until it does, the list operations do nothing.
#include <QString>
#include <QStringList>
#include <functional>

// A table as the data list shows it. Table and column names come from fixed lists only.
struct TDatenlistenInhalt {
    QString Tabelle;
    QString Stamm;              // the data module's data set ("Spiel", "Mannschaft", "Adresse")
    QString Layout;             // list layout name ("Spieldaten", ...)
    QStringList Titel, Felder;  // the layout's captions and database fields
    // The list's own filter, in the list-view syntax the data list evaluates on its rows (never
    // SQL); with `Filtersatz` the layout's active saved filter set is joined to it with "UND".
    QString Filter;
    bool Filtersatz = false;
};

TDatenlistenInhalt SpielListe();        // SPIEL, "Spieldaten", 9 columns
TDatenlistenInhalt MannschaftListe();   // MANNSCHAFT, "Mannschaften", 7 columns
TDatenlistenInhalt SpielerListe();      // ADRESSEN, "Spielerdaten", 29 columns, players only

struct TDatenlisteSteuerung {
    std::function<QString()> Tabelle;                                  // the table shown, empty none
    std::function<void(const TDatenlistenInhalt &)> Zeigen;            // closes the old table, binds, builds, opens
    std::function<bool(const QString &feld, const QString &wert)> Positionieren;   // first row with that value
};
TDatenlisteSteuerung &DatenlisteSteuerung();

// Shows the content unless the list shows its table already; then, when `wert` is given, moves
// to the first row whose `feld` holds it. Failures are swallowed. True when it showed it now.
bool DatenlisteZeigen(const TDatenlistenInhalt &inhalt, const QString &feld = QString(), const QString &wert = QString());
// Moves the open list; false when there is no list or no such row.
bool DatenlistePositionieren(const QString &feld, const QString &wert);

void SpielListeAnzeigen(const QString &kurzname);
void SpielListePositionieren(const QString &kurzname);
void SpielerListeAnzeigen();
void MannschaftListeAnzeigen(const QString &name);
void MannschaftListePositionieren(const QString &name);
