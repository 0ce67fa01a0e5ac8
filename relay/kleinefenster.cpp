#include "relay/kleinefenster.h"

#include "relay/sendeprotokoll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QVBoxLayout>

TProgende::TProgende(QWidget *parent)
    : QDialog(parent), BtnJa(QStringLiteral("&Ja")), BtnNein(QStringLiteral("&Nein"))
{
    setWindowTitle(QStringLiteral("Programm Ende"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(true);
    LText.setText(QStringLiteral("Programm wirklich beenden ?"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(&LText);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnJa);
    k->addWidget(&BtnNein);
    l->addLayout(k);
    BtnJa.setDefault(true);
    connect(&BtnJa, &QPushButton::clicked, this, [this] { done(mrJa); });
    connect(&BtnNein, &QPushButton::clicked, this, [this] { done(mrNein); });
}

int TProgende::fragen(const QString &text)
{
    if (!text.isEmpty())
        LText.setText(text);
    const int r = exec();
    return r == mrJa ? mrJa : mrNein;
}

TEingabefenster::TEingabefenster(QWidget *parent)
    : QDialog(parent), BtnOk(QStringLiteral("&Ok")), BtnAbbrechen(QStringLiteral("&Abbrechen"))
{
    setWindowTitle(QStringLiteral("Eingabefenster"));
    setModal(true);
    LEingabe.setText(QStringLiteral("Eingabe"));
    EEingabe.setToolTip(QStringLiteral("Bitte Text eintragen !"));
    auto *l = new QVBoxLayout(this);
    l->addWidget(&LEingabe);
    l->addWidget(&EEingabe);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnOk);
    k->addWidget(&BtnAbbrechen);
    l->addLayout(k);
    BtnOk.setDefault(true);
    connect(&BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(&BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
}

int TEingabefenster::eingeben(const QString &beschriftung, QString &text)
{
    LEingabe.setText(beschriftung.isEmpty() ? QStringLiteral("Eingabe") : beschriftung);
    EEingabe.clear();
    EEingabe.setFocus();
    if (exec() != mrOk)
        return mrAbbrechen;
    text = EEingabe.text();
    return mrOk;
}

TFilter::TFilter(TSendeprotokoll &protokoll, QWidget *parent)
    : QDialog(parent), BtnOk(QStringLiteral("Ok")), BtnAbbrechen(QStringLiteral("Abbrechen")), m_protokoll(protokoll)
{
    setWindowTitle(QStringLiteral("Filter"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    auto *gm = new QGroupBox(QStringLiteral("Monitorfilter"));
    auto *rm = new QGridLayout(gm);
    for (int i = 0; i < 16; ++i) {
        CBMonitor[i] = new QCheckBox(QStringLiteral("Monitor %1").arg(i + 1));
        rm->addWidget(CBMonitor[i], i % 8, i / 8);
    }
    auto *ga = new QGroupBox(QStringLiteral("Anzeigefilter"));
    auto *ra = new QGridLayout(ga);
    for (int i = 0; i < 4; ++i) {
        CBAnzeige[i] = new QCheckBox(QStringLiteral("Anzeige %1").arg(i + 1));
        ra->addWidget(CBAnzeige[i], i % 2, i / 2);
    }
    l->addWidget(gm);
    l->addWidget(ga);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnOk);
    k->addWidget(&BtnAbbrechen);
    l->addLayout(k);
    connect(&BtnOk, &QPushButton::clicked, this, &TFilter::BtnOkClick);
    connect(&BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFilter::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TFilter::FormActivate()
{
    for (int i = 0; i < 16; ++i)
        CBMonitor[i]->setChecked(m_protokoll.monitorFilter(i + 1));
    for (int i = 0; i < 4; ++i)
        CBAnzeige[i]->setChecked(m_protokoll.anzeigeFilter(i + 1));
}

void TFilter::BtnOkClick()
{
    for (int i = 0; i < 16; ++i)
        m_protokoll.monitorFilterSetzen(i + 1, CBMonitor[i]->isChecked());
    for (int i = 0; i < 4; ++i)
        m_protokoll.anzeigeFilterSetzen(i + 1, CBAnzeige[i]->isChecked());
    accept();
}

int TRelayDialoge::zeigen(const DialogAnfrage &anfrage, QString &text)
{
    switch (anfrage.art) {
    case DialogAnfrage::FrageJaNein:
        return m_progende.fragen(anfrage.zeile1);
    case DialogAnfrage::Kennwort:
    case DialogAnfrage::Eingabe:
        return m_eingabe.eingeben(anfrage.zeile1, text) == mrOk ? mrOk : mrAbbrechen;
    case DialogAnfrage::Hinweis: {
        QString zeilen = anfrage.zeile1;
        if (!anfrage.zeile2.isEmpty())
            zeilen += QLatin1Char('\n') + anfrage.zeile2;
        QMessageBox::information(nullptr, QStringLiteral("Varlink"), zeilen);
        return mrOk;
    }
    case DialogAnfrage::Meldung:
    case DialogAnfrage::OkAbbrechen:
        break;
    }
    return DialogStandardErgebnis(anfrage.art);
}
