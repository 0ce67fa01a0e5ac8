/*
 * Creates a database file, opens it under the given connection name and offers two helpers for
 * running statements. Callers reach the same database through name(), so each object needs a
 * connection name of its own. Errors are recorded as test failures instead of being thrown.
 */
#pragma once
// A fresh embedded Firebird database in a temporary folder, reached through a QtSql
// connection name, with the tables the foundation's windows read.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/firebird/firebird.h"

class FbTestDb {
public:
    explicit FbTestDb(const QString &name) : m_name(name)
    {
        FirebirdUmgebungVorbereiten();
        const QString pfad = m_dir.filePath(QStringLiteral("test.gdb"));
        FbDatenbankErstellen(pfad, QStringLiteral("SYSDBA"), QStringLiteral("test"), 4096);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), m_name);
        db.setDatabaseName(pfad);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setPassword(QStringLiteral("test"));
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        if (!db.open())
            ADD_FAILURE() << db.lastError().text().toStdString();
    }
    ~FbTestDb()
    {
        // The connection must be closed and no handle left before removeDatabase, hence no
        // QSqlDatabase member. The folder is deleted after this body, once the file is released.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    void sql(const QString &s)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(s))
            ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Returns the first column of the first row, or -1 after a failure.
    int anzahl(const QString &s)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        if (!q.exec(s) || !q.next()) {
            ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
            return -1;
        }
        return q.value(0).toInt();
    }
    const QString &name() const { return m_name; }

private:
    QTemporaryDir m_dir;
    QString m_name;
};
