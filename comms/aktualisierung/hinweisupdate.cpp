/*
 * Builds a dialog that offers an update of the installed version and an upgrade to a new one.
 * Setzen enables the two boxes and words the texts to suit a status. The dialog installs nothing
 * itself: it ends with accept or reject and leaves the choice in the boxes, where a click leaves
 * at most one ticked.
 */
#include "comms/aktualisierung/hinweisupdate.h"
#include "foundation/prozessstart.h"

#include "comms/aktualisierung/updatepruefung.h"
#include "displays/anzeigeprogramme.h"
#include "foundation/dialoghook.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString hinweis(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }
// The literals contain umlauts in UTF-8, so they are converted before TextNachGruppe gets them.
QString allgemein(const char *text) { return TextNachGruppe(QStringLiteral("Allgemein"), QString::fromUtf8(text)); }
} // namespace

THinweisUpdate::THinweisUpdate(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("HinweisUpdate"));
    setWindowTitle(allgemein("Achtung !"));
    setToolTip(allgemein("Programm wartet auf Bestätigung"));
    auto *haupt = new QVBoxLayout(this);

    GBUpdate = new QGroupBox(this);
    auto *u = new QVBoxLayout(GBUpdate);
    LHinweis1 = new QLabel(hinweis("Neues Update für die installierte Programmversion verfügbar."), GBUpdate);
    CBUpdate = new QCheckBox(allgemein("Update für diese Version installieren"), GBUpdate);
    u->addWidget(LHinweis1);
    u->addWidget(CBUpdate);
    haupt->addWidget(GBUpdate);

    GBNeueVersion = new QGroupBox(this);
    auto *v = new QVBoxLayout(GBNeueVersion);
    LHinweis2 = new QLabel(hinweis("Upgrade in einer neuen Programmversion verfügbar."), GBNeueVersion);
    LKundendienst1 = new QLabel(hinweis("Das ist ein kostenpflichtiges Upgrade."), GBNeueVersion);
    LKundendienst2 = new QLabel(hinweis("Bitte fragen Sie Ihren Kundendienst ."), GBNeueVersion);
    CBUpgrade = new QCheckBox(allgemein("Upgrade für die neue Programmversion installieren"), GBNeueVersion);
    BtnInformation = new QPushButton(allgemein("Information"), GBNeueVersion);
    for (QWidget *w : {static_cast<QWidget *>(LHinweis2), static_cast<QWidget *>(LKundendienst1),
                       static_cast<QWidget *>(LKundendienst2), static_cast<QWidget *>(CBUpgrade),
                       static_cast<QWidget *>(BtnInformation)})
        v->addWidget(w);
    haupt->addWidget(GBNeueVersion);

    auto *knoepfe = new QHBoxLayout;
    BtnOk = new QPushButton(allgemein("Ok"), this);
    BtnAbbrechen = new QPushButton(allgemein("Abbrechen"), this);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    haupt->addLayout(knoepfe);

    // `clicked` comes from the user's action and not from setChecked, so the changes made in
    // boxGeklickt do not call it again.
    connect(CBUpdate, &QCheckBox::clicked, this, [this] { boxGeklickt(CBUpdate); });
    connect(CBUpgrade, &QCheckBox::clicked, this, [this] { boxGeklickt(CBUpgrade); });
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnInformation, &QPushButton::clicked, this, [this] {
        // The server is read at the click, not when the dialog is built; an empty address opens
        // nothing.
        const QUrl u = UpdateserverAdresse(Server, QStringLiteral("Sport/Programm/Upgrade.pdf"));
        if (!u.isEmpty())
            DesktopOeffnen(u);
    });
    // With the focus on Abbrechen, a stray key press does not accept the dialog.
    BtnAbbrechen->setFocus();
}

// Keeps the boxes exclusive while still allowing both to be off, which radio buttons would not.
// The new state is noted, both are cleared and it is put back: with CBUpdate ticked, a click on
// CBUpgrade leaves only CBUpgrade, and a second click leaves none.
void THinweisUpdate::boxGeklickt(QCheckBox *box)
{
    const bool an = box->isChecked();
    CBUpdate->setChecked(false);
    CBUpgrade->setChecked(false);
    box->setChecked(an);
}

// The low four bits give the update state, so higher bits do not disturb it: 18 & 15 = 2. With 1
// the update may still be installed again; with values other than 1 and 2 the box stays disabled
// and its texts unchanged.
void THinweisUpdate::Setzen(int status, const QString &updateVersion)
{
    CBUpdate->setEnabled(false);
    if ((status & 15) == 1) {
        CBUpdate->setEnabled(true);
        LHinweis1->setText(hinweis("Kein neues Update für die installierte Programmversion verfügbar."));
        CBUpdate->setText(hinweis("Update trotzdem installieren"));
    } else if ((status & 15) == 2) {
        CBUpdate->setEnabled(true);
        LHinweis1->setText(hinweis("Neues Update verfügbar, Version:") + QLatin1Char(' ') + updateVersion);
        CBUpdate->setText(hinweis("Update für diese Version installieren"));
    }
    const bool upgrade = status & UpgradeGelistet;
    LHinweis2->setText(upgrade ? hinweis("Upgrade zu einer neuen Programmversion verfügbar.")
                               : hinweis("Kein Upgrade zu einer neuen Programmversion verfügbar."));
    // Without an upgrade the box stays visible but disabled, while the cost notes and the
    // information button disappear.
    CBUpgrade->setEnabled(upgrade);
    LKundendienst1->setVisible(upgrade);
    LKundendienst2->setVisible(upgrade);
    BtnInformation->setVisible(upgrade);
}
