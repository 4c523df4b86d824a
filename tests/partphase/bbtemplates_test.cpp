// The interface and partition templates written into the journal: the
// parameter names, the check of a side against its master, the comment
// lines of second "bb" sides (faces both ways round, an edge), the "trbb"
// lines with their guard, and the partition lines of a part with a deleted
// partition.
#include "partphase/interfaces/bbtemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "tests/support/partrun.h"

namespace {

using namespace hx;

// What body writes into the journal.
std::string journalof(const hxtest::Tempdir& d, const std::function<void()>& body) {
  if (unitisopen(journalunit)) (void)unitclose(journalunit);
  const std::string file = d.path("template");
  if (unitopen(journalunit, file, {.status = Fstatus::replace}) != 0) return "<no journal>";
  body();
  (void)unitclose(journalunit);
  return hxtest::readfile(file);
}

TEST(Bbtemplates, ParameterNames) {
  struct Case {
    hxint part;
    char letter;
    hxint number;
    const char* name;
  } cases[] = {
      {2, 'j', 3, "p2j3"},    {1, 'i', 1, "p1i1"},     {17, 'k', 4, "p17k4"},
      {9, 'i', 12, "p9i12"},  {123, 'j', 7, "p123j7"}, {100, 'k', 99, "p100k99"},
      {45, 'i', 10, "p45i10"},
  };
  for (const Case& c : cases) EXPECT_EQ(tplparmname(c.part, c.letter, c.number), c.name);
}

// The nodes of part 2 (3 x 7 x 3 full indices) with its face i = 1 on the
// plane x = 2 of part 1's master face: j along y and k along z, or, turned,
// j along z and k along y.
struct Part2grid {
  std::vector<double> x, y, z;
  std::vector<std::int64_t> w;
  Nodegrid g{{static_cast<double*>(nullptr), static_cast<double*>(nullptr),
              static_cast<double*>(nullptr)},
             nullptr, 0, 0, 0};
  explicit Part2grid(bool turned) {
    const hxint ni = 3, nj = 7, nk = 3;
    const auto n = static_cast<std::size_t>(ni * nj * nk);
    x.assign(n, 0.0), y.assign(n, 0.0), z.assign(n, 0.0), w.assign(n, 0);
    g = Nodegrid{{x.data(), y.data(), z.data()}, w.data(), ni, nj, nk};
    for (hxint k = 1; k <= nk; ++k)
      for (hxint j = 1; j <= nj; ++j)
        for (hxint i = 1; i <= ni; ++i) {
          const hxint p = g.at(i, j, k);
          const double along = static_cast<double>(j - 1) / 3.0;  // 0 .. 2
          const double across = static_cast<double>(k - 1) / 2.0;  // 0 .. 1
          g.set(0, p, 2.0 + static_cast<double>(i - 1));
          g.set(1, p, turned ? 2.0 * across : along);
          g.set(2, p, turned ? along / 2.0 : across);
        }
  }
};

// The first part defines the master face i = 3 (interface 1: j intervals 1, 2, k
// interval 1) and the master edge along j at i = 3, k = 2 (interface 2);
// part 2 their second sides on its face i = 1 with twice the j elements.
const char* twoparts =
    "block 1 3 5;1 2 4;1 3;0 1 2;0 1 2;0 1\n"
    "bb 3 1 1 3 3 2 1;\nbb 3 1 2 3 3 2 2;\nendpart\n"
    "block 1 2 3;1 4 7;1 3;2 3 4;0 1 2;0 1\n"
    "bb 1 1 1 1 3 2 1;\nbb 1 1 2 1 3 2 2;\nendpart\nmerge\n";

constexpr double tplident[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
constexpr double tplnoshift[3] = {0, 0, 0};

TEST(Bbtemplates, SideCheckStatuses) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(twoparts), -1) << r.out;
  ASSERT_EQ(bbstorage.highest, 2);
  const Part2grid part2(false);
  struct Case {
    const char* what;
    hxint full[6];
    hxint iface;
    hxint status;
  } cases[] = {
      {"the face", {1, 1, 1, 1, 7, 3}, 1, 0},
      {"the edge, twice the master's elements", {1, 1, 3, 1, 7, 3}, 2, 0},
      {"an edge of 4 elements against 3", {1, 1, 3, 1, 5, 3}, 2, 1},
      {"a face against an edge master", {1, 1, 1, 1, 7, 3}, 2, 1},
      {"an edge against a face master", {1, 1, 3, 1, 7, 3}, 1, 1},
      {"an interface above the highest", {1, 1, 1, 1, 7, 3}, 3, 3},
      {"interface 0", {1, 1, 1, 1, 7, 3}, 0, 3},
  };
  for (const Case& c : cases) {
    const Bbtplside s = bbtplcheck(c.full, c.iface, part2.g, tplnoshift, tplident);
    EXPECT_EQ(s.status, c.status) << c.what;
  }
  const hxint face[6] = {1, 1, 1, 1, 7, 3};
  const Bbtplside f = bbtplcheck(face, 1, part2.g, tplnoshift, tplident);
  EXPECT_EQ(f.masterpart, 1);
  EXPECT_EQ(f.shape, 5);
  EXPECT_EQ(f.orient, 1);
  EXPECT_FALSE(f.runs[0]);
  EXPECT_TRUE(f.runs[1]);
  EXPECT_TRUE(f.runs[2]);
  const hxint range[4] = {1, 3, 1, 2};
  for (int w = 0; w < 4; ++w) EXPECT_EQ(f.range[w], range[w]) << w;
  const Part2grid turned(true);
  EXPECT_EQ(bbtplcheck(face, 1, turned.g, tplnoshift, tplident).orient, 2);
  const hxint edge[6] = {1, 1, 3, 1, 7, 3};
  const Bbtplside e = bbtplcheck(edge, 2, part2.g, tplnoshift, tplident);
  EXPECT_EQ(e.shape, 3);
  EXPECT_EQ(e.range[0], 1);
  EXPECT_EQ(e.range[1], 3);
  // A master with no nodes along its second direction.
  const double keep = wareal(wa::bbif99, 15);
  wasetreal(wa::bbif99, 15, 0.0);
  EXPECT_EQ(bbtplcheck(face, 1, part2.g, tplnoshift, tplident).status, 2);
  wasetreal(wa::bbif99, 15, keep);
  // No master data at all.
  wasetreal(wa::bbif99, 1, 0.0);
  EXPECT_EQ(bbtplcheck(face, 1, part2.g, tplnoshift, tplident).status, 3);
}

TEST(Bbtemplates, SecondSideCommentLines) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run(twoparts), -1) << r.out;
  ASSERT_EQ(parmget(parm::nparts), 2);
  // Face: j of part 2 (intervals 1, 2) takes the master's j, k its k; the
  // edge along j likewise. Turned, j of part 2 meets the master's k.
  struct Case {
    bool turned;
    const char* text;
  } cases[] = {
      {false,
       "  \nC     BB:    1\nC   p2j1 [%p1j1+%p1j2-%p2j2]\nC   p2k1 %p1k1\n"
       "  \nC     BB:    2\nC   p2j1 [%p1j1+%p1j2-%p2j2]\n"},
      {true,
       "  \nC     BB:    1\nC   p2j1 %p1k1-%p2j2\nC   p2k1 %p1j1+%p1j2\n"
       "  \nC     BB:    2\nC   p2j1 [%p1j1+%p1j2-%p2j2]\n"},
  };
  for (const Case& c : cases) {
    const Part2grid part2(c.turned);
    EXPECT_EQ(journalof(r, [&] { bbtemplate(part2.g); }), c.text) << c.turned;
  }
  // A first side gets no template.
  const Part2grid part2(false);
  EXPECT_EQ(journalof(r, [&] { trbbtemplate(part2.g); }), "");
}

TEST(Bbtemplates, TransitionSideLinesAndGuard) {
  hxtest::Partrun r;
  ASSERT_EQ(r.run("block 1 3 5;1 2 4;1 3;0 1 2;0 1 2;0 1\nbb 3 1 1 3 3 2 1;\nendpart\n"
                  "block 1 2 3;1 4 7;1 3;2 3 4;0 1 2;0 1\ntrbb 1 1 1 1 3 2 1;\nendpart\nmerge\n"),
            -1)
      << r.out;
  const Part2grid part2(false);
  const std::string guard =
      "T   if((%TB1.ne.2*%TB2.or.mod(%TB1,2).ne.0).and.%TB1.ne.3*%TB2)then\n"
      "T    echo Error in parameters for trbb\nT    end\nT   endif\n";
  EXPECT_EQ(journalof(r, [&] { trbbtemplate(part2.g); }),
            "T   TRBB:    1\n"
            "T   PARA\nT   TB1 [%p2j1+%p2j2]\nK   TB2 [%p1j1+%p1j2]\nT   ;\n" + guard +
            "T   PARA\nT   TB1 %p2k1\nK   TB2 %p1k1\nT   ;\n" + guard);
  EXPECT_EQ(journalof(r, [&] { bbtemplate(part2.g); }), "");
}

TEST(Bbtemplates, PartitionLines) {
  hxtest::Tempdir d("hxtpl");
  // i: partitions at 1, 3, a deleted one, 5 and 9; j one interval; k a
  // single partition.
  const hxint il[] = {1, 3, 0, 5, 9}, jl[] = {1, 4}, kl[] = {1};
  struct Case {
    hxint step;
    const char* text;
  } cases[] = {
      {1,
       "para p3i1      2 ;\npara p3i4      4 ;\nmseq i\n [%p3i1-2]\n 0\n 0\n [%p3i4-4]\n"
       "para p3j1      3 ;\nmseq j\n [%p3j1-3]\n"},
      {2,
       "para p3i1      2 ;\npara p3i4      4 ;\nmseq i\n [(%p3i1-2)/2]\n 0\n 0\n [(%p3i4-4)/2]\n"
       "para p3j1      3 ;\nmseq j\n [(%p3j1-3)/2]\n"},
  };
  for (const Case& c : cases) {
    setnodestep(c.step);
    EXPECT_EQ(journalof(d, [&] { mseqtemplate(3, 5, 2, 1, il, jl, kl); }), c.text) << c.step;
  }
  setnodestep(1);
}

}  // namespace
