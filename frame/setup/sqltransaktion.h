#pragma once
// Statements of the set-up windows inside one transaction of a connection.
#include "frame/db/datenbank.h"
#include "frame/db/sqlausfuehren.h"
#include "frame/db/wartecursor.h"

#include <QSqlError>
#include <QSqlQuery>

// Runs `arbeit` inside the connection's transaction with the wait cursor: committed at the end,
// rolled back when it raises. A transaction already running is joined and left to its owner.
template <class F>
void InTransaktion(TVerbindung &v, F &&arbeit)
{
    TWarteCursor cursor;
    const bool eigene = !v.TransaktionAktiv();
    if (eigene)
        v.TransaktionStarten();
    try {
        QSqlQuery q(v.Db());
        arbeit(q);
        q.clear();
        if (eigene)
            v.TransaktionCommit();
    } catch (...) {
        if (eigene)
            v.TransaktionRollback();
        throw;
    }
}
