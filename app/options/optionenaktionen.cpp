/*
 * Carries out the option pages' immediate actions and works on program-wide state: the settings
 * globals, the settings file, Datenbank and CanZustand. Failures mostly end in a notice through
 * HinweisZeigen and a false or empty result, so callers seldom need to report again. The table
 * functions share the list from Tabellengruppen, whose positions are the group numbers callers
 * pass in. The clock functions form a chain: ZeitVomServerHolen stores host and port and calls
 * ZeitAbgleichen, which queries on a worker thread and then sets the clock through
 * SystemzeitSetzen on the main thread.
 */
#include "app/options/optionenaktionen.h"
#include "foundation/prozessstart.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "app/ports.h"
#include "app/options/optionenwerte.h"
#include "app/options/optionscommit.h"
#include "data/settings/canraten.h"
#include "comms/mail/smtpversand.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "app/setup/assistentlogik.h"
#include "app/setup/kennwortabfragelogik.h"

#include <QFileInfo>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QThread>
#include <QtEndian>
#include <memory>

namespace {

QString hinweisText(const char *text)
{
    return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text));
}

// Holds the one replaceable command runner. As a function-local static it exists from the first
// call on, and it stays empty until ZeitBefehlSetzen fills it; SystemzeitSetzen then falls back to
// prozessAusfuehren.
TBefehlAusfuehren &zeitBefehl()
{
    static TBefehlAusfuehren b;
    return b;
}

// Blocks the calling thread: up to 5 s for the start, 15 s for the run and 1 s after a kill.
// Returns the exit code, or -1 when the program did not start, ran too long or crashed.
int prozessAusfuehren(const QString &programm, const QStringList &argumente, QString &fehler)
{
    QProcess p;
    ProzessAbschirmen(p);
    p.start(programm, argumente);
    if (!p.waitForStarted(5000)) {
        fehler = QStringLiteral("Der Zeitdienst des Systems ist nicht erreichbar !");
        return -1;
    }
    if (!p.waitForFinished(15000)) {
        // The wait after the kill lets the process end before the local QProcess is destroyed.
        p.kill();
        p.waitForFinished(1000);
        fehler = QStringLiteral("Der Zeitdienst des Systems antwortet nicht !");
        return -1;
    }
    // The error output is handed over even on success, so callers must judge by the return value.
    // An exit code means something only after a normal exit, hence -1 for a crash.
    fehler = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

}  // namespace

// An empty password passes, since there is no character to object to; emptiness has to be judged
// elsewhere.
bool KennwortZeichenZulaessig(const QString &kennwort)
{
    for (const QChar c : kennwort)
        if (!c.isPrint() || c.unicode() == 0x00AD)
            return false;
    return true;
}

// The order decides which notice appears. If NeuesKennwortPruefen accepts "abcd" and the question
// is empty, the user reads about the question first and about the length only on the next try.
// Four characters are too short, five are enough.
QString AdminKennwortPruefen(const QString &passwort, const QString &wiederholen, const QString &frage,
                             const QString &antwort)
{
    if (const QString fehler = NeuesKennwortPruefen(passwort, wiederholen); !fehler.isEmpty())
        return fehler;
    if (frage.isEmpty())
        return QStringLiteral("Gedächtnisfrage ist leer !");
    if (antwort.isEmpty())
        return QStringLiteral("Antwort ist leer !");
    if (!KennwortZeichenZulaessig(passwort))
        return QStringLiteral("Das Passwort ist nicht korrekt !");
    if (passwort.size() < 5)
        return QStringLiteral("Das Passwort ist zu kurz !");
    return QString();
}

// Fits the `serverAendern` parameter of AdminKennwortSpeichern. Errors are not caught here but
// reach the caller as exceptions; Trennen is then skipped and the unique_ptr destroys the service
// object.
void ServerKennwortAendern(const QString &benutzer, const QString &kennwort)
{
    if (!Datenbank)
        throw TDatenbankFehler(QStringLiteral("Keine Verbindung zum Datenbankserver !"));
    std::unique_ptr<TFbDienst> dienst = Datenbank->Serverdienst();
    dienst->Verbinden();
    dienst->KennwortAendern(benutzer, kennwort);
    dienst->Trennen();
}

bool AdminKennwortSpeichern(const QString &passwort, const QString &frage, const QString &antwort,
                            const std::function<void(const QString &, const QString &)> &serverAendern)
{
    // The account in use by the connection object takes precedence over the global setting; if the
    // chosen name is empty, SYSDBA is changed. An empty `serverAendern` skips the server and only
    // saves.
    const QString benutzer = Datenbank ? Datenbank->Einstellungen().Benutzer : DatenbankBenutzer;
    try {
        if (serverAendern)
            serverAendern(benutzer.isEmpty() ? QStringLiteral("SYSDBA") : benutzer, passwort);
    } catch (const std::exception &e) {
        HinweisZeigen(hinweisText("Das Passwort wurde vom Datenbankserver abgelehnt:"), QString::fromUtf8(e.what()));
        return false;
    }
    // Reached only after the server step went through, so a refusal leaves memory and file as they
    // were. The password is kept in three places, AdminPasswort, DatenbankPasswort and the
    // connection's own settings, which must agree for later connections.
    AdminPasswort = passwort;
    DatenbankPasswort = passwort;
    if (Datenbank) {
        TServerEinstellungen e = Datenbank->Einstellungen();
        e.Kennwort = passwort;
        Datenbank->EinstellungenSetzen(e);
    }
    Frage = frage;
    // the answer is only checked: kept as a salted hash, like the logins
    SicherheitAntwort = AntwortSpeicherform(antwort);
    // The calls pass only section and key, not the value, so the globals must be assigned before.
    // Writing stops at the first key that fails.
    return EinstellungSchreiben(QStringLiteral("Sicherheit"), QStringLiteral("AdminPasswort"))
        && EinstellungSchreiben(QStringLiteral("Sicherheit"), QStringLiteral("Frage"))
        && EinstellungSchreiben(QStringLiteral("Sicherheit"), QStringLiteral("Antwort"));
}

// Reads the settings file afresh instead of using the globals. `frage` is filled whether or not
// the answer fits, so a caller can show the question after a wrong answer.
bool SicherheitsantwortPruefen(const QString &antwort, QString &frage)
{
    const IniFile ini(Einstellungsdatei);
    frage = ini.readString(QStringLiteral("Sicherheit"), QStringLiteral("Frage"));
    const QString gespeichert = KennwortEntschleiern(ini.readString(QStringLiteral("Sicherheit"), QStringLiteral("Antwort")));
    return AntwortPasst(antwort, gespeichert);   // a hash, or the answer of an older file
}

// ---- tables ------------------------------------------------------------------------------

const QList<TTabellengruppe> &Tabellengruppen()
{
    // Built once, at the first call. TabellenErstellen and TabellenLoeschen take positions in this
    // list, so inserting or moving an entry changes what a number means: 6 is "Adressen" with
    // ADRESSEN and ADRESSGRUPPE. The first value selects the database as well: 1 stands for
    // DBClub, the others for DBClubdaten.
    static const QList<TTabellengruppe> g = [] {
        auto t = [](int liste, const char *text, std::initializer_list<const char *> tab) {
            TTabellengruppe x{liste, QString::fromUtf8(text), {}};
            for (const char *n : tab)
                x.Tabellen << QString::fromLatin1(n);
            return x;
        };
        return QList<TTabellengruppe>{
            t(1, "Clubdaten", {"CLUB"}),
            t(1, "Anmeldedaten", {"ANMELDEDATEN"}),
            t(1, "International", {"INTERNATIONAL"}),
            t(1, "Bahnbelegung", {"BAHNBELEGUNG"}),
            t(1, "Monitore", {"MONITORADRESSE", "ANZEIGE"}),
            t(1, "Wurfliste", {"WURFLISTE"}),
            t(2, "Adressen", {"ADRESSEN", "ADRESSGRUPPE"}),
            t(2, "Spieler", {"SPIELER"}),
            t(2, "Schiedsrichter", {"SCHIEDSR", "SPIELLEITER"}),
            t(3, "Mannschaftsspiele", {"SPIEL", "TEMPSPIEL"}),
            t(3, "Einzelwettkämpfe", {"WETTKAMPF", "LISTEN", "TEMPWETTK"}),
            t(3, "Mannschaften", {"MANNSCHAFT", "MANNSCHDATEN", "VEREIN", "MANNSCHSPIELER"}),
            t(3, "Training", {"TRAINING", "TRAININGSPROG"}),
            t(3, "Infoblock", {"INFOFELD", "INFOBLOCK"}),
            t(3, "Wurfvorwahl", {"WURFVORW", "BAHNVORW"}),
            t(4, "Werte", {"WERTE", "KONFIG", "SETUP"}),
            t(4, "Konstanten", {"KONSTANTEN", "FILTERSATZ"}),
            t(4, "Favoriten", {"FAVORITEN"}),
            t(4, "Formulare", {"FORMULAR", "IMPORTFELD", "FORMULARFELD", "EXPORTFELD", "DECKBLATT"}),
            t(4, "Banken", {"BANKEN"}),
            t(4, "Mailadressen", {"MAILADRESSE", "MAILLISTE", "MAIL"}),
            t(4, "Faxadressen", {"FAXADRESSE"}),
            t(4, "Werbung", {"WERBUNG", "WERBETEXT"}),
            t(4, "Kalender", {"TERMIN", "SPIELPLAN"}),
        };
    }();
    return g;
}

// The order follows TTabellengruppe::Liste, which counts from 1: Liste 3 belongs to the entry at
// index 2, "Wettkampfdaten:".
QStringList TabellenlistenNamen()
{
    return {QStringLiteral("Clubdaten:"), QStringLiteral("Adressdaten:"), QStringLiteral("Wettkampfdaten:"),
            QStringLiteral("Allgemein:")};
}

// The connection is tested first, because a missing table can't be told from an unreachable one
// without it. Then the existing tables are counted: "Monitore" with ANZEIGE but no MONITORADRESSE
// has 1 of 2 and is Teilweise.
TGruppenStatus GruppenStatus(TDatenbank &db, const TTabellengruppe &g)
{
    TVerbindung &v = g.Liste == 1 ? db.DBClub : db.DBClubdaten;
    if (!v.Verbunden())
        return TGruppenStatus::NichtVerbunden;
    int vorhanden = 0;
    for (const QString &t : g.Tabellen)
        vorhanden += db.TabelleVorhanden(t) ? 1 : 0;
    if (vorhanden == 0)
        return TGruppenStatus::Fehlt;
    return vorhanden == g.Tabellen.size() ? TGruppenStatus::Vollstaendig : TGruppenStatus::Teilweise;
}

QString GruppenStatusText(TGruppenStatus s)
{
    switch (s) {
    case TGruppenStatus::Fehlt: return QStringLiteral("fehlt");
    case TGruppenStatus::Teilweise: return QStringLiteral("unvollständig");
    case TGruppenStatus::Vollstaendig: return QStringLiteral("vorhanden");
    case TGruppenStatus::NichtVerbunden: return QStringLiteral("nicht verbunden");
    }
    return QString();
}

// Numbers outside the list and groups whose database is not connected are passed over silently.
// Only tables that were missing and could be created count, so a group with two of three tables
// present adds at most 1.
int TabellenErstellen(TDatenbank &db, const QList<int> &gruppen)
{
    int erstellt = 0;
    for (int i : gruppen) {
        if (i < 0 || i >= Tabellengruppen().size())
            continue;
        const TTabellengruppe &g = Tabellengruppen()[i];
        if (!(g.Liste == 1 ? db.DBClub : db.DBClubdaten).Verbunden())
            continue;
        for (const QString &t : g.Tabellen)
            if (!db.TabelleVorhanden(t) && db.TabelleAnlegen(t))
                ++erstellt;
    }
    return erstellt;
}

QStringList TabellenLoeschen(TDatenbank &db, const QList<int> &gruppen)
{
    QStringList geloescht;
    for (int i : gruppen) {
        if (i < 0 || i >= Tabellengruppen().size())
            continue;
        const TTabellengruppe &g = Tabellengruppen()[i];
        // Both the connection test and the transaction below go by this kind, so they concern the
        // same database.
        const TDbArt art = g.Liste == 1 ? TDbArt::Global : TDbArt::Club;
        if (!db.Verbindung(art).Verbunden())
            continue;
        for (const QString &t : g.Tabellen) {
            if (!db.TabelleVorhanden(t))
                continue;
            TTransaktion &trans = db.Transaktion(art);
            // The open transaction is dealt with before the drop is offered. Declining either
            // question skips only this table and the loop goes on. The commit covers the whole
            // transaction of that database and stands even if the drop itself is then declined.
            if (trans.Aktiv()) {
                if (FrageJaNein(hinweisText("Nicht alle Datenbankfenster geschlossen !"),
                                hinweisText("Verbindung zur Datenbank schließen ?")) != mrJa)
                    continue;
                trans.Commit();
            }
            if (FrageJaNein(hinweisText("Tabelle") + QLatin1Char(' ') + t + QLatin1Char(' ')
                            + hinweisText("wirklich löschen ?")) != mrJa)
                continue;
            QString fehler;
            // Only a table that was really dropped enters the result; a failure is reported with
            // its table name and the next table follows.
            if (db.TabelleEntfernen(t, &fehler))   // a failing drop is rolled back
                geloescht << t;
            else
                HinweisZeigen(hinweisText("Die Tabelle konnte nicht gelöscht werden:"), t + QStringLiteral(": ") + fehler);
        }
    }
    return geloescht;
}

// False covers both a declined question and a failed emptying; only the latter shows a notice.
bool WurflisteLeerenFragen(TDatenbank &db)
{
    if (FrageJaNein(hinweisText("Alle Daten der Wurfliste löschen ?")) != mrJa)
        return false;
    try {
        db.WurflisteLeeren();
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweisText("Die Wurfliste konnte nicht geleert werden:"), f.Text());
        return false;
    }
    return true;
}

bool DatenbankErstellen(TDatenbank &db, const QString &protokoll, const QString &server, const QString &ordner)
{
    const QString ort = TDatenbank::Datenbankort(protokoll, server, ordner);
    // Without a folder nothing has been changed yet and no notice appears. From here on the
    // globals and connection settings take the new location, and they keep it even if the creation
    // fails.
    if (ordner.isEmpty())
        return false;
    Datenbankpfad = ordner;
    const bool ohneClub = AktClub.Nummer.isEmpty();
    // Without a current club the first one gets number 001, and ohneClub remembers this for the
    // end of the function. With a current club its own number names the new database.
    const QString nr = ohneClub ? QStringLiteral("001") : AktClub.Nummer;
    TServerEinstellungen e = db.Einstellungen();
    e.Protokoll = protokoll;
    e.Server = server;
    e.Datenbankpfad = ordner;
    db.EinstellungenSetzen(e);
    try {
        db.DatenbankenAnlegen(ort, nr);
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweisText("Die Datenbank konnte nicht erstellt werden:"), f.Text());
        return false;
    }
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(nr);
    // Only a database made without a current club needs a first club record; the CLUB table is
    // created before ClubAnlegen runs.
    if (ohneClub) {
        db.TabelleAnlegen(QStringLiteral("CLUB"));
        ClubAnlegen(db);
    }
    HinweisZeigen(hinweisText("Datenbank erstellt !"));
    return true;
}

// ---- PC clock ---------------------------------------------------------------------------

void ZeitBefehlSetzen(TBefehlAusfuehren befehl) { zeitBefehl() = std::move(befehl); }

// With `melden` false a failure shows only in the return value, which suits the unattended update.
bool SystemzeitSetzen(const QDateTime &zeit, bool melden)
{
    const TBefehlAusfuehren befehl = zeitBefehl() ? zeitBefehl() : TBefehlAusfuehren(prozessAusfuehren);
    QString fehler;
    // timedatectl reads the time as local time, hence the conversion: 12:00 UTC becomes "14:00:00"
    // on a machine two hours ahead. Date and time go over as one argument, so the blank needs no
    // quoting.
    const QString text = zeit.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const int rc = befehl(QStringLiteral("timedatectl"), {QStringLiteral("set-time"), text}, fehler);
    if (rc == 0)
        return true;
    if (!melden)
        return false;
    HinweisZeigen(hinweisText("Die Rechnerzeit konnte nicht gesetzt werden:"),
                  fehler.isEmpty() ? hinweisText("Der Zeitdienst des Systems hat es nicht erlaubt !") : fehler);
    return false;
}

// Example: 2208988860 seconds and a round trip of 200 ms give 60 * 1000 + 100 = 60100 ms, that is
// 1970-01-01 00:01:00.100 UTC. Widening to 64 bits before the subtraction lets times before 1970
// come out negative instead of wrapping around.
QDateTime ZeitprotokollNachDatum(quint32 sekunden, qint64 rundlaufMs)
{
    constexpr qint64 versatz1970 = 2208988800LL;   // 1900-01-01 to 1970-01-01
    return QDateTime::fromMSecsSinceEpoch((static_cast<qint64>(sekunden) - versatz1970) * 1000 + rundlaufMs / 2, Qt::UTC)
        .toLocalTime();
}

// Three results must be told apart: nullopt for no complete answer, an invalid QDateTime for a
// zero answer, otherwise the local time. The measured round trip starts before the connection is
// made and so includes it.
std::optional<QDateTime> ZeitserverAbfragen(const QString &host, int port)
{
    QElapsedTimer rundlauf;
    rundlauf.start();
    QTcpSocket s;
    s.connectToHost(host, static_cast<quint16>(port));
    QByteArray daten;
    if (s.waitForConnected(5000)) {
        // TCP may deliver the four bytes in pieces, so reading goes on until they are complete,
        // the server closes or one wait exceeds 5 s. Further bytes are ignored.
        while (daten.size() < 4 && s.waitForReadyRead(5000))
            daten += s.readAll();
    }
    const qint64 ms = rundlauf.elapsed();
    if (daten.size() < 4)
        return std::nullopt;
    // The protocol sends the highest byte first: 83 AA 7E 80 is 2208988800, the start of 1970.
    const quint32 sekunden = qFromBigEndian<quint32>(daten.constData());
    // a zero answer is no time
    return sekunden == 0 ? QDateTime() : ZeitprotokollNachDatum(sekunden, ms);
}

void ZeitAbgleichen(const QString &host, int port, bool melden, std::function<void(bool)> fertig)
{
    // Shared between worker and main thread and kept alive by both lambdas after this function has
    // returned. It needs no lock: the worker writes it, and the main thread reads it only after
    // the thread has finished.
    auto antwort = std::make_shared<std::optional<QDateTime>>();
    QThread *abfrage = QThread::create([host, port, antwort] { *antwort = ZeitserverAbfragen(host, port); });
    // The application object as context makes the lambda run on its thread, where notices may be
    // shown. Connecting before the start ensures that a quick finish is not missed.
    QObject::connect(abfrage, &QThread::finished, QCoreApplication::instance(), [=] {
        abfrage->deleteLater();
        bool gesetzt = false;
        // A zero answer falls through both branches: no clock change, no notice, and `fertig` gets
        // false. Only a missing answer is reported here; a refused clock change is reported by
        // SystemzeitSetzen.
        if (*antwort && (*antwort)->isValid())
            gesetzt = SystemzeitSetzen(**antwort, melden);
        else if (!*antwort && melden)
            HinweisZeigen(hinweisText("Der Timeserver antwortet nicht !"), host);
        if (fertig)
            fertig(gesetzt);
    });
    abfrage->start();
}

// ---- mail --------------------------------------------------------------------------------

QStringList ClubdatenListe(TDatenbank &db, const QString &tabelle, const QString &sql)
{
    QStringList werte;
    if (!db.DBClubdaten.Verbunden() || !db.TabelleVorhanden(tabelle))
        return werte;
    QSqlQuery q(db.DBClubdaten.Db());
    // A failing query looks to the caller like one without rows: the list stays empty.
    if (q.exec(sql))
        while (q.next())
            werte << q.value(0).toString();
    return werte;
}

// Takes everything from `w` rather than from the stored settings, so values can be tried before
// they are saved. EmailAn is not an address itself but is resolved through Mail->AdresseLesen. A
// port that is no number becomes 0.
bool TestnachrichtSenden(const TOptionenWerte &w, const QString &caDatei, QString &fehler)
{
    TSmtpNachricht n;
    n.Host = w.EmailHost;
    n.Port = w.EmailPort.trimmed().toInt();
    n.Ssl = w.EmailSSL;
    n.Authent = w.EmailAuthent;
    n.Benutzer = w.EmailKontoname;
    n.Kennwort = w.EmailKennung;
    n.Absender = w.EmailAbsender;
    n.AbsenderName = w.EmailVon;
    n.Antwort = w.EmailAbsender;
    n.Empfaenger = Mail->AdresseLesen(w.EmailAn);
    n.Betreff = QStringLiteral("Test");
    n.HtmlText = QStringLiteral("Test");
    n.CaDatei = caDatei;
    return SmtpSenden(n, fehler);
}

void TabellenVerbinden(TDatenbank &db)
{
    for (TVerbindung *v : {&db.DBClub, &db.DBClubdaten})
        if (!v->Verbunden()) {
            // Each connection has its own try, so a refusal by the first does not keep the second
            // from being tried.
            try {
                v->Verbinden(db.Einstellungen().Benutzer, db.Einstellungen().Kennwort);
            } catch (const std::exception &) {
                // not connected: its lists stay without state
            }
        }
}

void KonsoleStarten(const QString &programm)
{
    // The whole trimmed text is taken as the program's path, so arguments in it would not be split
    // off. The working directory is the program's folder: /opt/tool/konsole starts in /opt/tool.
    // An empty setting does nothing, without a notice.
    const QString p = programm.trimmed();
    if (!p.isEmpty() && !ProgrammLosgeloestStarten(p, {}, QFileInfo(p).absolutePath()))
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Programm konnte nicht gestartet werden:")), p);
}

QStringList SpaltenResetSchluessel(const QString &auswahl)
{
    struct R {
        const char *text, *prefix;
        int bis;
    };
    // `bis` is the last number, inclusive: "Spielplan" gives the six keys SpielplanSp0 to
    // SpielplanSp5. The choice must equal the text exactly; otherwise the list is empty.
    static const R tabelle[] = {{"Startertafel", "StarterSp", 13}, {"Ergebnistafel", "ErgebnisSp", 13},
                                {"Mannschaftsergebnis", "MannschaftsergSp", 7}, {"Termine", "TerminSp", 8},
                                {"Spielplan", "SpielplanSp", 5}};
    for (const R &r : tabelle)
        if (auswahl == QLatin1String(r.text)) {
            QStringList l;
            for (int i = 0; i <= r.bis; ++i)
                l << QString::fromLatin1(r.prefix) + QString::number(i);
            return l;
        }
    return {};
}

void SpaltenZuruecksetzen(const QString &auswahl)
{
    const QStringList schluessel = SpaltenResetSchluessel(auswahl);
    // An unknown choice leaves the settings file untouched.
    if (schluessel.isEmpty())
        return;
    IniFile ini(Einstellungsdatei);
    for (const QString &k : schluessel)
        ini.deleteKey(QStringLiteral("Anpassen"), k);
    QString fehler;
    if (!ini.save(&fehler))
        HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht gespeichert werden:"), fehler);
}

bool CanKarteSuchen(int karte, int takt, quint8 &btr0, quint8 &btr1, IOptionenDienste &d)
{
    // The pair is filled in only while both values are 0, so a single non-zero register keeps the
    // caller's timing. As references, the derived values also reach the caller.
    if (btr0 == 0 && btr1 == 0)
        CanRateTiming(takt, btr0, btr1);
    CanZustand.AdapterInBetrieb = karte;
    if (karte == 0) {
        d.CanAktivSetzen(false);
        return false;
    }
    // the adapter start reads the kind and the timing in use
    const int vorher = CanZustand.CanBusKarte;
    CanZustand.CanBusKarte = karte;
    CanZustand.BTR0 = btr0;
    CanZustand.BTR1 = btr1;
    const bool ok = d.CanAdapterStarten();
    // Only the configured kind is put back, whether or not the start succeeded. With kind 2
    // configured and 5 searched, CanBusKarte is 5 during the start and 2 afterwards, while the
    // timing pair stays as set for the search.
    CanZustand.CanBusKarte = vorher;
    return ok;
}

bool ZeitVomServerHolen(const QString &host, const QString &port, std::function<void(bool)> fertig)
{
    bool ok = false;
    // Blanks around the number are accepted, so " 37 " gives 37; empty text or letters stop here
    // before any setting is changed.
    const int nummer = port.trimmed().toInt(&ok);
    if (!ok) {
        HinweisZeigen(QStringLiteral("Der Port des Timeservers muss eine Zahl von 0 bis 65535 sein !"));
        return false;
    }
    TimeHost = host;
    TimePort = nummer;
    // Returns at once, so the true below means that the query was started; whether the clock was
    // set is learned through `fertig`.
    ZeitAbgleichen(TimeHost, TimePort, true, std::move(fertig));
    // Days since 1899-12-30 with the time of day as fraction: 1900-01-01 12:00 is 2.5. It is taken
    // at the start of the query, not on its answer.
    ZeitUpdateValue = static_cast<double>(QDateTime(QDate(1899, 12, 30), QTime(0, 0)).msecsTo(QDateTime::currentDateTime())) / 86400000.0;
    return true;
}
