/*
 * Fits the general list editor to the teams of the current competition, which live in the slot and
 * not in a database table. Rows are string lists read from the slot, and a saved row is written
 * back to the team whose number it carries. Since the list is loaded sorted, that number and not
 * the row position identifies a team, and every removal has to renumber the remaining rows.
 * Handlers of the base editor that would bypass the team limit or the renumbering are replaced in
 * the constructor. With a target set by the caller, accepting a row also assigns the starter and
 * fills the caller's fields.
 */
#include "competitions/individual/mannschaftendialog.h"

#include "competitions/individual/wettkmannschaften.h"
#include "data/settings/einstellungen.h"
#include "engine/slots/mannschaften.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/werte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace {
// The tags are also positions in a row's string list. They must match the column order in art()
// and the order in which Lesen() builds a row.
constexpr int TagName = 0, TagNation = 1, TagGruppe = 2, TagWertung = 3, TagSpieler = 4, TagNummer = 5;
const QString Ja = QStringLiteral("ja");

TListenEditorArt art()
{
    TListenEditorArt a;
    a.Titel = QStringLiteral("Mannschaften");
    a.Loeschwort = QStringLiteral("Mannschaft");
    a.Spalten = {{QStringLiteral("Mannschaft"), QStringLiteral("NAME"), 30},
                 {QStringLiteral("Nation"), QStringLiteral("NATION"), 30},
                 {QStringLiteral("Gruppe"), QStringLiteral("GRUPPE"), 20},
                 {QStringLiteral("Wertung"), QStringLiteral("WERTUNG"), 2},
                 {QStringLiteral("Spieler"), QStringLiteral("SPIELER"), 2},
                 {QStringLiteral("Nummer"), QStringLiteral("NUMMER"), 2, true}};
    // The key is the team number, so a team can be renamed without losing its identity.
    a.SchluesselTag = TagNummer;
    a.PanelUnterZeile = true;
    a.SortiertLaden = true;
    return a;
}

QComboBox *kombi(int breite)
{
    auto *c = new QComboBox;
    c->setEditable(true);
    // The limit is the same as the column width given in art() for this field.
    c->lineEdit()->setMaxLength(breite);
    return c;
}

} // namespace

TMannschaften::TMannschaften(QWidget *parent) : TListenEditor(art(), parent)
{
    setWindowTitle(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Mannschaften")));
    setToolTip(QStringLiteral("Mannschaften definieren"));
    BtnImportieren->hide();
    CName = kombi(30);
    CNation = kombi(30);
    CGruppe = kombi(20);
    FeldErsetzen(TagName, CName, CName->lineEdit());
    FeldErsetzen(TagNation, CNation, CNation->lineEdit());
    FeldErsetzen(TagGruppe, CGruppe, CGruppe->lineEdit());
    // "Wertung der ersten" n "Spieler": the tick mirrors into the row's text.
    CBWertung = new QCheckBox(QStringLiteral("Wertung der ersten"));
    auto *wertung = new QWidget;
    auto *h = new QHBoxLayout(wertung);
    h->setContentsMargins(0, 0, 0, 0);
    // The hidden field gives the tick a text form, so the editor can load and save it like the
    // other fields: "ja" or empty.
    auto *spiegel = new QLineEdit;
    spiegel->hide();
    h->addWidget(CBWertung);
    h->addWidget(spiegel);
    FeldErsetzen(TagWertung, wertung, spiegel);
    // The two connections call each other but come to rest, because setting an unchanged text or
    // tick emits no signal. Any text other than "ja" clears the tick, which in turn empties the
    // text.
    connect(CBWertung, &QCheckBox::toggled, spiegel, [spiegel](bool an) { spiegel->setText(an ? Ja : QString()); });
    connect(spiegel, &QLineEdit::textChanged, CBWertung, [this](const QString &t) { CBWertung->setChecked(t == Ja); });
    QLineEdit *zahl = Felder[TagSpieler];
    // Allows up to two digits and also an empty field, so the number can be deleted while typing.
    zahl->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), zahl));
    connect(zahl, &QLineEdit::textChanged, this, [this, zahl](const QString &t) {
        bool ok = false;
        const int n = t.toInt(&ok);
        // With six counting players an entered 8 becomes 6. The setText call fires this handler
        // once more, but 6 is no longer above the limit. Empty text fails the conversion and is
        // left alone.
        if (ok && n > MannschaftSpieler_())
            zahl->setText(QString::number(MannschaftSpieler_()));
    });
    // The number is hidden from the user, but its field still carries the key that Schreiben()
    // reads.
    if (auto *form = qobject_cast<QFormLayout *>(Panel->layout()))
        form->setRowVisible(TagNummer, false);
    // The list's own handlers where the teams differ from a table.
    disconnect(BtnNeu, &QPushButton::clicked, nullptr, nullptr);
    // The disconnect with null receivers drops every handler of the signal. Without it the base
    // editor's handler would run as well, and one click would act twice. Copy and edit keep their
    // inherited handlers.
    connect(BtnNeu, &QPushButton::clicked, this, &TMannschaften::MannschaftNeuClick);
    disconnect(MNeu, &QAction::triggered, nullptr, nullptr);
    connect(MNeu, &QAction::triggered, this, &TMannschaften::MannschaftNeuClick);
    disconnect(MEinfuegen, &QAction::triggered, nullptr, nullptr);
    connect(MEinfuegen, &QAction::triggered, this, &TMannschaften::MannschaftEinfuegenClick);
    disconnect(BtnLoeschen, &QPushButton::clicked, nullptr, nullptr);
    connect(BtnLoeschen, &QPushButton::clicked, this, &TMannschaften::MannschaftLoeschenClick);
    disconnect(MLoeschen, &QAction::triggered, nullptr, nullptr);
    connect(MLoeschen, &QAction::triggered, this, &TMannschaften::MannschaftLoeschenClick);
    disconnect(MAllesLoeschen, &QAction::triggered, nullptr, nullptr);
    connect(MAllesLoeschen, &QAction::triggered, this, &TMannschaften::MannschaftenLoeschenClick);
    disconnect(MAusschneiden, &QAction::triggered, nullptr, nullptr);
    connect(MAusschneiden, &QAction::triggered, this, &TMannschaften::MannschaftAusschneidenClick);
    for (QAction *a : {MNeu, MAusschneiden, MKopieren, MEinfuegen, MLoeschen, MAllesLoeschen, MAendern})
        PopupListe->addAction(a);
    AuswahlmodusSetzen(false);
}

int TMannschaften::MannschaftSpieler_() const
{
    // Without a slot the limit is 0, which the player field then applies to its input.
    const TWettkDef *w = slot();
    return w ? w->MannschaftSpieler : 0;
}

// Asked anew on each call and not stored, so the dialog works on whichever competition is current.
TWettkDef *TMannschaften::slot() const { return AktWettk(); }

bool TMannschaften::SpeicherBereit() const { return slot() != nullptr; }

void TMannschaften::AuswahlmodusSetzen(bool auswahl) { BtnUebernehmen->setVisible(auswahl); }

void TMannschaften::FormActivate()
{
    setMinimumHeight(ZielName ? 250 : 280);
    if (Werte) {
        Werte->ComboBoxFuellen(QStringLiteral("Mannschaft"), CName);
        Werte->ComboBoxFuellen(QStringLiteral("Gruppe"), CGruppe);
        Werte->ComboBoxFuellen(QStringLiteral("Nation"), CNation);
    }
    ListeLaden();
    // Disables just the button; the menu action is stopped by the row count check in
    // MannschaftNeuClick().
    BtnNeu->setEnabled(Modell->rowCount() < MaxMannschaften);
    AblageLeeren();
    // Tells the next showEvent() that the list is already loaded.
    m_aktiviert = true;
}

void TMannschaften::showEvent(QShowEvent *e)
{
    // A caller may activate the dialog before showing it, and the flag then prevents a second
    // load. It is reset here so that a later showing without such a call loads the list afresh.
    if (!m_aktiviert)
        FormActivate();
    m_aktiviert = false;
    TListenEditor::showEvent(e);
}

QList<QStringList> TMannschaften::Lesen()
{
    QList<QStringList> zeilen;
    TWettkDef *w = slot();
    if (!w)
        return zeilen;
    for (int k = 1; k <= std::clamp(w->MannschaftAnzahl, 0, MaxMannschaften); ++k) {
        const TMannschaftDef &m = WettkMannschaft(*w, k);
        // The tick has no field of its own in the team: 6 players read as "ja" and "6", 0 players
        // as an empty text and "0".
        zeilen << QStringList{m.Name, m.Nation, m.Gruppe, m.Spieler > 0 ? Ja : QString(), QString::number(m.Spieler),
                              QString::number(k)};
    }
    return zeilen;
}

int TMannschaften::Teamnummer(int zeile) const { return Zeile(zeile).value(TagNummer).toInt(); }

void TMannschaften::Schreiben(const QStringList &z)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // The reverse of Lesen(): without the tick 0 is stored, whatever number the player field still
    // shows.
    const int spieler = z.value(TagWertung) == Ja ? z.value(TagSpieler).toInt() : 0;
    if (NeuModus()) {
        MannschaftAnhaengen(*w, z.value(TagName), z.value(TagNation), z.value(TagGruppe), spieler);
    } else {
        MannschaftAendern(*w, z.value(TagNummer).toInt(), z.value(TagName), z.value(TagNation), z.value(TagGruppe), spieler);
    }
}

// Empty because teams are removed through zeileEntfernen(), which also renumbers the rows that
// stay.
void TMannschaften::Entfernen(const QString &) {}

void TMannschaften::NeuVorbereiten()
{
    TWettkDef *w = slot();
    if (ZielStarter >= 1 && ZielStarter <= MaxStarter && w) {
        // ZielStarter is a record index, so it goes straight into Spieler and not through the list
        // order.
        const TSpielerDef &s = w->Spieler[ZielStarter];
        CName->setCurrentText(s.MannschaftName);
        CNation->setCurrentText(s.Nation);
        CGruppe->setCurrentText(s.Gruppe);
    } else {
        CName->setCurrentText(QString());
        CNation->setCurrentIndex(-1);
        CGruppe->setCurrentIndex(-1);
    }
    const int n = w ? w->MannschaftSpieler : 0;
    CBWertung->setChecked(n > 0);
    Felder[TagSpieler]->setText(QString::number(n));
}

// Returns the tag of the field that is wrong, or -1 when the row can be saved.
int TMannschaften::PanelPruefen(bool neu)
{
    TWettkDef *w = slot();
    const QString name = CName->currentText();
    if (!w || name.isEmpty())
        return TagName;
    // Rows and starters find their team by name: no two teams share one.
    const int eigene = neu ? 0 : Teamnummer(FokusZeilennummer());
    // An edited row may keep its own name, so its own number is exempt. A new row uses 0, which no
    // found team has.
    const int vorhanden = MannschaftSuchen(*w, name);
    if (vorhanden > 0 && vorhanden != eigene)
        return TagName;
    // A new row carries the number its team gets: the next after the last.
    if (neu)
        Felder[TagNummer]->setText(QString::number(std::clamp(w->MannschaftAnzahl, 0, MaxMannschaften) + 1));
    return -1;
}

void TMannschaften::MannschaftNeuClick()
{
    // Needed besides the disabled button because the menu action leads here too.
    if (Modell->rowCount() >= MaxMannschaften)
        return;
    NeuClick();
}

void TMannschaften::MannschaftEinfuegenClick()
{
    if (Modell->rowCount() >= MaxMannschaften || !AblageGefuellt())
        return;
    EinfuegenClick();
}

bool TMannschaften::zeileEntfernen(int r)
{
    TWettkDef *w = slot();
    const int nr = Teamnummer(r);
    // The call takes the team's position counted from 0, hence nr - 1. If it reports failure, the
    // list is left untouched.
    if (!w || nr < 1 || !MannschaftEntfernen(*w, nr - 1, StarterAnzeigen))
        return false;
    // Has to come before the removal, while index r still means this row.
    Liste->selectionModel()->select(Modell->index(r, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    Modell->Entfernen(r);
    for (int z = 0; z < Modell->rowCount(); ++z) {
        QStringList werte = Zeile(z);
        const int n = werte.value(TagNummer).toInt();
        // Compares numbers and not positions, as the list is sorted. After team 2 of 4 is removed,
        // 3 becomes 2 and 4 becomes 3, wherever their rows stand.
        if (n > nr) {
            werte[TagNummer] = QString::number(n - 1);
            Modell->ZeileSetzen(z, werte);
        }
    }
    return true;
}

namespace {
QList<int> markiert(QTableView *l)
{
    QList<int> zeilen;
    for (const QModelIndex &i : l->selectionModel()->selectedRows())
        zeilen << i.row();
    // The selection model promises no row order, and the callers depend on the first or last entry
    // being the smallest or largest row.
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}
} // namespace

void TMannschaften::MannschaftLoeschenClick()
{
    const QString g = QStringLiteral("Hinweis");
    // The selection is read again in each round because removing a row changes it. Work runs from
    // the bottom up.
    for (QList<int> zeilen = markiert(Liste); !zeilen.isEmpty(); zeilen = markiert(Liste)) {
        const int r = zeilen.last();
        const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Mannschaft")) + QLatin1Char(' ') + Zeile(r).value(TagName)
                                    + QLatin1Char(' ') + TextUebersetzen(g, QStringLiteral("wirklich löschen ?")));
        if (a == mrJa)
            zeileEntfernen(r);
        else if (a == mrNein)
            Liste->selectionModel()->select(Modell->index(r, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        else
            break;
    }
    StatusZeigen();
}

void TMannschaften::MannschaftenLoeschenClick()
{
    QList<int> zeilen = markiert(Liste);
    if (zeilen.isEmpty()
        || FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != mrJa)
        return;
    // One question covers all marked rows. Taking the highest row first keeps the collected
    // numbers valid: with rows 2, 5 and 7, removing 7 does not move 5 or 2.
    while (!zeilen.isEmpty()) {
        const int r = zeilen.takeLast();
        if (!zeileEntfernen(r))
            Liste->selectionModel()->select(Modell->index(r, 0), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    StatusZeigen();
}

void TMannschaften::MannschaftAusschneidenClick()
{
    const QList<int> zeilen = markiert(Liste);
    // Cuts a single row, the topmost marked one, or the focused row when none is marked.
    const int r = zeilen.isEmpty() ? FokusZeilennummer() : zeilen.first();
    if (r < 0)
        return;
    // Copying comes first, since the row is gone afterwards.
    KopierenClick();
    zeileEntfernen(r);
    StatusZeigen();
}

void TMannschaften::Uebernehmen(const QStringList &zeile)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const QString name = zeile.value(TagName);
    if (const int k = MannschaftSuchen(*w, name); k > 0)
        WettkMannschaft(*w, k).Fest = 1;
    // If the starter cannot be put into the team, the caller's fields stay as they were. Without a
    // target starter the assignment is skipped.
    if (ZielStarter >= 1 && ZielStarter <= MaxStarter && !SpielerMannschaftZuordnen(*w, ZielStarter, name))
        return;
    if (ZielAuswahl) {
        ZielAuswahl->clear();
        // The names are refilled before the text is set, so teams added in this dialog can be
        // chosen.
        for (int r = 0; r < Modell->rowCount(); ++r)
            ZielAuswahl->addItem(Zeile(r).value(TagName));
        ZielAuswahl->setCurrentText(name);
    }
    if (ZielName)
        ZielName->setText(name);
}
