#pragma once
// The editing of one advert list as the advert pages of the monitor and info display windows
// do it: the rows, the row editor's new or changed row, the row clipboard, moves, deletes with
// their questions, and saving, loading and deleting whole lists by name. Window-free.
#include "displays/werbelisten.h"

#include <QList>
#include <QString>
#include <QStringList>

class TWerbelistenLogik {
public:
    explicit TWerbelistenLogik(int art) : m_art(art) {}

    int Art() const { return m_art; }
    QStringList Namen() const;
    // Loads the list and clears the changed mark.
    void Laden(const QString &name);
    void Leeren();

    // "Neu": without a list name the notice "Bitte tragen Sie eine Bezeichnung ein !" and -1;
    // else an empty row before `vor` (-1: at the end) which the row editor then edits.
    int Neu(const QString &listenname, int vor);
    // "Einfügen": as "Neu", the editor filled from the clipboard (-1 without one).
    int Einfuegen(const QString &listenname, int vor);
    // "Ändern": the editor on the row; false outside the rows.
    bool Aendern(int zeile);
    // The row being edited (-1: none) and whether it is new.
    int EditorZeile() const { return m_editor; }
    bool EditorNeu() const { return m_neu; }
    // "Ok" of the editor: false (editor stays open) when the file is empty; else the row takes
    // the values and the list is marked changed.
    bool EditorOk(const TWerbezeile &werte);
    // Any other close of the editor: a new row goes again.
    void EditorSchliessen();

    // "Löschen": for the selected rows from the last one back "Datei … wirklich löschen ?"
    // (yes/no/cancel).
    void Loeschen(QList<int> ausgewaehlt);
    // "Alles löschen": one question for all selected rows.
    void AllesLoeschen(QList<int> ausgewaehlt);
    void Kopieren(int zeile);
    void Ausschneiden(int zeile);
    bool AblageVoll() const { return m_ablageVoll; }
    const TWerbezeile &Ablage() const { return m_ablage; }
    // Moves a row to place `ziel` (not beyond the ends); returns its new place.
    int Verschieben(int zeile, int ziel);

    // Saves the rows under the name: a new name at once, an existing one after "Vorhandene
    // Konfiguration überschreiben !" (when `fragen`). False when nothing was saved (no rows,
    // no name, the answer no).
    bool Speichern(const QString &name, bool fragen = true);
    // "Konfiguration für <name> löschen ?": on yes deletes the list and loads the first list
    // left (or empties the rows); returns the name now chosen, or the old name on no.
    QString ListeLoeschen(const QString &name);

    QList<TWerbezeile> Zeilen;
    bool Geaendert = false;

private:
    int einsetzen(int vor, const TWerbezeile &z);

    int m_art;
    int m_editor = -1;
    bool m_neu = false;
    TWerbezeile m_ablage;
    bool m_ablageVoll = false;
};
