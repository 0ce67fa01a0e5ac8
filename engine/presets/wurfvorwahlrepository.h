#pragma once
// The stored throw presets (club tables WURFVORW and BAHNVORW) behind a small interface, so the
// engine reads them without the data module's windows. The QtSql form takes the connection the
// data module gives.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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
    // transaction; false, with the old rows kept, when the database refused.
    virtual bool BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler = nullptr) = 0;
};

class TSqlWurfvorwahlRepository : public TWurfvorwahlRepository {
public:
    explicit TSqlWurfvorwahlRepository(QSqlDatabase db) : m_db(std::move(db)) {}
    bool WurfvorwahlTabelleVorhanden() override;
    bool BahnvorwahlTabelleVorhanden() override;
    std::optional<TWurfvorwahlZeile> Suchen(const QString &name) override;
    QStringList Namen() override;
    QStringList Bahnliste(const QString &name) override;
    bool BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler = nullptr) override;

private:
    bool tabelleVorhanden(const QString &tabelle);
    QSqlDatabase m_db;
};
