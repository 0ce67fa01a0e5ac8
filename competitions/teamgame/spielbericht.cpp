/*
 * Shows the match report of the current team game and lets the user correct it. The constructor
 * builds the page and menus and registers the window for lane updates; BerichtFuellen then copies
 * the slot into the widgets whenever a lane, menu or player dialog reports a change. In the other
 * direction the widgets' signals write straight into the slot. m_fuellen keeps the check boxes and
 * remarks from writing back while they are being filled, whereas the team totals write back on
 * purpose. Choosing a name field sets m_spieler and the global player selection, on which the
 * print commands depend.
 */
#include "competitions/teamgame/spielbericht.h"

#include "competitions/common/ausgabemenues.h"
#include "competitions/teamgame/berichtmenue.h"
#include "competitions/teamgame/spielberichtlogik.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/rang.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/bahnzustand.h"
#include "foundation/colors.h"
#include "foundation/spieltexte.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/results/einzelergebnis.h"
#include "lanes/results/wurflistendruck.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Refreshes the report when a lane reports a change. It holds a plain reference to the window,
// which owns it and must unregister it before it goes.
class TBerichtBahnAnsicht : public IBahnAnsicht {
public:
    explicit TBerichtBahnAnsicht(TSpielbericht &f) : m_f(f) {}
    void BahnAktualisieren(int bahn) override
    {
        // The lane number is checked before it is used as an index. The test for AktWettkNr > 0 is
        // needed as well: without a current game, 0 would match a lane whose Wettk is 0.
        if (bahn >= 1 && bahn <= BahnenMax && Bahnen[bahn].Wettk == AktWettkNr && AktWettkNr > 0)
            m_f.BerichtFuellen();
    }

private:
    TSpielbericht &m_f;
};

// Created without a parent; the layout it is added to gives it one, and with it an owner.
QLineEdit *feld(int laenge, bool nurLesen = true)
{
    auto *e = new QLineEdit;
    e->setMaxLength(laenge);
    e->setReadOnly(nurLesen);
    return e;
}

void faerben(std::initializer_list<QLineEdit *> felder, const TSpielerDef &s)
{
    // A finished player's colour wins over that of one brought in, and the rest are white. A
    // colour setting of 0 counts as not set and gives the built-in colour.
    const QColor c = s.Fertig ? colors::toQColor(ColorFertig ? ColorFertig : 12357246)
                     : s.Eingewechselt ? colors::toQColor(ColorGestartet ? ColorGestartet : 15589596)
                                       : QColor(Qt::white);
    for (QLineEdit *e : felder) {
        // Rows 7 and 8 have no set point field and pass nullptr for it.
        if (!e)
            continue;
        QPalette p = e->palette();
        p.setColor(QPalette::Base, c);
        e->setPalette(p);
    }
}

QString wurfart(int art, const QString &vorgabe)
{
    // The text goes in by reference, so the default remains wherever TrainingswurfartText leaves
    // it unchanged.
    QString t = vorgabe;
    TrainingswurfartText(art, t);
    return t;
}

bool spielFertig(const TWettkDef &w) { return w.Endstart2 || w.Status == TWettkStatus::Fertig; }

} // namespace

TSpielbericht::TSpielbericht(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faSpielbericht, parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Spielbericht"));
    ScrollSpielbericht = SeiteHinzufuegen(QStringLiteral("Mannschaftskegeln - Spielbericht"),
                                          QStringLiteral("Mannschaftskegeln"), QStringLiteral("Spielbericht"), 0x4000);
    ScrollSpielbericht->setObjectName(QStringLiteral("ScrollSpielbericht"));
    // The page comes before the menus, since menuesBauen attaches the context menu to its name
    // fields. Scaling and translation follow when the widgets exist.
    ScrollSpielbericht->setWidget(seiteBauen());
    menuesBauen();
    if (UiUmgebung().FormSize > 100)
        FensterSkalieren(ScrollSpielbericht, UiUmgebung().FormSize);
    FensterUebersetzen(this, QStringLiteral("Fenster"));
    StrgReturnWeiter = true;
    KindFensterAnmelden(faSpielbericht, this);
    m_ansicht = std::make_unique<TBerichtBahnAnsicht>(*this);
    // Registered last, because a lane update calls BerichtFuellen, which uses nearly all widgets
    // of the page.
    BahnAnsichtAnmelden(m_ansicht.get());
}

TSpielbericht::~TSpielbericht()
{
    // Must come before the members are destroyed: m_ansicht goes after this body, and the lane
    // side would otherwise keep a dangling pointer.
    BahnAnsichtAbmelden(m_ansicht.get());
    FensterAbmelden();
}

// Asked anew on each use instead of being stored, so the handlers work on the game that is current
// at that moment. Callers must expect nullptr.
TWettkDef *TSpielbericht::slot() const { return AktWettk(TWettkArt::Mannschaftsspiel); }

QWidget *TSpielbericht::seiteBauen()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    LMannschaftBez = new QLabel;
    LMannschaftBez->setObjectName(QStringLiteral("LMannschaftBez"));
    l->addWidget(LMannschaftBez);
    auto *teams = new QHBoxLayout;
    l->addLayout(teams);
    for (int t = 0; t < 2; ++t) {
        teamBauen(Team[static_cast<size_t>(t)], t);
        auto *spalte = new QVBoxLayout;
        spalte->addWidget(Team[static_cast<size_t>(t)].GB);
        spalte->addWidget(Team[static_cast<size_t>(t)].GBGes);
        teams->addLayout(spalte);
    }
    auto *check = new QGroupBox;
    check->setObjectName(QStringLiteral("GBCheck"));
    auto *c = new QHBoxLayout(check);
    const char *texte[] = {"Bahnen Ok", "Pässe Ok", "Verletzungen", "Sonstiges", "Anlagen", "Zusatz", "Zusatz"};
    // CBSpiel counts from 1 while the text array counts from 0. Boxes 6 and 7 are created but
    // hidden, so their values still travel through the same code.
    for (int i = 1; i <= 7; ++i) {
        CBSpiel[static_cast<size_t>(i)] = new QCheckBox(QString::fromUtf8(texte[i - 1]));
        CBSpiel[static_cast<size_t>(i)]->setHidden(i >= 6);
        c->addWidget(CBSpiel[static_cast<size_t>(i)]);
        connect(CBSpiel[static_cast<size_t>(i)], &QCheckBox::toggled, this, [this, i](bool an) {
            TWettkDef *w = slot();
            if (!w || m_fuellen)
                return;
            // The order must match the texts above and the array at the end of BerichtFuellen. Box
            // 3, for example, is text 2 and writes Verletzungen.
            quint8 *marken[] = {&w->BahnenOk, &w->PaesseOk, &w->Verletzungen, &w->Sonstiges, &w->Anlagen,
                                &w->Reserve8, &w->Reserve9};
            *marken[i - 1] = an;
        });
    }
    l->addWidget(check);
    l->addStretch();
    return seite;
}

// Builds one team's player table and totals box. Team is 0 for home and 1 for guest, and the
// object names are formed from Heim or Gast plus field and row, such as EHeimName3.
void TSpielbericht::teamBauen(TBerichtTeam &t, int team)
{
    const QString s = team == 0 ? QStringLiteral("Heim") : QStringLiteral("Gast");
    t.GB = new QGroupBox(team == 0 ? QStringLiteral("Heimmannschaft") : QStringLiteral("Gastmannschaft"));
    t.GB->setObjectName(QStringLiteral("GB") + s);
    auto *g = new QGridLayout(t.GB);
    t.LVolle = new QLabel(QStringLiteral("Volle"));
    t.LAbr = new QLabel(QStringLiteral("Abr."));
    t.LSaPSpalte = new QLabel(QStringLiteral("SaP"));
    g->addWidget(t.LVolle, 0, 1);
    g->addWidget(t.LAbr, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Total")), 0, 3);
    g->addWidget(t.LSaPSpalte, 0, 4);
    for (int n = 1; n <= 8; ++n) {
        // Rows 1 to 6 are the players. Grid row 7 holds the substitute label, so the substitutes n
        // = 7 and 8 move down to grid rows 8 and 9.
        const int z = n <= 6 ? n : n + 1;
        if (n == 7) {
            t.Ersatz[1] = new QLabel(QStringLiteral("Ersatz:"));
            g->addWidget(t.Ersatz[1], 7, 0);
        }
        t.Name[n] = feld(30);
        t.Name[n]->setObjectName(QStringLiteral("E%1Name%2").arg(s).arg(n));
        t.Name[n]->setCursor(Qt::PointingHandCursor);
        // The filter turns focus and clicks on the read-only name into a player selection;
        // eventFilter recognises these fields by the two properties set below.
        t.Name[n]->installEventFilter(this);
        t.Volle[n] = feld(3);
        t.Abr[n] = feld(3);
        t.Total[n] = feld(4);
        t.Volle[n]->setObjectName(QStringLiteral("E%1Volle%2").arg(s).arg(n));
        t.Abr[n]->setObjectName(QStringLiteral("E%1Abr%2").arg(s).arg(n));
        t.Total[n]->setObjectName(QStringLiteral("E%1Total%2").arg(s).arg(n));
        g->addWidget(t.Name[n], z, 0);
        g->addWidget(t.Volle[n], z, 1);
        g->addWidget(t.Abr[n], z, 2);
        g->addWidget(t.Total[n], z, 3);
        // Substitute rows get no set point field, so later code must not touch SaP[7] or SaP[8].
        if (n <= 6) {
            t.SaP[n] = feld(3);
            t.SaP[n]->setObjectName(QStringLiteral("E%1SaP%2").arg(s).arg(n));
            g->addWidget(t.SaP[n], z, 4);
        }
        t.Name[n]->setProperty("team", team);
        t.Name[n]->setProperty("zeile", n);
    }
    t.GBGes = new QGroupBox(QStringLiteral("Gesamtergebnis"));
    t.GBGes->setObjectName(QStringLiteral("GB%1Ges").arg(s));
    auto *ges = new QGridLayout(t.GBGes);
    // Addresses of the pointers, so the loop can store each new field in its own member. The names
    // below must stay in the same order, as they label the fields and form the object names.
    QLineEdit **summen[] = {&t.EVolle, &t.EAbr, &t.EFehler, &t.ETotal, &t.ESaP, &t.EMaP};
    const char *namen[] = {"Volle", "Abr", "Fehler", "Total", "SaP", "MaP"};
    for (int i = 0; i < 6; ++i) {
        *summen[i] = feld(i < 4 ? 4 : 3);
        (*summen[i])->setObjectName(QStringLiteral("E%1%2").arg(s, QString::fromLatin1(namen[i])));
        QLabel *l = new QLabel(QString::fromLatin1(namen[i]));
        ges->addWidget(l, 0, i);
        ges->addWidget(*summen[i], 1, i);
        // Only these two labels are kept, because they are hidden together with their fields in
        // games without set points.
        if (i == 4)
            t.LSaP = l;
        if (i == 5)
            t.LMaP = l;
    }
    for (int k = 1; k <= 4; ++k) {
        t.Bemerkung[static_cast<size_t>(k)] = feld(80, false);
        t.Bemerkung[static_cast<size_t>(k)]->setObjectName(QStringLiteral("E%1Bemerkung%2").arg(s).arg(k));
        ges->addWidget(t.Bemerkung[static_cast<size_t>(k)], 1 + k, 0, 1, 6);
        connect(t.Bemerkung[static_cast<size_t>(k)], &QLineEdit::textChanged, this, [this, team, k](const QString &text) {
            TWettkDef *w = slot();
            TMannschaftDef *m = w ? (team == 0 ? w->Heim() : w->Gast()) : nullptr;
            if (!m || m_fuellen)
                return;
            // A slot may hold fewer than four remarks; the list is filled up first so that index k
            // - 1 exists.
            while (m->Texte.size() < 4)
                m->Texte << QString();
            m->Texte[k - 1] = text;
        });
    }
    t.CBSchiedsrichter = new QCheckBox(QStringLiteral("Schiedsrichter Ok"));
    t.CBProtest = new QCheckBox(QStringLiteral("Protest"));
    t.CBVerwarnungen = new QCheckBox(QStringLiteral("Verwarnungen"));
    const std::pair<QCheckBox *, quint8 TMannschaftDef::*> marken[] = {
        {t.CBSchiedsrichter, &TMannschaftDef::SchiedsrichterOk}, {t.CBProtest, &TMannschaftDef::Protest},
        {t.CBVerwarnungen, &TMannschaftDef::Verwarnungen}};
    int spalte = 0;
    for (const auto &[box, marke] : marken) {
        // The boxes start in columns 0, 2 and 4 and span two each, which fills the six columns of
        // the totals above.
        ges->addWidget(box, 6, spalte++ * 2, 1, 2);
        // A structured binding can't be captured directly before C++20, hence the copy in the
        // capture list.
        connect(box, &QCheckBox::toggled, this, [this, team, marke = marke](bool an) {
            TWettkDef *w = slot();
            TMannschaftDef *m = w ? (team == 0 ? w->Heim() : w->Gast()) : nullptr;
            if (m && !m_fuellen)
                m->*marke = an;
        });
    }
    // Connected last, as the totals fields must exist by then.
    summenVerbinden(t, team);
}

// Makes the totals fields write into the team. Unlike the remarks these handlers don't ask
// m_fuellen, so they also run when BerichtFuellen sets the texts.
void TSpielbericht::summenVerbinden(TBerichtTeam &t, int team)
{
    auto mannschaft = [this, team]() -> TMannschaftDef * {
        TWettkDef *w = slot();
        return w ? (team == 0 ? w->Heim() : w->Gast()) : nullptr;
    };
    // Builds the handler shared by Volle and Abr, which differ just in the setter. t is captured
    // by reference; this holds because it is an element of the window's own Team array.
    auto summe = [this, &t, mannschaft](void (*setzen)(TMannschaftDef &, const QString &)) {
        return [this, &t, mannschaft, setzen](const QString &text) {
            TMannschaftDef *m = mannschaft();
            if (!m || !t.ETotal->isEnabled())
                return;
            setzen(*m, text);
            // Changing the total field fires its own handler, so BerichtTotalSetzen runs for a
            // changed Volle or Abr too.
            t.ETotal->setText(BerichtTotalText(*m));
        };
    };
    connect(t.EVolle, &QLineEdit::textChanged, this, summe(&BerichtVolleSetzen));
    connect(t.EAbr, &QLineEdit::textChanged, this, summe(&BerichtAbrSetzen));
    // Errors are stored without refreshing the total field.
    connect(t.EFehler, &QLineEdit::textChanged, this, [mannschaft](const QString &text) {
        if (TMannschaftDef *m = mannschaft())
            BerichtFehlerSetzen(*m, text);
    });
    connect(t.ETotal, &QLineEdit::textChanged, this, [this, team](const QString &text) {
        // BerichtTotalSetzen takes the whole slot and counts the teams from 1, not from 0.
        if (TWettkDef *w = slot())
            BerichtTotalSetzen(*w, team + 1, text);
    });
    for (auto [e, feld] : {std::pair{t.ESaP, &TMannschaftDef::SaP}, {t.EMaP, &TMannschaftDef::MaP}})
        connect(e, &QLineEdit::textChanged, this, [mannschaft, feld = feld](const QString &text) {
            if (TMannschaftDef *m = mannschaft())
                m->*feld = PunkteLesen(text.left(5));
        });
}

void TSpielbericht::menuesBauen()
{
    PopupAktuell = new QMenu(this);
    // The shared menu gets functions instead of values, so it asks for the slot and the selected
    // player at the time of a click.
    TBerichtmenueZiel ziel;
    ziel.SlotDa = [this] { return slot() != nullptr; };
    ziel.Spieler = [this] { return m_spieler; };
    ziel.SpielerIndex = [this] { return m_spieler; };
    ziel.Aktualisieren = [this] { BerichtFuellen(); };
    Menue = BerichtmenueBauen(this, PopupAktuell, m_db, ziel);
    AusgabemenuesBauen(this, TAusgabemenueArt::Spielbericht, [this] { return slot(); });
    PopupSpieler = new QMenu(this);
    MSpielerWurfliste = PopupSpieler->addAction(QStringLiteral("Wurfliste drucken"));
    MSpielerStatistik = PopupSpieler->addAction(QStringLiteral("Statistik drucken"));
    connect(MSpielerWurfliste, &QAction::triggered, this, &TSpielbericht::WurflisteDruckenClick);
    connect(MSpielerStatistik, &QAction::triggered, this, &TSpielbericht::StatistikDruckenClick);
    for (TBerichtTeam &t : Team)
        for (int n = 1; n <= 8; ++n) {
            t.Name[n]->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(t.Name[n], &QWidget::customContextMenuRequested, this, [this, e = t.Name[n]](const QPoint &p) {
                // The row is selected before the popup opens, because its actions print the player
                // in m_spieler and not the field that was clicked.
                NameGewaehlt(e->property("team").toInt(), e->property("zeile").toInt());
                PopupSpieler->popup(e->mapToGlobal(p));
            });
        }
}

// Turns a row of the page into an index for Spieler, with 0 for no player. Rows 7 and 8 take the
// team's substitute numbers as stored, so callers must still check the upper limit.
int TSpielbericht::spielerIndex(int team, int zeile) const
{
    TWettkDef *w = slot();
    if (!w || zeile < 1 || zeile > 8)
        return 0;
    if (zeile >= 7) {
        const TMannschaftDef *m = team == 0 ? w->Heim() : w->Gast();
        return m ? (zeile == 7 ? m->Ersatz1 : m->Ersatz2) : 0;
    }
    // Home rows give 1 to 6, guest rows 11 to 16. For guest row 3, r is 13: if Spielerliste[13]
    // holds 25 the result is 25, if it holds 0 the result is 13.
    const int r = team * 10 + zeile;
    return w->Spielerliste[r] > 0 ? w->Spielerliste[r] : r;
}

bool TSpielbericht::eventFilter(QObject *o, QEvent *e)
{
    auto *feld = qobject_cast<QLineEdit *>(o);
    // Fields without the row property are left to the base class.
    if (feld && feld->property("zeile").isValid()) {
        const int team = feld->property("team").toInt();
        const int zeile = feld->property("zeile").toInt();
        if (e->type() == QEvent::FocusIn)
            NameGewaehlt(team, zeile);
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick) {
            NameGewaehlt(team, zeile);
            // Zeigen is asked only with a valid player, and the page is refilled just when it
            // returns true.
            if (m_spieler > 0 && SpielerdatenFormular->Zeigen(m_spieler))
                BerichtFuellen();
        }
    }
    // The event is passed on in all cases, so the field still gets its focus and clicks.
    return TKindFensterBasis::eventFilter(o, e);
}

void TSpielbericht::NameGewaehlt(int team, int zeile)
{
    const int i = spielerIndex(team, zeile);
    // Rows without a player, or with a number beyond MaxStarter, give 0. The global selection then
    // keeps its last value, while the menu is told that no player is selected.
    m_spieler = i >= 1 && i <= MaxStarter ? i : 0;
    if (m_spieler) {
        AktSpielerSlot = AktWettkNr;
        AktSpielerIndex = m_spieler;
        // The row number and not the player index: 1 to 8 for home, 11 to 18 for guest.
        // StatistikDruckenClick tells the teams apart by it.
        AktSpielerNr = team * 10 + zeile;
    }
    StatusAktualisieren();
}

void TSpielbericht::AnsichtZeigen(int)
{
    // The window has one page, so the requested view is ignored and view 1 shown.
    TKindFensterBasis::AnsichtZeigen(1);
    BerichtFuellen();
    StatusAktualisieren();
}

void TSpielbericht::StatusAktualisieren()
{
    BerichtmenueAktualisieren(Menue, m_spieler > 0);
    if (IKindRahmen *r = KindRahmen())
        r->HauptfensterAktualisieren();
}

// Copies the current game into the page. It can run at any time through a lane update, and without
// a team game it returns and leaves the page as it is.
void TSpielbericht::BerichtFuellen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // From here the check boxes and remarks only show values; without this mark, filling one
    // widget would write into the slot.
    m_fuellen = true;
    LMannschaftBez->setText(w->Bezeichnung);
    const bool punkte = w->Satzpunkte;
    const bool fertig = spielFertig(*w);
    // The ranking of a finished game is computed before the team values are read below, so that
    // the page shows its outcome.
    if (fertig)
        MannschaftsspielRangBerechnen(*w);
    for (int t = 0; t < 2; ++t) {
        TBerichtTeam &x = Team[static_cast<size_t>(t)];
        TMannschaftDef *m = t == 0 ? w->Heim() : w->Gast();
        const QString standard = t == 0 ? QStringLiteral("Heimmannschaft") : QStringLiteral("Gastmannschaft");
        x.GB->setTitle(m && !m->Name.isEmpty() ? m->Name : TextUebersetzen(QStringLiteral("Laufzeit"), standard));
        x.LSaPSpalte->setVisible(punkte);
        for (int n = 1; n <= 8; ++n) {
            const int i = spielerIndex(t, n);
            // Checked here since spielerIndex may return 0 or a substitute number outside the
            // player array.
            const bool da = i >= 1 && i <= MaxStarter;
            const TSpielerDef *s = da ? &w->Spieler[i] : nullptr;
            x.Name[n]->setText(s ? s->Spielername.text() : QString());
            x.Volle[n]->setText(s ? s->AktiverBlock().VolleText.text() : QString());
            x.Abr[n]->setText(s ? s->AktiverBlock().AbrText.text() : QString());
            x.Total[n]->setText(s ? s->AktiverBlock().TotalText.text() : QString());
            if (n <= 6) {
                x.SaP[n]->setText(s ? PunkteText(s->AktiverBlock().SaP) : QString());
                x.SaP[n]->setVisible(punkte);
            }
            if (s)
                faerben({x.Name[n], x.Volle[n], x.Abr[n], x.Total[n], n <= 6 ? x.SaP[n] : nullptr}, *s);
        }
        // rows 5 and 6 by the player count
        const int anzahl = w->SpielerJeMannschaft;
        auto zeile = [&](int n, bool sichtbar) {
            for (QLineEdit *e : {x.Name[n], x.Volle[n], x.Abr[n], x.Total[n]})
                e->setVisible(sichtbar);
            x.SaP[n]->setVisible(sichtbar && punkte);
        };
        // Has to follow the loop above, which makes the set point fields of all six rows visible.
        // A count other than 4, 5, 6 or 8 leaves rows 5 and 6 as they are.
        if (anzahl == 4) {
            zeile(5, false);
            zeile(6, false);
        } else if (anzahl == 5) {
            zeile(5, true);
            zeile(6, false);
        } else if (anzahl == 6 || anzahl == 8) {
            zeile(5, true);
            zeile(6, true);
        }
        x.LVolle->setText(wurfart(w->Wurfwahl1, QStringLiteral("Volle")));
        x.LAbr->setText(wurfart(w->Wurfwahl2, QStringLiteral("Abr.")));
        for (QWidget *e : {static_cast<QWidget *>(x.ESaP), static_cast<QWidget *>(x.EMaP),
                           static_cast<QWidget *>(x.LSaP), static_cast<QWidget *>(x.LMaP)})
            e->setVisible(punkte);
        for (QLineEdit *e : {x.EVolle, x.EAbr, x.EFehler, x.ETotal, x.ESaP, x.EMaP}) {
            // Team totals can be edited by hand once the game is finished; before that they follow
            // the slot.
            e->setReadOnly(!fertig);
            // The Volle and Abr handlers do nothing while the total field is disabled, so it must
            // be enabled before the texts are set.
            e->setEnabled(true);
        }
        x.Ersatz[1]->setVisible(!w->SatzpunkteOption2);
        if (!m)
            continue;
        // the total fields write back through their handlers even while filling
        m_fuellen = false;
        // Volle and Abr go first because their handlers also set the total field; the total is
        // then written from the slot's current value.
        x.EVolle->setText(QString::number(m->Volle));
        x.EAbr->setText(QString::number(m->Abr));
        x.EFehler->setText(QString::number(m->Fehler));
        x.ETotal->setText(QString::number(m->Total));
        if (punkte) {
            x.ESaP->setText(PunkteText(m->SaP));
            x.EMaP->setText(PunkteText(m->MaP));
        }
        // Set again before the remarks and check boxes, whose handlers do respect the mark.
        m_fuellen = true;
        // value() gives an empty text for a remark the list doesn't hold, so the list isn't
        // extended just by showing it.
        for (int k = 1; k <= 4; ++k)
            x.Bemerkung[static_cast<size_t>(k)]->setText(m->Texte.value(k - 1));
        x.CBSchiedsrichter->setChecked(m->SchiedsrichterOk);
        x.CBProtest->setChecked(m->Protest);
        x.CBVerwarnungen->setChecked(m->Verwarnungen);
    }
    const quint8 marken[] = {w->BahnenOk, w->PaesseOk, w->Verletzungen, w->Sonstiges, w->Anlagen, w->Reserve8, w->Reserve9};
    for (int i = 1; i <= 7; ++i)
        CBSpiel[static_cast<size_t>(i)]->setChecked(marken[i - 1]);
    m_fuellen = false;
}

void TSpielbericht::WurflisteDruckenClick()
{
    TWettkDef *w = slot();
    if (!w || m_spieler < 1)
        return;
    TSpielerDef &s = w->Spieler[m_spieler];
    // The throws are evaluated first, since the print routine gets nothing but the player record.
    BerichtWuerfeAuswerten(*w, s);
    WurflisteDrucken(s);
}

void TSpielbericht::StatistikDruckenClick()
{
    TWettkDef *w = slot();
    if (!w || m_spieler < 1)
        return;
    // AktSpielerNr is the row number set by NameGewaehlt: home ends at 8 and guest starts at 11,
    // so 10 divides them.
    const bool heim = AktSpielerNr <= 10;
    BerichtStatistikZaehlen(*w, heim);
    // A new game that isn't finished has nothing to print; the counting above has been done by
    // then all the same.
    if (w->Status == TWettkStatus::Neu && !spielFertig(*w))
        return;
    // Games of up to two sets use the plain statistics sheet, longer ones the sheet for several
    // sets.
    if (w->Saetze <= 2)
        WurfstatistikDrucken(heim);
    else
        WurfstatistikMehrsatzDrucken(heim);
}

void SpielberichtRegistrieren(TDatenbank *db)
{
    // Stores a factory, so the window is created when it is asked for. The database pointer is
    // copied into it and must stay valid as long as windows can be opened.
    KindFabrikRegistrieren(faSpielbericht, [db] { return static_cast<TKindFenster *>(new TSpielbericht(db)); });
    // Adds this window's bit to the set of available kinds without changing the others.
    GebauteKindarten() |= faSpielbericht;
}
