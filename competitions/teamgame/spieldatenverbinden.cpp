// The team game window: the field changes, menus and buttons wired to their handlers.
#include "competitions/teamgame/spieldatenintern.h"

// Every edit of a field passes into the slot at once.
void TSpieldaten::feldaenderungenVerbinden()
{
    // While m_anzeigen is set the getter yields no slot, so values the window itself puts into the
    // fields have no game to land in. Otherwise slot() is asked anew at each call, so an edit
    // reaches the game that is current then, not the one current when the fields were wired.
    const TFeldbindung b{this, [this]() -> TWettkDef * { return m_anzeigen ? nullptr : slot(); }, [this] { geaendert(); }};
    auto text = [&b](QLineEdit *e, auto setzen) { b.Text(e, setzen); };
    auto kombi = [&b](QComboBox *c, auto setzen) { b.Kombi(c, setzen); };
    auto haken = [&b](QCheckBox *c, auto setzen) { b.Haken(c, setzen); };
    // The new name is stored before kurznameGeaendert runs, since that call gets only the record.
    text(EKurzname, [this](TWettkDef &w, const QString &t) {
        w.Kurzname = t;
        kurznameGeaendert(w);
    });
    text(ESpielnr, [](TWettkDef &w, const QString &t) { w.Spielnummer = t; });
    text(ESpieltag, [](TWettkDef &w, const QString &t) { w.Spieltag = t; });
    // Both name fields of a team (game data and team data page) carry its name.
    for (QLineEdit *e : {EHeim, EHeimMannschBez, EGast, EGastMannschBez}) {
        // The two home fields give 1 and the two guest fields give 2. The handler captures the
        // number by value because it runs long after this loop has ended.
        const int team = e == EHeim || e == EHeimMannschBez ? 1 : 2;
        text(e, [this, team](TWettkDef &w, const QString &t) {
            SpielMannschaft(w, team).Name = t;
            titelGeaendert(w, team);
        });
    }
    text(EHeimVereinsnr, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 1).Vereinsnr = t; });
    text(EGastVereinsnr, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 2).Vereinsnr = t; });
    text(ESchiedsrName, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.VornameName = t; });
    text(ESchiedsrNr, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.Nummer = t; });
    text(ESchiedsrLandesv, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.Landesverband = t; });
    text(EHeimMannschaftsf, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 1).Mannschaftsfuehrer = t; });
    text(EGastMannschaftsf, [](TWettkDef &w, const QString &t) { SpielMannschaft(w, 2).Mannschaftsfuehrer = t; });
    // Only the first 20 characters of the text are kept.
    kombi(CSpielart, [](TWettkDef &w, const QString &t, int) { w.Spielart.setText(t.left(20)); });
    kombi(CKlasse, [](TWettkDef &w, const QString &t, int) { w.Klasse = t; });
    kombi(CGruppe, [](TWettkDef &w, const QString &t, int) { w.Gruppe = t; });
    kombi(CWurf, [this](TWettkDef &w, const QString &t, int) { WurfvorwahlGewaehlt(w, t); });
    kombi(CSpieler, [this](TWettkDef &w, const QString &, int i) { spielerzahlGesetzt(w, i); });
    // ProbevorwahlLesen gets only the record, so the new text has to be in w.Probe before the
    // call.
    kombi(CProbe, [](TWettkDef &w, const QString &t, int) {
        w.Probe = t;
        ProbevorwahlLesen(w);
    });
    kombi(CBahnen, [this](TWettkDef &w, const QString &t, int) {
        // While m_bahnenFuellen is set, a change of the box leaves the game's lane range, lane
        // choice list and change plan alone.
        if (m_bahnenFuellen)
            return;
        // The range is stored first because the two calls after it take the same record. The plan
        // is chosen last, using the text that CWurf shows at that moment.
        BahnbereichSetzen(w, t);
        bahnwahlFuellen(w);
        BahnwechselPlanWaehlen(w, CWurf->currentText());
    });
    kombi(CBahnwahl, [](TWettkDef &w, const QString &, int i) {
        // A combo box reports index -1 when nothing is selected; it is stored as 0, so Bahnwahl is
        // not negative. The plan is chosen afterwards from the updated record.
        w.Bahnwahl = qMax(i, 0);
        BahnwechselPlanWaehlen(w);
    });
    haken(CBWurfzeit, [](TWettkDef &w, bool an) { w.MitWurfzeit = an; });
    haken(CBUebertritt, [](TWettkDef &w, bool an) { w.Uebertragung = an; });
    haken(CBDurchl, [](TWettkDef &w, bool an) { w.Durchlauf = an; });
    haken(CBPunktespiel, [this](TWettkDef &w, bool an) { punktespielGesetzt(w, an); });
    b.Datum(EDatum);
    // The print text gets a switch for m_anzeigen, the same flag the slot getter of the binding
    // tests. While it is on, edits through the binding find no slot.
    b.Drucktext(MemoText, [this](bool an) { m_anzeigen = an; });
}

// The mouse and drops on the header fields, their pick-list buttons and the filter.
void TSpieldaten::kopffelderVerbinden()
{
    // An event filter lets the window see the events of these widgets before the widgets
    // themselves do; eventFilter tells them apart by the object it is given.
    EKurzname->installEventFilter(this);
    LSpielleiter->installEventFilter(this);
    EKurzname->setToolTip(QStringLiteral("eindeutiger Speichername"));
    // The arrow sits inside the name field at its right end. Its handler reads the field when
    // clicked, so it looks for the name as typed by then.
    QAction *positionieren = EKurzname->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QLineEdit::TrailingPosition);
    positionieren->setToolTip(QStringLiteral("Spiel in der Liste zeigen"));
    connect(positionieren, &QAction::triggered, this, [this] { SpielListePositionieren(EKurzname->text()); });
    // Pressing a team field makes that team the current one; the name fields take list drops.
    for (QLineEdit *e : {EHeim, EHeimVereinsnr, EHeimMannschBez, EGast, EGastVereinsnr, EGastMannschBez})
        e->installEventFilter(this);
    ZeilenzielSetzen({EKurzname, EHeim, EHeimMannschBez, EGastMannschBez});
    for (QLineEdit *e : {ESpielnr, ESpieltag})
        e->installEventFilter(this);

    connect(EGruppe, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Gruppe"), CGruppe); });
    connect(EKlasse, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Klasse"), CKlasse); });
    connect(ESpielart, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Spielart"), CSpielart); });
    connect(EProbe, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Probe"), CProbe); });
    // The team list has no combo box to fill from, so nullptr takes that place and the guest name
    // field is passed as the third argument.
    connect(EGastListe, &QToolButton::clicked, this,
            [this] { AuswahllisteZeigen(QStringLiteral("Mannschaft"), nullptr, EGast); });
    connect(EBahnen, &QToolButton::clicked, this, [this] { BahnvorwahlZeigen(); });
    connect(FilterAnwenden, &QAction::triggered, this, [this] { FilterKlick(); });
    connect(FilterLoeschen, &QAction::triggered, this, [this] { FilterKlick(); });
}

// Builds PopupAktuell and keeps each action in a member so that later code can enable or hide it.
// Call it once and after ESchiedsrName exists: a second call would make another menu and put a
// second arrow into that field.
void TSpieldaten::menueAktuellBauen()
{
    PopupAktuell = new QMenu(this);
    auto eintrag = [this](const char *titel, auto handler) {
        // The titles are UTF-8 literals, some with letters such as ß, so they are decoded
        // explicitly rather than as Latin-1.
        QAction *a = PopupAktuell->addAction(QString::fromUtf8(titel));
        // The window is the context object of the connection, so Qt drops the connection when the
        // window is destroyed and the handler cannot run on a dead one.
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    MDatenbank = eintrag("Wettkampf in Datenbank", [this] {
        // The game is saved only while the data list shows the SPIEL table; with another table
        // there the click does nothing.
        if (Datenliste->Tabelle() == QLatin1String("SPIEL"))
            SpielSpeichern();
    });
    MSpeichern = eintrag("Wettkampf speichern...", [this] { DateiSpeichernClick(); });
    MWettkExport = eintrag("Wettkampf exportieren ...", [this] { WettkExportClick(); });
    PopupAktuell->addSeparator();
    MWettkStart = eintrag("Wettkampf Start      ", [this] { WettkStartClick(); });
    MWettkAbbrechen = eintrag("Wettkampf abbrechen", [this] { WettkAbbrechenClick(); });
    MWettkSchliessen = eintrag("Wettkampf schließen", [this] { WettkSchliessenClick(); });
    PopupAktuell->addSeparator();
    // This entry goes through the program's command call instead of a method of the window. When
    // BefehlAusfuehren returns false, a notice naming the Spielerkarte appears instead.
    MSpielerkarte = eintrag("Spielerkarte...", [] {
        if (!BefehlAusfuehren(Befehl::MSpielerkarte))
            DienstFehltHinweis(QStringLiteral("Spielerkarte"));
    });
    MSpielerdaten = eintrag("Spielerdaten...", [this] { SpielerdatenClick(); });
    MWurfliste = eintrag("Wurfliste...", [this] { WurflisteClick(); });
    MSpielerinfo = eintrag("Spielerinfo...", [this] { SpielerinfoClick(); });
    MSpielerDatenbank = eintrag("Spieler in Datenbank", [this] { SpielerInDatenbank(); });
    PopupAktuell->addSeparator();
    MSpielleiter = eintrag("Spielleiter...", [this] { SpielleiterZeigen(); });
    MSchiedsrichter = eintrag("Schiedsrichter...", [this] { SchiedsrichterZeigen(); });
    // This action belongs to the referee name field and not to the menu, although it is set up
    // here beside the referee entry.
    QAction *liste = ESchiedsrName->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    liste->setToolTip(QStringLiteral("Schiedsrichtername"));
    // the name field's arrow drops the referee list down below the field
    connect(liste, &QAction::triggered, this, [this] {
        if (!slot())
            return;
        // The dialog is a local object and ends with this handler. It gets the database before it
        // is shown, then the three fields for name, association and number, in that order.
        TSchiedsrichter d(this);
        d.DatenbankSetzen(m_db);
        d.AlsDropDownZeigen(ESchiedsrName, ESchiedsrLandesv, ESchiedsrNr);
    });
    MWettkoptionen = eintrag("Wettkampfoptionen...", [this] { WettkoptionenClick(); });
    MFiltern = eintrag("Filterdialog ...", [this] { FilterdialogClick(); });
    MMannschaften = eintrag("Mannschaften", [this] { MannschaftenClick(); });
    MMannschaften->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    MAlleWurflisten = eintrag("alle Wurflisten drucken", [this] { AlleWurflistenClick(); });
    // Enabled by the first status refresh.
    for (QAction *a : {MWettkStart, MWettkAbbrechen, MWettkSchliessen})
        a->setEnabled(false);
}

// The context menu of both team boxes. Three entries call the same methods as their counterparts
// in PopupAktuell but are actions of their own, so enabling or disabling one there has no effect
// here.
void TSpieldaten::menueMannschaftBauen()
{
    PopupMannschaft = new QMenu(this);
    connect(PopupMannschaft->addAction(QStringLiteral("Spielleiter...")), &QAction::triggered, this,
            [this] { SpielleiterZeigen(); });
    connect(PopupMannschaft->addAction(QStringLiteral("Schiedsrichter...")), &QAction::triggered, this,
            [this] { SchiedsrichterZeigen(); });
    connect(PopupMannschaft->addAction(QStringLiteral("Wettkampfoptionen...")), &QAction::triggered, this,
            [this] { WettkoptionenClick(); });
    QAction *spieldaten = PopupMannschaft->addAction(QStringLiteral("Spieldaten"));
    spieldaten->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    connect(spieldaten, &QAction::triggered, this, [this] { AnsichtZeigen(1); });
    for (QGroupBox *g : {GBHeim, GBGast}) {
        // Qt emits customContextMenuRequested only under this policy; with the default one the
        // handler below would not be called.
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the box that was clicked, while popup()
        // expects screen coordinates. Hence each connection captures its own box for the
        // conversion.
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint &p) { PopupMannschaft->popup(g->mapToGlobal(p)); });
    }
}

// Builds the edit menu shared by the text fields. Its actions are not tied to one field: each
// looks up the focused widget when triggered, so the focus decides what is edited.
void TSpieldaten::menueBearbeitenBauen()
{
    PopupBearbeiten = new QMenu(this);
    // The standard keys passed in convert to a QKeySequence, which gives each platform its usual
    // shortcut, for example Ctrl+C or Cmd+C for Copy.
    const auto bearbeiten = [this](const char *titel, QKeySequence taste) {
        QAction *a = PopupBearbeiten->addAction(QString::fromUtf8(titel));
        a->setShortcut(taste);
        return a;
    };
    MRueckgaengig = bearbeiten("Rückgängig", QKeySequence::Undo);
    PopupBearbeiten->addSeparator();
    MAusschneiden = bearbeiten("Ausschneiden", QKeySequence::Cut);
    MKopieren = bearbeiten("Kopieren", QKeySequence::Copy);
    MEinfuegen = bearbeiten("Einfügen", QKeySequence::Paste);
    MLoeschen = bearbeiten("Löschen", QKeySequence::Delete);
    PopupBearbeiten->addSeparator();
    MAllesMarkieren = bearbeiten("Alles markieren", QKeySequence::SelectAll);
    // aboutToShow fires just before the menu appears, so PopupBearbeitenPopup runs ahead of every
    // opening.
    connect(PopupBearbeiten, &QMenu::aboutToShow, this, &TSpieldaten::PopupBearbeitenPopup);
    // Makes one handler from two member functions, the first for a line edit and the second for a
    // plain text edit. The focused widget picks between them; with no focus, or a widget of
    // another kind, both casts give null and nothing happens. The pointers are captured by value
    // because the handler outlives this call.
    const auto aufFeld = [](auto zeile, auto text) {
        return [zeile, text] {
            QWidget *f = QApplication::focusWidget();
            if (auto *e = qobject_cast<QLineEdit *>(f))
                (e->*zeile)();
            else if (auto *t = qobject_cast<QPlainTextEdit *>(f))
                (t->*text)();
        };
    };
    connect(MRueckgaengig, &QAction::triggered, this, aufFeld(&QLineEdit::undo, &QPlainTextEdit::undo));
    connect(MAusschneiden, &QAction::triggered, this, aufFeld(&QLineEdit::cut, &QPlainTextEdit::cut));
    connect(MKopieren, &QAction::triggered, this, aufFeld(&QLineEdit::copy, &QPlainTextEdit::copy));
    connect(MEinfuegen, &QAction::triggered, this, aufFeld(&QLineEdit::paste, &QPlainTextEdit::paste));
    connect(MAllesMarkieren, &QAction::triggered, this, aufFeld(&QLineEdit::selectAll, &QPlainTextEdit::selectAll));
    // Delete is written out because the two classes differ. del() removes the selection or,
    // without one, the character after the cursor, whereas the text edit loses only selected text.
    // Both calls would also alter a read-only field, so that is tested first.
    connect(MLoeschen, &QAction::triggered, this, [] {
        QWidget *f = QApplication::focusWidget();
        if (auto *e = qobject_cast<QLineEdit *>(f); e && !e->isReadOnly())
            e->del();
        else if (auto *t = qobject_cast<QPlainTextEdit *>(f); t && !t->isReadOnly())
            t->textCursor().removeSelectedText();
    });
    // The header fields, the team fields and the print text show it as their field menu.
    std::vector<QWidget *> bearbeitbar{EKurzname, ESpielnr, ESpieltag, EHeim, EGast, EHeimVereinsnr, EGastVereinsnr,
                                       ESchiedsrName, ESchiedsrNr, ESchiedsrLandesv, EHeimMannschaftsf,
                                       EGastMannschaftsf, EHeimMannschBez, EGastMannschBez, MemoText};
    // In an editable combo box the inner line edit takes the typing and the focus, so the menu
    // hangs on that. lineEdit() is null for a box that is not editable, so these four must be
    // editable before this runs.
    for (QComboBox *c : {CSpielart, CKlasse, CGruppe, CProbe})
        bearbeitbar.push_back(c->lineEdit());
    for (QWidget *feld : bearbeitbar) {
        feld->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(feld, &QWidget::customContextMenuRequested, this, [this, feld](const QPoint &p) {
            // A right click need not move the focus, yet the menu actions work on the focused
            // widget. Without this line Cut or Paste could hit the field used before.
            feld->setFocus();
            PopupBearbeiten->popup(feld->mapToGlobal(p));
        });
    }
}

// The import menu, the buttons and the mouse over the pages.
void TSpieldaten::knoepfeVerbinden()
{
    // A list or date field without the focus leaves the wheel to the page; the mouse entering
    // a team box.
    for (QScrollArea *seite : {ScrollSpiel, ScrollMannschaft}) {
        // The search covers all nested children but only those present now. A combo or spin box
        // added to a page later gets no filter, so the pages must be built first.
        for (QWidget *w : seite->widget()->findChildren<QWidget *>())
            if (qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractSpinBox *>(w))
                w->installEventFilter(this);
    }
    for (QGroupBox *g : {GBHeim, GBGast})
        g->installEventFilter(this);

    PopupImport = new QMenu(this);
    MImportLigaweb = PopupImport->addAction(QStringLiteral("Import Ligaverwaltung..."));
    connect(MImportLigaweb, &QAction::triggered, this, [this] { LigawebImportClick(); });
    MImportExcel = PopupImport->addAction(QStringLiteral("Excel"));
    connect(MImportExcel, &QAction::triggered, this, [this] {
        // Without a game in the slot the import is not started, and the fields are redrawn only
        // when it reports success.
        if (slot() && WettkampfExport->ExcelImportieren())
            SpieldatenAnzeigen();
    });
    // With a menu set, pressing the button opens the menu, so the import button needs no click
    // handler of its own.
    BtnImport->setMenu(PopupImport);

    // View 1 is the game data page and view 2 the team page; the Spieldaten entry of the team menu
    // also uses 1.
    connect(BtnSpieldaten, &QPushButton::clicked, this, [this] { AnsichtZeigen(1); });
    connect(BtnMannschaft, &QPushButton::clicked, this, [this] { AnsichtZeigen(2); });
    connect(BtnOptionen, &QPushButton::clicked, this, [this] { WettkoptionenClick(); });
    connect(BtnSpielleiter, &QPushButton::clicked, this, [this] { SpielleiterZeigen(); });
    connect(BtnInfoblock, &QPushButton::clicked, this, [this] {
        // The info block takes the database by reference, so m_db must be set, and a game must be
        // in the slot.
        if (slot() && m_db) {
            TInfoblock d(*m_db, 1, this);
            d.Aktivieren();
            // centred on the screen: the window it belongs to is not where its pages show
            d.adjustSize();
            // The size is settled by adjustSize beforehand; centring first would leave the dialog
            // off centre once it grew or shrank.
            BildschirmMitte(&d);
            ModalZeigen(&d);
        }
    });
}

// Last steps of the window's set-up. The controls in the table must all exist by now, since each
// pointer is used directly.
void TSpieldaten::erstellenSchritte()
{
    // The engine fills and reads the header and the player rows through the control names.
    const std::pair<QWidget *, const char *> namen[] = {
        {EKurzname, "EKurzname"}, {ESpielnr, "ESpielnr"}, {ESpieltag, "ESpieltag"}, {EHeim, "EHeim"},
        {EGast, "EGast"}, {EHeimVereinsnr, "EHeimVereinsnr"}, {EGastVereinsnr, "EGastVereinsnr"},
        {ESchiedsrName, "ESchiedsrName"}, {ESchiedsrNr, "ESchiedsrNr"}, {ESchiedsrLandesv, "ESchiedsrLandesv"},
        {EHeimMannschaftsf, "EHeimMannschaftsf"}, {EGastMannschaftsf, "EGastMannschaftsf"},
        {EHeimMannschBez, "EHeimMannschBez"}, {EGastMannschBez, "EGastMannschBez"}, {CSpielart, "CSpielart"},
        {CKlasse, "CKlasse"}, {CGruppe, "CGruppe"}, {CWurf, "CWurf"}, {CSpieler, "CSpieler"}, {CProbe, "CProbe"},
        {CBahnen, "CBahnen"}, {CBahnwahl, "CBahnwahl"}, {EDatum, "EDatum"}, {MemoText, "MemoText"},
        {CBWurfzeit, "CBWurfzeit"}, {CBUebertritt, "CBUebertritt"}, {CBDurchl, "CBDurchl"},
        {CBPunktespiel, "CBPunktespiel"}, {LWettkStatus1, "LWettkStatus1"}, {LWettkStatus2, "LWettkStatus2"},
        {LSpielleiter, "LSpielleiter"}, {LSpielBez, "LSpielBez"}, {LMannschaftBez, "LMannschaftBez"},
        {EGruppe, "EGruppe"}, {EKlasse, "EKlasse"}, {ESpielart, "ESpielart"}, {EProbe, "EProbe"},
        {EBahnen, "EBahnen"}, {EFilter, "EFilter"},
        {BtnInfoblock, "BtnInfoblock"}, {BtnImport, "BtnImport"},
    };
    // A control added to the table needs its name spelled exactly as the lookup expects it, since
    // nothing here checks it against the member.
    for (const auto &[w, name] : namen)
        w->setObjectName(QString::fromLatin1(name));

    // Pick lists and the lane ranges of the slot's preset.
    if (Werte) {
        Werte->ComboBoxFuellen(QStringLiteral("Gruppe"), CGruppe);
        Werte->ComboBoxFuellen(QStringLiteral("Klasse"), CKlasse);
        Werte->ComboBoxFuellen(QStringLiteral("Spielart"), CSpielart);
        Werte->ComboBoxFuellen(QStringLiteral("Probe"), CProbe);
    }
    if (TWettkDef *w = slot()) {
        // The mark is cleared after the pick lists are filled, so nothing done up to here counts
        // as an edit of the game.
        w->Geaendert = 0;
        BahnenFuellen(*w);
    }

    // The league link's import only while the link is in use.
    MImportLigaweb->setVisible(LigawebVerwenden);
    // Hiding the button takes its whole menu with it, the Excel entry included.
    BtnImport->setVisible(LigawebVerwenden);

    FensterAnpassen(EFilter, {EFilter, CGruppe, CKlasse, CSpielart, CProbe, CBahnen});

    // The pages move into the main window's child area while the window is active: the view
    // looks for the controls below the page container, which goes with them.
    m_kopfAnsicht = std::make_unique<TWidgetKopfAnsicht>(PScroll());
    // The shared entry is only a plain reference to the view; m_kopfAnsicht stays the owner, so
    // the entry is good only as long as this window keeps that view.
    KopfAnsichten().spiel = m_kopfAnsicht.get();
}
