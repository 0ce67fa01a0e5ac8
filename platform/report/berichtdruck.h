#pragma once
// Puts a report project out: its references filled from the variables of the print and, for
// list projects, the data band once per row; pages follow as the rows need them.
#include "platform/report/berichtprojekt.h"

#include <QImage>
#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

using TBerichtFelder = QMap<QString, QString>;

// One record of a print: the variables and, for a list, its rows.
struct TBerichtDatensatz {
    TBerichtFelder Variablen;
    QList<TBerichtFelder> Zeilen;
};

// The values of a print. Cards put each record on a page of its own, labels in the next cell
// of the sheet, lists start each record (a copy, say) on a new page. Without `Datensaetze` the
// print is the one record of `Variablen` and `Zeilen`.
struct TBerichtWerte {
    TBerichtFelder Variablen;
    QList<TBerichtFelder> Zeilen;
    QList<TBerichtDatensatz> Datensaetze;

    QList<TBerichtDatensatz> Saetze() const;
};

// "[Name]" references replaced: a row's fields first, then the variables, "Seite" the page
// number, "Seiten" the number of pages; an unknown name stays as written so a layout mistake
// shows on the page.
QString BerichtTextFuellen(const QString &text, const TBerichtFelder &felder, const TBerichtFelder &variablen,
                           int seite, int seiten = 0);

// Group foot bands see the sums of the group's numeric fields as "[Summe:Name]".
inline QString BerichtSummenname(const QString &feld) { return QStringLiteral("Summe:") + feld; }

// The number of pages the print takes.
int BerichtSeitenzahl(const TBerichtProjekt &projekt, const TBerichtWerte &werte);

// The project's page: size, orientation and, with `mitRaendern`, its margins.
QPageLayout BerichtSeite(const TBerichtProjekt &projekt, bool mitRaendern = true);

// Draws every page onto the device (page size and margins taken from the project); returns the
// number of pages, 0 when the device could not be painted on.
int BerichtZeichnen(const TBerichtProjekt &projekt, const TBerichtWerte &werte, QPagedPaintDevice &geraet);

// Every page as a picture of the resolution (dots per inch), white background.
QList<QImage> BerichtBilder(const TBerichtProjekt &projekt, const TBerichtWerte &werte, int dpi = 150);

// Writes a PDF file; the page count, 0 with a German reason when the file cannot be written.
int BerichtPdf(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &datei,
               const QString &titel, QString &fehler);

// How printing and preview reach the user. The default shows the system's print dialog or the
// print preview; tests install one that sets up the printer (a PDF file) and returns true to print.
using BerichtAusgabeFunktion = std::function<bool(QPrinter &drucker, bool vorschau)>;
void BerichtAusgabeSetzen(BerichtAusgabeFunktion f);

// What a printer set-up chose, kept for a later print on that printer: paper bin, duplex, colour,
// page order and the page (size, orientation, margins). Without a page the form's own is used.
struct TDruckereinstellungen {
    int Papierschacht = 0;   // 0: the printer's default
    std::optional<QPrinter::DuplexMode> Duplex;
    std::optional<QPrinter::ColorMode> Farbe;
    std::optional<QPrinter::PageOrder> Seitenfolge;
    std::optional<QPageLayout> Seite;

    // All of them as the printer object holds them.
    static TDruckereinstellungen Von(const QPrinter &p);
    void Anwenden(QPrinter &p) const;
    // The project laid out on the kept page: its size and orientation, its margins as the
    // project's margins; unchanged without a kept page.
    TBerichtProjekt AufSeite(const TBerichtProjekt &projekt) const;
};

// Print: with `druckername` set, that printer without the dialog; copies repeat the pages;
// the kept settings go to the printer once it is chosen. False when nothing was printed.
bool BerichtDrucken(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                    QWidget *eltern, const QString &druckername = QString(), int kopien = 1,
                    const TDruckereinstellungen &einstellungen = {});
// Preview on the kept page (and with the kept settings on its printer).
bool BerichtVorschau(const TBerichtProjekt &projekt, const TBerichtWerte &werte, const QString &titel,
                     QWidget *eltern, const TDruckereinstellungen &einstellungen = {});
