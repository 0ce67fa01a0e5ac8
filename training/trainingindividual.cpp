/*
 * Edits a training programme of up to 50 throws in a grid, one row per throw. Binden hands over
 * the targets, then Aktivieren fills the grid from the bound programme or the slot; ProgrammLaden
 * can replace it with a stored programme. A click on a row carries it into the panel, and PanelOk
 * writes the panel back. The grid is a working copy: the bound programme is written only in
 * Uebernehmen, and only if PanelOk has confirmed a row since Aktivieren.
 */
#include "training/trainingindividual.h"

#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/wartecursor.h"
#include "data/settings/einstellungen.h"
#include "engine/windows/trainingsprogramme.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/wurfcodierung.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int WuerfeMax = 50;
const QString Folgewurf = QStringLiteral("Abräumen Folgewurf");

QString u(const char *t) { return TextUebersetzen(QStringLiteral("Allgemein"), QString::fromUtf8(t)); }

// At most two digits; the validator is a child of the field and goes with it. EWurf thus takes
// values up to 99, so WurfanzahlGeaendert has to enforce the limit of 50.
QLineEdit *zahlfeld(QWidget *eltern, int von, int bis)
{
    auto *e = new QLineEdit(eltern);
    e->setValidator(new QIntValidator(von, bis, e));
    e->setMaxLength(2);
    return e;
}

// Rows appended by WurfanzahlGeaendert hold an item only in column 0, so item() gives null for the
// others and they read as empty text.
QString zelle(const QStandardItemModel *m, int r, int c)
{
    const QStandardItem *i = m->item(r, c);
    return i ? i->text() : QString();
}

} // namespace

TTrainingIndividual::TTrainingIndividual(TDatenbank *db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(u("Individualtraining"));
    CTrainingsname = new QComboBox(this);
    CTrainingsname->setEditable(true);
    CTrainingsname->lineEdit()->setMaxLength(20);
    EWurf = zahlfeld(this, 0, 99);
    EWurfzeit = zahlfeld(this, 0, 99);
    LName = new QLabel(this);
    Modell = new QStandardItemModel(0, 4, this);
    Modell->setHorizontalHeaderLabels({u("Wurf"), u("Wurfart"), u("Wurfzahl"), u("Kegelbild")});
    GridView = new QTableView(this);
    GridView->setModel(Modell);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->verticalHeader()->hide();

    PanelWurf = new QFrame(this);
    PanelWurf->setFrameShape(QFrame::StyledPanel);
    CWurfart = new QComboBox(PanelWurf);
    CWurfart->addItems({QStringLiteral("Volle"), QStringLiteral("Abräumen")});
    EWurfzahl = zahlfeld(PanelWurf, 1, 99);
    auto *kegelbild = new QGridLayout;
    KegelbildBauen(kegelbild, PanelWurf, Kegel);
    for (int k = 1; k <= 9; ++k) {
        Kegel[k]->setObjectName(QStringLiteral("Kegel%1").arg(k));
        connect(Kegel[k], &QPushButton::pressed, this, [this, k] { KegelKlicken(k); });
    }
    BtnOk = new QPushButton(u("Ok"), PanelWurf);
    BtnAbbrechen = new QPushButton(u("Abbrechen"), PanelWurf);
    auto *pl = new QGridLayout(PanelWurf);
    pl->addWidget(new QLabel(u("Wurfart:"), PanelWurf), 0, 0);
    pl->addWidget(CWurfart, 0, 1);
    pl->addWidget(new QLabel(u("Wurfzahl:"), PanelWurf), 1, 0);
    pl->addWidget(EWurfzahl, 1, 1);
    pl->addLayout(kegelbild, 2, 0, 1, 2);
    pl->addWidget(BtnOk, 3, 0);
    pl->addWidget(BtnAbbrechen, 3, 1);
    PanelWurf->hide();

    BtnUebernehmen = new QPushButton(u("Übernehmen"), this);
    BtnSchliessen = new QPushButton(u("Schließen"), this);
    auto *kopf = new QGridLayout;
    kopf->addWidget(new QLabel(u("Name:"), this), 0, 0);
    kopf->addWidget(LName, 0, 1, 1, 2);
    kopf->addWidget(new QLabel(u("Programmname:"), this), 1, 0);
    kopf->addWidget(CTrainingsname, 1, 1, 1, 2);
    kopf->addWidget(new QLabel(u("Wurf pro Satz:"), this), 2, 0);
    kopf->addWidget(EWurf, 2, 1);
    kopf->addWidget(new QLabel(u("Wurfzeit:"), this), 3, 0);
    kopf->addWidget(EWurfzeit, 3, 1);
    kopf->addWidget(new QLabel(u("min."), this), 3, 2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(kopf);
    l->addWidget(GridView);
    l->addWidget(PanelWurf);
    l->addWidget(BtnUebernehmen);
    l->addWidget(BtnSchliessen);

    // textActivated fires on the user's choice only, so the setCurrentText in Aktivieren does not
    // load a stored programme over the bound one.
    connect(CTrainingsname, &QComboBox::textActivated, this, [this](const QString &n) { ProgrammLaden(n); });
    connect(GridView, &QTableView::clicked, this, [this](const QModelIndex &i) { ZeileOeffnen(i.row()); });
    connect(CWurfart, &QComboBox::currentIndexChanged, this, [this] { WurfartGeaendert(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { PanelOk(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { PanelAbbrechen(); });
    connect(EWurf, &QLineEdit::editingFinished, this, [this] { WurfanzahlGeaendert(); });
    connect(EWurfzeit, &QLineEdit::editingFinished, this, [this] { WurfanzahlGeaendert(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    FensterSkalieren(this, DialogSize);
}

// Keeps plain pointers, so the caller's field, combo box, programme and slot must outlive the use
// of the dialog; each of them may be null. The height follows DialogSize, with values below 100
// counting as 100: 370 at 150 gives 555.
void TTrainingIndividual::Binden(QLineEdit *satzfeld, QComboBox *satzauswahl, int satz, TTrainingVorwDef *programm,
                                 const TWettkDef *slot, const QString &spielername)
{
    m_satzfeld = satzfeld;
    m_satzauswahl = satzauswahl;
    m_satz = satz;
    m_programm = programm;
    m_slot = slot;
    m_name = spielername;
    // opened from a set field of the starter's programme dialog it is lower
    resize(width(), (satzfeld ? 370 : 400) * std::max(100, int(DialogSize)) / 100);
}

// Adds rows when r lies past the end. The model takes over the new items and deletes the ones they
// replace.
void TTrainingIndividual::zeileSetzen(int r, int wurf, const QString &art, int zahl, const QString &bild)
{
    if (r >= Modell->rowCount())
        Modell->setRowCount(r + 1);
    Modell->setItem(r, 0, new QStandardItem(QString::number(wurf)));
    Modell->setItem(r, 1, new QStandardItem(art));
    Modell->setItem(r, 2, new QStandardItem(QString::number(zahl)));
    Modell->setItem(r, 3, new QStandardItem(bild));
}

void TTrainingIndividual::Aktivieren()
{
    m_laden = true;
    CTrainingsname->clear();
    if (m_db && m_db->TabelleVorhanden(QStringLiteral("TRAININGSPROG"))) {
        try {
            QSqlQuery q = SqlVorbereiten(*m_db, QStringLiteral("SELECT BEZEICHNUNG FROM TRAININGSPROG WHERE BEZEICHNUNG LIKE :b ORDER BY WURF"));
            q.bindValue(":b", QStringLiteral("%"));
            SqlAusfuehren(q);
            // A stored programme has one row per throw, so its name can come up many times and is
            // kept once.
            QStringList namen;
            while (q.next())
                if (!namen.contains(q.value(0).toString()))
                    namen << q.value(0).toString();
            CTrainingsname->addItems(namen);
        } catch (const std::exception &) {
            // the list stays empty
        }
    }
    const QString satzname = m_satzauswahl ? m_satzauswahl->currentText() : QString();
    CTrainingsname->setCurrentText(satzname);
    Modell->setRowCount(0);
    LName->setText(m_name.left(51));
    int wuerfe = 0, wurfzeit = 0;
    // A named set other than Normal brings its own counts; otherwise they come from the slot,
    // where 15 and 15 throws give 30.
    if (!satzname.isEmpty() && satzname != QLatin1String("Normal") && m_programm) {
        wuerfe = m_programm->Wuerfe;
        wurfzeit = m_programm->Wurfzeit;
    } else if (m_slot) {
        wuerfe = m_slot->Wurf1 + m_slot->Wurf2;
        wurfzeit = m_slot->Wurfzeit;
    }
    // Programme and grid end at 50: a slot with 60 and 60 throws starts with 50 rows, not 120.
    wuerfe = std::clamp(wuerfe, 0, WuerfeMax);
    EWurf->setText(QString::number(wuerfe));
    EWurfzeit->setText(QString::number(wurfzeit));
    for (int n = 0; n < wuerfe; ++n) {
        // The grid counts rows from 0, the programme's arrays count throws from 1: row 0 takes
        // Wurfart[1].
        const int i = n + 1;
        zeileSetzen(n, i, m_programm ? WurfartText(m_programm->Wurfart[i]) : QString(), m_programm ? m_programm->Wurfzahl[i] : 0,
                    m_programm ? KegelmaskeText(m_programm->Kegelbild[i]) : QString());
    }
    PanelWurf->hide();
    m_geaendert = false;
    m_laden = false;
}

// Empties the grid first, so an empty name or a missing table leaves it empty and not with the
// former programme.
void TTrainingIndividual::ProgrammLaden(const QString &name)
{
    Modell->setRowCount(0);
    if (!m_db || name.isEmpty() || !m_db->TabelleVorhanden(QStringLiteral("TRAININGSPROG")))
        return;
    try {
        TWarteCursor cursor;
        QSqlQuery q = SqlVorbereiten(*m_db, QStringLiteral("SELECT WURF, WURFZEIT, WURFART, WURFZAHL, KEGELBILD FROM TRAININGSPROG"
                                                          " WHERE BEZEICHNUNG = :b ORDER BY WURF"));
        q.bindValue(":b", name);
        SqlAusfuehren(q);
        while (q.next()) {
            const int wurf = q.value(0).toInt();
            if (wurf < 1 || wurf > WuerfeMax)
                continue;   // no place in a programme of 50 throws
            zeileSetzen(Modell->rowCount(), wurf, WurfartText(q.value(2).toInt()), q.value(3).toInt(), q.value(4).toString());
            // Each row overwrites the field; because the query sorts by WURF, the last and highest
            // number stays: throws 1 to 30 leave 30.
            EWurf->setText(QString::number(wurf));
            EWurfzeit->setText(q.value(1).toString());
        }
    } catch (const std::exception &) {
        // a programme that cannot be read leaves the grid empty
    }
}

void TTrainingIndividual::kegelZeigen(int k)
{
    Kegel[k]->setStyleSheet(m_rot[k] ? QStringLiteral("background-color: red") : QStringLiteral("background-color: white"));
}

void TTrainingIndividual::ZeileOeffnen(int r)
{
    if (r < 0 || r >= Modell->rowCount())
        return;
    m_zeile = r;
    GridView->setCurrentIndex(Modell->index(r, 1));
    const QString art = zelle(Modell, r, 1);
    CWurfart->setCurrentIndex(art == QLatin1String("Abräumen") ? 1 : 0);
    const int zahl = zelle(Modell, r, 2).toInt();
    // Appended rows and follow-up throws read as 0, but the field's range starts at 1.
    EWurfzahl->setText(QString::number(zahl == 0 ? 1 : zahl));
    const QString bild = zelle(Modell, r, 3);
    const auto kegel = KegellisteLesen(bild);
    for (int k = 1; k <= 9; ++k) {
        // A row without a picture opens with all nine pins red; otherwise only the pins named in
        // it are red, as 1, 5 and 9 for 1-5-9.
        m_rot[k] = bild.isEmpty() || kegel[static_cast<std::size_t>(k)] != 0;
        kegelZeigen(k);
    }
    // Needed besides the signal: setCurrentIndex fires it only for a changed index, and that was
    // before EWurfzahl got its text.
    WurfartGeaendert();
    PanelWurf->show();
}

void TTrainingIndividual::WurfartGeaendert()
{
    const bool abraeumen = CWurfart->currentText() == QLatin1String("Abräumen");
    EWurfzahl->setEnabled(abraeumen);
    if (!abraeumen)
        EWurfzahl->setText(QStringLiteral("1"));
}

// Changes only the panel's state. The row in the grid gets the picture in PanelOk, so
// PanelAbbrechen has nothing to take back.
void TTrainingIndividual::KegelKlicken(int k)
{
    if (k < 1 || k > 9)
        return;
    m_rot[k] = !m_rot[k];
    kegelZeigen(k);
}

void TTrainingIndividual::PanelOk()
{
    // EWurf can shorten the grid while the panel is open, so the remembered row is checked again.
    const int r = m_zeile;
    if (r < 0 || r >= Modell->rowCount())
        return;
    QString bild;
    for (int k = 1; k <= 9; ++k)
        if (m_rot[k])
            bild += QString::number(k) + QLatin1Char('-');
    // Removes the last dash: pins 1, 5 and 9 give 1-5-9- and then 1-5-9. With no red pin there is
    // no dash to remove.
    bild.chop(bild.isEmpty() ? 0 : 1);
    const int zahl = std::max(EWurfzahl->text().toInt(), 1);
    const int wurf = zelle(Modell, r, 0).toInt();
    zeileSetzen(r, wurf, CWurfart->currentText(), zahl, bild);
    // A count of 3 on row 4 turns rows 5 and 6 into follow-up throws with count 0 and the same
    // picture; the end of the grid cuts the run short.
    for (int n = 1; n < zahl && r + n < Modell->rowCount(); ++n)
        zeileSetzen(r + n, zelle(Modell, r + n, 0).toInt(), Folgewurf, 0, bild);
    PanelWurf->hide();
    GridView->clearSelection();
    m_geaendert = true;
}

void TTrainingIndividual::PanelAbbrechen()
{
    PanelWurf->hide();
    GridView->clearSelection();
}

void TTrainingIndividual::WurfanzahlGeaendert()
{
    int wuerfe = EWurf->text().toInt();
    if (wuerfe > WuerfeMax) {
        // a programme holds 50 throws
        wuerfe = WuerfeMax;
        EWurf->setText(QString::number(wuerfe));
    }
    wuerfe = std::max(wuerfe, 0);
    const int alt = Modell->rowCount();
    Modell->setRowCount(wuerfe);   // drops rows at the end or appends numbered ones
    // Runs only when the grid has grown: from 20 to 25 throws it fills rows 20 to 24 with the
    // numbers 21 to 25. The other columns stay without items.
    for (int r = alt; r < wuerfe; ++r)
        Modell->setItem(r, 0, new QStandardItem(QString::number(r + 1)));
}

void TTrainingIndividual::Uebernehmen()
{
    if (CTrainingsname->currentText().isEmpty()) {
        CTrainingsname->setFocus();
        return;
    }
    // Brings the grid to the count in EWurf first, so the copying below works with matching
    // numbers.
    WurfanzahlGeaendert();
    const int wuerfe = EWurf->text().toInt();
    if (wuerfe > 0 && m_geaendert && m_programm) {
        const QString individual = QStringLiteral("Individual");
        if (m_satzfeld)
            m_satzfeld->setText(individual);
        if (m_satzauswahl) {
            // In a combo box that cannot be edited, setCurrentText picks only existing entries, so
            // the entry must be added first.
            if (m_satzauswahl->findText(individual) < 0)
                m_satzauswahl->addItem(individual);
            m_satzauswahl->setCurrentText(individual);
        }
        TTrainingVorwDef &p = *m_programm;
        p.Wuerfe = wuerfe;
        p.Wurfzeit = EWurfzeit->text().toInt();
        // Writes all 50 places and not just the used ones: with 30 throws, places 31 to 50 become
        // 0, so nothing of a longer programme remains.
        for (int i = 1; i <= WuerfeMax; ++i) {
            const int r = i - 1;
            const bool da = r < Modell->rowCount();
            p.Wurfart[i] = static_cast<quint16>(da ? WurfartNummer(zelle(Modell, r, 1)) : 0);
            p.Wurfzahl[i] = static_cast<quint16>(da ? zelle(Modell, r, 2).toInt() : 0);
            p.Kegelbild[i] = da ? KegellisteMaske(zelle(Modell, r, 3)) : 0;
        }
    }
    accept();
}
