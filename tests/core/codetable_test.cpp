// The table of analysis codes: one descriptor per code, what each is asked,
// the words that choose it, and what the layers attach to it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "core/codetable.h"
#include "core/settings.h"

namespace {

using namespace hx;

// Pads with blanks to the full eight characters and adds no terminator, so "stl" becomes "stl" and
// five blanks. The word must have at most 8 characters, as "lsdyna3d" has; a longer one would be
// copied past the end of the array.
std::array<char, 8> word8(const char* w) {
  std::array<char, 8> a;
  std::memset(a.data(), ' ', 8);
  std::memcpy(a.data(), w, std::strlen(w));
  return a;
}
// Passes on a pointer into the array. The temporary that word8 returns lives to the end of the
// full expression, so the tests nest both calls inside the lookup itself.
Wordview wv(const std::array<char, 8>& a) { return Wordview(a.data(), 8); }

TEST(Codetable, EveryNamedCodeHasOneDescriptor) {
  std::set<hxint> seen;
  for (const Codedesc& d : codetable()) {
    // The second member of insert's result is false for a number already in the set, so two
    // descriptors with one number fail here.
    EXPECT_TRUE(seen.insert(codenum(d.code)).second) << codenum(d.code);
    // Compares addresses, not contents: the lookup has to return the very element of the table.
    EXPECT_EQ(codedesc(d.code), &d);
    EXPECT_FALSE(d.title.empty()) << codenum(d.code);
    // Every deck code has a name that chooses it; only a definition code has none.
    EXPECT_EQ(d.names.empty(), d.caps.has(Cap::nodeck)) << codenum(d.code);
  }
  // The numbers that name no code.
  for (hxint n : {0, 1, 11, 18, 19, 20, 21, 22, 26, 65, -1}) EXPECT_EQ(codedesc(static_cast<Outcode>(n)), nullptr) << n;
  // Changes with each descriptor added to or removed from the table.
  EXPECT_EQ(seen.size(), 56u);
}

TEST(Codetable, CapabilitiesAsThePartBuildAndTheDispatcherAskThem) {
  struct Row {
    Cap cap;
    std::set<hxint> codes;
  };
  // Each set is complete: a code left out of it is required not to have the capability.
  const Row rows[] = {
      {Cap::taskblocks, {2, 24, 29, 38, 40, 43, 46, 57}},
      {Cap::blockfiles, {24, 29, 35, 38, 39, 40, 43, 46, 57}},
      {Cap::ownnumbering, {24, 29, 35, 38, 39, 40, 43}},
      {Cap::noblockshells, {2, 24, 29, 38, 40, 43}},
      {Cap::noblocktrans, {2, 57}},
      {Cap::thickshells, {5, 8, 9}},
      {Cap::brickrotfixed, {4, 6, 37}},
      {Cap::triquadratic, {56, 58, 59}},
      {Cap::symmsplit, {9, 28}},
      {Cap::totalmass, {3, 4, 5, 6, 7, 8, 9, 10, 12, 16, 17, 27, 28, 31, 32, 48, 49}},
      {Cap::sectthick, {4, 5, 6, 12, 14, 17}},
      {Cap::tablesectthick, {8, 9}},
      {Cap::shellrefword, {4, 5, 6}},
      {Cap::material2kind, {2}},
      {Cap::beamlinesects, {56, 58, 59}},
  };
  // The loop also passes numbers that have no descriptor, such as 0, 1 and 11, and codehas must
  // answer false for them.
  for (const Row& r : rows)
    for (hxint n = 0; n <= outcodemax; ++n)
      EXPECT_EQ(codehas(static_cast<Outcode>(n), r.cap), r.codes.count(n) == 1)
          << "code " << n << " capability " << static_cast<int>(r.cap);
}

TEST(Codetable, WordsChooseTheirCodes) {
  struct Row {
    const char* word;
    hxint code;  // 0: names no code
  };
  // A name has to match far enough: "universa" chooses 25, but its beginning "univ" chooses
  // nothing.
  const Row names[] = {{"autodyne", 2}, {"fnike3d", 4}, {"ne/nastr", 16}, {"universa", 25},
                       {"flow3d", 29},  {"cfd-ace", 40}, {"kiva5", 51},   {"cfx5a", 52},
                       {"univ", 0},     {"ztol", 0},     {"nekton", 0}};
  for (const Row& r : names) {
    const Codedesc* d = codenamed(wv(word8(r.word)));
    // A null result is turned into 0, which cannot be mistaken for a code because no descriptor
    // has that number.
    EXPECT_EQ(d == nullptr ? 0 : codenum(d->code), r.code) << r.word;
  }
  // A word of two codes is told apart by its question.
  EXPECT_EQ(codenamed(wv(word8("lsdyna3d")), "keyword")->code, Outcode::lsdyna_keyword);
  EXPECT_EQ(codenamed(wv(word8("lsdyna")), "fixed")->code, Outcode::lsdyna_fixed);
  // With a question given, a word that fits is not enough: "stl" with "3" finds a code, with "5"
  // it gives null.
  EXPECT_EQ(codenamed(wv(word8("stl")), "3")->code, Outcode::stl3);
  EXPECT_EQ(codenamed(wv(word8("stl")), "5"), nullptr);
  // Without a question the shared word still finds a descriptor, and its ask field tells which
  // question decides between the codes.
  EXPECT_EQ(codenamed(wv(word8("lsdyna")))->ask, Codeask::fixedkeyword);
  // Material and option words, by phase.
  EXPECT_EQ(matfamily(wv(word8("patmats")), true), Outcode::neutral);
  // The flag is the phase, and a word answers in its own phase only: patmats for true, nekmats for
  // false.
  EXPECT_EQ(matfamily(wv(word8("patmats")), false), Outcode::none);
  EXPECT_EQ(matfamily(wv(word8("nekmats")), false), Outcode::nekton3d);
  EXPECT_EQ(matfamily(wv(word8("nekmats")), true), Outcode::none);
  EXPECT_EQ(matfamily(wv(word8("lsdythmt")), false), Outcode::lsdyna_fixed);
  EXPECT_TRUE(codedesc(matfamily(wv(word8("flowmats")), true))->matselectonly);
  EXPECT_EQ(optfamily(wv(word8("flueopts")), false), Outcode::fluentopts);
  EXPECT_EQ(optfamily(wv(word8("abaqstep")), true), Outcode::abaqus);
  // Material and option words are looked up apart, so abaqmats is no option word although abaqstep
  // is one.
  EXPECT_EQ(optfamily(wv(word8("abaqmats")), true), Outcode::none);
  // The option word nekopts answers for true, the opposite phase to the material word nekmats of
  // the same code.
  EXPECT_EQ(optfamily(wv(word8("nekopts")), true), Outcode::nekton3d);
  EXPECT_EQ(optfamily(wv(word8("nekopts")), false), Outcode::none);
}

TEST(Codetable, DensityWords) {
  EXPECT_EQ(codedesc(Outcode::nastran)->densityword, 24);
  EXPECT_EQ(codedesc(Outcode::ansys)->densityword, 78);
  EXPECT_EQ(codedesc(Outcode::marc)->densityword, -1);
  EXPECT_EQ(densitybymodel(11), 3);
  EXPECT_EQ(densitybymodel(4), 11);
  // A model number without an entry gives 0, unlike the -1 in marc's descriptor above.
  EXPECT_EQ(densitybymodel(99), 0);
}

// The program's start-up (the test main's hookinit) attaches what is built.
TEST(Codetable, AttachedAtStartUp) {
  EXPECT_NE(codewriter(Outcode::lsdyna_keyword), nullptr);
  EXPECT_NE(codewriter(Outcode::lsdyna_fixed), nullptr);
  EXPECT_NE(codewriter(Outcode::dyna3d), nullptr);
  EXPECT_NE(codewriter(Outcode::cfx4), nullptr);
  EXPECT_EQ(codewriter(Outcode::none), nullptr);
  // Every code that names a deck has its writer.
  for (const Codedesc& d : codetable())
    if (!d.caps.has(Cap::nodeck)) {
      EXPECT_NE(codewriter(d.code), nullptr) << d.title;
    }
  EXPECT_NE(codecmds(Outcode::lsdyna_fixed).material, nullptr);
  // Both LS-DYNA codes share one option handler, so a change to it acts on both formats.
  EXPECT_EQ(codecmds(Outcode::lsdyna_fixed).option, codecmds(Outcode::lsdyna_keyword).option);
  EXPECT_NE(codecmds(Outcode::lsdyna_keyword).settingsreset, nullptr);
  // The handlers of a code are attached singly: cfx4 has one for options and none for materials,
  // so each pointer needs its own null test.
  EXPECT_EQ(codecmds(Outcode::cfx4).material, nullptr);
  EXPECT_NE(codecmds(Outcode::cfx4).option, nullptr);
}

}  // namespace
