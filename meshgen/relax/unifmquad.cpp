// The node update of the uniform relaxation of face regions: see
// unifmquad.h.
#include "meshgen/relax/unifmquad.h"

#include <algorithm>
#include <cmath>

#include "geometry/projection/projrelax.h"
#include "input/coordsys.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/unifmgroups.h"
#include "part/bitfield.h"

namespace hx {

namespace {

bool cyl(hxint coordkind) { return coordkind == partcylindrical; }

void tocart(Vec3& p) {
  double a = 0.0;
  cyl2cartline(&p.x, &p.y, &p.z, &a, 1, 1, 1, 1, 1, 0, 0, 0, 1);
}
void tocyl(Vec3& p, double ref) { cart2cylline(&p.x, &p.y, &p.z, &ref, 1, 1, 1, 1, 1, 0, 0, 0, 1); }

Vec3 srcat(const Ubuffers& b, hxint p) { return {b.src[0](p), b.src[1](p), b.src[2](p)}; }

// The two edge differences of one coordinate at the centre corner c.
void quadedges(int c, const double v[4], double& e1, double& e2) {
  // e1 runs in the sense of corner 1 to 2 and e2 in the sense of corner 1 to 4, whichever corner
  // is the centre. At centre 3 that makes e1 = v3 - v4 and e2 = v3 - v2, counting corners from 1.
  switch (c) {
    case 1: e1 = v[1] - v[0], e2 = v[3] - v[0]; break;
    case 2: e1 = v[1] - v[0], e2 = v[2] - v[1]; break;
    case 3: e1 = v[2] - v[3], e2 = v[2] - v[1]; break;
    default: e1 = v[2] - v[3], e2 = v[3] - v[0]; break;
  }
}

// w = 1 takes the new position P entirely, w = 0 leaves the old position Q.
Vec3 blend(Vec3 P, Vec3 Q, double w) { return w * P + (1.0 - w) * Q; }

// The node keeps its source position (a fan that gives no average).
void keep(const Ubuffers& b, hxint p) {
  // Unlike put, this does not set the node's code to relaxmoved.
  for (int c = 0; c < 3; ++c) b.dst[c].set(p, b.src[c](p));
}

void put(const Uface& u, const Ubuffers& b, hxint p, Vec3 v) {
  b.dst[0].set(p, v.x);
  b.dst[1].set(p, v.y);
  b.dst[2].set(p, v.z);
  u.g.setcode(p, relaxmoved);
}

}  // namespace

// Where one edge at the centre has shrunk to almost nothing beside the other, its far end is
// replaced by the opposite corner. This must run before quadframe, which needs a direction for
// both edges. If both edges have zero length, neither test holds and the quad stays as it is.
void quadpinch(Ufan& f) {
  for (int q = 0; q < f.n; ++q) {
    const int c = f.centre[q] - 1, p = (c + 3) % 4, nx = (c + 1) % 4, o = (c + 2) % 4;
    const double bq = norm2(f.x[q][p] - f.x[q][c]);
    const double e = norm2(f.x[q][nx] - f.x[q][c]);
    if (1e-8 * bq > e) f.x[q][nx] = f.x[q][o];
    else if (bq < 1e-8 * e) f.x[q][p] = f.x[q][o];
  }
}

// Gives each quad flat coordinates in the plane of its two edges at the centre, with the centre at
// (0, 0). fanaverage takes its weights from these and its positions from f.x.
void quadframe(const Ufan& f, double U[][4], double V[][4]) {
  for (int q = 0; q < f.n; ++q) {
    const int c = f.centre[q];
    const Vec3 xc = f.x[q][c - 1];
    const Vec3 a1 = unit(f.x[q][c % 4] - xc), a2 = unit(f.x[q][(c + 2) % 4] - xc);
    const Vec3 nrm = unit(cross(a1, a2));
    // The signs turn t into the sense of corner 1 to 2, or 4 to 3, for all four centres, matching
    // e1 in quadedges.
    Vec3 t = c == 1 ? a1 : (c == 2 ? -a2 : (c == 3 ? -a1 : a2));
    t = unit(t - dot(t, nrm) * nrm);
    // The sense of s has no effect on the result, as fanaverage uses V in squares and in products
    // of two V differences.
    const Vec3 s = unit(cross(t, nrm));
    for (int k = 0; k < 4; ++k) {
      U[q][k] = dot(t, f.x[q][k] - xc);
      V[q][k] = dot(s, f.x[q][k] - xc);
    }
  }
}

bool fanaverage(const Ufan& f, const double U[][4], const double V[][4], Vec3& p) {
  // By centre corner: its neighbour along the first direction, its neighbour along the second, and
  // its diagonal. Centre 3 has 4, 2 and 1.
  static constexpr int first[4] = {2, 1, 4, 3}, second[4] = {4, 3, 2, 1}, diag[4] = {3, 4, 1, 2};
  Vec3 S{};
  double W = 0.0;
  for (int q = 0; q < f.n; ++q) {
    const double* u = U[q];
    const double* v = V[q];
    // x1 and x2 are the mean differences across the quad in the first and second direction; alpha
    // and gamma are their squared lengths and beta their dot product.
    const double x1u = (u[1] + u[2] - u[0] - u[3]) / 2, x1v = (v[1] + v[2] - v[0] - v[3]) / 2;
    const double x2u = (u[2] + u[3] - u[0] - u[1]) / 2, x2v = (v[2] + v[3] - v[0] - v[1]) / 2;
    const double alpha = x1u * x1u + x1v * x1v, gamma = x2u * x2u + x2v * x2v;
    const double beta = x1u * x2u + x1v * x2v;
    const int c = f.centre[q];
    double e1u = 0, e2u = 0, e1v = 0, e2v = 0;
    quadedges(c, u, e1u, e2u);
    quadedges(c, v, e1v, e2v);
    const double D = e1u * e1u + e1v * e1v, E = e2u * e2u + e2v * e2v;
    // A neighbour is weighted by the lengths in the other direction, the diagonal by the skew. In
    // a unit square the weights are 2, 2 and 0, so four such squares give W = 16 and the four
    // neighbours count 4/16 each.
    const double wf = gamma + E, ws = alpha + D, wd = (c == 1 || c == 3) ? -beta : beta;
    S = S + wf * f.x[q][first[c - 1] - 1] + ws * f.x[q][second[c - 1] - 1] + wd * f.x[q][diag[c - 1] - 1];
    W += wf + ws + wd;
  }
  constexpr double tiny = 3.16e-18;
  const double aw = std::fabs(W);
  // Written as a negated test so that a NaN also fails, as does W = 0. The caller's p is left
  // untouched on failure.
  if (!(aw > tiny * std::fabs(S.x) && aw > tiny * std::fabs(S.y) && aw > tiny * std::fabs(S.z)))
    return false;
  p = {S.x / W, S.y / W, S.z / W};
  return true;
}

void unifmface(const Uface& u, const Ubuffers& b, double w) {
  const Nodegrid& g = u.g;
  const hxint s = u.s;
  const hxint step[3] = {1, g.ni, g.ni * g.nj};
  static constexpr int cellab[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  static constexpr int cornerab[4][2] = {{-1, -1}, {0, -1}, {0, 0}, {-1, 0}};
  // The node's corner in each of the four cells: in cell 0, offset (0, 0) plus corner 3 at (0, 0)
  // is the node itself.
  static constexpr int centre[4] = {3, 4, 2, 1};
  Ufan f;
  double U[Ufan::cap][4], V[Ufan::cap][4];
  for (const Regbox& r : u.regions) {
    int cdir = -1;
    for (int d = 0; d < 3; ++d)
      if (r[d] == r[d + 3]) cdir = d;
    if (cdir < 0) continue;
    const int da = (cdir + 1) % 3, db = (cdir + 2) % 3;
    const hxint ea = s * step[da], eb = s * step[db];
    hxint at[3] = {r[0], r[1], r[2]};
    // Border nodes are left out, so all four cells around a node lie within the region; a region
    // one step wide has no node to move here.
    for (hxint vb = r[db] + s; vb <= r[db + 3] - s; vb += s)
      for (hxint va = r[da] + s; va <= r[da + 3] - s; va += s) {
        at[da] = va;
        at[db] = vb;
        const hxint p = g.at(at[0], at[1], at[2]);
        if (g.code(p) == -5) continue;
        bool live = true;
        // All nine nodes of the patch must pass relaxcounted, as the fan reads every one of them.
        for (int oa = -1; oa <= 1 && live; ++oa)
          for (int ob = -1; ob <= 1 && live; ++ob) live = relaxcounted(g.code(p + oa * ea + ob * eb));
        if (!live) continue;
        f.n = 4;
        for (int q = 0; q < 4; ++q) {
          f.centre[q] = centre[q];
          for (int k = 0; k < 4; ++k) {
            const hxint at2 = p + (cellab[q][0] + cornerab[k][0]) * ea + (cellab[q][1] + cornerab[k][1]) * eb;
            Vec3 v = srcat(b, at2);
            if (cyl(u.coordkind)) tocart(v);
            f.x[q][k] = v;
          }
        }
        quadpinch(f);
        quadframe(f, U, V);
        const Vec3 Q = srcat(b, p);
        Vec3 P;
        if (!fanaverage(f, U, V, P)) {
          keep(b, p);
          continue;
        }
        // The average is formed in Cartesian space, but the blend mixes radius and angle, so P
        // goes back to cylindrical form first, with the old angle as reference.
        if (cyl(u.coordkind)) tocyl(P, Q.y);
        put(u, b, p, blend(P, Q, w));
      }
  }
}

void unifmbnd(const Uface& u, const Ubuffers& b, double w, hxint& nwarn) {
  const Nodegrid& g = u.g;
  Ufan f;
  double U[Ufan::cap][4], V[Ufan::cap][4];
  hxint L[unifmmaxmembers];
  for (hxint n = 1; n <= u.n; ++n) {
    if (bfget1(u.bits.data(), n - 1) == 0) continue;
    const hxint first = u.P[n - 1], last = u.P[n];
    // The fan arrays hold Ufan::cap quads; a node with more is passed over without a write.
    if (last - first > Ufan::cap) continue;
    // The members: one node or a group.
    const hxint d = u.D[n - 1];
    int m = 0;
    // Positive d is a single node at position d, negative d is group -d, and 0 leaves the list
    // empty. L holds positions from 0, so later uses add 1.
    if (d > 0) {
      L[m++] = d - 1;
    } else if (d < 0) {
      if (u.G[-d] - u.G[-d - 1] > unifmmaxmembers) continue;
      for (hxint e = u.G[-d - 1]; e < u.G[-d]; ++e) L[m++] = u.members[e - 1];
    }
    if (m == 0) continue;
    f.n = 0;
    bool ok = true;
    for (hxint e = first; e < last && ok; ++e) {
      // The code packs the quad's family and its base node: 17 is family 2 at base position 5.
      const hxint code = u.quads[e - 1], fam = code % 3;
      hxint bi = 0, bj = 0, bk = 0;
      linijk(u.nums.ni, u.nums.nj, code / 3, bi, bj, bk);
      int c = 0;
      for (hxint k = 1; k <= 4 && ok; ++k) {
        hxint di = 0, dj = 0, dk = 0;
        quadcorner(fam, u.s, k, di, dj, dk);
        const hxint p = g.at(bi + di, bj + dj, bk + dk);
        ok = relaxcounted(g.code(p));
        // The first corner carrying n becomes the centre, even if glueing gives the quad that
        // number twice.
        if (c == 0 && u.nums.w[p - 1] == n) c = static_cast<int>(k);
        Vec3 v = srcat(b, p);
        if (cyl(u.coordkind)) tocart(v);
        f.x[f.n][k - 1] = v;
      }
      f.centre[f.n] = c == 0 ? 1 : c;
      ++f.n;
    }
    if (!ok) continue;
    quadpinch(f);
    quadframe(f, U, V);
    // With more than four quads the step is limited: w = 1 and five quads still keep 0.2 of the
    // old position.
    const double wn = f.n > 4 ? std::min(w, 0.8) : w;
    const hxint p0 = L[0] + 1;
    const Vec3 Q = srcat(b, p0);
    Vec3 P;
    if (!fanaverage(f, U, V, P)) {
      // Members return to their own source positions here, not to that of the first member.
      for (int q = 0; q < m; ++q) keep(b, L[q] + 1);
      continue;
    }
    if (cyl(u.coordkind)) tocyl(P, Q.y);
    P = blend(P, Q, wn);
    // Projection follows the blend, because blending afterwards could pull the node off its
    // surface again.
    if (const std::vector<Srfentry>* list = u.surfs.ofnumber(n)) {
      hxint i = 0, j = 0, k = 0;
      linijk(u.nums.ni, u.nums.nj, L[0], i, j, k);
      projsrflist(P, u.coordkind, *list, Projnode{i, j, k}, u.scale, nwarn);
    }
    for (int q = 0; q < m; ++q) {
      const hxint p = L[q] + 1;
      Vec3 v = P;
      // The reference is the angle that dst holds before this write. With P at 359 degrees and a
      // member at 1, the difference 358 exceeds 180 and the member gets -1.
      if (cyl(u.coordkind) && d < 0) {
        // Each member keeps its own side of the 0/360 seam.
        const double ref = b.dst[1](p);
        while (v.y - ref > 180.0) v.y -= 360.0;
        while (v.y - ref < -180.0) v.y += 360.0;
      }
      put(u, b, p, v);
    }
  }
}

}  // namespace hx
