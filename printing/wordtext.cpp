/*
 * Opens one document at a time, either in the office suite or in the built-in editor, and offers
 * to keep it when it is closed. A nonzero m_dok means the office has it; with 0 the calls go to
 * the editor or do nothing. For an office document the signals drive the end: schliesst records
 * whether it was changed and where its copy lies, then geschlossen asks, converts the copy and
 * deletes it. Each signal is compared with m_dok, so events of other or already finished documents
 * have no effect. Close step and target field must be set after WordOeffnen, because opening
 * resets them.
 */
#include "printing/wordtext.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "platform/office/office.h"
#include "printing/platzhalter.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>

namespace {

QString hinweis(const char *t) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(t)); }

const QString WordFilter = QStringLiteral(
    "Word 2003 Dokument (*.doc);;Word 2003 Vorlage (*.dot);;Word Dokument (*.docx);;Word Vorlage (*.dotx)");

// The built-in editor in place of the word processor.
void editorOeffnen(const QString &datei, const QString &titel)
{
    TRichtext &r = Richtext();
    const bool vorlage = titel == QLatin1String("Exportvorlage");
    // An export template is opened without its file, since its text comes in through
    // TextvorlageLaden below. A missing file or another suffix than csv or txt leaves the editor
    // empty.
    r.TextOeffnen(vorlage ? QString() : datei, titel);
    // a mail text kept as RTF opens again
    if (QFileInfo(datei).isFile() && QFileInfo(datei).suffix().toLower() == QLatin1String("rtf"))
        r.DokumentLaden(datei);
    if (vorlage) {
        const QString ext = QFileInfo(datei).suffix().toLower();
        if (QFileInfo(datei).isFile() && (ext == QLatin1String("csv") || ext == QLatin1String("txt")))
            r.TextvorlageLaden(datei);
        r.Schliessen = TRichtext::TSchliessen::Exportvorlage;
    }
    // Aktiv() reads this mark to tell a document opened here from other uses of the editor.
    r.WordDokument = true;
}

void programmNachVorne()
{
    if (QWidget *w = QApplication::activeWindow())
        w->activateWindow();
}

} // namespace

bool TextverarbeitungBereit()
{
    if (Office().Bereit())
        return true;
    HinweisZeigen(hinweis("Word ist nicht installiert !"));
    return false;
}

TWordtext::TWordtext()
{
    TOffice &o = Office();
    // The name follows a save only for the document held here, and an empty name does not
    // overwrite the known one.
    connect(&o, &TOffice::Gespeichert, this, [this](int dok, const QString &datei) {
        if (dok == m_dok && !datei.isEmpty())
            m_datei = datei;
    });
    connect(&o, &TOffice::Schliesst, this, &TWordtext::schliesst);
    connect(&o, &TOffice::Geschlossen, this, &TWordtext::geschlossen);
}

bool TWordtext::Aktiv() const
{
    if (m_dok)
        return true;
    const TRichtext *r = RichtextOffen();
    return r && r->WordDokument;
}

bool TWordtext::WordOeffnen(const QString &datei, const QString &titel)
{
    m_ziel = nullptr;
    // an office suite that ended took its document with it
    if (m_dok && !Office().Laeuft())
        geschlossen(m_dok);
    if (Aktiv())
        return false;
    // In the editor branch m_dok stays 0 and the result is still true, so callers need not know
    // which program took the file.
    if (!TextverarbeitungBereit()) {
        editorOeffnen(datei, titel);
        return true;
    }
    // A missing file is passed on as an empty name, but m_datei keeps the given one, which
    // geschlossen later proposes when a template is saved.
    const QString d = QFileInfo(datei).isFile() ? datei : QString();
    const int dok = Office().Oeffnen(d, titel, true);
    if (!dok) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Datei kann nicht geöffnet werden !")),
                      Office().LetzterFehler());
        return false;
    }
    // State is replaced only once the office has returned a handle. m_art starts as Keine, which
    // means a changed document is dropped without a question unless the caller chooses a close
    // step afterwards.
    m_dok = dok;
    m_vorlage = titel == QLatin1String("Exportvorlage");
    m_art = TArt::Keine;
    m_geaendert = false;
    m_leise = false;
    m_datei = datei;
    m_kopie.clear();
    return true;
}

bool TWordtext::WortErsetzen(const QString &platzhalter, const QString &wert)
{
    // The office replaces in its own document, the editor in its QTextDocument. With neither open
    // the result is false and Richtext() is not called.
    if (m_dok)
        return Office().Ersetzen(m_dok, platzhalter, wert);
    return Aktiv() && DokumentPlatzhalterErsetzen(*Richtext().Editor->document(), platzhalter, wert);
}

void TWordtext::BriefFelderErsetzen()
{
    if (!Aktiv())
        return;
    for (const TPlatzhalterWert &w : BriefFelder(true))
        WortErsetzen(w.Platzhalter, w.Wert);
}

// Works for office documents only; false tells the caller that nothing was typed.
bool TWordtext::Tippen(const QString &text)
{
    if (!m_dok || !Office().Tippen(m_dok, text))
        return false;
    Office().Zeigen(m_dok, true);
    return true;
}

// The close step is noted for geschlossen; when the editor stands in, it is handed to the editor,
// which closes by its own rule. The two methods below work the same way.
void TWordtext::VorlageSchliessen()
{
    m_art = TArt::Vorlage;
    if (!m_dok)
        Richtext().Schliessen = TRichtext::TSchliessen::Vorlage;
}

void TWordtext::SerienbriefSchliessen()
{
    m_art = TArt::Serienbrief;
    if (!m_dok)
        Richtext().Schliessen = TRichtext::TSchliessen::Serienbrief;
}

void TWordtext::MailtextSchliessen()
{
    m_art = TArt::Mailtext;
    if (!m_dok)
        Richtext().Schliessen = TRichtext::TSchliessen::Mailtext;
}

void TWordtext::ZielSetzen(QLineEdit *feld)
{
    m_ziel = feld;
    if (!m_dok)
        Richtext().Ziel = feld;
}

void TWordtext::Verstecken()
{
    if (m_dok)
        Office().Zeigen(m_dok, false);
}

bool TWordtext::Drucken(int kopien, bool sortieren)
{
    if (!m_dok)
        return false;
    if (VorDemDrucken)
        VorDemDrucken(m_dok, kopien);
    return Office().Drucken(m_dok, kopien, sortieren);
}

// Closes without a question, even after changes, because m_leise is read in geschlossen.
void TWordtext::DokumentSchliessen()
{
    if (!m_dok)
        return;
    m_leise = true;
    const int dok = m_dok;
    Office().Schliessen(dok);
    // the office's close events may still be on their way: the document is gone for us now
    if (m_dok == dok)
        geschlossen(dok);
}

void TWordtext::schliesst(int dok, bool geaendert, const QString &kopie)
{
    if (dok != m_dok)
        return;
    if (TVariablenauswahl *v = VariablenauswahlOffen())
        v->ElternZurueck();
    m_geaendert = geaendert;
    m_kopie = kopie;
}

// True only when the user agreed, chose a name and the conversion succeeded. The name is also set
// when the conversion fails, so callers go by the result.
bool TWordtext::behalten(const QString &frage, const QString &titel, const QString &ordner, const QString &filter,
                         const QString &vorschlag, QString &datei)
{
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), frage)) != mrJa)
        return false;
    datei = SpeicherdialogZeigen(titel, ordner, filter, vorschlag);
    if (datei.isEmpty())
        return false;
    QString fehler;
    // an existing file of that name is replaced
    if (!Office().Umwandeln(m_kopie, datei, &fehler)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die Datei kann nicht geschrieben werden !")),
                      fehler);
        return false;
    }
    if (m_ziel)
        m_ziel->setText(datei);
    return true;
}

void TWordtext::geschlossen(int dok)
{
    if (dok != m_dok)
        return;
    // The handle is cleared and the state copied before any dialog opens. Dialogs run an event
    // loop, and a repeated close event for this document then fails the check above.
    m_dok = 0;
    const bool leise = m_leise;
    // Without a copy there is nothing to convert, so the change does not count.
    const bool geaendert = m_geaendert && !m_kopie.isEmpty();
    const TArt art = m_art;
    const bool vorlage = m_vorlage;
    m_leise = false;
    programmNachVorne();
    if (!leise && geaendert) {
        QString datei;
        // The export template is recognised by its caption and goes before the close step. A
        // serial letter is registered through SerienbriefDateiSetzen only when no field received
        // the name.
        if (vorlage)
            behalten(QStringLiteral("Vorlage übernehmen ?"), QStringLiteral("Vorlage speichern"), FormularDir,
                     QStringLiteral("csv-Datei (*.csv);;Textdatei (*.txt)"), m_datei, datei);
        else if (art == TArt::Vorlage)
            behalten(QStringLiteral("Vorlage übernehmen ?"), QStringLiteral("Vorlage speichern"), Datenordner, WordFilter,
                     QString(), datei);
        else if (art == TArt::Mailtext)
            behalten(QStringLiteral("Vorlage übernehmen ?"), QStringLiteral("Vorlage speichern"), Datenordner,
                     QStringLiteral("Mailtext (*.rtf)"), QString(), datei);
        else if (art == TArt::Serienbrief
                 && behalten(QStringLiteral("Serienbrief übernehmen ?"), QStringLiteral("Serienbrief speichern"),
                             Datenordner, WordFilter, QString(), datei)
                 && !m_ziel)
            SerienbriefDateiSetzen(datei);
    }
    // The copy is removed on every way out: after keeping, refusing, a failed conversion or a
    // silent close.
    if (!m_kopie.isEmpty())
        QFile::remove(m_kopie);
    m_kopie.clear();
    m_art = TArt::Keine;
}

// Created at the first call and never deleted, so no destructor runs after the application object
// is gone.
TWordtext &Wordtext()
{
    static TWordtext *w = new TWordtext;
    return *w;
}
