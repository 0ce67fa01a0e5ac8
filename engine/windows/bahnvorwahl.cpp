/*
 * Edits the lane ranges of a combo box in a list editor, with the combo box itself as the storage.
 * Binden sets the combo box and an optional edit field, and Aktivieren then loads the list. The
 * overrides turn a range text into two lane numbers for the panel and back again. Edits stay in
 * the list model until Uebernehmen or SchliessenClick rebuilds the combo box from it through
 * comboFuellen.
 */
#include "engine/windows/bahnvorwahl.h"

#include "engine/ports.h"
#include "engine/scoring/startfolge.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");

QString uebersetzt(const QString &text) { return Uebersetzt(Allgemein, text); }

} // namespace

// The present caption of each button is the lookup key for its translation, so this belongs right
// after the editor is built; a second call would look up texts that are already translated. A null
// hint leaves the button's tooltip as it is.
void ListenKnoepfeBeschriften(TListenEditor &e)
{
    const std::pair<QPushButton *, const char *> hinweise[] = {
        {e.BtnOk, "Änderungen speichern"}, {e.BtnAbbrechen, nullptr}, {e.BtnNeu, "neuer Eintrag"},
        {e.BtnAendern, "Eintrag ändern"}, {e.BtnLoeschen, "markierte Einträge löschen"},
        {e.BtnImportieren, "Werte importieren"}, {e.BtnExportieren, "Werte exportieren"},
        {e.BtnUebernehmen, "Eintrag übernehmen"}, {e.BtnSchliessen, "Tabelle schließen"}};
    for (const auto &[b, h] : hinweise) {
        b->setText(uebersetzt(b->text()));
        if (h)
            b->setToolTip(Uebersetzt(QStringLiteral("Hinweis"), QString::fromUtf8(h)));
    }
    e.BtnSchliessen->setDefault(true);
}

QString BahnbereichText(int von, int bis)
{
    // Equal or reversed lanes give no text: 3 and 3 is empty, as is 4 and 2.
    if (von >= bis)
        return QString();
    const QString L = QStringLiteral("Laufzeit");
    // Two neighbouring lanes are joined by "und", wider ranges by "bis": 1 and 2 give "Bahn 1 und
    // 2", 1 and 4 give "Bahn 1 bis 4" before translation.
    const QString verbindung = bis == von + 1 ? QStringLiteral("und") : QStringLiteral("bis");
    return Uebersetzt(L, QStringLiteral("Bahn")) + QLatin1Char(' ') + QString::number(von) + QLatin1Char(' ')
           + Uebersetzt(L, verbindung) + QLatin1Char(' ') + QString::number(bis);
}

namespace {
TListenEditorArt bahnvorwahlArt()
{
    TListenEditorArt a;
    a.Titel = uebersetzt(QStringLiteral("Bahnen definieren"));
    a.Loeschwort = QStringLiteral("Datensatz");
    // The range text is the whole record, which is why the methods below read only value 0 of a
    // row.
    a.Spalten = {{QStringLiteral("Bezeichnung"), QStringLiteral("BEZEICHNUNG"), 30}};
    a.NeuAlsZeile = true;
    return a;
}
} // namespace

TBahnVorwahl::TBahnVorwahl(QWidget *parent) : TListenEditor(bahnvorwahlArt(), parent)
{
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->horizontalHeader()->setSectionsClickable(false);
    for (QWidget *w : std::initializer_list<QWidget *>{BtnImportieren, BtnExportieren, LStatus, LSortierung})
        w->hide();
    ListenKnoepfeBeschriften(*this);

    // The range as two lanes: "Bahn [von] bis Bahn [bis]".
    auto *bereich = new QWidget;
    EVon = new QLineEdit(bereich);
    EBis = new QLineEdit(bereich);
    // The validators restrict the input to whole numbers; whether the two lanes form a range is
    // decided in PanelPruefen.
    EVon->setValidator(new QIntValidator(EVon));
    EBis->setValidator(new QIntValidator(EBis));
    auto *bl = new QHBoxLayout(bereich);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(new QLabel(uebersetzt(QStringLiteral("Bahn")), bereich));
    bl->addWidget(EVon);
    bl->addWidget(new QLabel(uebersetzt(QStringLiteral("bis Bahn")), bereich));
    bl->addWidget(EBis);
    FeldErsetzen(0, bereich, EVon);
    EVon->setMaxLength(32767);
    // The lane pair brings its own labels, so the form's label for this row would be a second
    // title.
    if (auto *form = qobject_cast<QFormLayout *>(Panel->layout()))
        if (QWidget *titel = form->labelForField(FeldReihe(0)))
            titel->hide();

    for (QAction *a : {MNeu, MAusschneiden, MKopieren, MEinfuegen, MLoeschen, MAllesLoeschen, MAendern})
        PopupListe->addAction(a);
    HintergrundSetzen(this, ColorWurfvorwahl);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

// Both pointers are set before Aktivieren, which reads them for the height and the list. Binding
// again without an edit field drops the earlier one.
void TBahnVorwahl::Binden(QComboBox *combo, QLineEdit *popupEdit)
{
    m_combo = combo;
    m_popup = popupEdit;
    Aktivieren();
}

void TBahnVorwahl::Aktivieren()
{
    // Sizes below 100 count as 100. With a popup edit and a size of 150 the height is 190 * 150 /
    // 100 = 285.
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    resize(width(), (m_popup ? 190 : 220) * prozent / 100);
    // An open panel belongs to a row of the old list, so it is cancelled before the list is
    // replaced.
    if (PanelOffen())
        AbbrechenClick();
    ListeLaden();
    AblageLeeren();
}

// Each entry of the combo box becomes a row with one column; without a combo box the list is
// empty.
QList<QStringList> TBahnVorwahl::Lesen()
{
    QList<QStringList> zeilen;
    if (m_combo)
        for (int i = 0; i < m_combo->count(); ++i)
            zeilen << QStringList{m_combo->itemText(i)};
    return zeilen;
}

QStringList TBahnVorwahl::Eintraege() const
{
    QStringList t;
    for (int r = 0; r < Modell->rowCount(); ++r)
        t << Modell->Zeile(r).value(0);
    return t;
}

void TBahnVorwahl::PanelFuellen(const QStringList &zeile)
{
    // an empty panel for a new row; a text that is no range shows 0 and 0
    const QString text = zeile.value(0);
    int von = 0, bis = 0;
    // Both values go back to 0 on failure, whatever the parser left in them. PanelPruefen refuses
    // the pair 0 and 0, so such a row cannot be confirmed until real lanes are entered.
    if (!zeile.isEmpty() && !BahnbereichLesen(text, von, bis))
        von = bis = 0;
    EVon->setText(zeile.isEmpty() ? QString() : QString::number(von));
    EBis->setText(zeile.isEmpty() ? QString() : QString::number(bis));
}

QStringList TBahnVorwahl::PanelLesen() const { return {BahnbereichText(EVon->text().toInt(), EBis->text().toInt())}; }

// Gives -1 when the lanes are accepted, otherwise 0, the index of the lane field. An empty edit
// fails the conversion and is refused, and so are equal lanes such as 4 and 4.
int TBahnVorwahl::PanelPruefen(bool)
{
    bool okVon = false, okBis = false;
    const int von = EVon->text().toInt(&okVon);
    const int bis = EBis->text().toInt(&okBis);
    return okVon && okBis && von < bis ? -1 : 0;
}

// OkClick returns no result; a panel that is still open afterwards is the sign that the entry was
// refused.
bool TBahnVorwahl::EditorOk()
{
    OkClick();
    return !PanelOffen();
}

// Needs a bound combo box, which both callers check. When `eintrag` is no longer in the list,
// findText gives -1 and nothing is selected.
void TBahnVorwahl::comboFuellen(const QString &eintrag)
{
    m_combo->clear();
    m_combo->addItems(Eintraege());
    m_combo->setCurrentIndex(m_combo->findText(eintrag));
}

// With a focused row its text is selected in the combo box and copied to the popup edit. Without
// one the first entry is selected, or none when the list is empty, and the popup edit keeps its
// text.
void TBahnVorwahl::Uebernehmen(const QStringList &zeile)
{
    const bool fokus = FokusZeilennummer() >= 0;
    if (m_combo) {
        comboFuellen(zeile.value(0));
        if (!fokus)
            m_combo->setCurrentIndex(m_combo->count() > 0 ? 0 : -1);
    }
    if (m_popup && fokus)
        m_popup->setText(zeile.value(0));
}

void TBahnVorwahl::SchliessenClick()
{
    // currentText is read before comboFuellen clears the box; otherwise the selection would be
    // lost. An entry changed or deleted in the list leaves the box without a selection.
    if (m_combo)
        comboFuellen(m_combo->currentText());
    TListenEditor::SchliessenClick();
}
