/*
 * Child window of the address book, with a page for the postal address and one for the player
 * data, working on the data list of the table ADRESSEN. A whole address travels as one
 * TAdressSatz: Felder() collects it from the widgets for saving, FelderSetzen() spreads a loaded
 * one over them. m_nummer holds the number of the stored address on show and is empty for a new
 * one, Geaendert marks unsaved input, and m_fuellen is set while code, not the user, fills the
 * fields. Mail, letters and dialling are handed on to objects of their own.
 */
#include "club/adressbuch.h"

#include "club/adressgruppe.h"
#include "club/feldbau.h"
#include "club/satzfluss.h"
#include "club/spielerkartenfelder.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/listendialog.h"
#include "competitions/teamgame/kopffelder.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/constants.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/spaltenlayout.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSqlRecord>
#include <QToolButton>

namespace {

const QString kHinweis = QStringLiteral("Hinweis");
constexpr int kFarbeSatz = 15721438, kFarbeGewaehlt = 11893860;   // BGR values

QString hinweis(const char *text) { return TextNachGruppe(kHinweis, QString::fromUtf8(text)); }

// A setting of zero or less falls back to three digits for new address numbers.
int stellen() { return StellenAdressnr > 0 ? StellenAdressnr : 3; }

// Takes red from the lowest byte and blue from the third, the reverse of the usual RGB order:
// 15721438 becomes red 222, green 227, blue 239.
QColor farbe(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

} // namespace

// Title k and field k are read at the same index, counted from 1, so the two tables must keep the
// same order and a new column has to be entered in both.
TDatenlistenInhalt AdressenListe()
{
    TDatenlistenInhalt i;
    i.Tabelle = QStringLiteral("ADRESSEN");
    i.Stamm = QStringLiteral("Adresse");
    i.Layout = QStringLiteral("Adressen");
    for (int k = 1; k <= static_cast<int>(SpaltenAdresse.size()); ++k) {
        i.Titel << SpaltenAdresse.text(k);
        i.Felder << FelderAdresse.text(k);
    }
    return i;
}

// Drops the mail and only reports the function's name as unavailable.
void TAdressMailFehlt::Senden(const TAdressMail &) { NichtVerfuegbar(QStringLiteral("Der Mailversand")); }
void TAdressdruckFehlt::Ausgeben(const QString &, const QString &, TAdressAusgabe, const QString &)
{
    NichtVerfuegbar(QStringLiteral("Der Adressdruck"));
}

// The order matters: the page builders run first because the maps below take the widget pointers,
// and clearing comes late because it walks through these maps.
TAdressen::TAdressen(TDatenbank *db, QWidget *parent) : TKindFensterBasis(faAdressen, parent), m_db(db)
{
    ScrollAdresse = SeiteHinzufuegen(QStringLiteral("Adressen - Anschrift"), QStringLiteral("Adressen"),
                                     QStringLiteral("Anschrift"), 32);
    ScrollSpieler = SeiteHinzufuegen(QStringLiteral("Adressen - Spielerdaten"), QStringLiteral("Adressen"),
                                     QStringLiteral("Spielerdaten"), 64);
    ScrollAdresse->setObjectName(QStringLiteral("ScrollAdresse"));
    ScrollSpieler->setObjectName(QStringLiteral("ScrollSpieler"));
    anschriftBauen();
    spielerseiteBauen();
    // Database column and the edit field that shows it. Clearing, collecting and filling all loop
    // over this map, so a field without an entry here would be passed over by all three.
    const std::pair<const char *, QLineEdit *> zeilen[] = {
        {"NUMMER", EAdressnr}, {"KURZNAME", EKurzname}, {"ADRESSGRUPPE", EAdressgruppe}, {"TITEL", ETitel},
        {"VORNAME", EVorname}, {"NAME", EName}, {"STRASSE", EStrasse}, {"PLZ", EPlz}, {"ORT", EOrt},
        {"LAND", ELand}, {"TEL", ETel}, {"MOBIL", EMobil}, {"FAX", EFax}, {"EMAIL", EEmail},
        {"NATION", ENation}, {"VEREINSNR", EVereinsnr}, {"VERBAND", EVerband}, {"PASSNR", EPassnr},
        {"GEBDATUM", EGebdatum}, {"BANK", EBank}, {"BLZ", EBlz}, {"KONTO", EKonto}, {"IBAN", EIban},
        {"BIC", EBic}, {"KEYNR", EKey}};
    for (const auto &[spalte, e] : zeilen)
        m_zeilen.insert(QString::fromLatin1(spalte), e);
    // The same for the selection boxes, kept apart because they need both an index and a text set.
    const std::pair<const char *, QComboBox *> auswahlen[] = {
        {"ANREDE", CAnrede}, {"GRUPPE", CGruppe}, {"KLASSE", CKlasse}, {"MANNSCHAFT", CMannschaft}, {"VEREIN", CVerein}};
    for (const auto &[spalte, c] : auswahlen)
        m_auswahl.insert(QString::fromLatin1(spalte), c);
    menuesBauen();
    EAdressnr->installEventFilter(this);
    ImageSpieler->installEventFilter(this);
    ZeilenzielSetzen({EAdressnr, LAdressgruppe, LGruppenname, LAdressart, LTel, LMobil, LFax, LEmail});
    FensterAnpassen(BtnFilter, {BtnFilter, BtnKurzname, BtnAnrede, BtnGruppe, BtnKlasse, BtnMannschaft, BtnVerein,
                                BtnTrainingvorw});
    AdressfelderLeeren();
    KindFensterAnmelden(faAdressen, this);
}

// Watches two widgets. On the number field, a left press remembers the position, moves go to
// KurznameZiehen() and the release ends the drag; events are swallowed only when that function
// reports them as used, so ordinary clicking and typing still reach the field. A left click on the
// picture opens the photo choice.
bool TAdressen::eventFilter(QObject *o, QEvent *e)
{
    if (o == EAdressnr) {
        if (e->type() == QEvent::MouseButtonPress) {
            const auto *m = static_cast<QMouseEvent *>(e);
            // Pressing any other button also ends a drag that was under way.
            m_nummerZiehen = m->button() == Qt::LeftButton;
            m_nummerDruck = m->position().toPoint();
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_nummerZiehen = false;
        } else if (e->type() == QEvent::MouseMove) {
            if (KurznameZiehen(EAdressnr, m_nummerDruck, static_cast<QMouseEvent *>(e), m_nummerZiehen))
                return true;
        }
    }
    if (o == ImageSpieler && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        FotoWaehlen();
        return true;
    }
    return TKindFensterBasis::eventFilter(o, e);
}

TAdressen::~TAdressen() { FensterAbmelden(); }

// Reopens the list after the page change at the address on show, whose number is in m_nummer.
void TAdressen::AnsichtZeigen(int seite)
{
    TKindFensterBasis::AnsichtZeigen(seite);
    listeOeffnen(m_nummer);
}

void TAdressen::listeOeffnen(const QString &nummer)
{
    DatenlisteZeigen(AdressenListe(), QStringLiteral("NUMMER"), nummer);
}

// Handles the record commands itself and passes the others to the base class. On deletion the
// fields are cleared only if the list stands on ADRESSEN and its selected row is the address
// shown; deleting a different one leaves the input alone.
void TAdressen::ChildBefehl(int code, int parameter)
{
    switch (code) {
    case cbDatensatzLaden: DatensatzLaden(); break;
    case cbDatensatzEntfernt:
        // the address shown is being deleted: the page starts a new one, so a save cannot bring it back
        if (!m_nummer.isEmpty() && Datenliste->Tabelle() == QLatin1String("ADRESSEN")
            && Datenliste->Gewaehlt().value(QStringLiteral("NUMMER")).toString() == m_nummer)
            adresseLeeren();
        break;
    case cbDatensatzSpeichern: DatensatzSpeichern(); break;
    case cbNeuerDatensatz: AdresseNeu(); break;
    default: TKindFensterBasis::ChildBefehl(code, parameter); break;
    }
}

// Empties the fields without touching m_nummer or Geaendert; adresseLeeren() sets those.
void TAdressen::AdressfelderLeeren()
{
    m_fuellen = true;
    for (QLineEdit *e : std::as_const(m_zeilen))
        e->clear();
    for (QComboBox *c : std::as_const(m_auswahl)) {
        c->setCurrentIndex(-1);
        c->setEditText(QString());
    }
    CBFavoriten->setChecked(false);
    MemoBemerkung->clear();
    MemoSpieler->clear();
    m_foto.clear();
    ImageSpieler->clear();
    m_fuellen = false;
    // Has to be reset before SatzWaehlen(), which shows the programme of set 1 from it.
    Trainingsvorwahl = TTrainingsvorwahl();
    SatzWaehlen(1);
    // the group's name and kind go with its number: a new address takes none of the last one
    LGruppenname->clear();
    LAdressart->clear();
}

// Makes one of the four training sets current, marks its panel and shows its programme. Numbers
// out of range are clamped, so 0 selects set 1 and 7 selects set 4.
void TAdressen::SatzWaehlen(int satz)
{
    AktSatz = qBound(1, satz, 4);
    for (int k = 1; k <= 4; ++k) {
        QPalette p = PanelSatz[k]->palette();
        p.setColor(QPalette::Button, farbe(k == AktSatz ? kFarbeGewaehlt : kFarbeSatz));
        PanelSatz[k]->setPalette(p);
    }
    trainingsvorwahlZeigen();
}

// Ends with m_fuellen false whatever it was before, so callers must have finished their own
// filling first, as AdressfelderLeeren() and FelderSetzen() have.
void TAdressen::trainingsvorwahlZeigen()
{
    m_fuellen = true;
    // The sets count from 1 and the array from 0: set 4 reads Programme[3]. A programme that is
    // not in the box gives index -1, and nothing is selected.
    CTrainingvorw->setCurrentIndex(CTrainingvorw->findText(Trainingsvorwahl.Programme[AktSatz - 1]));
    m_fuellen = false;
}

// Reads what is on the screen, saved or not; the filter uses it as well as saving. The address
// kind comes from a label, and the photo from m_foto, since the image widget only displays it.
TAdressSatz TAdressen::Felder() const
{
    TAdressSatz s;
    for (auto i = m_zeilen.cbegin(); i != m_zeilen.cend(); ++i)
        s.Setzen(i.key(), i.value()->text());
    for (auto i = m_auswahl.cbegin(); i != m_auswahl.cend(); ++i)
        s.Setzen(i.key(), i.value()->currentText());
    s.Setzen(QStringLiteral("ADRESSART"), LAdressart->text());
    s.Setzen(QStringLiteral("BEMERKUNG"), MemoBemerkung->toPlainText());
    s.Setzen(QStringLiteral("INFO"), MemoSpieler->toPlainText());
    s.Favoriten = CBFavoriten->isChecked();
    s.Training = Trainingsvorwahl;
    s.Foto = m_foto;
    return s;
}

// Counterpart of Felder(). The flag keeps gruppeGewaehlt() from acting while the values are put
// in, and the caller has to set m_nummer.
void TAdressen::FelderSetzen(const TAdressSatz &s)
{
    m_fuellen = true;
    for (auto i = m_zeilen.cbegin(); i != m_zeilen.cend(); ++i)
        i.value()->setText(s.Text(i.key()));
    for (auto i = m_auswahl.cbegin(); i != m_auswahl.cend(); ++i) {
        const QString t = s.Text(i.key());
        // A stored value that is not among the choices gives index -1; setting the text afterwards
        // still shows it in an editable box, so the next save does not lose it.
        i.value()->setCurrentIndex(i.value()->findText(t));
        i.value()->setEditText(t);
    }
    LAdressart->setText(s.Text(QStringLiteral("ADRESSART")));
    MemoBemerkung->setPlainText(s.Text(QStringLiteral("BEMERKUNG")));
    MemoSpieler->setPlainText(s.Text(QStringLiteral("INFO")));
    CBFavoriten->setChecked(s.Favoriten);
    // a stored empty or unreadable picture is not shown
    m_foto = s.Foto;
    feldbau::FotoZeigen(ImageSpieler, m_foto);
    m_fuellen = false;
    // The training sets are taken over before SatzWaehlen(), which displays the first of them.
    Trainingsvorwahl = s.Training;
    SatzWaehlen(1);
}

// Looks up the name and kind belonging to the group number in the field. It does nothing while a
// record is being filled in, so the kind stored with an address is not replaced by the group's.
void TAdressen::gruppeGewaehlt()
{
    if (m_fuellen || !m_db)
        return;
    try {
        const QString nr = EAdressgruppe->text();
        LGruppenname->setText(AdressgruppeFeldLesen(*m_db, nr, QStringLiteral("BEZEICHNUNG")));
        LAdressart->setText(AdressgruppeFeldLesen(*m_db, nr, QStringLiteral("ADRESSART")));
    } catch (const std::exception &) {
        // an unreadable group leaves the labels
    }
    Geaendert = false;
}

// The user's command for a new address. Deletion calls adresseLeeren() directly and so leaves the
// frame's SpeichernWeiter setting as it is.
void TAdressen::AdresseNeu()
{
    AdressbuchRahmen->SpeichernWeiterSetzen(false);
    adresseLeeren();
}

// Clears the page and proposes the next free number. If the number cannot be read, the field stays
// empty and DatensatzSpeichern() asks for one again.
void TAdressen::adresseLeeren()
{
    AdressfelderLeeren();
    if (m_db)
        try {
            EAdressnr->setText(m_db->NaechsteNummer(QStringLiteral("ADRESSEN"), stellen()));
        } catch (const TDatenbankFehler &e) {
            HinweisZeigen(hinweis("Die Adressen konnten nicht gelesen werden."), e.Text());
        }
    // The proposed number does not belong to a stored address yet, so none counts as shown.
    m_nummer.clear();
    Geaendert = false;
}

// Loads the row selected in the list. The fields are touched only after a successful read, so a
// cancelled or failed load keeps the address on show.
void TAdressen::DatensatzLaden()
{
    if (!m_db || Datenliste->Tabelle() != QLatin1String("ADRESSEN"))
        return;
    TAdressSatz s;
    // Reads into s by reference; the record is used further down, once GewaehltenSatzLaden() has
    // returned a number.
    const auto laden = [this, &s](const QString &nummer) { return AdresseLaden(*m_db, nummer, s); };
    // Gets the change mark and the save function along, so that unsaved input can be dealt with
    // before the new record replaces it.
    const auto nummer = GewaehltenSatzLaden(Geaendert, [this] { DatensatzSpeichern(); }, QStringLiteral("NUMMER"),
                                            laden, hinweis("Die Adresse konnte nicht gelesen werden."));
    if (!nummer)
        return;
    FelderSetzen(s);
    m_nummer = *nummer;
    LSpielername->setText(EVorname->text() + QLatin1Char(' ') + EName->text());
    Geaendert = false;
}

// Returns true only when the address was written. Without a database, with a required field
// missing, after a refused overwrite or on a database error it returns false and leaves Geaendert
// alone, so the input still counts as unsaved.
bool TAdressen::DatensatzSpeichern()
{
    if (!m_db)
        return false;
    try {
        // Number and short name are completed in the fields before Felder() collects them; later
        // they would be missing from the record written.
        if (EAdressnr->text().isEmpty())
            EAdressnr->setText(m_db->NaechsteNummer(QStringLiteral("ADRESSEN"), stellen()));
        if (EKurzname->text().isEmpty() && AutoKurzname)
            EKurzname->setText(m_db->KurznameBilden(QStringLiteral("ADRESSEN"), EVorname->text(), EName->text()));
        const TAdressSatz s = Felder();
        if (const QString fehlt = AdresseFehlt(s); !fehlt.isEmpty()) {
            HinweisZeigen(TextNachGruppe(kHinweis, fehlt), TextNachGruppe(kHinweis, AdresseFehltZusatz(fehlt)));
            return false;
        }
        // Checks the number alone, with an empty short name. It does not compare with m_nummer, so
        // a loaded address and a number typed by hand are treated alike.
        if (m_db->NummerKurznamePruefen(m_db->QueryAdresse(), s.Text(QStringLiteral("NUMMER")), QString()) != 0
            && FrageJaNein(hinweis("vorhandenen Datensatz überschreiben ?")) != mrJa)
            return false;
        AdresseSpeichern(*m_db, s);
        m_nummer = s.Text(QStringLiteral("NUMMER"));
        Geaendert = false;
        NachDemSpeichern(QStringLiteral("NUMMER"), m_nummer);
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Die Adresse konnte nicht gespeichert werden."), e.Text());
        return false;
    }
    Geaendert = false;
    return true;
}

// Shows the list for one kind of address; an empty kind switches the filter off.
void TAdressen::AdressartFiltern(const QString &adressart)
{
    listeOeffnen(QString());
    m_filterAn = !adressart.isEmpty();
    // The tooltip names what the next click will do, so it offers to lift the filter while it is
    // on.
    BtnFilter->setToolTip(TextNachGruppe(kHinweis, m_filterAn ? QStringLiteral("Filter aufheben")
                                                                : QStringLiteral("Filter anwenden")));
    EFilter->setText(AdressartFilter(adressart));
    // There may be no column layout, hence the test. It receives the plain kind, while the list
    // gets the filter expression built from it.
    if (AktSpaltenLayout)
        AktSpaltenLayout->Filtersatz = adressart;
    Datenliste->FilterSetzen(AdressartFilter(adressart), m_filterAn);
}

// Switches the filter on or off. When switched on, the values in the address fields serve as the
// search pattern.
void TAdressen::FilterKlick()
{
    m_filterAn = !m_filterAn;
    BtnFilter->setToolTip(TextNachGruppe(kHinweis, m_filterAn ? QStringLiteral("Filter aufheben")
                                                                : QStringLiteral("Filter anwenden")));
    const QString filter = m_filterAn ? AdressfilterAusFeldern(Felder(), CBFavoriten->isChecked()) : QString();
    EFilter->setText(filter);
    Datenliste->FilterSetzen(filter, m_filterAn);
    if (AktSpaltenLayout)
        AktSpaltenLayout->FilterAktiv = m_filterAn ? 1 : 0;
    // The fields held a pattern, not an edited address, so nothing is left to save.
    if (m_filterAn)
        Geaendert = false;
}

void TAdressen::WerteZeigen(const QString &art, QComboBox *ziel)
{
    if (WerteAuswahlZeigen(art, ziel))
        ziel->setFocus();
}

// Replaces a short name that is already there, whereas saving only fills an empty one and only
// with AutoKurzname set.
void TAdressen::KurznameErzeugen()
{
    if (!m_db)
        return;
    try {
        EKurzname->setText(m_db->KurznameBilden(QStringLiteral("ADRESSEN"), EVorname->text(), EName->text()));
        Geaendert = true;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Die Adressen konnten nicht gelesen werden."), e.Text());
    }
}

// Moves the list to the first matching value and loads from there through DatensatzLaden(). An
// empty value or no match gives false and leaves the page unchanged; true means that the list
// found a row, not that the address could be read.
bool TAdressen::gesucht(const QString &spalte, const QString &wert)
{
    if (wert.isEmpty() || !DatenlistePositionieren(spalte, wert))
        return false;
    Geaendert = false;   // the search replaces the shown address
    DatensatzLaden();
    return true;
}

void TAdressen::NummerSuchen() { gesucht(QStringLiteral("NUMMER"), EAdressnr->text()); }
void TAdressen::KurznameSuchen() { gesucht(QStringLiteral("KURZNAME"), EKurzname->text()); }

// Unlike the searches above, this asks the database directly by pass number, name and first name,
// and does not move the list. Without a match the fields stay as they are.
void TAdressen::SpielerSuchen()
{
    if (!m_db)
        return;
    TAdressSatz s;
    try {
        if (!AdresseSuchen(*m_db, EPassnr->text(), EName->text(), EVorname->text(), s))
            return;
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Die Adressen konnten nicht gelesen werden."), e.Text());
        return;
    }
    FelderSetzen(s);
    m_nummer = s.Text(QStringLiteral("NUMMER"));
    LSpielername->setText(EVorname->text() + QLatin1Char(' ') + EName->text());
}

// Hands over the field texts as they stand, so unsaved changes appear on the card too. The values
// are matched by position and must keep this order.
void TAdressen::SpielerkarteZeigen()
{
    SpielerkarteMitFeldern(window(), {CAnrede->currentText(), ETitel->text(), EVorname->text(), EName->text(),
                                      EStrasse->text(), EPlz->text(), EOrt->text(), ELand->text(), EGebdatum->text(),
                                      EPassnr->text(), CVerein->currentText(), CKlasse->currentText(),
                                      CGruppe->currentText()});
}

// An empty result leaves the present photo in place. A new one is held in m_foto and reaches the
// database only with the next save.
void TAdressen::FotoWaehlen()
{
    const QByteArray jpeg = feldbau::FotoWaehlen(this, FotoDateiWaehlen);
    if (jpeg.isEmpty())
        return;
    m_foto = jpeg;
    feldbau::FotoZeigen(ImageSpieler, m_foto);
    Geaendert = true;
}

// Takes the photo off the page; the stored one remains until the address is saved.
void TAdressen::FotoLoeschen()
{
    m_foto.clear();
    ImageSpieler->clear();
    Geaendert = true;
}

// Starts a mail with the club as sender. With mitVorgaben, name and address are completed
// separately: a club with a short name but no mail address keeps its name and takes
// VorwEmailAbsender.
TAdressMail TAdressen::absender(bool mitVorgaben) const
{
    TAdressMail m;
    m.Absendername = AktClub.Kurzname;
    m.Absenderadresse = AktClub.Email;
    if (mitVorgaben) {
        if (m.Absendername.isEmpty())
            m.Absendername = VorwEmailVon;
        if (m.Absenderadresse.isEmpty())
            m.Absenderadresse = VorwEmailAbsender;
    }
    return m;
}

void TAdressen::BriefAdresseSetzen()
{
    TAdresseDef &b = BriefAdresse;
    b.Adressnr = EAdressnr->text();
    b.Anrede = CAnrede->currentText();
    b.Titel = ETitel->text();
    b.Vorname = EVorname->text();
    b.Name = EName->text();
    b.Strasse = EStrasse->text();
    b.Plz = EPlz->text();
    b.Ort = EOrt->text();
    b.Land = ELand->text();
    b.Tel = ETel->text();
    b.Mobil = EMobil->text();
    b.Fax = EFax->text();
    b.Email = EEmail->text();
    // This window has no field for it, so a value from an earlier letter must not remain.
    b.Postfach.clear();
}

void TAdressen::BriefSchreiben(const QString &titel)
{
    // The letter call passes only the title, so the recipient has to be in BriefAdresse
    // beforehand.
    BriefAdresseSetzen();
    Briefschreiben->Schreiben(titel);
}

void TAdressen::EmailSenden()
{
    TAdressMail m = absender(true);
    m.An = EEmail->text();
    AdressMail->Senden(m);
}

// Dials the phone number for k = 1 and the mobile number otherwise; an empty field does nothing.
// The dial button gives way to the hang-up button of the same index, and Auflegen() swaps them
// back.
void TAdressen::Waehlen(int k)
{
    QLineEdit *feld = k == 1 ? ETel : EMobil;
    if (feld->text().isEmpty())
        return;
    BtnWaehlen[k]->hide();
    BtnAuflegen[k]->show();
    Telefonwahl->Waehlen(::Waehlnummer(feld->text()));
}

void TAdressen::Auflegen(int k)
{
    if ((k == 1 ? ETel : EMobil)->text().isEmpty())
        return;
    BtnAuflegen[k]->hide();
    BtnWaehlen[k]->show();
    Telefonwahl->Auflegen();
}

void TAdressen::EmailMitMailtext()
{
    // Without the defaults: if the club has no name or mail address, the sender stays empty there.
    TAdressMail m = absender(false);
    m.An = EEmail->text();
    m.Mailtext = true;
    AdressMail->Senden(m);
}

void TAdressen::Serienmail()
{
    TAdressMail m = absender(true);
    // No recipient is set here; the flag marks the mail as a serial one.
    m.Serienmail = true;
    AdressMail->Senden(m);
}

// Collects the mail addresses of the ticked rows in list order, and returns none if the list has
// no view.
QStringList TAdressen::angehakteAdressen() const
{
    QStringList adressen;
    QAbstractItemModel *sicht = Datenliste->Sicht();
    for (int r = 0; sicht && r < sicht->rowCount(); ++r) {
        const QModelIndex i = sicht->index(r, 0);
        const QVariant haken = i.data(Qt::CheckStateRole);
        // Column 0 may carry a check state or just a stored value. A check state counts only when
        // fully checked; without one, the value is read as true or false.
        if (!(haken.isValid() ? haken.toInt() == Qt::Checked : i.data(Qt::EditRole).toBool()))
            continue;
        // Gewaehlt() returns the selected row's record, so each ticked row must be selected first.
        // Afterwards the selection stands on the last ticked row.
        Datenliste->Waehlen(r);
        adressen << Datenliste->Gewaehlt().value(QStringLiteral("EMAIL")).toString();
    }
    return adressen;
}

void TAdressen::EmailMitBcc()
{
    TAdressMail m = absender(true);
    // Sender and ticked addresses go in together, and the result says who stands in the To line
    // and who in Bcc.
    const TBccVerteilung v = BccVerteilen(m.Absenderadresse, angehakteAdressen());
    m.An = v.An;
    m.Bcc = v.Bcc;
    AdressMail->Senden(m);
}

// Null when no address window is open, so callers must test the result.
TAdressen *Adressfenster() { return dynamic_cast<TAdressen *>(KindFenster(faAdressen)); }

void AdressenRegistrieren(TDatenbank *db)
{
    // The factory keeps the database pointer for windows created later, so the database must live
    // at least as long as windows can be opened.
    KindFabrikRegistrieren(faAdressen, [db] { return static_cast<TKindFenster *>(new TAdressen(db)); });
    // Adds this kind's bit to the set and keeps those already registered.
    GebauteKindarten() |= faAdressen;
}
