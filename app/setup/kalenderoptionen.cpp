/*
 * Edits the calendar, lane booking and lane switching options on three pages. FormActivate reads
 * the stored values into the working copy m_werte, and only BtnOkClick hands the result of Werte
 * on, so cancelling drops the edits. On the switching page one set of controls serves all lanes
 * and ports: m_bahn and m_port say whose values are on screen, and these are saved back before
 * others are loaded. The two clean-up buttons are the exception, as they act at once after a
 * question.
 */
#include "app/setup/kalenderoptionen.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "app/setup/setupui.h"
#include "app/ports.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

using namespace setupui;

namespace {

QLineEdit *zahlfeld(QWidget *p, int stellen)
{
    QLineEdit *e = feld(p, stellen);
    e->setValidator(ziffern(e, stellen));
    return e;
}

// The text is also the value: portSpeichern converts it with toInt, and CSchnittstelleChange finds
// the entry by the number's text.
const QStringList baudraten{QStringLiteral("19200"), QStringLiteral("9600"), QStringLiteral("7200"), QStringLiteral("4800"),
                            QStringLiteral("3600"), QStringLiteral("2400"), QStringLiteral("1200")};

// Takes a time as a fraction of a day: 0.0208333 * 1440 is about 30, giving 00:30. Rounding
// matters because such fractions are rarely exact, and cutting off could lose a minute. A full day
// wraps to 00:00.
QTime alsZeit(double tage)
{
    const int minuten = static_cast<int>(std::lround(tage * 24 * 60));
    return QTime(0, 0).addSecs(minuten * 60);
}

// The inverse of alsZeit in whole minutes: 01:30 is 90 / 1440 = 0.0625.
double alsTage(const QTime &t) { return (t.hour() * 60 + t.minute()) / (24.0 * 60.0); }

} // namespace

TKalenderoptionen::TKalenderoptionen(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TKalenderoptionen"));
    setWindowTitle(QStringLiteral("Kalenderoptionen"));
    resize(759, 432);
    auto *v = new QVBoxLayout(this);
    auto *h = new QHBoxLayout;
    v->addLayout(h, 1);
    TreeView = new QTreeWidget(this);
    TreeView->setHeaderHidden(true);
    TreeView->setFixedWidth(180);
    // The row order fixes the page numbers: row 0 is page 1 in SeiteZeigen.
    for (const char *k : {"Termine", "Bahnbelegung", "Bahnschaltung"})
        new QTreeWidgetItem(TreeView, {QString::fromUtf8(k)});
    h->addWidget(TreeView);
    auto *stapel = new QWidget(this);
    auto *sl = new QVBoxLayout(stapel);
    h->addWidget(stapel, 1);

    // page "Termine"
    PanelTermine = new QWidget(stapel);
    auto *t = new QFormLayout(PanelTermine);
    CBTerminLoeschen = box(PanelTermine, QStringLiteral("Termine und erledigte Aufgaben nach"));
    ETerminLoeschen = zahlfeld(PanelTermine, 2);
    auto *loeschen = new QHBoxLayout;
    loeschen->addWidget(ETerminLoeschen);
    loeschen->addWidget(new QLabel(QStringLiteral("Tagen löschen"), PanelTermine));
    t->addRow(CBTerminLoeschen, loeschen);
    CBAufgabeVerstrichen = box(PanelTermine, QStringLiteral("verstrichene Aufgaben anzeigen"));
    CBTerminFolgend = box(PanelTermine, QStringLiteral("auch Termine der nächsten Tage anzeigen"));
    t->addRow(CBAufgabeVerstrichen);
    t->addRow(CBTerminFolgend);
    LBtnTerminErledigt = knopf(PanelTermine, QStringLiteral("erledigte Aufgaben löschen"), QStringLiteral("alle erledigten Aufgaben löschen"));
    LBtnTerminVerstrichen = knopf(PanelTermine, QStringLiteral("verstrichene Termine löschen"), QStringLiteral("alle verstrichenen Termine löschen"));
    LBtnTerminErledigt->setFlat(true);
    LBtnTerminVerstrichen->setFlat(true);
    t->addRow(LBtnTerminErledigt);
    t->addRow(LBtnTerminVerstrichen);
    ETerminSounddatei = feld(PanelTermine);
    BtnSoundSuchen = knopf(PanelTermine, QStringLiteral("..."), QStringLiteral("Sounddatei suchen"));
    BtnSoundHoeren = knopf(PanelTermine, QStringLiteral("♪"), QStringLiteral("Sounddatei anhören"));
    auto *sound = mitKnopf(PanelTermine, ETerminSounddatei, BtnSoundSuchen);
    sound->layout()->addWidget(BtnSoundHoeren);
    t->addRow(QStringLiteral("Sound Erinnerung:"), sound);
    CBTerminVor = box(PanelTermine, QStringLiteral("vor dem Termin erinnern"));
    ETerminVor = zahlfeld(PanelTermine, 4);
    CBTerminNach = box(PanelTermine, QStringLiteral("nach dem Termin erinnern"));
    ETerminNach = zahlfeld(PanelTermine, 4);
    // Pairs each check box with its minutes field so that both share a row; CBTerminClick uses the
    // same pairs for enabling.
    for (auto [c, e] : {std::pair{CBTerminVor, ETerminVor}, std::pair{CBTerminNach, ETerminNach}}) {
        auto *r = new QHBoxLayout;
        r->addWidget(e);
        r->addWidget(new QLabel(QStringLiteral("Minuten"), PanelTermine));
        t->addRow(c, r);
    }
    CBTerminProgrammstart = box(PanelTermine, QStringLiteral("bei Programmstart erinnern"));
    t->addRow(CBTerminProgrammstart);

    // page "Bahnbelegung"
    PanelBahnbelegung = new QWidget(stapel);
    auto *b = new QFormLayout(PanelBahnbelegung);
    EStellen = zahlfeld(PanelBahnbelegung, 2);
    b->addRow(QStringLiteral("Stellen Belegungsnr.:"), EStellen);
    CBAutoKurzname = box(PanelBahnbelegung, QStringLiteral("Kurzname automatisch erzeugen"));
    b->addRow(CBAutoKurzname);
    EZeitspanne = new QTimeEdit(PanelBahnbelegung);
    EZeitspanne->setDisplayFormat(QStringLiteral("HH:mm"));
    EZeitspanne->setWrapping(true);
    EZeitspanne->setToolTip(QStringLiteral("Zeileneinteilung des Belegungsplans"));
    BtnZeitUp = knopf(PanelBahnbelegung, QStringLiteral("▲"));
    BtnZeitDown = knopf(PanelBahnbelegung, QStringLiteral("▼"));
    auto *zeit = mitKnopf(PanelBahnbelegung, EZeitspanne, BtnZeitUp);
    zeit->layout()->addWidget(BtnZeitDown);
    b->addRow(QStringLiteral("Zeitspanne Belegungsplan:"), zeit);
    CBAutoSchalten = box(PanelBahnbelegung, QStringLiteral("Bahnen automatisch schalten"));
    b->addRow(CBAutoSchalten);

    // page "Bahnschaltung"
    PanelBahnschaltung = new QWidget(stapel);
    auto *sv = new QVBoxLayout(PanelBahnschaltung);
    auto *gruppe = new QGroupBox(QStringLiteral("Schnittstelle"), PanelBahnschaltung);
    sv->addWidget(gruppe);
    auto *s = new QFormLayout(gruppe);
    // Lane number is index + 1; CBahnChange converts in both directions.
    CBahn = liste(gruppe, nummeriert(QStringLiteral("Bahn "), 1, 16));
    CBahn->setToolTip(QStringLiteral("Bahn auswählen"));
    ERelais = zahlfeld(gruppe, 2);
    // With "keine" at index 0, the index of a COM entry serves directly as the position in
    // m_werte.Ports.
    CSchnittstelle = liste(gruppe, QStringList{QStringLiteral("keine")} + SchnittstellenNamen(QStringLiteral("COM"), 1, 4));
    CSchnittstelle->setToolTip(QStringLiteral("Port einstellen"));
    CBaud = liste(gruppe, baudraten);
    CBaud->setToolTip(QStringLiteral("Übertragungsgeschwindigkeit für COM-Port"));
    CDatenbit = liste(gruppe, nummeriert(QString(), 5, 8));
    CDatenbit->setToolTip(QStringLiteral("Datenlänge für COM-Port"));
    CStopbit = liste(gruppe, nummeriert(QString(), 1, 2));
    CStopbit->setToolTip(QStringLiteral("Stoppbits für COM-Port"));
    // Parity and mode are stored as list positions, so reordering these entries would change the
    // meaning of saved settings.
    CParity = liste(gruppe, {QStringLiteral("keine"), QStringLiteral("gerade"), QStringLiteral("ungerade"),
                             QStringLiteral("Mark"), QStringLiteral("Space")});
    CParity->setToolTip(QStringLiteral("Parität für COM-Port"));
    CMode = liste(gruppe, {QStringLiteral("kein Handshake"), QStringLiteral("CTS prüfen")});
    CMode->setToolTip(QStringLiteral("Handshakeleitungen werden verwendet"));
    s->addRow(QStringLiteral("Bahn:"), CBahn);
    s->addRow(QStringLiteral("Relais:"), ERelais);
    s->addRow(QStringLiteral("Schnittstelle:"), CSchnittstelle);
    s->addRow(QStringLiteral("Baud:"), CBaud);
    s->addRow(QStringLiteral("Datenbit:"), CDatenbit);
    s->addRow(QStringLiteral("Stoppbit:"), CStopbit);
    s->addRow(QStringLiteral("Parität:"), CParity);
    s->addRow(QStringLiteral("Modus:"), CMode);

    // All pages start hidden; one appears only after SeiteZeigen is called or a tree row is
    // pressed.
    for (QWidget *p : {PanelTermine, PanelBahnbelegung, PanelBahnschaltung}) {
        sl->addWidget(p);
        p->setVisible(false);
    }
    auto *k = new QHBoxLayout;
    BtnOk = knopf(this, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = knopf(this, QStringLiteral("Abbrechen"));
    k->addStretch(1);
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    v->addLayout(k);
    TimerBtn = new QTimer(this);
    TimerBtn->setInterval(300);

    connect(TreeView, &QTreeWidget::itemPressed, this,
            [this](QTreeWidgetItem *i) { SeiteZeigen(TreeView->indexOfTopLevelItem(i) + 1); });
    // clicked does not fire on setChecked, which is why FormActivate calls CBTerminClick itself.
    for (QCheckBox *c : {CBTerminLoeschen, CBTerminVor, CBTerminNach})
        connect(c, &QCheckBox::clicked, this, &TKalenderoptionen::CBTerminClick);
    connect(BtnSoundSuchen, &QPushButton::clicked, this, [this] { ETerminSounddateiButtonClick(0); });
    connect(BtnSoundHoeren, &QPushButton::clicked, this, [this] { ETerminSounddateiButtonClick(1); });
    connect(LBtnTerminErledigt, &QPushButton::clicked, this, &TKalenderoptionen::LBtnTerminErledigtClick);
    connect(LBtnTerminVerstrichen, &QPushButton::clicked, this, &TKalenderoptionen::LBtnTerminVerstrichenClick);
    // activated reports only choices made by the user, so code that sets the index must call
    // CBahnChange itself if the lane is to be loaded.
    connect(CBahn, &QComboBox::activated, this, [this] { CBahnChange(); });
    // Unlike the lane box, this signal also fires when code changes the index, as CBahnChange does
    // while loading a lane.
    connect(CSchnittstelle, &QComboBox::currentIndexChanged, this, &TKalenderoptionen::CSchnittstelleChange);
    // Pressed and released are used instead of clicked so that holding the button repeats the
    // step.
    connect(BtnZeitUp, &QPushButton::pressed, this, [this] { EBtnDown(1); });
    connect(BtnZeitDown, &QPushButton::pressed, this, [this] { EBtnDown(2); });
    connect(BtnZeitUp, &QPushButton::released, this, &TKalenderoptionen::EBtnUp);
    connect(BtnZeitDown, &QPushButton::released, this, &TKalenderoptionen::EBtnUp);
    connect(TimerBtn, &QTimer::timeout, this, &TKalenderoptionen::TimerBtnTimer);
    connect(BtnOk, &QPushButton::clicked, this, &TKalenderoptionen::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FensterSkalieren(this, DialogSize);
    FensterUebersetzen(this, QStringLiteral("Optionen"));
}

void TKalenderoptionen::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TKalenderoptionen::FormActivate()
{
    // A fresh working copy on each showing; edits from a cancelled showing do not carry over.
    m_werte = KalenderWerteLesen();
    CBTerminLoeschen->setChecked(m_werte.TerminLoeschenAn);
    ETerminLoeschen->setText(m_werte.TerminLoeschen);
    CBAufgabeVerstrichen->setChecked(m_werte.AufgabeVerstrichen);
    CBTerminFolgend->setChecked(m_werte.TerminFolgend);
    CBTerminProgrammstart->setChecked(m_werte.TerminProgrammstart);
    ETerminSounddatei->setText(m_werte.TerminSound);
    CBTerminVor->setChecked(m_werte.TerminVorAn);
    ETerminVor->setText(m_werte.TerminVor);
    CBTerminNach->setChecked(m_werte.TerminNachAn);
    ETerminNach->setText(m_werte.TerminNach);
    CBTerminClick();
    // The clean-up buttons work on the group of the task view, so they are enabled only while that
    // window is the active one.
    const bool aufgaben = AktivesFenster == faAufgaben;
    LBtnTerminErledigt->setEnabled(aufgaben);
    LBtnTerminVerstrichen->setEnabled(aufgaben);
    EStellen->setText(m_werte.Stellen);
    CBAutoKurzname->setChecked(m_werte.AutoKurzname);
    EZeitspanne->setTime(alsZeit(m_werte.Zeitspanne));
    CBAutoSchalten->setChecked(m_werte.AutoSchalten);
    // Zero marks that no lane or port is on screen yet. Without this, CBahnChange would save
    // leftovers of an earlier showing into the values just read.
    m_bahn = 0;
    m_port = 0;
    ERelais->setText(QStringLiteral("1"));
    CBahn->setCurrentIndex(0);
    CBahnChange();
}

// Pages count from 1, and other numbers are ignored. Selecting the tree row by code does not emit
// itemPressed, so the method is not called again from here.
void TKalenderoptionen::SeiteZeigen(int seite)
{
    if (seite < 1 || seite > 3)
        return;
    QWidget *p[] = {PanelTermine, PanelBahnbelegung, PanelBahnschaltung};
    for (QWidget *w : p)
        w->setVisible(false);
    p[seite - 1]->setVisible(true);
    TreeView->setCurrentItem(TreeView->topLevelItem(seite - 1));
    m_seite = seite;
}

// Fields follow their check boxes. Switching one off also clears its number, so Werte returns an
// empty text for it, and switching it on again does not bring the number back.
void TKalenderoptionen::CBTerminClick()
{
    for (auto [c, e] : {std::pair{CBTerminLoeschen, ETerminLoeschen}, std::pair{CBTerminVor, ETerminVor},
                        std::pair{CBTerminNach, ETerminNach}}) {
        e->setEnabled(c->isChecked());
        if (!c->isChecked())
            e->clear();
    }
}

void TKalenderoptionen::ETerminSounddateiButtonClick(int knopf)
{
    // Plays the file named in the field, so a sound can be heard before it is saved.
    if (knopf == 1) {
        KlangSpielen(ETerminSounddatei->text());
        return;
    }
    const QString d = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                   QStringLiteral("Wave (*.wav);;Midi (*.mdi);;alle Dateien (*)"));
    if (!d.isEmpty())
        ETerminSounddatei->setText(d);
}

void TKalenderoptionen::LBtnTerminErledigtClick()
{
    // Fetched once before the question, so the group the user confirms is the group that is
    // cleaned up.
    const QString gruppe = Termine->AufgabenGruppe();
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Alle erledigten Termine der Gruppe ")) + gruppe
                    + QStringLiteral(" löschen")) == mrJa)
        Termine->TermineBereinigen(gruppe, false, true);
}

void TKalenderoptionen::LBtnTerminVerstrichenClick()
{
    const QString gruppe = Termine->AufgabenGruppe();
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Alle verstrichenen Termine der Gruppe ")) + gruppe
                    + QStringLiteral(" löschen")) == mrJa)
        Termine->TermineBereinigen(gruppe, true, false);
}

// Saves the lane on screen into m_werte, then loads the chosen one. With lane 3 shown and no valid
// relay number, choosing lane 5 brings a message, puts the box back to index 2 and returns false,
// so lane 3 stays loaded. With m_bahn at 0 there is nothing to save.
bool TKalenderoptionen::CBahnChange()
{
    if (m_bahn >= 1) {
        bool ok = false;
        const int relais = ERelais->text().toInt(&ok);
        if (!ok) {
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Ungültige Relaisnummer !")), ERelais->text());
            m_fuellen = true;
            CBahn->setCurrentIndex(m_bahn - 1);
            m_fuellen = false;
            return false;
        }
        // An empty port box has index -1, which is stored as 0, meaning no port.
        m_werte.Bahnen[m_bahn] = {std::max(CSchnittstelle->currentIndex(), 0), relais};
    }
    const int bahn = CBahn->currentIndex() + 1;
    if (bahn < 1)
        return true;
    m_bahn = bahn;
    CSchnittstelle->setCurrentIndex(m_werte.Bahnen[bahn].Port);
    // Called explicitly because the signal stays away when both lanes use the same port, or when
    // the first lane's port is already selected. If the signal did fire, the second pass just
    // saves and reloads the same values.
    CSchnittstelleChange();
    ERelais->setText(QString::number(m_werte.Bahnen[bahn].Relais));
    return true;
}

// Writes the boxes into the port named by m_port, which may differ from the port now selected.
// Port settings belong to the port, not the lane, so lanes on the same port share them.
void TKalenderoptionen::portSpeichern()
{
    if (m_port < 1)
        return;
    TKalenderWerte::TPort &p = m_werte.Ports[m_port];
    p.Baud = CBaud->currentText().toInt();
    p.Datenbit = CDatenbit->currentText().toInt();
    p.Stopbit = CStopbit->currentText().toInt();
    p.Parity = std::max(CParity->currentIndex(), 0);
    p.Mode = std::max(CMode->currentIndex(), 0);
}

void TKalenderoptionen::CSchnittstelleChange()
{
    if (m_fuellen)
        return;
    // Must run while m_port still names the old port: going from port 1 to port 3, the boxes are
    // saved to Ports[1], then filled from Ports[3], and m_port becomes 3.
    portSpeichern();
    const int port = CSchnittstelle->currentIndex();
    const bool an = port >= 1;
    m_fuellen = true;
    if (an) {
        const TKalenderWerte::TPort &p = m_werte.Ports[port];
        CBaud->setCurrentIndex(CBaud->findText(QString::number(p.Baud)));
        CDatenbit->setCurrentIndex(CDatenbit->findText(QString::number(p.Datenbit)));
        CStopbit->setCurrentIndex(CStopbit->findText(QString::number(p.Stopbit)));
        CParity->setCurrentIndex(p.Parity);
        CMode->setCurrentIndex(p.Mode);
        m_port = port;
    } else {
        // Without a port the boxes are blank and disabled. m_port goes to 0 so that these blanks
        // are never saved as some port's settings.
        for (QComboBox *c : {CBaud, CDatenbit, CStopbit, CParity, CMode})
            c->setCurrentIndex(-1);
        m_port = 0;
    }
    for (QComboBox *c : {CBaud, CDatenbit, CStopbit, CParity, CMode})
        c->setEnabled(an);
    m_fuellen = false;
}

// ZeitspanneSchritt calculates in fractions of a day, so the time is converted before and after
// the step.
void TKalenderoptionen::ZeitSchritt(int richtung)
{
    EZeitspanne->setTime(alsZeit(ZeitspanneSchritt(alsTage(EZeitspanne->time()), richtung)));
}

// The first step comes at once and further ones follow every 300 ms until EBtnUp. The direction is
// 1 for the up button and 2 for the down button, and it is kept for the timer.
void TKalenderoptionen::EBtnDown(int richtung)
{
    m_richtung = richtung;
    ZeitSchritt(richtung);
    TimerBtn->start();
}

void TKalenderoptionen::EBtnUp() { TimerBtn->stop(); }

void TKalenderoptionen::TimerBtnTimer() { ZeitSchritt(m_richtung); }

// Collects everything as it stands on screen. It is not const, since portSpeichern writes the port
// on screen into m_werte.
TKalenderWerte TKalenderoptionen::Werte()
{
    TKalenderWerte w = m_werte;
    // the lane and port shown now count as well
    if (m_bahn >= 1) {
        bool ok = false;
        const int relais = ERelais->text().toInt(&ok);
        // Goes only into the copy. An unreadable relay number keeps the one stored for the lane,
        // without the message CBahnChange would show.
        w.Bahnen[m_bahn] = {std::max(CSchnittstelle->currentIndex(), 0), ok ? relais : w.Bahnen[m_bahn].Relais};
    }
    if (m_port >= 1) {
        portSpeichern();
        // The copy w was taken before portSpeichern ran, so the ports have to be copied over
        // again.
        w.Ports = m_werte.Ports;
    }
    w.TerminLoeschenAn = CBTerminLoeschen->isChecked();
    w.TerminLoeschen = ETerminLoeschen->text();
    w.AufgabeVerstrichen = CBAufgabeVerstrichen->isChecked();
    w.TerminFolgend = CBTerminFolgend->isChecked();
    w.TerminProgrammstart = CBTerminProgrammstart->isChecked();
    w.TerminSound = ETerminSounddatei->text();
    w.TerminVorAn = CBTerminVor->isChecked();
    w.TerminVor = ETerminVor->text();
    w.TerminNachAn = CBTerminNach->isChecked();
    w.TerminNach = ETerminNach->text();
    w.Stellen = EStellen->text();
    w.AutoKurzname = CBAutoKurzname->isChecked();
    w.Zeitspanne = alsTage(EZeitspanne->time());
    w.AutoSchalten = CBAutoSchalten->isChecked();
    return w;
}

void TKalenderoptionen::BtnOkClick()
{
    // The only place where the edited options leave the dialog. CBahnChange is not involved, so an
    // invalid relay number does not keep the dialog open.
    KalenderWerteUebernehmen(Werte());
    accept();
}
