/*
 * Relays lane-bus frames between the PC side and the far side through tables on a web server,
 * using form posts. Outgoing frames gather in Senden; Takt posts the undelivered rows and asks for
 * new ones, which are logged in Empfangen and then processed as lane messages on the PC side or
 * sent on to the lanes on the other. PcSeite decides which of PCOut and PCIn is written and which
 * is read, so the two ends need opposite values. Starten must come first, as it sets address and
 * key; after a failed request Takt rests until Verbindung is set again.
 */
#include "lanes/remote/fernwartung.h"

#include "foundation/clock.h"
#include "foundation/dialoghook.h"
#include "lanes/bus/bahnempfang.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringList>
#include <QUrlQuery>

namespace {

class THttpTransport : public IFernTransport {
public:
    explicit THttpTransport(int timeoutMs) : m_timeout(timeoutMs) {}
    // Returns at once; fertig runs when the reply has finished, with an empty text on an error.
    // The text is copied out before the reply is released.
    void Posten(const QUrl &url, const TFormFelder &felder, std::function<void(bool, const QString &)> fertig) override
    {
        QUrlQuery q;
        for (const auto &f : felder)
            q.addQueryItem(f.first, f.second);
        QNetworkRequest r(url);
        r.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        r.setTransferTimeout(m_timeout);
        QNetworkReply *antwort = m_netz.post(r, q.query(QUrl::FullyEncoded).toUtf8());
        QObject::connect(antwort, &QNetworkReply::finished, antwort, [antwort, fertig] {
            const bool ok = antwort->error() == QNetworkReply::NoError;
            const QString text = ok ? QString::fromUtf8(antwort->readAll()) : QString();
            antwort->deleteLater();
            fertig(ok, text);
        });
    }

private:
    QNetworkAccessManager m_netz;
    int m_timeout;
};

// An empty or missing field fails as well and leaves wert at 0, so callers must test the result.
bool zahl(const QString &t, int &wert)
{
    bool ok = false;
    wert = t.trimmed().toInt(&ok);
    return ok;
}

} // namespace

std::unique_ptr<IFernTransport> HttpTransportErzeugen(int timeoutMs)
{
    return std::make_unique<THttpTransport>(timeoutMs);
}

QUrl FernwartungBasis(const QString &adresse, QString &fehler)
{
    QString a = adresse.trimmed();
    if (a.isEmpty()) {
        fehler = QStringLiteral("Keine Fernwartungsadresse eingetragen !");
        return {};
    }
    if (!a.contains(QStringLiteral("://")))
        a = QStringLiteral("https://") + a;
    // QUrl::resolved replaces whatever follows the last slash: a base path fern/ leads to
    // fern/CanOut.php, but fern without the slash to CanOut.php beside it.
    if (!a.endsWith(QLatin1Char('/')))
        a += QLatin1Char('/');
    const QUrl url(a, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) != 0 || url.host().isEmpty()) {
        fehler = QStringLiteral("Die Fernwartungsadresse muss eine https-Adresse sein !");
        return {};
    }
    return url;
}

QMap<QString, QString> FernAntwortLesen(const QString &antwort)
{
    QMap<QString, QString> r;
    for (QString z : antwort.split(QLatin1Char('\n'))) {
        z = z.trimmed();
        // Splits at the first equals sign: a=b=c gives key a and value b=c. Lines without a key or
        // a sign are skipped, and a repeated key keeps its last value.
        const qsizetype p = z.indexOf(QLatin1Char('='));
        if (p > 0)
            r.insert(z.left(p), z.mid(p + 1));
    }
    return r;
}

TFernwartungLogik::TFernwartungLogik(std::unique_ptr<IFernTransport> transport)
    : m_transport(std::move(transport)), m_lebt(std::make_shared<bool>(true))
{
}

TFernwartungLogik::~TFernwartungLogik()
{
    *m_lebt = false;
    // Another object may have registered itself since; its pointer must stay.
    if (BahnbusHaken.Relais == this)
        BahnbusHaken.Relais = nullptr;
}

void TFernwartungLogik::geaendert()
{
    if (Geaendert)
        Geaendert();
}

// Address and key are checked before a member changes, so a refused start leaves a running relay
// as it was. Lists and counters are kept; Loeschen empties them.
bool TFernwartungLogik::Starten(bool pcSeite, const QString &adresse, const QString &schluessel)
{
    QString fehler;
    const QUrl basis = FernwartungBasis(adresse, fehler);
    if (basis.isEmpty()) {
        HinweisZeigen(fehler);
        return false;
    }
    if (schluessel.isEmpty()) {
        HinweisZeigen(QStringLiteral("Kein Fernwartungsschlüssel eingetragen !"));
        return false;
    }
    m_basis = basis;
    m_schluessel = schluessel;
    PcSeite = pcSeite;
    Aktiv = true;
    Verbindung = true;
    BahnbusHaken.Relais = this;
    return true;
}

// Queued rows stay, and answers to requests already posted are still processed.
void TFernwartungLogik::Stoppen()
{
    Aktiv = false;
}

// The notice appears only on the change from connected to failed, so two requests failing together
// show it once.
void TFernwartungLogik::fehlschlag()
{
    if (Verbindung)
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Keine Verbindung !")));
    Verbindung = false;
}

void TFernwartungLogik::posten(const QString &skript, TFormFelder felder, std::function<void(bool, const QString &)> fertig)
{
    felder << qMakePair(QStringLiteral("Schluessel"), m_schluessel);
    // The answer can arrive after this object is gone; the weak pointer and the flag cleared in
    // the destructor then drop it before fertig uses a dead object.
    std::weak_ptr<bool> lebt = m_lebt;
    m_transport->Posten(m_basis.resolved(QUrl(skript)), felder, [lebt, fertig](bool ok, const QString &a) {
        if (auto l = lebt.lock(); l && *l)
            fertig(ok, a);
    });
}

void TFernwartungLogik::NachrichtEinreihen(const TBahnNachricht &rahmen)
{
    TProtokollZeile z = ProtokollRahmenzeile(QString(), rahmen, Uhr::jetzt().time());
    Senden << z;
    geaendert();
}

// Covers the rows from Geliefert to the end of Senden: with 2 of 4 delivered, 1Nummer is 3,
// 2Nummer is 4 and Count is 2. Bytes beyond a frame's length go out as 0.
TFormFelder TFernwartungLogik::LieferFelder(int &anzahl) const
{
    TFormFelder f;
    f << qMakePair(QStringLiteral("Tabellenname"), PcSeite ? QStringLiteral("PCOut") : QStringLiteral("PCIn"));
    anzahl = 0;
    for (int i = Geliefert; i < Senden.size(); ++i) {
        const TProtokollZeile &z = Senden[i];
        const QString k = QString::number(++anzahl);
        f << qMakePair(k + QStringLiteral("Nummer"), QString::number(i + 1));
        f << qMakePair(k + QStringLiteral("Byte"), QString::number(z.Byte));
        f << qMakePair(k + QStringLiteral("Adresse"), QString::number(z.Kennung));
        for (int b = 0; b < 8; ++b)
            f << qMakePair(k + QStringLiteral("Byte%1").arg(b + 1), QString::number(b < z.Byte ? z.Daten[static_cast<std::size_t>(b)] : 0));
    }
    f << qMakePair(QStringLiteral("Count"), QString::number(anzahl));
    return f;
}

int TFernwartungLogik::AbholAntwortVerarbeiten(const QString &antwort)
{
    const QMap<QString, QString> felder = FernAntwortLesen(antwort);
    int anzahl = 0;
    if (!zahl(felder.value(QStringLiteral("Anzahl")), anzahl) || anzahl <= 0)
        return 0;
    int genommen = 0;
    for (int i = 0; i < anzahl; ++i) {
        const auto it = felder.find(QStringLiteral("Datensatz%1").arg(i));
        if (it == felder.end())
            break;
        // Malformed records count too, since Takt reports this number to the server as the rows
        // already fetched.
        ++Abgeholt;
        // Field 0 is ignored, 1 is the length, 2 the Kennung, then up to 8 data bytes.
        // 7|2|1544|65|10 is a frame of 2 bytes with Kennung 0x608.
        const QStringList teile = it.value().split(QLatin1Char('|')).mid(0, 11);
        int laenge = 0, kennung = 0;
        if (teile.size() < 3 || !zahl(teile[1], laenge) || !zahl(teile[2], kennung) || laenge < 1)
            continue;
        laenge = qMin(laenge, 8);
        if (teile.size() < 3 + laenge)
            continue;
        TBahnNachricht r;
        r.Kennung = kennung;
        r.Laenge = static_cast<std::uint8_t>(laenge);
        bool ok = true;
        for (int b = 0; b < laenge && ok; ++b) {
            int v = 0;
            ok = zahl(teile[3 + b], v) && v >= 0 && v <= 255;
            r.Daten[static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(v);
        }
        if (!ok)
            continue;
        TProtokollZeile z = ProtokollRahmenzeile(QString(), r, Uhr::jetzt().time());
        z.Marke = 1;
        Empfangen << z;
        ++genommen;
        if (PcSeite) {
            if (const int bahn = BahnAusKennung(kennung))
                BahnNachrichtVerarbeiten(bahn, laenge, r.Daten);
        } else if (kennung < 0x608) {
            const auto &d = r.Daten;
            // Frames of 4 to 7 bytes are logged and counted but not sent on from this branch.
            switch (laenge) {
            case 1: CanNachrichtSenden1(kennung, d[0]); break;
            case 2: CanNachrichtSenden2(kennung, d[0], d[1]); break;
            case 3: CanNachrichtSenden3(kennung, d[0], d[1], d[2]); break;
            case 8: CanNachrichtSenden8(kennung, d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]); break;
            default: break;
            }
        } else if ((kennung - 0x608) % 8 == 0 && (kennung - 0x608) / 8 < 16) {
            // Kennung rises by 8 per lane from 0x608: 0x618 gives 16 / 8 + 1, lane 3.
            BahnRahmenSenden((kennung - 0x608) / 8 + 1, r);
        }
    }
    geaendert();
    return genommen;
}

void TFernwartungLogik::Takt()
{
    if (!Aktiv || !Verbindung)
        return;
    if (!m_liefert && Geliefert < Senden.size()) {
        int anzahl = 0;
        const TFormFelder felder = LieferFelder(anzahl);
        // Set before posten because a transport may call fertig at once; set afterwards, the flag
        // would stay on and block further deliveries.
        m_liefert = true;
        m_inLieferung = Geliefert + anzahl;
        posten(QStringLiteral("CanOut.php"), felder, [this](bool ok, const QString &antwort) {
            m_liefert = false;
            if (!ok) {
                fehlschlag();
                return;
            }
            int nummer = 0;
            // Only rows the server reports as taken count as delivered.
            if (zahl(FernAntwortLesen(antwort).value(QStringLiteral("Nummer")), nummer) && nummer >= 0) {
                // Geliefert never goes back here, nor past the posted rows: with Geliefert 2 and
                // m_inLieferung 5, an answer of 4 gives 4, 9 gives 5 and 1 leaves 2. After
                // Loeschen the upper limit is 0, so a late answer marks nothing.
                Geliefert = qBound(Geliefert, nummer, qMin(m_inLieferung, static_cast<int>(Senden.size())));
                for (int i = 0; i < Geliefert; ++i)
                    Senden[i].Marke = 1;
            }
            geaendert();
        });
    }
    if (!m_holt && Verbindung) {
        TFormFelder felder;
        felder << qMakePair(QStringLiteral("Tabellenname"), PcSeite ? QStringLiteral("PCIn") : QStringLiteral("PCOut"));
        felder << qMakePair(QStringLiteral("Nummer"), QString::number(Abgeholt));
        m_holt = true;
        posten(QStringLiteral("CanIn.php"), felder, [this](bool ok, const QString &antwort) {
            m_holt = false;
            if (!ok) {
                fehlschlag();
                return;
            }
            AbholAntwortVerarbeiten(antwort);
        });
    }
}

void TFernwartungLogik::Loeschen()
{
    // Lets Takt work again after a failure, but only if a start has set m_basis; otherwise just
    // the local lists are emptied.
    Verbindung = !m_basis.isEmpty();
    if (Verbindung)
        for (const QString &tabelle : {QStringLiteral("PCIn"), QStringLiteral("PCOut")})
            posten(QStringLiteral("CanClear.php"), {qMakePair(QStringLiteral("Tabellenname"), tabelle)},
                   [this](bool ok, const QString &) {
                       if (!ok)
                           fehlschlag();
                   });
    Senden.clear();
    Empfangen.clear();
    Geliefert = 0;
    Abgeholt = 0;
    m_inLieferung = 0;
    geaendert();
}
