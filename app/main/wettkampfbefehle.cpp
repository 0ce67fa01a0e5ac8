/*
 * Implements the competition menu's commands for loading, importing and taking over games, and
 * registers them under their command names. Loading runs from the file dialog to the first line of
 * the file, which decides whether the team game or the individual loader asks further. Importing
 * lets the rows of the sheet decide in the same way and opens the matching data window before the
 * values go into the engine's slot.
 */
#include "app/main/wettkampfbefehle.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "app/main/hauptfenster.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/fensterdispatch.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "lanes/bus/bahnbus.h"
#include "printing/datenimportlogik.h"
#include "app/ports.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

std::function<QString(const QString &)> WettkampfDateiWaehlen = [](const QString &ordner) {
    return QFileDialog::getOpenFileName(Main, QString(), ordner, QStringLiteral("Spieldatei (*.wkf);;alle Dateien (*)"));
};

namespace {

// The first line of a competition file ("MSpiel", "MWettk", …); empty when it cannot be read.
QString ersteZeile(const QString &datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    // The limit of 256 keeps a file without line breaks from being read whole. Trimming removes
    // the line end, so "MSpiel\r\n" compares equal to "MSpiel".
    return QString::fromLatin1(f.readLine(256)).trimmed();
}

} // namespace

bool WettkampfDateiLaden(const QString &datei)
{
    const QString art = ersteZeile(datei);
    if (art == QLatin1String("MWettk"))
        return EinzelwettbewerbLadenFragen(datei);
    if (art == QLatin1String("MSpiel"))
        return MannschaftsspielLadenFragen(datei);
    // Reached for an unknown kind and also for an unreadable file, whose first line comes back
    // empty.
    return false;
}

void MLadenClick()
{
    const QString datei = WettkampfDateiWaehlen(WettkampfdateiOrdner.isEmpty() ? DatenDir : WettkampfdateiOrdner);
    if (datei.isEmpty())
        return;
    // The folder is remembered before loading, so the next dialog starts there even if this file
    // turns out not to be loadable.
    WettkampfdateiOrdner = QFileInfo(datei).absolutePath();
    WettkampfDateiLaden(datei);
}

void MUebernehmenClick()
{
    for (int bahn = 1; bahn <= static_cast<int>(BahnenAnzahl); ++bahn)
        BahnNachrichtSenden1(bahn, 41);
}

void MWettkImportClick()
{
    TImportErgebnis daten;
    if (!DatenImportAusfuehren({QStringLiteral("undefiniert")}, daten))
        return;
    const TImportSlot slot = EngineImportSlot();
    if (ImportartErmitteln(daten.Zeilen) == QLatin1String("MSpiel")) {
        SpieldatenFensterZeigen(1);
        MannschaftsspielImportieren(daten, slot);
    } else {
        WettkampfdatenFensterZeigen(1);
        WettkampfImportieren(daten, slot);
    }
}

void WettkampfBefehleRegistrieren()
{
    // The commands come in pairs of names with one handler each, so both entries behave alike.
    for (const char *e : {Befehl::MWettkImport, Befehl::MMainWettkImport})
        BefehlRegistrieren(QString::fromLatin1(e), MWettkImportClick);
    for (const char *e : {Befehl::MLaden, Befehl::MMainLaden})
        BefehlRegistrieren(QString::fromLatin1(e), MLadenClick);
    for (const char *e : {Befehl::MUebernehmen, Befehl::MMainUebernehmen})
        BefehlRegistrieren(QString::fromLatin1(e), MUebernehmenClick);
    BefehlRegistrieren(Befehl::TWettkoptionen, [] { Wettkampfoptionen->Zeigen(); });
}
