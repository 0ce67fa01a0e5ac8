/*
 * Builds the dialog for the address settings and moves their values between the global settings
 * variables and the controls. Each show event runs FormActivate, which fills the controls from the
 * variables; until OK, edits live in the controls alone. BtnOkClick copies them back and then has
 * the listed keys written, while cancelling closes the dialog without touching the variables. A
 * setting added here therefore needs its control, a line in FormActivate, a line in BtnOkClick and
 * its key in the write list.
 */
#include "app/options/adressoptionen.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "app/options/optionscommit.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "printing/druckanbindung.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

QCheckBox *check(QFormLayout *f, const char *text)
{
    // Made without a parent; addRow hands the box to the widget that owns the form, which deletes
    // it later.
    auto *c = new QCheckBox(QString::fromUtf8(text));
    f->addRow(c);
    return c;
}

}  // namespace

TAdressoptionen::TAdressoptionen(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Adressoptionen"));
    auto *haupt = new QVBoxLayout(this);
    TabCAdressoptionen = new QTabWidget;
    haupt->addWidget(TabCAdressoptionen);

    auto *allgemein = new QWidget;
    auto *f = new QFormLayout(allgemein);
    EStellen = new QLineEdit;
    EStellen->setMaxLength(2);
    // A 0 in the mask permits a digit without requiring one, so the field takes up to two digits
    // and can also be left empty.
    EStellen->setInputMask(QStringLiteral("00"));
    f->addRow(QStringLiteral("Stellen Adressnr.:"), EStellen);
    EBriefvorlage = new QLineEdit;
    BtnVorlageWaehlen = new QPushButton(QStringLiteral("..."));
    auto *vorlage = new QHBoxLayout;
    vorlage->addWidget(EBriefvorlage);
    vorlage->addWidget(BtnVorlageWaehlen);
    BtnVorlageBearbeiten = new QPushButton(QStringLiteral("bearbeiten..."));
    vorlage->addWidget(BtnVorlageBearbeiten);
    f->addRow(QStringLiteral("Serienbriefvorlage:"), vorlage);
    CBAutoKurzname = check(f, "Kurzname automatisch erzeugen");
    TabCAdressoptionen->addTab(allgemein, QStringLiteral("Allgemein"));

    auto *historie = new QWidget;
    auto *hl = new QVBoxLayout(historie);
    auto *g = new QGroupBox(QStringLiteral("Optionen"));
    auto *gf = new QFormLayout(g);
    // Each "mit Inhalt" box belongs to the switch directly above it. The two are not linked: the
    // content box stays usable and is stored even when its switch is off. Phone calls have no
    // content box.
    CBDruckHistorie = check(gf, "Druck in Historie speichern");
    CBDruckInhaltHistorie = check(gf, "mit Inhalt");
    CBBriefHistorie = check(gf, "Brief in Historie speichern");
    CBBriefInhaltHistorie = check(gf, "mit Inhalt");
    CBFaxHistorie = check(gf, "Fax in Historie speichern");
    CBFaxInhaltHistorie = check(gf, "mit Inhalt");
    CBEmailHistorie = check(gf, "eMail in Historie speichern");
    CBEmailInhaltHistorie = check(gf, "mit Inhalt");
    CBTelHistorie = check(gf, "Telefonwahl in Historie speichern");
    hl->addWidget(g);
    TabCAdressoptionen->addTab(historie, QStringLiteral("Historie"));

    auto *k = new QHBoxLayout;
    k->addStretch();
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    // Enter in a field triggers this button.
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    haupt->addLayout(k);

    connect(BtnVorlageWaehlen, &QPushButton::clicked, this, [this] { EBriefvorlageButtonClick(); });
    connect(BtnVorlageBearbeiten, &QPushButton::clicked, this, [this] { EBriefvorlageBearbeitenClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        BtnOkClick();
        done(mrOk);
    });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });

    // Scaling and translation come last, when all controls exist as children of the dialog. Sizes
    // of 100 and below leave the window as built.
    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    if (International)
        FensterUebersetzen(this, QStringLiteral("Optionen"));
}

void TAdressoptionen::showEvent(QShowEvent *e)
{
    // The base class handles the event first, then the controls are filled, so a dialog shown
    // again after cancelling starts from the stored settings.
    QDialog::showEvent(e);
    FormActivate();
}

void TAdressoptionen::keyPressEvent(QKeyEvent *e)
{
    // A key that was passed on ends here; the others reach QDialog, which handles Enter and
    // Escape.
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

void TAdressoptionen::FormActivate()
{
    EStellen->setText(QString::number(StellenAdressnr));
    CBAutoKurzname->setChecked(AutoKurzname);
    EBriefvorlage->setText(Serienbrief);
    CBDruckHistorie->setChecked(DruckHistorie);
    CBBriefHistorie->setChecked(BriefHistorie);
    CBFaxHistorie->setChecked(FaxHistorie);
    CBEmailHistorie->setChecked(EmailHistorie);
    CBTelHistorie->setChecked(TelHistorie);
    CBDruckInhaltHistorie->setChecked(DruckInhaltHistorie);
    CBBriefInhaltHistorie->setChecked(BriefInhaltHistorie);
    CBFaxInhaltHistorie->setChecked(FaxInhaltHistorie);
    CBEmailInhaltHistorie->setChecked(EmailInhaltHistorie);
    // The dialog opens on the first page, whichever page was in front before.
    TabCAdressoptionen->setCurrentIndex(0);
}

void TAdressoptionen::EBriefvorlageButtonClick()
{
    // The file types offered depend on Wordapp: Word documents and templates, or Rvf texts.
    const QString filter = Wordapp ? QStringLiteral("Word Dokument (*.doc);;Word Vorlage (*.dot)")
                                   : QStringLiteral("Rvf-Text (*.rvf)");
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Serienbriefvorlage"), EBriefvorlage->text(), filter);
    // A cancelled file choice returns an empty name, and the field then keeps its old template.
    if (!datei.isEmpty())
        EBriefvorlage->setText(datei);
}

void TAdressoptionen::EBriefvorlageBearbeitenClick()
{
    // the editor keeps the field while this dialog lives; afterwards the name goes to the settings
    VorlageBearbeiten(EBriefvorlage, Wordapp, true);
}

bool TAdressoptionen::BtnOkClick()
{
    // The variables are set before the write because the call below passes only section and key
    // names, not values.
    StellenAdressnr = ZahlOder(EStellen->text(), 3);
    AutoKurzname = CBAutoKurzname->isChecked();
    Serienbrief = EBriefvorlage->text();
    DruckHistorie = CBDruckHistorie->isChecked();
    BriefHistorie = CBBriefHistorie->isChecked();
    FaxHistorie = CBFaxHistorie->isChecked();
    EmailHistorie = CBEmailHistorie->isChecked();
    TelHistorie = CBTelHistorie->isChecked();
    DruckInhaltHistorie = CBDruckInhaltHistorie->isChecked();
    BriefInhaltHistorie = CBBriefInhaltHistorie->isChecked();
    FaxInhaltHistorie = CBFaxInhaltHistorie->isChecked();
    EmailInhaltHistorie = CBEmailInhaltHistorie->isChecked();
    // The key names must match the registered settings exactly. Section Adressen stands in the
    // list twice, once for the general keys and once for the history switches.
    return EinstellungenSchreiben({
        {QStringLiteral("Adressen"), {QStringLiteral("StellenAdressnr"), QStringLiteral("AutoKurzname")}},
        {QStringLiteral("Formulare"), {QStringLiteral("Serienbrief")}},
        {QStringLiteral("Adressen"),
         {QStringLiteral("DruckHistorie"), QStringLiteral("BriefHistorie"), QStringLiteral("FaxHistorie"),
          QStringLiteral("EmailHistorie"), QStringLiteral("TelHistorie"), QStringLiteral("DruckInhaltHistorie"),
          QStringLiteral("BriefInhaltHistorie"), QStringLiteral("FaxInhaltHistorie"), QStringLiteral("EmailInhaltHistorie")}},
    });
}
