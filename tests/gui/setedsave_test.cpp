// The set editor's save: the runs of a snapshot by kind, and the command
// text line by line as the idle turns give it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/tools/setedit.h"
#include "gui/tools/setedsave.h"
#include "part/bitfield.h"

namespace setedsavetest {

using namespace hx;

Setsnap snap(hxint kind, hxint limit, const std::vector<hxint>& members) {
  Setsnap s;
  s.kind = kind;
  s.name = "top";
  s.limit = limit;
  s.bits.assign(static_cast<std::size_t>(limit / 64 + 2), 0);
  for (const hxint k : members) bfput1(s.bits.data(), k, 1);
  return s;
}

// The whole text, a turn at a time: each turn's pieces, "|" where a piece
// starts a new command text, a line end after a piece that ends its line.
std::vector<std::string> turns(Setsnap s) {
  Setsaver saver;
  std::vector<std::string> out;
  std::vector<Setpiece> pieces;
  bool more = saver.start(std::move(s), pieces);
  for (;;) {
    std::string t;
    for (const Setpiece& p : pieces) t += (p.newcmd ? "|" : "") + p.text + (p.endline ? "\n" : "");
    if (!pieces.empty()) out.push_back(t);
    if (!more) break;
    pieces.clear();
    more = saver.next(pieces);
    EXPECT_LE(out.size(), 1000u);
    if (out.size() > 1000) break;
  }
  return out;
}

TEST(Setedsave, Runs) {
  const std::vector<std::string> t = turns(snap(setkind::nodes, 40, {5, 6, 9, 11, 12, 13, 20, 40}));
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "|NSET top = L \n");
  EXPECT_EQ(t[1], "| 5 6 9 11:13 20 40;\n");
  struct Row {
    hxint kind;
    std::string head;
  };
  const Row rows[] = {{setkind::shells, "|ESET top RPL LS \n"},  {setkind::bricks, "|ESET top RPL LB \n"},
                      {setkind::beams, "|ESET top RPL LBM \n"},  {setkind::qshells, "|ESET top RPL QS \n"},
                      {setkind::qbricks, "|ESET top RPL QB \n"}, {setkind::qbeams, "|ESET top RPL QBM \n"}};
  for (const Row& r : rows) {
    const std::vector<std::string> e = turns(snap(r.kind, 3, {1, 2, 3}));
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], r.head);
    EXPECT_EQ(e[1], "| 1:3;\n");
  }
  // An empty set writes nothing; a member beyond the limit is not one.
  EXPECT_TRUE(turns(snap(setkind::nodes, 40, {})).empty());
  EXPECT_TRUE(turns(snap(setkind::nodes, 40, {41})).empty());
}

TEST(Setedsave, HundredNumbersALine) {
  // 101 single members: 100 on the first line, the last on the next turn.
  std::vector<hxint> m;
  for (hxint k = 1; k <= 101; ++k) m.push_back(2 * k);
  const std::vector<std::string> t = turns(snap(setkind::nodes, 300, m));
  ASSERT_EQ(t.size(), 3u);
  std::string first;
  for (hxint k = 1; k <= 100; ++k) first += " " + std::to_string(2 * k);
  EXPECT_EQ(t[1], "|" + first + "\n");
  EXPECT_EQ(t[2], "| 202;\n");
  // 51 runs of three: 50 on a line (two numbers each).
  m.clear();
  for (hxint k = 0; k < 51; ++k) m.insert(m.end(), {4 * k + 1, 4 * k + 2, 4 * k + 3});
  const std::vector<std::string> r = turns(snap(setkind::nodes, 300, m));
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[2], "| 201:203;\n");
  // Exactly 100 numbers: the set ends on that line.
  m.clear();
  for (hxint k = 1; k <= 100; ++k) m.push_back(2 * k);
  EXPECT_EQ(turns(snap(setkind::nodes, 300, m)).size(), 2u);
}

TEST(Setedsave, FaceGroups) {
  // 3 linear bricks, 2 shells, 2 quadratic bricks, 2 quadratic shells.
  Setsnap s = snap(setkind::faces, 0, {});
  s.nb = 3;
  s.ns = 2;
  s.nqb = 2;
  s.nqs = 2;
  s.bits.assign(2, 0);
  const auto put = [&](hxint k) { bfput1(s.bits.data(), k, 1); };
  // Face 1 (slot 6) of bricks 1 and 2, face 3 (slot 1) of brick 3,
  // shell 2, face 6 (slot 5) of quadratic brick 2, quadratic shell 1.
  put(6);
  put(12);
  put(12 + 1);
  put(18 + 2);
  put(18 + 2 + 6 + 5);
  put(18 + 2 + 12 + 1);
  const std::vector<std::string> t = turns(s);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "|FSET top = LB1\nC Linear Bricks - Face #1\n");
  EXPECT_EQ(t[1],
            "| 1 2;\nC Linear Bricks - Face #3\nLB3  3;\nC Linear Shells\nLS  2;\n"
            "C Quadratic Bricks - Face #6\nQB6  2;\nC Quadratic Shells\nQS  1;;\n");
  // Quadratic shells alone.
  Setsnap q = s;
  q.bits.assign(2, 0);
  bfput1(q.bits.data(), 18 + 2 + 12 + 2, 1);
  const std::vector<std::string> u = turns(q);
  ASSERT_EQ(u.size(), 2u);
  EXPECT_EQ(u[0], "|FSET top = QS\nC Quadratic Shells\n");
  EXPECT_EQ(u[1], "| 2;;\n");
  // Slot 6 of brick 3 alone is face 1 of brick 3.
  Setsnap b = s;
  b.bits.assign(2, 0);
  bfput1(b.bits.data(), 18, 1);
  EXPECT_EQ(turns(b)[1], "| 3;;\n");
  EXPECT_EQ(setedfaceslot(1), 6);
  EXPECT_EQ(setedfaceslot(6), 5);
}

TEST(Setedsave, Polygons) {
  Setsnap s = snap(setkind::polygons, 0, {});
  // Entries 1 and 3 polygon surfaces of 3 and 2 facets, entry 2 none.
  s.cum = {0, 3, 3, 5};
  s.bits.assign(1, 0);
  for (const hxint f : {0, 2, 3, 4}) bfput1(s.bits.data(), f, 1);
  const std::vector<std::string> t = turns(s);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], "|PSET top RPL l \n");
  EXPECT_EQ(t[1], "| 1 1 1 3 3 1 3 2;\n");
}

}  // namespace setedsavetest
