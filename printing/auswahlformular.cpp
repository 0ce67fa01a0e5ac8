#include "printing/auswahlformular.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/werte.h"
#include "foundation/records.h"
#include "data/settings/einstellungen.h"
#include "platform/report/berichtprojekt.h"
#include "printing/druckformular.h"
#include "printing/lldrucken.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
QString T(const char *s) { return TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(s)); }
}

TAuswahlFormular::TAuswahlFormular(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Formular und Drucker"));
    auto *l = new QVBoxLayout(this);
    GBFormular = new QGroupBox(QStringLiteral("Druckformular"));
    auto *f = new QFormLayout(GBFormular);
    CFormulargruppe = new QComboBox;
    CFormulargruppe->setToolTip(QStringLiteral("Formulargruppe im Wettkampf"));
    f->addRow(QStringLiteral("Formulargruppe:"), CFormulargruppe);
    CFormularart = new QComboBox;
    f->addRow(QStringLiteral("Formularart:"), CFormularart);
    EAusgabeart = new QLineEdit;
    EAusgabeart->setReadOnly(true);
    f->addRow(QStringLiteral("Ausgabeart:"), EAusgabeart);
    EFormular = new QComboBox;
    EFormular->setEditable(true);
    EFormular->setToolTip(QStringLiteral("Formular bearbeiten"));
    f->addRow(QStringLiteral("Formular:"), EFormular);
    EBtnFormular = new QPushButton(QStringLiteral("Formular gestalten..."));
    EBtnFormular->setToolTip(QStringLiteral("Formular gestalten"));
    f->addRow(QString(), EBtnFormular);
    l->addWidget(GBFormular);
    GBDrucker = new QGroupBox(QStringLiteral("Drucker"));
    auto *d = new QFormLayout(GBDrucker);
    CDrucker = new QComboBox;
    CDrucker->addItems(QPrinterInfo::availablePrinterNames());
    d->addRow(QStringLiteral("Drucker:"), CDrucker);
    EKopien = new QSpinBox;
    EKopien->setRange(1, 999);
    EKopien->setToolTip(QStringLiteral("Anzahl der Ausdrucke"));
    d->addRow(QStringLiteral("Kopien:"), EKopien);
    l->addWidget(GBDrucker);
    auto *knoepfe = new QDialogButtonBox;
    BtnOk = knoepfe->addButton(QStringLiteral("Ok"), QDialogButtonBox::AcceptRole);
    BtnAbbrechen = knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    l->addWidget(knoepfe);

    connect(CFormulargruppe, &QComboBox::currentTextChanged, this, [this] { AuswahlGeaendert(); });
    connect(CFormularart, &QComboBox::currentTextChanged, this, [this] { AuswahlGeaendert(); });
    connect(EBtnFormular, &QPushButton::clicked, this, [this] { EBtnFormularClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
}

QSqlDatabase TAuswahlFormular::db() const { return Db.isValid() ? Db : TDruckformular::ClubDb(); }

int TAuswahlFormular::Kopien() const { return EKopien->value(); }

void TAuswahlFormular::FormActivate()
{
    m_fuellen = true;
    EAusgabeart->setText(TextNachGruppe(QStringLiteral("Laufzeit"), Ausgabeart));
    CFormulargruppe->clear();
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Formulargruppe"), CFormulargruppe);
    if (!Gruppe.isEmpty() && CFormulargruppe->findText(Gruppe) < 0)
        CFormulargruppe->addItem(Gruppe);
    CFormulargruppe->setCurrentIndex(CFormulargruppe->findText(Gruppe));
    CFormularart->clear();
    const TWettkDef *w = AktWettk();
    const bool einzel = w && w->Art == TWettkArt::Einzelwettbewerb;
    if (einzel)
        for (const char *k : {"Starterliste", "Bahnbelegung", "Ergebnisliste Vorstart", "Ergebnisliste Endstart",
                              "Ergebnisliste Summe", "Mannschaftsbericht", "Mannschaftsliste", "Wurfliste"})
            CFormularart->addItem(T(k));
    else
        for (const char *k : {"Setzliste", "Spielbericht", "Spielerliste Mannschaft", "Ergebnisliste Mannschaft", "Wurfliste"})
            CFormularart->addItem(T(k));
    CFormularart->setCurrentIndex(CFormularart->findText(Art));
    const int dr = CDrucker->findText(PrinterSpielbericht);
    CDrucker->setCurrentIndex(dr >= 0 ? dr : CDrucker->findText(QPrinterInfo::defaultPrinterName()));
    EKopien->setValue(std::max<int>(1, ::Kopien));
    m_fuellen = false;
    AuswahlGeaendert();
}

void TAuswahlFormular::AuswahlGeaendert()
{
    if (m_fuellen)
        return;
    const QString art = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), CFormularart->currentText());
    const QList<TFormularZeile> zeilen =
        TDruckformular::FormulareLaden(db(), CFormulargruppe->currentText(), Ausgabeart);
    EFormular->clear();
    for (const TFormularZeile &z : zeilen)
        if (z.Formularart == art && !z.Datei.isEmpty() && EFormular->findText(z.Datei) < 0)
            EFormular->addItem(z.Datei);
    EFormular->setCurrentText(TDruckformular::DateiSuchen(db(), CFormulargruppe->currentText(), art, Ausgabeart));
}

void TAuswahlFormular::EBtnFormularClick()
{
    const QString datei = EFormular->currentText();
    if (datei.isEmpty())
        return;
    const QString ext = QFileInfo(datei).suffix().toUpper();
    if (ext != QLatin1String("CRD") && ext != QLatin1String("LST") && ext != QLatin1String("LBL")) {
        if (ext == QLatin1String("XLS") || ext == QLatin1String("XLSX"))
            HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Excel ist nicht verfügbar !")));
        return;
    }
    const QString art = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), CFormularart->currentText());
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = art;
    ll.Bezeichnung = TDruckformular::BezeichnungSuchen(db(), CFormulargruppe->currentText(), art, Ausgabeart);
    ll.Gestalten(QDir(FormularDir).filePath(datei), ProjektartAusDatei(datei), CFormularart->currentText(), this);
}

void TAuswahlFormular::BtnOkClick()
{
    Gruppe = CFormulargruppe->currentText();
    Art = CFormularart->currentText();
    Formular = EFormular->currentText();
    Bezeichnung = TDruckformular::BezeichnungSuchen(db(), Gruppe, TextZurueckUebersetzen(QStringLiteral("Laufzeit"), Art),
                                                    Ausgabeart);
    Drucker = GBDrucker->isHidden() ? QString() : CDrucker->currentText();
    done(mrOk);
}
