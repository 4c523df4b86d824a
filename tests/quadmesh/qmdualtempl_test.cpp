// The records of a factor's dual, the shared builder and the first
// templates: the cyclic index, the heap sort's ties, the chord insertion of
// one cell grown to a row of three, the hexagon, quad and disk cells and a
// structural check of the disk over every even boundary from 4 to 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <set>
#include <string>
#include <vector>

#include "quadmesh/dual/dualbasic.h"
#include "quadmesh/dual/dualdefs.h"
#include "quadmesh/psurf/chordrec.h"
#include "quadmesh/dual/dualdisp.h"
#include "quadmesh/dual/dualrec.h"
#include "quadmesh/dual/dualbox.h"
#include "quadmesh/dual/dualboxturn.h"
#include "quadmesh/dual/dualmiter.h"
#include "quadmesh/dual/dualmore.h"
#include "quadmesh/dual/dualpoly.h"
#include "quadmesh/dual/dualsemi.h"
#include "quadmesh/qmlimits.h"

namespace {

using namespace hx;

// Positions are kept signed so that they can be stepped backwards. The cast wraps nothing itself:
// a negative k would become a huge index, so a position such as s - 1 goes through pmod before it
// gets here.
std::size_t dx(hxint k) { return static_cast<std::size_t>(k); }

// n records with their midpoints on the unit circle, record i at the angle
// of segment i's middle.
std::vector<Qmfnode> dualring(hxint n) {
  std::vector<Qmfnode> w(dx(n));
  for (hxint i = 0; i < n; ++i) {
    // The half puts record i in the middle of its segment: with n = 4, record 0 lies at 45 degrees
    // and record 3 at 315. The records' coordinates then sum to zero up to rounding, which the
    // tests of centred cells depend on.
    const double t = 6.283185307179586 * (static_cast<double>(i) + 0.5) / static_cast<double>(n);
    w[dx(i)].node = i, w[dx(i)].u = std::cos(t), w[dx(i)].v = std::sin(t);
    w[dx(i)].p = {w[dx(i)].u, w[dx(i)].v, 0.0};
    // The links point into w's own storage, and pmod closes the ring, so record 0's prev is record
    // n - 1. Returning the vector by value keeps that storage, but a copy of a ring would still
    // have its links on the original's records.
    w[dx(i)].prev = &w[dx(pmod(i - 1, n))], w[dx(i)].next = &w[dx(pmod(i + 1, n))];
  }
  return w;
}

// The structure behind w: every cell reached has four sides, its bits
// agree with what they lead to, links are symmetric, a record's cell links
// back to it, consecutive records on one cell follow the boundary's sense;
// after numbering, the cells are n..n+count-1 and the partners an
// involution without fixed points. Returns the first fault found.
std::string dualcheck(std::vector<Qmfnode>& w, hxint count, hxint& parity) {
  const hxint n = static_cast<hxint>(w.size());
  std::set<const Qmcell*> seen;
  std::vector<const Qmcell*> stack;
  // The walk starts from the records, so it reaches the cells joined to the boundary through
  // links. A group of cells cut off from the boundary is not visited and shows up later as a
  // difference between the cells seen and count.
  for (const Qmfnode& r : w) {
    // Bit 0 of a record's flags means that it holds another record in place of a cell. The
    // structures checked here need a cell behind each record, so that state is reported as a
    // fault.
    if ((r.flags & 1u) != 0 || r.cell == nullptr) return "record " + std::to_string(r.node) + " has no cell";
    if (seen.insert(r.cell).second) stack.push_back(r.cell);
  }
  while (!stack.empty()) {
    const Qmcell* c = stack.back();
    stack.pop_back();
    for (int k = 0; k < 4; ++k) {
      if (c->boundary(k)) {
        const Qmfnode* r = c->fside[k];
        // The bit decides which of fside and side is meant, so the other one has to be null. A
        // pointer left in it would mislead code that tests the pointers and not the bit.
        if (r == nullptr || c->side[k] != nullptr) return "boundary side without its record";
        if (r->cell != c) return "record's cell does not link back";
        // Inserting records makes a new array, so a side could still point into the old one. Its
        // record might look right in every other respect; the address range is what tells the two
        // apart.
        if (r < w.data() || r >= w.data() + n) return "side leads to a record of another array";
        // Two neighbouring boundary sides make a corner cell, and their order fixes its
        // orientation: with n = 6, record 5 on side k needs record 0 on side k + 1. The reverse
        // order would mean a cell turned over.
        if (c->boundary((k + 1) % 4)) {
          const Qmfnode* s = c->fside[(k + 1) % 4];
          if (s->node != pmod(r->node + 1, n)) return "records on one cell against the boundary's sense";
        }
        continue;
      }
      const Qmcell* d = c->side[k];
      if (d == nullptr || c->fside[k] != nullptr) return "empty side";
      bool back = false;
      // Two linked cells need not meet on the same side number, so any of d's four sides may hold
      // the link back. A cell linked to itself passes, since d is then c and its own side k
      // matches.
      for (int j = 0; j < 4; ++j) back = back || (!d->boundary(j) && d->side[j] == c);
      if (!back) return "link not symmetric";
      if (seen.insert(d).second) stack.push_back(d);
    }
  }
  if (static_cast<hxint>(seen.size()) != count) return "cells reached " + std::to_string(seen.size());
  // The numbering runs once the links are known to be sound, as it has to reach the cells through
  // them. The parity goes on to the last check, so the marks are compared with the value left
  // after this call.
  qmcellnumber(w, n, parity);
  std::set<hxint> nums;
  for (const Qmcell* c : seen) nums.insert(c->node);
  // The right size together with the smallest and the largest number leaves no room for a gap or a
  // repeat: with n = 6 and count = 2 only {6, 7} passes.
  if (static_cast<hxint>(nums.size()) != count || *nums.begin() != n || *nums.rbegin() != n + count - 1)
    return "numbering not n..n+count-1";
  // This call fills partner and partnerrec. Tests that read partners after dualcheck therefore see
  // the values walked here, while tests that read them before it check what the template itself
  // wrote.
  if (!qmpartners(w, count)) return "a chord walk failed";
  // The sign is tested first because partner is used as an index right after it. The index and the
  // pointer are kept side by side in a record, so partnerrec must name the same record as partner.
  for (const Qmfnode& r : w)
    if (r.partner < 0 || r.partner == r.node || w[dx(r.partner)].partner != r.node ||
        r.partnerrec != &w[dx(r.partner)])
      return "partners not an involution at " + std::to_string(r.node);
  for (const Qmcell* c : seen)
    if (((c->flags & cellparity) != 0) != ((parity & 1) != 0)) return "a cell's mark differs from the parity";
  return "";
}

TEST(Dualrec, PmodAndHeapsort) {
  // Each row holds a value, a modulus and the expected result, which lies in 0 to modulus - 1. For
  // {-9, 4, 3} the language's own remainder would be -1; pmod has to bring it up to 3.
  const std::array<std::array<hxint, 3>, 6> cases = {
      {{-6, 8, 2}, {7, 8, 7}, {8, 8, 0}, {-1, 4, 3}, {-9, 4, 3}, {0, 6, 0}}};
  for (const auto& c : cases) EXPECT_EQ(pmod(c[0], c[1]), c[2]) << c[0] << " mod " << c[1];
  // Equal keys end in the order the sift-down procedure leaves them.
  std::vector<double> k = {1.0, 1.0, 1.0};
  std::vector<std::int64_t> p = {0, 1, 2};
  qmheapsort(k, p);
  EXPECT_EQ(p, (std::vector<std::int64_t>{1, 2, 0}));
  std::vector<double> k2 = {3.0, 1.0, 2.0, 1.0};
  std::vector<std::int64_t> p2 = {0, 1, 2, 3};
  qmheapsort(k2, p2);
  EXPECT_EQ(k2, (std::vector<double>{1.0, 1.0, 2.0, 3.0}));
  // Only the payloads of the distinct keys 2.0 and 3.0 are fixed by the sort. The two equal keys
  // 1.0 carry 1 and 3 in an order that is left open here, as the sort is not stable.
  EXPECT_EQ(p2[2], 2);
  EXPECT_EQ(p2[3], 0);
  std::vector<double> one = {5.0};
  std::vector<std::int64_t> q = {9};
  // Lengths one and zero are the edges of the sift-down loop: nothing may be moved, and the empty
  // spans must not be read.
  qmheapsort(one, q);
  qmheapsort(std::span<double>{}, std::span<std::int64_t>{});
  EXPECT_EQ(q[0], 9);
}

TEST(Dualrec, BuildGrowsOneCellToARow) {
  std::vector<Qmfnode> b = dualring(4);
  Dualcells cells;
  hxint parity = 0, total = 1, nrec = 4;
  Qmcell* c = dualcell(cells, 4, 0.0, 0.0, parity);
  for (int k = 0; k < 4; ++k) sidebnd(c, k, &b[dx(k)]);
  // Record k sits on side k, and a chord leaves a cell by the side opposite the one it entered.
  // The partners set by hand, 0 with 2 and 1 with 3, are therefore the chords that the cell really
  // carries.
  b[0].partner = 2, b[2].partner = 0, b[1].partner = 3, b[3].partner = 1;
  const std::array<hxint, 2> pos = {0, 1};
  // The counts put two records after old record 0 and two after old record 1. The new chords, 1
  // with 5 and 2 with 4, enclose old record 1 and cross its chord alone, so each adds one cell and
  // total goes from 1 to 3.
  const std::array<std::array<hxint, 2>, 2> cnt = {{{2, 0}, {0, 2}}};
  std::vector<Dualnew> add(4);
  for (int j = 0; j < 4; ++j) add[dx(j)].u = 10.0 + j;
  std::vector<Qmfnode> out = qmdualbuild(pos, cnt, add, b, cells, total, nrec, parity, 0);
  ASSERT_EQ(out.size(), 8u);
  EXPECT_EQ(nrec, 8);
  EXPECT_EQ(total, 3);
  EXPECT_EQ(parity, 1);
  // The old array's node numbers are rewritten in place and so map old positions to new ones: old
  // record 1 is now 3. The gaps 1, 2 and 4, 5 are the inserted records, which take the entries of
  // add in that order, from 10 to 13.
  EXPECT_EQ((std::array<hxint, 4>{b[0].node, b[1].node, b[2].node, b[3].node}), (std::array<hxint, 4>{0, 3, 6, 7}));
  EXPECT_EQ(out[1].partner, 5);
  EXPECT_EQ(out[5].partner, 1);
  EXPECT_EQ(out[2].partner, 4);
  EXPECT_EQ(out[4].partner, 2);
  // The new cells at 1/3 and 2/3 of the way to old record 1's midpoint;
  // that record (now 3) lies on the second.
  Qmcell* c0 = c->side[1];
  ASSERT_NE(c0, nullptr);
  Qmcell* c1 = c0->side[1];
  ASSERT_NE(c1, nullptr);
  EXPECT_NEAR(c0->u, b[1].u / 3.0, 1e-15);
  EXPECT_NEAR(c1->v, 2.0 * b[1].v / 3.0, 1e-15);
  EXPECT_EQ(out[3].cell, c1);
  EXPECT_EQ(out[3].u, b[1].u);
  EXPECT_EQ(out[1].u, 10.0);
  EXPECT_EQ(out[5].u, 13.0);
  // The check runs on out, not on b: after the build the cells' sides have to lead to the records
  // of the new array, and a side still leading to b would be reported.
  std::string fault = dualcheck(out, 3, parity);
  EXPECT_EQ(fault, "");
  // Nothing to insert: none, and nothing changed.
  const std::array<std::array<hxint, 2>, 2> none = {{{0, 0}, {0, 0}}};
  hxint n8 = 8;
  EXPECT_TRUE(qmdualbuild(pos, none, add, out, cells, total, n8, parity, 0).empty());
  EXPECT_EQ(n8, 8);
}

TEST(Dualrec, PartnersOfANoCellRecordAndABrokenChord) {
  std::vector<Qmfnode> b = dualring(2);
  // A segment pair without a cell between them: each record holds the other, so its chord ends at
  // once and the partners are found with a cell count of zero.
  b[0].flags = b[1].flags = 1u;
  b[0].link = &b[1], b[1].link = &b[0];
  EXPECT_TRUE(qmpartners(b, 0));
  EXPECT_EQ(b[0].partner, 1);
  EXPECT_EQ(b[1].partner, 0);
  // A cell whose far side is empty: the walk stops, no partner is made up.
  std::vector<Qmfnode> q = dualring(4);
  Dualcells cells;
  Qmcell* c = dualcell(cells, 4, 0.0, 0.0, 0);
  // Side 3 stays empty. Record 0 still gets from side 0 to record 2 on side 2, but record 1 enters
  // by side 1 and finds nothing opposite. The false result does not undo the partner already
  // found, and record 1 keeps -1.
  for (int k = 0; k < 3; ++k) sidebnd(c, k, &q[dx(k)]);
  EXPECT_FALSE(qmpartners(q, 1));
  EXPECT_EQ(q[0].partner, 2);
  EXPECT_EQ(q[1].partner, -1);
}

TEST(Dualtempl, HexagonAndQuad) {
  for (hxint s : {0, 4}) {
    std::vector<Qmfnode> w = dualring(6);
    Dualcells cells;
    // The odd start value shows that the template sets count and does not add to it.
    hxint count = 99, parity = 0;
    gendualhexagon(s, w, cells, count, parity);
    EXPECT_EQ(count, 2);
    // The cut divides the ring into two runs of three records, one run to a cell. For s = 4 these
    // are 4, 5, 0 and 1, 2, 3, so this start also tests the wrap past the last record.
    for (hxint k = 0; k < 3; ++k) {
      EXPECT_EQ(w[dx(pmod(s + k, 6))].cell, w[dx(s)].cell);
      EXPECT_EQ(w[dx(pmod(s + 3 + k, 6))].cell, w[dx(pmod(s + 3, 6))].cell);
    }
    EXPECT_NE(w[dx(s)].cell, w[dx(pmod(s + 3, 6))].cell);
    EXPECT_EQ(w[0].cell->u, 0.0);
    EXPECT_EQ(w[0].cell->v, 0.0);
    EXPECT_EQ(dualcheck(w, 2, parity), "") << "s " << s;
    // Records s and s + 2 are on opposite sides of one cell, while the middle record s + 1 faces
    // the shared side and passes into the other cell. For s = 4 the chords tested are 4 with 0 and
    // 5 with 2.
    EXPECT_EQ(w[dx(s)].partner, pmod(s + 2, 6)) << "a chord inside one cell";
    EXPECT_EQ(w[dx(pmod(s + 1, 6))].partner, pmod(s + 4, 6)) << "the chord across the cut";
  }
  std::vector<Qmfnode> w = dualring(4);
  // These exact coordinates replace the ring's rounded cosines and sines, so the centre can be
  // compared with 0.0 without a tolerance.
  const std::array<std::array<double, 2>, 4> sq = {{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
  for (int k = 0; k < 4; ++k) w[dx(k)].u = sq[dx(k)][0], w[dx(k)].v = sq[dx(k)][1];
  Dualcells cells;
  hxint count = 0, parity = 1;
  gendualquad(w, cells, count, parity);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(w[0].cell->u, 0.0);
  EXPECT_EQ(w[0].cell->v, 0.0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(w[0].cell->fside[k], &w[dx(k)]);
  EXPECT_EQ(dualcheck(w, 1, parity), "");
  EXPECT_EQ(w[0].partner, 2);
  EXPECT_EQ(w[1].partner, 3);
}

TEST(Dualtempl, DiskWorkedValues) {
  // n = 4, a = b = 1: five cells, record s+1 on C0 ... record s on C3.
  for (hxint s : {0, 2}) {
    std::vector<Qmfnode> w = dualring(4);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualdisk(w, s, 4, cells, count, 1, 1, parity, 0);
    // The count is a * b + n: one inner cell and four around it. The four records are laid
    // directly and none is inserted, so the parity keeps its value.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(parity, 0) << "nothing inserted";
    EXPECT_EQ(w[dx(pmod(s + 1, 4))].cell, &cells[0]);
    EXPECT_EQ(w[dx(pmod(s + 2, 4))].cell, &cells[1]);
    EXPECT_EQ(w[dx(s)].cell, &cells[3]);
    // The factor 1 - 2/3 leaves the cell at a third of its record's distance from the origin.
    EXPECT_NEAR(cells[0].u, w[dx(pmod(s + 1, 4))].u * (1.0 - 2.0 / 3.0), 1e-15);
    EXPECT_EQ(dualcheck(w, 5, parity), "");
  }
  // a = b = 2, s = 7: chosen positions 0, 2, 5, 7, 12 cells; n = 10 with
  // a = 2, b = 3: 16 cells.
  std::vector<Qmfnode> w = dualring(8);
  Dualcells cells;
  hxint count = 0, parity = 0;
  // Four of the eight records are laid first and the other four are inserted between them. That
  // insertion turns the parity from 0 to 1, and the first cells still belong to the four chosen
  // positions.
  gendualdisk(w, 7, 8, cells, count, 2, 2, parity, 0);
  EXPECT_EQ(count, 12);
  EXPECT_EQ(parity, 1);
  EXPECT_EQ(w[0].cell, &cells[0]);
  EXPECT_EQ(w[2].cell, &cells[1]);
  EXPECT_EQ(w[5].cell, &cells[2]);
  EXPECT_EQ(w[7].cell, &cells[3]);
  EXPECT_EQ(dualcheck(w, 12, parity), "");
  std::vector<Qmfnode> w10 = dualring(10);
  Dualcells cells10;
  hxint count10 = 0, parity10 = 0;
  gendualdisk(w10, 9, 10, cells10, count10, 2, 3, parity10, 0);
  EXPECT_EQ(count10, 16);
  EXPECT_EQ(dualcheck(w10, 16, parity10), "");
}

TEST(Dualtempl, DiskStructureOverEveryEvenBoundary) {
  for (hxint n = 4; n <= 24; n += 2) {
    // No corners (a = n/4), and two corners one position apart (a = 1).
    const std::array<std::array<hxint, 2>, 2> sides = {{{n / 4, (n - 2 * (n / 4)) / 2}, {1, (n - 2) / 2}}};
    for (const auto& ab : sides)
      for (hxint s = 0; s < n; ++s) {
        std::vector<Qmfnode> w = dualring(n);
        Dualcells cells;
        hxint count = 0, parity = s % 2;
        gendualdisk(w, s, n, cells, count, ab[0], ab[1], parity, 0);
        EXPECT_EQ(count, ab[0] * ab[1] + n) << "n " << n << " s " << s;
        EXPECT_EQ(static_cast<hxint>(cells.size()), count);
        EXPECT_EQ(dualcheck(w, count, parity), "") << "n " << n << " a " << ab[0] << " s " << s;
        // The a chords from side 1 to side 3: side 1 begins at s+1.
        EXPECT_EQ(w[dx(pmod(s + 1, n))].partner, pmod(s + 2 * ab[0] + ab[1], n)) << "n " << n << " s " << s;
      }
  }
}

TEST(Dualtempl, SemidiskAndTearWorkedValues) {
  {
    std::vector<Qmfnode> w = dualring(6);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualsemidisk(w, 0, 6, cells, count, 1, 1, 1, parity, 0);
    EXPECT_EQ(count, 4);
    // The entry for a record is the place of its cell in cells. A repeated number is a corner cell
    // that carries two consecutive records: here cell 0 has records 0 and 1, and cell 2 has
    // records 3 and 4.
    const std::array<int, 6> on = {0, 0, 1, 2, 2, 3};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(w[dx(r)].cell, &cells[dx(on[dx(r)])]) << "semidisk record " << r;
    EXPECT_EQ(dualcheck(w, 4, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(10);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualsemidisk(w, 0, 10, cells, count, 1, 1, 3, parity, 0);
    EXPECT_EQ(count, 10);
    EXPECT_EQ(dualcheck(w, 10, parity), "");
  }
  for (hxint s : {0, 5}) {
    std::vector<Qmfnode> w = dualring(8);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualsemidisk2(w, s, 8, cells, count, parity, 0);
    EXPECT_EQ(count, 7);
    // The places are counted from s, not from record 0, so the same table has to hold for s = 5,
    // where the run wraps.
    const std::array<int, 8> on = {5, 5, 0, 0, 1, 2, 3, 4};
    for (int r = 0; r < 8; ++r) EXPECT_EQ(w[dx(pmod(s + r, 8))].cell, &cells[dx(on[dx(r)])]) << "semidisk2 " << r;
    EXPECT_EQ(dualcheck(w, 7, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(8);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualtear(w, 0, 8, cells, count, 1, 1, 1, 1, parity, 0);
    // The count follows a * a + 2a(b + c + d) + bc + bd + cd: with four ones that is 1 + 6 + 3 =
    // 10, and with four twos in the next block 4 + 24 + 12 = 40.
    EXPECT_EQ(count, 10);
    EXPECT_EQ(w[0].cell, &cells[0]);
    EXPECT_EQ(w[7].cell, &cells[0]);
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(w[dx(r)].cell, &cells[dx(r)]) << "tear record " << r;
    EXPECT_LT(cells[0].u * cells[0].u + cells[0].v * cells[0].v, 1.0) << "the tip inside the disk";
    EXPECT_EQ(dualcheck(w, 10, parity), "");
    // Both tip records lie on cell 0, on neighbouring sides, so their common chord has to leave
    // that cell, run round and come back to it. A chord straight through the cell could not join
    // them.
    EXPECT_EQ(w[0].partner, 7) << "the tip's chord crosses itself";
  }
  {
    std::vector<Qmfnode> w = dualring(16);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualtear(w, 3, 16, cells, count, 2, 2, 2, 2, parity, 0);
    EXPECT_EQ(count, 40);
    EXPECT_EQ(dualcheck(w, 40, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(6);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualtear66(w, 6, cells, count, 2, parity);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(w[2].cell, &cells[0]);
    EXPECT_EQ(w[3].cell, &cells[0]);
    EXPECT_EQ(dualcheck(w, 6, parity), "");
    EXPECT_EQ(w[2].partner, 3) << "the tip's chord runs round the ring";
  }
}

TEST(Dualtempl, SemidiskAndTearStructureOverEveryEvenBoundary) {
  for (hxint n = 6; n <= 24; n += 2)
    for (hxint s = 0; s < n; ++s) {
      for (hxint k2 = 1; k2 <= n / 2 - 2; ++k2) {
        // The two free sizes of the semidisk must add up to n / 2 - 1, and the bound on k2 keeps
        // k3 at 1 or more.
        const hxint k3 = n / 2 - 1 - k2;
        std::vector<Qmfnode> w = dualring(n);
        Dualcells cells;
        hxint count = 0, parity = 0;
        gendualsemidisk(w, s, n, cells, count, 1, k2, k3, parity, 0);
        EXPECT_EQ(count, k2 + 2 * k3 + k2 * k3) << "semidisk n " << n << " k2 " << k2;
        EXPECT_EQ(dualcheck(w, count, parity), "") << "semidisk n " << n << " s " << s << " k2 " << k2;
      }
      if (n != 6 && n < 8) continue;
      std::vector<Qmfnode> w = dualring(n);
      Dualcells cells;
      hxint count = 0, parity = 1;
      gendualsemidisk2(w, s, n, cells, count, parity, 0);
      EXPECT_EQ(count, n - 1) << "semidisk2 n " << n;
      EXPECT_EQ(dualcheck(w, count, parity), "") << "semidisk2 n " << n << " s " << s;
      if (n < 8) continue;
      // The four sizes must add up to n / 2; each division takes its share of what is left, and d
      // takes up the rounding. For n = 10 this gives 1, 1, 1, 2, and for n = 24 it gives 3, 3, 3,
      // 3.
      const hxint a = n / 8, b = (n - 2 * a) / 6, c = (n - 2 * a - 2 * b) / 4, d = (n - 2 * a - 2 * b - 2 * c) / 2;
      std::vector<Qmfnode> t = dualring(n);
      Dualcells tcells;
      hxint tcount = 0, tparity = 0;
      gendualtear(t, s, n, tcells, tcount, a, b, c, d, tparity, 0);
      EXPECT_EQ(tcount, a * a + 2 * a * (b + c + d) + b * c + b * d + c * d) << "tear n " << n;
      EXPECT_EQ(dualcheck(t, tcount, tparity), "") << "tear n " << n << " s " << s;
      EXPECT_EQ(t[dx(pmod(s - 1, n))].cell, t[dx(s)].cell) << "the tip on records s-1 and s";
    }
}

TEST(Dualtempl, PolygonWorkedValues) {
  struct Case {
    hxint n;
    std::vector<hxint> corners;
    hxint cells;
  };
  const std::vector<Case> cases = {{8, {1, 3, 5, 7}, 4}, {12, {2, 5, 8, 11}, 9}, {16, {3, 7, 11, 15}, 24},
                                   {8, {0, 2, 4, 6}, 4},  {10, {1, 3, 5, 7, 9}, 5}};
  for (const Case& c : cases) {
    std::vector<Qmfnode> w = dualring(c.n);
    Dualcells cells;
    hxint count = 0, parity = 0;
    ASSERT_TRUE(gendualpoly(w, c.corners, cells, count, parity, 0));
    EXPECT_EQ(count, c.cells) << "n " << c.n;
    EXPECT_EQ(dualcheck(w, count, parity), "") << "n " << c.n;
  }
  // n = 12: the side cells on records 4, 7, 10 and 1 meet one centre cell.
  std::vector<Qmfnode> w = dualring(12);
  Dualcells cells;
  hxint count = 0, parity = 0;
  const std::vector<hxint> corners = {2, 5, 8, 11};
  ASSERT_TRUE(gendualpoly(w, corners, cells, count, parity, 0));
  // With corners 2, 5, 8 and 11 the corner cells take two records each. Records 4, 7, 10 and 1 are
  // left with a cell of their own, and those four side cells surround a single inner cell.
  const Qmcell* centre = w[4].cell->side[2];
  ASSERT_NE(centre, nullptr);
  for (hxint r : {7, 10, 1}) EXPECT_EQ(w[dx(r)].cell->side[2], centre);
  EXPECT_EQ(w[2].cell, w[3].cell) << "a corner cell on both segments at its corner";
  // n = 16: the disk's cells are numbered after the 12 of the ring.
  std::vector<Qmfnode> w16 = dualring(16);
  Dualcells c16;
  hxint n16 = 0, p16 = 0;
  const std::vector<hxint> k16 = {3, 7, 11, 15};
  ASSERT_TRUE(gendualpoly(w16, k16, c16, n16, p16, 0));
  // These numbers are the ones the template gave, so they are read without dualcheck, whose
  // numbering pass could replace them.
  for (std::size_t i = 12; i < c16.size(); ++i) EXPECT_GE(c16[i].node, 16 + 12);
  // A side of one segment is refused, nothing made.
  std::vector<Qmfnode> bad = dualring(8);
  Dualcells none;
  hxint nc = 0, np = 0;
  // Corners 1 and 2 are one position apart, so the side between them has a single segment.
  const std::vector<hxint> adjacent = {1, 2, 5, 7};
  EXPECT_FALSE(gendualpoly(bad, adjacent, none, nc, np, 0));
  EXPECT_TRUE(none.empty());
}

TEST(Dualtempl, PolygonStructureOverEveryCornerSubset) {
  for (hxint n = 4; n <= 14; n += 2)
    for (hxint mask = 1; mask < (hxint{1} << n); ++mask) {
      std::vector<hxint> corners;
      for (hxint j = 0; j < n; ++j)
        if ((mask >> j & 1) != 0) corners.push_back(j);
      const hxint k = static_cast<hxint>(corners.size());
      bool sides = true;
      // A side needs two segments because the corner cell at each of its ends takes one. With a
      // single corner the distance to itself would come out as 0, so the loop is skipped for k =
      // 1.
      for (hxint i = 0; i < k && k > 1; ++i) sides = sides && pmod(corners[dx((i + 1) % k)] - corners[dx(i)], n) >= 2;
      if (!sides) continue;
      std::vector<Qmfnode> w = dualring(n);
      Dualcells cells;
      hxint count = 0, parity = mask % 2;
      // Two segments left inside, on neighbouring side cells (one side
      // four segments longer than the rest take): refused.
      hxint four = 0;
      for (hxint i = 0; i < k; ++i) {
        const hxint gap = k == 1 ? n : pmod(corners[dx((i + 1) % k)] - corners[dx(i)], n);
        four += gap == 4 ? 1 : 0;
      }
      // For n = 8, corners 0, 2, 4 have gaps 2, 2, 4: the two segments left inside share a side,
      // and the polygon is refused. Corners 0, 3, 6 have gaps 3, 3, 2, which puts them on
      // different sides, and it is built.
      const bool refused = n - 2 * k == 2 && four == 1;
      ASSERT_EQ(gendualpoly(w, corners, cells, count, parity, 0), !refused) << "n " << n << " corners " << mask;
      if (refused) continue;
      // The k corner cells take two records and the other n - 2k records one cell each, making n -
      // k cells round the edge. Inside, m segments remain: none or two need no cell, four need
      // one, and from six on they get a disk. For n = 16 and k = 4, m = 8 gives 2 * 2 + 8 = 12
      // more, 24 in total.
      const hxint m = n - 2 * k, inner = m == 4 ? 1 : m >= 6 ? (m / 4) * (m / 2 - m / 4) + m : 0;
      EXPECT_EQ(count, n - k + inner) << "n " << n << " corners " << mask;
      EXPECT_EQ(dualcheck(w, count, parity), "") << "n " << n << " corners " << mask;
    }
}

TEST(Dualtempl, BoxWorkedValues) {
  {
    std::vector<Qmfnode> w = dualring(4);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox41(w, cells, count, 2, parity);
    EXPECT_EQ(count, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(cells[0].fside[k], &w[dx(pmod(2 + k, 4))]);
    EXPECT_NEAR(cells[0].u, 0.0, 1e-15);
    // The partners are read before dualcheck, so these two lines test what the template wrote
    // itself.
    EXPECT_EQ(w[2].partner, 0);
    EXPECT_EQ(w[1].partner, 3);
    EXPECT_EQ(dualcheck(w, 1, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(6);
    // With the records on one point, an average whose weights add up to 1 must give that same
    // point, whichever records a cell draws on. Wrong weights would move u away from 1.
    for (Qmfnode& r : w) r.u = 1.0, r.v = 0.0;
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox63(w, cells, count, 0, parity);
    EXPECT_EQ(count, 3);
    const std::array<int, 6> on = {0, 1, 1, 2, 2, 0};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(w[dx(r)].cell, &cells[dx(on[dx(r)])]) << "box63 record " << r;
    for (const Qmcell& c : cells) {
      EXPECT_NEAR(c.u, 1.0, 1e-15);
      EXPECT_EQ(c.v, 0.0);
    }
    EXPECT_EQ(dualcheck(w, 3, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(6);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox41m(w, cells, count, 0, 1, 2, parity, 0);
    // A box of a by b segments has a * b cells and 2(a + b) boundary records. Here 1 x 2 makes two
    // cells with three records each.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(cells[0].node, 6);
    EXPECT_EQ(cells[1].node, 7);
    EXPECT_EQ(w[0].cell, w[1].cell);
    EXPECT_EQ(w[1].cell, w[2].cell);
    EXPECT_EQ(w[3].cell, w[5].cell);
    EXPECT_NE(w[0].cell, w[3].cell);
    EXPECT_EQ(dualcheck(w, 2, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(10);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox41m(w, cells, count, 0, 3, 2, parity, 0);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(dualcheck(w, 6, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(8);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox64m(w, cells, count, 3, 1, 2, 1, parity, 0);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(parity, 0) << "nothing inserted";
    for (const Qmcell& c : cells) EXPECT_EQ(c.u, 0.0);
    EXPECT_EQ(dualcheck(w, 5, parity), "");
  }
  {
    // s = 1, e = 3, h = 1: m = 2, r = 1; chosen K+0, 1, 2, 3, 4, 6, 7, 8;
    // records K+5 (after L4) and K+9 (after L7) inserted.
    std::vector<Qmfnode> w = dualring(10);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox64m(w, cells, count, 0, 1, 3, 1, parity, 0);
    EXPECT_EQ(parity, 1);
    const std::string fault = dualcheck(w, count, parity);
    EXPECT_EQ(fault, "");
    // The chord starts and ends on the same flank of the box: K + i pairs with K + s + 2h + 1 - i,
    // which for s = 1, h = 1 and i = 1 is record 3.
    EXPECT_EQ(w[1].partner, 3) << "the turning chord of side 1";
  }
}

TEST(Dualtempl, BoxStructureOverEveryEvenBoundary) {
  for (hxint n = 4; n <= 24; n += 2)
    for (hxint K = 0; K < n; ++K) {
      for (hxint a = 1; a < n / 2; ++a) {
        const hxint b = n / 2 - a;
        std::vector<Qmfnode> w = dualring(n);
        Dualcells cells;
        hxint count = 0, parity = 0;
        gendualbox41m(w, cells, count, K, a, b, parity, 0);
        EXPECT_EQ(count, a * b) << "box41m " << a << " x " << b;
        EXPECT_EQ(dualcheck(w, count, parity), "") << "box41m " << a << " x " << b << " K " << K;
        EXPECT_EQ(w[dx(pmod(K + 1, n))].partner, pmod(K + 2 * a + b, n)) << "side 1 to side 3";
      }
      for (hxint s = 1; 2 * s < n; ++s)
        for (hxint e = 2; 2 * (s + e) < n; ++e) {
          // The loop bounds keep h at 1 or more, and s + e + h is half the boundary.
          const hxint h = n / 2 - s - e;
          std::vector<Qmfnode> w = dualring(n);
          Dualcells cells;
          hxint count = 0, parity = 1;
          gendualbox64m(w, cells, count, K, s, e, h, parity, 0);
          EXPECT_EQ(dualcheck(w, count, parity), "") << "box64m s " << s << " e " << e << " h " << h << " K " << K;
          // The h turning chords are nested round the records between them. With s = 1 and h = 2,
          // record 1 pairs with 5 and 2 with 4, leaving record 3 in the middle.
          for (hxint i = 1; i <= h; ++i)
            EXPECT_EQ(w[dx(pmod(K + i, n))].partner, pmod(K + s + 2 * h + 1 - i, n))
                << "box64m turning chord s " << s << " e " << e << " h " << h;
        }
    }
}

TEST(Dualtempl, TurningBoxWorkedValues) {
  struct Plan {
    Dualboxform form;
    hxint n, K, a, b, c, d;
    // pos lists the positions laid first, and after holds indices into pos behind which records
    // are inserted. In the first plan of 32 segments, index 1 is position 3 and the next is 7, so
    // the pair {2, 1} fills the three places 4, 5, 6. Index 13 wraps from 31 to 2 and fills 0 and
    // 1.
    std::vector<hxint> pos, after;
    std::vector<std::array<hxint, 2>> counts;
  };
  const std::vector<Plan> plans = {
      {Dualboxform::box4nA, 10, 10, 2, 2, 3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, {}, {}},
      {Dualboxform::box4mA, 32, 0, 5, 7, 7, 13,
       {2, 3, 7, 10, 11, 15, 17, 18, 21, 22, 24, 28, 29, 31},
       {1, 2, 4, 5, 7, 9, 10, 12, 13},
       {{{2, 1}, {0, 2}, {1, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 1}, {1, 0}, {1, 1}}}},
      {Dualboxform::box4mB, 32, 0, 5, 13, 7, 7,
       {3, 4, 7, 9, 10, 14, 16, 17, 20, 21, 23, 27, 28, 31},
       {1, 2, 4, 5, 7, 9, 10, 12, 13},
       {{{1, 1}, {0, 1}, {1, 2}, {0, 1}, {1, 1}, {1, 0}, {2, 1}, {2, 0}, {1, 2}}}},
      {Dualboxform::box4oA, 32, 0, 6, 7, 6, 13,
       {3, 4, 8, 11, 12, 16, 17, 21, 22, 25, 30, 31},
       {1, 2, 4, 6, 8, 9, 11},
       {{{2, 1}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {2, 2}, {1, 2}}}},
      {Dualboxform::box4oB, 32, 0, 6, 13, 6, 7,
       {3, 4, 8, 9, 14, 17, 18, 22, 23, 27, 28, 31},
       {1, 3, 4, 6, 8, 10, 11},
       {{{2, 1}, {2, 2}, {0, 2}, {1, 2}, {2, 1}, {2, 0}, {1, 2}}}},
  };
  for (const Plan& p : plans) {
    const Dualboxplan got = dualboxplan(p.form, p.n, p.K, p.a, p.b, p.c, p.d);
    const std::string box = std::to_string(p.a) + " " + std::to_string(p.b) + " " + std::to_string(p.c) + " " +
                            std::to_string(p.d);
    EXPECT_EQ(got.pos, p.pos) << box;
    EXPECT_EQ(got.after, p.after) << box;
    EXPECT_EQ(got.counts, p.counts) << box;
  }
  {
    std::vector<Qmfnode> w = dualring(10);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox4n(w, cells, count, 10, 2, 2, 3, 3, parity, 0);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(parity, 0) << "every record a local record: nothing inserted";
    EXPECT_EQ(cells[0].node, 10) << "core cells numbered after the ten local records";
    EXPECT_EQ(dualcheck(w, 6, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(14);
    // The values 0 to 13 add up to 91, and 91 / 14 = 6.5. The same mean in each cell shows that
    // the fourteen records count equally.
    for (hxint k = 0; k < 14; ++k) w[dx(k)].u = double(k), w[dx(k)].v = 1.0;
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualbox4m(w, cells, count, 0, 2, 3, 3, 6, parity, 0);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(parity, 0);
    for (const Qmcell& c : cells) {
      EXPECT_NEAR(c.u, 6.5, 1e-12) << "the mean of the fourteen records";
      EXPECT_NEAR(c.v, 1.0, 1e-12);
    }
    EXPECT_EQ(dualcheck(w, 12, parity), "");
  }
}

// Every box the dispatcher hands the turning box templates, from every
// start: a closed structure, every record on one cell, the chords of sides
// 1 and 3 across.
TEST(Dualtempl, TurningBoxStructureOverEveryEvenBoundary) {
  for (hxint n = 10; n <= 24; n += 2)
    for (hxint a = 2; a < n; ++a)
      for (hxint b = 2; a + b < n; ++b)
        for (hxint c = 1; a + b + c < n; ++c) {
          const hxint d = n - a - b - c;
          // These conditions keep the three templates apart: box4o needs a == c and the other two
          // a < c, where equal differences go to box4n and unequal ones to box4m. Sides 2, 2, 3, 3
          // are a box4n, and 2, 3, 3, 6 a box4m.
          const bool on = a < c && b < d && c - a == d - b;
          const bool oa = a == c && b < d && b >= 5, ob = a == c && b > d && b >= 5 && d >= 3;
          const bool ma = a < c && b < d && c - a < d - b && b >= 3 && c >= 3 && d >= 6;
          const bool mb = a < c && b > d && c - a < b - d && d >= 3 && c >= 3 && b >= 6;
          for (int which = 0; which < 3; ++which) {
            if ((which == 0 && !on) || (which == 1 && !oa && !ob) || (which == 2 && !ma && !mb)) continue;
            for (hxint K = 0; K < n; K += 3) {
              std::vector<Qmfnode> w = dualring(n);
              Dualcells cells;
              hxint count = 0, parity = 1;
              if (which == 0) gendualbox4n(w, cells, count, K, a, b, c, d, parity, 0);
              if (which == 1) gendualbox4o(w, cells, count, K, a, b, c, d, parity, 0);
              if (which == 2) gendualbox4m(w, cells, count, K, a, b, c, d, parity, 0);
              const std::string box = std::to_string(which) + ": " + std::to_string(a) + " " + std::to_string(b) +
                                      " " + std::to_string(c) + " " + std::to_string(d) + " K " + std::to_string(K);
              EXPECT_EQ(dualcheck(w, count, parity), "") << box;
              // Side 1's chords end on side 3 (the first of side 1 far along side 3).
              for (hxint i = 1; i <= a; ++i) {
                // The partner is taken relative to K so that side 3 is the plain range a + b + 1
                // to a + b + c. For sides 2, 2, 3, 3 a chord from record 1 or 2 has to end on 5, 6
                // or 7. The partners come from the dualcheck just above.
                const hxint far = pmod(w[dx(pmod(K + i, n))].partner - K, n);
                EXPECT_TRUE(far > a + b && far <= a + b + c) << box << " side 1 record " << i;
              }
            }
          }
        }
}

TEST(Dualtempl, MiterWorkedValues) {
  {
    std::vector<Qmfnode> w = dualring(6);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualmiter63(w, cells, count, 2, parity);
    EXPECT_EQ(count, 3);
    const std::array<int, 6> on = {2, 2, 0, 0, 1, 1};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(w[dx(r)].cell, &cells[dx(on[dx(r)])]) << "miter63 record " << r;
    EXPECT_EQ(dualcheck(w, 3, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(4);
    // Powers of two make the contribution of each record visible in the result. The sum is 15:
    // cell 4 is the plain mean 15 / 4 = 3.75, and cell 0 counts its own record twice, (15 + 1) / 5
    // = 3.2.
    for (int k = 0; k < 4; ++k) w[dx(k)].u = double(1 << k);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualmiter45(w, cells, count, 0, parity);
    const std::array<double, 5> u = {3.2, 3.4, 3.8, 4.6, 3.75};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(cells[dx(i)].u, u[dx(i)], 1e-12) << "miter45 cell " << i;
    EXPECT_EQ(dualcheck(w, 5, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(6);
    for (int k = 0; k < 6; ++k) w[dx(k)].u = double(1 << k);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualmiter64(w, cells, count, 0, parity);
    const std::array<double, 4> u = {12.9, 7.1, 8.7, 12.7};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(cells[dx(i)].u, u[dx(i)], 1e-12) << "miter64 cell " << i;
    EXPECT_EQ(dualcheck(w, 4, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(6);
    Dualcells cells;
    hxint count = 0, parity = 0;
    gendualmiter(w, 0, cells, count, 1, 1, 1, parity, 0);
    EXPECT_EQ(count, 3);
    // Read before dualcheck, this shows that gendualmiter leaves the partners at their initial -1;
    // the check below is what fills them.
    EXPECT_EQ(w[0].partner, -1) << "partners untouched";
    EXPECT_EQ(dualcheck(w, 3, parity), "");
  }
  struct Case {
    const char* name;
    hxint n;
    std::vector<hxint> k;
    hxint cells;
  };
  // Where sizes are given they add up to n / 2. For the plain miter the cells are the products of
  // the sizes in pairs: {3, 2, 2} on 14 records gives 6 + 4 + 6 = 16. An empty list belongs to a
  // template of fixed size, whose branch below does not read k.
  const std::vector<Case> cases = {{"miter69", 6, {}, 9},           {"miter86", 8, {}, 6},
                                   {"miter109", 10, {}, 9},         {"miter86x", 10, {1, 1, 2, 1}, 9},
                                   {"miter86x", 14, {1, 1, 4, 1}, 15}, {"miter109x", 14, {2, 1, 1, 2, 1}, 18},
                                   {"miter109x", 12, {1, 1, 1, 2, 1}, 13}, {"miter109x", 24, {2, 2, 2, 4, 2}, 52},
                                   {"miter", 14, {3, 2, 2}, 16},    {"miter", 16, {3, 3, 2}, 21}};
  for (const Case& c : cases)
    for (hxint s = 0; s < c.n; ++s) {
      std::vector<Qmfnode> w = dualring(c.n);
      Dualcells cells;
      hxint count = 0, parity = 0;
      const std::string name = c.name;
      if (name == "miter69") gendualmiter69(w, cells, count, s, parity);
      if (name == "miter86") gendualmiter86(w, cells, count, s, parity);
      if (name == "miter109") gendualmiter109(w, cells, count, s, parity);
      if (name == "miter86x") gendualmiter86x(w, cells, count, s, c.k[0], c.k[1], c.k[2], c.k[3], parity, 0);
      if (name == "miter109x")
        gendualmiter109x(w, cells, count, s, c.k[0], c.k[1], c.k[2], c.k[3], c.k[4], parity, 0);
      if (name == "miter") gendualmiter(w, s, cells, count, c.k[0], c.k[1], c.k[2], parity, 0);
      EXPECT_EQ(count, c.cells) << name << " n " << c.n << " s " << s;
      EXPECT_EQ(dualcheck(w, count, parity), "") << name << " n " << c.n << " s " << s;
    }
}

TEST(Dualtempl, MiterStructureOverEveryEvenBoundary) {
  for (hxint n = 6; n <= 24; n += 2)
    for (hxint s = 0; s < n; ++s) {
      for (hxint o = 1; o < n / 2; ++o)
        for (hxint t = 1; o + t < n / 2; ++t) {
          const hxint u = n / 2 - o - t;
          std::vector<Qmfnode> w = dualring(n);
          Dualcells cells;
          hxint count = 0, parity = 0;
          gendualmiter(w, s, cells, count, o, t, u, parity, 0);
          EXPECT_EQ(count, o * u + t * u + o * t) << "miter " << o << t << u;
          EXPECT_EQ(dualcheck(w, count, parity), "") << "miter " << o << " " << t << " " << u << " s " << s;
        }
      if (n >= 8) {
        // The sizes 1, 1, e and 1 have to add up to n / 2. At n = 8 this leaves e = 1 and six
        // cells, as many as the fixed miter86 has.
        const hxint e = n / 2 - 3;
        std::vector<Qmfnode> w = dualring(n);
        Dualcells cells;
        hxint count = 0, parity = 0;
        gendualmiter86x(w, cells, count, s, 1, 1, e, 1, parity, 0);
        EXPECT_EQ(count, 3 * e + 3) << "miter86x n " << n;
        EXPECT_EQ(dualcheck(w, count, parity), "") << "miter86x n " << n << " s " << s;
      }
      for (hxint a1 = 1; a1 <= 3; ++a1)
        for (hxint a2 = 1; a2 <= 2; ++a2)
          for (hxint b2 = 1; b2 <= 2; ++b2) {
            // a2 is passed for two of the five sizes, so it is taken off twice. Combinations that
            // leave nothing for b1 do not fit this boundary and are skipped.
            const hxint b1 = n / 2 - a1 - 2 * a2 - b2;
            if (b1 < 1) continue;
            std::vector<Qmfnode> w = dualring(n);
            Dualcells cells;
            hxint count = 0, parity = 1;
            gendualmiter109x(w, cells, count, s, a1, a2, a2, b1, b2, parity, 0);
            EXPECT_EQ(dualcheck(w, count, parity), "")
                << "miter109x " << a1 << " " << a2 << " " << b1 << " " << b2 << " n " << n << " s " << s;
          }
    }
}

// The case table's template for every corner subset a trial of the
// dispatcher can have (at most six corners, no three in a row, listed as
// the corner analysis lists them: 1, 2, ..., n - 1, then 0) on every even
// boundary from 4 to 24: the structure holds whatever the row. A skip row
// builds nothing; one or two corners and none always build.
TEST(Dualtempl, CaseTableStructureOverEveryEvenBoundaryAndCornerSubset) {
  std::map<Dualcase, hxint> rows;
  for (hxint n = 4; n <= 24; n += 2) {
    std::vector<Vec3> ring;
    for (hxint i = 0; i < n; ++i) {
      // Point i is where segment i starts, half a step before the midpoint that dualring gives
      // record i. Both describe the same polygon, so the corner positions match the records.
      const double t = 6.283185307179586 * static_cast<double>(i) / static_cast<double>(n);
      ring.push_back({std::cos(t), std::sin(t), 0.0});
    }
    std::vector<Dualpt> dp(dx(n));
    for (Dualpt& e : dp) e.normal = {0.0, 0.0, -1.0};
    std::vector<hxint> c;
    const auto visit = [&](hxint mask) {
      c.clear();
      for (hxint j = 1; j <= n; ++j)
        if ((mask >> (j % n) & 1) != 0) c.push_back(j % n);
      const hxint k = static_cast<hxint>(c.size());
      // The test for three corners in a row needs k >= 3: with two corners, the index j + 2 would
      // come back to the first one.
      for (hxint j = 0; k >= 3 && j < k; ++j)
        if (c[dx((j + 1) % k)] == pmod(c[dx(j)] + 1, n) && c[dx((j + 2) % k)] == pmod(c[dx(j)] + 2, n)) return;
      std::vector<Qmfnode> w = dualring(n);
      for (hxint i = 0; i < n; ++i) w[dx(i)].start = ring[dx(i)];
      Dualcells cells;
      hxint count = 0, parity = mask % 2;
      const Dualcase row = dualtemplate(w, c, ring, dp, cells, count, parity, 0);
      // A refusal is accepted only with three corners or more, and nothing is checked further
      // then, because there is no structure to walk.
      if (row == Dualcase::none) {
        EXPECT_GE(k, 3) << "n " << n << " corners " << mask;
        return;
      }
      ++rows[row];
      const std::string fault = dualcheck(w, count, parity);
      ASSERT_EQ(fault, "") << "n " << n << " corners " << mask << " row " << static_cast<int>(row);
    };
    // Every subset of at most six of the n positions, by increasing masks.
    std::vector<hxint> pick;
    // The recursion visits the set picked so far and then extends it by larger positions, so a
    // subset comes up once: {}, {0}, {0, 1} and so on. For n = 24 these are 190051 sets. A
    // std::function is used because a lambda cannot call itself by name.
    const std::function<void(hxint, hxint)> choose = [&](hxint from, hxint left) {
      hxint mask = 0;
      for (const hxint p : pick) mask |= hxint{1} << p;
      visit(mask);
      if (left == 0) return;
      for (hxint p = from; p < n; ++p) {
        pick.push_back(p);
        choose(p + 1, left - 1);
        pick.pop_back();
      }
    };
    choose(0, 6);
  }
  // Every row a trial can reach has been. The others need three corners
  // in a row, which no trial has (three of four points, a box of sides 1,
  // 1, 1, 1 or 2, 1, 1, 2, a miter of six segments with sides 4, 1, 1), or
  // a hexagon's turn (tear66 of six segments).
  for (const Dualcase r : {Dualcase::hexagon, Dualcase::disk, Dualcase::quad1, Dualcase::quad2, Dualcase::disk2a,
                           Dualcase::disk2b, Dualcase::tear8, Dualcase::tear, Dualcase::semidisk2a,
                           Dualcase::semidisk2b, Dualcase::semidiska, Dualcase::semidiskb, Dualcase::poly4,
                           Dualcase::poly, Dualcase::box41m, Dualcase::box64m, Dualcase::box4o, Dualcase::box4m,
                           Dualcase::box4n, Dualcase::miter63, Dualcase::miter64, Dualcase::miter86,
                           Dualcase::miter86x, Dualcase::miter109, Dualcase::miter109x, Dualcase::miter})
    EXPECT_GT(rows[r], 0) << static_cast<int>(r);
  for (const Dualcase r : {Dualcase::quad3, Dualcase::miter45, Dualcase::box41, Dualcase::box63, Dualcase::miter69,
                           Dualcase::tear66})
    EXPECT_EQ(rows[r], 0) << static_cast<int>(r);
}

// The cells a chord from record i crosses, as their places in cells, and
// the record it ends at.
std::vector<std::size_t> chordcells(std::vector<Qmfnode>& w, hxint i, const Dualcells& cells, hxint& end) {
  std::vector<std::size_t> seq;
  // A chord goes straight on: find the side that leads back to where it came from, then leave by
  // the one two further on. A cell crossed twice is listed twice, and the limit of 100 steps ends
  // a walk that would circle.
  Qmmember prev{&w[dx(i)], nullptr}, cur{nullptr, w[dx(i)].cell};
  for (int step = 0; cur.c != nullptr && step < 100; ++step) {
    for (std::size_t k = 0; k < cells.size(); ++k)
      if (&cells[k] == cur.c) seq.push_back(k);
    const Qmmember next = sideof(cur.c, (sideto(cur.c, prev) + 2) % 4);
    prev = cur, cur = next;
  }
  // -1 stands for a walk that ended on an empty side or at the step limit.
  end = cur.f != nullptr ? cur.f->node : -1;
  return seq;
}

TEST(Dualtempl, FurtherBuildersWorkedValues) {
  {
    std::vector<Qmfnode> w = dualring(8);
    Dualcells cells;
    hxint count = 0, parity = 0, end = -1;
    qmmiter87(w, cells, count, 0, parity);
    EXPECT_EQ(count, 7);
    for (hxint k = 0; k < 7; ++k) EXPECT_EQ(cells[dx(k)].node, 8 + k);
    EXPECT_EQ(chordcells(w, 2, cells, end), (std::vector<std::size_t>{1, 2, 3, 4}));
    EXPECT_EQ(end, 7);
    // The chords from records 2 and 3 share their first cell, 1, and their last, 4, but take
    // different cells in between: 2, 3 for one and 6, 5 for the other.
    EXPECT_EQ(chordcells(w, 3, cells, end), (std::vector<std::size_t>{1, 6, 5, 4}));
    EXPECT_EQ(end, 6);
    const std::vector<hxint> partner = {4, 5, 7, 6, 0, 1, 3, 2};
    for (hxint i = 0; i < 8; ++i) EXPECT_EQ(w[dx(i)].partner, partner[dx(i)]) << i;
    EXPECT_NEAR(cells[3].u, 0.0, 1e-15);  // at the centroid
    EXPECT_EQ(dualcheck(w, count, parity), "");
  }
  {
    std::vector<Qmfnode> w = dualring(12);
    Dualcells cells;
    // Both start values differ from a fresh run: count is replaced by 15, not raised from 3, and
    // the structure has to hold for parity 1 as well.
    hxint count = 3, parity = 1;
    qmmiter1215(w, cells, count, 5, parity);
    EXPECT_EQ(count, 15);
    EXPECT_EQ(cells[0].node, 12);
    // Records 4 to 9 from the start must lie on six different cells, so they are compared in
    // pairs. The pairs at 0, 2 and 10 do share a cell, which makes those the corner cells.
    for (hxint k = 4; k <= 9; ++k)
      for (hxint j = 4; j < k; ++j) EXPECT_NE(w[dx(pmod(5 + k, 12))].cell, w[dx(pmod(5 + j, 12))].cell);
    for (const hxint k : {0, 2, 10}) EXPECT_EQ(w[dx(pmod(5 + k, 12))].cell, w[dx(pmod(6 + k, 12))].cell) << k;
    EXPECT_EQ(w[dx(5)].partner, 11);  // R0 with R6
    EXPECT_EQ(dualcheck(w, count, parity), "");
  }
  {
    std::vector<Qmfnode> a = dualring(6), b = dualring(6);
    Dualcells ca, cb;
    hxint na = 0, nb = 0;
    gendualmiter64(a, ca, na, 2, 0);
    qmmiter64c(b, cb, nb, 2, 0);
    ASSERT_EQ(na, 4);
    ASSERT_EQ(nb, 4);
    for (std::size_t k = 0; k < 4; ++k) {
      EXPECT_EQ(ca[k].node, cb[k].node);
      EXPECT_EQ(ca[k].flags, cb[k].flags);
      for (int q = 0; q < 4; ++q) {
        // The two builders work on separate arrays, so pointers cannot be compared directly.
        // Offsets into each array can, with -1 for a side that has no record; place does the same
        // for the linked cells.
        EXPECT_EQ(ca[k].fside[q] != nullptr ? ca[k].fside[q] - a.data() : -1,
                  cb[k].fside[q] != nullptr ? cb[k].fside[q] - b.data() : -1);
        const auto place = [](const Dualcells& d, const Qmcell* c) {
          for (std::size_t j = 0; j < d.size(); ++j)
            if (&d[j] == c) return static_cast<hxint>(j);
          return hxint{-1};
        };
        EXPECT_EQ(place(ca, ca[k].side[q]), place(cb, cb[k].side[q]));
      }
      EXPECT_NEAR(cb[k].u, 0.0, 1e-15);
      EXPECT_NEAR(cb[k].v, 0.0, 1e-15);
    }
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(a[i].partner, b[i].partner);
    // The two results have the same links and numbers and differ in the cells' positions:
    // qmmiter64c puts its cells at the centre of the ring.
    EXPECT_NE(ca[0].u, cb[0].u);
  }
  // The stretched triangles: their cell counts.
  struct Grown {
    hxint c, d, e, f, cells;  // f < 0: qmbox63x
  };
  for (const Grown g : {Grown{1, 1, 1, 1, 7}, Grown{2, 1, 1, 1, 10}, Grown{2, 2, 2, 2, 28}, Grown{1, 1, 1, -1, 3},
                        Grown{2, 1, 1, -1, 5}, Grown{3, 1, 2, -1, 11}, Grown{2, 2, 2, -1, 12}}) {
    // The sizes cover half the boundary: four of them for qmmiter87x, three for qmbox63x. For the
    // latter the cells are the products in pairs, so 3, 1, 2 gives 3 + 2 + 6 = 11.
    const hxint n = g.f > 0 ? 2 * (g.c + g.d + g.e + g.f) : 2 * (g.c + g.d + g.e);
    std::vector<Qmfnode> w = dualring(n);
    Dualcells cells;
    hxint count = 0, parity = 0;
    if (g.f > 0)
      qmmiter87x(w, cells, count, 0, g.c, g.d, g.e, g.f, parity, 0);
    else
      qmbox63x(w, cells, count, 0, g.c, g.d, g.e, parity, 0);
    EXPECT_EQ(count, g.cells) << g.c << g.d << g.e << g.f;
    if (g.f < 0 && n == 6) {
      for (const hxint p : {0, 2, 4}) EXPECT_EQ(w[dx(pmod(p - 1, 6))].cell, w[dx(p)].cell) << "a corner at " << p;
    }
    EXPECT_EQ(dualcheck(w, count, parity), "") << g.c << g.d << g.e << g.f;
  }
}

TEST(Dualtempl, FurtherBuildersStructureOverEveryEvenBoundary) {
  for (hxint n = 6; n <= 24; n += 2)
    for (hxint s = 0; s < n; ++s) {
      for (hxint c = 1; 2 * c < n; ++c)
        for (hxint d = 1; 2 * (c + d) < n; ++d) {
          const hxint e = n / 2 - c - d;
          std::vector<Qmfnode> w = dualring(n);
          Dualcells cells;
          hxint count = 0, parity = s % 2;
          qmbox63x(w, cells, count, s, c, d, e, parity, 0);
          EXPECT_EQ(count, c * d + d * e + c * e);
          ASSERT_EQ(dualcheck(w, count, parity), "") << "qmbox63x n " << n << " s " << s << " " << c << d << e;
          for (hxint e2 = 1; n >= 8 && 2 * (c + d + e2) < n; ++e2) {
            const hxint f = n / 2 - c - d - e2;
            std::vector<Qmfnode> x = dualring(n);
            Dualcells xc;
            hxint xn = 0, xp = s % 2;
            qmmiter87x(x, xc, xn, s, c, d, e2, f, xp, 0);
            ASSERT_EQ(dualcheck(x, xn, xp), "") << "qmmiter87x n " << n << " s " << s << " " << c << d << e2 << f;
          }
        }
    }
  // The caps from every start, both mirror flags (cells -1: the structure
  // alone).
  struct Capcase {
    int run;
    hxint n, cells;
  };
  // The smallest boundary tried is the run plus two. The counts given for a run of 4 are 3n / 2,
  // and for a run of 6 they are 3n / 2 - 2; no such simple rule fits the run of 8, where 10, 12
  // and 14 records give 16, 19 and 24.
  for (const Capcase c : {Capcase{4, 6, 9}, Capcase{4, 8, 12}, Capcase{4, 10, 15}, Capcase{4, 12, 18},
                          Capcase{4, 24, -1}, Capcase{6, 8, 10}, Capcase{6, 10, 13}, Capcase{6, 12, 16},
                          Capcase{6, 22, -1}, Capcase{8, 10, 16}, Capcase{8, 12, 19}, Capcase{8, 14, 24},
                          Capcase{8, 24, -1}})
    for (hxint s = 0; s < c.n; ++s)
      for (const bool mirror : {false, true}) {
        std::vector<Qmfnode> x = dualring(c.n);
        Dualcells xc;
        hxint xn = 0, xp = s % 2;
        if (c.run == 4)
          qmcap4(x, xc, xn, s, xp, 0);
        else if (c.run == 6)
          qmcap6(x, xc, xn, s, xp, 0, mirror);
        else
          qmcap8(x, xc, xn, s, xp, 0, mirror);
        if (c.cells > 0) {
          EXPECT_EQ(xn, c.cells) << "cap " << c.run << " n " << c.n;
        }
        const auto R = [&](hxint k) -> Qmfnode& { return x[dx(pmod(s + k, c.n))]; };
        // The corner cell at the mirror flag's end of the run.
        if (c.run == 6) {
          // The mirror takes place k to 1 - k, so the corner on records 2 and 3 moves to -1 and
          // -2.
          EXPECT_EQ(mirror ? R(-2).cell : R(2).cell, mirror ? R(-1).cell : R(3).cell) << "cap 6 n " << c.n;
        }
        if (c.run == 8) {
          EXPECT_EQ(mirror ? R(-3).cell : R(3).cell, mirror ? R(-2).cell : R(4).cell) << "cap 8 n " << c.n;
        }
        ASSERT_EQ(dualcheck(x, xn, xp), "") << "cap " << c.run << " n " << c.n << " s " << s << " " << mirror;
        // The run's two outer segments partner each other along the row.
        const hxint lo = c.run == 4 ? -1 : c.run == 6 ? (mirror ? -3 : -1) : (mirror ? -4 : -2);
        EXPECT_EQ(R(lo).partner, R(lo + c.run - 1).node) << "cap " << c.run << " n " << c.n;
        if (c.run == 4 && c.n == 6 && s == 0) {
          EXPECT_NE(x[3].cell, x[4].cell);
        }
      }

  // The triangles with a short side of two segments.
  for (hxint a = 3; a <= 15; ++a)
    for (hxint b = 3; a + b + 2 <= 24; ++b) {
      // A boundary needs an even number of segments, so with a short side of two the other sides
      // must be both even or both odd.
      if ((a + b) % 2 != 0) continue;
      const hxint n = a + b + 2;
      for (hxint s = 0; s < n; ++s) {
        std::vector<Qmfnode> x = dualring(n);
        Dualcells xc;
        hxint xn = 0, xp = s % 2;
        qmmiter2ab(x, xc, xn, s, a, b, xp, 0);
        // Since a - b is even, the halving is exact: sides 2, 3, 3 give 5 cells, and sides 2, 3, 5
        // give 5 + 3 = 8.
        EXPECT_EQ(xn, 2 * std::min(a, b) - 1 + 3 * std::abs(a - b) / 2) << "sides 2 " << a << " " << b;
        ASSERT_EQ(dualcheck(x, xn, xp), "") << "sides 2 " << a << " " << b << " s " << s;
        if (a == 3 && b == 3) {
          // One-cell corners after 0, 2 and 5.
          for (const hxint p : {0, 2, 5}) EXPECT_EQ(x[dx(pmod(s + p, n))].cell, x[dx(pmod(s + p + 1, n))].cell) << p;
        }
      }
    }

  // And of one segment.
  const std::map<std::pair<hxint, hxint>, hxint> onecells = {{{3, 4}, 5}, {{4, 5}, 6},  {{5, 6}, 7},
                                                             {{3, 6}, 11}, {{4, 7}, 12}, {{3, 8}, 14}};
  for (hxint a = 3; a <= 20; ++a)
    for (hxint b = 3; a + b + 1 <= 24; ++b) {
      if ((a + b) % 2 != 1) continue;
      const hxint n = a + b + 1;
      for (hxint s = 0; s < n; ++s) {
        std::vector<Qmfnode> x = dualring(n);
        Dualcells xc;
        hxint xn = 0, xp = s % 2;
        qmmiter1ab(x, xc, xn, s, a, b, xp, 0);
        // Expected counts are listed for a few pairs with a < b. The other pairs, mirrored ones
        // such as 4, 3 included, are tested for their structure alone.
        if (const auto c = onecells.find({a, b}); c != onecells.end()) {
          EXPECT_EQ(xn, c->second) << "sides 1 " << a << " " << b;
        }
        ASSERT_EQ(dualcheck(x, xn, xp), "") << "sides 1 " << a << " " << b << " s " << s;
        if (a == 3 && b == 4) {
          // Record s + 1 is the whole short side, so the corners at its two ends fall into one
          // cell, which also carries the neighbours s and s + 2.
          EXPECT_EQ(x[dx(s)].cell, x[dx(pmod(s + 1, n))].cell);
          EXPECT_EQ(x[dx(s)].cell, x[dx(pmod(s + 2, n))].cell);
        }
      }
    }

  // The shift: every cell reached, once, its marks to the other parity.
  std::vector<Qmfnode> w = dualring(10);
  Dualcells cells;
  hxint count = 0, parity = 0;
  qmmiter87x(w, cells, count, 3, 2, 1, 1, 1, parity, 0);
  // The numbers are saved before the shift because it changes them in place. A cell reached from
  // two records and shifted twice would show + 4 here in place of + 2.
  std::vector<hxint> before;
  for (const Qmcell& c : cells) before.push_back(c.node);
  const hxint was = parity;
  qmshiftcells(w, 2, parity);
  EXPECT_EQ(parity, 1 - was);
  for (std::size_t k = 0; k < cells.size(); ++k) {
    EXPECT_EQ(cells[k].node, before[k] + 2);
    EXPECT_EQ((cells[k].flags & cellparity) != 0, parity != 0);
    EXPECT_EQ((cells[k].flags & cellparity2) != 0, parity != 0);
  }
}

TEST(Dualdefs, ResetsAndGetter) {
  qmsetcritang(45.0);
  EXPECT_EQ(qmgetcritang(), 45.0);
  // Zero and negative angles are ignored, and the earlier 45 stays in force.
  qmsetcritang(0.0);
  qmsetcritang(-5.0);
  EXPECT_EQ(qmgetcritang(), 45.0);
  qmdualdefs();
  EXPECT_EQ(qmgetcritang(), 70.0);
  EXPECT_EQ(dualset.grouptol, 5.0);
  // The values are moved off their defaults first, as a reset that did nothing would otherwise
  // pass. The settings are shared by the whole program, so the two resets also keep this test's
  // changes from the tests that follow.
  quadmesh::dualgen.chordmode = 1, quadmesh::dualgen.splitratio = 0.25, quadmesh::dualgen.wcutoff = 30.0;
  qmgendefs();
  EXPECT_EQ(dualgen.chordmode, 2);
  EXPECT_EQ(dualgen.splitratio, 0.5);
  EXPECT_EQ(dualgen.wcutoff, 0.0);
}

}  // namespace
