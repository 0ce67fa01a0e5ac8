/*
 * Fetches the web advert in two chained requests, first the page with the seconds, then the
 * picture. abrufen starts the chain, holen sends a request and antwort either starts the second
 * one or saves the picture and emits fertig. m_antwort holds the running request.
 */
#include "display_program/webwerbung.h"
#include "foundation/dateischreiben.h"

#include "display_program/anzeigetexte.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TWebwerbungAbruf::TWebwerbungAbruf(QObject *parent) : QObject(parent), m_netz(new QNetworkAccessManager(this)) {}

void TWebwerbungAbruf::abrufen(const QString &server, const QString &datenordner)
{
    if (m_antwort) {
        // Must come before abort, which emits finished at once and would run antwort for the
        // abandoned request.
        m_antwort->disconnect(this);
        m_antwort->abort();
        m_antwort->deleteLater();
        m_antwort = nullptr;
    }
    QString basis = server.trimmed();
    if (basis.isEmpty())
        return;
    if (!basis.contains(QLatin1String("://")))
        basis.prepend(QLatin1String("http://"));
    if (!basis.endsWith(QLatin1Char('/')))
        basis.append(QLatin1Char('/'));
    m_basis = QUrl(basis);
    if (!m_basis.isValid() || m_basis.host().isEmpty())
        return;
    m_datenordner = datenordner;
    holen(m_basis.resolved(QUrl(QStringLiteral("Update/Werbung_Varnix.html"))), false);
}

void TWebwerbungAbruf::holen(const QUrl &url, bool bild)
{
    QNetworkRequest req(url);
    req.setRawHeader("Accept", "text/html, */*");
    req.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible; Indy Library)"));
    req.setTransferTimeout(m_zeitlimit);
    QNetworkReply *r = m_netz->get(req);
    m_antwort = r;
    connect(r, &QNetworkReply::finished, this, [this, r, bild] { antwort(r, bild); });
}

void TWebwerbungAbruf::antwort(QNetworkReply *r, bool bild)
{
    r->deleteLater();
    if (m_antwort == r)
        m_antwort = nullptr;
    if (r->error() != QNetworkReply::NoError)
        return;
    const QByteArray daten = r->readAll();
    if (!bild) {
        // Text that is not a number falls back to 0 and ends the chain, as does 0 itself.
        const int sek = ZahlOderVorgabe(QString::fromLatin1(daten).trimmed(), 0);
        if (sek <= 0)
            return;
        m_sekunden = sek;
        holen(m_basis.resolved(QUrl(QStringLiteral("Update/Werbung_Varnix.jpg"))), true);
        return;
    }
    if (daten.isEmpty())
        return;
    if (!DateiSchreiben(QDir(m_datenordner).filePath(QStringLiteral("Werbung_Varnix.jpg")), daten))
        return;
    emit fertig(m_sekunden);
}
