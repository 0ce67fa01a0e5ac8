/*
 * Shows the kernel's log in a table and turns the buttons into calls on that log or on the kernel.
 * The window keeps no rows of its own: the grid reads the log as its model, and the log's
 * geaendert signal updates the counter and the scroll position. Saving, loading and exporting
 * share one path: ask for a file name, stop if it is empty, call the log and show its error text
 * on failure. Sending repeats the current row to the target recorded in it.
 */
#include "relay/protokollfenster.h"

#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "relay/kleinefenster.h"
#include "relay/varlinkkern.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QResizeEvent>
#include <algorithm>

TProtokoll::TProtokoll(TVarlinkKern &kern, TFilter &filter, QWidget *parent)
    : QWidget(parent, Qt::Window), BtnSchliessen(QStringLiteral("&Schließen")), m_kern(kern), m_filter(filter)
{
    setWindowTitle(QStringLiteral("Sendeprotokoll"));
    resize(620, 420);
    struct Knopf {
        QToolButton *k;
        const char *text;
        const char *hinweis;
    };
    // The order here is the order on the strip from left to right. The texts are UTF-8 bytes
    // because of the umlauts, hence fromUtf8 below.
    const Knopf knoepfe[] = {
        {&BtnProtokollGo, "Aufzeichnen", "Protokoll aufzeichnen"},
        {&BtnProtokollStop, "Stopp", "Aufzeichnung stoppen"},
        {&BtnLoeschen, "Löschen", "Protokoll löschen"},
        {&BtnSpeichern, "Speichern", "Protokoll speichern"},
        {&BtnLaden, "Laden", "gespeichertes Protokoll laden"},
        {&BtnExcelExport, "Excel", "Aufzeichnung nach Excel exportieren"},
        {&BtnText, "Marker", "Textmarker einfügen"},
        {&BtnSenden, "Senden", "Zeile senden"},
        {&BtnFilter, "Filter", "Aufzeichnungsfilter"},
    };
    // each button as wide as its caption needs, at least 64 pixels
    int x = 8;
    for (const Knopf &k : knoepfe) {
        k.k->setParent(this);
        k.k->setText(QString::fromUtf8(k.text));
        k.k->setToolTip(QString::fromUtf8(k.hinweis));
        // A caption needing 50 pixels still gets 64, so a first button at 8 puts the next at 8 +
        // 64 + 4 = 76; one needing 90 puts it at 102.
        const int breite = std::max(64, k.k->sizeHint().width());
        k.k->setGeometry(x, 8, breite, 28);
        x += breite + 4;
    }
    // never narrower than the strip of buttons
    setMinimumWidth(x + 4);
    // x already includes the gap of 4 after the last button, so 4 more give the same margin of 8
    // as on the left.
    resize(std::max(width(), x + 4), height());
    GridView.setParent(this);
    // The view does not take ownership of the model; the log stays with the kernel.
    GridView.setModel(&m_kern.protokoll());
    GridView.setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView.setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView.setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridView.setSortingEnabled(false);
    GridView.horizontalHeader()->setStretchLastSection(false);
    // Works only after setModel, since the header has no sections to size before that.
    GridView.setColumnWidth(2, 320);
    GridView.verticalHeader()->hide();
    LAnzahl.setParent(this);
    BtnSchliessen.setParent(this);

    connect(&BtnProtokollGo, &QToolButton::clicked, this, &TProtokoll::BtnProtokollGoClick);
    connect(&BtnProtokollStop, &QToolButton::clicked, this, &TProtokoll::BtnProtokollStopClick);
    connect(&BtnLoeschen, &QToolButton::clicked, this, &TProtokoll::BtnLoeschenClick);
    connect(&BtnSpeichern, &QToolButton::clicked, this, &TProtokoll::BtnSpeichernClick);
    connect(&BtnLaden, &QToolButton::clicked, this, &TProtokoll::BtnLadenClick);
    connect(&BtnExcelExport, &QToolButton::clicked, this, &TProtokoll::BtnExcelExportClick);
    connect(&BtnText, &QToolButton::clicked, this, &TProtokoll::BtnTextClick);
    connect(&BtnSenden, &QToolButton::clicked, this, &TProtokoll::BtnSendenClick);
    connect(&BtnFilter, &QToolButton::clicked, this, &TProtokoll::BtnFilterClick);
    connect(&BtnSchliessen, &QPushButton::clicked, this, &TProtokoll::BtnSchliessenClick);
    connect(&m_kern.protokoll(), &TSendeprotokoll::geaendert, this, &TProtokoll::GridViewDataControllerRecordChanged);
    // Sets the counter once by hand, as no signal has arrived yet.
    GridViewDataControllerRecordChanged();
}

void TProtokoll::showEvent(QShowEvent *e)
{
    FormActivate();
    QWidget::showEvent(e);
}

void TProtokoll::resizeEvent(QResizeEvent *e)
{
    // There is no layout, so every size change places the lower widgets and the grid here. At a
    // height of 420 the grid runs from 44 to 338 (420 - 90 - 44 + 8 = 294 high), the label starts
    // at 360 and the button at 380. The grid never gets lower than 40 pixels.
    QWidget::resizeEvent(e);
    const int b = width();
    const int h = height();
    BtnSchliessen.setGeometry(b - 130, h - 40, 110, 28);
    LAnzahl.setGeometry(8, h - 60, 300, 20);
    GridView.setGeometry(8, 44, b - 16, qMax(40, h - 90 - 44 + 8));
}

void TProtokoll::FormActivate()
{
    setWindowTitle(QStringLiteral("Sendeprotokoll"));
    GridViewDataControllerRecordChanged();
}

// Follows the newest row after each change. The log emits its signal after the model notification
// has ended, so the new row can already be scrolled to.
void TProtokoll::GridViewDataControllerRecordChanged()
{
    LAnzahl.setText(QStringLiteral("Anzahl Messages: %1").arg(m_kern.protokoll().anzahl()));
    if (m_kern.protokoll().anzahl() > 0)
        GridView.scrollToBottom();
}

void TProtokoll::BtnSchliessenClick()
{
    // Only hides the window; the log and its recording state stay untouched.
    hide();
}

void TProtokoll::BtnProtokollGoClick()
{
    // Changes just the stop flag. Existing rows remain, so stopping and starting again continues
    // the same log.
    m_kern.protokoll().aufzeichnen(true);
}

void TProtokoll::BtnProtokollStopClick()
{
    m_kern.protokoll().aufzeichnen(false);
}

void TProtokoll::BtnLoeschenClick()
{
    m_kern.protokoll().loeschen();
}

void TProtokoll::BtnSpeichernClick()
{
    const QString filter = QStringLiteral("Protokoll (*.dat)");
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Protokoll speichern"),
                                                      m_kern.einstellungen().Ordner + QStringLiteral("/Protokoll.dat"),
                                                      filter);
    if (pfad.isEmpty())
        return;
    QString fehler;
    if (!m_kern.protokoll().speichern(pfad, &fehler))
        HinweisZeigen(fehler);
}

void TProtokoll::BtnLadenClick()
{
    const QString pfad = QFileDialog::getOpenFileName(this, QStringLiteral("Protokoll laden"),
                                                      m_kern.einstellungen().Ordner + QStringLiteral("/Protokoll.dat"),
                                                      QStringLiteral("Protokoll (*.dat)"));
    if (pfad.isEmpty())
        return;
    QString fehler;
    // The log swaps its rows only after the whole file has been read without error, so a failed
    // load leaves the grid as it was.
    if (!m_kern.protokoll().laden(pfad, &fehler))
        HinweisZeigen(fehler);
}

void TProtokoll::BtnExcelExportClick()
{
    const QString pfad = QFileDialog::getSaveFileName(this, QStringLiteral("Protokoll exportieren"),
                                                      m_kern.einstellungen().Ordner,
                                                      QStringLiteral("Exceltabelle (*.xlsx)"));
    if (pfad.isEmpty())
        return;
    QString fehler;
    // The name may lack its ending; the log adds ".xlsx" itself.
    if (!m_kern.protokoll().exportieren(pfad, &fehler))
        HinweisZeigen(fehler);
}

void TProtokoll::BtnTextClick()
{
    QString text;
    // A cancelled or empty input adds no marker. While recording is stopped the log ignores the
    // marker as well.
    if (KennwortEingeben(QStringLiteral("Eingabe"), false, text) == mrOk && !text.isEmpty())
        m_kern.protokoll().MarkierungEintragen(text);
}

void TProtokoll::BtnSendenClick()
{
    // Nothing is resent while the kernel reports a value other than 0 here.
    if (m_kern.besetzt() != 0)
        return;
    // Several rows can be selected, but only the current one is sent.
    const QModelIndex i = GridView.currentIndex();
    if (!i.isValid() || i.row() >= m_kern.protokoll().anzahl())
        return;
    const TProtokollzeile &z = m_kern.protokoll().zeilen().at(i.row());
    // Marker rows carry target -1 and are left out.
    if (z.Text.isEmpty() || z.Ziel < 0)
        return;
    // Makes a separate byte array, so the call below gets no reference into the log's rows.
    const QByteArray text = cp1252::encode(z.Text);
    // Targets 1 to 16 are monitors and 21 to 24 displays: 22 becomes display 2 with monitor 0.
    // Other numbers, such as 0 for a written line, are not sent.
    if (z.Ziel >= 1 && z.Ziel <= 16)
        m_kern.ProtokollzeileSenden(z.Ziel, 0, text);
    else if (z.Ziel >= 21 && z.Ziel <= 24)
        m_kern.ProtokollzeileSenden(0, z.Ziel - 20, text);
}

void TProtokoll::BtnFilterClick()
{
    m_filter.exec();
}
