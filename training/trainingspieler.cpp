/*
 * Edits the programmes of a starter's four sets on a working copy, m_arbeit, so the starter
 * himself stays untouched until OkClick copies the result back. Binden has to supply the slot and
 * the starter before Aktivieren, which fills the combos and takes the copy; only then is the
 * dialog ready to be shown. A selection made afterwards runs through SatzGeaendert, which rebuilds
 * or loads the working programme of that set. The Standard, Normal and Individual buttons take the
 * same path through auswaehlen, once per set.
 */
#include "training/trainingspieler.h"

#include "data/settings/einstellungen.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/ui/uiumgebung.h"
#include "engine/windows/trainingsprogramme.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "training/trainingindividual.h"
#include "training/trainingspeicher.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace {
// Doubles as combo entry and comparison value, so it stays untranslated in the combos; only the
// button caption passes through u(). A translated entry would no longer match the tests against
// Normal below.
const QString Normal = QStringLiteral("Normal");
const QString Standard = QStringLiteral("Standard");
QString u(const char *t) { return TextUebersetzen(QStringLiteral("Allgemein"), QString::fromUtf8(t)); }
} // namespace

TTrainingSpieler::TTrainingSpieler(TDatenbank *db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(u("Training Spieler"));
    LName = new QLabel(this);
    auto *l = new QGridLayout(this);
    l->addWidget(new QLabel(u("Name:"), this), 0, 0);
    l->addWidget(LName, 0, 1, 1, 3);
    for (int k = 1; k <= 4; ++k) {
        CTrainingSatz[k] = new QComboBox(this);
        CTrainingSatz[k]->setObjectName(QStringLiteral("CTrainingSatz%1").arg(k));
        ETrainingSatz[k] = new QLineEdit(this);
        ETrainingSatz[k]->setObjectName(QStringLiteral("ETrainingSatz%1").arg(k));
        ETrainingSatz[k]->setReadOnly(true);
        ETrainingSatz[k]->setToolTip(QStringLiteral("Trainingsprogramm bearbeiten"));
        BtnSatz[k] = new QToolButton(this);
        BtnSatz[k]->setText(QStringLiteral("..."));
        BtnSatz[k]->setToolTip(QStringLiteral("Trainingsprogramm bearbeiten"));
        l->addWidget(new QLabel(u("Satz %1:").arg(k), this), k, 0);
        l->addWidget(CTrainingSatz[k], k, 1);
        l->addWidget(ETrainingSatz[k], k, 2);
        l->addWidget(BtnSatz[k], k, 3);
        connect(CTrainingSatz[k], &QComboBox::currentTextChanged, this, [this, k] { SatzGeaendert(k); });
        connect(BtnSatz[k], &QToolButton::clicked, this, [this, k] { SatzBearbeiten(k); });
    }
    BtnStandard = new QPushButton(u("Standard"), this);
    BtnStandard->setToolTip(QStringLiteral("vordefiniertes Training"));
    BtnNormal = new QPushButton(u("Normal"), this);
    BtnNormal->setToolTip(QStringLiteral("normales Training mit Volle und Abräumen"));
    BtnIndividual = new QPushButton(u("Individual"), this);
    BtnIndividual->setToolTip(QStringLiteral("für den Spieler gespeichertes Training"));
    BtnOk = new QPushButton(u("Ok"), this);
    BtnOk->setToolTip(QStringLiteral("in Datenbank speichern"));
    BtnAbbrechen = new QPushButton(u("Abbrechen"), this);
    l->addWidget(BtnStandard, 5, 0);
    l->addWidget(BtnNormal, 5, 1);
    l->addWidget(BtnIndividual, 5, 2);
    l->addWidget(BtnOk, 6, 1);
    l->addWidget(BtnAbbrechen, 6, 2);
    Individual = new TTrainingIndividual(db, this);
    connect(BtnStandard, &QPushButton::clicked, this, [this] { StandardClick(); });
    connect(BtnNormal, &QPushButton::clicked, this, [this] { NormalClick(); });
    connect(BtnIndividual, &QPushButton::clicked, this, [this] { IndividualClick(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    FensterSkalieren(this, DialogSize);
}

// Keeps bare pointers, so slot, starter and field must outlive the use of the dialog. The height
// is multiplied before the integer division: without a field and with DialogSize 125 it is 270 *
// 125 / 100 = 337; values below 100 count as 100.
void TTrainingSpieler::Binden(TWettkDef *slot, TSpielerDef *starter, QLineEdit *feld)
{
    m_slot = slot;
    m_starter = starter;
    m_feld = feld;
    // opened from a field of the training window it is lower
    resize(width(), (feld ? 240 : 270) * std::max(100, int(DialogSize)) / 100);
}

// A name missing from the combo is added first, because findText would otherwise give -1 and clear
// the selection. The closing call of SatzGeaendert is needed when the name was already selected:
// the index then does not change, no signal comes, and an edited working programme would not be
// reloaded.
void TTrainingSpieler::auswaehlen(int k, const QString &name)
{
    QComboBox *c = CTrainingSatz[k];
    if (!name.isEmpty() && c->findText(name) < 0)
        c->addItem(name);
    c->setCurrentIndex(c->findText(name));
    SatzGeaendert(k);
}

void TTrainingSpieler::Aktivieren()
{
    if (!m_slot || !m_starter)
        return;
    // Clearing and filling the combos emits currentTextChanged; while this flag is set
    // SatzGeaendert returns at once instead of acting on these passing selections.
    m_fuellen = true;
    QStringList namen;
    if (m_db) {
        try {
            namen = Trainingsnamen(*m_db);
        } catch (const std::exception &) {
            // no stored programmes
        }
    }
    for (int k = 1; k <= 4; ++k) {
        CTrainingSatz[k]->clear();
        CTrainingSatz[k]->addItems(namen);
        CTrainingSatz[k]->addItem(Normal);
    }
    LName->setText(m_starter->Spielername.text().left(51));
    // The working programmes first: the combo changes below rebuild or load them.
    for (int k = 1; k <= 4; ++k)
        m_arbeit[k] = m_starter->Training.Programme[k].Programm;
    // The slot's presets are shown only when all four programmes are named "Standard". With
    // "Standard" three times and "Normal" once, the starter's own four names appear.
    bool alleStandard = true;
    for (int k = 1; k <= 4; ++k)
        alleStandard = alleStandard && m_starter->Training.Programme[k].Programm.Name == Standard;
    m_fuellen = false;
    for (int k = 1; k <= 4; ++k) {
        const QString name = alleStandard ? m_slot->Trainingsvorwahlen[k].Name : m_starter->Training.Programme[k].Programm.Name;
        QComboBox *c = CTrainingSatz[k];
        if (!name.isEmpty() && c->findText(name) < 0)
            c->addItem(name);
        // Selecting the name must not reach SatzGeaendert, which would replace the copied working
        // programme; the enabled states and the text it would have set are therefore set by hand
        // below.
        const QSignalBlocker sperre(c);
        c->setCurrentIndex(c->findText(name));
        ETrainingSatz[k]->setEnabled(c->currentText() != Normal);
        BtnSatz[k]->setEnabled(c->currentText() != Normal);
        ETrainingSatz[k]->setText(c->currentText());
    }
}

// An empty selection counts as Normal and is built from the slot. Otherwise the name is stored
// first, since TrainingsprogrammLesen looks the programme up by it; throws without a stored row
// keep the values they had before.
void TTrainingSpieler::SatzGeaendert(int k)
{
    if (m_fuellen || !m_slot)
        return;
    const QString name = CTrainingSatz[k]->currentText();
    ETrainingSatz[k]->setEnabled(name != Normal);
    BtnSatz[k]->setEnabled(name != Normal);
    ETrainingSatz[k]->setText(name);
    TTrainingVorwDef &p = m_arbeit[k];
    if (name.isEmpty() || name == Normal) {
        TrainingssatzNormal(*m_slot, p);
    } else if (m_db) {
        p.Name = name;
        try {
            TrainingsprogrammLesen(*m_db, p);
        } catch (const std::exception &) {
            // the working programme keeps its values
        }
    }
}

void TTrainingSpieler::SatzBearbeiten(int k)
{
    if (!m_slot || !m_starter || CTrainingSatz[k]->currentText() == Normal)
        return;
    // The individual dialog gets the address of the working programme, not of the starter's, so
    // that cancelling this dialog still leaves the starter as he was.
    Individual->Binden(ETrainingSatz[k], CTrainingSatz[k], k, &m_arbeit[k], m_slot, m_starter->Spielername.text());
    Individual->Aktivieren();
    ModalZeigen(Individual);
}

void TTrainingSpieler::StandardClick()
{
    if (m_slot)
        for (int k = 1; k <= 4; ++k)
            auswaehlen(k, m_slot->Trainingsvorwahlen[k].Name);
}

void TTrainingSpieler::NormalClick()
{
    for (int k = 1; k <= 4; ++k)
        auswaehlen(k, Normal);
}

void TTrainingSpieler::IndividualClick()
{
    if (!m_starter || !m_db)
        return;
    QStringList namen;
    try {
        namen = TrainingVorwahlnamen(*m_db, m_starter->Passnr);
    } catch (const std::exception &) {
        return;
    }
    // Fewer than four names means nothing usable is stored for this pass number, and the present
    // selection stays. The list counts from 0 and the sets from 1, hence namen[k - 1].
    if (namen.size() < 4)
        return;
    for (int k = 1; k <= 4; ++k)
        m_arbeit[k].Name = namen[k - 1];
    for (int k = 1; k <= 4; ++k)
        auswaehlen(k, m_arbeit[k].Name);
}

void TTrainingSpieler::OkClick()
{
    if (!m_starter)
        return;
    for (int k = 1; k <= 4; ++k) {
        TTrainingVorwDef &z = m_starter->Training.Programme[k].Programm;
        const QString name = CTrainingSatz[k]->currentText();
        z = m_arbeit[k];
        // The combo decides the stored name, whatever name the working programme carries. All four
        // sets are written before TrainingsartText derives the field's text from the starter.
        z.Name = name;
    }
    if (m_feld)
        m_feld->setText(TrainingsartText(*m_starter));
    if (m_slot)
        m_slot->Geaendert = 1;
    accept();
}
