// The booking window's address side: the address group popup, the addresses of the group in
// the data list, the searches, the filter over the booking list, the salutation list, and the
// contact data the fax card and the mail take.
#include "club/adressbuch.h"
#include "club/adressgruppe.h"
#include "club/belegung.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/teamgame/kopffelder.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

namespace {
QString hinweis(const char *text) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(text)); }
} // namespace

void TBelegung::FilterKlick()
{
    m_filterAn = !m_filterAn;
    EBelegungFilter->setToolTip(hinweis(m_filterAn ? "Filter aufheben" : "Filter anwenden"));
    // the conditions name the booking columns: the filter acts on the booking list
    if (m_filterAn && Datenliste->Tabelle() != QLatin1String("BAHNBELEGUNG"))
        listeOeffnen(m_kurzname);
    // The condition is a snapshot of the editor's fields at the click; later typing does not alter
    // it until the filter is switched off and on again. Switching off passes an empty condition.
    Datenliste->FilterSetzen(m_filterAn ? BelegungsfilterAusFeldern(BelegungSchreiben()) : QString(), m_filterAn);
    // The fields now serve as search terms, so their content does not count as an unsaved booking.
    if (m_filterAn)
        Geaendert = false;
}

// Shows the name belonging to the group number. The label is written in every case, so without a
// database, a number or a readable group it becomes empty and no old name stays beside a new
// number.
void TBelegung::gruppeBezeichnungZeigen()
{
    QString bezeichnung;
    if (m_db && !EAdressgruppe->text().isEmpty()) {
        try {
            bezeichnung = AdressgruppeFeldLesen(*m_db, EAdressgruppe->text(), QStringLiteral("BEZEICHNUNG"));
        } catch (const std::exception &) {
            // an unreadable group shows no name
        }
    }
    LAdressgruppeBez->setText(bezeichnung);
}

void TBelegung::AdressgruppeWaehlen()
{
    AdressgruppeAnlegen(window());
    Adressgruppe->DatenbankSetzen(m_db);
    // The group window is a shared object, so the unused targets are cleared along with setting
    // the used ones; a target left by another caller could otherwise receive the choice. All this
    // has to happen before FormActivate and the modal display.
    Adressgruppe->Artfilter.clear();
    Adressgruppe->Zielfeld = EAdressgruppe;
    Adressgruppe->NameLabel = LAdressgruppeBez;
    Adressgruppe->ArtLabel = nullptr;
    Adressgruppe->Zielliste = nullptr;
    Adressgruppe->UebernehmenZeigen(true);
    Adressgruppe->FormActivate();
    ModalZeigen(Adressgruppe);
    EAdressgruppe->setFocus();
    Geaendert = true;
}

void TBelegung::DatenlisteAdressgruppeOeffnen()
{
    // An address list already on show is left alone, so moving between the two fields neither
    // reloads it nor changes its filter.
    if (Datenliste->Tabelle() == QLatin1String("ADRESSEN"))
        return;
    TDatenlistenInhalt i = AdressenListe();
    i.Filter = FilterBedingungAnhaengen(QString(), QStringLiteral("ADRESSGRUPPE"), 0, QStringLiteral("UND"),
                                        EAdressgruppe->text());
    DatenlisteZeigen(i);
}

bool TBelegung::eventFilter(QObject *o, QEvent *e)
{
    // The event is not consumed: the field still gets its focus through the base class.
    if (e->type() == QEvent::FocusIn && (o == EAdressnr || o == EAdressgruppe))
        DatenlisteAdressgruppeOeffnen();
    // the booking number dragged onto the data list saves the booking there
    if (o == EBelegungsnr) {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            // The press point is kept so that KurznameZiehen can compare later mouse moves with
            // it; releasing the button ends the readiness to drag.
            m_druckPunkt = static_cast<QMouseEvent *>(e)->position().toPoint();
            m_ziehBereit = true;
        } else if (e->type() == QEvent::MouseButtonRelease) {
            m_ziehBereit = false;
        } else if (e->type() == QEvent::MouseMove
                   && KurznameZiehen(EBelegungsnr, m_druckPunkt, static_cast<QMouseEvent *>(e), m_ziehBereit)) {
            // A move that was used for the drag is swallowed, so the line edit does not also
            // select text with it.
            return true;
        }
    }
    return TKindFensterBasis::eventFilter(o, e);
}

QString TBelegung::Adressfeld(const QString &spalte) const
{
    // Needs its own case because in the booking list NUMMER is the booking's number, whereas the
    // address prints expect the address number.
    if (spalte == QLatin1String("NUMMER"))
        return EAdressnr->text();
    if (spalte == QLatin1String("KURZNAME"))
        return EKurzname->text();
    return BelegungSchreiben().Text(spalte);
}

void TBelegung::EmailSenden()
{
    TAdressMail m;
    m.Absendername = AktClub.Kurzname;
    m.Absenderadresse = AktClub.Email;
    m.Mailtext = true;
    AdressMail->Senden(m);
}

void TBelegung::Suchen(QLineEdit *feld)
{
    if (Datenliste->Tabelle().isEmpty() || feld->text().isEmpty())
        return;
    // The booking number and short name are searched only in view 2; the address number is exempt
    // from this test.
    if (feld != EAdressnr && Seite() != 2)
        return;
    // Booking number and address number share the column name NUMMER; which one is meant depends
    // on the table the data list shows.
    const QString spalte = feld == EKurzname ? QStringLiteral("KURZNAME") : QStringLiteral("NUMMER");
    // Without a matching row nothing is loaded and the editor keeps its content.
    if (DatenlistePositionieren(spalte, feld->text()))
        DatensatzLaden();
}

void TBelegung::KurznameErzeugen()
{
    if (!m_db)
        return;
    try {
        EKurzname->setText(m_db->KurznameBilden(QStringLiteral("BAHNBELEGUNG"), EVorname->text(), EName->text()));
        // Reached only when a name was formed; after a database error the field and the changed
        // flag stay as they were.
        geaendert();
    } catch (const TDatenbankFehler &e) {
        HinweisZeigen(hinweis("Die Belegung konnte nicht gelesen werden."), e.Text());
    }
}

void TBelegung::AnredenZeigen()
{
    if (!Werte)
        return;
    // The pick list is shared as well: kind and targets are set before FormActivate, and the
    // unused targets are cleared so that the choice goes to the salutation box alone.
    Werte->Art = QStringLiteral("Anrede");
    Werte->Liste = nullptr;
    Werte->ZielEdit = nullptr;
    Werte->ZielCombo = CAnrede;
    Werte->BtnUebernehmen->show();
    Werte->FormActivate();
    ModalZeigen(Werte);
    CAnrede->setFocus();
    Geaendert = true;
}
