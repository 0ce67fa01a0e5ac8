#pragma once
// Start-up and about window: borderless, on top, with the program version, the distributor's
// contact data, the maker's link, the lane-bus and chip-card states, the customer number and
// the lane-control versions; during start-up also a progress bar.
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

class TInfo : public QDialog {
    Q_OBJECT
public:
    explicit TInfo(QWidget *parent = nullptr);

    // Installation data and hooks, set at start-up.
    std::array<TDistributorDaten, 2> Distributoren;   // 0 the distributor, 1 the maker itself
    int Distributor = 0;
    QString Version;
    QString Copyright;
    QString Herstellername = QStringLiteral("Kordanek");
    QString HerstellerWeb;   // the maker's web site ("index.html" is added)
    std::function<TInfoStatus()> StatusQuelle;
    std::function<void()> VersionAnfragen;     // message 14 to the first switched-on lane
    std::function<bool()> Angemeldet;          // a user is logged in
    std::function<void()> AnmeldungStarten;    // the main window's login timer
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
