// The state the readers keep from one READ to the next for the whole run:
// the materials the LS-DYNA parts' ids and the NEUTRAL files' materials
// were given.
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
  std::vector<Rdpartmat> neutmats;   // a NEUTRAL file material (pid) and its material, kind 0
};
namespace readers {
inline Rdrunstate rdrunstate;  // the mutable instance: readers/ only
}
inline const Rdrunstate& rdrunstate = readers::rdrunstate;

// The per-run reset (registered at start-up by readers/hooks).
inline void rdrunstatereset() { readers::rdrunstate = Rdrunstate{}; }

}  // namespace hx
