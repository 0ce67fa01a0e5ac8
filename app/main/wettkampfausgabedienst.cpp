/*
 * Maps the names of output routines to printing, fax, PDF, mail and export of a slot, and prepares
 * the mail job for the mail channels. The mail branches go through WettkampfMailZeigen, which
 * creates the files, puts them into the shared mail request and opens either the general mail form
 * or the sending window for the game director. A parent window set beforehand counts for a single
 * Ausgabe call only.
 */
#include "app/main/wettkampfausgabedienst.h"

#include "app/main/hauptfenster.h"
#include "app/ports.h"
#include "comms/mail/emailauftrag.h"
#include "comms/mail/emailsenden.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/feldzuordnung.h"
#include "printing/feldzuordnungfenster.h"
#include "printing/wettkampfausgabe.h"
#include "printing/wettkampfdruck.h"

#include <QPointer>

namespace {

class TWettkampfausgabeDienst : public IWettkampfausgabe {
public:
    void Ausgabe(const QString &routine, TWettkDef &slot) override
    {
        // The parent is taken and cleared before the dispatch, so it serves this call alone: a
        // second Ausgabe without a new MailElternSetzen gets Main. Print, fax, PDF and export use
        // Main in either case, but still use the setting up.
        QWidget *eltern = m_eltern ? m_eltern.data() : static_cast<QWidget *>(Main);
        m_eltern = nullptr;
        if (routine == QLatin1String("WettkampfDrucken"))
            WettkampfDrucken(slot, QStringLiteral("Drucker"), Main);
        else if (routine == QLatin1String("WettkampfFaxen"))
            WettkampfDrucken(slot, QStringLiteral("Fax"), Main);
        else if (routine == QLatin1String("WettkampfPdf"))
            WettkampfPdf(slot, Main);
        else if (routine == QLatin1String("WettkampfEmailJpg"))
            WettkampfMailZeigen(slot, QStringLiteral("eMail mit Jpg"), eltern);
        else if (routine == QLatin1String("WettkampfEmailPdf"))
            WettkampfMailZeigen(slot, QStringLiteral("eMail mit Pdf"), eltern);
        else if (routine == QLatin1String("WettkampfEmailXls"))
            WettkampfMailZeigen(slot, QStringLiteral("eMail mit xls"), eltern);
        else if (routine == QLatin1String("WettkampfEmailXlsSpielleiter"))
            WettkampfMailZeigen(slot, QStringLiteral("eMail mit xls"), eltern, true);
        else if (routine == QLatin1String("WettkampfExportieren"))
            WettkampfExportieren(slot, Main);
        else
            m_fehlt.Ausgabe(routine, slot);
    }
    void MailElternSetzen(QWidget *fenster) override { m_eltern = fenster; }
    void Formular(TWettkDef &slot, const QString &kanal) override { WettkampfFormular(slot, kanal, Main); }
    // The leading :: reaches the free function; without it the name would be looked up as this
    // method.
    void ImportfelderZeigen(const QString &formulargruppe) override { ::ImportfelderZeigen(formulargruppe, Main); }

private:
    // A QPointer turns null when its window is destroyed, so a window closed before the output
    // falls back to Main instead of leaving a dangling pointer.
    QPointer<QWidget> m_eltern;
    // Receives the routine names that Ausgabe does not know.
    TWettkampfausgabeFehlt m_fehlt;
};

class TWettkampfExportDienst : public IWettkampfExport {
public:
    void Exportieren() override
    {
        if (TWettkDef *w = AktWettk())
            WettkampfExportieren(*w, Main);
    }
};

} // namespace

IWettkampfausgabe &Wettkampfausgabedienst()
{
    static TWettkampfausgabeDienst ausgabe;
    return ausgabe;
}

IWettkampfExport &WettkampfExportdienst()
{
    static TWettkampfExportDienst dienst;
    return dienst;
}

void WettkampfMailZeigen(TWettkDef &w, const QString &kanal, QWidget *eltern, bool anSpielleiter)
{
    const TMailausgabe m = WettkampfMailDateien(w, kanal, eltern);
    // Leaving before the shared request is touched keeps its former attachments when no form was
    // chosen.
    if (!m.Gewaehlt)
        return;
    TEmailAuftrag &a = EmailAuftragDaten();
    a.Anhaenge = m.Anhaenge;
    a.Serienmail = false;
    a.Elternfenster = eltern;
    // The addresses are compared, not the contents: the director's mail is prepared only if w is
    // the current slot itself. For another slot the general form opens even with anSpielleiter
    // set.
    if (!anSpielleiter || AktWettk() != &w) {
        EmailFormularZeigen();
        return;
    }
    // prepared as for the game's own recipient, with the game director in its place and no
    // mailing list: his address, subject and mail text from the address book
    const QString an = w.EmailAn, liste = w.EmailListe;
    w.EmailAn = w.Spielleiter.Name;
    w.EmailListe.clear();
    TEmailSenden &f = EmailSenden();
    f.Vorbereiten();
    // Recipient and list are put back before the dialog opens, so whatever reads the slot while it
    // is shown finds the game's own values.
    w.EmailAn = an;
    w.EmailListe = liste;
    ModalZeigen(&f);
}
