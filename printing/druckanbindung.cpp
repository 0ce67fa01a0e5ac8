/*
 * Carries print and form-editing requests from the windows to the report binding, the rich text
 * editor and Word. A print or design request first settles the form file, through a dialog, the
 * form catalogue or the fixed name "Spieler.lst", then puts kind, slot or player on the object
 * behind LLDrucken(), and only then prints or opens the designer. That object is shared and keeps
 * its settings between calls, so a new path has to set whatever it relies on. Template editing
 * follows the same pattern with Richtext() or Wordtext(): open the text, then set the close step
 * and the target field.
 */
#include "printing/druckanbindung.h"

#include "engine/scoring/rang.h"
#include "engine/windows/wurfvorwahlfenster.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/sqlhilfe.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/register.h"
#include "lanes/results/einzelergebnis.h"
#include "printing/auswahlformular.h"
#include "printing/druckformular.h"
#include "printing/lldrucken.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"
#include "printing/wettkampfdruck.h"
#include "printing/wordtext.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <optional>

namespace {

// A bare name such as "Spieler.lst" is placed in FormularDir; an absolute path, from a form kept
// elsewhere, passes unchanged.
QString formularPfad(const QString &datei)
{
    return QFileInfo(datei).isAbsolute() ? datei : QDir(FormularDir).filePath(datei);
}

} // namespace

namespace {

// What is still needed once the dialog is gone. An empty optional in its place tells the caller to
// print nothing.
struct TWurflistenauftrag {
    QString Datei, Drucker;
    int Kopien = 1;
};

// Both print paths take their rows from here, and both call it after wurflistenauftrag has ranked
// the slot.
int wurfzeilen(TWettkDef &w) { return AusgabeZeilen(w, QStringLiteral("Wurfliste"), QString()); }

// Form and printer choice of the throw list, then the binding set to the kind and the slot
// (ranked); nothing when cancelled or the form is missing.
std::optional<TWurflistenauftrag> wurflistenauftrag(TWettkDef &w, QWidget *eltern)
{
    TAuswahlFormular d(eltern);
    d.Gruppe = w.Formulargruppe;
    d.Art = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Wurfliste"));
    d.Ausgabeart = QStringLiteral("Drucker");
    d.EBtnFormular->hide();
    d.GBFormular->setEnabled(false);
    d.GBDrucker->show();
    d.EKopien->setEnabled(true);
    // Group, kind and channel have to be in place before this call; the copy count is set after
    // it, so the dialog opens with 1 in any case.
    d.FormActivate();
    d.EKopien->setValue(1);
    if (ModalZeigen(&d) != mrOk)
        return std::nullopt;
    // Leaving the dialog without a chosen form means the standard throw list.
    const QString datei = formularPfad(d.Formular.isEmpty() ? QStringLiteral("Spieler.lst") : d.Formular);
    // Checked before the binding is touched, so a cancelled dialog or a missing form leaves its
    // earlier settings alone.
    if (!QFileInfo::exists(datei)) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Formular ist nicht vorhanden !")),
                      QFileInfo(datei).fileName());
        return std::nullopt;
    }
    TLLDrucken &ll = LLDrucken();
    ll.Titel = TextNachGruppe(QStringLiteral("Laufzeit"), QStringLiteral("Wurfliste"));
    ll.Formularart = QStringLiteral("Wurfliste");
    ll.Wettk = &w;
    ll.EinrichtungSetzen(datei, d.Einrichtung);
    // The ranks must be fresh before the callers collect their rows.
    AusgabeRangBerechnen(w);
    return TWurflistenauftrag{datei, d.Drucker, d.Kopien()};
}

} // namespace

bool WurflisteFormulardruck(TWettkDef &w, TSpielerDef &s, QWidget *eltern)
{
    const auto a = wurflistenauftrag(w, eltern);
    if (!a)
        return false;
    // Shown only after the dialog has closed, so the user chooses with the normal cursor.
    sqlhilfe::WarteCursor warten;
    LLDrucken().Spieler = &s;
    return LLDrucken().Drucken(a->Datei, wurfzeilen(w), false, a->Drucker, a->Kopien, eltern);
}

bool AlleWurflistenDrucken(TWettkDef &w, QWidget *eltern)
{
    // The players are gathered before the dialog opens, so a slot without players gets the notice
    // and no pointless form choice.
    QList<const TSpielerDef *> spieler;
    // Places count from 1. A place with 0 is free, and a number that w.Spieler does not accept is
    // skipped: places holding 3, 0, 7 yield players 3 and 7, in that order. The pointers lead into
    // w.Spieler, so the slot's players must stay put until printing ends.
    for (int i = 1; i <= MaxStarter; ++i)
        if (w.Spielerliste[i] > 0 && w.Spieler.valid(w.Spielerliste[i]))
            spieler << &w.Spieler[w.Spielerliste[i]];
    if (spieler.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Keine Spieler vorhanden !")));
        return false;
    }
    const auto a = wurflistenauftrag(w, eltern);
    if (!a)
        return false;
    sqlhilfe::WarteCursor warten;
    TLLDrucken &ll = LLDrucken();
    TBerichtWerte alle;
    for (const TSpielerDef *s : spieler) {
        ll.Spieler = s;
        // The records are collected while ll.Spieler points to their player, and are appended in
        // starter order to form one print job. The copy count goes in here because Ausgeben takes
        // none.
        alle.Datensaetze += ll.WerteSammeln(1, wurfzeilen(w), a->Kopien).Datensaetze;
    }
    // The records are complete by now, so the shared binding need not keep pointing to the last
    // player.
    ll.Spieler = nullptr;
    return ll.Ausgeben(a->Datei, alle, TDruckziel::Drucker, a->Drucker, eltern);
}

// A slot number outside 1 to AnzahlSlots is ignored without a message.
void TAlleWurflistenDruck::Drucken(int slot)
{
    if (slot >= 1 && slot <= AnzahlSlots)
        AlleWurflistenDrucken(WettkDaten(slot), QApplication::activeWindow());
}

bool WurflisteFormulareditor(TWettkDef &w, QWidget *eltern)
{
    TLLDrucken &ll = LLDrucken();
    ll.Titel = QStringLiteral("Wurfliste");
    ll.Formularart = QStringLiteral("Wurfliste");
    // Drops the description that a catalogue form opened earlier may have left in the shared
    // binding; this form is not looked up there.
    ll.Bezeichnung.clear();
    ll.Wettk = &w;
    ll.Spieler = nullptr;
    // Creates the form folder if needed, so that the designer has a place for the file.
    if (!FormularDir.isEmpty())
        QDir().mkpath(FormularDir);
    return ll.Gestalten(formularPfad(QStringLiteral("Spieler.lst")), ProjektListe, QStringLiteral("Spielerdaten"), eltern);
}

namespace {

void keinFormular(const QString &wo)
{
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Kein Formular gefunden !")), wo);
}

} // namespace

bool FormularGestalten(const QString &gruppe, const QString &art, QWidget *eltern, const QString &ausgabe)
{
    // The kind may arrive in the display language, while the catalogue is searched by the German
    // word. The designer still gets `art` as it was passed.
    const QString deutsch = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), art);
    const QString datei = TDruckformular::DateiSuchen(gruppe, deutsch, ausgabe);
    if (datei.isEmpty()) {
        keinFormular(gruppe + QStringLiteral(" / ") + art);
        return false;
    }
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = deutsch;
    ll.Bezeichnung = TDruckformular::BezeichnungSuchen(gruppe, deutsch, ausgabe);
    return ll.Gestalten(formularPfad(datei), ProjektartAusDatei(datei), art, eltern);
}

bool FormularGestaltenNachBezeichnung(const QString &bezeichnung, QWidget *eltern)
{
    const std::optional<TFormularZeile> z = TDruckformular::FormularSuchen(bezeichnung);
    // A row without a file name is treated like a missing row.
    if (!z || z->Datei.isEmpty()) {
        keinFormular(bezeichnung);
        return false;
    }
    TLLDrucken &ll = LLDrucken();
    ll.Formularart = TextZurueckUebersetzen(QStringLiteral("Laufzeit"), z->Formularart);
    ll.Bezeichnung = z->Bezeichnung;
    // The extension is compared in capitals, so "karte.crd" and "KARTE.CRD" both open as a card.
    const bool karte = QFileInfo(z->Datei).suffix().toUpper() == QLatin1String("CRD");
    return ll.Gestalten(FormularPfad(z->Datei), karte ? ProjektKarte : ProjektListe, z->Formularart, eltern);
}

void VorlageBearbeiten(QLineEdit *feld, bool word, bool serienbrief)
{
    if (!feld)
        return;
    if (word) {
        TWordtext &w = Wordtext();
        // When Word does not open the text, neither close step nor target is set and the field
        // stays as it is.
        if (!w.WordOeffnen(feld->text(), serienbrief ? QStringLiteral("Serienbrief") : QStringLiteral("Vorlage")))
            return;
        if (serienbrief)
            w.SerienbriefSchliessen();
        else
            w.VorlageSchliessen();
        w.ZielSetzen(feld);
        return;
    }
    const QString datei = feld->text();
    // Only an existing .rvf file is handed over; with an empty field, a missing file or another
    // extension the editor gets an empty path.
    const bool rvf = !datei.isEmpty() && QFileInfo(datei).isFile() && QFileInfo(datei).suffix().toUpper() == QLatin1String("RVF");
    TRichtext &r = Richtext();
    r.TextOeffnen(rvf ? datei : QString(), serienbrief ? QStringLiteral("Serienbrief") : QStringLiteral("Vorlage"));
    r.Schliessen = serienbrief ? TRichtext::TSchliessen::Serienbrief : TRichtext::TSchliessen::Vorlage;
    r.Ziel = feld;
}

void TDokumentBearbeitungRichtext::Bearbeiten(QLineEdit *feld, bool word, const QString &titel)
{
    if (!feld)
        return;
    if (word) {
        if (!Wordtext().WordOeffnen(feld->text(), titel))
            return;
        Wordtext().VorlageSchliessen();
        Wordtext().ZielSetzen(feld);
        return;
    }
    const QFileInfo datei(feld->text());
    const QString ext = datei.suffix().toUpper();
    const bool vorhanden = !feld->text().isEmpty() && datei.isFile();
    TRichtext &r = Richtext();
    // An existing "brief.rtf" takes two steps: the editor is opened with an empty path here, then
    // DokumentLaden fetches the file and the close step changes to Mailtext. If loading fails, the
    // close step stays Vorlage.
    r.TextOeffnen(vorhanden && ext == QLatin1String("RVF") ? datei.filePath() : QString(), titel);
    r.Schliessen = TRichtext::TSchliessen::Vorlage;
    // an RTF text is shown and kept as RTF, never overwritten in the editor's own format
    if (vorhanden && ext == QLatin1String("RTF") && r.DokumentLaden(datei.filePath()))
        r.Schliessen = TRichtext::TSchliessen::Mailtext;
    r.Ziel = feld;
}

void TWurflistenformularDruck::Drucken(TWettkDef &w, TSpielerDef &s)
{
    WurflisteFormulardruck(w, s, QApplication::activeWindow());
}

void TWurflistenformularDruck::Bearbeiten(TWettkDef &w) { WurflisteFormulareditor(w, QApplication::activeWindow()); }

void DruckdiensteAnmelden()
{
    // The result is dropped: a description without a row changes nothing and is not reported.
    FormularDateiAendernSetzen([](const QString &bezeichnung, const QString &datei) {
        TDruckformular::DateiAendern(bezeichnung, datei);
    });
    // The text passed in is not used; the call names just the section and the key to be written.
    SerienbriefEinstellungSetzen([](const QString &) {
        EinstellungenSchreiben(QStringLiteral("Formulare"), {QStringLiteral("Serienbrief")});
    });
}
