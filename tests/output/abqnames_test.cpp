// The set names of an ABAQUS deck, each once in its name space as the
// deck's readers take names: the named sets keep theirs, the deck's own
// sets and the later of two named sets of one name give way.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "output/abaqus/abqnames.h"

namespace abqnamestest {

using hx::Abqnames;
using hx::Abqspace;

std::string name8(const char* s) {
  std::string n(s);
  n.resize(8, ' ');
  return n;
}

TEST(Abqnames, KeyDropsBlanksInCapitals) {
  // An underscore is a name's own character (P_M1 and PM1 are two names).
  const std::pair<const char*, const char*> cases[] = {
      {"PM1     ", "PM1"}, {"pm1", "PM1"}, {"P_M1", "P_M1"}, {"PM       1", "PM1"}, {"C0004a", "C0004A"}, {"", ""}};
  for (const auto& [in, out] : cases) EXPECT_EQ(Abqnames::key(in), out) << in;
}

TEST(Abqnames, OwnNamesGiveWayToNamedSetsOfTheirSpaceOnly) {
  Abqnames n;
  n.named(Abqspace::elements, {{2, name8("pm1")}, {3, name8("BM1X")}, {4, name8("top")}, {5, name8("bm1")}});
  n.named(Abqspace::nodes, {{2, name8("PART_1")}});
  struct Case {
    Abqspace s;
    const char* own;
    const char* deck;
  };
  const Case cases[] = {
      {Abqspace::elements, "PM1", "PM1X"},
      // Asked again: the same name, for the card and for every referrer.
      {Abqspace::elements, "PM       1", "PM1X"},
      {Abqspace::elements, "PM2", "PM2"},
      // BM1X is a named set's too, so the next free one.
      {Abqspace::elements, "BM1", "BM1X2"},
      // An underscore is a character of the name: PART_1 is not PART1.
      {Abqspace::nodes, "PART1", "PART1"},
      {Abqspace::nodes, "PM1", "PM1"},
      {Abqspace::surfaces, "TOP", "TOP"},
  };
  for (const Case& c : cases) EXPECT_EQ(n.own(c.s, c.own), c.deck) << c.own;
  // The named sets keep their names.
  EXPECT_EQ(n.of(Abqspace::elements, 2, name8("pm1")), name8("pm1"));
  EXPECT_EQ(n.of(Abqspace::elements, 3, name8("BM1X")), name8("BM1X"));
}

TEST(Abqnames, TheLaterOfTwoNamedSetsOfOneNameGivesWay) {
  Abqnames n;
  // Top and TOP are one name to the readers; TOPX is a third set's;
  // T_op another name, whose underscore comes back as the stand-in that
  // the card writes as an underscore.
  n.named(Abqspace::surfaces,
          {{2, name8("Top")}, {3, name8("TOP")}, {4, name8("TOPX")}, {5, name8("side")}, {6, name8("T_op")}});
  EXPECT_EQ(n.of(Abqspace::surfaces, 2, name8("Top")), name8("Top"));
  EXPECT_EQ(n.of(Abqspace::surfaces, 6, name8("T_op")), std::string("T") + hx::abqnameunder + "op    ");
  EXPECT_EQ(n.of(Abqspace::surfaces, 3, name8("TOP")), "TOPX2");
  EXPECT_EQ(n.of(Abqspace::surfaces, 4, name8("TOPX")), name8("TOPX"));
  EXPECT_EQ(n.of(Abqspace::surfaces, 5, name8("side")), name8("side"));
  // A name the deck makes is clear of the changed one too.
  EXPECT_EQ(n.own(Abqspace::surfaces, "TOP"), "TOPX3");
}

}  // namespace abqnamestest
