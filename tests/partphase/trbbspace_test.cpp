// The work-space estimate of the transitions on a part's "trbb" sides: one
// index block against one side (on its low i face, or a line of a flat
// block), the master counts and ratios giving the words.
#include "partphase/interfaces/trbbspace.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "meshgen/interp/nodegrid.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/precwords.h"
#include "tests/support/partfixture.h"

namespace {

using namespace hx;

struct Trbbrow {
  const char* what;
  hxint ni, nj, nk;  // the part's full counts, one block over all of it
  double E1, E2;     // the master's node counts
  bool defined;      // the master data exists
  hxint options, orient;
  hxint words;
  // The index block and the side, reduced indices.
  std::array<hxint, 6> block = {1, 1, 1, 2, 2, 2};
  std::array<hxint, 6> side = {1, 1, 1, 1, 2, 2};
};

const Trbbrow trbbrows[] = {
    // a = 8 / 4 = 2 along j; 7 (9 5) + 7 (5 5) = 490 and 7 T(2, 5) H(5) =
    // 7 3 2 5 = 210
    {"1:2 along j, master 9 x 5 on 5 x 5", 5, 5, 5, 9, 5, true, 0, 1, 700},
    {"the same master stored 5 x 9, code 2 turns it", 5, 5, 5, 5, 9, true, 0, 2, 700},
    // coarse 3 x 3, fine 7 x 7, ratios 3: u = 8 P3(3) Q3(3) = 8 7 4,
    // w = 8 Q3(3) 3 = 96, then 8 3 3 and 8 7 7
    {"two directions 1:3, master 3 x 3 on 7 x 7", 7, 7, 7, 3, 3, true, 0, 1, 784},
    {"no master data yet", 5, 5, 5, 9, 5, false, 0, 1, 0},
    // a = 8 / 3 = 2, and 4 - 1 is no multiple of 2: the face is rejected
    {"1:2 along j on 4 nodes", 5, 4, 5, 9, 5, true, 0, 1, 0},
    // coarser along k, finer along j
    {"mixed refinement", 5, 5, 5, 9, 3, true, 0, 1, 0},
    // A block flat in i against a side along k at j = 1, master 9 x 1: M1 =
    // 1, M2 = 9 on N1 = 1, N2 = 5, a2 = 2; C1 = C2 = 5; 7 1 9 + 7 5 5 = 238.
    // The block is classified against the side itself, whatever an earlier
    // block or call examined.
    {"flat block against a line", 5, 5, 5, 9, 1, true, 0, 1, 238, {1, 1, 1, 1, 2, 2},
     {1, 1, 1, 1, 1, 2}},
};

// Records of list k from n words, the box first, reals at their words.
void trbbrecord(hxint k, hxint n, std::array<hxint, 6> box, const std::vector<std::pair<int, hxint>>& ints,
            const std::vector<std::pair<int, double>>& reals) {
  for (int w = 0; w < 41; ++w) part::precbuf[w] = 0;
  for (int w = 0; w < 6; ++w) part::precbuf[w] = box[static_cast<std::size_t>(w)];
  for (auto [w, v] : ints) hxtest::setword(w, v);
  for (auto [w, v] : reals) hxtest::setreal(w, v);
  precregion(Regform::box);
  precadd(hxtest::list(k), n);
}

TEST(Trbbspace, OneBlockAgainstOneSide) {
  for (const Trbbrow& r : trbbrows) {
    ASSERT_TRUE(wainit(100000));
    setnodestep(1);
    hxtest::setpartlists({1, r.ni}, {1, r.nj}, {1, r.nk});
    hxtest::emptystore();
    waensure(wa::delflags, bflayout());
    bfbuild(0);
    trbbrecord(2, Blockw::words, r.block, {}, {});
    std::vector<std::pair<int, double>> m = {{11, 1.0}, {15, 1.0}, {19, 1.0}};
    trbbrecord(26, Trbbw::words, r.side, {{7, 1}, {21, r.options}, {22, r.orient}}, m);
    waensure(wa::bbif99, 27);
    wasetreal(wa::bbif99, 1, r.defined ? r.E1 * r.E2 : 0.0);
    wasetreal(wa::bbif99, 14, r.E1);
    wasetreal(wa::bbif99, 15, r.E2);
    const auto n = static_cast<std::size_t>(r.ni * r.nj * r.nk);
    std::vector<double> x(n, 0.0), y(n, 0.0), z(n, 0.0);
    std::vector<std::int64_t> w(n, 0);
    const Nodegrid g{{x.data(), y.data(), z.data()}, w.data(), r.ni, r.nj, r.nk};
    EXPECT_EQ(trbbspace(g), r.words) << r.what;
  }
}

}  // namespace
