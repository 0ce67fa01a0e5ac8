/*
 * Builds four small dialogs: an editor for the info lines, a question about saving a game or a
 * team, the preliminary-round values of a team, and a text field of limited length. They differ in
 * when input takes effect. TInfoblock writes to the current slot only after Ok, TMannschaftsdaten
 * writes each valid change straight into the bound team, and THinweisSpeichern leaves its answer
 * to be read through getters. Aktivieren or Binden puts the starting values into the first three.
 */
#include "engine/windows/kleinedialoge.h"
#include "data/db/schema.h"

#include "engine/ports.h"
#include "foundation/spieltexte.h"
#include "engine/windows/infoblock.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QStyledItemDelegate>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
QString u(const char *t) { return Uebersetzt(Allgemein, QString::fromUtf8(t)); }

// Ok is connected to the virtual accept, so a dialog that overrides it, such as TInfoblock, can
// check its input before closing. The second button closes with `neinCode`, and `neinStandard`
// decides whether it is the default button for Enter. The layout has no parent yet; the caller
// must add it to its own.
QHBoxLayout *knopfleiste(QDialog *d, const char *ok, const char *nein, QDialog::DialogCode neinCode, bool neinStandard)
{
    auto *bOk = new QPushButton(u(ok), d);
    bOk->setToolTip(QStringLiteral("Änderungen speichern"));
    auto *bNein = new QPushButton(u(nein), d);
    bNein->setDefault(neinStandard);
    QObject::connect(bOk, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(bNein, &QPushButton::clicked, d, [d, neinCode] { d->done(neinCode); });
    auto *l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(bOk);
    l->addWidget(bNein);
    return l;
}
} // namespace

// --- TInfoblock

namespace {
// Cell editors that take at most the width of the column a cell is stored in.
class TZellenbreite : public QStyledItemDelegate {
public:
    TZellenbreite(QMap<int, int> breiten, QObject *parent) : QStyledItemDelegate(parent), m_breiten(std::move(breiten)) {}
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, o, i);
        // A column missing from the map gives 0 and so stays without a limit, as does an editor
        // that is not a line edit.
        if (auto *e = qobject_cast<QLineEdit *>(w); e && m_breiten.value(i.column()) > 0)
            e->setMaxLength(m_breiten.value(i.column()));
        return w;
    }

private:
    // Maximum text length by column number of the view.
    QMap<int, int> m_breiten;
};
} // namespace

TInfoblock::TInfoblock(TDatenbank &db, int art, QWidget *parent) : QDialog(parent), m_db(db), m_art(art)
{
    setWindowTitle(u("Infoblock"));
    Modell = new QStandardItemModel(14, 3, this);
    Modell->setHorizontalHeaderLabels({u("Name"), QString(), u("Inhalt")});
    Grid = new QTableView(this);
    Grid->setModel(Modell);
    // The names in column 0 and the contents in column 2 are stored in different tables, so each
    // has its own limit. Column 1 is only a gap between them.
    Grid->setItemDelegate(new TZellenbreite({{0, Spaltenbreite(QStringLiteral("INFOFELD"), QStringLiteral("BEZEICHNUNG"))},
                                             {2, Spaltenbreite(QStringLiteral("INFOBLOCK"), QStringLiteral("WERT"))}},
                                            Grid));
    Grid->setColumnWidth(0, 202);
    Grid->setColumnWidth(1, 20);
    Grid->setColumnWidth(2, 332);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Grid);
    l->addLayout(knopfleiste(this, "Ok", "Abbrechen", QDialog::Rejected, false));
    auto *menue = new QMenu(this);
    NamenAendern = menue->addAction(Uebersetzt(QStringLiteral("Menue"), QStringLiteral("Namen ändern")), this,
                                    [this] { NamenAendernUmschalten(); });
    NamenAendern->setCheckable(true);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Grid, &QWidget::customContextMenuRequested, this,
            [this, menue](const QPoint &p) { menue->popup(Grid->viewport()->mapToGlobal(p)); });
    // Records edits of the names only while "Namen ändern" is on; Uebernehmen uses the flag to
    // decide whether the names are written to the database.
    connect(Modell, &QStandardItemModel::itemChanged, this, [this](QStandardItem *i) {
        if (i->column() == 0 && NamenAendern->isChecked())
            m_namenGeaendert = true;
    });
    // The signal is emitted by QDialog::accept, which the override below calls only after the
    // length check has passed.
    connect(this, &QDialog::accepted, this, [this] { Uebernehmen(); });
    HintergrundSetzen(this, ColorInfoblock);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

// Creates the items of the grid, so it has to run before the dialog is used;
// NamenAendernUmschalten expects an item in every name cell.
void TInfoblock::Aktivieren()
{
    // setChecked does not emit triggered, so NamenAendernUmschalten does not run here. The new
    // name items are made read-only in the loop instead.
    NamenAendern->setChecked(false);
    const QSignalBlocker sperre(Modell);
    const TInfozeilen namen = InfofeldLaden(m_db, m_art);
    const TWettkDef *w = AktWettk();
    for (int r = 0; r < 14; ++r) {
        auto *name = new QStandardItem(namen[r + 1]);
        name->setEditable(false);
        Modell->setItem(r, 0, name);
        auto *abstand = new QStandardItem;
        // Without flags the gap cell can be neither selected nor edited.
        abstand->setFlags(Qt::NoItemFlags);
        Modell->setItem(r, 1, abstand);
        // Without a current slot the contents are shown empty.
        Modell->setItem(r, 2, new QStandardItem(w ? w->Infozeilen[r + 1] : QString()));
    }
    m_namenGeaendert = false;
    Grid->setCurrentIndex(Modell->index(0, 2));
}

void TInfoblock::NamenAendernUmschalten()
{
    const bool an = NamenAendern->isChecked();
    // setEditable reports an item change, and the action is already checked when the names are
    // unlocked. Without the blocker, unlocking alone would mark the names as changed.
    const QSignalBlocker sperre(Modell);
    for (int r = 0; r < 14; ++r)
        Modell->item(r, 0)->setEditable(an);
}

// Checks the lines while the dialog is still open. If one is too long, the message is shown and
// the dialog stays open with all input, so the user can shorten it. The checked copy is dropped;
// Uebernehmen reads the grid again.
void TInfoblock::accept()
{
    TInfozeilen zeilen;
    for (int r = 0; r < 14; ++r)
        zeilen[r + 1] = Modell->item(r, 2) ? Modell->item(r, 2)->text() : QString();
    try {
        InfozeilenPruefen(m_db, zeilen);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
        return;
    }
    QDialog::accept();
}

// Puts the lines into the slot that is current at this moment and marks it as changed; they are
// not written to INFOBLOCK here. Changed names, in contrast, go to the database at once, even
// without a current slot.
void TInfoblock::Uebernehmen()
{
    if (TWettkDef *w = AktWettk()) {
        for (int r = 0; r < 14; ++r)
            w->Infozeilen[r + 1] = Modell->item(r, 2) ? Modell->item(r, 2)->text() : QString();
        w->Geaendert = 1;
    }
    if (m_namenGeaendert) {
        TInfozeilen namen;
        for (int r = 0; r < 14; ++r)
            namen[r + 1] = Modell->item(r, 0)->text();
        // The dialog has already been accepted, so a failure to store the names is only reported.
        // The lines already copied into the slot stay there.
        try {
            InfofeldSpeichern(m_db, m_art, namen);
        } catch (const std::exception &e) {
            HinweisZeigen(QString::fromUtf8(e.what()));
        }
    }
}

// --- THinweisSpeichern

THinweisSpeichern::THinweisSpeichern(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(u("Spiel speichern ?"));
    setToolTip(QStringLiteral("Spiel mit Ergebnissen für eine Fortsetzung speichern"));
    CBSpiel = new QCheckBox(u("Spiel speichern"), this);
    CBMannschaft = new QCheckBox(u("Mannschaft speichern"), this);
    EKurzname = new QLineEdit(this);
    auto *label = new QLabel(u("Kurzname:"), this);
    label->setToolTip(QStringLiteral("eindeutiger Speichername"));
    auto *l = new QGridLayout(this);
    l->addWidget(CBSpiel, 0, 0, 1, 2);
    l->addWidget(CBMannschaft, 1, 0, 1, 2);
    l->addWidget(label, 2, 0);
    l->addWidget(EKurzname, 2, 1);
    // "Nein" is the default button, so Enter declines saving unless another button has the focus.
    l->addLayout(knopfleiste(this, "Ok", "Nein", QDialog::Rejected, true), 3, 0, 1, 2);
    // The two boxes work as a pair of radio buttons.
    connect(CBSpiel, &QCheckBox::clicked, this, [this] { SpielWaehlen(); });
    // clicked is used because setChecked does not emit it; the handlers can set both boxes without
    // calling each other.
    connect(CBMannschaft, &QCheckBox::clicked, this, [this] { MannschaftWaehlen(); });
    HintergrundSetzen(this, UiUmgebung().ColorHinweis);
    if (UiUmgebung().HinweisSize > 100)
        FensterSkalieren(this, UiUmgebung().HinweisSize);
    Aktivieren();
}

void THinweisSpeichern::Aktivieren() { SpielWaehlen(); }

void THinweisSpeichern::SpielWaehlen()
{
    // A click on the box that is already checked would clear it. Setting both states here checks
    // it again, so exactly one box is on.
    CBSpiel->setChecked(true);
    CBMannschaft->setChecked(false);
    EKurzname->setEnabled(false);
}

void THinweisSpeichern::MannschaftWaehlen()
{
    CBSpiel->setChecked(false);
    CBMannschaft->setChecked(true);
    // The short name is needed only for saving a team; SpielWaehlen locks the field but keeps its
    // text.
    EKurzname->setEnabled(true);
}

bool THinweisSpeichern::SpielSpeichern() const { return CBSpiel->isChecked(); }
// Returns the text even while the field is locked, so ask SpielSpeichern first.
QString THinweisSpeichern::Kurzname() const { return EKurzname->text(); }

// --- TMannschaftsdaten

TMannschaftsdaten::TMannschaftsdaten(QWidget *parent) : QDialog(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    setWindowTitle(u("Mannschaftsdaten"));
    EVorErgebnis = new QLineEdit(this);
    EVorErgebnis->setMaxLength(4);
    EVorErgebnis->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    EVorSaP = new QLineEdit(this);
    EVorMaP = new QLineEdit(this);
    EVorTaP = new QLineEdit(this);
    EVorTaP->setInputMask(QStringLiteral("9"));
    auto *gruppe = new QGroupBox(u("Vorrunde"), this);
    auto *g = new QGridLayout(gruppe);
    const std::pair<const char *, QLineEdit *> felder[] = {
        {"Ergebnis:", EVorErgebnis}, {"SaP:", EVorSaP}, {"MaP:", EVorMaP}, {"TaP:", EVorTaP}};
    int r = 0;
    for (const auto &[text, feld] : felder) {
        g->addWidget(new QLabel(u(text), gruppe), r, 0);
        g->addWidget(feld, r++, 1);
    }
    auto *l = new QVBoxLayout(this);
    l->addWidget(gruppe);
    // Connects an edit field to one float member of the team. The member pointer names the target,
    // and the captures are by value because the handler outlives this constructor. With
    // `leerIgnorieren` an emptied field leaves the old value in place.
    auto punkte = [this](QLineEdit *feld, float TMannschaftDef::*wert, bool leerIgnorieren) {
        connect(feld, &QLineEdit::textChanged, this, [this, feld, wert, leerIgnorieren] {
            // m_m is read at each change and not captured, so the same connection serves whichever
            // team is bound at the time.
            if (m_laden || !m_m || (leerIgnorieren && feld->text().trimmed().isEmpty()))
                return;
            bool ok = false;
            const float v = PunkteLesen(feld->text(), &ok);
            // Text that cannot be read as points leaves the stored value unchanged, for example
            // while the user is still typing.
            if (ok)
                m_m->*wert = v;
        });
    };
    connect(EVorErgebnis, &QLineEdit::textChanged, this, [this] {
        // The result is kept as text, not as a number, and is cut to four characters like the
        // field itself.
        if (!m_laden && m_m)
            m_m->VorTotal.setText(EVorErgebnis->text().left(4));
    });
    punkte(EVorSaP, &TMannschaftDef::VorSaP, true);
    punkte(EVorMaP, &TMannschaftDef::VorMaP, true);
    // For TaP an empty field is passed to PunkteLesen too, and its ok flag decides whether a value
    // is stored.
    punkte(EVorTaP, &TMannschaftDef::VorTaP, false);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

// Shows the values of a team and makes it the target of later edits. The team is not owned: bind
// another one or null before it is destroyed. Null empties the fields and stops the writing.
void TMannschaftsdaten::Binden(TMannschaftDef *m)
{
    m_m = m;
    // setText emits textChanged, and m_m already points to the new team. Without this flag the
    // formatted texts would be written back into the values they were made from.
    m_laden = true;
    EVorErgebnis->setText(m ? m->VorTotal.text() : QString());
    EVorSaP->setText(m ? PunkteText(m->VorSaP) : QString());
    EVorMaP->setText(m ? PunkteText(m->VorMaP) : QString());
    EVorTaP->setText(m ? PunkteText(m->VorTaP) : QString());
    m_laden = false;
}

// --- TInfotext

TInfotext::TInfotext(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(u("Info"));
    REInfotext = new QTextEdit(this);
    REInfotext->setFont(QFont(QStringLiteral("Arial"), 10));
    // QTextEdit has no length limit of its own, so the surplus is removed after each change. It is
    // cut at the end of the text, even when the new characters were typed or pasted further up.
    connect(REInfotext, &QTextEdit::textChanged, this, [this] {
        const QString t = REInfotext->toPlainText();
        if (t.size() > MaxZeichen) {
            QTextCursor c = REInfotext->textCursor();
            c.movePosition(QTextCursor::End);
            // With three characters too many, the last three are selected and removed. The removal
            // emits textChanged again, but the text then fits and the handler does nothing more.
            c.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, static_cast<int>(t.size()) - MaxZeichen);
            c.removeSelectedText();
        }
    });
    auto *l = new QVBoxLayout(this);
    l->addWidget(REInfotext);
    l->addLayout(knopfleiste(this, "Ok", "Abbrechen", QDialog::Rejected, false));
    HintergrundSetzen(this, ColorSchreiben);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}
