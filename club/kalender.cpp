/*
 * Draws one month as a grid of six weeks and turns clicks into dates. The month on display is kept
 * apart from the picked date: the arrow buttons change the month and rebuild the sheet, while a
 * click goes through TagWaehlen and then to the owner's callback. Blatt holds the numbers and
 * kinds behind the cells, so MonatAufbauen has to run before a cell can be resolved.
 */
#include "club/kalender.h"

#include "foundation/helpers.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A month of 31 days that starts on a Sunday needs 6 + 31 = 37 cells, more than the 35 of five
// weeks.
constexpr int Wochenzeilen = 6;
// 13613487 is 0xCFB9AF; red sits in the lowest byte, hence 0xaf comes first here.
const QColor Gewaehlt(0xaf, 0xb9, 0xcf);   // 13613487 as a stored colour (BGR)
} // namespace

TKalender::TKalender(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("GBKalender"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xff, 0xfb, 0xf0));
    setPalette(p);
    setFixedSize(521, 210);

    LMonat = new QLabel(this);
    LMonat->setObjectName(QStringLiteral("LMonat"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setBold(true);
    LMonat->setFont(f);
    LMonat->setStyleSheet(QStringLiteral("color: #404040"));
    IZurueck = new QToolButton(this);
    IZurueck->setObjectName(QStringLiteral("IZurueck"));
    IZurueck->setArrowType(Qt::LeftArrow);
    IZurueck->setAutoRaise(true);
    IVor = new QToolButton(this);
    IVor->setObjectName(QStringLiteral("IVor"));
    IVor->setArrowType(Qt::RightArrow);
    IVor->setAutoRaise(true);

    // Row 0 is an empty strip under the headings; the weeks take rows 1 to 6.
    Gitter = new QTableWidget(1 + Wochenzeilen, 7, this);
    Gitter->setObjectName(QStringLiteral("GridKalender"));
    const char *const tage[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    QStringList koepfe;
    for (const char *t : tage)
        koepfe << TextUebersetzen(QStringLiteral("Tabelle"), QString::fromUtf8(t));
    Gitter->setHorizontalHeaderLabels(koepfe);
    Gitter->verticalHeader()->hide();
    Gitter->setShowGrid(false);
    Gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Gitter->setSelectionMode(QAbstractItemView::NoSelection);
    Gitter->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Gitter->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Gitter->setFocusPolicy(Qt::NoFocus);
    for (int s = 0; s < 7; ++s)
        Gitter->setColumnWidth(s, 74);
    for (int z = 0; z <= Wochenzeilen; ++z)
        Gitter->setRowHeight(z, 20);
    QFont zelle(QStringLiteral("Arial"));
    zelle.setPixelSize(12);
    Gitter->setFont(zelle);

    auto *kopf = new QHBoxLayout;
    kopf->addWidget(LMonat);
    kopf->addStretch();
    kopf->addWidget(IZurueck);
    kopf->addWidget(IVor);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addLayout(kopf);
    l->addWidget(Gitter);

    connect(IZurueck, &QToolButton::clicked, this, &TKalender::MonatZurueck);
    connect(IVor, &QToolButton::clicked, this, &TKalender::MonatVor);
    connect(Gitter, &QTableWidget::cellClicked, this, [this](int z, int s) {
        if (TagWaehlen(z, s) && TagGeklickt)
            TagGeklickt(GewaehltesDatum);
    });
    connect(Gitter, &QTableWidget::cellDoubleClicked, this, [this](int z, int s) {
        if (TagWaehlen(z, s) && TagDoppelklick)
            TagDoppelklick(GewaehltesDatum);
    });
    if (UiUmgebung().International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
    // The cells are still empty at this point; FormActivate fills them for the month of this date.
    GewaehltesDatum = QDate::currentDate();
}

void TKalender::FormActivate()
{
    if (!GewaehltesDatum.isValid())
        return;
    AngezeigterMonat = GewaehltesDatum.month();
    AngezeigtesJahr = GewaehltesDatum.year();
    MonatAufbauen();
}

void TKalender::beschriften()
{
    LMonat->setText(MonatName(AngezeigterMonat) + QLatin1Char(' ') + QString::number(AngezeigtesJahr));
}

void TKalender::MonatAufbauen()
{
    // The leading :: picks the free function that computes the sheet; without it the name would
    // mean this member.
    Blatt = ::MonatAufbauen(AngezeigterMonat, AngezeigtesJahr);
    QFont normal(QStringLiteral("Arial"));
    normal.setPixelSize(12);
    QFont fett = normal;
    fett.setBold(true);
    const QColor fremd = palette().color(QPalette::Disabled, QPalette::Text);
    const bool monatGewaehlt = GewaehltesDatum.isValid() && GewaehltesDatum.month() == AngezeigterMonat
                               && GewaehltesDatum.year() == AngezeigtesJahr;
    // setItem takes ownership and deletes the item that was in the cell, so the sheet can be
    // rebuilt any number of times.
    for (int s = 0; s < 7; ++s)
        Gitter->setItem(0, s, new QTableWidgetItem);
    for (int i = 0; i < TMonatsblatt::Zellen; ++i) {
        auto *item = new QTableWidgetItem(QString::number(Blatt.Tag[static_cast<size_t>(i)]));
        item->setTextAlignment(Qt::AlignCenter);
        item->setFont(normal);
        item->setBackground(Qt::white);
        const int art = Blatt.Art[static_cast<size_t>(i)];
        // A number such as 30 can stand in a sheet twice, once from a neighbouring month. The pick
        // is therefore looked for among cells of kind 2 alone, and the others get the disabled
        // text colour.
        if (art != 2) {
            item->setForeground(fremd);
        } else if (monatGewaehlt && Blatt.Tag[static_cast<size_t>(i)] == GewaehltesDatum.day()) {
            item->setFont(fett);
            item->setBackground(Gewaehlt);
            item->setForeground(Qt::black);
        } else {
            item->setForeground(Qt::black);
        }
        // Cell 16 goes to row 1 + 16 / 7 = 3 and column 16 % 7 = 2. TagWaehlen reverses this: (3 -
        // 1) * 7 + 2 = 16.
        Gitter->setItem(1 + i / 7, i % 7, item);
    }
    beschriften();
}

void TKalender::MonatZurueck()
{
    // Going back from January 2024 gives month 0, which becomes December 2023.
    if (--AngezeigterMonat < 1) {
        AngezeigterMonat = 12;
        --AngezeigtesJahr;
    }
    MonatAufbauen();
}

void TKalender::MonatVor()
{
    if (++AngezeigterMonat > 12) {
        AngezeigterMonat = 1;
        ++AngezeigtesJahr;
    }
    MonatAufbauen();
}

// A cell outside the week rows, or one that yields no valid date, returns false before anything is
// changed, so the callbacks are not called.
bool TKalender::TagWaehlen(int zeile, int spalte)
{
    if (zeile < 1 || zeile > Wochenzeilen || spalte < 0 || spalte > 6)
        return false;
    const QDate tag = KalenderTag(Blatt, AngezeigterMonat, AngezeigtesJahr, (zeile - 1) * 7 + spalte);
    if (!tag.isValid())
        return false;
    // the month shown follows the pick; the grid stays as it is
    AngezeigterMonat = tag.month();
    AngezeigtesJahr = tag.year();
    GewaehltesDatum = tag;
    return true;
}
