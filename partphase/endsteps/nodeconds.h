// The nodal conditions of region commands (part list 9: forces,
// displacements, velocities, accelerations in Cartesian, cylindrical or
// spherical components, springs and dampers, prescribed motions with
// offsets, temperatures and the other kinds the parser stores), turned at
// "endpart" into nodal-condition records of the part's nodes, of its
// transition nodes and of its nodal temperature field.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The part's own nodes of every region, walked i outermost, then j, then k,
// from each first bound to the second; kind 30 is left to tempfieldcond.
void nodecondfa(const Nodegrid& g, hxint coordkind);
// The transition nodes (trcount records of the transition node file) that
// lie in each region, less the nodes of the grid g that nodecondfa and
// tempfieldcond reach there; kind 30 written as it stands.
void trnodecondfa(const Nodegrid& g, hxint trcount, hxint coordkind);
// The kind-30 temperatures: stored in the nodal temperature array (work
// array 71, already holding the part's default) over their regions, a
// kind-73 record per node of a region with a set id, then a kind-30 record
// per node whose temperature is not 0 or was given by a region.
void tempfieldcond(const Nodegrid& g);
// The mesh counts that a nodal-condition record just written raises, by its
// kind (comps: its nonzero directional components), shared with the merge
// phase's nodal conditions.
void nodecondcount(const hxint rec[10], hxint comps);
// List 9 holds a temperature region (kind 30).
bool hastemps();
// The Cartesian vector at the node position p (part coordinates of the
// given kind) of the increments inc in cylindrical (or spherical)
// components: the point moved by them less the node, in the global frame;
// components within 1.110223e-16 of its length made 0, the others counted
// in d.
void formvector(bool spherical, hxint coordkind, const double p[3], const double inc[3], double v[3], hxint& d);

}  // namespace hx
