/*
 * Builds a dialog with a tree beside stacked pages, where check marks edit bit masks of user
 * rights and combo boxes choose function keys. Position carries the meaning: row i of a list page
 * stands for bit i of its mask, so the row order must match the stored masks. FormActivate loads a
 * private copy of the rights once, and KnotenGewaehlt then opens the page named in a tree node.
 * Menu pages write each tick into that copy at once, while tool buttons and keys are read from
 * their widgets in BtnOkClick, which updates the globals, saves them and refreshes the menu bar.
 */
#include "frame/main/anpassen.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/fensterdispatch.h"
#include "frame/main/anmeldung.h"
#include "frame/main/benutzerrechte.h"
#include "frame/main/dienste.h"
#include "frame/main/funktionstasten.h"
#include "frame/main/hauptfenster.h"
#include "frame/main/hauptfensterregeln.h"
#include "frame/main/menuekatalog.h"
#include "frame/settings/ableitungen.h"
#include "frame/settings/register.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// the keys OK writes; "KatBahnbelegung" is read but never written here
const char *const geschriebeneMasken[] = {
    "Schalter", "Hauptmenue", "MWettkampf", "MAnzeige", "MBahnen", "MErgebnisse", "MAdressen", "MAnsicht",
    "MDatenliste", "MProgramm", "MExtras", "MFenster", "MHilfe", "Kategorie", "KatVerwalten", "KatToDo",
    "KatAdressen", "KatMannschkegeln", "KatEinzelkegeln", "KatTraining", "KatBahnanlage", "KatWeb"};

// Entry n - 1 labels function key n, so "Zeit Stop" at index 7 belongs to key 8. The order has to
// match Funktionstastentabelle, which is indexed 1 to 13.
const char *const tastenBedeutung[13] = {"Mannschaftsspiel", "Einzelwettbewerb", "Wettkampf", "Bahnansicht",
                                         "Filtern", "Suchen", "Stop - Start", "Zeit Stop", "Zeit Start",
                                         "linkes Spiel", "rechtes Spiel", "autom. Bahnwechsel aus",
                                         "autom. Bahnwechsel ein"};

// Bit 31, the sign bit of the signed mask, is excluded, and an index outside 0 to 30 reads as not
// set. For mask 5 the rows 0 and 2 are ticked and row 1 is not.
bool bitGesetzt(i32 maske, int i) { return i >= 0 && i < 31 && ((maske >> i) & 1) != 0; }

QString anpassen(const QString &text) { return TextNachGruppe(QStringLiteral("Anpassen"), text); }
// Decodes the literal as UTF-8 first, because captions such as "Menüs" contain umlauts.
QString anpassen(const char *text) { return anpassen(QString::fromUtf8(text)); }

// Joins two catalogues by category name: the rights key selects the category, whose name then
// selects the definition holding the entries. An unknown key gives an empty list.
QStringList kategorieEintraege(const QString &schluessel)
{
    for (const QString &k : RechteKategorien())
        if (KategorieMaskenschluessel(k) == schluessel)
            for (const TKategorieDef &d : AdministratorKategorien())
                if (d.Name == k)
                    return d.Eintraege;
    return {};
}

} // namespace

void RechteBitSetzen(i32 &maske, int i, bool an)
{
    // The same limits as in bitGesetzt: a row past 30 changes nothing instead of shifting into the
    // sign bit. With mask 5, clearing bit 2 leaves 1 and setting bit 1 gives 7.
    if (i < 0 || i >= 31)
        return;
    if (an)
        maske |= (i32{1} << i);
    else
        maske &= ~(i32{1} << i);
}

TFunktionstaste FunktionstasteNeu(const TFunktionstaste &alt, const QString &text)
{
    TFunktionstaste f = FunktionstasteLesen(text);
    // Code 0 means that no key was recognised in the text. Only the key code is then carried over
    // from the old entry; the other members stay as read from the new text.
    if (f.Taste == 0)
        f.Taste = alt.Taste;
    return f;
}

QStringList FunktionstastenAuswahl(int n)
{
    // Keys 1 to 7 get 22 choices, F2 to F12 plain and with "Strg"; keys 8 to 13 get three more. F1
    // is not offered. FormActivate looks up the stored text in this list, so the spelling must
    // agree with the texts in the table.
    QStringList a;
    for (int k = 2; k <= 12; ++k)
        a << QStringLiteral("F%1").arg(k);
    for (int k = 2; k <= 12; ++k)
        a << QStringLiteral("Strg+F%1").arg(k);
    if (n >= 8)
        a << QStringLiteral("next") << QStringLiteral("previous") << QStringLiteral("start");
    return a;
}

QStringList RechteZeilen(const QString &schluessel)
{
    const int anzahl = MaskeEintragAnzahl(schluessel);
    QStringList z;
    if (schluessel == QLatin1String("Hauptmenue")) {
        // Dividers keep a row of their own, because they take up a bit position too. Dropping them
        // would shift the flags of all controls behind them.
        for (const TMenueleisteDef &m : Menueleiste())
            z << (IstTrenner(m.Name) ? QStringLiteral("|") : TextNachGruppe(QStringLiteral("Main"), QString::fromUtf8(m.Text)));
    } else if (schluessel == QLatin1String("Schalter")) {
        for (const TMenueEintragDef &b : Werkzeugschalter())
            z << QString::fromUtf8(b.Text);
    } else if (schluessel == QLatin1String("Kategorie")) {
        // "Kategorie" must be tested before the general "Kat" prefix below, which it would match
        // as well.
        for (const QString &k : RechteKategorien())
            z << TextNachGruppe(QStringLiteral("Main"), k);
    } else if (schluessel.startsWith(QLatin1String("Kat"))) {
        if (schluessel == QLatin1String("KatBahnanlage"))
            z << QStringLiteral("---");   // bit 0 is not used
        // After the placeholder row, the first entry of "KatBahnanlage" lands in row 1 and thus on
        // bit 1; in the other categories the first entry is row 0.
        for (const QString &e : kategorieEintraege(schluessel))
            z << TextNachGruppe(QStringLiteral("Main"), e);
    } else {
        for (const TMenueDef &m : Menues())
            if (schluessel == QLatin1String(m.Rechteschluessel))
                for (const TMenueEintragDef &e : m.Eintraege)
                    z << (IstTrenner(e.Name) ? QStringLiteral("---")
                                             : TextNachGruppe(QStringLiteral("Menue"), QString::fromUtf8(e.Text)));
    }
    // Cuts the list to the entry count of the mask, so that no row is shown without a bit behind
    // it. The placeholder and separator rows count towards this number.
    return z.mid(0, anzahl);
}

TAnpassen::TAnpassen(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(anpassen("Anpassen"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    TreeView = new QTreeWidget(this);
    TreeView->setHeaderHidden(true);
    Seiten = new QStackedWidget(this);

    PanelHinweis = new QWidget(Seiten);
    MHinweis = new QPlainTextEdit(PanelHinweis);
    MHinweis->setReadOnly(true);
    (new QVBoxLayout(PanelHinweis))->addWidget(MHinweis);

    PanelMenue = new QWidget(Seiten);
    LMenueHeader = new QLabel(PanelMenue);
    LMenue = new QLabel(PanelMenue);
    CBMenue = new QListWidget(PanelMenue);
    auto *vm = new QVBoxLayout(PanelMenue);
    vm->addWidget(LMenueHeader);
    vm->addWidget(LMenue);
    vm->addWidget(CBMenue);
    // CBMenue is refilled for each rights key, so a tick has to be stored when it changes; it
    // would be lost on moving to another page.
    connect(CBMenue, &QListWidget::itemChanged, this, [this](QListWidgetItem *z) { menueZeileGeaendert(z); });

    PanelSchalter = new QWidget(Seiten);
    CBSchalter = new QListWidget(PanelSchalter);
    (new QVBoxLayout(PanelSchalter))->addWidget(CBSchalter);
    // These rows are created once and stay for the life of the dialog, so no change handler is
    // needed. The ticks set here are provisional; FormActivate replaces them with the real flags.
    for (const QString &z : RechteZeilen(QStringLiteral("Schalter"))) {
        auto *zeile = new QListWidgetItem(z, CBSchalter);
        zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
        zeile->setCheckState(Qt::Checked);
    }

    PanelTasten = new QWidget(Seiten);
    auto *gt = new QGridLayout(PanelTasten);
    // The widgets are counted from 1 like the key table, leaving element 0 of both arrays null,
    // while the grid rows start at 0.
    for (int n = 1; n <= 13; ++n) {
        LTaste[n] = new QLabel(anpassen(tastenBedeutung[n - 1]), PanelTasten);
        CTaste[n] = new QComboBox(PanelTasten);
        CTaste[n]->addItems(FunktionstastenAuswahl(n));
        CTaste[n]->setToolTip(anpassen("Taste auswählen"));
        gt->addWidget(LTaste[n], n - 1, 0);
        gt->addWidget(CTaste[n], n - 1, 1);
    }
    for (QWidget *s : {PanelHinweis, PanelMenue, PanelSchalter, PanelTasten})
        Seiten->addWidget(s);

    // the tree; each node carries its page: "hinweis:<lines>", a rights key, "schalter", "tasten"
    auto knoten = [this](QTreeWidgetItem *oben, const char *text, const QString &seite) {
        auto *k = oben ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(TreeView);
        k->setText(0, anpassen(text));
        k->setData(0, Qt::UserRole, seite);
        return k;
    };
    // In a "hinweis:" page "|" separates lines and "||" gives a blank one. This text becomes four
    // lines: the heading, an empty line and the two hints.
    QTreeWidgetItem *arbeit = knoten(nullptr, "Arbeitsbereich",
                                     QStringLiteral("hinweis:Arbeitsbereich anpassen:||Menüs anpassen|Schalterleiste anpassen"));
    QTreeWidgetItem *menues =
        knoten(arbeit, "Menüs", QStringLiteral("hinweis:Menüs anpassen:||Hauptmenüs anpassen|Untermenüs anpassen"));
    // The second string of each pair is the rights key that RechteMaskeZeiger and RechteZeilen
    // look up. It is an identifier and is not translated; only the caption is.
    for (auto [text, schluessel] :
         {std::pair{"Hauptmenü", "Hauptmenue"}, {"Wettkampf", "MWettkampf"}, {"Bahnen", "MBahnen"},
          {"Anzeige", "MAnzeige"}, {"Ergebnisse", "MErgebnisse"}, {"Adressen", "MAdressen"}, {"Ansicht", "MAnsicht"},
          {"Datenliste", "MDatenliste"}, {"Programm", "MProgramm"}, {"Extras", "MExtras"}, {"Fenster", "MFenster"},
          {"Hilfe", "MHilfe"}})
        knoten(menues, text, QString::fromLatin1(schluessel));
    const QString neustart = QStringLiteral("||Schalter hinzufügen oder entfernen||Bitte Programm neu starten !");
    QTreeWidgetItem *leisten = knoten(arbeit, "Symbolleisten", QStringLiteral("hinweis:Symbolleisten anpassen:") + neustart);
    knoten(leisten, "Schalter", QStringLiteral("schalter"));
    QTreeWidgetItem *kat = knoten(arbeit, "Kategorieschalter", QStringLiteral("hinweis:Kategorieschalter anpassen:") + neustart);
    for (auto [text, schluessel] :
         {std::pair{"Hauptkategorie", "Kategorie"}, {"Verwalten", "KatVerwalten"}, {"ToDo", "KatToDo"},
          {"Adressen", "KatAdressen"}, {"Mannschaftskegeln", "KatMannschkegeln"}, {"Einzelkegeln", "KatEinzelkegeln"},
          {"Training", "KatTraining"}, {"Bahnanlage", "KatBahnanlage"}, {"Web", "KatWeb"}})
        knoten(kat, text, QString::fromLatin1(schluessel));
    knoten(arbeit, "Funktionstasten", QStringLiteral("tasten"));
    TreeView->expandAll();
    connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) { KnotenGewaehlt(k); });

    BtnOk = new QPushButton(anpassen("Ok"), this);
    BtnOk->setToolTip(anpassen("Änderungen speichern"));
    BtnAbbrechen = new QPushButton(anpassen("Abbrechen"), this);
    connect(BtnOk, &QPushButton::clicked, this, &TAnpassen::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {BtnOk, BtnAbbrechen})
        connect(b, &QPushButton::pressed, this, [] {
            // Main may be null, as it is checked wherever this dialog uses it, so the dialog also
            // works without a main window.
            if (Main)
                Main->ClickSoundSpielen();
        });

    auto *oben = new QHBoxLayout;
    oben->addWidget(TreeView, 1);
    oben->addWidget(Seiten, 2);
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(BtnOk);
    unten->addWidget(BtnAbbrechen);
    auto *v = new QVBoxLayout(this);
    v->addLayout(oben);
    v->addLayout(unten);
    resize(620, 460);
    // DialogSize acts as a percentage that can only enlarge: 125 turns 620 x 460 into 775 x 575,
    // while 100 or less keeps the size.
    if (DialogSize > 100)
        resize(size() * DialogSize / 100);
}

void TAnpassen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TAnpassen::keyPressEvent(QKeyEvent *e)
{
    if (Main) {
        const TTastendruck t = TastendruckAus(e->key(), e->modifiers());
        // The main window's function keys stay usable while the dialog has the focus. The event is
        // then still passed on, so that QDialog can handle Escape and Enter.
        Main->FunktionstasteAusfuehren(t.Taste, t.Shift);
    }
    QDialog::keyPressEvent(e);
}

void TAnpassen::FormActivate()
{
    // Loading happens once per dialog object. A second run would overwrite the working copy and
    // the chosen keys with the globals and so discard unsaved changes.
    if (m_aktiviert)
        return;
    // Must be set before KnotenGewaehlt is called below, since that method calls FormActivate
    // again and the two would otherwise recurse without end.
    m_aktiviert = true;
    for (int n = 1; n <= 13; ++n)
        CTaste[n]->setCurrentIndex(CTaste[n]->findText(Funktionstastentabelle[n].Text));
    m_rechte = Benutzerrechte;
    for (int i = 0; i < CBSchalter->count(); ++i)
        CBSchalter->item(i)->setCheckState(bitGesetzt(m_rechte.Schalter, i) ? Qt::Checked : Qt::Unchecked);
    KnotenGewaehlt(TreeView->topLevelItem(0));
}

QTreeWidgetItem *TAnpassen::Knoten(const QString &text) const
{
    // The caption is translated before the search, as the nodes carry translated texts. "Adressen"
    // occurs under the menus and under the categories; the menu node comes first in the tree.
    const QList<QTreeWidgetItem *> k = TreeView->findItems(anpassen(text), Qt::MatchExactly | Qt::MatchRecursive);
    return k.isEmpty() ? nullptr : k.first();
}

void TAnpassen::hinweisZeigen(const QStringList &zeilen)
{
    QStringList t;
    for (const QString &z : zeilen)
        t << anpassen(z);
    MHinweis->setPlainText(t.join(QLatin1Char('\n')));
    Seiten->setCurrentWidget(PanelHinweis);
}

void TAnpassen::KnotenGewaehlt(QTreeWidgetItem *knoten)
{
    if (!knoten)
        return;
    // Makes sure the working copy is loaded even if a node is chosen before the dialog was shown.
    // That first load opens the top node, and the requested one replaces it right after.
    FormActivate();
    TreeView->setCurrentItem(knoten);
    const QString seite = knoten->data(0, Qt::UserRole).toString();
    // The prefix "hinweis:" has 8 characters, which mid(8) removes before the rest is split into
    // lines.
    if (seite.startsWith(QLatin1String("hinweis:")))
        hinweisZeigen(seite.mid(8).split(QLatin1Char('|')));
    else if (seite == QLatin1String("schalter"))
        Seiten->setCurrentWidget(PanelSchalter);
    else if (seite == QLatin1String("tasten"))
        Seiten->setCurrentWidget(PanelTasten);
    else {
        // The node caption is already translated, so only the word "Kategorie" is put in front of
        // it: the node for "KatWeb" gives "Kategorie Web".
        LMenue->setText(seite.startsWith(QLatin1String("Kat"))
                            ? (seite == QLatin1String("Kategorie") ? anpassen("Hauptkategorie")
                                                                   : anpassen("Kategorie") + QLatin1Char(' ') + knoten->text(0))
                            : knoten->text(0));
        RechteSeiteZeigen(seite);
    }
}

void TAnpassen::RechteSeiteZeigen(const QString &schluessel)
{
    // Points into the working copy, not into the global rights. An unknown key gives null and
    // leaves the current page and its key untouched.
    const i32 *maske = RechteMaskeZeiger(m_rechte, schluessel);
    if (!maske)
        return;
    m_schluessel = schluessel;
    LMenueHeader->setText(anpassen(schluessel.startsWith(QLatin1String("Kat")) ? "Kategorieschalter anpassen:"
                                                                                : "Menüleiste anpassen:"));
    // Filling raises itemChanged too. Without this flag, setFlags on a new, still unticked row
    // would make menueZeileGeaendert clear bit i before the line below reads it.
    m_fuellen = true;
    CBMenue->clear();
    const QStringList zeilen = RechteZeilen(schluessel);
    for (int i = 0; i < zeilen.size(); ++i) {
        auto *z = new QListWidgetItem(zeilen[i], CBMenue);
        z->setFlags(z->flags() | Qt::ItemIsUserCheckable);
        z->setCheckState(bitGesetzt(*maske, i) ? Qt::Checked : Qt::Unchecked);
    }
    m_fuellen = false;
    Seiten->setCurrentWidget(PanelMenue);
}

void TAnpassen::menueZeileGeaendert(QListWidgetItem *zeile)
{
    if (m_fuellen)
        return;
    // The row number is the bit number, and m_schluessel names the mask on display. It has to
    // change together with the rows, or ticks would go to another mask.
    if (i32 *maske = RechteMaskeZeiger(m_rechte, m_schluessel))
        RechteBitSetzen(*maske, CBMenue->row(zeile), zeile->checkState() == Qt::Checked);
}

void TAnpassen::BtnOkClick()
{
    // If OK is triggered before the first show, this loads the current values first; otherwise
    // empty rights and unselected keys would be taken over.
    FormActivate();
    for (int n = 1; n <= 13; ++n)
        Funktionstastentabelle[n] = FunktionstasteNeu(Funktionstastentabelle[n], CTaste[n]->currentText());
    for (int i = 0; i < CBSchalter->count(); ++i)
        RechteBitSetzen(m_rechte.Schalter, i, CBSchalter->item(i)->checkState() == Qt::Checked);
    // The globals are set before the settings are written, because EinstellungenSchreiben is
    // handed only group and key names, no values.
    Benutzerrechte = m_rechte;
    QStringList masken;
    for (const char *m : geschriebeneMasken)
        masken << QString::fromLatin1(m);
    EinstellungenSchreiben(QList<EinstellungsAuswahl>{{QStringLiteral("Funktionstasten"), {}},
                                                      {QStringLiteral("Anpassen"), masken}});
    if (Main) {
        Main->FunktionstastenAnwenden();
        // the menu bar follows the new flags at once, for the administrator too
        int i = 0;
        // Counter i runs over all bar entries, dividers included, to stay in step with the bits.
        // An entry without a widget in Knoepfe is passed over but still counted.
        for (const TMenueleisteDef &m : Menueleiste()) {
            if (i >= MaskeEintragAnzahl(QStringLiteral("Hauptmenue")))
                break;
            if (auto it = Main->Knoepfe.find(QString::fromLatin1(m.Name)); it != Main->Knoepfe.end())
                it->second->setVisible(bitGesetzt(Benutzerrechte.Hauptmenue, i));
            ++i;
        }
    }
    accept();
}

void AnpassenRegistrieren()
{
    // Main is read when the dialog is created, not at registration, so registering may come before
    // the main window exists.
    DialogFabrikRegistrieren(TDialogArt::Anpassen, [] { return new TAnpassen(Main); });
    for (const char *eintrag : {"MAnpassen", "MMainAnpassen"})
        BefehlRegistrieren(QString::fromLatin1(eintrag), [] {
            // Checked each time the command runs, so the answer follows whoever is logged in at
            // that moment. For other users the command does nothing.
            if (IstAdministrator(AngemeldeterBenutzer.Name))
                AnpassenDialogZeigen();
        });
}
