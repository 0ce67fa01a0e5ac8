#pragma once
// List column layouts: a stored value per column packs position + width * 100, negative when
// right-aligned, 0 = not shown. The main data list is built from the layout of the shown list
// (AktSpaltenLayout); child windows apply and save the layouts of their own table views.
// Layouts are stored in section "Anpassen" of the settings file, key = prefix + column number
// counted from 0.
#include "foundation/records.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>
#include <functional>

class QFontMetrics;
class QTableView;

// The layout of the list the main window's data list shows (set by the main window).
extern TGridDef *AktSpaltenLayout;

struct TListenspalte {
    int Nr = 0;          // layout column, 1-based
    QString Titel;
    QString Feld;
    int Breite = 0;
    bool Rechts = false;
    bool operator==(const TListenspalte &) const = default;
};

// Steps 1 and 3 of building the data list: fills the layout's count, captions (translated in
// group "Tabelle"), fields, widths, positions and alignment, and returns the columns to show
// in their order (by position 1, 2, ...), each at least as wide as its caption + 20.
QList<TListenspalte> DatenlistePlan(TGridDef &layout, const QStringList &titel, const QStringList &felder,
                                    const std::function<int(const QString &)> &textbreite);

// Cell alignment per model column of a view; dates shown as everywhere else in the program
// ("dd.MM.yyyy"), whatever the machine's locale.
class TAusrichtung : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QList<int> Rechts;   // model columns shown right-aligned
    QString displayText(const QVariant &wert, const QLocale &locale) const override;
protected:
    void initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const override;
};

// The main window's data list on a table view: `feldSpalte` gives the model column of a field
// ("ColCheck" the mark column), -1 when the model has none.
class TDatenliste {
public:
    TDatenliste(QTableView *view, std::function<int(const QString &feld)> feldSpalte);
    // Builds the columns for AktSpaltenLayout (or the given layout); returns the key field.
    QString Aufbauen(TGridDef &layout, const QStringList &titel, const QStringList &felder);
    // Writes the shown columns back into the layout and the settings file.
    void SpaltenSpeichern(TGridDef &layout, const QString &prefix);
    QTableView *Ansicht() const { return m_view; }

private:
    QTableView *m_view;
    std::function<int(const QString &)> m_feldSpalte;
    TAusrichtung *m_ausrichtung;
    QList<TListenspalte> m_plan;
};

QString DatenlisteAufbauen(TDatenliste &liste, const QStringList &titel, const QStringList &felder);
void DatenlisteSpaltenSpeichern(TDatenliste &liste, const QString &prefix);

// A child window's table view whose columns exist: column n (0-based) takes value n + 1 of the
// layout; a negative position leaves the column as designed.
void SpaltenLaden(QTableView *view, const TGridDef &layout);
// Width * 100 + tag when shown, else the tag; the tag is the column's position in the view.
void SpaltenSpeichern(QTableView *view, TGridDef &layout, const QString &prefix);

// Above 100 percent every column's width times percent / 100.
void SpaltenZoomen(QTableView *view, int prozent);
// The child windows' grid look: headers on 9534319 in white (the selected one bold), every
// second row on the info colour, cells in the form font.
void RasterStilSetzen(QTableView *view);

// Writes one layout value to the settings file (section Anpassen).
bool SpaltenwertSchreiben(const QString &prefix, int spalte0, qint32 wert);
