#pragma once
// Work inside one transaction of a connection, with the wait cursor.
#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"

#include <QSqlQuery>
#include <type_traits>
#include <utility>

// Runs `arbeit` inside the connection's transaction: committed at the end, rolled back when it
// raises (and the failure passed on). A transaction already running is joined and left to its
// owner. `arbeit` takes a query on the connection, or nothing.
template <class F>
void InTransaktion(TVerbindung &v, F &&arbeit)
{
    TWarteCursor cursor;
    const bool eigene = !v.TransaktionAktiv();
    if (eigene)
        v.TransaktionStarten();
    try {
        if constexpr (std::is_invocable_v<F &, QSqlQuery &>) {
            QSqlQuery q(v.Db());
            arbeit(q);
        } else {
            arbeit();
        }
        if (eigene)
            v.TransaktionCommit();
    } catch (...) {
        if (eigene)
            v.TransaktionRollback();
        throw;
    }
}

// The same on the club database.
template <class F>
void InTransaktion(TDatenbank &db, F &&arbeit)
{
    InTransaktion(db.DBClubdaten, std::forward<F>(arbeit));
}
