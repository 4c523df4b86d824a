// Analysis feature definitions: the counts of the numbered definitions kept
// with their tables, and the readers and lists of definitions built in files
// of their own.
#pragma once

#include "core/types.h"
#include "core/workspace.h"

namespace hx {

// The counts of the numbered definitions: beam sections (110 words a record
// in array beamxsect), volumes (1 word in volint, 18 in volreal), springs
// and dampers (29 words in springs58), sliding interfaces (95 in
// slideif26), bulk fluids (3 in bulkfluid) and local coordinate systems (13
// in lcsystems). The load curves' count is nlcrv
// (analysis/features/loadcurves.h), the distributions' arrcount
// (analysis/features/arrivals.h).
struct Featcounts {
  hxint bsd = 0, vd = 0, spd = 0, sid = 0, bfd = 0, lsys = 0;
};
namespace analysis {
inline Featcounts featcounts;  // the mutable instance: analysis/ only
}
inline const Featcounts& featcounts = analysis::featcounts;
// One count (&Featcounts::bsd ...).
void setfeatcount(hxint Featcounts::*count, hxint n);
// The load curves' count (headers of 16 words in lcptr).
void setlcdcount(hxint n);

// What the part-phase commands that name a definition ask and raise: the
// sliding interfaces referenced ("si", the beams' "si") raise their count
// to n, the definitions' array made exactly 95 words for each up to it;
// word 1 of interface n's definition (0.0 outside the array: not defined);
// the spring-and-damper count raised ("spdp"), the array grown zero-filled
// to hold it; whether definition n's first word is set; whether plane n
// has the kind "syf" (a symmetry plane with failure) or "ston" (a stone
// wall).
void sidraise(hxint n);
double sidfirst(hxint n);
void spdpraise(hxint n);
bool spdpdefined(hxint n);
bool syfplane(hxint n);
bool symmetryplane(hxint n);
bool stonewallplane(hxint n);

// The readers of one definition, each called with the definition's room made
// (sidcmd and sidlist are built in analysis/features/slideifs, spdcmd and
// spdlist in analysis/features/springdefs, bsdcmd in
// analysis/features/beamsects).
void bsdcmd(hxint n);
void sidcmd(hxint n);

// The lists. The beam sections' (analysis/features/beamreports): bsdlist
// one line a section with the name of its kind, bsdinfo section n in full
// (or one line when it does not exist).
void bsdlist();
void sidlist();
void bsdinfo(hxint n);

// The per-run reset of the state of this file (registered at start-up by
// analysis/hooks).
void featdefsreset();

}  // namespace hx
