// The projection-surface list: the surfaces a node or an edge of a part
// must lie on at once, gathered from the surface-attachment records (list
// 8) and handed to the projection drivers (one surface, the intersection of
// two, the common point of three, or the mean over more).
//
// The list holds at most eight entries. An entry is added only when it
// says something new: an exact duplicate is dropped, a composite that
// contains a listed surface (or a listed composite) adds nothing, and a
// surface or a smaller composite takes the place of a listed composite that
// contains it. Sorted by type, the same set of surfaces reaches the drivers
// in the same order. Each caller keeps its own list (no shared storage), so
// a projection made inside another walk cannot disturb it.
#pragma once

#include <span>

#include "core/types.h"
#include "core/vec3.h"
#include "input/message.h"
#include "geometry/surfaces/surftable.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

inline constexpr int srflistmax = 8;

struct Srflist {
  Srfentry e[srflistmax];
  hxint n = 0;
  std::span<const Srfentry> entries() const { return {e, static_cast<std::size_t>(n)}; }
};

// Offers x to the list: true when it was appended (n one larger); false when
// it was dropped or took the place of an entry that contains it, or when
// the list is full.
bool srflistadd(Srflist& l, const Srfentry& x);
// Sorts the entries by type, equal types keeping their order; lists of
// fewer than two entries stay as they are.
void sortrows21(Srflist& l);

// The surface entry of the surface-attachment record in the record buffer
// (type in word 7, P1..P19 in words 8-26; P20 0 as the lists take it).
Srfentry sfrecentry();
// The entry with all 20 parameters (words 8-27), as the face walks project.
Srfentry sfrecentryfull();

// Gathers into l (emptied first) the entry of every list-8 record whose
// region, in full indices, contains the box lo..hi (full indices), until
// eight are listed, then sorts it. Walks list 8 through the record buffer.
void srfgather(Srflist& l, const hxint lo[3], const hxint hi[3]);

// The message mute over a span, given back as it was at the end (an outer
// mute is never lost).
struct Msgmute {
  hxint before = msgstate.msgquiet;
  explicit Msgmute(hxint q) { setmsgquiet(q); }
  ~Msgmute() { setmsgquiet(before); }
  Msgmute(const Msgmute&) = delete;
  Msgmute& operator=(const Msgmute&) = delete;
};

// Node (i, j, k) of the grid in Cartesian coordinates: a cylindrical
// part's node (cyl) is converted in place and its angle kept in angle;
// nodeput stores p and converts it back near that angle.
Vec3 nodecart(const Nodegrid& g, hxint i, hxint j, hxint k, bool cyl, double& angle);
void nodeput(const Nodegrid& g, hxint i, hxint j, hxint k, Vec3 p, bool cyl, double angle);

// The full index of reduced index r in direction d (0 i, 1 j, 2 k); 0 when
// r names no partition.
hxint redfull(int d, hxint r);
// Is full index f a partition of direction d?
bool ispartidx(int d, hxint f);

}  // namespace hx
