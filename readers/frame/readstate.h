// The state the readers keep from one READ to the next for the whole run:
// the materials the LS-DYNA parts' ids were given and the material offset
// of the NEUTRAL files.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// An LS-DYNA part id met with an element kind (0 solid, 1 thick shell, 2
// beam, 3 shell) and the material its elements take.
struct Rdpartmat {
  hxint pid = 0, kind = 0, mat = 0;
};

struct Rdrunstate {
  std::vector<Rdpartmat> lsdyparts;  // in the order met
  // The materials before the first NEUTRAL file's, fixed at its read (-1
  // before it): file material f is material neutbase + f in every NEUTRAL
  // part of the run.
  hxint neutbase = -1;
};
namespace readers {
inline Rdrunstate rdrunstate;  // the mutable instance: readers/ only
}
inline const Rdrunstate& rdrunstate = readers::rdrunstate;

// The per-run reset (registered at start-up by readers/hooks).
inline void rdrunstatereset() { readers::rdrunstate = Rdrunstate{}; }

}  // namespace hx
