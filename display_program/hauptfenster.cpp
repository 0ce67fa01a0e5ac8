/*
 * Main window of the display: the team board, the single board and the advert panel are children
 * of full window size, and the one raised last is seen. Received lines wait in m_puffer;
 * TimerMsgGo takes one per tick and passes it to m_ausfuehrung, which is given this window to act
 * on. The blocks and modes are shared through m_zustand. Picture, text, web page and idle picture
 * share TimerAnzeige and m_countdown, so the latest one sets the time for all. FormCreate has to
 * run before FormActivate, because it reads the port and the settings.
 */
#include "display_program/hauptfenster.h"
#include "platform/fenster/fremdfenster.h"

#include "display_program/einzeltafel.h"
#include "display_program/laufschrift.h"
#include "display_program/systemsteuerung.h"
#include "display_program/teamtafel.h"
#include "display_program/videoanzeige.h"
#include "display_program/webwerbung.h"
#include "display_program/werbepanel.h"
#include "foundation/colors.h"
#include "foundation/cp1252.h"
#include "foundation/inifile.h"
#include "foundation/zeitspur.h"
#include "platform/rtf/rtfleser.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <exception>

namespace {

// Lines of a text file of the display PC (Windows-1252); false when it cannot be read.
bool zeilenLesen(const QString &pfad, QStringList &zeilen)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QString text = cp1252::decode(f.readAll());
    // The pairs go first; otherwise each would turn into two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    zeilen = text.split(QLatin1Char('\n'));
    // A break at the end of the file is no extra line: \"A\\r\\nB\\r\\n\" gives A and B. An empty
    // file gives no lines and still counts as read.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();
    return true;
}

} // namespace

// Builds the panels and connects the timers without starting one. Reading Start.inf is left to
// FormCreate and starting the server to FormActivate.
TMain::TMain(const QString &programmordner, QWidget *parent)
    : QWidget(parent), m_server(new TBefehlsserver(m_puffer, this)), m_ausfuehrung(m_zustand, *this),
      m_webAbruf(new TWebwerbungAbruf(this)), m_eigeneSteuerung(std::make_unique<TLogindSteuerung>()),
      m_system(m_eigeneSteuerung.get()), m_fernwartung(new TFernwartung(this))
{
    m_programmordner = programmordner.isEmpty() ? QCoreApplication::applicationDirPath() : programmordner;
    // Trailing slashes go, so that the paths below get just one; a bare \"/\" stays.
    while (m_programmordner.size() > 1 && m_programmordner.endsWith(QLatin1Char('/')))
        m_programmordner.chop(1);
    m_datenordner = m_programmordner + QStringLiteral("/Daten");
    m_einstellungsdatei = m_programmordner + QStringLiteral("/Anzeige.inf");
    m_startdatei = m_programmordner + QStringLiteral("/Start.inf");

    setObjectName(QStringLiteral("TMain"));
    setWindowTitle(QStringLiteral("Varscreen"));
    setWindowFlag(Qt::FramelessWindowHint);

    PanelErgebnis = new TTeamtafel(this);
    PanelEinzelergebnis = new TEinzeltafel(this);
    PanelWerbung = new TWerbepanel(QLatin1String(Versionstext), this);
    PanelDebug = new QLabel(this);
    PanelDebug->setObjectName(QStringLiteral("PanelDebug"));
    PanelDebug->setAutoFillBackground(true);
    PanelDebug->hide();

    TimerMsg.setInterval(50);
    TimerMsg.setTimerType(Qt::PreciseTimer);   // one line per interval, not up to 5 % later
    TimerWechsel.setInterval(30000);
    TimerTabWechsel.setInterval(20000);
    TimerWerbung.setInterval(2000);
    TimerAnzeige.setInterval(1000);
    TimerBildschirm.setInterval(180000);
    TimerVersion.setInterval(10000);
    TimerMediaPlayer.setInterval(5000);
    connect(&TimerMsg, &QTimer::timeout, this, &TMain::TimerMsgGo);
    connect(&TimerWechsel, &QTimer::timeout, this, &TMain::TimerWechselGo);
    connect(&TimerTabWechsel, &QTimer::timeout, this, &TMain::TimerTabWechselGo);
    connect(&TimerWerbung, &QTimer::timeout, this, &TMain::TimerWerbungGo);
    connect(&TimerAnzeige, &QTimer::timeout, this, &TMain::TimerAnzeigeGo);
    connect(&TimerBildschirm, &QTimer::timeout, this, &TMain::TimerBildschirmGo);
    connect(&TimerVersion, &QTimer::timeout, this, &TMain::TimerVersionGo);
    connect(&TimerMediaPlayer, &QTimer::timeout, this, &TMain::TimerMediaplayerGo);
    connect(m_server, &TBefehlsserver::zeileGespeichert, this, &TMain::zeileGespeichert);
    // Gives the server a way to have the permitted senders read again; while Start.inf is
    // unchanged this costs no more than a look at its time and size.
    m_server->filterquelleSetzen([this] { AbsenderLesen(); });
    connect(PanelWerbung->Video, &TVideoanzeige::videoEnde, this, &TMain::videoEnde);
    // Only remembers the seconds. The page itself appears when TimerVersionGo finds them above 0.
    connect(m_webAbruf, &TWebwerbungAbruf::fertig, this, [this](int sekunden) { m_webSekunden = sekunden; });
}

// Does nothing if closing the window has already run FormDestroy.
TMain::~TMain()
{
    FormDestroy();
}

QString TMain::datenpfad(const QString &name) const
{
    return QDir(m_datenordner).filePath(name);
}

// Runs once; later calls return at once. A folder that cannot be made or a Start.inf that cannot
// be written gives a warning and the start goes on.
void TMain::FormCreate()
{
    if (m_erstellt)
        return;
    m_erstellt = true;
    const QList<QScreen *> schirme = QGuiApplication::screens();
    if (!schirme.isEmpty())
        setGeometry(schirme.first()->geometry());
    if (!QDir().mkpath(m_datenordner))
        qWarning("Datenordner %s kann nicht angelegt werden", qPrintable(m_datenordner));
    setCursor(Qt::BlankCursor);
    m_zustand.beideInaktiv();
    PanelErgebnis->PanelLaufschrift->hide();
    m_werbeliste.clear();
    PanelWerbung->PanelVersion->setText(QStringLiteral("Version ") + QLatin1String(Versionstext));
    m_debug = false;

    IniFile start(m_startdatei);
    // At least 1 ms, as an interval of 0 would fire on every pass of the event loop.
    TimerMsg.setInterval(qMax(1, start.readInt(QStringLiteral("Programm"), QStringLiteral("Timer"), 50)));
    m_debug = start.readBool(QStringLiteral("Programm"), QStringLiteral("DebugMode"), false);
    m_port = start.readInt(QStringLiteral("Tcp"), QStringLiteral("Port"), 8888);
    // Shutdown and remote support are off unless Start.inf switches them on. Both are read only
    // here, so a change needs a new start of the program.
    m_ausschaltenErlaubt = start.readBool(QStringLiteral("Programm"), QStringLiteral("AusschaltenErlaubt"), false);
    m_fernwartungErlaubt = start.readBool(QStringLiteral("Programm"), QStringLiteral("FernwartungErlaubt"), false);
    m_fernwartung->einstellen(start.readString(QStringLiteral("Programm"), QStringLiteral("Fernwartung")),
                              m_programmordner);
    m_updateserver = start.readString(QStringLiteral("Internet"), QStringLiteral("Updateserver"));
    start.writeString(QStringLiteral("Programm"), QStringLiteral("Version"), QLatin1String(Versionstext));
    if (!start.save())
        qWarning("Start.inf kann nicht geschrieben werden: %s", qPrintable(m_startdatei));
    // Comes after the save, so that the file time and size it remembers already include that
    // write.
    AbsenderLesen();

    AnzeigeEinstellungenLaden();
    m_puffer.leeren();
    // Only starts the download; nothing is shown yet.
    WebwerbungAnzeigen(1, 0);
}

void TMain::FormActivate()
{
    if (m_aktiviert)
        return;
    m_aktiviert = true;
    PanelWerbung->Image->hide();
    PanelWerbung->ImageGround->hide();
    PanelWerbung->REText->hide();

    // The range is checked before the cast, which would otherwise turn 70000 into 4464. If the
    // server does not start, the window runs on without it.
    if (m_port < 0 || m_port > 65535 || !m_server->starten(QHostAddress::AnyIPv4, static_cast<quint16>(m_port)))
        qWarning("Befehlsserver auf Port %d nicht gestartet: %s", m_port, qPrintable(m_server->fehlertext()));

    PanelWerbung->raise();
    if (m_debug)
        PanelDebug->raise();
    m_zustand.Anzeigemodus = 0;
    // Lines that came in before this point are dropped, so the display begins with no command
    // pending.
    m_puffer.leeren();
    m_befehlLaeuft = false;
    m_zustand.Ergebnismodus = false;
    // After its interval of 10 seconds TimerVersionGo takes the version panel away.
    TimerVersion.start();
}

// Reached from closeEvent and from the destructor; the flag lets only the first call through.
void TMain::FormDestroy()
{
    if (m_zerstoert)
        return;
    m_zerstoert = true;
    m_werbeliste.clear();
    // Gives the server up to ten attempts to stop and then goes on regardless.
    for (int versuch = 0; versuch < 10 && !m_server->ServerStoppen(); ++versuch) {
    }
    TimerMsg.stop();
}

void TMain::closeEvent(QCloseEvent *e)
{
    FormDestroy();
    e->accept();
}

bool TMain::event(QEvent *e)
{
    const bool neuGemalt = e->type() == QEvent::UpdateRequest;
    const bool ergebnis = QWidget::event(e);
    // the window's repaint and flush are done
    if (neuGemalt)
        Zeitspur("anzeige_gemalt");
    return ergebnis;
}

// The team board's columns depend on the window width, so its settings are applied again. The
// single board gets new grid positions only at its next drawing.
void TMain::resizeEvent(QResizeEvent *)
{
    const QRect r = rect();
    PanelErgebnis->setGeometry(r);
    PanelEinzelergebnis->setGeometry(r);
    PanelWerbung->setGeometry(r);
    PanelDebug->setGeometry(0, r.height() - 30, r.width(), 30);
    PanelErgebnis->EinstellungenAnwenden(m_einstellungen, width());
}

// Qt keeps child widgets in stacking order and raise() moves one to the end of the list, so the
// last match is the panel in front. The debug strip is passed over.
QWidget *TMain::vorderesPanel() const
{
    QWidget *vorne = nullptr;
    for (QObject *o : children()) {
        if (o == PanelErgebnis || o == PanelEinzelergebnis || o == PanelWerbung)
            vorne = static_cast<QWidget *>(o);
    }
    return vorne;
}

void TMain::AbsenderLesen()
{
    // The main program writes the relay's address into Start.inf while this program runs.
    const QFileInfo info(m_startdatei);
    const QDateTime stand = info.lastModified();
    // Time and size both have to match for the present filter to stay.
    if (m_absenderGelesen && stand == m_absenderStand && info.size() == m_absenderGroesse)
        return;
    // Time and size are noted before the file is read. If it is written meanwhile, the next call
    // sees a difference and reads again.
    m_absenderGelesen = true;
    m_absenderStand = stand;
    m_absenderGroesse = info.size();
    const IniFile start(m_startdatei);
    QStringList fehler;
    TAbsenderFilter filter = TAbsenderFilter::ausText(start.readString(QStringLiteral("Tcp"), QStringLiteral("Erlaubt")), &fehler);
    for (const QString &f : std::as_const(fehler))
        qWarning("Start.inf [Tcp] Erlaubt: \"%s\" ist weder Adresse noch Netz", qPrintable(f));
    // Emptied so that the relay's errors are not reported together with those of the list.
    fehler.clear();
    filter.relaisSetzen(start.readString(QStringLiteral("Tcp"), QStringLiteral("Relais")), &fehler);
    for (const QString &f : std::as_const(fehler))
        qWarning("Start.inf [Tcp] Relais: \"%s\" ist keine Adresse", qPrintable(f));
    m_server->filterSetzen(filter);
}

// The window only keeps the pointer, so s must outlive its use here; null returns to the window's
// own control.
void TMain::systemsteuerungSetzen(TSystemsteuerung *s)
{
    m_system = s ? s : m_eigeneSteuerung.get();
}

// ---- receiving and the message timer

void TMain::zeileGespeichert()
{
    // Starts the timer only from rest. While a command runs, TimerMsgGo starts it again itself at
    // the end, so commands stay one interval apart.
    if (!m_befehlLaeuft && !TimerMsg.isActive() && !m_beendet)
        TimerMsg.start();
}

// Exceptions end here. If one escaped, TimerMsgGo would leave m_befehlLaeuft set and no later line
// would start the timer again. The signal is sent for failed commands too.
bool TMain::BefehlAusfuehren(const QString &zeile)
{
    bool ok = false;
    try {
        ok = m_ausfuehrung.Ausfuehren(zeile);
    } catch (const std::exception &e) {
        qWarning("Befehl \"%s\" abgebrochen: %s", qPrintable(zeile.left(80)), e.what());
    } catch (...) {
        qWarning("Befehl \"%s\" abgebrochen", qPrintable(zeile.left(80)));
    }
    emit befehlAusgefuehrt(zeile);
    return ok;
}

// Handles one line per tick. The timer rests while the command runs, so that an event loop inside
// a command cannot begin the next one.
void TMain::TimerMsgGo()
{
    TimerMsg.stop();
    m_befehlLaeuft = true;
    QString zeile;
    // With the buffer empty the timer stays off until zeileGespeichert starts it: three waiting
    // lines take three ticks, and a fourth ends the run.
    if (!m_puffer.lesen(zeile)) {
        m_befehlLaeuft = false;
        return;
    }
    if (m_debug) {
        PanelDebug->setText(zeile);
        PanelDebug->show();
    }
    BefehlAusfuehren(zeile);
    // The number is the text before the first bar, so \"16|ShutDown|Down\" is recorded as 16; text
    // that is no number gives 0.
    if (ZeitspurAn())
        Zeitspur("anzeige_befehl", zeile.section(QLatin1Char('|'), 0, 0).toLong());
    // The command may have raised a panel over the strip.
    if (m_debug)
        PanelDebug->raise();
    m_befehlLaeuft = false;
    // The command may have been ProgrammBeenden, after which the timer must stay off.
    if (!m_beendet)
        TimerMsg.start();
}

// ---- boards

void TMain::TeamtafelNachVorne()
{
    PanelErgebnis->raise();
    if (m_debug)
        PanelDebug->raise();
}

void TMain::EinzeltafelNachVorne()
{
    PanelEinzelergebnis->raise();
    if (m_debug)
        PanelDebug->raise();
}

void TMain::EinzeltafelLeeren()
{
    PanelEinzelergebnis->EinzeltafelLeeren();
}

// Reads the settings anew, passes them to both boards and puts the block change and its interval
// into m_zustand, replacing what was there.
void TMain::AnzeigeEinstellungenLaden()
{
    m_einstellungen = AnzeigeEinstellungenLesen(m_einstellungsdatei);
    m_zustand.Wechsel = m_einstellungen.Wechsel;
    m_zustand.Intervall = m_einstellungen.Intervall;
    PanelErgebnis->EinstellungenAnwenden(m_einstellungen, width());
    PanelEinzelergebnis->EinstellungenAnwenden(m_einstellungen);
    EinzelergebnisAnzeigen();
}

// Needs block 1 or 2 as the current one, otherwise nothing is drawn. Also starts or stops the
// paging of the rankings according to ListeWechsel.
void TMain::EinzelergebnisAnzeigen()
{
    if (m_zustand.AktBlock != 1 && m_zustand.AktBlock != 2)
        return;
    TimerTabWechsel.setInterval(m_einstellungen.listeIntervallMs());
    if (m_einstellungen.ListeWechsel) {
        if (!TimerTabWechsel.isActive())
            TimerTabWechsel.start();
    } else {
        TimerTabWechsel.stop();
    }
    // While TimerWechsel alternates the blocks, the rankings keep the page they had reached;
    // otherwise each drawing goes back to the first rows.
    PanelEinzelergebnis->EinzelergebnisAnzeigen(m_zustand.block(m_zustand.AktBlock), !TimerWechsel.isActive());
}

void TMain::ErgebnistafelAnzeigen()
{
    // Without a current block the board stays as it is.
    if (const TAnzeigeDaten *b = m_zustand.aktuell())
        PanelErgebnis->ErgebnistafelAnzeigen(*b);
}

void TMain::SpielerzeileAnzeigen(int spieler)
{
    if (const TAnzeigeDaten *b = m_zustand.aktuell())
        PanelErgebnis->SpielerzeileAnzeigen(*b, spieler);
}

void TMain::WechselTimerSetzen(bool an, int intervallMs)
{
    // An interval of 0 or less counts as 30 seconds.
    TimerWechsel.setInterval(intervallMs > 0 ? intervallMs : 30000);
    if (!an)
        TimerWechsel.stop();
    else if (!TimerWechsel.isActive())
        TimerWechsel.start();
}

void TMain::TimerWechselGo()
{
    const int nr = m_ausfuehrung.WechselBlockWaehlen();
    // No block to change to, so the board stays and the timer runs on.
    if (nr == 0)
        return;
    // The shown flags record the block on screen, so that the next tick takes the other one.
    m_zustand.block(nr).Gezeigt = true;
    // 3 - nr is the other block: 1 gives 2 and 2 gives 1.
    m_zustand.block(3 - nr).Gezeigt = false;
    m_zustand.AktBlock = nr;
    if (m_zustand.block(nr).Einzel)
        EinzelergebnisAnzeigen();
    else
        ErgebnistafelAnzeigen();
}

void TMain::TimerTabWechselGo()
{
    if (const TAnzeigeDaten *b = m_zustand.aktuell())
        PanelEinzelergebnis->TimerTabWechselGo(*b);
}

void TMain::AnzeigeAus()
{
    PanelErgebnis->CrLaufschrift->stoppen();
    // Has to come before WerbungBeenden, which would otherwise start the slideshow timer again.
    m_werbung.An = false;
    WerbungBeenden();
}

// ---- adverts

void TMain::werbungTimerNachZustand()
{
    // Lets an interrupted slideshow go on if it is still switched on; once the program is ending
    // it stays off.
    if (m_werbung.An && !m_beendet)
        TimerWerbung.start();
    else
        TimerWerbung.stop();
}

// Shows one advert file inside PanelWerbung, with the kind of file choosing the widget. Raising
// the panel itself is left to the caller. False means that the file is missing, unreadable or of
// no known kind.
bool TMain::WerbedateiAnzeigen(const QString &datei)
{
    const QString pfad = WerbedateiPfad(datei, m_datenordner);
    if (!QFileInfo::exists(pfad))
        return false;
    switch (WerbedateiArt(pfad)) {
    case TWerbedateiArt::Bild:
        // With the flag off, videoEnde ignores a late end of an earlier video.
        m_videoLaeuft = false;
        PanelWerbung->REText->hide();
        PanelWerbung->Image->show();
        PanelWerbung->Image->raise();
        if (!PanelWerbung->Image->laden(pfad)) {
            // Takes the previous picture away, so that it does not stand in for the unreadable
            // one.
            PanelWerbung->Image->leeren();
            qWarning("Bild %s kann nicht gelesen werden", qPrintable(pfad));
            return false;
        }
        return true;
    case TWerbedateiArt::Video:
        if (!VideodateiPlausibel(pfad)) {
            qWarning("Video %s ist keine AVI- oder MPEG-Datei", qPrintable(pfad));
            return false;
        }
        m_videoLaeuft = true;
        PanelWerbung->Image->hide();
        PanelWerbung->REText->hide();
        PanelWerbung->Video->show();
        PanelWerbung->Video->raise();
        // Asks every 5 seconds whether the video has ended, as a second way to videoEnde beside
        // the player's signal.
        TimerMediaPlayer.start();
        if (!PanelWerbung->Video->abspielen(pfad)) {
            // Undoes the flag, the widget and the timer set just before.
            VideoBeenden();
            return false;
        }
        return true;
    case TWerbedateiArt::Text: {
        PanelWerbung->Image->hide();
        PanelWerbung->REText->show();
        PanelWerbung->REText->raise();
        // Emptied first, so that a file that fails to load does not leave the previous text
        // standing.
        PanelWerbung->REText->clear();
        const RtfErgebnis e = RtfDateiLesen(pfad, *PanelWerbung->REText->document());
        if (!e.ok)
            qWarning("Text %s: %s", qPrintable(pfad), qPrintable(e.fehler));
        return e.ok;
    }
    case TWerbedateiArt::Keine:
        break;
    }
    return false;
}

// One step of the slideshow. The timer is stopped first and started again only at the end, so
// steps cannot overlap however long a file takes to load.
void TMain::TimerWerbungGo()
{
    TimerWerbung.stop();
    if (!m_werbung.An)
        return;
    const TWerbeschritt s = WerbungSchritt(m_werbung, m_werbeliste, m_zustand.Werbemaske, m_videoLaeuft,
                                           [this](const QString &d) { return QFileInfo::exists(WerbedateiPfad(d, m_datenordner)); });
    // Returns with the timer off, so the show rests until WerbungEin or a finished advert starts
    // it again.
    if (s.Fehler)
        return;
    if (s.PanelNachHinten)
        PanelWerbung->lower();
    if (s.DateiZeigen) {
        PanelWerbung->raise();
        WerbedateiAnzeigen(s.Datei);
    }
    werbungTimerNachZustand();
}

void TMain::WerbungEin()
{
    QStringList liste;
    if (!zeilenLesen(datenpfad(QStringLiteral("Werbung.dat")), liste))
        return;
    // The state changes only after the list has been read; without a readable Werbung.dat a
    // running show goes on as before.
    m_werbeliste = liste;
    m_werbung.An = true;
    m_werbung.Anzahl = static_cast<qint32>(liste.size());
    m_werbung.Aktuell = 0;
    m_werbung.Zeigt = false;
    m_werbung.Geladen = false;
    m_werbung.Sekunden = 0;
    TimerWerbung.start();
}

void TMain::WerbungAus()
{
    // Cleared first, so that WerbungBeenden does not start the slideshow again.
    m_werbung.An = false;
    TimerWerbung.stop();
    VideoBeenden();
    WerbungBeenden();
}

void TMain::BildwerbungBefehl(int sekunden)
{
    VideoBeenden();
    TimerWerbung.stop();
    // Counted in seconds, as TimerAnzeige ticks once every 1000 ms.
    m_countdown = sekunden;
    BildwerbungAnzeigen();
}

void TMain::TextwerbungBefehl(int sekunden)
{
    VideoBeenden();
    TimerWerbung.stop();
    m_countdown = sekunden;
    TextwerbungAnzeigen();
}

void TMain::BildwerbungAnzeigen()
{
    const QString pfad = datenpfad(QStringLiteral("Werbung_Bild.jpg"));
    if (!QFileInfo::exists(pfad))
        return;
    TimerWerbung.stop();
    // Marks the panel as taken: TimerAnzeigeGo then finishes with WerbungBeenden, and the idle
    // picture keeps away.
    m_werbung.Zeigt = true;
    PanelWerbung->raise();
    WerbedateiAnzeigen(pfad);
    TimerAnzeige.start();
}

void TMain::TextwerbungAnzeigen()
{
    const QString pfad = datenpfad(QStringLiteral("Werbung_Text.rtf"));
    if (!QFileInfo::exists(pfad))
        return;
    TimerWerbung.stop();
    m_werbung.Zeigt = true;
    PanelWerbung->raise();
    WerbedateiAnzeigen(pfad);
    TimerAnzeige.start();
}

// A countdown of 20 ends at the 20th tick, and one of 0 or less at the first. A web page is taken
// down before any other advert is considered.
void TMain::TimerAnzeigeGo()
{
    --m_countdown;
    if (m_countdown > 0)
        return;
    PanelWerbung->ImageGround->hide();
    if (m_webSeiteZeigt)
        WebwerbungAnzeigen(0, 0);
    else if (m_werbung.Zeigt)
        WerbungBeenden();
    TimerAnzeige.stop();
}

// Clears picture and text and then gives the screen back: in result mode the panel goes behind the
// boards, otherwise it stays in front. A slideshow still switched on continues.
void TMain::WerbungBeenden()
{
    PanelWerbung->Image->hide();
    PanelWerbung->ImageGround->hide();
    PanelWerbung->REText->clear();
    PanelWerbung->REText->hide();
    m_werbung.Zeigt = false;
    if (m_zustand.Ergebnismodus)
        PanelWerbung->lower();
    else
        PanelWerbung->raise();
    werbungTimerNachZustand();
}

// Player, polling timer and flag end together; a timer left running would go on asking a stopped
// player.
void TMain::VideoBeenden()
{
    PanelWerbung->Video->beenden();
    PanelWerbung->Video->hide();
    TimerMediaPlayer.stop();
    m_videoLaeuft = false;
}

void TMain::videoEnde()
{
    // The player's signal and the polling timer can both report the same end; only the first one
    // counts.
    if (!m_videoLaeuft)
        return;
    // At the end of a video the slideshow goes on; the page ends at the next step.
    VideoBeenden();
    werbungTimerNachZustand();
}

void TMain::TimerMediaplayerGo()
{
    if (PanelWerbung->Video->amEnde())
        videoEnde();
}

void TMain::WebwerbungBefehl(int art, int sekunden)
{
    VideoBeenden();
    WebwerbungAnzeigen(art, sekunden);
}

// Art 1 fetches the page, 2 shows it for the given seconds and 0 takes it away; other values do
// nothing.
void TMain::WebwerbungAnzeigen(int art, int sekunden)
{
    switch (art) {
    case 1:
        m_webAbruf->abrufen(m_updateserver, m_datenordner);
        break;
    case 2: {
        const QString pfad = datenpfad(QStringLiteral("Werbung_Varnix.jpg"));
        // A page that was never fetched leaves the screen and the slideshow untouched.
        if (!QFileInfo::exists(pfad))
            return;
        TimerWerbung.stop();
        PanelWerbung->raise();
        WerbedateiAnzeigen(pfad);
        // Tells TimerAnzeigeGo to end this page through art 0 instead of WerbungBeenden.
        m_webSeiteZeigt = true;
        m_countdown = sekunden;
        TimerAnzeige.start();
        break;
    }
    case 0:
        // In display mode 0 the panel stays in front, with only the picture hidden.
        if (m_zustand.Anzeigemodus != 0)
            PanelWerbung->lower();
        PanelWerbung->Image->hide();
        werbungTimerNachZustand();
        m_webSeiteZeigt = false;
        break;
    default:
        break;
    }
}

// Runs once per start of the timer. The seconds are kept, so the web page follows the version
// panel again after TestAnzeigen.
void TMain::TimerVersionGo()
{
    TimerVersion.stop();
    PanelWerbung->PanelVersion->hide();
    if (m_webSekunden > 0)
        WebwerbungAnzeigen(2, m_webSekunden);
}

void TMain::TestAnzeigen()
{
    PanelWerbung->raise();
    PanelWerbung->PanelVersion->show();
    PanelWerbung->PanelVersion->raise();
    TimerVersion.start();
}

// ---- idle picture

void TMain::TimerBildschirmGo()
{
    // The idle picture appears only when no results, no version panel and no advert have the
    // screen.
    if (m_zustand.Ergebnismodus || !PanelWerbung->PanelVersion->isHidden() || m_werbung.Zeigt)
        return;
    PanelWerbung->ImageGround->show();
    PanelWerbung->ImageGround->raise();
    // TimerAnzeigeGo hides the picture again after 20 seconds.
    m_countdown = 20;
    TimerAnzeige.start();
    TimerBildschirm.start();
}

void TMain::BildschirmTimerStoppen()
{
    TimerBildschirm.stop();
}

void TMain::BildschirmTimerStarten()
{
    TimerBildschirm.start();
}

void TMain::BildschirmTimerNeustarten()
{
    // Under the same conditions as the idle picture itself, a new call puts it off by a full
    // interval; otherwise the timer is left as it is.
    if (m_zustand.Ergebnismodus || !PanelWerbung->PanelVersion->isHidden() || m_werbung.Zeigt)
        return;
    TimerBildschirm.stop();
    TimerBildschirm.start();
}

// ---- ticker

bool TMain::LaufschriftDateiLaden(QStringList &zeilen)
{
    return zeilenLesen(datenpfad(QStringLiteral("Laufschrift.dat")), zeilen);
}

bool TMain::TeamtafelSichtbar() const
{
    // Tells whether the board itself was hidden; a board merely covered by another panel still
    // counts as visible.
    return !PanelErgebnis->isHidden();
}

// The colours are Windows values and are converted first. Font, colours and lines are all set
// before the ticker starts, and its strip is shown last.
void TMain::LaufschriftEin(const QStringList &zeilen, const QString &schrift, int groesse, qint32 farbe, bool fett,
                           bool kursiv, qint32 hintergrund)
{
    TLaufschrift *l = PanelErgebnis->CrLaufschrift;
    l->fuellfarbeSetzen(colors::toQColor(hintergrund));
    QFont f = AnzeigeSchrift(schrift, groesse);
    f.setBold(fett);
    f.setItalic(kursiv);
    l->schriftSetzen(f);
    l->textfarbeSetzen(colors::toQColor(farbe));
    l->zeilenSetzen(zeilen);
    l->starten();
    PanelErgebnis->PanelLaufschrift->show();
}

void TMain::LaufschriftAus()
{
    PanelErgebnis->CrLaufschrift->stoppen();
    PanelErgebnis->CrLaufschrift->zeilenLeeren();
    PanelErgebnis->PanelLaufschrift->hide();
}

// ---- system

bool TMain::SystemAusschalten(bool neustart)
{
    // Without the switch in Start.inf the command is refused with a warning that names the key,
    // and the system control is not called.
    if (!m_ausschaltenErlaubt) {
        qWarning("Befehl \"16|ShutDown|%s\" abgewiesen: Start.inf [Programm] AusschaltenErlaubt ist nicht eingeschaltet",
                 neustart ? "Restart" : "Down");
        return false;
    }
    return m_system->ausschalten(neustart);
}

void TMain::ProgrammBeenden()
{
    // Set before anything else, so that neither a new line nor the end of the running command
    // starts TimerMsg again. The close() below leads through closeEvent to FormDestroy, which
    // stops the server.
    m_beendet = true;
    TimerMsg.stop();
    emit programmEnde();
    close();
}

void TMain::FernwartungStarten()
{
    if (!m_fernwartungErlaubt) {
        qWarning("Befehl \"18|TeamViewer|Ein\" abgewiesen: Start.inf [Programm] FernwartungErlaubt ist nicht eingeschaltet");
        return;
    }
    m_fernwartung->starten();
}

void TMain::FernwartungBeenden()
{
    // the remote-support window by its title, whoever started it
    if (const auto fenster = FensterSuchen(QStringLiteral("TeamViewer"), true))
        FensterSchliessen(fenster->Id);
    else if (const QString hinweis = FensterzugangHinweisEinmal(); !hinweis.isEmpty())
        qWarning("%s", qPrintable(hinweis));
    // Runs whether or not a window was found, so that m_fernwartung can end what it started
    // itself.
    m_fernwartung->beenden();
}
