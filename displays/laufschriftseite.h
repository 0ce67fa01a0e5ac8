#pragma once
// The ticker page of the info display and large display windows: ticker configurations (table WERBETEXT)
// edited in a plain text box with font, size, style and colours; "Anzeigen" and "Beenden"
// hand them to the displays.
#include "displays/infokonfiguration.h"
#include "displays/werbelisten.h"

#include <QWidget>
#include <functional>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TNamenwahl;

class TLaufschriftSeite : public QWidget {
public:
    // `art`: WERBETEXT.ANZEIGEART of the tickers (the info displays by default).
    explicit TLaufschriftSeite(QWidget *parent = nullptr, int art = SeitenartInfoLaufschrift);

    int Art;
    // What "Anzeigen" and "Beenden" do instead of serving the info displays.
    std::function<void()> AnzeigenAktion, BeendenAktion;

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
