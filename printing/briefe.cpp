/*
 * Opens letters and faxes from their templates, fills in the address and leaves them ready for
 * typing in the word processor or the built-in editor. Both routes share one editor object, and a
 * letter that stays in it is finished by the same closing steps. The info-text editor, the toggle
 * for the variable picker and the registration of translatable texts stand apart from that path.
 */
#include "printing/briefe.h"

#include "data/settings/einstellungen.h"
#include "engine/windows/kleinedialoge.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/rtf/rtfleser.h"
#include "platform/rtf/rtfschreiber.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "printing/faxsenden.h"
#include "printing/platzhalter.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"
#include "printing/wordtext.h"

#include <QTextCursor>
#include <QTextEdit>

namespace {

// The address block a letter without a template starts with; empty lines are left out.
QString Anschrift(const TAdresseDef &a)
{
    // Joins the parts that are present with single blanks, so a missing title leaves no gap: "",
    // "Anna", "Muster" gives "Anna Muster".
    const auto zeile = [](QStringList teile) {
        teile.removeAll(QString());
        return teile.join(QLatin1Char(' '));
    };
    QStringList z{a.Anrede, zeile({a.Titel, a.Vorname, a.Name}), a.Strasse, a.Postfach, zeile({a.Plz, a.Ort}), a.Land};
    z.removeAll(QString());
    return z.join(QLatin1Char('\n')) + QStringLiteral("\n\n");
}

} // namespace

// Reads the global BriefAdresse, which the caller has to set first. If the word processor cannot
// open the template, nothing further happens.
void BriefSchreiben(const QString &vorlage, const QString &titel)
{
    TRichtext &r = Richtext();
    if (Wordapp) {
        TWordtext &w = Wordtext();
        if (!w.WordOeffnen(vorlage, titel))
            return;
        w.BriefFelderErsetzen();
        w.VorlageSchliessen();
        // A letter in the office program is complete here; the steps below concern only the
        // built-in editor.
        if (w.ImOffice())
            return;
    } else {
        r.TextOeffnen(vorlage, titel);
        DokumentBriefFelderErsetzen(*r.Editor->document(), false);
        r.Schliessen = TRichtext::TSchliessen::Vorlage;
    }
    // This test comes after the fields are filled, so the address block appears only where the
    // template left the document empty.
    if (r.Editor->document()->isEmpty())
        r.Editor->setPlainText(Anschrift(BriefAdresse));
    r.Editor->moveCursor(QTextCursor::End);
    r.Empfaenger = BriefAdresse;
    // the filled letter never goes back into its template; only what the user writes is asked about at the close
    r.Editor->document()->setModified(false);
    r.VorlageLoesen();
}

// On cancel or unreadable RTF, text keeps its old content. On OK it is always RTF, even if it came
// in as plain UTF-8, so the next call takes the RTF branch.
bool InfotextBearbeiten(const QString &titel, QByteArray &text)
{
    TInfotext d;
    d.setWindowTitle(titel);
    if (text.startsWith("{\\rtf")) {
        const RtfErgebnis e = RtfLesen(text, *d.REInfotext->document());
        // an unreadable text is not offered for saving over the file
        if (!e.ok) {
            HinweisZeigen(e.fehler);
            return false;
        }
    } else {
        d.REInfotext->setText(QString::fromUtf8(text));
    }
    if (ModalZeigen(&d) != QDialog::Accepted)
        return false;
    text = RtfSchreiben(*d.REInfotext->document());
    return true;
}

void VariablenauswahlUmschalten(QWidget *eltern)
{
    TVariablenauswahl &v = Variablenauswahl();
    if (v.isVisible()) {
        v.hide();
        return;
    }
    v.ZieleLoeschen();
    // Passing the window flags keeps the picker a separate window instead of embedding it in the
    // new parent. Changing the parent also hides a widget, so show has to come afterwards.
    if (eltern && v.parentWidget() != eltern)
        v.setParent(eltern, v.windowFlags());
    v.show();
    v.raise();
}

// The title serves both as caption and as switch: exactly "Fax" selects the fax template, any
// other title the letter template.
void TBriefschreibenVorlage::Schreiben(const QString &titel)
{
    BriefSchreiben(titel == QLatin1String("Fax") ? Faxvorlage : Briefvorlage, titel);
}

void BriefdiensteAnmelden()
{
    // The static initialiser runs once, so repeated calls do not register the source again. The
    // fax dialog is built inside the callback, when the texts are collected, not at registration.
    static const bool texte = [] {
        TexteQuelleRegistrieren([](TTextSammler &s) {
            TFaxSenden f;
            s.FormTexteSammeln(&f, QStringLiteral("Allgemein"));
            for (const char *t : {"Word ist nicht installiert !", "Vorlage übernehmen ?", "Serienbrief übernehmen ?",
                                  "Kein Serienbrief soll gedruckt werden !", "Serienbrief soll gedruckt werden !",
                                  "Serienbriefe sollen gedruckt werden !", "Adressnummer", "wird gedruckt",
                                  "Der Drucker kann nicht geöffnet werden !", "Exceltabelle speichern ?",
                                  "Die Datei kann nicht geöffnet werden !", "Die Datei kann nicht geschrieben werden !"})
                s.Text(QStringLiteral("Hinweis"), QString::fromUtf8(t));
            for (const char *t : {"Vorlage speichern", "Serienbrief speichern", "Tabelle speichern"})
                s.Text(QStringLiteral("Laufzeit"), QString::fromUtf8(t));
        });
        return true;
    }();
    (void)texte;
}
