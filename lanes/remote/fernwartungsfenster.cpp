/*
 * Shows an exchange of lane frames as two tables, one per direction, and lets the user start,
 * stop, clear and save it. The exchange itself runs in the logic object the window owns: a timer
 * calls its Takt once a second, and its Geaendert callback makes the window refresh tables, counts
 * and scroll positions. The table models keep no rows of their own but read the logic's lists
 * directly, so each refresh has to reset them. Closing the window also ends the exchange.
 */
#include "lanes/remote/fernwartungsfenster.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

// Read-only view of a list that belongs to someone else. The list must stay alive while the model
// is in use, and the model cannot notice changes to it, so neu() has to follow them.
class TFernZeilenModell : public QAbstractTableModel {
public:
    TFernZeilenModell(const QList<TProtokollZeile> &zeilen, QObject *parent) : QAbstractTableModel(parent), m_z(zeilen) {}
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : static_cast<int>(m_z.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 13; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        // The row test covers a list that has shrunk since the view last asked for the row count.
        if (!i.isValid() || i.row() >= m_z.size())
            return {};
        const TProtokollZeile &z = m_z[i.row()];
        if (role == Qt::BackgroundRole)
            return z.Marke == 1 ? QVariant(QColor(0xFF, 0xFC, 0xF0)) : QVariant();
        if (role != Qt::DisplayRole)
            return {};
        switch (i.column()) {
        case 0: return z.Zeit.toString(QStringLiteral("HH:mm:ss"));
        case 1: return z.Byte;
        case 2: return z.Code;
        case 3: return z.Kennung;
        case 12: return z.Marke;
        // Columns 4 to 11 are the data bytes: column 4 reads Daten[0] and column 11 reads
        // Daten[7].
        default: return z.Daten[static_cast<std::size_t>(i.column() - 4)];
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *titel[] = {"Zeit", "Byte", "Code", "Kennung"};
        // Byte titles count from 1 while the array counts from 0, so column 4 is titled Byte1 and
        // shows Daten[0]. The s < 4 test also keeps the index inside titel.
        return s < 4 ? QString::fromLatin1(titel[s]) : s == 12 ? QStringLiteral("Marke") : QStringLiteral("Byte%1").arg(s - 3);
    }
    void neu()
    {
        // A full reset makes the view read everything again, whatever was added or removed; the
        // price is that the selection is lost.
        beginResetModel();
        endResetModel();
    }

private:
    const QList<TProtokollZeile> &m_z;
};

namespace {
QTableView *grid(QWidget *p, QAbstractTableModel *m)
{
    auto *g = new QTableView(p);
    g->setModel(m);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Columns can be hidden only once the header knows them, so the model is set first. Time, byte
    // and code stay visible.
    for (int c = 3; c < 13; ++c)
        g->setColumnHidden(c, true);
    g->setColumnWidth(2, 220);
    return g;
}
QPushButton *knopf(QWidget *p, const QString &text, const QString &hinweis)
{
    auto *b = new QPushButton(text, p);
    b->setToolTip(hinweis);
    return b;
}
} // namespace

TFernwartung::TFernwartung(std::unique_ptr<IFernTransport> transport, QWidget *parent)
    : QWidget(parent, Qt::Window), m_logik(std::move(transport))
{
    setObjectName(QStringLiteral("Fernwartung"));
    setWindowTitle(QStringLiteral("Fernwartung"));
    m_senden = new TFernZeilenModell(m_logik.Senden, this);
    m_empfangen = new TFernZeilenModell(m_logik.Empfangen, this);
    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Senden:"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Empfangen:"), this), 0, 1);
    GridSenden = grid(this, m_senden);
    GridEmpfangen = grid(this, m_empfangen);
    g->addWidget(GridSenden, 1, 0);
    g->addWidget(GridEmpfangen, 1, 1);
    LSendenAnzahl = new QLabel(this);
    LEmpfangenAnzahl = new QLabel(this);
    g->addWidget(LSendenAnzahl, 2, 0);
    g->addWidget(LEmpfangenAnzahl, 2, 1);
    auto *leiste = new QHBoxLayout;
    leiste->addWidget(new QLabel(QStringLiteral("diese Einheit ist:"), this));
    CBPC = new QCheckBox(QStringLiteral("PC"), this);
    CBBahn = new QCheckBox(QStringLiteral("Bahn"), this);
    leiste->addWidget(CBPC);
    leiste->addWidget(CBBahn);
    BtnStart = knopf(this, QStringLiteral("Start"), QStringLiteral("Übertragung starten"));
    BtnStop = knopf(this, QStringLiteral("Stopp"), QStringLiteral("Übertragung stoppen"));
    BtnLoeschen = knopf(this, QStringLiteral("Löschen"), QStringLiteral("Daten löschen"));
    BtnSpeichern = knopf(this, QStringLiteral("Speichern"), QStringLiteral("Protokoll speichern"));
    BtnExport = knopf(this, QStringLiteral("Excel"), QStringLiteral("Wettkampf nach Excel exportieren"));
    BtnProtokoll = knopf(this, QStringLiteral("Protokoll"), QStringLiteral("Protokollfenster anzeigen"));
    BtnSchliessen = knopf(this, QStringLiteral("Schließen"), QStringLiteral("Schließen"));
    for (QPushButton *b : {BtnStart, BtnStop, BtnLoeschen, BtnSpeichern, BtnExport, BtnProtokoll, BtnSchliessen})
        leiste->addWidget(b);
    g->addLayout(leiste, 3, 0, 1, 2);
    // At most one of the two boxes stays checked.
    connect(CBPC, &QCheckBox::clicked, this, [this](bool an) { if (an) CBBahn->setChecked(false); });
    // Using clicked instead of toggled matters: setChecked emits only toggled, so the two handlers
    // cannot set each other off. Both boxes can still end up unchecked, which BtnStartClick
    // handles.
    connect(CBBahn, &QCheckBox::clicked, this, [this](bool an) { if (an) CBPC->setChecked(false); });
    connect(BtnStart, &QPushButton::clicked, this, &TFernwartung::BtnStartClick);
    connect(BtnStop, &QPushButton::clicked, this, &TFernwartung::BtnStopClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TFernwartung::BtnLoeschenClick);
    connect(BtnSpeichern, &QPushButton::clicked, this, &TFernwartung::BtnSpeichernClick);
    connect(BtnExport, &QPushButton::clicked, this, &TFernwartung::BtnExportClick);
    connect(BtnProtokoll, &QPushButton::clicked, this, &TFernwartung::BtnProtokollClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &QWidget::close);
    Timer.setInterval(1000);
    connect(&Timer, &QTimer::timeout, this, &TFernwartung::TimerGo);
    // Returns an empty string when the user cancels; both callers take that as nothing to do.
    SpeichernDialog = [](const QString &titel, const QString &filter, const QString &ordner, const QString &name) {
        return QFileDialog::getSaveFileName(nullptr, titel, QDir(ordner).filePath(name), filter);
    };
    m_logik.Geaendert = [this] { aktualisieren(); };
    if (International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
    // Comes last because it writes to the grids and labels created above.
    aktualisieren();
}

TFernwartung::~TFernwartung()
{
    // The members are destroyed after this body, so a change reported during teardown must no
    // longer reach aktualisieren and its widgets.
    m_logik.Geaendert = nullptr;
}

void TFernwartung::aktualisieren()
{
    m_senden->neu();
    m_empfangen->neu();
    LSendenAnzahl->setText(QStringLiteral("Anzahl Messages: %1").arg(m_logik.Senden.size()));
    LEmpfangenAnzahl->setText(QStringLiteral("Anzahl Messages: %1").arg(m_logik.Empfangen.size()));
    // Geliefert is a count and rows start at 0: with 5 delivered rows the view scrolls to row 4,
    // the last one delivered, and not to the end of the list as on the receiving side.
    if (m_logik.Geliefert > 0)
        GridSenden->scrollTo(m_senden->index(m_logik.Geliefert - 1, 0));
    if (!m_logik.Empfangen.isEmpty())
        GridEmpfangen->scrollTo(m_empfangen->index(static_cast<int>(m_logik.Empfangen.size()) - 1, 0));
}

void TFernwartung::BtnStartClick()
{
    // Without a checked box there is no side to start as. Past this test CBPC alone decides, since
    // an unchecked CBPC means that CBBahn is checked.
    if (!CBPC->isChecked() && !CBBahn->isChecked())
        return;
    // The timer starts only on success; otherwise Takt would run for an exchange that was never
    // set up.
    if (m_logik.Starten(CBPC->isChecked(), FernwartungAdresse, FernwartungSchluessel))
        Timer.start();
}

void TFernwartung::BtnStopClick()
{
    m_logik.Stoppen();
    Timer.stop();
}

void TFernwartung::BtnLoeschenClick() { m_logik.Loeschen(); }

void TFernwartung::BtnSpeichernClick()
{
    // Only the received rows are written, here and in the Excel export; the sent ones are not part
    // of either file.
    const QString datei = SpeichernDialog(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Protokoll speichern")),
                                          QStringLiteral("Protokoll (*.dat)"), DatenDir, QStringLiteral("Protokoll.dat"));
    QString fehler;
    if (!datei.isEmpty() && !ProtokollSpeichern(m_logik.Empfangen, datei, fehler))
        HinweisZeigen(fehler);
}

void TFernwartung::BtnExportClick()
{
    QString datei = SpeichernDialog(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Protokoll exportieren")),
                                    QStringLiteral("Exceltabelle (*.xlsx)"), DatenDir, QString());
    if (datei.isEmpty())
        return;
    // The dialog may return a name typed without an ending. The test ignores case, so "Spiel.XLSX"
    // stays as it is.
    if (!datei.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        datei += QStringLiteral(".xlsx");
    QString fehler;
    if (!ProtokollXlsx(m_logik.Empfangen, datei, fehler, false))
        HinweisZeigen(fehler);
}

void TFernwartung::BtnProtokollClick()
{
    if (ProtokollfensterUmschalten)
        ProtokollfensterUmschalten();
}

void TFernwartung::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    m_logik.Verbindung = true;
    aktualisieren();
}

void TFernwartung::closeEvent(QCloseEvent *e)
{
    // Closing a widget by default only hides it, and the timer would go on ticking unseen. The
    // Schließen button takes this path too, through close().
    BtnStopClick();
    QWidget::closeEvent(e);
}
