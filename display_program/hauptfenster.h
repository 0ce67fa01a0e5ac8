#pragma once
// Main window TMain of the display program: team board, single board and advert panel on top
// of each other, the command server, the message timer and the advert, idle and version timers.
#include "display_program/befehle.h"
#include "display_program/befehlsserver.h"
#include "display_program/einstellungen.h"
#include "display_program/empfangspuffer.h"
#include "display_program/werbung.h"

#include <QLabel>
#include <QDateTime>
#include <QTimer>
#include <QWidget>
#include <memory>

class TTeamtafel;
class TEinzeltafel;
class TWerbepanel;
class TSystemsteuerung;
class TFernwartung;
class TWebwerbungAbruf;

class TMain : public QWidget, public TAnzeigeAktionen {
    Q_OBJECT
public:
    static constexpr const char *Versionstext = "45.02.021";

    // programmordner: the folder of the executable; empty = the running program's folder.
    explicit TMain(const QString &programmordner = QString(), QWidget *parent = nullptr);
    ~TMain() override;

    // Start-up, first activation and end of the window.
    void FormCreate();
    void FormActivate();
    void FormDestroy();

    // Executes one line at once (what the message timer does with each line).
    bool BefehlAusfuehren(const QString &zeile);

    // timer handlers
    void TimerMsgGo();
    void TimerWechselGo();
    void TimerTabWechselGo();
    void TimerWerbungGo();
    void TimerAnzeigeGo();
    void TimerBildschirmGo();
    void TimerVersionGo();
    void TimerMediaplayerGo();

    // adverts
    bool WerbedateiAnzeigen(const QString &datei);
    void BildwerbungAnzeigen();
    void TextwerbungAnzeigen();
    void WerbungBeenden();
    void WebwerbungAnzeigen(int art, int sekunden);

    // The system requests go through this object (not owned; nullptr: the login manager).
    void systemsteuerungSetzen(TSystemsteuerung *s);

    // TAnzeigeAktionen
    void VideoBeenden() override;
    void BildschirmTimerStoppen() override;
    void BildschirmTimerStarten() override;
    void BildschirmTimerNeustarten() override;
    void TeamtafelNachVorne() override;
    void EinzeltafelNachVorne() override;
    void EinzeltafelLeeren() override;
    void AnzeigeAus() override;
    void WechselTimerSetzen(bool an, int intervallMs) override;
    void AnzeigeEinstellungenLaden() override;
    void EinzelergebnisAnzeigen() override;
    void ErgebnistafelAnzeigen() override;
    void SpielerzeileAnzeigen(int spieler) override;
    void WerbungEin() override;
    void WerbungAus() override;
    void BildwerbungBefehl(int sekunden) override;
    void TextwerbungBefehl(int sekunden) override;
    void WebwerbungBefehl(int art, int sekunden) override;
    bool LaufschriftDateiLaden(QStringList &zeilen) override;
    bool TeamtafelSichtbar() const override;
    void LaufschriftEin(const QStringList &zeilen, const QString &schrift, int groesse, qint32 farbe, bool fett,
                        bool kursiv, qint32 hintergrund) override;
    void LaufschriftAus() override;
    bool SystemAusschalten(bool neustart) override;
    void ProgrammBeenden() override;
    void FernwartungStarten() override;
    void FernwartungBeenden() override;
    void TestAnzeigen() override;

    // state for the tests and the painters
    const QString &programmordner() const { return m_programmordner; }
    const QString &datenordner() const { return m_datenordner; }
    TAnzeigeZustand &zustand() { return m_zustand; }
    const TAnzeigeEinstellungen &einstellungen() const { return m_einstellungen; }
    TEmpfangspuffer &puffer() { return m_puffer; }
    TBefehlsserver &server() { return *m_server; }
    const TWerbungDef &werbung() const { return m_werbung; }
    bool videoLaeuft() const { return m_videoLaeuft; }
    bool webSeiteZeigt() const { return m_webSeiteZeigt; }
    int webSekunden() const { return m_webSekunden; }
    int countdown() const { return m_countdown; }
    bool debugModus() const { return m_debug; }
    bool beendet() const { return m_beendet; }
    TFernwartung &fernwartung() { return *m_fernwartung; }
    // The board panel that lies in front: PanelErgebnis, PanelEinzelergebnis or PanelWerbung.
    QWidget *vorderesPanel() const;

    // controls
    TTeamtafel *PanelErgebnis;
    TEinzeltafel *PanelEinzelergebnis;
    TWerbepanel *PanelWerbung;
    QLabel *PanelDebug;
    QTimer TimerMsg, TimerWechsel, TimerTabWechsel, TimerWerbung, TimerAnzeige, TimerBildschirm, TimerVersion,
        TimerMediaPlayer;

signals:
    void befehlAusgefuehrt(const QString &zeile);
    void programmEnde();

protected:
    void resizeEvent(QResizeEvent *) override;
    void closeEvent(QCloseEvent *) override;
    bool event(QEvent *e) override;

private:
    void zeileGespeichert();
    // The allowed senders from Start.inf, read again when the file changed.
    void AbsenderLesen();
    void videoEnde();
    void werbungTimerNachZustand();
    QString datenpfad(const QString &name) const;

    QString m_programmordner;
    QString m_datenordner;
    QString m_einstellungsdatei;
    QString m_startdatei;

    TEmpfangspuffer m_puffer;
    TBefehlsserver *m_server;
    int m_port = 8888;
    bool m_absenderGelesen = false;
    QDateTime m_absenderStand;
    qint64 m_absenderGroesse = -1;
    bool m_ausschaltenErlaubt = false;
    bool m_fernwartungErlaubt = false;
    bool m_befehlLaeuft = false;
    bool m_debug = false;
    bool m_aktiviert = false;
    bool m_erstellt = false;
    bool m_zerstoert = false;
    bool m_beendet = false;

    TAnzeigeZustand m_zustand;
    TBefehlsausfuehrung m_ausfuehrung;
    TAnzeigeEinstellungen m_einstellungen;

    TWerbungDef m_werbung;
    QStringList m_werbeliste;
    bool m_videoLaeuft = false;
    int m_countdown = 0;
    bool m_webSeiteZeigt = false;
    int m_webSekunden = 0;
    QString m_updateserver;
    TWebwerbungAbruf *m_webAbruf;

    std::unique_ptr<TSystemsteuerung> m_eigeneSteuerung;
    TSystemsteuerung *m_system;
    TFernwartung *m_fernwartung;
};
