// The boundary-plane table that "plane" fills: orientation codes, the
// normalised normal, the stone wall's words, what a redefinition keeps and
// what a refused plane leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/features/planes.h"
#include "core/textfmt.h"
#include "tests/support/session.h"

namespace planestest {

using namespace hx;

// What one plane must hold once a case's commands have run. A word left out of v is not compared,
// so each row lists just the words it is about.
struct Words {
  hxint n;
  const char* type;                 // the type word that stays ("" blank)
  hxint orient;
  std::vector<std::pair<int, double>> v;  // (word, value), words from 1
};

TEST(Planes, DefinitionsTakeTheirWords) {
  struct Case {
    const char* name;
    std::vector<std::string> commands;  // one "plane" each, what its prompts read
    hxint count;
    Words want;
  };
  // The normal is typed as the fifth to seventh numbers and stored in words 4 to 6 divided by its
  // length: 0 -2 0 makes word 5 -1.0, and 1 1 0 makes word 4 1/sqrt(2), given as a hex float to
  // pin the exact double. In the stone wall row, pen 0.25 follows wldwsl 9 and word 15 ends as
  // 0.25, not 9.
  const Case cases[] = {
      {"a normal along z, stored unit", {"1 0 0 0 0 0 5 0.1 symm ;\n"}, 1, {1, "symm", 3, {{4, 0.0}, {6, 1.0}}}},
      {"along y", {"2 0 0 0 0 -2 0 0 asym ;\n"}, 2, {2, "asym", 2, {{5, -1.0}}}},
      {"along x", {"1 0 0 0 3 0 0 0 symm ;\n"}, 1, {1, "symm", 1, {{4, 1.0}}}},
      {"oblique", {"1 0 0 0 1 1 0 0 symm ;\n"}, 1, {1, "symm", 0, {{4, 0x1.6a09e667f3bcdp-1}}}},
      {"the vector option", {"1 0 0 0 1 0 0 0 symm vector ;\n"}, 1, {1, "symm", 4, {}}},
      {"syf keeps the code 0", {"1 0 0 0 0 0 1 0 syf\n"}, 1, {1, "syf", 0, {}}},
      {"200 is accepted", {"200 0 0 0 0 0 1 0 sph\n"}, 200, {200, "sph", 0, {}}},
      {"a stone wall's options",
       {"3 0 0 0 0 0 1 0 ston wldwsl 9 pen 0.25 move 5 6 limit 1 2 3 4 5 disp 8 ;\n"},
       3,
       {3, "ston", 0, {{7, 5.0}, {8, 6.0}, {9, 1.0}, {12, 4.0}, {13, 5.0}, {14, 2.0}, {15, 0.25}, {16, 8.0}}}},
      {"friction words", {"1 0 0 0 0 0 1 0 ston stick cfric 0.4 ;\n"}, 1, {1, "ston", 0, {{14, 0.4}}}},
      {"a redefinition clears the motion and limits, keeps friction and load curve",
       {"1 0 0 0 0 0 1 0 ston wldnsl 7 move 5 6 limit 1 2 3 4 5 disp 8 ;\n", "1 0 0 0 1 0 0 0 symm ;\n"},
       1,
       {1, "symm", 1, {{7, 0.0}, {8, 0.0}, {9, 0.0}, {13, 0.0}, {14, 3.0}, {15, 7.0}, {16, 8.0}}}},
      {"a refused normal clears the earlier type and keeps the components typed",
       {"1 0 0 0 0 0 1 0 ston ;\n", "1 0 0 0 0 0 1e-10\n"},
       1,
       {1, "", 0, {{6, 1e-10}}}},
      {"a refused type is not kept", {"1 0 0 0 0 0 1 0 symm ;\n", "1 0 0 0 0 0 1 0 flat\n"}, 1, {1, "", 0, {}}},
      {"input ending before the type", {"1 0 0 0 0 0 1 0 ston ;\n", "1 0 0 0 0 0 1"}, 1, {1, "", 0, {}}},
      {"an illegal stone wall option keeps what came before",
       {"1 0 0 0 0 0 1 0 ston move 3 4 bogus\n"},
       1,
       {1, "ston", 0, {{7, 3.0}, {8, 4.0}}}},
      {"no plane beyond 200", {"201\n"}, 0, {200, "", 0, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hxtest::Session s;
    // planetable is global, so without this a row would start from the planes of the row before.
    planesreset();
    for (const std::string& cmd : c.commands) s.run(cmd, [] { planecmd(); });
    // The count is the highest number taken, not how many planes were defined: a lone plane 200
    // gives 200, while the refused 201 leaves 0.
    EXPECT_EQ(planetable.count, c.count);
    const Planerec& p = planetable.plane[c.want.n];
    // The type is a field of eight characters, so it is printed by length and not as a terminated
    // string.
    EXPECT_TRUE(wordis(p.type, c.want.type)) << std::string(p.type, 8);
    EXPECT_EQ(p.orient, c.want.orient);
    for (const auto& [w, v] : c.want.v) EXPECT_DOUBLE_EQ(p.v[w - 1], v) << "word " << w;
  }
  planesreset();
}

}  // namespace planestest
