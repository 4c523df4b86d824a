// What the part-phase commands leave for the rest of the run beside their
// records: the flags and highest numbers that the end-of-part driver, the
// merge phase and the deck writers read. Each is raised only after the
// command that raises it has stored its record.
#pragma once

#include "core/types.h"

namespace hx {

inline constexpr hxint kivausermax = 5;  // KIVA user-defined face types

struct Runflags {
  hxint exprcoords = 0;   // coordinates are given by expressions ("x", "y", "z")
  hxint tepro = 0;        // a temperature profile was recorded ("tepro")
  hxint tempgiven = 0;    // temperatures were given ("te", and "temp" of every phase)
  hxint velgiven = 0;     // initial velocities were given ("ve")
  hxint transspring = 0;  // translational springs ("spdp")
  hxint rotspring = 0;    // rotational springs ("spdp")
  hxint negpressure = 0;  // a pressure load has a negative load curve ("pr")
  hxint shellproj = 0;    // shell projections ("ssf"), and the flag that follows it
  hxint shellprojnext = 0;
  hxint matvol = 0;       // material volumes ("mtv"): the material-volume flag
  hxint bulknode = 0;     // the highest bulk fluid node ("bf")
  hxint maxxsect = 0;     // the highest cross-section number ("csf")
  double kivatypes[kivausermax] = {};  // the KIVA user-defined face types ("kivabc")
  hxint kivacount = 0;
  // The parts begun while the output code in force made no blocks of its
  // own at their build: a code that writes its blocks finds none of theirs.
  hxint blocklessparts = 0;
  // The parts whose blocks the build made as grids of their own, not as
  // task blocks (numbered block by block for GRIDGEN3, whole for REFLEQS),
  // and the code (its number) they were made for: a code whose file takes
  // the task blocks of each part finds none of theirs.
  hxint gridparts = 0;
  hxint gridpartscode = 0;
  // What the build makes only for the codes whose files are written of it,
  // counted where it was made while the code in force did not ask for it: a
  // code chosen later finds none of it there. The block parts built with
  // elements but without the topology patches of their faces, and those of
  // them built quadratic with 20-node bricks and 8-node shells (the
  // triquadratic codes make them of 27 and 9 nodes); the beam commands whose
  // beams carry their section number where those codes number their lines;
  // the parts begun linear while no code in force made them quadratic.
  hxint patchlessparts = 0;
  hxint centrelessparts = 0;
  hxint linelessbeams = 0;
  hxint linearparts = 0;
};
namespace partphase {
inline Runflags runflags;  // the mutable instance: partphase/ only
}
inline const Runflags& runflags = partphase::runflags;

// A flag raised by a command of a later phase (the merge phase's "tepro").
inline void setrunflag(hxint Runflags::*f, hxint v) { partphase::runflags.*f = v; }

// Every flag put back (a withdrawn part read from a foreign file).
inline void runflagsrestore(const Runflags& r) { partphase::runflags = r; }

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
inline void runflagsreset() { partphase::runflags = Runflags{}; }

}  // namespace hx
