/*
 * Dialog for adapting menus, tool buttons, list columns, window colours, function keys, fonts and
 * object sizes, with a tree that selects the page shown beside it. FormActivate loads the global
 * settings once into working copies and widgets; the pages edit those, so cancelling leaves the
 * globals untouched. BtnOkClick copies everything back, writes the settings and then refreshes the
 * main window. While a page is being filled, m_fuellen is set so that the signals this causes are
 * not taken for user input. The tables and value rules ahead of the class work without widgets,
 * and their order supplies the index numbers that tree nodes, panels and working copies share.
 */
#include "app/main/anpassen.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/laden.h"

#include "foundation/ui/befehlsnamen.h"
#include "foundation/colors.h"
#include "foundation/constants.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/fensterdispatch.h"
#include "data/anmeldung.h"
#include "app/main/benutzerrechte.h"
#include "foundation/ui/befehle.h"
#include "app/main/funktionstasten.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterregeln.h"
#include "app/main/menuekatalog.h"
#include "data/settings/ableitungen.h"
#include "data/settings/register.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDrag>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QMimeData>
#include <QRegularExpressionValidator>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// the keys OK writes; "KatBahnbelegung" is read but never written here
const char *const geschriebeneMasken[] = {
    "Schalter", "Hauptmenue", "MWettkampf", "MAnzeige", "MBahnen", "MErgebnisse", "MAdressen", "MAnsicht",
    "MDatenliste", "MProgramm", "MExtras", "MFenster", "MHilfe", "Kategorie", "KatVerwalten", "KatToDo",
    "KatAdressen", "KatMannschkegeln", "KatEinzelkegeln", "KatTraining", "KatBahnanlage", "KatWeb"};

// Entry n - 1 names function key n; the constructor walks n from 1 to 13, so the size has to match
// that loop.
const char *const tastenBedeutung[13] = {"Mannschaftsspiel", "Einzelwettbewerb", "Wettkampf", "Bahnansicht",
                                         "Filtern", "Suchen", "Stop - Start", "Zeit Stop", "Zeit Start",
                                         "linkes Spiel", "rechtes Spiel", "autom. Bahnwechsel aus",
                                         "autom. Bahnwechsel ein"};

// Bits 0 to 30 are usable; bit 31 is the sign bit and reads as not set, like any index out of
// range. Example: mask 5 is binary 101, so bits 0 and 2 are set and bit 1 is not.
bool bitGesetzt(i32 maske, int i) { return i >= 0 && i < 31 && ((maske >> i) & 1) != 0; }

// Tree nodes carry the text that comes out of here, so a search for a node has to send its text
// through this function as well, as both Knoten methods do.
QString anpassen(const QString &text) { return TextNachGruppe(QStringLiteral("Anpassen"), text); }
QString anpassen(const char *text) { return anpassen(QString::fromUtf8(text)); }

// Goes from the mask key to the category name and from there to the entries in the administrator's
// categories. If either step finds nothing, the list is empty.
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
    // An index outside 0 to 30 leaves the mask as it is, which also keeps the shift away from the
    // sign bit.
    if (i < 0 || i >= 31)
        return;
    // Example: mask 5 with bit 1 switched on becomes 7; mask 5 with bit 0 switched off becomes 4.
    if (an)
        maske |= (i32{1} << i);
    else
        maske &= ~(i32{1} << i);
}

TFunktionstaste FunktionstasteNeu(const TFunktionstaste &alt, const QString &text)
{
    // The new text decides the whole entry. If reading it yields key code 0, the code of the old
    // entry is kept, so that the function does not lose its key.
    TFunktionstaste f = FunktionstasteLesen(text);
    if (f.Taste == 0)
        f.Taste = alt.Taste;
    return f;
}

// Offers F2 to F12, plain and with Strg, which makes 22 choices; functions 8 to 13 get three more
// words, making 25. F1 is not among them.
QStringList FunktionstastenAuswahl(int n)
{
    QStringList a;
    for (int k = 2; k <= 12; ++k)
        a << QStringLiteral("F%1").arg(k);
    for (int k = 2; k <= 12; ++k)
        a << QStringLiteral("Strg+F%1").arg(k);
    if (n >= 8)
        a << QStringLiteral("next") << QStringLiteral("previous") << QStringLiteral("start");
    return a;
}

// The position of a row is its bit number in the mask. Separators therefore keep a row of their
// own: one in third place takes up bit 2, and dropping it would shift the rights of everything
// after it.
QStringList RechteZeilen(const QString &schluessel)
{
    const int anzahl = MaskeEintragAnzahl(schluessel);
    QStringList z;
    if (schluessel == QLatin1String("Hauptmenue")) {
        for (const TMenueleisteDef &m : Menueleiste())
            z << (IstTrenner(m.Name) ? QStringLiteral("|") : TextNachGruppe(QStringLiteral("Main"), QString::fromUtf8(m.Text)));
    } else if (schluessel == QLatin1String("Schalter")) {
        for (const TMenueEintragDef &b : Werkzeugschalter())
            z << QString::fromUtf8(b.Text);
    } else if (schluessel == QLatin1String("Kategorie")) {
        // This key has to be tested before the "Kat" prefix, because it begins with the same
        // letters and would otherwise be treated as a single category.
        for (const QString &k : RechteKategorien())
            z << TextNachGruppe(QStringLiteral("Main"), k);
    } else if (schluessel.startsWith(QLatin1String("Kat"))) {
        // The placeholder moves the entries down by one, so the first entry of this category
        // belongs to bit 1.
        if (schluessel == QLatin1String("KatBahnanlage"))
            z << QStringLiteral("---");   // bit 0 is not used
        for (const QString &e : kategorieEintraege(schluessel))
            z << TextNachGruppe(QStringLiteral("Main"), e);
    } else {
        // Menus are matched by their rights key, not their name; if several carry the same key,
        // their entries follow one another in a single list.
        for (const TMenueDef &m : Menues())
            if (schluessel == QLatin1String(m.Rechteschluessel))
                for (const TMenueEintragDef &e : m.Eintraege)
                    z << (IstTrenner(e.Name) ? QStringLiteral("---")
                                             : TextNachGruppe(QStringLiteral("Menue"), QString::fromUtf8(e.Text)));
    }
    // Cuts off rows beyond the number of entries the mask has, so no row is offered without a bit
    // behind it.
    return z.mid(0, anzahl);
}

// The position in this table is the list number used in the "liste:" nodes, in m_spalten and in
// the switch of AnpassenListenSpalten, so a new order has to be carried into that switch. The last
// value is a different number, the one SpaltenLayouts takes: "Spieler" is list 2 but layout 4. The
// third value is the start of the settings key.
const std::vector<TAnpassenListe> &AnpassenListen()
{
    static const std::vector<TAnpassenListe> l{
        {"Clubdaten", "Clubliste:", "ClubSp", 0},
        {"Adressen", "Adressliste:", "AdresseSp", 2},
        {"Spieler", "Spielerliste:", "SpielerSp", 4},
        {"Mitglieder", "Mitgliederliste:", "MitgliedSp", 3},
        {"Wettkampf", "Wettkampfliste:", "WettkampfSp", 6},
        {"Mannschaftsspiel", "Mannschaftsspiele:", "SpielSp", 5},
        {"Training", "Training:", "TrainingSp", 7},
        {"Mannschaften", "Mannschaftsliste:", "MannschaftSp", 8},
        {"Bahnbelegung", "Belegungsliste:", "BahnbelegungSp", 10},
    };
    return l;
}

QStringList AnpassenListenSpalten(int l)
{
    // Turns a table of string views into a list. Its index 0 belongs to column 1, since column
    // values are counted from 1.
    auto liste = [](const auto &tabelle) {
        QStringList t;
        for (QStringView z : tabelle)
            t << z.toString();
        return t;
    };
    // The cases are positions in AnpassenListen, not layout numbers. Lists 1 to 3 show the same
    // address columns but keep separate values, because their layouts differ.
    switch (l) {
    case 0: return liste(SpaltenClub);
    case 1: case 2: case 3: return liste(SpaltenAdresse);
    case 4: return liste(SpaltenWettkampf);
    case 5: return liste(SpaltenSpiel);
    case 6: return liste(SpaltenTraining);
    case 7: return liste(SpaltenMannschaft);
    case 8: return liste(SpaltenBelegung);
    default: return {};
    }
}

// A column value of 0 means hidden. Switching on turns 0 into 1 and leaves another value alone,
// sign included: -80 stays -80. Switching off discards the value, so switching on again starts
// from 1.
qint32 SpalteAnhaken(qint32 wert, bool an)
{
    if (!an)
        return 0;
    return wert == 0 ? 1 : wert;
}

// The sign carries the alignment, negative meaning right. 80 becomes -80 with the box on, and -80
// goes back to 80 with it off. A hidden column stays 0 and cannot take on an alignment.
qint32 SpalteRechtsbuendig(qint32 wert, bool rechts)
{
    const qint32 betrag = wert < 0 ? -wert : wert;
    return rechts ? -betrag : betrag;
}

// Empty text, text that is no number and values below 8 all give 8: "5" becomes 8, "12" stays 12.
// There is no upper limit here; the input field limits the text to two digits.
int SchriftgroesseGueltig(const QString &text)
{
    bool ok = false;
    const int g = text.trimmed().toInt(&ok);
    return ok && g >= 8 ? g : 8;
}

// Percent value with 100 as its floor, so objects can be enlarged but not shrunk: "" and "95" give
// 100, "125" stays 125. The three digits the field accepts set the upper end.
int ObjektgroesseGueltig(const QString &text)
{
    bool ok = false;
    const int g = text.trimmed().toInt(&ok);
    return ok && g >= 100 ? g : 100;
}

// The position of an entry is the panel number in PColor, in the drag data and when loading and
// saving. The pointers lead to the global colours, which OK overwrites through them.
const std::vector<TFensterfarbe> &Fensterfarben()
{
    static const std::vector<TFensterfarbe> f{
        {"Club", "ColorClubdaten", &ColorClubdaten},
        {"Mannschaft", "ColorMannschaft", &ColorMannschaft},
        {"Mannschaftsspiel", "ColorSpieldaten", &ColorSpieldaten},
        {"Einzelwettkampf", "ColorWettkdaten", &ColorWettkdaten},
        {"Adressen", "ColorAdressen", &ColorAdressen},
        {"Spielbericht", "ColorSpielbericht", &ColorSpielbericht},
        {"Ergebnistafel", "ColorErgebnisse", &ColorErgebnisse},
        {"Bahnen", "ColorBahnen", &ColorBahnen},
        {"Aufgaben", "ColorAufgaben", &ColorAufgaben},
        {"Mannschaftsbericht", "ColorMannschaftsbericht", &ColorMannschaftsbericht},
        {"Anzeigesteuerung", "ColorAnzeige", &ColorAnzeige},
        {"Hinweise", "ColorHinweis", &ColorHinweis},
        {"Optionen", "ColorOptionen", &ColorOptionen},
        {"Training", "ColorTraining", &ColorTraining},
    };
    return f;
}

// The "groesse:" nodes address these fonts by position, and schriftenAnwenden tests positions 0, 3
// and 4, so reordering the table means changing both places. The text is the start of the settings
// keys and is completed with "FontName" and "FontSize".
const std::vector<TAnpassenSchrift> &AnpassenSchriften()
{
    static const std::vector<TAnpassenSchrift> s{
        {"Tabelle", &TabelleFont}, {"DialogTab", &DialogTabFont}, {"Dialog", &DialogFont}, {"Regie", &RegieFont},
        {"Menu", &MenuFont},       {"Form", &FormFont},           {"Status", &StatusFont},
    };
    return s;
}

// The last number of a "groesse:" node is a position in this table; the pointers lead to the
// global sizes that OK writes.
const std::vector<TAnpassenGroesse> &AnpassenGroessen()
{
    static const std::vector<TAnpassenGroesse> g{
        {"SchalterSize", &SchalterSize}, {"DialogSize", &DialogSize}, {"HinweisSize", &HinweisSize},
        {"BahnenSize", &BahnenSize},     {"FormSize", &FormSize},     {"StatusSize", &StatusSize},
    };
    return g;
}

namespace {

// A type of its own lets the panels tell a dragged window colour from other drag data, which they
// do not accept.
const char kFarbeMime[] = "application/x-varnix-fensterfarbe";

// The number itself is kept in the "farbe" property, so Panelfarbe returns exactly what was set
// without converting back from the palette. Filling the background makes the widget paint its
// palette colour.
void panelFarbe(QWidget *p, qint32 farbe)
{
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, colors::toQColor(farbe));
    p->setPalette(pal);
    p->setAutoFillBackground(true);
    p->setProperty("farbe", farbe);
}

} // namespace

// Builds all pages and the tree but loads none of the values to be edited; that is left to
// FormActivate. The rows of the menu and column lists are created later, when their page is
// chosen.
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
    // This signal also fires while RechteSeiteZeigen adds rows, hence the m_fuellen test in the
    // handler.
    connect(CBMenue, &QListWidget::itemChanged, this, [this](QListWidgetItem *z) { menueZeileGeaendert(z); });

    PanelSchalter = new QWidget(Seiten);
    CBSchalter = new QListWidget(PanelSchalter);
    (new QVBoxLayout(PanelSchalter))->addWidget(CBSchalter);
    // Rows stand in bit order. The check marks set here are provisional and are replaced in
    // FormActivate; no change signal is connected, as BtnOkClick reads the marks directly.
    for (const QString &z : RechteZeilen(QStringLiteral("Schalter"))) {
        auto *zeile = new QListWidgetItem(z, CBSchalter);
        zeile->setFlags(zeile->flags() | Qt::ItemIsUserCheckable);
        zeile->setCheckState(Qt::Checked);
    }

    PanelListen = new QWidget(Seiten);
    LListen = new QLabel(PanelListen);
    CBListen = new QListWidget(PanelListen);
    CBRechtsbuendig = new QCheckBox(anpassen("rechtsbündig"), PanelListen);
    auto *vl = new QVBoxLayout(PanelListen);
    vl->addWidget(LListen);
    vl->addWidget(CBListen);
    vl->addWidget(CBRechtsbuendig);
    connect(CBListen, &QListWidget::itemChanged, this, [this](QListWidgetItem *z) { listenZeileGeaendert(z); });
    // Pressing covers a click on the row that is already current, while the row change below
    // covers the keyboard.
    connect(CBListen, &QListWidget::itemPressed, this, [this](QListWidgetItem *z) { ListenZeileGewaehlt(CBListen->row(z)); });
    connect(CBListen, &QListWidget::currentRowChanged, this, [this](int r) {
        if (!m_fuellen)
            ListenZeileGewaehlt(r);
    });
    // Uses clicked rather than toggled, because setChecked in the code does not emit clicked;
    // showing another column therefore does not alter its value.
    connect(CBRechtsbuendig, &QCheckBox::clicked, this, &TAnpassen::CBRechtsbuendigClick);

    PanelTasten = new QWidget(Seiten);
    auto *gt = new QGridLayout(PanelTasten);
    // Counts from 1 like Funktionstastentabelle, while the grid rows start at 0.
    for (int n = 1; n <= 13; ++n) {
        LTaste[n] = new QLabel(anpassen(tastenBedeutung[n - 1]), PanelTasten);
        CTaste[n] = new QComboBox(PanelTasten);
        CTaste[n]->addItems(FunktionstastenAuswahl(n));
        CTaste[n]->setToolTip(anpassen("Taste auswählen"));
        gt->addWidget(LTaste[n], n - 1, 0);
        gt->addWidget(CTaste[n], n - 1, 1);
    }

    PanelHintergrund = new QWidget(Seiten);
    auto *gh = new QGridLayout(PanelHintergrund);
    int i = 0;
    for (const TFensterfarbe &f : Fensterfarben()) {
        auto *p = new QFrame(PanelHintergrund);
        p->setObjectName(QStringLiteral("PColor") + QString::fromLatin1(f.Label));
        p->setFrameShape(QFrame::Box);
        p->setFixedSize(60, 22);
        // Without this Qt would not deliver the drag and drop events that the event filter
        // handles.
        p->setAcceptDrops(true);
        // The number in this property is how eventFilter recognises a colour panel and knows which
        // one it is.
        p->setProperty("panel", i);
        p->installEventFilter(this);
        PColor.push_back(p);
        // Seven panels stand below one another, then a new pair of columns begins. Example: i = 9
        // gives row 2, the panel in column 2 and its label in column 3.
        gh->addWidget(p, i % 7, (i / 7) * 2);
        gh->addWidget(new QLabel(anpassen(f.Label), PanelHintergrund), i % 7, (i / 7) * 2 + 1);
        ++i;
    }

    PanelGroesse = new QWidget(Seiten);
    LGroesse = new QLabel(PanelGroesse);
    CFontName = new QComboBox(PanelGroesse);
    CFontName->setEditable(true);
    // A font name may be typed in freely, but it is not added to the list of families.
    CFontName->setInsertPolicy(QComboBox::NoInsert);
    CFontName->addItems(QFontDatabase::families());
    CFontSize = new QComboBox(PanelGroesse);
    CFontSize->setEditable(true);
    for (int g : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24})
        CFontSize->addItem(QString::number(g));
    // An empty field is allowed so that a number can be deleted and retyped; the lower limit is
    // applied when GroesseUebernehmen runs.
    CFontSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), CFontSize));
    EObjektgroesse = new QLineEdit(PanelGroesse);
    EObjektgroesse->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), EObjektgroesse));
    auto *gg = new QGridLayout(PanelGroesse);
    gg->addWidget(LGroesse, 0, 0, 1, 2);
    gg->addWidget(new QLabel(anpassen("Schriftart:"), PanelGroesse), 1, 0);
    gg->addWidget(CFontName, 1, 1);
    gg->addWidget(new QLabel(anpassen("Schriftgröße:"), PanelGroesse), 2, 0);
    gg->addWidget(CFontSize, 2, 1);
    gg->addWidget(new QLabel(anpassen("Objektgröße (%):"), PanelGroesse), 3, 0);
    gg->addWidget(EObjektgroesse, 3, 1);
    gg->addWidget(new QLabel(anpassen("Einstellungen an Dialogfenstern werden erst nach einem"), PanelGroesse), 4, 0, 1, 2);
    gg->addWidget(new QLabel(anpassen("Programmneustart sichtbar !"), PanelGroesse), 5, 0, 1, 2);
    gg->setRowStretch(6, 1);
    // Return in these fields takes the value; it does not close the dialog
    for (QWidget *w : {static_cast<QWidget *>(CFontName->lineEdit()), static_cast<QWidget *>(CFontSize->lineEdit()),
                       static_cast<QWidget *>(EObjektgroesse)})
        w->installEventFilter(this);
    connect(CFontSize->lineEdit(), &QLineEdit::editingFinished, this, &TAnpassen::GroesseUebernehmen);
    connect(EObjektgroesse, &QLineEdit::editingFinished, this, &TAnpassen::GroesseUebernehmen);
    // The text also changes when GroesseSeiteZeigen fills the box, and that must not be taken back
    // as input.
    connect(CFontName, &QComboBox::currentTextChanged, this, [this] {
        if (!m_fuellen)
            GroesseUebernehmen();
    });

    for (QWidget *s : {PanelHinweis, PanelMenue, PanelSchalter, PanelListen, PanelTasten, PanelHintergrund, PanelGroesse})
        Seiten->addWidget(s);

    // the tree; each node carries its page: "hinweis:<lines>", a rights key, "schalter",
    // "tasten", "farben", "liste:<l>", "groesse:<font>:<size>" (-1 for none), "" for none
    auto knoten = [this](QTreeWidgetItem *oben, const char *text, const QString &seite) {
        // Without a parent the node becomes a top-level entry of the tree.
        auto *k = oben ? new QTreeWidgetItem(oben) : new QTreeWidgetItem(TreeView);
        k->setText(0, anpassen(text));
        k->setData(0, Qt::UserRole, seite);
        return k;
    };
    QTreeWidgetItem *arbeit = knoten(nullptr, "Arbeitsbereich",
                                     QStringLiteral("hinweis:Arbeitsbereich anpassen:||Menüs anpassen|Schalterleiste anpassen"));
    QTreeWidgetItem *menues =
        knoten(arbeit, "Menüs", QStringLiteral("hinweis:Menüs anpassen:||Hauptmenüs anpassen|Untermenüs anpassen"));
    // The second text of each pair is the mask key; KnotenGewaehlt passes it on to
    // RechteSeiteZeigen, which shows no page for a key without a mask.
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
    knoten(arbeit, "Formularfenster", QStringLiteral("farben"));
    knoten(arbeit, "Funktionstasten", QStringLiteral("tasten"));
    QTreeWidgetItem *listen =
        knoten(nullptr, "Listen", QStringLiteral("hinweis:Listen anpassen:||Den Spaltennamen zum Anzeigen markieren."));
    // The loop number goes into the node, so the nodes follow AnpassenListen without a list of
    // their own.
    for (int l = 0; l < static_cast<int>(AnpassenListen().size()); ++l)
        knoten(listen, AnpassenListen()[static_cast<size_t>(l)].Knoten, QStringLiteral("liste:%1").arg(l));
    QTreeWidgetItem *schrift = knoten(nullptr, "Schriftgröße",
                                      QStringLiteral("hinweis:Schriftgröße anpassen:||Es können Schriftart und Schriftgröße verändert werden."));
    // The numbers are positions in AnpassenSchriften; -1 switches off the size field on the shared
    // page.
    for (auto [text, nr] : {std::pair{"Tabelle", 0}, {"Dialogtabelle", 1}, {"Dialogfenster", 2}, {"Regieschalter", 3},
                            {"Hauptmenü", 4}})
        knoten(schrift, text, QStringLiteral("groesse:%1:-1").arg(nr));
    // This node is a mere heading: clicking it leaves the current page in place.
    QTreeWidgetItem *objekt = knoten(nullptr, "Objektgröße", QString());
    for (auto [text, nr] : {std::pair{"Schalterleiste", 0}, {"Dialogfenster", 1}, {"Hinweisfenster", 2}, {"Bahnenansicht", 3}})
        knoten(objekt, text, QStringLiteral("groesse:-1:%1").arg(nr));
    // Has both parts: font 5 and size 4 are edited together on one page.
    knoten(objekt, "Hauptformulare", QStringLiteral("groesse:5:4"));
    knoten(objekt, "Statusleiste", QStringLiteral("groesse:6:5"));
    TreeView->expandAll();
    connect(TreeView, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *k) { KnotenGewaehlt(k); });

    BtnOk = new QPushButton(anpassen("Ok"), this);
    BtnOk->setToolTip(anpassen("Änderungen speichern"));
    BtnAbbrechen = new QPushButton(anpassen("Abbrechen"), this);
    connect(BtnOk, &QPushButton::clicked, this, &TAnpassen::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QPushButton *b : {BtnOk, BtnAbbrechen})
        connect(b, &QPushButton::pressed, this, [] {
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
    // Example: at 150 percent the 620 x 460 window becomes 930 x 690. Values up to 100 keep the
    // basic size.
    if (DialogSize > 100)
        resize(size() * DialogSize / 100);
}

void TAnpassen::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Loading happens at the first showing; later showings find m_aktiviert set and keep what has
    // been edited.
    FormActivate();
}

void TAnpassen::keyPressEvent(QKeyEvent *e)
{
    if (Main) {
        // The main window gets the key first so that its function keys work from inside the
        // dialog; the dialog then handles the same key as well, which keeps Escape working.
        const TTastendruck t = TastendruckAus(e->key(), e->modifiers());
        Main->FunktionstasteAusfuehren(t.Taste, t.Shift);
    }
    QDialog::keyPressEvent(e);
}

void TAnpassen::FormActivate()
{
    // The method is called on showing, on choosing a node and on OK, so whichever comes first
    // loads the values and the others must not overwrite edits.
    if (m_aktiviert)
        return;
    // Has to be set before the work: the last line calls KnotenGewaehlt, which calls this method
    // again and would otherwise recurse without end.
    m_aktiviert = true;
    for (int i = 0; i < static_cast<int>(PColor.size()); ++i)
        panelFarbeSetzen(i, *Fensterfarben()[static_cast<size_t>(i)].Wert);
    for (int n = 1; n <= 13; ++n)
        CTaste[n]->setCurrentIndex(CTaste[n]->findText(Funktionstastentabelle[n].Text));
    m_rechte = Benutzerrechte;
    m_spalten.clear();
    for (const TAnpassenListe &l : AnpassenListen()) {
        // 32 places for columns 1 to 31, so that a column number can serve directly as the index;
        // place 0 stays unused.
        std::array<qint32, 32> w{};
        const TGridDef &g = SpaltenLayouts(l.Layout);
        for (int n = 1; n <= 31; ++n)
            w[static_cast<size_t>(n)] = g.Wert[n];
        m_spalten.push_back(w);
    }
    // Fonts and sizes are copied in table order, so position i in the copy belongs to position i
    // in AnpassenSchriften or AnpassenGroessen.
    m_schriften.clear();
    for (const TAnpassenSchrift &s : AnpassenSchriften())
        m_schriften.push_back(*s.Wert);
    m_groessen.clear();
    for (const TAnpassenGroesse &g : AnpassenGroessen())
        m_groessen.push_back(*g.Wert);
    for (int i = 0; i < CBSchalter->count(); ++i)
        CBSchalter->item(i)->setCheckState(bitGesetzt(m_rechte.Schalter, i) ? Qt::Checked : Qt::Unchecked);
    // Opens the first top-level node so that the dialog starts with a matching page.
    KnotenGewaehlt(TreeView->topLevelItem(0));
}

QTreeWidgetItem *TAnpassen::Knoten(const QString &text) const
{
    // Some texts occur more than once in the tree, such as "Adressen" below the menus, the
    // categories and the lists. The first match is returned; use the overload with a parent to
    // pick a particular one.
    const QList<QTreeWidgetItem *> k = TreeView->findItems(anpassen(text), Qt::MatchExactly | Qt::MatchRecursive);
    return k.isEmpty() ? nullptr : k.first();
}

QTreeWidgetItem *TAnpassen::Knoten(const QString &oben, const QString &text) const
{
    QTreeWidgetItem *o = Knoten(oben);
    // Looks at direct children only. A parent that was not found ends the loop at once and gives
    // null.
    for (int i = 0; o && i < o->childCount(); ++i)
        if (o->child(i)->text(0) == anpassen(text))
            return o->child(i);
    return nullptr;
}

void TAnpassen::hinweisZeigen(const QStringList &zeilen)
{
    QStringList t;
    // Lines are translated one by one. An empty line comes from "||" in the node's page text,
    // because split keeps empty parts.
    for (const QString &z : zeilen)
        t << anpassen(z);
    MHinweis->setPlainText(t.join(QLatin1Char('\n')));
    Seiten->setCurrentWidget(PanelHinweis);
}

void TAnpassen::KnotenGewaehlt(QTreeWidgetItem *knoten)
{
    if (!knoten)
        return;
    // Makes sure the working copies exist before a page reads from them.
    FormActivate();
    // Pending input has to be taken over while m_schrift and m_groesse still point to the old
    // page; choosing another size node replaces them.
    if (Seiten->currentWidget() == PanelGroesse)
        GroesseUebernehmen();
    const QString seite = knoten->data(0, Qt::UserRole).toString();
    if (seite.isEmpty())
        return;   // a node without a page of its own
    TreeView->setCurrentItem(knoten);
    // The number in mid is the length of the prefix: "liste:4" without its first 6 characters
    // leaves list 4.
    if (seite.startsWith(QLatin1String("hinweis:")))
        hinweisZeigen(seite.mid(8).split(QLatin1Char('|')));
    else if (seite == QLatin1String("schalter"))
        Seiten->setCurrentWidget(PanelSchalter);
    else if (seite == QLatin1String("tasten"))
        Seiten->setCurrentWidget(PanelTasten);
    else if (seite == QLatin1String("farben"))
        Seiten->setCurrentWidget(PanelHintergrund);
    else if (seite.startsWith(QLatin1String("liste:")))
        ListenSeiteZeigen(seite.mid(6).toInt());
    else if (seite.startsWith(QLatin1String("groesse:"))) {
        // Example: "groesse:5:4" splits into three parts and opens font 5 with size 4;
        // "groesse:0:-1" opens font 0 without a size.
        const QStringList t = seite.split(QLatin1Char(':'));
        GroesseSeiteZeigen(t.value(1).toInt(), t.value(2).toInt());
    } else {
        // "Kategorie" also begins with "Kat", so it is singled out and gets its own title. The
        // single categories show the word followed by the node text, menus the node text alone.
        LMenue->setText(seite.startsWith(QLatin1String("Kat"))
                            ? (seite == QLatin1String("Kategorie") ? anpassen("Hauptkategorie")
                                                                   : anpassen("Kategorie") + QLatin1Char(' ') + knoten->text(0))
                            : knoten->text(0));
        RechteSeiteZeigen(seite);
    }
}

void TAnpassen::RechteSeiteZeigen(const QString &schluessel)
{
    // The pointer leads into the working copy m_rechte. A key without a mask leaves the page shown
    // so far unchanged.
    const i32 *maske = RechteMaskeZeiger(m_rechte, schluessel);
    if (!maske)
        return;
    // Remembered because menueZeileGeaendert has to find the mask again when a check mark changes.
    m_schluessel = schluessel;
    LMenueHeader->setText(anpassen(schluessel.startsWith(QLatin1String("Kat")) ? "Kategorieschalter anpassen:"
                                                                                : "Menüleiste anpassen:"));
    // Creating rows and setting their marks fires itemChanged; without the guard the half-filled
    // list would be written back into the mask.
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
    // The row number is the bit number, as laid down by RechteZeilen. The mask is fetched by key,
    // so the change lands in the copy and reaches Benutzerrechte on OK.
    if (i32 *maske = RechteMaskeZeiger(m_rechte, m_schluessel))
        RechteBitSetzen(*maske, CBMenue->row(zeile), zeile->checkState() == Qt::Checked);
}

void TAnpassen::ListenSeiteZeigen(int l)
{
    if (l < 0 || l >= static_cast<int>(AnpassenListen().size()))
        return;
    m_liste = l;
    // No column is chosen after a change of list, so the alignment box has no effect until a row
    // is picked.
    m_listenZeile = -1;
    LListen->setText(anpassen(AnpassenListen()[static_cast<size_t>(l)].Label));
    m_fuellen = true;
    CBListen->clear();
    const QStringList spalten = AnpassenListenSpalten(l);
    for (int i = 0; i < spalten.size(); ++i) {
        auto *z = new QListWidgetItem(TextNachGruppe(QStringLiteral("Tabelle"), spalten[i]), CBListen);
        z->setFlags(z->flags() | Qt::ItemIsUserCheckable);
        // Row i shows column i + 1; a value other than 0 counts as visible, whatever its sign.
        z->setCheckState(Spaltenwert(l, i + 1) != 0 ? Qt::Checked : Qt::Unchecked);
    }
    CBRechtsbuendig->setChecked(false);
    m_fuellen = false;
    Seiten->setCurrentWidget(PanelListen);
}

void TAnpassen::ListenZeileGewaehlt(int zeile)
{
    // An emptied list reports row -1 as its current row, which is turned away here.
    if (m_liste < 0 || zeile < 0 || zeile >= CBListen->count())
        return;
    m_listenZeile = zeile;
    // A negative value stands for right alignment; hidden columns with 0 show the box unchecked.
    CBRechtsbuendig->setChecked(Spaltenwert(m_liste, zeile + 1) < 0);
}

void TAnpassen::listenZeileGeaendert(QListWidgetItem *zeile)
{
    if (m_fuellen || m_liste < 0)
        return;
    const int r = CBListen->row(zeile);
    // A reference into the working copy, so the assignment at the end is what stores the change.
    qint32 &wert = m_spalten[static_cast<size_t>(m_liste)][static_cast<size_t>(r + 1)];
    const bool an = zeile->checkState() == Qt::Checked;
    // A column that was hidden comes back with the value 1, which is not right-aligned, so the box
    // is cleared to match.
    if (an && wert == 0)
        CBRechtsbuendig->setChecked(false);
    wert = SpalteAnhaken(wert, an);
}

void TAnpassen::CBRechtsbuendigClick(bool rechts)
{
    // The box acts on the column last chosen; without a list or a row there is nothing to change.
    if (m_liste < 0 || m_listenZeile < 0)
        return;
    qint32 &wert = m_spalten[static_cast<size_t>(m_liste)][static_cast<size_t>(m_listenZeile + 1)];
    wert = SpalteRechtsbuendig(wert, rechts);
}

void TAnpassen::GroesseSeiteZeigen(int schrift, int groesse)
{
    // Numbers outside the tables, -1 among them, are stored as -1 and mean that this part is
    // missing on the page. GroesseUebernehmen relies on that to leave fonts or sizes alone.
    m_schrift = schrift >= 0 && schrift < static_cast<int>(m_schriften.size()) ? schrift : -1;
    m_groesse = groesse >= 0 && groesse < static_cast<int>(m_groessen.size()) ? groesse : -1;
    LGroesse->setText(QString::fromUtf8(m_schrift >= 0 && m_groesse >= 0 ? "Objektgröße und Schrift festlegen:"
                                        : m_schrift >= 0                 ? "Schriftart und Schriftgröße festlegen:"
                                                                         : "Objektgröße festlegen:"));
    // The texts set below would otherwise trigger GroesseUebernehmen while the fields still hold a
    // mixture of old and new values.
    m_fuellen = true;
    CFontName->setEnabled(m_schrift >= 0);
    CFontSize->setEnabled(m_schrift >= 0);
    EObjektgroesse->setEnabled(m_groesse >= 0);
    CFontName->setEditText(m_schrift >= 0 ? Schrift(m_schrift).Name : QString());
    CFontSize->setEditText(m_schrift >= 0 ? QString::number(Schrift(m_schrift).Groesse) : QString());
    EObjektgroesse->setText(m_groesse >= 0 ? QString::number(Groesse(m_groesse)) : QString());
    m_fuellen = false;
    Seiten->setCurrentWidget(PanelGroesse);
}

void TAnpassen::GroesseUebernehmen()
{
    // Also stops re-entry: writing the corrected number back into a field raises signals that lead
    // here again.
    if (m_fuellen)
        return;
    m_fuellen = true;
    if (m_schrift >= 0) {
        const int g = SchriftgroesseGueltig(CFontSize->currentText());
        // The valid number replaces the typed one, so the user sees what is stored: a typed 5
        // turns into 8.
        CFontSize->setEditText(QString::number(g));
        TFontDef &f = m_schriften[static_cast<size_t>(m_schrift)];
        f.Name = CFontName->currentText().trimmed();
        f.Groesse = g;
    }
    if (m_groesse >= 0) {
        const int g = ObjektgroesseGueltig(EObjektgroesse->text());
        EObjektgroesse->setText(QString::number(g));
        m_groessen[static_cast<size_t>(m_groesse)] = g;
    }
    m_fuellen = false;
}

qint32 TAnpassen::Panelfarbe(int panel) const
{
    if (panel < 0 || panel >= static_cast<int>(PColor.size()))
        return 0;
    // Reads the number that panelFarbe stored; a panel number out of range gives 0.
    return PColor[static_cast<size_t>(panel)]->property("farbe").toInt();
}

void TAnpassen::panelFarbeSetzen(int panel, qint32 farbe)
{
    if (panel >= 0 && panel < static_cast<int>(PColor.size()))
        panelFarbe(PColor[static_cast<size_t>(panel)], farbe);
}

void TAnpassen::FarbeUebertragen(int von, int nach)
{
    // Dropping a panel on itself changes nothing. The target number is checked in
    // panelFarbeSetzen, so only the source needs testing here.
    if (von == nach || von < 0 || von >= static_cast<int>(PColor.size()))
        return;
    panelFarbeSetzen(nach, Panelfarbe(von));
}

void TAnpassen::FarbeWaehlen(int panel)
{
    // The chooser works on a local value, and the panel takes it over only when the call returns
    // true, so the panel keeps its colour otherwise.
    qint32 farbe = Panelfarbe(panel);
    if (EinzelfarbeWaehlen(farbe))
        panelFarbeSetzen(panel, farbe);
}

bool TAnpassen::eventFilter(QObject *o, QEvent *e)
{
    // Returning true uses up the key, so it does not travel on to the dialog, where Return would
    // press the default button.
    if (e->type() == QEvent::KeyPress
        && (o == CFontName->lineEdit() || o == CFontSize->lineEdit() || o == EObjektgroesse)) {
        const int taste = static_cast<QKeyEvent *>(e)->key();
        if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
            GroesseUebernehmen();
            return true;
        }
    }
    // Objects without a panel number, the input fields among them, leave here for the normal
    // handling.
    const QVariant nr = o->property("panel");
    if (!nr.isValid())
        return QDialog::eventFilter(o, e);
    const int panel = nr.toInt();
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        m_ziehPanel = -1;   // the press of a double click starts no drag
        FarbeWaehlen(panel);
        return true;
    case QEvent::MouseButtonPress:
        // Start point and panel are kept for the move events, which decide whether the press
        // becomes a drag.
        m_druck = static_cast<QMouseEvent *>(e)->position().toPoint();
        m_ziehPanel = panel;
        return true;
    case QEvent::MouseMove:
        // Ten pixels, horizontal and vertical added, are needed so that a slightly shaky click is
        // no drag. From (5,5) to (12,9) is 7 + 4 = 11 and starts one; to (10,8) is 8 and does not.
        if (m_ziehPanel == panel && (static_cast<QMouseEvent *>(e)->position().toPoint() - m_druck).manhattanLength() >= 10) {
            // Reset before exec, which returns only when the drag is over, so that later moves do
            // not start a second drag from the same press.
            m_ziehPanel = -1;
            auto *drag = new QDrag(o);
            auto *daten = new QMimeData;
            // The panel number travels as text and is turned back into a number on dropping; the
            // colour itself is read from the source panel then.
            daten->setData(QString::fromLatin1(kFarbeMime), QByteArray::number(panel));
            drag->setMimeData(daten);
            drag->exec(Qt::CopyAction);
        }
        return true;
    case QEvent::MouseButtonRelease:
        m_ziehPanel = -1;
        return true;
    case QEvent::DragEnter: {
        auto *d = static_cast<QDragEnterEvent *>(e);
        // Accepting on entry is what allows Qt to deliver a drop to this panel later.
        if (d->mimeData()->hasFormat(QString::fromLatin1(kFarbeMime)))
            d->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        if (d->mimeData()->hasFormat(QString::fromLatin1(kFarbeMime))) {
            // Example: data "3" dropped on panel 5 gives panel 5 the colour of panel 3, while
            // panel 3 keeps its own.
            FarbeUebertragen(d->mimeData()->data(QString::fromLatin1(kFarbeMime)).toInt(), panel);
            d->acceptProposedAction();
        }
        return true;
    }
    default:
        return QDialog::eventFilter(o, e);
    }
}

void TAnpassen::schriftenAnwenden(const std::vector<TFontDef> &alt)
{
    if (!Main)
        return;
    // Compares the fonts from before OK with the globals already overwritten, position by
    // position, so that unchanged fonts cause no work in the main window.
    auto geaendert = [&](int i) { return !(alt[static_cast<size_t>(i)] == *AnpassenSchriften()[static_cast<size_t>(i)].Wert); };
    if (geaendert(0))
        Main->TabellenSchriftAnwenden();
    if (geaendert(3))
        Main->RegieSchriftAnwenden();
    // the menu bar: given the font, each button shown again by its "Hauptmenue" flag
    if (geaendert(4))
        Main->MenueSchriftAnwenden();
    // Runs even if no font has changed, because the rights may have. The counter includes
    // separators, as their bits count too, and the loop ends where the mask has no more entries.
    int i = 0;
    for (const TMenueleisteDef &m : Menueleiste()) {
        if (i >= MaskeEintragAnzahl(QStringLiteral("Hauptmenue")))
            break;
        if (auto it = Main->Knoepfe.find(QString::fromLatin1(m.Name)); it != Main->Knoepfe.end())
            it->second->setVisible(bitGesetzt(Benutzerrechte.Hauptmenue, i));
        ++i;
    }
}

void TAnpassen::BtnOkClick()
{
    // If OK comes before the first showing, the values are loaded now; otherwise empty working
    // copies would be written back.
    FormActivate();
    // Takes over a font or size that is still in the fields, since the copies are about to be
    // saved.
    if (Seiten->currentWidget() == PanelGroesse)
        GroesseUebernehmen();
    // Collects the keys of the settings to be written while the values themselves go into the
    // globals.
    QStringList farben;
    for (int i = 0; i < static_cast<int>(PColor.size()); ++i) {
        *Fensterfarben()[static_cast<size_t>(i)].Wert = Panelfarbe(i);
        farben << QString::fromLatin1(Fensterfarben()[static_cast<size_t>(i)].Schluessel);
    }
    for (int n = 1; n <= 13; ++n)
        Funktionstastentabelle[n] = FunktionstasteNeu(Funktionstastentabelle[n], CTaste[n]->currentText());
    // The tool button marks live in the list until now, so they have to enter m_rechte before it
    // is assigned to Benutzerrechte.
    for (int i = 0; i < CBSchalter->count(); ++i)
        RechteBitSetzen(m_rechte.Schalter, i, CBSchalter->item(i)->checkState() == Qt::Checked);
    Benutzerrechte = m_rechte;
    QStringList anpassenSchluessel;
    for (const char *m : geschriebeneMasken)
        anpassenSchluessel << QString::fromLatin1(m);
    for (int l = 0; l < static_cast<int>(AnpassenListen().size()); ++l) {
        const TAnpassenListe &liste = AnpassenListen()[static_cast<size_t>(l)];
        TGridDef &g = SpaltenLayouts(liste.Layout);
        // Covers the columns that have a name in this list; other places of the layout keep their
        // values. Column n is the index on both sides, counted from 1.
        for (int n = 1; n <= AnpassenListenSpalten(l).size(); ++n)
            g.Wert[n] = Spaltenwert(l, n);
        // The "%1" remains in the key, standing in the place of the column number.
        anpassenSchluessel << QString::fromLatin1(liste.Prefix) + QStringLiteral("%1");
    }
    std::vector<TFontDef> alteSchriften;
    for (int i = 0; i < static_cast<int>(AnpassenSchriften().size()); ++i) {
        const TAnpassenSchrift &s = AnpassenSchriften()[static_cast<size_t>(i)];
        // The old font is saved before it is overwritten, as schriftenAnwenden needs it for its
        // comparison. Name and size alone are replaced in the global font.
        alteSchriften.push_back(*s.Wert);
        s.Wert->Name = Schrift(i).Name;
        s.Wert->Groesse = Schrift(i).Groesse;
        anpassenSchluessel << QString::fromLatin1(s.Prefix) + QStringLiteral("FontName")
                           << QString::fromLatin1(s.Prefix) + QStringLiteral("FontSize");
    }
    for (int i = 0; i < static_cast<int>(AnpassenGroessen().size()); ++i) {
        *AnpassenGroessen()[static_cast<size_t>(i)].Wert = Groesse(i);
        anpassenSchluessel << QString::fromLatin1(AnpassenGroessen()[static_cast<size_t>(i)].Schluessel);
    }
    // This call receives groups and key names but no values, so the globals must have been set
    // beforehand.
    EinstellungenSchreiben(QList<EinstellungsAuswahl>{{QStringLiteral("Color"), farben},
                                                      {QStringLiteral("Funktionstasten"), {}},
                                                      {QStringLiteral("Anpassen"), anpassenSchluessel}});
    UiUmgebungFuellen();
    // The refresh comes after the globals are final, because the main window is told to apply them
    // and gets no values passed. Without a main window the settings are still stored.
    if (Main) {
        Main->FunktionstastenAnwenden();
        schriftenAnwenden(alteSchriften);
        // the tool buttons take the new size the way the start gives it
        Main->SchalterGroesseAnwenden();
    }
    accept();
}

void AnpassenRegistrieren()
{
    // Main is read when the dialog is created, not when the factory is registered, so registering
    // may happen before the main window exists.
    DialogFabrikRegistrieren(TDialogArt::Anpassen, [] { return new TAnpassen(Main); });
    for (const char *eintrag : {Befehl::MAnpassen, Befehl::MMainAnpassen})
        BefehlRegistrieren(QString::fromLatin1(eintrag), [] {
            // The user name is tested at the moment the command runs, so a change of user in
            // between counts. For anyone who is not an administrator the command does nothing.
            if (IstAdministrator(AngemeldeterBenutzer.Name))
                AnpassenDialogZeigen();
        });
}
