// The maps of the current polygon surface and the cell traversals: see
// qmsrfproj.h.
#include "quadmesh/psurf/qmsrfproj.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>

#include "geometry/surfaces/surftable.h"
#include "quadmesh/psurf/qmeval.h"
#include "quadmesh/qmframe.h"

namespace hx {

namespace {

// Maps points between space and the disk by finding an element and interpolating node values over
// it, and walks a factor's cells to place, project or smooth their centres. The walks share one
// traversal, which flips a cell's parity bits when it is listed, so that no cell is visited twice.
// The caller's parity must match those bits on entry; the walks that move centres flip it once
// they have run, while the one that only returns the order leaves that to its caller.
std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The traversal of a factor's cells: gathered from the factor nodes, then
// flooded through the interior sides; every cell taken has its parity bits
// (bits 4 and 5, or 4 alone) set to 1 - parity. Stack order handles each
// when taken off; queue order keeps them in the order added.
template <typename Visit>
void traverse(std::vector<Qmfnode>& fnodes, hxint parity, bool queue, unsigned bits, Visit visit,
              std::vector<Qmcell*>* flooded = nullptr) {
  const unsigned want = parity != 0 ? cellparity : 0u;
  std::deque<Qmcell*> list;
  const auto take = [&](Qmcell* c) {
    if (c == nullptr || (c->flags & cellparity) != want) return false;
    c->flags = parity != 0 ? (c->flags & ~bits) : (c->flags | bits);
    list.push_back(c);
    return true;
  };
  // All seeds are marked before the walk starts, so none of them enters flooded, even when another
  // cell has it as a side.
  for (Qmfnode& f : fnodes)
    if ((f.flags & 1u) == 0) take(f.cell);
  while (!list.empty()) {
    Qmcell* c = queue ? list.front() : list.back();
    if (queue)
      list.pop_front();
    else
      list.pop_back();
    visit(c);
    for (int k = 0; k < 4; ++k)
      if (!c->boundary(k) && take(c->side[k]) && flooded != nullptr) flooded->push_back(c->side[k]);
  }
}

}  // namespace

void qmsrfproj(const Qmpsurf& s, double& u, double& v, Vec3 p) {
  const Qmfoot f = qmevalsrf(s, p, qmset.qmsnaptol);
  // With no element found u and v keep the caller's values, so they need a meaningful value
  // beforehand.
  if (f.elem < 0) return;
  u = qminterp(s, f.elem, f.w, s.u);
  v = qminterp(s, f.elem, f.w, s.v);
}

Vec3 qmsrfproj2(const Qmpsurf& s, double u, double v) {
  // The disk is 2 wide, so this is one bin's width and the search reaches hcells of them: 40 bins
  // and hcells 3 give 0.05 and 0.15.
  const double cell = 2.0 / static_cast<double>(std::max<hxint>(s.uvbindim, 1));
  const Qmuvfoot f = qmevaluv(s, u, v, cell * static_cast<double>(s.hcells));
  if (f.elem < 0) return {};
  return {qminterp(s, f.elem, f.w, s.x), qminterp(s, f.elem, f.w, s.y), qminterp(s, f.elem, f.w, s.z)};
}

void qmprojsrf(const Qmpsurf& s, Vec3 p, Vec3& foot, Vec3& normal) {
  if (s.id >= 1) {
    qmsrfprojnorm(p, s.id, foot, normal);
    return;
  }
  if (qmplanefoot(s, p, qmset.qmsnaptol, foot, normal)) return;
  const Qmfoot f = qmevalsrf(s, p, qmset.qmsnaptol);
  // Without a foot the point stays where it is, and the zero normal tells the caller so.
  foot = f.elem >= 0 ? f.p : p;
  normal = f.elem >= 0 ? f.n : Vec3{};
}

bool qmprojalone(hxint surface) {
  if (surface < 1) return true;
  switch (srftype(surface)) {
    case stype::plane:
    case stype::sphere:
    case stype::cylinder:
    case stype::cone:
    case stype::torus: return true;
    default: return false;
  }
}

std::vector<Qmcell*> cellorder(std::vector<Qmfnode>& fnodes, hxint parity) {
  std::vector<Qmcell*> order;
  traverse(fnodes, parity, false, cellparity | cellparity2, [&](Qmcell* c) { order.push_back(c); });
  return order;
}

void cellsfromuv(const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity) {
  traverse(fnodes, parity, false, cellparity | cellparity2, [&](Qmcell* c) { c->c = qmsrfproj2(s, c->u, c->v); });
  parity = 1 - parity;
}

void cellsproject(const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity) {
  // The cells' bits and parity are both left alone here, so they still agree for the next walk.
  if (s.id < 1) return;
  traverse(fnodes, parity, false, cellparity | cellparity2, [&](Qmcell* c) {
    Vec3 foot, n;
    qmsrfprojnorm(c->c, s.id, foot, n);
    c->c = foot;
  });
  parity = 1 - parity;
}

void cellssmooth(hxint passes, const Qmpsurf& s, std::vector<Qmfnode>& fnodes, hxint& parity) {
  std::vector<Qmcell*> flooded;
  // Only the first parity bit is flipped here, where the other walks flip both.
  traverse(fnodes, parity, true, cellparity, [](Qmcell*) {}, &flooded);
  for (hxint k = 0; k < passes; ++k)
    for (Qmcell* c : flooded) {
      Vec3 m{};
      for (int q = 0; q < 4; ++q) m = m + 0.25 * c->sidepoint(q);
      Vec3 foot, n;
      qmprojsrf(s, m, foot, n);
      c->c = foot;
    }
  parity = 1 - parity;
}

hxint psurfuvreach(const Qmpsurf& s) {
  double big = 0.0;
  for (hxint e = 0; e < s.nelem(); ++e) {
    const auto c = s.corners(e);
    for (std::size_t k = 0; k < c.size(); ++k) {
      const hxint a = c[k], b = c[(k + 1) % c.size()];
      big = std::max(big, std::hypot(s.u[at(a)] - s.u[at(b)], s.v[at(a)] - s.v[at(b)]));
    }
  }
  // An edge of length 0.12 over 40 bins spans 2.4 bin widths, so its ends lie at most 3 bins apart
  // along either axis, which is the value returned.
  return 1 + static_cast<hxint>(std::trunc(static_cast<double>(s.uvbindim) * big / 2.0));
}

void ptrsetadd(std::vector<const void*>& set, const void* q) {
  if (std::find(set.begin(), set.end(), q) == set.end()) set.push_back(q);
}

double sideratio(double ax, double ay, double bx, double by, double ex, double ey, double gx, double gy) {
  double dx = bx - ax, dy = by - ay;
  const double l = std::hypot(dx, dy);
  if (l > 0.0) dx /= l, dy /= l;
  // The offsets from the line, square to it (from A itself for a line of no
  // direction).
  double e1 = ex - ax, e2 = ey - ay, g1 = gx - ax, g2 = gy - ay;
  if (l > 0.0) {
    const double te = e1 * dx + e2 * dy, tg = g1 * dx + g2 * dy;
    e1 -= te * dx, e2 -= te * dy, g1 -= tg * dx, g2 -= tg * dy;
  }
  const double le = std::hypot(e1, e2), lg = std::hypot(g1, g2);
  // With A (0, 0), B (1, 0), E (0.3, 2) and G (0.5, -1) the offsets are (0, 2) and (0, -1),
  // opposite in sense, so the result is -0.5.
  if (le == 0.0 || lg == 0.0) return 0.0;
  return e1 * g1 + e2 * g2 < 0.0 ? -lg / le : lg / le;
}

}  // namespace hx
