#pragma once
// Fetch of the web advert from the update server: the page "Update/Werbung_Varnix.html" holds
// the seconds to show; when they are above 0 the picture "Update/Werbung_Varnix.jpg" is saved
// as "Werbung_Varnix.jpg" in the data folder. Every request has a time-out.
#include <QObject>
#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;

class TWebwerbungAbruf : public QObject {
    Q_OBJECT
public:
    static constexpr int ZeitlimitMs = 10000;

    explicit TWebwerbungAbruf(QObject *parent = nullptr);
    // Starts a fetch (a running one is given up); an empty or invalid server address does nothing.
    void abrufen(const QString &server, const QString &datenordner);
    bool laeuft() const { return m_antwort != nullptr; }
    void zeitlimitSetzen(int ms) { m_zeitlimit = ms; }

signals:
    // Seconds read from the page and the picture saved; a failure sends nothing.
    void fertig(int sekunden);

private:
    void holen(const QUrl &url, bool bild);
    void antwort(QNetworkReply *r, bool bild);

    QNetworkAccessManager *m_netz;
    QPointer<QNetworkReply> m_antwort;
    QUrl m_basis;
    QString m_datenordner;
    int m_sekunden = 0;
    int m_zeitlimit = ZeitlimitMs;
};
