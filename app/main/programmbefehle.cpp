/*
 * Binds menu commands to three jobs: starting or raising configured outside programs, ending the
 * program, and taking the club database offline and back. ProgrammBefehleRegistrieren hands the
 * dispatcher small lambdas that call the functions above it. The process ids of started programs
 * live in one shared table, so a second call finds the running copy. Both database commands go
 * through one helper that opens the server service, runs the request and turns an exception into a
 * notice and false.
 */
#include "app/main/programmbefehle.h"
#include "foundation/prozessstart.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "app/ports.h"
#include "app/main/extrasbefehle.h"
#include "platform/fenster/fremdfenster.h"
#include "app/main/listenleiste.h"
#include "data/db/datenbank.h"
#include "data/anmeldung.h"
#include "app/main/hauptfenster.h"
#include "app/main/loginfenster.h"

#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <array>
#include <memory>
#include <signal.h>

namespace {

// process ids of the copies started here; they outlive the program
std::array<qint64, 4> &laufende()
{
    // Indexed directly by the program number 1 to 3, so element 0 stays unused; a value of 0 means
    // no known copy.
    static std::array<qint64, 4> p{};
    return p;
}

bool nichtGefunden(const QString &programm)
{
    HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Das Programm wurde nicht gefunden !")), programm);
    return false;
}

// Signal 0 delivers nothing and merely tests whether the process can be signalled. The check for a
// positive id matters because kill treats 0 and negative numbers as process groups.
bool laeuft(qint64 pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; }

} // namespace

TProgrammaufruf ProgrammaufrufAus(const QString &befehlszeile)
{
    TProgrammaufruf a;
    QStringList teile = QProcess::splitCommand(befehlszeile);
    if (teile.isEmpty())
        return a;
    a.Programm = teile.takeFirst();
    a.Argumente = teile;
    const QFileInfo f(a.Programm);
    // A program given with a path runs in that path's folder, a bare name in Programmordner. For
    // example "/opt/tool/run -x" gives the program "/opt/tool/run", the argument "-x" and the
    // folder "/opt/tool".
    a.Ordner = f.isAbsolute() || a.Programm.contains(QLatin1Char('/')) ? f.absolutePath() : Programmordner;
    return a;
}

bool AussenprogrammStarten(int n)
{
    if (n < 1 || n > 3)
        return false;
    // A reference into the table, so startDetached below writes the new id straight into it for
    // the next call.
    qint64 &pid = laufende()[static_cast<size_t>(n)];
    // a window titled as the program, whoever started it, comes to the front
    if (const auto fenster = FensterSuchen(ProgrammName[n], false)) {
        FensterAktivieren(fenster->Id);
        return true;
    }
    if (const QString hinweis = FensterzugangHinweisEinmal(); !hinweis.isEmpty())
        HinweisZeigen(hinweis);
    if (laeuft(pid)) {
        ProzessfensterHeben(pid);   // the copy started here still runs: to the front
        return true;
    }
    const TProgrammaufruf a = ProgrammaufrufAus(Programm[n]);
    if (a.Programm.isEmpty())
        return nichtGefunden(ProgrammName[n]);
    QProcess prozess;
    prozess.setProgram(a.Programm);
    prozess.setArguments(a.Argumente);
    prozess.setWorkingDirectory(a.Ordner);
    ProzessAbschirmen(prozess);
    if (!prozess.startDetached(&pid)) {
        // Clears the slot, so the next call tries a fresh start instead of looking for a copy.
        pid = 0;
        return nichtGefunden(a.Programm);
    }
    return true;
}

void ProgrammBeendenBefehl(int modus)
{
    if (!Main || !Main->ProgrammCloseQuery())
        return;
    if (Programmende->Zeigen(modus))
        return;
    if (Login && AngemeldeterBenutzer.Angemeldet && !Login->Abmelden())
        return;
    // Set after the last step that can still refuse the end, so a cancelled attempt does not
    // request a power-off.
    AusschaltenNachEnde = modus == 1;
    QCoreApplication::quit();
}

namespace {

// Runs one request on the configuration service for the club's database file.
bool clubdienst(TDatenbank &db, const QString &clubnummer, const std::function<void(TFbDienst &, const QString &)> &auftrag)
{
    // The path comes from the current connection settings and the club number; the request
    // receives it together with the connected service.
    const QString datei = TDatenbank::DatenbankTestpfad(db.Einstellungen(), clubnummer);
    try {
        // When a step throws, Trennen is skipped and the unique_ptr releases the service while the
        // exception unwinds.
        std::unique_ptr<TFbDienst> dienst = db.Serverdienst();
        dienst->Verbinden();
        auftrag(*dienst, datei);
        dienst->Trennen();
    } catch (const std::exception &e) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Fehler beim Zugriff auf den Datenbankserver !")),
                      QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

} // namespace

bool ClubdatenbankHerunterfahren(TDatenbank &db, const QString &clubnummer)
{
    if (clubnummer.isEmpty())
        return false;
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Datenbank herunterfahren ?")),
                    TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Alle Verbindungen werden getrennt !"))) != mrJa)
        return false;
    // our own data sets and connection go first, so the forced mode cuts no one of ours
#define VARNIX_SCHLIESSEN(s)                                                                     \
    if (db.DataSet##s().Datenbank() == TDbArt::Club)                                             \
        db.DataSet##s().Schliessen();
    // Expands the check for every object in the list; data sets bound to another database stay
    // open.
    VARNIX_DB_OBJEKTE(VARNIX_SCHLIESSEN)
#undef VARNIX_SCHLIESSEN
    db.DBClubdaten.Trennen();
    return clubdienst(db, clubnummer, [](TFbDienst &d, const QString &datei) { d.Herunterfahren(datei, 5); });
}

bool ClubdatenbankStarten(TDatenbank &db, const QString &clubnummer)
{
    if (clubnummer.isEmpty())
        return false;
    if (!clubdienst(db, clubnummer, [](TFbDienst &d, const QString &datei) { d.Online(datei); }))
        return false;
    // Connecting has to wait until the database is online; after a failed request the function has
    // already returned.
    db.DatenbankVerbinden(clubnummer);
    return true;
}

void ProgrammBefehleRegistrieren()
{
    for (const char *e : {Befehl::MDBHerunterfahren, Befehl::MMainDBHerunterfahren, Befehl::MSetupDBHerunterfahren})
        BefehlRegistrieren(QString::fromLatin1(e), [] {
            // Datenbank and the club number are read when the command runs, so a club change after
            // registration takes effect.
            if (Datenbank)
                ClubdatenbankHerunterfahren(*Datenbank, AktClub.Nummer);
        });
    for (const char *e : {Befehl::MDBStarten, Befehl::MMainDBStarten, Befehl::MSetupDBStarten})
        BefehlRegistrieren(QString::fromLatin1(e), [] {
            if (Datenbank)
                ClubdatenbankStarten(*Datenbank, AktClub.Nummer);
        });
    const char *const programme[] = {Befehl::MProgramm1, Befehl::MProgramm2, Befehl::MProgramm3};
    // n is captured by value, as the loop variable is gone when the command runs; n = 1 pairs with
    // programme[0].
    for (int n = 1; n <= 3; ++n)
        BefehlRegistrieren(programme[n - 1], [n] { AussenprogrammStarten(n); });
    BefehlRegistrieren(Befehl::MWindowsBeenden, [] { ProgrammBeendenBefehl(1); });
    ExtrasBefehleRegistrieren();
    ListenleisteBefehleRegistrieren();
}
