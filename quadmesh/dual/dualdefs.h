// The settings of the dual templates beside the quad mesher's limits: the
// corner grouping tolerance, with the
// two resets the lattice part set-up calls after each lattice part (the
// second puts the chord dual generator's settings back)
// (qmdualdefs also puts the critical factor angle back to 70 and the snap
// distance to 0).
#pragma once

#include "core/types.h"

namespace hx {

// (The chord dual generator's own words live with it: quadmesh/psurf/chordrec.h.)
struct Dualsettings {
  double grouptol = 5.0;  // degrees: corners whose turns differ by at most this form one group
};
namespace quadmesh {
inline Dualsettings dualsettings;  // the mutable instance: quadmesh/ only
}
inline const Dualsettings& dualset = quadmesh::dualsettings;

void qmdualdefs();
void qmgendefs();
// The per-run reset of the state of this file.
void dualsetreset();

}  // namespace hx
