/*
 * Provides the printing and text services behind the club tasks: address cards, fixture lists,
 * cover sheet, mail text, club mail and serial letters. AufgabendiensteInstallieren hands two
 * service objects to their ports, and these pass the work to the list printer, the word processor
 * or the built-in editor. The printer is one shared object, so its fields are filled before each
 * job, and the address callback and fixture pointer are taken back afterwards.
 */
#include "app/main/aufgabendienste.h"

#include "app/main/briefdienste.h"
#include "app/main/hauptfenster.h"
#include "club/aufgaben.h"
#include "club/kindausgabe.h"
#include "comms/mail/emailauftrag.h"
#include "comms/mail/emailsenden.h"
#include "data/db/termine.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "platform/report/berichtprojekt.h"
#include "platform/rtf/rtfleser.h"
#include "printing/lldrucken.h"
#include "printing/richtext.h"
#include "printing/wordtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace {

// An empty name stays empty; otherwise it would resolve to the data folder itself. A name that is
// already absolute is kept as it is.
QString imDatenordner(const QString &datei)
{
    return datei.isEmpty() ? QString() : QDir(DatenDir).absoluteFilePath(datei);
}

bool rvf(const QString &datei) { return QFileInfo(datei).suffix().toUpper() == QLatin1String("RVF"); }

// The letter addressee by the column names of the address vocabulary.
QString briefadresse(const QString &spalte)
{
    const TAdresseDef &a = BriefAdresse;
    const std::pair<const char *, const QString *> felder[] = {
        {"NUMMER", &a.Adressnr}, {"ANREDE", &a.Anrede}, {"TITEL", &a.Titel},     {"VORNAME", &a.Vorname},
        {"NAME", &a.Name},       {"STRASSE", &a.Strasse}, {"POSTFACH", &a.Postfach}, {"PLZ", &a.Plz},
        {"ORT", &a.Ort},         {"LAND", &a.Land},     {"TEL", &a.Tel},         {"MOBIL", &a.Mobil},
        {"FAX", &a.Fax},         {"EMAIL", &a.Email}};
    // The match is exact, so "ORT" finds the town but "Ort" gives an empty text, as does an
    // unknown column.
    for (const auto &[name, wert] : felder)
        if (spalte == QLatin1String(name))
            return *wert;
    return {};
}

class TAufgabendruckBericht : public IAufgabendruck {
public:
    void Adresskarte(const QString &projekt, TAdressAusgabe wie, const QString &titel) override
    {
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = QStringLiteral("Adresse");
        // Must be set before the output, which fetches the addressee through it, and is cleared
        // after so that later jobs do not print this address.
        ll.Adressfenster = briefadresse;
        KarteAusgeben(projekt, wie, titel);
        ll.Adressfenster = nullptr;
    }
    void Spielplan(const QList<TSpielZeile> &zeilen, const QString &mannschaft, TAdressAusgabe wie,
                   const QString &titel) override
    {
        TLLDrucken &ll = LLDrucken();
        ll.Formularart = QStringLiteral("Spielplan");
        ll.Titel = titel;
        ll.Bezeichnung.clear();
        // Only a pointer to the caller's list, valid for the duration of this call; hence the
        // reset at the end.
        ll.Spielplan = &zeilen;
        ll.SpielplanMannschaft = mannschaft;
        const QString datei = QDir(FormularDir).filePath(QStringLiteral("Spielplan.lst"));
        // Formular opens the layout for editing. The other choices print one record per fixture,
        // so 12 rows pass 12, on screen for Vorschau.
        if (wie == TAdressAusgabe::Formular)
            ll.Gestalten(datei, ProjektartAusDatei(datei), titel, Main);
        else
            ll.Drucken(datei, static_cast<int>(zeilen.size()), wie == TAdressAusgabe::Vorschau, QString(), 1, Main);
        ll.Spielplan = nullptr;
    }
};

class TKindtexteDienst : public IKindtexte {
public:
    void DeckblattBearbeiten() override
    {
        bearbeiten(Deckblattdatei, QStringLiteral("Deckblatt"), TRichtext::TSchliessen::Vorlage, true);
    }
    void MailtextBearbeiten() override
    {
        // the mail text is loaded whatever its extension
        bearbeiten(EmailAuftragDaten().Mailtextdatei, QStringLiteral("Mailtext"), TRichtext::TSchliessen::Mailtext, false);
    }
    void ClubMail() override
    {
        // Saved first because clearing the mail job would lose the file name, which is put back
        // below.
        const QString mailtext = EmailAuftragDaten().Mailtextdatei;
        EmailAuftragLeeren();
        TEmailAuftrag &a = EmailAuftragDaten();
        a.Absendername = AktClub.Kurzname;
        a.Absenderadresse = AktClub.Email;
        a.Mailtextdatei = mailtext;
        a.Nachricht = MailtextZeilen(mailtext);
        // Above 1 the external mail program is used and needs a parent window; otherwise the
        // built-in form opens.
        if (EmailStandard > 1) {
            a.Elternfenster = Main;
            EmailProgrammSenden();
        } else {
            EmailFormularZeigen();
        }
    }
    void SerienbriefDialog() override { SeriendruckHauptliste(); }
    void SerienbriefVorlage() override
    {
        // Without a chosen serial letter the general letter template is opened.
        bearbeiten(Serienbrief.isEmpty() ? Briefvorlage : Serienbrief, QStringLiteral("Serienbrief"),
                   TRichtext::TSchliessen::Serienbrief, true);
    }

private:
    // The file in the word-processor stand-in when chosen (a new document when it is missing),
    // else in the built-in editor: `nurRvf` loads only the editor's own format.
    static void bearbeiten(const QString &name, const QString &titel, TRichtext::TSchliessen schliessen, bool nurRvf)
    {
        const QString datei = imDatenordner(name);
        // False for an empty name, a missing file and a folder alike.
        const bool da = !datei.isEmpty() && QFileInfo(datei).isFile();
        if (Wordapp) {
            TWordtext &w = Wordtext();
            // If opening fails, no closing mode is set.
            if (!w.WordOeffnen(da ? datei : QString(), titel))
                return;
            if (schliessen == TRichtext::TSchliessen::Mailtext)
                w.MailtextSchliessen();
            else if (schliessen == TRichtext::TSchliessen::Serienbrief)
                w.SerienbriefSchliessen();
            else
                w.VorlageSchliessen();
            return;
        }
        TRichtext &r = Richtext();
        // Opens empty first and loads afterwards, so a missing file, or one in another format when
        // nurRvf is set, leaves a blank editor.
        r.TextOeffnen(QString(), titel);
        if (da && (!nurRvf || rvf(datei)))
            r.DokumentLaden(datei);
        r.Schliessen = schliessen;
    }
};

} // namespace

void KarteAusgeben(const QString &projekt, TAdressAusgabe wie, const QString &titel, bool serie, QWidget *eltern)
{
    if (!eltern)
        eltern = Main;
    TLLDrucken &ll = LLDrucken();
    ll.Titel = titel;
    ll.Bezeichnung.clear();
    if (wie == TAdressAusgabe::Formular) {
        // The designer needs the folder to exist, so it is created here; printing passes the
        // project name without a folder. The serie flag matters only for printing.
        if (!FormularDir.isEmpty())
            QDir().mkpath(FormularDir);
        ll.Gestalten(QDir(FormularDir).filePath(projekt), ProjektartAusDatei(projekt), titel, eltern);
    } else {
        ll.Einzeldruck(projekt, wie == TAdressAusgabe::Vorschau ? TDruckziel::Vorschau : TDruckziel::Drucker, 1,
                       QString(), eltern, serie);
    }
}

QStringList MailtextZeilen(const QString &datei)
{
    const QString pfad = imDatenordner(datei);
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return {};
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray inhalt = f.readAll();
    QTextDocument dokument;
    // The content decides before the extension: RTF is recognised by its first bytes under any
    // file name, an RVF file is read as HTML, and the rest as UTF-8 text.
    if (inhalt.startsWith("{\\rtf"))
        RtfLesen(inhalt, dokument);
    else if (rvf(pfad))
        dokument.setHtml(QString::fromUtf8(inhalt));
    else
        dokument.setPlainText(QString::fromUtf8(inhalt));
    QStringList zeilen = dokument.toPlainText().split(QLatin1Char('\n'));
    // Drops one empty last line only: "A\nB\n" gives A and B, while "A\n\n" keeps one blank line
    // after A. An empty file gives an empty list.
    if (!zeilen.isEmpty() && zeilen.last().isEmpty())
        zeilen.removeLast();   // the line break that ends the file
    return zeilen;
}

void AufgabendiensteInstallieren()
{
    // Static because the ports are given plain pointers, which must stay valid after this function
    // returns.
    static TAufgabendruckBericht druck;
    Aufgabendruck.Setzen(&druck);
    static TKindtexteDienst texte;
    Kindtexte.Setzen(&texte);
}
