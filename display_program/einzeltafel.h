#pragma once
// Single board PanelEinzelergebnis: title, starter grid, player and team ranking grids.
#include "display_program/einzeltafel_logik.h"

#include <QAbstractTableModel>
#include <QLabel>
#include <QTableView>
#include <QWidget>

// Read-only model over a grid's contents.
class TGridModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TGridModell(QObject *parent = nullptr) : QAbstractTableModel(parent) {}
    void setzen(const TGridInhalt &inhalt);
    const TGridInhalt &inhalt() const { return m_inhalt; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

private:
    TGridInhalt m_inhalt;
};

class TEinzeltafel : public QWidget {
    Q_OBJECT
public:
    explicit TEinzeltafel(QWidget *parent = nullptr);

    void EinstellungenAnwenden(const TAnzeigeEinstellungen &e);
    void EinzeltafelLeeren();
    // Draws the block; scrollAlle: the ranking grids go back to their first rows as well.
    void EinzelergebnisAnzeigen(TAnzeigeDaten &b, bool scrollAlle);
    // One paging step of both ranking grids.
    void TimerTabWechselGo(const TAnzeigeDaten &b);

    int ersteZeile(QTableView *grid) const;
    int spielerProSeite() const { return m_spielerProSeite; }
    int mannschaftenProSeite() const { return m_mannschaftenProSeite; }
    QString zelle(QTableView *grid, int zeile, int spalte) const;
    int zeilen(QTableView *grid) const;

    QLabel *LWettkampf;
    QTableView *GridStarter, *GridSpieler, *GridMannschaft;

private:
    QTableView *gridBauen(const QString &name, TGridModell *&modell);
    void gridAnwenden(QTableView *grid, TGridModell *modell, const TGridInhalt &inhalt);
    void scrollen(QTableView *grid, int ersteZeile);
    int links(const QTableView *grid) const;

    TGridModell *m_starter, *m_spieler, *m_mannschaft;
    TAnzeigeEinstellungen m_e;
    TEinzeltafelInhalt m_inhalt;
    int m_spielerProSeite = 0;
    int m_mannschaftenProSeite = 0;
};
