// The NASTRAN element entries whose grids follow one another through their
// fields (fields 4-9 of the first line, 2-9 of each continuation): the
// solids and the quadratic shells, their corners and the mid-side of each
// edge, the names meshio gives its quadratic solids, the longer forms gmsh
// writes in its own order, and the reading of an entry's grids into the
// order of its shape, which both passes share so that the first pass
// counts each element in the form the element sweep makes of it.
#pragma once

#include <cstdint>
#include <span>

#include "core/types.h"
#include "readers/nastran/nasbulk.h"

namespace hx {

enum class Nasshape : std::uint8_t { hexa, hexa27, penta, tetra, pyram, quad, tria };

// A shape's corners G1 .. Gcorners, then the mid-sides of its edges in
// their order (a quadrilateral of nine grids its centre after them).
struct Nasshapedef {
  int corners, mids;
  std::uint8_t edge[12][2];  // the corners (from 1) of each mid-side's edge
};
const Nasshapedef& nasshapedef(Nasshape s);

struct Nasform {
  std::int64_t word;  // the entry's name
  const char* entry;  // as the messages name it
  const char* name;   // in 8 columns, as the warning of an element without a property names it
  Nasshape shape;
  int grids;          // the grid fields of the entry
  int longer;         // those of gmsh's longer form of it, in gmsh's order (0: none)
  hxint bound;        // the least id of a mid-side grid field (0 counts as blank)
};
// The form of the entry of name word (nasname's packing); nullptr for an
// entry of another kind.
const Nasform* nasform(std::int64_t word);
// The continuations that hold a form's grid fields (of its longer form too).
std::size_t nasgridlines(const Nasform& f);

// An entry's grids in the order of its shape (G1 first; 0 for a blank
// field or one that holds no integer): those of its corners and mid-sides
// (and a quadrilateral's centre when given) are set.
struct Nasgrids {
  Nasshape shape = Nasshape::hexa;  // gmsh's 27-grid CHEXA: hexa27
  hxint g[27];
  int corners = 0, mids = 0;
  int given = 0;        // the mid-sides given (ids above 0)
  bool centre = false;  // a quadrilateral's centre given (CQUAD9, CQUAD)
  bool longer = false;  // gmsh's longer form, its grids put in this order
  int unread = 0;       // the grids of the longer form past those read (its face centres)
  hxint rest[4] = {};   // their ids
  int badline = -1;     // the line (from 0) of a grid field of no id, or of some of a longer form's alone
  bool quadratic() const { return given > 0 || centre || shape == Nasshape::hexa27; }
  // A quadratic element with mid-sides to make at the middles of their edges.
  bool partial() const { return quadratic() && shape != Nasshape::hexa27 && given < mids; }
};
// The grid fields of an entry of form f: lines[0] its first line, the
// others its continuations.
void nasreadgrids(const Nasform& f, std::span<const Nasentry* const> lines, Nasgrids& out);

}  // namespace hx
