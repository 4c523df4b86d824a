// The coordinate systems of the NASTRAN bulk data: a CORD2R card for each
// local system of "lsys" and for each constraint direction of the symmetry
// planes, and the displacement system and constraint code of each node
// that a local boundary constraint or a local constraint direction names,
// from which its GRID card takes CD and PS.
#pragma once

#include <vector>

#include "core/types.h"
#include "input/warnlimit.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// One CORD2R card of system cid (reference system 0) through PA, a point
// PB on the local z-axis and PC in the local x-z plane, every coordinate in
// eight columns. With mode 1, PC is derived: PA plus the part of the
// global axis of the smallest component of PB - PA perpendicular to it,
// scaled to its length.
void cord2rcard(hxint mode, const double pb[3], const double pc[3], const double pa[3], hxint cid);

// Whether each system of the merged mesh (by number from 1) has its card:
// one of "lsys", or one a node's local boundary constraint names (a
// reader's, of a grid's displacement system); a number that no command
// defined has none.
std::vector<char> nastsystems(const Mergedmesh& mesh);

// The systems that have their cards (each one under its own number) and
// then those of the symmetry directions, on from d.systems.
void nastcord(Nasdeck& d);

// The nodes of the local boundary constraints: each one's system and the
// code of its six flags into d.cd and d.codes.
void nastlocalbc(Nasdeck& d);
// The largest local system number the merged mesh's local boundary
// conditions name (0 when none): the CD field each of their grid points takes.
hxint nastlocalbctop(const Mergedmesh& mesh);

// The nodes of the local constraint directions: a CORD2R card each, on
// from d.systems, the node's system and code that of its record; the last
// record of a node decides.
void nastnodecord(Nasdeck& d);

// Whether a grid point of these constraint flags on an oblique symmetry
// direction (symmcombine's last) loses them: its GRID card takes the
// direction's system and the constraint the plane leaves it (counted in
// count, the first ten said).
void symmlostwarn(const hxint flags[6], hxint node, Warnlimit& count);

}  // namespace hx
