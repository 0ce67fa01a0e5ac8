/*
 * Hosts the child windows inside one main frame. A child's pages sit in a container, m_pscroll,
 * which moves into the frame's child area in Aktivieren and back to the child in Deaktivieren;
 * g_imRahmen remembers whose container is there. AnsichtZeigen activates the child if needed and
 * swaps the visible page, while Schliessen offers to save, unregisters the child and has the
 * active window determined anew. Key, wheel, enter and drag events of container, pages and drop
 * targets reach rahmenEreignis through one filter object. Without a frame the calls into it are
 * skipped.
 */
#include "foundation/ui/kindfenster.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <type_traits>

namespace {
// Not owned: nothing here deletes it. Null until KindRahmenSetzen is called, so callers must test
// the result of KindRahmen.
IKindRahmen *g_rahmen = nullptr;
// The child whose content panel sits in the frame's child-window area.
TKindFensterBasis *g_imRahmen = nullptr;
} // namespace

IKindRahmen *KindRahmen() { return g_rahmen; }

// A separate object instead of the window itself, so that deleting it in the destructor cuts off
// all watched widgets in one step.
class TRahmenFilter : public QObject {
public:
    TRahmenFilter(TKindFensterBasis *k) : QObject(k), m_k(k) {}
    bool eventFilter(QObject *o, QEvent *e) override { return m_k->rahmenEreignis(o, e); }

private:
    TKindFensterBasis *m_k;
};
void KindRahmenSetzen(IKindRahmen *rahmen) { g_rahmen = rahmen; }

// The values are filled in by position, so the order of the fields in TKindArtWerte must match.
// faBelegung shares the colour key of faAufgaben.
TKindArtWerte KindArtWerte(TFensterArt art)
{
    switch (art) {
    case faClubdaten: return {"ColorClubdaten", false, true, true};
    case faWettkampfdaten: return {"ColorWettkdaten", false, true, true};
    case faSpieldaten: return {"ColorSpieldaten", false, true, true};
    case faTraining: return {"ColorTraining", false, false, true};
    case faBahnen: return {"ColorBahnen", true, false, false};
    case faSpielbericht: return {"ColorSpielbericht", true, true, true};
    case faMannschaft: return {"ColorMannschaft", false, true, true};
    case faMannschaftsbericht: return {"ColorMannschaftsbericht", true, true, true};
    case faErgebnisse: return {"ColorErgebnisse", true, false, false};
    case faAdressen: return {"ColorAdressen", false, true, true};
    case faAufgaben: return {"ColorAufgaben", true, true, true};
    case faBelegung: return {"ColorAufgaben", true, true, true};
    }
    // Reached for a value outside the list above: empty colour key, all flags off.
    return {"", false, false, false};
}

TKindFensterBasis::TKindFensterBasis(TFensterArt art, QWidget *parent)
    : QWidget(parent), m_art(art), m_filter(new TRahmenFilter(this)), m_pscroll(new QWidget(this))
{
    setObjectName(QStringLiteral("Kindfenster"));
    m_pscroll->setObjectName(QStringLiteral("PScroll"));
    new QVBoxLayout(m_pscroll);
    m_pscroll->layout()->setContentsMargins(0, 0, 0, 0);
    // keys the fields leave unhandled (Return, function keys) come here
    m_pscroll->installEventFilter(m_filter);
    // These two kinds start at the frame's full height, read once here, so the frame must be set
    // before they are built; 480 applies without one.
    if (art == faBahnen || art == faErgebnisse)
        Hoehe = KindRahmen() ? KindRahmen()->Vollhoehe() : 480;
    // creation: the start-page pictures give way, the list bar shows
    if (IKindRahmen *r = KindRahmen())
        r->StartseiteBilder(false);
}

TKindFensterBasis::~TKindFensterBasis()
{
    // the children's last events (hide, delete) find no frame half taken down
    delete m_filter;
    m_filter = nullptr;
    if (g_imRahmen == this)
        g_imRahmen = nullptr;
    FensterAbmelden();
}

// Takes the window out of the global dispatch. Each global is cleared only if it still points at
// this window, so another window that has taken the place since stays registered.
void TKindFensterBasis::FensterAbmelden()
{
    if (KindFenster(m_art) == static_cast<TKindFenster *>(this))
        KindFensterAbmelden(m_art);
    if (AktuellesFenster == static_cast<TKindFenster *>(this))
        AktuellesFenster = nullptr;
    // Compared, never followed: the dispatch must not keep a page of a window that is gone.
    for (const TKindSeite &s : m_seiten)
        if (Arbeitsseite == s.Scroll)
            Arbeitsseite = nullptr;
    // A container still hosted in the frame's child-window area goes with the window.
    if (m_pscroll && m_pscroll->parentWidget() != this) {
        // The fields lose this window's filters first: the events of their own deletion must
        // not reach the window's handlers, which look at fields already gone.
        for (QObject *c : m_pscroll->findChildren<QObject *>())
            c->removeEventFilter(this);
        m_pscroll->removeEventFilter(this);
        // Deleted by hand only while hosted elsewhere; as a child of this window it is deleted by
        // Qt together with it.
        delete m_pscroll;
    }
}

// Pages count from 1 in the order they are added: m_seite 2 means m_seiten[1]. A new page stays
// hidden until AnsichtZeigen picks it.
QScrollArea *TKindFensterBasis::SeiteHinzufuegen(const QString &statustext, const QString &kategorie,
                                                 const QString &eintrag, int seitenwert)
{
    auto *s = new QScrollArea(m_pscroll);
    s->setWidgetResizable(true);
    s->hide();
    // Both filters are needed: rahmenEreignis looks for Enter on the scroll area but for Wheel on
    // its viewport.
    s->installEventFilter(m_filter);
    s->viewport()->installEventFilter(m_filter);
    m_pscroll->layout()->addWidget(s);
    m_seiten.push_back({s, statustext, kategorie, eintrag, seitenwert});
    return s;
}

// Does nothing here, so a command from KindBefehlSenden or a dropped row has an effect only in a
// class that overrides it.
void TKindFensterBasis::ChildBefehl(int, int) {}

// Scales first, then translates. It handles only the pages, fields and menus that exist at the
// time of the call, and the findChildren searches miss the page fields while the container is
// hosted in the frame, so call it after building the window and before Aktivieren.
void TKindFensterBasis::FensterAnpassen(QWidget *breitenVorlage, const std::vector<QWidget *> &festeBreite)
{
    const int zoom = UiUmgebung().FormSize;
    if (zoom > 100) {
        for (const TKindSeite &s : m_seiten)
            FensterSkalieren(s.Scroll, zoom);
        if (breitenVorlage) {
            // The hint is read after the pages were scaled and is divided back by the zoom: a hint
            // of 240 at zoom 150 gives a fixed width of 160.
            const int breite = breitenVorlage->sizeHint().width() * 100 / zoom;
            for (QWidget *w : festeBreite)
                w->setFixedWidth(breite);
        }
    }
    if (!UiUmgebung().International)
        return;
    FensterUebersetzen(this, QStringLiteral("Fenster"));
    for (QWidget *w : findChildren<QWidget *>())
        if (!w->toolTip().isEmpty())
            w->setToolTip(TextUebersetzen(QStringLiteral("Hinweis"), w->toolTip()));
    // an action in several menus is translated once
    std::vector<QAction *> erledigt;
    for (QMenu *m : findChildren<QMenu *>())
        for (QAction *a : m->actions()) {
            if (a->isSeparator() || std::find(erledigt.begin(), erledigt.end(), a) != erledigt.end())
                continue;
            erledigt.push_back(a);
            a->setText(TextUebersetzen(QStringLiteral("Menue"), a->text()));
        }
}

namespace {
// The line edit behind the focused field, if it has one.
QLineEdit *zeilenfeld(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e;
    // Null for a combo box that is not editable; the edit action then ends in bearbeiten without
    // effect.
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->lineEdit();
    // QAbstractSpinBox keeps its lineEdit() protected, hence the search among its children.
    if (auto *s = qobject_cast<QAbstractSpinBox *>(w))
        return s->findChild<QLineEdit *>();
    return nullptr;
}

// One edit action on a field; a read-only field only copies and selects.
template <typename T> void bearbeiten(T *t, int aktion)
{
    // A failed cast in the caller arrives here as null. Actions 2 (copy) and 5 (select all) change
    // no text and stay allowed on read-only fields.
    if (!t || (t->isReadOnly() && aktion != 2 && aktion != 5))
        return;
    switch (aktion) {
    case 0: t->undo(); break;
    case 1: t->cut(); break;
    case 2: t->copy(); break;
    case 3: t->paste(); break;
    case 4:
        // QLineEdit::del() removes the selection or, without one, the character right of the
        // cursor. The text edits have no del(); there only a selection is removed.
        if constexpr (std::is_same_v<T, QLineEdit>)
            t->del();
        else
            t->textCursor().removeSelectedText();
        break;
    default: t->selectAll(); break;
    }
}
} // namespace

QMenu *TKindFensterBasis::BearbeitenMenueBauen()
{
    auto *m = new QMenu(this);
    BearbeitenEintraegeAnhaengen(m);
    return m;
}

void TKindFensterBasis::BearbeitenEintraegeAnhaengen(QMenu *m)
{
    // The index of a text is also the action number in bearbeiten, so both orders must change
    // together.
    const char *texte[] = {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles markieren"};
    for (int n = 0; n < 6; ++n) {
        if (n == 1 || n == 5)
            m->addSeparator();
        // The focused field is looked up when the action fires, not when the menu is built, so one
        // menu serves changing fields. With m as context the connection ends with the menu.
        connect(m->addAction(QString::fromUtf8(texte[n])), &QAction::triggered, m, [n] {
            QWidget *f = QApplication::focusWidget();
            if (QLineEdit *e = zeilenfeld(f))
                bearbeiten(e, n);
            else if (auto *p = qobject_cast<QPlainTextEdit *>(f))
                bearbeiten(p, n);
            else
                bearbeiten(qobject_cast<QTextEdit *>(f), n);
        });
    }
}

void TKindFensterBasis::ZeilenzielSetzen(const std::vector<QWidget *> &ziele)
{
    for (QWidget *w : ziele) {
        w->setAcceptDrops(true);
        w->installEventFilter(m_filter);
        m_zeilenziele.emplace_back(w);
    }
}

// Default reaction to a dropped row: the same command as loading a record, whichever target was
// hit.
void TKindFensterBasis::ZeileFallengelassen(QWidget *)
{
    ChildBefehl(cbDatensatzLaden, 0);
}

// False means the wheel was not used, either because no valid page is chosen or because
// SeiteRadScrollen refused; the event then takes its normal way.
bool TKindFensterBasis::MouseWheel(int zeigerY, int radDelta)
{
    if (m_seite < 1 || m_seite > static_cast<int>(m_seiten.size()))
        return false;
    return SeiteRadScrollen(m_seiten[static_cast<size_t>(m_seite - 1)].Scroll, m_pscroll ? m_pscroll->parentWidget() : nullptr,
                            zeigerY, radDelta);
}

// Gives the page the focus once after it is shown. ArbeitsseiteFokussiert blocks further calls
// until AnsichtZeigen resets it, so a mouse that leaves and re-enters does not pull the focus out
// of a field.
void TKindFensterBasis::ScrollMouseEnter()
{
    if (ArbeitsseiteFokussiert || m_seite < 1 || m_seite > static_cast<int>(m_seiten.size()))
        return;
    QScrollArea *seite = m_seiten[static_cast<size_t>(m_seite - 1)].Scroll;
    if (seite->isHidden() || !seite->isActiveWindow())
        return;
    seite->setFocus();
    ArbeitsseiteFokussiert = true;
}

// Returning true ends the event here; with false the watched widget still handles it itself.
bool TKindFensterBasis::rahmenEreignis(QObject *o, QEvent *e)
{
    const auto ziel = std::find(m_zeilenziele.begin(), m_zeilenziele.end(), o) != m_zeilenziele.end();
    switch (e->type()) {
    case QEvent::Wheel:
        for (const TKindSeite &s : m_seiten)
            if (o == s.Scroll->viewport()) {
                const auto *r = static_cast<QWheelEvent *>(e);
                if (MouseWheel(qRound(r->globalPosition().y()), r->angleDelta().y()))
                    return true;
            }
        break;
    case QEvent::Enter:
        for (const TKindSeite &s : m_seiten)
            if (o == s.Scroll)
                ScrollMouseEnter();
        break;
    case QEvent::KeyPress:
        if (o == m_pscroll) {
            auto *k = static_cast<QKeyEvent *>(e);
            // Enter on the number pad carries KeypadModifier; without removing it the comparisons
            // with Ctrl and Shift below would fail for that key.
            const Qt::KeyboardModifiers m = k->modifiers() & ~Qt::KeypadModifier;
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                // Shift alone passes false to FeldWechseln, other combinations pass true. Ctrl
                // alone does nothing unless StrgReturnWeiter is set, but the key is consumed
                // either way.
                if (m != Qt::ControlModifier || StrgReturnWeiter)
                    if (IKindRahmen *r = KindRahmen())
                        r->FeldWechseln(m != Qt::ShiftModifier);
                return true;
            }
            if (IKindRahmen *r = KindRahmen(); r && r->Funktionstaste(k->key(), k->modifiers()))
                return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (ziel) {
            // QDragEnterEvent derives from QDragMoveEvent, so the cast fits both event types.
            auto *d = static_cast<QDragMoveEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime)))
                d->acceptProposedAction();
            else
                d->ignore();
            // Also true for foreign data, so that the field's own drag handling, such as taking
            // dropped text, does not step in.
            return true;
        }
        break;
    case QEvent::Drop:
        if (ziel) {
            auto *d = static_cast<QDropEvent *>(e);
            if (!d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime))) {
                d->ignore();
                return true;
            }
            d->acceptProposedAction();
            ZeileFallengelassen(static_cast<QWidget *>(o));
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Raises Hoehe to what the current page's content needs, then caps it at 80 below the frame's full
// height, but never under Hoehe. With Hoehe 480 and content 900, a full height of 800 gives 720
// and one of 500 gives 480.
int TKindFensterBasis::Formhoehe() const
{
    int h = Hoehe;
    if (m_seite >= 1 && m_seite <= static_cast<int>(m_seiten.size()))
        if (const QScrollArea *s = m_seiten[static_cast<size_t>(m_seite - 1)].Scroll; s && s->widget())
            h = std::max(h, s->widget()->minimumSizeHint().height() + 2 * s->frameWidth());
    if (const IKindRahmen *r = KindRahmen(); r && r->Vollhoehe() > 0)
        h = std::min(h, std::max(Hoehe, r->Vollhoehe() - 80));
    return h;
}

// A stored height counts only if it is positive and differs from the preset ListenhoeheVorgabe;
// otherwise the height is computed.
int TKindFensterBasis::Bereichshoehe(int gespeichert) const
{
    return gespeichert > 0 && gespeichert != ListenhoeheVorgabe ? gespeichert : Formhoehe();
}

// Both globals must be set first: Aktivieren returns at once when AktivesFenster is another kind.
void TKindFensterBasis::NachVorne()
{
    AktivesFenster = m_art;
    AktuellesFenster = this;
    Aktivieren();
}

void TKindFensterBasis::Aktivieren()
{
    IKindRahmen *r = KindRahmen();
    if (!r || AktivesFenster != m_art)
        return;
    // The previous child must take back its container and close its list while g_imRahmen still
    // names it; after the assignment below it could no longer be found.
    if (g_imRahmen && g_imRahmen != this)
        g_imRahmen->Deaktivieren();
    g_imRahmen = this;
    const TKindArtWerte w = KindArtWerte(m_art);
    r->KindbereichFarbe(QString::fromLatin1(w.Farbschluessel));
    r->FensterhoeheSetzen(Formhoehe(), w.ListeAusgeblendet);
    r->HauptfensterAnordnen();
    // A null pointer stands for each menu this kind does not offer.
    r->MenuesEinhaengen(w.Ausgabemenues ? PopupDruck : nullptr, w.Ausgabemenues ? PopupVorschau : nullptr,
                        w.Ausgabemenues ? PopupFormular : nullptr, w.Bearbeitungsmenues ? PopupBearbeiten : nullptr,
                        w.Bearbeitungsmenues ? PopupAktuell : nullptr);
    r->InternationalSperren(m_art == faClubdaten);
    QWidget *bereich = r->Kindbereich();
    for (QObject *o : bereich->children())
        if (auto *w2 = qobject_cast<QWidget *>(o); w2 && w2 != m_pscroll)
            w2->hide();
    m_pscroll->setParent(bereich);
    if (!bereich->layout())
        new QVBoxLayout(bereich);
    bereich->layout()->setContentsMargins(0, 0, 0, 0);
    bereich->layout()->addWidget(m_pscroll);
    // setParent hides a widget, so the container has to be shown again.
    m_pscroll->show();
    // No page is visible after this; AnsichtZeigen has to follow to show one.
    for (const TKindSeite &s : m_seiten)
        s.Scroll->hide();
}

// Only takes the window out of the frame: it stays alive and registered, and NachVorne can bring
// it back.
void TKindFensterBasis::Deaktivieren()
{
    if (g_imRahmen == this)
        g_imRahmen = nullptr;
    // the container may have gone with the frame's area
    if (m_pscroll) {
        m_pscroll->setParent(this);
        m_pscroll->hide();
    }
    Arbeitsseite = nullptr;
    if (IKindRahmen *r = KindRahmen()) {
        // the list showed this window's table: no command of another window may act on it
        r->DatenlisteSchliessen();
        r->InternationalSperren(false);
        r->HauptfensterAnordnen();
    }
}

// A page number of 0 or less shows the current page m_seite again.
void TKindFensterBasis::AnsichtZeigen(int seite)
{
    // a window just created is activated before its first page shows
    if (g_imRahmen != this && AktivesFenster == m_art)
        Aktivieren();
    if (seite > 0)
        m_seite = seite;
    if (Arbeitsseite)
        Arbeitsseite->hide();
    ArbeitsseiteFokussiert = false;
    // With an invalid number the old page is already hidden, so no page is visible.
    if (m_seite < 1 || m_seite > static_cast<int>(m_seiten.size()))
        return;
    const TKindSeite &s = m_seiten[static_cast<size_t>(m_seite - 1)];
    // A negative Seitenwert leaves AktiveSeite as it was.
    if (s.Seitenwert >= 0)
        AktiveSeite = s.Seitenwert;
    Arbeitsseite = s.Scroll;
    IKindRahmen *r = KindRahmen();
    if (r) {
        r->StatusTextSetzen(TextUebersetzen(QStringLiteral("Status"), s.Statustext));
        r->KategorieMarkieren(s.Kategorie, s.Eintrag);
    }
    s.Scroll->show();
    if (r) {
        r->HauptfensterAnordnen();
        r->HauptfensterAktualisieren();
    }
}

// Returns false if the window stays open, which happens on cancel or when saving fails. Answering
// no closes it without saving.
bool TKindFensterBasis::Schliessen()
{
    if (Geaendert) {
        const int a = MeldungZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Änderungen speichern ?")));
        if (a == mrAbbruch)
            return false;
        if (a == mrJa && !Speichern())
            return false;
    }
    AktivesFenster = 0;
    AktiveSeite = 0;
    Arbeitsseite = nullptr;
    // Unregistered before AktivesFensterNeuBestimmen runs, so the closing window is no longer
    // entered for its kind by then.
    KindFensterAbmelden(m_art);
    if (AktuellesFenster == this)
        AktuellesFenster = nullptr;
    IKindRahmen *r = KindRahmen();
    if (r) {
        r->KategorieMarkieren(QString(), QString());
        r->InternationalSperren(false);
        r->HauptfensterAnordnen();
    }
    if (g_imRahmen == this) {
        g_imRahmen = nullptr;
        if (r)
            r->DatenlisteSchliessen();
    }
    AktivesFensterNeuBestimmen();
    // The container returns to the window so that it is deleted with it instead of staying in the
    // frame's area.
    m_pscroll->setParent(this);
    // Deletion waits for the event loop, so m_art can still be read below.
    deleteLater();
    if (r && m_art != faErgebnisse)
        r->MenuesZuruecknehmen();
    AktivesFensterZeigen();
    if (r)
        r->HauptfensterAnordnen();
    return true;
}

// Returns true only if the wheel was used. A hidden page, a missing area or a delta of 0 is
// refused.
bool SeiteRadScrollen(QScrollArea *seite, const QWidget *bereich, int zeigerY, int radDelta)
{
    if (!bereich || seite->isHidden() || radDelta == 0)
        return false;
    // the main window's splitter lies right below the child area that hosts the pages
    const int splitterOben = bereich->mapToGlobal(QPoint(0, bereich->height())).y();
    // The limit lies 40 pixels below the area's lower edge: with the edge at 700, a pointer at 739
    // still scrolls and one at 740 does not.
    if (zeigerY >= splitterOben + 40)
        return false;
    // One wheel notch is 120 in Qt. A delta of -240 moves the bar by +16, 120 by -8, and a small
    // touchpad delta of 30 still counts as a full notch. The scroll bar clamps the value to its
    // range.
    const int rasten = qMax(1, qAbs(radDelta) / 120);
    QScrollBar *leiste = seite->verticalScrollBar();
    leiste->setValue(leiste->value() + (radDelta < 0 ? 8 : -8) * rasten);
    return true;
}

void KindBefehlSenden(int code, int parameter)
{
    if (!AktivesFenster)
        return;
    // the child shown in the frame; without a frame the current one
    TKindFensterBasis *k = KindRahmen() ? g_imRahmen : dynamic_cast<TKindFensterBasis *>(AktuellesFenster);
    // The kind is compared because the child hosted in the frame may differ from the active one;
    // the command is then dropped.
    if (k && k->Art() == AktivesFenster)
        k->ChildBefehl(code, parameter);
}
