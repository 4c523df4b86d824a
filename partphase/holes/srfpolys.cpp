// A surface as polygon surfaces for the quadrilateral mesher: see
// srfpolys.h.
#include "partphase/holes/srfpolys.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/projection/refine.h"
#include "geometry/surfaces/curvesurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/srfdata.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/projcurve.h"
#include "partphase/build/srfconnect.h"
#include "partphase/holes/holemesh.h"
#include "quadmesh/dual/dualrelax.h"
#include "quadmesh/psurf/qmconvert.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// How a member's polygons are made, by its type.
enum class Builder { none, net, facet, trim, blend, sample, tangent };

Builder builderof(hxint t) {
  switch (t) {
    case 24: case 61: return Builder::facet;
    case 15: case 27: case 28: case 62: return Builder::trim;
    case 2: case 3: case 5: case 6: case 7: case 13: case 14: case 16: case 17: case 18: case 22: case 25:
    case 29: case 70:
      return Builder::net;
    case 26: return Builder::blend;
    case stype::plane: case stype::cylinder: case stype::cone: case stype::iplane: return Builder::tangent;
    default: break;
  }
  // The IGES NURBS and other IGES surfaces and the splines through points
  // keep the net they were resolved into when they were defined; the
  // hermite tables are sampled anew.
  if ((t >= 30 && t <= 59) || (t >= 87 && t <= 101)) return Builder::net;
  if (t >= 71 && t <= 86) return Builder::sample;
  return Builder::none;
}

// The members the facet settings are set for: while one is built the
// surface tolerance factor is 500, the facet aspect ratio 5 and the largest
// facet edge the target size; the user's three settings come back
// afterwards. Only a blend is built again under them (srfnetbuild); the
// IGES, NURBS and spline members keep the net stored when they were
// defined, which is not resolved again at the facet size.
bool resolvedtype(hxint t) {
  return t == 15 || t == 16 || t == 18 || (t >= 26 && t <= 59) || (t >= 87 && t <= 101);
}

struct Facetsettings {
  Geomset kept = geomset();
  explicit Facetsettings(double target) {
    setgetol(500.0);
    setsfasprat(5.0);
    setsfmxpled(target);
  }
  ~Facetsettings() {
    setgetol(kept.getol);
    setsfasprat(kept.sfasprat);
    setsfmxpled(kept.sfmxpled);
  }
  Facetsettings(const Facetsettings&) = delete;
  Facetsettings& operator=(const Facetsettings&) = delete;
};

// Words from..from + n - 1 of array 46 (reals).
std::vector<double> words46(hxint from, hxint n) {
  std::vector<double> v(at(std::max<hxint>(n, 0)));
  for (hxint k = 0; k < n; ++k) v[at(k)] = wareal(wa::surfaces, from + k);
  return v;
}

// The widest of a member's polygons (corners in their order, a triangle
// repeating its third), whose sense against the surface's normal at its
// middle says which way the member's nets, facets or cells run: the
// constructors lay their points in an order of their own.
Vec3 polynormal(Vec3 a, Vec3 b, Vec3 p, Vec3 d) {
  const bool tri = p.x == d.x && p.y == d.y && p.z == d.z;
  return tri ? cross(b - a, p - a) : cross(p - a, d - b);
}

struct Widest {
  double size = 0.0;
  Vec3 c[4];
  void offer(Vec3 a, Vec3 b, Vec3 p, Vec3 d) {
    const double s = norm(polynormal(a, b, p, d));
    if (!(s > size)) return;
    size = s;
    c[0] = a, c[1] = b, c[2] = p, c[3] = d;
  }
  // +1 when the polygon runs counterclockwise about the normal of surface
  // m, -1 clockwise; +1 when the surface gives no normal there.
  hxint turn(hxint m) const {
    if (size <= 0.0) return 1;
    const Vec3 n = polynormal(c[0], c[1], c[2], c[3]);
    Vec3 q{}, sn{};
    srfprojnorm(0.25 * (c[0] + c[1] + c[2] + c[3]), m, q, sn);
    return dot(n, sn) < 0.0 ? -1 : 1;
  }
};

// The sense of the ni x nj net x, y, z (its cells counterclockwise in
// (i, j)) against surface m.
hxint netturn(hxint m, const double* x, const double* y, const double* z, hxint ni, hxint nj) {
  Widest w;
  const auto pt = [&](hxint i, hxint j) {
    const std::size_t k = at((i - 1) + ni * (j - 1));
    return Vec3{x[k], y[k], z[k]};
  };
  for (hxint j = 1; j < nj; ++j)
    for (hxint i = 1; i < ni; ++i) w.offer(pt(i, j), pt(i + 1, j), pt(i + 1, j + 1), pt(i, j + 1));
  return w.turn(m);
}

// The first n boundary lists of a facet surface or masked patch (n < 0:
// all) as one segment list, point numbers from 1.
std::vector<hxint> boundarylists(const Srfdata& d, hxint n) {
  std::vector<hxint> seg, pts;
  for (hxint e = 1; (n < 0 || e <= n) && srfboundary(d, e, pts); ++e) {
    seg.push_back(static_cast<hxint>(pts.size()));
    seg.insert(seg.end(), pts.begin(), pts.end());
  }
  return seg;
}

// The distance within which the points of an ni x nj net are one node: the
// merge tolerance, or a millionth of the net's width where that is less,
// so that a net far below unit size (a sphere of radius 1e-6, whose every
// meridian lies within the merge tolerance) keeps its nodes as its copies
// at unit size do; never less than 1e-12 of its largest coordinate (some
// thousands of units in their last places), so that a net far above unit
// size (a sphere of radius 1e16, whose pole and seam points lie apart in
// those places by more than the merge tolerance) merges them as its
// copies at unit size do. The floor is of the coordinates, not the width:
// a net whose one point rises far above its others keeps its cells.
double netmergetol(const double* x, const double* y, const double* z, hxint ni, hxint nj) {
  if (ni < 1 || nj < 1) return qmmergetol;
  Vec3 lo{x[0], y[0], z[0]}, hi = lo;
  double cmax = 0.0;
  for (hxint k = 0; k < ni * nj; ++k) {
    lo = {std::min(lo.x, x[k]), std::min(lo.y, y[k]), std::min(lo.z, z[k])};
    hi = {std::max(hi.x, x[k]), std::max(hi.y, y[k]), std::max(hi.z, z[k])};
    cmax = std::max({cmax, std::fabs(x[k]), std::fabs(y[k]), std::fabs(z[k])});
  }
  const double width = maxabs(hi - lo);
  if (!(width > 0.0) || !std::isfinite(width)) return qmmergetol;
  return std::max(std::min(qmmergetol, 1e-6 * width), 1e-12 * cmax);
}

void netof(Qmpsurflist& list, hxint m, hxint orient) {
  const Srfdata d = srfdataof(m);
  if (!d.hasdata || d.kind != Srfkind::grid || d.nu < 2 || d.nv < 2 || d.nu * d.nv > d.npts) return;
  const std::vector<double> w = words46(d.xbase + 1, 3 * d.npts);
  const double* x = w.data();
  orient *= netturn(m, x, x + d.npts, x + 2 * d.npts, d.nu, d.nv);
  (void)qmnetpsurf(list, m, x, x + d.npts, x + 2 * d.npts, d.nu, d.nv, orient,
                   netmergetol(x, x + d.npts, x + 2 * d.npts, d.nu, d.nv));
}

// An analytic surface without a net of its own (a plane, a cylinder, a
// cone whose outline coneof refuses): a net over the outline's extent in
// the tangent plane at the surface point P (normal N), widened by a
// quarter, of cells about the target size, each point projected onto the
// surface. Nothing without an outline or a normal.
void tangentof(Qmpsurflist& list, hxint m, hxint orient, const std::vector<Vec3>& outline, Vec3 P, Vec3 N,
               double target) {
  if (outline.size() < 3 || norm2(N) == 0.0) return;
  const Vec3 n = unit(N);
  // A plane's net runs along the outline's first chord that is not short
  // beside the outline, so that the outline meets the same net however
  // the plane lies in space; the curved surfaces keep the net of their
  // tangent axis.
  Vec3 axis = qmtanaxis(n);
  if (srftype(m) == stype::plane || srftype(m) == stype::iplane) {
    double wide = 0.0;
    for (const Vec3& q : outline) wide = std::max(wide, norm(q - outline[0]));
    for (std::size_t k = 0; k + 1 < outline.size(); ++k) {
      const Vec3 d = outline[k + 1] - outline[k], t = d - dot(d, n) * n;
      if (norm(t) > 1e-3 * wide) {
        axis = t;
        break;
      }
    }
  }
  const Vec3 e1 = unit(axis - dot(axis, n) * n), e2 = cross(n, e1);
  // A surface point farther from the outline's centre than the outline is
  // wide gives way, as the net's origin, to that centre put into the
  // tangent plane: the same net, whose points keep the outline's precision
  // (a point at 2^53 leaves the points of a net laid from it 2 apart).
  Vec3 c{}, clo = outline[0], chi = outline[0];
  for (const Vec3& q : outline) {
    c = c + q;
    clo = {std::min(clo.x, q.x), std::min(clo.y, q.y), std::min(clo.z, q.z)};
    chi = {std::max(chi.x, q.x), std::max(chi.y, q.y), std::max(chi.z, q.z)};
  }
  c = (1.0 / static_cast<double>(outline.size())) * c;
  const Vec3 O = norm(P - c) > norm(chi - clo) ? c - dot(c - P, n) * n : P;
  double lo[2] = {bigreal, bigreal}, hi[2] = {-bigreal, -bigreal};
  for (const Vec3& q : outline) {
    const double a = dot(q - O, e1), b = dot(q - O, e2);
    lo[0] = std::min(lo[0], a), hi[0] = std::max(hi[0], a);
    lo[1] = std::min(lo[1], b), hi[1] = std::max(hi[1], b);
  }
  hxint cells[2] = {1, 1};
  for (int k = 0; k < 2; ++k) {
    const double w = 0.25 * std::max(hi[k] - lo[k], 1e-9 * (std::fabs(lo[k]) + std::fabs(hi[k])));
    lo[k] -= w, hi[k] += w;
    // At most 200 cells a side, so that a long thin outline stays a net of
    // bounded size. A side that holds a whole number of cells but for
    // rounding keeps that number, however the outline lies in space.
    const double c = target > 0.0 ? std::ceil((1.0 - 1e-9) * (hi[k] - lo[k]) / target) : 1.0;
    cells[k] = static_cast<hxint>(std::clamp(c, 1.0, 200.0));
  }
  const hxint ni = cells[0] + 1, nj = cells[1] + 1;
  std::vector<double> x(at(ni * nj)), y(x.size()), z(x.size());
  for (hxint j = 0; j < nj; ++j)
    for (hxint i = 0; i < ni; ++i) {
      const double a = lo[0] + (hi[0] - lo[0]) * static_cast<double>(i) / static_cast<double>(ni - 1);
      const double b = lo[1] + (hi[1] - lo[1]) * static_cast<double>(j) / static_cast<double>(nj - 1);
      Vec3 q{}, normal{};
      srfprojnorm(O + a * e1 + b * e2, m, q, normal);
      const std::size_t k = at(i + ni * j);
      x[k] = q.x, y[k] = q.y, z[k] = q.z;
    }
  orient *= netturn(m, x.data(), y.data(), z.data(), ni, nj);
  // The net has no pole or seam to merge: points closer than a thousandth
  // of its cells are merged (a region far below unit size, or a thin one,
  // keeps its net), never more than the merge tolerance of the other nets.
  const double cell =
      std::min((hi[0] - lo[0]) / static_cast<double>(ni - 1), (hi[1] - lo[1]) / static_cast<double>(nj - 1));
  (void)qmnetpsurf(list, m, x.data(), y.data(), z.data(), ni, nj, orient, std::min(qmmergetol, 1e-3 * cell));
}

// A sphere's own net is a grid of meridians and parallels, its cells
// meeting at the poles in a fan of triangles some degrees wide and several
// long: a small region there (a comb of narrow teeth at a pole) lies in a
// few of them, each cut by every side of the region into slivers a
// millionth as wide as long, which the cut cannot follow. An outline within
// 30 degrees of its centre, seen from the sphere's, is given a net of its
// own in the tangent plane at that centre (the foot F of the outline
// points' mean, the normal N there), as a plane is. The net spans the
// outline's extent across N widened by a quarter a side, and each of its
// points goes to the sphere along the radius: a point of the outline at an
// angle a from N lies across N at sin a, and the net reaches its radius at
// tan a, within that widening up to some 48 degrees. False, nothing set,
// for an outline beyond 30 degrees.
constexpr double capcos = 0.8660254037844386;  // cos 30 degrees

bool spherecap(hxint m, const std::vector<Vec3>& outline, Vec3& F, Vec3& N) {
  if (outline.size() < 3) return false;
  Vec3 c{};
  for (const Vec3& q : outline) c = c + q;
  c = (1.0 / static_cast<double>(outline.size())) * c;
  Vec3 f{}, n{};
  srfprojnorm(c, m, f, n);
  if (!(norm2(n) > 0.0)) return false;
  const Vec3 u = unit(n);
  for (const Vec3& q : outline) {
    Vec3 fq{}, nq{};
    srfprojnorm(q, m, fq, nq);
    if (!(norm2(nq) > 0.0) || !(dot(unit(nq), u) >= capcos)) return false;
  }
  F = f, N = n;
  return true;
}

// The angles th of an outline's points round an axis, unwrapped along the
// outline: the least and the greatest, and the whole turn it makes.
struct Turns {
  double lo = 0.0, hi = 0.0, total = 0.0;
};

Turns turnsof(const std::vector<double>& th) {
  const double turn = 2.0 * std::numbers::pi;
  Turns r{th[0], th[0], 0.0};
  double t = th[0];
  for (std::size_t k = 1; k <= th.size(); ++k) {
    double d = th[k % th.size()] - th[k - 1];
    d -= turn * std::round(d / turn);
    r.total += d;
    if (k == th.size()) break;
    t += d;
    r.lo = std::min(r.lo, t), r.hi = std::max(r.hi, t);
  }
  return r;
}

// The margin round the axis of an outline that turns span of the turn:
// a quarter of it, but no more than leaves a gap of half what the outline
// leaves of the turn, so that the net's ends stay apart.
double turnmargin(double span) {
  return std::min(0.25 * span, 0.25 * (2.0 * std::numbers::pi - span));
}

// Cells about the target size over len, at least least, at most 200.
hxint netcells(double len, double least, double target) {
  const double k = target > 0.0 ? std::ceil((1.0 - 1e-9) * len / target) : 1.0;
  return static_cast<hxint>(std::clamp(std::max(k, least), 1.0, 200.0));
}

// The least cells round the axis over the angle span, so that the flat
// cells between generators keep near the surface: a sixteenth of a turn
// each at most.
double turncells(double span) { return std::ceil(span / (2.0 * std::numbers::pi / 16.0) - 1e-9); }

// The ni x nj net of the points point(i, j) of an axial surface's own
// coordinates, turned about member m's normal and handed to the mesher:
// points closer than a thousandth of the smallest cell are one (the
// apex, the seam of a whole turn), never more than the merge tolerance of
// the other nets, and never less than their floor of the coordinates.
template <typename At>
bool axialnet(Qmpsurflist& list, hxint m, hxint orient, hxint ni, hxint nj, double cell, At point) {
  std::vector<double> x(at(ni * nj)), y(x.size()), z(x.size());
  double cmax = 0.0;
  for (hxint j = 0; j < nj; ++j)
    for (hxint i = 0; i < ni; ++i) {
      const Vec3 q = point(i, j);
      const std::size_t k = at(i + ni * j);
      x[k] = q.x, y[k] = q.y, z[k] = q.z;
      cmax = std::max(cmax, maxabs(q));
    }
  orient *= netturn(m, x.data(), y.data(), z.data(), ni, nj);
  const double tol = std::max(std::min(qmmergetol, 1e-3 * cell), 1e-12 * cmax);
  return qmnetpsurf(list, m, x.data(), y.data(), z.data(), ni, nj, orient, tol);
}

// A cone: a net in its own coordinates, the angle round its axis and the
// distance from its apex along its generators, over the outline's extent
// widened by a quarter (less round the axis where that would close the
// turn), on the nappe of the outline's first point. A tangent plane's net
// projected onto a cone folds where the region nears the apex or turns far
// round the axis: its points beyond the apex, or round the back, land on
// one another. The cells lie between two generators and so are flat. An
// outline whose points fall on both nappes passes the apex, where the
// nappes meet in a point, and bounds no region of one: refused, its point
// named. One that winds round the axis, each side turning the short way
// round as the cut lays its chord, holds the apex, where the cone has no
// normal and no quad laid on it covers the tip: refused too (the quads cut
// across the tip, well above it, and a side that was meant to run more
// than half way round, the long way, its chord passing the far side of
// the axis, stood across the cone). Tangent, with nothing made, for an
// outline that turns once round or more without holding the apex, or a
// cone that gives no frame.
enum class Conenet { made, tangent, refused };

Conenet coneof(Qmpsurflist& list, hxint m, hxint orient, const std::vector<Vec3>& outline, double target) {
  if (outline.size() < 3) return Conenet::tangent;
  const Srfentry e = srfentryof(m);
  const Vec3 apex = e.origin();
  const Vec3 axis{e.p[3], e.p[4], e.p[5]};
  const double phi = std::fabs(e.p[7]);
  if (norm2(axis) == 0.0 || !(phi > 0.0) || !(phi < 0.5 * std::numbers::pi)) return Conenet::tangent;
  const Vec3 a = unit(axis), e1 = unit(qmtanaxis(a) - dot(qmtanaxis(a), a) * a), e2 = cross(a, e1);
  const double c = std::cos(phi), sn = std::sin(phi);
  // Each outline point's foot: its angle and its distance from the apex,
  // the angles unwrapped along the outline.
  double width = 0.0;
  for (const Vec3& q : outline) width = std::max(width, norm(q - outline[0]));
  double nappe = 0.0;
  std::vector<double> th, sl;
  for (const Vec3& q : outline) {
    Vec3 f{}, n{};
    srfprojnorm(q, m, f, n);
    const double h = dot(f - apex, a);
    const Vec3 w = f - apex - h * a;
    if (norm(w) <= 1e-9 * width) continue;  // at the apex: no angle, no nappe
    if (nappe == 0.0) nappe = h > 0.0 ? 1.0 : -1.0;
    if (h * nappe < 0.0) {
      char line[240];
      std::snprintf(line, sizeof line,
                    " error - point %.6g, %.6g, %.6g of boundary curve 1 of the quad mesher's region falls on the"
                    " other nappe of cone surface %lld, beyond its apex: the curve bounds no region of one nappe",
                    q.x, q.y, q.z, static_cast<long long>(m));
      putmsgtext(line);
      return Conenet::refused;
    }
    th.push_back(std::atan2(dot(w, e2), dot(w, e1)));
    sl.push_back(std::fabs(h) / c);
  }
  if (th.size() < 2 || nappe == 0.0) return Conenet::tangent;
  const double turn = 2.0 * std::numbers::pi;
  const Turns tr = turnsof(th);
  const double slo = *std::min_element(sl.begin(), sl.end()), shi = *std::max_element(sl.begin(), sl.end());
  if (std::fabs(tr.total) > 0.5 * turn) {
    putmsgtext(" error - boundary curve 1 of the quad mesher's region winds round the axis of cone surface " +
               std::to_string(m) + ": the region holds its apex, where the cone has no normal");
    return Conenet::refused;
  }
  // An outline that turns farther than once round without holding the
  // apex (a strip wound about the cone) lies on no one sheet of it.
  if (tr.hi - tr.lo >= turn) return Conenet::tangent;
  const double dt = turnmargin(tr.hi - tr.lo);
  const double t0 = tr.lo - dt, t1 = tr.hi + dt;
  // ds: the margin along the generators.
  const double ds = 0.25 * std::max(shi - slo, 1e-9 * shi);
  double s0 = std::max(slo - ds, 0.0), s1 = shi + ds;
  // The cut lays the outline's chords on the cone. A chord sags inside it,
  // and its foot, which keeps the chord's angle round the axis, slides
  // down the generators towards the apex, off the points' extent: a strip
  // round a cone of 75 degrees whose sides were chords of 19 degrees of the
  // turn laid their middles half the strip's width beyond the net's rim,
  // and the trimming lost the cut there. A foot that comes within a tenth
  // of the margin of the rim, or beyond it, moves the rim out to half the
  // margin beyond the foot.
  for (std::size_t k = 0; k < outline.size(); ++k)
    for (int part = 1; part < 4; ++part) {
      const Vec3 q = outline[k] + (0.25 * part) * (outline[(k + 1) % outline.size()] - outline[k]);
      Vec3 f{}, n{};
      srfprojnorm(q, m, f, n);
      const double h = dot(f - apex, a);
      if (h * nappe <= 0.0) continue;
      const double sk = h * nappe / c;
      if (sk < s0 + 0.1 * ds) s0 = std::max(sk - 0.5 * ds, 0.0);
      if (sk > s1 - 0.1 * ds) s1 = sk + 0.5 * ds;
    }
  // Cells about the target size at the rim farthest out.
  const hxint ni = netcells((t1 - t0) * s1 * sn, turncells(t1 - t0), target) + 1;
  const hxint nj = netcells(s1 - s0, 1.0, target) + 1;
  const double step = (s1 - s0) / static_cast<double>(nj - 1);
  const double cell = std::min(step, (t1 - t0) / static_cast<double>(ni - 1) * std::max(s0, step) * sn);
  return axialnet(list, m, orient, ni, nj, cell,
                  [&](hxint i, hxint j) {
                    const double ti = t0 + (t1 - t0) * static_cast<double>(i) / static_cast<double>(ni - 1);
                    const double sj = s0 + (s1 - s0) * static_cast<double>(j) / static_cast<double>(nj - 1);
                    return apex + (nappe * sj * c) * a + (sj * sn) * (std::cos(ti) * e1 + std::sin(ti) * e2);
                  })
             ? Conenet::made
             : Conenet::tangent;
}

// A cylinder: a net in its own coordinates, the angle round its axis and
// the distance along it, over the outline's extent widened by a quarter
// (less round the axis where that would close the turn). A tangent
// plane's net projected onto a cylinder has flat cells only where its
// lines run along the axis and round it: on a tilted cylinder its cells
// were warped, the halves of each split by the cut lying on no one plane
// with the element's, and the trimming of small stars and combs there
// ended with Internal Errors 5 and 6; and it reaches round the axis only
// as far as its projection does, within its widening some 48 degrees from
// the point, so that the tips of a comb's teeth nearly 80 degrees round
// were laid onto its rim, their points there as one. The cells between
// two generators are flat, and the net reaches as far round as the
// outline does. Its origin is the foot on the axis of the outline's
// centre, and its angle is measured from there, so that its points keep
// the outline's precision. False, nothing made, for an outline that winds
// round the axis (no region of the cylinder's lies inside it), one with a
// point the projection puts on no foot, or a cylinder that gives no
// frame.
bool cylinderof(Qmpsurflist& list, hxint m, hxint orient, const std::vector<Vec3>& outline, double target) {
  if (outline.size() < 3) return false;
  const Srfentry e = srfentryof(m);
  const Vec3 axis{e.p[3], e.p[4], e.p[5]};
  const double r = e.p[6];
  if (norm2(axis) == 0.0 || !(r > 0.0)) return false;
  const Vec3 a = unit(axis);
  Vec3 c{};
  for (const Vec3& q : outline) c = c + q;
  c = (1.0 / static_cast<double>(outline.size())) * c;
  const Vec3 o = e.origin() + dot(c - e.origin(), a) * a;
  const Vec3 out = c - o - dot(c - o, a) * a;
  if (!(norm(out) > 0.0)) return false;
  const Vec3 e1 = unit(out), e2 = cross(a, e1);
  std::vector<double> th, hl;
  for (const Vec3& q : outline) {
    Vec3 f{}, n{};
    srfprojnorm(q, m, f, n);
    // No foot (a point on the axis, or a cylinder too thin for the
    // projection to tell a point from its axis): no net of its own.
    if (!(norm2(n) > 0.0)) return false;
    const double h = dot(f - o, a);
    const Vec3 w = f - o - h * a;
    th.push_back(std::atan2(dot(w, e2), dot(w, e1)));
    hl.push_back(h);
  }
  const double turn = 2.0 * std::numbers::pi;
  const Turns tr = turnsof(th);
  if (std::fabs(tr.total) > 0.5 * turn || tr.hi - tr.lo >= turn) return false;
  const double hlo = *std::min_element(hl.begin(), hl.end()), hhi = *std::max_element(hl.begin(), hl.end());
  const double across = r * (tr.hi - tr.lo), along = hhi - hlo;
  if (!(std::max(across, along) > 0.0)) return false;
  // The margins of a quarter, at least a thousand-millionth of the
  // outline's other extent where it has none of its own.
  const double dt = std::max(turnmargin(tr.hi - tr.lo), 0.25e-9 * along / r);
  const double dh = 0.25 * std::max(along, 1e-9 * across);
  const double t0 = tr.lo - dt, t1 = tr.hi + dt, h0 = hlo - dh, h1 = hhi + dh;
  const hxint ni = netcells((t1 - t0) * r, turncells(t1 - t0), target) + 1;
  const hxint nj = netcells(h1 - h0, 1.0, target) + 1;
  const double cell =
      std::min((t1 - t0) * r / static_cast<double>(ni - 1), (h1 - h0) / static_cast<double>(nj - 1));
  return axialnet(list, m, orient, ni, nj, cell, [&](hxint i, hxint j) {
    const double ti = t0 + (t1 - t0) * static_cast<double>(i) / static_cast<double>(ni - 1);
    const double hj = h0 + (h1 - h0) * static_cast<double>(j) / static_cast<double>(nj - 1);
    return o + hj * a + r * (std::cos(ti) * e1 + std::sin(ti) * e2);
  });
}

void facetof(Qmpsurflist& list, hxint m, hxint orient) {
  const Srfdata d = srfdataof(m);
  if (!d.hasdata || d.kind != Srfkind::facet || d.nfacets < 1) return;
  const std::vector<double> w = words46(d.xbase + 1, 3 * d.npts);
  std::vector<hxint> facets(at(4 * d.nfacets));
  for (hxint f = 1; f <= d.nfacets; ++f)
    for (hxint c = 1; c <= 4; ++c) facets[at(4 * (f - 1) + c - 1)] = d.facetnode(f, c);
  Widest wide;
  for (hxint f = 0; f < d.nfacets; ++f) {
    Vec3 c[4];
    bool inside = true;
    for (hxint k = 0; k < 4; ++k) {
      const hxint v = facets[at(4 * f + k)];
      inside = inside && v >= 1 && v <= d.npts;
      if (inside) c[k] = {w[at(v - 1)], w[at(d.npts + v - 1)], w[at(2 * d.npts + v - 1)]};
    }
    if (inside) wide.offer(c[0], c[1], c[2], c[3]);
  }
  const double* x = w.data();
  (void)qmfacetpsurf(list, m, x, x + d.npts, x + 2 * d.npts, d.npts, facets.data(), d.nfacets,
                     boundarylists(d, waint(wa::surfaces, srfentryword(m, srfword::offset) + facw::nbound)),
                     orient * wide.turn(m));
}

void trimof(Qmpsurflist& list, hxint m, hxint orient) {
  const hxint pos = srfentryword(m, srfword::offset);
  if (pos < 0 || walen(wa::surfaces) < pos + blockhead) return;
  const Masksizes ms = masksizesof(pos);
  if (ms.ni < 2 || ms.nj < 2 || ms.f < 0 || ms.d < 0 || walen(wa::surfaces) < pos + ms.firstw()) return;
  const hxint np = ms.npt();
  const std::vector<double> w = words46(pos + ms.xw(), 3 * np);
  const Trimmesh cells = maskcellsof(pos);
  std::vector<char> on(at((ms.ni - 1) * (ms.nj - 1)), 0);
  for (hxint j = 1; j < ms.nj; ++j)
    for (hxint i = 1; i < ms.ni; ++i)
      on[at((i - 1) + (ms.ni - 1) * (j - 1))] = cells.on[at((ms.nj - 1) * (i - 1) + (j - 1))];
  // The fill triangles name the points after the grid's.
  std::vector<std::array<hxint, 3>> tris;
  for (const std::array<hxint, 3>& t : cells.tri)
    tris.push_back({ms.ngrid() + t[0], ms.ngrid() + t[1], ms.ngrid() + t[2]});
  const double* x = w.data();
  Widest wide;
  const auto pt = [&](hxint k) { return Vec3{x[at(k - 1)], x[at(np + k - 1)], x[at(2 * np + k - 1)]}; };
  for (hxint j = 1; j < ms.nj; ++j)
    for (hxint i = 1; i < ms.ni; ++i) {
      if (on[at((i - 1) + (ms.ni - 1) * (j - 1))] == 0) continue;
      const hxint k = i + ms.ni * (j - 1);
      wide.offer(pt(k), pt(k + 1), pt(k + 1 + ms.ni), pt(k + ms.ni));
    }
  for (const auto& t : tris)
    if (t[0] >= 1 && t[0] <= np && t[1] >= 1 && t[1] <= np && t[2] >= 1 && t[2] <= np)
      wide.offer(pt(t[0]), pt(t[1]), pt(t[2]), pt(t[2]));
  orient *= wide.turn(m);
  (void)qmtrimpsurf(list, m, x, x + np, x + 2 * np, np, ms.ni, ms.nj, on, tris, boundarylists(srfdataof(m), -1),
                    orient);
}

void blendof(Qmpsurflist& list, hxint m, hxint orient) {
  Gridpts g;
  if (!srfnetbuild(m, g)) {
    netof(list, m, orient);
    return;
  }
  orient *= netturn(m, g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj);
  (void)qmnetpsurf(list, m, g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj, orient,
                   netmergetol(g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj));
}

void sampleof(Qmpsurflist& list, hxint m, hxint orient, double tolfactor) {
  const hxint off = srfentryword(m, srfword::offset);
  if (off < 0 || walen(wa::surfaces) < off + gridw::header) return;
  const Hermdata h{blkcount(off, gridw::own28)};
  if (h.first < 1 || h.first > walen(wa::surfaces)) return;
  double xf[12];
  for (hxint k = 0; k < 12; ++k) xf[k] = wareal(wa::surfaces, off + gridw::xform + k);
  Gridpts g;
  if (srfsample(igesgridpatch, h.first, {}, tolfactor, g) == 0) {
    putmsgtext(" warning - surface " + fmti(m, 8) + " cannot be sampled: it gives the quad mesher no polygons");
    return;
  }
  double box[6];
  hxint code = 0;
  xformnet(xf, g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj, box, code);
  orient *= netturn(m, g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj);
  (void)qmnetpsurf(list, m, g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj, orient,
                   netmergetol(g.x.data(), g.y.data(), g.z.data(), g.ni, g.nj));
}

}  // namespace

double polyfacetsize(const double* x, const double* y, const double* z, hxint p, const double lo[3],
                     const double hi[3], hxint cells) {
  double e[3];
  for (int k = 0; k < 3; ++k) e[k] = hi[k] > lo[k] ? hi[k] - lo[k] : 0.0;
  const int big = static_cast<int>(std::max_element(e, e + 3) - e);
  const double a = e[(big + 1) % 3], b = e[(big + 2) % 3];
  const double box = 2.0 * std::sqrt(0.001 * e[big] * std::sqrt(a * a + b * b));
  if (p < 1) return box;
  double perimeter = 0.0;
  for (hxint k = 0; k < p; ++k) {
    const hxint l = (k + 1) % p;
    perimeter += std::hypot(x[l] - x[k], y[l] - y[k], z[l] - z[k]);
  }
  const double size = std::max(box, perimeter / static_cast<double>(p));
  return cells > 0 ? std::min(size, perimeter / static_cast<double>(cells)) : size;
}

hxint srfsample(hxint mode, hxint surface, const Igessrfpt& eval, double tolfactor, Gridpts& g) {
  static constexpr double unit[4] = {0.0, 1.0, 0.0, 1.0};
  Bspgrid b;
  const hxint t = igessrfretry(mode, surface, eval, unit, 1e-4 * tolfactor, srfsampletries, b);
  g = t == 0 ? Gridpts{} : std::move(b.pts);
  return t;
}

hxint srftopolys(hxint surface, Vec3 point, double tolfactor, std::vector<Vec3>& outline, hxint& reversed,
                 Qmpsurflist& psurfs, Vec3 fallback, hxint cells, double* sized) {
  reversed = 0;
  if (sized != nullptr) *sized = 0.0;
  const std::size_t held = psurfs.size();
  // The members.
  std::vector<hxint> members;
  const hxint type = srftype(surface);
  if (type == stype::composite) {
    const Srfentry e = srfentryof(surface);
    for (hxint m = 1; m <= srfmembercount(e); ++m) members.push_back(srfmember(e, m));
  } else if (type >= 1) {
    members.push_back(surface);
  }
  const hxint n = static_cast<hxint>(members.size()), p = static_cast<hxint>(outline.size());
  waensuremin(wa::latcurve, 3 * p + 2 * n);
  const auto keep = [&] {
    for (hxint k = 1; k <= p; ++k) {
      const Vec3& v = outline[at(k - 1)];
      wasetreal(wa::latcurve, k, v.x);
      wasetreal(wa::latcurve, p + k, v.y);
      wasetreal(wa::latcurve, 2 * p + k, v.z);
    }
  };
  keep();
  // Their extent, over the members that keep a box.
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  for (const hxint m : members) {
    double a[3], b[3];
    if (!srfstoredbox(m, a, b)) continue;
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], a[k]), hi[k] = std::max(hi[k], b[k]);
  }
  double size = 0.0;
  for (int k = 0; k < 3; ++k)
    if (hi[k] >= lo[k]) size = std::max({size, std::fabs(lo[k]), std::fabs(hi[k])});
  const double tol = size * 1e-5 * tolfactor;
  // Every member joined to the first, each with its sense.
  std::vector<hxint> sense;
  if (!srfconnect(members, tol * tol, sense)) return 1;
  for (hxint m = 1; m <= n; ++m) {
    wasetint(wa::latcurve, 3 * p + m, members[at(m - 1)]);
    wasetint(wa::latcurve, 3 * p + n + m, sense[at(m - 1)]);
  }
  // The outline counterclockwise about the surface normal at the point, or
  // about the caller's where the point cannot be put on the surface.
  Vec3 q{}, normal{};
  if (p >= 1) {
    srfprojnorm(point, surface, q, normal);
    if (norm2(normal) == 0.0) normal = fallback;
    if (polyorient(outline, point, normal)) {
      reversed = 1;
      keep();
    }
  }
  std::vector<double> x(at(p)), y(at(p)), z(at(p));
  for (hxint k = 0; k < p; ++k) x[at(k)] = outline[at(k)].x, y[at(k)] = outline[at(k)].y, z[at(k)] = outline[at(k)].z;
  const double target = polyfacetsize(x.data(), y.data(), z.data(), p, lo, hi, cells);
  // Each member's polygons, by its type.
  for (hxint m = 0; m < n; ++m) {
    const hxint s = members[at(m)], t = srftype(s), orient = sense[at(m)];
    // The members whose polygons are laid at the target size.
    if (sized != nullptr && (resolvedtype(t) || builderof(t) == Builder::tangent)) *sized = target;
    std::optional<Facetsettings> set;
    if (resolvedtype(t)) set.emplace(target);
    switch (builderof(t)) {
      case Builder::facet: facetof(psurfs, s, orient); break;
      case Builder::trim: trimof(psurfs, s, orient); break;
      case Builder::net: {
        Vec3 F{}, N{};
        if (t == stype::sphere && spherecap(s, outline, F, N)) {
          tangentof(psurfs, s, orient, outline, F, N, target);
          if (sized != nullptr) *sized = target;
        } else {
          netof(psurfs, s, orient);
        }
        break;
      }
      case Builder::blend: blendof(psurfs, s, orient); break;
      case Builder::sample: sampleof(psurfs, s, orient, tolfactor); break;
      case Builder::tangent: {
        Vec3 sq{}, sn{};
        srfprojnorm(q, s, sq, sn);
        if (t == stype::cylinder && cylinderof(psurfs, s, orient, outline, target)) break;
        if (t == stype::cone) {
          const Conenet c = coneof(psurfs, s, orient, outline, target);
          // No polygons of any member: the caller refuses the region.
          if (c == Conenet::refused) {
            psurfs.erase(psurfs.begin(), psurfs.begin() + static_cast<std::ptrdiff_t>(psurfs.size() - held));
            return 0;
          }
          if (c == Conenet::made) break;
        }
        tangentof(psurfs, s, orient, outline, sq, sn, target);
        break;
      }
      case Builder::none: break;
    }
  }
  return 0;
}

}  // namespace hx
