/*
 * Edits the league link settings in one of three scopes: a team record, one of six game slots, or
 * the program defaults. BereichSetzen picks the scope and fills the boxes, and BtnOkClick writes
 * back to that same scope, so it has to be called before each showing. The library itself is
 * reached through the shared LigawebLink, for sending results, testing and releasing.
 */
#include "comms/ligaweb/ligaw.h"

#include "comms/ligaweb/ligaweblink.h"
#include "comms/service/testmemo.h"
#include "data/settings/einstellungen.h"
#include "engine/live/liveupload.h"
#include "data/settings/register.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TLigaw::TLigaw(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Ligaw"));
    setWindowTitle(QStringLiteral("Ligaweb"));
    auto *spalte = new QVBoxLayout(this);
    spalte->addWidget(new QLabel(QStringLiteral("Allgemein")));
    CBVerwenden = new QCheckBox(QStringLiteral("Ligaweb verwenden"));
    CBVerwenden->setObjectName(QStringLiteral("CBVerwenden"));
    spalte->addWidget(CBVerwenden);
    auto *reihe = new QHBoxLayout;
    reihe->addWidget(new QLabel(QStringLiteral("Verzeichnis:")));
    EVerzeichnis = new QLineEdit;
    EVerzeichnis->setObjectName(QStringLiteral("EVerzeichnis"));
    EVerzeichnis->setToolTip(QStringLiteral("Ligaweb Verzeichnis"));
    EVerzeichnis->setMaxLength(100);
    EVerzeichnisKnopf = new QPushButton(QStringLiteral("..."));
    EVerzeichnisKnopf->setObjectName(QStringLiteral("EVerzeichnisKnopf"));
    reihe->addWidget(EVerzeichnis, 1);
    reihe->addWidget(EVerzeichnisKnopf);
    spalte->addLayout(reihe);
    spalte->addWidget(new QLabel(QStringLiteral("Ergebnisse")));
    CBUpdate = new QCheckBox(QStringLiteral("Ergebnisse  übertragen"));
    CBUpdate->setObjectName(QStringLiteral("CBUpdate"));
    spalte->addWidget(CBUpdate);
    BtnUpdateSenden = new QLabel(QStringLiteral("<a href=\"#\">Update senden</a>"));
    BtnUpdateSenden->setObjectName(QStringLiteral("BtnUpdateSenden"));
    BtnUpdateSenden->setToolTip(QStringLiteral("Aktualisierung zum Server senden"));
    spalte->addWidget(BtnUpdateSenden);
    auto *knoepfe = new QHBoxLayout;
    BtnTest = new QPushButton(QStringLiteral("Test"));
    BtnTest->setObjectName(QStringLiteral("BtnTest"));
    BtnTest->setToolTip(QStringLiteral("Schnittstelle testen"));
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    BtnAbbrechen->setObjectName(QStringLiteral("BtnAbbrechen"));
    knoepfe->addWidget(BtnTest);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    spalte->addLayout(knoepfe);

    // A child of the dialog but not part of its layout, so that it can lie over the other controls
    // as a test page.
    MemoTest = new TTestMemo(this);

    // The signal clicked fires only on user action, not on setChecked, so BereichSetzen can fill
    // the box without triggering the handler.
    connect(CBVerwenden, &QCheckBox::clicked, this, &TLigaw::CBVerwendenClick);
    connect(EVerzeichnisKnopf, &QPushButton::clicked, this, &TLigaw::EVerzeichnisKnopfClick);
    connect(BtnUpdateSenden, &QLabel::linkActivated, this, &TLigaw::BtnUpdateSendenClick);
    connect(BtnTest, &QPushButton::clicked, this, &TLigaw::BtnTestClick);
    connect(BtnOk, &QPushButton::clicked, this, &TLigaw::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Kept in a replaceable function so that the folder choice can run without a real dialog.
    OrdnerWaehlen = [this](const QString &start) {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Pfad suchen"), start);
    };
    // Scaling and translation come last, when all the child widgets exist.
    FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// Null for any number outside 1 to 6; with no team set either, the callers take that as the
// program scope.
TWettkDef *TLigaw::slot() const { return m_slot >= 1 && m_slot <= 6 ? &WettkDaten(m_slot) : nullptr; }

bool TLigaw::andererLaedtHoch() const
{
    // Four things must hold for another slot to count: it is not this one, it is occupied, its
    // game runs and its upload mode is not 0. With slot 2 shown, a running game in slot 5 with
    // mode 30 gives true.
    for (int s = 1; s <= 6; ++s)
        if (s != m_slot && WettkBelegt[s] && WettkDaten(s).SpielLaeuft && WettkDaten(s).LigawebUpdateMode != 0)
            return true;
    return false;
}

void TLigaw::BereichSetzen(int slotNr, TWettkDef *team)
{
    // A team takes precedence and clears the slot number, so the two scopes are never set
    // together.
    m_slot = team ? 0 : slotNr;
    m_team = team;
    CBVerwenden->setChecked(LigawebVerwenden);
    EVerzeichnis->setText(LigawebVerzeichnis);
    if (team) {
        // Use and folder belong to the whole program and can be changed only in the program scope;
        // here they are just shown.
        CBVerwenden->setEnabled(false);
        EVerzeichnis->setEnabled(false);
        EVerzeichnisKnopf->setEnabled(false);
        CBUpdate->setEnabled(LigawebVerwenden);
        // The upload box shows a tick only while the link is in use, even if the record still
        // holds a mode.
        CBUpdate->setChecked(LigawebVerwenden && team->LigawebUpdateMode != 0);
        BtnUpdateSenden->hide();
    } else if (TWettkDef *w = slot()) {
        CBVerwenden->setEnabled(false);
        EVerzeichnis->setEnabled(false);
        EVerzeichnisKnopf->setEnabled(false);
        CBUpdate->setEnabled(LigawebVerwenden);
        CBUpdate->setChecked(LigawebVerwenden && w->LigawebUpdateMode != 0);
        BtnUpdateSenden->setVisible(LigawebVerwenden);
        // Runs after the normal filling and overrides it.
        if (andererLaedtHoch()) {
            // only one game uploads to the league system at a time
            CBVerwenden->setChecked(false);
            CBUpdate->setChecked(false);
            CBUpdate->setEnabled(false);
            BtnUpdateSenden->hide();
        }
    } else {
        CBVerwenden->setEnabled(true);
        CBUpdate->setChecked(LigawebUpdateMode != 0);
        BtnUpdateSenden->hide();
        // Has to follow the setChecked above: it matches the enabled states to the box and removes
        // the upload tick again if the link is not in use.
        CBVerwendenClick();
    }
}

void TLigaw::CBVerwendenClick()
{
    const bool an = CBVerwenden->isChecked();
    CBUpdate->setEnabled(an);
    EVerzeichnis->setEnabled(an);
    EVerzeichnisKnopf->setEnabled(an);
    // No upload without the link. Ticking the link again does not bring the old upload tick back.
    if (!an)
        CBUpdate->setChecked(false);
}

void TLigaw::BtnOkClick()
{
    // Unloads the library in any scope when the link is unticked; false means no empty identifier
    // is sent first.
    if (!CBVerwenden->isChecked())
        LigawebLink().Freigeben(false);
    // Wherever this dialog reads the mode, any value other than 0 counts as on.
    const int wert = CBUpdate->isChecked() ? 30 : 0;
    if (m_team) {
        m_team->LigawebUpdateMode = wert;
    } else if (TWettkDef *w = slot()) {
        w->LigawebUpdateMode = wert;
        // The shared timer is touched only for a running game. For a game that has not started,
        // the mode is merely stored.
        if (w->SpielLaeuft) {
            QTimer &t = LiveUploads().TimerLigaweb;   // the engine's league upload timer
            if (wert > 0)
                t.start();
            else
                t.stop();
        }
    } else {
        LigawebVerwenden = CBVerwenden->isChecked();
        // The same limit of 100 characters as in the input field.
        LigawebVerzeichnis = EVerzeichnis->text().left(100);
        LigawebUpdateMode = wert;
        EinstellungenSchreiben(QStringLiteral("Ligaweb"), {QStringLiteral("Verwenden"), QStringLiteral("Aktivieren"),
                                                          QStringLiteral("Verzeichnis"), QStringLiteral("UpdateMode")});
    }
    accept();
}

void TLigaw::BtnUpdateSendenClick()
{
    // Only a game slot has results to send; in the team and program scopes the call does nothing.
    TWettkDef *w = slot();
    if (!w)
        return;
    try {
        LigawebLink().ErgebnisseSenden(*w);
    } catch (...) {
    }
    if (MemoTest->isVisible())
        MemoTest->appendPlainText(QStringLiteral("Spielergebnisse wurden übertragen"));
}

void TLigaw::BtnTestClick()
{
    MemoTest->clear();
    // Covers the dialog except for an 8 pixel margin; raise puts the page above its sibling
    // controls.
    MemoTest->setGeometry(rect().adjusted(8, 8, -8, -8));
    MemoTest->show();
    MemoTest->raise();
    // Passes the folder as typed, so it can be tried before Ok stores it.
    for (const QString &z : LigawebLink().SchnittstelleTesten(EVerzeichnis->text()))
        MemoTest->appendPlainText(z);
}

void TLigaw::EVerzeichnisKnopfClick()
{
    // Browsing starts at the entered folder, or at the program folder if the field is empty.
    const QString start = EVerzeichnis->text().isEmpty() ? Programmordner : EVerzeichnis->text();
    const QString ordner = OrdnerWaehlen ? OrdnerWaehlen(start) : QString();
    // A cancelled choice returns an empty path and must not wipe the entered folder.
    if (!ordner.isEmpty())
        EVerzeichnis->setText(ordner);
}

void TLigaw::showEvent(QShowEvent *e)
{
    // Hidden before the base class shows the dialog, so that a test page from an earlier showing
    // does not cover the controls.
    MemoTest->hide();
    QDialog::showEvent(e);
}

void TLigaw::hideEvent(QHideEvent *e)
{
    MemoTest->hide();
    QDialog::hideEvent(e);
}

void TLigaw::keyPressEvent(QKeyEvent *e)
{
    // Function keys are offered to the shared handler first; the rest goes to QDialog, which
    // handles Escape and Enter.
    if (!FunktionstasteWeitergeben(e))
        QDialog::keyPressEvent(e);
}
