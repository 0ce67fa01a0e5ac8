/*
 * Builds the page on which a user edits an advert list, and connects its grid, row editor, buttons
 * and context menu to the list logic. The rows live in Logik; the grid is a plain copy that
 * GridFuellen rebuilds after each change, so selection and focus have to be set again afterwards.
 * An edit runs from a click through Logik, which opens a row, to editorOeffnen, which fills the
 * fields, and back through EditorOkClick. Methods that need the selection read it before they
 * close the editor, because closing refills the grid. The name box asks about unsaved changes
 * before its list opens.
 */
#include "displays/werbeseiten.h"
#include "data/db/schema.h"
#include "displays/werkzeugbilder.h"

#include "displays/fensterhilfe.h"
#include "displays/werbezyklus.h"

#include "data/anmeldung.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/helpers_ui.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/rtf/rtfleser.h"
#include "platform/rtf/rtfschreiber.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {


// The same number serves loading and saving the column layout, so both must use this constant.
constexpr int spaltenlayoutWerbeliste = 28;   // "WerbelisteSp"

// Both text arrays follow the order of WerbemaskeBits, because checkboxes and grid columns are
// matched to the bits by position alone. Reordering one of the three would attach the wrong
// occasion to a stored mask.
const char *const maskenText[] = {"vor Spielbeginn", "nach Spielende", "während der Probe", "während des Spiels",
                                  "bei Bahnwechsel", "bei Spielerwechsel"};
const char *const maskenSpalte[] = {"Spielbeginn", "Spielende", "Probe", "Spiel", "Bahnwechsel", "Spielerwechsel"};

} // namespace

TNamenwahl::TNamenwahl(QWidget *parent) : QComboBox(parent)
{
    // The box has a line edit only once it is editable, so this must come before lineEdit() is
    // used below.
    setEditable(true);
    // Typing a name and pressing Enter adds no entry; the page adds a name itself after the list
    // has been saved.
    setInsertPolicy(QComboBox::NoInsert);
    lineEdit()->setMaxLength(30);
    setMinimumWidth(180);
}

void NamenwahlVerbreitern(QWidget *fenster, int prozent)
{
    if (!fenster || prozent <= 100)
        return;
    // The present minimum width is scaled, so 180 at 150 percent becomes 270, and a second call
    // would enlarge it again. Percentages up to 100 leave the boxes alone.
    for (TNamenwahl *n : fenster->findChildren<TNamenwahl *>())
        n->setMinimumWidth(n->minimumWidth() * prozent / 100);
}

void TNamenwahl::showPopup()
{
    // The hook runs before the list appears, while the box still holds the name the unsaved rows
    // belong to.
    if (VorDemOeffnen)
        VorDemOeffnen();
    QComboBox::showPopup();
}

void TMedienvorschauFehlt::Zeigen(const QString &) { NichtVerfuegbar(QStringLiteral("Die Vorschau")); }

// ---------------------------------------------------------------- advert list

TWerbelistenSeite::TWerbelistenSeite(int art, QWidget *parent) : QWidget(parent), Logik(art)
{
    auto *haupt = new QVBoxLayout(this);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(QStringLiteral("Werbeliste:"), this));
    CWerbeliste = new TNamenwahl(this);
    kopf->addWidget(CWerbeliste);
    BtnListeNeu = AnzeigeWerkzeug(this, TWerkzeugbild::Speichern, QStringLiteral("neue Konfigurationsdatei"));
    BtnListeLoeschen = AnzeigeWerkzeug(this, TWerkzeugbild::Loeschen, QStringLiteral("Konfigurationsdatei löschen"));
    kopf->addWidget(BtnListeNeu);
    kopf->addWidget(BtnListeLoeschen);
    CBWerbungAnzeigen = new QCheckBox(QStringLiteral("Werbung anzeigen"), this);
    kopf->addWidget(CBWerbungAnzeigen);
    kopf->addStretch();
    haupt->addLayout(kopf);

    const bool text = art == WerbeartText;
    // The titles fix the column order that GridFuellen must repeat: four fixed columns, the six
    // mask columns and, for text lists, the ticker column. That makes 10 columns, or 11 for a text
    // list.
    QStringList titel{text ? QStringLiteral("Text") : QStringLiteral("Datei"), QStringLiteral("Pfad"), QStringLiteral("Werbezeit"),
                      QStringLiteral("Werbepause")};
    for (const char *s : maskenSpalte)
        titel << QString::fromUtf8(s);
    if (text)
        titel << QStringLiteral("Laufschrift");
    for (QString &t : titel)
        t = TextUebersetzen(QStringLiteral("Tabelle"), t);
    Modell = new TListenModell(titel, this);
    Grid = new QTableView(this);
    Grid->setModel(Modell);
    // The full path is kept in the model as column 1 but not shown; for media lists the visible
    // first column holds just the file name.
    Grid->setColumnHidden(1, true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    haupt->addWidget(Grid, 1);

    Editor = new QGroupBox(QStringLiteral("Werbung"), this);
    auto *eg = new QGridLayout(Editor);
    eg->addWidget(new QLabel(text ? QStringLiteral("Text:") : QStringLiteral("Datei:"), Editor), 0, 0);
    EDatei = new QLineEdit(Editor);
    // Only typed text is cut to the column width. A shortened file path would no longer name its
    // file, so for media lists the length is left to the check in EditorOk.
    if (text)
        EDatei->setMaxLength(Spaltenbreite(QStringLiteral("WERBUNG"), QStringLiteral("TEXT")));
    eg->addWidget(EDatei, 0, 1, 1, 3);
    BtnDatei = AnzeigeWerkzeug(Editor, TWerkzeugbild::Ordner, QStringLiteral("Datei auswählen"));
    BtnDateiVorschau = AnzeigeWerkzeug(Editor, QStringLiteral("Vorschau"), QStringLiteral("Vorschau"));
    eg->addWidget(BtnDatei, 0, 4);
    eg->addWidget(BtnDateiVorschau, 0, 5);
    eg->addWidget(new QLabel(QStringLiteral("Werbezeit:"), Editor), 1, 0);
    EWerbezeit = ZiffernFeld(Editor);
    eg->addWidget(EWerbezeit, 1, 1);
    eg->addWidget(new QLabel(QStringLiteral("Werbepause:"), Editor), 1, 2);
    EWerbepause = ZiffernFeld(Editor);
    eg->addWidget(EWerbepause, 1, 3);
    for (int i = 0; i < 6; ++i) {
        CBMaske[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromUtf8(maskenText[i]), Editor);
        // Three boxes to a row, starting at grid row 2: box 4 lands in row 3, column 1.
        eg->addWidget(CBMaske[static_cast<std::size_t>(i)], 2 + i / 3, i % 3);
    }
    CBLaufschrift = new QCheckBox(QStringLiteral("Laufschrift"), Editor);
    eg->addWidget(CBLaufschrift, 4, 0);
    auto *einblendenText = new QLabel(QStringLiteral("Einblenden:"), Editor);
    eg->addWidget(einblendenText, 4, 1);
    const char *const einblenden[] = {"von oben", "von unten", "von links", "von rechts"};
    for (int i = 0; i < 4; ++i) {
        CBEinblenden[static_cast<std::size_t>(i)] = new QCheckBox(QString::fromUtf8(einblenden[i]), Editor);
        eg->addWidget(CBEinblenden[static_cast<std::size_t>(i)], 5, i);
        CBEinblenden[static_cast<std::size_t>(i)]->setVisible(!text);
    }
    // Both kinds of list share one set of widgets; those that do not apply are hidden rather than
    // left out, so the pointers are valid for either kind.
    einblendenText->setVisible(!text);
    CBLaufschrift->setVisible(text);
    BtnDatei->setVisible(!text);
    BtnDateiVorschau->setVisible(!text);
    BtnEditorOk = AnzeigeKnopf(Editor, QStringLiteral("Ok"));
    BtnEditorAbbrechen = AnzeigeKnopf(Editor, QStringLiteral("Abbrechen"));
    eg->addWidget(BtnEditorOk, 6, 4);
    eg->addWidget(BtnEditorAbbrechen, 6, 5);
    Editor->hide();
    haupt->addWidget(Editor);

    auto *knoepfe = new QHBoxLayout;
    BtnNeu = AnzeigeKnopf(this, QStringLiteral("Neu"));
    BtnAendern = AnzeigeKnopf(this, QStringLiteral("Ändern"));
    BtnLoeschen = AnzeigeKnopf(this, QStringLiteral("Löschen"));
    BtnOben = AnzeigeKnopf(this, QStringLiteral("nach oben"));
    BtnUnten = AnzeigeKnopf(this, QStringLiteral("nach unten"));
    BtnVorschau = AnzeigeKnopf(this, QStringLiteral("Vorschau"));
    BtnAnzeigen = AnzeigeKnopf(this, QStringLiteral("Anzeigen"), QStringLiteral("diese Werbeliste anzeigen"));
    BtnHilfe = AnzeigeKnopf(this, QStringLiteral("Hilfe"), text ? QStringLiteral("Hilfe für diese Seite") : QString());
    BtnVorschau->setVisible(!text);
    for (QPushButton *b : {BtnNeu, BtnAendern, BtnLoeschen, BtnOben, BtnUnten, BtnVorschau, BtnAnzeigen, BtnHilfe})
        knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);

    Popup = new QMenu(this);
    // Creates a menu entry that calls a member function of the page. The action is added to the
    // page as well as to the menu, so its shortcut works while the menu is closed, and the
    // shortcut context limits it to times when the focus is within this page. An empty key
    // sequence gives an entry without a shortcut.
    auto eintrag = [this](const QString &text, QKeySequence taste, void (TWerbelistenSeite::*f)()) {
        QAction *a = Popup->addAction(text);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
        return a;
    };
    MNeu = eintrag(QStringLiteral("Neu"), QKeySequence(Qt::Key_Insert), &TWerbelistenSeite::NeuClick);
    MAusschneiden = eintrag(QStringLiteral("Ausschneiden"), QKeySequence(QStringLiteral("Ctrl+X")), &TWerbelistenSeite::AusschneidenClick);
    MKopieren = eintrag(QStringLiteral("Kopieren"), QKeySequence(QStringLiteral("Ctrl+C")), &TWerbelistenSeite::KopierenClick);
    MEinfuegen = eintrag(QStringLiteral("Einfügen"), QKeySequence(QStringLiteral("Ctrl+V")), &TWerbelistenSeite::EinfuegenClick);
    MAendern = eintrag(QStringLiteral("Ändern"), QKeySequence(), &TWerbelistenSeite::AendernClick);
    MLoeschen = eintrag(QStringLiteral("Löschen"), QKeySequence(), &TWerbelistenSeite::LoeschenClick);
    MAllesLoeschen = eintrag(QStringLiteral("Alles löschen"), QKeySequence(), &TWerbelistenSeite::AllesLoeschenClick);
    Popup->addSeparator();
    MSpalten = Popup->addAction(QStringLiteral("Spalten festlegen"));
    connect(MSpalten, &QAction::triggered, this, [this] {
        // The name is compared in upper case, so its spelling in the user table does not matter.
        // Other users get no notice; the click simply does nothing.
        if (AngemeldeterBenutzer.Name.toUpper() != QLatin1String("ADMINISTRATOR"))
            return;
        SpaltenSpeichern(Grid, SpaltenLayouts(spaltenlayoutWerbeliste), QStringLiteral("WerbelisteSp"));
    });

    // Unsaved rows are offered for saving here because choosing another name afterwards replaces
    // them at once.
    CWerbeliste->VorDemOeffnen = [this] { AenderungSpeichernFragen(); };
    if (text)
        connect(CWerbeliste, &QComboBox::editTextChanged, this, [this](const QString &name) {
            // a text list can be shown as soon as it has a name
            CBWerbungAnzeigen->setEnabled(!name.trimmed().isEmpty());
            if (name.trimmed().isEmpty())
                CBWerbungAnzeigen->setChecked(false);
        });
    // This signal comes only from a choice by the user, not from setCurrentText or
    // setCurrentIndex, so filling the box in code does not load a list.
    connect(CWerbeliste, &QComboBox::activated, this, [this](int i) { ListeWaehlen(CWerbeliste->itemText(i)); });
    connect(BtnListeNeu, &QToolButton::clicked, this, [this] { ListeNeuClick(); });
    connect(BtnListeLoeschen, &QToolButton::clicked, this, [this] { ListeLoeschenClick(); });
    connect(BtnNeu, &QPushButton::clicked, this, [this] { NeuClick(); });
    connect(BtnAendern, &QPushButton::clicked, this, [this] { AendernClick(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { LoeschenClick(); });
    connect(BtnOben, &QPushButton::clicked, this, [this] { ObenClick(); });
    connect(BtnUnten, &QPushButton::clicked, this, [this] { UntenClick(); });
    connect(BtnVorschau, &QPushButton::clicked, this, [this] { VorschauClick(); });
    connect(Grid, &QTableView::doubleClicked, this, [this] {
        if (!textliste())
            VorschauClick();
    });
    connect(BtnAnzeigen, &QPushButton::clicked, this, [this] { AnzeigenClick(); });
    connect(BtnHilfe, &QPushButton::clicked, this, [text] {
        HilfedateiOeffnen(text ? QStringLiteral("Hilfe_Textwerbung.pdf") : QStringLiteral("Hilfe_Werbung.pdf"));
    });
    connect(BtnEditorOk, &QPushButton::clicked, this, [this] { EditorOkClick(); });
    connect(BtnEditorAbbrechen, &QPushButton::clicked, this, [this] { EditorSchliessen(); });
    connect(BtnDatei, &QToolButton::clicked, this, [this] { DateiClick(); });
    // Previews what stands in the field now, which may differ from the stored row until Ok is
    // pressed.
    connect(BtnDateiVorschau, &QToolButton::clicked, this, [this] {
        if (!EDatei->text().isEmpty())
            Medienvorschau->Zeigen(EDatei->text());
    });
    connect(Grid, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) { PopupZeigen(p); });
    SpaltenLaden(Grid, SpaltenLayouts(spaltenlayoutWerbeliste));
    // Mouse events of a table view arrive at its viewport, so a filter on the grid itself would
    // not see the presses and moves that eventFilter turns into row drags.
    Grid->viewport()->installEventFilter(this);
    GruppenSchriftSetzen(Editor, DialogFont.Name, DialogFont.Groesse);
}

// Lets the user drag a row to another place with the left button. A press notes the row and the
// start point, a long enough move turns it into a drag, and the release moves the row in Logik.
// Returning true withholds the event from the grid; returning false lets the grid select as usual.
bool TWerbelistenSeite::eventFilter(QObject *o, QEvent *e)
{
    if (o != Grid->viewport())
        return QWidget::eventFilter(o, e);
    const QEvent::Type art = e->type();
    if (art != QEvent::MouseButtonPress && art != QEvent::MouseMove && art != QEvent::MouseButtonRelease)
        return false;
    auto *m = static_cast<QMouseEvent *>(e);   // a mouse event: the type is checked above
    switch (art) {
    case QEvent::MouseButtonPress: {
        // The first press after a preview is swallowed once, so it neither changes the selection
        // nor begins a drag.
        if (m_nachVorschau) {
            m_nachVorschau = false;
            return true;
        }
        const QModelIndex i = Grid->indexAt(m->position().toPoint());
        if (!i.isValid()) {
            Grid->clearSelection();
            return false;
        }
        // With another button the row becomes -1, which keeps the move branch from ever starting a
        // drag.
        m_ziehZeile = m->button() == Qt::LeftButton ? i.row() : -1;
        m_ziehStart = m->position().toPoint();
        m_zieht = false;
        return false;
    }
    case QEvent::MouseMove:
        // A drag begins at a distance of 10, counted as horizontal plus vertical pixels: 6 and 4
        // start it, 6 and 3 do not. Once begun it lasts until the release, even if the pointer
        // returns to the start.
        if (m_ziehZeile >= 0 && (m->position().toPoint() - m_ziehStart).manhattanLength() >= 10)
            m_zieht = true;
        // During a drag the grid gets no moves, which would otherwise extend its selection across
        // the rows passed over.
        return m_zieht;
    case QEvent::MouseButtonRelease: {
        // The drag state is copied and cleared before any return, so each release ends the drag,
        // also one outside the rows or on the starting row.
        const bool zog = m_zieht;
        const int von = m_ziehZeile;
        m_ziehZeile = -1;
        m_zieht = false;
        const QModelIndex ziel = Grid->indexAt(m->position().toPoint());
        if (!zog || !ziel.isValid() || ziel.row() == von)
            return false;
        const int neu = Logik.Verschieben(von, ziel.row());
        Editor->hide();
        GridFuellen();
        zeileWaehlen(neu);
        return true;
    }
    default:
        return false;
    }
}

// Fills the name box and shows the given list with its checkbox state `an`. A name that is empty
// or not stored gives an empty page whose checkbox is off and disabled. Unsaved rows are replaced
// without a question, so a caller that wants them kept runs AenderungSpeichernFragen first.
void TWerbelistenSeite::Vorbereiten(const QString &name, bool an)
{
    EditorSchliessen();
    CWerbeliste->clear();
    const QStringList namen = Logik.Namen();
    CWerbeliste->addItems(namen);
    if (!name.isEmpty() && namen.contains(name)) {
        CWerbeliste->setCurrentText(name);
        Logik.Laden(name);
        CBWerbungAnzeigen->setEnabled(true);
        CBWerbungAnzeigen->setChecked(an);
    } else {
        // Adding entries to an empty box selects the first one, so the choice has to be taken back
        // or the page would show a name without its rows.
        CWerbeliste->setCurrentIndex(-1);
        CWerbeliste->setEditText(QString());
        Logik.Leeren();
        CBWerbungAnzeigen->setChecked(false);
        CBWerbungAnzeigen->setEnabled(false);
    }
    GridFuellen();
}

QString TWerbelistenSeite::Listenname() const { return CWerbeliste->currentText().trimmed(); }

// Loading replaces the rows and clears the changed mark, so unsaved edits must have been dealt
// with before; the hook of the name box does that as its list opens.
void TWerbelistenSeite::ListeWaehlen(const QString &name)
{
    EditorSchliessen();
    CWerbeliste->setCurrentText(name);
    CBWerbungAnzeigen->setEnabled(!name.isEmpty());
    if (name.isEmpty())
        CBWerbungAnzeigen->setChecked(false);
    AnzeigeSicher([&] { Logik.Laden(name); });
    GridFuellen();
}

void TWerbelistenSeite::GridFuellen()
{
    QList<QStringList> zeilen;
    for (const TWerbezeile &z : Logik.Zeilen) {
        QStringList r{textliste() ? z.Pfad : z.Datei(), z.Pfad, z.Werbezeit, z.Werbepause};
        // Each set bit gives an "X" in its column: a mode of 21 is 1 + 4 + 16 and marks
        // "Spielbeginn", "Probe" and "Spiel".
        for (int bit : WerbemaskeBits)
            r << ((z.Mode & bit) ? QStringLiteral("X") : QString());
        if (textliste())
            r << ((z.Mode & WerbemodeText) ? QStringLiteral("X") : QString());
        zeilen << r;
    }
    Modell->Setzen(zeilen);
}

// The rows come in the order of the selection model, not sorted by number; callers that need the
// topmost row sort them first.
QList<int> TWerbelistenSeite::Ausgewaehlt() const
{
    QList<int> l;
    for (const QModelIndex &i : Grid->selectionModel()->selectedRows())
        l << i.row();
    return l;
}

// The focused row can differ from the selected ones. Changing, copying, cutting, moving and
// previewing use the focus, while deleting and the place for a new row use the selection.
int TWerbelistenSeite::Fokuszeile() const
{
    const QModelIndex i = Grid->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool TWerbelistenSeite::EditorOffen() const { return Logik.EditorZeile() >= 0; }

void TWerbelistenSeite::EditorSchliessen()
{
    // Logik goes first, because it may drop an unconfirmed new row that the refill below must no
    // longer show.
    Logik.EditorSchliessen();
    Editor->hide();
    GridFuellen();
}

void TWerbelistenSeite::AenderungSpeichernFragen()
{
    // Closing the editor first keeps a row that was never confirmed from being saved with the
    // list.
    EditorSchliessen();
    if (!Logik.Geaendert || Listenname().isEmpty())
        return;
    // The user has just agreed to save, so Speichern is told not to ask about overwriting.
    if (FrageJaNein(QStringLiteral("Konfiguration für ") + Listenname() + QStringLiteral(" speichern ?")) == mrJa)
        AnzeigeSicher([&] { Logik.Speichern(Listenname(), false); });
    // The mark is cleared after a no as well, otherwise the same question would return each time
    // the box is opened.
    Logik.Geaendert = false;
}

bool TWerbelistenSeite::textliste() const { return Logik.Art() == WerbeartText; }

void TWerbelistenSeite::ListeNeuClick()
{
    EditorSchliessen();
    const QString name = Listenname();
    if (name.isEmpty()) {
        HinweisZeigen(QStringLiteral("Bitte einen Namen für diese Werbung eintragen !"));
        CWerbeliste->setFocus();
        return;
    }
    // A name not yet in the box is saved at once; for a known one Logik asks before overwriting.
    // The name is added to the box only after a successful save, so an empty list leaves no entry
    // behind.
    const bool neu = CWerbeliste->findText(name) < 0;
    bool ok = false;
    AnzeigeSicher([&] { ok = Logik.Speichern(name, !neu); });
    if (ok && neu) {
        CWerbeliste->addItem(name);
        CWerbeliste->setCurrentText(name);
        CBWerbungAnzeigen->setEnabled(true);
    }
}

void TWerbelistenSeite::ListeLoeschenClick()
{
    EditorSchliessen();
    QString neu;
    AnzeigeSicher([&] { neu = Logik.ListeLoeschen(Listenname()); });
    // An unchanged name means that the user said no or that there was no name. Otherwise Logik has
    // already loaded the next list, and only the box and the grid have to follow.
    if (neu == Listenname())
        return;
    CWerbeliste->clear();
    CWerbeliste->addItems(Logik.Namen());
    CWerbeliste->setCurrentText(neu);
    CBWerbungAnzeigen->setEnabled(!neu.isEmpty());
    GridFuellen();
}

// Only fills and shows the fields. The row that Ok will write to must already have been opened in
// Logik by Neu, Einfuegen or Aendern.
void TWerbelistenSeite::editorOeffnen(const TWerbezeile &z)
{
    EDatei->setText(z.Pfad);
    EWerbezeit->setText(z.Werbezeit);
    EWerbepause->setText(z.Werbepause);
    for (int i = 0; i < 6; ++i)
        CBMaske[static_cast<std::size_t>(i)]->setChecked(z.Mode & WerbemaskeBits[static_cast<std::size_t>(i)]);
    CBLaufschrift->setChecked(z.Mode & WerbemodeText);
    Editor->show();
    EDatei->setFocus();
}

// Has to run after GridFuellen, since refilling drops the selection. It sets the selection and the
// focused row together, so buttons that use either one act on the same row.
void TWerbelistenSeite::zeileWaehlen(int zeile)
{
    if (zeile < 0 || zeile >= Modell->rowCount())
        return;
    Grid->clearSelection();
    Grid->selectRow(zeile);
    Grid->setCurrentIndex(Modell->index(zeile, 0));
}

void TWerbelistenSeite::NeuClick()
{
    QList<int> sel = Ausgewaehlt();
    std::sort(sel.begin(), sel.end());
    // The new row goes before the topmost selected one, or to the end without a selection: rows 4
    // and 2 selected give place 2.
    const int i = Logik.Neu(Listenname(), sel.isEmpty() ? -1 : sel.first());
    if (i < 0)
        return;
    GridFuellen();
    zeileWaehlen(i);
    // the monitor and info lists start from an empty editor
    const bool vorgabe = textliste() || Logik.Art() == WerbeartGross;
    // The preset times stand only in the fields; the row in Logik stays empty until Ok.
    editorOeffnen(vorgabe ? TWerbezeile{QString(), QStringLiteral("20"), QStringLiteral("30"), 0} : TWerbezeile{});
}

void TWerbelistenSeite::EinfuegenClick()
{
    QList<int> sel = Ausgewaehlt();
    std::sort(sel.begin(), sel.end());
    const int i = Logik.Einfuegen(Listenname(), sel.isEmpty() ? -1 : sel.first());
    if (i < 0)
        return;
    GridFuellen();
    zeileWaehlen(i);
    // The clipboard content appears in the editor for checking, and "Abbrechen" takes the inserted
    // row out again.
    editorOeffnen(Logik.Ablage());
}

void TWerbelistenSeite::AendernClick()
{
    const int z = Fokuszeile();
    if (!Logik.Aendern(z))
        return;
    editorOeffnen(Logik.Zeilen[z]);
}

void TWerbelistenSeite::EditorOkClick()
{
    // The mode starts at 0 and is summed from the boxes: "nach Spielende" and "während des Spiels"
    // give 128 + 16 = 144.
    TWerbezeile z{EDatei->text().trimmed(), EWerbezeit->text(), EWerbepause->text(), 0};
    for (int i = 0; i < 6; ++i)
        if (CBMaske[static_cast<std::size_t>(i)]->isChecked())
            z.Mode |= WerbemaskeBits[static_cast<std::size_t>(i)];
    if (textliste() && CBLaufschrift->isChecked())
        z.Mode |= WerbemodeText;
    // The row number is read now because a successful EditorOk resets it to -1, and the row is to
    // be selected again below.
    const int zeile = Logik.EditorZeile();
    if (!Logik.EditorOk(z)) {
        // After a refusal the editor stays open with its values, and the cursor goes to the field
        // the refusal was about.
        EDatei->setFocus();
        EDatei->selectAll();
        return;
    }
    Editor->hide();
    GridFuellen();
    zeileWaehlen(zeile);
}

// Closes the editor and returns the selection adjusted to the rows that remain. If an unconfirmed
// new row disappears, its own number is dropped and higher ones move down by one: with new row 3,
// the selection 1, 3, 4 becomes 1, 3. Without this, the delete methods would remove the row below
// the one selected.
QList<int> TWerbelistenSeite::auswahlNachEditor()
{
    // the selection is read before the editor closes: refilling the grid clears it
    QList<int> sel = Ausgewaehlt();
    const int neu = Logik.EditorNeu() ? Logik.EditorZeile() : -1;
    EditorSchliessen();
    if (neu >= 0) {
        sel.removeAll(neu);
        for (int &z : sel)
            if (z > neu)
                --z;
    }
    return sel;
}

void TWerbelistenSeite::LoeschenClick()
{
    const QList<int> sel = auswahlNachEditor();
    Logik.Loeschen(sel);
    GridFuellen();
}

void TWerbelistenSeite::AllesLoeschenClick()
{
    const QList<int> sel = auswahlNachEditor();
    Logik.AllesLoeschen(sel);
    GridFuellen();
}

void TWerbelistenSeite::AusschneidenClick()
{
    Logik.Ausschneiden(Fokuszeile());
    Editor->hide();
    GridFuellen();
}

void TWerbelistenSeite::KopierenClick() { Logik.Kopieren(Fokuszeile()); }

// Moves the focused row by one place and selects it at its new position, so repeated clicks carry
// the same row on. At either end Logik limits the target, and the row stays where it is.
void TWerbelistenSeite::verschieben(int schritt)
{
    const int z = Fokuszeile();
    if (z < 0)
        return;
    const int neu = Logik.Verschieben(z, z + schritt);
    Editor->hide();
    GridFuellen();
    zeileWaehlen(neu);
}

void TWerbelistenSeite::ObenClick() { verschieben(-1); }

void TWerbelistenSeite::UntenClick() { verschieben(1); }

void TWerbelistenSeite::VorschauClick()
{
    const int z = Fokuszeile();
    if (z < 0 || z >= Logik.Zeilen.size())
        return;
    Medienvorschau->Zeigen(Logik.Zeilen[z].Pfad);
    // Tells eventFilter to swallow the next mouse press in the grid.
    m_nachVorschau = true;
}

void TWerbelistenSeite::AnzeigenClick()
{
    EditorSchliessen();
    CBWerbungAnzeigen->setEnabled(!Listenname().isEmpty());
    CBWerbungAnzeigen->setChecked(!Listenname().isEmpty());
    AnzeigeSicher([&] {
        // The list is saved under its name without an overwrite question, and a new name joins the
        // box only if the save succeeded.
        if (Logik.Speichern(Listenname(), false) && CWerbeliste->findText(Listenname()) < 0)
            CWerbeliste->addItem(Listenname());
    });
    // Runs last, so the checkbox, the saved rows and the name box are already up to date when the
    // callback looks at them. It is also called when the list has no name, with the checkbox off.
    if (AnzeigenAktion)
        AnzeigenAktion();
}

void TWerbelistenSeite::DateiClick()
{
    const QString start = !Bilderordner.isEmpty() ? Bilderordner : QDir(Programmordner).filePath(QStringLiteral("Bitmaps"));
    const QString datei = QFileDialog::getOpenFileName(
        this, QString(), start,
        QStringLiteral("Alle Dateien (*.jpg *.jpeg *.bmp *.avi *.mpg);;JPEG Bilddatei (*.jpg *.jpeg);;Bitmaps (*.bmp);;Video (*.avi *.mpg)"));
    if (datei.isEmpty())
        return;
    // The chosen folder is remembered as the starting place of the next file dialog; cancelling
    // changes neither it nor the field.
    Bilderordner = QFileInfo(datei).absolutePath();
    EDatei->setText(datei);
}

void TWerbelistenSeite::PopupZeigen(const QPoint &p)
{
    const bool fokus = Fokuszeile() >= 0;
    // One selected row is enough for "Löschen", while "Alles löschen" needs at least two.
    const int sel = static_cast<int>(Ausgewaehlt().size());
    MAusschneiden->setEnabled(fokus);
    MKopieren->setEnabled(fokus);
    MAendern->setEnabled(fokus);
    MEinfuegen->setEnabled(Logik.AblageVoll());
    MLoeschen->setEnabled(sel >= 1);
    MAllesLoeschen->setEnabled(sel > 1);
    // The point is given relative to the viewport, not the whole grid; mapping it from the grid
    // would shift the menu by the size of the headers.
    Popup->popup(Grid->viewport()->mapToGlobal(p));
}
