// Advert slideshow, single pages, idle picture, version panel, web advert and ticker.
#include "anzeige_fixture.h"

#include "display_program/laufschrift.h"
#include "display_program/systemsteuerung.h"
#include "display_program/teamtafel.h"
#include "display_program/videoanzeige.h"
#include "display_program/webwerbung.h"
#include "display_program/werbepanel.h"
#include "display_program/werbung.h"
#include "foundation/colors.h"

#include <QBuffer>
#include <QImage>
#include <QTcpServer>
#include <QTcpSocket>

// An entry reads name, seconds shown, seconds of pause, event mask. Missing, zero and non-numeric
// values fall back to 20, 30 and 16, each field on its own: "a.jpg|x|y|32" keeps its mask of 32.
TEST(Werbeeintrag, VorgabenFuerFehlendeWerte)
{
    struct Fall { const char *zeile; int zeigen, pause, maske; };
    for (const Fall f : {Fall{"a.jpg|5|10|16", 5, 10, 16}, Fall{"a.jpg|0|0", 20, 30, 16}, Fall{"a.jpg", 20, 30, 16},
                         Fall{"a.jpg|x|y|32", 20, 30, 32}}) {
        const TEintragDef e = WerbeeintragLesen(QLatin1String(f.zeile));
        EXPECT_EQ(e.Text, QStringLiteral("a.jpg"));
        EXPECT_EQ(e.Anzeigedauer, f.zeigen) << f.zeile;
        EXPECT_EQ(e.Pausendauer, f.pause) << f.zeile;
        EXPECT_EQ(e.Ereignismaske, f.maske) << f.zeile;
    }
}

TEST(Werbeschritt, WartenZeigenUndZurueck)
{
    TWerbungDef w;
    w.An = true;
    const QStringList liste{QStringLiteral("a.jpg|5|10|16"), QStringLiteral("b.jpg|5|2|16")};
    // Reports each file as present, so the step logic runs without a disk.
    const auto da = [](const QString &) { return true; };
    QStringList ablauf;
    // One call stands for 2 seconds, hence schritt * 2 in the log. Ten steps cover 20 seconds.
    for (int schritt = 1; schritt <= 10; ++schritt) {
        const TWerbeschritt s = WerbungSchritt(w, liste, 16, false, da);
        if (s.DateiZeigen)
            ablauf << QStringLiteral("%1:zeige %2").arg(schritt * 2).arg(s.Datei);
        if (s.PanelNachHinten)
            ablauf << QStringLiteral("%1:zurueck").arg(schritt * 2);
    }
    // shown after 10 s of waiting, gone 6 s later; the next entry waits its 2 s
    EXPECT_EQ(ablauf, (QStringList{"10:zeige a.jpg", "16:zurueck", "18:zeige b.jpg"}));
    // At 20 s b.jpg is still on screen, since it would go only at 24 s. The index is already back
    // at 0, so it moves on when an entry is shown and not when it is taken away.
    EXPECT_EQ(w.Aktuell, 0);   // wrapped after the last line
}

// Follows a single entry with 4 s of showing, 2 s of pause and mask 32 through being held, a
// missing file and a playing video.
TEST(Werbeschritt, MaskeHaeltVideoVerlaengertFehlendeDateiZaehlt)
{
    TWerbungDef w;
    w.An = true;
    const QStringList liste{QStringLiteral("v.mpg|4|2|32")};
    // Five steps are 10 s, far beyond the pause of 2 s, so only the mask can be holding the entry
    // back.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(WerbungSchritt(w, liste, 16, false, [](const QString &) { return true; }).DateiZeigen);
    EXPECT_FALSE(w.Zeigt);   // mask 32 against 16: held
    // The masks are compared bit by bit: 48 is 32 + 16 and so contains the entry's 32, while 16
    // alone does not. The file test now says "missing", so nothing may be put on screen.
    const TWerbeschritt s = WerbungSchritt(w, liste, 48, false, [](const QString &) { return false; });
    EXPECT_FALSE(s.DateiZeigen);
    EXPECT_TRUE(w.Zeigt);    // a missing file counts as shown
    // The fourth argument says that a video is playing. Four steps are 8 s, twice the display
    // time, and the panel still stays in front until the video ends.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(WerbungSchritt(w, liste, 48, true, [](const QString &) { return true; }).PanelNachHinten);
    // With the video over and the time long used up, the very next step sends the panel back.
    EXPECT_TRUE(WerbungSchritt(w, liste, 48, false, [](const QString &) { return true; }).PanelNachHinten);
    TWerbungDef leer;
    leer.An = true;
    // An empty list is reported as an error, so no entry is looked up in it.
    EXPECT_TRUE(WerbungSchritt(leer, {}, 16, false, [](const QString &) { return true; }).Fehler);
}

TEST(Werbedatei, ArtUndPfad)
{
    // The kind follows from the extension alone, whatever its case. An unsupported one such as png
    // gives Keine.
    EXPECT_EQ(WerbedateiArt(QStringLiteral("A.JPEG")), TWerbedateiArt::Bild);
    EXPECT_EQ(WerbedateiArt(QStringLiteral("x.Mpg")), TWerbedateiArt::Video);
    EXPECT_EQ(WerbedateiArt(QStringLiteral("t.rtf")), TWerbedateiArt::Text);
    EXPECT_EQ(WerbedateiArt(QStringLiteral("t.png")), TWerbedateiArt::Keine);
    // Relative names are joined to the data folder, with backslashes turned into slashes. Absolute
    // paths stay as they are, except below C:\Anzeige\Daten, where the prefix is replaced by the
    // data folder, also in lower case.
    EXPECT_EQ(WerbedateiPfad(QStringLiteral("Bilder\\a.jpg"), QStringLiteral("/p/Daten")), QStringLiteral("/p/Daten/Bilder/a.jpg"));
    EXPECT_EQ(WerbedateiPfad(QStringLiteral("/abs/a.jpg"), QStringLiteral("/p/Daten")), QStringLiteral("/abs/a.jpg"));
    EXPECT_EQ(WerbedateiPfad(QStringLiteral("C:\\Anzeige\\Daten\\Fest.jpg"), QStringLiteral("/p/Daten")),
              QStringLiteral("/p/Daten/Fest.jpg"));
    EXPECT_EQ(WerbedateiPfad(QStringLiteral("c:\\anzeige\\daten\\Clip.avi"), QStringLiteral("/p/Daten")),
              QStringLiteral("/p/Daten/Clip.avi"));

    QTemporaryDir d;
    struct Fall { QByteArray kopf; bool ok; };
    // Each length is given explicitly because the samples contain zero bytes, where a plain C
    // string would end. RIFF alone is not enough: the same container marked WAVE is refused, and
    // so is an empty file.
    for (const Fall &f : {Fall{QByteArray("RIFF\x10\0\0\0AVI LIST", 16), true},
                          Fall{QByteArray("\0\0\x01\xba\x44\0", 6), true}, Fall{QByteArray("\0\0\x01\xb3", 4), true},
                          Fall{QByteArray("RIFF\x10\0\0\0WAVE", 12), false}, Fall{QByteArray(64, '\x7f'), false},
                          Fall{QByteArray(), false}}) {
        // All samples are written to the same .mpg name, so the verdict can come only from the
        // content. The AVI sample passes in spite of the extension.
        const QString pfad = d.filePath(QStringLiteral("v.mpg"));
        DateiSchreiben(pfad, f.kopf);
        EXPECT_EQ(VideodateiPlausibel(pfad), f.ok) << f.kopf.toHex().toStdString();
    }
    EXPECT_FALSE(VideodateiPlausibel(d.filePath(QStringLiteral("fehlt.avi"))));
}

namespace {

// Returns void because ASSERT_TRUE needs that. A failed save ends only this helper and marks the
// test as failed; the calling test runs on.
void BildSchreiben(const QString &pfad)
{
    QImage b(40, 30, QImage::Format_RGB32);
    b.fill(Qt::red);
    ASSERT_TRUE(b.save(pfad, "JPG"));
}

} // namespace

// Adds nothing to the fixture and only gives the advert tests a suite name of their own.
class Werbung : public AnzeigeFixture {};

TEST_F(Werbung, BildwerbungZaehltHerunterUndKehrtZurTafelZurueck)
{
    starten("[Tcp]\r\nPort=0\r\n");
    // The picture has to be there before the command, which takes it from the data folder under
    // this fixed name.
    BildSchreiben(daten(QStringLiteral("Werbung_Bild.jpg")));
    fenster->BefehlAusfuehren(QStringLiteral("1|1"));
    fenster->BefehlAusfuehren(QStringLiteral("10|Bildwerbung|5"));
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
    EXPECT_FALSE(fenster->PanelWerbung->Image->isHidden());
    EXPECT_FALSE(fenster->PanelWerbung->Image->bild().isNull());
    EXPECT_TRUE(fenster->TimerAnzeige.isActive());
    // The advert was ordered for 5 seconds and each call counts as one. Four must leave it in
    // front; the fifth ends it.
    for (int i = 0; i < 4; ++i)
        fenster->TimerAnzeigeGo();
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
    fenster->TimerAnzeigeGo();
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelErgebnis);   // result mode: back to the board
    EXPECT_TRUE(fenster->PanelWerbung->Image->isHidden());
    EXPECT_FALSE(fenster->TimerAnzeige.isActive());

    // without result mode the advert panel stays in front
    fenster->BefehlAusfuehren(QStringLiteral("1|0"));
    fenster->BefehlAusfuehren(QStringLiteral("10|Bildwerbung|1"));
    fenster->TimerAnzeigeGo();
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
    // a missing picture changes nothing
    QFile::remove(daten(QStringLiteral("Werbung_Bild.jpg")));
    fenster->BefehlAusfuehren(QStringLiteral("10|Bildwerbung|1"));
    // A file that is not found must leave Zeigt false and start no display.
    EXPECT_FALSE(fenster->werbung().Zeigt);
}

TEST_F(Werbung, TextwerbungZeigtRtf)
{
    starten("[Tcp]\r\nPort=0\r\n");
    // The ß is written as the RTF escape \'df, so the check also covers its decoding. Centring and
    // bold print have to vanish from the plain text.
    DateiSchreiben(daten(QStringLiteral("Werbung_Text.rtf")),
                   "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\qc\\b Gro\\'dfe Aktion\\b0\\par}");
    fenster->BefehlAusfuehren(QStringLiteral("10|Textwerbung|3"));
    EXPECT_FALSE(fenster->PanelWerbung->REText->isHidden());
    // The closing \par can leave a line break behind, which trimmed removes before the comparison.
    EXPECT_EQ(fenster->PanelWerbung->REText->toPlainText().trimmed(), QStringLiteral("Große Aktion"));
    // Ends the text page ahead of its 3 seconds. Hiding alone is not enough: the text must be
    // emptied too.
    fenster->BefehlAusfuehren(QStringLiteral("10|Aus"));
    EXPECT_TRUE(fenster->PanelWerbung->REText->isHidden());
    EXPECT_TRUE(fenster->PanelWerbung->REText->toPlainText().isEmpty());
}

TEST_F(Werbung, DiashowAusWerbungDat)
{
    starten("[Tcp]\r\nPort=0\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("10|Ein"));   // no list: nothing
    EXPECT_FALSE(fenster->werbung().An);
    BildSchreiben(daten(QStringLiteral("a.jpg")));
    // Anzahl counts the lines of the list, so fehlt.jpg is included although there is no such
    // file.
    DateiSchreiben(daten(QStringLiteral("Werbung.dat")), "a.jpg|2|2|16\r\nfehlt.jpg|2|2|16\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("1|1"));
    fenster->BefehlAusfuehren(QStringLiteral("10|Ein"));
    EXPECT_TRUE(fenster->werbung().An);
    EXPECT_EQ(fenster->werbung().Anzahl, 2);
    EXPECT_TRUE(fenster->TimerWerbung.isActive());
    // One tick is 2 s and uses up the pause of a.jpg, so the picture appears at once. The next
    // tick uses up its display time and brings the board back.
    fenster->TimerWerbungGo();
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
    EXPECT_FALSE(fenster->PanelWerbung->Image->isHidden());
    fenster->TimerWerbungGo();
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelErgebnis);
    EXPECT_TRUE(fenster->TimerWerbung.isActive());
    // Leaving result mode stops the slideshow and its timer, and the idle timer takes over.
    fenster->BefehlAusfuehren(QStringLiteral("1|0"));
    EXPECT_FALSE(fenster->werbung().An);
    EXPECT_FALSE(fenster->TimerWerbung.isActive());
    EXPECT_TRUE(fenster->TimerBildschirm.isActive());
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
}

TEST_F(Werbung, RuhebildUndVersionspanel)
{
    starten("[Tcp]\r\nPort=0\r\n");
    TWerbepanel *w = fenster->PanelWerbung;
    EXPECT_FALSE(w->PanelVersion->isHidden());
    EXPECT_EQ(w->PanelVersion->text(), QStringLiteral("Version 45.02.021"));
    EXPECT_TRUE(fenster->TimerVersion.isActive());
    fenster->BefehlAusfuehren(QStringLiteral("1|0"));
    fenster->TimerBildschirmGo();   // version panel still visible: nothing
    EXPECT_TRUE(w->ImageGround->isHidden());
    fenster->TimerVersionGo();
    // The idle picture waits for the version panel to go, so this step has to come before the next
    // call of the idle handler.
    EXPECT_TRUE(w->PanelVersion->isHidden());
    fenster->TimerBildschirmGo();
    EXPECT_FALSE(w->ImageGround->isHidden());
    // The idle picture counts down 20 seconds with the same timer handler as the advert pages.
    EXPECT_EQ(fenster->countdown(), 20);
    for (int i = 0; i < 20; ++i)
        fenster->TimerAnzeigeGo();
    EXPECT_TRUE(w->ImageGround->isHidden());
    // Once the picture is gone the idle timer has to be running again, otherwise the picture would
    // appear only once.
    EXPECT_TRUE(fenster->TimerBildschirm.isActive());
    fenster->BefehlAusfuehren(QStringLiteral("1|1"));   // result mode stops the idle timer
    EXPECT_FALSE(fenster->TimerBildschirm.isActive());
    // This command shows the version panel and brings the advert panel to the front even in result
    // mode, which is still on from the step before.
    fenster->BefehlAusfuehren(QStringLiteral("20|Test"));
    EXPECT_FALSE(w->PanelVersion->isHidden());
    EXPECT_EQ(fenster->vorderesPanel(), w);
}

TEST_F(Werbung, LaufschriftUnterDerTeamtafel)
{
    starten("[Tcp]\r\nPort=0\r\n");
    TTeamtafel *t = fenster->PanelErgebnis;
    EXPECT_TRUE(t->PanelLaufschrift->isHidden());
    EXPECT_FALSE(fenster->BefehlAusfuehren(QStringLiteral("11|Ein|Arial|30|255|Bold Italic|0")));   // no file
    EXPECT_TRUE(t->PanelLaufschrift->isHidden());
    // The literal is split after \xe4 because the following c is a hex digit too and would be
    // drawn into the escape. The byte e4 has to be read as ä.
    DateiSchreiben(daten(QStringLiteral("Laufschrift.dat")), "Willkommen beim Kegeln\r\nN\xe4" "chster Start 18 Uhr\r\n");
    ASSERT_TRUE(fenster->BefehlAusfuehren(QStringLiteral("11|Ein|Arial|30|255|Bold Italic|0")));
    TLaufschrift *l = t->CrLaufschrift;
    EXPECT_FALSE(t->PanelLaufschrift->isHidden());
    EXPECT_TRUE(l->laeuft());
    EXPECT_EQ(l->zeilen(), (QStringList{QStringLiteral("Willkommen beim Kegeln"), QStringLiteral("Nächster Start 18 Uhr")}));
    // The colour number has red in its lowest byte, so 255 is pure red. Read the usual RGB way it
    // would come out blue.
    EXPECT_EQ(l->textfarbe(), QColor(255, 0, 0));
    EXPECT_EQ(l->fuellfarbe(), QColor(0, 0, 0));
    EXPECT_TRUE(l->font().bold() && l->font().italic());
    EXPECT_EQ(l->font().pointSize(), 30);
    const int vorher = l->position();
    // Moves the text by hand. One step is one unit of position, and this call does not wait for
    // the ticker's timer.
    l->schritt();
    EXPECT_EQ(l->position(), vorher + 1);
    fenster->BefehlAusfuehren(QStringLiteral("11|Aus"));
    EXPECT_TRUE(t->PanelLaufschrift->isHidden());
    EXPECT_FALSE(l->laeuft());
    // Switching off drops the lines as well, so no old text is left in the ticker.
    EXPECT_TRUE(l->zeilen().isEmpty());
}

// Switching the PC off and starting remote support only where Start.inf allows it.
TEST_F(Werbung, AusschaltenUndFernwartungOhneFreigabeAbgewiesen)
{
    // A command line for remote support is set, but neither permission key is. An absent key has
    // to count as not allowed.
    starten("[Programm]\r\nFernwartung=sleep 30\r\n[Tcp]\r\nPort=0\r\n");
    QStringList log;
    // A Qt message handler is a plain function pointer, so the lambda cannot capture the log. The
    // static pointer carries it in instead.
    static QStringList *ziel = nullptr;
    ziel = &log;
    const QtMessageHandler vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) { *ziel << m; });
    fenster->BefehlAusfuehren(QStringLiteral("16|ShutDown|Down"));
    fenster->BefehlAusfuehren(QStringLiteral("16|ShutDown|Restart"));
    fenster->BefehlAusfuehren(QStringLiteral("18|TeamViewer|Ein"));
    // The old handler has to come back before log goes out of scope, because the temporary one
    // writes through a pointer to it.
    qInstallMessageHandler(vorher);
    // The refusal has to come before the system object is asked at all, so its request counter
    // stays at 0.
    EXPECT_EQ(system.anfragen, 0);
    EXPECT_FALSE(fenster->beendet());
    EXPECT_FALSE(fenster->fernwartung().laeuft());
    // Each refused command leaves its own log line: two for Down and Restart, one for remote
    // support.
    EXPECT_EQ(log.filter(QStringLiteral("AusschaltenErlaubt ist nicht eingeschaltet")).size(), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("FernwartungErlaubt ist nicht eingeschaltet")).size(), 1);
    // ending the program stays as it was
    fenster->BefehlAusfuehren(QStringLiteral("16|ShutDown|Beenden"));
    EXPECT_TRUE(fenster->beendet());
}

TEST_F(Werbung, SystemUndProgrammende)
{
    starten("[Programm]\r\nAusschaltenErlaubt=1\r\n[Tcp]\r\nPort=0\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("16|ShutDown|Down"));
    // The command is now let through and reaches the system object, whose answer decides what
    // follows. The program may end only once the system has agreed.
    EXPECT_EQ(system.anfragen, 1);
    EXPECT_FALSE(fenster->beendet());   // refused: the display goes on
    system.antwort = true;
    bool ende = false;
    QObject::connect(fenster.get(), &TMain::programmEnde, [&] { ende = true; });
    // With the answer now true, the restart flag is passed on, the end signal is sent and the
    // server is closed.
    fenster->BefehlAusfuehren(QStringLiteral("16|ShutDown|Restart"));
    EXPECT_TRUE(system.letzterNeustart);
    EXPECT_TRUE(ende);
    EXPECT_TRUE(fenster->beendet());
    EXPECT_FALSE(fenster->server().aktiv());
}

TEST_F(Werbung, FernwartungStartetUndBeendetDenBefehl)
{
    // The command only sleeps for 30 seconds, long enough to be found running. The check after
    // "Aus" therefore proves that it was ended and did not finish by itself.
    starten("[Programm]\r\nFernwartung=sleep 30\r\nFernwartungErlaubt=1\r\n[Tcp]\r\nPort=0\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("18|TeamViewer|Ein"));
    EXPECT_TRUE(fenster->fernwartung().laeuft());
    fenster->BefehlAusfuehren(QStringLiteral("18|TeamViewer|Aus"));
    EXPECT_FALSE(fenster->fernwartung().laeuft());
    // Without a command line the program file in the program folder counts; it is missing here.
    TFernwartung f;
    f.einstellen(QString(), ordner.path());
    EXPECT_EQ(f.programm(), ordner.filePath(QStringLiteral("TeamViewerQS")));
    EXPECT_FALSE(f.starten());
}

TEST_F(Werbung, WebwerbungVomServerNachDerVersion)
{
    // A small HTTP peer: the page says 8 seconds, then the picture.
    QTcpServer http;
    // Listens on this machine only, with a port picked by the system. The settings can be written
    // only afterwards, when the number is known.
    ASSERT_TRUE(http.listen(QHostAddress::LocalHost));
    QByteArray bild;
    {
        QImage b(20, 10, QImage::Format_RGB32);
        b.fill(Qt::blue);
        // The inner braces limit the buffer's life to the encoding. Later only the finished JPEG
        // bytes in bild are used.
        QBuffer puffer(&bild);
        puffer.open(QIODevice::WriteOnly);
        b.save(&puffer, "JPG");
    }
    QStringList pfade;
    QObject::connect(&http, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = http.nextPendingConnection()) {
            // The socket is also the context object, so the connection goes when it does. The
            // other names are captured by reference, which works because they outlive the wait
            // below.
            QObject::connect(s, &QTcpSocket::readyRead, s, [&, s] {
                const QByteArray anfrage = s->readAll();
                // The path is the second word of the request line, as in "GET /x.html HTTP/1.1".
                // value returns an empty array if there is no second word.
                const QByteArray pfad = anfrage.split(' ').value(1);
                pfade << QString::fromLatin1(pfad);
                const QByteArray inhalt = pfad.endsWith(".html") ? QByteArray("8") : bild;
                // The length header and the closed connection both tell the client where the
                // answer ends.
                s->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(inhalt.size())
                         + "\r\nConnection: close\r\n\r\n" + inhalt);
                s->disconnectFromHost();
            });
        }
    });
    starten("[Tcp]\r\nPort=0\r\n[Internet]\r\nUpdateserver=http://127.0.0.1:" + QByteArray::number(http.serverPort())
            + "/\r\n");
    // The fetch runs in the background from the start of the window, so the test waits for the 8
    // seconds from the page to arrive.
    ASSERT_TRUE(WartenBis([&] { return fenster->webSekunden() == 8; }));
    // Exactly two requests, and the page comes before the picture.
    EXPECT_EQ(pfade, (QStringList{"/Update/Werbung_Varnix.html", "/Update/Werbung_Varnix.jpg"}));
    EXPECT_TRUE(QFileInfo::exists(daten(QStringLiteral("Werbung_Varnix.jpg"))));
    // The fetched advert is held back until the version panel ends. It then starts with the 8
    // seconds from the server as its countdown.
    fenster->TimerVersionGo();
    EXPECT_TRUE(fenster->webSeiteZeigt());
    EXPECT_EQ(fenster->countdown(), 8);
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
    for (int i = 0; i < 8; ++i)
        fenster->TimerAnzeigeGo();
    EXPECT_FALSE(fenster->webSeiteZeigt());
    EXPECT_TRUE(fenster->PanelWerbung->Image->isHidden());
}

TEST(Webwerbung, FehlschlagAendertNichts)
{
    QTcpServer stumm;   // accepts and never answers: the time-out ends the fetch
    ASSERT_TRUE(stumm.listen(QHostAddress::LocalHost));
    QTemporaryDir d;
    TWebwerbungAbruf abruf;
    // Shortens the time limit to 300 ms. The wait below allows 5000 ms, enough room for a slow
    // machine.
    abruf.zeitlimitSetzen(300);
    int fertig = 0;
    QObject::connect(&abruf, &TWebwerbungAbruf::fertig, [&](int) { ++fertig; });
    abruf.abrufen(QStringLiteral("127.0.0.1:%1").arg(stumm.serverPort()), d.path());
    EXPECT_TRUE(abruf.laeuft());
    ASSERT_TRUE(WartenBis([&] { return !abruf.laeuft(); }, 5000));
    // A failed fetch must not send the fertig signal, so a listener never gets a number of seconds
    // that no server sent.
    EXPECT_EQ(fertig, 0);
    abruf.abrufen(QString(), d.path());   // no server set: nothing
    EXPECT_FALSE(abruf.laeuft());
}

TEST_F(Werbung, VideoDasNichtSpieltBeendetNichtDasProgramm)
{
    starten("[Tcp]\r\nPort=0\r\n");
    // Filled with the byte that the header test above already sees refused, so the plausibility
    // check has to stop this file.
    DateiSchreiben(daten(QStringLiteral("kaputt.mpg")), QByteArray(4096, '\x7f'));
    DateiSchreiben(daten(QStringLiteral("Werbung.dat")), "kaputt.mpg|2|2|16\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("10|Ein"));
    fenster->TimerWerbungGo();
    // The refused video still counts as shown. Its 2 s run out as usual, and the next tick resets
    // the flag.
    EXPECT_TRUE(fenster->werbung().Zeigt);
    EXPECT_FALSE(fenster->videoLaeuft());   // refused before the player sees it
    // No player object may exist at this point, which shows that the file never got as far as
    // playback.
    EXPECT_EQ(fenster->PanelWerbung->Video->player(), nullptr);
    EXPECT_FALSE(fenster->beendet());
    EXPECT_TRUE(fenster->TimerWerbung.isActive());   // the slideshow goes on
    fenster->TimerWerbungGo();
    EXPECT_FALSE(fenster->werbung().Zeigt);
}

TEST_F(Werbung, BloeckeWechselnUndNeuLaden)
{
    ASSERT_TRUE(ordner.isValid());
    // Written before starten, because the window needs the switch and its interval of 7000 ms when
    // it starts.
    DateiSchreiben(ordner.filePath(QStringLiteral("Anzeige.inf")), "[Anzeige]\r\nWechsel=1\r\nIntervall=7000\r\n");
    starten("[Tcp]\r\nPort=0\r\n");
    alle({"2|1|True|Erster|6|0|2|True|False|False|False|1", "6|1|1|Heim A", "2|2|True|Zweiter|6|0|2|True|False|False|False|1",
          "6|2|1|Heim B"});
    EXPECT_TRUE(fenster->TimerWechsel.isActive());
    EXPECT_EQ(fenster->TimerWechsel.interval(), 7000);
    QStringList gezeigt;
    for (int i = 0; i < 3; ++i) {
        // Block 1 is the starting point, so the first change leads to block 2. After the last
        // block it goes round to the first again.
        fenster->TimerWechselGo();
        gezeigt << fenster->PanelErgebnis->LHeim->text();
    }
    EXPECT_EQ(gezeigt, (QStringList{"Heim B", "Heim A", "Heim B"}));

    DateiSchreiben(ordner.filePath(QStringLiteral("Anzeige.inf")), "[Anzeige]\r\nHeaderFontSize=40\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("3|Reload"));
    EXPECT_EQ(fenster->PanelErgebnis->LHeim->font().pointSize(), 40);
    // The new file has no Wechsel key, and the old value 1 must not survive. A reload replaces the
    // settings and does not merge them.
    EXPECT_FALSE(fenster->einstellungen().Wechsel);
}

// "Werbung.dat" as the main program writes it names the media by the display PC's own folder
// "C:\Anzeige\Daten\"; the display shows them from its data folder.
TEST_F(Werbung, DiashowMitDemOrdnerDesHauptprogramms)
{
    starten("[Tcp]\r\nPort=0\r\n");
    BildSchreiben(daten(QStringLiteral("Fest.jpg")));
    // Only the file name after the foreign folder can be used here. The picture itself was written
    // to the test's data folder above.
    DateiSchreiben(daten(QStringLiteral("Werbung.dat")), "C:\\Anzeige\\Daten\\Fest.jpg|2|2|16\r\n");
    fenster->BefehlAusfuehren(QStringLiteral("1|1"));
    fenster->BefehlAusfuehren(QStringLiteral("10|Ein"));
    ASSERT_TRUE(fenster->werbung().An);
    fenster->TimerWerbungGo();
    EXPECT_EQ(fenster->vorderesPanel(), fenster->PanelWerbung);
    EXPECT_FALSE(fenster->PanelWerbung->Image->isHidden());
    // A visible image label could still be empty. A loaded picture proves that the path was mapped
    // to the data folder and the file was read.
    EXPECT_FALSE(fenster->PanelWerbung->Image->bild().isNull());
}
