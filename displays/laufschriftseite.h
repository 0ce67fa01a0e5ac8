#pragma once
// The ticker page of the info display window: ticker configurations (table WERBETEXT kind 43)
// edited in a plain text box with font, size, style and colours; "Anzeigen" and "Beenden"
// hand them to the displays.
#include "displays/infokonfiguration.h"

#include <QWidget>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TNamenwahl;

class TLaufschriftSeite : public QWidget {
public:
    explicit TLaufschriftSeite(QWidget *parent = nullptr);

    TNamenwahl *CLaufschrift;
    QToolButton *BtnSpeichern, *BtnLoeschen, *BtnFett, *BtnKursiv, *BtnFarbe, *BtnHintergrund;
    QComboBox *CSchrift, *CGroesse;
    QPlainTextEdit *Editor;
    QPushButton *BtnAnzeigen, *BtnBeenden, *BtnHilfe;
    bool Geaendert = false;
    qint32 Farbe = 0;
    qint32 Hintergrund = 16777215;
    int WartenMs = 1000;

    void Vorbereiten();
    void LaufschriftWaehlen(const QString &name);
    TLaufschrift Werte() const;
    void WerteSetzen(const TLaufschrift &l);
    void SpeichernClick();
    void LoeschenClick();
    void AnzeigenClick();
    void BeendenClick();
    void AenderungSpeichernFragen();

private:
    void schriftZeigen();
    // Fills the chooser and loads the first configuration; false when there is none.
    bool ersteLaden();
    bool m_laedt = false;
};
