// The labels of the geometry in the draw pictures: see geomlabels.h.
#include "graphics/wireframe/geomlabels.h"

#include <functional>
#include <vector>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/devices/picout.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/labelframe.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/srfproj.h"
#include "part/bbstore.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// The test is strict: a point exactly at the cut depth gets no label.
bool front(double depth) { return depth < depthset.cut; }
bool inclosed(double x, double y) { return x >= 0.05 && x <= 0.95 && y >= 0.05 && y <= 0.95; }

}  // namespace

bool srffaceted(hxint t) { return t == 24 || t == 61; }
bool srfmaskedtype(hxint t) { return t == 15 || t == 27 || t == 28 || t == 62; }

bool srflabelled(hxint s) {
  const hxint t = srftype(s);
  return t >= 1 && t != stype::composite && srfentryword(s, srfword::display) == 1 &&
         srfentryword(s, srfword::offset) >= 0;
}

// With c = 2 and n = 5 the walk gives 2, 3, 1, 4, 0 and then 5, the end. It ends when the upper
// side runs out, so c must not lie above the middle: c = 3 would end after 3, 4, 2 and miss 0 and
// 1. With n even, -1 comes up before the end and must be skipped.
hxint middleout(hxint c, hxint n, hxint k) {
  const hxint i = k % 2 == 1 ? c + (k + 1) / 2 : c - k / 2;
  return i >= n ? n : i;
}

// A grid of m x n points has (m - 1) x (n - 1) cells, and their mask bits run with the second
// index fastest, unlike the points. With n = 3, cell (2, 1) is bit 2 * 2 + 1 = 5. Cells beyond the
// border count as off.
bool Srfshape::touched(hxint i, hxint j) const {
  auto on = [&](hxint a, hxint b) {
    return a >= 0 && b >= 0 && a <= m - 2 && b <= n - 2 && bfget1(mask, a * (n - 1) + b) != 0;
  };
  return on(i, j) || on(i, j - 1) || on(i - 1, j) || on(i - 1, j - 1);
}

// Each early return leaves ok false with the point vectors empty, so callers must test ok before
// they index x, y or z.
Srfshape srfshape(hxint s) {
  Srfshape h;
  h.type = srftype(s);
  h.d = srfdata(s);
  hxint first = 0;
  if (srffaceted(h.type)) {
    hxint xb = 0;
    if (!srffacets(s, h.d, h.m, h.n, xb)) return h;
    // For facets m is the facet count and n the point count, so m * n is not a number of points
    // here.
    h.t = h.n;
    first = xb;
  } else if (srfmaskedtype(h.type)) {
    if (!srfmasked(h.d, h.m, h.n, h.t, h.ntri)) return h;
    h.mask = srfmask(h.d, h.t);
    first = h.d.p + 41;
  } else {
    h.m = h.d.i(1);
    h.n = h.d.i(2);
    h.t = h.m * h.n;
    // The coordinates start at data word 41, three to a point: a 2 x 3 grid needs words 41 to 58,
    // which is 40 + 3 * 6.
    if (h.m < 1 || h.n < 1 || !h.d.has(40 + 3 * h.t)) return h;
    first = h.d.p + 41;
  }
  Srfscratch sc(h.t);
  if (!srfproject(sc, first, h.t)) return h;
  // The mask lies in work array 46, which the projection does not move.
  if (srfmaskedtype(h.type)) h.mask = srfmask(h.d, h.t);
  // The points are copied out of the scratch, which ends with this function, so a shape stays
  // usable while other surfaces are projected.
  h.x.assign(sc.wx, sc.wx + h.t);
  h.y.assign(sc.wy, sc.wy + h.t);
  h.z.assign(sc.depth, sc.depth + h.t);
  h.ok = true;
  return h;
}

// The numbers in pts are 1-based. On a false return x, y and z hold a partial sum and must not be
// used.
bool srfcentre(const Srfshape& h, const hxint* pts, int k, double& x, double& y, double& z) {
  x = y = z = 0.0;
  for (int a = 0; a < k; ++a) {
    if (!h.has(pts[a])) return false;
    x += h.x[static_cast<std::size_t>(pts[a] - 1)] / k;
    y += h.y[static_cast<std::size_t>(pts[a] - 1)] / k;
    z += h.z[static_cast<std::size_t>(pts[a] - 1)] / k;
  }
  return true;
}

// For m = 4 and n = 3 the search starts at (1, 1), goes on with (2, 1), (0, 1) and (3, 1), then
// takes rows 2 and 0 the same way. An index below 0 is only skipped, since the other side may
// still have one left.
bool middlesearch(hxint m, hxint n, const std::function<bool(hxint i, hxint j)>& ok) {
  const hxint i0 = (m - 1) / 2, j0 = (n - 1) / 2;
  for (hxint a = 0;; ++a) {
    const hxint j = middleout(j0, n, a);
    if (j >= n) return false;
    if (j < 0) continue;
    for (hxint b = 0;; ++b) {
      const hxint i = middleout(i0, m, b);
      if (i >= m) break;
      if (i < 0) continue;
      if (ok(i, j)) return true;
    }
  }
}

// Each facet has four words from word 41 on, so facet 2 has words 45 to 48. A triangle repeats its
// third point as the fourth.
void srffacetpoints(const Srfshape& h, hxint q, hxint p[4], int& k) {
  for (int a = 0; a < 4; ++a) p[a] = h.d.w(41 + 4 * (q - 1) + a);
  k = p[3] == p[2] ? 3 : 4;
}

// The extra points are numbered after the grid's: in a 4 x 3 patch, 2 from srftriangle becomes
// point 14.
hxint srftripoint(const Srfshape& h, hxint e, hxint v) { return h.m * h.n + srftriangle(h.d, h.m, h.n, h.t, e, v); }

// One undefined or hidden member is enough for false; a composite without members gives true.
bool membersshown(hxint s) {
  const Srfentry e = srfentryof(s);
  const hxint count = srfmembercount(e);
  for (hxint k = 1; k <= count; ++k) {
    const hxint a = srfmember(e, k);
    if (srftype(a) < 1 || srfentryword(a, srfword::display) != 1) return false;
  }
  return true;
}

void forsrfedgelists(const Srfshape& h, const std::function<void(hxint edge, const std::vector<hxint>& points)>& f) {
  hxint start = 0, base = 0;
  if (srffaceted(h.type)) {
    start = h.n + 4 * h.m + 45 + h.d.w(h.n + 4 * h.m + 41);
  } else {
    // Data word 23: the integer position just before the runs.
    start = h.d.w(23) - h.d.p + 1;
    // A masked patch's runs count from the end of the grid points, as its extra triangles do; a
    // facet surface's runs hold its point numbers directly.
    base = h.m * h.n;
  }
  const std::vector<std::int64_t> runs = srfruns(h.d, start);
  std::size_t k = 0;
  std::vector<hxint> pts;
  for (hxint c = 1; k < runs.size(); ++c) {
    // Each run is a length followed by that many points: 3, 5, 6, 7, 2, 7, 9 gives edge 1 with
    // points 5, 6, 7 and edge 2 with 7, 9. A length of 0 or less ends the walk.
    const hxint len = runs[k];
    if (len <= 0 || k + static_cast<std::size_t>(len) >= runs.size() + 1) break;
    pts.clear();
    for (hxint e = 1; e <= len; ++e) pts.push_back(base + runs[k + static_cast<std::size_t>(e)]);
    f(c, pts);
    k += static_cast<std::size_t>(len) + 1;
  }
}

// On a 4 x 3 grid edge 2 is 4, 8, 12 and edge 3 is 9 to 12. Both edges of a pair run in the
// direction of rising index, so the four do not form a loop in order.
hxint srfsidepoint(const Srfshape& h, hxint edge, hxint a) {
  switch (edge) {
    case 1: return a;
    case 2: return h.m + h.m * (a - 1);
    case 3: return a + h.m * (h.n - 1);
    default: return 1 + h.m * (a - 1);
  }
}

void forsrfpoints(bool cells15,
                  const std::function<void(const Srfshape& h, const std::string& head, hxint p, hxint a, hxint b)>& f) {
  for (int pass = 1; pass <= 3; ++pass)
    for (hxint s = 1; s <= nsurf; ++s) {
      if (!srflabelled(s)) continue;
      const Srfshape h = srfshape(s);
      if (!h.ok) continue;
      const std::string head = srflabel(s) + ".";
      // The first index is m + e, beyond the grid's 1..m, so a triangle's address can't equal a
      // grid point's: with m = 4, triangle 2 has first index 6.
      if (srfmaskedtype(h.type))
        for (hxint e = 1; e <= h.ntri; ++e)
          for (hxint v = 1; v <= 3; ++v) f(h, head, srftripoint(h, e, v), h.m + e, v);
      if (srffaceted(h.type)) {
        // Here the indices are the facet and its corner, so a vertex shared by several facets is
        // passed once for each of them.
        if (pass != 3) continue;
        for (hxint q = 1; q <= h.m; ++q) {
          hxint pts[4];
          int k = 0;
          srffacetpoints(h, q, pts, k);
          for (int v = 0; v < k; ++v) f(h, head, pts[v], q, v + 1);
        }
        continue;
      }
      const bool cells = h.type == 27 || h.type == 28 || h.type == 62 || (cells15 && h.type == 15);
      for (hxint j = 1; j <= h.n; ++j)
        for (hxint i = 1; i <= h.m; ++i) {
          // Counts the directions in which the point is at a limit: 2 at a corner, 1 along a side,
          // 0 inside. Each grid point thus belongs to exactly one pass.
          const int ends = (i == 1 || i == h.m ? 1 : 0) + (j == 1 || j == h.n ? 1 : 0);
          if (ends != (pass == 1 ? 2 : pass == 2 ? 1 : 0)) continue;
          if (cells && !h.touched(i - 1, j - 1)) continue;
          f(h, head, i + h.m * (j - 1), i, j);
        }
    }
}

// gridpoint gets 0-based indices, centroid 1-based point numbers. Both must return false to let
// the search go on.
bool srflabelsearch(const Srfshape& h, const std::function<bool(hxint i, hxint j)>& gridpoint,
                    const std::function<bool(const hxint* pts, int k)>& centroid) {
  if (srffaceted(h.type)) {
    for (hxint q = 1; q <= h.m; ++q) {
      hxint p[4];
      int k = 0;
      srffacetpoints(h, q, p, k);
      if (centroid(p, k)) return true;
    }
    return false;
  }
  const bool mk = srfmaskedtype(h.type);
  if (middlesearch(h.m, h.n, [&](hxint i, hxint j) { return (!mk || h.touched(i, j)) && gridpoint(i, j); }))
    return true;
  if (!mk) return false;
  for (hxint e = 1; e <= h.ntri; ++e) {
    hxint p[3];
    for (int k = 0; k < 3; ++k) p[k] = srftripoint(h, e, k + 1);
    if (centroid(p, 3)) return true;
  }
  return false;
}

namespace {

// The first pass of drawsrf for one surface.
void labelsurface(Labelframe& f, hxint s) {
  const Srfshape h = srfshape(s);
  if (!h.ok) return;
  const std::string text = srflabel(s);
  // The result is dropped: a surface where no candidate is accepted goes without a label.
  srflabelsearch(
      h,
      [&](hxint i, hxint j) {
        const std::size_t k = static_cast<std::size_t>(i + h.m * j);
        if (!front(h.z[k])) return false;
        return labelbox(h.x[k], h.y[k]) && f.place(h.x[k], h.y[k], text, 1);
      },
      [&](const hxint* p, int k) {
        double x = 0.0, y = 0.0, z = 0.0;
        return srfcentre(h, p, k, x, y, z) && front(z) && inclosed(x, y) && f.place(x, y, text, 1);
      });
}

}  // namespace

std::string srfname(hxint s) {
  if (s < 1 || s > nsurf || srfentryword(s, srfword::namestate) < 1) return {};
  const hxint words[2] = {srfentryword(s, srfword::key1), srfentryword(s, srfword::key2)};
  char text[17] = {};
  hxint len = 16;
  unpacktext(words, 2, text, len);
  return std::string(text, static_cast<std::size_t>(len));
}

// A name that starts with a blank is cut to nothing, so the surface shows its number instead.
std::string srflabel(hxint s) {
  std::string name = srfname(s);
  const std::size_t b = name.find(' ');
  if (b != std::string::npos) name.resize(b);
  return name.empty() ? std::to_string(s) : name;
}

void drawsrf(bool title) {
  Labelframe f(title, "Hexmaker DRAW Defined Surfaces");
  if (f.map == nullptr) return;
  for (hxint s = 1; s <= nsurf; ++s)
    if (srflabelled(s)) labelsurface(f, s);
  hxint col = 50, row = 50;
  // The composites come after all the other surfaces, so that they take places those labels left
  // free.
  for (hxint s = 1; s <= nsurf; ++s) {
    if (srftype(s) != stype::composite || !membersshown(s)) continue;
    const std::string text = srflabel(s);
    const hxint n = static_cast<hxint>(text.size());
    // col and row are in 1/512 of the window. The search steps down a column and then starts the
    // next; once col passes 460 the remaining composites are dropped too. The position is kept
    // between composites, so places already refused are not tried again.
    while (labelclash(col, row, f.map, f.w, f.h, n) != 0) {
      row += static_cast<hxint>(f.w) + 2;
      if (row >= 460) {
        col += 8 * f.h;
        row = 50;
        if (col > 460) return;
      }
    }
    // Rows count from the top and window y from the bottom: row 50 gives y = 0.902.
    const double x = col / 512.0, y = 1.0 - row / 512.0;
    if (labelregister(x, y, text, 1)) picdrawtext(x, y, text, 0);
  }
}

void drawsrfpts(bool title) {
  Labelframe f(title, "Hexmaker Defined Surfaces Points");
  if (f.map == nullptr) return;
  auto labelpoint = [&](const Srfshape& h, const std::string& head, hxint p, hxint a, hxint b) {
    if (!h.has(p)) return;
    const std::size_t k = static_cast<std::size_t>(p - 1);
    const double x = h.x[k], y = h.y[k];
    if (!front(h.z[k]) || x < 0.0 || x > 1.0 || y < 0.0 || y > 1.0) return;
    const std::string first = std::to_string(a) + ".", second = std::to_string(b);
    const std::string text = head + first + second;
    if (f.take(x, y, static_cast<hxint>(text.size()), false) != 0) return;
    if (!labelregister(x, y, text, 2)) return;
    drawline(x - 0.005, y, x + 0.005, y);
    drawline(x, y - 0.005, x, y + 0.005);
    pencolor(1);
    // The three parts are drawn from the same point, each padded with blanks to its place, to give
    // them separate colours. For 7.3.12 the last part follows four blanks.
    picdrawtext(x, y, head, 0);
    pencolor(3);
    picdrawtext(x, y, std::string(head.size(), ' ') + first, 0);
    pencolor(7);
    picdrawtext(x, y, std::string(head.size() + first.size(), ' ') + second, 0);
  };
  // The pass order gives corners the first claim on label room and inner points the last. With
  // false, a type 15 patch has its grid points labelled even where no cell is on.
  forsrfpoints(false, labelpoint);
}

void drawsrfedge(bool title) {
  Labelframe f(title, "Hexmaker DRAW Defined Surface edges");
  if (f.map == nullptr) return;
  for (hxint s = 1; s <= nsurf; ++s) {
    if (!srflabelled(s)) continue;
    const Srfshape h = srfshape(s);
    if (!h.ok) continue;
    const std::string head = srflabel(s) + ".";
    auto tryat = [&](double x, double y, double z, const std::string& text) {
      return front(z) && labelbox(x, y) && f.place(x, y, text, 3);
    };
    if (srffaceted(h.type) || srfmaskedtype(h.type)) {
      forsrfedgelists(h, [&](hxint c, const std::vector<hxint>& pts) {
        const std::string text = head + std::to_string(c);
        const hxint len = static_cast<hxint>(pts.size()), mid = (len - 1) / 2 + 1;
        // Five points are tried as 3, 4, 2, 5, 1. As mid is the middle or just below it, the first
        // index outside 1..len comes after all the points were tried.
        for (hxint a = 0;; ++a) {
          const hxint e = a % 2 == 1 ? mid + (a + 1) / 2 : mid - a / 2;
          if (e < 1 || e > len) break;
          const hxint p = pts[static_cast<std::size_t>(e - 1)];
          if (!h.has(p)) continue;
          const std::size_t q = static_cast<std::size_t>(p - 1);
          if (tryat(h.x[q], h.y[q], h.z[q], text)) break;
        }
      });
      continue;
    }
    for (hxint edge = 1; edge <= 4; ++edge) {
      const bool isrow = edge % 2 == 1;
      const hxint len = isrow ? h.m : h.n;
      auto point = [&](hxint a) { return srfsidepoint(h, edge, a); };
      double x = 0.0, y = 0.0, z = 0.0;
      // With two points the middle index would be 1, a corner shared with another edge, so the
      // label goes halfway between them.
      if (len == 2) {
        const hxint p[2] = {point(1), point(2)};
        if (!srfcentre(h, p, 2, x, y, z)) continue;
      } else {
        const hxint p[1] = {point((len - 1) / 2 + 1)};
        if (!srfcentre(h, p, 1, x, y, z)) continue;
      }
      // A grid edge has this one try; if it is refused the edge stays unlabelled.
      tryat(x, y, z, head + std::to_string(edge));
    }
  }
}

std::vector<double> curvepoints(hxint k) {
  // Each curve has 13 words in the table, and the length test keeps k inside it before the display
  // word is read.
  if (k < 1 || k > walen(wa::c3dptr) / 13 || waint(wa::c3dptr, 13 * (k - 1) + crv3dword::display) != 1) return {};
  const std::vector<double> pts = crv3dpoints(k);
  const hxint n = static_cast<hxint>(pts.size() / 3);
  std::vector<double> out(static_cast<std::size_t>(3 * n));
  const Viewstate& v = viewstate;
  if (n > 0) projtriples(n, out.data(), pts.data(), v.axscale, v.zoom, v.angle);
  return out;
}

void drawcrv3d(bool title) {
  Labelframe f(title, "Hexmaker DRAW Defined Curves");
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const std::vector<double> p = curvepoints(k);
    const hxint n = static_cast<hxint>(p.size() / 3);
    if (n < 1) continue;
    const std::string text = std::to_string(k);
    auto at = [&](hxint i, int a) { return p[static_cast<std::size_t>(3 * (i - 1) + a)]; };
    auto tryat = [&](double x, double y) { return labelbox(x, y) && f.place(x, y, text, 4); };
    // An even count has no middle point, so the place between the two middle ones is tried first:
    // points 2 and 3 of 4. If it is refused, the walk over the points follows.
    if (n % 2 == 0 && front(0.5 * (at(n / 2, 2) + at(n / 2 + 1, 2))) &&
        tryat(0.5 * (at(n / 2, 0) + at(n / 2 + 1, 0)), 0.5 * (at(n / 2, 1) + at(n / 2 + 1, 1))))
      continue;
    const hxint m = n / 2 + 1;
    // Here the lower side comes first: 5 points are tried as 3, 2, 4, 1, 5. An index outside ends
    // the walk only when both sides have run out.
    for (hxint s = 0; s < 2 * n; ++s) {
      const hxint i = m + (s % 2 == 0 ? s / 2 : -(s + 1) / 2);
      if (i < 1 || i > n) {
        if (m - (s + 1) / 2 < 1 && m + (s + 1) / 2 > n) break;
        continue;
      }
      if (front(at(i, 2)) && tryat(at(i, 0), at(i, 1))) break;
    }
  }
}

void drawcrvpts(bool title) {
  Labelframe f(title, "Hexmaker DRAW Defined Curve Points");
  // The number's parts change the pen colour, so the colour on entry is kept and set again before
  // each cross.
  const hxint keep = picout.pencolour;
  for (int pass = 0; pass < 2; ++pass)
    for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
      const std::vector<double> p = curvepoints(k);
      const hxint n = static_cast<hxint>(p.size() / 3);
      for (hxint i = 1; i <= n; ++i) {
        // The first pass labels the end points of all curves and the second the inner ones, so
        // ends get label room first. A curve of one or two points has only ends.
        const bool end = i == 1 || i == n || n <= 2;
        if ((pass == 0) != end) continue;
        const double x = p[static_cast<std::size_t>(3 * (i - 1))], y = p[static_cast<std::size_t>(3 * (i - 1) + 1)];
        if (!front(p[static_cast<std::size_t>(3 * (i - 1) + 2)]) || !labelbox(x, y)) continue;
        const std::string head = std::to_string(k) + ".", tail = std::to_string(i);
        const std::string text = head + tail;
        if (f.take(x, y, static_cast<hxint>(text.size())) != 0) continue;
        if (!labelregister(x, y, text, 5)) continue;
        pencolor(keep);
        drawline(x - 0.005, y, x + 0.005, y);
        drawline(x, y - 0.005, x, y + 0.005);
        pencolor(1);
        picdrawtext(x, y, head + std::string(tail.size(), ' '), 0);
        pencolor(3);
        picdrawtext(x, y, std::string(head.size(), ' ') + tail, 0);
      }
    }
}

void forbbgrids(const std::function<void(hxint b, const Srfscratch& sc, hxint m, hxint n)>& f) {
  for (hxint v = 1; v <= bbstorage.highest && 12 * v <= walen(wa::bbifint); ++v) {
    const hxint base = 12 * (v - 1);
    // The remainder keeps its sign: type code 21 passes, while 12 and -11 are skipped.
    if (waint(wa::bbifint, base + 1) != 1 || waint(wa::bbifint, base + 2) % 10 != 1) continue;
    const hxint m = waint(wa::bbifint, base + 3), n = waint(wa::bbifint, base + 4);
    const hxint h = waint(wa::bbifint, base + 5);
    if (m < 1 || n < 1 || h < 0) continue;
    // The scratch lasts for one interface only, so f must use or copy the points before it
    // returns.
    Srfscratch sc(m * n);
    // h is the position just before the first coordinate, hence h + 1, and 0 is valid.
    if (srfproject(sc, h + 1, m * n)) f(v, sc, m, n);
  }
}

void drawbb(bool title) {
  Labelframe f(title, "Hexmaker DRAW Block Boundaries");
  if (f.map == nullptr) return;
  forbbgrids([&](hxint v, const Srfscratch& sc, hxint m, hxint n) {
    const std::string text = std::to_string(v);
    middlesearch(m, n, [&](hxint i, hxint j) {
      const std::size_t k = static_cast<std::size_t>(i + m * j);
      if (!front(sc.depth[k]) || !labelbox(sc.wx[k], sc.wy[k])) return false;
      if (f.take(sc.wx[k], sc.wy[k], static_cast<hxint>(text.size())) != 0) return false;
      // Once take has accepted the place the search ends, even if the registration fails and
      // nothing is drawn.
      if (labelregister(sc.wx[k], sc.wy[k], text, 13)) picdrawtext(sc.wx[k], sc.wy[k], text, 0);
      return true;
    });
  });
}

}  // namespace hx
