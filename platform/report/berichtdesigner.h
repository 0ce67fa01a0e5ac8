#pragma once
// The layout designer of a report project: the bands stacked as on the page, objects placed,
// moved and sized with the mouse or through the property fields, fields taken from the list of
// the names the print kind defines.
#include "platform/report/berichtprojekt.h"

#include <QDialog>
#include <QList>
#include <QPair>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QSpinBox;
class QGraphicsScene;
class QGraphicsView;
class QLineEdit;
class QListWidget;
class QPushButton;

class TBerichtDesigner : public QDialog {
    Q_OBJECT
public:
    // `namen`: the variables and fields with their samples, shown in the list.
    TBerichtDesigner(const QList<QPair<QString, QString>> &namen, QWidget *parent = nullptr);

    // Loads the file, or an empty project of the type when it does not exist yet; false (with
    // the reason shown) for a file that cannot be read.
    bool Oeffnen(const QString &datei, int projektart, const QString &titel);
    bool Speichern();
    // "Speichern unter...": the project under another file, which becomes the designer's file.
    bool SpeichernUnter(const QString &datei);
    const QString &Datei() const { return m_datei; }
    const TBerichtProjekt &Projekt() const { return m_projekt; }
    bool Geaendert() const { return m_geaendert; }

    // The editing steps behind the buttons, for the current band.
    void ObjektEinfuegen(TBerichtObjektArt art, const QString &inhalt = QString());
    void VariableEinfuegen();            // the list's current name as a field
    void ObjektLoeschen();
    void Auswaehlen(int band, int objekt);
    void BandWaehlen(int band);
    // Moves or sizes the selected object (mm), as a drag of the mouse does.
    void LageSetzen(const QRectF &lage, bool neuZeichnen = true);
    // Page size and margins (mm); refused with a notice when the margins leave no room.
    void SeiteSetzen(double breite, double hoehe, double links, double oben, double rechts, double unten);
    // A page size of the list (A4, A5, A3, Letter) in the page's orientation.
    void SeitenformatWaehlen(int index);
    // Turns the page (width and height, and the margins with it).
    void QuerformatSetzen(bool quer);
    void BogenSetzen(const TEtikettenbogen &bogen);
    // A group head and foot for the field (list projects).
    void GruppenbaenderEinfuegen(const QString &feld);

    QListWidget *LVariablen;
    QComboBox *CBand;
    QDoubleSpinBox *EBandhoehe, *EX, *EY, *EBreite, *EHoehe, *EGroesse;
    QLineEdit *EInhalt;
    QCheckBox *CBFett;
    QComboBox *CAusrichtung;
    QDoubleSpinBox *ESeitenbreite, *ESeitenhoehe, *ERandLinks, *ERandOben, *ERandRechts, *ERandUnten, *EEtikettBreite,
        *EEtikettHoehe, *EAbstandX, *EAbstandY;
    QComboBox *CFormat, *CSeitengroesse;
    QFontComboBox *ESchriftart;
    QSpinBox *ESpalten, *EZeilen;
    QLineEdit *EGruppenfeld;
    QPushButton *BtnGruppe;
    QPushButton *BtnText, *BtnFeld, *BtnLinie, *BtnRahmen, *BtnBild, *BtnLoeschen, *BtnSpeichern, *BtnSpeichernUnter, *BtnSchliessen;

    // Closing: with changes it asks "Änderungen speichern ?" (cancel keeps the designer open).
    void reject() override;

private:
    friend class TObjektItem;
    void szeneAufbauen();
    void seiteZeigen();
    void seiteUebernehmen();
    void bandlisteFuellen();
    void eigenschaftenZeigen();
    void eigenschaftUebernehmen();
    double bandOben(int band) const;
    TBerichtObjekt *auswahl();
    void vonItem(int band, int objekt, const QRectF &lage);

    QGraphicsScene *m_szene;
    QGraphicsView *m_ansicht;
    TBerichtProjekt m_projekt;
    QString m_datei;
    int m_band = 0, m_objekt = -1;
    bool m_geaendert = false, m_fuellen = false;
};
