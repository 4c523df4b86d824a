// The beam records in the words of a 2-node one: see beamrecs.h.
#include "output/beamrecs.h"

#include <algorithm>

#include "core/vecops.h"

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

void beamnormal(const double a[3], const double b[3], double v[3]) {
  double f[9];
  dirframe(b[0] - a[0], b[1] - a[1], b[2] - a[2], f);
  std::copy(f, f + 3, v);
}

}  // namespace hx
