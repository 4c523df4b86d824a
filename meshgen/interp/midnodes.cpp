// Mid-side nodes of quadratic parts: see midnodes.h.
#include "meshgen/interp/midnodes.h"

#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

constexpr hxint placedword = -4;
constexpr hxint heldword = -5;

// One index block of a quadratic part in full indices, with the strides of
// the part's arrays.
struct Midblock {
  const Nodegrid& g;
  hxint lo[3], hi[3], st[3];

  hxint pos(const hxint x[3]) const { return g.at(x[0], x[1], x[2]); }
  bool placed(const hxint x[3]) const { return g.code(pos(x)) <= placedword; }
  // The linear weight of index x in direction d: 1 at the lower bound, 0
  // at the upper.
  double w(int d, hxint x) const {
    return hi[d] == lo[d] ? 1.0 : static_cast<double>(hi[d] - x) / static_cast<double>(hi[d] - lo[d]);
  }
  // The bulge of the mid node at p along the stride s, component c.
  double bulge(int c, hxint p, hxint s) const {
    return 0.5 * (g.get(c, p - s) + g.get(c, p + s)) - g.get(c, p);
  }
  // The node at p takes v: a held node keeps its position and its word.
  void put(hxint p, const double v[3]) const {
    if (g.code(p) == heldword) return;
    for (int c = 0; c < 3; ++c) g.set(c, p, v[c]);
    g.setcode(p, placedword);
  }
};

Midblock midblock(const Nodegrid& g, const hxint bx[6]) {
  Midblock b{g, {bx[0], bx[1], bx[2]}, {bx[3], bx[4], bx[5]}, {1, g.ni, g.ni * g.nj}};
  return b;
}

bool even(hxint x) { return (x & 1) == 0; }

// Mode 1: the mid nodes of the twelve block edges at the midpoints of
// their vertex neighbours.
void midedges(const Midblock& b) {
  for (int d = 0; d < 3; ++d) {
    if (b.lo[d] == b.hi[d]) continue;
    const int p = d == 0 ? 1 : 0;
    const int q = d == 2 ? 1 : 2;
    const hxint s = b.st[d];
    for (const hxint eq : {b.lo[q], b.hi[q]})
      for (const hxint ep : {b.lo[p], b.hi[p]}) {
        hxint x[3];
        x[d] = b.lo[d] + 1;
        x[p] = ep;
        x[q] = eq;
        hxint y[3] = {x[0], x[1], x[2]};
        y[d] = b.hi[d] - 1;
        if (b.placed(x) && b.placed(y)) continue;
        for (hxint m = b.lo[d] + 1; m <= b.hi[d] - 1; m += 2) {
          x[d] = m;
          const hxint at = b.pos(x);
          double v[3];
          for (int c = 0; c < 3; ++c) v[c] = 0.5 * (b.g.get(c, at - s) + b.g.get(c, at + s));
          b.put(at, v);
        }
      }
  }
}

// The faces of the block in their order, with their in-plane directions:
// k = k1, k2 (i, j), then j = j1, j2 (i, k), then i = i1, i2 (j, k). The
// callback gets the fixed direction, its index and the two in-plane ones.
template <class F>
void blockfaces(const Midblock& b, F&& face) {
  static constexpr int dirs[3][3] = {{2, 0, 1}, {1, 0, 2}, {0, 1, 2}};
  for (const auto& f : dirs) {
    const int c = f[0], a = f[1], e = f[2];
    if (!(b.lo[a] < b.hi[a] && b.lo[e] < b.hi[e])) continue;
    face(c, b.lo[c], a, e);
    face(c, b.hi[c], a, e);
  }
}

// A face is skipped when the centres of its four corner elements are placed.
bool faceskip(const Midblock& b, int c, hxint cf, int a, int e) {
  for (const hxint xa : {b.lo[a] + 1, b.hi[a] - 1})
    for (const hxint xe : {b.lo[e] + 1, b.hi[e] - 1}) {
      hxint x[3];
      x[c] = cf;
      x[a] = xa;
      x[e] = xe;
      if (!b.placed(x)) return false;
    }
  return true;
}

// The mid node at p with mid stride s: the midpoint of its vertex
// neighbours less the bulges of the boundary mid nodes at p - d1 and p + d2
// (weights w and 1 - w).
void facemid(const Midblock& b, hxint at, hxint s, double w, hxint d1, hxint d2) {
  double r[3];
  for (int c = 0; c < 3; ++c)
    r[c] = 0.5 * (b.g.get(c, at - s) + b.g.get(c, at + s)) - w * b.bulge(c, at - d1, s) -
           (1.0 - w) * b.bulge(c, at + d2, s);
  b.put(at, r);
}

// Mode 2 on one face: each mid node at the midpoint of its vertex
// neighbours less the bulge of the two boundary edges that run in its mid
// direction, blended linearly across the face.
void facemids(const Midblock& b, int c, hxint cf, int a, int e) {
  if (faceskip(b, c, cf, a, e)) return;
  const hxint sa = b.st[a], se = b.st[e];
  hxint x[3];
  x[c] = cf;
  for (hxint xe = b.lo[e] + 1; xe <= b.hi[e] - 1; ++xe) {
    x[e] = xe;
    const hxint de1 = (xe - b.lo[e]) * se, de2 = (b.hi[e] - xe) * se;
    if (!even(xe)) {
      // Mid direction a: the bulges of the edges e = e1 and e = e2.
      const double v = b.w(e, xe);
      for (hxint xa = b.lo[a] + 1; xa <= b.hi[a] - 1; xa += 2) {
        x[a] = xa;
        facemid(b, b.pos(x), sa, v, de1, de2);
      }
    } else {
      // Mid direction e: the bulges of the edges a = a1 and a = a2.
      for (hxint xa = b.lo[a] + 2; xa <= b.hi[a] - 2; xa += 2) {
        x[a] = xa;
        facemid(b, b.pos(x), se, b.w(a, xa), (xa - b.lo[a]) * sa, (b.hi[a] - xa) * sa);
      }
    }
  }
}

// Mode 3 at the interior mid node x with mid direction d: the midpoint of
// its vertex neighbours less the Coons blend of the bulges on the four
// block faces parallel to d.
void innermid(const Midblock& b, const hxint x[3], int d) {
  const int p = d == 0 ? 1 : 0;
  const int q = d == 2 ? 1 : 2;
  const hxint s = b.st[d];
  const hxint at = b.pos(x);
  const double up = b.w(p, x[p]), uq = b.w(q, x[q]);
  const hxint dp1 = (x[p] - b.lo[p]) * b.st[p], dp2 = (b.hi[p] - x[p]) * b.st[p];
  const hxint dq1 = (x[q] - b.lo[q]) * b.st[q], dq2 = (b.hi[q] - x[q]) * b.st[q];
  const hxint fp1 = at - dp1, fp2 = at + dp2, fq1 = at - dq1, fq2 = at + dq2;
  double r[3];
  for (int c = 0; c < 3; ++c) {
    const double gp = up * b.bulge(c, fp1, s) + (1.0 - up) * b.bulge(c, fp2, s);
    const double g1 = b.bulge(c, fq1, s) - up * b.bulge(c, fq1 - dp1, s) -
                      (1.0 - up) * b.bulge(c, fq1 + dp2, s);
    const double g2 = b.bulge(c, fq2, s) - up * b.bulge(c, fq2 - dp1, s) -
                      (1.0 - up) * b.bulge(c, fq2 + dp2, s);
    r[c] = 0.5 * (b.g.get(c, at - s) + b.g.get(c, at + s)) - (gp + uq * g1 + (1.0 - uq) * g2);
  }
  b.put(at, r);
}

void innermids(const Midblock& b) {
  if (!(b.lo[0] < b.hi[0] && b.lo[1] < b.hi[1] && b.lo[2] < b.hi[2])) return;
  bool all = true;
  for (const hxint xi : {b.lo[0] + 1, b.hi[0] - 1})
    for (const hxint xj : {b.lo[1] + 1, b.hi[1] - 1})
      for (const hxint xk : {b.lo[2] + 1, b.hi[2] - 1}) {
        const hxint x[3] = {xi, xj, xk};
        all = all && b.placed(x);
      }
  if (all) return;
  // Every value reads vertices and face nodes only, so the order of the
  // nodes does not matter: rows along i, as the arrays lie.
  for (hxint k = b.lo[2] + 1; k <= b.hi[2] - 1; ++k)
    for (hxint j = b.lo[1] + 1; j <= b.hi[1] - 1; ++j) {
      const bool ej = even(j), ek = even(k);
      if (ej && ek) continue;
      // Both odd: i even is the mid direction; one even: it is, with i odd.
      const int d = !ej && !ek ? 0 : (ej ? 1 : 2);
      for (hxint i = d == 0 ? b.lo[0] + 1 : b.lo[0] + 2; i <= b.hi[0] - 1; i += 2) {
        const hxint x[3] = {i, j, k};
        innermid(b, x, d);
      }
    }
}

// The centre node at p of a face with in-plane strides sa and sb (modes 4
// and 5): the transfinite value from its four mid-edge and four vertex
// neighbours.
void facecentre(const Midblock& b, hxint at, hxint sa, hxint se) {
  double r[3];
  for (int c = 0; c < 3; ++c) {
    const auto P = [&](hxint q) { return b.g.get(c, q); };
    r[c] = 0.5 * (P(at - sa) + P(at + sa) + P(at - se) + P(at + se)) -
           0.25 * (P(at - sa - se) + P(at + sa - se) + P(at - sa + se) + P(at + sa + se));
  }
  b.put(at, r);
}

void planecentres(const Midblock& b, int c, hxint cf, int a, int e) {
  hxint x[3];
  x[c] = cf;
  for (hxint xe = b.lo[e] + 1; xe <= b.hi[e] - 1; xe += 2) {
    x[e] = xe;
    for (hxint xa = b.lo[a] + 1; xa <= b.hi[a] - 1; xa += 2) {
      x[a] = xa;
      facecentre(b, b.pos(x), b.st[a], b.st[e]);
    }
  }
}

// Mode 6: the body centres from their six face centres, twelve mid-edge
// nodes and eight vertices.
void bodycentres(const Midblock& b) {
  const hxint si = b.st[0], sj = b.st[1], sk = b.st[2];
  const hxint one[6] = {si, -si, sj, -sj, sk, -sk};
  const hxint two[12] = {si + sj, si - sj, -si + sj, -si - sj, si + sk, si - sk,
                         -si + sk, -si - sk, sj + sk, sj - sk, -sj + sk, -sj - sk};
  for (hxint k = b.lo[2] + 1; k <= b.hi[2] - 1; k += 2)
    for (hxint j = b.lo[1] + 1; j <= b.hi[1] - 1; j += 2)
      for (hxint i = b.lo[0] + 1; i <= b.hi[0] - 1; i += 2) {
        const hxint at = b.g.at(i, j, k);
        double r[3];
        for (int c = 0; c < 3; ++c) {
          double f = 0.0, m = 0.0, v = 0.0;
          for (const hxint o : one) f += b.g.get(c, at + o);
          for (const hxint o : two) m += b.g.get(c, at + o);
          for (const hxint oi : {si, -si})
            for (const hxint oj : {sj, -sj})
              for (const hxint ok : {sk, -sk}) v += b.g.get(c, at + oi + oj + ok);
          r[c] = 0.5 * f - 0.25 * m + 0.125 * v;
        }
        b.put(at, r);
      }
}

void midnodefill(const Nodegrid& g, const hxint bx[6], hxint mode) {
  const Midblock b = midblock(g, bx);
  switch (mode) {
    case 1: midedges(b); break;
    case 2:
      blockfaces(b, [&](int c, hxint cf, int a, int e) { facemids(b, c, cf, a, e); });
      break;
    case 3: innermids(b); break;
    case 4:
      blockfaces(b, [&](int c, hxint cf, int a, int e) {
        if (!faceskip(b, c, cf, a, e)) planecentres(b, c, cf, a, e);
      });
      break;
    case 5: {
      static constexpr int planes[3][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}};
      for (const auto& f : planes) {
        const int c = f[0], a = f[1], e = f[2];
        if (!(b.lo[a] < b.hi[a] && b.lo[e] < b.hi[e])) continue;
        for (hxint cf = b.lo[c] + 2; cf <= b.hi[c] - 2; cf += 2) planecentres(b, c, cf, a, e);
      }
      break;
    }
    case 6: bodycentres(b); break;
    default: break;
  }
}

}  // namespace

void blockmidnodes(const Nodegrid& g, hxint mode) {
  if (idxtab.nodestep != 2) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    if (!curregfull()) continue;
    hxint bx[6];
    pbregion(bx);
    midnodefill(g, bx, mode);
  }
}

void midmarkclear(const Nodegrid& g, const hxint box[6]) {
  if (idxtab.nodestep != 2) return;
  int ext[3];
  int n = 0;
  for (int d = 0; d < 3; ++d)
    if (box[d] != box[d + 3]) ext[n++] = d;
  if (n == 0) return;
  for (hxint k = box[2]; k <= box[5]; ++k)
    for (hxint j = box[1]; j <= box[4]; ++j)
      for (hxint i = box[0]; i <= box[3]; ++i) {
        const hxint at[3] = {i, j, k};
        bool mid = false;
        if (n == 1) {
          mid = ((at[ext[0]] - box[ext[0]]) & 1) != 0;
        } else if (n == 2) {
          mid = ((at[ext[0]] & 1) != (at[ext[1]] & 1));
        } else {
          const int even = ((i & 1) == 0) + ((j & 1) == 0) + ((k & 1) == 0);
          mid = even == 1;
        }
        if (!mid) continue;
        const hxint p = g.at(i, j, k);
        if (g.code(p) != -5) g.setcode(p, 0);
      }
}

void clearmidmark(const Nodegrid& g, hxint keep, hxint i1, hxint di1, hxint j1, hxint dj1, hxint i2,
                  hxint di2, hxint j2, hxint dj2) {
  if (idxtab.nodestep == 1 || partrecords.previewseq == 0) return;
  const hxint ia = i1 + di1 >= 1 ? i1 + di1 : i1, ja = j1 + dj1 >= 1 ? j1 + dj1 : j1;
  const hxint ib = i2 + di2 <= g.ni ? i2 + di2 : i2, jb = j2 + dj2 <= g.nj ? j2 + dj2 : j2;
  for (hxint j = ja; j <= jb; ++j)
    for (hxint i = ia; i <= ib; ++i) {
      if (i % 2 + j % 2 != 1) continue;
      const hxint p = g.at(i, j, 1);
      const hxint w = g.code(p);
      if (w != keep && w != -5) g.setcode(p, 0);
    }
}

void clearmidmark3d(const Nodegrid& g, hxint keep, hxint i1, hxint di1, hxint j1, hxint dj1,
                    hxint k1, hxint dk1, hxint i2, hxint di2, hxint j2, hxint dj2, hxint k2,
                    hxint dk2) {
  if (idxtab.nodestep == 1 || partrecords.previewseq != 0) return;
  const hxint lo[3] = {i1 + di1 >= 1 ? i1 + di1 : i1, j1 + dj1 >= 1 ? j1 + dj1 : j1,
                       k1 + dk1 >= 1 ? k1 + dk1 : k1};
  const hxint hi[3] = {i2 + di2 <= g.ni ? i2 + di2 : i2, j2 + dj2 <= g.nj ? j2 + dj2 : j2,
                       k2 + dk2 <= g.nk ? k2 + dk2 : k2};
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        if (i % 2 + j % 2 + k % 2 != 2) continue;
        const hxint p = g.at(i, j, k);
        const hxint w = g.code(p);
        if (w != keep && w != -5) g.setcode(p, 0);
      }
}

void shellmidfill(const Nodegrid& g) {
  const hxint s = idxtab.nodestep;
  if (s < 2) return;
  // Along direction d of the lines at every s-th index of the other.
  for (int d = 0; d < 2; ++d) {
    const hxint n = d == 0 ? g.ni : g.nj, other = d == 0 ? g.nj : g.ni;
    for (hxint line = 1; line <= other; line += s)
      for (hxint c = 1; c + s <= n; c += s) {
        auto at = [&](hxint q) { return d == 0 ? g.at(q, line, 1) : g.at(line, q, 1); };
        const hxint pa = at(c), pb = at(c + s);
        if (!(g.code(pa) < 0 && g.code(pb) < 0)) continue;
        double t = 0.0, h = 1.0;
        for (hxint m = 1; m < s; ++m) {
          t += 1.0 / static_cast<double>(s);
          h -= 1.0 / static_cast<double>(s);
          const hxint p = at(c + m);
          if (g.code(p) != 0) continue;
          for (int k = 0; k < 2; ++k) g.set(k, p, t * g.get(k, pb) + h * g.get(k, pa));
          g.setcode(p, -4);
        }
      }
  }
}

}  // namespace hx
