#include "competitions/common/listendialog.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/uebersetzung.h"
#include "platform/firebird/fbfehler.h"

#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QString hinweis(const QString &t) { return TextUebersetzen(QStringLiteral("Hinweis"), t); }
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
    Liste->setSortingEnabled(true);
    Liste->horizontalHeader()->setSectionsMovable(true);

    Panel = new QWidget;
    auto *form = new QFormLayout(Panel);
    for (const TListenSpalte &s : spalten) {
        auto *e = new QLineEdit;
        e->setMaxLength(s.Breite);
        Felder.push_back(e);
        form->addRow(s.Titel + QLatin1Char(':'), e);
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
    BtnUebernehmen = knopf(QStringLiteral("Übernehmen"), &TListenDialog::UebernehmenClick);
    auto *schliessen = new QPushButton(QStringLiteral("Schließen"));
    knoepfe->addWidget(schliessen);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &TListenDialog::OkClick);
    connect(abbr, &QPushButton::clicked, this, &TListenDialog::AbbrechenClick);
    connect(Liste, &QTableWidget::cellDoubleClicked, this, [this] {
        if (BtnUebernehmen->isVisible()) {
            UebernehmenClick();
            accept();
        } else {
            AendernClick();
        }
    });

    LStatus = new QLabel;
    auto *l = new QVBoxLayout(this);
    l->addWidget(Liste);
    l->addWidget(Panel);
    l->addLayout(knoepfe);
    l->addWidget(LStatus);
    resize(720, 330);
}

void TListenDialog::AuswahlmodusSetzen(bool auswahl) { BtnUebernehmen->setVisible(auswahl); }

void TListenDialog::showEvent(QShowEvent *e)
{
    ListeLaden();
    QDialog::showEvent(e);
}

void TListenDialog::zeileSetzen(int zeile, const TListenEintrag &e)
{
    const bool sortiert = Liste->isSortingEnabled();
    Liste->setSortingEnabled(false);
    for (int c = 0; c < Liste->columnCount(); ++c)
        Liste->setItem(zeile, c, new QTableWidgetItem(e.value(c)));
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
    Liste->sortItems(0, Qt::AscendingOrder);
    EintraegeAnzeigen();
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
    Felder[0]->setReadOnly(false);
    m_neueintrag = true;
    Panel->show();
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

void TListenDialog::UebernehmenClick() { Uebernehmen(FokusEintrag()); }
