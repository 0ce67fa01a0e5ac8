#pragma once
// The start order editors: the free player rotation of a throw preset ("Spieler Startfolge")
// and the lane order of one starter ("Startfolge").
#include "foundation/array1.h"

#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QToolButton;
struct TSpielerDef;

// The six rotation texts STARTFOLGE1..6 (lane position 1..6 of the range).
using TRotationstexte = Array1<QString, 6>;

// "Heimspieler n" for 1..10, "Gastspieler n" for 11..20; empty for 0.
QString SpielerfolgeName(int nummer);
int SpielerfolgeNummer(const QString &text);

class TSpielerfolge : public QDialog {
public:
    explicit TSpielerfolge(QWidget *parent = nullptr);
    // Rebuilds the grid for the lanes and shows the texts in it.
    void Aktivieren(int ersteBahn, int letzteBahn, const TRotationstexte &texte);
    void SpielerfolgeAnzeigen(const TRotationstexte &texte);
    TRotationstexte SpielerfolgeBilden() const;
    // Puts the current player into a lane cell (drop or double click).
    void SpielerSetzen(int zeile, int spalte);
    void ZelleLoeschen();
    void AlleLoeschen();

    QComboBox *CSpieler;
    // Column 0 the round, then one column per lane of the range; 24 rounds.
    QTableView *GridBahnbelegung;
    QStandardItemModel *Modell;

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    QPoint m_druck;
};

// Opens the rotation editor modally; true when the texts were changed with Ok.
bool SpielerfolgeBearbeiten(int ersteBahn, int letzteBahn, TRotationstexte &texte, QWidget *parent = nullptr);

class TStartfolgeEditor : public QDialog {
public:
    explicit TStartfolgeEditor(QWidget *parent = nullptr);
    // Binds the field, the starter, the slot's lanes and sets; the field's text is taken over.
    void Binden(QLineEdit *popupEdit, TSpielerDef *starter, int ersteBahn, int letzteBahn, int saetze);
    void Aktivieren();
    void BahnKlicken(int bahn);
    void Leeren();
    // Takes the order into the starter and redraws its row; false without a starter.
    bool Ok();

    // Redraws the starter's row of the competition or training window.
    std::function<void(const TSpielerDef &)> ZeileAnzeigen;

    QLineEdit *EStartfolge;
    Array1<QToolButton *, 16> ImageBahn;
    Array1<QLabel *, 16> LBahn;

private:
    QLineEdit *m_popup = nullptr;
    TSpielerDef *m_starter = nullptr;
    int m_erste = 0, m_letzte = 0, m_saetze = 0;
    quint8 m_klicks = 0;
};

QString BahnText(int bahn);   // "05"
