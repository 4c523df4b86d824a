// The beam records in the words of a 2-node one: see beamrecs.h.
#include "output/beamrecs.h"

#include <algorithm>

namespace hx {

Beamrec beamrec(const Mergedmesh& mesh, int nodes, hxint r) {
  Beamrec b;
  if (nodes == 2) {
    mesh.beam2(r, b.w);
    return b;
  }
  hxint rec[31] = {};
  mesh.beam3(r, rec);
  b.w[0] = rec[0];
  b.middle = rec[1];
  std::copy(rec + 2, rec + 31, b.w + 1);
  return b;
}

}  // namespace hx
