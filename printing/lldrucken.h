#pragma once
// The report binding: by the print kind it declares the report variables and list fields with
// samples (design) or values (print), and drives print, preview, export and designer of a
// project through the report layer.
#include "platform/report/berichtdruck.h"
#include "printing/berichtvokabeln.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <array>
#include <functional>

struct TSpielerDef;
struct TSpielZeile;
struct TWettkDef;
class QAbstractItemModel;
class QWidget;
class TLLDrucken;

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

// A variable routine of the vocabulary ("ClubBeispiel", "AdresseWerte", …). The kinds' tables
// call them by name; BerichtRoutineSetzen sets one over the vocabulary's own, a null routine
// puts the own one back. A name without a routine defines nothing.
using TBerichtRoutine = std::function<void(TLLDrucken &)>;
void BerichtRoutineSetzen(const QString &name, TBerichtRoutine routine);
bool BerichtRoutineDa(const QString &name);

// The routines the variable dispatch calls for a kind, in order (tests and the designer's list).
QStringList VariablenRoutinen(const QString &formularart, bool design);
// The row routine of a list kind ("SpielerFelder", "WurfFelder", "MannschaftFelder",
// "BelegungFelder"); empty for other kinds.
QString FeldRoutine(const QString &formularart);

enum class TDruckziel { Drucker, Vorschau };

class TLLDrucken {
public:
    QString Formularart;
    QString Bezeichnung;
    QString Titel;
    int Kopien = 0;
    // The printer settings kept for a form file (the printer set-up of its last print): its
    // prints and previews use them; none kept: the printer's defaults and the form's page.
    void EinrichtungSetzen(const QString &datei, const TDruckereinstellungen &e);
    TDruckereinstellungen Einrichtung(const QString &datei) const;
    // The slot the rows and variables describe, and the current player (throw list).
    const TWettkDef *Wettk = nullptr;
    const TSpielerDef *Spieler = nullptr;
    // The team of the team report (nullptr: the current team).
    const TMannschaftDef *Mannschaft = nullptr;
    // What the club, address and teams windows hand over while they are open (empty: not open).
    const TClubfensterDaten *Clubfenster = nullptr;
    TAdressfelder Adressfenster;
    const TMannschaftsfensterDaten *Mannschaftsfenster = nullptr;
    // The match schedule of the ToDo window in its list order, and the team it shows.
    const QList<TSpielZeile> *Spielplan = nullptr;
    QString SpielplanMannschaft;
    // Next row of the data list the label walk looks at.
    int LabelZeile = 0;
    // Replaces the start time of a heat that the lane booking rows read from the active
    // individual competition window (tests).
    std::function<bool(int zeile, double &startzeit)> Belegungsraster;

    void VariablenDefinieren(bool design, int &prozent);
    void FelderDefinieren(bool design, int &prozent, bool &letzte);

    // The row families of the list kinds.
    void SpielerFelderBeispiel();
    void SpielerFelder();
    void WurfFelderBeispiel();
    void WurfFelder(const TSpielerDef *spieler);
    void MannschaftFelderBeispiel();
    void MannschaftFelder();
    void BelegungFelderBeispiel();
    void BelegungFelder();
    void SpielplanFelderBeispiel();
    void SpielplanFelder();

    // The throw list's variables (the routines "WurflisteBeispiel" and "WurflisteWerte").
    void WurflisteBeispiel();
    void WurflisteWerte();

    const QMap<QString, TBerichtVariable> &Variablen() const { return m_variablen; }
    const QMap<QString, TBerichtVariable> &Felder() const { return m_felder; }
    // Names in the order they were declared, with their samples, for the designer.
    QList<QPair<QString, QString>> Namen() const;

    // Designer on the project file (created when missing); the saved name goes into the catalogue
    // row of `Bezeichnung`. False when the file could not be opened (the reason was shown).
    bool Gestalten(const QString &datei, int projektart, const QString &titel, QWidget *eltern);

    // The program-driven print of a kind: names declared with samples, the values, then for a
    // list the rows von..bis through the row routine; once per copy, `Kopien` counting down.
    TBerichtWerte WerteSammeln(int von, int bis, int kopien = 1);
    // One record per copy through the kind's variables; "AlleAdresslabel" walks the ticked rows
    // of the data list from the first on, one label each, and ends after the last.
    TBerichtWerte DatensatzWerte(int kopien = 1);
    // A serial card: one card per ticked row of the data list, in list order.
    TBerichtWerte SerienWerte();

    // Loads the project and puts the values out; false when nothing was put out (the reason
    // was shown).
    bool Ausgeben(const QString &datei, const TBerichtWerte &werte, TDruckziel ziel, const QString &drucker,
                  QWidget *eltern);
    // A record print of a fixed project in the forms folder ("Adresse.crd", "Adresslabel.lbl", …)
    // for the kind set before: DatensatzWerte(kopien) put out; `serie` prints SerienWerte().
    // False when nothing was put out (no ticked row, no project: the reason was shown).
    bool Einzeldruck(const QString &projekt, TDruckziel ziel, int kopien, const QString &drucker, QWidget *eltern,
                     bool serie = false);
    // WerteSammeln(1, zeilen, kopien) put out.
    bool Drucken(const QString &datei, int zeilen, bool vorschau, const QString &drucker, int kopien, QWidget *eltern);

    void VariableDefinieren(const QString &name, const QString &inhalt, quint32 typ = TypText);
    void FeldDefinieren(const QString &name, const QString &inhalt, quint32 typ = TypText);
    void VariablenVergessen();
    void FelderVergessen();

private:
    void labelGang(int &prozent);
    TBerichtDatensatz datensatz() const;
    TBerichtFelder zeile() const;
    bool angehakt(int zeile) const;

    QMap<QString, TDruckereinstellungen> m_einrichtung;
    QMap<QString, TBerichtVariable> m_variablen, m_felder;
    QStringList m_reihenfolge;
    std::array<std::array<quint16, 2>, 4> m_wurfzaehler{};
    bool m_labelGefunden = false;
};

TLLDrucken &LLDrucken();

// The designer's "saved under" step: stores the file name of a project saved in the designer in
// the catalogue row of the description. Installed by the catalogue.
using FormularDateiAendernFunktion = std::function<void(const QString &bezeichnung, const QString &datei)>;
void FormularDateiAendernSetzen(FormularDateiAendernFunktion f);
