#pragma once
// The report binding: by the print kind it declares the report variables and list fields with
// samples (design) or values (print), and drives print, preview and designer of a project
// through the report layer.
#include "platform/report/berichtdruck.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <functional>

struct TSpielerDef;
struct TWettkDef;
class QWidget;

// Type codes of variables and fields.
enum TBerichtTyp : quint32 {
    TypText = 0x10000000, TypBild = 0x20000000, TypZahl = 0x08000000, TypBool = 0x02000000, TypDatum = 0x04000004
};

struct TBerichtVariable {
    QString Inhalt;
    quint32 Typ = TypText;
};

// 1-based row the row routines define next, and the last row of the list (0: no rows).
extern int DruckZeile;
extern int DruckZeilen;

class TLLDrucken {
public:
    QString Formularart;
    QString Bezeichnung;
    QString Titel;
    int Kopien = 0;
    // The slot and player the throw list describes (the current player when printing).
    const TWettkDef *Wettk = nullptr;
    const TSpielerDef *Spieler = nullptr;

    void VariablenDefinieren(bool design, int &prozent);
    void FelderDefinieren(bool design, int &prozent, bool &letzte);

    const QMap<QString, TBerichtVariable> &Variablen() const { return m_variablen; }
    const QMap<QString, TBerichtVariable> &Felder() const { return m_felder; }
    // Names in the order they were declared, with their samples, for the designer.
    QList<QPair<QString, QString>> Namen() const;

    // Designer on the project file (created when missing); the saved name goes into the catalogue
    // row of `Bezeichnung`. False when the file could not be opened.
    bool Gestalten(const QString &datei, int projektart, const QString &titel, QWidget *eltern);
    // The program-driven print: design pass, variables, rows 1..zeilen through the field routine;
    // `vorschau` shows the preview, otherwise prints on `drucker` (empty: the print dialog).
    bool Drucken(const QString &datei, int zeilen, bool vorschau, const QString &drucker, int kopien, QWidget *eltern);
    // The values of one print (variables and rows), as the report layer draws them.
    TBerichtWerte WerteSammeln(int zeilen);

    void VariableDefinieren(const QString &name, const QString &inhalt, quint32 typ = TypText);
    void FeldDefinieren(const QString &name, const QString &inhalt, quint32 typ = TypText);
    void VariablenVergessen();
    void FelderVergessen();

private:
    void wurflisteBeispiel();
    void wurflisteWerte(const TWettkDef &w, const TSpielerDef &s);
    void wurfFelder(bool design, const TSpielerDef *s, int t);

    QMap<QString, TBerichtVariable> m_variablen, m_felder;
    QStringList m_reihenfolge;
    QMap<QString, QString> m_beispiele;
    std::array<std::array<quint16, 2>, 4> m_wurfzaehler{};
};

TLLDrucken &LLDrucken();

// The designer's "saved under" step: stores the file name of a project saved in the designer in
// the catalogue row of the description. Installed by the catalogue.
using FormularDateiAendernFunktion = std::function<void(const QString &bezeichnung, const QString &datei)>;
void FormularDateiAendernSetzen(FormularDateiAendernFunktion f);
