#pragma once
// The main window's data list as the competition windows drive it: which table it shows, under
// which list layout and columns, filtered how, where it stands and its records. The main window
// implements the port Datenliste; until it is installed, the list operations do nothing.
#include "foundation/port.h"

#include <QSqlRecord>
#include <QString>
#include <QStringList>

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
TDatenlistenInhalt ClubListe();         // CLUB, "Clubdaten", 14 columns
TDatenlistenInhalt MannschaftListe();   // MANNSCHAFT, "Mannschaften", 7 columns
TDatenlistenInhalt SpielerListe();      // ADRESSEN, "Spielerdaten", 29 columns, players only
TDatenlistenInhalt WettkampfListe();    // WETTKAMPF, "Wettkampfdaten", 7 columns

class QAbstractItemModel;

class IDatenliste {
public:
    virtual ~IDatenliste() = default;
    // The table shown ("SPIEL", "MANNSCHAFT", "ADRESSEN", ...), empty none.
    virtual QString Tabelle() = 0;
    // Closes the old table, binds, builds, opens.
    virtual void Zeigen(const TDatenlistenInhalt &inhalt) = 0;
    // Moves to the first row with that value; false when there is none.
    virtual bool Positionieren(const QString &feld, const QString &wert) = 0;
    // The selected record; the record at a row position (empty records when there is none).
    virtual QSqlRecord Gewaehlt() = 0;
    virtual QSqlRecord Zeile(int zeile) = 0;
    // Re-reads the list after a save.
    virtual void Aktualisieren() = 0;
    // The list's filter (list-view syntax) on or off.
    virtual void FilterSetzen(const QString &filter, bool an) = 0;
    // The list as shown (sorted and filtered; the tick is column 0) and making one of its rows
    // the current record: what the label walk and the serial cards run over.
    virtual QAbstractItemModel *Sicht() = 0;
    virtual void Waehlen(int zeile) = 0;
};

class TDatenlisteFehlt : public IDatenliste {
public:
    QString Tabelle() override { return QString(); }
    void Zeigen(const TDatenlistenInhalt &) override {}
    bool Positionieren(const QString &, const QString &) override { return false; }
    QSqlRecord Gewaehlt() override { return QSqlRecord(); }
    QSqlRecord Zeile(int) override { return QSqlRecord(); }
    void Aktualisieren() override {}
    void FilterSetzen(const QString &, bool) override {}
    QAbstractItemModel *Sicht() override { return nullptr; }
    void Waehlen(int) override {}
};

inline TPort<IDatenliste, TDatenlisteFehlt> Datenliste{"Datenliste"};

// Shows the content unless the list shows its table already; then, when `wert` is given, moves
// to the first row whose `feld` holds it. Failures are swallowed. True when it showed it now.
bool DatenlisteZeigen(const TDatenlistenInhalt &inhalt, const QString &feld = QString(), const QString &wert = QString());
// The stored height of the list in use (AktSpaltenLayout) as the child-window area's height of
// the active child window, when one is stored; the page of a data list shows with it.
void ListenhoeheAnwenden();
// Moves the open list; false when there is no list or no such row.
bool DatenlistePositionieren(const QString &feld, const QString &wert);

void SpielListeAnzeigen(const QString &kurzname);
void SpielListePositionieren(const QString &kurzname);
void SpielerListeAnzeigen();
void MannschaftListeAnzeigen(const QString &name);
void MannschaftListePositionieren(const QString &name);

class QAction;
class QLineEdit;
// The filter field of a header page: off -> the list takes `filter`, the field shows it, its
// apply button hides and the layout's filter mark is set; on -> all lifted. Returns the new state.
bool ListenfilterUmschalten(bool an, QLineEdit *feld, QAction *anwenden, const QString &filter);
