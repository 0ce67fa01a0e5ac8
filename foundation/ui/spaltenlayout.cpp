/*
 * Converts between packed column values and the header state of a table view, in both directions.
 * For the main data list, DatenlistePlan unpacks the layout into an ordered plan,
 * TDatenliste::Aufbauen applies it to the header, and SpaltenSpeichern later finds the columns
 * again by the captions set there, so building must come before saving. Child windows use the free
 * functions, which match columns by number instead. Both saving paths update the layout in memory
 * and write each value through SpaltenwertSchreiben.
 */
#include "foundation/ui/spaltenlayout.h"

#include "foundation/germanformat.h"
#include "foundation/colors.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"

#include <QHeaderView>
#include <QTableView>
#include <cstdlib>

// While this is null, DatenlisteAufbauen returns an empty key field and DatenlisteSpaltenSpeichern
// does nothing.
TGridDef *AktSpaltenLayout = nullptr;

QList<TListenspalte> DatenlistePlan(TGridDef &g, const QStringList &titel, const QStringList &felder,
                                    const std::function<int(const QString &)> &textbreite)
{
    // The layout is filled from index 1 and handled up to 31; captions beyond that are ignored.
    const int n = qMin(31, static_cast<int>(titel.size()));
    g.Spaltenzahl = n;
    for (int i = 1; i <= n; ++i) {
        g.Titel[i] = TextUebersetzen(QStringLiteral("Tabelle"), titel[i - 1]);
        g.Feld[i] = i - 1 < felder.size() ? felder[i - 1] : QString();
        const int w = g.Wert[i];
        // -12003 unpacks to width 120, position 3, right-aligned. The position takes the last two
        // digits, so it cannot exceed 99.
        g.Breite[i] = std::abs(w) / 100;
        g.Position[i] = std::abs(w) % 100;
        g.Rechts[i] = w < 0 ? 1 : 0;
    }
    QList<TListenspalte> plan;
    // Collects by position, not by layout column. Columns sharing a position follow each other in
    // layout order; one at position 0 or above n is left out.
    for (int p = 1; p <= n; ++p)
        for (int i = 1; i <= n; ++i)
            if (g.Wert[i] != 0 && g.Position[i] == p)
                plan.append({i, g.Titel[i], g.Feld[i], qMax(g.Breite[i], textbreite(g.Titel[i]) + 20), g.Rechts[i] != 0});
    return plan;
}

void TAusrichtung::initStyleOption(QStyleOptionViewItem *o, const QModelIndex &i) const
{
    // The base class fills the option first; called afterwards, it would overwrite the alignment.
    QStyledItemDelegate::initStyleOption(o, i);
    o->displayAlignment = (Rechts.contains(i.column()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

QString TAusrichtung::displayText(const QVariant &wert, const QLocale &locale) const
{
    switch (wert.typeId()) {
    case QMetaType::QDate: return germanformat::formatDate(wert.toDate());
    case QMetaType::QDateTime: return germanformat::formatDateTime(wert.toDateTime());
    default: return QStyledItemDelegate::displayText(wert, locale);
    }
}

TDatenliste::TDatenliste(QTableView *view, std::function<int(const QString &)> feldSpalte)
    : m_view(view), m_feldSpalte(std::move(feldSpalte)), m_ausrichtung(new TAusrichtung(view))
{
    // The view does not take ownership of a delegate; this one is deleted with the view because
    // the view is its parent.
    m_view->setItemDelegate(m_ausrichtung);
}

QString TDatenliste::Aufbauen(TGridDef &layout, const QStringList &titel, const QStringList &felder)
{
    // The captions are drawn in the header's font, so their widths are measured with it.
    const QFontMetrics fm = m_view->horizontalHeader()->fontMetrics();
    m_plan = DatenlistePlan(layout, titel, felder, [&](const QString &t) { return fm.horizontalAdvance(t); });
    QHeaderView *h = m_view->horizontalHeader();
    QAbstractItemModel *m = m_view->model();
    const int spalten = m ? m->columnCount() : 0;
    // Everything is hidden first, so columns the plan does not name stay hidden, also those of a
    // list shown before.
    for (int c = 0; c < spalten; ++c)
        h->setSectionHidden(c, true);
    m_ausrichtung->Rechts.clear();
    h->setMinimumSectionSize(qMin(h->minimumSectionSize(), 20));   // the mark column is 20 wide
    int sichtbar = 0;
    auto setzen = [&](int c, int breite, const QString &text, bool rechts) {
        if (c < 0 || c >= spalten)
            return;
        // Columns are placed from left to right, so a move does not disturb those already placed.
        // A field the model lacks returns earlier and uses up no position.
        h->moveSection(h->visualIndex(c), sichtbar++);
        h->setSectionHidden(c, false);
        h->resizeSection(c, breite);
        // SpaltenSpeichern recognizes the column by this caption.
        m->setHeaderData(c, Qt::Horizontal, text, Qt::DisplayRole);
        m->setHeaderData(c, Qt::Horizontal, QVariant::fromValue((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter),
                         Qt::TextAlignmentRole);
        if (rechts)
            m_ausrichtung->Rechts << c;
    };
    // Placed first, the mark column takes visual position 0, so the first data column stands at 1,
    // where the layout's positions begin.
    setzen(m_feldSpalte(QStringLiteral("ColCheck")), 20, QString(), false);   // the mark column
    for (const TListenspalte &s : m_plan)
        setzen(m_feldSpalte(s.Feld), s.Breite, s.Titel, s.Rechts);
    m_view->show();
    return felder.isEmpty() ? QString() : felder.first();
}

void TDatenliste::SpaltenSpeichern(TGridDef &g, const QString &prefix)
{
    QHeaderView *h = m_view->horizontalHeader();
    QAbstractItemModel *m = m_view->model();
    const int spalten = m ? m->columnCount() : 0;
    const int mark = m_feldSpalte(QStringLiteral("ColCheck"));
    for (int n = 1; n <= qMin(31, g.Spaltenzahl); ++n) {
        // A column that was not shown keeps its 0 and is not written.
        if (g.Wert[n] == 0)
            continue;
        int c = -1;
        // The first column with the same caption wins; the mark column is passed over.
        for (int k = 0; k < spalten; ++k)
            if (k != mark && m->headerData(k, Qt::Horizontal, Qt::DisplayRole).toString() == g.Titel[n]) {
                c = k;
                break;
            }
        if (c < 0)
            continue;   // no such column: nothing written
        if (!h->isSectionHidden(c)) {
            // Visual position 3 and width 120 give 12003. The old sign is carried over because it
            // holds the alignment, which the header is not asked for.
            const int v = h->visualIndex(c) + h->sectionSize(c) * 100;
            g.Wert[n] = g.Wert[n] < 0 ? -v : v;
        } else {
            g.Wert[n] = 0;
        }
        SpaltenwertSchreiben(prefix, n - 1, g.Wert[n]);
    }
}

QString DatenlisteAufbauen(TDatenliste &liste, const QStringList &titel, const QStringList &felder)
{
    if (!AktSpaltenLayout)
        return {};
    return liste.Aufbauen(*AktSpaltenLayout, titel, felder);
}

void DatenlisteSpaltenSpeichern(TDatenliste &liste, const QString &prefix)
{
    if (AktSpaltenLayout)
        liste.SpaltenSpeichern(*AktSpaltenLayout, prefix);
}

void SpaltenLaden(QTableView *view, const TGridDef &g)
{
    if (!view || !view->model())
        return;
    QHeaderView *h = view->horizontalHeader();
    const int spalten = qMin(31, view->model()->columnCount());
    for (int c = 0; c < spalten; ++c) {
        const int w = g.Wert[c + 1];
        // Division and remainder both keep the sign: -12003 gives width -120 and index -3, and the
        // column is skipped. A value of 3 gives width 0, so the column moves to position 3 and is
        // hidden.
        const int breite = w / 100, index = w % 100;   // signed, like the stored value
        if (index < 0)
            continue;
        // A position outside the view only skips the move; width and visibility still apply.
        if (index < spalten)
            h->moveSection(h->visualIndex(c), index);
        if (breite > 0) {
            h->setSectionHidden(c, false);
            h->resizeSection(c, breite);
        } else {
            h->setSectionHidden(c, true);
        }
    }
}

void SpaltenSpeichern(QTableView *view, TGridDef &g, const QString &prefix)
{
    if (!view || !view->model())
        return;
    QHeaderView *h = view->horizontalHeader();
    const int spalten = qMin(31, view->model()->columnCount());
    for (int c = 0; c < spalten; ++c) {
        const int tag = h->visualIndex(c);
        // A hidden column keeps its position as a value below 100, which SpaltenLaden reads back
        // as width 0.
        const int wert = h->isSectionHidden(c) ? tag : h->sectionSize(c) * 100 + tag;
        g.Wert[c + 1] = wert;
        SpaltenwertSchreiben(prefix, c, wert);
    }
}

bool SpaltenwertSchreiben(const QString &prefix, int spalte0, qint32 wert)
{
    // Without a settings file the value is not stored; the callers here have already changed the
    // layout in memory.
    if (Einstellungsdatei.isEmpty())
        return false;
    IniFile ini(Einstellungsdatei);
    ini.writeInt(QStringLiteral("Anpassen"), prefix + QString::number(spalte0), wert);
    return ini.save();
}

void SpaltenZoomen(QTableView *view, int prozent)
{
    if (!view || !view->model() || prozent <= 100)
        return;
    // Works on the present widths, so calls add up: at 150 percent 80 becomes 120, then 180.
    // Fractions are cut off.
    for (int c = 0; c < view->model()->columnCount(); ++c)
        view->setColumnWidth(c, view->columnWidth(c) * prozent / 100);
}

void RasterStilSetzen(QTableView *view)
{
    if (!view)
        return;
    const QString kopf = colors::toQColor(9534319).name(), gewaehlt = colors::toQColor(7759708).name();
    view->horizontalHeader()->setHighlightSections(true);
    view->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: white; }"
                       " QHeaderView::section:checked { background-color: %2; color: white; font-weight: bold; }")
            .arg(kopf, gewaehlt));
    view->setAlternatingRowColors(true);
    QPalette p = view->palette();
    p.setColor(QPalette::AlternateBase, QColor(0xFF, 0xFF, 0xE1));   // the info colour
    view->setPalette(p);
    // the grids of the child windows take the dialog-tab font (Anpassen/DialogTabFont...)
    if (!DialogTabFont.Name.isEmpty() && DialogTabFont.Groesse > 0) {
        // Starts from the view's own font, so only family and size change.
        QFont f = view->font();
        f.setFamily(DialogTabFont.Name);
        f.setPointSize(DialogTabFont.Groesse);
        view->setFont(f);
    }
}
