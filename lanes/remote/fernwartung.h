#pragma once
// Remote lane relay: two installations exchange lane-bus frames through a web server. The PC
// side posts the frames it would put on its bus and fetches what the lanes sent; the lane side
// does the reverse. Requests run asynchronously, one at a time per direction, each with a
// timeout; a row counts as delivered only when the server has taken it. The server address
// must be https and every post carries the installation's secret.
#include "lanes/bus/bahnbus.h"
#include "lanes/log/protokollzeilen.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

using TFormFelder = QList<QPair<QString, QString>>;

// The HTTP side (tests replace it). `fertig` gets false on any failure (no connection, HTTP
// error, timeout) and the reply text otherwise.
class IFernTransport {
public:
    virtual ~IFernTransport() = default;
    virtual void Posten(const QUrl &url, const TFormFelder &felder, std::function<void(bool ok, const QString &antwort)> fertig) = 0;
};
// QNetworkAccessManager with a transfer timeout.
std::unique_ptr<IFernTransport> HttpTransportErzeugen(int timeoutMs = 10000);

// The base address of the scripts: "https://" in front when no scheme is given, "/" at the end;
// empty with a German reason for any other scheme or an empty address.
QUrl FernwartungBasis(const QString &adresse, QString &fehler);
// Lines "name=value" of a reply.
QMap<QString, QString> FernAntwortLesen(const QString &antwort);

class TFernwartungLogik : public IBahnRelais {
public:
    explicit TFernwartungLogik(std::unique_ptr<IFernTransport> transport);
    ~TFernwartungLogik() override;

    // Starts the exchange as PC side or lane side; false with a notice when the address or
    // the secret is missing or not usable.
    bool Starten(bool pcSeite, const QString &adresse, const QString &schluessel);
    void Stoppen();
    // "Daten löschen": both server tables and both grids emptied, counters back to 0.
    void Loeschen();
    // One timer tick: deliver, then fetch (each only when its last request has finished).
    void Takt();

    void NachrichtEinreihen(const TBahnNachricht &rahmen);

    // The fields of the next delivery (rows Geliefert + 1 .. last), without the secret.
    TFormFelder LieferFelder(int &anzahl) const;
    // Takes a fetch reply: rows appended, frames evaluated or queued; returns the records taken.
    int AbholAntwortVerarbeiten(const QString &antwort);

    bool PcSeiteAktiv() const override { return Aktiv && PcSeite; }
    bool BahnSeiteAktiv() const override { return Aktiv && !PcSeite; }
    void Weitergeben(const TBahnNachricht &rahmen) override { NachrichtEinreihen(rahmen); }

    QList<TProtokollZeile> Senden;
    QList<TProtokollZeile> Empfangen;
    int Geliefert = 0;
    int Abgeholt = 0;
    bool Verbindung = false;
    bool Aktiv = false;
    bool PcSeite = true;
    std::function<void()> Geaendert;   // the window follows the grids

private:
    void posten(const QString &skript, TFormFelder felder, std::function<void(bool, const QString &)> fertig);
    void fehlschlag();
    void geaendert();
    std::unique_ptr<IFernTransport> m_transport;
    QUrl m_basis;
    QString m_schluessel;
    bool m_liefert = false;
    bool m_holt = false;
    int m_inLieferung = 0;
    std::shared_ptr<bool> m_lebt;
};
