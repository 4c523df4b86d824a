// The boundary planes of the "plane" definitions: the table the deck
// writers read, its reader and its list. Each plane has a type word ("symm", "asym", "syf",
// "sph", "ston"), 16 reals (1-3 a point, 4-6 the unit normal, then the
// stonewall data), a distance tolerance, an orientation kind (0 oblique, 1,
// 2, 3 normal along x, y, z, 4 the "vector" option) and the count of nodes
// assigned to it.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint planemax = 200;

struct Planerec {
  char type[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  double v[16] = {};
  double tol = 0.0;
  hxint orient = 0;
  hxint nodecount = 0;
};

struct Planetable {
  hxint count = 0;  // the highest plane number defined
  Planerec plane[planemax + 1];  // 1..count
};
namespace analysis {
inline Planetable planetable;  // the mutable instance: analysis/ only
}
inline const Planetable& planetable = analysis::planetable;
// The count of nodes that the deck writers assign to plane p.
inline void setplanenodecount(hxint p, hxint n) { analysis::planetable.plane[p].nodecount = n; }
// "plan"/"plane": defines one plane; "plinfo": lists the symmetry planes,
// the stone walls and the symmetry planes with failure.
void planecmd();
void planelist();
// A plane appended after the highest defined (p its number); false, and
// nothing added, when the table is full. The planes above count dropped
// (a withdrawn part's).
[[nodiscard]] bool planeadd(const Planerec& r, hxint& p);
void planestruncate(hxint count);
// The per-run reset (registered at start-up by analysis/hooks).
inline void planesreset() { analysis::planetable = Planetable{}; }

}  // namespace hx
