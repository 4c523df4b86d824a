// The point lists of the 2D curves: see crv2dpts.h.
#include "geometry/curves2d/crv2dpts.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

struct Pt {
  double x = 0.0, z = 0.0;
};

// After a value: true when a number follows (the list goes on), false at
// the ";" that ends it (taken); fails at any other word, reported.
enum class Next { more, end, failed };
Next listnext(const char* prompt) {
  char w[8];
  hxint kind = 0;
  if (peekword(prompt, w, kind) != Status::ok) return Next::failed;
  if (kind == 2) return Next::more;
  if (readword(prompt, w) != Status::ok) return Next::failed;
  if (wordis(w, ";")) return Next::end;
  inputerrtext(" error - illegal termination of list");
  return Next::failed;
}

// One list of values ended by ";", at least one value.
bool readcoords(const char* first, const char* more, std::vector<double>& v) {
  for (;;) {
    double r = 0.0;
    hxint i = 0;
    if (readreal2(v.empty() ? first : more, r, i) != Status::ok) return false;
    v.push_back(r);
    const Next n = listnext(more);
    if (n == Next::failed) return false;
    if (n == Next::end) return true;
  }
}

// The polyline segment of the points pts.
void polyseg(const std::vector<Pt>& pts) {
  std::vector<double> xz;
  xz.reserve(2 * pts.size());
  for (const Pt& p : pts) xz.insert(xz.end(), {p.x, p.z});
  crv2dpolyseg(xz.data(), static_cast<hxint>(pts.size()));
}

void settangent(hxint c, hxint wx, double x1, double z1, double x2, double z2) {
  double ux = 0.0, uz = 0.0;
  unit2d(x1, z1, x2, z2, ux, uz);
  setldextword(c, wx, ux);
  setldextword(c, wx + 1, uz);
}

void setpoint(hxint c, hxint wx, const Pt& p) {
  setldextword(c, wx, p.x);
  setldextword(c, wx + 1, p.z);
}

// The end words after a polyline of one point that needed no joining: it
// has no direction.
void pointends(hxint c, bool fresh, const Pt& p) {
  if (fresh) {
    setldextword(c, ldext::t0x, 0.0);
    setldextword(c, ldext::t0z, 0.0);
    setpoint(c, ldext::p0x, p);
  }
  setldextword(c, ldext::t1x, 0.0);
  setldextword(c, ldext::t1z, 0.0);
}

// The end words after a polyline of two points or more; the first point
// words take the start of the piece added.
void polyends(hxint c, bool fresh, const std::vector<Pt>& seg) {
  const std::size_t k = seg.size();
  if (fresh) settangent(c, ldext::t0x, seg[0].x, seg[0].z, seg[1].x, seg[1].z);
  settangent(c, ldext::t1x, seg[k - 2].x, seg[k - 2].z, seg[k - 1].x, seg[k - 1].z);
  setpoint(c, ldext::p0x, seg[0]);
}

}  // namespace

Crv2dnew crv2dpolyseg(const double* xz, hxint k) {
  const Crv2dnew g = crv2dnewseg(segtype::polyline, 12 + 2 * k, k);
  double s = 0.0;
  for (hxint j = 0; j < k; ++j) {
    if (j > 0) s += std::hypot(xz[2 * j] - xz[2 * j - 2], xz[2 * j + 1] - xz[2 * j - 1]);
    wasetreal(wa::seg2dalg, g.form + 13 + 2 * j, xz[2 * j]);
    wasetreal(wa::seg2dalg, g.form + 14 + 2 * j, xz[2 * j + 1]);
    wasetreal(wa::c2dptr, g.parm + 1 + j, s);
  }
  return g;
}

// The points are gathered first and written when the list has ended, so
// that a list abandoned part-way leaves the curve as it was.
void crv2dlp() {
  const hxint c = crv2dcur;
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  const Pt end{ldextword(c, ldext::p1x), ldextword(c, ldext::p1z)};
  bool join = true;
  std::vector<Pt> seg;      // the polyline's points
  std::vector<Pt> listed;   // those that go into the point list
  Ext2d ext;
  for (;;) {
    hxint i = 0;
    Pt p;
    if (readreal2(seg.empty() ? " next x-coordinate:" : " ; or next x-coordinate:", p.x, i) !=
        Status::ok)
      return;
    if (readreal2(" next z-coordinate:", p.z, i) != Status::ok) return;
    ext.add(p.x, p.z);
    if (seg.empty()) {
      if (fresh) {
        listed.push_back(p);
        join = false;
      } else {
        const double side = std::max(ext.xmax - ext.xmin, ext.zmax - ext.zmin);
        if (std::max(std::fabs(p.x - end.x), std::fabs(p.z - end.z)) > 1e-7 * side)
          listed.push_back(p);
        else
          join = false;
      }
      seg.push_back(p);
    } else {
      // The last point of the point list: the curve's own when nothing of
      // this list went into it.
      const Pt q = !listed.empty()       ? listed.back()
                   : crv2dstate.ldnpt < 1 ? end
                                          : Pt{wareal(wa::c2ddef, crv2dstate.ldfill - 2),
                                               wareal(wa::c2ddef, crv2dstate.ldfill - 1)};
      const double tol =
          (std::fabs(p.x) + std::fabs(p.z) + std::fabs(q.x) + std::fabs(q.z)) * 1.110223e-16;
      if (std::hypot(p.x - q.x, p.z - q.z) > tol) {
        listed.push_back(p);
        seg.push_back(p);
      }
    }
    const Next n = listnext(" ; or next x-coordinate:");
    if (n == Next::failed) return;
    if (n == Next::end) break;
  }
  if (join) crv2daddline(end.x, end.z, seg.front().x, seg.front().z);
  for (const Pt& p : listed) crv2dputpoint(p.x, p.z);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  polyseg(seg);
  crv2dmergeext(ext);
  if (seg.size() >= 2) {
    polyends(c, fresh, seg);
  } else if (join) {
    settangent(c, ldext::t1x, end.x, end.z, seg[0].x, seg[0].z);
    setpoint(c, ldext::p0x, seg[0]);
  } else {
    pointends(c, fresh, seg[0]);
  }
  setpoint(c, ldext::p1x, seg.back());
}

void crv2dlq() {
  const hxint c = crv2dcur;
  std::vector<double> xs, zs;
  if (!readcoords(" next x-coordinate:", " ; or next x-coordinate:", xs)) return;
  if (!readcoords(" next z-coordinate:", " ; or next z-coordinate:", zs)) return;
  const auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
  const auto [z0, z1] = std::minmax_element(zs.begin(), zs.end());
  const double side = std::max(*x1 - *x0, *z1 - *z0);
  // The shorter list goes on by its last step.
  const std::size_t k = std::max(xs.size(), zs.size());
  for (std::vector<double>* v : {&xs, &zs}) {
    const double step = v->size() > 1 ? v->back() - (*v)[v->size() - 2] : 0.0;
    while (v->size() < k) v->push_back(v->back() + step);
  }
  std::vector<Pt> seg(k);
  Ext2d ext;
  for (std::size_t i = 0; i < k; ++i) {
    seg[i] = {xs[i], zs[i]};
    ext.add(xs[i], zs[i]);
  }
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  std::size_t from = 0;
  if (!fresh) {
    const Pt end{ldextword(c, ldext::p1x), ldextword(c, ldext::p1z)};
    if (std::max(std::fabs(seg[0].x - end.x), std::fabs(seg[0].z - end.z)) > 1e-7 * side)
      crv2daddline(end.x, end.z, seg[0].x, seg[0].z);
    else
      from = 1;
  }
  for (std::size_t i = from; i < k; ++i) crv2dputpoint(seg[i].x, seg[i].z);
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  polyseg(seg);
  crv2dmergeext(ext);
  if (k < 2) {
    pointends(c, fresh, seg[0]);
  } else {
    if (!fresh) crv2dfillstart();
    polyends(c, fresh, seg);
  }
  setpoint(c, ldext::p1x, seg[k - 1]);
}

}  // namespace hx
