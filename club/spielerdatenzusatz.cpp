// The player data popup's pick-list buttons, qualification link, start receipt menu and
// background menu, and its zoom and translation.
#include "club/spielerdaten.h"
#include "club/hilfetext.h"

#include "competitions/individual/mannschaftendialog.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/rang.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

// Both fallback methods ignore their arguments and pass on the same text, so "Formular..." also
// names the printing of the receipt.
void TStartbelegFehlt::Drucken(int, int, QWidget *) { NichtVerfuegbar(QStringLiteral("Der Druck des Startbelegs")); }

void TStartbelegFehlt::Formular(QWidget *) { NichtVerfuegbar(QStringLiteral("Der Druck des Startbelegs")); }

// Needs the controls of the pages to exist already, since their pointers go straight into connect,
// setMenu and sizeHint. Zoom and translation come last, when the menus and connections added here
// are in place.
void TSpielerdaten::zusatzBauen()
{
    connect(EAnrede, &QToolButton::clicked, this, [this] { AuswahlZeigen(QStringLiteral("Anrede"), CAnrede); });
    connect(EGruppe, &QToolButton::clicked, this, [this] { AuswahlZeigen(QStringLiteral("Gruppe"), CGruppe); });
    connect(EVerein, &QToolButton::clicked, this, [this] { AuswahlZeigen(QStringLiteral("Verein"), CVerein); });
    connect(EVerband, &QToolButton::clicked, this, [this] { AuswahlZeigen(QStringLiteral("Verband"), CVerband); });
    connect(BtnMannschaft, &QToolButton::clicked, this, [this] { MannschaftWaehlen(); });
    connect(LQualiNeu, &QLabel::linkActivated, this, [this] { QualifikationNeuBerechnen(); });

    PopupDrucken = new QMenu(this);
    // The slot and player are read when the entry is chosen, not when the menu is built, so one
    // menu serves each player shown later.
    MFormulardruck = PopupDrucken->addAction(QStringLiteral("Formulardruck..."), this,
                                             [this] { Startbeleg->Drucken(m_slot, m_spieler, this); });
    MFormular = PopupDrucken->addAction(QStringLiteral("Formular..."), this, [this] { Startbeleg->Formular(this); });
    MHilfe = PopupDrucken->addAction(QStringLiteral("Hilfe"), this, [this] { StartbelegHilfe(); });
    BtnDruckbeleg->setMenu(PopupDrucken);

    PopupColor = new QMenu(this);
    MHintergrundfarbe = PopupColor->addAction(QStringLiteral("Hintergrundfarbe..."), this, [this] { HintergrundfarbeClick(); });
    setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal delivers the position in the dialog's own coordinates, while popup expects screen
    // coordinates.
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { PopupColor->popup(mapToGlobal(p)); });
    // 0 means that no colour is set, and the background is then left alone.
    if (ColorSpielerdaten != 0)
        HintergrundSetzen(this, ColorSpielerdaten);

    // above 100 percent the small buttons keep the salutation button's designed width
    if (const int zoom = UiUmgebung().DialogSize; zoom > 100) {
        // Read before the scaling, which could change the hint. With a hint of 24 the four buttons
        // end up 24 wide at zoom 150 as well as at 200; BtnMannschaft is not among them.
        const int breite = EAnrede->sizeHint().width();
        FensterSkalieren(this, zoom);
        for (QToolButton *b : {EAnrede, EGruppe, EVerein, EVerband})
            b->setFixedWidth(breite);
    }
    if (UiUmgebung().International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TSpielerdaten::AuswahlZeigen(const QString &art, QComboBox *ziel)
{
    // The range test has to come before the look into WettkBelegt. A team window's record has slot
    // 0 and so gets no competition.
    TWettkDef *w = m_slot >= 1 && m_slot <= AnzahlSlots && WettkBelegt[m_slot] ? &WettkDaten(m_slot) : nullptr;
    // the group list of a competition is the slot's own
    QStringList *liste = art == QLatin1String("Gruppe") && w && einzel() ? &w->ListeGruppe : nullptr;
    // liste stays null for the other kinds, for a slot without a competition and outside an
    // individual competition.
    if (WerteAuswahlZeigen(art, ziel, liste))
        ziel->setFocus();
}

void TSpielerdaten::MannschaftWaehlen()
{
    // The target field and the selection mode are set before FormActivate, so that it already
    // finds them.
    if (!einzel())
        return;
    TMannschaften d(this);
    d.ZielName = EMannschaft;
    d.AuswahlmodusSetzen(true);
    d.FormActivate();
    ModalZeigen(&d);
}

void TSpielerdaten::QualifikationNeuBerechnen()
{
    if (!einzel() || m_slot < 1 || m_slot > AnzahlSlots || !WettkBelegt[m_slot])
        return;
    TWettkDef &w = WettkDaten(m_slot);
    // The check runs on a copy: whatever it writes into the player is dropped, and only its result
    // reaches the check box.
    TSpielerDef probe = w.Spieler[m_spieler];
    CBQuali->setChecked(QualifikationPruefen(w, probe));
}

void TSpielerdaten::StartbelegHilfe()
{
    RtfHilfeZeigen(this, QStringLiteral("Hilfe_Startbeleg.rtf"), true);
}

void TSpielerdaten::HintergrundfarbeClick()
{
    // This is the same global that zusatzBauen reads when it colours the new dialog.
    HintergrundfarbeWaehlen(this, ColorSpielerdaten, QStringLiteral("ColorSpielerdaten"));
}
