/*
 * Runs the save and load commands for competition files. Saving takes the current slot, asks for a
 * file name, completes the suffix, asks before overwriting and hands the path to the writer for
 * the slot's kind. Loading asks for a file, reads its kind, shows the load options in
 * THinweisLaden and calls the matching loader with them. The dialogs are reached through the one
 * TDateiDialoge object behind WettkampfDateiDialoge(), so a callback replaced there changes the
 * commands that use it. An empty file name or an unconfirmed option dialog ends a command with
 * false.
 */
#include "engine/windows/wettkampfdateidialoge.h"

#include "engine/files/wettkampfdatei.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
const QString Allgemein = QStringLiteral("Allgemein");
const QString SpeichernFilter = QStringLiteral("Wettkampfdatei (*.wkf)");
const QString LadenFilter = QStringLiteral("Spieldatei (*.wkf);;alle Dateien (*)");

// Picks the start folder of a file dialog: the given one, else DatenDir, else the working
// directory of the process.
QString ordnerOderDaten(const QString &ordner)
{
    if (!ordner.isEmpty())
        return ordner;
    return DatenDir.isEmpty() ? QDir::currentPath() : DatenDir;
}

TDateiDialoge standard()
{
    TDateiDialoge d;
    d.SpeichernWaehlen = [](const QString &titel, const QString &ordner, const QString &filter, const QString &name) {
        QFileDialog f(nullptr, titel, ordner, filter);
        f.setAcceptMode(QFileDialog::AcceptSave);
        f.setDefaultSuffix(QStringLiteral("wkf"));
        // The overwrite question is asked by the command itself.
        f.setOption(QFileDialog::DontConfirmOverwrite);
        if (!name.isEmpty())
            f.selectFile(name);
        // Returns an empty string unless the dialog was accepted with a selection; the commands
        // read that as a cancel.
        return f.exec() == QDialog::Accepted && !f.selectedFiles().isEmpty() ? f.selectedFiles().first() : QString();
    };
    d.OeffnenWaehlen = [](const QString &titel, const QString &ordner, const QString &filter) {
        return QFileDialog::getOpenFileName(nullptr, titel, ordner, filter);
    };
    d.LadenBestaetigen = [](THinweisLaden &h) {
        // Without a primary screen the dialog stays where Qt puts it. Example: a free area of 1920
        // x 1040 has its centre at 959,519 and a dialog of 400 x 200 at 199,99, so its corner goes
        // to 760,420.
        if (QScreen *s = QGuiApplication::primaryScreen())
            h.move(s->availableGeometry().center() - h.rect().center());
        return h.exec() == QDialog::Accepted;
    };
    return d;
}

bool ladenFragen(const QString &datei, THinweisLaden::Modus modus)
{
    THinweisLaden h;
    // The constructor leaves the dialog in team game mode, so the mode has to be set before it is
    // shown.
    h.ModusSetzen(modus);
    if (!WettkampfDateiDialoge().LadenBestaetigen(h))
        return false;
    const wkf::TLadeoptionen o{h.MitErgebnissen(), h.Endstart()};
    return modus == THinweisLaden::Mannschaftsspiel ? MannschaftsspielLaden(datei, o) : EinzelwettbewerbLaden(datei, o);
}
} // namespace

THinweisLaden::THinweisLaden(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Uebersetzt(Allgemein, QStringLiteral("Wettkampf laden !")));
    setToolTip(Uebersetzt(Allgemein, QStringLiteral("Programm wartet auf Bestätigung")));
    CBErgebnisse = new QCheckBox(Uebersetzt(Allgemein, QStringLiteral("mit Ergebnissen laden")), this);
    CBEndstart = new QCheckBox(Uebersetzt(Allgemein, QStringLiteral("Qualifikation oder Endstart durchführen")), this);
    BtnOk = new QPushButton(Uebersetzt(Allgemein, QStringLiteral("Ok")), this);
    BtnOk->setDefault(true);
    BtnOk->setToolTip(Uebersetzt(Allgemein, QStringLiteral("Änderungen speichern")));
    BtnAbbrechen = new QPushButton(Uebersetzt(Allgemein, QStringLiteral("Abbrechen")), this);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(BtnOk);
    knoepfe->addWidget(BtnAbbrechen);
    auto *l = new QVBoxLayout(this);
    l->addWidget(CBErgebnisse);
    l->addWidget(CBEndstart);
    l->addLayout(knoepfe);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(CBErgebnisse, &QCheckBox::toggled, this, [this] { ErgebnisseGeaendert(); });
    HintergrundSetzen(this, UiUmgebung().ColorHinweis);
    if (UiUmgebung().HinweisSize > 100)
        FensterSkalieren(this, UiUmgebung().HinweisSize);
    // Comes last because it touches both boxes and the button, which must exist by then.
    ModusSetzen(Mannschaftsspiel);
}

void THinweisLaden::ModusSetzen(Modus modus)
{
    m_modus = modus;
    CBErgebnisse->setChecked(false);
    CBEndstart->setChecked(false);
    CBEndstart->setEnabled(false);
    BtnOk->setFocus();
}

// Endstart can only be chosen for an individual competition that is loaded with its results.
// Taking the results away also clears the tick, so it does not return when they are switched on
// again.
void THinweisLaden::ErgebnisseGeaendert()
{
    if (m_modus != Einzelwettbewerb)
        return;
    CBEndstart->setEnabled(CBErgebnisse->isChecked());
    if (!CBEndstart->isEnabled())
        CBEndstart->setChecked(false);
}

bool THinweisLaden::MitErgebnissen() const { return CBErgebnisse->isChecked(); }
// A tick counts only while the box is enabled.
bool THinweisLaden::Endstart() const { return CBEndstart->isEnabled() && CBEndstart->isChecked(); }

TDateiDialoge &WettkampfDateiDialoge()
{
    // Built on the first call and kept until the program ends; callers get a reference, so
    // assigning a callback is lasting.
    static TDateiDialoge d = standard();
    return d;
}

bool LadenBestaetigt(THinweisLaden &frage)
{
    // Calling an empty std::function would throw, hence the test before the call.
    return WettkampfDateiDialoge().LadenBestaetigen && WettkampfDateiDialoge().LadenBestaetigen(frage);
}

bool WettkampfSpeichern(bool namensvorschlag)
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return false;
    const bool spiel = w->Art == TWettkArt::Mannschaftsspiel;
    const QString titel = Uebersetzt(QStringLiteral("Laufzeit"),
                                     spiel ? QStringLiteral("Spiel speichern") : QStringLiteral("Wettkampf speichern"));
    const QString vorschlag = namensvorschlag ? w->Kurzname + QStringLiteral(".wkf") : QString();
    QString datei = WettkampfDateiDialoge().SpeichernWaehlen(titel, ordnerOderDaten(QString()), SpeichernFilter, vorschlag);
    if (datei.isEmpty())
        return false;
    // Done before the existence test, so that the test sees the final name: "Pokal" is checked and
    // written as "Pokal.wkf". A replaced SpeichernWaehlen need not add the suffix itself.
    if (QFileInfo(datei).suffix().isEmpty())
        datei += QStringLiteral(".wkf");
    // The question appears only for an existing file, and only the answer 6 goes on to write.
    if (QFileInfo::exists(datei)
        && FrageJaNein(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Datei überschreiben ?"))) != 6)
        return false;
    return spiel ? MannschaftsspielSpeichern(datei) : EinzelwettbewerbSpeichern(datei);
}

bool MannschaftsspielLadenFragen(const QString &datei) { return ladenFragen(datei, THinweisLaden::Mannschaftsspiel); }
bool EinzelwettbewerbLadenFragen(const QString &datei) { return ladenFragen(datei, THinweisLaden::Einzelwettbewerb); }

bool WettkampfLaden()
{
    const QString datei = WettkampfDateiDialoge().OeffnenWaehlen(
        Uebersetzt(Allgemein, QStringLiteral("Wettkampf laden")), ordnerOderDaten(WettkampfdateiOrdner), LadenFilter);
    if (datei.isEmpty())
        return false;
    // The folder is remembered as soon as a file is chosen, even if its kind is not recognised or
    // the load is cancelled later.
    WettkampfdateiOrdner = QFileInfo(datei).absolutePath();
    const QString art = WettkampfDateiArt(datei);
    if (art == wkf::KennungWettkampf)
        return EinzelwettbewerbLadenFragen(datei);
    if (art == wkf::KennungSpiel)
        return MannschaftsspielLadenFragen(datei);
    return false;
}
