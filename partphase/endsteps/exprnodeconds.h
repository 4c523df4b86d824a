// The expression-valued nodal conditions of a part: each node of a region,
// of the part or made by a transition, gets one nodal-condition record
// whose values are the command's expressions of the node's position and
// indices: "vft", "vtm" and their "i" forms (part list 46) a temperature
// (kind 3 with its load curve, kind 4), "tepro" (list 41) a temperature
// profile (kind 48), "fvv", "vacc" and their cylindrical and spherical
// forms (list 42) a velocity or acceleration (kind 2 or 20).
#pragma once

#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "part/precwords.h"

namespace hx {

// The expression of the record in the buffer (its item count in word w, its
// position in the expression store in w + 1), copied out of the store, and
// its value at a position (x, y, z) and indices (i, j, k).
struct Exprvalue {
  std::vector<hxint> ops;
  std::vector<double> consts;
  double at(double x, double y, double z, double i, double j, double k) const;
};
Exprvalue exprvalue(Iword w);

// The part's own nodes, k outermost, i innermost, each region whole.
void exprnodetemps(const Nodegrid& g);
// The n nodes of the transition node file within 0.01 of each region that
// are not nodes of g, their fractional indices as i, j, k.
void trexprnodetemps(const Nodegrid& g, hxint n);
// "tepro" on the part's nodes (i outermost, k innermost) and on the n
// transition nodes within 0.01 of each region.
void tempprofile(const Nodegrid& g, hxint n);
// "fvv" and "vacc" the same; coordkind the part's coordinate kind.
void exprvector(const Nodegrid& g, hxint coordkind, hxint n);

}  // namespace hx
