/*
 * Passes the letter port's calls on to the printing functions and presents the main window's data
 * list to the serial letter window. Row numbers are those of the unsorted model, so ticks and
 * focus refer to the same row however the grid is sorted.
 */
#include "app/main/briefdienste.h"

#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfenster.h"
#include "competitions/common/datenlistebindung.h"
#include "printing/briefe.h"

#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>

void TBriefeDienst::VorlageOeffnen(const QString &vorlage, const QString &titel) { BriefSchreiben(vorlage, titel); }

bool TBriefeDienst::InfotextBearbeiten(const QString &titel, QByteArray &text) { return ::InfotextBearbeiten(titel, text); }

void TBriefeDienst::VariablenauswahlUmschalten() { ::VariablenauswahlUmschalten(Main); }

int TSerienbriefHauptliste::Anzahl()
{
    const TDatenmengeListe *t = GebundeneDatenliste();
    return t ? t->Anzahl() : 0;
}

bool TSerienbriefHauptliste::Markiert(int zeile)
{
    return Main && zeile >= 0 && zeile < Main->Markierung.Marken.size() && Main->Markierung.Marken[zeile];
}

QSqlRecord TSerienbriefHauptliste::Satz(int zeile) { return Datenliste->Zeile(zeile); }

void TSerienbriefHauptliste::Fokussieren(int zeile)
{
    // The grid shows a proxy model, so the source index has to be mapped before it can become
    // current.
    if (Main && Main->GridModell && zeile < Main->GridModell->rowCount())
        Main->Grid->setCurrentIndex(Main->GridSicht->mapFromSource(Main->GridModell->index(zeile, 1)));
}

void SeriendruckHauptliste()
{
    // Static, so the reference handed over stays valid after this function returns.
    static TSerienbriefHauptliste liste;
    SeriendruckZeigen(liste, Main);
}
