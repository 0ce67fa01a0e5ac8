// The catalogue of freshly created databases against the table layouts, written out here
// independently of the schema code.
#include "support/db/tempdatenbank.h"

#include <QSqlError>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <iterator>

namespace {

// Column: name, type (Vn text of n characters, S smallint, I integer, B boolean, D date, T time,
// TS timestamp, BT text blob, BB binary blob), "!" for NOT NULL.
// Keys: "PK name(columns)"; indexes: "name(column)", "U name(column)" for unique.
struct Erwartet {
    // Upper-case table name exactly as the system catalogue stores it, since it is bound unchanged
    // into the catalogue queries.
    const char *Tabelle;
    // The database that must hold the table; the other one must not contain it.
    TDbArt Db;
    // Columns in the order of their position in the table, separated by a comma and one space. The
    // text is compared as a whole, so order and spacing count.
    const char *Spalten;
    // The primary key first, if there is one, then the other indexes sorted by index name,
    // separated by "; ". An entry in another order fails although the table is right.
    const char *Schluessel;
};

// A change to a table layout has to be repeated here by hand. A new table needs an entry in this
// list and a higher count in CatalogueMatchesTheTableLayouts. Example: a NOT NULL text column of
// 30 characters called NAME is written "NAME V30!".
const Erwartet kKatalog[] = {
    {"CLUB", TDbArt::Global,
     "NUMMER V20!, KURZNAME V30!, NAME1 V50, NAME2 V50, STRASSE V50, PLZ V15, ORT V30, POSTFACH V10, LAND V30, "
     "BUNDESLAND V30, VERBAND V20, TEL V20, FAX V20, EMAIL V50, WEB V50, VORSTANREDE V20, VORSTVORNAME V50, "
     "VORSTNAME V50, VORSTSTRASSE V50, VORSTPLZ V15, VORSTORT V30, VORSTTEL V20, VORSTMOBIL V20, VORSTFAX V20, "
     "VORSTEMAIL V50, LOGO BB",
     "PK IXCLUBADRNR(NUMMER); U IXCLUBKURZNAME(KURZNAME)"},
    {"ANMELDEDATEN", TDbArt::Global, "NAME V30!, CLUB V30, PASSWORT V120, NEEDPASSW B", "PK IXANMELDENAME(NAME)"},
    {"INTERNATIONAL", TDbArt::Global, "SPRACHE V10!, GRUPPE V30!, BEZEICHNUNG V100!, SUBST V100, AKTIV B",
     "IXINTERBEZ(BEZEICHNUNG); IXINTERGRUPPE(GRUPPE)"},
    {"MONITORADRESSE", TDbArt::Global, "ANZEIGEART S!, MONITOR S!, VERZEICHNIS V150, ADRESSE V30, PORT V5",
     "IXMONITOR(MONITOR)"},
    {"ANZEIGE", TDbArt::Global, "BILDSCHIRM V30!, FELDNAME V30!, WERT S", "IXANZEIGENAME(FELDNAME)"},
    {"WURFLISTE", TDbArt::Global, "BAHN S!, WURFNR S!, WURFBILD S, WURFSTATUS S, KURZNAME V30, SATZ S", "IXWURFBAHN(BAHN); IXWURFNR(WURFNR)"},
    {"BAHNBELEGUNG", TDbArt::Global,
     "NUMMER V10!, KURZNAME V30!, ADRESSNR V10, ADRESSGRUPPE V30, ANREDE V20, TITEL V20, VORNAME V30, NAME V30, "
     "STRASSE V50, PLZ V15, ORT V30, TEL V20, MOBIL V20, FAX V20, EMAIL V50, BEMERKUNG V1000, BAHN S!, VON T!, "
     "BIS T!, DATUM D, WOCHENTAG S, ZEITSPANNE S, AB D, AUTOSCHALTEN B",
     "PK IXBELEGUNGNR(NUMMER); IXBELEGUNGDATUM(DATUM); IXBELEGUNGNAME(KURZNAME)"},

    {"ADRESSEN", TDbArt::Club,
     "NUMMER V10!, KURZNAME V30, ADRESSGRUPPE V30, ADRESSART V30, FAVORITEN B, ANREDE V20, TITEL V20, VORNAME V30, "
     "NAME V30, STRASSE V50, PLZ V15, ORT V30, LAND V20, TEL V20, MOBIL V20, FAX V20, EMAIL V50, BEMERKUNG V1000, "
     "NATION V30, GRUPPE V20, KLASSE V50, MANNSCHAFT V30, VEREIN V30, VEREINSNR V10, VERBAND V30, PASSNR V10, "
     "GEBDATUM V10, BANK V30, BLZ V20, KONTO V20, IBAN V30, BIC V20, KEYNR V20, INFO V500, TRAININGVORW BT, PHOTO BB",
     "PK IXADRESSNR(NUMMER); IXADRESSNAME(KURZNAME); IXADRESSPASSNR(PASSNR)"},
    {"ADRESSGRUPPE", TDbArt::Club, "NUMMER V10!, ADRESSART V30, BEZEICHNUNG V30", "PK IXADRESSGRUPPE(NUMMER)"},
    {"BANKEN", TDbArt::Club,
     "NUMMER V20!, KURZNAME V30!, BLZ V20, KONTO V20, IBAN V30, BIC V20, NAME1 V50, NAME2 V50, STRASSE V50, "
     "PLZ V15, ORT V30, POSTFACH V10, LAND V20, TEL V20, FAX V20, EMAIL V50",
     "PK IXBANKADRNAME(KURZNAME); IXBANKADRNR(NUMMER)"},
    {"FAVORITEN", TDbArt::Club, "MITGLIEDERNR V20!, ZEILE S!, IMAGEINDEX S!, EBENE S!, BEZEICHNUNG V30!",
     "IXFAVORITEN(MITGLIEDERNR)"},
    {"VEREIN", TDbArt::Club, "NAME V50!, NUMMER V30", "PK IXVEREINNAME(NAME)"},
    {"SCHIEDSR", TDbArt::Club,
     "NUMMER V20!, ANREDE V20, VORNAME V30, NAME V30, STRASSE V50, PLZ V15, ORT V30, LANDESVERB V30, "
     "SCHIEDSRNR V20, TEL V20, MOBIL V20, FAX V20, EMAIL V50",
     "PK IXSCHIEDSRNR(NUMMER); IXSCHIEDSRNAME(NAME)"},
    {"SPIELLEITER", TDbArt::Club,
     "NUMMER V20!, ANREDE V20, VORNAME V30, NAME V30, STRASSE V50, PLZ V15, ORT V30, TEL V20, MOBIL V20, FAX V20, "
     "EMAIL V50",
     "PK IXSPLEITERNR(NUMMER); IXSPLEITERNAME(NAME)"},
    {"MANNSCHAFT", TDbArt::Club,
     "KURZNAME V30!, NAME V50!, MFUEHRER V50, VERBAND V20, GRUPPE V20, KLASSE V50, VEREIN V30, VEREINSNR V10, "
     "ALLGEMEIN BT",
     "PK IXMANNSCHKURZNAME(KURZNAME); IXMANNSCHNAME(NAME)"},
    {"MANNSCHSPIELER", TDbArt::Club,
     "MANNSCHAFT V30, NUMMER S!, KURZNAME V30, ANREDE V20, TITEL V20, VORNAME V30, NAME V30, STRASSE V50, PLZ V15, "
     "ORT V30, LAND V20, TEL V20, MOBIL V20, FAX V20, EMAIL V50, PASSNR V10, GEBDATUM V10",
     "IXMANNSCHSPIELER(MANNSCHAFT); IXMANNSCHSPIELERNR(NUMMER)"},
    {"TERMIN", TDbArt::Club,
     "GRUPPE V20!, DATUM D!, ZEIT T, BESCHREIBUNG V50!, TEXT V1000, AUFGABE B, ERINNERUNG B, ERINNERT B, SOUND B, "
     "ERLEDIGT B, ID I!",
     "IXAUFGABEBESCHR(BESCHREIBUNG); IXAUFGABEDATUM(DATUM); IXAUFGABEGRUPPE(GRUPPE)"},
    {"SPIELPLAN", TDbArt::Club, "DATUM D!, ZEIT T!, MANNSCHAFT V50!, GAST V50, HEIMSPIEL B, VORRUNDE B",
     "IXSPIELPLANDATUM(DATUM); IXSPIELPLANMANNSCH(MANNSCHAFT)"},
    {"MAILADRESSE", TDbArt::Club, "NAME V50!, ADRESSE V100, BETREFF V150, MAILTEXT V100", "PK IXMAILNAME(NAME)"},
    {"MAILLISTE", TDbArt::Club, "LISTE V30!, NAME V50!, ADRESSE V100, BETREFF V150, MAILTEXT V100, ART S",
     "IXMAILLISTE(LISTE)"},
    {"MAIL", TDbArt::Club,
     "AN V200!, CC V200, BCC V200, BETREFF V100, GESENDET TS!, ANHANGNAME V100, ANHANG BB, TEXT BB, UEBERGEBEN B",
     "PK IXMAILGESENDET(GESENDET)"},
    {"FAXADRESSE", TDbArt::Club, "ADRESSE V50!, FAXNR V30, ABSENDER V50, DECKBLATT V50", "PK IXFAXADRESSE(ADRESSE)"},
    {"DECKBLATT", TDbArt::Club, "NAME V30!, FORMULAR BT", "PK IXDECKBLATT(NAME)"},
    {"WERBUNG", TDbArt::Club,
     "ANZEIGEART S!, NAME V30!, ZEILE S!, TEXT V200!, WERBEZEIT S, WERBEPAUSE S, MODE S",
     "IXWERBEZEILEART(ANZEIGEART); IXWERBEZEILENAME(NAME)"},
    {"WERBETEXT", TDbArt::Club, "ANZEIGEART S!, NAME V30!, WERBEZEIT S, WERBEPAUSE S, TEXT BT",
     "IXWERBETEXTART(ANZEIGEART); IXWERBETEXTNAME(NAME)"},
    {"FORMULAR", TDbArt::Club,
     "BEZEICHNUNG V50!, FORMULARGRUPPE V30!, FORMULARART V30!, AUSGABEART V20!, DATEI V100",
     "IXFORMULARBEZ(BEZEICHNUNG)"},
    {"FORMULARFELD", TDbArt::Club, "GRUPPE V30!, BEZEICHNER V50!, SENDENAME V50, VORGABE V50",
     "IXBEZEICHNER(BEZEICHNER)"},
    {"IMPORTFELD", TDbArt::Club, "GRUPPE V30!, BEZEICHNER V50!, TABELLE V30, ZELLE V10", "IXIFBEZEICHNER(BEZEICHNER)"},
    {"EXPORTFELD", TDbArt::Club, "DATEI V50!, SHEET S!, BEZEICHNER V100, ROW S, COL S", "IXEFBEZEICHNER(BEZEICHNER)"},
    {"WERTE", TDbArt::Club, "ART V20!, ZEILE S!, WERT V100", "IXWERTEART(ART)"},
    {"KONFIG", TDbArt::Club, "ART V20!, NAME V30!, WERT V256", "IXKONFIGART(ART)"},
    {"KONSTANTEN", TDbArt::Club, "BEZEICHNUNG V30, WERT V20", "IXKONSTANTEN(BEZEICHNUNG)"},
    {"FILTERSATZ", TDbArt::Club,
     "TABELLE V20!, NAME V30!, CASESENS B, FELD1 V30, VERGLEICH1 I, WERT1 V50, VERBINDEN2 V5, FELD2 V30, "
     "VERGLEICH2 I, WERT2 V50, VERBINDEN3 V5, FELD3 V30, VERGLEICH3 I, WERT3 V50",
     "IXFILTER(NAME)"},
    {"SETUP", TDbArt::Club, "NAME V30!, WERT V20", "PK IXSETUPNAME(NAME)"},

    {"SPIEL", TDbArt::Club,
     "KURZNAME V30!, SPIELNR V10, SPIELART V20, CLUB V50, DATUM D, KLASSE V50, GRUPPE V20, HEIM V50, HEIMNR V10, "
     "GAST V50, GASTNR V10, SCHIEDSRNAME V50, SCHIEDSRNR V20, SCHIEDSRLV V50, SPIELLEITER V50, TEXT1 V80, TEXT2 V80, "
     "WURFVORW V30, SPIELER S, PROBE V20, BAHNEN V20, BAHNWAHL S, WURFZEIT B, UEBERTR B, DURCHL B, ALLGEMEIN BT",
     "PK IXSPIELKURZNAME(KURZNAME); IXSPIELNUMMER(SPIELNR)"},
    {"TEMPSPIEL", TDbArt::Club,
     "KURZNAME V35!, SPIELNR V10, SPIELART V20, CLUB V50, DATUM D, KLASSE V50, GRUPPE V20, HEIM V50, HEIMNR V10, "
     "GAST V50, GASTNR V10, SCHIEDSRNAME V50, SCHIEDSRNR V20, SCHIEDSRLV V50, SPIELLEITER V50, TEXT1 V80, TEXT2 V80, "
     "WURFVORW V30, SPIELER S, PROBE V20, BAHNEN V20, BAHNWAHL S, WURFZEIT B, UEBERTR B, DURCHL B, ALLGEMEIN BT",
     "PK IXTSPIELKURZNAME(KURZNAME)"},
    {"WETTKAMPF", TDbArt::Club,
     "KURZNAME V30!, WETTKNR V10, WETTKNAME V50, CLUB V50, DATUM D, GRUPPE V20, SCHIEDSRNAME V50, SCHIEDSRNR V20, "
     "SCHIEDSRLV V50, SPIELLEITER V50, TEXT1 V80, TEXT2 V80, WURFVORW V30, STARTART S, PROBE V20, BAHNEN V20, "
     "WURFZEIT B, UEBERTR B, DURCHL B, ALLGEMEIN BT",
     "PK IXWETTKKURZNAME(KURZNAME); IXWETTKNUMMER(WETTKNR)"},
    {"TEMPWETTK", TDbArt::Club,
     "KURZNAME V35!, WETTKNR V10, WETTKNAME V50, CLUB V50, DATUM D, GRUPPE V20, SCHIEDSRNAME V50, SCHIEDSRNR V20, "
     "SCHIEDSRLV V50, SPIELLEITER V50, TEXT1 V80, TEXT2 V80, WURFVORW V30, STARTART S, PROBE V20, BAHNEN V20, "
     "WURFZEIT B, UEBERTR B, DURCHL B, ALLGEMEIN BT",
     "PK IXTWETTKKURZNAME(KURZNAME)"},
    {"TRAINING", TDbArt::Club,
     "KURZNAME V30!, TRAININGSNAME V50, DATUM D, STARTZEIT T, GRUPPE V20, TRAININGSLEITER V50, WURFVORW V30, "
     "STARTART S, PROBE V20, BAHNEN V20, WURFZEIT B, UEBERTR B, DURCHL B, ALLGEMEIN BT",
     "PK IXTRKURZNAME(KURZNAME)"},
    {"SPIELER", TDbArt::Club,
     "WETTKART V10!, WETTKNAME V35!, NUMMER S!, KURZNAME V30, ANREDE V20, TITEL V20, VORNAME V30, NAME V30, "
     "STRASSE V50, PLZ V15, ORT V30, LAND V20, TEL V20, MOBIL V20, FAX V20, EMAIL V50, NATION V30, GRUPPE V20, "
     "KLASSE V50, MANNSCHAFT V30, VEREIN V30, VEREINSNR V10, VERBAND V30, PASSNR V10, GEBDATUM V10, STARTFOLGE V12, "
     "LETZTSPIEL V10, LETZTPLATZ S, INFO V500, ERGEBNISSE BT, PHOTO BB",
     "IXSPIELERNR(NUMMER); IXSPIELERWETTK(WETTKNAME); IXSPIELERWETTKART(WETTKART)"},
    {"MANNSCHDATEN", TDbArt::Club, "WETTK V30!, NAME V50!, GRUPPE V20, NATION V30, SPIELER S, ALLGEMEIN BT",
     "IXMADATENNAME(NAME); IXMADATENWETTK(WETTK)"},
    {"INFOBLOCK", TDbArt::Club, "WETTKART V10!, WETTKNAME V35!, ZEILE S!, WERT V30",
     "IXINFOBLWETTK(WETTKNAME); IXINFOBLWETTKART(WETTKART)"},
    {"INFOFELD", TDbArt::Club, "ART S!, ZEILE S!, BEZEICHNUNG V100", "IXINFOFELD(ART)"},
    {"LISTEN", TDbArt::Club, "WETTKART V10!, WETTKNAME V35!, ART V10!, WERT V50!",
     "IXLISTENWETTK(WETTKNAME); IXLISTENWETTKART(WETTKART)"},
    {"WURFVORW", TDbArt::Club,
     "BEZEICHNUNG V30!, WURFWAHL1 S!, WURF1 S!, WURFABR1 S!, WURFWAHL2 S!, WURF2 S!, WURFABR2 S!, WURFZEIT S!, "
     "SAETZE V20!, STARTFOLGE1 V80, STARTFOLGE2 V80, STARTFOLGE3 V80, STARTFOLGE4 V80, STARTFOLGE5 V80, "
     "STARTFOLGE6 V80, BAHNWAHL V20",
     "PK IXWURFVORWBEZ(BEZEICHNUNG)"},
    {"BAHNVORW", TDbArt::Club, "WURFVORW V30!, ZEILE S!, BEZEICHNUNG V30!", "IXREFBAHNVORW(WURFVORW)"},
    {"TRAININGSPROG", TDbArt::Club,
     "BEZEICHNUNG V30!, WURF S!, WURFZEIT S, WURFART S, WURFZAHL S, KEGELBILD V20",
     "IXTRPROGBEZ(BEZEICHNUNG); IXTRPROGWURF(WURF)"},
};

// Translates the type codes of Firebird's RDB$FIELDS into the short notation of kKatalog. Type 37
// with length 30 becomes "V30". The length matters only for that type and the subtype only for
// blobs.
QString typKurz(int typ, int subtyp, int laenge)
{
    switch (typ) {
    case 37: return QStringLiteral("V%1").arg(laenge);
    case 7: return QStringLiteral("S");
    case 8: return QStringLiteral("I");
    case 23: return QStringLiteral("B");
    case 12: return QStringLiteral("D");
    case 13: return QStringLiteral("T");
    case 35: return QStringLiteral("TS");
    // Only subtype 1 is a text blob; every other subtype, including a missing one read as 0, is
    // written as binary.
    case 261: return subtyp == 1 ? QStringLiteral("BT") : QStringLiteral("BB");
    // An unknown code stays visible in the result, for example "?27", so the failed comparison
    // names the type that was met.
    default: return QStringLiteral("?%1").arg(typ);
    }
}

// Runs a catalogue query with exactly one placeholder, the table name, and returns each row as one
// text with its columns joined by "|". The callers split it again, which works because neither the
// names nor the numbers they select contain that character.
QStringList zeilen(QSqlDatabase db, const QString &sql, const QString &tabelle)
{
    QStringList l;
    QSqlQuery q(db);
    q.prepare(sql);
    q.addBindValue(tabelle);
    // The function returns a value, so the fatal ASSERT form cannot be used here. A failed query
    // is reported and then yields an empty list, which callers must be able to handle.
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    while (q.next()) {
        QStringList teile;
        // System names may come padded with blanks; untrimmed they would match neither kKatalog
        // nor each other.
        for (int i = 0; i < q.record().count(); ++i)
            teile << q.value(i).toString().trimmed();
        l << teile.join(QLatin1Char('|'));
    }
    return l;
}

// The catalogue of one table in the notation of kKatalog.
std::pair<QString, QString> katalog(TDatenbank &db, const QString &tabelle, TDbArt art)
{
    // The caller chooses the database, so the same table name can also be looked up where it must
    // not exist; the result is then a pair of empty texts.
    QSqlDatabase c = db.Verbindung(art).Db();
    QStringList spalten;
    // The type belongs to the field definition in RDB$FIELDS, which a column refers to through
    // RDB$FIELD_SOURCE. NOT NULL can be set on the column or on that definition, so both flags are
    // consulted before 0 is assumed. The length is taken in characters, not bytes, so the
    // character set does not affect it.
    for (const QString &z : zeilen(c, QStringLiteral(
             "SELECT RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, COALESCE(F.RDB$FIELD_SUB_TYPE, 0), "
             "COALESCE(F.RDB$CHARACTER_LENGTH, 0), COALESCE(RF.RDB$NULL_FLAG, F.RDB$NULL_FLAG, 0) "
             "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE RF.RDB$RELATION_NAME = ? ORDER BY RF.RDB$FIELD_POSITION"), tabelle)) {
        // The parts are name, type, subtype, length and NOT NULL flag: "NUMMER|37|0|20|1" becomes
        // "NUMMER V20!".
        const QStringList t = z.split(QLatin1Char('|'));
        spalten << t[0] + QLatin1Char(' ') + typKurz(t[1].toInt(), t[2].toInt(), t[3].toInt())
                       + (t[4].toInt() ? QStringLiteral("!") : QString());
    }
    QStringList schluessel;
    // A primary key has a constraint name and an index name that need not be equal. The first goes
    // into the result, the second serves to recognise its index in the list below.
    const QStringList pk = zeilen(c, QStringLiteral(
        "SELECT RDB$CONSTRAINT_NAME, RDB$INDEX_NAME FROM RDB$RELATION_CONSTRAINTS "
        "WHERE RDB$RELATION_NAME = ? AND RDB$CONSTRAINT_TYPE = 'PRIMARY KEY'"), tabelle);
    // Stays null for a table without a primary key. No index name equals it, so all indexes then
    // land in the ordinary list.
    const QString pkIndex = pk.isEmpty() ? QString() : pk.first().section(QLatin1Char('|'), 1);
    QStringList indexe;
    // LIST joins the columns of an index with commas but promises no order among them. The keys in
    // kKatalog have one column each; an index over several columns would need a defined order here
    // before it could be compared.
    for (const QString &z : zeilen(c, QStringLiteral(
             "SELECT I.RDB$INDEX_NAME, COALESCE(I.RDB$UNIQUE_FLAG, 0), "
             "(SELECT LIST(TRIM(S.RDB$FIELD_NAME)) FROM RDB$INDEX_SEGMENTS S WHERE S.RDB$INDEX_NAME = I.RDB$INDEX_NAME) "
             "FROM RDB$INDICES I WHERE I.RDB$RELATION_NAME = ? ORDER BY I.RDB$INDEX_NAME"), tabelle)) {
        const QStringList t = z.split(QLatin1Char('|'));
        const QString eintrag = t[0] + QLatin1Char('(') + t[2] + QLatin1Char(')');
        // The index behind the primary key is listed among the others and is unique too. It is
        // written once, as "PK" with the constraint name, and gets no "U" entry.
        if (t[0] == pkIndex)
            schluessel.prepend(QStringLiteral("PK ") + pk.first().section(QLatin1Char('|'), 0, 0) + QLatin1Char('(') + t[2] + QLatin1Char(')'));
        else
            indexe << (t[1].toInt() ? QStringLiteral("U ") : QString()) + eintrag;
    }
    // Appending the sorted indexes after the key gives the order that kKatalog uses.
    schluessel << indexe;
    return {spalten.join(QStringLiteral(", ")), schluessel.join(QStringLiteral("; "))};
}

class SchemaTest : public DatenbankTest {};

TEST_F(SchemaTest, CatalogueMatchesTheTableLayouts)
{
    // The loop below visits only the entries of kKatalog, so a table added to the schema alone
    // would go unnoticed. Checking both sizes closes that gap.
    ASSERT_EQ(std::size(kKatalog), 47u);
    ASSERT_EQ(Tabellenschema().size(), 47u);
    for (const Erwartet &e : kKatalog) {
        SCOPED_TRACE(e.Tabelle);
        const QString t = QString::fromLatin1(e.Tabelle);
        ASSERT_TRUE(db().TabelleVorhanden(t));
        const TTabellenSchema *s = SchemaTabelle(t);
        // Must be fatal, because the pointer is dereferenced next.
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->Datenbank, e.Db);
        const auto [spalten, schluessel] = katalog(db(), t, e.Db);
        // Compared as standard strings so that a failure prints both layouts in readable form.
        EXPECT_EQ(spalten.toStdString(), e.Spalten);
        EXPECT_EQ(schluessel.toStdString(), e.Schluessel);
        // Nothing of the other database's tables lands in this one.
        const TDbArt andere = e.Db == TDbArt::Global ? TDbArt::Club : TDbArt::Global;
        // A table that does not exist has no rows in the column catalogue, hence an empty column
        // text.
        EXPECT_TRUE(katalog(db(), t, andere).first.isEmpty());
    }
}

// Takes a snapshot of all layouts, creates everything a second time, and compares. The row stored
// first shows that existing tables are left alone and not dropped and rebuilt.
TEST_F(SchemaTest, CreatingAgainChangesNothingAndKeepsRows)
{
    TDatenmenge &club = db().DataSetClub();
    club.Oeffnen();
    club.Anfuegen();
    club.FeldSetzen(QStringLiteral("NUMMER"), QStringLiteral("001"));
    club.FeldSetzen(QStringLiteral("KURZNAME"), QStringLiteral("KSV"));
    club.Speichern();
    club.Schliessen();
    // Reads the catalogue afresh on each call and adds two texts per table, columns and keys, in
    // the fixed order of kKatalog, so two snapshots can be compared directly.
    auto alles = [&] {
        QStringList l;
        for (const Erwartet &e : kKatalog) {
            const auto k = katalog(db(), QString::fromLatin1(e.Tabelle), e.Db);
            l << k.first << k.second;
        }
        return l;
    };
    const QStringList vorher = alles();

    EXPECT_TRUE(db().TabellenAnlegen(TDbArt::Global));
    EXPECT_TRUE(db().TabellenAnlegen(TDbArt::Club));
    // Creating through the table object must report success for an existing table just as
    // TabellenAnlegen does.
    EXPECT_TRUE(db().TableClub().Anlegen());
    EXPECT_EQ(alles(), vorher);
    // Opened again so that the count comes from the table as it is after the second creation.
    club.Oeffnen();
    EXPECT_EQ(club.Anzahl(), 1);
}

TEST_F(SchemaTest, DropAndRecreateKeepsTheExistsCacheRight)
{
    // The same table object is used before the drop, after it and after the new creation, so its
    // answer has to follow each change.
    TTabelle &konfig = db().TableKonfig();
    EXPECT_TRUE(konfig.Vorhanden());
    QString fehler;
    ASSERT_TRUE(konfig.Entfernen(&fehler)) << fehler.toStdString();
    EXPECT_FALSE(konfig.Vorhanden());
    // The lookup by name must agree with the table object; an answer remembered from before the
    // drop would still be true.
    EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("KONFIG")));
    EXPECT_TRUE(konfig.Anlegen());
    EXPECT_TRUE(konfig.Vorhanden());
    // A name outside the schema is neither created nor found.
    EXPECT_FALSE(db().TabelleAnlegen(QStringLiteral("RDB$RELATIONS")));
    // The whole text is treated as one name, which the schema does not know, so the answer is
    // simply false.
    EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("KONFIG; DROP TABLE CLUB")));

    // A connection pointed at another file by hand does not inherit the old answers.
    const QString leer = dbs().Ordner() + QStringLiteral("/Leer.gdb");
    // Creates a second database file without any tables, so each remembered answer about the old
    // club database is wrong for it.
    FbDatenbankErstellen(leer, dbs().Einstellungen().Benutzer, dbs().Einstellungen().Kennwort, 4096);
    // Makes sure the text blob columns of SPIEL were looked up in the old file before the switch.
    // SPIEL has one, ALLGEMEIN, so the list cannot be empty here.
    ASSERT_FALSE(db().TextBlobSpalten(QStringLiteral("SPIEL")).isEmpty());
    // The order matters: disconnect, set the new name, connect again. The name must be accepted,
    // or the checks below would still run against the old file.
    db().DBClubdaten.Trennen();
    ASSERT_TRUE(db().DBClubdaten.NameSetzen(leer));
    db().DBClubdaten.Verbinden(dbs().Einstellungen().Benutzer, dbs().Einstellungen().Kennwort);
    // KONFIG was created again further up, so a remembered answer would be true; only a new lookup
    // in the empty file gives false.
    EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("KONFIG")));
    EXPECT_TRUE(db().TextBlobSpalten(QStringLiteral("SPIEL")).isEmpty());
    // CLUB lies in the global database, whose connection was not touched, so it must still be
    // found.
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("CLUB")));
}

TEST_F(SchemaTest, CreationFailsWithoutConnection)
{
    // A separate set of databases, independent of the fixture's, whose connections are not open.
    // Creation reports false here and does not throw, unlike NaechsteNummer on a closed
    // connection.
    TTempDatenbanken leer(false);
    EXPECT_FALSE(leer.Db().TabelleAnlegen(QStringLiteral("CLUB")));
    EXPECT_FALSE(leer.Db().TabelleVorhanden(QStringLiteral("CLUB")));
}

// Unique keys: the primary keys and CLUB's unique short name reject a second row.
TEST_F(SchemaTest, KeysRejectDuplicatesWhereTheTableHasThem)
{
    // One case stores the same row twice through a dataset and states whether the second copy is
    // accepted.
    struct Fall {
        const char *Stamm;
        // Column and value pairs. They fill every NOT NULL column of the table, so that only a key
        // can be the reason for a refusal.
        QList<std::pair<const char *, QVariant>> Zeile;
        bool Doppelt;   // a second equal row is stored
    };
    // Mail is keyed by the time of sending, so a fixed timestamp makes both rows collide. Konfig,
    // Werte and Spieler have plain indexes only and accept the copy; keeping their rows unique is
    // up to the code that writes them.
    const QList<Fall> faelle = {
        {"Club", {{"NUMMER", "1"}, {"KURZNAME", "A"}}, false},
        {"Adresse", {{"NUMMER", "0001"}}, false},
        {"Mail", {{"AN", "x@y"}, {"GESENDET", QDateTime(QDate(2024, 5, 1), QTime(10, 0))}}, false},
        {"Setup", {{"NAME", "Update"}}, false},
        {"Konfig", {{"ART", "email"}, {"NAME", "VorwEmailAn"}}, true},
        {"Werte", {{"ART", "Klasse"}, {"ZEILE", 1}}, true},
        {"Spieler", {{"WETTKART", "Spiel"}, {"WETTKNAME", "X"}, {"NUMMER", 1}}, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Stamm);
        TDatenmenge &d = db().DataSet(QString::fromLatin1(f.Stamm));
        d.Oeffnen();
        for (int i = 0; i < 2; ++i) {
            d.Anfuegen();
            for (const auto &[spalte, wert] : f.Zeile)
                d.FeldSetzen(QString::fromLatin1(spalte), wert);
            // The first row must be stored in every case. Only the second depends on Doppelt.
            if (i == 0 || f.Doppelt)
                EXPECT_NO_THROW(d.Speichern());
            else
                EXPECT_THROW(d.Speichern(), TDatenbankFehler);
        }
        // Discards the refused row before the dataset is opened again, so it cannot take part in
        // the count.
        d.Abbrechen();
        d.Oeffnen();
        // Confirms the outcome in the table itself: two rows where copies are allowed, otherwise
        // just the first.
        EXPECT_EQ(d.Anzahl(), f.Doppelt ? 2 : 1);
        d.Schliessen();
    }
    // The unique short name of CLUB.
    TDatenmenge &club = db().DataSetClub();
    // Relies on the row with number "1" and short name "A" left by the first case above. The new
    // number "2" satisfies the primary key, so only the unique index on KURZNAME can refuse this
    // row.
    club.Oeffnen();
    club.Anfuegen();
    club.FeldSetzen(QStringLiteral("NUMMER"), QStringLiteral("2"));
    club.FeldSetzen(QStringLiteral("KURZNAME"), QStringLiteral("A"));
    EXPECT_THROW(club.Speichern(), TDatenbankFehler);
}

TEST_F(SchemaTest, HeaderKeysOf35CharactersFitOnlyTheAutomaticCopies)
{
    // Exactly the width of KURZNAME in the ordinary header tables. With the five characters of
    // "_Temp" it becomes 35, the width of the same column in TEMPSPIEL and TEMPWETTK.
    const QString kurz30(30, QLatin1Char('k'));
    const QString temp = kurz30 + QStringLiteral("_Temp");
    for (const char *stamm : {"TSpiel", "TWettk"}) {
        TDatenmenge &d = db().DataSet(QString::fromLatin1(stamm));
        d.Oeffnen();
        d.Anfuegen();
        d.FeldSetzen(QStringLiteral("KURZNAME"), temp);
        EXPECT_NO_THROW(d.Speichern()) << stamm;
    }
    // Tests both sides of the limit: 31 characters must be refused with an exception and not cut
    // silently, while 30 are stored.
    for (const char *stamm : {"Spiel", "Wettk", "Training"}) {
        TDatenmenge &d = db().DataSet(QString::fromLatin1(stamm));
        d.Oeffnen();
        d.Anfuegen();
        d.FeldSetzen(QStringLiteral("KURZNAME"), kurz30 + QLatin1Char('x'));
        EXPECT_THROW(d.Speichern(), TDatenbankFehler) << stamm;
        // The refused row has to be dropped before a new one is appended to the same dataset.
        d.Abbrechen();
        d.Anfuegen();
        d.FeldSetzen(QStringLiteral("KURZNAME"), kurz30);
        EXPECT_NO_THROW(d.Speichern()) << stamm;
    }
    // Player rows refer to their header by its short name in WETTKNAME, so this column must hold
    // the 35 characters of a temporary copy as well. A narrower one would let the header be saved
    // but not its players.
    TDatenmenge &s = db().DataSetSpieler();
    s.Oeffnen();
    s.Anfuegen();
    s.FeldSetzen(QStringLiteral("WETTKART"), QStringLiteral("Spiel"));
    s.FeldSetzen(QStringLiteral("WETTKNAME"), temp);
    s.FeldSetzen(QStringLiteral("NUMMER"), 1);
    EXPECT_NO_THROW(s.Speichern());
}

} // namespace
