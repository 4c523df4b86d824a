// The numbering and the line rules that the ABAQUS deck's writers share:
// set names, element numbers by record, the member lines of element and
// node sets, the nodal-condition signatures; and whole runs for what a
// "write" leaves of the model.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/mergedmesh.h"
#include "output/abaqus/abqcontact.h"
#include "output/abaqus/abqdeck.h"
#include "output/abaqus/abqinter.h"
#include "output/abaqus/abqmaterial.h"
#include "output/abaqus/abqsets.h"
#include "output/abaqus/abqsolids.h"
#include "tests/support/session.h"

namespace abqtest {

using hx::hxint;

std::vector<hxint> run(hxint from, hxint count) {
  std::vector<hxint> v;
  for (hxint k = 0; k < count; ++k) v.push_back(from + k);
  return v;
}

TEST(Abqdeck, SetNamesKeepFourDigitsAndWidenPastThem) {
  struct Case {
    char letter;
    hxint n;
    const char* name;
  };
  // Past 9999 a name keeps all its digits: no two sets share a name.
  const Case cases[] = {{'C', 1, "C0001"},     {'P', 12, "P0012"},     {'C', 9999, "C9999"},
                        {'C', 10000, "C10000"}, {'P', 123456, "P123456"}};
  for (const Case& c : cases) EXPECT_EQ(hx::abqsetname(c.letter, c.n), c.name) << c.n;
}

TEST(Abqdeck, InterfaceSetNamesKeepFiveDigitsAndWidenPastThem) {
  EXPECT_EQ(hx::abqifname(5), "IF00005");
  EXPECT_EQ(hx::abqifname(42), "IF00042");
  EXPECT_EQ(hx::abqifname(99999), "IF99999");
  EXPECT_EQ(hx::abqifname(100000), "IF100000");
}

TEST(Abqdeck, ContactNamesKeepTheirDigitsAndWidenPastThem) {
  const hx::Abqcontactnames a = hx::abqcontactnames(7);
  EXPECT_EQ(a.slavenodes, "CPRN0007");
  EXPECT_EQ(a.slave, "CPRS0007");
  EXPECT_EQ(a.master, "CPRM0007");
  EXPECT_EQ(a.pair, "CPR00007");
  EXPECT_EQ(a.set, "CPS00007");
  // Past the template's digits the prefixes stay: no two interfaces share
  // a surface name.
  const hx::Abqcontactnames b = hx::abqcontactnames(12345);
  EXPECT_EQ(b.slave, "CPRS12345");
  EXPECT_EQ(b.master, "CPRM12345");
  EXPECT_EQ(b.pair, "CPR12345");
  EXPECT_EQ(hx::abqcontactnames(123456).pair, "CPR123456");
}

TEST(Abqdeck, ElementNumbersFollowTheRecordsOfEachKind) {
  hx::Mergedmesh m;
  m.counts.brick8recs = 5;
  m.counts.brick20recs = 3;
  m.counts.nshell4 = 4;
  m.counts.nshell8 = 2;
  m.counts.nbeam2 = 6;
  const hx::Abqdeck d(m);
  // A record's number is its place in its kind after the kinds before it,
  // whatever records are skipped.
  EXPECT_EQ(d.elemnum(hx::Abqkind::brick8, 4), 4);
  EXPECT_EQ(d.elemnum(hx::Abqkind::brick20, 1), 6);
  EXPECT_EQ(d.elemnum(hx::Abqkind::shell4, 2), 10);
  EXPECT_EQ(d.elemnum(hx::Abqkind::shell8, 1), 13);
  EXPECT_EQ(d.elemnum(hx::Abqkind::beam2, 1), 15);
  EXPECT_EQ(d.elemnum(hx::Abqkind::beam3, 1), 21);
}

// The two line rules look alike and differ by one number: an element-set
// line breaks after a comma past 69 characters, a node-set line once it is
// 70 long; both after sixteen numbers.
TEST(Abqdeck, ElementAndNodeSetLinesBreakByTheirOwnRules) {
  struct Case {
    hxint from, count;
    std::vector<std::size_t> elemrow, noderow;  // numbers a line
  };
  const Case cases[] = {{1, 17, {16, 1}, {16, 1}},
                        {1000, 30, {14, 14, 2}, {15, 15}},
                        {10000, 25, {12, 12, 1}, {12, 12, 1}}};
  for (const Case& c : cases) {
    auto rows = [](const std::vector<std::string>& lines) {
      std::vector<std::size_t> r;
      for (const std::string& l : lines) {
        std::size_t n = 0;
        for (const char ch : l) n += ch == ',' ? 1 : 0;
        r.push_back(l.back() == ',' ? n : n + 1);
      }
      return r;
    };
    const auto elem = hx::abqelemlinetexts(run(c.from, c.count));
    const auto node = hx::abqnodelinetexts(run(c.from, c.count));
    EXPECT_EQ(rows(elem), c.elemrow) << c.from;
    EXPECT_EQ(rows(node), c.noderow) << c.from;
    // Every line but the last ends in a comma.
    for (std::size_t k = 0; k < elem.size(); ++k) EXPECT_EQ(elem[k].back() == ',', k + 1 < elem.size());
    for (std::size_t k = 0; k < node.size(); ++k) EXPECT_EQ(node[k].back() == ',', k + 1 < node.size());
  }
  EXPECT_EQ(hx::abqelemlinetexts(run(1, 17)).front(), "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,");
}

TEST(Abqdeck, ConstraintSignaturesTakeEachFlagAsFixedOrFree) {
  // Flags (tx, ty) = (1, 0) and (0, 2) would both give 2 tx + ty = 2.
  hxint a[10] = {1, 1, 1, 0, 0, 0, 54, 0, 0, 0};
  hxint b[10] = {2, 1, 0, 2, 0, 0, 54, 0, 0, 0};
  hx::Abqnodal sa, sb;
  ASSERT_TRUE(hx::abqnodalsig(a, sa));
  ASSERT_TRUE(hx::abqnodalsig(b, sb));
  EXPECT_EQ(sa.v[0], 2.0);
  EXPECT_EQ(sb.v[0], 1.0);
  EXPECT_FALSE(sa == sb);
  // A force: the direction times the magnitude.
  hxint f[10] = {3, 2, std::bit_cast<hxint>(0.0), std::bit_cast<hxint>(-1.0), std::bit_cast<hxint>(0.0),
                 std::bit_cast<hxint>(100.0), 0, 0, 0, 0};
  hx::Abqnodal sf;
  ASSERT_TRUE(hx::abqnodalsig(f, sf));
  EXPECT_EQ(sf.v[1], -100.0);
  f[6] = 30;  // a kind that takes no part
  EXPECT_FALSE(hx::abqnodalsig(f, sf));
}

TEST(Abqdeck, SolidTypesByCodeAndShape) {
  struct Case {
    hxint code, count;
    bool tri;
    const char* type;
    bool plain;
  };
  const Case cases[] = {{6000, 8, false, "C3D8", false},   {6020, 8, false, "C3D8R", false},
                        {6020, 20, true, "C3D27R", false}, {6010, 20, true, "C3D20", true},
                        {6800, 6, false, "COH3D6", false}, {4000, 8, false, "C3D8", true},
                        {6030, 10, false, "C3D10M", false}};
  for (const Case& c : cases) {
    bool plain = false;
    EXPECT_EQ(hx::abqsolidtype(c.code, c.count, c.tri, plain), c.type) << c.code;
    EXPECT_EQ(plain, c.plain) << c.code;
  }
}

// A "write" leaves the model as it was: the zero tolerance acts on the
// deck's own coordinates, so a second deck written after the tolerance is
// cleared shows the coordinate again.
TEST(Abqdeck, WriteLeavesTheCoordinatesOfTheModel) {
  hxtest::Hxrun r;
  r.put("z.hx",
        "abaqus\nmof a.inp\nblock 1 2; 1 2; 1 2; 1e-4 1; 0 1; 0 1\nendpart\nmerge\n"
        "ztol 1e-3\nwrite\nztol 0\nmof b.inp\nwrite\nend\n");
  ASSERT_EQ(r.run({"-nogui", "i=z.hx"}), 0) << r.out;
  const std::string a = r.file("a.inp"), b = r.file("b.inp");
  EXPECT_NE(a.find("\n1,0.,0.,0.\n"), std::string::npos) << a;
  EXPECT_NE(b.find("\n1,1.E-04,0.,0.\n"), std::string::npos) << b;
}

// A material table is read no further than the store holds, whatever its
// counts: counts whose product would overflow take what is there.
TEST(Abqdeck, MaterialTablesStopAtTheEndOfTheStore) {
  const std::vector<std::int64_t> store = {std::bit_cast<std::int64_t>(1.0), std::bit_cast<std::int64_t>(2.0),
                                           std::bit_cast<std::int64_t>(3.0)};
  hx::Mergedmesh m;
  m.abqtables = store;
  const hx::Abqdeck d(m);
  struct Case {
    hxint p, values, rows;
    std::vector<double> words;
  };
  const hxint huge = 999999999999999;  // the largest count a record's real rounds to
  const Case cases[] = {{0, 2, 1, {1.0, 2.0}},          {1, 2, 5, {2.0, 3.0}},       {0, huge, huge, {1.0, 2.0, 3.0}},
                        {2, huge, 1, {3.0}},             {3, 1, 1, {}},               {-1, 1, 1, {}},
                        {0, 0, 4, {}},                   {0, 3, -1, {}}};
  for (const Case& c : cases) EXPECT_EQ(hx::abqtablewords(d, c.p, c.values, c.rows), c.words) << c.p << " " << c.values;
}

}  // namespace abqtest
