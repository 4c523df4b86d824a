// The ties the node merge keeps: the pairs that a joint of each kind, a
// node-set constraint and a constraint equation tie, and the nodes marked
// for the pair test.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "analysis/features/jointdefs.h"
#include "analysis/features/tiedpairs.h"
#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "partphase/sets/namedsets.h"
#include "tests/main/everyrun.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace tiedpairstest {

using namespace hx;
using hxtest::Session;

// A joint defined by "jd" with its nodes in slots 1, 2 ...
void joint(Session& s, const std::string& jd, hxint n, const std::vector<hxint>& nodes) {
  hxtest::everyone(s, jd);
  for (std::size_t k = 0; k < nodes.size(); ++k) jointnodeput(n, static_cast<hxint>(k + 1), nodes[k]);
}

// A node set of that name holding the nodes.
void nodeset(const char* name8, const std::vector<hxint>& nodes) {
  hxint n = 0, st = 0;
  nsetfind(std::string_view(name8, 8), n, st);
  for (const hxint node : nodes) nsetadd(n, node);
}

// An equation record as "mpce" stores it: length, term count, id, the
// dependent node and its freedom, the kind of the terms, the terms, c0.
void equation(hxint dep, hxint kind, const std::vector<hxint>& terms, hxint count) {
  std::vector<hxint> rec{0, count, 1, dep, 1, kind};
  rec.insert(rec.end(), terms.begin(), terms.end());
  rec.push_back(std::bit_cast<hxint>(0.0));
  rec[0] = static_cast<hxint>(rec.size());
  const hxint at = walen(wa::mpcerec);
  waensure(wa::mpcerec, at + rec[0]);
  for (std::size_t k = 0; k < rec.size(); ++k) wasetint(wa::mpcerec, at + 1 + static_cast<hxint>(k), rec[k]);
}
hxint packed(const char* name8) {
  hxint w = 0;
  packtext(name8, 8, &w, 1);
  return w;
}

struct Pair {
  hxint p, q;
  bool tied;
};

TEST(Tiedpairs, PairsOfEachTie) {
  struct Case {
    const char* name;
    std::vector<std::string> jd;            // "jd n ..." of joint n, one a joint
    std::vector<std::vector<hxint>> nodes;  // its nodes, slot by slot
    std::vector<std::string> mpc;           // node-set constraints on the sets below
    std::vector<std::pair<const char*, std::vector<hxint>>> sets;
    std::vector<std::vector<hxint>> lists;  // equations of node lists: dep, then one group's nodes
    std::vector<Pair> pairs;
  };
  const Case cases[] = {
      {"revolute", {"jd 1 rj ;"}, {{1, 2, 3, 4}}, {}, {}, {},
       {{2, 1, true}, {1, 2, true}, {3, 4, true}, {1, 3, false}, {2, 3, false}, {1, 1, false}}},
      {"cylindrical and planar as revolute", {"jd 1 cj ;", "jd 2 pj ;"}, {{1, 2, 3, 4}, {5, 6, 7, 8}}, {}, {}, {},
       {{4, 3, true}, {5, 6, true}, {6, 7, false}}},
      {"translational", {"jd 1 tj ;"}, {{1, 2, 3, 4, 5, 6}}, {}, {}, {},
       {{1, 4, true}, {3, 2, true}, {2, 1, true}, {1, 3, false}, {5, 6, false}}},
      {"spherical: both among its nodes, p equal to q too", {"jd 1 sj ;"}, {{5, 6}}, {}, {}, {},
       {{5, 5, true}, {6, 5, true}, {5, 7, false}}},
      {"universal", {"jd 1 uj ;"}, {{1, 2, 3, 4, 5}}, {}, {}, {}, {{1, 3, true}, {4, 2, true}, {1, 5, false}}},
      {"a shared constraint of sixteen nodes",
       {"jd 1 dx ;"},
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}}, {}, {}, {},
       {{1, 16, true}, {9, 3, true}, {16, 17, false}}},
      {"a spot weld's kind ties nothing", {"jd 1 sw ;"}, {{1, 2}}, {}, {}, {}, {{1, 2, false}}},
      {"each joint for itself", {"jd 1 sj ;", "jd 2 sj ;"}, {{1, 2}, {3, 4}}, {}, {}, {},
       {{1, 2, true}, {3, 4, true}, {1, 3, false}, {2, 4, false}}},
      {"a node-set constraint ties its members", {}, {}, {"mpc tie dx ;"}, {{"tie     ", {3, 8, 11}}}, {},
       {{3, 11, true}, {8, 3, true}, {3, 4, false}}},
      {"an equation ties its dependent node and its terms' nodes", {}, {}, {}, {}, {{7, 8, 9}},
       {{7, 9, true}, {8, 9, true}, {9, 7, true}, {7, 10, false}}},
      {"nothing defined", {}, {}, {}, {}, {}, {{1, 2, false}, {1, 1, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Session s;
    hxtest::Meshfixture m;
    for (std::size_t j = 0; j < c.jd.size(); ++j) joint(s, c.jd[j], static_cast<hxint>(j + 1), c.nodes[j]);
    for (const auto& [name, nodes] : c.sets) nodeset(name, nodes);
    for (const std::string& mpc : c.mpc) hxtest::everyone(s, mpc);
    for (const auto& l : c.lists) equation(l[0], 2, {static_cast<hxint>(l.size() - 1), l[1], l[2], 1, 0}, 1);
    const Tiedgroups ties = tiedgroups();
    for (const Pair& p : c.pairs) {
      EXPECT_EQ(ties.ties(p.p, p.q), p.tied) << p.p << " " << p.q;
      hxint r = 0;
      tiedpair(p.p, p.q, r);
      EXPECT_EQ(r, p.tied ? 1 : 0) << p.p << " " << p.q;
      r = 1;
      tiedpair(p.p, p.q, r);
      EXPECT_EQ(r, 1) << "r is never cleared";
    }
  }
}

// The marks: every node word of every joint whatever its kind, every member
// of a constrained node set, the dependent node and the nodes of every
// equation (a node-set term's members; a missing set none); nodes beyond
// the flags are passed over, the flags set before are kept.
TEST(Tiedpairs, MarksEveryNodeNamed) {
  Session s;
  hxtest::Meshfixture m;
  joint(s, "jd 1 rj ;", 1, {1, 2, 0, 0, 5});
  joint(s, "jd 2 sw ;", 2, {3});
  nodeset("tie     ", {6, 40});
  nodeset("terms   ", {9});
  hxtest::everyone(s, "mpc tie dy ;");
  equation(10, 2, {2, 11, 12, 1, 0}, 1);
  equation(13, 1, {packed("terms   "), 0, 1, packed("nosuch  "), 0, 1}, 2);
  std::vector<char> flags(20, 0);
  flags[19] = 1;
  tiedmark(flags);
  std::vector<hxint> marked;
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i] != 0) marked.push_back(static_cast<hxint>(i + 1));
  EXPECT_EQ(marked, (std::vector<hxint>{1, 2, 3, 5, 6, 9, 10, 11, 12, 13, 20}));
  EXPECT_TRUE(tiedgroups().ties(13, 9)) << "a node-set term ties its members to the dependent node";
  EXPECT_TRUE(tiedgroups().ties(6, 40)) << "a member beyond the flags is still tied";

  Session empty;
  hxtest::Meshfixture fresh;
  std::vector<char> none(8, 0);
  tiedmark(none);
  EXPECT_EQ(std::count(none.begin(), none.end(), 1), 0) << "no ties: nothing marked";
}

}  // namespace tiedpairstest
