#pragma once
// The office suite for letters and spreadsheets, through the module libvarnix_office.so
// (officemodul.h), loaded and started at the first use. Documents are numbers (0 = none).
// VARNIX_OFFICE names the office program (default soffice); a missing one leaves the office
// unavailable, and the callers use the built-in editor.
#include <QObject>
#include <QJsonObject>
#include <QString>
#include <QList>
#include <QPair>
#include <QStringList>

class IOfficeModul;

class TOffice : public QObject {
    Q_OBJECT
public:
    // Loads the module and starts the office suite once; false with the reason. A failure is
    // not remembered: the next call tries again.
    bool Bereit(QString *fehler = nullptr);
    bool Laeuft() const;

    // A file (a new document when it is empty or missing) in a window of its own with the
    // caption; `tabelle` makes a new one a spreadsheet. `speichernAbfangen`: the window's save
    // commands become SpeichernGewuenscht. `blaetter` receives a spreadsheet's sheet count.
    int Oeffnen(const QString &datei, const QString &titel, bool sichtbar, bool tabelle = false,
                bool speichernAbfangen = false, int *blaetter = nullptr);
    // The first occurrence in the document, case-sensitive; an empty value deletes it.
    bool Ersetzen(int dok, const QString &platzhalter, const QString &wert);
    // Every occurrence inside the cells of sheets 1 to `blaetter`; the count replaced.
    int TabelleErsetzen(int dok, const QString &platzhalter, const QString &wert, int blaetter);
    // Many in one call, in the list's order.
    int TabelleErsetzenListe(int dok, const QList<QPair<QString, QString>> &paare, int blaetter);
    // The format by the extension: doc, dot, docx, dotx, rtf, odt, txt/csv (Windows-1252 text
    // with CR LF), xls, xlt, xlsx, xltx, ods. `kopie`: the document keeps its own file.
    bool Speichern(int dok, const QString &datei, bool kopie, QString *fehler = nullptr);
    // A document file into another file and format.
    bool Umwandeln(const QString &quelle, const QString &ziel, QString *fehler = nullptr);
    // On the office's own printer.
    bool Drucken(int dok, int kopien, bool sortieren);
    QString Text(int dok);
    QStringList Blaetter(int dok);   // each sheet's used cells, TAB between cells, a line per row
    // At the text's selection or into the spreadsheet's active cell.
    bool Tippen(int dok, const QString &text);
    bool ZelleWaehlen(int dok, int blatt, int spalte, int zeile);
    // As the user types: text at the end, or a cell's text (sheets up to `blatt` are added as needed).
    bool Aendern(int dok, const QString &text, int spalte = 0, int zeile = 0, int blatt = 0);
    bool Zeigen(int dok, bool sichtbar);
    // A command of the document's window as its menu gives it (".uno:Save").
    bool Ausfuehren(int dok, const QString &kommando);
    // `wieBenutzer`: through the window's close command, so the close events come first.
    bool Schliessen(int dok, bool wieBenutzer = false);
    QString LetzterFehler() const { return m_fehler; }
    void Beenden();

signals:
    void Gespeichert(int dok, const QString &datei);
    // Before the document goes: whether it had unsaved changes, and a copy of it then.
    void Schliesst(int dok, bool geaendert, const QString &kopie);
    void Geschlossen(int dok);
    void SpeichernGewuenscht(int dok);

private:
    QJsonObject aufruf(const QString &befehl, QJsonObject argumente);
    void ereignis(const QJsonObject &e);
    IOfficeModul *m_modul = nullptr;
    QString m_fehler;
};

TOffice &Office();
