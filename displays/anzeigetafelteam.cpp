// The team board of a large display board: two boxes per side (result view, set view), the
// totals strip and the ticker strip.
#include "displays/anzeigetafel.h"

#include "data/settings/einstellungen.h"
#include "displays/monitorbefehle.h"
#include "displays/tafelmasse.h"
#include "foundation/colors.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"
#include "foundation/wurfcodierung.h"

#include <QLabel>
#include <QTimer>

namespace {

// The position in this list is the column index used by the rest of the code: zeileZeichnen writes
// the lane to column 1 and the results to columns 2 to 5, and teamGeometrie reads the widths in
// the same order. A heading inserted in the middle would shift them. The texts of columns 2 and 3
// are defaults that boxFuellen replaces.
const QStringList ergebnisKoepfe{QStringLiteral("Name"), QStringLiteral("Bahn"), QStringLiteral("Volle"),
                                 QStringLiteral("Abr"), QStringLiteral("Fehler"), QStringLiteral("Total")};
// Set k belongs in column k + 1, so sets 1 to 4 fill columns 2 to 5; the total is column 6 and the
// two point values are columns 7 and 8.
const QStringList satzKoepfe{QStringLiteral("Name"), QStringLiteral("Bahn"), QStringLiteral("Satz1"),
                             QStringLiteral("Satz2"), QStringLiteral("Satz3"), QStringLiteral("Satz4"),
                             QStringLiteral("Total"), QStringLiteral("SaP"), QStringLiteral("MaP")};

constexpr int ZeileHoehe = 26;
constexpr int KopfOben = 20;

int zeileOben(int r)   // rows 1-6
{
    // Row 1 starts at 48 and row 6 at 48 + 5 * 38 = 238; with ZeileHoehe at 26 this leaves 12
    // pixels between rows.
    return 48 + (r - 1) * 38;
}

// The tag is stored as a dynamic property and decides which of the four configured fonts
// schriftenSetzen gives the label. An object name is needed only where the label is looked up
// again with findChild.
QLabel *label(QWidget *parent, const QString &text, int tag, const char *name = nullptr)
{
    auto *l = new QLabel(text, parent);
    l->setProperty("tag", tag);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}

void farbe(QLabel *l, qint32 f)
{
    // Works on a copy of the palette and replaces just the text colour, so the label's other
    // colours stay as they are.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colors::toQColor(f));
    l->setPalette(p);
}

// Builds one box with a panel per heading and eight row labels in each panel. Everything gets a Qt
// parent, so the pointers in the returned struct do not own the widgets. Widths and row positions
// are left to teamGeometrie and boxFuellen. The title follows from the name: "GSHeim" contains
// "Heim" and becomes the home box, "GSGast" does not.
TTeamBox boxBauen(QWidget *parent, const QStringList &koepfe, const QString &name)
{
    TTeamBox b;
    b.Box = new QWidget(parent);
    b.Box->setObjectName(name);
    b.Titel = label(b.Box, name.contains(QLatin1String("Heim")) ? QStringLiteral("Heimmannschaft")
                                                                  : QStringLiteral("Gastmannschaft"),
                    1);
    b.Titel->setGeometry(6, 0, 300, KopfOben);
    for (int i = 0; i < koepfe.size(); ++i) {
        TTafelSpalte s;
        s.Panel = new QWidget(b.Box);
        s.Panel->setObjectName(koepfe[i]);
        s.Kopf = label(s.Panel, koepfe[i], 1);
        // All eight rows exist from the start, whatever the team size; boxFuellen later hides
        // those not needed. The name column takes the player font, the others the result font.
        for (int r = 0; r < 8; ++r)
            s.Zeile[static_cast<size_t>(r)] = label(s.Panel, QString(), i == 0 ? 2 : 3);
        b.Spalten.push_back(s);
    }
    // The substitute heading and the two "für" lines sit in the name panel and share its
    // coordinates with the name rows. teamGeometrie and boxFuellen find the heading by its object
    // name "Ersatz", and boxFuellen uses the result directly, so that name must match in all three
    // places.
    QWidget *namen = b.Spalten[0].Panel;
    label(namen, QStringLiteral("Ersatz"), 1, "Ersatz");
    for (int k = 0; k < 2; ++k)
        b.Fuer[static_cast<size_t>(k)] = label(namen, QString(), 2);
    return b;
}

} // namespace

// Creates the widgets once, without positions; the filling and layout methods use these pointers
// unchecked, so this has to run before them. LHeim and LGast are made without a tag, so
// schriftenSetzen passes them by and they keep the bold 27 pixel font set here.
void TAnzeige::teamBoardBauen()
{
    QWidget *p = PanelErgebnis;
    QFont gross(QStringLiteral("Arial"));
    gross.setPixelSize(27);
    gross.setBold(true);
    LHeim = new QLabel(QStringLiteral("Heimmannschaft"), p);
    LGast = new QLabel(QStringLiteral("Gastmannschaft"), p);
    for (QLabel *l : {LHeim, LGast})
        l->setFont(gross);
    LHeimMannschf = label(p, QStringLiteral("Mannschaftsführer:"), 1);
    LGastMannschf = label(p, QStringLiteral("Mannschaftsführer:"), 1);
    LHeimMannschfName = label(p, QString(), 1);
    LGastMannschfName = label(p, QString(), 1);
    GHeim = boxBauen(p, ergebnisKoepfe, QStringLiteral("GHeim"));
    GGast = boxBauen(p, ergebnisKoepfe, QStringLiteral("GGast"));
    GSHeim = boxBauen(p, satzKoepfe, QStringLiteral("GSHeim"));
    GSGast = boxBauen(p, satzKoepfe, QStringLiteral("GSGast"));
    PanelTotal = new QWidget(p);
    PanelTotal->setToolTip(QStringLiteral("Mannschaftsergebnisse"));
    LKopfWurfHeim = label(PanelTotal, QStringLiteral("Wurf"), 1);
    LKopfWurfGast = label(PanelTotal, QStringLiteral("Wurf"), 1);
    LKopfTotalHeim = label(PanelTotal, QStringLiteral("Ergebnis"), 1);
    LKopfTotalGast = label(PanelTotal, QStringLiteral("Ergebnis"), 1);
    LPunkte = label(PanelTotal, QStringLiteral("Punkte"), 1);
    LDoppelpunkt = label(PanelTotal, QStringLiteral(":"), 4);
    // The list holds the addresses of the members, because the loop assigns the new labels to
    // them.
    for (QLabel **l : {&LWurfHeim, &LWurfGast, &LTotalHeim, &LTotalGast, &LPlusHeim, &LPlusGast, &LPunkteHeim,
                       &LPunkteGast})
        *l = label(PanelTotal, QString(), 4);
    // The ticker hangs on the display itself and not on PanelErgebnis, which
    // MannschaftstafelAnzeigen shows and hides separately. It starts hidden.
    PanelLaufschrift = new QWidget(this);
    CrLaufschrift = new TLaufband(PanelLaufschrift);
    PanelLaufschrift->hide();
}

// Tags 1 to 4 pick the fonts for headings, players, results and totals. An empty font name or a
// size of 0 falls back to a default: tag 3 without settings gives Arial in 18 points.
void TAnzeige::schriftenSetzen()
{
    const TAnzeigeDef &a = layout();
    const std::array<const TFontDef *, 4> schriften{&a.Kopf, &a.Spieler, &a.Ergebnis, &a.Total};
    const std::array<int, 4> standard{12, 14, 18, 28};
    for (QLabel *l : findChildren<QLabel *>()) {
        // A label without the property yields 0 here and is skipped, as the search also returns
        // labels that were never tagged.
        const int tag = l->property("tag").toInt();
        if (tag < 1 || tag > 4)
            continue;
        const TFontDef &f = *schriften[static_cast<size_t>(tag - 1)];
        QFont font(f.Name.isEmpty() ? QStringLiteral("Arial") : f.Name);
        font.setPointSize(f.Groesse > 0 ? f.Groesse : standard[static_cast<size_t>(tag - 1)]);
        l->setFont(font);
    }
}

// Lays everything out from the current width, the home side from 14 and the guest side from the
// middle plus 5. Row labels get a new x and width but keep their y, since boxFuellen owns the
// vertical positions and in turn keeps x. It must run after schriftenSetzen, because the width of
// the "Mannschaftsführer:" caption is measured in the label's current font.
void TAnzeige::teamGeometrie()
{
    const int w = width();
    const TTeamSpalten sp = TeamSpaltenBerechnen(w, layout());
    LHeim->setGeometry(14, 10, sp.Box, 36);
    LGast->setGeometry(w / 2 + 5, 10, sp.Box, 36);
    const int mf = LHeimMannschf->fontMetrics().horizontalAdvance(LHeimMannschf->text());
    LHeimMannschf->setGeometry(14, 56, mf + 6, 30);
    LHeimMannschfName->setGeometry(mf + 26, 56, sp.Box - mf - 12, 30);
    LGastMannschf->setGeometry(w / 2 + 5, 56, mf + 6, 30);
    LGastMannschfName->setGeometry(w / 2 + mf + 20, 56, sp.Box - mf, 30);
    auto box = [&](TTeamBox &b, int x, const auto &breiten) {
        b.Box->setGeometry(x, 99, sp.Box, 429);
        int links = 0;
        for (size_t i = 0; i < b.Spalten.size(); ++i) {
            TTafelSpalte &s = b.Spalten[i];
            // A width of 0 hides the column, and it takes no room because links grows by that same
            // 0: widths of 200, 0 and 50 put the third column at 200.
            const int bw = breiten[i];
            s.Panel->setGeometry(links, 0, bw, 429);
            s.Panel->setVisible(bw > 0);
            links += bw;
            // Names are indented by 6 pixels, and the lower limit of 0 keeps a hidden name column
            // from getting a negative width.
            s.Kopf->setGeometry(i == 0 ? 6 : 0, KopfOben, std::max(0, bw - (i == 0 ? 6 : 0)), ZeileHoehe);
            s.Kopf->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            for (QLabel *z : s.Zeile) {
                z->setGeometry(i == 0 ? 6 : 0, z->y(), std::max(0, bw - (i == 0 ? 6 : 0)), ZeileHoehe);
                z->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            }
        }
        for (QLabel *f : b.Fuer)
            f->setGeometry(6, f->y(), std::max(0, breiten[0] - 6), ZeileHoehe);
        // The heading goes 28 pixels below the top of row 6, at 266, in the gap that boxFuellen
        // leaves before the first substitute row.
        if (QLabel *e = b.Spalten[0].Panel->findChild<QLabel *>(QStringLiteral("Ersatz")))
            e->setGeometry(6, zeileOben(6) + 28, std::max(0, breiten[0] - 6), ZeileHoehe);
    };
    box(GHeim, 14, sp.Ergebnis);
    box(GGast, w / 2 + 5, sp.Ergebnis);
    box(GSHeim, 14, sp.Satz);
    box(GSGast, w / 2 + 5, sp.Satz);
    PanelTotal->setGeometry(14, 539, w - 28, 86);
    PanelLaufschrift->setGeometry(14, 642, w - 28, 102);
    CrLaufschrift->setGeometry(0, 0, w - 28, 102);
    const int P = w - 28, m = P / 2;
    // Home values end at a fixed edge and guest values begin at the mirrored one, so the two
    // halves stay symmetrical around the colon. With w = 1024, P is 996 and m is 498: the home
    // points span 346 to 466, the colon 488 to 508, and the guest points start at 530.
    auto rechtsEnde = [](QLabel *l, int ende, int y) { l->setGeometry(ende - 120, y, 120, 40); l->setAlignment(Qt::AlignRight | Qt::AlignVCenter); };
    auto linksAb = [](QLabel *l, int ab, int y) { l->setGeometry(ab, y, 120, 40); l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter); };
    auto ueber = [](QLabel *kopf, QLabel *wert) { kopf->setGeometry(wert->x(), 2, wert->width(), 24); kopf->setAlignment(Qt::AlignCenter); };
    LPunkte->setGeometry(m - 60, 2, 120, 24);
    LPunkte->setAlignment(Qt::AlignCenter);
    LDoppelpunkt->setGeometry(m - 10, 34, 20, 40);
    LDoppelpunkt->setAlignment(Qt::AlignCenter);
    rechtsEnde(LPunkteHeim, m - 32, 34);
    linksAb(LPunkteGast, m + 32, 34);
    rechtsEnde(LWurfHeim, 138, 34);
    rechtsEnde(LTotalHeim, 266, 34);
    rechtsEnde(LPlusHeim, 394, 34);
    linksAb(LWurfGast, P - 138, 34);
    linksAb(LTotalGast, P - 266, 34);
    linksAb(LPlusGast, P - 394, 34);
    // The captions copy x and width from their value labels, so these calls have to follow the
    // placing of the values.
    ueber(LKopfWurfHeim, LWurfHeim);
    ueber(LKopfTotalHeim, LTotalHeim);
    ueber(LKopfWurfGast, LWurfGast);
    ueber(LKopfTotalGast, LTotalGast);
}

bool TAnzeige::SatzansichtAktiv() const
{
    // Asks for visibility relative to the display, so the answer does not depend on whether the
    // display window itself is on screen.
    return GSHeim.Box->isVisibleTo(this);
}

// Switches the display to the team board and sets it up completely. Without a match the panels
// still change, but texts, timer and layout are left alone. The order at the end matters: fonts
// first, because the geometry measures text, then the geometry, then the contents.
void TAnzeige::MannschaftstafelAnzeigen()
{
    TWettkDef *w = slot();
    PanelEinzelergebnis->hide();
    PanelErgebnis->show();
    if (!w)
        return;
    const TAnzeigeDef &a = layout();
    // An interval that is not set, or is negative, becomes 30000 ms, which is half a minute.
    TimerWechsel->setInterval(a.TafelWechselZeit > 0 ? a.TafelWechselZeit : 30000);
    if (a.TafelWechsel)
        TimerWechsel->start();
    else
        TimerWechsel->stop();
    const TMannschaftDef *h = w->Heim();
    const TMannschaftDef *g = w->Gast();
    LHeim->setText(h ? h->Name : QString());
    LGast->setText(g ? g->Name : QString());
    LHeimMannschfName->setText(h ? h->Mannschaftsfuehrer : QString());
    LGastMannschfName->setText(g ? g->Mannschaftsfuehrer : QString());
    const bool punkte = w->Punkteanzeige != 0;
    for (QLabel *l : {LPunkte, LDoppelpunkt, LPunkteHeim, LPunkteGast})
        l->setVisible(punkte);
    schriftenSetzen();
    teamGeometrie();
    ansichtZeigen();
}

// The visibility set here is also the state that SatzansichtAktiv reads, so later single row
// updates go to the box pair chosen now. Without a match the result view is chosen and its filling
// returns at once.
void TAnzeige::ansichtZeigen()
{
    TWettkDef *w = slot();
    const bool satz = w && w->Satzergebnis;
    GSHeim.Box->setVisible(satz);
    GSGast.Box->setVisible(satz);
    GHeim.Box->setVisible(!satz);
    GGast.Box->setVisible(!satz);
    if (satz)
        SatztafelFuellen();
    else
        ErgebnistafelFuellen();
}

void TAnzeige::ErgebnistafelFuellen()
{
    boxFuellen(false);
}

void TAnzeige::SatztafelFuellen()
{
    boxFuellen(true);
}

// Refills both sides of one view: headings, row positions, names and visibility here, then the
// values through zeileZeichnen, and the totals strip once at the end.
void TAnzeige::boxFuellen(bool satz)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    for (int seite = 0; seite < 2; ++seite) {
        TTeamBox &b = satz ? (seite == 0 ? GSHeim : GSGast) : (seite == 0 ? GHeim : GGast);
        if (!satz) {
            QString t;
            // When no short text is found for the throw type, the standard heading is used. The
            // buffer t is cleared before it serves the second heading.
            b.Spalten[2].Kopf->setText(TrainingswurfartKurz(w->Wurfwahl1, t) ? t : QStringLiteral("Volle"));
            t.clear();
            b.Spalten[3].Kopf->setText(TrainingswurfartKurz(w->Wurfwahl2, t) ? t : QStringLiteral("Abr"));
        }
        const bool acht = w->SpielerJeMannschaft == 8;
        auto oben = [&](int r) { return b.Spalten[0].Zeile[static_cast<size_t>(r - 1)]->y(); };
        // Rows 1 to 6 are placed first, because the positions of rows 7 and 8 are calculated from
        // rows 5 and 6.
        for (TTafelSpalte &s : b.Spalten)
            for (int r = 1; r <= 6; ++r)
                s.Zeile[static_cast<size_t>(r - 1)]->move(s.Zeile[static_cast<size_t>(r - 1)]->x(), zeileOben(r));
        const int y7 = acht ? 2 * oben(6) - oben(5) : oben(6) + 55;
        const int y8 = acht ? 3 * oben(6) - 2 * oben(5) : oben(6) + 117;
        for (TTafelSpalte &s : b.Spalten) {
            s.Zeile[6]->move(s.Zeile[6]->x(), y7);
            s.Zeile[7]->move(s.Zeile[7]->x(), y8);
        }
        b.Fuer[0]->move(6, y7 + 28);
        b.Fuer[1]->move(6, y8 + 28);
        b.Spalten[0].Panel->findChild<QLabel *>(QStringLiteral("Ersatz"))->setVisible(!acht);
        const TMannschaftDef *m = seite == 0 ? w->Heim() : w->Gast();
        // Home players are numbered from 1 and guests from 11, so row 3 of the guest box is player
        // 13.
        const int basis = seite == 0 ? 0 : 10;
        for (int r = 1; r <= 8; ++r) {
            // Rows 1 to 6 have fixed numbers. Rows 7 and 8 prefer the team's named substitutes;
            // without one, an eight player team uses the fixed number, such as 7 or 17, and a
            // smaller team leaves 0, which means no player.
            int nr = 0;
            if (r <= 6)
                nr = basis + r;
            else if (m && (r == 7 ? m->Ersatz1 : m->Ersatz2) > 0)
                nr = r == 7 ? m->Ersatz1 : m->Ersatz2;
            else if (acht)
                nr = basis + r;
            const TSpielerDef *s = nr ? ListenSpielerVon(*w, nr) : nullptr;
            // A team of four hides rows 5 and 6, a team of five just row 6.
            bool sichtbar = true;
            if (!acht && r == 5)
                sichtbar = w->SpielerJeMannschaft > 4;
            else if (!acht && r == 6)
                sichtbar = w->SpielerJeMannschaft > 5;
            for (size_t i = 0; i < b.Spalten.size(); ++i)
                b.Spalten[i].Zeile[static_cast<size_t>(r - 1)]->setVisible(sichtbar);
            b.Spalten[0].Zeile[static_cast<size_t>(r - 1)]->setText(s ? s->Spielername.text() : QString());
            if (r >= 7) {
                QLabel *fuer = b.Fuer[static_cast<size_t>(r - 7)];
                const TSpielerDef *ersetzt = s && s->Ersetzt > 0 ? ListenSpielerVon(*w, s->Ersetzt) : nullptr;
                fuer->setText(ersetzt ? QStringLiteral("für ") + ersetzt->Spielername.text() : QString());
                // A substitute's name is listed from the start, but the "für" line and the value
                // cells appear only once the player has been brought in. Teams of eight have no
                // such rows, so their cells stay visible.
                fuer->setVisible(!acht && s && s->Eingewechselt);
                if (!acht)
                    for (size_t i = 1; i < b.Spalten.size(); ++i)
                        b.Spalten[i].Zeile[static_cast<size_t>(r - 1)]->setVisible(s && s->Eingewechselt);
            }
            zeileZeichnen(satz, seite, r, s, nr);
        }
    }
    summenstreifen();
}

// Writes the values and colours of one row into the box of the given view. The name text and the
// visibility of the row come from boxFuellen, so the row must have been filled there before.
// Without a player the cells from column 1 on are emptied.
void TAnzeige::zeileZeichnen(bool satz, int seite, int r, const TSpielerDef *s, int nr)
{
    (void)nr;
    TWettkDef *w = slot();
    TTeamBox &b = satz ? (seite == 0 ? GSHeim : GSGast) : (seite == 0 ? GHeim : GGast);
    auto zelle = [&](int spalte) { return b.Spalten[static_cast<size_t>(spalte)].Zeile[static_cast<size_t>(r - 1)]; };
    if (!s) {
        for (size_t i = 1; i < b.Spalten.size(); ++i)
            zelle(static_cast<int>(i))->clear();
        return;
    }
    // The later test wins: a player who was brought in and has finished gets the finished colour.
    qint32 name = ColorTSpieler;
    if (s->Eingewechselt)
        name = ColorTGestartet;
    if (s->Fertig)
        name = ColorTFertig;
    farbe(zelle(0), name);
    if (satz && r >= 7)
        farbe(b.Fuer[static_cast<size_t>(r - 7)], name);
    // The lane is shown only while the player is in play; it disappears once the player is
    // finished.
    const bool bahn = s->Eingewechselt && !s->Fertig;
    zelle(1)->setText(bahn ? QString::number(s->Bahn) : QString());
    farbe(zelle(1), ColorTGestartet);
    const TErgebnisDef &e = s->AktiverBlock();
    if (!satz) {
        zelle(2)->setText(e.VolleText.text());
        zelle(3)->setText(e.AbrText.text());
        zelle(4)->setText(e.FehlerText.text());
        zelle(5)->setText(e.TotalText.text());
        for (int i = 2; i <= 5; ++i)
            farbe(zelle(i), ColorTSpielerErg);
        return;
    }
    for (int k = 1; k <= 4; ++k) {
        zelle(1 + k)->setText(e.Satz[k].TotalText.text());
        // Only a set worth exactly one point gets the winner's colour; a set with 0 or 0.5 keeps
        // the normal one.
        farbe(zelle(1 + k), e.Satz[k].SaP == 1.0f ? ColorTSpielerGew : ColorTSpielerSatz);
    }
    zelle(6)->setText(e.TotalText.text());
    farbe(zelle(6), ColorTSpielerErg);
    if (r <= 6) {
        const bool punkte = w && w->Satzpunkte && s->Eingewechselt;
        zelle(7)->setText(PunkteText(e.SaP));
        zelle(8)->setText(PunkteText(e.MaP));
        for (int i : {7, 8}) {
            // The name cell tells whether boxFuellen left this row visible. Without that check a
            // row hidden for a small team would get its point cells back.
            zelle(i)->setVisible(punkte && zelle(0)->isVisibleTo(b.Box));
            farbe(zelle(i), ColorTSpielerErg);
        }
    }
}

// Turns a player number into side and row and redraws that row together with the totals. Number 13
// gives side 1 and k = 3, so row 3 of the guest box. A number above 6 on its side has a row only
// if it is a named substitute or the team has eight players; otherwise nothing is drawn.
void TAnzeige::SpielerzeileAktualisieren(int starter)
{
    TWettkDef *w = slot();
    if (!w || starter < 1 || starter > 20)
        return;
    const int seite = starter <= 10 ? 0 : 1;
    const int k = starter - seite * 10;
    int r = 0;
    if (k <= 6) {
        r = k;
    } else if (const TMannschaftDef *m = seite == 0 ? w->Heim() : w->Gast()) {
        r = m->Ersatz1 == starter ? 7 : (m->Ersatz2 == starter ? 8 : 0);
    }
    // Being a named substitute comes first; the fixed rows 7 and 8 apply only when that found no
    // row.
    if (r == 0 && w->SpielerJeMannschaft == 8 && (k == 7 || k == 8))
        r = k;
    if (r == 0)
        return;
    // Only the view on show is redrawn; ansichtZeigen fills the other one afresh when it switches.
    const bool satz = SatzansichtAktiv();
    zeileZeichnen(satz, seite, r, ListenSpielerVon(*w, starter), starter);
    summenstreifen();
}

// Copies the totals of both teams into the strip. A missing team empties its side, so no figures
// of an earlier match remain.
void TAnzeige::summenstreifen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const TMannschaftDef *h = w->Heim();
    const TMannschaftDef *g = w->Gast();
    auto werte = [&](const TMannschaftDef *m, QLabel *wurf, QLabel *total, QLabel *plus, QLabel *punkte, bool heim) {
        if (!m) {
            for (QLabel *l : {wurf, total, plus, punkte})
                l->clear();
            plus->hide();
            return;
        }
        wurf->setText(m->WurfText.text());
        total->setText(m->TotalText.text());
        // The difference field is shown only for a value other than 0. On the home side it is
        // padded to four characters, so 12 gets two leading spaces, while a longer number is kept
        // whole.
        plus->setVisible(m->Wert4 != 0);
        plus->setText(heim ? QString::number(m->Wert4).rightJustified(4, QLatin1Char(' ')) : QString::number(m->Wert4));
        if (w->Satzpunkte)
            punkte->setText(PunkteText(m->MaP));
    };
    werte(h, LWurfHeim, LTotalHeim, LPlusHeim, LPunkteHeim, true);
    werte(g, LWurfGast, LTotalGast, LPlusGast, LPunkteGast, false);
}
