/*
 * Keeps the program's one service table, built on first call.
 */
#include "app/main/dienste.h"

THauptfensterDienste &HauptfensterDienste()
{
    static THauptfensterDienste d;
    return d;
}
