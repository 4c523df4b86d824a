// Detonation points ("detp") and tracer particles ("trp"): 6-word records
// appended in the order given to work array deton (Mergedmesh::point:
// kind 1 a detonation point, 2 a tracer; x, y, z; the material number, or
// 1 fixed and 0 free; the time).
#pragma once

#include "core/types.h"

namespace hx {

struct Detpcounts {
  hxint detp = 0;  // detonation points appended (the DYNA3D deck reader adds its own)
  hxint trp = 0;   // tracer particles appended
};
namespace analysis {
inline Detpcounts detpcounts;  // the mutable instance: analysis/ only
}
inline const Detpcounts& detpcounts = analysis::detpcounts;
inline const hxint& detpcount = analysis::detpcounts.detp;
inline const hxint& trpcount = analysis::detpcounts.trp;

// "detp" or "trp", by the command word (8 characters).
void detpcmd(const char* word8);

// A detonation point of a read deck appended: its place, material and
// time.
void detpointadd(const double (&p)[3], hxint mat, double time);
// The counts put back (a withdrawn part's points: the records go back with
// the array).
void detpcountsrestore(const Detpcounts& c);

// The per-run reset (registered at start-up by analysis/hooks).
void detpointsreset();

}  // namespace hx
