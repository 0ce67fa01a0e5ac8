/*
 * Routes each log line of the lane bus to two places: a recording file that is appended to at
 * once, and an in-memory row list that the log window shows. TProtokollAufzeichnung owns both. The
 * file exists only between DateiOeffnen or DateiWiederOeffnen and DateiSchliessen, and lines
 * arriving outside that span are dropped without an error. Each new row fires ZeileNeu, which
 * TProtokoll sets to refresh its table model, and the model reads the row list directly without a
 * copy. ProtokollAnmelden connects the single log to the bus and ProtokollAbmelden disconnects it.
 * The window can also save, load, export and mail the rows.
 */
#include "lanes/log/protokoll.h"
#include "foundation/dateischreiben.h"

#include "foundation/clock.h"
#include "foundation/cp1252.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"

#include <QAbstractTableModel>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace {

const QString DateiFilter = QStringLiteral("Protokoll (*.dat)");
const QString ExcelFilter = QStringLiteral("Exceltabelle (*.xlsx)");
} // namespace

// Shows a notice and returns false, so the caller cannot take the mail as sent.
bool TProtokollMailerFehlt::Senden(const TProtokollMail &, bool)
{
    NichtVerfuegbar(QStringLiteral("Das Senden von E-Mails"));
    return false;
}

// --- recording

TProtokollAufzeichnung::~TProtokollAufzeichnung() = default;

// The old recording is closed first, so after a failure no file is open, not even the previous
// one. The new file reaches m_datei only when both opens have succeeded, which keeps DateiOffen
// truthful.
bool TProtokollAufzeichnung::DateiOeffnen(const QString &ordner, QString &fehler)
{
    DateiSchliessen();
    const QString pfad = QDir(ordner).filePath(ProtokollDateiname(Uhr::jetzt()));
    auto f = std::make_unique<QFile>(pfad);
    // The first open only creates the file or empties an existing one. The second reopens it in
    // append mode, where each write goes to the current end, even after DateiLeeren has cut the
    // file to zero.
    if (!f->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fehler = QStringLiteral("Die Aufzeichnungsdatei kann nicht angelegt werden: ") + pfad;
        return false;
    }
    f->close();
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fehler = QStringLiteral("Die Aufzeichnungsdatei kann nicht geöffnet werden: ") + pfad;
        return false;
    }
    m_datei = std::move(f);
    return true;
}

void TProtokollAufzeichnung::DateiSchliessen()
{
    // Destroying the QFile also closes it. The error flag belongs to the file, so the next file
    // may report a failure of its own.
    m_datei.reset();
    m_schreibfehler = false;
}

// With no file open there is nothing to empty, which counts as success. Clearing the error flag
// lets a later write failure be shown again.
bool TProtokollAufzeichnung::DateiLeeren(QString &fehler)
{
    if (!m_datei)
        return true;
    if (!m_datei->resize(0)) {
        fehler = QStringLiteral("Die Aufzeichnungsdatei kann nicht geleert werden: ") + m_datei->fileName();
        return false;
    }
    m_schreibfehler = false;
    return true;
}

// Hands a failure back to the caller instead of showing it, and leaves m_schreibfehler alone.
// Without an open file the marker is skipped and true is returned.
bool TProtokollAufzeichnung::ZeileSchreiben(const QString &text, QString &fehler)
{
    if (!m_datei)
        return true;
    return anhaengen(ProtokollEreigniszeile(text), fehler);
}

// Needs an open file; both callers test m_datei first. A write that takes fewer bytes than the
// line has counts as a failure, like a failed flush.
bool TProtokollAufzeichnung::anhaengen(const QByteArray &zeile, QString &fehler)
{
    if (m_datei->write(zeile) == zeile.size() && m_datei->flush())
        return true;
    fehler = QStringLiteral("In die Aufzeichnungsdatei kann nicht geschrieben werden: ") + m_datei->fileName();
    return false;
}

// Unlike DateiOeffnen this never truncates, so the lines already in the file stay and new ones
// follow them. A missing file is created by the open.
bool TProtokollAufzeichnung::DateiWiederOeffnen(const QString &pfad, QString &fehler)
{
    DateiSchliessen();
    auto f = std::make_unique<QFile>(pfad);
    if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        fehler = QStringLiteral("Die Aufzeichnungsdatei kann nicht geöffnet werden: ") + pfad;
        return false;
    }
    m_datei = std::move(f);
    return true;
}

void TProtokollAufzeichnung::schreiben(const QByteArray &zeile)
{
    if (!m_datei)
        return;
    // the recording goes on; a failure is said once, not for every frame after it
    QString fehler;
    if (!anhaengen(zeile, fehler) && !m_schreibfehler) {
        // Set before the notice is shown, so a further failed line that arrived while the notice
        // is up would not raise a second one.
        m_schreibfehler = true;
        HinweisZeigen(fehler);
    }
}

void TProtokollAufzeichnung::NachrichtSchreiben(const QString &text, const TBahnNachricht &rahmen)
{
    schreiben(ProtokollDateizeile(text, rahmen, Uhr::jetzt().time()));
}

void TProtokollAufzeichnung::zeileAnhaengen(const TProtokollZeile &z)
{
    // Stopping affects only the window rows; the file is written on another path and goes on. Rows
    // that arrive while stopped are discarded, not kept for later.
    if (Gestoppt)
        return;
    Zeilen << z;
    // Empty while no window exists; the rows still collect and a window created later shows them.
    if (ZeileNeu)
        ZeileNeu();
}

void TProtokollAufzeichnung::NachrichtEintragen(const QString &text, const TBahnNachricht &rahmen)
{
    zeileAnhaengen(ProtokollRahmenzeile(text, rahmen, Uhr::jetzt().time()));
}

void TProtokollAufzeichnung::TextEintragen(const QString &text)
{
    zeileAnhaengen(ProtokollTextzeile(text, Uhr::jetzt().time()));
}

// Checks CANAufzeichnen itself, because the engines call it directly, whereas the two methods
// below rely on the bus having decided already. File and window are then switched independently.
void TProtokollAufzeichnung::EreignisProtokollieren(const QString &text)
{
    const TBahnEinstellungen &e = BahnEinst;
    if (!e.CANAufzeichnen)
        return;
    if (e.CANDatei)
        schreiben(ProtokollEreigniszeile(text));
    if (e.ImProtokoll)
        TextEintragen(text);
}

void TProtokollAufzeichnung::NachrichtProtokollieren(const QString &text, const TBahnNachricht &rahmen)
{
    if (BahnEinst.CANDatei)
        NachrichtSchreiben(text, rahmen);
    if (BahnEinst.ImProtokoll)
        NachrichtEintragen(text, rahmen);
}

void TProtokollAufzeichnung::TextProtokollieren(const QString &text)
{
    if (BahnEinst.ImProtokoll)
        TextEintragen(text);
}

// Created at the first call and kept until the program ends, so the bare pointer in BahnbusHaken
// stays valid while the program runs.
TProtokollAufzeichnung &BahnProtokoll()
{
    static TProtokollAufzeichnung log;
    return log;
}

void ProtokollAnmelden()
{
    // Registered before the file is opened and regardless of the outcome. If the open fails,
    // window rows still arrive and only the file lines are dropped.
    BahnbusHaken.Protokoll = &BahnProtokoll();
    if (CANAufzeichnen && CANDatei) {
        QString fehler;
        if (!BahnProtokoll().DateiOeffnen(DatenDir, fehler))
            HinweisZeigen(fehler);
    }
}

void ProtokollAbmelden()
{
    // Only its own registration is removed; another log entered in the hook meanwhile stays. The
    // file is closed in either case.
    if (BahnbusHaken.Protokoll == &BahnProtokoll())
        BahnbusHaken.Protokoll = nullptr;
    BahnProtokoll().DateiSchliessen();
}

// --- mail

bool ProtokollMailVorbereiten(const QList<TProtokollZeile> &zeilen, const QString &tempOrdner,
                              const QString &installation, TProtokollMail &mail, QString &fehler)
{
    const QDir dir(tempOrdner);
    const QString xlsx = dir.filePath(QStringLiteral("Testbericht.xlsx"));
    const QString txt = dir.filePath(QStringLiteral("Testbericht.txt"));
    // Both files are written before the mail is touched, so on failure the caller's mail keeps its
    // old content. The order also means that a failed workbook leaves the text file unwritten.
    if (!ProtokollXlsx(zeilen, xlsx, fehler))
        return false;
    const QByteArray text = ProtokollTextdatei(zeilen);
    if (!DateiSchreiben(txt, text, &fehler))
        return false;
    // Starts from an empty mail so that no attachments or lines of an earlier one remain. The
    // recipient list An stays empty here.
    mail = TProtokollMail{};
    mail.Von = VorwEmailVon;
    mail.Absender = VorwEmailAbsender;
    mail.Betreff = QStringLiteral("CAN-Testberichte von ") + installation;
    mail.Anhaenge << xlsx;
    // The body is cut from the same bytes as the text file. "a\r\nb\r\n" splits into "a\r", "b\r"
    // and an empty rest; after removing the CR and skipping empties, the lines "a" and "b" remain.
    for (const QByteArray &l : text.split('\n')) {
        QByteArray z = l;
        if (z.endsWith('\r'))
            z.chop(1);
        if (!z.isEmpty())
            mail.Text << cp1252::decode(z);
    }
    return true;
}

// --- window

class TProtokollModell : public QAbstractTableModel {
public:
    explicit TProtokollModell(TProtokollAufzeichnung &log, QObject *parent) : QAbstractTableModel(parent), m_log(log) {}
    // A table has no child rows, hence 0 for a valid parent. The count comes straight from the
    // log, so each change to Zeilen must be followed by neu().
    int rowCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : static_cast<int>(m_log.Zeilen.size()); }
    int columnCount(const QModelIndex &p = {}) const override { return p.isValid() ? 0 : 14; }
    QVariant data(const QModelIndex &i, int role) const override
    {
        // The row test also covers the moment when the list has already become shorter but the
        // view has not yet been reset.
        if (role != Qt::DisplayRole || !i.isValid() || i.row() >= m_log.Zeilen.size())
            return {};
        const TProtokollZeile &z = m_log.Zeilen[i.row()];
        switch (i.column()) {
        case 0: return z.Zeit.toString(QStringLiteral("HH:mm:ss"));
        case 1: return z.Text;
        // An empty Code marks a text row, whose byte count stays blank. A frame without data still
        // has its identifier in Code and therefore shows 0.
        case 2: return z.Code.isEmpty() ? QVariant() : QVariant(z.Byte);
        case 3: return z.Code;
        case 4: return z.Bezeichnung;
        case 5: return z.Kennung;
        // Columns 6 to 13 map to Daten[0] to Daten[7], so columnCount must stay at 14 as long as
        // Daten has eight entries.
        default: return z.Daten[static_cast<std::size_t>(i.column() - 6)];
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        static const char *titel[] = {"Zeit", "Text", "Byte", "Code", "Bezeichnung", "Kennung"};
        // Section 6 becomes "Byte1" and section 13 "Byte8".
        return s < 6 ? QString::fromUtf8(titel[s]) : QStringLiteral("Byte%1").arg(s - 5);
    }
    // A full reset spares the caller from saying which rows changed. It also drops selection and
    // current row, which is why Aktualisieren sets the current row afterwards.
    void neu()
    {
        beginResetModel();
        endResetModel();
    }

private:
    TProtokollAufzeichnung &m_log;
};

namespace {
QPushButton *knopf(QWidget *p, const QString &text, const QString &hinweis)
{
    auto *b = new QPushButton(text, p);
    b->setToolTip(hinweis);
    return b;
}
} // namespace

// Qt::Window keeps this a window of its own even when a parent is given. The order matters at the
// end: the callback is set and the first refresh runs once model, labels and buttons exist.
TProtokoll::TProtokoll(TProtokollAufzeichnung &log, QWidget *parent) : QWidget(parent, Qt::Window), m_log(log)
{
    setObjectName(QStringLiteral("Protokoll"));
    setWindowTitle(QStringLiteral("Protokoll"));
    resize(640, 520);
    Grid = new QTableView(this);
    m_modell = new TProtokollModell(log, this);
    Grid->setModel(m_modell);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->verticalHeader()->hide();
    const int breiten[] = {80, 120, 40, 220};
    for (int c = 0; c < 4; ++c)
        Grid->setColumnWidth(c, breiten[c]);
    // Hidden columns stay in the model, so their indexes remain fixed; only the first four are
    // shown.
    for (int c = 4; c < 14; ++c)
        Grid->setColumnHidden(c, true);
    LAnzahl = new QLabel(QStringLiteral("Anzahl Messages:"), this);
    LAnzahlWert = new QLabel(QStringLiteral("0"), this);
    BtnAufzeichnen = knopf(this, QStringLiteral("Aufzeichnen"), QStringLiteral("Protokoll aufzeichnen"));
    BtnStoppen = knopf(this, QStringLiteral("Stopp"), QStringLiteral("Aufzeichnung stoppen"));
    BtnLoeschen = knopf(this, QStringLiteral("Löschen"), QStringLiteral("Protokoll löschen"));
    BtnSpeichern = knopf(this, QStringLiteral("Speichern"), QStringLiteral("Protokoll speichern"));
    BtnLaden = knopf(this, QStringLiteral("Ansehen"), QStringLiteral("gespeichertes Protokoll ansehen"));
    BtnExport = knopf(this, QStringLiteral("Excel"), QStringLiteral("Protokoll nach Excel exportieren"));
    BtnSenden = knopf(this, QStringLiteral("Versenden"), QStringLiteral("Protokoll versenden"));
    BtnSchliessen = knopf(this, QStringLiteral("Schließen"), QStringLiteral("Schließen"));
    int x = 8;
    // Seven buttons at a step of 88 start at x = 8 and end at 536 + 84 = 620, inside the width of
    // 640. BtnSchliessen is left out because resizeEvent places it.
    for (QPushButton *b : {BtnAufzeichnen, BtnStoppen, BtnLoeschen, BtnSpeichern, BtnLaden, BtnExport, BtnSenden}) {
        b->setGeometry(x, 8, 84, 26);
        x += 88;
    }
    connect(BtnAufzeichnen, &QPushButton::clicked, this, &TProtokoll::BtnAufzeichnenClick);
    connect(BtnStoppen, &QPushButton::clicked, this, &TProtokoll::BtnStoppenClick);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TProtokoll::BtnLoeschenClick);
    connect(BtnSpeichern, &QPushButton::clicked, this, &TProtokoll::BtnSpeichernClick);
    connect(BtnLaden, &QPushButton::clicked, this, &TProtokoll::BtnLadenClick);
    connect(BtnExport, &QPushButton::clicked, this, &TProtokoll::BtnExportClick);
    connect(BtnSenden, &QPushButton::clicked, this, &TProtokoll::BtnSendenClick);
    connect(BtnSchliessen, &QPushButton::clicked, this, &TProtokoll::BtnSchliessenClick);

    // Builds the open or the save dialog from one body; the flag is copied into the returned
    // function, so nothing refers to this constructor later.
    const auto dialog = [](bool speichern) {
        return [speichern](const QString &titel, const QString &filter, const QString &ordner, const QString &name) {
            const QString start = QDir(ordner).filePath(name);
            return speichern ? QFileDialog::getSaveFileName(nullptr, titel, start, filter)
                             : QFileDialog::getOpenFileName(nullptr, titel, start, filter);
        };
    };
    SpeichernDialog = dialog(true);
    OeffnenDialog = dialog(false);

    // DialogSize is a percentage and only enlarges. At 150 the first column grows from 80 to 120.
    if (DialogSize > 100) {
        FensterSkalieren(this, DialogSize);
        for (int c = 0; c < 4; ++c)
            Grid->setColumnWidth(c, Grid->columnWidth(c) * DialogSize / 100);
    }
    if (International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
    // The log has room for one callback, so one window at a time can follow it. It captures this,
    // and the destructor must clear it because the log outlives the window.
    m_log.ZeileNeu = [this] { Aktualisieren(); };
    Aktualisieren();
}

TProtokoll::~TProtokoll()
{
    m_log.ZeileNeu = nullptr;
}

// Must run after each change to the rows. Making the last row current lets the view follow the
// recording; with no rows there is no such index, hence the test.
void TProtokoll::Aktualisieren()
{
    m_modell->neu();
    LAnzahlWert->setText(QString::number(m_log.Zeilen.size()));
    BtnSenden->setEnabled(ProtokollMailer.Installiert());
    if (!m_log.Zeilen.isEmpty())
        Grid->setCurrentIndex(m_modell->index(static_cast<int>(m_log.Zeilen.size()) - 1, 0));
}

void TProtokoll::BtnAufzeichnenClick() { m_log.Gestoppt = false; }
void TProtokoll::BtnStoppenClick() { m_log.Gestoppt = true; }

void TProtokoll::BtnLoeschenClick()
{
    // Clears the window rows only; the recording file keeps its lines.
    m_log.Zeilen.clear();
    Aktualisieren();
}

void TProtokoll::BtnSpeichernClick()
{
    const QString datei = SpeichernDialog(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Protokoll speichern")),
                                          DateiFilter, DatenDir, QStringLiteral("Protokoll.dat"));
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!ProtokollSpeichern(m_log.Zeilen, datei, fehler))
        HinweisZeigen(fehler);
}

void TProtokoll::BtnLadenClick()
{
    const QString datei = OeffnenDialog(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Protokoll speichern")),
                                        DateiFilter, DatenDir, QStringLiteral("Protokoll.dat"));
    if (datei.isEmpty())
        return;
    QString fehler;
    QList<TProtokollZeile> zeilen;
    if (!ProtokollLaden(datei, zeilen, fehler)) {
        HinweisZeigen(fehler);
        return;
    }
    // Replaces the rows only after the whole file was read, so a failed load leaves the current
    // ones in place. Unless stopped, new bus lines are appended behind the loaded rows.
    m_log.Zeilen = zeilen;
    Aktualisieren();
}

void TProtokoll::BtnExportClick()
{
    QString datei = SpeichernDialog(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Protokoll exportieren")),
                                    ExcelFilter, DatenDir, QString());
    if (datei.isEmpty())
        return;
    // "bericht" becomes "bericht.xlsx", while "BERICHT.XLSX" is left as it is.
    if (!datei.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        datei += QStringLiteral(".xlsx");
    QString fehler;
    if (!ProtokollXlsx(m_log.Zeilen, datei, fehler))
        HinweisZeigen(fehler);
}

void TProtokoll::BtnSendenClick()
{
    // Asked again because the button state dates from the last refresh and the method is public.
    if (!ProtokollMailer.Installiert())
        return;
    TProtokollMail mail;
    QString fehler;
    if (!ProtokollMailVorbereiten(m_log.Zeilen, TempDir, AktClub.Name1, mail, fehler)) {
        HinweisZeigen(fehler);
        return;
    }
    ProtokollMailer->Senden(mail, EmailStandard > 1);
}

// The window is only hidden and keeps its callback, so it goes on following the log.
void TProtokoll::BtnSchliessenClick() { hide(); }

// Keeps the lower controls at a fixed distance from the bottom edge and gives the rest to the
// grid. At 640 x 520 the grid is 624 x 388 and ends at y = 430, ten above the labels; on low
// windows it keeps a height of 40.
void TProtokoll::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    const int w = width(), h = height();
    BtnSchliessen->setGeometry(w - 30 - 90, h - 40 - 26, 90, 26);
    LAnzahl->setGeometry(8, h - 60 - 20, 120, 20);
    LAnzahlWert->setGeometry(130, h - 60 - 20, 80, 20);
    Grid->setGeometry(8, 42, w - 16, qMax(40, h - 90 - 42));
}

void TProtokoll::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    Aktualisieren();
}
