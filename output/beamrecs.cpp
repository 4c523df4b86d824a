// The beam records in the words of a 2-node one: see beamrecs.h.
#include "output/beamrecs.h"

#include <algorithm>

#include "analysis/features/beamsects.h"
#include "core/numfield.h"
#include "core/vecops.h"

namespace hx {

// For a 3-node beam, word 1 stays, word 2 becomes middle, and words 3 to 31 move to 2 to 30: word
// 5 of the record is read as i(4).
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

bool owndims(const Mergedmesh& mesh, const Beamrec& b) {
  const hxint d = b.i(22);
  auto given = [](double v) { return v != 0.0 && v != unsetreal; };
  for (hxint w = 5; w <= 8; ++w) {
    const double v = b.r(w);
    if (!given(v)) continue;
    // Words 5 and 6 are compared with section words 1 and 2, words 7 and 8 with 3 and 4. Between
    // section values 2.0 and 3.0, a thickness of 2.5 is not the beam's own, but 3.5 is; if either
    // section value is missing, any given thickness counts as own.
    const hxint k = w <= 6 ? 1 : 3;
    const double a = mesh.beamsection(d, k), c = mesh.beamsection(d, k + 1);
    if (!given(a) || !given(c) || v < std::min(a, c) || v > std::max(a, c)) return true;
  }
  return false;
}

bool sectiongiven(const Mergedmesh& mesh, hxint d) {
  for (hxint k = 1; k <= Mergedmesh::beamsectionwords; ++k) {
    const double v = mesh.beamsection(d, k);
    if (k == 57 && v == bsd::unnamed) continue;
    if (v != 0.0 && v != unsetreal) return true;
  }
  return false;
}

bool beamoffset(const Beamrec& b) {
  for (hxint w = 11; w <= 16; ++w)
    if (const double v = b.r(w); v != 0.0 && v != unsetreal) return true;
  return false;
}

bool beamrelease(const Beamrec& b) { return b.i(9) != 0 || b.i(10) != 0; }

// Unlike the offsets, a coordinate of 0.0 counts as given here; only the unset value rules the
// point out.
bool beamdirected(const Beamrec& b) {
  return b.i(3) == 0 && b.r(18) != unsetreal && b.r(19) != unsetreal && b.r(20) != unsetreal;
}

void beamnormal(const double a[3], const double b[3], double v[3]) {
  // dirframe fills nine values from the axis a to b; the first three are the normal.
  double f[9];
  dirframe(b[0] - a[0], b[1] - a[1], b[2] - a[2], f);
  std::copy(f, f + 3, v);
}

}  // namespace hx
