/*
 * Drives a dialog over one database table. The list editor it derives from gets its data through
 * Lesen, Schreiben and Entfernen, which pass the call to the table on the database that Db()
 * picks. Each showing has FormActivate run once to reload the rows and drop a half-done entry;
 * hiding arms it again. An import takes rows from a dialog, maps them to the list's columns and
 * hands them to the storing table in one call, with database errors turned into a notice.
 */
#include "club/auswahlliste.h"

#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

// A DialogSize of 0 or less counts as 100 percent.
int zoom() { return DialogSize > 0 ? DialogSize : 100; }

TListenEditorArt editorArt(const TAuswahllistenArt &art, const TListenTabelle &tabelle)
{
    TListenEditorArt e;
    e.Titel = art.Titel;
    e.Loeschwort = art.Loeschwort;
    e.Spalten = tabelle.Spalten();
    e.SchluesselTag = tabelle.SchluesselTag();
    e.NeuAlsZeile = true;
    return e;
}

} // namespace

TAuswahllistenArt AdresslistenArt(const QString &titel, int layout, const QString &layoutPrefix, int hoehePopup,
                                  int hoeheDialog)
{
    TAuswahllistenArt a;
    a.Titel = titel;
    a.Loeschwort = QStringLiteral("Adresse");
    a.Layout = layout;
    a.LayoutPrefix = layoutPrefix;
    a.FarbSchluessel = QStringLiteral("ColorGruppe");
    a.Farbe = &ColorGruppe;
    a.HoehePopup = hoehePopup;
    a.HoeheDialog = hoeheDialog;
    a.Importieren = true;
    return a;
}

void TDokumentBearbeitungFehlt::Bearbeiten(QLineEdit *, bool, const QString &)
{
    HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"),
                                  QStringLiteral("Das Bearbeiten des Deckblatts ist auf diesem System nicht verfügbar.")));
}

// The base is built first and reads art and tabelle before they are moved into the members; in the
// body only m_art and m_tabelle may be used.
TAuswahlliste::TAuswahlliste(TAuswahllistenArt art, TListenTabelle tabelle, QWidget *parent)
    : TListenEditor(editorArt(art, tabelle), parent), m_art(std::move(art)), m_tabelle(std::move(tabelle))
{
    Liste->horizontalHeader()->setSectionsMovable(true);
    if (!DialogFont.Name.isEmpty()) {
        const QFont dialogSchrift = SchriftNachQFont(DialogFont);
        for (QLabel *l : Panel->findChildren<QLabel *>())
            l->setFont(dialogSchrift);
    }
    BtnImportieren->setVisible(m_art.Importieren);
    BtnUebernehmen->hide();
    resize(560, m_art.HoeheDialog);

    BearbeitenMenueAufbauen();
    // Stays null for a list without a column layout, so a user of the pointer must check it.
    MSpaltenFestlegen = nullptr;
    if (m_art.Layout >= 0) {
        PopupListe->addSeparator();
        MSpaltenFestlegen = Menueeintrag(QStringLiteral("Spalten festlegen"), [this] { SpaltenFestlegenClick(); });
    }
    connect(MHintergrundfarbe, &QAction::triggered, this, &TAuswahlliste::HintergrundfarbeClick);

    if (m_art.Farbe)
        HintergrundSetzen(this, *m_art.Farbe);
    if (m_art.Layout >= 0) {
        LayoutSetzen(m_art.Layout, m_art.LayoutPrefix);
        m_art.Layout = Layout();
    }
    FensterSkalieren(this, zoom());
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// Null when neither database is set. Lesen, Schreiben and Entfernen dereference the result, so
// they may run only while SpeicherBereit is true.
TDatenbank *TAuswahlliste::Db() const { return m_db ? m_db : Datenbank; }

void TAuswahlliste::UebernehmenZeigen(bool an) { BtnUebernehmen->setVisible(an); }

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

// The width stays and the height follows the mode: HoehePopup 250 at DialogSize 120 gives 300
// pixels. An open entry panel is cancelled before the reload, since the rows it belongs to are
// replaced.
void TAuswahlliste::FormActivate()
{
    m_aktiviert = true;
    if (m_art.Farbe)
        HintergrundSetzen(this, *m_art.Farbe);
    resize(width(), zoom() * (Popupmodus() ? m_art.HoehePopup : m_art.HoeheDialog) / 100);
    if (PanelOffen())
        AbbrechenClick();
    ListeLaden();
    SortierungZuruecksetzen();
    AblageLeeren();
}

// Catches TDatenbankFehler only; other exceptions pass through. A missing database gives false
// without a notice.
bool TAuswahlliste::Versuchen(const QString &fehlertext, const std::function<void(TDatenbank &)> &arbeit) const
{
    TDatenbank *db = Db();
    if (!db)
        return false;
    try {
        arbeit(*db);
        return true;
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), fehlertext), f.Text());
        return false;
    }
}

QList<QStringList> TAuswahlliste::Lesen() { return m_tabelle.Laden(*Db()); }

// Writing goes through the virtual Speichertabelle and Speicherzeile, while Lesen and Entfernen
// use the list's own table. A subclass that overrides those two changes only this path and the
// import.
void TAuswahlliste::Schreiben(const QStringList &zeile) { Speichertabelle().Speichern(*Db(), Speicherzeile(zeile)); }

void TAuswahlliste::Entfernen(const QString &schluessel) { m_tabelle.Loeschen(*Db(), schluessel); }

void TAuswahlliste::ImportierenClick()
{
    if (!m_art.Importieren || !Db())
        return;
    QList<QStringList> gelesen;
    bool hinzufuegen = false;
    if (!ImportZeilenLesen(gelesen, hinzufuegen))
        return;
    QList<QStringList> zeilen;
    for (const QStringList &z : gelesen)
        zeilen << Speicherzeile(z);
    // A negative key tag falls back to column 0. The keys of the rows now shown go to Ersetzen
    // along with the new rows.
    const int schluesselTag = std::max(0, m_tabelle.SchluesselTag());
    QStringList alte;
    for (int r = 0; r < Modell->rowCount(); ++r)
        alte << Zeile(r).value(schluesselTag);
    Versuchen(QStringLiteral("Der Import ist fehlgeschlagen, die Liste ist unverändert."),
              [&](TDatenbank &d) { Speichertabelle().Ersetzen(d, alte, zeilen, hinzufuegen); });
    ListeLaden();
}

bool TAuswahlliste::ImportZeilenLesen(QList<QStringList> &zeilen, bool &hinzufuegen) const
{
    QStringList auswahl{QStringLiteral("undefiniert")};
    for (int c = 0; c < Modell->columnCount(); ++c)
        auswahl << Modell->Titel(c);
    TImportErgebnis erg;
    if (!DatenImportAusfuehren(auswahl, erg))
        return false;
    zeilen.clear();
    // Von and Bis count from 1 and are cut to the rows read: Von 0 and Bis 10 with 5 rows take
    // indexes 0 to 4.
    for (int r = std::max(1, erg.Von); r <= erg.Bis && r <= erg.Zeilen.size(); ++r) {
        const QStringList &quelle = erg.Zeilen[r - 1];
        QStringList z;
        for (int c = 0; c < Modell->columnCount(); ++c) {
            // erg.Spalten holds a list column title for each source column, so the position found
            // is the source index. A column that was not assigned, or a source row that is too
            // short, gives an empty text.
            const int i = static_cast<int>(erg.Spalten.indexOf(Modell->Titel(c)));
            z << (i >= 0 ? quelle.value(i).trimmed() : QString());
        }
        zeilen << z;
    }
    hinzufuegen = erg.Hinzufuegen;
    return true;
}

void TAuswahlliste::SpalteInListe(QComboBox *liste, int tag, const QString &text) const
{
    QStringList werte;
    for (int r = 0; r < Modell->rowCount(); ++r)
        werte << Zeile(r).value(tag);
    liste->clear();
    liste->addItems(werte);
    // addItems has made the first entry current. In a combo box that cannot be edited, a text not
    // in the list changes nothing, so that entry stays.
    liste->setCurrentText(text);
}

QToolButton *TAuswahlliste::FeldKnopf(int tag, const QString &text, const QString &hinweisText)
{
    auto *b = new QToolButton;
    b->setText(text);
    b->setToolTip(TextUebersetzen(QStringLiteral("Hinweis"), hinweisText));
    FeldReihe(tag)->addWidget(b);
    connect(b, &QToolButton::pressed, this, [] { KlickSpielen(); });
    return b;
}

void TAuswahlliste::DateiFuerFeldWaehlen(QLineEdit *feld, const QString &titel, const QString &filter)
{
    const QString datei = DateiWaehlen ? DateiWaehlen(feld->text(), filter)
                                       : QFileDialog::getOpenFileName(this, titel, feld->text(), filter);
    if (!datei.isEmpty())
        feld->setText(datei);
}

void TAuswahlliste::SpaltenFestlegenClick()
{
    // For other users the menu entry does nothing. The name is compared in capitals, so upper or
    // lower case does not matter.
    if (AngemeldeterBenutzer.Name.toUpper() == QLatin1String("ADMINISTRATOR"))
        LayoutSpeichern();
}

void TAuswahlliste::HintergrundfarbeClick()
{
    if (m_art.Farbe)
        HintergrundfarbeWaehlen(this, *m_art.Farbe, m_art.FarbSchluessel);
}
