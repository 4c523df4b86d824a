// IGES surfaces and curves as views onto the entity tables: see igesviews.h.
#include "geometry/iges/igesviews.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "core/status.h"
#include "geometry/iges/igescrveval.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igesnrbfind.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/igessrfeval.h"
#include "geometry/iges/igessrffind.h"
#include "geometry/iges/igestables.h"
#include "geometry/iges/nrbgrid.h"
#include "geometry/surfaces/geomset.h"

namespace hx {

namespace {

// The views made since the tables were last reset, with the entry each was
// made from. Entries only ever follow the last one (a failed file restores
// the tables as they were), so a view stays true while its entry names the
// same entity; node-based maps keep a view where it is while others are
// added.
template <class T>
struct Held {
  Igesentry entry;
  T view;
};
// Each map is keyed by an entry's number in its own table, so entry 3 of the NURBS table and curve
// 3 are held apart.
struct Views {
  std::map<hxint, Held<Igesnurbs>> nurbs;
  std::map<hxint, Held<Igessurf>> other;
  std::map<hxint, Held<Igescurve>> curves;
};
Views views;

// Directory word of an entry, or 0 when its pointer lies outside 1..igesdircount(), so an entry
// without a usable directory line counts as not owned.
hxint ownedword(hxint kind, hxint n) {
  const hxint e = igesentry(kind, n).dirptr;
  return e >= 1 && e <= igesdircount() ? igesdirget(e, igesdw::referenced) : 0;
}

// Fills g field by field and leaves the rest at its defaults, so g must arrive freshly
// constructed, as viewof passes it. On false g may be half filled and is dropped there.
bool nurbsview(hxint n, Igesnurbs& g) {
  Nrbdesc d;
  if (igesnrbget(n, d) != Status::ok) return false;
  const hxint F = nrbpointcount(d.s);
  // Four words a point: F weights, then 3F coordinates. The slices taken below rely on both
  // counts.
  if (d.nk != nrbknotcount(d.s) || d.nwp != 4 * F) return false;
  std::vector<double> b(static_cast<std::size_t>(d.nk + d.nwp));
  if (nrbpageread(b, d.nk, d.nwp, d.rec[0], d.rec[1], d.rec[2], d.rec[3]) != Status::ok) return false;
  if (nrboffstate.on == 1) {
    const double range[4] = {d.u0, d.u1, d.v0, d.v1};
    if (nrboffdist(range, g.offdist) != Status::ok) return false;
    g.offset = true;
    // The definition below is cut from b, so the derivative nets go into a copy. It is grown first
    // because nrbderivnet gets only a pointer and cannot extend it.
    g.netblock = b;
    g.netblock.resize(static_cast<std::size_t>(nrbblockwords(d.s)), 0.0);
    if (!nrbdataok(g.netblock.data(), d.s)) return false;
    nrbderivnet(g.netblock.data(), d.s);
  }
  Nurbsdef& def = g.def;
  def.ku = d.s.ku, def.kv = d.s.kv, def.cu = d.s.nu, def.cv = d.s.nv;
  def.rational = !d.s.poly;
  const auto at = [&b](hxint w) { return b.begin() + static_cast<std::ptrdiff_t>(w); };
  // The block runs u knots, v knots, weights, points. With nu = 5, ku = 4, nk = 19 and F = 30 the
  // u knots are words 0-8, the v knots 9-18, the weights 19-48 and the coordinates 49-138. The
  // weight words are there for a polynomial surface too, so the points start at nk + F either way.
  const hxint nku = d.s.nu + d.s.ku;
  def.uknot.assign(at(0), at(nku));
  def.vknot.assign(at(nku), at(d.nk));
  if (def.rational) def.weight.assign(at(d.nk), at(d.nk + F));
  def.ctl.assign(at(d.nk + F), at(d.nk + 4 * F));
  def.umin = d.u0, def.umax = d.u1, def.vmin = d.v0, def.vmax = d.v1;
  hxint flag = 0, e144 = 0;
  igesnrbtrim(n, flag, e144);
  g.trimmed = flag != 0;
  // Without a record for the 144 the surface still counts as trimmed, but its curve numbers stay
  // 0.
  if (g.trimmed && igesrecof(e144) >= 0) {
    hxint base = 0;
    igestrimdata(igesrecof(e144), g.trim, base);
  }
  g.owned = ownedword(igesnurbs, n);
  if (igesnrbxf(n, g.trans, g.rot, geomset().igesfx) != Status::ok) {
    g.trans[0] = g.trans[1] = g.trans[2] = 0.0;
    // Identity matrix: j = 0, 4 and 8 are the diagonal.
    for (int j = 0; j < 9; ++j) g.rot[j] = j % 4 == 0 ? 1.0 : 0.0;
  }
  return true;
}

bool surfview(hxint n, Igessurf& g) {
  hxint pos = 0, type = 0, dir = 0;
  if (igessrffind(n, pos, type, dir) != Status::ok || pos < 0) return false;
  // For other types eval stays empty; calling an empty std::function throws, so it must be tested
  // before use.
  g.basetype = type == 140 ? igessrfofftype(n) : type;
  // The derivative evaluator has rules for these; an offset surface gets
  // no evaluator here.
  if (type == 114 || type == 118 || type == 120 || type == 122)
    g.eval = [n](double u, double v, Vec3& s, Vec3& su, Vec3& sv) {
      Nrbpt p;
      (void)igessrfder(n, u, v, p);
      s = {p.x, p.y, p.z}, su = {p.xu, p.yu, p.zu}, sv = {p.xv, p.yv, p.zv};
    };
  hxint base = 0;
  g.trimmed = igessrftrim(n, g.trim, base) != 0;
  g.owned = ownedword(igessurf, n);
  return true;
}

// The starting parameters of curve n (t in 0..1): its pieces' ends, each
// piece cut in eight.
std::vector<double> curvestarts(hxint n, hxint off, hxint type) {
  std::vector<double> ends;
  if (type == 126) {
    std::vector<double> k;
    hxint count = 0;
    double a = 0.0, b = 1.0;
    igescurvrange(n, k, count, a, b);
    // An empty range would divide by zero; it adds no ends and leaves the curve to the eight even
    // pieces. Knots 0, 2, 4 over the range 0..4 become 0, 0.5, 1.
    if (b > a)
      for (const double x : k) ends.push_back(std::clamp((x - a) / (b - a), 0.0, 1.0));
  } else if (type == 112) {
    const hxint m = igesparint(off, igespw::params);
    // The m + 1 breaks sit in words 16 to 16 + m, so the record must reach that far.
    if (m >= 1 && 16 + m <= igesparint(off, igespw::length)) {
      const double t0 = igesparreal(off, 16), h = igesparreal(off, 16 + m) - t0;
      if (h > 0.0)
        for (hxint i = 0; i <= m; ++i) ends.push_back(std::clamp((igesparreal(off, 16 + i) - t0) / h, 0.0, 1.0));
    }
  }
  ends.push_back(0.0);
  ends.push_back(1.0);
  // Tested before duplicates go: a one-piece spline has already added its own 0 and 1, making four
  // ends, and stays one piece with 9 parameters. Only a curve that added nothing gets eight
  // pieces, hence 65 parameters.
  if (ends.size() == 2)
    for (int i = 1; i < 8; ++i) ends.push_back(i / 8.0);
  std::sort(ends.begin(), ends.end());
  ends.erase(std::unique(ends.begin(), ends.end()), ends.end());
  // A reversed spline runs its breaks from the other end.
  if (type == 112 && igesparint(off, 15) == 1)
    for (double& x : ends) x = 1.0 - x;
  // Mirroring leaves the ends descending (0, 0.25, 1 becomes 1, 0.75, 0), and the cuts below need
  // them ascending.
  std::sort(ends.begin(), ends.end());
  std::vector<double> t;
  for (std::size_t i = 0; i + 1 < ends.size(); ++i)
    for (int j = 0; j < 8; ++j) t.push_back(ends[i] + (ends[i + 1] - ends[i]) * j / 8.0);
  t.push_back(1.0);
  return t;
}

bool curveview(hxint n, Igescurve& g) {
  hxint type = 0, dir = 0;
  const hxint off = igescurvcur(n, type, dir);
  if (off < 0) return false;
  bool ok = true;
  // A failed evaluation only clears ok and still returns a point, so ok must be tested after each
  // batch.
  auto at = [&](double t) {
    double x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;
    if (igescurvder(n, t, x, y, z, dx, dy, dz) != Status::ok) ok = false;
    return Vec3{x, y, z};
  };
  if (type == 106) {
    std::vector<double> t;
    hxint count = 0;
    igescurvuni(n, t, count);
    for (const double x : t) g.pts.push_back(at(x));
    return ok && g.pts.size() >= 2;
  }
  std::vector<double> t = curvestarts(n, off, type);
  std::vector<Vec3> p;
  for (const double x : t) p.push_back(at(x));
  if (!ok) return false;
  Vec3 lo = p[0], hi = p[0];
  for (const Vec3& q : p) {
    lo = {std::min(lo.x, q.x), std::min(lo.y, q.y), std::min(lo.z, q.z)};
    hi = {std::max(hi.x, q.x), std::max(hi.y, q.y), std::max(hi.z, q.z)};
  }
  // With getol 1 and a box diagonal of 200 the tolerance is 0.005. The box comes from the starting
  // points and is not updated while halving.
  const double tol = 2.5e-5 * geomset().getol * norm(hi - lo);
  // Each interval halved while its middle lies off its chord by more than
  // the tolerance (a straight interval stays whole), up to the cap.
  bool split = true;
  for (int pass = 0; pass < 20 && split; ++pass) {
    split = false;
    std::vector<double> nt{t[0]};
    std::vector<Vec3> np{p[0]};
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
      // The sum is the point count if this interval is split and the later ones are not: with 17
      // points, i = 0 and one point in nt it is 18.
      if (static_cast<hxint>(t.size() + nt.size() - i) < igescurvemaxpts) {
        const double tm = 0.5 * (t[i] + t[i + 1]);
        const Vec3 m = at(tm);
        if (norm(m - 0.5 * (p[i] + p[i + 1])) > tol) {
          nt.push_back(tm), np.push_back(m);
          split = true;
        }
      }
      // The old end point is kept whether or not the interval was split, so t stays ascending and
      // p[i] stays the point at t[i].
      nt.push_back(t[i + 1]), np.push_back(p[i + 1]);
    }
    t.swap(nt), p.swap(np);
  }
  g.pts = std::move(p);
  return ok;
}

// Returns the held view while directory pointer and placement both match the table's entry, else
// builds it anew. A failed build is not remembered, so the next call tries again.
template <class T, class F>
const T* viewof(std::map<hxint, Held<T>>& m, hxint n, hxint kind, F make) {
  if (n < 1 || n > igescount(kind)) return nullptr;
  const Igesentry entry = igesentry(kind, n);
  const auto it = m.find(n);
  if (it != m.end() && it->second.entry.dirptr == entry.dirptr && it->second.entry.placement == entry.placement)
    return &it->second.view;
  T g;
  if (!make(n, g)) return nullptr;
  // Rebuilding assigns into the existing node, so a pointer handed out earlier for n then shows
  // the new view.
  Held<T>& h = m[n];
  h.entry = entry;
  h.view = std::move(g);
  return &h.view;
}

}  // namespace

const Igesnurbs* igesnurbsof(hxint n) { return viewof(views.nurbs, n, igesnurbs, nurbsview); }
const Igessurf* igessurfof(hxint n) { return viewof(views.other, n, igessurf, surfview); }
const Igescurve* igescurveof(hxint n) { return viewof(views.curves, n, igescurve, curveview); }

// Destroys the held views, so pointers obtained from the three lookups must not be used
// afterwards.
void igesviewsreset() { views = Views{}; }

}  // namespace hx
