/*
 * Runs a serial letter over the ticked rows of a list, either in the word processor or in the
 * built-in editor. FormActivate resets the dialog and counts the ticks, BtnOkClick opens the
 * letter and starts the timer. From then on each tick handles one address: NaechsteAdresse fills
 * the shared BriefAdresse, the letter is printed and the timer is started again. m_naechste holds
 * the row to search from, with -1 for no run, and m_word tells which of the two programs has the
 * letter open.
 */
#include "printing/seriendruck.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/richtext.h"
#include "printing/drucktexte.h"
#include "printing/wordtext.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {
using drucktexte::hinweis;
} // namespace

TSeriendruck::TSeriendruck(ISerienbriefListe &liste, QWidget *parent) : QDialog(parent), m_liste(liste)
{
    setWindowTitle(QStringLiteral("Seriendruck"));
    Drucker = new QPrinter(QPrinter::HighResolution);
    auto *l = new QVBoxLayout(this);
    LHinweis1 = new QLabel;
    LHinweis2 = new QLabel;
    ProgressBar = new QProgressBar;
    ProgressBar->setTextVisible(false);
    ProgressBar->setRange(0, 100);
    l->addWidget(LHinweis1);
    l->addWidget(LHinweis2);
    l->addWidget(ProgressBar);
    auto *box = new QGroupBox(QStringLiteral("Drucker"));
    auto *bl = new QHBoxLayout(box);
    CDrucker = new QComboBox;
    CDrucker->addItems(QPrinterInfo::availablePrinterNames());
    EPrinterVorgang = new QPushButton(QStringLiteral("..."));
    EPrinterVorgang->setToolTip(QStringLiteral("Druckereinrichtung"));
    EKopien = new QSpinBox;
    EKopien->setRange(1, 999);
    EKopien->setToolTip(QStringLiteral("Anzahl der Ausdrucke"));
    CBSortieren = new QCheckBox(QStringLiteral("Sortieren"));
    bl->addWidget(CDrucker, 1);
    bl->addWidget(EPrinterVorgang);
    bl->addWidget(EKopien);
    bl->addWidget(CBSortieren);
    l->addWidget(box);
    auto *k = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Serienbrief drucken"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    k->addStretch();
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    l->addLayout(k);
    TimerPrint = new QTimer(this);
    TimerPrint->setInterval(500);
    // The timer fires once per start, so the next address is not due until the current letter has
    // been printed and the handler starts it again.
    TimerPrint->setSingleShot(true);
    HintergrundSetzen(this, ColorHinweis);
    // The two widths are measured before FensterSkalieren enlarges the dialog and are fixed again
    // afterwards; the order matters.
    if (UiUmgebung().DialogSize > 100) {
        // the set-up and copies buttons keep their width
        const int a = EPrinterVorgang->sizeHint().width(), b = EKopien->sizeHint().width();
        FensterSkalieren(this, UiUmgebung().DialogSize);
        EPrinterVorgang->setFixedWidth(a);
        EKopien->setFixedWidth(b);
    }
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { BtnAbbrechenClick(); });
    connect(TimerPrint, &QTimer::timeout, this, [this] { TimerPrintTimer(); });
    connect(EPrinterVorgang, &QPushButton::clicked, this, [this] {
        const QString vorher = CDrucker->currentText();
        QPrintDialog d(Drucker, this);
        ModalZeigen(&d);
        CDrucker->setCurrentIndex(std::max(0, CDrucker->findText(vorher)));
    });
}

// Closes whatever a run left open when the dialog goes. Cancelling sets m_naechste to -1 while a
// tick is still pending, hence the test of the timer. The printer is deleted last, because the
// editor's painter must end while its printer still exists.
TSeriendruck::~TSeriendruck()
{
    if (m_word)
        Wordtext().DokumentSchliessen();
    else if (m_naechste >= 0 || TimerPrint->isActive())
        Richtext().SerienbriefBeenden();
    delete Drucker;
}

void TSeriendruck::FormActivate()
{
    BtnOk->setEnabled(true);
    EKopien->setValue(1);
    CBSortieren->setChecked(true);
    m_markiert = 0;
    for (int z = 0; z < m_liste.Anzahl(); ++z)
        if (m_liste.Markiert(z))
            ++m_markiert;
    if (m_markiert == 0)
        LHinweis1->setText(hinweis("Kein Serienbrief soll gedruckt werden !"));
    else if (m_markiert == 1)
        LHinweis1->setText(QStringLiteral("1 ") + hinweis("Serienbrief soll gedruckt werden !"));
    else
        LHinweis1->setText(QString::number(m_markiert) + QLatin1Char(' ') + hinweis("Serienbriefe sollen gedruckt werden !"));
    LHinweis2->clear();
    ProgressBar->setValue(0);
    m_naechste = -1;
    m_gedruckt = 0;
    // A default printer that is not in the list leaves the current choice alone.
    const int i = CDrucker->findText(PrinterBrief);
    if (i >= 0)
        CDrucker->setCurrentIndex(i);
}

void TSeriendruck::BtnOkClick()
{
    // Copies and sorting are taken over once, so changing the boxes during the run does not affect
    // the remaining letters.
    m_kopien = EKopien->value();
    m_sortieren = CBSortieren->isChecked();
    m_naechste = 0;
    m_datei = Serienbrief.isEmpty() ? Briefvorlage : Serienbrief;
    const QString &datei = m_datei;
    BtnOk->setEnabled(false);
    // without the office suite the built-in editor prints the letters
    m_word = Wordapp && TextverarbeitungBereit();
    if (m_word) {
        TWordtext &w = Wordtext();
        if (!QFileInfo(datei).isFile() || !w.WordOeffnen(datei, QStringLiteral("Serienbrief"))) {
            m_word = false;
            m_naechste = -1;
            return;
        }
        w.Verstecken();
        // Nothing is printed here; the first letter follows on the first tick, which leaves the
        // dialog time to show itself.
        TimerPrint->start();
        return;
    }
    TRichtext &r = Richtext();
    r.hide();
    if (!r.SerienbriefVorbereiten(datei)) {
        m_naechste = -1;
        return;
    }
    TimerPrint->start();
}

// Just closes the dialog; the open letter is cleaned up by the destructor.
void TSeriendruck::BtnAbbrechenClick()
{
    m_naechste = -1;
    done(mrAbbrechen);
}

void TSeriendruck::TimerPrintTimer()
{
    TimerPrint->stop();
    if (m_word) {
        wordDrucken();
        return;
    }
    if (m_naechste >= 0)
        m_naechste = NaechsteAdresse(m_naechste);
    // a printer that cannot be opened ends the run as well
    if (m_naechste < 0 || !Richtext().SerienbriefDrucken(*Drucker, m_kopien, m_sortieren)) {
        m_naechste = -1;
        Richtext().SerienbriefBeenden();
        // A dialog that was closed meanwhile keeps the result it was closed with.
        if (isVisible())
            done(mrOk);
        return;
    }
    TimerPrint->start();
}

// The first letter uses the document BtnOkClick opened, later ones reopen the file, since filling
// and printing end with closing it. If ImOffice is false afterwards, the run stops as it does
// after the last address.
void TSeriendruck::wordDrucken()
{
    TWordtext &w = Wordtext();
    // every letter is filled in the serial letter file opened anew
    if (m_naechste > 0 && !w.ImOffice() && w.WordOeffnen(m_datei, QStringLiteral("Serienbrief")))
        w.Verstecken();
    if (m_naechste >= 0)
        m_naechste = NaechsteAdresse(m_naechste);
    if (m_naechste < 0 || !w.ImOffice()) {
        m_naechste = -1;
        // Cleared so that the destructor does not close the document a second time.
        m_word = false;
        w.DokumentSchliessen();
        if (isVisible())
            done(mrOk);
        return;
    }
    w.BriefFelderErsetzen();
    w.Drucken(m_kopien, m_sortieren);
    w.DokumentSchliessen();
    TimerPrint->start();
}

// With rows 0 and 3 of 5 ticked, the calls go 0 to 1, 1 to 4 and 4 to -1. The returned row has not
// been checked for a tick yet.
int TSeriendruck::NaechsteAdresse(int zeile)
{
    const int n = m_liste.Anzahl();
    int j = std::max(0, zeile);
    while (j < n && !m_liste.Markiert(j))
        ++j;
    if (j >= n)
        return -1;
    m_liste.Fokussieren(j);
    TAdresseDef &a = BriefAdresse;
    a = SerienAdresse(m_liste.Satz(j));
    LHinweis2->setText(hinweis("Adressnummer") + QLatin1Char(' ') + a.Adressnr + QLatin1Char(' ') + hinweis("wird gedruckt"));
    ++m_gedruckt;
    // With 3 ticked rows the bar shows 33, 67 and 100. The test for 0 keeps the division defined.
    ProgressBar->setValue(m_markiert > 0 ? static_cast<int>(std::lround(m_gedruckt * 100.0 / m_markiert)) : 100);
    // Drawn at once, because the printing that follows keeps the event loop from doing it.
    repaint();
    return j + 1;
}

// FormActivate has to run before the dialog is shown, as it counts the ticks. The dialog is a
// local object, so its destructor ends an unfinished run on return.
void SeriendruckZeigen(ISerienbriefListe &liste, QWidget *eltern)
{
    TSeriendruck d(liste, eltern);
    d.FormActivate();
    ModalZeigen(&d);
}

TAdresseDef SerienAdresse(const QSqlRecord &satz)
{
    // A NULL value or a column the record does not have becomes an empty string.
    const auto feld = [&satz](const char *name) { return satz.value(QString::fromLatin1(name)).toString(); };
    TAdresseDef a;
    a.Adressnr = feld("NUMMER");
    a.Anrede = feld("ANREDE");
    a.Titel = feld("TITEL");
    a.Vorname = feld("VORNAME");
    a.Name = feld("NAME");
    a.Strasse = feld("STRASSE");
    a.Plz = feld("PLZ");
    a.Ort = feld("ORT");
    a.Land = feld("LAND");
    a.Tel = feld("TEL");
    a.Mobil = feld("MOBIL");
    a.Fax = feld("FAX");
    a.Email = feld("EMAIL");
    return a;
}
