#pragma once
// The PC-driven throw sheets of a running lane: which section of the sheet printer in
// lanes/printers is written at a set begin, a throw, a correction and a set end, by the
// slot's sheet mode (one printer per lane, two lanes per printer, central printing).
// Nothing is written unless the slot drives the sheets and the lane has a printer.

struct TWettkDef;

namespace Live {

// Set begin and continuation: print column, head (or paper fed back), player line.
void BlattSatzbeginn(const TWettkDef &w, int bahn);
// Set end, after the lane's SatzBeendet: a blank entry (central), result lines, foot.
void BlattSatzende(const TWettkDef &w, int bahn);
// The throw entry with its sheet character and mark (0 none).
void BlattWurf(const TWettkDef &w, int bahn, char zeichen, char marke);
// A mark at throw `wurf`; central printing writes the pair `zWert`, `zMarke` instead.
void BlattMarke(const TWettkDef &w, int bahn, int wurf, char marke, char zWert, char zMarke);
// The lane leaves the slot (already unbound): its printer is free unless others still use it.
void BlattFreigeben(int bahn);

} // namespace Live
