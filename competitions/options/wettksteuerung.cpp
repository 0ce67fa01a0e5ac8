// The rules-of-play page of the competition options and the transfer of all controls to and
// from TWettkOptionenWerte.
#include "competitions/options/wettkoptionen.h"

#include "engine/scoring/datensaetze.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/helpers_ui.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QVBoxLayout>

namespace {

// The validator belongs to the field and is deleted with it. A length of 4 allows up to 9999, any
// other length up to 999. The field may still be left empty, so whoever reads its text must cope
// with an empty string.
QLineEdit *zahlfeld(int stellen)
{
    auto *e = new QLineEdit;
    e->setMaxLength(stellen);
    e->setValidator(new QIntValidator(0, stellen == 4 ? 9999 : 999, e));
    return e;
}

// The stretch at the end keeps the widgets together on the left. The layout has no parent yet; the
// caller hands it over with addLayout.
QHBoxLayout *reihe(std::initializer_list<QWidget *> w)
{
    auto *l = new QHBoxLayout;
    for (QWidget *x : w)
        l->addWidget(x);
    l->addStretch();
    return l;
}

} // namespace

// Builds the panels of both competition kinds, whatever the current slot is, so all controls exist
// when values are loaded or read. The rules between the boxes are connected separately in
// steuerungVerbinden.
QWidget *TWettkoptionen::seiteSteuerung()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    BtnWettkHilfe = new QPushButton(QStringLiteral("Hilfe"));
    BtnWettkHilfe->setObjectName(QStringLiteral("BtnWettkHilfe"));
    l->addLayout(reihe({new QLabel(QStringLiteral("Wettkampfsteuerung")), BtnWettkHilfe}));
    PanelSpiel = new QGroupBox(QStringLiteral("Mannschaftsspiel"));
    PanelSpiel->setObjectName(QStringLiteral("PanelSpiel"));
    auto *s = new QVBoxLayout(PanelSpiel);
    s->addWidget(CBStreichspiel = new QCheckBox(QStringLiteral("Spiel mit Streichergebnissen")));
    s->addWidget(CBPunktespiel = new QCheckBox(QStringLiteral("Spiel mit Punktestand")));
    s->addLayout(reihe({CBSVictory1Spiel = new QCheckBox(QStringLiteral("SVictory nach einem Spiel")),
                        ESVictory1Spiel = zahlfeld(3)}));
    s->addLayout(reihe({CBSVictory2Spiele = new QCheckBox(QStringLiteral("SVictory nach zwei Spielen")),
                        ESVictory2Spiele = zahlfeld(3)}));
    l->addWidget(PanelSpiel);

    PanelSteuerung = new QGroupBox(QStringLiteral("Einzelwettkampf"));
    PanelSteuerung->setObjectName(QStringLiteral("PanelSteuerung"));
    auto *e = new QVBoxLayout(PanelSteuerung);
    e->addWidget(CBErgebniswettk = new QCheckBox(QStringLiteral("Ergebniswettkampf")));
    e->addWidget(CBMannschaftswertung = new QCheckBox(QStringLiteral("Mannschaftswertung")));
    e->addWidget(CBPaarkegeln = new QCheckBox(QStringLiteral("Paarkegeln über zwei Bahnen")));
    e->addWidget(CBQuali = new QCheckBox(QStringLiteral("Wettkampf mit Vor- und Endstart")));
    e->addWidget(CBAlle = new QCheckBox(QStringLiteral("aller Spieler")));
    e->addLayout(reihe({CBQualiSpieler = new QCheckBox(QStringLiteral("der besten")), EQualiSpieler = zahlfeld(3),
                        new QLabel(QStringLiteral("Spieler"))}));
    e->addLayout(reihe({CBQualiErgebnis = new QCheckBox(QStringLiteral("besser als")), EQualiErgebnis = zahlfeld(4),
                        new QLabel(QStringLiteral("Holz"))}));
    e->addLayout(reihe({CBEndstart = new QCheckBox(QStringLiteral("Endstart")),
                        LEndstart = new QPushButton(QStringLiteral("Endstart durchführen"))}));
    e->addWidget(CBDirekterWettk = new QCheckBox(QStringLiteral("direkter Vergleich - Sprintkegeln")));
    e->addLayout(reihe({CBSVictory = new QCheckBox(QStringLiteral("SVictory nach Endergebnis")), ESVictory = zahlfeld(3),
                        new QLabel(QStringLiteral("Wurf"))}));
    e->addWidget(CBSVictoryPunkte = new QCheckBox(QStringLiteral("bei Punktegleichstand")));
    e->addWidget(CBSVictoryErgebnis = new QCheckBox(QStringLiteral("bei Punkte- und Ergebnisgleichstand")));
    e->addWidget(CBSVictoryWechsel = new QCheckBox(QStringLiteral("mit Bahnwechsel nach Gleichstand")));
    e->addLayout(reihe({CBSVictorySatz = new QCheckBox(QStringLiteral("SVictory nach jedem Satz")),
                        ESVictorySatz = zahlfeld(3), new QLabel(QStringLiteral("Wurf"))}));
    l->addWidget(PanelSteuerung);
    // Takes up the spare height, so the panels stay at the top of the page.
    l->addStretch();
    // ticked only by "Endstart durchführen"
    CBEndstart->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The attribute above stops only the mouse; without focus the space key cannot toggle the box
    // either. setChecked from code still works.
    CBEndstart->setFocusPolicy(Qt::NoFocus);
    connect(LEndstart, &QPushButton::clicked, this, &TWettkoptionen::LEndstartClick);
    connect(BtnWettkHilfe, &QPushButton::clicked, this, &TWettkoptionen::BtnWettkHilfeClick);
    return seite;
}

void TWettkoptionen::BtnWettkHilfeClick() { HilfedateiOeffnen(QStringLiteral("Wettkampfoptionen.pdf")); }

// Needs the controls of seiteSteuerung to exist. Two signals are used on purpose: clicked comes
// only from the user and carries the rules of choice, so loading values does not set them off.
// toggled also follows setChecked and carries whatever must hold after every change, such as
// enabling a field or clearing it.
void TWettkoptionen::steuerungVerbinden()
{
    // individual competition
    auto paar = [](QCheckBox *gedrueckt, QCheckBox *andere) {
        // clicked arrives after the box has changed. Ticking CBDirekterWettk unticks
        // CBErgebniswettk; clicking the box that is already ticked finds the other one off and
        // ticks it again. setChecked sends no clicked, so the two handlers do not call each other.
        connect(gedrueckt, &QCheckBox::clicked, andere, [gedrueckt, andere](bool an) {
            if (an)
                andere->setChecked(false);
            else if (!andere->isChecked())
                gedrueckt->setChecked(true);   // one of the pair stays ticked
        });
    };
    paar(CBErgebniswettk, CBDirekterWettk);
    paar(CBDirekterWettk, CBErgebniswettk);
    // These three belong to the results competition only. Unticking CBQuali here also runs
    // qualiGeaendert, which resets the qualification limits.
    connect(CBErgebniswettk, &QCheckBox::toggled, this, [this](bool an) {
        for (QCheckBox *c : {CBPaarkegeln, CBMannschaftswertung, CBQuali}) {
            c->setEnabled(an);
            if (!an)
                c->setChecked(false);
        }
    });
    // The two scorings exclude each other, but both may be off. The copy `b = b` gives the lambda
    // its own pointer, independent of the loop's binding.
    for (auto [a, b] : {std::pair{CBMannschaftswertung, CBPaarkegeln}, {CBPaarkegeln, CBMannschaftswertung}})
        connect(a, &QCheckBox::clicked, b, [b = b](bool an) {
            if (an)
                b->setChecked(false);
        });
    connect(CBQuali, &QCheckBox::toggled, this, [this] { qualiGeaendert(); });
    QCheckBox *quali[] = {CBAlle, CBQualiSpieler, CBQualiErgebnis};
    for (QCheckBox *c : quali)
        connect(c, &QCheckBox::clicked, this, [this, c] {
            // Works like a group of radio buttons: the clicked box ends up ticked even if the
            // click had just unticked it, and the others go off. Choosing CBQualiErgebnis while
            // CBQualiSpieler is ticked unticks the latter, whose toggled handler then empties
            // EQualiSpieler.
            for (QCheckBox *x : {CBAlle, CBQualiSpieler, CBQualiErgebnis})
                x->setChecked(x == c);
        });
    // Ties each number field to its box. Clearing on untick keeps an old number from being read
    // back by Eingaben. It hangs on toggled because these boxes are often unticked by other
    // handlers and not by a click.
    for (auto [box, feld] : {std::pair{CBQualiSpieler, EQualiSpieler}, {CBQualiErgebnis, EQualiErgebnis},
                             {CBSVictorySatz, ESVictorySatz}})
        connect(box, &QCheckBox::toggled, feld, [feld = feld](bool an) {
            feld->setEnabled(an);
            if (!an)
                feld->clear();
        });
    connect(CBDirekterWettk, &QCheckBox::toggled, this, [this] { direktGeaendert(); });
    connect(CBSVictory, &QCheckBox::toggled, this, [this] { svictoryGeaendert(); });
    for (auto [a, b] : {std::pair{CBSVictoryPunkte, CBSVictoryErgebnis}, {CBSVictoryErgebnis, CBSVictoryPunkte}})
        connect(a, &QCheckBox::clicked, b, [a = a, b = b] {
            // Ticks the clicked box again after a second click, so one of the two tie rules stays
            // chosen.
            a->setChecked(true);
            b->setChecked(false);
        });
    // team game
    for (auto [a, b] : {std::pair{CBPunktespiel, CBStreichspiel}, {CBStreichspiel, CBPunktespiel}})
        connect(a, &QCheckBox::clicked, b, [b = b](bool an) {
            // Points play and dropped results exclude each other, but neither has to be on.
            if (an)
                b->setChecked(false);
        });
    // Bound to clicked because the handler writes to the slot, which loading the values must not
    // do.
    connect(CBPunktespiel, &QCheckBox::clicked, this, [this] { punktespielGeklickt(); });
    // Both options depend on points play, so they are disabled and unticked with it.
    connect(CBPunktespiel, &QCheckBox::toggled, this, [this](bool an) {
        for (QCheckBox *c : {CBSVictory1Spiel, CBSVictory2Spiele}) {
            c->setEnabled(an);
            if (!an)
                c->setChecked(false);
        }
    });
    // Each tuple holds a box with its field, then the rival box with its field. The two options
    // exclude each other, as they share one number of throws in the slot.
    for (auto [box, feld, andere, andereFeld] :
         {std::tuple{CBSVictory1Spiel, ESVictory1Spiel, CBSVictory2Spiele, ESVictory2Spiele},
          {CBSVictory2Spiele, ESVictory2Spiele, CBSVictory1Spiel, ESVictory1Spiel}}) {
        connect(box, &QCheckBox::clicked, andere, [andere = andere, andereFeld = andereFeld](bool an) {
            if (an) {
                andere->setChecked(false);
                andereFeld->clear();
            }
        });
        connect(box, &QCheckBox::toggled, feld, [feld = feld](bool an) {
            feld->setEnabled(an);
            if (!an)
                feld->clear();
        });
    }
}

// Runs when CBQuali toggles and once directly from WerteZeigen. Enabling is done in both cases;
// ticks are changed only outside loading.
void TWettkoptionen::qualiGeaendert()
{
    const bool an = CBQuali->isChecked();
    for (QCheckBox *c : {CBAlle, CBQualiSpieler, CBQualiErgebnis})
        c->setEnabled(an);
    EQualiSpieler->setEnabled(an && CBQualiSpieler->isChecked());
    EQualiErgebnis->setEnabled(an && CBQualiErgebnis->isChecked());
    // While loading, the ticks come from the slot, and the defaults below would overwrite them.
    if (m_laden)
        return;
    if (an)
        CBDirekterWettk->setChecked(false);
    // A qualification needs a rule, so all players is preset when no limit is ticked.
    if (an && !CBQualiSpieler->isChecked() && !CBQualiErgebnis->isChecked())
        CBAlle->setChecked(true);
    // Without qualification there is no final start either. Unticking the two limit boxes also
    // empties their fields through the toggled handlers.
    if (!an)
        for (QCheckBox *c : {CBAlle, CBQualiSpieler, CBQualiErgebnis, CBEndstart})
            c->setChecked(false);
}

// First link of a chain: direct comparison governs the sudden victory after the final result,
// which in turn governs its details in svictoryGeaendert.
void TWettkoptionen::direktGeaendert()
{
    const bool an = CBDirekterWettk->isChecked();
    CBSVictory->setEnabled(an);
    ESVictory->setEnabled(an);
    if (!an) {
        CBSVictory->setChecked(false);
        ESVictory->clear();
    }
    // Called directly because CBSVictory may not have changed and would then send no signal. It
    // also corrects ESVictory, enabled above without regard to CBSVictory: with direct comparison
    // on and CBSVictory off, the field ends up disabled and empty.
    svictoryGeaendert();
}

void TWettkoptionen::svictoryGeaendert()
{
    const bool an = CBSVictory->isChecked();
    // The casts give the list one common type, which a loop over mixed fields and boxes needs.
    for (QWidget *x : {static_cast<QWidget *>(ESVictory), static_cast<QWidget *>(CBSVictorySatz),
                       static_cast<QWidget *>(CBSVictoryPunkte), static_cast<QWidget *>(CBSVictoryErgebnis),
                       static_cast<QWidget *>(CBSVictoryWechsel)})
        x->setEnabled(an);
    ESVictorySatz->setEnabled(an && CBSVictorySatz->isChecked());
    // When the user switches the option on, one tie rule is preset: CBSVictoryPunkte if
    // m_svGleichstand is false, otherwise CBSVictoryErgebnis. While loading, the stored choice
    // must stay.
    if (an && !m_laden) {
        CBSVictoryPunkte->setChecked(!m_svGleichstand);
        CBSVictoryErgebnis->setChecked(m_svGleichstand);
    }
    if (!an)
        for (QCheckBox *c : {CBSVictorySatz, CBSVictoryPunkte, CBSVictoryErgebnis, CBSVictoryWechsel})
            c->setChecked(false);
    // A disabled field must not keep a number that Eingaben would return. isEnabled is also false
    // when a parent is disabled, so a disabled panel empties both fields as well.
    for (QLineEdit *e : {ESVictory, ESVictorySatz})
        if (!e->isEnabled())
            e->clear();
}

// Switches the points display together with points play. TWettkOptionenWerte has no field for
// MaPMannsch, so it is set in the slot here; without a current slot only the controls change.
void TWettkoptionen::punktespielGeklickt()
{
    const bool an = CBPunktespiel->isChecked();
    CBPunkteanzeige->setChecked(an);
    CBPunkteanzeige->setEnabled(an);
    if (TWettkDef *w = AktWettk())
        w->MaPMannsch = an;
}

void TWettkoptionen::LEndstartClick()
{
    TWettkDef *w = AktWettk();
    if (!w || w->Art != TWettkArt::Einzelwettbewerb)
        return;
    // Takes the rules as they stand in the dialog now, including changes not yet confirmed with
    // OK.
    TWettkOptionenWerte o = Eingaben();
    if (!EndstartDurchfuehren(*w, o))
        return;
    // The function has changed only the local copy `o`, so the box has to be ticked by hand.
    // Afterwards Eingaben reports the final start, and another click does nothing.
    CBEndstart->setChecked(true);
    // the final start begins as a new competition: OK must not mark it finished again
    CSpielstatus->setCurrentIndex(0);
    // The bounds also cover a slot without lanes: a first lane of 0 ends the loop at once. With
    // first lane 3 and last lane 6, lanes 3 to 6 are visited, but none beyond BahnenMax.
    for (int b = w->ErsteBahn; b >= 1 && b <= w->LetzteBahn && b <= BahnenMax; ++b)
        if (Bahnen[b].Wettk == 0)
            Bahnen[b].Spielt = false;
}

// Counterpart of WerteZeigen: a new option needs a line in both. Numbers stay texts here; they are
// converted and limited in WettkOptionenSchreiben. Nothing is changed by reading, so it may be
// called at any time once the pages are built.
TWettkOptionenWerte TWettkoptionen::Eingaben() const
{
    TWettkOptionenWerte o;
    o.Verband = EVerband->text();
    o.Land = ELand->text();
    o.Bezirk = EBezirk->text();
    o.Club = EClub->text();
    o.Spielbeginn = ESpielbeginn->time();
    o.Spielende = ESpielende->time();
    o.Spieltag = ESpieltag->text();
    o.Namensformat = CSpielernamen->currentIndex();
    o.Autotext = CBAutotext->isChecked();
    o.Formulargruppe = CFormulargruppe->currentText();
    o.Fax = EFax->text();
    o.EmailListe = EEmailListe->text();
    o.EmailName = EEmailVon->text();
    o.EmailAbsender = EEmailAbsender->text();
    o.EmailAn = EEmailAn->text();
    o.EmailBetreff = EEmailBetreff->text();
    o.Wurffehler = CBWurffehler->isChecked();
    o.AutomBahnw = CBAutomBahnw->isChecked();
    o.BahnwechselWarten = EAutomBahnw->text();
    o.Wurfwahl1 = CWurfwahl1->currentIndex();
    o.Wurfwahl2 = CWurfwahl2->currentIndex();
    o.Wurf1 = EWurf1->text();
    o.Wurf2 = EWurf2->text();
    o.Wurfzeit = EWurfzeit->text();
    o.Pause = EPause->text();
    // Entry 1 of the list means finished; WerteZeigen uses the same numbering.
    o.Fertig = CSpielstatus->currentIndex() == 1;
    o.AnzahlSpieler = ESpielerAnz->text();
    o.StartAbSpieler = ESpielerStart->text();
    o.MannschaftSpieler = EMannschSpieler->text();
    o.MannschaftSortierung = CMannschSort->currentIndex();
    o.Streichspiel = CBStreichspiel->isChecked();
    o.Punktespiel = CBPunktespiel->isChecked();
    o.SVEinSpiel = CBSVictory1Spiel->isChecked();
    o.SVZweiSpiele = CBSVictory2Spiele->isChecked();
    o.SVEinSpielWuerfe = ESVictory1Spiel->text();
    o.SVZweiSpieleWuerfe = ESVictory2Spiele->text();
    o.Ergebniswettk = CBErgebniswettk->isChecked();
    o.DirekterWettk = CBDirekterWettk->isChecked();
    o.Mannschaftswertung = CBMannschaftswertung->isChecked();
    o.Paarkegeln = CBPaarkegeln->isChecked();
    o.Quali = CBQuali->isChecked();
    // Writing does not look at this value: with neither limit ticked both are stored as 0, which
    // loads as all players again.
    o.QualiAlle = CBAlle->isChecked();
    o.QualiBesteAn = CBQualiSpieler->isChecked();
    o.QualiBeste = EQualiSpieler->text();
    o.QualiBesserAn = CBQualiErgebnis->isChecked();
    o.QualiBesserAls = EQualiErgebnis->text();
    o.Endstart = CBEndstart->isChecked();
    o.SVEndergebnis = CBSVictory->isChecked();
    o.SVWuerfeEndergebnis = ESVictory->text();
    // CBSVictoryPunkte is not read, since it is the opposite choice whenever the option is on.
    o.SVErgebnisgleichstand = CBSVictoryErgebnis->isChecked();
    o.SVBahnwechsel = CBSVictoryWechsel->isChecked();
    o.SVSatz = CBSVictorySatz->isChecked();
    o.SVWuerfeSatz = ESVictorySatz->text();
    o.Punkteanzeige = CBPunkteanzeige->isChecked();
    // A disabled box can still carry its tick, so it counts only while enabled.
    o.Satzergebnis = CBSatzergebnis->isEnabled() && CBSatzergebnis->isChecked();
    o.VorNachname = CBVorNachname->isChecked();
    o.Druckerstatus = CBDruckerstatus->isChecked();
    o.DruckerEinschalten = CBDrEinschalten->isChecked();
    o.DrOn = CBDrOn->isEnabled() && CBDrOn->isChecked();
    // The throw sheet decides over its five details: if its box is off or disabled they are all
    // read as off, whatever their own ticks say.
    const bool blatt = CBDrWurfblatt->isEnabled() && CBDrWurfblatt->isChecked();
    o.DrWurfblatt = blatt;
    o.DrZweiBahnen = blatt && CBDrZweiBahnen->isChecked();
    o.DrZentral = blatt && CBDrZentral->isChecked();
    o.DrSparmodus = blatt && CBDrSparmodus->isChecked();
    o.DrKopf = blatt && CBDrKopf->isChecked();
    o.DrFuss = blatt && CBDrFuss->isChecked();
    return o;
}

// Shows the values without the presets meant for user input. The toggled handlers still run during
// loading, so the order counts: governing boxes come first, then dependent ones, then the texts,
// because unticking a box empties its field.
void TWettkoptionen::WerteZeigen(const TWettkOptionenWerte &o)
{
    m_laden = true;
    EVerband->setText(o.Verband);
    ELand->setText(o.Land);
    EBezirk->setText(o.Bezirk);
    EClub->setText(o.Club);
    // QTimeEdit ignores an invalid time and would go on showing the one of the slot loaded before,
    // so midnight is set instead.
    ESpielbeginn->setTime(o.Spielbeginn.isValid() ? o.Spielbeginn : QTime(0, 0));
    ESpielende->setTime(o.Spielende.isValid() ? o.Spielende : QTime(0, 0));
    ESpieltag->setText(o.Spieltag);
    CSpielernamen->setCurrentIndex(o.Namensformat);
    CBAutotext->setChecked(o.Autotext);
    CFormulargruppe->setCurrentText(o.Formulargruppe);
    EFax->setText(o.Fax);
    EEmailListe->setText(o.EmailListe);
    EEmailVon->setText(o.EmailName);
    EEmailAbsender->setText(o.EmailAbsender);
    EEmailAn->setText(o.EmailAn);
    EEmailBetreff->setText(o.EmailBetreff);
    CBWurffehler->setChecked(o.Wurffehler);
    CBAutomBahnw->setChecked(o.AutomBahnw);
    EAutomBahnw->setText(o.BahnwechselWarten);
    CWurfwahl1->setCurrentIndex(o.Wurfwahl1);
    CWurfwahl2->setCurrentIndex(o.Wurfwahl2);
    EWurf1->setText(o.Wurf1);
    EWurf2->setText(o.Wurf2);
    EWurfzeit->setText(o.Wurfzeit);
    EPause->setText(o.Pause);
    CSpielstatus->setCurrentIndex(o.Fertig ? 1 : 0);
    ESpielerAnz->setText(o.AnzahlSpieler);
    ESpielerStart->setText(o.StartAbSpieler);
    EMannschSpieler->setText(o.MannschaftSpieler);
    CMannschSort->setCurrentIndex(o.MannschaftSortierung);
    CBStreichspiel->setChecked(o.Streichspiel);
    CBPunktespiel->setChecked(o.Punktespiel);
    CBSVictory1Spiel->setChecked(o.SVEinSpiel);
    CBSVictory2Spiele->setChecked(o.SVZweiSpiele);
    ESVictory1Spiel->setText(o.SVEinSpielWuerfe);
    ESVictory2Spiele->setText(o.SVZweiSpieleWuerfe);
    // Set explicitly because toggled is sent only on a real change. A box that was off and stays
    // off would leave its field in whatever state it had.
    CBSVictory1Spiel->setEnabled(o.Punktespiel);
    CBSVictory2Spiele->setEnabled(o.Punktespiel);
    ESVictory1Spiel->setEnabled(o.SVEinSpiel);
    ESVictory2Spiele->setEnabled(o.SVZweiSpiele);
    // Comes before the three boxes it governs, since its handler unticks them when it goes off.
    CBErgebniswettk->setChecked(o.Ergebniswettk);
    CBDirekterWettk->setChecked(o.DirekterWettk);
    CBMannschaftswertung->setChecked(o.Mannschaftswertung);
    CBPaarkegeln->setChecked(o.Paarkegeln);
    for (QCheckBox *c : {CBPaarkegeln, CBMannschaftswertung, CBQuali})
        c->setEnabled(o.Ergebniswettk);
    CBAlle->setChecked(o.QualiAlle);
    CBQualiSpieler->setChecked(o.QualiBesteAn);
    CBQualiErgebnis->setChecked(o.QualiBesserAn);
    EQualiSpieler->setText(o.QualiBeste);
    EQualiErgebnis->setText(o.QualiBesserAls);
    CBQuali->setChecked(o.Quali);
    // Repeats the enabling for the case that CBQuali kept its state and sent no signal.
    qualiGeaendert();
    CBEndstart->setChecked(o.Endstart);
    CBSVictory->setChecked(o.SVEndergebnis);
    // With the option on exactly one tie rule is ticked, with it off neither.
    CBSVictoryPunkte->setChecked(o.SVEndergebnis && !o.SVErgebnisgleichstand);
    CBSVictoryErgebnis->setChecked(o.SVEndergebnis && o.SVErgebnisgleichstand);
    CBSVictoryWechsel->setChecked(o.SVBahnwechsel);
    CBSVictorySatz->setChecked(o.SVSatz);
    ESVictory->setText(o.SVWuerfeEndergebnis);
    ESVictorySatz->setText(o.SVWuerfeSatz);
    // Brings the whole sudden victory group in line with the loaded ticks. If direct comparison is
    // on but the option is off, a loaded "0" in ESVictory is removed again here. m_laden must
    // still be set, or the stored tie rule would be replaced by the preset.
    direktGeaendert();
    CBPunkteanzeige->setChecked(o.Punkteanzeige);
    CBSatzergebnis->setChecked(o.Satzergebnis);
    CBVorNachname->setChecked(o.VorNachname);
    CBDruckerstatus->setChecked(o.Druckerstatus);
    CBDrEinschalten->setChecked(o.DruckerEinschalten);
    CBDrOn->setChecked(o.DrOn);
    CBDrWurfblatt->setChecked(o.DrWurfblatt);
    CBDrZweiBahnen->setChecked(o.DrZweiBahnen);
    CBDrZentral->setChecked(o.DrZentral);
    CBDrSparmodus->setChecked(o.DrSparmodus);
    CBDrKopf->setChecked(o.DrKopf);
    CBDrFuss->setChecked(o.DrFuss);
    // From here on the handlers apply their presets again to what the user changes.
    m_laden = false;
}
