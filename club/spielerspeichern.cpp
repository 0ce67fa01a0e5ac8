/*
 * Stores players of a competition as rows of ADRESSEN, either one at a time through a dialog or a
 * whole range with shared presets. SlotSpielerSpeichern walks through a slot, points the one
 * reused dialog at each player and calls FormActivate before showing it. BtnOkClick checks the
 * input, writes it back into the player and saves the address built from him. A bulk save closes
 * the dialog with mrAbbrechen, which also ends the walk. Both ways build their record with
 * AdresseAusSpieler.
 */
#include "club/spielerspeichern.h"

#include "club/adressgruppe.h"
#include "club/feldbau.h"
#include "competitions/common/datenlistebindung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

namespace {

const QString kHinweis = QStringLiteral("Hinweis");
QString hinweis(const char *text) { return TextNachGruppe(kHinweis, QString::fromUtf8(text)); }
// Digits of an address number; a setting of 0 or less falls back to 3. The field length, the
// rewriting of a typed number and the drawing of the next one all use this value, so they agree.
int stellen() { return StellenAdressnr > 0 ? StellenAdressnr : 3; }

bool passnummerVorhanden(TDatenbank &db, const QString &passnr) { return db.PassnummerVorhanden(passnr); }

} // namespace

// Pairs each column with its value and sets them in one loop. Number, short name, group and kind
// come from `a`, so a Kurzname held by the player is not what ends up in the record. The kind is
// empty as long as the dialog's LAdressart is, and then the default applies.
TAdressSatz AdresseAusSpieler(const TSpielerDef &s, const TSpielerAdresse &a)
{
    TAdressSatz r;
    const std::pair<const char *, QString> werte[] = {
        {"NUMMER", a.Nummer},   {"KURZNAME", a.Kurzname},
        {"ADRESSGRUPPE", a.Gruppe},
        {"ADRESSART", a.Art.isEmpty() ? QStringLiteral("Spieler") : a.Art},
        {"ANREDE", s.Anrede},   {"TITEL", s.Titel},           {"VORNAME", s.Vorname},    {"NAME", s.Name},
        {"STRASSE", s.Strasse}, {"PLZ", s.Plz},               {"ORT", s.Ort},            {"LAND", s.Land},
        {"TEL", s.Tel},         {"MOBIL", s.Mobil},           {"FAX", s.Fax},            {"EMAIL", s.Email},
        {"NATION", s.Nation},   {"GRUPPE", s.Gruppe},         {"KLASSE", s.Klasse},
        {"MANNSCHAFT", s.MannschaftName},                     {"VEREIN", s.Verein},      {"VEREINSNR", s.Vereinsnr},
        {"VERBAND", s.Verband}, {"PASSNR", s.Passnr},         {"GEBDATUM", s.Gebdatum},  {"INFO", s.Info}};
    for (const auto &[spalte, wert] : werte)
        r.Setzen(QString::fromLatin1(spalte), wert);
    // The photo is a member of the record itself and therefore not part of the column loop.
    r.Foto = s.Foto;
    return r;
}

// The range is first cut to 1..MaxStarter, so von = 0 starts at 1, and a range that ends before it
// starts saves nobody and returns 0. A database error is not caught here: it leaves the loop, the
// count is lost, and the players handled before it keep the presets written into them.
int SpielerMassenSpeichern(TDatenbank &db, TWettkDef &w, int von, int bis, const TSpielerVorgaben &v)
{
    int gespeichert = 0;
    for (int k = qMax(1, von); k <= qMin(bis, MaxStarter); ++k) {
        TSpielerDef &s = w.Spieler[k];
        // The database is asked inside the loop, after the earlier saves, so a second player with
        // the pass number of one just stored is skipped as well.
        if (s.Name.isEmpty() || s.Vorname.isEmpty() || passnummerVorhanden(db, s.Passnr))
            continue;
        // The presets replace the player's own values even when they are empty: an empty club in
        // the dialog clears the club of each player saved. Name, street, telephone and the other
        // personal fields stay as they are.
        s.Nation = v.Nation;
        s.MannschaftName = v.Mannschaft;
        s.Gruppe = v.Spielergruppe;
        s.Klasse = v.Klasse;
        s.Verein = v.Verein;
        s.Vereinsnr = v.Vereinsnr;
        s.Verband = v.Verband;
        // Short name and number are drawn directly before each save because both depend on what
        // ADRESSEN holds at that moment. Drawn once ahead of the loop, they could not differ from
        // player to player.
        s.Kurzname = db.KurznameBilden(QStringLiteral("ADRESSEN"), s.Vorname, s.Name);
        const QString nummer = db.NaechsteNummer(QStringLiteral("ADRESSEN"), stellen());
        AdresseSpeichern(db, AdresseAusSpieler(s, {nummer, s.Kurzname, v.Gruppe, v.Art}), TAdressUmfang::Spieler);
        ++gespeichert;
    }
    return gespeichert;
}

// Builds the widgets and their connections once. The dialog is kept and reused, so whatever
// depends on the player or on the running competition is left to FormActivate. The order of the
// Reihe calls is the order of the rows on screen.
TSpielerSpeichern::TSpielerSpeichern(TDatenbank *db, QWidget *parent) : QDialog(parent), m_db(db)
{
    setWindowTitle(QStringLiteral("Spieler speichern ?"));
    auto *g = new QGridLayout(this);
    EAdressnr = feldbau::Zeile("EAdressnr", stellen());
    // The pattern also accepts an empty field, which BtnOkClick fills with the next number.
    EAdressnr->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EAdressnr));
    BtnAdressnr = feldbau::Knopf("BtnAdressnr", "Adresse suchen");
    EKurzname = feldbau::Zeile("EKurzname", 30);
    BtnKurzname = feldbau::Knopf("BtnKurzname", "Adresse suchen");
    EAdressgruppe = feldbau::Zeile("EAdressgruppe", 30);
    BtnAdressgruppe = feldbau::Knopf("BtnAdressgruppe", "Adressgruppen");
    LAdressart = new QLabel;
    LAdressart->setObjectName(QStringLiteral("LAdressart"));
    CAnrede = feldbau::Auswahl("CAnrede", 20);
    ETitel = feldbau::Zeile("ETitel", 20);
    EVorname = feldbau::Zeile("EVorname", 20);
    EName = feldbau::Zeile("EName", 20);
    EStrasse = feldbau::Zeile("EStrasse", 50);
    EPlz = feldbau::Zeile("EPlz", 10);
    EOrt = feldbau::Zeile("EOrt", 30);
    ETel = feldbau::Zeile("ETel", 20);
    EMobil = feldbau::Zeile("EMobil", 20);
    EFax = feldbau::Zeile("EFax", 20);
    EEmail = feldbau::Zeile("EEmail", 50);
    ENation = feldbau::Zeile("ENation", 30);
    CGruppe = feldbau::Auswahl("CGruppe", 20);
    CMannschaft = feldbau::Auswahl("CMannschaft", 30);
    CKlasse = feldbau::Auswahl("CKlasse", 50);
    CVerein = feldbau::Auswahl("CVerein", 30);
    EVereinsnr = feldbau::Zeile("EVereinsnr", 10);
    CVerband = feldbau::Auswahl("CVerband", 30);
    EPassnr = feldbau::Zeile("EPassnr", 10);
    EGebdatum = feldbau::Zeile("EGebdatum", 10);
    feldbau::Reihe(g, "Adressnr.:", {EAdressnr, BtnAdressnr});
    feldbau::Reihe(g, "Kurzname:", {EKurzname, BtnKurzname});
    feldbau::Reihe(g, "Adressgruppe:", {EAdressgruppe, BtnAdressgruppe, LAdressart});
    feldbau::Reihe(g, "Anrede:", {CAnrede});
    feldbau::Reihe(g, "Titel:", {ETitel});
    feldbau::Reihe(g, "Vorname:", {EVorname});
    feldbau::Reihe(g, "Name:", {EName});
    feldbau::Reihe(g, "Straße:", {EStrasse});
    feldbau::Reihe(g, "Plz und Ort:", {EPlz, EOrt});
    feldbau::Reihe(g, "Telefon:", {ETel});
    feldbau::Reihe(g, "Mobil:", {EMobil});
    feldbau::Reihe(g, "Fax:", {EFax});
    feldbau::Reihe(g, "eMail:", {EEmail});
    feldbau::Reihe(g, "Nation:", {ENation});
    feldbau::Reihe(g, "Gruppe:", {CGruppe});
    feldbau::Reihe(g, "Mannschaft:", {CMannschaft});
    feldbau::Reihe(g, "Klasse:", {CKlasse});
    feldbau::Reihe(g, "Verein:", {CVerein});
    feldbau::Reihe(g, "Vereinsnr.:", {EVereinsnr});
    feldbau::Reihe(g, "Verband:", {CVerband});
    feldbau::Reihe(g, "Passnr.:", {EPassnr});
    feldbau::Reihe(g, "Gebdatum:", {EGebdatum});
    BtnOk = new QPushButton(QStringLiteral("Speichern"));
    BtnOk->setToolTip(QStringLiteral("in Datenbank speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"));
    BtnSpielerSpeichern = new QPushButton(QStringLiteral("alle Spieler speichern"));
    BtnSpielerSpeichern->setObjectName(QStringLiteral("BtnSpielerSpeichern"));
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnSpielerSpeichern);
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    // rowCount() is the row after the last one in use, so the buttons land below all fields and
    // span both columns.
    g->addLayout(knoepfe, g->rowCount(), 0, 1, 2);

    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, [this] { done(mrAbbrechen); });
    // m_bulk is read at the click and not when connecting, because FormActivate can change it with
    // each player.
    connect(BtnSpielerSpeichern, &QPushButton::clicked, this, [this] {
        switch (m_bulk) {
        case Alle: AlleSpeichernClick(); break;
        case Heim: HeimspielerSpeichernClick(); break;
        case Gast: GastspielerSpeichernClick(); break;
        case Keine: break;
        }
    });
    connect(BtnAdressnr, &QToolButton::clicked, this, [this] { EAdressnrButtonClick(); });
    connect(BtnKurzname, &QToolButton::clicked, this, [this] { EKurznameButtonClick(); });
    // editingFinished comes on Enter or when the field loses the focus, so a typed number is
    // brought to the set width before it is normally compared or stored.
    connect(EAdressnr, &QLineEdit::editingFinished, this,
            [this] { EAdressnr->setText(AdressnummerAuffuellen(EAdressnr->text(), stellen())); });
    // The group window lives outside this dialog and keeps its targets, so they are set anew at
    // each opening. The unused ones are set to null; otherwise a choice could still go to widgets
    // that were set earlier.
    connect(BtnAdressgruppe, &QToolButton::clicked, this, [this] {
        AdressgruppeAnlegen(this);
        Adressgruppe->DatenbankSetzen(m_db);
        Adressgruppe->Artfilter = QStringLiteral("Spieler");
        Adressgruppe->Zielfeld = EAdressgruppe;
        Adressgruppe->NameLabel = nullptr;
        Adressgruppe->ArtLabel = LAdressart;
        Adressgruppe->Zielliste = nullptr;
        Adressgruppe->UebernehmenZeigen(true);
        Adressgruppe->FormActivate();
        ModalZeigen(Adressgruppe);
    });
    // above 100 percent the small buttons keep their designed width
    if (const int zoom = UiUmgebung().DialogSize; zoom > 100) {
        // The width has to be read before FensterSkalieren, since the hint may already be larger
        // afterwards. It is then fixed on all three buttons.
        const int breite = BtnAdressnr->sizeHint().width();
        FensterSkalieren(this, zoom);
        for (QToolButton *b : {BtnAdressnr, BtnKurzname, BtnAdressgruppe})
            b->setFixedWidth(breite);
    }
    if (UiUmgebung().International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

// Loads the player into the fields and decides what the bulk button does. Spieler, Mannschaftstext
// and Mannschaftsfenster must be set before the call, as all three are read here; without a player
// nothing changes.
void TSpielerSpeichern::FormActivate()
{
    if (!Spieler)
        return;
    const TSpielerDef &s = *Spieler;
    // Repeated from the constructor because the number of digits may have been changed while the
    // dialog was kept.
    EAdressnr->setMaxLength(stellen());
    // The lists are filled before the player's values are set below, as filling a combo box
    // afterwards could replace the text shown. Without Werte the boxes keep the entries they have.
    if (Werte) {
        const std::pair<const char *, QComboBox *> listen[] = {{"Anrede", CAnrede}, {"Gruppe", CGruppe},
                                                               {"Klasse", CKlasse}, {"Mannschaft", CMannschaft},
                                                               {"Verein", CVerein}, {"Verband", CVerband}};
        for (const auto &[art, c] : listen)
            Werte->ComboBoxFuellen(QString::fromLatin1(art), c);
    }
    // Number, group and kind belong to the address and not to the player, so they start empty and
    // nothing from the previous player is carried over.
    EAdressnr->clear();
    EKurzname->setText(s.Kurzname);
    EAdressgruppe->clear();
    LAdressart->clear();
    feldbau::Setzen(CAnrede, s.Anrede);
    const std::pair<QLineEdit *, QString> felder[] = {
        {ETitel, s.Titel}, {EVorname, s.Vorname}, {EName, s.Name},     {EStrasse, s.Strasse},
        {EPlz, s.Plz},     {EOrt, s.Ort},         {ETel, s.Tel},       {EMobil, s.Mobil},
        {EFax, s.Fax},     {EEmail, s.Email},     {ENation, s.Nation}, {EVereinsnr, s.Vereinsnr},
        {EPassnr, s.Passnr}, {EGebdatum, s.Gebdatum}};
    for (const auto &[e, wert] : felder)
        e->setText(wert);
    // a player not stored yet gets the short name the address list would build for him
    if (s.Kurzname.isEmpty() && m_db && !(s.Name.isEmpty() && s.Vorname.isEmpty())
        && m_db->TabelleVorhanden(QStringLiteral("ADRESSEN"))) {
        try {
            EKurzname->setText(m_db->KurznameBilden(QStringLiteral("ADRESSEN"), s.Vorname, s.Name));
        } catch (const TDatenbankFehler &) {
            // unreadable addresses: the field stays empty
        }
    }
    feldbau::Setzen(CGruppe, s.Gruppe);
    feldbau::Setzen(CKlasse, s.Klasse);
    // The team name given by the caller goes before the one in the player's record.
    // SlotSpielerSpeichern leaves it empty for individual competitions and when no team is found.
    feldbau::Setzen(CMannschaft, Mannschaftstext.isEmpty() ? s.MannschaftName : Mannschaftstext);
    feldbau::Setzen(CVerein, s.Verein);
    feldbau::Setzen(CVerband, s.Verband);

    // Hiding the button also resets m_bulk, which would otherwise keep the range of an earlier
    // showing. Outside individual competitions the player on show decides the side: with a home
    // player the button stores positions 1 to 10, with a guest 11 to 20.
    if (Mannschaftsfenster) {
        BtnSpielerSpeichern->hide();
        m_bulk = Keine;
    } else if (const TWettkDef *w = AktWettk()) {
        if (w->Art == TWettkArt::Einzelwettbewerb) {
            m_bulk = Alle;
            BtnSpielerSpeichern->setText(QStringLiteral("alle Spieler speichern"));
            BtnSpielerSpeichern->setToolTip(QStringLiteral("die gesamte Spielerliste speichern"));
        } else if (s.Heimspieler) {
            m_bulk = Heim;
            BtnSpielerSpeichern->setText(QStringLiteral("Heimspieler speichern"));
            BtnSpielerSpeichern->setToolTip(QStringLiteral("alle Heimspieler speichern"));
        } else {
            m_bulk = Gast;
            BtnSpielerSpeichern->setText(QStringLiteral("Gastspieler speichern"));
            BtnSpielerSpeichern->setToolTip(QStringLiteral("alle Gastspieler speichern"));
        }
        BtnSpielerSpeichern->show();
    }
}

// Only tells the user that the number is taken and selects it for retyping; a free number gives no
// message. Nothing is reserved, which is why BtnOkClick checks again.
void TSpielerSpeichern::EAdressnrButtonClick()
{
    if (m_db && m_db->DatensatzSuchen(m_db->TableAdresse(), QStringLiteral("NUMMER"), EAdressnr->text()) > 0) {
        HinweisZeigen(hinweis("Adressnummer schon vorhanden !"), QString());
        EAdressnr->setFocus();
        EAdressnr->selectAll();
    }
}

// The same look-up for the short name; it neither stores nor blocks anything.
void TSpielerSpeichern::EKurznameButtonClick()
{
    if (m_db && m_db->DatensatzSuchen(m_db->TableAdresse(), QStringLiteral("KURZNAME"), EKurzname->text()) > 0) {
        HinweisZeigen(hinweis("Kurzname schon vorhanden !"), QString());
        EKurzname->setFocus();
        EKurzname->selectAll();
    }
}

// The order is: fill blanks, check required fields, check for clashes, change the player, save. A
// return from one of the checks leaves the player untouched and the dialog open with the input. An
// error in the save itself comes later, so the player then already holds the new values while the
// dialog stays open.
void TSpielerSpeichern::BtnOkClick()
{
    if (!m_db || !Spieler)
        return;
    try {
        // An empty number is always drawn, an empty short name only with AutoKurzname on;
        // otherwise it goes empty into the check below.
        if (EAdressnr->text().isEmpty())
            EAdressnr->setText(m_db->NaechsteNummer(QStringLiteral("ADRESSEN"), stellen()));
        if (EKurzname->text().isEmpty() && AutoKurzname)
            EKurzname->setText(m_db->KurznameBilden(QStringLiteral("ADRESSEN"), EVorname->text(), EName->text()));
        // A temporary record just for the check, so the player need not be changed to test the
        // input. An empty result means that nothing is missing.
        TAdressSatz pruef;
        pruef.Setzen(QStringLiteral("NUMMER"), EAdressnr->text());
        pruef.Setzen(QStringLiteral("KURZNAME"), EKurzname->text());
        pruef.Setzen(QStringLiteral("NAME"), EName->text());
        pruef.Setzen(QStringLiteral("ADRESSGRUPPE"), EAdressgruppe->text());
        if (const QString fehlt = AdresseFehlt(pruef); !fehlt.isEmpty()) {
            HinweisZeigen(TextNachGruppe(kHinweis, fehlt), TextNachGruppe(kHinweis, AdresseFehltZusatz(fehlt)));
            return;
        }
        // Result 1 ends the save. Only with 0 is the pass number looked up, and there the user may
        // still go on; any other result leads straight to the save without that question.
        const int pruefung = m_db->NummerKurznamePruefen(m_db->QueryAdresse(), EAdressnr->text(), EKurzname->text());
        if (pruefung == 1) {
            HinweisZeigen(hinweis("Adressnummer schon vorhanden !"));
            return;
        }
        if (pruefung == 0 && m_db->PassnummerVorhanden(EPassnr->text())
            && FrageJaNein(hinweis("Passnummer ist schon vorhanden !"), hinweis("Trotzdem speichern ?")) != mrJa)
            return;
        // From here the player himself is changed, so that the competition and the address hold
        // the same data. The record is built from him afterwards and would carry the old values if
        // this came later.
        TSpielerDef &s = *Spieler;
        s.Kurzname = EKurzname->text();
        s.Anrede = CAnrede->currentText();
        const std::pair<QString *, QLineEdit *> felder[] = {
            {&s.Titel, ETitel}, {&s.Vorname, EVorname}, {&s.Name, EName},     {&s.Strasse, EStrasse},
            {&s.Plz, EPlz},     {&s.Ort, EOrt},         {&s.Tel, ETel},       {&s.Mobil, EMobil},
            {&s.Fax, EFax},     {&s.Email, EEmail},     {&s.Nation, ENation}, {&s.Vereinsnr, EVereinsnr},
            {&s.Passnr, EPassnr}, {&s.Gebdatum, EGebdatum}};
        for (const auto &[feld, e] : felder)
            *feld = e->text();
        s.MannschaftName = CMannschaft->currentText();
        s.Gruppe = CGruppe->currentText();
        s.Klasse = CKlasse->currentText();
        s.Verein = CVerein->currentText();
        s.Verband = CVerband->currentText();
        AdresseSpeichern(*m_db, AdresseAusSpieler(s, {EAdressnr->text(), EKurzname->text(), EAdressgruppe->text(), LAdressart->text()}),
                         TAdressUmfang::Spieler);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Der Spieler konnte nicht gespeichert werden."), e.Text());
        return;
    }
    // Reached only after a save without error. mrOk lets SlotSpielerSpeichern go on to the next
    // player.
    Datenliste->Aktualisieren();
    done(mrOk);
}

// The values are assigned by position and must follow the member order of TSpielerVorgaben. All of
// them are strings, so a swapped pair would still compile and fill the wrong columns. The first is
// the address group, while CGruppe supplies the player group further on.
TSpielerVorgaben TSpielerSpeichern::vorgaben() const
{
    return {EAdressgruppe->text(), LAdressart->text(), ENation->text(), CMannschaft->currentText(), CGruppe->currentText(),
            CKlasse->currentText(), CVerein->currentText(), EVereinsnr->text(), CVerband->currentText()};
}

// Common path of the three bulk actions: ask, insist on an address group, save, close. The number
// and short name in the dialog are not used, since each player gets his own.
void TSpielerSpeichern::bulk(int von, int bis, const char *frage)
{
    TWettkDef *w = AktWettk();
    if (!m_db || !w || FrageJaNein(hinweis(frage)) != mrJa)
        return;
    if (EAdressgruppe->text().isEmpty()) {
        const QString fehlt = QStringLiteral("Adressgruppe fehlt !");
        HinweisZeigen(TextNachGruppe(kHinweis, fehlt), TextNachGruppe(kHinweis, AdresseFehltZusatz(fehlt)));
        return;
    }
    try {
        SpielerMassenSpeichern(*m_db, *w, von, bis, vorgaben());
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Die Spieler konnten nicht gespeichert werden."), e.Text());
    }
    // Also runs after an error, because players ahead of the failing one may already be stored.
    Datenliste->Aktualisieren();
    // mrAbbrechen rather than mrOk: the walk in SlotSpielerSpeichern would otherwise open the
    // dialog for the next player.
    done(mrAbbrechen);
}

// StarterAnzahl is passed on uncut; SpielerMassenSpeichern limits it to MaxStarter.
void TSpielerSpeichern::AlleSpeichernClick()
{
    if (const TWettkDef *w = AktWettk())
        bulk(1, w->StarterAnzahl, "Wirklich alle Spieler speichern ?");
}
// Positions without a player need no test here, as those without a name are skipped during the
// save.
void TSpielerSpeichern::HeimspielerSpeichernClick() { bulk(1, 10, "Wirklich alle Heimspieler speichern ?"); }
void TSpielerSpeichern::GastspielerSpeichernClick() { bulk(11, 20, "Wirklich alle Gastspieler speichern ?"); }

// The QPointer becomes null when the dialog is deleted, so the next call builds a new one instead
// of returning a dangling pointer. The database is set at each call because a kept dialog may
// still point to an earlier one.
TSpielerSpeichern *SpielerSpeichernDialog(TDatenbank *db)
{
    static QPointer<TSpielerSpeichern> dialog;
    if (!dialog)
        dialog = new TSpielerSpeichern(db);
    dialog->DatenbankSetzen(db);
    return dialog;
}

void SlotSpielerSpeichern(TDatenbank &db, int slot)
{
    // The range is tested first because `slot` is then used as an index into WettkBelegt.
    if (slot < 1 || slot > AnzahlSlots || !WettkBelegt[slot])
        return;
    TWettkDef &w = WettkDaten(slot);
    const bool einzel = w.Art == TWettkArt::Einzelwettbewerb;
    // An individual competition runs to its number of starters, at most MaxStarter; otherwise the
    // twenty positions of both teams are visited.
    const int bis = einzel ? qMin(w.StarterAnzahl, MaxStarter) : 20;
    TSpielerSpeichern *d = SpielerSpeichernDialog(&db);
    for (int k = 1; k <= bis; ++k) {
        TSpielerDef &s = w.Spieler[k];
        if (s.Name.isEmpty() || s.Vorname.isEmpty() || db.PassnummerVorhanden(s.Passnr))
            continue;
        // This points into the slot's own data, so BtnOkClick changes the player in the
        // competition and not a copy.
        d->Spieler = &s;
        // Cleared for each player, or the reused dialog would show the previous team when none is
        // found.
        d->Mannschaftstext.clear();
        if (!einzel)
            if (const TMannschaftDef *m = s.Heimspieler ? w.Heim() : w.Gast())
                d->Mannschaftstext = m->Name;
        d->Mannschaftsfenster = AktivesFenster & faMannschaft;
        d->FormActivate();
        BildschirmMitte(d);
        const int r = ModalZeigen(d);
        if (r == mrAbbrechen)
            break;
    }
}
