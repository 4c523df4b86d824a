// The geometry labels of the "display" pictures: see hlgeomlabels.h.
#include "graphics/hiddenline/hlgeomlabels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/wireframe/srfproj.h"
#include "graphics/devices/picout.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/bbwire.h"
#include "graphics/wireframe/geomlabels.h"
#include "graphics/wireframe/labelframe.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/hiddenline/labelgrid.h"

namespace hx::hl {

namespace {

// The label's grid cells at its lower-left point (x0, y0), rows from the
// top, claimed: true when they were free.
bool claim(const Itemctx& x, const Itemframe& f, double x0, double y0, const std::string& text) {
  // Without a grid the answer is false, so callers treat the label as not placed and draw nothing.
  // Because success also takes the cells, callers run their visibility tests first.
  return x.grid != nullptr &&
         labelclash(gridcell(x0), gridcell(1.0 - y0), x.grid->data(), f.w, f.h, static_cast<hxint>(text.size())) == 0;
}

// The label's cells at (x0, y0) by the raster's test too, claimed.
bool claimz(const Itemctx& x, const Itemframe& f, double x0, double y0, const std::string& text) {
  return x.grid != nullptr && x.r != nullptr &&
         labelfreez(*x.r, gridcell(x0), gridcell(1.0 - y0), *x.grid, f.w, f.h, static_cast<hxint>(text.size())) == 0;
}

// The point of a two-point side between its ends a and b: on the middle
// raster line across the direction in which the side is longer on the
// screen, the other coordinate and the depth interpolated; the larger depth
// where the side has no screen extent.
Nodeat sidemiddle(const Itemctx& x, const Nodeat& a, const Nodeat& b) {
  const double W = static_cast<double>(x.r->w), H = static_cast<double>(x.r->h);
  // Window fractions are scaled to raster cells here, so that the longer direction is judged as it
  // appears on a raster that need not be square.
  const double dx = (b.x - a.x) * W, dy = (b.y - a.y) * H;
  // This exit also guards the divisions below: past it, the larger of dx and dy is not zero, and
  // only that one is divided by.
  if (std::fabs(dx) < 1e-12 && std::fabs(dy) < 1e-12) return pointat(x, a.x, a.y, std::max(a.z, b.z));
  double t = 0.5;
  if (std::fabs(dx) >= std::fabs(dy)) {
    // For a side from x = 0.2 to 0.5 on a raster 512 wide, the middle 179.2 moves to the cell
    // centre 179.5, which gives t = 0.502 instead of 0.5.
    const double line = std::floor(0.5 * (a.x + b.x) * W) + 0.5;
    // On a side shorter than a cell the cell centre can lie past an end: from 100.1 to 100.3 cells
    // the centre 100.5 gives t = 2, which the clamp brings back to the end point.
    t = std::clamp((line / W - a.x) / (b.x - a.x), 0.0, 1.0);
  } else {
    // Here y is not turned into rows from the top: with a whole number of rows, a row centre is a
    // row centre counted from either edge.
    const double line = std::floor(0.5 * (a.y + b.y) * H) + 0.5;
    t = std::clamp((line / H - a.y) / (b.y - a.y), 0.0, 1.0);
  }
  return pointat(x, a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z));
}

}  // namespace

// Works in two stages on one label grid: each labelled surface is tried at points and centroids
// until one takes the label, then the composites go into a list that has to fit around those
// labels.
void dspsurfaces(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker DISPLAY Defined Surfaces");
  for (hxint s = 1; s <= nsurf; ++s) {
    if (!srflabelled(s)) continue;
    const Srfshape h = srfshape(s);
    if (!h.ok) continue;
    const std::string text = labeltext(srflabel(s));
    // True when the label's cells were taken: the search ends.
    auto place = [&](const Nodeat& p) {
      // A refusal leaves the surface unlabelled at this candidate only, and the search can offer
      // another.
      if (!claimz(x, f, p.x, p.y, text)) return false;
      Itemframe::show(p.x, p.y, text, 1);
      return true;
    };
    // A centroid up to 10 depth units behind the raster's value counts.
    auto centroid = [&](const hxint* pts, int k) {
      double cx = 0.0, cy = 0.0, cz = 0.0;
      if (!srfcentre(h, pts, k, cx, cy, cz)) return false;
      const Nodeat p = pointat(x, cx, cy, cz);
      const double d = std::max(0.0, p.d);
      // Depth 250.7 gives 260, so raster values up to 260 still pass. A point beyond the cut gets
      // -1, which fails against a raster value of zero or more, and the cap at 1e9 keeps the
      // conversion to an integer in range.
      const hxint code = d > x.r->limit || std::isnan(d) ? -1 : static_cast<hxint>(std::min(d + 10.0, 1e9));
      return p.inside && code >= p.value && place(p);
    };
    srflabelsearch(
        h,
        [&](hxint i, hxint j) {
          // i and j count from zero with i running fastest: with h.m = 4, i = 2 and j = 3 give
          // element 14.
          const std::size_t k = static_cast<std::size_t>(i + h.m * j);
          const Nodeat p = pointat(x, h.x[k], h.y[k], h.z[k]);
          return p.seen() && place(p);
        },
        centroid);
  }
  // The composites whose members are all defined and shown, in a list at
  // the left: down a line and two cells at a time, a new column eight
  // characters to the right below row 460, none beyond column 460.
  if (x.grid == nullptr) return;
  // The position is kept from one composite to the next and is not advanced after a success. The
  // next label first meets the cells just taken, clashes and moves down.
  hxint col = 50, row = 50;
  for (hxint s = 1; s <= nsurf; ++s) {
    if (srftype(s) != stype::composite || !membersshown(s)) continue;
    const std::string text = labeltext(srflabel(s));
    const hxint n = static_cast<hxint>(text.size());
    bool placed = false;
    while (col <= 460 && !placed) {
      placed = labelclash(col, row, x.grid->data(), f.w, f.h, n) == 0;
      if (placed) break;
      // With characters 12 cells high the step is 14, so a column holds rows 50, 64 and so on to
      // 456; the next, 470, is past the limit and starts a new column at row 50.
      row += f.h + 2;
      if (row > 460) {
        row = 50;
        col += static_cast<hxint>(8.0 * f.w);
      }
    }
    // The column only grows, so once it has passed 460 no later composite could be placed either,
    // and the list ends.
    if (!placed) return;
    // Back from cells of the 512 grid to window fractions, with y turned over: row 50 from the top
    // becomes y = 0.902.
    Itemframe::show(static_cast<double>(col) / 512.0, 1.0 - static_cast<double>(row) / 512.0, text, 1);
  }
}

void dspsurfpts(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker Defined Surfaces Points");
  // Point p of shape h labelled head, a and b: three texts in three colours.
  auto label = [&](const Srfshape& h, const std::string& head, hxint p, hxint a, hxint b) {
    // Point numbers count from 1 and has(p) must come before the index below is used.
    if (!h.has(p)) return;
    const std::size_t k = static_cast<std::size_t>(p - 1);
    const Nodeat q = pointat(x, h.x[k], h.y[k], h.z[k]);
    // The point must lie within one raster unit of the stored depth, in front or behind.
    if (!q.inside || std::abs(q.value - q.code) > 1) return;
    const std::string whole = labeltext(head + std::to_string(a) + "." + std::to_string(b));
    // The whole text is claimed at once, before the cross is drawn, so a point without room for
    // its label gets no cross.
    if (!claimz(x, f, q.x, q.y, whole)) return;
    drawline(q.x - 0.005, q.y, q.x + 0.005, q.y);
    drawline(q.x, q.y - 0.005, q.x, q.y + 0.005);
    if (!labelregister(q.x, q.y, whole, 2)) return;
    // The parts as far as the label keeps them, each after the blanks of
    // the parts before it.
    const std::size_t n1 = std::min(head.size(), whole.size());
    // n2 is the end of the middle part, its dot included. For head "A." and whole "A.12.7", n1 is
    // 2 and n2 is 5, giving "A.", "12." and "7". If the text was shortened to "A.12" no second dot
    // is found, n2 becomes 4 and the last part holds blanks only.
    const std::size_t n2 = std::min(whole.find('.', n1) == std::string::npos ? whole.size() : whole.find('.', n1) + 1,
                                    whole.size());
    const std::string parts[3] = {whole.substr(0, n1), std::string(n1, ' ') + whole.substr(n1, n2 - n1),
                                  std::string(n2, ' ') + whole.substr(n2)};
    const hxint pens[3] = {1, 3, 7};
    // All three parts are drawn from the same point; their leading blanks alone keep them from
    // overprinting.
    for (int t = 0; t < 3; ++t) {
      pencolor(pens[t]);
      picdrawtext(q.x, q.y, parts[t], 0);
    }
  };
  forsrfpoints(true, label);
}

void dspbblabels(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker DISPLAY Block Boundaries");
  forbbgrids([&](hxint b, const Srfscratch& sc, hxint m, hxint n) {
    const std::string text = numlabeltext(b);
    middlesearch(m, n, [&](hxint i, hxint j) {
      const std::size_t k = static_cast<std::size_t>(i + m * j);
      const Nodeat p = pointat(x, sc.wx[k], sc.wy[k], sc.depth[k]);
      // The visibility test stands first so that a hidden grid point never takes cells; false
      // sends the search on to the next point.
      if (!p.seen() || !claimz(x, f, p.x, p.y, text)) return false;
      Itemframe::show(p.x, p.y, text, 13);
      return true;
    });
  });
}

void dsppartlabels(const Itemctx& x, const Partgrid& g, hxint rastertest) {
  if (x.grid == nullptr) return;
  // No Itemframe is made here, so there is no heading and the character size in grid cells has to
  // be fetched directly.
  double cw = 0.0, ch = 0.0, w = 0.0;
  hxint h = 0;
  pencolor(1);
  piccharsize(cw, ch);
  gridchars(cw, ch, w, h);
  const Viewstate& v = viewstate;
  forbbregionsof([&](hxint b, const hxint* reg, const double* t, const double* m) {
    if (bbregiondim(reg) > 2 || !bbregionpresent(reg)) return;
    hxint lo[3], hi[3];
    for (int d = 0; d < 3; ++d) {
      // The two ends of a region may come in either order, so they are sorted before the
      // conversion; a range that then starts below 1 or runs backwards drops the region.
      lo[d] = redfull(d, std::min(reg[d], reg[d + 3]));
      hi[d] = redfull(d, std::max(reg[d], reg[d + 3]));
      if (lo[d] < 1 || hi[d] < lo[d]) return;
    }
    const std::string text = numlabeltext(b);
    const hxint n[3] = {hi[0] - lo[0] + 1, hi[1] - lo[1] + 1, hi[2] - lo[2] + 1};
    // The nodes from the middle outwards, k slowest.
    for (hxint ck = 0;; ++ck) {
      // The counter only drives middleout: a result of n or more means the direction is exhausted,
      // a negative one is a step to skip, not the end.
      const hxint kk = middleout((n[2] - 1) / 2, n[2], ck);
      // Running out of k means that no node took the label, and the block goes without one.
      if (kk >= n[2]) return;
      if (kk < 0) continue;
      for (hxint cj = 0;; ++cj) {
        const hxint jj = middleout((n[1] - 1) / 2, n[1], cj);
        if (jj >= n[1]) break;
        if (jj < 0) continue;
        for (hxint ci = 0;; ++ci) {
          const hxint ii = middleout((n[0] - 1) / 2, n[0], ci);
          if (ii >= n[0]) break;
          if (ii < 0) continue;
          double o[3], wx = 0.0, wy = 0.0, wz = 0.0;
          regionpoint(g, lo[0] + ii, lo[1] + jj, lo[2] + kk, m, t, o);
          projpoint(wx, wy, wz, o[0], o[1], o[2], v.angle, v.zoom);
          if (!(wz < depthset.cut) || !labelbox(wx, wy)) continue;
          // Only rastertest 2 compares the node with the raster; with other values a covered block
          // is labelled too.
          if (rastertest == 2 && !pointat(x, wx, wy, wz).uncovered()) continue;
          // Kept as the last test because success takes the cells.
          if (labelclash(gridcell(wx), gridcell(1.0 - wy), x.grid->data(), w, h, static_cast<hxint>(text.size())) != 0)
            continue;
          Itemframe::show(wx, wy, text, 13);
          // Leaves all three loops at once, so a block gets at most one label.
          return;
        }
      }
    }
  });
}

void dspsurfedges(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker DISPLAY Defined Surface edges");
  // True when the label was placed (the edge is done).
  auto tryat = [&](const Nodeat& p, const std::string& text) {
    if (!p.seen() || !claim(x, f, p.x, p.y, text)) return false;
    Itemframe::show(p.x, p.y, text, 3);
    return true;
  };
  for (hxint s = 1; s <= nsurf; ++s) {
    if (!srflabelled(s)) continue;
    const Srfshape h = srfshape(s);
    if (!h.ok) continue;
    const std::string head = srflabel(s) + ".";
    auto point = [&](hxint p) {
      const std::size_t q = static_cast<std::size_t>(p - 1);
      return pointat(x, h.x[q], h.y[q], h.z[q]);
    };
    // These types have no four-sided grid to walk, so their edges come as lists of point numbers,
    // searched from the middle outwards.
    if (srffaceted(h.type) || srfmaskedtype(h.type)) {
      forsrfedgelists(h, [&](hxint edge, const std::vector<hxint>& pts) {
        const std::string text = labeltext(head + std::to_string(edge));
        const hxint n = static_cast<hxint>(pts.size()), m = (n - 1) / 2 + 1;
        for (hxint k = 0;; ++k) {
          // The higher side comes first: for n = 6, m is 3 and the order is 3, 4, 2, 5, 1, 6. The
          // first position out of range therefore comes after all points were tried, and an empty
          // list stops at once.
          const hxint e = m + (k % 2 == 1 ? (k + 1) / 2 : -(k / 2));
          if (e < 1 || e > n) break;
          const hxint p = pts[static_cast<std::size_t>(e - 1)];
          if (h.has(p) && tryat(point(p), text)) break;
        }
      });
      continue;
    }
    for (hxint edge = 1; edge <= 4; ++edge) {
      // Odd sides have h.m points and even sides h.n.
      const hxint n = edge % 2 == 1 ? h.m : h.n;
      const std::string text = labeltext(head + std::to_string(edge));
      // A side of two points has no middle point, so one is interpolated. Longer sides try only
      // their middle point, 3 of 5 or 2 of 4, with no search outwards, so a side hidden there
      // stays unlabelled.
      if (n == 2) tryat(sidemiddle(x, point(srfsidepoint(h, edge, 1)), point(srfsidepoint(h, edge, 2))), text);
      else if (n >= 1) tryat(point(srfsidepoint(h, edge, (n - 1) / 2 + 1)), text);
    }
  }
}

void dspcurves(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker DISPLAY Defined Curves");
  // A point may lie up to 2 units behind the raster and still count; a raster value of 0 or less
  // lets it through at any depth.
  auto visible = [](const Nodeat& p) { return p.inside && (p.value <= p.code + 2 || p.value <= 0); };
  for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
    const std::vector<double> pts = curvepoints(k);
    const hxint n = static_cast<hxint>(pts.size() / 3);
    if (n < 1) continue;
    auto at = [&](hxint i) {
      // i counts from 1 over packed x, y, z triples, so point 3 starts at element 6.
      const std::size_t q = static_cast<std::size_t>(3 * (i - 1));
      return pointat(x, pts[q], pts[q + 1], pts[q + 2]);
    };
    const std::string text = numlabeltext(k);
    // True when the label's cells were free (the search ends).
    auto tryat = [&](const Nodeat& p) {
      if (!visible(p) || !claim(x, f, p.x, p.y, text)) return false;
      Itemframe::show(p.x, p.y, text, 4);
      return true;
    };
    // An even count has no middle point, so the halfway point of the middle pair is tried first:
    // between points 3 and 4 of 6. The search over real points follows only if that fails.
    if (n % 2 == 0) {
      const Nodeat a = at(n / 2), b = at(n / 2 + 1);
      if (tryat(pointat(x, 0.5 * (a.x + b.x), 0.5 * (a.y + b.y), 0.5 * (a.z + b.z)))) continue;
    }
    // From n div 2 + 1 outwards, the lower side first.
    const hxint m = n / 2 + 1;
    for (hxint s = 0;; ++s) {
      // For n = 6 the order is 4, 3, 5, 2, 6, 1, and the next step, 7, ends the search with every
      // point tried.
      const hxint i = m + (s % 2 == 1 ? -(s + 1) / 2 : s / 2);
      if (i < 1 || i > n || tryat(at(i))) break;
    }
  }
}

void dspcurvepts(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker DISPLAY Defined Curve Points");
  auto visible = [](const Nodeat& p) { return p.inside && (p.value <= p.code + 2 || p.value == 0); };
  // The end points of all curves go first, so that they get their cells before interior points can
  // crowd them out.
  for (int pass = 1; pass <= 2; ++pass)
    for (hxint k = 1; k <= crv3dtab.crv3dcount; ++k) {
      const std::vector<double> pts = curvepoints(k);
      const hxint n = static_cast<hxint>(pts.size() / 3);
      for (hxint i = 1; i <= n; ++i) {
        const bool end = i == 1 || i == n;
        // Each point belongs to exactly one pass; the single point of a one-point curve counts as
        // an end.
        if ((pass == 1) != end) continue;
        const std::size_t q = static_cast<std::size_t>(3 * (i - 1));
        const Nodeat p = pointat(x, pts[q], pts[q + 1], pts[q + 2]);
        if (!visible(p)) continue;
        std::string head = numlabeltext(k) + ".", tail = numlabeltext(i);
        const std::string text = labeltext(head + tail);
        // labeltext may shorten the text, so both parts are cut again from the result: "12." and
        // "7" stay whole in "12.7", but a text cut to "12" leaves an empty tail.
        head = head.substr(0, std::min(head.size(), text.size()));
        tail = text.substr(head.size());
        // Registering is tried only after the cells were claimed, and the cross is drawn only when
        // both succeed.
        if (!claim(x, f, p.x, p.y, text) || !labelregister(p.x, p.y, text, 5)) continue;
        // The cross in the pen last set.
        drawline(p.x - 0.005, p.y, p.x + 0.005, p.y);
        drawline(p.x, p.y - 0.005, p.x, p.y + 0.005);
        pencolor(1);
        picdrawtext(p.x, p.y, head, 0);
        pencolor(3);
        picdrawtext(p.x, p.y, std::string(head.size(), ' ') + tail, 0);
      }
    }
}

}  // namespace hx::hl
