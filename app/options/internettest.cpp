/*
 * Posts a small form to the update server and reports the outcome through the callback Fertig.
 * Starten builds and sends the request, beendet turns the reply into a result, and melden delivers
 * it. The pointer m_antwort doubles as the running flag: it is set from the post until the reply
 * is finished or dropped, so one test runs at a time.
 */
#include "app/options/internettest.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"

#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

TInternetTestErgebnis InternetTestAuswerten(const QByteArray &antwort)
{
    TInternetTestErgebnis e;
    e.Text = QStringLiteral("Ok");
    // The length is tested first, as it guards the two indexes. "OK07" gives "Ok Version: 07";
    // "OK00" or a shorter reply gives plain "Ok" and leaves Erreichbar false.
    if (antwort.size() >= 4 && !(antwort[2] == '0' && antwort[3] == '0')) {
        e.Text += QStringLiteral(" Version: ") + cp1252::decode(antwort.mid(2, 2));
        e.Erreichbar = true;
    }
    return e;
}

QUrl InternetTestAdresse(const QString &server)
{
    QString s = server.trimmed();
    // Removes all trailing slashes, since the path appended below brings its own.
    while (s.endsWith(u'/'))
        s.chop(1);
    if (s.isEmpty())
        return {};
    return QUrl(s + QStringLiteral("/Update/VarnixVersion.php"));
}

QString InternetTestKundennummer(const QString &nummer)
{
    // "123" becomes "000123". The last argument cuts longer input to its first six characters:
    // "1234567" becomes "123456".
    return nummer.trimmed().rightJustified(6, u'0', true);
}

TInternetTest::TInternetTest(QObject *parent) : QObject(parent), m_netz(new QNetworkAccessManager(this)) {}

TInternetTest::~TInternetTest()
{
    Abbrechen();
}

bool TInternetTest::Starten(const QString &server, const QString &kundennummer)
{
    if (m_antwort)
        return false;
    const QUrl adresse = InternetTestAdresse(server);
    if (adresse.isEmpty()) {
        TInternetTestErgebnis e;
        e.Fehler = TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Es ist kein Updateserver eingetragen."));
        // Here Fertig runs before Starten returns, so it must be set beforehand.
        melden(e);
        return true;
    }
    auto *form = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    const std::pair<const char *, QString> felder[] = {{"Programm", QStringLiteral("Varnix")},
                                                       {"Kundennr", InternetTestKundennummer(kundennummer)}};
    for (const auto &[name, wert] : felder) {
        QHttpPart teil;
        teil.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QByteArray("form-data; name=\"") + name + '"');
        teil.setBody(cp1252::encode(wert));
        form->append(teil);
    }
    QNetworkRequest anfrage(adresse);
    anfrage.setRawHeader("Accept", "text/html, */*");
    anfrage.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Varnix"));
    anfrage.setTransferTimeout(TimeoutMs);
    m_antwort = m_netz->post(anfrage, form);
    // The form must outlive the transfer; as a child of the reply it is deleted with it.
    form->setParent(m_antwort);
    connect(m_antwort, &QNetworkReply::finished, this, [this] { beendet(); });
    return true;
}

void TInternetTest::Abbrechen()
{
    if (!m_antwort)
        return;
    QNetworkReply *a = m_antwort;
    // Cleared and disconnected before abort, because abort emits finished and would otherwise lead
    // to beendet and a call of Fertig.
    m_antwort = nullptr;
    a->disconnect(this);
    a->abort();
    a->deleteLater();
}

void TInternetTest::beendet()
{
    QNetworkReply *a = m_antwort;
    // Released before melden, so that Fertig may start the next test.
    m_antwort = nullptr;
    if (!a)
        return;
    // The reply is still emitting its signal, so it is deleted later; reading it below remains
    // valid.
    a->deleteLater();
    TInternetTestErgebnis e;
    if (a->error() == QNetworkReply::NoError)
        e = InternetTestAuswerten(a->readAll());
    else
        e.Fehler = a->errorString();
    melden(e);
}

void TInternetTest::melden(const TInternetTestErgebnis &e)
{
    if (Fertig)
        Fertig(e);
}
