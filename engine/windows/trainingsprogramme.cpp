/*
 * Keeps training programmes in the table TRAININGSPROG, one row per throw, and edits them in a
 * dialog. The free functions read, replace and delete whole programmes by exact name and do
 * nothing when the table is absent. In TTrainingAuswahl the grid model is the working copy:
 * choosing a name loads it, the throw count sets its length, the panel edits single rows, and
 * Speichern writes all rows back. Uebernehmen hands only the chosen name to the widgets given to
 * Binden. Signals of the name box trigger loading, so the code blocks or uses them deliberately.
 */
#include "engine/windows/trainingsprogramme.h"
#include "foundation/ui/sqlhilfe.h"

#include "engine/ports.h"
#include "foundation/wurfcodierung.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "foundation/datenbankfehler.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Tabelle = QStringLiteral("TRAININGSPROG");
const QString Allgemein = QStringLiteral("Allgemein");
const QString Hinweis = QStringLiteral("Hinweis");
const QString Folgewurf = QStringLiteral("Abräumen Folgewurf");

// Binds the values to the question marks by position, so their order must match the statement.
// Callers get no error result to test; ProgrammSpeichern and the window handle failures as
// exceptions.
QSqlQuery ausfuehren(TDatenbank &db, const QString &sql, std::initializer_list<QVariant> werte)
{
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    sqlhilfe::Ausfuehren(q, QStringLiteral("Das Trainingsprogramm konnte nicht bearbeitet werden"));
    return q;
}

// Rows of exactly this name (no pattern matching), in throw order.
QSqlQuery zeilenLesen(TDatenbank &db, const QString &name)
{
    return ausfuehren(db,
                      QStringLiteral("SELECT WURF, WURFZEIT, WURFART, WURFZAHL, KEGELBILD FROM TRAININGSPROG "
                                     "WHERE BEZEICHNUNG = ? ORDER BY WURF"),
                      {name});
}
} // namespace

// Leaves p untouched when the name is empty, the table is absent or no row matches. Throws beyond
// the end of the loaded programme keep whatever p held before.
void TrainingsprogrammLaden(TDatenbank &db, TTrainingVorwDef &p)
{
    if (p.Name.isEmpty() || !db.TabelleVorhanden(Tabelle))
        return;
    TWarteCursor cursor;
    QSqlQuery q = zeilenLesen(db, p.Name);
    while (q.next()) {
        const int wurf = q.value(0).toInt();
        // The record holds 50 throws: a longer stored programme is played with its first 50.
        p.Wuerfe = std::min(wurf, TrainingWuerfeMax);
        // Each row overwrites the count and the time, so the values of the last row stay. This
        // makes the order by WURF essential: the highest throw number becomes the count.
        p.Wurfzeit = q.value(1).toInt();
        // Keeps the index inside the arrays, which run from 1 to the maximum; a row outside that
        // range still sets count and time.
        if (wurf >= 1 && wurf <= TrainingWuerfeMax) {
            p.Wurfart[wurf] = static_cast<quint16>(q.value(2).toInt());
            p.Wurfzahl[wurf] = static_cast<quint16>(q.value(3).toInt());
            p.Kegelbild[wurf] = KegellisteMaske(q.value(4).toString());
        }
    }
}

// Each programme has one row per throw, so a name is taken only at its first appearance. Sorted by
// WURF, the names come in no alphabetical order.
QStringList Trainingsnamen(TDatenbank &db)
{
    QStringList namen;
    if (!db.TabelleVorhanden(Tabelle))
        return namen;
    TWarteCursor cursor;
    QSqlQuery q = ausfuehren(db, QStringLiteral("SELECT BEZEICHNUNG FROM TRAININGSPROG ORDER BY WURF"), {});
    while (q.next())
        if (!namen.contains(q.value(0).toString()))
            namen << q.value(0).toString();
    return namen;
}

// A programme exists when it has at least one row; one saved without throws therefore counts as
// absent.
bool ProgrammVorhanden(TDatenbank &db, const QString &name)
{
    if (!db.TabelleVorhanden(Tabelle))
        return false;
    TWarteCursor cursor;
    return zeilenLesen(db, name).next();
}

// Returns the rows as texts for the grid, without the limit that TrainingsprogrammLaden applies.
// wurfzeit may be null, and it keeps its value when no row is found.
QList<TTrainingswurf> ProgrammLesen(TDatenbank &db, const QString &name, int *wurfzeit)
{
    QList<TTrainingswurf> z;
    if (!db.TabelleVorhanden(Tabelle))
        return z;
    TWarteCursor cursor;
    QSqlQuery q = zeilenLesen(db, name);
    while (q.next()) {
        // NULL is tested first because a null integer can turn into the text "0"; the empty text
        // matches what ProgrammSpeichern stores as NULL.
        z << TTrainingswurf{WurfartText(q.value(2).toInt()), q.value(3).isNull() ? QString() : q.value(3).toString(),
                            q.value(4).toString()};
        if (wurfzeit)
            *wurfzeit = q.value(1).toInt();
    }
    return z;
}

// Replaces the whole programme: old rows are deleted, then the list is inserted with its position
// as throw number and the same time in every row. An empty list thus removes the programme.
void ProgrammSpeichern(TDatenbank &db, const QString &name, int wurfzeit, const QList<TTrainingswurf> &wuerfe)
{
    if (!db.TabelleVorhanden(Tabelle))
        return;
    TWarteCursor cursor;
    try {
        ausfuehren(db, QStringLiteral("DELETE FROM TRAININGSPROG WHERE BEZEICHNUNG = ?"), {name});
        for (int i = 0; i < wuerfe.size(); ++i) {
            const TTrainingswurf &w = wuerfe[i];
            bool ok = false;
            // A count that is no number, such as the empty cell of a new row, is stored as NULL
            // and not as 0.
            const int zahl = w.Wurfzahl.toInt(&ok);
            ausfuehren(db,
                       QStringLiteral("INSERT INTO TRAININGSPROG (BEZEICHNUNG, WURF, WURFZEIT, WURFART, WURFZAHL, "
                                      "KEGELBILD) VALUES (?, ?, ?, ?, ?, ?)"),
                       {name, i + 1, wurfzeit, WurfartNummer(w.Wurfart), ok ? QVariant(zahl) : QVariant(),
                        w.Kegelbild.isEmpty() ? QVariant() : QVariant(w.Kegelbild)});
        }
    } catch (...) {
        // Undoes the delete together with the inserts already made, so a failure halfway keeps the
        // old programme. The exception goes on to the caller, which shows its text.
        db.TransClubdaten.Rollback();
        throw;
    }
    db.TransClubdaten.Commit();
}

// Deleting a name that has no rows is not an error.
void ProgrammLoeschen(TDatenbank &db, const QString &name)
{
    if (!db.TabelleVorhanden(Tabelle))
        return;
    TWarteCursor cursor;
    ausfuehren(db, QStringLiteral("DELETE FROM TRAININGSPROG WHERE BEZEICHNUNG = ?"), {name});
    db.TransClubdaten.Commit();
}

// --- window

void KegelbildBauen(QGridLayout *raster, QWidget *eltern, QPushButton *(&kegel)[10])
{
    // Row and column of each pin in a grid of five by five, forming a diamond with pin 1 at the
    // bottom and pin 9 at the top. Entry 0 only fills the place, since pins count from 1; kegel[0]
    // is not set.
    const int pos[10][2] = {{0, 0}, {4, 2}, {3, 1}, {3, 3}, {2, 0}, {2, 2}, {2, 4}, {1, 1}, {1, 3}, {0, 2}};
    for (int k = 1; k <= 9; ++k) {
        kegel[k] = new QPushButton(QString::number(k), eltern);
        kegel[k]->setFixedSize(24, 24);
        raster->addWidget(kegel[k], pos[k][0], pos[k][1]);
    }
}

TTrainingAuswahl::TTrainingAuswahl(TDatenbank &db, QWidget *parent) : QDialog(parent), m_db(db)
{
    auto u = [](const char *t) { return Uebersetzt(Allgemein, QString::fromUtf8(t)); };
    setWindowTitle(u("Trainingsarten"));
    CTrainingsname = new QComboBox(this);
    CTrainingsname->setEditable(true);
    CTrainingsname->lineEdit()->setMaxLength(20);
    EWurf = new QLineEdit(this);
    // Zero is allowed here and empties the grid, while the series length in the panel starts at 1.
    EWurf->setValidator(new QIntValidator(0, TrainingWuerfeMax, EWurf));
    EWurf->setMaxLength(2);
    EWurfzeit = new QLineEdit(this);
    EWurfzeit->setValidator(new QIntValidator(0, 99, EWurfzeit));
    EWurfzeit->setMaxLength(2);
    Modell = new QStandardItemModel(0, 4, this);
    Modell->setHorizontalHeaderLabels({u("Wurf"), u("Wurfart"), u("Wurfzahl"), u("Kegelbild")});
    GridView = new QTableView(this);
    // Rows are changed through the panel below, which opens on a click, so the cells take no
    // typing.
    GridView->setModel(Modell);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridView->verticalHeader()->hide();

    PanelWurf = new QFrame(this);
    PanelWurf->setFrameShape(QFrame::StyledPanel);
    CWurfart = new QComboBox(PanelWurf);
    CWurfart->addItems({QStringLiteral("Volle"), QStringLiteral("Abräumen")});
    EWurfzahl = new QLineEdit(PanelWurf);
    EWurfzahl->setValidator(new QIntValidator(1, TrainingWuerfeMax, EWurfzahl));
    EWurfzahl->setMaxLength(2);
    auto *kegelbild = new QGridLayout;
    KegelbildBauen(kegelbild, PanelWurf, Kegel);
    for (int k = 1; k <= 9; ++k)
        connect(Kegel[k], &QPushButton::clicked, this, [this, k] { KegelKlicken(k); });
    auto *ok = new QPushButton(u("Ok"), PanelWurf);
    ok->setToolTip(QStringLiteral("Änderungen speichern"));
    auto *abbrechen = new QPushButton(u("Abbrechen"), PanelWurf);
    auto *pl = new QGridLayout(PanelWurf);
    pl->addWidget(new QLabel(u("Wurfart:"), PanelWurf), 0, 0);
    pl->addWidget(CWurfart, 0, 1);
    pl->addWidget(new QLabel(u("Wurfzahl:"), PanelWurf), 1, 0);
    pl->addWidget(EWurfzahl, 1, 1);
    pl->addWidget(new QLabel(u("Wurf"), PanelWurf), 1, 2);
    pl->addLayout(kegelbild, 2, 0, 1, 3);
    pl->addWidget(ok, 3, 1);
    pl->addWidget(abbrechen, 3, 2);
    PanelWurf->hide();
    connect(ok, &QPushButton::clicked, this, [this] { EditorOk(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { EditorAbbrechen(); });
    connect(CWurfart, &QComboBox::currentIndexChanged, this, [this] { wurfartGeaendert(); });

    BtnUebernehmen = new QPushButton(u("Übernehmen"), this);
    BtnUebernehmen->setToolTip(QStringLiteral("Einstellungen übernehmen"));
    BtnSpeichern = new QPushButton(u("Speichern"), this);
    BtnSpeichern->setToolTip(QStringLiteral("Wurfvorwahl in die Datenbank speichern"));
    BtnLoeschen = new QPushButton(u("Löschen"), this);
    BtnLoeschen->setToolTip(QStringLiteral("markierte Einträge löschen"));
    BtnSchliessen = new QPushButton(u("Schließen"), this);
    // Enter closes the window as long as no other button has the focus.
    BtnSchliessen->setDefault(true);

    auto *kopf = new QGridLayout;
    kopf->addWidget(new QLabel(u("Programmname:"), this), 0, 0);
    kopf->addWidget(CTrainingsname, 0, 1, 1, 2);
    kopf->addWidget(new QLabel(u("Wurf pro Satz:"), this), 1, 0);
    kopf->addWidget(EWurf, 1, 1);
    kopf->addWidget(new QLabel(u("Wurf"), this), 1, 2);
    kopf->addWidget(new QLabel(u("Wurfzeit:"), this), 2, 0);
    kopf->addWidget(EWurfzeit, 2, 1);
    kopf->addWidget(new QLabel(u("min."), this), 2, 2);
    auto *knoepfe = new QHBoxLayout;
    for (QPushButton *b : {BtnUebernehmen, BtnSpeichern, BtnLoeschen, BtnSchliessen})
        knoepfe->addWidget(b);
    auto *l = new QVBoxLayout(this);
    l->addLayout(kopf);
    l->addWidget(GridView);
    l->addWidget(PanelWurf);
    l->addLayout(knoepfe);

    // Fires for typed text as well as for a selection, so each change of the name runs
    // NameGewaehlt and its query.
    connect(CTrainingsname, &QComboBox::currentTextChanged, this, [this] { NameGewaehlt(); });
    connect(EWurf, &QLineEdit::editingFinished, this, [this] { WurfanzahlGeaendert(); });
    connect(GridView, &QTableView::clicked, this, [this](const QModelIndex &i) { EditorOeffnen(i.row()); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(BtnSpeichern, &QPushButton::clicked, this, [this] { Speichern(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

// Either widget may be null. They are not owned and are written to in Uebernehmen, so they must
// live until then.
void TTrainingAuswahl::Binden(QComboBox *combo, QLineEdit *popupEdit)
{
    m_combo = combo;
    m_popup = popupEdit;
    Aktivieren();
}

void TTrainingAuswahl::namenFuellen()
{
    // Clearing and filling the box changes its text, which would run NameGewaehlt in between. The
    // box is left without a selection; the caller picks the entry.
    const QSignalBlocker sperre(CTrainingsname);
    CTrainingsname->clear();
    CTrainingsname->addItems(Trainingsnamen(m_db));
    CTrainingsname->setCurrentIndex(-1);
}

void TTrainingAuswahl::Aktivieren()
{
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    resize(width(), (m_popup ? 360 : 390) * prozent / 100);
    namenFuellen();
    // Signals are active again here, so selecting the entry loads its rows through NameGewaehlt.
    if (m_combo)
        CTrainingsname->setCurrentIndex(CTrainingsname->findText(m_combo->currentText()));
    // The box was already at -1, so an unknown name causes no signal and the old contents have to
    // be cleared by hand. The same applies when only a field is bound, whose text is not looked
    // up.
    if (CTrainingsname->currentIndex() < 0) {
        Modell->setRowCount(0);
        EWurf->clear();
        EWurfzeit->clear();
    }
}

// Creates an item in every column, even for empty texts. EditorOeffnen depends on this: a row with
// an item in column 3 is no longer new.
void TTrainingAuswahl::zeileSetzen(int r, const TTrainingswurf &w)
{
    Modell->setItem(r, 0, new QStandardItem(QString::number(r + 1)));
    Modell->setItem(r, 1, new QStandardItem(w.Wurfart));
    Modell->setItem(r, 2, new QStandardItem(w.Wurfzahl));
    Modell->setItem(r, 3, new QStandardItem(w.Kegelbild));
}

// Rows added by WurfanzahlGeaendert have no items beyond the number; their missing cells are
// returned as empty texts.
QList<TTrainingswurf> TTrainingAuswahl::Zeilen() const
{
    QList<TTrainingswurf> z;
    auto zelle = [this](int r, int c) { return Modell->item(r, c) ? Modell->item(r, c)->text() : QString(); };
    for (int r = 0; r < Modell->rowCount(); ++r)
        z << TTrainingswurf{zelle(r, 1), zelle(r, 2), zelle(r, 3)};
    return z;
}

void TTrainingAuswahl::NameGewaehlt()
{
    Modell->setRowCount(0);
    int wurfzeit = 0;
    const QList<TTrainingswurf> z = ProgrammLesen(m_db, CTrainingsname->currentText(), &wurfzeit);
    for (const TTrainingswurf &w : z) {
        const int r = Modell->rowCount();
        Modell->insertRow(r);
        zeileSetzen(r, w);
    }
    // An unknown name empties the grid but keeps count and time as entered.
    if (!z.isEmpty()) {
        EWurf->setText(QString::number(z.size()));
        EWurfzeit->setText(QString::number(wurfzeit));
    }
}

// Shortens or extends the grid at its end, leaving the other rows alone. With 4 rows, entering 2
// removes rows 3 and 4, and entering 6 appends rows 5 and 6.
void TTrainingAuswahl::WurfanzahlGeaendert()
{
    bool ok = false;
    const int n = EWurf->text().toInt(&ok);
    if (!ok)
        return;   // no number: the rows stay as they are
    const int soll = std::clamp(n, 0, TrainingWuerfeMax);
    while (Modell->rowCount() > soll)
        Modell->removeRow(Modell->rowCount() - 1);
    while (Modell->rowCount() < soll) {
        const int r = Modell->rowCount();
        Modell->insertRow(r);
        // Only the number is set. The missing item in column 3 marks the row as new for
        // EditorOeffnen.
        Modell->setItem(r, 0, new QStandardItem(QString::number(r + 1)));
    }
}

// m_kegelRot holds the state and the button only shows it. The radius of 12 is half the button
// size of 24, which makes it round.
void TTrainingAuswahl::kegelFarbe(int k)
{
    Kegel[k]->setStyleSheet(m_kegelRot[k] ? QStringLiteral("background-color: red; border-radius: 12px;")
                                          : QStringLiteral("background-color: white; border-radius: 12px;"));
}

// Index 0 is "Volle", which always covers a single throw, so the count is fixed at 1 and locked.
// Otherwise the field is released with its present value.
void TTrainingAuswahl::wurfartGeaendert()
{
    const bool volle = CWurfart->currentIndex() == 0;
    EWurfzahl->setEnabled(!volle);
    if (volle)
        EWurfzahl->setText(QStringLiteral("1"));
}

bool TTrainingAuswahl::EditorOeffnen(int r)
{
    if (r < 0 || r >= Modell->rowCount())
        return false;
    const TTrainingswurf w = Zeilen()[r];
    // A follow-up throw belongs to the series that starts above it and is written by EditorOk, so
    // it cannot be edited on its own.
    if (w.Wurfart == Folgewurf)
        return false;
    m_editorZeile = r;
    const int art = CWurfart->findText(w.Wurfart);
    // An empty or unknown type falls back to the first entry, "Volle".
    CWurfart->setCurrentIndex(art < 0 ? 0 : art);
    const int zahl = w.Wurfzahl.toInt();
    EWurfzahl->setText(QString::number(zahl == 0 ? 1 : zahl));
    // A new row starts with all nine pins set, whereas a row already edited shows its own picture,
    // even an empty one.
    const bool neu = Modell->item(r, 3) == nullptr;
    const auto kegel = KegellisteLesen(w.Kegelbild);
    for (int k = 1; k <= 9; ++k) {
        m_kegelRot[k] = neu || kegel[static_cast<std::size_t>(k)] != 0;
        kegelFarbe(k);
    }
    // Called directly because setCurrentIndex() sends no signal when the index stays the same. It
    // has to follow the setting of EWurfzahl, since "Volle" forces the count to 1.
    wurfartGeaendert();
    PanelWurf->show();
    return true;
}

void TTrainingAuswahl::KegelKlicken(int k)
{
    if (k < 1 || k > 9)
        return;
    m_kegelRot[k] = !m_kegelRot[k];
    kegelFarbe(k);
}

void TTrainingAuswahl::EditorOk()
{
    const int r = m_editorZeile;
    // The row may have vanished while the panel was open, through another name or a smaller throw
    // count.
    if (r < 0 || r >= Modell->rowCount()) {
        EditorAbbrechen();
        return;
    }
    QStringList kegel;
    for (int k = 1; k <= 9; ++k)
        if (m_kegelRot[k])
            kegel << QString::number(k);
    // The pins are listed in ascending order, for example "1-3-9"; with no pin set the text is
    // empty.
    const QString bild = kegel.join(QLatin1Char('-'));
    const int n = std::max(1, EWurfzahl->text().toInt());
    zeileSetzen(r, {CWurfart->currentText(), QString::number(n), bild});
    // A series fills the rows below it with follow-up throws of the same picture and count 0, up
    // to the end of the grid. Count 3 on throw 5 turns throws 6 and 7 into follow-ups; in a grid
    // of 6 throws only throw 6.
    for (int i = 1; i < n && r + i < Modell->rowCount(); ++i)
        zeileSetzen(r + i, {Folgewurf, QStringLiteral("0"), bild});
    EditorAbbrechen();
}

void TTrainingAuswahl::EditorAbbrechen()
{
    PanelWurf->hide();
    // Without a row number a further EditorOk changes nothing. EditorOk itself also ends through
    // this method.
    m_editorZeile = -1;
}

void TTrainingAuswahl::Speichern()
{
    const QString name = CTrainingsname->currentText();
    if (name.isEmpty()) {
        CTrainingsname->setFocus();
        return;
    }
    // The question comes only for a name already stored; any answer other than 6 leaves the table
    // as it is.
    if (ProgrammVorhanden(m_db, name)
        && FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("Trainingsart überschreiben ?"))) != 6)
        return;
    try {
        ProgrammSpeichern(m_db, name, EWurfzeit->text().toInt(), Zeilen());
    } catch (const std::exception &e) {
        HinweisZeigen(QString::fromUtf8(e.what()));
        // Returns before the name list is rebuilt, so the grid and the entered name stay available
        // for another attempt.
        return;
    }
    namenFuellen();
    // The grid already holds what was saved, so the name is selected again without loading it.
    const QSignalBlocker sperre(CTrainingsname);
    CTrainingsname->setCurrentIndex(CTrainingsname->findText(name));
    // A programme saved without rows is not in the list; its name is put back as plain text.
    if (CTrainingsname->currentIndex() < 0)
        CTrainingsname->setEditText(name);
}

void TTrainingAuswahl::Loeschen()
{
    const QString name = CTrainingsname->currentText();
    if (name.isEmpty()) {
        CTrainingsname->setFocus();
        return;
    }
    // A name that is not stored is not asked about; the delete then finds no rows and the window
    // is simply refreshed.
    if (ProgrammVorhanden(m_db, name)
        && FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("Trainingsart")) + QLatin1Char(' ') + name + QLatin1Char(' ')
                       + Uebersetzt(Hinweis, QStringLiteral("löschen ?")))
               != 6)
        return;
    try {
        ProgrammLoeschen(m_db, name);
    } catch (const std::exception &e) {
        HinweisZeigen(QString::fromUtf8(e.what()));
        return;
    }
    namenFuellen();
    // Needed when no programme is left, because then nothing else clears the grid.
    Modell->setRowCount(0);
    if (CTrainingsname->count() > 0)
        CTrainingsname->setCurrentIndex(0);
}

// Passes on the name only and does not save the grid. A name typed but not stored reaches the
// field, while the bound box ends up without a selection because findText() returns -1.
void TTrainingAuswahl::Uebernehmen()
{
    const QString name = CTrainingsname->currentText();
    if (name.isEmpty()) {
        CTrainingsname->setFocus();
        return;
    }
    if (m_combo) {
        // The bound box gets the whole list anew, so programmes saved or deleted in this window
        // show up there too.
        m_combo->clear();
        for (int i = 0; i < CTrainingsname->count(); ++i)
            m_combo->addItem(CTrainingsname->itemText(i));
        m_combo->setCurrentIndex(m_combo->findText(name));
    }
    if (m_popup)
        m_popup->setText(name);
    accept();
}
