// The conventions every producer of a factor's dual keeps, and the shared
// builder: the cyclic index, the cells of one trial in one store, the
// links between cells and boundary records, the numbering walk, the chord
// partners, the heap sort with one companion, and qmdualbuild, which grows
// a small core template to the real boundary by inserting parallel chords.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/psurf/dualsplit.h"
#include "quadmesh/psurf/qmdual.h"

namespace hx {

// a modulo n in 0..n-1 whatever the sign of a (n > 0).
constexpr hxint pmod(hxint a, hxint n) {
  const hxint r = a % n;
  return r < 0 ? r + n : r;
}

// The cells of one factor or one trial: made here, freed together.
using Dualcells = std::deque<Qmcell>;

// A new cell numbered num at (u, v), both marks set to bit 0 of parity.
Qmcell* dualcell(Dualcells& cells, hxint num, double u, double v, hxint parity);

// Side k of c is the cell d (its bit cleared) or the record b (its bit set,
// b's cell c with nocell cleared).
void sidecell(Qmcell* c, int k, Qmcell* d);
void sidebnd(Qmcell* c, int k, Qmfnode* b);
// The side of c that leads to m: sides 0, 1, 2 tested in order, else 3.
int sideto(const Qmcell* c, Qmmember m);

// The cells reached from the records numbered n, n+1, ... in depth-first
// order; flips parity.
void qmcellnumber(std::vector<Qmfnode>& bnd, hxint n, hxint& parity);

// Every record's partner (and partnerrec) from its chord walked through
// the numbered cells; a record with nocell set pairs with the record held
// in its link. False when a walk meets an empty side or runs past the
// cells (a broken structure), the partners then incomplete.
[[nodiscard]] bool qmpartners(std::vector<Qmfnode>& bnd, hxint ncells);

// Sorts keys ascending by heap sort and moves companion with them.
void qmheapsort(std::span<double> keys, std::span<std::int64_t> companion);

// One inserted record's disk parameters and point.
struct Dualnew {
  double u = 0.0, v = 0.0;
  Vec3 p{};
};

// Records inserted after the records at inspos (ascending): inscount[i] =
// {nstart, nend}, the chords that start there beside the chord of the
// record at the position, and the far ends of chords started elsewhere.
// add holds one entry per inserted record, position by position. bnd's
// records are renumbered and repartnered in place, its cells renumbered;
// the result holds the new records (empty when nothing is inserted, bnd
// then unchanged); the new cells go into cells, counted in celltotal,
// nbndrec grows and parity flips.
std::vector<Qmfnode> qmdualbuild(std::span<const hxint> inspos, std::span<const std::array<hxint, 2>> inscount,
                                 std::span<const Dualnew> add, std::vector<Qmfnode>& bnd, Dualcells& cells,
                                 hxint& celltotal, hxint& nbndrec, hxint& parity, hxint nocellflag);

// Report of the runs of falling partners: one line, no record changed.
void qmstripcount(hxint& groups, std::span<const Qmfnode> bnd);

}  // namespace hx
