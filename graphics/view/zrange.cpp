// Depth ranges of displayed entities: see zrange.h.
#include "graphics/view/zrange.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "core/mergedmesh.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "geometry/surfaces/fsetsurf.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/projpart.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Finds the least and greatest depth of what a picture will draw, one kind of entity at a time.
// Most members collect an entity's points in an Entpts, either looked up among projected points or
// projected here from model coordinates, and hand it to zrtake, which tests it against the window
// and widens the range by the depths it keeps. Ranges are only widened, never reset, so a caller
// can pass one Zrange through several members and get their union. The far mark, the slice depth
// and the display flags are shared state and must be set beforehand.
constexpr double tiny = 3.16e-18;
constexpr hxint sphkind = 70, demkind = 72;

// Both limits are exclusive: a depth equal to the far mark or the slice depth is dropped.
bool kept(double z, Zkeep k) {
  if (k == Zkeep::belowfar) return z < farmark;
  if (k == Zkeep::belowslice) return z < depthset.slicedepth;
  return true;
}

bool inwin(double x, double y, const Scrwin& w) {
  return x >= w.x0 && x <= w.x1 && y >= w.y0 && y <= w.y1;
}

// The projected point of a node number without renumbering.
bool direct(const Projpts& p, hxint node, Entpts& e) {
  // A number below 1 adds nothing and does not set missing, so callers have to check the point
  // count instead.
  if (node < 1) return false;
  e.add(p.x(node), p.y(node), p.z(node));
  return true;
}

bool mapped(const Projpts& p, hxint node, Entpts& e) {
  double x = 0.0, y = 0.0, z = 0.0;
  if (!p.at(node, x, y, z)) {
    // The failed point takes no slot, so the points after it move up one index. Callers that need
    // the whole entity or a fixed index must look at missing first.
    e.missing = true;
    return false;
  }
  e.add(x, y, z);
  return true;
}

// A model point moved by e and projected.
void projmoved(Entpts& p, double x, double y, double z, const double e[3], double angle,
               double zoom) {
  double px = 0.0, py = 0.0, pz = 0.0;
  // The shift is applied in model coordinates, before the projection, so in perspective it also
  // changes the size of the moved entity.
  projpoint(px, py, pz, x + e[0], y + e[1], z + e[2], angle, zoom);
  p.add(px, py, pz);
}

hxint fullpos(const Partgrid& g, hxint i, hxint j, hxint k) {
  // Indices and result all count from 1, with i running fastest. With n1 = 5 and n2 = 4, node (2,
  // 3, 2) is at 2 + 5 (2 + 4) = 32.
  return i + g.n1 * ((j - 1) + g.n2 * (k - 1));
}

}  // namespace

void quadcentre(const std::int64_t* rec, Realarr x, Realarr y, Realarr z, double c[3]) {
  // A positive ninth word is a real centre node and is used as it is; the mid-side formula is for
  // faces without one.
  if (rec[8] > 0) {
    c[0] = x(rec[8]);
    c[1] = y(rec[8]);
    c[2] = z(rec[8]);
    return;
  }
  const Realarr v[3] = {x, y, z};
  for (int a = 0; a < 3; ++a) {
    double mid = 0.0, corner = 0.0;
    // The record goes round the face, corners at even words and mid-side nodes at odd ones. For a
    // flat square of side 2 the x sums are 4 and 4, giving 0.5 * 4 - 0.25 * 4 = 1, the middle.
    for (int q = 0; q < 8; q += 2) corner += v[a](rec[q]);
    for (int q = 1; q < 8; q += 2) mid += v[a](rec[q]);
    c[a] = 0.5 * mid - 0.25 * corner;
  }
}

namespace {
// zrtake, inlined where a member's test and limit are fixed.
[[gnu::always_inline]] inline bool take(const Entpts& e, const Scrwin& w, Wtest t, Zkeep k, Zrange& r) {
  // An entity without points fails whatever the test, which also keeps the extent search below
  // from dereferencing an empty range.
  if (e.n == 0) return false;
  if (t == Wtest::inside) {
    bool any = false;
    for (int i = 0; i < e.n; ++i) {
      if (!inwin(e.x[i], e.y[i], w)) continue;
      // Being in the window is enough for a true result, even if the depth is then dropped by the
      // limit.
      any = true;
      if (kept(e.z[i], k)) r.widen(e.z[i]);
    }
    return any;
  }
  // Overlap and strict compare bounding boxes, not shapes. A segment from (-0.6, 0.4) to (0.4,
  // -0.6) misses the unit window but passes, so the range may come out wider than needed, but not
  // too narrow.
  const auto [xlo, xhi] = std::minmax_element(e.x, e.x + e.n);
  const auto [ylo, yhi] = std::minmax_element(e.y, e.y + e.n);
  bool pass = true;
  if (t == Wtest::overlap) {
    pass = *xhi >= w.x0 && *xlo <= w.x1 && *yhi >= w.y0 && *ylo <= w.y1;
  } else if (t == Wtest::strict) {
    pass = *xhi > w.x0 && *xlo < w.x1 && *yhi > w.y0 && *ylo < w.y1;
  } else if (t == Wtest::allinside) {
    // The lower bounds are excluded and the upper ones included, so a point on the common edge of
    // two adjoining windows belongs to one of them.
    for (int i = 0; i < e.n && pass; ++i)
      pass = e.x[i] > w.x0 && e.x[i] <= w.x1 && e.y[i] > w.y0 && e.y[i] <= w.y1;
  }
  if (!pass) return false;
  // Once the entity passes, its points outside the window count too; the depth limit is applied
  // point by point, so a passing entity may widen nothing.
  for (int i = 0; i < e.n; ++i)
    if (kept(e.z[i], k)) r.widen(e.z[i]);
  return true;
}
}  // namespace

bool zrtake(const Entpts& e, const Scrwin& w, Wtest t, Zkeep k, Zrange& r) { return take(e, w, t, k, r); }

void zrpartraster(Realarr x, Realarr y, Realarr z, const std::int64_t* facemaps, hxint facestride,
                  const std::int64_t* edgemaps, hxint edgestride, const Scrwin& w, Zrange& r,
                  double& offset, double& scale) {
  const hxint I = idxtab.nred[0], J = idxtab.nred[1];
  auto add = [&](Entpts& e, hxint i, hxint j, hxint k) {
    // Position in the reduced grid, counted from 1 with i fastest; the arrays here hold reduced
    // nodes, unlike the full-index arrays of zrpartfaces.
    const hxint q = i + I * ((j - 1) + J * (k - 1));
    e.add(x(q), y(q), z(q));
  };
  presentfaces([&](int d, const hxint* rr, const hxint*, const hxint*) {
    const hxint i = rr[0], j = rr[1], k = rr[2];
    const hxint bit = facebit(d, i, j, k);
    // The first three maps belong to the face directions and the next three qualify them: a face
    // is left out when its bit is set in map d and clear in map d + 3.
    if (bfget1(facemaps + d * facestride, bit) != 0 &&
        bfget1(facemaps + (d + 3) * facestride, bit) == 0)
      return;
    Entpts e;
    // a and c are the two directions lying in the face, in ascending order: 1 and 2 for d = 0, 0
    // and 2 for d = 1, 0 and 1 for d = 2.
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    for (int q = 0; q < 4; ++q) {
      // The corners go round the face: (0, 0), (1, 0), (1, 1), (0, 1) in steps along a and c.
      hxint p[3] = {i, j, k};
      p[a] += (q == 1 || q == 2) ? 1 : 0;
      p[c] += q >= 2 ? 1 : 0;
      add(e, p[0], p[1], p[2]);
    }
    zrtake(e, w, Wtest::overlap, Zkeep::all, r);
  });
  presentedges([&](int d, const hxint* rr, const hxint*, const hxint*) {
    const hxint i = rr[0], j = rr[1], k = rr[2];
    const hxint bit = edgebit(d, i, j, k);
    // Edges need a single set bit, with no second map to qualify it.
    if (bfget1(edgemaps + d * edgestride, bit) == 0) return;
    Entpts e;
    add(e, i, j, k);
    hxint p[3] = {i, j, k};
    ++p[d];
    add(e, p[0], p[1], p[2]);
    zrtake(e, w, Wtest::overlap, Zkeep::all, r);
  });
  // A range that was never widened has hi below lo, so d is negative and takes the same branch as
  // a flat one, avoiding a division by zero or a negative scale.
  const double d = r.hi - r.lo;
  if (d > tiny) {
    // Half a percent of margin is left at each end. Taking (z - offset) * scale, the nearest end
    // lo lands at about 162 and hi at about 32600, both well inside a signed 16-bit value.
    offset = r.lo - 0.005 * d;
    scale = 32762.0 / (1.01 * d);
  } else {
    offset = 0.0;
    scale = 32762.0 / 1.005;
  }
}

bool regionpresent(const hxint reg[6]) {
  hxint v = 0;
  int extent = 0, along = -1;
  // The number of directions in which the two corners differ tells vertex, line, face region and
  // volume apart; along keeps the last such direction, which for a line is its own.
  for (int d = 0; d < 3; ++d)
    if (reg[d] != reg[d + 3]) {
      ++extent;
      along = d;
    }
  if (extent == 0) return bfgetnode(reg[0], reg[1], reg[2], v);
  if (extent == 1) {
    hxint p[3] = {reg[0], reg[1], reg[2]};
    // An edge is named by its lower node, so the upper corner is excluded: a line from 2 to 5
    // tests the edges at 2, 3 and 4. One absent edge makes the whole region absent.
    for (p[along] = reg[along]; p[along] < reg[along + 3]; ++p[along])
      if (!bfgetedge(along + 1, p[0], p[1], p[2], v)) return false;
  }
  if (extent == 2) {
    // Exactly one direction is flat here, so the search ends at the face normal, and a and c span
    // the region.
    int d = 0;
    while (reg[d] != reg[d + 3]) ++d;
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    hxint p[3] = {reg[0], reg[1], reg[2]};
    for (p[a] = reg[a]; p[a] < reg[a + 3]; ++p[a])
      for (p[c] = reg[c]; p[c] < reg[c + 3]; ++p[c])
        if (!bfgetface(d + 1, p[0], p[1], p[2], v)) return false;
  }
  return true;
}

void regionnodes(const Partgrid& g, const hxint reg[6], const double m[9], const double t[3],
                 const std::function<void(double, double, double)>& f) {
  if (!regionpresent(reg)) return;
  hxint lo[3], hi[3];
  for (int d = 0; d < 3; ++d) {
    // The corners are given in reduced indices but the nodes are walked in full ones. A 0 means
    // the index has no full counterpart, and then no node is reported at all.
    lo[d] = redfull(d, reg[d]);
    hi[d] = redfull(d, reg[d + 3]);
    if (lo[d] == 0 || hi[d] == 0) return;
  }
  // Both ends are included, unlike in the edge and face tests, because nodes rather than cells are
  // visited; f sees them with i fastest.
  for (hxint k = lo[2]; k <= hi[2]; ++k)
    for (hxint j = lo[1]; j <= hi[1]; ++j)
      for (hxint i = lo[0]; i <= hi[0]; ++i) {
        double o[3];
        regionpoint(g, i, j, k, m, t, o);
        f(o[0], o[1], o[2]);
      }
}

void regionpoint(const Partgrid& g, hxint i, hxint j, hxint k, const double m[9], const double t[3], double o[3]) {
  // Where the part's own lines put the node.
  double p[3];
  partnodexyz(g, i, j, k, p[0], p[1], p[2]);
  // p is a separate array, so the part's coordinates stay intact while o is filled.
  for (int a = 0; a < 3; ++a) o[a] = m[3 * a] * p[0] + m[3 * a + 1] * p[1] + m[3 * a + 2] * p[2] + t[a];
}

void zrregion(const Partgrid& g, const hxint reg[6], const double m[9], const double t[3],
              double angle, double zoom, const Scrwin& w, Zrange& r) {
  regionnodes(g, reg, m, t, [&](double x, double y, double z) {
    double px = 0.0, py = 0.0, pz = 0.0;
    projpoint(px, py, pz, x, y, z, angle, zoom);
    // Nodes are judged one by one with no depth limit, so a region partly in the window adds just
    // the nodes that are in it.
    if (inwin(px, py, w)) r.widen(pz);
  });
}

void zrpartfaces(const Partgrid& g, Realarr px, Realarr py, Realarr pz, const Scrwin& w,
                 Zrange& r) {
  const hxint s = std::max<hxint>(g.step, 1);
  // Distance in the arrays between neighbours along i, j and k, so that the corners of a cell can
  // be reached by adding to one position.
  const hxint stride[3] = {1, g.n1, g.n1 * g.n2};
  const double slice = depthset.slicedepth;
  // The range in locals while the arrays are read (r might alias them).
  double zlo = r.lo, zhi = r.hi;
  auto add = [&](Entpts& e, const hxint* p) {
    const hxint q = fullpos(g, p[0], p[1], p[2]);
    e.add(px(q), py(q), pz(q));
  };
  // The inner loop along a, the direction of the smaller stride.
  presentcells(s, [&](int d, const hxint*, int a, int c, hxint u, hxint v, hxint plane) {
    hxint p[3];
    p[d] = plane;
    Entpts e;
    // This branch repeats the overlap test and the slice limit of zrtake by hand, so a change to
    // either rule there has to be made here too.
    if (s == 1) {
      // The four corners straight from the arrays: the inner loop of the
      // larger pictures.
      p[a] = u;
      p[c] = v;
      const hxint q0 = fullpos(g, p[0], p[1], p[2]);
      // q0 is the low corner and the others follow round the cell. With n1 = 5, n2 = 4 and a cell
      // across i and j at position 32, they are 32, 33, 38 and 37.
      const hxint q[4] = {q0, q0 + stride[a], q0 + stride[a] + stride[c], q0 + stride[c]};
      double xs[4], ys[4];
      for (int k = 0; k < 4; ++k) {
        xs[k] = px(q[k]);
        ys[k] = py(q[k]);
      }
      const double xlo = std::min(std::min(xs[0], xs[1]), std::min(xs[2], xs[3]));
      const double xhi = std::max(std::max(xs[0], xs[1]), std::max(xs[2], xs[3]));
      const double ylo = std::min(std::min(ys[0], ys[1]), std::min(ys[2], ys[3]));
      const double yhi = std::max(std::max(ys[0], ys[1]), std::max(ys[2], ys[3]));
      // The depths are read after this test, so cells outside the window cost no access to the
      // third array.
      if (!(xhi >= w.x0 && xlo <= w.x1 && yhi >= w.y0 && ylo <= w.y1)) return;
      for (int k = 0; k < 4; ++k) {
        const double z = pz(q[k]);
        if (z < slice) {
          zlo = std::min(zlo, z);
          zhi = std::max(zhi, z);
        }
      }
      return;
    }
    // The offsets go round the two-step cell from its low corner, with corners at even places and
    // mid-side nodes at odd ones: (0, 0), (1, 0), (2, 0), (2, 1) and so on back to (0, 1).
    static constexpr int du[8] = {0, 1, 2, 2, 2, 1, 0, 0}, dv[8] = {0, 0, 0, 1, 2, 2, 2, 1};
    for (int q = 0; q < 8; ++q) {
      p[a] = u + du[q];
      p[c] = v + dv[q];
      add(e, p);
    }
    // The middle node is added last so that it has index 8, which the window test below relies on.
    p[a] = u + 1;
    p[c] = v + 1;
    add(e, p);
    // The face centre must lie in the window as well.
    if (inwin(e.x[8], e.y[8], w)) zrtake(e, w, Wtest::overlap, Zkeep::belowslice, r);
  });
  // Merged by comparison, not assigned: in the two-step branch zrtake has widened r directly while
  // the locals kept their starting values.
  if (zlo < r.lo) r.lo = zlo;
  if (zhi > r.hi) r.hi = zhi;
  presentedges([&](int d, const hxint*, const hxint* lo, const hxint* hi) {
    hxint p[3] = {lo[0], lo[1], lo[2]};
    // Segments join neighbouring full-index nodes whatever the node step, so an edge from lo to hi
    // gives hi - lo of them.
    for (hxint u = lo[d]; u < hi[d]; ++u) {
      Entpts e;
      p[d] = u;
      add(e, p);
      p[d] = u + 1;
      add(e, p);
      zrtake(e, w, Wtest::overlap, Zkeep::belowslice, r);
    }
  });
}

void zrnodelist(const std::int64_t* recs, hxint n, const Projpts& p, const Scrwin& w, Zrange& r) {
  for (hxint k = 0; k < n; ++k) {
    if (recs[8 * k] <= 0) continue;
    Entpts e;
    // A node without a projection is passed over; for a single point the return value of mapped
    // says all that missing would.
    if (mapped(p, recs[8 * k], e)) zrtake(e, w, Wtest::inside, Zkeep::belowfar, r);
  }
}

void zrelems1(const Shownnodes& s, const Projpts& p, const Scrwin& w, Zrange& r) {
  // Spans of records on the work threads, each with a range of its own:
  // the least and the greatest of them are those of all the records.
  constexpr hxint span = 4096;
  // end1 closes the last of the three classes, so it counts all first-order records; a missing
  // list gives no spans and no work.
  const hxint n = s.rec6 == nullptr ? 0 : std::max<hxint>(s.end1, 0);
  // Rounded up so that a partial span has its slot: 10000 records need (10000 + 4095) / 4096 = 3.
  std::vector<Zrange> spans(static_cast<std::size_t>((n + span - 1) / span));
  // A large mesh's corners lie far apart in the renumbering: those of the
  // records a few ahead are asked for early, so that their reads overlap.
  constexpr hxint ahead = 8;
  spanchunks(n, span, workthreads(), [&](hxint from, hxint to) {
    // The slot follows from the start of the span, which must be a multiple of span; no two
    // threads then write the same range and no lock is needed.
    Zrange& z = spans[static_cast<std::size_t>(from / span)];
    const std::int64_t* end = s.rec6 + 6 * to;
    forelems1(
        s,
        [&](const std::int64_t* rec, int nodes) {
          // The test keeps the look-ahead record inside this thread's span, so the read of rec[48
          // + q] stays within the list.
          if (p.renumber != nullptr && end - rec > 6 * ahead)
            for (int q = 0; q < 4; ++q) prefetchat(p.renumber, rec[6 * ahead + q] - 1);
          Entpts e;
          for (int q = 0; q < nodes; ++q) mapped(p, rec[q], e);
          if (!e.missing) take(e, w, Wtest::overlap, Zkeep::belowfar, z);
        },
        false, from, to);
  });
  // A span that kept nothing still holds its unset limits, which change neither the minimum nor
  // the maximum.
  for (const Zrange& z : spans) r.lo = std::min(r.lo, z.lo), r.hi = std::max(r.hi, z.hi);
}

void zrquadlist(const std::int64_t* quads, hxint n, const Projpts& p, const Scrwin& w, Zrange& r) {
  for (hxint k = 0; k < n; ++k) {
    Entpts e;
    for (int q = 0; q < 4; ++q) direct(p, quads[4 * k + q], e);
    // A quadruple with a node number below 1 has fewer than four points and is dropped whole.
    if (e.n == 4) zrtake(e, w, Wtest::overlap, Zkeep::belowfar, r);
  }
}

void zrnamedset(std::string_view name8, const Projpts& p, const Scrwin& w, Zrange& r) {
  std::vector<hxint> nodes, sizes;
  fsetfaces(name8, nodes, sizes);
  std::size_t at = 0;
  for (const hxint n : sizes) {
    Entpts e;
    // sizes gives the node count of each face and nodes holds them end to end. A face may have at
    // most nine nodes, the room in an Entpts.
    for (hxint q = 0; q < n; ++q) mapped(p, nodes[at + static_cast<std::size_t>(q)], e);
    // Advanced before the face is judged, so a face with a missing node does not shift the ones
    // after it.
    at += static_cast<std::size_t>(n);
    if (!e.missing) zrtake(e, w, Wtest::overlap, Zkeep::belowfar, r);
  }
}

void zrvalues(const double* z, hxint n, Zrange& r) {
  for (hxint k = 0; k < n; ++k)
    if (z[k] < farmark) r.widen(z[k]);
}

void zrgrid(hxint m, hxint n, const double* x, const double* y, const double* z, hxint tile,
            const Scrwin& w, Zrange& r) {
  auto size = [&](hxint p) {
    if (tile >= 1) return tile;
    // This grows as p^0.6 / 3: 100 points give 5.28, so tiles of 5 cells, and 1000 points would
    // give 21 but are held to 10. The lower limit of 1 keeps the tile loops moving.
    const hxint t = static_cast<hxint>(static_cast<double>(p) / (3.0 * std::pow(static_cast<double>(p), 0.4)));
    return std::clamp<hxint>(t, 1, 10);
  };
  const hxint ta = size(m), tb = size(n);
  // The maximum with 1 lets a grid of a single row or column through as one tile of points.
  for (hxint b0 = 0; b0 < std::max<hxint>(n - 1, 1); b0 += tb)
    for (hxint a0 = 0; a0 < std::max<hxint>(m - 1, 1); a0 += ta) {
      // Upper ends are included, so neighbouring tiles share their border points and no cell falls
      // between them. With 11 points and tiles of 4 the index runs are 0 to 4, 4 to 8 and 8 to 10.
      const hxint a1 = std::min(a0 + ta, m - 1), b1 = std::min(b0 + tb, n - 1);
      double xlo = 3.16e18, xhi = -3.16e18, ylo = 3.16e18, yhi = -3.16e18;
      for (hxint b = b0; b <= b1; ++b)
        for (hxint a = a0; a <= a1; ++a) {
          const hxint q = a + m * b;
          xlo = std::min(xlo, x[q]);
          xhi = std::max(xhi, x[q]);
          ylo = std::min(ylo, y[q]);
          yhi = std::max(yhi, y[q]);
        }
      if (!(xhi > w.x0 && xlo < w.x1 && yhi > w.y0 && ylo < w.y1)) continue;
      // The tile counts as one entity: when its box meets the window all its depths widen the
      // range, those of points outside the window too.
      for (hxint b = b0; b <= b1; ++b)
        for (hxint a = a0; a <= a1; ++a) r.widen(z[a + m * b]);
    }
}

void zrfacets(const std::int64_t* facets, hxint n, hxint npoints, const double* x, const double* y,
              const double* z, const Scrwin& w, Zrange& r) {
  for (hxint k = 0; k < n; ++k) {
    Entpts e;
    for (int q = 0; q < 4; ++q) {
      const hxint i = facets[4 * k + q] - 1;
      // Leaving the loop early keeps the count below four, which is what the check after it looks
      // for.
      if (i < 0 || i >= npoints) break;
      e.add(x[i], y[i], z[i]);
    }
    // A facet naming a point the surface does not have is left out.
    if (e.n == 4) zrtake(e, w, Wtest::strict, Zkeep::all, r);
  }
}

void zrpatchmask(hxint nu, hxint nv, const double* x, const double* y, const double* z,
                 const std::int64_t* cellmap, const std::int64_t* tris, hxint ntri,
                 const Scrwin& w, Zrange& r) {
  for (hxint b = 0; b + 1 < nv; ++b)
    for (hxint a = 0; a + 1 < nu; ++a) {
      // Cells are numbered with a fastest but points with b fastest. With nu = 4 and nv = 3, cell
      // (2, 1) has bit 2 + 1 * 3 = 5 and corner points 7, 8, 10 and 11.
      if (bfget1(cellmap, a + b * (nu - 1)) == 0) continue;
      Entpts e;
      for (const hxint q : {b + a * nv, b + 1 + a * nv, b + (a + 1) * nv, b + 1 + (a + 1) * nv})
        e.add(x[q], y[q], z[q]);
      zrtake(e, w, Wtest::strict, Zkeep::all, r);
    }
  for (hxint t = 0; t < ntri; ++t) {
    Entpts e;
    for (int q = 0; q < 3; ++q) {
      // Triangle point numbers count from 1 after the patch's own points, so number 1 is the
      // element at nu * nv.
      const hxint i = nu * nv + tris[9 * t + q] - 1;
      e.add(x[i], y[i], z[i]);
    }
    zrtake(e, w, Wtest::strict, Zkeep::all, r);
  }
}

void zrpolyline(const double* t, hxint n, const Scrwin& w, Zrange& r) {
  // n points make n - 1 segments, so a lone point adds nothing. Each segment is tested by itself,
  // and if one end is beyond the far mark the other still counts.
  for (hxint k = 0; k + 1 < n; ++k) {
    Entpts e;
    e.add(t[3 * k], t[3 * k + 1], t[3 * k + 2]);
    e.add(t[3 * k + 3], t[3 * k + 4], t[3 * k + 5]);
    zrtake(e, w, Wtest::overlap, Zkeep::belowfar, r);
  }
}

void zrxplelems1(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                 double zoom, const Scrwin& w, Zrange& r) {
  forelems1(s, [&](const std::int64_t* rec, int nodes) {
    double ev[3];
    // The shift depends on the element's material and part, so it is worked out per record and
    // applied to all its nodes alike.
    explodevec(rec6mat(rec[4]), rec6part(rec[4]), factor, ev);
    Entpts e;
    for (int q = 0; q < nodes; ++q) projmoved(e, x(rec[q]), y(rec[q]), z(rec[q]), ev, angle, zoom);
    zrtake(e, w, Wtest::strict, Zkeep::belowfar, r);
  });
}

void zrxplelems2(const Shownnodes& s, Realarr x, Realarr y, Realarr z, double factor, double angle,
                 double zoom, const Scrwin& w, Zrange& r) {
  forelems2(s, true, [&](const std::int64_t* rec, int c) {
    double ev[3];
    explodevec(rec11mat(rec[9]), rec11part(rec[9]), factor, ev);
    Entpts e;
    // A 1D element has three nodes; a face has eight round its border, with the centre following
    // as a ninth point.
    const int nodes = c == 2 ? 3 : 8;
    for (int q = 0; q < nodes; ++q) projmoved(e, x(rec[q]), y(rec[q]), z(rec[q]), ev, angle, zoom);
    if (c == 2) {
      zrtake(e, w, Wtest::strict, Zkeep::belowfar, r);
      return;
    }
    double cm[3];
    quadcentre(rec, x, y, z, cm);
    projmoved(e, cm[0], cm[1], cm[2], ev, angle, zoom);
    // The window test has to see all nine points, but a computed centre must not reach r. The
    // first pass therefore widens a throwaway range and serves for its result alone.
    Zrange test;
    if (!zrtake(e, w, Wtest::strict, Zkeep::belowfar, test)) return;
    // A computed centre is tested, not kept.
    e.n = rec[8] > 0 ? 9 : 8;
    // The window has been dealt with, so this pass applies just the depth limit to the points that
    // are left; with the test none the window given here is not looked at.
    zrtake(e, Scrwin{-3.16e18, 3.16e18, -3.16e18, 3.16e18}, Wtest::none, Zkeep::belowfar, r);
  });
}

void zrfacelists(const std::int64_t* faces, hxint n4, hxint n8, hxint n9, Realarr x, Realarr y,
                 Realarr z, double angle, double zoom, const Scrwin& w, Zrange& r) {
  const double none[3] = {0.0, 0.0, 0.0};
  // One pointer runs through all three groups, so each loop must consume its entries in full for
  // the next to start at the right word. Negative counts are taken as zero.
  const std::int64_t* p = faces;
  for (hxint k = 0; k < std::max<hxint>(n4, 0); ++k, p += 4) {
    Entpts e;
    for (int q = 0; q < 4; ++q) projmoved(e, x(p[q]), y(p[q]), z(p[q]), none, angle, zoom);
    zrtake(e, w, Wtest::allinside, Zkeep::belowfar, r);
  }
  for (hxint k = 0; k < std::max<hxint>(n8, 0); ++k, p += 8) {
    Entpts e;
    for (int q = 0; q < 8; ++q) projmoved(e, x(p[q]), y(p[q]), z(p[q]), none, angle, zoom);
    // The entry has only eight words and the next one follows at once, so it is copied with a
    // ninth word of 0 to make quadcentre compute the centre. That centre takes part in the test
    // and in the range.
    const std::int64_t rec[9] = {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], 0};
    double c[3];
    quadcentre(rec, x, y, z, c);
    projmoved(e, c[0], c[1], c[2], none, angle, zoom);
    zrtake(e, w, Wtest::allinside, Zkeep::belowfar, r);
  }
  // These entries are 12 words long although nine nodes are read, so the step differs from the
  // node count.
  for (hxint k = 0; k < std::max<hxint>(n9, 0); ++k, p += 12) {
    Entpts e;
    for (int q = 0; q < 9; ++q) projmoved(e, x(p[q]), y(p[q]), z(p[q]), none, angle, zoom);
    zrtake(e, w, Wtest::allinside, Zkeep::belowfar, r);
  }
}

void zrelems2(const Shownnodes& s, const Projpts& p, const Scrwin& w, Zrange& r) {
  // Called without selection, since faces are taken regardless of the display flags; the 1D branch
  // checks them itself.
  forelems2(s, false, [&](const std::int64_t* rec, int c) {
    if (c == 2) {
      if (!matshown(rec11mat(rec[9])) || !partshown(rec11part(rec[9]))) return;
      // The middle node is the second word, so the halves are nodes 0 to 1 and 1 to 2, each tested
      // on its own: one half may count while the other is outside.
      for (int h = 0; h < 2; ++h) {
        Entpts e;
        mapped(p, rec[h], e);
        mapped(p, rec[h + 1], e);
        if (!e.missing) zrtake(e, w, Wtest::overlap, Zkeep::belowfar, r);
      }
      return;
    }
    Entpts e;
    for (int q = 0; q < 8; ++q) mapped(p, rec[q], e);
    if (e.missing) return;
    double cz = 0.0;
    if (rec[8] > 0) {
      double cx = 0.0, cy = 0.0;
      // A centre node that has no projection drops the whole face, before its border depths can
      // widen the range.
      if (!p.at(rec[8], cx, cy, cz)) return;
    } else {
      // The same weights as quadcentre, but applied to the projected depths, so no model
      // coordinates are needed.
      for (int q = 0; q < 8; ++q) cz += (q % 2 == 1 ? 0.5 : -0.25) * e.z[q];
    }
    for (int q = 0; q < 8; ++q)
      if (e.z[q] < farmark) r.widen(e.z[q]);
    if (cz < farmark) r.widen(cz);
  });
}

void zroutlines(const std::int64_t* list, Realarr x, Realarr y, Realarr z, double angle,
                double zoom, const Scrwin& w, Zrange& r) {
  const double none[3] = {0.0, 0.0, 0.0};
  foroutlines(list, [&](const std::int64_t* nodes, hxint len) {
    // A chain of len nodes is open and gives len - 1 segments; a chain of one node gives none.
    for (hxint k = 0; k + 1 < len; ++k) {
      Entpts e;
      projmoved(e, x(nodes[k]), y(nodes[k]), z(nodes[k]), none, angle, zoom);
      projmoved(e, x(nodes[k + 1]), y(nodes[k + 1]), z(nodes[k + 1]), none, angle, zoom);
      zrtake(e, w, Wtest::overlap, Zkeep::belowslice, r);
    }
  });
}

void zrnoderecs(const std::int64_t* recs, hxint n, const Projpts& p, const Scrwin& w, Zrange& r) {
  for (hxint k = 0; k < n; ++k) {
    Entpts e;
    // Nodes are packed from the front, so the first number of 0 or less ends the record. One that
    // starts with it leaves no points and fails in zrtake.
    for (int q = 0; q < 6 && recs[10 * k + q] > 0; ++q) direct(p, recs[10 * k + q], e);
    zrtake(e, w, Wtest::inside, Zkeep::belowslice, r);
  }
}

void forcondnodes(bool sph, bool dem, const std::function<void(hxint)>& f) {
  if (!sph && !dem) return;
  const hxint nparts = parmget(parm::nparts);
  hxint part = 1;
  hxint rec[10];
  // The condition records are read in sequence from the start, so the read in the loop comes
  // before any test: a skipped record must still be consumed.
  scrncrew();
  for (hxint k = 0; k < scrstate.nc.count; ++k) {
    scrncget(rec);
    const hxint kind = rec[Ncw::kind];
    if (!((kind == sphkind && sph) || (kind == demkind && dem))) continue;
    if (!matshown(rec[Ncw::mat])) continue;
    const hxint node = rec[Ncw::node];
    // The records come in ascending node order.
    while (part <= nparts && partint(part, Partint::lastnode) < node) ++part;
    // Later nodes are at least as high, so once one lies beyond the last part none of the rest can
    // belong to a part.
    if (part > nparts) break;
    if (partshown(part)) f(node);
  }
}

void zrcondnodes(bool sph, bool dem, const Projpts& p, const Scrwin& w, Zrange& r) {
  forcondnodes(sph, dem, [&](hxint node) {
    // Goes through the renumbering, since the records carry node numbers rather than positions
    // among the projected points.
    Entpts e;
    if (mapped(p, node, e)) zrtake(e, w, Wtest::inside, Zkeep::belowfar, r);
  });
}

void zrspotwelds(const Spotwelds& s, const Projpts& p, const Scrwin& w, Zrange& r) {
  auto pair = [&](hxint a, hxint b) {
    if (a < 1 || b < 1) return;
    Entpts e;
    mapped(p, a, e);
    mapped(p, b, e);
    if (e.missing) return;
    // Both ends are known to be present here, so indices 0 and 1 are the two nodes. One end
    // outside the window discards the pair, unlike the overlap test for segments.
    if (inwin(e.x[0], e.y[0], w) && inwin(e.x[1], e.y[1], w))
      for (int q = 0; q < 2; ++q)
        if (e.z[q] < farmark) r.widen(e.z[q]);
  };
  for (hxint k = 0; k < s.nwelds && s.welds != nullptr && s.entries != nullptr; ++k) {
    const std::int64_t* weld = s.welds + 29 * k;
    for (hxint q = 0; q < weld[7]; ++q) {
      // weld[8] counts the entries before this weld's first. With 4 of them, its second pair is in
      // entry 5, which starts at word 13 * 5 = 65.
      const std::int64_t* entry = s.entries + 13 * (weld[8] + q);
      pair(entry[0], entry[2]);
    }
  }
  auto node = [&](hxint kind, hxint value) -> hxint {
    if (kind == 2) {
      // Connection numbers count from 1. One beyond the table gives 0, which pair turns away.
      if (s.connections == nullptr || value > s.nconnections) return 0;
      return s.connections[8 * (value - 1)];
    }
    return value;
  };
  for (hxint k = 0; k < s.nends && s.ends != nullptr; ++k) {
    const std::int64_t* e = s.ends + 14 * k;
    // Kinds and values must all be positive, which also guarantees that the table index value - 1
    // in node is not negative.
    if (e[0] <= 0 || e[1] <= 0 || e[3] <= 0 || e[4] <= 0) continue;
    pair(node(e[0], e[1]), node(e[3], e[4]));
  }
}

void zrnodepairs(const std::int64_t* pairs, hxint n, const Projpts& p, const Scrwin& w, Zrange& r) {
  for (hxint k = 0; k < n; ++k) {
    const hxint a = pairs[2 * k], b = pairs[2 * k + 1];
    if (a <= 0 || b <= 0) continue;
    Entpts e;
    mapped(p, a, e);
    mapped(p, b, e);
    // The missing flag is tested first, because with a point absent the indices 0 and 1 would not
    // both be filled.
    if (e.missing || !inwin(e.x[0], e.y[0], w) || !inwin(e.x[1], e.y[1], w)) continue;
    for (int q = 0; q < 2; ++q)
      if (e.z[q] < farmark) r.widen(e.z[q]);
  }
}

}  // namespace hx
