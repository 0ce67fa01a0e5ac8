/*
 * Builds and connects the parts that the page-based display windows share: the page change, the
 * reset before showing, and the two layout pages with their font boxes and grids. Page numbers
 * start at 1 and follow both the tree nodes and the order in which pages are appended to the
 * stack, so an index is the page number minus 1. The builders hand the widgets they create back
 * through the caller's pointers and arrays, while Qt parents own them. Grids must therefore exist
 * before their callbacks are connected.
 */
#include "displays/fensterseiten.h"

#include "displays/fensterhilfe.h"
#include "data/settings/einstellungen.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

void SeiteWechseln(TAnzeigeSeitenDialog &fenster, TWerbelistenSeite &werbung, TTextSeite &text, int seite)
{
    werbung.EditorSchliessen();
    fenster.Seiten->setCurrentIndex(seite - 1);
    // Setting the current item only moves the highlight; it does not emit itemClicked, so this
    // cannot call back into the page change.
    fenster.Baum->setCurrentItem(fenster.Baum->topLevelItem(seite - 1));
    if (seite == 3) {
        text.SchriftAnwenden();
        // Cleared after the font is applied, so the page starts as unchanged whatever
        // SchriftAnwenden did to the flag.
        text.Geaendert = false;
    }
}

bool SeitenknotenOffen(const QTreeWidget *baum, int seite)
{
    // The range test has to come first, because topLevelItem returns null outside the tree. With
    // seven nodes, pages 1 to 7 reach the last test, while 0 and 8 give false.
    return seite >= 1 && seite <= baum->topLevelItemCount() && !baum->topLevelItem(seite - 1)->isDisabled();
}

void SeitenwahlAnbinden(TAnzeigeSeitenDialog &fenster, std::function<void(int)> zeigen)
{
    // The page comes from the node's data in column 0, not from its position. With the window as
    // context object, the connection ends when the window is destroyed.
    QObject::connect(fenster.Baum, &QTreeWidget::itemClicked, &fenster, [zeigen = std::move(zeigen)](QTreeWidgetItem *k) {
        if (!k->isDisabled())
            zeigen(k->data(0, Qt::UserRole).toInt());
    });
}

void FarbeinstellungAnbinden(QPushButton *knopf, int modus)
{
    // Farbe is looked up at each click, so the colour window may be created after this connection;
    // while it is null, a click does nothing.
    QObject::connect(knopf, &QPushButton::clicked, knopf, [modus] {
        if (!Farbe)
            return;
        Farbe->ModusSetzen(modus);
        Farbe->BtnStandard->setVisible(true);
        ModalZeigen(Farbe);
    });
}

void FensterVorbereitenBeginnen(TAnzeigeSeitenDialog &fenster, TTextSeite &text)
{
    HintergrundSetzen(&fenster, ColorAnzeige);
    fenster.BtnOk->setFocus();
    text.Editor->clear();
    // Only the boxes are set here; the editor takes the font when SeiteWechseln opens page 3 and
    // calls SchriftAnwenden.
    text.CSchrift->setCurrentFont(QFont(QStringLiteral("Arial")));
    text.CGroesse->setEditText(QStringLiteral("10"));
}

QStringList LayoutFensterSeiten()
{
    // The position decides the page number: "Text" must stay third because SeiteWechseln tests for
    // page 3, and the two layouts must stay sixth and seventh to match the order in which their
    // pages are appended.
    return {QStringLiteral("Steuerung"),     QStringLiteral("Werbung"),           QStringLiteral("Text"),
            QStringLiteral("Bild"),          QStringLiteral("Laufschrift"),       QStringLiteral("Layout Mannschaft"),
            QStringLiteral("Layout Einzeltabelle")};
}

QComboBox *SortierungAnfuegen(QWidget *gruppe, QGridLayout *l)
{
    l->addWidget(new QLabel(QStringLiteral("Sortierung"), gruppe), 0, 0);
    auto *c = new QComboBox(gruppe);
    // FensterwerteLesen stores the index of the choice, not its text, so the order is part of the
    // setting: "Name" is 2. Reordering the entries would change what stored values mean.
    c->addItems({QStringLiteral("Rang"), QStringLiteral("Startnummer"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                 QStringLiteral("Mannschaft")});
    l->addWidget(c, 0, 2);
    return c;
}

QString LayoutTafelTitel(int t)
{
    // The index is not checked, so t must be 0 to 4.
    static const char *const titel[] = {"Ergebnistafel:", "Satztafel:", "Starter:", "Spielerergebnis:",
                                        "Mannschaftsergebnis:"};
    return QString::fromUtf8(titel[t]);
}

QStringList LayoutTafelSpalten(int t)
{
    const QStringList satz{QStringLiteral("Satz 1"), QStringLiteral("Satz 2"), QStringLiteral("Satz 3"),
                           QStringLiteral("Satz 4")};
    const QStringList zahlen{QStringLiteral("Volle"), QStringLiteral("Abr"), QStringLiteral("Fehler"),
                             QStringLiteral("Total"), QStringLiteral("SaP")};
    // The smallest widths passed for grid t belong to these columns by position. Grids 0 to 4 have
    // 6, 9, 16, 15 and 9 columns; grid 2, for instance, has 7 of its own, 4 sets and 5 figures.
    switch (t) {
    case 0:
        return {QStringLiteral("Spieler"), QStringLiteral("Bahn"), QStringLiteral("Volle"), QStringLiteral("Abr"),
                QStringLiteral("Fehler"), QStringLiteral("Total")};
    case 1:
        return QStringList{QStringLiteral("Spieler"), QStringLiteral("Bahn")} + satz +
               QStringList{QStringLiteral("Total"), QStringLiteral("SaP"), QStringLiteral("MaP")};
    case 2:
        return QStringList{QStringLiteral("Bahn"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                           QStringLiteral("Mannschaft"), QStringLiteral("Nation"), QStringLiteral("Wurf"),
                           QStringLiteral("Satz")} +
               satz + zahlen;
    case 3:
        return QStringList{QStringLiteral("Rang"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                           QStringLiteral("Mannschaft"), QStringLiteral("Nation"), QStringLiteral("Startnr")} +
               satz + zahlen;
    default:
        return {QStringLiteral("Rang"), QStringLiteral("Mannschaft"), QStringLiteral("Gruppe"), QStringLiteral("Nation"),
                QStringLiteral("Wurf"), QStringLiteral("Volle"), QStringLiteral("Abr"), QStringLiteral("Fehler"),
                QStringLiteral("Total")};
    }
}

// Both output spans need at least as many elements as `texte`, since entry i of each is written
// without a check. The pointers land directly in the window's arrays, which LayoutwahlSetzen and
// FensterwerteLesen later walk in the same order.
QGroupBox *MannschaftSchriftgruppe(QWidget *seite, std::span<const char *const> texte,
                                   std::span<QFontComboBox *> schrift, std::span<QComboBox *> groesse)
{
    auto *g = new QGroupBox(QStringLiteral("Layout Mannschaft"), seite);
    auto *l = new QGridLayout(g);
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const int zeile = static_cast<int>(i);
        l->addWidget(new QLabel(QString::fromUtf8(texte[i]), g), zeile, 0);
        schrift[i] = new QFontComboBox(g);
        groesse[i] = Schriftgroessen(g);
        l->addWidget(schrift[i], zeile, 1);
        l->addWidget(groesse[i], zeile, 2);
    }
    return g;
}

QGroupBox *EinzeltabelleSchriftgruppe(QWidget *seite, QFontComboBox *&kopf, QComboBox *&kopfGroesse,
                                      QFontComboBox *&zelle, QComboBox *&zellGroesse)
{
    auto *g = new QGroupBox(QStringLiteral("Layout Einzeltabelle"), seite);
    auto *l = new QGridLayout(g);
    kopf = new QFontComboBox(g);
    zelle = new QFontComboBox(g);
    kopfGroesse = Schriftgroessen(g);
    zellGroesse = Schriftgroessen(g);
    l->addWidget(new QLabel(QStringLiteral("Header:"), g), 0, 0);
    l->addWidget(kopf, 0, 1);
    l->addWidget(kopfGroesse, 0, 2);
    l->addWidget(new QLabel(QStringLiteral("Tabelle:"), g), 1, 0);
    l->addWidget(zelle, 1, 1);
    l->addWidget(zellGroesse, 1, 2);
    return g;
}

// The single table page has seven fixed keys and ignores `staemme`. The team page has two keys per
// stem plus two for its grids: prefix "P" with stems "A" and "B" gives PAFontName, PAFontSize,
// PBFontName, PBFontSize, PTabErgtafel and PTabSatztafel.
QStringList StandardSchluessel(const QString &praefix, bool einzel, std::span<const char *const> staemme)
{
    QStringList schluessel;
    if (einzel) {
        for (const char *k : {"TabFontHeaderName", "TabFontHeaderSize", "TabFontName", "TabFontSize", "TabStarter",
                              "TabSpieler", "TabMannschaft"})
            schluessel << praefix + QLatin1String(k);
        return schluessel;
    }
    for (const char *stamm : staemme)
        schluessel << praefix + QLatin1String(stamm) + QStringLiteral("FontName")
                   << praefix + QLatin1String(stamm) + QStringLiteral("FontSize");
    schluessel << praefix + QStringLiteral("TabErgtafel") << praefix + QStringLiteral("TabSatztafel");
    return schluessel;
}

// Called once per layout page, in page order, because the page is appended at the end of the
// stack. Each call fills only the entries von..bis of the shared array, 0 to 1 for the first page
// and 2 to 4 for the second. `gruppe` and `knoepfe` run once during the call, whereas `speichern`
// is kept by the menu connection, so whatever it refers to must live as long as the window.
void LayoutseiteAnlegen(TAnzeigeSeitenDialog &fenster, const std::function<QGroupBox *(QWidget *)> &gruppe,
                        std::array<TLayoutTafel *, 5> &tafeln, int von, int bis, const std::array<QList<int>, 5> &minima,
                        const std::function<QList<QPushButton *>(QWidget *)> &knoepfe, std::function<void()> speichern)
{
    auto *s = new QWidget(&fenster);
    auto *l = new QVBoxLayout(s);
    l->addWidget(gruppe(s));
    for (int t = von; t <= bis; ++t)
        tafeln[static_cast<std::size_t>(t)] = LayoutTafelAnfuegen(s, l, LayoutTafelTitel(t), LayoutTafelSpalten(t),
                                                                  minima[static_cast<std::size_t>(t)]);
    l->addLayout(Knopfzeile(knoepfe(s)));
    l->addStretch();
    fenster.Seiten->addWidget(s);
    s->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(s, &QWidget::customContextMenuRequested, &fenster,
                     [f = &fenster, s, speichern = std::move(speichern)](const QPoint &p) {
                         QMenu m(f);
                         QAction *a =
                             m.addAction(TextUebersetzen(QStringLiteral("Menue"), QStringLiteral("als Standard speichern")));
                         // The position arrives in page coordinates and the menu needs screen
                         // coordinates. exec returns null when the menu is dismissed, so nothing
                         // is saved then.
                         if (m.exec(s->mapToGlobal(p)) == a)
                             speichern();
                     });
}

// Call this after both layout pages are built: the handlers copy the five pointers, so a grid
// created later would not be reached.
void LayoutTafelnVerbinden(const std::array<TLayoutTafel *, 5> &tafeln, std::function<void()> geaendert)
{
    tafeln[0]->Geaendert = geaendert;
    tafeln[1]->Geaendert = geaendert;
    for (TLayoutTafel *t : tafeln)
        t->Doppelklick = [tafeln] {
            // The first grid alone decides the new mode, which brings all five to the same state
            // even if they differed before.
            const bool an = !tafeln[0]->BreitenModusAn();
            for (TLayoutTafel *x : tafeln)
                x->BreitenModus(an);
        };
}
