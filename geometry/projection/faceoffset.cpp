// The normal offset of a face region: see faceoffset.h.
#include "geometry/projection/faceoffset.h"

#include <algorithm>

#include "core/vec3.h"
#include "part/partidx.h"

namespace hx {

// Moves the corner nodes of a face along normals summed from the triangles around them, after
// copying their entry positions to x0, y0, z0, so that a node already moved cannot tilt its
// neighbours' normals. Linear elements are finished after one pass. With node step 2 that pass
// also moves the mid-side nodes along p; a second pass moves those along q and places each face
// centre from its eight moved neighbours.
void faceoffset(Realout x, Realout y, Realout z, Realout x0, Realout y0, Realout z0, hxint ni, hxint nj,
                hxint nk, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, const double off[5]) {
  (void)nk;
  // Each direction with more than one index counts 1: 1..5, 1..1, 1..3 gives 1 + 0 + 1 = 2, a
  // face, while a line gives 1 and a solid 3.
  if (std::min<hxint>(i2 - i1, 1) + std::min<hxint>(j2 - j1, 1) + std::min<hxint>(k2 - k1, 1) != 2) return;
  const hxint u = idxtab.nodestep == 2 ? 2 : 1;
  auto at = [&](hxint i, hxint j, hxint k) { return i + ni * ((j - 1) + nj * (k - 1)); };
  for (hxint k = k1; k <= k2; k += u)
    for (hxint j = j1; j <= j2; j += u)
      for (hxint i = i1; i <= i2; i += u) {
        const hxint w = at(i, j, k);
        x0.set(w, x(w)), y0.set(w, y(w)), z0.set(w, z(w));
      }
  // The face directions p, q in the order i, j, k, the fixed one at its
  // single index.
  hxint p1 = i1, p2 = i2, q1 = j1, q2 = j2;
  int dp = 0, dq = 1;
  if (i2 == i1) p1 = j1, p2 = j2, q1 = k1, q2 = k2, dp = 1, dq = 2;
  else if (j2 == j1) q1 = k1, q2 = k2, dq = 2;
  auto node = [&](hxint p, hxint q) {
    hxint c[3] = {i1, j1, k1};
    c[dp] = p, c[dq] = q;
    return at(c[0], c[1], c[2]);
  };
  auto saved = [&](hxint w) { return Vec3{x0(w), y0(w), z0(w)}; };
  auto now = [&](hxint w) { return Vec3{x(w), y(w), z(w)}; };
  auto put = [&](hxint w, Vec3 v) { x.set(w, v.x), y.set(w, v.y), z.set(w, v.z); };
  auto unitor0 = [](Vec3 v) {
    const double l = norm(v);
    return l > 0.0 ? (1.0 / l) * v : v;
  };
  const double d = off[0], mode = off[1];
  const Vec3 pt{off[2], off[3], off[4]};
  auto normal = [&](hxint p, hxint q, Vec3 xnow) {
    const Vec3 o = saved(node(p, q));
    Vec3 n{0, 0, 0};
    // a and b are the cell's edges at the node and c its diagonal. The four calls order a and b so
    // that a x b has the sense of p x q in each quadrant; swapping a pair would make the
    // contributions cancel.
    auto quadrant = [&](hxint ap, hxint aq, hxint bp, hxint bq, hxint cp, hxint cq) {
      const Vec3 a = unitor0(saved(node(p + ap, q + aq)) - o), b = unitor0(saved(node(p + bp, q + bq)) - o),
                 c = unitor0(saved(node(p + cp, q + cq)) - o);
      for (const Vec3 t : {cross(a, c), cross(c, b)})
        if (norm2(t) > 0.0) n = n + unitor0(t);
    };
    if (p > p1 && q > q1) quadrant(-u, 0, 0, -u, -u, -u);
    if (p < p2 && q > q1) quadrant(0, -u, u, 0, u, -u);
    if (p > p1 && q < q2) quadrant(0, u, -u, 0, -u, u);
    if (p < p2 && q < q2) quadrant(u, 0, 0, u, u, u);
    // s is positive when n points towards pt; at s = 0 modes 1 and -1 leave n as computed.
    const double s = dot(pt - xnow, n);
    if (mode == 2.0 || (mode == 1.0 && s < 0.0) || (mode == -1.0 && s > 0.0)) n = -1.0 * n;
    return n;
  };
  // First pass: the corners, and with quadratic elements the mid-side
  // nodes along p.
  for (hxint q = q1; q <= q2; q += u) {
    Vec3 prev{0, 0, 0};
    for (hxint p = p1; p <= p2; p += u) {
      const hxint w = node(p, q);
      Vec3 n = normal(p, q, now(w));
      if (norm2(n) > 0.0) {
        n = unitor0(n);
        put(w, now(w) + d * n);
      } else {
        // A corner without a normal stays in place, and its zero lets the mid-side node follow the
        // other corner alone.
        n = {0, 0, 0};
      }
      if (u == 2 && p > p1) {
        const Vec3 s = n + prev;
        if (norm2(s) > 0.0) put(node(p - 1, q), now(node(p - 1, q)) + d * unitor0(s));
      }
      prev = n;
    }
  }
  if (u != 2) return;
  // Second pass: the mid-side nodes along q and the face centres.
  for (hxint p = p1; p <= p2; p += 2) {
    Vec3 prev{0, 0, 0};
    for (hxint q = q1; q <= q2; q += 2) {
      Vec3 n = normal(p, q, now(node(p, q)));
      if (norm2(n) > 0.0) n = unitor0(n);
      if (q > q1) {
        const Vec3 s = n + prev;
        if (norm2(s) > 0.0) put(node(p, q - 1), now(node(p, q - 1)) + d * unitor0(s));
        // The order matters: the centre reads the mid-side node just moved, the one moved in the
        // previous p column and two from the first pass.
        if (p > p1) {
          const Vec3 mid = now(node(p - 1, q - 2)) + now(node(p, q - 1)) + now(node(p - 2, q - 1)) + now(node(p - 1, q));
          const Vec3 cor = now(node(p - 2, q - 2)) + now(node(p, q - 2)) + now(node(p - 2, q)) + now(node(p, q));
          // The weights add up to 4 x 0.5 - 4 x 0.25 = 1, so a face shifted as a whole carries its
          // centre along.
          put(node(p - 1, q - 1), 0.5 * mid - 0.25 * cor);
        }
      }
      prev = n;
    }
  }
}

}  // namespace hx
