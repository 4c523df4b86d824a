// Card text of the keyword deck: packing, the free-format number texts, the
// material fields, the deck identifiers around an excluded part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/units.h"
#include "merge/gather.h"
#include "output/cardtext.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace {

using namespace hx;

TEST(Cardtext, Commapack) {
  const std::pair<std::string, std::string> cases[] = {
      {"       1     2.5 |        7.0", "1,2.5,,7.0"},
      {"       1 | | |", "1,,,"},
      {"| | | | | | |", ",,,,,,"},
      {"      12             3.0", "12,3.0"},
      {"    ", ""},
      {"a |b", "a,|b"},
  };
  for (const auto& [in, out] : cases) {
    std::string s = in;
    EXPECT_EQ(commapack(s), static_cast<hxint>(out.size())) << in;
    EXPECT_EQ(s, out) << in;
  }
}

TEST(Cardtext, Realtext) {
  const std::pair<double, std::string> cases[] = {
      {0.0, "0.0"},          {1.5, " 1.5"},          {2.0, " 2."},
      {-2.0, "-2."},         {0.25, " 0.25"},        {12.5, " 12.5"},
      {999999.96, " 1000000."},  {123456.7, " 123456.7"}, {1e-7, " 0.1000000E-06"},
      {0.00001234, " 0.00001234"}, {123456789.0, " 123456789.0"}, {1e15, " 0.1000000E+16"},
      // The margin keeps seven digits below 1 and rounds up into the next
      // decade only what would round there.
      {0.9999999, " 0.9999999"}, {0.99999996, " 1."}, {9.999999, " 9.999999"},
      // From 1e9 on the point is followed by one more zero a decade.
      {2500000000.0, " 2500000000.00"}, {-2500000000.0, "-2500000000.00"},
      {999999999.6, " 1000000000.00"}, {5e13, " 50000000000000.000000"},
  };
  for (const auto& [v, text] : cases) {
    std::string s;
    realtext(s, v);
    EXPECT_EQ(s, text) << v;
  }
}

TEST(Cardtext, IntegersAreNeverCut) {
  std::string s;
  inttext(s, -42);
  s += ',';
  inttext(s, 1234567890123);
  EXPECT_EQ(s, "-42,1234567890123");
  std::string f;
  EXPECT_TRUE(intfield(f, 12345678, 8));
  EXPECT_FALSE(intfield(f, 123456789, 8));
  EXPECT_EQ(f, "12345678");
}

}  // namespace


namespace {

// An excluded part keeps its nodes' file numbers (5, 9, 12); the nodes of
// the other parts are numbered around them.
TEST(Cardtext, DeckIdentifiersAroundAnExcludedPart) {
  ASSERT_TRUE(wainit(100000));
  const hxint n = 12;
  part::mesh = Meshcounts{};
  part::mesh.nnode = n;
  partroom(3);
  const hxint ranges[3][2] = {{1, 2}, {3, 5}, {6, 12}};
  for (hxint p = 1; p <= 3; ++p) {
    setpartint(p, Partint::firstnode, ranges[p - 1][0]);
    setpartint(p, Partint::lastnode, ranges[p - 1][1]);
  }
  waensure(wa::work7, nodecols * n);
  for (hxint i = 1; i <= n; ++i) wasetint(wa::work7, nodecolpos(n, Nodecol::merged, i), i);
  waensure(wa::exclparts, exclwords);
  wasetint(wa::exclparts, 1, 2);
  wasetint(wa::exclparts, 2, 3);  // three node file numbers at offset 0
  wasetint(wa::exclparts, 3, 0);
  waensure(wa::exclnodemap, 6);
  const hxint files[6] = {5, 9, 12, 5, 9, 12};
  for (hxint k = 0; k < 6; ++k) wasetint(wa::exclnodemap, k + 1, files[k]);
  part::exclparts.count = 1;
  output::idoffsets = Idoffsets{};
  parmset(parm::nparts, 3);
  hx::Deck deck(deckunit);
  const Deckscope scope(deck, mrgview());
  deckidstart(Idkind::node);
  std::vector<hxint> ids;
  for (hxint c = 1; c <= n; ++c) ids.push_back(deckid(Idkind::node, c));
  deckidfreeze(Idkind::node);
  EXPECT_EQ(ids, (std::vector<hxint>{1, 2, 5, 9, 12, 3, 4, 6, 7, 8, 10, 11}));
  // After the phase a request gives the number handed out in it.
  EXPECT_EQ(deckid(Idkind::node, 4), 9);
  part::exclparts.count = 0;
  output::idoffsets.nodes = 1000;
  EXPECT_EQ(deckid(Idkind::node, 7), 1007);
  output::idoffsets = Idoffsets{};
  parmset(parm::nparts, 0);
}

}  // namespace
