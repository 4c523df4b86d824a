// Part variants, the lattice part's build: see variants.h.
#include "partphase/build/variants.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/nodescratch.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/facets/polytri.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "meshgen/attach/planedist.h"
#include "meshgen/attach/projcurve.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "partphase/build/aquadgen.h"
#include "partphase/build/latgen.h"
#include "partphase/holes/srfpolys.h"
#include "quadmesh/factors/factout.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/psurf/qmconvert.h"
#include "quadmesh/psurf/dualsmooth.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// The shell property of a part that sets none.
constexpr hxint shellprop = 1;

void putshell(const std::array<hxint, 4>& nodes, hxint mat) {
  hxint rec[17] = {};
  for (std::size_t c = 0; c < 4; ++c) rec[c] = nodes[c];
  rec[Fc4w::mat] = mat;
  rec[Fc4w::kind] = shellprop;
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
  meshadd(&Meshcounts::nshell4);
}

// The shells a lattice's faces are filled with, before any is stored, and
// the nodes the fills add: point numbers from 1, the lattice's points
// first, then the fills' nodes in turn.
struct Latcells {
  hxint points = 0;
  std::vector<Vec3> nodes;
  std::vector<std::array<hxint, 4>> shells;  // a triangle's third corner repeated
  hxint add(Vec3 p) {
    nodes.push_back(p);
    return points + static_cast<hxint>(nodes.size());
  }
  Vec3 at(const std::vector<Vec3>& x, hxint v) const {
    return v <= points ? x[static_cast<std::size_t>(v)] : nodes[static_cast<std::size_t>(v - points - 1)];
  }
};

// The first fault of the shells, by the middle of the edge where it lies:
// an edge held by more than two, two that run their common edge the same
// way (one turned over onto the other) or whose planes face away from each
// other there (folded over); or by its corner, a shell flat there (within
// half a degree of straight about its own plane: a sliver of a boundary
// face, a crossing next to a node, whose side along the boundary's chord
// carries an edge's points cannot be filled without one; or about the
// surface's normal at its middle: a sliver strip between a lattice line and
// the boundary along it on a curved surface, cut into triangles of its
// points, stands on its edge, its corners turning about its own plane by
// the surface's curvature and lying on a line across the surface's). The fills are
// made one face at a time, and where an edge's points are put far from the
// chord of its ends (a crossing on a chord that lies far under the surface,
// the edge's row on the surface meeting the boundary's feet elsewhere), the
// shells of a face reach over those of the face beside it.
bool cellfault(const Latcells& c, const std::vector<Vec3>& x, hxint surface, Vec3& where) {
  struct Held {
    std::size_t shell;
    bool forward;
  };
  std::vector<std::pair<std::array<hxint, 2>, Held>> edges;
  edges.reserve(c.shells.size() * 4);
  std::vector<Vec3> nrm(c.shells.size());
  const bool planar = srftype(surface) == stype::plane || srftype(surface) == stype::iplane;
  for (std::size_t s = 0; s < c.shells.size(); ++s) {
    const auto& q = c.shells[s];
    const std::size_t k = q[2] == q[3] ? 3 : 4;
    for (std::size_t j = 0; j < k; ++j) {
      const Vec3 a = c.at(x, q[j]), b = c.at(x, q[(j + 1) % k]);
      nrm[s] = nrm[s] + cross(a, b);
      const hxint u = q[j], v = q[(j + 1) % k];
      edges.push_back({{std::min(u, v), std::max(u, v)}, {s, u < v}});
    }
    std::array<Vec3, 4> corners;
    for (std::size_t j = 0; j < k; ++j) corners[j] = c.at(x, q[j]);
    if (!(norm(nrm[s]) > 0.0)) {
      where = corners[0];
      return true;
    }
    const std::span<const Vec3> shell(corners.data(), k);
    if (!latcellturns(shell, unit(nrm[s]), where)) return true;
    // On a plane a shell's own plane is the surface's.
    if (planar) continue;
    Vec3 centre, foot, along;
    for (const Vec3& p : shell) centre = centre + p;
    if (surface >= 1) srfprojnorm((1.0 / static_cast<double>(k)) * centre, surface, foot, along);
    if (norm(along) > 0.0 && !latcellturns(shell, dot(along, nrm[s]) < 0.0 ? -along : along, where)) return true;
  }
  std::sort(edges.begin(), edges.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < edges.size();) {
    std::size_t j = i + 1;
    while (j < edges.size() && edges[j].first == edges[i].first) ++j;
    const Held& p = edges[i].second;
    const bool bad = j - i > 2 || (j - i == 2 && (edges[i + 1].second.forward == p.forward ||
                                                  !(dot(nrm[p.shell], nrm[edges[i + 1].second.shell]) > 0.0)));
    if (bad) {
      where = 0.5 * (c.at(x, edges[i].first[0]) + c.at(x, edges[i].first[1]));
      return true;
    }
    i = j;
  }
  return false;
}

// The shells of c whose least corner sine about their own plane falls
// below bound: their count, the least corner of them in degrees, and a
// corner of that shell.
struct Lowshells {
  std::size_t count = 0;
  double degrees = 0.0;
  Vec3 where;
};
Lowshells lowshells(const Latcells& c, const std::vector<Vec3>& x, double bound) {
  Lowshells out;
  double worst = bound;
  for (const auto& q : c.shells) {
    const std::size_t k = q[2] == q[3] ? 3 : 4;
    std::array<Vec3, 4> corners;
    for (std::size_t j = 0; j < k; ++j) corners[j] = c.at(x, q[j]);
    const double s = latshellquality(std::span<const Vec3>(corners.data(), k), Vec3{});
    if (!(s < bound)) continue;
    if (out.count++ == 0 || s < worst) {
      worst = s;
      out.where = corners[0];
    }
  }
  out.degrees = std::asin(std::clamp(worst, -1.0, 1.0)) * 180.0 / std::numbers::pi;
  return out;
}

// The points of a face round its edges from its first corner, each edge's
// row (end A, the intermediate points, end B) taken in the direction that
// goes on from the point reached, the closing point not repeated. An inner
// face's edges come back to its first corner; a boundary face's end at its
// last corner (open), the boundary closing the face from there, or come back
// to the first (a crossing its first and last corner). Empty when the rows
// do not join up so.
std::vector<hxint> cellloop(const Latfacerec& f, const std::vector<hxint>& rows, hxint nint, bool inner, bool& open) {
  const std::size_t w = at(nint + 2);
  const hxint k = f.edges[0];
  std::vector<hxint> out;
  hxint cur = f.corners[0];
  for (std::size_t i = 1; i < f.edges.size() && f.edges[i] != 0; ++i) {
    const hxint e = f.edges[i];
    if (e < 1 || at(e) * w > rows.size()) return {};
    std::vector<hxint> row;
    for (std::size_t j = 0; j < w && rows[at(e - 1) * w + j] != -1; ++j) row.push_back(rows[at(e - 1) * w + j]);
    if (row.size() < 2) return {};
    if (row.back() == cur) std::reverse(row.begin(), row.end());
    if (row.front() != cur) return {};
    out.insert(out.end(), row.begin(), row.end() - 1);
    cur = row.back();
  }
  open = cur != f.corners[0];
  if (open && (inner || k < 3 || cur != f.corners[at(k - 1)])) return {};
  if (open) out.push_back(cur);
  return out;
}

// Whether a face's points are all different: a loop that passes a point
// twice goes round a slit or a tree of edges and bounds no region.
bool simpleloop(std::vector<hxint> loop) {
  std::sort(loop.begin(), loop.end());
  return std::adjacent_find(loop.begin(), loop.end()) == loop.end();
}

// The points of the side along the boundary of a boundary face, from the
// last point of the loop to its first, on the surface: spaced as the
// loop's points are along its edges, as many as make the loop's count even
// (a quad mesh takes an even count round its boundary).
std::vector<Vec3> boundaryside(const std::vector<Vec3>& chain, hxint surface) {
  double length = 0.0;
  for (std::size_t j = 1; j < chain.size(); ++j) length += norm(chain[j] - chain[j - 1]);
  const double step = length / static_cast<double>(chain.size() - 1);
  const Vec3 a = chain.back(), b = chain.front();
  hxint segs = step > 0.0 ? std::max<hxint>(std::lround(norm(b - a) / step), 1) : 1;
  if ((static_cast<hxint>(chain.size()) + segs - 1) % 2 != 0) ++segs;
  std::vector<Vec3> side(at(segs + 1));
  side.front() = a;
  side.back() = b;
  srfedgedist(surface, side);
  return {side.begin() + 1, side.end() - 1};
}

// The mesher's resets between two cells, so that the next starts from the
// defaults.
void cellresets() {
  qmnetdefaults();
  dualsmoothreset();
  qmfactorreset();
}

// The shells of corners cn (point numbers, from 1, of the points x; three,
// four or five), turned counterclockwise about the surface's normal at
// their centre, as the quad mesher's cells are: one for three corners (the
// third repeated) or four, two for five (a quadrilateral and a triangle, as
// latfiveear cuts them for the lattice's bound).
void cornershells(std::vector<hxint> cn, const std::vector<Vec3>& x, hxint surface, double bound, Latcells& out) {
  const std::size_t k = cn.size();
  Vec3 centre, area;
  for (const hxint v : cn) centre = centre + x[at(v)];
  centre = (1.0 / static_cast<double>(k)) * centre;
  for (std::size_t j = 0; j < k; ++j) area = area + cross(x[at(cn[j])] - centre, x[at(cn[(j + 1) % k])] - centre);
  Vec3 foot, normal;
  if (surface >= 1) srfprojnorm(centre, surface, foot, normal);
  if (dot(area, normal) < 0.0) std::reverse(cn.begin(), cn.end());
  const auto c = [&](std::size_t j) { return cn[j % k]; };
  if (k == 5) {
    std::array<Vec3, 5> p;
    for (std::size_t j = 0; j < 5; ++j) p[j] = x[at(cn[j])];
    const std::size_t e = latfiveear(p, normal, bound);
    out.shells.push_back({c(e + 1), c(e + 2), c(e + 3), c(e + 4)});
    out.shells.push_back({c(e + 1), c(e + 4), c(e), c(e)});
    return;
  }
  out.shells.push_back({c(0), c(1), c(2), k == 3 ? c(2) : c(3)});
}

// The most points round a cell on a plane that the mesher is handed the
// cell's own triangles for: a larger cell's triangles, cut from its corners
// along sides of many points, are slivers the mesher folds over (a cell of
// 51 points a side).
constexpr std::size_t ownoutline = 40;

// The polygon surface of a cell on a plane: the triangles of its outline
// (pts, counterclockwise about the normal), its boundary the outline. The
// net of the plane that the mesher is otherwise handed runs along the
// cell's first side, and an outline across its cells (a boundary cell, or
// a rhombus) cuts slivers off them, whose short sides the refinement of a
// small surface follows down to their size: a boundary cell of six points
// refined to a thousand quadrilaterals, 15 ms against an inner square's
// 0.7. False when the outline cannot be cut into triangles.
bool outlinepsurf(const std::vector<Vec3>& pts, hxint surface, Qmpsurflist& out) {
  std::vector<std::array<hxint, 3>> tris;
  if (polytriangulate(pts, true, tris) != Polyfail::none || tris.empty()) return false;
  const std::size_t n = pts.size();
  std::vector<double> x(n), y(n), z(n);
  for (std::size_t k = 0; k < n; ++k) x[k] = pts[k].x, y[k] = pts[k].y, z[k] = pts[k].z;
  // Four point numbers a facet, from 1, a triangle's third repeated; the
  // boundary one chain round the outline back to its first point.
  std::vector<hxint> facets;
  for (const auto& t : tris) facets.insert(facets.end(), {t[0] + 1, t[1] + 1, t[2] + 1, t[2] + 1});
  std::vector<hxint> chain{static_cast<hxint>(n + 1)};
  for (std::size_t k = 1; k <= n; ++k) chain.push_back(static_cast<hxint>(k));
  chain.push_back(1);
  return qmfacetpsurf(out, surface, x.data(), y.data(), z.data(), static_cast<hxint>(n), facets.data(),
                      static_cast<hxint>(tris.size()), chain, 1);
}

// A face filled by the quad mesher round loop (point numbers, from 1, of
// the points x), and for an open one along the side the boundary closes it
// by, whose points are new: its nodes following the part's, its shells; a
// boundary face is meshed quietly (quiet), its faults then the caller's.
// False, nothing made, when it cannot be filled: a loop whose points repeat
// (round a slit) or whose count is odd (which no quad mesh has round it,
// left at once, not cut out and laid out first).
bool fillcell(const std::vector<hxint>& loop, bool open, const std::vector<Vec3>& x, hxint surface, bool quiet,
              Latcells& out) {
  std::vector<Aquadcurve> curves(1);
  // Point numbers round the face, 0 for a point of the boundary's side.
  std::vector<hxint> nums = loop;
  for (const hxint v : loop) curves[0].pts.push_back(x[at(v)]);
  if (open && loop.size() >= 2)
    for (const Vec3& q : boundaryside(curves[0].pts, surface)) {
      curves[0].pts.push_back(q);
      nums.push_back(0);
    }
  if (!(nums.size() >= 3 && nums.size() % 2 == 0 && simpleloop(loop))) return false;
  Vec3 centre;
  for (const Vec3& q : curves[0].pts) centre = centre + q;
  centre = (1.0 / static_cast<double>(nums.size())) * centre;
  const hxint before = msgstate.msgquiet;
  if (quiet) setmsgquiet(1);
  hxint reversed = 0;
  Qmpsurflist psurfs;
  Qmfilled cell;
  bool ok = srftopolys(surface, centre, geomset().getol, curves[0].pts, reversed, psurfs) == 0;
  if (reversed != 0) std::reverse(nums.begin(), nums.end());
  // On a plane a cell of few points is filled over its own triangles,
  // quietly, and over the plane's net only where the mesher gives them up.
  const hxint type = srftype(surface);
  Qmpsurflist own;
  bool filled = false;
  if (ok && (type == stype::plane || type == stype::iplane) && nums.size() <= ownoutline &&
      outlinepsurf(curves[0].pts, surface, own)) {
    setmsgquiet(1);
    filled = qmfillregion(surface, curves, std::move(own), false, cell) == Qmfillstatus::filled;
    cellresets();
    setmsgquiet(quiet ? 1 : before);
  }
  ok = filled || (ok && qmfillregion(surface, curves, std::move(psurfs), false, cell) == Qmfillstatus::filled);
  cellresets();
  setmsgquiet(before);
  if (!ok) return false;
  // The cell's outline is its face's points and its side's; the other
  // nodes, and the side's, are new.
  std::vector<hxint> num(cell.nodes.size());
  for (std::size_t c = 0; c < cell.nodes.size(); ++c)
    num[c] = c < nums.size() && nums[c] > 0 ? nums[c] : out.add({cell.nodes[c].x, cell.nodes[c].y, cell.nodes[c].z});
  for (const auto& q : cell.quads)
    out.shells.push_back({num[at(q[0] - 1)], num[at(q[1] - 1)], num[at(q[2] - 1)], num[at(q[3] - 1)]});
  return true;
}

}  // namespace

Latstored latstore(hxint mat) {
  // The lattice's tables: the beams must be numbered before the faces,
  // which carry edge numbers.
  Lattice& lat = lattice();
  Latstored out;
  const Latcounts counts = latcounts(lat);
  const std::vector<Vec3> x = latcoords(lat);
  const std::vector<std::array<hxint, 2>> beams = latbeams(lat);
  const std::vector<Latfacerec> faces = latfacelists(lat);
  const std::vector<hxint> rows = lat.inter > 0 ? latedgerows(lat, lat.inter) : std::vector<hxint>{};
  // The inner faces come first in the face list. With intermediate points
  // a face is filled along its edges' points, a boundary face also along
  // the side the boundary closes it by, so that every edge's points are
  // those of the shells on both its sides; a boundary face whose edges have
  // none keeps the shells of its corners. All are made before any is
  // stored, so that a lattice whose shells fold stores nothing.
  Latcells cells;
  cells.points = counts.points;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    const Latfacerec& f = faces[i];
    const hxint k = f.edges[0];
    const bool inner = static_cast<hxint>(i) < counts.faces;
    bool open = false;
    const std::vector<hxint> loop = lat.inter > 0 ? cellloop(f, rows, lat.inter, inner, open) : std::vector<hxint>{};
    if (lat.inter > 0 && (inner || loop.empty() || static_cast<hxint>(loop.size()) > k)) {
      bool ok = fillcell(loop, open, x, lat.surface, !inner, cells);
      // The mesher gives a boundary face up where its crossing lies close
      // to a node or its side is short: its points are cut into triangles
      // instead, which take any of them.
      if (!ok && !inner && loop.size() >= 3) {
        std::vector<Vec3> p;
        for (const hxint v : loop) p.push_back(x[at(v)]);
        std::vector<std::array<hxint, 3>> tris;
        ok = polytriangulate(p, true, tris) == Polyfail::none;
        for (std::size_t t = 0; ok && t < tris.size(); ++t)
          cornershells({loop[at(tris[t][0])], loop[at(tris[t][1])], loop[at(tris[t][2])]}, x, lat.surface, lat.bound,
                       cells);
      }
      ++(ok ? out.filled : out.failed);
      continue;
    }
    if (k < 3 || k > 5) continue;
    cornershells({f.corners.begin(), f.corners.begin() + k}, x, lat.surface, lat.bound, cells);
  }
  Vec3 where;
  if (cellfault(cells, x, lat.surface, where)) {
    putmsgtext(" error - lattice shells fold over or are flat near" + fmtpe(where.x, 12, 4) + fmtpe(where.y, 12, 4) +
               fmtpe(where.z, 12, 4));
    out = Latstored{};
    out.refused = true;
    return out;
  }
  // Shells below the lattice's bound that no join at the boundary mended
  // are written as they are, and said.
  if (const Lowshells low = lowshells(cells, x, lat.bound); low.count > 0)
    putmsgtext(" warning - " + std::to_string(low.count) +
               " lattice shells fall below the lattice's bound, a corner under a tenth of the least angle of its "
               "cells: the least, of" + fmtf(low.degrees, 6, 2) + " degrees, near" + fmtpe(low.where.x, 12, 4) +
               fmtpe(low.where.y, 12, 4) + fmtpe(low.where.z, 12, 4));
  const hxint part = parmget(parm::nparts);
  const hxint n0 = mesh.nnode;
  const auto putnode = [&](Vec3 p) {
    scrndadd(p.x, p.y, p.z, 0, partbox(part));
    meshadd(&Meshcounts::nnode);
    ++out.nodes;
  };
  for (hxint i = 1; i <= counts.points; ++i) putnode(x[static_cast<std::size_t>(i)]);
  for (const Vec3& p : cells.nodes) putnode(p);
  // A lattice beam has no orientation of its own: its orientation point
  // and angle (words 18 to 21) are not given, so that no deck writes an
  // orientation node for it.
  const hxint unset = std::bit_cast<hxint>(unsetreal);
  for (const auto& b : beams) {
    hxint rec[27] = {};
    hxint grp[3] = {};
    rec[Bm2w::nodes] = n0 + b[0];
    rec[Bm2w::nodes + 1] = n0 + b[1];
    rec[Bm2w::mat] = mat;
    for (int w = 17; w <= 20; ++w) rec[w] = unset;
    scrbm2put(rec, grp);
    meshadd(&Meshcounts::nbeam2);
    meshadd(&Meshcounts::nbeam2rec);
    ++out.beams;
  }
  for (const auto& q : cells.shells) {
    putshell({n0 + q[0], n0 + q[1], n0 + q[2], n0 + q[3]}, mat);
    ++out.shells;
  }
  if (out.beams + out.shells > 0 && mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
  if (out.failed > 0)
    putmsgtext(" warning - " + std::to_string(out.failed) +
               " lattice faces cannot be filled with quadrilaterals and are left without shells");
  return out;
}

}  // namespace hx
