/*
 * Shows the results of the current competition on two pages: the two-team score sheet and the
 * results table for individual play. The team page holds two group boxes per team, one with totals
 * and one with sets, and the competition's Satzergebnis decides which is visible. Labels are
 * created once; later calls only change their text and visibility. Lane changes arrive through a
 * small adapter and refresh just the affected player, while page changes and the toggle button lay
 * out everything again. Both paths end in spielerTexte for the rows and kopfSummen for the team
 * totals.
 */
#include "competitions/teamgame/ergebnisse.h"

#include "competitions/teamgame/ergebnistafel.h"
#include "data/settings/einstellungen.h"
#include "engine/ports.h"
#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahnspiel.h"

#include <QAbstractButton>
#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Forwards lane changes to the window. It holds a plain reference, so it must be unregistered
// before the window goes.
class TErgebnisseBahnAnsicht : public IBahnAnsicht {
public:
    explicit TErgebnisseBahnAnsicht(TErgebnisse &f) : m_f(f) {}
    void BahnAktualisieren(int bahn) override { m_f.BahnGeaendert(bahn); }

private:
    TErgebnisse &m_f;
};

// Finds the player for a list number, or null outside 1 to MaxStarter. Numbers up to 20 go through
// Spielerliste when it has an entry: if Spielerliste[3] is 12, number 3 gives player 12; with 0
// there it gives player 3.
TSpielerDef *spieler(TWettkDef &w, int n)
{
    if (n < 1 || n > MaxStarter)
        return nullptr;
    const int i = n <= 20 && w.Spielerliste[n] > 0 ? w.Spielerliste[n] : n;
    return &w.Spieler[i];
}

// t is 0 for home and 1 for guest. If the competition names no home or guest team, entry 1 or 2 of
// Mannschaften stands in, so a reference always exists.
TMannschaftDef &team(TWettkDef &w, int t)
{
    TMannschaftDef *m = t == 0 ? w.Heim() : w.Gast();
    return m ? *m : w.Mannschaften[t + 1];
}

QString kurz(int art)
{
    QString t;
    TrainingswurfartKurz(art, t);
    return t;
}

// The label is created without a parent; the layout hands it to the widget it is installed on,
// which then owns it. Column 0 is wider because it carries the names.
QLabel *label(QGridLayout *g, int zeile, int spalte, const QString &name)
{
    auto *l = new QLabel;
    l->setObjectName(name);
    l->setMinimumWidth(spalte == 0 ? 140 : 40);
    g->addWidget(l, zeile, spalte);
    return l;
}

} // namespace

// A zero lead gives an empty text. The home value is formatted to the right and the guest value to
// the left, matching the alignment of the two labels.
QString PlusText(int plus, bool heim)
{
    if (plus == 0)
        return QString();
    return QString::fromLatin1(heim ? ZahlRechtsbuendig(plus, 4) : ZahlLinksbuendig(plus, 4));
}

TErgebnisse::TErgebnisse(QWidget *parent) : TKindFensterBasis(faErgebnisse, parent)
{
    setWindowTitle(QStringLiteral("Ergebnisse"));
    ScrollSpielergebnis = SeiteHinzufuegen(QStringLiteral("Mannschaftskegeln - Spielergebnis"),
                                           QStringLiteral("Mannschaftskegeln"), QStringLiteral("Spielergebnis"), 0x400);
    ScrollErgebnistafel = SeiteHinzufuegen(QStringLiteral("Einzelkegeln - Ergebnistafel"),
                                           QStringLiteral("Einzelkegeln"), QStringLiteral("Ergebnistafel"), 0x800);
    ScrollSpielergebnis->setObjectName(QStringLiteral("ScrollSpielergebnis"));
    ScrollErgebnistafel->setObjectName(QStringLiteral("ScrollErgebnistafel"));
    ScrollSpielergebnis->setWidget(teamSeiteBauen());
    Tafel = new TErgebnistafel;
    ScrollErgebnistafel->setWidget(Tafel);
    // Scaling comes after both pages have their content, so that content is included.
    if (UiUmgebung().FormSize > 100)
        for (QScrollArea *s : {ScrollSpielergebnis, ScrollErgebnistafel})
            FensterSkalieren(s, UiUmgebung().FormSize);
    auto *farbe = new QAction(QStringLiteral("Hintergrundfarbe..."), this);
    connect(farbe, &QAction::triggered, this, &TErgebnisse::HintergrundfarbeClick);
    // One action serves both pages, so translating its text further down changes both context
    // menus.
    for (QScrollArea *s : {ScrollSpielergebnis, ScrollErgebnistafel}) {
        s->setContextMenuPolicy(Qt::ActionsContextMenu);
        s->addAction(farbe);
    }
    // Only buttons that exist at this point get the click sound; one created later would need its
    // own connection.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        connect(b, &QAbstractButton::pressed, this, [] { KlickSpielen(); });
    FensterUebersetzen(this, QStringLiteral("Fenster"));
    if (UiUmgebung().International)
        farbe->setText(TextUebersetzen(QStringLiteral("Menue"), farbe->text()));
    KindFensterAnmelden(faErgebnisse, this);
    m_ansicht = std::make_unique<TErgebnisseBahnAnsicht>(*this);
    // Registration comes last, when all labels and the table that a lane change writes to exist.
    BahnAnsichtAnmelden(m_ansicht.get());
}

void TErgebnisse::HintergrundfarbeClick()
{
    // The dialog works on a copy, so cancelling leaves the current colour untouched. The frame is
    // told only after the new value is set and saved.
    qint32 f = ColorErgebnisse;
    if (!EinzelfarbeWaehlen(f))
        return;
    ColorErgebnisse = f;
    FarbeSpeichern(QStringLiteral("ColorErgebnisse"), f);
    if (IKindRahmen *r = KindRahmen())
        r->KindbereichFarbe(QStringLiteral("ColorErgebnisse"));
}

TErgebnisse::~TErgebnisse()
{
    // Must happen while m_ansicht still exists, as the registry holds only the raw pointer and
    // members are destroyed after this body.
    BahnAnsichtAbmelden(m_ansicht.get());
    FensterAbmelden();
}

QWidget *TErgebnisse::teamSeiteBauen()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    auto *kopf = new QGridLayout;
    l->addLayout(kopf);
    LSpielBez = new QLabel;
    LSpielBez->setObjectName(QStringLiteral("LSpielBez"));
    kopf->addWidget(LSpielBez, 0, 0, 1, 4);
    LHeaderPunkte = new QLabel(QStringLiteral("Punkte"));
    LHeaderPunkte->setObjectName(QStringLiteral("LHeaderPunkte"));
    kopf->addWidget(LHeaderPunkte, 1, 4);
    BtnSatzTotal = new QPushButton(QStringLiteral("Satz/Total"));
    BtnSatzTotal->setToolTip(QStringLiteral("Ergebnistafel umschalten"));
    kopf->addWidget(BtnSatzTotal, 0, 5);
    connect(BtnSatzTotal, &QPushButton::clicked, this, &TErgebnisse::BtnSatzTotalClick);
    auto *tafeln = new QHBoxLayout;
    l->addLayout(tafeln);
    // Index 0 is home, 1 is guest. The same order is relied on wherever Team is indexed and in the
    // helper that looks up the team.
    for (int t = 0; t < 2; ++t) {
        TTafelTeam &x = Team[static_cast<size_t>(t)];
        const QString seiteName = t == 0 ? QStringLiteral("Heim") : QStringLiteral("Gast");
        x.ETeam = new QLineEdit;
        x.ETeam->setReadOnly(true);
        x.ETeam->setObjectName(QStringLiteral("E") + seiteName);
        kopf->addWidget(x.ETeam, 1 + t, 0);
        x.LTotal = new QLabel;
        x.LPlus = new QLabel;
        x.LWurf = new QLabel;
        x.LPunkte = new QLabel;
        x.LTotal->setObjectName(QStringLiteral("L%1Total").arg(seiteName));
        x.LPlus->setObjectName(QStringLiteral("L%1Plus").arg(seiteName));
        x.LWurf->setObjectName(QStringLiteral("L%1Wurf").arg(seiteName));
        x.LPunkte->setObjectName(QStringLiteral("L%1Punkte").arg(seiteName));
        x.LPlus->setAlignment(t == 0 ? Qt::AlignRight : Qt::AlignLeft);
        kopf->addWidget(x.LTotal, 1 + t, 1);
        kopf->addWidget(x.LPlus, 1 + t, 2);
        kopf->addWidget(x.LWurf, 1 + t, 3);
        kopf->addWidget(x.LPunkte, 1 + t, 4);
        teamBauen(x, seiteName);
        // Both boxes share one column; ansichtZeigen hides one of them, so the visible one takes
        // the place.
        auto *spalte = new QVBoxLayout;
        spalte->addWidget(x.G);
        spalte->addWidget(x.GS);
        tafeln->addLayout(spalte);
    }
    l->addStretch();
    return seite;
}

// Creates the rows of both boxes for one team. Row arrays are used from index 1, matching the
// player numbers; the substitute labels exist only for rows 7 and 8 and the SaP labels only for
// rows 1 to 6.
void TErgebnisse::teamBauen(TTafelTeam &t, const QString &s)
{
    t.G = new QGroupBox(s == QLatin1String("Heim") ? QStringLiteral("Heim") : QStringLiteral("Gast"));
    t.G->setObjectName(QStringLiteral("G") + s);
    t.GS = new QGroupBox(t.G->title());
    t.GS->setObjectName(QStringLiteral("GS") + s);
    auto *g = new QGridLayout(t.G);
    auto *gs = new QGridLayout(t.GS);
    t.HeaderVolle = label(g, 0, 1, QStringLiteral("LHeader%1Volle").arg(s));
    t.HeaderAbr = label(g, 0, 2, QStringLiteral("LHeader%1Abr").arg(s));
    g->addWidget(new QLabel(QStringLiteral("Fehler")), 0, 3);
    g->addWidget(new QLabel(QStringLiteral("Total")), 0, 4);
    for (int k = 1; k <= 4; ++k)
        gs->addWidget(new QLabel(QStringLiteral("Satz %1").arg(k)), 0, k);
    gs->addWidget(new QLabel(QStringLiteral("Total")), 0, 5);
    gs->addWidget(new QLabel(QStringLiteral("SaP")), 0, 6);
    for (int n = 1; n <= 8; ++n) {
        // rows 7 and 8 sit under an "Ersatz" caption with the "für" label beside it
        int z = n <= 6 ? n : 2 * n - 6;
        // Each substitute needs two grid rows: 7 has its caption in grid row 7 and its values in
        // 8, and 8 uses grid rows 9 and 10.
        if (n >= 7) {
            t.Ersatz[n] = label(g, z - 1, 0, QStringLiteral("L%1Ersatz%2").arg(s).arg(n));
            t.Ersatz[n]->setText(QStringLiteral("Ersatz"));
            t.Ersetzt[n] = label(g, z - 1, 1, QStringLiteral("L%1Ersetzt%2").arg(s).arg(n));
            t.SErsatz[n] = label(gs, z - 1, 0, QStringLiteral("LS%1Ersatz%2").arg(s).arg(n));
            t.SErsatz[n]->setText(QStringLiteral("Ersatz"));
            t.SErsetzt[n] = label(gs, z - 1, 1, QStringLiteral("LS%1Ersetzt%2").arg(s).arg(n));
        }
        t.Name[n] = label(g, z, 0, QStringLiteral("L%1Name%2").arg(s).arg(n));
        t.Volle[n] = label(g, z, 1, QStringLiteral("L%1Volle%2").arg(s).arg(n));
        t.Abr[n] = label(g, z, 2, QStringLiteral("L%1Abr%2").arg(s).arg(n));
        t.Fehler[n] = label(g, z, 3, QStringLiteral("L%1Fehler%2").arg(s).arg(n));
        t.Total[n] = label(g, z, 4, QStringLiteral("L%1Total%2").arg(s).arg(n));
        t.SName[n] = label(gs, z, 0, QStringLiteral("LS%1Name%2").arg(s).arg(n));
        // The object name carries the set first and then the row: set 2 of row 3 for home is
        // "LSHeimSatz23".
        for (int k = 1; k <= 4; ++k)
            t.Satz[k][n] = label(gs, z, k, QStringLiteral("LS%1Satz%2%3").arg(s).arg(k).arg(n));
        t.STotal[n] = label(gs, z, 5, QStringLiteral("LS%1Total%2").arg(s).arg(n));
        if (n <= 6)
            t.SSaP[n] = label(gs, z, 6, QStringLiteral("LS%1SaP%2").arg(s).arg(n));
    }
}

// Page 1 is the team sheet; 2 and 3 share the results table, with 3 only changing the captions to
// training. Another number shows the last chosen page again without refilling it.
void TErgebnisse::AnsichtZeigen(int seite)
{
    TWettkDef *w = AktWettk();
    if (seite >= 1 && seite <= 3)
        m_seite = seite;
    if (seite == 1) {
        TKindFensterBasis::AnsichtZeigen(1);
        SpielergebnisKopfAnzeigen();
        return;
    }
    if (seite == 2 || seite == 3) {
        // For page 2 the set view follows the scoring type, and the ranking is computed in every
        // other type. Both must be done before the table is filled at the end.
        if (w && seite == 2) {
            w->Satzergebnis = w->Wertungsart == TWertungsart::DirekterVergleich;
            if (w->Wertungsart != TWertungsart::DirekterVergleich)
                WettkampfRangBerechnen(*w, 1, w->StarterAnzahl, w->Anzeigeauswahl);
        }
        TKindFensterBasis::AnsichtZeigen(2);
        // The shared page was added with the captions for individual play, so training sets its
        // own after the page is shown.
        if (IKindRahmen *r = KindRahmen(); r && seite == 3) {
            r->StatusTextSetzen(QStringLiteral("Training - Ergebnistafel"));
            r->KategorieMarkieren(QStringLiteral("Training"), QStringLiteral("Ergebnistafel"));
        }
        Tafel->ErgebnistafelFuellen();
        return;
    }
    TKindFensterBasis::AnsichtZeigen(m_seite == 1 ? 1 : 2);
}

void TErgebnisse::ChildBefehl(int code, int)
{
    if (code == cbNeuAnordnen)
        Tafel->NeuAnordnen();
}

void TErgebnisse::BahnGeaendert(int bahn)
{
    // The lane number is tested before it indexes Bahnen. Changes for another competition, or
    // while this window is not the active one, are ignored; AnsichtZeigen fills the page afresh
    // when it is shown.
    if (AktivesFenster != faErgebnisse || bahn < 1 || bahn > BahnenMax || Bahnen[bahn].Wettk != AktWettkNr || !AktWettk())
        return;
    TWettkDef &w = *AktWettk();
    if (w.Art == TWettkArt::Mannschaftsspiel) {
        SpielerErgebnisAnzeigen(Bahnen[bahn].Spieler);
        // The clamp keeps the array access in range when the lane has no valid player number.
        const TSpielerDef &s = w.Spieler[std::clamp(Bahnen[bahn].Spieler, 1, MaxStarter)];
        // If the player came in for someone, the replaced player's row is refreshed as well.
        if (s.Ersetzt > 0)
            SpielerErgebnisAnzeigen(s.Ersetzt);
    } else if (Bahnen[bahn].Spieler >= 1 && Bahnen[bahn].Spieler <= MaxStarter) {
        Tafel->StarterzeileAktualisieren(w.Spieler[Bahnen[bahn].Spieler]);
    }
}

void TErgebnisse::SpielergebnisKopfAnzeigen()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    Team[0].ETeam->setText(team(*w, 0).Name);
    Team[1].ETeam->setText(team(*w, 1).Name);
    LSpielBez->setText(w->Bezeichnung);
    const bool punkte = w->Satzpunkte;
    LHeaderPunkte->setVisible(punkte);
    for (TTafelTeam &t : Team)
        t.LPunkte->setVisible(punkte);
    ansichtZeigen(*w);
    kopfSummen(*w);
}

// Makes the box chosen by Satzergebnis visible and fills both. The team totals are refreshed along
// the way, because each starter row ends in kopfSummen.
void TErgebnisse::ansichtZeigen(TWettkDef &w)
{
    for (TTafelTeam &t : Team) {
        t.G->setVisible(!w.Satzergebnis);
        t.GS->setVisible(w.Satzergebnis);
    }
    // both views, so that switching shows the same rows
    ansichtLayout(w, !w.Satzergebnis);
    ansichtLayout(w, w.Satzergebnis);
}

// The lead label is hidden at 0. Points are written only when set points are in use, the same
// condition under which SpielergebnisKopfAnzeigen shows their labels.
void TErgebnisse::kopfSummen(TWettkDef &w)
{
    for (int t = 0; t < 2; ++t) {
        TTafelTeam &x = Team[static_cast<size_t>(t)];
        const TMannschaftDef &m = team(w, t);
        x.LPlus->setVisible(m.Wert4 != 0);
        x.LPlus->setText(PlusText(m.Wert4, t == 0));
        x.LTotal->setText(m.TotalText.text());
        x.LWurf->setText(m.WurfText.text());
        if (w.Satzpunkte)
            x.LPunkte->setText(PunkteText(m.TotalMaP));
    }
}

// Lays out one of the two boxes for both teams: first which rows are visible, then names and
// values. The visibility of the boxes themselves is left alone. With `streich` rows 7 and 8 are
// regular players; otherwise they are the two substitutes.
void TErgebnisse::ansichtLayout(TWettkDef &w, bool satz)
{
    const bool streich = w.SatzpunkteOption2;
    for (int t = 0; t < 2; ++t) {
        TTafelTeam &x = Team[static_cast<size_t>(t)];
        const TMannschaftDef &m = team(w, t);
        if (!satz) {
            x.HeaderVolle->setText(kurz(w.Wurfwahl1));
            x.HeaderAbr->setText(kurz(w.Wurfwahl2));
        }
        // Names and values are switched separately, since a substitute is listed by name before
        // having any result to show.
        auto zeileSichtbar = [&](int n, bool namen, bool werte) {
            (satz ? x.SName[n] : x.Name[n])->setVisible(namen);
            if (satz) {
                for (int k = 1; k <= 4; ++k)
                    x.Satz[k][n]->setVisible(werte);
                x.STotal[n]->setVisible(werte);
            } else {
                for (QLabel *l : {x.Volle[n], x.Abr[n], x.Fehler[n], x.Total[n]})
                    l->setVisible(werte);
            }
        };
        for (int n = 7; n <= 8; ++n) {
            QLabel *ersatz = satz ? x.SErsatz[n] : x.Ersatz[n];
            QLabel *fuer = satz ? x.SErsetzt[n] : x.Ersetzt[n];
            const int e = n == 7 ? m.Ersatz1 : m.Ersatz2;
            // True once a valid substitute has been brought on. The range test comes first because
            // the number is used as an index.
            const bool kam = !streich && e >= 1 && e <= MaxStarter && w.Spieler[e].Eingewechselt;
            ersatz->setVisible(!streich);
            fuer->setVisible(kam);
            zeileSichtbar(n, true, streich || kam);
        }
        if (streich) {
            for (int n = 5; n <= 8; ++n)
                zeileSichtbar(n, true, true);
        } else {
            // With four players per team rows 5 and 6 are both hidden; with five only row 6 is.
            // Rows 1 to 4 are never hidden here.
            zeileSichtbar(5, w.SpielerJeMannschaft > 4, w.SpielerJeMannschaft > 4);
            zeileSichtbar(6, w.SpielerJeMannschaft > 5, w.SpielerJeMannschaft > 5);
        }
        if (satz) {
            // This is only the first decision: the refresh of each row further down goes through
            // spielerTexte, which also requires the player to be marked Eingewechselt.
            for (int n = 1; n <= 6; ++n)
                x.SSaP[n]->setVisible(w.Satzpunkte && (n <= 4 || w.SpielerJeMannschaft >= n || streich));
        }
        // rows 1..6, then the two substitutes (with Streichspiel: players 7 and 8)
        for (int n = 1; n <= 6; ++n) {
            // Guest numbers start at 11, so row 3 of the guest is player number 13.
            const int nr = t * 10 + n;
            if (TSpielerDef *s = spieler(w, nr))
                (satz ? x.SName : x.Name)[n]->setText(s->Spielername.text());
            SpielerErgebnisAnzeigen(nr);
        }
        for (int n = 7; n <= 8; ++n) {
            // With `streich` guest row 7 is number 17; otherwise the number comes from the team's
            // own substitute entry.
            const int e = streich ? t * 10 + n : n == 7 ? m.Ersatz1 : m.Ersatz2;
            QLabel *name = (satz ? x.SName : x.Name)[n];
            QLabel *fuer = satz ? x.SErsetzt[n] : x.Ersetzt[n];
            // Clearing the name and the "für" text is enough here, as the value labels were
            // already hidden above.
            if (e < 1 || e > MaxStarter) {
                name->clear();
                fuer->clear();
                continue;
            }
            const TSpielerDef &s = *spieler(w, e);
            name->setText(s.Spielername.text());
            fuer->setText(s.Ersetzt >= 1 && s.Ersetzt <= MaxStarter
                              ? QStringLiteral("für ") + w.Spieler[s.Ersetzt].Spielername.text()
                              : QString());
            // Rows 7 and 8 are written directly because SpielerErgebnisAnzeigen finds them only
            // through the team's substitute entries.
            if (streich)
                spielerTexte(w, t, n, s, false);
            else
                SpielerErgebnisAnzeigen(e);
        }
    }
}

// Refills the totals box without touching Satzergebnis, so the choice of visible box stays as it
// is; SatztafelAnzeigen does the same for the sets box.
void TErgebnisse::GesamttafelAnzeigen()
{
    if (TWettkDef *w = AktWettk())
        ansichtLayout(*w, false);
}

void TErgebnisse::SatztafelAnzeigen()
{
    if (TWettkDef *w = AktWettk())
        ansichtLayout(*w, true);
}

// Writes one player into the same row of both boxes, so the hidden one is current when the view is
// switched. The values come from the player's active result block. `mitSaP` is false for rows 7
// and 8, which have no SaP label.
void TErgebnisse::spielerTexte(TWettkDef &w, int t, int zeile, const TSpielerDef &s, bool mitSaP)
{
    TTafelTeam &x = Team[static_cast<size_t>(t)];
    const TErgebnisDef &e = s.AktiverBlock();
    x.Volle[zeile]->setText(e.VolleText.text());
    x.Abr[zeile]->setText(e.AbrText.text());
    x.Fehler[zeile]->setText(e.FehlerText.text());
    x.Total[zeile]->setText(e.TotalText.text());
    for (int k = 1; k <= 4; ++k)
        x.Satz[k][zeile]->setText(e.Satz[k].TotalText.text());
    x.STotal[zeile]->setText(e.TotalText.text());
    if (mitSaP && x.SSaP[zeile]) {
        const bool zeileDa = zeile <= 4 || w.SatzpunkteOption2 || w.SpielerJeMannschaft >= zeile;
        x.SSaP[zeile]->setVisible(zeileDa && w.Satzpunkte && s.Eingewechselt);
        x.SSaP[zeile]->setText(PunkteText(e.SaP));
    }
}

// Refreshes one player by list number and then the totals of both teams. Number 13 gives guest row
// 3. From 7 or 17 on, a number has a row only if it is entered as substitute: guest number 18
// stored in Ersatz1 appears in row 7. Any other number changes only the totals.
void TErgebnisse::SpielerErgebnisAnzeigen(int n)
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    const int t = n >= 11 ? 1 : 0;
    const int rest = n - 10 * t;
    if (n >= 1 && n <= 20 && rest >= 1 && rest <= 6) {
        if (TSpielerDef *s = spieler(*w, n))
            spielerTexte(*w, t, rest, *s, true);
    } else if (n >= 1 && n <= 20 && rest >= 7) {
        const TMannschaftDef &m = team(*w, t);
        const int zeile = n == m.Ersatz1 ? 7 : n == m.Ersatz2 ? 8 : 0;
        if (zeile)
            spielerTexte(*w, t, zeile, w->Spieler[n], false);
    }
    kopfSummen(*w);
}

void TErgebnisse::BtnSatzTotalClick()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    if (w->Art == TWettkArt::Mannschaftsspiel) {
        // Only a team game has the two boxes to switch. The large and info displays, when active,
        // are refreshed for other kinds too, and after the switch so that they see the new state.
        w->Satzergebnis = w->Satzergebnis ? 0 : 1;
        ansichtZeigen(*w);
    }
    if (w->GrossanzAktiv)
        EnginePorts().anzeige->GrossanzeigeAktualisieren(AktWettkNr);
    if (w->InfoanzAktiv)
        EnginePorts().anzeige->InfoanzeigeEinschalten(AktWettkNr);
}

void ErgebnisseRegistrieren()
{
    // The cast gives the factory lambda the base pointer as its return type. The kind is then
    // added to the set of built window kinds without disturbing the others.
    KindFabrikRegistrieren(faErgebnisse, [] { return static_cast<TKindFenster *>(new TErgebnisse); });
    GebauteKindarten() |= faErgebnisse;
}
