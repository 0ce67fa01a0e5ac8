/*
 * Drives a spreadsheet document in the office suite by its number m_dok, where 0 means that none
 * is open. ExcelOeffnen obtains the number, the replacing, typing and saving methods pass it on,
 * and geschlossen resets it. The office object reports save requests, finished saves and closing
 * through signals, which the constructor connects once. When the user closes a changed workbook,
 * schliesst offers to keep it and converts the copy that came with the signal into the chosen
 * file.
 */
#include "printing/tabellenmappe.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "platform/office/office.h"
#include "printing/richtext.h"
#include "printing/variablenauswahl.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace {

QString hinweis(const char *t) { return TextNachGruppe(QStringLiteral("Hinweis"), QString::fromUtf8(t)); }

const QString Filter2000 = QStringLiteral(
    "Excel Tabelle (*.xlsx);;Excel2000 Tabelle (*.xls);;Excel Vorlage (*.xltx);;Excel2000 Vorlage (*.xlt)");
const QString Filter2003 = QStringLiteral(
    "Excel Tabelle (*.xlsx);;Excel2003 Tabelle (*.xls);;Excel Vorlage (*.xltx);;Excel2003 Vorlage (*.xlt)");

void schreibfehler(const QString &fehler)
{
    HinweisZeigen(hinweis("Die Datei kann nicht geschrieben werden !"), fehler);
}

} // namespace

TTabellenmappe::TTabellenmappe()
{
    TOffice &o = Office();
    // The signals carry a document number because the office object serves other documents too; a
    // number other than m_dok is ignored.
    connect(&o, &TOffice::SpeichernGewuenscht, this, [this](int dok) {
        if (dok == m_dok)
            VorSpeichern();
    });
    connect(&o, &TOffice::Gespeichert, this, [this](int dok, const QString &datei) {
        if (dok == m_dok && !datei.isEmpty())
            m_datei = datei;
    });
    connect(&o, &TOffice::Schliesst, this, &TTabellenmappe::schliesst);
    connect(&o, &TOffice::Geschlossen, this, &TTabellenmappe::geschlossen);
}

bool TTabellenmappe::ExcelOeffnen(const QString &datei, const QString &titel, bool sichtbar)
{
    // an office suite that ended took its workbook with it
    if (m_dok && !Office().Laeuft())
        m_dok = 0;
    // These two refusals are silent, whereas a failed Oeffnen below shows its reason.
    if (m_dok || !Office().Bereit())
        return false;
    // A missing file is passed on as an empty path, which gives a new workbook; m_datei still
    // keeps the requested name, so the save dialog proposes it.
    const QString d = QFileInfo(datei).isFile() ? datei : QString();
    int blaetter = 1;
    const int dok = Office().Oeffnen(d, titel, sichtbar, true, true, &blaetter);
    if (!dok) {
        HinweisZeigen(hinweis("Die Datei kann nicht geöffnet werden !"), Office().LetzterFehler());
        return false;
    }
    m_dok = dok;
    // Limits the sheets that PlatzhalterErsetzen searches: a file with 7 sheets counts as 4, and a
    // reported 0 becomes 1.
    m_blaetter = d.isEmpty() ? 1 : std::clamp(blaetter, 1, 4);
    m_vorlage = titel == QLatin1String("Exportvorlage");
    m_datei = datei;
    return true;
}

int TTabellenmappe::PlatzhalterErsetzen(const QString &platzhalter, const QString &wert)
{
    return m_dok ? Office().TabelleErsetzen(m_dok, platzhalter, wert, m_blaetter) : 0;
}

bool TTabellenmappe::ExcelSpeichern(const QString &datei)
{
    if (!m_dok)
        return false;
    QString fehler;
    if (!Office().Speichern(m_dok, datei, false, &fehler)) {
        schreibfehler(fehler);
        return false;
    }
    // Taken over only after a successful save, so a failed one leaves the earlier name as the
    // proposal.
    m_datei = datei;
    return true;
}

bool TTabellenmappe::ExcelSpeichernSchliessen(const QString &datei)
{
    if (!ExcelSpeichern(datei))
        return false;
    // The number is kept in a local because closing can trigger the Geschlossen signal, which sets
    // m_dok to 0.
    const int dok = m_dok;
    Office().Schliessen(dok);
    // Makes sure m_dok is cleared on return. If the signal has already done so, the nonzero `dok`
    // no longer matches and the call does nothing.
    geschlossen(dok);
    return true;
}

bool TTabellenmappe::Tippen(const QString &text)
{
    if (!m_dok || !Office().Tippen(m_dok, text))
        return false;
    Office().Zeigen(m_dok, true);
    return true;
}

void TTabellenmappe::VorSpeichern()
{
    const QString datei = SpeicherdialogZeigen(QStringLiteral("Vorlage speichern"), FormularDir, Filter2000, m_datei);
    if (datei.isEmpty() || !ExcelSpeichern(datei))
        return;
    if (DateinameZiel)
        DateinameZiel->setText(datei);
}

// Runs while the workbook is closing and leaves m_dok set; clearing it is the task of geschlossen.
void TTabellenmappe::schliesst(int dok, bool geaendert, const QString &kopie)
{
    if (dok != m_dok)
        return;
    if (TVariablenauswahl *v = VariablenauswahlOffen())
        v->ElternZurueck();
    if (QWidget *w = QApplication::activeWindow())
        w->activateWindow();
    if (geaendert && !kopie.isEmpty()) {
        // Stays empty when the user answers no or cancels the dialog, and then nothing is written.
        QString datei;
        if (m_vorlage) {
            if (FrageJaNein(hinweis("Vorlage übernehmen ?")) == mrJa)
                datei = SpeicherdialogZeigen(QStringLiteral("Vorlage speichern"), FormularDir, Filter2003, m_datei);
        } else if (FrageJaNein(hinweis("Exceltabelle speichern ?")) == mrJa) {
            datei = SpeicherdialogZeigen(QStringLiteral("Tabelle speichern"), ExportDir.isEmpty() ? Datenordner : ExportDir,
                                         Filter2003, QStringLiteral("Spielbericht.xlsx"));
        }
        QString fehler;
        if (!datei.isEmpty()) {
            // The source is the copy, not the open document, and the conversion writes the format
            // the user chose.
            if (!Office().Umwandeln(kopie, datei, &fehler))
                schreibfehler(fehler);
            else if (m_vorlage && DateinameZiel)
                DateinameZiel->setText(datei);
        }
    }
    // The copy is this method's to remove, also when the workbook was unchanged or the user
    // declined to save.
    if (!kopie.isEmpty())
        QFile::remove(kopie);
}

void TTabellenmappe::geschlossen(int dok)
{
    if (dok == m_dok)
        m_dok = 0;
}

// The instance is created on the first call, which also connects the signals, and is not destroyed
// afterwards, so the connections keep their receiver.
TTabellenmappe &Tabellenmappe()
{
    static TTabellenmappe *m = new TTabellenmappe;
    return *m;
}
