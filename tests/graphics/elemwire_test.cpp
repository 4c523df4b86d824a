// The solid faces of the merge picture on a recording canvas (segments one
// at a time and many together): a lattice of faces larger than one chunk of
// the threaded look-ups, with turned faces, faces behind the depth cut and
// corners given by merged duplicates; and the lead rows of merged numbers
// that come in node order and out of it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/wireframe/elemwire.h"
#include "graphics/wireframe/mrgctx.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "tests/graphics/canvas.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// Merged numbers by row into a table of n rows (coordinates and window
// positions 0 unless given).
void mergedtable(const std::vector<hxint>& merged) {
  const auto n = static_cast<hxint>(merged.size());
  parmset(parm::nodesize, n);
  part::mesh.nnode = n;
  waensure(wa::work7, nodecols * n);
  waensure(wa::work8, 3 * n);
  for (hxint r = 1; r <= n; ++r) wasetint(wa::work7, nodecolpos(n, Nodecol::merged, r), merged[r - 1]);
}

TEST(Mrgctxlead, LeadRowsOfMergedNumbersInAndOutOfNodeOrder) {
  hxtest::Session s;
  struct Case {
    std::vector<hxint> merged;
    std::vector<hxint> lead;  // lead(r) for r = 1..n
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, {1, 2, 3, 4}},
      // repeats and inactive rows (0) in node order
      {{1, 0, 2, 1, 3, 2}, {1, 2, 3, 1, 5, 3}},
      // a number before the one below it
      {{2, 1, 2, 3, 1}, {1, 2, 1, 4, 2}},
      // a gap in the numbers
      {{1, 3, 1, 3}, {1, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    mergedtable(c.merged);
    const Mrgctx m = mrgctx();
    for (hxint r = 1; r <= static_cast<hxint>(c.lead.size()); ++r)
      EXPECT_EQ(m.lead(r), c.lead[static_cast<std::size_t>(r - 1)]) << "row " << r << " of case " << c.merged.size();
  }
}

// Tables of more rows than one slice of the threaded look-up: numbers in node
// order with repeats of numbers from earlier slices (one at the first row of
// a slice), with a long run of repeats before the first rows of a slice,
// then the first with a gap in a late slice, with two new numbers of
// a late slice the other way round (out of order), and with
// a number larger than the count of rows (no number of the table: the row
// leads itself), on 1, 4 and 15 threads. The lead of each row is the first
// row of its number.
TEST(Mrgctxlead, LeadRowsOverManySlicesOfRows) {
  hxtest::Session s;
  constexpr hxint n = 200000;
  // Numbers in node order, the rows of repeat taking the number of row from(r).
  auto numbered = [&](auto repeat, auto from) {
    std::vector<hxint> v(static_cast<std::size_t>(n));
    hxint next = 0;
    for (hxint r = 1; r <= n; ++r)
      v[static_cast<std::size_t>(r - 1)] = repeat(r) ? v[static_cast<std::size_t>(from(r) - 1)] : ++next;
    return v;
  };
  const std::vector<hxint> inorder = numbered(
      [](hxint r) { return (r % 5 == 0 && r > 70000) || r == 65537 || r == 131073; },
      [](hxint r) { return r > 70000 ? r - 69997 : 3; });
  // More than 16384 rows before the slice from row 131073 that all repeat
  // the numbers of rows 1 to 1000; the slice begins by repeating, in order,
  // every number above those up to the highest so far.
  const std::vector<hxint> longrepeat = numbered([](hxint r) { return r > 20000 && r <= 150072; },
                                                 [](hxint r) { return r > 131072 ? r - 130072 : r % 1000 + 1; });
  std::vector<hxint> gap = inorder;
  for (hxint r = 150000; r <= n; ++r)
    if (gap[static_cast<std::size_t>(r - 1)] > gap[static_cast<std::size_t>(149998)]) ++gap[static_cast<std::size_t>(r - 1)];
  std::vector<hxint> swapped = inorder;  // two new numbers of a late slice the other way round
  std::swap(swapped[150000], swapped[150001]);
  std::vector<hxint> huge = inorder;
  huge[100000] = 1'000'000'000'000;
  const std::vector<hxint>* tables[] = {&inorder, &longrepeat, &gap, &swapped, &huge};
  for (const std::vector<hxint>* merged : tables) {
    std::vector<hxint> first(static_cast<std::size_t>(n) + 1, 0), lead(static_cast<std::size_t>(n));
    for (hxint r = 1; r <= n; ++r) {
      const hxint m = (*merged)[static_cast<std::size_t>(r - 1)];
      const bool numbered = m >= 1 && m <= n;
      if (numbered && first[static_cast<std::size_t>(m)] == 0) first[static_cast<std::size_t>(m)] = r;
      lead[static_cast<std::size_t>(r - 1)] = numbered ? first[static_cast<std::size_t>(m)] : r;
    }
    mergedtable(*merged);
    for (const hxint threads : {1, 4, 15}) {
      setworkthreads(threads);
      const Mrgctx m = mrgctx();
      hxint wrong = 0, firstwrong = 0;
      for (hxint r = 1; r <= n; ++r)
        if (m.lead(r) != lead[static_cast<std::size_t>(r - 1)] && wrong++ == 0) firstwrong = r;
      EXPECT_EQ(wrong, 0) << threads << " threads, table " << (merged == &inorder ? "in order" : merged == &longrepeat ? "long repeat" : merged == &gap ? "gap" : merged == &swapped ? "swapped" : "huge") << ": first at row " << firstwrong;
    }
    setworkthreads(0);
  }
}

// A lattice of k x k faces over (k + 1)^2 rows in the window's unit square,
// then one duplicate row for every lattice row of the first column, merged
// into it but projected elsewhere; the faces of the first column use the
// duplicates. Every seventh face turns clockwise; the rows of one lattice
// line lie beyond the depth cut.
struct Lattice {
  static constexpr hxint k = 100;  // 10,000 faces: more than one chunk
  static constexpr hxint side = k + 1;
  static constexpr hxint grid = side * side;
  static constexpr hxint n = grid + side;
  static constexpr hxint farline = 40;  // rows of lattice line j = 40 are behind the cut
  static hxint row(hxint i, hxint j) { return j * side + i + 1; }
  static hxint dup(hxint j) { return grid + j + 1; }
  static double wx(hxint i) { return 0.1 + 0.8 * static_cast<double>(i) / k; }

  Lattice() {
    std::vector<hxint> merged(static_cast<std::size_t>(n));
    for (hxint r = 1; r <= grid; ++r) merged[static_cast<std::size_t>(r - 1)] = r;
    for (hxint j = 0; j < side; ++j) merged[static_cast<std::size_t>(dup(j) - 1)] = row(0, j);
    mergedtable(merged);
    parmset(parm::nparts, 1);
    for (hxint j = 0; j < side; ++j)
      for (hxint i = 0; i < side; ++i) place(row(i, j), wx(i), wx(j), j == farline ? farmark : 0.0);
    // The duplicates' own positions are never drawn: their lead's are.
    for (hxint j = 0; j < side; ++j) place(dup(j), 0.95, 0.95, 0.0);
    waensure(wa::parttab44, 44);
    setpartint(1, Partint::display, 1);
    waensure(wa::matheader, 11);
    setmatint(1, Matint::display, 1);
    const std::int64_t packed = 1 | std::int64_t{1} << 28;
    waensure(wa::extpoly, 6 * k * k);
    hxint f = 0;
    for (hxint j = 0; j < k; ++j)
      for (hxint i = 0; i < k; ++i, ++f) {
        hxint q[4] = {row(i, j), row(i + 1, j), row(i + 1, j + 1), row(i, j + 1)};
        if (i == 0) q[0] = dup(j), q[3] = dup(j + 1);
        if (f % 7 == 3) std::swap(q[1], q[3]);
        for (int a = 0; a < 4; ++a) wasetint(wa::extpoly, 6 * f + a + 1, q[a]);
        wasetint(wa::extpoly, 6 * f + 5, packed);
        wasetint(wa::extpoly, 6 * f + 6, f + 1);
      }
    setdrawpolys(k * k, k * k, k * k, 0, 0, 0);
  }
  static void place(hxint r, double x, double y, double d) {
    wasetreal(wa::work8, r, x);
    wasetreal(wa::work8, n + r, y);
    wasetreal(wa::work8, 2 * n + r, d);
  }
};

struct Solidfaces : ::testing::Test {
  hxtest::Session s;
  Lattice l;
  std::vector<hxtest::Drawnseg> draw(hxint threads, hxint backplane, bool batched = true) {
    hxtest::Canvas c(batched);
    setworkthreads(threads);
    drwelems1(mrgctx(), polylists(), elemshow(), backplane);
    setworkthreads(0);
    return c.segs;
  }
};

bool same(const std::vector<hxtest::Drawnseg>& a, const std::vector<hxtest::Drawnseg>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k)
    if (a[k].x1 != b[k].x1 || a[k].y1 != b[k].y1 || a[k].x2 != b[k].x2 || a[k].y2 != b[k].y2) return false;
  return true;
}

TEST_F(Solidfaces, TheSamePictureOnAnyCountOfThreadsAndOneSegmentAtATime) {
  for (hxint backplane : {0, 1}) {
    const auto one = draw(1, backplane, false);
    EXPECT_TRUE(same(one, draw(1, backplane)));
    EXPECT_TRUE(same(one, draw(4, backplane)));
    EXPECT_TRUE(same(one, draw(15, backplane)));
  }
}

// Sides that go to the X layer in its own pixels, worked out on the work
// threads: the segments one at a time would give, each end at
// (trunc(x + dx), top - trunc(y + dy)) of its pixel position in a viewport
// of 1000 x 800 pixels, in the same order, on any count of threads.
TEST_F(Solidfaces, SidesInTheWindowsOwnPixelsAreTheSameOnAnyCountOfThreads) {
  const hx::Devframe f{3.5, -2.25, 799.0};
  auto ends = [&](double x, double y) {
    return std::pair<int, int>(static_cast<int>(std::trunc(1000.0 * x + 3.5)),
                               799 - static_cast<int>(std::trunc(800.0 * y - 2.25)));
  };
  const auto one = draw(1, 1, false);
  ASSERT_FALSE(one.empty());
  for (const hxint threads : {1, 4, 15}) {
    hxtest::Canvas c(true);
    vpdefine(0.0, 1000.0, 0.0, 800.0, 1, 9);
    c.device(f);
    setworkthreads(threads);
    drwelems1(mrgctx(), polylists(), elemshow(), 1);
    setworkthreads(0);
    EXPECT_TRUE(c.segs.empty());
    ASSERT_EQ(c.devsegs.size(), one.size()) << threads << " threads";
    hxint wrong = 0;
    for (std::size_t k = 0; k < one.size(); ++k) {
      const auto [x1, y1] = ends(one[k].x1, one[k].y1);
      const auto [x2, y2] = ends(one[k].x2, one[k].y2);
      const hx::Devseg& d = c.devsegs[k];
      if (d.x1 != x1 || d.y1 != y1 || d.x2 != x2 || d.y2 != y2) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << threads << " threads";
  }
}

// Device pixels are held within 16 bits.
TEST(Devpixels, EndsBeyondSixteenBitsAreHeldAtTheLimits) {
  const hx::Devframe f{0.0, 0.0, 100.0};
  EXPECT_EQ(devx(f, 12.9), 12);
  EXPECT_EQ(devx(f, -12.9), -12);
  EXPECT_EQ(devy(f, 12.9), 88);
  EXPECT_EQ(devx(f, 40000.0), 32767);
  EXPECT_EQ(devx(f, -1e300), -32768);
  EXPECT_EQ(devy(f, -40000.0), 32767);
  EXPECT_EQ(devy(f, 1e12), -32768);
}

TEST_F(Solidfaces, TurnedFacesAndFacesBehindTheCutAreLeftOut) {
  // Faces of lattice lines 39 and 40 touch the far line.
  hxint all = 0, facing = 0;
  for (hxint j = 0; j < Lattice::k; ++j)
    for (hxint i = 0; i < Lattice::k; ++i) {
      const hxint f = j * Lattice::k + i;
      if (j == Lattice::farline - 1 || j == Lattice::farline) continue;
      ++all;
      if (f % 7 != 3) ++facing;
    }
  EXPECT_EQ(draw(4, 1).size(), static_cast<std::size_t>(4 * all));
  EXPECT_EQ(draw(4, 0).size(), static_cast<std::size_t>(4 * facing));
}

TEST_F(Solidfaces, MergedCornersAreDrawnAtTheirLeadRow) {
  const auto segs = draw(4, 1);
  hxint atlead = 0;
  for (const hxtest::Drawnseg& s : segs) {
    EXPECT_FALSE(s.x1 > 0.9 || s.x2 > 0.9) << "a duplicate's own position was drawn";
    // The first column's left edges join x = 0.1 from one line to the next.
    if (s.x1 == Lattice::wx(0) && s.x2 == Lattice::wx(0) && s.y1 != s.y2) ++atlead;
  }
  EXPECT_EQ(atlead, Lattice::k - 2);
}

}  // namespace
