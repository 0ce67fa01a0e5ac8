// Page 1 of the competition window (the header and the list filter) and the window's menus.
#include "competitions/common/ausgabemenues.h"
#include "competitions/common/bahnauswahl.h"
#include "competitions/common/kopfraster.h"
#include "competitions/common/laufmenue.h"
#include "competitions/individual/wettkampfdatenfenster.h"

#include "competitions/common/datenlistebindung.h"
#include "competitions/individual/mannschaftendialog.h"
#include "competitions/individual/starterliste.h"
#include "competitions/individual/wettkspeicher.h"
#include "competitions/teamgame/kopffelder.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "lanes/bus/timermodul.h"
#include "data/db/datenbank.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/vorgaben.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/bahnvorwahl.h"
#include "engine/windows/kleinedialoge.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/datenbankfehler.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "lanes/results/einzelergebnis.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace {
const QString Laufzeit = QStringLiteral("Laufzeit");

// The object name is what the engine uses to find the field, so it must equal the name it asks
// for. A limit of 0 leaves Qt's default length.
QLineEdit *zeile(int grenze, const char *name)
{
    auto *e = new QLineEdit;
    if (grenze > 0)
        e->setMaxLength(grenze);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// The limit applies to editable combos alone: a combo that cannot be edited has no line edit, and
// lineEdit() would return null.
QComboBox *auswahl(bool editierbar, int grenze, const char *name)
{
    auto *c = new QComboBox;
    c->setEditable(editierbar);
    if (editierbar && grenze > 0)
        c->lineEdit()->setMaxLength(grenze);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

QToolButton *knopf(const char *hinweis, const char *name)
{
    auto *b = new QToolButton;
    b->setText(QStringLiteral("..."));
    b->setToolTip(QString::fromUtf8(hinweis));
    b->setObjectName(QString::fromLatin1(name));
    return b;
}
} // namespace

// Creates the controls first and arranges them after that. Nothing is connected here, so adding
// entries writes nothing into the slot; menuesBauen and kopfVerbinden attach the handlers later
// and need the pointers set here.
void TWettkampfdaten::seiteWettkampfBauen()
{
    // Limits follow the columns of WETTKAMPF the fields are saved to.
    EWettknr = zeile(10, "EWettknr");
    EKurzname = zeile(30, "EKurzname");
    EKurzname->setToolTip(QStringLiteral("eindeutiger Speichername"));
    EWettkampf = zeile(50, "EWettkampf");
    EClub = zeile(30, "EClub");
    ESchiedsrName = zeile(50, "ESchiedsrName");
    ESchiedsrNr = zeile(20, "ESchiedsrNr");
    ESchiedsrLandesv = zeile(50, "ESchiedsrLandesv");
    EDatum = new QDateEdit;
    EDatum->setObjectName(QStringLiteral("EDatum"));
    EDatum->setCalendarPopup(true);
    EDatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    CGruppe = auswahl(true, 20, "CGruppe");
    CWurf = auswahl(false, 0, "CWurf");
    CWurf->addItems(WurfvorwahlNamen());
    CStartart = auswahl(false, 0, "CStartart");
    // The order carries meaning: kopfVerbinden saves the index as Startart, so "zirkulärer Start"
    // is 3 and "Reihenstart" 5. A new kind belongs at the end.
    CStartart->addItems({QStringLiteral("frei definiert"), QStringLiteral("Classic 4 Bahnen Start"),
                         QStringLiteral("Classic 6 Bahnen Start"), QStringLiteral("zirkulärer Start"),
                         QStringLiteral("zirkulärer 4 Bahnen Start"), QStringLiteral("Reihenstart")});
    CProbe = auswahl(true, 20, "CProbe");
    CBahnen = auswahl(false, 0, "CBahnen");
    MemoText = new QTextEdit;
    MemoText->setObjectName(QStringLiteral("MemoText"));
    MemoText->setAcceptRichText(false);
    MemoText->setMaximumHeight(48);
    CBWurfzeit = new QCheckBox(QStringLiteral("Wurfzeit einschalten"));
    CBUebertritt = new QCheckBox(QStringLiteral("Übertritt einschalten"));
    CBDurchl = new QCheckBox(QStringLiteral("Durchläufer einschalten"));
    CBMannschaftswertung = new QCheckBox(QStringLiteral("Mannschaftswertung"));
    const std::pair<QWidget *, const char *> namen[] = {
        {CBWurfzeit, "CBWurfzeit"}, {CBUebertritt, "CBUebertritt"}, {CBDurchl, "CBDurchl"},
        {CBMannschaftswertung, "CBMannschaftswertung"}};
    for (const auto &[w, n] : namen)
        w->setObjectName(QString::fromLatin1(n));
    auto label = [](const char *name) {
        auto *l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    LSpielartWert = label("LSpielartWert");
    LWettkBez = label("LWettkBez");
    LWettkBez->setStyleSheet(QStringLiteral("font-weight: bold"));
    LSpielleiter = label("LSpielleiter");
    LWettkStatus1 = label("LWettkStatus1");
    EProbe = knopf("Probevorgaben bearbeiten", "EProbe");
    EGruppe = knopf("Gruppen bearbeiten", "EGruppe");
    EBahnen = knopf("Bahnvorwahl", "EBahnen");
    // Hands over the two filter actions as well; kopfVerbinden connects them to FilterKlick, so
    // they must be set before it runs.
    EFilter = FilterfeldBauen(this, FilterLoeschen, FilterAnwenden);
    EFilter->setObjectName(QStringLiteral("EFilter"));

    auto *s = new QWidget;
    TKopfRaster raster(s);
    QGridLayout *f = raster.Gitter;
    auto feld = [&raster](int r, int c, const char *titel, QWidget *w) { raster.Feld(r, c, titel, w); };
    auto mit = &TKopfRaster::MitKnopf;
    f->addWidget(LWettkBez, 0, 0, 1, 3);
    f->addWidget(new QLabel(QStringLiteral("Filter:")), 0, 4);
    f->addWidget(EFilter, 0, 5);
    feld(1, 0, "Wettkampfnr.:", EWettknr);           feld(1, 1, "Kurzname:", EKurzname);
    feld(2, 0, "Wettkampf:", EWettkampf);            feld(2, 1, "Club:", EClub);
    feld(3, 0, "Datum:", EDatum);                    feld(3, 1, "Gruppe:", mit(CGruppe, EGruppe));
    feld(4, 0, "Name:", ESchiedsrName);              feld(4, 1, "Nummer:", ESchiedsrNr);
    feld(5, 0, "Landesverb.:", ESchiedsrLandesv);
    feld(6, 0, "Drucktext:", MemoText);
    feld(7, 0, "Wurfvorwahl:", CWurf);               feld(7, 1, "Startart:", CStartart);
    feld(8, 0, "Probe:", mit(CProbe, EProbe));       feld(8, 1, "Bahnen:", mit(CBahnen, EBahnen));
    f->addWidget(CBWurfzeit, 9, 1);
    f->addWidget(CBUebertritt, 9, 3);
    f->addWidget(CBDurchl, 10, 1);
    f->addWidget(CBMannschaftswertung, 10, 3);
    f->addWidget(LSpielartWert, 10, 5);
    BtnWettkInfoblock = new QPushButton(QStringLiteral("Infoblock"));
    BtnSpielleiter = new QPushButton(QStringLiteral("Spielleiter"));
    BtnOptionen = new QPushButton(QStringLiteral("Wettkampfoptionen"));
    BtnWettkMannschaft = new QPushButton(QStringLiteral("Mannschaften"));
    BtnStarter1 = new QPushButton(QStringLiteral("Starterliste"));
    auto *k = new QHBoxLayout;
    for (QPushButton *b : {BtnWettkInfoblock, BtnSpielleiter, BtnOptionen, BtnWettkMannschaft, BtnStarter1})
        k->addWidget(b);
    k->addStretch(1);
    f->addWidget(LSpielleiter, 11, 0, 1, 3);
    f->addWidget(LWettkStatus1, 11, 3);
    f->addLayout(k, 12, 0, 1, 6);
    // Row 13 is empty and takes the spare height, which keeps the rows above together at the top.
    f->setRowStretch(13, 1);
    ScrollWettkampf = SeiteHinzufuegen(QStringLiteral("Wettkampf - Wettkampfdaten"), QStringLiteral("Einzelkegeln"),
                                       QStringLiteral("Wettkampfdaten"), 0x1);
    // The scroll area takes ownership of the page widget and with it of the controls laid out on
    // it.
    ScrollWettkampf->setWidget(s);
}

// Runs after the pages are built, because page 1's buttons get the same handlers as the menu
// entries. The handlers ask slot() at the time of the click, as the current slot can change or be
// missing.
void TWettkampfdaten::menuesBauen()
{
    PopupAktuell = new QMenu(this);
    // With this as context object the connections end with the window, so no handler runs on a
    // destroyed one.
    auto eintrag = [this](QMenu *m, const char *titel, auto handler) {
        QAction *a = m->addAction(QString::fromUtf8(titel));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    QMenu *m = PopupAktuell;
    MDatenbank = eintrag(m, "Wettkampf in Datenbank", [this] {
        // Saves just while the main list shows the competitions, unlike cbDatensatzSpeichern,
        // which also accepts an empty table name.
        if (Datenliste->Tabelle() == QLatin1String("WETTKAMPF"))
            WettkampfInDatenbankSpeichern();
    });
    MSpeichern = eintrag(m, "Wettkampf speichern...", [this] {
        if (slot())
            WettkampfSpeichern(true);
    });
    MWettkExport = eintrag(m, "Wettkampf exportieren ...", [this] {
        if (slot())
            WettkampfExport->Exportieren();
    });
    m->addSeparator();
    MWettkStart = eintrag(m, "Wettkampf Start      ", [this] {
        if (slot())
            WettkampfStartStop(true);
    });
    MWettkAbbrechen = eintrag(m, "Wettkampf abbrechen", [this] { LaufAbbrechen(slot(), QStringLiteral("Wettkampf beenden ?")); });
    MWettkSchliessen = eintrag(m, "Wettkampf schließen", [this] {
        if (slot())
            WettkampfSchliessen();
    });
    m->addSeparator();
    MSpielerkarte = eintrag(m, "Spielerkarte...", [] {
        // A command that returns false was not carried out; the user then gets a notice in place
        // of silence.
        if (!BefehlAusfuehren(Befehl::MSpielerkarte))
            DienstFehltHinweis(QStringLiteral("Spielerkarte"));
    });
    MSpielerdaten = eintrag(m, "Spielerdaten...", [this] {
        // The order of the conditions matters: the form opens for a selected row alone, and the
        // row is taken over only when Zeigen returns true.
        if (slot() && AktSpielerZeile() > 0 && SpielerdatenFormular->Zeigen(AktSpielerZeile()))
            StarterdatenUebernommen(AktSpielerZeile());
    });
    MWurfliste = eintrag(m, "Wurfliste...", [this] {
        TWettkDef *w = slot();
        if (!w || AktSpielerZeile() < 1)
            return;
        // The result window is given the player number, not the row: if Spielerliste[3] is 7, row
        // 3 opens player 7.
        TEinzelergebnis d(AktWettkNr, w->Spielerliste[AktSpielerZeile()], this);
        ModalZeigen(&d);
    });
    MSpielerinfo = eintrag(m, "Spielerinfo...", [this] {
        TWettkDef *w = slot();
        if (!w || AktSpielerZeile() < 1)
            return;
        const TSpielerDef &s = StarterInZeile(*w, AktSpielerZeile());
        SpielerinfoBearbeiten(this, QStringLiteral("Spielerinfo für Spieler "), s, StarterSpielt(s));
    });
    MSpielerDatenbank = eintrag(m, "Spieler in Datenbank", [this] { SpielerInDatenbank(); });
    m->addSeparator();
    auto spielleiter = [this] {
        if (TWettkDef *w = slot())
            SpielleiterWaehlen(this, m_db, *w, LSpielleiter);
    };
    auto schiedsrichter = [this] {
        if (slot())
            SchiedsrichterWaehlen(this, m_db, ESchiedsrName, ESchiedsrLandesv, ESchiedsrNr);
    };
    // Opened from the button (knopf true) it also refreshes the group values from the slot's list
    // afterwards; the menu entry leaves them. While the dialog is open it can redraw single rows
    // through StarterAnzeigen, and the whole list follows at the end.
    auto mannschaften = [this](bool knopf) {
        TWettkDef *w = slot();
        if (!w)
            return;
        TMannschaften d(this);
        d.StarterAnzeigen = [this](int k) { ZeileAnzeigen(k); };
        BildschirmMitte(&d);
        ModalZeigen(&d);
        if (knopf && Werte)
            Werte->ListeFuellen(QStringLiteral("Gruppe"), w->ListeGruppe);
        ListeAnzeigen();
    };
    auto optionen = [this] {
        // Without a slot the command is not tried and no notice appears, since && stops first; the
        // status refresh runs either way.
        if (slot() && !BefehlAusfuehren(Befehl::TWettkoptionen))
            DienstFehltHinweis(QStringLiteral("Wettkampfoptionen"));
        StatusAktualisieren();
    };
    MSpielleiter = eintrag(m, "Spielleiter...", spielleiter);
    MSchiedsrichter = eintrag(m, "Schiedsrichter...", schiedsrichter);
    MMannschaftsliste = eintrag(m, "Mannschaftsliste...", [mannschaften] { mannschaften(false); });
    MWettkoptionen = eintrag(m, "Wettkampfoptionen...", optionen);
    m->addSeparator();
    MWettkampfdaten = eintrag(m, "Wettkampfdaten", [this] { AnsichtZeigen(1); });
    MWettkampfdaten->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    MStartliste = eintrag(m, "Startliste", [this] { AnsichtZeigen(2); });
    MStartliste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MBahnbelegung = eintrag(m, "Bahnbelegung", [this] { AnsichtZeigen(3); });
    MBahnbelegung->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    // A shortcut in a popup menu works only if its action also belongs to a visible widget; adding
    // the three to the window makes Ctrl+W, Ctrl+S and Ctrl+B work while the menu is closed.
    for (QAction *a : {MWettkampfdaten, MStartliste, MBahnbelegung})
        addAction(a);
    connect(BtnSpielleiter, &QPushButton::clicked, this, spielleiter);
    connect(BtnOptionen, &QPushButton::clicked, this, optionen);
    connect(BtnWettkMannschaft, &QPushButton::clicked, this, [mannschaften] { mannschaften(true); });
    connect(BtnStarter1, &QPushButton::clicked, this, [this] { AnsichtZeigen(2); });
    connect(BtnWettkInfoblock, &QPushButton::clicked, this, [this] {
        if (slot() && m_db) {
            TInfoblock d(*m_db, 2, this);
            d.Aktivieren();
            BildschirmMitte(&d);
            ModalZeigen(&d);
        }
    });
    // Offers the referees as a drop-down at the name field. The three fields are passed so that
    // one choice can fill name, association and number; the database is set before the list is
    // shown.
    connect(ESchiedsrName->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition),
            &QAction::triggered, this, [this] {
                if (!slot())
                    return;
                TSchiedsrichter d(this);
                d.DatenbankSetzen(m_db);
                d.AlsDropDownZeigen(ESchiedsrName, ESchiedsrLandesv, ESchiedsrNr);
            });

    PopupSpieler = new QMenu(this);
    // These row commands share one signature, so a function pointer is enough. zeilenbefehl
    // supplies slot and row, and the command gets a callback by which it can redraw the rows it
    // touched.
    auto zeilenEintrag = [this, eintrag](const char *titel, bool (*befehl)(TWettkDef &, int, const TZeileAnzeigen &)) {
        return eintrag(PopupSpieler, titel, [this, befehl] {
            zeilenbefehl([this, befehl](TWettkDef &w, int n) { return befehl(w, n, [this](int k) { ZeileAnzeigen(k); }); });
        });
    };
    MAusschneiden = zeilenEintrag("Spieler ausschneiden", StarterAusschneiden);
    MEinfuegen = zeilenEintrag("Spieler einfügen", StarterEinfuegen);
    // StarterKopieren takes no redraw callback and so cannot go through zeilenEintrag.
    MKopieren = eintrag(PopupSpieler, "Spieler kopieren", [this] {
        zeilenbefehl([](TWettkDef &w, int n) { return StarterKopieren(w, n); });
    });
    MLoeschen = zeilenEintrag("Spieler löschen", StarterEntfernen);
    MDatenEinfuegen = zeilenEintrag("Spielerdaten einfügen", StarterdatenEinfuegen);
    MDatenLoeschen = zeilenEintrag("Spielerdaten löschen", StarterdatenLoeschen);
    PopupSpieler->addSeparator();
    MRueckg = eintrag(PopupSpieler, "Rückgängig", [this] {
        if (TWettkDef *w = slot()) {
            // Undo needs no selected row, therefore it does not use zeilenbefehl; the status
            // refresh adjusts the menu entry to the new Rueckgaengigcode.
            StarterRueckgaengig(*w, [this](int k) { ZeileAnzeigen(k); });
            geaendert();
            StatusAktualisieren();
        }
    });
    MRueckg->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    MMannschaftLoeschen = eintrag(PopupSpieler, "Mannschaft löschen", [this] { MannschaftLoeschenClick(); });
    PopupSpieler->addSeparator();
    // Triggers the main menu's entry in place of a second handler; StatusAktualisieren enables the
    // two together.
    MWurfliste2 = eintrag(PopupSpieler, "Wurfliste...", [this] { MWurfliste->trigger(); });

    PopupStarterliste = new QMenu(this);
    MAlleStartbereit = eintrag(PopupStarterliste, "alle Spieler startbereit", [this] {
        if (TWettkDef *w = slot()) {
            // Starting at position 1 covers the whole list; the next entry uses the same function
            // from the selected row.
            AlleStartbereit(*w, 1);
            geaendert();
            ListeAnzeigen();
            StatusAktualisieren();
        }
    });
    MAbStartbereit = eintrag(PopupStarterliste, "ab Position startbereit", [this] {
        if (TWettkDef *w = slot(); w && AktSpielerZeile() > 0) {
            AlleStartbereit(*w, AktSpielerZeile());
            geaendert();
            ListeAnzeigen();
            StatusAktualisieren();
        }
    });
    MBereinigen = eintrag(PopupStarterliste, "Startliste bereinigen", [this] { StartlisteBereinigenClick(); });
    PopupStartfolge = new QMenu(this);
    MDefinieren = eintrag(PopupStartfolge, "Definieren ...", [this] { StartfolgeDefinieren(); });
    MBerechnen = eintrag(PopupStartfolge, "Berechnen ab Position", [this] {
        // Marks the slot only when StartfolgenBerechnen returns true; the conditions before it
        // keep it from running without a slot or with row 0.
        if (TWettkDef *w = slot(); w && AktSpielerZeile() > 0 && StartfolgenBerechnen(*w, AktSpielerZeile(), [this](int k) {
                ZeileAnzeigen(k);
            }))
            geaendert();
    });
    PopupBahnbelegung = new QMenu(this);
    MBelegungDrucken = eintrag(PopupBahnbelegung, "Drucken...", [] {
        if (!BefehlAusfuehren(Befehl::MDrucken))
            DienstFehltHinweis(QStringLiteral("Drucken"));
    });
    MBelegungExport = eintrag(PopupBahnbelegung, "Exportieren...", [this] { BahnbelegungExportierenClick(); });
    MStartzeit = eintrag(PopupBahnbelegung, "Startzeit...", [this] { StartzeitClick(); });
    MPausenzeit = eintrag(PopupBahnbelegung, "Pausenzeit...", [this] { PausenzeitClick(); });
    MBelegungSpielerdaten = eintrag(PopupBahnbelegung, "Spielerdaten...", [this] { MSpielerdaten->trigger(); });

    // Must come before the translation, whose loop walks PopupDruck, PopupVorschau and
    // PopupFormular. The slot is passed as a function, so that an output uses the one current at
    // that moment.
    AusgabemenuesBauen(this, TAusgabemenueArt::Wettkampf, [this] { return slot(); });
    if (UiUmgebung().International) {
        FensterUebersetzen(this, QStringLiteral("Fenster"));
        for (QMenu *menue : {PopupAktuell, PopupSpieler, PopupStarterliste, PopupStartfolge, PopupBahnbelegung, PopupDruck,
                             PopupVorschau, PopupFormular})
            for (QAction *a : menue->actions())
                if (!a->isSeparator())
                    a->setText(TextUebersetzen(QStringLiteral("Menue"), a->text()));
    }
}

void TWettkampfdaten::bahnenFuellen(TWettkDef &w)
{
    // The former value is put back rather than false, so a call made while the flag is already set
    // does not lift it early. Meanwhile the CBahnen handler ignores the selection changes that new
    // entries cause.
    const bool vorher = m_bahnenFuellen;
    m_bahnenFuellen = true;
    BahnvorwahlenFuellen(*CBahnen, w);
    m_bahnenFuellen = vorher;
}

// Reacts to a chosen throw preset: load it into the slot, rebuild the lane choices, then make the
// slot's lanes and planned lane range agree with the combo. An empty name loads nothing and gives
// no notice, but the lanes are rebuilt all the same.
void TWettkampfdaten::wurfvorwahlGewaehlt(TWettkDef &w, const QString &name)
{
    w.Wurfvorwahl = name.left(30);
    if (!w.Wurfvorwahl.isEmpty() && !WurfvorwahlLaden(w, w.Wurfvorwahl))
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Keine Wurfvorwahl vorhanden !")));
    bahnenFuellen(w);
    // The stored lanes stay if the new entries still contain them. Otherwise the combo's current
    // entry is taken over by hand, because the handler that would do so was muted while filling.
    if (w.Bahnen.isEmpty() || CBahnen->findText(w.Bahnen) < 0)
        w.Bahnen = CBahnen->currentText().left(20);
    int von = 0, bis = 0;
    if (BahnbereichLesen(CBahnen->currentText(), von, bis)) {
        w.ErsteBahnPlan = static_cast<quint8>(von);
        w.LetzteBahnPlan = static_cast<quint8>(bis);
    }
}

void TWettkampfdaten::mannschaftswertungGesetzt(TWettkDef &w, bool an)
{
    // Switching off affects team scoring alone: with Paarkegeln or DirekterVergleich the kind and
    // its text stay as they are.
    if (an)
        w.Wertungsart = TWertungsart::Mannschaft;
    else if (w.Wertungsart == TWertungsart::Mannschaft)
        w.Wertungsart = TWertungsart::Einzel;
    // These settings go with team scoring, so they are cleared for the other kinds.
    if (w.Wertungsart != TWertungsart::Mannschaft)
        w.NaMaNameOn = w.NaMaErgOn = w.NaMaNameWechsel = w.NaMaErgWechsel = w.MaNameErgWechsel = 0;
    // The text has to follow the kind, because the stored list carries the text and
    // WettkAllgemeinLesen derives Wertungsart from it.
    if (w.Wertungsart == TWertungsart::Mannschaft)
        w.Spielart.setText(QStringLiteral("Mannschaft"));
    else if (w.Wertungsart == TWertungsart::Einzel)
        w.Spielart.setText(QStringLiteral("Einzel"));
    LSpielartWert->setText(TextUebersetzen(Laufzeit, w.Spielart.text()));
    StatusAktualisieren();
}

void TWettkampfdaten::bezeichnungGeaendert(TWettkDef &w)
{
    const QString titel = w.Bezeichnung;
    for (QLabel *l : {LWettkBez, LStarterlisteBez, LBahnbelegungBez})
        l->setText(titel);
    if (IKindRahmen *r = KindRahmen()) {
        // The short name has priority as slot caption: the competition name is offered in its
        // place only while Kurzname is empty, and goes along as the last argument in either case.
        r->SlotBeschriftungSetzen(AktWettkNr, w.Kurzname.isEmpty() ? titel : QString(), titel);
        r->StatusTextSetzen(titel.left(50));
    }
}

// Every edit of a header field passes into the slot at once.
void TWettkampfdaten::kopfVerbinden()
{
    // While fields are being filled the getter returns null, and the bound handlers then have no
    // slot to write to. The last function marks the edit through geaendert().
    const TFeldbindung b{this, [this]() -> TWettkDef * { return m_anzeigen ? nullptr : slot(); }, [this] { geaendert(); }};
    auto text = [&b](QLineEdit *e, auto setzen) { b.Text(e, setzen); };
    auto kombi = [&b](QComboBox *c, auto setzen) { b.Kombi(c, setzen); };
    auto haken = [&b](QCheckBox *c, auto setzen) { b.Haken(c, setzen); };
    text(EWettknr, [](TWettkDef &w, const QString &t) { w.Spielnummer = t; });
    text(EKurzname, [](TWettkDef &w, const QString &t) {
        w.Kurzname = t;
        // An emptied field is stored in the slot, but the slot caption is not touched by it.
        if (!t.isEmpty())
            if (IKindRahmen *r = KindRahmen())
                r->SlotBeschriftungSetzen(AktWettkNr, t, QString());
    });
    text(EWettkampf, [this](TWettkDef &w, const QString &t) {
        w.Bezeichnung = t;
        bezeichnungGeaendert(w);
    });
    text(EClub, [](TWettkDef &w, const QString &t) { w.Club = t; });
    text(ESchiedsrName, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.VornameName = t; });
    text(ESchiedsrNr, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.Nummer = t; });
    text(ESchiedsrLandesv, [](TWettkDef &w, const QString &t) { w.Schiedsrichter.Landesverband = t; });
    kombi(CGruppe, [](TWettkDef &w, const QString &t, int) { w.Gruppe = t.left(20); });
    kombi(CWurf, [this](TWettkDef &w, const QString &t, int) { wurfvorwahlGewaehlt(w, t); });
    // Without a choice the index is -1; it becomes 0, "frei definiert".
    kombi(CStartart, [](TWettkDef &w, const QString &, int i) { w.Startart = std::max(i, 0); });
    kombi(CProbe, [](TWettkDef &w, const QString &t, int) {
        // The text goes in first, because ProbevorwahlLesen is handed just the slot and has to
        // find the choice there.
        w.Probe = t.left(20);
        ProbevorwahlLesen(w);
    });
    kombi(CBahnen, [this](TWettkDef &w, const QString &t, int) {
        // Entries being replaced change the current text without a user's choice; w.Bahnen must
        // keep its value meanwhile, since wurfvorwahlGewaehlt compares it afterwards.
        if (m_bahnenFuellen)
            return;
        w.Bahnen = t.left(20);
        int von = 0, bis = 0;
        // First and last planned lane change together, and only for a text that can be read as a
        // range.
        if (BahnbereichLesen(w.Bahnen, von, bis)) {
            w.ErsteBahnPlan = static_cast<quint8>(von);
            w.LetzteBahnPlan = static_cast<quint8>(bis);
        }
        if (AktiveSeite == 0x10)
            BahnbelegungAnzeigen();
    });
    haken(CBWurfzeit, [](TWettkDef &w, bool an) { w.MitWurfzeit = an; });
    haken(CBUebertritt, [](TWettkDef &w, bool an) { w.Uebertragung = an; });
    haken(CBDurchl, [](TWettkDef &w, bool an) { w.Durchlauf = an; });
    haken(CBMannschaftswertung, [this](TWettkDef &w, bool an) { mannschaftswertungGesetzt(w, an); });
    b.Datum(EDatum);
    // The calls must come in pairs, true then false: a missing false would leave m_anzeigen above
    // 0 and cut the fields off from the slot.
    b.Drucktext(MemoText, [this](bool an) { m_anzeigen += an ? 1 : -1; });
    connect(EGruppe, &QToolButton::clicked, this, [this] {
        TWettkDef *w = slot();
        if (!w || !Werte)
            return;
        // One dialog object serves several value lists, so kind, list and target are set before
        // FormActivate. Liste points into the slot and ZielCombo to a field of this window,
        // therefore both are reset after the dialog closes and leave no pointer behind.
        Werte->Art = QStringLiteral("Gruppe");
        Werte->Liste = &w->ListeGruppe;
        Werte->ZielCombo = CGruppe;
        Werte->BtnUebernehmen->setVisible(true);
        Werte->FormActivate();
        ModalZeigen(Werte);
        Werte->ZielCombo = nullptr;
        Werte->Liste = nullptr;
        CGruppe->setFocus();
    });
    connect(EProbe, &QToolButton::clicked, this, [this] {
        if (!slot() || !Werte)
            return;
        Werte->Art = QStringLiteral("Probe");
        Werte->Liste = nullptr;
        Werte->ZielCombo = CProbe;
        Werte->BtnUebernehmen->setVisible(true);
        Werte->FormActivate();
        ModalZeigen(Werte);
        Werte->ZielCombo = nullptr;
        CProbe->setFocus();
    });
    connect(EBahnen, &QToolButton::clicked, this, [this] {
        if (TWettkDef *w = slot())
            BahnvorwahlBearbeiten(this, *CBahnen, CWurf->currentText(), *w);
    });
    QAction *positionieren = EKurzname->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QLineEdit::TrailingPosition);
    positionieren->setToolTip(QStringLiteral("Wettkampf in der Liste zeigen"));
    connect(positionieren, &QAction::triggered, this,
            [this] { DatenlistePositionieren(QStringLiteral("KURZNAME"), EKurzname->text()); });
    // The window's eventFilter sees the events of this field before the field itself does,
    // including those of a drop.
    EKurzname->installEventFilter(this);
    EKurzname->setAcceptDrops(true);
    connect(FilterAnwenden, &QAction::triggered, this, &TWettkampfdaten::FilterKlick);
    connect(FilterLoeschen, &QAction::triggered, this, &TWettkampfdaten::FilterKlick);
}

QString TWettkampfdaten::FilterSetzen() const
{
    // The stored competitions carry their name in WETTKNAME; the team scoring is part of the
    // parameter list and has no column to filter on.
    const std::pair<const char *, QString> felder[] = {
        {"KURZNAME", EKurzname->text()}, {"WETTKNAME", EWettkampf->text()}, {"CLUB", EClub->text()},
        {"GRUPPE", CGruppe->currentText()}};
    // Filled fields are joined by UND, so a record must meet them all; an empty field sets no
    // condition, and with four empty fields the filter is empty.
    QString filter;
    for (const auto &[feld, wert] : felder)
        if (!wert.isEmpty())
            filter = FilterBedingungAnhaengen(filter, QString::fromLatin1(feld), 6, QStringLiteral("UND"), wert);
    return filter;
}

void TWettkampfdaten::FilterKlick()
{
    const bool an = !m_filterAn;
    m_filterAn = ListenfilterUmschalten(m_filterAn, EFilter, FilterAnwenden, an ? FilterSetzen() : QString());
    if (an) {
        // The header fields serve as search input, and typing into them has marked the slot as
        // changed; the mark is dropped so that a search does not count as an edit.
        if (TWettkDef *w = slot())
            w->Geaendert = 0;
        Geaendert = false;
    }
}

// Tries the plain name first and then counts up: if "Pokal" and "Pokal1" are stored, the result is
// "Pokal2". Without database or slot, and after a read error, it returns an empty text and leaves
// EKurzname as it is.
QString TWettkampfdaten::KurznameVorschlagen()
{
    if (!m_db || !slot())
        return {};
    const QString basis = EWettkampf->text().left(30);
    QString kandidat = basis;
    try {
        for (int n = 1; WettkampfVorhanden(*m_db, kandidat); ++n)
            kandidat = basis + QString::number(n);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Wettkämpfe konnten nicht gelesen werden."), e.Text());
        return {};
    }
    EKurzname->setText(kandidat);
    return kandidat;
}
