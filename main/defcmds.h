// The definition commands of every phase beside the transformations: the
// merge node-set pairs ("mns"), the coordinate-reference type ("cooref"),
// typed parameters ("tpara", "tparamet"), the point-coordinate values
// ("ptcor"), the edge file of the 2D curves ("edgefile"), the box label
// ("box"), and the definitions read by the analysis features ("jd",
// "lsbsd", "arri", "plan", "plane", "lsys").
#pragma once

#include <string>

#include "main/gcmd.h"

namespace hx {

Gtable deftable();

// The merge node-set pairs of "mns": 15 entries of two 8-character node-set
// names (blank: no pair) and the highest entry used.
inline constexpr hxint mnsmax = 15;
struct Mnspairs {
  char names[mnsmax][2][8];
  hxint highest = 0;
  Mnspairs() {
    for (auto& e : names)
      for (auto& n : e)
        for (char& c : n) c = ' ';
  }
};
inline Mnspairs mnspairs;
// The label of "box" ("box " and 20 characters of its line; read by nothing).
inline std::string boxlabel;

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void defcmdsreset();

}  // namespace hx
