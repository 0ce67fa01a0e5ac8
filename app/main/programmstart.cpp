/*
 * Creates the long-lived start objects in a fixed order and keeps the program to a single
 * instance. Creators are registered by class name in a shared map, and StartobjekteErzeugen walks
 * the order table, calling those it finds and reporting progress. The walk can be split into two
 * sections around the main window's first paint. TEinzelinstanz uses a local socket: a second
 * start asks the first to come forward and waits for its answer, while the first listens under the
 * same name.
 */
#include "app/main/programmstart.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>

const std::vector<TStartZeile> &Startfolge()
{
    // The row order is the creation order, whatever the order of registration. The number is the
    // progress in percent reported after the row, 0 for none; the values rise from 10 to 100.
    // TInfo stands before the first of them, so the start-up window exists when progress is first
    // reported.
    static const std::vector<TStartZeile> z{
        {"TDatenbank", 0}, {"TMain", 0}, {"TTimerModul", 0}, {"TInternational", 0}, {"TInfo", 0},
        {"TLogin", 10}, {"THinweisUpdate", 0}, {"TSpielerfolge", 0}, {"TStartfolge", 0},
        {"THinweisKennwort", 0}, {"TMonitoradresse", 0}, {"TWettkListe", 0}, {"TVereine", 15},
        {"TLigaw", 0}, {"TErinnerung", 0}, {"TProgende", 0}, {"TDatenbankinfo", 0}, {"TBackup", 0},
        {"TEingabefenster", 20}, {"TInfotext", 0}, {"TPopup", 0}, {"TEmailAdressen", 0},
        {"TFilterDialog", 0}, {"TFarbe", 25}, {"TInfoblock", 0}, {"TRichtext", 0}, {"TWerte", 0},
        {"TKalender", 30}, {"TTapi", 0}, {"TBluetooth", 0}, {"TWeboptionen", 0}, {"TFtpServer", 0},
        {"TEmailSenden", 0}, {"TImportfeld", 0}, {"TFormularfeld", 35}, {"THinweisKarte", 0},
        {"THinweisWerbung", 0}, {"THinweis", 0}, {"THinweisJa", 0}, {"THinweisOk", 40},
        {"THinweisFortschritt", 0}, {"THinweisMulti", 0}, {"THinweisLaden", 0}, {"THinweisStart", 0},
        {"TKennwortabfrage", 0}, {"THinweisSpeichern", 45}, {"TAnzeigefeld", 0}, {"TWurfvorwahl", 0},
        {"TWettkoptionen", 0}, {"TSpielerdaten", 0}, {"TEinzelergebnis", 50}, {"TPruefen", 0},
        {"TKorrektur", 0}, {"TSchiedsrichter", 0}, {"TSpielleiter", 55}, {"TVariablenauswahl", 0},
        {"TBahnVorwahl", 60}, {"TService", 0}, {"TProtokoll", 0}, {"TWordtext", 0}, {"TSeriendruck", 65},
        {"TMannschaften", 0}, {"TMannschaftsdaten", 0}, {"TSpielerSpeichern", 70}, {"TDatenImport", 0},
        {"TDatenExport", 0}, {"TWettkExport", 75}, {"TAssistent", 0}, {"THilfe", 0}, {"TWebinfo", 0},
        {"THistorie", 80}, {"TDruckformular", 0}, {"TAuswahlFormular", 0}, {"TLLDrucken", 0},
        {"TDruckfunctions", 85}, {"TMonitorservice", 0}, {"THinweisMonitor", 0}, {"TTrainingSpieler", 0},
        {"TTrainingAuswahl", 0}, {"TTrainingIndividual", 90}, {"TSteuerungBrandel", 0},
        {"TSteuerungMorvak", 0}, {"TTcpModul", 0}, {"TAdressgruppe", 95}, {"TFaxAdresse", 0},
        {"TEmailListe", 0}, {"TFernwartung", 0}, {"TBahnSchalten", 100},
    };
    return z;
}

std::vector<int> StartFortschritte()
{
    std::vector<int> v;
    for (const TStartZeile &z : Startfolge())
        if (z.Fortschritt > 0)
            v.push_back(z.Fortschritt);
    return v;
}

namespace {
QMap<QString, std::function<void()>> &register_()
{
    static QMap<QString, std::function<void()>> r;
    return r;
}
} // namespace

void StartobjektRegistrieren(const QString &klasse, std::function<void()> erzeugen)
{
    // Registering a name again replaces its earlier creator.
    register_()[klasse] = std::move(erzeugen);
}

void StartobjekteLeeren()
{
    // Forgets the creators; objects already created are untouched.
    register_().clear();
}

QStringList StartobjekteErzeugen(const std::function<void(int)> &fortschritt, TStartabschnitt abschnitt)
{
    QStringList erzeugt;
    bool vorDemBild = true;
    for (const TStartZeile &z : Startfolge()) {
        // The second comparison is true when the requested section matches the row's side of the
        // boundary. After the boundary vorDemBild is false, so NachDemErstenBild gives false ==
        // false and the row is taken.
        const bool dran = abschnitt == TStartabschnitt::Alle ||
                          (abschnitt == TStartabschnitt::VorDemErstenBild) == vorDemBild;
        // Switched after dran is computed, so the boundary row itself still belongs to the first
        // section.
        if (qstrcmp(z.Klasse, LetztesStartobjektVorDemBild) == 0)
            vorDemBild = false;
        if (!dran)
            continue;
        const QString klasse = QString::fromLatin1(z.Klasse);
        const auto it = register_().constFind(klasse);
        // A row without a creator, or with an empty one, is passed over and missing from the
        // result, but its progress below is still reported.
        if (it != register_().constEnd() && *it) {
            (*it)();
            erzeugt << klasse;
        }
        if (z.Fortschritt > 0 && fortschritt)
            fortschritt(z.Fortschritt);
    }
    return erzeugt;
}

// --- single instance

TEinzelinstanz::TEinzelinstanz(const QString &name, QObject *parent) : QObject(parent), m_name(name) {}

TEinzelinstanz::~TEinzelinstanz()
{
    Freigeben();
}

bool TEinzelinstanz::AndereInstanzLaeuft()
{
    QLocalSocket s;
    s.connectToServer(m_name);
    // The waits add up to at most about two seconds: 500 ms to connect, 500 ms to write and 1000
    // ms for the answer. No listener and a silent one both count as no running instance.
    if (!s.waitForConnected(500))
        return false;
    s.write("NachVorne\n");
    s.flush();
    s.waitForBytesWritten(500);
    // The running instance confirms; an answer means it is alive and took the request.
    const bool antwort = s.waitForReadyRead(1000) && s.readAll().startsWith("Ok");
    s.disconnectFromServer();
    return antwort;
}

bool TEinzelinstanz::Uebernehmen()
{
    // Drops a server from an earlier call, so the name is not held by this object itself.
    Freigeben();
    m_server = new QLocalServer(this);
    // Limits the socket to the same user and must be set before listen to take effect.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        // A leftover of an instance that did not end normally: nobody answers under the name.
        QLocalServer::removeServer(m_name);
        // A second failure leaves m_server null, so Freigeben has nothing to do.
        if (!m_server->listen(m_name)) {
            delete m_server;
            m_server = nullptr;
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        // One signal may stand for several waiting connections, so the queue is emptied until it
        // returns null.
        while (QLocalSocket *c = m_server->nextPendingConnection()) {
            connect(c, &QLocalSocket::disconnected, c, &QObject::deleteLater);
            connect(c, &QLocalSocket::readyRead, this, [this, c] {
                const QByteArray daten = c->readAll();
                if (daten.startsWith("NachVorne")) {
                    c->write("Ok\n");
                    // The answer goes out before the signal, because the caller waits just one
                    // second and the connected slots may take longer.
                    c->flush();
                    emit NachVorneGewuenscht();
                }
            });
        }
    });
    return true;
}

void TEinzelinstanz::Freigeben()
{
    // The null check and reset allow repeated calls, such as an explicit release followed by the
    // destructor.
    if (m_server) {
        m_server->close();
        delete m_server;
        m_server = nullptr;
    }
}
