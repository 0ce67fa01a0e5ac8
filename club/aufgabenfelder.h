#pragma once
// The building blocks both pages of the appointments window share: buttons, header bars, list
// cells, the drop-down panels, the date and time fields with their quarter-hour buttons.
#include <QString>
#include <QStringList>

class QDateEdit;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimeEdit;
class QToolButton;
class QWidget;

QToolButton *AufgabenKnopf(QWidget *eltern, const char *name, const QString &text, const QString &hinweis);
QLabel *AufgabenKopfleiste(QWidget *eltern, const QString &text);
QTableWidgetItem *AufgabenZelle(const QString &text);
QTableWidgetItem *AufgabenHaken(bool an);   // a check box, shown only
// A hidden panel; `rahmen` draws a frame, else it holds one widget without margins.
QFrame *AufgabenPanel(QWidget *eltern, const char *name, bool rahmen);
// A list of whole rows, several selectable, not editable, with a context menu of its own.
QTableWidget *AufgabenListe(QWidget *eltern, const char *name, const QStringList &titel);

// "E<name>Datum", "E<name>Zeit" ("hh:mm", wrapping, no spin buttons) and the buttons
// "Btn<name>ZeitHoch" / "Btn<name>ZeitRunter" beside the time.
struct TZeitfelder {
    QDateEdit *Datum;
    QTimeEdit *Zeit;
    QToolButton *Hoch, *Runter;
    QHBoxLayout *Zeitleiste;   // time and its buttons
};
TZeitfelder AufgabenZeitfelder(QWidget *panel, const QString &name);
// "Ok" (default, "Änderungen speichern") and "Abbrechen", named "Btn<name>Ok" / "...Abbrechen".
void AufgabenOkAbbrechen(QWidget *panel, const QString &name, QPushButton *&ok, QPushButton *&abbrechen);
