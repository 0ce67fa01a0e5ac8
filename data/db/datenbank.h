#pragma once
// The data module: the connections to the global database "Club.gdb" and to the club database
// "Club" + number + "/Clubdaten.gdb", their transactions and statement objects, and for every
// table its table object, editable data set and read query; the schema creation and upgrade,
// the record services and the per-club settings rows.
#include "data/db/datensaetze.h"
#include "data/db/schema.h"
#include "foundation/datenbankfehler.h"
#include "platform/firebird/firebird.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <map>
#include <memory>

// Connection settings, filled by the settings loader (section Server and the administrator's
// password of section Sicherheit); the password is held in clear in memory only.
struct TServerEinstellungen {
    QString Server;
    QString Protokoll = QStringLiteral("Local");
    QString Datenbankpfad;
    QString Benutzer = QStringLiteral("SYSDBA");
    QString Kennwort;
};

// One connection (`DBClub`, `DBClubdaten`). The name is a plain path or "host:path".
class TVerbindung {
public:
    explicit TVerbindung(const QString &qtName);
    ~TVerbindung();
    TVerbindung(const TVerbindung &) = delete;
    TVerbindung &operator=(const TVerbindung &) = delete;

    const QString &Name() const { return m_name; }
    // A connected database cannot change its name: false then.
    bool NameSetzen(const QString &name);
    bool Verbunden() const;
    void Verbinden(const QString &benutzer, const QString &kennwort);   // raises on failure
    void Trennen();
    QSqlDatabase Db() const;

    // Changes with every connect and disconnect, so what was read from the catalogue of an
    // earlier connection is not taken for this one.
    quint64 Stand() const { return m_stand; }

    bool TransaktionAktiv() const { return m_transaktion; }
    void TransaktionStarten();
    void TransaktionCommit();
    void TransaktionRollback();

private:
    QString m_qtName;
    QString m_name;
    bool m_transaktion = false;
    quint64 m_stand = 0;
};

// A transaction object; all objects of one connection share its single transaction. Without a
// started transaction every write commits by itself, so Commit then has nothing to do.
class TTransaktion {
public:
    explicit TTransaktion(TVerbindung &v) : m_v(v) {}
    void Starten() { m_v.TransaktionStarten(); }
    void Commit() { m_v.TransaktionCommit(); }
    void Rollback() { m_v.TransaktionRollback(); }
    bool Aktiv() const { return m_v.TransaktionAktiv(); }

private:
    TVerbindung &m_v;
};

// Statement object for schema changes (`DoSQL`, `DoSQLClub`): each statement runs alone in its
// own transaction (start, execute, commit); a failure rolls back and raises.
class TAnweisung {
public:
    TAnweisung(TDatenbank &db, TDbArt art) : m_db(db), m_art(art) {}
    void Ausfuehren(const QString &sql);

private:
    TDatenbank &m_db;
    TDbArt m_art;
};

// The settings the upgrade touches (lane-control kind, section Bahnsteuerung key Steuerung),
// provided by the settings module.
class TAktualisierungEinstellungen {
public:
    virtual ~TAktualisierungEinstellungen() = default;
    // True once this installation's lane-control kind has been converted.
    virtual bool SteuerungUmgestellt() const = 0;
    virtual int Steuerung() const = 0;
    // Sets the value in memory and writes it with the mark "converted" to the settings file;
    // false when the file could not be written.
    virtual bool SteuerungSchreiben(int wert) = 0;
};

// One logged throw of the throw log.
struct TWurflisteEintrag {
    int WurfNr = 0;
    quint16 WurfBild = 0;
    quint8 WurfStatus = 0;
};

// Outcome of the upgrade, for the login and the tests.
enum class TAktualisierungErgebnis {
    NichtVerbunden,    // club database not connected: nothing done
    StufeUngueltig,    // level is not a whole number: nothing done
    EinstellungFehler, // the settings file could not be written: level not written
    Fehlgeschlagen,    // a step failed: the level stays below that step
    Fertig             // every step done, level 302
};

// The list of the stems with their three objects, in schema order, plus the reminder objects
// over TERMIN.
#define VARNIX_DB_OBJEKTE(X)                                                                     \
    X(Club) X(Anmeldedaten) X(International) X(Monitor) X(Anzeige) X(Wurfliste) X(Bahnbelegung)  \
    X(Adresse) X(Adressgruppe) X(Bank) X(Favoriten) X(Verein) X(Schiedsr) X(Spielleiter)         \
    X(Mannschaft) X(MannschSpieler) X(Termin) X(Spielplan) X(Mailadresse) X(Mailliste) X(Mail)   \
    X(Faxadresse) X(Deckblatt) X(Werbung) X(Werbetext) X(Formular) X(Formularfeld)               \
    X(Importfeld) X(Exportfeld) X(Werte) X(Konfig) X(Konstanten) X(Filter) X(Setup) X(Spiel)     \
    X(TSpiel) X(Wettk) X(TWettk) X(Training) X(Spieler) X(Mannschdaten) X(Infoblock)             \
    X(Infofeld) X(Listen) X(Wurfvorw) X(Bahnvorw) X(Trainingsprog)

class TDatenbank : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString LetzterFehler READ LetzterFehler NOTIFY LetzterFehlerGeaendert)

public:
    explicit TDatenbank(QObject *parent = nullptr);
    ~TDatenbank() override;

    void EinstellungenSetzen(const TServerEinstellungen &e) { m_einst = e; }
    const TServerEinstellungen &Einstellungen() const { return m_einst; }

    // ---- connections ------------------------------------------------------------------------
    TVerbindung DBClub;
    TVerbindung DBClubdaten;
    TTransaktion TransClub;
    TTransaktion TransClubdaten;
    TTransaktion TransClubTable;
    TTransaktion TransClubdatenTable;
    TTransaktion TransModalTable;
    TAnweisung DoSQL;
    TAnweisung DoSQLClub;
    TAbfrage QuerySatz;

    TVerbindung &Verbindung(TDbArt art) { return art == TDbArt::Global ? DBClub : DBClubdaten; }
    TTransaktion &Transaktion(TDbArt art) { return art == TDbArt::Global ? TransClub : TransClubdaten; }

    // The objects of a table by stem; an unknown stem raises.
    TTabelle &Tabelle(const QString &stamm);
    TDatenmenge &DataSet(const QString &stamm);
    TAbfrage &Query(const QString &stamm);
#define VARNIX_DB_ZUGRIFF(s)                                                                     \
    TTabelle &Table##s() { return Tabelle(QStringLiteral(#s)); }                                 \
    TDatenmenge &DataSet##s() { return DataSet(QStringLiteral(#s)); }                            \
    TAbfrage &Query##s() { return Query(QStringLiteral(#s)); }
    VARNIX_DB_OBJEKTE(VARNIX_DB_ZUGRIFF)
#undef VARNIX_DB_ZUGRIFF
    TDatenmenge &DataSetErinnerung() { return *m_erinnerung; }
    TAbfrage &QueryErinnerung() { return *m_queryErinnerung; }

    // Database folder in the connection form of a protocol (`Datenbankort`); "" for a protocol
    // outside Local, NetBEUI, SPX, TCP.
    static QString Datenbankort(const QString &protokoll, const QString &server, const QString &ordner);
    // Connection name and local test path of the global (empty club number) or a club database;
    // the test path is empty when none exists for the protocol.
    static QString DatenbankName(const TServerEinstellungen &e, const QString &clubnummer);
    static QString DatenbankTestpfad(const TServerEinstellungen &e, const QString &clubnummer);

    void DatenbankVerbinden(const QString &clubnummer);
    void DatenbankenAnlegen(const QString &ort, const QString &clubnummer);
    bool DatenbankVorhanden();

    // A service object of the database server of the current settings (`SecurityService`,
    // `ConfigService`, `ServerProperties`, `Backup`), attached with the administrator's user and
    // password: the embedded engine for Local, the named server for TCP. NetBEUI and SPX raise.
    std::unique_ptr<TFbDienst> Serverdienst() const;

    // The last connection error, shown where the user looks for it (status bar, server dialog).
    const QString &LetzterFehler() const { return m_letzterFehler; }

    // ---- schema ---------------------------------------------------------------------------
    bool TabelleVorhanden(const QString &tabelle);
    bool TabelleAnlegen(const QString &tabelle);
    bool TabelleEntfernen(const QString &tabelle, QString *fehler = nullptr);
    bool TabellenAnlegen(TDbArt art);      // every table of that database; false if one failed
    QStringList Spaltenliste(const QString &tabelle);   // in column order; empty when missing
    QSet<QString> TextBlobSpalten(const QString &tabelle);
    void KatalogVergessen(TDbArt art);     // after a schema change done outside TabelleAnlegen

    // ---- upgrade --------------------------------------------------------------------------
    TAktualisierungErgebnis DatenbankAktualisieren(TAktualisierungEinstellungen &einst);

    // ---- record services ----------------------------------------------------------------
    int NummerKurznamePruefen(TDatensaetze &daten, const QString &nummer, const QString &kurzname);
    bool PassnummerVorhanden(const QString &passnummer);
    int DatensatzSuchen(TTabelle &tabelle, const QString &spalte, const QVariant &wert);
    QString NaechsteNummer(const QString &tabelle, int stellen);
    QString KurznameBilden(const QString &tabelle, const QString &vorname, const QString &name);
    void WurflisteSpeichern(int bahn, int wurfnr, quint16 wurfbild, quint8 wurfstatus);
    void WurflisteEintragLoeschen(int bahn, int wurfnr);
    void WurflisteBahnLoeschen(int bahn);
    void WurflisteLeeren();
    // The logged throws of a lane in ascending throw number; the engine replays them.
    QList<TWurflisteEintrag> WurflisteLesen(int bahn);
    void TempSpielLoeschen(const QString &kurzname);
    void TempWettkLoeschen(const QString &kurzname);
    void SpielSpielerLoeschen(const QString &kurzname);
    void WettkSpielerLoeschen(const QString &kurzname);
    // Deletes the info-block rows of a stored header and commits.
    void InfoblockZeilenLoeschen(const QString &wettkart, const QString &wettkname);

    // ---- per-club settings ----------------------------------------------------------------
    QString KonfigLesen(const QString &art, const QString &name, const QString &vorgabe);
    void KonfigSchreiben(const QString &art, const QString &name, const QString &wert);

signals:
    void LetzterFehlerGeaendert(const QString &text);

private:
    struct TObjekte {
        std::unique_ptr<TTabelle> Tabelle;
        std::unique_ptr<TDatenmenge> DataSet;
        std::unique_ptr<TAbfrage> Query;
    };
    TObjekte &objekte(const QString &stamm);
    void fehlerSetzen(const QString &text);
    void tempLoeschen(const QString &tabelle, const QString &kurzname, const QString &wettkart);
    void spielerLoeschen(const QString &wettkart, const QString &kurzname);
    const TTabellenSchema &schemaOderFehler(const QString &tabelle) const;
    void katalogPruefen(TDbArt art);

    TServerEinstellungen m_einst;
    QString m_letzterFehler;
    std::map<QString, TObjekte> m_objekte;
    std::unique_ptr<TDatenmenge> m_erinnerung;
    std::unique_ptr<TAbfrage> m_queryErinnerung;
    QHash<QString, bool> m_vorhanden[2];
    QHash<QString, QSet<QString>> m_textBlobs[2];
    quint64 m_katalogStand[2] = {0, 0};
};

// The one data module of the program, created first at start-up.
extern TDatenbank *Datenbank;
