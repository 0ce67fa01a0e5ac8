#pragma once
// The workbook of the export in the office suite's spreadsheet: filled, shown, edited as a
// template with the placeholder picker writing into the active cell, and kept through the
// program's own save dialog. One workbook at a time.
#include <QObject>
#include <QPointer>
#include <QString>

class QLineEdit;

class TTabellenmappe : public QObject {
    Q_OBJECT
public:
    TTabellenmappe();
    // False while a workbook is open or when the office suite cannot be started (then nothing
    // is said: the caller opens the file on the desktop). An empty or missing file gives a new
    // workbook. The caption "Exportvorlage" is the template mode.
    bool ExcelOeffnen(const QString &datei, const QString &titel, bool sichtbar);
    bool Aktiv() const { return m_dok != 0; }
    int Dokument() const { return m_dok; }
    // Sheets the replacement searches: the workbook's sheets, at most 4 (a new one: 1).
    int Blattanzahl() const { return m_blaetter; }
    bool Vorlagenmodus() const { return m_vorlage; }
    // Every occurrence on sheets 1 to Blattanzahl.
    int PlatzhalterErsetzen(const QString &platzhalter, const QString &wert);
    // Saved under the name (format by its extension), and closed; false without a workbook.
    bool ExcelSpeichern(const QString &datei);
    bool ExcelSpeichernSchliessen(const QString &datei);
    // The picker's placeholder into the active cell (its content replaced).
    bool Tippen(const QString &text);
    // Receives the name the user saved the workbook under.
    QPointer<QLineEdit> DateinameZiel;

    // The user's save command: the program's save dialog in the forms folder.
    void VorSpeichern();

private:
    void schliesst(int dok, bool geaendert, const QString &kopie);
    void geschlossen(int dok);
    int m_dok = 0, m_blaetter = 1;
    bool m_vorlage = false;
    QString m_datei;   // GeoeffneteDatei, then the name the workbook was saved under
};

TTabellenmappe &Tabellenmappe();
