// The pages and menus of the address window.
#include "club/adressbuch.h"
#include "club/feldbau.h"

#include "club/adressgruppe.h"
#include "club/vereine.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "engine/windows/trainingsprogramme.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QToolButton>
#include <map>
#include <tuple>

namespace {

// The label is created without a parent; it gets one when its row's layout is installed on a page.
// The name is read as Latin-1, so object names must stay within that set.
QLabel *label(const char *name, const QString &text = QString())
{
    auto *l = new QLabel(text);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// Gives both memos the same fixed height of 60 pixels, so a long remark scrolls inside the memo
// instead of stretching its grid row. The text limit is not set here; each caller adds it with
// begrenzen.
QPlainTextEdit *memo(const char *name)
{
    auto *m = new QPlainTextEdit;
    m->setObjectName(QString::fromLatin1(name));
    m->setFixedHeight(60);
    return m;
}

// A row of the grid: caption, then the widgets side by side.

// A memo cut to its limit as it is typed.
void begrenzen(QPlainTextEdit *m, int laenge)
{
    // Cutting the text with setPlainText fires textChanged again, and the handler runs a second
    // time inside the first. That ends at once because the test is a strict "greater than": with a
    // limit of 500, 503 characters are cut to 500, and the nested run finds 500 > 500 false. The
    // limit also applies to text set by the program, not just to typing. The memo is the context
    // object, so the connection ends with it.
    QObject::connect(m, &QPlainTextEdit::textChanged, m, [m, laenge] {
        const QString t = m->toPlainText();
        if (t.size() > laenge)
            m->setPlainText(t.left(laenge));
    });
}

} // namespace

// Creates the widgets first and places them in rows afterwards, since Reihe takes finished
// widgets. ScrollAdresse must already exist. This has to run before spielerseiteBauen, which fills
// CAnrede, and before menuesBauen, which connects the buttons created here.
void TAdressen::anschriftBauen()
{
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    // The digit count falls back to 3 when StellenAdressnr is zero or negative: a setting of 5
    // gives 5, a setting of 0 gives 3. The editingFinished handler in menuesBauen uses the same
    // fallback; change both together, or the field and the number it is given will disagree.
    EAdressnr = feldbau::Zeile("EAdressnr", qMax(1, StellenAdressnr > 0 ? StellenAdressnr : 3));
    // The star lets an empty field pass. QLineEdit emits editingFinished only for acceptable
    // input, so leaving the field empty still reaches the handler in menuesBauen. The validator
    // restricts what is typed, not what setText writes. The field is its parent and deletes it.
    EAdressnr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EAdressnr));
    BtnAdressnrSuchen = feldbau::Knopf("BtnAdressnrSuchen", "Adresse suchen");
    EKurzname = feldbau::Zeile("EKurzname", 30);
    BtnKurznameSuchen = feldbau::Knopf("BtnKurznameSuchen", "Adresse suchen");
    BtnKurzname = feldbau::Knopf("BtnKurzname", "Kurzname erzeugen");
    EAdressgruppe = feldbau::Zeile("EAdressgruppe", 30);
    BtnAdressgruppe = feldbau::Knopf("BtnAdressgruppe", "Adressgruppen");
    LGruppenname = label("LGruppenname");
    LAdressart = label("LAdressart");
    CBFavoriten = new QCheckBox(QStringLiteral("Favoriten"));
    CBFavoriten->setObjectName(QStringLiteral("CBFavoriten"));
    CAnrede = feldbau::Auswahl("CAnrede", 20);
    BtnAnrede = feldbau::Knopf("BtnAnrede", "Anreden verwalten");
    ETitel = feldbau::Zeile("ETitel", 20);
    EVorname = feldbau::Zeile("EVorname", 30);
    EName = feldbau::Zeile("EName", 30);
    EStrasse = feldbau::Zeile("EStrasse", 50);
    EPlz = feldbau::Zeile("EPlz", 10);
    EOrt = feldbau::Zeile("EOrt", 30);
    ELand = feldbau::Zeile("ELand", 20);
    ETel = feldbau::Zeile("ETel", 20);
    EMobil = feldbau::Zeile("EMobil", 20);
    EFax = feldbau::Zeile("EFax", 20);
    for (int k = 1; k <= 2; ++k) {
        // The QByteArray from toLatin1 is a temporary that lives until the end of this statement,
        // so the pointer holds for the call but must not be kept beyond it. The index starts at 1
        // for the phone and 2 for the mobile number, as Waehlen and Auflegen expect.
        BtnWaehlen[k] = feldbau::Knopf(QStringLiteral("BtnWaehlen%1").arg(k).toLatin1().constData(), "Nummer wählen mit TAPI");
        BtnAuflegen[k] = feldbau::Knopf(QStringLiteral("BtnAuflegen%1").arg(k).toLatin1().constData(), "Verbindung beenden");
        // The window starts with no call, so only the dial button of each pair is visible.
        BtnAuflegen[k]->hide();
    }
    EEmail = feldbau::Zeile("EEmail", 50);
    BtnEmail = feldbau::Knopf("BtnEmail", "eMail senden");
    BtnBrief = feldbau::Knopf("BtnBrief", "Brief schreiben");
    BtnFax = feldbau::Knopf("BtnFax", "Fax versenden");
    MemoBemerkung = memo("MemoBemerkung");
    begrenzen(MemoBemerkung, 1000);
    // The user can't type here, and the loop at the end of menuesBauen leaves this field out as
    // well, so the filter text does not count as a change to the address.
    EFilter = feldbau::Zeile("EFilter", 0);
    EFilter->setReadOnly(true);
    EFilter->setToolTip(QStringLiteral("Filter anwenden"));
    BtnFilter = feldbau::Knopf("BtnFilter", "Filter anwenden");
    BtnLabel = new QPushButton(QStringLiteral("Label"));
    BtnLabel->setObjectName(QStringLiteral("BtnLabel"));
    BtnSpielerdaten = new QPushButton(QStringLiteral("Spielerdaten"));
    BtnSpielerdaten->setObjectName(QStringLiteral("BtnSpielerdaten"));

    feldbau::Reihe(g, "Adressnr.:", {EAdressnr, BtnAdressnrSuchen});
    feldbau::Reihe(g, "Kurzname:", {EKurzname, BtnKurznameSuchen, BtnKurzname});
    // Reihe returns the caption of the row. Here, and for the phone, mobile, fax and mail rows, it
    // is kept because the caption is a drop target; the other captions are not needed again.
    LAdressgruppe = feldbau::Reihe(g, "Adressgruppe:", {EAdressgruppe, BtnAdressgruppe, LGruppenname, LAdressart});
    feldbau::Reihe(g, "", {CBFavoriten});
    feldbau::Reihe(g, "Anrede:", {CAnrede, BtnAnrede});
    feldbau::Reihe(g, "Titel:", {ETitel});
    feldbau::Reihe(g, "Vorname:", {EVorname});
    feldbau::Reihe(g, "Name:", {EName, BtnBrief});
    feldbau::Reihe(g, "Straße:", {EStrasse});
    feldbau::Reihe(g, "Plz und Ort:", {EPlz, EOrt});
    feldbau::Reihe(g, "Land:", {ELand});
    LTel = feldbau::Reihe(g, "Telefon:", {ETel, BtnWaehlen[1], BtnAuflegen[1]});
    LMobil = feldbau::Reihe(g, "Mobil:", {EMobil, BtnWaehlen[2], BtnAuflegen[2]});
    LFax = feldbau::Reihe(g, "Fax:", {EFax, BtnFax});
    LEmail = feldbau::Reihe(g, "eMail:", {EEmail, BtnEmail});
    feldbau::Reihe(g, "Bemerkung:", {MemoBemerkung});
    feldbau::Reihe(g, "Filter:", {EFilter, BtnFilter});
    feldbau::Reihe(g, "", {BtnLabel, BtnSpielerdaten});
    // rowCount() is the index one past the last row. Giving that empty row the stretch lets it
    // take the spare height, so the field rows stay together at the top of a tall window.
    g->setRowStretch(g->rowCount(), 1);

    // held for the row, never shown
    auto *bank = new QWidget(seite);
    // The container is a child of the page but is not placed in its grid. Without the explicit
    // hide it would appear together with the page, lying over the first rows. As a child it is
    // deleted with the page, and its fields are still found by findChildren in menuesBauen.
    bank->setObjectName(QStringLiteral("ScrollBank"));
    bank->hide();
    auto *b = new QGridLayout(bank);
    EBank = feldbau::Zeile("EBank", 20);
    EBlz = feldbau::Zeile("EBlz", 20);
    EKonto = feldbau::Zeile("EKonto", 20);
    EIban = feldbau::Zeile("EIban", 30);
    EBic = feldbau::Zeile("EBic", 11);
    feldbau::Reihe(b, "Bank:", {EBank});
    feldbau::Reihe(b, "BLZ:", {EBlz});
    feldbau::Reihe(b, "Konto:", {EKonto});
    feldbau::Reihe(b, "IBAN:", {EIban});
    feldbau::Reihe(b, "BIC:", {EBic});

    // The scroll area takes ownership of the page. Qt wants the layout in place before setWidget,
    // which is why this comes last.
    ScrollAdresse->setWidget(seite);
}

// Builds the player page and then fills the pick lists of both pages, so anschriftBauen must have
// run: CAnrede belongs to the address page. Neither the value lists nor the database is required;
// without them the boxes concerned simply stay unfilled.
void TAdressen::spielerseiteBauen()
{
    auto *seite = new QWidget;
    auto *g = new QGridLayout(seite);
    LSpielername = label("LSpielername");
    ENation = feldbau::Zeile("ENation", 30);
    CGruppe = feldbau::Auswahl("CGruppe", 20);
    BtnGruppe = feldbau::Knopf("BtnGruppe", "Gruppen festlegen");
    CKlasse = feldbau::Auswahl("CKlasse", 50);
    BtnKlasse = feldbau::Knopf("BtnKlasse", "Klassen festlegen");
    CMannschaft = feldbau::Auswahl("CMannschaft", 30);
    BtnMannschaft = feldbau::Knopf("BtnMannschaft", "Mannschaften festlegen");
    CVerein = feldbau::Auswahl("CVerein", 30);
    BtnVerein = feldbau::Knopf("BtnVerein", "Vereine festlegen");
    EVereinsnr = feldbau::Zeile("EVereinsnr", 10);
    EVerband = feldbau::Zeile("EVerband", 30);
    EPassnr = feldbau::Zeile("EPassnr", 10);
    BtnPassnrSuchen = feldbau::Knopf("BtnPassnrSuchen", "Spieler in Datenbank suchen");
    EGebdatum = feldbau::Zeile("EGebdatum", 10);
    EKey = feldbau::Zeile("EKey", 20);
    BtnSpielerkarte = new QPushButton(QStringLiteral("Spielerkarte"));
    BtnSpielerkarte->setObjectName(QStringLiteral("BtnSpielerkarte"));
    // kept for the layout of the player page; it has no action
    BtnMitgliederkarte = new QPushButton(QStringLiteral("Mitgliederkarte"));
    BtnMitgliederkarte->setObjectName(QStringLiteral("BtnMitgliederkarte"));
    ImageSpieler = label("ImageSpieler");
    ImageSpieler->setFixedSize(96, 120);
    ImageSpieler->setFrameShape(QFrame::Box);
    MemoSpieler = memo("MemoSpieler");
    begrenzen(MemoSpieler, 500);
    CTrainingvorw = feldbau::Auswahl("CTrainingvorw", 30);
    BtnTrainingvorw = feldbau::Knopf("BtnTrainingvorw", "Trainingsprogramme");
    BtnAdressdaten = new QPushButton(QStringLiteral("Adressdaten"));
    BtnAdressdaten->setObjectName(QStringLiteral("BtnAdressdaten"));
    auto *saetze = new QWidget;
    auto *h = new QHBoxLayout(saetze);
    h->setContentsMargins(0, 0, 0, 0);
    // The four buttons select one of the four training sets. They sit in a widget of their own so
    // that they fill a single row of the grid. The lambda copies k, because the loop variable is
    // gone by the time a button is clicked.
    for (int k = 1; k <= 4; ++k) {
        PanelSatz[k] = new QPushButton(QString::number(k));
        PanelSatz[k]->setObjectName(QStringLiteral("PanelSatz%1").arg(k));
        PanelSatz[k]->setAutoFillBackground(true);
        h->addWidget(PanelSatz[k]);
        connect(PanelSatz[k], &QPushButton::clicked, this, [this, k] { SatzWaehlen(k); });
    }

    // The player's name takes row 0 across both columns and has no caption, so it is added
    // directly instead of through Reihe.
    g->addWidget(LSpielername, 0, 0, 1, 2);
    feldbau::Reihe(g, "Nation:", {ENation});
    feldbau::Reihe(g, "Gruppe:", {CGruppe, BtnGruppe});
    feldbau::Reihe(g, "Klasse:", {CKlasse, BtnKlasse});
    feldbau::Reihe(g, "Mannschaft:", {CMannschaft, BtnMannschaft});
    feldbau::Reihe(g, "Verein:", {CVerein, BtnVerein});
    feldbau::Reihe(g, "Vereinsnr.:", {EVereinsnr});
    feldbau::Reihe(g, "Verband:", {EVerband});
    feldbau::Reihe(g, "Passnr.:", {EPassnr, BtnPassnrSuchen});
    feldbau::Reihe(g, "Gebdatum.:", {EGebdatum});
    feldbau::Reihe(g, "Key:", {EKey, BtnMitgliederkarte, BtnSpielerkarte});
    feldbau::Reihe(g, "Spielerfoto:", {ImageSpieler});
    feldbau::Reihe(g, "Spielerinfo:", {MemoSpieler});
    feldbau::Reihe(g, "Satz:", {saetze});
    feldbau::Reihe(g, "Trainingsvorwahl:", {CTrainingvorw, BtnTrainingvorw});
    feldbau::Reihe(g, "", {BtnAdressdaten});
    g->setRowStretch(g->rowCount(), 1);
    ScrollSpieler->setWidget(seite);

    // The list names passed here must match those in the table of list buttons in menuesBauen, or
    // the editor would open a different list from the one shown in the box. "Verein" is not in
    // that table because its button opens the club dialog.
    if (Werte) {
        Werte->ComboBoxFuellen(QStringLiteral("Anrede"), CAnrede);
        Werte->ComboBoxFuellen(QStringLiteral("Gruppe"), CGruppe);
        Werte->ComboBoxFuellen(QStringLiteral("Klasse"), CKlasse);
        Werte->ComboBoxFuellen(QStringLiteral("Mannschaft"), CMannschaft);
        Werte->ComboBoxFuellen(QStringLiteral("Verein"), CVerein);
    }
    if (m_db)
        try {
            // A database without this table is a normal case and skips the query. Errors while
            // checking, opening or reading end in the catch below, so the window still opens.
            if (m_db->TabelleVorhanden(QStringLiteral("TRAININGSPROG"))) {
                TAbfrage &q = m_db->QueryTrainingsprog();
                TSchliessen zu{q};
                // The parameter gets the SQL LIKE wildcard instead of the name of one programme.
                q.ParameterSetzen(QStringLiteral("Bezeichnung"), QStringLiteral("%"));
                q.Oeffnen();
                // Collects each name once, in the order of its first row: rows A, B, A give A, B.
                // The comparison is case-sensitive, so "Kraft" and "kraft" would both stay. The
                // box is filled only after the loop, so an error halfway through leaves it without
                // a partial list.
                QStringList namen;
                for (q.Erster(); !q.Eof(); q.Naechster())
                    if (!namen.contains(q.FeldText(QStringLiteral("BEZEICHNUNG"))))
                        namen << q.FeldText(QStringLiteral("BEZEICHNUNG"));
                // Adding entries can set the box's current text. No training set is overwritten by
                // this, because the handler that writes to Trainingsvorwahl is connected in
                // menuesBauen, which needs this page's widgets and therefore runs later.
                CTrainingvorw->addItems(namen);
            }
        } catch (const std::exception &) {
            // without programmes the box offers none
        }
}

// Must run after both pages are built: it connects their buttons, and the findChildren loop near
// the end reaches only line edits that already exist inside the window. A line edit added later
// would not set Geaendert unless it is connected separately.
void TAdressen::menuesBauen()
{
    PopupAktuell = new QMenu(this);
    MAdresseNeu = PopupAktuell->addAction(QStringLiteral("neue Adresse"));
    MAdresseSpeichern = PopupAktuell->addAction(QStringLiteral("Adresse in Datenbank"));
    PopupAktuell->addSeparator();
    MAnschrift = PopupAktuell->addAction(QStringLiteral("Anschrift"));
    MSpielerdaten = PopupAktuell->addAction(QStringLiteral("Spielerdaten"));
    PopupAktuell->addSeparator();
    MFoto = PopupAktuell->addAction(QStringLiteral("Spielerfoto..."));
    // the photo's own menu
    ImageSpieler->setContextMenuPolicy(Qt::ActionsContextMenu);
    // With ActionsContextMenu, Qt shows the widget's own actions on a right click, in the order
    // they were added. MFoto is the same object as in PopupAktuell, so its connection and its
    // enabled state apply in both places.
    MFotoLoeschen = new QAction(QStringLiteral("Löschen"), ImageSpieler);
    ImageSpieler->addAction(MFotoLoeschen);
    ImageSpieler->addAction(MFoto);
    // the prints: menu, entry, print kind, project, how, title
    PopupDruck = new QMenu(this);
    PopupVorschau = new QMenu(this);
    PopupFormular = new QMenu(this);
    // A local pointer is enough: the window owns this menu as its parent, and BtnLabel receives it
    // further down. setMenu does not take ownership.
    auto *popupLabel = new QMenu(this);
    using A = TAdressAusgabe;
    // Serie decides whether the entry goes directly into Menue or into its "Seriendruck" submenu.
    // Text and Titel are read as UTF-8 because they may hold umlauts; Art and Projekt are read as
    // Latin-1 and must stay plain.
    struct TDruckeintrag {
        QMenu *Menue;
        bool Serie;
        const char *Text, *Art, *Projekt;
        A Wie;
        const char *Titel;
    };
    // The row order is the menu order. Two things below depend on it: the serial rows of
    // PopupDruck must keep "Label..." in third place, since it is fetched by index 2, and both
    // PopupDruck and PopupFormular need at least one serial row, since their submenus are used
    // afterwards without a check.
    const TDruckeintrag drucke[] = {
        {PopupDruck, false, "Drucker...", "Adresse", "Adresse.crd", A::Drucken, "drucke Adresse"},
        {PopupDruck, false, "Fax...", "Adresse", "AdresseFax.crd", A::Drucken, "Fax an Adresse"},
        {PopupVorschau, false, "Drucker...", "Adresse", "Adresse.crd", A::Vorschau, "Vorschau für Adresse..."},
        {PopupVorschau, false, "Fax...", "Adresse", "AdresseFax.crd", A::Vorschau, "Faxvorschau für Adresse..."},
        {PopupFormular, false, "Drucker...", "Adresse", "Adresse.crd", A::Formular, "Formular Adresse"},
        {PopupFormular, false, "Fax...", "Adresse", "AdresseFax.crd", A::Formular, "Fax an Adresse"},
        {popupLabel, false, "Label drucken", "Adresslabel", "Adresslabel.lbl", A::Drucken, "drucke Adresslabel"},
        {popupLabel, false, "Formular...", "Adresslabel", "Adresslabel.lbl", A::Formular, "Adresslabel"},
        {PopupDruck, true, "Drucker...", "AlleAdressen", "Serienbrief.crd", A::Drucken, "Serienbrief"},
        {PopupDruck, true, "Fax...", "AlleAdressen", "Serienfax.crd", A::Drucken, "Serienfax"},
        {PopupDruck, true, "Label...", "AlleAdresslabel", "Adresslabel.lbl", A::Drucken, "drucke Adresslabel"},
        {PopupVorschau, true, "Drucker...", "AlleAdressen", "Serienbrief.crd", A::Vorschau, "Serienbrief"},
        {PopupVorschau, true, "Fax...", "AlleAdressen", "Serienfax.crd", A::Vorschau, "Serienfax"},
        {PopupVorschau, true, "Label...", "Adresslabel", "Adresslabel.lbl", A::Vorschau, "Vorschau Adresslabel"},
        {PopupFormular, true, "Drucker...", "AlleAdressen", "Serienbrief.crd", A::Formular, "Serienbrief"},
        {PopupFormular, true, "Fax...", "AlleAdressen", "Serienfax.crd", A::Formular, "Serienfax"},
        {PopupFormular, true, "Label...", "Adresslabel", "Adresslabel.lbl", A::Formular, "Adresslabel"},
    };
    // Maps a menu to its submenu, which is created at the first serial row and reused by the next
    // ones. The nine serial rows therefore give three submenus; popupLabel has no serial row and
    // gets none.
    std::map<QMenu *, QMenu *> serien;
    for (const TDruckeintrag &d : drucke) {
        QMenu *m = d.Menue;
        if (d.Serie) {
            if (!serien.count(m))
                serien[m] = m->addMenu(QStringLiteral("Seriendruck"));
            m = serien[m];
        }
        QAction *a = m->addAction(QString::fromUtf8(d.Text));
        const QString art = QString::fromLatin1(d.Art), projekt = QString::fromLatin1(d.Projekt),
                      titel = QString::fromUtf8(d.Titel);
        // The strings are copied into the lambda because d refers to the local table, which is
        // gone when the entry is triggered. Adressdruck is used only at that moment, not while the
        // menu is being built.
        connect(a, &QAction::triggered, this, [art, projekt, wie = d.Wie, titel] { Adressdruck->Ausgeben(art, projekt, wie, titel); });
    }
    MEmail = PopupDruck->addAction(QStringLiteral("eMail..."));
    MDeckblatt = PopupDruck->addAction(QStringLiteral("Deckblatt..."), this, [] { Kindtexte->DeckblattBearbeiten(); });
    MMailtext = PopupDruck->addAction(QStringLiteral("Mailtext..."), this, [] { Kindtexte->MailtextBearbeiten(); });
    // the serial menu after the cover sheet and mail text
    PopupDruck->removeAction(serien[PopupDruck]->menuAction());
    // removeAction takes the entry out without deleting the submenu, so adding it again moves it
    // to the end. The order becomes "Drucker...", "Fax...", "eMail...", "Deckblatt...",
    // "Mailtext...", "Seriendruck".
    PopupDruck->addAction(serien[PopupDruck]->menuAction());
    MSerienmail = serien[PopupDruck]->addAction(QStringLiteral("eMail..."));
    MEmailBcc = serien[PopupDruck]->addAction(QStringLiteral("eMail mit BCC"));
    // "Label..." before "Brief..."
    QAction *label = serien[PopupDruck]->actions().value(2);
    // At this point the submenu holds "Drucker...", "Fax...", "Label...", "eMail...", "eMail mit
    // BCC", so index 2 is the label entry. After the move it stands fifth, and "Brief..." follows
    // it. An action added to this submenu before the index is read must go behind "Label...".
    serien[PopupDruck]->removeAction(label);
    serien[PopupDruck]->addAction(label);
    MSerienbrief = serien[PopupDruck]->addAction(QStringLiteral("Brief..."), this, [] { Kindtexte->SerienbriefDialog(); });
    MSerienbriefVorlage = serien[PopupFormular]->addAction(QStringLiteral("Brief..."), this,
                                                           [] { Kindtexte->SerienbriefVorlage(); });
    PopupBearbeiten = BearbeitenMenueBauen();
    BtnLabel->setMenu(popupLabel);

    connect(MAdresseNeu, &QAction::triggered, this, [this] { AdresseNeu(); });
    connect(MAdresseSpeichern, &QAction::triggered, this, [this] { DatensatzSpeichern(); });
    // The view is switched through the free function, with 1 for the address and 2 for the player
    // data. The two buttons on the pages use the same calls, so menu and buttons behave alike.
    connect(MAnschrift, &QAction::triggered, this, [] { AdressenFensterZeigen(1); });
    connect(MSpielerdaten, &QAction::triggered, this, [] { AdressenFensterZeigen(2); });
    connect(MFotoLoeschen, &QAction::triggered, this, [this] { FotoLoeschen(); });
    connect(MFoto, &QAction::triggered, this, [this] { FotoWaehlen(); });
    connect(MEmail, &QAction::triggered, this, [this] { EmailMitMailtext(); });
    connect(MSerienmail, &QAction::triggered, this, [this] { Serienmail(); });
    connect(MEmailBcc, &QAction::triggered, this, [this] { EmailMitBcc(); });

    connect(BtnSpielerdaten, &QPushButton::clicked, this, [] { AdressenFensterZeigen(2); });
    connect(BtnAdressdaten, &QPushButton::clicked, this, [] { AdressenFensterZeigen(1); });
    connect(BtnAdressnrSuchen, &QToolButton::clicked, this, [this] { NummerSuchen(); });
    connect(BtnKurznameSuchen, &QToolButton::clicked, this, [this] { KurznameSuchen(); });
    connect(BtnKurzname, &QToolButton::clicked, this, [this] { KurznameErzeugen(); });
    connect(BtnPassnrSuchen, &QToolButton::clicked, this, [this] { SpielerSuchen(); });
    connect(BtnSpielerkarte, &QPushButton::clicked, this, [this] { SpielerkarteZeigen(); });
    connect(BtnFilter, &QToolButton::clicked, this, [this] { FilterKlick(); });
    // This button and the menu entry MEmail are different jobs: the button calls EmailSenden, the
    // menu entry EmailMitMailtext.
    connect(BtnEmail, &QToolButton::clicked, this, [this] { EmailSenden(); });
    connect(BtnBrief, &QToolButton::clicked, this, [this] { BriefSchreiben(QStringLiteral("Brief")); });
    connect(BtnFax, &QToolButton::clicked, this, [this] { BriefSchreiben(QStringLiteral("Fax")); });
    for (int k = 1; k <= 2; ++k) {
        connect(BtnWaehlen[k], &QToolButton::clicked, this, [this, k] { Waehlen(k); });
        connect(BtnAuflegen[k], &QToolButton::clicked, this, [this, k] { Auflegen(k); });
    }
    // The dialog is reached through a global, so every click sets all its targets again before
    // FormActivate. That includes clearing Artfilter and Zielliste, which this window does not
    // use, so that no earlier values remain in effect.
    connect(BtnAdressgruppe, &QToolButton::clicked, this, [this] {
        AdressgruppeAnlegen(window());
        Adressgruppe->DatenbankSetzen(m_db);
        Adressgruppe->Artfilter.clear();
        Adressgruppe->Zielfeld = EAdressgruppe;
        Adressgruppe->NameLabel = LGruppenname;
        Adressgruppe->ArtLabel = LAdressart;
        Adressgruppe->Zielliste = nullptr;
        Adressgruppe->UebernehmenZeigen(true);
        Adressgruppe->FormActivate();
        ModalZeigen(Adressgruppe);
        EAdressgruppe->setFocus();
    });
    // The club dialog is given the text field of the box, the club number field and the box itself
    // as the list. CVerein must stay editable, because lineEdit() returns nullptr for a box that
    // is not.
    connect(BtnVerein, &QToolButton::clicked, this, [this] {
        VereineAnlegen(window());
        Vereine->DatenbankSetzen(m_db);
        Vereine->Zielfeld = CVerein->lineEdit();
        Vereine->NummerEdit = EVereinsnr;
        Vereine->Zielliste = CVerein;
        Vereine->UebernehmenZeigen(true);
        Vereine->FormActivate();
        ModalZeigen(Vereine);
    });
    const std::tuple<QToolButton *, const char *, QComboBox *> listen[] = {
        {BtnAnrede, "Anrede", CAnrede}, {BtnGruppe, "Gruppe", CGruppe}, {BtnKlasse, "Klasse", CKlasse},
        {BtnMannschaft, "Mannschaft", CMannschaft}};
    // The name and the target box are copied into each lambda, as the table is local to this
    // method.
    for (const auto &[knopf, art, ziel] : listen)
        connect(knopf, &QToolButton::clicked, this,
                [this, art = QString::fromLatin1(art), ziel = ziel] { WerteZeigen(art, ziel); });
    // textChanged also fires when a dialog or the program sets the group, so gruppeGewaehlt runs
    // in those cases too. This field is left out of the general loop below and has only this
    // handler.
    connect(EAdressgruppe, &QLineEdit::textChanged, this, [this] { gruppeGewaehlt(); });
    // Brings the number into its full form when the field is left. The text is written back only
    // if it differs, so merely passing through a complete number does not mark the window changed.
    // Geaendert is set by hand because setText does not emit textEdited, the signal the general
    // loop listens to.
    connect(EAdressnr, &QLineEdit::editingFinished, this, [this] {
        const QString n = AdressnummerAuffuellen(EAdressnr->text(), StellenAdressnr > 0 ? StellenAdressnr : 3);
        if (n != EAdressnr->text()) {
            EAdressnr->setText(n);
            Geaendert = true;
        }
    });
    // The dialog needs a database reference, so without a database the click does nothing. It
    // lives on the stack, which is valid only as long as ModalZeigen returns after the dialog has
    // closed.
    connect(BtnTrainingvorw, &QToolButton::clicked, this, [this] {
        if (!m_db)
            return;
        TTrainingAuswahl d(*m_db, window());
        d.Binden(CTrainingvorw, nullptr);
        d.Aktivieren();
        ModalZeigen(&d);
    });
    // Stores the chosen programme in the current training set. AktSatz counts from 1 and Programme
    // from 0, so set 3 writes Programme[2]. m_fuellen must be true while the program changes the
    // box, for example when it shows another set; otherwise the displayed text would be written
    // into whichever set is current at that moment.
    connect(CTrainingvorw, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!m_fuellen)
            Trainingsvorwahl.Programme[AktSatz - 1] = t;
    });
    // every typed change marks the window changed
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != EFilter && e != EAdressgruppe)
            connect(e, &QLineEdit::textEdited, this, [this] { Geaendert = true; });
    // Unlike QLineEdit, a QPlainTextEdit has no signal for typing alone. textChanged also fires
    // when an address is loaded, hence the m_fuellen test, which the line edits above do not need.
    for (QPlainTextEdit *m : {MemoBemerkung, MemoSpieler})
        connect(m, &QPlainTextEdit::textChanged, this, [this] {
            if (!m_fuellen)
                Geaendert = true;
        });
    // clicked comes only from the user, not from setChecked, so loading an address needs no
    // m_fuellen test here; toggled would.
    connect(CBFavoriten, &QCheckBox::clicked, this, [this] { Geaendert = true; });
}
