/*
 * Edits the FTP options behind the pointer Optionen through a small form. Each show copies the
 * record into the controls, and only Ok copies the controls back; Abbrechen closes and leaves the
 * record as it was. The Standard button resets the controls alone, so it too takes effect only
 * with Ok.
 */
#include "app/options/ftpconfig.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "app/options/optionscommit.h"
#include "data/settings/einstellungen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>

TFtpConfig::TFtpConfig(QWidget *parent) : QDialog(parent), Optionen(&FtpEinstellungen)
{
    setWindowTitle(QStringLiteral("FTP Einstellungen"));
    auto *f = new QFormLayout(this);
    ETimeout = new QLineEdit;
    // The upper limit is the largest 32-bit int, so a number the field accepts does not overflow
    // one.
    ETimeout->setValidator(new QIntValidator(0, 2147483647, ETimeout));
    f->addRow(QStringLiteral("Timeout (msec):"), ETimeout);
    CBPassiv = new QCheckBox(QStringLiteral("passives FTP verwenden"));
    f->addRow(CBPassiv);
    CBOhneTls = new QCheckBox(QStringLiteral("unverschlüsseltes FTP zulassen"));
    CBOhneTls->setToolTip(QStringLiteral("Benutzer und Passwort auch ohne TLS senden, wenn der Server keine Verschlüsselung anbietet"));
    f->addRow(CBOhneTls);
    CBProxy = new QCheckBox(QStringLiteral("Proxy verwenden"));
    f->addRow(CBProxy);
    CProxyTyp = new QComboBox;
    // The position is what gets stored as ProxyTyp: User 0, Site 1, Open 2. Reordering the entries
    // would change the meaning of stored values.
    CProxyTyp->addItems({QStringLiteral("User"), QStringLiteral("Site"), QStringLiteral("Open")});
    f->addRow(QStringLiteral("Proxy Typ:"), CProxyTyp);
    EProxyHost = new QLineEdit;
    f->addRow(QStringLiteral("Host:"), EProxyHost);
    EProxyPort = new QLineEdit;
    EProxyPort->setValidator(new QIntValidator(0, 65535, EProxyPort));
    f->addRow(QStringLiteral("Port:"), EProxyPort);
    EProxyUser = new QLineEdit;
    f->addRow(QStringLiteral("Benutzer:"), EProxyUser);
    EProxyPasswort = new QLineEdit;
    EProxyPasswort->setEchoMode(QLineEdit::Password);
    f->addRow(QStringLiteral("Passwort:"), EProxyPasswort);
    auto *k = new QHBoxLayout;
    BtnFtpStandard = new QPushButton(QStringLiteral("Standard"));
    BtnFtpStandard->setToolTip(QStringLiteral("Standardport verwenden"));
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    k->addWidget(BtnFtpStandard);
    k->addStretch();
    k->addWidget(BtnOk);
    k->addWidget(BtnAbbrechen);
    f->addRow(k);

    // toggled also fires when the code changes the tick, not just on a click.
    connect(CBProxy, &QCheckBox::toggled, this, [this] { CBProxyChange(); });
    connect(BtnFtpStandard, &QPushButton::clicked, this, [this] { BtnFtpStandardClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    for (QPushButton *b : {BtnOk, BtnAbbrechen, BtnFtpStandard})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });

    // Colour, scaling and translation come last, when all controls are in the window.
    HintergrundSetzen(this, ColorHinweis);
    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    if (International)
        FensterUebersetzen(this, QStringLiteral("Internet"));
}

void TFtpConfig::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Loading on every show discards what was typed before an Abbrechen if the same dialog is
    // shown again.
    FormActivate();
}

void TFtpConfig::FormActivate()
{
    ETimeout->setText(QString::number(Optionen->Timeout));
    CBPassiv->setChecked(Optionen->Passiv != 0);
    CBOhneTls->setChecked(Optionen->OhneTls != 0);
    CBProxy->setChecked(Optionen->Proxy != 0);
    CProxyTyp->setCurrentIndex(Optionen->ProxyTyp);
    EProxyHost->setText(Optionen->ProxyHost);
    EProxyPort->setText(QString::number(Optionen->ProxyPort));
    EProxyUser->setText(Optionen->ProxyBenutzer);
    EProxyPasswort->setText(Optionen->ProxyPasswort);
    // setChecked emits toggled only on a real change. With Proxy 0 and a box still un-ticked
    // nothing would fire, and the proxy fields would stay enabled.
    CBProxyChange();
}

void TFtpConfig::CBProxyChange()
{
    // Disabling keeps the contents, and Ok stores them all the same, so the proxy data survive
    // switching the proxy off and on.
    for (QWidget *w : std::initializer_list<QWidget *>{CProxyTyp, EProxyHost, EProxyPort, EProxyUser, EProxyPasswort})
        w->setEnabled(CBProxy->isChecked());
}

void TFtpConfig::BtnFtpStandardClick()
{
    ETimeout->setText(QStringLiteral("0"));
    CBPassiv->setChecked(false);
    CBOhneTls->setChecked(false);
    CBProxy->setChecked(false);
    CProxyTyp->setCurrentIndex(0);
    EProxyHost->clear();
    EProxyPort->setText(QStringLiteral("0"));
    EProxyUser->clear();
    EProxyPasswort->clear();
    // Called directly for the same reason as in FormActivate: the box may have been un-ticked
    // already.
    CBProxyChange();
}

void TFtpConfig::BtnOkClick()
{
    Optionen->Timeout = ZahlOder(ETimeout->text(), 0);
    Optionen->Passiv = CBPassiv->isChecked() ? 1 : 0;
    Optionen->OhneTls = CBOhneTls->isChecked() ? 1 : 0;
    Optionen->Proxy = CBProxy->isChecked() ? 1 : 0;
    // A stored type outside the list, say 5, leaves the combo box without a selection, index -1;
    // this stores it as 0.
    Optionen->ProxyTyp = qMax(0, CProxyTyp->currentIndex());
    Optionen->ProxyHost = EProxyHost->text();
    Optionen->ProxyPort = ZahlOder(EProxyPort->text(), 0);
    Optionen->ProxyBenutzer = EProxyUser->text();
    Optionen->ProxyPasswort = EProxyPasswort->text();
    // Closes after the last field is written, so whoever waits for the dialog finds the record
    // complete.
    done(mrOk);
}
