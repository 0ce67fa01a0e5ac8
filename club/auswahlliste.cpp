#include "club/auswahlliste.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"

#include <QContextMenuEvent>
#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

namespace {

QString hinweis(const QString &t) { return TextUebersetzen(QStringLiteral("Hinweis"), t); }
QString status(const QString &t) { return TextUebersetzen(QStringLiteral("Status"), t); }

QSqlQuery ausfuehren(TDatenbank &db, const QString &sql, const QVariantList &werte, const QString &fehler)
{
    QSqlQuery q = SqlVorbereiten(db, sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    SqlAusfuehren(q, fehler);
    return q;
}

const QString lesefehler = QStringLiteral("Die Liste konnte nicht gelesen werden");
const QString schreibfehler = QStringLiteral("Der Eintrag konnte nicht gespeichert werden");

int zoom() { return DialogSize > 0 ? DialogSize : 100; }

} // namespace

// ---- table ------------------------------------------------------------------------------------

TAuswahltabelle::TAuswahltabelle(QString tabelle, QString schluessel, std::vector<TAuswahlspalte> spalten)
    : m_tabelle(std::move(tabelle)), m_schluessel(std::move(schluessel)), m_spalten(std::move(spalten))
{
}

int TAuswahltabelle::Tag(const QString &spalte) const
{
    for (std::size_t i = 0; i < m_spalten.size(); ++i)
        if (m_spalten[i].Spalte == spalte)
            return static_cast<int>(i);
    return -1;
}

QList<QStringList> TAuswahltabelle::Laden(TDatenbank &db) const
{
    QList<QStringList> zeilen;
    if (!db.TabelleVorhanden(m_tabelle))
        return zeilen;
    TWarteCursor cursor;
    QSqlQuery q = ausfuehren(db, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(m_tabelle, m_schluessel), {},
                             lesefehler);
    while (q.next()) {
        QStringList z;
        for (const TAuswahlspalte &s : m_spalten)
            z << q.value(s.Spalte).toString();
        zeilen << z;
    }
    return zeilen;
}

void TAuswahltabelle::speichernOhneTransaktion(TDatenbank &db, const QStringList &zeile) const
{
    QStringList spalten, marken;
    QVariantList werte;
    for (std::size_t i = 0; i < m_spalten.size(); ++i) {
        spalten << m_spalten[i].Spalte;
        marken << QStringLiteral("?");
        werte << zeile.value(static_cast<int>(i)).left(m_spalten[i].Breite);
    }
    ausfuehren(db, QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
                       .arg(m_tabelle, spalten.join(QLatin1Char(',')), marken.join(QLatin1Char(',')), m_schluessel),
               werte, schreibfehler);
}

void TAuswahltabelle::Speichern(TDatenbank &db, const QStringList &zeile) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return;
    InTransaktion(db, [&] { speichernOhneTransaktion(db, zeile); });
}

void TAuswahltabelle::Loeschen(TDatenbank &db, const QString &schluessel) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return;
    const int breite = m_spalten.empty() ? 50 : m_spalten[static_cast<std::size_t>(std::max(0, Tag(m_schluessel)))].Breite;
    InTransaktion(db, [&] {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM %1 WHERE %2")
                                             .arg(m_tabelle, sqlhilfe::Genau(m_schluessel.toLatin1().constData(), breite)));
        sqlhilfe::GenauBinden(q, schluessel);
        SqlAusfuehren(q, QStringLiteral("Der Eintrag konnte nicht gelöscht werden"));
    });
}

bool TAuswahltabelle::Vorhanden(TDatenbank &db, const QString &spalte, const QString &wert) const
{
    const int tag = Tag(spalte);
    if (tag < 0 || !db.TabelleVorhanden(m_tabelle))
        return false;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                         .arg(m_tabelle, sqlhilfe::Genau(spalte.toLatin1().constData(),
                                                                         m_spalten[static_cast<std::size_t>(tag)].Breite)));
    sqlhilfe::GenauBinden(q, wert);
    SqlAusfuehren(q, lesefehler);
    return q.next() && q.value(0).toInt() > 0;
}

QString TAuswahltabelle::FeldLesen(TDatenbank &db, const QString &schluessel, const QString &spalte) const
{
    const int tag = Tag(spalte);
    const int schluesselTag = Tag(m_schluessel);
    if (tag < 0 || schluesselTag < 0 || !db.TabelleVorhanden(m_tabelle))
        return QString();
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(
        db, QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(spalte, m_tabelle,
                     sqlhilfe::Genau(m_schluessel.toLatin1().constData(), m_spalten[static_cast<std::size_t>(schluesselTag)].Breite)));
    sqlhilfe::GenauBinden(q, schluessel);
    SqlAusfuehren(q, lesefehler);
    return q.next() ? q.value(0).toString() : QString();
}

int TAuswahltabelle::Ersetzen(TDatenbank &db, const QStringList &alteSchluessel, const QList<QStringList> &zeilen,
                              bool hinzufuegen) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return 0;
    const int schluesselTag = Tag(m_schluessel);
    int anzahl = 0;
    InTransaktion(db, [&] {
        if (!hinzufuegen)
            for (const QString &s : alteSchluessel) {
                QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabelle, m_schluessel));
                q.addBindValue(s);
                SqlAusfuehren(q, QStringLiteral("Der Eintrag konnte nicht gelöscht werden"));
            }
        for (const QStringList &z : zeilen) {
            if (z.value(schluesselTag).trimmed().isEmpty())
                continue;
            speichernOhneTransaktion(db, z);
            ++anzahl;
        }
    });
    return anzahl;
}

void TDokumentBearbeitungFehlt::Bearbeiten(QLineEdit *, bool, const QString &)
{
    HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"),
                                  QStringLiteral("Das Bearbeiten des Deckblatts ist auf diesem System nicht verfügbar.")));
}

// ---- window -----------------------------------------------------------------------------------

TAuswahlliste::TAuswahlliste(TAuswahllistenArt art, TAuswahltabelle tabelle, QWidget *parent)
    : QDialog(parent), m_art(std::move(art)), m_tabelle(std::move(tabelle))
{
    setWindowTitle(m_art.Titel);
    const auto &spalten = m_tabelle.Spalten();
    const int n = static_cast<int>(spalten.size());
    m_sortierung.assign(spalten.size(), Sortierung::Keine);

    Liste = new QTableWidget(0, n);
    QStringList titel;
    for (const TAuswahlspalte &s : spalten)
        titel << TextUebersetzen(QStringLiteral("Tabelle"), s.Titel);
    Liste->setHorizontalHeaderLabels(titel);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->horizontalHeader()->setSectionsMovable(true);
    Liste->horizontalHeader()->setSectionsClickable(true);
    Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Liste->horizontalHeader(), &QHeaderView::sectionClicked, this, &TAuswahlliste::KopfKlick);
    connect(Liste, &QTableWidget::cellDoubleClicked, this, [this] { DoppelKlick(); });

    // The edit panel drops down over the focused row.
    Panel = new QFrame(this);
    Panel->setFrameShape(QFrame::StyledPanel);
    Panel->setAutoFillBackground(true);
    auto *form = new QFormLayout(Panel);
    const QFont dialogSchrift = SchriftNachQFont(DialogFont);
    for (int tag = 0; tag < n; ++tag) {
        auto *e = new QLineEdit;
        e->setMaxLength(spalten[static_cast<std::size_t>(tag)].Breite);
        Felder.push_back(e);
        auto *l = new QLabel(spalten[static_cast<std::size_t>(tag)].Titel + QLatin1Char(':'));
        if (!DialogFont.Name.isEmpty())
            l->setFont(dialogSchrift);
        auto *reihe = new QHBoxLayout;
        reihe->setContentsMargins(0, 0, 0, 0);
        reihe->addWidget(e);
        m_reihen.push_back(reihe);
        form->addRow(l, reihe);
    }
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    auto *pk = new QHBoxLayout;
    pk->addWidget(BtnOk);
    pk->addWidget(BtnAbbrechen);
    form->addRow(pk);
    Panel->hide();
    connect(BtnOk, &QPushButton::clicked, this, &TAuswahlliste::OkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &TAuswahlliste::AbbrechenClick);

    auto *knoepfe = new QHBoxLayout;
    const auto knopf = [this, knoepfe](const QString &t, void (TAuswahlliste::*h)()) {
        auto *b = new QPushButton(t);
        knoepfe->addWidget(b);
        connect(b, &QPushButton::clicked, this, h);
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
        return b;
    };
    BtnNeu = knopf(QStringLiteral("Neu"), &TAuswahlliste::NeuClick);
    BtnAendern = knopf(QStringLiteral("Ändern"), &TAuswahlliste::AendernClick);
    BtnLoeschen = knopf(QStringLiteral("Löschen"), &TAuswahlliste::LoeschenClick);
    BtnImportieren = knopf(QStringLiteral("Importieren"), &TAuswahlliste::ImportierenClick);
    BtnExportieren = knopf(QStringLiteral("Exportieren"), &TAuswahlliste::ExportierenClick);
    BtnUebernehmen = knopf(QStringLiteral("Übernehmen"), &TAuswahlliste::UebernehmenClick);
    BtnSchliessen = knopf(QStringLiteral("Schließen"), &TAuswahlliste::SchliessenClick);
    BtnImportieren->setVisible(m_art.Importieren);
    BtnUebernehmen->hide();

    LStatus = new QLabel;
    LSortierung = new QLabel;
    auto *statusZeile = new QHBoxLayout;
    statusZeile->addWidget(LStatus);
    statusZeile->addWidget(LSortierung, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Liste, 1);
    l->addLayout(knoepfe);
    l->addLayout(statusZeile);
    resize(560, m_art.HoeheDialog);

    PopupListe = new QMenu(this);
    const auto eintrag = [this](const QString &t, void (TAuswahlliste::*h)(), const char *taste) {
        QAction *a = PopupListe->addAction(TextUebersetzen(QStringLiteral("Menue"), t));
        if (taste) {
            a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            addAction(a);
        }
        connect(a, &QAction::triggered, this, h);
        return a;
    };
    MNeu = eintrag(QStringLiteral("Neu"), &TAuswahlliste::NeuClick, "Ins");
    MAendern = eintrag(QStringLiteral("Ändern"), &TAuswahlliste::AendernClick, nullptr);
    PopupListe->addSeparator();
    MAusschneiden = eintrag(QStringLiteral("Ausschneiden"), &TAuswahlliste::AusschneidenClick, "Ctrl+X");
    MKopieren = eintrag(QStringLiteral("Kopieren"), &TAuswahlliste::KopierenClick, "Ctrl+C");
    MEinfuegen = eintrag(QStringLiteral("Einfügen"), &TAuswahlliste::EinfuegenClick, "Ctrl+V");
    PopupListe->addSeparator();
    MLoeschen = eintrag(QStringLiteral("Löschen"), &TAuswahlliste::LoeschenClick, "Del");
    MAllesLoeschen = eintrag(QStringLiteral("Alles löschen"), &TAuswahlliste::AllesLoeschenClick, nullptr);
    MSpaltenFestlegen = nullptr;
    if (m_art.Layout >= 0) {
        PopupListe->addSeparator();
        MSpaltenFestlegen = eintrag(QStringLiteral("Spalten festlegen"), &TAuswahlliste::SpaltenFestlegenClick, nullptr);
    }
    MHintergrundfarbe = new QAction(TextUebersetzen(QStringLiteral("Menue"), QStringLiteral("Hintergrundfarbe...")), this);
    connect(MHintergrundfarbe, &QAction::triggered, this, &TAuswahlliste::HintergrundfarbeClick);
    connect(PopupListe, &QMenu::aboutToShow, this, &TAuswahlliste::PopupListePopup);
    connect(Liste, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        // a press outside the data cells clears the selection
        if (!Liste->indexAt(p).isValid())
            Liste->clearSelection();
        PopupListe->exec(Liste->viewport()->mapToGlobal(p));
    });

    if (m_art.Farbe)
        HintergrundSetzen(this, *m_art.Farbe);
    if (m_art.Layout >= 0) {
        try {
            // a layout never read from the settings (all 0) leaves the columns as built
            const TGridDef &g = SpaltenLayouts(m_art.Layout);
            bool gelesen = false;
            for (int c = 1; c <= std::min(31, n); ++c)
                gelesen = gelesen || g.Wert[c] != 0;
            if (gelesen)
                SpaltenLaden(Liste, g);
        } catch (const std::out_of_range &) {
            m_art.Layout = -1;
        }
    }
    FensterSkalieren(this, zoom());
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

TDatenbank *TAuswahlliste::Db() const { return m_db ? m_db : Datenbank; }

void TAuswahlliste::UebernehmenZeigen(bool an) { BtnUebernehmen->setVisible(an); }

bool TAuswahlliste::Popupmodus() const { return !BtnUebernehmen->isHidden(); }

bool TAuswahlliste::PanelOffen() const { return !Panel->isHidden(); }

void TAuswahlliste::showEvent(QShowEvent *e)
{
    if (!m_aktiviert)
        FormActivate();
    QDialog::showEvent(e);
}

void TAuswahlliste::hideEvent(QHideEvent *e)
{
    m_aktiviert = false;
    QDialog::hideEvent(e);
}

void TAuswahlliste::FormActivate()
{
    m_aktiviert = true;
    if (m_art.Farbe)
        HintergrundSetzen(this, *m_art.Farbe);
    resize(width(), zoom() * (Popupmodus() ? m_art.HoehePopup : m_art.HoeheDialog) / 100);
    Panel->hide();
    ListeLaden();
    std::fill(m_sortierung.begin(), m_sortierung.end(), Sortierung::Keine);
    if (!m_sortierung.empty()) {
        m_sortierung[0] = Sortierung::Auf;
        Liste->sortItems(0, Qt::AscendingOrder);
        Liste->horizontalHeader()->setSortIndicatorShown(true);
        Liste->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        sortierungZeigen(0, Sortierung::Auf);
    }
    StatusZeigen();
    m_neu = false;
    m_ablageVoll = false;
    m_ablage.clear();
}

void TAuswahlliste::ListeLaden()
{
    Liste->setRowCount(0);
    Versuchen(QStringLiteral("Die Liste konnte nicht gelesen werden."), [this](TDatenbank &db) {
        const QList<QStringList> zeilen = m_tabelle.Laden(db);
        Liste->setRowCount(static_cast<int>(zeilen.size()));
        for (int r = 0; r < zeilen.size(); ++r)
            zeileSetzen(r, zeilen[r]);
    });
}

void TAuswahlliste::zeileSetzen(int zeile, const QStringList &werte)
{
    for (int c = 0; c < Liste->columnCount(); ++c)
        Liste->setItem(zeile, c, new QTableWidgetItem(werte.value(c)));
}

QStringList TAuswahlliste::Zeile(int zeile) const
{
    QStringList z;
    for (int c = 0; c < Liste->columnCount(); ++c) {
        const QTableWidgetItem *i = zeile >= 0 ? Liste->item(zeile, c) : nullptr;
        z << (i ? i->text() : QString());
    }
    return z;
}

QStringList TAuswahlliste::FokusZeile() const { return Zeile(Liste->currentRow()); }

void TAuswahlliste::StatusZeigen()
{
    const int n = Liste->rowCount();
    LStatus->setText(QString::number(n) + QLatin1Char(' ') + status(n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge")));
}

void TAuswahlliste::sortierungZeigen(int spalte, Sortierung s)
{
    const QTableWidgetItem *kopf = Liste->horizontalHeaderItem(spalte);
    const QString titel = kopf ? kopf->text() : QString();
    if (s == Sortierung::Keine)
        LSortierung->setText(status(QStringLiteral("unsortiert")));
    else
        LSortierung->setText(status(s == Sortierung::Auf ? QStringLiteral("aufsteigend sortiert nach")
                                                         : QStringLiteral("absteigend sortiert nach"))
                             + QLatin1Char(' ') + titel);
}

void TAuswahlliste::KopfKlick(int spalte)
{
    if (spalte < 0 || spalte >= static_cast<int>(m_sortierung.size()))
        return;
    const Sortierung alt = m_sortierung[static_cast<std::size_t>(spalte)];
    const Sortierung neu = alt == Sortierung::Keine ? Sortierung::Auf : alt == Sortierung::Auf ? Sortierung::Ab : Sortierung::Keine;
    std::fill(m_sortierung.begin(), m_sortierung.end(), Sortierung::Keine);
    m_sortierung[static_cast<std::size_t>(spalte)] = neu;
    // unsorted leaves the rows where they are
    if (neu != Sortierung::Keine) {
        Liste->sortItems(spalte, neu == Sortierung::Auf ? Qt::AscendingOrder : Qt::DescendingOrder);
        Liste->horizontalHeader()->setSortIndicator(spalte, neu == Sortierung::Auf ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    Liste->horizontalHeader()->setSortIndicatorShown(neu != Sortierung::Keine);
    sortierungZeigen(spalte, neu);
}

bool TAuswahlliste::Versuchen(const QString &fehlertext, const std::function<void(TDatenbank &)> &arbeit) const
{
    TDatenbank *db = Db();
    if (!db)
        return false;
    try {
        arbeit(*db);
        return true;
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweis(fehlertext), f.Text());
        return false;
    }
}

bool TAuswahlliste::zeileSpeichern(const QStringList &werte)
{
    return Versuchen(QStringLiteral("Der Eintrag konnte nicht gespeichert werden."),
                     [&](TDatenbank &db) { m_tabelle.Speichern(db, werte); });
}

bool TAuswahlliste::zeileLoeschen(const QString &schluessel)
{
    return Versuchen(QStringLiteral("Der Eintrag konnte nicht gelöscht werden."),
                     [&](TDatenbank &db) { m_tabelle.Loeschen(db, schluessel); });
}

void TAuswahlliste::neueZeile()
{
    // inserted at the first selected row, else appended
    QList<int> markiert;
    for (const QModelIndex &i : Liste->selectionModel()->selectedRows())
        markiert << i.row();
    const int r = markiert.isEmpty() ? Liste->rowCount() : *std::min_element(markiert.begin(), markiert.end());
    Liste->setSortingEnabled(false);
    Liste->insertRow(r);
    zeileSetzen(r, QStringList());
    Liste->clearSelection();
    int spalte = 0;
    while (spalte + 1 < Liste->columnCount() && Liste->isColumnHidden(spalte))
        ++spalte;
    Liste->setCurrentCell(r, spalte);
    m_neu = true;
    Liste->setFocus();
}

void TAuswahlliste::NeuClick()
{
    if (PanelOffen())
        panelSchliessen();
    neueZeile();
    for (QLineEdit *e : Felder)
        e->clear();
    NeuVorbereiten();
    panelOeffnen(true);
}

void TAuswahlliste::AendernClick()
{
    if (PanelOffen())
        panelSchliessen();
    if (Liste->currentRow() < 0)
        return;
    const QStringList z = FokusZeile();
    for (std::size_t i = 0; i < Felder.size(); ++i)
        Felder[i]->setText(z.value(static_cast<int>(i)));
    panelOeffnen(false);
}

void TAuswahlliste::panelOeffnen(bool schluesselSchreibbar)
{
    const int schluesselTag = m_tabelle.Tag(m_tabelle.Schluessel());
    if (schluesselTag >= 0)
        Felder[static_cast<std::size_t>(schluesselTag)]->setReadOnly(!schluesselSchreibbar);
    const int r = Liste->currentRow();
    const QTableWidgetItem *zelle = r >= 0 ? Liste->item(r, 0) : nullptr;
    QPoint ort = zelle ? Liste->viewport()->mapTo(this, Liste->visualItemRect(zelle).topLeft())
                       : Liste->mapTo(this, QPoint(0, Liste->horizontalHeader()->height()));
    Panel->adjustSize();
    ort.setY(std::clamp(ort.y(), 0, std::max(0, height() - Panel->height())));
    Panel->move(ort);
    Panel->raise();
    Panel->show();
    Felder.front()->setFocus();
}

void TAuswahlliste::panelSchliessen()
{
    Panel->hide();
    if (m_neu) {
        // a new row that was not stored goes again
        if (Liste->currentRow() >= 0)
            Liste->removeRow(Liste->currentRow());
        m_neu = false;
    }
    StatusZeigen();
}

QStringList TAuswahlliste::panelWerte() const
{
    QStringList w;
    for (const QLineEdit *e : Felder)
        w << e->text();
    return w;
}

void TAuswahlliste::feldMarkieren(int tag)
{
    if (tag < 0 || tag >= static_cast<int>(Felder.size()))
        return;
    Felder[static_cast<std::size_t>(tag)]->setFocus();
    Felder[static_cast<std::size_t>(tag)]->selectAll();
}

void TAuswahlliste::OkClick()
{
    const int fehlt = PanelPruefen(m_neu);
    if (fehlt >= 0) {
        feldMarkieren(fehlt);
        return;
    }
    const QStringList werte = panelWerte();
    if (!zeileSpeichern(werte))
        return;   // the panel keeps what was typed
    const int r = Liste->currentRow();
    if (r >= 0)
        zeileSetzen(r, werte);
    m_neu = false;
    panelSchliessen();
}

void TAuswahlliste::AbbrechenClick() { panelSchliessen(); }

void TAuswahlliste::LoeschenClick()
{
    const int schluesselTag = std::max(0, m_tabelle.Tag(m_tabelle.Schluessel()));
    for (;;) {
        const QModelIndexList markiert = Liste->selectionModel()->selectedRows();
        if (markiert.isEmpty())
            break;
        const int r = markiert.last().row();
        const QString schluessel = Zeile(r).value(schluesselTag);
        const int a = MeldungZeigen(hinweis(m_art.Loeschwort) + QLatin1Char(' ') + schluessel + QLatin1Char(' ')
                                    + hinweis(QStringLiteral("wirklich löschen ?")));
        if (a == mrJa) {
            if (!zeileLoeschen(schluessel))
                break;
            Liste->removeRow(r);
        } else if (a == mrNein) {
            Liste->selectionModel()->select(Liste->model()->index(r, 0),
                                            QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        } else {
            break;
        }
    }
    StatusZeigen();
}

void TAuswahlliste::AllesLoeschenClick()
{
    QList<int> zeilen;
    for (const QModelIndex &i : Liste->selectionModel()->selectedRows())
        zeilen << i.row();
    if (zeilen.isEmpty() || FrageJaNein(hinweis(QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != mrJa)
        return;
    const int schluesselTag = std::max(0, m_tabelle.Tag(m_tabelle.Schluessel()));
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    for (int r : zeilen) {
        if (!zeileLoeschen(Zeile(r).value(schluesselTag)))
            break;
        Liste->removeRow(r);
    }
    StatusZeigen();
}

void TAuswahlliste::KopierenClick()
{
    if (Liste->currentRow() < 0)
        return;
    m_ablage = FokusZeile();
    m_ablageVoll = true;
}

void TAuswahlliste::AusschneidenClick()
{
    const int r = Liste->currentRow();
    if (r < 0)
        return;
    KopierenClick();
    if (zeileLoeschen(m_ablage.value(std::max(0, m_tabelle.Tag(m_tabelle.Schluessel())))))
        Liste->removeRow(r);
    StatusZeigen();
}

void TAuswahlliste::EinfuegenClick()
{
    if (!m_ablageVoll)
        return;
    if (PanelOffen())
        panelSchliessen();
    neueZeile();
    for (std::size_t i = 0; i < Felder.size(); ++i)
        Felder[i]->setText(m_ablage.value(static_cast<int>(i)));
    panelOeffnen(true);
}

void TAuswahlliste::ImportierenClick()
{
    if (!m_art.Importieren)
        return;
    TDatenbank *db = Db();
    if (!db)
        return;
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (int c = 0; c < Liste->columnCount(); ++c)
        auswahl << Liste->horizontalHeaderItem(c)->text();
    TImportErgebnis erg;
    if (!DatenImportAusfuehren(auswahl, erg))
        return;
    QList<QStringList> zeilen;
    for (int r = std::max(1, erg.Von); r <= erg.Bis && r <= erg.Zeilen.size(); ++r) {
        const QStringList &quelle = erg.Zeilen[r - 1];
        QStringList z;
        for (int c = 0; c < Liste->columnCount(); ++c) {
            const int i = static_cast<int>(erg.Spalten.indexOf(Liste->horizontalHeaderItem(c)->text()));
            z << (i >= 0 ? quelle.value(i).trimmed() : QString());
        }
        zeilen << z;
    }
    const int schluesselTag = std::max(0, m_tabelle.Tag(m_tabelle.Schluessel()));
    QStringList alte;
    for (int r = 0; r < Liste->rowCount(); ++r)
        alte << Zeile(r).value(schluesselTag);
    Versuchen(QStringLiteral("Der Import ist fehlgeschlagen, die Liste ist unverändert."),
              [&](TDatenbank &d) { m_tabelle.Ersetzen(d, alte, zeilen, erg.Hinzufuegen); });
    ListeLaden();
    StatusZeigen();
}

void TAuswahlliste::ExportierenClick()
{
    std::unique_ptr<TDatenExport> eigen;
    TDatenExport *d = DatenExport;
    if (!d) {
        eigen = std::make_unique<TDatenExport>(this);
        eigen->Einrichten();
        d = eigen.get();
    }
    d->Leeren();
    for (int c = 0; c < Liste->columnCount(); ++c)
        d->SpalteHinzufuegen(Liste->horizontalHeaderItem(c)->text(), 100);
    for (int r = 0; r < Liste->rowCount(); ++r) {
        QVariantList werte;
        for (const QString &t : Zeile(r))
            werte << t;
        d->ZeileHinzufuegen(werte);
    }
    ModalZeigen(d);
}

void TAuswahlliste::UebernehmenClick()
{
    if (Liste->currentRow() < 0)
        return;
    Uebernehmen(FokusZeile());
    accept();
}

void TAuswahlliste::SchliessenClick() { reject(); }

void TAuswahlliste::DoppelKlick()
{
    if (Popupmodus())
        UebernehmenClick();
    else
        DialogDoppelklick();
}

void TAuswahlliste::SpaltenFestlegenClick()
{
    if (m_art.Layout < 0 || AngemeldeterBenutzer.Name.toUpper() != QLatin1String("ADMINISTRATOR"))
        return;
    SpaltenSpeichern(Liste, SpaltenLayouts(m_art.Layout), m_art.LayoutPrefix);
}

void TAuswahlliste::HintergrundfarbeClick()
{
    if (m_art.Farbe)
        HintergrundfarbeWaehlen(this, *m_art.Farbe, m_art.FarbSchluessel);
}

void TAuswahlliste::PopupListePopup()
{
    const bool fokus = Liste->currentRow() >= 0;
    const int markiert = static_cast<int>(Liste->selectionModel()->selectedRows().size());
    MAusschneiden->setEnabled(fokus);
    MKopieren->setEnabled(fokus);
    MAendern->setEnabled(fokus);
    MEinfuegen->setEnabled(m_ablageVoll);
    MLoeschen->setEnabled(markiert >= 1);
    MAllesLoeschen->setEnabled(markiert >= 2);
}

void TAuswahlliste::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && PanelOffen()) {
        AbbrechenClick();
        return;
    }
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

void TAuswahlliste::contextMenuEvent(QContextMenuEvent *e)
{
    QMenu m(this);
    m.addAction(MHintergrundfarbe);
    m.exec(e->globalPos());
}
