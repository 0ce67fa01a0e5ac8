/*
 * Moves club rows between the data list, the window's fields and the database. A row picked in the
 * list passes through DatensatzLaden and ClubLesen into the fields; saving runs back through
 * NummerVerlassen, ClubPruefen and ClubSchreiben. GeladeneNummer remembers which club the fields
 * belong to, Geaendert whether they hold unsaved input, and m_fuellen that the program itself is
 * filling them. Ticking "Standard" replaces the global club settings and may switch the database
 * connection. The window registers itself with its kind, and Clubfenster() finds it there.
 */
#include "club/clubdaten.h"
#include "foundation/prozessstart.h"

#include "club/satzfluss.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/listendialog.h"
#include "competitions/teamgame/kopffelder.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/fensterdispatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QToolButton>
#include <QUrl>

namespace {

// Group under which the notices of this window are looked up by TextNachGruppe.
const QString kHinweis = QStringLiteral("Hinweis");
const QString kClub = QStringLiteral("CLUB");
const QString kNummer = QStringLiteral("NUMMER");

QString hinweis(const QString &text) { return TextNachGruppe(kHinweis, text); }
// The literals contain umlauts, so their bytes are read as UTF-8 before the lookup.
QString hinweis(const char *text) { return hinweis(QString::fromUtf8(text)); }

} // namespace

// Ignores project, mode and title and only reports club printing as unavailable.
void TClubdruckFehlt::Ausgeben(const QString &, TAdressAusgabe, const QString &)
{
    NichtVerfuegbar(QStringLiteral("Der Clubdruck"));
}

// The order counts: seiteBauen creates the fields that menuesBauen connects and ClubfelderLeeren
// empties through ScrollAnschrift->widget(). Geaendert is reset after the emptying, and the window
// registers itself only once it is complete.
TClubdaten::TClubdaten(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faClubdaten, parent), m_db(db)
{
    setObjectName(QStringLiteral("Clubdaten"));
    setWindowTitle(QStringLiteral("Clubdaten"));
    ScrollAnschrift = SeiteHinzufuegen(QStringLiteral("Clubdaten - Anschrift"), QStringLiteral("Verwalten"),
                                       QStringLiteral("mein Club"), 128);
    ScrollAnschrift->setObjectName(QStringLiteral("ScrollAnschrift"));
    seiteBauen();
    menuesBauen();
    PopupBearbeiten = BearbeitenMenueBauen();
    ZeilenzielSetzen({EAdressnr, EKurzname});
    // The filter sees the mouse events of the number and short name fields, from which a drag can
    // start.
    EAdressnr->installEventFilter(this);
    EKurzname->installEventFilter(this);
    FensterAnpassen();
    ClubfelderLeeren();
    Geaendert = false;
    KindFensterAnmelden(faClubdaten, this);
}

TClubdaten::~TClubdaten() { FensterAbmelden(); }

void TClubdaten::listeZeigen() { DatenlisteZeigen(ClubListe()); }

void TClubdaten::AnsichtZeigen(int seite)
{
    TKindFensterBasis::AnsichtZeigen(seite);
    // With no club loaded the window starts on the standard club. This also applies after
    // MClubNeuClick, which clears GeladeneNummer.
    if (GeladeneNummer.isEmpty() && !AktClub.Nummer.isEmpty())
        GeladeneNummer = AktClub.Nummer;
    listeZeigen();
    // DatensatzLaden reads the list's current row, so it runs only when the wanted number was
    // found there.
    if (!GeladeneNummer.isEmpty() && DatenlistePositionieren(kNummer, GeladeneNummer))
        DatensatzLaden();
}

void TClubdaten::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbDatensatzLaden: DatensatzLaden(); break;
    case cbDatensatzEntfernt:
        // The list can show other tables too; only a deleted club row concerns the club databases.
        if (Datenliste->Tabelle() == kClub) {
            // The number is copied first because it is needed twice: for the database question and
            // to see whether the deleted club is the one shown, in which case the window is
            // emptied.
            const QString nummer = Datenliste->Gewaehlt().value(kNummer).toString();
            ClubdatenbankLoeschen(nummer);
            if (nummer == GeladeneNummer)
                MClubNeuClick();
        }
        break;
    case cbDatensatzSpeichern: DatensatzSpeichern(); break;
    case cbNeuerDatensatz:
        MClubNeuClick();
        Geaendert = false;
        break;
    default: TKindFensterBasis::ChildBefehl(code, parameter); break;
    }
}

void TClubdaten::ClubfelderLeeren()
{
    // The combo boxes also signal changes made by the program; without this flag emptying them
    // would mark the window as changed.
    m_fuellen = true;
    // the page lives in the main window's child area while the window is active
    for (QLineEdit *e : ScrollAnschrift->widget()->findChildren<QLineEdit *>())
        e->clear();
    // Index -1 deselects the entry, and the edit text is emptied separately because an editable
    // box can hold text that is no entry.
    for (QComboBox *c : {CBundesland, CVorstAnrede}) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    {
        const QSignalBlocker b(CBStandard);
        CBStandard->setChecked(false);
    }
    LogoLoeschen();
    m_fuellen = false;
}

bool TClubdaten::ClubPruefen()
{
    // ClubFehlt answers with the notice text for the missing field; an empty text means the row is
    // complete. The check uses the fields as they stand, not the stored row.
    const QString fehlt = ClubFehlt(ClubSchreiben().Club);
    if (fehlt.isEmpty())
        return true;
    HinweisZeigen(hinweis(fehlt));
    return false;
}

void TClubdaten::ClubLesen(const TClubSatz &s)
{
    m_fuellen = true;
    const TClubDef &c = s.Club;
    // Pairs each line edit with its member of the row. The pointers refer into s and are used only
    // within this call. A new text field needs an entry here and a line in ClubSchreiben, or it is
    // lost on loading or saving.
    const std::pair<QLineEdit *, const QString *> felder[] = {
        {EAdressnr, &c.Nummer},         {EKurzname, &c.Kurzname},       {EName1, &c.Name1},
        {EName2, &c.Name2},             {EStrasse, &c.Strasse},         {EPlz, &c.Plz},
        {EOrt, &c.Ort},                 {EPostfach, &c.Postfach},       {ELand, &c.Land},
        {EVerband, &c.Verband},         {ETel, &c.Tel},                 {EFax, &c.Fax},
        {EEmail, &c.Email},             {EWeb, &c.Web},                 {EVorstVorname, &c.VorstVorname},
        {EVorstName, &c.VorstName},     {EVorstStrasse, &c.VorstStrasse}, {EVorstPlz, &c.VorstPlz},
        {EVorstOrt, &c.VorstOrt},       {EVorstTel, &c.VorstTel},       {EVorstMobil, &c.VorstMobil},
        {EVorstFax, &c.VorstFax},       {EVorstEmail, &c.VorstEmail}};
    for (const auto &[e, wert] : felder)
        e->setText(*wert);
    feldbau::Setzen(CBundesland, c.Bundesland);
    feldbau::Setzen(CVorstAnrede, c.VorstAnrede);
    GeladeneNummer = c.Nummer;
    // a stored logo that is no readable picture is not shown and not kept
    m_logo = feldbau::FotoZeigen(ImageClub, s.Logo) ? s.Logo : QByteArray();
    {
        const QSignalBlocker b(CBStandard);
        // The test for an empty number keeps a club without number from counting as standard while
        // no standard club is set, when both numbers would be equal.
        CBStandard->setChecked(!c.Nummer.isEmpty() && c.Nummer == AktClub.Nummer);
    }
    m_fuellen = false;
}

// Counterpart of ClubLesen. The texts are taken as typed; the logo comes from m_logo, since the
// label holds only the picture shown.
TClubSatz TClubdaten::ClubSchreiben() const
{
    TClubSatz s;
    TClubDef &c = s.Club;
    c.Nummer = EAdressnr->text();
    c.Kurzname = EKurzname->text();
    c.Name1 = EName1->text();
    c.Name2 = EName2->text();
    c.Strasse = EStrasse->text();
    c.Plz = EPlz->text();
    c.Ort = EOrt->text();
    c.Postfach = EPostfach->text();
    c.Land = ELand->text();
    c.Bundesland = CBundesland->currentText();
    c.Verband = EVerband->text();
    c.Tel = ETel->text();
    c.Fax = EFax->text();
    c.Email = EEmail->text();
    c.Web = EWeb->text();
    c.VorstAnrede = CVorstAnrede->currentText();
    c.VorstVorname = EVorstVorname->text();
    c.VorstName = EVorstName->text();
    c.VorstStrasse = EVorstStrasse->text();
    c.VorstPlz = EVorstPlz->text();
    c.VorstOrt = EVorstOrt->text();
    c.VorstTel = EVorstTel->text();
    c.VorstMobil = EVorstMobil->text();
    c.VorstFax = EVorstFax->text();
    c.VorstEmail = EVorstEmail->text();
    s.Logo = m_logo;
    return s;
}

void TClubdaten::NummerVerlassen()
{
    // setText resets the modified flag of a line edit, so a number filled in by ClubLesen ends
    // here and keeps its "Standard" tick. Only a typed number goes on.
    if (m_fuellen || !EAdressnr->isModified())
        return;
    EAdressnr->setModified(false);
    {
        const QSignalBlocker b(CBStandard);
        // A different number means a different club, so the tick of the former one no longer
        // applies.
        CBStandard->setChecked(false);
    }
    EAdressnr->setText(ClubnummerAuffuellen(EAdressnr->text()));
    Geaendert = true;
}

bool TClubdaten::DatensatzSpeichern()
{
    if (!m_db)
        return false;
    // Saving can be started before the number field has signalled the end of editing, so the
    // number is padded here, ahead of the check and the lookup.
    NummerVerlassen();
    if (!ClubPruefen())
        return false;
    const TClubSatz s = ClubSchreiben();
    const QString &nummer = s.Club.Nummer;
    try {
        // A result other than 0 means that the number or short name is taken, and only a yes goes
        // on to overwrite. With 0 the club is new and the database questions follow instead.
        if (m_db->NummerKurznamePruefen(m_db->QueryClub(), nummer, s.Club.Kurzname) != 0) {
            if (FrageJaNein(hinweis("Datensatz") + QLatin1Char(' ') + s.Club.Kurzname + QLatin1Char(' ')
                                + hinweis("ist schon vorhanden !"),
                            hinweis("Überschreiben ?"))
                != mrJa)
                return false;
        } else {
            // Neither of the two questions stops the save: a no skips just that step, and the row
            // is written all the same.
            if (FrageJaNein(hinweis("Datenbank erstellen ?")) == mrJa)
                ClubdatenbankAnlegen(*m_db, nummer, AktClub.Nummer);
            if (!AktClub.Nummer.isEmpty() && FrageJaNein(hinweis("Daten vom Standardclub übernehmen ?")) == mrJa)
                try {
                    // The inner try keeps a failed copy from reaching the outer handler, so the
                    // failure is reported and the club row is still saved.
                    ClubdatenbankKopieren(*m_db, AktClub.Nummer, nummer, AktClub.Nummer);
                } catch (const TDatenbankFehler &e) {
                    HinweisZeigen(hinweis("Die Daten des Standardclubs konnten nicht übernommen werden."), e.Text());
                }
        }
        ClubSpeichern(*m_db, s);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Der Club konnte nicht gespeichert werden."), e.Text());
        return false;
    }
    GeladeneNummer = nummer;
    // Cleared before NachDemSpeichern, so that a load reached from there finds no unsaved changes
    // to ask about, and once more after it.
    Geaendert = false;
    NachDemSpeichern(kNummer, nummer);
    Geaendert = false;
    return true;
}

void TClubdaten::DatensatzLaden()
{
    // Without this test a row of another table could be taken for a club.
    if (!m_db || Datenliste->Tabelle() != kClub)
        return;
    TClubSatz s;
    // Fills the local row s, not the window. If the load is cancelled or fails, the fields keep
    // their content.
    const auto laden = [this, &s](const QString &nummer) { return ClubLaden(*m_db, nummer, s); };
    if (!GewaehltenSatzLaden(Geaendert, [this] { DatensatzSpeichern(); }, kNummer, laden,
                             hinweis("Der Club konnte nicht gelesen werden.")))
        return;
    ClubLesen(s);
    Geaendert = false;
}

// Any answer but yes drops the typed changes. Clearing GeladeneNummer separates the empty window
// from the club shown before.
void TClubdaten::MClubNeuClick()
{
    if (Geaendert && FrageJaNein(hinweis("Änderungen speichern ?")) == mrJa)
        DatensatzSpeichern();
    Geaendert = false;
    ClubfelderLeeren();
    GeladeneNummer.clear();
}

void TClubdaten::ClubdatenbankLoeschen(const QString &nummer)
{
    // The question comes first, so even the standard club's row leads to it; the refusal for that
    // club follows only after a yes.
    if (!m_db || FrageJaNein(hinweis("Datenbank für diesen Club ebenfalls löschen ?")) != mrJa)
        return;
    // the program works on the standard club's database
    if (nummer == AktClub.Nummer) {
        HinweisZeigen(hinweis("Die Datenbank des angemeldeten Clubs kann nicht gelöscht werden !"));
        return;
    }
    try {
        ClubdatenbankEntfernen(*m_db, nummer);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(e.Text());
    }
}

// Cancelling either dialog returns false without a notice, while a failed login shows one. The
// caller has to make sure that m_db is set, because it is dereferenced here.
bool TClubdaten::anmeldungPruefen(const QString &kurzname)
{
    QString benutzer, kennwort;
    if (KennwortEingeben(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Benutzer:")), false, benutzer) != mrOk
        || KennwortEingeben(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Passwort:")), true, kennwort) != mrOk)
        return false;
    TAnmeldeQuelleDb quelle(*m_db);
    if (AnmeldungPruefen(quelle, benutzer, kennwort, kurzname, DatenbankPasswort))
        return true;
    HinweisZeigen(TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Anmeldung fehlgeschlagen !")));
    return false;
}

void TClubdaten::CBStandardClick()
{
    // Unticking leaves the settings alone; the standard club changes only when a box is ticked.
    if (!CBStandard->isChecked())
        return;
    const TClubDef c = ClubSchreiben().Club;
    // The tests run from left to right, so no login dialog opens for a club without short name or
    // without a database.
    if (c.Kurzname.isEmpty() || !m_db || !anmeldungPruefen(c.Kurzname)) {
        const QSignalBlocker b(CBStandard);
        CBStandard->setChecked(false);
        return;
    }
    // The three globals are set before the two settings are written, because EinstellungSchreiben
    // is given only their names and no values.
    AktClub = c;
    Club = c.Kurzname;
    ClubAdressnr = c.Nummer;
    EinstellungSchreiben(QStringLiteral("Club"), QStringLiteral("Club"));
    EinstellungSchreiben(QStringLiteral("Club"), QStringLiteral("ClubAdressnr"));
    // A club can exist without a database of its own. Then the present connection stays as it is.
    if (ClubnummerGueltig(c.Nummer) && QFileInfo(ClubdatenbankDatei(m_db->Einstellungen(), c.Nummer)).isFile())
        m_db->DatenbankVerbinden(c.Nummer);   // a connection error shows in the status line
    if (Datenliste->Tabelle() != kClub) {
        listeZeigen();
        if (DatenlistePositionieren(kNummer, GeladeneNummer))
            DatensatzLaden();
    }
}

bool TClubdaten::gesucht(const QString &spalte, const QString &wert)
{
    // An empty field is no search, and without a hit the shown club stays.
    if (wert.isEmpty() || !DatenlistePositionieren(spalte, wert))
        return false;
    DatensatzLaden();
    return true;
}

void TClubdaten::NummerSuchen() { gesucht(kNummer, EAdressnr->text()); }
void TClubdaten::KurznameSuchen() { gesucht(QStringLiteral("KURZNAME"), EKurzname->text()); }

void TClubdaten::LogoWaehlen()
{
    const QByteArray jpeg = feldbau::FotoWaehlen(this, LogoDateiWaehlen);
    // An empty result means no picture was chosen; the present logo stays.
    if (jpeg.isEmpty())
        return;
    m_logo = jpeg;
    feldbau::FotoZeigen(ImageClub, m_logo);
}

// Empties only the window. The stored logo goes with the next save, when ClubSchreiben hands over
// the empty m_logo.
void TClubdaten::LogoLoeschen()
{
    m_logo.clear();
    ImageClub->clear();
}

void TClubdaten::BriefAdresseSetzen()
{
    // BriefAdresse is shared, so the fields that the chairman has no input for are cleared;
    // otherwise title, post box or country of an earlier addressee would remain in the letter.
    TAdresseDef &b = BriefAdresse;
    b.Adressnr = EAdressnr->text();
    b.Anrede = CVorstAnrede->currentText();
    b.Titel.clear();
    b.Vorname = EVorstVorname->text();
    b.Name = EVorstName->text();
    b.Strasse = EVorstStrasse->text();
    b.Plz = EVorstPlz->text();
    b.Ort = EVorstOrt->text();
    b.Postfach.clear();
    b.Land.clear();
    b.Tel = EVorstTel->text();
    b.Mobil = EVorstMobil->text();
    b.Fax = EVorstFax->text();
    b.Email = EVorstEmail->text();
}

void TClubdaten::BriefSchreiben(const QString &titel)
{
    BriefAdresseSetzen();
    Briefschreiben->Schreiben(titel);
}

void TClubdaten::EmailSenden(const QLineEdit *feld)
{
    TAdressMail m;
    m.Absendername = AktClub.Kurzname;
    m.Absenderadresse = AktClub.Email;
    m.An = feld->text();
    AdressMail->Senden(m);
}

// Values other than 1 and 2 lead to the mobile field, so callers check the range of k first. For k
// = 2 the result is EVorstTel.
QLineEdit *TClubdaten::telefonfeld(int k) const
{
    return k == 1 ? ETel : k == 2 ? EVorstTel : EVorstMobil;
}

void TClubdaten::Waehlen(int k)
{
    // The range is tested first because k also indexes the button arrays, which run from 1 to 3.
    if (k < 1 || k > 3 || telefonfeld(k)->text().isEmpty())
        return;
    BtnWaehlen[k]->hide();
    BtnAuflegen[k]->show();
    Telefonwahl->Waehlen(::Waehlnummer(telefonfeld(k)->text()));
}

void TClubdaten::Auflegen(int k)
{
    if (k < 1 || k > 3 || telefonfeld(k)->text().isEmpty())
        return;
    BtnAuflegen[k]->hide();
    BtnWaehlen[k]->show();
    Telefonwahl->Auflegen();
}

void TClubdaten::WebOeffnen()
{
    const QString text = EWeb->text().trimmed();
    if (text.isEmpty())
        return;
    // only a web address: the field never starts a program or opens a file
    QUrl url = QUrl::fromUserInput(text);
    // QUrl::fromUserInput gives a bare host name the http scheme, so it passes, while an absolute
    // file path becomes a file URL and ends in the notice.
    if (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")) {
        HinweisZeigen(hinweis("Keine gültige Webadresse !"), text);
        return;
    }
    DesktopOeffnen(url);
}

bool TClubdaten::eventFilter(QObject *o, QEvent *e)
{
    // number and short name are dragged onto the data list, which then saves the club
    if ((o == EAdressnr || o == EKurzname) && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        // Only remembers where the button went down and arms the drag. The event is not consumed,
        // so the click still places the cursor.
        m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
        m_ziehBereit = true;
    } else if ((o == EAdressnr || o == EKurzname) && e->type() == QEvent::MouseMove
               && KurznameZiehen(static_cast<QLineEdit *>(o), m_druckPunkt, static_cast<QMouseEvent *>(e), m_ziehBereit)) {
        return true;
    }
    if (o == ImageClub && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        // Left button only, since the right one opens the logo's own menu.
        LogoWaehlen();
        return true;
    }
    return TKindFensterBasis::eventFilter(o, e);
}

TClubdaten *Clubfenster() { return dynamic_cast<TClubdaten *>(KindFenster(faClubdaten)); }

void ClubdatenRegistrieren(TDatenbank *db)
{
    // The factory keeps the db pointer and uses it whenever a window is created, so the database
    // object must outlive the registration.
    KindFabrikRegistrieren(faClubdaten, [db] { return static_cast<TKindFenster *>(new TClubdaten(db)); });
    GebauteKindarten() |= faClubdaten;
}
