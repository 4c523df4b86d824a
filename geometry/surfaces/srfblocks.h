// The layouts of the data blocks that the surfaces keep in work array 46 as
// the closest-point searches, the refinements and the transformations read
// them: the grid block of the tabulated surfaces (words named in
// geometry/surfaces/gridrec.h), the masked patch block of the trimmed surfaces, the
// facet surface record with its node block (geometry/surfaces/facetrec.h), and the
// picture grid record of the analytic surfaces.
//
// A block lies after a position `pos` of array 46 (entry word 3 of the
// surface, srfword::offset): block word w is element pos + w. Counts kept
// in real words are read rounded (srfint); the words marked "integer" hold
// an integer bit pattern. Words 1-40 are the header, the data follows from
// word 41.
#pragma once

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

inline constexpr hxint blockhead = 40;  // header words of every block

// Grid block (types 2, 7, 13, 16-18, 21, 22, 25, 26, 29-59, 70-101): the
// words of geometry/surfaces/gridrec.h (gridw::). With N = ni nj points and ncell =
// nx ny nz: x, y, z of the points from word 41 (first direction fastest), the
// cell start table of the bucket grid from 41 + 3N (ncell + 2 words, its last
// E = 1 + the entries), the entries from 43 + 3N + ncell (points +k, cells
// -k), and the tail of the type: with X = 3N + ncell + E, the ni + nj grid
// parameters from word X + 43 (X + 44 for the IGES and NURBS blocks, types
// 16, 18, 30-59). Cell k is the cell whose first corner is point k; its
// corners are k, k + ni, k + ni + 1, k + 1. Word 28 of a spline block is the
// array-46 position just before its definition block; of a hermite block,
// the element of the first word of its coefficient block.

// Masked patch block (types 15, 27, 28, 62). L = ni nj grid points, f
// vertices, d triangles, P = L + f, W = (L - 1) / 64 + 1; the body, in order:
// x, y, z of the P points; the cell bitmap (W words; cell (i0, j0) is bit
// (nj - 1) i0 + j0, highest bit first); the triangles (9 words each: three
// vertices, the next triangle round each corner, the triangle across each
// edge); the first triangle of each vertex (f words); grid 1 entries (L +
// E1) and cell starts (ncell1 + 2); grid 2 vertex list (f) and cell starts
// (ncell2 + 2); the boundary runs (count, vertices, ..., a zero word); the
// ni + nj grid parameters.
namespace maskw {
inline constexpr hxint ni = 1, nj = 2;
inline constexpr hxint xmin = 3;  // box as in gridw, over grid points and vertices
inline constexpr hxint nx1 = 9, ny1 = 10, nz1 = 11;
inline constexpr hxint nx2 = 12, ny2 = 13, nz2 = 14;
inline constexpr hxint ent1 = 15;   // L + E1: the entries of grid 1
inline constexpr hxint params = 16; // q: the grid parameters from block word q + 1
inline constexpr hxint cell1 = 17, cell2 = 18;
inline constexpr hxint diag = 19;    // largest cell diagonal; <= 0: no grid part
inline constexpr hxint triedge = 20; // longest triangle edge; -3.16e-18 without triangles
inline constexpr hxint nvert = 21, ntri = 22;
inline constexpr hxint runs = 23;    // integer: array-46 position just before the runs
inline constexpr hxint place = 24;   // 12 words
inline constexpr hxint triwords = 9;
}  // namespace maskw

// Facet surface record (types 24, 61): the words of geometry/surfaces/facetrec.h
// (facw::).

// Picture grid record of an analytic surface: ncols points a row, nrows
// rows, the box, for types 3, 4, 5, 19, 20 an axes record (origin and three
// axes) in words 15-26, and from word 41 the x, then y, then z of the
// points row after row.
namespace dispw {
inline constexpr hxint ncols = 1, nrows = 2;
inline constexpr hxint xmin = 3;
inline constexpr hxint axes = 15;  // 12 words
}  // namespace dispw

// Word w of the block after array-46 position pos.
inline double blkreal(hxint pos, hxint w) { return wareal(wa::surfaces, pos + w); }
inline hxint blkint(hxint pos, hxint w) { return waint(wa::surfaces, pos + w); }
inline hxint blkcount(hxint pos, hxint w) { return srfint(blkreal(pos, w)); }
inline void blksetreal(hxint pos, hxint w, double v) { wasetreal(wa::surfaces, pos + w, v); }
inline void blksetint(hxint pos, hxint w, hxint v) { wasetint(wa::surfaces, pos + w, v); }

// The sizes of a grid block after pos, and the positions of its sections
// (block words).
struct Gridsizes {
  hxint ni = 0, nj = 0, nx = 0, ny = 0, nz = 0;
  hxint npt() const { return ni * nj; }
  hxint ncell() const { return nx * ny * nz; }
  hxint xw() const { return blockhead + 1; }
  hxint yw() const { return blockhead + 1 + npt(); }
  hxint zw() const { return blockhead + 1 + 2 * npt(); }
  hxint startw() const { return blockhead + 1 + 3 * npt(); }
  hxint entryw() const { return startw() + ncell() + 2; }
};
inline Gridsizes gridsizesof(hxint pos) {
  Gridsizes g;
  g.ni = blkcount(pos, gridw::ni);
  g.nj = blkcount(pos, gridw::nj);
  g.nx = blkcount(pos, gridw::nbx);
  g.ny = blkcount(pos, gridw::nbx + 1);
  g.nz = blkcount(pos, gridw::nbx + 2);
  return g;
}
// E, 1 + the bucket entries of the grid block after pos (the last word of
// its cell start table).
inline hxint gridentries(hxint pos) {
  const Gridsizes g = gridsizesof(pos);
  return blkint(pos, g.startw() + g.ncell() + 1);
}
// The block word where the grid parameters of the grid block after pos, of
// type t, begin.
inline hxint gridparamw(hxint pos, hxint t) {
  const Gridsizes g = gridsizesof(pos);
  const hxint x = 3 * g.npt() + g.ncell() + gridentries(pos);
  return (t == 16 || t == 18 || (t >= 30 && t <= 59)) ? x + 44 : x + 43;
}
// The words behind the bucket entries (from block word X + 43) of the grid
// block after pos, of type t, as its constructor writes them; the block is
// X + 42 + that long. A spline's definition block behind its grid
// parameters is not counted: word 28 keeps pointing at it when the grid is
// built anew. 0 for a type that keeps no grid block.
inline hxint gridtailwords(hxint pos, hxint t) {
  const Gridsizes g = gridsizesof(pos);
  const hxint params = g.ni + g.nj;
  if (t == stype::function) {
    const hxint x = 3 * g.npt() + g.ncell() + gridentries(pos);
    hxint ops = 0;
    for (hxint k = 0; k < 3; ++k) ops += blkcount(pos, x + 43 + k);
    return 3 + params + 2 * ops;
  }
  if (t == 16 || t == 18 || (t >= 30 && t <= 59)) return 4 + params;
  if (t == 17 || t == 26 || t == 70) return 3 + params;
  if (t == 29 || (t >= 71 && t <= 101)) return params;
  if (t == stype::mesh || t == 13 || t == 21 || t == 22 || t == 25) return 3;
  return 0;
}

// The sections of a masked patch block after pos.
struct Masksizes {
  hxint ni = 0, nj = 0, f = 0, d = 0, ent1 = 0;
  hxint nx1 = 0, ny1 = 0, nz1 = 0, nx2 = 0, ny2 = 0, nz2 = 0;
  hxint ngrid() const { return ni * nj; }
  hxint npt() const { return ngrid() + f; }
  hxint bitwords() const { return floordiv(ngrid() - 1, 64) + 1; }
  hxint ncell1() const { return nx1 * ny1 * nz1; }
  hxint ncell2() const { return nx2 * ny2 * nz2; }
  hxint xw() const { return blockhead + 1; }
  hxint bitw() const { return blockhead + 1 + 3 * npt(); }
  hxint triw() const { return bitw() + bitwords(); }
  hxint firstw() const { return triw() + maskw::triwords * d; }
  hxint entry1w() const { return firstw() + f; }
  hxint start1w() const { return entry1w() + ent1; }
  hxint list2w() const { return start1w() + ncell1() + 2; }
  hxint start2w() const { return list2w() + f; }
  hxint runsw() const { return start2w() + ncell2() + 2; }
};
inline Masksizes masksizesof(hxint pos) {
  Masksizes m;
  m.ni = blkcount(pos, maskw::ni);
  m.nj = blkcount(pos, maskw::nj);
  m.f = blkcount(pos, maskw::nvert);
  m.d = blkcount(pos, maskw::ntri);
  m.ent1 = blkcount(pos, maskw::ent1);
  m.nx1 = blkcount(pos, maskw::nx1);
  m.ny1 = blkcount(pos, maskw::ny1);
  m.nz1 = blkcount(pos, maskw::nz1);
  m.nx2 = blkcount(pos, maskw::nx2);
  m.ny2 = blkcount(pos, maskw::ny2);
  m.nz2 = blkcount(pos, maskw::nz2);
  return m;
}

// The sections of a facet surface record after pos (the record) and of its
// node block.
struct Facetsizes {
  hxint nf = 0, nn = 0, nodepos = 0, nx = 0, ny = 0, nz = 0;
  hxint ncell() const { return nx * ny * nz; }
  hxint facetw() const { return blockhead + 1; }
  hxint startw() const { return blockhead + 1 + 4 * nf; }  // node-to-facet starts
  hxint listw() const { return startw() + nn + 2; }       // node-to-facet entries
  // Node block: array-46 positions of the coordinates and the bucket grid.
  hxint nodex() const { return nodepos + 1; }
  hxint nodestart() const { return nodepos + 3 * nn + 1; }
  hxint nodeentry() const { return nodestart() + ncell() + 2; }
};
inline Facetsizes facetsizesof(hxint pos) {
  Facetsizes f;
  f.nf = blkcount(pos, facw::nf);
  f.nn = blkcount(pos, facw::nn);
  f.nodepos = blkint(pos, facw::nodes);
  f.nx = blkcount(pos, facw::nbx);
  f.ny = blkcount(pos, facw::nbx + 1);
  f.nz = blkcount(pos, facw::nbx + 2);
  return f;
}
// Block word of the first chain count of the facet record after pos.
inline hxint facetchainw(hxint pos) {
  const Facetsizes f = facetsizesof(pos);
  const hxint t = blkint(pos, f.startw() + f.nn) - 1;  // node-to-facet entries
  return f.listw() + t + 3;
}

}  // namespace hx
