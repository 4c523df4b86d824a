// The boundary services of the stitching stage: see bndserv.h.
#include "quadmesh/stitch/bndserv.h"

namespace hx {

double quadfold(Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4) {
  Vec3 n = cross(p2 - p1, p4 - p1), m = cross(p4 - p3, p2 - p3);
  if (norm2(n) > 0.0) n = (1.0 / norm(n)) * n;
  if (norm2(m) > 0.0) m = (1.0 / norm(m)) * m;
  return dot(n, m);
}

}  // namespace hx
