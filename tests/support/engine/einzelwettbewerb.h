#pragma once
// An individual competition with teams and finished starters, for the file tests and the
// benchmarks of the competition files.
#include "foundation/records.h"

// A result block with consistent texts and numbers, four sets and a few throws in set 1.
void ErgebnisFuellen(TErgebnisDef &e, int volle, int abr, int fehler);

// The slot as the competition "Kreismeisterschaft": teams "Team 1" …, starters "Böhm 1" …
// spread over the teams (none without teams), each ready with a finished result; two clubs
// and a nation in the lists.
void EinzelwettbewerbFuellen(TWettkDef &w, int starter, int mannschaften);
