/*
 * Builds the dialog for backing up and restoring databases and runs the chosen job. The mode is
 * set with ModusSetzen before the dialog is shown; the show event then runs FormActivate, which
 * resets the check boxes and decides whether the notice panel is visible. BtnOkClick drives the
 * work: it asks a TSicherung for a blocking reason, runs the tape step if wanted, then saves or
 * restores the databases that Auswahl reads from the tree. The folder used last is kept in
 * letzterOrdner and so outlives a single dialog object.
 */
#include "app/setup/backup.h"

#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uiumgebung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "app/setup/setupui.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace setupui;

TBackup *Backup = nullptr;

namespace {
// the folder stays from one showing to the next within a run
QString letzterOrdner;
}

TBackup::TBackup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TBackup"));
    auto *v = new QVBoxLayout(this);
    LSichern = new QLabel(QStringLiteral("Datenbank auswählen:"), this);
    TreeDatenbank = new QTreeWidget(this);
    TreeDatenbank->setHeaderHidden(true);
    TreeDatenbank->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TreeDatenbank->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Auswahl reads these rows by position (0, 1, 2), so a new or moved row needs a matching
    // change there.
    for (const char *k : {"Alles", "Clubdaten", "Wettkampfdaten"})
        new QTreeWidgetItem(TreeDatenbank, {QString::fromUtf8(k)});
    CBDisksicherung = box(this, QStringLiteral("CD,DVD-Sicherung"));
    CBBandsicherung = box(this, QStringLiteral("Bandsicherung"));
    CBDateisicherung = box(this, QStringLiteral("Dateisicherung"));
    LZielverzeichnis = new QLabel(QStringLiteral("Zielverzeichnis:"), this);
    EZielverzeichnis = feld(this);
    BtnZiel = knopf(this, QStringLiteral("..."));
    Panel = new QWidget(this);
    auto *pl = new QVBoxLayout(Panel);
    pl->addWidget(new QLabel(QStringLiteral("Datenbanksätze mit fehlenden Verbindungen"), Panel));
    pl->addWidget(new QLabel(QStringLiteral("bei verknüpften Tabellen werden gelöscht !"), Panel));
    BtnOk = knopf(this, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = knopf(this, QStringLiteral("Abbrechen"));
    v->addWidget(LSichern);
    v->addWidget(TreeDatenbank);
    v->addWidget(CBDisksicherung);
    v->addWidget(CBBandsicherung);
    v->addWidget(CBDateisicherung);
    v->addWidget(LZielverzeichnis);
    v->addWidget(mitKnopf(this, EZielverzeichnis, BtnZiel));
    v->addWidget(Panel);
    auto *h = new QHBoxLayout;
    h->addStretch(1);
    h->addWidget(BtnOk);
    h->addWidget(BtnAbbrechen);
    v->addLayout(h);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint &p) {
        QMenu m(this);
        m.addAction(QStringLiteral("Hintergrundfarbe..."), this, &TBackup::PopupColorGroundClick);
        m.exec(mapToGlobal(p));
    });
    connect(BtnOk, &QPushButton::clicked, this, &TBackup::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnZiel, &QPushButton::clicked, this, &TBackup::EZielverzeichnisButtonClick);
    // The sound hangs on pressed, not clicked, so it starts before the click handler opens a
    // message or closes the dialog.
    for (QPushButton *b : {BtnOk, BtnAbbrechen})
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    EZielverzeichnis->setText(letzterOrdner);
    HintergrundSetzen(this, ColorBackup);
    // Writes to LZielverzeichnis, so it has to come after the labels are built.
    ModusSetzen(1);
}

// Changes only the mode and its texts; every mode but 2 gets the backup wording, 3 included. The
// panel follows in FormActivate, so set the mode before the dialog is shown.
void TBackup::ModusSetzen(int modus)
{
    Modus = modus;
    setWindowTitle(modus == 2 ? QStringLiteral("Wiederherstellung") : QStringLiteral("Backup"));
    LZielverzeichnis->setText(modus == 2 ? QStringLiteral("Sicherungsverzeichnis:") : QStringLiteral("Zielverzeichnis:"));
}

void TBackup::showEvent(QShowEvent *e)
{
    FormActivate();
    QDialog::showEvent(e);
}

void TBackup::FormActivate()
{
    CBDisksicherung->setChecked(false);
    CBBandsicherung->setChecked(false);
    CBDateisicherung->setChecked(true);
    EZielverzeichnis->setEnabled(true);
    // The notice about deleted records belongs to mode 3 alone, in which BtnOkClick merely
    // accepts.
    Panel->setVisible(Modus == 3);
}

TSicherungAuswahl TBackup::Auswahl() const
{
    TSicherungAuswahl a;
    a.Alles = TreeDatenbank->topLevelItem(0)->isSelected();
    a.Clubdaten = TreeDatenbank->topLevelItem(1)->isSelected();
    a.Wettkampfdaten = TreeDatenbank->topLevelItem(2)->isSelected();
    return a;
}

void TBackup::EZielverzeichnisButtonClick()
{
    // The search starts in the current data folder, or in DatenDir when none is set, whatever path
    // the field already holds.
    const QString start = AktDatenordner.isEmpty() ? DatenDir : AktDatenordner;
    const QString o = QFileDialog::getExistingDirectory(this, QStringLiteral("Backupverzeichnis"), start);
    // Cancelling yields an empty string, and the old path then stays.
    if (!o.isEmpty())
        EZielverzeichnis->setText(o);
}

void TBackup::PopupColorGroundClick()
{
    HintergrundfarbeWaehlen(this, ColorBackup, QStringLiteral("ColorBackup"));
}

void TBackup::BtnOkClick()
{
    if (!Datenbank || (Modus != 1 && Modus != 2)) {
        accept();
        return;
    }
    // Used when no m_stand was set. Being declared before s, it is destroyed after it, so a
    // reference held by s stays valid.
    TProgrammArbeitsstand programm;
    TSicherung s(*Datenbank, m_stand ? *m_stand : programm);
    // A blocking reason ends the run before any data is touched; the dialog stays open so that Ok
    // can be tried again.
    const QString sperre = s.Sperrgrund();
    if (!sperre.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), sperre));
        return;
    }
    // The tape step gets only the device, not the tree selection. Its failure is reported but does
    // not stop the file backup below.
    if (Modus == 1 && CBBandsicherung->isChecked()) {
        const TSicherungErgebnis band = s.BandSichern(Bandgeraet);
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), band.Fehler.isEmpty() ? QStringLiteral("Bandsicherung beendet !")
                                                                                     : QStringLiteral("Die Bandsicherung ist fehlgeschlagen !")),
                      band.Fehler.isEmpty() ? Bandgeraet : band.Fehler.join(QLatin1Char('\n')));
    }
    // Nothing is left to do without the file option or a selected row, so the dialog closes
    // without a message.
    if (!CBDateisicherung->isChecked() || Auswahl().Leer()) {
        accept();
        return;
    }
    const QString ordner = EZielverzeichnis->text().trimmed();
    // Remembered before the checks below, so the folder is kept even if the restore question is
    // declined.
    letzterOrdner = ordner;
    if (ordner.isEmpty()) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Bitte ein Verzeichnis wählen !")));
        EZielverzeichnis->setFocus();
        return;
    }
    TSicherungErgebnis r;
    if (Modus == 1) {
        r = s.Sichern(Auswahl(), ordner);
    } else {
        // A restore replaces the chosen databases, so anything but a yes returns with the dialog
        // still open.
        if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Die gewählten Datenbanken durch die Sicherung ersetzen ?")),
                        ordner) != mrJa)
            return;
        r = s.Wiederherstellen(Auswahl(), ordner);
    }
    // Errors take precedence: if one database succeeds and another fails, the failure text
    // appears. All three outcomes close the dialog.
    if (!r.Fehler.isEmpty())
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), Modus == 1 ? QStringLiteral("Die Sicherung ist fehlgeschlagen !")
                                                                         : QStringLiteral("Die Wiederherstellung ist fehlgeschlagen !")),
                      r.Fehler.join(QLatin1Char('\n')));
    else if (r.Erledigt.isEmpty())
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), Modus == 1 ? QStringLiteral("Die Auswahl enthält keine Datenbank, es wurde nichts gesichert !")
                                                                         : QStringLiteral("Die Auswahl enthält keine Datenbank, es wurde nichts wiederhergestellt !")));
    else
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), Modus == 1 ? QStringLiteral("Sicherung beendet !")
                                                                         : QStringLiteral("Wiederherstellung beendet !")));
    accept();
}
