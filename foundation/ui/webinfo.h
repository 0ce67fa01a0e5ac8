#pragma once
// Web info window: one of five web pages of the product's web server or the live-ticker
// service in an embedded browser; the two club pages send the customer number or the club's
// ticker data as a form post.
#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QUrl>
#include <memory>

class QVBoxLayout;
class IWebansicht;

struct TWebinfoDaten {
    QString ProduktServer;    // scheme and host of the product's web server
    QString TickerServer;     // scheme and host of the live-ticker service
    QString Kundennummer;     // as reported by the lane control units
    QString Verband, Land, Bezirk, Club, Passwort;   // the web options' ticker fields
};

struct TWebAnfrage {
    QString Titel;
    QUrl Adresse;
    bool Post = false;
    QByteArray Inhalt;        // form body, each value URL-encoded
};

// Customer number present: not empty and not "00000".
bool KundennummerVorhanden(const QString &nr);
// The caption and request of a page kind (1 info, 2 teams, 4 ticker, 8 ticker registration,
// anything else newsletter).
TWebAnfrage WebinfoAnfrage(int seite, const TWebinfoDaten &d);

class TWebinfo : public QDialog {
    Q_OBJECT
public:
    explicit TWebinfo(QWidget *parent = nullptr);
    ~TWebinfo() override;

    quint8 Seite = 0;
    TWebinfoDaten Daten;

    void FormActivate();
    void FormClose();
    IWebansicht *Browser() const { return m_browser.get(); }

    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    bool browserAnlegen();   // false: the browser module cannot be loaded (said so)
    QVBoxLayout *m_layout;
    std::unique_ptr<IWebansicht> m_browser;   // created on first showing: no browser process before
};

extern TWebinfo *Webinfo;
