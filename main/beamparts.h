// Beam, aquad and lattice parts: their operands, the beam work array, the
// " lattice>" loop with its "tape" command, and the build steps of each copy.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The nodes and beam lines that the beam part's loop defined.
struct Beamcounts {
  hxint nodes = 0, beams = 0;
};
inline Beamcounts beamcounts;

// The operands of an aquad part.
struct Aquadops {
  hxint surface = 0;
  hxint material = 0;
  double orient[3] = {};
  std::vector<hxint> npoints;  // points of each curve
  std::vector<hxint> type;     // curve type of each curve
  std::vector<double> x, y, z;  // the points of all curves, one curve after another
};
inline Aquadops aquadops;
// What the run has told of its aquad parts: that they leave the quadratic
// element order aside, said once.
struct Aquadsaid {
  bool order = false;
};
inline Aquadsaid aquadsaid;

// The operands of a lattice part.
struct Latticeops {
  hxint type = 0, shape = 0, mode = 0, surface = 0, curve = 0, inter = 0;
  double angle = 0.0, edge = 0.0;
  double centre[3] = {}, normal[3] = {};
};
inline Latticeops latticeops;

void beamsetup(hxint& st);
void beambuild(hxint copy);
void beamend();
// st 0 after a successful mesh.
void aquadpart(hxint& st);
// st 1 when an operand read failed, else 0.
void latticeopts(hxint& st);
void latticebuild(hxint copy);
void latticeend();

// The per-run reset of the state of this file (registered at start-up by
// main/hooks).
void beampartsreset();

}  // namespace hx
