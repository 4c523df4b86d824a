// The part table: record n of work array parttab44 (44 integer words) and of
// work array parttab25 (25 reals) belong to part n, counted from 1. The
// part-type dispatcher opens a part's records with the first number of every
// kind of mesh item and closes them with the last numbers, so that each
// part's items follow those of the parts before it. A range is a pair of
// words, first and last number; a part without items of a kind has
// last = first - 1. Words not named here belong to no reader yet; the
// work-space manager clears new words.
#pragma once

#include <cstdint>

#include "core/realarr.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"

namespace hx {

inline constexpr hxint partintwords = 44;
inline constexpr hxint partrealwords = 25;

// Words of the 44-word integer record.
enum class Partint : hxint {
  firstnode = 1,
  lastnode = 2,
  firstbeam2 = 3,  // 2-node beams
  lastbeam2 = 4,
  firstface4 = 5,  // records of the 4-node face file: shells and face conditions
  lastface4 = 6,
  firstbrick8 = 7,  // 8-node bricks
  lastbrick8 = 8,
  firstnode2 = 9,  // the second node range; differs from the first only in block records
  lastnode2 = 10,
  firsttshell = 9,  // the deck writers read word 9 as the part's first thick-shell number
  display = 11,  // the part's display flag, set and read by the pictures
  mergecount = 12,  // nodes of the part being merged that joined groups of this part
  firstnodecond = 13,  // nodal condition records
  lastnodecond = 14,
  velocity = 15,  // -1: no initial velocity; else Partreal::velx ... rotz hold it
  colour = 16,    // the part's colour stamp
  tolstamp = 17,  // sequence number of the part's merge tolerance command
  firstbeam3 = 18,  // 3-node beams
  lastbeam3 = 19,
  tolgroup = 23,  // 1 when the part has a merge tolerance group
  firstshell4 = 26,  // 4-node shells
  lastshell4 = 27,
  firstbrick20 = 28,  // 20-node bricks
  lastbrick20 = 29,
  firstshell8 = 30,  // 8-node shells
  lastshell8 = 31,
  firstface8 = 32,  // records of the 8-node face file
  lastface8 = 33,
  taskstep = 34,  // the node step its task blocks were written at (2: a quadratic part's
                  // vertices); 0 for a record of no task blocks
  gridcopies = 35,  // 1: the build numbered the part's nodes block by block, a node of two
                   // blocks once in each (GRIDGEN3's grid): the merge keeps those its elements hold
  firstlinface = 36,  // faces of linear elements
  lastlinface = 37,
  firstquadface = 38,  // faces of quadratic elements
  lastquadface = 39,
};

// Words of the 25-word real record.
enum class Partreal : hxint {
  minx = 1,  // the part's box: least x, y, z of its nodes ...
  miny = 2,
  minz = 3,
  maxx = 4,  // ... and greatest x, y, z
  maxy = 5,
  maxz = 6,
  temp = 7,   // the part's temperature
  tol = 9,    // the part's merge tolerance
  velx = 11,  // initial translational velocity
  vely = 12,
  velz = 13,
  axisx = 14,  // a point on the axis of rotation
  axisy = 15,
  axisz = 16,
  rotx = 17,  // rotation vector: axis and angular speed
  roty = 18,
  rotz = 19,
  explodex = 20,  // the explode offsets of the exploded picture
  explodey = 21,
  explodez = 22,
  red = 23,  // the part's colour, each 0 to 1; with colour stamp 0 the default colour
  green = 24,
  blue = 25,
};

// The nine velocity words velx ... rotz: k = 0 .. 8.
constexpr Partreal partvelword(int k) {
  return static_cast<Partreal>(static_cast<hxint>(Partreal::velx) + k);
}

// Word positions of part n's words in their arrays, counted from 1.
constexpr hxint partintpos(hxint n, Partint w) {
  return partintwords * (n - 1) + static_cast<hxint>(w);
}
constexpr hxint partrealpos(hxint n, Partreal w) {
  return partrealwords * (n - 1) + static_cast<hxint>(w);
}

// Part n's words.
inline hxint partint(hxint n, Partint w) { return waint(wa::parttab44, partintpos(n, w)); }
inline void setpartint(hxint n, Partint w, hxint v) { wasetint(wa::parttab44, partintpos(n, w), v); }
inline double partreal(hxint n, Partreal w) { return wareal(wa::parttab25, partrealpos(n, w)); }
inline void setpartreal(hxint n, Partreal w, double v) {
  wasetreal(wa::parttab25, partrealpos(n, w), v);
}
// Part n's box made empty: from +bigreal to -bigreal.
inline void partemptybox(hxint n) {
  for (hxint k = 0; k < 3; ++k) {
    setpartreal(n, static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + k), bigreal);
    setpartreal(n, static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + k), -bigreal);
  }
}
// The six box words of part n (minima, then maxima) as a view for the node
// scratch file; valid until the work space next grows.
inline Realout partbox(hxint n) {
  return Realout(wordptr(wabase(wa::parttab25) + partrealpos(n, Partreal::minx) - 1));
}
// Part n's integer word in a record array taken at its first word (pt).
inline hxint partint(const std::int64_t* pt, hxint n, Partint w) { return pt[partintpos(n, w) - 1]; }

// The 13 ranges of a part's record and the mesh count each one follows.
struct Partrange {
  Partint first;
  Partint last;
  hxint Meshcounts::*count;
};
inline constexpr Partrange partranges[] = {
    {Partint::firstnode, Partint::lastnode, &Meshcounts::nnode},
    {Partint::firstbeam2, Partint::lastbeam2, &Meshcounts::nbeam2},
    {Partint::firstface4, Partint::lastface4, &Meshcounts::nface4rec},
    {Partint::firstbrick8, Partint::lastbrick8, &Meshcounts::nbrick8},
    {Partint::firstnode2, Partint::lastnode2, &Meshcounts::nnode},
    {Partint::firstnodecond, Partint::lastnodecond, &Meshcounts::nnodecond},
    {Partint::firstbeam3, Partint::lastbeam3, &Meshcounts::nbeam3},
    {Partint::firstshell4, Partint::lastshell4, &Meshcounts::nshell4},
    {Partint::firstbrick20, Partint::lastbrick20, &Meshcounts::nbrick20},
    {Partint::firstshell8, Partint::lastshell8, &Meshcounts::nshell8},
    {Partint::firstface8, Partint::lastface8, &Meshcounts::nface8rec},
    {Partint::firstlinface, Partint::lastlinface, &Meshcounts::nlinface},
    {Partint::firstquadface, Partint::lastquadface, &Meshcounts::nquadface},
};

// Makes the part table hold part n's records now. A part number too large
// for any work space reaches the work space's own refusal instead of
// wrapping around.
void partroom(hxint n);

}  // namespace hx
