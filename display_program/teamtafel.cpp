/*
 * Builds the widgets of the team board once and then fills them from a block of display data. The
 * constructor creates the header, two classic and two set boxes, the totals strip and the ticker
 * strip; EinstellungenAnwenden gives them fonts, colours and positions and keeps the settings in
 * m_e. ErgebnistafelAnzeigen picks a view and fills it row by row, while SpielerzeileAnzeigen
 * redraws the rows of one player. What a row or total shows is computed in teamtafel_logik. After
 * new settings, a full display call is needed to bring row colours and substitute rows up to date.
 */
#include "display_program/teamtafel.h"

#include "display_program/laufschrift.h"
#include "display_program/teamtafel_logik.h"
#include "foundation/colors.h"

namespace {

// Vertical bands of the board in pixels, with gaps of 5: boxes 95 to 575, totals 580 to 660,
// ticker 665 to 768. Changing one height means moving the bands below it.
constexpr int kBoxOben = 95;
constexpr int kBoxHoehe = 480;
constexpr int kTotalOben = 580;
constexpr int kTotalHoehe = 80;
constexpr int kLaufschriftOben = 665;
constexpr int kLaufschriftHoehe = 103;

// The tag is stored as a dynamic property, because EinstellungenAnwenden later finds the labels by
// it and picks their font. The parent owns the label.
QLabel *label(QWidget *eltern, const QString &text, int tag, Qt::Alignment ausrichtung = Qt::AlignCenter)
{
    auto *l = new QLabel(text, eltern);
    l->setProperty("tag", tag);
    l->setAlignment(ausrichtung);
    return l;
}

void textfarbe(QWidget *w, qint32 farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colors::toQColor(farbe));
    w->setPalette(p);
}

void hintergrund(QWidget *w, qint32 farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colors::toQColor(farbe));
    w->setPalette(p);
    // Without this flag a child widget does not paint its Window colour and the parent shows
    // through.
    w->setAutoFillBackground(true);
}

int zeilenOben(int zeile)
{
    // Measured from the top of the team box: row 1 gives 50, row 6 gives 50 + 5 * 50 = 300.
    return TTeamtafel::ErsteZeileOben + (zeile - 1) * TTeamtafel::Zeilenabstand;
}

// A value label whose right edge lies at `rechts`.
void rechtsBuendig(QLabel *l, int rechts, int oben, int breite, int hoehe)
{
    l->setGeometry(rechts - breite, oben, breite, hoehe);
}

} // namespace

// Creates the whole widget tree with empty or placeholder texts. The settings are applied last,
// since that step searches the finished tree for labels and positions every control.
TTeamtafel::TTeamtafel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelErgebnis"));
    LHeim = label(this, QString(), TagHeader, Qt::AlignLeft | Qt::AlignVCenter);
    LHeim->setObjectName(QStringLiteral("LHeim"));
    LGast = label(this, QString(), TagHeader, Qt::AlignLeft | Qt::AlignVCenter);
    LGast->setObjectName(QStringLiteral("LGast"));
    LHeimMannschf = label(this, QStringLiteral("Mannschaftsführer:"), TagSpalte, Qt::AlignLeft | Qt::AlignVCenter);
    LGastMannschf = label(this, QStringLiteral("Mannschaftsführer:"), TagSpalte, Qt::AlignLeft | Qt::AlignVCenter);
    LHeimMannschfName = label(this, QString(), TagSpalte, Qt::AlignLeft | Qt::AlignVCenter);
    LGastMannschfName = label(this, QString(), TagSpalte, Qt::AlignLeft | Qt::AlignVCenter);

    boxBauen(GHeim, QStringLiteral("Heimmannschaft"), false);
    boxBauen(GGast, QStringLiteral("Gastmannschaft"), false);
    boxBauen(GSHeim, QStringLiteral("Heimmannschaft"), true);
    boxBauen(GSGast, QStringLiteral("Gastmannschaft"), true);
    GHeim.Box->setObjectName(QStringLiteral("GHeim"));
    GGast.Box->setObjectName(QStringLiteral("GGast"));
    GSHeim.Box->setObjectName(QStringLiteral("GSHeim"));
    GSGast.Box->setObjectName(QStringLiteral("GSGast"));
    // The classic boxes are the starting view; ErgebnistafelAnzeigen switches between the pairs.
    GSHeim.Box->hide();
    GSGast.Box->hide();

    PanelTotal = new QFrame(this);
    PanelTotal->setObjectName(QStringLiteral("PanelTotal"));
    PanelTotal->setToolTip(QStringLiteral("Mannschaftsergebnisse"));
    PanelTotal->setFrameShape(QFrame::Box);
    LWurfHeimT = label(PanelTotal, QStringLiteral("Wurf"), TagSpalte);
    LErgebnisHeimT = label(PanelTotal, QStringLiteral("Ergebnis"), TagSpalte);
    LWurfGastT = label(PanelTotal, QStringLiteral("Wurf"), TagSpalte);
    LErgebnisGastT = label(PanelTotal, QStringLiteral("Ergebnis"), TagSpalte);
    LPunkteT = label(PanelTotal, QStringLiteral("Punkte"), TagSpalte);
    LWurfHeim = label(PanelTotal, QString(), TagTotal);
    LErgebnisHeim = label(PanelTotal, QString(), TagTotal);
    LPlusHeim = label(PanelTotal, QString(), TagTotal);
    LPunkteHeim = label(PanelTotal, QString(), TagTotal, Qt::AlignRight | Qt::AlignVCenter);
    LWurfGast = label(PanelTotal, QString(), TagTotal);
    LErgebnisGast = label(PanelTotal, QString(), TagTotal);
    LPlusGast = label(PanelTotal, QString(), TagTotal);
    LPunkteGast = label(PanelTotal, QString(), TagTotal, Qt::AlignLeft | Qt::AlignVCenter);
    LDoppelpunkt = label(PanelTotal, QStringLiteral(":"), TagTotal);

    PanelLaufschrift = new QFrame(this);
    PanelLaufschrift->setObjectName(QStringLiteral("PanelLaufschrift"));
    CrLaufschrift = new TLaufschrift(PanelLaufschrift);
    CrLaufschrift->setObjectName(QStringLiteral("CrLaufschrift"));
    PanelLaufschrift->hide();

    EinstellungenAnwenden(m_e, 1365);
}

// Creates one box with 9 columns in the set view or 6 in the classic view. The column numbers are
// a fixed contract: 0 is the name and 1 the lane, the total is 6 in the set view and 5 in the
// classic one. zeileZeichnen, zeilenLayout and EinstellungenAnwenden use these numbers directly,
// so a change in the caption list must be carried over there.
void TTeamtafel::boxBauen(TBox &b, const QString &titel, bool satz)
{
    b.Satz = satz;
    b.Box = new QFrame(this);
    b.Box->setFrameShape(QFrame::Box);
    b.Titel = label(b.Box, titel, TagSpalte, Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList kopf = satz
        ? QStringList{QString(), QStringLiteral("Bahn"), QStringLiteral("Satz 1"), QStringLiteral("Satz 2"),
                      QStringLiteral("Satz 3"), QStringLiteral("Satz 4"), QStringLiteral("Total"),
                      QStringLiteral("SaP"), QStringLiteral("MaP")}
        : QStringList{QString(), QStringLiteral("Bahn"), QStringLiteral("Volle"), QStringLiteral("Abr"),
                      QStringLiteral("Fehler"), QStringLiteral("Total")};
    for (int c = 0; c < kopf.size(); ++c) {
        // Cells are children of their column panel, so hiding or moving the panel takes the
        // caption and all eight rows along.
        auto *spalte = new QWidget(b.Box);
        b.Spalten.push_back(spalte);
        b.Kopf.push_back(label(spalte, kopf.at(c), TagSpalte));
        std::array<QLabel *, 8> zellen{};
        for (int r = 1; r <= 8; ++r) {
            QString text;
            int tag = c == 0 ? TagSpieler : TagErgebnis;
            if (c == 0 && r <= 6)
                text = QStringLiteral("Spieler%1").arg(r);
            if (satz && c == 8)
                text = r <= 6 ? QStringLiteral("0.0") : QString();
            zellen[static_cast<size_t>(r - 1)] =
                label(spalte, text, tag, c == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
        b.Zellen.push_back(zellen);
    }
    // SaP and MaP have rows 1 to 6 only.
    if (satz)
        for (int c = 7; c <= 8; ++c)
            for (int r = 7; r <= 8; ++r)
                b.zelle(c, r)->hide();
    // These three sit in the name column, so their positions are relative to that panel and they
    // vanish with it.
    b.Ersatz = label(b.Spalten[0], QStringLiteral("Ersatz"), TagSpalte, Qt::AlignLeft | Qt::AlignVCenter);
    b.Fuer[0] = label(b.Spalten[0], QString(), TagSpieler, Qt::AlignLeft | Qt::AlignVCenter);
    b.Fuer[1] = label(b.Spalten[0], QString(), TagSpieler, Qt::AlignLeft | Qt::AlignVCenter);
}

// Lays out both views for window width w, so a later switch of view needs no new geometry. It puts
// rows 7 and 8 back on the regular grid, at 350 and 400; zeilenLayout moves them to their
// substitute places again.
void TTeamtafel::EinstellungenAnwenden(const TAnzeigeEinstellungen &e, int w)
{
    // Kept because zeileZeichnen takes its row colours from here on every later redraw.
    m_e = e;
    const TTafelGeometrie g = TafelGeometrieBerechnen(w, e);
    const int h = w / 2;

    // fonts by tag
    const auto labels = findChildren<QLabel *>();
    // The search covers all levels below the board, including the cells inside the column panels.
    // A label without a tag reads as 0 and keeps its font.
    for (QLabel *l : labels) {
        switch (l->property("tag").toInt()) {
        case TagSpalte: l->setFont(AnzeigeSchrift(e.Spalte.Name, e.Spalte.Groesse)); break;
        case TagSpieler: l->setFont(AnzeigeSchrift(e.Spieler.Name, e.Spieler.Groesse)); break;
        case TagErgebnis: l->setFont(AnzeigeSchrift(e.Ergebnis.Name, e.Ergebnis.Groesse)); break;
        case TagTotal: l->setFont(AnzeigeSchrift(e.Total.Name, e.Total.Groesse)); break;
        case TagHeader: l->setFont(AnzeigeSchrift(e.Header.Name, e.Header.Groesse)); break;
        default: break;
        }
    }

    // header
    LHeim->setGeometry(14, 4, g.Boxbreite, 56);
    LGast->setGeometry(g.GastLinks, 4, g.Boxbreite, 56);
    // The captions take their size from the font, so this must follow the font loop; the name
    // labels below start from the resulting widths.
    LHeimMannschf->adjustSize();
    LGastMannschf->adjustSize();
    LHeimMannschf->move(14, 62);
    LGastMannschf->move(g.GastLinks, 62);
    // Leaves 12 pixels after the caption: with a caption 150 wide, starting at 14 and ending at
    // 164, the name begins at 176.
    LHeimMannschfName->setGeometry(LHeimMannschf->width() + 26, 62, g.Boxbreite - LHeimMannschf->width(), LHeimMannschf->height());
    LGastMannschfName->setGeometry(h + LGastMannschf->width() + 20, 62, g.Boxbreite - LGastMannschf->width(), LGastMannschf->height());

    // boxes and their columns
    for (int satz = 0; satz < 2; ++satz) {
        for (int team = 0; team < 2; ++team) {
            TBox &b = boxRef(satz != 0, team);
            b.Box->setGeometry(team == 0 ? 14 : g.GastLinks, kBoxOben, g.Boxbreite, kBoxHoehe);
            b.Titel->setGeometry(8, 2, g.Boxbreite - 16, 20);
            int x = 6;
            for (size_t c = 0; c < b.Spalten.size(); ++c) {
                // The geometry must supply a width for every column of the view, including column
                // 8, which is read before it is replaced.
                int breite = satz ? g.Satzspalten[c] : g.Klassikspalten[c];
                if (satz && c == 8)
                    breite = 50;   // the MaP panels keep their width
                QWidget *sp = b.Spalten[c];
                // The panel starts 22 below the top of the box. Row positions count from the box,
                // which is why 22 is subtracted wherever a cell is placed.
                sp->setGeometry(x, 22, breite, kBoxHoehe - 24);
                // A width of 0 switches the column off. The cells keep their own visibility flags,
                // which take effect again once the panel is shown.
                sp->setVisible(breite > 0);
                x += breite;
                b.Kopf[c]->setGeometry(0, 0, breite, 24);
                for (int r = 1; r <= 8; ++r) {
                    QLabel *l = b.zelle(static_cast<int>(c), r);
                    // Names are indented by 6 pixels. The lower limit of 0 avoids a width of -6
                    // when the name column is switched off.
                    if (c == 0)
                        l->setGeometry(6, zeilenOben(r) - 22, qMax(0, breite - 6), Zeilenhoehe);
                    else
                        l->setGeometry(0, zeilenOben(r) - 22, breite, Zeilenhoehe);
                }
            }
            const int nameBreite = b.Spalten[0]->width();
            // In panel coordinates the caption covers 310 to 332, just above substitute row 7,
            // which zeilenLayout places at 333.
            b.Ersatz->setGeometry(6, zeilenOben(6) + 32 - 22, qMax(0, nameBreite - 6), 22);
            b.Fuer[0]->setGeometry(6, zeilenOben(6) + 83 - 22, qMax(0, nameBreite - 6), 26);
            b.Fuer[1]->setGeometry(6, zeilenOben(6) + 145 - 22, qMax(0, nameBreite - 6), 26);
            hintergrund(b.Box, team == 0 ? e.ColorTHeim : e.ColorTGast);
            const qint32 kopffarbe = team == 0 ? e.ColorTHeaderHeim : e.ColorTHeaderGast;
            textfarbe(b.Titel, kopffarbe);
            for (QLabel *k : b.Kopf)
                textfarbe(k, kopffarbe);
            textfarbe(b.Ersatz, kopffarbe);
            // The colour of the total column is set here alone; zeileZeichnen changes only its
            // text.
            for (int r = 1; r <= 8; ++r)
                textfarbe(b.zelle(satz ? 6 : 5, r), e.ColorTSpielerErg);
        }
    }

    // totals strip
    const int t = g.Streifenbreite;
    // The strip is mirrored around this centre. Home values end at 138, 266 and 394 from the left,
    // guest values start at the same distances from the right edge. With t = 1000 the first pair
    // covers 18 to 138 and 862 to 982.
    const int c = t / 2;
    PanelTotal->setGeometry(14, kTotalOben, t, kTotalHoehe);
    const int wert = 120;
    const int kopf = 26;
    const int wertOben = kopf;
    const int wertHoehe = kTotalHoehe - kopf - 2;
    rechtsBuendig(LWurfHeim, 138, wertOben, wert, wertHoehe);
    rechtsBuendig(LErgebnisHeim, 266, wertOben, wert, wertHoehe);
    rechtsBuendig(LPlusHeim, 394, wertOben, wert, wertHoehe);
    LWurfGast->setGeometry(t - 138, wertOben, wert, wertHoehe);
    LErgebnisGast->setGeometry(t - 266, wertOben, wert, wertHoehe);
    LPlusGast->setGeometry(t - 394, wertOben, wert, wertHoehe);
    // The captions copy the x position of their values, so the values have to be placed first.
    LWurfHeimT->setGeometry(LWurfHeim->x(), 2, wert, kopf - 2);
    LErgebnisHeimT->setGeometry(LErgebnisHeim->x(), 2, wert, kopf - 2);
    LWurfGastT->setGeometry(LWurfGast->x(), 2, wert, kopf - 2);
    LErgebnisGastT->setGeometry(LErgebnisGast->x(), 2, wert, kopf - 2);
    LPunkteT->setGeometry(c - 60, 2, 120, kopf - 2);
    LDoppelpunkt->setGeometry(c - 15, wertOben, 30, wertHoehe);
    // The points stop 32 pixels on either side of the centre. Home is aligned right and guest
    // left, so both numbers stay next to the colon whatever their length.
    LPunkteHeim->setGeometry(c - 32 - wert, wertOben, wert, wertHoehe);
    LPunkteGast->setGeometry(c + 32, wertOben, wert, wertHoehe);
    hintergrund(PanelTotal, e.ColorTErgebnisse);
    textfarbe(LWurfHeim, e.ColorTWurfHeim);
    textfarbe(LWurfGast, e.ColorTWurfGast);
    textfarbe(LErgebnisHeim, e.ColorTTotalHeim);
    textfarbe(LErgebnisGast, e.ColorTTotalGast);
    textfarbe(LPlusHeim, e.ColorTPlusHeim);
    textfarbe(LPlusGast, e.ColorTPlusGast);
    textfarbe(LPunkteHeim, e.ColorTPunkteHeim);
    textfarbe(LPunkteGast, e.ColorTPunkteGast);

    for (QLabel *l : {LHeim, LGast, LHeimMannschf, LGastMannschf, LHeimMannschfName, LGastMannschfName})
        textfarbe(l, e.ColorTWettkampf);

    PanelLaufschrift->setGeometry(14, kLaufschriftOben, t, kLaufschriftHoehe);
    CrLaufschrift->setGeometry(0, 0, t, kLaufschriftHoehe);
    CrLaufschrift->fuellfarbeSetzen(colors::toQColor(e.ColorTLaufschrift));

    hintergrund(this, e.ColorTafel);
}

// Full refresh for a block: header, choice of view, all rows and totals. Just the chosen view is
// filled; the hidden pair keeps its old texts, so a change of Satzansicht has to come through
// here.
void TTeamtafel::ErgebnistafelAnzeigen(const TAnzeigeDaten &b)
{
    // Mannschaften counts from 1, home being 1 and guest 2, while the team parameters of the other
    // methods count from 0.
    LHeim->setText(b.Mannschaften[1].Name);
    LGast->setText(b.Mannschaften[2].Name);
    LHeimMannschfName->setText(b.Mannschaften[1].Mannschaftsfuehrer);
    LGastMannschfName->setText(b.Mannschaften[2].Mannschaftsfuehrer);
    LPunkteT->setVisible(b.PunkteSichtbar);
    LPunkteHeim->setVisible(b.PunkteSichtbar);
    LPunkteGast->setVisible(b.PunkteSichtbar);
    GSHeim.Box->setVisible(b.Satzansicht);
    GSGast.Box->setVisible(b.Satzansicht);
    GHeim.Box->setVisible(!b.Satzansicht);
    GGast.Box->setVisible(!b.Satzansicht);
    if (b.Satzansicht)
        SatztafelAnzeigen(b);
    else
        MannschaftstafelAnzeigen(b);
    SummenAnzeigen(b);
}

// Places rows 7 and 8, decides which rows are visible and writes the names. It must run before
// zeileZeichnen, which reads the hidden flag of the name cell.
void TTeamtafel::zeilenLayout(const TAnzeigeDaten &b, TBox &box, int team)
{
    const int oben5 = zeilenOben(5);
    const int oben6 = zeilenOben(6);
    int oben7 = 0, oben8 = 0;
    if (b.AchtZeilen) {
        // Continues the spacing of rows 5 and 6: 2 * 300 - 250 = 350 for row 7, then 300 + 350 -
        // 250 = 400 for row 8.
        oben7 = 2 * oben6 - oben5;
        oben8 = oben6 + oben7 - oben5;
        box.Ersatz->hide();
        box.Fuer[0]->hide();
        box.Fuer[1]->hide();
    } else {
        // Substitute rows stand lower, at 355 and 417, to leave room for the caption and the lines
        // naming the replaced player. Each of those lines begins 28 pixels below the top of its
        // row (83 - 55 and 145 - 117).
        oben7 = oben6 + 55;
        oben8 = oben6 + 117;
        box.Ersatz->show();
        box.Fuer[0]->move(box.Fuer[0]->x(), oben6 + 83 - 22);
        box.Fuer[1]->move(box.Fuer[1]->x(), oben6 + 145 - 22);
    }
    for (size_t c = 0; c < box.Spalten.size(); ++c) {
        box.zelle(static_cast<int>(c), 7)->move(box.zelle(static_cast<int>(c), 7)->x(), oben7 - 22);
        box.zelle(static_cast<int>(c), 8)->move(box.zelle(static_cast<int>(c), 8)->x(), oben8 - 22);
    }
    // Gives 7 in the set view and 6 in the classic view, so the loop below covers the lane through
    // to the total.
    const int ergebnisSpalten = static_cast<int>(box.Spalten.size()) - (box.Satz ? 2 : 0);   // without SaP, MaP
    // Rows 1 to 4 are left visible. With SpielerProMannschaft = 5, row 5 shows and row 6 is
    // hidden; with eight rows both show.
    for (int r = 5; r <= 8; ++r) {
        bool sichtbar = true;
        bool ergebnisSichtbar = true;
        if (!b.AchtZeilen) {
            if (r == 5)
                sichtbar = ergebnisSichtbar = b.SpielerProMannschaft > 4;
            else if (r == 6)
                sichtbar = ergebnisSichtbar = b.SpielerProMannschaft > 5;
            else {
                // A substitute row may have no valid player, giving a null pointer. Its name cell
                // stays visible, but the results appear once the substitute has started.
                const TAnzeigeSpieler *s = b.spieler(SpielerDerZeile(b, team, r));
                ergebnisSichtbar = s && s->Gestartet;
            }
        }
        box.zelle(0, r)->setVisible(sichtbar);
        for (int c = 1; c < ergebnisSpalten; ++c)
            box.zelle(c, r)->setVisible(ergebnisSichtbar);
        if (box.Satz && r <= 6) {
            // A first setting: both callers go on to zeileZeichnen, which sets this cell again
            // from SapSichtbar.
            const bool sap = ergebnisSichtbar && (b.AchtZeilen || b.Punkte);
            box.zelle(7, r)->setVisible(sap);
        }
    }
    if (!b.AchtZeilen) {
        for (int i = 0; i < 2; ++i) {
            const TAnzeigeSpieler *s = b.spieler(SpielerDerZeile(b, team, 7 + i));
            box.Fuer[static_cast<size_t>(i)]->setVisible(s && s->Gestartet);
        }
    }
    // names
    for (int r = 1; r <= 8; ++r)
        box.zelle(0, r)->setText(ZeilenName(b, team, r));
    box.Fuer[0]->setText(FuerText(b, team, 7));
    box.Fuer[1]->setText(FuerText(b, team, 8));
}

// Fills both classic boxes. The layout comes first for each team because drawing depends on it.
void TTeamtafel::MannschaftstafelAnzeigen(const TAnzeigeDaten &b)
{
    for (int team = 0; team < 2; ++team) {
        TBox &box = boxRef(false, team);
        zeilenLayout(b, box, team);
        for (int r = 1; r <= 8; ++r)
            zeileZeichnen(b, box, team, r);
    }
}

// Same order as in the classic view, applied to the set boxes.
void TTeamtafel::SatztafelAnzeigen(const TAnzeigeDaten &b)
{
    for (int team = 0; team < 2; ++team) {
        TBox &box = boxRef(true, team);
        zeilenLayout(b, box, team);
        for (int r = 1; r <= 8; ++r)
            zeileZeichnen(b, box, team, r);
    }
}

// Writes results and colours of one row. Names and the visibility of the result cells, apart from
// SaP, belong to zeilenLayout and are not touched here.
void TTeamtafel::zeileZeichnen(const TAnzeigeDaten &b, const TBox &box, int team, int zeile)
{
    const int p = SpielerDerZeile(b, team, zeile);
    const TZeileInhalt z = ZeileBerechnen(b, p, zeile, m_e);
    textfarbe(box.zelle(0, zeile), z.Namensfarbe);
    // Rows 7 and 8 map to entries 0 and 1, so the replaced player's line has the colour of the
    // substitute's name.
    if (box.Satz && zeile >= 7)
        textfarbe(box.Fuer[static_cast<size_t>(zeile - 7)], z.Namensfarbe);
    box.zelle(1, zeile)->setText(z.Bahn);
    textfarbe(box.zelle(1, zeile), z.Bahnfarbe);
    if (!box.Satz) {
        box.zelle(2, zeile)->setText(z.Volle);
        box.zelle(3, zeile)->setText(z.Abr);
        box.zelle(4, zeile)->setText(z.Fehler);
        box.zelle(5, zeile)->setText(z.Total);
        return;
    }
    // The four sets go to columns 2 to 5, each with its own colour for won or not.
    for (int k = 0; k < 4; ++k) {
        box.zelle(2 + k, zeile)->setText(z.Satz[static_cast<size_t>(k)]);
        textfarbe(box.zelle(2 + k, zeile), z.Satzfarbe[static_cast<size_t>(k)]);
    }
    box.zelle(6, zeile)->setText(z.Total);
    if (zeile <= 6) {
        // isHidden looks at the cell's own flag. isVisible would be false as long as a parent is
        // not shown, and SaP would then stay hidden after filling a box that is not on screen.
        box.zelle(7, zeile)->setVisible(z.SapSichtbar && !box.zelle(0, zeile)->isHidden());
        box.zelle(7, zeile)->setText(z.Sap);
    }
}

// Quick update after a change to one player, without a new layout. An index outside 1 to 20 has
// team -1, so just the totals are refreshed. Changed names, or a substitute who has just started,
// need ErgebnistafelAnzeigen.
void TTeamtafel::SpielerzeileAnzeigen(const TAnzeigeDaten &b, int spieler)
{
    const TZeilenOrt ort = ZeilenDesSpielers(b, spieler);
    if (ort.Team >= 0) {
        // The this-> is required: inside its own initializer the name box already means the new
        // variable, not the method.
        const TBox &box = this->box(b.Satzansicht, ort.Team);
        for (int r : ort.Zeilen)
            zeileZeichnen(b, box, ort.Team, r);
    }
    SummenAnzeigen(b);
}

void TTeamtafel::SummenAnzeigen(const TAnzeigeDaten &b)
{
    const TSummenInhalt s = SummenBerechnen(b);
    LPlusHeim->setVisible(s.PlusSichtbar[0]);
    LPlusGast->setVisible(s.PlusSichtbar[1]);
    LErgebnisHeim->setText(s.Total[0]);
    LErgebnisGast->setText(s.Total[1]);
    LPlusHeim->setText(s.Plus[0]);
    LPlusGast->setText(s.Plus[1]);
    LWurfHeim->setText(s.Wurf[0]);
    LWurfGast->setText(s.Wurf[1]);
    // When the block carries no points, the labels keep their last text; their visibility is
    // controlled separately by PunkteSichtbar.
    if (s.PunkteGesetzt) {
        LPunkteHeim->setText(s.Punkte[0]);
        LPunkteGast->setText(s.Punkte[1]);
    }
}
