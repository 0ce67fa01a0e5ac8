/*
 * Edits one player in a dialog of five pages: address, club data, start data, results and a
 * summary with photo. FormActivate copies the player of a competition slot into the fields, and
 * BtnOkClick copies them back and then brings results, team sums and displays into line. m_slot
 * and m_spieler name the player, and the slot is looked up again before each use because it may
 * have been freed. m_fuellen silences the edit handlers while code writes the result fields. One
 * dialog object is reused, so it must be filled anew before each showing. Lane messages arrive
 * through a registered view and refresh the box of the lane being played.
 */
#include "club/spielerdaten.h"

#include "club/feldbau.h"
#include "club/spielerkartenfelder.h"

#include "competitions/common/listendialog.h"
#include "competitions/teamgame/spielbericht.h"
#include "data/db/adressen.h"
#include "data/db/datenbank.h"
#include "data/db/schema.h"
#include "data/settings/einstellungen.h"
#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/durchgangsplan.h"
#include "engine/scoring/rang.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/bahnzustand.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/results/einzelergebnis.h"

#include <QAction>
#include <QCheckBox>
#include <cmath>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Digits only, as a number (none: 0).
int ziffern(const QString &t)
{
    // Cutting to nine digits keeps toInt in range, since 999999999 still fits an int. A minus sign
    // is removed like other characters, so "-12" gives 12.
    QString z = t;
    z.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return z.left(9).toInt();
}
// Takes a decimal comma as well as a point: "1,5" gives 1.5. Text that is not a number gives 0.
double punkte(const QString &t) { return t.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); }
QString punkteText(double p) { return QString::number(p, 'f', 1); }

QString wurfartText(int art)
{
    static const char *texte[] = {"Volle", "Volle l.G.", "Volle r.G.", "Abr.", "Abr l.G.", "Abr r.G.", "Abr Kr.",
                                  "Abr r.Kr.", "Abr l.Kr."};
    // A kind outside 0 to 8 is labelled like kind 0, so the table is not read past its ends.
    return art >= 0 && art <= 8 ? QString::fromUtf8(texte[art]) : QString::fromUtf8(texte[0]);
}

QHBoxLayout *neben(QWidget *a, QWidget *b)
{
    // The layout is made without a parent; the form row it is added to takes it over.
    auto *h = new QHBoxLayout;
    h->addWidget(a);
    h->addWidget(b);
    return h;
}

// Null for a number out of range or a slot not in use; the range is tested first because it guards
// the index into WettkBelegt. Callers must test the result.
TWettkDef *slotVon(int slot) { return slot >= 1 && slot <= AnzahlSlots && WettkBelegt[slot] ? &WettkDaten(slot) : nullptr; }

} // namespace

// Passes lane messages on to the dialog. It holds a plain reference, so it must not be called once
// the dialog is gone; the dialog owns it and signs it off in its destructor.
class TSpielerdatenBahnAnsicht : public IBahnAnsicht {
public:
    explicit TSpielerdatenBahnAnsicht(TSpielerdaten &d) : m_d(d) {}
    void BahnNachrichtVerarbeitet(int bahn) override { m_d.BahnGemeldet(bahn); }

private:
    TSpielerdaten &m_d;
};

// Signing off comes before the members are destroyed; otherwise the list of views would keep a
// pointer to a deleted object.
TSpielerdaten::~TSpielerdaten() { BahnAnsichtAbmelden(m_bahnAnsicht.get()); }

// Lets a message through only if the dialog is on screen and the lane is playing the very player
// shown. The range test has to stand before the access to Bahnen.
void TSpielerdaten::BahnGemeldet(int bahn)
{
    if (isVisible() && bahn >= 1 && bahn <= BahnenMax && Bahnen[bahn].Wettk == m_slot && Bahnen[bahn].Spieler == m_spieler)
        SatzwerteAnzeigen();
}

TSpielerdaten::TSpielerdaten(TDatenbank *db, QWidget *parent) : QDialog(parent), m_db(db)
{
    m_bahnAnsicht = std::make_unique<TSpielerdatenBahnAnsicht>(*this);
    BahnAnsichtAnmelden(m_bahnAnsicht.get());
    setToolTip(QStringLiteral("Spielerergebnisse ändern"));
    auto *v = new QVBoxLayout(this);
    Seiten = new QTabWidget;
    v->addWidget(Seiten);
    // The order here fixes the page numbers: FormActivate switches the start page by index 2, so a
    // page inserted before it would shift that. Each function gets an empty page and creates its
    // layout and fields on it.
    const std::pair<const char *, void (TSpielerdaten::*)(QWidget *)> seiten[] = {
        {"Adresse", &TSpielerdaten::adresseBauen}, {"Spieler", &TSpielerdaten::spielerBauen},
        {"Start", &TSpielerdaten::startBauen},     {"Ergebnisse", &TSpielerdaten::ergebnisseBauen},
        {"Info", &TSpielerdaten::infoBauen}};
    for (const auto &[titel, bauen] : seiten) {
        auto *w = new QWidget;
        (this->*bauen)(w);
        Seiten->addTab(w, QString::fromLatin1(titel));
    }
    auto *knoepfe = new QHBoxLayout;
    BtnOk = new QPushButton(QStringLiteral("Ok"));
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    v->addLayout(knoepfe);
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    // The page is recognised by its title, so renaming it in the table above would stop the
    // filling. Filling at each change to the page lets it show edits from the other pages that are
    // not saved yet.
    connect(Seiten, &QTabWidget::currentChanged, this, [this](int i) {
        if (Seiten->tabText(i) == QLatin1String("Info"))
            InfoFuellen();
    });
    zusatzBauen();
}

void TSpielerdaten::adresseBauen(QWidget *seite)
{
    auto *f = new QFormLayout(seite);
    EKurzname = feldbau::Zeile("EKurzname", 30);
    EKurzname->setToolTip(QStringLiteral("eindeutiger Name in der Datenbank"));
    CAnrede = feldbau::Auswahl("CAnrede", 20);
    ETitel = feldbau::Zeile("ETitel", 20);
    EVorname = feldbau::Zeile("EVorname", 20);
    EName = feldbau::Zeile("EName", 30);
    EStrasse = feldbau::Zeile("EStrasse", 50);
    EPlz = feldbau::Zeile("EPlz", 15);
    EOrt = feldbau::Zeile("EOrt", 30);
    ELand = feldbau::Zeile("ELand", 20);
    ETel = feldbau::Zeile("ETel", 20);
    EMobil = feldbau::Zeile("EMobil", 20);
    EFax = feldbau::Zeile("EFax", 20);
    EEmail = feldbau::Zeile("EEmail", 50);
    BtnBrief = new QPushButton(QStringLiteral("Brief schreiben"));
    BtnFax = new QPushButton(QStringLiteral("Fax versenden"));
    BtnEmail = new QPushButton(QStringLiteral("eMail senden"));
    BtnTel = new QPushButton(QStringLiteral("Wählen"));
    BtnMobil = new QPushButton(QStringLiteral("Wählen"));
    for (QPushButton *b : {BtnTel, BtnMobil})
        b->setToolTip(QStringLiteral("Nummer wählen mit TAPI"));
    BtnSpielerkarte = new QPushButton(QStringLiteral("Spielerkarte"));
    f->addRow(QStringLiteral("Kurzname:"), neben(EKurzname, BtnSpielerkarte));
    EAnrede = feldbau::Knopf("EAnrede", "Anreden verwalten");
    f->addRow(QStringLiteral("Anrede:"), neben(CAnrede, EAnrede));
    f->addRow(QStringLiteral("Titel:"), ETitel);
    f->addRow(QStringLiteral("Vorname:"), EVorname);
    f->addRow(QStringLiteral("Name:"), neben(EName, BtnBrief));
    f->addRow(QStringLiteral("Straße:"), EStrasse);
    f->addRow(QStringLiteral("Plz und Ort:"), neben(EPlz, EOrt));
    f->addRow(QStringLiteral("Land:"), ELand);
    f->addRow(QStringLiteral("Telefon:"), neben(ETel, BtnTel));
    f->addRow(QStringLiteral("Mobil:"), neben(EMobil, BtnMobil));
    f->addRow(QStringLiteral("Fax:"), neben(EFax, BtnFax));
    f->addRow(QStringLiteral("eMail:"), neben(EEmail, BtnEmail));
    connect(BtnBrief, &QPushButton::clicked, this, [this] { BriefSchreiben(QStringLiteral("Brief")); });
    connect(BtnFax, &QPushButton::clicked, this, [this] { BriefSchreiben(QStringLiteral("Fax")); });
    connect(BtnEmail, &QPushButton::clicked, this, [this] { EmailSenden(); });
    // A structured binding cannot be captured directly in C++17, hence the copy of the pointer in
    // the capture. The number is read at the click, and an empty field dials nothing.
    for (auto [knopf, feld] : {std::pair{BtnTel, ETel}, std::pair{BtnMobil, EMobil}})
        connect(knopf, &QPushButton::clicked, this, [feld = feld] {
            if (!feld->text().isEmpty())
                Telefonwahl->Waehlen(feld->text());
        });
    // the class is left empty: the popup holds none
    connect(BtnSpielerkarte, &QPushButton::clicked, this, [this] {
        // EGebdatum, EPassnr, CVerein and CGruppe belong to the next page, which does not exist
        // yet when this connection is made. That works because the lambda reads the members only
        // when the button is clicked.
        SpielerkarteMitFeldern(this, {CAnrede->currentText(), ETitel->text(), EVorname->text(), EName->text(),
                                      EStrasse->text(), EPlz->text(), EOrt->text(), ELand->text(), EGebdatum->text(),
                                      EPassnr->text(), CVerein->currentText(), QString(), CGruppe->currentText()});
    });
}

// Hands the address over through BriefAdresse, taken from the fields as they stand, saved or not.
// It must be filled completely before Schreiben is called.
void TSpielerdaten::BriefSchreiben(const QString &titel)
{
    TAdresseDef &b = BriefAdresse;
    // The dialog has no fields for these two, so they are emptied; otherwise values of an earlier
    // letter would stay in BriefAdresse.
    b.Adressnr.clear();
    b.Postfach.clear();
    b.Anrede = CAnrede->currentText();
    const std::pair<QString *, QLineEdit *> felder[] = {
        {&b.Titel, ETitel}, {&b.Vorname, EVorname}, {&b.Name, EName}, {&b.Strasse, EStrasse}, {&b.Plz, EPlz},
        {&b.Ort, EOrt},     {&b.Land, ELand},       {&b.Tel, ETel},   {&b.Mobil, EMobil},     {&b.Fax, EFax},
        {&b.Email, EEmail}};
    for (const auto &[feld, e] : felder)
        *feld = e->text();
    Briefschreiben->Schreiben(titel);
}

// Uses the address as typed, even when it has not been saved.
void TSpielerdaten::EmailSenden() { EmailAuftrag->Senden(EEmail->text()); }

void TSpielerdaten::spielerBauen(QWidget *seite)
{
    auto *f = new QFormLayout(seite);
    ENation = feldbau::Zeile("ENation", 30);
    CGruppe = feldbau::Auswahl("CGruppe", 20);
    CGruppe->setToolTip(QStringLiteral("Keglergruppen"));
    EMannschaft = feldbau::Zeile("EMannschaft", 30);
    CVerein = feldbau::Auswahl("CVerein", 30);
    CVerband = feldbau::Auswahl("CVerband", 30);
    EVereinsnr = feldbau::Zeile("EVereinsnr", 10);
    EPassnr = feldbau::Zeile("EPassnr", 10);
    BtnPassnr = new QPushButton(QStringLiteral("Spieler in Datenbank suchen"));
    BtnPassnr->setObjectName(QStringLiteral("BtnPassnr"));
    EGebdatum = feldbau::Zeile("EGebdatum", 10);
    ELetztesSpiel = feldbau::Zeile("ELetztesSpiel", 10);
    ELetztPlatzierung = feldbau::Zeile("ELetztPlatzierung", 3);
    EPlatzierung = feldbau::Zeile("EPlatzierung", 3);
    EStartfolge = feldbau::Zeile("EStartfolge", 11);
    // Four groups of two digits parted by dashes, one group for each of the four entries of
    // Startfolge. FormActivate writes this form and BtnOkClick reads it back through
    // StartfolgeLesen.
    EStartfolge->setInputMask(QStringLiteral("99-99-99-99;_"));
    CBMannschWertung = feldbau::Haken("CBMannschWertung", "Mannschaftswertung");
    auto *pass = new QHBoxLayout;
    pass->addWidget(EPassnr);
    pass->addWidget(BtnPassnr);
    f->addRow(QStringLiteral("Nation:"), ENation);
    EGruppe = feldbau::Knopf("EGruppe", "Gruppen verwalten");
    BtnMannschaft = feldbau::Knopf("BtnMannschaft", "Mannschaften verwalten");
    EVerein = feldbau::Knopf("EVerein", "Vereine verwalten");
    EVerband = feldbau::Knopf("EVerband", "Verbände verwalten");
    f->addRow(QStringLiteral("Gruppe:"), neben(CGruppe, EGruppe));
    f->addRow(QStringLiteral("Mannschaft:"), neben(EMannschaft, BtnMannschaft));
    f->addRow(QStringLiteral("Verein:"), neben(CVerein, EVerein));
    f->addRow(QStringLiteral("Verband:"), neben(CVerband, EVerband));
    f->addRow(QStringLiteral("Vereinsnr.:"), EVereinsnr);
    f->addRow(QStringLiteral("Passnr.:"), pass);
    f->addRow(QStringLiteral("Gebdatum:"), EGebdatum);
    f->addRow(QStringLiteral("letztes Spiel:"), ELetztesSpiel);
    f->addRow(QStringLiteral("letzte Platzierung:"), ELetztPlatzierung);
    f->addRow(QStringLiteral("Platzierung:"), EPlatzierung);
    f->addRow(QStringLiteral("Startfolge:"), EStartfolge);
    f->addRow(QString(), CBMannschWertung);
    // The search takes its key from EPassnr, so the number has to be typed in first.
    connect(BtnPassnr, &QPushButton::clicked, this, [this] { AdresseSuchen(); });
}

void TSpielerdaten::startBauen(QWidget *seite)
{
    auto *f = new QFormLayout(seite);
    CBStartbereit = feldbau::Haken("CBStartbereit", "Startbereit");
    CBQuali = feldbau::Haken("CBQuali", "Qualifikation");
    CBStartgebuehr = feldbau::Haken("CBStartgebuehr", "Startgebühr bezahlt");
    EStartnr = feldbau::Zeile("EStartnr", 3);
    EStartzeit = feldbau::Zeile("EStartzeit", 5);
    // The mask matches the "hh:mm" that BtnOkClick parses. A time left incomplete does not parse
    // there, and the stored start time stays.
    EStartzeit->setInputMask(QStringLiteral("99:99;_"));
    EStammspieler = feldbau::Zeile("EStammspieler", 0);
    // For display only: FormActivate fills it and BtnOkClick does not read it back.
    EStammspieler->setReadOnly(true);
    EStammspieler->setEnabled(false);
    GBVorstart = new QGroupBox(QStringLiteral("Vorstart"));
    auto *g = new QFormLayout(GBVorstart);
    EVorstartVolle = feldbau::Zeile("EVorstartVolle", 3);
    EVorstartAbr = feldbau::Zeile("EVorstartAbr", 3);
    EVorstartFehler = feldbau::Zeile("EVorstartFehler", 3);
    EVorstartTotal = feldbau::Zeile("EVorstartTotal", 4);
    g->addRow(QStringLiteral("Volle:"), EVorstartVolle);
    g->addRow(QStringLiteral("Abr.:"), EVorstartAbr);
    g->addRow(QStringLiteral("Fehler:"), EVorstartFehler);
    g->addRow(QStringLiteral("Total:"), EVorstartTotal);
    f->addRow(CBStartbereit);
    LQualiNeu = new QLabel(QStringLiteral("<a href=\"quali\">Qualifikation neu berechnen</a>"));
    LQualiNeu->setObjectName(QStringLiteral("LQualiNeu"));
    f->addRow(neben(CBQuali, LQualiNeu));
    f->addRow(CBStartgebuehr);
    f->addRow(QStringLiteral("Startnummer:"), EStartnr);
    f->addRow(QStringLiteral("Startzeit:"), EStartzeit);
    f->addRow(QStringLiteral("Stammspieler:"), EStammspieler);
    f->addRow(GBVorstart);
    BtnDruckbeleg = new QPushButton(QStringLiteral("Druckbeleg"));
    BtnDruckbeleg->setObjectName(QStringLiteral("BtnDruckbeleg"));
    f->addRow(BtnDruckbeleg);
}

// Lays the page out on a grid of eight columns: the sums with their labels in the first two rows,
// the four lane boxes below and the buttons last. Edits in the boxes flow up into the sums through
// boxGeaendert; edits in the sums do not flow down into the boxes.
void TSpielerdaten::ergebnisseBauen(QWidget *seite)
{
    auto *g = new QGridLayout(seite);
    EVolle = feldbau::Zeile("EVolle", 3);
    EAbr = feldbau::Zeile("EAbr", 3);
    EFehler = feldbau::Zeile("EFehler", 3);
    ETotal = feldbau::Zeile("ETotal", 4);
    EWurf = feldbau::Zeile("EWurf", 4);
    EBonus = feldbau::Zeile("EBonus", 4);
    EBonus->setToolTip(QStringLiteral("Bekommt dieser Spieler einen Holzbonus ?"));
    ESaP = feldbau::Zeile("ESaP", 4);
    EMaP = feldbau::Zeile("EMaP", 4);
    LVolle = new QLabel(QStringLiteral("Volle:"));
    LAbr = new QLabel(QStringLiteral("Abr.:"));
    const std::pair<QWidget *, QLineEdit *> summen[] = {
        {LVolle, EVolle}, {LAbr, EAbr}, {new QLabel(QStringLiteral("Fehler:")), EFehler},
        {new QLabel(QStringLiteral("Total:")), ETotal}, {new QLabel(QStringLiteral("Wurf:")), EWurf},
        {new QLabel(QStringLiteral("Bonus:")), EBonus}, {new QLabel(QStringLiteral("SaP:")), ESaP},
        {new QLabel(QStringLiteral("MaP:")), EMaP}};
    int spalte = 0;
    for (const auto &[l, e] : summen) {
        g->addWidget(l, 0, spalte);
        g->addWidget(e, 1, spalte++);
    }
    // Boxen counts from 1 like Satz in the result block, whereas the arrays of TSatzboxen and
    // m_anzeige count from 0. This is why k - 1 appears wherever they meet.
    for (int k = 1; k <= 4; ++k) {
        TSatzboxFelder &b = Boxen[k];
        b.Box = new QGroupBox;
        b.Box->setObjectName(QStringLiteral("GBBahn%1").arg(k));
        auto *f = new QFormLayout(b.Box);
        b.EWurf = feldbau::Zeile("EWurf", 2);
        b.EVolle = feldbau::Zeile("EVolle", 3);
        b.EAbr = feldbau::Zeile("EAbr", 3);
        b.EFehler = feldbau::Zeile("EFehler", 3);
        b.ETotal = feldbau::Zeile("ETotal", 3);
        b.EPunkte = feldbau::Zeile("EPunkte", 3);
        b.LPunkte = new QLabel(QStringLiteral("Punkte:"));
        f->addRow(QStringLiteral("Wurf:"), b.EWurf);
        f->addRow(QStringLiteral("Volle:"), b.EVolle);
        f->addRow(QStringLiteral("Abr.:"), b.EAbr);
        f->addRow(QStringLiteral("Fehler:"), b.EFehler);
        f->addRow(QStringLiteral("Total:"), b.ETotal);
        f->addRow(b.LPunkte, b.EPunkte);
        // Each box spans two of the eight columns, so box 3 starts at column 4.
        g->addWidget(b.Box, 2, (k - 1) * 2, 1, 2);
        // textEdited reports typing but not setText, so filling the fields does not start a
        // calculation. EPunkte is left out, as typing points does not change the pins.
        for (QLineEdit *e : {b.EWurf, b.EVolle, b.EAbr, b.EFehler, b.ETotal})
            connect(e, &QLineEdit::textEdited, this, [this] { boxGeaendert(); });
    }
    // These three are the parts of the total. After typing here, the next edit in a lane box puts
    // the sums of the boxes back into EVolle and EAbr.
    for (QLineEdit *e : {EVolle, EAbr, EBonus})
        connect(e, &QLineEdit::textEdited, this, [this] { summeGeaendert(); });
    BtnAusbessernPC = new QPushButton(QStringLiteral("am PC ausbessern"));
    BtnAusbessernPCBahn = new QPushButton(QStringLiteral("an Bahn und PC ausbessern"));
    BtnPunkteNeu = new QPushButton(QStringLiteral("Punkte berechnen"));
    BtnRangNeu = new QPushButton(QStringLiteral("Rang berechnen"));
    BtnWurfliste = new QPushButton(QStringLiteral("Wurfliste"));
    auto *h = new QHBoxLayout;
    for (QPushButton *b : {BtnWurfliste, BtnAusbessernPC, BtnAusbessernPCBahn, BtnPunkteNeu, BtnRangNeu})
        h->addWidget(b);
    g->addLayout(h, 3, 0, 1, 8);
    // The two buttons differ in one flag: false corrects the values at the PC, true sends the
    // correction to the lane as well.
    connect(BtnAusbessernPC, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(false); });
    connect(BtnAusbessernPCBahn, &QPushButton::clicked, this, [this] { BtnUebernehmenClick(true); });
    connect(BtnPunkteNeu, &QPushButton::clicked, this, [this] { PunkteBerechnen(); });
    connect(BtnRangNeu, &QPushButton::clicked, this, [this] { RangBerechnen(); });
    connect(BtnWurfliste, &QPushButton::clicked, this, [this] { EinzelergebnisOeffnen(m_slot, m_spieler, this); });
}

void TSpielerdaten::infoBauen(QWidget *seite)
{
    auto *g = new QGridLayout(seite);
    MemoSpieler = new QPlainTextEdit;
    MemoSpieler->setObjectName(QStringLiteral("MemoSpieler"));
    // The memo is limited by the width of the INFO column, because its text is stored there for an
    // address.
    feldbau::MemoBegrenzen(MemoSpieler, Spaltenbreite(QStringLiteral("ADRESSEN"), QStringLiteral("INFO")));
    ImageSpieler = new QLabel;
    ImageSpieler->setFixedSize(96, 120);
    ImageSpieler->setFrameShape(QFrame::Box);
    // With this policy Qt builds the context menu from the label's own actions, so adding the two
    // actions below is all the menu needs.
    ImageSpieler->setContextMenuPolicy(Qt::ActionsContextMenu);
    MFotoLoeschen = new QAction(QStringLiteral("Löschen"), ImageSpieler);
    MFoto = new QAction(QStringLiteral("Spielerfoto..."), ImageSpieler);
    ImageSpieler->addAction(MFotoLoeschen);
    ImageSpieler->addAction(MFoto);
    // Only the dialog's copy is emptied. The player keeps the photo until Ok writes m_foto back,
    // so Abbrechen leaves it in place.
    connect(MFotoLoeschen, &QAction::triggered, this, [this] {
        m_foto.clear();
        ImageSpieler->clear();
    });
    connect(MFoto, &QAction::triggered, this, [this] {
        const QByteArray jpeg = feldbau::FotoWaehlen(this, FotoDateiWaehlen);
        // The new picture is taken over only if it can be shown. A cancelled choice or an
        // unreadable file leaves the former m_foto for saving.
        if (!jpeg.isEmpty() && feldbau::FotoZeigen(ImageSpieler, jpeg))
            m_foto = jpeg;
    });
    LSpielerName = new QLabel;
    LSpielerAlter = new QLabel;
    LSpielerVerein = new QLabel;
    LSpielerNation = new QLabel;
    g->addWidget(ImageSpieler, 0, 0, 4, 1);
    g->addWidget(LSpielerName, 0, 1);
    g->addWidget(LSpielerAlter, 1, 1);
    g->addWidget(LSpielerVerein, 2, 1);
    g->addWidget(LSpielerNation, 3, 1);
    g->addWidget(MemoSpieler, 4, 0, 1, 2);
}

// False for a slot no longer in use as well as for the other kinds of play.
bool TSpielerdaten::einzel() const
{
    const TWettkDef *w = slotVon(m_slot);
    return w && w->Art == TWettkArt::Einzelwettbewerb;
}

void TSpielerdaten::kopfZeigen(const TSpielerDef &s)
{
    // The height is 370 with a bound field and 400 without, scaled by DialogSize in percent but
    // not below 100. At 125 this gives 462 or 500, as the integer division drops the fraction; a
    // DialogSize of 80 counts as 100. The width stays.
    resize(width(), (m_feld ? 370 : 400) * qMax(100, UiUmgebung().DialogSize) / 100);
    setWindowTitle(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Spieler")) + QLatin1Char(' ') + s.Vorname
                   + QLatin1Char(' ') + s.Name);
    // The list has to be filled before FormActivate selects the player's own value in it, which is
    // why the header is shown first.
    if (Werte)
        Werte->ComboBoxFuellen(QStringLiteral("Anrede"), CAnrede);
    Seiten->setCurrentIndex(0);
}

// Fills the dialog from the player in the slot. A slot not in use or a player number outside 1 to
// MaxStarter returns false before anything in the dialog has changed, and the caller then must not
// show it.
bool TSpielerdaten::FormActivate(int slot, int spieler)
{
    TWettkDef *w = slotVon(slot);
    if (!w || spieler < 1 || spieler > MaxStarter)
        return false;
    // The dialog may last have served a team player's record. With m_satz still set, Ok would save
    // that record instead of the player in the slot.
    m_satz = nullptr;
    seitenFreigeben(true);
    m_slot = slot;
    m_spieler = spieler;
    // Stays set until the results are filled as well, so no handler calculates with half old and
    // half new values.
    m_fuellen = true;
    const TSpielerDef &s = w->Spieler[spieler];
    kopfZeigen(s);
    const std::pair<QLineEdit *, QString> felder[] = {
        {EKurzname, s.Kurzname}, {ETitel, s.Titel},   {EVorname, s.Vorname},  {EName, s.Name},
        {EStrasse, s.Strasse},   {EPlz, s.Plz},       {EOrt, s.Ort},          {ELand, s.Land},
        {ETel, s.Tel},           {EMobil, s.Mobil},   {EFax, s.Fax},          {EEmail, s.Email},
        {ENation, s.Nation},     {EMannschaft, s.MannschaftName},             {EVereinsnr, s.Vereinsnr},
        {EPassnr, s.Passnr},     {EGebdatum, s.Gebdatum},                     {ELetztesSpiel, s.LetztesSpiel},
        {ELetztPlatzierung, QString::number(s.LetzterPlatz)},                 {EPlatzierung, QString::number(s.Platz)}};
    for (const auto &[e, wert] : felder)
        e->setText(wert);
    feldbau::Setzen(CAnrede, s.Anrede);
    const bool wettkampf = w->Art == TWettkArt::Einzelwettbewerb;
    // The lists are emptied because the dialog is reused; entries of the slot shown before would
    // otherwise stay and the new ones be added to them.
    CGruppe->clear();
    CVerein->clear();
    CVerband->clear();
    if (wettkampf) {
        CGruppe->addItems(w->ListeGruppe);
        CVerein->addItems(w->ListeVerein);
        CVerband->addItems(w->ListeVerband);
    } else {
        // Outside a single competition the field holds the player's status instead of a club,
        // picked from three fixed words. BtnOkClick therefore stores CVerein for every kind of
        // play.
        CVerein->addItems({QStringLiteral("undefiniert"), QStringLiteral("Clubmitglied"), QStringLiteral("Spieler")});
    }
    // Selecting comes after the lists are filled, so that the player's value can be found among
    // the entries.
    feldbau::Setzen(CGruppe, s.Gruppe);
    feldbau::Setzen(CVerein, s.Verein);
    feldbau::Setzen(CVerband, s.Verband);
    for (QWidget *x : std::initializer_list<QWidget *>{CGruppe, EMannschaft, CVerband, EStartfolge})
        x->setEnabled(wettkampf);
    EStartfolge->setText(wettkampf ? StartfolgeText({s.Startfolge[1], s.Startfolge[2], s.Startfolge[3], s.Startfolge[4]})
                                   : QString());
    // Wertungsart is tested as a set of bits, so team scoring may be combined with other kinds of
    // scoring. A team game has it regardless of the bits.
    const bool teamwertung = w->Art == TWettkArt::Mannschaftsspiel || (wettkampf && (static_cast<int>(w->Wertungsart) & static_cast<int>(TWertungsart::Mannschaft)));
    CBMannschWertung->setEnabled(teamwertung);
    CBMannschWertung->setChecked(teamwertung && s.Wertung);
    MemoSpieler->setPlainText(s.Info);
    // a photo that cannot be shown is skipped
    m_foto = s.Foto;
    feldbau::FotoZeigen(ImageSpieler, m_foto);
    // the start page belongs to a competition
    Seiten->widget(2)->setEnabled(wettkampf);
    CBStartbereit->setChecked(wettkampf && s.Startbereit);
    CBQuali->setChecked(wettkampf && s.Qualifiziert);
    CBStartgebuehr->setChecked(wettkampf && s.Startgebuehr);
    EStartnr->setText(wettkampf ? QString::number(s.Startnr) : QString());
    // Only hours and minutes are shown, although Startzeit holds a day and a time. BtnOkClick
    // takes care that the hidden parts are kept.
    EStartzeit->setText(wettkampf ? delphitime::toTime(s.Startzeit).toString(QStringLiteral("hh:mm")) : QString());
    // A value of 0 means that there is none and leaves the field empty.
    EStammspieler->setText(wettkampf && s.Stammspieler ? QString::number(s.Stammspieler) : QString());
    GBVorstart->setEnabled(wettkampf && w->EndstartAktiv);
    const TErgebnisDef &vor = s.Ergebnis1;
    const std::pair<QLineEdit *, int> vorstart[] = {
        {EVorstartVolle, vor.Volle}, {EVorstartAbr, vor.Abr}, {EVorstartFehler, vor.Fehler}, {EVorstartTotal, vor.Total}};
    for (const auto &[e, wert] : vorstart)
        e->setText(wettkampf ? QString::number(wert) : QString());
    // Must come after m_slot and m_spieler are set, because it looks the player up through them.
    ergebnisseFuellen();
    m_fuellen = false;
    return true;
}

// Shows the player's active result block and decides which fields may be edited. It also runs
// after a correction, so that the fields show what was really stored. Callers set m_fuellen around
// it.
void TSpielerdaten::ergebnisseFuellen()
{
    TWettkDef *w = slotVon(m_slot);
    if (!w)
        return;
    const TSpielerDef &s = w->Spieler[m_spieler];
    const TErgebnisDef &e = s.AktiverBlock();
    LVolle->setText(wurfartText(w->Wurfwahl1) + QLatin1Char(':'));
    LAbr->setText(wurfartText(w->Wurfwahl2) + QLatin1Char(':'));
    // The sums may be edited once the player has finished or the second final start is on; until
    // then they are locked. The bonus stays open at all times.
    const bool offen = s.Fertig || w->Endstart2;
    const std::pair<QLineEdit *, QString> summen[] = {
        {EVolle, QString::number(e.Volle)}, {EAbr, QString::number(e.Abr)},     {EFehler, QString::number(e.Fehler)},
        {ETotal, QString::number(e.Total)}, {EWurf, QString::number(e.Wurf)},   {ESaP, punkteText(e.SaP)},
        {EMaP, punkteText(e.MaP)}};
    for (const auto &[feld, text] : summen) {
        feld->setText(text);
        feld->setEnabled(offen);
    }
    EBonus->setText(QString::number(e.Bonus));
    EBonus->setEnabled(true);
    // Decides for each box which lane it stands for and what is shown or editable. The result is
    // kept in a member because SatzwerteAnzeigen later finds the box of a lane through it.
    m_anzeige = SatzanzeigenBestimmen(*w, s);
    for (int k = 1; k <= 4; ++k) {
        const TSatzanzeige &z = m_anzeige[k - 1];
        TSatzboxFelder &b = Boxen[k];
        const TSatzDef &t = e.Satz[k];
        b.Box->setVisible(z.Gezeigt);
        b.Box->setTitle(QStringLiteral("Bahn ") + QString::number(z.Bahn));
        b.LPunkte->setVisible(z.PunkteGezeigt);
        b.EPunkte->setVisible(z.PunkteGezeigt);
        for (QLineEdit *x : {b.EWurf, b.EVolle, b.EAbr, b.EFehler, b.ETotal})
            x->setEnabled(z.Editierbar);
        b.EPunkte->setEnabled(z.PunkteEditierbar);
        b.EWurf->setText(QString::number(t.Wurf));
        b.EVolle->setText(QString::number(t.Volle));
        b.EAbr->setText(QString::number(t.Abr));
        b.EFehler->setText(QString::number(t.Fehler));
        b.ETotal->setText(QString::number(t.Total));
        b.EPunkte->setText(punkteText(t.SaP));
    }
    const bool begonnen = w->SpielLaeuft || w->Endstart2;
    // This button's state also serves as a flag: BtnOkClick applies the correction only if it is
    // not hidden. It asks isHidden and not isVisible, since the latter is also false while another
    // page is in front.
    BtnAusbessernPC->setVisible(begonnen);
    // A correction at the lane is not offered in the second final start; the one at the PC is.
    BtnAusbessernPCBahn->setVisible(begonnen && !w->Endstart2);
}

TSatzboxen TSpielerdaten::boxwerte() const
{
    TSatzboxen boxen{};
    for (int k = 1; k <= 4; ++k) {
        const TSatzboxFelder &b = Boxen[k];
        // The values are assigned by position, so their order must match the members of the box
        // type: throws, the two pin counts, faults, total, points. Boxes that are hidden are read
        // as well and return what ergebnisseFuellen wrote into them.
        boxen[k - 1] = {ziffern(b.EWurf->text()),  ziffern(b.EVolle->text()), ziffern(b.EAbr->text()),
                        ziffern(b.EFehler->text()), ziffern(b.ETotal->text()), punkte(b.EPunkte->text())};
    }
    return boxen;
}

// Recalculates the sums from all four boxes after typing in one of them. Only fields change; the
// player's record is untouched until a correction or Ok.
void TSpielerdaten::boxGeaendert()
{
    if (m_fuellen)
        return;
    TSatzboxen boxen = boxwerte();
    const TErgebnissumme s = BoxenSummieren(boxen, ziffern(EBonus->text()));
    m_fuellen = true;
    // The box totals are read from boxen after BoxenSummieren has run, so the summing has to come
    // before this loop.
    for (int k = 1; k <= 4; ++k)
        Boxen[k].ETotal->setText(QString::number(boxen[k - 1].Total));
    EWurf->setText(QString::number(s.Wurf));
    EVolle->setText(QString::number(s.Volle));
    EAbr->setText(QString::number(s.Abr));
    EFehler->setText(QString::number(s.Fehler));
    ETotal->setText(QString::number(s.Total));
    m_fuellen = false;
}

void TSpielerdaten::summeGeaendert()
{
    if (m_fuellen)
        return;
    // With 250, 120 and a bonus of 10 the total becomes 380. Faults do not count here, and an
    // emptied field counts as 0.
    ETotal->setText(QString::number(ziffern(EVolle->text()) + ziffern(EAbr->text()) + ziffern(EBonus->text())));
}

// Applies the typed values to the slot at once, without waiting for Ok. Abbrechen only closes the
// dialog and does not take this back.
void TSpielerdaten::BtnUebernehmenClick(bool anBahn)
{
    TWettkDef *w = slotVon(m_slot);
    if (!w)
        return;
    ErgebnisAusbessern(*w, m_spieler, boxwerte(), ziffern(EBonus->text()), ziffern(EPlatzierung->text()), anBahn);
    w->Geaendert = 1;
    // The fields are filled again from the slot, since the correction may have changed more than
    // was typed, such as sums and points.
    m_fuellen = true;
    ergebnisseFuellen();
    m_fuellen = false;
}

// Works on the stored results of the whole slot, not on what has been typed, so a correction has
// to be applied first to count. Slots without set points are left alone.
void TSpielerdaten::PunkteBerechnen()
{
    TWettkDef *w = slotVon(m_slot);
    if (!w || !w->Satzpunkte)
        return;
    // The steps build on each other: set points first, then team points, then table points.
    // BtnOkClick uses the same order.
    SatzpunkteBerechnen(*w);
    MannschaftspunkteBerechnen(*w);
    TabellenpunkteBerechnen(*w);
    const TErgebnisDef &e = w->Spieler[m_spieler].AktiverBlock();
    ESaP->setText(punkteText(e.SaP));
    EMaP->setText(punkteText(e.MaP));
}

// Ranks the whole slot and not just the player shown. The list option is set back to 0 before the
// ranking runs.
void TSpielerdaten::RangBerechnen()
{
    if (TWettkDef *w = slotVon(m_slot)) {
        w->ListenOption = 0;
        MannschaftsspielRangBerechnen(*w);
    }
}

// Refreshes the box of the lane the player is on now and leaves the others alone, so corrections
// being typed there survive. With the boxes on lanes 1 to 4 and the player on lane 3, only the
// third is written. It relies on m_anzeige from the last ergebnisseFuellen.
void TSpielerdaten::SatzwerteAnzeigen()
{
    TWettkDef *w = slotVon(m_slot);
    if (!w || !isVisible())
        return;
    const TSpielerDef &s = w->Spieler[m_spieler];
    m_fuellen = true;
    for (int k = 1; k <= 4; ++k) {
        const TSatzDef &t = s.AktiverBlock().Satz[k];
        // Lane 0 means that the player is on no lane, so no box is refreshed.
        if (s.Bahn == 0 || m_anzeige[k - 1].Bahn != s.Bahn)
            continue;
        TSatzboxFelder &b = Boxen[k];
        b.EWurf->setText(QString::number(t.Wurf));
        b.EVolle->setText(QString::number(t.Volle));
        b.EAbr->setText(QString::number(t.Abr));
        b.EFehler->setText(QString::number(t.Fehler));
        b.ETotal->setText(QString::number(t.Total));
        b.EPunkte->setText(punkteText(t.SaP));
    }
    m_fuellen = false;
}

void TSpielerdaten::AdresseSuchen()
{
    TWettkDef *w = slotVon(m_slot);
    // Without a database there is nothing to search, and a player who was substituted in is not
    // overwritten by the search.
    if (!w || !m_db || w->Spieler[m_spieler].Eingewechselt)
        return;
    TAdressSatz a;
    try {
        // The leading colons are needed: inside this class the plain name means the method itself.
        // When no address is found, the fields stay as they are.
        if (!::AdresseSuchen(*m_db, EPassnr->text(), QString(), QString(), a))
            return;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(QStringLiteral("Die Adressen konnten nicht gelesen werden."), e.Text());
        return;
    }
    const std::pair<QLineEdit *, const char *> felder[] = {
        {EKurzname, "KURZNAME"}, {ETitel, "TITEL"}, {EVorname, "VORNAME"}, {EName, "NAME"},
        {EStrasse, "STRASSE"},   {EPlz, "PLZ"},     {EOrt, "ORT"},         {ELand, "LAND"},
        {ETel, "TEL"},           {EMobil, "MOBIL"}, {EFax, "FAX"},         {EEmail, "EMAIL"},
        {ENation, "NATION"},     {EMannschaft, "MANNSCHAFT"},              {EVereinsnr, "VEREINSNR"},
        {EPassnr, "PASSNR"},     {EGebdatum, "GEBDATUM"}};
    // The address goes into the fields only, and the player is changed by Ok. Play data such as
    // start number and results are not part of an address and keep their values.
    for (const auto &[e, spalte] : felder)
        e->setText(a.Text(QString::fromLatin1(spalte)));
    feldbau::Setzen(CAnrede, a.Text(QStringLiteral("ANREDE")));
    feldbau::Setzen(CGruppe, a.Text(QStringLiteral("GRUPPE")));
    feldbau::Setzen(CVerein, a.Text(QStringLiteral("VEREIN")));
    feldbau::Setzen(CVerband, a.Text(QStringLiteral("VERBAND")));
    MemoSpieler->setPlainText(a.Text(QStringLiteral("INFO")));
    m_foto = a.Foto;
    feldbau::FotoZeigen(ImageSpieler, m_foto);
}

// Builds the summary from the fields of the other pages, not from the player, so it follows edits
// that are not saved yet. A birth date not in the form dd.MM.yyyy leaves the age empty.
void TSpielerdaten::InfoFuellen()
{
    LSpielerName->setText(EVorname->text() + QLatin1Char(' ') + EName->text());
    const QDate geboren = QDate::fromString(EGebdatum->text(), QStringLiteral("dd.MM.yyyy"));
    if (geboren.isValid()) {
        const QDate heute = Uhr::heute();
        // The difference of the years is one too high until this year's birthday. A birth year 30
        // back with the birthday still to come gives 29; on the birthday itself it gives 30.
        int jahre = heute.year() - geboren.year();
        if (heute.month() < geboren.month() || (heute.month() == geboren.month() && heute.day() < geboren.day()))
            --jahre;
        LSpielerAlter->setText(QString::number(jahre) + QLatin1Char(' ')
                               + TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Jahre")));
    } else {
        LSpielerAlter->clear();
    }
    LSpielerVerein->setText(CVerein->currentText());
    LSpielerNation->setText(ENation->text());
}

// Writes the dialog back and closes it. The order matters: personal data first, then the start
// data, then the results, because the later steps calculate with what the earlier ones stored.
// Displays and lists are refreshed last, when the slot is complete.
void TSpielerdaten::BtnOkClick()
{
    // A record opened by MannschaftsspielerActivate belongs to no slot and is saved on its own
    // path.
    if (m_satz) {
        mannschaftsspielerSpeichern();
        return;
    }
    TWettkDef *w = slotVon(m_slot);
    // The slot was freed while the dialog was open, so there is nothing to write to and the dialog
    // ends as cancelled.
    if (!w) {
        done(mrAbbrechen);
        return;
    }
    TSpielerDef &s = w->Spieler[m_spieler];
    w->Geaendert = 1;
    const std::pair<QString *, QLineEdit *> felder[] = {
        {&s.Kurzname, EKurzname}, {&s.Titel, ETitel},   {&s.Vorname, EVorname}, {&s.Name, EName},
        {&s.Strasse, EStrasse},   {&s.Land, ELand},     {&s.Plz, EPlz},         {&s.Ort, EOrt},
        {&s.Tel, ETel},           {&s.Mobil, EMobil},   {&s.Fax, EFax},         {&s.Email, EEmail},
        {&s.Nation, ENation},     {&s.Passnr, EPassnr}, {&s.Gebdatum, EGebdatum}, {&s.Vereinsnr, EVereinsnr},
        {&s.LetztesSpiel, ELetztesSpiel}};
    for (const auto &[feld, e] : felder)
        *feld = e->text();
    s.Anrede = CAnrede->currentText();
    // Must follow the copying of the names and the form of address, because the display name is
    // made from the player's record.
    SpielernameBilden(*w, s);
    const bool wettkampf = einzel();
    // In other kinds of play these fields are disabled and were not filled from a list, so storing
    // them could wipe the player's values.
    if (wettkampf) {
        s.Gruppe = CGruppe->currentText();
        s.MannschaftName = EMannschaft->text();
        s.Verband = CVerband->currentText();
    }
    s.Verein = CVerein->currentText();
    s.LetzterPlatz = ELetztPlatzierung->text().toInt();
    s.Platz = EPlatzierung->text().toInt();
    s.Info = MemoSpieler->toPlainText();
    s.Foto = m_foto;
    if (wettkampf) {
        const TStartfolge folge = StartfolgeLesen(EStartfolge->text());
        for (int k = 1; k <= 4; ++k)
            s.Startfolge[k] = folge[static_cast<std::size_t>(k - 1)];
        s.Startbereit = CBStartbereit->isChecked();
        s.Startgebuehr = CBStartgebuehr->isChecked();
        s.Qualifiziert = CBQuali->isChecked();
        // A negative number becomes 0 first; put straight into 16 unsigned bits, -1 would turn
        // into 65535.
        s.Startnr = static_cast<quint16>(qMax(0, EStartnr->text().toInt()));
        const QTime zeit = QTime::fromString(EStartzeit->text(), QStringLiteral("hh:mm"));
        // The comparison is made on the text to the minute. A stored 10:30:20 shows as 10:30, so
        // leaving the field alone keeps the seconds and does not mark the time as changed.
        if (zeit.isValid() && zeit.toString(QStringLiteral("hh:mm"))
                                  != delphitime::toTime(s.Startzeit).toString(QStringLiteral("hh:mm"))) {
            // The whole part is the day and the fraction the time, so only the fraction is
            // replaced: 45000.25 with 18:00 entered becomes 45000.75.
            s.Startzeit = std::floor(s.Startzeit) + delphitime::fromTime(zeit);
            s.StartzeitGeaendert = 1;
        }
        // Runs after the start order, start number and start time are stored, because the heat
        // plan is calculated from the slot.
        DurchgangsbelegungBerechnen(*w, w->StarterVon, w->StarterAnzahl);
        // The preliminary result can be changed by hand only once the player is on the second
        // result; otherwise these fields are ignored.
        if (s.AktErgebnis == 2) {
            TErgebnisDef &vor = s.Ergebnis1;
            vor.Volle = static_cast<quint16>(ziffern(EVorstartVolle->text()));
            vor.Abr = static_cast<quint16>(ziffern(EVorstartAbr->text()));
            vor.Fehler = static_cast<quint16>(ziffern(EVorstartFehler->text()));
            vor.Total = static_cast<quint16>(ziffern(EVorstartTotal->text()));
            // Each number is also held as a text padded with zeros, and both must be changed
            // together. 7 faults become "007", and a total of 812 becomes "0812".
            vor.VolleText.setText(QString::number(vor.Volle).rightJustified(3, QLatin1Char('0')));
            vor.AbrText.setText(QString::number(vor.Abr).rightJustified(3, QLatin1Char('0')));
            vor.FehlerText.setText(QString::number(vor.Fehler).rightJustified(3, QLatin1Char('0')));
            vor.TotalText.setText(QString::number(vor.Total).rightJustified(4, QLatin1Char('0')));
        }
    }
    // the results: the correction at the PC once play has begun, the bonus, team scoring
    if (!BtnAusbessernPC->isHidden())
        BtnUebernehmenClick(false);
    // 0 means that the player belongs to no team, and the team sums are skipped.
    const int team = MannschaftDesSpielers(*w, m_spieler);
    // Taken after the correction above, so the differences below are measured against what that
    // correction left behind.
    TErgebnisDef &e = s.AktiverBlock();
    if (team) {
        TMannschaftDef &m = w->Mannschaften[team];
        const int bonus = ziffern(EBonus->text()), total = ziffern(ETotal->text());
        // The team sum moves by the difference between field and stored value, so an unchanged
        // value is not counted twice. With 400 stored, 410 typed and a team total of 2400 the team
        // gets 2410. The lower limit of 0 prevents a wrap in the unsigned field.
        m.Wert3 = static_cast<quint16>(qMax(0, m.Wert3 + bonus - e.Bonus));
        m.Total = static_cast<quint16>(qMax(0, m.Total + total - e.Total));
        m.Wert3Text.setText(QString::number(m.Wert3).rightJustified(4, QLatin1Char('0')));
        m.TotalText.setText(QString::number(m.Total).rightJustified(4, QLatin1Char('0')));
        // The player's own values are replaced only now, because the two lines for the team still
        // needed the old ones.
        e.Bonus = static_cast<quint16>(bonus);
        e.BonusText.setText(QString::number(bonus));
        e.Total = static_cast<quint16>(total);
        e.TotalText.setText(QString::number(total).rightJustified(4, QLatin1Char('0')));
    }
    if (CBMannschWertung->isEnabled())
        MannschaftswertungSetzen(*w, m_spieler, CBMannschWertung->isChecked());
    // the owning window's rows (a team game's window repaints its row itself), points and the
    // team displays of the slot's first two lanes
    if (w->Art == TWettkArt::Training)
        TrainingStarterlisteAnzeigen();
    else if (wettkampf)
        StarterlisteAnzeigen();
    if (Punkteanzeige && w->Satzpunkte) {
        SatzpunkteBerechnen(*w);
        MannschaftspunkteBerechnen(*w);
        TabellenpunkteBerechnen(*w);
    }
    // The report is redrawn only while it is the active window. The cast gives null when the
    // window is of another type or does not exist, and the step is skipped.
    if (AktivesFenster == faSpielbericht)
        if (auto *bericht = dynamic_cast<TSpielbericht *>(KindFenster(faSpielbericht)))
            bericht->BerichtFuellen();
    // The display port may be missing. With a first lane of 5 the displays of lanes 5 and 6 are
    // updated; a lane outside 1 to BahnenMax is left out.
    if (TAnzeigePort *a = EnginePorts().anzeige)
        for (int bahn : {int(w->ErsteBahn), int(w->ErsteBahn) + 1})
            if (bahn >= 1 && bahn <= BahnenMax)
                a->MannschaftsanzeigeBahnAktualisieren(bahn);
    done(mrOk);
}

TSpielerdaten *SpielerdatenDialog(TDatenbank *db)
{
    // Both ways of showing a player share this one dialog. QPointer turns null when the dialog is
    // destroyed elsewhere, and the next call then builds a new one.
    static QPointer<TSpielerdaten> dialog;
    if (!dialog)
        dialog = new TSpielerdaten(db);
    // Set on each call, since an existing dialog may still hold the database of an earlier caller.
    dialog->DatenbankSetzen(db);
    return dialog;
}

namespace {

// Under its name field, kept on the field's screen; centred without one.
int aufklappen(TSpielerdaten *d)
{
    QWidget *feld = d->GebundenesFeld();
    if (!feld) {
        BildschirmMitte(d);
        return ModalZeigen(d);
    }
    // The lower left corner of the field in screen coordinates, where the dialog's upper left
    // corner goes if there is room.
    QPoint p = feld->mapToGlobal(QPoint(0, feld->height()));
    if (const QScreen *bild = feld->screen()) {
        const QRect frei = bild->availableGeometry();
        // Shifts the dialog left if it would run over the right edge: on a screen ending at 1919 a
        // dialog 600 wide starts at 1319 at most. The inner maximum keeps the upper bound from
        // falling below the lower one when the dialog is wider than the screen.
        p.setX(qBound(frei.left(), p.x(), qMax(frei.left(), frei.right() - d->width())));
        // Without room below, the dialog goes above the field. A field at 900 with height 24 and a
        // dialog 400 high would end at 1324; on a screen ending at 1079 it is moved to 500. It
        // does not go higher than the top edge.
        if (p.y() + d->height() > frei.bottom())
            p.setY(qMax(frei.top(), feld->mapToGlobal(QPoint(0, 0)).y() - d->height()));
    }
    d->move(p);
    return ModalZeigen(d);
}

} // namespace

bool SpielerdatenZeigen(TDatenbank *db, int slot, int spieler, QWidget *feld)
{
    TSpielerdaten *d = SpielerdatenDialog(db);
    // The field is bound before the filling, because the height set there depends on it. Null is
    // allowed and leads to a centred dialog.
    d->FeldBinden(feld);
    // When the player cannot be loaded nothing is shown, and the caller gets the same false as for
    // a cancelled dialog.
    if (!d->FormActivate(slot, spieler))
        return false;
    return aufklappen(d) == mrOk;
}

// Shows a record handed in by the caller instead of one looked up in a slot, so there is no slot
// number to refuse. True means that the dialog was closed with Ok.
bool MannschaftsspielerZeigen(TDatenbank *db, TSpielerDef &s, QWidget *feld)
{
    TSpielerdaten *d = SpielerdatenDialog(db);
    d->FeldBinden(feld);
    d->MannschaftsspielerActivate(s);
    return aufklappen(d) == mrOk;
}
