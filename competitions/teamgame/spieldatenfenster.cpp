// The team game window: construction of the two pages, showing and saving the slot.
#include "competitions/teamgame/spieldatenintern.h"
#include "competitions/common/ausgabemenues.h"
#include "competitions/common/kopfraster.h"

namespace {

// Makes an entry field; a limit of 0 leaves Qt's default length in place.
QLineEdit *zeile(int grenze)
{
    auto *e = new QLineEdit;
    if (grenze > 0)
        e->setMaxLength(grenze);
    return e;
}

// The limit applies to editable boxes only: lineEdit() is null for the others, so the check on
// `editierbar` must stay in front of it.
QComboBox *auswahl(int grenze, const QStringList &eintraege, bool editierbar)
{
    auto *c = new QComboBox;
    c->setEditable(editierbar);
    c->addItems(eintraege);
    if (editierbar && grenze > 0)
        c->lineEdit()->setMaxLength(grenze);
    return c;
}

} // namespace

// Builds the window in a fixed order. felderErstellen makes the widgets both page builders place,
// and the page builders add the labels and the team page that SpieldatenAnzeigen later fills.
// Showing the slot comes after all building steps, and the window registers itself last, when it
// is complete. m_db is set in the initialiser list because mannschaftsSeiteBauen already hands it
// on.
TSpieldaten::TSpieldaten(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faSpieldaten, parent), m_db(db)
{
    felderErstellen();
    spieldatenSeiteBauen();
    mannschaftsSeiteBauen();
    feldaenderungenVerbinden();
    kopffelderVerbinden();
    menueAktuellBauen();
    menueMannschaftBauen();
    menueBearbeitenBauen();
    // The menus get a function instead of a pointer, so they ask for the current slot at the time
    // of use and not the one present at construction.
    AusgabemenuesBauen(this, TAusgabemenueArt::Spieldaten, [this] { return slot(); });
    knoepfeVerbinden();
    erstellenSchritte();
    SpieldatenAnzeigen();
    // the child area shows the whole game page with its buttons while the list shows below
    Hoehe = std::max(Hoehe, ScrollSpiel->widget()->minimumSizeHint().height());
    KindFensterAnmelden(faSpieldaten, this);
}

// The team page holds its own database pointer, so both must be changed together.
void TSpieldaten::DatenbankSetzen(TDatenbank *db)
{
    m_db = db;
    Mannschaftsseite->DatenbankSetzen(db);
}

// Creates the fields of both pages without placing them; the page builders put them into layouts,
// which also gives them their parent.
void TSpieldaten::felderErstellen()
{
    // Limits follow the columns of SPIEL the fields are saved to.
    EKurzname = zeile(30);
    ESpielnr = zeile(10);
    ESpieltag = zeile(0);
    EHeim = zeile(30);
    EGast = zeile(30);
    EHeimVereinsnr = zeile(10);
    EGastVereinsnr = zeile(10);
    ESchiedsrName = zeile(50);
    ESchiedsrNr = zeile(20);
    ESchiedsrLandesv = zeile(50);
    EHeimMannschaftsf = zeile(50);
    EGastMannschaftsf = zeile(50);
    CSpielart = auswahl(20, {}, true);
    CKlasse = auswahl(50, {}, true);
    CGruppe = auswahl(20, {}, true);
    CWurf = auswahl(0, WurfvorwahlNamen(), false);
    CSpieler = auswahl(0, {}, false);
    const QString spieler = TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Spieler"));
    // The order is tied to SpieldatenAnzeigen, which selects the entry by player count minus 4.
    // Another entry in front would shift each selection.
    for (const char *n : {"4 ", "5 ", "6 "})
        CSpieler->addItem(QString::fromLatin1(n) + spieler);
    CProbe = auswahl(20, {}, true);
    CBahnen = auswahl(0, {}, false);
    CBahnwahl = auswahl(0, {}, false);
    CBahnwahl->setToolTip(QStringLiteral("Bahnkoordination bei 5 Spielern"));
    auto knopf = [](const char *hinweis) {
        auto *b = new QToolButton;
        b->setText(QStringLiteral("..."));
        b->setToolTip(QString::fromUtf8(hinweis));
        return b;
    };
    // The table holds the addresses of the button members, so the loop below can store each new
    // button in its member.
    const std::pair<QToolButton **, const char *> listenknoepfe[] = {
        {&EGruppe, "Gruppen bearbeiten"}, {&EKlasse, "Klassen bearbeiten"}, {&ESpielart, "Spielarten bearbeiten"},
        {&EProbe, "Probevorgaben bearbeiten"}, {&EGastListe, "Mannschaften auswählen"}, {&EBahnen, "Bahnvorwahl"},
    };
    for (const auto &[ziel, hinweis] : listenknoepfe)
        *ziel = knopf(hinweis);
    EFilter = FilterfeldBauen(this, FilterLoeschen, FilterAnwenden);
    // These show the same names as EHeim and EGast and therefore share their limit of 30; a
    // smaller one would cut the name when it is copied across.
    EHeimMannschBez = zeile(30);
    EGastMannschBez = zeile(30);
    EHeimMannschBez->setToolTip(QStringLiteral("Heimmannschaft eintragen"));
    EGastMannschBez->setToolTip(QStringLiteral("Gastmannschaft eintragen"));
    LSpielBez = new QLabel;
    LMannschaftBez = new QLabel;
    EDatum = new QDateEdit;
    EDatum->setCalendarPopup(true);
    EDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    MemoText = new QPlainTextEdit;
    MemoText->setMaximumHeight(48);
    CBWurfzeit = new QCheckBox(QStringLiteral("Wurfzeit einschalten"));
    CBUebertritt = new QCheckBox(QStringLiteral("Übertritt einschalten"));
    CBDurchl = new QCheckBox(QStringLiteral("Durchläufer einschalten"));
    CBPunktespiel = new QCheckBox(QStringLiteral("Spiel mit Punktestand"));
}

// Lays out page 1 from the finished fields. `feld` takes a grid row, one of two title-and-field
// column groups, and the widget; `mit` joins a field and its pick-list button into one widget for
// that place.
void TSpieldaten::spieldatenSeiteBauen()
{
    auto *s1 = new QWidget;
    TKopfRaster raster(s1);
    QGridLayout *f = raster.Gitter;
    auto feld = [&raster](int r, int c, const char *titel, QWidget *w) { raster.Feld(r, c, titel, w); };
    auto mit = &TKopfRaster::MitKnopf;
    LSpielBez->setStyleSheet(QStringLiteral("font-weight: bold"));
    f->addWidget(LSpielBez, 0, 0, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Filter:")), 0, 4);
    f->addWidget(EFilter, 0, 5);
    feld(1, 0, "Kurzname:", EKurzname);       feld(1, 1, "Spielnr.:", ESpielnr);
    feld(2, 0, "Spielart:", mit(CSpielart, ESpielart)); feld(2, 1, "Datum:", EDatum);
    feld(3, 0, "Klasse:", mit(CKlasse, EKlasse));       feld(3, 1, "Gruppe:", mit(CGruppe, EGruppe));
    feld(4, 0, "Spieltag:", ESpieltag);
    feld(5, 0, "Heim:", EHeim);               feld(5, 1, "Vereinsnr.:", EHeimVereinsnr);
    feld(6, 0, "Gast:", mit(EGast, EGastListe)); feld(6, 1, "Vereinsnr.:", EGastVereinsnr);
    feld(7, 0, "Schiedsrichter:", ESchiedsrName); feld(7, 1, "Nummer:", ESchiedsrNr);
    feld(8, 0, "Landesverb.:", ESchiedsrLandesv);
    feld(9, 0, "Drucktext:", MemoText);
    feld(10, 0, "Wurfvorwahl:", CWurf);       feld(10, 1, "Spieler:", CSpieler);
    feld(11, 0, "Probe:", mit(CProbe, EProbe)); feld(11, 1, "Bahnen:", mit(CBahnen, EBahnen));
    feld(12, 0, "Bahnwahl:", CBahnwahl);
    f->addWidget(CBWurfzeit, 13, 1);
    f->addWidget(CBUebertritt, 13, 3);
    f->addWidget(CBDurchl, 14, 1);
    f->addWidget(CBPunktespiel, 14, 3);
    CBPunktespiel->setToolTip(QStringLiteral("Punkteauswertung nach NBC Vorgabe aktivieren"));
    LSpielleiter = new QLabel;
    LSpielleiter->setToolTip(QStringLiteral("Doppelclick für Spielbericht senden"));
    LWettkStatus1 = new QLabel;
    auto *knoepfe = new QHBoxLayout;
    BtnInfoblock = new QPushButton(QStringLiteral("Infoblock"));
    BtnSpielleiter = new QPushButton(QStringLiteral("Spielleiter"));
    BtnOptionen = new QPushButton(QStringLiteral("Wettkampfoptionen"));
    BtnMannschaft = new QPushButton(QStringLiteral("Mannschaften"));
    BtnImport = new QToolButton;
    BtnImport->setText(QStringLiteral("Import"));
    // A press opens the button's menu at once, as the button has no action of its own here.
    BtnImport->setPopupMode(QToolButton::InstantPopup);
    BtnImport->setToolTip(QStringLiteral("Spieldaten importieren"));
    for (QWidget *b : std::initializer_list<QWidget *>{BtnInfoblock, BtnSpielleiter, BtnOptionen, BtnMannschaft, BtnImport})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    f->addWidget(LSpielleiter, 15, 0, 1, 2);
    f->addWidget(LWettkStatus1, 15, 3);
    f->addLayout(knoepfe, 16, 0, 1, 6);
    // Row 17 is empty and takes the spare height, which keeps the rows above it together at the
    // top.
    f->setRowStretch(17, 1);
    ScrollSpiel = SeiteHinzufuegen(QStringLiteral("Mannschaftskegeln - Spieldaten"), QStringLiteral("Mannschaftskegeln"),
                                   QStringLiteral("Spieldaten"), 1);
    ScrollSpiel->setWidget(s1);
}

// Lays out page 2: title, the team page with its two boxes, and a footer with the button and the
// run state. The boxes are fitted into the team page's own layout, and its callbacks are then tied
// to this window.
void TSpieldaten::mannschaftsSeiteBauen()
{
    auto *s2 = new QWidget;
    auto *l2 = new QVBoxLayout(s2);
    LMannschaftBez->setStyleSheet(QStringLiteral("font-weight: bold"));
    l2->addWidget(LMannschaftBez);
    // The team page builds the player rows; each team box takes the team's name and captain
    // fields and, in place of the bare row panel, the rows. Everything stays inside the page,
    // which finds its rows by name.
    Mannschaftsseite = new TMannschaftsSeite(nullptr, false);
    Mannschaftsseite->DatenbankSetzen(m_db);
    auto team = [this](const char *titel, QLineEdit *name, QLineEdit *mf, QWidget *zeilen, QComboBox *web) {
        auto *g = new QGroupBox(QString::fromUtf8(titel));
        auto *v = new QVBoxLayout(g);
        const auto feld = [v](const char *text, QLineEdit *e, QWidget *dazu) {
            auto *h = new QHBoxLayout;
            auto *l = new QLabel(QString::fromUtf8(text));
            l->setMinimumWidth(120);
            h->addWidget(l);
            h->addWidget(e, 1);
            if (dazu)
                h->addWidget(dazu);
            v->addLayout(h);
        };
        feld("Mannschaft:", name, web);
        feld("Mannschaftsführer:", mf, nullptr);
        // The box takes the panel's place first, and the panel moves into the box afterwards. The
        // other way round the panel would already have left the layout and replaceWidget could not
        // find it. replaceWidget returns the old layout item, which the caller must delete; the
        // panel itself lives on.
        delete Mannschaftsseite->layout()->replaceWidget(zeilen, g);
        v->addWidget(zeilen);
        v->addStretch(1);
        return g;
    };
    for (QComboBox **web : {&CHeimWebListe, &CGastWebListe}) {
        *web = new QComboBox;
        (*web)->setToolTip(QStringLiteral("Mannschaftsaufstellung im Internet"));
        (*web)->addItems({QStringLiteral("Aufstellung holen"), QStringLiteral("Aufstellung speichern")});
        (*web)->setCurrentIndex(-1);
    }
    CHeimWebListe->setObjectName(QStringLiteral("CHeimWebListe"));
    CGastWebListe->setObjectName(QStringLiteral("CGastWebListe"));
    // `activated` fires only on a choice by the user, also when the same entry is picked again.
    // Resetting the box to -1 by code therefore starts no store action.
    connect(CHeimWebListe, &QComboBox::activated, this, [this](int i) { WebListeCloseUp(1, i); });
    connect(CGastWebListe, &QComboBox::activated, this, [this](int i) { WebListeCloseUp(2, i); });
    GBHeim = team("Heim", EHeimMannschBez, EHeimMannschaftsf, Mannschaftsseite->HeimZeilen, CHeimWebListe);
    GBGast = team("Gast", EGastMannschBez, EGastMannschaftsf, Mannschaftsseite->GastZeilen, CGastWebListe);
    GBHeim->setObjectName(QStringLiteral("GBHeim"));
    GBGast->setObjectName(QStringLiteral("GBGast"));
    l2->addWidget(Mannschaftsseite);
    // The captain fields are created by this window, so the team page has to be told which one
    // belongs to team 1 and which to team 2.
    Mannschaftsseite->MannschaftsfuehrerfeldAnmelden(1, EHeimMannschaftsf);
    Mannschaftsseite->MannschaftsfuehrerfeldAnmelden(2, EGastMannschaftsf);
    Mannschaftsseite->ZeileGewaehlt = [this](int z) { ZeileWaehlen(z); };
    // Row edits and row commands leave unsaved changes the close asks about.
    Mannschaftsseite->Geaendert = [this] { Geaendert = true; };
    // The row is selected first because SpielerdatenClick works on m_zeile; without that the form
    // would open for the row chosen before. The throw list below depends on the same order.
    Mannschaftsseite->SpielerdatenOeffnen = [this](int z, QWidget *feld) {
        ZeileWaehlen(z);
        SpielerdatenClick(feld);
    };
    Mannschaftsseite->WurflisteOeffnen = [this](int z) {
        ZeileWaehlen(z);
        WurflisteClick();
    };
    LWettkStatus2 = new QLabel;
    BtnSpieldaten = new QPushButton(QStringLiteral("Spieldaten"));
    auto *unten = new QHBoxLayout;
    unten->addWidget(BtnSpieldaten);
    unten->addWidget(LWettkStatus2, 1);
    l2->addLayout(unten);
    ScrollMannschaft = SeiteHinzufuegen(QStringLiteral("Mannschaftskegeln - Mannschaftsdaten"),
                                        QStringLiteral("Mannschaftskegeln"), QStringLiteral("Mannschaftsdaten"), 2);
    ScrollMannschaft->setWidget(s2);
}

TSpieldaten::~TSpieldaten()
{
    // The shared pointer is cleared only while it still points to this window's view, so a view
    // entered by another window stays. It must happen here, because m_kopfAnsicht destroys the
    // view right after the destructor body.
    if (KopfAnsichten().spiel == m_kopfAnsicht.get())
        KopfAnsichten().spiel = nullptr;
    FensterAbmelden();
}

// Looked up anew on each call, so the result follows the current slot. Callers must expect null
// when there is no team game.
TWettkDef *TSpieldaten::slot() const { return AktWettk(TWettkArt::Mannschaftsspiel); }

// Sets two flags: the window's own, which SpielSpeichern clears after writing, and the one in the
// slot, which AnsichtZeigen preserves over a redisplay.
void TSpieldaten::geaendert()
{
    Geaendert = true;
    if (TWettkDef *w = slot())
        w->Geaendert = 1;
}

void TSpieldaten::SpielerAnzeigen(int k)
{
    if (slot())
        Mannschaftsseite->ZeileAnzeigen(k);
}

// Copies the slot into the fields with m_anzeigen raised, so that the change signals this causes
// can be told from edits. Each way out must lower the flag again, including the early return
// without a slot.
void TSpieldaten::SpieldatenAnzeigen()
{
    TWettkDef *w = slot();
    m_anzeigen = true;
    if (!w) {
        for (QLineEdit *e : PScroll()->findChildren<QLineEdit *>())
            e->clear();
        // Set after the clearing loop, since findChildren searches all levels and also empties the
        // edit inside the date field.
        EDatum->setDate(QDate::currentDate());
        m_anzeigen = false;
        return;
    }
    TMannschaftDef &heim = SpielMannschaft(*w, 1);
    TMannschaftDef &gast = SpielMannschaft(*w, 2);
    EKurzname->setText(w->Kurzname);
    ESpielnr->setText(w->Spielnummer);
    ESpieltag->setText(w->Spieltag);
    EHeim->setText(heim.Name);
    EGast->setText(gast.Name);
    EHeimVereinsnr->setText(heim.Vereinsnr);
    EGastVereinsnr->setText(gast.Vereinsnr);
    ESchiedsrName->setText(w->Schiedsrichter.VornameName);
    ESchiedsrNr->setText(w->Schiedsrichter.Nummer);
    ESchiedsrLandesv->setText(w->Schiedsrichter.Landesverband);
    EHeimMannschaftsf->setText(heim.Mannschaftsfuehrer);
    EGastMannschaftsf->setText(gast.Mannschaftsfuehrer);
    EHeimMannschBez->setText(heim.Name);
    EGastMannschBez->setText(gast.Name);
    LSpielBez->setText(w->Bezeichnung.left(50));
    LMannschaftBez->setText(w->Bezeichnung.left(50));
    CSpielart->setCurrentText(w->Spielart.text());
    CKlasse->setCurrentText(w->Klasse);
    CGruppe->setCurrentText(w->Gruppe);
    CWurf->setCurrentText(w->Wurfvorwahl);
    // Player counts start at 4: 5 gives index 1, and a value below 4 gives no selection.
    CSpieler->setCurrentIndex(w->SpielerJeMannschaft >= 4 ? w->SpielerJeMannschaft - 4 : -1);
    CProbe->setCurrentText(w->Probe);
    BahnenFuellen(*w);
    bahnwahlFuellen(*w);
    const QDate d = delphitime::toDate(w->Datum);
    // A stored date of 0 means none; that and an invalid date show today instead.
    EDatum->setDate(w->Datum != 0 && d.isValid() ? d : QDate::currentDate());
    // The print text is stored in two parts. The line break is added only when the second has
    // content, so a single part gets no trailing empty line.
    MemoText->setPlainText(w->Text2.text().isEmpty() ? w->Text1.text() : w->Text1.text() + '\n' + w->Text2.text());
    CBWurfzeit->setChecked(w->MitWurfzeit);
    CBUebertritt->setChecked(w->Uebertragung);
    CBDurchl->setChecked(w->Durchlauf);
    CBPunktespiel->setChecked(w->Satzpunkte);
    Mannschaftsseite->ZeilenAnzeigen();
    m_anzeigen = false;
}

// Leaves m_anzeigen alone, unlike SpieldatenAnzeigen, because here the emptied values are meant to
// reach the slot as ordinary changes.
void TSpieldaten::SpieldatenLoeschen()
{
    // The pages may sit in the main window's child area: their controls are found below the
    // page container. The row edits pass their clearing into the slot first.
    Mannschaftsseite->ZeilenLeeren();
    for (QLineEdit *e : PScroll()->findChildren<QLineEdit *>())
        e->clear();
    // Free text is emptied in editable boxes; the others hold only list entries, so they are set
    // to no selection.
    for (QComboBox *c : PScroll()->findChildren<QComboBox *>()) {
        if (c->isEditable())
            c->setCurrentText(QString());
        else
            c->setCurrentIndex(-1);
    }
    for (QCheckBox *c : PScroll()->findChildren<QCheckBox *>())
        c->setChecked(false);
    MemoText->clear();
    EDatum->setDate(Uhr::heute());
}

// Writes the slot, not the fields, to the database, which is why a value still being typed has to
// be handed over beforehand. True comes back only after a successful write and the refresh of the
// main list.
bool TSpieldaten::SpielSpeichern()
{
    if (!m_db || !slot())
        return false;
    if (Seite() == 1)   // the field being edited hands its value over
        setFocus();
    try {
        if (!::SpielSpeichern(*m_db, AktWettkNr))
            return false;
        // Cleared only once the write has succeeded; after a refusal or an exception the window
        // still counts as changed.
        Geaendert = false;
        // a list bound to no table shows the games now, on the one just saved
        if (Datenliste->Tabelle().isEmpty())
            SpielListeAnzeigen(slot()->Kurzname);
        else
            Datenliste->Aktualisieren();
        return true;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht gespeichert werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht gespeichert werden."), QString::fromUtf8(e.what()));
    }
    return false;
}

bool TSpieldaten::Speichern() { return SpielSpeichern(); }

// Switches the page, then the main list, then refills the fields. The slot's flag is read before
// the first of these steps and written back after the last one that can alter it.
void TSpieldaten::AnsichtZeigen(int seite)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // Redisplaying fires change events; the slot keeps the changed flag it had.
    const quint8 geaendertVorher = w->Geaendert;
    // Comes before the choice of the list below, because Seite() must already name the new page.
    TKindFensterBasis::AnsichtZeigen(seite);
    ArbeitsseiteFokussiert = false;
    // The row selection is dropped on each switch; the status update at the end then disables the
    // row commands.
    m_zeile = 0;
    // The main list follows the page: the games at this one, or the player addresses.
    if (Seite() == 1)
        SpielListeAnzeigen(w->Kurzname);
    else
        SpielerListeAnzeigen();
    SpieldatenAnzeigen();
    w->Geaendert = geaendertVorher;
    StatusAktualisieren();
}


QString GebdatumAusEingabe(const QString &text, const QDate &heute)
{
    // The pattern checks the form only and is compiled once, being static. Both day and month may
    // have one digit, and a four-digit year begins with 1, 2 or 3.
    static const QRegularExpression muster(
        QStringLiteral("^([012]?[1-9]|[123]0|31)\\.(0?[1-9]|1[012])\\.([123][0-9])?[0-9][0-9]$"));
    const QString t = text.trimmed();
    // Text in the accepted form comes back as typed apart from outer blanks: " 5.3.98 " gives
    // "5.3.98", with neither padding nor a century added.
    if (muster.match(t).hasMatch())
        return t;
    // Reached only by text the pattern refused. The formats are tried in order and the first valid
    // date wins: "1998-03-05" passes the third and gives "05.03.1998".
    for (const char *format : {"d.M.yyyy", "d.M.yy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d.toString(QStringLiteral("dd.MM.yyyy"));
    }
    return heute.toString(QStringLiteral("dd.MM.yyyy"));
}

QString SpielTitel(TWettkDef &w, int slotNr)
{
    const QString heim = SpielMannschaft(w, 1).Name;
    const QString gast = SpielMannschaft(w, 2).Name;
    // One filled team name is enough for the joined form: home "Adler" without a guest gives
    // "Adler - ". With all three empty, slot 3 gives "Spiel 3".
    if (heim.isEmpty() && gast.isEmpty() && w.Kurzname.isEmpty())
        return QStringLiteral("Spiel ") + QString::number(slotNr);
    return heim + QStringLiteral(" - ") + gast;
}

// No window is made here; the factory does that when the main window asks for this kind. It keeps
// the plain `db` pointer, so the database must outlive the registration, and a later
// DatenbankSetzen on one window does not change what the factory passes to the next.
void SpieldatenRegistrieren(TDatenbank *db)
{
    KindFabrikRegistrieren(faSpieldaten, [db] { return static_cast<TKindFenster *>(new TSpieldaten(db)); });
    GebauteKindarten() |= faSpieldaten;
}
