#pragma once
// Fresh embedded global and club databases in a temporary folder, removed afterwards.
#include "data/db/datenbank.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// A template for QTemporaryDir: test databases live in memory when the system offers it, since
// every commit writes through.
QString DatenbankOrdnerVorlage(const QString &name);

class TTempDatenbanken {
public:
    // Creates the folder and the data module (protocol Local, user SYSDBA); with `anlegen` also
    // both database files for club "001", connects them and creates every table.
    explicit TTempDatenbanken(bool anlegen = true);
    ~TTempDatenbanken();

    TDatenbank &Db() { return *m_db; }
    QString Ordner() const { return m_ordner.path(); }
    TServerEinstellungen Einstellungen() const;

    void DateienAnlegen();          // both files, connected, no tables
    void TabellenAnlegen();         // every table of both databases
    // Runs one statement on a database outside the data module's objects.
    void Sql(TDbArt art, const QString &sql);
    // A data root for the real program started in a process of its own: "Varnix/Varnix.inf"
    // below it names these databases (protocol Local, club 001); the connections here are
    // closed so the program can open the files. Empty when the settings file is not written.
    QString ProgrammwurzelAnlegen();

private:
    QTemporaryDir m_ordner;
    std::unique_ptr<TDatenbank> m_db;
};

// Test base with a fresh pair of databases per test.
class DatenbankTest : public ::testing::Test {
protected:
    void SetUp() override { m_dbs = std::make_unique<TTempDatenbanken>(); }
    void TearDown() override { m_dbs.reset(); }
    TDatenbank &db() { return m_dbs->Db(); }
    TTempDatenbanken &dbs() { return *m_dbs; }
    // The first value of a query on the club database (-1 or empty without a row); a query
    // that fails fails the test.
    int zaehlen(const QString &sql);
    QString wert(const QString &sql);

    std::unique_ptr<TTempDatenbanken> m_dbs;
};
