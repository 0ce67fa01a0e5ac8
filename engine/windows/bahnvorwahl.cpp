#include "engine/windows/bahnvorwahl.h"

#include "engine/ports.h"
#include "engine/scoring/startfolge.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
const QString Hinweis = QStringLiteral("Hinweis");

QString uebersetzt(const QString &text) { return Uebersetzt(Allgemein, text); }

QPushButton *knopf(QWidget *eltern, const QString &text, const QString &hinweis)
{
    auto *b = new QPushButton(uebersetzt(text), eltern);
    b->setToolTip(hinweis);
    return b;
}

} // namespace

QList<int> MarkierteZeilen(QTableView *g)
{
    QList<int> z;
    for (const QModelIndex &i : g->selectionModel()->selectedRows())
        z << i.row();
    std::sort(z.begin(), z.end());
    return z;
}

QAction *ListenmenueEintrag(QMenu *menue, QTableView *grid, const QString &text, const QKeySequence &taste,
                            std::function<void()> befehl)
{
    QAction *a = menue->addAction(Uebersetzt(QStringLiteral("Menue"), text));
    QObject::connect(a, &QAction::triggered, menue, std::move(befehl));
    a->setShortcut(taste);
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grid->addAction(a);
    return a;
}

void ListenmenueAnlegen(QMenu *menue, QTableView *grid, const TListenBefehle &b)
{
    ListenmenueEintrag(menue, grid, QStringLiteral("Neu"), QKeySequence(Qt::Key_Insert), b.Neu);
    ListenmenueEintrag(menue, grid, QStringLiteral("Ausschneiden"), QKeySequence::Cut, b.Ausschneiden);
    ListenmenueEintrag(menue, grid, QStringLiteral("Kopieren"), QKeySequence::Copy, b.Kopieren);
    ListenmenueEintrag(menue, grid, QStringLiteral("Einfügen"), QKeySequence::Paste, b.Einfuegen);
    ListenmenueEintrag(menue, grid, QStringLiteral("Löschen"), QKeySequence(Qt::Key_Delete), b.Loeschen);
    ListenmenueEintrag(menue, grid, QStringLiteral("Alles löschen"), QKeySequence(), b.AllesLoeschen);
    ListenmenueEintrag(menue, grid, QStringLiteral("Ändern"), QKeySequence(), b.Aendern);
}

void ListenmenueZustand(QMenu *menue, QTableView *grid, bool ablage)
{
    const QList<QAction *> a = menue->actions();
    if (a.size() < 7)
        return;
    const bool fokus = grid->currentIndex().row() >= 0;
    const auto markiert = MarkierteZeilen(grid).size();
    a[1]->setEnabled(fokus);
    a[2]->setEnabled(fokus);
    a[3]->setEnabled(ablage);
    a[4]->setEnabled(markiert >= 1);
    a[5]->setEnabled(markiert >= 2);
    a[6]->setEnabled(fokus);
}

QString BahnbereichText(int von, int bis)
{
    if (von >= bis)
        return QString();
    const QString L = QStringLiteral("Laufzeit");
    const QString verbindung = bis == von + 1 ? QStringLiteral("und") : QStringLiteral("bis");
    return Uebersetzt(L, QStringLiteral("Bahn")) + QLatin1Char(' ') + QString::number(von) + QLatin1Char(' ')
           + Uebersetzt(L, verbindung) + QLatin1Char(' ') + QString::number(bis);
}

TBahnVorwahl::TBahnVorwahl(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(uebersetzt(QStringLiteral("Bahnen definieren")));
    Modell = new TListenModell({Uebersetzt(QStringLiteral("Tabelle"), QStringLiteral("Bezeichnung"))}, this);
    GridView = new QTableView(this);
    GridView->setModel(Modell);
    GridView->horizontalHeader()->setStretchLastSection(true);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    Editor = new QFrame(this);
    Editor->setFrameShape(QFrame::StyledPanel);
    EVon = new QLineEdit(Editor);
    EBis = new QLineEdit(Editor);
    EVon->setValidator(new QIntValidator(EVon));
    EBis->setValidator(new QIntValidator(EBis));
    auto *ok = knopf(Editor, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    auto *abbrechen = knopf(Editor, QStringLiteral("Abbrechen"), QString());
    auto *el = new QHBoxLayout(Editor);
    el->addWidget(new QLabel(uebersetzt(QStringLiteral("Bahn")), Editor));
    el->addWidget(EVon);
    el->addWidget(new QLabel(uebersetzt(QStringLiteral("bis Bahn")), Editor));
    el->addWidget(EBis);
    el->addWidget(ok);
    el->addWidget(abbrechen);
    Editor->hide();
    connect(ok, &QPushButton::clicked, this, [this] { EditorOk(); });
    connect(abbrechen, &QPushButton::clicked, this, [this] { EditorAbbrechen(); });

    BtnNeu = knopf(this, QStringLiteral("Neu"), QStringLiteral("neuer Eintrag"));
    BtnAendern = knopf(this, QStringLiteral("Ändern"), QStringLiteral("Eintrag ändern"));
    BtnLoeschen = knopf(this, QStringLiteral("Löschen"), QStringLiteral("markierte Einträge löschen"));
    BtnUebernehmen = knopf(this, QStringLiteral("Übernehmen"), QStringLiteral("Eintrag übernehmen"));
    BtnSchliessen = knopf(this, QStringLiteral("Schließen"), QStringLiteral("Tabelle schließen"));
    BtnSchliessen->setDefault(true);
    auto *knoepfe = new QVBoxLayout;
    for (QPushButton *b : {BtnNeu, BtnAendern, BtnLoeschen, BtnUebernehmen, BtnSchliessen})
        knoepfe->addWidget(b);
    knoepfe->addStretch();
    auto *oben = new QHBoxLayout;
    oben->addWidget(GridView);
    oben->addLayout(knoepfe);
    auto *l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addWidget(Editor);
    connect(BtnNeu, &QPushButton::clicked, this, [this] { Neu(); });
    connect(BtnAendern, &QPushButton::clicked, this, [this] { Aendern(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { Schliessen(); });
    connect(GridView, &QTableView::doubleClicked, this, [this] {
        if (BtnUebernehmen->isVisible())
            Uebernehmen();
    });

    Menue = new QMenu(this);
    ListenmenueAnlegen(Menue, GridView,
                       {[this] { Neu(); }, [this] { Ausschneiden(); }, [this] { Kopieren(); }, [this] { Einfuegen(); },
                        [this] { Loeschen(); }, [this] { AllesLoeschen(); }, [this] { Aendern(); }});
    GridView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridView, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        menueZustand();
        Menue->popup(GridView->viewport()->mapToGlobal(p));
    });
    HintergrundSetzen(this, ColorWurfvorwahl);
    if (UiUmgebung().DialogSize > 100)
        FensterSkalieren(this, UiUmgebung().DialogSize);
}

void TBahnVorwahl::menueZustand() { ListenmenueZustand(Menue, GridView, m_ablage); }

void TBahnVorwahl::Binden(QComboBox *combo, QLineEdit *popupEdit)
{
    m_combo = combo;
    m_popup = popupEdit;
    Aktivieren();
}

void TBahnVorwahl::Aktivieren()
{
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    resize(width(), (m_popup ? 190 : 220) * prozent / 100);
    editorSchliessen();
    QList<QStringList> zeilen;
    if (m_combo)
        for (int i = 0; i < m_combo->count(); ++i)
            zeilen << QStringList{m_combo->itemText(i)};
    Modell->Setzen(zeilen);
    m_neu = false;
    m_ablage = false;
}

QStringList TBahnVorwahl::Eintraege() const
{
    QStringList t;
    for (int r = 0; r < Modell->rowCount(); ++r)
        t << Modell->Zeile(r).value(0);
    return t;
}

void TBahnVorwahl::editorOeffnen(const QString &text)
{
    int von = 0, bis = 0;
    if (!text.isNull() && !BahnbereichLesen(text, von, bis))
        von = bis = 0;
    EVon->setText(text.isNull() ? QString() : QString::number(von));
    EBis->setText(text.isNull() ? QString() : QString::number(bis));
    Editor->show();
    EVon->setFocus();
}

void TBahnVorwahl::editorSchliessen()
{
    Editor->hide();
    if (m_neu)
        Modell->Entfernen(GridView->currentIndex().row());
    m_neu = false;
}

void TBahnVorwahl::Neu()
{
    const QList<int> markiert = MarkierteZeilen(GridView);
    const int r = markiert.isEmpty() ? Modell->rowCount() : markiert.first();
    Modell->Einfuegen(r, {QString()});
    GridView->setCurrentIndex(Modell->index(r, 0));
    m_neu = true;
    GridView->setFocus();
    editorOeffnen(QString());
}

void TBahnVorwahl::Aendern()
{
    GridView->setFocus();
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    editorOeffnen(Modell->Zeile(r).value(0, QString("")));
}

bool TBahnVorwahl::EditorOk()
{
    bool okVon = false, okBis = false;
    const int von = EVon->text().toInt(&okVon);
    const int bis = EBis->text().toInt(&okBis);
    if (!okVon || !okBis || von >= bis) {
        EVon->setFocus();
        EVon->selectAll();
        return false;
    }
    m_neu = false;
    Editor->hide();
    const int r = GridView->currentIndex().row();
    if (r >= 0)
        Modell->ZeileSetzen(r, {BahnbereichText(von, bis)});
    return true;
}

void TBahnVorwahl::EditorAbbrechen() { editorSchliessen(); }

void TBahnVorwahl::Loeschen()
{
    QList<int> zeilen = MarkierteZeilen(GridView);
    QList<int> entfernen;
    while (!zeilen.isEmpty()) {
        const int r = zeilen.takeLast();
        const int a = FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("Datensatz")) + QLatin1Char(' ')
                                  + Modell->Zeile(r).value(0) + QLatin1Char(' ')
                                  + Uebersetzt(Hinweis, QStringLiteral("wirklich löschen ?")));
        if (a == 6)
            Modell->Entfernen(r);
        else if (a == 7)
            GridView->selectionModel()->select(GridView->model()->index(r, 0),
                                               QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        else
            break;
    }
}

void TBahnVorwahl::AllesLoeschen()
{
    QList<int> zeilen = MarkierteZeilen(GridView);
    if (zeilen.isEmpty()
        || FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != 6)
        return;
    while (!zeilen.isEmpty())
        Modell->Entfernen(zeilen.takeLast());
}

void TBahnVorwahl::Kopieren()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    m_ablage = true;
    m_ablageText = Modell->Zeile(r).value(0);
}

void TBahnVorwahl::Ausschneiden()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    Kopieren();
    Modell->Entfernen(r);
}

void TBahnVorwahl::Einfuegen()
{
    if (!m_ablage)
        return;
    Neu();
    editorOeffnen(m_ablageText);
}

void TBahnVorwahl::Uebernehmen()
{
    const int r = GridView->currentIndex().row();
    const QString text = Modell->Zeile(r).value(0);
    if (m_combo) {
        m_combo->clear();
        m_combo->addItems(Eintraege());
        if (r >= 0)
            m_combo->setCurrentIndex(m_combo->findText(text));
        else
            m_combo->setCurrentIndex(m_combo->count() > 0 ? 0 : -1);
    }
    if (m_popup && r >= 0)
        m_popup->setText(text);
    accept();
}

void TBahnVorwahl::Schliessen()
{
    if (m_combo) {
        const QString vorher = m_combo->currentText();
        m_combo->clear();
        m_combo->addItems(Eintraege());
        m_combo->setCurrentIndex(m_combo->findText(vorher));
    }
    reject();
}
