// The located elements and nodes: see hllocated.h.
#include "graphics/hiddenline/hllocated.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hlsymbols.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/hexmark.h"
#include "part/elemfind.h"

namespace hx::hl {

namespace {

using Piece = std::pair<int, int>;  // two points, counted from 1

// The heading of a located item, its number right-aligned in 8 columns.
void heading(hxint mode, bool title, const char* what, hxint number) {
  if (title && (mode == locdraw || mode == locdisplay)) {
    double cw = 0.0, ch = 0.0;
    piccharsize(cw, ch);
    pencolor(1);
    picdrawtext(0.01, 1.0 - 2.0 * ch,
                std::string(mode == locdisplay ? "Hexmaker display marked " : "Hexmaker draw marked ") + what +
                    fmti(number, 8),
                0);
  }
  // Set whether or not a title was written, since the callers draw right after this call and the
  // title has left pen 1 behind.
  pencolor(itemcolor(3));
}

// Brick faces: corners a, b, c, d, and of a 20-node brick the mid-edge
// points of sides a-b, b-c, c-d, d-a.
constexpr int brickface[6][4] = {{1, 4, 3, 2}, {5, 6, 7, 8}, {1, 5, 8, 4}, {2, 3, 7, 6}, {3, 4, 8, 7}, {1, 2, 6, 5}};
// Row f goes with row f of brickface: face 0 runs 1, 4, 3, 2, so 12 halves side 1-4, 11 side 4-3,
// 10 side 3-2 and 9 the closing side 2-1. Reordering the corners of one table means reordering the
// other.
constexpr int brickmid[6][4] = {{12, 11, 10, 9},  {13, 14, 15, 16}, {17, 16, 20, 12},
                                {10, 19, 14, 18}, {11, 20, 15, 19}, {9, 18, 13, 17}};

struct Pt {
  double x, y, z;
};

// The pieces of an element, in the order they are drawn, each group with
// the corners its depth tolerance is taken over (none: line elements).
struct Group {
  std::vector<Piece> pieces;
  int corners[4] = {0, 0, 0, 0};
};
// Every known type but the bricks gives exactly one group and leaves p unread. A brick gives one
// group for each face toward the viewer, so its list depends on the projection and may be empty,
// as it is for an unknown type.
std::vector<Group> pieces(hxint type, hxint mode, const Pt* p) {
  std::vector<Group> g;
  switch (type) {
    case 1: g.push_back({{{1, 2}}, {}}); break;
    case 4: g.push_back({{{1, 2}, {2, 3}}, {}}); break;
    case 2:
      // Both modes draw the same four sides and two diagonals; just the order of the ends of 2-3
      // and 2-4 differs.
      if (mode == locdraw) g.push_back({{{1, 2}, {3, 2}, {3, 4}, {1, 4}, {1, 3}, {4, 2}}, {1, 2, 3, 4}});
      else g.push_back({{{1, 2}, {2, 3}, {3, 4}, {1, 4}, {1, 3}, {2, 4}}, {1, 2, 3, 4}});
      break;
    case 5: {
      // Points 5 to 8 halve the sides 1-2, 2-3, 3-4 and 4-1, so a curved side is drawn as two
      // straight pieces. The 4-2 diagonal must stay last, because the next line replaces it by
      // position.
      Group q{{{1, 5}, {5, 2}, {2, 6}, {6, 3}, {3, 7}, {7, 4}, {4, 8}, {8, 1}, {1, 3}, {4, 2}}, {1, 2, 3, 4}};
      if (mode == locdisplay) q.pieces.back() = {2, 4};
      g.push_back(q);
      break;
    }
    case 3:
    case 6:
      for (int f = 0; f < 6; ++f) {
        const int a = brickface[f][0], b = brickface[f][1], c = brickface[f][2], d = brickface[f][3];
        // The test below is the cross product of the face's diagonals. For A (0,0), B (1,0), C
        // (1,1), D (0,1) it gives 1 * -1 - 1 * 1 = -2 and the face is kept; the same corners
        // clockwise give 2. A face seen edge-on gives 0 and is skipped.
        const Pt &A = p[a - 1], &B = p[b - 1], &C = p[c - 1], &D = p[d - 1];
        // Toward the viewer: its corners run counter-clockwise in the window.
        if (!((C.x - A.x) * (B.y - D.y) - (B.x - D.x) * (C.y - A.y) < 0.0)) continue;
        Group q{{}, {a, b, c, d}};
        if (type == 3) q.pieces = {{a, b}, {c, b}, {c, d}, {a, d}};
        else {
          const int* m = brickmid[f];
          // Each half side runs from its corner to the mid-edge point; the diagonals added below
          // stay straight from corner to corner.
          q.pieces = {{a, m[0]}, {b, m[0]}, {b, m[1]}, {c, m[1]}, {c, m[2]}, {d, m[2]}, {d, m[3]}, {a, m[3]}};
        }
        q.pieces.push_back({a, c});
        q.pieces.push_back({d, b});
        g.push_back(q);
      }
      break;
    default: break;
  }
  return g;
}

const char* const typenames[6] = {"1D element", "2D element", "3D element", "1D quadratic element",
                                  "2D quadratic element", "3D quadratic element"};

// The three nested hexagons of a point: whole, or broken with the middle
// one showing the other sides.
void hexnest(double x, double y, bool whole) {
  halfhexmark(x, y, 0.5, whole ? -1 : 0);
  halfhexmark(x, y, 1.0, whole ? -1 : 1);
  halfhexmark(x, y, 1.5, whole ? -1 : 0);
}

// The raster's depth at a point's cell (0 outside the raster).
hxint cellvalue(const Visraster& r, double X, double Y) {
  // The 0 given outside the raster never exceeds a depth code of 0 or more, so a point off the
  // raster is marked as visible by both callers.
  const hxint i = rastercell(X), j = rastercell(Y);
  return i >= 0 && i < r.w && j >= 0 && j < r.h ? r.at(r.cell(i, j)) : 0;
}

}  // namespace

hxint loctype(hxint kind) {
  switch (kind) {
    case 44: return 1;
    case 43: return 2;
    case 41: return 3;
    case 96: return 4;
    case 45: return 5;
    case 52: return 6;
    default: return 0;
  }
}

// The 0 for an unknown type doubles as the validity test of the callers, which must make it before
// they index a table with type - 1.
hxint locpoints(hxint type) {
  static constexpr hxint n[6] = {2, 4, 8, 3, 8, 20};
  return type >= 1 && type <= 6 ? n[type - 1] : 0;
}

void drwlistmarks(const Visraster* r, double zoff, double zscale, hxint mode, hxint type, bool title, hxint number,
                  const double* points, Hlsink& out) {
  const hxint np = locpoints(type);
  if (np == 0 || points == nullptr) return;
  heading(mode, title, typenames[type - 1], number);
  std::vector<Pt> p(static_cast<std::size_t>(np));
  for (hxint k = 0; k < np; ++k) p[static_cast<std::size_t>(k)] = {points[3 * k], points[3 * k + 1], points[3 * k + 2]};
  const std::vector<Group> groups = pieces(type, mode, p.data());
  const bool line = type == 1 || type == 4;
  // A three-point line ends at points 1 and 3; its middle point gets no hexagon.
  const int ends[2] = {1, type == 4 ? 3 : 2};
  if (mode == locdraw) {
    const double cut = depthset.cut;
    auto before = [&](int k) { return p[static_cast<std::size_t>(k - 1)].z < cut; };
    // A line element is drawn whole or not at all: one point at or beyond the cut drops it, though
    // its heading is already written.
    if (line) {
      for (hxint k = 1; k <= np; ++k)
        if (!before(static_cast<int>(k))) return;
      for (const int e : ends) drawhexmark(p[static_cast<std::size_t>(e - 1)].x, p[static_cast<std::size_t>(e - 1)].y, 1.0);
      for (const Piece& q : groups[0].pieces) {
        const Pt &a = p[static_cast<std::size_t>(q.first - 1)], &b = p[static_cast<std::size_t>(q.second - 1)];
        drawline(a.x, a.y, b.x, b.y);
      }
      return;
    }
    // Faces lose single pieces instead. A quadrilateral with only point 3 beyond the cut loses
    // 2-3, 3-4 and 1-3 and keeps 1-2, 1-4 and 2-4.
    for (const Group& g : groups)
      for (const Piece& q : g.pieces)
        if (before(q.first) && before(q.second)) {
          const Pt &a = p[static_cast<std::size_t>(q.first - 1)], &b = p[static_cast<std::size_t>(q.second - 1)];
          drawseg(a.x, a.y, b.x, b.y);
        }
    return;
  }
  if (mode != locdisplay || r == nullptr) return;
  const double W = static_cast<double>(r->w), H = static_cast<double>(r->h);
  std::vector<Hlend> e(static_cast<std::size_t>(np));
  for (hxint k = 0; k < np; ++k) {
    const Pt& q = p[static_cast<std::size_t>(k)];
    // Raster rows count downward while window y grows upward, hence 1 - y: with a 1000 by 1000
    // raster, (0.25, 0.75) lands at (250, 250). The window place is kept beside it for the end
    // hexagons.
    e[static_cast<std::size_t>(k)] = {q.x * W, (1.0 - q.y) * H, (q.z - zoff) * zscale, q.x, q.y};
    // A single point at or past the depth limit drops the whole element; the negated comparison
    // also drops a depth that is not a number.
    if (!(e[static_cast<std::size_t>(k)].d < r->limit)) return;
  }
  for (const Group& g : groups) {
    hxint tol = 10;
    if (!line) {
      // 20 and the depth the corners gain per cell, at least 5.
      int lo = g.corners[0], hi = g.corners[0];
      for (const int k : g.corners) {
        if (e[static_cast<std::size_t>(k - 1)].d < e[static_cast<std::size_t>(lo - 1)].d) lo = k;
        if (e[static_cast<std::size_t>(k - 1)].d > e[static_cast<std::size_t>(hi - 1)].d) hi = k;
      }
      const Hlend &a = e[static_cast<std::size_t>(lo - 1)], &b = e[static_cast<std::size_t>(hi - 1)];
      // L is the longer of the column and row distances between the corners of least and greatest
      // depth. Depths 100 and 400 at 31 cells give 300 / 30 = 10 and a tolerance of 30; a face of
      // even depth gets 25. The inner bound of 1 keeps the divisor from reaching 0 when the
      // corners share a cell.
      const double L = std::max(std::fabs(a.X - b.X), std::fabs(a.Y - b.Y));
      tol = 20 + std::max<hxint>(5, static_cast<hxint>((b.d - a.d) / std::max(L - 1.0, 1.0)));
    }
    for (const Piece& q : g.pieces) {
      // Fresh copies for each piece: neighbouring pieces share points, and the end hexagons below
      // read e again, so nothing done to these four values may reach e or p.
      Hlend a = e[static_cast<std::size_t>(q.first - 1)], b = e[static_cast<std::size_t>(q.second - 1)];
      double za = p[static_cast<std::size_t>(q.first - 1)].z, zb = p[static_cast<std::size_t>(q.second - 1)].z;
      hlsegdash(*r, a, za, b, zb, tol, out);
    }
  }
  // Whole hexagons mark a hidden end.
  if (line)
    for (const int k : ends) {
      // An equal value still counts as visible: at depth 120.8 a raster value of 120 leaves the
      // end visible, and 121 hides it.
      const Hlend& q = e[static_cast<std::size_t>(k - 1)];
      hexnest(q.x, q.y, cellvalue(*r, q.X, q.Y) > static_cast<hxint>(std::trunc(q.d)));
    }
}

// Whole and broken hexagons mean the reverse of what they mean at the line ends in drwlistmarks.
void drwlistmark42(const Visraster* r, double zoff, double zscale, hxint mode, bool title, hxint number,
                   const double point[3]) {
  heading(mode, title, "node", number);
  if (mode == locdraw) {
    if (point[2] < depthset.cut) drawhexmark(point[0], point[1], 1.0);
    return;
  }
  if (mode != locdisplay || r == nullptr) return;
  // A depth below 0 is raised to 0, so the node is compared as if it lay at the raster's lowest
  // depth instead of being dropped.
  const double d = std::max(0.0, (point[2] - zoff) * zscale);
  if (d > r->limit) return;
  const double X = point[0] * static_cast<double>(r->w), Y = (1.0 - point[1]) * static_cast<double>(r->h);
  // Whole hexagons mark a visible node.
  hexnest(point[0], point[1], static_cast<hxint>(std::trunc(d)) >= cellvalue(*r, X, Y));
}

bool locatedpoints(const Mrgctx& c, hxint type, hxint n, std::vector<double>& points) {
  // In the order of types 1 to 6, the same as in locpoints and typenames.
  static constexpr Lockind kinds[6] = {Lockind::beam2, Lockind::shell4, Lockind::brick8,
                                       Lockind::beam3, Lockind::shell8, Lockind::brick20};
  points.clear();
  if (locpoints(type) == 0) return false;
  hxint nodes[20] = {};
  const hxint count = locatednodes(kinds[type - 1], n, nodes);
  if (count != locpoints(type)) return false;
  for (hxint k = 0; k < count; ++k) {
    // Returning here leaves the points gathered so far in the vector, so a caller may use it only
    // when the result is true.
    if (!c.has(nodes[k])) return false;
    const Mrgctx::Wpoint w = c.wpoint(nodes[k]);
    points.insert(points.end(), {w.x, w.y, c.depth(nodes[k])});
  }
  return true;
}

void dsplocatedelem(const Itemctx& x, hxint type, hxint n, Hlsink& out) {
  if (locpoints(type) == 0 || x.c == nullptr) return;
  std::vector<double> p;
  if (locatedpoints(*x.c, type, n, p)) drwlistmarks(x.r, x.zoff, x.zscale, locdisplay, type, x.title, n, p.data(), out);
  else heading(locdisplay, x.title, typenames[type - 1], n);
}

void dsplocatednode(const Itemctx& x, hxint n) {
  const hxint row = x.c == nullptr ? 0 : x.c->rowof(n);
  // A number without a row, or a context without a merged mesh, still gets its heading and leaves
  // the marker pen set.
  if (row < 1) {
    heading(locdisplay, x.title, "node", n);
    return;
  }
  const Mrgctx::Wpoint w = x.c->rowpoint(row);
  const double pt[3] = {w.x, w.y, x.c->depth(row)};
  drwlistmark42(x.r, x.zoff, x.zscale, locdisplay, x.title, n, pt);
}

}  // namespace hx::hl
