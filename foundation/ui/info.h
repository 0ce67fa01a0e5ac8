#pragma once
// Start-up and about window: borderless, on top, with the program version, the distributor's
// contact data, the maker's link, the lane-bus and chip-card states, the customer number and
// the lane-control versions; during start-up also a progress bar.
#include "foundation/port.h"

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

class QLabel;
class QProgressBar;

struct TDistributorDaten {
    QString Name, Anschrift, Ort, Tel, Email, Web;
};

// What the lanes subsystem reports for the window.
struct TInfoStatus {
    QString CanStatus;
    QString KarteStatus;
    QString Kunde = QStringLiteral("00000");
    QString Steuerung;
    QString Kommunikation;
};

// The lane-bus, card and lane-control states shown in the window (lanes subsystem).
class IInfoStatus {
public:
    virtual ~IInfoStatus() = default;
    virtual TInfoStatus Status() = 0;
    // Message 14 to the first switched-on lane: the lane controls report their versions.
    virtual void VersionAnfragen() = 0;
};
class TInfoStatusFehlt : public IInfoStatus {
public:
    TInfoStatus Status() override { return TInfoStatus(); }
    void VersionAnfragen() override {}
};
inline TPort<IInfoStatus, TInfoStatusFehlt> InfoStatus{"InfoStatus"};

// The login after the start-up window closes (main program).
class IInfoAnmeldung {
public:
    virtual ~IInfoAnmeldung() = default;
    virtual bool Angemeldet() = 0;   // a user is logged in
    virtual void Starten() = 0;      // the main window's login timer
};
class TInfoAnmeldungFehlt : public IInfoAnmeldung {
public:
    bool Angemeldet() override { return false; }
    void Starten() override {}
};
inline TPort<IInfoAnmeldung, TInfoAnmeldungFehlt> InfoAnmeldung{"InfoAnmeldung"};

class TInfo : public QDialog {
    Q_OBJECT
public:
    explicit TInfo(QWidget *parent = nullptr);

    // Installation data, set at start-up.
    std::array<TDistributorDaten, 2> Distributoren;   // 0 the distributor, 1 the maker itself
    int Distributor = 0;
    QString Version;
    QString Copyright;
    QString Herstellername = QStringLiteral("Kordanek");
    QString HerstellerWeb;   // the maker's web site ("index.html" is added)
    std::function<void(const QString &)> SeiteOeffnen;   // unset: the default browser

    void Einrichten();           // fills the labels from the data above
    void NextStep(int prozent);
    void StatusAnzeigen();
    void FormActivate();
    void HideTimerTimer();
    void Klick();                                // anywhere: close
    void DistributorWebKlick();
    void HerstellerKlick();

    QLabel *LVersionName, *LVersion, *LCopyright1, *LCopyright2;
    QLabel *LDistrName, *LDistrAnschrift, *LDistrOrt, *LDistrTel, *LDistrEmail, *LDistrWeb;
    QLabel *LKundeName, *LKunde, *LSteuerungName, *LSteuerung, *LKommName, *LKomm;
    QLabel *LCanStatus, *LKarteStatus, *LLaden, *Logo;
    QProgressBar *ProgressBar;
    QWidget *PanelVerlauf;
    QTimer HideTimer;

    bool eventFilter(QObject *o, QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void done(int r) override;
    bool event(QEvent *e) override;
};

extern TInfo *Info;
