/*
 * Carries out the server settings dialog's work without any window. The settings in memory are the
 * shared state: DatenbankErstellen and ServerEinstellungenSpeichern write them first, then copy
 * them into the data module, and only then connect. ServerVersionLesen stands apart and opens a
 * service connection of its own.
 */
#include "app/setup/datenbankinfologik.h"

#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "app/setup/assistentlogik.h"
#include "platform/firebird/firebird.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The data module's settings with the server fields of memory.
void moduleinstellungen(TDatenbank &db)
{
    // Changes a copy and writes it back, so the module's other settings survive. An empty user
    // name keeps the module's user, while the password is taken over even when empty.
    TServerEinstellungen e = db.Einstellungen();
    e.Server = Server;
    e.Protokoll = Protokoll;
    e.Datenbankpfad = Datenbankpfad;
    e.Benutzer = DatenbankBenutzer.isEmpty() ? e.Benutzer : DatenbankBenutzer;
    e.Kennwort = DatenbankPasswort;
    db.EinstellungenSetzen(e);
}

QString clubnummer() { return AktClub.Nummer.isEmpty() ? QStringLiteral("001") : AktClub.Nummer; }

} // namespace

QString OrdnerOhneTrenner(const QString &ordner)
{
    // The length check keeps the root "/" intact. Only one separator goes: "/data//" becomes
    // "/data/".
    if (ordner.size() > 1 && (ordner.endsWith(QLatin1Char('\\')) || ordner.endsWith(QLatin1Char('/'))))
        return ordner.left(ordner.size() - 1);
    return ordner;
}

TServerVersion ServerVersionLesen(const QString &server, const QString &protokoll)
{
    // The list also offers NetBEUI and SPX; both end here before any connection is tried.
    if (protokoll != QLatin1String("Local") && protokoll != QLatin1String("TCP"))
        throw TDatenbankFehler(QStringLiteral("Das Netzwerkprotokoll %1 wird unter Linux nicht unterstützt !").arg(protokoll));
    const auto d = std::make_unique<TFbDienst>(protokoll == QLatin1String("TCP") ? server : QString(),
                                               DatenbankBenutzer.isEmpty() ? QStringLiteral("SYSDBA") : DatenbankBenutzer,
                                               DatenbankPasswort);
    d->Verbinden();
    TServerVersion v{QStringLiteral("Version: ") + d->ServerVersion(), d->Implementierung()};
    d->Trennen();
    return v;
}

bool DatenbankErstellen(TDatenbank &db, const TServerFelder &f)
{
    const QString ordner = OrdnerOhneTrenner(f.Datenbankpfad);
    const QString ort = TDatenbank::Datenbankort(f.Protokoll, f.Server, ordner);
    if (f.Datenbankpfad.isEmpty())
        return false;
    // the connection follows the dialog's fields, so that the databases just created are used
    Server = f.Server;
    Protokoll = f.Protokoll;
    Datenbankpfad = ordner;
    // Copies the settings assigned just above, so it must follow them and precede the connecting.
    moduleinstellungen(db);
    if (ort.isEmpty())
        throw TDatenbankFehler(QStringLiteral("Das Netzwerkprotokoll \"%1\" ist unbekannt !").arg(f.Protokoll));
    // Taken before the databases are created, so the calls below cannot influence whether a first
    // club row is added.
    const bool angemeldet = !AktClub.Nummer.isEmpty();
    db.DatenbankenAnlegen(ort, clubnummer());
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(clubnummer());
    if (!angemeldet) {
        db.TabelleAnlegen(QStringLiteral("CLUB"));
        ClubAnlegen(db);
    }
    return true;
}

void ServerEinstellungenSpeichern(TDatenbank &db, const TServerFelder &f)
{
    Server = f.Server;
    Protokoll = f.Protokoll;
    Datenbankpfad = OrdnerOhneTrenner(f.Datenbankpfad);
    DBKonsole = f.DBKonsole;
    // Receives only the key names, not the values, so the variables must be set beforehand.
    EinstellungenSchreiben(QStringLiteral("Server"),
                           {QStringLiteral("Server"), QStringLiteral("Protokoll"), QStringLiteral("Datenbankpfad"),
                            QStringLiteral("DBKonsole")});
    moduleinstellungen(db);
    // If the file is missing, the settings are stored but no connection is tried.
    if (QFileInfo(QDir(Datenbankpfad).filePath(QStringLiteral("Club.gdb"))).isFile()) {
        db.DatenbankVerbinden(QString());
        db.DatenbankVerbinden(clubnummer());
    }
}
