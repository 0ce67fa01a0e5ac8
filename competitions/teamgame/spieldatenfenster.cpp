#include "competitions/teamgame/spieldatenfenster.h"

#include "foundation/ui/befehlsnamen.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/kopffelder.h"
#include "competitions/teamgame/mannschaftsseite.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "competitions/teamgame/spielmannschaft.h"
#include "competitions/teamgame/spielspeicher.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/vorgaben.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/bahnvorwahl.h"
#include "engine/windows/infoblock.h"
#include "engine/windows/kleinedialoge.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"
#include "foundation/ui/filterdialog.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/werte.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/befehle.h"
#include "lanes/bus/timermodul.h"
#include "data/settings/einstellungen.h"
#include "lanes/panels/bahnenlogik.h"
#include "lanes/results/einzelergebnis.h"
#include "foundation/datenbankfehler.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <QWheelEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QTextEdit>

namespace {

// The database a window made from now on saves to (the program's, set at start-up).
TDatenbank *&neueFensterDatenbank()
{
    static TDatenbank *db = nullptr;
    return db;
}

QLineEdit *zeile(int grenze)
{
    auto *e = new QLineEdit;
    if (grenze > 0)
        e->setMaxLength(grenze);
    return e;
}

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

TSpieldaten::TSpieldaten(QWidget *parent)
    : TKindFensterBasis(faSpieldaten, parent), m_db(neueFensterDatenbank())
{
    felderErstellen();
    spieldatenSeiteBauen();
    mannschaftsSeiteBauen();
    feldaenderungenVerbinden();
    kopffelderVerbinden();
    menueAktuellBauen();
    menueMannschaftBauen();
    menueBearbeitenBauen();
    knoepfeVerbinden();
    erstellenSchritte();
    SpieldatenAnzeigen();
    KindFensterAnmelden(faSpieldaten, this);
}

void TSpieldaten::DatenbankSetzen(TDatenbank *db)
{
    m_db = db;
    Mannschaftsseite->DatenbankSetzen(db);
}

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
    const std::pair<QToolButton **, const char *> listenknoepfe[] = {
        {&EGruppe, "Gruppen bearbeiten"}, {&EKlasse, "Klassen bearbeiten"}, {&ESpielart, "Spielarten bearbeiten"},
        {&EProbe, "Probevorgaben bearbeiten"}, {&EGastListe, "Mannschaften auswählen"}, {&EBahnen, "Bahnvorwahl"},
    };
    for (const auto &[ziel, hinweis] : listenknoepfe)
        *ziel = knopf(hinweis);
    EFilter = new QLineEdit;
    EFilter->setReadOnly(true);
    EFilter->setToolTip(QStringLiteral("Filter anwenden"));
    FilterLoeschen = EFilter->addAction(style()->standardIcon(QStyle::SP_DialogResetButton), QLineEdit::TrailingPosition);
    FilterLoeschen->setToolTip(QStringLiteral("Filter löschen"));
    FilterAnwenden = EFilter->addAction(style()->standardIcon(QStyle::SP_DialogApplyButton), QLineEdit::TrailingPosition);
    FilterAnwenden->setToolTip(QStringLiteral("Filter anwenden"));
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

void TSpieldaten::spieldatenSeiteBauen()
{
    auto *s1 = new QWidget;
    auto *f = new QGridLayout(s1);
    auto feld = [f](int r, int c, const char *titel, QWidget *w) {
        f->addWidget(new QLabel(QString::fromUtf8(titel)), r, c * 2);
        f->addWidget(w, r, c * 2 + 1);
    };
    auto mit = [](QWidget *w, QToolButton *b) {
        auto *box = new QWidget;
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        h->addWidget(w, 1);
        h->addWidget(b);
        return box;
    };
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
    BtnImport->setPopupMode(QToolButton::InstantPopup);
    for (QWidget *b : std::initializer_list<QWidget *>{BtnInfoblock, BtnSpielleiter, BtnOptionen, BtnMannschaft, BtnImport})
        knoepfe->addWidget(b);
    knoepfe->addStretch(1);
    f->addWidget(LSpielleiter, 15, 0, 1, 2);
    f->addWidget(LWettkStatus1, 15, 3);
    f->addLayout(knoepfe, 16, 0, 1, 6);
    f->setRowStretch(17, 1);
    ScrollSpiel = SeiteHinzufuegen(QStringLiteral("Mannschaftskegeln - Spieldaten"), QStringLiteral("Mannschaftskegeln"),
                                   QStringLiteral("Spieldaten"), 1);
    ScrollSpiel->setWidget(s1);
}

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
    auto team = [this](const char *titel, QLineEdit *name, QLineEdit *mf, QWidget *zeilen) {
        auto *g = new QGroupBox(QString::fromUtf8(titel));
        auto *v = new QVBoxLayout(g);
        const auto feld = [v](const char *text, QLineEdit *e) {
            auto *h = new QHBoxLayout;
            auto *l = new QLabel(QString::fromUtf8(text));
            l->setMinimumWidth(120);
            h->addWidget(l);
            h->addWidget(e, 1);
            v->addLayout(h);
        };
        feld("Mannschaft:", name);
        feld("Mannschaftsführer:", mf);
        delete Mannschaftsseite->layout()->replaceWidget(zeilen, g);
        v->addWidget(zeilen);
        v->addStretch(1);
        return g;
    };
    GBHeim = team("Heim", EHeimMannschBez, EHeimMannschaftsf, Mannschaftsseite->HeimZeilen);
    GBGast = team("Gast", EGastMannschBez, EGastMannschaftsf, Mannschaftsseite->GastZeilen);
    GBHeim->setObjectName(QStringLiteral("GBHeim"));
    GBGast->setObjectName(QStringLiteral("GBGast"));
    l2->addWidget(Mannschaftsseite);
    Mannschaftsseite->MannschaftsfuehrerfeldAnmelden(1, EHeimMannschaftsf);
    Mannschaftsseite->MannschaftsfuehrerfeldAnmelden(2, EGastMannschaftsf);
    Mannschaftsseite->ZeileGewaehlt = [this](int z) { ZeileWaehlen(z); };
    // Row edits and row commands leave unsaved changes the close asks about.
    Mannschaftsseite->Geaendert = [this] { Geaendert = true; };
    Mannschaftsseite->SpielerdatenOeffnen = [this](int z) {
        ZeileWaehlen(z);
        SpielerdatenClick();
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

// Every edit of a field passes into the slot at once.
void TSpieldaten::feldaenderungenVerbinden()
{
    const TFeldbindung b{this, [this]() -> TWettkDef * { return m_anzeigen ? nullptr : slot(); }, [this] { geaendert(); }};
    auto text = [&b](QLineEdit *e, auto setzen) { b.Text(e, setzen); };
    auto kombi = [&b](QComboBox *c, auto setzen) { b.Kombi(c, setzen); };
    auto haken = [&b](QCheckBox *c, auto setzen) { b.Haken(c, setzen); };
    text(EKurzname, [this](TWettkDef &w, const QString &t) {
        w.Kurzname = t;
        kurznameGeaendert(w);
    });
    text(ESpielnr, [](TWettkDef &w, const QString &t) { w.Spielnummer = t; });
    text(ESpieltag, [](TWettkDef &w, const QString &t) { w.Spieltag = t; });
    // Both name fields of a team (game data and team data page) carry its name.
    for (QLineEdit *e : {EHeim, EHeimMannschBez, EGast, EGastMannschBez}) {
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
    kombi(CSpielart, [](TWettkDef &w, const QString &t, int) { w.Spielart.setText(t.left(20)); });
    kombi(CKlasse, [](TWettkDef &w, const QString &t, int) { w.Klasse = t; });
    kombi(CGruppe, [](TWettkDef &w, const QString &t, int) { w.Gruppe = t; });
    kombi(CWurf, [this](TWettkDef &w, const QString &t, int) { WurfvorwahlGewaehlt(w, t); });
    kombi(CSpieler, [this](TWettkDef &w, const QString &, int i) { spielerzahlGesetzt(w, i); });
    kombi(CProbe, [](TWettkDef &w, const QString &t, int) {
        w.Probe = t;
        ProbevorwahlLesen(w);
    });
    kombi(CBahnen, [this](TWettkDef &w, const QString &t, int) {
        if (m_bahnenFuellen)
            return;
        BahnbereichSetzen(w, t);
        bahnwahlFuellen(w);
        BahnwechselPlanWaehlen(w, CWurf->currentText());
    });
    kombi(CBahnwahl, [](TWettkDef &w, const QString &, int i) {
        w.Bahnwahl = qMax(i, 0);
        BahnwechselPlanWaehlen(w);
    });
    haken(CBWurfzeit, [](TWettkDef &w, bool an) { w.MitWurfzeit = an; });
    haken(CBUebertritt, [](TWettkDef &w, bool an) { w.Uebertragung = an; });
    haken(CBDurchl, [](TWettkDef &w, bool an) { w.Durchlauf = an; });
    haken(CBPunktespiel, [this](TWettkDef &w, bool an) { punktespielGesetzt(w, an); });
    b.Datum(EDatum);
    b.Drucktext(MemoText, [this](bool an) { m_anzeigen = an; });
}

// The mouse and drops on the header fields, their pick-list buttons and the filter.
void TSpieldaten::kopffelderVerbinden()
{
    EKurzname->installEventFilter(this);
    EKurzname->setToolTip(QStringLiteral("eindeutiger Speichername"));
    EKurzname->setAcceptDrops(true);
    QAction *positionieren = EKurzname->addAction(style()->standardIcon(QStyle::SP_ArrowRight), QLineEdit::TrailingPosition);
    positionieren->setToolTip(QStringLiteral("Spiel in der Liste zeigen"));
    connect(positionieren, &QAction::triggered, this, [this] { SpielListePositionieren(EKurzname->text()); });
    // Pressing a team field makes that team the current one; the name fields take list drops.
    for (QLineEdit *e : {EHeim, EHeimVereinsnr, EHeimMannschBez, EGast, EGastVereinsnr, EGastMannschBez})
        e->installEventFilter(this);
    for (QLineEdit *e : {EHeim, EHeimMannschBez, EGastMannschBez})
        e->setAcceptDrops(true);
    for (QLineEdit *e : {ESpielnr, ESpieltag})
        e->installEventFilter(this);

    connect(EGruppe, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Gruppe"), CGruppe); });
    connect(EKlasse, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Klasse"), CKlasse); });
    connect(ESpielart, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Spielart"), CSpielart); });
    connect(EProbe, &QToolButton::clicked, this, [this] { AuswahllisteZeigen(QStringLiteral("Probe"), CProbe); });
    connect(EGastListe, &QToolButton::clicked, this,
            [this] { AuswahllisteZeigen(QStringLiteral("Mannschaft"), nullptr, EGast); });
    connect(EBahnen, &QToolButton::clicked, this, [this] { BahnvorwahlZeigen(); });
    connect(FilterAnwenden, &QAction::triggered, this, [this] { FilterKlick(); });
    connect(FilterLoeschen, &QAction::triggered, this, [this] { FilterKlick(); });
}

void TSpieldaten::menueAktuellBauen()
{
    PopupAktuell = new QMenu(this);
    auto eintrag = [this](const char *titel, auto handler) {
        QAction *a = PopupAktuell->addAction(QString::fromUtf8(titel));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    MDatenbank = eintrag("Wettkampf in Datenbank", [this] {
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
    QAction *liste = ESchiedsrName->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    liste->setToolTip(QStringLiteral("Schiedsrichtername"));
    // the name field's arrow drops the referee list down below the field
    connect(liste, &QAction::triggered, this, [this] {
        if (!slot())
            return;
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
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QWidget::customContextMenuRequested, this,
                [this, g](const QPoint &p) { PopupMannschaft->popup(g->mapToGlobal(p)); });
    }
}

void TSpieldaten::menueBearbeitenBauen()
{
    PopupBearbeiten = new QMenu(this);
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
    connect(PopupBearbeiten, &QMenu::aboutToShow, this, &TSpieldaten::PopupBearbeitenPopup);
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
    for (QComboBox *c : {CSpielart, CKlasse, CGruppe, CProbe})
        bearbeitbar.push_back(c->lineEdit());
    for (QWidget *feld : bearbeitbar) {
        feld->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(feld, &QWidget::customContextMenuRequested, this, [this, feld](const QPoint &p) {
            feld->setFocus();
            PopupBearbeiten->popup(feld->mapToGlobal(p));
        });
    }
}

// The import menu, the buttons and the mouse over the pages.
void TSpieldaten::knoepfeVerbinden()
{
    // The wheel over a page and the mouse entering a page or a team box.
    for (QScrollArea *seite : {ScrollSpiel, ScrollMannschaft}) {
        seite->viewport()->installEventFilter(this);
        seite->installEventFilter(this);
    }
    for (QGroupBox *g : {GBHeim, GBGast})
        g->installEventFilter(this);

    PopupImport = new QMenu(this);
    MImportLigaweb = PopupImport->addAction(QStringLiteral("Import Ligaverwaltung..."));
    connect(MImportLigaweb, &QAction::triggered, this, [this] { LigawebImportClick(); });
    BtnImport->setMenu(PopupImport);

    connect(BtnSpieldaten, &QPushButton::clicked, this, [this] { AnsichtZeigen(1); });
    connect(BtnMannschaft, &QPushButton::clicked, this, [this] { AnsichtZeigen(2); });
    connect(BtnOptionen, &QPushButton::clicked, this, [this] { WettkoptionenClick(); });
    connect(BtnSpielleiter, &QPushButton::clicked, this, [this] { SpielleiterZeigen(); });
    connect(BtnInfoblock, &QPushButton::clicked, this, [this] {
        if (slot() && m_db) {
            TInfoblock d(*m_db, 1, this);
            d.Aktivieren();
            ModalZeigen(&d);
        }
    });
}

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
        w->Geaendert = 0;
        BahnenFuellen(*w);
    }

    // The league link's import only while the link is in use.
    MImportLigaweb->setVisible(LigawebVerwenden);
    BtnImport->setVisible(LigawebVerwenden);

    const int zoom = UiUmgebung().Zoom;
    if (zoom > 100) {
        for (int n = 1; n <= 2; ++n)
            FensterSkalieren(n == 1 ? ScrollSpiel : ScrollMannschaft, zoom);
        // These fields keep the width they have unscaled.
        const int breite = EFilter->sizeHint().width() * 100 / zoom;
        for (QWidget *e : std::initializer_list<QWidget *>{EFilter, CGruppe, CKlasse, CSpielart, CProbe, CBahnen})
            e->setFixedWidth(breite);
    }

    if (UiUmgebung().International) {
        FensterUebersetzen(this, QStringLiteral("Fenster"));
        for (QWidget *w : findChildren<QWidget *>())
            if (!w->toolTip().isEmpty())
                w->setToolTip(TextUebersetzen(QStringLiteral("Hinweis"), w->toolTip()));
        for (QMenu *m : {PopupAktuell, PopupMannschaft, PopupImport, PopupBearbeiten})
            for (QAction *a : m->actions())
                if (!a->isSeparator())
                    a->setText(TextUebersetzen(QStringLiteral("Menue"), a->text()));
    }

    // The pages move into the main window's child area while the window is active: the view
    // looks for the controls below the page container, which goes with them.
    m_kopfAnsicht = std::make_unique<TWidgetKopfAnsicht>(PScroll());
    KopfAnsichten().spiel = m_kopfAnsicht.get();
}

void TSpieldaten::BahnbereichSetzen(TWettkDef &w, const QString &text)
{
    w.Bahnen = text.left(20);
    int von = 0, bis = 0;
    if (BahnbereichLesen(w.Bahnen, von, bis)) {
        w.ErsteBahnPlan = static_cast<quint8>(von);
        w.LetzteBahnPlan = static_cast<quint8>(bis);
    }
}

void TSpieldaten::BahnenFuellen(TWettkDef &w)
{
    const bool vorher = m_bahnenFuellen;
    m_bahnenFuellen = true;
    BahnlisteFuellen(CBahnen, w);
    m_bahnenFuellen = vorher;
}

void TSpieldaten::WurfvorwahlGewaehlt(TWettkDef &w, const QString &name)
{
    w.Wurfvorwahl = name.left(30);
    // No choice (a cleared form) is no missing preset.
    if (!w.Wurfvorwahl.isEmpty() && !WurfvorwahlLaden(w, w.Wurfvorwahl))
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Keine Wurfvorwahl vorhanden !")));
    BahnenFuellen(w);
    // A stored range the preset does not offer gives way to the preset's first one.
    if (CBahnen->currentIndex() >= 0)
        BahnbereichSetzen(w, CBahnen->currentText());
}

QString TSpieldaten::SpielleiterText(const TSpielleiterDef &s)
{
    if (s.Name.isEmpty())
        return {};
    return TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Spielleiter ist")) + QLatin1Char(' ') + s.Vorname
           + QLatin1Char(' ') + s.Name;
}

void TSpieldaten::StatusAktualisieren()
{
    TWettkDef *w = slot();
    const bool zeile = m_zeile > 0;
    for (QAction *a : {MSpielerdaten, MWurfliste, MSpielerinfo, MSpielerDatenbank})
        a->setEnabled(zeile);
    MSpielerkarte->setEnabled(Chipkarte > 0);
    if (!w) {
        for (QAction *a : {MWettkStart, MWettkAbbrechen, MWettkSchliessen})
            a->setEnabled(false);
        LWettkStatus1->clear();
        LWettkStatus2->clear();
        return;
    }
    const QString lz = QStringLiteral("Laufzeit");
    const QString start = TextUebersetzen(lz, QStringLiteral("Wettkampf Start")) + QStringLiteral("      ");
    bool startAn = false, export_ = false;
    QString caption = MWettkStart->text();
    switch (w->Status) {
    case TWettkStatus::Neu: startAn = export_ = true; caption = start; break;
    case TWettkStatus::Gestartet:
        startAn = export_ = true;
        caption = TextUebersetzen(lz, QStringLiteral("Wettkampf Stop")) + QStringLiteral("      ");
        break;
    case TWettkStatus::Gestoppt: startAn = export_ = true; caption = start; break;
    case TWettkStatus::Angehalten:
        startAn = export_ = true;
        caption = TextUebersetzen(lz, QStringLiteral("Wettkampf fortsetzen"));
        break;
    case TWettkStatus::Fertig: export_ = true; caption = start; break;
    default: break;   // starten, fortsetzen, beenden
    }
    MWettkStart->setEnabled(startAn);
    MWettkStart->setText(caption);
    MWettkExport->setEnabled(export_);
    MWettkAbbrechen->setEnabled(w->Status == TWettkStatus::Gestoppt);
    MWettkSchliessen->setEnabled(w->Status == TWettkStatus::Neu || w->Status == TWettkStatus::Fertig);
    const QString text = w->Status == TWettkStatus::Neu ? QString()
                                                        : TextUebersetzen(lz, WettkampfStatusText(w->Status));
    LWettkStatus1->setText(text);
    LWettkStatus2->setText(text);
    LSpielleiter->setText(SpielleiterText(w->Spielleiter));
    if (IKindRahmen *r = KindRahmen()) {
        r->ZustandstextSetzen(text);
        r->StatusTextSetzen(w->Bezeichnung.left(50));
        r->HauptfensterAktualisieren();
    }
}

void SpieldatenStatusAnzeigen()
{
    if (auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten)))
        f->StatusAktualisieren();
}

void TSpieldaten::panel()
{
    EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
}

void TSpieldaten::kurznameGeaendert(TWettkDef &w)
{
    w.Bezeichnung = SpielTitel(w, AktWettkNr);
    if (!w.Kurzname.isEmpty())
        if (IKindRahmen *r = KindRahmen())
            r->SlotBeschriftungSetzen(AktWettkNr, w.Kurzname, QString());
}

void TSpieldaten::titelGeaendert(TWettkDef &w, int team)
{
    w.Bezeichnung = SpielTitel(w, AktWettkNr);
    const QString titel = w.Bezeichnung.left(50);
    if (IKindRahmen *r = KindRahmen()) {
        r->SlotBeschriftungSetzen(AktWettkNr, w.Kurzname.isEmpty() ? titel : QString(), titel);
        r->StatusTextSetzen(titel);
    }
    LSpielBez->setText(titel);
    LMannschaftBez->setText(titel);
    // The team's other name field shows the same name.
    const QString &name = SpielMannschaft(w, team).Name;
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    QLineEdit *const felder[] = {team == 1 ? EHeim : EGast, team == 1 ? EHeimMannschBez : EGastMannschBez};
    for (QLineEdit *e : felder)
        if (e->text() != name)
            e->setText(name);
    m_anzeigen = vorher;
}

void TSpieldaten::bahnwahlFuellen(TWettkDef &w)
{
    const TBahnkoordinationWahl k = BahnkoordinationEintraege(w);
    const bool vorher = m_anzeigen;
    m_anzeigen = true;
    CBahnwahl->clear();
    CBahnwahl->addItems(k.eintraege);
    CBahnwahl->setCurrentIndex(w.Bahnwahl < CBahnwahl->count() ? w.Bahnwahl : -1);
    CBahnwahl->setEnabled(k.aktiv && !w.SpielLaeuft && !w.Endstart2);
    m_anzeigen = vorher;
}


void TSpieldaten::spielerzahlGesetzt(TWettkDef &w, int index)
{
    if (index < 0)
        return;
    if (SpielerzeilenSichtbar(w, index) > 0)
        Mannschaftsseite->ZeilenAnordnen();
    bahnwahlFuellen(w);
}

void TSpieldaten::punktespielGesetzt(TWettkDef &w, bool an)
{
    w.Satzpunkte = an;
    w.Punkteanzeige = an;
    w.Satzergebnis = an;
    EnginePorts().anzeige->MannschaftsanzeigenAktualisieren(AktWettkNr);
}

void TSpieldaten::MannschaftWaehlen(int team)
{
    if (team == 1 || team == 2)
        m_aktMannschaft = team;
}

void TSpieldaten::ZeileWaehlen(int zeile)
{
    m_zeile = zeile >= 1 && zeile <= 20 ? zeile : 0;
    if (m_zeile > 0)
        MannschaftWaehlen(m_zeile <= 10 ? 1 : 2);
    StatusAktualisieren();
}

void TSpieldaten::AuswahllisteZeigen(const QString &art, QComboBox *ziel, QLineEdit *zielEdit)
{
    if (!slot())
        return;
    if (!Werte) {
        DienstFehltHinweis(QStringLiteral("Auswahllisten"));
        return;
    }
    // The edit target of the list: EGast takes the chosen team name.
    struct TEditZiel : TPopupEdit {
        QLineEdit *e;
        explicit TEditZiel(QLineEdit *e) : e(e) {}
        void TextSetzen(const QString &text) override { e->setText(text); }
        void DropDownSchliessen() override
        {
            if (Werte && Werte->isVisible())
                Werte->accept();
        }
    } editZiel(zielEdit);
    Werte->Art = art;
    Werte->Liste = nullptr;
    Werte->ZielCombo = ziel;
    Werte->ZielEdit = zielEdit ? &editZiel : nullptr;
    Werte->BtnUebernehmen->setVisible(true);
    Werte->FormActivate();
    ModalZeigen(Werte);
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = nullptr;
    // The chosen value reaches the slot through the field's own change.
    QWidget *fokus = ziel ? static_cast<QWidget *>(ziel) : zielEdit;
    if (fokus)
        fokus->setFocus();
}

void TSpieldaten::BahnvorwahlZeigen()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    BahnvorwahlBearbeiten(this, CBahnen, CWurf->currentText());
    if (CBahnen->currentIndex() >= 0)
        BahnbereichSetzen(*w, CBahnen->currentText());
}

void TSpieldaten::FilterKlick()
{
    const bool an = !m_filterAn;
    m_filterAn = ListenfilterUmschalten(m_filterAn, EFilter, FilterAnwenden, an ? ListeFiltern() : QString());
    if (an) {
        if (TWettkDef *w = slot())
            w->Geaendert = 0;
        Geaendert = false;
    }
}

void TSpieldaten::WettkExportClick()
{
    if (!slot())
        return;
    WettkampfExport->Exportieren();
}

void TSpieldaten::SpielerdatenClick()
{
    if (!slot() || m_zeile < 1)
        return;
    if (SpielerdatenFormular->Zeigen(m_zeile))
        SpielerAnzeigen(m_zeile);
}

void TSpieldaten::WurflisteClick()
{
    TWettkDef *w = slot();
    if (!w || m_zeile < 1)
        return;
    const int index = w->Spielerliste[m_zeile] > 0 ? w->Spielerliste[m_zeile] : m_zeile;
    TEinzelergebnis d(AktWettkNr, index, this);
    ModalZeigen(&d);
}

void TSpieldaten::WettkoptionenClick()
{
    if (slot() && !BefehlAusfuehren(Befehl::TWettkoptionen))
        DienstFehltHinweis(QStringLiteral("Wettkampfoptionen"));
}

void TSpieldaten::FilterdialogClick()
{
    if (!BefehlAusfuehren(Befehl::MFilterdialog))
        DienstFehltHinweis(QStringLiteral("Filterdialog"));
    StatusAktualisieren();
}

void TSpieldaten::MannschaftenClick()
{
    if (GebauteKindarten() & faMannschaft)
        MannschaftFensterZeigen(1);
    else
        DienstFehltHinweis(QStringLiteral("Mannschaften"));
}

void TSpieldaten::LigawebImportClick()
{
    if (!slot())
        return;
    if (LigawebImport->Importieren())
        SpieldatenAnzeigen();
}

void TSpieldaten::MannschaftInDatenbank(const QString &kurzname)
{
    TWettkDef *w = slot();
    if (!w || !m_db)
        return;
    try {
        MannschaftSpeichern(*m_db, *w, m_aktMannschaft, kurzname);
        Datenliste->Aktualisieren();
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht gespeichert werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht gespeichert werden."), QString::fromUtf8(e.what()));
    }
}

void TSpieldaten::AlleWurflistenClick()
{
    if (slot())
        AlleWurflisten->Drucken(AktWettkNr);
}

void TSpieldaten::SpielerInDatenbank()
{
    if (!slot())
        return;
    SpielerSpeichern->Speichern(AktWettkNr);
}

void TWettkampfExportFehlt::Exportieren() { DienstFehltHinweis(QStringLiteral("Wettkampf exportieren")); }

bool TSpielerdatenFormularFehlt::Zeigen(int)
{
    DienstFehltHinweis(QStringLiteral("Spielerdaten"));
    return false;
}

void TAlleWurflistenFehlt::Drucken(int) { NichtVerfuegbar(QStringLiteral("alle Wurflisten drucken")); }

void TSpielerSpeichernFehlt::Speichern(int) { DienstFehltHinweis(QStringLiteral("Spieler in Datenbank")); }

bool TLigawebImportFehlt::Importieren()
{
    DienstFehltHinweis(QStringLiteral("Import Ligaverwaltung"));
    return false;
}

void DienstFehltHinweis(const QString &funktion)
{
    HinweisZeigen(funktion + QStringLiteral(": ")
                      + TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("in dieser Version nicht verfügbar")));
}

bool TSpieldaten::eventFilter(QObject *o, QEvent *e)
{
    const auto heimFelder = {EHeim, EHeimVereinsnr, EHeimMannschBez};
    const auto gastFelder = {EGast, EGastVereinsnr, EGastMannschBez};
    auto istIn = [o](std::initializer_list<QLineEdit *> l) {
        return std::find(l.begin(), l.end(), o) != l.end();
    };
    const bool heim = istIn(heimFelder), gast = istIn(gastFelder);
    switch (e->type()) {
    case QEvent::Wheel:
        if (o == ScrollSpiel->viewport() || o == ScrollMannschaft->viewport()) {
            const auto *r = static_cast<QWheelEvent *>(e);
            if (MouseWheel(qRound(r->globalPosition().y()), r->angleDelta().y()))
                return true;
        }
        break;
    case QEvent::Enter:
        if (o == ScrollSpiel || o == ScrollMannschaft)
            ScrollMouseEnter(0);
        else if (o == GBHeim || o == GBGast)
            ScrollMouseEnter(o == GBHeim ? 1 : 2);
        break;
    case QEvent::MouseButtonDblClick:
        if (o == EKurzname) {
            KurznameVorschlagen();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (heim || gast)
            MannschaftWaehlen(heim ? 1 : 2);
        if (o == EKurzname && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            m_ziehenBereit = true;
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
        }
        break;
    case QEvent::MouseButtonRelease:
        if (o == EKurzname)
            m_ziehenBereit = false;
        break;
    case QEvent::MouseMove:
        // Leaving the field with the button down drags the game onto the main list.
        if (o == EKurzname && KurznameZiehen(EKurzname, m_druckPunkt, static_cast<QMouseEvent *>(e), m_ziehenBereit))
            return true;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        if (o == EKurzname || o == EHeim || o == EHeimMannschBez || o == EGastMannschBez) {
            ListenzeileAnnehmen(static_cast<QDragMoveEvent *>(e));
            return true;
        }
        break;
    case QEvent::Drop:
        if (o == EKurzname || o == EHeim || o == EHeimMannschBez || o == EGastMannschBez) {
            auto *d = static_cast<QDropEvent *>(e);
            if (!d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime))) {
                d->ignore();
                return true;
            }
            d->acceptProposedAction();
            if (o != EKurzname)
                MannschaftWaehlen(heim ? 1 : 2);
            ListeUebernehmen();
            return true;
        }
        break;
    case QEvent::FocusIn:
        // The main list follows the header field being entered.
        // The team fields of both pages show the club's teams at that team.
        if (TWettkDef *w = slot(); w && (heim || gast || istIn({EKurzname, ESpielnr, ESpieltag}))) {
            ArbeitsseiteFokussiert = true;
            if (heim || gast)
                MannschaftListeAnzeigen(SpielMannschaft(*w, heim ? 1 : 2).Name);
            else if (Seite() == 1)
                SpielListeAnzeigen(w->Kurzname);
        }
        break;
    default:
        break;
    }
    return TKindFensterBasis::eventFilter(o, e);
}


void TSpieldaten::PopupBearbeitenPopup()
{
    QWidget *f = QApplication::focusWidget();
    auto *e = qobject_cast<QLineEdit *>(f);
    auto *t = qobject_cast<QPlainTextEdit *>(f);
    const bool schreibbar = (e && !e->isReadOnly()) || (t && !t->isReadOnly());
    const bool markiert = e ? e->hasSelectedText() : t && t->textCursor().hasSelection();
    const bool text = e ? !e->text().isEmpty() : t && !t->toPlainText().isEmpty();
    const QMimeData *ablage = QApplication::clipboard()->mimeData();
    MRueckgaengig->setEnabled(schreibbar && (e ? e->isUndoAvailable() : t->document()->isUndoAvailable()));
    MAusschneiden->setEnabled(schreibbar && markiert);
    MKopieren->setEnabled(markiert);
    MEinfuegen->setEnabled(schreibbar && ablage && ablage->hasText());
    MLoeschen->setEnabled(schreibbar && markiert);
    MAllesMarkieren->setEnabled(text);
}

bool TSpieldaten::MouseWheel(int zeigerY, int radDelta)
{
    return SeiteRadScrollen(Seite() == 2 ? ScrollMannschaft : ScrollSpiel, PScroll()->parentWidget(), zeigerY, radDelta);
}

void TSpieldaten::ScrollMouseEnter(int team)
{
    if (team == 1 || team == 2)
        m_popupTeam = team;
    QScrollArea *seite = Seite() == 2 ? ScrollMannschaft : ScrollSpiel;
    if (ArbeitsseiteFokussiert || seite->isHidden() || !seite->isActiveWindow())
        return;
    seite->setFocus();
    ArbeitsseiteFokussiert = true;
}

QString TSpieldaten::ListeFiltern() const
{
    const std::pair<const char *, QString> felder[] = {
        {"KURZNAME", EKurzname->text()}, {"SPIELART", CSpielart->currentText()}, {"KLASSE", CKlasse->currentText()},
        {"GRUPPE", CGruppe->currentText()}, {"HEIM", EHeim->text()},          {"GAST", EGast->text()},
    };
    QString filter;
    for (const auto &[feld, wert] : felder)
        if (!wert.isEmpty())   // code 6: LIKE
            filter = FilterBedingungAnhaengen(filter, QString::fromLatin1(feld), 6, QStringLiteral("UND"), wert);
    return filter;
}

QString TSpieldaten::KurznameVorschlagen()
{
    if (!m_db || !slot())
        return {};
    const QString heim = EHeim->text();
    const QString basis = (heim.isEmpty() ? EGast->text() : heim + QLatin1Char('-') + EGast->text()).left(30);
    QString kandidat = basis;
    try {
        for (int n = 1; SpielDatensatznummer(*m_db, kandidat) != -1; ++n)
            kandidat = basis + QString::number(n);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Spiele konnten nicht gelesen werden."), e.Text());
        return {};
    }
    EKurzname->setText(kandidat);
    EKurzname->setFocus();
    return kandidat;
}

void TSpieldaten::SpielerinfoClick()
{
    TWettkDef *w = slot();
    if (!w || m_zeile < 1)
        return;
    const TSpielerDef &s = w->Spieler[m_zeile];
    SpielerinfoBearbeiten(this, QStringLiteral("Spielerinfo am Ergebnisdrucker für Spieler "), s, s.Eingewechselt && !s.Fertig);
}

void TSpieldaten::SchiedsrichterZeigen()
{
    if (slot())
        SchiedsrichterWaehlen(this, m_db, ESchiedsrName, ESchiedsrLandesv, ESchiedsrNr);
}

void TSpieldaten::SpielleiterZeigen()
{
    if (TWettkDef *w = slot())
        SpielleiterWaehlen(this, m_db, *w, LSpielleiter);
}

void TSpieldaten::WettkStartClick()
{
    if (slot())
        WettkampfStartStop(true);
}

void TSpieldaten::WettkAbbrechenClick()
{
    TWettkDef *w = slot();
    if (!w || FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Wettkampf beenden ?"))) != mrJa)
        return;
    WettkampfEndeAnfordern(AktWettkNr);
    WettkampfStatusSetzen(w, TWettkStatus::Beenden);
}

void TSpieldaten::WettkSchliessenClick()
{
    if (slot())
        WettkampfSchliessen();
}

bool TSpieldaten::DateiSpeichernClick()
{
    return slot() && WettkampfSpeichern(true);
}

TSpieldaten::~TSpieldaten()
{
    if (KopfAnsichten().spiel == m_kopfAnsicht.get())
        KopfAnsichten().spiel = nullptr;
    if (KindFenster(faSpieldaten) == this)
        KindFensterAbmelden(faSpieldaten);
    // The dispatch must not keep pointers into a window that is gone.
    if (AktuellesFenster == static_cast<TKindFenster *>(this))
        AktuellesFenster = nullptr;
    // Compared, never followed: the pointer may name a page of a window already gone.
    if (Arbeitsseite == ScrollSpiel || Arbeitsseite == ScrollMannschaft)
        Arbeitsseite = nullptr;
    // Pages still hosted in the main window's child area go with the window.
    if (PScroll()->parentWidget() != this)
        delete PScroll();
}

TWettkDef *TSpieldaten::slot() const
{
    TWettkDef *w = AktWettk();
    return w && w->Art == TWettkArt::Mannschaftsspiel ? w : nullptr;
}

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

void TSpieldaten::SpieldatenAnzeigen()
{
    TWettkDef *w = slot();
    m_anzeigen = true;
    if (!w) {
        for (QLineEdit *e : PScroll()->findChildren<QLineEdit *>())
            e->clear();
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
    CSpieler->setCurrentIndex(w->SpielerJeMannschaft >= 4 ? w->SpielerJeMannschaft - 4 : -1);
    CProbe->setCurrentText(w->Probe);
    BahnenFuellen(*w);
    bahnwahlFuellen(*w);
    const QDate d = delphitime::toDate(w->Datum);
    EDatum->setDate(w->Datum != 0 && d.isValid() ? d : QDate::currentDate());
    MemoText->setPlainText(w->Text2.text().isEmpty() ? w->Text1.text() : w->Text1.text() + '\n' + w->Text2.text());
    CBWurfzeit->setChecked(w->MitWurfzeit);
    CBUebertritt->setChecked(w->Uebertragung);
    CBDurchl->setChecked(w->Durchlauf);
    CBPunktespiel->setChecked(w->Satzpunkte);
    Mannschaftsseite->ZeilenAnzeigen();
    m_anzeigen = false;
}

void TSpieldaten::SpieldatenLoeschen()
{
    // The pages may sit in the main window's child area: their controls are found below the
    // page container. The row edits pass their clearing into the slot first.
    Mannschaftsseite->ZeilenLeeren();
    for (QLineEdit *e : PScroll()->findChildren<QLineEdit *>())
        e->clear();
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

bool TSpieldaten::SpielSpeichern()
{
    if (!m_db || !slot())
        return false;
    if (Seite() == 1)   // the field being edited hands its value over
        setFocus();
    try {
        if (!::SpielSpeichern(*m_db, AktWettkNr))
            return false;
        Geaendert = false;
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

void TSpieldaten::AnsichtZeigen(int seite)
{
    TWettkDef *w = slot();
    if (!w)
        return;
    // Redisplaying fires change events; the slot keeps the changed flag it had.
    const quint8 geaendertVorher = w->Geaendert;
    TKindFensterBasis::AnsichtZeigen(seite);
    ArbeitsseiteFokussiert = false;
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

void TSpieldaten::ListeUebernehmen()
{
    IDatenliste &l = *Datenliste;
    TWettkDef *w = slot();
    if (!w)
        return;
    const QString tabelle = l.Tabelle();
    if (!m_db)
        return;
    try {
        if (tabelle == QLatin1String("SPIEL")) {
            if (Seite() != 1 || w->Status != TWettkStatus::Neu)
                return;
            THinweisLaden frage(this);
            frage.ModusSetzen(THinweisLaden::Mannschaftsspiel);
            frage.CBEndstart->setEnabled(false);
            if (!WettkampfDateiDialoge().LadenBestaetigen || !WettkampfDateiDialoge().LadenBestaetigen(frage))
                return;
            SpielLaden(*m_db, l.Gewaehlt(), *w, frage.MitErgebnissen());
        } else if (tabelle == QLatin1String("MANNSCHAFT")) {
            mannschaftUebernehmen(l.Gewaehlt());
            return;
        } else if (tabelle == QLatin1String("ADRESSEN")) {
            if (Seite() != 2 || m_zeile < 1)
                return;
            TSpielerDef &s = w->Spieler[m_zeile];
            const int nr = s.Nummer;
            AdresseNachSpieler(l.Gewaehlt(), s);
            s.Nummer = nr;
            w->Geaendert = 1;
            Geaendert = true;
            SpielerAnzeigen(m_zeile);
            return;
        } else {
            return;
        }
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht geladen werden."), e.Text());
        return;
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Das Spiel konnte nicht geladen werden."), QString::fromUtf8(e.what()));
        return;
    }
    SpieldatenAnzeigen();
    w->Geaendert = 0;
    Geaendert = false;
    StatusAktualisieren();
}

void TSpieldaten::mannschaftUebernehmen(const QSqlRecord &zeile)
{
    TWettkDef *w = slot();
    if (!w || !m_db || zeile.isEmpty())
        return;
    const QString g = QStringLiteral("Hinweis");
    bool einstellungen = false;
    if (m_aktMannschaft == 1) {
        const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Mannschaft mit Spieleinstellungen laden ?")));
        if (a != mrJa && a != mrNein)
            return;
        einstellungen = a == mrJa;
    } else if (FrageJaNein(TextUebersetzen(g, QStringLiteral("Mannschaft laden ?"))) != mrJa) {
        return;
    }
    try {
        MannschaftLesen(*m_db, zeile, *w, m_aktMannschaft, einstellungen);
        MannschSpielerLesen(*m_db, SpielMannschaft(*w, m_aktMannschaft).Name, *w, m_aktMannschaft);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht geladen werden."), e.Text());
    } catch (const std::exception &e) {
        HinweisZeigen(QStringLiteral("Die Mannschaft konnte nicht geladen werden."), QString::fromUtf8(e.what()));
    }
    w->Bezeichnung = SpielTitel(*w, AktWettkNr);
    w->Geaendert = 1;
    Geaendert = true;
    SpieldatenAnzeigen();
    titelGeaendert(*w, m_aktMannschaft);
    panel();
}

void TSpieldaten::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbNeuAnordnen:
        SpieldatenAnzeigen();
        break;
    case cbStatusAktualisieren:
        StatusAktualisieren();
        break;
    case cbDatensatzLaden:
        ListeUebernehmen();
        break;
    case cbDatensatzEntfernt: {
        IDatenliste &l = *Datenliste;
        if (!m_db || l.Tabelle() != QLatin1String("SPIEL"))
            return;
        const QString name = l.Zeile(parameter).value(QStringLiteral("KURZNAME")).toString();
        if (name.isEmpty())
            return;
        try {
            SpielSpielerLoeschen(*m_db, name);
            InfoblockLoeschen(*m_db, QStringLiteral("Spiel"), name);
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(QStringLiteral("Die Spieler des Spiels konnten nicht gelöscht werden."), e.Text());
        }
        break;
    }
    case cbDatensatzSpeichern: {
        const QString tabelle = Datenliste->Tabelle();
        // While the list is bound to no table, the window's own table SPIEL is meant.
        if (tabelle.isEmpty() || tabelle == QLatin1String("SPIEL")) {
            SpielSpeichern();
        } else if (tabelle == QLatin1String("MANNSCHAFT")) {
            THinweisSpeichern d(this);
            d.Aktivieren();
            if (ModalZeigen(&d) != mrOk)
                break;
            if (d.SpielSpeichern())
                SpielSpeichern();
            else
                MannschaftInDatenbank(d.Kurzname());
        } else if (tabelle == QLatin1String("ADRESSEN")) {
            SpielerInDatenbank();
        }
        break;
    }
    case cbNeuerDatensatz: {
        TWettkDef *w = slot();
        if (!w || w->Status != TWettkStatus::Neu || w->SpielLaeuft || w->Endstart2)
            return;
        if (w->Geaendert) {
            const QString g = QStringLiteral("Hinweis");
            const int a = MeldungZeigen(TextUebersetzen(g, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + w->Bezeichnung
                                        + QLatin1Char(' ') + TextUebersetzen(g, QStringLiteral("speichern ?")));
            if (a == mrAbbruch || a == mrAbbrechen)
                return;
            if (a == mrJa) {
                AnsichtZeigen(1);
                SpielSpeichern();
            }
        }
        SpieldatenLoeschen();
        Geaendert = false;
        w->Geaendert = 0;
        break;
    }
    case cbSpeichernSchliessen:
        if (!slot())
            return;
        AnsichtZeigen(1);
        if (SpielSpeichern())
            WettkampfSchliessen();
        break;
    default:
        TKindFensterBasis::ChildBefehl(code, parameter);
    }
}

QString GebdatumAusEingabe(const QString &text, const QDate &heute)
{
    static const QRegularExpression muster(
        QStringLiteral("^([012]?[1-9]|[123]0|31)\\.(0?[1-9]|1[012])\\.([123][0-9])?[0-9][0-9]$"));
    const QString t = text.trimmed();
    if (muster.match(t).hasMatch())
        return t;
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
    if (heim.isEmpty() && gast.isEmpty() && w.Kurzname.isEmpty())
        return QStringLiteral("Spiel ") + QString::number(slotNr);
    return heim + QStringLiteral(" - ") + gast;
}


void SpieldatenDatenbankSetzen(TDatenbank *db)
{
    neueFensterDatenbank() = db;
    if (auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten)))
        f->DatenbankSetzen(db);
}

void SpieldatenRegistrieren()
{
    KindFabrikRegistrieren(faSpieldaten, [] { return static_cast<TKindFenster *>(new TSpieldaten); });
    GebauteKindarten() |= faSpieldaten;
}
