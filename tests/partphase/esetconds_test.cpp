// "cfxsd" and "chz" on an element set: one nodal-condition record a member
// (a brick of a named flow subdomain, whose entry in the region-name table
// counts its bricks; a shell with a cohesive-zone material on all its
// edges), the subdomain name judged on its first 77 characters, and every
// operand read before the mesh is looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "partphase/sets/esetconds.h"
#include "partphase/sets/namedsets.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;
using Rec = std::array<hxint, 10>;

void putset(std::string_view name8, hxint kind, const std::vector<hxint>& members) {
  hxint set = 0;
  esetfind(name8, set);
  for (const hxint e : members) esetadd(set, kind, e, 1);
}

std::vector<Rec> records() {
  std::vector<Rec> out(static_cast<std::size_t>(scrstate.nc.count));
  for (hxint r = 1; r <= scrstate.nc.count; ++r) scrncgetn(r, out[static_cast<std::size_t>(r - 1)].data());
  return out;
}

TEST(Esetconds, Subdomains) {
  // The session first: it starts the work space afresh.
  hxtest::Session s;
  Meshfixture m;
  m.block(3, 3, 1, {0, 0, 0}, 1.0, 1);
  Meshfixture::load();
  putset("four    ", 2, {1, 2, 3, 4});
  putset("five    ", 2, {9, 8, 7, 6, 5});
  const std::string long77(77, 'a');
  s.run("Duct\nDuct\nOther\n" + long77 + "\n" + long77 + "b\n", [] {
    subdomcmd("four    ", 1);
    subdomcmd("five    ", 1);
    subdomcmd("four    ", 1);
    subdomcmd("four    ", 1);
    subdomcmd("four    ", 1);
  });
  // One entry for the name given twice, with both sets' bricks; the name of
  // 78 characters is the one of 77 cut, with the one warning.
  ASSERT_EQ(walen(wa::flowlabels), 3 * 12) << s.out;
  const hxint counts[3] = {9, 4, 8};
  for (hxint e = 1; e <= 3; ++e) {
    EXPECT_EQ(waint(wa::flowlabels, 12 * (e - 1) + 11), 2) << e;
    EXPECT_EQ(waint(wa::flowlabels, 12 * (e - 1) + 12), counts[e - 1]) << e;
  }
  EXPECT_EQ(s.out.find(" warning - subdomain name truncated to 77 characters"),
            s.out.rfind(" warning - subdomain name truncated to 77 characters"));
  EXPECT_NE(s.out.find(" warning - subdomain name truncated to 77 characters"), std::string::npos) << s.out;
  const std::vector<Rec> r = records();
  ASSERT_EQ(r.size(), 4u + 5u + 4u + 4u + 4u);
  EXPECT_EQ(mesh.nnodecond, 21);
  // Each command's bricks in the walk order of the set's tree, which is not
  // that of their numbers.
  hxint four = 0, five = 0;
  esetfind("four    ", four);
  esetfind("five    ", five);
  const std::vector<hxint> walk4 = esetkindmembers(four, 2), walk5 = esetkindmembers(five, 2);
  EXPECT_FALSE(std::is_sorted(walk5.begin(), walk5.end()));
  const std::vector<hxint>* walks[] = {&walk4, &walk5, &walk4, &walk4, &walk4};
  const hxint entry[] = {1, 1, 2, 3, 3};
  std::size_t at = 0;
  for (int c = 0; c < 5; ++c) {
    std::vector<hxint> sorted = *walks[c];
    std::sort(sorted.begin(), sorted.end());
    const hxint first = c == 1 ? 5 : 1;
    for (hxint b = first; b < first + (c == 1 ? 5 : 4); ++b) EXPECT_EQ(sorted[static_cast<std::size_t>(b - first)], b) << c;
    for (const hxint b : *walks[c]) {
      EXPECT_EQ(r[at][Ncw::node], b) << c;
      EXPECT_EQ(r[at][1], entry[c]) << c;
      EXPECT_EQ(r[at][Ncw::kind], nckind::subdomain) << c;
      ++at;
    }
  }
}

// A mesh without the members' kind reads the operand all the same, so that
// it is not taken as the next command, and writes nothing.
TEST(Esetconds, OperandsReadOnAnyMesh) {
  for (const hxint mode : {1, 2}) {
    hxtest::Session s;
    Meshfixture m;
    Meshfixture::load();
    putset("none    ", mode == 1 ? 2 : 1, {1, 2});
    bool used = false;
    s.run(mode == 2 ? "7 next\n" : "Name next\n", [&] {
      subdomcmd("none    ", mode);
      char w[8];
      used = readword(" next:", w) == Status::ok && wordis(w, "next");
    });
    EXPECT_TRUE(used) << mode << s.out;
    EXPECT_EQ(scrstate.nc.count, 0) << mode;
    EXPECT_EQ(walen(wa::flowlabels), 0) << mode;
  }
}

// A set without a member of the kind (a misspelt name makes an empty set)
// is warned of, after its operand is read, and writes nothing: not even a
// subdomain's entry.
TEST(Esetconds, SetWithoutTheKindIsWarnedOf) {
  for (const hxint mode : {1, 2}) {
    hxtest::Session s;
    Meshfixture m;
    m.block(2, 1, 1, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    putset("other   ", mode == 1 ? 1 : 2, {1, 2});
    s.run(mode == 2 ? "7\n7\n" : "Duct\nDuct\n", [&] {
      subdomcmd("other   ", mode);
      subdomcmd("nosuch  ", mode);
    });
    const std::string warn = mode == 1 ? " warning - no brick elements found in the set"
                                       : " warning - no shell elements found in the set";
    const std::size_t at = s.out.find(warn);
    ASSERT_NE(at, std::string::npos) << mode << s.out;
    EXPECT_NE(s.out.find(warn, at + 1), std::string::npos) << mode << s.out;
    EXPECT_EQ(scrstate.nc.count, 0) << mode;
    EXPECT_EQ(mesh.nchz, 0) << mode;
    EXPECT_EQ(walen(wa::flowlabels), 0) << mode;
  }
}

}  // namespace
