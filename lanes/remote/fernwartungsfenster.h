#pragma once
// The window "Fernwartung": runs the remote lane relay and shows both directions.
#include "lanes/remote/fernwartung.h"

#include <QTimer>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class TFernZeilenModell;

class TFernwartung : public QWidget {
    Q_OBJECT
public:
    explicit TFernwartung(std::unique_ptr<IFernTransport> transport, QWidget *parent = nullptr);
    ~TFernwartung() override;

    TFernwartungLogik &Logik() { return m_logik; }
    void TimerGo() { m_logik.Takt(); }
    void BtnStartClick();
    void BtnStopClick();
    void BtnLoeschenClick();
    void BtnSpeichernClick();
    void BtnExportClick();
    void BtnProtokollClick();

    // File dialogs (tests replace them): title, filter, folder, proposed name -> file or empty.
    std::function<QString(const QString &, const QString &, const QString &, const QString &)> SpeichernDialog;
    // Shows or hides the lane log window (set by whoever owns it).
    std::function<void()> ProtokollfensterUmschalten;

    QTimer Timer;
    QTableView *GridSenden, *GridEmpfangen;
    QLabel *LSendenAnzahl, *LEmpfangenAnzahl;
    QCheckBox *CBPC, *CBBahn;
    QPushButton *BtnStart, *BtnStop, *BtnLoeschen, *BtnSpeichern, *BtnExport, *BtnProtokoll, *BtnSchliessen;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void aktualisieren();
    TFernwartungLogik m_logik;
    TFernZeilenModell *m_senden, *m_empfangen;
};
