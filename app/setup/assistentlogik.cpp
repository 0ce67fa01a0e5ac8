/*
 * Decides the order of the wizard's pages and carries out the set-up from one TAssistentEingaben
 * value. AssistentAusfuehren is the entry point: it creates the databases, takes over the
 * password, writes the preset tables, fills the global settings, and then stores them in the
 * settings file and the KONFIG table. The order matters, because later steps read globals and use
 * connections that earlier steps have set. Most database failures show a notice or end just their
 * own block, while a failure to create the databases stops the run.
 */
#include "app/setup/assistentlogik.h"
#include "foundation/dateischreiben.h"
#include "data/settings/ports.h"

#include "foundation/dialoghook.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "data/db/clubeinstellungen.h"
#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "data/settings/laden.h"
#include "data/settings/ordner.h"
#include "data/settings/register.h"
#include "app/main/hauptfenster.h"
#include "app/options/optionenaktionen.h"
#include "app/options/optionscommit.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "printing/druckformular.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using S = TAssistentSeite;

// ---- table writers -----------------------------------------------------------------------------

// Rows of a fixed table, optionally of one ART.
int zeilen(TDatenbank &db, const char *tabelle, const QString &art = QString())
{
    // The schema entry tells which database holds the table, so a caller passes just the name.
    // That name must be one SchemaTabelle knows, because the result is used here without a test.
    const TTabellenSchema *t = SchemaTabelle(QString::fromLatin1(tabelle));
    QSqlQuery q(db.Verbindung(t->Datenbank).Db());
    // A table name can't be a bound value in SQL, so it is joined in as text; callers pass fixed
    // names. The ART filter depends on a null string, not on an empty one.
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(tabelle)
              + (art.isNull() ? QString() : QStringLiteral(" WHERE ART = ?")));
    if (!art.isNull())
        q.addBindValue(art);
    SqlAusfuehren(q);
    return q.next() ? q.value(0).toInt() : 0;
}

// A table that holds rows is replaced only when the user says yes.
bool ersetzenErlaubt(int vorhanden, const QString &frage)
{
    // With 0 rows the left side decides and no question appears, so a first installation fills its
    // tables without asking.
    return vorhanden == 0 || FrageJaNein(frage) == mrJa;
}

// The DELETE has no WHERE and clears the whole table. It uses the caller's query so that it
// belongs to the same transaction as the inserts that follow.
void loeschen(QSqlQuery &q, const char *tabelle)
{
    q.prepare(QStringLiteral("DELETE FROM ") + QString::fromLatin1(tabelle));
    SqlAusfuehren(q);
}

// Replaces the rows of a fixed table of the club database with presets, when the table exists
// and, holding rows, the user allows it.
template <class F>
void vorgabenErsetzen(TDatenbank &db, const char *tabelle, const QString &frage, F &&einfuegen)
{
    // The table test comes first because counting rows needs an existing table. The question is
    // answered before the transaction begins, so none stays open while the dialog waits.
    if (!db.TabelleVorhanden(QString::fromLatin1(tabelle)) || !ersetzenErlaubt(zeilen(db, tabelle), frage))
        return;
    // Clearing and refilling share one transaction, so the two steps belong together.
    InTransaktion(db.DBClubdaten, [&](QSqlQuery &q) {
        loeschen(q, tabelle);
        einfuegen(q);
    });
}

QString versionTeil(const QString &version)
{
    const QStringList t = version.split(QLatin1Char('.'));
    return t.size() >= 3 ? t.at(2) : QString();
}

// Skips an unset folder and also a path where anything already exists, so existing folders are
// left as they are.
void ordnerAnlegen(const QString &ordner)
{
    if (!ordner.isEmpty() && !QFileInfo::exists(ordner))
        OrdnerAnlegen(ordner);
}

// The cast keeps just the low eight bits, so the number in the text must not exceed 255.
quint8 ziffern(const QString &text) { return static_cast<quint8>(NurZiffernNachZahl(text)); }

// Default column values of one list. A pair is {column, value}: prefix and column form the
// settings key, while in memory the value goes to slot column + 1 of layout Index.
struct TLayoutVorgabe {
    const char *Prefix;
    int Index;                         // list layout in SpaltenLayouts
    std::initializer_list<std::pair<int, int>> Werte;
};

// Example: {9, 11904} under "ClubSp" becomes key "ClubSp9" and slot 10 of layout 0. Index is not
// the position in this table, as "AdresseSp" stands second and uses layout 2. Three functions walk
// this table, so a new row reaches the settings file and the layouts in memory by itself.
const TLayoutVorgabe layoutVorgaben[] = {
    {"ClubSp", 0, {{0, 8901}, {1, 16702}, {2, 21703}, {9, 11904}, {13, 24705}}},
    {"AdresseSp", 2, {{0, 7501}, {1, 15003}, {2, 9102}, {4, 11104}, {5, 12205}, {18, 18206}, {21, 11307}}},
    {"SpielerSp", 4, {{0, 10801}, {2, 8702}, {4, 11604}, {5, 14304}, {7, 15405}, {13, 15607}, {18, 17608},
                      {20, 6206}, {21, 9006}}},
    {"MitgliedSp", 3, {{0, 10801}, {2, 8702}, {4, 11604}, {5, 14304}, {7, 15405}, {13, 15607}, {18, 17608},
                       {20, 6206}, {21, 9006}}},
    {"WettkampfSp", 6, {{0, 18401}, {1, 25302}, {2, 12103}, {3, 15305}, {4, 21604}}},
    {"SpielSp", 5, {{0, 18401}, {2, 9602}, {4, 9503}, {5, 9604}, {6, 18105}, {7, 18906}}},
    {"MannschaftSp", 8, {{0, 30401}, {2, 16102}, {3, 17403}}},
    {"BahnbelegungSp", 10, {{0, 8301}, {1, 15302}, {2, 9303}, {4, 13804}, {5, 15605}, {8, 17906}, {9, 14807}}},
};

// The first text goes to column WURFVORW and the second to BEZEICHNUNG. The position here becomes
// ZEILE, so reordering the rows changes what is stored.
const char *const bahnvorwahlen[][2] = {
    {"100 Wurf", "Bahn 1 bis 4"}, {"100 Wurf", "Bahn 1 und 2"}, {"100 Wurf", "Bahn 3 und 4"},
    {"200 Wurf", "Bahn 1 bis 4"}, {"120 Wurf", "Bahn 1 bis 4"},
};

// The texts go to BEZEICHNUNG, AUSGABEART and DATEI, in this order.
const char *const formulare[][3] = {
    {"Punktespiel Drucker", "Drucker", "DKBC_Punkteformular.crd"},
    {"Punktespiel eMail Pdf", "eMail mit Pdf", "DKBC_Punkteformular.crd"},
    {"Punktespiel eMail Xls", "eMail mit xls", "Spielbericht120Wurf.xlsx"},
    {"Punktespiel Export", "Excel Export", "Spielbericht120Wurf.xlsx"},
};

} // namespace

// ---- pages -------------------------------------------------------------------------------------

std::optional<TAssistentSeite> AssistentWeiter(TAssistentSeite s, const TAssistentEingaben &e)
{
    // An empty result means there is no page to go to, either at the end or because the current
    // page may not be left yet. With CanBus and DrWurfblatt set, the path from Bahnverbindung is
    // Canbus, Drucker, Wurfblatt, Anzeige.
    switch (s) {
    case S::Installation: return S::Datenbank;
    case S::Datenbank:
        // An installation needs a path, so the wizard stays on this page until one is given.
        // Without an installation the path may be empty.
        if (e.DatenbankInstallieren && e.Datenbankpfad.isEmpty())
            return std::nullopt;
        return S::Clubdaten;
    case S::Clubdaten: return S::Verzeichnis;
    case S::Verzeichnis: return S::Bahnsteuerung;
    case S::Bahnsteuerung: return S::Bahnverbindung;
    // Exactly one of the two link pages is shown, and both lead on to Drucker.
    case S::Bahnverbindung: return e.CanBus ? S::Canbus : S::Tcp;
    case S::Canbus:
    case S::Tcp: return S::Drucker;
    case S::Drucker: return e.DrWurfblatt ? S::Wurfblatt : S::Anzeige;
    case S::Wurfblatt: return S::Anzeige;
    case S::Anzeige: return S::Punkteanzeige;
    case S::Punkteanzeige: return S::Vorwahl;
    case S::Vorwahl: return std::nullopt;
    // No case here or in AssistentZurueck leads to Email or Cantakt; they are side pages opened in
    // another way. Their entries bring the user back onto the main path.
    case S::Email: return S::Verzeichnis;
    case S::Cantakt: return S::Drucker;
    }
    // Reached just for a value that none of the cases names.
    return std::nullopt;
}

std::optional<TAssistentSeite> AssistentZurueck(TAssistentSeite s, const TAssistentEingaben &e)
{
    // Mirrors AssistentWeiter: the tests on CanBus and DrWurfblatt must be the same in both, or
    // going back would land on a page that was skipped on the way forward.
    switch (s) {
    case S::Installation: return std::nullopt;
    case S::Datenbank: return S::Installation;
    case S::Clubdaten: return S::Datenbank;
    case S::Verzeichnis: return S::Clubdaten;
    case S::Bahnsteuerung: return S::Verzeichnis;
    case S::Bahnverbindung: return S::Bahnsteuerung;
    case S::Canbus:
    case S::Tcp: return S::Bahnverbindung;
    // Drucker has two possible predecessors, so the choice made on Bahnverbindung is tested again.
    case S::Drucker: return e.CanBus ? S::Canbus : S::Tcp;
    case S::Wurfblatt: return S::Drucker;
    case S::Anzeige: return e.DrWurfblatt ? S::Wurfblatt : S::Drucker;
    case S::Punkteanzeige: return S::Anzeige;
    case S::Vorwahl: return S::Punkteanzeige;
    // The side pages return to the page they belong to, not to a neighbour on the main path.
    case S::Email: return S::Clubdaten;
    case S::Cantakt: return S::Canbus;
    }
    return std::nullopt;
}

QString NeuesKennwortPruefen(const QString &kennwort, const QString &wiederholung)
{
    // A null string means the password is accepted; otherwise the text is the message to show. The
    // comparison comes first, so two empty fields match and are then reported as an empty
    // password.
    if (kennwort != wiederholung)
        return QStringLiteral("Passwörter stimmen nicht überein !");
    if (kennwort.isEmpty())
        return QStringLiteral("Passwort ist leer !");
    // Looks just for the space character, at any position.
    if (kennwort.contains(QLatin1Char(' ')))
        return QStringLiteral("Passwort hat Leerzeichen !");
    return QString();
}

QStringList WerteVorgabe(const QString &art)
{
    // The order of a list is kept as ZEILE 1, 2, 3 and so on by WerteAnlegen. The defaults set
    // later, "Herren", "Bundesliga" and "5 min.", are entries of these lists, so rename them in
    // all places together.
    if (art == QLatin1String("Gruppe"))
        return {QStringLiteral("Damen"), QStringLiteral("Herren"), QStringLiteral("Junioren"),
                QStringLiteral("Jugend"), QStringLiteral("A-Jugend"), QStringLiteral("B-Jugend")};
    if (art == QLatin1String("Klasse"))
        return {QStringLiteral("Bundesliga"), QStringLiteral("2. Bundesliga"), QStringLiteral("3. Bundesliga"),
                QStringLiteral("Landesliga"), QStringLiteral("Regionalliga"), QStringLiteral("Bezirksliga"),
                QStringLiteral("Bezirksliga-A"), QStringLiteral("Bezirksliga-B"), QStringLiteral("Kreisklasse"),
                QStringLiteral("Kreisklasse-A"), QStringLiteral("Kreisklasse-B"), QStringLiteral("A-Klasse"),
                QStringLiteral("B-Klasse"), QStringLiteral("C-Klasse")};
    if (art == QLatin1String("Spielart"))
        return {QStringLiteral("Clubspiel"), QStringLiteral("Pokalspiel"), QStringLiteral("Länderspiel"),
                QStringLiteral("CL-League")};
    if (art == QLatin1String("Probe"))
        return {QStringLiteral("keine Probe"), QStringLiteral("5 Wurf"), QStringLiteral("10 Wurf"),
                QStringLiteral("3 min."), QStringLiteral("5 min.")};
    if (art == QLatin1String("Formulargruppe"))
        return {StandardFormulargruppe()};
    // An unknown kind gives an empty list. Passed on to WerteAnlegen, that would clear the rows of
    // the kind and insert none.
    return {};
}

// ---- table writers -----------------------------------------------------------------------------

QString ClubKurzname(const TAssistentEingaben &e)
{
    // White space is reduced before the cut, so the 30 characters count cleaned text: "KC  Adler"
    // becomes "KC Adler". The last trim removes a space that the cut may leave at the end.
    const QString name = e.Name.simplified().left(30).trimmed();
    return name.isEmpty() ? QStringLiteral("Mein Club") : name;
}

void ClubAnlegen(TDatenbank &db, const TAssistentEingaben *e)
{
    // The choices may be null; the club row then gets the short name "Mein Club" and
    // default-constructed fields.
    if (!db.TabelleVorhanden(QStringLiteral("CLUB")))
        return;
    InTransaktion(db.DBClub, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("SELECT 1 FROM CLUB WHERE NUMMER = ?"));
        q.addBindValue(QStringLiteral("001"));
        SqlAusfuehren(q);
        // An existing club "001" is left unchanged, so a repeated run doesn't overwrite its data.
        // The return leaves just the lambda.
        if (q.next())
            return;
        const TAssistentEingaben leer;
        const TAssistentEingaben &w = e ? *e : leer;
        q.prepare(QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME, NAME1, NAME2, STRASSE, PLZ, ORT, LAND, EMAIL)"
                                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // The values must stand in the order of the column list above. NAME1 takes Bahnanlage and
        // NAME2 takes Name, the same assignment as for AktClub in AssistentAusfuehren.
        for (const QString &v : {QStringLiteral("001"), ClubKurzname(w), w.Bahnanlage, w.Name,
                                 w.Anschrift, w.Plz, w.Ort, w.Land, w.Email})
            q.addBindValue(v);
        SqlAusfuehren(q);
    });
}

void WerteAnlegen(TDatenbank &db, const QString &art, const QStringList &werte)
{
    if (!db.TabelleVorhanden(QStringLiteral("WERTE")))
        return;
    // Counts and replaces the rows of this one ART, so the other lists in WERTE neither trigger
    // the question nor get lost.
    if (!ersetzenErlaubt(zeilen(db, "WERTE", art),
                         QStringLiteral("Die vorhandenen Werte der Liste \"%1\" ersetzen ?").arg(art)))
        return;
    InTransaktion(db.DBClubdaten, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("DELETE FROM WERTE WHERE ART = ?"));
        q.addBindValue(art);
        SqlAusfuehren(q);
        q.prepare(QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES (?, ?, ?)"));
        // One prepared statement serves all rows, because Qt begins again at the first placeholder
        // after each execution. All three values must therefore be bound anew for each row.
        for (int i = 0; i < werte.size(); ++i) {
            q.addBindValue(art);
            // ZEILE starts at 1 here, unlike in BAHNVORW, where it starts at 0.
            q.addBindValue(i + 1);
            q.addBindValue(werte.at(i));
            SqlAusfuehren(q);
        }
    });
}

void WurfvorwahlenAnlegen(TDatenbank &db)
{
    vorgabenErsetzen(db, "WURFVORW", QStringLiteral("Die vorhandenen Wurfvorwahlen ersetzen ?"), [](QSqlQuery &q) {
        // The statement has six placeholders among ten columns; WURFWAHL1, WURFABR1, WURFWAHL2 and
        // WURFABR2 are fixed at 0, 0, 3 and 0. The six bound values below must follow the order of
        // the placeholders.
        q.prepare(QStringLiteral("INSERT INTO WURFVORW (BEZEICHNUNG, WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2,"
                                 " WURFABR2, WURFZEIT, SAETZE, BAHNWAHL) VALUES (?, 0, ?, 0, 3, ?, 0, ?, ?, ?)"));
        for (const TWurfvorwahlVorgabe &v : WurfvorwahlVorgaben) {
            q.addBindValue(QString::fromUtf8(v.Bezeichnung));
            q.addBindValue(v.Wurf1);
            q.addBindValue(v.Wurf2);
            q.addBindValue(v.Wurfzeit);
            q.addBindValue(QString::fromUtf8(v.Saetze));
            q.addBindValue(QStringLiteral("Bahn 1 bis 4"));
            SqlAusfuehren(q);
        }
    });
}

void BahnvorwahlenAnlegen(TDatenbank &db)
{
    vorgabenErsetzen(db, "BAHNVORW", QStringLiteral("Die vorhandenen Bahnvorwahlen ersetzen ?"), [](QSqlQuery &q) {
        q.prepare(QStringLiteral("INSERT INTO BAHNVORW (WURFVORW, ZEILE, BEZEICHNUNG) VALUES (?, ?, ?)"));
        // The number runs through the whole table and does not restart for each WURFVORW: the "200
        // Wurf" row gets 3 and the "120 Wurf" row gets 4.
        int zeile = 0;
        for (const auto &b : bahnvorwahlen) {
            q.addBindValue(QString::fromUtf8(b[0]));
            q.addBindValue(zeile++);
            q.addBindValue(QString::fromUtf8(b[1]));
            SqlAusfuehren(q);
        }
    });
}

void FormulareAnlegen(TDatenbank &db)
{
    // The group list and the form rows are asked about separately, so a no to one still lets the
    // other be replaced.
    WerteAnlegen(db, QStringLiteral("Formulargruppe"), WerteVorgabe(QStringLiteral("Formulargruppe")));
    vorgabenErsetzen(db, "FORMULAR", QStringLiteral("Die vorhandenen Formulare ersetzen ?"), [](QSqlQuery &q) {
        q.prepare(QStringLiteral("INSERT INTO FORMULAR (BEZEICHNUNG, FORMULARGRUPPE, FORMULARART, AUSGABEART, DATEI)"
                                 " VALUES (?, ?, ?, ?, ?)"));
        for (const auto &f : formulare) {
            q.addBindValue(QString::fromUtf8(f[0]));
            // Uses the same group as the list written above and as the fallback in
            // einstellungenSetzen, so the rows can be found by that group.
            q.addBindValue(StandardFormulargruppe());
            q.addBindValue(QStringLiteral("Spielbericht"));
            q.addBindValue(QString::fromUtf8(f[1]));
            q.addBindValue(QString::fromUtf8(f[2]));
            SqlAusfuehren(q);
        }
    });
    // every form kind of the group gets a printer and a PDF row of its shipped form
    if (db.TabelleVorhanden(QStringLiteral("FORMULAR")))
        TDruckformular::FormulareErgaenzen(db.DBClubdaten.Db(), StandardFormulargruppe());
}

QString ClubfeldLesen(TDatenbank &db, const QString &spalte)
{
    // Each missing piece, be it database, table, schema entry or column, gives a null string. The
    // column name is put in upper case before it is looked up in the column list.
    const TTabellenSchema *t = SchemaTabelle(QStringLiteral("CLUB"));
    const QString name = spalte.toUpper();
    if (!db.DatenbankVorhanden() || !db.TabelleVorhanden(QStringLiteral("CLUB")) || !t
        || !db.Spaltenliste(QStringLiteral("CLUB")).contains(name))
        return QString();
    QSqlQuery q(db.DBClub.Db());
    // the column name is one of the table's own columns (checked above)
    q.prepare(QStringLiteral("SELECT ") + name + QStringLiteral(" FROM CLUB WHERE NUMMER = ?"));
    q.addBindValue(QStringLiteral("001"));
    // The query is executed directly, so a failed read or a missing club row also ends in a null
    // string. The caller in AssistentAusfuehren has no handler around this call.
    if (!q.exec() || !q.next())
        return QString();
    return q.value(0).toString();
}

void SetupVersionSchreiben(TDatenbank &db, const QString &programmversion)
{
    if (!db.TabelleVorhanden(QStringLiteral("SETUP")))
        return;
    InTransaktion(db.DBClubdaten, [&](QSqlQuery &q) {
        // This Firebird statement updates the row whose NAME matches and otherwise inserts it, so
        // repeated runs keep one "Update" row.
        q.prepare(QStringLiteral("UPDATE OR INSERT INTO SETUP (NAME, WERT) VALUES (?, ?) MATCHING (NAME)"));
        q.addBindValue(QStringLiteral("Update"));
        q.addBindValue(versionTeil(programmversion));
        SqlAusfuehren(q);
    });
}

// ---- the run -----------------------------------------------------------------------------------

namespace {

void datenbankenEinrichten(TDatenbank &db, const TAssistentEingaben &e)
{
    // global database: its tables, the first club
    try {
        // The three blocks catch their errors separately, so a failure in the global database
        // doesn't keep the club database from being set up.
        db.DatenbankVerbinden(QString());
        if (db.DBClub.Verbunden()) {
            // CLUB has to exist before ClubAnlegen is called, because that function returns
            // without doing anything when the table is missing.
            db.TabelleAnlegen(QStringLiteral("CLUB"));
            ClubAnlegen(db, &e);
            for (const char *t : {"ANMELDEDATEN", "INTERNATIONAL", "BAHNBELEGUNG", "MONITORADRESSE", "ANZEIGE",
                                  "WURFLISTE"})
                db.TabelleAnlegen(QString::fromLatin1(t));
        }
    } catch (const TDatenbankFehler &) {
    }
    // club database: SETUP first, then every other table
    try {
        db.DatenbankVerbinden(QStringLiteral("001"));
        // TabellenErzeugen governs just the club tables; the global tables above are created
        // whenever the connection stands.
        if (db.DBClubdaten.Verbunden() && e.TabellenErzeugen) {
            db.TabelleAnlegen(QStringLiteral("SETUP"));
            db.TabellenAnlegen(TDbArt::Club);
        }
    } catch (const TDatenbankFehler &) {
    }
    try {
        // Called even when no tables were requested; without a SETUP table it does nothing.
        SetupVersionSchreiben(db, Programmversion);
    } catch (const TDatenbankFehler &) {
    }
}

void vorwahlenAnlegen(TDatenbank &db, const TAssistentEingaben &e)
{
    // One handler covers all presets: the first database error skips the remaining ones and shows
    // a single notice.
    try {
        if (e.Wurfvorwahl) {
            WurfvorwahlenAnlegen(db);
            BahnvorwahlenAnlegen(db);
        }
        // The text serves twice, as the ART stored in WERTE and as the key for its list of
        // presets.
        const std::pair<bool, const char *> werte[] = {
            {e.Gruppen, "Gruppe"}, {e.Klassen, "Klasse"}, {e.Spielarten, "Spielart"}, {e.Probe, "Probe"}};
        for (const auto &[an, art] : werte)
            if (an)
                WerteAnlegen(db, QString::fromLatin1(art), WerteVorgabe(QString::fromLatin1(art)));
        if (e.Formulare)
            FormulareAnlegen(db);
    } catch (const TDatenbankFehler &f) {
        HinweisZeigen(QStringLiteral("Die Vorgaben konnten nicht gespeichert werden !"), f.Text());
    }
}

void einstellungenSetzen(const TAssistentEingaben &e)
{
    // konfigSchreiben later reads the folders, form groups and e-mail presets from these globals,
    // so this function must run before it.
    Distributor = e.Distributor;
    DatenDir = e.DatenDir;
    ExportDir = e.ExportDir;
    TempDir = e.TempDir;
    FormularDir = e.FormularDir;
    // The folders are created before the forms are copied, since FormularDir is the target of that
    // copy.
    for (const QString &o : {DatenDir, ExportDir, TempDir, FormularDir})
        ordnerAnlegen(o);
    // the forms the catalogue's rows name
    QString formularFehler;
    // Nothing is copied unless the forms were chosen, as the left side of the test decides first.
    // A failed copy shows a notice and the settings are still completed.
    if (e.Formulare
        && !TDruckformular::MitgelieferteFormulareKopieren(PfadVerbinden(Programmordner, QStringLiteral("Formulare")),
                                                           FormularDir, &formularFehler))
        HinweisZeigen(QStringLiteral("Die mitgelieferten Formulare konnten nicht kopiert werden !"), formularFehler);
    ReturnTaste = false;
    VorgabeLand = e.Land;
    VorgabeBezirk.clear();
    VorgabeClub = e.Bahnanlage;

    Verschiebbar = Hinweise = Statusleiste = Schalter = true;
    SchalterUnten = Hintergrund = false;
    BahnenAnsicht = 4;
    Spielernamen = 0;
    Sektion = e.Sektion;

    VorwWurf = QStringLiteral("120 Wurf");
    VorwProbe = QStringLiteral("5 min.");
    VorwNullwurf = true;
    Punktespiel = false;
    VorwGruppe = QStringLiteral("Herren");
    VorwKlasse = QStringLiteral("Bundesliga");
    VorwPause = 0;
    SpielerMax = 100;
    MannschaftSpieler = 6;
    MannschaftSort = 0;

    // lane control
    static constexpr int bahnen[] = {2, 4, 6, 8, 10, 12, 16};
    // A combo box without a selection has index -1, which becomes 0 here and for PcVerbund.
    Steuerung = static_cast<u8>(std::max(e.SteuerungIndex, 0));
    // The list has no 14, so index 5 gives 12 lanes and index 6 gives 16. Any index outside 0 to 6
    // leaves BahnenAnzahl as it was.
    if (e.BahnenAnzahlIndex >= 0 && e.BahnenAnzahlIndex < 7)
        BahnenAnzahl = static_cast<u8>(bahnen[e.BahnenAnzahlIndex]);
    PcVerbund = static_cast<u8>(std::max(e.PcVerbundIndex, 0));
    // no unit chosen (a single PC clears the choice): unit 1, the lane bus knows units 1 to 4
    PcEinheit = static_cast<u8>(e.PcEinheitIndex >= 0 ? e.PcEinheitIndex + 1 : 1);
    AutomBahnw = true;
    WurfzeitBahn = true;
    WurfnrBahn = false;
    TimeoutBahnw = 10;
    WurffehlerBahnw = true;
    WurfzeitIntervall = 0;

    // the forms the catalogue's rows name are found by their group
    for (QString *gruppe : {&FormulargruppeMannsch, &FormulargruppeEinzel})
        if (gruppe->isEmpty())
            *gruppe = StandardFormulargruppe();

    // printers
    PrinterSpielbericht = PrinterBrief = e.Printer;
    DrBahndrucker = false;
    DrGrafik = true;
    DrStatus = e.DrStatus;
    DrWurfblatt = e.DrWurfblatt;
    DrZweiBahnen = e.DrZweiBahnen;
    DrZentral = e.DrZentral;
    DrSparmodus = e.DrSparmodus;
    DrEinschalten = e.DrEinschalten;
    DrKopf = e.DrKopf;
    DrFuss = e.DrFuss;
    // Derived, not chosen: single-lane printing holds just when neither the two-lane nor the
    // central choice is set.
    DrSingle = !DrZweiBahnen && !DrZentral;
    // Needs the new BahnenAnzahl, so it must stay below the lane control block.
    BahndruckerLaufzeit->Zuruecksetzen(static_cast<int>(BahnenAnzahl));
    // The IniFile object carries the values from the writer to the settings reader, which fills
    // the printer data. This has to happen before the loop below, which then sets lanes, interface
    // and emulation for the chosen printers.
    if (e.Druckerport) {
        IniFile druckerport;
        DruckerWerteSchreiben(druckerport, *e.Druckerport);
        AuswahlLesen(druckerport, EinstellungsAuswahl{QStringLiteral("Drucker"), {}});
    } else {
        // Clears the interface of each printer first, so those beyond the chosen number stay at 0.
        for (TDruckerDef &d : DruckerDaten)
            d.Schnittstelle = 0;
    }
    // Index 0 means one printer, so index 2 sets up printers 1 to 3. A negative index skips the
    // loop, and the limit of 4 matches the size of the choices.
    if (e.AnzahlDruckerIndex >= 0) {
        static constexpr quint8 umlaute[] = {'[', '\\', ']', '{', '|', '}', '~'};
        for (int n = 1; n <= std::min(e.AnzahlDruckerIndex + 1, 4); ++n) {
            TDruckerDef &d = DruckerDaten[n];
            const TAssistentEingaben::TDruckerWahl &w = e.Drucker[n];
            d.BahnVon = static_cast<quint8>(w.BahnVon);
            d.BahnBis = static_cast<quint8>(w.BahnBis);
            d.Schnittstelle = w.Schnittstelle;
            d.Emulation = static_cast<quint8>(w.Emulation);
            // Interfaces 5 to 8 are handled as serial. Interface 6 gets 9600 baud, 8 data bits and
            // 1 stop bit; interface 2 gets zeros there and LptPort 888. A number above 8 leaves
            // these port fields untouched.
            const bool seriell = w.Schnittstelle >= 5 && w.Schnittstelle <= 8;
            // the port settings of "Druckerport" stay; else a port starts with its usual ones
            if (!e.Druckerport && (w.Schnittstelle < 5 || seriell)) {
                d.ComBaud = seriell ? 9600 : 0;
                d.ComDatenbit = seriell ? 8 : 0;
                d.ComStopbit = seriell ? 1 : 0;
                d.ComParity = 0;
                d.ComMode = 0;
                d.DrTimer = 1;
                d.LptMode = 0;
                if (!seriell)
                    d.LptPort = 888;
                d.StartFeed = d.EndFeed = d.PageLength = 0;
                d.FormFeed = 1;
            }
            // Umlautcodes counts from 1 and the array from 0, hence the offset: code 1 is '[' and
            // code 7 is '~'.
            if (!e.Druckerport)
                for (int i = 1; i <= 7; ++i)
                    d.Umlautcodes[i] = umlaute[i - 1];
        }
    }

    // displays
    auto anzeige = [](EAnzeigeArt art, bool an) { StandardOptionenDienste().AnzeigeSchalten(art, an); };
    // For these five displays the global is set first and its value is then passed on, so the
    // setting and the switched state agree.
    MannschAnzeige = e.MannschAnzeige;
    anzeige(EAnzeigeArt::Mannschaft, MannschAnzeige);
    MannschAnzeigeDig = ziffern(e.MannschStellen);
    MannschAnzeigeAnz = ziffern(e.MannschAnzahl);
    NamenAnzeige = e.NamenAnzeige;
    anzeige(EAnzeigeArt::Namen, NamenAnzeige);
    NamenAnzeigeDig = ziffern(e.NamenStellen);
    SaPAnzeige = e.SaPAnzeige;
    SaPWand = e.SaPWand;
    MaPMannsch = e.MaPMannsch;
    Punkteanzeige = e.Punkteanzeige;
    SaPAnzeigeDig = ziffern(e.SaPStellen);
    Satzanzeige = true;
    GrossAnzeige = e.GrossAnzeige;
    anzeige(EAnzeigeArt::Gross, GrossAnzeige);
    MonitorAnzeige = e.MonitorAnzeige;
    anzeige(EAnzeigeArt::Monitor, MonitorAnzeige);
    InfoAnzeige = e.InfoAnzeige;
    anzeige(EAnzeigeArt::Info, InfoAnzeige);

    // CAN link
    CanSendetimer = 10;
    CanSendeart = 0;
    CanEmpfangstimer = 50;
    // The card and timing values are in place before the adapter is started further down.
    CanZustand.CanBusTakt = static_cast<quint8>(std::max(e.CanBusTakt, 0));
    CanZustand.CanBusTakt0 = e.CanBusTakt0;
    CanZustand.CanBusTakt1 = e.CanBusTakt1;
    CanZustand.CanBusKarte = std::max(e.CanBusKarte, 0);
    bool ok = false;
    // Text that is no number fails the conversion and gives unit 1; a typed number is kept as it
    // is.
    CanBusEinheit = e.CanBusEinheit.toInt(&ok);
    if (!ok)
        CanBusEinheit = 1;
    bool laeuft = false;
    // Card 0 means no adapter, so the driver is closed and no lane message is sent.
    if (CanZustand.CanBusKarte == 0)
        CanTreiberSchliessen();
    else
        laeuft = CanAdapterStarten();
    // Sent just after a successful start, to lanes 1 up to BahnenAnzahl. It uses the lane count
    // and PcEinheit set earlier in this function.
    if (laeuft)
        for (int b = 1; b <= BahnenAnzahl; ++b)
            BahnNachrichtSenden2(b, 36, PcEinheit);

    // LAN: the addresses typed on the TCP page
    TcpBahnOn = e.Lan;
    for (int b = 1; b <= 16; ++b) {
        // A lane with neither address nor port keeps its previous entry. If one of them is given,
        // both are written, so a port typed alone also empties the stored address.
        if (!e.Tcp[b].Adresse.isEmpty() || e.Tcp[b].Port != 0) {
            TcpBahnen[b].Adresse = e.Tcp[b].Adresse;
            TcpBahnen[b].Port = e.Tcp[b].Port;
        }
    }

    // devices and sounds
    Chipkarte = 0;
    ChipkartePort = -1;
    iButton = 0;
    iButtonPort = -1;
    SoundAktiv = ClickSoundAktiv = TastSoundAktiv = false;
    // Collecting the addresses of the globals lets one loop clear them all.
    for (QString *s : {&SoundFensterOpen, &SoundFensterClose, &SoundHinweis, &SoundFrage, &SoundDatenbank,
                       &SoundDBHinweis, &SoundKalender})
        s->clear();
    TouchAktiv = TouchDoppelclick = false;
    DoppelclickSpeed = 300;

    // e-mail
    EmailStandard = e.Mapi ? 2 : 0;
    EmailHost = e.EmailHost;
    EmailKontoname = e.EmailKontoname;
    EmailKennung = e.EmailKennung;
    // Reuses ok from the CAN block; toInt sets it anew. Text that is no number gives port 25.
    EmailPort = e.EmailPort.toInt(&ok);
    if (!ok)
        EmailPort = 25;
    EmailSSLVerschl = e.EmailSSL;
    EmailAuthent = e.EmailAuthent;
    VorwEmailVon = e.EmailVon;
    VorwEmailAbsender = e.EmailAbsender;

    // server
    Server = e.Server;
    // The condition covers both tests before the question mark: a local database or an empty
    // protocol gives "Local", and just otherwise is the chosen protocol taken.
    Protokoll = e.LokaleDatenbank || e.Protokoll.isEmpty() ? QStringLiteral("Local") : e.Protokoll;
    Datenbankpfad = e.Datenbankpfad;
    DBKonsole.clear();
}

// Names the settings that go to the settings file. A new global set in einstellungenSetzen must
// also get its key here or be written in konfigSchreiben, as otherwise this run doesn't list it
// for storing.
QList<EinstellungsAuswahl> einstellungsAuswahl()
{
    // Turns the plain literals into the QStringList that EinstellungsAuswahl takes.
    auto l = [](std::initializer_list<const char *> k) {
        QStringList s;
        for (const char *x : k)
            s << QString::fromLatin1(x);
        return s;
    };
    QList<EinstellungsAuswahl> a;
    a << EinstellungsAuswahl{QStringLiteral("Allgemein"), l({"Distributor", "ReturnTaste", "VorgabeLand", "VorgabeBezirk"})};
    a << EinstellungsAuswahl{QStringLiteral("Ansicht"), l({"Logo", "Verschiebbar", "Hinweise", "Statusleiste", "Schalter",
                                                           "SchalterUnten", "BahnenAnsicht", "Spielernamen", "Hintergrund"})};
    a << EinstellungsAuswahl{QStringLiteral("Bahnsteuerung"),
                             l({"BahnenAnzahl", "PcVerbund", "PcEinheit", "AutomBahnw", "WurfzeitBahn", "WurfnrBahn",
                                "TimeoutBahnw", "Steuerung", "WurffehlerBahnw", "WurfzeitIntervall", "DrBahndrucker",
                                "DrGrafik", "Kopien", "DrStatus", "DrEinschalten", "DrWurfblatt", "DrSingle", "DrZentral",
                                "DrZweiBahnen", "DrSparmodus", "DrKopf", "DrFuss", "Sektion"})};
    // No keys are listed here, the same form in which einstellungenSetzen reads this section back.
    a << EinstellungsAuswahl{QStringLiteral("Drucker"), {}};
    a << EinstellungsAuswahl{QStringLiteral("Anzeige"),
                             l({"MannschAnzeige", "MannschAnzeigeDig", "MannschAnzeigeAnz", "NamenAnzeige",
                                "NamenAnzeigeDig", "SaPAnzeige", "SaPAnzeigeDig", "SaPWand", "MaPMannsch",
                                "GrossAnzeige", "InfoAnzeige", "Punkteanzeige", "Satzanzeige"})};
    a << EinstellungsAuswahl{QStringLiteral("Monitor"), l({"MonitorAnzeige"})};
    a << EinstellungsAuswahl{QStringLiteral("CanBus"),
                             l({"CanBusKarte", "CanBusEinheit", "CanBusTakt", "CanBusTakt0", "CanBusTakt1"})};
    a << EinstellungsAuswahl{QStringLiteral("Lan"),
                             l({"TcpBahnOn", "TcpBahnAdresse%1", "TcpBahnPort%1"})};
    a << EinstellungsAuswahl{QStringLiteral("CanBus"), l({"CanSendetimer", "CanEmpfangstimer", "CanSendeart"})};
    a << EinstellungsAuswahl{QStringLiteral("System"),
                             l({"Chipkarte", "ChipkartePort", "iButton", "iButtonPort", "SoundAktiv", "ClickSoundAktiv",
                                "TastSoundAktiv", "SoundFensterOpen", "SoundFensterClose", "SoundHinweis", "SoundFrage",
                                "SoundDatenbank", "SoundDBHinweis", "SoundKalender", "TouchAktiv", "TouchDoppelclick",
                                "DoppelclickSpeed"})};
    a << EinstellungsAuswahl{QStringLiteral("email"),
                             l({"EmailStandard", "EmailHost", "EmailPort", "EmailSSLVerschl", "EmailAuthent",
                                "EmailKontoname", "EmailKennung"})};
    a << EinstellungsAuswahl{QStringLiteral("Time"), l({"TimeHost", "TimePort"})};
    a << EinstellungsAuswahl{QStringLiteral("Server"), l({"Server", "Protokoll", "Datenbankpfad", "DBKonsole"})};
    a << EinstellungsAuswahl{QStringLiteral("Sicherheit"), l({"AdminPasswort"})};
    a << EinstellungsAuswahl{QStringLiteral("Club"), l({"Club", "ClubAdressnr"})};
    QStringList anpassen;
    // The column keys are built from the layout table, so "ClubSp" with column 13 gives "ClubSp13"
    // without a second list to maintain.
    for (const TLayoutVorgabe &v : layoutVorgaben)
        for (const auto &[spalte, wert] : v.Werte)
            anpassen << QString::fromLatin1(v.Prefix) + QString::number(spalte);
    a << EinstellungsAuswahl{QStringLiteral("Anpassen"), anpassen};
    return a;
}

void konfigSchreiben(TDatenbank &db, const TAssistentEingaben &e)
{
    if (!db.TabelleVorhanden(QStringLiteral("KONFIG")))
        return;
    // One question covers the whole table; a no leaves all stored club settings as they are.
    if (!ersetzenErlaubt(zeilen(db, "KONFIG"), QStringLiteral("Die vorhandenen Clubeinstellungen ersetzen ?")))
        return;
    // Shortens the calls below: section, name and text value of one row.
    auto k = [&](const char *art, const char *name, const QString &wert) {
        db.KonfigSchreiben(QString::fromLatin1(art), QString::fromLatin1(name), wert);
    };
    // Taken from the globals, so einstellungenSetzen must have run.
    k("Allgemein", "DatenDir", DatenDir);
    k("Allgemein", "ExportDir", ExportDir);
    k("Allgemein", "TempDir", TempDir);
    k("Allgemein", "FormularDir", FormularDir);
    k("Allgemein", "VorgabeClub", e.Bahnanlage);
    k("Vorwahl", "Punktespiel", QStringLiteral("False"));
    k("Vorwahl", "VorwNullwurf", QStringLiteral("True"));
    // A default is stored just when its list was chosen in the wizard, so KONFIG doesn't name an
    // entry of a list this run was told not to create. The globals in memory get their defaults in
    // any case.
    if (e.Wurfvorwahl)
        k("Vorwahl", "VorwWurf", QStringLiteral("120 Wurf"));
    if (e.Gruppen)
        k("Vorwahl", "VorwGruppe", QStringLiteral("Herren"));
    if (e.Klassen)
        k("Vorwahl", "VorwKlasse", QStringLiteral("Bundesliga"));
    if (e.Probe)
        k("Vorwahl", "VorwProbe", QStringLiteral("5 min."));
    k("Vorwahl", "VorwPause", QStringLiteral("10"));
    k("Vorwahl", "SpielerMax", QStringLiteral("100"));
    k("Vorwahl", "MannschaftSpieler", QStringLiteral("6"));
    k("Vorwahl", "MannschaftSort", QStringLiteral("0"));
    k("Vorwahl", "PrinterSpielbericht", e.Printer);
    k("Vorwahl", "PrinterBrief", e.Printer);
    k("Vorwahl", "PrinterFax", PrinterFax);
    k("Vorwahl", "SchachtSpielbericht", QString::number(e.Schacht));
    k("Vorwahl", "SchachtBrief", QStringLiteral("0"));
    // The globals already hold the standard group where none was set, so that fallback is stored
    // too.
    k("Formulare", "FormulargruppeMannsch", FormulargruppeMannsch);
    k("Formulare", "FormulargruppeEinzel", FormulargruppeEinzel);
    k("email", "VorwEmailVon", VorwEmailVon);
    k("email", "VorwEmailAbsender", VorwEmailAbsender);
}

} // namespace

QList<std::pair<QString, int>> LayoutVorgabeEintraege()
{
    // Flattens the table to key and value in table order; the first entry is "ClubSp0" with 8901.
    QList<std::pair<QString, int>> l;
    for (const TLayoutVorgabe &v : layoutVorgaben)
        for (const auto &[spalte, wert] : v.Werte)
            l.push_back({QString::fromLatin1(v.Prefix) + QString::number(spalte), wert});
    return l;
}

bool AssistentAusfuehren(TDatenbank &db, const TAssistentEingaben &e)
{
    // Without a path nothing is installed, even if the box was ticked; the later steps still run.
    const bool installieren = e.DatenbankInstallieren && !e.Datenbankpfad.isEmpty();
    // A working copy: changes count for the database object just after EinstellungenSetzen.
    TServerEinstellungen einst = db.Einstellungen();

    // 1. databases
    if (installieren) {
        einst.Protokoll = e.LokaleDatenbank ? QStringLiteral("Local") : e.Protokoll;
        einst.Server = e.LokaleDatenbank ? QString() : e.Server;
        einst.Datenbankpfad = e.Datenbankpfad;
        // The database object gets the new location before anything is created or connected.
        db.EinstellungenSetzen(einst);
        const QString ort = TDatenbank::Datenbankort(einst.Protokoll, einst.Server, einst.Datenbankpfad);
        try {
            db.DatenbankenAnlegen(ort, QStringLiteral("001"));
        } catch (const TDatenbankFehler &f) {
            HinweisZeigen(QStringLiteral("Die Datenbank konnte nicht angelegt werden !"), f.Text());
            // The one place that returns false. Nothing in the global settings has been changed by
            // then, though the database object already has the new location.
            return false;
        }
        if (!ort.isEmpty())
            datenbankenEinrichten(db, e);
    }

    // the administrator password chosen in the wizard; a database server must take it first
    if (!e.AdminKennwort.isEmpty()) {
        bool uebernehmen = true;
        // The global Protokoll still holds the value from before this run, because
        // einstellungenSetzen comes later. During an installation the protocol just chosen has to
        // be used instead.
        const QString protokoll = installieren ? einst.Protokoll : Protokoll;
        // The server is asked just when the password differs from the current one and the protocol
        // is not "Local"; in the other cases it is simply taken over.
        if (e.AdminKennwort != DatenbankPasswort && protokoll != QLatin1String("Local")) {
            try {
                const QString benutzer = db.Einstellungen().Benutzer;
                // SYSDBA is the usual administrator account of a Firebird server and stands in
                // when no user name is set.
                ServerKennwortAendern(benutzer.isEmpty() ? QStringLiteral("SYSDBA") : benutzer, e.AdminKennwort);
            } catch (const TDatenbankFehler &f) {
                HinweisZeigen(QStringLiteral("Das Administratorkennwort konnte nicht geändert werden !"), f.Text());
                // The old password stays in use everywhere, so the program and the server still
                // agree, and the run goes on.
                uebernehmen = false;
            }
        }
        if (uebernehmen) {
            // The globals and the connection settings change together, so later connections use
            // the new password.
            AdminPasswort = e.AdminKennwort;
            DatenbankPasswort = e.AdminKennwort;
            einst.Kennwort = e.AdminKennwort;
            db.EinstellungenSetzen(einst);
        }
    }

    // 2. the logged-in club
    AktClub = TClubDef{};
    // The same short name and field assignment as in ClubAnlegen, so a newly created row and the
    // club in memory match.
    AktClub.Nummer = QStringLiteral("001");
    AktClub.Kurzname = ClubKurzname(e);
    AktClub.Name1 = e.Bahnanlage;
    AktClub.Name2 = e.Name;
    AktClub.Strasse = e.Anschrift;
    AktClub.Plz = e.Plz;
    AktClub.Ort = e.Ort;
    AktClub.Land = e.Land;
    AktClub.Email = e.Email;

    // 3. presets
    if (installieren)
        vorwahlenAnlegen(db, e);

    // 4. settings in memory
    einstellungenSetzen(e);
    // Read again so that the password set above is kept; just the three fields below are replaced,
    // now with the protocol as einstellungenSetzen settled it.
    einst = db.Einstellungen();
    einst.Server = Server;
    einst.Protokoll = Protokoll;
    einst.Datenbankpfad = Datenbankpfad;
    db.EinstellungenSetzen(einst);

    // 5. club database of club "001"
    if (e.DatenbankInstallieren && QFileInfo(QDir(Datenbankpfad).filePath(QStringLiteral("Club.gdb"))).isFile())
        db.DatenbankVerbinden(QStringLiteral("001"));

    // 6. settings file
    Club = ClubfeldLesen(db, QStringLiteral("KURZNAME"));
    ClubAdressnr = QStringLiteral("001");
    // The slot is one higher than the column in the key: {0, 8901} of "ClubSp" goes to Wert[1] of
    // layout 0.
    for (const TLayoutVorgabe &v : layoutVorgaben)
        for (const auto &[spalte, wert] : v.Werte)
            SpaltenLayouts(v.Index).Wert[spalte + 1] = wert;
    // Must come after the globals and layouts are filled, since they are the values to be stored.
    EinstellungenSchreiben(einstellungsAuswahl());

    // 7. first per-club settings
    if (e.DatenbankInstallieren) {
        // Follows the connection of step 5. A database error here shows a notice but doesn't make
        // the run fail, because the settings file is already written.
        try {
            konfigSchreiben(db, e);
        } catch (const TDatenbankFehler &f) {
            HinweisZeigen(QStringLiteral("Die Clubeinstellungen konnten nicht gespeichert werden !"), f.Text());
        }
    }

    // 8. main window, and the window library's copy of the sounds the wizard switched off
    UiUmgebungFuellen();
    // Main may be null, so the refresh is done just when a main window exists.
    if (Main)
        Main->HauptfensterAktualisieren();
    return true;
}
