#pragma once
// Single result window: the throws of one player set by set, with the views of the whole set,
// of its parts, of the misses, the pin picture of a throw and the alley and clearing counts.
#include "foundation/array1.h"
#include "foundation/port.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

struct TSatzDef;
struct TSpielerDef;
struct TWettkDef;

// Report-engine printouts of the throw list (printing).
class IWurflistenformular {
public:
    virtual ~IWurflistenformular() = default;
    // "Formulardruck...": the player's throw list through a form.
    virtual void Drucken(TWettkDef &w, TSpielerDef &s) = 0;
    // "Formular...": the form designer.
    virtual void Bearbeiten(TWettkDef &w) = 0;
};

class TWurflistenformularFehlt : public IWurflistenformular {
public:
    void Drucken(TWettkDef &w, TSpielerDef &s) override;
    void Bearbeiten(TWettkDef &w) override;
};

inline TPort<IWurflistenformular, TWurflistenformularFehlt> Wurflistenformular{"Wurflistenformular"};

// The evaluation behind the window, window-free.
class TEinzelergebnisLogik {
public:
    TEinzelergebnisLogik(TWettkDef &wettk, TSpielerDef &spieler);

    struct TSatzspalten {
        bool Gespielt = false;
        QString Titel;                       // "Bahn n"
        QString Wert;                        // value label
        std::vector<QString> Holz, Fehler, Ereignis;
        std::vector<int> Zustand;            // 2 highlighted, 0 normal
    };

    int Zeilen() const { return m_h + m_a; }
    int H() const { return m_h; }
    const TSatzspalten &Satz(int i) const { return m_saetze[i]; }

    void Fuellen();
    void SatzFuellen(TSatzDef &satz, int i);
    void ErgebnisZeigen();
    void VolleZeigen();
    void AbrZeigen();
    void FehlerZeigen();
    // Pin word of a row (0-based) of set i; the value label shows the row's pins.
    quint16 WurfbildZeigen(int i, int zeile);
    void VolleGassenZeigen(bool links, bool rechts);
    void AbrTrefferZeigen();
    void GassenZeigen(bool links, bool rechts);

    // The six counts of every set of the side's players that took part (home 1-8, guest 11-18).
    static void StatistikBerechnen(TWettkDef &w, bool heim);

private:
    const TSatzDef &satzDef(int i) const;
    bool gassenTest(const TSatzDef &s, int p, bool links, bool rechts) const;
    int volleGassen(int i, bool links, bool rechts);
    int abrTreffer(int i, int zaehler);

    TWettkDef &m_w;
    TSpielerDef &m_s;
    int m_h, m_a;
    Array1<TSatzspalten, 4> m_saetze;
};

class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QToolButton;

class TEinzelergebnis : public QDialog {
    Q_OBJECT
public:
    // `spielerindex`: the player's record in the slot's Spieler (not his place in the list).
    TEinzelergebnis(int slot, int spielerindex, QWidget *parent = nullptr);

    void FormCreate();
    void FormActivate();
    void SBtnErgebnisClick();
    void SBtnVolleClick();
    void SBtnAbrClick();
    void SBtnFehlerClick();
    void SBtnWurfbildClick();
    void SBtnKorrektClick();
    void SBtnLinkeGasseClick();
    void SBtnRechteGasseClick();
    void MSchnelldruckClick();
    void MFormulardruckClick();
    void MFormularClick();
    void BtnStatistikClick();
    void GridViewCellClick();

    QLabel *Name;
    Array1<QGroupBox *, 4> GBBahn;
    Array1<QLabel *, 4> ErgebnisBahn;
    Array1<QLabel *, 4> ImageBahn;
    QToolButton *SBtnErgebnis, *SBtnVolle, *SBtnAbr, *SBtnFehler, *SBtnWurfbild, *SBtnKorrekt, *SBtnLinkeGasse,
        *SBtnRechteGasse, *SBtnDrucken, *SBtnStatistik;
    QPushButton *BtnDruckbeleg, *BtnStatistik, *BtnOk;
    QMenu *PopupDrucken;
    // Holz, Fehler, Ereignis and the hidden throw state for each of the four sets.
    QTableView *GridView;
    QStandardItemModel *Modell;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    void anzeigen();
    void gruppenAus();
    void ansichtWaehlen(QToolButton *knopf, void (TEinzelergebnisLogik::*ansicht)());
    void gasseGedrueckt(bool links);
    TWettkDef &m_w;
    TSpielerDef &m_s;
    TEinzelergebnisLogik m_logik;
};

// Opens the window modally for player `spielerindex` (Spielerliste) of slot `slot` ("Wurfliste...").
void EinzelergebnisOeffnen(int slot, int spielerindex, QWidget *parent);
