// Element orientation and material remapping of the elements a part build
// makes. elemorient turns the "or" records (list 21) that apply to a box
// into an orientation code 1-6 and the node offset pattern the builders
// number an element's nodes by; matremap gives an element the material of
// the "mtv" records (list 23) whose volume its corners fall into.
//
// Orientation codes, element axes r (node 1 to 2), s (1 to 4), t = r x s:
// 1 (i, j), 2 (i, k), 3 (j, i), 4 (j, k), 5 (k, i), 6 (k, j).
// Positions of the 27-position pattern of a quadratic cell, in offsets
// (i, j, k) from its low corner: 1-8 the corners (0,0,0), (2,0,0), (2,2,0),
// (0,2,0), (0,0,2), (2,0,2), (2,2,2), (0,2,2); 9-12 the mid-edges of the
// bottom layer, 13-16 of the top, 17-20 the vertical ones; 21-26 the centres
// of the faces i-low, i-high, j-low, j-high, k-low, k-high; 27 the centre.
// A linear cell uses positions 1-8 with offsets 0 and 1.
#pragma once

#include <array>

#include "core/realarr.h"
#include "core/types.h"
#include "core/vec3.h"

namespace hx {

// The node offset pattern set by the last elemorient: offsets of element
// node n (0-based n) from the cell's low corner, and the code.
struct Elemnodeoffs {
  hxint di[27] = {};
  hxint dj[27] = {};
  hxint dk[27] = {};
  hxint code = 1;
};
namespace partphase {
inline Elemnodeoffs elemnodeoffs;  // the mutable instance: partphase/ only
}
inline const Elemnodeoffs& elemnodeoffs = partphase::elemnodeoffs;

// P(code, n): the position of element node n (1..27) for orientation code
// 1..6, as the table of the design gives nodes 1-8 and as the corners imply
// for the mid-edges, face centres and body centre.
using Nodepositions = std::array<std::array<int, 27>, 6>;
const Nodepositions& nodepositions();
// The offsets (i, j, k) of position p (1..27) of the quadratic pattern.
void patternoffset(int p, hxint off[3]);

// Sets elemnodeoffs for the box (full indices) and returns its code; warns
// " warning - region" ... " illegal orientation" for axes a flat box cannot take
// (quiet: the block loop has warned of the box already).
hxint elemorient(const hxint box[6], bool quiet = false);

// The material of the element of cell (i, j, k) with corner coordinates x,
// y, z (8 for a solid, 4 for a shell) after the material-remap records;
// kind 0 a solid, 1, 2, 3 a shell in a plane of constant i, j, k. 0 removes
// the element. A cylinder part's corners come back converted to Cartesian
// once a record applied to the element; the result says whether they were.
bool matremap(double x[8], double y[8], double z[8], hxint i, hxint j, hxint k, hxint& material,
              hxint kind);

// The point p projected onto surface s (of type t) for a search distance d:
// status 0 with p the foot and n the unit normal there; 1 when it cannot be
// projected, or when the surface keeps an extent box and p lies farther than
// d from it (p and n then as given).
hxint srfnearproj(double d, Vec3& p, Vec3& n, hxint s, hxint t);
// The squared distance from p to its foot on surface s when p lies along
// the surface's normal there (|cos| within 1e-5 of 1, or p on the surface);
// fallback otherwise, and when it cannot be projected.
double normdistsq(Vec3 p, hxint s, double fallback);
// True when the point lies in the volume of revolution of the closed 2D
// curve of the n points xy ((radial, axial) pairs) about the axis through a
// along dir (made unit length; none when it has no length): the inside
// test of the volume definitions (vdrevolve of analysis/features/volumes,
// reached through feathooks).
bool crvolinside(const double p[3], const double a[3], const double dir[3], const double* xy, hxint n);

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
void orientremapreset();

}  // namespace hx
