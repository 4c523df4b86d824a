// Volume interpolation: see tfvolume.h.
#include "meshgen/tfvolume.h"

#include <algorithm>
#include <cmath>

#include "meshgen/tfface.h"
#include "part/partidx.h"
#include "part/partopts.h"

namespace hx {

namespace {

// Relative threshold for the Newton determinant in quadinvmap, also handed to cartpair by
// distance. In quadinvmap it is scaled by the numerators, so the test does not depend on the size
// of the cell.
constexpr double tiny = 3.16e-18;
// Start value for the smallest squared distance in parameter space. A cell in facepoint counts
// only when it lies below this, so a cell whose matched point is thrown farther away is never
// chosen.
constexpr double nodist = 3.16e18;

// One face of the region: flat direction, layer (1 low, 2 high) and its
// full index; the running directions a < b with their ranges; the two
// parameter arrays (along a and along b), shaped with 2 in the flat place.
struct Vface {
  int flat = 0, da = 1, db = 2;
  hxint layer = 1, at = 0;
  hxint a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  Realout Fa{static_cast<double*>(nullptr)}, Fb{static_cast<double*>(nullptr)};
  // Node counts along a and b, which are also the bucket counts in those directions.
  hxint np = 0, nq = 0;
  std::int64_t* list = nullptr;   // node ordinals grouped by bucket
  std::int64_t* start = nullptr;  // first list position of each bucket, then the end
};

// The grid, the node step h and the region's box, with the index arithmetic shared by the face,
// edge and blend steps. It holds the grid by reference, so the grid must outlive it.
struct Volume {
  const Nodegrid& g;
  hxint h;
  hxint box[6];
  // Position in a two-layer parameter array of flat direction f: the flat
  // index replaced by the layer.
  hxint fpos(int f, hxint layer, hxint i, hxint j, hxint k) const {
    // The caller's index in direction f is overwritten by the layer, so callers may pass 0 there.
    // Positions start at 1: with ni = 5, f = 1, layer 2, i = 3 and k = 4 the result is 3 + 5 * (1
    // + 2 * 3) = 38.
    hxint x[3] = {i, j, k};
    hxint n[3] = {g.ni, g.nj, g.nk};
    x[f] = layer;
    n[f] = 2;
    return x[0] + n[0] * ((x[1] - 1) + n[1] * (x[2] - 1));
  }
  // Grid position of the face node with running indices a and b; the flat index comes from the
  // face.
  hxint node(const Vface& f, hxint a, hxint b) const {
    hxint x[3];
    x[f.flat] = f.at;
    x[f.da] = a;
    x[f.db] = b;
    return g.at(x[0], x[1], x[2]);
  }
  // Position of the same node in the face's parameter arrays. It must not be mixed with node():
  // the flat index here becomes the layer, so the two numberings differ.
  hxint ppos(const Vface& f, hxint a, hxint b) const {
    hxint x[3];
    x[f.flat] = f.at;
    x[f.da] = a;
    x[f.db] = b;
    return fpos(f.flat, f.layer, x[0], x[1], x[2]);
  }
};

// The separation goes through cartpair with the part's coordinate kind instead of a plain
// difference of stored coordinates, and the length is the root of the summed squares.
double distance(const Nodegrid& g, hxint a, hxint b) {
  double d[3];
  cartpair(g, partcoordkind(), a, b, tiny, d);
  return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
}

// The normalised arc lengths along the face's lines: along a (over the
// lines of b) into Fa, then along b (over the lines of a) into Fb.
void faceparams(const Volume& v, const Vface& f) {
  // Both passes run the same code with the roles of a and b exchanged: l picks the line, r runs
  // along it. The extent r2 - r1 must be a multiple of h, or the running sum never reaches the
  // entry at r2 that is read as the total.
  for (int pass = 0; pass < 2; ++pass) {
    const bool alonga = pass == 0;
    const hxint l1 = alonga ? f.b1 : f.a1, l2 = alonga ? f.b2 : f.a2;
    const hxint r1 = alonga ? f.a1 : f.b1, r2 = alonga ? f.a2 : f.b2;
    Realout F = alonga ? f.Fa : f.Fb;
    for (hxint l = l1; l <= l2; l += v.h) {
      auto nd = [&](hxint r) { return alonga ? v.node(f, r, l) : v.node(f, l, r); };
      auto pp = [&](hxint r) { return alonga ? v.ppos(f, r, l) : v.ppos(f, l, r); };
      F.set(pp(r1), 0.0);
      for (hxint r = r1 + v.h; r <= r2; r += v.h) F.set(pp(r), F(pp(r - v.h)) + distance(v.g, nd(r), nd(r - v.h)));
      // Read before the division loop overwrites that entry. Segment lengths 1 and 3 give the sums
      // 0, 1, 4 and the parameters 0, 0.25, 1. A line of zero length has no usable arc length, so
      // its parameters follow the index instead: 0, 0.5, 1 for three nodes.
      const double total = F(pp(r2));
      for (hxint r = r1 + v.h; r <= r2; r += v.h)
        F.set(pp(r), total > 0.0 ? F(pp(r)) / total
                                 : static_cast<double>(r - r1) / static_cast<double>(r2 - r1));
      // Each line ends at exactly 1, the upper limit against which edgepoint compares its
      // parameter.
      F.set(pp(r2), 1.0);
    }
  }
}

// Truncation gives bucket 2 for p = 0.6 and n = 5 (0.6 * 4 = 2.4). The clamp matters because
// blended parameters can leave 0 to 1, and they then use the first or last bucket.
hxint bucketof(double p, hxint n) {
  hxint c = static_cast<hxint>(std::trunc(p * static_cast<double>(n - 1)));
  return std::clamp<hxint>(c, 0, n - 1);
}

// The bucket index of the face over its two parameters.
void parmbuckets(const Volume& v, Vface& f, std::int64_t*& pool) {
  f.np = (f.a2 - f.a1) / v.h + 1;
  f.nq = (f.b2 - f.b1) / v.h + 1;
  const hxint nb = f.np * f.nq;
  f.list = pool;
  f.start = pool + nb;
  // The face uses nb words for the list and nb + 1 for the starts, and the next face continues
  // behind them. The caller's bucket area must hold this sum over all six faces.
  pool += 2 * nb + 1;
  auto bucket = [&](hxint ia, hxint ib) {
    const hxint p = v.ppos(f, f.a1 + ia * v.h, f.b1 + ib * v.h);
    return bucketof(f.Fb(p), f.nq) * f.np + bucketof(f.Fa(p), f.np);
  };
  for (hxint b = 0; b <= nb; ++b) f.start[b] = 0;
  // Counts go one place up, so that the prefix sum below turns them into first positions: counts
  // 2, 0, 1 become starts 0, 2, 2, 3.
  for (hxint ib = 0; ib < f.nq; ++ib)
    for (hxint ia = 0; ia < f.np; ++ia) ++f.start[bucket(ia, ib) + 1];
  for (hxint b = 1; b <= nb; ++b) f.start[b] += f.start[b - 1];
  // The list positions taken as the nodes are placed, then moved back.
  for (hxint ib = 0; ib < f.nq; ++ib)
    for (hxint ia = 0; ia < f.np; ++ia) f.list[f.start[bucket(ia, ib)]++] = ia + f.np * ib;
  // Placing the nodes advanced each start to the end of its bucket, which is the start of the next
  // one. In the example 2, 2, 3, 3 shifts back to 0, 2, 2, 3. The loop must run downwards, or it
  // would copy values already shifted.
  for (hxint b = nb; b >= 1; --b) f.start[b] = f.start[b - 1];
  f.start[0] = 0;
}

// The point of an edge along direction d at parameter p: nodes d1..d2 of
// the line through fixed, parameters from F at the given positions.
template <class Node, class Par>
void edgepoint(const Volume& v, double p, hxint d1, hxint d2, Node node, Par par, double out[3]) {
  // Parameters at or beyond an end take the end node itself, so an edge is never extrapolated.
  hxint at = 0;
  double lambda = 0.0;
  if (p <= par(d1)) {
    at = d1;
  } else if (p >= par(d2)) {
    at = d2;
  } else {
    // The walk down stops at the last node whose parameter is not above p, so par(e) <= p <
    // par(e2) and the divisor of lambda is positive even when other nodes share a parameter. For
    // parameters 0, 0.25, 1 and p = 0.4, lambda is 0.6 / 0.75 = 0.8, the weight of the lower node.
    hxint e = d2;
    while (e > d1 && par(e) > p) e -= v.h;
    const hxint e2 = e + v.h;
    lambda = (par(e2) - p) / (par(e2) - par(e));
    for (int c = 0; c < 3; ++c)
      out[c] = lambda * v.g.get(c, node(e)) + (1.0 - lambda) * v.g.get(c, node(e2));
    return;
  }
  for (int c = 0; c < 3; ++c) out[c] = v.g.get(c, node(at));
}

// The point of the face at parameters (p, q).
void facepoint(const Volume& v, const Vface& f, double p, double q, double out[3]) {
  // Inverts the face's parameter map: find the node nearest (p, q), then the cell around it that
  // matches the target best, then blend that cell's corner coordinates. This needs both the
  // parameters and the bucket index of the face.
  const hxint h = v.h;
  auto par = [&](hxint a, hxint b, double t[2]) {
    const hxint pp = v.ppos(f, a, b);
    t[0] = f.Fa(pp);
    t[1] = f.Fb(pp);
  };
  // 1. and 2. The nearest node by rings of buckets.
  const hxint cp = bucketof(p, f.np), cq = bucketof(q, f.nq);
  double best = -1.0;
  hxint an = f.a1, bn = f.b1;
  hxint foundring = -1;
  // One ring beyond the first hit is searched as well, because buckets truncate. With five buckets
  // and p = 0.5, a node at 0.74 shares bucket 2 with the target, while the nearer one at 0.49 sits
  // in bucket 1.
  for (hxint r = 0; r <= std::max(f.np, f.nq); ++r) {
    for (hxint row = std::max<hxint>(cq - r, 0); row <= std::min(cq + r, f.nq - 1); ++row) {
      const bool edgerow = row == cq - r || row == cq + r;
      for (hxint col = std::max<hxint>(cp - r, 0); col <= std::min(cp + r, f.np - 1); ++col) {
        // Inside the ring's rim the buckets were visited at smaller r, so only the border is read.
        if (!edgerow && col != cp - r && col != cp + r) continue;
        const hxint b = row * f.np + col;
        for (hxint e = f.start[b]; e < f.start[b + 1]; ++e) {
          // The ordinal packs both offsets as ia + np * ib: with np = 4, ordinal 6 is ia = 2, ib =
          // 1.
          const hxint ord = f.list[e];
          const hxint a = f.a1 + (ord % f.np) * h, bb = f.b1 + (ord / f.np) * h;
          double t[2];
          par(a, bb, t);
          const double d = (t[0] - p) * (t[0] - p) + (t[1] - q) * (t[1] - q);
          if (best < 0.0 || d < best) {
            best = d;
            an = a;
            bn = bb;
          }
        }
      }
    }
    if (best >= 0.0 && foundring < 0) foundring = r;
    if (foundring >= 0 && r == foundring + 1) break;
  }
  // 3. and 4. The cell that holds the target.
  const double target[2] = {p, q};
  double bestd = nodist, alpha = 0.0, beta = 0.0;
  hxint ca = -1, cb = -1;
  auto trycell = [&](hxint a0, hxint b0) {
    // Cells reaching past the face are ignored, so callers can name neighbours of border nodes
    // freely.
    if (a0 < f.a1 || a0 + h > f.a2 || b0 < f.b1 || b0 + h > f.b2) return;
    double c1[2], c2[2], c3[2], c4[2], al = 0.0, be = 0.0, m[2];
    par(a0, b0, c1);
    // The corners go round the cell, so alpha runs along a and beta along b; the final blend
    // relies on this order.
    par(a0 + h, b0, c2);
    par(a0 + h, b0 + h, c3);
    par(a0, b0 + h, c4);
    quadinvmap(target, c1, c2, c3, c4, al, be, m);
    // Zero, up to rounding, when the cell contains the target, otherwise the squared distance to
    // the cell's nearest point. The smallest wins, and on a tie the cell tried first stays.
    const double d = (m[0] - p) * (m[0] - p) + (m[1] - q) * (m[1] - q);
    if (d < bestd) {
      bestd = d;
      alpha = al;
      beta = be;
      ca = a0;
      cb = b0;
    }
  };
  trycell(an - h, bn - h);
  trycell(an, bn - h);
  trycell(an - h, bn);
  trycell(an, bn);
  // Wider rings of cells are tried only while the best match is over 2 away in parameter units (4
  // squared), as when the nearby cells have collapsed. The loop ends once the ring has passed the
  // face on all four sides.
  for (hxint m = h; bestd > 4.0; m += h) {
    for (hxint a0 = an - m; a0 <= an + m; a0 += h)
      for (hxint b0 = bn - m; b0 <= bn + m; b0 += h)
        if (a0 == an - m || a0 == an + m || b0 == bn - m || b0 == bn + m) trycell(a0, b0);
    if (an - m < f.a1 && an + m > f.a2 - h && bn - m < f.b1 && bn + m > f.b2 - h) break;
  }
  // No cell came below nodist, so the nearest node stands in for the point.
  if (ca < 0) {
    for (int c = 0; c < 3; ++c) out[c] = v.g.get(c, v.node(f, an, bn));
    return;
  }
  // 5. The bilinear blend of the cell's corners.
  const hxint n00 = v.node(f, ca, cb), n01 = v.node(f, ca, cb + h), n10 = v.node(f, ca + h, cb),
              n11 = v.node(f, ca + h, cb + h);
  for (int c = 0; c < 3; ++c)
    out[c] = (1.0 - alpha) * (1.0 - beta) * v.g.get(c, n00) + (1.0 - alpha) * beta * v.g.get(c, n01) +
             alpha * (1.0 - beta) * v.g.get(c, n10) + alpha * beta * v.g.get(c, n11);
}

}  // namespace

// Finds alpha and beta for which the bilinear map of the corners p1 to p4 gives t, with m the
// point actually matched. A side-based guess is refined by Newton steps; a target outside the cell
// is moved to the nearest boundary point, so m then differs from t.
void quadinvmap(const double t[2], const double p1[2], const double p2[2], const double p3[2],
                const double p4[2], double& alpha, double& beta, double m[2]) {
  const double* P[4] = {p1, p2, p3, p4};
  // Corner order: p1 is (0, 0), p2 (1, 0), p3 (1, 1) and p4 (0, 1) in (alpha, beta).
  auto bil = [&](double a, double b, double out[2]) {
    for (int c = 0; c < 2; ++c)
      out[c] = (1.0 - a) * ((1.0 - b) * p1[c] + b * p4[c]) + a * ((1.0 - b) * p2[c] + b * p3[c]);
  };
  // 1. and 2. An initial guess from the first usable side.
  int side = -1;
  double ag = 0.0, bg = 0.0;
  // Each side in turn serves as the base of a local frame; the next is tried when its length or a
  // divisor is negligible, so a cell with one collapsed side still gets a guess.
  for (int s = 0; s < 4 && side < 0; ++s) {
    const double* a = P[s];
    const double* b = P[(s + 1) % 4];
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double L = std::hypot(ex, ey);
    if (L == 0.0) continue;
    const double ux = ex / L, uy = ey / L;
    auto along = [&](const double* x) { return (x[0] - a[0]) * ux + (x[1] - a[1]) * uy; };
    auto across = [&](const double* x) { return -(x[0] - a[0]) * uy + (x[1] - a[1]) * ux; };
    const double E = along(t);
    if (L <= std::fabs(E) * 1e-5) continue;
    const double A2 = along(P[(s + 2) % 4]), C2 = across(P[(s + 2) % 4]);
    const double A3 = along(P[(s + 3) % 4]), C3 = across(P[(s + 3) % 4]);
    const double Ct = across(t);
    const double den = (C2 - C3) * E - C2 * A3 + A2 * C3;
    const double num = Ct * (A2 - A3);
    if (std::fabs(den) <= std::fabs(num) * 1e-5 || std::fabs(A2 - A3) <= std::fabs(E - A3) * 1e-5)
      continue;
    // b1 is the target's height over the base divided by the opposite side's height at the same
    // place along it. a1 then mixes the fractions along the two sides. For a unit square and t =
    // (0.3, 0.6), side 0 gives b1 = 0.6 and a1 = 0.3.
    const double b1 = num / den;
    const double a1 = b1 * (E - A3) / (A2 - A3) + (1.0 - b1) * E / L;
    side = s;
    // Turns the side's own fractions into alpha and beta. Side 1 runs from p2 to p3, so its length
    // fraction is beta, and its height, measured inwards from alpha = 1, gives 1 - b1.
    switch (s) {
      case 0: ag = a1, bg = b1; break;
      case 1: ag = 1.0 - b1, bg = a1; break;
      case 2: ag = 1.0 - a1, bg = 1.0 - b1; break;
      default: ag = b1, bg = 1.0 - a1; break;
    }
  }
  if (side < 0) {
    // 6. Every side unusable: how far the target lies outside the corners' box.
    double g = 0.0;
    for (int c = 0; c < 2; ++c) {
      double lo = P[0][c], hi = P[0][c];
      for (const double* q : P) lo = std::min(lo, q[c]), hi = std::max(hi, q[c]);
      const double range = hi - lo;
      const double excess = t[c] > hi ? t[c] - hi : (t[c] < lo ? lo - t[c] : 0.0);
      // Excess is measured in box widths and capped at 1e10 for a flat box. Four corners at (0.5,
      // 0.5) with t = (0.9, 0.5) give g = 1e10.
      if (excess > 0.0) g = std::max(g, range <= 1e-10 * excess ? 1e10 : excess / range);
    }
    alpha = beta = g;
    for (int c = 0; c < 2; ++c) {
      if (g <= 2.0) {
        m[c] = (p1[c] + p2[c] + p3[c] + p4[c]) / 4.0;
      } else {
        // A matched point this remote makes facepoint rank the cell behind any reasonable one. In
        // the example above m is about 2e10 in both components, whose squared distance exceeds
        // nodist.
        m[c] = (std::fabs(p1[c]) + std::fabs(p2[c]) + std::fabs(p3[c]) + std::fabs(p4[c])) * g + 100000.0;
      }
    }
    return;
  }
  // 3. Newton steps near the cell.
  if (std::fabs(ag - 0.5) < 1.0 && std::fabs(bg - 0.5) < 1.0) {
    // At most six steps, each solving the 2 by 2 system of the map's derivatives by Cramer's rule.
    // A vanishing determinant ends the loop and keeps the last estimate.
    for (int it = 0; it < 6; ++it) {
      double b[2];
      bil(ag, bg, b);
      const double rx = t[0] - b[0], ry = t[1] - b[1];
      if (rx == 0.0 && ry == 0.0) break;
      const double jax = (1.0 - bg) * (p2[0] - p1[0]) + bg * (p3[0] - p4[0]);
      const double jay = (1.0 - bg) * (p2[1] - p1[1]) + bg * (p3[1] - p4[1]);
      const double jbx = (1.0 - ag) * (p4[0] - p1[0]) + ag * (p3[0] - p2[0]);
      const double jby = (1.0 - ag) * (p4[1] - p1[1]) + ag * (p3[1] - p2[1]);
      const double det = jax * jby - jay * jbx;
      const double na = rx * jby - ry * jbx, nb = jax * ry - jay * rx;
      if (std::fabs(det) <= tiny * std::fabs(na) || std::fabs(det) <= tiny * std::fabs(nb) ||
          det == 0.0)
        break;
      ag += na / det;
      bg += nb / det;
    }
  }
  // 4. Inside: the matched point.
  if (std::fabs(ag - 0.5) <= 0.5 && std::fabs(bg - 0.5) <= 0.5) {
    alpha = ag;
    beta = bg;
    bil(ag, bg, m);
    return;
  }
  // 5. Outside: the nearest point of the boundary.
  double best = -1.0;
  // Projects the target onto all four sides and keeps the closest foot. lam is clamped so the foot
  // stays between the corners, and a side without length scores nodist.
  for (int s = 0; s < 4; ++s) {
    const double* a = P[s];
    const double* b = P[(s + 1) % 4];
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double dot = (t[0] - a[0]) * ex + (t[1] - a[1]) * ey;
    const double len2 = ex * ex + ey * ey;
    double lam = 0.0, d = nodist, q[2] = {a[0], a[1]};
    if (len2 > 1e-36 * std::fabs(dot)) {
      lam = std::clamp(dot / len2, 0.0, 1.0);
      q[0] = a[0] + lam * ex;
      q[1] = a[1] + lam * ey;
      d = (t[0] - q[0]) * (t[0] - q[0]) + (t[1] - q[1]) * (t[1] - q[1]);
    }
    if (best < 0.0 || d < best) {
      best = d;
      m[0] = q[0];
      m[1] = q[1];
      // Sides 2 and 3 run against alpha and beta, hence 1 - lam.
      switch (s) {
        case 0: alpha = lam, beta = 0.0; break;
        case 1: alpha = 1.0, beta = lam; break;
        case 2: alpha = 1.0 - lam, beta = 1.0; break;
        default: alpha = 0.0, beta = 1.0 - lam; break;
      }
    }
  }
}

// Fills the interior nodes from the six faces, whose nodes must already be in place. Work runs in
// a fixed order: face parameters, bucket indexes, corners, then for each interior node its
// parameters, edge points, face points and the blend.
void tfvolume(const Nodegrid& g, const hxint box[6], const Tfscratch& w) {
  Volume v{g, idxtab.nodestep, {box[0], box[1], box[2], box[3], box[4], box[5]}};
  const hxint h = v.h;
  const hxint i1 = box[0], j1 = box[1], k1 = box[2], i2 = box[3], j2 = box[4], k2 = box[5];
  // A region thinner than one step in some direction is left untouched; this also keeps the index
  // fractions below from dividing by zero.
  if (i2 - i1 < h || j2 - j1 < h || k2 - k1 < h) return;
  // The six two-layer parameter arrays.
  const Realout Fj_i(w.pi), Fk_i(w.pi + 2 * g.ni * g.nk);
  const Realout Fi_j(w.pj), Fk_j(w.pj + 2 * g.nj * g.nk);
  const Realout Fi_k(w.pk), Fj_k(w.pk + 2 * g.nj * g.nk);
  Vface f[6];  // i1, j1, k1, i2, j2, k2
  for (int s = 0; s < 6; ++s) {
    Vface& q = f[s];
    q.flat = s % 3;
    q.layer = s < 3 ? 1 : 2;
    q.at = box[s];
    q.da = q.flat == 0 ? 1 : 0;
    q.db = q.flat == 2 ? 1 : 2;
    q.a1 = box[q.da];
    q.a2 = box[q.da + 3];
    q.b1 = box[q.db];
    q.b2 = box[q.db + 3];
    // The low and high face of a direction share their two arrays and differ only in the layer.
    q.Fa = q.flat == 0 ? Fi_j : (q.flat == 1 ? Fj_i : Fk_i);
    q.Fb = q.flat == 0 ? Fi_k : (q.flat == 1 ? Fj_k : Fk_j);
  }
  // 1. Face parameters: i faces, j faces, k faces, low layer first.
  for (int flat = 0; flat < 3; ++flat)
    for (int s : {flat, flat + 3}) faceparams(v, f[s]);
  // 3. The bucket indexes.
  std::int64_t* pool = w.buckets;
  // Must follow the parameter step for all faces, since the buckets are computed from the finished
  // values.
  for (Vface& q : f) parmbuckets(v, q, pool);
  // 4. The corners.
  double K[2][2][2][3];
  for (int a = 0; a < 2; ++a)
    for (int b = 0; b < 2; ++b)
      for (int c = 0; c < 2; ++c)
        for (int d = 0; d < 3; ++d) K[a][b][c][d] = g.get(d, g.at(box[3 * a], box[1 + 3 * b], box[2 + 3 * c]));
  const hxint ii[2] = {i1, i2}, jj[2] = {j1, j2}, kk[2] = {k1, k2};
  // 5. Every interior node.
  for (hxint k = k1 + h; k <= k2 - h; k += h)
    for (hxint j = j1 + h; j <= j2 - h; j += h)
      for (hxint i = i1 + h; i <= i2 - h; i += h) {
        // Plain index fractions, used only to weight the face parameters against each other.
        const double a = static_cast<double>(i - i1) / static_cast<double>(i2 - i1);
        const double b = static_cast<double>(j - j1) / static_cast<double>(j2 - j1);
        const double c = static_cast<double>(k - k1) / static_cast<double>(k2 - k1);
        auto fji = [&](hxint l, hxint kq) { return Fj_i(v.fpos(1, l, i, 0, kq)); };
        auto fki = [&](hxint l) { return Fk_i(v.fpos(2, l, i, j, 0)); };
        auto fij = [&](hxint l, hxint kq) { return Fi_j(v.fpos(0, l, 0, j, kq)); };
        auto fkj = [&](hxint l) { return Fk_j(v.fpos(2, l, i, j, 0)); };
        auto fik = [&](hxint l, hxint jq) { return Fi_k(v.fpos(0, l, 0, jq, k)); };
        auto fjk = [&](hxint l) { return Fj_k(v.fpos(1, l, i, 0, k)); };
        // The i parameter blended from the two j faces and two k faces, less the four edges that
        // both pairs contain. If every face gives 0.3, the sum is 0.3 + 0.3 - 0.3 = 0.3.
        const double u = (1 - b) * fji(1, k) + b * fji(2, k) + (1 - c) * fki(1) + c * fki(2) -
                         (1 - c) * ((1 - b) * fji(1, k1) + b * fji(2, k1)) -
                         c * ((1 - b) * fji(1, k2) + b * fji(2, k2));
        const double vv = (1 - a) * fij(1, k) + a * fij(2, k) + (1 - c) * fkj(1) + c * fkj(2) -
                          (1 - c) * ((1 - a) * fij(1, k1) + a * fij(2, k1)) -
                          c * ((1 - a) * fij(1, k2) + a * fij(2, k2));
        const double ww = (1 - a) * fik(1, k) + a * fik(2, k) + (1 - b) * fjk(1) + b * fjk(2) -
                          (1 - b) * ((1 - a) * fik(1, j1) + a * fik(2, j1)) -
                          b * ((1 - a) * fik(1, j2) + a * fik(2, j2));
        // The twelve edge points.
        double Ei[2][2][3], Ej[2][2][3], Ek[2][2][3];
        for (int t = 0; t < 2; ++t)
          for (int r = 0; r < 2; ++r) {
            // Edge points use the parameters of one adjacent face; the layer t + 1 selects its low
            // or high side.
            edgepoint(
                v, u, i1, i2, [&](hxint e) { return g.at(e, jj[t], kk[r]); },
                [&](hxint e) { return Fj_i(v.fpos(1, t + 1, e, 0, kk[r])); }, Ei[t][r]);
            edgepoint(
                v, vv, j1, j2, [&](hxint e) { return g.at(ii[t], e, kk[r]); },
                [&](hxint e) { return Fi_j(v.fpos(0, t + 1, 0, e, kk[r])); }, Ej[t][r]);
            edgepoint(
                v, ww, k1, k2, [&](hxint e) { return g.at(ii[t], jj[r], e); },
                [&](hxint e) { return Fi_k(v.fpos(0, t + 1, 0, jj[r], e)); }, Ek[t][r]);
          }
        // The six face points.
        double Fp[6][3];
        facepoint(v, f[0], vv, ww, Fp[0]);
        facepoint(v, f[3], vv, ww, Fp[3]);
        facepoint(v, f[1], u, ww, Fp[1]);
        facepoint(v, f[4], u, ww, Fp[4]);
        facepoint(v, f[2], u, vv, Fp[2]);
        facepoint(v, f[5], u, vv, Fp[5]);
        const double U[2] = {1 - u, u}, V[2] = {1 - vv, vv}, W[2] = {1 - ww, ww};
        const hxint p = g.at(i, j, k);
        // Faces are added, edges subtracted and corners added back, because each edge lies in two
        // faces and each corner in three. For a constant coordinate X this gives 3X - 3X + X = X.
        for (int d = 0; d < 3; ++d) {
          double x = U[0] * Fp[0][d] + U[1] * Fp[3][d] + V[0] * Fp[1][d] + V[1] * Fp[4][d] +
                     W[0] * Fp[2][d] + W[1] * Fp[5][d];
          for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t) {
              x -= U[s] * V[t] * Ek[s][t][d];  // E_k at (i_s, j_t)
              x -= V[s] * W[t] * Ei[s][t][d];  // E_i at (j_s, k_t)
              x -= U[s] * W[t] * Ej[s][t][d];  // E_j at (i_s, k_t)
            }
          for (int s = 0; s < 2; ++s)
            for (int t = 0; t < 2; ++t)
              for (int r = 0; r < 2; ++r) x += U[s] * V[t] * W[r] * K[s][t][r][d];
          // Only face, edge and corner nodes are read for the blend, so writing an interior node
          // does not affect those computed later.
          g.set(d, p, x);
        }
      }
}

}  // namespace hx
