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

// The per-run reset (registered at start-up by analysis/hooks).
void detpointsreset();

}  // namespace hx
