// The failure-node split on hand-made meshes: the merged node table, the
// shells of the face file, the bricks of the brick file and the failure
// conditions of the nodal-condition file; the counts, the deck node of each
// incidence, and the copies that the writers' faces and solids take through
// the view.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "analysis/features/failnodes.h"
#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/outcode.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/meshfixture.h"

namespace failnodestest {

using namespace hx;

using Quad = std::array<hxint, 4>;

struct Case {
  const char* name;
  std::vector<hxint> map;                       // the merged number of rows 1..N
  std::vector<Quad> shells;                     // rows; a triangle's fourth 0
  std::vector<std::array<hxint, 8>> solids;     // rows of bricks of material 1
  std::vector<hxint> failrows;                  // the rows of the failure conditions, in file order
  Outcode code;
  std::array<hxint, 6> counts;                  // failcounts words 2 to 7: f, t, s, split nodes, b, new nodes
  std::vector<hxint> deck;                      // section 2: the deck node of each incidence
  std::vector<std::pair<Quad, Quad>> faces;     // a face's merged numbers and what facenodesub makes of them
  std::vector<std::array<hxint, 8>> solidsout;  // each solid's merged nodes after bricknodesub
};

// Lays the case out as the merge phase leaves it, and prepares the tables
// as the main program does before a deck.
void lay(const Case& c, hxint conditions) {
  const auto n = static_cast<hxint>(c.map.size());
  parmset(parm::nodesize, n);
  parmset(parm::outcode, c.code);
  waensure(wa::work7, nodecols * n);
  for (hxint i = 1; i <= n; ++i) wasetint(wa::work7, nodecolpos(n, Nodecol::merged, i), c.map[static_cast<std::size_t>(i - 1)]);
  for (const Quad& s : c.shells) {
    hxint rec[17] = {};
    for (int q = 0; q < 4; ++q) rec[Fc4w::nodes + q] = s[static_cast<std::size_t>(q)];
    rec[Fc4w::mat] = 1;
    scrfc4put(rec);
  }
  // A face condition between the shells: not a shell, so no ordinal.
  hxint cond[17] = {};
  cond[Fc4w::mat] = -16;
  scrfc4put(cond);
  for (const auto& b : c.solids) {
    hxint rec[10] = {};
    for (int q = 0; q < 8; ++q) rec[Br8w::nodes + q] = b[static_cast<std::size_t>(q)];
    rec[Br8w::mat] = 1;
    scrbr8put(rec);
  }
  double strain = 0.1;
  for (const hxint r : c.failrows) {
    hxint rec[10] = {};
    rec[Ncw::node] = r;
    rec[5] = std::bit_cast<hxint>(strain);
    rec[Ncw::kind] = 15;
    scrncput(rec);
    strain += 0.1;
  }
  setfailconditions(conditions);
  failnodelist();
  failnodesplit();
}

TEST(Failnodes, SplitsTheNodesOfEachElement) {
  constexpr Outcode kw = Outcode::lsdyna_keyword, other = Outcode::abaqus;
  const std::vector<Case> cases = {
      {"a shell pair sharing an edge of two failure nodes: the first keeps them, the second takes 7 and 8",
       {1, 2, 3, 4, 5, 6}, {{1, 2, 3, 4}, {2, 5, 6, 3}}, {}, {2, 3}, kw,
       {2, 4, 2, 2, 0, 2}, {2, 7, 3, 8},
       {{{2, 5, 6, 3}, {7, 5, 6, 8}}, {{6, 3, 2, 5}, {6, 8, 7, 5}}, {{1, 2, 3, 4}, {1, 2, 3, 4}}, {{1, 4, 5, 6}, {1, 4, 5, 6}}},
       {}},
      {"the same pair, the failure given twice and on the second shell's rows of the merged nodes",
       {1, 2, 3, 4, 5, 6, 2, 3}, {{1, 2, 3, 4}, {7, 5, 6, 8}}, {}, {2, 7, 3, 8, 2}, kw,
       {2, 4, 2, 2, 0, 2}, {2, 7, 3, 8}, {{{2, 5, 6, 3}, {7, 5, 6, 8}}}, {}},
      {"one failure node of three shells and no other node: H + 1 and H + 2",
       {1, 2, 3, 4, 5, 6, 7}, {{1, 2, 3, 4}, {2, 5, 6, 3}, {2, 7, 4, 1}}, {}, {2}, kw,
       {1, 3, 3, 1, 0, 2}, {2, 8, 9},
       {{{1, 2, 3, 4}, {1, 2, 3, 4}}, {{2, 5, 6, 3}, {8, 5, 6, 3}}, {{2, 7, 4, 1}, {9, 7, 4, 1}}}, {}},
      {"a failure node whose merged number a plain node has too: both shells take new nodes",
       {1, 2, 3, 4, 5, 6, 2}, {{1, 2, 3, 4}, {2, 5, 6, 3}}, {}, {2}, kw,
       {1, 2, 2, 1, 0, 2}, {7, 8}, {{{1, 2, 3, 4}, {1, 7, 3, 4}}, {{2, 5, 6, 3}, {8, 5, 6, 3}}}, {}},
      {"a plain node's shell keeps the merged number that a failure node's shell splits",
       {1, 2, 3, 4, 5, 6, 2}, {{1, 2, 3, 4}, {7, 5, 6, 3}}, {}, {2}, kw,
       {1, 1, 1, 1, 0, 1}, {7}, {{{1, 2, 3, 4}, {1, 7, 3, 4}}, {{2, 5, 6, 3}, {2, 5, 6, 3}}}, {}},
      {"a failure node of one shell only: no new node, the face unchanged",
       {1, 2, 3, 4}, {{1, 2, 3, 4}}, {}, {2}, kw, {1, 1, 1, 0, 0, 0}, {2}, {{{1, 2, 3, 4}, {1, 2, 3, 4}}}, {}},
      {"a triangle matches the face of a repeated number",
       {1, 2, 3, 4, 5}, {{1, 2, 3, 0}, {2, 4, 5, 3}}, {}, {3}, kw,
       {1, 2, 2, 1, 0, 1}, {3, 6}, {{{1, 2, 3, 3}, {1, 2, 3, 3}}, {{2, 4, 5, 3}, {2, 4, 5, 6}}}, {}},
      {"a shell and a solid of the keyword deck: the shell keeps the node, the solid takes 9",
       {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4}}, {{1, 2, 3, 4, 5, 6, 7, 8}}, {2}, kw,
       {1, 2, 1, 1, 1, 1}, {2, 9}, {{{1, 2, 3, 4}, {1, 2, 3, 4}}}, {{1, 9, 3, 4, 5, 6, 7, 8}}},
      {"another code ignores the solids: one incidence, no new node",
       {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4}}, {{1, 2, 3, 4, 5, 6, 7, 8}}, {2}, other,
       {1, 1, 1, 0, 0, 0}, {2}, {{{1, 2, 3, 4}, {1, 2, 3, 4}}}, {}},
      {"a condition on a row outside the table is passed over",
       {1, 2, 3, 4, 5, 6}, {{1, 2, 3, 4}, {2, 5, 6, 3}}, {}, {0, 99, -3, 2}, kw,
       {1, 2, 2, 1, 0, 1}, {2, 7}, {{{2, 5, 6, 3}, {7, 5, 6, 3}}}, {}},
  };
  for (const Case& c : cases) {
    for (const hxint conditions : {static_cast<hxint>(c.failrows.size()), hxint{1}}) {
      SCOPED_TRACE(std::string(c.name) + (conditions == 1 ? " (one condition counted)" : ""));
      hxtest::Meshfixture m;
      lay(c, conditions);
      const std::array<hxint, 6> counts{failcounts[Failw::nodes],      failcounts[Failw::incidences],
                                        failcounts[Failw::shells],     failcounts[Failw::splitnodes],
                                        failcounts[Failw::solids],     failcounts[Failw::newnodes]};
      EXPECT_EQ(counts, c.counts);
      Mergedfail view;
      failview(view);
      EXPECT_EQ(std::vector<hxint>(view.list.begin(), view.list.end()), c.deck);
      EXPECT_EQ(view.count, failcounts[Failw::newnodes]);
      for (const auto& [in, out] : c.faces) {
        Quad f = in;
        view.facenodesub(f.data());
        EXPECT_EQ(f, out);
      }
      for (std::size_t b = 0; b < c.solidsout.size(); ++b) {
        std::array<hxint, 8> nd{};
        for (int q = 0; q < 8; ++q) nd[static_cast<std::size_t>(q)] = c.map[static_cast<std::size_t>(c.solids[b][static_cast<std::size_t>(q)] - 1)];
        view.bricknodesub(static_cast<hxint>(b + 1), nd.data());
        EXPECT_EQ(nd, c.solidsout[b]);
      }
    }
  }
}

// The strains go with the failure nodes in the order their first condition
// comes, and the list records the kind of element each met last.
TEST(Failnodes, ListHoldsStrainsAndKinds) {
  hxtest::Meshfixture m;
  const Case c{"", {1, 2, 3, 4, 5, 6, 7, 8}, {{1, 2, 3, 4}}, {{1, 2, 3, 4, 5, 6, 7, 8}}, {3, 2, 3},
               Outcode::lsdyna_keyword, {}, {}, {}, {}};
  lay(c, 3);
  ASSERT_EQ(failcounts[Failw::nodes], 2);
  Mergedfail view;
  failview(view);
  ASSERT_EQ(view.ngroups(), 2);
  EXPECT_EQ(view.word(1, 1), 3);
  EXPECT_EQ(view.word(2, 1), 2);
  EXPECT_DOUBLE_EQ(view.strain(1), 0.1);
  EXPECT_DOUBLE_EQ(view.strain(2), 0.2);
  EXPECT_EQ(view.word(1, 4), failsolid);
  EXPECT_EQ(view.word(1, 2), 2);
  EXPECT_EQ(view.word(2, 3), 3);
  // Without conditions the tables are empty.
  setfailconditions(0);
  failview(view);
  EXPECT_EQ(view.ngroups(), 0);
  EXPECT_EQ(view.count, 0);
}

}  // namespace failnodestest
