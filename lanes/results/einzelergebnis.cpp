/*
 * Shows one player's throws for up to four sets side by side and counts throw statistics for a
 * whole team. The logic class turns the raw throws of each set into text columns, a state per row
 * and a summary value; the dialog's buttons choose which view fills state and summary, and
 * anzeigen copies the result into the table. Fuellen has to run before any view, because it
 * creates the rows the views mark; FormActivate takes care of that on every show. The team
 * statistics go through the same evaluation but leave their counters in the set data.
 * EinzelergebnisOeffnen is the way in and switches the current competition while the dialog is
 * open.
 */
#include "lanes/results/einzelergebnis.h"

#include "foundation/satzwuerfe.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/results/wurflistendruck.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Geworfen and Eingetippt are bits of Wurfbild, above the nine pin bits; Abgeraeumt belongs to
// Wurfstatus and must not be tested on a Wurfbild, where 0x0004 is a pin.
constexpr quint16 Geworfen = 0x4000, Eingetippt = 0x2000, Abgeraeumt = 0x0004;

// Keeps the nine pin bits and drops the flags: 0x4007 becomes 0x0007.
quint16 kegel(quint16 w) { return static_cast<quint16>(w & 0x1FF); }

QString wurfart(int art)
{
    QString t;
    TrainingswurfartText(art, t);
    return t;
}

} // namespace

// The two throw counts are limited so that their sum stays within 100: 70 and 50 become 70 and 30.
// The second limit repeats the clamp of the first value instead of reading m_h, so it does not
// depend on the order in which the members are initialised.
TEinzelergebnisLogik::TEinzelergebnisLogik(TWettkDef &wettk, TSpielerDef &spieler)
    : m_w(wettk), m_s(spieler), m_h(std::clamp<int>(wettk.Wurf1, 0, 100)),
      m_a(std::clamp<int>(wettk.Wurf2, 0, 100 - std::clamp<int>(wettk.Wurf1, 0, 100)))
{
}

const TSatzDef &TEinzelergebnisLogik::satzDef(int i) const { return m_s.AktiverBlock().Satz[i]; }

void TEinzelergebnisLogik::Fuellen()
{
    for (int i = 1; i <= 4; ++i) {
        TSatzDef &s = m_s.AktiverBlock().Satz[i];
        // Starting from an empty object removes rows of an earlier fill. A set with Bahn 0 keeps
        // empty columns, so code that indexes its rows must test Gespielt first.
        m_saetze[i] = TSatzspalten();
        m_saetze[i].Gespielt = s.Bahn != 0;
        if (s.Bahn != 0) {
            m_saetze[i].Titel = QStringLiteral("Bahn ") + QString::number(s.Bahn);
            SatzFuellen(s, i);
        }
    }
}

// Builds the rows of one set and evaluates its throws on the way, so it also changes the set data.
// Throw p, counted from 1, lands in row p - 1. Throws not made yet are skipped and leave blank
// cells; the loop goes on after such a gap.
void TEinzelergebnisLogik::SatzFuellen(TSatzDef &satz, int i)
{
    TSatzspalten &z = m_saetze[i];
    const int n = Zeilen();
    z.Holz.assign(static_cast<std::size_t>(n), QString());
    z.Fehler.assign(static_cast<std::size_t>(n), QString());
    z.Ereignis.assign(static_cast<std::size_t>(n), QString());
    z.Zustand.assign(static_cast<std::size_t>(n), 0);
    int fehler = 0;
    for (int p = 1; p <= n; ++p) {
        if (!(satz.Wuerfe.Wurfbild[p] & Geworfen))
            continue;
        // Has to come before the reads below, which take the wood count, the miss flag and the
        // event of this throw.
        WurfAuswerten(satz, p);
        satz.Wuerfe.Ausgewertet[p] = 1;
        const auto r = static_cast<std::size_t>(p - 1);
        z.Holz[r] = QString::number(satz.Wuerfe.Holz[p]);
        if (satz.Wuerfe.Fehlwurf[p])
            z.Fehler[r] = QString::number(++fehler);
        z.Ereignis[r] = WurfEreignisText(satz.Wuerfe.Ereignis[p]);
    }
}

// Shows the total of both halves, for example 60 + 35 as "95 Holz", and clears all marks left by
// the view before. Unplayed sets get a value too, which anzeigen does not display.
void TEinzelergebnisLogik::ErgebnisZeigen()
{
    for (int i = 1; i <= 4; ++i) {
        m_saetze[i].Wert = QString::number(satzDef(i).Volle + satzDef(i).Abr) + QStringLiteral(" Holz");
        std::fill(m_saetze[i].Zustand.begin(), m_saetze[i].Zustand.end(), 0);
    }
}

void TEinzelergebnisLogik::VolleZeigen()
{
    for (int i = 1; i <= 4; ++i) {
        m_saetze[i].Wert = QString::number(satzDef(i).Volle) + QStringLiteral(" Holz");
        std::fill(m_saetze[i].Zustand.begin(), m_saetze[i].Zustand.end(), 0);
    }
}

void TEinzelergebnisLogik::AbrZeigen()
{
    for (int i = 1; i <= 4; ++i) {
        const TSatzDef &s = satzDef(i);
        m_saetze[i].Wert = QString::number(s.Abr) + QStringLiteral(" Holz");
        // State 2 is what anzeigen paints as highlighted. The loop is bound to the size of
        // Zustand, so an unplayed set with no rows is passed over.
        for (int p = 1; p <= static_cast<int>(m_saetze[i].Zustand.size()); ++p)
            m_saetze[i].Zustand[static_cast<std::size_t>(p - 1)] = (s.Wuerfe.Ereignis[p] & 0x10) ? 2 : 0;
    }
}

void TEinzelergebnisLogik::FehlerZeigen()
{
    for (int i = 1; i <= 4; ++i) {
        const TSatzDef &s = satzDef(i);
        m_saetze[i].Wert = QString::number(s.Fehler) + QStringLiteral(" Fehler");
        for (int p = 1; p <= static_cast<int>(m_saetze[i].Zustand.size()); ++p)
            m_saetze[i].Zustand[static_cast<std::size_t>(p - 1)] = s.Wuerfe.Fehlwurf[p] ? 2 : 0;
    }
}

quint16 TEinzelergebnisLogik::WurfbildZeigen(int i, int zeile)
{
    TSatzspalten &z = m_saetze[i];
    // Catches rows out of range and sets that were never filled; Wert then keeps its old text.
    if (zeile < 0 || zeile >= static_cast<int>(z.Holz.size()))
        return 0;
    z.Wert = z.Holz[static_cast<std::size_t>(zeile)];
    // The grid row counts from 0 and the throws from 1, so row 0 is throw 1. The flag bits stay in
    // the result because the caller tests Eingetippt.
    return satzDef(i).Wuerfe.Wurfbild[zeile + 1];
}

// Tells whether throw p hit the wanted lane at a full set of pins; throws at a partly cleared set
// never count here.
bool TEinzelergebnisLogik::gassenTest(const TSatzDef &s, int p, bool links, bool rechts) const
{
    const quint16 w = s.Wuerfe.Wurfbild[p];
    if (!(w & Geworfen))
        return false;
    // All pins stand for the whole first part, for the first throw of the second part and after
    // each throw marked Abgeraeumt. With m_h = 15, throws 1 to 16 qualify at once, while throw 17
    // does so only if throw 16 cleared the pins.
    const bool volleBild = p <= m_h + 1 || (p > 1 && (s.Wuerfe.Wurfstatus[p - 1] & Abgeraeumt));
    return volleBild && GassenwurfPruefen(w, links, rechts);
}

// Counts the lane hits at full pins over all rows and marks them. Throws made without a hit lose
// their mark; rows without a throw keep their state. The set must have been filled, since the rows
// are indexed without a test.
int TEinzelergebnisLogik::volleGassen(int i, bool links, bool rechts)
{
    const TSatzDef &s = satzDef(i);
    int zaehler = 0;
    for (int p = 1; p <= Zeilen(); ++p) {
        int &zustand = m_saetze[i].Zustand[static_cast<std::size_t>(p - 1)];
        if (gassenTest(s, p, links, rechts)) {
            zustand = 2;
            ++zaehler;
        } else if (s.Wuerfe.Wurfbild[p] & Geworfen) {
            zustand = 0;
        }
    }
    return zaehler;
}

// Follows the pins left standing through the second part and counts the throws that match them,
// adding to the given start value. Throws at full pins are neither counted nor marked here, so
// marks set by volleGassen survive.
int TEinzelergebnisLogik::abrTreffer(int i, int zaehler)
{
    const TSatzDef &s = satzDef(i);
    quint16 stehend = 0x1FF;
    for (int p = m_h + 1; p <= Zeilen(); ++p) {
        const quint16 w = s.Wuerfe.Wurfbild[p];
        if (!(w & Geworfen))
            continue;
        int &zustand = m_saetze[i].Zustand[static_cast<std::size_t>(p - 1)];
        // At full pins there is no remaining picture to compare with; these throws are the
        // business of volleGassen.
        if (stehend != 0x1FF) {
            if (KegelbildVergleichen(stehend, w)) {
                zustand = 2;
                ++zaehler;
            } else {
                zustand = 0;
            }
        }
        // Set bits are fallen pins: after a throw of 0x007 at full pins, 0x1F8 remains, and the
        // next throw is compared with that. A throw marked Abgeraeumt brings all nine back. This
        // must follow the comparison, which needs the pins as they stood before the throw.
        stehend = (s.Wuerfe.Wurfstatus[p] & Abgeraeumt) ? 0x1FF : static_cast<quint16>(stehend & ~kegel(w));
    }
    return zaehler;
}

void TEinzelergebnisLogik::VolleGassenZeigen(bool links, bool rechts)
{
    for (int i = 1; i <= 4; ++i)
        if (m_saetze[i].Gespielt)
            m_saetze[i].Wert = QString::number(volleGassen(i, links, rechts)) + QStringLiteral(" Wurf");
}

void TEinzelergebnisLogik::AbrTrefferZeigen()
{
    for (int i = 1; i <= 4; ++i)
        if (m_saetze[i].Gespielt)
            m_saetze[i].Wert = QString::number(abrTreffer(i, 0)) + QStringLiteral(" Wurf");
}

void TEinzelergebnisLogik::GassenZeigen(bool links, bool rechts)
{
    for (int i = 1; i <= 4; ++i)
        if (m_saetze[i].Gespielt)
            m_saetze[i].Wert = QString::number(abrTreffer(i, volleGassen(i, links, rechts))) + QStringLiteral(" Wurf");
}

// Recounts the statistics of one team, set by set. Places 1 to 8 of the player list are used for
// the home side and 11 to 18 for the guests; empty places and players without Eingewechselt are
// skipped.
void TEinzelergebnisLogik::StatistikBerechnen(TWettkDef &w, bool heim)
{
    const int erster = heim ? 1 : 11;
    const int H = w.Wurf1, A = w.Wurf2;
    for (int i = erster; i <= erster + 7; ++i) {
        const int idx = w.Spielerliste.valid(i) ? w.Spielerliste[i] : 0;
        if (!w.Spieler.valid(idx) || !w.Spieler[idx].Eingewechselt)
            continue;
        TSpielerDef &sp = w.Spieler[idx];
        // A temporary object per player gives access to SatzFuellen. Its text columns are thrown
        // away; what matters is that the throws are evaluated in the set data.
        TEinzelergebnisLogik l(w, sp);
        for (int d = 1; d <= 4; ++d) {
            TSatzDef &satz = sp.AktiverBlock().Satz[d];
            l.SatzFuellen(satz, d);
            auto &z = satz.Wuerfe.Statistikzaehler;
            // Cleared before the Fertig test, so an unfinished player ends with zeros and not with
            // counts from an earlier run.
            z.fill(0);
            if (!sp.Fertig)
                continue;
            const auto &wu = satz.Wuerfe;
            // Counters for the first part: 1 takes hits with both lanes allowed, 2 left only, 3
            // right only. One throw can raise several of them. The limit of 100 keeps the index in
            // range, as this loop uses the raw throw counts and not the clamped ones.
            for (int p = 1; p <= std::min(H, 100); ++p) {
                const quint16 b = wu.Wurfbild[p];
                if (!(b & Geworfen))
                    continue;
                z[1] += GassenwurfPruefen(b, true, true);
                z[2] += GassenwurfPruefen(b, true, false);
                z[3] += GassenwurfPruefen(b, false, true);
            }
            quint16 stehend = 0x1FF;
            for (int p = H + 1; p <= std::min(H + A, 100); ++p) {
                const quint16 b = wu.Wurfbild[p];
                if (!(b & Geworfen))
                    continue;
                // Counter 4 takes lane hits directly after a throw that cleared the pins.
                if (p > 1 && (wu.Wurfstatus[p - 1] & Abgeraeumt) && GassenwurfPruefen(b, true, true))
                    ++z[4];
                // Counter 5 compares with the pins standing before this throw, full pins included,
                // which abrTreffer leaves out. Its numbers therefore need not agree with that
                // view.
                if (KegelbildVergleichen(stehend, b))
                    ++z[5];
                // Counter 6 is the number of cleared sets. As in abrTreffer, the standing pins are
                // updated last.
                if (wu.Wurfstatus[p] & Abgeraeumt) {
                    ++z[6];
                    stehend = 0x1FF;
                } else {
                    stehend = static_cast<quint16>(stehend & ~kegel(b));
                }
            }
        }
    }
}

// --- window

namespace {

// Created without a parent; adding the button to the toolbar hands over ownership.
QToolButton *werkzeug(const QString &text, const QString &hinweis, bool pruefbar)
{
    auto *b = new QToolButton;
    b->setText(text);
    b->setToolTip(hinweis);
    b->setCheckable(pruefbar);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

QPixmap kegelbild(quint16 w, const QColor &grund)
{
    // Entry 0 is a filler so that pin k can be looked up directly. The outermost circles, 10 wide
    // at x = 62 and 10 high at y = 50, just fit the 72 by 60 picture.
    static const int lage[10][2] = {{0, 0}, {34, 50}, {20, 38}, {48, 38}, {6, 24}, {34, 24}, {62, 24}, {20, 12}, {48, 12}, {34, 0}};
    QPixmap bild(72, 60);
    bild.fill(grund);
    QPainter p(&bild);
    p.setPen(Qt::black);
    for (int k = 1; k <= 9; ++k) {
        // Pin k is bit k - 1. Fallen pins are filled yellow, the others take the background colour
        // and show only their outline.
        p.setBrush((w & (1 << (k - 1))) ? QColor(Qt::yellow) : grund);
        p.drawEllipse(lage[k][0], lage[k][1], 10, 10);
    }
    return bild;
}

} // namespace

// An invalid player index falls back to player 1 instead of failing. The dialog is not ready to
// show after construction: the opener calls FormCreate, and the data is filled in on show.
TEinzelergebnis::TEinzelergebnis(int slot, int spielerindex, QWidget *parent)
    : QDialog(parent), m_w(WettkDaten(slot)),
      m_s(m_w.Spieler[m_w.Spieler.valid(spielerindex) ? spielerindex : 1]),
      m_logik(m_w, m_s)
{
    setWindowTitle(QStringLiteral("Einzelergebnis"));
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Name:")));
    kopf->addWidget(Name = new QLabel);
    kopf->addStretch();

    auto *leiste = new QToolBar;
    SBtnErgebnis = werkzeug(QStringLiteral("Ergebnis"), QStringLiteral("Gesamtergebnisse für die Bahnen berechnen"), true);
    SBtnVolle = werkzeug(QStringLiteral("Volle"), QStringLiteral("Ergebnis erste Satzhälfte pro Bahn"), true);
    SBtnAbr = werkzeug(QStringLiteral("Abräumen"), QStringLiteral("Ergebnis zweite Satzhälfte pro Bahn"), true);
    SBtnFehler = werkzeug(QStringLiteral("Fehler"), QStringLiteral("Fehler pro Bahn anzeigen"), true);
    SBtnWurfbild = werkzeug(QStringLiteral("Wurfbild"), QStringLiteral("Wurfbild anzeigen"), true);
    SBtnKorrekt = werkzeug(QStringLiteral("korrekter Wurf"), QStringLiteral("Gasse gespielt in Verbindung mit anderen Schaltern"), true);
    SBtnLinkeGasse = werkzeug(QStringLiteral("linke Gasse"), QStringLiteral("linke Gasse gespielt"), true);
    SBtnRechteGasse = werkzeug(QStringLiteral("rechte Gasse"), QStringLiteral("rechte Gasse gespielt"), true);
    SBtnDrucken = werkzeug(QStringLiteral("Drucken"), QString(), false);
    SBtnStatistik = werkzeug(QStringLiteral("Statistik"), QString(), false);
    for (QToolButton *b : {SBtnErgebnis, SBtnVolle, SBtnAbr, SBtnFehler, SBtnWurfbild, SBtnKorrekt, SBtnLinkeGasse,
                           SBtnRechteGasse, SBtnDrucken, SBtnStatistik})
        leiste->addWidget(b);

    PopupDrucken = new QMenu(this);
    PopupDrucken->addAction(QStringLiteral("Schnelldruck..."), this, &TEinzelergebnis::MSchnelldruckClick);
    PopupDrucken->addSeparator();
    PopupDrucken->addAction(QStringLiteral("Formulardruck..."), this, &TEinzelergebnis::MFormulardruckClick);
    PopupDrucken->addAction(QStringLiteral("Formular..."), this, &TEinzelergebnis::MFormularClick);
    SBtnDrucken->setMenu(PopupDrucken);
    SBtnDrucken->setPopupMode(QToolButton::InstantPopup);

    auto *gruppen = new QHBoxLayout;
    for (int i = 1; i <= 4; ++i) {
        GBBahn[i] = new QGroupBox(QStringLiteral("Bahn %1").arg(i));
        auto *l = new QVBoxLayout(GBBahn[i]);
        l->addWidget(ErgebnisBahn[i] = new QLabel(QStringLiteral("0000")));
        l->addWidget(ImageBahn[i] = new QLabel);
        ImageBahn[i]->setScaledContents(true);
        // Same size as the picture drawn by kegelbild, so the pins are not distorted by the
        // scaling.
        ImageBahn[i]->setFixedSize(72, 60);
        gruppen->addWidget(GBBahn[i]);
    }

    // Four columns per lane, the fourth being the state, whose header is empty and which is hidden
    // below: columns 3, 7, 11 and 15.
    Modell = new QStandardItemModel(0, 16, this);
    QStringList kopfzeile;
    for (int i = 1; i <= 4; ++i)
        kopfzeile << QStringLiteral("Holz") << QStringLiteral("Fehler") << QStringLiteral("Ereignis") << QString();
    Modell->setHorizontalHeaderLabels(kopfzeile);
    GridView = new QTableView;
    GridView->setModel(Modell);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridView->verticalHeader()->setFixedWidth(24);
    for (int c = 3; c < 16; c += 4)
        GridView->setColumnHidden(c, true);

    BtnDruckbeleg = new QPushButton(QStringLiteral("Drucken"));
    // The toolbar button and this one share a single menu, so a new entry appears in both.
    BtnDruckbeleg->setMenu(PopupDrucken);
    BtnStatistik = new QPushButton(QStringLiteral("Statistik"));
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnDruckbeleg);
    knoepfe->addWidget(BtnStatistik);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);

    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(kopf);
    haupt->addWidget(leiste);
    haupt->addLayout(gruppen);
    haupt->addWidget(GridView, 1);
    haupt->addLayout(knoepfe);

    connect(SBtnErgebnis, &QToolButton::clicked, this, &TEinzelergebnis::SBtnErgebnisClick);
    connect(SBtnVolle, &QToolButton::clicked, this, &TEinzelergebnis::SBtnVolleClick);
    connect(SBtnAbr, &QToolButton::clicked, this, &TEinzelergebnis::SBtnAbrClick);
    connect(SBtnFehler, &QToolButton::clicked, this, &TEinzelergebnis::SBtnFehlerClick);
    connect(SBtnWurfbild, &QToolButton::clicked, this, &TEinzelergebnis::SBtnWurfbildClick);
    connect(SBtnKorrekt, &QToolButton::clicked, this, &TEinzelergebnis::SBtnKorrektClick);
    connect(SBtnLinkeGasse, &QToolButton::clicked, this, &TEinzelergebnis::SBtnLinkeGasseClick);
    connect(SBtnRechteGasse, &QToolButton::clicked, this, &TEinzelergebnis::SBtnRechteGasseClick);
    connect(SBtnStatistik, &QToolButton::clicked, this, &TEinzelergebnis::BtnStatistikClick);
    connect(BtnStatistik, &QPushButton::clicked, this, &TEinzelergebnis::BtnStatistikClick);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(GridView, &QTableView::clicked, this, &TEinzelergebnis::GridViewCellClick);
    for (QPushButton *b : {BtnDruckbeleg, BtnStatistik, BtnOk})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
}

void TEinzelergebnis::FormCreate()
{
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Ergebnisse"));
}

void TEinzelergebnis::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TEinzelergebnis::keyPressEvent(QKeyEvent *e)
{
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// Puts the dialog back to its starting view. It runs on each show and again after the statistics,
// so a view chosen before is lost.
void TEinzelergebnis::FormActivate()
{
    SBtnVolle->setText(wurfart(m_w.Wurfwahl1));
    SBtnAbr->setText(wurfart(m_w.Wurfwahl2));
    // Going through 0 rows discards the old cells; anzeigen does not touch the columns of unplayed
    // lanes and would leave stale text there.
    Modell->setRowCount(0);
    Modell->setRowCount(m_logik.Zeilen());
    for (QToolButton *b : {SBtnVolle, SBtnAbr, SBtnFehler, SBtnWurfbild, SBtnKorrekt, SBtnLinkeGasse, SBtnRechteGasse})
        b->setChecked(false);
    SBtnErgebnis->setChecked(true);
    Name->setText(m_s.Vorname + QLatin1Char(' ') + m_s.Name);
    // Has to run before Satz(i) is read and before ErgebnisZeigen, which works on the rows created
    // here.
    m_logik.Fuellen();
    for (int i = 1; i <= 4; ++i) {
        ImageBahn[i]->hide();
        const auto &z = m_logik.Satz(i);
        GBBahn[i]->setVisible(z.Gespielt);
        if (z.Gespielt)
            GBBahn[i]->setTitle(z.Titel);
    }
    BtnStatistik->setEnabled(m_w.Art != TWettkArt::Einzelwettbewerb);
    SBtnStatistik->setEnabled(BtnStatistik->isEnabled());
    m_logik.ErgebnisZeigen();
    anzeigen();
}

// Copies the logic's current rows into the model and leaves out unplayed lanes, whose columns are
// empty. Every view change has to end here to become visible.
void TEinzelergebnis::anzeigen()
{
    const QBrush markiert = palette().brush(QPalette::Highlight);
    const QBrush normal = palette().brush(QPalette::Base);
    for (int i = 1; i <= 4; ++i) {
        const auto &z = m_logik.Satz(i);
        if (!z.Gespielt)
            continue;
        ErgebnisBahn[i]->setText(z.Wert);
        for (int r = 0; r < m_logik.Zeilen(); ++r) {
            const auto ri = static_cast<std::size_t>(r);
            const QString werte[4] = {z.Holz[ri], z.Fehler[ri], z.Ereignis[ri], QString::number(z.Zustand[ri])};
            for (int k = 0; k < 4; ++k) {
                auto *it = new QStandardItem(werte[k]);
                if (k < 2)
                    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                it->setBackground(z.Zustand[ri] == 2 ? markiert : normal);
                // Lane i starts at column 4 * (i - 1), so the event of lane 3 goes to column 10.
                // The model owns the item and deletes the one it replaces.
                Modell->setItem(r, 4 * (i - 1) + k, it);
            }
        }
    }
}

void TEinzelergebnis::gruppenAus()
{
    for (int i = 1; i <= 4; ++i)
        ImageBahn[i]->hide();
}

// Makes the checkable buttons behave like a radio group. Clicking the active button would switch
// it off, so the chosen one is checked again explicitly.
void TEinzelergebnis::ansichtWaehlen(QToolButton *knopf, void (TEinzelergebnisLogik::*ansicht)())
{
    for (QToolButton *b : {SBtnErgebnis, SBtnVolle, SBtnAbr, SBtnFehler, SBtnWurfbild, SBtnKorrekt, SBtnLinkeGasse,
                           SBtnRechteGasse})
        b->setChecked(b == knopf);
    gruppenAus();
    (m_logik.*ansicht)();
    anzeigen();
}

void TEinzelergebnis::SBtnErgebnisClick() { ansichtWaehlen(SBtnErgebnis, &TEinzelergebnisLogik::ErgebnisZeigen); }
void TEinzelergebnis::SBtnVolleClick() { ansichtWaehlen(SBtnVolle, &TEinzelergebnisLogik::VolleZeigen); }
void TEinzelergebnis::SBtnAbrClick() { ansichtWaehlen(SBtnAbr, &TEinzelergebnisLogik::AbrZeigen); }
void TEinzelergebnis::SBtnFehlerClick() { ansichtWaehlen(SBtnFehler, &TEinzelergebnisLogik::FehlerZeigen); }

void TEinzelergebnis::SBtnWurfbildClick()
{
    for (QToolButton *b : {SBtnErgebnis, SBtnVolle, SBtnAbr, SBtnFehler, SBtnKorrekt, SBtnLinkeGasse, SBtnRechteGasse})
        b->setChecked(false);
    SBtnWurfbild->setChecked(true);
    // Without a current cell there is no throw to show, so the first row is taken. The button must
    // already be checked here, because GridViewCellClick returns otherwise.
    if (GridView->currentIndex().row() < 0 && Modell->rowCount() > 0)
        GridView->setCurrentIndex(Modell->index(0, 0));
    GridViewCellClick();
}

void TEinzelergebnis::GridViewCellClick()
{
    const int zeile = GridView->currentIndex().row();
    if (!SBtnWurfbild->isChecked() || zeile < 0)
        return;
    for (int i = 1; i <= 4; ++i) {
        if (!m_logik.Satz(i).Gespielt)
            continue;
        const quint16 w = m_logik.WurfbildZeigen(i, zeile);
        ErgebnisBahn[i]->setText(m_logik.Satz(i).Wert);
        // A throw with Eingetippt set gets no pin picture, only its value. A row without a throw
        // delivers 0 and shows nine unfilled pins.
        const bool bild = !(w & Eingetippt);
        ImageBahn[i]->setVisible(bild);
        if (bild)
            ImageBahn[i]->setPixmap(kegelbild(w, GBBahn[i]->palette().color(QPalette::Window)));
    }
}

// Combines with the view chosen before: total, first part or second part. The miss and picture
// views have no such combination and fall back to the total. Allowing both lanes replaces an
// earlier choice of left or right.
void TEinzelergebnis::SBtnKorrektClick()
{
    SBtnKorrekt->setChecked(true);
    if (SBtnFehler->isChecked() || SBtnWurfbild->isChecked()) {
        SBtnFehler->setChecked(false);
        SBtnWurfbild->setChecked(false);
        SBtnErgebnis->setChecked(true);
    }
    SBtnLinkeGasse->setChecked(false);
    SBtnRechteGasse->setChecked(false);
    gruppenAus();
    if (SBtnErgebnis->isChecked())
        m_logik.GassenZeigen(true, true);
    else if (SBtnVolle->isChecked())
        m_logik.VolleGassenZeigen(true, true);
    else
        m_logik.AbrTrefferZeigen();
    anzeigen();
}

void TEinzelergebnis::gasseGedrueckt(bool links)
{
    SBtnLinkeGasse->setChecked(links);
    SBtnRechteGasse->setChecked(!links);
    // A single lane is judged only at full pins, so the second-part view falls back to the total
    // as well. After this either SBtnErgebnis or SBtnVolle is checked, and the branches below need
    // no further case.
    if (SBtnFehler->isChecked() || SBtnAbr->isChecked() || SBtnWurfbild->isChecked()) {
        SBtnFehler->setChecked(false);
        SBtnAbr->setChecked(false);
        SBtnWurfbild->setChecked(false);
        SBtnErgebnis->setChecked(true);
    }
    SBtnKorrekt->setChecked(true);
    gruppenAus();
    // Exactly one side is requested: the left button passes true, false and the right one false,
    // true.
    if (SBtnErgebnis->isChecked())
        m_logik.GassenZeigen(links, !links);
    else if (SBtnVolle->isChecked())
        m_logik.VolleGassenZeigen(links, !links);
    anzeigen();
}

void TEinzelergebnis::SBtnLinkeGasseClick() { gasseGedrueckt(true); }
void TEinzelergebnis::SBtnRechteGasseClick() { gasseGedrueckt(false); }

void TEinzelergebnis::MSchnelldruckClick() { WurflisteDrucken(m_s); }

// Both methods only show a notice and leave competition and player untouched, so the menu entries
// can call the form without first asking whether printing is available.
void TWurflistenformularFehlt::Drucken(TWettkDef &, TSpielerDef &)
{
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Formulardruck ist nicht verfügbar !")));
}

void TWurflistenformularFehlt::Bearbeiten(TWettkDef &)
{
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Der Formulardruck ist nicht verfügbar !")));
}

void TEinzelergebnis::MFormulardruckClick() { Wurflistenformular->Drucken(m_w, m_s); }

void TEinzelergebnis::MFormularClick()
{
    // The form cannot be edited while any of the six competitions is running without Endstart2,
    // not just the one shown here. The click is then ignored without a notice.
    for (int s = 1; s <= 6; ++s)
        if (WettkDaten(s).SpielLaeuft && !WettkDaten(s).Endstart2)
            return;
    Wurflistenformular->Bearbeiten(m_w);
}

void TEinzelergebnis::BtnStatistikClick()
{
    const bool heim = m_s.Heimspieler != 0;
    // Counts for the whole team of the shown player, not for that player alone, and before the
    // print calls so that they come after fresh counters.
    TEinzelergebnisLogik::StatistikBerechnen(m_w, heim);
    if (m_w.SpielLaeuft || m_w.Endstart2) {
        // One or two sets use the plain printout, three or more the one for several sets.
        if (m_w.Saetze < 3)
            WurfstatistikDrucken(heim);
        else
            WurfstatistikMehrsatzDrucken(heim);
    }
    // The count has evaluated the throws again, so the table is rebuilt from the set data.
    FormActivate();
}

void EinzelergebnisOeffnen(int slot, int spielerindex, QWidget *parent)
{
    if (slot < 1 || slot > 6)
        return;
    // The current competition is switched before the dialog is built and put back after it closes.
    // This relies on ModalZeigen returning only then; a new early return between these lines would
    // leave the wrong competition selected.
    const quint8 vorher = AktWettkNr;
    AktWettkNr = static_cast<quint8>(slot);
    TEinzelergebnis fenster(slot, spielerindex, parent);
    fenster.FormCreate();
    ModalZeigen(&fenster);
    AktWettkNr = vorher;
}
