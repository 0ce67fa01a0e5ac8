// The child-window base against a frame: a window destroyed while its pages sit in the frame's
// child-window area takes them along and leaves the dispatch on none of them.
#include "foundation/state.h"
#include "foundation/ui/kindfenster.h"
#include "foundation/ui/uiumgebung.h"
#include "kindrahmen.h"

#include <QPointer>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A minimal child window with one page. It notes the commands it receives, and its
// using-declarations open base members to the tests.
class TKind : public TKindFensterBasis {
public:
    // Registers itself under its window number; the destructor takes the entry out again, so the
    // dispatch keeps no pointer to a deleted window.
    TKind() : TKindFensterBasis(faAdressen)
    {
        KindFensterAnmelden(faAdressen, this);
        Seite1 = SeiteHinzufuegen(QStringLiteral("Adressen - Anschrift"), QStringLiteral("Adressen"),
                                  QStringLiteral("Anschrift"), 32);
    }
    ~TKind() override { KindFensterAbmelden(faAdressen); }
    void ChildBefehl(int code, int) override { Befehle << code; }
    using TKindFensterBasis::FensterAnpassen;
    using TKindFensterBasis::ZeilenzielSetzen;
    using TKindFensterBasis::StrgReturnWeiter;
    using TKindFensterBasis::BearbeitenMenueBauen;
    QScrollArea *Seite1;
    QList<int> Befehle;
};

// The frame's keys as the child passes them on.
class TTastenRahmen : public TTestRahmen {
public:
    QList<bool> Wechsel;   // true forward
    QList<int> Tasten;
    // What the frame answers to a key. The key is recorded either way, so a test can tell "not
    // asked" from "asked and refused".
    bool Nimmt = true;
    bool Funktionstaste(int taste, Qt::KeyboardModifiers) override
    {
        Tasten << taste;
        return Nimmt;
    }
    void FeldWechseln(bool vorwaerts) override { Wechsel << vorwaerts; }
};

class Kindfenster : public ::testing::Test {
protected:
    // The active window and page are globals shared by all tests, so they are cleared before the
    // frame is set. TearDown removes the frame pointer first, because the frame is a member that
    // dies with the fixture.
    void SetUp() override
    {
        FensterZustandZuruecksetzen();
        KindRahmenSetzen(&rahmen);
    }
    void TearDown() override
    {
        KindRahmenSetzen(nullptr);
        FensterZustandZuruecksetzen();
    }
    TTestRahmen rahmen;
};

TEST_F(Kindfenster, ZerstoertWaehrendAktivNimmtSeineSeitenMit)
{
    auto *k = new TKind;
    k->NachVorne();
    k->AnsichtZeigen(1);
    // While the window is active its container is a child of the frame's area, not of the window.
    // Deleting the window would not remove it through Qt's ownership, so the window has to do that
    // itself; the QPointers turn null when it has.
    QPointer<QWidget> container = k->PScroll();
    QPointer<QScrollArea> seite = k->Seite1;
    ASSERT_EQ(container->parentWidget(), &rahmen.Bereich);
    ASSERT_EQ(Arbeitsseite, k->Seite1);
    ASSERT_EQ(AktuellesFenster, static_cast<TKindFenster *>(k));

    delete k;
    EXPECT_TRUE(container.isNull());
    EXPECT_TRUE(seite.isNull());
    EXPECT_TRUE(rahmen.Bereich.findChildren<QScrollArea *>().isEmpty());
    EXPECT_EQ(Arbeitsseite, nullptr);
    EXPECT_EQ(AktuellesFenster, nullptr);

    // The next window takes the area without tripping over the old one.
    TKind neu;
    neu.NachVorne();
    neu.AnsichtZeigen(1);
    EXPECT_EQ(neu.PScroll()->parentWidget(), &rahmen.Bereich);
    EXPECT_EQ(Arbeitsseite, neu.Seite1);
}

// A window that filters the fields of its pages, as the starter pages do, and looks at all its
// fields in its filter: it must hear nothing while its pages are taken down with it.
class TFilterKind : public TKind {
public:
    TFilterKind()
    {
        for (int i = 0; i < 3; ++i) {
            auto *e = new QLineEdit(Seite1);
            Felder << e;
            e->installEventFilter(this);
        }
    }
    // The flag goes up first, so every event that still reaches the filter during the takedown is
    // counted. The pages must go here, while the field list and this class's filter still exist;
    // by the time the base destructor runs, both are gone.
    ~TFilterKind() override
    {
        m_abbau = true;
        FensterAbmelden();
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (m_abbau)
            ++NachAbbau;
        return TKind::eventFilter(o, e);
    }
    QList<QLineEdit *> Felder;
    // Static because it is read after the window has been deleted.
    static inline int NachAbbau = 0;

private:
    bool m_abbau = false;
};

TEST_F(Kindfenster, SeitenfelderMeldenSichBeimAbbauNichtMehr)
{
    TFilterKind::NachAbbau = 0;
    auto *k = new TFilterKind;
    k->NachVorne();
    k->AnsichtZeigen(1);
    // Gives the takedown a focus to lose, a typical source of late events to a filter.
    k->Felder[1]->setFocus();
    QPointer<QLineEdit> feld = k->Felder[2];
    ASSERT_EQ(k->PScroll()->parentWidget(), &rahmen.Bereich);
    delete k;
    EXPECT_TRUE(feld.isNull());
    EXPECT_EQ(TFilterKind::NachAbbau, 0);
}

TEST_F(Kindfenster, GeschlossenesFensterRaeumtWieBisher)
{
    auto *k = new TKind;
    k->NachVorne();
    k->AnsichtZeigen(1);
    QPointer<QWidget> container = k->PScroll();
    QPointer<TKind> fenster = k;
    ASSERT_TRUE(k->Schliessen());
    // Closing is gentler than deleting: the container first returns to the window and then dies
    // with it as an ordinary child.
    EXPECT_EQ(container->parentWidget(), k);   // back home until the window goes
    // The window is deleted through a posted event. No event loop runs here, so that kind of event
    // is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(fenster.isNull());
    EXPECT_TRUE(container.isNull());
    EXPECT_EQ(Arbeitsseite, nullptr);
}

TEST_F(Kindfenster, ReturnMovesBetweenFieldsAndOtherKeysGoToTheFrame)
{
    // Declared before the child, so it outlives it. The fixture's frame is put back at the end,
    // before this one goes out of scope.
    TTastenRahmen tasten;
    KindRahmenSetzen(&tasten);
    TKind k;
    auto *feld = new QLineEdit;
    k.Seite1->setWidget(feld);
    struct Fall {
        Qt::KeyboardModifiers mod;
        QList<bool> wechsel;
    };
    // Plain Return moves forward, Shift turns the direction round and Ctrl alone does nothing.
    // Shift and Ctrl together move forward again, so Shift must not be tested on its own.
    const Fall faelle[] = {{Qt::NoModifier, {true}}, {Qt::ShiftModifier, {false}}, {Qt::ControlModifier, {}},
                           {Qt::ShiftModifier | Qt::ControlModifier, {true}}};
    for (const Fall &c : faelle) {
        tasten.Wechsel.clear();
        // Sent straight to the field and handled before sendEvent returns, so the field needs
        // neither focus nor a visible window.
        QKeyEvent taste(QEvent::KeyPress, Qt::Key_Return, c.mod);
        QApplication::sendEvent(feld, &taste);
        // as vectors: Qt's list comparison hands memcmp a null pointer for two empty lists
        EXPECT_EQ(std::vector<bool>(tasten.Wechsel.begin(), tasten.Wechsel.end()),
                  std::vector<bool>(c.wechsel.begin(), c.wechsel.end()))
            << int(c.mod);
    }
    EXPECT_TRUE(tasten.Tasten.isEmpty());   // Return is no function key here
    // the report windows move on with Ctrl+Return too
    k.StrgReturnWeiter = true;
    tasten.Wechsel.clear();
    QKeyEvent strg(QEvent::KeyPress, Qt::Key_Return, Qt::ControlModifier);
    QApplication::sendEvent(feld, &strg);
    EXPECT_EQ(tasten.Wechsel, QList<bool>{true});

    QKeyEvent f5(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QApplication::sendEvent(feld, &f5);
    EXPECT_EQ(tasten.Tasten, QList<int>{Qt::Key_F5});
    EXPECT_TRUE(f5.isAccepted());
    // a key no entry matches goes on to the main window
    tasten.Nimmt = false;
    // The frame now refuses, and the event must stay unaccepted: that is how Qt knows to offer it
    // to the next widget.
    QKeyEvent f6(QEvent::KeyPress, Qt::Key_F6, Qt::NoModifier);
    QApplication::sendEvent(feld, &f6);
    EXPECT_FALSE(f6.isAccepted());
    KindRahmenSetzen(&rahmen);
}

TEST_F(Kindfenster, OnlyRowsOfTheDataListDropOnTheTargetsAndLoad)
{
    TKind k;
    auto *ziel = new QLineEdit;
    k.Seite1->setWidget(ziel);
    k.ZeilenzielSetzen({ziel});
    // Sends the drop even when the enter was refused, so the drop handler has to check the format
    // itself. A line edit normally takes plain text, hence the later check that the field is still
    // empty. The return value speaks for the enter event alone.
    const auto fallenLassen = [&](const char *format) {
        QMimeData daten;
        daten.setData(QString::fromLatin1(format), QByteArray("3"));
        QDragEnterEvent ueber(QPoint(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &ueber);
        QDropEvent fallen(QPointF(2, 2), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(ziel, &fallen);
        return ueber.isAccepted();
    };
    EXPECT_FALSE(fallenLassen("text/plain"));
    EXPECT_TRUE(k.Befehle.isEmpty());
    EXPECT_TRUE(ziel->text().isEmpty());
    EXPECT_TRUE(fallenLassen(DatenlisteMime));
    // The drop turns into a command to the window and does not write into the field.
    EXPECT_EQ(k.Befehle, QList<int>{cbDatensatzLaden});
}

TEST_F(Kindfenster, ZoomScalesThePagesButTheSmallButtonsKeepTheirWidth)
{
    TKind k;
    auto *inhalt = new QWidget;
    k.Seite1->setWidget(inhalt);
    auto *vorlage = new QLineEdit(inhalt);
    auto *knopf = new QLineEdit(inhalt);
    // Font and width are noted before any scaling, as the call changes the page in place.
    const int breite = vorlage->sizeHint().width();
    const qreal schrift = k.Seite1->font().pointSizeF();
    UiUmgebung().FormSize = 100;
    k.FensterAnpassen(vorlage, {knopf});
    EXPECT_EQ(k.Seite1->font().pointSizeF(), schrift);   // 100 percent: as built
    EXPECT_EQ(knopf->maximumWidth(), QWIDGETSIZE_MAX);
    UiUmgebung().FormSize = 150;
    k.FensterAnpassen(vorlage, {knopf});
    // Reset straight after the call, as later tests read the same global setting.
    UiUmgebung().FormSize = 100;
    EXPECT_DOUBLE_EQ(k.Seite1->font().pointSizeF(), schrift * 1.5);
    // The template is measured after its font has grown, then divided by the zoom: a hint of 150
    // at 150 percent gives a button of 100, about the unscaled width.
    EXPECT_EQ(knopf->width(), vorlage->sizeHint().width() * 100 / 150);
    EXPECT_GT(vorlage->sizeHint().width(), breite);   // the scaled font widens the template
}

// The standard edit menu works on the field that has the focus; a read-only field only copies.
TEST_F(Kindfenster, EditMenuActsOnTheFocusedField)
{
    TKind k;
    auto *inhalt = new QWidget;
    k.Seite1->setWidget(inhalt);
    auto *zeile = new QLineEdit(inhalt);
    auto *text = new QPlainTextEdit(inhalt);
    auto *fest = new QLineEdit(inhalt);
    fest->setReadOnly(true);
    // The page is shown by hand because the usual activation through the frame is skipped here.
    k.Seite1->show();
    k.show();
    k.activateWindow();
    // Qt reports a focus widget just for the active window. Without one, every row below would
    // fail for the wrong reason, so the test stops here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&k));
    QMenu *m = k.BearbeitenMenueBauen();
    QMap<QString, QAction *> aktion;
    for (QAction *a : m->actions())
        if (!a->isSeparator())
            aktion.insert(a->text(), a);
    // Keyed by caption, so two actions with the same text would collapse into one and the count
    // would be off.
    ASSERT_EQ(aktion.size(), 6);
    const auto inhaltVon = [&](QWidget *w) {
        return w == text ? text->toPlainText() : static_cast<QLineEdit *>(w)->text();
    };
    // Each row names the field, the menu entries in order, the text left in the field and the
    // clipboard content. A "-" in the last column means that the clipboard was not touched:
    // cutting from the read-only field changes neither its text nor the clipboard.
    const struct {
        QWidget *feld;
        QStringList schritte;
        const char *ergebnis, *ablage;
    } faelle[] = {
        {zeile, {"Alles markieren", "Ausschneiden"}, "", "Hallo Welt"},
        {zeile, {"Alles markieren", "Ausschneiden", "Einfügen", "Einfügen"}, "Hallo WeltHallo Welt", "Hallo Welt"},
        {zeile, {"Alles markieren", "Löschen", "Rückgängig"}, "Hallo Welt", "-"},
        {text, {"Alles markieren", "Kopieren", "Löschen"}, "", "Hallo Welt"},
        {text, {"Alles markieren", "Ausschneiden", "Rückgängig"}, "Hallo Welt", "Hallo Welt"},
        {fest, {"Alles markieren", "Ausschneiden", "Löschen"}, "Hallo Welt", "-"},
        {fest, {"Alles markieren", "Kopieren"}, "Hallo Welt", "Hallo Welt"},
    };
    for (const auto &c : faelle) {
        // Setting the text also clears the undo history of a field, so undo in one row cannot
        // reach back into the row before.
        zeile->setText(QStringLiteral("Hallo Welt"));
        fest->setText(QStringLiteral("Hallo Welt"));
        text->setPlainText(QStringLiteral("Hallo Welt"));
        QApplication::clipboard()->setText(QStringLiteral("-"));
        // The menu finds its target through the focus, so the assertion confirms the target before
        // anything is triggered.
        c.feld->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), c.feld);
        for (const QString &s : c.schritte)
            aktion.value(s)->trigger();
        EXPECT_EQ(inhaltVon(c.feld), QString::fromUtf8(c.ergebnis)) << c.schritte.join(' ').toStdString();
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.ablage)) << c.schritte.join(' ').toStdString();
    }
}

} // namespace
