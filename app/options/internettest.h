#pragma once
// Internet test of the options' internet page: program name and customer number go as a
// multipart form to the update server; the reply's third and fourth characters are the
// version there. The post runs asynchronously with a transfer timeout.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;

struct TInternetTestErgebnis {
    QString Text = QStringLiteral("Fehler");   // what the result label shows
    bool Erreichbar = false;                    // a version came back
    QString Fehler;                             // why the post failed; empty on success
};

// The result of a successful post with this reply.
TInternetTestErgebnis InternetTestAuswerten(const QByteArray &antwort);
// The address of the version check below the server (scheme and host); empty without a server.
QUrl InternetTestAdresse(const QString &server);
// The customer number as the form sends it: six characters, zeros in front.
QString InternetTestKundennummer(const QString &nummer);

class TInternetTest : public QObject {
public:
    explicit TInternetTest(QObject *parent = nullptr);
    ~TInternetTest() override;

    int TimeoutMs = 15000;
    // Called once per started test, also when it could not start.
    std::function<void(const TInternetTestErgebnis &)> Fertig;

    // Starts the post; false while one runs.
    bool Starten(const QString &server, const QString &kundennummer);
    bool Laeuft() const { return m_antwort != nullptr; }
    // Drops a running post without calling `Fertig`.
    void Abbrechen();

private:
    void beendet();
    void melden(const TInternetTestErgebnis &e);
    QNetworkAccessManager *m_netz;
    QNetworkReply *m_antwort = nullptr;
};
