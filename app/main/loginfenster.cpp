/*
 * Runs the login and logout of the program. FormActivate fills the fields each time the window is
 * shown; the login then checks the entries against the data source, connects and upgrades the club
 * database, sets the global user, language and club, and loads the club's settings. The check
 * comes first, so a refused login changes none of these. Logging out goes the other way: windows
 * and competitions are closed first, and the user is cleared only when that succeeded. Main may be
 * null throughout, so each use of it is guarded.
 */
#include "app/main/loginfenster.h"

#include "foundation/dialoghook.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/laden.h"
#include "data/db/clubeinstellungen.h"
#include "data/db/datenbank.h"
#include "app/main/funktionstasten.h"
#include "app/main/hauptfenster.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "app/ports.h"
#include "app/setup/setup.h"
#include "club/faxadresse.h"
#include "club/kindausgabe.h"
#include "engine/slots/wettkampf.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TLogin *Login = nullptr;

namespace {

// The lane-control kind conversion of the schema upgrade, kept in section Bahnsteuerung.
class TUpgradeEinstellungen : public TAktualisierungEinstellungen {
public:
    // Reads the mark from the file that SteuerungSchreiben writes it to, so a conversion once
    // saved is seen at later starts.
    bool SteuerungUmgestellt() const override
    {
        return IniFile(Einstellungsdatei).readBool(QStringLiteral("Bahnsteuerung"), QStringLiteral("SteuerungUmgestellt"));
    }
    // The leading colons are needed: inside the class the plain name means this method, not the
    // global setting.
    int Steuerung() const override { return ::Steuerung; }
    bool SteuerungSchreiben(int wert) override
    {
        ::Steuerung = static_cast<u8>(wert);
        // at the first start the wizard writes the settings file; the upgrade does not create it
        if (!QFileInfo::exists(Einstellungsdatei))
            return true;
        // The new value and the mark go out in one save, so a value is not stored without its
        // mark. The result of the save is handed back, so a failed write is reported to the
        // upgrade.
        IniFile ini(Einstellungsdatei);
        ini.writeInt(QStringLiteral("Bahnsteuerung"), QStringLiteral("Steuerung"), wert);
        ini.writeBool(QStringLiteral("Bahnsteuerung"), QStringLiteral("SteuerungUmgestellt"), true);
        return ini.save();
    }
};

// True only for a regular file; an empty path gives false without looking at the disk.
// FormActivate reads the clubs only in this case or with a source set from outside.
bool globaleDatei()
{
    return !Datenbankpfad.isEmpty() && QFileInfo(Datenbankpfad + QStringLiteral("/Club.gdb")).isFile();
}

} // namespace

TLogin::TLogin(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Login"));
    setWindowTitle(QStringLiteral("Anmelden"));
    auto *g = new QGridLayout(this);
    auto *titel = new QLabel(QStringLiteral("Meine Zugangsdaten !"), this);
    QFont f = titel->font();
    f.setBold(true);
    titel->setFont(f);
    g->addWidget(titel, 0, 0, 1, 2);
    CAnmeldename = new QComboBox(this);
    CAnmeldename->setObjectName(QStringLiteral("CAnmeldename"));
    CAnmeldename->setEditable(true);
    EPasswort = new QLineEdit(this);
    EPasswort->setObjectName(QStringLiteral("EPasswort"));
    EPasswort->setEchoMode(QLineEdit::Password);
    EPasswort->setMaxLength(KennwortLaenge);
    CClubname = new QComboBox(this);
    CClubname->setObjectName(QStringLiteral("CClubname"));
    CClubname->setToolTip(QStringLiteral("Bitte Club wählen !"));
    CSprache = new QComboBox(this);
    CSprache->setObjectName(QStringLiteral("CSprache"));
    CSprache->addItems({QStringLiteral("Standard"), QStringLiteral("English"), QStringLiteral("Français")});
    CSprache->setToolTip(QStringLiteral("Bitte Sprache wählen !"));
    const std::pair<const char *, QWidget *> zeilen[] = {
        {"Benutzer:", CAnmeldename}, {"Passwort:", EPasswort}, {"Club:", CClubname}, {"Sprache:", CSprache}};
    int r = 1;
    for (const auto &[text, feld] : zeilen) {
        g->addWidget(new QLabel(QString::fromUtf8(text), this), r, 0);
        g->addWidget(feld, r, 1);
        ++r;
    }
    BtnLogin = new QPushButton(QStringLiteral("Login"), this);
    BtnLogin->setObjectName(QStringLiteral("BtnLogin"));
    BtnLogin->setToolTip(QStringLiteral("Programmanmeldung"));
    BtnLogout = new QPushButton(QStringLiteral("Logout"), this);
    BtnLogout->setObjectName(QStringLiteral("BtnLogout"));
    BtnLogout->setToolTip(QStringLiteral("Programmabmeldung"));
    g->addWidget(BtnLogin, r, 0);
    g->addWidget(BtnLogout, r, 1);

    connect(BtnLogin, &QPushButton::clicked, this, [this] { BtnLoginClick(); });
    connect(BtnLogout, &QPushButton::clicked, this, [this] { BtnLogoutClick(); });
    connect(BtnLogin, &QPushButton::pressed, this, [] { KlickSpielen(); });
    connect(BtnLogout, &QPushButton::pressed, this, [] { KlickSpielen(); });
    // A password typed for one user is not kept for another. BenutzerLaden blocks this signal
    // while it refills the list, so changing the club or the language keeps the password.
    connect(CAnmeldename, &QComboBox::currentTextChanged, this, [this] { EPasswort->clear(); });
    connect(CClubname, &QComboBox::currentTextChanged, this, [this] { BenutzerLaden(); });
    connect(CSprache, &QComboBox::currentTextChanged, this, [this] { BenutzerLaden(); });
    // Runs however the dialog ends, by login, logout or cancel.
    connect(this, &QDialog::finished, this, [] {
        if (Main)
            Main->HauptfensterAktualisieren();
    });
    FensterSkalieren(this, DialogSize);
    if (International) {
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
        for (QPushButton *b : {BtnLogin, BtnLogout})
            b->setToolTip(TextUebersetzen(QStringLiteral("Hinweis"), b->toolTip()));
    }
}

TLogin::~TLogin()
{
    // LoginZeigen tests this pointer, so it must not outlive the window. The comparison keeps the
    // pointer of another login window untouched.
    if (Login == this)
        Login = nullptr;
}

// A source set from outside goes first. Otherwise the database source is created at the first
// request and kept for later ones. Null means that there is no data module yet, and each caller
// has to handle that.
TAnmeldeQuelle *TLogin::Quelle()
{
    if (m_fremdeQuelle)
        return m_fremdeQuelle;
    if (!Datenbank)
        return nullptr;
    if (!m_quelle)
        m_quelle = std::make_unique<TAnmeldeQuelleDb>(*Datenbank);
    return m_quelle.get();
}

void TLogin::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

void TLogin::FormActivate()
{
    // Without the blockers each change below would reload the users or clear the password. The
    // user list is instead loaded once, after the club is chosen, because its content depends on
    // the club.
    const QSignalBlocker b1(CClubname), b2(CSprache), b3(CAnmeldename);
    CSprache->setCurrentIndex(CSprache->findText(Sprache.isEmpty() ? QStringLiteral("Standard") : Sprache));
    // The Enter key fits the state: login while nobody is logged in, logout otherwise.
    BtnLogin->setDefault(!AngemeldeterBenutzer.Angemeldet);
    BtnLogout->setDefault(AngemeldeterBenutzer.Angemeldet);
    CAnmeldename->clear();
    CAnmeldename->addItem(QStringLiteral("Administrator"));
    if (globaleDatei() || m_fremdeQuelle) {
        ClubsLaden();
        // before the first login of a run the club of the last login
        CClubname->setCurrentIndex(CClubname->findText(AktClub.Kurzname.isEmpty() ? Club : AktClub.Kurzname));
    }
    EPasswort->clear();
    CAnmeldename->setEditText(AngemeldeterBenutzer.Angemeldet ? AngemeldeterBenutzer.Name : QString());
    BenutzerLaden();
    CAnmeldename->setEditText(AngemeldeterBenutzer.Angemeldet ? AngemeldeterBenutzer.Name : QString());
    CAnmeldename->setFocus();
}

// The list stays empty without a source, without the global database or its table CLUB, and after
// an error; the login window can still be used then.
void TLogin::ClubsLaden()
{
    const QSignalBlocker b(CClubname);
    CClubname->clear();
    TAnmeldeQuelle *q = Quelle();
    if (!q)
        return;
    try {
        if (q->GlobaleDatenbank() && q->TabelleVorhanden(QStringLiteral("CLUB")))
            CClubname->addItems(q->Clubs());
    } catch (...) {
    }
}

void TLogin::BenutzerLaden()
{
    // Refilling an editable box replaces its text, so the typed name is kept aside and put back at
    // the end, even if it is not in the new list.
    const QString text = CAnmeldename->currentText();
    const QSignalBlocker b(CAnmeldename);
    CAnmeldename->clear();
    TAnmeldeQuelle *q = Quelle();
    CAnmeldename->addItems(q ? BenutzerListe(*q, CClubname->currentText()) : QStringList{QStringLiteral("Administrator")});
    CAnmeldename->setEditText(text);
}

bool TLogin::BtnLoginClick()
{
    TAnmeldeQuelle *q = Quelle();
    const QString club = CClubname->currentText();
    // Without a data source the result is empty as well, so that case is refused with the same
    // notice as wrong entries. Past the check below, q is therefore known not to be null.
    const std::optional<QString> name =
        q ? AnmeldungPruefen(*q, CAnmeldename->currentText(), EPasswort->text(), club, DatenbankPasswort) : std::nullopt;
    if (!name) {
        // the name stays; the password is selected so that typing replaces it
        HinweisZeigen(TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(AnmeldungFehlgeschlagenText)),
                      TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(AnmeldungPruefenText)));
        EPasswort->selectAll();
        EPasswort->setFocus();
        return false;
    }

    // club database and its schema; a failure here is ignored
    QByteArray logo;
    // Stays false if anything in the block throws; the settings further down are then neither
    // written nor loaded, while the login itself goes on.
    bool clubVerbunden = false;
    if (Datenbank) {
        try {
            // With no club chosen the number 001 is used and no logo is read. An empty number for
            // a chosen club skips the connection.
            QString nummer = club.isEmpty() ? QStringLiteral("001") : ClubnummerLesen(*q, club, &logo);
            if (!nummer.isEmpty()) {
                Datenbank->DatenbankVerbinden(nummer);
                TUpgradeEinstellungen einst;
                Datenbank->DatenbankAktualisieren(einst);
                // a club database made empty (club window, options, server dialog) gets its tables
                if (Datenbank->DBClubdaten.Verbunden() && !Datenbank->TabelleVorhanden(QStringLiteral("ADRESSEN")))
                    Datenbank->TabellenAnlegen(TDbArt::Club);
            }
            clubVerbunden = Datenbank->DBClubdaten.Verbunden();
        } catch (...) {
        }
    }

    AngemeldeterBenutzer.Name = *name;
    AngemeldeterBenutzer.Angemeldet = true;
    if (Main) {
        Main->AnmeldungAnzeigen(AnmeldeStatusText(club, *name));
        Main->NavigationAktivieren(true);
        Main->HauptfensterAktualisieren();
    }

    // a language without translated texts would change nothing
    if (!SpracheInstalliert(CSprache->currentText())) {
        // The box is set back before its text is copied to Sprache, so a language that is not
        // installed never becomes the setting. The blocker keeps the change from reloading the
        // users.
        HinweisZeigen(SpracheFehltZeile1(CSprache->currentText()), SpracheFehltZeile2());
        const QSignalBlocker b(CSprache);
        CSprache->setCurrentIndex(CSprache->findText(QStringLiteral("Standard")));
    }
    Sprache = CSprache->currentText();
    if (Sprache != QLatin1String("Standard"))
        International = true;
    UiUmgebungFuellen();
    if (Main)
        Main->SprachbilderZeigen();

    // No settings file means the first start. The rights are applied and the dialog is closed
    // before the wizard starts; the club settings, reminders and logo below are left out on this
    // path.
    if (!QFileInfo::exists(Einstellungsdatei)) {
        if (Main)
            Main->BenutzerrechteAnwenden();
        accept();
        AssistentStarten();
        return true;
    }

    if (clubVerbunden) {
        try {
            // The calls name only section and key, not the value, so the variables are set
            // beforehand: Sprache and International above, Club and ClubAdressnr just before their
            // own calls. An error skips the remaining steps of this block only; reminders and logo
            // still follow.
            EinstellungSchreiben(QStringLiteral("Allgemein"), QStringLiteral("Sprache"));
            EinstellungSchreiben(QStringLiteral("Allgemein"), QStringLiteral("International"));
            ClubdatenLaden(*q, club);
            Club = club;
            ClubAdressnr = ClubnummerLesen(*q, club);
            EinstellungSchreiben(QStringLiteral("Club"), QStringLiteral("Club"));
            EinstellungSchreiben(QStringLiteral("Club"), QStringLiteral("ClubAdressnr"));
            ClubEinstellungenLaden(*Datenbank);
            // the club's fax recipient gives the current cover sheet
            Deckblattdatei = FaxDeckblattSuchen(*Datenbank, FaxAn);
        } catch (...) {
        }
        if (Main && (TerminVor > 0 || TerminNach > 0))
            Main->TimerErinnerung.start();
        if (TerminLoeschen != 0)
            Termine->AlteTermineLoeschen(TerminLoeschen);
        if (TerminProgrammstart)
            Termine->TermineHeuteZeigen();
        if (Main) {
            // The logo from the database goes first, then the file named in the settings. If
            // neither can be loaded, the picture shown so far stays.
            QPixmap bild;
            if (!logo.isEmpty() && bild.loadFromData(logo))
                Main->ILogo->setPixmap(bild);
            else if (!Logo.isEmpty() && bild.load(Logo))
                Main->ILogo->setPixmap(bild);
        }
    }
    if (Main)
        Main->BenutzerrechteAnwenden();
    accept();
    return true;
}

void TLogin::BtnLogoutClick()
{
    if (!Abmelden())
        return;
    accept();
    if (Main) {
        Main->AnmeldungAnzeigen(QString());
        Main->HauptfensterAktualisieren();
    }
}

// The user is cleared only at the very end. Each refusal before that returns false with the user
// still logged in, but windows and competitions already closed by then stay closed.
bool TLogin::Abmelden()
{
    // another window in front is closed first
    if (AktivesFenster && AktivesFenster != faSpieldaten && AktivesFenster != faWettkampfdaten && AktivesFenster != faTraining)
        if (auto *k = dynamic_cast<TKindFensterBasis *>(AktuellesFenster))
            if (!k->Schliessen())
                return false;
    // then the open competitions one after the other; "Ja" to the save question saves the one
    // asked about and closes it, a cancel or a running competition keeps the user logged in
    while (OffeneSlots() > 0) {
        // The count has to fall in each pass. With two competitions open and still two after the
        // call, the closing was refused; without this test the loop would ask for ever.
        const int vorher = OffeneSlots();
        WettkampfSchliessen();
        if (OffeneSlots() >= vorher)
            return false;
    }
    // no window may show the previous user's data: every other window, and a competition window
    // left without a slot
    for (int bit = 0; bit < 16; ++bit) {
        // Each bit stands for one kind of window, so bit 3 tests the mask 8. A kind marked open
        // but without a child window object is passed over.
        const auto art = static_cast<TFensterArt>(1u << bit);
        if (!(OffeneFenster & art))
            continue;
        if (auto *k = dynamic_cast<TKindFensterBasis *>(KindFenster(art)))
            if (!k->Schliessen())
                return false;
    }
    AngemeldeterBenutzer = {};
    if (Main) {
        Main->NavigationAktivieren(false);
        Main->HauptfensterAktualisieren();
    }
    return true;
}

void LoginZeigen()
{
    // The window is created and owned elsewhere; without it the call does nothing.
    if (!Login)
        return;
    // Puts the centres on each other: with the parent's centre at (500, 400) and a dialog of 300
    // by 200, whose own centre is (149, 99), the corner goes to (351, 301).
    if (QWidget *p = Login->parentWidget())
        Login->move(p->geometry().center() - Login->rect().center());
    ModalZeigen(Login);
}
