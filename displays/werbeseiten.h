#pragma once
// The advert pages shared by the monitor and the info display window: the advert list with
// its row editor, the rich-text page and the picture page. The owning window says what
// "Anzeigen" does; storage and editing go through TWerbelistenLogik and TWerbelisten.
#include "displays/werbelistenlogik.h"
#include "foundation/port.h"

#include <QComboBox>
#include <QImage>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QCheckBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTextEdit;
class QToolButton;
class TListenModell;

// The name chooser of a list or page: up to 30 characters; before its list opens it calls
// VorDemOeffnen (the question whether to save the changed list).
class TNamenwahl : public QComboBox {
public:
    explicit TNamenwahl(QWidget *parent = nullptr);
    void showPopup() override;
    std::function<void()> VorDemOeffnen;
};
// With a zoom above 100 the name choosers of a window grow with it.
void NamenwahlVerbreitern(QWidget *fenster, int prozent);

// Opens a medium of a list in the media preview window of the large displays.
class IMedienvorschau {
public:
    virtual ~IMedienvorschau() = default;
    virtual void Zeigen(const QString &datei) = 0;
};
class TMedienvorschauFehlt : public IMedienvorschau {
public:
    void Zeigen(const QString &datei) override;
};
inline TPort<IMedienvorschau, TMedienvorschauFehlt> Medienvorschau{"Medienvorschau"};

class TWerbelistenSeite : public QWidget {
public:
    // `art`: WerbeartMonitor or WerbeartInfo; the name displays' kind 1 lists texts instead of
    // files, with the ticker box, and asks for a name before saving.
    TWerbelistenSeite(int art, QWidget *parent = nullptr);

    TWerbelistenLogik Logik;
    TNamenwahl *CWerbeliste;
    QToolButton *BtnListeNeu, *BtnListeLoeschen;
    QCheckBox *CBWerbungAnzeigen;
    QTableView *Grid;
    TListenModell *Modell;
    QPushButton *BtnNeu, *BtnAendern, *BtnLoeschen, *BtnOben, *BtnUnten, *BtnVorschau, *BtnAnzeigen, *BtnHilfe;
    QGroupBox *Editor;
    QLineEdit *EDatei, *EWerbezeit, *EWerbepause;
    QToolButton *BtnDatei, *BtnDateiVorschau;
    std::array<QCheckBox *, 6> CBMaske;      // in the order of WerbemaskeBits
    std::array<QCheckBox *, 4> CBEinblenden;  // shown, not stored
    QCheckBox *CBLaufschrift;                 // text lists only
    QPushButton *BtnEditorOk, *BtnEditorAbbrechen;
    QMenu *Popup;
    QAction *MNeu, *MAusschneiden, *MKopieren, *MEinfuegen, *MAendern, *MLoeschen, *MAllesLoeschen, *MSpalten;
    QString Bilderordner;   // folder of the last chosen file

    // What "Anzeigen" does after the list was saved (the window's part).
    std::function<void()> AnzeigenAktion;

    // Fills the chooser and chooses `name` (loaded); "Werbung anzeigen" takes `an` when a list
    // is chosen, else it is cleared and disabled.
    void Vorbereiten(const QString &name, bool an);
    QString Listenname() const;
    void ListeWaehlen(const QString &name);
    void GridFuellen();
    QList<int> Ausgewaehlt() const;
    int Fokuszeile() const;
    // Closes an open row editor (as "Abbrechen").
    void EditorSchliessen();
    bool EditorOffen() const;
    // "Konfiguration für … speichern ?" when the list was changed; saved on yes.
    void AenderungSpeichernFragen();

    void ListeNeuClick();
    void ListeLoeschenClick();
    void NeuClick();
    void AendernClick();
    void EditorOkClick();
    void LoeschenClick();
    void AllesLoeschenClick();
    void AusschneidenClick();
    void KopierenClick();
    void EinfuegenClick();
    void ObenClick();
    void UntenClick();
    void VorschauClick();
    void AnzeigenClick();
    void DateiClick();
    void PopupZeigen(const QPoint &p);
    // Dragging a row onto another moves it there (the grid's mouse events).
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool textliste() const;
    QList<int> auswahlNachEditor();
    int m_ziehZeile = -1;       // row pressed, -1 none
    QPoint m_ziehStart;
    bool m_zieht = false;
    bool m_nachVorschau = false;   // the first press after a preview is ignored
    void editorOeffnen(const TWerbezeile &z);
    void verschieben(int schritt);
    void zeileWaehlen(int zeile);
};

// Text page: art 31 or 41. The question text of the delete button differs by display kind.
class TTextSeite : public QWidget {
public:
    TTextSeite(int art, bool loeschfrageMitWirklich, QWidget *parent = nullptr);

    int Art;
    TNamenwahl *CText;
    QToolButton *BtnTextNeu, *BtnTextLoeschen;
    QToolButton *BtnFett, *BtnKursiv, *BtnUnterstrichen, *BtnFarbe, *BtnHintergrund, *BtnAbsatzfarbe,
        *BtnEinzugMehr, *BtnEinzugWeniger, *BtnEinfuegen, *BtnBild;
    QFontComboBox *CSchrift;
    QComboBox *CGroesse;
    QTextEdit *Editor;
    QLineEdit *EZeit;
    QPushButton *BtnAnzeigen, *BtnHilfe;
    bool Geaendert = false;
    std::function<void()> AnzeigenAktion;
    // Besides the page row, the RTF also goes to this file when set (the info displays).
    QString Kopiedatei;

    void Vorbereiten();
    void TextWaehlen(const QString &name);
    void SpeichernClick();
    void LoeschenClick();
    void AenderungSpeichernFragen();
    // An empty time becomes "20"; returns the seconds text.
    QString Sekunden();
    // The toolbar's font name and size applied again.
    void SchriftAnwenden();

private:
    bool m_wirklich;
    bool m_laedt = false;
};

// Picture page: art 32 or 42.
class TBildSeite : public QWidget {
public:
    TBildSeite(int art, QWidget *parent = nullptr);

    int Art;
    TNamenwahl *CBild;
    QToolButton *BtnBildNeu, *BtnBildLoeschen, *BtnBildLaden;
    QLabel *Bild;
    QLineEdit *EZeit;
    QPushButton *BtnAnzeigen;
    QString Bildpfad;
    QImage Bilddaten;
    QString Bilderordner;
    std::function<void()> AnzeigenAktion;

    void Vorbereiten();
    void BildWaehlen(const QString &name);
    void SpeichernClick();
    void LoeschenClick();
    // Takes a picture file: path, name in the chooser, shown.
    bool BildLaden(const QString &datei);
    void BildLadenClick();
    QString Sekunden();
};
