/*
 * Carries out the output requests of the team game windows by passing them to the competition
 * output, the form preview, the web upload or a text editor. The slot supplies the settings, such
 * as form, account and recipient, and a text's file is looked up from the recipient before
 * textOeffnen picks the editor. Without a database the file name stays empty and the editor opens
 * without a file.
 */
#include "app/main/spielausgabedienst.h"

#include "app/ports.h"
#include "club/faxadresse.h"
#include "comms/mail/emailadressen.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "printing/richtext.h"
#include "printing/wordtext.h"

#include <QFileInfo>

namespace {

// Cover sheet and mail text: the word module when chosen, else the built-in editor.
void textOeffnen(const QString &datei, const QString &titel, bool word)
{
    if (word) {
        // A name whose file does not exist is passed as empty.
        Wordtext().WordOeffnen(QFileInfo(datei).isFile() ? datei : QString(), titel);
        return;
    }
    // without a target field and close step
    Richtext().TextOeffnen(EditordateiWaehlen(datei), titel);
}

} // namespace

QString EditordateiWaehlen(const QString &datei)
{
    const QFileInfo f(datei);
    // Only the part after the last dot counts: "brief.rvf" is kept if the file exists,
    // "brief.rvf.bak" gives an empty name.
    return !datei.isEmpty() && f.isFile() && f.suffix().toUpper() == QLatin1String("RVF") ? datei : QString();
}

void TSpielausgabeDienst::Ausgabe(TWettkDef &slot, const QString &routine, QWidget *mailEltern)
{
    // Without a parent window the one set earlier is left as it is.
    if (mailEltern)
        Wettkampfausgabe->MailElternSetzen(mailEltern);
    Wettkampfausgabe->Ausgabe(routine, slot);
}

void TSpielausgabeDienst::Vorschau(TWettkDef &slot, const QString &kanal)
{
    // The slot holds the form choice as translated text; it is turned back into the source text
    // before the preview gets it.
    Formulare->Vorschau(slot.Formulargruppe, TextZurueckUebersetzen(QStringLiteral("Laufzeit"), slot.Formularauswahl), kanal);
}

void TSpielausgabeDienst::Formular(TWettkDef &slot, const QString &kanal) { Wettkampfausgabe->Formular(slot, kanal); }

void TSpielausgabeDienst::Webbericht(TWettkDef &slot)
{
    // the game's account becomes the upload account of the web options
    FtpHost = slot.FtpHost;
    FtpPort = slot.FtpPort;
    FtpBenutzer = slot.FtpBenutzer;
    FtpPasswort = slot.FtpPasswort;
    WebberichtPfad = slot.WebberichtPfad;
    WebberichtDatei = slot.WebberichtDatei;
    WebberichtArt = slot.WebberichtArt;
    // The upload comes last, since the settings above are globals that have to carry this game's
    // values by then.
    Liveweb->WebberichtSenden(slot);
}

void TSpielausgabeDienst::DeckblattBearbeiten(TWettkDef &slot)
{
    const QString datei = Datenbank ? FaxDeckblattSuchen(*Datenbank, slot.FaxAn) : QString();
    textOeffnen(datei, QStringLiteral("Deckblatt"), Wordapp);
}

void TSpielausgabeDienst::MailtextBearbeiten(TWettkDef &slot, bool wordRegel)
{
    // An empty recipient has no address row to read, so the lookup is skipped.
    const QString datei = Datenbank && !slot.EmailAn.isEmpty()
                              ? MailadressenTabelle().FeldLesen(*Datenbank, slot.EmailAn, QStringLiteral("MAILTEXT"))
                              : QString();
    // The word module is used only when the caller allows it and the setting asks for it.
    textOeffnen(datei, QStringLiteral("Mailtext"), wordRegel && Wordapp);
}
