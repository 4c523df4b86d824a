// The direction of a prescribed motion, one rule for every deck: its unit
// vector, and the motions of no direction, which no deck writes and each
// names in the same words.
#pragma once

#include "core/types.h"

namespace hx {

// The unit vector u of the direction d of a motion (or of any vector of a
// record), made without squaring a component that would underflow or
// overflow (each divided by the largest first), so that a direction of
// components below 1e-154 is still one, and a motion's amplitude times u
// stays finite. False, u all 0, for a direction of no length (every
// component 0) or one not finite.
[[nodiscard]] bool motionunit(const double d[3], double u[3]);

// The prescribed motions of no direction that a deck leaves out, by their
// kind (1 displacement, 2 velocity, 20 acceleration), and the warning of
// each kind, the deck named by the title of the code being written: "
// warning - 4 prescribed displacements (fd) of no direction are left out:
// the NASTRAN deck takes a motion along a direction only". No deck
// writes such a motion: along no direction it holds no freedom, and a
// freedom chosen for it would be a motion the user did not give.
struct Motionsleft {
  hxint displacements = 0, velocities = 0, accelerations = 0;
  // Counts a record of the kind; false for a kind that is no motion.
  bool add(hxint kind);
  void warn() const;
};

}  // namespace hx
