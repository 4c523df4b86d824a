// The NEKTON and NEK5000 options and the flow-code selectors: the block
// nekpar read back word by word after whole runs, the logical answers,
// "nekopts" in both phases, and the TASCflow interface switch.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "analysis/options/flowopts.h"
#include "analysis/options/nekopts.h"
#include "analysis/options/optcmds.h"
#include "core/outcode.h"
#include "core/settings.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

struct Nekrun {
  int status = -1;
  std::string out;
};
Nekrun nekrun(const std::string& text) {
  hxtest::Hxrun r;
  r.put("case.hx", text + "\nend\n");
  Nekrun res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}
bool has(const Nekrun& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

// Word k (1..186) of the block, as the writers read it: an integer for the
// 47 switches, a real for the values.
double nekword(hxint k) {
  const Nekpar& p = nekpar();
  const char* base = reinterpret_cast<const char*>(&p) + 8 * (k - 1);
  if (k <= 47) {
    hxint v = 0;
    std::memcpy(&v, base, 8);
    return static_cast<double>(v);
  }
  double v = 0.0;
  std::memcpy(&v, base, 8);
  return v;
}

// The start values: the switches true at start, the non-zero values.
TEST(Nekopts, StartValues) {
  nekparreset();
  for (hxint k = 1; k <= 47; ++k) {
    const bool on = k == 1 || (k >= 17 && k <= 26) || k == 28 || k == 37 || k == 40 || k == 41 || k == 42;
    EXPECT_EQ(nekword(k), on ? -1.0 : 0.0) << k;
  }
  struct Start {
    hxint word;
    double value;
  };
  const Start starts[] = {{48, 1.0},  {49, 1.0},    {54, 1.0},  {55, 1.0},   {58, 1.0},    {65, 0.05},
                          {66, -1.0}, {67, 5.0},    {69, 1e-4}, {71, 0.01},  {72, 1.0},    {73, 0.25},
                          {74, 2.0},  {79, 100.0},  {80, 100.0}, {81, 1e-4}, {82, 1e-4},   {88, 1.0},
                          {94, 0.14}};
  for (hxint k = 48; k <= 186; ++k) {
    double expect = 0.0;
    for (const Start& s : starts)
      if (s.word == k) expect = s.value;
    EXPECT_EQ(nekword(k), expect) << k;
  }
}

// Each switch word answered "f" or "t", each value word a number of its
// own, all in one run: every word lands in its own place of the block.
TEST(Nekopts, EveryWordInItsPlace) {
  std::string words = "nekton3d\nnekopts\n";
  const char* const switches[] = {
      "ifflow",  "ifheat",   "iftran",   "ifnav1",   "ifnav2",   "ifnav3",   "ifnav4",   "ifnav5",
      "ifnav6",  "ifnav7",   "ifnav8",   "ifnav9",   "ifnav10",  "ifnav11",  "iftmsh1",  "iftmsh2",
      "iftmsh3", "iftmsh4",  "iftmsh5",  "iftmsh6",  "iftmsh7",  "iftmsh8",  "iftmsh9",  "iftmsh10",
      "iftmsh11", "iftmsh12", "ifaxis",  "ifstrs",   "ifsplit",  "ifmgrid",  "ifmodel",  "ifkeps",
      "ifmvbd",  "ifchar",   "ifvsht",   "iftlog",   "ifdirs",   "ifptbg",   "ifcomp",   "ifxyo",
      "ifvo",    "ifpo",     "ifto",     "iftgo",    "iflomach", "ifsync",   "ifuservp"};
  ASSERT_EQ(std::size(switches), 47u);
  // Odd words answered false, even words true, alternating the spellings.
  for (std::size_t k = 0; k < 47; ++k)
    words.append(switches[k]).append(k % 2 == 0 ? (k % 4 == 0 ? " f\n" : " false\n") : (k % 4 == 1 ? " t\n" : " true\n"));
  const char* const values[] = {
      "aneden", "anevis", "anebet", "anegth", "anepgr", "aneflo", "anerho", "anecon", "aneqvo", "anefin",
      "anenst", "anedt",  "aneioc", "aneiot", "aneios", "anemxh", "aneaxi", "anegri", "aneint", "anenor",
      "anediv", "anehel", "anenps", "anetlr", "anetla", "anecou", "anetor", "anetme", "anepop", "anegas",
      "anelom", "anemxg", "anemxn", "anetld", "anetln", "anengr", "anenr2", "anenr3", "anenr4", "anenr5",
      "anevhs", "anepoi", "anefsd", "aneirs", "anecnf", "anepge", "anemix", "anehip", "anehim", "anepss",
      "p06",    "p09",    "anenab", "anemhd", "aneuse", "anenpe", "anenbe", "p33",    "p34",    "p35",
      "anexmg"};
  std::vector<std::string> all(std::begin(values), std::end(values));
  for (int k = 40; k <= 51; ++k) all.push_back("p" + std::to_string(k));
  for (int k = 53; k <= 62; ++k) all.push_back("p" + std::to_string(k));
  all.push_back("anewds");
  for (int k = 64; k <= 115; ++k) all.push_back("p" + std::to_string(k));
  for (const char* w : {"anenlx", "anenly", "anenlz"}) all.push_back(w);
  ASSERT_EQ(all.size(), 139u);
  // Value word j (0-based) stores j + 0.5 into block word 48 + j.
  for (std::size_t j = 0; j < all.size(); ++j) words.append(all[j] + " " + std::to_string(j) + ".5\n");
  const Nekrun r = nekrun(words);
  ASSERT_EQ(r.status, 0) << r.out;
  for (hxint k = 1; k <= 47; ++k) EXPECT_EQ(nekword(k), k % 2 == 1 ? 0.0 : -1.0) << switches[k - 1];
  for (hxint j = 0; j < 139; ++j) EXPECT_EQ(nekword(48 + j), j + 0.5) << all[static_cast<std::size_t>(j)];
  EXPECT_EQ(nekpar().p100, 120.5);  // the 72nd value of the second group
}

// A logical answer other than t, true, f, false: the message, an input
// error, and the switch keeps its value.
TEST(Nekopts, IllegalLogicalValue) {
  Nekrun r = nekrun("nekton3d\nifheat t\nifflow yes");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - illegal logical value")) << r.out;
  EXPECT_EQ(nekpar().ifheat, nektrue);
  EXPECT_EQ(nekpar().ifflow, nektrue);
  // The whole word must match: "tr" is no answer.
  r = nekrun("nekton3d\nifheat tr");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(nekpar().ifheat, nekfalse);
}

// p52 and p63 are no words of the handler.
TEST(Nekopts, NoParameterWordsBetween) {
  hxint found = 1;
  optnekton("p52     ", found);
  EXPECT_EQ(found, 0);
  optnekton("p63     ", found);
  EXPECT_EQ(found, 0);
}

// "nekopts" at " control>" chooses NEKTON 3-D; at " merge>" it keeps 3-D
// and turns 2-D into NEK5000, after which the NEKTON words are not the
// option handler's.
TEST(Nekopts, CodeAdjusted) {
  const std::string part = "block 1 2 ; 1 2 ; 1 2 ; 0 1 ; 0 1 ; 0 1 ;\nendpart\nmerge\n";
  Nekrun r = nekrun("nekopts\nanegri 0.1");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(parmget(parm::defcode), Outcode::nekton3d);
  EXPECT_EQ(nekpar().anegri, 0.1);
  r = nekrun("nekton3d\n" + part + "nekopts\nanenst 200");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(parmget(parm::defcode), Outcode::nekton3d);
  EXPECT_EQ(nekpar().anenst, 200.0);
  r = nekrun("nekton2d\n" + part + "nekopts\nifflow f");
  EXPECT_EQ(parmget(parm::defcode), Outcode::nek5000);
  EXPECT_TRUE(has(r, " error - keyword ifflow   is not a recognized command")) << r.out;
  EXPECT_EQ(nekpar().ifflow, nektrue);
  // Under another code "nekopts" is no word at " merge>".
  r = nekrun("lsdyna keyword\n" + part + "nekopts");
  EXPECT_TRUE(has(r, " error - keyword nekopts  is not a recognized command")) << r.out;
  EXPECT_EQ(parmget(parm::defcode), Outcode::lsdyna_keyword);
}

// "tascint": "off" sets the flag, "on" clears it, any other answer changes
// nothing and says nothing; the next command is not taken.
TEST(Flowopts, TascflowInterfaceSwitch) {
  Nekrun r = nekrun("tascflow\ntascint off");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(tasintgen(-1), 1);
  EXPECT_EQ(tasintgen(-1), 1);  // the query leaves it
  r = nekrun("tascflow\ntascint off\ntascint yes\nnekton3d");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_FALSE(has(r, "error")) << r.out;
  EXPECT_EQ(tasintgen(-1), 1);
  EXPECT_EQ(parmget(parm::defcode), Outcode::nekton3d);
  r = nekrun("tascflow\ntascint off\ntascint on");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(tasintgen(-1), 0);
  // Each run starts with interfaces generated.
  ASSERT_EQ(nekrun("tascflow\ntascint off").status, 0);
  ASSERT_EQ(nekrun("tascflow").status, 0);
  EXPECT_EQ(tasintgen(-1), 0);
  EXPECT_EQ(tasintgen(1), 0);
  EXPECT_EQ(tasintgen(-1), 1);
  tascintreset();
}

// The CFX-4 and FLUENT handlers take no word: each goes on to the phase.
TEST(Flowopts, FlowCodesPassEveryWord) {
  for (const char* w : {"tascint ", "term    ", "ifflow  ", "abstep  "}) {
    hxint found = 1;
    optflow(w, found);
    EXPECT_EQ(found, 0) << w;
    found = 1;
    optfluent(w, found);
    EXPECT_EQ(found, 0) << w;
  }
  const Nekrun r = nekrun("cfx4\nflowopts\ntascint off");
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(has(r, " error - keyword tascint  is not a recognized command")) << r.out;
  EXPECT_EQ(tasintgen(-1), 0);
}

}  // namespace
