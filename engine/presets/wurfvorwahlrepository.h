#pragma once
// The stored throw presets (club tables WURFVORW and BAHNVORW) behind a small interface, so the
// engine reads them without the preset window. The data-module form works on the data module's
// club connection and its transaction.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class TDatenbank;

// One WURFVORW row; a NULL column reads as 0 or empty.
struct TWurfvorwahlZeile {
    QString Bezeichnung;
    int Wurfwahl1 = 0, Wurf1 = 0, WurfAbr1 = 0;
    int Wurfwahl2 = 0, Wurf2 = 0, WurfAbr2 = 0;
    int Wurfzeit = 0;
    QString Saetze;
    std::array<QString, 6> Startfolge;   // STARTFOLGE1..6
    QString Bahnwahl;
};

class TWurfvorwahlRepository {
public:
    virtual ~TWurfvorwahlRepository() = default;
    virtual bool WurfvorwahlTabelleVorhanden() = 0;
    virtual bool BahnvorwahlTabelleVorhanden() = 0;
    // The row of exactly this name (case-sensitive).
    virtual std::optional<TWurfvorwahlZeile> Suchen(const QString &name) = 0;
    // All preset names, ascending.
    virtual QStringList Namen() = 0;
    // The lane ranges of a preset in ZEILE order.
    virtual QStringList Bahnliste(const QString &name) = 0;
    // Replaces the preset's lane ranges (all rows deleted, one appended per entry) in one
    // transaction; false, with the old rows kept and the database's message in `fehler`, when
    // the database refused.
    virtual bool BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler = nullptr) = 0;
};

// The presets of the data module's club database. Without a data module (null, and no program
// data module `Datenbank` either) or without the tables nothing is found and nothing written.
// A read the database refuses shows its message and finds nothing.
class TDatenbankWurfvorwahlRepository : public TWurfvorwahlRepository {
public:
    // `db` null: the program's data module of the moment.
    explicit TDatenbankWurfvorwahlRepository(TDatenbank *db = nullptr) : m_db(db) {}
    bool WurfvorwahlTabelleVorhanden() override;
    bool BahnvorwahlTabelleVorhanden() override;
    std::optional<TWurfvorwahlZeile> Suchen(const QString &name) override;
    QStringList Namen() override;
    QStringList Bahnliste(const QString &name) override;
    bool BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler = nullptr) override;

private:
    TDatenbank *db() const;
    bool vorhanden(const char *tabelle);
    TDatenbank *m_db;
};
