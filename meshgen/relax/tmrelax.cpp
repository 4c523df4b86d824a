// Thomas-Middlecoff relaxation: see tmrelax.h.
#include "meshgen/relax/tmrelax.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/parchunks.h"
#include "input/message.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/midnodes.h"
#include "meshgen/relax/relaxrec.h"
#include "meshgen/relax/relaxregion.h"
#include "meshgen/relax/tmfacerows.h"
#include "meshgen/interp/tfface.h"
#include "part/delflags.h"
#include "part/notbuilt.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/precstore.h"
#include "part/regions.h"

namespace hx {

namespace {

// 1/4 ln 25: neighbouring edges enter between 1:5 and 5:1 only.
constexpr double ratioclip = 0.8047189562170501;
// The relative size below which a metric sum counts as vanished.
constexpr double tiny = 3.16e-18;

// Working storage kept from record to record (grown, never shrunk), so
// that no sweep and no node allocates.
struct Tmwork {
  std::vector<double> p, q, line;  // face controls, one line
  std::vector<double> a[3], b[3];  // volume: the lines of the two face pairs of each direction
  std::vector<hxint> nodes;        // volume: the nodes the sweeps move
  std::vector<double> ctl[3];      // and their controls
};
Tmwork work;

double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
void cross3(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// The controls of the n nodes of one line from position p0 by stride,
// Cartesian differences through cartpair: out[1..n-2], gaps bridged.
void lineratios(const Nodegrid& g, hxint kind, double tol, hxint p0, hxint stride, hxint n,
                double* out) {
  if (n < 3) return;
  double d[3];
  cartpair(g, kind, p0, p0 + stride, tol, d);
  double sb = dot3(d, d);
  for (hxint m = 1; m <= n - 2; ++m) {
    cartpair(g, kind, p0 + m * stride, p0 + (m + 1) * stride, tol, d);
    const double sn = dot3(d, d);
    out[m] = tmratio(sb, sn);
    sb = sn;
  }
  ctlgapfill(out, n);
}

// A box as local extents at the node step.
struct Tmbox {
  hxint lo[3], hi[3], n[3], st[3];
  Tmbox(const Nodegrid& g, const hxint b[6], hxint s) {
    for (int d = 0; d < 3; ++d) {
      lo[d] = b[d];
      hi[d] = b[d + 3];
      n[d] = (hi[d] - lo[d]) / s + 1;
    }
    st[0] = s;
    st[1] = s * g.ni;
    st[2] = s * g.ni * g.nj;
  }
  hxint pos(const Nodegrid& g, const hxint loc[3]) const {
    return g.at(lo[0], lo[1], lo[2]) + loc[0] * st[0] + loc[1] * st[1] + loc[2] * st[2];
  }
  // The number of directions the box extends in; cdir the last one it
  // does not (-1 for a volume).
  int dims(int& cdir) const {
    int nd = 0;
    cdir = -1;
    for (int d = 0; d < 3; ++d) {
      if (n[d] > 1) ++nd;
      else cdir = d;
    }
    return nd;
  }
};

// The face controls: P (direction a) along the lines b = b1, b2 carried
// across, Q (direction e) along a = a1, a2 carried across; entry (ia, ie)
// at ia + na ie.
void facecontrols(const Nodegrid& g, const Tmbox& bx, int a, int e, hxint kind, double tol) {
  const hxint na = bx.n[a], ne = bx.n[e];
  work.p.assign(static_cast<std::size_t>(na * ne), 0.0);
  work.q.assign(static_cast<std::size_t>(na * ne), 0.0);
  work.line.assign(static_cast<std::size_t>(std::max(na, ne)), 0.0);
  double* P = work.p.data();
  double* Q = work.q.data();
  hxint loc[3] = {0, 0, 0};
  for (const hxint ie : {hxint{0}, ne - 1}) {
    loc[a] = 0;
    loc[e] = ie;
    lineratios(g, kind, tol, bx.pos(g, loc), bx.st[a], na, P + na * ie);
  }
  for (hxint ie = 1; ie <= ne - 2; ++ie) {
    const double t = static_cast<double>(ie) / static_cast<double>(ne - 1);
    for (hxint ia = 1; ia <= na - 2; ++ia) P[ia + na * ie] = (1.0 - t) * P[ia] + t * P[ia + na * (ne - 1)];
  }
  for (const hxint ia : {hxint{0}, na - 1}) {
    loc[a] = ia;
    loc[e] = 0;
    double* l = work.line.data();
    lineratios(g, kind, tol, bx.pos(g, loc), bx.st[e], ne, l);
    for (hxint ie = 1; ie <= ne - 2; ++ie) Q[ia + na * ie] = l[ie];
  }
  for (hxint ie = 1; ie <= ne - 2; ++ie)
    for (hxint ia = 1; ia <= na - 2; ++ia) {
      const double t = static_cast<double>(ia) / static_cast<double>(na - 1);
      Q[ia + na * ie] = (1.0 - t) * Q[na * ie] + t * Q[na - 1 + na * ie];
    }
}

// The ring of a face node, R0 ... R7, as (da, de) steps.
constexpr int ringsteps[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

// Whether (x, y) lies inside the ring polygon (u, v): its winding number
// is not 0, where the angles it sees the ring edges under sum to about
// 2 pi, not 0. A point on one side of every edge is inside (its angles are
// all of one sign); else crossings are counted instead of angles summed:
// the same answer off the ring, without a trigonometric call per edge.
bool insidering(const double u[8], const double v[8], double x, double y) {
  int neg = 0, pos = 0, wn = 0;
  for (int m = 0; m < 8; ++m) {
    const int n = (m + 1) % 8;
    const double left = ringleft(u[m], v[m], u[n], v[n], x, y);
    neg += left < 0.0 ? 1 : 0;
    pos += left > 0.0 ? 1 : 0;
    if (v[m] <= y) {
      if (v[n] > y && left > 0.0) ++wn;
    } else if (v[n] <= y && left < 0.0) {
      --wn;
    }
  }
  return neg == 8 || pos == 8 || wn != 0;
}

// The tangent frame at p from one pair of differences (pa to qa, pb to
// qb), by tanframe: false when a difference vanishes or the squared sine of
// their angle is at or below lim.
bool framepair(const Nodegrid& sg, hxint kind, double tol, hxint pa, hxint qa, hxint pb, hxint qb,
               double lim, double t1[3], double t2[3]) {
  double d1[3], d2[3];
  cartpair(sg, kind, pa, qa, tol, d1);
  cartpair(sg, kind, pb, qb, tol, d2);
  return tanframe(d1[0], d1[1], d1[2], d2[0], d2[1], d2[2], lim, t1[0], t1[1], t1[2], t2[0], t2[1], t2[2]);
}

// One node of a face sweep from the set of sg into the set of tg, at p
// (local ia, ie; off the ring's offsets): in the tangent plane of its ring,
// pulled back toward the node while the candidate leaves the ring.
void facenode(const Nodegrid& sg, const Nodegrid& tg, hxint p, hxint ia, hxint ie, hxint sa, hxint se,
              const hxint off[8], const Tmctl& ctl, double w, hxint kind, double tol) {
  const bool cyl = kind == 2;
  double t1[3], t2[3];
  bool frame = framepair(sg, kind, tol, p - sa - se, p + sa + se, p - sa + se, p + sa - se, 0.0025, t1, t2) ||
               framepair(sg, kind, tol, p + se, p - se, p - sa, p + sa, 0.0, t1, t2);
  double c[3], r[8][3];
  for (int k = 0; k < 3; ++k) c[k] = sg.get(k, p);
  for (int m = 0; m < 8; ++m)
    for (int k = 0; k < 3; ++k) r[m][k] = sg.get(k, p + off[m]);
  const double srcangle = c[1];
  double alpha = 0.0, beta = 0.0, gamma = 0.0, u[8], v[8];
  double cc[3] = {c[0], c[1], c[2]}, rc[8][3];
  if (frame) {
    for (int m = 0; m < 8; ++m) {
      rc[m][0] = r[m][0], rc[m][1] = r[m][1], rc[m][2] = r[m][2];
      if (cyl) cyltoxy(r[m][0], r[m][1], rc[m][0], rc[m][1]);
    }
    if (cyl) cyltoxy(c[0], c[1], cc[0], cc[1]);
    for (int m = 0; m < 8; ++m) {
      const double d[3] = {rc[m][0] - cc[0], rc[m][1] - cc[1], rc[m][2] - cc[2]};
      u[m] = dot3(t1, d);
      v[m] = dot3(t2, d);
    }
    const double xa = 0.5 * (u[7] - u[3]), ya = 0.5 * (v[7] - v[3]);
    const double xb = 0.5 * (u[1] - u[5]), yb = 0.5 * (v[1] - v[5]);
    alpha = xb * xb + yb * yb;
    gamma = xa * xa + ya * ya;
    beta = 0.5 * (xa * xb + ya * yb);
    const double sum = std::fabs(alpha + gamma);
    if (sum <= tiny * std::fabs(alpha) || sum <= tiny * std::fabs(beta) || sum <= tiny * std::fabs(gamma))
      frame = false;
  }
  double out[3];
  if (!frame) {
    for (int k = 0; k < 3; ++k) {
      double m8 = 0.0;
      for (int m = 0; m < 8; ++m) m8 += r[m][k];
      out[k] = (1.0 - w) * c[k] + w * m8 / 8.0;
    }
  } else {
    const hxint at = ctl.base + ia * ctl.sa + ie * ctl.se;
    const double pc = ctl.p[at], qc = ctl.q[at];
    const double f = 0.5 / (alpha + gamma);
    double xs[3];
    for (int k = 0; k < 3; ++k)
      xs[k] = (beta * (-rc[0][k] + rc[2][k] - rc[4][k] + rc[6][k]) +
               gamma * ((1.0 + qc) * rc[1][k] + (1.0 - qc) * rc[5][k]) +
               alpha * ((1.0 - pc) * rc[3][k] + (1.0 + pc) * rc[7][k])) *
              f;
    double wt = w;
    for (int tries = 0;; ++tries) {
      for (int k = 0; k < 3; ++k) out[k] = (1.0 - wt) * cc[k] + wt * xs[k];
      const double d[3] = {out[0] - cc[0], out[1] - cc[1], out[2] - cc[2]};
      if (insidering(u, v, dot3(t1, d), dot3(t2, d)) || tries >= 6) break;
      wt *= 0.75;
    }
    if (cyl) xytocyl(out[0], out[1], srcangle, out[0], out[1], true);
  }
  for (int k = 0; k < 3; ++k) tg.set(k, p, out[k]);
  tg.setcode(p, relaxmoved);
}

// One face sweep from the set of sg into the set of tg: every interior
// node not held, in the tangent plane of its ring, pulled back toward the
// node while the candidate leaves the ring. Cartesian faces go by rows,
// in runs of rows on the work threads (the sweep reads one set and writes
// the other, so the order of the rows does not matter).
void facesweep(const Nodegrid& sg, const Nodegrid& tg, const Tmbox& bx, int a, int e,
               const Tmctl& ctl, double w, hxint kind, double tol, bool maskedheld, bool rows) {
  const hxint na = bx.n[a], ne = bx.n[e];
  const hxint sa = bx.st[a], se = bx.st[e];
  hxint off[8];
  for (int m = 0; m < 8; ++m) off[m] = ringsteps[m][0] * sa + ringsteps[m][1] * se;
  hxint loc[3] = {0, 0, 0};
  const hxint p00 = bx.pos(sg, loc);
  auto held = [&](hxint p) {
    const hxint word = sg.code(p);
    return word == -5 || (maskedheld && word == -1005);
  };
  if (kind != 1 || !rows) {
    for (hxint ie = 1; ie <= ne - 2; ++ie)
      for (hxint ia = 1; ia <= na - 2; ++ia) {
        const hxint p = p00 + ia * sa + ie * se;
        if (!held(p)) facenode(sg, tg, p, ia, ie, sa, se, off, ctl, w, kind, tol);
      }
    return;
  }
  if (ne < 3 || na < 3) return;
  // Runs of rows: each gathers two rows more than it works. Rows whose
  // nodes lie side by side are read where they lie and written in place.
  constexpr hxint run = 16;
  const hxint nrows = ne - 2, chunks = (nrows + run - 1) / run;
  const bool inplace = sa == 1 && sg.c[0].bytes(1) != tg.c[0].bytes(1);
  struct Slot {
    Facerows fr;
  };
  orderedchunks<Slot>(
      chunks, nrows * na >= 32768 ? workthreads() : 1,
      [&](hxint k, Slot& slot) {
        Facerows& fr = slot.fr;
        fr.size(na);
        const hxint first = 1 + k * run, last = std::min(ne - 2, first + run - 1);
        if (inplace) {
          for (hxint ie = first; ie <= last; ++ie) {
            const hxint p0 = p00 + ie * se;
            if (fr.direct(sg, tg, p0, se, ctl.p + ctl.base + ie * ctl.se, ctl.q + ctl.base + ie * ctl.se,
                          ctl.sa, w, tol, maskedheld, relaxmoved) == 0)
              continue;
            for (hxint ia = 1; ia <= na - 2; ++ia)
              if (fr.fast[static_cast<std::size_t>(ia)] == 0.0)
                facenode(sg, tg, p0 + ia, ia, ie, sa, se, off, ctl, w, kind, tol);
          }
          return;
        }
        fr.gather(sg, p00 + (first - 1) * se, sa, first - 1);
        fr.gather(sg, p00 + first * se, sa, first);
        for (hxint ie = first; ie <= last; ++ie) {
          fr.gather(sg, p00 + (ie + 1) * se, sa, ie + 1);
          fr.candidates(ie, ctl.p + ctl.base + ie * ctl.se, ctl.q + ctl.base + ie * ctl.se, ctl.sa, w, tol);
          const hxint p0 = p00 + ie * se;
          for (hxint ia = 1; ia <= na - 2; ++ia) {
            const hxint p = p0 + ia * sa;
            if (held(p)) continue;
            if (fr.fast[static_cast<std::size_t>(ia)] == 0.0) {
              facenode(sg, tg, p, ia, ie, sa, se, off, ctl, w, kind, tol);
              continue;
            }
            for (int c = 0; c < 3; ++c) tg.set(c, p, fr.out[c][static_cast<std::size_t>(ia)]);
            tg.setcode(p, relaxmoved);
          }
        }
      },
      [](hxint, Slot&) {});
}

// The volume controls: for direction d the lines on the two faces of its
// first pair (e) over the third direction (o), and on the two of its second
// pair (o) over e; then the Boolean-sum blend at every node the sweeps move.
void volcontrols(const Nodegrid& g, const Tmbox& bx, hxint kind, double tol) {
  static constexpr int pairs[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  for (int d = 0; d < 3; ++d) {
    const int e = pairs[d][0], o = pairs[d][1];
    const hxint nd = bx.n[d], ne = bx.n[e], no = bx.n[o];
    std::vector<double>& A = work.a[d];
    std::vector<double>& B = work.b[d];
    A.assign(static_cast<std::size_t>(2 * no * nd), 0.0);
    B.assign(static_cast<std::size_t>(2 * ne * nd), 0.0);
    hxint loc[3] = {0, 0, 0};
    for (hxint f = 0; f < 2; ++f) {
      for (hxint xo = 0; xo < no; ++xo) {
        loc[e] = f == 0 ? 0 : ne - 1;
        loc[o] = xo;
        lineratios(g, kind, tol, bx.pos(g, loc), bx.st[d], nd, A.data() + (f * no + xo) * nd);
      }
      for (hxint xe = 0; xe < ne; ++xe) {
        loc[o] = f == 0 ? 0 : no - 1;
        loc[e] = xe;
        lineratios(g, kind, tol, bx.pos(g, loc), bx.st[d], nd, B.data() + (f * ne + xe) * nd);
      }
    }
  }
  work.nodes.clear();
  for (auto& c : work.ctl) c.clear();
  hxint loc[3];
  for (loc[2] = 1; loc[2] <= bx.n[2] - 2; ++loc[2])
    for (loc[1] = 1; loc[1] <= bx.n[1] - 2; ++loc[1])
      for (loc[0] = 1; loc[0] <= bx.n[0] - 2; ++loc[0]) {
        const hxint p = bx.pos(g, loc);
        if (g.code(p) == -5) continue;
        work.nodes.push_back(p);
        for (int d = 0; d < 3; ++d) {
          const int e = pairs[d][0], o = pairs[d][1];
          const hxint nd = bx.n[d], ne = bx.n[e], no = bx.n[o], x = loc[d];
          const double te = static_cast<double>(loc[e]) / static_cast<double>(ne - 1);
          const double to = static_cast<double>(loc[o]) / static_cast<double>(no - 1);
          const auto A = [&](hxint f, hxint xo) { return work.a[d][static_cast<std::size_t>((f * no + xo) * nd + x)]; };
          const auto B = [&](hxint f, hxint xe) { return work.b[d][static_cast<std::size_t>((f * ne + xe) * nd + x)]; };
          const double v = (1.0 - te) * A(0, loc[o]) + te * A(1, loc[o]) +
                           (1.0 - to) * (B(0, loc[e]) - (1.0 - te) * B(0, 0) - te * B(0, ne - 1)) +
                           to * (B(1, loc[e]) - (1.0 - te) * B(1, 0) - te * B(1, ne - 1));
          work.ctl[d].push_back(v);
        }
      }
}

// One volume sweep from src into dst over the listed nodes; the largest
// squared displacement (every other node is the same in both sets).
double volsweep(const Realarr src[3], const Realout dst[3], const hxint off[18], double w, bool cyl) {
  double mx = 0.0;
  double x[18], y[18], z[18], o[3];
  const std::size_t n = work.nodes.size();
  const double* c0 = work.ctl[0].data();
  const double* c1 = work.ctl[1].data();
  const double* c2 = work.ctl[2].data();
  for (std::size_t q = 0; q < n; ++q) {
    const hxint p = work.nodes[q];
    for (int m = 0; m < 18; ++m) {
      const hxint a = p + off[m];
      x[m] = src[0](a);
      y[m] = src[1](a);
      z[m] = src[2](a);
    }
    if (cyl)
      for (int m = 0; m < 18; ++m) cyltoxy(x[m], y[m], x[m], y[m]);
    tmvolpoint(x, y, z, c0[q], c1[q], c2[q], o);
    const double old[3] = {src[0](p), src[1](p), src[2](p)};
    if (cyl) xytocyl(o[0], o[1], old[1], o[0], o[1], true);
    double d2 = 0.0;
    for (int c = 0; c < 3; ++c) {
      const double v = w * o[c] + (1.0 - w) * old[c];
      dst[c].set(p, v);
      d2 += (v - old[c]) * (v - old[c]);
    }
    raisechange(mx, d2);
  }
  return mx;
}

}  // namespace

void tmfacesweep(const Nodegrid& sg, const Nodegrid& tg, const hxint box[6], hxint s,
                 const Tmctl& ctl, double w, hxint coordkind, double tol, bool maskedheld, bool rows) {
  const Tmbox bx(sg, box, s);
  int cdir = -1;
  for (int d = 0; d < 3; ++d)
    if (bx.n[d] == 1) cdir = d;
  if (cdir < 0) return;
  facesweep(sg, tg, bx, cdir == 0 ? 1 : 0, cdir == 2 ? 1 : 2, ctl, w, coordkind, tol, maskedheld, rows);
}

const int tmvoloff[18][3] = {{0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, 0, -1},  {-1, -1, 0},
                             {0, -1, 0},  {1, -1, 0}, {1, 0, 0},   {1, 1, 0},   {0, 1, 0},   {-1, 1, 0},
                             {-1, 0, 0},  {0, -1, 1}, {1, 0, 1},   {0, 1, 1},   {-1, 0, 1},  {0, 0, 1}};

double tmratio(double sb, double sn) {
  if (sb == 0.0 || sn == 0.0) return tmundefined;
  if (sb == sn) return 0.0;
  if (sn >= 25.0 * sb) return -ratioclip;
  if (sb >= 25.0 * sn) return ratioclip;
  return 0.25 * std::log(sb / sn);
}

void ctlgapfill(double* v, hxint n) {
  double prev = 0.0;
  hxint run = -1;
  const auto fill = [&](hxint from, hxint to, double next) {
    const double l1 = static_cast<double>(to - from + 2);
    for (hxint m = from; m <= to; ++m) {
      const double t = static_cast<double>(m - from + 1) / l1;
      v[m] = (1.0 - t) * prev + t * next;
    }
  };
  for (hxint m = 1; m <= n - 2; ++m) {
    if (v[m] == tmundefined) {
      if (run < 0) run = m;
      continue;
    }
    if (run >= 0) fill(run, m - 1, v[m]);
    run = -1;
    prev = v[m];
  }
  if (run >= 0) fill(run, n - 2, 0.0);
}

void tmvolpoint(const double x[18], const double y[18], const double z[18], double pi, double pj,
                double pk, double out[3]) {
  const double* X[3] = {x, y, z};
  double rx[3], re[3], rz[3];
  for (int c = 0; c < 3; ++c) {
    rx[c] = 0.5 * (X[c][8] - X[c][12]);
    re[c] = 0.5 * (X[c][10] - X[c][6]);
    rz[c] = 0.5 * (X[c][17] - X[c][4]);
  }
  double c1[3], c2[3], c3[3];
  cross3(re, rz, c1);
  cross3(rz, rx, c2);
  cross3(rx, re, c3);
  const double g11 = dot3(c1, c1), g22 = dot3(c2, c2), g33 = dot3(c3, c3);
  const double g12 = 0.5 * dot3(c1, c2), g13 = 0.5 * dot3(c1, c3), g23 = 0.5 * dot3(c2, c3);
  const double L[18] = {g23,  -g13, -g23, g13,  (1.0 - pk) * g33, g12,  (1.0 - pj) * g22, -g12, (1.0 + pi) * g11,
                        g12,  (1.0 + pj) * g22, -g12, (1.0 - pi) * g11, -g23, g13, g23, -g13, (1.0 + pk) * g33};
  const double D = 2.0 * (g11 + g22 + g33);
  double N[3] = {0.0, 0.0, 0.0};
  for (int m = 0; m < 18; ++m) {
    N[0] += L[m] * x[m];
    N[1] += L[m] * y[m];
    N[2] += L[m] * z[m];
  }
  for (int c = 0; c < 3; ++c) {
    if (std::fabs(D) > tiny * std::fabs(N[c])) {
      out[c] = N[c] / D;
      continue;
    }
    // A vanished metric: the plain mean of the stencil.
    double mean = 0.0;
    for (int m = 0; m < 18; ++m) mean += X[c][m];
    out[c] = mean / 18.0;
  }
}

Relaxrun tmrelaxbox(const Nodegrid& g, const Realout second[3], const hxint box[6],
                    const hxint reduced[6], hxint s, const Relaxparm& p, hxint coordkind,
                    double scale, bool shell) {
  Relaxrun run;
  const Realarr part[3] = {g.c[0], g.c[1], g.c[2]};
  const Realarr two[3] = {second[0], second[1], second[2]};
  const Nodegrid g2{{second[0], second[1], second[2]}, g.words, g.ni, g.nj, g.nk};
  const Tmbox bx(g, box, s);
  const double tol = 1e-5 * scale;
  int cdir = -1;
  const int ndim = bx.dims(cdir);
  copyboxstep(part, second, g, box, s);
  const bool face = ndim == 2;
  const int a = cdir == 0 ? 1 : 0, e = cdir == 2 ? 1 : 2;
  hxint off[18];
  if (face) {
    facecontrols(g, bx, a, e, coordkind, tol);
  } else {
    volcontrols(g, bx, coordkind, tol);
    for (int m = 0; m < 18; ++m)
      off[m] = tmvoloff[m][0] * bx.st[0] + tmvoloff[m][1] * bx.st[1] + tmvoloff[m][2] * bx.st[2];
  }
  // The first direction by the parity of the sweeps, so that the last one
  // writes the part's arrays.
  int flag = p.sweeps % 2 == 0 ? 1 : 0;
  bool intwo = false;
  Relaxguard guard;
  for (hxint n = 1; n <= p.sweeps; ++n) {
    double mx = 0.0;
    if (face) {
      const Nodegrid& sg = flag == 1 ? g : g2;
      const Nodegrid& tg = flag == 1 ? g2 : g;
      const Tmctl ctl{work.p.data(), work.q.data(), 0, 1, bx.n[a]};
      facesweep(sg, tg, bx, a, e, ctl, p.weight, coordkind, tol, false, true);
      if (!shell) {
        regedgefix(tg, reduced, scale);
        regedgedist(tg, reduced, scale);
        projsfnodes(tg, box, relaxmoved);
      }
      relaxchange(g, box, s, part, two, mx);
    } else {
      mx = flag == 1 ? volsweep(part, second, off, p.weight, coordkind == 2)
                     : volsweep(two, g.c, off, p.weight, coordkind == 2);
    }
    if (sweepdone(run, guard, n, mx, p.tol, flag, intwo)) break;
  }
  if (!face)
    for (const hxint q : work.nodes) g.setcode(q, relaxmoved);
  if (intwo) copyboxstep(two, g.c, g, box, s);
  return run;
}

void tmsweeponce(const Nodegrid& g, const Realout second[3], const hxint box[6],
                 const hxint reduced[6], hxint s, double w, hxint coordkind, double scale) {
  const Realarr part[3] = {g.c[0], g.c[1], g.c[2]};
  const Nodegrid g2{{second[0], second[1], second[2]}, g.words, g.ni, g.nj, g.nk};
  const Tmbox bx(g, box, s);
  const double tol = 1e-5 * scale;
  int cdir = -1;
  const int ndim = bx.dims(cdir);
  if (ndim < 2) return;
  copyboxstep(part, second, g, box, s);
  if (ndim == 2) {
    const int a = cdir == 0 ? 1 : 0, e = cdir == 2 ? 1 : 2;
    facecontrols(g, bx, a, e, coordkind, tol);
    const Tmctl ctl{work.p.data(), work.q.data(), 0, 1, bx.n[a]};
    facesweep(g, g2, bx, a, e, ctl, w, coordkind, tol, false, true);
    regedgefix(g2, reduced, scale);
    regedgedist(g2, reduced, scale);
    projsfnodes(g2, box, relaxmoved);
  } else {
    volcontrols(g, bx, coordkind, tol);
    hxint off[18];
    for (int m = 0; m < 18; ++m)
      off[m] = tmvoloff[m][0] * bx.st[0] + tmvoloff[m][1] * bx.st[1] + tmvoloff[m][2] * bx.st[2];
    volsweep(part, second, off, w, coordkind == 2);
    for (const hxint q : work.nodes) g.setcode(q, relaxmoved);
  }
  // The interior back into the part's arrays: the nodes off the box's
  // boundary in each direction it extends in.
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    lo[d] = bx.n[d] > 1 ? 1 : 0;
    hi[d] = bx.n[d] > 1 ? bx.n[d] - 2 : 0;
  }
  hxint loc[3];
  for (loc[2] = lo[2]; loc[2] <= hi[2]; ++loc[2])
    for (loc[1] = lo[1]; loc[1] <= hi[1]; ++loc[1])
      for (loc[0] = lo[0]; loc[0] <= hi[0]; ++loc[0]) {
        const hxint p = bx.pos(g, loc);
        for (int c = 0; c < 3; ++c) g.set(c, p, g2.get(c, p));
      }
}

namespace {

// A record whose region holds a deleted entity: said once a build.
void tmdeleted(const hxint red[6]) {
  if (firstinbuild(std::string("tme deleted").append(redregiontext(red))))
    putmsgtext(" warning - elliptic relaxation on deleted regions");
}

bool tminside(const Nodegrid& g, const hxint box[6], const Relaxparm& parm) {
  bool inside = parm.sweeps >= 1;
  for (int d = 0; d < 3; ++d) inside = inside && box[d] >= 1 && box[d] <= box[d + 3];
  return inside && box[3] <= g.ni && box[4] <= g.nj && box[5] <= g.nk;
}

}  // namespace

void tmrelaxpart(const Nodegrid& g, const Realout second[3], double scale, hxint dimension) {
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::tme) continue;
    hxint red[6];
    pbregion(red);
    const Relaxparm parm = relaxparmof();
    if (!curregfull()) continue;
    hxint box[6];
    pbregion(box);
    if (regdimcheck(box[0], box[1], box[2], box[3], box[4], box[5], dimension) != 0) continue;
    if (!bfregionok(red[0], red[1], red[2], red[3], red[4], red[5])) {
      tmdeleted(red);
      continue;
    }
    if (!tminside(g, box, parm)) continue;
    const Relaxrun run = tmrelaxbox(g, second, box, red, s, parm, partcoordkind(), scale);
    if (run.stopped != Relaxguard::none)
      relaxstopped("tme", red, run.sweeps, static_cast<Relaxguard::Stop>(run.stopped));
    if (s == 2) midmarkclear(g, box);
  }
}

void tmrelaxshell(const Nodegrid& g, const Realout second[3], double scale, hxint dimension) {
  const hxint s = idxtab.nodestep;
  for ([[maybe_unused]] const Precitem item : preclive(Plist::relax)) {
    if (pb(Relaxw::subtype) != relaxsub::tme) continue;
    hxint red[6];
    pbregion(red);
    red[2] = red[5] = 1;
    const Relaxparm parm = relaxparmof();
    hxint box[6];
    if (!shellregionfull(box)) continue;
    if (regdimcheck(box[0], box[1], 1, box[3], box[4], 1, dimension) != 0) continue;
    if (!bfregionok(red[0], red[1], 1, red[3], red[4], 1)) {
      tmdeleted(red);
      continue;
    }
    if (!tminside(g, box, parm)) continue;
    const Relaxrun run = tmrelaxbox(g, second, box, red, s, parm, partcoordkind(), scale, true);
    if (run.stopped != Relaxguard::none)
      relaxstopped("tme", red, run.sweeps, static_cast<Relaxguard::Stop>(run.stopped));
  }
}

}  // namespace hx
