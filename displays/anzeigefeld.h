#pragma once
// The column widths of the result boards per screen (table ANZEIGE of the global database):
// for "Display 1".."Display 4" and "Monitor 1".."Monitor 16" fifteen named fields with a
// width, and the window "Anzeigefelder" that edits them.
#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

class QComboBox;
class QPushButton;
class QTableView;
class QStandardItemModel;
class TDatenbank;

inline constexpr std::array<const char *, 15> AnzeigeFeldnamen{
    "SatzSpieler.Width", "SatzBahn.Width", "Satz1.Width", "Satz2.Width", "Satz3.Width", "Satz4.Width",
    "SatzTotal.Width", "SaP.Width", "MaP.Width", "Spieler.Width", "Bahn.Width", "Volle.Width",
    "Abr.Width", "Fehler.Width", "Total.Width"};

struct TAnzeigefeldZeile {
    QString Feldname;
    QVariant Wert;   // null: empty
};

class TAnzeigefelder {
public:
    explicit TAnzeigefelder(TDatenbank *db) : m_db(db) {}
    bool Vorhanden() const;
    void FeldAnlegen(const QString &bildschirm, const QString &feldname);
    // The fifteen rows when the screen has none yet.
    void FelderAnlegen(const QString &bildschirm);
    void FelderLoeschen(const QString &bildschirm);
    QList<TAnzeigefeldZeile> Felder(const QString &bildschirm) const;
    // A width as typed: a number 0..65535, or empty.
    bool WertSetzen(const QString &bildschirm, const QString &feldname, const QString &wert);

private:
    TDatenbank *m_db;
};

// Window modes: 1 large display, 2 lane monitors, 3 info displays.
QStringList AnzeigefeldBildschirme(int modus);
// The entry chosen first: in modes 1 and 3 the screen of the lowest set bit of the current
// competition's board mask, else the first.
int AnzeigefeldVorauswahl(int modus);

class TAnzeigefeld : public QDialog {
public:
    explicit TAnzeigefeld(QWidget *parent = nullptr);

    int Modus = 2;
    QComboBox *CAnzeige;
    QTableView *Grid;
    QStandardItemModel *Modell;
    QPushButton *BtnNeu, *BtnLoeschen, *BtnSchliessen;

    // Activation: closes when the table is missing, else fills the chooser and the grid.
    bool FormActivate();
    void AnzeigeChange();
    void BtnNeuClick();
    void BtnLoeschenClick();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void laden();
    bool m_laedt = false;
};

// Shows the window modally in a mode.
void AnzeigefeldZeigen(QWidget *parent, int modus);
