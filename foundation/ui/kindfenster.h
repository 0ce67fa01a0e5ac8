#pragma once
// The base of the main window's child windows: the command codes the frame sends to the active
// child, the activation, page and close contracts. A child's content panel lives in the
// frame's child-window area while it is active; the pages are scroll boxes in that panel.
#include "foundation/records_programm.h"
#include "foundation/ui/fensterdispatch.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <vector>

class QMenu;
class QScrollArea;

// Drag data of a row dragged out of the main window's data list.
inline constexpr const char *DatenlisteMime = "application/x-varnix-datenzeile";

enum TChildBefehl : int {
    cbNeuAnordnen = 1,        // the child-window area changed size
    cbStatusAktualisieren = 2,// the run state of the current slot changed
    cbDatensatzLaden = 4,     // load the data list's focused row
    cbDatensatzEntfernt = 5,  // the focused row is about to be deleted (parameter: its position)
    cbDatensatzSpeichern = 7, // store the page into the data list's table
    cbNeuerDatensatz = 8,     // new, empty record
    cbSpeichernSchliessen = 10,// save and close the current slot
    cbZiehenBeendet = 11,     // a drag from the data list ended
};

// Activation values of a kind.
struct TKindArtWerte {
    const char *Farbschluessel;   // key of section Color
    bool ListeAusgeblendet;
    bool Ausgabemenues;
    bool Bearbeitungsmenues;
};
TKindArtWerte KindArtWerte(TFensterArt art);

// One page of a child window.
struct TKindSeite {
    QScrollArea *Scroll = nullptr;
    QString Statustext;      // "Adressen - Anschrift"
    QString Kategorie;
    QString Eintrag;
    int Seitenwert = -1;     // AktiveSeite; -1 leaves it unchanged
};

// What a child window needs of the frame (the main window implements it).
class IKindRahmen {
public:
    virtual ~IKindRahmen() = default;
    virtual QWidget *Kindbereich() = 0;                      // ScrollPanel
    virtual void KindbereichFarbe(const QString &farbschluessel) = 0;   // a key of section Color
    virtual void FensterhoeheSetzen(int h, bool listeAusgeblendet) = 0;
    virtual int Vollhoehe() const = 0;                       // client height without status and tool bar
    virtual void HauptfensterAnordnen() = 0;
    virtual void HauptfensterAktualisieren() = 0;
    virtual void KategorieMarkieren(const QString &kategorie, const QString &eintrag) = 0;
    virtual void StatusTextSetzen(const QString &text) = 0;   // LStatus1
    virtual void MenuesEinhaengen(QMenu *druck, QMenu *vorschau, QMenu *formular, QMenu *bearbeiten,
                                  QMenu *aktuell) = 0;
    virtual void MenuesZuruecknehmen() = 0;
    virtual void StartseiteBilder(bool sichtbar) = 0;        // ILogo, IKordanek
    virtual void InternationalSperren(bool gesperrt) = 0;    // MInternational while club data is active
    // Closes the table the data list shows (DatenlisteTabelle := none) when one is bound.
    virtual void DatenlisteSchliessen() = 0;
    // The second status field (LStatus2): the run state of the current slot.
    virtual void ZustandstextSetzen(const QString &text) { (void)text; }
    // Captions of a slot's control-centre entry and slot menu item; an empty text leaves one.
    virtual void SlotBeschriftungSetzen(int slot, const QString &zentrale, const QString &menue)
    {
        (void)slot; (void)zentrale; (void)menue;
    }
    // A key a child page left unhandled: runs the matching function keys; true when one matched.
    virtual bool Funktionstaste(int qtTaste, Qt::KeyboardModifiers modifier)
    {
        (void)qtTaste; (void)modifier;
        return false;
    }
    // Return in a field: the next (or previous) field of the shown page.
    virtual void FeldWechseln(bool vorwaerts) { (void)vorwaerts; }
};
// The frame of the running program; nullptr until the main window exists.
IKindRahmen *KindRahmen();
void KindRahmenSetzen(IKindRahmen *rahmen);

class TKindFensterBasis : public QWidget, public TKindFenster {
    Q_OBJECT
public:
    TKindFensterBasis(TFensterArt art, QWidget *parent = nullptr);
    ~TKindFensterBasis() override;

    TFensterArt Art() const { return m_art; }
    QWidget *PScroll() const { return m_pscroll; }
    // Adds a page (its scroll box in PScroll); pages count from 1.
    QScrollArea *SeiteHinzufuegen(const QString &statustext, const QString &kategorie, const QString &eintrag,
                                  int seitenwert);

    // The commands of the frame; the base handles none.
    virtual void ChildBefehl(int code, int parameter);

    // TKindFenster
    void NachVorne() override;
    void AnsichtZeigen(int seite) override;
    int Seite() const override { return m_seite; }
    int Seitenzahl() const { return static_cast<int>(m_seiten.size()); }

    void Aktivieren();
    void Deaktivieren();
    // Close contract; false when the window stays open (unsaved changes, cancel).
    bool Schliessen();

    // The wheel over the shown page: 8 pixels a notch while the pointer is above the splitter
    // under the child area plus 40 pixels. False: not taken.
    bool MouseWheel(int zeigerY, int radDelta);
    // The shown page takes the focus once after its view was shown (main window active).
    void ScrollMouseEnter();

    bool Geaendert = false;
    int Hoehe = ListenhoeheVorgabe;   // own area height while the data list shows
    // The area height that leaves the shown page whole (at least Hoehe, at most the frame's
    // height less 80 for the list).
    int Formhoehe() const;
    // The area height over a list with the stored height `gespeichert`: a height the user set
    // for the list, else (the first layout) Formhoehe.
    int Bereichshoehe(int gespeichert) const;
    QMenu *PopupDruck = nullptr, *PopupVorschau = nullptr, *PopupFormular = nullptr;
    QMenu *PopupBearbeiten = nullptr, *PopupAktuell = nullptr;

protected:
    // At the end of the derived constructor: scales the pages above 100 percent zoom (the
    // `festeBreite` fields get the scaled width of `breitenVorlage` unscaled) and translates
    // captions ("Fenster"), hints ("Hinweis") and menu entries ("Menue") while translation is on.
    void FensterAnpassen(QWidget *breitenVorlage = nullptr, const std::vector<QWidget *> &festeBreite = {});
    // Ctrl+Return moves to the next field too (otherwise it does nothing).
    bool StrgReturnWeiter = false;
    // The standard edit menu ("Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen",
    // "Alles markieren") on the field that has the focus: line and text edits, editable combo
    // boxes and date or time fields.
    QMenu *BearbeitenMenueBauen();
    // The same six entries added to `m` (a field's own menu that goes on with entries of its own).
    void BearbeitenEintraegeAnhaengen(QMenu *m);
    // Fields that take rows dragged from the data list.
    void ZeilenzielSetzen(const std::vector<QWidget *> &ziele);
    // A row of the data list dropped on `ziel`; the base loads it (code 4).
    virtual void ZeileFallengelassen(QWidget *ziel);
    // Saves the record; false when saving failed.
    virtual bool Speichern() { return true; }
    // Takes the window out of the dispatch (its kind, the active window, its pages) and frees its
    // pages still hosted in the frame; a derived window calls it first in its destructor, the
    // base again (then without effect).
    void FensterAbmelden();

private:
    friend class TRahmenFilter;
    // The frame's share of the events of the pages, PScroll and the row targets; true: taken.
    bool rahmenEreignis(QObject *o, QEvent *e);

    TFensterArt m_art;
    // Watches for the frame, so that a derived window's own filter never sees its events.
    QObject *m_filter;
    // Guarded: a derived window may free a container it hosted in the frame itself.
    QPointer<QWidget> m_pscroll;
    std::vector<TKindSeite> m_seiten;
    std::vector<QPointer<QWidget>> m_zeilenziele;
    int m_seite = 1;
};

// The wheel over a page hosted in `bereich` (the main window's child area, the splitter right
// below it); false when not taken.
bool SeiteRadScrollen(QScrollArea *seite, const QWidget *bereich, int zeigerY, int radDelta);

// Sends a command synchronously to the active child window; dropped when none is active.
void KindBefehlSenden(int code, int parameter = 0);
