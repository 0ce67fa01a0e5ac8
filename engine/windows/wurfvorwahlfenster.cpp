#include "engine/windows/wurfvorwahlfenster.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/bahnvorwahl.h"
#include "engine/windows/startfolgen.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/listeneditor.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
const QString Hinweis = QStringLiteral("Hinweis");
const QString Laufzeit = QStringLiteral("Laufzeit");
const QString StatusGruppe = QStringLiteral("Status");
constexpr int LayoutNummer = 27;   // "WurfvorwahlSp"

const char16_t *const Spaltentitel[WurfvorwahlSpalten] = {
    u"Bezeichnung", u"Wurfwahl 1", u"Wurfwahl 1", u"Wurf 1", u"WurfAbr 1", u"Wurfwahl 2", u"Wurfwahl 2",
    u"Wurf 2", u"WurfAbr 2", u"Wurfzeit", u"Sätze", u"", u"", u"", u"", u"", u"", u"Bahnwahl"};

QString titel(int spalte) { return Uebersetzt(QStringLiteral("Tabelle"), QString::fromUtf16(Spaltentitel[spalte])); }

bool klassisch() { return Sektion == QStringLiteral("Classic"); }

int zahl(const QString &t) { return t.trimmed().toInt(); }

QString wurftext(int wurf, int wurfwahl)
{
    const QString art = WurfwahlText(wurfwahl);
    if (art.isEmpty())
        return {};
    return QString::number(wurf) + QLatin1Char(' ') + Uebersetzt(Allgemein, QStringLiteral("Wurf")) + QLatin1Char(' ')
           + Uebersetzt(Laufzeit, art);
}

QStringList satzarten()
{
    QStringList l;
    for (int s = 1; s <= 5; ++s)
        l << SatzartText(s);
    return l;
}

TDatenbank *datenbank(TDatenbank *db) { return db ? db : Datenbank; }

bool tabelle(TDatenbank *db, const char *name) { return db && db->TabelleVorhanden(QString::fromLatin1(name)); }

QSqlQuery ausfuehren(TDatenbank &db, const QString &sql, const QVariantList &werte)
{
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec())
        throw TDatenbankFehler(Uebersetzt(Hinweis, QStringLiteral("Die Wurfvorwahl konnte nicht gespeichert werden !"))
                               + QLatin1Char('\n') + q.lastError().text());
    return q;
}

// One statement committed at once; a refused one is rolled back.
void schreiben(TDatenbank &db, const QString &sql, const QVariantList &werte)
{
    TWarteCursor cursor;
    try {
        ausfuehren(db, sql, werte);
    } catch (...) {
        db.TransClubdaten.Rollback();
        throw;
    }
    db.TransClubdaten.Commit();
}

QVariant optional(const QString &t) { return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t); }


QPushButton *knopf(QWidget *eltern, const char *text, const char *hinweis)
{
    auto *b = new QPushButton(Uebersetzt(Allgemein, QString::fromUtf8(text)), eltern);
    if (hinweis)
        b->setToolTip(Uebersetzt(Hinweis, QString::fromUtf8(hinweis)));
    return b;
}

QLineEdit *zahlfeld(QWidget *eltern, int ziffern)
{
    auto *e = new QLineEdit(eltern);
    e->setMaxLength(ziffern);
    e->setValidator(new QIntValidator(0, ziffern == 1 ? 9 : 999, e));
    return e;
}

// A fault of the database layer ends the command with its message.
template <typename F>
bool geschuetzt(F f)
{
    try {
        f();
        return true;
    } catch (const TDatenbankFehler &fehler) {
        HinweisZeigen(fehler.Text());
        return false;
    }
}
} // namespace

QString WurfvorwahlAnzahlText(int n)
{
    return QString::number(n) + QLatin1Char(' ')
           + Uebersetzt(StatusGruppe, n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge"));
}

TWurfvorwahlZellen WurfvorwahlZellen(const TWurfvorwahlZeile &z)
{
    TWurfvorwahlZellen c;
    c[ColBezeichnung] = z.Bezeichnung;
    c[ColWurftext1] = wurftext(z.Wurf1, z.Wurfwahl1);
    c[ColWurfwahl1] = QString::number(z.Wurfwahl1);
    c[ColWurf1] = QString::number(z.Wurf1);
    c[ColWurfAbr1] = QString::number(z.WurfAbr1);
    c[ColWurftext2] = wurftext(z.Wurf2, z.Wurfwahl2);
    c[ColWurfwahl2] = QString::number(z.Wurfwahl2);
    c[ColWurf2] = QString::number(z.Wurf2);
    c[ColWurfAbr2] = QString::number(z.WurfAbr2);
    c[ColWurfzeit] = QString::number(z.Wurfzeit);
    c[ColSaetze] = SatzartText(z.Saetze.trimmed().toInt());
    for (int k = 0; k < 6; ++k)
        c[static_cast<std::size_t>(ColStartreihe1 + k)] = z.Startfolge[static_cast<std::size_t>(k)];
    c[ColBahnwahl] = z.Bahnwahl;
    return c;
}

TWurfvorwahlZeile WurfvorwahlAusZellen(const TWurfvorwahlZellen &c)
{
    TWurfvorwahlZeile z;
    z.Bezeichnung = c[ColBezeichnung];
    z.Wurfwahl1 = zahl(c[ColWurfwahl1]);
    z.Wurf1 = zahl(c[ColWurf1]);
    z.WurfAbr1 = zahl(c[ColWurfAbr1]);
    z.Wurfwahl2 = zahl(c[ColWurfwahl2]);
    z.Wurf2 = zahl(c[ColWurf2]);
    z.WurfAbr2 = zahl(c[ColWurfAbr2]);
    z.Wurfzeit = zahl(c[ColWurfzeit]);
    z.Saetze = QString::number(satzarten().indexOf(c[ColSaetze]) + 1);
    for (int k = 0; k < 6; ++k)
        z.Startfolge[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(ColStartreihe1 + k)];
    z.Bahnwahl = c[ColBahnwahl];
    return z;
}

QList<TWurfvorwahlZeile> WurfvorwahlTabelleLesen(TDatenbank *db)
{
    QList<TWurfvorwahlZeile> zeilen;
    db = datenbank(db);
    if (!tabelle(db, "WURFVORW"))
        return zeilen;
    TDatenbankWurfvorwahlRepository repo(db);
    for (const QString &name : repo.Namen())
        if (auto z = repo.Suchen(name))
            zeilen << *z;
    return zeilen;
}

void WurfvorwahlZeileSpeichern(const TWurfvorwahlZeile &z, TDatenbank *db)
{
    db = datenbank(db);
    if (!tabelle(db, "WURFVORW"))
        return;
    QVariantList werte{z.Wurfwahl1, z.Wurf1, z.WurfAbr1, z.Wurfwahl2, z.Wurf2, z.WurfAbr2, z.Wurfzeit, z.Saetze};
    for (const QString &s : z.Startfolge)
        werte << optional(s);
    werte << optional(z.Bahnwahl) << optional(z.Bezeichnung);
    // The name compares by the column's collation; the row of exactly this name is edited.
    const bool vorhanden = TDatenbankWurfvorwahlRepository(db).Suchen(z.Bezeichnung).has_value();
    schreiben(*db,
              vorhanden ? QStringLiteral("UPDATE WURFVORW SET WURFWAHL1 = ?, WURF1 = ?, WURFABR1 = ?, WURFWAHL2 = ?, "
                                         "WURF2 = ?, WURFABR2 = ?, WURFZEIT = ?, SAETZE = ?, STARTFOLGE1 = ?, "
                                         "STARTFOLGE2 = ?, STARTFOLGE3 = ?, STARTFOLGE4 = ?, STARTFOLGE5 = ?, "
                                         "STARTFOLGE6 = ?, BAHNWAHL = ? WHERE BEZEICHNUNG = ?")
                        : QStringLiteral("INSERT INTO WURFVORW (WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, WURFABR2, "
                                         "WURFZEIT, SAETZE, STARTFOLGE1, STARTFOLGE2, STARTFOLGE3, STARTFOLGE4, "
                                         "STARTFOLGE5, STARTFOLGE6, BAHNWAHL, BEZEICHNUNG) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
              werte);
}

void WurfvorwahlZeileLoeschen(const QString &name, TDatenbank *db)
{
    db = datenbank(db);
    if (name.isEmpty() || !tabelle(db, "WURFVORW"))
        return;
    schreiben(*db, QStringLiteral("DELETE FROM WURFVORW WHERE BEZEICHNUNG = ?"), {name});
}

void WurfvorwahlBahnlisteLoeschen(const QString &name, TDatenbank *db)
{
    db = datenbank(db);
    if (name.isEmpty() || !tabelle(db, "BAHNVORW"))
        return;
    schreiben(*db, QStringLiteral("DELETE FROM BAHNVORW WHERE WURFVORW = ?"), {name});
}

// --- window

TWurfvorwahl::TWurfvorwahl(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Uebersetzt(Allgemein, QStringLiteral("Wurfvorwahl")));
    QStringList kopf;
    for (int c = 0; c < WurfvorwahlSpalten; ++c)
        kopf << titel(c);
    Modell = new TListenModell(kopf, this);
    GridView = new QTableView(this);
    GridView->setModel(Modell);
    for (int c : {ColWurfwahl1, ColWurf1, ColWurfAbr1, ColWurfwahl2, ColWurf2, ColWurfAbr2})
        GridView->setColumnHidden(c, true);
    for (int c = ColStartreihe1; c <= ColStartreihe6; ++c)
        GridView->setColumnHidden(c, true);
    GridView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridView->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    GridView->horizontalHeader()->setSortIndicatorShown(true);
    SpaltenLaden(GridView, SpaltenLayouts(LayoutNummer));

    // Editor panel.
    Panel = new QFrame(this);
    Panel->setFrameShape(QFrame::StyledPanel);
    auto *el = new QGridLayout(Panel);
    auto label = [&](const char *t, int zeile, int spalte) {
        el->addWidget(new QLabel(Uebersetzt(Allgemein, QString::fromUtf8(t)), Panel), zeile, spalte);
    };
    EBezeichnung = new QLineEdit(Panel);
    EBezeichnung->setMaxLength(30);
    BtnSuchen = new QToolButton(Panel);
    BtnSuchen->setText(QStringLiteral("..."));
    BtnSuchen->setToolTip(Uebersetzt(Hinweis, QStringLiteral("Datensatz suchen")));
    CWurfwahl1 = new QComboBox(Panel);
    CWurfwahl2 = new QComboBox(Panel);
    EWurf1 = zahlfeld(Panel, 3);
    EWurf2 = zahlfeld(Panel, 3);
    EWurfAbr1 = zahlfeld(Panel, 1);
    EWurfAbr2 = zahlfeld(Panel, 1);
    EWurfzeit = zahlfeld(Panel, 3);
    CBahnen = new QComboBox(Panel);
    EBahnen = new QToolButton(Panel);
    EBahnen->setText(QStringLiteral("..."));
    CSaetze = new QComboBox(Panel);
    CSaetze->addItems(satzarten());
    ESaetze = new QToolButton(Panel);
    ESaetze->setText(QStringLiteral("..."));
    BtnOk = knopf(Panel, "Ok", "Änderungen speichern");
    BtnAbbrechen = knopf(Panel, "Abbrechen", nullptr);
    label("Bezeichnung:", 0, 0);
    el->addWidget(EBezeichnung, 0, 1, 1, 4);
    el->addWidget(BtnSuchen, 0, 5);
    label("Wurfwahl:", 1, 0);
    const std::array<std::array<QWidget *, 3>, 2> teile{{{CWurfwahl1, EWurf1, EWurfAbr1}, {CWurfwahl2, EWurf2, EWurfAbr2}}};
    for (int t = 0; t < 2; ++t) {
        const auto &[wahl, wurf, abr] = teile[static_cast<std::size_t>(t)];
        el->addWidget(wahl, t + 1, 1);
        label("Wurf", t + 1, 2);
        el->addWidget(wurf, t + 1, 3);
        label("Wurf Abr.", t + 1, 4);
        el->addWidget(abr, t + 1, 5);
    }
    label("Wurfzeit:", 3, 0);
    el->addWidget(EWurfzeit, 3, 1);
    label("min.", 3, 2);
    label("Bahnen:", 4, 0);
    el->addWidget(CBahnen, 4, 1);
    el->addWidget(EBahnen, 4, 2);
    label("Sätze:", 5, 0);
    el->addWidget(CSaetze, 5, 1);
    el->addWidget(ESaetze, 5, 2);
    el->addWidget(BtnOk, 6, 3);
    el->addWidget(BtnAbbrechen, 6, 4);
    Panel->hide();
    wurfwahlListenFuellen();

    BtnNeu = knopf(this, "Neu", "neuer Eintrag");
    BtnAendern = knopf(this, "Ändern", "Eintrag ändern");
    BtnLoeschen = knopf(this, "Löschen", "markierte Einträge löschen");
    BtnImportieren = knopf(this, "Importieren", "Werte importieren");
    BtnExportieren = knopf(this, "Exportieren", "Werte exportieren");
    BtnUebernehmen = knopf(this, "Übernehmen", "Eintrag übernehmen");
    BtnSchliessen = knopf(this, "Schließen", "Tabelle schließen");
    BtnSchliessen->setDefault(true);
    BtnUebernehmen->hide();
    auto *knoepfe = new QVBoxLayout;
    for (QPushButton *b : {BtnNeu, BtnAendern, BtnLoeschen, BtnImportieren, BtnExportieren, BtnUebernehmen, BtnSchliessen}) {
        knoepfe->addWidget(b);
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    }
    knoepfe->addStretch();
    Status = new QStatusBar(this);
    Status->setSizeGripEnabled(false);
    auto *oben = new QHBoxLayout;
    oben->addWidget(GridView);
    oben->addLayout(knoepfe);
    auto *l = new QVBoxLayout(this);
    l->addLayout(oben);
    l->addWidget(Panel);
    l->addWidget(Status);

    connect(BtnNeu, &QPushButton::clicked, this, [this] { Neu(); });
    connect(BtnAendern, &QPushButton::clicked, this, [this] { Aendern(); });
    connect(BtnLoeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(BtnImportieren, &QPushButton::clicked, this, [this] { Importieren(); });
    connect(BtnExportieren, &QPushButton::clicked, this, [this] { Exportieren(); });
    connect(BtnUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { Schliessen(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { EditorOk(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { EditorAbbrechen(); });
    connect(BtnSuchen, &QToolButton::clicked, this, [this] {
        if (WurfvorwahlVorhanden(EBezeichnung->text()))
            EBezeichnung->clear();
    });
    connect(EBahnen, &QToolButton::clicked, this, [this] { bahnenBearbeiten(); });
    connect(ESaetze, &QToolButton::clicked, this, [this] { rotationBearbeiten(); });
    connect(CWurfwahl1, &QComboBox::currentIndexChanged, this, [this] { wurfwahlGeaendert(CWurfwahl1, EWurfAbr1); });
    connect(CWurfwahl2, &QComboBox::currentIndexChanged, this, [this] { wurfwahlGeaendert(CWurfwahl2, EWurfAbr2); });
    connect(CSaetze, &QComboBox::currentIndexChanged, this, [this] { saetzeGeaendert(); });
    connect(GridView->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { SpalteSortieren(c); });
    connect(GridView, &QTableView::doubleClicked, this, [this] {
        if (!BtnUebernehmen->isHidden())
            Uebernehmen();
    });
    GridView->viewport()->installEventFilter(this);

    const QString M = QStringLiteral("Menue");
    PopupBearbeiten = new QMenu(this);
    ListenmenueAnlegen(PopupBearbeiten, GridView,
                       {[this] { Neu(); }, [this] { Ausschneiden(); }, [this] { Kopieren(); }, [this] { Einfuegen(); },
                        [this] { Loeschen(); }, [this] { AllesLoeschen(); }, [this] { Aendern(); }});
    ListenmenueEintrag(PopupBearbeiten, GridView, QStringLiteral("Spalten festlegen"), QKeySequence(),
                       [this] { SpaltenFestlegen(); });
    GridView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(GridView, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        MenueZustand();
        PopupBearbeiten->popup(GridView->viewport()->mapToGlobal(p));
    });
    PopupHintergrund = new QMenu(this);
    PopupHintergrund->addAction(Uebersetzt(M, QStringLiteral("Hintergrundfarbe...")), this, [this] {
        HintergrundfarbeWaehlen(this, ColorWurfvorwahl, QStringLiteral("ColorWurfvorwahl"));
    });
    PopupHintergrund->addAction(Uebersetzt(M, QStringLiteral("Hilfe")), this, [] {
        ProgrammStarten(QDir(Hilfeordner).filePath(QStringLiteral("Wurfvorwahl.pdf")), QString(), QString(), 1);
    });
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupHintergrund->popup(mapToGlobal(p)); });

    HintergrundSetzen(this, ColorWurfvorwahl);
    const int prozent = UiUmgebung().DialogSize;
    if (prozent > 100) {
        FensterSkalieren(this, prozent);
        for (QToolButton *b : {EBahnen, ESaetze})
            b->setFixedWidth(b->sizeHint().width() * 100 / prozent);
    }
}

void TWurfvorwahl::wurfwahlListenFuellen()
{
    CWurfwahl1->clear();
    CWurfwahl2->clear();
    const bool uebersetzt = UiUmgebung().International;
    const int n = uebersetzt ? 6 : 9;
    for (int i = 0; i < n; ++i) {
        CWurfwahl1->addItem(Uebersetzt(Laufzeit, WurfwahlText(i)));
        CWurfwahl2->addItem(Uebersetzt(Laufzeit, WurfwahlText(i)));
    }
    if (!uebersetzt)
        CWurfwahl1->addItem(QString());
}

void TWurfvorwahl::Binden(QComboBox *combo, QLineEdit *popupEdit)
{
    m_combo = combo;
    m_popup = popupEdit;
    BtnUebernehmen->setVisible(combo || popupEdit);
    FormActivate();
}

void TWurfvorwahl::FormActivate()
{
    const int prozent = std::max(100, UiUmgebung().DialogSize);
    resize(std::max(width(), 640), (m_popup ? 255 : 285) * prozent / 100);
    editorSchliessen();
    TabelleLaden();
    m_sortSpalte = 0;
    m_sortRichtung = 1;
    SpalteSortieren(-1);
    AnzahlAnzeigen();
    m_neu = false;
    m_ablage = false;
    classicSetzen();
}

void TWurfvorwahl::classicSetzen()
{
    const bool c = klassisch();
    CWurfwahl1->setEnabled(!c);
    CWurfwahl2->setEnabled(!c);
    if (c) {
        CWurfwahl1->setCurrentIndex(0);
        CWurfwahl2->setCurrentIndex(3);
    }
}

void TWurfvorwahl::TabelleLaden()
{
    QList<QStringList> zeilen;
    for (const TWurfvorwahlZeile &z : WurfvorwahlTabelleLesen()) {
        const TWurfvorwahlZellen c = WurfvorwahlZellen(z);
        zeilen << QStringList(c.begin(), c.end());
    }
    Modell->Setzen(zeilen);
}

int TWurfvorwahl::neueZeile()
{
    const int r = Modell->rowCount();
    Modell->Einfuegen(r, {});
    return r;
}

void TWurfvorwahl::zeileSetzen(int r, const TWurfvorwahlZellen &c) { Modell->ZeileSetzen(r, QStringList(c.begin(), c.end())); }

TWurfvorwahlZellen TWurfvorwahl::Zeile(int r) const
{
    const QStringList z = Modell->Zeile(r);
    TWurfvorwahlZellen c;
    for (int s = 0; s < WurfvorwahlSpalten; ++s)
        c[static_cast<std::size_t>(s)] = z.value(s);
    return c;
}

QStringList TWurfvorwahl::NamenInLadefolge() const
{
    QStringList namen;
    for (const QStringList &z : Modell->ZeilenInSatzfolge())
        namen << z.value(ColBezeichnung);
    return namen;
}

void TWurfvorwahl::AnzahlAnzeigen()
{
    Status->showMessage(WurfvorwahlAnzahlText(Modell->rowCount()) + QStringLiteral("    ") + sortierungsText());
}

QString TWurfvorwahl::sortierungsText() const
{
    if (m_sortRichtung == 0)
        return Uebersetzt(StatusGruppe, QStringLiteral("unsortiert"));
    return Uebersetzt(StatusGruppe, m_sortRichtung == 1 ? QStringLiteral("aufsteigend sortiert nach")
                                                        : QStringLiteral("absteigend sortiert nach"))
           + QLatin1Char(' ') + titel(m_sortSpalte);
}

void TWurfvorwahl::SpalteSortieren(int spalte)
{
    if (spalte >= 0) {
        m_sortRichtung = spalte == m_sortSpalte ? (m_sortRichtung + 1) % 3 : 1;
        m_sortSpalte = spalte;
    }
    // the load order stays with each row
    if (m_sortRichtung == 0) {
        Modell->InSatzfolge();
    } else {
        const int s = m_sortSpalte;
        const bool auf = m_sortRichtung == 1;
        Modell->Ordnen([s, auf](const QStringList &a, const QStringList &b) {
            const int v = QString::localeAwareCompare(a.value(s), b.value(s));
            return auf ? v < 0 : v > 0;
        });
    }
    GridView->horizontalHeader()->setSortIndicator(m_sortRichtung == 0 ? -1 : m_sortSpalte,
                                                   m_sortRichtung == 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
    AnzahlAnzeigen();
}

bool TWurfvorwahl::EditorOffen() const { return !Panel->isHidden(); }

void TWurfvorwahl::editorOeffnen()
{
    Panel->show();
    saetzeGeaendert();
    EBezeichnung->isEnabled() ? EBezeichnung->setFocus() : EWurf1->setFocus();
}

void TWurfvorwahl::editorSchliessen()
{
    Panel->hide();
    if (m_neu)
        Modell->Entfernen(GridView->currentIndex().row());
    m_neu = false;
    AnzahlAnzeigen();
}

void TWurfvorwahl::editorFuellen(const TWurfvorwahlZellen &c)
{
    EBezeichnung->setText(c[ColBezeichnung]);
    const int w1 = c[ColWurfwahl1].isEmpty() ? -1 : zahl(c[ColWurfwahl1]);
    const int w2 = c[ColWurfwahl2].isEmpty() ? -1 : zahl(c[ColWurfwahl2]);
    CWurfwahl1->setCurrentIndex(w1 < CWurfwahl1->count() ? w1 : -1);
    CWurfwahl2->setCurrentIndex(w2 < CWurfwahl2->count() ? w2 : -1);
    wurfwahlGeaendert(CWurfwahl1, EWurfAbr1);
    wurfwahlGeaendert(CWurfwahl2, EWurfAbr2);
    EWurf1->setText(c[ColWurf1]);
    EWurfAbr1->setText(c[ColWurfAbr1]);
    EWurf2->setText(c[ColWurf2]);
    EWurfAbr2->setText(c[ColWurfAbr2]);
    EWurfzeit->setText(c[ColWurfzeit]);
    CSaetze->setCurrentIndex(CSaetze->findText(c[ColSaetze]));
    for (int k = 0; k < 6; ++k)
        m_startfolgen[static_cast<std::size_t>(k)] = c[static_cast<std::size_t>(ColStartreihe1 + k)];
}

void TWurfvorwahl::wurfwahlGeaendert(QComboBox *c, QLineEdit *abr)
{
    abr->setEnabled(c->currentText().contains(QStringLiteral("Abr")));
}

void TWurfvorwahl::saetzeGeaendert() { ESaetze->setEnabled(CSaetze->currentIndex() == 4); }

// Bahnliste of the name into the editor's lane list; the lane choice selected when listed.
void TWurfvorwahl::comboFuellen(const QString &bahnwahl)
{
    QStringList liste;
    BahnlisteLaden(EBezeichnung->text(), liste);
    CBahnen->clear();
    CBahnen->addItems(liste);
    CBahnen->setCurrentIndex(CBahnen->findText(bahnwahl));
}

void TWurfvorwahl::Neu()
{
    if (EditorOffen())
        editorSchliessen();
    EBezeichnung->setEnabled(true);
    const QList<int> markiert = MarkierteZeilen(GridView);
    const int r = markiert.isEmpty() ? Modell->rowCount() : markiert.first();
    Modell->Einfuegen(r, {});
    GridView->setCurrentIndex(Modell->index(r, 0));
    m_neu = true;
    GridView->setFocus();
    EBezeichnung->clear();
    if (!klassisch()) {
        CWurfwahl1->setCurrentIndex(-1);
        CWurfwahl2->setCurrentIndex(-1);
    }
    EWurf1->clear();
    EWurf2->clear();
    EWurfzeit->clear();
    CBahnen->clear();
    CSaetze->setCurrentIndex(-1);
    m_startfolgen = {};
    editorOeffnen();
}

void TWurfvorwahl::Aendern()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    EBezeichnung->setEnabled(false);
    GridView->setFocus();
    const TWurfvorwahlZellen c = Zeile(r);
    editorFuellen(c);
    comboFuellen(c[ColBahnwahl]);
    editorOeffnen();
}

bool TWurfvorwahl::EditorOk()
{
    auto ablehnen = [](QWidget *feld) {
        feld->setFocus();
        if (auto *e = qobject_cast<QLineEdit *>(feld))
            e->selectAll();
        else if (auto *c = qobject_cast<QComboBox *>(feld); c && c->lineEdit())
            c->lineEdit()->selectAll();
        return false;
    };
    if (klassisch()) {
        const QStringList erlaubt{Uebersetzt(Laufzeit, QStringLiteral("Volle")), Uebersetzt(Laufzeit, QStringLiteral("Abräumen"))};
        for (QComboBox *c : {CWurfwahl1, CWurfwahl2})
            if (!erlaubt.contains(c->currentText()))
                return ablehnen(c);
    }
    const QString name = EBezeichnung->text();
    if (name.isEmpty())
        return ablehnen(EBezeichnung);
    if (m_neu && WurfvorwahlVorhanden(name))
        return ablehnen(EBezeichnung);
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return false;
    m_neu = false;
    Panel->hide();
    TWurfvorwahlZellen c;
    c[ColBezeichnung] = name;
    c[ColWurftext1] = EWurf1->text() + QLatin1Char(' ') + Uebersetzt(Allgemein, QStringLiteral("Wurf")) + QLatin1Char(' ')
                      + CWurfwahl1->currentText();
    c[ColWurfwahl1] = QString::number(CWurfwahl1->currentIndex());
    c[ColWurf1] = EWurf1->text();
    c[ColWurfAbr1] = EWurfAbr1->text();
    c[ColWurftext2] = EWurf2->text() + QLatin1Char(' ') + Uebersetzt(Allgemein, QStringLiteral("Wurf")) + QLatin1Char(' ')
                      + CWurfwahl2->currentText();
    c[ColWurfwahl2] = QString::number(CWurfwahl2->currentIndex());
    c[ColWurf2] = EWurf2->text();
    c[ColWurfAbr2] = EWurfAbr2->text();
    c[ColWurfzeit] = EWurfzeit->text();
    c[ColSaetze] = CSaetze->currentText();
    for (int k = 0; k < 6; ++k)
        c[static_cast<std::size_t>(ColStartreihe1 + k)] = m_startfolgen[static_cast<std::size_t>(k)];
    c[ColBahnwahl] = CBahnen->currentText();
    zeileSetzen(r, c);
    QStringList bahnen;
    for (int i = 0; i < CBahnen->count(); ++i)
        bahnen << CBahnen->itemText(i);
    if (geschuetzt([&] { WurfvorwahlZeileSpeichern(WurfvorwahlAusZellen(c)); }))
        BahnlisteSpeichern(name, bahnen);
    AnzahlAnzeigen();
    return true;
}

void TWurfvorwahl::EditorAbbrechen() { editorSchliessen(); }

bool TWurfvorwahl::zeileLoeschen(int r)
{
    const QString name = Modell->Zeile(r).value(ColBezeichnung);
    if (!geschuetzt([&] {
            WurfvorwahlBahnlisteLoeschen(name);
            WurfvorwahlZeileLoeschen(name);
        }))
        return false;
    Modell->Entfernen(r);
    AnzahlAnzeigen();
    return true;
}

void TWurfvorwahl::Loeschen()
{
    QList<int> zeilen = MarkierteZeilen(GridView);
    while (!zeilen.isEmpty()) {
        const int r = zeilen.takeLast();
        const int a = MeldungZeigen(Uebersetzt(Hinweis, QStringLiteral("Wurfvorwahl")) + QLatin1Char(' ')
                                    + Modell->Zeile(r).value(ColBezeichnung) + QLatin1Char(' ')
                                    + Uebersetzt(Hinweis, QStringLiteral("wirklich löschen ?")));
        if (a == 6) {
            if (!zeileLoeschen(r))
                return;
        } else if (a == 7) {
            GridView->selectionModel()->select(GridView->model()->index(r, 0),
                                               QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
        } else {
            return;
        }
    }
}

void TWurfvorwahl::AllesLoeschen()
{
    QList<int> zeilen = MarkierteZeilen(GridView);
    if (zeilen.isEmpty()
        || FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != 6)
        return;
    while (!zeilen.isEmpty())
        if (!zeileLoeschen(zeilen.takeLast()))
            break;
    AnzahlAnzeigen();
}

void TWurfvorwahl::Kopieren()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    m_ablage = true;
    m_ablageZeile = Zeile(r);
}

void TWurfvorwahl::Ausschneiden()
{
    const int r = GridView->currentIndex().row();
    if (r < 0)
        return;
    Kopieren();
    zeileLoeschen(r);
}

void TWurfvorwahl::Einfuegen()
{
    if (!m_ablage)
        return;
    Neu();
    editorFuellen(m_ablageZeile);
    comboFuellen(m_ablageZeile[ColBahnwahl]);
}

void TWurfvorwahl::Importieren()
{
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (int c = 0; c < WurfvorwahlSpalten; ++c)
        auswahl << titel(c);
    TImportErgebnis e;
    if (!DatenImportAusfuehren(auswahl, e))
        return;
    editorSchliessen();
    bool ok = true;
    if (!e.Hinzufuegen)
        while (ok && Modell->rowCount() > 0) {
            const QString name = Modell->Zeile(0).value(ColBezeichnung);
            ok = geschuetzt([&] { WurfvorwahlZeileLoeschen(name); });
            if (ok)
                Modell->Entfernen(0);
        }
    const int r = neueZeile();
    for (int i = std::max(1, e.Von); ok && i <= e.Bis && i <= e.Zeilen.size(); ++i) {
        const QStringList &werte = e.Zeilen[i - 1];
        TWurfvorwahlZellen c;
        for (int s = 0; s < WurfvorwahlSpalten; ++s)
            for (int k = 0; k < e.Spalten.size() && k < werte.size(); ++k)
                if (e.Spalten[k] == titel(s))
                    c[static_cast<std::size_t>(s)] = werte[k];
        zeileSetzen(r, c);
        GridView->setCurrentIndex(Modell->index(r, 0));
        ok = c[ColBezeichnung].isEmpty()
                 ? (HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Eine Wurfvorwahl ohne Bezeichnung kann nicht importiert werden !"))),
                    false)
                 : geschuetzt([&] { WurfvorwahlZeileSpeichern(WurfvorwahlAusZellen(c)); });
    }
    TabelleLaden();
    SpalteSortieren(-1);
}

void TWurfvorwahl::Exportieren()
{
    QList<TExportSpalte> spalten;
    for (int c = 0; c < WurfvorwahlSpalten; ++c)
        spalten << TExportSpalte{titel(c), 100, true};
    QList<QVariantList> zeilen;
    for (int r = 0; r < Modell->rowCount(); ++r) {
        QVariantList z;
        for (const QString &t : Zeile(r))
            z << t;
        zeilen << z;
    }
    ListeExportieren(spalten, zeilen);
}

// "Spalten festlegen" works for the user "ADMINISTRATOR" only.
void TWurfvorwahl::SpaltenFestlegen()
{
    if (AngemeldeterBenutzer.Name.toUpper() != QStringLiteral("ADMINISTRATOR"))
        return;
    SpaltenSpeichern(GridView, SpaltenLayouts(LayoutNummer), QStringLiteral("WurfvorwahlSp"));
}

void TWurfvorwahl::MenueZustand() { ListenmenueZustand(PopupBearbeiten, GridView, m_ablage); }

void TWurfvorwahl::Uebernehmen()
{
    const int r = GridView->currentIndex().row();
    const QString name = r >= 0 ? Modell->Zeile(r).value(ColBezeichnung) : QString();
    if (m_combo) {
        m_combo->clear();
        m_combo->addItems(NamenInLadefolge());
        if (r >= 0)
            m_combo->setCurrentIndex(m_combo->findText(name));
    }
    if (m_popup && r >= 0)
        m_popup->setText(name);
    accept();
}

void TWurfvorwahl::Schliessen()
{
    if (m_combo) {
        const QString vorher = m_combo->currentText();
        m_combo->clear();
        m_combo->addItems(NamenInLadefolge());
        m_combo->setCurrentIndex(m_combo->findText(vorher));
    }
    reject();
}

void TWurfvorwahl::bahnenBearbeiten()
{
    TBahnVorwahl f(this);
    f.Binden(CBahnen);
    f.exec();
}

void TWurfvorwahl::rotationBearbeiten()
{
    int von = 0, bis = 0;
    if (!BahnbereichLesen(CBahnen->currentText(), von, bis))
        return;
    TRotationstexte texte;
    for (int k = 1; k <= 6; ++k)
        texte[k] = m_startfolgen[static_cast<std::size_t>(k - 1)];
    if (SpielerfolgeBearbeiten(von, bis, texte, this))
        for (int k = 1; k <= 6; ++k)
            m_startfolgen[static_cast<std::size_t>(k - 1)] = texte[k];
}

bool TWurfvorwahl::eventFilter(QObject *o, QEvent *e)
{
    // A press beside the data cells clears the row selection.
    if (o == GridView->viewport() && e->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(e);
        if (!GridView->indexAt(m->position().toPoint()).isValid())
            GridView->clearSelection();
    }
    return QDialog::eventFilter(o, e);
}

TWurfvorwahl &Wurfvorwahl(QWidget *parent)
{
    static QPointer<TWurfvorwahl> fenster;
    if (!fenster)
        fenster = new TWurfvorwahl(parent);
    return *fenster;
}

bool WurfvorwahlOeffnen(QWidget *parent, QComboBox *combo, QLineEdit *popupEdit)
{
    TWurfvorwahl &f = Wurfvorwahl(parent);
    f.Binden(combo, popupEdit);
    return f.exec() == QDialog::Accepted;
}
