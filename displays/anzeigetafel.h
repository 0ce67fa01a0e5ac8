#pragma once
// A board of the large display: a frameless window "Anzeigetafel" covering one extra screen. It
// draws the competition the board currently shows: a team game as the team board (result view
// or set view), an individual competition as up to three grids (lanes, ranking, teams) that
// page on TimerWechsel. In front of the results it can show an advert (picture, video or rich
// text) and a scrolling ticker strip.
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

class IVideoSpieler;
class QLabel;
class QStandardItemModel;
class QTableView;
class QTextBrowser;
class QTimer;
struct TAnzeigeDef;
struct TSpielerDef;
struct TWettkDef;

// The scrolling text of the ticker strip: the lines joined, moved left by 2 pixels per step.
class TLaufband : public QWidget {
public:
    explicit TLaufband(QWidget *parent = nullptr);
    QStringList Zeilen;
    QTimer *Timer;   // 40 ms
    int Position = 0;
    void Schritt();

protected:
    void paintEvent(QPaintEvent *) override;
};

// One column of a team box: its header and eight row labels; the name column has the "für"
// lines of rows 7 and 8.
struct TTafelSpalte {
    QWidget *Panel = nullptr;
    QLabel *Kopf = nullptr;
    std::array<QLabel *, 8> Zeile{};
};

// One team box (one side, one view).
struct TTeamBox {
    QWidget *Box = nullptr;
    QLabel *Titel = nullptr;
    std::vector<TTafelSpalte> Spalten;
    std::array<QLabel *, 2> Fuer{};   // under rows 7 and 8
};

class TAnzeige : public QWidget {
public:
    // Covers screen `tafel` (index into QGuiApplication::screens()).
    explicit TAnzeige(int tafel, QWidget *parent = nullptr);
    ~TAnzeige() override;

    int Tafel;
    // The slot the board shows (set by the switching before each drawing).
    int Slot = 0;

    // team board
    QWidget *PanelErgebnis;
    QLabel *LHeim, *LGast, *LHeimMannschf, *LGastMannschf, *LHeimMannschfName, *LGastMannschfName;
    TTeamBox GHeim, GGast, GSHeim, GSGast;   // result view, set view
    QWidget *PanelTotal;
    QLabel *LWurfHeim, *LWurfGast, *LTotalHeim, *LTotalGast, *LPlusHeim, *LPlusGast, *LPunkteHeim, *LPunkteGast,
        *LPunkte, *LDoppelpunkt, *LKopfWurfHeim, *LKopfWurfGast, *LKopfTotalHeim, *LKopfTotalGast;
    QWidget *PanelLaufschrift;
    TLaufband *CrLaufschrift;

    // competition board
    QWidget *PanelEinzelergebnis;
    QLabel *LWettkampf;
    QTableView *GridStarter, *GridSpieler, *GridMannschaft;
    QStandardItemModel *ModellStarter, *ModellSpieler, *ModellMannschaft;
    int SpielerPassend = 0, MannschaftPassend = 0;   // rows that fit (paging)
    int SpielerErste = 0, MannschaftErste = 0;       // first row shown

    // adverts
    QWidget *PanelWerbung;
    QLabel *Image;
    QTextBrowser *REText;
    QWidget *VideoFlaeche = nullptr;
    IVideoSpieler *Video = nullptr;   // surface and player, from the media module at the first video
    bool VideoAn = false;

    QTimer *TimerWechsel, *TimerMediaPlayer;

    void MannschaftstafelAnzeigen();
    void ErgebnistafelFuellen();
    void SatztafelFuellen();
    // Starter 1-20 of the team game: his row of the view shown and the totals strip.
    void SpielerzeileAktualisieren(int starter);
    void FarbenSetzen();
    void WerbungAnzeigen(const QString &datei);
    void VideoBeenden();
    void TimerWechselGo();
    void TimerMediaPlayerGo();

    void WettkampftafelAnzeigen();
    // Starter by position in the slot's starter table (1-based).
    void StarterzeileAktualisieren(int starter);
    void RanglistenzeileAktualisieren(int starter);
    // Team by index into the slot's team table.
    void MannschaftszeileAktualisieren(int mannschaft);

    // The advert panel in front of the results or behind them.
    void WerbungVorne(bool vorne);
    // Rich text shown in the advert panel instead of the picture.
    void TextAnzeigen(const QString &html);
    void LaufschriftStarten(const QStringList &zeilen, const QString &schrift, int groesse, int farbe, int stil);
    void LaufschriftBeenden();
    // True when the set view is shown (team board).
    bool SatzansichtAktiv() const;

protected:
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    TWettkDef *slot() const;
    const TAnzeigeDef &layout() const;
    void teamBoardBauen();
    void teamGeometrie();
    void schriftenSetzen();
    void summenstreifen();
    void ansichtZeigen();
    void boxFuellen(bool satz);
    void zeileZeichnen(bool satz, int seite, int zeile, const TSpielerDef *s, int nr);
    void einzelBoardBauen();
    void gridEinrichten(QTableView *g, QStandardItemModel *m, const QStringList &koepfe, int look, int schriftlook);
    void gridHoehen();
    void blaettern(QTableView *g, int zeilen, int passend, int &erste);
    bool videoAnlegen();
    int m_zeigtSatz = -1;   // view of the last drawing
};
