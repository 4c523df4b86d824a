// The part-generation state: what the end-of-part driver, its generation
// stages, the builders and every pass share while one block, cylinder or
// blude part is built (sizes, node step, kinds, per-region settings, length
// scale, stage, interface flags), and the layout of the block-build scratch
// area. Written by the part set-up (main/blockparts), the driver and the
// commands that set "intyp" and "mxp"; read by the passes.
#pragma once

#include <cstdint>

#include "core/outcode.h"
#include "core/runreset.h"
#include "core/types.h"
#include "meshgen/interp/nodegrid.h"
#include "transition/driver/trfacenodes.h"

namespace hx {


struct Genstate {
  // Full sizes, N (ni nj nk rounded up to even), reduced counts, the largest
  // size and face, and the weight stride S = max(7 maxdim + 9, 2 F + 4).
  hxint ni = 0, nj = 0, nk = 0;
  hxint nn = 0;
  hxint nri = 0, nrj = 0, nrk = 0;
  hxint maxdim = 0, maxface = 0, stride = 0;
  hxint coordkind = 1;  // 1 Cartesian, 2 cylindrical (r, theta deg, z), 3 spherical
  hxint elemkind = 1;   // 1 linear, 2 point elements, 3 27-node, 4 point elements with distance
  hxint partno = 0;     // the part being built
  Outcode code = Outcode::none;  // output code of the build
  // A quadratic part under a code whose grid takes linear parts: built as
  // under no code (code none), its record keeping its node step.
  bool quadbygrid = false;
  hxint rule = 0;       // node numbering rule ("nerl", -3 to 3)
  hxint copy = 0;       // copy being built, 0 the first
  // The part's default material, integer setting, thickness; the settings of
  // the block being made (refreshed from list 7 for every index block).
  hxint defmat = 1;
  hxint defintset = 0;
  double defthick = 0.0;
  hxint mat = 1;
  hxint intset = 0;
  double thick = 0.0;
  double offset = 0.0;
  double pointval = 0.0;
  double lenscale = 1e-4;  // typical element length of the part
  double holefactor = 1.95;  // the radial factor of the holes ("rfholes")
  hxint loadrotate = 0;    // "lcrtgl on": vector loads turn with the stack's rotations
  hxint stage = 0;         // generation stage running (0 to 31)
  hxint hasbb = 0;         // the part has block-boundary interface records
  hxint bboffset = 0;      // one of them has a normal offset
  hxint bbsamepart = 0;    // a second side's first side is recorded in the same part
  hxint bbwarns = 0;       // interface warnings of the build (same-part pairs)
  hxint bbfirstsync = 0;   // 1 until the run's first enforcement of the pairs is over
  hxint esm = 0;           // the part has an "esm" record
  hxint holerecs = 0;      // "hole" records of the part
  hxint holezones = 0;     // hole zones marked in the build
  hxint remap = 0;         // material-remap mode: 1 when the part has "mtv" records
  hxint flip = 0;          // "fllomaax": 0 default, 1 st, 2 rt, 3 rs
  hxint structured = 0;    // the task-block pass made the elements of the build
  hxint turnedfaces = 0;   // a face condition of the build lies on a left-handed cell
  hxint turnedtold = 0;    // the last part whose left-handed face conditions were told
  hxint exprhold = 0;      // this preview leaves the expression assignments out
  hxint point70 = 0;       // point elements of kind 70 were made
  hxint point72 = 0;       // point elements of kind 72 were made
  hxint firstshell = 0;    // shell counter at the build's entry (4- or 8-node)
  hxint trcount[4] = {};   // records of the transition units 87 to 90
  Trfacebits facebits;     // grid nodes of transitional faces already on unit 89
  hxint bbcount = 0;       // interfaces the part defines, listed in work array 25 words 1..
  // Run settings of the commands of every phase.
  hxint defaultinterp = 1;  // "intyp": 1 block spacing, 2 transfinite block pass
  hxint maxpasses = 4;      // "mxp": interface iterations of the stages
  // Block-build scratch area: L = max(N, 8 F) words a stretch.
  hxint scrlen = 0;
};
namespace partphase {
inline Genstate genstate;  // the mutable instance: partphase/ only
}
inline const Genstate& genstate = partphase::genstate;
// The part and run settings the part set-up hands to the build: the part's
// material, thickness, integer setting and flip option ("fllomaax").
void setbuildinputs(hxint mat, double thick, hxint intset, hxint flip);
// The radial factor of the holes ("rfholes").
void setholefactor(double f);
// Whether the nodal conditions given in cylindrical or spherical components
// turn with the rotations of the part's transformation stack ("lcrtgl").
void setloadrotate(bool on);

// The flags of the relaxations recorded: the run has an "esm" record, the
// part a "unifm" record (its part flag; set by the commands that record
// them).
void setrelaxflags(hxint esm, hxint unifm);
// The flags of the interface commands recorded: a second side has a normal
// offset; a second side's master is recorded in the same part.
void setbbflags(hxint offset, hxint samepart);

// Words of the block-build scratch area of a part of ni x nj x nk full
// indices with h hole records: 6 L for the six stretches, the bit array of
// N bits, one word to make the start odd, and the hole data.
hxint buildscratchwords(hxint ni, hxint nj, hxint nk, hxint h);
// First work-space word of the block-build scratch area (segment 2 of kind
// 1 of the picture data, made odd); take it again after any growth.
hxint buildscratchbase();
// Raw address of stretch s (0 to 6) of the scratch area.
std::int64_t* scratchstretch(hxint s);

// The generation state of a new part: sizes and kinds from the part set-up.
void genstatepart(hxint ni, hxint nj, hxint nk, hxint coordkind, hxint elemkind);

// A watcher of the stretches of a build that make the part's node positions
// (the generation stages, also where a preview of the part runs them) and
// its elements (the index blocks' elements): told as each starts (true) and
// ends (false). None by default and after the per-run reset; a benchmark
// of the end-of-part steps leaves these stretches, which no condition or
// set command changes, out of its clock.
using Meshwatch = void (*)(bool starting);
void setmeshwatch(Meshwatch watch);
// Tells the watcher, if any.
void meshwatch(bool starting);

// The per-run reset of the state of this file (registered at start-up by
// partphase/hooks).
void buildstatereset();

}  // namespace hx
