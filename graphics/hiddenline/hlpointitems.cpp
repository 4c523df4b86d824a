// The point, link and polygon items of the "display" picture: see
// hlpointitems.h.
#include "graphics/hiddenline/hlpointitems.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/hiddenline/labelgrid.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/numlabel.h"
#include "graphics/wireframe/pointitems.h"

namespace hx::hl {

// Draws the point, link and polygon items against the raster and adds springs and node pairs to
// the depth range. Line items turn nodes into Nodeat points and, through rasterend, into raster
// ends for the segment routines. Point marks find their cell with truncell and compare their depth
// code with the raster's value there, where the larger value is nearer. The zr routines draw
// nothing: they build a projection of the merged mesh and pass it on with the work arrays.
Hlend rasterend(const Itemctx& x, const Nodeat& p) {
  // Window y runs upwards and raster rows run downwards, hence the flip: y = 0.25 in a raster 800
  // high gives row 600.
  return Hlend{p.x * static_cast<double>(x.r->w), (1.0 - p.y) * static_cast<double>(x.r->h), p.d, p.x, p.y};
}

// The depth allowance for drawing a face's edges: the slope between its farthest and nearest
// corners, at least 5, plus 20. Depths 100 and 700 at corners 61 cells apart give 600 / 60 = 10
// and a lift of 30; a flat face gives 25. At least one corner is required.
hxint facelift(const Hlend* p, int n) {
  int lo = 0, hi = 0;
  for (int k = 1; k < n; ++k) {
    if (p[k].d < p[lo].d) lo = k;
    if (p[k].d > p[hi].d) hi = k;
  }
  const double e = std::max(std::fabs(p[hi].X - p[lo].X), std::fabs(p[hi].Y - p[lo].Y));
  const double v = std::trunc((p[hi].d - p[lo].d) / std::max(1.0, e - 1.0));
  // The cap at 1e9 keeps the conversion to an integer in range for a steep face.
  return static_cast<hxint>((v <= 5.0 ? 5.0 : std::min(v, 1e9)) + 20.0);
}

namespace {

bool listed(hxint kind) { return std::find(drawset.kinds.begin(), drawset.kinds.end(), kind) != drawset.kinds.end(); }

// The node of merged number m (its first row).
Nodeat mergedat(const Itemctx& x, hxint m) { return nodeat(x, x.c == nullptr ? 0 : x.c->rowof(m)); }
// A node that the node map reaches (a projected row).
bool mapped(const Itemctx& x, hxint n) {
  // The order matters: the mesh and the node's existence are checked before shownnode and lead
  // look the node up.
  return x.c != nullptr && x.c->has(n) && shownnode(x, n) >= 1 && x.c->lead(n) <= x.c->nproj;
}

// A cross of half-length g about (x, y): the horizontal stroke, then the
// vertical one from above.
void cross(double x, double y, double g) {
  drawseg(x - g, y, x + g, y);
  drawseg(x, y + g, x, y - g);
}

// The view-space point of a window point (picture scale 1: the window
// points are those the projection gave).
Vpoint viewpt(const Nodeat& p) {
  Vpoint q;
  unproject(p.x, p.y, p.z, q.x, q.y, q.z);
  return q;
}

// The cell of the point items, by truncation (not the label cell rule):
// false outside the raster.
bool truncell(const Itemctx& x, const Nodeat& p, hxint& i, hxint& j) {
  // Clamping keeps the later integer conversions in range, but a NaN passes through it and needs
  // its own test.
  const double X = std::clamp(p.x * static_cast<double>(x.r->w), -1e9, 1e9);
  const double Y = std::clamp((1.0 - p.y) * static_cast<double>(x.r->h), -1e9, 1e9);
  if (std::isnan(X) || std::isnan(Y)) return false;
  // Truncation goes towards zero, so a point at -0.4 falls in cell 0 and counts as inside.
  i = static_cast<hxint>(X);
  j = static_cast<hxint>(Y);
  return i >= 0 && i < x.r->w && j >= 0 && j < x.r->h;
}
hxint rasterat(const Itemctx& x, hxint i, hxint j) { return x.r->at(x.r->cell(i, j)); }

// The points and masses: false when the cut drops the point (raster depth
// at least the limit) or its cell lies outside; else the cell and
// trunc(max(0, d)).
bool pointcell(const Itemctx& x, const Nodeat& p, hxint& i, hxint& j, hxint& d) {
  // The negated comparison drops a NaN depth as well as one at or past the limit.
  if (!(p.d < x.r->limit) || !truncell(x, p, i, j)) return false;
  d = static_cast<hxint>(std::max(0.0, p.d));
  return true;
}

// The words of a work array (nullptr when empty) and their count.
const std::int64_t* arraywords(hxint array, hxint& len) {
  len = walen(array);
  return len > 0 ? wordptr(wabase(array)) : nullptr;
}

}  // namespace

// The projected points of the merged mesh by node row (rows: a lead
// projected row or 0 for each) or by merged number (through its first row).
Projpts mergedprojection(const Mrgctx& c, std::vector<std::int64_t>& rows, bool merged) {
  // Merged numbers start at 1 and entry 0 of first is not one of them, hence the size less 1.
  const hxint n = merged ? static_cast<hxint>(c.first.size()) - 1 : c.n;
  rows.assign(static_cast<std::size_t>(std::max<hxint>(n, 0)), 0);
  for (hxint g = 1; g <= n; ++g) {
    const hxint q = merged ? c.rowof(g) : c.lead(g);
    // 0 marks an entry without a projected row, so that no reader indexes past the nproj projected
    // points.
    rows[static_cast<std::size_t>(g - 1)] = q >= 1 && q <= c.nproj ? q : 0;
  }
  // The three coordinates are stored as consecutive columns of nproj values. The result keeps a
  // pointer into rows, which the caller must neither resize nor destroy while using it.
  return Projpts{Realarr(c.proj), Realarr(c.proj + c.nproj), Realarr(c.proj + 2 * c.nproj), rows.data(), n};
}

void zrsprings(const Itemctx& x, Zrange& r) {
  if (x.c == nullptr || x.c->nproj < 1) return;
  std::vector<std::int64_t> rows;
  const Projpts p = mergedprojection(*x.c, rows, false);
  Spotwelds s;
  hxint len = 0;
  s.welds = arraywords(wa::springs58, len);
  s.nwelds = len / 29;
  hxint elen = 0;
  s.entries = arraywords(wa::springs59, elen);
  // The sets up to the first whose elements the element records do not
  // hold.
  for (hxint k = 0; k < s.nwelds; ++k) {
    const std::int64_t* w = s.welds + 29 * k;
    // Each set needs 13 words for each of its w[7] + w[8] elements: counts 2 and 1 need 39 words.
    // The counts are bounded one by one before they are added and multiplied. The first set that
    // fails ends the list, and with no entries at all only sets with zero counts pass.
    if (w[7] < 0 || w[8] < 0 || w[7] > elen || w[8] > elen || 13 * (w[7] + w[8]) > elen) {
      s.nwelds = k;
      break;
    }
  }
  s.ends = arraywords(wa::springdamp, len);
  s.nends = len / 14;
  s.connections = arraywords(wa::ptmass117, len);
  s.nconnections = len / 8;
  zrspotwelds(s, p, Scrwin{}, r);
}

void zrmpce(const Itemctx& x, Zrange& r) {
  if (x.c == nullptr || x.c->nproj < 1) return;
  std::vector<std::int64_t> rows;
  // The pairs hold merged numbers, so rows is built by merged number here, whereas the springs use
  // node rows.
  const Projpts p = mergedprojection(*x.c, rows, true);
  hxint len = 0;
  const std::int64_t* pairs = arraywords(wa::specpoly, len);
  if (pairs != nullptr) zrnodepairs(pairs, len / 2, p, Scrwin{}, r);
}

void dspfreeedges(const Itemctx& x, Hlsink& out) {
  const Itemframe f(x);
  f.heading("Hexmaker view shell free edges");
  pencolor(2);
  forspecpairs([&](hxint a, hxint b) {
    const Nodeat pa = mergedat(x, a), pb = mergedat(x, b);
    if (x.c->rowof(a) < 1 || x.c->rowof(b) < 1) return;
    Hlend e1 = rasterend(x, pa), e2 = rasterend(x, pb);
    hlsegline(*x.r, e1, e2, out);
  });
}

void dspfreefaces(const Itemctx& x, Hlsink& out) {
  const Itemframe f(x);
  const bool faces = listed(66), cracks = listed(88);
  f.heading(faces && cracks ? "Hexmaker draw brick free faces and cracks"
            : cracks        ? "Hexmaker view brick free faces forming cracks"
                            : "Hexmaker view brick free faces");
  pencolor(2);
  forfreefaces([&](const std::int64_t* nodes, int n) {
    // Room for eight corners: forfreefaces must not deliver a face with more.
    Hlend e[8];
    double z[8];
    for (int k = 0; k < n; ++k) {
      // One corner without a row drops the whole face, before any edge is drawn.
      if (x.c->rowof(nodes[k]) < 1) return;
      const Nodeat p = mergedat(x, nodes[k]);
      e[k] = rasterend(x, p);
      z[k] = p.z;
    }
    // One lift is taken from all corners, so every edge of the face is tested with the same
    // allowance.
    const hxint lift = facelift(e, n);
    for (int k = 0; k < n; ++k) {
      // A corner belongs to two edges, so each edge works on copies. The remainder closes the
      // outline: with four corners the last edge runs from 3 to 0.
      Hlend a = e[k], b = e[(k + 1) % n];
      double za = z[k], zb = z[(k + 1) % n];
      hlsegdash(*x.r, a, za, b, zb, lift, out);
    }
  });
}

// Draws the line of each relation first and collects the visible first nodes, then puts the
// diamonds on top in a second loop, so that no later line crosses them.
void dspmpce(const Itemctx& x, Hlsink& out) {
  const Itemframe f(x);
  f.heading("Hexmaker display MPCE relations");
  pencolor(2);
  const Visraster& r = *x.r;
  const double L = r.limit, W = static_cast<double>(r.w), H = static_cast<double>(r.h);
  std::vector<hxint> marked;
  forspecpairs([&](hxint a, hxint b) {
    if (x.c->rowof(a) < 1 || x.c->rowof(b) < 1) return;
    const Nodeat pa = mergedat(x, a);
    Hlend e1 = rasterend(x, pa), e2 = rasterend(x, mergedat(x, b));
    if (e1.d >= L && e2.d >= L) return;
    auto tr = [](double u) { return std::trunc(std::clamp(u, -1e9, 1e9)); };
    // Skips a line whose truncated ends both lie off the same side of the raster; one that might
    // still cross it goes on to hlseg.
    if (std::max(tr(e1.X), tr(e2.X)) < 0.0 || std::min(tr(e1.X), tr(e2.X)) >= W ||
        std::max(tr(e1.Y), tr(e2.Y)) < 0.0 || std::min(tr(e1.Y), tr(e2.Y)) >= H)
      return;
    hxint i = 0, j = 0;
    // Only the first node decides, with one unit of depth to spare: code 499 still passes against
    // a raster value of 500.
    const bool visible = truncell(x, pa, i, j) && tr(e1.d) + 1.0 >= static_cast<double>(rasterat(x, i, j));
    hlseg(r, e1, e2, out);
    // A node shared by several relations is marked once. After 5000 marks further lines are still
    // drawn, but their nodes get no diamond.
    if (visible && marked.size() < 5000 && std::find(marked.begin(), marked.end(), a) == marked.end())
      marked.push_back(a);
  });
  const hxint pens[3] = {4, 7, 4};
  for (const hxint m : marked) {
    const Hlend c = rasterend(x, mergedat(x, m));
    for (int k = 0; k < 3; ++k) {
      pencolor(pens[k]);
      // Three nested diamonds, with half-widths of 3, 4 and 5 cells at token scale 1.
      const double d = (3 + k) * x.tokenscale;
      const double px[5] = {c.X + d, c.X, c.X - d, c.X, c.X + d}, py[5] = {c.Y, c.Y + d, c.Y, c.Y - d, c.Y};
      for (int q = 0; q < 4; ++q) {
        // Depth L - 1 lies just under the limit, the near end of the range, so surfaces farther
        // back do not hide the diamond. The last two values turn the cell position back into
        // window coordinates, the inverse of rasterend.
        Hlend p1{px[q], py[q], L - 1.0, px[q] / W, 1.0 - py[q] / H};
        Hlend p2{px[q + 1], py[q + 1], L - 1.0, px[q + 1] / W, 1.0 - py[q + 1] / H};
        hlseg(r, p1, p2, out);
      }
    }
  }
}

// selector 1 or more draws that one set, 0 the discrete springs with their numbers, and -1 all
// sets followed by the numbered discrete springs. A selector outside the range is reported before
// any frame or heading is made.
void dspsprings(const Itemctx& x, hxint selector, Hlsink& out) {
  const hxint sets = springsets();
  if (selector < -1 || selector > sets) {
    itemwarning(" warning - Springs/Dampers does not exist");
    return;
  }
  const Itemframe f(x);
  if (selector >= 1) f.heading("Hexmaker display Springs/Dampers " + fmti(selector, 8));
  else if (selector == -1) f.heading("Hexmaker display All Springs/Dampers");
  else f.heading("Hexmaker display Numbered Springs/Dampers");
  // Both nodes mapped and in front of the cut: the link between them.
  auto link = [&](hxint a, hxint b) {
    if (!mapped(x, a) || !mapped(x, b)) return false;
    const Nodeat pa = nodeat(x, a), pb = nodeat(x, b);
    if (pa.d >= x.r->limit || pb.d >= x.r->limit) return false;
    pencolor(itemcolor(3));
    hllinkglyph(*x.r, viewpt(pa), viewpt(pb), x.zoff, x.zscale, 1.0, x.tokenscale, out);
    return true;
  };
  if (selector != 0) {
    forspringsets(selector == -1 ? 1 : selector, selector == -1 ? sets : selector, link);
    if (selector >= 1) return;
  }
  if (x.grid == nullptr) return;
  // Emptied so that labels placed earlier in the picture do not take room from the spring numbers.
  x.grid->clear();
  fordiscretesprings([&](hxint i, hxint a, hxint b) {
    if (!link(a, b)) return;
    const Nodeat pa = nodeat(x, a), pb = nodeat(x, b);
    // link leaves the item colour set, so the pen is changed back for each number, placed at the
    // middle of the link.
    pencolor(1);
    numlabel(i, 0.5 * (pa.x + pb.x), 0.5 * (pa.y + pb.y), 0.5 * (pa.z + pb.z), x.grid->data(), f.w, f.h);
  });
}

void dsppoints(const Itemctx& x, hxint selector) {
  const Itemframe f(x);
  f.heading(selector == 1 ? "Hexmaker display Detonation Points" : "Hexmaker display Tracer Particles");
  const Viewstate& vs = viewstate;
  fordetpoints(selector, [&](double mx, double my, double mz) {
    double wx = 0.0, wy = 0.0, wz = 0.0;
    // These points are model coordinates rather than nodes, so they are projected here with the
    // current view instead of being looked up.
    projpoint(wx, wy, wz, mx, my, mz, vs.angle, vs.zoom);
    const Nodeat p = pointat(x, wx, wy, wz);
    hxint i = 0, j = 0, d = 0;
    if (!pointcell(x, p, i, j, d) || rasterat(x, i, j) > d) return;
    pencolor(itemcolor(3));
    cross(p.x, p.y, 0.01 * x.tokenscale);
  });
}

void dspmasses(const Itemctx& x) {
  const Itemframe f(x);
  f.heading("Hexmaker display Point Masses");
  const double s = x.tokenscale;
  pencolor(itemcolor(3));
  forptmasses(wa::ptmass116, [&](hxint, hxint n) {
    if (!mapped(x, n)) return;
    const Nodeat p = nodeat(x, n);
    hxint i = 0, j = 0, d = 0;
    // Equality is required here: a mass at 500 over a raster value of 480 gets no mark, whereas
    // the loop over the second array below accepts anything not behind the raster.
    if (pointcell(x, p, i, j, d) && rasterat(x, i, j) == d) drawsqmark(p.x, p.y, s);
  });
  // The second array's masses need the label grid; without it neither their marks nor their
  // numbers are drawn.
  if (x.grid == nullptr) return;
  x.grid->clear();
  forptmasses(wa::ptmass117, [&](hxint k, hxint n) {
    if (!mapped(x, n)) return;
    const Nodeat p = nodeat(x, n);
    hxint i = 0, j = 0, d = 0;
    if (!pointcell(x, p, i, j, d) || rasterat(x, i, j) > d) return;
    pencolor(itemcolor(3));
    cross(p.x, p.y, 0.01 * s);
    drawsqmark(p.x, p.y, s);
    // Not registered for picking; rows counted from the bottom.
    const std::string text = numlabeltext(k);
    const double lx = p.x + 0.01 * s, ly = p.y + 0.01 * s;
    // A clash drops only the number, since the cross and square are already drawn.
    if (labelclash(gridcell(lx), gridcell(ly), x.grid->data(), f.w, f.h, static_cast<hxint>(text.size())) != 0) return;
    pencolor(1);
    picdrawtext(lx, ly, text, 0);
  });
}

void dspspotfaces(const Itemctx& x, hxint weld) {
  const Itemframe f(x);
  f.heading("Hexmaker display facial spot welds " + fmti(weld, 8));
  hxint marked = 0;
  forspotfaces(weld, [&](hxint n) {
    if (!mapped(x, n)) return;
    const Nodeat p = nodeat(x, n);
    hxint i = 0, j = 0;
    if (!truncell(x, p, i, j)) return;
    const hxint R = rasterat(x, i, j);
    // A node within 70 depth units of the raster, on either side, or over an empty cell gets a
    // cross and a square in pen 2. For code 500 that means raster values 430 to 570; at 571 it
    // gets only a square in pen 7.
    if (std::abs(R - p.code) <= 70 || R <= 0) {
      pencolor(1);
      drawseg(p.x - 0.01, p.y, p.x + 0.01, p.y);
      drawseg(p.x, p.y - 0.01, p.x, p.y + 0.01);
      pencolor(2);
    } else {
      pencolor(7);
    }
    drawsqmark(p.x, p.y, x.tokenscale);
    // Counts hidden nodes too, so the warning appears only if no node of the weld fell inside the
    // raster.
    ++marked;
  });
  if (marked == 0) itemwarning(" no facial spot welds found");
}

void dspspotnodes(const Itemctx& x, hxint weld) {
  const Itemframe f(x);
  f.heading("Hexmaker display spot weld " + fmti(weld, 8));
  const bool any = forspotchain(weld, [&](hxint k, hxint n) {
    if (!mapped(x, n)) return;
    const Nodeat p = nodeat(x, n);
    pencolor(itemcolor(3));
    hxint i = 0, j = 0;
    if (!truncell(x, p, i, j)) return;
    const hxint R = rasterat(x, i, j);
    // A hidden node loses its square but keeps its number, which is written for every mapped node
    // inside the raster.
    if (R <= p.code || R <= 0) drawsqmark(p.x, p.y, x.tokenscale);
    pencolor(1);
    picdrawtext(p.x, p.y, fmti(k, k <= 9 ? 1 : 2), 0);
  });
  // The warning depends on what the chain walk returns, not on whether a node was drawn.
  if (!any) itemwarning(" no spot weld nodes found");
}

}  // namespace hx::hl
