/*
 * Takes commands into a queue and works it off one entry at a time on timer ticks. A tick hands
 * the head entry to NachrichtSenden; zielBehandeln then drops it, reloads its target or sends, and
 * verbindungsErgebnis writes the line once the connection stands. SendenErfolgreich or
 * SendenFehlgeschlagen removes the entry and arms the timer again. m_besetzt holds the number of
 * the target being served and is shared with the options and log senders, so their lines and the
 * queue's do not overlap. EinstellungenLaden has to follow construction: it fills the targets and
 * starts keep-alive and file watching.
 */
#include "relay/varlinkkern.h"
#include "platform/net/befehlszeit.h"
#include "platform/link/varlinkserver.h"

#include "platform/link/varlinkrahmen.h"

#include "foundation/cp1252.h"
#include "foundation/zeitspur.h"

#include <QFileInfo>

namespace {

// Compared with the whole text of a queue entry; both words are acted on by the relay itself and
// not forwarded to the target.
const QByteArray kInit = QByteArrayLiteral("Init");
const QByteArray kEnde = QByteArrayLiteral("Ende");

// " 25 " gives 25; an empty field or "1,5" gives the fallback. Negative numbers count as valid, so
// callers have to limit the range themselves.
int zahlOder(const QString &text, int vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vorgabe;
}

} // namespace

TVarlinkKern::TVarlinkKern(const QString &einstellungsordner, const QString &eigeneAdresse, QObject *parent)
    : QObject(parent), m_eigeneAdresse(eigeneAdresse)
{
    m_e.Ordner = einstellungsordner;
    m_e.Pfad = QFileInfo(einstellungsordner + QStringLiteral("/Varlink.inf")).filePath();
    for (int p = 0; p < ZielAnzahl; ++p) {
        auto *v = new TBefehlsverbindung(this);
        m_verbindungen[p] = v;
        // The signal carries no target, so each connection's lambda keeps its own position by
        // value.
        connect(v, &TBefehlsverbindung::verbindungErgebnis, this, [this, p](bool ok) { verbindungsErgebnis(p, ok); });
        connect(v, &TBefehlsverbindung::getrennt, this, &TVarlinkKern::TcpClientDisconnected);
    }
    m_timerSenden.setInterval(m_e.Sendetimer);
    connect(&m_timerSenden, &QTimer::timeout, this, &TVarlinkKern::TimerSendenGo);
    m_timerSenden.setTimerType(Qt::PreciseTimer);   // a longer send interval is kept to the ms as well
    m_timerBildschirm.setInterval(BefehlsverbindungKeepAliveMs);
    connect(&m_timerBildschirm, &QTimer::timeout, this, &TVarlinkKern::TimerBildschirmGo);
    m_timerEnde.setInterval(5000);
    m_timerEnde.setSingleShot(true);
    connect(&m_timerEnde, &QTimer::timeout, this, &TVarlinkKern::TimerEndeGo);
    // Each further change report restarts these 100 ms, so a burst of reports leads to one reading
    // after the last of them.
    m_dateiGeaendert.setInterval(100);
    m_dateiGeaendert.setSingleShot(true);
    connect(&m_dateiGeaendert, &QTimer::timeout, this, &TVarlinkKern::VarlinkInfGeaendert);
    // the file is replaced as a whole: the folder reports it, the file's own watch then ends
    connect(&m_beobachter, &QFileSystemWatcher::directoryChanged, this, [this] { m_dateiGeaendert.start(); });
    connect(&m_beobachter, &QFileSystemWatcher::fileChanged, this, [this] { m_dateiGeaendert.start(); });

    // No senden() is needed here: while the marker is set, a tick that finds a waiting entry
    // re-arms itself in NachrichtSenden.
    connect(&m_optionenSender, &TZeilenSender::fertig, this, [this](bool, const QString &fehler) {
        m_besetzt = 0;
        if (!fehler.isEmpty())
            emit schreibfehler(fehler);
    });
    connect(&m_protokollSender, &TZeilenSender::fertig, this, [this](bool, const QString &fehler) {
        m_besetzt = 0;
        if (!fehler.isEmpty())
            emit schreibfehler(fehler);
    });
}

TVarlinkKern::~TVarlinkKern()
{
    // The connections are children, deleted in ~QObject when this class's members are already
    // gone. Closing them here lets a disconnect report still find the timer and the queue.
    VerbindungenSchliessen();
}

void TVarlinkKern::EinstellungenLaden()
{
    ::EinstellungenLaden(m_e);
    // A second copy of the targets, kept as the file had them. VarlinkInfGeaendert compares
    // against it, because the working entries in m_e.Ziele also change through resolved addresses
    // and the options window.
    for (int p = 0; p < ZielAnzahl; ++p)
        ZielLesen(m_e.Pfad, p, m_dateiStand[p]);
    m_timerSenden.setInterval(qMax(0, m_e.Sendetimer));
    m_timerBildschirm.start();
    if (!m_beobachter.directories().isEmpty())
        m_beobachter.removePaths(m_beobachter.directories());
    if (QFileInfo(m_e.Ordner).isDir())
        m_beobachter.addPath(m_e.Ordner);
    // Without a file only the folder is watched; its report on the file's creation leads to
    // VarlinkInfGeaendert, which adds the file then.
    if (QFileInfo(m_e.Pfad).isFile())
        m_beobachter.addPath(m_e.Pfad);
}

void TVarlinkKern::VarlinkInfGeaendert()
{
    if (QFileInfo(m_e.Pfad).isFile() && !m_beobachter.files().contains(m_e.Pfad))
        m_beobachter.addPath(m_e.Pfad);
    for (int p = 0; p < ZielAnzahl; ++p) {
        TZielverbindung neu;
        ZielLesen(m_e.Pfad, p, neu);
        TZielverbindung &alt = m_dateiStand[p];
        // A rewrite that leaves these three fields alike does not disturb the target, its status
        // or its error count.
        if (neu.Verzeichnis == alt.Verzeichnis && neu.Adresse == alt.Adresse && neu.Port == alt.Port)
            continue;
        alt = neu;
        // Only marks the target; zielBehandeln does the reload at its next entry, so a send under
        // way keeps its address.
        m_e.Ziele[p].Status = 1;
        m_e.Ziele[p].Fehler = 0;
    }
}

void TVarlinkKern::senden()
{
    // start() on a running timer begins the interval anew, so a further command moves the pending
    // tick back. After ende() nothing arms the timer again.
    if (!m_beendet)
        m_timerSenden.start();
}

void TVarlinkKern::ende()
{
    if (m_beendet)
        return;
    // Set before the signal, so that a slot calling back into ende() or senden() has no effect.
    m_beendet = true;
    m_timerSenden.stop();
    m_timerEnde.stop();
    m_timerBildschirm.stop();
    emit beenden();
}

void TVarlinkKern::AuftragEinreihen(quint32 zielnummer, const QByteArray &daten, quint32 laenge)
{
    Zeitspur("varlink_ein", static_cast<long>(zielnummer));
    // 17 to 20 and numbers above 24 belong to no target. 0 passes without a monitor or display
    // being set; "Ende" still works with it, since NachrichtSenden checks that word before the
    // target.
    const bool ungueltig = (zielnummer >= 17 && zielnummer <= 20) || zielnummer > 24;
    if (!ungueltig) {
        TSendeEintrag e;
        // The text ends at the announced length, the data's end, the first NUL or 1023 bytes,
        // whichever comes first. "Init", a NUL and "xyz" with length 8 becomes "Init"; with the
        // rest left on, the comparison with the control word would fail.
        QByteArray text = daten.left(qMin<qsizetype>(daten.size(), laenge));
        const qsizetype null = text.indexOf('\0');
        if (null >= 0)
            text.truncate(null);
        text.truncate(qMin<qsizetype>(text.size(), 1023));
        e.Text = text;
        if (zielnummer >= 1 && zielnummer <= 16)
            e.Monitor = static_cast<int>(zielnummer);
        else if (zielnummer >= 21)
            e.Anzeige = static_cast<int>(zielnummer) - 20;
        if (!m_schlange.auftragEinreihen(e)) {
            // once for each time the queue runs full, in the log and to the sender
            if (!m_vollGemeldet)
                m_protokoll.ZeileEintragen(static_cast<int>(zielnummer),
                                           QStringLiteral("Sendewarteschlange voll, Befehle werden verworfen: ")
                                               + cp1252::decode(e.Text),
                                           static_cast<int>(laenge));
            m_vollGemeldet = true;
            // Emitted for each refused command, whereas the log row appears once until a command
            // fits again.
            emit warteschlangeVoll();
        } else if (m_vollGemeldet = false, m_protokoll.zeichnetAuf()) {
            // The comma expression in the condition above clears the full-queue flag on each
            // accepted command, whether or not the log is recording.
            const bool mitZeile = (e.Monitor > 0 && m_protokoll.monitorFilter(e.Monitor))
                                  || (e.Anzeige > 0 && m_protokoll.anzeigeFilter(e.Anzeige));
            if (mitZeile)
                m_protokoll.ZeileEintragen(static_cast<int>(zielnummer), cp1252::decode(e.Text),
                                           static_cast<int>(laenge));
        }
    }
    senden();
}

QString TVarlinkKern::AbgewiesenText(quint32 laenge)
{
    return QStringLiteral("Verbindung zum Hauptprogramm getrennt: ein Befehl mit %1 Byte ist länger als "
                          "die höchstens %2 Byte eines Befehls")
        .arg(laenge)
        .arg(Varlink::MaxRahmenlaenge);
}

void TVarlinkKern::VerbindungAbgewiesen(quint32 laenge)
{
    const QString text = AbgewiesenText(laenge);
    qWarning("Varlink: %s", qPrintable(text));
    m_protokoll.MarkierungEintragen(text);
}

void TVarlinkKern::TimerSendenGo()
{
    // Makes the repeating timer work as a single shot: the next tick comes only when some path
    // calls senden() again.
    m_timerSenden.stop();
    if (m_beendet)
        return;
    if (m_schlange.leer()) {
        if (m_beenden)
            ende();
        return;
    }
    const TSendeEintrag &e = m_schlange.vorne();
    NachrichtSenden(e.Monitor, e.Anzeige, e.Text);
}

// The entry's text may live in the queue's head, so callers must not read a reference to it after
// this call.
void TVarlinkKern::vorruecken()
{
    m_schlange.entfernen();
    if (!m_schlange.leer())
        senden();
}

void TVarlinkKern::eigenenEinreihen(int position, const QByteArray &text)
{
    TSendeEintrag e;
    e.Text = text;
    // Position 2 becomes monitor 3, position 17 becomes display 2; NachrichtSenden turns them back
    // into the same positions.
    if (position < MonitorAnzahl)
        e.Monitor = position + 1;
    else
        e.Anzeige = position - MonitorAnzahl + 1;
    m_schlange.eigenenEinreihen(e);
}

void TVarlinkKern::NachrichtSenden(int monitor, int anzeige, const QByteArray &text)
{
    if (m_schlange.leer()) {
        if (m_beenden)
            ende();
        return;
    }
    // The entry stays at the head and is tried again at the next tick.
    if (m_besetzt != 0) {
        senden();
        return;
    }
    // Ends at once, whatever target the entry names; entries queued behind it are not sent.
    if (text == kEnde) {
        ende();
        return;
    }
    if (monitor > 0 && monitor <= MonitorAnzahl)
        zielBehandeln(monitor - 1, true, text);
    else if (monitor == 0 && anzeige > 0 && anzeige <= AnzeigeAnzahl)
        zielBehandeln(MonitorAnzahl + anzeige - 1, false, text);
    else
        vorruecken();
}

void TVarlinkKern::zielBehandeln(int position, bool monitor, const QByteArray &text)
{
    TZielverbindung &v = m_e.Ziele[position];
    if (text == kInit) {
        // "Init" makes a monitor reload its entry in any case, but a display only if it was off;
        // an active display keeps its address and connection.
        if (monitor || v.Status == 0)
            v.Status = 1;
        v.Fehler = 0;
        vorruecken();
        if (monitor) {
            // Queued rather than written directly, so they pass through zielBehandeln, where
            // status 1 triggers the reload before the first of them goes out.
            eigenenEinreihen(position, "19|Adresse|" + cp1252::encode(m_eigeneAdresse));
            eigenenEinreihen(position, "19|Port|" + QByteArray::number(m_e.Port));
        }
        senden();
        return;
    }
    if (v.Status == 0) {
        vorruecken();
        return;
    }
    // The marker is set before the failure is reported because SendenFehlgeschlagen finds the
    // target to charge through it.
    if (v.Status == 1 && !zielNeuLaden(position)) {
        m_besetzt = ZielnummerVon(position);
        SendenFehlgeschlagen();
        return;
    }
    // With no usable address the target goes off, and its later entries are dropped until its
    // status is raised again, for example by "Init" or a changed Varlink.inf.
    if (v.Adresse.trimmed().isEmpty() || v.Adresse == Automatisch()) {
        v.Status = 0;
        vorruecken();
        return;
    }
    zielSenden(position, text);
}

bool TVarlinkKern::zielNeuLaden(int position)
{
    TZielverbindung &v = m_e.Ziele[position];
    ZielLesen(m_e.Pfad, position, v);
    // Keeps the comparison copy in step, so a later change report does not take the same values
    // for new ones.
    ZielLesen(m_e.Pfad, position, m_dateiStand[position]);
    // Set even if the address lookup below fails, so the lookup is not repeated at the next entry.
    v.Status = 2;
    bool ok = true;
    if (v.Adresse == Automatisch()) {
        QString adresse;
        switch (StartinfAdresseLesen(v.Verzeichnis, QString(), adresse)) {
        case StartinfErgebnis::Gelesen: v.Adresse = adresse; break;
        case StartinfErgebnis::Fehler: ok = false; break;
        case StartinfErgebnis::KeineDatei: break;
        }
    }
    // An open connection may still lead to the old address, and zielSenden would reuse it without
    // looking at the new one.
    m_verbindungen[position]->trennen();
    return ok;
}

void TVarlinkKern::zielSenden(int position, const QByteArray &text)
{
    const quint32 z = ZielnummerVon(position);
    m_besetzt = z;
    TBefehlsverbindung *c = m_verbindungen[position];
    if (c->verbunden()) {
        verbindungsErgebnis(position, true);
        return;
    }
    const TZielverbindung &v = m_e.Ziele[position];
    // Both are stored before verbinden(), so the result finds them however soon it arrives.
    m_sendePosition = position;
    m_sendeText = text;
    c->verbinden(v.Adresse, v.Port, m_e.Timeout);
}

void TVarlinkKern::verbindungsErgebnis(int position, bool ok)
{
    // True after a connect started by zielSenden; false when the connection was already open, in
    // which case the text comes from the queue's head.
    const bool wartend = m_sendePosition == position;
    m_sendePosition = -1;
    if (m_besetzt != ZielnummerVon(position) || m_schlange.leer())
        return;   // a connect that nobody waits for any more
    if (!ok) {
        SendenFehlgeschlagen();
        return;
    }
    const QByteArray text = wartend ? m_sendeText : m_schlange.vorne().Text;
    m_sendeText.clear();
    const bool monitor = position < MonitorAnzahl;
    const bool filter = monitor ? m_protokoll.monitorFilter(position + 1)
                                : m_protokoll.anzeigeFilter(position - MonitorAnzahl + 1);
    // An empty text tells SendenErfolgreich to write no log row for this target.
    m_letzterText = filter ? text : QByteArray();
    if (m_verbindungen[position]->zeileSchreiben(text))
        SendenErfolgreich();
    else
        SendenFehlgeschlagen();
}

void TVarlinkKern::SendenErfolgreich()
{
    if (m_protokoll.zeichnetAuf() && !m_letzterText.isEmpty()) {
        const QString text = cp1252::decode(m_letzterText);
        m_protokoll.ZeileEintragen(0, text, text.size());
    }
    // Once the end is confirmed, the first finished send ends the relay, even with entries left.
    // Entries dropped without a send do not count.
    if (m_beenden) {
        m_besetzt = 0;
        ende();
        return;
    }
    vorruecken();
    senden();
    m_besetzt = 0;
}

void TVarlinkKern::SendenFehlgeschlagen()
{
    // Read before the marker is cleared: 22 gives position 17.
    const int position = ZielPosition(m_besetzt);
    if (m_beenden) {
        m_besetzt = 0;
        ende();
        return;
    }
    // A failed entry is dropped, not repeated.
    vorruecken();
    if (position >= 0) {
        m_verbindungen[position]->trennen();
        TZielverbindung &v = m_e.Ziele[position];
        v.Fehler += 1;
        // The third failure switches the target off. SendenErfolgreich does not lower the count,
        // so the three need not follow one another.
        if (v.Fehler >= 3)
            v.Status = 0;
    }
    m_besetzt = 0;
    senden();
}

void TVarlinkKern::TcpClientDisconnected()
{
    // The busy marker belongs to whoever started a send; it clears it at its end.
    senden();
}

void TVarlinkKern::TimerBildschirmGo()
{
    for (int p = 0; p < ZielAnzahl; ++p) {
        // A target that is off or waiting for its reload gets no keep-alive line, so this timer
        // neither wakes it nor causes the reload.
        if (m_e.Ziele[p].Status == 2)
            eigenenEinreihen(p, QByteArrayLiteral("21|Ground"));
    }
    senden();
}

void TVarlinkKern::TimerEndeGo()
{
    m_timerEnde.stop();
    ende();
}

void TVarlinkKern::BeendenBestaetigt()
{
    m_beenden = true;
    // Lets an empty queue end at the next tick. The 5 s timer covers the rest, such as a connect
    // without a result or a last entry dropped without a send, after which no tick is armed.
    senden();
    m_timerEnde.start();
}

void TVarlinkKern::VerbindungenSchliessen()
{
    for (TBefehlsverbindung *c : m_verbindungen) {
        if (c)
            c->trennen();
    }
    if (m_sendePosition >= 0 && m_besetzt == ZielnummerVon(m_sendePosition)) {
        // A connect under way was cut off: its entry waits for the next tick.
        m_sendePosition = -1;
        m_sendeText.clear();
        // Left set, the marker would make each tick put the entry off again.
        m_besetzt = 0;
        senden();
    }
}

bool TVarlinkKern::OptionenUebernehmen(bool minimieren, const QString &sendetimer, const QString &timeout,
                                       int position, const QString &verzeichnis, const QString &adresse,
                                       const QString &port)
{
    m_e.Minimieren = minimieren;
    m_e.Sendetimer = zahlOder(sendetimer, 1);
    // "-5" is a valid number and stays in m_e, but the timer then runs with 0.
    m_timerSenden.setInterval(qMax(0, m_e.Sendetimer));
    m_e.Timeout = zahlOder(timeout, 1000);
    // The time-out reaches a target connection only through verbinden(), so closing them all makes
    // the next send use the new value.
    VerbindungenSchliessen();
    if (position >= 0 && position < ZielAnzahl) {
        TZielverbindung &v = m_e.Ziele[position];
        v.Verzeichnis = verzeichnis;
        v.Adresse = adresse;
        v.Port = PortAusText(port);
        // Status 1 would let zielNeuLaden overwrite these fields from the file.
        v.Status = 2;
    }
    return OptionenSchreiben(m_e);
}

bool TVarlinkKern::ZielSpeichern(int position, const QString &verzeichnis, const QString &adresse,
                                 const QString &port)
{
    if (position < 0 || position >= ZielAnzahl)
        return false;
    TZielverbindung &v = m_e.Ziele[position];
    v.Verzeichnis = verzeichnis;
    v.Adresse = adresse;
    v.Port = PortAusText(port);
    v.Status = 2;
    // the relay's own write is no change from outside
    m_dateiStand[position].Verzeichnis = v.Verzeichnis;
    m_dateiStand[position].Adresse = v.Adresse;
    m_dateiStand[position].Port = v.Port;
    // The comparison copy is already up to date when the watcher reports this write; otherwise the
    // target would be marked for a reload.
    return ZielSchreiben(m_e.Pfad, position, v);
}

bool TVarlinkKern::OptionenZeileSenden(int position, const QString &verzeichnis, const QString &adresseFeld,
                                       const QString &port, const QByteArray &zeile, bool test,
                                       QString *adresseNeu)
{
    if (m_besetzt != 0 || adresseFeld.isEmpty() || position < 0 || position >= ZielAnzahl
        || m_optionenSender.beschaeftigt())
        return false;
    QString adresse = adresseFeld;
    if (adresse == Automatisch()) {
        QString gelesen;
        if (StartinfAdresseLesen(verzeichnis, Automatisch(), gelesen) == StartinfErgebnis::Gelesen) {
            adresse = gelesen;
            if (test)
                StartinfPortSchreiben(verzeichnis, PortAusText(port));
        }
    }
    // Also set when the address stays "Automatisch" and the call then returns false, but not after
    // the refusals at the top.
    if (adresseNeu)
        *adresseNeu = adresse;
    if (adresse == Automatisch())
        return false;
    // The marker covers the whole send, the connect included.
    m_besetzt = ZielnummerVon(position);
    const QByteArray kopie = zeile;
    // On the heap because the second lambda has to disconnect itself and runs after this function
    // may have returned. It frees both handles, so each call leaves no handlers behind for the
    // next line.
    auto *verbunden = new QMetaObject::Connection;
    auto *fertig = new QMetaObject::Connection;
    *verbunden = connect(&m_optionenSender, &TZeilenSender::verbunden, this, [this, position] {
        // A target that accepts the connection becomes active again, even if failures had switched
        // it off.
        m_e.Ziele[position].Status = 2;
    });
    *fertig = connect(&m_optionenSender, &TZeilenSender::fertig, this, [this, kopie, verbunden, fertig](bool, const QString &) {
        disconnect(*verbunden);
        disconnect(*fertig);
        delete verbunden;
        delete fertig;
        // Logged whatever the result; the constructor's handler, connected earlier, has by then
        // cleared the marker and reported an error.
        if (m_protokoll.zeichnetAuf()) {
            const QString text = cp1252::decode(kopie);
            m_protokoll.ZeileEintragen(0, text, text.size());
        }
    });
    m_optionenSender.senden(adresse, PortAusText(port), m_e.Timeout, zeile);
    return true;
}

bool TVarlinkKern::ProtokollzeileSenden(int monitor, int anzeige, const QByteArray &text)
{
    if (m_besetzt != 0 || m_protokollSender.beschaeftigt())
        return false;
    int position = -1;
    if (monitor >= 1 && monitor <= MonitorAnzahl)
        position = monitor - 1;
    else if (anzeige >= 1 && anzeige <= AnzeigeAnzahl)
        position = MonitorAnzahl + anzeige - 1;
    if (position < 0)
        return false;
    const TZielverbindung &v = m_e.Ziele[position];
    m_besetzt = ZielnummerVon(position);
    // Uses 6000 in place of the configured time-out and does not look at the target's status, so a
    // row can also be repeated to a target that is off.
    m_protokollSender.senden(v.Adresse, v.Port, 6000, text);
    return true;
}

void RelayVerdrahten(TVarlinkServer &server, TVarlinkKern &kern)
{
    QObject::connect(&server, &TVarlinkServer::auftrag, &kern, &TVarlinkKern::AuftragEinreihen);
    QObject::connect(&server, &TVarlinkServer::verbindungAbgewiesen, &kern, &TVarlinkKern::VerbindungAbgewiesen);
    // direct: the server answers the sender of the command it is reporting
    QObject::connect(&kern, &TVarlinkKern::warteschlangeVoll, &server, &TVarlinkServer::AuftragAbgelehnt,
                     Qt::DirectConnection);
}
