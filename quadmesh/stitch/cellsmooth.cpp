// The cell relaxation passes and the disk round-trip check: see
// cellsmooth.h.
#include "quadmesh/stitch/cellsmooth.h"

#include <cmath>
#include <cstdio>

#include "input/message.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/psurf/qmsrfproj.h"
#include "quadmesh/qmframe.h"
#include "quadmesh/stitch/nodesmooth.h"

namespace hx {

namespace {

Vec3 unitorzero(Vec3 a) {
  const double l = norm(a);
  return l > 0.0 ? (1.0 / l) * a : Vec3{};
}

double diagonal(const Qmpsurf& s) {
  return std::sqrt((s.xmax - s.xmin) * (s.xmax - s.xmin) + (s.ymax - s.ymin) * (s.ymax - s.ymin) +
                   (s.zmax - s.zmin) * (s.zmax - s.zmin));
}

// The gather and flood: the factor nodes' cells, then all reached through
// interior sides, each once, both parity bits flipped.
std::vector<Qmcell*> cellflood(std::vector<Qmfnode>& fnodes, hxint parity) {
  // Only cells whose bit equals the incoming parity are taken, and taking one flips it, so the bit
  // doubles as the visited mark and no clearing pass is needed.
  const unsigned p = parity != 0 ? cellparity : 0u;
  std::vector<Qmcell*> list;
  const auto take = [&](Qmcell* c) {
    if (c == nullptr || (c->flags & cellparity) != p) return;
    if (p != 0)
      c->flags &= ~(cellparity | cellparity2);
    else
      c->flags |= cellparity | cellparity2;
    list.push_back(c);
  };
  for (Qmfnode& f : fnodes) take(f.cell);
  // The list is its own queue: take appends to it while k runs, so the loop goes by index, as
  // growth would invalidate iterators.
  for (std::size_t k = 0; k < list.size(); ++k)
    for (int j = 0; j < 4; ++j)
      if (!list[k]->boundary(j)) take(list[k]->side[j]);
  return list;
}

// Onto the polygon surface, then onto the program surface it stands for.
Vec3 closest(const Qmpsurf& s, Vec3 p) {
  Vec3 q = qmevalsrf(s, p, qmset.qmsnaptol).p;
  if (s.id > 0) {
    Vec3 f, m;
    qmsrfprojnorm(q, s.id, f, m);
    q = f;
  }
  return q;
}

}  // namespace

void qmcellsmooth(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, hxint& parity) {
  const double diag = diagonal(s);
  const double eps = diag > 0.0 ? 1e-5 / diag : 1e-5, tol2 = tol * tol * diag * diag;
  std::vector<Qmcell*> list = cellflood(fnodes, parity);
  const hxint sweeps = niter + niter % 2;
  double best = 1e18;
  hxint stall = 0;
  for (hxint w = 0; w < sweeps; ++w) {
    double largest = 0.0;
    for (Qmcell* c : list) {
      const Vec3 q0 = c->sidepoint(0), q1 = c->sidepoint(1), q2 = c->sidepoint(2), q3 = c->sidepoint(3);
      Vec3 t = 0.25 * (q0 + q1 + q2 + q3);
      const Vec3 n = cross(unitorzero(q2 - q0), unitorzero(q3 - q1));
      // The cross product of the unit diagonals has the sine of their angle as length, so 0.087 is
      // a squared sine, an angle of about 17 degrees. Flatter cells, or those with a diagonal of
      // no length, have no dependable normal and go to the closest surface point instead.
      if (norm2(n) > 0.087)
        (void)qmnormproj(s, 25, t, unitorzero(n), eps);
      else
        t = closest(s, t);
      const Vec3 d = 0.2 * (c->c - t);
      c->c = c->c - d;
      largest = std::max(largest, norm(d));
    }
    if (largest < tol2) break;
    // Counts the sweeps that moved farther than the best so far. A better sweep in between does
    // not reset the count.
    if (largest > best)
      ++stall;
    else
      best = largest;
    if (stall > 2) break;
  }
  // The flood left the cells with the opposite bit. Flipping the caller's parity lets the next
  // pass find them again.
  parity = 1 - parity;
}

void qmcellsmooth2(const Qmpsurf& s, hxint niter, std::vector<Qmfnode>& fnodes, double tol, hxint& parity) {
  const double diag = diagonal(s);
  const double tol2 = tol * tol * diag * diag;
  std::vector<Qmcell*> list = cellflood(fnodes, parity);
  const hxint sweeps = niter + niter % 2;
  for (hxint w = 0; w < sweeps; ++w) {
    double largest = 0.0;
    for (Qmcell* c : list) {
      Vec3 t{};
      // Each side contributes a total weight of 0.5 - 2 * 0.125 = 0.25, so the four sum to 1 and
      // the target does not drift with the position of the origin. A missing neighbour or edge
      // node is replaced by 0.25 of the cell's own centre to keep that sum.
      for (int k = 0; k < 4; ++k) {
        if (c->boundary(k)) {
          const Qmfnode* f = c->fside[k];
          if (f == nullptr) {
            t = t + 0.25 * c->c;
            continue;
          }
          // At an open end of the ring the node stands in for its missing neighbour, which keeps
          // the side's weight at 0.25.
          const Vec3 pp = f->prev ? f->prev->p : f->p, pn = f->next ? f->next->p : f->p;
          t = t + 0.5 * f->p - 0.125 * (pp + pn);
          continue;
        }
        const Qmcell* nb = c->side[k];
        if (nb == nullptr) {
          t = t + 0.25 * c->c;
          continue;
        }
        // The two sides of nb across its link back to c.
        int j1 = 0, j2 = 2;
        // If nb links back through side 0, the sides across that link are 1 and 3.
        for (int j = 0; j < 4; ++j)
          if (!nb->boundary(j) && nb->side[j] == c) {
            j1 = (j + 1) % 4, j2 = (j + 3) % 4;
            break;
          }
        t = t + 0.5 * nb->c - 0.125 * (nb->sidepoint(j1) + nb->sidepoint(j2));
      }
      t = closest(s, t);
      const Vec3 d = 0.25 * (c->c - t);
      // Centres move in place, so cells later in the list already see the new centres of earlier
      // neighbours, and the result depends on the list's order.
      c->c = c->c - d;
      largest = std::max(largest, norm(d));
    }
    if (largest < tol2) break;
  }
  parity = 1 - parity;
}

void qmuvcheck(const Qmpsurf& s) {
  const double du = 2.0 / 1000.0, dv = 2.0 / 1000.0;
  double v = -1.0;
  // The grid runs from -0.998 to 0.998 both ways. Some 785,000 of its points lie inside the disk,
  // each costing a projection there and back.
  for (int i = 1; i <= 999; ++i) {
    v += dv;
    double u = -1.0;
    for (int j = 1; j <= 999; ++j) {
      u += du;
      // The rim itself is left out, since only points strictly inside the disk are mapped.
      if (!(u * u + v * v < 1.0)) continue;
      const Vec3 p = qmsrfproj2(s, u, v);
      double u2 = 0.0, v2 = 0.0;
      qmsrfproj(s, u2, v2, p);
      const double e2 = (u - u2) * (u - u2) + (v - v2) * (v - v2);
      const double e = e2 > 0.0 ? std::sqrt(e2) : 0.0;
      if (e > 1e-6) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "Error in projection at %f %f is %f", u, v, e);
        putmsgtext(buf);
      }
    }
  }
}

}  // namespace hx
