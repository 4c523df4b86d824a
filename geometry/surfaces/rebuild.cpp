// The data blocks of a transformed surface: see rebuild.h.
#include "geometry/surfaces/rebuild.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "core/elemgeom.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/bingrid.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdinput.h"
#include "geometry/surfaces/srfblocks.h"

namespace hx {

namespace {

// Gives only the product with the rows of r; callers moving a point add T themselves.
Vec3 apply(const double r[9], Vec3 p) {
  return {r[0] * p.x + r[1] * p.y + r[2] * p.z, r[3] * p.x + r[4] * p.y + r[5] * p.z,
          r[6] * p.x + r[7] * p.y + r[8] * p.z};
}

// The placement of 12 words at block word w (origin, matrix by rows) of the
// block after pos moved with the transformation: O' = R O + T, M' = R M.
void moveplacement(hxint pos, hxint w, const double r[9], const double t[3]) {
  // All twelve words are read before the first is written, because the block is changed in place.
  // With R a quarter turn about z (x' = -y, y' = x) and T = (0, 0, 5), an origin (1, 0, 0) becomes
  // (0, 1, 5).
  const Vec3 o{blkreal(pos, w), blkreal(pos, w + 1), blkreal(pos, w + 2)};
  const Vec3 o2 = apply(r, o) + Vec3{t[0], t[1], t[2]};
  double m[9], m2[9] = {};
  for (int k = 0; k < 9; ++k) m[k] = blkreal(pos, w + 3 + k);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      for (int k = 0; k < 3; ++k) m2[3 * i + j] += r[3 * i + k] * m[3 * k + j];
  blksetreal(pos, w, o2.x), blksetreal(pos, w + 1, o2.y), blksetreal(pos, w + 2, o2.z);
  for (int k = 0; k < 9; ++k) blksetreal(pos, w + 3 + k, m2[k]);
}

// The box of points, widened by 0.005 of each extent at both ends.
void boxof(const std::vector<Vec3>& p, double box[6]) {
  // The box starts inverted so that the first point sets both ends of each axis; the order is low,
  // high for x, then y, then z. With no points it stays inverted.
  for (int a = 0; a < 3; ++a) box[2 * a] = bigreal, box[2 * a + 1] = -bigreal;
  for (const Vec3& q : p) {
    const double c[3] = {q.x, q.y, q.z};
    for (int a = 0; a < 3; ++a) box[2 * a] = std::fmin(box[2 * a], c[a]), box[2 * a + 1] = std::fmax(box[2 * a + 1], c[a]);
  }
}

}  // namespace

hxint rebuildgrid(hxint type, hxint edgemask, hxint oldpos, hxint& newpos, const double r[9],
                  const double t[3]) {
  (void)edgemask;  // every point of the grid is registered (gridstore)
  const Gridsizes g = gridsizesof(oldpos);
  const hxint n = g.npt(), len46 = walen(wa::surfaces);
  if (g.ni < 1 || g.nj < 1 || g.nx < 1 || g.ny < 1 || g.nz < 1 ||
      oldpos + g.entryw() > len46)
    return 0;
  const hxint e = gridentries(oldpos);
  // x counts the coordinates, the cell words and the bucket entries; 42 more words precede the
  // tail. A 3 x 4 grid with 8 cells and 20 entries has x = 36 + 8 + 20 = 64, so its tail starts at
  // word 107 and three tail words make oldlen 109.
  const hxint x = 3 * n + g.ncell() + e;
  // Every grid block keeps three words at least behind its bucket entries.
  if (e < 1 || oldpos + x + 45 > len46) return 0;
  // Those the type wrote are carried unchanged, and no word of the block
  // that follows.
  const hxint tail = gridtailwords(oldpos, type);
  const hxint oldlen = x + 42 + tail;
  if (tail < 3 || oldpos + oldlen > len46) return 0;
  Gridpts pts(g.ni, g.nj);
  for (hxint j = 1; j <= g.nj; ++j)
    for (hxint i = 1; i <= g.ni; ++i) {
      // i is the fast index: in a grid 3 points wide, point (2, 3) is number 2 + 3 * 2 = 8. The
      // points go in unmoved, and the transformation is handed to gridstore beside them in xf.
      const hxint k = i + g.ni * (j - 1);
      pts.put(i, j, blkreal(oldpos, g.xw() - 1 + k), blkreal(oldpos, g.yw() - 1 + k),
              blkreal(oldpos, g.zw() - 1 + k));
    }
  double xf[12];
  sdxfwords(r, t, xf);
  // Notes whether the old block's word nb equals its entry count, and passes the answer on to
  // gridstore for the new block.
  const bool word12e = blkcount(oldpos, gridw::nb) == e;
  Gridrec rec;
  if (gridstore(pts, xf, true, tail, word12e, rec) != 0) {
    waensure(wa::surfaces, len46);  // the unfinished record dropped
    return 0;
  }
  const hxint pos = rec.off;
  // The moved points can fall into a different number of cells and entries, so the tail usually
  // sits at another word than in the old block; hence x for reading and xnew for writing.
  const hxint xnew = 3 * n + rec.nb + rec.E;
  for (hxint k = 1; k <= tail; ++k) blksetint(pos, xnew + 42 + k, blkint(oldpos, x + 42 + k));
  // The placement, and the type's own header words.
  for (hxint w = gridw::xform; w < gridw::xform + 12; ++w) blksetint(pos, w, blkint(oldpos, w));
  // The old placement must already be copied into the new block, because this composes the words
  // it finds there with R and T.
  moveplacement(pos, gridw::xform, r, t);
  for (hxint w = gridw::own27; w <= blockhead; ++w) blksetint(pos, w, blkint(oldpos, w));
  const bool own27 = type == 29 || (type >= 70 && type <= 101);
  // The header copy above brought over the old entry count. For these types a nonzero word is
  // replaced by the new count, while a zero stays zero.
  if (own27 && blkreal(oldpos, gridw::own27) != 0.0)
    blksetreal(pos, gridw::own27, static_cast<double>(rec.E));
  // The block may move here, so pos is no longer valid afterwards and callers must use newpos.
  // This comes after the last write through pos.
  newpos = blocksettle(pos, walen(wa::surfaces) - pos);
  return oldlen;
}

// Each run is a count c followed by c vertices, so it adds c + 1 words. The words 3, a, b, c, 2,
// d, e, 0 give 4 + 3 = 7; the closing 0 is not counted, and rebuildmask adds it separately.
hxint runslen(hxint pos) {
  hxint len = 0, len46 = walen(wa::surfaces);
  for (hxint k = pos + 1; k <= len46;) {
    const hxint c = waint(wa::surfaces, k);
    if (c <= 0) break;
    len += c + 1;
    k += c + 1;
  }
  return len;
}

hxint rebuildmask(hxint oldpos, hxint& newpos, const double r[9], const double t[3]) {
  const Masksizes ms = masksizesof(oldpos);
  const hxint L = ms.ngrid(), f = ms.f, d = ms.d, P = ms.npt(), W = ms.bitwords();
  const hxint len46 = walen(wa::surfaces);
  if (ms.ni < 1 || ms.nj < 1 || f < 0 || d < 0 || oldpos + ms.runsw() > len46) return 0;
  // This word is a position in the whole array, not an offset within the block, so it cannot be
  // carried over and is set again once the new block has settled.
  const hxint runs = blkint(oldpos, maskw::runs);
  if (runs < oldpos || runs >= len46) return 0;
  const hxint lr = runslen(runs);
  // With oldpos 1000, runs at 1500 and 7 run words, the closing zero is at 1508 and the length is
  // 508.
  const hxint oldlen = runs + lr + 1 - oldpos;
  const hxint q = blkcount(oldpos, maskw::params);
  // The moved points, the box and the two bucket grids.
  std::vector<Vec3> pts(static_cast<std::size_t>(P));
  for (hxint k = 1; k <= P; ++k)
    pts[static_cast<std::size_t>(k - 1)] = apply(r, {blkreal(oldpos, ms.xw() - 1 + k),
                                                     blkreal(oldpos, ms.xw() - 1 + P + k),
                                                     blkreal(oldpos, ms.xw() - 1 + 2 * P + k)}) +
                                           Vec3{t[0], t[1], t[2]};
  double box[6];
  boxof(pts, box);
  const Binbox b1 = binbox(box, L), b2 = binbox(box, f);
  const Bingrid g1 = b1.grid();
  Bingrid g2 = b2.grid();
  // The header has room for one box only, that of the first grid, so both bucket grids must start
  // from the same corner; they differ in cell size and cell counts.
  g2.xmin = g1.xmin, g2.ymin = g1.ymin, g2.zmin = g1.zmin;
  std::vector<double> x(static_cast<std::size_t>(P)), y(x.size()), z(x.size());
  for (std::size_t k = 0; k < pts.size(); ++k) x[k] = pts[k].x, y[k] = pts[k].y, z[k] = pts[k].z;
  std::vector<hxint> list(static_cast<std::size_t>(std::max<hxint>(g1.ncell(), 1)));
  // The first pass finds the number of extra entries e1, which sizes ent1; only then can binpatch
  // fill it.
  hxint e1 = 0;
  (void)bingridsize(x, y, z, ms.ni, ms.nj, g1, e1, list);
  std::vector<hxint> ent1(static_cast<std::size_t>(L + e1)), start1(static_cast<std::size_t>(g1.ncell() + 2));
  (void)binpatch(x, y, z, ms.ni, ms.nj, g1, list, ent1, start1);
  // The starts are preset to 1, so with f = 0, when binpoints is not called, the equal starts
  // leave every cell empty.
  std::vector<hxint> ent2(static_cast<std::size_t>(std::max<hxint>(f, 1))), start2(static_cast<std::size_t>(g2.ncell() + 2), 1);
  if (f > 0)
    binpoints(std::span<const double>(x).subspan(static_cast<std::size_t>(L)),
              std::span<const double>(y).subspan(static_cast<std::size_t>(L)),
              std::span<const double>(z).subspan(static_cast<std::size_t>(L)), g2, f, ent2, start2);
  // The new block: header, points, bitmap, triangles and first triangles
  // carried over; the grids; the runs; the grid parameters.
  Masksizes nm = ms;
  // nm describes the new block and ms the old one. The new entry and cell counts shift the words
  // behind them, so writes use nm offsets and reads of the old block do not.
  nm.ent1 = L + e1;
  nm.nx1 = g1.nx, nm.ny1 = g1.ny, nm.nz1 = g1.nz, nm.nx2 = g2.nx, nm.ny2 = g2.ny, nm.nz2 = g2.nz;
  const hxint nparam = ms.ni + ms.nj;
  const hxint newlen = nm.runsw() + lr + nparam;
  const hxint pos = walen(wa::surfaces);
  waensure(wa::surfaces, pos + newlen);
  // Words ahead of the first entry list keep their offsets, so they are copied whole. The
  // coordinates among them are overwritten next, and the derived header words further down.
  for (hxint w = 1; w < nm.entry1w(); ++w) blksetint(pos, w, blkint(oldpos, w));
  for (hxint k = 1; k <= P; ++k) {
    const Vec3& p = pts[static_cast<std::size_t>(k - 1)];
    blksetreal(pos, nm.xw() - 1 + k, p.x);
    blksetreal(pos, nm.xw() - 1 + P + k, p.y);
    blksetreal(pos, nm.xw() - 1 + 2 * P + k, p.z);
  }
  for (hxint k = 0; k < L + e1; ++k) blksetint(pos, nm.entry1w() + k, ent1[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < g1.ncell() + 2; ++k) blksetint(pos, nm.start1w() + k, start1[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < f; ++k) blksetint(pos, nm.list2w() + k, ent2[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < g2.ncell() + 2; ++k) blksetint(pos, nm.start2w() + k, start2[static_cast<std::size_t>(k)]);
  for (hxint k = 1; k <= lr; ++k) blksetint(pos, nm.runsw() - 1 + k, waint(wa::surfaces, runs + k));
  // runslen stops at this zero; without it the grid parameters that follow would be read as
  // further runs.
  blksetint(pos, nm.runsw() + lr, 0);
  for (hxint k = 1; k <= nparam; ++k) blksetint(pos, nm.runsw() + lr + k, blkint(oldpos, q + k));
  // The largest cell diagonal and the longest triangle edge.
  double dmin = 0.0, dmax = 0.0;
  patchdiag(ms.ni, ms.nj, x.data(), y.data(), z.data(), nullptr, dmin, dmax);
  // edge holds squared lengths during the loop. If no triangle has a usable edge it stays
  // negative, the root is skipped and the negative value is stored.
  double edge = -smallreal;
  for (hxint a = 0; a < d; ++a)
    for (int c = 0; c < 3; ++c) {
      // Triangle vertices count from 1 among the f points behind the L grid points: with L = 100,
      // vertex 1 is pts[100]. The remainder closes the triangle with the edge from its third
      // vertex to its first.
      const hxint v1 = blkint(pos, nm.triw() + 9 * a + c), v2 = blkint(pos, nm.triw() + 9 * a + (c + 1) % 3);
      if (v1 < 1 || v1 > f || v2 < 1 || v2 > f) continue;
      edge = std::fmax(edge, norm2(pts[static_cast<std::size_t>(L + v1 - 1)] - pts[static_cast<std::size_t>(L + v2 - 1)]));
    }
  if (edge > 0.0) edge = std::sqrt(edge);
  raisepicgrid(P);
  for (int w = 0; w < 6; ++w) blksetreal(pos, maskw::xmin + w, b1.box[w]);
  blksetreal(pos, maskw::nx1, static_cast<double>(g1.nx)), blksetreal(pos, maskw::ny1, static_cast<double>(g1.ny));
  blksetreal(pos, maskw::nz1, static_cast<double>(g1.nz)), blksetreal(pos, maskw::nx2, static_cast<double>(g2.nx));
  blksetreal(pos, maskw::ny2, static_cast<double>(g2.ny)), blksetreal(pos, maskw::nz2, static_cast<double>(g2.nz));
  blksetreal(pos, maskw::ent1, static_cast<double>(L + e1));
  blksetreal(pos, maskw::params, static_cast<double>(nm.runsw() + lr));
  blksetreal(pos, maskw::cell1, b1.e), blksetreal(pos, maskw::cell2, b2.e);
  blksetreal(pos, maskw::diag, dmax);
  blksetreal(pos, maskw::triedge, edge);
  moveplacement(pos, maskw::place, r, t);
  (void)W;
  newpos = blocksettle(pos, newlen);
  // Must follow blocksettle, since only then is the position final. With newpos 2000 and runsw 300
  // the word becomes 2299, and the first count is at 2300.
  blksetint(newpos, maskw::runs, newpos + nm.runsw() - 1);
  return oldlen;
}

hxint rebuildfacet(hxint datapos, const double r[9], const double t[3]) {
  const Facetsizes fs = facetsizesof(datapos);
  const hxint np = fs.nn, nf = fs.nf, len46 = walen(wa::surfaces);
  if (np < 1 || nf < 0 || fs.nodepos < 0 || fs.nodestart() + fs.ncell() + 1 > len46) return 0;
  const hxint oldtotal = waint(wa::surfaces, fs.nodestart() + fs.ncell());
  // The same formula as newlen below, so the length reported for release matches what a block of
  // this kind was given.
  const hxint oldlen = 4 * np + fs.ncell() + oldtotal + 2;
  std::vector<double> x(static_cast<std::size_t>(np)), y(x.size()), z(x.size());
  std::vector<Vec3> pts(x.size());
  for (hxint k = 1; k <= np; ++k) {
    const Vec3 p = apply(r, {wareal(wa::surfaces, fs.nodepos + k), wareal(wa::surfaces, fs.nodepos + np + k),
                             wareal(wa::surfaces, fs.nodepos + 2 * np + k)}) +
                   Vec3{t[0], t[1], t[2]};
    pts[static_cast<std::size_t>(k - 1)] = p;
    x[static_cast<std::size_t>(k - 1)] = p.x, y[static_cast<std::size_t>(k - 1)] = p.y, z[static_cast<std::size_t>(k - 1)] = p.z;
  }
  // The facets and the longest facet measure.
  std::vector<hxint> flat(static_cast<std::size_t>(4 * nf));
  double measure = 0.0;
  // Squared distance between two nodes; a node number outside 1 to np adds nothing instead of
  // reading past the points.
  auto d2 = [&](hxint a, hxint b) {
    return a >= 1 && a <= np && b >= 1 && b <= np
               ? norm2(pts[static_cast<std::size_t>(a - 1)] - pts[static_cast<std::size_t>(b - 1)])
               : 0.0;
  };
  for (hxint q = 0; q < nf; ++q) {
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = flat[static_cast<std::size_t>(4 * q + k)] = blkint(datapos, fs.facetw() + 4 * q + k);
    measure = std::max({measure, d2(c[0], c[2]), d2(c[1], c[3])});
    // A triangle repeats its third node as its fourth. For 5, 8, 9, 9 the two diagonals are the
    // sides 5-9 and 8-9, and this line adds the missing side 5-8.
    if (c[2] == c[3]) measure = std::max(measure, d2(c[0], c[1]));
  }
  double box[6];
  boxof(pts, box);
  Binbox bb = binbox(box, np);
  const Facetlist fl{flat, 4, nf, -1};
  std::vector<hxint> start, cells;
  hxint total = 1;
  Bingrid g;
  // At most three rounds. The tables are sized anew in each, because the cell count changes with
  // the cell size.
  for (int attempt = 0;; ++attempt) {
    g = bb.grid();
    start.assign(static_cast<std::size_t>(g.ncell() + 2), 0);
    cells.assign(static_cast<std::size_t>(g.ncell()), 0);
    double fill = 0.0;
    if (binfacetcnt(x, y, z, fl, g, np, start, cells, total, fill) != 0) return 0;
    if (std::min({g.nx, g.ny, g.nz}) < 2 || fill <= 0.2 || attempt == 2) break;
    // The cells shrink in proportion to the measured fill: 0.6 scales the size by 0.25, so a size
    // of 2 becomes 0.5 and an extent of 10.2 goes from 6 cells to 21.
    bb.e = bb.e * 0.15 / fill;
    double ext[3];
    for (int a = 0; a < 3; ++a) ext[a] = bb.box[2 * a + 1] - bb.box[2 * a];
    bb.nx = static_cast<hxint>(ext[0] / bb.e) + 1;
    bb.ny = static_cast<hxint>(ext[1] / bb.e) + 1;
    bb.nz = static_cast<hxint>(ext[2] / bb.e) + 1;
  }
  std::vector<hxint> entries(static_cast<std::size_t>(total));
  if (binfacetfill(x, y, z, fl, g, np, start, entries, cells) != 0) return 0;
  // The failing returns all lie above this point, so when 0 is returned the facet record and its
  // old node block are unchanged.
  const hxint newlen = 4 * np + g.ncell() + total + 2;
  const hxint pos = walen(wa::surfaces);
  waensure(wa::surfaces, pos + newlen);
  for (hxint k = 1; k <= np; ++k) {
    wasetreal(wa::surfaces, pos + k, x[static_cast<std::size_t>(k - 1)]);
    wasetreal(wa::surfaces, pos + np + k, y[static_cast<std::size_t>(k - 1)]);
    wasetreal(wa::surfaces, pos + 2 * np + k, z[static_cast<std::size_t>(k - 1)]);
  }
  for (hxint k = 0; k < g.ncell() + 2; ++k) wasetint(wa::surfaces, pos + 3 * np + 1 + k, start[static_cast<std::size_t>(k)]);
  for (hxint k = 0; k < total - 1; ++k)
    wasetint(wa::surfaces, pos + 3 * np + g.ncell() + 3 + k, entries[static_cast<std::size_t>(k)]);
  const hxint at = blocksettle(pos, newlen);
  blksetreal(datapos, facw::nf, static_cast<double>(nf));
  blksetreal(datapos, facw::measure, measure > 0.0 ? std::sqrt(measure) : 0.0);
  for (int w = 0; w < 6; ++w) blksetreal(datapos, facw::box + w, bb.box[w]);
  blksetreal(datapos, facw::nn, static_cast<double>(np));
  // From here the record no longer leads to the old node block, so a caller that will release it
  // must read its position before the call.
  blksetint(datapos, facw::nodes, at);
  blksetreal(datapos, facw::nbx, static_cast<double>(g.nx));
  blksetreal(datapos, facw::nbx + 1, static_cast<double>(g.ny));
  blksetreal(datapos, facw::nbx + 2, static_cast<double>(g.nz));
  blksetreal(datapos, facw::cell, bb.e);
  moveplacement(datapos, facw::xform, r, t);
  return oldlen;
}

void blockrelease(hxint pos, hxint len) {
  // Shorter lengths are ignored, so the 0 a rebuild returns for nothing built adds nothing to the
  // list.
  if (pos >= 0 && len >= 2) walistpush(wa::surfaces, pos, len);
}

hxint blocksettle(hxint pos, hxint len) {
  hxint at = 0;
  if (!walisttake(wa::surfaces, len, at)) return pos;
  // The words are copied before the array is cut back. The block must be the last one in the
  // array, because the cut drops everything after pos.
  for (hxint k = 1; k <= len; ++k) wasetint(wa::surfaces, at + k, waint(wa::surfaces, pos + k));
  waensure(wa::surfaces, pos);
  return at;
}

}  // namespace hx
