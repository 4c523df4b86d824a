// The command text of each kind of recorded part command, rebuilt from the
// records that the part phase's own parsers made for a typed command.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "gui/dialogues/cmdkinds.h"
#include "gui/dialogues/cmdwrite.h"
#include "gui/dialogues/histrebuild.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/formula.h"
#include "part/precstore.h"
#include "tests/support/partrecs.h"

namespace cmdkindstest {

using namespace hx;

// The text of command number 2 (the first after the part's own) of a part
// that ran the commands; the run ends in the part phase, whose region
// store is still there.
std::string rebuilt(const std::string& commands, hxint& state, hxint& err) {
  hxtest::Partrun run;
  run.run(std::string(hxtest::cube3) + commands + "\n");
  EXPECT_EQ(run.status, 0) << commands << run.out;
  histrebuildreset();
  state = 9;
  err = -1;
  rebuildcmd(2, state, err);
  return histline();
}

TEST(Cmdkinds, TextOfCommandsThePartRecorded) {
  struct Case {
    const char* typed;
    const char* text;
  } cases[] = {
      {"b 1 1 1 2 2 2 dx 1 dy 1 ;", "b 1 1 1 2 2 2 dx 1 dy 1 ;"},
      {"de 1 1 1 2 2 2", "de 1 1 1 2 2 2"},
      {"ilin 1 1 1 3 3 3", "ilin 1 1 1 3 3 3"},
      {"ll 1 1 1 3 1 1 1 6 0 0 1 4", "ll 1 1 1 3 1 1 1 6.0 0.0 0.0 1.0 4.0"},
      {"mt 2 1 1 3 2 2 2", "mt 2 1 1 3 2 2 2"},
      {"th 1 1 1 3 3 1 0.1", "th 1 1 1 3 3 1 0.1"},
      {"fc 2 1 1 2 1 1 1 1.0 0 0 -1", "fc 2 1 1 2 1 1 1 1.0 0.0 0.0 -1.0"},
      {"fd 1 1 2 2 2 2 4 0.01 0 0 1", "fd 1 1 2 2 2 2 4 0.01 0.0 0.0 1.0"},
      {"spdp 1 1 1 1 1 1 1 m 1 dx dy dz ;", "spdp 1 1 1 1 1 1 1 m 1.0 dx dy dz ; ;"},
      {"tme 1 1 1 3 3 3 50 1e-9 1", "tme 1 1 1 3 3 3 50 1.00000E-09 1.0"},
      {"res 1 1 1 2 1 1 i 1.5", "res 1 1 1 2 1 1 i 1.5"},
      {"nds 1 1 2 2 1 2 i 7", "nds 1 1 2 2 1 2 i 7"},
      {"pr 1 1 3 3 3 3 1 2.5", "pr 1 1 3 3 3 3 1 2.5"},
      {"cv 1 1 2 2 2 2 2 10.0 3 300.0 1.25", "cv 1 1 2 2 2 2 2 10.0 3 300.0 1.25"},
      {"ibm 1 1 1 2 1 1 1 1 2 none 1", "ibm 1 1 1 2 1 1 1 1 2 none 1 ;"},
      {"sc 2 1 1 2 3 3 k", "sc 2 1 1 2 3 3 k"},
      {"ndl 1 1 1 2 1 2 1 10.0", "ndl 1 1 1 2 1 2 1 10.0"},
      {"tmplt 1 1 1 3 3 1 1", "tmplt 1 1 1 3 3 1 1"},
      {"chz 1 1 1 2 2 1 2", "chz 1 1 1 2 2 1 2"},
      {"esmp 1 1 1 2 1 1 0 2 0.3", "esmp 1 1 1 2 1 1 0 2 0.3"},
      {"supblk 1 1 1 3 3 3", "supblk 1 1 1 3 3 3"},
      {"lin 1 1 1 3 3 3", "lin 1 1 1 3 3 3"},
      {"or 1 1 1 3 3 3 i j", "or 1 1 1 3 3 3 i j"},
      {"drs 1 1 1 3 1 1 i 1.5 0.5", "drs 1 1 1 3 1 1 i 1.5 0.5"},
      {"jt 1 1 n 3 1 1 ;", "jt 1 1 n 3 1 1 ;"},
      {"tepro 1 1 1 3 3 3 7 x+y ; z ;", "tepro 1 1 1 3 3 3 7 x+y ; z ;"},
      {"x= x*2+1", "x= (x*2.0)+1.0"},
      {"y= sin((x+1)*(z+1))-max(x,y,z)", "y= sin((x+1.0)*(z+1.0))-max(x,y,z)"},
      {"pb 1 1 1 1 1 1 xz 0.5 0.25", "pb 1 1 1 1 1 1 xz 0.5 0.25"},
      {"mb 1 1 1 3 3 3 y 0.5", "mb 1 1 1 3 3 3 y 0.5"},
      {"sf 1 1 3 3 3 3 sp 0 0 0 5", "sf 1 1 3 3 3 3 sp 0.0 0.0 0.0 5.0"},
      {"relax 1 1 2 3 3 2 & 1 1 1 3 3 1 20 0 1", "relax 1 1 2 3 3 2 & 1 1 1 3 3 1 20 0.0 1.0"},
      {"nset 1 1 2 3 2 2 or top", "nset 1 1 2 3 2 2 or top"},
      // The progression's lists as the part keeps them: a single entry
      // doubled, each list's group ended by 0.
      {"bi 1 3 ; 1 2 ; 3 ; dz 1 ;", "bi 1 3 0 ; 1 2 0 ; 3 3 0 ; dz 1 ;"},
      {"npb 1 1 1 3 3 3", "npb 1 1 1 3 3 3"},
      {"vvhg 1 1 1 3 3 3 2 x+y+z", "vvhg 1 1 1 3 3 3 2 (x+y)+z ;"},
      {"fv 1 1 1 3 3 3 2 1.5 exclude birth 0.5 1 0 0", "fv 1 1 1 3 3 3 2 1.5 exclude birth 0.5 1.0 0.0 0.0"},
  };
  for (const Case& c : cases) {
    hxint state = 9, err = -1;
    const std::string t = rebuilt(c.typed, state, err);
    EXPECT_EQ(err, 0) << c.typed;
    EXPECT_EQ(state, 0) << c.typed;
    EXPECT_EQ(t, c.text) << c.typed;
    // The text runs again to the same command.
    EXPECT_EQ(rebuilt(t, state, err), t) << c.typed;
  }
}

TEST(Cmdkinds, ARowForEveryKindWithAText) {
  // The lists that are never looked up or have no command text.
  const Plist without[] = {Plist::blocks,  Plist::measure, Plist::bbpairs, Plist::setcons,
                           Plist::bludebb, Plist::holes,   Plist::matsegs, Plist::geop};
  int rows = 0;
  for (int i = 0; i < preckinds; ++i) {
    const Plist k = plistat(i);
    const bool listed = std::find(std::begin(without), std::end(without), k) != std::end(without);
    const bool numbered = i == 0 || i >= plistindex(Plist::vorur) + 1;  // no list of these numbers
    EXPECT_EQ(cmdkindknown(k), !listed && !numbered) << i + 1;
    rows += cmdkindknown(k) ? 1 : 0;
  }
  EXPECT_EQ(rows, 53);
}

// A record whose expression lies outside the expression store, or has no
// text, is not rebuilt: no part of the command reaches a dialogue.
TEST(Cmdkinds, ABrokenExpressionIsNoCommand) {
  for (const hxint count : {hxint{1000000}, hxint{-1}}) {
    hxtest::Partrun run;
    run.run(std::string(hxtest::cube3) + "x= x*2+1\n");
    ASSERT_EQ(run.status, 0) << run.out;
    const Precitem r = *precrecords(Plist::exprs).begin();
    if (count > 0) {
      precsetword(r.pos, Exprw::expr, count);
    } else {
      // The first token made an operator without operands.
      const hxint at = precword(r.pos, Exprw::expr + 1);
      wasetint(wa::expressions, at + 1, op_add);
    }
    histrebuildreset();
    hxint state = 9, err = -1;
    rebuildcmd(2, state, err);
    EXPECT_EQ(err, 1) << count;
    EXPECT_EQ(histline(), "") << count;
  }
}

TEST(Cmdkinds, StateOfADeactivatedCommand) {
  hxint state = 9, err = -1;
  EXPECT_EQ(rebuilt("de 1 1 1 2 2 2\ndecmd 2", state, err), "de 1 1 1 2 2 2");
  EXPECT_EQ(err, 0);
  EXPECT_EQ(state, 1);
}

TEST(Cmdwrite, InfixTextOfPostfixTokens) {
  struct Case {
    std::vector<std::int64_t> codes;
    std::vector<double> values;
    bool ok;
    const char* text;
  } cases[] = {
      {{op_x, op_number, op_mul, op_number, op_add}, {0, 2, 0, 1, 0}, true, " (x*2.0)+1.0"},
      // a+b*c and (a+b)*c
      {{op_x, op_y, op_z, op_mul, op_add}, {0, 0, 0, 0, 0}, true, " x+(y*z)"},
      {{op_x, op_y, op_add, op_z, op_mul}, {0, 0, 0, 0, 0}, true, " (x+y)*z"},
      // a function's operands are written as they are, deepest first
      {{op_x, op_y, op_add, op_z, op_number, op_max}, {0, 0, 0, 0, 0, 3}, true, " max(x+y,z,0.0)"},
      {{op_x, op_y, op_atan2, op_sqrt}, {0, 0, 0, 0}, true, " sqrt(atan2(x,y))"},
      {{op_rand0, op_x, op_norm1, op_sub}, {0, 0, 0, 0}, true, " rand()-norm(x)"},
      {{}, {}, true, " "},                                     // no tokens: the blank
      {{op_x, op_add}, {0, 0}, false, ""},                     // an operand missing
      {{op_x, op_y}, {0, 0}, false, ""},                       // two results
      {{op_array + 3}, {0}, false, ""},                        // a data array has no text
      {{op_x, op_number, op_max}, {0, 0, -2}, false, ""},      // a negative count
      {{-1}, {0}, false, ""},                                  // no such function
  };
  for (const Case& c : cases) {
    std::string t;
    EXPECT_EQ(cmdexpr(t, c.codes.data(), c.values.data(), static_cast<hxint>(c.codes.size())), c.ok) << c.text;
    EXPECT_EQ(t, c.text);
  }
  // A stack of more than the entries it holds.
  std::vector<std::int64_t> codes(static_cast<std::size_t>(cmdexprstack) + 1, op_x);
  std::vector<double> values(codes.size(), 0.0);
  for (std::size_t e = 0; e < static_cast<std::size_t>(cmdexprstack); ++e) codes.push_back(op_add);
  values.resize(codes.size(), 0.0);
  std::string t;
  EXPECT_FALSE(cmdexpr(t, codes.data(), values.data(), static_cast<hxint>(codes.size())));
  codes.erase(codes.begin());
  codes.pop_back();
  values.resize(codes.size());
  EXPECT_TRUE(cmdexpr(t, codes.data(), values.data(), static_cast<hxint>(codes.size())));
}

TEST(Cmdwrite, NumbersAndRegions) {
  std::string t = "k";
  const std::int64_t ints[] = {-3, 12, 12345678901LL};
  cmdints(t, ints, 3);
  const double reals[] = {0.0, 2.5, -1.25};
  cmdreals(t, reals, 3);
  EXPECT_EQ(t, "k -3 12 ********** 0.0 2.5 -1.25");
  Cmdregion r;
  r.form = 2;
  r.lists[0] = {1, 4};
  r.lists[1] = {1, 3};
  r.lists[2] = {2};
  cmdkey(t, "b", r.form);
  cmdregion(t, r);
  EXPECT_EQ(t, "bi 1 4 ; 1 3 ; 2 ;");
}

}  // namespace cmdkindstest
