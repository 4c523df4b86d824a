// The wire frame of the part being defined: its mesh in the physical
// window (the present faces that the face maps do not leave out, cell by
// cell, and the edges that the edge maps show), linear or quadratic by the
// node step, for block-type parts and for plate and disk parts; the face
// lists of the part phase; and the reduced lattice in the computational
// window (faces, edges and the shown nodes as hexagon markers).
//
// The reduced index lists, the presence tests and the depth cut come from
// the shared state (part/partidx, part/delflags, graphics/view/viewstate); every
// segment goes through drawseg. The callers set the pen of the mesh class
// first. The drawers other than the plate meshes draw in the line width of
// the pictures and put the width back.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// The coordinates and maps a drawer reads.
struct Partwire {
  Realarr wy{static_cast<const double*>(nullptr)};     // window y
  Realarr wx{static_cast<const double*>(nullptr)};     // window x
  Realarr depth{static_cast<const double*>(nullptr)};  // physical window only
  hxint n[3] = {1, 1, 1};  // full node counts (physical), unused for the lattice
  const std::int64_t* facemaps = nullptr;  // three maps of wf words
  hxint wf = 1;
  const std::int64_t* edgemaps = nullptr;  // three maps of we words
  hxint we = 1;
  const std::int64_t* nodemap = nullptr;   // the computational window
  // The position of full node (a, b, c), i fastest.
  hxint at(hxint a, hxint b, hxint c) const { return a + n[0] * ((b - 1) + n[1] * (c - 1)); }
};

// The physical window: node step 1 and 2 of block-type parts, of plate and
// disk parts (no depth test, the line width left alone).
void drwpartmesh(const Partwire& p);
void drwpartmesh2(const Partwire& p);
void drwplatemesh(const Partwire& p);
void drwplatemesh2(const Partwire& p);
// The face lists (node numbers of the full-node arrays): c1 quadrilaterals
// of 4 words, c2 of 8, c3 of 12 (a centre node in word 9), for block-type
// parts in pen 2 with the depth test; for plates only c1, pen 6, no test.
void drwfacelist(const Partwire& p, const std::int64_t* lists, hxint c1, hxint c2, hxint c3);
void drwplatelist(const Partwire& p, const std::int64_t* lists, hxint c1);
// The computational window: the reduced nodes' window y and x.
void drwpartsel(const Partwire& p);
void drwplatesel(const Partwire& p);

// The same over the open part as the work space holds it: the projected
// nodes in work arrays 1 to 3 after the first N' words, the reduced nodes
// in work array 27, the maps in work array 90, the face lists in work
// array 86 (the redraw of graphics/display/redraw calls these).
void drwpartmesh();
void drwpartmesh2();
void drwfacelist(hxint c1, hxint c2, hxint c3);
void drwpartsel();
// Nothing without room for the arrays the drawers read.
bool partwireready(bool computational);
// The open part's coordinates (the physical window's full nodes, or the
// computational window's reduced nodes) and maps as the drawers read them;
// false without room for them.
bool partwiregather(Partwire& p, bool computational);

// N': the part's full node count rounded up to an even number.
hxint partnprime();

}  // namespace hx
