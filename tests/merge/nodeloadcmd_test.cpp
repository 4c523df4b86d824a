// "rml", "rsl" and "infol" on the records they may reach: the element
// conditions and shell marks, whose node word is no node, are passed over;
// a rigid motion's companion record is switched with it; "si" reaches the
// sliding-interface records of both sides; a row that the node set holds
// twice lists its records twice.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "merge/conditions/nodeloadcmd.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

void loadword(const char* w) {
  char b[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (int k = 0; k < 8 && w[k] != '\0'; ++k) b[k] = w[k];
  nodeloadcmd(Wordview(b));
}

// Three loose nodes numbered 1 to 3, and the node set "s" of the rows given.
struct Threenodes : Meshfixture {
  explicit Threenodes(const std::vector<hxint>& rows = {}) {
    points({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    load();
    hxint n = 0, st = 0;
    nsetfind("s       ", n, st);
    nsetaddtailmany(n, rows);
  }
};

void put(hxint node, hxint lc, hxint kind) {
  const hxint rec[10] = {node, lc, 0, 0, 0, std::bit_cast<hxint>(1.0), kind, 0, 0, 0};
  scrncput(rec);
  meshadd(&Meshcounts::nnodecond);
}

std::vector<hxint> kinds() {
  std::vector<hxint> k;
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    hxint rec[10];
    scrncgetn(r, rec);
    k.push_back(rec[Ncw::kind]);
  }
  return k;
}

TEST(Nodeloadcmd, ElementConditionsAreNoNodes) {
  hxtest::Session s;
  Threenodes m({2});
  // Element 2's print blocks, heat generation, deformation and subdomain,
  // a shell mark, then a force on row 2.
  for (const hxint k : {12, 13, 14, 21, 53, 55, 300}) put(2, 0, k);
  put(2, 0, 0);
  s.run("nset s all 0\n", [] { loadword("rml"); });
  EXPECT_EQ(kinds(), (std::vector<hxint>{12, 13, 14, 21, 53, 55, 300, -10000})) << s.out;
  // Switched off by hand, they stay off: "rsl" restores the force only.
  hxint rec[10];
  scrncgetn(5, rec);
  rec[Ncw::kind] = -10053;
  scrncupd(5, rec);
  s.run("nset s all 0\n", [] { loadword("rsl"); });
  EXPECT_EQ(kinds(), (std::vector<hxint>{12, 13, 14, 21, -10053, 55, 300, 0})) << s.out;
  EXPECT_TRUE(isnoderecord(0, 2));
  EXPECT_FALSE(isnoderecord(0, 0));
  EXPECT_FALSE(isnoderecord(-10300, 2));
}

TEST(Nodeloadcmd, RigidMotionSwitchesWithItsOffsets) {
  hxtest::Session s;
  Threenodes m;
  // Row 2's motion and its companion, row 3's, then a force on row 2.
  put(2, 0, 60);
  put(std::bit_cast<hxint>(0.5), 0, 60);
  put(3, 0, 62);
  put(0, 0, 62);
  put(2, 0, 0);
  s.run("n 2 all 0\n", [] { loadword("rml"); });
  EXPECT_EQ(kinds(), (std::vector<hxint>{-10060, -10060, 62, 62, -10000})) << s.out;
  s.run("n 2 all 0\n", [] { loadword("rsl"); });
  EXPECT_EQ(kinds(), (std::vector<hxint>{60, 60, 62, 62, 0})) << s.out;
}

TEST(Nodeloadcmd, SlidingInterfaceOfEitherSide) {
  hxtest::Session s;
  Threenodes m;
  put(2, 1, 41);
  put(2, 1, 43);
  put(2, 1, 44);
  put(2, 2, 43);
  s.run("n 2 si 1 s\nn 2 si 1 s\n", [] {
    loadword("rml");
    loadword("infol");
  });
  EXPECT_EQ(kinds(), (std::vector<hxint>{-10041, -10043, -10044, 43})) << s.out;
  EXPECT_EQ(s.out.find(" warning - there are no nodes"), std::string::npos) << s.out;
  const std::string off = "        2  off   si         1";
  std::size_t lines = 0;
  for (std::size_t at = s.out.find(off); at != std::string::npos; at = s.out.find(off, at + 1)) ++lines;
  EXPECT_EQ(lines, 3u) << s.out;
}

TEST(Nodeloadcmd, TwiceInTheSetListedTwice) {
  hxtest::Session s;
  Threenodes m({2, 2});
  put(2, 0, 4);
  s.run("nset s tm\nnset s tm\n", [] {
    loadword("infol");
    loadword("rml");
  });
  const std::string line = "        2  on    tm" + std::string(51, ' ') + "1.0";
  const std::size_t first = s.out.find(line);
  ASSERT_NE(first, std::string::npos) << s.out;
  EXPECT_NE(s.out.find(line, first + 1), std::string::npos) << s.out;
  // Switched off once.
  EXPECT_EQ(kinds(), (std::vector<hxint>{-10004})) << s.out;
}

}  // namespace
