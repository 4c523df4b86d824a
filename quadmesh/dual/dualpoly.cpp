// The polygon template: see dualpoly.h.
#include "quadmesh/dual/dualpoly.h"

#include <cstddef>

#include "quadmesh/dual/dualbasic.h"
#include "quadmesh/psurf/qmsrfproj.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// Bit 1 tells the two kinds of ring cell apart, since only a corner cell has a record on side 1 as
// well as side 0.
bool corner(const Qmcell* c) { return c->boundary(1); }

// prev takes next as its next ring cell: link 2 of a corner cell, link 1 of
// a side cell.
void chain(Qmcell* prev, Qmcell* next) {
  // Side 3 leads back to the previous cell in both kinds, which leaves side 2 of a side cell open
  // for whatever fills the inner polygon.
  sidecell(prev, corner(prev) ? 2 : 1, next);
  sidecell(next, 3, prev);
}

}  // namespace

std::vector<Qmfnode> qmpolyring(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint& m, hxint first,
                                hxint parity) {
  const hxint n = static_cast<hxint>(w.size());
  count = 0, m = n;
  Qmcell *head = nullptr, *last = nullptr;
  const auto make = [&](hxint j, bool atcorner) {
    Qmcell* c = dualcell(cells, n + count, 0.0, 0.0, parity);
    ++count;
    sidebnd(c, 0, &w[at(pmod(j, n))]);
    if (atcorner) sidebnd(c, 1, &w[at(pmod(j + 1, n))]);
    if (last != nullptr) chain(last, c);
    if (head == nullptr) head = c;
    last = c;
  };
  if (first < 0) {
    for (hxint j = 0; j < n; ++j) make(j, false);
  } else {
    hxint c = first;
    // Each pass makes a corner cell; more passes than records is a corner
    // chain that does not close.
    for (hxint guard = 0; guard < n; ++guard) {
      make(c, true);
      m -= 2;
      // The partner is one past the next corner. With n = 12 and corners 0, 3, 6, 9, record 0
      // holds 4, so next is 3 and one side cell is made, on segment 2.
      const hxint next = pmod(w[at(c)].partner - 1, n);
      for (hxint j = c + 2; pmod(j, n) != next; ++j) make(j, false);
      c = next;
      if (c == first) break;
    }
  }
  if (head != nullptr && last != nullptr) chain(last, head);
  std::vector<Qmfnode> inner;
  for (hxint j = 0; j < n; ++j) {
    const Qmcell* c = w[at(j)].cell;
    if (c == nullptr || corner(c) || c->fside[0] != &w[at(j)]) continue;
    Qmfnode& r = inner.emplace_back();
    // Without corners the inner polygon matches w record for record and keeps its numbers and
    // partners; with corners it is numbered afresh from 0 and unpaired.
    r.node = first < 0 ? w[at(j)].node : static_cast<hxint>(inner.size()) - 1;
    r.partner = first < 0 ? w[at(j)].partner : -1;
    r.u = w[at(j)].u, r.v = w[at(j)].v, r.p = w[at(j)].p;
  }
  m = static_cast<hxint>(inner.size());
  return inner;
}

void qmpolymerge(std::vector<Qmfnode>& w, hxint ringcells, std::vector<Qmfnode>& inner, hxint& parity) {
  const hxint n = static_cast<hxint>(w.size()), m = static_cast<hxint>(inner.size());
  const hxint b = parity & 1;
  // The walk must come before the joins below, or it could pass into the ring. The shift turns
  // number m into n + ringcells, the first one after the ring: n = 16 with 12 ring cells and m = 8
  // adds 20, so 8 becomes 28.
  for (Qmcell* c : cellorder(inner, b)) c->node += n + ringcells - m;
  parity = 1 - b;
  hxint k = 0;
  for (Qmfnode& r : w) {
    Qmcell* c = r.cell;
    if (c == nullptr) continue;
    c->flags = parity != 0 ? c->flags | cellparity | cellparity2 : c->flags & ~(cellparity | cellparity2);
    if (corner(c) || c->side[2] != nullptr || k >= m) continue;
    // The inner records were made in the order of w, so counting open side cells in that order
    // finds each one's record. The disk cells point at these very records, so inner must be the
    // vector the disk was built on, not a copy.
    Qmfnode& q = inner[at(k++)];
    Qmcell* d = q.cell;
    if (d == nullptr) continue;
    sidecell(c, 2, d);
    int j = 3;
    // A disk cell can touch the polygon with several sides, so the side is found by the record
    // itself; side 3 is what remains when 0 to 2 do not hold it.
    for (int l = 0; l < 3; ++l)
      if (d->boundary(l) && d->fside[l] == &q) {
        j = l;
        break;
      }
    sidecell(d, j, c);
  }
}

bool gendualpoly(std::vector<Qmfnode>& w, std::span<const hxint> corners, Dualcells& cells, hxint& count,
                 hxint& parity, hxint nocellflag) {
  const hxint n = static_cast<hxint>(w.size()), k = static_cast<hxint>(corners.size());
  if (k < 1) return false;
  for (hxint i = 0; i < k; ++i)
    if (pmod(corners[at((i + 1) % k)] - corners[at(i)], n) < 2 && k > 1) return false;
  // The partners serve here as the corner chain that qmpolyring follows, not as chord ends.
  for (Qmfnode& r : w) r.partner = -1;
  for (hxint i = 0; i < k; ++i) {
    const hxint a = corners[at(i)], b = pmod(corners[at((i + 1) % k)] + 1, n);
    w[at(a)].partner = b, w[at(b)].partner = a;
  }
  hxint m = 0;
  std::vector<Qmfnode> inner = qmpolyring(w, cells, count, m, corners[0], parity);
  hxint st = 0;
  for (hxint i = 0; i < k && (corners[at(i)] == st || st == pmod(corners[at(i)] + 1, n)); ++i) st = pmod(st + 2, n);
  std::vector<Qmcell*> side;
  for (Qmfnode& r : w)
    if (r.cell != nullptr && !corner(r.cell) && r.cell->side[2] == nullptr && r.cell->fside[0] == &r)
      side.push_back(r.cell);
  if (m == 2 && side.size() == 2) {
    // Two side cells next to each other on the ring would share two sides:
    // no quadrilateral mesh, the trial is refused.
    if (side[0]->side[1] == side[1] || side[0]->side[3] == side[1]) return false;
    // The two side cells face each other across the middle. With n = 10 and corners 0, 3, 5, 8 the
    // ring has four corner cells and two side cells, which joined make a grid of 3 by 2.
    sidecell(side[0], 2, side[1]);
    sidecell(side[1], 2, side[0]);
  } else if (m == 4 && side.size() == 4) {
    // With n = 12 and corners 0, 3, 6, 9 the ring's eight cells leave four open sides, and this
    // ninth cell completes a grid of 3 by 3.
    Qmcell* centre = dualcell(cells, n + count, 0.0, 0.0, parity);
    ++count;
    for (int j = 0; j < 4; ++j) {
      sidecell(side[at(j)], 2, centre);
      sidecell(centre, j, side[at(j)]);
    }
  } else if (m >= 6) {
    hxint diskcells = 0;
    gendualdisk(inner, st, m, cells, diskcells, m / 4, m / 2 - m / 4, parity, nocellflag);
    // count must still be the ring's own number here, because the merge derives the shift from it;
    // the disk cells are added only afterwards.
    qmpolymerge(w, count, inner, parity);
    count += diskcells;
  }
  return true;
}

}  // namespace hx
