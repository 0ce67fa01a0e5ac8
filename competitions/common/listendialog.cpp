#include "competitions/common/listendialog.h"

#include "foundation/colors.h"
#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/datenexport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "data/anmeldung.h"
#include "foundation/datenbankfehler.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <memory>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString hinweis(const QString &t) { return TextUebersetzen(QStringLiteral("Hinweis"), t); }
QString status(const QString &t) { return TextUebersetzen(QStringLiteral("Status"), t); }
constexpr int FolgeRolle = Qt::UserRole + 1;   // record order of a row, kept on column 0

void nichtVerfuegbar(const QString &was)
{
    HinweisZeigen(hinweis(was + QStringLiteral(" ist auf diesem System nicht verfügbar.")));
}
} // namespace

void TBriefschreibenFehlt::Schreiben(const QString &titel)
{
    nichtVerfuegbar(titel == QLatin1String("Fax") ? QStringLiteral("Das Faxschreiben") : QStringLiteral("Das Briefschreiben"));
}

void TTelefonwahlFehlt::Waehlen(const QString &) { nichtVerfuegbar(QStringLiteral("Das Telefonwählen")); }

void TEmailAuftragFehlt::Senden(const QString &) { nichtVerfuegbar(QStringLiteral("Das Senden von E-Mails")); }

qint32 &ListenFarbe()
{
    static qint32 farbe = [] {
        if (Einstellungsdatei.isEmpty())
            return colors::clBtnFace;
        return static_cast<qint32>(IniFile(Einstellungsdatei).readInt(QStringLiteral("Color"), QStringLiteral("ColorSchiedsr"),
                                                                      colors::clBtnFace));
    }();
    return farbe;
}

TListenDialog::TListenDialog(const QString &titel, const QString &eintragWort, TListenTabelle tabelle, QWidget *parent)
    : QDialog(parent), m_tabelle(std::move(tabelle)), m_eintragWort(eintragWort)
{
    setWindowTitle(titel);
    const auto &spalten = m_tabelle.Spalten();
    Liste = new QTableWidget(0, static_cast<int>(spalten.size()));
    QStringList titelListe;
    for (const TListenSpalte &s : spalten)
        titelListe << s.Titel;
    Liste->setHorizontalHeaderLabels(titelListe);
    for (std::size_t i = 0; i < spalten.size(); ++i)
        Liste->setColumnHidden(static_cast<int>(i), spalten[i].Verborgen);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Liste->setSortingEnabled(false);
    Liste->horizontalHeader()->setSectionsClickable(true);
    Liste->horizontalHeader()->setSectionsMovable(false);
    Liste->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Liste->setContextMenuPolicy(Qt::NoContextMenu);
    m_sortierung.assign(spalten.size(), TSortierung::Keine);
    connect(Liste->horizontalHeader(), &QHeaderView::sectionClicked, this, &TListenDialog::KopfKlick);
    // while "Spalten bearbeiten" is ticked, a right click on a header hides its column
    connect(Liste->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        const int spalte = Liste->horizontalHeader()->logicalIndexAt(p);
        if (MSpaltenBearbeiten->isChecked() && spalte >= 0)
            Liste->setColumnHidden(spalte, true);
    });

    // The edit panel drops down below the "Nummer" cell of the row it edits.
    Panel = new QFrame(this);
    static_cast<QFrame *>(Panel)->setFrameShape(QFrame::StyledPanel);
    Panel->setAutoFillBackground(true);
    auto *form = new QFormLayout(Panel);
    const auto knopfNeben = [this](QWidget *feld, const QString &hinweisText, auto handler) {
        auto *zeile = new QHBoxLayout;
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->addWidget(feld);
        auto *b = new QToolButton;
        b->setText(QStringLiteral("..."));
        b->setToolTip(hinweisText);
        connect(b, &QToolButton::clicked, this, handler);
        zeile->addWidget(b);
        return zeile;
    };
    for (const TListenSpalte &s : spalten) {
        const QString titel = s.Titel + QLatin1Char(':');
        if (s.Spalte == QLatin1String("ANREDE")) {
            CBAnrede = new QComboBox;
            CBAnrede->setEditable(true);
            CBAnrede->lineEdit()->setMaxLength(s.Breite);
            Felder.push_back(CBAnrede->lineEdit());
            form->addRow(titel, knopfNeben(CBAnrede, QStringLiteral("Anrede"), [this] { AnredeWerteClick(); }));
            continue;
        }
        auto *e = new QLineEdit;
        e->setMaxLength(s.Breite);
        Felder.push_back(e);
        if (s.Spalte == QLatin1String("NUMMER"))
            form->addRow(titel, knopfNeben(e, QStringLiteral("Datensatz suchen"), [this] {
                             if (m_db && m_tabelle.NummerVorhanden(*m_db, Felder[0]->text()))
                                 Felder[0]->clear();
                         }));
        else if (s.Spalte == QLatin1String("NAME"))
            form->addRow(titel, knopfNeben(e, QStringLiteral("Brief"), [this] { BriefClick(false); }));
        else if (s.Spalte == QLatin1String("FAX"))
            form->addRow(titel, knopfNeben(e, QStringLiteral("Fax"), [this] { BriefClick(true); }));
        else if (s.Spalte == QLatin1String("TEL") || s.Spalte == QLatin1String("MOBIL"))
            form->addRow(titel, knopfNeben(e, QStringLiteral("Wählen"),
                                           [this, tag = static_cast<int>(Felder.size()) - 1] { TelefonClick(tag); }));
        else if (s.Spalte == QLatin1String("EMAIL"))
            form->addRow(titel, knopfNeben(e, QStringLiteral("eMail"), [this] { EmailClick(); }));
        else
            form->addRow(titel, e);
    }
    auto *ok = new QPushButton(QStringLiteral("Ok"));
    auto *abbr = new QPushButton(QStringLiteral("Abbrechen"));
    auto *pk = new QHBoxLayout;
    pk->addWidget(ok);
    pk->addWidget(abbr);
    form->addRow(pk);
    Panel->hide();

    auto *knoepfe = new QHBoxLayout;
    auto knopf = [this, knoepfe](const QString &t, void (TListenDialog::*h)()) {
        auto *b = new QPushButton(t);
        connect(b, &QPushButton::clicked, this, h);
        knoepfe->addWidget(b);
        return b;
    };
    knopf(QStringLiteral("Neu"), &TListenDialog::NeuClick);
    knopf(QStringLiteral("Ändern"), &TListenDialog::AendernClick);
    knopf(QStringLiteral("Löschen"), &TListenDialog::LoeschenClick);
    knopf(QStringLiteral("Importieren"), &TListenDialog::ImportierenClick);
    knopf(QStringLiteral("Exportieren"), &TListenDialog::ExportierenClick);
    BtnUebernehmen = knopf(QStringLiteral("Übernehmen"), &TListenDialog::UebernehmenClick);
    BtnSchliessen = knopf(QStringLiteral("Schließen"), &TListenDialog::SchliessenClick);
    connect(ok, &QPushButton::clicked, this, &TListenDialog::OkClick);
    connect(abbr, &QPushButton::clicked, this, &TListenDialog::AbbrechenClick);
    // pick and drop-down mode: take the entry over; list mode: change it
    connect(Liste, &QTableWidget::cellDoubleClicked, this, [this] {
        if (!BtnUebernehmen->isHidden())
            UebernehmenClick();
        else
            AendernClick();
    });

    EAktuell = new QLineEdit;
    EAktuell->setReadOnly(true);
    EAktuell->setMaxLength(50);
    auto *aktuell = new QHBoxLayout;
    aktuell->addWidget(new QLabel(QStringLiteral("aktuell:")));
    aktuell->addWidget(EAktuell, 1);

    LStatus = new QLabel;
    LSortierung = new QLabel;
    auto *statusZeile = new QHBoxLayout;
    statusZeile->addWidget(LStatus);
    statusZeile->addWidget(LSortierung, 1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(aktuell);
    l->addWidget(Liste);
    l->addLayout(knoepfe);
    l->addLayout(statusZeile);
    resize(720, 330);

    PopupListe = new QMenu(this);
    const auto eintrag = [this](const QString &t, auto handler, const char *taste = nullptr) {
        QAction *a = PopupListe->addAction(t);
        if (taste)
            a->setShortcut(QKeySequence(QString::fromLatin1(taste)));
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    MNeu = eintrag(QStringLiteral("Neu"), [this] { NeuClick(); }, "Ins");
    MAendern = eintrag(QStringLiteral("Ändern"), [this] { AendernClick(); });
    MLoeschen = eintrag(QStringLiteral("Löschen"), [this] { LoeschenClick(); }, "Del");
    MAllesLoeschen = eintrag(QStringLiteral("Alles löschen"), [this] { AllesLoeschenClick(); });
    PopupListe->addSeparator();
    MAusschneiden = eintrag(QStringLiteral("Ausschneiden"), [this] { AusschneidenClick(); }, "Ctrl+X");
    MKopieren = eintrag(QStringLiteral("Kopieren"), [this] { KopierenClick(); }, "Ctrl+C");
    MEinfuegen = eintrag(QStringLiteral("Einfügen"), [this] { EinfuegenClick(); }, "Ctrl+V");
    PopupListe->addSeparator();
    MImportieren = eintrag(QStringLiteral("Importieren"), [this] { ImportierenClick(); });
    MExportieren = eintrag(QStringLiteral("Exportieren"), [this] { ExportierenClick(); });
    PopupListe->addSeparator();
    MSpaltenBearbeiten = eintrag(QStringLiteral("Spalten bearbeiten"), [this] {
        SpaltenBearbeitenClick(MSpaltenBearbeiten->isChecked());
    });
    MSpaltenBearbeiten->setCheckable(true);
    MSpaltenEinblenden = eintrag(QStringLiteral("Spalten einblenden"), [this] { SpaltenEinblendenClick(); });
    MSpaltenEinblenden->setEnabled(false);
    MHintergrundfarbe = new QAction(QStringLiteral("Hintergrundfarbe..."), this);
    connect(MHintergrundfarbe, &QAction::triggered, this, &TListenDialog::HintergrundfarbeClick);
    connect(PopupListe, &QMenu::aboutToShow, this, &TListenDialog::PopupListePopup);
    Liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Liste, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupListe->exec(Liste->viewport()->mapToGlobal(p)); });
    // A press on any button (field buttons included) plays the click sound.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b))
            connect(b, &QAbstractButton::pressed, this, [] { KlickSpielen(); });
    HintergrundSetzen(this, ListenFarbe());
    if (UiUmgebung().Zoom > 100)
        FensterSkalieren(this, UiUmgebung().Zoom);
    if (UiUmgebung().International) {
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
        for (int c = 0; c < Liste->columnCount(); ++c)
            Liste->horizontalHeaderItem(c)->setText(TextUebersetzen(QStringLiteral("Tabelle"), Liste->horizontalHeaderItem(c)->text()));
        for (QAction *a : PopupListe->actions())
            if (!a->isSeparator())
                a->setText(TextUebersetzen(QStringLiteral("Menue"), a->text()));
    }
}

void TListenDialog::LayoutSetzen(int nummer, const QString &prefix)
{
    m_layout = nummer;
    m_prefix = prefix;
    try {
        // A layout never read from the settings (all values 0) leaves the columns as built.
        const TGridDef &g = SpaltenLayouts(nummer);
        bool gelesen = false;
        for (int c = 1; c <= std::min(31, Liste->columnCount()); ++c)
            gelesen = gelesen || g.Wert[c] != 0;
        if (gelesen)
            SpaltenLaden(Liste, g);
    } catch (const std::out_of_range &) {
        m_layout = -1;
    }
}

void TListenDialog::AuswahlmodusSetzen(bool auswahl) { BtnUebernehmen->setVisible(auswahl); }

void TListenDialog::FormActivate()
{
    m_aktiviert = true;
    HintergrundSetzen(this, ListenFarbe());
    resize(width(), (HatZiel() ? 300 : 330) * std::max(100, UiUmgebung().Zoom) / 100);
    Panel->hide();
    m_neueintrag = false;
    if (CBAnrede && Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Anrede"), CBAnrede);
    if (CBAnrede)
        CBAnrede->setCurrentIndex(-1);
    ListeLaden();
    if (MSpaltenBearbeiten->isChecked()) {
        MSpaltenBearbeiten->setChecked(false);
        SpaltenBearbeitenClick(false);
    }
}

void TListenDialog::showEvent(QShowEvent *e)
{
    if (!m_aktiviert)
        FormActivate();
    QDialog::showEvent(e);
}

void TListenDialog::hideEvent(QHideEvent *e)
{
    m_aktiviert = false;
    QDialog::hideEvent(e);
}

int TListenDialog::AlsDropDownZeigen(QLineEdit *feld)
{
    ZielName = feld;
    EAktuell->setText(feld ? feld->text() : QString());
    AuswahlmodusSetzen(true);
    FormActivate();
    if (feld) {
        // below the field, kept on its screen (above the field when there is no room below)
        QPoint p = feld->mapToGlobal(QPoint(0, feld->height()));
        if (const QScreen *bildschirm = feld->screen()) {
            const QRect r = bildschirm->availableGeometry();
            p.setX(std::max(r.left(), std::min(p.x(), r.right() - width())));
            if (p.y() + height() > r.bottom())
                p.setY(std::max(r.top(), feld->mapToGlobal(QPoint(0, 0)).y() - height()));
        }
        move(p);
    }
    return ModalZeigen(this);
}

void TListenDialog::zeileSetzen(int zeile, const TListenEintrag &e)
{
    const bool sortiert = Liste->isSortingEnabled();
    Liste->setSortingEnabled(false);
    const QVariant folge = Liste->item(zeile, 0) ? Liste->item(zeile, 0)->data(FolgeRolle) : QVariant(m_folge++);
    for (int c = 0; c < Liste->columnCount(); ++c)
        Liste->setItem(zeile, c, new QTableWidgetItem(e.value(c)));
    Liste->item(zeile, 0)->setData(FolgeRolle, folge);
    Liste->setSortingEnabled(sortiert);
}

void TListenDialog::ListeLaden()
{
    Liste->setRowCount(0);
    if (m_db) {
        try {
            const QList<TListenEintrag> eintraege = m_tabelle.Laden(*m_db);
            Liste->setRowCount(static_cast<int>(eintraege.size()));
            for (int r = 0; r < eintraege.size(); ++r)
                zeileSetzen(r, eintraege[r]);
        } catch (const TDatenbankFehler &f) {
            HinweisZeigen(hinweis(QStringLiteral("Die Liste konnte nicht gelesen werden.")), f.Text());
        }
    }
    std::fill(m_sortierung.begin(), m_sortierung.end(), TSortierung::Keine);
    if (!m_sortierung.empty()) {
        m_sortierung[0] = TSortierung::Aufsteigend;
        Liste->sortItems(0, Qt::AscendingOrder);
        sortierungAnzeigen(0, TSortierung::Aufsteigend);
    }
    EintraegeAnzeigen();
}

void TListenDialog::sortierungAnzeigen(int spalte, TSortierung art)
{
    const QString titel = Liste->horizontalHeaderItem(spalte) ? Liste->horizontalHeaderItem(spalte)->text() : QString();
    switch (art) {
    case TSortierung::Aufsteigend:
        LSortierung->setText(status(QStringLiteral("aufsteigend sortiert nach")) + QLatin1Char(' ') + titel);
        break;
    case TSortierung::Absteigend:
        LSortierung->setText(status(QStringLiteral("absteigend sortiert nach")) + QLatin1Char(' ') + titel);
        break;
    case TSortierung::Keine:
        LSortierung->setText(status(QStringLiteral("unsortiert")));
        break;
    }
}

void TListenDialog::KopfKlick(int spalte)
{
    if (spalte < 0 || spalte >= static_cast<int>(m_sortierung.size()))
        return;
    const TSortierung neu = NaechsteSortierung(m_sortierung[static_cast<std::size_t>(spalte)]);
    std::fill(m_sortierung.begin(), m_sortierung.end(), TSortierung::Keine);
    m_sortierung[static_cast<std::size_t>(spalte)] = neu;
    if (neu == TSortierung::Keine) {
        // back to the record order
        QList<QPair<int, TListenEintrag>> zeilen;
        for (int r = 0; r < Liste->rowCount(); ++r) {
            TListenEintrag e;
            for (int c = 0; c < Liste->columnCount(); ++c)
                e << (Liste->item(r, c) ? Liste->item(r, c)->text() : QString());
            zeilen.append({Liste->item(r, 0) ? Liste->item(r, 0)->data(FolgeRolle).toInt() : r, e});
        }
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (int r = 0; r < zeilen.size(); ++r) {
            for (int c = 0; c < Liste->columnCount(); ++c)
                Liste->setItem(r, c, new QTableWidgetItem(zeilen[r].second.value(c)));
            Liste->item(r, 0)->setData(FolgeRolle, zeilen[r].first);
        }
    } else {
        Liste->sortItems(spalte, neu == TSortierung::Aufsteigend ? Qt::AscendingOrder : Qt::DescendingOrder);
    }
    Liste->horizontalHeader()->setSortIndicatorShown(neu != TSortierung::Keine);
    if (neu != TSortierung::Keine)
        Liste->horizontalHeader()->setSortIndicator(spalte, neu == TSortierung::Aufsteigend ? Qt::AscendingOrder
                                                                                           : Qt::DescendingOrder);
    sortierungAnzeigen(spalte, neu);
}

void TListenDialog::EintraegeAnzeigen()
{
    const int n = Liste->rowCount();
    const QString wort = TextUebersetzen(QStringLiteral("Status"), n < 2 ? QStringLiteral("Eintrag") : QStringLiteral("Einträge"));
    LStatus->setText(QString::number(n) + QLatin1Char(' ') + wort);
}

TListenEintrag TListenDialog::FokusEintrag() const
{
    TListenEintrag e;
    const int r = Liste->currentRow();
    for (int c = 0; c < Liste->columnCount(); ++c)
        e << (r >= 0 && Liste->item(r, c) ? Liste->item(r, c)->text() : QString());
    return e;
}

bool TListenDialog::EintragGewaehlt() const
{
    const int r = Liste->currentRow();
    return r >= 0 && Liste->selectionModel()->isRowSelected(r, QModelIndex());
}

bool TListenDialog::speichern(const TListenEintrag &e)
{
    if (!m_db)
        return false;
    try {
        m_tabelle.Speichern(*m_db, e);
        return true;
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweis(QStringLiteral("Der Eintrag konnte nicht gespeichert werden.")), f.Text());
        return false;
    }
}

bool TListenDialog::loeschen(const QString &nummer)
{
    if (!m_db)
        return false;
    try {
        m_tabelle.Loeschen(*m_db, nummer);
        return true;
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweis(QStringLiteral("Der Eintrag konnte nicht gelöscht werden.")), f.Text());
        return false;
    }
}

void TListenDialog::NeuClick()
{
    for (QLineEdit *e : Felder)
        e->clear();
    if (CBAnrede)
        CBAnrede->setCurrentIndex(-1);
    Felder[0]->setReadOnly(false);
    m_neueintrag = true;
    panelOeffnen();
    Felder[0]->setFocus();
}

void TListenDialog::AendernClick()
{
    if (Liste->currentRow() < 0)
        return;
    const TListenEintrag e = FokusEintrag();
    for (std::size_t i = 0; i < Felder.size(); ++i)
        Felder[i]->setText(e.value(static_cast<int>(i)));
    Felder[0]->setReadOnly(true);
    m_neueintrag = false;
    panelOeffnen();
}

void TListenDialog::panelOeffnen()
{
    Liste->setColumnHidden(0, false);
    const int r = Liste->currentRow();
    QRect zelle = r >= 0 && Liste->item(r, 0) ? Liste->visualItemRect(Liste->item(r, 0)) : QRect();
    QPoint unten = zelle.isValid() ? Liste->viewport()->mapTo(this, zelle.bottomLeft())
                                   : Liste->mapTo(this, QPoint(0, Liste->horizontalHeader()->height()));
    Panel->adjustSize();
    unten.setY(std::min(unten.y(), std::max(0, height() - Panel->height())));
    Panel->move(unten);
    Panel->raise();
    Panel->show();
}

void TListenDialog::OkClick()
{
    const int tagName = m_tabelle.Tag(QStringLiteral("NAME"));
    const QString nummer = Felder[0]->text();
    // Refused silently with the focus on the number.
    if (nummer.isEmpty() || (tagName >= 0 && Felder[static_cast<std::size_t>(tagName)]->text().isEmpty())
        || (m_neueintrag && m_db && m_tabelle.NummerVorhanden(*m_db, nummer))) {
        Felder[0]->setFocus();
        Felder[0]->selectAll();
        return;
    }
    TListenEintrag e;
    for (QLineEdit *f : Felder)
        e << f->text();
    if (!speichern(e))
        return;   // the panel keeps what was typed
    if (m_neueintrag) {
        Liste->setRowCount(Liste->rowCount() + 1);
        zeileSetzen(Liste->rowCount() - 1, e);
    } else {
        zeileSetzen(Liste->currentRow(), e);
    }
    panelSchliessen();
}

void TListenDialog::AbbrechenClick() { panelSchliessen(); }

void TListenDialog::panelSchliessen()
{
    Panel->hide();
    m_neueintrag = false;
    EintraegeAnzeigen();
}

void TListenDialog::LoeschenClick()
{
    QList<int> zeilen;
    for (const QModelIndex &i : Liste->selectionModel()->selectedRows())
        zeilen << i.row();
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    for (int r : zeilen) {
        const QString nummer = Liste->item(r, 0) ? Liste->item(r, 0)->text() : QString();
        const int a = MeldungZeigen(hinweis(m_eintragWort) + QLatin1Char(' ') + nummer + QLatin1Char(' ')
                                    + hinweis(QStringLiteral("wirklich löschen ?")));
        if (a == mrJa) {
            if (loeschen(nummer))
                Liste->removeRow(r);
        } else if (a != mrNein) {
            break;
        }
    }
    EintraegeAnzeigen();
}

void TListenDialog::AllesLoeschenClick()
{
    QList<int> zeilen;
    for (const QModelIndex &i : Liste->selectionModel()->selectedRows())
        zeilen << i.row();
    if (zeilen.isEmpty() || FrageJaNein(hinweis(QStringLiteral("ausgewählte Datensätze wirklich löschen ?"))) != 6)
        return;
    std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
    for (int r : zeilen)
        if (loeschen(Liste->item(r, 0)->text()))
            Liste->removeRow(r);
    EintraegeAnzeigen();
}

void TListenDialog::KopierenClick()
{
    if (Liste->currentRow() >= 0)
        m_ablage = FokusEintrag();
}

void TListenDialog::AusschneidenClick()
{
    const int r = Liste->currentRow();
    if (r < 0)
        return;
    m_ablage = FokusEintrag();
    if (loeschen(m_ablage.value(0)))
        Liste->removeRow(r);
    EintraegeAnzeigen();
}

void TListenDialog::EinfuegenClick()
{
    if (m_ablage.isEmpty())
        return;
    NeuClick();
    for (std::size_t i = 0; i < Felder.size(); ++i)
        Felder[i]->setText(m_ablage.value(static_cast<int>(i)));
}

bool TListenDialog::Importieren(const QString &datei, bool hinzufuegen)
{
    if (!m_db)
        return false;
    const QList<QStringList> zeilen = TrenntextLesen(datei);
    if (zeilen.isEmpty()) {
        HinweisZeigen(hinweis(QStringLiteral("Die Datei enthält keine lesbaren Zeilen.")), datei);
        return false;
    }
    if (!hinzufuegen && FrageJaNein(hinweis(QStringLiteral("Die vorhandenen Einträge werden ersetzt !")),
                                    hinweis(QStringLiteral("Importieren ?"))) != 6)
        return false;
    bool ok = true;
    try {
        m_tabelle.Importieren(*m_db, zeilen.first(), zeilen.mid(1), !hinzufuegen);
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(hinweis(QStringLiteral("Der Import ist fehlgeschlagen, die Liste ist unverändert.")), f.Text());
        ok = false;
    }
    ListeLaden();
    return ok;
}

void TListenDialog::ImportierenClick()
{
    const QString datei = QFileDialog::getOpenFileName(this, QStringLiteral("Importieren"), QString(),
                                                       QStringLiteral("Textdateien (*.csv *.txt)"));
    if (datei.isEmpty())
        return;
    const int a = MeldungZeigen(hinweis(QStringLiteral("Einträge an die Liste anhängen ?")));
    if (a == mrJa || a == mrNein)
        Importieren(datei, a == mrJa);
}

void TListenDialog::UebernehmenClick()
{
    // Without a chosen entry the targets and the competition keep what they hold.
    if (!EintragGewaehlt())
        return;
    Uebernehmen(FokusEintrag());
    accept();   // closes the drop-down, or the modal dialog
}

void TListenDialog::SchliessenClick() { reject(); }

void TListenDialog::keyPressEvent(QKeyEvent *e)
{
    // The main window's function keys work in the dialog too.
    if (FunktionstasteWeitergeben(e))
        return;
    if (e->key() == Qt::Key_Escape && Panel->isVisible()) {
        AbbrechenClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TListenDialog::contextMenuEvent(QContextMenuEvent *e)
{
    // The dialog's background: its colour.
    QMenu m(this);
    m.addAction(MHintergrundfarbe);
    m.exec(e->globalPos());
}

void TListenDialog::PopupListePopup()
{
    const bool fokus = Liste->currentRow() >= 0;
    const int markiert = static_cast<int>(Liste->selectionModel()->selectedRows().size());
    MAusschneiden->setEnabled(fokus);
    MKopieren->setEnabled(fokus);
    MAendern->setEnabled(fokus);
    MEinfuegen->setEnabled(!m_ablage.isEmpty());
    MLoeschen->setEnabled(markiert >= 1);
    MAllesLoeschen->setEnabled(markiert >= 2);
}

void TListenDialog::ExportierenClick()
{
    auto d = std::make_unique<TDatenExport>(this);
    d->Einrichten();
    d->Leeren();
    for (int c = 0; c < Liste->columnCount(); ++c)
        d->SpalteHinzufuegen(Liste->horizontalHeaderItem(c)->text(), 100);
    // rows in record order, whatever the list shows
    QList<QPair<int, int>> folge;
    for (int r = 0; r < Liste->rowCount(); ++r)
        folge.append({Liste->item(r, 0) ? Liste->item(r, 0)->data(FolgeRolle).toInt() : r, r});
    std::stable_sort(folge.begin(), folge.end());
    for (const auto &[_, r] : folge) {
        QVariantList werte;
        for (int c = 0; c < Liste->columnCount(); ++c)
            werte << (Liste->item(r, c) ? Liste->item(r, c)->text() : QString());
        d->ZeileHinzufuegen(werte);
    }
    ModalZeigen(d.get());
}

void TListenDialog::SpaltenBearbeitenClick(bool an)
{
    QHeaderView *h = Liste->horizontalHeader();
    const QString gruppe = QStringLiteral("Laufzeit");
    MSpaltenBearbeiten->setText(TextUebersetzen(gruppe, an ? QStringLiteral("Spalten festlegen") : QStringLiteral("Spalten bearbeiten")));
    h->setSectionsMovable(an);
    h->setSectionResizeMode(an ? QHeaderView::Interactive : QHeaderView::Fixed);
    MSpaltenEinblenden->setEnabled(an);
    if (an) {
        // a right click on a header hides its column while the layout is edited
        h->setContextMenuPolicy(Qt::CustomContextMenu);
        return;
    }
    h->setContextMenuPolicy(Qt::DefaultContextMenu);
    if (m_layout >= 0 && AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR"))
        SpaltenSpeichern(Liste, SpaltenLayouts(m_layout), m_prefix);
}

void TListenDialog::SpaltenEinblendenClick()
{
    if (!MSpaltenBearbeiten->isChecked())
        return;
    QHeaderView *h = Liste->horizontalHeader();
    for (int i = 0; i < Liste->columnCount(); ++i) {
        Liste->setColumnHidden(i, false);
        h->moveSection(h->visualIndex(i), i);
    }
}

void TListenDialog::HintergrundfarbeClick() { HintergrundfarbeWaehlen(this, ListenFarbe(), QStringLiteral("ColorSchiedsr")); }

QString TListenDialog::feldText(const char *spalte) const
{
    const int tag = m_tabelle.Tag(QString::fromLatin1(spalte));
    return tag >= 0 ? Felder[static_cast<std::size_t>(tag)]->text() : QString();
}

void TListenDialog::BriefadresseSetzen()
{
    TAdresseDef &a = BriefAdresse;
    a = TAdresseDef();
    a.Adressnr = feldText("NUMMER");
    a.Anrede = feldText("ANREDE");
    a.Vorname = feldText("VORNAME");
    a.Name = feldText("NAME");
    a.Strasse = feldText("STRASSE");
    a.Plz = feldText("PLZ");
    a.Ort = feldText("ORT");
    a.Land = Land();
    a.Tel = feldText("TEL");
    a.Mobil = feldText("MOBIL");
    a.Fax = feldText("FAX");
    a.Email = feldText("EMAIL");
}

void TListenDialog::BriefClick(bool fax)
{
    BriefadresseSetzen();
    const QString titel = fax ? QStringLiteral("Fax") : QStringLiteral("Brief");
    Briefschreiben->Schreiben(titel);
}

void TListenDialog::TelefonClick(int tag)
{
    if (tag < 0 || tag >= static_cast<int>(Felder.size()) || Felder[static_cast<std::size_t>(tag)]->text().isEmpty())
        return;
    Telefonwahl->Waehlen(Felder[static_cast<std::size_t>(tag)]->text());
}

void TListenDialog::EmailClick()
{
    EmailAuftrag->Senden(feldText("EMAIL"));
}

void TListenDialog::AnredeWerteClick()
{
    if (!CBAnrede)
        return;
    if (!Werte) {
        nichtVerfuegbar(QStringLiteral("Die Auswahlliste"));
        return;
    }
    Werte->Art = QStringLiteral("Anrede");
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = CBAnrede;
    Werte->BtnUebernehmen->setVisible(true);
    ModalZeigen(Werte);
}
