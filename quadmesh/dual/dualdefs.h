// The settings of the dual templates beside the quad mesher's limits: the
// corner grouping tolerance and the dual generator's state words, with the
// two resets the lattice part set-up calls after each lattice part
// (qmdualdefs also puts the critical factor angle back to 70 and the snap
// distance to 0).
#pragma once

#include "core/types.h"

namespace hx {

struct Dualsettings {
  double grouptol = 5.0;  // degrees: corners whose turns differ by at most this form one group
  // The dual generator's words.
  hxint pathmode = 2;      // 1 paths by direction, 2 by distance
  double splitfrac = 0.5;  // where a side is split
  hxint levelon = 1;
  hxint levelmode = 1;
  double warpcut = 0.0;
  double cutoff2 = 0.0;
  const void* circuit = nullptr;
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
