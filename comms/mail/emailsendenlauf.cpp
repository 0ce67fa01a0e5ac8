// The mail window's runs: list mail to the direct entries of a mailing list and serial mail to
// the ticked rows of the main data list, one mail per tick of TimerSend.
#include "comms/mail/emailsenden.h"

#include "comms/mail/mailplatzhalter.h"
#include "comms/mail/mailversand.h"
#include "comms/mail/serienmail.h"
#include "competitions/common/datenlistebindung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"
#include "foundation/dialoghook.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "printing/seriendruck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <cmath>

// Plans the whole run in one go and puts the first mail into the window's fields. Nothing is sent
// here; TimerSendGo later sends what the fields hold and loads the next entry.
void TEmailSenden::ListeVorbereiten(const QString &liste, const QString &hinweis)
{
    m_listenmodus = true;
    LHinweis1->show();
    LHinweis2->show();
    ProgressBar->show();
    ProgressBar->setValue(0);
    m_plan.clear();
    try {
        if (m_db)
            m_plan = ListenmailsPlanen(MaillisteLesen(*m_db, liste));
    } catch (const TDatenbankFehler &e) {
        // After a database error the plan stays empty, so m_zuSenden becomes 0 and the next list
        // tick ends the run instead of sending.
        HinweisZeigen(e.Text());
    }
    m_zuSenden = static_cast<int>(m_plan.size());
    LHinweis1->setText(QString::number(m_zuSenden) + QLatin1Char(' ') + TextNachGruppe(QStringLiteral("Hinweis"), hinweis));
    LHinweis2->clear();
    TEmailAuftrag &a = EmailAuftragDaten();
    a.Listenempfaenger.clear();
    for (const TListenmail &m : std::as_const(m_plan))
        a.Listenempfaenger << m.Empfaenger.Name;
    if (!m_plan.isEmpty())
        listeneintragZeigen(0);
}

// Needs a valid index into m_plan. Mailname is set before the subject, because the placeholders
// are filled from the mail source for that name.
void TEmailSenden::listeneintragZeigen(int i)
{
    const TListenmail &m = m_plan.at(i);
    EEmailAdresse->setEditText(m.Empfaenger.Adresse);
    Mailname = m.Empfaenger.Name;
    EEmailCC->setEditText(m.Cc);
    EEmailCC->setProperty("liste", m.Cc);
    EEmailBCC->setEditText(m.Bcc);
    EEmailBCC->setProperty("liste", m.Bcc);
    QString betreff = m.Empfaenger.Betreff;
    // An entry without its own subject takes the current competition's, and the mail request's
    // when that is empty too or no competition is set.
    if (betreff.isEmpty())
        betreff = AktWettk() && !AktWettk()->EmailBetreff.isEmpty() ? AktWettk()->EmailBetreff : EmailAuftragDaten().Betreff;
    EEmailBetreff->setText(BetreffPlatzhalterErsetzen(betreff, AktuelleMailQuelle(Mailname)));
    mailtextLaden(m.Empfaenger.Mailtext);
}

void TEmailSenden::TimerSendGo()
{
    // While a mail is still under way the tick does nothing and leaves the timer as it is. Past
    // this point the timer is stopped and started again only after this tick's mail.
    if (m_versand->Aktiv())
        return;
    TimerSend->stop();
    if (m_serienmodus) {
        serienSchritt();
        return;
    }
    if (!m_listenmodus)
        return;
    // The end is noticed one tick after the last mail. The window may have been hidden for the
    // run, so it is shown again before closing.
    if (m_gesendet >= m_zuSenden) {
        show();
        schliessen();
        return;
    }
    const bool direkt = CBDirekt->isChecked();
    if (!direkt && EmailStandard == 2)
        hide();
    // The fields still hold entry m_gesendet here, so sending comes before the count goes up and
    // the next entry overwrites them.
    einzelnSenden(QStringLiteral("eMail"), direkt);
    ++m_gesendet;
    // m_zuSenden is above 0 here, since the end check has returned otherwise. Of 3 mails the first
    // gives 33, the second 67, the third 100.
    ProgressBar->setValue(static_cast<int>(std::nearbyint(100.0 * m_gesendet / m_zuSenden)));
    if (m_gesendet < m_plan.size()) {
        // Fills Cc and Bcc from the plan again, so clearing them has to follow this call.
        listeneintragZeigen(m_gesendet);
        // copies go with the first mail only
        EEmailCC->setEditText(QString());
        EEmailCC->setProperty("liste", QString());
        EEmailBCC->setEditText(QString());
        EEmailBCC->setProperty("liste", QString());
    }
    update();
    TimerSend->start();
}

void TEmailSenden::schliessen()
{
    // Set first, so the permission is already in place when close() runs.
    m_schliessenErlaubt = true;
    close();
}

void TEmailSenden::serienSchritt()
{
    QAbstractItemModel *sicht = Datenliste->Sicht();
    if (!sicht || sicht->rowCount() == 0) {
        schliessen();
        return;
    }
    const int zeile = NaechsteAngehakteZeile(*sicht, m_naechsteZeile);
    if (zeile < 0) {
        schliessen();
        return;
    }
    // The row is selected before the address is read, because SerienAdresse works on the selected
    // record.
    Datenliste->Waehlen(zeile);
    BriefAdresse = SerienAdresse(Datenliste->Gewaehlt());
    EEmailAdresse->setEditText(BriefAdresse.Email);
    Mailname = BriefAdresse.Name;
    LHinweis2->setText(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Adressnummer")) + QLatin1Char(' ') +
                       BriefAdresse.Adressnr + QLatin1Char(' ') +
                       TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("wird gesendet")));
    ++m_gesendet;
    // The next search starts behind this row, so an entry that stays ticked is not mailed twice.
    m_naechsteZeile = zeile + 1;
    if (m_zuSenden > 0)
        ProgressBar->setValue(static_cast<int>(std::nearbyint(100.0 * m_gesendet / m_zuSenden)));
    update();
    // serial mail always goes by SMTP, with an empty page title
    einzelnSenden(QString(), true);
    TimerSend->start();
}
