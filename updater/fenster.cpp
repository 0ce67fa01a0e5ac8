#include "updater/fenster.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

TEingabe::TEingabe(QWidget *parent)
    : QDialog(parent), BtnOk(QStringLiteral("&Ok")), BtnAbbrechen(QStringLiteral("&Abbrechen"))
{
    setWindowTitle(QStringLiteral("Programm nicht gefunden !"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(&LFrage);
    l->addWidget(&EPfad);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnOk);
    k->addWidget(&BtnAbbrechen);
    l->addLayout(k);
    BtnOk.setDefault(true);
    connect(&BtnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    connect(&BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
}

int TEingabe::eingeben(const QString &frage, QString &text)
{
    LFrage.setText(frage);
    EPfad.clear();
    if (exec() != mrOk)
        return mrAbbrechen;
    text = EPfad.text();
    return mrOk;
}

TBeenden::TBeenden(QWidget *parent) : QDialog(parent), BtnBeenden(QStringLiteral("&Schließen"))
{
    setWindowTitle(QStringLiteral("Update"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    LText.setAlignment(Qt::AlignCenter);
    l->addWidget(&LText);
    l->addWidget(&BtnBeenden, 0, Qt::AlignCenter);
    BtnBeenden.setDefault(true);
    connect(&BtnBeenden, &QPushButton::clicked, this, &TBeenden::BtnBeendenClick);
}

void TBeenden::zeigen(const QString &zeile1, const QString &zeile2)
{
    LText.setText(zeile2.isEmpty() ? zeile1 : zeile1 + QLatin1Char('\n') + zeile2);
    exec();
}

void TBeenden::BtnBeendenClick()
{
    accept();
}

THinweisJa::THinweisJa(QWidget *parent)
    : QDialog(parent), BtnJa(QStringLiteral("&Ja")), BtnNein(QStringLiteral("&Nein"))
{
    setWindowTitle(QStringLiteral("Achtung !"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    l->addWidget(&LZeile1);
    l->addWidget(&LZeile2);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnJa);
    k->addWidget(&BtnNein);
    k->addStretch();
    l->addLayout(k);
    BtnNein.setDefault(true);
    connect(&BtnJa, &QPushButton::clicked, this, [this] { done(mrJa); });
    connect(&BtnNein, &QPushButton::clicked, this, [this] { done(mrNein); });
}

void THinweisJa::FormActivate()
{
    const QFontMetrics fm(LZeile1.font());
    const int breit = qMax(fm.horizontalAdvance(LZeile1.text()), fm.horizontalAdvance(LZeile2.text()));
    setFixedWidth(breit + 60 > 320 ? breit + 60 : 380);
    // Both lines start at the same left edge, which centres the wider one.
    const int rand = (width() - breit) / 2;
    layout()->setContentsMargins(rand, 12, rand, 12);
}

int THinweisJa::fragen(const QString &zeile1, const QString &zeile2)
{
    LZeile1.setText(zeile1);
    LZeile2.setText(zeile2);
    FormActivate();
    return exec() == mrJa ? mrJa : mrNein;
}

int TUpdateDialoge::zeigen(const DialogAnfrage &anfrage, QString &text)
{
    switch (anfrage.art) {
    case DialogAnfrage::FrageJaNein:
        return m_frage.fragen(anfrage.zeile1, anfrage.zeile2);
    case DialogAnfrage::Kennwort:
    case DialogAnfrage::Eingabe:
        return m_eingabe.eingeben(anfrage.zeile1, text);
    case DialogAnfrage::Hinweis:
        m_beenden.zeigen(anfrage.zeile1, anfrage.zeile2);
        return mrOk;
    case DialogAnfrage::Meldung:
    case DialogAnfrage::OkAbbrechen:
        break;
    }
    return DialogStandardErgebnis(anfrage.art);
}

TMain::TMain(TInstallation &installation, QWidget *parent)
    : QWidget(parent), BtnInstallieren(QStringLiteral("&Installieren")), BtnAbbrechen(QStringLiteral("&Abbrechen")),
      m_installation(installation)
{
    setWindowTitle(QStringLiteral("Update"));
    auto *l = new QVBoxLayout(this);
    LBild.setText(QStringLiteral("Varnix"));
    QFont f = LBild.font();
    f.setPointSize(24);
    f.setBold(true);
    LBild.setFont(f);
    LBild.setAlignment(Qt::AlignCenter);
    l->addWidget(&LBild);
    QFont t = LTitel.font();
    t.setPointSize(14);
    LTitel.setFont(t);
    LTitel.setAlignment(Qt::AlignCenter);
    l->addWidget(&LTitel);
    LVersion.setAlignment(Qt::AlignCenter);
    l->addWidget(&LVersion);
    LLaden.setText(QStringLiteral("Programmteile laden"));
    l->addWidget(&LLaden);
    Fortschritt.setRange(0, 100);
    l->addWidget(&Fortschritt);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnInstallieren);
    k->addWidget(&BtnAbbrechen);
    l->addLayout(k);
    BtnInstallieren.setDefault(true);
    resize(420, 260);
    connect(&BtnInstallieren, &QPushButton::clicked, this, &TMain::BtnInstallierenClick);
    connect(&BtnAbbrechen, &QPushButton::clicked, this, &TMain::BtnAbbrechenClick);
}

void TMain::FormCreate()
{
    LLaden.hide();
    Fortschritt.hide();
    m_installation.FormCreate();
    const TUpdateListe &l = m_installation.liste();
    LTitel.setText(l.Update.isEmpty() ? QStringLiteral("Update") : l.Update);
    LVersion.setText(QStringLiteral("Version ") + l.Version);
}

void TMain::BtnInstallierenClick()
{
    BtnInstallieren.setEnabled(false);
    BtnAbbrechen.setEnabled(false);
    const QString ende = m_installation.Installieren([this](int prozent) {
        LLaden.show();
        Fortschritt.show();
        Fortschritt.setValue(prozent);
        repaint();
    });
    Fortschritt.hide();
    HinweisZeigen(ende);
    emit beenden();
}

void TMain::BtnAbbrechenClick()
{
    emit beenden();
}
