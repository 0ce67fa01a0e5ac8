/*
 * Keeps the rows of one advert list in memory and edits them there; Werbelisten() is reached only
 * to read names and to load, save or delete whole lists. At most one row is open in the editor:
 * m_editor is its index, and m_neu marks a row that was inserted for the editor and has to go
 * again unless EditorOk confirms it. Geaendert is set once a confirmed change reaches the rows,
 * and loading, emptying or saving the list clears it.
 */
#include "displays/werbelistenlogik.h"
#include "data/db/schema.h"

#include "foundation/dialoghook.h"

#include <algorithm>

QStringList TWerbelistenLogik::Namen() const { return Werbelisten().NamenLaden(m_art); }

void TWerbelistenLogik::Laden(const QString &name)
{
    Zeilen = Werbelisten().Laden(m_art, name);
    m_editor = -1;
    m_neu = false;
    Geaendert = false;
}

void TWerbelistenLogik::Leeren()
{
    Zeilen.clear();
    m_editor = -1;
    m_neu = false;
    Geaendert = false;
}

int TWerbelistenLogik::einsetzen(int vor, const TWerbezeile &z)
{
    // A place equal to the row count is valid and appends; with 3 rows, -1 and 7 both become 3.
    const int i = vor < 0 || vor > Zeilen.size() ? static_cast<int>(Zeilen.size()) : vor;
    Zeilen.insert(i, z);
    // The row counts as new until EditorOk, so EditorSchliessen can take it out again. Geaendert
    // stays as it is, because nothing is confirmed yet.
    m_editor = i;
    m_neu = true;
    return i;
}

int TWerbelistenLogik::Neu(const QString &listenname, int vor)
{
    if (listenname.trimmed().isEmpty()) {
        HinweisZeigen(QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
        return -1;
    }
    EditorSchliessen();
    return einsetzen(vor, TWerbezeile{});
}

int TWerbelistenLogik::Einfuegen(const QString &listenname, int vor)
{
    if (!m_ablageVoll)
        return -1;
    if (listenname.trimmed().isEmpty()) {
        HinweisZeigen(QStringLiteral("Bitte tragen Sie eine Bezeichnung ein !"));
        return -1;
    }
    EditorSchliessen();
    // The row goes in empty even though the clipboard is full: the caller puts Ablage() into the
    // editor, and the values reach the row only through EditorOk.
    return einsetzen(vor, TWerbezeile{});
}

bool TWerbelistenLogik::Aendern(int zeile)
{
    if (zeile < 0 || zeile >= Zeilen.size())
        return false;
    EditorSchliessen();
    m_editor = zeile;
    m_neu = false;
    return true;
}

bool TWerbelistenLogik::EditorOk(const TWerbezeile &werte)
{
    if (m_editor < 0 || m_editor >= Zeilen.size())
        return false;
    if (werte.Pfad.trimmed().isEmpty())
        return false;
    // a longer path could not be stored whole and the cycle would not find its file
    const int breite = Spaltenbreite(QStringLiteral("WERBUNG"), QStringLiteral("TEXT"));
    if (werte.Pfad.size() > breite) {
        HinweisZeigen(QStringLiteral("Der Eintrag ist %1 Zeichen lang, gespeichert werden höchstens %2 !").arg(werte.Pfad.size()).arg(breite),
                      m_art == WerbeartText ? QString() : QStringLiteral("Bitte die Datei in einen Ordner mit kürzerem Pfad legen."));
        return false;
    }
    Zeilen[m_editor] = werte;
    m_editor = -1;
    m_neu = false;
    Geaendert = true;
    return true;
}

void TWerbelistenLogik::EditorSchliessen()
{
    // A row that is merely being changed needs no undo, since its old values stay in Zeilen until
    // EditorOk replaces them.
    if (m_neu && m_editor >= 0 && m_editor < Zeilen.size())
        Zeilen.removeAt(m_editor);
    m_editor = -1;
    m_neu = false;
}

void TWerbelistenLogik::Loeschen(QList<int> ausgewaehlt)
{
    EditorSchliessen();
    // Rows are removed from the highest index down, so the indices still to come stay valid: with
    // 1 and 3 selected, removing 3 does not shift 1.
    std::sort(ausgewaehlt.begin(), ausgewaehlt.end());
    for (auto it = ausgewaehlt.rbegin(); it != ausgewaehlt.rend(); ++it) {
        const int z = *it;
        if (z < 0 || z >= Zeilen.size())
            continue;
        const QString was = m_art == WerbeartText ? QStringLiteral("Text ") + Zeilen[z].Pfad
                                                  : QStringLiteral("Datei ") + Zeilen[z].Datei();
        const int antwort = MeldungZeigen(was + QStringLiteral(" wirklich löschen ?"));
        if (antwort == mrJa) {
            Zeilen.removeAt(z);
            Geaendert = true;
        } else if (antwort != mrNein) {
            // Any answer besides yes and no ends the loop; rows already removed stay removed.
            return;
        }
    }
}

void TWerbelistenLogik::AllesLoeschen(QList<int> ausgewaehlt)
{
    EditorSchliessen();
    if (ausgewaehlt.isEmpty() ||
        FrageJaNein(QStringLiteral("ausgewählte Datensätze wirklich löschen ?")) != mrJa)
        return;
    std::sort(ausgewaehlt.begin(), ausgewaehlt.end());
    for (auto it = ausgewaehlt.rbegin(); it != ausgewaehlt.rend(); ++it)
        if (*it >= 0 && *it < Zeilen.size()) {
            Zeilen.removeAt(*it);
            Geaendert = true;
        }
}

void TWerbelistenLogik::Kopieren(int zeile)
{
    if (zeile < 0 || zeile >= Zeilen.size())
        return;
    m_ablage = Zeilen[zeile];
    m_ablageVoll = true;
}

void TWerbelistenLogik::Ausschneiden(int zeile)
{
    if (zeile < 0 || zeile >= Zeilen.size())
        return;
    EditorSchliessen();
    Kopieren(zeile);
    Zeilen.removeAt(zeile);
    Geaendert = true;
}

int TWerbelistenLogik::Verschieben(int zeile, int ziel)
{
    if (zeile < 0 || zeile >= Zeilen.size())
        return zeile;
    // The check above guarantees at least one row, so the clamp's bounds are in order. In a list
    // of 5 rows, place 5 becomes 4.
    const int z = std::clamp(ziel, 0, static_cast<int>(Zeilen.size()) - 1);
    if (z == zeile)
        return zeile;
    EditorSchliessen();
    Zeilen.move(zeile, z);
    Geaendert = true;
    return z;
}

bool TWerbelistenLogik::Speichern(const QString &name, bool fragen)
{
    const QString n = name.trimmed();
    // A list without rows is refused, so removing all rows and saving leaves the stored list as it
    // was.
    if (n.isEmpty() || Zeilen.isEmpty())
        return false;
    if (fragen && Namen().contains(n) &&
        FrageJaNein(QStringLiteral("Vorhandene Konfiguration überschreiben !")) != mrJa)
        return false;
    if (!Werbelisten().Speichern(m_art, n, Zeilen))
        return false;
    Geaendert = false;
    return true;
}

QString TWerbelistenLogik::ListeLoeschen(const QString &name)
{
    const QString n = name.trimmed();
    // Getting its own name back tells the caller that nothing was deleted.
    if (n.isEmpty() ||
        FrageJaNein(QStringLiteral("Konfiguration für ") + n + QStringLiteral(" löschen ?")) != mrJa)
        return name;
    Werbelisten().Loeschen(m_art, n);
    const QStringList rest = Namen();
    if (rest.isEmpty()) {
        Leeren();
        return {};
    }
    Laden(rest.first());
    return rest.first();
}
