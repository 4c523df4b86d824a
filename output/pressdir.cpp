// The direction of a pressure face: see pressdir.h.
#include "output/pressdir.h"

#include "core/scratchrec.h"

namespace hx {

int pressuresign(const Mergedmesh& mesh, const hxint corners[4], hxint brick, bool quadratic) {
  hxint nodes[8] = {};
  if (quadratic) {
    if (brick < 1 || brick > mesh.counts.brick20recs) return 1;
    hxint rec[29] = {};
    mesh.brick20(brick, rec);
    for (int k = 0; k < 8; ++k) nodes[k] = rec[Br20w::nodes + k];
  } else {
    if (brick < 1 || brick > mesh.counts.brick8recs) return 1;
    Brick8 b{};
    mesh.bricks8(brick, 1, &b);
    for (int k = 0; k < 8; ++k) nodes[k] = b.nodes[k];
  }
  return pressuresign(mesh, corners, nodes);
}

int pressuresign(const Mergedmesh& mesh, const hxint corners[4], const hxint nodes[8]) {
  const Mergednodes& nd = mesh.nodes;
  auto at = [&](hxint i, int a) { return nd.coord(i, a); };
  // The normal of the corners' order: the cross product of the diagonals
  // (a triangle's too, its corner repeated); the way out of the brick: from
  // the centre of its corners to the face's.
  double u[3] = {}, v[3] = {}, d[3] = {};
  for (int a = 0; a < 3; ++a) {
    u[a] = at(corners[2], a) - at(corners[0], a);
    v[a] = at(corners[3], a) - at(corners[1], a);
    double mid = 0.0, centre = 0.0;
    for (int q = 0; q < 4; ++q) mid += at(corners[q], a) / 4.0;
    for (int k = 0; k < 8; ++k) centre += at(nodes[k], a) / 8.0;
    d[a] = mid - centre;
  }
  const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return n[0] * d[0] + n[1] * d[1] + n[2] * d[2] < 0.0 ? -1 : 1;
}

}  // namespace hx
