// The chord dual generator's records and state: how a factor node (Qmfnode)
// and an interior node (Qmcell, the crossing of two chords) hold their
// neighbours, the n-gon record of the face a chord is in (its sides, the
// current one and a saved copy), the owner of the interior nodes it makes,
// and the one state the generator, its walks, side search and splitting,
// the levelling, the release and the dual smoothing share. Interior nodes
// have four slots 0-3 in cyclic order: 0 and 2 on the node's own chord
// (back toward its start, forward), 1 and 3 on the chord it crossed
// (toward that side's first node, its second).
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/types.h"
#include "input/message.h"
#include "quadmesh/psurf/dualsplit.h"
#include "quadmesh/psurf/qmdual.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// Factor node flags: bit 0 (its link is a factor node) and the levelling's
// visit and link marks.
inline constexpr unsigned fnodelinkb = 1u, fnodelvisit = 1u << 3, fnodellink = 1u << 4;
// Interior node flags beside the boundary bits 0-3 and the two parities:
// marked for the local smoothing with a ring depth 0-7, freed by the
// release, the levelling's visit mark and its link marks, one per slot.
inline constexpr unsigned cellmarked = 1u << 6, cellfreed = 1u << 10, celllmark = 1u << 11;
inline constexpr int celldepthshift = 7, celllinkshift = 12;
inline constexpr unsigned celldepthmask = 7u << celldepthshift;
// The levelling's class of an isolated bad node.
inline constexpr hxint dualisolated = 251;

// What slot k of c holds, and slot k set to m (its boundary bit with it).
Qmmember sideof(const Qmcell* c, int k);
void setslot(Qmcell* c, int k, Qmmember m);
// The node a factor node's link leads to (a factor node when bit 0 is set).
Qmmember linkof(const Qmfnode* f);
// Its link set to m (bit 0 set when m is a factor node).
void setlink(Qmfnode* f, Qmmember m);
// The first slot of c that holds m, -1 when none does.
int slotof(const Qmcell* c, Qmmember m);
// The factor node or interior node's parameters and position.
inline double memu(Qmmember m) { return m.u(); }
inline double memv(Qmmember m) { return m.v(); }
Vec3 mempos(Qmmember m);

// One side of the face a chord is in: from and to, the slots (0-3; a
// factor node's link is slot 0) that hold each other.
struct Dualside {
  hxint pos = 0, remain = 0;
  Qmmember from, to;
  int k1 = 0, k2 = 0;  // the slot of from that holds to, of to that holds from
  bool fromb() const { return from.f != nullptr; }
  bool tob() const { return to.f != nullptr; }
};

// The face's sides as a walk records them: ng counts the walk's positions.
struct Dualngon {
  hxint ng = 0;
  double area = 0.0;
  std::vector<Dualside> sie;
  hxint nsie() const { return static_cast<hxint>(sie.size()); }
};

// The state of the chord dual generator: the counters loaded from the
// caller and written back, the chord being laid, the side choice, the
// chord order, the circuits of the levelling, the settings, the n-gon and
// its saved copy, and the interior nodes made (owned here until released).
struct Dualgen {
  std::vector<Qmfnode>* bnodes = nullptr;
  hxint nextnum = 0, nbnodes = 0, ninodes = 0, parity = 0, faceparity = 0, nfaces = 0;
  // The chord.
  hxint bn = 0, bnm = 0, curb = 0;
  Qmfnode* startb = nullptr;
  hxint chorddone = 0, stepped = 0;
  Qmcell* cur = nullptr;
  Qmmember prevn, nextn;
  hxint nextin = 0;
  // The side choice.
  hxint sie = -1, midsplit = 0;
  double crossu = 0.0, crossv = 0.0;
  // The chord order.
  std::vector<hxint> order;
  hxint npairs = 0, ndir = 0;
  // The circuits.
  hxint circdone = 0;
  Qmcell* circfirst = nullptr;
  Qmcell* circstart = nullptr;
  const Qmpsurf* srfrec = nullptr;
  std::vector<double> guideu, guidev;
  hxint guideseg = 0, nreplic = 0;
  // The settings and the levelling's.
  hxint chordmode = 2;
  double splitratio = 0.5;
  hxint smoothon = 1, smoothmode = 1;
  double wcutoff = 0.0, acutoff = 0.0, threshold = 0.0;
  unsigned lpass = 0;
  hxint curclass = 0;
  // The face and its saved copy.
  Dualngon ng, saved;
  hxint savedsie = -1;
  // The release's stack and its statistics.
  std::vector<Qmcell*> stack;
  hxint stackmax = 0;
  // The interior nodes made and not yet released.
  std::unordered_map<const Qmcell*, std::unique_ptr<Qmcell>> cells;

  Qmfnode& bnode(hxint i) { return (*bnodes)[static_cast<std::size_t>(i)]; }
  hxint nguide() const { return static_cast<hxint>(guideu.size()); }
};
namespace quadmesh {
inline Dualgen dualgen;  // the mutable instance: the chord dual's files only
}
inline const Dualgen& dualgen = quadmesh::dualgen;

// A new interior node numbered nextnum (raised, ninodes with it), both
// parities from bit 0 of parity.
Qmcell* dualnewnode(Dualgen& g);
// An interior node released (the state's owner drops it).
void dualfreenode(Dualgen& g, Qmcell* c);

// The n-gon emptied; the saved copy emptied; the current one saved; the
// saved one put back (returns its side).
void resetng(Dualgen& g);
void resetng2(Dualgen& g);
void saveng(Dualgen& g);
hxint restoreng(Dualgen& g);
// Every recorded side's remain from the walk's last position.
void siecount(Dualgen& g);
// The signed area of the face in (u, v), from its sides.
double ngarea(const Dualgen& g);
// 1 when the guide segment's next point lies left of every side past the
// new node's (the last one computed positive), else 0.
hxint nginside(const Dualgen& g);

// One diagnostic line of the chord dual, formatted as printf would.
template <class... A>
void dualsay(const char* fmt, A... a) {
  char buf[512];
  std::snprintf(buf, sizeof buf, fmt, a...);
  putmsgtext(buf);
}

// The settings and the levelling's cutoffs back to their defaults, and the
// last circuit forgotten (after each lattice part).
void dualgendefs();
// All of the state back as at the start of a run: the chord order
// dropped, every interior node still held released.
void dualgenreset();

}  // namespace hx
