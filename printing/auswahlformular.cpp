/*
 * Runs the dialog in which a print form, a printer and the number of copies are chosen.
 * FormActivate() fills the fields from the members and global settings, AuswahlGeaendert() refills
 * the form files and sort orders that depend on form group and form type, and BtnOkClick() writes
 * the choice back to the members for the caller. While m_fuellen is set, the change handlers
 * ignore signals caused by filling. m_gewaehlt holds the picked form until done() clears it, and
 * m_eingerichtet records a confirmed printer set-up.
 */
#include "printing/auswahlformular.h"
#include "foundation/ui/helpers_ui.h"
#include "printing/vorlagenfuellen.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "platform/report/berichtprojekt.h"
#include "printing/druckformular.h"
#include "printing/druckformularfenster.h"
#include "printing/formularwahl.h"
#include "printing/lldrucken.h"
#include "printing/drucktexte.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
using drucktexte::laufzeit;
using drucktexte::zurueck;
} // namespace

TAuswahlFormular::TAuswahlFormular(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Formular und Drucker"));
    auto *l = new QVBoxLayout(this);
    GBFormular = new QGroupBox(QStringLiteral("Druckformular"));
    auto *f = new QFormLayout(GBFormular);
    CFormularart = new QComboBox;
    EAusgabeart = new QLineEdit;
    EAusgabeart->setReadOnly(true);
    // The form widgets passed here are used by connect() further down, so this call has to stay
    // ahead of those.
    FormularzeilenBauen(f, {{QStringLiteral("Formularart:"), CFormularart}, {QStringLiteral("Ausgabeart:"), EAusgabeart}},
                        {CFormulargruppe, EFormular, EFormulargruppe, EFormularKatalog, EBtnFormular});
    CGruppe = new QComboBox;
    f->addRow(QStringLiteral("Gruppe:"), CGruppe);
    CSortierung = new QComboBox;
    f->addRow(QStringLiteral("Sortierung:"), CSortierung);
    BtnHilfe = new QPushButton(QStringLiteral("Hilfe"));
    BtnHilfe->setToolTip(QStringLiteral("Hilfe für diese Seite"));
    f->addRow(QString(), BtnHilfe);
    l->addWidget(GBFormular);
    GBDrucker = new QGroupBox(QStringLiteral("Drucker"));
    auto *d = new QFormLayout(GBDrucker);
    CDrucker = new QComboBox;
    CDrucker->addItems(QPrinterInfo::availablePrinterNames());
    EDrucker = new QPushButton(QStringLiteral("Einrichten..."));
    d->addRow(QStringLiteral("Drucker:"), FeldMitKnopf(CDrucker, EDrucker));
    EKopien = new QSpinBox;
    // below 1 the field goes back to 1
    EKopien->setRange(1, 999);
    EKopien->setToolTip(QStringLiteral("Anzahl der Ausdrucke"));
    d->addRow(QStringLiteral("Kopien:"), EKopien);
    l->addWidget(GBDrucker);
    auto *knoepfe = new QDialogButtonBox;
    BtnOk = knoepfe->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BtnAbbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    l->addWidget(knoepfe);
    HintergrundSetzen(this, ColorDrucken);

    connect(CFormulargruppe, &QComboBox::currentTextChanged, this, [this] { AuswahlGeaendert(); });
    connect(CFormularart, &QComboBox::currentTextChanged, this, [this] { AuswahlGeaendert(); });
    connect(CGruppe, &QComboBox::currentTextChanged, this, [this] { GruppeGeaendert(); });
    // Only changes outside a refill count as a choice. Otherwise the first automatic fill would
    // make FormActivate() skip its work from then on.
    connect(EFormular, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_fuellen)
            m_gewaehlt = t;
    });
    connect(EFormulargruppe, &QPushButton::clicked, this, [this] { GruppenClick(); });
    connect(EFormularKatalog, &QPushButton::clicked, this, [this] { KatalogClick(); });
    connect(EBtnFormular, &QPushButton::clicked, this, [this] { EBtnFormularClick(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [this] { BtnHilfeClick(); });
    connect(EDrucker, &QPushButton::clicked, this, [this] { EDruckerClick(); });
    // Connected to the button itself and not to accept(), so that BtnOkClick() can leave the
    // dialog open when an entry is missing.
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    FensterSkalieren(this, DialogSize > 0 ? DialogSize : 100);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// QPrinter is no QObject and has no parent to free it. The pointer is null if the set-up was never
// used, which delete accepts.
TAuswahlFormular::~TAuswahlFormular() { delete m_drucker; }

QSqlDatabase TAuswahlFormular::db() const { return Db.isValid() ? Db : TDruckformular::ClubDb(); }

// The box shows display text; zurueck() gives the term that comparisons such as the one with
// "Mannschaftsliste" need.
QString TAuswahlFormular::art() const { return zurueck(CFormularart->currentText()); }

int TAuswahlFormular::Kopien() const { return std::max(1, EKopien->value()); }

// Created on first use and then kept, so the settings made in EDruckerClick() are still there when
// BtnOkClick() reads them.
QPrinter &TAuswahlFormular::Druckerobjekt()
{
    if (!m_drucker)
        m_drucker = new QPrinter(QPrinter::HighResolution);
    return *m_drucker;
}

void TAuswahlFormular::FormActivate()
{
    // a re-activation after the catalogue keeps the chosen row
    if (!m_gewaehlt.isEmpty())
        return;
    // Keeps the handlers quiet while the boxes are cleared and filled. The single
    // AuswahlGeaendert() at the end then does their work once, with all values in place.
    m_fuellen = true;
    EAusgabeart->setText(laufzeit(Ausgabeart));
    FormulargruppenFuellen(CFormulargruppe, Gruppe);
    const TWettkDef *w = AktWettk();
    const bool einzel = w && w->Art == TWettkArt::Einzelwettbewerb;
    CGruppe->setEnabled(einzel && !Design);
    CSortierung->setEnabled(einzel && !Design);
    CGruppe->clear();
    CSortierung->clear();
    CFormularart->clear();
    if (einzel)
        CGruppe->addItems(TDruckformular::Druckgruppen(w->ListeGruppe));
    CFormularart->addItems(TDruckformular::Wettkampfarten(einzel));
    // findText() gives -1 for a text that is not in the list, which leaves the box without a
    // selection.
    CFormularart->setCurrentIndex(CFormularart->findText(Art));
    CDrucker->setCurrentIndex(CDrucker->findText(PrinterSpielbericht));
    // The leading :: reaches the global number of copies, since the method of the same name hides
    // it inside the class.
    EKopien->setValue(std::max<int>(1, ::Kopien));
    m_eingerichtet = false;
    m_fuellen = false;
    AuswahlGeaendert();
    // Has to follow AuswahlGeaendert(), which selects the first sort order in every case.
    if (!einzel) {
        CGruppe->setCurrentIndex(-1);
        CSortierung->setCurrentIndex(-1);
    }
}

void TAuswahlFormular::AuswahlGeaendert()
{
    if (m_fuellen)
        return;
    m_fuellen = true;
    const QString kind = art();
    const QString kanal = zurueck(EAusgabeart->text());
    FormulardateienFuellen(EFormular, db(), CFormulargruppe->currentText(), kind, kanal);
    const bool mannschaften = kind == QLatin1String("Mannschaftsliste");
    CSortierung->clear();
    if (mannschaften)
        CSortierung->addItems({laufzeit("Name"), laufzeit("Ergebnis")});
    else
        CSortierung->addItems({laufzeit("Startnummer"), laufzeit("Name"), laufzeit("Mannschaft"), laufzeit("Ergebnis")});
    CSortierung->setCurrentIndex(0);
    // Released before the print group is set, so that a change of group reaches GruppeGeaendert()
    // instead of being ignored.
    m_fuellen = false;
    if (CGruppe->count() > 0)
        CGruppe->setCurrentIndex(mannschaften ? 1 : 0);
    const TWettkDef *w = AktWettk();
    // Group and order are open only for an individual competition outside design mode, and not for
    // a "Wurfliste". BtnOkClick() relies on this state: with the group box disabled it does not
    // ask for either entry.
    const bool offen = w && w->Art == TWettkArt::Einzelwettbewerb && !Design && kind != QLatin1String("Wurfliste");
    CGruppe->setEnabled(offen);
    CSortierung->setEnabled(offen);
}

// Writes to the current competition at once, not on Ok, so leaving with "Abbrechen" does not take
// the change back.
void TAuswahlFormular::GruppeGeaendert()
{
    if (m_fuellen)
        return;
    if (TWettkDef *w = AktWettk(); w && !CGruppe->currentText().isEmpty())
        w->Anzeigeauswahl = zurueck(CGruppe->currentText());
}

void TAuswahlFormular::KatalogClick()
{
    TDruckformularFenster k(this);
    k.Db = Db;
    k.Gruppenfilter = CFormulargruppe->currentText();
    k.Artfilter = CFormularart->currentText();
    k.Ausgabefilter = EAusgabeart->text();
    // The catalogue gets the form box's own line edit as its target. The text found there
    // afterwards goes into m_gewaehlt, which stops the next FormActivate() from refilling the
    // dialog over it.
    k.Zielfeld = EFormular->lineEdit();
    k.UebernehmenZeigen(true);
    ModalZeigen(&k);
    m_gewaehlt = EFormular->currentText();
}

void TAuswahlFormular::GruppenClick() { FormulargruppenZeigen(CFormulargruppe); }

// Opens the chosen form for editing by its extension, in either case of letters: XLS and XLSX as a
// template, CRD, LST and LBL in the report designer. Other extensions and an empty field do
// nothing. Relative names are looked up in FormularDir.
void TAuswahlFormular::EBtnFormularClick()
{
    const QString datei = EFormular->currentText();
    if (datei.isEmpty())
        return;
    if (!FormularDir.isEmpty())
        QDir::setCurrent(FormularDir);
    const QString ext = QFileInfo(datei).suffix().toUpper();
    const QString pfad = QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei);
    if (ext == QLatin1String("XLS") || ext == QLatin1String("XLSX")) {
        VorlageBearbeiten(pfad);
        return;
    }
    if (ext != QLatin1String("CRD") && ext != QLatin1String("LST") && ext != QLatin1String("LBL"))
        return;
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = art();
    ll.Bezeichnung = TDruckformular::BezeichnungSuchen(db(), CFormulargruppe->currentText(), art(), zurueck(EAusgabeart->text()));
    ll.Gestalten(pfad, ProjektartAusDatei(datei), CFormularart->currentText(), this);
}

// The form's page is loaded only until a set-up has been confirmed; later calls go on from the
// user's own settings. A form that cannot be loaded just leaves the printer's page as it is.
void TAuswahlFormular::EDruckerClick()
{
    QPrinter &p = Druckerobjekt();
    if (!CDrucker->currentText().isEmpty())
        p.setPrinterName(CDrucker->currentText());
    // the set-up starts from the page of the chosen form
    if (!m_eingerichtet) {
        TBerichtProjekt projekt;
        QString fehler;
        const QString datei = EFormular->currentText();
        const QString ext = QFileInfo(datei).suffix().toUpper();
        if ((ext == QLatin1String("LST") || ext == QLatin1String("CRD") || ext == QLatin1String("LBL")) &&
            BerichtLaden(QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei), projekt, fehler))
            p.setPageLayout(BerichtSeite(projekt));
    }
    // EinrichtenDialog, when set, replaces the Qt page dialog. After a refusal m_eingerichtet
    // keeps its value, so a first set-up that was cancelled is not taken over on Ok.
    const bool ok = EinrichtenDialog ? EinrichtenDialog(p) : QPageSetupDialog(&p, this).exec() == QDialog::Accepted;
    if (!ok)
        return;
    // The set-up may have switched to another printer, so the box follows it, unless that name is
    // not listed.
    const int i = CDrucker->findText(p.printerName());
    if (i >= 0)
        CDrucker->setCurrentIndex(i);
    m_eingerichtet = true;
}

void TAuswahlFormular::BtnHilfeClick()
{
    HilfedateiOeffnen(QStringLiteral("SpielberichtFormular.pdf"));
}

void TAuswahlFormular::BtnOkClick()
{
    // a list of an individual competition needs its print group and sort order
    if (QFileInfo(EFormular->currentText()).suffix().toUpper() == QLatin1String("LST") && CGruppe->isEnabled() &&
        (CGruppe->currentText().isEmpty() || CSortierung->currentText().isEmpty()))
        return;
    Gruppe = CFormulargruppe->currentText();
    Art = CFormularart->currentText();
    Formular = EFormular->currentText();
    Bezeichnung = TDruckformular::BezeichnungSuchen(db(), Gruppe, art(), zurueck(EAusgabeart->text()));
    // Cleared first, so that nothing from an earlier Ok remains when the printer part is hidden or
    // no printer is chosen.
    Drucker.clear();
    Druckereinstellungen = false;
    Einrichtung = {};
    if (!GBDrucker->isHidden()) {
        Drucker = CDrucker->currentText();
        // A confirmed set-up is taken over whole. Otherwise a chosen printer only gets the paper
        // tray from SchachtSpielbericht, and without a printer Druckereinstellungen stays false.
        if (m_eingerichtet) {
            Einrichtung = TDruckereinstellungen::Von(Druckerobjekt());
            Druckereinstellungen = true;
        } else if (!Drucker.isEmpty()) {
            Druckereinstellungen = true;
            Einrichtung.Papierschacht = SchachtSpielbericht;
        }
    }
    done(mrOk);
}

// the main window's function keys work here too
void TAuswahlFormular::keyPressEvent(QKeyEvent *e)
{
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}

// Ok, "Abbrechen" and the Escape key, through QDialog::reject(), all end here. Forgetting the
// picked form lets the next FormActivate() fill the dialog afresh.
void TAuswahlFormular::done(int r)
{
    m_gewaehlt.clear();
    QDialog::done(r);
}
