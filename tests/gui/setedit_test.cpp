// The set editor's state: the membership sizes by kind, the "Nodes
// Required" button a kind change leaves on, the set names accepted, and
// the members kept apart by kind.
#include <gtest/gtest.h>

#include <string>

#include "gui/tools/setedit.h"

namespace seteditest {

using namespace hx;

TEST(Setedit, SizeByKind) {
  // N 1000, NS 130, NB 70, NBM 65, NQS 10, NQB 20, NQBM 3, P 4, T 129.
  const Setedcounts c{1000, 130, 70, 65, 10, 20, 3, 4, 129};
  struct Row {
    hxint kind, size;
  };
  const Row rows[] = {
      {setkind::nodes, 1000 / 64 + 1},
      {setkind::shells, 130 / 64 + 1},
      {setkind::bricks, 140 / 64 + 1000 / 64 + 3},
      {setkind::faces, (130 + 420 + 10 + 120) / 64 + 420 / 64 + 120 / 64 + 6},
      {setkind::beams, 65 / 64 + 1},
      {setkind::qshells, 10 / 64 + 1},
      {setkind::qbricks, 40 / 64 + 1000 / 64 + 3},
      {setkind::polygons, 4 + 128 / 64 + 2},
      {setkind::qbeams, 3 / 64 + 1},
      {0, 0},
      {10, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(setedsize(r.kind, c), r.size) << "kind " << r.kind;
  // Without polygon surfaces: P + 2.
  EXPECT_EQ(setedsize(setkind::polygons, Setedcounts{0, 0, 0, 0, 0, 0, 0, 7, 0}), 9);
  // Every member bit fits in its kind's membership.
  EXPECT_GE(setedsize(setkind::faces, c) * 64, 6 * 70 + 130 + 6 * 20 + 10 + 1);
  EXPECT_GE(setedsize(setkind::nodes, Setedcounts{64}) * 64, 65);
}

TEST(Setedit, ButtonAfterKindChange) {
  const hxint mid = setedmidbutton;
  struct Row {
    hxint kind, before, after;
  };
  const Row rows[] = {
      {setkind::nodes, 8, 1},     {setkind::shells, 8, 4},   {setkind::shells, 2, 2},
      {setkind::shells, mid, 4},  {setkind::qshells, 5, 4},  {setkind::bricks, 8, 8},
      {setkind::bricks, mid, 8},  {setkind::faces, 8, 4},    {setkind::faces, mid, mid},
      {setkind::beams, 8, 2},     {setkind::beams, 1, 1},    {setkind::qbeams, 8, 3},
      {setkind::polygons, mid, 4}, {setkind::qbricks, 5, 5},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(setedbutton(r.kind, r.before), r.after) << "kind " << r.kind << " from " << r.before;
    EXPECT_TRUE(setedsensitive(r.kind, r.after));
  }
  EXPECT_FALSE(setedsensitive(setkind::bricks, mid));
  EXPECT_FALSE(setedsensitive(setkind::nodes, 2));
  EXPECT_EQ(setedbuttoncount(mid), 5);
}

TEST(Setedit, StateFollowsKind) {
  seteditreset();
  const Setedcounts c{100, 10, 8, 4, 0, 0, 0, 0, 0};
  seteditkind(setkind::bricks, c);
  ASSERT_TRUE(seteditbutton(8));
  // A kind whose objects cannot reach 8 takes its greatest count.
  seteditkind(setkind::beams, c);
  EXPECT_EQ(setedit().required, 2);
  EXPECT_FALSE(seteditbutton(3));
  EXPECT_EQ(setedit().required, 2);
  seteditkind(setkind::shells, c);
  ASSERT_TRUE(seteditbutton(setedmidbutton));
  EXPECT_EQ(setedit().required, setedmid);
  ASSERT_TRUE(seteditput(10, 1));
  EXPECT_TRUE(seteditget(10));
  EXPECT_FALSE(seteditput(setedsize(setkind::shells, c) * 64, 1));
  // A new kind empties the set.
  seteditkind(setkind::nodes, c);
  EXPECT_FALSE(seteditget(10));
  EXPECT_EQ(setedit().required, 1);
  seteditreset();
}

TEST(Setedit, Names) {
  struct Row {
    std::string name;
    bool ok;
  };
  const Row rows[] = {
      {"top", true},      {"top     ", true}, {"a_1.b-2", true}, {"12345678", true}, {"_x", true},
      {"", false},        {"   ", false},     {"123456789", false}, {"a;b", false}, {"a=b", false},
      {"a b", false},     {"c", false},       {"C", false},     {"cc", true},     {"\"q\"", false},
      {"%p", false},      {"[1]", false},     {"-a", false},    {"{x", false},    {"a\tb", false},
      {std::string("a\0b", 3), false},
  };
  for (const Row& r : rows) EXPECT_EQ(setednameok(r.name), r.ok) << "[" << r.name << "]";
  EXPECT_EQ(setedname8("abcdefghij"), "abcdefgh");
  EXPECT_EQ(setedname8("abc     "), "abc");
}

}  // namespace seteditest
