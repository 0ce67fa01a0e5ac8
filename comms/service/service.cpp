/*
 * Builds and runs the service dialog: CAN recording with its filters, hand-made messages, the
 * installation test and remote maintenance. Showing the window loads the stored settings into the
 * controls through FormShow; Ok collects them again with wahlAus and passes them on. The work
 * itself lies in service functions and behind ServiceUmgebung, while the dialog mostly gathers
 * input and shows errors. During an installation test the answers come in through Antwort and
 * Zeile, which write to the memo only while AnlagentestAktiv is set.
 */
#include "comms/service/service.h"
#include "foundation/prozessstart.h"

#include "comms/service/servicelogik.h"
#include "comms/service/testmemo.h"
#include "comms/web/ftpserver.h"
#include "comms/web/webauftrag.h"
#include "comms/web/webwerte.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QUrl>
#include <QVBoxLayout>

void TServiceUmgebungFehlt::UpdateAnbieten() { NichtVerfuegbar(QStringLiteral("Das Programmupdate")); }
void TServiceUmgebungFehlt::ProtokollUmschalten() { NichtVerfuegbar(QStringLiteral("Das Protokollfenster")); }
void TServiceUmgebungFehlt::FernwartungUmschalten() { NichtVerfuegbar(QStringLiteral("Die Fernwartung")); }

namespace {

// Made without a parent; the layout it is added to hands it to the dialog, which then owns it.
QCheckBox *kasten(const char *name, const QString &text)
{
    auto *c = new QCheckBox(text);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QPushButton *knopf(const char *name, const QString &text, const QString &hinweis = QString())
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(hinweis);
    return b;
}

// The "#" target is a dummy that makes the label emit linkActivated; the connected slot decides
// what happens. The text is escaped because the label shows it as HTML.
QLabel *verweis(const char *name, const QString &text)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(text.toHtmlEscaped()));
    l->setObjectName(QString::fromLatin1(name));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}

// An empty text means there is nothing to report, so callers may pass their error string on
// without checking it.
void dateifehler(const QString &fehler)
{
    if (!fehler.isEmpty())
        HinweisZeigen(fehler);
}

} // namespace

// Creates all controls once and connects them; their values come later, in FormShow, each time the
// window is shown.
TService::TService(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Service"));
    setWindowTitle(QStringLiteral("Service"));
    auto *spalte = new QVBoxLayout(this);

    // recording
    auto *aufzeichnung = new QGroupBox(QStringLiteral("Aufzeichnung"));
    auto *ag = new QGridLayout(aufzeichnung);
    CBAufzeichnen = kasten("CBAufzeichnen", QStringLiteral("CAN Messages aufzeichnen"));
    CBDatei = kasten("CBDatei", QStringLiteral("in Datei"));
    CBProtokoll = kasten("CBProtokoll", QStringLiteral("im Protokoll"));
    CBProtokoll->setToolTip(QStringLiteral("Protokoll wird bei Programmende gelöscht"));
    ag->addWidget(CBAufzeichnen, 0, 0, 1, 2);
    ag->addWidget(CBDatei, 1, 0);
    ag->addWidget(CBProtokoll, 1, 1);
    auto *bahnfilter = new QGroupBox(QStringLiteral("Bahnfilter"));
    auto *bg = new QGridLayout(bahnfilter);
    // Fills two columns of eight from top to bottom: n = 9 is "Bahn 10" in row 1 of column 1. The
    // array counts from 0, the captions and object names from 1.
    for (int n = 0; n < 16; ++n) {
        CBUnit[static_cast<std::size_t>(n)] = kasten(qPrintable(QStringLiteral("CBUnit%1").arg(n + 1)), QStringLiteral("Bahn %1").arg(n + 1));
        bg->addWidget(CBUnit[static_cast<std::size_t>(n)], n % 8, n / 8);
    }
    auto *messagefilter = new QGroupBox(QStringLiteral("Messagefilter"));
    auto *mg = new QVBoxLayout(messagefilter);
    CBKommend = kasten("CBKommend", QStringLiteral("kommende Messages"));
    CBGehend = kasten("CBGehend", QStringLiteral("gehende Messages"));
    CBWuerfe = kasten("CBWuerfe", QStringLiteral("Würfe"));
    CBBahnsteuerung = kasten("CBBahnsteuerung", QStringLiteral("Bahnsteuerung"));
    CBMannschaftsanz = kasten("CBMannschaftsanz", QStringLiteral("Mannschaftsanzeige"));
    CBNamenanz = kasten("CBNamenanz", QStringLiteral("Namenanzeige"));
    for (QCheckBox *c : {CBKommend, CBGehend, CBWuerfe, CBBahnsteuerung, CBMannschaftsanz, CBNamenanz})
        mg->addWidget(c);
    ag->addWidget(bahnfilter, 2, 0);
    ag->addWidget(messagefilter, 2, 1);
    auto *protokollknoepfe = new QHBoxLayout;
    BtnProtokoll = knopf("BtnProtokoll", QStringLiteral("Protokoll"), QStringLiteral("Protokollfenster anzeigen"));
    BtnMarke = knopf("BtnMarke", QStringLiteral("Marker"), QStringLiteral("eine Marke im Protokoll setzen"));
    BtnLoeschen = knopf("BtnLoeschen", QStringLiteral("Löschen"), QStringLiteral("Protokoll löschen"));
    BtnMailSenden = knopf("BtnMailSenden", QStringLiteral("eMail"), QStringLiteral("Protokoll senden"));
    for (QPushButton *b : {BtnProtokoll, BtnMarke, BtnLoeschen, BtnMailSenden})
        protokollknoepfe->addWidget(b);
    ag->addLayout(protokollknoepfe, 3, 0, 1, 2);
    spalte->addWidget(aufzeichnung);

    // hand-made message and installation test
    auto *senden = new QGroupBox(QStringLiteral("CAN Message"));
    auto *sg = new QGridLayout(senden);
    sg->addWidget(new QLabel(QStringLiteral("Adresse:")), 0, 0);
    CSendenAdresse = new QComboBox;
    CSendenAdresse->setObjectName(QStringLiteral("CSendenAdresse"));
    // The position in this list is what BtnCanSendenClick passes on: 0 to 15 are the lanes, 16 the
    // team display, 17 the name display. A new entry in between would shift the meaning of those
    // after it.
    for (int n = 1; n <= 16; ++n)
        CSendenAdresse->addItem(QStringLiteral("Bahn %1").arg(n));
    CSendenAdresse->addItem(QStringLiteral("Mannschaftsanzeige"));
    CSendenAdresse->addItem(QStringLiteral("Namenanzeige"));
    // No address is preselected, so the index stays -1 until the user picks one.
    CSendenAdresse->setCurrentIndex(-1);
    sg->addWidget(CSendenAdresse, 0, 1, 1, 4);
    sg->addWidget(new QLabel(QStringLiteral("Daten:")), 1, 0);
    auto *daten = new QHBoxLayout;
    // One validator serves all eight fields. It also accepts an empty field, so a message may have
    // fewer than eight bytes filled in.
    const auto *hex = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,2}")), this);
    for (int i = 0; i < 8; ++i) {
        auto *e = new QLineEdit;
        e->setObjectName(QStringLiteral("EDaten%1").arg(i + 1));
        e->setMaxLength(2);
        e->setValidator(hex);
        e->setMaximumWidth(36);
        EDaten[static_cast<std::size_t>(i)] = e;
        daten->addWidget(e);
    }
    sg->addLayout(daten, 1, 1, 1, 4);
    BtnCanSenden = knopf("BtnCanSenden", QStringLiteral("Senden"), QStringLiteral("Daten senden"));
    BtnAnlagetest = knopf("BtnAnlagetest", QStringLiteral("Anlagentest"), QStringLiteral("Bahnanlage testen"));
    sg->addWidget(BtnCanSenden, 2, 1);
    sg->addWidget(BtnAnlagetest, 2, 2);
    spalte->addWidget(senden);

    // remote maintenance
    auto *fernwartung = new QGroupBox(QStringLiteral("Fernwartung"));
    auto *fg = new QHBoxLayout(fernwartung);
    fg->addWidget(new QLabel(QStringLiteral("Adresse:")));
    EFernwAdresse = new QLineEdit;
    EFernwAdresse->setObjectName(QStringLiteral("EFernwAdresse"));
    EFernwAdresse->setMaxLength(100);
    EFernwAdresseKnopf = knopf("EFernwAdresseKnopf", QStringLiteral("..."));
    BtnFernwartung = knopf("BtnFernwartung", QStringLiteral("Fernwartung"), QStringLiteral("Steuerung über das Web"));
    fg->addWidget(EFernwAdresse, 1);
    fg->addWidget(EFernwAdresseKnopf);
    fg->addWidget(BtnFernwartung);
    spalte->addWidget(fernwartung);

    auto *unten = new QHBoxLayout;
    LUpdate = verweis("LUpdate", QStringLiteral("nach neuen Updates suchen"));
    LServiceseite = verweis("LServiceseite", QStringLiteral("Website durchsuchen"));
    unten->addWidget(LUpdate);
    unten->addWidget(LServiceseite);
    unten->addStretch();
    BtnOk = knopf("BtnOk", QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = knopf("BtnAbbrechen", QStringLiteral("Abbrechen"));
    unten->addWidget(BtnOk);
    unten->addWidget(BtnAbbrechen);
    spalte->addLayout(unten);

    // the test memo lies over the page while the test runs
    MemoTest = new TTestMemo(this);

    // Uses clicked and not toggled: the setChecked calls in FormShow do not emit clicked, so
    // loading the settings cannot start or change a recording.
    for (QCheckBox *c : {CBAufzeichnen, CBDatei, CBProtokoll})
        connect(c, &QCheckBox::clicked, this, [this] { aufzeichnungGeaendert(); });
    connect(BtnProtokoll, &QPushButton::clicked, this, [] { ServiceUmgebung->ProtokollUmschalten(); });
    connect(BtnMarke, &QPushButton::clicked, this, &TService::BtnMarkeClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TService::BtnLoeschenClick);
    connect(BtnMailSenden, &QPushButton::clicked, this, &TService::BtnMailSendenClick);
    connect(BtnCanSenden, &QPushButton::clicked, this, &TService::BtnCanSendenClick);
    connect(BtnAnlagetest, &QPushButton::clicked, this, &TService::BtnAnlagetestClick);
    connect(EFernwAdresseKnopf, &QPushButton::clicked, this, &TService::EFernwAdresseKnopfClick);
    connect(BtnFernwartung, &QPushButton::clicked, this, &TService::BtnFernwartungClick);
    connect(LUpdate, &QLabel::linkActivated, this, [] { ServiceUmgebung->UpdateAnbieten(); });
    connect(LServiceseite, &QLabel::linkActivated, this, &TService::LServiceseiteClick);
    connect(BtnOk, &QPushButton::clicked, this, &TService::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // Held in a replaceable function, so the way an address is opened can be exchanged without
    // touching LServiceseiteClick.
    AdresseOeffnen = [](const QString &a) { DesktopOeffnen(QUrl(a)); };

    // Scaling and translation take the whole window, so they come after the last control has been
    // created.
    FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
    ServiceUmgebung->InfoPruefen();
}

// The memo is a child widget and still exists here; Qt deletes the children only after this body
// has run.
TService::~TService() { anlagentestBeenden(); }

// Reloads the controls at each show event, so changes dropped with Abbrechen do not reappear when
// the same window is opened again.
void TService::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormShow();
}

// Ok, Abbrechen, Escape and closing the window all end up here, so a running test is ended
// whichever way the dialog goes.
void TService::done(int ergebnis)
{
    anlagentestBeenden();
    QDialog::done(ergebnis);
}

// Function keys are offered to the program first; only what it does not take reaches the dialog,
// such as Escape to cancel.
void TService::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}


// Copies the current recording choice and the maintenance address into the controls. It is the
// counterpart of wahlAus: a new filter has to be added in both, or Ok would not carry it over.
void TService::FormShow()
{
    const TAufzeichnungsWahl w = TAufzeichnungsWahl::Aktuell();
    CBAufzeichnen->setChecked(w.Aufzeichnen);
    CBDatei->setChecked(w.Datei);
    CBProtokoll->setChecked(w.Protokoll);
    // Unit counts from 1, CBUnit from 0. Boxes of lanes beyond the installed number are hidden but
    // still get their value, so Ok hands it back unchanged.
    for (int n = 1; n <= 16; ++n) {
        QCheckBox *c = CBUnit[static_cast<std::size_t>(n - 1)];
        c->setChecked(w.Unit[n]);
        c->setVisible(n <= BahnEinst.bahnenAnzahl());
    }
    CBKommend->setChecked(w.In);
    CBGehend->setChecked(w.Out);
    CBWuerfe->setChecked(w.Wuerfe);
    CBBahnsteuerung->setChecked(w.Bahnsteuerung);
    CBMannschaftsanz->setChecked(w.Mannschaftanz);
    CBNamenanz->setChecked(w.Namenanz);
    EFernwAdresse->setText(FernwartungAdresse);
    // Read when the window is shown; a connection that comes or goes while it is open does not
    // change the button.
    BtnCanSenden->setEnabled(CanVerbunden);
    BtnFernwartung->setEnabled(ServiceUmgebung->InternetErreichbar());
    MemoTest->hide();
    // Comes last because it derives the enabled state from the ticks set above.
    zustandSetzen();
}

// Greys out targets and filters while recording is off but leaves their ticks alone, so they
// return unchanged when it is switched on again.
void TService::zustandSetzen()
{
    const bool an = CBAufzeichnen->isChecked();
    CBDatei->setEnabled(an);
    CBProtokoll->setEnabled(an);
    for (QCheckBox *c : CBUnit)
        c->setEnabled(an);
    for (QCheckBox *c : {CBKommend, CBGehend, CBWuerfe, CBBahnsteuerung, CBMannschaftsanz, CBNamenanz})
        c->setEnabled(an);
    // Follows the tick for the log alone, whether or not recording is on.
    BtnProtokoll->setEnabled(CBProtokoll->isChecked());
    BtnMailSenden->setEnabled(CANDatei && ServiceUmgebung->InternetErreichbar());
}

namespace {

// Reads the controls into a fresh choice, hidden and disabled boxes included.
TAufzeichnungsWahl wahlAus(const TService &s)
{
    TAufzeichnungsWahl w;
    w.Aufzeichnen = s.CBAufzeichnen->isChecked();
    w.Datei = s.CBDatei->isChecked();
    w.Protokoll = s.CBProtokoll->isChecked();
    for (int n = 1; n <= 16; ++n)
        w.Unit[n] = s.CBUnit[static_cast<std::size_t>(n - 1)]->isChecked();
    w.In = s.CBKommend->isChecked();
    w.Out = s.CBGehend->isChecked();
    w.Wuerfe = s.CBWuerfe->isChecked();
    w.Bahnsteuerung = s.CBBahnsteuerung->isChecked();
    w.Mannschaftanz = s.CBMannschaftsanz->isChecked();
    w.Namenanz = s.CBNamenanz->isChecked();
    return w;
}

} // namespace

// With the log ticked, the complete current choice takes effect at once. Otherwise it waits for
// Ok, and so does a change to a lane or message filter, as those boxes are not connected here.
void TService::aufzeichnungGeaendert()
{
    zustandSetzen();
    if (CBProtokoll->isChecked())
        AufzeichnungSofort(wahlAus(*this));
}

void TService::BtnOkClick()
{
    QString fehler;
    // A failure is reported before the dialog closes; it does not keep the window open.
    if (!AufzeichnungUebernehmen(wahlAus(*this), EFernwAdresse->text(), fehler))
        dateifehler(fehler);
    accept();
}

void TService::BtnMarkeClick()
{
    QString text;
    // The general input box serves for the marker text; anything but its Ok leaves the log
    // untouched.
    if (KennwortEingeben(TextNachGruppe(QStringLiteral("Allgemein"), QStringLiteral("Textmarke:")), false, text) != mrOk)
        return;
    QString fehler;
    if (!TextmarkeSetzen(text, fehler))
        dateifehler(fehler);
}

void TService::BtnLoeschenClick()
{
    QString fehler;
    if (!AufzeichnungLoeschen(fehler))
        dateifehler(fehler);
}

void TService::BtnMailSendenClick()
{
    QString fehler;
    TestberichtSenden(fehler);
    dateifehler(fehler);
}

// Field texts and list index go on as entered, including empty fields and the index -1; nothing is
// checked or converted here.
void TService::BtnCanSendenClick()
{
    THandFelder felder;
    for (int i = 0; i < 8; ++i)
        felder[static_cast<std::size_t>(i)] = EDaten[static_cast<std::size_t>(i)]->text();
    HandNachrichtSenden(CSendenAdresse->currentIndex(), felder);
}

// Works as a switch: the first click starts the test, a click while it runs ends it.
void TService::BtnAnlagetestClick()
{
    if (AnlagentestAktiv) {
        anlagentestBeenden();
        return;
    }
    MemoTest->clear();
    // Leaves a margin of 10 pixels and the lowest 60 free for the button row: in a window of 600
    // by 500 the memo measures 580 by 430. The size is set at the start of a test and does not
    // follow a later resize.
    MemoTest->setGeometry(rect().adjusted(10, 10, -10, -60));
    MemoTest->show();
    MemoTest->raise();
    // Has to be set before the query goes out, since Antwort and Zeile drop everything that
    // arrives while it is false.
    AnlagentestAktiv = true;
    AnlagentestAnfragen();
}

// May be called with no test running. Answers that arrive later are ignored because the flag is
// cleared.
void TService::anlagentestBeenden()
{
    AnlagentestAktiv = false;
    if (MemoTest)
        MemoTest->hide();
}

// Writes one line per answer with each byte as two upper-case hex digits: lane 3 with the bytes 10
// and 255 gives "Bahn 3: 0A FF". At most eight bytes are read, even if laenge is larger.
void TService::Antwort(int bahn, int laenge, const TBahnDaten &daten)
{
    if (!AnlagentestAktiv)
        return;
    QString z = QStringLiteral("Bahn %1:").arg(bahn);
    for (int i = 0; i < laenge && i < 8; ++i)
        z += QStringLiteral(" %1").arg(daten[static_cast<std::size_t>(i)], 2, 16, QLatin1Char('0')).toUpper();
    Zeile(z);
}

void TService::Zeile(const QString &z)
{
    if (!AnlagentestAktiv)
        return;
    // the memo holds at most 1000 characters: the oldest lines go first
    QString alles = MemoTest->toPlainText();
    alles += (alles.isEmpty() ? QString() : QStringLiteral("\n")) + z;
    // 990 characters plus a line break and a new line of 20 make 1,011, so whole lines go from the
    // top until at most 1,000 are left. If a single line is longer than that, its last 1,000
    // characters remain.
    while (alles.size() > 1000 && alles.contains(QLatin1Char('\n')))
        alles.remove(0, alles.indexOf(QLatin1Char('\n')) + 1);
    MemoTest->setPlainText(alles.right(1000));
}

// The address is stored before the switch and takes effect without Ok; Abbrechen does not take it
// back.
void TService::BtnFernwartungClick()
{
    FernwartungAdresse = EFernwAdresse->text().left(100);
    ServiceUmgebung->FernwartungUmschalten();
}

void TService::EFernwAdresseKnopfClick()
{
    try {
        // The shared web job gets the program's own FTP login and the path typed so far; it must
        // be filled before the browser opens.
        const TWebwerte w = Webwerte::Lesen(TWebBereich::Programm, nullptr);
        TWebAuftrag &a = WebAuftrag();
        a.FtpHost = w.FtpHost;
        a.FtpPort = w.FtpPort;
        a.FtpBenutzer = w.FtpBenutzer;
        a.FtpPasswort = w.FtpPasswort;
        a.Pfad = EFernwAdresse->text();
        FtpBrowserZeigen(EFernwAdresse);
    } catch (...) {
    }
}

// An empty server setting makes the link do nothing. A name without a scheme gets https, one with
// a scheme keeps it, and the slash is added only if it is missing, so the page name can simply be
// appended.
void TService::LServiceseiteClick()
{
    QString server = Updateserver.trimmed();
    if (server.isEmpty())
        return;
    if (!server.contains(QStringLiteral("://")))
        server.prepend(QStringLiteral("https://"));
    if (!server.endsWith(QLatin1Char('/')))
        server += QLatin1Char('/');
    if (AdresseOeffnen)
        AdresseOeffnen(server + QStringLiteral("index.html"));
}

// Created at the first call and kept for the rest of the program, so every caller gets the same
// window. As it is a widget, the first call needs a running QApplication.
TService &ServiceFenster()
{
    static TService *s = nullptr;
    if (!s)
        s = new TService;
    return *s;
}
