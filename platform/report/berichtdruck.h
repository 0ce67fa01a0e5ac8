#pragma once
// Puts a report project out: its references filled from the variables of the print and, for
// list projects, the data band once per row; pages follow as the rows need them.
#include "platform/report/berichtprojekt.h"

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

struct TBerichtWerte {
    QMap<QString, QString> Variablen;
    QList<QMap<QString, QString>> Zeilen;   // fields of each data row
};

// "[Name]" references replaced: a row's fields first, then the variables, "Seite" the page
// number; an unknown name stays as written so a layout mistake shows on the page.
QString BerichtTextFuellen(const QString &text, const QMap<QString, QString> &felder,
                           const QMap<QString, QString> &variablen, int seite);

// Draws every page onto the device (page size and margins taken from the project); returns the
// number of pages, 0 when the device could not be painted on.
int BerichtZeichnen(const TBerichtProjekt &projekt, const TBerichtWerte &werte, QPagedPaintDevice &geraet);

// How printing and preview reach the user. The default shows the system's print dialog or the
// print preview; tests install one that sets up the printer (a PDF file) and returns true to print.
using BerichtAusgabeFunktion = std::function<bool(QPrinter &drucker, bool vorschau)>;
void BerichtAusgabeSetzen(BerichtAusgabeFunktion f);

// Print: with `druckername` set, that printer without the dialog; copies repeat the pages.
// False when nothing was printed.
bool BerichtDrucken(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                    QWidget *eltern, const QString &druckername = QString(), int kopien = 1);
bool BerichtVorschau(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                     QWidget *eltern);
