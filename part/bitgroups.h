// The four groups of one-bit maps in work array 193 that the repeated
// generation passes of a part use: clearing, setting one entity, marking the
// inside or outside of an index region, testing a region's boundary, and the
// region pass of a relaxation command.
//
// Regions are boxes (i1, j1, k1)-(i2, j2, k2) of reduced indices with the low
// corner first. Marking operations mark group 4 beside the group they are
// given and return the number of entities they marked in that group.
#pragma once

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// Pass state of the part preview and the end-of-part driver.
struct Bfpass {
  hxint passmode = 0;   // 0 no region checks, 2 later passes, else the first pass
  hxint testgroup = 2;  // group tested (the marks of the previous pass)
  hxint markgroup = 3;  // group marked in the current pass
  hxint newmarks = 0;   // entities newly marked in the current pass
  hxint pass = 0;       // pass number, 0 on the first pass
  hxint resets = 0;     // resets next to an interface node counted by the node sweep
};
namespace part {
inline Bfpass passstate;  // the mutable instance: part/ only
}
inline const Bfpass& passstate = part::passstate;
// The fields of the pass state that the driver's generation stages set.
inline void setpassmode(hxint mode) { part::passstate.passmode = mode; }
inline void setpassgroups(hxint test, hxint mark) {
  part::passstate.testgroup = test;
  part::passstate.markgroup = mark;
}
inline void setpassnumber(hxint pass) { part::passstate.pass = pass; }
inline void setnewmarks(hxint n) { part::passstate.newmarks = n; }
inline void addnewmarks(hxint n) { part::passstate.newmarks += n; }

// Six parallel region lists i1, j1, k1, i2, j2, k2 (r[0..5]) and their count.
inline constexpr hxint regionlistmax = 5000;
struct Regionlists {
  hxint r[6][regionlistmax] = {};
  hxint count = 0;
};
namespace part {
inline Regionlists regionlists;  // the mutable instance: part/ only
}
inline const Regionlists& regionlists = part::regionlists;

// The region services of the relaxation passes that the region pass here
// and the walk of the generation passes (preclive) call; the
// relaxation (meshgen/relax/regionpass) registers them at start-up. Pair records
// of 14 words from word 1 of the pair array, result records of 51 words
// behind them.
struct Relaxhooks {
  // The face regions of the lists split at deleted faces.
  void (*splitdel)(Regionlists& lists, hxint& count) = nullptr;
  // The pair records of the block-boundary interfaces, and of the regions,
  // that touch a region (the first clears the pair count).
  void (*bbpairs)(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs) = nullptr;
  void (*touchpairs)(Regionlists& lists, hxint count, hxint pairarr, hxint& npairs) = nullptr;
  // The regions classified against the pairs before the kernel runs.
  void (*regclass)(Regionlists& lists, hxint count, hxint pairarr, hxint npairs,
                   hxint workarr) = nullptr;
  // The relaxation of the regions, with its result records behind the pairs.
  void (*kernel3d)(hxint workarr, hxint NI, hxint NJ, hxint NK, Regionlists& lists, hxint count,
                   hxint pairarr, hxint npairs, hxint& nresults) = nullptr;
  // The result records of the reduced nodes along the pair regions.
  void (*resultpost)(hxint pairarr, hxint npairs, hxint& nresults) = nullptr;
};
extern const Relaxhooks& relaxhooks;
void setrelaxhooks(const Relaxhooks& hooks);
void relaxhooksmissing(Hooknames& missing);

void bfclear1(hxint n);
// Bit (i, j, k) of map m (bfnodes ... bffacek, part/bitfield.h) of group n:
// read, and set (true when it was clear before; false outside the map).
bool bfgetbit(hxint n, int m, hxint i, hxint j, hxint k);
bool bfsetbit(hxint n, int m, hxint i, hxint j, hxint k);
// Sets the bit, in group n, of the entity that the unit box names.
void bfsetunit1(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2);
// Marks the inner entities of the region (mode 0) or its nodes and edges of
// direction mode (1..3); keep 1 also takes entities of the region's boundary.
void bfmarkinner(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2,
                 hxint& count, hxint keep, hxint mode);
// Marks the entities of region R that do not lie inside box S.
void bfmarkouter(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint a1,
                 hxint b1, hxint c1, hxint a2, hxint b2, hxint c2, hxint& count);
// True when a boundary entity of the region (mode 0), or a node of its two
// faces normal to direction mode, is set in group n.
bool bfanybound1(hxint n, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2, hxint k2, hxint mode);
// True when the box (reduced indices) lies inside neither region of any of
// the m pair records (14 words each) at the start of work array pairarr.
bool bfoutsidepairs(hxint pairarr, hxint m, hxint i1, hxint j1, hxint k1, hxint i2, hxint j2,
                    hxint k2);
// The region pass: marks the regions of the lists and the nodes that the
// relaxation routines report; total := entities marked in group n. workarr
// is the work array handed to the relaxation kernel.
void bfmarkregions(hxint n, Regionlists& lists, hxint count, hxint workarr, hxint pairarr,
                   hxint m, hxint& total);
// True when a unit edge on the boundary lines of one of the regions has an
// end node marked in group n and lies in no pair region.
bool bfboundhit(const Regionlists& lists, hxint count, hxint n, hxint pairarr, hxint m);
// Final test of such an edge; always true.
bool bfedgeaccept(const hxint edge[6], const Regionlists& lists);

// The per-run reset of the state of this file (registered at start-up by
// part/hooks).
void bitgroupsreset();

}  // namespace hx
