// What the flow writers share: see flowsvc.h.
#include "output/flowsvc.h"

#include <utility>

#include "output/degen.h"

namespace hx {

namespace {

// Six times the volume that the faces of the eight corners enclose, each
// face cut into two triangles from its first corner.
double facevolume(const Nodexyz& xyz, const hxint nd[8]) {
  double p[8][3];
  for (int c = 0; c < 8; ++c) xyz.at(nd[c], p[c]);
  double v = 0.0;
  for (const auto& f : brickfacesout) {
    for (int t = 1; t <= 2; ++t) {
      const double* a = p[f[0]];
      const double* b = p[f[t]];
      const double* c = p[f[t + 1]];
      v += a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) + a[2] * (b[0] * c[1] - b[1] * c[0]);
    }
  }
  return v;
}

}  // namespace

bool outwardcorners(const Mergedmesh& mesh, hxint r, const Brick8& b, const Nodexyz& xyz, hxint nd[8]) {
  for (int c = 0; c < 8; ++c) nd[c] = mesh.nodes.merged(b.nodes[c]);
  bool turned = false;
  if (eightdistinct(nd)) {
    bool known = false, flat = false;
    turned = mesh.turned(r, b.nodes, false, known, flat);
    if (!known) turned = nodejac(xyz, nd) < 0.0;
  } else {
    turned = facevolume(xyz, nd) < 0.0;
  }
  if (turned)
    for (int c = 0; c < 4; ++c) std::swap(nd[c], nd[c + 4]);
  return turned;
}

}  // namespace hx
