#pragma once
// The team data page of the team game window: home (GBHeim) and guest (GBGast) team with team
// name, captain and ten player rows of separate edits EHeimName1..10, EHeimVorname1..10,
// EHeimPassnr1..10, EHeimGebdatum1..10 (guest: EGast...). Every edit writes into the current
// slot; the row menu runs the row commands; rows move by dragging, take a record of the main
// list or a chip card, and the pass-number button looks the player up in the addresses.
#include "competitions/teamgame/spielerzeilen.h"

#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class TDatenbank;

// The drag of a player row; the data are the row number (1-20) as text.
inline constexpr const char *SpielerzeileMime = "application/x-varnix-spielerzeile";

class TMannschaftsSeite : public QWidget {
    Q_OBJECT
public:
    // Without team fields the page builds the two row panels only (HeimZeilen, GastZeilen),
    // for a window that has team name and captain fields of its own and places the panels in
    // its team boxes; it then announces its captain fields (MannschaftsfuehrerfeldAnmelden).
    explicit TMannschaftsSeite(QWidget *parent = nullptr, bool mitMannschaftsfeldern = true);
    // Player rows dropped on the window's captain field of team 1 or 2 write the player there.
    void MannschaftsfuehrerfeldAnmelden(int team, QLineEdit *feld);

    void DatenbankSetzen(TDatenbank *db) { m_db = db; }

    // Shows the teams and all rows of the current slot, rows 5 and 6 by the player count.
    void ZeilenAnzeigen();
    void ZeileAnzeigen(int zeile);
    // Rows 5 and 6 by the player count and the tops of rows 7 and 8, without redrawing rows.
    void ZeilenAnordnen();
    // Empties every row edit; each change passes into the slot as if typed.
    void ZeilenLeeren();
    int GewaehlteZeile() const { return m_zeile; }
    // The row edit of a field (row 1-20); nullptr out of range.
    QLineEdit *Feld(int zeile, TSpielerFeld feld) const;

    // Handlers.
    void ESpielerEnter(int zeile);
    void FeldGeaendert(int zeile, TSpielerFeld feld, const QString &text);
    void EGebdatumValidate(int zeile);
    void EPassnrButtonClick(int zeile);
    // A click into a name edit: with the chip-card reader in use and a card inserted, the card
    // poll starts and waits for the card's player.
    void ENameClick(int zeile);
    // Drop of row `von` on row `nach`: the player moves there. False when either is locked.
    bool ZeileAblegen(int von, int nach);
    // Drop of the main list's selected record on a row: an address fills the row's player.
    bool ListeAblegen(int nach);
    // Drop of a player row on the captain field of team 1 or 2.
    bool MannschaftsfuehrerAblegen(int team, int von);
    void EMannschEnter(int team);
    void EMannschBezChange(int team, const QString &text);
    void EMannschaftsfChange(int team, const QString &text);
    // A row command of the menu on the selected row; the rows are shown again.
    bool ZeilenBefehl(bool (*befehl)(TWettkDef &, int));
    void RueckgaengigClick();
    // Enables the row menu for the selected row.
    void PopupSpielerPopup();

    QGroupBox *GBHeim = nullptr, *GBGast = nullptr;
    QWidget *HeimZeilen = nullptr, *GastZeilen = nullptr;
    QLineEdit *EHeimMannschBez = nullptr, *EGastMannschBez = nullptr;
    QLineEdit *EHeimMannschaftsf = nullptr, *EGastMannschaftsf = nullptr;
    QLabel *LHeimErsatz, *LGastErsatz;
    QMenu *PopupSpieler;
    QAction *MRueckg, *MSpielerAusschneiden, *MSpielerKopieren, *MSpielerEinfuegen, *MSpielerLoeschen;
    QAction *MInhaltEinfuegen, *MInhaltLoeschen, *MBearbeitenWurfliste;

    // What the window hangs on the page: the selected row changed (its menu state), a team name
    // was typed (EHeim / EGast take it), the name field's drop-down asks for the player data form,
    // "Wurfliste..." asks for the throw list of the row.
    std::function<void(int zeile)> ZeileGewaehlt;
    std::function<void(int team, const QString &name)> MannschaftsnameGeaendert;
    std::function<void(int zeile, QWidget *namensfeld)> SpielerdatenOeffnen;
    std::function<void(int zeile)> WurflisteOeffnen;
    // Every change the page writes into the slot (the slot's changed flag is set already).
    std::function<void()> Geaendert;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *zeilenBauen(int team);
    QGroupBox *teamBauen(int team, QWidget *zeilen);
    int zeileVon(QObject *o) const;
    void geaendert();
    TDatenbank *m_db = nullptr;
    std::array<std::array<QLineEdit *, 4>, 21> m_felder{};   // [row][field], row 0 unused
    int m_zeile = 0;
    int m_ziehZeile = 0;          // armed drag source
    QPoint m_ziehStart;
    bool m_anzeigen = false;
};
