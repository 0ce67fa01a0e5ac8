#pragma once
// "Mannschaften - Mannschaftsdaten": one club team with its row fields and its ten player
// positions; the team's settings list is carried through unchanged by the window.
#include "club/mannschaftspeicher.h"
#include "foundation/ui/kindfenster.h"

#include <array>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TDatenbank;
struct TWettkDef;

class TMannschaft : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TMannschaft(TDatenbank *db, QWidget *parent = nullptr);
    ~TMannschaft() override;

    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    void MannschaftsfelderLeeren();
    // The notice of the first missing one of name, class and group; false then.
    bool MannschaftPruefen();
    void MannschaftVorgabenSetzen();
    // "neue Mannschaft": asks to save a changed team first (cancel stops).
    void MannschaftNeu();
    // False when the check, the overwrite question or the database stopped it.
    bool DatensatzSpeichern();
    // The data list's row: a team into the window, an address into the current position.
    void DatensatzLaden();
    void SpielerZeigen(int p);
    // A press on a field of position p makes it the current position.
    void PositionWaehlen(int p);

    void SpielerAusschneiden();
    void SpielerKopieren();
    void SpielerEinfuegen();
    void SpielerLoeschen();
    void InhaltEinfuegen();
    void InhaltLoeschen();
    // A player field of position `von` dropped on position `nach`.
    void SpielerFallengelassen(int von, int nach);
    // The game director taken over from the director list: its number goes into the settings list.
    void SpielleiterSetzen(const QString &nummer);

    TMannschaftPositionen Spieler;
    QString GeladenerKurzname;
    int AktSpielerPos = 0;

    QScrollArea *ScrollMannschaft;
    QLabel *LMannschaftBez;
    QLineEdit *EKurzname, *EMannschaft, *EVerein, *EVereinsnr, *EMannschaftsf, *EVerband;
    QComboBox *CKlasse, *CGruppe;
    std::array<QLineEdit *, 11> EName{}, EVorname{}, EPassnr{}, EGebdatum{};   // 1-10
    QMenu *PopupSpieler;
    QAction *MNeu, *MInDatenbank, *MSpAusschneiden, *MSpKopieren, *MSpEinfuegen, *MSpLoeschen, *MInhaltEinfuegen,
        *MInhaltLoeschen;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    bool Speichern() override { return DatensatzSpeichern(); }
    void ZeileFallengelassen(QWidget *ziel) override;

private:
    void seiteBauen();
    TMannschaftZeile zeileAusFeldern() const;
    void felderSetzen(const TMannschaftZeile &m);
    void alleSpielerZeigen();
    // A clipboard command on the current position (nothing without one).
    void positionsbefehl(const std::function<void(int)> &befehl, bool allePositionen);
    void feldGeaendert(int p, int spalte, const QString &text);
    int position(QObject *o) const;
    void zieheStarten(int p);

    TDatenbank *m_db;
    std::unique_ptr<TWettkDef> m_einstellungen;   // the settings list's values
    bool m_fuellen = false;                       // fields being filled: no change marks
    int m_ziehQuelle = 0;
    QPoint m_druckPunkt;
};

// Registers the window's kind with the dispatch.
void MannschaftRegistrieren(TDatenbank *db);
// The director number for the open team window (the port of the director list).
class IMannschaftSpielleiter;
IMannschaftSpielleiter &MannschaftSpielleiterDienst();
